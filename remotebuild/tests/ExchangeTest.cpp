// Whole builds under Wine against the build-service stand-in, reached as the
// proxy on a port the system picks: the exact request bytes, the records
// wherever the blocks end, the upload and download progress, the ticker,
// the worker thread and its interruption, and the socket library's clean-up.
#include "ExchangeFixture.h"

#include <thread>

using namespace brivel::remotebuild;
using namespace brivel::remotebuild::testing;
using brivel::buildservice::BuildServiceStandIn;
using brivel::buildservice::ScriptedReply;

namespace {

std::string LittleEndian32(uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

}  // namespace

TEST_F(ExchangeTest, CppBuildThroughAProxyWithCredentialsSendsExactBytesAndSavesTheDll) {
    const std::string file = FileBytes(10000, 1), dll = FileBytes(10000, 2);
    service_.SetReply(ScriptedReply::Ok().Estimate(0).Dll(dll).Bytes("bytes after the DLL"));
    BuildJob job = CppJob("JCalc", file);
    job.proxy.useCredentials = true;
    job.proxy.userName = "Aladdin";
    job.proxy.password = "open sesame";

    BuildResult result = Run(job);

    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(result.dllSaved);
    EXPECT_TRUE(result.endStepsRun);
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    const std::string head =
        "POST http://build.example.test/brvProBuildServlet HTTP/1.0\r\n"
        "Content-Length: 10015\r\n"
        "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n";
    EXPECT_EQ(service_.Requests()[0].raw,
              head + Bytes("\x05\x00JCalc") + LittleEndian32(10000) + Bytes("\x01\x00\x00\x00") + file);

    EXPECT_EQ(owner_.savedBytes, dll) << "only the announced bytes";
    EXPECT_EQ(CompareNoCase(FileNameOf(owner_.savedFrom).substr(0, 3), "brv"), 0) << owner_.savedFrom;
    EXPECT_EQ(CompareNoCase(owner_.savedFrom.substr(0, temporaryFolder_.size()), temporaryFolder_), 0)
        << owner_.savedFrom;
    EXPECT_EQ(owner_.hideProgressCalls, 1);
    EXPECT_EQ(owner_.endCalls, 1);
    EXPECT_TRUE(owner_.Boxes().empty());

    std::vector<std::string> statuses = owner_.Statuses();
    ASSERT_GE(statuses.size(), 6u);
    EXPECT_EQ(statuses[0], "Connecting to 127.0.0.1");
    EXPECT_EQ(statuses[1], "Connected to 127.0.0.1");
    const uint32_t total = static_cast<uint32_t>(head.size()) + 15 + 10000;
    EXPECT_EQ(statuses[2], "Uploaded 4096 of " + std::to_string(total) + " bytes");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "Uploaded 4096 of " + std::to_string(total) + " bytes"), 1);
    EXPECT_TRUE(owner_.SawStatus("Uploaded " + std::to_string(total) + " of " + std::to_string(total) + " bytes"));
    auto waiting = std::find(statuses.begin(), statuses.end(), "File uploaded, waiting for build");
    ASSERT_NE(waiting, statuses.end());
    EXPECT_EQ(*(waiting + 1), "File built, starting download");
    EXPECT_EQ(statuses.back(), "Downloaded 10000 of 10000 bytes");

    std::vector<ProgressStep> progress = owner_.Progress();
    EXPECT_EQ(progress.front(), (ProgressStep{0, total}));
    auto downloadStart = std::find(progress.begin(), progress.end(), ProgressStep{10000, 10000});
    ASSERT_NE(downloadStart, progress.end()) << "the download starts with every byte still to come";
    EXPECT_EQ(*(downloadStart - 1), (ProgressStep{total, total}));
    EXPECT_EQ(progress.back(), (ProgressStep{0, 10000}));
    EXPECT_TRUE(temporaryFiles_->Files().empty());
}

TEST_F(ExchangeTest, SpecificationBuildSendsTheFileUnchangedAndDownloadsIntoAVoxFile) {
    const std::string file = "AXOV" + FileBytes(300, 3);
    service_.SetReply(ScriptedReply::Ok().Dll("MZ"));
    BuildJob job = SpecificationJob(file, true);

    BuildResult result = Run(job);

    EXPECT_TRUE(result.dllSaved);
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    EXPECT_EQ(service_.Requests()[0].raw,
              "POST http://build.example.test/brvBuildC2jTutServlet?brvver=188 HTTP/1.0\r\nContent-Length: 304\r\n\r\n" +
                  file);
    EXPECT_EQ(CompareNoCase(FileNameOf(owner_.savedFrom).substr(0, 3), "vox"), 0) << owner_.savedFrom;
    EXPECT_EQ(owner_.savedBytes, "MZ");
}

TEST_F(ExchangeTest, RecordsAreReadTheSameWhereverTheBlocksEnd) {
    const ScriptedReply reply =
        ScriptedReply::Ok().Bytes(Bytes("\x00\x04\x08\xFF")).Estimate(0).Dll("MZ-in-blocks").Bytes("tail");
    const size_t size = reply.AllBytes().size();
    const std::string file = FileBytes(10, 4);
    for (size_t cut = 1; cut < size; ++cut) {
        ScriptedReply split = reply;
        service_.QueueReply(split.SplitAt({cut}, 10));
        RecordingOwner owner;
        CBuildExchange exchange(owner);
        BuildResult result = exchange.RunBuild(CppJob("J", file));
        ASSERT_TRUE(result.dllSaved) << "cut at " << cut;
        ASSERT_EQ(owner.savedBytes, "MZ-in-blocks") << "cut at " << cut;
        ASSERT_TRUE(owner.Boxes().empty()) << "cut at " << cut;
    }
}

TEST_F(ExchangeTest, TheTickerShowsTheEstimateUntilTheRecordsEnd) {
    service_.SetReply(ScriptedReply::Ok().Estimate(12).Pause(600).Dll("MZ"));
    TickerClock clock;
    std::atomic<uint32_t> now{1000};
    clock.tickCount = [&now] { return now.fetch_add(500); };
    clock.intervalMs = 20;
    CBuildExchange exchange(owner_);
    exchange.SetTickerClock(clock);
    ASSERT_TRUE(exchange.RunBuild(CppJob("J", "x")).dllSaved);

    std::vector<std::string> statuses = owner_.Statuses();
    auto first = std::find(statuses.begin(), statuses.end(), "Estimated Build Time: 12 seconds       000");
    ASSERT_NE(first, statuses.end());
    EXPECT_EQ(*(first - 1), "File uploaded, waiting for build");
    EXPECT_EQ(*(first + 1), "Estimated Build Time: 12 seconds       001");
    EXPECT_EQ(*(first + 2), "Estimated Build Time: 12 seconds       001");
    EXPECT_EQ(*(first + 3), "Estimated Build Time: 12 seconds       002");
    auto download = std::find(statuses.begin(), statuses.end(), "File built, starting download");
    ASSERT_NE(download, statuses.end());
    for (auto it = download; it != statuses.end(); ++it)
        EXPECT_EQ(it->find("Estimated"), std::string::npos) << "the ticker stopped when the records ended";
}

TEST_F(ExchangeTest, AnEstimateOfNoSecondsStartsNoTicker) {
    service_.SetReply(ScriptedReply::Ok().Estimate(0).Pause(300).Dll("MZ"));
    ASSERT_TRUE(Run(CppJob("J", "x")).dllSaved);
    std::vector<std::string> statuses = owner_.Statuses();
    ASSERT_FALSE(statuses.empty()) << "no status shown: nothing to look at";
    for (const std::string& status : statuses) EXPECT_EQ(status.find("Estimated"), std::string::npos);
}

TEST_F(ExchangeTest, TheWorkerRunsTheBuildAndTheOwnerCanCutItOff) {
    service_.SetReply(ScriptedReply::Ok().Estimate(1).Pause(60000).Dll("MZ"));
    CBuildExchange exchange(owner_);
    EXPECT_FALSE(exchange.IsBuildRunning());
    ASSERT_TRUE(exchange.StartBuild(CppJob("J", "x")));
    ASSERT_TRUE(owner_.WaitForStatusStartingWith("Estimated Build Time: 1 seconds", 20));
    EXPECT_TRUE(exchange.IsBuildRunning());
    EXPECT_TRUE(exchange.IsConnected());
    EXPECT_FALSE(exchange.StartBuild(CppJob("J", "x"))) << "one build at a time";

    auto start = std::chrono::steady_clock::now();
    exchange.Abort();
    ASSERT_TRUE(owner_.WaitForEnd(10));
    exchange.WaitForBuild();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(exchange.IsBuildRunning());
    EXPECT_FALSE(exchange.IsConnected());
    EXPECT_TRUE(exchange.HasFailed());
    EXPECT_TRUE(owner_.ended.failed);
    EXPECT_FALSE(owner_.ended.endStepsRun);
    EXPECT_EQ(owner_.Boxes(), (std::vector<ShownBox>{{"Internet connection lost (possible proxy problems?)",
                                                      "Brivel Message"}}));

    // The owner may build again with the same exchange.
    service_.SetReply(ScriptedReply::Ok().Dll("MZ"));
    ASSERT_TRUE(exchange.StartBuild(CppJob("J", "x")));
    exchange.WaitForBuild();
    EXPECT_TRUE(owner_.ended.dllSaved);
}

// A proxy that stops reading leaves a send waiting once the system's
// buffers are full, however much it is given: an interruption ends it at
// once, and every send after it.
TEST(BuildConnection, AnInterruptionEndsASendThatAProxyNoLongerReads) {
    SilentProxy proxy;
    ASSERT_NE(proxy.Port(), 0);
    CBuildConnection connection;
    ASSERT_EQ(connection.Connect("127.0.0.1", proxy.Port()), CBuildConnection::ConnectError::None);
    const std::string block(8 * 1024 * 1024, 'u');
    std::atomic<uint64_t> sent{0};
    std::atomic<bool> done{false};
    std::thread sender([&] {
        for (;;) {
            int n = connection.Send(block.data(), static_cast<int>(block.size()));
            if (n < 1) break;
            sent += static_cast<uint64_t>(n);
        }
        done = true;
    });
    // The sends stand still once the buffers are full.
    uint64_t seen = ~uint64_t{0};
    for (int quiet = 0; quiet < 10;) {
        Sleep(100);
        quiet = sent == seen ? quiet + 1 : 0;
        seen = sent;
    }
    EXPECT_GT(sent.load(), 0u);

    auto start = std::chrono::steady_clock::now();
    connection.Interrupt();
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) Sleep(10);
    auto took = std::chrono::steady_clock::now() - start;
    proxy.Close();  // frees a send that still waits, so that the test ends either way
    sender.join();
    EXPECT_LT(took, std::chrono::seconds(1)) << "the interruption waited for the proxy";
    EXPECT_LT(connection.Send("x", 1), 1);
}

// A port beyond 16 bits is refused, not cut to the port it wraps to.
TEST(BuildConnection, APortOutsideTheTcpRangeIsRefused) {
    BuildServiceStandIn listening;
    ASSERT_TRUE(listening.Start());
    CBuildConnection connection;
    EXPECT_EQ(connection.Connect("127.0.0.1", listening.Port() + 65536), CBuildConnection::ConnectError::ConnectFailed);
    EXPECT_EQ(connection.Connect("127.0.0.1", -1), CBuildConnection::ConnectError::ConnectFailed);
    EXPECT_EQ(connection.Connect("127.0.0.1", listening.Port()), CBuildConnection::ConnectError::None);
}

// A stop that comes after the build started but before it connected (the
// worker stands in its "Connecting to" status meanwhile) still stops it.
TEST_F(ExchangeTest, AStopBeforeTheConnectionIsNotLost) {
    service_.SetReply(ScriptedReply::Ok().Dll("MZ"));
    owner_.HoldAtStatus("Connecting to ");
    CBuildExchange exchange(owner_);
    ASSERT_TRUE(exchange.StartBuild(CppJob("J", "x")));
    ASSERT_TRUE(owner_.WaitUntilHeld(20));
    exchange.Abort();
    owner_.Release();
    ASSERT_TRUE(owner_.WaitForEnd(20));
    exchange.WaitForBuild();
    EXPECT_TRUE(owner_.ended.failed);
    EXPECT_FALSE(owner_.ended.dllSaved);
    EXPECT_EQ(owner_.savedFrom, "") << "nothing was downloaded";
    EXPECT_TRUE(service_.Requests().empty());
}

TEST_F(ExchangeTest, ClosingTheOwnerCutsARunningBuild) {
    service_.SetReply(ScriptedReply::Ok().Pause(60000).Dll("MZ"));
    auto start = std::chrono::steady_clock::now();
    {
        CBuildExchange exchange(owner_);
        ASSERT_TRUE(exchange.StartBuild(CppJob("J", "x")));
        ASSERT_TRUE(owner_.WaitForStatusStartingWith("File uploaded", 20));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(owner_.endCalls, 1);
}

// The check needs every other start gone: the stand-in's own too.
TEST(ExchangeSockets, EveryBuildCleansUpTheSocketLibraryItStarted) {
    auto folder = brivel::testing::MakeTestTempFolder();
    const std::string input = (folder / "in.cpp").string();
    brivel::testing::WriteFileBytes(input, "x");
    RecordingOwner owner;
    CBuildExchange exchange(owner);
    struct Case {
        const char* name;
        bool ownerStartsFirst;
        bool listening;
        ScriptedReply reply;
    } cases[] = {
        {"a reply that ends before its records (the build returns at once)", false, true, ScriptedReply::Ok()},
        {"a saved DLL", false, true, ScriptedReply::Ok().Dll("MZ")},
        {"a failed connect", false, false, ScriptedReply::Ok()},
        {"the owner started the library for its proxy dialog first", true, true, ScriptedReply::Ok().Dll("MZ")},
    };
    for (const Case& c : cases) {
        {
            BuildServiceStandIn service;
            ASSERT_TRUE(service.Start());
            service.SetReply(c.reply);
            BuildJob job;
            job.inputPath = input;
            job.libraryName = "J";
            job.buildHost = "build.example.test";
            job.proxy.useProxy = true;
            job.proxy.host = "127.0.0.1";
            job.proxy.port = c.listening ? service.Port() : UnusedPort();
            if (c.ownerStartsFirst) { ASSERT_TRUE(exchange.InitWinsock()); }
            exchange.RunBuild(job);
        }
        EXPECT_TRUE(SocketsAllCleanedUp()) << c.name;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(ExchangeSockets, AnOwnersStartWithoutABuildIsCleanedUpWithTheExchange) {
    {
        RecordingOwner owner;
        CBuildExchange exchange(owner);
        ASSERT_TRUE(exchange.InitWinsock());
        ASSERT_TRUE(exchange.InitWinsock()) << "started once for the owner";
    }
    EXPECT_TRUE(SocketsAllCleanedUp());
}
