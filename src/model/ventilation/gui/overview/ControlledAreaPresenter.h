#pragma once
// The controlled-area grid's logic without a window: the adjoining
// building part's envelope per orientation and its limits, loads and flows
// per season and time of day, as the window's boxes hold them. Periods that
// are not enabled mirror the last edited column; columns can be copied and
// zeroed. OK reads the boxes into the part and recalculates once; Cancel
// leaves the part as it was.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/ventilation/ControlledAreaDiagram.h"
#include "model/ventilation/ExternalBuildingPart.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace kd7 {

class DrawingSurface;
class UserDialogs;

class ControlledAreaPresenter final : public ExternalPartForm {
public:
    struct Services {
        UserDialogs& ui;
        const NumericInputContext& numbers;
        EditorCommitHooks hooks;
        kd7::Texts text;
        // The power diagram of a part over the last run; nothing without a run.
        std::function<std::optional<ControlledAreaEnergies>(ExternalBuildingPart&, DrawingSurface&)> draw{};
    };
    static const std::array<const char*, 6>& SurfaceFields();
    static const std::array<const char*, 9>& PeriodFields();

    // The window's captions in the program's language: a row's (by its
    // boxes' name), a surface's or period's column, and one box's as a
    // message names it ("Area, South").
    std::string RowCaption(const std::string& name) const;
    std::string ColumnCaption(const std::string& name, int index) const;
    std::string BoxCaption(const std::string& name, int index) const;
    // The window's title.
    std::string Title() const { return Said(19256, "Controlled area"); }

    ControlledAreaPresenter(ExternalBuildingPart& part, Services services);

    // The boxes by name and index (surfaces 0..6, periods 0..3).
    std::string Text(const std::string& name, int index) const;
    // A typed text; a period box also goes to every period not enabled.
    void SetText(const std::string& name, int index, const std::string& text);
    // Whether the window lets the user type in the box.
    bool Available(const std::string& name, int index) const;

    // Period k's "enabled" box; "Day summer" (0) is always enabled.
    bool Visil(int k) const { return k >= 0 && k <= 3 && visil_[static_cast<std::size_t>(k)]; }
    void SetVisil(int k, bool on);
    bool Check(const std::string& name) const { return CheckBox(name) != 0; }
    void SetCheck(const std::string& name, bool on) { SetCheckBox(name, on ? 1 : 0); }

    // The column commands.
    void Copy(int column) { copyMark_ = column; }
    int CopyMark() const { return copyMark_; }
    void Set(int column);
    void Zero(int column);

    // OK: false (the user told, naming the box) when a box is empty, is no
    // number or lies outside the bounds the project reader takes the part's
    // values within; nothing is then read.
    bool Ok();
    // "Draw": the diagram of the boxes as they stand, drawn from a copy of
    // the part, so the project's part changes only with OK. False (the user
    // told, nothing drawn) when OK would refuse a box.
    bool Draw(DrawingSurface& surface);
    // The energies of the last drawing in MWh ("0.00"), "–" without one:
    // "HeatingDay", "Coolingday", "Heatingnight", "Coolingnight".
    std::string EnergyText(const std::string& box) const;
    // Text n of the language, `builtIn` without one.
    std::string Said(int n, const char* builtIn) const { return TextOrDefault(s_.text, n, builtIn); }

    // ExternalPartForm
    NumericBox& Field(std::string_view name, int index) override;
    std::int16_t CheckBox(std::string_view name) const override;
    void SetCheckBox(std::string_view name, std::int16_t value) override;

private:
    struct Box final : NumericBox {
        std::string t;
        std::int32_t colour = kBoxNormal;
        std::string text() const override { return t; }
        void setText(const std::string& s) override { t = s; }
        void setBackColor(std::int32_t c) override { colour = c; }
    };
    static bool IsPeriod(const std::string& name);
    // The boxes read into a copy of the part; nothing (the user told) when a
    // box is empty, no number or outside its bounds.
    std::optional<ExternalBuildingPart> Read();
    void mirror(const std::string& name, int from);

    ExternalBuildingPart& part_;
    Services s_;
    std::map<std::pair<std::string, int>, Box> boxes_;
    std::map<std::string, std::int16_t> checks_;
    std::array<bool, 4> visil_{true, false, false, false};
    int copyMark_ = -1;
    std::optional<ControlledAreaEnergies> energies_;
};

}  // namespace kd7
