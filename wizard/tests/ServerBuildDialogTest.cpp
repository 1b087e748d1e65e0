// The server build dialog as a real window in the test process, building
// through the build-service stand-in on 127.0.0.1 (reached as the proxy the
// prefix's Internet settings name, or one set in the proxy dialog): the
// request, the estimate and its countdown, the progress bar, the DLL saved
// in each place the location dialog offers, its refusals, and the dialog
// closed in the middle of a build.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Windows Sockets before the platform header.
#include "BuildServiceStandIn.h"
#include "HtmlAssociation.h"
#include "InternetSettings.h"
#include "OwnDialogs.h"
#include "RecordingOwner.h"
#include "ServerBuildDlg.h"
#include "TempFolder.h"
#include "WizardProcess.h"
#include "resource.h"

using namespace brivel::wizard::testing;
using brivel::buildservice::ScriptedReply;
using brivel::remotebuild::testing::FileBytes;
using brivel::remotebuild::testing::ScopedInternetSettings;
using brivel::remotebuild::testing::ScopedTemporaryFolder;

namespace {

constexpr const char* kDialog = "Building the JNI DLL";
constexpr const char* kLocation = "Save the DLL";
constexpr const char* kProxyDialog = "Specify Internet Proxy Server";

std::string SystemFolder() {
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, sizeof folder);
    return folder;
}

std::string WindowsFolder() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, sizeof folder);
    return folder;
}

bool StatusStartsWith(HWND dialog, const std::string& start) {
    return ItemText(dialog, IDC_BUILD_STATUS).rfind(start, 0) == 0;
}

// The colour of the progress bar's pixel at a share of its width.
COLORREF BarPixel(HWND dialog, double share) {
    HWND bar = GetDlgItem(dialog, IDC_PROGRESS_PLACE);
    RECT r;
    GetClientRect(bar, &r);
    HDC dc = GetDC(bar);
    COLORREF colour = GetPixel(dc, static_cast<int>(r.right * share), r.bottom / 2);
    ReleaseDC(bar, dc);
    return colour;
}

class ServerBuildDialog : public brivel::testing::TempFolderTest {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display";
        TempFolderTest::SetUp();
        std::filesystem::create_directories(folder_ / "tmp");
        temporaryFiles_ = std::make_unique<ScopedTemporaryFolder>(Path("tmp"));
        ASSERT_TRUE(service_.Start());
        library_ = "JBrv" + std::to_string(GetCurrentProcessId());
        cppFile_ = Path(library_ + ".cpp");
        brivel::testing::WriteFileBytes(cppFile_, "// the generated bridge\n" + FileBytes(6000, 4));
        dll_ = "MZ" + FileBytes(10000, 5);
    }
    void TearDown() override {
        service_.Stop();
        temporaryFiles_.reset();
        for (const std::string& saved : cleanUp_) DeleteFileA(saved.c_str());
        TempFolderTest::TearDown();
    }

    std::string Proxy() const { return "127.0.0.1:" + std::to_string(service_.Port()); }

    // Runs the dialog as the build page opens it while `drive` works it
    // from another thread; true when the DLL was saved.
    bool RunDialog(const std::function<void(HWND)>& drive) {
        CServerBuildDlg dialog([] { return CString("browser.exe"); });
        dialog.m_cppFilePath = cppFile_.c_str();
        dialog.m_libraryName = library_.c_str();
        dialog.m_commandTextPath = Path("MakeDLL.txt").c_str();
        dialog.m_buildHost = "build.example.test";
        Driver driver([&] {
            HWND window = WaitForOwnDialog(kDialog);
            if (window) drive(window);
        });
        DWORD start = GetTickCount();
        dialog.DoModal(nullptr);
        closedAfterMs_ = GetTickCount() - start;
        driver.Join();
        return dialog.Succeeded();
    }

    std::unique_ptr<ScopedTemporaryFolder> temporaryFiles_;
    brivel::buildservice::BuildServiceStandIn service_;
    ScopedInternetSettings internet_;
    std::string library_, cppFile_, dll_;
    std::vector<std::string> cleanUp_;
    DWORD closedAfterMs_ = 0;
};

}  // namespace

TEST_F(ServerBuildDialog, AWholeBuildThroughTheSystemProxyShowsTheCountdownAndSavesTheDllInTheSystemFolder) {
    internet_.UseProxy("ftp=ftp.example.test:21;http=" + Proxy());
    service_.SetReply(ScriptedReply::Ok().Pause(1500).Estimate(4).Pause(2500).Dll(dll_));
    const std::string target = SystemFolder() + "\\" + library_ + ".dll";
    cleanUp_.push_back(target);
    std::string waiting, countdown, locationStatus, saved;
    COLORREF uploaded = 0, downloaded = 0;
    bool locationDisabled = false;

    bool succeeded = RunDialog([&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_CPP_FILE), cppFile_);
        EXPECT_EQ(ItemText(dialog, IDC_JNI_LIBRARY), library_);
        EXPECT_TRUE(IsChecked(dialog, IDC_USE_PROXY));
        EXPECT_EQ(ItemText(dialog, IDC_PROXY_DISPLAY), Proxy());
        EXPECT_TRUE(IsEnabled(dialog, IDC_PROXY_SETTINGS));
        EXPECT_TRUE(IsShown(dialog, IDC_BUILD_EXPLANATION));
        EXPECT_FALSE(IsShown(dialog, IDC_BUILD_STATUS));
        EXPECT_TRUE(TakeScreenshot("server-build-dialog", dialog));

        Click(dialog, IDC_BUILD_DLL);
        EXPECT_TRUE(WaitUntil([&] { return StatusStartsWith(dialog, "File uploaded"); }));
        waiting = ItemText(dialog, IDC_BUILD_STATUS);
        EXPECT_TRUE(WaitUntil([&] { return StatusStartsWith(dialog, "Estimated Build Time: 4 seconds       00"); }));
        EXPECT_TRUE(WaitUntil([&] { return ItemText(dialog, IDC_BUILD_STATUS) != "Estimated Build Time: 4 seconds       000"; }));
        countdown = ItemText(dialog, IDC_BUILD_STATUS);
        EXPECT_FALSE(IsShown(dialog, IDC_BUILD_EXPLANATION));
        EXPECT_TRUE(IsShown(dialog, IDC_PROGRESS_PLACE));
        uploaded = BarPixel(dialog, 0.5);
        EXPECT_TRUE(TakeScreenshot("server-build-countdown", dialog));

        HWND location = WaitForOwnDialog(kLocation);
        ASSERT_NE(location, nullptr);
        locationStatus = ItemText(dialog, IDC_BUILD_STATUS);
        downloaded = BarPixel(dialog, 0.5);
        EXPECT_EQ(ItemText(location, IDC_SYSTEM_FOLDER), "System directory " + SystemFolder() + "  (Recommended)");
        EXPECT_EQ(ItemText(location, IDC_WINDOWS_FOLDER), "Windows directory " + WindowsFolder());
        EXPECT_EQ(ItemText(location, IDC_DLL_NAME), library_ + ".dll");
        EXPECT_TRUE(IsChecked(location, IDC_SYSTEM_FOLDER));
        locationDisabled = !IsEnabled(location, IDC_LOCATION_PATH) && !IsEnabled(location, IDC_BROWSE_LOCATION);
        EXPECT_TRUE(TakeScreenshot("dll-location", location));
        Click(location, IDOK);
        saved = AnswerMessage("Brivel Message");
    });

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(saved, "DLL saved as " + target);
    EXPECT_EQ(brivel::testing::ReadFileBytes(target), dll_);
    EXPECT_EQ(waiting, "File uploaded, waiting for build");
    EXPECT_EQ(countdown.rfind("Estimated Build Time: 4 seconds       00", 0), 0u) << countdown;
    EXPECT_NE(countdown, "Estimated Build Time: 4 seconds       000") << "the seconds count up";
    EXPECT_EQ(locationStatus, "Downloaded 10002 of 10002 bytes");
    EXPECT_EQ(uploaded, RGB(0, 255, 0)) << "the whole upload is done";
    EXPECT_EQ(downloaded, RGB(0, 0, 255)) << "nothing of the download is still to come";
    EXPECT_TRUE(locationDisabled);
    EXPECT_TRUE(temporaryFiles_->Files().empty());

    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    auto request = service_.Requests().at(0);
    EXPECT_TRUE(request.viaProxy);
    EXPECT_EQ(request.target, "http://build.example.test/brvProBuildServlet");
    EXPECT_EQ(request.libraryName, library_);
    EXPECT_EQ(request.file, brivel::testing::ReadFileBytes(cppFile_));
    EXPECT_FALSE(request.HasHeader("Proxy-Authorization"));
}

TEST_F(ServerBuildDialog, AProxyWithCredentialsSetInTheProxyDialogCarriesTheBuildAndTheDllGoesToTheWindowsFolder) {
    internet_.NoProxy();
    service_.RequireProxyCredentials("builder", "s3cret");
    service_.SetReply(ScriptedReply::Ok().Dll(dll_));
    const std::string target = WindowsFolder() + "\\" + library_ + ".dll";
    cleanUp_.push_back(target);
    std::vector<std::string> refusals;
    std::string saved;

    bool succeeded = RunDialog([&](HWND dialog) {
        EXPECT_FALSE(IsChecked(dialog, IDC_USE_PROXY));
        EXPECT_FALSE(IsEnabled(dialog, IDC_PROXY_DISPLAY));
        EXPECT_FALSE(IsEnabled(dialog, IDC_PROXY_SETTINGS));

        // Ticked with no host: the proxy dialog opens at once; cancelled,
        // the box is unticked again.
        ClickCheck(dialog, IDC_USE_PROXY);
        HWND proxy = WaitForOwnDialog(kProxyDialog);
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(ItemText(proxy, IDC_PROXY_PORT), "80");
        Click(proxy, IDCANCEL);
        ASSERT_TRUE(WaitUntilOwnDialogGone(kProxyDialog));
        EXPECT_TRUE(WaitUntil([&] { return !IsChecked(dialog, IDC_USE_PROXY); }));
        EXPECT_FALSE(IsEnabled(dialog, IDC_PROXY_SETTINGS));

        ClickCheck(dialog, IDC_USE_PROXY);
        proxy = WaitForOwnDialog(kProxyDialog);
        ASSERT_NE(proxy, nullptr);
        EXPECT_FALSE(IsEnabled(proxy, IDC_PROXY_USER));
        EXPECT_FALSE(IsEnabled(proxy, IDC_PROXY_PASSWORD_LABEL));
        SetText(proxy, IDC_PROXY_PORT, "70000");
        Click(proxy, IDOK);
        refusals.push_back(AnswerMessage("Brivel Message"));
        SetText(proxy, IDC_PROXY_PORT, std::to_string(service_.Port()));
        Click(proxy, IDOK);
        refusals.push_back(AnswerMessage("Brivel Message"));
        SetText(proxy, IDC_PROXY_HOST, "127.0.0.1");
        ClickCheck(proxy, IDC_PROXY_CREDENTIALS);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(proxy, IDC_PROXY_USER) && IsEnabled(proxy, IDC_PROXY_PASSWORD); }));
        Click(proxy, IDOK);
        refusals.push_back(AnswerMessage("Brivel Message"));
        SetText(proxy, IDC_PROXY_USER, "builder");
        SetText(proxy, IDC_PROXY_PASSWORD, "s3cret");
        EXPECT_TRUE(TakeScreenshot("proxy-dialog", proxy));
        Click(proxy, IDOK);
        ASSERT_TRUE(WaitUntilOwnDialogGone(kProxyDialog));
        EXPECT_TRUE(WaitUntil([&] { return ItemText(dialog, IDC_PROXY_DISPLAY) == Proxy(); }));
        EXPECT_TRUE(IsChecked(dialog, IDC_USE_PROXY));
        EXPECT_TRUE(IsEnabled(dialog, IDC_PROXY_SETTINGS));

        Click(dialog, IDC_BUILD_DLL);
        HWND location = WaitForOwnDialog(kLocation);
        ASSERT_NE(location, nullptr);
        ClickCheck(location, IDC_WINDOWS_FOLDER);
        Click(location, IDOK);
        saved = AnswerMessage("Brivel Message");
    });

    EXPECT_EQ(refusals, (std::vector<std::string>{"Please enter an integer between 0 and 65535.", "Please specify host",
                                                  "Please enter username/password"}));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(saved, "DLL saved as " + target);
    EXPECT_EQ(brivel::testing::ReadFileBytes(target), dll_);
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    auto request = service_.Requests().at(0);
    EXPECT_EQ(request.Header("Proxy-Authorization"), "Basic YnVpbGRlcjpzM2NyZXQ=");
    EXPECT_FALSE(request.HasHeader("Authorization")) << "the proxy would pass the password on to the service";
}

TEST_F(ServerBuildDialog, UntickingTheCredentialsForgetsThemAndTheBuildSendsNone) {
    internet_.NoProxy();
    service_.SetReply(ScriptedReply::Ok().Dll(dll_));
    const std::string target = Path(library_ + ".dll");
    bool succeeded = RunDialog([&](HWND dialog) {
        ClickCheck(dialog, IDC_USE_PROXY);
        HWND proxy = WaitForOwnDialog(kProxyDialog);
        ASSERT_NE(proxy, nullptr);
        SetText(proxy, IDC_PROXY_HOST, "localhost");
        SetText(proxy, IDC_PROXY_PORT, std::to_string(service_.Port()));
        ClickCheck(proxy, IDC_PROXY_CREDENTIALS);
        SetText(proxy, IDC_PROXY_USER, "someone");
        SetText(proxy, IDC_PROXY_PASSWORD, "secret");
        Click(proxy, IDOK);
        ASSERT_TRUE(WaitUntilOwnDialogGone(kProxyDialog));
        EXPECT_TRUE(WaitUntil([&] { return ItemText(dialog, IDC_PROXY_DISPLAY) == "localhost:" + std::to_string(service_.Port()); }));

        Click(dialog, IDC_PROXY_SETTINGS);
        proxy = WaitForOwnDialog(kProxyDialog);
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(ItemText(proxy, IDC_PROXY_USER), "someone");
        ClickCheck(proxy, IDC_PROXY_CREDENTIALS, false);
        Click(proxy, IDOK);
        ASSERT_TRUE(WaitUntilOwnDialogGone(kProxyDialog));

        Click(dialog, IDC_PROXY_SETTINGS);
        proxy = WaitForOwnDialog(kProxyDialog);
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(ItemText(proxy, IDC_PROXY_USER), "");
        EXPECT_EQ(ItemText(proxy, IDC_PROXY_PASSWORD), "");
        Click(proxy, IDCANCEL);
        ASSERT_TRUE(WaitUntilOwnDialogGone(kProxyDialog));

        Click(dialog, IDC_BUILD_DLL);
        HWND location = WaitForOwnDialog(kLocation);
        ASSERT_NE(location, nullptr);
        ClickCheck(location, IDC_OTHER_LOCATION);
        SetText(location, IDC_LOCATION_PATH, target);
        Click(location, IDOK);
        AnswerMessage("Brivel Message");
    });
    EXPECT_TRUE(succeeded);
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    EXPECT_FALSE(service_.Requests().at(0).HasHeader("Authorization"));
    EXPECT_FALSE(service_.Requests().at(0).HasHeader("Proxy-Authorization"));
}

TEST_F(ServerBuildDialog, AnOtherLocationIsCheckedAndAnOldDllIsReplacedOnlyByTheNewOne) {
    internet_.UseProxy(Proxy());
    service_.SetReply(ScriptedReply::Ok().Dll(dll_));
    const std::string target = Path(library_ + ".dll");
    brivel::testing::WriteFileBytes(target, "the old DLL");
    std::vector<std::string> refusals;
    std::string moveFailure, oldWhileHeld, saved;
    bool cameBack = false;

    bool succeeded = RunDialog([&](HWND dialog) {
        Click(dialog, IDC_BUILD_DLL);
        HWND location = WaitForOwnDialog(kLocation);
        ASSERT_NE(location, nullptr);
        ClickCheck(location, IDC_OTHER_LOCATION);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(location, IDC_LOCATION_PATH) && IsEnabled(location, IDC_BROWSE_LOCATION); }));
        Click(location, IDOK);
        refusals.push_back(AnswerPlatformBox("Error"));
        SetText(location, IDC_LOCATION_PATH, Path("JOther.dll"));
        Click(location, IDOK);
        refusals.push_back(AnswerPlatformBox("Brivel"));
        SetText(location, IDC_LOCATION_PATH, Path("missing\\" + library_ + ".dll"));
        Click(location, IDOK);
        refusals.push_back(AnswerPlatformBox("Error"));

        // Cancel does not abandon the DLL: the dialog comes back.
        Click(location, IDCANCEL);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(location); }));
        location = WaitForOwnDialog(kLocation);
        cameBack = location != nullptr;
        ASSERT_NE(location, nullptr);

        // The old DLL is in use: it stays as it was, and the user is asked again.
        HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ClickCheck(location, IDC_OTHER_LOCATION);
        SetText(location, IDC_LOCATION_PATH, target);
        Click(location, IDOK);
        moveFailure = AnswerMessage("Brivel Message");
        CloseHandle(held);
        oldWhileHeld = brivel::testing::ReadFileBytes(target);
        location = WaitForOwnDialog(kLocation);
        ASSERT_NE(location, nullptr);
        ClickCheck(location, IDC_OTHER_LOCATION);
        SetText(location, IDC_LOCATION_PATH, target);
        Click(location, IDOK);
        saved = AnswerMessage("Brivel Message");
    });

    EXPECT_EQ(refusals, (std::vector<std::string>{"Please specify location", "DLL name must be " + library_ + ".dll",
                                                  Path("missing") + "\\:  Directory does not exist"}));
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(moveFailure.rfind("Could not save the DLL as " + target + ": ", 0), 0u) << moveFailure;
    EXPECT_EQ(oldWhileHeld, "the old DLL");
    EXPECT_EQ(saved, "DLL saved as " + target);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(brivel::testing::ReadFileBytes(target), dll_);
    EXPECT_TRUE(temporaryFiles_->Files().empty());
}

TEST_F(ServerBuildDialog, ClosingTheDialogDuringABuildStopsItAtOnceAndLeavesNothingBehind) {
    internet_.UseProxy(Proxy());
    service_.SetReply(ScriptedReply::Ok().Estimate(60).Pause(30000).Dll(dll_));
    bool succeeded = RunDialog([&](HWND dialog) {
        Click(dialog, IDC_BUILD_DLL);
        EXPECT_TRUE(WaitUntil([&] { return StatusStartsWith(dialog, "Estimated Build Time: 60 seconds"); }));
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(succeeded);
    EXPECT_LT(closedAfterMs_, 10000u);
    EXPECT_TRUE(temporaryFiles_->Files().empty());
}

TEST_F(ServerBuildDialog, AFailedConnectionKeepsTheDialogForAnotherTry) {
    brivel::buildservice::BuildServiceStandIn closed;
    ASSERT_TRUE(closed.Start());
    const int unusedPort = closed.Port();
    closed.Stop();
    internet_.UseProxy("127.0.0.1:" + std::to_string(unusedPort));
    std::string failure, status;
    bool stayed = false;
    bool succeeded = RunDialog([&](HWND dialog) {
        Click(dialog, IDC_BUILD_DLL);
        failure = AnswerMessage("Brivel Message");
        status = ItemText(dialog, IDC_BUILD_STATUS);
        stayed = WaitForOwnDialog(kDialog, 500) != nullptr && IsEnabled(dialog, IDC_BUILD_DLL);
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failure, "Could not connect to 127.0.0.1");
    EXPECT_EQ(status, "Could not connect to 127.0.0.1");
    EXPECT_TRUE(stayed);
}

// A build whose worker thread cannot start (here: no room left for its
// stack) says why, in the status line and a box, and the dialog stays.
TEST_F(ServerBuildDialog, ABuildThatCannotStartItsWorkerSaysWhy) {
    internet_.UseProxy(Proxy());
    std::string failure, status;
    bool stayed = false;
    bool succeeded = RunDialog([&](HWND dialog) {
        // Every free piece of the address space from 1 MB up is taken,
        // which leaves no room for a thread's stack.
        std::vector<void*> taken;
        for (SIZE_T size = 512u << 20; size >= (1u << 20); size /= 2)
            while (void* piece = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS)) taken.push_back(piece);
        Click(dialog, IDC_BUILD_DLL);
        HWND box = WaitForOwnDialog("Error Message", 5000);
        for (void* piece : taken) VirtualFree(piece, 0, MEM_RELEASE);
        failure = box ? AnswerMessage("Error Message") : "(no Error Message)";
        status = ItemText(dialog, IDC_BUILD_STATUS);
        stayed = WaitForOwnDialog(kDialog, 500) != nullptr && IsEnabled(dialog, IDC_BUILD_DLL);
        Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failure.rfind("Could not start the build: ", 0), 0u) << failure;
    EXPECT_GT(failure.size(), std::string("Could not start the build: ").size()) << "the system's reason follows";
    EXPECT_EQ(status, failure);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(service_.Requests().empty());
}

TEST_F(ServerBuildDialog, AProxyInUseWithoutAHostIsRefusedBeforeAnyConnection) {
    internet_.NoProxy();
    std::string refusal;
    RunDialog([&](HWND dialog) {
        // Ticked without the dialog's own reaction: a proxy without a host.
        SendMessageA(GetDlgItem(dialog, IDC_USE_PROXY), BM_SETCHECK, BST_CHECKED, 0);
        Click(dialog, IDC_BUILD_DLL);
        refusal = AnswerMessage("Error Message");
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(refusal, "Please specify the proxy server");
    EXPECT_TRUE(service_.Requests().empty());
}

TEST_F(ServerBuildDialog, ShowCppCommandLineOpensMakeDllTxt) {
    internet_.NoProxy();
    brivel::testing::WriteFileBytes(Path("MakeDLL.txt"), "STEPS TO BUILDING THE DLL FILE\r\n");
    ScopedHtmlAssociation textFiles(BrowserStandIn(), Path("opened.txt"), {".txt"});
    std::string opened;
    RunDialog([&](HWND dialog) {
        Click(dialog, IDC_SHOW_COMMAND_LINE);
        opened = textFiles.WaitForBrowser();
        Click(dialog, IDCANCEL);
    });
    EXPECT_NE(opened.find(Path("MakeDLL.txt")), std::string::npos) << opened;
}
