#include "model/loads/gui/HotWaterSystemEditor.h"

#include "platform/UserDialogs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

// A stored Single as plain text, in its shortest form.
std::string Plain(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, r.ptr);
}

std::string Fixed(double v, int decimals) {
    if (!std::isfinite(v)) return HotWaterSystemEditor::kNoValue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

constexpr double kYearHours = 8760.0;
constexpr double kEvenDayShare = 10.0 / 24.0;  // the even split: 10 of 24 hours in the day part

}  // namespace

HotWaterSystemEditor::HotWaterSystemEditor(LoadState& project, float totalArea, std::int16_t buildingType,
                                           Services services)
    : project_(project), area_(totalArea), s_(std::move(services)) {
    work_.CopyOf(project.HotWaterModel);
    site_.Totalyta = totalArea;
    site_.BuildingType[0] = buildingType;
    // A project without the detailed inputs opens with their standard values.
    if (work_.ShowDetailedInputs != 1) standardValues();
    fillInputs();
    recompute();
}

double HotWaterSystemEditor::number(const std::string& t) const {
    if (s_.number) return s_.number(t);
    std::string c = t;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    return std::strtod(c.c_str(), nullptr);
}

std::string HotWaterSystemEditor::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? fallback : t;
}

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
}

void HotWaterSystemEditor::Set(HotWaterSystemInput i, const std::string& t) {
    inputs_[Index(i)] = t;
    const auto v = static_cast<float>(number(t));
    switch (i) {
    case HotWaterSystemInput::Consume: work_.Consume = v; break;
    case HotWaterSystemInput::ColdWaterSummer: work_.ColdWaterTempSummer = v; break;
    case HotWaterSystemInput::ColdWaterWinter: work_.ColdWaterTempWinter = v; break;
    case HotWaterSystemInput::HotWaterTemp: work_.HotWaterTemp = v; break;
    case HotWaterSystemInput::NightShare:
        work_.NightShare = v;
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
    }
    recompute();
}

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

void HotWaterSystemEditor::SetNightEqual(bool on) {
    work_.NightShareEqual = on ? 1 : 0;
    if (on) work_.NightShare = static_cast<float>((1.0 - kEvenDayShare) * 100.0);
    inputs_[Index(HotWaterSystemInput::NightShare)] = Plain(work_.NightShare);
    recompute();
}

void HotWaterSystemEditor::SetWeekendEqual(bool on) {
    work_.WeekendShareEqual = on ? 1 : 0;
    if (on) work_.WeekendShare = static_cast<float>(kEvenWeekendShare);
    inputs_[Index(HotWaterSystemInput::WeekendShare)] = Plain(work_.WeekendShare);
    recompute();
}

std::string HotWaterSystemEditor::TipsText() const {
    const double n = number(tipsFlats_);
    if (!(n >= 1)) return "Skriv in antal lägenheter! Minst 1";
    const double flow = HotWater_Class::Flow(n);  // l/s
    return Fixed(flow, 2) + " l/s, " + Fixed(std::round(flow * 60.0), 0) + " l/minut";
}

bool HotWaterSystemEditor::SetDetailedInputs(bool on) {
    if (on == DetailedInputs()) return on;
    if (on) {
        work_.ShowDetailedInputs = 1;
        recompute();
        return true;
    }
    if (s_.ui && !s_.ui->yes("Nu ändras detaljerade värden(röd text) till standardvärden", "Vill du fortsätta?", false))
        return true;
    standardValues();
    fillInputs();
    recompute();
    return false;
}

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

void HotWaterSystemEditor::recompute() {
    // The model's loss coefficients: the accumulator's, then the pipes and
    // circulation inside and outside the heated zone.
    work_.SetCircLossCoeff(1, work_.UA_OfAcumulator);
    work_.SetCircLossCoeff(2, work_.UA_ToHeatedZone);
    work_.SetCircLossCoeff(3, work_.UA_ToUnheatedZone);
    work_.Calc(site_, s_.ui);
    if (AutoVolume()) {
        // The automatic accumulator: 300 l for a small use, 1000 l otherwise.
        const float volume = work_.YearEnergy() < kSmallAccumulatorEnergy ? 300.0f : 1000.0f;
        if (work_.VolumeOfAcumulator != volume) {
            work_.VolumeOfAcumulator = volume;
            work_.Calc(site_, s_.ui);
        }
        inputs_[Index(HotWaterSystemInput::Volume)] = Plain(work_.VolumeOfAcumulator);
    }

    // The losses run all year round at the hot-water temperature.
    const double coeff = static_cast<double>(work_.UA_OfAcumulator) + work_.UA_ToHeatedZone + work_.UA_ToUnheatedZone;
    lossEnergy_ = std::max(0.0, (work_.HotWaterTemp - kSurroundingTemp) * coeff) * kYearHours / 1000.0;
    const double c = work_.Consume;
    bool typedEnergy = true;
    switch (work_.ConsumeSort) {
    case 1: tapEnergy_ = c * area_; break;
    case 2: tapEnergy_ = c; break;
    case 3: tapEnergy_ = c * 1000.0; break;
    default:  // a volume: the model's energy of that volume
        tapEnergy_ = work_.YearEnergy();
        typedEnergy = false;
    }
    if (typedEnergy && work_.ConsumeInclLosses == 1) {
        // The typed energy holds the losses already.
        totalEnergy_ = tapEnergy_;
        tapEnergy_ = std::max(0.0, tapEnergy_ - lossEnergy_);
    } else {
        totalEnergy_ = tapEnergy_ + lossEnergy_;
    }
}

std::string HotWaterSystemEditor::EnergyText() const {
    const std::string perArea = area_ > 0 ? Fixed(TotalPerArea(), 1) : std::string(kNoValue);
    return text(9200, "Varmvatten inklusive förluster") + ": " + Fixed(totalEnergy_, 0) + " kWh/år, " + perArea +
           " kWh/m².år";
}

std::string HotWaterSystemEditor::LossText() const {
    return text(9201, "Förluster i ackumulator, ledningar och cirkulation") + ": " + Fixed(lossEnergy_, 0) +
           " kWh/år";
}

std::string HotWaterSystemEditor::DayText() const {
    if (work_.NightShareEqual == 1) return Fixed(kEvenDayShare * 100.0, 2);
    return Plain(100.0 - work_.NightShare);
}

void HotWaterSystemEditor::Commit() {
    recompute();
    work_.Model = 1;
    // A weekend share within 0.01 of two days in seven is the even split.
    if (work_.WeekendShareEqual == 1 || std::abs(work_.WeekendShare - kEvenWeekendShare) <= 0.01) {
        work_.WeekendShareEqual = 1;
        work_.WeekendShare = static_cast<float>(kEvenWeekendShare);
    }
    project_.HotWaterModel.CopyOfCheck(work_);
    // The calculation reads the simple record: the detailed model's year
    // energy, split by its night share.
    QVV_Class& q = project_.QVV;
    if (area_ > 0) {
        const double day = work_.NightShareEqual == 1 ? kEvenDayShare : 1.0 - work_.NightShare / 100.0;
        q.Ene(0) = static_cast<float>(TotalPerArea());
        q.Ene(1) = static_cast<float>(q.Ene(0) * day);
        q.Ene(2) = static_cast<float>(q.Ene(0) * (1.0 - day));
    }  // without a floor area the per-m² energy stays as it was
    s_.hooks.changed("Varmvatten II");
    s_.hooks.calculate();
}

void HotWaterSystemEditor::LeaveForClassic() {
    if (s_.ui && !s_.ui->yes("Vill du spara eventuella ändringar?", "", true)) return;
    recompute();
    if (project_.HotWaterModel.CopyOfCheck(work_)) s_.hooks.changed("Varmvatten II");
}

}  // namespace kd7
