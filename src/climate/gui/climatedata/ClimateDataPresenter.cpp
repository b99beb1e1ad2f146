/*
 * Turns a loaded climate, library entries and standard-year statistics into finished display text.
 * The climate view reads through const references and picks its language by text number, with a
 * built-in fallback. Numbers take their decimal sign on the way out, through ClimateGeneralText or
 * StatisticText. The standard-year part works on a settings object it shares with its caller:
 * Inputs reads the stored values for a mode, and DegreeHours writes typed values back before it
 * computes. Both degree-hour methods parse their text fields first and give degree days as degree
 * hours divided by 24.
 */
#include "climate/gui/climatedata/ClimateDataPresenter.h"

#include "climate/ClimateLibClass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

// Language text numbers. Help() reads four in a row from kHelp1, 531 to 534, so those must stay
// consecutive.
enum : int { kMissingValue = 512, kHelp1 = 531, kDesignCaption = 535, kFileCaption = 536, kEnergyCaption = 537,
             kNoWmo = 538 };

std::string Two(long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld", v);
    return buf;
}

}  // namespace

// Seven significant digits with trailing zeros dropped: 59.350 gives "59.35", or "59,35" when the
// sign is a comma. NaN and infinity give a dash.
std::string ClimateGeneralText(double v, char sign) {
    if (!std::isfinite(v)) return "–";
    char buf[32];
    // The comparison is also true for negative zero, which would otherwise print as "-0".
    std::snprintf(buf, sizeof buf, "%.7g", v == 0 ? 0.0 : v);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = sign;
    return t;
}

// Modes 0 and 5 share the design view, 2 and 3 the energy view; 1, 4 and any other number fall
// through to the file view.
ClimateDataPresenter::View ClimateDataPresenter::ViewOf(int mode) {
    if (mode == 0 || mode == 5) return View::Design;
    if (mode == 2 || mode == 3) return View::Energy;
    return View::File;
}

// The climate is held by reference and the library by pointer, so both must outlive the presenter.
// The library may be null; its accessors then answer with zero counts and empty texts.
ClimateDataPresenter::ClimateDataPresenter(const ClimateTables& climate, const ClimateLibClass* library,
                                           Services services)
    : k_(climate), lib_(library), s_(std::move(services)) {}

// An unset text service, an empty text and a text that begins with '<' all lead to the fallback.
// The empty test must come first, since front() on an empty string is undefined.
std::string ClimateDataPresenter::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

bool ClimateDataPresenter::GeneratedClimate() const {
    // Own climates (10..13 from monthly values, 20 the synthetic levels)
    // and the built-in sites, which ship as generated normal years.
    return k_.Kl_OwnClimateMode >= 10 || k_.MyClimate.FileGeneration == 0;
}

std::string ClimateDataPresenter::DegreeHourHeading() const {
    if (GeneratedClimate()) return text(20882, "Visa gradtimmar för klimatdata som programmet genererat");
    return text(10412, "Visa gradtimmar för mätdatafilen");
}

std::string ClimateDataPresenter::Caption(View v) const {
    switch (v) {
    case View::Design: return text(kDesignCaption, "Klimatdata");
    case View::Energy: return text(kEnergyCaption, "Eget klimat");
    case View::File: break;
    }
    // The opening parenthesis belongs to the language text and the closing one is added here, so a
    // translation of this text has to end with "(".
    return text(kFileCaption, "Klimatdata (") + k_.MyClimate.Name + ")";
}

ClimateDataPresenter::Rows ClimateDataPresenter::File() const {
    Rows r;
    const char sign = s_.decimalSign;
    const ClimateClass& c = k_.MyClimate;
    r.longitud = ClimateGeneralText(c.Longitude, sign);
    r.latitud = ClimateGeneralText(c.Latitude, sign);
    r.wmo = c.WMO > 0 ? ClimateGeneralText(c.WMO, sign) : text(kNoWmo, "saknas");
    // An altitude of -1 stands for unknown. The optional then stays unset, which tells the window
    // to hide the row and its caption, not show a blank.
    if (c.Altitude != -1) r.altitud = ClimateGeneralText(c.Altitude, sign);
    // A built-in site's description is the program's own, in the language in
    // use (the held one is in the language it was loaded in); a file's stays
    // as written.
    const BuiltInSite* builtIn = k_.Kl_SvebyNr == 0 ? FindBuiltInSite(c.SiteNr) : nullptr;
    // The held description serves as the fallback, so a built-in site without a translated text
    // still shows something.
    r.beskriv = builtIn ? text(builtIn->descriptionText, c.Description.c_str()) : c.Description;
    const ClimateFileStatistics st = ClimateFileStatisticsOf(k_.Kl_ClassHours);
    // The extremes of the day and night parts; none without hours.
    auto extreme = [&](double v) { return st.H > 0 ? ClimateGeneralText(v, sign) : std::string("–"); };
    // The slots follow the window's label indexes, not the order on screen: warm 0.4, 1 and 2 go
    // to 9, 7 and 5. Slots 4, 6 and 8 stay empty here, which hides those rows.
    r.value[0] = extreme(std::min(k_.Kv_RowTable(2, 0), k_.Kv_RowTable(3, 0)));
    r.value[1] = StatisticText(st.cold04, 1, sign);
    r.value[2] = StatisticText(st.cold1, 1, sign);
    r.value[3] = StatisticText(st.mean, 1, sign);
    r.value[9] = StatisticText(st.warm04, 1, sign);
    r.value[7] = StatisticText(st.warm1, 1, sign);
    r.value[5] = StatisticText(st.warm2, 1, sign);
    r.value[10] = extreme(std::max(k_.Kv_RowTable(0, 0), k_.Kv_RowTable(1, 0)));
    return r;
}

// Without a library the counts are 0, so a list filled from them stays empty.
int ClimateDataPresenter::AshraeCount() const { return lib_ ? lib_->AshraeNr : 0; }
int ClimateDataPresenter::EnergyCount() const { return lib_ ? lib_->EnergyNr : 0; }
std::string ClimateDataPresenter::AshraeName(int e) const { return lib_ ? lib_->Ashrae(e).Name : std::string(); }
std::string ClimateDataPresenter::EnergyName(int e) const { return lib_ ? lib_->Energy(e).Name : std::string(); }

// Splits a four-digit number into its two halves: for 8206, floor(82.06) is 82, then 8206 - 8200
// leaves 6, giving "82 - 06".
std::string ClimateDataPresenter::Period(double d) {
    const long first = static_cast<long>(std::floor(d / 100));
    return Two(first) + " - " + Two(static_cast<long>(std::lround(d - 100.0 * static_cast<double>(first))));
}

// Uses the same slots as File(), so one set of labels serves both views. Slots 0, 3 and 10 are
// left empty as well, because the entry supplies no extremes or mean here. Without a library every
// row is empty and the altitude unset.
ClimateDataPresenter::Rows ClimateDataPresenter::Design(int e) const {
    Rows r;
    if (!lib_) return r;
    const ClimateRefAshraeClass& a = lib_->Ashrae(e);
    const char sign = s_.decimalSign;
    r.wmo = a.Data(2) > 0 ? ClimateGeneralText(a.Data(2), sign) : text(kNoWmo, "saknas");
    r.longitud = ClimateGeneralText(a.Data(3), sign);
    r.latitud = ClimateGeneralText(a.Data(4), sign);
    if (a.Data(5) != -1) r.altitud = ClimateGeneralText(a.Data(5), sign);
    r.dates = Period(a.Data(7));
    r.value[1] = ClimateGeneralText(a.Data(8), sign);
    r.value[2] = ClimateGeneralText(a.Data(9), sign);
    r.value[9] = ClimateGeneralText(a.Data(25), sign);
    r.value[7] = ClimateGeneralText(a.Data(27), sign);
    r.value[5] = ClimateGeneralText(a.Data(29), sign);
    return r;
}

// Slot i takes Data(i + 2); slots 3 and 4 are not filled. The value -999 marks a missing figure,
// and the exact comparison works because a float holds -999 without rounding.
std::array<std::string, 7> ClimateDataPresenter::Energy(int e) const {
    std::array<std::string, 7> out;
    if (!lib_) return out;
    const ClimateRefEnergyClass& x = lib_->Energy(e);
    auto value = [&](float v) { return v == -999 ? text(kMissingValue, "saknas") : StatisticText(v, 1, s_.decimalSign); };
    out[0] = value(x.Data(2));
    out[1] = value(x.Data(3));
    out[2] = value(x.Data(4));
    out[5] = value(x.Data(7));
    out[6] = value(x.Data(8));
    return out;
}

// Joins the four texts with a blank line between them. A text without a translation adds nothing
// itself, but its separator remains.
std::string ClimateDataPresenter::Help() const {
    std::string t;
    for (int n = kHelp1; n <= kHelp1 + 3; ++n) {
        if (n > kHelp1) t += "\n\n";
        t += text(n, "");
    }
    return t;
}

std::optional<std::array<std::array<std::string, 3>, 2>> ClimateDataPresenter::DegreeHourTexts(
    bool heating, const std::string& tindText, const std::string& tlimText) const {
    // Both fields must parse before anything is computed; a half-typed number therefore gives no
    // result instead of a figure based on a default.
    const auto tind = SvebyNumber(tindText), tlim = SvebyNumber(tlimText);
    if (!tind || !tlim) return std::nullopt;
    const DegreeHours d = DegreeHoursOf(k_.Kl_ClassHours, heating, *tind, *tlim);
    if (!d.valid) return std::nullopt;
    const double v[3] = {d.day, d.night, d.sum()};
    std::array<std::array<std::string, 3>, 2> out;
    for (std::size_t c = 0; c < 3; ++c) {
        out[0][c] = StatisticText(v[c], 0, s_.decimalSign);
        // Degree days are degree hours over 24: 2400 degree hours make 100 degree days.
        out[1][c] = StatisticText(v[c] / 24, 0, s_.decimalSign);
    }
    return out;
}

// The settings are held by a non-const reference, so what DegreeHours stores lands in the caller's
// object and outlasts this presenter. Climate, sites and settings must all outlive it.
SvebyClimateDataPresenter::SvebyClimateDataPresenter(const ClimateTables& climate, const SVEBY16_DataClass& sites,
                                                     SvebyStatSettings& settings, char decimalSign, Texts texts)
    : k_(climate), sites_(sites), settings_(settings), sign_(decimalSign), texts_(std::move(texts)) {}

SvebyClimateDataPresenter::Site SvebyClimateDataPresenter::SiteFields() const {
    Site s;
    const int nr = k_.Kl_SvebyNr;
    const SVEBY16_DataClass& d = sites_;
    // A number outside the site range, or 0, returns blank fields before the site table is
    // indexed.
    if (nr < SVEBY16_DataClass::kFirst || nr > SVEBY16_DataClass::kLast || nr == 0) return s;
    // A generation outside 0 to 6 is replaced by 0 before it reaches the name lookup.
    s.name = d.SiteName(nr, d.Generation >= 0 && d.Generation <= 6 ? d.Generation : 0);
    s.lan = d.Lan(nr);
    s.latitud = ClimateGeneralText(d.Latitude(nr), sign_);
    s.longitud = ClimateGeneralText(d.Longitud(nr), sign_);
    s.bbr = ClimateGeneralText(d.BBR(nr), sign_);
    return s;
}

// The modes keep separate sets of six settings: share mode reads 0 to 5, temperature mode 10 to
// 15. Switching back and forth therefore does not mix percentages with temperatures.
std::array<std::string, 6> SvebyClimateDataPresenter::Inputs(bool shareMode) const {
    std::array<std::string, 6> in;
    for (std::size_t j = 0; j < 6; ++j)
        in[j] = ClimateGeneralText(settings_(static_cast<int>((shareMode ? 0 : 10) + j)), sign_);
    return in;
}

SvebyStatisticsTable SvebyClimateDataPresenter::Table(int part, bool shareMode,
                                                      const std::array<std::string, 6>& inputs) {
    return SvebyStatistics(k_.Kl_ClassHours, k_.MyClimate, part, shareMode, inputs, settings_, sign_, texts_);
}

std::array<std::array<std::string, 3>, 2> SvebyClimateDataPresenter::DegreeHours(int kind, const std::string& tindText,
                                                                                 const std::string& upperText,
                                                                                 const std::string& lowerText) {
    SvebyStatSettings& st = settings_;
    const auto tind = SvebyNumber(tindText), upper = SvebyNumber(upperText), lower = SvebyNumber(lowerText);
    // Each field that parses is stored by itself, before the check that all three are present. If
    // the upper limit is unreadable, the other two are still kept and the old upper limit stays.
    if (tind) st(7) = *tind;
    if (upper) st(8) = *upper;
    if (lower) st(9) = *lower;
    // A kind outside 0 to 2, such as the window's -1 for no chosen button, leaves the stored kind
    // as it was.
    if (kind >= 0 && kind <= 2) st(6) = static_cast<float>(kind);
    std::array<std::array<std::string, 3>, 2> out;
    // Filled with dashes first, so both early returns below hand back a complete table.
    for (auto& row : out) row.fill("-");
    if (!tind || !upper || !lower) return out;
    // Mind the order: this call takes lower before upper, while the method's own parameters have
    // upper before lower. Swapping two doubles would compile without complaint.
    const WindowDegreeHours d = SvebyDegreeHours(k_.Kl_ClassHours, kind, *tind, *lower, *upper);
    if (!d.valid) return out;
    const double v[3] = {d.day, d.night, d.sum()};
    for (std::size_t c = 0; c < 3; ++c) {
        out[0][c] = StatisticText(v[c], 0, sign_);
        out[1][c] = StatisticText(v[c] / 24, 0, sign_);
    }
    return out;
}

}  // namespace kd7
