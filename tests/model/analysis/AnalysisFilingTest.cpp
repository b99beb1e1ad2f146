// The measures analysis as it is filed (in a project file and as a template)
// and as its window copies and edits it: field-by-field round trips with
// random values, the counts of what is filed, refused counts and cut
// sections, template files, the copy and the measure-list operations.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <TempDir.h>
#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <random>

namespace kd7 {
namespace {

// Files an analysis to memory; a first argument of 0 writes and 1 reads. The parameter is not
// const because writing changes the analysis: it clears row 5 of the results. `names` adds the
// sub-type names, and as the stream holds no mark of them, the reader must be given the same
// value.
Bytes Filed(TotalAnalysClass& a, bool names = false) {
    BinaryWriter w;
    ValueFile f(w);
    a.FileHandler(0, f, names);
    return w.take();
}

// Reads into an analysis that may already hold something, which lets the tests see what a read
// replaces and what it leaves. `used` gives the bytes consumed, so a caller can tell that nothing
// was left over. A refused section comes out as an exception, and `used` is then not set.
void ReadInto(TotalAnalysClass& a, const Bytes& b, bool names = false, std::size_t* used = nullptr) {
    BinaryReader r(b);
    ValueFile f(r);
    a.FileHandler(1, f, names);
    if (used) *used = r.position();
}

// The tests seed the generator with fixed numbers, so a failing case comes back on the next run.
// Values depend on the order of the draws: adding one in the middle changes all that follow.
struct Random {
    std::mt19937 g;
    std::int16_t i16() { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(g)); }
    std::int32_t i32() { return std::uniform_int_distribution<std::int32_t>(-2000000000, 2000000000)(g); }
    float f() { return std::uniform_real_distribution<float>(-1e6f, 1e6f)(g); }
    bool b() { return std::uniform_int_distribution<int>(0, 1)(g) == 1; }
    std::string text() {
        std::string s;
        for (int k = std::uniform_int_distribution<int>(0, 9)(g); k > 0; --k)
            s += static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(g));
        // The two letters outside ASCII are part of every text, so each one tests the coding of
        // such letters and none is empty: 2 to 11 letters in all.
        return s + "åÖ";
    }
};

// Every filed value random within its bounds; the settings the stream does
// not file keep their defaults.
TotalAnalysClass RandomAnalysis(Random& r, int n, bool names) {
    TotalAnalysClass a;
    a.ValKod = r.i16(), a.Combine = r.i16(), a.AntalSimulations = r.i16(), a.ActualSimulations = r.i16();
    a.Namn = r.text();
    // A date with half a day, a fraction that is exact in binary, so the round trip can be
    // compared for equality without a rounding error. The same goes for the .125 of `Starttid`.
    a.Datum.serial = 45123.5;
    a.typ = r.i16(), a.Version = r.i16(), a.ÅtgärdsTypAntal = r.i16(), a.KombineraÅtgärder = r.i16();
    a.ProcessSimulation = r.i16();
    for (int i = 0; i <= 255; ++i) a.ProcessSimulationText(i) = r.text();
    a.MedelBrukstid = r.f(), a.TotalInvestering = r.f(), a.TotalBesparing = r.f();
    a.CombinedBuilding = r.b();
    a.BatchRunDescriptionFile = r.text();
    a.BATCH_UseFile = r.i16();
    a.PrisVärme = r.f(), a.PrisVärmeVal = r.i16(), a.PrisEl = r.f(), a.PrisElVal = r.i16();
    a.PrisKyla = r.f(), a.PrisKylaVal = r.i16();
    a.EfterAnnanÅtgärd = r.i16();
    a.SparaMall_filnamn = r.text();
    a.StepWidth = r.f(), a.StepWidthS = r.f(), a.StepWidthA = r.f(), a.StepWidthSA = r.f();
    a.StepWidthSAA = r.f(), a.StepWidthSI = r.f();
    a.StepCombineNrOf = r.i32();
    a.Starttid.serial = 44000.125;
    a.ElBehov = r.f();
    for (int k = 0; k <= 2; ++k) a.SimuleringsRäknare(k) = r.i16();
    a.AnalysTidTotal = r.i32(), a.AnalysTidKvar = r.i32();
    a.AnalysReservVärde = r.f();
    a.AnalyticTime_1 = r.f(), a.AnalyticTime_2 = r.f(), a.AnalyticTime_3 = r.f();
    a.LägstaLönsamhet = r.f(), a.LägstaLönsamhetInd = r.f(), a.LägstaLönsamhetVärme = r.f();
    a.LägstaLönsamhetIndVärme = r.f();
    a.TaVärmeSist = r.i16();
    if (names)
        for (int t = 0; t <= 25; ++t) {
            // Drawn only when the names are to be filed. Without that the reader would keep its
            // default names and the comparison with `AsRead` would fail on values the stream does
            // not carry.
            a.ÅtgärdsSubTypAntal(t) = r.i16();
            for (int s = 0; s <= 25; ++s) a.SetÅtgärdsSubTypNamn(t, s, r.text());
        }
    a.DrawBruksLines = r.i16(), a.AnvändBrukstidsfärg = r.i16(), a.AntalBrukstider = r.i16();
    for (int k = 0; k <= 25; ++k) a.BrukstidsTid(k) = r.f(), a.BrukstidsFärg(k) = r.i32();
    // The list gets its length before the loop fills it. Measures are numbered from 1, so the loop
    // runs from 1 to n.
    a.SetAntalÅtgärder(n);
    for (int i = 1; i <= n; ++i) {
        auto& m = a.Åtgärd(i);
        m.Namn = r.text(), m.typ = r.i16(), m.kostnad = r.f(), m.KostnadSort = r.i16(), m.Andel = r.f();
        // The index goes round 2, 3, 4, 1 as i grows, so the measures together fill all four texts
        // while each one keeps defaults in the other three.
        m.Data(1 + i % 4) = r.text();
        m.RumVal(1 + i) = r.f();
    }
    a.AntalÅtgärderValda = r.i16();
    // Kept within limits of its own and not drawn from the whole Integer range like the counters
    // above.
    a.MaxTal = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-5, 355)(r.g));
    // Results everywhere, rows 0..25: the reader takes none of them over.
    for (int i = 0; i <= 355; i += (i < n + 3 ? 1 : 50)) {
        // Every position from 0 to n + 3 is filled, then every fiftieth. With n = 3 that is 0 to
        // 6, then 56, 106 and so on to 306. A file holds positions 0 to n + 1, so some of the
        // filled ones are beyond it.
        TotalAnalysPosition& p = a.Position(i);
        p.IntRänta = r.f(), p.LönsamhetTotKopia = r.f(), p.kostnad = r.f(), p.KostnadTotKopia = r.f();
        p.Beskrivning = r.text(), p.NollStällning = r.i16(), p.ValdÅtgärd = r.i16();
        p.EnergiPerKrona = r.f(), p.PositionsVärdeBKopia = r.f(), p.PlatsIndex = r.i16();
        p.TotalAnalysOrdning = r.i16();
        for (auto& row : p.rows)
            for (float& v : row) v = r.f();
    }
    a.SolarArea = r.f(), a.SolarAreaRoof = r.i16(), a.Fob = r.f(), a.AntalImplementeringar = r.i16();
    for (int q = 0; q <= 8; ++q)
        for (int z = 0; z <= 8; ++z) {
            // One name for each step 1 to n + 1 in each of the 81 pairs of q and z, which is as
            // many as the file holds for n measures.
            for (int c = 1; c <= n + 1; ++c) a.SetMemory(c, q, z, r.text() + "x.kd7");
            a.MemoryCounter(q, z) = r.i16();
        }
    a.BasKostnad = r.f();
    // Three area columns with an entry for each of the n + 2 positions, 0 to n + 1.
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i <= n + 1; ++i) a.SolAreaTabell(k, i) = r.f();
    for (int k = 1; k <= 3; ++k)
        for (int g = 0; g <= 25; ++g)
            a.GruppText(k, g) = r.text(), a.Gruppnamn(k, g) = r.text(), a.GruppKostnad(k, g) = r.f(),
            a.GruppKostnadsSort(k, g) = r.i16();
    // The number of the last place, not how many there are: 2 means places 0, 1 and 2, and -1
    // means none, so the loop below does not run. 255 is the largest value the reader takes.
    a.AntalFixPlatser = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-1, 255)(r.g));
    for (int i = 0; i <= a.AntalFixPlatser; ++i) a.FixPlats(i) = r.i16(), a.FixÅtgärd(i) = r.i16();
    for (int i = 0; i <= 255; ++i) a.CalcPart(i) = r.i16();
    return a;
}

// What a reader holds after reading `a`: its filed values, no steps, no
// results, no step project names.
TotalAnalysClass AsRead(const TotalAnalysClass& a) {
    // Works on a copy, so the caller's analysis keeps its results. It describes a read into a new
    // analysis; one that was used before also keeps the result rows the stream does not hold.
    TotalAnalysClass e(a);
    e.AntalÅtgärderValda = 0;
    for (int i = 0; i <= TotalAnalysClass::kMaxPosition; ++i) e.Position(i) = TotalAnalysPosition{};
    for (int q = 0; q <= 8; ++q)
        for (int z = 0; z <= 8; ++z) {
            // Starts at -1, the lowest step index, so no name of the written analysis is left in
            // the copy. "0" is the text a step without a project name has.
            for (int c = -1; c <= TotalAnalysClass::kMaxPosition; ++c) e.SetMemory(c, q, z, "0");
            e.MemoryCounter(q, z) = 0;
        }
    return e;
}

TEST(AnalysisFiling, RandomAnalysesReadBackFieldByFieldAndWriteTheSameBytesAgain) {
    Random r{std::mt19937(129)};
    // Both forms of the stream with lengths from the empty list to 254, the most that can be
    // filed, and 253 just below it. One generator serves all the cases, so each gets other values.
    for (bool names : {false, true})
        for (int n : {0, 1, 2, 7, 40, 253, 254}) {
            SCOPED_TRACE(testing::Message() << "N " << n << " names " << names);
            TotalAnalysClass a = RandomAnalysis(r, n, names);
            const Bytes b = Filed(a, names);
            TotalAnalysClass read;
            std::size_t used = 0;
            ReadInto(read, b, names, &used);
            EXPECT_EQ(used, b.size());
            EXPECT_TRUE(read == AsRead(a));
            EXPECT_EQ(read.AntalÅtgärder, n);
            // A file of n measures holds records 0 to n + 1, and each one read must point to the
            // analysis that read it, not to the one that was written.
            for (int i = 0; i <= n + 1; ++i) EXPECT_EQ(read.Åtgärd(i).Parent, &read) << i;
            // The first filing cannot serve for this comparison, since it holds results and step
            // names that a read does not take over. Once these are gone, reading and writing again
            // must give the same bytes.
            const Bytes once = Filed(read, names);
            TotalAnalysClass again;
            ReadInto(again, once, names);
            EXPECT_TRUE(Filed(again, names) == once);
        }
}

TEST(AnalysisFiling, NMeasuresFileNPlusTwoRecordsAndPositionsAndEightyOneTimesNPlusOneNames) {
    // Default measures and results: a measure record has its own fixed width
    // here, a position block is 16 + 4 Singles, a text "0" (4 bytes), four
    // Integers and 5 × 14 Singles; each step project name "0" is 4 bytes and
    // each position adds three area Singles.
    TotalAnalysÅtgärdClass m;
    // The width of a measure record is taken by filing one default measure, so the test does not
    // depend on which fields it has.
    BinaryWriter mw;
    ValueFile mf(mw);
    m.FileHandler(0, mf);
    const std::size_t measure = mw.size();
    // 80 + 4 + 8 + 280 = 372 bytes for a position with default texts.
    const std::size_t position = 20 * 4 + 4 + 4 * 2 + 70 * 4;
    auto size = [](int n) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(0);
        a.SetAntalÅtgärder(n);
        return Filed(a).size();
    };
    // With no measures there are still records 0 and 1, so two measures, two positions, one name
    // in each of the 81 pairs and three area Singles for each of two positions are taken off. What
    // remains does not depend on n. For n = 1 the file is then `fixed` + 3 × (measure + 372 + 12)
    // + 648 bytes.
    const std::size_t fixed = size(0) - 2 * measure - 2 * position - 81 * 4 - 3 * 2 * 4;
    for (int n : {1, 5, 254})
        EXPECT_EQ(size(n), fixed + (n + 2) * (measure + position + 12) + 81 * (n + 1) * 4) << n;
    // The sub-type names: 26 counts and 26 × 26 texts of one code a letter
    // and an end code.
    TotalAnalysClass a;
    std::size_t names = 26 * 2;
    for (int t = 0; t <= 25; ++t)
        for (int s = 0; s <= 25; ++s) {
            std::size_t letters = 0;
            // Counts letters in UTF-8 by leaving out the continuation bytes, whose top bits are
            // 10. "år" is three bytes but two letters, and takes 2 × (2 + 1) = 6 bytes in the
            // file.
            for (unsigned char c : a.ÅtgärdsSubTypNamn(t, s)) letters += (c & 0xC0) != 0x80;
            names += 2 * (letters + 1);
        }
    EXPECT_EQ(Filed(a, true).size(), Filed(a, false).size() + names);
}

// The byte offset of the first value in which two filings differ.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Rounds down to an even offset, the start of a two-byte value. Two counts may agree in the
    // low byte and differ in the high one: a first difference at 7 then means the value at 6. This
    // holds as long as the values before it take an even number of bytes.
    return i & ~std::size_t(1);
}

TEST(AnalysisFiling, ACountBeyondItsTableOrACutSectionIsRefusedAndChangesNothing) {
    Random r{std::mt19937(7)};
    TotalAnalysClass three = RandomAnalysis(r, 3, false);
    three.AntalFixPlatser = 2;
    // Places above the last one are not filed, so a reader has zeros there. The random values must
    // go, or the comparison with `AsRead(three)` at the end would fail.
    for (int i = 3; i <= 255; ++i) three.FixPlats(i) = 0, three.FixÅtgärd(i) = 0;
    const Bytes b = Filed(three);
    TotalAnalysClass four(three);
    four.SetAntalÅtgärder(4);
    // The offset is found by filing the same analysis with one measure more: the count is the
    // first value that differs. No layout is written into the test, so a field added before the
    // count does not upset it.
    const std::size_t count = FirstDifference(b, Filed(four));
    TotalAnalysClass fixes(three);
    fixes.AntalFixPlatser = 3;
    const std::size_t fixCount = FirstDifference(b, Filed(fixes));
    // The two searches must have found two different counts, with that of the fixed places behind
    // that of the measures. The refusals below would otherwise be tested at the wrong place.
    ASSERT_GT(fixCount, count);

    TotalAnalysClass open;
    open.Namn = "Öppen analys";
    // A measure, a result and a step name besides the analysis's name, so a refused read that had
    // already replaced any of these parts would show.
    open.Åtgärd(2).kostnad = 123;
    open.Position(1).IntRänta = 4;
    open.SetMemory(2, 3, 4, "steg.kd7");
    const TotalAnalysClass before(open);
    struct Case {
        std::size_t at;
        std::int16_t value;
        const char* said;
        const char* swedish;
    };
    for (const Case& c : {Case{count, 300, "a count of 300, beyond 254", "ett antal på 300, utöver 254"},
                          Case{count, 255, "a count of 255, beyond 254", "ett antal på 255, utöver 254"},
                          Case{count, -1, "a count of -1, beyond 254", "ett antal på -1, utöver 254"},
                          Case{fixCount, 256, "a count of 256, beyond 255", "ett antal på 256, utöver 255"}}) {
        SCOPED_TRACE(c.said);
        Bytes bad = b;
        // Low byte first: 300 is 0x012C and becomes 2C 01, and -1 becomes FF FF.
        bad[c.at] = static_cast<std::uint8_t>(c.value & 0xFF);
        bad[c.at + 1] = static_cast<std::uint8_t>((c.value >> 8) & 0xFF);
        test::ExpectRefusedInBothLanguages([&] { ReadInto(open, bad); }, c.said, c.swedish);
        EXPECT_TRUE(open == before);
    }
    // Cut at every length (every fifth beyond the first two kilobytes).
    for (std::size_t n = 0; n < b.size(); n += n < 2048 ? 1 : 5) {
        const Bytes cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(ReadInto(open, cut), FormatError) << n;
        // The full comparison is made only at a few lengths, such as 0, 997 and 1994. Nothing is
        // lost by that: `open` is not restored between the cuts, so a change made by any of them
        // is still there for the check after the loop.
        if (n % 997 == 0) { EXPECT_TRUE(open == before) << n; }
    }
    EXPECT_TRUE(open == before);
    // The whole section reads.
    ReadInto(open, b);
    TotalAnalysClass fresh;
    ReadInto(fresh, b);
    // The analysis that had content and the new one are equal after the same read, so none of the
    // earlier name, cost, result or step name is left.
    EXPECT_TRUE(open == fresh);
    EXPECT_TRUE(fresh == AsRead(three));
}

TEST(AnalysisFiling, AnAnalysisOf255MeasuresIsNotWrittenAndSaysWhy) {
    TotalAnalysClass a;
    // The list in memory can hold 255 measures, one more than can be filed. The refusal therefore
    // comes from the writer, and the count must stand at 255 after it.
    a.SetAntalÅtgärder(255);
    BinaryWriter w;
    ValueFile f(w);
    try {
        a.FileHandler(0, f, false);
        ADD_FAILURE() << "written";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("at most 254"), std::string::npos) << e.what();
    }
    EXPECT_EQ(a.AntalÅtgärder, 255);
}

TEST(AnalysisFiling, ReadingKeepsWhatTheStreamDoesNotFile) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(2);
    a.Position(9).rows[7][3] = 12.5f;  // a row no file holds, a position beyond N + 1
    a.Position(1).rows[5][0] = 4;
    // Given different values here and in `kept` below. A row that is not filed must keep the
    // reader's 8; a 3 there would mean that it had come through the file.
    a.Position(1).rows[9][1] = 3;
    a.PrisElTaxeUseSystem = 1;
    a.UseAllMeasure = 1;
    a.ShowNrInGraph = false;
    const Bytes b = Filed(a);
    EXPECT_EQ(a.Position(1).rows[5][0], 0);  // writing clears row 5
    TotalAnalysClass kept;
    kept.Position(9).rows[7][3] = 1;
    kept.Position(1).rows[9][1] = 8;
    // Only this switch is set in the reader, and only the other one in the writer, so the checks
    // tell a kept value from one that was filed.
    kept.PrisKylaTaxeUseSystem = 1;
    ReadInto(kept, b);
    EXPECT_EQ(kept.Position(9).rows[7][3], 1);
    EXPECT_EQ(kept.Position(1).rows[9][1], 8);
    EXPECT_EQ(kept.PrisKylaTaxeUseSystem, 1);
    EXPECT_EQ(kept.PrisElTaxeUseSystem, 0);
    EXPECT_EQ(kept.UseAllMeasure, 0);
    EXPECT_TRUE(kept.ShowNrInGraph);
    // Measures of a longer list read over are gone: growing the list again
    // gives new measures, not the earlier analysis's.
    TotalAnalysClass longer;
    longer.SetAntalÅtgärder(8);
    longer.Åtgärd(6).Namn = "earlier";
    ReadInto(longer, b);
    EXPECT_EQ(longer.AntalÅtgärder, 2);
    // Starts at 4 because record 3, one beyond the two measures, belongs to the file as well. From
    // there on the longer list must have gone, not just be hidden by the smaller count.
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(longer.ÅtgärdIfAny(i), nullptr) << i;
    longer.SetAntalÅtgärder(8);
    EXPECT_NE(longer.Åtgärd(6).Namn, "earlier");
}

TEST(AnalysisTemplate, SavedAndLoadedWithoutSubTypeNamesWhateverProjectWasOpen) {
    test::TempDir tmp;
    const auto file = tmp.path() / "mall.tot";
    Random r{std::mt19937(38)};
    TotalAnalysClass a = RandomAnalysis(r, 9, false);
    a.Save(file);
    const Bytes bytes = ReadFileBytes(file);
    EXPECT_TRUE(bytes == Filed(a, false));  // no header, no stamp, no sub-type names
    TotalAnalysClass b;
    b.load(file);
    EXPECT_TRUE(b == AsRead(a));
    // A shorter template over a longer one leaves no stale bytes behind.
    TotalAnalysClass small;
    small.SetAntalÅtgärder(0);
    small.Save(file);
    EXPECT_TRUE(ReadFileBytes(file) == Filed(small));
    // A missing or damaged file is an error and loads nothing.
    const TotalAnalysClass before(b);
    // A missing file is a `FileError`, a damaged one a `FormatError`. The next line checks that
    // trying to load the file did not create it.
    EXPECT_THROW(b.load(tmp.path() / "saknas.tot"), FileError);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "saknas.tot"));
    WriteFileAtomic(tmp.path() / "trasig.tot", Bytes(bytes.begin(), bytes.begin() + 5000));
    EXPECT_THROW(b.load(tmp.path() / "trasig.tot"), FormatError);
    EXPECT_TRUE(b == before);
}

// The measures' zone choices travel with a template, behind its content;
// a template without them is the content alone, as an older one, and
// reads with no zones; a zone list that runs past the file loads nothing.
TEST(AnalysisTemplate, CarriesTheZoneChoicesAndReadsOlderTemplates) {
    test::TempDir tmp;
    const auto file = tmp.path() / "zoner.tot";
    Random r{std::mt19937(41)};
    TotalAnalysClass a = RandomAnalysis(r, 6, false);
    // Without any choices the first save writes no zone list, which gives the plain file that the
    // rest of the test builds on.
    for (int i = 1; i <= 6; ++i) a.Åtgärd(i).ClearZoneChoices();
    // Set before the plain file is saved, so the zone choices are the only difference between the
    // two files.
    a.Åtgärd(2).PartOfBatch = 1;
    a.Åtgärd(5).PartOfBatch = 1;
    a.Save(file);
    const Bytes plain = ReadFileBytes(file);
    EXPECT_TRUE(plain == Filed(a, false));
    a.Åtgärd(2).SetZonVal(0, 2, 1);
    a.Åtgärd(5).SetZonVal(0, 1, 1);
    a.Åtgärd(5).SetZonVal(11, 12, 1);
    a.Save(file);
    const Bytes zoned = ReadFileBytes(file);
    ASSERT_GT(zoned.size(), plain.size());
    // The content has to stay byte for byte the same with the list only added behind it, so that a
    // reader can take the content first and then look for a list.
    EXPECT_TRUE(Bytes(zoned.begin(), zoned.begin() + static_cast<std::ptrdiff_t>(plain.size())) == plain);
    TotalAnalysClass b;
    b.load(file);
    struct Cell {
        int measure, row, column;
        float v;
    };
    // Three cells that were set, and others that were not: in the same row, in the same column,
    // and in a measure without choices. A list read with its indices swapped or moved would fail
    // here.
    for (const Cell c : {Cell{2, 0, 2, 1}, Cell{2, 0, 1, 0}, Cell{5, 0, 1, 1}, Cell{5, 11, 12, 1}, Cell{1, 0, 2, 0},
                         Cell{5, 0, 2, 0}}) {
        EXPECT_EQ(b.Åtgärd(c.measure).ZonVal(c.row, c.column), c.v) << c.measure << " " << c.row << ":" << c.column;
    }
    // The only cell set for measure 2 is row 0, column 2, and it answers for the pair 1, 2: the
    // first number counts from 1 where the row counts from 0.
    EXPECT_TRUE(b.Åtgärd(2).AppliesInZone(1, 2));
    EXPECT_FALSE(b.Åtgärd(2).AppliesInZone(1, 1));
    // Saved again, it reads back the same.
    TotalAnalysClass c;
    c.LoadTemplate(b.TemplateBytes());
    EXPECT_TRUE(c.TemplateBytes() == b.TemplateBytes());
    EXPECT_TRUE(c == b);
    // A template without zones over one with them: none are left.
    WriteFileAtomic(file, plain);
    b.load(file);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(b.Åtgärd(i).HasZoneChoices()) << i;
    // Other bytes behind the content are not a zone list.
    Bytes other = plain;
    // Only the first six of the eight letters of the mark "ZONVAL01". Bytes that do not begin with
    // the whole mark are passed over without an error.
    for (char ch : std::string("ZONVAL")) other.push_back(static_cast<std::uint8_t>(ch));
    EXPECT_NO_THROW(b.LoadTemplate(other));
    // A list cut short, or a count beyond the file: nothing loads.
    b.load(tmp.path() / "zoner.tot");
    const TotalAnalysClass before(b);
    // Two bytes are one Integer, so the last entry lacks its column.
    Bytes cut(zoned.begin(), zoned.end() - 2);
    EXPECT_THROW(b.LoadTemplate(cut), FormatError);
    Bytes big = zoned;
    // The count stands right behind the eight bytes of the mark. Its low byte goes from 3 to 127,
    // so the list promises 127 entries of six bytes, 762 bytes, where 18 follow.
    big[plain.size() + 8] = 0x7f;
    EXPECT_THROW(b.LoadTemplate(big), FormatError);
    EXPECT_TRUE(b == before);
    // Entries outside the measures or the grid are dropped.
    Bytes odd = plain;
    for (char ch : std::string("ZONVAL01")) odd.push_back(static_cast<std::uint8_t>(ch));
    // The count 3, then measure, row and column for each entry: measure 9 of 6, row 12 where the
    // last is 11, and column 13 where the last is 12. The list is complete, so it loads without an
    // error and each entry is dropped by itself.
    for (std::int16_t v : {3, 9, 0, 1, 2, 12, 1, 2, 0, 13}) {
        odd.push_back(static_cast<std::uint8_t>(v & 0xff));
        odd.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
    }
    b.LoadTemplate(odd);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(b.Åtgärd(i).HasZoneChoices()) << i;
}

TEST(AnalysisCopy, CopyOfTakesEveryMeasureAndSetting) {
    Random r{std::mt19937(40)};
    TotalAnalysClass a = RandomAnalysis(r, 40, true);
    a.ValKod = 4;
    // These three switches are not filed, so a copy made by writing and reading would lose them.
    // `CopyOf` must take them over as well.
    a.PrisVärmeTaxeUseSystem = 1, a.PrisElTaxeUseSystem = 1, a.PrisKylaTaxeUseSystem = 1;
    a.BrukstidsTid(20) = 77;
    TotalAnalysClass window;
    window.CopyOf(a);
    EXPECT_EQ(window.AntalÅtgärder, 40);
    EXPECT_EQ(window.ValKod, 4);
    EXPECT_EQ(window.PrisVärmeTaxeUseSystem, 1);
    EXPECT_EQ(window.PrisElTaxeUseSystem, 1);
    EXPECT_EQ(window.PrisKylaTaxeUseSystem, 1);
    EXPECT_EQ(window.BrukstidsTid(20), 77);
    EXPECT_EQ(window.Åtgärd(40).Namn, a.Åtgärd(40).Namn);
    // The copied measures must belong to the copy. Left pointing to the source, they would reach
    // into another analysis, which may be gone first.
    EXPECT_EQ(window.Åtgärd(33).Parent, &window);
    EXPECT_TRUE(window == a);
    // Back at OK: the project's analysis is the window's.
    TotalAnalysClass project;
    project.CopyOf(window);
    EXPECT_TRUE(project == a);
    EXPECT_EQ(project.Åtgärd(40).Parent, &project);
}

TotalAnalysClass Named(std::initializer_list<const char*> names) {
    TotalAnalysClass a;
    // The length is set first, then the names go to measures 1, 2 and on in the order given.
    a.SetAntalÅtgärder(static_cast<int>(names.size()));
    int i = 1;
    for (const char* n : names) a.Åtgärd(i++).Namn = n;
    return a;
}
std::vector<std::string> NamesOf(const TotalAnalysClass& a) {
    std::vector<std::string> v;
    for (int i = 1; i <= a.AntalÅtgärder; ++i) v.push_back(a.Åtgärd(i).Namn);
    return v;
}

TEST(AnalysisCopy, DeldataAndCloneMoveTheMeasuresOfTheList) {
    using V = std::vector<std::string>;
    struct Case {
        const char* op;
        int i;
        V after;
    };
    // `Deldata` takes out measure i and closes the gap: 1 leaves B, C. `Clone` puts the copy right
    // behind its original: 2 gives A, B, B, C. Numbers outside the list, 0 and 4 here, change
    // nothing.
    for (const Case& c : {Case{"Deldata", 1, V{"B", "C"}}, Case{"Deldata", 3, V{"A", "B"}},
                          Case{"Deldata", 0, V{"A", "B", "C"}}, Case{"Deldata", 4, V{"A", "B", "C"}},
                          Case{"Clone", 2, V{"A", "B", "B", "C"}}, Case{"Clone", 3, V{"A", "B", "C", "C"}},
                          Case{"Clone", 0, V{"A", "B", "C"}}, Case{"Clone", 4, V{"A", "B", "C"}}}) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.i);
        TotalAnalysClass a = Named({"A", "B", "C"});
        if (std::string(c.op) == "Deldata") a.Deldata(c.i);
        else a.Clone(c.i);
        EXPECT_EQ(NamesOf(a), c.after);
        // No record may remain behind the new end, or a measure taken out could come back when the
        // list grows.
        EXPECT_EQ(a.ÅtgärdIfAny(static_cast<int>(c.after.size()) + 1), nullptr);
    }
}

TEST(AnalysisCopy, GroupCostsInKronorByTheirUnit) {
    struct Case {
        std::int16_t unit;
        float stored, area, kr;
    };
    // Unit 0 is kronor, 1 thousands, 2 millions, and 4 is multiplied by the area: 260 × 300 =
    // 78000. The area is 0 for the first three, so they must not use it.
    for (const Case& c : {Case{0, 2500, 0, 2500}, Case{1, 3, 0, 3000}, Case{2, 1.5f, 0, 1500000},
                          Case{4, 260, 300, 78000}}) {
        SCOPED_TRACE(c.unit);
        TotalAnalysClass a;
        a.GruppKostnadsSort(2, 3) = c.unit;
        a.GruppKostnad(2, 3) = c.stored;
        EXPECT_FLOAT_EQ(a.GruppKostnadNorm(2, 3, c.area), c.kr);
        // Cleared first, so the value found afterwards must come from the setter, which goes the
        // other way: 78000 / 300 = 260.
        a.GruppKostnad(2, 3) = 0;
        a.SetGruppKostnadNorm(2, 3, c.kr, c.area);
        EXPECT_FLOAT_EQ(a.GruppKostnad(2, 3), c.stored);
    }
}

}  // namespace
}  // namespace kd7
