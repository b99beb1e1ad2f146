// The simple measures analysis: the status records' arithmetic, the list
// and its slots, and the list file with its packed work files.
#include "analysis/SimpleAnalysis.h"
#include "analysis/SimpleAnalysisForm.h"

#include "base/TextFields.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <TempDir.h>
#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// The day and night energies add up, 10 + 5 = 15, but the powers do not: 3 and 4 give 4, not 7. A
// total power is a peak, so summing it like an energy would overstate it.
TEST(StatusRecords, SumsTotalsAndDifferences) {
    Total_Status_2_Class two;
    two.Day.Energy_tot = 10, two.Night.Energy_tot = 5, two.Day.Power_tot = 3, two.Night.Power_tot = 4;
    two.Sum();
    EXPECT_EQ(two.Total.Energy_tot, 15);
    EXPECT_EQ(two.Total.Power_tot, 4);
    EXPECT_EQ(two.Total.Rouel, 2);

    Total_Status_3_Class three;
    three.Internal_Rent = 7;
    // Zero clears the amounts but not Internal_Rent, so code that reuses a record still sees the
    // earlier rate until CalcDiff or an assignment replaces it.
    three.Energy_m2 = 3;
    three.Zero();
    EXPECT_EQ(three.Energy_m2, 0);
    EXPECT_EQ(three.Internal_Rent, 7);  // Zero leaves the rate
    three.Energy_tot = 50;
    three.Calc_M2_from_Tot(1000);
    EXPECT_EQ(three.Energy_m2, 50);  // MWh over 1000 m² is 50 kWh/m²
    three.Calc_M2_from_Tot(0);
    EXPECT_EQ(three.Energy_m2, 0);  // no floor area: 0, not a failure

    Total_Status_0_Class s;
    s.CoolingElectic.ActValue.Day.Energy_m2 = 9;
    s.SumEnergyTotals();
    EXPECT_EQ(s.Electric.ActValue.Day.Energy_m2, 0);  // cooling is in no total
    EXPECT_EQ(s.Energy.ActValue.Day.Energy_m2, 0);
    // The four figures differ so that each total shows which parts went into it: heating 2 + 3 =
    // 5, all energy 5 + 1 + 4 = 10, electricity 2 + 4 = 6. The cooling figure of 9 is still in the
    // record, so a total that took it in would be 9 too high.
    s.HeatingElectic.ActValue.Day.Energy_m2 = 2;
    s.HeatingEnergy.ActValue.Day.Energy_m2 = 3;
    s.UserElectic.ActValue.Day.Energy_m2 = 4;
    s.HotWaterEnergy.ActValue.Day.Energy_m2 = 1;
    s.Sum();
    s.SumEnergyTotals();
    EXPECT_EQ(s.Heating.ActValue.Day.Energy_m2, 5);
    EXPECT_EQ(s.HotWater.ActValue.Day.Energy_m2, 1);
    EXPECT_EQ(s.Energy.ActValue.Day.Energy_m2, 5 + 1 + 4);
    EXPECT_EQ(s.Electric.ActValue.Day.Energy_m2, 2 + 4);

    Total_Status_0_Class same = s;
    // The record is both the one written to and the one compared with, so CalcDiff has to give an
    // empty difference even when its argument is the object itself.
    same.CalcDiff(same, {});
    for (const Total_Status_1_Class* c : same.components())
        EXPECT_EQ(c->ActDifferans, Total_Status_2_Class{}) << "a state against itself differs by nothing";
}

TEST(StatusRecords, TheRateOfADifferenceIsTheInvestmentsRateOfReturn) {
    // 10 kkr saved a year for 10 years against 50 kkr: 15.1 % (annuity
    // factor 5 at 15.10 %: (1 − 1.151^−10) / 0.151 = 5.00).
    Total_Status_3_Class base, variant, d;
    base.EnergyCost_tot = 30;
    variant.EnergyCost_tot = 20;
    StatusEconomy e;
    e.Cost = 50, e.LifeTime = 10, e.Period = 10;
    // The difference is variant less base, 20 − 30 = −10, so a saving shows as a negative cost.
    // The rate is worked out from that drop, as 10 a year against the Cost of 50; with the two
    // arguments swapped there would be a loss and no such rate.
    d.CalcDiff(variant, base, e);
    EXPECT_EQ(d.EnergyCost_tot, -10);
    EXPECT_NEAR(d.Internal_Rent, 15.1, 0.1);
}

// MeasureAt only looks and gives null for an empty slot, while Measures makes the entry when it is
// missing. Slot 0 is the base building and the variants count from 1, so the count does not
// include the base.
TEST(SimpleList, SlotsCountsRemovalAndCopies) {
    TotalAnalyse_Simple_Class list;
    // These three slots are filled from construction, with other defaults than an entry made
    // later: 1000 and 0 for Cost and Interest here, against 100 and 5 from Measures(7). Code that
    // relies on a default must know which way the entry came about.
    for (int i : {-1, 0, 1}) {
        const auto* m = list.MeasureAt(i);
        ASSERT_NE(m, nullptr) << i;
        EXPECT_EQ(m->Name, "Ny åtgärd nr " + std::to_string(i));
        EXPECT_EQ(m->Cost, 1000);
        EXPECT_EQ(m->LifeTime, 50);
        EXPECT_EQ(m->Period, 50);
        EXPECT_EQ(m->Interest, 0);
    }
    EXPECT_EQ(list.Measures_NrOf(), 0);
    const auto* seven = list.Measures(7);
    EXPECT_EQ(seven->Name, "Ny åtgärd");
    EXPECT_EQ(seven->Cost, 100);
    EXPECT_EQ(seven->Interest, 5);
    // The highest slot is 255. Outside the range Measures returns null instead of making an entry,
    // so a caller with an unchecked index has to test the pointer.
    EXPECT_EQ(list.Measures(256), nullptr);
    EXPECT_EQ(list.Measures(-2), nullptr);
    // A count outside 0 to 255 raises no error; the list simply still reads 0 afterwards.
    for (int n : {256, -1}) {
        list.SetMeasures_NrOf(n);
        EXPECT_EQ(list.Measures_NrOf(), 0) << n;
    }
    list.SetMeasures_NrOf(4);
    for (int i = 1; i <= 4; ++i) list.Measures(i)->Name = "M" + std::to_string(i);
    // Only 1 to the count can be removed. Slot 0 is the base and 5 lies beyond the four variants,
    // so both calls leave the list as it is.
    list.RemoveItem(0);
    list.RemoveItem(5);
    EXPECT_EQ(list.Measures_NrOf(), 4);
    // The later entries move down one place, M3 to 2 and M4 to 3, and the place that the last one
    // left becomes empty.
    list.RemoveItem(2);
    EXPECT_EQ(list.Measures_NrOf(), 3);
    EXPECT_EQ(list.MeasureAt(2)->Name, "M3");
    EXPECT_EQ(list.MeasureAt(3)->Name, "M4");
    EXPECT_EQ(list.MeasureAt(4), nullptr);
    list.SetMeasures_NrOf(4);
    // Removing the last entry moves nothing down, so its slot must be emptied separately.
    // Otherwise raising the count again would bring the removed variant back.
    list.RemoveItem(4);
    list.SetMeasures_NrOf(4);
    EXPECT_EQ(list.MeasureAt(4)->Name, "Ny åtgärd");  // a fresh one
    // Switching reports a slot outside the range by returning false. The order is now M1, M3, M4
    // and a fresh entry, and the valid switch of 1 and 2 puts M3 first, which the copy below must
    // keep.
    EXPECT_FALSE(list.SwitchItem(1, 300));
    EXPECT_TRUE(list.SwitchItem(1, 2));
    EXPECT_EQ(list.MeasureAt(1)->Name, "M3");

    TotalAnalyse_Simple_Class copy;
    copy.CopyOf(list);
    EXPECT_EQ(copy.Measures_NrOf(), 4);
    EXPECT_EQ(copy.MeasureAt(1)->Name, "M3");
    EXPECT_EQ(copy.MeasureAt(-1)->Name, "Ny åtgärd nr -1");  // slot −1 is not copied
}

TEST(SimpleList, AListWithoutSupplyLeavesTheHeatRecordsEmpty) {
    TotalAnalyse_Simple_Class list;
    SimpleCalculation calc;
    calc.floorArea = 100;
    calc.buildingElDay = 2;
    // The same calculation is used for the base and for the variant, so the yearly saving must be
    // exactly 0. Only the floor area and the daytime building electricity are set; the heat
    // figures have no supply to come from.
    list.SetGround(calc);
    list.CheckMeasure(1);
    list.GetResult(list.Ground(), list.Measures(1), calc);
    const auto& s = list.MeasureAt(1)->Status;
    EXPECT_EQ(s.HeatingEnergy.ActValue.Total.Energy_tot, 0);
    EXPECT_EQ(s.BuildingElectic.ActValue.Day.Energy_tot, 0.2f);  // 2 kWh/m² × 100 m² = 0.2 MWh
    // After these calls the list's own Status holds the figures too, here per m², and not only the
    // entry that was calculated.
    EXPECT_EQ(list.Status.BuildingElectic.ActValue.Day.Energy_m2, 2);
    EXPECT_EQ(list.MeasureAt(1)->YearSaving(), 0);
}

// ---- the list file ----

TotalAnalyse_Simple_Class ThreeVariants() {
    TotalAnalyse_Simple_Class list;
    list.Name = "Kv. Eken";
    list.SetMeasures_NrOf(3);
    const char* names[] = {"Fönster", "Tilläggsisolering", "FTX"};
    // Costs of 100.5, 201 and 301.5 and lives of 21, 22 and 23 years differ by place, so swapped
    // entries show up. All are exact in a float, which lets the round trip be compared with plain
    // equality. The names and the line break in the description test the string coding.
    for (int i = 1; i <= 3; ++i) {
        auto* m = list.Measures(i);
        m->Name = names[i - 1];
        m->Index = static_cast<std::int16_t>(i);
        m->Description = "Rad 1\r\nRad 2";
        m->Cost = 100.5f * i;
        m->Maintenance = 1.25f;
        m->LifeTime = 20.0f + i;
    }
    return list;
}

// Compares the fields that the list file is expected to carry, starting from the base in slot 0;
// Status, Period and Interest are left out. A failed ASSERT leaves only this helper, so the
// calling test goes on to its next check.
void ExpectSameList(const TotalAnalyse_Simple_Class& a, const TotalAnalyse_Simple_Class& b) {
    EXPECT_EQ(a.Name, b.Name);
    ASSERT_EQ(a.Measures_NrOf(), b.Measures_NrOf());
    for (int i = 0; i <= a.Measures_NrOf(); ++i) {
        const auto *x = a.MeasureAt(i), *y = b.MeasureAt(i);
        ASSERT_TRUE(x && y) << i;
        EXPECT_EQ(x->Name, y->Name);
        EXPECT_EQ(x->Index, y->Index);
        EXPECT_EQ(x->Filename, y->Filename);
        EXPECT_EQ(x->FilenameDir, y->FilenameDir);
        EXPECT_EQ(x->Description, y->Description);
        EXPECT_EQ(x->Cost, y->Cost);
        EXPECT_EQ(x->Maintenance, y->Maintenance);
        EXPECT_EQ(x->LifeTime, y->LifeTime);
    }
}

TEST(SimpleListFile, RoundTripsWithPackedFilesByteForByte) {
    // The bytes wrap at 256, so element 37 is 259 − 256 = 3. As 7 is odd, the pattern runs through
    // all 256 byte values, zero included, and a reader that treated some value as an end mark
    // would fail.
    Bytes project(5000);
    for (std::size_t i = 0; i < project.size(); ++i) project[i] = static_cast<std::uint8_t>(i * 7);
    // An empty packed file stands before a large one, so a length of 0 must keep its name and must
    // not shift the file after it.
    const std::vector<std::vector<PackedFile>> fileSets = {{}, {{"File_1.kd7", {}}, {"File_2.kd7", project}}};
    for (const TotalAnalyse_Simple_Class& list : {TotalAnalyse_Simple_Class{}, ThreeVariants()}) {
        for (const auto& files : fileSets) {
            const Bytes bytes = WriteSimpleList(list, files);
            const SimpleListFile back = ReadSimpleList(bytes);
            ExpectSameList(list, back.list);
            ASSERT_EQ(back.files.size(), files.size());
            for (std::size_t k = 0; k < files.size(); ++k) {
                EXPECT_EQ(back.files[k].name, files[k].name);
                EXPECT_EQ(back.files[k].bytes, files[k].bytes);
            }
            // Writing what was read must give the same bytes. This also catches a stored value
            // that the reader drops or changes but ExpectSameList does not compare.
            EXPECT_EQ(WriteSimpleList(back.list, back.files), bytes);
        }
    }
}

TEST(SimpleListFile, TheSmallestFileHasTheGivenLength) {
    TotalAnalyse_Simple_Class list;
    list.Name = "A";
    BinaryWriter name, measure;
    WriteCodedString(name, "A");
    const auto& m = *list.MeasureAt(0);
    // The base is written even when the count is 0. Only the lengths matter here, so zeros stand
    // in for the numbers, and the strings go through WriteCodedString so that the sum follows the
    // coding.
    measure.i32(0);
    for (const std::string& t : {m.Name}) WriteCodedString(measure, t);
    measure.i16(0);
    for (const std::string& t : {m.Filename, m.FilenameDir, m.Description}) WriteCodedString(measure, t);
    measure.f32(0), measure.f32(0), measure.f32(0);
    // Before the base come two 4-byte stamps, the name and the 2-byte count; 14 fixed bytes follow
    // it. The tests below that overwrite the count depend on this layout.
    EXPECT_EQ(WriteSimpleList(list, {}).size(), 4 + 4 + name.size() + 2 + measure.size() + 4 + 2 + 4 + 4);
}

TEST(SimpleListFile, UnsafeNamesBadCountsAndCutsAreRefusedAndTheFolderIsUntouched) {
    test::TempDir tmp;
    const fs::path work = tmp.path() / "TOTAL";
    ReplaceWorkFiles(work, {{"File_1.kd7", {1, 2, 3}}});
    const TotalAnalyse_Simple_Class list = ThreeVariants();
    // The writer takes any name, so the refusal has to come from the reader. The cases are a
    // parent folder with either separator, an absolute path, a wrong extension, a missing number
    // and a letter after the number.
    for (const std::string bad : {"..\\..\\x.kd7", "../x.kd7", "/etc/x.kd7", "File_1.txt", "File_.kd7", "File_1a.kd7"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadSimpleList(WriteSimpleList(list, {{bad, {9}}})), FormatError);
    }
    Bytes many = WriteSimpleList(list, {});
    // The count stands after the two stamps and the name.
    BinaryWriter head;
    WriteCodedString(head, list.Name);
    const std::size_t at = 8 + head.size();
    // The count is stored low byte first: 0x2c + 0x01 × 256 = 44 + 256 = 300, above the limit of
    // 255.
    many[at] = 0x2c, many[at + 1] = 0x01;  // 300
    EXPECT_THROW(ReadSimpleList(many), FormatError);
    const Bytes whole = WriteSimpleList(list, {{"File_3.kd7", {4, 5, 6, 7}}});
    // Every shorter beginning of the file, from 0 bytes to one byte less than the whole, must end
    // in a FormatError. A length or count read from a cut file may therefore never be taken as
    // complete.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(ReadSimpleList(cut), FormatError) << n;
    }
    const auto files = ReadWorkFiles(work);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].bytes, (Bytes{1, 2, 3}));
}

TEST(SimpleListFile, ADamagedFileIsToldInTheChosenLanguage) {
    const TotalAnalyse_Simple_Class list = ThreeVariants();
    Bytes many = WriteSimpleList(list, {});
    BinaryWriter head;
    WriteCodedString(head, list.Name);
    const std::size_t at = 8 + head.size();
    many[at] = 0x2c, many[at + 1] = 0x01;  // 300
    // Two packed files with one name would land on the same path in the work folder, so the reader
    // refuses the list instead of letting one replace the other.
    const Bytes twice = WriteSimpleList(list, {{"File_3.kd7", {4}}, {"File_3.kd7", {5}}});
    // Cutting 12 bytes reaches the packed file, whose stated length then exceeds what is left and
    // gets its own message. Cutting 2 takes only half of the closing 4-byte stamp and gives the
    // general end-of-file message.
    const Bytes whole = WriteSimpleList(list, {{"File_3.kd7", {4, 5, 6, 7}}});
    const struct {
        const char* what;
        Bytes file;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"300 measures", many, "holds 300 measures; at most 255", "har 300 åtgärder; högst 255"},
        {"an unsafe name", WriteSimpleList(list, {{"../x.kd7", {9}}}), "\"../x.kd7\" is not a work file",
         "\"../x.kd7\" är ingen arbetsfil"},
        {"a name twice", twice, "\"File_3.kd7\" stands twice", "\"File_3.kd7\" står två gånger"},
        {"cut inside the packed file", Bytes(whole.begin(), whole.end() - 12), "is longer than the analysis file",
         "är längre än analysfilen"},
        {"cut in the last stamp", Bytes(whole.begin(), whole.end() - 2), "Unexpected end of file",
         "Filen tar slut för tidigt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages([&] { ReadSimpleList(c.file); }, c.english, c.swedish);
    }
}

TEST(SimpleListFile, ReplacingWorkFilesKeepsOnlyTheAnalysissOwn) {
    test::TempDir tmp;
    const fs::path work = tmp.path() / "TOTAL";
    fs::create_directories(work);
    WriteFileAtomic(work / "File_9.kd7", std::string_view("old"));
    WriteFileAtomic(work / "notes.txt", std::string_view("kept"));
    // File_9.kd7 has the form of a work file but is not in the new set, so it is deleted.
    // notes.txt does not have that form and must survive, as the folder may hold other things.
    ReplaceWorkFiles(work, {{"File_1.kd7", {}}, {"File_2.kd7", {1}}});
    const auto files = ReadWorkFiles(work);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "File_1.kd7");
    EXPECT_TRUE(files[0].bytes.empty());
    EXPECT_TRUE(fs::exists(work / "notes.txt"));
    EXPECT_FALSE(fs::exists(work / "File_9.kd7"));
}

// ---- the form ----

TEST(SimpleAnalysisForm, EditingPlacesQuestionsAndFolderNames) {
    // The list has a base and three variants, hence four entries. Editing works on a copy: the
    // deletion below changes what the box shows, but the analysis still has three variants after
    // the cancel.
    SimpleAnalysisForm f(ThreeVariants());
    const auto entries = f.OpenEdit(false);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], "Utgångsbyggnad");
    EXPECT_EQ(entries[3], "Åtgärd nr 3");
    SimplePlaceView base = f.Choose(0);
    EXPECT_FALSE(base.deleteShown || base.upShown || base.downShown || base.allFieldsShown);
    // The first variant cannot move up, because the place above it belongs to the base, which can
    // be neither moved nor deleted.
    SimplePlaceView first = f.Choose(1);
    EXPECT_TRUE(first.deleteShown && first.downShown && !first.upShown);
    SimplePlaceView last = f.Choose(3);
    EXPECT_TRUE(last.upShown && !last.downShown);
    // Field 0 is the name of the chosen place, here 3, so the question already uses the new name
    // and not FTX. Field 2 takes a number and refuses a word.
    f.SetPlaceField(0, "Fönster");
    EXPECT_EQ(f.DeleteQuestion(3), "Vill du ta bort åtgärd nr3 Fönster?");
    EXPECT_FALSE(f.SetPlaceField(2, "tio"));
    EXPECT_EQ(f.Delete(3), 2);  // the last entry goes: the choice moves to the new last
    EXPECT_TRUE(f.editChanged());
    f.CancelEdit(false);
    EXPECT_EQ(f.analysis().Measures_NrOf(), 3);  // nothing kept

    f.SetName("Test");
    // Opening with true adds a place for a new variant: the base, three variants and the new one
    // make five entries, and the new one is number 4.
    f.OpenEdit(true);
    EXPECT_EQ(f.EditEntries().size(), 5u);
    f.Choose(4);
    // The analysis name becomes the folder and the place number is padded to three digits, 4 to
    // 004. The names below hold a separator, step up a folder or are empty, and they give no path
    // at all.
    EXPECT_EQ(f.PlaceFile("/u/TOTAL")->generic_string(), "/u/TOTAL/Test/Fil_004.kd7");
    for (const std::string bad : {"../x", "a/b", "..", "", "c:\\d"}) {
        f.SetName(bad);
        EXPECT_FALSE(f.PlaceFile("/u/TOTAL")) << bad;
    }
}

// The two diagrams ("Visa totalanalys- diagram", "Visa före efter
// diagram"): their titles and series are in the chosen language; the
// variants' names are names.
TEST(SimpleAnalysisForm, TheDiagramsSpeakTheChosenLanguage) {
    SimpleAnalysisForm f(ThreeVariants());
    const std::vector<std::string> names = {"Fönster", "Tilläggsisolering", "FTX"};
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* before;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Before"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Före"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        std::vector<test::ShownText> shown;
        for (const SimpleDiagram& d : {f.ValuesDiagram(texts), f.BeforeAfterDiagram(texts)}) {
            EXPECT_EQ(d.categories, names);
            shown.push_back({"title", d.title});
            for (const std::string& s : d.series) shown.push_back({"series", s});
        }
        EXPECT_EQ(f.BeforeAfterDiagram(texts).series.at(0), c.before);
        std::string all;
        // The variants' names are handed over as well, so that Swedish names do not count as
        // foreign in the English run. The findings are joined so that one failure lists them all.
        for (const std::string& w : test::ForeignTexts(shown, c.shown, names)) all += "\n  " + w;
        EXPECT_TRUE(all.empty()) << all;
    }
}

// The names the program gives (the base, a variant without a typed name,
// the editing box's places, the box a refusal names) are said in the chosen
// language; a typed name and the names read with the analysis stay.
TEST(SimpleAnalysisForm, TheNamesTheProgramGivesSpeakTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* base;
        const char* variant;
        const char* place;
        const char* refused;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Base building", "New measure no 2", "Measure no 2",
                  "Maintenance cost"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Utgångsbyggnad", "Ny åtgärd nr 2", "Åtgärd nr 2",
                  "Underhållskostnad"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SimpleAnalysisForm f(TotalAnalyse_Simple_Class{});
        // The language must be set before StoreGround, because the base gets its name there and
        // keeps it as text.
        f.texts = test::LanguageFile(c.file);
        SimpleCalculation calc;
        f.StoreGround(calc);
        f.NewVariant();
        f.variantMaintenance = "x";
        const std::optional<std::string> refused = f.ConfirmVariant(calc, 5);
        EXPECT_EQ(refused, c.refused);
        // NewVariant also clears the boxes: the "x" would otherwise still be in the maintenance
        // box and the next confirmation would be refused too.
        f.NewVariant();
        f.variantName = "Fönster";
        ASSERT_EQ(f.ConfirmVariant(calc, 5), std::nullopt);
        // No name is typed, so the program gives one from the place in the list. The refused
        // attempt took no number, which makes this variant number 2 and not 3.
        f.NewVariant();
        ASSERT_EQ(f.ConfirmVariant(calc, 5), std::nullopt);
        ASSERT_EQ(f.Rows().size(), 2u);
        EXPECT_EQ(f.Rows()[0].name, "Fönster");
        EXPECT_EQ(f.Rows()[1].name, c.variant);
        ASSERT_NE(f.analysis().Ground(), nullptr);
        EXPECT_EQ(f.analysis().Ground()->Name, c.base);
        const std::vector<std::string> entries = f.OpenEdit(false);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0], c.base);
        // The editing box labels a place by its number, not by the variant's own name, so this
        // differs from the name in Rows.
        EXPECT_EQ(entries[2], c.place);
        // A failed EXPECT does not stop the test, so the refusal may be empty here and value_or
        // keeps the access valid.
        std::vector<test::ShownText> shown = {{"refused", refused.value_or("")}};
        for (const std::string& e : entries) shown.push_back({"place", e});
        std::string all;
        for (const std::string& w : test::ForeignTexts(shown, c.shown)) all += "\n  " + w;
        EXPECT_TRUE(all.empty()) << all;
    }
}

TEST(SimpleAnalysisForm, AVariantNeedsNumbersAndABase) {
    SimpleAnalysisForm f(TotalAnalyse_Simple_Class{});
    EXPECT_FALSE(f.CanAddVariant());
    SimpleCalculation calc;
    f.StoreGround(calc);
    EXPECT_TRUE(f.CanAddVariant());
    f.NewVariant();
    // The whole box must be a number; digits followed by a unit are refused. The answer names the
    // box at fault, and no variant is added.
    f.variantInvestment = "12 kkr";
    EXPECT_EQ(f.ConfirmVariant(calc, 5), "Investeringskostnad");
    EXPECT_EQ(f.analysis().Measures_NrOf(), 0);
    // The refused variant is still open, so correcting the box and confirming again is enough,
    // without a new NewVariant. A decimal comma is accepted, while the row shows 12.5 with a
    // point.
    f.variantInvestment = "12,5";
    f.variantName = "Fönster";
    EXPECT_EQ(f.ConfirmVariant(calc, 5), std::nullopt);
    ASSERT_EQ(f.Rows().size(), 1u);
    EXPECT_EQ(f.Rows()[0].name, "Fönster");
    EXPECT_EQ(f.Rows()[0].investment, "12.5");
    EXPECT_EQ(f.Rows()[0].saving, "0.000");
    // Saving nothing, the variant has no rate: "–", not a rate of 0.00.
    EXPECT_EQ(f.Rows()[0].internalRate, "–");
}

}  // namespace
}  // namespace kd7
