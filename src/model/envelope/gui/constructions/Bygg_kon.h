#pragma once
// The construction overview window ("Byggnaden"), thin over
// `ConstructionOverview`: the envelope as a whole (UA, mean heaviness,
// floor area and volume on the areas panel, leakage with its graph,
// internal mass, orientation) and the U-value summary with its printout.
// OK hands the fields to the presenter's commit and closes only when it
// went through; Cancel drops the draft.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "print/PageForm.h"

#include <QDialog>
#include <QPointer>

#include <vector>

#include <filesystem>
#include <functional>
#include <memory>

namespace Ui {
class Bygg_kon;
}

class QLineEdit;
class QLabel;
class QTableWidget;

namespace kd7 {

class ProgramSettings;
class UmItegated;
class Kon_wall;
class Val_ori;
class Walls;
class Kon_Port;
class Kon_win;
class Kon_roof;
class Kon_floor;
class Kon_base;
class Tyngdmodel;
class BBR;

class Bygg_kon : public QDialog {
    Q_OBJECT
public:
    Bygg_kon(const KD7module& project, KD7module& target, ConstructionOverview::Services services,
             QWidget* parent = nullptr);
    ~Bygg_kon() override;

    // The printout of the summary goes to a PDF the user picks.
    void SetPrintout(ProgramSettings& settings, PageFormSources form);

    ConstructionOverview& presenter() { return *presenter_; }
    // Shows the areas panel, the summary panel or the face.
    void showAreas();
    void showSummary();
    void showFace();
    QTableWidget* summaryTable() const;
    // Prints the summary into `file` (the printout without the file question).
    std::string printSummary(const std::filesystem::path& file);

    // The thermal-bridge editor over the draft's model (the button "KÖLDBRYGGOR").
    UmItegated* openBridges();
    // The orientation dialog (the button "Orientering") over the angle field
    // and the draft's facades.
    Val_ori* openOrientation();
    // The facade wall editor over the draft (the button "FASADER").
    Kon_wall* openWalls();
    // The door editor over the draft (the button "PORTAR").
    Kon_Port* openDoors();
    // The simple wall list (the button "VÄGGAR"); its editor's OK goes into the draft.
    Walls* openWallList();
    // The window editor (the button "FÖNSTER"), the roof editor ("TAK") and
    // the storey editor (the areas panel's "Våningsplan").
    Kon_win* openWindows();
    Kon_roof* openRoof();
    Kon_floor* openFloors();
    // The ground construction editor (the ground button), in the extended
    // layout when the program setting asks for it.
    Kon_base* openGround();
    // The internal thermal-mass window. No button of the overview opens
    // it: it calculates and stores nothing, so a user would meet only its
    // empty boxes.
    Tyngdmodel* openMassModel();
    // The regulation text viewer (the button "BBR 2006:12"), beside the
    // overview, not modal; its pages come from the program's data folder.
    BBR* openRegulationText();

    // The leakage window hands its two figures to the leakage fields.
    void setLeakage(const std::string& leaking, const std::string& leakfakt);

    void accept() override;
    // Cancel, Escape and the close box wait for an open part editor: it
    // is closed by its own OK or Cancel first.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor's steps, in tab order.
    void connectFields(const KD7module& project);
    void connectPartButtons();
    void buildSummaryTable();
    void connectField(QLineEdit* box, std::string& field, void (ConstructionOverview::*changed)());
    void showFields();
    void refresh();
    void drawLeaking();
    void drawHouse();
    void fillSummary();
    // One part editor of a kind, over the draft; the overview waits while
    // it is open and shows the totals again when it closes.
    template <class Editor, class... Args>
    Editor* openEditor(const char* name, Args&&... args);
    // A part editor is not modal but exclusive: the overview's controls wait
    // while it is open, so the draft is changed by one window at a time,
    // and the Tools menu's helpers still reach the editor.
    void holdWhileEditing(QDialog& editor);
    std::vector<QPointer<QObject>> editors_;

    KD7module& target_;
    UserDialogs& ui;
    std::unique_ptr<ConstructionOverview> presenter_;
    std::unique_ptr<Ui::Bygg_kon> form_;
    ProgramSettings* printSettings_ = nullptr;
    PageFormSources printForm_;
    bool showing_ = false;
    kd7::Texts text_;
    QLabel* house_ = nullptr;
};

}  // namespace kd7
