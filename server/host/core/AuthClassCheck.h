// The test of a custom authorization class: the configuration dialog runs
// brivel.server.CheckValidAuthClass with the class name, hidden, and reads
// its answer from standard output: "1" accepts the class, "0" followed by a
// reason refuses it. The VM may print lines of its own on standard error
// and, with some options (-XX:+PrintCommandLineFlags, -verbose:class), on
// standard output too, before the answer and after it.
#pragma once

#include <cstddef>
#include <string>

namespace brivel::serverhost {

constexpr unsigned kAuthCheckTimeoutMs = 30000;
// The longest line of the checker's output that is kept; the rest of a
// longer line is passed over.
constexpr size_t kAuthCheckLineMax = 1023;

// The checker's class and its argument: the name as typed, quoted, so that
// it reaches the checker as one argument whatever it holds.
std::string AuthCheckArguments(const std::string& className);

struct AuthCheckRun {
    bool ended = false;           // the checker ended within the time-out
    unsigned long exitCode = 0;
    bool outputReadable = false;  // its output file could be opened
    std::string firstLine;        // of standard output, without its line end
    std::string answer;           // the checker's: the first line that begins with "0", else "1" when a line is that
    std::string errorOutput;      // standard error (its start), for a failed run
};

struct AuthCheckVerdict {
    bool accepted = false;
    std::string message;  // why not
};

// Reads the checker's standard output from the file it went to into the
// run: its first line and the answer, each cut to kAuthCheckLineMax
// characters. A refusal anywhere wins over a "1" line, which the VM could
// have printed. False when the file cannot be opened.
bool ReadAuthCheckOutput(const std::string& path, AuthCheckRun& run);

// Only a checker that ended well and answered "1" accepts the class; a
// refusal, a time-out, a failed run or no answer refuses it. A
// failed run shows the first line of its standard error that is not the
// VM's notice of options it picked up, else its first line.
AuthCheckVerdict JudgeAuthCheck(const AuthCheckRun& run);

}  // namespace brivel::serverhost
