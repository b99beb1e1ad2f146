#pragma once
// The ground construction editor without its window: the slab on ground
// and the basement walls above and below ground, edited in a working copy
// of the overview's ground model. Its OK checks every field first, then
// stores the slab and the walls into the copy, forms the summary of the
// whole ground construction (total area, mean U-value, outdoor-influenced
// share) into the overview's draft and hands the copy back; Cancel just
// drops the presenter.
//
// Two layouts share this: the standard one ("Platta mot mark") with a
// basement box, and the extended one ("Grundkonstruktion") where a check
// box switches each wall group and its texts are kept while it is off.
#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/gui/constructions/GroundPeriods.h"
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class ConstructionOverview;
struct EnvelopeDraft;

// The summary the store forms, in single precision as stored.
struct GroundSummary {
    float area = 0;        // slab plus basement walls, m²
    float meanU = 0;       // (UA of both parts) / area, W/(m²·°C)
    float airShare = 0;    // share of the UA influenced by the outdoor air
};
// A, U, f of the slab; Aa, Ua above ground (joins the part weighted 1 − f);
// Ab, Ub below ground (joins the part weighted f). Guarded so that nothing
// at all gives share 0 and mean U 0.01.
GroundSummary SummariseGround(float A, float U, float f, float Aa, float Ua, float Ab, float Ub);

class GroundPresenter : public BridgeModelOwner {
public:
    // Field elements, as the window names them.
    enum Field {
        FloorArea = 0, LoadedU = 1, SlabU = 2, GroundTemp = 3, AirShare = 4,
        AboveU = 5, AboveArea = 6, BelowArea = 7, BelowU = 8
    };

    GroundPresenter(ConstructionOverview& overview, bool extended);
    // The period settings hold a reference to `shield`.
    GroundPresenter(const GroundPresenter&) = delete;
    GroundPresenter& operator=(const GroundPresenter&) = delete;

    bool extended() const { return extended_; }
    // The window's working copy of the ground model.
    BuildingSheild_Class shield;
    // The basement-zone and floor-heating settings, over `shield`.
    GroundPeriods periods;

    std::array<std::string, 9> bvarde;
    bool upperWall = false, lowerWall = false;  // extended: the wall groups shown
    bool basementEnabled = false;               // standard: a basement is present
    bool ownZone = false, floorHeat = false;

    // Leaving a field writes its number in normal form ("abc" → "0").
    void fieldLeft(int i);
    // Extended layout: switching a group off keeps its texts and sets its
    // fields to "0"; switching it on brings the kept texts back.
    void setUpperWall(bool on);
    void setLowerWall(bool on);

    // The slab calculator opened from U-value button 0 (slab) or 1 (walls
    // below ground) hands its result to that button's field only.
    void slabResult(int button, const std::string& text);
    static int fieldOfSlabButton(int button) { return button == 1 ? BelowU : SlabU; }

    // OK: every field is read first; one that is no number is told by its
    // step and nothing at all is stored (false).
    bool ok();
    bool changed() const { return changed_; }

    std::string helpText(int ask) const;

    // The editor's own thermal-bridge set ("Ändra köldbryggor"), handed to
    // the overview with OK; hidden when the U-values include the bridges.
    bool bridgesIncluded() const { return bridges_.Exist == 1; }
    const UmClass& bridgeModel() const override { return bridges_; }
    const BuildingInput& constructionInEditing() const override;
    void takeBridgeModel(const UmClass& edited) override;

private:
    std::string txt(float v) const;
    std::string text(int n, const char* fallback) const;

    ConstructionOverview& overview_;
    bool extended_;
    bool changed_ = false;
    std::array<std::string, 9> memory_;
    UmClass bridges_;  // the texts of a switched-off wall group
};

}  // namespace kd7
