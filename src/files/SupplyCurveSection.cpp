/*
 * Stores and restores the curves of both circuits and the hot-water temperature through one walk,
 * EachCircuit, so writing and reading keep the same field order. Reading works on a scratch set,
 * checks each field as it arrives, and copies back to the caller's set only once the whole body
 * has passed. A failure therefore leaves the set as it was and comes back as a reason text, except
 * a number beyond the limit, which is thrown on.
 */
#include "files/SupplyCurveSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr int kMaxBreakPoints = 256;
constexpr int kTextBreakPoints = 11708;
constexpr int kTextSwitch = 11709;
constexpr int kTextNoNumber = 11710;
constexpr int kTextOrder = 11711;

// `f` over each circuit, radiators first: its three switches, its
// break-point count and its points (value 1..3, point -1..256).
template <class Set, class F>
void EachCircuit(Set& s, F&& f) {
    // decltype(auto) hands on exactly what the accessor returns, so the reader can assign through
    // point(v, p); plain auto would give it a copy.
    f(s.FrRadCurvReturShow, s.FrRadCurvLowConst, s.FrRadCurvHighConst, s.FrRadCurvFrBryt,
      [&s](int v, int p) -> decltype(auto) { return s.FrRadCurv(v, p); });
    f(s.FrVentCurvReturShow, s.FrVentCurvLowConst, s.FrVentCurvHighConst, s.FrVentCurvFrBryt,
      [&s](int v, int p) -> decltype(auto) { return s.FrVentCurv(v, p); });
}

// Points -1, 0 and 1..n, as the curve window keeps them.
int LastPoint(int n) { return std::max(n, 0); }

// Copies every point up to 256, whatever the break-point count says. A field added to the section
// must be added here too, or a read would drop it.
void CopyCurves(const Primärenergi& from, Primärenergi& to) {
    to.FrRadCurvReturShow = from.FrRadCurvReturShow, to.FrRadCurvLowConst = from.FrRadCurvLowConst;
    to.FrRadCurvHighConst = from.FrRadCurvHighConst, to.FrRadCurvFrBryt = from.FrRadCurvFrBryt;
    to.FrVentCurvReturShow = from.FrVentCurvReturShow, to.FrVentCurvLowConst = from.FrVentCurvLowConst;
    to.FrVentCurvHighConst = from.FrVentCurvHighConst, to.FrVentCurvFrBryt = from.FrVentCurvFrBryt;
    for (int p = -1; p <= kMaxBreakPoints; ++p)
        for (int v = 1; v <= 3; ++v) to.FrRadCurv(v, p) = from.FrRadCurv(v, p), to.FrVentCurv(v, p) = from.FrVentCurv(v, p);
    to.FrWaterFram = from.FrWaterFram;
}

// Refuses NaN and both infinities, whatever number limit the reader was given.
float Temperature(BinaryReader& in) {
    const float x = in.f32();
    if (!std::isfinite(x)) throw WordedFormatError(kTextNoNumber, "A temperature of the curves is no number");
    return x;
}

}  // namespace

void WriteSupplyCurves(BinaryWriter& out, const Primärenergi& set) {
    EachCircuit(set, [&](std::int16_t returShow, std::int16_t lowConst, std::int16_t highConst, std::int16_t count,
                         auto point) {
        // The clamped count is both written and used as the loop bound, so it agrees with the
        // points that follow: a count of 300 is stored as 256 with points -1..256.
        const int n = std::clamp<int>(count, -1, kMaxBreakPoints);
        out.i16(returShow), out.i16(lowConst), out.i16(highConst), out.i16(static_cast<std::int16_t>(n));
        for (int p = -1; p <= LastPoint(n); ++p)
            for (int v = 1; v <= 3; ++v) out.f32(point(v, p));
    });
    out.f32(set.FrWaterFram);
}

std::string ReadSupplyCurves(const std::string& body, Primärenergi& set, const kd7::Texts& text, double numberLimit) {
    Primärenergi read;
    // Seeded from the caller's set, so points beyond the stored count keep their present values
    // when everything is copied back.
    CopyCurves(set, read);
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        EachCircuit(read, [&](std::int16_t& returShow, std::int16_t& lowConst, std::int16_t& highConst,
                              std::int16_t& count, auto point) {
            for (std::int16_t* flag : {&returShow, &lowConst, &highConst}) {
                *flag = in.i16();
                if (*flag != 0 && *flag != 1)
                    throw WordedFormatError(kTextSwitch, "A curve's switch is marked %1", {std::to_string(*flag)});
            }
            count = in.i16();
            // Checked before the count bounds the loop below, which would otherwise index points
            // past 256.
            if (count < -1 || count > kMaxBreakPoints)
                throw WordedFormatError(kTextBreakPoints, "A curve holds %1 break points", {std::to_string(count)});
            for (int p = -1; p <= LastPoint(count); ++p)
                for (int v = 1; v <= 3; ++v) point(v, p) = Temperature(in);
            // The curve window's own rule: the outdoor temperatures do not
            // fall from the cold end over the break points to the warm end.
            float before = point(1, 0);
            // The last step, p = count + 1, compares with the warm end at index -1. With count 2
            // the order is 0, 1, 2, -1; with 0 it is 0, -1; with -1 the loop does not run. Equal
            // temperatures pass.
            for (int p = 1; p <= count + 1; ++p) {
                const float t = point(1, p <= count ? p : -1);
                if (t < before) throw WordedFormatError(kTextOrder, "A curve's outdoor temperatures are out of order");
                before = t;
            }
        });
        read.FrWaterFram = Temperature(in);
    } catch (const StoredNumberOutOfBounds&) {
        // Stands ahead of the KD7Error handler so that this error is not turned into a returned
        // reason.
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    CopyCurves(read, set);
    return {};
}

void ForgetSupplyCurves(Primärenergi& set) { CopyCurves(Primärenergi{}, set); }

}  // namespace kd7
