/*
 * Shows the table's texts in a form and hands them back on OK. The constructor fills the twelve
 * boxes and hides what the table does not show; ok() copies all of them back and lets Commit
 * decide. Only after a successful commit do the hooks run, change first and calculation second,
 * and the window close.
 */
#include "model/ventilation/gui/calculators/IndoorTempWindow.h"

#include "ui_KlomatTemperaturer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

IndoorTempWindow::IndoorTempWindow(VentilationState& v, UserDialogs* ui, char decimalSign, EditorCommitHooks hooks,
                                   QWidget* parent, Texts text)
    : QDialog(parent),
      ui_(std::make_unique<Ui::KlomatTemperaturer>()),
      v_(v),
      dialogs_(ui),
      text_(std::move(text)),
      table_(v, decimalSign),
      hooks_(std::move(hooks)) {
    ui_->setupUi(this);
    for (int i = 0; i < 12; ++i) {
        auto* e = findChild<QLineEdit*>("Value_" + QString::number(i));
        e->setText(QString::fromStdString(table_.Value[static_cast<std::size_t>(i)]));
        e->setVisible(table_.BoxShown(i));
    }
    QLabel* rows[] = {ui_->Label1_0, ui_->Label1_1, ui_->Label1_2};
    for (int r = 0; r < 3; ++r) rows[r]->setVisible(table_.RowShown(r));
    for (QLabel* l : {ui_->Label3, ui_->Label5, ui_->Label6, ui_->Label7}) l->setVisible(table_.WeekendShown());
    connect(ui_->Ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the generated form class is complete, because unique_ptr needs that to
// delete it.
IndoorTempWindow::~IndoorTempWindow() = default;

void IndoorTempWindow::ok() {
    // Hidden boxes are read too; their text is unchanged, so Commit keeps the stored value.
    for (int i = 0; i < 12; ++i)
        table_.Value[static_cast<std::size_t>(i)] =
            findChild<QLineEdit*>("Value_" + QString::number(i))->text().toStdString();
    if (!table_.Commit(v_, dialogs_, text_)) return;
    // OK always recalculates, a change or not.
    hooks_.changed("KlomatTemp");
    hooks_.calculate();
    accept();
}

}  // namespace kd7
