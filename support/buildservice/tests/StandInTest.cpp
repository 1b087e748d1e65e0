// The build-service stand-in, spoken to by a plain socket client of the
// test's own over loopback: it keeps requests byte for byte, decodes both
// request kinds, answers like a service and a proxy, and sends its scripted
// replies in blocks, slowly or broken off.
#include "BuildServiceStandIn.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstring>
#include <string>

using namespace brivel::buildservice;

namespace {

#ifdef _WIN32
using Socket = SOCKET;
void CloseSocket(Socket s) { closesocket(s); }
struct Sockets {
    Sockets() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~Sockets() { WSACleanup(); }
};
#else
using Socket = int;
void CloseSocket(Socket s) { ::close(s); }
struct Sockets {};
#endif

template <size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

class Client {
public:
    explicit Client(uint16_t port) {
        s_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address;
        std::memset(&address, 0, sizeof address);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        connected_ = connect(s_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { CloseSocket(s_); }
    bool Connected() const { return connected_; }
    // False when the connection broke before every byte was sent.
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            int n = static_cast<int>(send(s_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0));
            if (n < 1) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // One receive: its bytes, empty at the end, "<error>" on a failure.
    std::string ReceiveOnce() {
        char block[65536];
        int n = static_cast<int>(recv(s_, block, sizeof block, 0));
        if (n < 0) return "<error>";
        return std::string(block, static_cast<size_t>(n > 0 ? n : 0));
    }
    // Everything up to the end; `broken` tells whether it ended by a failure.
    std::string ReceiveAll(bool* broken = nullptr) {
        std::string all;
        for (;;) {
            std::string part = ReceiveOnce();
            if (part == "<error>") {
                if (broken) *broken = true;
                return all;
            }
            if (part.empty()) {
                if (broken) *broken = false;
                return all;
            }
            all += part;
        }
    }

private:
    Socket s_;
    bool connected_ = false;
};

std::string CppRequest(const std::string& target, const std::string& extraHeaders = std::string()) {
    std::string body = Bytes("\x04\x00JLib\x03\x00\x00\x00\x01\x00\x00\x00") + "C++";
    return "POST " + target + " HTTP/1.0\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders +
           "\r\n" + body;
}

std::string StatusLineOf(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service_.Start()); }
    Sockets sockets_;
    BuildServiceStandIn service_;
};

}  // namespace

TEST_F(StandInTest, KeepsACppRequestByteForByteAndAnswersTheScriptedReply) {
    service_.SetReply(ScriptedReply::Ok().Estimate(7).Dll("MZ!"));
    Client client(service_.Port());
    ASSERT_TRUE(client.Connected());
    const std::string request = CppRequest("/brvProBuildServlet");
    client.Send(request);
    bool broken = true;
    std::string reply = client.ReceiveAll(&broken);
    EXPECT_FALSE(broken);
    EXPECT_EQ(reply, "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n" +
                         Bytes("\x03\x00\x07\x05\x00\x00\x00\x03MZ!"));

    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    std::vector<ReceivedRequest> requests = service_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedRequest& r = requests[0];
    EXPECT_EQ(r.raw, request);
    EXPECT_EQ(r.problem, "");
    EXPECT_EQ(r.kind, RequestKind::CppFile);
    EXPECT_FALSE(r.viaProxy);
    EXPECT_EQ(r.libraryName, "JLib");
    EXPECT_EQ(r.fileKind, 1u);
    EXPECT_EQ(r.file, "C++");
    ASSERT_EQ(r.headers.size(), 1u);
    EXPECT_EQ(r.Header("content-length"), "17");
}

TEST_F(StandInTest, DecodesTheSpecificationKindsWithTheirProgramVersion) {
    service_.SetReply(ScriptedReply::Ok().Dll("D"));
    for (const char* servlet : {"/brvBuildC2jServlet", "/brvBuildC2jTutServlet"}) {
        Client client(service_.Port());
        client.Send(std::string("POST ") + servlet + "?brvver=188 HTTP/1.0\r\nContent-Length: 4\r\n\r\nAXOV");
        client.ReceiveAll();
    }
    ASSERT_TRUE(service_.WaitForReplies(2, std::chrono::seconds(10)));
    std::vector<ReceivedRequest> requests = service_.Requests();
    EXPECT_EQ(requests[0].kind, RequestKind::Specification);
    EXPECT_EQ(requests[1].kind, RequestKind::SpecificationTutorial);
    for (const ReceivedRequest& r : requests) {
        EXPECT_EQ(r.programVersion, 188);
        EXPECT_EQ(r.file, "AXOV");
    }
}

TEST_F(StandInTest, DecodesTheUploadControlsComFileKindWithItsNames) {
    service_.SetReply(ScriptedReply::Ok().Dll("D"));
    const std::string bodies[] = {
        Bytes("\x22\x00JLib;pvirt=0;activex=Ax.One,Ax.Two\x03\x00" "a.b\x08\x00" "C:\\x.ocx"
              "\x07\x00\x00\x00\x03\x00\x00\x00") + "TLB",
        Bytes("\x0C\x00JLib;pvirt=1\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"),
    };
    for (const std::string& body : bodies) {
        Client client(service_.Port());
        client.Send("POST /brvBuildServlet HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_EQ(StatusLineOf(client.ReceiveAll()), "HTTP/1.0 200 OK");
    }
    ASSERT_TRUE(service_.WaitForReplies(2, std::chrono::seconds(10)));
    std::vector<ReceivedRequest> requests = service_.Requests();
    const ReceivedRequest& full = requests[0];
    EXPECT_EQ(full.problem, "");
    EXPECT_EQ(full.kind, RequestKind::ComFile);
    EXPECT_EQ(full.libraryField, "JLib;pvirt=0;activex=Ax.One,Ax.Two");
    EXPECT_EQ(full.libraryName, "JLib");
    EXPECT_EQ(full.preferVirtual, 0);
    EXPECT_TRUE(full.hasActiveXList);
    EXPECT_EQ(full.activeXList, "Ax.One,Ax.Two");
    EXPECT_EQ(full.packageName, "a.b");
    EXPECT_EQ(full.comFileName, "C:\\x.ocx");
    EXPECT_EQ(full.reserved, 7u);
    EXPECT_EQ(full.file, "TLB");
    const ReceivedRequest& bare = requests[1];
    EXPECT_EQ(bare.problem, "");
    EXPECT_EQ(bare.preferVirtual, 1);
    EXPECT_FALSE(bare.hasActiveXList);
    EXPECT_EQ(bare.packageName, "");
    EXPECT_EQ(bare.file, "");
}

TEST_F(StandInTest, ComFileRequestsOutsideTheFormatAreRefused) {
    const std::string bodies[] = {
        Bytes("\x04\x00JLib\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"),  // no ;pvirt=
        Bytes("\x0C\x00JLib;pvirt=2\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"),
        Bytes("\x10\x00JLib;pvirt=0;ax=y\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"),
        Bytes("\x0C\x00JLib;pvirt=0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00") + "x",  // size 5, 1 byte
        Bytes("\x0C\x00JLib;pvirt=0\x09\x00") + "ab",  // a text longer than the body
    };
    for (const std::string& body : bodies) {
        Client client(service_.Port());
        client.Send("POST /brvBuildServlet HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                    body);
        EXPECT_EQ(StatusLineOf(client.ReceiveAll()), "HTTP/1.0 400 Bad Request") << body;
    }
}

TEST_F(StandInTest, AsAProxyItNamesTheHostAndChecksTheCredentials) {
    service_.RequireProxyCredentials("Aladdin", "open sesame");
    service_.SetReply(ScriptedReply::Ok().Dll("D"));
    const std::string target = "http://build.example.test/brvProBuildServlet";
    struct Case {
        std::string headers;
        const char* status;
    } cases[] = {
        {"", "HTTP/1.0 407 Proxy Authentication Required"},
        {"Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n", "HTTP/1.0 200 OK"},
        {"Proxy-Authorization: Basic QWxhZGRpbjpXUk9ORw==\r\n", "HTTP/1.0 407 Proxy Authentication Required"},  // a wrong password
        {"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n", "HTTP/1.0 407 Proxy Authentication Required"},
    };
    for (const Case& c : cases) {
        Client client(service_.Port());
        client.Send(CppRequest(target, c.headers));
        std::string reply = client.ReceiveAll();
        EXPECT_EQ(StatusLineOf(reply), c.status) << c.headers;
    }
    ASSERT_TRUE(service_.WaitForReplies(4, std::chrono::seconds(10)));
    ReceivedRequest r = service_.Requests()[1];
    EXPECT_TRUE(r.viaProxy);
    EXPECT_EQ(r.hostInTarget, "build.example.test");
    EXPECT_EQ(r.path, "/brvProBuildServlet");
    EXPECT_EQ(r.kind, RequestKind::CppFile);

    service_.RequireProxyCredentials("", "");
    Client direct(service_.Port());
    direct.Send(CppRequest("/brvProBuildServlet"));
    EXPECT_EQ(StatusLineOf(direct.ReceiveAll()), "HTTP/1.0 200 OK") << "a direct request needs no proxy credentials";
}

TEST_F(StandInTest, RequestsOutsideTheFormatAreRefusedAsAServiceWould) {
    struct Case {
        std::string request;
        const char* status;
    } cases[] = {
        {"POST /brvProBuildServlet HTTP/1.0\r\nContent-Length: 12\r\n\r\n" +
             Bytes("\x01\x00J\x09\x00\x00\x00\x01\x00\x00\x00") + "x",
         "HTTP/1.0 400 Bad Request"},  // file size field 9, one file byte
        {"POST /brvProBuildServlet HTTP/1.0\r\nContent-Length: 11\r\n\r\n" +
             Bytes("\x01\x00J\x00\x00\x00\x00\x02\x00\x00\x00"),
         "HTTP/1.0 400 Bad Request"},  // kind 2
        {"POST /brvBuildC2jServlet HTTP/1.0\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.0 400 Bad Request"},
        {"POST /brvProBuildServlet HTTP/1.0\r\n\r\n", "HTTP/1.0 400 Bad Request"},
        {"POST /other HTTP/1.0\r\nContent-Length: 0\r\n\r\n", "HTTP/1.0 404 Not Found"},
        {"GET /brvBuildC2jServlet?brvver=188 HTTP/1.0\r\nContent-Length: 0\r\n\r\n", "HTTP/1.0 405 Method Not Allowed"},
    };
    for (const Case& c : cases) {
        Client client(service_.Port());
        client.Send(c.request);
        EXPECT_EQ(StatusLineOf(client.ReceiveAll()), c.status) << c.request;
    }
}

TEST_F(StandInTest, QueuedRepliesGoFirstThenTheStandingOne) {
    service_.SetReply(ScriptedReply::Ok().Redirect("standing"));
    service_.QueueReply(ScriptedReply::Ok().Redirect("first"));
    std::vector<std::string> ends;
    for (int i = 0; i < 3; ++i) {
        Client client(service_.Port());
        client.Send(CppRequest("/brvProBuildServlet"));
        std::string reply = client.ReceiveAll();
        ends.push_back(reply.substr(reply.rfind('\x06') + 3));
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "standing", "standing"}));
}

TEST_F(StandInTest, SegmentsArriveAsBlocksOfTheirOwn) {
    service_.SetReply(ScriptedReply::Ok().Pause(300).Bytes("second").Pause(300).Bytes("third"));
    Client client(service_.Port());
    client.Send(CppRequest("/brvProBuildServlet"));
    EXPECT_EQ(client.ReceiveOnce(), "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n");
    EXPECT_EQ(client.ReceiveOnce(), "second");
    EXPECT_EQ(client.ReceiveOnce(), "third");
    EXPECT_EQ(client.ReceiveOnce(), "");
}

TEST_F(StandInTest, SplitAtRecutsTheWholeReply) {
    ScriptedReply reply = ScriptedReply::Ok().Dll("0123456789");
    const std::string all = reply.AllBytes();
    reply.SplitAt({all.size() - 4, 3, 3, 9999}, 20);
    ASSERT_EQ(reply.Segments().size(), 3u);
    EXPECT_EQ(reply.Segments()[0].bytes, "HTT");
    EXPECT_EQ(reply.Segments()[1].pauseBeforeMs, 20);
    EXPECT_EQ(reply.Segments()[2].bytes, "6789");
    EXPECT_EQ(reply.AllBytes(), all);
}

TEST_F(StandInTest, AReplyCanEndWithAResetInsteadOfAClose) {
    service_.SetReply(ScriptedReply::Ok().Bytes(Bytes("\x05\x00\x00\x01\x00")).Bytes("part").EndWithReset());
    Client client(service_.Port());
    client.Send(CppRequest("/brvProBuildServlet"));
    bool broken = false;
    std::string reply = client.ReceiveAll(&broken);
    EXPECT_EQ(reply.size(), ScriptedReply::Ok().AllBytes().size() + 9);
#ifndef _WIN32
    // Wine closes a socket with a zero linger time in order: only here is
    // the reset itself seen.
    EXPECT_TRUE(broken);
#endif
}

TEST_F(StandInTest, StoppingEndsAReplyThatIsStillPausing) {
    service_.SetReply(ScriptedReply::Ok().Pause(60000).Dll("late"));
    Client client(service_.Port());
    client.Send(CppRequest("/brvProBuildServlet"));
    client.ReceiveOnce();
    auto start = std::chrono::steady_clock::now();
    service_.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(client.ReceiveAll().find("late"), std::string::npos);
}

TEST_F(StandInTest, AClientThatEndsInsideTheBodyGetsNoReplyAndItsRequestIsKept) {
    {
        Client client(service_.Port());
        client.Send("POST /brvProBuildServlet HTTP/1.0\r\nContent-Length: 100\r\n\r\nshort");
    }
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    ReceivedRequest r = service_.Requests()[0];
    EXPECT_EQ(r.problem, "connection ended inside the body");
    EXPECT_EQ(r.body, "short");
}

TEST_F(StandInTest, AScriptCanCutAnUploadOffAfterItsHead) {
    service_.SetReply(ScriptedReply::CutOffUpload());
    Client client(service_.Port());
    client.Send("POST /brvBuildC2jServlet?brvver=188 HTTP/1.0\r\nContent-Length: 8388608\r\n\r\n");
    ASSERT_TRUE(service_.WaitForReplies(1, std::chrono::seconds(10)));
    bool sent = client.Send(std::string(8388608, 'c'));
    bool broken = false;
    EXPECT_EQ(client.ReceiveAll(&broken), "");
    EXPECT_TRUE(broken || !sent) << "the upload or the reply breaks off";
    EXPECT_EQ(service_.Requests()[0].problem, "upload cut off as scripted");
}
