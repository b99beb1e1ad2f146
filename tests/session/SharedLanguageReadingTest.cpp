// An analysis's worker sessions take the texts of the session the analysis
// runs from (the desktop program's own language) instead of reading the
// language file: from a data folder that holds no language file they still
// have every text, the user's own changes included. A language without a
// reading hands nothing, and the sessions read the file as before.
#include "session/HeadlessSession.h"
#include "session/ParallelRuns.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kd7;

std::vector<std::string> TextsOf(const Language& l) {
    std::vector<std::string> t;
    for (int n = Language::kFirstText; n <= Language::kLastText; ++n) t.push_back(l.Strings(n));
    t.push_back(l.YearWord());
    t.push_back(std::to_string(l.HighestTextNumber()));
    return t;
}

TEST(SharedLanguageReading, WorkersTakeTheOpenSessionsTextsAndReadNoFile) {
    const auto open = test::QuietSession();
    Language& own = open->services().settings.Language();
    own.SetStrings(1476, "Fans of my own");
    const std::vector<std::string> wanted = TextsOf(own);

    // No language file there: a worker that read one would have none of the texts.
    test::TempDir empty;
    HeadlessOptions o = test::QuietOptions();
    o.dataDir = empty.path();
    o.languageTexts = ShareLanguageReading(own, o.languageFile, o.dataDir);
    const SessionFactory jobs = HeadlessJobSessions(o);
    for (int k = 0; k < 2; ++k) {
        JobSession js = jobs();
        ASSERT_TRUE(js.session);
        EXPECT_TRUE(TextsOf(js.session->services().settings.Language()) == wanted);
    }
    // A change the open session makes later stays its own.
    own.SetStrings(1476, "Fans changed again");
    EXPECT_EQ(jobs().session->services().settings.Language().Strings(1476), "Fans of my own");

    // Nothing read yet: the sessions read the file themselves.
    HeadlessOptions unread = test::QuietOptions();
    unread.languageTexts = ShareLanguageReading(Language(), unread.languageFile);
    const auto reading = HeadlessJobSessions(unread)().session;
    ASSERT_TRUE(reading);
    EXPECT_TRUE(TextsOf(reading->services().settings.Language()) == TextsOf(test::QuietSession()->services().settings.Language()));
}

}  // namespace
