#pragma once
// The thermal-bridge and average U-value editor ("Köldbryggor") without its
// window: a working copy of the U-value model that a construction editor
// hands over, its three bridge lists (point, linear, area) with the entry
// panel of one bridge at a time, the summary with the mean U-value Um per
// direction, and OK, which gives the edited copy back to the editor that
// handed it over. It never recalculates: the handing editor decides when.
//
// Directions d: 0 roof, 1 south, 2 east, 3 west, 4 north wall, 5 ground slab.
#include "base/Texts.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/uvalue/UmClass.h"
#include "print/EnvelopePages.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

// An editor whose U-value model the thermal-bridge editor works on: the
// construction overview, a part editor, or the main window for the
// project's own model. The editor is reached through this only.
class BridgeModelOwner {
public:
    virtual ~BridgeModelOwner() = default;
    virtual const UmClass& bridgeModel() const = 0;
    // The construction as it stands in the owner's editing; the summary
    // and the per-m² amounts read its areas and U-values.
    virtual const BuildingInput& constructionInEditing() const = 0;
    // OK of the thermal-bridge editor: the edited model replaces the owner's.
    virtual void takeBridgeModel(const UmClass& edited) = 0;
    // The directions that belong to the owner, marked in the lists.
    virtual std::array<bool, UmClass::kDirections> ownDirections() const { return {}; }
};

enum class BridgeKind { Point = 0, Linear = 1, Area = 2 };

class ThermalBridgePresenter {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        char decimalSign = '.';
    };

    // The hand-over: a deep copy of the owner's model.
    ThermalBridgePresenter(BridgeModelOwner& owner, Services services);

    const UmClass& model() const { return work_; }
    // The owner's construction in editing, which the summary reads.
    const BuildingInput& constructionInEditing() const { return owner_.constructionInEditing(); }
    std::array<bool, UmClass::kDirections> ownDirections() const { return owner_.ownDirections(); }

    // "The bridges are already included in the other input" (check box);
    // reaches the model only with OK.
    bool included = false;

    int count(BridgeKind kind) const;

    // One list row as the tab shows it; an amount of 0 or less is " ".
    struct Row {
        std::string name, value, size;
        std::array<std::string, UmClass::kDirections> amounts;
    };
    std::vector<Row> rows(BridgeKind kind);

    // The entry panel: one bridge's fields as texts.
    struct Panel {
        BridgeKind kind = BridgeKind::Point;
        int number = 0;        // 1-based bridge number
        bool newData = false;  // the bridge was just added
        std::string name, value, size;
        std::array<std::string, UmClass::kDirections> amounts;
    };
    std::optional<Panel> panel;

    // Add appends a bridge with its defaults and opens the panel on it.
    void add(BridgeKind kind);
    // Opens the panel on the bridge of 0-based row `row`; false for no row.
    bool edit(BridgeKind kind, int row);
    // Stores the panel's fields ("0,5" and "0.5" alike) and closes it.
    void panelOk();
    // Closes the panel without storing; a bridge Add appended is taken out again.
    void panelCancel();
    // Deletes the bridge of 0-based row `row` after asking (texts 4153,
    // 4189); no row is text 4154, a refusal of the model text 4155.
    void remove(BridgeKind kind, int row);

    // The summary over the owner's construction in editing and the working copy.
    UValueSummary summary() const;
    // The summary and, when some direction's windows, doors and area
    // bridges exceed its area, text 4192 (once per call).
    UValueSummary showSummary();

    // The input printout may go ahead: a model without any bridge asks
    // first (text 4389, title 4390); No prints nothing.
    bool confirmInputPrintout();
    // The administrator panel's export (0) and import (1) only announce
    // themselves (texts 4190, 4191); no file is read or written.
    void announceTransfer(int which);

    // OK: the check box into the model, an empty model counts as included,
    // the working copy to the owner.
    void ok();

    double number(const std::string& text) const;
    std::string numberText(float v) const;
    char decimalSignOf() const { return services_.decimalSign; }
    std::string text(int n) const { return services_.text ? services_.text(n) : std::string(); }

private:
    void fill(BridgeKind kind, int n, bool newData);

    BridgeModelOwner& owner_;
    Services services_;
    std::unique_ptr<UmEnvelopeInput> input_;  // the owner's construction, for per-m² amounts
    UmClass work_;
    std::optional<UmClass> beforeAdd_;
};

}  // namespace kd7
