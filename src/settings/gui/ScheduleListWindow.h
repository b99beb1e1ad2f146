#pragma once
// The schedule list window ("Schema", its words and rows in the chosen
// language): a thin view over ScheduleListModel.
// "Visa" opens the selected schedule in the schedule editor, whose OK
// stores it into the working copy; "Ta bort" and "Ta bort alla" ask first.
// OK hands the working copy to `commit` when something was changed; Cancel
// and closing through the frame drop it. The editor shows its figures in
// the program's decimal sign. The layout is ScheduleListWindow.ui.
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ScheduleList.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ScheduleListWindow;
}

class QListWidget;
class QPushButton;

namespace kd7 {


class ScheduleListWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int TextRemoveOne = 9260;
    static constexpr int TextRemoveAll = 9261;

    ScheduleListWindow(ScheduleListModel model, UserDialogs& ui, kd7::Texts text,
                       std::function<void(const ShemaGrupp&)> commit, QWidget* parent = nullptr,
                       char decimalSign = '.');
    ~ScheduleListWindow() override;

    ScheduleListModel& model() { return model_; }
    QListWidget* list() const;
    QPushButton* button(const char* name) const;
    // The schedule editor "Visa" opened, while it is open.
    ScheduleEditorWindow* editor() const { return editor_; }

    void Draw();
    void Show_Click();
    void Remove_Click();
    void RemoveAll_Click();
    void OK_Click();

    // The named directories whose schedule folder the editor's template
    // files start in; none: no start folder.
    Adress* scheduleFolders = nullptr;
    // What the fan states of user-day type u's fan schedule stand for (the
    // climate-control system's flows); none: full 1, half 0.5, off 0.
    std::function<FanLevels(int userDay)> fanLevels;

private:
    void selectionChanged();
    // Text n, or `builtIn` where the language has none.
    std::string said(int n, const char* builtIn) const;

    std::unique_ptr<Ui::ScheduleListWindow> form_;
    ScheduleListModel model_;
    UserDialogs& ui_;
    kd7::Texts text_;
    std::function<void(const ShemaGrupp&)> commit_;
    QPointer<ScheduleEditorWindow> editor_;
    bool changed_ = false;
    char sign_ = '.';
};

}  // namespace kd7
