#pragma once
// The facade wall editor ("Fasader") without its window, and the block of
// facade-direction fields it shares with the other part editors.
//
// A `FacadeRow` is one quantity for the four facades (0 south, 1 east,
// 2 west, 3 north) in one of three entry modes: 1 one value for all, 2 one
// value per pair of opposite facades, 4 one value per facade. All seven
// fields exist whatever the mode; the four direction fields always hold what
// will be stored.
//
// The editor edits the construction overview's draft only, and only at its
// OK; the overview's OK stores the draft in the project.
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

class ConstructionOverview;

enum class FacadeField { v0 = 0, vns0, vov0, vs0, vo0, vv0, vn0 };

struct FacadeRow {
    std::array<std::string, 7> text;  // by FacadeField
    int mode = 1;                     // 1, 2 or 4; 0 while no panel is shown

    std::string& at(FacadeField f) { return text[static_cast<std::size_t>(f)]; }
    const std::string& at(FacadeField f) const { return text[static_cast<std::size_t>(f)]; }
    // The direction field of facade d.
    static FacadeField direction(int d);

    // Leaving a field: its text becomes the number it holds (what is no
    // number, "0"); then the value flows from the wider fields to the
    // narrower ones. A direction field copies nothing.
    void left(FacadeField f, const std::function<std::string(const std::string&)>& normalised);
    // The flow from v0 to the pair fields and on to the directions.
    void spreadFromAll();
    void spreadFromPairs();

    // Does a switch from the shown mode to `to` ask first? Only going
    // coarser does (to 1 from 2 or 4, to 2 from 4).
    bool switchAsks(int to) const;
    // Brings the row into mode `to` (the question already answered).
    void switchTo(int to);
};

// The answer of the three-button confirmation.
enum class SwitchAnswer { Yes, No, NoMoreChecks };

// The questions of a mode switch: asked only with the setting on, and never
// again in this editor's session once "no more checks" was answered.
class SwitchQuestions {
public:
    SwitchQuestions(bool checkChange, std::function<SwitchAnswer(int textNumber)> ask)
        : on_(checkChange), ask_(std::move(ask)) {}
    // True when the switch goes ahead.
    bool allow(const FacadeRow& row, int to, int textToOne, int textToTwo);

private:
    bool on_;
    std::function<SwitchAnswer(int)> ask_;
};

// Heaviness classes: 0 light, 1 medium, 2 heavy.
inline constexpr std::array<float, 3> kHeavinessFactor{0.05f, 0.02f, 0.0075f};

class FacadeWallPresenter : public BridgeModelOwner {
public:
    // Loads the rows from the overview's draft.
    FacadeWallPresenter(ConstructionOverview& overview, bool checkChange);

    // Rows: 0 wall area incl. windows (m²), 1 heaviness factor, 2 U-value.
    std::array<FacadeRow, 3> rows;
    bool noSimp = true;   // "Ange värde": the factors are typed
    int heavyClass = -1;  // the class selected, −1 none

    void left(int row, FacadeField f);
    // An option button of a row; false when the user kept the old mode.
    bool modeClicked(int row, int to);
    void classClicked(int k);
    void noSimpClicked(bool on);
    bool facadeChanged() const { return facadeChanged_; }

    // OK: checks, stores into the draft and tells (false) when the window
    // must stay open; nothing of the draft changes then.
    bool ok();

    // The thermal bridges: the editor's own copy, handed back at OK. True
    // when the U-values already include them.
    bool bridgesIncluded() const { return bridges_.Exist == 1; }
    const UmClass& bridgeModel() const override { return bridges_; }
    const BuildingInput& constructionInEditing() const override;
    void takeBridgeModel(const UmClass& edited) override;

    // The two summary lines the overview shows after OK.
    std::string uaLine, heavinessLine;
    float summaryUA = 0, meanHeaviness = 0;  // walls, windows and roof

private:
    std::string normalised(int row, const std::string& t) const;
    // Row 0 area, 1 heaviness factor, 2 U-value.
    std::string txt(int row, float v) const;

    ConstructionOverview& overview_;
    SwitchQuestions questions_;
    bool facadeChanged_ = false;
    UmClass bridges_;
};

}  // namespace kd7
