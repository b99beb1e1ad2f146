/*
 * Keeps an editable draft of a project's carrier factors as text, beside the standard factors of
 * one BBR edition. The constructor copies the project and settles the standards, then Fill writes
 * the boxes from one of the two. Edits change only the box texts and the use-standard flag; the
 * copy stays as it was until Ok builds a new result from it.
 */
#include "model/regulation/PE_FaktorDraft.h"

#include "model/regulation/BBR22.h"
#include "model/regulation/BBR29.h"
#include "platform/Errors.h"

#include <charconv>

namespace kd7 {

PE_FaktorDraft::PE_FaktorDraft(const PE_Faktorer_Class& project, int edition, NumericInputContext ctx)
    : edition_(edition), ctx_(std::move(ctx)) {
    copy_.CopyOf(project);
    // The edition's standard factors by carrier number: 16 to 24 count every
    // carrier as 1.0; 29 on have their tables; 25 to 28 none in the program.
    if (edition >= 25 && edition <= 28) {
        standardKnown_ = false;
    } else if (edition >= 16 && edition <= 24) {
        standardKnown_ = true;
        stdTal_.fill(1.0f);
    } else {
        standardKnown_ = true;
        // Editions above 31 use table 31, so 33 reads the same factors as 31.
        const BBR29 e(static_cast<std::int16_t>(edition >= 31 ? 31 : edition == 30 ? 30 : 29));
        for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
            stdTal_.at(row(i)) = e.PrimärenergifaktorNr(i);
            stdVikt_.at(row(i)) = e.ViktningsfaktorNr(i);
        }
    }
    // Needs standardKnown_ settled first: a project that asks for standards under edition 27 opens
    // with its own factors instead.
    useStandard_ = copy_.UseStandard == 1 && standardKnown_;
    Fill();
}

std::size_t PE_FaktorDraft::row(int i) {
    // Rows are used unshifted as indexes, so slot 0 holds no carrier. Without this check, row 0
    // would pass the array's own bounds test.
    if (i < 1 || i > PE_Faktorer_Class::kRows) throw RangeError("Carrier row " + std::to_string(i) + " outside 1..22");
    return static_cast<std::size_t>(i);
}

std::string PE_FaktorDraft::Caption(const Texts& texts) const {
    return TextWith(texts, 15843, "Använd Boverkets faktorer för BBR %1", {std::to_string(edition_)});
}

std::string PE_FaktorDraft::StandardNote(const Texts& texts) const {
    return standardKnown_ ? std::string()
                          : TextOrDefault(texts, 15844, "inga standardfaktorer kända för denna upplaga");
}

std::optional<float> PE_FaktorDraft::StandardTal(int i) const {
    if (!standardKnown_) return std::nullopt;
    return stdTal_.at(row(i));
}

std::optional<float> PE_FaktorDraft::StandardVikt(int i) const {
    if (!standardKnown_ || !WeightsAvailable()) return std::nullopt;
    return stdVikt_.at(row(i));
}

float PE_FaktorDraft::Read(std::string text) const { return static_cast<float>(Global::NumValue(text, ctx_)); }

void PE_FaktorDraft::Fill() {
    const char sign = ctx_.decimalSign.empty() ? '.' : ctx_.decimalSign.front();
    // The shortest text that reads back as the same float.
    const auto text = [&](float v) {
        std::array<char, 32> b{};
        const auto r = std::to_chars(b.data(), b.data() + b.size(), v);
        std::string t(b.data(), r.ptr);
        // to_chars writes a point whatever the locale, so it is swapped for the sign the user's
        // input is read with.
        for (char& c : t)
            if (c == '.') c = sign;
        return t;
    };
    for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
        const bool standard = useStandard_ && standardKnown_;
        tal_.at(row(i)) = text(standard ? stdTal_.at(row(i)) : copy_.TAL(i));
        vikt_.at(row(i)) = WeightsAvailable() ? text(standard ? stdVikt_.at(row(i)) : copy_.Vikt(i)) : "0";
    }
}

// Refilling discards typed edits: switching off brings back the project's factors, not the texts
// typed before.
void PE_FaktorDraft::SetUseStandard(bool on) {
    useStandard_ = on && standardKnown_;
    Fill();
}

bool PE_FaktorDraft::BoxesAreStandard() const {
    if (!standardKnown_) return false;
    for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
        // Compares parsed numbers exactly, without tolerance, which works because Fill writes
        // texts that keep the full float.
        if (Read(tal_.at(row(i))) != stdTal_.at(row(i))) return false;
        if (WeightsAvailable() && Read(vikt_.at(row(i))) != stdVikt_.at(row(i))) return false;
    }
    return true;
}

// Under edition 20 each standard here is 1.0: typing 1.2 clears the flag, and typing 1 sets it
// again once the other boxes match.
void PE_FaktorDraft::EditTal(int i, std::string text) {
    tal_.at(row(i)) = std::move(text);
    const auto s = StandardTal(i);
    // A box that differs clears the check; one equal to its standard sets it
    // when the other boxes hold theirs too.
    useStandard_ = s && Read(tal_.at(row(i))) == *s && BoxesAreStandard();
}

void PE_FaktorDraft::EditVikt(int i, std::string text) {
    if (!WeightsAvailable()) return;  // the weight boxes are not available
    vikt_.at(row(i)) = std::move(text);
    const auto s = StandardVikt(i);
    useStandard_ = s && Read(vikt_.at(row(i))) == *s && BoxesAreStandard();
}

PE_Faktorer_Class PE_FaktorDraft::Ok() const {
    PE_Faktorer_Class r = copy_;
    const std::int16_t flag = useStandard_ ? 1 : 0;
    r.UseStandard = r.UseStandard_P = r.UseStandard_V = flag;
    for (int i = 1; i <= PE_Faktorer_Class::kRows; ++i) {
        r.TAL(i, useStandard_ ? stdTal_.at(row(i)) : Read(tal_.at(row(i))));
        // Without available weights the project's own stay in the result; the "0" shown in their
        // boxes is not stored.
        if (WeightsAvailable()) r.Vikt(i, useStandard_ ? stdVikt_.at(row(i)) : Read(vikt_.at(row(i))));
    }
    return r;
}

}  // namespace kd7
