#pragma once
// "Läckage": the drawn building's leakage descriptions, a thin view over
// LeakageEdit. The boxes edit the selected entry of the copy and redraw
// its curve; "Spara" stores the copy into the building (the window stays),
// "ok" stores and closes, "Avbryt" closes and drops what was not stored.
// A refused pair of figures stores nothing. The figures show in the
// program's decimal sign; the boxes read either sign. The layout is
// SetLeakage.ui.
#include "base/Texts.h"
#include "model/envelope/sketch/LeakageEdit.h"
#include "platform/UserDialogs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class SetLeakageForm;
}

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kd7 {

class SetLeakage : public QDialog {
    Q_OBJECT
public:
    // `current`: the description (from 1) to show first. `stored` is called
    // after each store into the building. `decimalSign`: the program's.
    SetLeakage(KD7ArchFile& arch, int current, UserDialogs& ui, kd7::Texts text,
               std::function<void()> stored, QWidget* parent = nullptr, char decimalSign = '.');
    ~SetLeakage() override;

    LeakageEdit& edit() { return edit_; }
    QListWidget* list() const;
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;
    // The curve as last drawn (invalid figures: nothing drawn).
    const LeakageDescriptionCurve& curve() const { return curve_; }

    void Add_Click();
    void Del_Click();
    bool StorIt_Click();

private:
    void fillList();
    void select(int nr);
    void fieldsChanged();
    void draw();
    double number(const QLineEdit* e) const;
    QString figure(double v, int digits) const;

    std::unique_ptr<Ui::SetLeakageForm> form_;
    LeakageEdit edit_;
    UserDialogs& ui_;
    kd7::Texts text_;
    std::function<void()> stored_;
    LeakageDescriptionCurve curve_;
    bool loading_ = false;
    char sign_ = '.';
};

}  // namespace kd7
