// The configuration file's grammar, its writer and the item list, on text
// and on real files.
#include "ConfigItemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#endif

#include "TempFolder.h"

using brivel::CConfigItemList;
using brivel::testing::AsTextFile;
using brivel::testing::ReadFileBytes;
using brivel::testing::WriteFileBytes;

namespace {
// Reads the text line by line, as the file reader does.
CConfigItemList Parse(const std::string& text) {
    CConfigItemList list;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        list.ReadLine(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return list;
}

// Writes the list and reads the text back into a new list.
CConfigItemList RoundTrip(const CConfigItemList& list) { return Parse(list.Text()); }
}  // namespace

TEST(ConfigGrammar, PortLineSurvivesAndKeysIgnoreCase) {
    CConfigItemList list = Parse("defaultPort: 25000\n");
    EXPECT_EQ(list.Text(), "defaultPort: 25000\n");
    EXPECT_EQ(list.GetInt("DEFAULTPORT", 24044), 25000);
    EXPECT_STREQ(list.Get("defaultport"), "25000");
}

TEST(ConfigGrammar, CommentAfterBlanksIsSplitOffAndWrittenWithOneBlank) {
    CConfigItemList list = Parse("AuthFile: C:\\brivel\\clients.txt   # clients\n");
    EXPECT_STREQ(list.Get("AuthFile"), "C:\\brivel\\clients.txt");
    EXPECT_EQ(list.Text(), "AuthFile: C:\\brivel\\clients.txt # clients\n");
}

TEST(ConfigGrammar, HashAtTheStartOfAValueBelongsToIt) {
    CConfigItemList list = Parse("SSLKeyPassword: #secret\nOther:#x\n");
    EXPECT_STREQ(list.Get("SSLKeyPassword"), "#secret");
    EXPECT_STREQ(list.Get("Other"), "#x");
    EXPECT_EQ(list.Text(), "SSLKeyPassword: #secret\nOther: #x\n");
}

TEST(ConfigGrammar, SemicolonsInsideAValueStay) {
    CConfigItemList list = Parse("ExtraClasspath: C:\\a.jar;C:\\lib\n");
    EXPECT_STREQ(list.Get("ExtraClasspath"), "C:\\a.jar;C:\\lib");
}

TEST(ConfigGrammar, LinesThatAreNotItemsAreKeptInPlace) {
    const std::string text =
        "; Server configuration file\n"
        "\n"
        "just some words\n"
        "   \n"
        "  # indented comment\n"
        "enableSSL: 1\n";
    CConfigItemList list = Parse(text);
    EXPECT_EQ(list.Text(), text);
    EXPECT_EQ(list.GetInt("enableSSL", 0), 1);
}

TEST(ConfigGrammar, TextBetweenKeyAndColonIsDropped) {
    CConfigItemList list = Parse("SSLPort  ignored: 443\n");
    EXPECT_STREQ(list.Get("SSLPort"), "443");
    EXPECT_EQ(list.Text(), "SSLPort: 443\n");
}

TEST(ConfigGrammar, RepeatedKeyEndsAsOneItemInTheFirstPlace) {
    CConfigItemList list = Parse("AuthClass: First #one\n; between\nauthclass: Second\n");
    EXPECT_STREQ(list.Get("AUTHCLASS"), "Second");
    EXPECT_EQ(list.Text(), "AuthClass: Second #one\n; between\n");
}

TEST(ConfigGrammar, IntegerValues) {
    CConfigItemList list = Parse("a: x12\nb: 12abc\nc:   -7\nd: +3\ne:\nf: 99999999999\n");
    EXPECT_EQ(list.GetInt("a", 5), 5);
    EXPECT_EQ(list.GetInt("b", 5), 12);
    EXPECT_EQ(list.GetInt("c", 5), -7);
    EXPECT_EQ(list.GetInt("d", 5), 3);
    EXPECT_EQ(list.GetInt("e", 5), 5);
    EXPECT_EQ(list.GetInt("missing", 5), 5);
    EXPECT_EQ(list.GetInt("f", 5), 2147483647);
}

// Values the original grammar could not carry through a write.
TEST(ConfigGrammar, HashInsideAValueReadsBackWhole) {
    CConfigItemList list;
    list.Set("SSLKeyPassword", "ab#c", nullptr);
    list.Set("AuthArg", "x#y", "note");
    CConfigItemList back = RoundTrip(list);
    EXPECT_STREQ(back.Get("SSLKeyPassword"), "ab#c");
    EXPECT_STREQ(back.Get("AuthArg"), "x#y");
    EXPECT_EQ(back.Text(), list.Text());
}

TEST(ConfigGrammar, EmptyValueWithACommentReadsBackEmpty) {
    CConfigItemList list;
    list.Set("AuthFile", "", "to be chosen");
    EXPECT_EQ(list.Text(), "AuthFile:  #to be chosen\n");
    CConfigItemList back = RoundTrip(list);
    EXPECT_STREQ(back.Get("AuthFile"), "");
    EXPECT_EQ(back.Text(), list.Text());
}

TEST(ConfigItems, SetKeepsPlaceAndCommentDeleteRemoves) {
    CConfigItemList list = Parse("defaultPort: 25000 #port\nSSLPort: 24045\n");
    list.Set("DefaultPort", "26000", nullptr);
    list.Set("AuthRequired", "1", nullptr);
    EXPECT_EQ(list.Text(), "defaultPort: 26000 #port\nSSLPort: 24045\nAuthRequired: 1\n");
    list.Set("SSLPort", "1", "new");
    EXPECT_EQ(list.Text(), "defaultPort: 26000 #port\nSSLPort: 1 #new\nAuthRequired: 1\n");

    EXPECT_FALSE(list.Delete("enableSSL"));
    EXPECT_TRUE(list.Delete("sslport"));
    EXPECT_FALSE(list.Delete("SSLPort"));
    EXPECT_EQ(list.Get("SSLPort"), nullptr);
    EXPECT_EQ(list.GetInt("SSLPort", 7), 7);
    EXPECT_EQ(list.Text(), "defaultPort: 26000 #port\nAuthRequired: 1\n");
    // Set again (a dialog's Cancel sets back what its OK deleted): back in
    // its place, with its comment.
    list.Set("SSLPort", "24046", nullptr);
    EXPECT_EQ(list.Text(), "defaultPort: 26000 #port\nSSLPort: 24046 #new\nAuthRequired: 1\n");
    list.Delete("SSLPort");
    list.Set("sslport", "2", "other");
    EXPECT_EQ(list.Text(), "defaultPort: 26000 #port\nSSLPort: 2 #other\nAuthRequired: 1\n");
}

TEST(ConfigItems, NullArgumentsAreHandled) {
    CConfigItemList list;
    list.Set("key", nullptr, nullptr);
    EXPECT_STREQ(list.Get("key"), "");
    list.Set(nullptr, nullptr, "; a comment");
    list.Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(list.Get(nullptr), nullptr);
    EXPECT_FALSE(list.Delete(nullptr));
    EXPECT_EQ(list.GetInt(nullptr, 9), 9);
    EXPECT_EQ(list.Text(), "key: \n; a comment\n\n");
}

namespace {
// What protects a file from other users: its access list, or its mode.
std::string ProtectionOf(const std::string& path) {
#ifdef _WIN32
    std::vector<char> descriptor(4096);
    DWORD needed = 0;
    if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                          static_cast<DWORD>(descriptor.size()), &needed))
        return "(no security)";
    char* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return "(unreadable)";
    std::string result = text;
    LocalFree(text);
    return result;
#else
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? std::to_string(status.st_mode & 07777) : std::string("(none)");
#endif
}

class ConfigFile : public brivel::testing::TempFolderTest {
protected:
    // The names in the test's folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
}  // namespace

TEST_F(ConfigFile, LongLineIsReadWhole) {
    std::string classpath;
    for (int i = 0; classpath.size() < 3000; ++i) classpath += "C:\\libraries\\lib" + std::to_string(i) + ".jar;";
    WriteFileBytes(Path("c.config"), "ExtraClasspath: " + classpath + "\r\nSSLOnly: 1\r\n");
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    EXPECT_EQ(list.Get("ExtraClasspath"), classpath);
    EXPECT_STREQ(list.Get("SSLOnly"), "1");
    EXPECT_EQ(list.Text(), "ExtraClasspath: " + classpath + "\nSSLOnly: 1\n");
}

TEST_F(ConfigFile, MissingFileIsReportedAndLeavesTheList) {
    CConfigItemList list;
    list.Set("defaultPort", "1", nullptr);
    EXPECT_FALSE(list.ReadFile(Path("absent.config")));
    EXPECT_STREQ(list.Get("defaultPort"), "1");
}

TEST_F(ConfigFile, WriteGivesTextLinesAndALastLineWithoutEndReads) {
    WriteFileBytes(Path("c.config"), "; head\nSSLPort: 443 #ssl\nAuthArg: x");
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    EXPECT_STREQ(list.Get("AuthArg"), "x");
    ASSERT_TRUE(list.WriteFile(Path("c.config")));
    EXPECT_EQ(ReadFileBytes(Path("c.config")), AsTextFile("; head\nSSLPort: 443 #ssl\nAuthArg: x\n"));
    EXPECT_EQ(Names(), std::vector<std::string>{"c.config"});
}

TEST_F(ConfigFile, FailedWriteLeavesTheOldFileWhole) {
    std::filesystem::create_directory(Path("sub.config"));  // the target cannot be replaced
    CConfigItemList list;
    list.Set("defaultPort", "1", nullptr);
    EXPECT_FALSE(list.WriteFile(Path("sub.config")));
    EXPECT_EQ(Names(), std::vector<std::string>{"sub.config"});
    EXPECT_FALSE(list.WriteFile(Path("absent/c.config")));  // nowhere to write the new text
    EXPECT_EQ(Names(), std::vector<std::string>{"sub.config"});
}

// Another writer's new text (here under the name a writer once always used)
// is neither overwritten nor taken for this one's; two writers at once each
// put a whole text in place.
TEST_F(ConfigFile, WritersAtOnceDoNotShareTheirNewFile) {
    const std::string path = Path("c.config");
    WriteFileBytes(path, "defaultPort: 25000\n");
    WriteFileBytes(path + ".new", "another writer's text");
    CConfigItemList list;
    list.Set("defaultPort", "1", nullptr);
    ASSERT_TRUE(list.WriteFile(path));
    EXPECT_EQ(ReadFileBytes(path), AsTextFile("defaultPort: 1\n"));
    EXPECT_EQ(ReadFileBytes(path + ".new"), "another writer's text");
    std::filesystem::remove(path + ".new");

    // Each writer's text is long, so that the writes overlap. A write may
    // fail while the other swaps its text in (the platform's swap opens the
    // file for itself alone), but what a reader finds is always a whole text.
    CConfigItemList lists[2];
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 2000; ++i)
            lists[w].Set(("key" + std::to_string(i)).c_str(), w == 0 ? "first writer" : "second writer", nullptr);
    const std::string wholeTexts[] = {AsTextFile(lists[0].Text()), AsTextFile(lists[1].Text()),
                                      AsTextFile("defaultPort: 1\n")};
    std::atomic<int> writing{2}, written{0}, partialReads{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            for (int round = 0; round < 50; ++round)
                if (lists[w].WriteFile(path)) ++written;
            --writing;
        });
    threads.emplace_back([&] {
        while (writing > 0) {
            const std::string text = ReadFileBytes(path);
            if (!text.empty() && std::find(std::begin(wholeTexts), std::end(wholeTexts), text) == std::end(wholeTexts))
                ++partialReads;
        }
    });
    for (std::thread& thread : threads) thread.join();
    EXPECT_GT(written, 0);
    EXPECT_EQ(partialReads, 0);
    const std::string text = ReadFileBytes(path);
    EXPECT_TRUE(text == wholeTexts[0] || text == wholeTexts[1]);
    EXPECT_EQ(Names(), std::vector<std::string>{"c.config"});
}

namespace {
// Swaps that fail half-way as the platform documents it can: 1176 (the
// replacement could not be moved; without a backup name the replaced file
// is already gone) and 1177 (the replaced file is under another name).
enum class HalfSwap { OldDeleted, OldSetAside, OldSetAsideAndTheNameTaken };
HalfSwap g_halfSwap;

BOOL WINAPI FailingReplace(LPCSTR replaced, LPCSTR, LPCSTR backup, DWORD, LPVOID, LPVOID) {
    const std::string aside = backup ? backup : std::string(replaced) + ".aside";
    if (g_halfSwap == HalfSwap::OldDeleted) {
        if (backup) MoveFileExA(replaced, aside.c_str(), MOVEFILE_REPLACE_EXISTING);
        else DeleteFileA(replaced);
        SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
        return FALSE;
    }
    MoveFileExA(replaced, aside.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (g_halfSwap == HalfSwap::OldSetAsideAndTheNameTaken) CreateDirectoryA(replaced, nullptr);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    return FALSE;
}
}  // namespace

// Whatever the swap left, the writer never deletes the only copy of a text:
// it finishes the move, or puts the old file back, and keeps the new text's
// file while neither is in place.
TEST_F(ConfigFile, ASwapThatFailsHalfWayLeavesATextInPlace) {
    const struct {
        HalfSwap swap;
        bool written;  // the new text is in place
    } cases[] = {
        {HalfSwap::OldDeleted, true},
        {HalfSwap::OldSetAside, true},
        {HalfSwap::OldSetAsideAndTheNameTaken, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.swap));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string path = Path("c.config");
        WriteFileBytes(path, "SSLKeyPassword: old\n");
        CConfigItemList list;
        list.Set("SSLKeyPassword", "new", nullptr);
        g_halfSwap = c.swap;
        brivel::g_configWriteSteps.replace = FailingReplace;
        const bool written = list.WriteFile(path);
        brivel::g_configWriteSteps.replace = ReplaceFileA;
        EXPECT_EQ(written, c.written);
        std::vector<std::string> texts;
        for (const std::string& name : Names())
            if (name != "c.config" || written) texts.push_back(ReadFileBytes(Path(name)));
        std::sort(texts.begin(), texts.end());
        if (c.written) {
            EXPECT_EQ(Names(), std::vector<std::string>{"c.config"});
            EXPECT_EQ(ReadFileBytes(path), AsTextFile("SSLKeyPassword: new\n"));
        } else {  // the old text set aside and the new one beside it, both whole
            EXPECT_EQ(texts, (std::vector<std::string>{AsTextFile("SSLKeyPassword: new\n"), "SSLKeyPassword: old\n"}));
        }
    }
}

// The file holds the keystore password in plain text: a rewrite keeps what
// protects the old file (on Windows its access list and attributes, on
// POSIX systems its permission bits) instead of giving the new text the
// folder's defaults.
TEST_F(ConfigFile, ARewriteKeepsTheProtectionOfTheOldFile) {
    const std::string path = Path("c.config");
    WriteFileBytes(path, "SSLKeyPassword: secret\n");
#ifdef _WIN32
    // Full access for the owner alone, not inherited from the folder.
    const char* ownerOnly = "D:P(A;;FA;;;OW)";
    PSECURITY_DESCRIPTOR wanted = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(ownerOnly, SDDL_REVISION_1, &wanted, nullptr));
    ASSERT_TRUE(SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, wanted));
    LocalFree(wanted);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    auto protection = [&] {
        return ProtectionOf(path) + " attributes " + std::to_string(GetFileAttributesA(path.c_str()));
    };
#else
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    auto protection = [&] { return ProtectionOf(path); };
#endif
    const std::string before = protection();
    // The new text's file has that protection before its first byte: what
    // it is created with is what an early opener gets.
    static std::string atCreation;
    atCreation = "(not created)";
    brivel::g_configWriteSteps.created = [](const std::string& name) { atCreation = ProtectionOf(name); };
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(path));
    list.Set("SSLKeyPassword", "new secret", nullptr);
    const bool written = list.WriteFile(path);
    brivel::g_configWriteSteps.created = nullptr;
    ASSERT_TRUE(written);
    EXPECT_EQ(atCreation, ProtectionOf(path));
    EXPECT_EQ(protection(), before);
    EXPECT_EQ(ReadFileBytes(path), AsTextFile("SSLKeyPassword: new secret\n"));
}

TEST_F(ConfigFile, ReadingAgainMergesValues) {
    WriteFileBytes(Path("c.config"), "defaultPort: 1\n");
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    WriteFileBytes(Path("c.config"), "DEFAULTPORT: 2\nSSLOnly: 1\n");
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    EXPECT_EQ(list.Text(), "defaultPort: 2\nSSLOnly: 1\n");
}

// Found by the reader's fuzz entry: a NUL byte ended the line there, and
// what followed it (the next line's end included) was glued to the next line.
TEST_F(ConfigFile, LineWithANulByteIsKeptWholeInItsPlace) {
    const std::string odd("not an \0item", 12);
    WriteFileBytes(Path("c.config"), "defaultPort: 1\n" + odd + "\nSSLOnly: 1\n");
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    EXPECT_STREQ(list.Get("SSLOnly"), "1");
    EXPECT_EQ(list.Text(), "defaultPort: 1\n" + odd + "\nSSLOnly: 1\n");
}

// Found by the reader's fuzz entry: of the carriage returns before a line
// feed only the last was taken for the line end, so the line changed again
// with each rewrite. A Ctrl-Z byte is data, not the end of the file.
TEST_F(ConfigFile, CarriageReturnsBeforeTheLineEndAndControlZ) {
    WriteFileBytes(Path("c.config"), "; note\r\r\nAuthArg: x # y\r\r\n; \x1a inside\nSSLOnly: 1\n");
    CConfigItemList list;
    ASSERT_TRUE(list.ReadFile(Path("c.config")));
    EXPECT_EQ(list.Text(), "; note\nAuthArg: x # y\n; \x1a inside\nSSLOnly: 1\n");
}
