#pragma once
// "Ben": the BEN inputs of the regulation check on a working copy, over
// `BEN_OptionsPresenter`; OK ("Lägg in dessa värden i indata") hands the
// copy to the owner (`accepted`), Avbryt and the close box drop it.
// "Visa nivåer för min byggnad" shows `BEN_Show` over the copy as it stands.
#include "base/Texts.h"
#include "model/regulation/BEN_OptionsPresenter.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class BEN_Show : public QDialog {
    Q_OBJECT
public:
    BEN_Show(const BEN_ShowTexts& t, QWidget* parent = nullptr);
};

class BEN_Options : public QDialog {
    Q_OBJECT
public:
    // `totalArea` is the building's floor area (Bv_Totalyta) for the summary;
    // `texts` names the building types in the language (the stored names stay).
    BEN_Options(const BEN_Class& caller, float totalArea, NumericInputContext numbers, QWidget* parent = nullptr,
                const Texts& texts = {});
    ~BEN_Options() override;

    const BEN_Class& Result() const { return p_->Work(); }
    QComboBox* BType() const { return type_; }
    QLineEdit* AntalLägenheter(int k) const { return flats_.at(static_cast<std::size_t>(k)); }
    QLineEdit* AreaAndel(int p) const { return shares_.at(static_cast<std::size_t>(p)); }
    QGroupBox* FlatsFrame() const { return flatsFrame_; }
    QGroupBox* AreaFrame() const { return areaFrame_; }
    QPushButton* ShowBEN() const { return show_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    BEN_Show* Summary() const { return summary_; }

private:
    void render();

    std::unique_ptr<BEN_OptionsPresenter> p_;
    float area_ = 0;
    Texts texts_;
    char sign_ = '.';
    QComboBox *type_ = nullptr, *variant_ = nullptr;
    QGroupBox *flatsFrame_ = nullptr, *areaFrame_ = nullptr;
    std::array<QLineEdit*, 6> flats_{};
    std::array<QLineEdit*, 5> shares_{};
    std::array<QLabel*, 5> shareLabels_{};
    QPushButton *show_ = nullptr, *ok_ = nullptr, *cancel_ = nullptr;
    QPointer<BEN_Show> summary_;
};

}  // namespace kd7
