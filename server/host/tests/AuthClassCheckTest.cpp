// The custom authorization class test: its command and what its run means.
#include "AuthClassCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "TempFolder.h"

using namespace brivel::serverhost;

namespace {
// A checker's run that ended with this exit code and standard output, read
// as the dialog reads it.
AuthCheckRun Ended(unsigned long exitCode, const std::string& output) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("brivel-authcheck-" + std::to_string(std::random_device{}()) + ".out"))
                                 .string();
    brivel::testing::WriteFileBytes(path, output);
    AuthCheckRun run;
    run.ended = true;
    run.exitCode = exitCode;
    run.outputReadable = ReadAuthCheckOutput(path, run);
    std::filesystem::remove(path);
    return run;
}
}  // namespace

TEST(AuthClassCheck, TheClassNameReachesTheCheckerAsOneQuotedArgument) {
    EXPECT_EQ(AuthCheckArguments("com.example.Auth"), "brivel.server.CheckValidAuthClass \"com.example.Auth\"");
    EXPECT_EQ(AuthCheckArguments("com.example.Auth extra \"words\""),
              "brivel.server.CheckValidAuthClass \"com.example.Auth extra \\\"words\\\"\"");
}

// The VM may print lines of its own on standard output before the
// checker's answer and after it; only a "1" line accepts, and a refusal
// anywhere wins. Lines are kept to 1,023 characters.
TEST(AuthClassCheck, ZeroRefusesWithTheRestOfItsLineAndOnlyOneAccepts) {
    const std::string vmLines = "-XX:InitialHeapSize=16777216 -XX:+PrintCommandLineFlags\r\n"
                                "[0.010s][info][class,load] java.lang.Object source: shared objects file\n";
    const std::string vmAfter = "[0.090s][info][class,load] java.lang.Shutdown source: shared objects file\n";
    const std::string longLine(5000, 'x');
    const struct {
        std::string output;
        unsigned long exitCode;
        bool accepted;
        std::string message;
    } cases[] = {
        {"0Class does not implement brivel.TavoAuth\n", 0, false, "Class does not implement brivel.TavoAuth"},
        {"1\n", 0, true, ""},
        {"1\r\n", 0, true, ""},
        {"1", 0, true, ""},
        {vmLines + "0Class not found: x\r\n" + vmAfter, 0, false, "Class not found: x"},
        {vmLines + "1\n" + vmAfter, 0, true, ""},
        {"1\n0refused after all\n", 0, false, "refused after all"},
        {longLine + "\n1\n", 0, true, ""},
        {"0" + longLine + "\n", 0, false, std::string(1022, 'x')},
        {"OK\n", 0, false, "Custom authorization class check failed, the check gave no answer"},
        {vmLines + vmAfter, 0, false, "Custom authorization class check failed, the check gave no answer"},
        {"10\n", 0, false, "Custom authorization class check failed, the check gave no answer"},
        {"0refused, then failed\n", 3, false, "refused, then failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.substr(0, 80));
        AuthCheckVerdict verdict = JudgeAuthCheck(Ended(c.exitCode, c.output));
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_EQ(verdict.message, c.message);
    }
}

TEST(AuthClassCheck, ATimeOutAFailedRunOrNoAnswerRefuses) {
    AuthCheckRun hung = Ended(0, "");
    hung.ended = false;
    EXPECT_FALSE(JudgeAuthCheck(hung).accepted);
    EXPECT_EQ(JudgeAuthCheck(hung).message,
              "Custom authorization class check failed, the check did not end within 30 seconds");

    AuthCheckVerdict crashed = JudgeAuthCheck(Ended(1, "Exception in thread \"main\" java.lang.NoClassDefFoundError"));
    EXPECT_FALSE(crashed.accepted);
    EXPECT_EQ(crashed.message, "Custom authorization class check failed, the check ended with exit code 1: "
                               "Exception in thread \"main\" java.lang.NoClassDefFoundError");
    AuthCheckRun failed = Ended(1, "");
    failed.errorOutput = "Picked up JAVA_TOOL_OPTIONS: -Dx=y\r\nException in thread \"main\" java.lang.Error\r\n\tat x\r\n";
    EXPECT_EQ(JudgeAuthCheck(failed).message, "Custom authorization class check failed, the check ended with exit code 1: "
                                              "Exception in thread \"main\" java.lang.Error");
    EXPECT_EQ(JudgeAuthCheck(Ended(0xC0000005, "")).message,
              "Custom authorization class check failed, the check ended with exit code 3221225477");

    EXPECT_FALSE(JudgeAuthCheck(Ended(0, "")).accepted);
    EXPECT_EQ(JudgeAuthCheck(Ended(0, "")).message, "Custom authorization class check failed, the check gave no answer");

    AuthCheckRun unreadable = Ended(0, "");
    unreadable.outputReadable = false;
    EXPECT_EQ(JudgeAuthCheck(unreadable).message,
              "Custom authorization class check failed, unable to create resource");
}
