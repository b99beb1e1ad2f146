#pragma once
// The "PE faktorer" window: the project's own primary-energy numbers and
// weighting factors for the chosen edition, or the edition's standard ones
// ("Använd Boverkets faktorer för BBR …"). Thin over `PE_FaktorDraft`:
// typing into a box goes to the draft, which decides the check box; OK
// stores the draft's factors in the project's object (the caller then
// recalculates, on `accepted`); Cancel leaves the project's object as it was.
#include "model/regulation/PE_FaktorDraft.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class PE_Faktor_Form : public QDialog {
    Q_OBJECT
public:
    // Its texts in the language of `texts` (none: the built-in Swedish).
    PE_Faktor_Form(PE_Faktorer_Class& project, int edition, NumericInputContext numbers, QWidget* parent = nullptr,
                   Texts texts = {});
    void accept() override;

    QCheckBox* STD_Check() const { return std_; }
    QLineEdit* PE_Tal_TB(int i) const { return tal_.at(static_cast<std::size_t>(i)); }
    QLineEdit* PE_Vikt_TB(int i) const { return vikt_.at(static_cast<std::size_t>(i)); }
    QLabel* Head(int i) const { return head_.at(static_cast<std::size_t>(i)); }
    QLabel* Note() const { return note_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    const PE_FaktorDraft& draft() const { return draft_; }

private:
    void fill();
    PE_Faktorer_Class& project_;
    PE_FaktorDraft draft_;
    QCheckBox* std_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QLabel*, 2> head_{};
    std::array<QLineEdit*, PE_Faktorer_Class::kRows + 1> tal_{}, vikt_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool busy_ = false;
};

}  // namespace kd7
