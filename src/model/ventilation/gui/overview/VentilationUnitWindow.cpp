/*
 * Edits one unit on edit_, a copy made when the window opens, so closing without ok leaves the
 * list as it was. Enter moves the typed name into edit_, and ok copies edit_ over the unit that is
 * current in the list at that moment. The list's selection and period must therefore not change
 * while the window is open.
 */
#include "model/ventilation/gui/overview/VentilationUnitWindow.h"

#include "model/ventilation/gui/HvacWindowCaptions.h"
#include "model/ventilation/gui/HvacWindowTexts.h"
#include "ui_VentilationUnitWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void MarkNameTyping(QLineEdit* box, QLabel* hint, bool typing) {
    hint->setVisible(typing);
    // An empty style sheet removes the yellow and gives the box its normal look back.
    box->setStyleSheet(typing ? "background-color: #ffff00;" : "");
}

VentilationUnitWindow::VentilationUnitWindow(VentilationUnitList& list, QWidget* parent)
    : QDialog(parent), list_(list), edit_(list.unit()), ui_(std::make_unique<Ui::VentilationUnitWindow>()) {
    ui_->setupUi(this);
    // Opened from the list, not through a command: it speaks the list's language.
    TranslateKnownCaptions(*this, list_.texts(), HvacWindowTexts("VENT_CAV"));
    ui_->ValAvPeriod_Text->setText(Q(list_.UnitHeading()));
    ui_->AgregatType_Text->setText(Q(edit_.Name));
    MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, false);
    connect(ui_->AgregatType_Text, &QLineEdit::textEdited, this,
            [this] { MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, true); });
    connect(ui_->AgregatType_Text, &QLineEdit::returnPressed, this, [this] {
        edit_.Name = ui_->AgregatType_Text->text().toStdString();
        MarkNameTyping(ui_->AgregatType_Text, ui_->AgregatType_Info_1, false);
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        list_.unit().CopyOf(edit_);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

VentilationUnitWindow::~VentilationUnitWindow() {
    // The base destructor deletes the children after this class's members; cutting their
    // connections keeps a late signal from running a handler on edit_ or ui_ when those are gone.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

}  // namespace kd7
