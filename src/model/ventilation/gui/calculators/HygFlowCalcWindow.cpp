/*
 * Shows a `HygFlowCalc` as five rule buttons and four result labels. Choosing a button
 * recalculates and refreshes the labels through `showOption`; the transfer button passes the day
 * and night flow texts to the callback and closes the dialog. The constructor sets the captions,
 * selects a rule and fills the labels before the user can act.
 */
#include "model/ventilation/gui/calculators/HygFlowCalcWindow.h"

#include "ui_HygFlowCalcForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

HygFlowCalcWindow::HygFlowCalcWindow(const LoadState& loads, double floorArea, char decimalSign, Texts text,
                                     Transfer transfer, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::HygFlowCalcForm>()),
      calc_(loads, floorArea, decimalSign, text),
      transfer_(std::move(transfer)) {
    ui_->setupUi(this);
    // The text already in the form serves as the fallback, so `setupUi` has to run first. The
    // lambda holds `text` by reference and is used within the constructor only.
    auto caption = [&text](int n, const QString& design) {
        return QString::fromStdString(TextOrDefault(text, n, design.toStdString()));
    };
    setWindowTitle(caption(19720, windowTitle()));
    ui_->Label1->setText(caption(19721, ui_->Label1->text()));
    ui_->Frame1->setTitle(caption(19722, ui_->Frame1->title()));
    ui_->Command1->setText(caption(19730, ui_->Command1->text()));
    ui_->Cancel->setText(caption(13700, ui_->Cancel->text()));
    QRadioButton* options[] = {ui_->SelOption_0, ui_->SelOption_1, ui_->SelOption_2, ui_->SelOption_3,
                               ui_->SelOption_4};
    const auto rules = calc_.OptionCaptions();
    for (int i = 0; i < kHygienicRules; ++i)
        options[i]->setText(QString::fromStdString(rules[static_cast<std::size_t>(i)]));
    // Checked before the signals are connected, so this does not call `showOption`; the call after
    // the loop fills the labels.
    options[2]->setChecked(true);
    for (int i = 0; i < kHygienicRules; ++i)
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of rule toggles two buttons, one off and one on. Reacting to the one
            // switched on gives one calculation per choice.
            if (on) showOption(i);
        });
    showOption(2);
    // Without a heated floor area there is nothing to hand over.
    ui_->Command1->setEnabled(calc_.flows().has_value());
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        // The dialog closes even if no callback was given; the flows are tested again so that a
        // "–" is not handed over.
        if (transfer_ && calc_.flows()) transfer_(calc_.DayFlowText(), calc_.NightFlowText());
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

HygFlowCalcWindow::~HygFlowCalcWindow() = default;

void HygFlowCalcWindow::showOption(int option) {
    calc_.SelOption(option);
    QLabel* lines[] = {ui_->ResText_0, ui_->ResText_1, ui_->ResText_2, ui_->ResText_3};
    for (int i = 0; i < 4; ++i) lines[i]->setText(QString::fromStdString(calc_.ResText()[static_cast<std::size_t>(i)]));
}

}  // namespace kd7
