#include "files/ClimateChoicesSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTextReflection = 14306;
constexpr int kTextShare = 14307;
constexpr int kTextFactor = 14308;

// The members the section holds, apart from the rest of the climate.
struct Choices {
    std::int16_t reflection = 2;  // plain glass, as a new project
    SolarLoadTable table = NewSolarLoadTable();
    SolarMoveFactorTable factor = NewSolarMoveFactorTable();
};

template <typename T>
bool SameBounds(const T& a, const T& b, std::size_t rank) {
    for (std::size_t d = 0; d < rank; ++d)
        if (a.lower(d) != b.lower(d) || a.upper(d) != b.upper(d)) return false;
    return true;
}

// Read or written by one walk, over the tables' fixed bounds.
template <typename C, typename Reflection, typename Share, typename Factor>
void Walk(C& c, Reflection&& reflection, Share&& share, Factor&& factor) {
    reflection(c.reflection);
    for (int p = 0; p <= 1; ++p)
        for (int d = 0; d <= 5; ++d)
            for (int k = 0; k <= 1; ++k)
                for (int s = 0; s <= 3; ++s)
                    for (int b = 0; b <= 9; ++b) share(c.table(p, d, k, s, b));
    for (int s = 0; s <= 3; ++s)
        for (int d = 0; d <= 5; ++d) factor(c.factor(s, d));
}

void Put(const Choices& from, ClimateState& to) {
    to.Bl_WindowReflection = from.reflection;
    to.solar.Kl_SolarLoadTable = from.table;
    to.solar.Kv_SolarMoveFactor = from.factor;
}

}  // namespace

void WriteClimateChoices(BinaryWriter& out, const ClimateState& c) {
    // A table of other bounds than a project's is written as a new project's.
    Choices fixed;
    fixed.reflection = c.Bl_WindowReflection;
    if (SameBounds(c.solar.Kl_SolarLoadTable, fixed.table, 5)) fixed.table = c.solar.Kl_SolarLoadTable;
    if (SameBounds(c.solar.Kv_SolarMoveFactor, fixed.factor, 2)) fixed.factor = c.solar.Kv_SolarMoveFactor;
    const auto i16 = [&](std::int16_t x) { out.i16(x); };
    Walk(fixed, i16, i16, [&](float x) { out.f32(x); });
}

std::string ReadClimateChoices(const std::string& body, ClimateState& c, const kd7::Texts& text, double numberLimit) {
    Choices read;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        Walk(read,
             [&](std::int16_t& x) {
                 x = in.i16();
                 if (x < 1 || x > 3)
                     throw WordedFormatError(kTextReflection, "The reflection in windows is marked %1", {std::to_string(x)});
             },
             [&](std::int16_t& x) {
                 x = in.i16();
                 if (x < 0 || x > 100)
                     throw WordedFormatError(kTextShare, "A share of the solar-load distribution is %1, not a per cent from 0 to 100",
                                             {std::to_string(x)});
             },
             [&](float& x) {
                 x = in.f32();
                 if (!std::isfinite(x)) throw WordedFormatError(kTextFactor, "A storage factor of the solar load is no number");
             });
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    Put(read, c);
    return {};
}

void ForgetClimateChoices(ClimateState& c) { Put(Choices{}, c); }

}  // namespace kd7
