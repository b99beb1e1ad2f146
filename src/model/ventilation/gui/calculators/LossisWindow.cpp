/*
 * Moves the extra-loss inputs between a form and an ExtraLossDialog, which holds the rules.
 * Widgets are filled once from the dialog; from then on pull() carries them back into it and
 * showState() sets enabling, visibility and headings from it, in that order. OK pulls once more,
 * commits, and only on success reports the change, recalculates and closes.
 */
#include "model/ventilation/gui/calculators/LossisWindow.h"

#include "ui_LossisForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

LossisWindow::LossisWindow(VentilationState& v, UserDialogs* ui, char decimalSign, EditorCommitHooks hooks,
                           QWidget* parent, Texts text)
    : QDialog(parent),
      ui_(std::make_unique<Ui::LossisForm>()),
      v_(v),
      dialogs_(ui),
      text_(std::move(text)),
      dialog_(v, decimalSign),
      hooks_(std::move(hooks)) {
    ui_->setupUi(this);
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k)
            if (QLineEdit* e = box(f, k))
                e->setText(QString::fromStdString(dialog_.Forlost[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)]));
    (dialog_.Distrub == 1 ? ui_->Distrub_1 : ui_->Distrub_0)->setChecked(true);
    ui_->Lossis_DaySet->setChecked(dialog_.DaySet);
    ui_->Lossis_WeekSet->setChecked(dialog_.WeekSet);
    ui_->Lossis_Aktivated->setChecked(dialog_.Aktivated);
    showState();
    // Connected after the boxes are set: otherwise setting DaySet could run pull() before
    // Aktivated is filled and overwrite the dialog's value with the form's initial one.
    connect(ui_->Lossis_Aktivated, &QCheckBox::toggled, this, [this] { pull(), showState(); });
    connect(ui_->Lossis_DaySet, &QCheckBox::toggled, this, [this] { pull(), showState(); });
    connect(ui_->OK, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

LossisWindow::~LossisWindow() = default;

// Form names count f from 1 and k from 0, so box(0, 2) is Forlost_1_2. The result is null where
// the form has no such box, which the callers test for.
QLineEdit* LossisWindow::box(int f, int k) const {
    return findChild<QLineEdit*>(QString("Forlost_%1_%2").arg(f + 1).arg(k));
}

void LossisWindow::pull() {
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k)
            if (QLineEdit* e = box(f, k))
                dialog_.Forlost[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)] = e->text().toStdString();
    dialog_.Distrub = ui_->Distrub_1->isChecked() ? 1 : 0;
    dialog_.DaySet = ui_->Lossis_DaySet->isChecked();
    dialog_.WeekSet = ui_->Lossis_WeekSet->isChecked();
    dialog_.Aktivated = ui_->Lossis_Aktivated->isChecked();
}

void LossisWindow::showState() {
    const bool on = dialog_.InputsEnabled();
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k)
            if (QLineEdit* e = box(f, k)) {
                e->setEnabled(on);
                e->setVisible(dialog_.BoxShown(k));
            }
    // Lossis_Aktivated is left out of this list, so it stays usable while the inputs are disabled.
    for (QWidget* w : {static_cast<QWidget*>(ui_->Distrub_0), static_cast<QWidget*>(ui_->Distrub_1),
                       static_cast<QWidget*>(ui_->Lossis_DaySet), static_cast<QWidget*>(ui_->Lossis_WeekSet)})
        w->setEnabled(on);
    ui_->Actvating_Label->setVisible(!on);
    // The headings come and go with the day split, after the window was translated.
    const auto head = [this](int i, int n) {
        // An empty heading stays empty and is not replaced by a language text.
        const std::string h = dialog_.Head(i);
        return QString::fromStdString(h.empty() ? h : TextOrDefault(text_, n, h));
    };
    ui_->Head_1_0->setText(head(0, 1154));
    ui_->Head_1_1->setText(head(1, 1153));
}

void LossisWindow::ok() {
    // Typing in a box triggers no pull, so the latest texts are fetched here.
    pull();
    if (!dialog_.Commit(v_, dialogs_, text_)) return;
    hooks_.changed("Energiförluster");
    hooks_.calculate();
    accept();
}

}  // namespace kd7
