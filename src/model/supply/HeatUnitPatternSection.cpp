/*
 * Writes the day patterns and each unit's pattern number as one section and puts them back into a
 * set. Reading has two stages: ReadWhole parses the body into a Read without touching the set,
 * then ReadHeatUnitPatterns rebuilds the pattern slots and assigns the units. The set's units must
 * therefore be in place before the patterns are read. The footer functions wrap the same body for
 * files whose readers stop earlier, and what was left out travels as notes until
 * TellHeatUnitPatternNotes shows it.
 */
#include "model/supply/HeatUnitPatternSection.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/schedules/Shema.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace kd7 {

namespace {

constexpr int kTextHeading = 11700;
constexpr int kTextPatternCount = 11701;
constexpr int kTextPresentFlag = 11702;
constexpr int kTextChangeCount = 11703;
constexpr int kTextUnitCount = 11704;
constexpr int kTextUnitPattern = 11705;
constexpr int kTextLeftOut = 11706;

constexpr int kMaxPatterns = Primärenergi::kMaxPatterns;
constexpr int kMaxUnits = Primärenergi::kMaxUnits;

// What the schedule editor itself keeps to: changes 0..99, times within the
// day in order, values of 0 or more; every number a number.
bool Sound(const Shema& s) {
    if (s.Ntal < 0 || s.Ntal > Shema::MaxNtal) return false;
    for (float v : {s.Avg(1), s.Avg(2), s.MaxEVärde, s.UppEVärde, s.UppTVärde, s.VagHygDag, s.VagHygNatt, s.VagHel,
                    s.VagHalv})
        if (!std::isfinite(v)) return false;
    float before = 0;
    // Rows 0 and Ntal + 1 enclose the changes and are checked with them: with no change at all,
    // rows 0 and 1 are still tested. Column 0 is the time in minutes, column 1 the value.
    for (int i = 0; i <= s.Ntal + 1; ++i) {
        const float t = s.Mat(i, 0);
        const float v = s.Mat(i, 1);
        // Written as negated conditions so that a NaN time fails too. Equal neighbouring times
        // pass; 1440 is the end of the day.
        if (!(t >= before && t <= 1440.0f) || !(std::isfinite(v) && v >= 0)) return false;
        before = t;
    }
    return true;
}

// The change count of the record at the reader's position, checked before
// the record is read (the record reader's own refusal is not worded).
void CheckChangeCount(BinaryReader& in, int pattern) {
    const std::size_t at = in.position();
    (void)ReadCodedString(in);
    in.skip(4 * 3 + 2);  // the two averages, the top value, its switch
    const std::int16_t n = in.i16();
    // Back to the record's start, since ShemaGet reads it again from its first byte.
    in.seek(at);
    if (n < 0 || n > Shema::MaxNtal)
        throw WordedFormatError(kTextChangeCount, "Day pattern %1 holds %2 changes",
                                {std::to_string(pattern), std::to_string(n)});
}

// A section parsed whole but not yet judged by Sound. Element 0 of both vectors is unused, so the
// numbers in the file index them directly.
struct Read {
    std::vector<std::optional<Shema>> patterns;  // 1..N; none: no record
    std::vector<std::int16_t> unitPattern;       // 1..M
};

// Checks each count before it sizes a vector or bounds a loop, and throws at the first value out
// of range, so the caller gets either a complete Read or none.
Read ReadWhole(const std::string& body, double numberLimit) {
    BinaryReader in(body);
    in.limitNumbers(numberLimit);
    Read r;
    const std::int16_t n = in.i16();
    if (n < 0 || n > kMaxPatterns)
        throw WordedFormatError(kTextPatternCount, "The day patterns number %1", {std::to_string(n)});
    r.patterns.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const std::int16_t present = in.i16();
        if (present != 0 && present != 1)
            throw WordedFormatError(kTextPresentFlag, "Day pattern %1 is marked %2",
                                    {std::to_string(i), std::to_string(present)});
        if (present == 0) continue;
        CheckChangeCount(in, i);
        Shema s;
        s.ShemaGet(in);
        r.patterns[static_cast<std::size_t>(i)] = std::move(s);
    }
    const std::int16_t m = in.i16();
    if (m < 0 || m > kMaxUnits)
        throw WordedFormatError(kTextUnitCount, "The day patterns name %1 units", {std::to_string(m)});
    r.unitPattern.resize(static_cast<std::size_t>(m) + 1, 0);
    for (int u = 1; u <= m; ++u) {
        const std::int16_t k = in.i16();
        // A number up to n passes here even if its slot has no record; ReadHeatUnitPatterns turns
        // such a reference into 0 later.
        if (k < 0 || k > n)
            throw WordedFormatError(kTextUnitPattern, "Unit %1 names day pattern %2",
                                    {std::to_string(u), std::to_string(k)});
        r.unitPattern[static_cast<std::size_t>(u)] = k;
    }
    return r;
}

}  // namespace

void WriteHeatUnitPatterns(BinaryWriter& out, const Primärenergi& set) {
    // The clamped count governs both the slots written and the unit numbers accepted below, so the
    // two parts of the section agree.
    const int n = std::clamp<int>(set.DayTimeControlPattern_NrOf, 0, kMaxPatterns);
    out.i16(static_cast<std::int16_t>(n));
    for (int i = 1; i <= n; ++i) {
        const auto s = set.DayTimeControlPattern(i);
        out.i16(s ? 1 : 0);
        if (s) s->ShemaPut(out);
    }
    // All unit slots are written, empty ones as 0, because a unit is known only by its position in
    // this list.
    out.i16(static_cast<std::int16_t>(kMaxUnits));
    for (int u = 1; u <= kMaxUnits; ++u) {
        const auto unit = set.Unit(u);
        const int k = unit ? unit->DayTimeControlPatternNr : 0;
        // A number outside 1..n is written as 0: with n = 3, a unit holding 5 gets 0. Written as 5
        // it would make ReadWhole refuse the entire section.
        out.i16(static_cast<std::int16_t>(k >= 1 && k <= n ? k : 0));
    }
}

void ForgetHeatUnitPatterns(Primärenergi& set) { set.ClearDayTimeControlPatterns(); }

HeatUnitPatternNotes ReadHeatUnitPatterns(const std::string& body, Primärenergi& set, UserDialogs& ui,
                                          const kd7::Texts& text, double numberLimit) {
    HeatUnitPatternNotes notes;
    Read r;
    try {
        r = ReadWhole(body, numberLimit);
    } catch (const StoredNumberOutOfBounds&) {
        // Handlers are tried in order: standing before the KD7Error one, this lets the fault out
        // with the set still untouched instead of making it a note.
        throw;  // a number that is none refuses the whole file, as in a record
    } catch (const KD7Error& e) {
        // Nothing of a section that does not read whole: the units keep no pattern.
        ForgetHeatUnitPatterns(set);
        for (int u = 1; u <= kMaxUnits; ++u)
            if (const auto unit = set.Unit(u)) unit->DayTimeControlPatternNr = 0;
        notes.lines.push_back(ReasonIn(e, text));
        return notes;
    }
    const int n = static_cast<int>(r.patterns.size()) - 1;
    ForgetHeatUnitPatterns(set);
    // Every slot is made (a slot without a record holds the standard
    // pattern, as the set makes one), then each sound record put in.
    if (n > 0) set.SetNew_DayTimeControlPattern(n, "", ui);
    // Marks the slots that received a record from the file, as opposed to those still holding the
    // standard pattern.
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
        const auto& s = r.patterns[static_cast<std::size_t>(i)];
        if (!s) continue;
        if (!Sound(*s)) {
            notes.lines.push_back(TextWith(text, kTextLeftOut,
                                           "Day pattern %1 (%2) has a time or value out of range and is left out",
                                           {std::to_string(i), s->Namn}));
            continue;
        }
        set.DayTimeControlPattern(i, std::make_shared<Shema>(*s));
        taken[static_cast<std::size_t>(i)] = true;
    }
    for (int u = 1; u <= kMaxUnits; ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        // The vector has M + 1 elements, so units beyond the file's M get 0.
        const int k = u < static_cast<int>(r.unitPattern.size()) ? r.unitPattern[static_cast<std::size_t>(u)] : 0;
        // Slots keep their numbers when one is left out: if pattern 2 is unsound, a unit naming 2
        // gets 0 while a unit naming 3 keeps 3.
        unit->DayTimeControlPatternNr = static_cast<std::int16_t>(k > 0 && taken[static_cast<std::size_t>(k)] ? k : 0);
    }
    return notes;
}

void AppendHeatUnitPatterns(Bytes& file, const Primärenergi& set) {
    // Built separately because its byte count has to be known for the field behind it.
    BinaryWriter body;
    WriteHeatUnitPatterns(body, set);
    BinaryWriter w;
    w.i32(kHeatUnitPatternFooter);
    w.bytes(body.data().data(), body.data().size());
    w.i32(static_cast<std::int32_t>(body.data().size()));
    w.i32(kHeatUnitPatternFooter);
    file.insert(file.end(), w.data().begin(), w.data().end());
}

HeatUnitPatternNotes ReadHeatUnitPatternFooter(const Bytes& file, Primärenergi& set, UserDialogs& ui,
                                               const kd7::Texts& text) {
    const auto i32At = [&](std::size_t at) {
        // Makes no check against the file's size; the conditions below establish the room before
        // each call.
        BinaryReader r(file.data() + at, 4);
        return r.i32();
    };
    const std::size_t size = file.size();
    if (size >= 12 && i32At(size - 4) == kHeatUnitPatternFooter) {
        const std::int32_t n = i32At(size - 8);
        // Example: in a file of 100 bytes with a body of 20, the closing mark is at 96, the count
        // at 92, the body at 72 and the opening mark at 68. Bounding n by size - 12 keeps the
        // unsigned subtractions from wrapping, and the opening mark confirms that the count is
        // genuine.
        if (n >= 0 && static_cast<std::size_t>(n) <= size - 12 &&
            i32At(size - 12 - static_cast<std::size_t>(n)) == kHeatUnitPatternFooter) {
            const auto begin = file.begin() + static_cast<std::ptrdiff_t>(size - 8 - static_cast<std::size_t>(n));
            return ReadHeatUnitPatterns(std::string(begin, begin + n), set, ui, text);
        }
    }
    // Reached when either mark is absent or the count does not fit; this gives no note.
    ForgetHeatUnitPatterns(set);
    return {};
}

void TellHeatUnitPatternNotes(const HeatUnitPatternNotes& notes, UserDialogs& ui, const kd7::Texts& text,
                              const std::string& title) {
    if (notes.empty()) return;
    std::string m = TextOrDefault(text, kTextHeading, "The heating units' day patterns could not all be read:");
    for (const std::string& line : notes.lines) m += "\n" + line;
    ui.message(m, title, MessageIcon::Warning);
}

}  // namespace kd7
