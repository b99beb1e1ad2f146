#pragma once
// The construction overview ("Byggnaden") without its window: the envelope
// draft the overview and its part editors work on while it is open, the
// overview's fields as texts, everything its fields and buttons compute
// (floor area, storeys, room height and volume, air leakage, internal mass,
// orientation, the envelope totals) and the commit of OK. Nothing reaches
// the project before `Commit`; Cancel just drops the presenter.
//
// Facades k: 0 south, 1 east, 2 west, 3 north.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/Omgivning.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/envelope/records/XX_Walls_Class.h"
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;
struct KD7module;

// The envelope as the overview holds it while it is open: one copy of every
// envelope value the overview and its part editors change. Part editors
// read and change only this.
struct EnvelopeDraft {
    BuildingInput building;             // walls, windows, doors, roof, slab, storeys, flags
    UmClass MyUm;                       // the thermal bridges
    BuildingSheild_Class BuildingShield;  // the ground model
    OmgivningClass Omgivning;           // the building angle
    XX_Walls_Class walls;               // the simple walls (the wall list edits them)
    float Kv_MarkReflektion = 0;        // ground reflection (no field of its own here)
    std::int16_t noSimp = 0;            // wall heaviness typed (1) or by class (0)
    std::int16_t simpVal = 1;           // the wall heaviness class
    bool facadeChanged = false;         // a part editor changed the facade walls
    std::int16_t windowReflection = 2;  // the glass reflection variant 1..3 (the climate's choice)
    int reflectionData = 0;             // the variants the loaded climate offers (its file code)
    std::string changedParts;           // the parts the editors changed, for the change record
};

// ---- what the fields and buttons compute ----

// UA in W/°C as the overview shows it: cut to three significant digits,
// " W/°C" below 1000 and kW/°C from 1000 on; "0 W/°C" for 0 or less.
std::string UaText(double ua, char decimalSign = '.');

// The angle field's text for a stored angle: −45 up to 315.
float OrientationShown(float stored);

// The room height from volume and floor area, to three decimals.
double RoomHeight(double volume, double area);

// Leakage: the growth factor f (per cent per √K) of L and L20 as the graph
// takes it (L below 0.0001 counts as 0.0001), and the air change rate at an
// outdoor temperature t with the inside at 20 °C.
double LeakageGrowth(double L, double L20);
double LeakageAt(double L, double f, double t);
// The growth factor stored at OK: 0 when |L| is 0.01 or less.
float StoredLeakageGrowth(float L, float L20);

// Two measured air change rates m at outdoor to / indoor ti fitted to
// m = L (1 + f √|ti − to| / 100); L, f and L20 to three decimals.
struct LeakageFit {
    double L = 0, f = 0, L20 = 0;
    bool realistic = false;  // L and f above 0
};
// Nothing where the fit is undefined: two measurements at the same
// temperature difference, or a divisor of 0.
std::optional<LeakageFit> FitLeakage(double t1o, double t1i, double m1, double t2o, double t2i, double m2);

// Internal mass classes: 0 heavy, 1 medium, 2 light; 3 is an own value.
inline constexpr std::array<float, 3> kMassClassFigure{2000000.0f, 500000.0f, 100000.0f};
inline constexpr float kMassPerHour = 36000.0f;
int MassClassOf(double storageFigure);

// The envelope totals over the working copies. Full form: opaque UA with the
// roof net of its windows (element 6), window and door UA (element 8);
// short form: the roof gross and the windows and doors in element 6.
struct EnvelopeTotals {
    double opaqueUA = 0;       // KD7module.EnvelopeUA(6)
    double openingsUA = 0;     // KD7module.EnvelopeUA(8)
    double meanHeaviness = 0;  // KD7module.MeanHeaviness
    double ua() const { return opaqueUA + openingsUA; }
};
EnvelopeTotals FullTotals(const BuildingInput& b);
EnvelopeTotals ShortTotals(const BuildingInput& b);
// Roof and facades: R(0) + Σ W(k, 0).
double EnvelopeArea(const BuildingInput& b);

// The parts that carry standard values, as elements of Pl_stdkomp.
enum class StandardPart { Facades = 0, Windows = 1, Storeys = 2, Roof = 3, Slab = 4 };
void PutStandardValues(StandardPart part, BuildingInput& b);

// Air-flow items entered in a unit of their own (not per m² of floor area)
// keep their flow when the floor area goes from `from` to `to`.
struct VentilationState;
void RescaleFlowsToFloorArea(VentilationState& v, double from, double to);

// ---- the overview ----

class ConstructionOverview : public BridgeModelOwner {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;  // language text by number
        EditorCommitHooks hooks;
        char decimalSign = '.';
        bool checkChange = true;  // the setting that asks before a coarser entry mode
    };

    // The window's load: the draft and the fields from the project.
    ConstructionOverview(const KD7module& project, Services services);

    EnvelopeDraft draft;
    // The last calculation's break temperatures (-999 before one), which
    // some standard shading devices take as their limits.
    float shadeBreakLow = -999, shadeBreakHigh = -999;

    // The fields as the window shows them; the window writes what the user
    // types into them and calls the handler that belongs to the field.
    struct Fields {
        std::string totyta, perStorey, storeys, storeysBelow, hpp, voltext;
        bool areaPerPlane = false;  // the storeys-times-area mode
        bool volChange = false;     // the volume is the input (Bl_VolChange)
        std::string leaking, leakfakt;
        bool floorInEnvelope = false;  // FlAsSurr
        std::string vink;
        int massKind = 1;  // 0 heavy, 1 medium, 2 light, 3 own value
        std::string fleffekt, EValIM;
        std::array<bool, 5> standard{};  // the hidden standard-value boxes (Pl_stdkomp)
    } fields;

    // ---- floor area, storeys, room height and volume ----
    void setAreaPerPlane(bool on);
    // Typing in the storey count or the area per storey selects the
    // storeys-times-area mode; a count below 1 counts as 1.
    void storeysChanged();
    void perStoreyChanged();
    // The refresh after a change of the total floor area: height or volume
    // follow, depending on which is the input.
    void totalAreaChanged();
    void heightClicked();
    void heightChanged();
    void volumeClicked();
    void volumeDoubleClicked();
    void volumeLeft();
    bool totalAreaEnabled() const { return !fields.areaPerPlane; }

    // ---- orientation ----
    enum class AngleOutcome { Accepted, AskAgain, Reset };
    // Leaving the angle field: inside −45..45 it is written in that form;
    // the first time outside it says so (text 422) and the focus returns,
    // the second time the field becomes 0.
    AngleOutcome orientationLeft();
    void activated() { angleMark_ = false; }

    // ---- leakage ----
    // The explanation lines under the two leakage fields.
    std::array<std::string, 2> leakageLines() const;
    // The leakage curve from −25 to 25 °C with the growth factor of the fields.
    std::vector<double> leakageCurve() const;

    // ---- internal mass ----
    void massClicked(int kind);
    void massFigureChanged();
    bool ownMassShown() const { return fields.massKind == 3; }

    // ---- totals ----
    EnvelopeTotals totals() const { return FullTotals(draft.building); }
    std::string uaLabel() const;
    std::string heavinessLabel() const;

    // ---- standard values ----
    // The user checked a part's box: asks, and on yes writes the part's
    // standard values into the draft; false (box cleared again) on no.
    bool standardChecked(StandardPart part);

    // ---- OK ----
    // Checks every field and the envelope first; a refusal is told and
    // writes nothing (false). Then writes the draft and the fields into the
    // project, rescales the flows entered per building to the new floor
    // area, reports the change and asks for the calculation.
    bool Commit(KD7module& project);

    // The thermal-bridge editor works on the draft's model over the draft's
    // construction; its OK replaces the draft's model (the project's only
    // with this window's OK).
    const UmClass& bridgeModel() const override { return draft.MyUm; }
    const BuildingInput& constructionInEditing() const override { return draft.building; }
    void takeBridgeModel(const UmClass& edited) override;

    double number(const std::string& text) const;
    // A field's number, nothing when it is none (either decimal sign).
    std::optional<double> parsed(const std::string& text) const;
    // The box's number when it is one above 0.
    std::optional<double> positiveField(const std::string& text) const;
    // The volume of the floor area and `height`, the room height of the
    // volume and the floor area: "–" where either is no positive number.
    void deriveVolume(double height);
    void deriveHeight();
    // A part editor's box: the stored value at `decimals` decimals, and read
    // back at OK as the stored value itself while it shows that text.
    std::string shown(float stored, int decimals) const;
    std::optional<double> kept(const std::string& text, float stored, int decimals) const;
    // True, after the message of language texts `line1` and `line2`, when any
    // of the values is below 0 (a part editor's OK then stores nothing).
    bool refusedNegative(std::initializer_list<double> values, int line1, int line2);
    // The message for a part editor's box `caption` whose `typed` text is no
    // value: an emptied box is told as empty, anything else as no number.
    void refuseBox(const std::string& caption, const std::string& typed);
    static bool blank(const std::string& typed) { return typed.find_first_not_of(" \t") == std::string::npos; }
    UserDialogs& dialogs() { return services_.ui; }
    std::string languageText(int n) const { return text(n); }
    char decimalSign() const { return services_.decimalSign; }
    bool checkChange() const { return services_.checkChange; }

private:
    // A field's number; nothing (after telling the user) when it is not one.
    std::optional<double> checked(const std::string& text, const std::string& caption);
    std::string txt(double v) const;
    std::string text(int n) const { return services_.text ? services_.text(n) : std::string(); }

    Services services_;
    float keptMassFigure_ = kMassClassFigure[1];
    bool angleMark_ = false;
};

}  // namespace kd7
