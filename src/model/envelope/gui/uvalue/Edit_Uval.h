#pragma once
// The material library editor window ("Redigera materialtabeller"), thin
// over `MaterialTablePresenter`: the list of materials, the fields of the
// chosen one (locked until "Ändra"), add, delete, sort, the built-in list
// back. OK writes the table into the library, hands the renumbering to the
// opener and closes; Cancel closes and the library is as it was (unless
// the built-in list was put back, which takes effect at once).
#include "model/envelope/gui/uvalue/MaterialTablePresenter.h"
#include "print/PageForm.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QPushButton;
#include <functional>
#include <memory>

namespace Ui {
class Edit_Uval;
}

namespace kd7 {

class ProgramSettings;

class Edit_Uval : public QDialog {
    Q_OBJECT
public:
    Edit_Uval(Material& library, MaterialTablePresenter::Services services,
              std::function<void(const MaterialRenumbering&)> written, QWidget* parent = nullptr);
    ~Edit_Uval() override;

    MaterialTablePresenter& presenter() { return *presenter_; }
    void accept() override;
    // "Skriv ut" prints the table into a PDF the user picks; without this
    // the button waits.
    void SetPrintout(ProgramSettings& settings, PageFormSources form);

private:
    void fillList();
    void showRow();
    void unlock(bool on);
    void layOut(int kind);

    std::unique_ptr<MaterialTablePresenter> presenter_;
    std::unique_ptr<Ui::Edit_Uval> form_;
    std::function<void(const MaterialRenumbering&)> written_;
    bool showing_ = false;
    ProgramSettings* printSettings_ = nullptr;
    PageFormSources printForm_;
    QPushButton* print_ = nullptr;
};

}  // namespace kd7
