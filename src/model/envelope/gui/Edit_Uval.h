#pragma once
// The material library editor window ("Redigera materialtabeller"), thin
// over `MaterialTableEditor`: the list of materials, the fields of the
// chosen one (locked until "Ändra"), add, delete, sort, the built-in list
// back. OK writes the table into the library, hands the renumbering to the
// opener and closes; Cancel closes and the library is as it was (unless
// the built-in list was put back, which takes effect at once).
#include "model/envelope/gui/MaterialTableEditor.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class Edit_Uval;
}

namespace kd7 {

class Edit_Uval : public QDialog {
    Q_OBJECT
public:
    Edit_Uval(Material& library, MaterialTableEditor::Services services,
              std::function<void(const MaterialRenumbering&)> written, QWidget* parent = nullptr);
    ~Edit_Uval() override;

    MaterialTableEditor& presenter() { return *presenter_; }
    void accept() override;

private:
    void fillList();
    void showRow();
    void unlock(bool on);
    void layOut(int kind);

    std::unique_ptr<MaterialTableEditor> presenter_;
    std::unique_ptr<Ui::Edit_Uval> form_;
    std::function<void(const MaterialRenumbering&)> written_;
    bool showing_ = false;
};

}  // namespace kd7
