#include "analysis/gui/PriceDialogs.h"

#include "model/project/EconomyInput.h"
#include "settings/ProgramSettings.h"
#include "ui_CostsKonstants.h"
#include "ui_energitaxa.h"

#include <QLineEdit>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
}  // namespace

// ---- CostsKonstants ----

CostsKonstants::CostsKonstants(ProgramSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(std::make_unique<Ui::CostsKonstants>()) {
    ui_->setupUi(this);
    setModal(true);
    // The unit labels follow the currency boxes while typing.
    connect(ui_->ECostSort, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (QLabel* l : {ui_->ESort_0, ui_->ESort_1, ui_->ESort_2}) l->setText(t + "/kWh");
    });
    connect(ui_->PCostSort, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (QLabel* l : {ui_->PSort_0, ui_->PSort_1, ui_->PSort_2}) l->setText(t + "/kW");
    });
    ui_->UseEnergyCost->setChecked(true);
    ui_->UsePowerCost->setChecked(true);
    connect(ui_->UseEnergyCost, &QCheckBox::toggled, this, &CostsKonstants::setViewibEnergy);
    connect(ui_->UsePowerCost, &QCheckBox::toggled, this, &CostsKonstants::setViewibPower);
    connect(ui_->ok, &QPushButton::clicked, this, &CostsKonstants::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &CostsKonstants::reject);

    const CostsForm f = CostsFormOf(settings_);
    ui_->ECostSort->setText(Q(f.ECostSort));
    ui_->PCostSort->setText(Q(f.PCostSort));
    ui_->ESort_0->setText(Q(f.ECostSort) + "/kWh");
    ui_->ESort_1->setText(Q(f.ECostSort) + "/kWh");
    ui_->ESort_2->setText(Q(f.ECostSort) + "/kWh");
    ui_->PSort_0->setText(Q(f.PCostSort) + "/kW");
    ui_->PSort_1->setText(Q(f.PCostSort) + "/kW");
    ui_->PSort_2->setText(Q(f.PCostSort) + "/kW");
    QLineEdit* boxes[6] = {ui_->HeatCE, ui_->HeatCP, ui_->ElectricCE, ui_->ElectricCP, ui_->CoolCE, ui_->CoolCP};
    for (int i = 0; i < 6; ++i) boxes[i]->setText(Q(f.prices[static_cast<std::size_t>(i)]));
    ui_->CostSame->setChecked(f.CostSame);
}

CostsKonstants::~CostsKonstants() = default;

void CostsKonstants::accept() {
    CostsForm f;
    f.ECostSort = S(ui_->ECostSort);
    f.PCostSort = S(ui_->PCostSort);
    const QLineEdit* boxes[6] = {ui_->HeatCE, ui_->HeatCP, ui_->ElectricCE, ui_->ElectricCP, ui_->CoolCE, ui_->CoolCP};
    for (int i = 0; i < 6; ++i) f.prices[static_cast<std::size_t>(i)] = S(boxes[i]);
    f.CostSame = ui_->CostSame->isChecked();
    ApplyCostsForm(f, settings_);
    QDialog::accept();
}

void CostsKonstants::setViewibEnergy(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->HeatCE, ui_->ESort_0, ui_->ElectricCE, ui_->ESort_1,
                                                     ui_->CoolCE, ui_->ESort_2, ui_->ECostSort})
        w->setVisible(visible);
}

void CostsKonstants::setViewibPower(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->HeatCP, ui_->PSort_0, ui_->ElectricCP, ui_->PSort_1,
                                                     ui_->CoolCP, ui_->PSort_2, ui_->PCostSort})
        w->setVisible(visible);
}

// ---- energitaxa ----

energitaxa::energitaxa(EconomyInput& economy, char decimalSign, QWidget* parent)
    : QDialog(parent), economy_(economy), ui_(std::make_unique<Ui::energitaxa>()) {
    ui_->setupUi(this);
    connect(ui_->ok, &QPushButton::clicked, this, &energitaxa::accept);
    connect(ui_->Command3D1, &QPushButton::clicked, this, &energitaxa::reject);
    // Nothing fills, stores or reads the heat tariff, the costs per kW and the
    // electric-heating box: not offered, so no value typed there is lost.
    for (QLineEdit* e : {ui_->dvalue_10, ui_->dvalue_11, ui_->dvalue_12, ui_->nvalue_10, ui_->nvalue_11,
                         ui_->nvalue_12})
        e->setText(".50");
    for (QLineEdit* e : {ui_->dvalue_20, ui_->dvalue_21, ui_->dvalue_22}) e->setText("1000");
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Frame3D1_0, ui_->Frame3D1_2, ui_->Frame3D1_3,
                                                     ui_->Frame3D1_4, ui_->Frame3D2})
        w->setVisible(false);
    adjustSize();
    const ElTariffForm f = ElTariffFormOf(economy_, decimalSign);
    QLineEdit* day[3] = {ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2};
    QLineEdit* night[3] = {ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    for (std::size_t i = 0; i < 3; ++i) {
        day[i]->setText(Q(f.day[i]));
        night[i]->setText(Q(f.night[i]));
    }
}

energitaxa::~energitaxa() = default;

void energitaxa::accept() {
    ElTariffForm f;
    const QLineEdit* day[3] = {ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2};
    const QLineEdit* night[3] = {ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    for (std::size_t i = 0; i < 3; ++i) {
        f.day[i] = S(day[i]);
        f.night[i] = S(night[i]);
    }
    ApplyElTariffForm(f, economy_);
    QDialog::accept();
}

}  // namespace kd7
