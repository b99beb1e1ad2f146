#pragma once
// The thermal-bridge list of one facade part, without Qt: the list window
// ("Köldbryggor för fasaddel") over a bridge catalogue of its own, the
// bridge window ("Köldbrygga") over a working copy of one bridge and the
// type window ("Typdefinition av köldbrygga") over a working copy of one
// bridge type. A bridge confirmed in the bridge window is active and stays;
// the bridge window's Cancel removes only the bridge it shows when that one
// was never confirmed.
//
// The list's OK adds its active bridges to a U-value model on the facade's
// direction, with the loss coefficient 1 / thermal resistance (χ in W/K for
// a point bridge, ψ in W/(m·K) for a linear one, U in W/(m²·K) for an area
// bridge).
#include "base/Texts.h"
#include "model/envelope/uvalue/ThermalBridges_Class.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UmClass;
class UserDialogs;

class WallBridgeList {
public:
    using Parse = std::function<std::optional<double>(const std::string&)>;
    // `decimalSign`: the program's, which the figures of the three windows show.
    WallBridgeList(UserDialogs& ui, Parse parse, Texts text = {}, char decimalSign = '.');

    ThermalBridges_Class& bridges() { return list_; }
    const ThermalBridges_Class& bridges() const { return list_; }

    // The names the list shows, after the list's own check (`CalcAll`).
    std::vector<std::string> WriteAllData() const;
    // A new bridge "Ny köldbrygga" (a point bridge) at the end of the list.
    std::shared_ptr<ThermalBridge_Class> Add();
    // Takes `b` out of the list when it was never confirmed.
    void Drop(const std::shared_ptr<ThermalBridge_Class>& b);
    // A new bridge type at the end of the type list.
    // "Ta bort": bridge i (1-based) out of the list, confirmed or not;
    // false outside the list.
    bool Remove(int i);
    std::shared_ptr<ThermalBridgeType_Class> AddType();
    // Type i (1-based) out of the list; the bridges keep their own copies.
    bool RemoveType(int i);
    // Takes out a type the type window added and never stored.
    void DropType(const std::shared_ptr<ThermalBridgeType_Class>& t);
    std::vector<std::string> TypeNames() const;

    // The bridges the list's OK hands on: the active ones.
    int ActiveCount() const;
    // Adds the active bridges to `um` on direction d (1..4, the facades).
    // A bridge without a positive thermal resistance or amount adds nothing.
    void AddTo(UmClass& um, int direction) const;
    // The UA in W/°C of the active bridges over a net wall area.
    double UA(double netArea) const;

    UserDialogs& ui() { return ui_; }
    std::optional<double> parse(const std::string& t) const { return parse_ ? parse_(t) : std::nullopt; }
    // Text n of the language, `builtIn` without one.
    std::string text(int n, const char* builtIn) const { return TextOrDefault(text_, n, builtIn); }
    const Texts& texts() const { return text_; }
    // A figure as the windows show it.
    std::string figure(double v) const;

private:
    UserDialogs& ui_;
    Parse parse_;
    Texts text_;
    char sign_ = '.';
    ThermalBridges_Class list_;
};

// The bridge window's working copy of one bridge.
class BridgeEditor {
public:
    BridgeEditor(WallBridgeList& list, std::shared_ptr<ThermalBridge_Class> bridge);
    const std::shared_ptr<ThermalBridge_Class>& bridge() const { return bridge_; }
    ThermalBridge_Class& copy() { return copy_; }
    std::string Name() const { return copy_.BridgeName; }
    std::string AmountText() const;
    // The kind and the size measure of the copy as the window shows them.
    std::string Summary() const;
    // Type k (1-based) of the list becomes the copy's type.
    void ChooseType(int k);
    // Reads the name and amount; a bad amount is told and nothing is stored.
    // Stored: the bridge takes the copy and is active.
    bool Ok(const std::string& name, const std::string& amount);
    // Cancel: an unconfirmed bridge leaves the list.
    void Cancel();

private:
    WallBridgeList& list_;
    std::shared_ptr<ThermalBridge_Class> bridge_;
    ThermalBridge_Class copy_;
};

// The type window's working copy of one bridge type.
class BridgeTypeEditor {
public:
    BridgeTypeEditor(WallBridgeList& list, std::shared_ptr<ThermalBridgeType_Class> type);
    const std::shared_ptr<ThermalBridgeType_Class>& type() const { return type_; }
    ThermalBridgeType_Class& copy() { return copy_; }

    static std::vector<std::string> KindEntries(const Texts& text = {});
    // The size measures of kind index k (0 point, 1 linear, 2 area).
    static std::vector<std::string> SizeEntries(int kindIndex, const Texts& text = {});
    // The parameter rows of a kind and size index pick: their labels and texts.
    struct Row {
        std::string label, text;
    };
    std::vector<Row> Parameters(int kindIndex, int sizeIndex) const;
    int KindIndex() const { return copy_.BridgeType - 1; }
    int SizeIndex() const { return copy_.IndataType - 1; }
    // Reads the window back; a missing pick or a resistance that is no
    // positive number is told and nothing is stored.
    bool Ok(const std::string& name, int kindIndex, int sizeIndex, const std::string& resistance);

private:
    WallBridgeList& list_;
    std::shared_ptr<ThermalBridgeType_Class> type_;
    ThermalBridgeType_Class copy_;
};

}  // namespace kd7
