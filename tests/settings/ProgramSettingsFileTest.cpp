/*
 * Checks that program settings survive a trip through the text file KD7.INI and through the
 * registry, and how loading treats missing, older, cut, damaged or differently encoded files. The
 * usual path is to change the fixture's settings, write them with save, edit the returned text if
 * needed, put it back under the same path and load it into a fresh object from m.settings(). The
 * scripted dialogs in m.ui record what the user was asked or told, so an answer has to be scripted
 * before the load that needs it. Load_ProgramImage_ADM returns 0 when there is no file, 1 when it
 * ends with the file still in place, and 6 when the user agreed to recreate it.
 */
#include "platform/AtomicFile.h"
#include "settings/schedules/ShemaGrupp.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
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

// GoogleTest builds a new fixture for every test, so neither the file nor the recorded dialogs
// carry over from one test to the next.
struct SettingsFileTest : ::testing::Test {
    // The machine must stay declared before the other two members: members are initialised in
    // declaration order, and both s and ini are made from it. Destruction runs the other way, so
    // the settings go before the machine they came from.
    SettingsMachine m;
    std::unique_ptr<ProgramSettings> s = m.settings();
    std::filesystem::path ini = m.config / "KD7.INI";

    // Writes to the same KD7.INI whichever object is passed, replacing the earlier file. A test
    // that needs the earlier contents must keep the returned string.
    std::string save(ProgramSettings& p) {
        p.SaveIniFile(PathToStored(m.config));
        return ReadFileText(ini);
    }
    // Every kind of value away from its default, and one block of each sub-object.
    void changeEverything(ProgramSettings& p) {
        p.Name = "Konsult Åsa";
        p.AnserString = "a1";
        p.AnserLogical = 1;
        p.GS().GShema(1).Namn = "Dag";
        p.GS().GShema(2).Mat(1, 1) = 0.25f;
        p.PrimEnergySort = 1;
        p.SKALA = 3;
        p.Adress().Climate()->Dir = "/klimat/filer";
        p.Adress().AverageYear()->FileName = "Medel.KDI";
        p.FirstDate = "2020/01/02";
        // The limit is set before the list is filled. Each SetMemory puts its file first, so after
        // b and then a, entry 1 is /p/a.kd7 and the count in use is 2.
        p.SetProjectFileMemoryNrMax(7);
        p.SetMemory("/p/b.kd7");
        p.SetMemory("/p/a.kd7");
        p.Pver = 4;
        p.toolbar = -1;
        p.prints().FontSize = 11;
        p.prints().Xs = 12.5f;
        p.prints().preview = true;
        p.prints().Status = 3;
        p.MScale = 55;
        p.ResDecimals = 2;
        p.SetLimitValue(2, 1, 26.5f);
        p.DiagOption_m2(10) = -1;
        p.Grunden_Width = 123456;
        p.SetLineColor(5, 2, 0x123456);
        p.Partdesk(5) = 1;
        // The standard value is written as True, so 0 is the value that differs.
        p.HourScale = 0;
        p.Batch_minne = 0;
        // Too small for a fixed handful of decimals: written with six decimals it would come back
        // as 0.
        p.Batch_andel_1 = 1.5e-10f;
        p.Batch_file_0 = "C:\\runs\\x.kd7";
        p.Language().SetDefinedLanguage("Svenska");
        p.Count_Form_Max(20) = 7;
        p.EkonomiFärg = 2;
        p.ClimatInputMode = 1;
        p.StaplesPropEMax = 250.75f;
        p.StaplesPropPSort = 3;
        p.EnergyCostSort = "SEK";
        p.PowerCostCool = 0.1f;
        p.StaplesPropMaxCol = 20;
        p.StaplesPropAutoStoreName = "Auto";
        p.StaplesPropPSortText = "MW";
        p.StaplesPropStacking = -1;
        p.StapleSizeData(2)->Width = 7777;
        p.StapleSizeData(2)->BW = true;
        // Set 4 has to be created before it can be named, since the settings start with three
        // sets. The count read back is therefore 4.
        p.StapleSizeDataNew(4);
        p.StapleSizeData(4)->Name = "Fyra";
        p.StaplesPropBW = -1;
        p.Precentation_Mode_D = 3;
        p.Indata_Mode = 2;
        // The reset comes first so that it cannot replace the three blanket values set after it.
        p.ResetBlanket();
        p.BlanketOriginal(1) = "Uppdragsgivare";
        p.BlanketHeader(29) = "Sist";
        p.BlanketHeaderIndex(29, 2) = 9;
        p.SortIndex_HygDay = 4;
        p.TypeStart2 = "Hyreshus";
        p.StdPr1(3) = 1;
        // For index 3 the standard row is 0010, whose third digit is StdPr2a, so here 0 is the
        // changed value, not 1.
        p.StdPr2a(3) = 0;
        p.StdPr3(40) = 1;
        p.GetBBRZone = 3;
        // Favourites are numbered from 0, so with a count of 8 the entry at index 7 is the last
        // one.
        p.TotalAnalys_Fav_ant = 8;
        p.TotalAnalys_Fav_Name(7) = "Min analys";
        p.TotalAnalys_Fav_File(7) = "/a/min.ftx";
        p.ExcelExportToClipboard = 1;
    }
};

}  // namespace

// Pins the exact text of a file with standard settings: the first line, the headings of the
// sub-objects, how values are spelled, and the order of the last lines. Lines end with CR LF, and
// a tab separates the name from the value even when the value is empty.
TEST_F(SettingsFileTest, FileStartsWithTheVersionLine) {
    std::string text = save(*s);
    // The two letters are also the version as a 16-bit number, low byte first: g is 0x67 and N is
    // 0x4E, which gives 0x4E67 = 20071. This lets a text file and an older binary image be told
    // apart by the same two bytes.
    EXPECT_EQ(text.substr(0, 2), "gN");
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "gN   Version of program:20071");
    EXPECT_NE(text.find("\r\nProgramSettings:\tKD7programsettings\r\nName\t\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nShemaGrupp:\tLGS\r\nExist\tTrue\r\nL_Antal\t0\r\nG_Antal\t2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nProgramVersion\t201705\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nAdressClass:\tLAdress\r\nProgramAdressSpec\tAdressSpecClass:\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPrinterPropClass:\tLPrints\r\nFontName\tArial\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nProgramSettings:\tLanguageClass\r\nDefinedLanguage:\tEnglish\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nmvarstaplesizedata(1)Name\tBred\r\nmvarstaplesizedata(1)Fontsize\t12\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nLLimitValue(1,2)\t1\r\n"), std::string::npos);
    // Compared with 0 as a number elsewhere, but spelled as a word in the file.
    EXPECT_NE(text.find("\r\nHourScale\tTrue\r\n"), std::string::npos);
    // With no recent files there are no entry lines at all, not empty ones.
    EXPECT_EQ(text.find("LProjectFileMemory("), std::string::npos);
    EXPECT_NE(text.find("\r\nExcelExportToClipboard\t0\r\nRunBackupsKept\t20\r\n"), std::string::npos);
    // The order of these four lines matters: the tests below imitate older files by cutting the
    // text at one of them, which also drops the lines after it.
    const std::string tail =
        "\r\nRunBackupsKept\t20\r\nExtendedGroundLayout\t0\r\nPrecentation_Mode_Start\t3\r\nNoSystemChoice\t0\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Indata_Mode stands twice.
    auto first = text.find("\r\nIndata_Mode\t");
    // Searching from first + 1 steps past the start of the first hit, so a match here is a second
    // line.
    EXPECT_NE(text.find("\r\nIndata_Mode\t", first + 1), std::string::npos);
}

// Comparing the two texts finds a changed value that is written but not read back, since the
// second file would then hold the standard value. It cannot find a value that is lost already when
// writing, as both texts would lack it; the field checks that follow cover that for the values
// they name.
TEST_F(SettingsFileTest, GoldenRoundTripOfTheWholeFile) {
    changeEverything(*s);
    std::string written = save(*s);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_TRUE(m.ui.said().empty());
    // This overwrites the file just loaded, so the comparison relies on the copy held in written.
    EXPECT_EQ(save(*again), written);

    EXPECT_EQ(again->Name, "Konsult Åsa");
    EXPECT_EQ(again->ProgramVersion, 201705);
    EXPECT_EQ(again->GS().GShema(1).Namn, "Dag");
    EXPECT_FLOAT_EQ(again->GS().GShema(2).Mat(1, 1), 0.25f);
    EXPECT_EQ(again->Adress().Climate()->Dir, "/klimat/filer");
    EXPECT_EQ(again->Adress().AverageYear()->FileName, "Medel.KDI");
    EXPECT_EQ(again->ProjectFileMemoryNrMax(), 7);
    EXPECT_EQ(again->ProjectFileMemoryNrAct, 2);
    EXPECT_EQ(again->ProjectFileMemory(1), "/p/a.kd7");
    EXPECT_FLOAT_EQ(again->prints().Xs, 12.5f);
    EXPECT_TRUE(again->prints().preview);
    EXPECT_EQ(again->prints().Status, 3);
    EXPECT_FLOAT_EQ(again->LimitValue(2, 1), 26.5f);
    EXPECT_EQ(again->LineColor(5, 2), 0x123456);
    EXPECT_EQ(again->HourScale, 0);
    EXPECT_EQ(again->Batch_minne, 0);
    EXPECT_FLOAT_EQ(again->Batch_andel_1, 1.5e-10f);
    EXPECT_EQ(again->Batch_file_0, "C:\\runs\\x.kd7");
    EXPECT_EQ(again->DefinedLanguage(), "Svenska");
    EXPECT_FLOAT_EQ(again->StaplesPropEMax, 250.75f);
    EXPECT_EQ(again->stapleSizeDataNrOf, 4);
    EXPECT_FLOAT_EQ(again->StapleSizeData(2)->Width, 7777);
    EXPECT_TRUE(again->StapleSizeData(2)->BW);
    EXPECT_EQ(again->StapleSizeData(4)->Name, "Fyra");
    EXPECT_EQ(again->BlanketOriginal(1), "Uppdragsgivare");
    EXPECT_EQ(again->BlanketHeaderIndex(29, 2), 9);
    EXPECT_EQ(again->StdPr1(3), 1);
    EXPECT_EQ(again->StdPr2a(3), 0);
    EXPECT_EQ(again->StdPr3(40), 1);
    EXPECT_EQ(again->TotalAnalys_Fav_ant, 8);
    EXPECT_EQ(again->TotalAnalys_Fav_File(7), "/a/min.ftx");
    EXPECT_EQ(again->ExcelExportToClipboard, 1);
}

// Seven files are remembered under a limit of 15, counting down from 7 so that file 1 ends up
// first and entry 5 is /p/5.kd7. Lowering the limit to 5 must then bring the saved count down to 5
// and leave out entries 6 and 7.
TEST_F(SettingsFileTest, RecentFileCountIsLoweredToTheListLength) {
    s->SetProjectFileMemoryNrMax(15);
    for (int i = 7; i >= 1; --i) s->SetMemory("/p/" + std::to_string(i) + ".kd7");
    s->SetProjectFileMemoryNrMax(5);
    std::string text = save(*s);
    EXPECT_NE(text.find("ProjectFileMemoryNrAct\t5\r\n"), std::string::npos);
    EXPECT_NE(text.find("LProjectFileMemory(5)\t/p/5.kd7\r\n"), std::string::npos);
    EXPECT_EQ(text.find("LProjectFileMemory(6)"), std::string::npos);
}

// One line holds four flags as digits, in the order StdPr1, StdPr2, StdPr2a, StdPr3. The digits
// 1011 therefore read as 1, 0, 1, 1; the single 0 in second place shows up a swapped order.
TEST_F(SettingsFileTest, StandardPrintDigits) {
    std::string text = save(*s);
    const std::string from = "StandardPrint(3)\t0010";
    // Must stop the test on failure, because replacing at npos would throw.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "StandardPrint(3)\t1011");
    WriteFileAtomic(ini, text);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->StdPr1(3), 1);
    EXPECT_EQ(again->StdPr2(3), 0);
    EXPECT_EQ(again->StdPr2a(3), 1);
    EXPECT_EQ(again->StdPr3(3), 1);
}

TEST_F(SettingsFileTest, TheRunBackupLimitIsKeptAndAFileWithoutItReadsQuietly) {
    s->RunBackupsKept = 7;
    std::string text = save(*s);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->RunBackupsKept, 7);
    // A file written before the limit existed ends one line earlier.
    WriteFileAtomic(ini, text.substr(0, text.find("RunBackupsKept\t")));
    auto older = m.settings();
    // 3 is neither the standard 20 nor the saved 7, so finding it afterwards shows that the load
    // left the field alone instead of resetting it.
    older->RunBackupsKept = 3;
    ASSERT_EQ(older->Load_ProgramImage_ADM(ini), 1);
    EXPECT_TRUE(m.ui.said().empty());
    EXPECT_EQ(older->RunBackupsKept, 3);  // as it was, like every field a file lacks
}

TEST_F(SettingsFileTest, TheGroundLayoutSettingIsKeptAndAFileWithoutItReadsQuietly) {
    s->ExtendedGroundLayout = 1;
    std::string text = save(*s);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->ExtendedGroundLayout, 1);
    // A file written before the setting existed ends with the run backups.
    WriteFileAtomic(ini, text.substr(0, text.find("ExtendedGroundLayout\t")));
    auto older = m.settings();
    ASSERT_EQ(older->Load_ProgramImage_ADM(ini), 1);
    EXPECT_TRUE(m.ui.said().empty());
    EXPECT_EQ(older->ExtendedGroundLayout, 0);
    // The cut is after this line, so the file still holds it.
    EXPECT_EQ(older->RunBackupsKept, 20);
}

TEST_F(SettingsFileTest, ThePresentationChoiceIsKeptAndAFileWithoutItReadsQuietly) {
    s->Precentation_Mode_Start = 2;
    s->Precentation_Mode_Select = 1;
    std::string text = save(*s);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->Precentation_Mode_Start, 2);
    EXPECT_EQ(again->Precentation_Mode_Select, 1);
    // A file written before the setting existed ends with the ground layout.
    WriteFileAtomic(ini, text.substr(0, text.find("Precentation_Mode_Start\t")));
    auto older = m.settings();
    ASSERT_EQ(older->Load_ProgramImage_ADM(ini), 1);
    EXPECT_TRUE(m.ui.said().empty());
    // The standard value, not the 2 that was saved, because that line was cut away.
    EXPECT_EQ(older->Precentation_Mode_Start, 3);
}

// The setting is on only for a value the program knows: 1 is read as 1, while a missing line and
// the value 7 both end as 0, without a question to the user.
TEST_F(SettingsFileTest, TheNoSystemChoiceIsKeptAndAFileWithoutItOrWithAStrayValueReadsAsOff) {
    s->NoSystemChoice = 1;
    std::string text = save(*s);
    ASSERT_NE(text.find("NoSystemChoice\t1\r\n"), std::string::npos);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->NoSystemChoice, 1);
    // A file written before the setting existed ends with the presentation choice.
    const std::string cases[][2] = {{text.substr(0, text.find("NoSystemChoice\t")), "no line"},
                                    {text.substr(0, text.find("NoSystemChoice\t")) + "NoSystemChoice\t7\r\n", "7"}};
    for (const auto& [file, what] : cases) {
        SCOPED_TRACE(what);
        WriteFileAtomic(ini, file);
        auto older = m.settings();
        ASSERT_EQ(older->Load_ProgramImage_ADM(ini), 1);
        EXPECT_TRUE(m.ui.said().empty());
        EXPECT_EQ(older->NoSystemChoice, 0);
    }
}

// Unlike a file that ends just before one of the newer last lines, a file that ends in the middle
// of the older fields counts as corrupt. Answering No keeps the fields read so far, leaves the
// others untouched and returns 1, as a complete load does.
TEST_F(SettingsFileTest, ACutFileAsksOnceAndNoKeepsTheRest) {
    changeEverything(*s);
    std::string text = save(*s);
    // Cut after field 40 (ResPrefixCo).
    auto cut = text.find("ResTArea\t");
    WriteFileAtomic(ini, text.substr(0, cut));
    auto again = m.settings();
    // Set before loading so that untouched fields can be told from overwritten ones. The full file
    // holds 0 for StdPr2a(3), so 1 can remain only if that line was not read.
    again->Temptyp = 9;
    again->StdPr2a(3) = 1;
    m.ui.scriptAnswer(AnswerNo);
    EXPECT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    ASSERT_EQ(m.ui.said().size(), 1u);
    EXPECT_EQ(m.ui.said()[0].text, "Corrupt inifile. Do you whant to recreate it?");
    EXPECT_EQ(m.ui.said()[0].title, "Error in reading inifile");
    EXPECT_EQ(again->ResDecimals, 2);   // read before the cut
    EXPECT_EQ(again->Temptyp, 9);       // after the cut: as it was
    EXPECT_EQ(again->StdPr2a(3), 1);
    EXPECT_TRUE(std::filesystem::exists(ini));
}

// Answering Yes discards even the fields that were read. Name stands near the top of the file and
// was read before the cut, yet it ends up empty. The load deletes the file and does not write a
// new one itself.
TEST_F(SettingsFileTest, ACutFileAnsweredYesIsRecreated) {
    changeEverything(*s);
    std::string text = save(*s);
    WriteFileAtomic(ini, text.substr(0, text.find("Raster\t")));
    auto again = m.settings();
    m.ui.scriptAnswer(AnswerYes);
    EXPECT_EQ(again->Load_ProgramImage_ADM(ini), 6);
    EXPECT_FALSE(std::filesystem::exists(ini));
    EXPECT_EQ(again->Name, "");  // standard settings
    EXPECT_EQ(again->SKALA, 0);
}

// A number beyond its field's range (a damaged file) makes the file corrupt
// like a cut one: the same question, No keeps what was read before it, Yes
// recreates the file. The start is not ended by it.
TEST_F(SettingsFileTest, ANumberBeyondItsFieldIsACorruptFile) {
    changeEverything(*s);
    const std::string text = save(*s);
    const auto at = text.find("\r\nResTArea\t");
    ASSERT_NE(at, std::string::npos);
    // Starts after the line's own leading CR LF, otherwise the search would find that one again.
    // The rest of the text from end begins with the CR LF that closes the edited line.
    const auto end = text.find("\r\n", at + 2);
    // 1e9999 is beyond what even a double can hold, while 99999 is an ordinary number that is too
    // large only for this field.
    for (const char* number : {"1e9999", "99999"}) {
        SCOPED_TRACE(number);
        WriteFileAtomic(ini, text.substr(0, at) + "\r\nResTArea\t" + number + text.substr(end));
        // No has to come before Yes: it leaves the damaged file in place for the second pass,
        // whereas Yes deletes it. The outer loop writes the file anew for the next number.
        for (const int answer : {AnswerNo, AnswerYes}) {
            // Forgets the dialogs of the previous pass, so that the count of one below concerns
            // this load alone.
            m.ui.clear();
            auto again = m.settings();
            again->Temptyp = 9;
            m.ui.scriptAnswer(answer);
            // Declared outside the macro, which wraps its statement in a block of its own.
            int status = 0;
            EXPECT_NO_THROW(status = again->Load_ProgramImage_ADM(ini));
            ASSERT_EQ(m.ui.said().size(), 1u);
            EXPECT_EQ(m.ui.said()[0].text, "Corrupt inifile. Do you whant to recreate it?");
            if (answer == AnswerNo) {
                EXPECT_EQ(status, 1);
                EXPECT_EQ(again->ResDecimals, 2);  // read before the damaged number
                EXPECT_EQ(again->Temptyp, 9);      // after it: as it was
                EXPECT_TRUE(std::filesystem::exists(ini));
            } else {
                EXPECT_EQ(status, 6);
                EXPECT_EQ(again->Name, "");  // standard settings
                EXPECT_FALSE(std::filesystem::exists(ini));
            }
        }
    }
}

// The image starts with the bytes 10 and 27 hex, read low byte first as 0x2710 = 10000, which is
// below 20071. Such a file is passed over quietly: the result is 1 but no field changes. The
// length 22 counts those two bytes and the 20 characters of text.
TEST_F(SettingsFileTest, MissingAndOlderFiles) {
    EXPECT_EQ(s->Load_ProgramImage_ADM(ini), 0);
    // An older binary image: the first 16-bit value is below 20071.
    WriteFileAtomic(ini, std::string("\x10\x27rest of an old image", 22));
    s->Name = "unchanged";
    EXPECT_EQ(s->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(s->Name, "unchanged");
    EXPECT_TRUE(m.ui.said().empty());
}

// In Windows-1252 the letter Å is the single byte C5, and followed by a plain s that is not valid
// UTF-8. The reader must convert such text, or the name would come back garbled.
TEST_F(SettingsFileTest, AWindows1252FileIsRead) {
    s->Name = "Åsa Öberg";
    std::string text = save(*s);
    WriteFileAtomic(ini, Utf8ToCp1252(text));
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    EXPECT_EQ(again->Name, "Åsa Öberg");
}

// The word passed in decides the direction, Save or Load. LatestDate is filled in by the save, in
// the object as well as in the registry, since the test never sets it.
TEST_F(SettingsFileTest, RegistryValues) {
    s->FirstDate = "2020/01/02";
    s->SetProjectFileMemoryNrMax(8);
    s->SetMemory("/x.kd7");
    s->Adress().Project()->Dir = "/projekt";
    s->Transfer_FromTo_Reg("Save");
    EXPECT_EQ(s->LatestDate, "2026/12/18");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "LatestDate"), "2026/12/18");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "DefinedLanguage"), "English");
    auto again = m.settings();
    // Differs from the English stored in the registry, so the last check can tell whether the load
    // applied the stored language.
    again->Language().SetDefinedLanguage("Svenska");
    again->Transfer_FromTo_Reg("Load");
    EXPECT_EQ(again->FirstDate, "2020/01/02");
    EXPECT_EQ(again->ProjectFileMemoryNrMax(), 8);
    EXPECT_EQ(again->ProjectFileMemoryNrAct, 1);
    EXPECT_EQ(again->Adress().Project()->Dir, "/projekt");
    EXPECT_EQ(again->DefinedLanguage(), "Svenska");  // read, not applied
}

// The size sets the settings start with ("Bred", "Smal", "Liten") are kept
// in the file under their built-in names and read as the names of whichever
// language the program shows; a name the user typed stays as typed. The
// user's side as the copy-graph window does it: a set saved again under the
// name its list shows, one renamed, new ones under typed names.
TEST_F(SettingsFileTest, StandardSizeSetNamesFollowTheLanguageAndTypedOnesStay) {
    // Replaces the fixture's own language files with the program's, because the expected names are
    // those of the real files.
    for (const char* f : {"english.cod", "svenska.cod"})
        std::filesystem::copy_file(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language" / f,
                                   m.program / "language" / f, std::filesystem::copy_options::overwrite_existing);
    struct Case {
        const char* file;
        const char* names[3];
    };
    const Case english{"english.cod", {"Wide", "Narrow", "Small"}};
    const Case swedish{"svenska.cod", {"Bred", "Smal", "Liten"}};
    // Switches an object's language; 2 is the result of a successful switch. A failed ASSERT
    // leaves only the lambda, so the test itself runs on.
    auto use = [&](ProgramSettings& p, const Case& c) {
        std::string f = c.file;
        ASSERT_EQ(p.Language().SetLanguage(f, m.program / "language"), 2) << c.file;
    };
    // The returned function keeps a reference to the settings, not a copy. It looks up texts in
    // the language in use when it is called, and must not outlive the object.
    auto texts = [](ProgramSettings& p) -> Texts { return [&p](int k) { return p.Language().Strings(k); }; };
    auto shown = [&](ProgramSettings& p, int i) {
        return ProgramSettings::StapleSizeShownName(p.StapleSizeData(i)->Name, texts(p));
    };
    // The counterpart of shown: it turns a typed name into the one to store. The set is created
    // first and named afterwards, for a number already in use as well as for a new one.
    auto saveAs = [&](ProgramSettings& p, int i, const std::string& typed) {
        p.StapleSizeDataNew(i);
        p.StapleSizeData(i)->Name = ProgramSettings::StapleSizeStoredName(typed, texts(p));
    };

    for (const auto& [from, to] : {std::pair{english, swedish}, std::pair{swedish, english}}) {
        SCOPED_TRACE(std::string(from.file) + " -> " + to.file);
        auto a = m.settings();
        use(*a, from);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(shown(*a, i), from.names[i - 1]);
        // The shown name is fetched as an argument, before the lambda makes the set anew. In
        // English this passes Wide, which is stored as Bred again.
        saveAs(*a, 1, shown(*a, 1));
        saveAs(*a, 2, "Rapport A4");
        saveAs(*a, 4, from.names[2]);  // typed as the language's standard name: that name
        // "Wide" is the standard name in English, a name of the user's own in Swedish.
        saveAs(*a, 5, "Wide");
        const std::string text = save(*a);
        EXPECT_NE(text.find("\r\nmvarstaplesizedata(1)Name\tBred\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nmvarstaplesizedata(4)Name\tLiten\r\n"), std::string::npos);

        auto b = m.settings();
        ASSERT_EQ(b->Load_ProgramImage_ADM(ini), 1);
        // The language is chosen after loading, so the names must be translated when shown, not
        // when the file is read.
        use(*b, to);
        EXPECT_EQ(b->stapleSizeDataNrOf, 5);
        EXPECT_EQ(shown(*b, 1), to.names[0]);
        EXPECT_EQ(shown(*b, 2), "Rapport A4");
        EXPECT_EQ(shown(*b, 3), to.names[2]);
        EXPECT_EQ(shown(*b, 4), to.names[2]);
        // Both directions give the same result by different ways. Typed in English, Wide is stored
        // as Bred and shown as Bred in Swedish. Typed in Swedish, it is the user's own name and
        // stored as Wide, which is also what English shows.
        EXPECT_EQ(shown(*b, 5), to.names[0]);
        EXPECT_EQ(b->StapleSizeData(5)->Name, to.names[0]);
        // And back in the language it was written in.
        use(*b, from);
        EXPECT_EQ(shown(*b, 1), from.names[0]);
        EXPECT_EQ(shown(*b, 2), "Rapport A4");
    }
}

// An older settings file names the climate statistics' folder
// "Climate/InfoFiles" and folders of another installation: where the data
// folder has the entry's folder, that one is read instead, and the user is
// told once which, named below the data folder (no absolute path); a folder
// that is there, and one the data folder lacks too, stay as stored.
TEST_F(SettingsFileTest, AStoredFolderThatIsNotThereBecomesTheDataFoldersWithAWord) {
    std::filesystem::create_directories(m.program / "climate");
    std::filesystem::create_directories(m.program / "Window_Descript");
    const std::string P = PathToStored(m.program);
    Adress& a = s->Adress();
    // Gives the entries folders based on the data folder first, so the five changed below are the
    // ones under test.
    a.reset(P);
    const std::string kept = PathToStored(m.config);
    // The folder part before InfoFiles is what has to be matched, and in another case: Climate
    // here, climate on disk.
    a.Energy()->Dir = P + "/Climate/InfoFiles";
    a.AverageYear()->Dir = "X:/Old/KD7/Climate/InfoFiles";
    a.Window()->Dir = "/gone/Window_Descript";
    a.People()->Dir = kept;
    a.Project()->Dir = "/gone/Project";
    // Called for the file it writes; the text is not needed.
    save(*s);
    auto again = m.settings();
    ASSERT_EQ(again->Load_ProgramImage_ADM(ini), 1);
    Adress& b = again->Adress();
    EXPECT_EQ(b.Energy()->Dir, P + "/climate");
    EXPECT_EQ(b.AverageYear()->Dir, P + "/climate");
    EXPECT_EQ(b.Window()->Dir, P + "/Window_Descript");
    EXPECT_EQ(b.People()->Dir, kept);
    EXPECT_EQ(b.Project()->Dir, P);  // projects go to the data folder itself
    // Several entries are replaced, two of them by the same folder, yet the user gets a single
    // message.
    ASSERT_EQ(m.ui.messages().size(), 1u);
    const std::string said = m.ui.messages().front();
    EXPECT_NE(said.find("climate"), std::string::npos) << said;
    EXPECT_NE(said.find("Window_Descript"), std::string::npos) << said;
    EXPECT_EQ(said.find(P), std::string::npos) << said;
    // A remaining %1 would mean that the folder names were not filled into the message text.
    EXPECT_EQ(said.find("%1"), std::string::npos) << said;
}
