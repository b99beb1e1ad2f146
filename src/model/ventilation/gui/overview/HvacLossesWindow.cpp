/*
 * Shows a ventilation system's pressure shares, duct losses and fan data in four tabs and
 * recalculates them as the user types. There are two separate loops. The chain and fan tabs store
 * a text in the fields and call recalc(), which ends in Fill(); the duct tab stores its input,
 * calls ComputeRow() or ComputeRows() and then fillRows(). Neither loop redraws the other's
 * widgets. An input must be stored before the calculation that uses it, and the tabs must be built
 * before the first Fill() and fillRows().
 */
#include "model/ventilation/gui/overview/HvacLossesWindow.h"

#include "model/ventilation/gui/HvacWindowTexts.h"
#include "model/ventilation/gui/overview/HvacDialogParts.h"
#include "model/ventilation/AirFlowUnits.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kd7 {

using namespace hvac_parts;

// The state and the building come in as const, and edits go to the window's own HvacLosses. The
// order matters: pages, connections, visibility, first filling, and the translation at the end,
// when the captions it replaces exist. Null texts leave the Swedish ones.
HvacLossesWindow::HvacLossesWindow(const VentilationState& v, int u, const BuildingInput& building,
                                   const TextTable* texts, char decimalSign, QWidget* parent)
    : QDialog(parent), losses_(std::make_unique<HvacLosses>(v, u, building, decimalSign)) {
    setObjectName("HVAC_Losses");
    setWindowTitle("Systemets förluster");
    auto* top = new QVBoxLayout(this);
    auto* tabs = Named(new QTabWidget(this), "SSTab1");
    top->addWidget(tabs);
    LossPanelFields& f = losses_->fields;

    // Tab 0: the distribution and the chain.
    auto* chain = new QWidget(tabs);
    buildChainTab(chain, f, texts);

    // Tab 1: the ducts.
    auto* ducts = new QWidget(tabs);
    buildDuctTab(ducts, texts);

    // Tabs 2 and 3: the fans.
    QWidget* inPage = buildFanTab(tabs, "InFan", inEng_, inFan_, inPos_, inHeat_);
    QWidget* exPage = buildFanTab(tabs, "ExhaustFan", exEng_, exFan_, exPos_, exHeat_);
    tabs->addTab(chain, "Tryckfördelning i system");
    tabs->addTab(ducts, "Transmission i lufttrumsväggar");
    tabs->addTab(inPage, "Tilluftsfläkt");
    tabs->addTab(exPage, "Frånluftsfläkt");
    // Opens on the supply-fan tab. Indices start at 0 in the order of the addTab() calls, so a tab
    // inserted before it would need another number here.
    tabs->setCurrentIndex(2);

    // Has to follow both buildFanTab() calls, which assign the widgets it connects.
    connectFans();

    auto* bottom = new QHBoxLayout;
    auto* ok = Button(this, "OK", "OK");
    auto* cancel = Button(this, "CANCEL", "CANCEL");
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);
    // Displays only: both buttons just close.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Decided once: Fill() writes the texts of the share boxes but leaves their visibility alone,
    // so this choice lasts as long as the window.
    const LossPanelLayout layout = losses_->layout();
    // With a supply fan the shares at the exchanger go with the exchanger.
    if (layout.supplyFan)
        for (int i : {1, 4}) lees_[i]->setVisible(layout.exchanger);
    Fill();
    fillRows();
    // The captions above are the design's; the language's texts replace them.
    if (texts) TranslateDesignCaptions(*this, *texts, HvacWindowTexts("HVAC_Losses"));
}

// Lays out one grid: captions in column 0, boxes in 1, units in 2 and temperature labels in 3. The
// nine Lees boxes stay empty until the constructor's Fill().
void HvacLossesWindow::buildChainTab(QWidget* chain, LossPanelFields& f, const TextTable* texts) {
    auto* cg = new QGridLayout(chain);
    // Entries 7 and 8 are not shares but the sensor's placement and the specific fan power. They
    // sit in the same lees array, so the handler and Fill() treat all nine alike.
    const char* leesCaptions[9] = {"0", "1", "2", "3", "4", "5", "Rest", "placering av tillufttemp givare",
                                   "Specifik Fläkteleffekt SFP"};
    for (int i = 0; i < 9; ++i) {
        cg->addWidget(Named(new QLabel(QString::fromUtf8(leesCaptions[i]), chain), QString("LeesL_%1").arg(i)), i, 0);
        lees_[i] = Named(new QLineEdit(chain), QString("Lees_%1").arg(i));
        cg->addWidget(lees_[i], i, 1);
        // Typing in box 3 stores lees[3] and then calls recalc(3, "Lees3"), so HvacLosses knows
        // which box is being edited. textEdited comes from typing, not from setText(), so the
        // Fill() inside recalc() does not set this off again.
        connect(lees_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            losses_->fields.lees[i] = t.toStdString();
            recalc(i, "Lees" + std::to_string(i), lees_[i]);
        });
    }
    cg->addWidget(Named(new QLabel("[kW/(m³/s)]", chain), "LeesU_8"), 8, 2);
    for (int i = 0; i < 12; ++i) {
        diffTemp_[i] = Named(new QLabel(chain), QString("DiffTemp_%1").arg(i));
        cg->addWidget(diffTemp_[i], i, 3);
    }
    // Label 11 gets its text here, once, because the loop in Fill() stops at label 10.
    diffTemp_[11]->setText(Lookup(texts, 5553, "Tilluftstemp.=") + " 16 °C");
    cg->addWidget(Named(new QLabel("Lägsta tillåtna temp före värmeåtervinning", chain), "LowLimitL_0"), 9, 0);
    auto* low = Named(new QLineEdit(Q(f.lowLimit), chain), "LowLimit");
    cg->addWidget(low, 9, 1);
    cg->addWidget(Named(new QLabel("[°C]", chain), "LowLimitL_1"), 9, 2);
    cg->addWidget(Named(new QLineEdit(Q(losses_->efficiency), chain), "Verkningsgrad"), 10, 1);
    cg->addWidget(Named(new QLabel("Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ", chain), "Tv_4"), 10, 0);
    for (const auto& [caption, name] : {std::pair{"Sätt standardvärden", "AdvancedDefault"},
                                        std::pair{"Sätt värden för system utan förluster", "AdvancedZero"},
                                        std::pair{"Skriv ut", "PrintL"}, std::pair{"?", "hlp_37"},
                                        std::pair{"?", "hlp_38"}}) {
        // Created disabled, with a tooltip saying that the setting has no effect yet.
        auto* b = Button(chain, QString::fromUtf8(caption), name);
        b->setEnabled(false);
        b->setToolTip(Lookup(texts, 9028, "Inställningen har ingen verkan ännu."));
        // columnCount() is taken before the button is added and grows with each one. Columns 0 to
        // 3 are in use, so the five buttons land in columns 4 to 8 of row 12, below the last
        // temperature label in row 11.
        cg->addWidget(b, 12, cg->columnCount());
    }
}

// Builds the common inputs, then the four section boxes, then the loss rows inside them; the rows
// need the grids the section loop has made. The input boxes get their texts here and are not
// rewritten later.
void HvacLossesWindow::buildDuctTab(QWidget* ducts, const TextTable* texts) {
    auto* dl = new QVBoxLayout(ducts);
    heatLosses_ = Named(new QCheckBox("Transmission i lufttrumväggar", ducts), "HeatLossings");
    dl->addWidget(heatLosses_);
    auto* common = new QHBoxLayout;
    common->addWidget(Named(new QLabel("Utetemperatur", ducts), "V1ut1"));
    auto* outdoor = Named(new QLineEdit(Q(losses_->outdoor), ducts), "V1u");
    common->addWidget(outdoor);
    common->addWidget(Named(new QLabel("Luftflöde", ducts), "V2ut"));
    auto* flow = Named(new QLineEdit(Q(losses_->flow), ducts), "V2u");
    common->addWidget(flow);
    auto* sort = Named(new QComboBox(ducts), "SelSort");
    FillUnits(sort, texts);
    sort->setCurrentIndex(0);
    common->addWidget(sort);
    dl->addLayout(common);
    const char* sectionCaptions[4] = {"Tilluftskanal före värmeåtervinning", "Tilluftskanal efter värmeåtervinning",
                                      "Tilluftskanal efter värme och kylbatteri", "Frånluftskanal före värmeåtervinning"};
    const char* rowCaptions[12] = {"Förluster till mark",    "Förluster till  fix temperatur", "Förluster till uteluft",
                                   "Förluster till mark",    "Förluster till  fix temperatur", "Förluster till rumsluft",
                                   "Förluster till uteluft", "Förluster till mark",  "Förluster till  fix temperatur",
                                   "Förluster till uteluft", "Förluster till mark",  "Förluster till  fix temperatur"};
    // The first loss row of each section, giving sections of 2, 3, 4 and 3 rows. It must agree
    // with HvacLosses::SectionOf() and with the order of rowCaptions, or rows end up on the wrong
    // line or under the wrong heading.
    const int firstRow[4] = {0, 2, 5, 9};
    std::array<QGridLayout*, 4> grids{};
    for (int s = 0; s < 4; ++s) {
        auto* box = Named(new QGroupBox(QString::fromUtf8(sectionCaptions[s]), ducts), QString("FR_%1").arg(s));
        grids[s] = new QGridLayout(box);
        grids[s]->addWidget(Named(new QLabel("Medeltemperatur i kanal [°C]", box), QString("V2_%1").arg(firstRow[s])), 0, 0);
        auto* t = Named(new QLineEdit(Q(losses_->ductTemp[s]), box), QString("V3_%1").arg(firstRow[s]));
        grids[s]->addWidget(t, 0, 1);
        // A duct temperature has no single row of its own, so all rows are computed again.
        connect(t, &QLineEdit::textEdited, this, [this, s](const QString& x) {
            losses_->ductTemp[s] = x.toStdString();
            losses_->ComputeRows();
            fillRows();
        });
        sections_[s] = box;
        dl->addWidget(box);
    }
    for (int r = 0; r < HvacLosses::kRows; ++r) {
        QWidget* box = sections_[HvacLosses::SectionOf(r)];
        QGridLayout* g = grids[HvacLosses::SectionOf(r)];
        const int line = 1 + r - firstRow[HvacLosses::SectionOf(r)];
        rowOn_[r] = Named(new QCheckBox(QString::fromUtf8(rowCaptions[r]), box), QString("Trans_If_%1").arg(r));
        ua_[r] = Named(new QLineEdit(Q(losses_->ua[r]), box), QString("Trans_Val_%1").arg(r));
        ua_[r]->setToolTip(Lookup(texts, 16046, "Summa UA [W/°C]"));
        rise_[r] = Named(new QLabel(box), QString("V1_%1").arg(r));
        rise_[r]->setToolTip(Lookup(texts, 20910, "Temperaturhöjning [°C]"));
        g->addWidget(rowOn_[r], line, 0);
        g->addWidget(ua_[r], line, 1);
        g->addWidget(rise_[r], line, 3);
        // Only these rows get a temperature box; fillRows() tests the pointer before using it for
        // the others.
        if (HvacLosses::HasFixedTemp(r)) {
            fixed_[r] = Named(new QLineEdit(Q(losses_->fixedTemp[r]), box), QString("Trans_Temp_%1").arg(r));
            fixed_[r]->setToolTip(Lookup(texts, 361, "Temperatur [°C]"));
            g->addWidget(fixed_[r], line, 2);
            connect(fixed_[r], &QLineEdit::textEdited, this, [this, r](const QString& x) {
                losses_->fixedTemp[r] = x.toStdString();
                losses_->ComputeRow(r);
                fillRows();
            });
        }
        // Ticking computes nothing: the flag is stored and fillRows() shows the row with the rise
        // last computed for it.
        connect(rowOn_[r], &QCheckBox::clicked, this, [this, r](bool on) {
            losses_->rowOn[r] = on;
            fillRows();
        });
        // A row's own UA value recomputes that row alone, as its fixed temperature does.
        connect(ua_[r], &QLineEdit::textEdited, this, [this, r](const QString& x) {
            losses_->ua[r] = x.toStdString();
            losses_->ComputeRow(r);
            fillRows();
        });
    }
    connect(heatLosses_, &QCheckBox::clicked, this, [this](bool on) {
        losses_->SetHeatLosses(on);
        fillRows();
    });
    // Outdoor temperature, air flow and flow unit are shared by the sections, so a change to one
    // of them goes through ComputeRows().
    connect(outdoor, &QLineEdit::textEdited, this, [this](const QString& x) {
        losses_->outdoor = x.toStdString();
        losses_->ComputeRows();
        fillRows();
    });
    connect(flow, &QLineEdit::textEdited, this, [this](const QString& x) {
        losses_->flow = x.toStdString();
        losses_->ComputeRows();
        fillRows();
    });
    connect(sort, qOverload<int>(&QComboBox::activated), this, [this](int k) {
        losses_->flowSort = k;
        losses_->ComputeRows();
        fillRows();
    });
}

// Serves both fans. The widgets are handed back through the reference parameters, and the prefix
// keeps the object names apart, as in InFan_EngEff and ExhaustFan_EngEff. Nothing is connected or
// filled here; connectFans() and Fill() do that afterwards.
QWidget* HvacLossesWindow::buildFanTab(QTabWidget* tabs, const QString& prefix, QLineEdit*& eng, QLineEdit*& fan,
                                        std::array<QRadioButton*, 2>& pos, std::array<QRadioButton*, 3>& heat) {
    auto* page = new QWidget(tabs);
    auto* g = new QGridLayout(page);
    auto* engBox = new QGroupBox("Motorverkningsgrad", page);
    auto* el = new QHBoxLayout(engBox);
    eng = Named(new QLineEdit(engBox), prefix + "_EngEff");
    el->addWidget(eng);
    el->addWidget(new QLabel("%", engBox));
    auto* fanBox = new QGroupBox("Fläktverkningsgrad", page);
    auto* fl = new QHBoxLayout(fanBox);
    fan = Named(new QLineEdit(fanBox), prefix + "_FanEff");
    fl->addWidget(fan);
    fl->addWidget(new QLabel("%", fanBox));
    // Radio buttons exclude each other within one parent, so position and motor placement need a
    // group box each; in a shared parent, choosing one would clear the other.
    auto* posBox = new QGroupBox("Fläkten är monterad", page);
    auto* pl = new QVBoxLayout(posBox);
    const char* posCaptions[2] = {"före", "efter värmeväxlare"};
    for (int k = 0; k < 2; ++k) {
        pos[k] = Named(new QRadioButton(QString::fromUtf8(posCaptions[k]), posBox), prefix + QString("_position_%1").arg(k));
        pos[k]->hide();  // the placement is shown here, not changed
        pl->addWidget(pos[k]);
    }
    auto* heatBox = new QGroupBox("Elmotor är monterad", page);
    auto* hl = new QVBoxLayout(heatBox);
    const char* heatCaptions[3] = {"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
    for (int k = 0; k < 3; ++k) {
        heat[k] = Named(new QRadioButton(QString::fromUtf8(heatCaptions[k]), heatBox), prefix + QString("_EngHeat_%1").arg(k));
        hl->addWidget(heat[k]);
    }
    g->addWidget(engBox, 0, 0);
    g->addWidget(fanBox, 0, 1);
    g->addWidget(posBox, 1, 0);
    g->addWidget(heatBox, 1, 1);
    return page;
}

// Each handler stores its value before anything is calculated. The position buttons get no
// handler, as they are hidden.
void HvacLossesWindow::connectFans() {
    // The motor efficiencies are taken at the next other change.
    connect(inEng_, &QLineEdit::textEdited, this, [this](const QString& t) { losses_->fields.inEngEff = t.toStdString(); });
    connect(exEng_, &QLineEdit::textEdited, this, [this](const QString& t) { losses_->fields.exEngEff = t.toStdString(); });
    // Index 0 with an empty name means that no Lees box is being edited; typing in Lees box 0
    // passes "Lees0" instead.
    connect(inFan_, &QLineEdit::textEdited, this, [this](const QString& t) {
        losses_->fields.inFanEff = t.toStdString();
        recalc(0, "", inFan_);
    });
    connect(exFan_, &QLineEdit::textEdited, this, [this](const QString& t) {
        losses_->fields.exFanEff = t.toStdString();
        recalc(0, "", exFan_);
    });
    // clicked is not sent by setChecked(), so Fill() can set these buttons without starting
    // another calculation.
    for (int k = 0; k < 3; ++k) {
        connect(inHeat_[k], &QRadioButton::clicked, this, [this, k] {
            losses_->fields.inHeat = k;
            recalc(0, "", nullptr);
        });
        connect(exHeat_[k], &QRadioButton::clicked, this, [this, k] {
            losses_->fields.exHeat = k;
            recalc(0, "", nullptr);
        });
    }
}

// Runs while losses_ still exists. The base class deletes the child widgets only after the members
// are gone, and a signal from one of them would otherwise reach a handler that uses losses_.
HvacLossesWindow::~HvacLossesWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The caller must have put the new value in the fields already, because Fill() then shows what the
// fields hold. The duct rows are not redrawn here.
void HvacLossesWindow::recalc(int index, const std::string& editing, QLineEdit* source) {
    losses_->Recalc(index, editing);
    Fill();
    (void)source;
}

// A box with the focus is skipped, so a text that Recalc() has changed does not replace what the
// user is still typing. That box catches up at the first Fill() after the focus has moved on.
void HvacLossesWindow::Fill() {
    const LossPanelFields& f = losses_->fields;
    for (int i = 0; i < 9; ++i)
        if (!lees_[i]->hasFocus()) SetText(lees_[i], f.lees[i]);
    // HvacLosses decides through diffTempShown which of labels 0 to 10 are visible; label 11 keeps
    // its fixed text.
    for (int i = 0; i < 11; ++i) {
        diffTemp_[i]->setText(Q(f.diffTemp[i]));
        diffTemp_[i]->setVisible(f.diffTempShown[i]);
    }
    if (!inEng_->hasFocus()) SetText(inEng_, f.inEngEff);
    if (!inFan_->hasFocus()) SetText(inFan_, f.inFanEff);
    if (!exEng_->hasFocus()) SetText(exEng_, f.exEngEff);
    if (!exFan_->hasFocus()) SetText(exFan_, f.exFanEff);
    // Qt ignores setChecked(false) on the checked button of an exclusive group; the true call does
    // the switching. With button 0 checked and inHeat 2, the call for 0 changes nothing and the
    // call for 2 clears 0. A value outside 0 to 2 leaves the earlier choice standing.
    for (int k = 0; k < 3; ++k) {
        inHeat_[k]->setChecked(f.inHeat == k);
        exHeat_[k]->setChecked(f.exHeat == k);
    }
    for (int k = 0; k < 2; ++k) {
        inPos_[k]->setChecked(f.inPosition == k);
        exPos_[k]->setChecked(f.exPosition == k);
    }
}

// Shows flags, visibility and rises, but not the UA values or the temperatures. A change
// HvacLosses made to those by itself would not appear on screen.
void HvacLossesWindow::fillRows() {
    const HvacLosses& l = *losses_;
    heatLosses_->setChecked(l.heatLosses);
    // Disabling a section box also disables everything inside it, including the mean temperature,
    // which has no line of its own here.
    for (QWidget* s : sections_) s->setEnabled(l.heatLosses);
    for (int r = 0; r < HvacLosses::kRows; ++r) {
        rowOn_[r]->setEnabled(l.heatLosses);
        rowOn_[r]->setChecked(l.rowOn[r]);
        // A row that is off only hides its boxes. Their texts and the stored values stay, so
        // ticking it again brings them back.
        const bool on = l.rowOn[r];
        ua_[r]->setVisible(on);
        rise_[r]->setVisible(on);
        rise_[r]->setText(Q(l.rise[r]));
        if (fixed_[r]) fixed_[r]->setVisible(on);
    }
}

}  // namespace kd7
