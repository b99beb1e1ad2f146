/*
 * Keeps the numbered construction records of the drawn building without gaps, exchanges their
 * values with an editor, and stores them as tagged data. Add and Del work on the list held by
 * KD7ArchFile, while the other methods work on a single record. An editor gets a filled Values
 * from SetData, can have it compared by FormIsSameAsMe, and hands it back through SetData with
 * direction 1. The two FileWork methods depend on each other: a tag written as i16 or f32 has to
 * be read with the same width, or everything after it shifts.
 */
#include "model/envelope/sketch/ConstructData.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "model/project/ModelContext.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

namespace kd7 {

std::int16_t ConstructData::Add(KD7ArchFile& arch, const ModelContext& ctx) {
    // Numbers start at 1: with three records the new one is 4 and its name ends in "(4)". A number
    // above kMaxConstructs goes to SubscriptOutOfRange before the count is touched.
    const std::int16_t n = static_cast<std::int16_t>(arch.ConstructNr() + 1);
    if (n > KD7ArchFile::kMaxConstructs) SubscriptOutOfRange();
    arch.ConstructNrInternt(n);
    arch.Construct(n).Name = ctx.text(76) + " (" + std::to_string(n) + ")";
    return n;
}

void ConstructData::Del(KD7ArchFile& arch, int i) {
    const int n = arch.ConstructNr();
    if (i < 1 || i > n) return;
    for (int k = i; k < n; ++k) {
        ConstructData moved = arch.Construct(k + 1);
        // The copy brings its old Nr along, so Nr is set to the slot it moves into.
        moved.Nr = static_cast<std::int16_t>(k);
        arch.SetConstruct(k, moved);
    }
    // The slot that falls free is emptied.
    arch.ReleaseConstruct(n);
    // The count falls last, so slot n still belongs to the list while it is copied and released.
    arch.ConstructNrInternt(static_cast<std::int16_t>(n - 1));
}

// Direction 1 takes the editor's values into the record; any other direction fills v from the
// record. Nr is not part of the exchange.
void ConstructData::SetData(int direction, Values& v) {
    if (direction == 1) {
        Name = v.name;
        LeakageRef = v.leakageRef;
        GlasPart = v.glasPart;
        SolarFactor = v.solarFactor;
        InternalShades = v.internalShades;
        // The six solar parameters are double in Values and float here, hence the narrowing.
        solarParDir1 = CSng(v.solarParDir1);
        solarParDir2 = CSng(v.solarParDir2);
        solarParDiff1 = CSng(v.solarParDiff1);
        solarParDiff2 = CSng(v.solarParDiff2);
        solarParTemp1 = CSng(v.solarParTemp1);
        solarParTemp2 = CSng(v.solarParTemp2);
        heavyness = v.heavyness;
        Shades = v.shades;
        UVal = v.uVal;
        Thickness = v.thickness;
        Area = v.area;
        MenuType = v.menuType;
    } else {
        v.name = Name;
        v.leakageRef = LeakageRef;
        v.glasPart = GlasPart;
        v.solarFactor = SolarFactor;
        v.internalShades = InternalShades;
        v.solarParDir1 = solarParDir1;
        v.solarParDir2 = solarParDir2;
        v.solarParDiff1 = solarParDiff1;
        v.solarParDiff2 = solarParDiff2;
        v.solarParTemp1 = solarParTemp1;
        v.solarParTemp2 = solarParTemp2;
        v.heavyness = heavyness;
        v.shades = Shades;
        v.uVal = UVal;
        v.thickness = Thickness;
        v.area = Area;
        v.menuType = MenuType;
    }
}

// The solar parameters are narrowed before comparing, just as SetData would store them. A typed
// 0.1 as double differs from 0.1 kept as float, so without CSng an untouched form could count as
// changed. Nr is not compared.
bool ConstructData::FormIsSameAsMe(const Values& v) const {
    return v.name == Name && v.leakageRef == LeakageRef && v.glasPart == GlasPart && v.solarFactor == SolarFactor &&
           v.internalShades == InternalShades && CSng(v.solarParDir1) == solarParDir1 &&
           CSng(v.solarParDir2) == solarParDir2 && CSng(v.solarParDiff1) == solarParDiff1 &&
           CSng(v.solarParDiff2) == solarParDiff2 && CSng(v.solarParTemp1) == solarParTemp1 &&
           CSng(v.solarParTemp2) == solarParTemp2 && v.heavyness == heavyness && v.shades == Shades &&
           v.uVal == UVal && v.thickness == Thickness && v.area == Area && v.menuType == MenuType;
}

void ConstructData::FileWork(BinaryWriter& w) const {
    using sketch::WriteTagString;
    WriteTagString(w, "ConstructData");
    // The reader's limit on tags, not their number: 17 fields and the end tag make 18. Added
    // fields have to stay below the limit.
    w.i16(40);
    auto single = [&](const char* tag, float v) {
        WriteTagString(w, tag);
        w.f32(v);
    };
    auto integer = [&](const char* tag, std::int16_t v) {
        WriteTagString(w, tag);
        w.i16(v);
    };
    WriteTagString(w, "Name");
    WriteTagString(w, Name);
    integer("LeakageRef", LeakageRef);
    single("GlasPart", GlasPart);
    single("SolarFactor", SolarFactor);
    integer("InternalShades", InternalShades);
    single("solarParDir1", solarParDir1);
    single("solarParDir2", solarParDir2);
    single("solarParDiff1", solarParDiff1);
    single("solarParDiff2", solarParDiff2);
    single("solarParTemp1", solarParTemp1);
    single("solarParTemp2", solarParTemp2);
    integer("Shades", Shades);
    integer("heavyness", heavyness);
    single("UVal", UVal);
    single("Thickness", Thickness);
    integer("MenuType", MenuType);
    single("Area", Area);
    WriteTagString(w, "CDEnd");
}

void ConstructData::FileWork(BinaryReader& r, UserDialogs& ui) {
    using sketch::ReadTagString;
    // The head tag is read past without being compared.
    ReadTagString(r);
    const int guard = r.i16();
    sketch::UnknownTagNotice unknown(ui);
    // Fields may come in any order, and a field whose tag is absent keeps the value it had. Since
    // count starts at 0 and may equal guard, a stored 40 admits 41 tags. The text after "Name" is
    // a value and is not counted.
    for (int count = 0; !r.atEnd() && count <= guard;) {
        const std::string tag = ReadTagString(r);
        ++count;
        if (tag == "CDEnd") return;
        if (tag == "Name") Name = ReadTagString(r);
        else if (tag == "LeakageRef") LeakageRef = r.i16();
        else if (tag == "GlasPart") GlasPart = r.f32();
        else if (tag == "SolarFactor") SolarFactor = r.f32();
        else if (tag == "InternalShades") InternalShades = r.i16();
        else if (tag == "solarParDir1") solarParDir1 = r.f32();
        else if (tag == "solarParDir2") solarParDir2 = r.f32();
        else if (tag == "solarParDiff1") solarParDiff1 = r.f32();
        else if (tag == "solarParDiff2") solarParDiff2 = r.f32();
        else if (tag == "solarParTemp1") solarParTemp1 = r.f32();
        else if (tag == "solarParTemp2") solarParTemp2 = r.f32();
        else if (tag == "Shades") Shades = r.i16();
        else if (tag == "heavyness") heavyness = r.i16();
        else if (tag == "UVal") UVal = r.f32();
        else if (tag == "Thickness") Thickness = r.f32();
        else if (tag == "MenuType") MenuType = r.i16();
        else if (tag == "Area") Area = r.f32();
        else unknown.report(tag);
    }
}

}  // namespace kd7
