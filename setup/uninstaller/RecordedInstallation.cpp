#include "RecordedInstallation.h"

#include <windows.h>

#include <vector>

#include "PathUtil.h"

namespace brivel::setup {
namespace {

const char kUninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The folder as the platform names it in full and long form.
std::string CanonicalFolder(const std::string& folder) {
    std::vector<char> full(MAX_PATH);
    DWORD n = GetFullPathNameA(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n >= full.size()) {
        full.resize(n + 1);
        n = GetFullPathNameA(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    std::string path = n > 0 && n < full.size() ? std::string(full.data(), n) : folder;
    std::vector<char> longForm(MAX_PATH);
    n = GetLongPathNameA(path.c_str(), longForm.data(), static_cast<DWORD>(longForm.size()));
    if (n >= longForm.size()) {
        longForm.resize(n + 1);
        n = GetLongPathNameA(path.c_str(), longForm.data(), static_cast<DWORD>(longForm.size()));
    }
    if (n > 0 && n < longForm.size()) path.assign(longForm.data(), n);
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace

std::string RecordedInstallationFolder(const char* keyName) {
    HKEY key = nullptr;
    std::string path = std::string(kUninstallKeyPath) + "\\" + keyName;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::string();
    DWORD type = 0, size = 0;
    std::string command;
    if (RegQueryValueExA(key, "UninstallString", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
        size > 0) {
        std::vector<char> text(size + 1, '\0');
        if (RegQueryValueExA(key, "UninstallString", nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) ==
            ERROR_SUCCESS)
            command = text.data();
    }
    RegCloseKey(key);
    // The quoted program path the installer writes, or a path as it stands.
    if (!command.empty() && command[0] == '"') command = command.substr(1, command.find('"', 1) - 1);
    return command.empty() ? std::string() : PathFolder(command);
}

bool SameFolder(const std::string& a, const std::string& b) {
    return lstrcmpiA(CanonicalFolder(a).c_str(), CanonicalFolder(b).c_str()) == 0;
}

}  // namespace brivel::setup
