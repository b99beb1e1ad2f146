/*
 * Builds the dialog's widgets and keeps them in step with the working copy f_. fill writes fields
 * to the widgets, read takes the widgets back into f_, and rows calls read and then shows newly
 * computed duct drops. The constructor makes and fills the widgets before it connects their
 * signals. Ticking an option runs read, changes the fields and runs fill; OK runs read, hands f_
 * to the callback and then closes. The filling_ flag keeps the signals that fill sets off from
 * reading half-filled widgets.
 */
#include "model/ventilation/gui/system/HeatExchangerAdvancedWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// f_ is copied from s_.fields, not from setup, which has been moved from by then. This relies on
// s_ being declared before f_ in the class, because members are initialised in declaration order.
HeatExchangerAdvancedWindow::HeatExchangerAdvancedWindow(Setup setup, QWidget* parent)
    : QDialog(parent), s_(std::move(setup)), f_(s_.fields) {
    setObjectName("HeatExchangerAdvanced");
    const auto said = [this](int n, const char* builtIn) { return Q(TextOrDefault(s_.text, n, builtIn)); };
    setWindowTitle(said(16762, "Avancerad värmeväxlare"));
    auto* g = new QGridLayout(this);
    auto check = [this](const char* name, const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        return c;
    };
    auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    // The efficiencies.
    auto* eff = new QGroupBox(said(5472, "Verkningsgrad"), this);
    auto* eg = new QGridLayout(eff);
    // Made in one go before placing, because the grid does not follow the index: box 7 comes
    // first, in the top row.
    for (int i = 0; i < 8; ++i) vgrad_[i] = edit(QString("VGRAD_%1").arg(i));
    eg->addWidget(new QLabel(said(16763, "Verkningsgrad värmeåtervinning [%]"), eff), 0, 0);
    eg->addWidget(vgrad_[7], 0, 1);
    variVerk_ = check("VariVerk", said(16764, "Verkningsgraden varierar med utetemperaturen"));
    eg->addWidget(variVerk_, 1, 0, 1, 4);
    const QString lineLabel[4] = {Q(TextWith(s_.text, 16765, "Verkningsgrad vid %1 [%]", {"T1"})),
                                  Q(TextWith(s_.text, 16765, "Verkningsgrad vid %1 [%]", {"T2"})), "T1 [°C]", "T2 [°C]"};
    for (int i = 0; i < 4; ++i) {
        // Two label and box pairs per grid row: box 3 gets its label in row 3, column 2, and
        // itself lands in column 3.
        eg->addWidget(new QLabel(lineLabel[i], eff), 2 + i / 2, 2 * (i % 2));
        eg->addWidget(vgrad_[i], 2 + i / 2, 2 * (i % 2) + 1);
    }
    desi_ = check("Desi", said(16766, "Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp"));
    eg->addWidget(desi_, 4, 0, 1, 4);
    eg->addWidget(new QLabel(said(16767, "Avluftstemperatur [°C]"), eff), 5, 0);
    eg->addWidget(vgrad_[4], 5, 1);
    eg->addWidget(new QLabel(said(16768, "Minskning [%]"), eff), 5, 2);
    eg->addWidget(vgrad_[5], 5, 3);
    fiLimit_ = check("FiLimit", said(16769, "Lägsta tillåtna avluftstemperatur"));
    eg->addWidget(fiLimit_, 6, 0, 1, 2);
    eg->addWidget(vgrad_[6], 6, 2);
    fiVari_ = check("FiVari", "FiVari");
    eg->addWidget(fiVari_, 7, 0);
    fullUse_ = check("FullUse", said(10962, "Kör alltid värmeåtervinning fullt"));
    eg->addWidget(fullUse_, 8, 0, 1, 4);
    noHeat_ = check("NoHeat", said(10964, "Ingen värme efter värmeåtervinning"));
    eg->addWidget(noHeat_, 9, 0, 1, 4);
    g->addWidget(eff, 0, 0);

    // The ducts.
    auto* duct = new QGroupBox(this);
    auto* dl = new QGridLayout(duct);
    heatLossings_ = check("HeatLossings", said(10937, "Transmission i lufttrumväggar"));
    dl->addWidget(heatLossings_, 0, 0, 1, 4);
    // One container for the duct rows, the sums and the test case, so that fill can hide them
    // together while the HeatLossings box above stays in view.
    ducts_ = new QWidget(duct);
    auto* dg = new QGridLayout(ducts_);
    // The order must match the rows of HxDuctTemperatureDrops: supply duct first, then exhaust
    // duct, each to outdoor air, ground and a fixed temperature.
    const QString rowText[6] = {said(16770, "Transmissionsförluster till uteluft på tilluftskanal"),
                                said(16771, "Transmissionsförluster till mark på tilluftskanal"),
                                said(16772, "Transmissionsförluster till fixtemperatur på tilluftskanal"),
                                said(16773, "Transmissionsförluster till uteluft på frånluftskanal"),
                                said(16774, "Transmissionsförluster till mark på frånluftskanal"),
                                said(16775, "Transmissionsförluster till fixtemperatur på frånluftskanal")};
    dg->addWidget(new QLabel("UA [W/°C]", ducts_), 0, 1);
    dg->addWidget(new QLabel(said(16776, "Temperatursänkning [°C]"), ducts_), 0, 3);
    for (int i = 0; i < 6; ++i) {
        transIf_[i] = new QCheckBox(rowText[i], ducts_);
        transIf_[i]->setObjectName(QString("Trans_If_%1").arg(i));
        transVal_[i] = new QLineEdit(ducts_);
        transVal_[i]->setObjectName(QString("Trans_Val_%1").arg(i));
        v1_[i] = new QLabel(ducts_);
        v1_[i]->setObjectName(QString("V1_%1").arg(i));
        dg->addWidget(transIf_[i], 1 + i, 0);
        dg->addWidget(transVal_[i], 1 + i, 1);
        dg->addWidget(v1_[i], 1 + i, 3);
        // Only these two rows have a surrounding temperature of their own. The other four
        // transTemp_ pointers stay null, so code must name 2 and 5 and not loop over the array.
        if (i == 2 || i == 5) {
            transTemp_[i] = new QLineEdit(ducts_);
            transTemp_[i]->setObjectName(QString("Trans_Temp_%1").arg(i));
            dg->addWidget(transTemp_[i], 1 + i, 2);
        }
    }
    for (int k = 0; k < 2; ++k) {
        v2_[k] = new QLabel(ducts_);
        v2_[k]->setObjectName(QString("V2_%1").arg(k));
        dg->addWidget(new QLabel(k == 0 ? said(16777, "summa tilluft") : said(16778, "summa frånluft"), ducts_), 7 + k, 0);
        dg->addWidget(v2_[k], 7 + k, 3);
    }
    // Same order as the temps of HxTestCase, since fill and read pair box and value by index.
    const QString testText[4] = {said(1024, "Utetemperatur [°C]"), said(16779, "Temperatur i tilluftskanal [°C]"),
                                 said(16780, "Temperatur i mark [°C]"), said(16781, "Temperatur i frånluftskanal [°C]")};
    v2u_ = new QLineEdit(ducts_);
    v2u_->setObjectName("V2u");
    dg->addWidget(new QLabel(said(16782, "Luftflöde [l/s,m²]"), ducts_), 9, 0);
    dg->addWidget(v2u_, 9, 1);
    for (int i = 0; i < 4; ++i) {
        v1u_[i] = new QLineEdit(ducts_);
        v1u_[i]->setObjectName(QString("V1u_%1").arg(i));
        dg->addWidget(new QLabel(testText[i], ducts_), 10 + i, 0);
        dg->addWidget(v1u_[i], 10 + i, 1);
    }
    dl->addWidget(ducts_, 1, 0, 1, 4);
    g->addWidget(duct, 0, 1);

    auto* ok = new QPushButton(said(16, "OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(said(13700, "CANCEL"), this);
    cancel->setObjectName("Cancel");
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {ok, cancel}) {
        // In a dialog, Enter in a line edit presses an auto-default button; turning this off keeps
        // Enter from closing the window while figures are being typed.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    g->addLayout(row, 1, 0, 1, 2);

    // This first fill also ends in rows, so the drops are there when the dialog opens.
    fill(f_);
    // clicked, unlike toggled, is not emitted by setChecked, so the fill below cannot set this
    // handler off again. read has to come first, or fill would put old figures over those typed
    // since the last read.
    connect(variVerk_, &QCheckBox::clicked, this, [this](bool on) {
        read();
        SetVariVerk(f_, on);
        fill(f_);
    });
    connect(desi_, &QCheckBox::clicked, this, [this](bool on) {
        read();
        SetDesi(f_, on);
        fill(f_);
    });
    // Needs no argument: read picks up the new tick and fill shows or hides the duct rows by it.
    connect(heatLossings_, &QCheckBox::clicked, this, [this] {
        read();
        fill(f_);
    });
    for (QCheckBox* c : transIf_) connect(c, &QCheckBox::clicked, this, [this] { rows(); });
    for (QLineEdit* e : transVal_) connect(e, &QLineEdit::textChanged, this, [this] { rows(); });
    for (QLineEdit* e : {transTemp_[2], transTemp_[5], v2u_, v1u_[0], v1u_[1], v1u_[2], v1u_[3]})
        connect(e, &QLineEdit::textChanged, this, [this] { rows(); });
    // The efficiency boxes have no change handler, so f_ can lag behind them until this read.
    connect(ok, &QPushButton::clicked, this, [this] {
        read();
        // The callback may be left empty, and calling an empty std::function throws.
        if (s_.ok) s_.ok(f_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void HeatExchangerAdvancedWindow::fill(const HxAdvancedFields& f) {
    // setText emits textChanged, which leads to rows and from there to read. Without the flag,
    // read would copy boxes not yet filled back into f_, which is usually the very object f refers
    // to, and the new figures would be lost.
    filling_ = true;
    fiLimit_->setChecked(f.fiLimit);
    fiVari_->setChecked(f.fiVari);
    fullUse_->setChecked(f.fullUse);
    noHeat_->setChecked(f.noHeat);
    variVerk_->setChecked(f.variVerk);
    desi_->setChecked(f.desi);
    heatLossings_->setChecked(f.heatLossings);
    for (int i = 0; i < 8; ++i) vgrad_[i]->setText(Q(f.vgrad[i]));
    for (int i = 0; i < 6; ++i) {
        transIf_[i]->setChecked(f.transIf[i]);
        transVal_[i]->setText(Q(f.transVal[i]));
    }
    transTemp_[2]->setText(Q(f.transTemp[2]));
    transTemp_[5]->setText(Q(f.transTemp[5]));
    v2u_->setText(Q(f.test.flow));
    for (int i = 0; i < 4; ++i) v1u_[i]->setText(Q(f.test.temps[i]));
    // What an option leaves out is covered.
    for (int i = 0; i < 4; ++i) vgrad_[i]->setEnabled(f.variVerk);
    vgrad_[4]->setEnabled(f.desi);
    vgrad_[5]->setEnabled(f.desi);
    ducts_->setVisible(f.heatLossings);
    // Must be cleared before rows, which returns at once while it is set.
    filling_ = false;
    rows();
}

// Takes the texts as typed, without checking them; they become numbers only when the drops are
// computed or the fields are stored.
void HeatExchangerAdvancedWindow::read() {
    f_.fiLimit = fiLimit_->isChecked();
    f_.fiVari = fiVari_->isChecked();
    f_.fullUse = fullUse_->isChecked();
    f_.noHeat = noHeat_->isChecked();
    f_.variVerk = variVerk_->isChecked();
    f_.desi = desi_->isChecked();
    f_.heatLossings = heatLossings_->isChecked();
    for (int i = 0; i < 8; ++i) f_.vgrad[i] = S(vgrad_[i]->text());
    for (int i = 0; i < 6; ++i) {
        f_.transIf[i] = transIf_[i]->isChecked();
        f_.transVal[i] = S(transVal_[i]->text());
    }
    f_.transTemp[2] = S(transTemp_[2]->text());
    f_.transTemp[5] = S(transTemp_[5]->text());
    f_.test.flow = S(v2u_->text());
    for (int i = 0; i < 4; ++i) f_.test.temps[i] = S(v1u_[i]->text());
}

void HeatExchangerAdvancedWindow::rows() {
    if (filling_) return;
    read();
    const HxDuctDrops d = HxDuctTemperatureDrops(f_, s_.area);
    for (int i = 0; i < 6; ++i) {
        v1_[i]->setText(Q(d.drop[i]));
        // A row that is not ticked has its drop hidden, and it adds 0 to the sum below.
        v1_[i]->setVisible(d.shown[i]);
    }
    v2_[0]->setText(Q(d.supply));
    v2_[1]->setText(Q(d.exhaust));
}

}  // namespace kd7
