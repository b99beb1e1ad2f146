#include "platform/HttpClient.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::LoopbackHttpServer;

TEST(HttpClient, GetsTheBodyAndSendsTheHeaders) {
    LoopbackHttpServer server(LoopbackHttpServer::Ok("hello"));
    HttpClient client;
    HttpResponse r = client.get(server.baseUrl() + "/path?x=1", {{"User-Agent", "KD7/test"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /path?x=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("User-Agent: KD7/test\r\n"), std::string::npos);
}

TEST(HttpClient, OnlyHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://translate.example.com/x", true},
        {"HTTPS://Example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:99/", true},
        {"http://example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://user@127.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::AllowedUrl(c.url), c.allowed) << c.url;
    HttpClient client;
    EXPECT_THROW(client.get("http://example.com/", {}), NetworkError);
}

TEST(HttpClient, TimesOutOnASlowServer) {
    LoopbackHttpServer server(LoopbackHttpServer::Ok("late"), std::chrono::milliseconds(3000));
    HttpClient::Options o;
    o.totalTimeout = std::chrono::milliseconds(300);
    HttpClient client(o);
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.get(server.baseUrl() + "/", {}), NetworkError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(HttpClient, RefusesAnAnswerBeyondTheCap) {
    LoopbackHttpServer server(LoopbackHttpServer::Ok(std::string(5000, 'x')));
    HttpClient::Options o;
    o.maxBodyBytes = 1000;
    HttpClient client(o);
    EXPECT_THROW(client.get(server.baseUrl() + "/", {}), NetworkError);
}

TEST(HttpClient, NoServerIsANetworkError) {
    int port = 0;
    {
        LoopbackHttpServer probe(LoopbackHttpServer::Ok(""));
        port = probe.port();
    }
    HttpClient::Options o;
    o.connectTimeout = std::chrono::milliseconds(500);
    HttpClient client(o);
    EXPECT_THROW(client.get("http://127.0.0.1:" + std::to_string(port) + "/", {}), NetworkError);
}

TEST(HttpClient, ReportsTheStatusAndDoesNotFollowRedirects) {
    LoopbackHttpServer server(
        "HTTP/1.1 302 Found\r\nLocation: http://example.com/\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    HttpClient client;
    HttpResponse r = client.get(server.baseUrl() + "/", {});
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace kd7
