#pragma once
// The BEN inputs of the regulation check ("Ben"): building category, flats
// by size and the user parts' floor-area shares, edited on a working copy
// that OK hands back whole; and the summary ("BEN_Show") of what the BEN
// rules then ask of the building, as plain sentences.
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "model/regulation/BEN_Class.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct BEN_OptionsView {
    std::vector<std::string> BType, BenVariant;
    int BTypeIndex = -1, BenVariantIndex = 0;
    std::array<std::string, 6> AntalLägenheter{};  // 1..5 shown
    std::array<std::string, 5> AreaAndel{};        // 1..4 shown
    std::array<std::string, 5> AreaCaption{};      // Areaandel_Label(1..4)
    bool FlatsVisible = false, AreaVisible = false, FourthVisible = true;
};

class BEN_OptionsPresenter {
public:
    BEN_OptionsPresenter(const BEN_Class& caller, NumericInputContext numbers);

    const BEN_OptionsView& View() const { return v_; }
    // The working copy: every input changes it at once; OK takes it whole.
    const BEN_Class& Work() const { return work_; }

    void SelectBType(int i);
    void SetAntalLägenheter(int k, const std::string& t);
    void SetAreaAndel(int p, const std::string& t);

private:
    void arrange();

    BEN_Class work_;
    NumericInputContext numbers_;
    char sign_ = '.';
    BEN_OptionsView v_;
};

struct BEN_ShowTexts {
    std::string Title;  // the window's title
    std::string Minbyggnad, AntalLägenheter, Uppdelning, Innomhustemperatur, Innomhustemperatur_Of, AntalPeroner;
    bool AntalLägenheterVisible = false, UppdelningVisible = false, Innomhustemperatur_OfVisible = false;
};

// The summary of `ben` for a building of `totalArea` m² (Bv_Totalyta), in
// the language of `texts` (Swedish without).
BEN_ShowTexts MakeBEN_Show(BEN_Class ben, float totalArea, char sign = '.', const Texts& texts = {});

}  // namespace kd7
