#pragma once
// What the dialog "Solskydds Parametrar" does, without the window: the
// external shading device of one facade (or of the general set), its
// direct and diffuse factors in the cold and the warm part of the year and
// the outdoor temperatures between which it goes from one to the other;
// five standard devices with factors per orientation; the same values for
// several facades at once. It works on the calling construction editor's
// editing copies, never on the project: the project takes them when that
// editor's own OK stores.
#include "base/Texts.h"
#include "model/envelope/BuildingInput.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

class DrawingSurface;
class UserDialogs;

// The editing copies of a construction editor: facade -1 the general set,
// 0 roof, 1 south, 2 east, 3 west, 4 north; second index 0 cold part (lower
// limit), 1 warm part (upper limit).
struct ShadingDeviceCopies {
    decltype(BuildingInput::Bv_ShadeOnTemp) onTemp;
    decltype(BuildingInput::Bv_ShadeFaktorDir) direct;
    decltype(BuildingInput::Bv_ShadeFaktorDiff) diffuse;
    // "Same parameters for all facades", kept between openings.
    std::int16_t sameAll = 1;
    // The standard device chosen per facade 1..4 (0..5; 5 "Egna").
    std::array<int, 5> stdChoice{};

    bool operator==(const ShadingDeviceCopies&) const = default;
};

class ShadingDevicePresenter {
public:
    struct Services {
        UserDialogs* ui = nullptr;               // messages and the range question
        kd7::Texts text;    // language texts
        // The program's: figures are shown with it, typing takes either sign.
        char decimalSign = '.';
    };
    // `breakLow`/`breakHigh`: the outdoor temperatures where the last
    // calculation's indoor temperature breaks (-999 until calculated).
    ShadingDevicePresenter(ShadingDeviceCopies& copies, int facade, float breakLow, float breakHigh, Services services);

    // The load sequence for a facade ("show data" runs it again).
    void Load(int facade);
    int Facade() const { return facade_; }
    bool SplitHidden() const { return facade_ == -1; }

    // Factors 0 direct cold, 1 direct warm, 2 diffuse cold, 3 diffuse warm.
    float Factor(int i) const { return factors_.at(static_cast<std::size_t>(i)); }
    float TempLow() const { return tempLow_; }
    float TempHigh() const { return tempHigh_; }
    // The texts the two limit boxes show (a standard device may show the
    // break temperatures while the limits edited stay).
    const std::string& TempLowText() const { return lowText_; }
    const std::string& TempHighText() const { return highText_; }
    // A factor typed: refused (false, the box turns red) when "only
    // reasonable values" is on and it lies outside 0..1.
    bool SetFactor(int i, const std::string& text);
    void SetTempLow(const std::string& text);
    void SetTempHigh(const std::string& text);
    bool Rim() const { return rim_; }
    void SetRim(bool on) { rim_ = on; }

    // The current facade's six values (0 direct cold, 1 diffuse cold, 2
    // lower limit, 3 upper limit, 4 direct warm, 5 diffuse warm) as the
    // editing copies hold them; typing one stores it and makes the facade's
    // device "Egna".
    float TA(int i) const;
    void SetTA(int i, const std::string& text);

    bool Same() const { return same_; }
    void SetSame(bool on);
    bool FacadeChecked(int f) const { return checked_.at(static_cast<std::size_t>(f)); }
    void SetFacadeChecked(int f, bool on) { checked_.at(static_cast<std::size_t>(f)) = on; }
    int StandardChoice(int group) const { return std_.at(static_cast<std::size_t>(group)); }

    // A standard device (0..5) for facade 1..4.
    void ApplyStandardDevice(int choice, int facade);

    // OK: false while the dialog stays open (limits reversed, or the user
    // chose to change values outside 0..1); true when the values went into
    // the caller's copies. `Changed` tells whether one took a new value.
    bool Ok();
    bool Changed() const { return changed_; }
    // The values as the dialog holds them (the caller's after OK).
    const ShadingDeviceCopies& Work() const { return c_; }

    // The schematic graph of the facade being edited: a step at x 0 for
    // equal limits, a ramp between x -30 and 30 otherwise.
    void DrawFactorGraph(DrawingSurface& surface) const;
    // The limit boxes are red: the limits are reversed.
    bool LimitsRed() const { return tempHigh_ < tempLow_; }
    // The texts of the graph's labels (Label1, Label4, Label5).
    std::string Label1() const;
    std::string Label4() const;
    std::string Label5() const;

    // The facade's name in the language: 0 the roof, 1..4 south, east, west, north.
    std::string FacadeName(int facade) const;
    // Text n of the language, or `fallback` where it has none.
    std::string Word(int n, const char* fallback) const { return text(n, fallback); }
    const kd7::Texts& Language() const { return s_.text; }
    // A figure as the dialog's boxes show it, in the program's decimal sign.
    std::string Shown(float v) const;

    // "Look at all facades": the five rows (facades 0..4) of six cells each,
    // columns 0 direct cold, 1 diffuse cold, 2 lower limit, 3 upper limit,
    // 4 direct warm, 5 diffuse warm. Opening asks first whether values
    // edited above for the checked facades should be used ("Save").
    void OpenTable();
    bool TableOpen() const { return tableOpen_; }
    const std::string& TableCell(int row, int column) const;
    // A typed cell goes into its facade at once; a text that is no number
    // is kept in the cell and refused at the table's OK.
    void SetTableCell(int row, int column, const std::string& text);
    // "Read": the row's six texts to the row clipboard; "Set": the clipboard
    // into a row.
    void ReadRow(int row);
    void SetRow(int row);
    int TableRow() const { return tableRow_; }
    // The table's OK: after an edit all cells go into the dialog's values,
    // "same for all" goes off, and they are handed on (true: the dialog
    // closes). Without an edit the table only closes (false). A cell that is
    // no number is a message, and the table stays open (false).
    bool TableOk();
    // One row to scale (its limits at their temperatures) with the other
    // facades faintly behind it.
    void DrawGraph2(DrawingSurface& surface, int row) const;

private:
    std::string text(int n, const char* fallback) const;
    template <typename A>
    void set(A& array, int f, int k, float v);

    // The caller's copies, and the dialog's own copy of them: a standard
    // device or a typed facade value goes into the own copy at once, and
    // only OK hands it on, so that Cancel leaves the caller's copies.
    ShadingDeviceCopies& target_;
    ShadingDeviceCopies c_;
    Services s_;
    int facade_;
    float breakLow_, breakHigh_;
    float tempLow_ = 0, tempHigh_ = 0;
    std::string lowText_, highText_;
    std::array<float, 4> factors_{};
    bool rim_ = true;
    bool same_ = true;
    std::array<bool, 5> checked_{};
    std::array<int, 5> std_{};
    bool changed_ = false;
    bool tableOpen_ = false;
    bool tableEdited_ = false;
    int tableRow_ = 0;
    std::array<std::array<std::string, 6>, 5> cells_{};
    std::array<std::string, 6> rowClipboard_{};
};

}  // namespace kd7
