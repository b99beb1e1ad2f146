/*
 * Works out the air temperature of a room beside the building from a steady heat balance, and the
 * power that keeps it within its limits. GetATemp leads: it has CalcEff blend the seasonal columns
 * through Fix1, gathers conductances and gains in a Balance, solves for the temperature, then
 * applies heating, airing and cooling in that order. Each call overwrites the blended columns and
 * shading of its day part and the Heat and Cool of its class, so callers read them before the next
 * call. The other methods move the settings to and from the record, another part and the editor
 * window.
 */
#include "model/ventilation/ExternalBuildingPart.h"

#include "model/ventilation/AirFlowUnits.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <array>
#include <cmath>

namespace kd7 {
namespace {

// Heat capacity of air per volume, J/(m³·K): ρ·c = 1.2 kg/m³ × 1013 J/(kg·K).
constexpr double kAirHeatPerVolume = 1215.6;
// The radiation tables hold daytime means; these turn them into the gain of
// the part's day and of its night.
constexpr double kSolarDayFactor = 1.8;
constexpr double kSolarNightFactor = 1.65;

// The order must match the pointer arrays in SetForm and ReadForm, since name and array are paired
// by position alone.
constexpr std::array<std::string_view, 6> kSurfaceFields = {"Area", "Uval", "GlasPart",
                                                            "ShadeWarm", "ShadeCold", "Temp"};
constexpr std::array<std::string_view, 9> kColumnFields = {
    "Flow", "FlowTemp", "LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp",
    "MaxTemp", "AirCooling", "Internalload", "InternalloadE"};

// The heat balance of the part at one day part and class.
struct Balance {
    // Conductances in W/K, paired with temperatures in °C: Hout with To, Hb with Tb, Hg with Tg,
    // Hv with Ts. Qsol and Qint are gains in W.
    double Hout = 0, Hb = 0, Hg = 0, Hv = 0;
    double To = 0, Tb = 0, Tg = 0, Ts = 0;
    double Qsol = 0, Qint = 0;

    double H() const { return Hout + Hv + Hb + Hg; }
    // Surplus of gains over losses at the air temperature Tx [W].
    double GetEff(double Tx) const {
        // Falls linearly with Tx, by H() per degree, and is zero at the temperature GetATemp
        // solves for. With H() 50 W/K and that temperature 2 °C, a Tx of 5 gives -150 W.
        return Hv * (Ts - Tx) + Hout * (To - Tx) + Hb * (Tb - Tx) + Hg * (Tg - Tx) + Qsol + Qint;
    }
};

}  // namespace

ExternalBuildingPart::ExternalBuildingPart() {
    for (int s = 0; s <= 4; ++s) {
        Uval(s) = 1;
        GlasPart(s) = 0.5f;
        ShadeWarm(s) = 0.2f;
        ShadeCold(s) = 0.3f;
    }
    Uval(5) = 0.05f;
    Uval(6) = 0.2f;
    Temp(5) = 8;
    Temp(6) = 20;
    for (int m = 0; m <= 3; ++m) {
        LowTemp(m) = m % 2 == 0 ? 5.0f : 10.0f;
        MaxTemp(m) = m % 2 == 0 ? 30.0f : 40.0f;
        StartAirtempcooltemp(m) = 20;
        StopAirtempcooltemp(m) = 30;
        AirCooling(m) = 0.5f;
        Internalload(m) = 10;
        InternalloadE(m) = 10;
    }
}

void ExternalBuildingPart::Save(BinaryWriter& out) const {
    for (int s = 0; s <= 6; ++s) {
        // Area goes out twice because load reads two copies. The 2108 bytes are 252 for the
        // surfaces, 8 for the building fields, 1608 for the classes and 240 for the columns.
        out.f32(Area(s));
        out.f32(Area(s));
        out.f32(Uval(s));
        out.f32(GlasPart(s));
        out.f32(ShadeWarm(s));
        out.f32(ShadeCold(s));
        out.f32(ShadeEffect(s, 0));
        out.f32(ShadeEffect(s, 1));
        out.f32(Temp(s));
    }
    out.f32(BuildingTemp);
    out.i16(BuildingTempLogic);
    out.i16(FlowTempLogic);
    for (int t = -100; t <= 100; ++t) {
        out.f32(Heat(t));
        out.f32(Cool(t));
    }
    for (int m = -2; m <= 3; ++m) {
        out.f32(SpareColumn(m));
        out.f32(FlowTemp(m));
        out.f32(Flow(m));
        out.f32(LowTemp(m));
        out.f32(StartAirtempcooltemp(m));
        out.f32(StopAirtempcooltemp(m));
        out.f32(MaxTemp(m));
        out.f32(AirCooling(m));
        out.f32(Internalload(m));
        out.f32(InternalloadE(m));
    }
}

void ExternalBuildingPart::load(BinaryReader& in) {
    // Whole or nothing: a record cut short must not leave half a part.
    if (in.remaining() < kRecordBytes) throw WordedFormatError(11079, "The adjoining building part's record is cut short.");
    ExternalBuildingPart r = *this;
    for (int s = 0; s <= 6; ++s) {
        r.Area(s) = in.f32();
        r.Area(s) = in.f32();  // the second copy is the one kept
        r.Uval(s) = in.f32();
        r.GlasPart(s) = in.f32();
        r.ShadeWarm(s) = in.f32();
        r.ShadeCold(s) = in.f32();
        r.ShadeEffect(s, 0) = in.f32();
        r.ShadeEffect(s, 1) = in.f32();
        r.Temp(s) = in.f32();
    }
    r.BuildingTemp = in.f32();
    r.BuildingTempLogic = in.i16();
    r.FlowTempLogic = in.i16();
    for (int t = -100; t <= 100; ++t) {
        r.Heat(t) = in.f32();
        r.Cool(t) = in.f32();
    }
    for (int m = -2; m <= 3; ++m) {
        r.SpareColumn(m) = in.f32();
        r.FlowTemp(m) = in.f32();
        r.Flow(m) = in.f32();
        r.LowTemp(m) = in.f32();
        r.StartAirtempcooltemp(m) = in.f32();
        r.StopAirtempcooltemp(m) = in.f32();
        r.MaxTemp(m) = in.f32();
        r.AirCooling(m) = in.f32();
        r.Internalload(m) = in.f32();
        r.InternalloadE(m) = in.f32();
    }
    *this = std::move(r);
}

void ExternalBuildingPart::CopyOf(const ExternalBuildingPart& o) {
    for (int s = 0; s <= 6; ++s) {
        Area(s) = o.Area(s);
        Uval(s) = o.Uval(s);
        GlasPart(s) = o.GlasPart(s);
        ShadeWarm(s) = o.ShadeWarm(s);
        ShadeCold(s) = o.ShadeCold(s);
        Temp(s) = o.Temp(s);
    }
    BuildingTemp = o.BuildingTemp;
    BuildingTempLogic = o.BuildingTempLogic;
    FlowTempLogic = o.FlowTempLogic;
    for (int m = 0; m <= 3; ++m) {
        Flow(m) = o.Flow(m);
        FlowTemp(m) = o.FlowTemp(m);
        LowTemp(m) = o.LowTemp(m);
        StartAirtempcooltemp(m) = o.StartAirtempcooltemp(m);
        StopAirtempcooltemp(m) = o.StopAirtempcooltemp(m);
        MaxTemp(m) = o.MaxTemp(m);
        AirCooling(m) = o.AirCooling(m);
        Internalload(m) = o.Internalload(m);
        InternalloadE(m) = o.InternalloadE(m);
    }
}

double ExternalBuildingPart::Mf_InterpolDel(double x, double x1, double x2) {
    // These two tests also keep the division from zero when x1 equals x2. Between the ends the
    // weight is linear: 30 between 20 and 70 gives -40 / -50 = 0.8.
    if (x <= x1) return 1;
    if (x >= x2) return 0;
    return (x - x2) / (x1 - x2);
}

// w is the share of column a: with w 0.8, limits of 30 and 40 blend to 32.
void ExternalBuildingPart::Fix1(int destination, int a, int b, float w) {
    for (Columns* x : {&Flow, &FlowTemp, &LowTemp, &StartAirtempcooltemp, &StopAirtempcooltemp, &MaxTemp,
                       &AirCooling}) {
        (*x)(destination) = static_cast<float>(Mf_InterpolS(w, (*x)(a), (*x)(b)));
    }
    // The blended load already holds both entered loads: with 10 and 10 in each season it is 20.
    // InternalloadE of the destination is left alone, and GetATemp adds only Internalload.
    Internalload(destination) = static_cast<float>(
        Mf_InterpolS(w, static_cast<double>(Internalload(a)) + InternalloadE(a),
                     static_cast<double>(Internalload(b)) + InternalloadE(b)));
}

void ExternalBuildingPart::CalcEff(int t, int k, const ExternalPartSite& site) {
    // Cold weather (fictive temperature up to 20 °C) takes the heating-season
    // columns, from 70 °C the cooling-season ones, linear in between.
    if (k == 1 || k == 0) {
        const float w = static_cast<float>(Mf_InterpolDel(site.ClassDayPartFictiveTemp(1, t), 20, 70));
        Fix1(-1, 0, 2, w);
        for (int s = 0; s <= 6; ++s) ShadeEffect(s, 0) = static_cast<float>(Mf_InterpolS(w, ShadeCold(s), ShadeWarm(s)));
    }
    if (k == 2 || k == 0) {
        const float w = static_cast<float>(Mf_InterpolDel(site.ClassDayPartFictiveTemp(2, t), 20, 70));
        Fix1(-2, 1, 3, w);
        for (int s = 0; s <= 6; ++s) ShadeEffect(s, 1) = static_cast<float>(Mf_InterpolS(w, ShadeCold(s), ShadeWarm(s)));
    }
}

float ExternalBuildingPart::GetATemp(float Tbuilding, float, int k, int t, const ExternalPartSite& site) {
    if (k < 0 || k > 2 || t < -100 || t > 100) SubscriptOutOfRange();
    const int m = -k;
    Balance b;
    b.To = site.Kv_ClassTemp(k, t);
    // Must come before any read of column m: for k 1 and 2 that column is blended here for class
    // t.
    CalcEff(t, k, site);
    if (BuildingTempLogic == 1) {
        b.Tb = Tbuilding;
        b.Tg = site.GroundSideTemp();
    } else {
        b.Tb = Temp(6);
        b.Tg = Temp(5);
    }
    for (int s = 0; s <= 4; ++s) b.Hout += static_cast<double>(Uval(s)) * Area(s);
    b.Hb = static_cast<double>(Uval(6)) * Area(6);
    b.Hg = static_cast<double>(Uval(5)) * Area(5);
    // Dividing by 1000 turns l/s into m³/s: 100 l/s carry 121.56 W/K.
    b.Hv = Flow(m) * kAirHeatPerVolume / 1000;
    b.Ts = FlowTempLogic == 1 ? site.InAirTemp_Room(site.USERDAY_I(), 1, t) : FlowTemp(m);
    for (int s = 0; s <= 4; ++s) {
        const double glazed = static_cast<double>(GlasPart(s)) * Area(s);
        if (glazed <= 0) continue;
        // Direct and diffuse radiation together. With 5 m² glazed, 100 W/m² and a day shading of
        // 0.2, the gain is 0.2 × 5 × 100 × 1.8 = 180 W.
        const double R = static_cast<double>(site.SolarAtTemp(s, 2, static_cast<float>(b.To))) +
                         site.SolarAtTemp(s, 1, static_cast<float>(b.To));
        b.Qsol += k == 1 ? ShadeEffect(s, 0) * glazed * R * kSolarDayFactor
                         : ShadeEffect(s, 1) * glazed * R * kSolarNightFactor;
    }
    b.Qint = Internalload(m);

    double T = 1000;  // a part without any conductance is only ever cooled
    // Setting GetEff to zero and solving for Tx gives this mean of the temperatures, weighted by
    // conductance and raised by the gains. Near-zero conductance would make the division
    // meaningless, so T then keeps its 1000.
    if (std::abs(b.H()) >= 0.0001)
        T = (b.Hv * b.Ts + b.Hout * b.To + b.Hb * b.Tb + b.Hg * b.Tg + b.Qint + b.Qsol) / b.H();
    // Both are cleared because at most one is set below, and a class may be calculated again.
    Heat(t) = 0;
    Cool(t) = 0;
    if (T < LowTemp(m)) {
        Heat(t) = static_cast<float>(-b.GetEff(LowTemp(m)));
        return LowTemp(m);
    }
    // Airing draws the air towards the outdoor temperature, fully above the
    // stop temperature, in proportion between start and stop.
    const double a = AirCooling(m), Tstart = StartAirtempcooltemp(m), Tstop = StopAirtempcooltemp(m);
    if (T > Tstop) {
        // Outdoor air helps only while it is cooler than the part. At T 34, outdoors 10 and a 0.5
        // the result is 22; outdoors 0 would give 17, which the next line raises to a start
        // temperature of 20.
        if (T > b.To) T = (1 - a) * T + a * b.To;
        if (T < Tstart) T = Tstart;
    } else if (T > Tstart) {
        if (T > b.To) {
            if (Tstop == Tstart) {
                T = Tstart;
            } else {
                // The share rises from 0 at the start temperature to a at the stop temperature, so
                // it meets the branch above. For T 25 between 20 and 30, with a 0.5 and outdoors
                // 9, f is 0.25 and T becomes 21.
                const double f = (T - Tstart) * a / (Tstop - Tstart);
                T = (1 - f) * T + f * b.To;
            }
        }
        if (T < Tstart) T = Tstart;
    }
    if (T > MaxTemp(m)) {
        // The balance holds no airing term, so this is the surplus at MaxTemp before airing;
        // airing only decides, through T, whether cooling is needed.
        Cool(t) = static_cast<float>(b.GetEff(MaxTemp(m)));
        return MaxTemp(m);
    }
    return static_cast<float>(T);
}

float ExternalBuildingPart::MaxCalcTemp(int k, float Tbuilding, float spare, float Tout,
                                        const ExternalPartSite& site) {
    // A Tout of 5.25 gives 10.5 and so class 10; beyond about ±50 °C the class leaves the range
    // GetATemp accepts.
    return GetATemp(Tbuilding, spare, k, CInt(2.0 * Tout), site);
}

void ExternalBuildingPart::SetForm(ExternalPartForm& form, const NumericInputContext& ctx) const {
    const char d = ctx.decimalSign.empty() ? '.' : ctx.decimalSign[0];
    const Surfaces* surfaces[] = {&Area, &Uval, &GlasPart, &ShadeWarm, &ShadeCold, &Temp};
    for (int s = 0; s <= 6; ++s)
        for (std::size_t f = 0; f < kSurfaceFields.size(); ++f)
            form.Field(kSurfaceFields[f], s).setText(SingleText((*surfaces[f])(s), d));
    form.SetCheckBox("BuildingtempLoc", BuildingTempLogic);
    form.SetCheckBox("FlowTempLoc", FlowTempLogic);
    const Columns* columns[] = {&Flow, &FlowTemp, &LowTemp, &StartAirtempcooltemp, &StopAirtempcooltemp,
                                &MaxTemp, &AirCooling, &Internalload, &InternalloadE};
    for (int m = 0; m <= 3; ++m)
        for (std::size_t f = 0; f < kColumnFields.size(); ++f)
            form.Field(kColumnFields[f], m).setText(SingleText((*columns[f])(m), d));
}

void ExternalBuildingPart::ReadForm(ExternalPartForm& form, const NumericInputContext& ctx) {
    Surfaces* surfaces[] = {&Area, &Uval, &GlasPart, &ShadeWarm, &ShadeCold, &Temp};
    for (int s = 0; s <= 6; ++s)
        for (std::size_t f = 0; f < kSurfaceFields.size(); ++f)
            (*surfaces[f])(s) = static_cast<float>(AsDouble(Global::NumValue_A(form.Field(kSurfaceFields[f], s), ctx)));
    BuildingTempLogic = form.CheckBox("BuildingtempLoc");
    FlowTempLogic = form.CheckBox("FlowTempLoc");
    Columns* columns[] = {&Flow, &FlowTemp, &LowTemp, &StartAirtempcooltemp, &StopAirtempcooltemp,
                          &MaxTemp, &AirCooling, &Internalload, &InternalloadE};
    // Only the entered columns come back; the blended ones keep their old values until the next
    // GetATemp.
    for (int m = 0; m <= 3; ++m)
        for (std::size_t f = 0; f < kColumnFields.size(); ++f)
            (*columns[f])(m) = static_cast<float>(AsDouble(Global::NumValue_A(form.Field(kColumnFields[f], m), ctx)));
}

}  // namespace kd7
