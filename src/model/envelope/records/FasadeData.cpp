/*
 * Splits the gross area of one surface among its parts and weights the figures of their
 * constructions by the areas found. The averaging and summing methods run CalcAreas first when the
 * area is above zero, so part areas and MeasuredArea belong to the last area asked for and are not
 * lasting properties of the record. Constructions stay in the KD7ArchFile and are looked up by
 * each part's reference. CalcWindowData also leaves window averages in the record's fields, which
 * the bound figures hand out later, so it has to run before they are read. FasadeDataOf is the way
 * in: it converts a stored record if needed and binds it.
 */
#include "model/envelope/records/FasadeData.h"

#include "model/project/ModelContext.h"

#include "base/TextFields.h"
#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/LeakageData.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <cmath>

namespace kd7 {

// A new record has one part that covers the whole surface: construction 1, measured as a share
// (type 1) with the share 1.
FasadeData::FasadeData() : parts_(1) {
    parts_[0].ref = 1;
    parts_[0].type = 1;
    parts_[0].value = 1;
    figures_.rec = this;
}

// The members first get their default values, then the assignment fills them and points the
// figures at this record.
FasadeData::FasadeData(const FasadeData& o) : ArchRecord(o) { *this = o; }

FasadeData& FasadeData::operator=(const FasadeData& o) {
    // Without this test, assigning a record to itself would unbind it, since the end of this
    // method clears the building pointer.
    if (this == &o) return *this;
    Nr = o.Nr;
    MenuType = o.MenuType;
    FormType = o.FormType;
    FormFactor = o.FormFactor;
    TempType = o.TempType;
    TempFromZone = o.TempFromZone;
    Temp = o.Temp;
    MeasuredArea = o.MeasuredArea;
    WindowSolarfactor = o.WindowSolarfactor;
    WindowGlasPart = o.WindowGlasPart;
    WindowInternalShades = o.WindowInternalShades;
    WindowShades = o.WindowShades;
    WindowUval = o.WindowUval;
    WindowArea = o.WindowArea;
    name_ = o.name_;
    parts_ = o.parts_;
    shadesProp_ = o.shadesProp_;
    // Never bound to the other record's building: the copy may outlive it.
    figures_.rec = this;
    figures_.arch = nullptr;
    return *this;
}

float& FasadeData::G_ShadesProp(int i) {
    if (i < 0 || i > 5) SubscriptOutOfRange();
    return shadesProp_[static_cast<std::size_t>(i)];
}

// A smaller count drops parts from the end. An added part has reference 0 and type 0, so it needs
// a construction number before the areas are used. References handed out earlier by ConstructRef
// or ConstructPart may dangle after the resize.
void FasadeData::SetConstructNr(int n) {
    if (n < 1 || n > kMaxParts) SubscriptOutOfRange();
    parts_.resize(static_cast<std::size_t>(n));
}

FasadeData::Part& FasadeData::part(int j) {
    if (j < 1 || j > ConstructNr()) SubscriptOutOfRange();
    return parts_[static_cast<std::size_t>(j - 1)];
}

float FasadeData::PartArea(int j) const {
    if (j < 1 || j > ConstructNr()) SubscriptOutOfRange();
    return parts_[static_cast<std::size_t>(j - 1)].area;
}

// Two lookups: j is the part's place in this record and is range-checked by part(), while the
// part's ref is the construction's number in the building.
ConstructData& FasadeData::construct(KD7ArchFile& arch, int j) { return arch.Construct(part(j).ref); }

float FasadeData::Heaviness(std::int16_t c) {
    if (c == 0) return 0.05f;
    if (c == 2) return 0.0075f;
    return 0.02f;
}

// Direction 1 writes the values into the record; any other direction reads the record out into v.
// The record's number and its calculated areas are not exchanged.
void FasadeData::SetData(int direction, Values& v) {
    if (direction == 1) {
        // The three lists must have the same length, 1 to 255. This is tested before the first
        // member changes, so a refused set of values leaves the record as it was.
        const std::size_t n = v.refs.size();
        if (n < 1 || n > static_cast<std::size_t>(kMaxParts) || v.types.size() != n || v.parts.size() != n)
            SubscriptOutOfRange();
        name_ = v.name;
        // Fresh parts also reset the areas to 0, so PartArea gives 0 until the next CalcAreas.
        parts_.assign(n, Part());
        for (std::size_t j = 0; j < n; ++j) {
            parts_[j].ref = v.refs[j];
            parts_[j].type = v.types[j];
            parts_[j].value = v.parts[j];
        }
        FormType = v.formType;
        FormFactor = v.formFactor;
        TempType = v.tempType;
        TempFromZone = v.tempFromZone;
        Temp = v.temp;
        MenuType = v.menuType;
        return;
    }
    v.name = name_;
    v.refs.clear();
    v.types.clear();
    v.parts.clear();
    for (const Part& p : parts_) {
        v.refs.push_back(p.ref);
        v.types.push_back(p.type);
        v.parts.push_back(p.value);
    }
    v.formType = FormType;
    v.formFactor = FormFactor;
    v.tempType = TempType;
    v.tempFromZone = TempFromZone;
    v.temp = Temp;
    v.menuType = MenuType;
}

// Compares exactly the fields SetData exchanges, floats bit for value without tolerance. The list
// sizes are compared first because the loop indexes all three lists by the record's own part
// count.
bool FasadeData::FormIsSameAsMe(const Values& v) const {
    if (v.name != name_ || v.refs.size() != parts_.size() || v.types.size() != parts_.size() ||
        v.parts.size() != parts_.size())
        return false;
    for (std::size_t j = 0; j < parts_.size(); ++j)
        if (v.refs[j] != parts_[j].ref || v.types[j] != parts_[j].type || v.parts[j] != parts_[j].value) return false;
    return v.formType == FormType && v.formFactor == FormFactor && v.tempType == TempType &&
           v.tempFromZone == TempFromZone && v.temp == Temp && v.menuType == MenuType;
}

// Without a kind the record gets the general name and keeps its default part and MenuType. With a
// kind it takes over the parts of an earlier record of the same kind, if there is one. Kinds 0 to
// 2 have their own name texts, so kind 2 as record 5 is named with text 3532 and "5"; other kinds
// show their number in brackets.
std::int16_t FasadeData::Add(KD7ArchFile& arch, const ModelContext& ctx, std::optional<int> kind) {
    const std::int16_t n = static_cast<std::int16_t>(arch.FasadeDataNr() + 1);
    // Tested before the count is raised, so a full building is left unchanged.
    if (n > KD7ArchFile::kMaxFasadeData) SubscriptOutOfRange();
    arch.FasadeDataNrInternt(n);
    FasadeData& rec = FasadeDataOf(arch, n, ctx.ui);
    const int k = kind.value_or(-1);
    const std::string nr = std::to_string(n);
    if (k == -1) {
        rec.name_ = ctx.text(3529) + " " + nr;
        return n;
    }
    if (k >= 0 && k <= 2) {
        rec.name_ = ctx.text(3530 + k) + " " + nr;
        if (k == 1) rec.ConstructRef(1) = 1;
    } else {
        rec.name_ = ctx.text(3529) + "(" + std::to_string(k) + ") " + nr;
    }
    rec.MenuType = static_cast<std::int16_t>(k);
    // Searching downwards finds the latest earlier record of this kind, so a new record starts
    // from the parts last added for it. The list is copied, and later edits to either record do
    // not reach the other.
    for (int i = n - 1; i >= 1; --i) {
        FasadeData& earlier = FasadeDataOf(arch, i, ctx.ui);
        if (earlier.MenuType == rec.MenuType) {
            rec.parts_ = earlier.parts_;
            break;
        }
    }
    return n;
}

// Closes the gap by copying each later record one place down and giving it its new number.
// Deleting 2 of 4 moves 3 to 2 and 4 to 3, empties place 4 and sets the count to 3. An index out
// of range is ignored, and the last remaining record is never removed. The moved copies are
// unbound until FasadeDataOf binds them again.
void FasadeData::Del(KD7ArchFile& arch, int i, UserDialogs& ui) {
    const int count = arch.FasadeDataNr();
    if (i < 1 || i > count || count <= 1) return;
    for (int k = i; k < count; ++k) {
        // The copy is complete before place k is overwritten, and place k + 1 still holds its own
        // record for the next round.
        std::unique_ptr<ArchRecord> next = FasadeDataOf(arch, k + 1, ui).CopyOf();
        static_cast<FasadeData&>(*next).Nr = static_cast<std::int16_t>(k);
        arch.SetFasadeData(k, std::move(next));
    }
    arch.SetFasadeData(count, nullptr);
    arch.FasadeDataNrInternt(static_cast<std::int16_t>(count - 1));
}

// The part's type decides its area: 1 is a share of the surface, 2 a fixed area, 3 a number of
// pieces times the construction's own area, and 0 what is left. With area 100 and form factor 1,
// four windows of 1.5 (type 3) give 6 and a door of 2 (type 2) gives 2, so MeasuredArea is 8 and a
// type 0 part gets 92.
void FasadeData::CalcAreas(KD7ArchFile& arch, float area) {
    MeasuredArea = 0;
    const float t = FormFactor * area;
    for (int j = 1; j <= ConstructNr(); ++j) {
        Part& p = part(j);
        switch (p.type) {
            case 1: p.area = t * p.value; break;
            case 2: p.area = p.value; break;
            case 3: p.area = construct(arch, j).Area * p.value; break;
            default: continue;
        }
        MeasuredArea += p.area;
    }
    // A second pass is needed because the remainder is known only once all measured parts are
    // summed, wherever the type 0 part stands in the list. MeasuredArea itself does not include
    // the remainder.
    for (Part& p : parts_)
        if (p.type == 0) p.area = t - MeasuredArea;
}

// Divides by the gross area, not by the sum of the part areas, so the form factor shows in the
// result. With 92 at U 0.2 and 8 at U 1.5 the sum is 30.4, and over an area of 100 that gives
// 0.304.
float FasadeData::AverageUValue(KD7ArchFile& arch, float area) {
    // Written as a negated comparison so that a NaN area also takes this way out, as zero and
    // negative areas do. The U-value of construction 1 then stands in for an average.
    if (!(area > 0)) return arch.Construct(1).UVal;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) sum += construct(arch, j).UVal * part(j).area;
    return sum / area;
}

// Counts only constructions with a MenuType below 3 but still divides by the whole area. For an
// area above zero this result and that of AverageUValueWindow therefore add up to AverageUValue,
// apart from rounding.
float FasadeData::AverageUValueWall(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return arch.Construct(1).UVal;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType < 3) sum += c.UVal * part(j).area;
    }
    return sum / area;
}

float FasadeData::AverageUValueWindow(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return arch.Construct(1).UVal;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType >= 3) sum += c.UVal * part(j).area;
    }
    return sum / area;
}

float FasadeData::AverageHeavyness(KD7ArchFile& arch, float area) {
    // The fallback is the value Heaviness gives for the medium class.
    if (!(area > 0)) return 0.02f;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) sum += Heaviness(construct(arch, j).heavyness) * part(j).area;
    return sum / area;
}

// Unlike the U-value averages, this divides by the area of the parts that count, those with
// MenuType 1, so windows and other parts do not thin out the result. Kind 0 picks Data1 and any
// other kind Data2. A surface with no such part gives 0.
float FasadeData::AverageLeakage(KD7ArchFile& arch, float area, int kind) {
    if (!(area > 0)) {
        const LeakageData& l = arch.Leakage(1);
        return kind == 0 ? l.Data1 : l.Data2;
    }
    CalcAreas(arch, area);
    float s = 0, v = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType != 1) continue;
        s += part(j).area;
        float value = 0.1f;
        // LeakageRef counts from 0 while the building's leakage records count from 1, hence the +
        // 1: a reference of 2 reads record 3. A reference of -1 means no record, and 0.1 is used.
        if (c.LeakageRef != -1) {
            const LeakageData& l = arch.Leakage(c.LeakageRef + 1);
            value = kind == 0 ? l.Data1 : l.Data2;
        }
        v += value * part(j).area;
    }
    return s > 0 ? v / s : 0;
}

// Gives the plain area-weighted sum, not an average, so results from several roofs can be added
// before a division.
float FasadeData::AreaHeavynessRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) sum += Heaviness(construct(arch, j).heavyness) * part(j).area;
    return sum;
}

float FasadeData::AreaUValRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) sum += construct(arch, j).UVal * part(j).area;
    return sum;
}

float FasadeData::AreaWindowAreaRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType == 3) sum += c.Area * part(j).area;
    }
    return sum;
}

float FasadeData::AreaGlasPartRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType == 3) sum += c.GlasPart * part(j).area;
    }
    return sum;
}

float FasadeData::AreaSolarfactorRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    float sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType == 3) sum += c.SolarFactor * part(j).area;
    }
    return sum;
}

std::int16_t FasadeData::AreaShadeRoof(KD7ArchFile& arch, float area) {
    if (!(area > 0)) return 0;
    CalcAreas(arch, area);
    std::int16_t sum = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.MenuType == 3) sum = CInt(sum + c.SolarFactor * part(j).area);
    }
    return sum;
}

// Adds area-weighted sums to the summary without dividing, so several roofs can be added one after
// another. Constructions with MenuType 3 go to the window totals, and the rest to the heaviness
// and U-value totals.
void FasadeData::AddRoofData(KD7ArchFile& arch, GraphResultClass& s, float area) {
    if (!(area > 0)) return;
    s.RoofArea += area;
    CalcAreas(arch, area);
    // This roof's sums are collected locally first, because whether the summary's shading set must
    // be cleared depends on the window area of the whole roof.
    float windowArea = 0, glas = 0, u = 0, solar = 0, shades = 0, internal = 0, heavy = 0, opaqueU = 0;
    std::array<float, 6> shade{};
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        const float a = part(j).area;
        if (c.MenuType == 3) {
            windowArea += a;
            glas += c.GlasPart * a;
            u += c.UVal * a;
            solar += c.SolarFactor * a;
            shades += c.Shades * a;
            internal += c.InternalShades * a;
            const float p[6] = {c.solarParDir1, c.solarParDiff1, c.solarParDir2,
                                c.solarParDiff2, c.solarParTemp1, c.solarParTemp2};
            for (std::size_t k = 0; k < 6; ++k) shade[k] += p[k] * a;
        } else {
            heavy += Heaviness(c.heavyness) * a;
            opaqueU += c.UVal * a;
        }
    }
    // The neutral shading set of a cleared summary only stands in while it
    // has no roof windows; the first ones replace it rather than add to it.
    if (windowArea > 0 && s.RoofWindowArea == 0)
        for (int k = 0; k < 6; ++k) s.WindowOutshadeP(0, k) = 0;
    s.RoofHeavy += heavy;
    s.RoofUVal += opaqueU;
    // Has to come after the test above, which reads the total from before this roof.
    s.RoofWindowArea += windowArea;
    s.RoofWindowGlasPart += glas;
    s.RoofWindowUval += u;
    s.RoofWindowSolarfactor += solar;
    s.RoofWindowShades += shades;
    s.RoofWindowInternalShades += internal;
    for (int k = 0; k < 6; ++k) s.WindowOutshadeP(0, k) += shade[static_cast<std::size_t>(k)];
}

void FasadeData::AddBaseData(KD7ArchFile& arch, GraphResultClass& s, float area) {
    if (!(area > 0)) return;
    s.BaseArea += area;
    CalcAreas(arch, area);
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        s.BaseHeavy += Heaviness(c.heavyness) * part(j).area;
        s.BaseUval += c.UVal * part(j).area;
    }
    // Weighted by the gross area, the same figure that was added to BaseArea, so the two totals
    // belong together when a mean temperature is formed.
    s.BaseTemp += Temp * area;
}

// Returns the glass area and stores the window averages of this call in the record. A part of 10
// with glass part 0.8 and solar factor 0.5 gives 4 when effective, otherwise 8. When not effective
// the solar factor counts as 1, so WindowSolarfactor then averages to 1 as well.
float FasadeData::CalcWindowData(KD7ArchFile& arch, float area, bool effective) {
    CalcAreas(arch, area);
    // The window fields are left from the previous call when the area is 0; only the part areas
    // are new.
    if (area == 0) return 0;
    WindowSolarfactor = WindowGlasPart = WindowShades = WindowInternalShades = WindowUval = WindowArea = 0;
    shadesProp_.fill(0);
    float result = 0;
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        const float g = c.GlasPart;
        // Parts are picked by having glass, not by MenuType, so a door with a pane counts here
        // with its whole area.
        if (g == 0) continue;
        const float a = part(j).area;
        const float s = effective ? c.SolarFactor : 1.0f;
        result += a * g * s;
        WindowSolarfactor += a * s;
        WindowGlasPart += a * g;
        WindowShades += c.Shades * a;
        WindowInternalShades += c.InternalShades * a;
        const float p[6] = {c.solarParDir1, c.solarParDiff1, c.solarParDir2,
                            c.solarParDiff2, c.solarParTemp1, c.solarParTemp2};
        for (std::size_t k = 0; k < 6; ++k) shadesProp_[k] += p[k] * a;
        WindowUval += c.UVal * a;
        WindowArea += a;
    }
    // Turns the sums into averages over the glazed parts. WindowArea is the divisor and stays a
    // sum.
    if (WindowArea > 0) {
        WindowSolarfactor /= WindowArea;
        WindowGlasPart /= WindowArea;
        WindowShades /= WindowArea;
        WindowInternalShades /= WindowArea;
        WindowUval /= WindowArea;
        for (float& p : shadesProp_) p /= WindowArea;
    } else {
        WindowSolarfactor = 0.671f;
        WindowGlasPart = 1;
        WindowShades = 0;
        WindowInternalShades = 0;
        shadesProp_ = {1, 1, 0, 1, 10, 25};
        WindowUval = 1;
    }
    return result;
}

// Takes the setting of the first part that has both glass and a solar factor above zero, without
// weighting by area. If there is none, part 1 decides.
std::int16_t FasadeData::SolarShade(KD7ArchFile& arch) {
    for (int j = 1; j <= ConstructNr(); ++j) {
        const ConstructData& c = construct(arch, j);
        if (c.GlasPart > 0 && c.SolarFactor > 0) return c.Shades;
    }
    return construct(arch, 1).Shades;
}

// Writes the number, the record type and a tag limit, then pairs of tag and value closed by
// "FDEnd". The reader finds fields by these exact tags, so a tag and the width of its value must
// change on both sides together. Part areas and window averages are not written, as they are
// calculated anew.
void FasadeData::FileWork(BinaryWriter& w) const {
    WriteTagString(w, NumberText(Nr));
    WriteTagString(w, "FasadeData");
    w.i16(778);
    WriteTagString(w, "Name");
    WriteTagString(w, name_);
    WriteTagString(w, "MenuType");
    w.i16(MenuType);
    WriteTagString(w, "Multi-Steps,Construct");
    // The table is preceded by its first and last index, which the reader uses to size and fill
    // the part list.
    w.i16(1);
    w.i16(ConstructNr());
    for (const Part& p : parts_) {
        w.i16(p.ref);
        w.i16(p.type);
        w.f32(p.value);
    }
    WriteTagString(w, "FormType");
    w.i16(FormType);
    WriteTagString(w, "FormFactor");
    w.f32(FormFactor);
    WriteTagString(w, "TempType");
    w.i16(TempType);
    WriteTagString(w, "TempFromZone");
    w.i16(TempFromZone);
    WriteTagString(w, "Temp");
    w.f32(Temp);
    WriteTagString(w, "FDEnd");
}

void FasadeData::FileWork(BinaryReader& r, UserDialogs& ui) {
    const double nr = Val(ReadTagString(r));
    // The limit keeps numbers beyond 16 bits away from the conversion: "40000" gives 0, and so
    // does a NaN.
    Nr = std::fabs(nr) < 32767.5 ? CInt(nr) : std::int16_t{0};
    ReadTagString(r);
    // Bounds the loop below, so a record without its end tag cannot make it run on through the
    // remaining data without limit.
    const int guard = r.i16();
    sketch::UnknownTagNotice unknown(ui);
    for (int count = 0; !r.atEnd() && count <= guard;) {
        const std::string tag = ReadTagString(r);
        // The tags are matched by name, so their order is free, and a field whose tag is absent
        // keeps the value it had.
        ++count;
        if (tag == "FDEnd") return;
        if (tag == "Name") name_ = ReadTagString(r);
        else if (tag == "MenuType") MenuType = r.i16();
        else if (tag == "FormType") FormType = r.i16();
        else if (tag == "TempType") TempType = r.i16();
        else if (tag == "TempFromZone") TempFromZone = r.i16();
        else if (tag == "FormFactor") FormFactor = r.f32();
        else if (tag == "Temp") Temp = r.f32();
        else if (tag == "Multi-Steps,Construct") {
            const int first = r.i16();
            const int last = r.i16();
            // Parts are numbered from 1 and a record holds at most 255.
            if (first < 1 || last < first || last > kMaxParts) throw WordedFormatError(11066, "The table \"%1\" of the drawn building has indexes outside its bounds.", {tag});
            if (static_cast<int>(parts_.size()) < last) parts_.resize(static_cast<std::size_t>(last));
            parts_.resize(static_cast<std::size_t>(last));
            for (int j = first; j <= last; ++j) {
                Part& p = parts_[static_cast<std::size_t>(j - 1)];
                p.ref = r.i16();
                p.type = r.i16();
                p.value = r.f32();
            }
        } else {
            unknown.report(tag);
        }
    }
}

// A record that already has the right type is only bound again. Otherwise a new one is made,
// filled from the stored bytes if there are any, and put in the old one's place, so references to
// the replaced record must not be kept.
FasadeData& FasadeDataOf(KD7ArchFile& arch, int i, UserDialogs& ui) {
    ArchRecord& rec = arch.FasadeData(i);
    if (auto* f = dynamic_cast<FasadeData*>(&rec)) {
        f->Bind(&arch);
        return *f;
    }
    auto made = std::make_unique<FasadeData>();
    made->Bind(&arch);
    // Set before the bytes are read: a record without stored bytes keeps its place as its number,
    // while stored bytes bring their own.
    made->Nr = static_cast<std::int16_t>(i);
    if (auto* kept = dynamic_cast<KeptArchRecord*>(&rec); kept && !kept->StoredBytes().empty()) {
        BinaryReader r(kept->StoredBytes());
        made->FileWork(r, ui);
    }
    // Taken before the move, which leaves `made` empty; the object itself stays where it is, now
    // owned by the building.
    FasadeData& out = *made;
    arch.SetFasadeData(i, std::move(made));
    return out;
}

}  // namespace kd7

namespace kd7 {

void BindFasadeData(KD7ArchFile& arch, UserDialogs& ui) {
    // The returned reference is not needed here; the conversion and binding done on the way are
    // the purpose of the call.
    for (int i = 1; i <= arch.FasadeDataNr(); ++i) FasadeDataOf(arch, i, ui);
}

}  // namespace kd7
