/*
 * Moves the values of four facades between the building input arrays, one record per wall and the
 * boxes of the walls editor. SetFromOldData and PutThisToOldData are the way in and out of the
 * input, the SetDataToForm and GetDataFromForm methods the way to and from the editor, and both
 * pairs meet in the record that Wall_Simple gives. A wall can instead be held as a list of parts;
 * MakeComplex and MakeSimple switch between the two forms. Heaviness is a class in the editor and
 * a mass in the input, so PutThisToOldData derives the mass from the class.
 */
#include "model/envelope/records/XX_Walls_Class.h"

#include "platform/Errors.h"
#include <cmath>
#include "platform/Numerics.h"
#include "model/envelope/BuildingInput.h"
#include "base/NumberFormats.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {

// What a field shows is what it reads back: no single-precision tail, the
// quantity's usual decimals, the editor's decimal sign.
std::string Plain(const WallsEditorView& view, float v, int decimals) {
    return FieldNumber(v, decimals, view.DecimalSign());
}

// Numbers typed in the editor: "," and "." both count as the decimal sign.
// A box still showing the stored value's text keeps the stored value.
float Typed(const WallsEditorView& view, const char* control, float stored, int decimals) {
    std::string s = view.Text(control);
    // The box shows a rounded number, so reading an untouched box back would cut the stored value
    // to the decimals shown.
    if (FieldUnchanged(s, stored, decimals, view.DecimalSign())) return stored;
    for (char& c : s)
        if (c == ',') c = '.';
    return CSng(Val(s));
}

}  // namespace

// The record is made when first asked for here. The reference is good until the wall is assigned
// to or destroyed.
XX_WallSimple_Class& XX_Wall_Class::Wall_Simple() {
    if (!simple_) simple_ = std::make_unique<XX_WallSimple_Class>();
    return *simple_;
}

const XX_WallSimple_Class& XX_Wall_Class::Wall_Simple() const {
    // Reading must not change the wall, so walls without a record share this one empty record of
    // zeros.
    static const XX_WallSimple_Class kEmpty{};
    return simple_ ? *simple_ : kEmpty;
}

void XX_Wall_Class::SetFromOldData(const XX_Walls_Class& parent, int number, const BuildingInput& in) {
    // Walls count from 1, the input arrays from 0: wall 1 uses index 0 and wall 4 index 3.
    const int j = number - 1;
    XX_WallSimple_Class& w = Wall_Simple();
    SimpleData = true;
    w.SameAs_A = 0;
    w.SameAs_F = 0;
    w.WallArea = in.Bv_Wall(j, 0);
    w.WallHeavyIndex = parent.Get_IntertiaIndex(in.Bv_Wall(j, 1));
    w.WallHeavy = in.Bv_Wall(j, 1);
    w.WallUval = in.Bv_Wall(j, 2);
    w.SameAs_W = 0;
    w.WindowArea = in.Bv_Window(j, 0);
    w.WindowSolarfactor = in.Bv_Window(j, 1);
    w.WindowUval = in.Bv_Window(j, 2);
    w.WindowGlasArea = in.Bv_Window(j, 3);
    w.WindowIndCur = in.Lv_InternalShade;
    w.WindowShade = static_cast<float>(in.Bl_Avskuggning(j));
    w.WindowProp = 0;
    w.SameAs_P = 0;
    w.PortArea = in.Bv_PortArea(j);
    w.PortUVal = in.Bv_PortUVal(j);
}

// Writes the simple record; the parts of a complex wall are not looked at, so such a wall has to
// go through MakeSimple first for its area and U-value to arrive.
void XX_Wall_Class::PutThisToOldData(const XX_Walls_Class& parent, int number, BuildingInput& in) {
    const int j = number - 1;
    XX_WallSimple_Class& w = Wall_Simple();
    SimpleData = true;
    in.Bv_Wall(j, 0) = w.WallArea;
    // The class decides the mass: class 1 writes 0.05 and class 3 writes 0.0075, whatever
    // WallHeavy held before.
    w.WallHeavy = parent.HeavinessOfIndex(w.WallHeavyIndex);
    in.Bv_Wall(j, 1) = w.WallHeavy;
    in.Bv_Wall(j, 2) = w.WallUval;
    in.Bv_Window(j, 0) = w.WindowArea;
    in.Bv_Window(j, 1) = w.WindowSolarfactor;
    in.Bv_Window(j, 2) = w.WindowUval;
    in.Bv_Window(j, 3) = w.WindowGlasArea;
    // The input has one such value and not one per facade, so when several walls are written the
    // last one decides.
    in.Lv_InternalShade = w.WindowIndCur;
    in.Bl_Avskuggning(j) = CInt(w.WindowShade);
    in.Bv_PortArea(j) = w.PortArea;
    in.Bv_PortUVal(j) = w.PortUVal;
}

double XX_Wall_Class::PartsArea() const {
    double a = 0;
    for (const XX_WallComplexPart& p : Parts) a += p.Area;
    return a;
}

// Each part counts by its area: 20 at 0.2 and 5 at 0.7 give 4 + 3.5 = 7.5, and divided by 25 that
// is 0.3.
double XX_Wall_Class::PartsUValue() const {
    double a = 0, ua = 0;
    for (const XX_WallComplexPart& p : Parts) {
        a += p.Area;
        ua += static_cast<double>(p.Area) * p.Uval;
    }
    return a > 0 ? ua / a : 0.0;
}

void XX_Wall_Class::MakeComplex() {
    if (!SimpleData) return;
    const XX_WallSimple_Class& w = Wall_Simple();
    // The part takes over area and U-value; heaviness, windows and doors have no place in a part
    // and stay in the record.
    Parts = {XX_WallComplexPart{Name, w.WallArea, w.WallUval}};
    SimpleData = false;
}

void XX_Wall_Class::MakeSimple() {
    if (SimpleData) return;
    XX_WallSimple_Class& w = Wall_Simple();
    // Sum and mean are taken before the parts are cleared. Without parts both become 0, replacing
    // what the record held.
    w.WallArea = static_cast<float>(PartsArea());
    w.WallUval = static_cast<float>(PartsUValue());
    Parts.clear();
    SimpleData = true;
}

void XX_Wall_Class::SetDataToForm(WallsEditorView& view) const {
    if (SimpleData) SetDataToForm_Simple(view);
    else SetDataToForm_Complex(view);
}

void XX_Wall_Class::SetDataToForm_Simple(WallsEditorView& view) const {
    const XX_WallSimple_Class& w = Wall_Simple();
    view.SetText("Namn_Text", Name);
    if (w.SameAs_A < view.ListCount("AllData_Combo")) view.SetListIndex("AllData_Combo", w.SameAs_A);
    // The flag of -1 also sets each group's own combo; with 0 the group's boxes are filled and its
    // combo is left alone.
    SetDataToForm_SimpleF(view, -1);
    SetDataToForm_SimpleW(view, -1);
    SetDataToForm_SimpleP(view, -1);
}

void XX_Wall_Class::SetDataToForm_SimpleF(WallsEditorView& view, int flag) const {
    const XX_WallSimple_Class& w = Wall_Simple();
    if (flag != 0 && w.SameAs_F < view.ListCount("FasadData_Combo")) view.SetListIndex("FasadData_Combo", w.SameAs_F);
    view.SetText("Area_Text", Plain(view, w.WallArea, kAreaDecimals));
    view.SetText("Intertia_Text", Plain(view, w.WallHeavyIndex, kFactorDecimals));
    view.SetText("UVal_Text", Plain(view, w.WallUval, kUValueDecimals));
}

void XX_Wall_Class::SetDataToForm_SimpleW(WallsEditorView& view, int flag) const {
    const XX_WallSimple_Class& w = Wall_Simple();
    if (flag != 0 && w.SameAs_W < view.ListCount("WindowData_Combo")) view.SetListIndex("WindowData_Combo", w.SameAs_W);
    view.SetText("WindowArea_Text", Plain(view, w.WindowArea, kAreaDecimals));
    view.SetText("WindowGlasPart_Text", Plain(view, w.WindowGlasArea, kPercentDecimals));
    view.SetText("WindowSolarFactor_Text", Plain(view, w.WindowSolarfactor, kFactorDecimals));
    view.SetText("WindowUVal_Text", Plain(view, w.WindowUval, kUValueDecimals));
    view.SetText("WindowCurtain_Text", Plain(view, w.WindowIndCur, kFactorDecimals));
    view.SetCheckValue("WindowSheild_Check", static_cast<int>(w.WindowShade));
    const int option = static_cast<int>(w.WindowProp);
    // A reflection choice outside the three buttons selects none.
    if (option >= 0 && option <= 2) view.SetOptionValue("WindowRefFak_Option", option, true);
}

void XX_Wall_Class::SetDataToForm_SimpleP(WallsEditorView& view, int flag) const {
    const XX_WallSimple_Class& w = Wall_Simple();
    if (flag != 0 && w.SameAs_P < view.ListCount("PortData_Combo")) view.SetListIndex("PortData_Combo", w.SameAs_P);
    view.SetText("PortArea_Text", Plain(view, w.PortArea, kAreaDecimals));
    view.SetText("PortUVal_Text", Plain(view, w.PortUVal, kUValueDecimals));
}

void XX_Wall_Class::GetDataFromForm_Simple(const WallsEditorView& view) {
    Name = view.Text("Namn_Text");
    Wall_Simple().SameAs_A = static_cast<std::int16_t>(view.ListIndex("AllData_Combo"));
    GetDataFromForm_SimpleF(view);
    GetDataFromForm_SimpleW(view);
    GetDataFromForm_SimpleP(view);
}

void XX_Wall_Class::GetDataFromForm_SimpleF(const WallsEditorView& view) {
    XX_WallSimple_Class& w = Wall_Simple();
    w.SameAs_F = static_cast<std::int16_t>(view.ListIndex("FasadData_Combo"));
    w.WallArea = Typed(view, "Area_Text", w.WallArea, kAreaDecimals);
    // This changes the class alone; WallHeavy follows when PutThisToOldData runs.
    w.WallHeavyIndex = Typed(view, "Intertia_Text", w.WallHeavyIndex, kFactorDecimals);
    w.WallUval = Typed(view, "UVal_Text", w.WallUval, kUValueDecimals);
}

void XX_Wall_Class::GetDataFromForm_SimpleW(const WallsEditorView& view) {
    XX_WallSimple_Class& w = Wall_Simple();
    w.SameAs_W = static_cast<std::int16_t>(view.ListIndex("WindowData_Combo"));
    w.WindowArea = Typed(view, "WindowArea_Text", w.WindowArea, kAreaDecimals);
    w.WindowGlasArea = Typed(view, "WindowGlasPart_Text", w.WindowGlasArea, kPercentDecimals);
    w.WindowSolarfactor = Typed(view, "WindowSolarFactor_Text", w.WindowSolarfactor, kFactorDecimals);
    w.WindowUval = Typed(view, "WindowUVal_Text", w.WindowUval, kUValueDecimals);
    w.WindowIndCur = Typed(view, "WindowCurtain_Text", w.WindowIndCur, kFactorDecimals);
    w.WindowShade = static_cast<float>(view.CheckValue("WindowSheild_Check"));
    // The first button that is set wins. With none set WindowProp keeps its value, so one that has
    // no button, such as a percentage of 72, is not overwritten.
    for (int i = 0; i <= 2; ++i)
        if (view.OptionValue("WindowRefFak_Option", i)) {
            w.WindowProp = static_cast<float>(i);
            break;
        }
}

void XX_Wall_Class::GetDataFromForm_SimpleP(const WallsEditorView& view) {
    XX_WallSimple_Class& w = Wall_Simple();
    w.SameAs_P = static_cast<std::int16_t>(view.ListIndex("PortData_Combo"));
    w.PortArea = Typed(view, "PortArea_Text", w.PortArea, kAreaDecimals);
    w.PortUVal = Typed(view, "PortUVal_Text", w.PortUVal, kUValueDecimals);
}

namespace {
// The order is that of the input's facade indexes 0 to 3, with west before east; reordering would
// put names on the wrong walls.
constexpr const char* kWallNames[4] = {"Söderfasad", "Västerfasad", "Österfasad", "Norrfasad"};
}

XX_Walls_Class::XX_Walls_Class() {
    for (int i = 0; i < 4; ++i) {
        walls_[static_cast<std::size_t>(i)].Name = kWallNames[i];
        walls_[static_cast<std::size_t>(i)].Wall_Simple();
    }
}

XX_Walls_Class::XX_Walls_Class(const BuildingInput& input) {
    for (int i = 1; i <= 4; ++i) {
        // The object passed is still under construction; that works because its members are
        // already built and Get_IntertiaIndex reads none of them.
        walls_[static_cast<std::size_t>(i - 1)].SetFromOldData(*this, i, input);
        walls_[static_cast<std::size_t>(i - 1)].Name = kWallNames[i - 1];
    }
}

XX_Wall_Class& XX_Walls_Class::Wall(int i) {
    if (i < 1 || i > 4) SubscriptOutOfRange();
    return walls_[static_cast<std::size_t>(i - 1)];
}

const XX_Wall_Class& XX_Walls_Class::Wall(int i) const {
    if (i < 1 || i > 4) SubscriptOutOfRange();
    return walls_[static_cast<std::size_t>(i - 1)];
}


std::int16_t XX_Walls_Class::Get_IntertiaIndex(float) const { return 2; }

float XX_Walls_Class::HeavinessOfIndex(float index) const {
    // Classes 1, 2, 3 are the light, medium and heavy values of the
    // heaviness classes 0, 1, 2; anything else counts as medium.
    const int k = static_cast<int>(std::lround(index));
    if (k == 1) return 0.05f;
    if (k == 3) return 0.0075f;
    return 0.02f;
}

}  // namespace kd7
