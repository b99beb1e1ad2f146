// The numbered layout of the analysis record (SaveNr, LoadNr, SaveResult,
// loadResult).
#include "model/analysis/TotalAnalysClass.h"

#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/UserDialogs.h"

#include <algorithm>

namespace kd7 {

namespace {

// A float holds whole numbers exactly up to 16777216, so a stamp of this size survives the casts
// between float and int32 unchanged.
constexpr float kNumberedStamp = 201201;

// Serves both directions with one call form: mode 1 reads into the pointed-to value, mode 0 writes
// it. The sequence of io() calls is therefore the file layout itself, and moving or dropping one
// shifts everything after it.
struct NumberedIO {
    std::int16_t mode;
    ValueFile& file;
    ScriptedUserDialogs ui;  // every value here has a filed kind
    bool load() const { return mode == 1; }
    template <typename T>
    void operator()(T* v) {
        Global::AnalysisValueIO(mode, file, ValueRef(v), ui);
    }
    // A count of the layout: the file holds the count itself, the loop
    // after it runs to the count lowered to `lower`, and a read count is
    // kept lowered. A negative count refuses the file.
    int count(std::int16_t& v, int lower, const char* /*what*/) {
        // Goes through a local so that writing never alters v. With 300 and a bound of 255 the
        // file gets 300 and the loop runs to 255; reading that back leaves v at 255.
        std::int16_t n = v;
        (*this)(&n);
        if (load()) {
            if (n < 0) throw WordedFormatError(11080, "The numbered analysis holds a negative count (%1).", {std::to_string(n)});
            v = static_cast<std::int16_t>(std::min<int>(n, lower));
        }
        return std::min<int>(n, lower);
    }
    // One value read and dropped: a 2-byte type tag and the value.
    void dropVariant() {
        // The payload length follows from the tag alone, so an unknown tag must throw: the start
        // of the next value could not be found.
        BinaryReader& r = file.reader();
        const std::int16_t tag = r.i16();
        switch (tag) {
        case 0: case 1: return;                      // empty, null
        case 2: case 11: r.skip(2); return;          // Integer, Boolean
        case 3: case 4: r.skip(4); return;           // Long, Single
        case 5: case 7: r.skip(8); return;           // Double, Date
        case 8: { std::string t; (*this)(&t); return; }  // a coded text
        default:
            throw WordedFormatError(11081, "The numbered analysis holds a value of unknown type %1.", {std::to_string(tag)});
        }
    }
};

}  // namespace

// Also runs inside numberedFields, where it files ProcessSimulation, AntalBrukstider and MaxTal a
// second time. On load the values read here replace those read earlier.
void TotalAnalysClass::resultBlock(std::int16_t mode, ValueFile& file) {
    NumberedIO io{mode, file, {}};
    const int texts = io.count(ProcessSimulation, 255, "texts");
    for (int i = 1; i <= texts; ++i) io(&processText_(i));
    const int lives = io.count(AntalBrukstider, 255, "service lives");
    for (int k = 1; k <= lives; ++k) io(&brukstidsTid_(k)), io(&brukstidsFärg_(k));
    const int positions = io.count(MaxTal, kMaxPosition, "positions");
    for (int i = 1; i <= positions; ++i) {
        TotalAnalysPosition& p = Position(i);
        // Lönsamhet and IntRänta belong to the position, not the row, yet the layout repeats them
        // for each of the five rows. A position takes 5 × 5 + 5 = 30 values, and on reading the
        // last repeat stands.
        for (int j = 0; j <= 4; ++j) {
            auto& row = p.rows[static_cast<std::size_t>(j)];
            io(&row[TotalAnalysPosition::EnergiResult]), io(&row[TotalAnalysPosition::EnergiBesparing]),
                io(&row[TotalAnalysPosition::Besparing]), io(&p.Lönsamhet), io(&p.IntRänta);
        }
        auto& five = p.rows[5];
        io(&five[TotalAnalysPosition::EnergiResultTot]), io(&five[TotalAnalysPosition::EnergiBesparingTot]),
            io(&five[TotalAnalysPosition::BesparingTot]), io(&p.LönsamhetTot), io(&p.IntRäntaTot);
    }
}

void TotalAnalysClass::SaveResult(ValueFile& file) {
    // Checked first because count() would file the negative number as it is, and reading it back
    // would refuse the file.
    if (ProcessSimulation < 0)
        // Said in the user's language; the class, the step and the figure stay for the developer.
        throw WordedRangeError(14485, "Error in Class TotalAnalysClass:SaveResult (%1)",
                               {std::to_string(ProcessSimulation)});
    resultBlock(0, file);
}

void TotalAnalysClass::loadResult(ValueFile& file) {
    // The copy starts from this analysis, so whatever the block does not hold is kept, and a throw
    // midway leaves the original untouched.
    TotalAnalysClass read(*this);
    read.resultBlock(1, file);
    *this = read;
}

void TotalAnalysClass::SaveNr(ValueFile& file, int groupsOnly) {
    // Through a copy: the layout's lowered counts never reach this analysis.
    TotalAnalysClass written(*this);
    // Filing can also make a measure for an empty slot within the count, which likewise stays in
    // the copy.
    written.numberedFields(0, file, groupsOnly, static_cast<std::int32_t>(kNumberedStamp));
}

void TotalAnalysClass::LoadNr(ValueFile& file) {
    float stamp = 0;
    {
        ScriptedUserDialogs ui;
        Global::AnalysisValueIO(1, file, ValueRef(&stamp), ui);
    }
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(stamp >= 100000 && stamp <= 300000)) throw WordedFormatError(11082, "The numbered analysis has no valid version stamp.");
    TotalAnalysClass read(*this);
    read.numberedFields(1, file, 0, static_cast<std::int32_t>(stamp));
    *this = read;
}

// Three shapes share this walk: the oldest form (load only), the full form, and the groups alone.
// SaveNr always passes 201201, so the oldest form is never written.
void TotalAnalysClass::numberedFields(std::int16_t mode, ValueFile& file, int groupsOnly, std::int32_t stamp) {
    NumberedIO io{mode, file, {}};
    const bool load = mode == 1;
    auto measures = [&] {
        // Taken before count() overwrites AntalÅtgärder, to know which old slots to empty. With 8
        // measures before and 5 read, slots 6 to 8 are reset.
        const int before = AntalÅtgärder;
        const int n = io.count(AntalÅtgärder, 25, "measures");
        for (int i = 1; i <= n; ++i) {
            auto& slot = list_[static_cast<std::size_t>(i)];
            if (!slot) {
                slot = std::make_unique<TotalAnalysÅtgärdClass>();
                slot->Parent = this;
                slot->nr = static_cast<std::int16_t>(i);
            }
            // The cast makes the template deduce the base type AnalysisFiled instead of the
            // measure class.
            io(static_cast<AnalysisFiled*>(slot.get()));
            // Set again after the record has been filed, so owner and number match the slot
            // whatever the record did to them.
            slot->Parent = this;
            slot->nr = static_cast<std::int16_t>(i);
        }
        if (load)
            for (int i = n + 1; i <= before && i <= kMaxMeasures; ++i)
                list_[static_cast<std::size_t>(i)].reset();
    };
    auto lowest = [&] {
        io(&LägstaLönsamhet), io(&LägstaLönsamhetInd), io(&LägstaLönsamhetVärme), io(&LägstaLönsamhetIndVärme);
        io(&TaVärmeSist), io(&AntalImplementeringar);
    };
    auto groups = [&] {
        for (int k = 1; k <= 3; ++k)
            for (int g = 0; g <= 25; ++g) io(&gruppnamn_(k, g)), io(&gruppKostnad_(k, g)), io(&gruppKostnadsSort_(k, g));
        io(&SolarArea), io(&SolarAreaRoof);
    };
    if (load && stamp < 201201) {
        io(&Namn), io(&Datum), io(&typ);
        io.dropVariant();
        io(&Version);
        io(&PrisVärme), io(&PrisVärmeVal), io(&PrisEl), io(&PrisElVal), io(&PrisKyla), io(&PrisKylaVal);
        io(&AntalSimulations), io(&ActualSimulations), io(&ÅtgärdsTypAntal), io(&KombineraÅtgärder),
            io(&DrawBruksLines), io(&AnvändBrukstidsfärg);
        measures();
        resultBlock(mode, file);
        lowest();
        groups();
        // The oldest form has no step count, so the copy would otherwise keep the one this
        // analysis had.
        AntalÅtgärderValda = 0;
        return;
    }
    if (groupsOnly == 0) {
        // On load the stamp was already consumed by LoadNr, which needed it to choose the form.
        if (!load) {
            float s = static_cast<float>(stamp);
            io(&s);
        }
        io(&Combine), io(&AntalSimulations), io(&ActualSimulations);
        io(&Namn), io(&Datum);
        io(&typ), io(&Version), io(&ÅtgärdsTypAntal), io(&KombineraÅtgärder);
        const int texts = io.count(ProcessSimulation, 255, "texts");
        // Starts at text 0, while resultBlock starts at 1. With ProcessSimulation 0, one text is
        // filed here and none there.
        for (int i = 0; i <= texts; ++i) io(&processText_(i));
        io(&MedelBrukstid), io(&TotalInvestering), io(&TotalBesparing);
        io(&CombinedBuilding), io(&BatchRunDescriptionFile), io(&BATCH_UseFile);
        io(&PrisVärme), io(&PrisVärmeVal), io(&PrisEl), io(&PrisElVal), io(&PrisKyla), io(&PrisKylaVal);
        io(&SparaMall_filnamn);
        measures();
        // The table has a fixed size of 26 × 26 names, whatever the sub-type counts say.
        for (int t = 0; t <= 25; ++t) {
            io(&subTypAntal_(t));
            for (int k = 0; k <= 25; ++k) {
                std::string name = ÅtgärdsSubTypNamn(t, k);
                io(&name);
                if (load) SetÅtgärdsSubTypNamn(t, k, std::move(name));
            }
        }
        io(&DrawBruksLines), io(&AnvändBrukstidsfärg);
        // The bound is 25 here but 255 in resultBlock. With 40 service lives the file holds 40
        // both times, followed by entries 0 to 25 here and 1 to 40 there.
        const int lives = io.count(AntalBrukstider, 25, "service lives");
        for (int k = 0; k <= lives; ++k) io(&brukstidsTid_(k)), io(&brukstidsFärg_(k));
        const int steps = std::min(io.count(AntalÅtgärderValda, 255, "steps"), kMaxPosition);
        const int positions = io.count(MaxTal, kMaxPosition, "positions");
        // Results and step orders are read past, never taken over.
        auto zero = [&](auto& v) {
            // Only on load: when writing, resultBlock files several of these same values again
            // further on and still needs them.
            if (load) v = {};
        };
        for (int i = 0; i <= positions; ++i) {
            TotalAnalysPosition& p = Position(i);
            for (int j = 0; j <= 4; ++j) {
                auto& row = p.rows[static_cast<std::size_t>(j)];
                for (int t : {TotalAnalysPosition::EnergiResult, TotalAnalysPosition::EnergiResultTot,
                              TotalAnalysPosition::EnergiBesparing, TotalAnalysPosition::EnergiBesparingTot,
                              TotalAnalysPosition::Besparing, TotalAnalysPosition::BesparingTot}) {
                    io(&row[static_cast<std::size_t>(t)]);
                    zero(row[static_cast<std::size_t>(t)]);
                }
            }
            io(&p.kostnad), zero(p.kostnad), io(&p.KostnadTot), zero(p.KostnadTot);
            io(&p.Beskrivning);
            // Not zero(), which would give an empty text; "0" is what an untouched position holds,
            // and the comparison of positions includes it.
            if (load) p.Beskrivning = "0";
            io(&p.NollStällning), zero(p.NollStällning), io(&p.ValdÅtgärd), zero(p.ValdÅtgärd);
            io(&p.Lönsamhet), zero(p.Lönsamhet), io(&p.LönsamhetTot), zero(p.LönsamhetTot);
            io(&p.Brukstid), zero(p.Brukstid), io(&p.BruksTidTot), zero(p.BruksTidTot);
        }
        io(&Fob), zero(Fob);
        for (int i = 0; i <= steps; ++i) {
            TotalAnalysPosition& p = Position(i);
            io(&p.TotalAnalysOrdning), zero(p.TotalAnalysOrdning);
        }
        if (load) AntalÅtgärderValda = 0;
        for (int a = 0; a <= 8; ++a)
            for (int b = 0; b <= 8; ++b) {
                const int names = io.count(tables_.memoryCounter(a, b), kMaxPosition, "step names");
                // Runs from 0 to the counter inclusive, so a counter of 0 still files one name.
                // Step -1 has no place in this layout.
                for (int c = 0; c <= names; ++c) {
                    std::string name = Memory(c, a, b);
                    io(&name);
                    if (load) SetMemory(c, a, b, std::move(name));
                }
            }
        io(&BasKostnad);
        resultBlock(mode, file);
        lowest();
    }
    // Last in the full form and the whole content when groupsOnly is set: 3 × 26 groups of three
    // values, then the two solar fields.
    groups();
}

}  // namespace kd7
