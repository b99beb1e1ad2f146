/*
 * Files four members of the load state as a section body and reads them back, with one template
 * walk fixing the field order for both directions. Reading fills a copy of the state, checks each
 * value as it arrives, and copies the four members over only once the whole body has passed.
 */
#include "files/LoadChoicesSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTextSwitch = 13135;
constexpr int kTextNoNumber = 13136;

// The members the section holds, read or written by one walk.
template <typename L, typename Int, typename Real>
void Walk(L& l, Int&& i16, Real&& f32) {
    // This order is the file format: 204 switches of two bytes, then 18 Singles, 480 bytes in all.
    // Moving a line here makes sections already filed read wrongly.
    i16(l.Ll_PersonVariated);
    i16(l.Ll_TwoUserDays);
    for (int k = 1; k <= 2; ++k)
        for (int r = 0; r <= 100; ++r) i16(l.Ll_CoolCounter(k, r));
    for (int r = 0; r <= 8; ++r) f32(l.Lv_MonthReduction(r).Day), f32(l.Lv_MonthReduction(r).Night);
}

template <typename L>
void CopyChoices(const L& from, LoadState& to) {
    to.Ll_PersonVariated = from.Ll_PersonVariated;
    to.Ll_TwoUserDays = from.Ll_TwoUserDays;
    to.Ll_CoolCounter = from.Ll_CoolCounter;
    to.Lv_MonthReduction = from.Lv_MonthReduction;
}

}  // namespace

void WriteLoadChoices(BinaryWriter& out, const LoadState& l) {
    Walk(l, [&](std::int16_t x) { out.i16(x); }, [&](float x) { out.f32(x); });
}

std::string ReadLoadChoices(const std::string& body, LoadState& l, const kd7::Texts& text, double numberLimit) {
    // Starts from the caller's values, so a table entry the walk does not reach keeps its value
    // through the whole-table copy at the end.
    LoadState read = l;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        Walk(read,
             [&](std::int16_t& x) {
                 x = in.i16();
                 if (x != 0 && x != 1) throw WordedFormatError(kTextSwitch, "A choice of the loads is marked %1", {std::to_string(x)});
             },
             [&](float& x) {
                 x = in.f32();
                 if (!std::isfinite(x)) throw WordedFormatError(kTextNoNumber, "A month reduction is no number");
             });
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    // The mean over the day's 10 and the night's 14 hours, as the window makes it.
    for (int r = 0; r <= 8; ++r) {
        MonthReduction& red = read.Lv_MonthReduction(r);
        // Day 20 and night 50 give (700 + 200) / 24 = 37.5.
        red.Mean = (red.Night * 14.0f + red.Day * 10.0f) / 24.0f;
    }
    CopyChoices(read, l);
    return {};
}

void ForgetLoadChoices(LoadState& l) { CopyChoices(LoadState{}, l); }

}  // namespace kd7
