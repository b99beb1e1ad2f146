#pragma once
// The result window's co-run panel (`BatchVeiw`): shown while a combined
// run's results are the program's result. It lists the run's files and
// offers the run's printouts, the settings, a new run, the about box and the
// end of the program; "Återgå till normalläge" returns to the project. The
// owner of the combined run does what the buttons ask; the panel keeps the
// co-run state and the main window's menus that go with it.
#include "base/Texts.h"
#include "analysis/combined/CoRunView.h"

#include <QFrame>

#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QPushButton;

namespace kd7 {

class CoRunPanel : public QFrame {
    Q_OBJECT
public:
    // The actions (`Knappar`) by index: 0 print per m², 1 settings, 2 new
    // co-run, 3 about, 4 end the program, 5 print for the whole building,
    // 6 print the list of files.
    enum Action { PrintPerM2 = 0, Settings = 1, NewRun = 2, About = 3, End = 4, PrintWhole = 5, PrintFiles = 6 };
    // The main window's menu item of a name; null when there is none.
    using MenuItem = std::function<QAction*(const std::string&)>;

    CoRunPanel(Texts text, QWidget* parent);

    // `Batch_Load`: the panel with the run's files and the return's file
    // over the window, the figures item checked and the menus of the co-run off.
    void enter(const std::string& files, const std::string& returnFile, const MenuItem& menus, bool batchMemory);
    // The return's menu state: the check mark and the menus as they were
    // before the view, the panel away.
    void leave();
    const CoRunView& state() const { return state_; }
    QPushButton* button(int index) const;
    QPushButton* returnButton() const { return return_; }

signals:
    void action(int index);
    // "Återgå till normalläge" (`Cancel`).
    void returnRequested();

private:
    Texts text_;
    CoRunView state_;
    MenuItem menus_;
    // Each locked menu's state when the view was entered.
    std::array<bool, CoRunView::kLockedMenus.size()> wasEnabled_{};
    QLabel* files_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* buttons_[7] = {};
};

}  // namespace kd7
