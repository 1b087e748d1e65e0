// The request heads of both kinds, byte for byte, written out by hand.
#include "BuildRequest.h"

#include <gtest/gtest.h>

using namespace brivel::remotebuild;

namespace {

BuildRequest CppRequest(const std::string& library, uint32_t fileSize) {
    BuildRequest r;
    r.kind = BuildKind::CppFile;
    r.buildHost = "build.example.test";
    r.libraryName = library;
    r.fileSize = fileSize;
    return r;
}

BuildRequest SpecificationRequest(uint32_t fileSize, bool tutorial) {
    BuildRequest r;
    r.kind = BuildKind::Specification;
    r.tutorial = tutorial;
    r.buildHost = "build.example.test";
    r.fileSize = fileSize;
    return r;
}

void UseProxy(BuildRequest& r, bool withCredentials) {
    r.proxy.useProxy = true;
    r.proxy.host = "proxy.example.test";
    r.proxy.port = 3128;
    r.proxy.useCredentials = withCredentials;
    r.proxy.userName = "Aladdin";
    r.proxy.password = "open sesame";
}

// A string literal with its embedded NULs.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::string Head(const BuildRequest& r) {
    std::string head;
    EXPECT_TRUE(BuildRequestHead(r, head));
    return head;
}

}  // namespace

TEST(RequestHead, CppKindDirectCarriesTheBinaryBodyHeader) {
    BuildRequest r = CppRequest("JCalc", 1000);
    EXPECT_EQ(Head(r), Bytes("POST /brvProBuildServlet HTTP/1.0\r\nContent-Length: 1015\r\n\r\n"
                             "\x05\x00JCalc"
                             "\xE8\x03\x00\x00"  // 1000 bytes of C++ follow
                             "\x01\x00\x00\x00"));
    EXPECT_EQ(ContentLength(r), 5u + 1000 + 10) << "the HTTP lines are not counted";
    ConnectTarget target = ConnectTargetOf(r);
    EXPECT_EQ(target.host, "build.example.test");
    EXPECT_EQ(target.port, 80);
}

TEST(RequestHead, AnEmptyLibraryNameStillSendsItsTwoLengthBytes) {
    EXPECT_EQ(Head(CppRequest("", 7)), Bytes("POST /brvProBuildServlet HTTP/1.0\r\nContent-Length: 17\r\n\r\n"
                                             "\x00\x00\x07\x00\x00\x00\x01\x00\x00\x00"));
}

// The proxy passes an Authorization line on to the build service: the
// proxy's password goes in Proxy-Authorization alone.
TEST(RequestHead, CppKindThroughAProxyWithCredentialsSendsThemToTheProxyOnly) {
    BuildRequest r = CppRequest("J", 0);
    UseProxy(r, true);
    EXPECT_EQ(Head(r), Bytes("POST http://build.example.test/brvProBuildServlet HTTP/1.0\r\n"
                             "Content-Length: 11\r\n"
                             "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
                             "\r\n"
                             "\x01\x00J\x00\x00\x00\x00\x01\x00\x00\x00"));
    ConnectTarget target = ConnectTargetOf(r);
    EXPECT_EQ(target.host, "proxy.example.test");
    EXPECT_EQ(target.port, 3128);
}

TEST(RequestHead, SpecificationKindSendsTheProgramVersionAndNoBodyHeader) {
    EXPECT_EQ(Head(SpecificationRequest(321, false)),
              "POST /brvBuildC2jServlet?brvver=188 HTTP/1.0\r\nContent-Length: 321\r\n\r\n");
    EXPECT_EQ(Head(SpecificationRequest(0, true)),
              "POST /brvBuildC2jTutServlet?brvver=188 HTTP/1.0\r\nContent-Length: 0\r\n\r\n");
}

TEST(RequestHead, SpecificationKindThroughAProxyWithoutCredentials) {
    BuildRequest r = SpecificationRequest(5, true);
    UseProxy(r, false);
    EXPECT_EQ(Head(r),
              "POST http://build.example.test/brvBuildC2jTutServlet?brvver=188 HTTP/1.0\r\nContent-Length: 5\r\n\r\n");
}

TEST(RequestHead, CredentialsAreSentOnlyThroughAProxy) {
    BuildRequest r = SpecificationRequest(5, false);
    UseProxy(r, true);
    r.proxy.useProxy = false;
    EXPECT_EQ(Head(r), "POST /brvBuildC2jServlet?brvver=188 HTTP/1.0\r\nContent-Length: 5\r\n\r\n");
}

TEST(RequestHead, LongCredentialsAndNamesGrowTheHeadInsteadOfOverrunningIt) {
    BuildRequest r = CppRequest(std::string(5000, 'L'), 1);
    UseProxy(r, true);
    r.proxy.userName = std::string(3000, 'u');
    r.proxy.password = std::string(3000, 'p');
    std::string head = Head(r);
    EXPECT_GT(head.size(), 4096u * 3);
    EXPECT_EQ(head.substr(head.size() - 5010, 2), "\x88\x13");  // the name length 5000
    EXPECT_EQ(head.substr(head.size() - 8), Bytes("\x01\x00\x00\x00\x01\x00\x00\x00"));
}

TEST(RequestHead, ARequestThatItsFieldsCannotCountIsRefused) {
    std::string head = "old";
    EXPECT_FALSE(BuildRequestHead(CppRequest(std::string(65536, 'L'), 1), head));
    EXPECT_TRUE(head.empty());
    EXPECT_FALSE(BuildRequestHead(SpecificationRequest(0x80000000u, false), head));
    EXPECT_FALSE(BuildRequestHead(CppRequest("J", 0x7FFFFFFFu), head)) << "the body header makes it longer";
}
