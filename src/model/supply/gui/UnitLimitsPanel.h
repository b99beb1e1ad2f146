#pragma once
// The power and efficiency limits of a heating unit in the heat-production
// system editor's advanced unit panel, without a window: the two groups
// "Effektproduktion" and "Verkningsgrad", each a kind, a table of break
// points edited three rows at a time, and four limits switched on by check
// boxes. `SetDataToForm` fills it from a unit and `GetDataFromForm` reads it
// back (UnitParameterTexts.h); nothing reaches the unit before that.
//
// Also the panel's small helpers: the orientation choices of a solar source
// and the sorting of the power curve's break points.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "model/supply/UnitParameterTexts.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace kd7 {

// One group's break points (`TempP`/`POwer` or `TempE`/`Effi`, -2..255) and
// the three rows that show them.
struct LimitTable {
    static constexpr int kMaxPoints = 255;
    FixedArray<float, Dim<-2, 255>> x{}, y{};
    std::string nrText = "0";  // `NrOfPointP` / `NrOfPointE`
    int n = 0;
    bool scrollVisible = false;
    int scrollMin = 0, scrollMax = 0, scrollPos = 0;
    std::array<bool, 3> rowVisible{};
    std::array<int, 3> rowPoint{1, 2, 3};  // the point k a row shows
    std::string message;                   // why a count was refused

    // The number-of-points box: a whole number 0..255; above 255 is refused
    // with `message` (in the language of `texts`) and the rows stay as they were.
    void NrTyped(const std::string& text, const Texts& texts = {});
    void Scroll(int v);
    // A key in row r's abscissa (`yColumn` false) or value box: stored at once
    // into the point the row shows.
    void RowTyped(int r, bool yColumn, const std::string& text);
    // `IncEffi`: one point more (at most 255) or fewer (at least 1).
    void Inc(bool more);
    std::string RowText(int r, bool yColumn) const;
    // `SortP`: points 1..n sorted by abscissa, each value moving with its
    // abscissa; equal abscissae keep their order.
    void Sort();

private:
    void layout();
};

class UnitLimitsPanel : public UnitEditorForm {
public:
    UnitLimitsPanel();

    LimitTable power, effi;
    int powerType = 0, effiType = 0;

    // ---- what the panel shows (by kind and check box) ----
    bool PPowerFrVisible = true, PPowerVisible = false;  // the picture and its box
    bool PowerTableVisible = false;                       // `MP` and the four power limit frames
    bool PEffiFrVisible = true, EffiTableVisible = false;
    std::string MTempPL = "UteTemp", MTempPLS = "°C", MTempEL = "Temp", MTempELS = "°C";
    std::string LowTempPCaption, HighTempPCaption, LowTempECaption, HighTempECaption;
    std::array<std::string, 4> MinPowerCHL{}, MaxPowerCHL{}, MinEffiCHL{}, MaxEffiCHL{};
    std::string MinPowerTempCHCaption, MaxPowerTempCHCaption, MinEffiTempCHCaption, MaxEffiTempCHCaption;
    // Whether a limit's inputs show (its check box ticked).
    bool LimitShown(UnitFormCheck box) const { return Check(box) != 0; }

    void PowerTypeClick(int index);
    void EffiTypeClick(int index);

    // The language of the captions the kinds set and of the refusals; the
    // captions are set again by the next kind click.
    void SetTexts(Texts texts) { texts_ = std::move(texts); }
    const Texts& texts() const { return texts_; }

    // ---- UnitEditorForm ----
    void SetText(UnitFormText box, std::string text) override;
    std::string Text(UnitFormText box) const override;
    void SetNumber(UnitFormNumber control, float value) override;
    float Number(UnitFormNumber control) const override;
    void SetCheck(UnitFormCheck box, std::int16_t value) override;
    std::int16_t Check(UnitFormCheck box) const override;
    void SetCurve(UnitFormCurve curve, int i, float value) override;
    float Curve(UnitFormCurve curve, int i) const override;
    void SetOption(UnitFormOptions group, int i) override;
    bool Option(UnitFormOptions group, int i) const override;
    void SetPrior() override {}
    void OptionClicked(UnitFormOptions group, int i) override;
    void CheckClicked(UnitFormCheck) override {}

private:
    std::string said(int n, const char* builtIn) const { return TextOrDefault(texts_, n, builtIn); }

    Texts texts_;
    std::map<UnitFormText, std::string> boxes_;
    std::map<UnitFormNumber, float> numbers_;
    std::map<UnitFormCheck, std::int16_t> checks_;
};

// ---- orientation of a solar source ----
// `DirectionOption`(i): 0..4 direction "söder", "öster", "väster", "norr",
// "egen"; 5..7 inclination "Horisontell", "Vertikal", "egen". The text a
// click writes into its box; nothing for the own-value options 4 and 7.
std::optional<std::string> DirectionOptionValue(int index);
// The option a typed direction (`RiktningDegree`) or inclination
// (`InclinationDegree`) selects; exact comparisons, anything else "egen".
int DirectionOptionOf(const std::string& degrees);
int InclinationOptionOf(const std::string& degrees);

}  // namespace kd7
