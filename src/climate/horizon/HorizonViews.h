#pragma once
// What the horizon model needs of the horizon windows. The windows (the
// detailed editor, the simple dialog, the printout template and the
// driver's status window) implement these; the model never sees a widget.
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

class ShadingFactor;

// The detailed editor's point editor: the name box "names", the heading
// label "PunktEditor_descript", the value boxes "PunktEditor_Value"
// (indexes 0 to 7, 10 and 11) and the panel "PunktEditor".
class PointEditorView {
public:
    virtual ~PointEditorView() = default;
    virtual std::string namesText() const = 0;
    virtual void setNamesText(std::string_view text) = 0;
    virtual void setNamesEnabled(bool enabled) = 0;
    virtual void setDescriptCaption(std::string_view text) = 0;
    virtual void setDescriptVisible(bool visible) = 0;
    virtual std::string valueText(int index) const = 0;
    virtual void setValueText(int index, std::string_view text) = 0;
    virtual void setValueEnabled(int index, bool enabled) = 0;
    virtual void setEditorVisible(bool visible) = 0;
};

// The factor table: columns 1 to 4 are the text boxes ShFak1 to ShFak4,
// rows 0 to 4 the directions (horizontal, south, east, west, north).
class FactorTableView {
public:
    virtual ~FactorTableView() = default;
    virtual std::string factorText(int column, int direction) const = 0;
    virtual void setFactorText(int column, int direction, std::string_view text) = 0;
};

// The editor's list of horizon parts.
class PartListView {
public:
    virtual ~PartListView() = default;
    virtual void clear() = 0;
    virtual void addItem(std::string_view text) = 0;
};

// A window a shading calculation runs for. Its stop button and event
// processing are the progress display of UserDialogs.
class HorizonWindow {
public:
    virtual ~HorizonWindow() = default;
    // "HorizontalShading" (the editor: the diagram is drawn after a
    // calculation), "HorizontalShadingPrint" (a print page) or another name.
    virtual std::string name() const = 0;
    // The check box "Manual": factors are typed in, not calculated.
    virtual bool manualChecked() const = 0;
    // The container "ManualMode".
    virtual void setManualModeVisible(bool visible) = 0;
    // The hourglass pointer while the calculation runs.
    virtual void setBusy(bool /*busy*/) {}
    // Title of the progress display.
    virtual std::string progressTitle() const { return {}; }
    // Paints the horizon's diagram, result pictures and factor table.
    virtual void drawDiagram(ShadingFactor& /*horizon*/, std::int16_t /*coarse*/) {}
};

// The simulation driver's status window of the horizon step: no manual
// mode and no diagram, only the progress under its label.
class ShadingStatusWindow final : public HorizonWindow {
public:
    explicit ShadingStatusWindow(std::string label) : label_(std::move(label)) {}
    std::string name() const override { return "ShowShadinCalculation"; }
    bool manualChecked() const override { return false; }
    void setManualModeVisible(bool) override {}
    std::string progressTitle() const override { return label_; }

private:
    std::string label_;
};

}  // namespace kd7
