/*
 * Gathers wall, window, roof, base, floor and volume figures into one summary, turns the sums into
 * means, and passes them to the simulation input or to a tagged record. The same fields hold sums
 * before averaging and means after it, so the Add methods come first, one averaging step follows,
 * and SetKD7_Data comes last. AddResult does its own weighting, while AddRoof and AddBase add
 * figures as they stand. The two FileWork methods share one tag table, whose order ties each tag
 * to its field.
 */
#include "model/envelope/sketch/GraphResultClass.h"

#include "base/TextFields.h"
#include "model/envelope/records/FasadeData.h"
#include "platform/Errors.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "base/NumberFormats.h"
#include "model/envelope/BuildingInput.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace kd7 {

namespace {

// The order is that of the shading parameters as SetKD7_Data writes them: 1 and 1 go to index 0 of
// Bv_ShadeFaktorDir and Bv_ShadeFaktorDiff, 0 and 1 to index 1 of the same two, and 10 and 25 to
// the two places of Bv_ShadeOnTemp.
constexpr std::array<float, 6> kNeutralShade{1, 1, 0, 1, 10, 25};

float R(double v, int n) { return static_cast<float>(RoundValue(v, n)); }
float G3(float v) { return GraphResultValue(v, 3); }
// Averages over an area that can be 0: nothing to average gives 0.
float Div(float a, float b) { return b == 0 ? 0.0f : a / b; }

// Tells whether a tag can follow the name of a facade record. The reader uses the answer to decide
// whether a name belongs to a facade slot or to the summary itself.
bool IsFacadeValueTag(const std::string& t) {
    for (const char* tag : {"SolarArea", "SolarShade", "WallArea", "WallHeavy", "WallUval", "WindowArea", "WindowProp",
                            "WindowSolarfactor", "WindowUval", "WindowShade", "WindowIndCur", "GPCversEnd"})
        if (t == tag) return true;
    // Shading tags go on after the bracket, so only their start is compared and whatever follows
    // it is accepted.
    return t.rfind("WindowShadeProp(", 0) == 0;
}

}  // namespace

XX_WallSimple_Class& GraphResultClass::Fasade(int i) {
    if (i < 0 || i > 5) SubscriptOutOfRange();
    return fasade_[static_cast<std::size_t>(i)];
}

const XX_WallSimple_Class& GraphResultClass::Fasade(int i) const {
    if (i < 0 || i > 5) SubscriptOutOfRange();
    return fasade_[static_cast<std::size_t>(i)];
}

float& GraphResultClass::WindowOutshadeP(int i, int j) {
    if (i < 0 || i > 4 || j < 0 || j > 5) SubscriptOutOfRange();
    return windowOutshadeP_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

float GraphResultClass::WindowOutshadeP(int i, int j) const {
    if (i < 0 || i > 4 || j < 0 || j > 5) SubscriptOutOfRange();
    return windowOutshadeP_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

float& GraphResultClass::RoofWindowOutshadeP(int j) {
    if (j < 0 || j > 5) SubscriptOutOfRange();
    return roofWindowOutshadeP_[static_cast<std::size_t>(j)];
}

std::int16_t& GraphResultClass::RevideratData(int k) {
    if (k < 0 || k > 200) SubscriptOutOfRange();
    return revideratData_[static_cast<std::size_t>(k)];
}

// Makes the summary ready for new sums. The name, MyNr and the table of revisions stay as they
// were.
void GraphResultClass::Clear() {
    for (auto& f : fasade_) f.Clear();
    CalcArea = SheildArea = SheildHeavy = SheildUval = 0;
    WallArea = WallHeavy = WallUval = WallUvalf = WallLeakage1 = WallLeakage2 = WallUvalw = 0;
    UserArea = Volume = IndoorHeavy = 0;
    BaseArea = BaseUval = BaseTemp = BaseHeavy = 0;
    FloorArea = NrFloor = 0;
    RoofArea = RoofHeavy = RoofUVal = 0;
    RoofWindowArea = RoofWindowGlasPart = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShades =
        RoofWindowInternalShades = 0;
    // Shading restarts from the neutral set instead of 0, as zero factors would mean something
    // else to the simulation input than no shading data.
    for (auto& d : windowOutshadeP_) d = kNeutralShade;
}

void GraphResultClass::ZeroBase() { BaseArea = BaseUval = BaseTemp = BaseHeavy = 0; }

void GraphResultClass::ZeroRoof() {
    RoofArea = RoofHeavy = RoofUVal = 0;
    RoofWindowArea = RoofWindowGlasPart = RoofWindowSolarfactor = RoofWindowUval = RoofWindowShades =
        RoofWindowInternalShades = 0;
    // AddRoof adds to these places, so they have to start from 0 and not from the neutral set.
    roofWindowOutshadeP_.fill(0);
}

// The name, MyNr and the table of revisions remain the target's own. CopyOf, by contrast,
// duplicates the whole object.
void GraphResultClass::CopyFrom(const GraphResultClass& o) {
    for (std::size_t i = 0; i < 6; ++i) fasade_[i].CopyFrom(o.fasade_[i]);
    CalcArea = o.CalcArea;
    SheildArea = o.SheildArea;
    SheildHeavy = o.SheildHeavy;
    SheildUval = o.SheildUval;
    WallArea = o.WallArea;
    WallHeavy = o.WallHeavy;
    WallUval = o.WallUval;
    WallUvalf = o.WallUvalf;
    WallLeakage1 = o.WallLeakage1;
    WallLeakage2 = o.WallLeakage2;
    WallUvalw = o.WallUvalw;
    UserArea = o.UserArea;
    Volume = o.Volume;
    IndoorHeavy = o.IndoorHeavy;
    BaseArea = o.BaseArea;
    BaseUval = o.BaseUval;
    BaseTemp = o.BaseTemp;
    BaseHeavy = o.BaseHeavy;
    FloorArea = o.FloorArea;
    NrFloor = o.NrFloor;
    RoofArea = o.RoofArea;
    RoofHeavy = o.RoofHeavy;
    RoofUVal = o.RoofUVal;
    RoofWindowArea = o.RoofWindowArea;
    RoofWindowGlasPart = o.RoofWindowGlasPart;
    RoofWindowSolarfactor = o.RoofWindowSolarfactor;
    RoofWindowUval = o.RoofWindowUval;
    RoofWindowShades = o.RoofWindowShades;
    RoofWindowInternalShades = o.RoofWindowInternalShades;
    for (std::size_t j = 0; j < 4; ++j) roofWindowOutshadeP_[j] = o.roofWindowOutshadeP_[j];
}

// Expects o to hold means and adds them weighted by o's own areas and volume. Walls of 100 at
// U-value 0.2 and of 50 at 0.5 add up to 20 + 25 = 45, and dividing by the summed area of 150
// later gives 0.3. Passing an o that still holds sums would weight it twice.
void GraphResultClass::AddResult(const GraphResultClass& o) {
    // The solar figure of the roof slot is weighted by roof area and that of the base slot by base
    // area; averageHor divides by the same two areas. The four directions add theirs unweighted.
    fasade_[0].SolarArea += o.fasade_[0].SolarArea * o.RoofArea;
    for (std::size_t i = 1; i <= 4; ++i) {
        fasade_[i].SolarArea += o.fasade_[i].SolarArea;
        fasade_[i].AddResult(o.fasade_[i]);
    }
    fasade_[5].SolarArea += o.fasade_[5].SolarArea * o.BaseArea;
    WallArea += o.WallArea;
    WallHeavy += o.WallArea * o.WallHeavy;
    WallLeakage1 += o.WallArea * o.WallLeakage1;
    WallLeakage2 += o.WallArea * o.WallLeakage2;
    WallUval += o.WallArea * o.WallUval;
    WallUvalf += o.WallArea * o.WallUvalf;
    WallUvalw += o.WallArea * o.WallUvalw;
    UserArea += o.UserArea;
    Volume += o.Volume;
    IndoorHeavy += o.Volume * o.IndoorHeavy;
    FloorArea += o.FloorArea;
    NrFloor += o.FloorArea * o.NrFloor;
    BaseArea += o.BaseArea;
    BaseUval += o.BaseArea * o.BaseUval;
    // Smaller shells are left out, which also keeps the divisions below away from a divisor of 0.
    if (o.SheildArea > 0.05f) {
        SheildHeavy += o.RoofArea * o.RoofHeavy / o.SheildArea;
        SheildUval += o.RoofArea * o.RoofUVal / o.SheildArea;
    }
}

void GraphResultClass::AddArea(const GraphResultClass& o) {
    WallArea += o.WallArea;
    UserArea += o.UserArea;
    Volume += o.Volume;
}

// No weighting happens here, so o must hold sums already multiplied by area. A mean U-value added
// this way would be divided by the area later and come out far too small.
void GraphResultClass::AddRoof(const GraphResultClass& o) {
    RoofWindowArea += o.RoofWindowArea;
    RoofWindowGlasPart += o.RoofWindowGlasPart;
    RoofWindowSolarfactor += o.RoofWindowSolarfactor;
    RoofWindowUval += o.RoofWindowUval;
    RoofWindowShades += o.RoofWindowShades;
    RoofWindowInternalShades += o.RoofWindowInternalShades;
    for (std::size_t j = 0; j < 4; ++j) roofWindowOutshadeP_[j] += o.roofWindowOutshadeP_[j];
    RoofArea += o.RoofArea;
    RoofHeavy += o.RoofHeavy;
    RoofUVal += o.RoofUVal;
}

// As in AddRoof, the values must come in as area-weighted sums, since CalcAverageMe divides them
// by BaseArea.
void GraphResultClass::AddBase(const GraphResultClass& o) {
    BaseArea += o.BaseArea;
    BaseHeavy += o.BaseHeavy;
    BaseUval += o.BaseUval;
    BaseTemp += o.BaseTemp;
}

// Walls, roof, volume and base must each reach 0.05. One part below that, or one that is not a
// number, makes the whole building count as absent.
bool GraphResultClass::Exist() const {
    return WallArea >= 0.05f && RoofArea >= 0.05f && Volume >= 0.05f && BaseArea >= 0.05f;
}

// Replaces the sums by means in place, so a second call would divide means by the areas again.
// With less than 0.05 of wall it returns at once and leaves the roof and base figures as sums too.
void GraphResultClass::CalcAverageMe() {
    if (WallArea < 0.05f) return;
    for (int i = 1; i <= 4; ++i) {
        XX_WallSimple_Class& f = fasade_[static_cast<std::size_t>(i)];
        // The facade is averaged before its shading is read, so the values copied into the summary
        // are those left by that step.
        f.CalcAverageMe();
        for (int j = 0; j <= 5; ++j) WindowOutshadeP(i, j) = R(f.WindowShadeProp(j), 4);
    }
    WallLeakage1 = R(WallLeakage1 / WallArea, 4);
    WallLeakage2 = R(WallLeakage2 / WallArea, 4);
    WallHeavy = R(WallHeavy / WallArea, 4);
    WallUval = R(WallUval / WallArea, 4);
    WallUvalf = R(WallUvalf / WallArea, 4);
    WallUvalw = R(WallUvalw / WallArea, 4);
    // Taken before RoofWindowArea is rounded. Heaviness and U-value are spread over the roof
    // without its windows: a roof of 100 with 10 of windows and a U-value sum of 18 gives 18 / 90
    // = 0.2.
    const float opaqueRoof = RoofArea - RoofWindowArea;
    RoofHeavy = R(Div(RoofHeavy, opaqueRoof), 4);
    RoofUVal = R(Div(RoofUVal, opaqueRoof), 4);
    RoofWindowArea = R(RoofWindowArea, 4);
    if (RoofWindowArea > 0) {
        // Stored as a percentage: a sum of 7 over a window area of 10 becomes 70. The other roof
        // window figures stay plain means.
        RoofWindowGlasPart = R(RoofWindowGlasPart / RoofWindowArea * 100, 4);
        RoofWindowSolarfactor = R(RoofWindowSolarfactor / RoofWindowArea, 4);
        RoofWindowUval = R(RoofWindowUval / RoofWindowArea, 4);
        RoofWindowShades = R(RoofWindowShades / RoofWindowArea, 4);
        RoofWindowInternalShades = R(RoofWindowInternalShades / RoofWindowArea, 4);
        for (int j = 0; j <= 5; ++j) WindowOutshadeP(0, j) = R(WindowOutshadeP(0, j) / RoofWindowArea, 4);
    } else {
        // Without roof windows there is nothing to divide by, so fixed values and the neutral
        // shading take the place of means.
        RoofWindowGlasPart = RoofWindowSolarfactor = RoofWindowUval = 1;
        RoofWindowShades = RoofWindowInternalShades = 0;
        windowOutshadeP_[0] = kNeutralShade;
    }
    BaseUval = R(Div(BaseUval, BaseArea), 4);
    BaseTemp = R(Div(BaseTemp, BaseArea), 4);
    BaseHeavy = R(Div(BaseHeavy, BaseArea), 4);
    // With no roof to speak of, the shell consists of the walls alone and takes over their means.
    if (RoofArea < 0.05f) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
        return;
    }
    SheildArea = R(WallArea + RoofArea, 4);
    // The wall's share is stored first and the next line adds the roof's share to it, so the two
    // lines cannot change places. For the U-value, walls of 300 at 0.2 and a roof of 100 at 0.12
    // give 0.15 + 0.03 = 0.18. The divisor is at least 0.05, because the wall area was tested at
    // the top.
    SheildHeavy = R(WallArea * WallHeavy / SheildArea, 4);
    SheildHeavy = R(RoofHeavy * RoofArea / SheildArea + SheildHeavy, 4);
    SheildUval = R(WallArea * WallUval / SheildArea, 4);
    SheildUval = R(RoofUVal * RoofArea / SheildArea + SheildUval, 4);
}

// Divides this summary's sums by the totals of d, which may be this summary itself because the
// four totals used as divisors are not changed here. It goes through floor, roof, base and volume
// in that order and stops at the first total below 0.05, so everything after that point keeps its
// sum.
void GraphResultClass::averageHor(const GraphResultClass& d, bool divideRoofWindowUval, int roofShadeCount) {
    // Written as a negated comparison so that a total that is not a number also stops the
    // division.
    if (!(d.FloorArea >= 0.05f)) return;
    NrFloor = NrFloor / d.FloorArea;
    if (!(d.RoofArea >= 0.05f)) return;
    const float ra = d.RoofArea;
    fasade_[0].SolarArea /= ra;
    RoofHeavy /= ra;
    RoofUVal /= ra;
    RoofWindowArea /= ra;
    // These figures are divided by the whole roof area, whereas CalcAverageMe divides them by the
    // roof window area. The two kinds of mean must not be mixed.
    RoofWindowGlasPart /= ra;
    RoofWindowSolarfactor /= ra;
    if (divideRoofWindowUval) RoofWindowUval /= ra;
    RoofWindowShades /= ra;
    RoofWindowInternalShades /= ra;
    for (int j = 0; j < roofShadeCount; ++j) roofWindowOutshadeP_[static_cast<std::size_t>(j)] /= ra;
    if (!(d.BaseArea >= 0.05f)) return;
    fasade_[5].SolarArea /= d.BaseArea;
    BaseUval /= d.BaseArea;
    if (!(d.Volume >= 0.05f)) return;
    IndoorHeavy /= d.Volume;
}

void GraphResultClass::CalcAverageMe_Hor() { averageHor(*this, true, 4); }

// Takes over the totals of o and divides its own sums by them, so o must cover the same parts that
// were summed here.
void GraphResultClass::CalcAverage_Hor(const GraphResultClass& o) {
    UserArea = o.UserArea;
    Volume = o.Volume;
    FloorArea = o.FloorArea;
    RoofArea = o.RoofArea;
    BaseArea = o.BaseArea;
    // Differs from CalcAverageMe_Hor in two ways: RoofWindowUval is left undivided, and all six
    // roof shading places are divided instead of four.
    averageHor(o, false, 6);
}

// The test looks at this summary's own wall area, before that area is replaced by o's. The
// divisors come from o, and Div turns an empty wall there into means of 0.
void GraphResultClass::CalcAverage_Ver(const GraphResultClass& o) {
    if (WallArea < 0.05f) return;
    WallArea = o.WallArea;
    WallHeavy = Div(WallHeavy, o.WallArea);
    WallLeakage1 = Div(WallLeakage1, o.WallArea);
    WallLeakage2 = Div(WallLeakage2, o.WallArea);
    WallUval = Div(WallUval, o.WallArea);
    WallUvalw = Div(WallUvalw, o.WallArea);
    WallUvalf = Div(WallUvalf, o.WallArea);
    if (RoofArea < 0.05f) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
        return;
    }
    SheildArea = RoofArea + WallArea;
    SheildHeavy = Div(WallHeavy * WallArea, o.SheildArea) + Div(RoofHeavy * RoofArea, o.SheildArea);
    SheildUval = Div(WallUval * WallArea, o.SheildArea) + Div(RoofUVal * RoofArea, o.SheildArea);
}

// The four slots given by normToKD7 must be different and lie in 1..4: the window sums below run
// over slots 1..4 directly, and a slot hit twice would lose a wall and be counted twice. The
// windows must already be in place, since they are read but not set here.
void GraphResultClass::SplitFasade(float a, float b, const GraphResultClass& source,
                                   const std::function<int(int)>& normToKD7) {
    // Place 0 is filler so that k can index directly. Each share applies to half the area: 200
    // with a = 0.6 and b = 0.4 gives walls of 60, 40, 60 and 40, which keeps the total because a +
    // b is 1.
    const float w[5] = {0, a, b, a, b};
    // The source may be this summary: its wall values are read before the
    // slots change.
    const float srcArea = source.WallArea, srcHeavy = source.WallHeavy, srcUval = source.WallUval;
    for (int k = 1; k <= 4; ++k) {
        XX_WallSimple_Class& f = Fasade(normToKD7(k));
        f.WallArea = G3(srcArea / 2 * w[k]);
        f.WallHeavy = G3(srcHeavy);
    }
    float sa = 0, su = 0;
    for (int i = 1; i <= 4; ++i) {
        sa += fasade_[static_cast<std::size_t>(i)].WindowArea;
        su += fasade_[static_cast<std::size_t>(i)].WindowUval * fasade_[static_cast<std::size_t>(i)].WindowArea;
    }
    // Takes the windows' part out of the source's U-value to get that of the wall alone. An area
    // of 200 at 0.5 with windows of 40 at 1.5 gives (100 - 60) / 160 = 0.25. Equal areas are
    // handled apart because the divisor would be 0.
    const float u = srcArea == sa ? R(su, 3) : R((srcArea * srcUval - su) / (srcArea - sa), 4);
    for (int k = 1; k <= 4; ++k) Fasade(normToKD7(k)).WallUval = u;
    float aw = 0, ag = 0;
    for (int k = 1; k <= 4; ++k) {
        aw += Fasade(normToKD7(k)).WallArea;
        ag += Fasade(normToKD7(k)).WindowArea;
    }
    // The loop above gave all four slots the same heaviness, so slot normToKD7(1) speaks for them
    // all. Windows count as 0.05: a wall area of 200 at 0.45 with windows of 40 gives (90 - 2) /
    // 160 = 0.55. If the windows reach the wall area, 0.05 itself is used.
    const float h = aw > ag ? R((Fasade(normToKD7(1)).WallHeavy * aw - 0.05f * ag) / (aw - ag), 4) : 0.05f;
    for (int k = 1; k <= 4; ++k) Fasade(normToKD7(k)).WallHeavy = h;
}

// Writes the fields as they are, so the averaging must be done beforehand.
void GraphResultClass::SetKD7_Data(BuildingInput& in, float* buildingAngle) const {
    for (int k = 0; k <= 2; ++k) in.Bl_Wall(k) = 4;
    for (int i = 0; i <= 3; ++i) {
        const XX_WallSimple_Class& f = Fasade(i + 1);
        in.Bv_Wall(i, 0) = f.WallArea;
        in.Bv_Wall(i, 1) = f.WallHeavy;
        in.Bv_Wall(i, 2) = f.WallUval;
    }
    for (int k = 0; k <= 3; ++k) in.Bl_Window(k) = 4;
    for (int i = 0; i <= 3; ++i) {
        // Walls and windows use rows 0..3 for slots 1..4, but the shading arrays are indexed by
        // the slot itself, because their row 0 belongs to the roof windows.
        const int s = i + 1;
        const XX_WallSimple_Class& f = Fasade(s);
        in.Bv_Window(i, 0) = f.WindowArea;
        in.Bv_Window(i, 1) = f.WindowSolarfactor;
        in.Bv_Window(i, 2) = f.WindowUval;
        in.Bv_Window(i, 3) = f.WindowProp;
        in.Bv_Window(i, 4) = f.WindowShade;
        in.Bv_ShadeFaktorDir(s, 0) = WindowOutshadeP(s, 0);
        in.Bv_ShadeFaktorDiff(s, 0) = WindowOutshadeP(s, 1);
        in.Bv_ShadeFaktorDir(s, 1) = WindowOutshadeP(s, 2);
        in.Bv_ShadeFaktorDiff(s, 1) = WindowOutshadeP(s, 3);
        in.Bv_ShadeOnTemp(s, 0) = WindowOutshadeP(s, 4);
        in.Bv_ShadeOnTemp(s, 1) = WindowOutshadeP(s, 5);
        // The shading figure becomes a yes or no here: 0.5 gives 1 and 0.49 gives 0.
        in.Bl_Avskuggning(i) = f.WindowShade >= 0.5f ? 1 : 0;
        in.Bv_PortArea(i) = 0;
        in.Bv_PortUVal(i) = 1;
        in.Bv_PortFlag(i) = 1;
    }
    in.Bv_Roof(0) = G3(RoofArea);
    in.Bv_Roof(1) = G3(RoofHeavy);
    in.Bv_Roof(2) = G3(RoofUVal);
    if (RoofWindowArea > 0.01f) {
        in.Bv_Roof(3) = RoofWindowArea;
        in.Bv_Roof(4) = RoofWindowGlasPart;
        in.Bv_Roof(5) = RoofWindowSolarfactor;
        in.Bv_Roof(6) = RoofWindowUval;
        in.Bv_Roof(7) = 1;
        in.Bv_Roof(8) = RoofWindowShades;
    } else {
        // Only the area is reset; places 4 to 8 keep what the input held before.
        in.Bv_Roof(3) = 0;
    }
    in.Bv_ShadeFaktorDir(0, 0) = WindowOutshadeP(0, 0);
    in.Bv_ShadeFaktorDiff(0, 0) = WindowOutshadeP(0, 1);
    in.Bv_ShadeFaktorDir(0, 1) = WindowOutshadeP(0, 2);
    in.Bv_ShadeFaktorDiff(0, 1) = WindowOutshadeP(0, 3);
    in.Bv_ShadeOnTemp(0, 0) = WindowOutshadeP(0, 4);
    in.Bv_ShadeOnTemp(0, 1) = WindowOutshadeP(0, 5);
    in.Bv_Floor(0) = G3(FloorArea);
    in.Bv_Floor(3) = G3(NrFloor);
    in.Bv_Totalyta = G3(UserArea);
    in.Bv_VOLYM = G3(Volume);
    in.Bv_Base(0) = G3(FloorArea);
    in.Bv_Base(2) = G3(BaseUval);
    in.Bv_Base(3) = G3(BaseTemp);
    if (buildingAngle) *buildingAngle = 0;
    in.Bv_Leaking = WallLeakage1;
    in.Bv_Leaking2 = WallLeakage2;
    // The factor comes from the ratio of the two leakages, so a first leakage near 0 has to be
    // kept out of the division. With 0.5 and 0.7 the ratio is 1.4, and 0.4 / 4.472 * 100 gives
    // about 8.94.
    if (std::fabs(in.Bv_Leaking) > 0.01f)
        in.Bv_Leakfakt = static_cast<float>((in.Bv_Leaking2 / in.Bv_Leaking - 1) / std::sqrt(20.0) * 100.0);
    else
        in.Bv_Leakfakt = 0;
    in.Lv_InternalShade = 0;
    in.Lv_MaxStoreEffekt = IndoorHeavy;
}

namespace {
// As views: a tag is compared by its length first.
constexpr std::string_view kValueTags[] = {"SheildArea", "SheildHeavy", "SheildUval", "WallArea",  "WallHeavy",
                                      "WallUval",   "WallLeakage1", "WallLeakage2", "WallUvalw", "WallUvalf",
                                      "UserArea",   "Volume",      "IndoorHeavy", "BaseArea",  "BaseUval",
                                      "BaseTemp",   "BaseHeavy",   "FloorArea",  "NrFloor",   "RoofArea",
                                      "RoofHeavy",  "RoofUVal",    "CalcArea"};
// A shorter tag added to the table would be written but not read back, so the build stops instead.
static_assert(std::ranges::all_of(kValueTags, [](std::string_view t) { return t.size() >= 4; }),
              "the reader skips tags shorter than four letters unread");
}

void GraphResultClass::FileWork(BinaryWriter& w) const {
    WriteTagString(w, "MyNr");
    w.i16(MyNr);
    WriteTagString(w, "Name");
    WriteTagString(w, name_);
    // The slot's name is built from the summary's name, for example "House:Fasad:2", and the
    // reader rebuilds the same text to find the slot. Both places must use the same form.
    for (int i = 0; i <= 5; ++i) fasade_[static_cast<std::size_t>(i)].FileWork(w, name_ + ":Fasad:" + std::to_string(i));
    WriteTagString(w, "Multi-Steps,RevideratData");
    // First and last index go before the values, 26 in all for 0..25. The reader takes its range
    // from these two numbers and accepts indexes up to 200.
    w.i16(0);
    w.i16(25);
    for (int k = 0; k <= 25; ++k) w.i16(revideratData_[static_cast<std::size_t>(k)]);
    // Paired with kValueTags by position: place 3 is WallArea in both. A new value must go in at
    // the same place here, in the tag table and in the reader's list.
    const float values[] = {SheildArea, SheildHeavy, SheildUval, WallArea,  WallHeavy, WallUval,
                            WallLeakage1, WallLeakage2, WallUvalw, WallUvalf, UserArea, Volume,
                            IndoorHeavy, BaseArea,  BaseUval,  BaseTemp,  BaseHeavy, FloorArea,
                            NrFloor,     RoofArea,  RoofHeavy, RoofUVal,  CalcArea};
    for (std::size_t k = 0; k < std::size(kValueTags); ++k) {
        WriteTagString(w, kValueTags[k]);
        w.f32(values[k]);
    }
    WriteTagString(w, "GPCverEnd");
}

// Reads tag by tag until the end mark, in whatever order the tags come. A field whose tag is
// missing keeps its present value, and data that ends early is reported to the user while the
// values read so far are kept.
void GraphResultClass::FileWork(BinaryReader& r, UserDialogs& ui) {
    float* values[] = {&SheildArea, &SheildHeavy, &SheildUval, &WallArea,  &WallHeavy, &WallUval,
                       &WallLeakage1, &WallLeakage2, &WallUvalw, &WallUvalf, &UserArea, &Volume,
                       &IndoorHeavy, &BaseArea,  &BaseUval,  &BaseTemp,  &BaseHeavy, &FloorArea,
                       &NrFloor,     &RoofArea,  &RoofHeavy, &RoofUVal,  &CalcArea};
    // The names of the six facade records follow the summary's name; made
    // once per name, not once per tag (a damaged record may hold a tag in
    // every byte).
    std::array<std::string, 6> facadeNames;
    auto nameFacades = [&] {
        for (int i = 0; i <= 5; ++i) facadeNames[static_cast<std::size_t>(i)] = name_ + ":Fasad:" + std::to_string(i);
    };
    auto facadeSlot = [&](const std::string& text) {
        for (int i = 0; i <= 5; ++i)
            if (text == facadeNames[static_cast<std::size_t>(i)]) return i;
        return -1;
    };
    nameFacades();
    for (;;) {
        // Every tag of the record has four letters or more: a shorter one is
        // unknown and skipped, as any unknown tag is, without decoding it (a
        // damaged record is passed a few bytes at a time).
        const std::size_t at = r.position();
        if (r.zeroTerminated().size() < 4) {
            // Tested here as well, because the continue below skips the test at the foot of the
            // loop.
            if (r.atEnd()) {
                sketch::Tell(ui, 11062, "The summary of the drawn building ends before its end mark.");
                return;
            }
            continue;
        }
        // The length test has already consumed the tag, so reading returns to its start to decode
        // it.
        r.seek(at);
        const std::string tag = ReadTagString(r);
        // The summary's own mark. The facade tags end in "GPCversEnd", with an s, so the two
        // cannot be taken for each other.
        if (tag == "GPCverEnd") return;
        if (tag == "MyNr") {
            MyNr = r.i16();
        } else if (tag == "Name") {
            // A facade record opens with its own "Name" item, the summary's
            // name followed by ":Fasad:" and the slot: that name hands the
            // rest of the record to the slot.
            const std::string text = ReadTagString(r);
            int slot = facadeSlot(text);
            // A facade record's name is followed by its values; the summary's
            // own name (which may look like one) by anything else.
            if (slot >= 0) {
                // Looks one tag ahead and goes back, so that whoever reads next still finds that
                // tag.
                const std::size_t at = r.position();
                const std::string following = ReadTagString(r);
                r.seek(at);
                // "House:Fasad:2" followed by "WallArea" goes to slot 2; followed by "MyNr" it
                // becomes the summary's name.
                if (!IsFacadeValueTag(following)) slot = -1;
            }
            if (slot >= 0) {
                fasade_[static_cast<std::size_t>(slot)].FileWork(r, text, ui);
            } else {
                name_ = text;
                // The slot names derive from name_, so they must be rebuilt before the next facade
                // record is looked up.
                nameFacades();
            }
        } else if (tag == "Multi-Steps,RevideratData") {
            const int first = r.i16();
            const int last = r.i16();
            // Checked before the loop stores anything. An empty table is allowed, with last just
            // one below first: 0 and -1 read nothing, while 5 and 3 are refused.
            if (first < 0 || last > 200 || last < first - 1) throw WordedFormatError(11063, "The summary of the drawn building holds a damaged table of revisions.");
            for (int k = first; k <= last; ++k) revideratData_[static_cast<std::size_t>(k)] = r.i16();
        } else {
            bool known = false;
            // Also accepts a facade record that opens directly with its name as the tag, without a
            // "Name" item in front.
            if (const int i = facadeSlot(tag); i >= 0) {
                fasade_[static_cast<std::size_t>(i)].FileWork(r, tag, ui);
                known = true;
            }
            // Setting known ends the search, and a facade record handled above skips it
            // altogether.
            for (std::size_t k = 0; k < std::size(kValueTags) && !known; ++k)
                if (tag == kValueTags[k]) {
                    *values[k] = r.f32();
                    known = true;
                }
        }
        if (r.atEnd()) {
            sketch::Tell(ui, 11062, "The summary of the drawn building ends before its end mark.");
            return;
        }
    }
}

// The caller owns the new record, which has nothing but its number set here.
std::unique_ptr<ArchRecord> EnvelopeRecordMaker::NewFasadeData(std::int16_t nr) const {
    auto rec = std::make_unique<FasadeData>();
    rec->Nr = nr;
    return rec;
}

std::unique_ptr<ArchRecord> EnvelopeRecordMaker::NewSummary() const { return std::make_unique<GraphResultClass>(); }

}  // namespace kd7
