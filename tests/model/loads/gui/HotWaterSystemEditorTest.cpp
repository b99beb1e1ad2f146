// The detailed hot-water window's presenter without its window: the copy of
// the first user-day type into the second, the year parts the outdoor-
// temperature limits cut out of the climate's hours, their duration graph
// and the distribution table.
#include "model/loads/gui/DayTypeCopy.h"
#include "model/loads/gui/HotWaterSystemEditor.h"

#include "climate/ClimateTables.h"
#include "output/ClassViewFormats.h"
#include "output/HotWaterGrid.h"
#include "platform/UserDialogs.h"

#include <RecordingSurface.h>
#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kd7 {
namespace {

TEST(DayTypeCopy, EveryClimateControlTableTakesTheFirstDayTypeAndLeavesIt) {
    auto v = std::make_unique<VentilationState>();
    for (const DayTypeTable& t : DayTypeTables()) t.vary(*v);
    v->Bv_MinFlow(1, 0) = 40;
    v->Bv_MinFlow(2, 0) = 7;
    int differing = 0;
    for (const DayTypeTable& t : DayTypeTables()) differing += t.same(*v) ? 0 : 1;
    // Every table but those whose first day type cannot be told apart here
    // starts out different.
    EXPECT_GE(differing, static_cast<int>(DayTypeTables().size()) - 2);
    CopyDayTypeValues(*v);
    for (const DayTypeTable& t : DayTypeTables()) EXPECT_TRUE(t.same(*v)) << t.name;
    EXPECT_FLOAT_EQ(v->Bv_MinFlow(1, 0), 40.0f);
    EXPECT_FLOAT_EQ(v->Bv_MinFlow(2, 0), 40.0f);
    // Every name once.
    std::vector<std::string> names;
    for (const DayTypeTable& t : DayTypeTables()) names.emplace_back(t.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

struct Schedules : ::testing::Test {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    std::unique_ptr<LoadState> loads = std::make_unique<LoadState>();
    ShemaGrupp gs;

    void SetUp() override {
        loads->Ll_Max_rumstyper = 2;
        for (int j = 1; j <= 3; ++j)
            for (int p = 1; p <= 2; ++p)
                for (int r = 1; r <= 2; ++r) {
                    for (int k = 1; k <= 2; ++k) {
                        loads->Lv_Load(1, j, p, k, r) = 10.0f * j + p + k;
                        loads->Lv_SamEne(1, j, p, k, r) = 0.5f;
                        loads->Lv_SamEff(1, j, p, k, r) = 0.75f;
                        loads->Lv_Load(2, j, p, k, r) = 99;
                    }
                    loads->LI_Different_in_Year(1, j, r) = 1;
                }
    }
};

TEST_F(Schedules, ASecondDayScheduleWithoutAFirstIsRemovedAndTheLoadsCopied) {
    gs.LShema(2, 2, 1, 1, msg);  // persons, summer, room type 1: day type 2 only
    ASSERT_NE(gs.ExistShema(2, 2, 1, 1), 0);
    Shema& first = gs.LShema(1, 1, 2, 2, msg);  // lighting, winter, room type 2: day type 1
    first.Namn = "Kontor";
    ASSERT_TRUE(CopyDayTypeSchedules(*loads, gs, msg));
    EXPECT_EQ(gs.ExistShema(2, 2, 1, 1), 0);
    EXPECT_FLOAT_EQ(loads->Lv_Load(2, 2, 1, 1, 1), 22.0f);  // 10 · 2 + 1 + 1
    EXPECT_FLOAT_EQ(loads->Lv_SamEff(2, 2, 1, 2, 1), 0.75f);
    EXPECT_EQ(loads->LI_Different_in_Year(2, 2, 1), 1);
    // Where day type 1 has a schedule, day type 2 gets it and keeps its loads.
    ASSERT_NE(gs.FindShema(2, 1, 2, 2), nullptr);
    EXPECT_EQ(gs.FindShema(2, 1, 2, 2)->Namn, "Kontor");
    EXPECT_FLOAT_EQ(loads->Lv_Load(2, 1, 2, 1, 2), 99.0f);
}

TEST_F(Schedules, NoRoomTypesChangeNothingAndTooManyAreRefused) {
    gs.LShema(2, 2, 1, 1, msg);
    for (const float rooms : {0.0f, 150.0f}) {
        loads->Ll_Max_rumstyper = rooms;
        EXPECT_EQ(CopyDayTypeSchedules(*loads, gs, msg), rooms == 0) << rooms;
        EXPECT_NE(gs.ExistShema(2, 2, 1, 1), 0) << rooms;
        EXPECT_FLOAT_EQ(loads->Lv_Load(2, 2, 1, 1, 1), 99.0f) << rooms;
    }
}

// A climate of 438 hours in each half-degree class from 0 to 9.5 °C.
std::unique_ptr<ClimateTables> EvenClimate() {
    auto c = std::make_unique<ClimateTables>();
    for (int k = 0; k <= 19; ++k) {
        c->Kl_ClassHours(1, 1, k) = 183;
        c->Kl_ClassHours(2, 1, k) = 255;
    }
    return c;
}

struct YearParts : ::testing::Test {
    std::unique_ptr<ClimateTables> climate = EvenClimate();
    std::unique_ptr<LoadState> loads = std::make_unique<LoadState>();
    std::unique_ptr<HotWaterSystemEditor> editor;

    void SetUp() override {
        HotWater_Class& m = loads->HotWaterModel;
        m.Model = m.ShowDetailedInputs = 1;
        m.ConsumeSort = 2;
        m.Consume = 10000;
        m.HotWaterTemp = 55;
        m.ColdWaterTempSummer = m.ColdWaterTempWinter = 10;
        HotWaterSystemEditor::Services s;
        s.climate = climate.get();
        editor = std::make_unique<HotWaterSystemEditor>(*loads, 500.0f, std::int16_t{2}, std::move(s));
    }
    void limits(const char* winter, const char* summer) {
        editor->Set(HotWaterSystemInput::WinterLimit, winter);
        editor->Set(HotWaterSystemInput::SummerLimit, summer);
    }
};

TEST_F(YearParts, TheNotesFollowTheHoursOnEachSideOfTheLimits) {
    const std::string all = "Upptar alla årets timmar!", none = "Ingen del av årets timmar!";
    struct Case {
        const char *winter, *summer;
        std::array<std::string, 3> notes;  // winter, summer, between
    } cases[] = {
        // Every hour is warmer than -20 °C.
        {"-30", "-20", {none, all, none}},
        {"30", "40", {all, none, none}},
        // 11 of the 20 classes (0..5 °C) lie at or below 5 °C.
        {"5", "5", {"Upptar 55%av året", "Upptar 45%av året",
                    "Området mellan sommar och vintertemp upptas inte av någon timme!"}},
        // Up to 2 °C: the 5 classes 0..2; above 7.5 °C: the 4 classes 8..9.5.
        {"2", "7.5", {"Upptar 25%av året", "Upptar 20%av året",
                      "Området mellan sommar och vintertemp upptas av 55%av årets timmar."}},
    };
    for (const Case& c : cases) {
        limits(c.winter, c.summer);
        EXPECT_EQ(editor->YearNotes(), c.notes) << c.winter << " " << c.summer;
        EXPECT_FALSE(editor->LimitsContradict());
    }
    EXPECT_EQ(editor->PartNames()[4], "Natt (58%)");
}

TEST_F(YearParts, AvbrytBringsBothLimitsBack) {
    limits("1", "8");
    editor->OpenYearParts();
    limits("-5", "12");
    editor->CancelYearParts();
    EXPECT_FLOAT_EQ(editor->Work().WinterTemp, 1.0f);
    EXPECT_FLOAT_EQ(editor->Work().SummerTemp, 8.0f);
    EXPECT_EQ(editor->Input(HotWaterSystemInput::SummerLimit), "8");
}

TEST_F(YearParts, ContradictingLimitsColourTheGraphAndItIsStillDrawn) {
    for (const bool wrong : {false, true}) {
        limits(wrong ? "6" : "2", wrong ? "3" : "7");
        EXPECT_EQ(editor->LimitsContradict(), wrong);
        test::RecordingSurface s;
        editor->DrawYearParts(s);
        ASSERT_FALSE(s.boxes.empty());
        EXPECT_EQ(s.boxes.front().fill, wrong ? 0x40C0 : 0xFFFFFF);
        // The duration curve climbs from 0 °C at the first hour to 9.5 °C
        // at the last of the climate's hours, then to the frame's top.
        const auto curve = std::find_if(s.lines.begin(), s.lines.end(), [](const auto& l) {
            return l.colour == 0 && l.x1 == 0 && l.y1 == -20 && std::abs(l.x2 - 438) < 1e-6 && l.y2 == 0;
        });
        ASSERT_NE(curve, s.lines.end());
        const auto& last = s.lines.back();
        EXPECT_NEAR(last.x1, 8760, 1e-6);
        EXPECT_NEAR(last.y1, 9.5, 1e-9);
        EXPECT_EQ(last.y2, 30);
    }
}

TEST_F(YearParts, TheGridOfAllHoursInSummer) {
    limits("-30", "-20");
    HotWaterGrid g;
    editor->FillDistributionGrid(g);
    EXPECT_EQ(g.superHeading(0).text,
              "Med mellanliggande del 0% består vinterhalvåret av0tim och sommarhalvåret av 8760tim ");
    EXPECT_EQ(g.superHeading(2).text, "När utetemp är över -20.0°C det motsvarar 100% eller 8760tim)");
    // The three year parts' shares (the whole year summer) and the
    // half-years' four factors in the share row, and every one of the 27
    // (i, j, k) columns filled.
    const HotWater_Class& m = editor->Work();
    EXPECT_NEAR(m.SummerPart, 1.0, 1e-6);
    EXPECT_NEAR(m.WinterPart + m.MiddlePart, 0.0, 1e-6);
    auto shown = [&g](int s, int k) { return g.cell(6, *g.GetObject(s, 0, k)).text; };
    EXPECT_EQ(shown(2, 0), HotWaterCellText(m.SummerPart));
    EXPECT_EQ(shown(1, 0), HotWaterCellText(m.WinterPart));
    EXPECT_EQ(shown(0, 0), HotWaterCellText(m.MiddlePart));
    EXPECT_EQ(shown(2, 1), HotWaterCellText(m.GetPartOfFactors(2, 0, 0) * m.SummerPartTot));
    EXPECT_EQ(shown(2, 2), HotWaterCellText(m.SummerFactor));
    EXPECT_EQ(shown(1, 1), HotWaterCellText(m.GetPartOfFactors(1, 0, 0) * m.WinterPartTot));
    EXPECT_EQ(shown(1, 2), HotWaterCellText(m.WinterFactor));
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 2; ++k) {
                const int column = *g.GetObject(i, j, k);
                for (int row : {0, 1, 2, 3, 4, 5, 8, 9}) EXPECT_FALSE(g.cell(row, column).text.empty()) << row;
            }
    // Every quantity shown has its heading; those with a unit show it.
    for (int row : {0, 1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_FALSE(g.description(row).text.empty()) << row;
    for (int row : {0, 1, 2, 3, 4, 6, 8, 9}) EXPECT_FALSE(g.unit(row).text.empty()) << row;
}

TEST_F(YearParts, TheHalfYearFactorsOfTheGrid) {
    // Up to 2 °C: 25 % of the hours; above 7.5 °C: 20 %; the 55 % between
    // shared equally, so the summer half-year holds 47.5 % and the winter
    // half-year 52.5 % of the hours.
    limits("2", "7.5");
    HotWaterGrid g;
    editor->FillDistributionGrid(g);
    const HotWater_Class& m = editor->Work();
    auto shown = [&g](int s, int k) { return g.cell(6, *g.GetObject(s, 0, k)).text; };
    EXPECT_NEAR(m.SummerFactor, 1 / 0.475, 5e-4);  // 2.105
    EXPECT_NEAR(m.WinterFactor, 1 / 0.525, 5e-4);  // 1.905
    EXPECT_NEAR(m.SummerPart, 0.200, 5e-4);
    EXPECT_NEAR(m.MiddlePart, 0.550, 5e-4);
    EXPECT_EQ(shown(2, 2), HotWaterCellText(m.SummerFactor));
    EXPECT_EQ(shown(1, 2), HotWaterCellText(m.WinterFactor));
    EXPECT_EQ(shown(2, 0), HotWaterCellText(m.SummerPart));
    EXPECT_EQ(shown(0, 0), HotWaterCellText(m.MiddlePart));
    EXPECT_EQ(shown(2, 2), "2.1");
    EXPECT_EQ(shown(1, 2), "1.9");
}

TEST(HotWaterSystemEditor, LimitsNeverSetOpenWhereTheClimatePutsTwentyAndEightyPerCentOfTheHours) {
    auto loads = std::make_unique<LoadState>();
    ASSERT_EQ(loads->HotWaterModel.SummerTemp, HotWater_Class::kNotSet);
    // Twenty classes of 0.5 °C from 0 °C, each 5 % of the year: 20 % of the
    // hours lie at or below 1.5 °C, 80 % at or below 7.5 °C.
    const std::unique_ptr<ClimateTables> climate = EvenClimate();
    HotWaterSystemEditor::Services s;
    s.climate = climate.get();
    HotWaterSystemEditor e(*loads, 500.0f, std::int16_t{2}, std::move(s));
    EXPECT_FLOAT_EQ(e.Work().WinterTemp, 1.5f);
    EXPECT_FLOAT_EQ(e.Work().SummerTemp, 7.5f);
    EXPECT_EQ(e.Input(HotWaterSystemInput::WinterLimit), "1.5");
    // A stored limit stays; without a climate the boxes' own 10 and 0 °C.
    loads->HotWaterModel.SummerTemp = 12;
    HotWaterSystemEditor kept(*loads, 500.0f, std::int16_t{2}, {});
    EXPECT_FLOAT_EQ(kept.Work().SummerTemp, 12.0f);
    EXPECT_FLOAT_EQ(kept.Work().WinterTemp, 0.0f);
    // The project's model is not touched by opening.
    EXPECT_EQ(loads->HotWaterModel.WinterTemp, HotWater_Class::kNotSet);
}

TEST(HotWaterSystemEditor, TheDetailedInputsStandInRedWhileTheQuestionIsOpen) {
    auto loads = std::make_unique<LoadState>();
    loads->HotWaterModel.ShowDetailedInputs = 1;
    ScriptedUserDialogs ui;
    HotWaterSystemEditor* editor = nullptr;
    // Whether the inputs were red, and how much had been said, at each change.
    std::vector<std::pair<bool, std::size_t>> seen;
    HotWaterSystemEditor::Services s;
    s.ui = &ui;
    s.marked = [&] { seen.emplace_back(editor->MarkedRed(), ui.said().size()); };
    HotWaterSystemEditor e(*loads, 500.0f, std::int16_t{2}, std::move(s));
    editor = &e;
    EXPECT_EQ(e.BackColour(), HotWaterSystemEditor::kDetailedBack);
    for (const int answer : {AnswerNo, AnswerYes}) {
        seen.clear();
        ui.clear();
        ui.scriptAnswer(answer);
        e.SetDetailedInputs(false);
        // Red before the question, black after it.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], std::make_pair(true, std::size_t{0}));
        EXPECT_EQ(seen[1], std::make_pair(false, std::size_t{1}));
        EXPECT_FALSE(e.MarkedRed());
    }
    EXPECT_FALSE(e.DetailedInputs());
    EXPECT_EQ(e.BackColour(), HotWaterSystemEditor::kSimpleBack);

    // The four commands and nothing else.
    ui.clear();
    EXPECT_EQ(e.CommandOf("RedText"), DetailCommand::RedText);
    EXPECT_EQ(e.CommandOf("Hide"), DetailCommand::Hide);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(e.CommandOf("view"), std::nullopt);
    EXPECT_TRUE(ui.saidContaining("Cant recognize command view"));
}

// The grid takes the model's numbers at their addresses: a row per
// quantity, a column per (year part, day type, day part); the model stays.
TEST_F(YearParts, TheGridHoldsTheModelsNumbersAtTheirAddresses) {
    limits("-5", "10");
    const HotWater_Class& m = editor->Work();
    HotWater_Class before;
    before.CopyOf(m);
    HotWaterGrid g;
    editor->FillDistributionGrid(g);
    EXPECT_EQ(g.superHeading(1).text.rfind("När utetemp är under -5.0°C det motsvarar ", 0), 0u);
    EXPECT_EQ(g.superHeading(2).text.rfind("När utetemp är över 10.0°C det motsvarar ", 0), 0u);
    EXPECT_EQ(g.superHeading(0).text.rfind("Med mellanliggande del ", 0), 0u);
    EXPECT_EQ(g.description(0).text, "Fördelning");
    EXPECT_EQ(g.description(9).text, "Tid");
    EXPECT_EQ(g.unit(8).text, "[W/m²]");
    EXPECT_FALSE(g.description(7).visible);
    // Winter, mean, whole day is column 9; summer's 18; the year's 27.
    EXPECT_EQ(g.cell(6, 9).text, HotWaterCellText(m.WinterPart));
    EXPECT_EQ(g.cell(6, 18).text, HotWaterCellText(m.SummerPart));
    EXPECT_EQ(g.cell(6, 27).text, HotWaterCellText(m.MiddlePart));
    // The half-years' share factors and the factors of their hours follow
    // their shares in the same row.
    EXPECT_EQ(g.cell(6, *g.GetObject(2, 0, 1)).text, HotWaterCellText(m.GetPartOfFactors(2, 0, 0) * m.SummerPartTot));
    EXPECT_EQ(g.cell(6, *g.GetObject(2, 0, 2)).text, HotWaterCellText(m.SummerFactor));
    EXPECT_EQ(g.cell(6, *g.GetObject(1, 0, 1)).text, HotWaterCellText(m.GetPartOfFactors(1, 0, 0) * m.WinterPartTot));
    EXPECT_EQ(g.cell(6, *g.GetObject(1, 0, 2)).text, HotWaterCellText(m.WinterFactor));
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 2; ++k) {
                const int column = *g.GetObject(i, j, k);
                EXPECT_EQ(g.cell(0, column).text, HotWaterCellText(m.GetDistrubFactors(i, j, k) * 100));
                EXPECT_EQ(g.cell(4, column).text, HotWaterCellText(m.GetPartOfFactors(i, j, k)));
                EXPECT_EQ(g.cell(9, column).text, HotWaterCellText(std::round(m.GetDistrubFactors(i, j, k) * 8760)));
                EXPECT_TRUE(g.cell(5, column).visible);
            }
    // (1, 2, 1) is winter, workday, day: column 1.
    EXPECT_EQ(*g.GetObject(1, 2, 1), 1);
    HotWater_Class same;
    same.CopyOf(m);
    EXPECT_FALSE(before.CopyOfCheck(same));
}

TEST_F(YearParts, ThePowerFromTheTappingTable) {
    // 25 flats: between 20 (0.40 l/s) and 30 (0.48 l/s) flats.
    editor->SetTipsFlats("25");
    EXPECT_EQ(editor->TipsText(), "För 25 är dimensionerande flöde 26 l/minut");
    editor->SetTipsFlats("0");
    EXPECT_EQ(editor->TipsText(), "Skriv in antal lägenheter! Minst 1");
    // In English, with the figures where the language puts them.
    HotWaterSystemEditor::Services s;
    s.climate = climate.get();
    s.text = test::LanguageFile("english.cod");
    HotWaterSystemEditor english(*loads, 500.0f, std::int16_t{2}, std::move(s));
    english.SetTipsFlats("25");
    EXPECT_EQ(english.TipsText(), "For 25 the design flow is 26 l/minute");
    english.SetTipsFlats("0");
    EXPECT_EQ(english.TipsText(), "Type the number of flats! At least 1");
}

// One language at a time: everything the detailed hot-water window shows of
// its presenter and model (the result lines, the year parts, the diagrams'
// titles and legends, the drawn year-parts graph, the distribution grid and
// the model's message), with and without an accumulator tank.
TEST_F(YearParts, WhatTheWindowShowsSpeaksTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* energyUnit;  // of the energy line
        const char* gridHead;    // the grid's first column head
    } cases[] = {
        {"svenska.cod", test::ShownLanguage::Swedish, " kWh/m².år", "Vinter"},
        {"english.cod", test::ShownLanguage::English, " kWh/m².yr", "Winter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HotWaterSystemEditor::Services s;
        s.climate = climate.get();
        s.text = test::LanguageFile(c.file);
        HotWaterSystemEditor e(*loads, 500.0f, std::int16_t{2}, std::move(s));
        std::vector<test::ShownText> shown;
        const auto add = [&shown](const std::string& where, const std::string& text) {
            if (!text.empty()) shown.push_back({where, text});
        };
        const auto read = [&](const std::string& state) {
            const HotWaterEditorMirror& m = e.Shown();
            for (const HotWaterControl* control :
                 {&m.DescriptionOfConsume, &m.HeatBalanceRes, &m.ShowAverageFlow, &m.ShowResult, &m.ShowDimPw,
                  &m.LowestPowerCaption, &m.ShowAckTime, &m.DurationOfMaxflowConsequence, &m.MaxFlowConsequence})
                add(state + " line", control->text);
            for (const HotWaterDiagram* d : {&e.WaterTempDiagram(), &e.LossDiagram(), &e.DistributionDiagram()}) {
                add(state + " diagram title", d->yTitle);
                for (const auto& l : d->legend) add(state + " legend", l.text);
            }
            add(state + " energy", e.EnergyText());
            add(state + " losses", e.LossText());
        };
        read("opened");
        EXPECT_NE(e.EnergyText().find(c.energyUnit), std::string::npos) << e.EnergyText();
        for (int type = 0; type < kAccumulatorTypes; ++type)
            if (e.SetAccumulatorType(type)) read("tank " + std::to_string(type));
        e.SetDistrubSort(1);
        read("energy distribution");
        limits("2", "7.5");
        for (const std::string& n : e.YearNotes()) add("year part", n);
        for (const std::string& n : e.PartNames()) add("part name", n);
        test::RecordingSurface surface;
        e.DrawYearParts(surface);
        for (const std::string& t : surface.texts) add("year-parts graph", t);
        HotWaterGrid g;
        e.FillDistributionGrid(g);
        EXPECT_EQ(g.heading(0).text, c.gridHead);
        for (int i = 0; i < HotWaterGrid::kHeads; ++i) add("grid head", g.heading(i).text);
        for (int i = 0; i < 3; ++i) add("grid super head", g.superHeading(i).text);
        for (int r = 0; r < HotWaterGrid::kRows; ++r) {
            add("grid row", g.description(r).text);
            add("grid unit", g.unit(r).text);
        }
        // The model's message of losses above the use.
        ScriptedUserDialogs ui;
        HotWaterSiteTables site;
        site.Language = test::LanguageFile(c.file);
        HotWater_Class::MinskaUA(&ui, site);
        ASSERT_EQ(ui.said().size(), 1u);
        add("message", ui.said()[0].text);

        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        EXPECT_GT(shown.size(), 40u);
    }
}

// The boxes and the model's lines show the program's decimal sign; OK on
// boxes left as shown keeps every stored value to the last bit.
TEST(HotWaterSystemEditor, FiguresInTheProgramsDecimalSignAndUntouchedBoxesKeepTheirValues) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        std::unique_ptr<ClimateTables> climate = EvenClimate();
        LoadState loads;
        HotWater_Class& m = loads.HotWaterModel;
        m.Model = m.ShowDetailedInputs = 1;
        m.ConsumeSort = 2;
        m.Consume = 10000;
        m.HotWaterTemp = 55.5f;
        m.ColdWaterTempSummer = 10.3f;
        m.ColdWaterTempWinter = 4.123457f;
        m.NightShare = 58.25f;
        m.NightShareEqual = 0;
        m.MaxFlowAuto = 1;
        HotWaterSystemEditor::Services s;
        s.climate = climate.get();
        s.decimalSign = sign;
        HotWaterSystemEditor e(loads, 500.0f, std::int16_t{2}, std::move(s));
        const std::string point = std::string(1, sign);
        EXPECT_EQ(e.Input(HotWaterSystemInput::HotWaterTemp), "55" + point + "5");
        EXPECT_EQ(e.Input(HotWaterSystemInput::ColdWaterSummer), "10" + point + "3");
        EXPECT_EQ(e.Input(HotWaterSystemInput::ColdWaterWinter), "4" + point + "123457");
        // 100 - 58.25 per cent of the day.
        EXPECT_EQ(e.DayText(), "41" + point + "75");
        // The model's figures: the automatic design flow has a decimal.
        EXPECT_NE(e.Shown().MaxFlow.text.find(sign), std::string::npos) << e.Shown().MaxFlow.text;
        for (int i = 0; i < static_cast<int>(HotWaterSystemInput::SummerLimit) + 1; ++i)
            EXPECT_EQ(e.Input(static_cast<HotWaterSystemInput>(i)).find(other), std::string::npos)
                << i << ": " << e.Input(static_cast<HotWaterSystemInput>(i));
        e.Commit();
        EXPECT_EQ(loads.HotWaterModel.HotWaterTemp, 55.5f);
        EXPECT_EQ(loads.HotWaterModel.ColdWaterTempSummer, 10.3f);
        EXPECT_EQ(loads.HotWaterModel.ColdWaterTempWinter, 4.123457f);
        EXPECT_EQ(loads.HotWaterModel.NightShare, 58.25f);
    }
}

}  // namespace
}  // namespace kd7
