/*
 * Keeps a working copy of the project's detailed hot-water model, takes typed texts and choices
 * into it, and turns the results into texts, a diagram and a grid. Nearly every setter changes the
 * copy and then calls recompute(), which runs the model against the site tables and the View. The
 * View hands the model the box texts and stores what the model writes back. The constructor must
 * fill the site tables first, then the limits, then the boxes, before the first run. The project
 * itself changes only in Commit() and LeaveForClassic().
 */
#include "model/loads/gui/HotWaterSystemEditor.h"
#include "editors/FieldText.h"

#include "output/HotWaterGrid.h"

#include "base/NumericHelpers.h"
#include "climate/ClimateTables.h"
#include "model/loads/gui/DayTypeCopy.h"
#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ShemaGrupp.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {


// Gives the no-value sign for infinity and not-a-number, so a division without a defined result
// never shows as "inf" or "nan". The decimal sign is a point here; Fixed() swaps it for the
// program's.
std::string FixedPoint(double v, int decimals) {
    if (!std::isfinite(v)) return HotWaterSystemEditor::kNoValue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Turns shares of the year into hours; dividing by 1000 afterwards makes W into kWh.
constexpr double kYearHours = 8760.0;
constexpr double kEvenDayShare = 10.0 / 24.0;  // the even split: 10 of 24 hours in the day part
constexpr float kEvenSeasonShare = 50.0f;
// The limits of a model that never had them, where no climate gives any.
constexpr float kDesignSummerLimit = 10.0f, kDesignWinterLimit = 0.0f;

// The outdoor temperature below which p per cent of the year's hours lie,
// between the class limits; nullopt when the climate has no hours.
std::optional<double> TemperatureAtShare(const HotWaterSiteTables& site, double p) {
    // Walks up from the coldest class until the cumulated share reaches p, then interpolates
    // linearly inside that class. A class is half a degree wide and c / 2.0 is its upper edge.
    // With p = 20, 18 % before class -4 and 22 % including it, the result is -2 - (2 / 4) / 2 =
    // -2.25 °C.
    double previous = 0;
    for (int c = kLowestClass; c <= kHighestClass; ++c) {
        const double cum = site.Kv_CumPartOfYear(0, c);
        if (cum >= p) {
            const double span = cum - previous;
            return span > 0 ? c / 2.0 - (cum - p) / span / 2.0 : c / 2.0;
        }
        previous = cum;
    }
    return std::nullopt;
}

// A share 0..1 as whole per cent ("#0%").
std::string Percent(double share) {
    // Rounds before formatting so that an exact half goes away from zero: 0.125 gives 13%, where
    // formatting 12.5 directly could give 12.
    if (!std::isfinite(share)) return HotWaterSystemEditor::kNoValue;
    return FixedPoint(std::round(share * 100.0), 0) + "%";
}

// The representative outdoor-temperature classes of the three year parts.
std::array<int, 3> YearPartClasses(const HotWater_Class& m) {
    // A class number is twice its temperature, so the sum of the limits is the class midway
    // between them, and +2 or -2 moves one degree outside a limit. The order is between, summer,
    // winter: limits of 10 and 0 °C give classes 10, 22 and -2, that is 5, 11 and -1 °C. The clamp
    // keeps the result within ±50 °C whatever limits are typed.
    const auto cls = [](double v) { return static_cast<int>(std::clamp(std::round(v), -100.0, 100.0)); };
    return {cls(m.SummerTemp + m.WinterTemp), cls(2.0 * m.SummerTemp + 2), cls(2.0 * m.WinterTemp - 2)};
}

}  // namespace

// Formats with a point and then replaces it, so the figure follows the program's decimal sign and
// not a fixed one.
std::string HotWaterSystemEditor::Fixed(double v, int decimals) const {
    std::string s = FixedPoint(v, decimals);
    std::replace(s.begin(), s.end(), '.', sign());
    return s;
}

std::string HotWaterSystemEditor::Plain(double v) const { return FieldText(v, sign()); }

// Fills the hours per class (index 0 the whole day, 1 day, 2 night) and, for index 0, the share
// and cumulated share of the year. The second loop needs the sums of the first, and the cumulated
// share is what TemperatureAtShare() searches. It replaces the table values of every class but
// leaves the other site data alone.
void FillHotWaterClimate(HotWaterSiteTables& site, const ClimateTables& climate) {
    // The air temperature's classes (column 1), day and night part hours.
    int lowest = kHighestClass + 1, highest = kLowestClass - 1;
    double total = 0;
    std::array<double, kClassCount> hours{};
    for (int c = kLowestClass; c <= kHighestClass; ++c) {
        const double day = climate.Kl_ClassHours(1, 1, c), night = climate.Kl_ClassHours(2, 1, c);
        // The sum is also kept in double, so that the shares and their running total are not built
        // from values already rounded to float.
        hours[static_cast<std::size_t>(c - kLowestClass)] = day + night;
        HotWaterSiteTables::At(site.ClassHours[1], c) = static_cast<float>(day);
        HotWaterSiteTables::At(site.ClassHours[2], c) = static_cast<float>(night);
        HotWaterSiteTables::At(site.ClassHours[0], c) = static_cast<float>(day + night);
        total += day + night;
        // Only classes that have hours move the bounds, so the range ends at the coldest and
        // warmest class that occur.
        if (day + night > 0) {
            lowest = std::min(lowest, c);
            highest = std::max(highest, c);
        }
    }
    double cum = 0;
    for (int c = kLowestClass; c <= kHighestClass; ++c) {
        // Shares of the 8760 hours of the year, in per cent.
        const double share = hours[static_cast<std::size_t>(c - kLowestClass)] / 87.6;
        cum += share;
        HotWaterSiteTables::At(site.ClassPartOfYear[0], c) = static_cast<float>(share);
        HotWaterSiteTables::At(site.CumPartOfYear[0], c) = static_cast<float>(cum);
    }
    // Without hours, lowest and highest still hold their start values outside the class range, so
    // the site keeps the bounds it had.
    if (total > 0) {
        site.LowestClass = lowest;
        site.HighestClass = highest;
    }
}

// Everything is edited in work_, a copy, so closing without saving leaves the project's model as
// it was. The steps build on each other: the site tables give the limits, the limits and standard
// values give the box texts, and the first run reads those texts through the View.
HotWaterSystemEditor::HotWaterSystemEditor(LoadState& project, float totalArea, std::int16_t buildingType,
                                           Services services)
    : project_(project), area_(totalArea), s_(std::move(services)) {
    view_.editor = this;
    work_.CopyOf(project.HotWaterModel);
    site_.Totalyta = totalArea;
    site_.Language = s_.text;  // the model's lines and diagrams in the window's language
    site_.Decimal = sign();   // and its figures in the program's decimal sign
    site_.BuildingType[0] = buildingType;
    site_.BuildingType[1] = project.Pl_BuildingType(1);
    if (s_.climate) FillHotWaterClimate(site_, *s_.climate);
    // Limits never set are those every calculation gives them: the
    // temperatures below which 80 % and 20 % of the year's hours lie.
    const std::optional<double> at80 = TemperatureAtShare(site_, 80), at20 = TemperatureAtShare(site_, 20);
    // Each limit is tested by itself, so a project with only one of them set keeps that one. Where
    // the climate has no hours the fixed 10 and 0 °C are used.
    if (work_.SummerTemp == HotWater_Class::kNotSet)
        work_.SummerTemp = at80 ? static_cast<float>(Global::RoundBySize(*at80)) : kDesignSummerLimit;
    if (work_.WinterTemp == HotWater_Class::kNotSet)
        work_.WinterTemp = at20 ? static_cast<float>(Global::RoundBySize(*at20)) : kDesignWinterLimit;
    // A project without the detailed inputs opens with their standard values.
    if (work_.ShowDetailedInputs != 1) standardValues();
    fillInputs();
    recompute();
}

// The plain reading takes a comma as a point and stops at the first character that does not belong
// to the number: "12,5 l" reads as 12.5. Empty or unreadable text gives 0, so no caller has to
// handle a failed reading.
double HotWaterSystemEditor::number(const std::string& t) const {
    if (s_.number) return s_.number(t);
    std::string c = t;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    return std::strtod(c.c_str(), nullptr);
}

// Looks the text up by number and takes the fallback both when there is no lookup and when the
// lookup gives an empty text.
std::string HotWaterSystemEditor::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? fallback : t;
}

// Rewrites every box from the working copy, dropping whatever was typed there. It must follow each
// bulk change of work_, because the View hands box texts, not stored numbers, to the model.
void HotWaterSystemEditor::fillInputs() {
    auto put = [this](HotWaterSystemInput i, float v) { inputs_[Index(i)] = Plain(v); };
    put(HotWaterSystemInput::Consume, work_.Consume);
    put(HotWaterSystemInput::ColdWaterSummer, work_.ColdWaterTempSummer);
    put(HotWaterSystemInput::ColdWaterWinter, work_.ColdWaterTempWinter);
    put(HotWaterSystemInput::HotWaterTemp, work_.HotWaterTemp);
    put(HotWaterSystemInput::NightShare, work_.NightShare);
    put(HotWaterSystemInput::Volume, work_.VolumeOfAcumulator);
    put(HotWaterSystemInput::AccumulatorUA, work_.UA_OfAcumulator);
    put(HotWaterSystemInput::UA_ToHeatedZone, work_.UA_ToHeatedZone);
    put(HotWaterSystemInput::UA_ToUnheatedZone, work_.UA_ToUnheatedZone);
    put(HotWaterSystemInput::HeatToBuildingShare, work_.HeatToBuildingShare);
    put(HotWaterSystemInput::WeekendShare, work_.WeekendShare);
    put(HotWaterSystemInput::SeasonShare, work_.SeasonShare);
    // The flow is shown to three significant digits, so its box may hold fewer digits than the
    // stored value.
    inputs_[Index(HotWaterSystemInput::MaxFlow)] = Global::FormatSignificant(work_.MaxFlow, 3, sign());
    inputs_[Index(HotWaterSystemInput::DurationOfMaxflow)] = std::to_string(work_.DurationOfMaxflow);
    put(HotWaterSystemInput::DimPower, work_.DimPower);
    put(HotWaterSystemInput::WinterLimit, work_.WinterTemp);
    put(HotWaterSystemInput::SummerLimit, work_.SummerTemp);
}

// The box keeps the text exactly as typed while the model gets the number read from it. The
// recompute that follows may overwrite the text where the model fills that box itself.
void HotWaterSystemEditor::Set(HotWaterSystemInput i, const std::string& t) {
    inputs_[Index(i)] = t;
    store(i, static_cast<float>(number(t)));
    recompute();
}

// Puts a number into its model field without recomputing. That matters because the View calls it
// in the middle of a model run, where a recompute would start a run inside the run.
void HotWaterSystemEditor::store(HotWaterSystemInput i, float v) {
    switch (i) {
    case HotWaterSystemInput::Consume: work_.Consume = v; break;
    case HotWaterSystemInput::ColdWaterSummer: work_.ColdWaterTempSummer = v; break;
    case HotWaterSystemInput::ColdWaterWinter: work_.ColdWaterTempWinter = v; break;
    case HotWaterSystemInput::HotWaterTemp: work_.HotWaterTemp = v; break;
    case HotWaterSystemInput::NightShare:
        work_.NightShare = v;
        // A share of the user's own ends the even split. Were the flag left on, DayText() and
        // Commit() would go on using the even share and ignore the typed one.
        work_.NightShareEqual = 0;
        break;
    case HotWaterSystemInput::Volume: work_.VolumeOfAcumulator = v; break;
    case HotWaterSystemInput::AccumulatorUA: work_.UA_OfAcumulator = v; break;
    case HotWaterSystemInput::UA_ToHeatedZone: work_.UA_ToHeatedZone = v; break;
    case HotWaterSystemInput::UA_ToUnheatedZone: work_.UA_ToUnheatedZone = v; break;
    case HotWaterSystemInput::HeatToBuildingShare: work_.HeatToBuildingShare = v; break;
    case HotWaterSystemInput::WeekendShare:
        work_.WeekendShare = v;
        work_.WeekendShareEqual = 0;
        break;
    case HotWaterSystemInput::SeasonShare:
        work_.SeasonShare = v;
        work_.SeasonShareEqual = 0;
        break;
    case HotWaterSystemInput::MaxFlow: work_.MaxFlow = v; break;
    case HotWaterSystemInput::DurationOfMaxflow:
        // Whole minutes, within what the file holds.
        work_.DurationOfMaxflow = static_cast<std::int16_t>(std::clamp(std::round(v), 0.0f, 32767.0f));
        break;
    case HotWaterSystemInput::DimPower: work_.DimPower = v; break;
    case HotWaterSystemInput::WinterLimit: work_.WinterTemp = v; break;
    case HotWaterSystemInput::SummerLimit: work_.SummerTemp = v; break;
    }
}

// The sort decides how the consumption figure is read: as energy per m², as kWh, as MWh or as a
// volume. The figure itself is not converted, so 30 stays 30 under the new meaning. A sort outside
// 0..4 is ignored.
void HotWaterSystemEditor::SetConsumeSort(int sort) {
    if (sort < 0 || sort > 4) return;
    work_.ConsumeSort = static_cast<std::int16_t>(sort);
    recompute();
}

void HotWaterSystemEditor::SetAccumulatorInHeatedSpace(bool on) {
    work_.AcumulatorInHeatedSpace = on ? 1 : 0;
    recompute();
}

void HotWaterSystemEditor::SetLossIncluded(bool on) {
    work_.ConsumeInclLosses = on ? 1 : 0;
    recompute();
}

void HotWaterSystemEditor::SetAutoVolume(bool on) {
    work_.VolumeOfAcumulatorAuto = on ? 1.0f : 0.0f;
    recompute();
}

// Ticking puts 14/24, about 58.33 %, in both the model and the box. Clearing keeps the share that
// stands there as the starting point for the user's own.
void HotWaterSystemEditor::SetNightEqual(bool on) {
    work_.NightShareEqual = on ? 1 : 0;
    if (on) work_.NightShare = static_cast<float>((1.0 - kEvenDayShare) * 100.0);
    inputs_[Index(HotWaterSystemInput::NightShare)] = Plain(work_.NightShare);
    recompute();
}

// Works like SetNightEqual(), with two days in seven, about 28.57 %, as the even share.
void HotWaterSystemEditor::SetWeekendEqual(bool on) {
    work_.WeekendShareEqual = on ? 1 : 0;
    if (on) work_.WeekendShare = static_cast<float>(kEvenWeekendShare);
    inputs_[Index(HotWaterSystemInput::WeekendShare)] = Plain(work_.WeekendShare);
    recompute();
}

void HotWaterSystemEditor::SetSeasonEqual(bool on) {
    work_.SeasonShareEqual = on ? 1 : 0;
    if (on) work_.SeasonShare = kEvenSeasonShare;
    inputs_[Index(HotWaterSystemInput::SeasonShare)] = Plain(work_.SeasonShare);
    recompute();
}

// The stored season share is the summer's, so the winter gets the rest. With the even flag set the
// fixed 50 counts, whatever share is stored, since standardValues() sets the flag without touching
// the share.
std::string HotWaterSystemEditor::WinterText() const {
    if (work_.SeasonShareEqual == 1) return Plain(100.0 - kEvenSeasonShare);
    return Plain(100.0 - work_.SeasonShare);
}

std::string HotWaterSystemEditor::WorkdayText() const {
    // Five days in seven has no finite decimal form, so the even share is cut to two decimals,
    // 71.43. A share of the user's own is shown in its full text.
    if (work_.WeekendShareEqual == 1) return Fixed(100.0 - kEvenWeekendShare, 2);
    return Plain(100.0 - work_.WeekendShare);
}

void HotWaterSystemEditor::SetMaxFlowAuto(bool on) {
    work_.MaxFlowAuto = on ? 1 : 0;
    recompute();
}

void HotWaterSystemEditor::SetDimPowerAuto(bool on) {
    work_.DimPowerAuto = on ? 1 : 0;
    recompute();
}

// Returns true only for the choice that leaves for the classic editor, which tells the caller to
// switch whatever the user answers about saving. That choice is not stored as the type. An unknown
// type changes nothing and returns false.
bool HotWaterSystemEditor::SetAccumulatorType(int type) {
    if (type < 0 || type >= kAccumulatorTypes) return false;
    if (type == kDistrictHeatingDirect) {
        LeaveForClassic();
        return true;
    }
    work_.Dimensioneringstyp = static_cast<std::int16_t>(type);
    recompute();
    return false;
}

void HotWaterSystemEditor::SetDistrubSort(int sort) {
    work_.Distrub_Sort = static_cast<std::int16_t>(sort == 0 ? 0 : 1);
    recompute();
}

// Must run before the limits are edited: Set() applies each typed limit at once, and
// CancelYearParts() can go back only to what was saved here.
void HotWaterSystemEditor::OpenYearParts() {
    savedSummer_ = work_.SummerTemp;
    savedWinter_ = work_.WinterTemp;
}

// Restores the boxes and the model fields directly and recomputes once, so the model never runs
// with one limit restored and the other not.
void HotWaterSystemEditor::CancelYearParts() {
    inputs_[Index(HotWaterSystemInput::SummerLimit)] = Plain(savedSummer_);
    inputs_[Index(HotWaterSystemInput::WinterLimit)] = Plain(savedWinter_);
    work_.SummerTemp = savedSummer_;
    work_.WinterTemp = savedWinter_;
    recompute();
}

// The notes come in the order winter, summer, between. The tolerances are there because the shares
// are computed sums that may miss 0 or 1 by a rounding error. Shares of 0.2, 0.3 and 0.5 give
// notes with 20%, 30% and 50%.
std::array<std::string, 3> HotWaterSystemEditor::YearNotes() const {
    const std::string all = text(10769, "Upptar alla årets timmar!"), none = text(10770, "Ingen del av årets timmar!");
    constexpr double kAll = 0.999999, kNone = 0.000001;
    const double summer = work_.SummerPart, winter = work_.WinterPart, middle = work_.MiddlePart;
    std::array<std::string, 3> n;  // winter, summer, between
    // When one season takes the whole year nothing is left for the others, so all three notes are
    // settled here, without regard to the other two shares.
    if (summer >= kAll) return {none, all, none};
    const std::string takes = text(10771, "Upptar %1av året");
    n[1] = summer <= kNone ? none : FilledText(takes, {Percent(summer)});
    if (winter >= kAll) return {all, none, none};
    n[0] = winter <= kNone ? none : FilledText(takes, {Percent(winter)});
    if (middle > kAll) n[2] = text(10772, "Området mellan sommar och vintertemp upptas av alla årets timmar!");
    else if (middle < kNone) n[2] = text(10773, "Området mellan sommar och vintertemp upptas inte av någon timme!");
    else
        n[2] = FilledText(text(10774, "Området mellan sommar och vintertemp upptas av %1av årets timmar."),
                          {Percent(middle)});
    return n;
}

// The names come in the order winter, summer, weekend, workday, night, day. The season shares
// follow the climate and the limits, while the other four are fixed shares of time (29%, 71%, 58%
// and 42%), not the shares of hot water the user has typed.
std::array<std::string, 6> HotWaterSystemEditor::PartNames() const {
    const auto part = [this](int n, const char* name, double share) {
        return text(n, name) + " (" + Percent(share) + ")";
    };
    return {part(796, "Vinter", work_.WinterPart), part(797, "Sommar", work_.SummerPart),
            part(17347, "Helg", 2.0 / 7),          part(17170, "Vardag", 5.0 / 7),
            part(13702, "Natt", 14.0 / 24),        part(13701, "Dag", 10.0 / 24)};
}

void HotWaterSystemEditor::DrawYearParts(DrawingSurface& s) const {
    // Hours along x, outdoor temperature up the y axis.
    constexpr Colour kSummerArea = 0xC0C0FF, kWinterArea = 0xFFFF00, kSummerLine = 0xFF, kWinterLine = 0xFF0000;
    constexpr Colour kFine = 0xC0C0C0, kCoarse = 0x808080, kError = 0x40C0, kBack = 0xFFFFFF;
    const double summer = work_.SummerTemp, winter = work_.WinterTemp;
    // The curve runs from the coldest hour to the warmest, so winter is counted from the left edge
    // and summer from the right. A summer part of 0.25 starts at hour 6570, and a winter part of
    // 0.2 ends at hour 1752.
    const double summerStart = (1.0 - work_.SummerPart) * kYearHours, winterEnd = work_.WinterPart * kYearHours;
    // Limits that contradict each other are signalled by the background colour alone; the diagram
    // is still drawn.
    const Colour back = LimitsContradict() ? kError : kBack;
    // The y scale runs from 40 at the top to -30 at the bottom, and the margins outside 0..8760
    // hours leave room for the labels.
    s.setScale(-1000, 40, 9700, -30);
    s.setBackColour(back);
    s.clear();
    s.fillBox(-1000, 40, 9700, -30, back);
    s.setFont(SurfaceFont{"Arial", 8});
    // The areas are filled before any line is drawn; the other way round they would cover the
    // limit lines and the grid.
    s.fillBox(kYearHours, 30, summerStart, summer, kSummerArea);
    s.fillBox(0, -20, winterEnd, winter, kWinterArea);
    s.setLineWidth(3);
    s.setForeColour(kSummerLine);
    s.line(0, summer, kYearHours, summer);
    s.line(summerStart, -22, summerStart, 30);
    s.setForeColour(kWinterLine);
    s.line(0, winter, kYearHours, winter);
    s.line(winterEnd, -22, winterEnd, 30);
    s.setLineWidth(1);
    for (int t = -20; t <= 30; t += 5) {
        const bool coarse = t % 10 == 0;
        s.setForeColour(coarse ? kCoarse : kFine);
        s.line(0, t, kYearHours, t);
        if (coarse) {
            const std::string label = std::to_string(t);
            s.printAt(-500 - 0.3 * s.textWidth(label), t + s.textHeight(label) / 2, label, 0);
        }
    }
    for (int h = 0; h <= 8500; h += 500) {
        const bool coarse = h % 1000 == 0;
        s.setForeColour(coarse ? kCoarse : kFine);
        s.line(h, -20, h, 30);
        if (coarse) {
            const std::string label = std::to_string(h);
            s.printAt(h - s.textWidth(label) / 2, -25 - 0.4 * s.textHeight(label), label, 0);
        }
    }
    s.setForeColour(0);
    s.line(kYearHours, -20, kYearHours, 30);
    s.line(0, -20, kYearHours, -20);
    s.line(0, 20, kYearHours, 20);
    const std::string yTitle = text(10775, "Utetemperatur[°C]"), xTitle = text(10776, "Varaktighet[timmar]");
    s.printAt(-500, 35 + 0.4 * s.textHeight(yTitle), yTitle, 0);
    s.printAt(5500, -15 - 0.4 * s.textHeight(xTitle), xTitle, 0);
    // The duration curve: each class at its share of the year (cumulated
    // from the coldest), the class number over two in °C.
    s.setForeColour(0);
    double x = 0, y = -20, hours = 0;
    // The climate's range is cut to the range the class tables hold, so the loop never asks for a
    // class outside them.
    const int lo = std::max(site_.ClimateLowestClass(), kLowestClass);
    const int hi = std::min(site_.ClimateHighestClass(), kHighestClass);
    for (int c = lo; c <= hi; ++c) {
        // The share is in per cent and one per cent of the year is 87.6 hours, so a class with 2.5
        // % moves the curve 219 hours to the right.
        hours += site_.Kv_ClassPartOfYear(0, c) * 87.6;
        s.line(x, y, hours, c / 2.0);
        x = hours;
        y = c / 2.0;
    }
    s.line(x, y, kYearHours, 30);
}

// Writes the whole grid anew from the last model run, so recompute() must have run after the
// latest change. The first index of a cell is the season: 0 both together, 1 winter, 2 summer.
void HotWaterSystemEditor::FillDistributionGrid(HotWaterGrid& g) const {
    const HotWater_Class& m = work_;
    const double summer = m.SummerPart, winter = m.WinterPart, middle = m.MiddlePart;
    g.Color3D();
    g.ClearRows();
    g.SetLanguage(s_.text);
    g.SetSuperHead(1, FilledText(text(10777, "När utetemp är under %1°C det motsvarar %2% eller %3tim)"),
                                 {Fixed(m.WinterTemp, 1), Fixed(winter * 100, 0), Fixed(winter * kYearHours, 0)}));
    g.SetSuperHead(2, FilledText(text(10778, "När utetemp är över %1°C det motsvarar %2% eller %3tim)"),
                                 {Fixed(m.SummerTemp, 1), Fixed(summer * 100, 0), Fixed(summer * kYearHours, 0)}));
    // Half of the hours between the limits goes to each half-year.
    g.SetSuperHead(0, FilledText(text(10779, "Med mellanliggande del %1% består vinterhalvåret av%2tim och "
                                             "sommarhalvåret av %3tim "),
                                 {Fixed(middle * 100, 0), Fixed((middle / 2 + winter) * kYearHours, 0),
                                  Fixed((middle / 2 + summer) * kYearHours, 0)}));
    // Rows 0..9 of the grid: the quantity, its unit; row 7 stays empty.
    struct Head {
        int row, n;
        const char* text;
    };
    const std::array<Head, 9> heads{{{0, 13431, "Fördelning"},
                                     {1, 10780, "Fördelning/100"},
                                     {2, 10781, "Fördelning komp"},
                                     {3, 10782, "Fördelning visad"},
                                     {4, 10783, "Andel"},
                                     {5, 0, nullptr},
                                     {6, 10784, "Andel av året"},
                                     {8, 0, nullptr},
                                     {9, 13737, "Tid"}}};
    // Must be a named string that outlives the loop below, because the unit table holds only a
    // pointer to its characters.
    const std::string hours = text(16012, "[tim]");
    const std::array<const char*, 10> units{"[%]", "[%]", "[%]", "[%]", "[%]", "", "%", "", "[W/m²]", hours.c_str()};
    for (const auto& [row, n, caption] : heads) {
        std::string head = caption ? text(n, caption) : "";
        int mode = 1;
        // Rows 5 and 8 have no caption; their head shows a total of the model instead, the year's
        // energy and the mean power.
        if (row == 5) head = Fixed(m.YearEnergy(), 1);
        if (row == 8) head = Fixed(m.MeanPower, 1), mode = 2;
        g.SetHead(row, mode, head);
        if (*units[static_cast<std::size_t>(row)]) g.SetSort(row, 1, units[static_cast<std::size_t>(row)]);
    }
    // The year parts' shares of the year's hours, in their seasons' columns.
    g.SetData(2, 0, 0, 6, 1, summer);
    g.SetData(1, 0, 0, 6, 1, winter);
    g.SetData(0, 0, 0, 6, 1, middle);
    // Beside each half-year's share: its share factor over all weekday types
    // and day parts, weighted by its part of the year's hours, then the
    // factor of its hours.
    g.SetData(2, 0, 1, 6, 1, m.GetPartOfFactors(2, 0, 0) * m.SummerPartTot);
    g.SetData(2, 0, 2, 6, 1, m.SummerFactor);
    g.SetData(1, 0, 1, 6, 1, m.GetPartOfFactors(1, 0, 0) * m.WinterPartTot);
    g.SetData(1, 0, 2, 6, 1, m.WinterFactor);
    const std::array<int, 3> c = YearPartClasses(m);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 2; ++k) {
                const double f = m.GetDistrubFactors(i, j, k);
                const double power = m.AveragePower(i, j, c[static_cast<std::size_t>(k)]);
                g.SetData(i, j, k, 0, 1, f * 100);
                g.SetData(i, j, k, 1, 1, f);
                g.SetData(i, j, k, 2, 1, m.GetDistrubFactorsC(i, j, k));
                g.SetData(i, j, k, 3, 1, m.GetDistrubFactorsShow(i, j, k));
                g.SetData(i, j, k, 4, 1, m.GetPartOfFactors(i, j, k));
                g.SetData(i, j, k, 8, 1, power);
                // The factor is a share of the year's total, shown here as full hours: 0.25 gives
                // 2190.
                g.SetData(i, j, k, 9, 1, std::round(f * kYearHours));
                // The part's energy of the year.
                g.SetData(i, j, k, 5, 2, power * 8.76 * area_ / 1000);
            }
}

std::string HotWaterSystemEditor::TipsText() const {
    const double n = number(tipsFlats_);
    const double flow = HotWater_Class::Flow(n);  // l/s
    // Written as a negated comparison so that not-a-number, as well as infinity and absurdly large
    // flows, leads to the request for a number of flats.
    if (!(flow < 1e9)) return TextOrDefault(s_.text, 14812, "Skriv in antal lägenheter! Minst 1");
    return FilledText(TextOrDefault(s_.text, 14813, "För %1 är dimensionerande flöde %2 l/minut"), {Fixed(n, 0), Fixed(flow * 60.0, 0)});
}

// The command must match exactly, capitals included. An unknown one is reported to the user, if
// there is a user interface, and gives no value, which the caller must check for.
std::optional<DetailCommand> HotWaterSystemEditor::CommandOf(const std::string& t) const {
    if (t == "View") return DetailCommand::View;
    if (t == "Hide") return DetailCommand::Hide;
    if (t == "RedText") return DetailCommand::RedText;
    if (t == "BlackText") return DetailCommand::BlackText;
    if (s_.ui) s_.ui->message("Cant recognize command " + t);
    return std::nullopt;
}

// Only remembers the tab, so nothing is recomputed. The number reaches the project when the
// working copy is next saved.
void HotWaterSystemEditor::SetLastTab(int tab) {
    work_.AlternativeMenu = static_cast<std::int16_t>(std::clamp(tab, 0, 32767));
}

// The flag is set before the callback runs, so a window that redraws itself there sees the new
// state.
void HotWaterSystemEditor::mark(bool on) {
    marked_ = on;
    if (s_.marked) s_.marked();
}

// Returns the state that holds afterwards, not whether the call succeeded: true also when the user
// was asked to give up the detailed inputs and declined. Turning them on changes no values, while
// turning them off replaces some by standard ones and therefore asks first.
bool HotWaterSystemEditor::SetDetailedInputs(bool on) {
    if (on == DetailedInputs()) return on;
    if (on) {
        work_.ShowDetailedInputs = 1;
        recompute();
        return true;
    }
    // The values about to change stand in red while the question is open.
    bool go = true;
    // Without a user interface the change goes ahead unasked. The marking is taken off whatever
    // the answer, so no value stays red after the question.
    if (s_.ui) {
        mark(true);
        go = s_.ui->yes(TextOrDefault(s_.text, 14814, "Nu ändras detaljerade värden(röd text) till standardvärden"),
                        TextOrDefault(s_.text, 3137, "Vill du fortsätta?"), false);
        mark(false);
    }
    if (!go) return true;
    // The order matters: the boxes are filled from the standard values, and the model run then
    // reads those boxes. Recomputing first would hand the model the old texts.
    standardValues();
    fillInputs();
    recompute();
    return false;
}

// Changes only the listed fields; the consumption, the hot-water temperature and the year-part
// limits stay the user's. It neither fills the boxes nor recomputes, which is left to the caller.
void HotWaterSystemEditor::standardValues() {
    work_.ShowDetailedInputs = 0;
    work_.ColdWaterTempSummer = work_.ColdWaterTempWinter = 8;
    work_.ColdWaterTempAuto = 1;
    work_.NightShareEqual = 1;
    work_.SeasonShareEqual = 1;
    work_.UA_ToHeatedZone = work_.UA_ToUnheatedZone = work_.HeatToBuildingShare = 0;
    work_.VVC = 0;
    work_.MaxFlowAuto = 1;
    work_.VolumeOfAcumulatorAuto = 1;
    work_.Dimensioneringstyp = 1;  // the 15-minute accumulator of a typical user
}

// Starts from what the model wrote last, so its other controls keep their state between runs, and
// then lays the current texts of four boxes on top.
void HotWaterSystemEditor::View::ReadControls(HotWaterEditorMirror& mirror) {
    mirror = shown;
    // The boxes the model may fill hold what the user typed.
    const auto& in = editor->inputs_;
    mirror.MaxFlow.text = in[Index(HotWaterSystemInput::MaxFlow)];
    mirror.DimPower.text = in[Index(HotWaterSystemInput::DimPower)];
    mirror.DurationOfMaxflow.text = in[Index(HotWaterSystemInput::DurationOfMaxflow)];
    mirror.VolumeOfAcumulator.text = in[Index(HotWaterSystemInput::Volume)];
}

void HotWaterSystemEditor::View::WriteControls(const HotWaterEditorMirror& mirror) {
    shown = mirror;
    // A value the model writes into a box is stored like a typed one.
    auto take = [this](HotWaterSystemInput i, const std::string& text) {
        std::string& box = editor->inputs_[Index(i)];
        // An empty text means the model has nothing for the box, so the user's entry stays. An
        // equal text is no change; counting it as one would make recompute() run the model again
        // for nothing.
        if (text.empty() || text == box) return;
        box = text;
        editor->store(i, static_cast<float>(editor->number(text)));
        boxesChanged = true;
    };
    take(HotWaterSystemInput::MaxFlow, mirror.MaxFlow.text);
    take(HotWaterSystemInput::DimPower, mirror.DimPower.text);
    take(HotWaterSystemInput::DurationOfMaxflow, mirror.DurationOfMaxflow.text);
    take(HotWaterSystemInput::Volume, mirror.VolumeOfAcumulator.text);
}

// Despite its name this returns the flag for the accumulator standing in heated space, 1 or 0, not
// a heat-loss coefficient.
std::int16_t HotWaterSystemEditor::View::UA_OfAcumulatorToHeatedSpace() const {
    return editor->work_.AcumulatorInHeatedSpace;
}

// There are two captions, 0 and 1; any other index is dropped rather than written outside the
// array.
void HotWaterSystemEditor::View::SetAdditional_Loss_from_ack(int index, const std::string& caption) {
    if (index >= 0 && index <= 1) accumulatorLoss[static_cast<std::size_t>(index)] = caption;
}

// Brings the model, the boxes and the energy totals in step with the working copy; the texts, the
// diagram and the grid only read what it leaves behind. The loss coefficients are passed on before
// the run because the model reads its own copies of them.
void HotWaterSystemEditor::recompute() {
    // The model's loss coefficients: the accumulator's, then the pipes and
    // circulation inside and outside the heated zone.
    work_.SetCircLossCoeff(1, work_.UA_OfAcumulator);
    work_.SetCircLossCoeff(2, work_.UA_ToHeatedZone);
    work_.SetCircLossCoeff(3, work_.UA_ToUnheatedZone);
    // The automatic values the model writes into the boxes are stored and
    // the model runs again until the boxes stay the same.
    for (int round = 0; round < 4; ++round) {
        view_.boxesChanged = false;
        work_.CalcAndUpdate(view_, site_, s_.ui);
        if (!view_.boxesChanged) break;
    }
    if (AutoVolume()) {
        // The automatic accumulator: 300 l for a small year's energy, 1000 l
        // otherwise; the year's energy with the accumulator's losses counted
        // as the model books them (added outside the heated space, taken
        // off inside it).
        const float volume = work_.HotWaterEnergy(0, 0) < kSmallAccumulatorEnergy ? 300.0f : 1000.0f;
        if (work_.VolumeOfAcumulator != volume) {
            work_.VolumeOfAcumulator = volume;
            work_.CalcAndUpdate(view_, site_, s_.ui);
        }
        inputs_[Index(HotWaterSystemInput::Volume)] = Plain(work_.VolumeOfAcumulator);
    }

    // The losses run all year round at the hot-water temperature.
    const double coeff = static_cast<double>(work_.UA_OfAcumulator) + work_.UA_ToHeatedZone + work_.UA_ToUnheatedZone;
    // Water 35 degrees warmer than its surroundings with 10 W/K in all loses 35 * 10 * 8760 / 1000
    // = 3066 kWh a year. Water colder than the surroundings counts as no loss, not as a gain.
    lossEnergy_ = std::max(0.0, (work_.HotWaterTemp - kSurroundingTemp) * coeff) * kYearHours / 1000.0;
    const double c = work_.Consume;
    bool typedEnergy = true;
    // Brings each way of stating the consumption to kWh a year: 30 per m² on 150 m², 4500 kWh and
    // 4.5 MWh all give 4500. Sorts 0 and 4 are volumes and take the energy from the model run
    // above.
    switch (work_.ConsumeSort) {
    case 1: tapEnergy_ = c * area_; break;
    case 2: tapEnergy_ = c; break;
    case 3: tapEnergy_ = c * 1000.0; break;
    default:  // a volume: the model's energy of that volume
        tapEnergy_ = work_.YearEnergy();
        typedEnergy = false;
    }
    // With 4500 typed and losses of 1000, the total is 4500 and the tap water 3500 if the losses
    // are included, otherwise 5500 and 4500. Losses larger than the typed energy leave the tap
    // water at 0 and the total as typed. For a volume the setting has no effect, since a volume
    // cannot contain losses.
    if (typedEnergy && work_.ConsumeInclLosses == 1) {
        // The typed energy holds the losses already.
        totalEnergy_ = tapEnergy_;
        tapEnergy_ = std::max(0.0, tapEnergy_ - lossEnergy_);
    } else {
        totalEnergy_ = tapEnergy_ + lossEnergy_;
    }
}

// The per-m² figure is divided by the floor area, so without an area the no-value sign stands in
// its place while the yearly total is still shown.
std::string HotWaterSystemEditor::EnergyText() const {
    const std::string perArea = area_ > 0 ? Fixed(TotalPerArea(), 1) : std::string(kNoValue);
    return text(9200, "Varmvatten inklusive förluster") + ": " + Fixed(totalEnergy_, 0) + " " + text(10735, "kWh/år") +
           ", " + perArea + " " + text(12312, "kWh/m².år");
}

std::string HotWaterSystemEditor::LossText() const {
    return text(9201, "Förluster i ackumulator, ledningar och cirkulation") + ": " + Fixed(lossEnergy_, 0) + " " +
           text(10735, "kWh/år");
}

// The even split shows 41.67, cut to two decimals, and takes precedence over whatever night share
// is stored.
std::string HotWaterSystemEditor::DayText() const {
    if (work_.NightShareEqual == 1) return Fixed(kEvenDayShare * 100.0, 2);
    return Plain(100.0 - work_.NightShare);
}

// Recomputes first so that the energy written below belongs to the latest inputs. The project is
// complete before the hooks run, because the calculation reads its values from there.
void HotWaterSystemEditor::Commit() {
    recompute();
    work_.Model = 1;
    // A weekend share within 0.01 of two days in seven is the even split.
    if (work_.WeekendShareEqual == 1 || std::abs(work_.WeekendShare - kEvenWeekendShare) <= 0.01) {
        // A typed 28.57 differs from the exact share by about 0.0014 and so becomes the even
        // split. This must come before copyDayTypes(), which would otherwise take the rounded
        // figure for a weekend of its own.
        work_.WeekendShareEqual = 1;
        work_.WeekendShare = static_cast<float>(kEvenWeekendShare);
    }
    copyDayTypes();
    project_.HotWaterModel.CopyOfCheck(work_);
    // The calculation reads the simple record: the detailed model's year
    // energy, split by its night share.
    QVV_Class& q = project_.QVV;
    if (area_ > 0) {
        // The three fields hold the total, the day and the night energy per m². A total of 40 with
        // a night share of 25 % gives 30 and 10; the even split gives 16.67 and 23.33.
        const double day = work_.NightShareEqual == 1 ? kEvenDayShare : 1.0 - work_.NightShare / 100.0;
        q.Ene(0) = static_cast<float>(TotalPerArea());
        q.Ene(1) = static_cast<float>(q.Ene(0) * day);
        q.Ene(2) = static_cast<float>(q.Ene(0) * (1.0 - day));
    }  // without a floor area the per-m² energy stays as it was
    s_.hooks.changed("Varmvatten II");
    s_.hooks.calculate();
}

void HotWaterSystemEditor::copyDayTypes() {
    // A weekend of its own makes the two user-day types differ; the second
    // starts as a copy of the first when they did not differ before.
    const bool weekendCustom = work_.WeekendShareEqual != 1;
    const bool ventSplit = s_.ventilation && s_.ventilation->HVACDAY == 1;
    // Reads the project's flag as it was before this OK; the last line of the method overwrites
    // it.
    const bool wasSplit = ventSplit || project_.Pl_SplitLoads == 1 || project_.Pl_SplitHotWater == 1;
    const bool differ = weekendCustom || ventSplit || project_.Pl_SplitLoads == 1;
    // In effect true only when a weekend of its own is new and nothing else made the day types
    // differ. Later OKs therefore do not copy again, which would wipe out what the user has since
    // entered for the second type.
    if (differ && !wasSplit) {
        // The negated comparison also sends a count that is not a number to the message. Only the
        // copying is dropped; the split itself is still recorded below.
        if (!(std::round(project_.Ll_Max_rumstyper) <= kLastRoomType)) {
            if (s_.ui) s_.ui->message(text(kTextTooManyRoomTypes, "Fler än 100 rumstyper: den andra brukardagens indata kopieras inte från den första."));
        } else {
            if (s_.ventilation) CopyDayTypeValues(*s_.ventilation);
            // The schedules are copied only when there is a user interface, since the copying
            // needs one for its messages.
            if (s_.schedules && s_.ui) {
                ShemaGruppMessages msg{*s_.ui, [this](int n) { return s_.text ? s_.text(n) : std::string(); }};
                CopyDayTypeSchedules(project_, *s_.schedules, msg);
            }
        }
    }
    // Has to come last: set earlier, it would make wasSplit true and the first copy would never
    // happen.
    project_.Pl_SplitHotWater = weekendCustom ? 1 : 0;
}

// A no leaves the project untouched; without a user interface the changes are saved unasked.
// Unlike Commit() this saves only the detailed model: it does not select it, split the day types,
// write the simple record or start the calculation. The change is reported only when the copy says
// that something differed.
void HotWaterSystemEditor::LeaveForClassic() {
    if (s_.ui && !s_.ui->yes(TextOrDefault(s_.text, 14815, "Vill du spara eventuella ändringar?"), "", true)) return;
    recompute();
    if (project_.HotWaterModel.CopyOfCheck(work_)) s_.hooks.changed("Varmvatten II");
}

}  // namespace kd7
