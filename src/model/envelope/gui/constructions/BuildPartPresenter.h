#pragma once
// The building body editor's logic without a window: a working copy of one
// body of the drawn building (name, centre, plan lengths, turn, heights,
// storeys, internal mass and the facade record of each of its six
// surfaces), the checks before the copy is written, switching to another
// body and the several-heights panel. Nothing reaches the body before Apply.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/sketch/CubeClass.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

class BuildPartPresenter {
public:
    // The number boxes, in the order of the window.
    enum Field { Heights, Baselevel, UndergroundLevel, Xo, Yo, XL, YL, Angle, NrFloor, Fleffekt, FieldCount };
    static const char* FieldName(Field f);
    // The field's label in the chosen language, as its box is captioned.
    std::string FieldLabel(Field f) const;

    struct Services {
        UserDialogs& ui;
        // Language text n.
        kd7::Texts text;
        EditorCommitHooks hooks;
        // After OK wrote the body: the sketch selects it at its centre and redraws.
        std::function<void(int body, float x, float y)> selectAndRedraw;
        // After Apply wrote the body: the sketch redraws.
        std::function<void()> redraw;
        // The program's: the boxes show their figures in it (typing takes
        // either sign), and it is handed on to the windows this one opens.
        char decimalSign = '.';
    };

    BuildPartPresenter(KD7ArchFile& arch, Services services);

    // Fills the copy and the boxes from body `body` (1..CubeNr); clears the marks.
    void Load(int body);
    KD7ArchFile& Arch() { return arch_; }
    int ValdFigur() const { return valdFigur_; }
    int Status() const { return status_; }

    const CubeClass::Values& Copy() const { return copy_; }
    std::vector<std::string> BodyList() const;

    // Surface i: 0 roof, 1..4 walls, 5 base. A wall's list starts with the
    // four wall entries; then every facade record of the model.
    std::vector<std::string> SurfaceEntries(int i) const;
    // The list position of the surface's reference; -1 shows nothing.
    int SurfacePosition(int i) const;
    // A wall pointing to another wall has no "Ändra" button.
    bool ChangeVisible(int i) const;

    // What the user does; each marks its own box.
    void SetName(const std::string& text);
    void SetText(Field f, const std::string& text);
    const std::string& Text(Field f) const { return texts_[static_cast<std::size_t>(f)]; }
    void ChooseHeavyness(int k);
    void ChooseSurface(int i, int position);
    // The facade editor's hand back: surface i takes facade record `record`
    // (none when 0); surfaces whose copy equals the body lose their mark.
    void SetFasadDataRefTemp(int i, int record);
    // The facade record the "Ändra" of surface i opens (0 none) and its kind.
    int FacadeToEdit(int i) const;
    static int SurfaceKind(int i) { return i == 0 ? 0 : i == 5 ? 2 : 1; }

    // The marked (yellow) boxes by control name ("Namn", "Xo", "SelFasade(2)", "Tyngd(1)" …).
    bool Marked(const std::string& control) const { return marked_.count(control) > 0; }
    // The change marker: the copy holds edits that Apply has not written.
    bool Pending() const { return pending_; }
    void MarkPending() { pending_ = true; }
    const Services& services() const { return s_; }
    // The sign the program has now; the next Load shows the boxes in it.
    void SetDecimalSign(char sign) { s_.decimalSign = sign ? sign : '.'; }

    // "Spara": checks the copy and writes it into the body; false (with a
    // message) when a box is not a number, a wall's facade chain ends
    // nowhere, or the body leaves the site.
    bool Apply();
    // "Ok": Apply, then the sketch is rebuilt and the body selected. False
    // when Apply refused: the window stays open with the copy.
    bool Ok();
    // "Avbryt": the copy is dropped.
    void Cancel();

    // Choosing another body (1..CubeNr) in the body list. With pending
    // edits the user is asked: Yes applies and switches, No drops and
    // switches, Cancel stays (false).
    bool SwitchTo(int body);

    // The several-heights panel: the bodies at list positions `positions`
    // (0-based) get the typed height of the Heights box, straight into the model.
    std::string MultiHeightText() const;
    bool MultiHeightDo(const std::vector<int>& positions);

private:
    std::string text(int n) const;
    // The box's number, or nothing (after telling the user).
    bool readNumbers(std::array<double, FieldCount>& v);
    void fillTexts();
    // The text a box is given for the copy's value of field f.
    std::string shown(Field f) const;
    char sign() const { return s_.decimalSign ? s_.decimalSign : '.'; }
    void mark(const std::string& control, bool pendingToo);

    KD7ArchFile& arch_;
    Services s_;
    int valdFigur_ = 0;
    int status_ = 0;
    CubeClass::Values copy_;
    std::array<std::string, FieldCount> texts_;
    std::set<std::string> marked_;
    bool pending_ = false;
};

}  // namespace kd7
