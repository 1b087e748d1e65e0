// Where the kit is installed, as its uninstall entry records it: the
// uninstaller removes files only there, and the installer takes an existing
// folder without a question only when it is that one.
#pragma once

#include <string>

namespace brivel::setup {

// The folder of the program that the uninstall entry `keyName` (under
// HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall)
// starts, as its UninstallString names it (quoted or not); empty when there
// is no entry or it names no program.
std::string RecordedInstallationFolder(const char* keyName);

// The two folders are one: compared in full and long form, any letter case,
// without a trailing separator.
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace brivel::setup
