#pragma once
// One horizon: the obstructions around a building or a solar collector (a
// list of horizon parts, part 0 the base part) and the shading factors that
// follow from them: the share of direct (kind 1) and diffuse (kind 2)
// radiation that reaches the horizontal surface (direction 0) and the
// south, east, west and north facades (1 to 4), over the whole year
// (period 0), a summer period (1) and a winter period (2).
//
// The project holds three: BuildingHorizon, CollectorHorizon and the
// editors' working copy EditHorizon. The solar step of the simulation and
// the solar units read ShadingFactors; Draw recalculates them.
#include "base/Texts.h"
#include "climate/horizon/HorizonViews.h"
#include "climate/horizon/ShadingFactorData.h"
#include "climate/sun/SkyViewMatrix.h"
#include "climate/sun/SolarGeometry.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kd7 {

class ShadingFactor : public SolarGeometry {
public:
    static constexpr int MaxPart = 256;
    static constexpr int Kinds = 3, Directions = 6, CounterDirections = 5, Periods = 3;
    static constexpr int LowestClass = -100, HighestClass = 100;
    static constexpr int Classes = HighestClass - LowestClass + 1;

    // --- Public fields ---
    std::int16_t UseComponent = -1;  // -1 true, 0 false; kept and stored (see Draw)
    float NrOfPoint = 0;             // highest part index in use
    std::int16_t HorizonType = 1;    // 1 simplified horizon, other detailed
    std::int16_t HorizonActive = 0;  // 1 applied in the simulation
    std::int16_t Calculated = 0;     // 1 the factors match the parts
    std::int16_t ManualFactors = 0;  // 1 factors typed in by hand
    std::string HorizonName;
    float SummerDecl = 0;  // radians, day of the highest noon sun
    float WinterDecl = 0;  // radians, day of the lowest noon sun
    float Latitude = 0;    // degrees, of the last calculation
    float LatitudeRad = 0;

    ShadingFactor();
    ShadingFactor(const ShadingFactor& other);
    ShadingFactor& operator=(const ShadingFactor& other);
    ShadingFactor(ShadingFactor&&) noexcept;
    ShadingFactor& operator=(ShadingFactor&&) noexcept;
    ~ShadingFactor();

    // --- Accessors; an index out of range throws RangeError ---
    float GetTotalCounter(int kind, int direction, int period) const;
    float GetShadeCounter(int kind, int direction, int period) const;
    float GetSkyView(int azimuth, int altitude) const;
    const SkyViewMatrix& SkyView() const { return skyView_.get(); }
    // The diagram limits the cells it draws in its fine mode.
    SkyViewMatrix& SkyView() { return skyView_.mut(); }
    float GetDecla(int i) const;
    // The part in a slot, or null when the slot is empty.
    ShadingFactorData* Part(int i);
    const ShadingFactorData* Part(int i) const;
    void Part(int i, std::unique_ptr<ShadingFactorData> part);
    std::int16_t NrOfPart() const;
    void NrOfPart(std::int16_t n);
    float ShadingFactors(int kind, int direction, int period) const;
    void ShadingFactors(int kind, int direction, int period, float value);
    float SFT(int kind, int direction, int temperatureClass) const;
    void SFT(int kind, int direction, int temperatureClass, float value);

    // --- Parts ---
    // Appends a part read from the point editor; false (and nothing
    // changed) when all part slots are in use.
    bool AddPart(const PointEditorView& window, const ShadingFactorData::NumberReader& numValue);
    // Removes part n (1 to NrOfPoint); other indexes are ignored.
    void DelPart(int n);
    void ReadPart(const PointEditorView& window, int n, const ShadingFactorData::NumberReader& numValue);
    void WritePart(PointEditorView& window, int n, std::string_view heading, char decimalSign = '.') const;

    // An empty horizon: one base part over every direction that blocks
    // nothing, all factors 1. `partName` is language text 7594. The main
    // window hides its horizon-delete entry when HorizonActive is 0.
    void reset(std::string_view partName = {});
    void ZeroShades();

    // --- Factors typed by hand and spread over the temperature classes ---
    void SetFactor(const FactorTableView& window);
    // Spreads the summer and winter factors over the outdoor-temperature
    // classes by the share of the year's hours that are colder; `dayPart`
    // and `nightPart` are the year's time share in percent per class
    // (index t + 100). Throws KD7Error, changing nothing, when the shares
    // add up to nothing.
    void TempDistrube_SFT(std::span<const float, Classes> dayPart, std::span<const float, Classes> nightPart);

    // --- Section of the project file and the horizon description file ---
    void Save(BinaryWriter& file) const;
    // Reads a section; on a read error (FormatError) the object is unchanged.
    void load(BinaryReader& file);
    void CopyOf(const ShadingFactor& source);
    // Lists the parts and fills the factor table.
    void WriteParts(FactorTableView& window, PartListView& list, char decimalSign = '.', const Texts& texts = {}) const;

    // --- Descriptions for a report ---
    // In the language of `texts`; none gives the built-in Swedish.
    std::string PointDescription(int n, char decimalSign = '.', const Texts& texts = {}) const;
    std::string BaseDescription(char decimalSign = '.', const Texts& texts = {}) const;

    // --- The calculation over the year ---
    // Recalculates the factors for a site latitude (degrees). Progress and
    // the stop request go through `ui`; a stopped run keeps the days done.
    // Returns false when the user stopped it.
    bool Draw(HorizonWindow& window, std::int16_t coarse, float climateLatitude, UserDialogs& ui);
    void SetShadingFactors();
    // Rebuilds the sky view from the parts and clears the counters.
    void Zero_(HorizonWindow& window, std::int16_t flag, UserDialogs& ui);
    // The diagram of the horizon, drawn by the window.
    void DRAW_(HorizonWindow& window, std::int16_t coarse) { window.drawDiagram(*this, coarse); }
    // Progress display: v <= 0 starts a run of -v steps, 256 ends it, any
    // other value is the step reached.
    void SetAct(UserDialogs& ui, float v, std::string_view title = {});
    // True once the user asked the running calculation to stop.
    bool RunV() const { return runV_; }

    // --- Sun and horizon helpers ---
    static float CosZenith(float declination, float latitude, float hourAngle);
    static float Altitude(float declination, float latitude, float hourAngle);
    static float Zenith(float declination, float latitude, float hourAngle);
    static float TanAzimuth(float declination, float latitude, float hourAngle);
    // The half-turn correction of an azimuth quadrant test: 3.14 when flag
    // is 1, c >= 0 and exactly one of (b - a) * b < 0 and
    // |c| >= ArcCos(tan a / tan b) holds; else 0.
    static float Azimuth(float a, float b, float c, std::int16_t flag);
    // The lowest of 0 and the upper edges, at an azimuth, of the parts 1 to
    // NrOfPoint that cover it.
    float HAngle(float azimuth) const;
    static double vink(double angle, double lower, double upper);
    static void checktemp(float& temperature);
    static void SumIt(float& a, float b) { a = static_cast<float>(static_cast<double>(a) + b); }
    static double max(double a, double b) { return a >= b ? a : b; }
    static double min(double a, double b) { return a <= b ? a : b; }

    // --- Auxiliary routines ---
    // The class's own number reader: an empty or non-numeric text gives 0,
    // silently. A decimal comma is read like a decimal point.
    static double NumValue(std::string_view text);
    static float LineRegression(double x, double x1, double x2, double y1, double y2) {
        return ShadingFactorData::LineRegression(x, x1, x2, y1, y2);
    }
    static float PartOB(double a, double b, double c, double d, double e);

    bool operator==(const ShadingFactor& o) const;

private:
    using Cube = std::array<float, Kinds * Directions * Periods>;
    using Counters = std::array<float, Kinds * CounterDirections * Periods>;
    using ClassTable = std::array<float, Kinds * Directions * Classes>;

    static std::size_t factorIndex(int kind, int direction, int period);
    static std::size_t counterIndex(int kind, int direction, int period);
    static std::size_t classIndex(int kind, int direction, int temperatureClass);
    static std::size_t slot(int i);
    float& sf(int kind, int direction, int period) { return shadingFactors_[factorIndex(kind, direction, period)]; }
    float& total(int kind, int direction, int period) { return totalCounter_[counterIndex(kind, direction, period)]; }
    float& shade(int kind, int direction, int period) { return shadeCounter_[counterIndex(kind, direction, period)]; }
    // Steps shared by Draw and Zero_; false when the manual mode ends them.
    bool prepare(HorizonWindow& window, float firstProgress, UserDialogs& ui, bool report);
    void addSunHour(float declination, int hour, int period);
    bool cancelRequested() const;

    // The sky view (131 kB) shared by the copies of a horizon until one of
    // them changes it: a run copies the project's horizons every time and
    // redraws them only for another latitude. A sky of +0 cells (a new
    // horizon's, and one read as such) has no storage of its own.
    class SharedSky {
    public:
        SharedSky() = default;
        // Declared so that a move copies the handle: a moved-from horizon
        // still has its sky.
        SharedSky(const SharedSky&) = default;
        SharedSky& operator=(const SharedSky&) = default;
        const SkyViewMatrix& get() const { return sky_ ? *sky_ : Zero(); }
        // The sky to write: this horizon's own, copied first if shared.
        SkyViewMatrix& mut();
        // Every cell v, in a sky of this horizon's own.
        void fill(float v);
        // Every cell +0, with no storage.
        void clear() { sky_.reset(); }
        bool operator==(const SharedSky& o) const { return sky_ == o.sky_ || get() == o.get(); }

    private:
        static const SkyViewMatrix& Zero();
        std::shared_ptr<SkyViewMatrix> sky_;
    };

    std::array<std::unique_ptr<ShadingFactorData>, MaxPart + 1> parts_;
    Cube shadingFactors_{};
    ClassTable sft_{};
    SharedSky skyView_;
    Counters totalCounter_{};
    Counters shadeCounter_{};
    std::array<float, 9> decla_{};

    // Progress of the running calculation; neither copied nor stored.
    std::unique_ptr<Progress> progress_;
    std::int32_t progressTotal_ = 0;
    bool runV_ = false;
};

}  // namespace kd7
