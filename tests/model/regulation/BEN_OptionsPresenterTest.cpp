// The BEN inputs window and its summary, headless.
#include "model/regulation/BEN_OptionsPresenter.h"

#include "platform/UserDialogs.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(BEN_Options, CategoryArrangesTheFramesAndKeepsTheFourthShare) {
    ScriptedUserDialogs ui;
    BEN_Class caller;
    caller.ByggnadsIndex = 5;
    caller.AndelArea(4) = 12;
    caller.AntalLägenheter(2) = 3;
    BEN_OptionsPresenter p(caller, NumericInputContext{ui});
    // The view is held by reference across the calls below, so the presenter has to update this
    // one object; a new view per call would leave the expectations looking at old values.
    const BEN_OptionsView& v = p.View();
    // With seven entries the position in the list equals the category number, so entry 5 is
    // category 5 and no offset is needed.
    EXPECT_EQ(v.BType.size(), 7u);
    EXPECT_EQ(v.BType[5], "Grund o Gymnasieskolor");
    EXPECT_TRUE(v.AreaVisible);
    EXPECT_FALSE(v.FlatsVisible);
    EXPECT_TRUE(v.FourthVisible);
    EXPECT_EQ(v.AreaCaption[4], "Övriga utr., teknikrum, förråd m.m.");
    EXPECT_EQ(v.AreaCaption[1], "Kök och matsal");
    for (int cat : {4, 6}) {
        p.SelectBType(cat);
        EXPECT_TRUE(v.AreaVisible);
        EXPECT_FALSE(v.FourthVisible) << cat;
        // Hiding the fourth share must not clear it: the 12 entered for category 5 is still in the
        // working copy after a change to 4 or 6, so going back loses nothing.
        EXPECT_EQ(p.Work().AndelArea(4), 12) << cat;
    }
    // The loop ended on category 6, so its captions have replaced those of the schools.
    EXPECT_EQ(v.AreaCaption[1], "Undervisning och tillhörande utrymmen");
    p.SelectBType(1);
    EXPECT_TRUE(v.FlatsVisible);
    EXPECT_FALSE(v.AreaVisible);
    // The count 3 was given while the flats frame was hidden under category 5, and it appears once
    // category 1 shows the frame.
    EXPECT_EQ(v.AntalLägenheter[2], "3");
    p.SelectBType(3);
    EXPECT_FALSE(v.FlatsVisible);
    EXPECT_FALSE(v.AreaVisible);
    EXPECT_EQ(p.Work().ByggnadsIndex, 3);
    // Typed counts go to the copy at once, with either decimal sign; the caller's object is untouched.
    p.SetAntalLägenheter(1, "2,5");
    // Category 3 hides both frames at this point, yet the setters still store what is typed; they
    // do not depend on what is visible.
    p.SetAreaAndel(2, "40.5");
    EXPECT_FLOAT_EQ(p.Work().AntalLägenheter(1), 2.5f);
    EXPECT_FLOAT_EQ(p.Work().AndelArea(2), 40.5f);
    EXPECT_EQ(caller.AntalLägenheter(1), 0);
    EXPECT_EQ(caller.ByggnadsIndex, 5);
}

TEST(BEN_Show, FlatsSentence) {
    struct Case {
        std::array<float, 5> flats;
        const char* text;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, "Byggnaden har 1 etta,1 tvåa,1 trea,1 fyra,1 femma eller större."},
        {{2, 0, 3, 0, 4}, "Byggnaden har 2 st ettor,3 st treor,4 st femmor eller större."},
        {{0.5f, 0, 0, 0, 0}, "Byggnaden har."},
        {{0, 0, 0, 0, 0}, "Byggnaden har inga Bostäder!"},
    };
    // A count of exactly 1 takes the singular, larger ones take "st" and the plural, and sizes
    // with 0 are left out, so {2, 0, 3, 0, 4} names three sizes.
    for (const Case& c : cases) {
        BEN_Class ben;
        ben.ByggnadsIndex = 2;
        for (int k = 1; k <= 5; ++k) ben.AntalLägenheter(k) = c.flats[static_cast<std::size_t>(k - 1)];
        const BEN_ShowTexts t = MakeBEN_Show(ben, 500);
        EXPECT_TRUE(t.AntalLägenheterVisible);
        EXPECT_EQ(t.AntalLägenheter, c.text);
        // Only five zeros count as no flats. Half a one-room flat still gives 0.5 · 1.42 = 0.71
        // persons, so that case keeps the ordinary sentence about persons.
        const bool none = c.flats == std::array<float, 5>{};
        EXPECT_EQ(t.AntalPeroner == "Noll personer!", none) << c.text;
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // test of the beginning of the line; the number after it is left open.
        if (!none) { EXPECT_EQ(t.AntalPeroner.rfind("Antal peroner som vistas i byggnaden ska vara ", 0), 0u); }
    }
}

// The flat sizes are the program's own words: in the chosen language, one
// flat and several alike, with none of the other language's words.
TEST(BEN_Show, FlatsSentenceInTheChosenLanguage) {
    struct Case {
        const Texts* texts;
        // Names the language the lines should be in, and must fit the texts beside it, since
        // ForeignWords judges the lines by it.
        test::ShownLanguage shown;
        std::array<float, 5> flats;
        const char* text;
    };
    const Case cases[] = {
        {&test::EnglishTexts(), test::ShownLanguage::English, {1, 1, 1, 1, 1},
         "The building has 1 one-room flat, 1 two-room flat, 1 three-room flat, 1 four-room flat, 1 flat of five "
         "rooms or more."},
        {&test::EnglishTexts(), test::ShownLanguage::English, {2, 3, 4, 5, 6},
         "The building has 2 one-room flats, 3 two-room flats, 4 three-room flats, 5 four-room flats, 6 flats of "
         "five rooms or more."},
        {&test::EnglishTexts(), test::ShownLanguage::English, {0, 1, 0, 3, 0},
         "The building has 1 two-room flat, 3 four-room flats."},
        {&test::SwedishTexts(), test::ShownLanguage::Swedish, {1, 1, 1, 1, 1},
         "Byggnaden har 1 etta,1 tvåa,1 trea,1 fyra,1 femma eller större."},
        {&test::SwedishTexts(), test::ShownLanguage::Swedish, {2, 3, 4, 5, 6},
         "Byggnaden har 2 st ettor,3 st tvåer,4 st treor,5 st fyror,6 st femmor eller större."},
    };
    for (const Case& c : cases) {
        BEN_Class ben;
        ben.ByggnadsIndex = 2;
        for (int k = 1; k <= 5; ++k) ben.AntalLägenheter(k) = c.flats[static_cast<std::size_t>(k - 1)];
        const BEN_ShowTexts t = MakeBEN_Show(ben, 500, '.', *c.texts);
        EXPECT_EQ(t.AntalLägenheter, c.text);
        // Only the flats line is spelled out in the cases; the other three are checked just for
        // words of the wrong language.
        for (const std::string& line : {t.Minbyggnad, t.AntalLägenheter, t.AntalPeroner, t.Innomhustemperatur})
            EXPECT_EQ(test::ForeignWords(line, c.shown), std::vector<std::string>{}) << line;
    }
}

TEST(BEN_Show, CategoryAndTemperatureLines) {
    BEN_Class ben;
    ben.ByggnadsIndex = 3;  // offices: one room type, 24 hours of use
    // The result is a set of finished texts, so it has to be made again after each change to the
    // inputs, as is done twice below.
    BEN_ShowTexts t = MakeBEN_Show(ben, 1200);
    EXPECT_EQ(t.Minbyggnad, "Byggnaden är av typ Kontorslokaler Total storlek är 1200m2");
    EXPECT_FALSE(t.AntalLägenheterVisible);
    EXPECT_FALSE(t.UppdelningVisible);
    EXPECT_EQ(t.Innomhustemperatur, "Innetemperatur ska vara minst 21°C");
    // Offices are in use 24 hours a day, so there is no time outside use to give a temperature
    // for.
    EXPECT_FALSE(t.Innomhustemperatur_OfVisible);

    ben.ByggnadsIndex = 5;
    // The four shares add to 100, so a share of 25 is also 25 % of the whole.
    for (int p = 1; p <= 4; ++p) ben.AndelArea(p) = 25;
    t = MakeBEN_Show(ben, 2000);
    EXPECT_TRUE(t.UppdelningVisible);
    EXPECT_EQ(t.Uppdelning,
              "Byggnaden består av 4 olika brukardelar, Kök och matsal:25%, Idrott, dusch m.m.:25%, "
              "Klassrum,grupprum m.m.:25%, Övriga utr., teknikrum, förråd m.m.:25%");
    EXPECT_EQ(t.Innomhustemperatur.rfind("Innetemperatur ska vara minst ", 0), 0u);
    // The cut leaves "°C " before the mean.
    EXPECT_NE(t.Innomhustemperatur.find("°C . Medeltemperatur om man inte rumsuppdelar vid simulering blir "),
              std::string::npos);
    // The degree sign takes two bytes in UTF-8, so the last three bytes are "°C".
    EXPECT_EQ(t.Innomhustemperatur.substr(t.Innomhustemperatur.size() - 3), "°C");

    ben.ByggnadsIndex = 6;  // universities: 15 hours of use
    ben.AndelArea(4) = 0;
    t = MakeBEN_Show(ben, 2000);
    EXPECT_EQ(t.Uppdelning.rfind("Byggnaden består av 3 olika brukardelar, ", 0), 0u);
    // With 15 of 24 hours in use, the temperature for the remaining hours gets a line of its own,
    // which also states the 15.
    EXPECT_TRUE(t.Innomhustemperatur_OfVisible);
    EXPECT_EQ(t.Innomhustemperatur_Of.rfind("Innetemperatur när ingen vistas i lokalerna ska vara minst ", 0), 0u);
    EXPECT_NE(t.Innomhustemperatur_Of.find("°C. Vistelsetideb är 15 timmar per dag,"), std::string::npos);
}

// The summary's title is a title in the user's language, not the window's name.
TEST(BEN_Show, TitleInTheChosenLanguage) {
    BEN_Class ben;
    ben.ByggnadsIndex = 3;
    EXPECT_EQ(MakeBEN_Show(ben, 1200, '.', test::EnglishTexts()).Title, "BEN summary");
    EXPECT_EQ(MakeBEN_Show(ben, 1200, ',', test::SwedishTexts()).Title, "Sammanställning BEN");
    // Without a texts argument the Swedish wording applies, which the shorter calls in the tests
    // above rely on.
    EXPECT_EQ(MakeBEN_Show(ben, 1200).Title, "Sammanställning BEN");
}

}  // namespace
}  // namespace kd7
