#include "climate/gui/horizon/HorizontalShadingW1.h"

#include <QPointer>

#include <QCloseEvent>

#include "climate/gui/horizon/AngleHelpPanel.h"
#include "base/FormatPattern.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_HorizontalShadingW1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

HorizontalShadingW1::HorizontalShadingW1(HorizonHost& host, int horizonKind, QWidget* parent)
    : QDialog(parent), HorizonKind(horizonKind), host_(host), ui_(std::make_unique<Ui::HorizontalShadingW1>()) {
    ui_->setupUi(this);
    ui_->ManualMode->hide();
    actvate_ = new ProgressPanel(RunV, this);
    angleHelp_ = new AngleHelpPanel(host_.numericInput(), this);
    dialogs_ = std::make_unique<PanelDialogs>(host_.dialogs(), *actvate_);

    // Only what the user types changes the horizon, never the window's own filling.
    connect(ui_->Hights, &QLineEdit::textEdited, this, [this] {
        FocusField = "Hights";
        Hights_Change();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(ui_->Detalj, &QPushButton::clicked, this, [this] { Detalj_Click(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Without printing in the program around the window there is no button.
    ui_->PrintIt->setVisible(host_.canPrint());
    connect(ui_->PrintIt, &QPushButton::clicked, this, [this] { PrintIt_Click(); });

    // Form_Load
    actvate_->move(0, 0);
    angleHelp_->move(0, 0);
    KD7module& p = host_.project();
    if (HorizonKind == 2) {
        SimpleHorizon.CopyOf(p.envelope.CollectorHorizon);
        SimpleHorizon.HorizonName = "Horisont för solfångare";
    } else {
        SimpleHorizon.CopyOf(p.envelope.BuildingHorizon);
        SimpleHorizon.HorizonName = "Horisont för byggnad";
    }
    FocusField.clear();
    host_.closeHorizonEditor();
    if (!SimpleHorizon.Part(0)) SimpleHorizon.reset(host_.languageText(7594));
    ShadingFactorData& base = *SimpleHorizon.Part(0);
    base.AngleLow = -180;
    base.BottomAngleLow = 0;
    base.AngleHigh = 180;
    base.BottomAngleHigh = 0;
    base.OpacTopAngleLow = base.OpacTopAngleHigh = base.OpacBottomAngleLow = base.OpacBottomAngleHigh = 1;
    const std::string& sign = host_.numericInput().decimalSign;
    ui_->Hights->setText(QString::fromStdString(GeneralText(base.TopAngleHigh, sign.empty() ? '.' : sign[0])));
    if (const TextTable* texts = host_.language()) SetFormLanguageTexts(*this, *texts);
}

HorizontalShadingW1::~HorizontalShadingW1() = default;

bool HorizontalShadingW1::manualChecked() const { return ui_->Manual->isChecked(); }
void HorizontalShadingW1::setManualModeVisible(bool visible) { ui_->ManualMode->setVisible(visible); }
void HorizontalShadingW1::setBusy(bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void HorizontalShadingW1::Hights_Change() {
    if (FocusField != "Hights") return;
    std::string text = ui_->Hights->text().toStdString();
    const float angle = static_cast<float>(Global::NumValue(text, host_.numericInput()));
    ShadingFactorData& base = *SimpleHorizon.Part(0);
    base.TopAngleHigh = angle;
    base.TopAngleLow = angle;
    SimpleHorizon.HorizonActive = 1;
    SimpleHorizon.Calculated = 0;
    typed_ = true;
}

void HorizontalShadingW1::PrintIt_Click() {
    // The printout's factors are those of the angle it lists: an angle
    // typed since the last calculation is calculated first.
    if (SimpleHorizon.Calculated == 0) {
        SimpleHorizon.Draw(*this, 0, host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
        SimpleHorizon.Calculated = 1;
    }
    host_.printHorizon(SimpleHorizon, HorizonKind, 0);
}

void HorizontalShadingW1::ok_Click() {
    // An angle never typed leaves the horizon as it opened: nothing to
    // calculate and nothing to store; the OK still goes on as usual.
    const bool untouched = !typed_;
    if (!untouched) {
        SimpleHorizon.Draw(*this, 0, host_.project().climate.tables.MyClimate.Latitude, *dialogs_);
        SimpleHorizon.Calculated = 1;
    }
    KD7module& p = host_.project();
    if (HorizonKind == 2) {
        if (!untouched) p.envelope.CollectorHorizon.CopyOf(SimpleHorizon);
        SimpleHorizon = ShadingFactor();
        closeWindow();
        host_.collectorHorizonChanged();
        return;
    }
    if (!untouched) p.envelope.BuildingHorizon.CopyOf(SimpleHorizon);
    SimpleHorizon = ShadingFactor();
    closeWindow();
    if (p.envelope.BuildingHorizon.HorizonActive == 1) host_.showHorizonDelete();
    setBusy(true);
    host_.inputChanged("Horizontalshading 2");
    setBusy(false);
}

void HorizontalShadingW1::Cancel_Click() {
    if (host_.project().envelope.BuildingHorizon.HorizonActive == 1) host_.showHorizonDelete();
    SimpleHorizon = ShadingFactor();
    closeWindow();
}

void HorizontalShadingW1::Detalj_Click() {
    KD7module& p = host_.project();
    ShadingFactor& target = HorizonKind == 2 ? p.envelope.CollectorHorizon : p.envelope.BuildingHorizon;
    try {
        target.CopyOf(SimpleHorizon);
        target.HorizonType = 5;
        closing_ = true;
        hide();
        // The editor runs an event loop of its own: a window closed meanwhile
        // (the recalculation after its OK closes the horizon windows) would be
        // deleted in it, this one and its host with it, under this very call.
        const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_DeleteOnClose, false);
        const QPointer<HorizontalShadingW1> self(this);
        host_.openHorizonEditor(HorizonKind, parentWidget());
        if (!self) return;
        setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    } catch (const std::exception& e) {
        // The dialog stays open.
        closing_ = false;
        show();
        host_.dialogs().message(std::string(" Cant find Dynamic Link Object duvezuva.dll ") + "\n\r" + e.what());
        return;
    }
    closeWindow();
}

void HorizontalShadingW1::Command1_Click() {
    angleHelp_->raise();
    angleHelp_->show();
    angleHelp_->AngleHelp_Click();
}

void HorizontalShadingW1::closeWindow() {
    closing_ = true;
    if (isModal()) done(QDialog::Accepted);
    else close();
}

void HorizontalShadingW1::closeEvent(QCloseEvent* event) {
    // Closed from outside (its close box, another project): the working
    // copy goes as with Cancel. Cancel itself would close again from
    // within this close, which Qt ignores, and the window would stay.
    if (!closing_) {
        if (host_.project().envelope.BuildingHorizon.HorizonActive == 1) host_.showHorizonDelete();
        SimpleHorizon = ShadingFactor();
        closing_ = true;
    }
    QDialog::closeEvent(event);
}

void HorizontalShadingW1::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    Cancel_Click();
}

}  // namespace kd7
