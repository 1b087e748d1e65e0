#include "TargetFolder.h"

#include "InstallerDialogs.h"
#include "InstallerTexts.h"
#include "RecordedInstallation.h"

#include <cstdio>
#include <vector>

namespace brivel::setup {
namespace {

enum class PathKind { Missing, Directory, File };

PathKind KindOf(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
}

// The path in full: a path without a drive and root ("Kit", "C:Kit",
// "\Kit") names a place under the current folder (of that drive). The path
// as given when the system cannot tell.
std::string FullPathOf(const std::string& path) {
    std::string full(MAX_PATH, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), &full[0], nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length + 1);
    }
    return path;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The length of the path's root, which no folder of the path lies above:
// "C:\" (3), "C:" of a drive-relative path (2), "\\server\share\" of a
// share and "\\?\C:\" or "\\.\device\" of the device forms (up to the
// separator after their second part), "\" (1); 0 for a relative path.
size_t RootLength(const std::string& path) {
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        size_t server = path.find_first_of("\\/", 2);
        if (server == std::string::npos) return path.size();
        size_t share = path.find_first_of("\\/", server + 1);
        return share == std::string::npos ? path.size() : share + 1;
    }
    if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
    return !path.empty() && IsSeparator(path[0]) ? 1 : 0;
}

// The folder that holds `path`, never above its root: always shorter than
// a path longer than its root.
std::string ParentOf(const std::string& path, size_t root) {
    std::string::size_type slash = path.find_last_of("\\/");
    if (slash == std::string::npos || slash < root) return path.substr(0, root);
    return path.substr(0, slash);
}

}  // namespace

bool EnsureDirectory(const std::string& given, bool parentsOnly, HWND owner) {
    // In full, so that every parent up to the root is made: a name without
    // a separator has one too.
    std::string path = FullPathOf(given);
    const size_t root = RootLength(path);
    while (path.size() > root && IsSeparator(path.back())) path.pop_back();
    // A root is the platform's to have, not ours to make: one that is not
    // there (a drive not ready, a share not reached) is reported.
    if (path.size() <= root && (parentsOnly || KindOf(path) == PathKind::Directory)) return true;
    // The folders to make, the innermost first. Each parent is shorter than
    // the path before it, so the walk ends at the root whatever form the
    // path has, even where the root itself is missing (a drive that is not
    // there or not ready, a share that cannot be reached): the first folder
    // below it then cannot be made, and that is reported.
    std::vector<std::string> missing;
    if (!parentsOnly) missing.push_back(path);
    for (std::string parent = ParentOf(path, root); parent.size() > root && KindOf(parent) == PathKind::Missing;
         parent = ParentOf(parent, root))
        missing.push_back(parent);
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (KindOf(*folder) == PathKind::Directory) continue;
        if (CreateDirectoryA(folder->c_str(), nullptr) || KindOf(*folder) == PathKind::Directory) continue;
        std::string message = *folder + texts::kCannotCreateFolder;
        MessageBoxA(owner, message.c_str(), texts::kCannotCreateFolderCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

bool ConfirmTargetFolder(InstallSession& session) {
    HWND owner = session.background;
    // The folder in full, which the installation and its settings name
    // from here on (a relative one would be read elsewhere later); a
    // trailing backslash names the same folder ("C:\Brivel\").
    std::string folder = FullPathOf(session.folder);
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    session.folder = folder;
    switch (KindOf(folder)) {
    case PathKind::File:
        MessageBoxA(owner, texts::kNotADirectory, texts::kNotADirectoryCaption, MB_OK | MB_ICONERROR);
        return false;
    case PathKind::Missing:
        if (lstrcmpiA(folder.c_str(), session.defaultFolder.c_str()) != 0 &&
            MessageBoxA(owner, texts::kCreateFolder, texts::kCreateFolderCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        if (!EnsureDirectory(folder, false, owner)) return false;
        break;
    case PathKind::Directory:
        // Any user may have made it (the default folder lies in the root
        // of the drive): only the earlier installation's folder is taken
        // without asking. No is the default.
        if (!SameFolder(folder, RecordedInstallationFolder(session.uninstallKeyName.c_str()))) {
            std::vector<char> question(folder.size() + sizeof texts::kFolderExists);
            std::snprintf(question.data(), question.size(), texts::kFolderExists, folder.c_str());
            if (MessageBoxA(owner, question.data(), texts::kFolderExistsCaption,
                            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                return false;
        }
        break;
    }
    ProgressDialog progress(session);
    progress.DoModal(owner);
    return true;
}

}  // namespace brivel::setup
