#pragma once
// The window list window ("FÖNSTER - U-värde och solfaktor"), thin over
// `WindowList`. OK hands the picked type's U-value and solar factor and the
// ticked facades to the opener and closes; Cancel closes.
#include "base/Texts.h"
#include "model/envelope/gui/constructions/WindowList.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace kd7 {

class WinList : public QDialog {
    Q_OBJECT
public:
    using Apply = std::function<void(float u, float g, const std::array<bool, 4>& ticked)>;
    // `decimalSign`: the sign the U-values and solar factors are shown with
    // (the table file may hold either); 0 shows them as the file has them.
    WinList(WindowList list, kd7::Texts text, Apply apply, QWidget* parent = nullptr, char decimalSign = 0);

    WindowList& presenter() { return list_; }
    QListWidget* list(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    QCheckBox* facade(int f) const { return var_[static_cast<std::size_t>(f)]; }
    QScrollBar* scroll() const { return scroll_; }
    QPushButton* ok() const { return ok_; }
    void accept() override;

private:
    void fill();

    WindowList list_;
    Apply apply_;
    char sign_ = 0;
    std::array<QListWidget*, 3> lists_{};
    std::array<QCheckBox*, 4> var_{};
    QScrollBar* scroll_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kd7
