#pragma once
// The construction specification editor's logic without a window: the
// construction records of the drawn building, a working copy of one of
// them (kind, U-value, thickness, heaviness, leakage description, glazing,
// solar factor and shading), the question before a changed copy is
// dropped, adding and deleting constructions.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/sketch/ConstructData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

class ConstructSpecPresenter {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        EditorCommitHooks hooks;
        // The program's: the boxes and the leakage window show their
        // figures in it; typing takes either sign.
        char decimalSign = '.';
    };
    // The number boxes.
    enum Field { UVal, Thickness, GlasPart, SolarFactor, FieldCount };
    static const char* FieldName(Field f);
    // The field's label in the chosen language, as its box is captioned.
    std::string FieldLabel(Field f) const;

    ConstructSpecPresenter(KD7ArchFile& arch, Services services);

    // Set by the opener before Load: the construction to show (1-based; any
    // other value shows none).
    int IndexToEdit = -1;
    int ReturnPosition() const { return returnPosition_; }

    void Load();
    std::vector<std::string> ConstructList() const;
    // List position of the shown construction; -1 none.
    int ListPosition() const { return hasCopy_ ? IndexToEdit - 1 : -1; }
    // Nothing chosen yet: the kind panels are covered.
    bool NoSel() const { return !hasCopy_; }
    std::vector<std::string> LeakageList() const;
    // The leakage list's entry of the copy; -1 when the description does not exist.
    int LeakagePosition() const;

    // Choosing entry p; asks first when the copy was changed.
    void Choose(int position);
    const ConstructData::Values& Copy() const { return copy_; }
    bool Changed() const;

    void SetName(const std::string& t) { copy_.name = t; }
    // Kinds 0 roof, 1 wall, 2 base, 3 window, 4 door, 5 advanced; all but
    // windows and the advanced kind have no glazing.
    void SetKind(int k);
    void SetText(Field f, const std::string& t) { texts_[static_cast<std::size_t>(f)] = t; }
    const std::string& Text(Field f) const { return texts_[static_cast<std::size_t>(f)]; }
    // The heaviness option of panel p for value h has index 10 p + h.
    void ChooseHeavynessOption(int index);
    // The options set on the six panels.
    std::array<int, 6> HeavynessOptions() const;
    void SetInternalShades(bool on) { copy_.internalShades = on ? 1 : 0; }
    void SetShades(bool on) { copy_.shades = on ? 1 : 0; }
    UserDialogs& dialogs() const { return s_.ui; }
    const kd7::Texts& texts() const { return s_.text; }
    // The shading device's parameters from the shading-device dialog
    // (direct cold and warm, diffuse cold and warm, lower and upper limit).
    void SetSolarParameters(double dir1, double dir2, double diff1, double diff2, double temp1, double temp2) {
        copy_.solarParDir1 = dir1, copy_.solarParDir2 = dir2;
        copy_.solarParDiff1 = diff1, copy_.solarParDiff2 = diff2;
        copy_.solarParTemp1 = temp1, copy_.solarParTemp2 = temp2;
    }
    void ChooseLeakage(int position);
    // The building whose leakage descriptions the leakage window edits, and
    // the services it uses; its store is a change of the building.
    KD7ArchFile& Arch() { return arch_; }
    UserDialogs& Dialogs() { return s_.ui; }
    const kd7::Texts& Texts() const { return s_.text; }
    char DecimalSign() const { return s_.decimalSign; }
    void LeakagesStored() { s_.hooks.changed("ConstructSpec"); }

    // "Spara": false (the user told) when a box is not a number.
    bool StorIt();
    // "Spara dessa data och återgå": saves; false keeps the window.
    bool Store() { return StorIt(); }

    void Add();
    // Asks; the last construction stays.
    void Delete();

private:
    std::string text(int n) const;
    void read(int i);
    bool readFields(ConstructData::Values& v, bool tell);

    KD7ArchFile& arch_;
    Services s_;
    int returnPosition_ = 0;
    int oldIndexToEdit_ = -1;
    bool hasCopy_ = false;
    ConstructData::Values copy_;
    std::array<std::string, FieldCount> texts_;
};

}  // namespace kd7
