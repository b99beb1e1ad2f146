#pragma once
// "Värmeavgivning från personer": the activity table eight rows at a time;
// "Lägg in värdet" hands the picked row's heat per person to `store` (the
// owner writes it into the project and recalculates once) and closes. A
// heat that is no positive number is refused and the window stays.
// Cancel and closing through the frame write nothing. The layout is
// PersonActivityWindow.ui.
#include "base/Texts.h"
#include "model/loads/PersonHeat.h"
#include "platform/UserDialogs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class PersonActivityWindow;
}

class QListWidget;
class QPushButton;
class QScrollBar;

namespace kd7 {

class PersonActivityWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int TextZeroValue = 9263;

    PersonActivityWindow(std::vector<PersonActivity> table, UserDialogs& ui, kd7::Texts text,
                         std::function<void(float)> store, QWidget* parent = nullptr);
    ~PersonActivityWindow() override;

    QListWidget* list(int i) const;
    QScrollBar* scroll() const;
    QPushButton* ok() const;
    // Fills both lists from scroll position p.
    void Fill(int p);
    void OK_Click();

private:
    void rowClicked(QListWidget* from);

    std::unique_ptr<Ui::PersonActivityWindow> form_;
    std::vector<PersonActivity> table_;
    UserDialogs& ui_;
    kd7::Texts text_;
    std::function<void(float)> store_;
};

}  // namespace kd7
