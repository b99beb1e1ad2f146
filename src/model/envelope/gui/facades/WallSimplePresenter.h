#pragma once
// The simple wall editor's logic without a window: one wall of the simple
// wall list as its editor's controls hold it (by name), the borrowing lists
// that take the whole wall or one group from another wall, and the standard
// solar protections written into the wall's slot of the solar-protection
// tables. OK reads the controls back into the wall.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/records/SolarProtectionTables.h"
#include "model/envelope/records/XX_Walls_Class.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

class WallSimplePresenter final : public WallsEditorView {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        EditorCommitHooks hooks;
        // The program's: the boxes show their figures in it, typing takes either.
        char decimalSign = '.';
    };
    // The three groups and their lists.
    enum Group { Facade, Window, Door };
    static const char* ListOf(Group g);

    WallSimplePresenter(XX_Walls_Class& walls, SolarProtectionTables& tables, int wallIndex, Services services);

    int WallIndex() const { return wallIndex_; }
    int F_Index() const { return fIndex_; }
    std::vector<std::string> Entries() const;

    // A choice in a group list or in the whole-wall list.
    void ChooseGroup(Group g, int position);
    void ChooseAll(int position);
    bool GroupEnabled(Group g) const { return enabled_[static_cast<std::size_t>(g)]; }
    bool ListsEnabled() const { return listsEnabled_; }

    // Standard solar protection k (0..5); false with a message when the
    // wall has no slot in the tables.
    bool StdSel(int k);
    // TA(0..5): winter direct, winter diffuse, winter limit, summer limit,
    // summer direct, summer diffuse of the wall's slot.
    std::string TA(int i) const;

    // OK: false (the user told) when a box is not a number.
    bool Ok();

    // WallsEditorView
    void SetText(const std::string& control, const std::string& text) override { texts_[control] = text; }
    std::string Text(const std::string& control) const override;
    int ListCount(const std::string& combo) const override;
    int ListIndex(const std::string& combo) const override;
    void SetListIndex(const std::string& combo, int index) override;
    int CheckValue(const std::string& check) const override;
    void SetCheckValue(const std::string& check, int value) override { checks_[check] = value; }
    bool OptionValue(const std::string& group, int index) const override;
    void SetOptionValue(const std::string& group, int index, bool value) override;
    char DecimalSign() const override { return s_.decimalSign ? s_.decimalSign : '.'; }

private:
    std::string text(int n) const;
    int slot() const { return wallIndex_ + 1; }

    XX_Walls_Class& walls_;
    SolarProtectionTables& tables_;
    int wallIndex_;
    Services s_;
    int fIndex_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, int> lists_, checks_;
    std::map<std::string, int> options_;
    std::array<bool, 3> enabled_{true, true, true};
    bool listsEnabled_ = true;
};

}  // namespace kd7
