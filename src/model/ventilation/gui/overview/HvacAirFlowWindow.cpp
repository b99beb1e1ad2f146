/*
 * Edits the air flows of one period by copying them between the boxes and an HvacAirFlow, which
 * holds the values and decides which rows, captions and states apply. read() takes the boxes into
 * that object and Fill() puts it back on screen, so a handler that changes something calls read()
 * first, then makes the change, then calls Fill(). Without the leading read(), Fill() would put
 * older values over what the user has just typed. showRows() runs once, while the window is built.
 */
#include "model/ventilation/gui/overview/HvacAirFlowWindow.h"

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

// The overview and the texts are used again at later clicks, so both must outlive the window; null
// texts leave the built-in Swedish captions. The widgets come first, then showRows(), then the
// connections, and Fill() last, since it writes to the boxes made here.
HvacAirFlowWindow::HvacAirFlowWindow(HvacOverview& overview, int period, const TextTable* texts, QWidget* parent)
    : QDialog(parent), flows_(std::make_unique<HvacAirFlow>(overview, period)), overview_(overview), texts_(texts) {
    setObjectName("HVAC_AirFlow");
    setWindowTitle(Lookup(texts_, 1217, "Luftflöde"));
    auto* g = new QGridLayout(this);
    g->addWidget(Named(new QLabel(Q(overview.SystemName()), this), "sysnamn"), 0, 0);
    g->addWidget(Named(new QLabel(Q(flows_->periodCaption()), this), "TimePeriod"), 0, 1);
    g->addWidget(Named(new QLabel(QString(), this), "DayPeriod"), 0, 2);
    auto_ = Named(new QCheckBox(Lookup(texts_, 19243, "KD7 väljer flöde"), this), "Auto_flow");
    g->addWidget(auto_, 1, 0, 1, 2);
    maxLabel_ = Named(new QLabel(Lookup(texts_, 3257, "Fullflöde "), this), "MaxFlowLabel");
    maxFlow_ = Named(new QLineEdit(this), "MaxFlow");
    maxSort_ = Named(new QComboBox(this), "SelSortMaxFlow");
    auto* minLabel = Named(new QLabel(Lookup(texts_, 19244, "Flöde på lågfart"), this), "MinFlowLabel");
    minFlow_ = Named(new QLineEdit(this), "MinFlow");
    minSort_ = Named(new QComboBox(this), "SelSortMinFlow");
    auto* bpLabel = Named(new QLabel(Lookup(texts_, 19245, "Brytpunkt för flödesändring"), this), "MinFlowBreakPointLabel");
    breakPoint_ = Named(new QLineEdit(this), "MinFlowBreakPoint");
    auto* bpUnit = Named(new QLabel(Lookup(texts_, 19246, "°C (ute)"), this), "MinFlowBreakPointSort");
    auto* hygLabel = Named(new QLabel(Lookup(texts_, 19247, "Hygienventilation"), this), "HygFlowLabel");
    hygFlow_ = Named(new QLineEdit(this), "HygFlow");
    hygSort_ = Named(new QComboBox(this), "SelSortHygFlow");
    // The unit lists need their entries before Fill() runs: setCurrentIndex() on an empty combo
    // box selects nothing, and read() would then turn that -1 into unit 0.
    for (QComboBox* c : {maxSort_, minSort_, hygSort_}) FillUnits(c, texts_);
    std::array<QPushButton*, 4> help{};
    // Help numbers in row order: help[i] stands in grid row 2 + i, so hlp_7 is beside the full
    // flow in row 2 and hlp_6 beside the low-speed flow in row 3.
    const int helpIndex[4] = {7, 6, 8, 9};
    for (int i = 0; i < 4; ++i) {
        help[i] = Button(this, "?", QString("hlp_%1").arg(helpIndex[i]));
        // Captured by value, because helpIndex is gone once the constructor returns.
        const int index = helpIndex[i];
        // The text is looked up at the click; without a dialog service in the model the button
        // does nothing.
        connect(help[i], &QPushButton::clicked, this, [this, index] {
            if (UserDialogs* ui = overview_.model().services().ui)
                ui->message(Lookup(texts_, flows_->HelpText(index), "").toStdString(), "KD7");
        });
    }
    g->addWidget(maxLabel_, 2, 0);
    g->addWidget(maxFlow_, 2, 1);
    g->addWidget(maxSort_, 2, 2);
    g->addWidget(help[0], 2, 3);
    g->addWidget(minLabel, 3, 0);
    g->addWidget(minFlow_, 3, 1);
    g->addWidget(minSort_, 3, 2);
    g->addWidget(help[1], 3, 3);
    g->addWidget(bpLabel, 4, 0);
    g->addWidget(breakPoint_, 4, 1);
    g->addWidget(bpUnit, 4, 2);
    g->addWidget(help[2], 4, 3);
    g->addWidget(hygLabel, 5, 0);
    g->addWidget(hygFlow_, 5, 1);
    g->addWidget(hygSort_, 5, 2);
    g->addWidget(help[3], 5, 3);
    outdoor_ = Named(new QCheckBox(Lookup(texts_, 19248, "Luftflöde styrt av utetemperaturen"), this), "OutdoorTempFlow");
    indoor_ = Named(new QCheckBox(Lookup(texts_, 19249, "Luftflöde styrt av innetemperaturen"), this), "IndoorTempFlow");
    onlyNight_ = Named(new QCheckBox(Lookup(texts_, 3283, "Endast minflöde nattid"), this), "OnlyNightLowFlow");
    g->addWidget(outdoor_, 6, 0, 1, 2);
    g->addWidget(indoor_, 7, 0, 1, 2);
    g->addWidget(onlyNight_, 8, 0, 1, 2);
    auto* instruction = Named(new QLabel(Lookup(texts_, 19250, "Vissa av värdena kan bara ändras i dagmenyn"), this), "NightInstuction");
    instruction->setVisible(flows_->night());
    g->addWidget(instruction, 9, 0, 1, 3);
    auto* control = Button(this, Lookup(texts_, 19251, "Styrning av luftflödet"), "ControlPoints");
    auto* ok = Button(this, Lookup(texts_, 12631, "Ok"), "ok");
    auto* cancel = Button(this, Lookup(texts_, 5020, "Avbryt"), "Cancel");
    g->addWidget(control, 10, 0);
    g->addWidget(ok, 10, 1);
    g->addWidget(cancel, 10, 2);

    // The labels and help buttons are locals of the constructor, so showRows() has to get them as
    // arguments.
    showRows(minLabel, bpLabel, bpUnit, hygLabel, help);

    // clicked and activated come from the user, not from setChecked() or setCurrentIndex(), so the
    // Fill() that ends a handler does not start it again.
    connect(auto_, &QCheckBox::clicked, this, [this](bool on) {
        read();
        flows_->SetAutoFlow(on);
        Fill();
    });
    // The box already shows the new unit when activated arrives, so read() has stored it in
    // maxSort before SetMaxSort() gets the same number. The other two unit boxes have no handler;
    // their choice is taken at the next read().
    connect(maxSort_, qOverload<int>(&QComboBox::activated), this, [this](int sort) {
        read();
        flows_->SetMaxSort(sort);
        Fill();
    });
    // Refreshes what Fill() asks the flows for, such as the control-point button, as soon as the
    // tick changes.
    connect(outdoor_, &QCheckBox::clicked, this, [this] {
        read();
        Fill();
    });
    connect(control, &QPushButton::clicked, this, [this] { openFlowControl(); });
    // A false from Ok() leaves the window open with the typed values still in the boxes.
    connect(ok, &QPushButton::clicked, this, [this] {
        read();
        if (flows_->Ok()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    control->setVisible(flows_->controlPointsShown());
    Fill();
}

// Which rows the system shows, and which only the day's menu changes.
void HvacAirFlowWindow::showRows(QWidget* minLabel, QWidget* bpLabel, QWidget* bpUnit, QWidget* hygLabel,
                                 const std::array<QPushButton*, 4>& help) {
    // The low-speed flow and its break point appear or vanish together, each with its label, unit
    // and help button.
    const bool two = flows_->lowSpeedShown();
    for (QWidget* w : {static_cast<QWidget*>(minLabel), static_cast<QWidget*>(minFlow_),
                       static_cast<QWidget*>(minSort_), static_cast<QWidget*>(help[1]), static_cast<QWidget*>(bpLabel),
                       static_cast<QWidget*>(breakPoint_), static_cast<QWidget*>(bpUnit),
                       static_cast<QWidget*>(help[2])})
        w->setVisible(two);
    // The automatic-flow box follows the full-flow row, though it stands in a grid row of its own.
    for (QWidget* w : {static_cast<QWidget*>(auto_), static_cast<QWidget*>(maxLabel_), static_cast<QWidget*>(maxFlow_),
                       static_cast<QWidget*>(maxSort_), static_cast<QWidget*>(help[0])})
        w->setVisible(flows_->fullFlowShown());
    for (QWidget* w : {static_cast<QWidget*>(hygLabel), static_cast<QWidget*>(hygFlow_),
                       static_cast<QWidget*>(hygSort_), static_cast<QWidget*>(help[3])})
        w->setVisible(flows_->hygienicShown());
    outdoor_->setVisible(flows_->outdoorShown());
    onlyNight_->setVisible(flows_->onlyNightLowShown());
    // These are greyed, not hidden, so the values stay readable where they cannot be changed. The
    // full-flow box is left out because Fill() sets its state from maxFlowEnabled().
    const bool day = flows_->dayValuesEnabled();
    for (QWidget* w : {static_cast<QWidget*>(minFlow_), static_cast<QWidget*>(breakPoint_),
                       static_cast<QWidget*>(maxSort_), static_cast<QWidget*>(minSort_), static_cast<QWidget*>(auto_),
                       static_cast<QWidget*>(outdoor_), static_cast<QWidget*>(indoor_)})
        w->setEnabled(day);
}

// The flow's control points by the outdoor temperature, in a window of their own.
void HvacAirFlowWindow::openFlowControl() {
    // The control points are worked out from the flows object, so what was typed has to be in it
    // first.
    read();
    // A copy of the values at this moment: later edits in the main window do not reach a control
    // window that is already open.
    const HvacFlowControl c = HvacFlowControl::Of(*flows_, overview_.settings());
    // show() returns at once, so the dialog lives on the heap. Qt deletes it when it closes, or
    // together with this window if that goes first.
    auto* d = new QDialog(this);
    d->setObjectName("HVAC_AirFlow_Control");
    d->setWindowTitle(Lookup(texts_, 19251, "Styrning av luftflödet"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QGridLayout(d);
    l->addWidget(Named(new QLabel(Q(overview_.SystemName()), d), "sysnamn"), 0, 0);
    l->addWidget(Named(new QLabel(Q(flows_->periodCaption()), d), "TimePeriod"), 0, 1);
    l->addWidget(Named(new QLabel(Lookup(texts_, 1217, "Luftflöde"), d), "airtemptext_2"), 1, 0);
    l->addWidget(Named(new QLineEdit(Q(c.highFlow), d), "HighFlow"), 1, 1);
    l->addWidget(Named(new QLineEdit(Q(c.lowFlow), d), "LowFlow"), 1, 2);
    auto* sort = Named(new QComboBox(d), "SelSortFlow");
    FillUnits(sort, texts_);
    sort->setCurrentIndex(c.sort);
    l->addWidget(sort, 1, 3);
    l->addWidget(Named(new QLabel(Lookup(texts_, 13349, "Utetemp [°C]") + " ", d), "airtemptext_0"), 2, 0);
    l->addWidget(Named(new QLineEdit(Q(c.highTemp), d), "HighTemp"), 2, 1);
    l->addWidget(Named(new QLineEdit(Q(c.lowTemp), d), "LowTemp"), 2, 2);
    l->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_4"), 2, 3);
    auto* dok = Button(d, Lookup(texts_, 12631, "Ok"), "ok");
    auto* dcancel = Button(d, Lookup(texts_, 5020, "Avbryt"), "Cancel");
    l->addWidget(dok, 3, 2);
    l->addWidget(dcancel, 3, 3);
    connect(dok, &QPushButton::clicked, d, &QDialog::accept);
    connect(dcancel, &QPushButton::clicked, d, &QDialog::reject);
    d->show();

}

// The members, flows_ among them, are destroyed before QDialog deletes the child widgets. Cutting
// the children's connections to this window first keeps a signal sent during that teardown from
// running a lambda on members that are gone.
HvacAirFlowWindow::~HvacAirFlowWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Texts go over unparsed, and hidden or greyed boxes are read like the others, so a row that is
// not shown hands back what Fill() put there.
void HvacAirFlowWindow::read() {
    HvacAirFlow& f = *flows_;
    f.maxFlow = maxFlow_->text().toStdString();
    f.minFlow = minFlow_->text().toStdString();
    f.breakPoint = breakPoint_->text().toStdString();
    f.hygFlow = hygFlow_->text().toStdString();
    // currentIndex() is -1 when nothing is selected; the unit then becomes 0, the first entry.
    f.maxSort = std::max(0, maxSort_->currentIndex());
    f.minSort = std::max(0, minSort_->currentIndex());
    f.hygSort = std::max(0, hygSort_->currentIndex());
    f.autoFlow = auto_->isChecked();
    f.outdoorFlow = outdoor_->isChecked();
    f.indoorFlow = indoor_->isChecked();
    f.onlyNightLow = onlyNight_->isChecked();
}

// Also callable from outside, to show changes made through flows(). SetText() skips a box whose
// text already matches, which keeps the cursor where the user had it.
void HvacAirFlowWindow::Fill() {
    const HvacAirFlow& f = *flows_;
    SetText(maxFlow_, f.maxFlow);
    SetText(minFlow_, f.minFlow);
    SetText(breakPoint_, f.breakPoint);
    SetText(hygFlow_, f.hygFlow);
    maxSort_->setCurrentIndex(f.maxSort);
    minSort_->setCurrentIndex(f.minSort);
    hygSort_->setCurrentIndex(f.hygSort);
    auto_->setChecked(f.autoFlow);
    outdoor_->setChecked(f.outdoorFlow);
    indoor_->setChecked(f.indoorFlow);
    onlyNight_->setChecked(f.onlyNightLow);
    // Caption and enabled state are derived from the flows, so they are renewed at every Fill().
    maxLabel_->setText(Q(f.maxFlowCaption()));
    maxFlow_->setEnabled(f.maxFlowEnabled());
    // The button is a local of the constructor and is found by its object name, so this string
    // must match the one given there; otherwise the button would keep its first visibility.
    if (auto* c = findChild<QPushButton*>("ControlPoints")) c->setVisible(f.controlPointsShown());
}

}  // namespace kd7
