/*
 * Adds up facade records as area-weighted sums, turns the sums into averages, and stores a record
 * as tagged values. AddResult uses the target's fields as running sums, so they are not averages
 * again until CalcAverageMe has divided them by the summed areas. The two FileWork methods pair
 * each value with a tag, which lets the reader take the values in whatever order they come.
 */
#include "model/envelope/records/XX_WallSimple_Class.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/UserDialogs.h"
#include "base/NumberFormats.h"
#include "base/SubscriptError.h"

#include <array>
#include <string>

namespace kd7 {

namespace {

std::size_t ShadeSlot(int i) {
    if (i < 0 || i > 5) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}

float R4(double v) { return static_cast<float>(RoundValue(v, 4)); }

std::string ShadeTag(int i) { return "WindowShadeProp(" + std::to_string(i) + ")"; }

}  // namespace

float& XX_WallSimple_Class::WindowShadeProp(int i) { return shadeProp_[ShadeSlot(i)]; }

void XX_WallSimple_Class::Clear() {
    SolarArea = SolarShade = WallArea = WallHeavy = WallUval = 0;
    WindowArea = WindowProp = WindowSolarfactor = WindowUval = WindowShade = 0;
    shadeProp_.fill(0);
}

// Copies the values that FileWork stores and no others: the doors, the SameAs choices,
// WallHeavyIndex, WindowGlasArea and the Rev fields keep what this record held. Plain assignment
// copies them all.
void XX_WallSimple_Class::CopyFrom(const XX_WallSimple_Class& o) {
    SolarArea = o.SolarArea;
    SolarShade = o.SolarShade;
    WallArea = o.WallArea;
    WallHeavy = o.WallHeavy;
    WallUval = o.WallUval;
    WindowArea = o.WindowArea;
    WindowProp = o.WindowProp;
    WindowSolarfactor = o.WindowSolarfactor;
    WindowUval = o.WindowUval;
    WindowShade = o.WindowShade;
    WindowIndCur = o.WindowIndCur;
    shadeProp_ = o.shadeProp_;
}

// Wall values are weighted by wall area and window values by window area, both taken from the
// record added. Walls of 20 at 0.5 and 60 at 0.3 leave 10 + 18 = 28 in WallUval, which
// CalcAverageMe divides by 80 to get 0.35. The target must start from zero sums.
void XX_WallSimple_Class::AddResult(const XX_WallSimple_Class& o) {
    WallArea += o.WallArea;
    WallHeavy += o.WallHeavy * o.WallArea;
    WallUval += o.WallUval * o.WallArea;
    WindowArea += o.WindowArea;
    WindowProp += o.WindowProp * o.WindowArea;
    WindowSolarfactor += o.WindowSolarfactor * o.WindowArea;
    WindowUval += o.WindowUval * o.WindowArea;
    WindowShade += o.WindowShade * o.WindowArea;
    WindowIndCur += o.WindowIndCur * o.WindowArea;
    for (std::size_t i = 0; i < 6; ++i) shadeProp_[i] += o.shadeProp_[i] * o.WindowArea;
}

// Must run once, after the last AddResult; a second run would divide the averages by the area
// again.
void XX_WallSimple_Class::CalcAverageMe() {
    if (WallArea > 0) {
        WallHeavy = R4(WallHeavy / WallArea);
        WallUval = R4(WallUval / WallArea);
    } else {
        // A direction without wall area has nothing to divide by and gets fixed values instead.
        WallHeavy = 0.02f;
        WallUval = 1;
    }
    if (WindowArea > 0) {
        // WindowProp is summed as a fraction and becomes a percentage: 0.72 ends as 72, and the
        // 100 used without windows is on the same scale.
        WindowProp = R4(WindowProp / WindowArea * 100);
        WindowSolarfactor = R4(WindowSolarfactor / WindowArea);
        WindowUval = R4(WindowUval / WindowArea);
        WindowShade = R4(WindowShade / WindowArea);
        WindowIndCur = R4(WindowIndCur / WindowArea);
        for (float& p : shadeProp_) p = R4(p / WindowArea);
    } else {
        WindowProp = 100;
        WindowSolarfactor = 1;
        WindowUval = 1;
        WindowShade = 0;
        WindowIndCur = 0;
        shadeProp_.fill(0);
    }
}

void XX_WallSimple_Class::FileWork(BinaryWriter& w, const std::string& name) const {
    WriteTagString(w, "Name");
    WriteTagString(w, name);
    const std::pair<const char*, float> values[] = {
        {"SolarArea", SolarArea},   {"SolarShade", SolarShade},   {"WallArea", WallArea},
        {"WallHeavy", WallHeavy},   {"WallUval", WallUval},       {"WindowArea", WindowArea},
        {"WindowProp", WindowProp}, {"WindowSolarfactor", WindowSolarfactor}, {"WindowUval", WindowUval},
        {"WindowShade", WindowShade}, {"WindowIndCur", WindowIndCur},
    };
    for (const auto& [tag, v] : values) {
        WriteTagString(w, tag);
        w.f32(v);
    }
    for (int i = 0; i < 6; ++i) {
        WriteTagString(w, ShadeTag(i));
        w.f32(shadeProp_[static_cast<std::size_t>(i)]);
    }
    WriteTagString(w, "GPCversEnd");
}

std::string XX_WallSimple_Class::FileWork(BinaryReader& r, std::string name, UserDialogs& ui) {
    // Fields whose tag does not occur keep their value, as nothing is reset first.
    std::pair<const char*, float*> values[] = {
        {"SolarArea", &SolarArea},   {"SolarShade", &SolarShade},   {"WallArea", &WallArea},
        {"WallHeavy", &WallHeavy},   {"WallUval", &WallUval},       {"WindowArea", &WindowArea},
        {"WindowProp", &WindowProp}, {"WindowSolarfactor", &WindowSolarfactor}, {"WindowUval", &WindowUval},
        {"WindowShade", &WindowShade}, {"WindowIndCur", &WindowIndCur},
    };
    // Made once, not once per tag read.
    std::array<std::string, 6> shadeTags;
    for (int i = 0; i < 6; ++i) shadeTags[static_cast<std::size_t>(i)] = ShadeTag(i);
    for (;;) {
        const std::string tag = ReadTagString(r);
        if (tag == "GPCversEnd") break;
        bool known = false;
        if (tag == "Name") {
            name = ReadTagString(r);
            known = true;
        }
        for (auto& [t, p] : values)
            if (!known && tag == t) {
                *p = r.f32();
                known = true;
            }
        for (int i = 0; i < 6 && !known; ++i)
            if (tag == shadeTags[static_cast<std::size_t>(i)]) {
                shadeProp_[static_cast<std::size_t>(i)] = r.f32();
                known = true;
            }
        // The tag alone tells what follows it, so an unknown entry cannot be stepped over. What
        // was read before it is kept.
        if (!known) {
            sketch::Tell(ui, 11061, "The drawn building holds an entry the program does not know: %1", {tag});
            break;
        }
        // Data that stops after a complete entry ends the section quietly, without the end tag.
        if (r.atEnd()) break;
    }
    return name;
}

}  // namespace kd7
