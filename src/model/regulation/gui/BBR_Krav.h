#pragma once
// "BBR krav för BBR25": the requirement table of the chosen edition and its
// calculator, over `BBR_KravPresenter`. Modeless; nothing goes back to the
// project. Its texts in the language of `texts` (none: the built-in Swedish).
#include "model/regulation/BBR_KravPresenter.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kd7 {

class BBR_Krav : public QDialog {
    Q_OBJECT
public:
    BBR_Krav(bool hasTable, BBR_KravInputs in, NumericInputContext numbers, Texts texts = {},
             QWidget* parent = nullptr);
    ~BBR_Krav() override;

    const BBR_KravPresenter& presenter() const { return *p_; }
    QListWidget* Byggnadstyp_List() const { return types_; }
    QListWidget* Krav_List() const { return krav_; }
    QLineEdit* Text1(int i) const { return inputs_.at(static_cast<std::size_t>(i)); }
    QLabel* Label8() const { return result_; }
    QLabel* Label3() const { return text_; }

private:
    void render();

    std::unique_ptr<BBR_KravPresenter> p_;
    QListWidget *types_ = nullptr, *krav_ = nullptr;
    QLabel *title_ = nullptr, *text_ = nullptr, *unit_ = nullptr, *result_ = nullptr;
    std::array<QLineEdit*, 4> inputs_{};
};

}  // namespace kd7
