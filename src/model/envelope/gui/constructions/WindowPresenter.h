#pragma once
// The window editor ("Fönster") without its window: window area, solar
// factor, U-value and glass share of the four facades (0 south, 1 east,
// 2 west, 3 north), each a facade-direction row; the external shading per
// facade, the curtain factor, the BEN solar protection and the reflection
// variant of the glass; and the key figures of "VISA LEDTAL".
//
// The editor works on its own copies and changes the construction
// overview's draft only at its OK; the overview's OK stores the draft.
#include "model/envelope/BuildingInput.h"
#include "climate/gui/sun/ShadingDevicePresenter.h"
#include "model/envelope/gui/facades/FacadeWallPresenter.h"

#include <array>
#include <string>

namespace kd7 {

class ConstructionOverview;

// The key figures as texts: total window and facade area, the window share
// of the facade area (cut to one decimal, "-1" without facade area) and
// each facade's and the total window area per heated floor area (rounded to
// one decimal, "–" without floor area).
struct WindowKeyFigures {
    std::string totWinArea, totWallArea, totWinPart;
    std::array<std::string, 5> perFloorArea;  // south, east, west, north, all
};
WindowKeyFigures KeyFigures(const std::array<double, 4>& windowArea, const std::array<float, 4>& facadeArea,
                            double floorArea, char decimalSign);

// Which reflection variants a climate offers (1 none, 2 as ordinary glass,
// 3 as glass with solar protection), from the climate's code: 10 ordinary
// glass always, +1 the no-reflection block, +100 the solar-protection block.
std::array<bool, 3> ReflectionOffered(int climateCode);

class WindowPresenter {
public:
    WindowPresenter(ConstructionOverview& overview, bool checkChange);

    // Rows: 0 window area incl. frame (m²), 1 solar factor, 2 U-value,
    // 3 glass share (%), which follows the mode of row 0.
    std::array<FacadeRow, 4> rows;

    // External shading: per facade, per pair (north–south, east–west), all.
    std::array<bool, 4> shade{};
    bool shadeNS = false, shadeOV = false, shadeAll = false;
    std::string intshade;  // the solar factor of drawn internal curtains

    // Reflection: the options shown, the frame (only with two or more) and
    // the variant selected, 1..3.
    std::array<bool, 3> reflectionShown{};
    bool reflectionFrame = false;
    int reflection = 1;

    bool benShown = false;  // the BEN panel

    void left(int row, FacadeField f);
    // An option button of row 0..2; false when the user kept the old mode.
    bool modeClicked(int row, int to);

    void shadeClicked(int d, bool on);
    void shadeNSClicked(bool on);
    void shadeOVClicked(bool on);
    void shadeAllClicked(bool on);
    // The details button is covered while no facade is shaded.
    bool detailsCovered() const { return !(shade[0] || shade[1] || shade[2] || shade[3]); }

    // BEN: behaviour-controlled external solar protection on all four
    // facades, into the editor's copy (the roof keeps its own).
    void benClicked() { benShown = true; }
    void benOk();
    void benCancel() { benShown = false; }
    // The solar-protection parameters as the editor holds them (directions
    // 0 roof, 1 south, 2 east, 3 west, 4 north).
    using Shading = ShadingDeviceCopies;
    const Shading& shading() const { return shading_; }
    // The copies the shading-device dialog edits; OK stores them.
    Shading& shadingEdit() { return shading_; }
    ConstructionOverview& overview() { return overview_; }

    WindowKeyFigures keyFigures() const;

    // OK: reads and checks everything, asks what has to be asked and only
    // then stores into the draft; false (window stays open, draft as it
    // was) on a refusal.
    bool ok();
    bool changed() const { return changed_; }

private:
    std::string normalised(int row, const std::string& t) const;
    void switchRow(int row, int to);

    ConstructionOverview& overview_;
    SwitchQuestions questions_;
    Shading shading_;
    bool changed_ = false;
};

}  // namespace kd7
