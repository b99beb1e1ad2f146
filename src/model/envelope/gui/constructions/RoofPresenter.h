#pragma once
// The roof editor ("Tak") and the storey editor ("Våningsplan") without
// their windows. Both edit the construction overview's draft (and the
// storey editor the overview's storey fields) only at their OK; the
// overview's OK stores the draft.
#include "climate/gui/sun/ShadingDevicePresenter.h"
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"

#include <array>
#include <string>

namespace kd7 {

class ConstructionOverview;

// The roof heaviness class a factor loads as: 0 light above the midpoint
// of light and medium, 2 heavy below that of medium and heavy, else 1.
int RoofClassOf(float factor);

class RoofPresenter : public BridgeModelOwner {
public:
    explicit RoofPresenter(ConstructionOverview& overview);

    // rvarde 0..6: roof area, heaviness factor (hidden, set by the class),
    // U-value, roof-window area, glass share, solar factor, roof-window U.
    std::array<std::string, 7> rvarde;
    bool shade = false;    // external shading of the roof windows
    std::string intshade;  // drawn inner curtains
    // The three special values that travel through hidden fields:
    // absorption factor, penetration depth, sun-heat value.
    std::array<std::string, 3> special;
    int heavyClass = 1;  // the class option selected

    // Pressing a class option writes its factor; selecting one with the
    // keyboard only moves the selection.
    void classPressed(int k);
    void classSelected(int k) { heavyClass = k; }
    // Leaving a field marks the roof as changed, whatever it holds.
    void left(int) { changed_ = true; }

    // OK: reads everything first; a text that is no number is told with the
    // message of its field and nothing is stored (false).
    bool ok();
    bool changed() const { return changed_; }

    // The copies the shading-device dialog edits from "Solskydd" (the roof
    // its facade 0); OK stores them with the roof.
    ShadingDeviceCopies& shadingEdit() { return shading_; }

    bool bridgesIncluded() const { return bridges_.Exist == 1; }
    const UmClass& bridgeModel() const override { return bridges_; }
    const BuildingInput& constructionInEditing() const override;
    void takeBridgeModel(const UmClass& edited) override;

private:
    std::string txt(float v) const;
    std::string text(int n, const char* fallback) const;

    ConstructionOverview& overview_;
    UmClass bridges_;
    ShadingDeviceCopies shading_;
    bool changed_ = false;
};

class FloorPresenter {
public:
    explicit FloorPresenter(ConstructionOverview& overview);

    // fvarde 0 floor area per storey, 1 inner heaviness (hidden), 3 storeys
    // above ground, 4 storeys below ground (hidden).
    std::array<std::string, 5> fvarde;
    // Any key in a field counts as a change.
    void keyPressed() { changed_ = true; }

    // OK: checks the fields in order (the first that is no number is told
    // and nothing is stored), then sets the overview's storey fields and its
    // total floor area, area per storey × all storeys.
    bool ok();
    bool changed() const { return changed_; }

private:
    std::string text(int n, const char* fallback) const;

    ConstructionOverview& overview_;
    bool changed_ = false;
};

}  // namespace kd7
