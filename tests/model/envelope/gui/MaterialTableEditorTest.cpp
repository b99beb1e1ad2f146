// The material library editor without its window: the table as loaded (air
// gaps of kind -1 read as 1, thicknesses to whole millimetres, halves to
// even), the edits, adding up to 250, deleting with and without the
// question, sorting regardless of case with equal names in order, the
// built-in list back, and the write-back's renumbering that the layer rows
// follow (a deleted material's rows go out of use, entry -1 stays).
#include "model/envelope/gui/uvalue/MaterialTablePresenter.h"
#include "model/materials/Material.h"
#include "platform/UserDialogs.h"

#include "../../../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "print/Printing.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <tuple>

namespace kd7 {
namespace {

struct Library : ::testing::Test {
    ScriptedUserDialogs ui;
    Material lib;
    void SetUp() override {
        lib.NrOfMaterials = 4;
        Set(-1, "(inget)", 0, 1, 0);
        Set(0, "tegel", 0.6f, 0, 120.5f);
        Set(1, "Betong", 1.7f, 0, 99.5f);
        Set(2, "luftspalt", 0, -1, 20);
        Set(3, "Asfalt", 0.5f, 2, 10);
        lib.Lists(1).Pattern = 5;  // goes where the material goes
    }
    void Set(int i, const char* name, float lambda, int kind, float t) {
        MaterialSpec& m = lib.Lists(i);
        m.Name = name, m.Lambda = lambda, m.DataType = static_cast<std::int16_t>(kind), m.Thickness = t;
    }
    MaterialTablePresenter open() {
        return MaterialTablePresenter(lib, {ui, [](int n) { return "<" + std::to_string(n) + ">"; }, '.', {}});
    }
    static std::vector<std::string> Names(const MaterialTablePresenter& e) {
        std::vector<std::string> n;
        for (const auto& r : e.rows) n.push_back(r.name);
        return n;
    }
};

TEST_F(Library, TheTableAsLoaded) {
    MaterialTablePresenter e = open();
    ASSERT_EQ(e.rows.size(), 4u);
    EXPECT_EQ(e.selected, 0);
    EXPECT_EQ(e.rows[0].thickness, 120);  // 120.5 to the even 120
    EXPECT_EQ(e.rows[1].thickness, 100);  // 99.5 to the even 100
    EXPECT_EQ(e.rows[2].kind, 1);         // the other air-gap kind
    EXPECT_EQ(e.valueText(1), "1.7");
}

TEST_F(Library, EditsAddingAndTheLimit) {
    MaterialTablePresenter e = open();
    e.select(3);
    e.setName("Asfaltpapp");
    e.setValue("0,25");
    e.setThickness("2.5");
    e.setKind(0);
    e.setKind(7);  // no such kind: kept
    EXPECT_EQ(e.rows[3].name, "Asfaltpapp");
    EXPECT_FLOAT_EQ(e.rows[3].value, 0.25f);
    EXPECT_EQ(e.rows[3].thickness, 2);
    EXPECT_EQ(e.rows[3].kind, 0);
    e.setValue("1e60");  // beyond a single: kept
    EXPECT_FLOAT_EQ(e.rows[3].value, 0.25f);

    ASSERT_TRUE(e.add());
    EXPECT_EQ(e.selected, 4);
    EXPECT_EQ(e.rows[4].name, "Nytt material");
    EXPECT_FLOAT_EQ(e.rows[4].value, 1);
    EXPECT_EQ(e.rows[4].thickness, 1);
    EXPECT_EQ(e.rows[4].loadPosition, -1);
    while (e.rows.size() < 250u) ASSERT_TRUE(e.add());
    EXPECT_FALSE(e.add());
    EXPECT_EQ(e.rows.size(), 250u);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"<677>"});
}

TEST_F(Library, TheDeleteQuestionSpeaksTheLanguage) {
    for (const auto& [file, question, title] :
         {std::tuple{"svenska.cod", "Vill du ta bort material nr 1 Betong", "Borttagning!"},
          std::tuple{"english.cod", "Do you want to delete material no. 1 Betong", "Deletion!"}}) {
        MaterialTablePresenter e(lib, {ui, test::LanguageFile(file), '.', {}});
        e.select(1);
        ui.scriptAnswer(AnswerNo);
        EXPECT_FALSE(e.remove());
        ASSERT_FALSE(ui.said().empty());
        EXPECT_EQ(ui.said().back().text, question);
        EXPECT_EQ(ui.said().back().title, title);
    }
}

TEST_F(Library, DeletingAsksUnlessToldNot) {
    MaterialTablePresenter e = open();
    e.select(1);
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(e.remove());
    EXPECT_EQ(e.rows.size(), 4u);
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().text, "Vill du ta bort material nr 1 Betong");
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(e.remove());
    EXPECT_EQ(Names(e), (std::vector<std::string>{"tegel", "luftspalt", "Asfalt"}));
    EXPECT_EQ(e.selected, 1);
    e.verifyDelete = false;
    e.select(2);
    const std::size_t asked = ui.said().size();
    EXPECT_TRUE(e.remove());
    EXPECT_EQ(ui.said().size(), asked);
    EXPECT_EQ(e.selected, 1);  // the new last row
}

TEST_F(Library, SortingIgnoresCaseAndKeepsEqualNamesInOrder) {
    Set(4, "BETONG", 2.0f, 0, 100);
    lib.NrOfMaterials = 5;
    MaterialTablePresenter e = open();
    e.sort();
    EXPECT_EQ(Names(e), (std::vector<std::string>{"Asfalt", "Betong", "BETONG", "luftspalt", "tegel"}));
}

TEST_F(Library, TheWriteBackRenumbersTheRowsThatUseAMaterial) {
    MaterialTablePresenter e = open();
    e.sort();  // Asfalt 3→0, Betong 1→1, luftspalt 2→2, tegel 0→3
    e.select(2);
    e.verifyDelete = false;
    e.remove();  // luftspalt gone: tegel 0→2
    e.add();
    const MaterialRenumbering r = e.writeBack();
    EXPECT_EQ(lib.NrOfMaterials, 4);
    EXPECT_EQ(lib.Entry(0)->Name, "Asfalt");
    EXPECT_EQ(lib.Entry(1)->Pattern, 5);
    EXPECT_EQ(lib.Entry(2)->Name, "tegel");
    EXPECT_EQ(lib.Entry(2)->DataType, 0);
    EXPECT_FLOAT_EQ(lib.Entry(2)->Thickness, 120);
    EXPECT_EQ(lib.Entry(3)->Name, "Nytt material");
    EXPECT_EQ(lib.Entry(-1)->Name, "(inget)");

    LayerList rows{};
    auto use = [&](int row, int m) {
        rows[static_cast<std::size_t>(row + 1)].MaterialNr = static_cast<std::int16_t>(m);
        rows[static_cast<std::size_t>(row + 1)].UserSet = -1;
    };
    use(0, 0), use(1, 2), use(2, 3), use(3, -1), use(4, 40);
    rows[0].MaterialNr = 3;  // the outer surface record is no row
    r.apply(rows);
    EXPECT_EQ(rows[1].MaterialNr, 2);  // tegel
    EXPECT_EQ(rows[2].MaterialNr, 0);  // luftspalt deleted: out of use
    EXPECT_EQ(rows[2].UserSet, 0);
    EXPECT_EQ(rows[3].MaterialNr, 0);  // Asfalt
    EXPECT_EQ(rows[3].UserSet, -1);
    EXPECT_EQ(rows[4].MaterialNr, -1);
    EXPECT_EQ(rows[5].MaterialNr, 40);
    EXPECT_EQ(rows[0].MaterialNr, 3);

    // The editor stays open: a second write-back starts from the numbers the
    // first one gave, so the layers keep their materials.
    const LayerList before = rows;
    e.writeBack().apply(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].MaterialNr, before[i].MaterialNr) << i;
        EXPECT_EQ(rows[i].UserSet, before[i].UserSet) << i;
    }
    e.select(0);
    e.remove();  // Asfalt gone: tegel 2→1, the new material 3→2
    e.writeBack().apply(rows);
    EXPECT_EQ(rows[1].MaterialNr, 1);  // tegel
    EXPECT_EQ(rows[3].UserSet, 0);     // Asfalt deleted: out of use
    EXPECT_EQ(lib.NrOfMaterials, 3);
}

TEST_F(Library, TheBuiltInListComesBackOnlyWhenConfirmed) {
    MaterialTablePresenter e = open();
    e.add();
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(e.restore());
    EXPECT_EQ(e.rows.size(), 5u);
    EXPECT_EQ(lib.NrOfMaterials, 4);
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(e.restore());
    EXPECT_EQ(ui.said().back().text, "<678>");
    EXPECT_EQ(lib.NrOfMaterials, 39);
    EXPECT_EQ(e.rows.size(), 39u);
    EXPECT_EQ(e.selected, 0);
}


// The table on paper, 70 rows a page: 71 materials give two pages, row 70
// at the first row's place on the second; the kinds' texts and units; a
// stop after a row ends the printout there.
TEST_F(Library, ThePrintoutHasSeventyRowsAPageAndStopsWhenTold) {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;
    Language& l = settings->Language();
    l.SetStrings(682, "Sida ");
    l.SetStrings(687, "Ledande");
    l.SetStrings(675, "Luftspalt");
    l.SetStrings(690, "Motstånd");
    test::RecordingSurface printer;
    Printing engine{*settings, &machine.ui};
    engine.SetPrinter(&printer);
    SetUpPage(settings->prints(), 1, 1, false);
    MaterialTablePresenter e = open();
    while (e.rows.size() < 71) ASSERT_TRUE(e.add());
    e.rows[70].name = "Sista";
    EXPECT_EQ(e.PrintTable(engine, {}), 2);
    EXPECT_EQ(printer.pages, 1);  // one sheet started between the two
    std::vector<std::string> first, second;
    double firstY = -1, lastY = -1;
    int page = 0;
    for (const auto& c : printer.calls) {
        if (c.what == "page") ++page;
        if (c.what != "text") continue;
        if (c.text == "0 tegel") firstY = c.y1;
        if (c.text == "70 Sista") {
            lastY = c.y1;
            EXPECT_EQ(page, 1);
        }
        (page == 0 ? first : second).push_back(c.text);
    }
    EXPECT_GE(firstY, 0);
    EXPECT_DOUBLE_EQ(lastY, firstY);
    auto has = [](const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    EXPECT_TRUE(has(first, "Sida 1"));
    EXPECT_TRUE(has(second, "Sida 2"));
    EXPECT_TRUE(has(first, "69 Nytt material"));
    EXPECT_FALSE(has(second, "69 Nytt material"));
    // tegel: kind 0 with its unit and thickness; luftspalt (stored -1): kind 1, no value; Asfalt: a resistance.
    EXPECT_TRUE(has(first, "0.6 [W/m,K]"));
    EXPECT_TRUE(has(first, "120 [mm]"));
    EXPECT_TRUE(has(first, "Luftspalt"));
    EXPECT_TRUE(has(first, "0.5 [m²/W]"));
    EXPECT_TRUE(has(first, "Motstånd"));

    test::RecordingSurface stopped;
    engine.SetPrinter(&stopped);
    int rows = 0;
    EXPECT_EQ(e.PrintTable(engine, {}, [&] { return ++rows == 3; }), 1);
    int names = 0;
    for (const auto& c : stopped.calls)
        if (c.what == "text" && !c.text.empty() && std::isdigit(static_cast<unsigned char>(c.text[0])) &&
            c.text.find(' ') != std::string::npos && c.text.find('[') == std::string::npos)
            ++names;
    EXPECT_EQ(names, 3);
}

}  // namespace
}  // namespace kd7
