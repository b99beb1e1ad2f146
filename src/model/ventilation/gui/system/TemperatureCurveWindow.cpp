/*
 * Shows an already opened TemperatureCurve in a dialog and passes each user edit to it at once.
 * The constructor takes captions, visibility and box texts from the curve, so the mode is fixed
 * for the dialog's lifetime. The dialog only refers to the curve, which must outlive it.
 */
#include "model/ventilation/gui/system/TemperatureCurveWindow.h"

#include "ui_TemperatureCurveWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TemperatureCurveWindow::TemperatureCurveWindow(TemperatureCurve& curve, QWidget* parent)
    : QDialog(parent), curve_(curve), ui_(std::make_unique<Ui::TemperatureCurveWindow>()) {
    ui_->setupUi(this);
    const bool intake = curve_.mode() == TemperatureCurve::IntakeAir;
    setWindowTitle(Q(curve_.windowTitle()));
    ui_->MoreFlowWinter->setText(Q(curve_.moreFlowWinterCaption()));
    ui_->TempRef_Check->setText(Q(curve_.tempRefCaption()));
    ui_->InfoText->setText(Q(curve_.title()));
    // The explanation joins its lines with carriage return and line feed; the label gets plain
    // line feeds.
    ui_->Label11->setText(Q(curve_.explanation()).replace("\r\n", "\n"));
    ui_->SpecialInairLabel_0->setText(Q(curve_.horizontalName()));
    ui_->SpecialInairLabel_1->setText(Q(curve_.verticalName()));
    // The axis caption goes on the vertical axis only for the intake curve, whose output is a
    // temperature too.
    ui_->Xax->setText(curve_.mode() == TemperatureCurve::IndoorFlow ? QString() : Q(curve_.axisCaption()));
    ui_->Yax->setText(intake ? Q(curve_.axisCaption()) : QString());
    ui_->MoreFlowWinter->setVisible(curve_.moreFlowWinterShown());
    ui_->TempRef_Check->setVisible(curve_.tempRefShown());
    ui_->TempRef_Check->setChecked(curve_.tempRefShown() && curve_.intakeRef());
    showBoxes();

    QLineEdit* boxes[4] = {ui_->SpecialInairValue_0, ui_->SpecialInairValue_1, ui_->SpecialInairValue_2,
                           ui_->SpecialInairValue_3};
    // Only the user's typing stores a point; filling the boxes does not.
    for (int i = 0; i < 4; ++i)
        connect(boxes[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { curve_.EditPoint(i, t.toStdString()); });
    // clicked, unlike toggled, is not emitted by setChecked, so the refresh in showBoxes cannot
    // call back into this handler.
    connect(ui_->MoreFlowWinter, &QCheckBox::clicked, this, [this](bool on) {
        curve_.SetMoreFlowWinter(on);
        showBoxes();
    });
    connect(ui_->TempRef_Check, &QCheckBox::clicked, this, [this](bool on) { curve_.SetTempRef(on); });
    connect(ui_->SpecialInairOK, &QPushButton::clicked, this, [this] { accept(); });
}

TemperatureCurveWindow::~TemperatureCurveWindow() {
    // The base class deletes the child widgets after ui_ is already gone. Cutting their
    // connections first keeps a late signal from running a lambda on a half-destroyed dialog.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Called by the constructor and again after a change of the winter switch. setText emits no
// textEdited, so refilling the boxes stores nothing.
void TemperatureCurveWindow::showBoxes() {
    QLineEdit* boxes[4] = {ui_->SpecialInairValue_0, ui_->SpecialInairValue_1, ui_->SpecialInairValue_2,
                           ui_->SpecialInairValue_3};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setText(Q(curve_.box(i)));
        boxes[i]->setEnabled(curve_.boxEnabled(i));
    }
    ui_->MoreFlowWinter->setChecked(curve_.moreFlowWinter());
}

}  // namespace kd7
