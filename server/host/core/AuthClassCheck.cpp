#include "AuthClassCheck.h"

#include <cstdio>

#include "BrvString.h"
#include "CommandLine.h"
#include "HostTexts.h"

namespace brivel::serverhost {

namespace {

// "Picked up JAVA_TOOL_OPTIONS: ..." and the like come before any error.
std::string FirstErrorLine(const std::string& errorOutput) {
    size_t start = 0;
    while (start < errorOutput.size()) {
        size_t end = errorOutput.find('\n', start);
        if (end == std::string::npos) end = errorOutput.size();
        std::string line = errorOutput.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.rfind("Picked up ", 0) != 0) return line;
        start = end + 1;
    }
    return std::string();
}

// The next line without its line end, cut to kAuthCheckLineMax characters
// (the rest is read and passed over). False at the end of the file.
bool ReadLine(FILE* file, std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        any = true;
        if (c == '\n') break;
        if (line.size() <= kAuthCheckLineMax) line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kAuthCheckLineMax) line.resize(kAuthCheckLineMax);
    return any;
}

}  // namespace

std::string AuthCheckArguments(const std::string& className) {
    return std::string(kAuthCheckClass) + " " + QuoteCommandArgument(className);
}

bool ReadAuthCheckOutput(const std::string& path, AuthCheckRun& run) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    run.firstLine.clear();
    run.answer.clear();
    bool first = true, valid = false;
    for (std::string line; ReadLine(file, line); first = false) {
        if (first) run.firstLine = line;
        if (!line.empty() && line[0] == '0') {
            run.answer = line;
            break;
        }
        valid = valid || line == "1";
    }
    std::fclose(file);
    if (run.answer.empty() && valid) run.answer = "1";
    return true;
}

AuthCheckVerdict JudgeAuthCheck(const AuthCheckRun& run) {
    AuthCheckVerdict verdict;
    std::string failed = kAuthCheckFailed;
    if (!run.ended) {
        verdict.message = failed + kAuthCheckTimedOut;
    } else if (!run.outputReadable) {
        verdict.message = failed + kAuthCheckNoResource;
    } else if (!run.answer.empty() && run.answer[0] == '0') {
        verdict.message = run.answer.substr(1);
    } else if (run.exitCode != 0) {
        verdict.message = failed + FormatString(kAuthCheckExitCode, run.exitCode);
        // Its standard error says why; standard output may hold the VM's lines alone.
        std::string detail = FirstErrorLine(run.errorOutput);
        if (detail.empty()) detail = run.firstLine;
        if (!detail.empty()) verdict.message += ": " + detail;
    } else if (run.answer == "1") {
        verdict.accepted = true;
    } else {
        verdict.message = failed + kAuthCheckNoAnswer;
    }
    return verdict;
}

}  // namespace brivel::serverhost
