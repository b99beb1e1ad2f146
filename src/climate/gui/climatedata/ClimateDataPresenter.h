#pragma once
// What the read-only climate data windows show, without the windows:
// `ClimateData` ("Data för klimat") for a climate file, with its file,
// design (ASHRAE) and energy (SMHI) views, and `ClimateData_Sveby` for a
// standard-year site. Every text is made here; the windows only place it.
// Nothing here writes the project, except the standard-year window's own
// settings (Kv_SvebyStatSettings).
#include "base/Texts.h"
#include "climate/ClimateStatistics.h"
#include "climate/ClimateTables.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "climate/standardyear/SvebyClimateStatistics.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class ClimateLibClass;

// A number's general form: up to seven significant digits, the decimal sign.
std::string ClimateGeneralText(double v, char decimalSign);

class ClimateDataPresenter {
public:
    struct Services {
        kd7::Texts text;  // language texts
        char decimalSign = '.';
        bool estonian = false;  // the program's language is Estonian
    };
    enum class View { Design, File, Energy };
    // The view a `Mode` button (0..5) chooses.
    static View ViewOf(int mode);

    ClimateDataPresenter(const ClimateTables& climate, const ClimateLibClass* library, Services services);

    std::string Caption(View v) const;
    // Whether the band of view buttons is shown (not with Estonian).
    bool BandShown() const { return !s_.estonian; }

    struct Rows {
        // TemperaturTimma(0..10); empty for a row the view hides.
        std::array<std::string, 11> value;
        std::string wmo, longitud, latitud, beskriv;
        std::optional<std::string> altitud;  // none: the altitude and its caption hidden
        std::string dates;                   // the design view's period
    };
    // The loaded climate's site fields and temperature rows.
    Rows File() const;
    // ASHRAE entry e (1-based; 0 the library's empty entry).
    Rows Design(int e) const;
    int AshraeCount() const;
    std::string AshraeName(int e) const;
    // EData(0), (1), (2), (5), (6) of energy entry e.
    std::array<std::string, 7> Energy(int e) const;
    int EnergyCount() const;
    std::string EnergyName(int e) const;
    // "55 - 01" from the period 5501.
    static std::string Period(double data7);
    std::string Help() const;
    // The degree-hour panel: [degree hours, degree days][day, night, sum];
    // none when either field is no number or a part has no hours.
    std::optional<std::array<std::array<std::string, 3>, 2>> DegreeHourTexts(bool heating, const std::string& tind,
                                                                             const std::string& tlim) const;
    std::string text(int n, const char* fallback) const;
    // The degree-hour panel's heading: it names what the climate's hours
    // are, a measured file's or hours the program generated (a built-in
    // site, an own climate).
    std::string DegreeHourHeading() const;
    bool GeneratedClimate() const;

private:
    const ClimateTables& k_;
    const ClimateLibClass* lib_;
    Services s_;
};

// The standard-year window: site fields, the statistics table and the
// degree-hour panel over the window's settings.
class SvebyClimateDataPresenter {
public:
    SvebyClimateDataPresenter(const ClimateTables& climate, const SVEBY16_DataClass& sites,
                              SvebyStatSettings& settings, char decimalSign = '.', Texts texts = {});

    struct Site {
        std::string name, lan, latitud, longitud, bbr;
    };
    Site SiteFields() const;
    const SvebyStatSettings& Settings() const { return settings_; }
    // The six inputs the mode opens with, as text.
    std::array<std::string, 6> Inputs(bool shareMode) const;
    SvebyStatisticsTable Table(int part, bool shareMode, const std::array<std::string, 6>& inputs);
    // Stores kind and fields (those that are numbers), then the six texts;
    // "-" for each without hours or with a field that is no number.
    std::array<std::array<std::string, 3>, 2> DegreeHours(int kind, const std::string& tind, const std::string& upper,
                                                          const std::string& lower);

private:
    const ClimateTables& k_;
    const SVEBY16_DataClass& sites_;
    SvebyStatSettings& settings_;
    char sign_;
    Texts texts_;
};

}  // namespace kd7
