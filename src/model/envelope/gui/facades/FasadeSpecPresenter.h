#pragma once
// The facade specification editor's logic without a window: the facade
// records of one surface kind, a working copy of one of them as a list of
// construction parts (each covering the rest of the surface, a share, an
// area or a number of pieces), the checks before it is saved, and the hand
// back of the chosen record to the body editor.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/records/FasadeData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

class FasadeSpecPresenter {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        EditorCommitHooks hooks;
        // The program's: the boxes and the part list show their figures in
        // it (typing takes either sign), and it is handed on to the
        // construction window this one opens.
        char decimalSign = '.';
    };

    FasadeSpecPresenter(KD7ArchFile& arch, Services services);

    // Set by the opener before Load: the surface kind (0 roof, 1 wall,
    // 2 base, 3 advanced), the record to open (0 none), the opener's surface.
    int Types = 0;
    int IndexToEdit = 0;
    int FasadNr = 0;

    // The window's opening: the list of this kind, the record to show.
    void Load();
    std::string Caption() const;
    std::string AddCaption() const { return text(4012) + " " + Caption(); }
    std::string DelCaption() const { return text(4014) + " " + Caption(); }
    std::vector<std::string> FacadeList() const;
    // List position of IndexToEdit; -1 when it is not listed.
    int FacadePosition() const;
    bool NoData() const { return records_.empty(); }
    std::vector<std::string> Constructions() const;

    // Choosing a facade in the list; asks first when the copy was changed.
    void ChooseFacade(int position);
    bool HasCopy() const { return hasCopy_; }
    const FasadeData::Values& Copy() const { return copy_; }
    // The copy differs from the stored record.
    bool Changed() const;

    // The parts.
    std::vector<std::string> PartList() const;
    float SumParts() const;
    // The sum of the parts' measures as the window shows it.
    std::string SumText() const;
    int PartCount() const { return static_cast<int>(copy_.refs.size()); }
    // The count box: limited to 1..255; a text that is not a number is kept
    // back until Save tells it.
    void SetPartCountText(const std::string& text);
    int ConstructIndex() const { return constructIndex_; }
    void SelectPart(int position);
    void SetAmountText(const std::string& text);
    const std::string& AmountText() const { return amountText_; }
    void ChooseMeasureType(int k);
    int NewMeasureType() const { return newMeasureType_; }
    // The construction list's entry k (construction k + 1) for the selected part.
    void ChooseConstruction(int listPosition);
    // "Lägg till" then OK in the part panel.
    void AddPart(int listPosition, const std::string& amountText);
    // Asks; the only part stays.
    void DeletePart();

    // Record fields.
    void SetName(const std::string& t) { copy_.name = t; }
    void SetMenuType(int k);
    void SetFormType(int k) { copy_.formType = static_cast<std::int16_t>(k); }
    void SetTempType(int k) { copy_.tempType = static_cast<std::int16_t>(k); }
    void SetFormFactorText(const std::string& t) { formFactorText_ = t; }
    void SetTempText(const std::string& t) { tempText_ = t; }
    void SetZoneText(const std::string& t) { zoneText_ = t; }
    const std::string& FormFactorText() const { return formFactorText_; }
    const std::string& TempText() const { return tempText_; }
    const std::string& ZoneText() const { return zoneText_; }

    // "Spara": the checks (questions) and the write. False when a question
    // stopped it or a box is not a number.
    bool StorIt();
    // "Spara dessa data och återgå": saves, and hands the record back
    // through `back(FasadNr, IndexToEdit)`; false (the window stays) when
    // the save stopped.
    bool Store(const std::function<void(int surface, int record)>& back);

    // "Skapa en ny": a new construction record; its number.
    int NewConstruct();
    KD7ArchFile& Arch() { return arch_; }
    const Services& services() const { return s_; }

    void AddFasade();
    // Asks; the last record of the model is never deleted.
    void DelFasade();

private:
    std::string text(int n) const;
    FasadeData* record(int i) const;
    void fillList();
    void read(int i);
    bool readFields(FasadeData::Values& v);
    std::string Text(float v) const;
    // A box's number: the stored value while it shows what it was given.
    std::optional<double> boxValue(const std::string& text, float stored) const;

    KD7ArchFile& arch_;
    Services s_;
    std::vector<int> records_;
    int oldIndexToEdit_ = -1;
    bool hasCopy_ = false;
    FasadeData::Values copy_;
    int constructIndex_ = 0;
    int newMeasureType_ = 0;
    std::string amountText_, formFactorText_, tempText_, zoneText_;
    bool countBad_ = false, amountBad_ = false;
    std::string badText_;
};

}  // namespace kd7
