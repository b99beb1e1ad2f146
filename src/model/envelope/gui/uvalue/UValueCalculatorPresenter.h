#pragma once
// The U-value calculator ("Beräkna U värde") without its window: the
// U-value of up to twelve material layers between the outer and the inner
// surface resistance, and where "OK" puts it: the caller that asked, the
// draft of the active construction editor, or the building input, which
// then recalculates.
#include "base/Texts.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/gui/facades/FacadeWallPresenter.h"
#include "model/envelope/records/ConstructionFile.h"
#include "settings/LagerMaterialTyp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class Material;
class UserDialogs;

// The layer list: element 0 the outer surface record (Rse in `Thickness`),
// 1..12 the layer rows 0..11 from outside in, 13 the inner surface record.
using LayerList = std::array<LagerMaterialTyp, 14>;

struct LayerUValue {
    float R = 0;             // the summed resistance m²·°C/W
    std::optional<float> U;  // nothing: no resistance at all, or no result
    std::string shown;       // "-*-", the U-value cut to 3, 2 or 1 decimals, or a message
};

// In single precision. An air gap counts between two rows in use that are
// not air gaps; adjacent gaps are one; it counts with its thickness up to
// 20 mm and 20 mm above. Unknown kinds are told to `ui` and skipped. An
// air conductivity of 0 or less with a gap that counts gives text 8901 and
// no U-value.
LayerUValue CalcUValue(const LayerList& layers, const Material& library, float airConductivity,
                       UserDialogs& ui, const std::string& missingAirText, char decimalSign = '.');

// Which construction editor holds the envelope draft the calculator writes into.
enum class ActiveEditor { None, Overview, Facades, Roof, Ground };

// Targets: 0 roof, 1 south, 2 east, 3 west, 4 north facade, 5 ground slab.
using UValueTargets = std::array<bool, 6>;

struct UValueRoute {
    std::optional<std::string> callerText;  // the shown text for the caller that asked
    bool toDraft = false;                   // else the building input
    std::optional<float> roof, slab;
    std::array<std::optional<float>, 4> walls{};  // 0 south, 1 east, 2 west, 3 north
    std::optional<std::int16_t> wallMode;         // Bl_Wall(2): 1 one value, 2 pairs, 4 each
    bool recalculate = false;                     // straight writes into the building input
    bool resultsPending = false;                  // nothing ticked
};

// `walls` are the facade U-values where the value goes (the pair rule
// compares the other pair). With a caller the targets are not used.
UValueRoute RouteUValue(bool fromCaller, ActiveEditor active, const UValueTargets& ticked, float u,
                        const std::string& shown, const std::array<float, 4>& walls);
// Writes what the route names into `b` (the draft's or the project's building input).
void ApplyUValueRoute(const UValueRoute& r, BuildingInput& b);

// The facade editor's U-value row as the calculator opens over it: its mode
// (1 one value, 2 per pair, 4 per facade) and the field the user was in.
struct FacadeUChoice {
    int mode = 0;
    std::optional<FacadeField> field;
};

// The targets ticked when the calculator opens: the open editor's part; over
// the facade editor the facades its U-value row would take the value into.
UValueTargets PreselectedTargets(ActiveEditor active, const FacadeUChoice& facade = {});

}  // namespace kd7

namespace kd7 {

// The calculator's window state without the window: the working layer
// list, the current row, the surface resistances and the air conductivity
// as texts, and the targets of OK.
class UValueCalculatorPresenter {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        char decimalSign = '.';
    };
    // The working list starts as the stored one, its surfaces included; the
    // surface boxes show the stored figures (0.04 outside and 0.13 inside
    // for a surface not in use).
    UValueCalculatorPresenter(const LayerList& stored, const Material& library, ActiveEditor active, Services services);

    LayerList layers;
    int current = 0;  // the current row 0..11
    std::string ryText, riText, airText;
    UValueTargets targets{};

    // The rows as the two lists show them: name and thickness, "-" for a row not in use.
    std::string rowName(int r) const;
    std::string rowThickness(int r) const;

    void selectRow(int r);
    // Material m (-1 .. count − 1) for the current row: its standard
    // thickness unless the row's thickness is fixed.
    void chooseMaterial(int m);
    void thicknessTyped(const std::string& text);
    void setFixed(bool fixed);
    void setSurface(bool inner, bool on);
    void surfaceTyped(bool inner, const std::string& text);
    void insertRow(int r);
    void removeCurrent();
    void removeAll();

    LayerUValue result() const;

    // Whether a surface resistance is ticked (its record in use).
    bool surfaceOn(bool inner) const { return row(inner ? 12 : -1).UserSet != 0; }
    // "Spara konstruktion": the rows and the surfaces as the file holds them.
    ConstructionFileData constructionFile() const;
    // "Hämta konstruktion": rows 1..11 and the inner surface record from the
    // entries' record fields, the surfaces from the header. Row 0's fields
    // are not in the file: it takes the material named by the first entry
    // with the entry's thickness (a name the library does not hold leaves
    // it empty and is told, text 9450). A file with fewer entries leaves the
    // later rows as they were. Material numbers outside the library leave a
    // row that counts nothing.
    void loadConstruction(const ConstructionFileData& d);

    // OK: the route of the shown value; the working list is to be stored.
    UValueRoute ok(bool fromCaller, const std::array<float, 4>& walls) const;

    const Material& library() const { return library_; }
    const kd7::Texts& text() const { return services_.text; }
    char decimalSign() const { return services_.decimalSign; }
    double number(const std::string& text) const;

private:
    LagerMaterialTyp& row(int r) { return layers[static_cast<std::size_t>(r + 1)]; }
    const LagerMaterialTyp& row(int r) const { return layers[static_cast<std::size_t>(r + 1)]; }

    const Material& library_;
    ActiveEditor active_;
    Services services_;
};

}  // namespace kd7
