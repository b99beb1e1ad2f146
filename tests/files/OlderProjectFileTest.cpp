// Opening older project files: the stamp bands of the opener, one file per
// version band from a writer of the older layout with the values such a file
// stands for, the separators and checks of the body reader, the 1996 format,
// and cut files that leave the open project as it was.
#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "files/ProjectOpen.h"
#include "files/ProjectSave.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "CutFile.h"
#include "LateSectionEdit.h"
#include "OpenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

// ---- the opener's stamp bands ----

TEST(OpenProjectStamp, BandsByWholePartAndLabelsByStoredValue) {
    // One row of the table: the stamp given to JudgeStamp and the three answers expected of it.
    // The label begins with a blank, and it is empty for a refused or a newer stamp.
    struct Case {
        float stamp;
        StampFormat format;
        const char* label;
        bool newer;
    };
    // The fraction of a stamp does not move it to another band. 300000.5 has the whole part 300000
    // and is still a body, while 300001 is refused; 199499.5 stays below 199500 and is refused;
    // 199600.9 is still 1995, and 199601 is the first 1996 stamp. The newer flag begins after the
    // last labelled band: 210001 has a label, 220001 has none and counts as newer. NAN has no
    // whole part and must end as refused.
    const Case cases[] = {
        {199500.0f, StampFormat::Format1995, " KD7-1995", false},
        {300000.0f, StampFormat::Body, "", true},
        {199499.5f, StampFormat::Refused, "", false},
        {300000.5f, StampFormat::Body, "", true},
        {300001.0f, StampFormat::Refused, "", false},
        {199600.9f, StampFormat::Format1995, " KD7-1995", false},
        {199601.0f, StampFormat::Format1996, " KD7-1996", false},
        {199801.0f, StampFormat::Body, " KD7-1998", false},
        {200201.0f, StampFormat::Body, " KD7-2002", false},
        {201705.0f, StampFormat::Body, " KD7-2007", false},
        {210001.0f, StampFormat::Body, " KD7-2200", false},
        {220001.0f, StampFormat::Body, "", true},
        {NAN, StampFormat::Refused, "", false},
    };
    for (const Case& c : cases) {
        // The trace names the stamp in a failure message, since the checks below look alike for
        // each row.
        SCOPED_TRACE(c.stamp);
        const StampJudgement j = JudgeStamp(c.stamp);
        EXPECT_EQ(j.format, c.format);
        EXPECT_EQ(j.label, c.label);
        EXPECT_EQ(j.newer, c.newer);
    }
}

// Makes a file of two floats, the stamp and a zero. That is enough for the opener to judge the
// stamp, but there is no body behind it, so a reader that went on would find the end of the data.
Bytes StampOnly(float stamp) {
    BinaryWriter w;
    w.f32(stamp);
    w.f32(0);
    return w.take();
}

TEST(OpenProjectStamp, RefusedAnd1995FilesReadNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module p;
    // 321 is the mark for the whole test: the same project goes through four calls, and the last
    // check finds it unchanged.
    p.building.Bv_Totalyta = 321;
    auto r = Lp_ReadProjectFile(StampOnly(199499.5f), "/x/gammal.kd7", p, ctx, 1, false);
    EXPECT_EQ(r.kind, ProjectFileRead::Refused);
    EXPECT_TRUE(m.ui.saidContaining("Kan ej tolka /x/gammal.kd7 som en KD7 projektfil!"));
    // The answer is scripted before the call, because the question is put inside
    // Lp_ReadProjectFile. Yes gives Kept1995 and no gives Declined, and neither reads a value into
    // the project.
    m.ui.scriptAnswer(AnswerYes);
    r = Lp_ReadProjectFile(StampOnly(199600.9f), "/x/gammal.kd7", p, ctx, 1, false);
    EXPECT_EQ(r.kind, ProjectFileRead::Kept1995);
    m.ui.scriptAnswer(AnswerNo);
    r = Lp_ReadProjectFile(StampOnly(199550.0f), "/x/gammal.kd7", p, ctx, 1, false);
    EXPECT_EQ(r.kind, ProjectFileRead::Declined);
    // The measures analysis asks nothing: a 1995 file is simply not read.
    r = Lp_ReadProjectFile(StampOnly(199550.0f), "/x/gammal.kd7", p, ctx, 1, true);
    EXPECT_EQ(r.kind, ProjectFileRead::Declined);
    EXPECT_EQ(p.building.Bv_Totalyta, 321);
}

TEST(OpenProjectStamp, ANewerFileIsToldAndRead) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.building.Bv_Totalyta = 77;
    ApplySaveRules(a);
    // The older writer puts whatever stamp it is given at the head, so a body of known content can
    // carry a stamp beyond the labelled bands.
    const Bytes file = WriteOlderProjectBody(a, ctx, 220001.0f);
    KD7module b;
    const auto r = Lp_ReadProjectFile(file, "/x/ny.kd7", b, ctx, 1, false);
    EXPECT_EQ(r.kind, ProjectFileRead::Read);
    EXPECT_EQ(b.building.Bv_Totalyta, 77);
    // The single message is the notice about the newer version. The file is still read, so the
    // result is Read and not Refused.
    EXPECT_EQ(m.ui.said().size(), 1u);
}

// ---- one file per version band ----

// A project whose filed values differ from a new project's where the bands
// differ, so that every default shows.
KD7module Sample() {
    KD7module a;
    BuildingInput& b = a.building;
    VentilationState& v = a.ventilation;
    b.Bv_Totalyta = 250;
    // The filed Bv_Leaking2 of 0.8 differs from what the older files work out from the other two
    // values, 0.5 * (1 + 10 * sqrt(20) / 100), about 0.724. It also lies above Bv_Leaking, so the
    // question about low leakage does not come up in tests that use this project unchanged.
    b.Bv_Leaking = 0.5f, b.Bv_Leakfakt = 10, b.Bv_Leaking2 = 0.8f;
    // The five directions get 20 to 24, so a band that spreads direction 0 over the others shows
    // as 20 everywhere.
    for (int i = 0; i <= 4; ++i) b.Bv_ShadeOnTemp(i, 0) = 20 + i, b.Bv_ShadeFaktorDir(i, 0) = 0.5f;
    // The second limits (18 and 26) differ from the first ones (20 and 24). A band that copies the
    // first into the second is told from one that reads both.
    v.Lv_MinTillatenTemp(1, 1) = 20, v.Lv_MinTillatenTemp(1, 2) = 18;
    v.Lv_MaxTillatenTemp(1, 1) = 24, v.Lv_MaxTillatenTemp(1, 2) = 26;
    // User-day types 1 and 2 differ here, in Bv_Fantal and in the loads 7 and 9 below, so a copy
    // of type 1 cannot pass for a value read for type 2.
    v.Bv_Systemval(1) = 2, v.Bv_Systemval(2) = 1;
    v.Bv_Fantal(1) = 1.5f, v.Bv_Fantal(2) = 2.5f;
    v.Bv_SupplyAirFlow_Max(1) = 1.25f;
    a.loads.Ll_Max_rumstyper = 2;
    a.loads.Lv_Load(1, 1, 1, 1, 1) = 7;
    a.loads.Lv_Load(2, 1, 1, 1, 1) = 9;
    a.loads.Lv_PersonHeat = 100;
    a.loads.Ll_UserOption = 3;
    // The texts carry their own index, T0 to T10, so a description that lands in the wrong place
    // is seen.
    for (int i = 0; i <= 10; ++i) a.record.Bs_beskriv(i) = "T" + std::to_string(i);
    a.record.Pl_NotesFlag = 1, a.record.Ps_NotesText = "anteckning";
    a.envelope.Bl_SunEditMode = 1;
    a.building.Bl_FloorAsSurround = 0;
    a.regulation.Pl_RegulationZone = 1;
    // The save rules run last, on the values set above. Tests compare this project directly with
    // one read back from a file, so it has to be in its saved form already. A test that changes a
    // field afterwards does so behind these rules.
    ApplySaveRules(a);
    return a;
}

// Every band reads back to the same bytes when written again in its layout.
TEST(OlderProjectFiles, EveryBandReadsAndWritesTheSameFileAgain) {
    for (float stamp : {199801.0f, 199901.0f, 200002.0f, 200201.0f, 200401.0f, 200702.0f, 200703.0f, 200910.0f,
                        201003.0f, 201011.0f, 201110.0f, 201202.0f, 201203.0f, 201206.0f, 201602.0f, 201610.0f,
                        201701.0f, 201705.0f}) {
        SCOPED_TRACE(stamp);
        Machine m;
        auto ctx = m.ctx();
        KD7module a = Sample();
        // The first file comes from a project with values the older layout may not hold. The read
        // then fills in that band's defaults, so the comparison starts from the second file, when
        // the values have settled.
        const Bytes first = WriteOlderProjectBody(a, ctx, stamp);
        KD7module b;
        ReadProjectBody(first, b, ctx);
        const Bytes once = WriteOlderProjectBody(b, ctx, stamp);
        KD7module c;
        // The second file is read into a new project, and writing that one must give the second
        // file again. A field that is read from one place and written to another, or a default
        // that shifts at each read, breaks the equality.
        const ProjectFileHeader head = ReadProjectBody(once, c, ctx);
        EXPECT_EQ(head.stamp, stamp);
        // The byte vectors are compared inside EXPECT_TRUE, so a failure does not print two whole
        // project files.
        EXPECT_TRUE(WriteOlderProjectBody(c, ctx, stamp) == once);
    }
}

TEST(OlderProjectFiles, TheCurrentLayoutIsTheWritersOwn) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    // Given the current stamp, the older writer must agree byte for byte with the program's own
    // writer. This ties the test writer to the real layout; without it the band tests could agree
    // with a layout of their own.
    EXPECT_TRUE(WriteOlderProjectBody(a, ctx, kProjectStamp) == WriteProjectBody(a, ctx));
    // The rules of every stamp leave a saved project as it was.
    KD7module b;
    ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
    ExpectSameLoads(a.loads, b.loads);
    EXPECT_TRUE(a.ventilation == b.ventilation);
    EXPECT_TRUE(a.building == b.building);
    EXPECT_TRUE(a.regulation == b.regulation);
}

// Writes Sample() in the layout of the stamp and reads it over the project given as before. That
// project stands for the one open when the file is opened: a field the file lacks then shows
// whether the reader sets a default or leaves the old value. The project is taken by value, so the
// caller's copy is not changed.
KD7module ReadAt(float stamp, KD7module before) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    KD7module b = std::move(before);
    ReadProjectBody(WriteOlderProjectBody(a, ctx, stamp), b, ctx);
    return b;
}
// The same read over a new project, for tests where the values open before do not matter.
KD7module ReadAt(float stamp) {
    KD7module before;
    return ReadAt(stamp, std::move(before));
}

TEST(OlderProjectFiles, A1998FileGetsTheDefaultsOfEveryLaterGroup) {
    const KD7module b = ReadAt(199801.0f);
    const BuildingInput& g = b.building;
    // One facade shading spread over the five directions.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(g.Bv_ShadeOnTemp(i, 0), 20) << i;
    // The shading input is marked as set, although the file has one shading value in place of
    // five.
    EXPECT_EQ(b.envelope.Bl_ShadeInput, 1);
    // The descriptions of the older layout.
    EXPECT_EQ(b.record.Bs_beskriv(4), "T4");
    EXPECT_EQ(b.record.Bs_beskriv(5), "T5");
    EXPECT_EQ(b.record.Bs_beskriv(6), "T6");
    // The sample has T7 to T10 here, so the empty texts show that this layout ends at description
    // 6.
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(b.record.Bs_beskriv(i), "") << i;
    // The roof and leakage of files before 200401.
    EXPECT_EQ(g.Bv_Roof(4), 100);
    EXPECT_FLOAT_EQ(g.Bv_Roof(5), 0.67f);
    // Worked out from the filed 0.5 and 10 with the constant 20: sqrt(20) is about 4.472, so the
    // factor is 1.447 and the result about 0.724, not the 0.8 of the sample.
    EXPECT_FLOAT_EQ(g.Bv_Leaking2, 0.5f * (1 + 10 * std::sqrt(20.0f) / 100));
    // The economy, the window airing and the night cooling of files before 200201.
    EXPECT_EQ(b.economy.Pv_EkonomiCase.Rate, 5);
    EXPECT_EQ(b.ventilation.Bv_Fonsteroppning.TempHigh, 23);
    EXPECT_EQ(b.ventilation.AktivNattKyla.IndoorTempStartSet, 3);
    // The fan and the design power before 199901.
    EXPECT_EQ(b.ventilation.Bl_ACnight(1), 1);
    EXPECT_EQ(b.ventilation.Lv_BörTempStd(1, 1), -999);
    // Before 201203 the second limits are the first ones.
    EXPECT_EQ(b.ventilation.Lv_BörTemp(1, 2), 24);
    // One user-day type: the second is a copy of the first.
    EXPECT_EQ(b.ventilation.Bv_Systemval(2), 2);
    // The sample's type 2 has 2.5 here and 9 in the load below. The values 1.5 and 7 are those of
    // type 1.
    EXPECT_EQ(b.ventilation.Bv_Fantal(2), 1.5f);
    EXPECT_EQ(b.loads.Lv_Load(2, 1, 1, 1, 1), 7);
    EXPECT_EQ(b.record.Pv_OptionTable(1), 5);
    EXPECT_EQ(b.record.Pv_OptionLimitA, 99);
    // The later single values.
    EXPECT_EQ(b.loads.Ll_UserOption, 1);
    // The sample has 100, so 80 is the default. The values around it are also defaults that differ
    // from the sample: 1 against 3, 0 against 1, 2 against 1 and 1 against 0.
    EXPECT_EQ(b.loads.Lv_PersonHeat, 80);
    EXPECT_EQ(b.record.Pl_NotesFlag, 0);
    EXPECT_EQ(b.record.Ps_NotesText, "");
    EXPECT_EQ(b.envelope.Bl_SunEditMode, 2);
    EXPECT_EQ(b.building.Bl_FloorAsSurround, 1);
    // The climate-control texts are made from the flows.
    EXPECT_EQ(b.ventilation.Bs_FlowTextProject(1, 1), "1,25");
}

TEST(OlderProjectFiles, TheSecondIndoorTemperaturesCameWith201203) {
    const KD7module at201202 = ReadAt(201202.0f);
    // Without second limits in the file the first ones are used, 20 for the sample's 18 and 24 for
    // its 26.
    EXPECT_EQ(at201202.ventilation.Lv_MinTillatenTemp(1, 2), 20);
    EXPECT_EQ(at201202.ventilation.Lv_MaxTillatenTemp(1, 2), 24);
    // The heat per person is in the file at this stamp already: 100 is the sample's value and not
    // the default of 80.
    EXPECT_EQ(at201202.loads.Lv_PersonHeat, 100);
    const KD7module at201203 = ReadAt(201203.0f);
    EXPECT_EQ(at201203.ventilation.Lv_MinTillatenTemp(1, 2), 18);
    EXPECT_EQ(at201203.ventilation.Lv_MaxTillatenTemp(1, 2), 26);
    // The notes came after 201203.
    EXPECT_EQ(at201203.record.Pl_NotesFlag, 0);
    // One stamp later the notes are read, so the lower edge of that band lies exactly between
    // 201203 and 201204.
    EXPECT_EQ(ReadAt(201204.0f).record.Ps_NotesText, "anteckning");
}

TEST(OlderProjectFiles, A201701FileLacksTheClimateControlSwitches) {
    KD7module before;
    // The 5 stands for a switch of the project open before. It must become 0, because a switch the
    // file does not hold may not live on from another project.
    before.ventilation.Bl_VentSwitches(1, 0) = 5;
    const KD7module b = ReadAt(201701.0f, before);
    EXPECT_EQ(b.ventilation.Bl_VentSwitches(1, 0), 0);
    // This switch is not simply cleared but follows Bv_FreqContr of the same user-day type, which
    // the file does hold.
    EXPECT_EQ(b.ventilation.Bl_VentSwitches(1, 1), b.ventilation.Bv_FreqContr(1));
    EXPECT_EQ(b.ventilation.Bl_VentSwitches(2, 0), 0);
}

TEST(OlderProjectFiles, A201000FileKeepsTheSiteOfTheProjectOpenBefore) {
    KD7module before;
    // Unlike the switches in the test above, the site does stay when the file lacks it. The 17
    // given here comes through a 201000 read and is replaced by the filed site at 201011.
    before.climate.tables.MyClimate.SiteNr = 17;
    EXPECT_EQ(ReadAt(201000.0f, before).climate.tables.MyClimate.SiteNr, 17);
    EXPECT_EQ(ReadAt(201011.0f, before).climate.tables.MyClimate.SiteNr, Sample().climate.tables.MyClimate.SiteNr);
}

TEST(OlderProjectFiles, TheSecondUserDayTypeComesFromItsBlockFrom200910) {
    const KD7module b = ReadAt(200910.0f);
    // The 1 is type 2's own value in the sample. In a 1998 file the same field reads as 2, the
    // copy of type 1.
    EXPECT_EQ(b.ventilation.Bv_Systemval(2), 1);
    // Before 201002 the block holds no temperatures: type 2 keeps type 1's.
    EXPECT_EQ(b.ventilation.Lv_MinTillatenTemp(2, 2), b.ventilation.Lv_MinTillatenTemp(2, 1));
    // The fan powers of type 2 are its specific fan power.
    EXPECT_EQ(b.ventilation.Bv_VentParD(2), 2.5f);
    // Both take the 2.5 that the sample has in Bv_Fantal(2).
    EXPECT_EQ(b.ventilation.Bv_VentParE(2), 2.5f);
}

TEST(OlderProjectFiles, BeforeTheSecondBlockTypeTwoTakesEveryValueOfTypeOne) {
    // What a 2007 file holds for its one type, and a project open before
    // whose type 2 differs in each of them.
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    // This reference fills type 1 of the project that is written. The one named w below is type 2
    // of the project that is read into, and it still refers to that project after the read, so the
    // checks use it directly.
    VentilationState& v = a.ventilation;
    v.Pv_BrytPunkt(1) = 2;
    v.Bl_DetaljFan(1) = FanDetail{1, 3, ""};
    v.Bl_DiffInAirTempProject(0, 1) = 1, v.Bv_DiffInAirTempValueProject(1) = 1.5f;
    // In this table rows 1 and 3 belong to type 1 and rows 2 and 4 to type 2, so the checks expect
    // row 1 in row 2 and row 3 in row 4. The values depend on the column: 0.1 to 0.4 and 0.2 to
    // 0.8.
    for (int i = 1; i <= 4; ++i) v.Bv_HxTableB(1, i) = 0.1f * i, v.Bv_HxTableB(3, i) = 0.2f * i;
    v.Bv_HxTableA(1, 1) = 0.75f, v.Bv_VentParG(1) = 4;
    KD7module b;
    VentilationState& w = b.ventilation;
    // Type 2 is filled with values that differ from type 1 of the file. A field the reader forgets
    // to copy keeps its 7 or 9 and fails below.
    w.Pv_BrytPunkt(2) = 7;
    w.Bl_DetaljFan(2) = FanDetail{1, 9, ""};
    w.Bl_DiffInAirTempProject(0, 2) = 2, w.Bl_DiffInAirTempProject(1, 2) = 1;
    for (int i = 1; i <= 4; ++i) w.Bv_HxTableB(2, i) = w.Bv_HxTableB(4, i) = w.Bv_HxTableA(2, i) = 9;
    w.Bl_HxFlags(2) = 1, w.Bv_VentParG(2) = 9;
    w.Bl_AirControlOptionProject(2, 1) = 1, w.Bv_SpecialInairValueProject(2, 5) = 9;
    ReadProjectBody(WriteOlderProjectBody(a, ctx, 200703.0f), b, ctx);
    EXPECT_EQ(w.Pv_BrytPunkt(2), 2);
    EXPECT_EQ(w.Bl_DetaljFan(2), (FanDetail{1, 3, ""}));
    EXPECT_EQ(w.Bl_DiffInAirTempProject(0, 2), 1);
    // The file's type 1 was not given a value here, so the check compares the two types with each
    // other instead of with a number.
    EXPECT_EQ(w.Bl_DiffInAirTempProject(1, 2), w.Bl_DiffInAirTempProject(1, 1));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(w.Bv_HxTableB(2, i), 0.1f * i);
        EXPECT_FLOAT_EQ(w.Bv_HxTableB(4, i), 0.2f * i);
        EXPECT_EQ(w.Bv_HxTableA(2, i), w.Bv_HxTableA(1, i));
    }
    // The loop above shows only that the rows are equal. This line shows that they are equal to
    // the filed value.
    EXPECT_FLOAT_EQ(w.Bv_HxTableA(2, 1), 0.75f);
    EXPECT_EQ(w.Bl_HxFlags(2), w.Bl_HxFlags(1));
    EXPECT_FLOAT_EQ(w.Bv_VentParG(2), 4);
    // These two fields end at 0, not at the 1 and 9 set before the read.
    EXPECT_EQ(w.Bl_AirControlOptionProject(2, 1), 0);
    EXPECT_EQ(w.Bv_SpecialInairValueProject(2, 5), 0);
}

// ---- rules of every stamp ----

TEST(ProjectBodyRules, AWallClassCountOf0ReadsAs1) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    // Set after Sample() has run the save rules, so that the zeros are what the writer is given
    // and the reader has to raise them to 1.
    a.building.Bl_Wall(1) = 0;
    a.building.Bl_Window(2) = 0;
    KD7module b;
    ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
    EXPECT_EQ(b.building.Bl_Wall(1), 1);
    EXPECT_EQ(b.building.Bl_Window(2), 1);
}

TEST(ProjectBodyRules, LeakageBelowTheBaseValueIsAskedAbout) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    // Bv_Leaking2 at 2.0 lies below the base value 3.0, which is what brings up the question. No
    // replaces it with the base value, and yes keeps the 2.0.
    a.building.Bv_Leaking = 3.0f, a.building.Bv_Leaking2 = 2.0f;
    const Bytes file = WriteProjectBody(a, ctx);
    m.ui.scriptAnswer(AnswerNo);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_TRUE(m.ui.saidContaining("Vill du ändå använda dessa?"));
    EXPECT_EQ(b.building.Bv_Leaking2, 3.0f);
    m.ui.scriptAnswer(AnswerYes);
    KD7module c;
    ReadProjectBody(file, c, ctx);
    EXPECT_EQ(c.building.Bv_Leaking2, 2.0f);
    // Batch and analysis runs ask nothing.
    m.ui.clear();
    // A quiet run takes the filed value as a yes would, so the result is 2.0 and the dialogs stay
    // empty. They were cleared just before, since the two reads above had left their messages.
    ctx.quiet = true;
    KD7module d;
    ReadProjectBody(file, d, ctx);
    EXPECT_TRUE(m.ui.said().empty());
    EXPECT_EQ(d.building.Bv_Leaking2, 2.0f);
}

TEST(ProjectBodyRules, A9997BeforeTheRoomTypesEndsTheRead) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    Bytes file = WriteProjectBody(a, ctx);
    // The ends are counted from 0 while the records are counted from 1: index 58 is the end of
    // record 59, which is the first byte of record 60.
    const std::size_t at = ProjectRecordEnds(a, ctx)[58];  // behind record 59
    BinaryWriter w;
    w.f32(9997.0f);
    // The four bytes are written over those in the file, not put in between, so its length and the
    // records behind them stay where they were.
    std::copy(w.data().begin(), w.data().end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    KD7module b;
    try {
        ReadProjectBody(file, b, ctx);
        // Reached when the read does not throw. The error must also name record 60, so a failure
        // at some other place in the file does not pass.
        FAIL() << "read";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Record 60"), std::string::npos) << e.what();
    }
}

TEST(ProjectBodyRules, TheRegulationZoneComesFromItsOlderField) {
    struct Case {
        float legacy;
        std::int16_t zone;
    };
    // The older field counts differently: 2 is zone 1, 1 is zone 2 and 0 is zone 3. A value
    // outside these, here 4, leaves the zone as it was, which is the 7 given to the project before
    // the read.
    for (const Case c : {Case{2, 1}, Case{1, 2}, Case{0, 3}, Case{4, 7}}) {
        SCOPED_TRACE(c.legacy);
        Machine m;
        auto ctx = m.ctx();
        KD7module a;
        // This project does not go through ApplySaveRules, so the older field is set by hand and
        // has no matching zone beside it.
        a.regulation.Pv_RegulationLegacy(6) = c.legacy;
        KD7module b;
        b.regulation.Pl_RegulationZone = 7;
        // A file that names its zone in its older field only.
        ReadProjectBody(WithSectionBody(WriteProjectBody(a, ctx), kLateRegulationZone, std::nullopt), b, ctx);
        EXPECT_EQ(b.regulation.Pl_RegulationZone, c.zone);
    }
}

TEST(ProjectBodyRules, TheZoneSurvivesASaveAndARead) {
    for (std::int16_t zone : {0, 1, 2, 3}) {
        Machine m;
        auto ctx = m.ctx();
        KD7module a;
        a.regulation.Pl_RegulationZone = zone;
        // The rules run after the zone is set, so that whatever they work out from it belongs to
        // this zone.
        ApplySaveRules(a);
        KD7module b;
        b.regulation.Pl_RegulationZone = zone;
        ReadProjectBody(WriteProjectBody(a, ctx), b, ctx);
        EXPECT_EQ(b.regulation.Pl_RegulationZone, zone);
    }
}

// A file that names no zone (an older one, or one of today's stamp from
// before the zone had its own section) takes its numbered climate file's
// zone by the 2008 map (1: north, 2: middle, 3: south; 37443 has zone 0, and
// the table leaves 37404 to the climate file); a file's own zone holds.
TEST(ProjectBodyRules, AFileWithoutAZoneTakesItsNumberedSitesZone) {
    // fileZone is what the project is saved with, 0 for none, and zone is what the read must give.
    // legacy is the older field after the read, checked for files without a zone.
    struct Case {
        float stamp;
        std::int32_t site;
        std::int16_t fileZone, zone;
        float legacy;
    };
    // A zone found from the site is also put in the older field in its own numbering: zone 1 gives
    // 2, zone 2 gives 1 and zone 3 gives 0. Where no zone is found, as for 37443, 37404 and 17,
    // the field is -1. In the last two cases the site's zone (1 and 3) differs from the file's (2
    // and 1), and the file's one holds.
    for (const Case c : {Case{201705, 37411, 0, 1, 2}, Case{201705, 37403, 0, 2, 1}, Case{201705, 37405, 0, 3, 0},
                         Case{201003, 37411, 0, 1, 2}, Case{201705, 37443, 0, 0, -1}, Case{201705, 37404, 0, 0, -1},
                         Case{201705, 17, 0, 0, -1}, Case{201705, 37411, 2, 2, 1}, Case{201705, 37405, 1, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.site) + " " + std::to_string(c.fileZone) + " " + std::to_string(c.stamp));
        Machine m;
        auto ctx = m.ctx();
        KD7module a = Sample();
        a.regulation.Pl_RegulationZone = c.fileZone;
        a.climate.tables.MyClimate.SiteNr = c.site;
        ApplySaveRules(a);
        KD7module b;
        // The project open before names a site of another zone.
        b.climate.tables.Kl_SiteNr = 37405;
        // With a zone of 3 left from the project before, a reader that used it instead of looking
        // up the new site would fail for the sites in zone 1 and 2.
        b.climate.tables.Kl_BBR2008Zone = 3;
        Bytes file = WriteOlderProjectBody(a, ctx, c.stamp);
        // A file of the current stamp has its zone in a section of its own, which is taken out
        // here. The two cases with a zone must then get it from the older field, where 1 reads as
        // zone 2 and 2 as zone 1.
        if (c.stamp == kProjectStamp) file = WithSectionBody(file, kLateRegulationZone, std::nullopt);
        ReadProjectBody(file, b, ctx);
        EXPECT_EQ(b.climate.tables.MyClimate.SiteNr, c.site);
        EXPECT_EQ(b.regulation.Pl_RegulationZone, c.zone);
        if (c.fileZone == 0) {
            EXPECT_EQ(b.regulation.Pv_RegulationLegacy(6), c.legacy);
        }
        // The climate tables must follow to the zone that was found, or they would still hold the
        // 3 set above.
        if (c.zone != 0 && c.fileZone == 0) {
            EXPECT_EQ(b.climate.tables.Kl_BBR2008Zone, c.zone);
        }
    }
}

TEST(ProjectBodyRules, FlowTextsTakeThisMachinesDecimalSign) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    a.ventilation.Bs_FlowTextProject(1, 1) = "1,5";
    a.ventilation.Bs_FlowTextProject(2, 3) = "0,35";
    const Bytes file = WriteProjectBody(a, ctx);  // written on a comma machine
    // One machine plays both parts: the sign is changed between the write and the read. The
    // context was made earlier, so the read depends on it reaching these settings and not a copy
    // of them.
    m.settings->DecimalSign = ".";
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.ventilation.Bs_FlowTextProject(1, 1), "1.5");
    EXPECT_EQ(b.ventilation.Bs_FlowTextProject(2, 3), "0.35");
}

// The flows are read as they were calculated with, not worked out again from
// their texts: a flow typed as 500 l/s (2 l/s m² of the 250 m² then) stays at
// what was filed, so opening a saved project never changes its figures.
TEST(ProjectBodyRules, FlowsAreNotWorkedOutAgainFromTheirTexts) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    VentilationState& v = a.ventilation;
    for (int d = 1; d <= 2; ++d) {
        v.Bs_FlowTextProject(d, 1) = "500";
        v.Bl_FlowSortProject(d, 1) = 3;  // l/s
        v.Bs_FlowTextProject(d, 2) = "0,1";
        v.Bl_FlowSortProject(d, 2) = 0;
        v.Bs_FlowTextProject(d, 3) = "0,9";
        v.Bl_FlowSortProject(d, 3) = 0;
        // The filed flows do not match the texts above: 500 l/s over 250 m² would be 2, not 1.25.
        // A reader that worked the flows out from their texts would therefore change these
        // figures.
        v.Bv_SupplyAirFlow_Max(d) = 1.25f;
        v.Bv_MinFlow(d, 0) = 0.3f;
        v.Bv_HygienFlow(d, 1) = 0.35f;
    }
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_FLOAT_EQ(b.ventilation.Bv_SupplyAirFlow_Max(d), 1.25f);
        EXPECT_FLOAT_EQ(b.ventilation.Bv_MinFlow(d, 0), 0.3f);
        EXPECT_FLOAT_EQ(b.ventilation.Bv_HygienFlow(d, 1), 0.35f);
        EXPECT_EQ(b.ventilation.Bs_FlowTextProject(d, 1), "500");
    }
}

TEST(ProjectBodyRules, ACheckValueThatDiffersEndsTheRead) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Sample();
    Bytes file = WriteProjectBody(a, ctx);
    // The second stamp of record 124 is the check value behind record 135.
    const auto ends = ProjectRecordEnds(a, ctx);
    BinaryWriter w;
    w.f32(201704.0f);
    // Index 122 is the end of record 123, so record 124 starts there. The 4 steps over its first
    // stamp to the second one, which becomes 201704, one below what belongs there.
    std::copy(w.data().begin(), w.data().end(), file.begin() + static_cast<std::ptrdiff_t>(ends[122] + 4));
    KD7module b;
    EXPECT_THROW(ReadProjectBody(file, b, ctx), FormatError);
    // The mismatch is told in the dialogs as well as thrown.
    EXPECT_TRUE(m.ui.saidContaining("Unlink in filereading before UMREAD"));
}

// ---- the 1996 format ----

// The writer of the 1996 layout, for these tests only.
struct Old96 {
    float stamp = 199603.0f;
    std::int16_t site = 2;
    float wind = 1;
    std::int16_t flowSel = 1;
    float wall = 0.3f;
    float roof = 0.2f;
    float area = 180;
    // NAN serves as "not set", so that the end marker follows the stamp when a test changes the
    // stamp alone.
    float marker = NAN;  // NAN: the stamp
};

// Writes the records in file order, with the record numbers in the comments at the right. The
// calls on one line are joined by commas, which run from left to right, so their order is the
// order of the bytes. A value added or left out moves everything behind it.
Bytes Write1996(const Old96& o) {
    BinaryWriter w;
    auto S = [&](float v, int n = 1) {
        for (int i = 0; i < n; ++i) w.f32(v);
    };
    auto I = [&](std::int16_t v, int n = 1) {
        for (int i = 0; i < n; ++i) w.i16(v);
    };
    auto T = [&](const std::string& t) { WriteCodedString(w, t); };
    w.f32(o.stamp);
    T("C:\\KD7\\hus96.kd7");
    // The 0 that ends this line is the stored wall class count which the reader must turn into 1.
    S(o.wall, 4), I(1), S(o.wall, 4), I(2), S(o.wall, 4), S(o.wall, 4), I(0);  // 2..8
    S(o.wall, 4), I(1), S(o.wall, 4), I(1), S(o.wall, 4), I(1), S(o.wall, 4);  // 9..15
    I(0, 4);                                                                    // 16
    S(o.roof), S(o.roof), S(o.roof), S(9);                                      // 17..20
    S(1, 5), S(2, 5), S(15);                                                    // 21..23
    S(20), S(19), S(25), S(26);                                                 // 24, 25
    T("ignored");                                                               // 26
    // A variant is filed as a two-byte type tag and then its value: here 4 and a Single, and in
    // record 78 below 2 and an Integer.
    I(1), S(0), I(4), S(33), S(o.wind), S(400), S(o.area);                      // 27..32 (29 a Single variant)
    I(0), I(1, 5), I(o.flowSel), I(2);                                          // 33..36
    S(0.6f), S(16), S(18), S(0.35f, 2), S(1.5f), S(50);                         // 37..42
    I(0), I(0), I(0), S(1), S(0, 2), S(20), S(0.2f), S(25), S(-5), S(0.35f, 2); // 43..52
    I(0), I(0), I(3, 6);                                                        // 53..55
    I(0), S(2), I(0), S(0.7f, 4), I(0);                                         // 56..60
    S(0.8f), S(10), S(0.1f, 4), S(0), S(0, 3);                                  // 61, 62
    I(1, 6), S(1), S(15), S(600), I(0), I(0), I(0);                             // 63..69
    // Five room types, with their number worked into the values: type 2 has 40, six values of 2
    // and the name Rum2. The constants 3, 4 and 5 tell the other groups apart, so a check can see
    // which group a value came from.
    for (int n = 1; n <= 5; ++n) {
        S(20.0f * n), I(1), S(static_cast<float>(n), 6), S(3, 2), T("Rum" + std::to_string(n)), S(4, 6), S(5, 2);
    }
    S(0.5f), I(8), I(0);                                        // 71..73
    for (int i = 0; i < 10; ++i) T("B" + std::to_string(i));    // 74
    I(0), I(1), I(o.site), I(2), I(0), S(0, 2), w.f64(1996.5);  // 75..80 (78 an Integer variant)
    // The comma keeps both writes under the condition. With a semicolon between them the seven
    // floats would go into every file, also one of 199602.
    if (o.stamp > 199602) I(0), S(0, 7);                        // 81
    // NAN is not equal to itself, so it has to be found with isnan and not with a comparison.
    S(std::isnan(o.marker) ? o.stamp : o.marker);               // 82
    return w.take();
}

// Reads into a new project for user-day type 1, so no case sees the values of the one before. The
// dialogs of the machine are shared and keep their messages.
KD7module Read1996(const Old96& o, Machine& m) {
    auto ctx = m.ctx();
    KD7module p;
    Lp_ReadProject1996(Write1996(o), p, ctx, 1);
    return p;
}

TEST(Project1996, SitesAreRenumberedAndWindClassesRoundedToEven) {
    Machine m;
    struct Case {
        std::int16_t stored, site;
    };
    // 4 becomes 3 and 9 becomes 8, while 3, 10 and 0 stay. Two stored numbers can therefore give
    // the same site.
    for (const Case c : {Case{4, 3}, Case{3, 3}, Case{9, 8}, Case{10, 10}, Case{0, 0}}) {
        Old96 o;
        o.site = c.stored;
        EXPECT_EQ(Read1996(o, m).climate.tables.MyClimate.SiteNr, c.site) << c.stored;
    }
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Rounding halves upward would
    // give 3 for the first.
    for (const auto& [stored, wind] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{2.4f, 2}}) {
        Old96 o;
        o.wind = stored;
        EXPECT_EQ(Read1996(o, m).ventilation.Bl_Vind, wind) << stored;
    }
    // The stored choice is turned round: 0 becomes 1, and both -1 and 1 become 0. A 2 is kept.
    for (const auto& [stored, sel] : {std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{2, 2}}) {
        Old96 o;
        o.flowSel = static_cast<std::int16_t>(stored);
        EXPECT_EQ(Read1996(o, m).ventilation.Bl_UserFlowSel(1), sel) << stored;
    }
}

TEST(Project1996, FilesBefore199603HaveNoRecord81) {
    Machine m;
    // Both stamps must give the same values. If the reader looked for record 81 in the 199602
    // file, or passed over it in the other, the end marker would be read from the wrong place.
    for (float stamp : {199602.0f, 199603.0f}) {
        Old96 o;
        o.stamp = stamp;
        const KD7module p = Read1996(o, m);
        EXPECT_EQ(p.loads.Ll_Max_rumstyper, 5);
        EXPECT_EQ(p.loads.Ps_Typename(5), "Rum5");
        EXPECT_EQ(p.building.Bl_Wall(2), 1);  // stored 0
        EXPECT_EQ(p.record.Bs_beskriv(9), "B9");
        EXPECT_EQ(p.record.Pv_ChangeTime, 1996.5);
        // Row c of room type 2 and the copies of m = 1 into m = 2.
        EXPECT_EQ(p.loads.Lv_Load(1, 1, 1, 2, 2), 2);
        // The 3 comes from the pair written behind the six loads of each room type, and the 5 in
        // the next check from the last pair.
        EXPECT_EQ(p.loads.Lv_Load(1, 3, 2, 2, 2), 3);
        EXPECT_EQ(p.loads.Lv_SamEff(1, 3, 1, 2, 4), 5);
        EXPECT_EQ(p.loads.Bv_Antal_ExtraEl, 6);
        EXPECT_EQ(p.loads.Bv_ExtraEl(5).Drifttid, 8760);
        // The 26 is the last of the four temperatures in records 24 and 25.
        EXPECT_EQ(p.ventilation.Lv_BörTemp(1, 2), 26);
        EXPECT_EQ(p.building.Bv_Roof(4), 100);
    }
}

TEST(Project1996, EmptyWallsAreToldAndAWrongEndMarkerFails) {
    Machine m;
    Old96 o;
    o.wall = 0, o.roof = 0, o.area = 0;
    const KD7module p = Read1996(o, m);
    EXPECT_EQ(p.building.Bv_Roof(0), 1);
    EXPECT_EQ(p.building.Bv_Roof(2), 1);
    EXPECT_EQ(p.building.Bv_Totalyta, 1);
    // Wall, roof and area are all 0 in this file. The read goes on with 1 for the roofs and the
    // area, and leaves three messages.
    EXPECT_EQ(m.ui.said().size(), 3u);
    Old96 bad;
    // The marker is one above the stamp 199603. The rest of the file is as in the tests that pass,
    // so the marker is what ends the read.
    bad.marker = 199604.0f;
    auto ctx = m.ctx();
    KD7module q;
    EXPECT_THROW(Lp_ReadProject1996(Write1996(bad), q, ctx, 1), FormatError);
}

TEST(Project1996, TheOpenerSendsItToItsReader) {
    Machine m;
    auto ctx = m.ctx();
    KD7module p;
    // The 2 is the user-day type the values are read for, which the last check confirms.
    const auto r = Lp_ReadProjectFile(Write1996(Old96{}), "/x/hus96.kd7", p, ctx, 2, false);
    EXPECT_EQ(r.kind, ProjectFileRead::Read);
    // The path in the head is the one stored in the file, not the one it was opened from.
    EXPECT_EQ(r.head.projectPath, "C:\\KD7\\hus96.kd7");
    EXPECT_EQ(p.ventilation.Bv_Systemval(2), 2);  // the per-type values went to user-day type 2
}

// ---- opening through the dispatcher ----

TEST_F(OpenFixture, ACutFileAtEveryLengthIsReportedAndChangesNothing) {
    KD7module a = Sample();
    const Bytes whole = WriteOlderProjectBody(a, pctx, 201203.0f);
    KD7module open_project;
    // 999 differs from the 250 in the file, so a part of the file that slips into the open project
    // is seen.
    open_project.building.Bv_Totalyta = 999;
    const KD7module before = open_project;
    files.Ps_AktuelProjectFile = file.string();
    EditingState editing;
    // A spread of lengths over the head, the body and the tail (each open
    // copies the whole project, so not every length of a 300 kB file).
    for (std::size_t n : test::CutLengths(whole.size(), 48, 8)) {
        WriteFileAtomic(file, test::Cut(whole, n));
        // Cleared for each length, so that a message from an earlier cut cannot stand in for a
        // missing one.
        m.ui.clear();
        OpenContext ctx = open();
        EXPECT_FALSE(OpenFileByType(open_project, editing, ctx)) << n;
        EXPECT_FALSE(m.ui.said().empty()) << n;
        EXPECT_TRUE(open_project.building == before.building) << n;
        EXPECT_TRUE(open_project.ventilation == before.ventilation) << n;
    }
    // The uncut file is opened last, into the same project and file state. This shows that the
    // failures came from the cuts and that they left the opener able to read.
    WriteFileAtomic(file, whole);
    OpenContext ctx = open();
    EXPECT_TRUE(OpenFileByType(open_project, editing, ctx));
    EXPECT_EQ(open_project.building.Bv_Totalyta, 250);
    // The file version is the whole stamp of the file just opened, not that of the current layout.
    EXPECT_EQ(files.Pl_FileVersion, 201203);
}

TEST_F(OpenFixture, TheNotesComeFromTheFileBesideTheProjectOnly) {
    KD7module a = Sample();
    a.record.Ps_NotesText = (m.tmp.path() / "secret.txt").string();  // a name the file might carry
    WriteFileAtomic(m.tmp.path() / "secret.txt", Bytes{'x'});
    // Two files could serve as notes: the one named inside the project holds x, and the one beside
    // the project holds the five bytes {rtf}. The contents differ, so the last check shows which
    // one was taken.
    WriteFileAtomic(NotesFileOf(file), Bytes{'{', 'r', 't', 'f', '}'});
    WriteFileAtomic(file, WriteProjectBody(a, pctx));
    files.Ps_AktuelProjectFile = file.string();
    KD7module p;
    EditingState editing;
    OpenContext ctx = open();
    ASSERT_TRUE(OpenFileByType(p, editing, ctx));
    // Stops here if no temporary file was named, because the next line reads it.
    ASSERT_FALSE(files.Ps_NotesTempFile.empty());
    EXPECT_EQ(ReadFileBytes(files.Ps_NotesTempFile), (Bytes{'{', 'r', 't', 'f', '}'}));
}

TEST_F(OpenFixture, ARefusedStampIsToldInTheSystemsWords) {
    WriteFileAtomic(file, StampOnly(199400.0f));
    files.Ps_AktuelProjectFile = file.string();
    KD7module p;
    p.building.Bv_Totalyta = 5;
    EditingState editing;
    OpenContext ctx = open();
    EXPECT_FALSE(OpenFileByType(p, editing, ctx));
    // The refusal is also left in the file state as -1, besides the false result and the message.
    EXPECT_EQ(files.Pl_OpenRefused, -1);
    EXPECT_TRUE(m.ui.saidContaining("som en KD7 projektfil!"));
    EXPECT_EQ(p.building.Bv_Totalyta, 5);
}

}  // namespace
}  // namespace kd7
