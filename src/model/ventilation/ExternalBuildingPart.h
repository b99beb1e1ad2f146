#pragma once
// The adjoining building part: a space next to the heated building (an
// unheated or glazed room) with up to five surfaces to the outdoor air in
// the solar directions, one to the ground side and one to the building, its
// own ventilation, airing towards the outside, heating and cooling limits
// and internal heat. Per outdoor-temperature class and day part it gives
// the part's air temperature from a steady heat balance and the heating or
// cooling power that keeps it within its limits. It files itself as a
// 2,108-byte record of the project file, and fills and reads its editor
// window through `ExternalPartForm`.
//
// Surface index s: 0..4 the solar directions, 5 the ground side, 6 the
// building. Column index m: 0/1 day/night of the heating season, 2/3 of the
// cooling season (entered); -1 day, -2 night blended for the class being
// calculated. Class t: -100..100, t/2 °C.
#include "base/BoundedArray.h"
#include "platform/BinaryIO.h"
#include "base/NumericInput.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kd7 {

// What the balance reads of the climate, the ventilation and the project.
class ExternalPartSite {
public:
    virtual ~ExternalPartSite() = default;
    // Outdoor air and fictive (sun included) temperature of day part d (0..2)
    // in class t (`Kv_ClassTemp`, also called ClassDayPartTemp).
    virtual float Kv_ClassTemp(int d, int t) const = 0;
    virtual float ClassDayPartFictiveTemp(int d, int t) const = 0;
    // Supply-air temperature of the ventilation system, row 1 of
    // `InAirTemp_Room` (also called ClassAirValues) for user-day type u.
    virtual float InAirTemp_Room(int u, int row, int t) const = 0;
    // The project's ground-side temperature `Bv_Base`(3).
    virtual float GroundSideTemp() const = 0;
    virtual int USERDAY_I() const = 0;
    // Daytime mean radiation W/m² on direction 0..4, kind 1 direct, 2 diffuse.
    virtual float SolarAtTemp(int direction, int kind, float outdoorTemp) const = 0;
};

// The same as plain tables, for callers and tests without a driver; the
// radiation does not depend on the outdoor temperature here.
class ExternalPartSiteTables : public ExternalPartSite {
public:
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> ClassTemp;
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> FictiveTemp;
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> AirValues;
    FixedArray<float, Dim<0, 4>, Dim<1, 2>> Solar;
    float BaseTemp = 8;
    int UserDay = 1;

    float Kv_ClassTemp(int d, int t) const override { return ClassTemp(d, t); }
    float ClassDayPartFictiveTemp(int d, int t) const override { return FictiveTemp(d, t); }
    float InAirTemp_Room(int u, int row, int t) const override { return AirValues(u, row, t); }
    float GroundSideTemp() const override { return BaseTemp; }
    int USERDAY_I() const override { return UserDay; }
    float SolarAtTemp(int direction, int kind, float) const override { return Solar(direction, kind); }
};

// The controls of the part's editor window, reached by name: text fields
// `Area` … `Temp` (index 0..6), `Flow` … `InternalloadE` (index 0..3) and the
// check boxes `BuildingtempLoc` and `FlowTempLoc`. A window without a named
// control throws KD7Error.
class ExternalPartForm {
public:
    virtual ~ExternalPartForm() = default;
    virtual NumericBox& Field(std::string_view name, int index) = 0;
    virtual std::int16_t CheckBox(std::string_view name) const = 0;
    virtual void SetCheckBox(std::string_view name, std::int16_t value) = 0;
};

class ExternalBuildingPart {
public:
    static constexpr std::size_t kRecordBytes = 2108;
    using Surfaces = FixedArray<float, Dim<0, 6>>;
    using Classes = FixedArray<float, Dim<-100, 100>>;
    using Columns = FixedArray<float, Dim<-2, 3>>;

    ExternalBuildingPart();

    float BuildingTemp = 20;  // stored and copied only
    // 1: building and ground side from the calculation (the building's
    // temperature and Bv_Base(3)); other: from Temp(6) and Temp(5).
    std::int16_t BuildingTempLogic = 1;
    // 1: supply air at the ventilation system's temperature; other: FlowTemp.
    std::int16_t FlowTempLogic = 0;

    Surfaces Area, Uval, GlasPart, ShadeWarm, ShadeCold, Temp;
    FixedArray<float, Dim<0, 6>, Dim<0, 1>> ShadeEffect;  // derived, (s, 0 day / 1 night)
    Classes Heat, Cool;                                   // results [W]
    Columns SpareColumn, FlowTemp, Flow, LowTemp, StartAirtempcooltemp, StopAirtempcooltemp, MaxTemp,
        AirCooling, Internalload, InternalloadE;

    // The record, field after field with no tags.
    void Save(BinaryWriter& out) const;
    // Reads the record whole or not at all: cut data throws FormatError and
    // leaves the part unchanged.
    void load(BinaryReader& in);
    // The user's settings only (no derived columns, results or spare column).
    void CopyOf(const ExternalBuildingPart& source);

    // The part's air temperature in day part k (1 day, 2 night; 0 uses
    // column 0) of class t, with Tbuilding the heated building's temperature.
    // Refreshes the blended columns and sets Heat(t) and Cool(t).
    float GetATemp(float Tbuilding, float spare, int k, int t, const ExternalPartSite& site);
    // GetATemp of the class of the outdoor temperature Tout (2 × Tout,
    // halves to even).
    float MaxCalcTemp(int k, float Tbuilding, float spare, float Tout, const ExternalPartSite& site);
    void CalcEff(int t, int k, const ExternalPartSite& site);
    void Fix1(int destination, int a, int b, float w);

    static double Mf_InterpolS(double w, double a, double b) { return a * w + b * (1 - w); }
    static double Mf_InterpolDel(double x, double x1, double x2);

    void SetForm(ExternalPartForm& form, const NumericInputContext& ctx) const;
    void ReadForm(ExternalPartForm& form, const NumericInputContext& ctx);

    bool operator==(const ExternalBuildingPart&) const = default;
};

}  // namespace kd7
