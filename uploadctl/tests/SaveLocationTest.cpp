// Where the downloaded DLL may go: a library name stays one file of the
// chosen folder, and a path typed for "Other Location" is checked as the
// save dialog reports it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SaveLocation.h"
#include "UploaderTexts.h"

using namespace brivel::uploadctl;

TEST(SaveLocation, PlainLibraryNamesAreAccepted) {
    for (const char* name : {"JMyLib", "my.lib", "a b", "Biblioth\xE8que", "COM10", "CONSOLE", "LPT0", "nullable", "x."})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST(SaveLocation, NamesThatLeaveTheFolderOrNameADeviceAreRefused) {
    for (const char* name : {"", ".", "..", "..\\evil", "../evil", "sub\\lib", "C:lib", "C:\\lib", "\\\\server\\share",
                             "lib*", "lib?", "\"lib\"", "<lib>", "a|b", "a\tb", "a\nb", "NUL", "nul", "Con", "aux.x",
                             "PRN", "COM1", "lpt9", "nul.txt", "NUL .x", "con "})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_FALSE(IsPlainFileName(std::string("lib\0.x", 6)));
}

// The COM file a page may name: a file of this computer, in any of its
// forms, is read; a share, a device form or a device name is not.
TEST(SaveLocation, OnlyFilesOfThisComputerAreReadAsTheComFile) {
    for (const char* path : {"C:\\x.tlb", "Z:\\build\\COM10.tlb", "x.tlb", "C:x.tlb", "\\x.tlb", "C:\\NUL\\x.tlb",
                             "C:\\x\\console.ocx", "sub/x.dll"})
        EXPECT_TRUE(IsFileOfThisComputer(path)) << path;
    for (const char* path : {"\\\\server\\share\\x.tlb", "//server/share/x.tlb", "\\/server\\x.tlb", "\\\\.\\pipe\\x",
                             "\\\\?\\C:\\x.tlb", "C:\\x\\NUL.tlb", "C:\\x\\com1", "LPT1:", "C:aux.dll", "prn .tlb"})
        EXPECT_FALSE(IsFileOfThisComputer(path)) << path;
}

TEST(SaveLocation, TheDllPathIsTheFolderTheNameAndDotDll) {
    std::string path;
    ASSERT_TRUE(DllPathInFolder("C:\\windows\\system32", "JLib", path));
    EXPECT_EQ(path, "C:\\windows\\system32\\JLib.dll");
    ASSERT_TRUE(DllPathInFolder("C:\\", "JLib", path));
    EXPECT_EQ(path, "C:\\JLib.dll");
    path = "untouched";
    EXPECT_FALSE(DllPathInFolder("C:\\windows\\system32", "..\\..\\evil", path));
    EXPECT_FALSE(DllPathInFolder("C:\\windows\\system32", "C:\\evil", path));
    EXPECT_EQ(path, "untouched");
}

TEST(SaveLocation, DriveAndFolderEndWithTheLastSeparator) {
    EXPECT_EQ(DriveAndFolder("C:\\a\\b.dll"), "C:\\a\\");
    EXPECT_EQ(DriveAndFolder("C:\\b.dll"), "C:\\");
    EXPECT_EQ(DriveAndFolder("D:b.dll"), "D:");
    EXPECT_EQ(DriveAndFolder("b.dll"), "");
}

TEST(SaveLocation, OtherLocationNeedsAPathEndingInDllInAnExistingFolder) {
    std::set<std::string> existing{"C:\\out\\", "C:\\"};
    auto exists = [&](const std::string& folder) { return existing.count(folder) > 0; };
    EXPECT_EQ(CheckOtherLocation("", exists), OtherLocationProblem::Empty);
    EXPECT_EQ(CheckOtherLocation("C:\\out\\JLib.txt", exists), OtherLocationProblem::NotDll);
    EXPECT_EQ(CheckOtherLocation("C:\\out\\JLib", exists), OtherLocationProblem::NotDll);
    EXPECT_EQ(CheckOtherLocation("C:\\out\\.dll", exists), OtherLocationProblem::NotDll);
    EXPECT_EQ(CheckOtherLocation("C:\\out.dll\\", exists), OtherLocationProblem::NotDll);
    EXPECT_EQ(CheckOtherLocation("C:\\nope\\JLib.dll", exists), OtherLocationProblem::NoSuchFolder);
    EXPECT_EQ(CheckOtherLocation("JLib.dll", exists), OtherLocationProblem::NoSuchFolder);
    EXPECT_EQ(CheckOtherLocation("C:\\out\\JLib.dll", exists), OtherLocationProblem::None);
    EXPECT_EQ(CheckOtherLocation("C:\\out\\JLib.DlL", exists), OtherLocationProblem::None);
    EXPECT_EQ(CheckOtherLocation("C:\\JLib.DLL", exists), OtherLocationProblem::None);
}

TEST(SaveLocation, TheDialogsMessagesNameTheMissingFolderOrTheBareName) {
    EXPECT_EQ(texts::OtherLocationProblemText(OtherLocationProblem::Empty, ""), "Please specify location");
    EXPECT_EQ(texts::OtherLocationProblemText(OtherLocationProblem::NotDll, "C:\\x"), "File name must end with .DLL");
    EXPECT_EQ(texts::OtherLocationProblemText(OtherLocationProblem::NoSuchFolder, "C:\\nope\\JLib.dll"),
              "C:\\nope\\:  Directory does not exist");
    EXPECT_EQ(texts::OtherLocationProblemText(OtherLocationProblem::NoSuchFolder, "JLib.dll"),
              "JLib.dll:  Directory does not exist");
    EXPECT_EQ(texts::OtherLocationProblemText(OtherLocationProblem::None, "C:\\JLib.dll"), "");
}
