// Windows built in code translated from their design captions, again after
// each switch of language: a caption shown in the language before is the
// design's, a text the window set since is its own.
#include "platform/gui/DesignCaptions.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace kd7 {
namespace {

constexpr std::array<DesignCaption, 2> kTable{{{"Lista över orter", 1}, {"Karta över Skandinavien", 2}}};

std::string English(int n) { return n == 1 ? "List of sites" : "Map of Scandinavia"; }
std::string Swedish(int n) { return n == 1 ? "Lista över orter" : "Karta över Skandinavien"; }

TEST(DesignCaptions, EachSwitchOfLanguageGivesEveryCaptionItsTextAndKeepsTheWindowsOwn) {
    QWidget w;
    auto* box = new QGroupBox(QStringLiteral("Region"), &w);
    auto* list = new QRadioButton(QString::fromUtf8("Lista över orter"), box);
    auto* map = new QRadioButton(QString::fromUtf8("Karta över Skandinavien"), box);
    auto* items = new QListWidget(&w);
    items->addItem(QString::fromUtf8("Karta över Skandinavien"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (const bool english : {true, false}) {
            const auto texts = english ? English : Swedish;
            TranslateDesignCaptions(w, texts, kTable);
            EXPECT_EQ(list->text().toStdString(), texts(1));
            EXPECT_EQ(map->text().toStdString(), texts(2));
            EXPECT_EQ(items->item(0)->text().toStdString(), texts(2));
            EXPECT_EQ(box->title().toStdString(), "Region");  // not in the table
        }
    }
    // A value the window writes over a caption stays through a switch.
    map->setText(QStringLiteral("12.5"));
    items->item(0)->setText(QStringLiteral("Växjö"));
    TranslateDesignCaptions(w, English, kTable);
    TranslateDesignCaptions(w, Swedish, kTable);
    EXPECT_EQ(map->text().toStdString(), "12.5");
    EXPECT_EQ(items->item(0)->text().toStdString(), "Växjö");
    EXPECT_EQ(list->text().toStdString(), "Lista över orter");
}

// A caption the window wrote from the language in hand, which spells it
// otherwise than the design ("Utomhustemperatur" against the design's
// "Utomhus temperatur"), is known by its text's number as the window opens
// in that language: each later switch gives it the other language's text.
TEST(DesignCaptions, ACaptionWrittenFromTheLanguageIsKnownByItsNumber) {
    constexpr std::array<DesignCaption, 2> table{{{"Utomhus temperatur", 7}, {"Exportera till ms excel", 8}}};
    const auto swedish = [](int n) -> std::string { return n == 7 ? "Utomhustemperatur" : "Exportera till MS Excel"; };
    const auto english = [](int n) -> std::string { return n == 7 ? "Outdoor temperature" : "Export to MS Excel"; };
    QWidget w;
    auto* outdoor = new QRadioButton(QString::fromStdString(swedish(7)), &w);
    auto* items = new QListWidget(&w);
    items->addItem(QString::fromStdString(swedish(8)));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const bool inEnglish : {false, true}) {
            const std::function<std::string(int)> texts = inEnglish ? std::function<std::string(int)>(english)
                                                                    : std::function<std::string(int)>(swedish);
            TranslateDesignCaptions(w, texts, table);
            EXPECT_EQ(outdoor->text().toStdString(), texts(7));
            EXPECT_EQ(items->item(0)->text().toStdString(), texts(8));
        }
    }
}

}  // namespace
}  // namespace kd7
