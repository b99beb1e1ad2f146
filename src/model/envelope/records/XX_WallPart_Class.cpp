/*
 * Holds the sums and the file layout of a wall part. SetData fills one part, SetAverage folds
 * further parts into it, and Save and load carry the record as a fixed sequence of floats and
 * 16-bit integers without tags, so both must list the fields in the same order.
 */
#include "model/envelope/records/XX_WallPart_Class.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {
std::size_t Slot(int i) {
    if (i < 0 || i > 5) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}
}  // namespace

float& XX_WallPart_Class::WindowShadeProp(int i) { return shadeProp_[Slot(i)]; }
float& XX_WallPart_Class::WindowShadePropRev(int i) { return shadePropRev_[Slot(i)]; }

void XX_WallPart_Class::SetData(float area, float uvalue) {
    Area = area;
    Uval = uvalue;
    UVal_In = 0.6f;
    UA = uvalue * area;
    UA_In = area * 0.6f;
}

void XX_WallPart_Class::SetAverage(const XX_WallPart_Class& o) {
    // The U-value is weighted before Area is enlarged, since both old areas are needed: 10 at 0.2
    // and 30 at 0.4 give (2 + 12) / 40 = 0.35, and UA becomes 40 * 0.35 = 14.
    if (Area + o.Area > 0.1f) Uval = (Uval * Area + o.Uval * o.Area) / (o.Area + Area);
    else Uval = (o.Uval + Uval) / 2;
    Area = Area + o.Area;
    UA = Area * Uval;
}

void XX_WallPart_Class::Save(BinaryWriter& w) const {
    for (float v : {Area, Uval, UA, indoortemp, OutDoorTemp, Heating_DTemp, UVal_In, UA_In, SolarArea, SolarShade,
                    WallArea, WallHeavy, WallUval, WindowArea, WindowProp, WindowSolarfactor, WindowUval, WindowShade,
                    WindowShadeRev})
        w.f32(v);
    // The two arrays alternate by index, so load has to read them in pairs.
    for (std::size_t i = 0; i < 6; ++i) {
        w.f32(shadeProp_[i]);
        w.f32(shadePropRev_[i]);
    }
    w.f32(WindowIndCur);
    w.f32(WindowIndCurRev);
    for (std::int16_t v : {SolarAreaRev, SolarShadeRev, WallAreaRev, WallHeavyRev, WallUvalRev, WindowAreaRev,
                           WindowPropRev, WindowSolarfactorRev, WindowUvalRev})
        w.i16(v);
}

void XX_WallPart_Class::load(BinaryReader& r) {
    // The size is checked before any field is assigned, so a short record leaves the part as it
    // was. 33 floats and 9 integers make 33 * 4 + 9 * 2 = 150 bytes.
    if (r.remaining() < kRecordBytes) throw WordedFormatError(11069, "A record of a wall part is cut short.");
    for (float* v : {&Area, &Uval, &UA, &indoortemp, &OutDoorTemp, &Heating_DTemp, &UVal_In, &UA_In, &SolarArea,
                     &SolarShade, &WallArea, &WallHeavy, &WallUval, &WindowArea, &WindowProp, &WindowSolarfactor,
                     &WindowUval, &WindowShade, &WindowShadeRev})
        *v = r.f32();
    for (std::size_t i = 0; i < 6; ++i) {
        shadeProp_[i] = r.f32();
        shadePropRev_[i] = r.f32();
    }
    WindowIndCur = r.f32();
    WindowIndCurRev = r.f32();
    for (std::int16_t* v : {&SolarAreaRev, &SolarShadeRev, &WallAreaRev, &WallHeavyRev, &WallUvalRev, &WindowAreaRev,
                            &WindowPropRev, &WindowSolarfactorRev, &WindowUvalRev})
        *v = r.i16();
}

}  // namespace kd7
