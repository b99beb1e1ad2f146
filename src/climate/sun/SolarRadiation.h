#pragma once
// Solar radiation on the roof and the facades and the solar gains through
// the windows, per day part and outdoor-temperature class, from the loaded
// climate's radiation curves. The solar set-up of the calculation (`Sol4`)
// runs once per user-day type; `SolarAtTemp` is read on its own by the
// solar-radiation view, the adjoining building parts, the design power, the
// indoor-temperature set-up and the solar collectors, which also use
// `InterpolateTwoPoint`.
//
// Directions d: 0 roof (horizontal), 1 south, 2 east, 3 west, 4 north;
// radiation kind 1 direct, 2 diffuse; day part a 1 (the share that loads
// the 10-hour day part) or 2 (the rest, which loads the night part); class i
// -100..100 stands for i/2 degrees C.
#include "base/Interpolation.h"
#include "base/Texts.h"
#include "climate/ClimateState.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/sun/SolarTables.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/Omgivning.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// What the solar step reads of the run's set-up.
struct SolarRunInput {
    std::int16_t Pl_SolarMoveRow = 0;  // row of Kv_SolarMoveFactor in use
    float SolarMoveTemp = 0;           // Kv_SolarMoveTemp(0)
    float WinterLimit = -999;          // Kv_WinterLimit(1)
    float SummerLimit = -999;          // Kv_SummerLimit(1)
    // The standard-year site's radiation corrections (RadCorrection(1)
    // direct, (2) diffuse), applied when Kl_SvebyNr > 0.
    float RadCorrectionDirect = 1;
    float RadCorrectionDiffuse = 1;
    // Bl_SiteOptions(1, 4) = 1: the site's outdoor temperatures are corrected
    // by Bv_SiteOptionValues(1, 12) degrees C.
    std::int16_t SiteTemperatureCorrectionOn = 0;
    float SiteTemperatureCorrection = 0;
    // A parametric study run is active (1) and its factor on the solar gains.
    std::int16_t Pl_StudyActive = 0;
    float Pv_StudySolarFactor = 1;
};

class SolarCurveSet;

// What a solar set-up that went the common way for every class wrote, and
// the bits of everything it read there: a later set-up that reads the same
// bits writes the same, and takes it from here instead.
struct SolarSetUpKeep {
    std::vector<unsigned char> read;   // empty: nothing kept
    std::vector<float> facade;         // every cell of the facade table, in its order
    std::vector<float> gains;          // the gain rows, day part 0 then 1
    std::array<float, 10> polyLast{};  // the curves' last polynomial, place 2 d + kind - 1
    unsigned polyWritten = 0;          // the places the set-up wrote
};

class SolarRadiation {
public:
    using LanguageText = kd7::Texts;

    // Reads the climate's tables and choices (window reflection, ground
    // reflectance) and the building input, writes the solar tables `tables`
    // (the project's climate.solar). `omgivning` holds the building angle,
    // which Sol2a writes back brought into 0..360. `horizon` is the
    // building's horizon; its shading is applied when its HorizonActive is
    // 1. Without a language lookup the English texts are used.
    SolarRadiation(SolarTables& tables, const ClimateState& climate, const BuildingInput& building,
                   OmgivningClass& omgivning, const SolarRunInput& run, const ShadingFactor& horizon,
                   UserDialogs& ui, LanguageText languageText = {});

    // Unshaded radiation on direction d (0..4), kind 1..2, at outdoor
    // temperature t: W/m2, mean over the day part. With the solar load
    // switched off the plain curves give nothing (curves with a moving
    // factor still give the radiation). An error is reported and gives 0.
    float SolarAtTemp(int d, int kind, float t);

    // base/Interpolation.h's InterpolateTwoPoint, and at the run's break
    // temperatures.
    static float InterpolateTwoPoint(float x, float yWinter, float ySummer, float winterLimit, float summerLimit) {
        return kd7::InterpolateTwoPoint(x, yWinter, ySummer, winterLimit, summerLimit);
    }
    float InterpolateTwoPoint(float x, float yWinter, float ySummer) const {
        return InterpolateTwoPoint(x, yWinter, ySummer, run_.WinterLimit, run_.SummerLimit);
    }

    // Splits every facade's windows between the two compass directions it
    // faces (Bv_WindowDirShare) and normalises the building angle.
    bool Sol2a();
    // Solar gain in W through the windows of direction d that loads day
    // part a, at outdoor temperature t; stores the shaded direct and
    // diffuse radiation at class round(2 t). All three are 0 while the
    // solar load is switched off. An error is reported; Abort
    // stops the solar set-up (Cancelled), any other answer gives the value
    // computed so far.
    float Sol2(int a, int d, float t);
    // The solar set-up of one user-day type: every class, direction and day
    // part, and the solar gain rows per m2 floor area into `gains` (day part
    // index 0 day share, 1 night share). An error is reported and ends the
    // set-up; what was written stays. False when it did not complete.
    // With `keep`, a set-up that reads what the kept one read is written
    // from it, and one that goes the common way for every class is kept.
    // With `facadeFrom` (of the facade table's bounds), the facade table is
    // owed those values: a set-up written from the keep writes every cell,
    // any other copies them in first (the caller then need not copy 29 kB
    // that are overwritten).
    bool Sol4(SolarGainRows& gains, SolarSetUpKeep* keep = nullptr, const DynArray<float, 4>* facadeFrom = nullptr);

    // Writes the climate's tables with the radiation curves of the current
    // reflection choice (4,720 bytes) for the solar-curve editor. Whatever an
    // existing file holds after them stays. Errors go to the caller.
    void SaveSolarTables(const std::filesystem::path& fileName) const;

private:
    friend class SolarCurveSet;
    // What the radiation of one direction takes of the building, the day
    // shares and the horizon: the same for every class of a set-up.
    struct FacadeInputs {
        float inUse = 0;                    // sun protection in use
        double onTemp0 = 0, onTemp1 = 0;    // its two temperatures
        float dir0 = 1, diff0 = 1, dir1 = 1, diff1 = 1;  // its factors below and above them
        float dayDirWinter = 0, dayDirSummer = 0, dayDiffWinter = 0, dayDiffSummer = 0;
        bool horizon = false;
        float hDirWinter = 1, hDirSummer = 1, hDiffWinter = 1, hDiffSummer = 1;
        float roof3 = 0, roof4 = 0, roof5 = 0;  // the roof's windows (direction 0)
        double glazing = 0;                     // the facades' windows (directions 1..4)
    };
    // The sun on one direction at one class, the same for both day parts.
    struct FacadeSun {
        int tI = 0;                  // the class its direct and diffuse cells are stored at
        double gDir = 0, gDiff = 0;  // the day part's shares of it
        float direct = 0, diffuse = 0;
    };

    // InterpolateTwoPoint at one temperature between the run's break
    // temperatures, for any pair of values: which side of the breaks it lies
    // on is found once per class, not per value.
    struct TwoPointAt {
        int side = 0;              // 0 the summer value, 1 the winter value, 2 between them
        double fromWinter = 0;     // x minus the winter break
        double span = 0;           // the summer break minus the winter break
        [[gnu::noinline]] float operator()(float yWinter, float ySummer) const {
            if (side == 0) return ySummer;
            if (side == 1) return yWinter;
            return static_cast<float>(yWinter + fromWinter * (static_cast<double>(ySummer) - yWinter) / span);
        }
    };
    TwoPointAt twoPointAt(float x) const {
        const double xW = run_.WinterLimit;
        const double xS = run_.SummerLimit;
        TwoPointAt at;
        if (std::fabs(xS - xW) < 0.1 || x > xS) at.side = 0;
        else if (x < xW) at.side = 1;
        else {
            at.side = 2;
            at.fromWinter = x - xW;
            at.span = xS - xW;
        }
        return at;
    }

    std::string text(int number) const;
    float sol2Body(int a, int d, float t, float& result);
    std::optional<FacadeInputs> facadeInputs(int d) const;
    template <typename Radiation>
    FacadeSun facadeSun(const FacadeInputs& in, float t, const TwoPointAt& at, int tI, Radiation&& radiation) const;
    float facadeGain(int a, int d, const FacadeInputs& in, const FacadeSun& sun);
    static float facadeGainOf(int a, int d, const FacadeInputs& in, const FacadeSun& sun);
    bool classSun(SolarCurveSet& curves, const std::array<std::optional<FacadeInputs>, 5>& facades, float t, int tI,
                  std::array<FacadeSun, 5>& sun, std::array<std::array<float, 5>, 2>& gain) const;
    float sol2Shared(int a, int d, float t, std::optional<int> tI, SolarCurveSet& curves,
                     const std::optional<FacadeInputs>& in, std::optional<FacadeSun>& sun, bool& shared);
    double glazing(int d) const;
    // The direct and diffuse sums over the directions (direction 5) of every
    // class and day part, from the cells as they stand.
    void sumFacadeRadiation();
    std::vector<unsigned char> setUpRead(const SolarCurveSet& curves,
                                         const std::array<std::optional<FacadeInputs>, 5>& facades,
                                         const SolarGainRows& gains) const;
    // Sol4's steps: a kept set-up taken, a class's cells, its ways of being
    // written, the study's factor and the keep of a set-up.
    bool takeKeptSetUp(const SolarSetUpKeep& keep, float* cells, SolarGainRows& gains);
    std::optional<int> classCell(int i, float& t) const;
    template <typename Cell>
    void writeClassCells(Cell&& cell, int i, int tI, bool ownCells, const std::array<FacadeSun, 5>& classSuns,
                         const std::array<std::array<float, 5>, 2>& classGains, SolarGainRows& gains,
                         std::array<float, 2>& dayPartGains);
    void writeOwnClassCells(float* cells, int i, const std::array<FacadeSun, 5>& classSuns,
                            const std::array<std::array<float, 5>, 2>& classGains, SolarGainRows& gains,
                            std::array<float, 2>& dayPartGains);
    void perCallClass(int i, float t, std::optional<int> tI, SolarCurveSet& curves,
                      const std::array<std::optional<FacadeInputs>, 5>& facades, SolarGainRows& gains,
                      std::array<float, 2>& dayPartGains);
    void studySolarFactor(SolarGainRows& gains, int i, const std::array<float, 2>& dayPartGains) const;
    void keepSetUp(SolarSetUpKeep& keep, const float* cells, const SolarGainRows& gains, const SolarCurveSet& curves,
                   std::vector<unsigned char>&& read) const;

    SolarTables& tables_;
    const ClimateState& state_;
    const ClimateTables& climate_;
    const BuildingInput& building_;
    OmgivningClass& omgivning_;
    const SolarRunInput& run_;
    const ShadingFactor& horizon_;
    UserDialogs& ui_;
    LanguageText languageText_;
};

// The radiation curves of every direction and kind with the moving factors
// of the run's storage row, read out of their tables once for a loop over
// the classes in which none of them changes (the curves, the reflection
// choice, the climate shift, the storage row and mid temperature, the solar
// load switch). `At` gives what `SolarAtTemp` gives, digit for digit and
// with its error reports.
class SolarCurveSet {
public:
    explicit SolarCurveSet(SolarRadiation& sun);
    // Also tells whether the curves gave the value (false: SolarAtTemp gave
    // it, with its report).
    float At(int d, int kind, float t, bool& fromCurves);
    // Whether the curve of d and kind can be evaluated here, and whether it
    // evens out towards the mid temperature (what it gives then depends on
    // that temperature and the moving factor).
    bool Readable(int d, int kind) const { return shiftReadable_ && curve(d, kind).readable; }
    bool Moves(int d, int kind) const { return curve(d, kind).moveFactor > 0.0001; }
    // Every curve can be evaluated here.
    bool AllReadable() const { return allReadable_; }
    // The curves of a class at t in the order direction 0..4, kind 1 then 2
    // (place 2 d + kind - 1), those of `wanted` (bit 2 d + kind - 1) only:
    // what Evaluate gives each. False, with `out` in part, where Evaluate
    // would throw for any of them.
    bool ClassCurves(float t, unsigned wanted, std::array<float, 10>& out);

private:
    friend class SolarRadiation;
    // Evaluate, inline for the set-up's class loop.
    float evaluate(int d, int kind, float t);
    struct Curve {
        bool readable = false;
        double lo = 0, below = 0, hi = 0, above = 0;  // the breaks and the values outside them
        std::array<double, 5> c{};                     // the polynomial between the breaks
        double moveFactor = 0;
        float* polyLast = nullptr;  // the tables' Kv_SolarPolyLast(kind, d)
    };
    // The temperature the curves are read at for the class temperature t.
    double curveX(float t) const;
    // evaluate at the curves' temperature x of t, for a readable curve.
    float evaluateAt(const Curve& k, float t, double x);
    const Curve& curve(int d, int kind) const {
        return curves_.at(static_cast<std::size_t>(d)).at(static_cast<std::size_t>(kind - 1));
    }
    SolarRadiation& sun_;
    float shift_ = 0;
    bool shiftReadable_ = false;
    bool allReadable_ = false;
    std::array<std::array<Curve, 2>, 5> curves_;  // direction 0..4, kind 1..2
};

// The solar-load check boxes "Sollast" ("Solbelastning"): ticked, the solar
// load is switched on and the solar set-up runs under the hourglass pointer;
// cleared, it is switched off and the solar gain rows are cleared.
void SwitchSolarLoad(bool ticked, bool& SOLBELASTNING, SolarRadiation& solar, SolarGainRows& gains,
                     UserDialogs& ui);

}  // namespace kd7
