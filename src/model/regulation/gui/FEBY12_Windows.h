#pragma once
// The FEBY12 check windows: passive house and mini-energy house (one design,
// `FEBY12_PAMWindow`) and the zero-energy balance (`FEBY12_Nollenergihus`).
// Thin over their presenters: a user change goes to the presenter and the
// window shows the presenter's view; controls set from code run nothing.
// OK hands the checked copy to the owner (`accepted`), Avbryt and the close
// box drop it. Their texts, and those they print, in the language of
// `texts` (none: the built-in Swedish).
#include "model/regulation/FEBY12_Presenter.h"
#include "model/regulation/gui/Feby12Widgets.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kd7 {

class FEBY12_PAMWindow : public QDialog {
    Q_OBJECT
public:
    FEBY12_PAMWindow(const FEBY12_PAM_Class& project, const FEBY12_class& table, const Feby12Facts* facts,
                     NumericInputContext numbers, Feby12PrintServices print, QWidget* parent = nullptr,
                     Texts texts = {});
    ~FEBY12_PAMWindow() override;

    FEBY12_PAMPresenter& presenter() { return *p_; }
    QCheckBox* El_värmd() const { return el_; }
    QCheckBox* Blandade() const { return mixed_; }
    QLineEdit* ET(int i) const { return et_.at(static_cast<std::size_t>(i)); }
    QCheckBox* AT(int i) const { return at_.at(static_cast<std::size_t>(i)); }
    QLabel* Label6(int i) const { return label6_.at(static_cast<std::size_t>(i)); }
    QComboBox* RefList() const { return refList_; }
    QPushButton* RefButton() const { return refButton_; }
    QPushButton* SelectEandF() const { return select_; }
    QPushButton* Ok1() const { return ok1_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* Print() const { return print_; }
    Feby12DiagramBox* ResPic() const { return diagram_; }

private:
    // The constructor's steps, in tab order.
    void buildRows();
    void buildShieldingPanel();
    void connectControls();
    void render();

    std::unique_ptr<FEBY12_PAMPresenter> p_;
    Feby12PrintServices printing_;
    Texts texts_;
    std::array<QRadioButton*, 2> method_{};
    QComboBox *zone_ = nullptr, *dvutList_ = nullptr, *refList_ = nullptr;
    QLineEdit *dvut_ = nullptr, *time_ = nullptr;
    QPushButton *refButton_ = nullptr, *refCancel_ = nullptr, *select_ = nullptr;
    QCheckBox *el_ = nullptr, *mixed_ = nullptr;
    std::array<QLabel*, 13> names_{}, sort_{};
    std::array<QLineEdit*, 13> et_{};
    std::array<QCheckBox*, 13> at_{};
    std::array<QLabel*, 4> label6_{};
    Feby12DiagramBox* diagram_ = nullptr;
    QWidget* panel_ = nullptr;
    std::array<QCheckBox*, 2> exposure_{};
    std::array<QCheckBox*, 3> screening_{};
    std::array<QLabel*, 8> cells_{};
    QPushButton *ok1_ = nullptr, *cancel1_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *print_ = nullptr;
};

class FEBY12_Nollenergihus : public QDialog {
    Q_OBJECT
public:
    FEBY12_Nollenergihus(const FEBY12_Nollenergihus_Class& project, const Feby12Facts* facts,
                         NumericInputContext numbers, Feby12PrintServices print, QWidget* parent = nullptr,
                     Texts texts = {});
    ~FEBY12_Nollenergihus() override;

    FEBY12_NollPresenter& presenter() { return *p_; }
    QLineEdit* ET(int i) const { return et_.at(static_cast<std::size_t>(i)); }
    QLineEdit* EF(int i) const { return ef_.at(static_cast<std::size_t>(i)); }
    QCheckBox* AT(int i) const { return at_.at(static_cast<std::size_t>(i)); }
    QCheckBox* AF(int i) const { return af_.at(static_cast<std::size_t>(i)); }
    QLineEdit* Bal() const { return bal_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* Print() const { return print_; }

private:
    void render();

    std::unique_ptr<FEBY12_NollPresenter> p_;
    Feby12PrintServices printing_;
    Texts texts_;
    std::array<QLineEdit*, 5> et_{}, ef_{};
    std::array<QCheckBox*, 4> at_{}, af_{};
    QLineEdit *bal_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *print_ = nullptr;
};

}  // namespace kd7
