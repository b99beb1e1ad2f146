#pragma once
// The editing copy behind the "PE faktorer" window: the project's own
// primary-energy numbers and weighting factors for one edition, the
// "use the standard factors" box, and what OK hands back. Qt-free, so that
// the window stays thin and the behaviour is tested without one.
//
// Rows 1..22 are the carriers of `PE_Faktorer_Class`. Weights are offered
// from edition 29 on; editions 25 to 28 have no standard factors in the
// program and offer only the project's own numbers.
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "model/regulation/PE_Faktorer_Class.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class PE_FaktorDraft {
public:
    PE_FaktorDraft(const PE_Faktorer_Class& project, int edition, NumericInputContext ctx);

    // "Använd Boverkets faktorer för BBR " and the edition.
    std::string Caption(const Texts& texts = {}) const;
    bool WeightsAvailable() const { return edition_ >= 29; }
    // False for 25 to 28: "no standard factors known for this edition".
    bool StandardKnown() const { return standardKnown_; }
    std::string StandardNote(const Texts& texts = {}) const;

    bool UseStandard() const { return useStandard_; }
    // The box clicked: checked fills the boxes with the edition's factors,
    // unchecked with the project's own.
    void SetUseStandard(bool on);
    const std::string& TalText(int i) const { return tal_.at(row(i)); }
    const std::string& ViktText(int i) const { return vikt_.at(row(i)); }
    // The user types into a box: the box keeps the text, and the check box
    // follows whether every box now holds the edition's factor (without
    // refilling the boxes).
    void EditTal(int i, std::string text);
    void EditVikt(int i, std::string text);

    // What OK stores in the project: with the box checked the edition's
    // factors and the three flags 1, else the boxes' numbers and the flags 0.
    // Weights are stored from edition 29 on; elements 23..30 stay.
    PE_Faktorer_Class Ok() const;

private:
    static std::size_t row(int i);
    std::optional<float> StandardTal(int i) const;
    std::optional<float> StandardVikt(int i) const;
    float Read(std::string text) const;
    void Fill();
    bool BoxesAreStandard() const;

    PE_Faktorer_Class copy_;
    int edition_;
    NumericInputContext ctx_;
    bool standardKnown_ = false;
    bool useStandard_ = true;
    std::array<float, PE_Faktorer_Class::kRows + 1> stdTal_{}, stdVikt_{};
    std::array<std::string, PE_Faktorer_Class::kRows + 1> tal_{}, vikt_{};
};

}  // namespace kd7
