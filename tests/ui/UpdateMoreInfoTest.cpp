// The update window's "Mer information om uppdateringarna" as the user
// meets it: the button opens the panel with the site's version log; with no
// network, or no address set up, the panel says so plainly and lists
// nothing; "Cancel" closes the panel and leaves the window open.
#include "settings/language/LanguageTexts.h"
#include "settings/startup/UpdateCheck.h"
#include "ui/program/MerInfoPanel.h"
#include "ui/program/UpdateCheck.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <RoutedHttpServer.h>
#include <TempDir.h>
#include <WindowChecks.h>
#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::RoutedHttpServer;

// The generated English language file, as the program reads it.
MapTextTable English() {
    MapTextTable t;
    std::ifstream in(fs::path(KD7_SOURCE_DIR) / "data" / "language" / "english.cod");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        t.SetStrings(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
    }
    return t;
}

std::string S(const QString& s) { return s.toStdString(); }

struct MoreInfo : ::testing::Test {
    test::TempDir tmp;
    MapTextTable texts = English();

    std::unique_ptr<CheckUpdate> window(const std::string& address) {
        UpdateCheckServices s;
        s.address = address;
        s.texts = &texts;
        s.dataFolder = tmp / "data";
        s.http.connectTimeout = std::chrono::milliseconds(2000);
        s.http.totalTimeout = std::chrono::milliseconds(4000);
        auto w = std::make_unique<CheckUpdate>(s);
        w->show();
        return w;
    }
    // Presses the button and waits for the answer.
    void press(CheckUpdate& w) {
        QSignalSpy listed(w.MerInfo_Panel, &MerInfoPanel::listed);
        ASSERT_TRUE(w.Mer_information_Command->isVisible());
        EXPECT_EQ(S(w.Mer_information_Command->text()), "More information about the updates");
        QTest::mouseClick(w.Mer_information_Command, Qt::LeftButton);
        EXPECT_TRUE(w.MerInfo_Panel->isVisible());
        if (listed.isEmpty()) {
            ASSERT_TRUE(listed.wait(10000));
        }
        EXPECT_FALSE(w.MerInfo_Panel->busy());
    }
};

TEST_F(MoreInfo, TheButtonListsTheSitesVersionLogAndCancelClosesThePanel) {
    RoutedHttpServer site(test::Routes{
        {"/Program/2017/vlog.php", RoutedHttpServer::Ok("2017.5.13;2017-06-01;x<br>2017.5.12;R\xC3\xA4ttat f\xC3\xB6nster")}});
    auto w = window(site.baseUrl());
    EXPECT_FALSE(w->MerInfo_Panel->isVisible());
    press(*w);
    QComboBox* list = w->MerInfo_Panel->MerInfo_Combo;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(S(list->itemText(0)), "2017.5.13 - 2017-06-01");
    EXPECT_EQ(S(list->itemText(1)), "2017.5.12 - R\xC3\xA4ttat f\xC3\xB6nster");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(w->MerInfo_Panel->MerInfo_State->isVisible());
    EXPECT_EQ(site.paths(), std::vector<std::string>{"/Program/2017/vlog.php"});
    // The panel fits the window on the smallest screen, its buttons in sight.
    QCoreApplication::processEvents();
    const auto problems = test::CheckWindow(w.get());
    EXPECT_TRUE(problems.empty()) << test::Describe(problems).toStdString();
    QTest::mouseClick(w->MerInfo_Panel->MerInfo_Avbryt_Command, Qt::LeftButton);
    EXPECT_FALSE(w->MerInfo_Panel->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MoreInfo, WithoutNetworkOrAddressThePanelSaysSoAndListsNothing) {
    int port = 0;
    {
        RoutedHttpServer probe(test::Routes{});
        port = std::stoi(probe.baseUrl().substr(probe.baseUrl().rfind(':') + 1));
    }
    const struct {
        const char* what;
        std::string address;
        std::string said;
    } cases[] = {
        {"no answer", "http://127.0.0.1:" + std::to_string(port), "Cannot get in touch with the internet!"},
        {"no address", "", "The address for program updates is not set up."},
        {"not https", "http://example.com", "The address for program updates is not set up."},
    };
    for (const auto& c : cases) {
        auto w = window(c.address);
        press(*w);
        EXPECT_EQ(w->MerInfo_Panel->MerInfo_Combo->count(), 0) << c.what;
        QLabel* state = w->MerInfo_Panel->MerInfo_State;
        EXPECT_TRUE(state->isVisible()) << c.what;
        EXPECT_EQ(S(state->text()).rfind(c.said, 0), 0u) << c.what << ": " << S(state->text());
        // The reason follows, in the window's language.
        EXPECT_NE(S(state->text()).find("\n("), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace kd7
