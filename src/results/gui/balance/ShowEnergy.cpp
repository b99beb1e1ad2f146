/*
 * Turns the five radio buttons into calls of the mark callback with 0 to 4, and the closing button
 * into a call with -1 before the window closes.
 */
#include "results/gui/balance/ShowEnergy.h"

#include "ui_ShowEnergy.h"

#include <QApplication>
#include <QRadioButton>

namespace kd7 {

ShowEnergy::ShowEnergy(Mark mark, QWidget* parent)
    : QDialog(parent), mark_(std::move(mark)), ui_(std::make_unique<Ui::ShowEnergy>()) {
    ui_->setupUi(this);
    setObjectName("ShowEnergy");
    QRadioButton* areas[] = {ui_->Selection_0, ui_->Selection_1, ui_->Selection_2, ui_->Selection_3, ui_->Selection_4};
    for (int i = 0; i < 5; ++i)
        connect(areas[i], &QRadioButton::clicked, this, [this, i] {
            // An empty callback is allowed: the choice then does nothing, and the busy cursor is
            // not set.
            if (!mark_) return;
            // Both day parts are drawn again; that can take a moment.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            mark_(i);
            QApplication::restoreOverrideCursor();
        });
    connect(ui_->OK_knapp, &QPushButton::clicked, this, [this] {
        if (mark_) mark_(-1);
        close();
    });
}

ShowEnergy::~ShowEnergy() = default;

}  // namespace kd7
