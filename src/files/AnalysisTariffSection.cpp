/*
 * Stores the analysis's three tariffs as a run of marks, each 1 followed by a record and its
 * extras, or 0 alone. Writing and reading must keep the same field order, since nothing in the
 * bytes names a field. Reading collects all three tariffs before it touches the analysis, so a
 * failure in the last one leaves the first two unchanged there as well.
 */
#include "files/AnalysisTariffSection.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <array>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

constexpr int kTextMark = 14401;
constexpr int kTextNoNumber = 14402;
constexpr int kTextPeriods = 14403;
constexpr int kTextLevels = 14404;
constexpr int kTextPowerKind = 14405;

// 48 singles take 192 bytes; the 16-bit power choice after them completes the 194-byte record.
constexpr int kRecordNumbers = 12 * 4;

Taxesystem_Class& Tariff(TotalAnalysClass& a, int p) {
    // The index follows the section's order; a value other than 0 or 1 gives cooling.
    return p == 0 ? a.PrisVärmeTaxeSystem() : p == 1 ? a.PrisElTaxeSystem() : a.PrisKylaTaxeSystem();
}

// Hands the value back so that a read can be checked and assigned in one expression; the refused
// value fills %1 of the message.
std::int16_t Within(std::int16_t v, int lo, int hi, int text, const char* builtIn) {
    if (v < lo || v > hi) throw WordedFormatError(text, builtIn, {std::to_string(v)});
    return v;
}

Taxesystem_Class ReadOne(BinaryReader& in) {
    // The record's numbers are looked at before the tariff takes them.
    const std::size_t start = in.position();
    for (int i = 0; i < kRecordNumbers; ++i)
        if (!std::isfinite(in.f32())) throw WordedFormatError(kTextNoNumber, "A tariff's fee or power limit is no number");
    Within(in.i16(), 0, 1, kTextPowerKind, "A tariff's power calculation is marked %1");
    // The checks have moved the reader past the record, so it goes back for LoadBin to read the
    // same bytes.
    in.seek(start);
    Taxesystem_Class t;
    t.LoadBin(in);
    t.EnergiUpplösning = Within(in.i16(), 1, 4, kTextPeriods, "A tariff's energy periods are %1");
    t.EffektNivåer = Within(in.i16(), 1, 12, kTextLevels, "A tariff has %1 power levels");
    t.Namn = ReadCodedString(in);
    return t;
}

}  // namespace

void WriteAnalysisTariffs(BinaryWriter& out, const TotalAnalysClass& a) {
    // A tariff as a new one is filed as none: the analysis takes the two as
    // the same, so a project read and saved again writes the same bytes.
    const Taxesystem_Class fresh;
    for (int p = 0; p <= 2; ++p) {
        const Taxesystem_Class* held = a.HeldTariff(p);
        const Taxesystem_Class* t = held && !(*held == fresh) ? held : nullptr;
        out.i16(t ? 1 : 0);
        if (!t) continue;
        t->StoreBin(out);
        out.i16(t->EnergiUpplösning), out.i16(t->EffektNivåer);
        WriteCodedString(out, t->Namn);
    }
}

std::string ReadAnalysisTariffs(const std::string& body, TotalAnalysClass& a, const kd7::Texts& text,
                                double numberLimit) {
    std::array<std::optional<Taxesystem_Class>, 3> read;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        for (auto& t : read)
            if (Within(in.i16(), 0, 1, kTextMark, "A tariff of the measures analysis is marked %1") == 1) t = ReadOne(in);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    // A tariff marked 0 is set to a new one, so whatever the analysis held before the read does
    // not linger.
    for (int p = 0; p <= 2; ++p) Tariff(a, p) = read[static_cast<std::size_t>(p)].value_or(Taxesystem_Class{});
    return {};
}

void ForgetAnalysisTariffs(TotalAnalysClass& a) {
    for (int p = 0; p <= 2; ++p) Tariff(a, p) = Taxesystem_Class{};
}

}  // namespace kd7
