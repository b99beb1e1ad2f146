#pragma once
// The schedule editor window: a thin view over ScheduleEditModel. It lists
// midnight, the changes and the end of day beside the schedule's diagram,
// adds, removes and sorts changes, and on OK checks the time order and
// hands the schedule to `accepted` (the owner stores it and refreshes).
// Cancel hands back nothing. A fan schedule is edited in fan states. The
// layout is ScheduleEditorWindow.ui.
#include "platform/UserDialogs.h"
#include "settings/ScheduleEdit.h"

#include <QDialog>
#include <QTimer>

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
    // `text` gives language texts by number (may be empty: Swedish captions stay).
    ScheduleEditorWindow(ScheduleEditModel model, UserDialogs& ui, std::function<std::string(int)> text,
                         QWidget* parent = nullptr);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The value of the raw fields: the typed value, or the chosen fan state.
    bool typedValue(float& value) const;
    // The error box beside the fields, which closes itself after a second.
    void error(int textNumber);
    std::string text(int n) const { return text_ ? text_(n) : std::string(); }
    ScheduleEditModel model_;
    UserDialogs& ui_;
    std::function<std::string(int)> text_;
    std::unique_ptr<Ui::ScheduleEditorWindow> form_;
    QTimer errorTimer_;
    QTimer helpTimer_;
};

// Opens the schedule editor on the fan schedule of user-day type u in
// `group` (the climate-control system's working schedule group, which must
// outlive the window), not modal, with the flows its states stand for. OK
// stores the schedule into `group` and then calls `stored` (the owner marks
// its change and refreshes); Cancel changes nothing.
ScheduleEditorWindow* OpenFanScheduleEditor(ShemaGrupp& group, int userDay, const FanLevels& levels, UserDialogs& ui,
                                            std::function<std::string(int)> text, QWidget* parent,
                                            std::function<void()> stored = {});

}  // namespace kd7
