#include "files/CheckInputSections.h"

#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTextBenNoNumber = 14407;
constexpr int kTextReferenceNoNumber = 14409;

}  // namespace

std::string ReadBenInput(const std::string& body, BEN_Class& ben, const kd7::Texts& text, double numberLimit) {
    BEN_Class read;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        read.Load(in);
        // Every figure the section holds: the area shares, the apartments by
        // rooms, the hot water's month values and multipliers.
        bool numbers = true;
        for (int i = 0; i <= 4; ++i) numbers = numbers && std::isfinite(read.AndelArea(i));
        for (int r = 0; r <= 5; ++r) numbers = numbers && std::isfinite(read.AntalLägenheter(r));
        for (int m = 0; m <= 12; ++m) numbers = numbers && std::isfinite(read.HW_MonthValue(m));
        for (int i = 0; i <= 3; ++i) numbers = numbers && std::isfinite(read.HW_Multiplikator(i));
        if (!numbers) throw WordedFormatError(kTextBenNoNumber, "A figure of the BEN input is no number");
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    ben = std::move(read);
    return {};
}

std::string ReadReferenceInvestment(const std::string& body, EconomyReference& reference, const kd7::Texts& text,
                                    double numberLimit) {
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        const float investment = in.f32();
        if (!std::isfinite(investment))
            throw WordedFormatError(kTextReferenceNoNumber, "The reference investment is no number");
        reference.RefInvestment = investment;
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    return {};
}

}  // namespace kd7
