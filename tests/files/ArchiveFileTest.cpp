// The archive (template) file: round trips through one user-day type, the
// reading rules, older layouts, and opening by the file's own header with
// the open project kept on every failure.
#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include "files/ArchiveFile.h"
#include "files/ProjectFile.h"
#include "files/FileMessages.h"
#include "files/FieldPass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "files/ProjectSave.h"
#include "platform/AtomicFile.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd7 {
namespace {

std::string Numbered(int n) { return "#" + std::to_string(n) + " "; }

struct ArchiveFixture : ::testing::Test {
    Machine m;
    ProjectFileContext pctx = m.ctx();
    FileState files;
    ArchiveFileContext actx{pctx, 1};
    OpenContext open{files, actx, m.ui, {}};
    ArchiveFixture() { pctx.languageText = Numbered; }

    // A project with every archived value of user-day type `u` set at random,
    // already obeying the reader's rules.
    KD7module RandomProject(unsigned seed, int u) {
        KD7module a;
        std::mt19937 random(seed);
        actx.userDay = u;
        FillArchiveRandomly(a, actx, random);
        actx.userDay = 1;
        for (int k = 0; k <= 2; ++k) {
            if (a.building.Bl_Wall(k) == 0) a.building.Bl_Wall(k) = 1;
            if (a.building.Bl_Window(k) == 0) a.building.Bl_Window(k) = 1;
        }
        a.supply.DesignPowerSettings.Locked = 0;
        VentilationState& v = a.ventilation;
        if (v.Bv_Systemval(u) == 3) v.Bl_ForcedNightCool(u) = 0;
        if (v.Bv_FlowSort(4) > 1) v.Bv_FlowSort(4) = 0;
        for (int k = 1; k <= 2; ++k) v.Lv_BörTempStd(u, k) = v.Lv_BörTemp(u, k);
        return a;
    }
    // What opening does after a read: the climate of the site read is loaded.
    static void LoadSite(KD7module& p) {
        p.climate.tables.MyClimate.SiteNr = p.climate.tables.Kl_SiteNr;
        p.climate.tables.MyClimate.mvarSiteName = p.climate.Ks_SiteText2;
    }
    fs::path Put(const std::string& name, const Bytes& bytes) {
        const fs::path p = m.tmp.path() / name;
        WriteFileAtomic(p, bytes);
        files.Ps_AktuelProjectFile = p.string();
        return p;
    }
};

void ExpectSameArchived(const KD7module& a, const KD7module& b) {
    EXPECT_TRUE(a.building == b.building);
    ExpectSameLoads(a.loads, b.loads);
    EXPECT_TRUE(a.ventilation == b.ventilation);
    EXPECT_TRUE(a.supply.DesignPowerSettings == b.supply.DesignPowerSettings);
    EXPECT_TRUE(a.economy == b.economy);
    EXPECT_TRUE(a.record == b.record);
    EXPECT_EQ(a.run.Bv_TotalOmgivningsyta, b.run.Bv_TotalOmgivningsyta);
    EXPECT_EQ(a.envelope.Omgivning.ByggnadsVinkel, b.envelope.Omgivning.ByggnadsVinkel);
    EXPECT_EQ(a.climate.tables.SOLBELASTNING, b.climate.tables.SOLBELASTNING);
    EXPECT_EQ(a.climate.Kv_MarkReflektion, b.climate.Kv_MarkReflektion);
}

TEST_F(ArchiveFixture, RandomProjectsRoundTripAndWriteTheSameBytesAgain) {
    for (unsigned seed : {1u, 4u, 9u}) {
        SCOPED_TRACE(seed);
        KD7module a = RandomProject(seed, 1);
        ASSERT_GT(a.loads.Ll_Max_rumstyper, 0);
        ShemaGruppMessages msg{m.ui, {}};
        m.settings->GS().SetShema(1, 2, 1, 1, msg);
        std::array<std::int16_t, 6> partdesk{};
        for (int i = 0; i <= 5; ++i) partdesk[static_cast<std::size_t>(i)] = m.settings->Partdesk(i);

        const Bytes first = WriteArchiveBody(a, actx);
        KD7module b;
        const ArchiveFileHeader head = ReadArchiveBody(first, b, actx);
        EXPECT_EQ(head.result, 0);
        EXPECT_EQ(head.header, kArchiveHeader);
        EXPECT_EQ(head.version, kProjectStamp);
        EXPECT_EQ(head.projectPath, "/home/u/hus.kd7");
        ExpectSameArchived(a, b);
        // The site number comes back as the site to load, the name as the site texts.
        EXPECT_EQ(b.climate.tables.Kl_SiteNr, a.climate.tables.MyClimate.SiteNr);
        EXPECT_EQ(b.climate.Ks_SiteText1, std::to_string(a.climate.tables.MyClimate.SiteNr));
        EXPECT_EQ(b.climate.Ks_SiteText4, a.climate.tables.MyClimate.mvarSiteName);
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(m.settings->Partdesk(i), partdesk[static_cast<std::size_t>(i)]);

        // The drawn building settles its own section on its first read, so the
        // bytes are compared from the first read project on.
        LoadSite(b);
        const Bytes once = WriteArchiveBody(b, actx);
        KD7module c;
        ReadArchiveBody(once, c, actx);
        ExpectSameArchived(a, c);
        LoadSite(c);
        const Bytes again = WriteArchiveBody(c, actx);
        std::size_t i = 0;
        while (i < again.size() && i < once.size() && again[i] == once[i]) ++i;
        EXPECT_TRUE(again == once) << "first difference at byte " << i << " of " << once.size();
        BinaryWriter front;
        WriteTagString(front, kArchiveHeader);
        KD7module d;
        d.envelope.BuildingArch.Fileing(front, kBuildingSectionVersion);
        std::size_t j = 0;
        while (j < first.size() && j < once.size() && first[j] == once[j]) ++j;
        EXPECT_TRUE(first == once || j < front.size()) << "a difference behind the building section at " << j;
    }
}

TEST_F(ArchiveFixture, AFileOfUserDayTypeTwoFillsTheCurrentTypeOnly) {
    KD7module a = RandomProject(3, 2);
    actx.userDay = 2;
    const Bytes file = WriteArchiveBody(a, actx);
    actx.userDay = 1;
    KD7module b;
    const KD7module untouched;
    ReadArchiveBody(file, b, actx);
    const VentilationState& va = a.ventilation;
    const VentilationState& vb = b.ventilation;
    EXPECT_EQ(vb.Bv_Systemval(1), va.Bv_Systemval(2));
    EXPECT_EQ(vb.Lv_MinTillatenTemp(1, 2), va.Lv_MinTillatenTemp(2, 2));
    EXPECT_EQ(vb.Bv_Fantal(1), va.Bv_Fantal(2));
    EXPECT_TRUE(vb.Bl_DetaljFan(1) == va.Bl_DetaljFan(2));
    EXPECT_EQ(vb.Bv_WarmTempTable(3, 5), va.Bv_WarmTempTable(4, 5));
    EXPECT_EQ(b.loads.Lv_Load(1, 2, 2, 1, 1), a.loads.Lv_Load(2, 2, 2, 1, 1));
    EXPECT_EQ(b.loads.LI_Different_in_Year(1, 3, 1), a.loads.LI_Different_in_Year(2, 3, 1));
    // Type 2 stays as it was.
    EXPECT_EQ(vb.Bv_Systemval(2), untouched.ventilation.Bv_Systemval(2));
    EXPECT_EQ(vb.Bv_Fantal(2), untouched.ventilation.Bv_Fantal(2));
    EXPECT_EQ(b.loads.Lv_Load(2, 2, 2, 1, 1), untouched.loads.Lv_Load(2, 2, 2, 1, 1));
}

TEST_F(ArchiveFixture, AnEmptyBuildingIsMadeCalculableWithItsMessages) {
    KD7module a;  // no areas and no U-values
    KD7module b;
    ReadArchiveBody(WriteArchiveBody(a, actx), b, actx);
    EXPECT_EQ(b.building.Bv_Totalyta, 1.0f);
    EXPECT_EQ(b.building.Bv_Roof(2), 1.0f);
    EXPECT_EQ(b.building.Bv_Roof(0), 1.0f);
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(b.building.Bl_Wall(k), 1);
    EXPECT_TRUE(m.ui.saidContaining("#1259"));
    EXPECT_TRUE(m.ui.saidContaining("#1261"));
    EXPECT_TRUE(m.ui.saidContaining("#1262"));
    // No room types: the two markers stand side by side and no schedule is filed.
    EXPECT_EQ(b.loads.Ll_Max_rumstyper, 0);
}

TEST_F(ArchiveFixture, AnOlderWriterLeavesTheGatedRecordsToTheirDefaults) {
    KD7module a = RandomProject(6, 1);
    ShemaGruppMessages msg{m.ui, {}};
    m.settings->GS().SetShema(1, 1, 1, 1, msg);
    actx.writeVersion = 199812.0f;
    const Bytes old = WriteArchiveBody(a, actx);
    actx.writeVersion = kProjectStamp;
    EXPECT_LT(old.size(), WriteArchiveBody(a, actx).size());

    KD7module b;
    b.supply.DesignPowerSettings.IndoorTemp = 19.5f;
    b.supply.DesignPowerSettings.Locked = 1;
    const ArchiveFileHeader head = ReadArchiveBody(old, b, actx);
    EXPECT_EQ(head.result, 0);
    EXPECT_EQ(head.version, 199812.0f);
    const VentilationState& v = b.ventilation;
    EXPECT_EQ(v.Lv_BörTemp(1, 2), a.ventilation.Lv_MaxTillatenTemp(1, 2));
    EXPECT_EQ(v.Lv_BörTempStd(1, 1), -999.0f);
    EXPECT_EQ(v.Bl_ACnight(1), 1);
    EXPECT_EQ(v.Bv_FlowSort(4), 0);
    EXPECT_EQ(b.loads.QVV.Eff(0), 0.0f);
    EXPECT_NEAR(b.loads.QVV.DayShare, 41.67f, 1e-4);
    // The design power in memory stays, but for its lock.
    EXPECT_EQ(b.supply.DesignPowerSettings.IndoorTemp, 19.5f);
    EXPECT_EQ(b.supply.DesignPowerSettings.Locked, 0);
    EXPECT_EQ(b.economy.Pv_EkonomiCase.Comment, "#1275 ");
    EXPECT_EQ(b.economy.Pv_EkonomiRef.R22, "#1275 ");
    EXPECT_EQ(b.building.Bv_BodyValueB(2), 1.0f);
    EXPECT_EQ(b.building.Bl_BodyFlags(0), 0);
    EXPECT_EQ(v.AktivNattKyla.IndoorTempMinSet, 0);
    // The site is the plain number; the schedules of the type are empty.
    EXPECT_EQ(b.climate.tables.Kl_SiteNr, std::min<std::int32_t>(a.climate.tables.MyClimate.SiteNr, 6));
    EXPECT_EQ(m.settings->GS().ExistShema(1, 1, 1, 1), 0);
}

TEST_F(ArchiveFixture, SavedArchiveOpensAndNamesItsProject) {
    KD7module a = RandomProject(2, 1);
    a.record.Pv_ChangeTime = 20261218120000.0;
    files.Ps_AktuelProjectFile = (m.tmp.path() / "mall.tpl").string();
    SaveContext save{files, pctx, m.ui, {}, {}};
    ASSERT_TRUE(SaveArchFile(a, save, 1));
    EXPECT_EQ(files.Pl_LoadFailed, 0);

    KD7module b;
    EditingState editing;
    files = FileState{};
    files.Ps_AktuelProjectFile = (m.tmp.path() / "mall.tpl").string();
    int siteLoaded = -1;
    open.loadClimateBySite = [&](int site) { siteLoaded = site; };
    ASSERT_TRUE(LoadArchFile(b, editing, open));
    ExpectSameArchived(a, b);
    EXPECT_EQ(editing.Pl_GraphicActive, 1);
    EXPECT_EQ(files.Pl_LoadFailed, 0);
    EXPECT_EQ(files.Pv_SaveTime, a.record.Pv_ChangeTime);
    EXPECT_EQ(files.Ps_ProjectPath, (m.tmp.path() / "mall.tpl").string());
    EXPECT_EQ(files.Ps_AktuelProjectFile, (m.tmp.path() / "mall.tpl").string());
    if (a.climate.tables.MyClimate.SiteNr != -1) { EXPECT_EQ(siteLoaded, a.climate.tables.MyClimate.SiteNr); }
}

TEST_F(ArchiveFixture, TheReaderIsChosenByTheHeaderNotByTheName) {
    KD7module a = RandomProject(8, 1);
    // An archive named like a project, and a project named like an archive.
    Put("mall.kd7", WriteArchiveBody(a, actx));
    KD7module b;
    EditingState editing;
    ASSERT_TRUE(OpenFileByType(b, editing, open));
    ExpectSameArchived(a, b);

    m.editing.Pl_GraphicActive = 0;
    Put("projekt.mall", WriteProjectBody(a, pctx));
    KD7module c;
    editing.Pl_GraphicActive = 1;
    ASSERT_TRUE(OpenFileByType(c, editing, open));
    EXPECT_EQ(editing.Pl_GraphicActive, 0);
    EXPECT_TRUE(c.building == a.building);
    EXPECT_EQ(c.ventilation.Bv_Systemval(1), a.ventilation.Bv_Systemval(1));
}

TEST_F(ArchiveFixture, AFileThatCannotBeReadIsAMessageAndTheProjectIsKept) {
    KD7module a = RandomProject(5, 1);
    const Bytes whole = WriteArchiveBody(a, actx);
    // The version of record 3 stands right behind the header and the building.
    BinaryWriter front;
    WriteTagString(front, kArchiveHeader);
    KD7module copy = a;
    copy.envelope.BuildingArch.Fileing(front, kBuildingSectionVersion);
    Bytes otherVersion = whole;
    BinaryWriter v;
    v.f32(201704.0f);
    std::copy(v.data().begin(), v.data().end(), otherVersion.begin() + static_cast<std::ptrdiff_t>(front.size()));

    struct Case {
        const char* name;
        Bytes bytes;
        const char* told;
    };
    const Bytes project = WriteProjectBody(a, pctx);
    const Case cases[] = {
        // The refusal of a file that is no archive is language text 11193.
        {"a text file", Bytes{'h', 'u', 's', '\n'}, "#11193"},
        {"a cut archive", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
         "#11193"},
        {"an archive of another version", otherVersion, "#1263"},
        {"a cut project", Bytes(project.begin(), project.begin() + 5000),
         "#1447"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.ui.clear();
        ShemaGruppMessages msg{m.ui, {}};
        m.settings->GS().SetShema(1, 3, 2, 1, msg);
        Put("fil.mall", c.bytes);
        KD7module open_project = RandomProject(11, 1);
        m.settings->Partdesk(2) = 7;
        const KD7module before = open_project;
        EditingState editing;
        editing.Pl_GraphicActive = 0;
        EXPECT_FALSE(OpenFileByType(open_project, editing, open));
        EXPECT_TRUE(m.ui.saidContaining(c.told));
        EXPECT_EQ(files.Pl_LoadFailed, -1);
        ExpectSameArchived(before, open_project);
        EXPECT_EQ(editing.Pl_GraphicActive, 0);
        EXPECT_NE(m.settings->GS().ExistShema(1, 3, 2, 1), 0);
        EXPECT_EQ(m.settings->Partdesk(2), 7);
    }
}

// A drawn-building section that cannot be read refuses the file with what
// stopped it, in the language the file is read in.
TEST(DrawnBuildingSection, ASectionThatCannotBeReadSaysWhyInTheChosenLanguage) {
    BinaryWriter wrong;
    sketch::WriteTagString(wrong, "B2");
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            KD7ArchFile arch;
            BinaryReader in(wrong.data());
            ScriptedUserDialogs ui;
            try {
                ReadDrawnBuilding(arch, in, ui, texts);
            } catch (const std::exception& e) {
                EXPECT_TRUE(ui.said().empty());
                return ReasonIn(e, texts);
            }
            return std::string("read");
        },
        "The drawn building could not be read: This is not a valid KD7Arch file. B2",
        "Den ritade byggnaden kunde inte läsas: Detta är ej en giltig KD7Arch-fil. B2", {"KD7Arch"});
}

TEST_F(ArchiveFixture, AMissingFileIsTold) {
    files.Ps_AktuelProjectFile = (m.tmp.path() / "borta.mall").string();
    KD7module p;
    EditingState editing;
    EXPECT_FALSE(LoadArchFile(p, editing, open));
    EXPECT_TRUE(m.ui.saidContaining("#1445"));
}

// What cannot be opened is told with its cause (texts 1401 to 1405) after
// text 1447 and the name, before anything of it is read: a pipe is never
// waited on, a file too large never read. The open project stays.
TEST_F(ArchiveFixture, WhatCannotBeOpenedIsToldWithItsCause) {
    const fs::path dir = m.tmp.path();
    fs::create_directories(dir / "mapp.kd7");
    ASSERT_EQ(mkfifo((dir / "ror.kd7").c_str(), 0644), 0);
    fs::create_symlink("slinga.kd7", dir / "slinga.kd7");
    {
        const int fd = ::open((dir / "stor.kd7").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMaxProjectFileBytes) + 1), 0);
        close(fd);
    }
    const struct {
        fs::path file;
        const char* told;
    } cases[] = {
        {dir / "mapp.kd7", "#1401"},
        {dir / "ror.kd7", "#1401"},
        {"/dev/zero", "#1401"},
        {dir / "slinga.kd7", "#1404"},
        {dir / (std::string(300, 'n') + ".kd7"), "#1403"},
        {dir / "stor.kd7", "#1405  16 MB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        m.ui.clear();
        files.Ps_AktuelProjectFile = c.file.string();
        KD7module p = RandomProject(3, 1);
        const KD7module before = p;
        EditingState editing;
        EXPECT_FALSE(OpenFileByType(p, editing, open));
        EXPECT_TRUE(m.ui.saidContaining("#1447 " + c.file.string() + "\n" + c.told));
        EXPECT_FALSE(m.ui.saidContaining("#1445"));
        ExpectSameArchived(before, p);
    }
}

// The doors, the ground's outdoor-air share, the general sun-protection set,
// the reflection in windows and the solar-load distribution travel with a
// template in sections after its last value; a template without them (an
// older one) keeps the open project's, and a damaged one is told, changes
// nothing of its own and leaves the rest read.
TEST_F(ArchiveFixture, TheBuildingAndClimateChoicesTravelWithTheTemplate) {
    KD7module a = RandomProject(3, 1);
    a.building.Bv_PortArea(2) = 4.5f;
    a.building.Bv_PortUVal(2) = 1.2f;
    a.building.Bv_PortFlag(1) = 1;
    a.building.Bv_BaseMixShare = 0.3f;
    a.building.Bv_ShadeOnTemp(-1, 1) = 22;
    a.envelope.MyUm.Exist = 1;
    a.climate.Bl_WindowReflection = 3;
    a.climate.solar.Kl_SolarLoadTable(1, 1, 1, 3, 6) = 70;
    a.climate.solar.Kv_SolarMoveFactor(1, 2) = 0.25f;
    const Bytes file = WriteArchiveBody(a, actx);
    // The first section after the last value is the system's details.
    const auto firstAt = LateSectionBodyAt(file, kLateSystemDetails);
    ASSERT_TRUE(firstAt);
    BinaryWriter tag;
    WriteTagString(tag, kLateSystemDetails);
    const Bytes older(file.begin(), firstAt->first - 4 - static_cast<std::ptrdiff_t>(tag.data().size()) - 4);
    const Bytes envelope = SectionBody(file, kLateEnvelopeChoices), climate = SectionBody(file, kLateClimateChoices);
    struct Case {
        const char* what;
        Bytes file;
        bool envelopeRead, climateRead;
        const char* told;  // the message's start, or none
    };
    const Case cases[] = {
        {"whole", file, true, true, nullptr},
        {"older", older, false, false, nullptr},
        {"doors cut", WithSectionBody(file, kLateEnvelopeChoices, Bytes(envelope.begin(), envelope.end() - 3)), false,
         true, "#14300 "},
        {"reflection out of range", WithSectionBody(file, kLateClimateChoices, Bytes(climate.size(), '\x7f')), true,
         false, "#14305 "},
        {"file cut in the last section", Bytes(file.begin(), file.end() - 5), true, false, "#19115 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.ui.clear();
        // The project open before: choices of its own.
        KD7module b;
        b.building.Bv_PortArea(2) = 9;
        b.building.Bv_BaseMixShare = 0.7f;
        b.envelope.MyUm.Exist = 0;
        b.climate.Bl_WindowReflection = 1;
        b.climate.solar.Kv_SolarMoveFactor(1, 2) = 0.5f;
        const ArchiveFileHeader head = ReadArchiveBody(c.file, b, actx);
        EXPECT_EQ(head.result, 0);
        EXPECT_EQ(b.building.Bv_PortArea(2), c.envelopeRead ? 4.5f : 9.0f);
        EXPECT_EQ(b.building.Bv_PortUVal(2), c.envelopeRead ? 1.2f : BuildingInput{}.Bv_PortUVal(2));
        EXPECT_EQ(b.building.Bv_BaseMixShare, c.envelopeRead ? 0.3f : 0.7f);
        EXPECT_EQ(b.building.Bv_ShadeOnTemp(-1, 1), c.envelopeRead ? 22.0f : BuildingInput{}.Bv_ShadeOnTemp(-1, 1));
        // The wall list's simple walls take the doors.
        if (c.envelopeRead) {
            EXPECT_EQ(b.envelope.SimpleWalls.Wall(3).Wall_Simple().PortArea, 4.5f);
        }
        // The U-value model is no part of a template.
        EXPECT_EQ(b.envelope.MyUm.Exist, 0);
        EXPECT_EQ(b.climate.Bl_WindowReflection, c.climateRead ? 3 : 1);
        EXPECT_EQ(b.climate.solar.Kl_SolarLoadTable(1, 1, 1, 3, 6), c.climateRead ? 70 : 0);
        EXPECT_EQ(b.climate.solar.Kv_SolarMoveFactor(1, 2), c.climateRead ? 0.25f : 0.5f);
        // The records before the sections are read whatever the sections hold.
        ExpectSameLoads(a.loads, b.loads);
        std::size_t told = 0;
        for (const std::string& said : m.ui.messages())
            for (const char* start : {"#14300 ", "#14305 ", "#19115 "})
                if (said.rfind(start, 0) == 0) {
                    ++told;
                    EXPECT_TRUE(c.told && std::string(c.told) == start) << said;
                }
        EXPECT_EQ(told, c.told ? 1u : 0u);
    }
}

// The climate-control system's details (fan control, heat-exchanger
// options, the intake-air reference) of the template's user-day type go to
// the reader's current type only; a damaged section (a switch out of its
// set, a number beyond any stored quantity) is told and changes none.
TEST_F(ArchiveFixture, TheSystemDetailsOfTheTemplatesTypeFillTheCurrentType) {
    KD7module a = RandomProject(5, 1);
    a.ventilation.Bl_IntakeTempAsRef(1) = 1;
    a.ventilation.Bv_FanControl(1, 1) = 1;
    a.ventilation.Bv_FanControlData(1, 2) = 0.4f;
    a.ventilation.Bv_HxOptions(1, 7) = 3.5f;
    a.ventilation.Bv_HxOptions(2, 7) = 9;  // another type: not in the template
    const Bytes file = WriteArchiveBody(a, actx);
    Bytes damaged = SectionBody(file, kLateSystemDetails);
    damaged[4] = 7;  // the frequency control switch, Bv_FanControl(1, 1)
    // Bv_HxOptions(1, 7) beyond any stored quantity (after the four switches
    // and the three fan-curve values): told as the section's damage too.
    Bytes endless = SectionBody(file, kLateSystemDetails);
    {
        BinaryWriter w;
        w.f32(3.4e38f);
        std::copy(w.data().begin(), w.data().end(), endless.begin() + 8 + 12 + 4 * 7);
    }
    for (const int k : {0, 1, 2}) {
        const bool sound = k == 0;
        SCOPED_TRACE(k);
        m.ui.clear();
        KD7module b;
        b.ventilation.Bv_HxOptions(1, 7) = 1.5f;
        b.ventilation.Bv_HxOptions(2, 7) = 2.5f;
        actx.userDay = 2;
        const ArchiveFileHeader head = ReadArchiveBody(
            sound ? file : WithSectionBody(file, kLateSystemDetails, k == 1 ? damaged : endless), b, actx);
        actx.userDay = 1;
        EXPECT_EQ(head.result, 0);
        EXPECT_EQ(b.ventilation.Bl_IntakeTempAsRef(2), sound ? 1 : 0);
        EXPECT_EQ(b.ventilation.Bv_FanControl(2, 1), sound ? 1 : VentilationState{}.Bv_FanControl(2, 1));
        EXPECT_EQ(b.ventilation.Bv_FanControlData(2, 2), sound ? 0.4f : VentilationState{}.Bv_FanControlData(2, 2));
        EXPECT_EQ(b.ventilation.Bv_HxOptions(2, 7), sound ? 3.5f : 2.5f);
        // The other type is the open project's.
        EXPECT_EQ(b.ventilation.Bv_HxOptions(1, 7), 1.5f);
        EXPECT_EQ(b.ventilation.Bl_IntakeTempAsRef(1), 0);
        EXPECT_EQ(m.ui.saidContaining("#13130 "), !sound);
    }
}

// The room types' choices (person heat falling with the indoor temperature,
// local cooling per room type) travel with a template; the workday/weekend
// switch and the month reductions stay the open project's.
TEST_F(ArchiveFixture, TheRoomTypesChoicesTravelWithTheTemplate) {
    KD7module a = RandomProject(6, 1);
    a.loads.Ll_PersonVariated = 1;
    a.loads.Ll_CoolCounter(1, 1) = 1;
    a.loads.Ll_CoolCounter(2, 1) = 1;
    a.loads.Ll_TwoUserDays = 1;
    a.loads.Lv_MonthReduction(2).Day = 0.4f;
    const Bytes file = WriteArchiveBody(a, actx);
    Bytes damaged = SectionBody(file, kLateLoadChoices);
    damaged[0] = 9;  // the person-heat switch
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        m.ui.clear();
        KD7module b;
        b.loads.Lv_MonthReduction(2).Day = 0.1f;
        ReadArchiveBody(sound ? file : WithSectionBody(file, kLateLoadChoices, damaged), b, actx);
        EXPECT_EQ(b.loads.Ll_PersonVariated, sound ? 1 : 0);
        EXPECT_EQ(b.loads.Ll_CoolCounter(1, 1), sound ? 1 : 0);
        EXPECT_EQ(b.loads.Ll_CoolCounter(2, 1), sound ? 1 : 0);
        EXPECT_EQ(b.loads.Ll_TwoUserDays, 0);
        EXPECT_EQ(b.loads.Lv_MonthReduction(2).Day, 0.1f);
        EXPECT_EQ(m.ui.saidContaining("#13134 "), !sound);
    }
}

}  // namespace
}  // namespace kd7
