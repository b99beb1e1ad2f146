// The climate data window's texts: the reference views over small made-up
// libraries, the file view's site fields, and the views an Estonian user
// can reach.
#include "climate/ClimateLibClass.h"
#include "climate/gui/climatedata/ClimateDataPresenter.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kd7 {
namespace {

// Stands in for the program's text table. Views ask by number and the tests compare with the words
// given here, so a changed string must be changed in the expectations too. An unlisted number
// gives an empty text, not an error.
std::string Texts(int n) {
    switch (n) {
    case 512: return "saknas";
    case 531: return "A";
    case 532: return "B";
    case 533: return "C";
    case 534: return "D";
    case 535: return "Klimatdata";
    case 536: return "Klimatdata (";
    case 537: return "Eget klimat";
    case 538: return "ingen";
    case 13907: return "Klimatdata för normalår, genererad ur klimatnormalerna 1961–1990";
    default: return "";
    }
}

// An ASHRAE line: number, name, then Data(2) onwards.
std::string AshraeLine(int nr, const std::string& name, double wmo, double altitude, double period) {
    std::string l = std::to_string(nr) + "\t" + name;
    for (int i = 2; i <= 30; ++i) {
        // Each column starts out holding its own index, so a view that reads the wrong column
        // shows a stray small integer instead of a plausible value.
        double v = i;
        if (i == 2) v = wmo;
        if (i == 3) v = 17.95;
        if (i == 4) v = 59.65;
        if (i == 5) v = altitude;
        if (i == 7) v = period;
        // Columns 8, 9, 25, 27 and 29 are the ones the design view is expected to show, in order,
        // as value[1], [2], [9], [7] and [5].
        if (i == 8) v = -21.3;
        if (i == 9) v = -18.5;
        if (i == 25) v = 27.2;
        if (i == 27) v = 25.1;
        if (i == 29) v = 23.4;
        char buf[32];
        // %g keeps six significant digits and drops trailing zeros, so 24600 and 61 are written as
        // whole numbers. A value of a million or more would turn into exponent form.
        std::snprintf(buf, sizeof buf, "%g", v);
        l += std::string("\t") + buf;
    }
    return l + "\n";
}

// Owns the tables and the library. The presenter is handed a dereferenced table and a raw pointer,
// so the fixture has to outlive every presenter it makes.
struct Fixture {
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();
    std::unique_ptr<ClimateLibClass> lib = std::make_unique<ClimateLibClass>();
    Fixture() {
        // ARLANDA is looked up as entry 1 and NOWHERE as entry 2. NOWHERE has WMO number 0 and
        // altitude -1, the values for which the view shows "ingen" and no altitude.
        lib->LoadAshrae("1\tSWEDEN\t\n" + AshraeLine(2, "ARLANDA", 24600, 61, 8201) + AshraeLine(2, "NOWHERE", 0, -1, 6190) + "0\tend\n");
        // Lund's seventh figure, -999, is the mark for a missing value. The short "Last" row is
        // not expected in the count, which is 1.
        lib->LoadEnergy("Lund\t8.2\t9.5\t-3.25\t0\t0\t33.1\t-999\t0\nLast\t9\t9\n");
    }
    ClimateDataPresenter make(bool estonian = false, char sign = '.') {
        ClimateDataPresenter::Services s;
        s.text = Texts;
        s.decimalSign = sign;
        s.estonian = estonian;
        return ClimateDataPresenter(*k, lib.get(), s);
    }
};

TEST(ClimateDataPresenter, ReferenceViews) {
    Fixture f;
    const ClimateDataPresenter p = f.make(false, ',');
    // Stops the test here if the library was not read, before entries 1 and 2 are asked for.
    ASSERT_GE(p.AshraeCount(), 2);
    EXPECT_EQ(p.AshraeName(1), "ARLANDA");
    const ClimateDataPresenter::Rows a = p.Design(1);
    EXPECT_EQ(a.wmo, "24600");
    EXPECT_EQ(a.longitud, "17,95");
    EXPECT_EQ(a.latitud, "59,65");
    ASSERT_TRUE(a.altitud.has_value());
    EXPECT_EQ(*a.altitud, "61");
    // The period is one number with two digits for each year: 8201 splits into 82 and 01, the
    // leading zero kept, and 6190 into 61 and 90.
    EXPECT_EQ(a.dates, "82 - 01");
    EXPECT_EQ(a.value[1], "-21,3");
    EXPECT_EQ(a.value[2], "-18,5");
    EXPECT_EQ(a.value[9], "27,2");
    EXPECT_EQ(a.value[7], "25,1");
    EXPECT_EQ(a.value[5], "23,4");
    EXPECT_EQ(a.value[0], "");  // no extremes in the design view
    const ClimateDataPresenter::Rows b = p.Design(2);
    EXPECT_EQ(b.wmo, "ingen");
    EXPECT_FALSE(b.altitud.has_value());
    EXPECT_EQ(b.dates, "61 - 90");

    ASSERT_EQ(p.EnergyCount(), 1);
    EXPECT_EQ(p.EnergyName(1), "Lund");
    const auto e = p.Energy(1);
    EXPECT_EQ(e[0], "8,2");
    EXPECT_EQ(e[1], "9,5");
    // -3.25 is exact in binary, so this is a true half; rounding halves to even would give -3,2.
    EXPECT_EQ(e[2], "-3,3");  // -3.25: halves away from zero
    EXPECT_EQ(e[5], "33,1");
    EXPECT_EQ(e[6], "saknas");

    EXPECT_EQ(p.Help(), "A\n\nB\n\nC\n\nD");
    // The argument is the number in a mode button's name: Mode_2 opens the energy view and Mode_5
    // the design view in the window test below.
    EXPECT_EQ(ClimateDataPresenter::ViewOf(0), ClimateDataPresenter::View::Design);
    EXPECT_EQ(ClimateDataPresenter::ViewOf(5), ClimateDataPresenter::View::Design);
    EXPECT_EQ(ClimateDataPresenter::ViewOf(1), ClimateDataPresenter::View::File);
    EXPECT_EQ(ClimateDataPresenter::ViewOf(4), ClimateDataPresenter::View::File);
    EXPECT_EQ(ClimateDataPresenter::ViewOf(2), ClimateDataPresenter::View::Energy);
    EXPECT_EQ(ClimateDataPresenter::ViewOf(3), ClimateDataPresenter::View::Energy);
}

TEST(ClimateDataPresenter, FileViewSiteFieldsAndCaption) {
    Fixture f;
    ClimateClass& c = f.k->MyClimate;
    c.Name = "Lund";
    c.Longitude = 13.2f;
    c.Latitude = 55.7f;
    c.Altitude = -1;
    c.WMO = 0;
    c.Description = "Normalår";
    const ClimateDataPresenter p = f.make();
    const ClimateDataPresenter::Rows r = p.File();
    // 13.2f is slightly below 13.2 when widened to double, so the text has to be rounded to come
    // out as "13.2".
    EXPECT_EQ(r.longitud, "13.2");
    EXPECT_EQ(r.latitud, "55.7");
    EXPECT_FALSE(r.altitud.has_value());
    EXPECT_EQ(r.wmo, "ingen");
    EXPECT_EQ(r.beskriv, "Normalår");
    EXPECT_EQ(r.value[3], "–");  // no hours: no mean
    EXPECT_EQ(p.Caption(ClimateDataPresenter::View::File), "Klimatdata (Lund)");
    EXPECT_EQ(p.Caption(ClimateDataPresenter::View::Design), "Klimatdata");
    c.Altitude = 12;
    c.WMO = 2627;
    // A new presenter is made after the change, so the check does not depend on when the first one
    // read the tables.
    const ClimateDataPresenter::Rows q = f.make().File();
    EXPECT_EQ(q.wmo, "2627");
    EXPECT_EQ(*q.altitud, "12");
}

// A built-in site's description was read in the language of its loading; the
// window shows it in the language in use. A file's own description stays.
TEST(ClimateDataPresenter, ABuiltInSitesDescriptionIsShownInTheLanguageInUse) {
    Fixture f;
    ClimateClass& c = f.k->MyClimate;
    c.Description = "Climate data for a normal year (version 2000)";
    c.SiteNr = 3;  // Stockholm
    EXPECT_EQ(f.make().File().beskriv, "Klimatdata för normalår, genererad ur klimatnormalerna 1961–1990");
    // With this site number the description counts as the file's own and must come through
    // unchanged.
    c.SiteNr = 37416;
    EXPECT_EQ(f.make().File().beskriv, "Climate data for a normal year (version 2000)");
    // A standard-year site's description is its file's.
    c.SiteNr = 3;
    // The site number is 3 again, which alone would bring the built-in text; a set Kl_SvebyNr
    // takes precedence over it.
    f.k->Kl_SvebyNr = 16;
    EXPECT_EQ(f.make().File().beskriv, "Climate data for a normal year (version 2000)");
}

TEST(ClimateDataWindow, EstonianShowsOnlyTheFileViewAndAnEmptyLibraryHidesTheDesignButton) {
    Fixture f;
    f.k->MyClimate.Name = "Tallinn";
    ClimateDataPresenter::Services s;
    s.text = Texts;
    s.estonian = true;
    ClimateDataWindow w(*f.k, f.lib.get(), s, nullptr);
    // isVisible() is false for every child until the window itself is shown, so without this call
    // the hidden-button checks would pass without testing anything.
    w.show();
    EXPECT_EQ(w.view(), ClimateDataPresenter::View::File);
    EXPECT_EQ(w.windowTitle(), "Klimatdata (Tallinn)");
    for (const char* band : {"MydataBox", "RefBox", "Relbox2"})
        EXPECT_FALSE(w.findChild<QWidget*>(band)->isVisible()) << band;
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(w.findChild<QPushButton*>("Mode_" + QString::number(i))->isVisible()) << i;
    // Shows that the file view's own content remains when the bands and mode buttons are hidden.
    EXPECT_TRUE(w.findChild<QWidget*>("GradDag")->isVisible());

    // Nothing is loaded into this library, so it has no design entries to offer.
    ClimateLibClass empty;
    ClimateDataPresenter::Services plain;
    plain.text = Texts;
    ClimateDataWindow v(*f.k, &empty, plain, nullptr);
    v.show();
    EXPECT_FALSE(v.findChild<QPushButton*>("Mode_0")->isVisible());
    // The design view is still reached from the energy view's button.
    v.findChild<QPushButton*>("Mode_2")->click();
    EXPECT_EQ(v.view(), ClimateDataPresenter::View::Energy);
    v.findChild<QPushButton*>("Mode_5")->click();
    EXPECT_EQ(v.view(), ClimateDataPresenter::View::Design);
    EXPECT_TRUE(v.findChild<QWidget*>("RefBox")->isVisible());
}

}  // namespace
}  // namespace kd7
