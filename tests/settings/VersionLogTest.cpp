// The update site's version log: how its text becomes the list of the
// update window's "Mer information", and what a local site, a missing one
// and a refused address give.
#include "settings/startup/VersionLog.h"

#include <RoutedHttpServer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::RoutedHttpServer;
using List = std::vector<std::string>;

const std::string kLogPath = "/Program/2017/vlog.php";

HttpClient::Options Quick() {
    HttpClient::Options o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.totalTimeout = std::chrono::milliseconds(4000);
    return o;
}

TEST(VersionLog, EntriesAreTheFirstTwoFieldsOfEachPart) {
    const struct {
        const char* what;
        std::string raw;
        List list;
    } cases[] = {
        {"two entries, a third field left out", "2017.5.13;2017-06-01;Ny kurva<br>2017.5.12;2017-05-02",
         {"2017.5.13 - 2017-06-01", "2017.5.12 - 2017-05-02"}},
        {"any spelling of the break, spaces and line ends trimmed",
         " 2017.5.13 ; a \r\n<BR>2017.5.12;b<br/>2017.5.11;c<br />", {"2017.5.13 - a", "2017.5.12 - b", "2017.5.11 - c"}},
        {"a lone field stands alone, blank parts are left out", "<br>only<br> <br>;<br>;second", {"only", "second"}},
        {"UTF-8 letters kept", "2017.5.12;R\xC3\xA4ttat f\xC3\xB6nster", {"2017.5.12 - R\xC3\xA4ttat f\xC3\xB6nster"}},
        {"Windows-1252 letters read as such", "2017.5.12;F\xF6nster", {"2017.5.12 - F\xC3\xB6nster"}},
        {"a line break inside a field is a space", "2017.5.12;rad ett\nrad tv\xC3\xA5", {"2017.5.12 - rad ett rad tv\xC3\xA5"}},
        {"an unclosed tag is text", "a;<br b", {"a - <br b"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseVersionLog(c.raw), c.list) << c.what;
}

TEST(VersionLog, AHugeLogKeepsItsFirstEntries) {
    std::string raw;
    for (std::size_t i = 0; i < kVersionLogEntries + 10; ++i) raw += std::to_string(i) + ";x<br>";
    const List l = ParseVersionLog(raw);
    ASSERT_EQ(l.size(), kVersionLogEntries);
    EXPECT_EQ(l.front(), "0 - x");
    EXPECT_EQ(l.back(), std::to_string(kVersionLogEntries - 1) + " - x");
}

TEST(VersionLog, AgainstALocalSite) {
    using State = VersionLogOutcome::State;
    const struct {
        const char* what;
        std::string answer;
        State state;
        std::size_t entries;
    } cases[] = {
        {"listed", RoutedHttpServer::Ok("2017.5.13;2017-06-01<br>2017.5.12;2017-05-02"), State::Listed, 2},
        {"no entry at all", RoutedHttpServer::Ok(" <br> "), State::Malformed, 0},
        {"oversized", RoutedHttpServer::Ok(std::string(kVersionLogMaxBytes + 1, 'x')), State::Malformed, 0},
        {"server error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", State::NoContact, 0},
    };
    for (const auto& c : cases) {
        RoutedHttpServer site(test::Routes{{kLogPath, c.answer}});
        const VersionLogOutcome out = FetchVersionLog(site.baseUrl() + "/", Quick());
        EXPECT_EQ(out.state, c.state) << c.what << ": " << out.message;
        EXPECT_EQ(out.entries.size(), c.entries) << c.what;
        // Every failure says why; a list needs no words.
        EXPECT_EQ(out.message.empty(), c.state == State::Listed) << c.what;
        EXPECT_EQ(out.reason.has_value(), c.state != State::Listed) << c.what;
        EXPECT_EQ(site.paths(), List{kLogPath}) << c.what;
    }
}

TEST(VersionLog, NoServerOrNoUsableAddressIsSaidAndAsksNobody) {
    using State = VersionLogOutcome::State;
    int port = 0;
    {
        RoutedHttpServer probe(test::Routes{});
        port = std::stoi(probe.baseUrl().substr(probe.baseUrl().rfind(':') + 1));
    }
    const VersionLogOutcome gone = FetchVersionLog("http://127.0.0.1:" + std::to_string(port), Quick());
    EXPECT_EQ(gone.state, State::NoContact);
    EXPECT_FALSE(gone.message.empty());
    EXPECT_EQ(FetchVersionLog("", Quick()).state, State::NotSetUp);
    const VersionLogOutcome plain = FetchVersionLog("http://example.com", Quick());
    EXPECT_EQ(plain.state, State::NotSetUp);
    EXPECT_NE(plain.message.find("https"), std::string::npos);
}

}  // namespace
}  // namespace kd7
