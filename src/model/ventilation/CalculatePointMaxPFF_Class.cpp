/*
 * Turns one design point into a power: the flow becomes l/s, then a mass flow in g/s, and is
 * multiplied by heat capacity, temperature difference and the share of time left after defrosting.
 * The result is both kept in the point and returned as text. The fan record beside it shares no
 * state with the point; its file form depends on the stamp, so writing and reading need the same
 * one.
 */
#include "model/ventilation/CalculatePointMaxPFF_Class.h"

#include "base/TextFields.h"
#include "platform/Encoding.h"
#include "base/FormatPattern.h"

namespace kd7 {
namespace {

// Compared with ==, which is reliable here because -999 is exactly representable as a float.
constexpr float kOwnValue = -999;
// Air: density 1.293 kg/m³ (0 °C), c 1.005 kJ/(kg·K); water: 997 kg/m³, 4.19 kJ/(kg·K).
constexpr double kAirDensity = 1.293, kAirHeat = 1.005;
constexpr double kWaterDensity = 997, kWaterHeat = 4.19;

}  // namespace

// With the default point, air, 100 m² floor, flow unit 0 and defrosting in minutes: 0.35 × 100 =
// 35 l/s, × 1.293 = 45.3 g/s, × 37 K × 1.005 = 1683 W, × 57/60 = 1599 W. That gives "1.60" in kW,
// or "15.99" in W/m². Result mode 1 divides by Bv_Totalyta, which must not be 0.
std::string CalculatePointMaxPFF_Class::Calculate(std::int16_t medium, std::int16_t flowUnit, std::int16_t timeMode,
                                                  std::int16_t resultMode, float& flow, float& defrost,
                                                  float& tempDiff, float& efficiency, float& moistureDiff,
                                                  float Bv_Totalyta) {
    if (tempDiff == kOwnValue) tempDiff = High_temp - Low_temp;
    if (flow == kOwnValue) flow = Flow;
    if (defrost == kOwnValue) defrost = Defrosting;
    if (efficiency == kOwnValue) efficiency = Effichency;
    if (moistureDiff == kOwnValue) moistureDiff = (High_temp_moister - Low_temp_moister) / 1000;
    // This comes after the argument is resolved, so it also overrides a moisture difference the
    // caller passed in.
    if (Use_moister_calc == 0) moistureDiff = 0;

    double F = 0;  // l/s
    // 36 m³/h becomes 10 l/s. Any other unit leaves F at 0, and so the power too.
    if (flowUnit == 0) F = static_cast<double>(flow) * Bv_Totalyta;
    else if (flowUnit == 1) F = flow / 3.6;

    double M = 0, c = 0;  // l/s × kg/m³ = g/s, kJ/(kg·K)
    if (medium == 0) {
        M = (1 - static_cast<double>(moistureDiff)) * F * kAirDensity;
        c = kAirHeat;
    } else if (medium == 1) {
        M = F * kWaterDensity;
        c = kWaterHeat;
    }

    // The tests look at the argument; the share itself is the point's own
    // Defrosting.
    double k = 0;
    // A negative `defrost` means no defrosting, so the efficiency applies in full. Otherwise 3
    // minutes leave 57/60 of it.
    if (timeMode == 0) {
        if (defrost > 60) k = 0;
        else if (defrost < 0) k = efficiency;
        else k = (60 - static_cast<double>(Defrosting)) * efficiency / 60;
    } else if (timeMode == 1) {
        // A share of 0.05 leaves 0.95 of the efficiency, while a point still at the default 3
        // counts as over 1 and gives 0.
        if (defrost < 0) k = efficiency;
        else if (Defrosting > 1) k = 0;
        else k = (1 - static_cast<double>(Defrosting)) * efficiency;
    }

    // g/s × kJ/(kg·K) × K = W.
    if (resultMode == 0) Result = static_cast<float>(M * tempDiff * c / 1000 * k);
    else if (resultMode == 1) Result = static_cast<float>(M * tempDiff * c / Bv_Totalyta * k);
    return FormatPattern(Result, "0.00");
}

void CalculatePointMaxPFF_Class::CopyOf(std::shared_ptr<CalculatePointMaxPFF_Class>& other,
                                        std::int16_t pointNumber) {
    // The new point is stored in the caller's pointer, so the caller holds it afterwards.
    if (!other) other = std::make_shared<CalculatePointMaxPFF_Class>();
    const CalculatePointMaxPFF_Class& o = *other;
    // An empty Mother in the source does not clear the one held here.
    if (o.Mother) Mother = o.Mother;
    Index = pointNumber == -1 ? o.Index : pointNumber;
    OutDoorTemp = o.OutDoorTemp;
    Flow = o.Flow;
    High_temp = o.High_temp;
    High_temp_moister = o.High_temp_moister;
    Low_temp = o.Low_temp;
    Low_temp_moister = o.Low_temp_moister;
    Defrosting = o.Defrosting;
    Effichency = o.Effichency;
    Result = o.Result;
    Use_HighTemp_moister = o.Use_HighTemp_moister;
    Use_LowTemp_moister = o.Use_LowTemp_moister;
    Use_moister_calc = o.Use_moister_calc;
    Selected = o.Selected;
}

void fanDetalj_Class::PutToFile(BinaryWriter& out, float stamp) const {
    out.i16(IsSet);
    out.i16(nr);
    if (stamp >= kTextWithLengthStamp) WriteCodedString(out, text);
    else out.bytes(Utf8ToCp1252(text));
}

void fanDetalj_Class::GetFromFile(BinaryReader& in, float stamp) {
    const std::size_t start = in.position();
    try {
        const std::int16_t isSet = in.i16();
        const std::int16_t number = in.i16();
        // The old form's length is counted in code page 1252 bytes, not UTF-8 bytes, since
        // characters such as ö take one byte there and two in UTF-8.
        std::string t = stamp >= kTextWithLengthStamp ? ReadCodedString(in)
                                                      : Cp1252ToUtf8(in.bytes(Utf8ToCp1252(text).size()));
        IsSet = isSet;
        nr = number;
        text = std::move(t);
    } catch (...) {
        // The fields are set only after all reads succeed, so going back to the start leaves both
        // record and reader as before the call.
        in.seek(start);
        throw;
    }
}

}  // namespace kd7
