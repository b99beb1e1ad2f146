#pragma once
// The schedule editor window: a thin view over ScheduleEditModel. It lists
// midnight, the changes and the end of day beside the schedule's diagram,
// adds, removes and sorts changes, and on OK checks the time order and
// hands the schedule to `accepted` (the owner stores it and refreshes).
// Cancel hands back nothing. A fan schedule is edited in fan states. The
// "Mallar" and "Verktyg" menus open side frames over the list (templates,
// stored-schedule picker, scale, pattern, options); what they change stays
// in the model until OK. The layout is ScheduleEditorWindow.ui.
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ScheduleEdit.h"
#include "settings/schedules/ScheduleTools.h"

#include <QDialog>
#include <QRect>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ScheduleEditorWindow;
}

namespace kd7 {

class ScheduleEditorWindow : public QDialog {
    Q_OBJECT
public:
    // `text` gives language texts by number (may be empty: Swedish captions
    // stay); `decimalSign` is the program's, in which every figure shows.
    ScheduleEditorWindow(ScheduleEditModel model, UserDialogs& ui, kd7::Texts text,
                         QWidget* parent = nullptr, char decimalSign = '.');
    ~ScheduleEditorWindow() override;

    std::function<void(const ScheduleEditModel&)> accepted;

    ScheduleEditModel& model() { return model_; }
    // Shows the model in the list and the diagram.
    void Fill();
    void Add_Click();
    void Remove_Click();
    void Sort_Click();
    void OK_Click();
    // A right click on the diagram: the help box, which closes itself after
    // a second.
    void ShowHelp();

    // ---- side frames: each lies over the list and fields, one at a time ----
    // The template archive (menu "Mallar"): 1 store as new, 2 store over,
    // 3 delete, 5 load.
    void OpenArchive(int action);
    void ArchiveOk();
    void ArchiveCancel();
    void NewSchedule();
    // The stored-schedule picker and its OK (copies the previewed schedule).
    void OpenPicker();
    void PickerChanged();
    void PickerOk();
    // Template files, through the dialogs' file choice.
    void LoadTemplateFile();
    void StoreTemplateFile();
    // The scale tool, the pattern tool (with its preview) and the options.
    void OpenScale();
    void ScaleOk();
    void OpenPattern();
    void DrawPattern();
    void PatternOk();
    void OpenOptions();
    void OptionsOk();
    // "Visa": the large graph, or the list beside a reduced graph.
    void ShowList(bool list);
    bool ListView() const { return listView_; }
    // The direct row entry: wer5 0..4 are the count of changes, the row,
    // its time (minutes) and value, and the template name.
    void StoreRow();
    // The whole-schedule length buttons.
    void AddLast();
    void SubLast();

    // The selected row (0 midnight, 1..Ntal the changes, Ntal + 1 the end
    // of day; -1 none), chosen in the list or on the diagram. The read-out
    // boxes show and edit it: twv_0/twv_1 the interval it starts, twv_3 its
    // time (a change's only: midnight and the end of day keep theirs),
    // twv_2 its value (for midnight, the end of day or none: the start and
    // end of day and the off value together).
    void Select(int row);
    int Selected() const { return selected_; }

    // Where template files are looked for first; the folder of a chosen file
    // is handed to `folderChosen` (the named directories' schedule folder).
    std::filesystem::path templateFolder;
    std::function<void(const std::filesystem::path&)> folderChosen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The value of the raw fields: the typed value, or the chosen fan state.
    bool typedValue(float& value) const;
    // The error box beside the fields, which closes itself after a second.
    void error(int textNumber);
    void error(const std::string& message);
    void translate();
    void buildSideFrames();
    void hideFrames();
    std::string textOr(int n, const char* fallback) const;
    // A figure's text in the program's decimal sign.
    QString figure(std::string shown) const;
    // Another schedule drawn as this one is (a preview), in its sign.
    ScheduleEditModel preview(const Shema& s) const;
    void refreshArchiveMenu();
    SchedulePattern pattern() const;
    int pickKind() const;
    int archiveAction_ = 0;
    ScheduleRange range_;
    std::string text(int n) const { return text_ ? text_(n) : std::string(); }
    ScheduleEditModel model_;
    UserDialogs& ui_;
    kd7::Texts text_;
    std::unique_ptr<Ui::ScheduleEditorWindow> form_;
    class ScheduleRowGrid* grid_ = nullptr;
    void buildRowGrid();
    void buildOptionBoxes();
    void ShowOptionBoxes();
    void buildViewMenu();
    void buildRowEntry();
    void buildReadOut();
    // "Ta bort en förändring": a panel listing midnight and the changes;
    // OK removes the chosen change (midnight cannot be chosen).
    void buildRemovePanel();
    void OpenRemovePanel();
    void RemovePanelOk();
    void CloseRemovePanel();
    // The edit-mode buttons Normal, Lägg till, Ta bort: the chosen one red
    // and the mode label telling what the diagram takes in that mode.
    void buildModeButtons();
    void ModeClicked(int mode);
    int mode_ = 0;
    void showReadOut();
    void readOutTime();
    void readOutValue();
    // Dragging on the diagram: a press takes a grip, a move drags it.
    bool graphMouse(QEvent* event);
    int selected_ = -1;
    ScheduleGrip grip_;
    bool drawn_ = false;
    bool readOutTyping_ = false;
    QRect largeGraph_;
    bool listView_ = false;
    QTimer errorTimer_;
    QTimer helpTimer_;
};

// Opens the schedule editor on the fan schedule of user-day type u in
// `group` (the climate-control system's working schedule group, which must
// outlive the window), not modal, with the flows its states stand for. OK
// stores the schedule into `group` and then calls `stored` (the owner marks
// its change and refreshes); Cancel changes nothing.
ScheduleEditorWindow* OpenFanScheduleEditor(ShemaGrupp& group, int userDay, const FanLevels& levels, UserDialogs& ui,
                                            kd7::Texts text, char decimalSign, QWidget* parent,
                                            std::function<void()> stored = {});

class Adress;

// Lets `w`'s template files start in the schedule folder of `named`, which
// takes the folder of a file chosen there when it is set to update. `named`
// must outlive the window.
void UseScheduleFolder(ScheduleEditorWindow& w, Adress& named);

}  // namespace kd7
