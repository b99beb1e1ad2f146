#include "model/loads/gui/HotWaterSystemWindow.h"

#include "ui_HotWaterSystemWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Writes a box only when its text differs, so the cursor of the box being
// typed in stays where it is.
void Show(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

}  // namespace

HotWaterSystemWindow::HotWaterSystemWindow(LoadState& project, float totalArea, std::int16_t buildingType,
                                           HotWaterSystemEditor::Services services,
                                           const NumericInputContext& numbers, QWidget* parent)
    : QDialog(parent), numbers_(numbers), ui_(std::make_unique<Ui::HotWaterSystemWindow>()) {
    if (!services.number)
        services.number = [this](const std::string& t) {
            std::string s = t;
            return Global::NumValue(s, numbers_);
        };
    editor_ = std::make_unique<HotWaterSystemEditor>(project, totalArea, buildingType, std::move(services));
    ui_->setupUi(this);
    boxes_ = {ui_->Consume,         ui_->ColdWatertemp_0, ui_->ColdWatertemp_1,   ui_->HotWatertemp,
              ui_->NightShare,      ui_->VolumeOfAcumulator, ui_->UA_OfAcumulator, ui_->HeatBalance_0,
              ui_->HeatBalance_1,   ui_->HeatBalance_2,      ui_->DistributionOverTime_1};
    Fill();
    bind();
}

HotWaterSystemWindow::~HotWaterSystemWindow() {
    // A box with the focus reports its editing finished while the window
    // is deleted: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void HotWaterSystemWindow::Fill() {
    HotWaterSystemEditor& e = *editor_;
    for (int i = 0; i < kHotWaterSystemInputs; ++i) Show(boxes_[static_cast<std::size_t>(i)], e.Input(static_cast<HotWaterSystemInput>(i)));
    ui_->ConsumeSort->setCurrentIndex(e.ConsumeSort());
    ui_->HeatBalance_LossIncl->setChecked(e.LossIncluded());
    ui_->VolumeOfAcumulatorAuto->setChecked(e.AutoVolume());
    ui_->UA_OfAcumulatorToHeatedSpace->setChecked(e.AccumulatorInHeatedSpace());
    ui_->DetaledInputs->setChecked(e.DetailedInputs());
    ui_->DistributionOverTimeAuto_0->setChecked(e.NightEqual());
    ui_->DistributionOverTimeAuto_2->setChecked(e.WeekendEqual());
    ui_->Help1_Result->setText(Q(e.TipsText()));
    ui_->DayShare->setText(Q(e.DayText()));
    ui_->ShowEnergy->setText(Q(e.EnergyText()));
    ui_->ShowLoss->setText(Q(e.LossText()));
    const HotWaterEditorMirror& m = e.Work().Mirror();
    ui_->DescriptionOfConsume->setText(Q(m.DescriptionOfConsume.text));
    ui_->HeatBalanceRes->setText(Q(m.HeatBalanceRes.text));
    ui_->ShowAverageFlow->setText(Q(m.ShowAverageFlow.text));
    // The detailed inputs are shown only in the detailed mode; the volume
    // box hides while the volume is automatic.
    const bool detailed = e.DetailedInputs();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->ColdWatertemp_0, ui_->ColdWatertemp_0Label, ui_->ColdWatertemp_1, ui_->ColdWatertemp_1Label,
             ui_->HeatBalance_0, ui_->HeatBalance_0Label, ui_->HeatBalance_1, ui_->HeatBalance_1Label,
             ui_->HeatBalance_2, ui_->HeatBalance_2Label, ui_->UA_OfAcumulator, ui_->UA_OfAcumulatorLabel,
             ui_->UA_OfAcumulatorToHeatedSpace, ui_->VolumeOfAcumulatorAuto})
        w->setVisible(detailed);
    // "Förbrukningen inkluderar även förluster" only for an energy unit.
    ui_->HeatBalance_LossIncl->setVisible(detailed && m.HeatBalance_LossIncl.visible);
    // A share with its "Lika" ticked holds the even split and is not typed.
    ui_->NightShare->setEnabled(!e.NightEqual());
    ui_->DistributionOverTime_1->setEnabled(!e.WeekendEqual());
    const bool volumeBox = detailed && !e.AutoVolume();
    ui_->VolumeOfAcumulator->setVisible(volumeBox);
    ui_->VolumeOfAcumulatorLabel->setVisible(volumeBox);
}

void HotWaterSystemWindow::bind() {
    for (int i = 0; i < kHotWaterSystemInputs; ++i) {
        connect(boxes_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            editor_->Set(static_cast<HotWaterSystemInput>(i), t.toStdString());
            Fill();
        });
    }
    connect(ui_->ConsumeSort, &QComboBox::activated, this, [this](int i) {
        editor_->SetConsumeSort(i);
        Fill();
    });
    connect(ui_->HeatBalance_LossIncl, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetLossIncluded(on);
        Fill();
    });
    connect(ui_->VolumeOfAcumulatorAuto, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetAutoVolume(on);
        Fill();
    });
    connect(ui_->UA_OfAcumulatorToHeatedSpace, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetAccumulatorInHeatedSpace(on);
        Fill();
    });
    connect(ui_->DistributionOverTimeAuto_0, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetNightEqual(on);
        Fill();
    });
    connect(ui_->DistributionOverTimeAuto_2, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetWeekendEqual(on);
        Fill();
    });
    connect(ui_->Help1_Flats, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_->SetTipsFlats(t.toStdString());
        Fill();
    });
    connect(ui_->DetaledInputs, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetDetailedInputs(on);
        Fill();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        editor_->Commit();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Menu, &QPushButton::clicked, this, [this] {
        editor_->LeaveForClassic();
        reject();
        emit classicRequested();
    });
}

}  // namespace kd7
