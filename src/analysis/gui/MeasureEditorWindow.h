#pragma once
// The measure editor `TotalAnalysÅtgärd` (class TotalAnalysAtgard: moc reads
// ASCII names only; TotalAnalysAtgard.ui, one
// MeasureInputPage.ui per measure type): name, type and sub-type, the
// type's input page, costs, service life, fixed place, groups,
// precondition and restrictions of one measure. Thin over
// `MeasureEditorForm`: the controls are set from the form with their
// signals blocked, so showing a page never stores anything; a user's edit
// goes to the form's working copy, OK writes it into the analysis, Avbryt
// leaves the analysis as it was.
#include "analysis/MeasureEditorForm.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QFrame;
class QWidget;

namespace Ui {
class TotalAnalysÅtgärd;
class MeasureInputPage;
class GruppÄndring;
class TotalAnalysÅtgärdFrame;
class Detaljer;
class Info_Screen;
class Info_Screen_TextRR;
class TextViewer;
}  // namespace Ui

namespace kd7 {

class UserDialogs;
struct BatchTable;
struct VentilationState;

struct MeasureEditorServices {
    const BuildingInput* building = nullptr;  // the help lines' values and the units' areas
    // The project's last year electricity and hot water (Wh/m², day and
    // night) that size the solar measures' areas.
    float elTotal = 0, hotWater = 0;
    float roomTypes = 0;                      // Ll_Max_rumstyper
    bool batchLoaded = false;
    char decimalSign = '.';
    std::vector<std::string> roomNames;  // Ps_Typename: [i] the name of room type i
    // The composed building's zones for "Välj zoner" (Bv_BatchFiler and its counts).
    const BatchTable* batchTable = nullptr;
    const VentilationState* ventilation = nullptr;  // the extra losses of "Sätt in aktuella data"
    int shadeSelector = 0;                          // the current shading row
    std::string projectFolder;                      // where the system-file dialog opens
    // The system file of a page; none: the file dialog. Empty: nothing chosen.
    std::function<std::string(const MeasureFileChoice&)> chooseFile;
    UserDialogs* dialogs = nullptr;  // the editor's messages; none: a message box
    // The colour of a measure (red in the lowest byte); none: the colour dialog.
    std::function<std::optional<int>(int start)> chooseColour;
    Texts texts;  // the program's language: the summary's sentences (none: Swedish)
};

// Edits measure `measure` (1-based; 0 adds one) of `working` modally;
// true when OK stored it.
bool OpenMeasureEditor(QWidget* parent, TotalAnalysClass& working, int measure, const MeasureEditorServices& services);

class TotalAnalysAtgard : public QDialog {
    Q_OBJECT
public:
    TotalAnalysAtgard(TotalAnalysClass& working, int measure, MeasureEditorServices services,
                      QWidget* parent = nullptr);
    ~TotalAnalysAtgard() override;

    MeasureEditorForm& form() { return *form_; }
    QWidget* inputPage(int index) const;  // the page of type index + 1
    QFrame* groupPanel() const { return groupPanel_; }
    QFrame* picker() const { return picker_; }
    QFrame* detailPanel() const { return details_; }
    QFrame* infoPanel() const { return info_; }
    QFrame* summaryPanel() const { return summary_; }
    QFrame* textViewer() const { return viewer_; }
    void accept() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The constructor's steps, in order.
    void connectHead();
    void buildGroupPanel();
    void buildRoomPicker();
    void buildDetailPanel();
    void buildInfoPanel();
    void buildSummary();
    void buildTextViewer();
    // Language text n, or the built-in Swedish without a language.
    std::string text(int n, const char* swedish) const;
    void buildPage(int index);
    void showHead();
    void showPage(int index);
    void placeRows(int index);
    void afterAction();
    void say(const std::string& text);
    void showGroupPanel();
    void fetchFile();
    void fetchHorizon();
    void showDetails();
    void showWindowInfo();  // Info_Screen_Text_2 and _3 from the working copy
    void overlay(QFrame* panel);
    void openRooms();
    void buildZoneGrid();
    void openZones();
    QCheckBox* zoneBox(int row, int column) const;  // column 1..12
    void addServiceLife();
    QPointer<QDialog> addLife_;
    void closePicker(bool store);

    TotalAnalysClass& working_;
    MeasureEditorServices services_;
    std::unique_ptr<MeasureEditorForm> form_;
    std::unique_ptr<Ui::TotalAnalysÅtgärd> ui_;
    std::vector<std::unique_ptr<Ui::MeasureInputPage>> pageUi_;
    std::vector<QWidget*> pages_;
    QWidget* notImplemented_ = nullptr;
    std::unique_ptr<Ui::GruppÄndring> groupUi_;
    QFrame* groupPanel_ = nullptr;
    std::unique_ptr<Ui::TotalAnalysÅtgärdFrame> pickerUi_;
    QFrame* picker_ = nullptr;
    std::vector<QCheckBox*> roomBoxes_;  // made once, kept for the window's life
    std::vector<MeasureRoomBox> rooms_;
    QWidget* zoneArea_ = nullptr;
    std::vector<QLabel*> zoneLabels_;    // Area_Label_1..12
    std::vector<QCheckBox*> zoneBoxes_;  // column by column, rows 0..11
    bool zoneMode_ = false;              // the picker shows the zone grid
    std::unique_ptr<Ui::Detaljer> detailUi_;
    QFrame* details_ = nullptr;
    std::unique_ptr<Ui::Info_Screen> infoUi_;
    QFrame* info_ = nullptr;
    std::unique_ptr<Ui::Info_Screen_TextRR> summaryUi_;
    QFrame* summary_ = nullptr;
    std::unique_ptr<Ui::TextViewer> viewerUi_;
    QFrame* viewer_ = nullptr;
    bool showing_ = false;
};

}  // namespace kd7
