/*
 * Two price dialogs that copy values into line edits, let the user change them, and write them
 * back on OK. The constructors turn the program settings or the project's economy input into a
 * form of plain strings (CostsFormOf, ElTariffFormOf) and show it. accept() gathers the boxes into
 * a new form and hands it to ApplyCostsForm or ApplyElTariffForm before it closes the dialog.
 * Cancel goes to reject(), which leaves the settings and the economy input untouched. Both dialogs
 * keep references to those objects, so these must outlive the dialog.
 */
#include "analysis/gui/PriceDialogs.h"

#include "model/project/EconomyInput.h"
#include "settings/ProgramSettings.h"
#include "ui_CostsKonstants.h"
#include "ui_energitaxa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {
// Q and S convert through UTF-8, so å, ä and ö survive the trip between the forms and the
// controls.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

// The controls' texts in the chosen language (the designed texts are the Swedish ones).
struct Said {
    // A reference, not a copy: a Said may be used only while the constructor's `texts` argument
    // lives, so no connected lambda may capture one.
    const Texts& texts;
    QString operator()(int n, const char* swedish) const { return Q(TextOrDefault(texts, n, swedish)); }
};
}  // namespace

// ---- CostsKonstants ----

CostsKonstants::CostsKonstants(ProgramSettings& settings, QWidget* parent, Texts texts)
    : QDialog(parent), settings_(settings), ui_(std::make_unique<Ui::CostsKonstants>()) {
    ui_->setupUi(this);
    setModal(true);
    const Said say{texts};
    setWindowTitle(say(5231, "Priser"));
    ui_->Label4->setText(say(5612, "Energipriser"));
    ui_->Label6->setText(say(5613, "Pris för effektbehov"));
    ui_->Label3_0->setText(say(5614, "Kostnad för användning"));
    ui_->Label3_1->setText(say(5611, "Kostnad för installation"));
    ui_->Label1->setText(say(5615, "Energislag"));
    ui_->UseEnergyCost->setText(say(10333, "Ange"));
    ui_->UsePowerCost->setText(say(10333, "Ange"));
    ui_->Label2_1->setText(say(5616, "Värme"));
    ui_->Label2_0->setText(say(5617, "El"));
    ui_->Label2_2->setText(say(5618, "Fjärrkyla"));
    ui_->Label5->setText(say(5620, "Valuta"));
    ui_->CostSame->setText(say(5619, "Använd samma värden i alla menyer i programmet (energipris kan bara ändras här)"));
    ui_->ok->setText(say(12631, "Ok"));
    ui_->Cancel->setText(say(5020, "Avbryt"));
    // The unit labels follow the currency boxes while typing.
    connect(ui_->ECostSort, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (QLabel* l : {ui_->ESort_0, ui_->ESort_1, ui_->ESort_2}) l->setText(t + "/kWh");
    });
    connect(ui_->PCostSort, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (QLabel* l : {ui_->PSort_0, ui_->PSort_1, ui_->PSort_2}) l->setText(t + "/kW");
    });
    // Ticked before toggled is connected, so setting the start state does not call the two setters
    // below.
    ui_->UseEnergyCost->setChecked(true);
    ui_->UsePowerCost->setChecked(true);
    connect(ui_->UseEnergyCost, &QCheckBox::toggled, this, &CostsKonstants::setViewibEnergy);
    connect(ui_->UsePowerCost, &QCheckBox::toggled, this, &CostsKonstants::setViewibPower);
    connect(ui_->ok, &QPushButton::clicked, this, &CostsKonstants::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &CostsKonstants::reject);

    // The form is read after the connections are made. The unit labels are nevertheless set
    // directly further down, because a currency equal to what the box already holds gives no
    // textChanged.
    const CostsForm f = CostsFormOf(settings_);
    ui_->ECostSort->setText(Q(f.ECostSort));
    ui_->PCostSort->setText(Q(f.PCostSort));
    ui_->ESort_0->setText(Q(f.ECostSort) + "/kWh");
    ui_->ESort_1->setText(Q(f.ECostSort) + "/kWh");
    ui_->ESort_2->setText(Q(f.ECostSort) + "/kWh");
    ui_->PSort_0->setText(Q(f.PCostSort) + "/kW");
    ui_->PSort_1->setText(Q(f.PCostSort) + "/kW");
    ui_->PSort_2->setText(Q(f.PCostSort) + "/kW");
    // The order is the layout of f.prices: heat, electricity, cooling, with energy before power in
    // each pair, so index 3 is ElectricCP. accept() lists the boxes in the same order, and a
    // change in one place must be made in the other, or prices swap places.
    QLineEdit* boxes[6] = {ui_->HeatCE, ui_->HeatCP, ui_->ElectricCE, ui_->ElectricCP, ui_->CoolCE, ui_->CoolCP};
    for (int i = 0; i < 6; ++i) boxes[i]->setText(Q(f.prices[static_cast<std::size_t>(i)]));
    ui_->CostSame->setChecked(f.CostSame);
}

CostsKonstants::~CostsKonstants() = default;

// Overrides the QDialog slot so that OK stores first and closes last; a caller that sees the
// dialog accepted finds settings_ already updated. Boxes hidden by the two "Ange" choices are read
// as well, so hiding a column does not drop its prices.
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

// Hides the column together with its unit labels and the currency box. This changes visibility
// only: the texts stay and come back as they were when the box is ticked again.
void CostsKonstants::setViewibEnergy(bool visible) {
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a braced list in a range-for cannot deduce one common type.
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

energitaxa::energitaxa(EconomyInput& economy, char decimalSign, QWidget* parent, Texts texts)
    : QDialog(parent), economy_(economy), ui_(std::make_unique<Ui::energitaxa>()) {
    ui_->setupUi(this);
    const Said say{texts};
    setWindowTitle(say(18736, "Priser på EL & VÄRME"));
    ui_->Frame3D1_1->setTitle(say(14411, "EL Taxa"));
    ui_->Frame3D1_0->setTitle(say(14414, "VärmeTaxa"));
    for (QLabel* l : {ui_->elDag, ui_->heatDag}) l->setText(say(481, "Dag"));
    for (QLabel* l : {ui_->elNatt, ui_->heatNatt}) l->setText(say(480, "Natt"));
    for (QLabel* l : {ui_->elUnit, ui_->heatUnit}) l->setText(say(14413, "Kr/kWh"));
    for (QLabel* l : {ui_->elSeason0, ui_->heatSeason0}) l->setText(say(797, "Sommar"));
    for (QLabel* l : {ui_->elSeason1, ui_->heatSeason1}) l->setText(say(14412, "Vår/Höst"));
    for (QLabel* l : {ui_->elSeason2, ui_->heatSeason2}) l->setText(say(796, "Vinter"));
    ui_->Frame3D1_2->setTitle(say(14415, "Kostnad per installerad kW för Fläktar"));
    ui_->Frame3D1_3->setTitle(say(14416, "Kostnad per installerad kW för Kylmaskiner"));
    ui_->Frame3D1_4->setTitle(say(14417, "Kostnad per installerad kW för Vätskeburen kyla"));
    for (QLabel* l : {ui_->kwUnit2, ui_->kwUnit3, ui_->kwUnit4}) l->setText(say(14418, "Kr/kW"));
    ui_->Frame3D2->setTitle(say(7442, "Elvärme"));
    ui_->Check3D1->setText(say(14419, "Värme  enligt El taxa"));
    ui_->ok->setText(say(16, "OK"));
    ui_->Command3D1->setText(say(7755, "&Avbryt"));
    connect(ui_->ok, &QPushButton::clicked, this, &energitaxa::accept);
    connect(ui_->Command3D1, &QPushButton::clicked, this, &energitaxa::reject);
    // Nothing fills, stores or reads the heat tariff, the costs per kW and the
    // electric-heating box: not offered, so no value typed there is lost.
    for (QLineEdit* e : {ui_->dvalue_10, ui_->dvalue_11, ui_->dvalue_12, ui_->nvalue_10, ui_->nvalue_11,
                         ui_->nvalue_12})
        e->setText(".50");
    for (QLineEdit* e : {ui_->dvalue_20, ui_->dvalue_21, ui_->dvalue_22}) e->setText("1000");
    // Hiding a group box hides what lies inside it, so the controls need no calls of their own.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Frame3D1_0, ui_->Frame3D1_2, ui_->Frame3D1_3,
                                                     ui_->Frame3D1_4, ui_->Frame3D2})
        w->setVisible(false);
    // Comes after the hiding, so the size is worked out from the groups that are still shown.
    adjustSize();
    // The decimal sign is needed here to write the numbers as text; the boxes then hold strings
    // until accept().
    const ElTariffForm f = ElTariffFormOf(economy_, decimalSign);
    QLineEdit* day[3] = {ui_->dvalue_0, ui_->dvalue_1, ui_->dvalue_2};
    QLineEdit* night[3] = {ui_->nvalue_0, ui_->nvalue_1, ui_->nvalue_2};
    for (std::size_t i = 0; i < 3; ++i) {
        day[i]->setText(Q(f.day[i]));
        night[i]->setText(Q(f.night[i]));
    }
}

energitaxa::~energitaxa() = default;

// Only the six electricity boxes go into the form, day and night under the same season index as in
// the constructor: dvalue_2 and nvalue_2 both fill index 2. The form is applied before the base
// class closes the dialog.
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
