// The measure record and the analysis that holds it: defaults, list growth,
// costs in kronor by hand calculation, description sentences, prices, the
// built-in packages and the filed layout.
#include "model/analysis/TotalAnalysClass.h"
#include "base/TextFields.h"
#include "platform/Errors.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace kd7 {
namespace {

// Mode 0 of FileHandler writes the record and mode 1, used in ReadBack, reads it. The measure is
// taken by non-const reference because the same method serves both directions.
Bytes Filed(TotalAnalysÅtgärdClass& m) {
    BinaryWriter w;
    ValueFile f(w);
    m.FileHandler(0, f);
    return w.take();
}

// Reads one record from the start of the bytes. The optional count tells how far the reader came,
// so a caller can show that nothing was left over, which a comparison of the fields alone would
// miss.
TotalAnalysÅtgärdClass ReadBack(const Bytes& b, std::size_t* used = nullptr) {
    BinaryReader r(b);
    ValueFile f(r);
    TotalAnalysÅtgärdClass m;
    m.FileHandler(1, f);
    if (used) *used = r.position();
    return m;
}

// Walls 100/80/100/80 and windows 20/10/20/10 m²: W − G = 360 − 60 = 300.
MeasureBuilding Building() {
    MeasureBuilding b;
    const float walls[] = {100, 80, 100, 80}, windows[] = {20, 10, 20, 10};
    // The arrays start at 0 while the facade shares of a measure start at 1, so Wall[0] belongs to
    // facade 1. Facades 1 and 3 each have 100 − 20 = 80 m² without windows, facades 2 and 4 each
    // 80 − 10 = 70 m².
    for (int d = 0; d < 4; ++d) {
        b.Wall[d] = walls[d];
        b.Window[d] = windows[d];
    }
    b.Roof = 40;
    b.Base = 30;
    // The area gives whole figures in the cost tests: at 75 m² a flat it makes 20 flats.
    b.Totalyta = 1500;
    return b;
}

TEST(MeasureRecord, DataGrowsOnReadAndFacadeEndsAreGroundAndRoof) {
    TotalAnalysÅtgärdClass m;
    EXPECT_EQ(m.DataAntal(), 0);
    // The read itself makes the list longer and fills the new places with "0". That is why the
    // count is asked both before and after it: looking at a figure changes what is filed.
    EXPECT_EQ(m.Data(5), "0");
    EXPECT_EQ(m.DataAntal(), 5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.Data(i), "0") << i;
    // Figures are numbered from 1, so place 0 is refused instead of growing the list.
    EXPECT_THROW(m.Data(0), RangeError);

    EXPECT_EQ(m.fasad(0), 0.0f);  // Ground of a new measure
    EXPECT_EQ(m.fasad(5), 1.0f);  // ROOF
    EXPECT_EQ(m.fasad(3), 1.0f);
    // An index above the four facades lands on the roof: 9 writes the same field that fasad(5)
    // reads. The checks after it show that neither the facades nor the ground moved along.
    m.SetFasad(9, 0.5f);
    EXPECT_EQ(m.ROOF, 0.5f);
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(m.fasad(d), 1.0f);
    EXPECT_EQ(m.Ground, 0.0f);
}

TEST(MeasureRecord, NumValueHTakesEitherDecimalSign) {
    struct Case {
        const char* text;
        double expected;
    } const cases[] = {{"0,75", 0.75}, {"0.75", 0.75}, {"letters", 0}, {"", 0}, {"-20,00", -20}, {" 12abc", 12}};
    // The number at the start of the text counts, after any blanks, and what follows it is
    // dropped, so " 12abc" gives 12. A text without a leading number gives 0 and no error, which
    // means a caller cannot tell it from a typed 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumValueH(c.text), c.expected) << c.text;
}

TEST(MeasureRecord, HelpTextsAreFiledWithTheirCount) {
    TotalAnalysÅtgärdClass m;
    (void)m.Help(1);
    // The count is the highest index set, not the number of texts. Setting 0 and 1 afterwards does
    // not lower it, and index 0 is stored in addition to the counted ones, so a count of 3 means
    // four texts.
    m.SetHelp(3, "beskrivning");
    m.SetHelp(0, "noll");
    m.SetHelp(1, "katalog");
    EXPECT_EQ(m.HelpAntal(), 3);
    const Bytes b = Filed(m);
    const TotalAnalysÅtgärdClass r = ReadBack(b);
    EXPECT_EQ(r.HelpAntal(), 3);
    EXPECT_EQ(r.Help(0), "noll");
    EXPECT_EQ(r.Help(1), "katalog");
    // A place that was skipped is filed as an empty text, so the later texts keep their index.
    EXPECT_EQ(r.Help(2), "");
    EXPECT_EQ(r.Help(3), "beskrivning");

    // Filed layout by hand: the help count follows data, zone and room
    // tables; four coded texts follow it.
    TotalAnalysÅtgärdClass bare;
    const std::size_t without = Filed(bare).size();
    // Even an empty text raises the count to 3. The count is in the record of a bare measure too,
    // so the size grows by the texts 0 to 3 alone.
    bare.SetHelp(3, "");
    BinaryWriter four;
    for (int i = 0; i < 4; ++i) WriteCodedString(four, "");
    EXPECT_EQ(Filed(bare).size(), without + four.size());
}

TEST(MeasureRecord, NoDataFilesCountZero) {
    TotalAnalysÅtgärdClass m;
    const Bytes b = Filed(m);
    // GlobalString, nr, Namn, Datum ... the data count sits behind the
    // reserved Integer at a fixed offset from the end of the scalar part.
    BinaryWriter head;
    // The expected start of the record is built field by field with the same writer. Changing the
    // order or width of a leading field breaks this comparison, and with it the reading of records
    // already filed.
    WriteCodedString(head, "");
    head.i16(0);
    WriteCodedString(head, "Ny åtgärd");
    head.f64(0);
    head.i16(0);
    head.i16(0);
    head.i16(1);
    // Must stop the test when it fails, because memcmp below reads head.size() bytes from the
    // record.
    ASSERT_GT(b.size(), head.size());
    EXPECT_EQ(0, std::memcmp(b.data(), head.data().data(), head.size()));
    std::size_t used = 0;
    const auto r = ReadBack(b, &used);
    // A reader that expected a figure after the zero count would end at another position or run
    // out of bytes.
    EXPECT_EQ(used, b.size());
    EXPECT_EQ(r.DataAntal(), 0);
}

TEST(MeasureRecord, StandardDetailsOfTheSolarTypes) {
    TotalAnalysÅtgärdClass m;
    m.typ = 14;
    // The details follow from typ, so typ has to be set before the call. Setting typ alone does
    // not renew them.
    m.SetStandardDetalj();
    EXPECT_EQ(m.Detalj(3), -20.0f);
    EXPECT_EQ(m.DetaljText(6), "ingen");
    EXPECT_EQ(m.AntalDetaljer(), 9);
    m.typ = 15;
    m.SetStandardDetalj();
    // The call for type 15 replaces what type 14 left: −20 becomes −99.
    EXPECT_EQ(m.Detalj(3), -99.0f);
    EXPECT_EQ(m.Detalj(7), 0.0f);
    EXPECT_EQ(m.DetaljSort(8), "");
    m.typ = 2;
    // A type without standard details clears all 26 places, so nothing of the solar type stays
    // behind after a change of type.
    m.SetStandardDetalj();
    for (int k = 0; k <= 25; ++k) {
        EXPECT_EQ(m.Detalj(k), 0.0f);
        EXPECT_EQ(m.DetaljText(k), "");
    }
    m.typ = 3;
    // A type without named details gets a name made up from the detail and type numbers instead of
    // an empty one.
    EXPECT_EQ(m.DetaljNamn(2), "Detalj 2 för typ 3");
    m.typ = 13;
    EXPECT_EQ(m.AntalDetaljer(), 0);
}

// Fills a measure with values far outside what an editor would allow, such as a type of −20000,
// since filing has to carry any value unchanged. The standard leaves the results of the
// distributions to the library, so the same seed may give other values elsewhere. Tests must
// therefore compare a measure with its own copy and not with fixed figures. A new filed field
// should be set here too, or the round trip runs on its default and proves little.
TotalAnalysÅtgärdClass RandomMeasure(std::mt19937& g) {
    std::uniform_int_distribution<int> i16(-32768, 32767), small(0, 12);
    std::uniform_real_distribution<float> f(-1e6f, 1e6f);
    auto text = [&] {
        std::string s;
        for (int k = small(g); k > 0; --k) s += static_cast<char>('a' + small(g));
        // The ending makes each text non-empty and puts letters outside ASCII through the coding
        // of the strings.
        return s + "åäö";
    };
    auto s16 = [&] { return static_cast<std::int16_t>(i16(g)); };
    TotalAnalysÅtgärdClass m;
    m.GlobalString = text();
    m.nr = s16();
    m.Namn = text();
    // A quarter of a day is exact in binary, so the date can be compared for equality after
    // reading.
    m.Datum.serial = 45000.25;
    m.typ = s16();
    m.UnderTyp = s16();
    m.Version = s16();
    for (int d = 0; d <= 4; ++d) m.SetFasad(d, f(g));
    m.ROOF = f(g);
    m.Ground = f(g);
    m.Beskrivning = text();
    m.EfterAnnanÅtgärd = s16();
    m.kostnad = f(g);
    m.KostnadSort = s16();
    m.KostnadSortAntal = s16();
    m.Brukstid = s16();
    m.prioritet = f(g);
    m.Färg = 0x123456;
    m.Andel = f(g);
    m.SkallGrupp = s16();
    m.KombinationsIndex = s16();
    m.EjKombinationsIndex = s16();
    m.UseHorisont = s16();
    m.UseHorisontFile = text();
    m.WorkDayAction = s16();
    m.WeekEndAction = s16();
    m.PartOfRoom = s16();
    m.PartOfBatch = s16();
    m.ÅtgärdadArea = f(g);
    m.ÅtgärdadAreaLock = s16();
    // At least one figure and at most 13. Data(k) returns a reference and grows the list, so
    // assigning to the next place is enough.
    for (int k = 1, n = small(g) + 1; k <= n; ++k) m.Data(k) = text();
    for (int k = 1; k <= 255; ++k) m.RumVal(k) = f(g);
    m.SetHelp(small(g) + 1, text());
    for (int k = 0; k <= 25; ++k) {
        m.Detalj(k) = f(g);
        m.DetaljText(k) = text();
    }
    m.DayAction = f(g);
    m.NightAction = f(g);
    m.DriftKostnad = f(g);
    m.DriftKostnadSort = s16();
    m.DriftKostnadSortAntal = s16();
    m.Detajed_indata = s16();
    m.Detajed_indata_enabled = s16();
    m.OrdningsPlats = s16();
    return m;
}

TEST(MeasureRecord, RandomMeasuresRoundTripByteForByteAndCopyEqual) {
    std::mt19937 g(126);
    for (int round = 0; round < 20; ++round) {
        TotalAnalysÅtgärdClass m = RandomMeasure(g);
        const Bytes b = Filed(m);
        std::size_t used = 0;
        TotalAnalysÅtgärdClass r = ReadBack(b, &used);
        EXPECT_EQ(used, b.size());
        // Filing the copy again and comparing bytes also covers a field that the comparison of
        // measures might leave out. The comparison after it covers the values in memory.
        EXPECT_EQ(Filed(r), b) << round;
        EXPECT_TRUE(r == m) << round;
        TotalAnalysÅtgärdClass c;
        c.CopyOf(m);
        // Set by hand before the comparison, so the test does not depend on whether CopyOf takes
        // the printed text along.
        c.GlobalString = m.GlobalString;
        EXPECT_TRUE(c == m) << round;
        // The treated share, day and night factors survive the editor's copy.
        EXPECT_EQ(c.Andel, m.Andel);
        EXPECT_EQ(c.DayAction, m.DayAction);
        EXPECT_EQ(c.ÅtgärdadArea, m.ÅtgärdadArea);
    }
}

TEST(MeasureRecord, TruncatedOrOverlongRecordLeavesTheMeasureAsItWas) {
    std::mt19937 g(7);
    TotalAnalysÅtgärdClass m = RandomMeasure(g);
    const Bytes b = Filed(m);
    // The cuts hit an empty input, the leading fields, the middle and the very last byte. The last
    // one is the hardest: nearly all fields have been read when the error comes, so the reader
    // must not hand over values to the measure until the whole record is in.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, b.size() / 2, b.size() - 1}) {
        Bytes part(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut));
        BinaryReader r(part);
        ValueFile f(r);
        TotalAnalysÅtgärdClass target;
        target.Namn = "kept";
        EXPECT_THROW(target.FileHandler(1, f), KD7Error) << cut;
        // The name set before the read and the empty data list show that the failed read left no
        // part of the record behind.
        EXPECT_EQ(target.Namn, "kept");
        EXPECT_EQ(target.DataAntal(), 0);
    }
}

TEST(MeasureCosts, UnitsTurnIntoKronorAndAreas) {
    const MeasureBuilding b = Building();
    TotalAnalysÅtgärdClass m;
    m.kostnad = 260;
    m.KostnadSort = 4;
    m.SetFasad(1, 0.2f);  // facade shares do not matter for the facade unit
    // Facade 1 at a share of 0.2 would lower the area if the shares counted. Unit 4 takes all
    // walls less windows, 300 m², whatever the shares are.
    EXPECT_FLOAT_EQ(m.TotalKostnad(b), 78000);  // 260 × 300

    TotalAnalysÅtgärdClass t2;
    t2.typ = 2;
    t2.SetFasad(1, 1);
    t2.SetFasad(2, 0);
    t2.SetFasad(3, 1);
    t2.SetFasad(4, 0);
    t2.Andel = 0.5f;
    // Unit 8, the treated area, does follow the shares: facades 1 and 3 with 100 − 20 m² each,
    // times the treated share. Without Andel it would be 160.
    EXPECT_FLOAT_EQ(t2.NormAreaI(8, b), 80);  // (80 + 80) × 0.5

    TotalAnalysÅtgärdClass op;
    op.DriftKostnad = -5;
    op.DriftKostnadSort = 4;
    // A negative operating cost is a saving, and its sign passes through the factors unchanged.
    EXPECT_FLOAT_EQ(op.NormDriftKostnad(b), -60000);  // -5 × 1000 × 12

    struct Label {
        int unit;
        const char* text;
    } const labels[] = {{12, "kr/m² grundplattans area per år"},
                        {23, "kr/m² solceller/solfångare per månad"},
                        {24, "Ej tillgänlig index (24)"}};
    // An index past the table gives a readable text with the number in it rather than an error.
    // The factor for the same index is −1, so a caller of the factor has to look for that value
    // before multiplying.
    for (const auto& l : labels) EXPECT_EQ(TotalAnalysÅtgärdClass::DriftKostnadsLabelI(l.unit), l.text);
    EXPECT_EQ(op.NormDriftKostnadsFaktorI(24, b), -1.0f);

    // A cost per flat: 1500 m² / 75 = 20 flats, each at the amount.
    TotalAnalysÅtgärdClass flat;
    flat.kostnad = 30000;
    flat.KostnadSort = 9;
    EXPECT_FLOAT_EQ(flat.NormAreaI(9, b), 20);
    EXPECT_FLOAT_EQ(flat.TotalKostnad(b), 600000);
}

TEST(MeasureCosts, SolarAreasFromTheMainResult) {
    MeasureBuilding b;
    b.Totalyta = 1000;
    // Use is given in Wh per m² and year: 40000 / 1000 = 40 kWh/m².
    b.ElTotal = 40000;
    b.HotWater = 25000;
    TotalAnalysÅtgärdClass cells;
    cells.typ = 14;
    cells.UnderTyp = 2;
    // The first figure is the share to cover, in percent and as text.
    cells.Data(1) = "100";
    cells.SetÅtgärdadArea(b);
    // 40 kWh/m² × 1000 m² = 40 000 kWh, all of it, at 100 kWh per m² of
    // panel: 400 m² (not 40, which took 1000 kWh/m² for the panels' yield).
    EXPECT_FLOAT_EQ(cells.ÅtgärdadArea, 400);
    EXPECT_FLOAT_EQ(cells.SolarCellShare(), 1.0f);
    // SetÅtgärdadArea is not called again after these changes, so TotalKostnad has to work out the
    // area anew. With the stored 400 m² the cost would be 1 800 000 kr.
    cells.Andel = 0.5f;
    cells.Data(1) = "60";
    cells.KostnadSort = 10;
    cells.kostnad = 4500;
    // 40 000 kWh × 60 % × 0.5 / 100 = 120 m², at 4 500 kr/m²: 540 000 kr.
    EXPECT_FLOAT_EQ(cells.TotalKostnad(b), 540000.0f);
    // The share is the figure in percent times the treated share: 0.60 × 0.5 = 0.3.
    EXPECT_FLOAT_EQ(cells.SolarCellShare(), 0.3f);
    // The losses measure (sub-type 1) and the persons' heat (15) cover no electricity.
    TotalAnalysÅtgärdClass losses = cells;
    // A copy that differs in the sub-type alone, so a share of 0 must come from the sub-type and
    // not from missing figures.
    losses.UnderTyp = 1;
    TotalAnalysÅtgärdClass persons = cells;
    persons.typ = 15;
    EXPECT_EQ(losses.SolarCellShare(), 0.0f);
    EXPECT_EQ(persons.SolarCellShare(), 0.0f);
    TotalAnalysÅtgärdClass collectors;
    collectors.typ = 13;
    collectors.UnderTyp = 2;
    collectors.Data(1) = "50";
    collectors.SetÅtgärdadArea(b);
    EXPECT_FLOAT_EQ(collectors.ÅtgärdadArea, 25);  // 25000 kWh / 500 × 50 %

    // A wrong sub-type: area 0, one notice however often it is asked.
    TotalAnalysÅtgärdClass wrong;
    wrong.typ = 13;
    wrong.UnderTyp = 3;
    wrong.kostnad = 10;
    wrong.KostnadSort = 10;
    MeasureNotices notices;
    // The cost and the area both run into the wrong sub-type. They share one collector, which
    // keeps a text once, so two questions leave a single notice.
    EXPECT_EQ(wrong.TotalKostnad(b, &notices), 0.0f);
    EXPECT_EQ(wrong.NormAreaI(10, b, &notices), 0.0f);
    ASSERT_EQ(notices.texts().size(), 1u);
    EXPECT_EQ(notices.texts()[0], "Fel undertyp");
}

// The once-per-run notices of a measure (one without an analysis, a wrong
// sub-type, a price the analysis cannot take from the project) in the
// language of the run, each said once however often it is asked.
TEST(MeasureNotices, SpeakTheChosenLanguageOnly) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char *orphan, *subType, *price;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Measure no. 7 (Tilläggsisolering) has no group!",
                  "Wrong sub-type", "Cannot use the existing price!"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Åtgärd nr 7 Namn:Tilläggsisolering har ingen förälder!",
                  "Fel undertyp", "Kan inte använda det befintliga priset!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MeasureNotices n(test::LanguageFile(c.file));
        TotalAnalysÅtgärdClass orphan;
        orphan.nr = 7;
        orphan.Namn = "Tilläggsisolering";
        // Without an analysis there are no group names to look up, so the measure answers with its
        // own name and leaves a notice. The second call is there to show that the notice is not
        // repeated.
        EXPECT_EQ(orphan.NamnCmx(&n), "Tilläggsisolering");
        EXPECT_EQ(orphan.NamnCmx(&n), "Tilläggsisolering");
        TotalAnalysÅtgärdClass wrong;
        wrong.typ = 13;
        wrong.UnderTyp = 3;
        wrong.SetÅtgärdadArea(MeasureBuilding{}, &n);
        auto a = std::make_unique<TotalAnalysClass>();
        // Asks for the project's electricity price while the call below passes none, which brings
        // the third notice.
        a->PrisElVal = 1;
        a->GetPriceOfSaving("El", 0, 0, 100, 50, 0, 0, 0, 0, 0, nullptr, &n);
        // The texts stand in the order in which they first came up, so the order of the calls
        // above decides the indices below.
        ASSERT_EQ(n.texts().size(), 3u);
        EXPECT_EQ(n.texts()[0], c.orphan);
        EXPECT_EQ(n.texts()[1], c.subType);
        EXPECT_EQ(n.texts()[2], c.price);
        std::vector<test::ShownText> shown;
        for (const std::string& t : n.texts()) shown.push_back({"notice", t});
        // The measure's own name is a name.
        EXPECT_EQ(test::ForeignTexts(shown, c.shown, {"Tilläggsisolering"}), std::vector<std::string>{});
    }
}

TEST(MeasureTexts, SentencesGroupsPlacesAndRows) {
    TotalAnalysÅtgärdClass roof;
    roof.typ = 4;
    roof.UnderTyp = 1;
    roof.ROOF = 0.5f;
    roof.Data(1) = "0.8";
    // The roof share is shown in percent, 0.5 as 50%, while the factor is repeated as it was
    // typed.
    EXPECT_EQ(roof.ParameterString(), "Takets u-värdet på 50% av byggnaden ändras med en faktor 0.8");

    TotalAnalysÅtgärdClass wall;
    wall.typ = 2;
    wall.UnderTyp = 3;
    wall.Data(1) = "0.13";
    EXPECT_EQ(wall.ParameterString(),
              "Fasaderna på hela byggnaden ändras så de får ett uvärde på 0.13 W/m²·°C \n"
              "Fasaderna på hela byggnaden har samma täthet som tidigare ");
    // The sealing is the second figure, never the U-value.
    wall.Data(2) = "10";
    EXPECT_NE(wall.ParameterString().find("tätas så läckaget blir 10 % mindre"), std::string::npos);

    TotalAnalysÅtgärdClass manual;
    manual.typ = 1;
    manual.Data(1) = "10";
    manual.Data(2) = "5";
    EXPECT_EQ(manual.ParameterString().find("Kyl-Energin"), std::string::npos);

    TotalAnalysÅtgärdClass light;
    light.typ = 7;
    light.UnderTyp = 1;
    // With sub-type 1 and a 0 in figure 10 there is nothing to tell, and the result is an empty
    // text, not the start of a sentence.
    light.Data(9) = "2";
    light.Data(10) = "0";
    EXPECT_EQ(light.ParameterString(), "");

    auto a = std::make_unique<TotalAnalysClass>();
    a->SetAntalÅtgärder(7);
    for (int i : {2, 5, 7}) a->Åtgärd(i).EjKombinationsIndex = 3;
    // The members are found by their shared index, not kept in a list: measures 2, 5 and 7 carry
    // 3. The caller passes the opening bracket, and the closing one is not part of this text.
    EXPECT_EQ(a->Åtgärd(5).GruppText(0, 3, "("), "(2,5 och 7");
    a->Åtgärd(5).NicePrint(Building());
    EXPECT_NE(a->Åtgärd(5).GlobalString.find("(se ejkombinationsgrupp 3 (2,5 och 7))"), std::string::npos);
    a->Åtgärd(2).EjKombinationsIndex = 0;
    a->Åtgärd(7).EjKombinationsIndex = 0;
    // GlobalString holds the text of the latest NicePrint. Changing the indices does not touch it,
    // so the description has to be made again before it is looked at.
    a->Åtgärd(5).NicePrint(Building());
    EXPECT_NE(a->Åtgärd(5).GlobalString.find("(Endast denna åtgärd ingår i gruppen)"), std::string::npos);

    // A type outside the name table (as a file may hold it) is described, not refused.
    a->Åtgärd(4).typ = 300;
    a->Åtgärd(4).NicePrint(Building());
    EXPECT_NE(a->Åtgärd(4).GlobalString.find("Odefinierad första index i TotalanalysÅtgärdClass:SetStrings 300"),
              std::string::npos);

    // Three fixed choices, then places 2 to 4 from the start and 2 to 4 from the end: nine texts
    // for a limit of 5. The position in this list is the number a measure stores as its priority,
    // so inserting a text would move the meaning of filed measures.
    const std::vector<std::string> places = {"Ingen fix placering", "Först", "Sist",
                                             "på plats 2 från början", "på plats 3 från början",
                                             "på plats 4 från början", "på plats 2 från slutet",
                                             "på plats 3 från slutet", "på plats 4 från slutet"};
    EXPECT_EQ(PlacementTexts(5), places);

    // One character one unit wide: a 20-letter line into 17 is cut at 15.
    auto width = [](const std::string& s) { return static_cast<double>(s.size()); };
    const auto rows = WrapRows(std::string(20, 'x'), 17, width);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 15u);
    EXPECT_EQ(rows[1].size(), 5u);
    const auto words = WrapRows("aaa bbb ccc", 8, width);
    // "aaa bbb" is 7 wide and fits into 8. The break falls at a blank, and that blank belongs to
    // neither row.
    EXPECT_EQ(words, (std::vector<std::string>{"aaa bbb", "ccc"}));
}

// The report's description of a measure is in the chosen language, every
// sentence of it: a measure of each kind, with groups, places, day limits,
// cost units and horizon choices. Typed names stay as typed.
TEST(MeasureTexts, TheDescriptionSpeaksTheChosenLanguage) {
    auto a = std::make_unique<TotalAnalysClass>();
    a->SetAntalÅtgärder(8);
    auto& roof = a->Åtgärd(1);
    roof.Namn = "Tak";
    // The operands of the comma operator run from left to right, so these lines work like separate
    // statements.
    roof.typ = 4, roof.UnderTyp = 1, roof.ROOF = 0.5f, roof.Data(1) = "0.8";
    roof.kostnad = 100, roof.KostnadSort = 4;
    // The sign turns into words: −500 is printed as a lower operating cost of 500, without a
    // minus.
    roof.DriftKostnad = -500, roof.DriftKostnadSort = 5;
    // Brukstid is a number in the analysis' table of lifetimes, not a count of years: 1 stands for
    // the first entry, 15 years.
    roof.Brukstid = 1, roof.KombinationsIndex = 1, roof.SkallGrupp = 2, roof.prioritet = 1, roof.WorkDayAction = 1;
    auto& wall = a->Åtgärd(2);
    wall.typ = 2, wall.UnderTyp = 3, wall.Data(1) = "0.13", wall.Data(2) = "10";
    // Index 3 is shared with the water measure below, which gives "(2 and 3)". The measure that
    // has to come first is given by number, and the description adds its name.
    wall.EjKombinationsIndex = 3, wall.EfterAnnanÅtgärd = 1;
    auto& water = a->Åtgärd(3);
    water.typ = 11, water.UnderTyp = 3, water.Data(1) = "25", water.EjKombinationsIndex = 3, water.WeekEndAction = 1;
    water.DriftKostnad = 200, water.DriftKostnadSort = 12;
    auto& light = a->Åtgärd(4);
    light.typ = 7, light.UnderTyp = 2, light.Data(10) = "1";
    auto& persons = a->Åtgärd(5);
    // 1 takes the horizon of the building and 0, as for the solar measure below, means no shading.
    persons.typ = 15, persons.UnderTyp = 4, persons.Data(9) = "1", persons.Data(10) = "0", persons.UseHorisont = 1;
    auto& seal = a->Åtgärd(6);
    seal.typ = 16, seal.UnderTyp = 3, seal.Data(1) = "0.5";
    auto& solar = a->Åtgärd(7);
    solar.typ = 14, solar.UnderTyp = 2, solar.Data(1) = "12", solar.UseHorisont = 0;
    auto& window = a->Åtgärd(8);
    // Priority 3 is an index in the list of placement texts, so it reads as place 2 from the
    // start, not place 3.
    window.typ = 3, window.UnderTyp = 1, window.prioritet = 3;
    const std::vector<std::string> names = {"Tak"};

    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::pair<int, std::string>> sentences;  // measure, a sentence it holds
    } cases[] = {
        {"english.cod", test::ShownLanguage::English,
         {{1, "Measure no. 1 : Tak"},
          {1, "Type of measure : Roof measures"},
          {1, "The U-value of the roof of 50% of the building changes by a factor of 0.8"},
          {1, "The economic lifetime of the measure is 15 years"},
          {1, "(see combination group 1)"},
          {1, "(see must-group 2)"},
          // 300 m² of facade less windows at 100 kr/m².
          {1, "The cost of the measure = 100 kr/m² facade area"},
          {1, "(300m²)"},
          {1, "Lower operating cost beyond the energy cost owing to the measure = 500 kr/yr.m² GFA"},
          {1, "The measure is placed First"},
          {1, "The measure applies on workdays only."},
          {2, "The facades of the whole building are sealed so that the leakage is 10 % lower"},
          {2, "(see exclusion group 3 (2 and 3))"},
          {2, "The measure cannot be taken unless measure 1(Tak) is taken"},
          {3, "The hot-water use changes to 25kWh/m²"},
          {3, "by = 200 kr/m² ground slab area per year"},
          {3, "The measure applies at weekends only."},
          {4, "Use by summer/winter and by workday/weekend [w/m²]"},
          {4, "Value for winter weekend night = "},
          {5, "Factors by workday/weekend [%]"},
          {5, "The same horizon shading as the building's"},
          {6, "New air leakage of the building 0.5ach"},
          {7, "Add 12 m² of solar collectors"},
          {7, "No horizon shading."},
          {8, "are replaced by windows with these properties"},
          {8, "The measure is placed at place 2 from the start"}}},
        {"svenska.cod", test::ShownLanguage::Swedish,
         {{1, "Åtgärd nr 1 : Tak"},
          {1, "Typ av åtgärd : Takåtgärder"},
          {1, "Den ekonomiska livslängden på åtgärden är 15 År"},
          {1, "Kostnaden för åtgärden = 100 kr/m² fasadarea"},
          {2, "(se ejkombinationsgrupp 3 (2 och 3))"},
          {4, "Värde för vinter helg natt = "},
          {8, "Åtgärden ska placeras på plats 2 från början"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        std::vector<test::ShownText> shown;
        // Nine entries for eight measures, so a measure's number is its index and entry 0 stays
        // empty.
        std::vector<std::string> described(9);
        for (int i = 1; i <= 8; ++i) {
            TotalAnalysÅtgärdClass& m = a->Åtgärd(i);
            // The same measures are described in both languages in turn, so NicePrint must replace
            // the earlier text and not add to it. Left-over English sentences would be found as
            // foreign in the Swedish round.
            m.NicePrint(Building(), {}, nullptr, texts);
            described[static_cast<std::size_t>(i)] = m.GlobalString;
            shown.push_back({"measure " + std::to_string(i), m.GlobalString});
        }
        for (const auto& [i, sentence] : c.sentences)
            EXPECT_NE(described[static_cast<std::size_t>(i)].find(sentence), std::string::npos)
                << i << ": " << sentence << "\n" << described[static_cast<std::size_t>(i)];
        // Gathers the findings of all measures into one message, so a failing run shows each
        // foreign text at once.
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, c.shown, names)) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

// The built-in packages' descriptions and group names read in the language
// in the report; what the analysis holds stays the built-in Swedish, and a
// description the user wrote stays as written.
TEST(MeasureTexts, TheBuiltInPackagesDescribeTheirMeasuresInTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::pair<int, std::string>> sentences;  // measure, a sentence it holds
        std::vector<std::string> groups;                     // the groups (2,1) and (3,1)
    } cases[] = {
        {"english.cod", test::ShownLanguage::English,
         {{1, "Facade insulation strengthened by 220 mm of insulation."},
          {8, "Better control by need and forecast."},
          {11, "The heat need of domestic hot water is lowered by 20 %."},
          {12, "The solar collectors produce 400 kWh/m2 a year."}},
         {"Measures on the building's common electricity", "Heat recovery"}},
        {"svenska.cod", test::ShownLanguage::Swedish,
         {{1, "Förstärkning av isolering i fasad med 220 mm isolering."},
          {8, "Bättre styrning efter behov och prognos."},
          {11, "Tappvattenvärmebehovet minskas med 20 %."}},
         {"Fastighetselåtgärder", "Värmeåtervinning"}},
    };
    auto a = std::make_unique<TotalAnalysClass>();
    a->Set_Flerbostadshus_Ombyggnad(100, ',');
    // The sentences below go up to measure 12, so a shorter list has to stop the test here.
    ASSERT_GE(a->AntalÅtgärder, 12);
    // Kept to show at the end that describing the measures in English did not write the
    // translation into the stored text.
    const std::string stored = a->Åtgärd(8).Help(3);
    a->Åtgärd(2).SetHelp(3, "Egen beskrivning av taket");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        std::vector<test::ShownText> shown;
        std::vector<std::string> described(static_cast<std::size_t>(a->AntalÅtgärder) + 1);
        for (int i = 1; i <= a->AntalÅtgärder; ++i) {
            TotalAnalysÅtgärdClass& m = a->Åtgärd(i);
            m.NicePrint(Building(), {}, nullptr, texts);
            described[static_cast<std::size_t>(i)] = m.GlobalString;
            // Measure 2 now has a Swedish text of the user's, which is right in the English report
            // too. It would count as foreign there, so it is left out and checked on its own.
            if (i != 2) shown.push_back({"measure " + std::to_string(i), m.GlobalString});
        }
        for (const auto& [i, sentence] : c.sentences)
            EXPECT_NE(described[static_cast<std::size_t>(i)].find(sentence), std::string::npos)
                << i << ": " << sentence << "\n" << described[static_cast<std::size_t>(i)];
        EXPECT_NE(described[2].find("Egen beskrivning av taket"), std::string::npos) << described[2];
        // The name is translated when it is shown. Gruppnamn itself keeps returning the stored
        // Swedish one, as the check after the loop confirms.
        EXPECT_EQ(ShownMeasureName(a->Gruppnamn(2, 1), texts), c.groups[0]);
        EXPECT_EQ(ShownMeasureName(a->Gruppnamn(3, 1), texts), c.groups[1]);
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, c.shown)) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
    EXPECT_EQ(a->Åtgärd(8).Help(3), stored);
    EXPECT_EQ(a->Gruppnamn(3, 1), "Värmeåtervinning");
}

TEST(AnalysisPrices, FixedHeatPriceAndLetterCase) {
    auto a = std::make_unique<TotalAnalysClass>();
    // The fixed price is 0.8 kr per kWh: 12 000 × 0.8 = 9600.
    EXPECT_FLOAT_EQ(a->GetPrice("VÄRME", 0, 12000, 0, 1, 1, 1, 0), 9600);
    // A saving is the price of the use before less the price after: 9600 − 7200 = 2400.
    EXPECT_FLOAT_EQ(a->GetPriceOfSaving("VÄRME", 0, 0, 12000, 9000, 0, 1, 1, 1, 0), 2400);
    // The mixed spellings include Ä and ä, so folding the ASCII letters alone would not be enough.
    for (const char* c : {"Värme", "värme", "VäRmE", "VÄRME"})
        EXPECT_FLOAT_EQ(a->GetPrice(c, 0, 100, 0, 1, 1, 1, 0), 80) << c;
    // An unknown kind of energy costs 0 and raises no error.
    EXPECT_EQ(a->GetPrice("Gas", 0, 100, 0, 1, 1, 1, 0), 0.0f);
    a->PrisElVal = 1;
    MeasureNotices n;
    // The project's price is chosen but none is passed. The fixed price is used instead, (100 −
    // 50) kWh at 1 kr, and a notice tells of it.
    EXPECT_FLOAT_EQ(a->GetPriceOfSaving("El", 0, 0, 100, 50, 0, 0, 0, 0, 0, nullptr, &n), 50);
    EXPECT_EQ(n.texts().size(), 1u);

    // The project's own heat price: 10 000 kWh produced, bought at 0.5 kr
    // for 12 000 kWh of fuel = 6000 kr, so 5000 kWh cost 3000 kr.
    HeatSupplyPricing own;
    HeatUnitPricing u;
    u.produced[1] = 10000;
    u.bought[0] = u.bought[1] = 12000;
    u.fuelPrice = 0.5f;
    own.units.push_back(u);
    own.Totalyta = 100;
    a->PrisVärmeVal = 1;
    EXPECT_FLOAT_EQ(a->GetPrice("Värme", 0, 5000, 0, 1, 0, 0, 0, &own), 3000);
    // The cost before is passed in as 4000 kr. The 5000 kWh that remain cost 3000 kr at the
    // project's price, so 1000 kr is saved.
    EXPECT_FLOAT_EQ(a->GetPriceOfSaving("Värme", 0, 0, 0, 5000, 0, 1, 0, 0, 4000, &own), 1000);
}

TEST(AnalysisRecord, NewRecordAndTypeNames) {
    auto a = std::make_unique<TotalAnalysClass>();
    EXPECT_EQ(a->AntalÅtgärder, 5);
    EXPECT_EQ(a->ValKod, 2);
    EXPECT_EQ(a->MedelBrukstid, 30.0f);
    EXPECT_EQ(a->SolarArea, 999999.0f);
    EXPECT_EQ(a->BrukstidsTid(1), 15.0f);
    EXPECT_EQ(a->BrukstidsTid(2), 30.0f);
    EXPECT_EQ(a->BrukstidsTid(3), 40.0f);
    EXPECT_EQ(a->Gruppnamn(2, 1), "Fasad & fönsterbyte");
    // A group without a name of its own gets one made from its kind and number.
    EXPECT_EQ(a->Gruppnamn(3, 25), "Ej Kombinationsgrupp nr 25");
    // Both calls lie outside the table. 26 is one past the last group number, 25.
    EXPECT_THROW(a->Gruppnamn(4, 0), RangeError);
    EXPECT_THROW(a->Gruppnamn(1, 26), RangeError);
    struct Name {
        int t, s;
        const char* text;
    } const names[] = {{13, 0, "-"},
                       {8, 0, "Åtgärder på uppvärmningssystem"},
                       {10, 1, "Ändring av  innetemperatur"},
                       {2, 1, "Faktorförändring av uvärde"},
                       {17, 1, "Byte av dörrar"}};
    // Sub-type 0 asks for the name of the type itself, and higher numbers for its variants. A type
    // without a name answers "-" and is not refused.
    for (const auto& n : names) EXPECT_EQ(a->GetÅtgärdsTypNamn(n.t, n.s), n.text) << n.t << ":" << n.s;
    EXPECT_EQ(a->ÅtgärdsSubTypAntal(13), 0);
    EXPECT_EQ(a->ÅtgärdsSubTypAntal(6), 6);
    EXPECT_EQ(a->Åtgärd(1).Namn, "Tilläggsisolering fasader");
    EXPECT_EQ(a->Åtgärd(2).Data(1), "0.45");
    EXPECT_EQ(a->Åtgärd(5).Data(7), "1");

    // Grows the list first, so SetStandard has to shorten it and not merely fill in the first five
    // places.
    a->SetAntalÅtgärder(12);
    a->SetStandard();
    EXPECT_EQ(a->AntalÅtgärder, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(a->Åtgärd(i).nr, i);
        EXPECT_EQ(a->Åtgärd(i).Parent, a.get());
    }
    // Asks for a place without the error that Åtgärd raises for one outside the list.
    EXPECT_EQ(a->ÅtgärdIfAny(6), nullptr);
    // Reading beyond the list grows nothing.
    EXPECT_THROW(a->Åtgärd(7), RangeError);
    EXPECT_EQ(a->AntalÅtgärder, 5);

    // A copy owns its own measures.
    auto c = std::make_unique<TotalAnalysClass>(*a);
    // The owner must be the copy. A pointer left at the first analysis would look up group names
    // there, and would dangle once that analysis is gone.
    EXPECT_EQ(c->Åtgärd(3).Parent, c.get());
    // The measures of the two have different owners, so equality covers the contents and leaves
    // the owner out.
    EXPECT_TRUE(*c == *a);
    // A measure in a combination group goes by the name of the group, which is kind 2 in the table
    // of group names.
    EXPECT_EQ(c->Åtgärd(1).NamnCmx(), "Fasad & fönsterbyte");  // Combine 1, group 1

    // A measure stored beyond the list keeps its own owner and number; the
    // places between get numbered measures, so the list has no holes.
    a->SetÅtgärd(8, c->Åtgärd(2));
    EXPECT_EQ(a->AntalÅtgärder, 8);
    EXPECT_EQ(a->Åtgärd(8).Parent, c.get());
    EXPECT_EQ(a->Åtgärd(8).nr, 2);
    EXPECT_EQ(a->Åtgärd(6).nr, 6);
    EXPECT_EQ(a->Åtgärd(7).Parent, a.get());
    EXPECT_THROW(a->SetÅtgärd(0, c->Åtgärd(2)), RangeError);
}

TEST(StandardPackages, ReplaceTheListWithConstantData) {
    auto a = std::make_unique<TotalAnalysClass>();
    a->SetAntalÅtgärder(20);
    // Sets up a fourth lifetime, a long list and a group name of the user's, so the checks below
    // can tell what a package replaces and what it leaves.
    a->BrukstidsTid(4) = 99;
    a->AntalBrukstider = 4;
    a->Gruppnamn(3, 2) = "egen";
    a->Set_Kontor_Nybyggnation(345);
    EXPECT_EQ(a->AntalÅtgärder, 11);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(a->Åtgärd(i).nr, i);
        // The name and the first help text are the same in each measure of the package.
        EXPECT_EQ(a->Åtgärd(i).Namn, a->Åtgärd(i).Help(1));
    }
    for (int i = 12; i <= 20; ++i) EXPECT_EQ(a->ÅtgärdIfAny(i), nullptr);
    EXPECT_EQ(a->SolarArea, 345.0f);
    EXPECT_EQ(a->SolarAreaRoof, 1);
    // The count goes back to 3, so the user's fourth lifetime drops out of the table in use.
    EXPECT_EQ(a->AntalBrukstider, 3);
    EXPECT_EQ(a->BrukstidsTid(1), 15.0f);
    EXPECT_EQ(a->BrukstidsTid(2), 20.0f);
    EXPECT_EQ(a->BrukstidsTid(3), 40.0f);
    EXPECT_EQ(a->Gruppnamn(3, 1), "Värmeåtervinning");
    // A package names the groups it uses itself. The user's name for another group stays.
    EXPECT_EQ(a->Gruppnamn(3, 2), "egen");
    // The window of U 1.0 and g 0.30 as its description says.
    EXPECT_EQ(a->Åtgärd(6).Data(1), "0.30");
    EXPECT_EQ(a->Åtgärd(6).Data(2), "1.0");
    EXPECT_EQ(a->Åtgärd(6).Data(3), "100");
    // Where the figures come from, as the packages name it.
    EXPECT_EQ(a->Åtgärd(10).Help(2), "Leverantörer, ZIZ");
    EXPECT_EQ(a->Åtgärd(5).Help(2), "Leverantörer");

    auto twice = std::make_unique<TotalAnalysClass>(*a);
    twice->Set_Kontor_Nybyggnation(345);
    // Applying a package a second time changes nothing, so no step may add to what is already
    // there.
    EXPECT_TRUE(*twice == *a);

    auto comma = std::make_unique<TotalAnalysClass>();
    comma->Set_Kontor_Nybyggnation(0, ',');
    // The decimal sign passed in goes into the figures stored as text. Whole numbers such as "10"
    // stay the same.
    EXPECT_EQ(comma->Åtgärd(1).Data(1), "0,13");
    EXPECT_EQ(comma->Åtgärd(1).Data(2), "10");
    EXPECT_EQ(comma->Åtgärd(9).Data(1), "1,5");
    EXPECT_EQ(comma->SolarArea, 0.0f);

    auto office = std::make_unique<TotalAnalysClass>();
    auto officeOld = std::make_unique<TotalAnalysClass>();
    auto school = std::make_unique<TotalAnalysClass>();
    office->Set_Kontor_Nybyggnation(50);
    officeOld->Set_Kontor_Ombyggnad(50);
    school->Set_Skola_Nybyggnation(50);
    // Several packages share their data. A change meant for one of them shows up here if it does
    // not reach the others.
    EXPECT_TRUE(*office == *officeOld);
    EXPECT_TRUE(*office == *school);
    auto flatsNew = std::make_unique<TotalAnalysClass>();
    auto flatsOld = std::make_unique<TotalAnalysClass>();
    flatsNew->Set_Flerbostadshus_Nybyggnation(50);
    flatsOld->Set_Flerbostadshus_Ombyggnad(50);
    EXPECT_TRUE(*flatsNew == *flatsOld);
    EXPECT_EQ(flatsNew->AntalÅtgärder, 15);
    // The solar cells' standard details (their lowest outdoor temperature of
    // operation), the collectors by the hot water's share without details.
    EXPECT_EQ(flatsNew->Åtgärd(13).AntalDetaljer(), 6);
    EXPECT_EQ(flatsNew->Åtgärd(13).Detalj(3), -99.0f);
    EXPECT_EQ(flatsNew->Åtgärd(12).AntalDetaljer(), 0);
    EXPECT_EQ(flatsNew->Gruppnamn(2, 1), "Fastighetselåtgärder");
    EXPECT_EQ(flatsNew->Åtgärd(15).DataAntal(), 0);
    EXPECT_EQ(flatsNew->Åtgärd(8).Help(2), "Energibesiktning av byggnader, SIS Förlag");
    EXPECT_EQ(flatsNew->Åtgärd(12).Help(2), "Leverantörer, ZIZ");

    auto schoolOld = std::make_unique<TotalAnalysClass>();
    schoolOld->Set_Skola_Ombyggnad(50);
    EXPECT_EQ(schoolOld->AntalÅtgärder, 10);
    EXPECT_EQ(schoolOld->Åtgärd(5).Namn, "FTX 90%");
    EXPECT_EQ(schoolOld->Åtgärd(5).EjKombinationsIndex, 1);
    EXPECT_EQ(schoolOld->Åtgärd(3).KombinationsIndex, 1);
    EXPECT_EQ(schoolOld->Gruppnamn(2, 1), "Fönsterbyten");
    EXPECT_EQ(schoolOld->Åtgärd(1).Data(1), "0.19");
    EXPECT_EQ(schoolOld->Åtgärd(1).Help(2), "Energi i bebyggelsen - resultat från projektet BETSI");
    EXPECT_EQ(schoolOld->Åtgärd(4).Help(2), "Leverantörer, ZIZ");
}

// The solar measures of the built-in packages are the solar types the run
// and the area rule know: solar cells cover a share of the electricity and
// cost their panels' area, collectors a share of the hot water; none of them
// is a measure on the persons' heat (type 15), which gave the school's
// "Solar cells" the occupants' heat, no electricity and no cost.
TEST(StandardPackages, SolarMeasuresAreTheSolarTypes) {
    struct Case {
        const char* package;
        // A member pointer does not carry default arguments, so the call through it has to give
        // the area, the decimal sign and the texts.
        void (TotalAnalysClass::*apply)(float, char, const Texts&);
    };
    const Case cases[] = {{"office new", &TotalAnalysClass::Set_Kontor_Nybyggnation},
                          {"office renovation", &TotalAnalysClass::Set_Kontor_Ombyggnad},
                          {"school new", &TotalAnalysClass::Set_Skola_Nybyggnation},
                          {"school renovation", &TotalAnalysClass::Set_Skola_Ombyggnad},
                          {"flats new", &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation},
                          {"flats renovation", &TotalAnalysClass::Set_Flerbostadshus_Ombyggnad}};
    MeasureBuilding b;
    b.Totalyta = 600;
    b.ElTotal = 54380;   // Wh/m²: 32 628 kWh a year
    b.HotWater = 25000;  // Wh/m²: 15 000 kWh a year
    for (const Case& c : cases) {
        auto a = std::make_unique<TotalAnalysClass>();
        (a.get()->*c.apply)(300, '.', {});
        int cells = 0, collectors = 0;
        for (int i = 1; i <= a->AntalÅtgärder; ++i) {
            TotalAnalysÅtgärdClass& m = a->Åtgärd(i);
            EXPECT_NE(m.typ, 15) << c.package << " " << i << " " << m.Namn;
            // The measure is found by its name and then judged by its type. Searching by type
            // would simply miss one that was filed under a wrong type.
            if (m.Namn == "Solceller") {
                ++cells;
                EXPECT_TRUE(m.IsSolarCell()) << c.package;
                EXPECT_FLOAT_EQ(m.SolarCellShare(), 1.0f) << c.package;
                // 32 628 kWh / 100 kWh/m² = 326.28 m² × 4 500 kr/m² = 1 468 260 kr.
                EXPECT_NEAR(m.TotalKostnad(b), 1468260.0, 1.0) << c.package;
            } else if (m.Namn == "Solvärme") {
                ++collectors;
                EXPECT_TRUE(m.IsSolarCollector()) << c.package;
                EXPECT_FLOAT_EQ(m.SolarHotWaterShare(), 0.7f) << c.package;
                // 15 000 kWh / 500 kWh/m² × 70 % = 21 m² × 4 000 kr/m² = 84 000 kr.
                EXPECT_NEAR(m.TotalKostnad(b), 84000.0, 0.1) << c.package;
            } else {
                EXPECT_FALSE(m.IsSolarCell() || m.IsSolarCollector()) << c.package << " " << m.Namn;
            }
        }
        // Exactly one per package. Without the count, a renamed or missing measure would skip the
        // checks above and the test would still pass.
        EXPECT_EQ(cells, 1) << c.package;
        // Collectors belong to the two packages for flats. The package is recognised by comparing
        // member pointers.
        EXPECT_EQ(collectors, c.apply == &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation ||
                                      c.apply == &TotalAnalysClass::Set_Flerbostadshus_Ombyggnad
                                  ? 1
                                  : 0)
            << c.package;
    }
}

// Each built-in measure's type is the kind its description names, and a
// measure on one part of the envelope costs per area of that part. Before,
// the air-tightness measures were factors on the facades' U-value, the
// flats' SFP measure an air flow of −1 l/s,m², district cooling a lowered SFP
// of 0, and the flats' facade insulation cost per m² of roof.
TEST(StandardPackages, EachMeasureIsTheKindItsDescriptionNames) {
    struct Kind {
        const char* words;  // in the description, or the name for an empty one
        int typ, sub;
        int costUnit;  // -1: any
        int orUnit = -1;  // a second fitting unit
    };
    // The first row whose words occur in the text decides, so the order matters: a text with both
    // "FTX" and "l/s,m2" is judged as FTX. A more specific phrase has to stand before a more
    // general one. The search is case-sensitive.
    const Kind kinds[] = {
        {"oms/h", 16, 0, 1},
        {"belysning", 7, 4, -1},
        {"SFP sänks", 6, 4, -1},
        {"SFP-värde från", 6, 5, -1},
        {"FTX", 6, 2, -1},
        {"l/s,m2", 6, 3, -1},
        {"minflöde", 6, 3, -1},
        {"isolering i fasad", 2, 3, 4},
        {"isolering av fasad", 2, 2, 4},
        {"isolering i tak", 4, 0, 5},
        {"isolering i grund", 5, 3, 6},
        // Per m² of window, or of treated area, which for a window is its glass.
        {"fönster", 3, 1, 7, 8},
        {"Solfångarna", 13, 2, 10},
        {"solceller", 14, 2, 10},
        {"Tappvattenvärmebehovet minskas med 20", 11, 4, -1},
        {"styrning", 10, 1, -1},
        {"fjärrkyla", 6, 6, -1},
    };
    using Package = void (TotalAnalysClass::*)(float, char, const Texts&);
    // Three packages are enough, because the other three were shown above to equal one of these.
    const Package packages[] = {&TotalAnalysClass::Set_Kontor_Nybyggnation, &TotalAnalysClass::Set_Skola_Ombyggnad,
                                &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation};
    for (Package package : packages) {
        TotalAnalysClass a;
        (a.*package)(100, '.', {});
        for (int i = 1; i <= a.AntalÅtgärder; ++i) {
            const TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
            // A measure without a description is matched by its name instead.
            const std::string text = m.Help(3).empty() ? m.Namn : m.Help(3);
            const Kind* found = nullptr;
            for (const Kind& k : kinds)
                if (text.find(k.words) != std::string::npos) {
                    found = &k;
                    break;
                }
            // A measure that fits no row stops the test, so a new built-in measure needs a row of
            // its own or words that are already in the table.
            ASSERT_NE(found, nullptr) << m.Namn;
            EXPECT_EQ(m.typ, found->typ) << m.Namn << " " << i;
            // 0 in the table means that the sub-type is left open.
            if (found->sub != 0) {
                EXPECT_EQ(m.UnderTyp, found->sub) << m.Namn << " " << i;
            }
            // A unit equal to the second choice is accepted without a further look. A window in
            // unit 8 passes this way, while one in unit 5 is compared with 7 and fails. Rows with
            // −1 leave the unit open.
            if (found->costUnit >= 0 && m.KostnadSort != found->orUnit) {
                EXPECT_EQ(m.KostnadSort, found->costUnit) << m.Namn << " " << i;
            }
        }
    }
}

}  // namespace
}  // namespace kd7
