#include "climate/SolarRadiation.h"

#include "climate/ClimateFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <cmath>
#include <exception>
#include <system_error>

namespace kd7 {

namespace {

// The curve value times this is the mean radiation in W/m2 over the day part.
constexpr double kCurveToWatts = 0.086;

std::string EnglishText(int number) {
    switch (number) {
    case 1192: return "An error occurred in the calculation:";
    case 1743: return "Error when calculating solar radiation.";
    case 1745: return "Requested kind of radiation:";
    case 1747: return "The calculation of solar radiation on the facade was stopped.";
    case 1748: return "Check the orientation of the building";
    case 1749: return "and the directions of the facades,";
    case 1750: return "the climate file and the horizon shading.";
    case 1751: return "The result may be wrong.";
    case 1752: return "Outdoor temperature: ";
    case 1753: return "Day part: ";
    case 1754: return "Solar radiation";
    default: return {};
    }
}

// The run-time error number a message shows beside its description.
int ErrorNumber(const std::exception& e) {
    const std::string_view what = e.what();
    if (what == "Subscript out of range") return 9;
    if (what == "Overflow") return 6;
    if (what == "Division by zero") return 11;
    return 5;
}

}  // namespace

SolarRadiation::SolarRadiation(SolarTables& tables, const ClimateState& climate, const BuildingInput& building,
                               OmgivningClass& omgivning,
                               const SolarRunInput& run, const ShadingFactor& horizon, UserDialogs& ui,
                               LanguageText languageText)
    : tables_(tables), state_(climate), climate_(climate.tables), building_(building), omgivning_(omgivning), run_(run), horizon_(horizon), ui_(ui),
      languageText_(std::move(languageText)) {}

std::string SolarRadiation::text(int number) const {
    if (languageText_) return languageText_(number);
    return EnglishText(number);
}

float SolarRadiation::SolarAtTemp(int d, int kind, float t) {
    try {
        const int set = state_.Bl_WindowReflection - 1;
        auto c = [&](int n) { return static_cast<double>(climate_.Kv_SolarTable(set, kind, d, n)); };
        const double lo = c(-4);
        const double hi = c(-2);
        // The curves are read at the temperature shifted back by half an own
        // climate's shift.
        const double x = CSng(static_cast<double>(t) - climate_.Kv_ClimateShift(0) / 2.0);
        auto polynomial = [&] { return c(0) + c(1) * x + c(2) * x * x + c(3) * x * x * x + c(4) * x * x * x * x; };

        const double m = tables_.Kv_SolarMoveFactor(run_.Pl_SolarMoveRow, d);
        float result;
        if (m > 0.0001) {
            // Solar heat stored between days evens the curve out towards the
            // mid temperature.
            const double dt = static_cast<double>(t) - run_.SolarMoveTemp;
            const double corr = CSng(1.0 - dt * dt * m / 1000.0);
            if (x < lo) {
                result = CSng(c(-3) * kCurveToWatts * corr);
            } else if (x > hi) {
                result = CSng(c(-1) * kCurveToWatts * corr);
            } else {
                tables_.Kv_SolarPolyLast(kind, d) = CSng(polynomial());
                result = CSng(corr * (tables_.Kv_SolarPolyLast(kind, d) * kCurveToWatts));
            }
        } else {
            const double v = x < lo ? c(-3) : x > hi ? c(-1) : polynomial();
            result = CSng(v * kCurveToWatts);
            if (!climate_.SOLBELASTNING) result = 0;
        }
        return result;
    } catch (const std::exception& e) {
        std::string msg = "Error " + std::to_string(ErrorNumber(e)) + ": " + e.what() + "\n" + text(1743) + "\n" +
                          text(1745) + " " + std::to_string(kind) + " vstreck=" + std::to_string(d);
        ui_.ask(msg, {}, Buttons::AbortRetryIgnore, AnswerAbort, MessageIcon::Warning);
        return 0;
    }
}

bool SolarRadiation::Sol2a() {
    try {
        double angle = omgivning_.ByggnadsVinkel;
        // Whole turns up from below 0, then into 0..360.
        if (angle < 0) angle += 360.0 * std::ceil(-angle / 360.0);
        angle = std::fmod(angle + 360.0, 360.0);
        if (angle == 360.0) angle = 0;
        omgivning_.ByggnadsVinkel = CSng(angle);
        if (omgivning_.ByggnadsVinkel >= 360.0f) omgivning_.ByggnadsVinkel = 0;  // a remainder that rounds up
        angle = omgivning_.ByggnadsVinkel;

        tables_.Bv_WindowDirShare.fill(0);
        // Rows 0 south, 1 east, 2 west, 3 north. Turning the building by +90
        // degrees moves the south facade to west, west to north, north to
        // east and east to south; a facade between two turns is shared
        // linearly between the two directions it faces.
        static constexpr int kFacing[4][4] = {
            // facade 0, 1, 2, 3 by quarter turn q
            {0, 1, 2, 3},
            {2, 0, 3, 1},
            {3, 2, 1, 0},
            {1, 3, 0, 2},
        };
        const double f = angle / 90.0;
        const int q = angle < 90 ? 0 : angle < 180 ? 1 : angle < 270 ? 2 : 3;
        const double part = f - q;
        for (int j = 0; j <= 3; ++j) {
            tables_.Bv_WindowDirShare(kFacing[q][j], j) = CSng(1.0 - part);
            tables_.Bv_WindowDirShare(kFacing[(q + 1) % 4][j], j) = CSng(part);
        }
        return true;
    } catch (const std::exception& e) {
        ui_.busyPointer(false);
        ui_.message(text(1192) + "\n" + e.what(), "Module:GLOBAL-Sol(2a)", MessageIcon::Warning);
        return false;
    }
}

float SolarRadiation::sol2Body(int a, int d, float t, float& result) {
    const int tI = CInt(2.0 * t);

    // Sun protection of the direction, changing between two temperatures.
    const float inUse = d == 0 ? building_.Bv_Roof(7) : building_.Bl_Avskuggning(d - 1);
    double fDir = 1;
    double fDiff = 1;
    if (inUse != 0) {
        fDir = building_.Bv_ShadeFaktorDir(d, 0);
        fDiff = building_.Bv_ShadeFaktorDiff(d, 0);
        const double T0 = building_.Bv_ShadeOnTemp(d, 0);
        const double T1 = building_.Bv_ShadeOnTemp(d, 1);
        if (T0 + 0.01 < T1 && T0 < t && t <= T1) {
            const double share = (t - T0) / (T1 - T0);
            fDir = fDir + (building_.Bv_ShadeFaktorDir(d, 1) - fDir) * share;
            fDiff = fDiff + (building_.Bv_ShadeFaktorDiff(d, 1) - fDiff) * share;
        }
        if (t > T1) {
            fDir = building_.Bv_ShadeFaktorDir(d, 1);
            fDiff = building_.Bv_ShadeFaktorDiff(d, 1);
        }
    }

    // Share of the heat that loads this day part.
    double gDir = InterpolateTwoPoint(t, tables_.Kv_SolarDayShare(0, d, 2), tables_.Kv_SolarDayShare(0, d, 1));
    double gDiff = InterpolateTwoPoint(t, tables_.Kv_SolarDayShare(1, d, 2), tables_.Kv_SolarDayShare(1, d, 1));
    if (a != 1) {
        gDir = 1 - gDir;
        gDiff = 1 - gDiff;
    }

    // Horizon shading, summer (1) and winter (2) factors.
    double hDir = 1;
    double hDiff = 1;
    if (horizon_.HorizonActive == 1) {
        hDiff = InterpolateTwoPoint(t, horizon_.ShadingFactors(2, d, 2), horizon_.ShadingFactors(2, d, 1));
        hDir = InterpolateTwoPoint(t, horizon_.ShadingFactors(1, d, 2), horizon_.ShadingFactors(1, d, 1));
    }

    // With the solar load switched off the building gets no sun, whichever
    // curve branch the radiation comes from.
    double Ib = SolarAtTemp(d, 1, t);
    double Id = SolarAtTemp(d, 2, t);
    if (!climate_.SOLBELASTNING) Ib = Id = 0;
    const double reflected = (Id + Ib) * state_.Kv_MarkReflektion;
    float diffuse = CSng((Id * fDiff + reflected) * hDiff);
    float direct = CSng(Ib * fDir * hDir);
    if (climate_.Kl_SvebyNr > 0) {
        direct = CSng(direct * static_cast<double>(run_.RadCorrectionDirect));
        diffuse = CSng(diffuse * static_cast<double>(run_.RadCorrectionDiffuse));
    }
    tables_.Kv_SolarFacade(d, 1, a, tI) = direct;
    tables_.Kv_SolarFacade(d, 2, a, tI) = diffuse;

    const double r = gDir * direct + gDiff * diffuse;
    if (d == 0) {
        result = CSng(r * building_.Bv_Roof(3) * building_.Bv_Roof(4) * building_.Bv_Roof(5) / 100.0);
    } else {
        double glazing = 0;
        for (int j = 0; j <= 3; ++j)
            glazing += static_cast<double>(tables_.Bv_WindowDirShare(d - 1, j)) * building_.Bv_Window(j, 1) *
                       building_.Bv_Window(j, 0) * building_.Bv_Window(j, 3) / 100.0;
        result = CSng(r * glazing);
    }
    return result;
}

float SolarRadiation::Sol2(int a, int d, float t) {
    float result = 0;
    try {
        return sol2Body(a, d, t, result);
    } catch (const std::exception& e) {
        const int answer = ui_.ask(text(1192) + "\n" + e.what(), "Module:GLOBAL-Sol(2)", Buttons::AbortRetryIgnore,
                                   AnswerAbort, MessageIcon::Warning);
        // Abort stops the solar set-up; the program goes on.
        if (answer == AnswerAbort) throw Cancelled();
        ui_.message(text(1747) + "\n" + text(1748) + "\n" + text(1749) + "\n" + text(1750) + "\n" + text(1751) +
                        "\n" + text(1752) + NumberText(t) + "\n" + text(1753) + std::to_string(a),
                    text(1754), MessageIcon::Information);
        return result;
    }
}

bool SolarRadiation::Sol4(SolarGainRows& gains) {
    try {
        Sol2a();
        for (int i = -100; i <= 100; ++i) {
            float t = CSng(i / 2.0);
            // The curves describe the uncorrected climate: a corrected class
            // is looked up at the file's temperature.
            if (run_.SiteTemperatureCorrectionOn == 1) {
                double tc = i / 2.0 - run_.SiteTemperatureCorrection;
                t = CSng(tc < -50 ? -50 : tc > 50 ? 50 : tc);
            }
            for (int a = 1; a <= 2; ++a) {
                for (int d = 0; d <= 4; ++d) tables_.Kv_SolarFacade(d, 0, a, i) = Sol2(a, d, t);
                for (int kind = 0; kind <= 2; ++kind) {
                    double sum = 0;
                    for (int d = 0; d <= 4; ++d) sum += tables_.Kv_SolarFacade(d, kind, a, i);
                    tables_.Kv_SolarFacade(5, kind, a, i) = CSng(sum);
                }
                if (building_.Bv_Totalyta == 0) throw KD7Error("Division by zero");
                gains(a - 1, i) = CSng(tables_.Kv_SolarFacade(5, 0, a, i) / static_cast<double>(building_.Bv_Totalyta));
            }
            if (run_.Pl_StudyActive == 1) {
                gains(0, i) = CSng(gains(0, i) * static_cast<double>(run_.Pv_StudySolarFactor));
                gains(1, i) = CSng(gains(1, i) * static_cast<double>(run_.Pv_StudySolarFactor));
            }
        }
        return true;
    } catch (const Cancelled&) {
        ui_.busyPointer(false);
        return false;
    } catch (const std::exception& e) {
        ui_.busyPointer(false);
        ui_.message(text(1192) + "\n" + e.what(), "Module:GLOBAL-Sol(4)", MessageIcon::Warning);
        return false;
    }
}

void SolarRadiation::SaveSolarTables(const std::filesystem::path& fileName) const {
    Bytes out = ClimateFileBytes(climate_, state_.Bl_WindowReflection - 1);
    // An existing file keeps what it holds after the tables (the extra
    // curve sets of a climate file).
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileName, ec)) {
        const Bytes old = ReadFileBytes(fileName);
        if (old.size() > out.size()) out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(out.size()), old.end());
    }
    WriteFileAtomic(fileName, out);
}

void SwitchSolarLoad(bool ticked, bool& SOLBELASTNING, SolarRadiation& solar, SolarGainRows& gains,
                     UserDialogs& ui) {
    SOLBELASTNING = ticked;
    if (ticked) {
        ui.busyPointer(true);
        solar.Sol4(gains);
        ui.busyPointer(false);
    } else {
        gains.fill(0);
    }
}

}  // namespace kd7
