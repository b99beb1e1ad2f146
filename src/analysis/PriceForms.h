#pragma once
// What the price windows show and store, without a window: the program-wide
// energy prices and power costs (`CostsKonstants`), the project's seasonal
// electricity tariff (`energitaxa`) and the district-heating tariff editor
// (`Fjarrvarmetaxa_man`, which also edits the power tariff). The windows in
// gui/ fill their boxes from these forms and hand them back on OK.
#include "model/supply/PriceAdvanced.h"

#include <array>
#include <string>

namespace kd7 {

class ProgramSettings;
struct EconomyInput;

// ---- energy prices and power costs ----

// Prices in the order heat energy, heat power, electricity energy,
// electricity power, cooling energy, cooling power.
struct CostsForm {
    std::string ECostSort, PCostSort;
    std::array<std::string, 6> prices;
    bool CostSame = false;
};
CostsForm CostsFormOf(const ProgramSettings& s);
// OK: each price text read as typed numbers are (empty 0, "," or "." as the
// decimal point), rounded to a Single; the currency texts as typed.
void ApplyCostsForm(const CostsForm& f, ProgramSettings& s);

// ---- seasonal electricity tariff ----

// Rows top to bottom: 0 summer, 1 spring/autumn, 2 winter; kr per kWh
// (the tariff holds kr per Wh).
struct ElTariffForm {
    std::array<std::string, 3> day, night;
};
ElTariffForm ElTariffFormOf(const EconomyInput& e, char decimalSign);
void ApplyElTariffForm(const ElTariffForm& f, EconomyInput& e);

// ---- district-heating tariff editor ----

// The text a limit box shows for an unlimited level.
inline constexpr const char* kUnlimited = "Obegränsad";
// What `ReadForm` stores for it.
inline constexpr float kUnlimitedLimit = -9999;

// The extra costs as the editor holds them (names and attributes 0..12 of 1..count).
struct ExtraCosts {
    int count = 0;
    FixedArray<float, Dim<0, 12>, Dim<0, 255>> attr{};
    FixedArray<std::string, Dim<0, 255>> name{};
};

struct TariffRow {
    std::string energy, limit, fixed, power;
    int extra = 0;               // index in the row's extra list ("Inga!" is 0)
    std::string storedLimit;     // the limit a press on "Obegränsad" put aside
};

// The editor's working state: the window's boxes as texts, the kept extra
// costs, the extra-cost panel's working copy and the two working tariffs.
class TariffEditor {
public:
    // Opens on a price object: mode 1 edits its power tariff, any other
    // choice its manual tariff (2).
    explicit TariffEditor(const PriceAdvanced& price);

    // Which tariff the window edits: 1 the power tariff, 2 the manual one.
    int mode() const { return mode_; }
    // "Ändra till Årstidstariff" / back: the boxes go into the tariff being
    // edited and the other tariff is drawn.
    void SwitchMode();

    // The period label of a row at a resolution (1..4), "" where none.
    static std::string PeriodLabel(int resolution, int row);
    int energyRows() const;  // 1, 2, 3 or 12
    int powerRows() const { return powerIndex + 1; }

    // Fills the form from a tariff / reads it back into one.
    void DrawForm(const Taxesystem_man_Class& t);
    void ReadForm(Taxesystem_man_Class& t) const;
    // The tariff being edited (as last drawn or read).
    Taxesystem_man_Class& working() { return mode_ == 1 ? taxa_ : taxaMan_; }
    // Reads the form into the working tariff and returns it.
    Taxesystem_man_Class& readWorking();

    // "Obegränsad" on row 1..12: switches the limit between a number and "Obegränsad".
    void ToggleUnlimited(int row);

    // OK: the edited tariff into the price object (what its CopyOf takes)
    // and the price object's choice to this tariff.
    void Commit(PriceAdvanced& price);

    // The names the row lists offer: "Inga!" then the kept extras.
    std::vector<std::string> extraChoices() const;

    // ---- the extra-cost panel ----
    void OpenExtras();
    int workingCount() const { return work_.count; }
    const std::string& workingName(int j) const { return work_.name(j); }
    float workingAttr(int a, int j) const { return work_.attr(a, j); }
    void SetWorkingName(int j, const std::string& n) { work_.name(j) = n; }
    void SetWorkingAttr(int a, int j, float v) { work_.attr(a, j) = v; }
    // "Lägg till": nothing with 255 extras; returns the new number (0 none).
    int AddExtra();
    // "Ta bort" of extra k (1..count): later extras move down a number.
    void RemoveExtra(int k);
    // OK of the panel: the working copy becomes the kept one and every row's
    // chosen extra follows its renumbering (a removed one becomes "Inga!").
    void AcceptExtras();
    // Cancel of the panel: the working copy is dropped.
    void CancelExtras() {}

    // The form.
    std::string Namn, FileName;
    int energyIndex = 1;  // "Samma året runt", "Sommar/Vinter", "Sommar/VårochHöst/Vinter", "Månadsuppdelning"
    int powerIndex = 4;   // number of levels − 1
    int calcType = 0;     // 0 daily mean of the year, 1 hourly per month
    std::array<TariffRow, 13> rows{};  // 1..12
    ExtraCosts kept;

private:
    int mode_ = 2;
    Taxesystem_Class taxa_;
    Taxesystem_man_Class taxaMan_;
    ExtraCosts work_;
    std::array<int, 256> renumber_{};
};

}  // namespace kd7
