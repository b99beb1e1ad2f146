/*
 * Checks the settings as a caller sees them: start values, answers to indexes outside a table, the
 * recent-file list with its menu, and the standard blanket header. Each test gets its own
 * SettingsMachine and a ProgramSettings built from it, so no change reaches the next test. The
 * checks go through the settings object, except that the saved counts are read straight from the
 * machine's registry.
 */
#include "settings/schedules/ShemaGrupp.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

// m has to stay declared before s: members are initialised in declaration order and s is made from
// m. On destruction s goes first.
struct ProgramSettingsTest : ::testing::Test {
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();

    // Each path goes to the head of the list, so the last argument ends up first.
    void fill(std::initializer_list<const char*> paths) {
        for (const char* p : paths) s->SetMemory(p);
    }
    std::vector<std::string> list() {
        std::vector<std::string> out;
        for (int i = 1; i <= s->ProjectFileMemoryNrAct; ++i) out.push_back(s->ProjectFileMemory(i));
        return out;
    }
};

}  // namespace

TEST_F(ProgramSettingsTest, FreshObjectHasTheDefaults) {
    for (auto v : {s->AutoCalc, s->AutoView, s->CheckChange, s->ColorMeny, s->Raster, s->NewStart, s->ResPer_m2,
                   s->HourScale, s->Batch_minne})
        EXPECT_EQ(v, -1);
    for (auto v : {s->toolbar, s->ManuelScale, s->StaplesPropStacking, s->StaplesPropBW}) EXPECT_EQ(v, 0);
    EXPECT_EQ(s->ProgramVersion, 200701);
    EXPECT_EQ(s->ProjectFileMemoryNrMax(), 5);
    EXPECT_EQ(s->PrimEnergySort, 2);
    EXPECT_EQ(s->EnergyCostSort, "£");
    EXPECT_EQ(s->StaplesPropAutoStoreName, "Precent simulation");
    EXPECT_EQ(s->DiagOption_m2(3), -1);
    EXPECT_EQ(s->DiagOption_m2(4), 0);
    EXPECT_EQ(s->Count_Form_Max(20), 100);
    EXPECT_EQ(s->StdPr2a(16), 1);
    EXPECT_EQ(s->StdPr2a(17), 0);
    EXPECT_EQ(s->TotalAnalys_Fav_Name(6), "5 Bergvärmepumpar");
    EXPECT_EQ(s->TotalAnalys_Fav_File(0), "¤SBN");
    EXPECT_FLOAT_EQ(s->LagerMaterial(12).Thickness, 0.13f);
    EXPECT_EQ(s->LagerMaterial(-1).UserSet, -1);
    EXPECT_FLOAT_EQ(s->UvalBase().golvyta, 234);
    EXPECT_EQ(s->prints().FontName, "Arial");
    EXPECT_EQ(s->GS().G_Antal, 2);
    EXPECT_EQ(s->GS().GShema(1).Namn, "");
    EXPECT_EQ(s->Adress().Ini()->FileName, "KD7.INI");
}

TEST_F(ProgramSettingsTest, IndexedSettingsAndTheirBounds) {
    EXPECT_FLOAT_EQ(s->LimitValue(3, 2), 24);
    EXPECT_FLOAT_EQ(s->LimitValue(1, 1), 28);
    // An index outside this table is answered quietly: reading gives 0, and the write of 5 below
    // is dropped, so a second reading still gives 0.
    EXPECT_EQ(s->LimitValue(0, 1), 0);
    EXPECT_EQ(s->LimitValue(6, 1), 0);
    s->SetLimitValue(6, 1, 5);
    EXPECT_EQ(s->LimitValue(6, 1), 0);
    EXPECT_EQ(s->LineColor(2, 1), 0xFF0000);
    EXPECT_EQ(s->LineColor(3, 2), 0xFF);
    EXPECT_EQ(s->LineColor(2, 2), 0xFF00);
    EXPECT_EQ(s->LineColor(9, 9), 0);
    // A maximum of 16 is refused as a whole: the old 5 stays, it is not cut to an allowed count.
    s->SetProjectFileMemoryNrMax(16);
    EXPECT_EQ(s->ProjectFileMemoryNrMax(), 5);
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_Name(7), "Unset");
    EXPECT_EQ(ProgramSettings::TotalAnalys_StdFav_File(-1), "Unset");
    // These tables throw on a wrong index instead of giving a neutral value, so callers must keep
    // within bounds themselves.
    EXPECT_THROW(s->DiagOption_m2(11), RangeError);
    EXPECT_THROW(s->BlanketHeaderIndex(0, 3), RangeError);
    EXPECT_THROW(s->LagerMaterial(13), RangeError);
}

TEST_F(ProgramSettingsTest, BarPictureSizes) {
    EXPECT_EQ(s->StapleSizeData(1)->Name, "Bred");
    EXPECT_FLOAT_EQ(s->StapleSizeData(3)->Fontsize, 6);
    EXPECT_EQ(s->StapleSizeDataIs(0), 0);
    EXPECT_EQ(s->StapleSizeData(4), nullptr);
    // Deleting closes the gap: Liten moves up to number 2 and the count falls from 3 to 2, so
    // numbers noted earlier may no longer fit.
    s->StapleSizeDataDelete(2);
    EXPECT_EQ(s->StapleSizeData(1)->Name, "Bred");
    EXPECT_EQ(s->StapleSizeData(2)->Name, "Liten");
    EXPECT_EQ(s->stapleSizeDataNrOf, 2);
    // The argument is the new count, not a number of sizes to add: 2 becomes 7.
    s->StapleSizeDataNew(7);
    EXPECT_EQ(s->stapleSizeDataNrOf, 7);
    EXPECT_EQ(s->StapleSizeData(7)->Name, "Undifined");
}

TEST_F(ProgramSettingsTest, RecentFilesMoveToTheHead) {
    fill({"e", "d", "c", "b", "a"});
    EXPECT_EQ(list(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The result is the 1-based place where the path stood before the move, or -1 when it was not
    // in the list.
    EXPECT_EQ(s->SetMemory("C"), 3);  // the same entry in another case; the spelling given is kept
    EXPECT_EQ(list(), (std::vector<std::string>{"C", "a", "b", "d", "e"}));
    EXPECT_EQ(s->SetMemory("new"), -1);  // a full list drops its last entry
    EXPECT_EQ(list(), (std::vector<std::string>{"new", "C", "a", "b", "d"}));
    s->SetProjectFileMemoryNrMax(7);
    // The higher maximum makes room but no entries: five are in use, so place 6 reads as empty.
    EXPECT_EQ(s->ProjectFileMemory(6), "");  // reading beyond the list changes nothing
    EXPECT_EQ(s->ProjectFileMemoryNrAct, 5);
    EXPECT_EQ(s->ProjectFileMemory(16), "");
    s->SetProjectFileMemoryNrMax(1);
    s->SetMemory("x");
    s->SetMemory("y");
    EXPECT_EQ(list(), (std::vector<std::string>{"y"}));
}

TEST_F(ProgramSettingsTest, RecentFileMenu) {
    fill({"plain.kd7", "C:\\Projects\\House.kd7", "/home/u/Villa.KD7"});
    // The empty fourth entry must give no menu row and must not be counted.
    s->SetProjectFileMemory(4, "");
    auto menu = s->SetIndivid();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(s->ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(menu[0].Caption, "Villa (/home/u)");
    EXPECT_EQ(menu[0].LastPart, "Villa.KD7");
    EXPECT_EQ(menu[1].Caption, "House (C:\\Projects)");
    EXPECT_EQ(menu[1].Folder, "C:\\Projects");
    EXPECT_EQ(menu[2].Caption, "plain.kd7");
    s->SetMemory("/" + std::string(70, 'x') + "/a.kd7");
    // The folder has 71 characters, a slash and 70 x. Its first 60 are kept, the slash and 59 x,
    // and three dots mark the cut.
    EXPECT_EQ(s->SetIndivid()[0].Caption, "a (/" + std::string(59, 'x') + "...)");
}

TEST_F(ProgramSettingsTest, CountsGoToTheRegistryAtOnce) {
    s->ProjectFileMemoryNrMaxSave(9);
    s->ProjectFileMemoryNrActSave(2);
    EXPECT_EQ(m.registry.getDword(Hive::CurrentUser, Register::ProgramKey, "ProjectFileMemoryNrMax"), 9);
    EXPECT_EQ(m.registry.getDword(Hive::CurrentUser, Register::ProgramKey, "ProjectFileMemoryNrAct"), 2);
}

TEST_F(ProgramSettingsTest, ResetBlanketGivesTheStandardHeader) {
    s->ResetBlanket();
    // These places are hidden, yet each still gets a text made from its own number.
    for (int p : {6, 7, 12, 15, 21, 25, 29}) {
        EXPECT_EQ(s->BlanketHeaderVisible(p), 0) << p;
        EXPECT_EQ(s->BlanketHeader(p), "Head " + std::to_string(p));
    }
    for (int p = 0; p < 30; ++p) EXPECT_EQ(s->BlanketHeaderMLine(p), p == 5 ? 1 : 0);
    EXPECT_EQ(s->BlanketHeaderIndex(23, 0), 10);
    EXPECT_EQ(s->BlanketHeaderVisible(23), 1);
    EXPECT_EQ(s->BlanketOriginal(0), "<832>");
    EXPECT_EQ(s->BlanketHeader(3), s->BlanketOriginal(0));
    EXPECT_EQ(s->Standard_Header(15), "Std hd 15");
    EXPECT_EQ(s->Standard_Header(4), s->BlanketOriginal(0));
}

