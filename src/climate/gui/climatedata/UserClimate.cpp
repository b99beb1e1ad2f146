#include "climate/gui/climatedata/UserClimate.h"

#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_UserClimate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

UserClimate::UserClimate(ClimateTables& project, UserClimatePresenter::Services services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::UserClimate>()), editor_(project, std::move(services)) {
    ui_->setupUi(this);
    setObjectName("UserClimate");
    QRadioButton* modes[4] = {ui_->Mode_0, ui_->Mode_1, ui_->Mode_2, ui_->Mode_3};
    for (int i = 0; i < 4; ++i) connect(modes[i], &QRadioButton::clicked, this, [this, i] { showMode(i); });
    QRadioButton* periods[3] = {ui_->Period_0, ui_->Period_1, ui_->Period_2};
    QRadioButton* diagrams[3] = {ui_->DIAGRAM_0, ui_->DIAGRAM_1, ui_->DIAGRAM_2};
    for (int i = 0; i < 3; ++i) {
        connect(periods[i], &QRadioButton::clicked, this, [this, i] {
            editor_.SetPeriod(i);
            Rita_kurva();
        });
        connect(diagrams[i], &QRadioButton::clicked, this, [this, i] {
            editor_.SetDiagram(i);
            Rita_kurva();
        });
    }
    for (QRadioButton* b : {ui_->Autoscale_0, ui_->Autoscale_1})
        connect(b, &QRadioButton::clicked, this, [this] { Rita_kurva(); });
    for (QLineEdit* e : {ui_->maxv, ui_->minv}) connect(e, &QLineEdit::textEdited, this, [this] { Rita_kurva(); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Rita_kurva(); });
    connect(ui_->DoOneLevel, &QPushButton::clicked, this, [this] {
        if (editor_.DoOneLevel(ui_->OneLevelTemp->text().toStdString())) Rita_kurva();
    });
    connect(ui_->DoOneLevelCold, &QPushButton::clicked, this, [this] {
        if (editor_.DoOneLevelCold(ui_->OneLevelColdTemp->text().toStdString())) Rita_kurva();
    });
    connect(ui_->Text3, &QLineEdit::textEdited, this, [this](const QString& t) {
        const std::vector<std::string> list = editor_.LevelList(t.toStdString());
        ui_->nivanr->clear();
        for (const std::string& s : list) ui_->nivanr->addItem(QString::fromStdString(s));
        if (!list.empty()) ui_->nivanr->setCurrentIndex(0);
        ui_->nivanr->setEnabled(!list.empty());
    });
    connect(ui_->Aktivate, &QPushButton::clicked, this, [this] {
        editor_.Commit();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    ui_->maxv->setText("30");
    ui_->minv->setText("-30");
    ui_->nivanr->setEnabled(false);
    showMode(0);
    Rita_kurva();
}

UserClimate::~UserClimate() = default;

void UserClimate::showMode(int mode) {
    QWidget* panels[4] = {ui_->Modescreen_0, ui_->Modescreen_1, ui_->Modescreen_2, ui_->Modescreen_3};
    for (int i = 0; i < 4; ++i) panels[i]->setVisible(i == mode);
}

void UserClimate::Rita_kurva() {
    const bool manual = ui_->Autoscale_1->isChecked();
    editor_.Draw(ui_->Kurva->surface(), manual, OwnClimatePresenter::Number(ui_->minv->text().toStdString()).value_or(0),
                 OwnClimatePresenter::Number(ui_->maxv->text().toStdString()).value_or(0));
    ui_->Kurva->refresh();
}

}  // namespace kd7
