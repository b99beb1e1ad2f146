// The update check against a local site: version comparison, the site's
// information file and update log, and the debug balance picture.
#include "settings/startup/UpdateCheck.h"
#include "settings/DebugBalanceFile.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include "SettingsFixture.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"

#include <RoutedHttpServer.h>
#include <TempDir.h>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// The information file read, its reason for a refusal left aside.
std::optional<UpdateInfo> Parse(std::string_view text) {
    std::optional<WordedReason> why;
    return ParseUpdateInfo(text, why);
}
using test::RoutedHttpServer;

const std::string kInfoPath = "/Program/2017/Infofile.txt";
const std::string kLogPath = "/Program/2017/ViewLogdata.php";

std::string Info(int major, int minor, int revision, const std::string& date = "2017-06-01") {
    return "[KD7]\r\nVersion=" + std::to_string(major) + "\r\nUpplaga=" + std::to_string(minor) +
           "\r\nRevision=" + std::to_string(revision) + "\r\nDatum=" + date + "\r\n";
}

HttpClient::Options Quick() {
    HttpClient::Options o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.totalTimeout = std::chrono::milliseconds(4000);
    return o;
}

TEST(UpdateCheck, VersionNumbersAsTheProgramComparesThem) {
    EXPECT_EQ(VersionNumber(2017, 5, 12), 2017005012);
    // A later revision of the same minor, and a later minor beating any revision.
    EXPECT_LT(VersionNumber(2017, 5, 12), VersionNumber(2017, 5, 13));
    EXPECT_LT(VersionNumber(2017, 5, 999), VersionNumber(2017, 6, 0));
    EXPECT_LT(VersionNumber(2017, 999, 999), VersionNumber(2018, 0, 0));
    int minor = -1, revision = -1;
    ProgramMinorRevision(minor, revision);
    EXPECT_EQ(ProgramVersionNumber(), VersionNumber(2017, minor, revision));
}

TEST(UpdateCheck, ReadsTheInformationFileAndRefusesWhatIsNotOne) {
    auto good = Parse(Info(2017, 5, 12));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->number(), 2017005012);
    EXPECT_EQ(good->date, "2017-06-01");
    EXPECT_EQ(good->versionText(), "2017.5.12");
    // The value is what follows the first "=", blanks around it aside; LF lines and a BOM do.
    auto lf = Parse("\xEF\xBB\xBFx\nV = 2017 \nU=7\nR=0\nD=a=b\n");
    ASSERT_TRUE(lf);
    EXPECT_EQ(lf->number(), 2017007000);
    EXPECT_EQ(lf->date, "a=b");

    const char* bad[] = {
        "",
        "[KD7]\nVersion=2017\nUpplaga=5\nRevision=12\n",          // no date line
        "[KD7]\nVersion 2017\nUpplaga=5\nRevision=12\nDatum=x",    // no "="
        "[KD7]\nVersion=2017\nUpplaga=five\nRevision=12\nDatum=x", // not a number
        "[KD7]\nVersion=2017\nUpplaga=5\nRevision=-1\nDatum=x",    // negative
        "[KD7]\nVersion=2017\nUpplaga=1000\nRevision=1\nDatum=x",  // minor beyond 999
        "[KD7]\nVersion=2017\nUpplaga=5.5\nRevision=1\nDatum=x",   // not whole
        "[KD7]\nVersion=99999999999\nUpplaga=5\nRevision=1\nDatum=x",
        "<html><body>Not found</body></html>",
    };
    for (const char* text : bad) {
        std::optional<WordedReason> why;
        EXPECT_FALSE(ParseUpdateInfo(text, why)) << text;
        ASSERT_TRUE(why) << text;
        EXPECT_FALSE(why->In(Texts{}).empty()) << text;
    }
}

// The lines after the date are the offered versions: text and installer
// file, an empty row for a line without ";", never more than 20 rows.
TEST(UpdateCheck, OfferedVersionsFollowTheDate) {
    EXPECT_TRUE(Parse(Info(2017, 5, 12))->versions.empty());
    auto two = Parse(Info(2017, 5, 13) + "2017.5.13 ny kurva;KD7_2017_5_13.exe\r\nutan semikolon\r\n 2017.5.12 ; old.exe");
    ASSERT_TRUE(two);
    const std::vector<UpdateVersionEntry> expected = {
        {"2017.5.13 ny kurva", "KD7_2017_5_13.exe"}, {"", ""}, {"2017.5.12", "old.exe"}};
    EXPECT_EQ(two->versions, expected);
    std::string many = Info(2017, 5, 13);
    for (int i = 0; i < 25; ++i) many += "v" + std::to_string(i) + ";f" + std::to_string(i) + ".exe\n";
    auto cut = Parse(many);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->versions.size(), kOfferedVersions);
    EXPECT_EQ(cut->versions.back().text, "v19");
    // Not UTF-8: a row without text.
    auto odd = Parse(Info(2017, 5, 13) + "\xC3(;x.exe\n");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->versions.size(), 1u);
    EXPECT_EQ(odd->versions[0].text, "");
}

TEST(UpdateCheck, AgainstALocalSite) {
    const std::int64_t local = VersionNumber(2017, 5, 12);
    struct Case {
        const char* what;
        std::string answer;
        UpdateOutcome::State state;
    } cases[] = {
        {"newer revision", RoutedHttpServer::Ok(Info(2017, 5, 13)), UpdateOutcome::State::Newer},
        {"newer minor", RoutedHttpServer::Ok(Info(2017, 6, 0)), UpdateOutcome::State::Newer},
        {"equal", RoutedHttpServer::Ok(Info(2017, 5, 12)), UpdateOutcome::State::UpToDate},
        {"older", RoutedHttpServer::Ok(Info(2017, 4, 99)), UpdateOutcome::State::UpToDate},
        {"malformed", RoutedHttpServer::Ok("Version=2017\n"), UpdateOutcome::State::Malformed},
        {"oversized", RoutedHttpServer::Ok(Info(2017, 6, 0) + std::string(kInfoFileMaxBytes, 'x')),
         UpdateOutcome::State::Malformed},
        {"server error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         UpdateOutcome::State::NoContact},
    };
    for (const auto& c : cases) {
        RoutedHttpServer site(test::Routes{{kInfoPath, c.answer}});
        UpdateOutcome out = CheckForUpdate(site.baseUrl() + "/", local, Quick());
        EXPECT_EQ(out.state, c.state) << c.what << ": " << out.message;
        const std::string page = c.state == UpdateOutcome::State::Newer ? site.baseUrl() + "/Program/2017/" : "";
        EXPECT_EQ(out.page, page) << c.what;
        EXPECT_EQ(out.message.empty(), c.state != UpdateOutcome::State::Malformed &&
                                           c.state != UpdateOutcome::State::NoContact) << c.what;
        EXPECT_EQ(site.paths(), std::vector<std::string>{kInfoPath}) << c.what;
    }
}

TEST(UpdateCheck, NotSetUpOrNotHttpsAsksNobody) {
    EXPECT_EQ(CheckForUpdate("", 1, Quick()).state, UpdateOutcome::State::NotSetUp);
    EXPECT_EQ(CheckForUpdate("  ", 1, Quick()).state, UpdateOutcome::State::NotSetUp);
    UpdateOutcome plain = CheckForUpdate("http://example.com", 1, Quick());
    EXPECT_EQ(plain.state, UpdateOutcome::State::NotSetUp);
    EXPECT_NE(plain.message.find("https"), std::string::npos);
    EXPECT_EQ(CheckForUpdate("file:///etc", 1, Quick()).state, UpdateOutcome::State::NotSetUp);
}

TEST(UpdateCheck, NoServerIsNoContact) {
    int port = 0;
    {
        RoutedHttpServer probe(test::Routes{});
        port = std::stoi(probe.baseUrl().substr(probe.baseUrl().rfind(':') + 1));
    }
    UpdateOutcome out = CheckForUpdate("http://127.0.0.1:" + std::to_string(port), 1, Quick());
    EXPECT_EQ(out.state, UpdateOutcome::State::NoContact);
}

TEST(UpdateCheck, TheAddressIsAPerUserValueEmptyAtFirst) {
    test::SettingsMachine m;
    auto s = m.settings();
    EXPECT_EQ(s->UpdateAddress, "");
    s->UpdateAddress = "https://www.example.se";
    s->Transfer_FromTo_Reg("Save");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "UpdateAddress"), "https://www.example.se");
    auto again = m.settings();
    again->Transfer_FromTo_Reg("Load");
    EXPECT_EQ(again->UpdateAddress, "https://www.example.se");
    // Every start saves the settings: a new settings object holds the stored
    // address, so saving keeps it.
    auto next = m.settings();
    EXPECT_EQ(next->UpdateAddress, "https://www.example.se");
    next->Transfer_FromTo_Reg("Save");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "UpdateAddress"), "https://www.example.se");
}

TEST(UpdateLog, CleansTheTextAndSplitsTheRecords) {
    // å ä ö Å Ä Ö stay; é (233), a newline (010) and "!" (033) become codes.
    EXPECT_EQ(CleanUpdateLogText("Åtgärd: öppna fönster, é!\n"), "Åtgärd058 öppna fönster, 233033010");
    EXPECT_EQ(CleanUpdateLogText("ABC xyz 09 ,.|()[]{}<>+=-_*#@"), "ABC xyz 09 ,.|()[]{}<>+=-_*#@");
    // A stray byte that is no UTF-8 stands for itself.
    EXPECT_EQ(CleanUpdateLogText("a\xE9z"), "a233z");

    auto records = ParseUpdateLog("v#2017.5.1@d#2017-01-02@a#Rättat fönster|v#2017.5.2@d#2017-02-03@a#Ny|");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].version, "2017.5.1");
    EXPECT_EQ(records[0].date, "2017-01-02");
    EXPECT_EQ(records[0].action, "Rättat fönster");
    EXPECT_EQ(UpdateLogListText(records[1]), "2017.5.2 Datum:2017-02-03 Ny");
    EXPECT_EQ(UpdateLogDetailText(records[0]), "Version 2017.5.1\nDatum 2017-01-02\nÅtgärd: \nRättat fönster");
    // A record without its fields leaves them empty.
    auto lone = ParseUpdateLog("v#1");
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].date, "");

    std::string many;
    for (int i = 0; i < 250; ++i) many += "v#" + std::to_string(i) + "@d#x@a#y|";
    auto capped = ParseUpdateLog(many);
    ASSERT_EQ(capped.size(), static_cast<std::size_t>(kUpdateLogRecords));
    EXPECT_EQ(capped.back().version, "200");

    // The list shows the first 250 characters of the action (letters, not bytes).
    const UpdateLogRecord longOne{"1", "d", std::string(249, 'x') + "äö"};
    EXPECT_EQ(UpdateLogListText(longOne), "1 Datum:d " + std::string(249, 'x') + "ä");
}

TEST(UpdateLog, FetchedIntoTheDataFolderOnly) {
    test::TempDir tmp;
    const fs::path data = tmp / "data";
    RoutedHttpServer site(test::Routes{{kLogPath, RoutedHttpServer::Ok("v#2017.5.1@d#2017-01-02@a#Första")}});
    UpdateLogOutcome out = FetchUpdateLog(site.baseUrl(), Quick(), data);
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_EQ(out.records.size(), 1u);
    EXPECT_EQ(out.records[0].action, "Första");
    EXPECT_EQ(ReadFileText(data / kUpdateLogFileName), "v#2017.5.1@d#2017-01-02@a#Första");
    std::vector<fs::path> written;
    for (const auto& e : fs::recursive_directory_iterator(tmp.path())) written.push_back(e.path());
    EXPECT_EQ(written, (std::vector<fs::path>{data, data / kUpdateLogFileName}));

    // A missing log is a message, and the old copy stays.
    RoutedHttpServer empty(test::Routes{});
    UpdateLogOutcome none = FetchUpdateLog(empty.baseUrl(), Quick(), data);
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.message.empty());
    EXPECT_EQ(ReadFileText(data / kUpdateLogFileName), "v#2017.5.1@d#2017-01-02@a#Första");
}

TEST(DebugBalanceFile, RulersAndOneRowPerInnerClass) {
    auto grid = std::make_unique<BalanceJumpGrid>();
    for (int col = 0; col <= 228; ++col) (*grid)(-3 + 100, col) = 'a';
    (*grid)(-2 + 100, 1) = '*';
    (*grid)(-2 + 100, 70) = '#';
    (*grid)(-2 + 100, 71) = '!';  // beyond the 70 columns shown
    const std::string text = DebugBalanceText(*grid, -4, 0, "Klass", "Kolumn");
    const std::string blank70(70, ' ');
    const std::string expected =
        "Klass\t1       10       20       30       40       50       60       70\r\n"
        "Kolumn\t1234567890123456789012345678901234567890123456789012345678901234567890\r\n"
        "-3\t" + std::string(70, 'a') + "\r\n"
        "-2\t*" + std::string(68, ' ') + "#\r\n"
        "-1\t" + blank70 + "\r\n";
    EXPECT_EQ(text, expected);
    // No inner class: the rulers only; the range stays within the grid.
    EXPECT_EQ(DebugBalanceText(*grid, 5, 6, "K", "C").find("\r\n5"), std::string::npos);
    EXPECT_NO_THROW(DebugBalanceText(*grid, -500, 500, "K", "C"));
}

TEST(DebugBalanceFile, WrittenAtomicallyInTheFolderGiven) {
    test::TempDir tmp;
    auto grid = std::make_unique<BalanceJumpGrid>();
    WriteFileAtomic(tmp / kDebugBalanceFileName, std::string("old"));
    const fs::path p = WriteDebugBalanceFile(tmp.path(), *grid, 0, 3, "K", "C");
    EXPECT_EQ(p, tmp / kDebugBalanceFileName);
    EXPECT_EQ(ReadFileText(p), DebugBalanceText(*grid, 0, 3, "K", "C"));
    // A folder that cannot be made: an error, and nothing half-written.
    WriteFileAtomic(tmp / "file", std::string("x"));
    EXPECT_THROW(WriteDebugBalanceFile(tmp / "file", *grid, 0, 3, "K", "C"), FileError);
    EXPECT_EQ(ReadFileText(tmp / "file"), "x");
}

}  // namespace
}  // namespace kd7
