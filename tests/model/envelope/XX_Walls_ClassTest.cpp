/*
 * Checks the list of four facade walls between the building input and the editor. A list built
 * from the input copies each facade's row into a wall, PutThisToOldData writes one wall back,
 * SetDataToForm fills the editor's boxes and GetDataFromForm_Simple reads them again. Two
 * in-memory editors take the place of the window, one of them with a decimal comma. Walls are
 * numbered from 1 while the input's rows start at 0, so wall 2 belongs to row 1.
 */
#include "model/envelope/records/XX_Walls_Class.h"

#include "platform/Errors.h"
#include "model/envelope/BuildingInput.h"

#include <gtest/gtest.h>

#include <map>

namespace kd7 {
namespace {

// Keeps texts in one map and the selections, checks and option buttons together in another, which
// tests read and alter directly. An option button is stored under its group name with the number
// appended. A selection never set reads as -1, so an unset option counts as off.
class FakeWallsEditor final : public WallsEditorView {
public:
    void SetText(const std::string& c, const std::string& t) override { text[c] = t; }
    std::string Text(const std::string& c) const override {
        auto it = text.find(c);
        return it == text.end() ? std::string() : it->second;
    }
    // Three entries in every list, so positions 0 to 2 can be selected.
    int ListCount(const std::string&) const override { return 3; }
    int ListIndex(const std::string& c) const override {
        auto it = index.find(c);
        return it == index.end() ? -1 : it->second;
    }
    void SetListIndex(const std::string& c, int i) override { index[c] = i; }
    int CheckValue(const std::string& c) const override { return ListIndex(c); }
    void SetCheckValue(const std::string& c, int v) override { index[c] = v; }
    bool OptionValue(const std::string& g, int i) const override { return ListIndex(g + std::to_string(i)) == 1; }
    void SetOptionValue(const std::string& g, int i, bool v) override { index[g + std::to_string(i)] = v ? 1 : 0; }
    std::map<std::string, std::string> text;
    std::map<std::string, int> index;
};

BuildingInput Input() {
    BuildingInput p;
    for (int j = 0; j < 4; ++j) {
        // Areas differ from row to row so that a swapped facade shows up.
        p.Bv_Wall(j, 0) = 100.0f + static_cast<float>(j);
        p.Bv_Wall(j, 1) = 0.05f;
        p.Bv_Wall(j, 2) = 0.2f;
        p.Bv_Window(j, 0) = 10.0f + static_cast<float>(j);
        p.Bv_Window(j, 1) = 0.6f;
        p.Bv_Window(j, 2) = 1.2f;
        p.Bv_Window(j, 3) = 80;
        p.Bv_PortArea(j) = 2;
        p.Bv_PortUVal(j) = 1.5f;
    }
    p.Bl_Avskuggning(2) = 1;
    p.Lv_InternalShade = 0.5f;
    return p;
}

TEST(XX_Walls_ClassTest, NewListHoldsTheFourFacadesOfTheInput) {
    const BuildingInput p = Input();
    XX_Walls_Class list(p);
    const char* names[] = {"Söderfasad", "Västerfasad", "Österfasad", "Norrfasad"};
    for (int i = 1; i <= 4; ++i) {
        const XX_WallSimple_Class& w = list.Wall(i).Wall_Simple();
        EXPECT_EQ(list.Wall(i).Name, names[i - 1]);
        EXPECT_TRUE(list.Wall(i).SimpleData);
        EXPECT_FLOAT_EQ(w.WallArea, 100.0f + static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(w.WindowArea, 10.0f + static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(w.WallHeavyIndex, 2);
        EXPECT_FLOAT_EQ(w.WindowGlasArea, 80);
        EXPECT_FLOAT_EQ(w.WindowIndCur, 0.5f);
        EXPECT_FLOAT_EQ(w.PortArea, 2);
    }
    EXPECT_FLOAT_EQ(list.Wall(3).Wall_Simple().WindowShade, 1);
    // Setting the count alone gives no fifth wall to reach.
    list.SetNrOfWall(5);
    EXPECT_THROW(list.Wall(5), RangeError);
    EXPECT_EQ(list.Get_IntertiaIndex(0.01f), 2);
}

TEST(XX_Walls_ClassTest, WritingBackTurnsTheClassIntoATherMass) {
    BuildingInput p = Input();
    XX_Walls_Class list(p);
    XX_WallSimple_Class& w = list.Wall(2).Wall_Simple();
    w.WallHeavyIndex = 3;
    w.WallArea = 55;
    w.WindowShade = 0.5f;  // halves to the even whole number
    list.Wall(2).PutThisToOldData(list, 2, p);
    EXPECT_FLOAT_EQ(p.Bv_Wall(1, 0), 55);
    EXPECT_FLOAT_EQ(p.Bv_Wall(1, 1), 0.0075f);
    EXPECT_EQ(p.Bl_Avskuggning(1), 0);
    // Class 1 writes 0.05 where class 3 wrote 0.0075. The shade of 1.5 rounds up to 2 where 0.5
    // fell to 0, both to the even neighbour.
    w.WallHeavyIndex = 1;
    w.WindowShade = 1.5f;
    list.Wall(2).PutThisToOldData(list, 2, p);
    EXPECT_FLOAT_EQ(p.Bv_Wall(1, 1), 0.05f);
    EXPECT_EQ(p.Bl_Avskuggning(1), 2);
}

TEST(XX_Walls_ClassTest, EditorTransferBothWays) {
    XX_Walls_Class list(Input());
    XX_Wall_Class& wall = list.Wall(1);
    wall.Wall_Simple().WindowProp = 2;
    wall.Wall_Simple().SameAs_F = 5;  // beyond the list: selection unchanged
    FakeWallsEditor view;
    list.SetDataToForm(view, 1);
    EXPECT_EQ(view.text["Namn_Text"], "Söderfasad");
    EXPECT_EQ(view.text["Area_Text"], "100");
    EXPECT_EQ(view.text["WindowGlasPart_Text"], "80");
    EXPECT_EQ(view.text["PortUVal_Text"], "1.5");
    // Uses count because operator[] would insert the missing key; zero shows that the selection
    // was never set.
    EXPECT_EQ(view.index.count("FasadData_Combo"), 0u);
    EXPECT_EQ(view.index["WindowRefFak_Option2"], 1);

    view.text["Area_Text"] = "123,5";
    view.text["Namn_Text"] = "Syd";
    view.index["WindowSheild_Check"] = 1;
    // The fake does not clear the other buttons of a group, so both are set by hand.
    view.index["WindowRefFak_Option2"] = 0;
    view.index["WindowRefFak_Option1"] = 1;
    wall.GetDataFromForm_Simple(view);
    EXPECT_EQ(wall.Name, "Syd");
    EXPECT_FLOAT_EQ(wall.Wall_Simple().WallArea, 123.5f);
    EXPECT_FLOAT_EQ(wall.Wall_Simple().WindowShade, 1);
    EXPECT_FLOAT_EQ(wall.Wall_Simple().WindowProp, 1);
}

// An editor of the decimal comma.
class CommaWallsEditor final : public WallsEditorView {
public:
    // Holds a FakeWallsEditor instead of deriving from it, as that class is final; only the
    // decimal sign differs.
    FakeWallsEditor boxes;
    char DecimalSign() const override { return ','; }
    void SetText(const std::string& c, const std::string& t) override { boxes.SetText(c, t); }
    std::string Text(const std::string& c) const override { return boxes.Text(c); }
    int ListCount(const std::string& c) const override { return boxes.ListCount(c); }
    int ListIndex(const std::string& c) const override { return boxes.ListIndex(c); }
    void SetListIndex(const std::string& c, int i) override { boxes.SetListIndex(c, i); }
    int CheckValue(const std::string& c) const override { return boxes.CheckValue(c); }
    void SetCheckValue(const std::string& c, int v) override { boxes.SetCheckValue(c, v); }
    bool OptionValue(const std::string& g, int i) const override { return boxes.OptionValue(g, i); }
    void SetOptionValue(const std::string& g, int i, bool v) override { boxes.SetOptionValue(g, i, v); }
};

// Values finer than their boxes show: a box left as shown (in the editor's
// decimal sign) keeps the stored value itself; one typed in either sign is
// read as typed.
TEST(XX_Walls_ClassTest, ABoxLeftAsShownInTheEditorsDecimalSignKeepsTheStoredValue) {
    XX_Walls_Class list(Input());
    XX_WallSimple_Class& w = list.Wall(1).Wall_Simple();
    // Read back from its text, 0.123456 would become 0.123, so the digits beyond those shown
    // reveal whether the stored value survived.
    w.WallUval = 0.123456f;
    w.WindowSolarfactor = 0.654321f;
    w.PortUVal = 1.23456f;
    CommaWallsEditor view;
    list.SetDataToForm(view, 1);
    ASSERT_EQ(view.Text("UVal_Text"), "0,123");
    ASSERT_EQ(view.Text("PortUVal_Text"), "1,235");
    const struct {
        const char* box;
        const char* typed;  // nullptr: left as shown
        // A pointer to member, so that each row names the field it checks.
        float XX_WallSimple_Class::*value;
        float expected;
    } rows[] = {
        {"UVal_Text", nullptr, &XX_WallSimple_Class::WallUval, 0.123456f},
        {"WindowSolarFactor_Text", nullptr, &XX_WallSimple_Class::WindowSolarfactor, 0.654321f},
        {"PortUVal_Text", nullptr, &XX_WallSimple_Class::PortUVal, 1.23456f},
        {"UVal_Text", "0,125", &XX_WallSimple_Class::WallUval, 0.125f},
        {"PortUVal_Text", "1.5", &XX_WallSimple_Class::PortUVal, 1.5f},
    };
    // Each row gets a fresh list and editor, so text typed for one row cannot reach the next.
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.box) + " " + (r.typed ? r.typed : "as shown"));
        XX_Walls_Class again(Input());
        XX_WallSimple_Class& v = again.Wall(1).Wall_Simple();
        // v refers into the list, so this overwrites the values of wall 1 there.
        v = w;
        CommaWallsEditor shown;
        again.SetDataToForm(shown, 1);
        if (r.typed) shown.SetText(r.box, r.typed);
        again.Wall(1).GetDataFromForm_Simple(shown);
        // Exact equality, since a kept value must match to the last bit.
        EXPECT_EQ(v.*r.value, r.expected);
    }
}

}  // namespace
}  // namespace kd7
