/*
 * Builds the ventilation overview's dialogs in code and connects them to the objects that hold
 * their values: HvacOverview, HvacAirFlow and HvacLosses. Handlers copy text and choices into
 * those objects, let them compute, and a Fill method writes the outcome back to the widgets. The
 * overview and loss windows store each edit as it is made, whereas the air-flow window gathers its
 * widgets with read() before it acts. The small sub-dialogs come from one factory function and
 * keep nothing. HvacAirFlowWindow refers to the HvacOverview owned by HvacWindow and works on it
 * while open.
 */
#include "model/ventilation/gui/overview/HvacWindows.h"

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

namespace {

// The value objects hold std::string and the widgets QString. The bytes are read as UTF-8, so å,
// ä, ö and ° survive the crossing.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Returns the same pointer with its own type, so a widget can be created, named and put in a
// layout in one expression. The names matter at run time too: HvacAirFlowWindow::Fill finds its
// "ControlPoints" button by name.
template <typename T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Gives text number n, or the fallback when there is no table, the text is empty or it begins with
// '<', which is treated as a missing text. The fallback must be UTF-8.
QString Lookup(const TextTable* texts, int n, const char* fallback) {
    const std::string t = texts ? texts->Strings(n) : std::string();
    // The empty test has to come first, since front() may not be called on an empty string.
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
}

// Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would then
// click one of them. Turning this off lets the user press Enter in a box without closing the
// dialog or opening another.
QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
    auto* b = Named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

// Writes only on a difference, because setText moves the cursor to the end and drops the undo
// history even when the text is the same. It does not emit textEdited, so handlers on that signal
// are not set off.
void SetText(QLineEdit* e, const std::string& t) {
    if (e->text() != Q(t)) e->setText(Q(t));
}

// Adds the units in index order, so a combo box's current index is the unit index itself. The
// callers store and restore it directly as maxSort, minSort, hygSort and flowSort; an inserted or
// sorted item would break that. Text 3850 follows the same missing-text rule as Lookup.
void FillUnits(QComboBox* c, const TextTable* texts) {
    const std::string percent = texts ? texts->Strings(3850) : std::string();
    for (int k = 0; k < kAirFlowUnitCount; ++k)
        c->addItem(Q(AirFlowUnitText(k, percent.empty() || percent.front() == '<' ? "av dim. flöde" : percent)));
}

}  // namespace

// ---------------------------------------------------------------- overview

HvacWindow::HvacWindow(ClimateSystemPresenter& model, int u, const BuildingInput& building, const TextTable* texts,
                       QWidget* parent)
    : QDialog(parent), overview_(std::make_unique<HvacOverview>(model, u)), building_(building), texts_(texts) {
    // The initialiser list has already created overview_, so the system name can be read below.
    // building_ and texts_ are not owned and are used again by later clicks, so they must outlive
    // the window.
    setObjectName("HVAC");
    setWindowTitle("HVAC");
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Named(new QLabel(Q(overview_->SystemName()), this), "sysnamn"));
    head->addWidget(Named(new QLabel("SYSTEM", this), "Desc"));
    top->addLayout(head);
    // No step of the run reads the overview's own settings (times, flows,
    // fan type): they are kept with the project for the user's own record,
    // and said to be so.
    auto* info = Named(new QLabel(QString::fromUtf8("Upplysning: tider, luftflöden och fläkttyp i översikten sparas "
                                                    "med projektet men påverkar inte beräkningen"),
                                  this),
                       "Hvac_Info");
    info->setWordWrap(true);
    top->addWidget(info);

    auto* times = new QGridLayout;
    times->addWidget(Named(new QLabel("Dag börjar", this), "Label1"), 0, 0);
    times->addWidget(Named(new QLabel("Natt börjar", this), "Label2"), 1, 0);
    const char* names[4] = {"Hour1", "Minute1", "Hour2", "Minute2"};
    // The index runs through day hour, day minute, night hour, night minute. i = 2 lands in row 2
    // / 2 = 1, column 1 + 0 = 1, beside "Natt börjar", and its text goes to overview_->times[2].
    for (int i = 0; i < 4; ++i) {
        times_[i] = Named(new QLineEdit(this), names[i]);
        times->addWidget(times_[i], i / 2, 1 + i % 2);
        // The text is stored as typed, with no parsing or range check at this point.
        connect(times_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { overview_->times[i] = t.toStdString(); });
    }
    top->addLayout(times);
    twoPart_ = Named(new QCheckBox("O=lika drift dag och natt", this), "TwoPart");
    top->addWidget(twoPart_);

    // The whole-day buttons take the place of the day and night ones.
    dayAndNight_ = Named(new QFrame(this), "DayAndNight");
    auto* dn = new QHBoxLayout(dayAndNight_);
    auto* airAll = Button(dayAndNight_, "Inblåsningstemperatur", "Command1_0");
    auto* flowAll = Button(dayAndNight_, "Luftflöde", "Flow_0");
    dn->addWidget(airAll);
    dn->addWidget(flowAll);
    dn->addWidget(Named(new QLabel("Samma driftparametrar hela dygnet", dayAndNight_), "Label5"));
    parts_ = Named(new QFrame(this), "DayNightParts");
    auto* pg = new QGridLayout(parts_);
    pg->addWidget(Named(new QLabel("Dag", parts_), "Label3"), 0, 0);
    pg->addWidget(Named(new QLabel("Natt", parts_), "Label4"), 0, 1);
    // Slot 0 takes the whole-day buttons made above; the loop fills slots 1 and 2 for day and
    // night. All three must be set before the connect loop below, which uses every slot.
    std::array<QPushButton*, 3> air{airAll, nullptr, nullptr}, flow{flowAll, nullptr, nullptr};
    for (int i = 1; i <= 2; ++i) {
        air[i] = Button(parts_, "Inblåsningstemperatur", QString("Command1_%1").arg(i));
        flow[i] = Button(parts_, "Luftflöde", QString("Flow_%1").arg(i));
        // The day goes in column 0 and the night in column 1, under the captions in row 0.
        pg->addWidget(air[i], 1, i - 1);
        pg->addWidget(flow[i], 2, i - 1);
    }
    top->addWidget(dayAndNight_);
    top->addWidget(parts_);
    for (int i = 0; i < 3; ++i) {
        connect(air[i], &QPushButton::clicked, this, [this, i] { openSmall(0, i); });
        connect(flow[i], &QPushButton::clicked, this, [this, i] { openAirFlow(i); });
    }

    auto* fans = new QHBoxLayout;
    const char* fanCaptions[3] = {"En hastighets fläkt", "Två hastighets fläkt", "Steglöst variabel"};
    for (int k = 0; k < 3; ++k) {
        // The three radio buttons share one parent widget, and that is what makes them exclude
        // each other. Moving one into its own frame would end this.
        fanType_[k] = Named(new QRadioButton(QString::fromUtf8(fanCaptions[k]), this), QString("Fantype_%1").arg(k));
        fans->addWidget(fanType_[k]);
        connect(fanType_[k], &QRadioButton::clicked, this, [this, k] { overview_->SetFanType(k); });
    }
    top->addLayout(fans);

    auto* subs = new QGridLayout;
    const std::pair<const char*, const char*> buttons[7] = {
        {"Värmeåtervinning", "Exchanger"}, {"Kyla", "Command3"},  {"Frikyla", "Command2"},
        {"Aktiv nattkyla", "Command4"},    {"Förluster", "Command5"}, {"Systemets elbehov", "Command6"},
        {"Typ av fläktsystem", "FanTypeC"}};
    // Entry i is the form opened by buttons[i] above, so the two lists must keep the same order.
    // Button 5, "Systemets elbehov", sits in row 5 / 4 = 1, column 5 % 4 = 1 and opens HVAC_SFP.
    const char* forms[7] = {"HVAC_HeatExchange", "HVAC_Cooling", "HVAC_FreeCooling", "HVAC_NightCooling",
                            "HVAC_Losses",       "HVAC_SFP",     "HVAC_FanType"};
    for (int i = 0; i < 7; ++i) {
        auto* b = Button(this, QString::fromUtf8(buttons[i].first), buttons[i].second);
        subs->addWidget(b, i / 4, i % 4);
        const QString form = forms[i];
        // The form name is captured by value, as the click comes long after this loop has ended.
        // The losses have a window class of their own; the other names go to NewHvacSubDialog.
        connect(b, &QPushButton::clicked, this, [this, form] {
            QDialog* d = nullptr;
            if (form == "HVAC_Losses")
                d = new HvacLossesWindow(overview_->model().draft(), overview_->userDay(), building_, texts_, this);
            else
                d = NewHvacSubDialog(form, QString(), texts_, this);
            // The dialog is modeless and no pointer to it is kept, so it must free itself on
            // closing. Until then this window is its parent and would delete it as well.
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->show();
        });
    }
    top->addLayout(subs);
    auto* bottom = new QHBoxLayout;
    auto* ok = Button(this, "Ok", "ok");
    auto* cancel = Button(this, "Avbryt", "Cancel");
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);
    // SetTwoPart comes before Fill because Fill asks the overview which frame to show. The reverse
    // order would redraw the old state.
    connect(twoPart_, &QCheckBox::clicked, this, [this](bool on) {
        overview_->SetTwoPart(on);
        Fill();
    });
    // A false return from Ok leaves the window open with the user's entries still in place.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (overview_->Ok()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

HvacWindow::~HvacWindow() {
    // The children outlive the members: overview_ is destroyed right after this body, the child
    // widgets only in the base destructor. A signal they send while being torn down must not reach
    // a lambda that uses overview_. findChildren also covers nested widgets.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Copies the overview's state into the widgets. It may run at any time after construction, since
// programmatic changes do not emit the clicked and textEdited signals that the handlers use.
void HvacWindow::Fill() {
    const HvacOverview& o = *overview_;
    for (int k = 0; k < 3; ++k) {
        // An exclusive radio button ignores setChecked(false) while it is the checked one; it goes
        // off when another is checked. From 0 to 2, the call for k = 0 does nothing and the one
        // for k = 2 moves the mark.
        fanType_[k]->setChecked(o.settings().Fantype == k);
        fanType_[k]->setEnabled(o.fanTypeEnabled(k));
    }
    for (int i = 0; i < 4; ++i) SetText(times_[i], o.times[i]);
    // The box is ticked for separate day and night operation, so it is the opposite of
    // wholeDayShown. Exactly one of the two frames below is visible.
    twoPart_->setChecked(!o.wholeDayShown());
    dayAndNight_->setVisible(o.wholeDayShown());
    parts_->setVisible(!o.wholeDayShown());
}

// Opens the air flows for period 0 (whole day), 1 (day) or 2 (night). Closing the earlier window
// takes the same way as its Cancel, so HvacAirFlow::Ok is not called for it.
void HvacWindow::openAirFlow(int period) {
    // One air-flow window at a time; another period opens it afresh.
    if (airFlow_) airFlow_->close();
    auto* w = new HvacAirFlowWindow(*overview_, period, texts_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The QPointer drops to null when the window deletes itself, so a later call does not close a
    // window that is already gone.
    airFlow_ = w;
    w->show();
}

void HvacWindow::openSmall(int which, int period) {
    (void)which;
    // The caption tells the user which button was pressed: 1 gives "Dagtid", 2 gives "Nattid", and
    // 0 an empty string.
    const QString caption = period == 1 ? "Dagtid" : period == 2 ? "Nattid" : QString();
    QDialog* d = NewHvacSubDialog("HVAC_AirTemp", caption, texts_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
}

// ---------------------------------------------------------------- air flows

HvacAirFlowWindow::HvacAirFlowWindow(HvacOverview& overview, int period, const TextTable* texts, QWidget* parent)
    : QDialog(parent), flows_(std::make_unique<HvacAirFlow>(overview, period)), overview_(overview), texts_(texts) {
    // flows_ already exists here and holds the values of this one period. `overview` is kept by
    // reference and must stay alive as long as this window.
    setObjectName("HVAC_AirFlow");
    setWindowTitle("Luftflöde");
    auto* g = new QGridLayout(this);
    g->addWidget(Named(new QLabel(Q(overview.SystemName()), this), "sysnamn"), 0, 0);
    g->addWidget(Named(new QLabel(Q(flows_->periodCaption()), this), "TimePeriod"), 0, 1);
    g->addWidget(Named(new QLabel(QString(), this), "DayPeriod"), 0, 2);
    auto_ = Named(new QCheckBox("KD7 väljer flöde", this), "Auto_flow");
    g->addWidget(auto_, 1, 0, 1, 2);
    maxLabel_ = Named(new QLabel("Fullflöde ", this), "MaxFlowLabel");
    maxFlow_ = Named(new QLineEdit(this), "MaxFlow");
    maxSort_ = Named(new QComboBox(this), "SelSortMaxFlow");
    auto* minLabel = Named(new QLabel("Flöde på lågfart", this), "MinFlowLabel");
    minFlow_ = Named(new QLineEdit(this), "MinFlow");
    minSort_ = Named(new QComboBox(this), "SelSortMinFlow");
    auto* bpLabel = Named(new QLabel("Brytpunkt för flödesändring", this), "MinFlowBreakPointLabel");
    breakPoint_ = Named(new QLineEdit(this), "MinFlowBreakPoint");
    auto* bpUnit = Named(new QLabel("°C (ute)", this), "MinFlowBreakPointSort");
    auto* hygLabel = Named(new QLabel("HygienVentilation", this), "HygFlowLabel");
    hygFlow_ = Named(new QLineEdit(this), "HygFlow");
    hygSort_ = Named(new QComboBox(this), "SelSortHygFlow");
    for (QComboBox* c : {maxSort_, minSort_, hygSort_}) FillUnits(c, texts_);
    std::array<QPushButton*, 4> help{};
    // The help numbers follow the row order of the form, not their own: 7 belongs to the full
    // flow, 6 to the low speed, 8 to the break point and 9 to the hygienic flow.
    const int helpIndex[4] = {7, 6, 8, 9};
    for (int i = 0; i < 4; ++i) {
        help[i] = Button(this, "?", QString("hlp_%1").arg(helpIndex[i]));
        const int index = helpIndex[i];
        // The text is fetched at the click, so HelpText can answer from the state at that time.
        // Without a UserDialogs service the button does nothing, and a missing text gives an empty
        // message.
        connect(help[i], &QPushButton::clicked, this, [this, index] {
            if (UserDialogs* ui = overview_.model().services().ui)
                ui->message(Lookup(texts_, flows_->HelpText(index), "").toStdString(), "Info");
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
    outdoor_ = Named(new QCheckBox("outdoor temp controled airflow", this), "OutdoorTempFlow");
    indoor_ = Named(new QCheckBox("indoor temp controled airflow", this), "IndoorTempFlow");
    onlyNight_ = Named(new QCheckBox("Endast minflöde nattid", this), "OnlyNightLowFlow");
    g->addWidget(outdoor_, 6, 0, 1, 2);
    g->addWidget(indoor_, 7, 0, 1, 2);
    g->addWidget(onlyNight_, 8, 0, 1, 2);
    auto* instruction = Named(new QLabel("Vissa av värdena kan bara ändras i dagmenyn", this), "NightInstuction");
    // The note is for the night only, where the boxes that dayValuesEnabled governs may be locked.
    instruction->setVisible(flows_->night());
    g->addWidget(instruction, 9, 0, 1, 3);
    auto* control = Button(this, "Styrning av luftflödet", "ControlPoints");
    auto* ok = Button(this, "Ok", "ok");
    auto* cancel = Button(this, "Avbryt", "Cancel");
    g->addWidget(control, 10, 0);
    g->addWidget(ok, 10, 1);
    g->addWidget(cancel, 10, 2);

    // What is shown is settled once, here, from the period and settings the window was opened
    // with. The low-speed flow and its break point appear or disappear together, each with its
    // unit and help button. Fill does not revisit these groups.
    const bool two = flows_->lowSpeedShown();
    for (QWidget* w : {static_cast<QWidget*>(minLabel), static_cast<QWidget*>(minFlow_),
                       static_cast<QWidget*>(minSort_), static_cast<QWidget*>(help[1]), static_cast<QWidget*>(bpLabel),
                       static_cast<QWidget*>(breakPoint_), static_cast<QWidget*>(bpUnit),
                       static_cast<QWidget*>(help[2])})
        w->setVisible(two);
    for (QWidget* w : {static_cast<QWidget*>(auto_), static_cast<QWidget*>(maxLabel_), static_cast<QWidget*>(maxFlow_),
                       static_cast<QWidget*>(maxSort_), static_cast<QWidget*>(help[0])})
        w->setVisible(flows_->fullFlowShown());
    for (QWidget* w : {static_cast<QWidget*>(hygLabel), static_cast<QWidget*>(hygFlow_),
                       static_cast<QWidget*>(hygSort_), static_cast<QWidget*>(help[3])})
        w->setVisible(flows_->hygienicShown());
    outdoor_->setVisible(flows_->outdoorShown());
    onlyNight_->setVisible(flows_->onlyNightLowShown());
    // Some values can be edited only where flows_ allows day values; elsewhere they are visible
    // but locked. maxFlow_ is left out because Fill decides its state again on each refresh, and
    // the hygienic boxes and onlyNight_ are not locked here.
    const bool day = flows_->dayValuesEnabled();
    for (QWidget* w : {static_cast<QWidget*>(minFlow_), static_cast<QWidget*>(breakPoint_),
                       static_cast<QWidget*>(maxSort_), static_cast<QWidget*>(minSort_), static_cast<QWidget*>(auto_),
                       static_cast<QWidget*>(outdoor_), static_cast<QWidget*>(indoor_)})
        w->setEnabled(day);

    // read() must come first. Fill rewrites every box from flows_, so text typed since the last
    // refresh would be lost if it had not been taken in before.
    connect(auto_, &QCheckBox::clicked, this, [this](bool on) {
        read();
        flows_->SetAutoFlow(on);
        Fill();
    });
    // activated is sent only when the user picks an item, not by setCurrentIndex, so the Fill at
    // the end does not start this handler again. qOverload selects the variant that carries the
    // index.
    connect(maxSort_, qOverload<int>(&QComboBox::activated), this, [this](int sort) {
        read();
        flows_->SetMaxSort(sort);
        Fill();
    });
    // Nothing is converted here; the refresh lets the caption, the full-flow box and the
    // "ControlPoints" button follow the new choice.
    connect(outdoor_, &QCheckBox::clicked, this, [this] {
        read();
        Fill();
    });
    connect(control, &QPushButton::clicked, this, [this] {
        read();
        // A snapshot built from the boxes as they stand now, which is why read() runs first. The
        // widgets below copy its texts, so later edits in the air-flow window do not change a
        // dialog that is already open.
        const HvacFlowControl c = HvacFlowControl::Of(*flows_, overview_.settings());
        auto* d = new QDialog(this);
        d->setObjectName("HVAC_AirFlow_Control");
        d->setWindowTitle("Styrning av luftflödet");
        d->setAttribute(Qt::WA_DeleteOnClose);
        auto* l = new QGridLayout(d);
        l->addWidget(Named(new QLabel(Q(overview_.SystemName()), d), "sysnamn"), 0, 0);
        l->addWidget(Named(new QLabel(Q(flows_->periodCaption()), d), "TimePeriod"), 0, 1);
        l->addWidget(Named(new QLabel("Luftflöde", d), "airtemptext_2"), 1, 0);
        l->addWidget(Named(new QLineEdit(Q(c.highFlow), d), "HighFlow"), 1, 1);
        l->addWidget(Named(new QLineEdit(Q(c.lowFlow), d), "LowFlow"), 1, 2);
        auto* sort = Named(new QComboBox(d), "SelSortFlow");
        FillUnits(sort, texts_);
        // The list must be filled before the index is set, as an empty combo box has no item to
        // select.
        sort->setCurrentIndex(c.sort);
        l->addWidget(sort, 1, 3);
        l->addWidget(Named(new QLabel("Utetemp [°C] ", d), "airtemptext_0"), 2, 0);
        l->addWidget(Named(new QLineEdit(Q(c.highTemp), d), "HighTemp"), 2, 1);
        l->addWidget(Named(new QLineEdit(Q(c.lowTemp), d), "LowTemp"), 2, 2);
        l->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_4"), 2, 3);
        auto* dok = Button(d, "Ok", "ok");
        auto* dcancel = Button(d, "Avbryt", "Cancel");
        l->addWidget(dok, 3, 2);
        l->addWidget(dcancel, 3, 3);
        connect(dok, &QPushButton::clicked, d, &QDialog::accept);
        connect(dcancel, &QPushButton::clicked, d, &QDialog::reject);
        d->show();
    });
    // The boxes are not followed while the user types, so read() here is what brings the last
    // edits into flows_ before it judges them. If Ok returns false the window stays open.
    connect(ok, &QPushButton::clicked, this, [this] {
        read();
        if (flows_->Ok()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    control->setVisible(flows_->controlPointsShown());
    // Puts the initial values into the boxes. read() relies on this, since it also copies boxes
    // that are hidden or locked.
    Fill();
}

HvacAirFlowWindow::~HvacAirFlowWindow() {
    // As in the overview, the widgets are deleted after flows_, so their connections to this
    // window are cut while it is still whole.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Takes every widget into flows_, shown or not. Hidden and locked ones still hold what Fill put
// there, so their values pass through unchanged. The texts are copied as typed; numbers are not
// parsed here.
void HvacAirFlowWindow::read() {
    HvacAirFlow& f = *flows_;
    f.maxFlow = maxFlow_->text().toStdString();
    f.minFlow = minFlow_->text().toStdString();
    f.breakPoint = breakPoint_->text().toStdString();
    f.hygFlow = hygFlow_->text().toStdString();
    // currentIndex is -1 when nothing is selected. That would be no valid unit index, so it
    // becomes 0, the first unit; an index of 2 stays 2.
    f.maxSort = std::max(0, maxSort_->currentIndex());
    f.minSort = std::max(0, minSort_->currentIndex());
    f.hygSort = std::max(0, hygSort_->currentIndex());
    f.autoFlow = auto_->isChecked();
    f.outdoorFlow = outdoor_->isChecked();
    f.indoorFlow = indoor_->isChecked();
    f.onlyNightLow = onlyNight_->isChecked();
}

// The reverse of read(), field by field: a value added to one must be added to the other, or a
// refresh would lose the edit. It also sets what depends on the state, namely the full-flow
// caption, whether that box is open and whether the control button shows.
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
    maxLabel_->setText(Q(f.maxFlowCaption()));
    maxFlow_->setEnabled(f.maxFlowEnabled());
    // The button is a local variable of the constructor, so it is found again by object name. The
    // string must match the name given there; the null test covers the case where it is not found.
    if (auto* c = findChild<QPushButton*>("ControlPoints")) c->setVisible(f.controlPointsShown());
}

// ---------------------------------------------------------------- small dialogs

QDialog* NewHvacSubDialog(const QString& form, const QString& period, const TextTable* texts, QWidget* parent) {
    // The caller gets a dialog that is built but not shown, owned by `parent`. HvacWindow sets it
    // to delete itself on close and then shows it.
    auto* d = new QDialog(parent);
    d->setObjectName(form);
    auto* top = new QVBoxLayout(d);
    const QString noEffect = Lookup(texts, 9028, "Inställningen har ingen verkan ännu.");
    // Controls whose values nothing stores yet are shown, disabled.
    auto inert = [&](QWidget* w) {
        // The widget is returned so that the call can wrap a new one on its way into the layout.
        // The tooltip tells the user why the control cannot be used.
        w->setEnabled(false);
        w->setToolTip(noEffect);
        return w;
    };
    // Captures by reference, which is fine only because it is called while this function runs. The
    // click handlers further down capture their pointers by value, as they run after it has
    // returned.
    auto heading = [&] {
        auto* h = new QHBoxLayout;
        h->addWidget(Named(new QLabel(QString(), d), "sysnamn"));
        h->addWidget(Named(new QLabel(QString(), d), "DayPeriod"));
        h->addWidget(Named(new QLabel(period, d), "TimePeriod"));
        top->addLayout(h);
    };
    if (form == "HVAC_AirTemp") {
        d->setWindowTitle("Inblåsningstemperatur");
        heading();
        auto* g = new QGridLayout;
        g->addWidget(Named(new QLabel("Tilluftstemp", d), "airtemptext_2"), 0, 0);
        g->addWidget(Named(new QLabel("Utetemp", d), "airtemptext_0"), 1, 0);
        std::array<QLineEdit*, 6> value{};
        // Only these four slots get a box; value[2] and value[4] stay null. Any code that walks
        // the array must keep to the indices listed here.
        for (int i : {0, 1, 3, 5}) {
            value[i] = Named(new QLineEdit(d), QString("invalue_%1").arg(i));
            inert(value[i]);
            // Index 0 goes to row 0, column 1 and index 1 to row 0, column 2. Index 3 goes to row
            // 1, column 1, and index 5 to row 1, column 2, since 5 % 3 is 2.
            g->addWidget(value[i], i < 3 ? 0 : 1, 1 + (i % 3 == 0 ? 0 : 1));
        }
        g->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_1"), 0, 3);
        g->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_4"), 1, 3);
        top->addLayout(g);
        auto* demand = Named(new QCheckBox("Behovstyrd temperatur", d), "DiffrentInAirTemp");
        auto* stemp = Named(new QLabel("Temp", d), "STemp");
        stemp->hide();
        top->addWidget(demand);
        top->addWidget(stemp);
        // Demand-controlled supply air: the outdoor boxes lose their meaning.
        QObject::connect(demand, &QCheckBox::clicked, d, [value, stemp](bool on) {
            // Both indices are among the boxes created above. setText works on a disabled box, so
            // the text changes although the user cannot type there; unticking empties both again.
            for (int i : {1, 3}) value[i]->setText(on ? " -99" : QString());
            stemp->setVisible(on);
        });
        top->addWidget(inert(Named(new QPushButton("?", d), "hlp_40")));
    } else if (form == "HVAC_FanType") {
        d->setWindowTitle("Typ av fläktsystem");
        heading();
        const char* captions[3] = {"En hastighets fläkt", "Två hastighets fläkt", "Steglöst variabel"};
        for (int k = 0; k < 3; ++k)
            top->addWidget(inert(Named(new QRadioButton(QString::fromUtf8(captions[k]), d), QString("Fantype_%1").arg(k))));
    } else if (form == "HVAC_HeatExchange") {
        d->setWindowTitle("Värmeåtervinning");
        heading();
        auto* normal = Named(new QRadioButton("Normal", d), "AdvancedVVX_0");
        auto* advanced = Named(new QRadioButton("Avanserad", d), "AdvancedVVX_1");
        // The simple view is the starting state and matches the tabs being hidden below. These two
        // buttons stay enabled because they only switch the view.
        normal->setChecked(true);
        top->addWidget(normal);
        top->addWidget(advanced);
        auto* row = new QHBoxLayout;
        row->addWidget(Named(new QLabel("Verkningsgrad värmeåtervinning", d), "Label22"));
        row->addWidget(inert(Named(new QLineEdit(d), "Eff")));
        row->addWidget(Named(new QLabel("[%]", d), "Label23"));
        top->addLayout(row);
        auto* tabs = Named(new QTabWidget(d), "AvanceradHR");
        auto* page = new QWidget(tabs);
        auto* pl = new QGridLayout(page);
        pl->addWidget(inert(Named(new QCheckBox("Kör alltid värmeåtervinning fullt", page), "FullUse")), 0, 0);
        pl->addWidget(Named(new QLabel("När denna checkbox är vald styrs inte verkningsgraden ned när den är för "
                                       "stor. Detta kan göras med t.ex bypass.",
                                       page),
                            "Label4"),
                      1, 0);
        pl->addWidget(inert(Named(new QCheckBox("Ingen värme efter värmeåtervinning", page), "NoHeat")), 2, 0);
        pl->addWidget(Named(new QLabel("När denna checkbox är vald simuleras ett fall då det inte finns någon "
                                       "tillgänglig värme efter återvinningen. Detta är vanligt i många bostadshus.",
                                       page),
                            "Label5"),
                      3, 0);
        // These two lie on the page and not on the dialog, so they form an exclusive group of
        // their own, apart from Normal and Avanserad.
        pl->addWidget(inert(Named(new QRadioButton("Statisk", page), "VariatingEff_0")), 4, 0);
        pl->addWidget(inert(Named(new QRadioButton("Varierande med utetemperaturen", page), "VariatingEff_1")), 5, 0);
        pl->addWidget(Named(new QLabel("Lägsta tillåtna avluftstemperatur", page), "FiLimit"), 6, 0);
        pl->addWidget(Named(new QLabel("Minskning av verkningsgrad när temperatur på avluft är lägre än", page),
                            "Label32"),
                      7, 0);
        // Nine boxes in a 3 by 3 block below the labels: i = 7 gives row 8 + 2 = 10, column 1 + 1
        // = 2.
        for (int i = 0; i < 9; ++i) pl->addWidget(inert(Named(new QLineEdit(page), QString("VGRAD_%1").arg(i))), 8 + i / 3, 1 + i % 3);
        tabs->addTab(page, "Avancerad");
        tabs->hide();
        top->addWidget(tabs);
        // clicked comes only from the button that was pressed, so each of the two needs its own
        // handler. Pressing the one already chosen just repeats the same hide or show.
        QObject::connect(normal, &QRadioButton::clicked, tabs, [tabs] { tabs->hide(); });
        QObject::connect(advanced, &QRadioButton::clicked, tabs, [tabs] { tabs->show(); });
    } else {
        const std::pair<const char*, const char*> titles[4] = {{"HVAC_Cooling", "Kyla"},
                                                               {"HVAC_FreeCooling", "Frikyla"},
                                                               {"HVAC_NightCooling", "Aktiv nattkyla"},
                                                               {"HVAC_SFP", "Systemets elbehov"}};
        // These forms have a title and the two buttons only. A name that matches no entry still
        // gives a usable dialog, without a title, so the function does not return null.
        for (const auto& [name, title] : titles)
            if (form == name) d->setWindowTitle(QString::fromUtf8(title));
    }
    auto* bottom = new QHBoxLayout;
    auto* ok = Button(d, "Ok", "ok");
    auto* cancel = Button(d, "Avbryt", "Cancel");
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);
    // They store nothing: OK closes like Cancel.
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return d;
}

// ---------------------------------------------------------------- losses

HvacLossesWindow::HvacLossesWindow(const VentilationState& v, int u, const BuildingInput& building,
                                   const TextTable* texts, QWidget* parent)
    : QDialog(parent), losses_(std::make_unique<HvacLosses>(v, u, building)) {
    // losses_ is ready when the body starts, and the boxes below read their first values from it.
    // `texts` is used only while building and is not kept.
    setObjectName("HVAC_Losses");
    setWindowTitle("Systemets förluster");
    auto* top = new QVBoxLayout(this);
    auto* tabs = Named(new QTabWidget(this), "SSTab1");
    top->addWidget(tabs);
    LossPanelFields& f = losses_->fields;

    // Tab 0: the distribution and the chain.
    auto* chain = new QWidget(tabs);
    auto* cg = new QGridLayout(chain);
    const char* leesCaptions[9] = {"0", "1", "2", "3", "4", "5", "Rest", "placering av tillufttemp givare",
                                   "Specifik Fläkteleffekt SFP"};
    // One row for each entry of fields.lees, with i serving as grid row, array index and part of
    // the name. Row 8 is the specific fan power and is the one given a unit label.
    for (int i = 0; i < 9; ++i) {
        cg->addWidget(Named(new QLabel(QString::fromUtf8(leesCaptions[i]), chain), QString("LeesL_%1").arg(i)), i, 0);
        lees_[i] = Named(new QLineEdit(chain), QString("Lees_%1").arg(i));
        cg->addWidget(lees_[i], i, 1);
        // The edit is stored before recalc, which computes from the fields and not from the
        // widgets. The second argument names the box being edited: typing in the last one passes
        // "Lees8".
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
    // Label 11 is a fixed text. That is why Fill goes through labels 0 to 10 only; including this
    // one would overwrite it.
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
        auto* b = Button(chain, QString::fromUtf8(caption), name);
        b->setEnabled(false);
        b->setToolTip(Lookup(texts, 9028, "Inställningen har ingen verkan ännu."));
        // columnCount grows with each button added, so each one gets a new column. The widgets
        // above reach column 3, which puts the five buttons in columns 4 to 8.
        cg->addWidget(b, 12, cg->columnCount());
    }

    // Tab 1: the ducts.
    auto* ducts = new QWidget(tabs);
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
    // Setting the index from code does not send activated, so nothing is computed by this line.
    sort->setCurrentIndex(0);
    common->addWidget(sort);
    dl->addLayout(common);
    const char* sectionCaptions[4] = {"Tilluftskanal före värmeåtervinning", "Tilluftskanal efter värmeåtervinning",
                                      "Tilluftskanal efter värme och kylbatteri", "Frånluftskanal före värmeåtervinning"};
    // Indexed by row number r, so the list needs an entry for each of the HvacLosses::kRows rows,
    // grouped by duct section in the order of firstRow.
    const char* rowCaptions[12] = {"Förluster till mark",    "Förluster till  fix temperatur", "Förluster till uteluft",
                                   "Förluster till mark",    "Förluster till  fix temperatur", "Förluster till rumsluft",
                                   "Förluster till uteluft", "Förluster till mark",  "Förluster till  fix temperatur",
                                   "Förluster till uteluft", "Förluster till mark",  "Förluster till  fix temperatur"};
    // The first row number of each duct section: rows 0-1, 2-4, 5-8 and 9-11. It has to agree with
    // HvacLosses::SectionOf, because the grid line of a row is counted from here.
    const int firstRow[4] = {0, 2, 5, 9};
    std::array<QGridLayout*, 4> grids{};
    for (int s = 0; s < 4; ++s) {
        auto* box = Named(new QGroupBox(QString::fromUtf8(sectionCaptions[s]), ducts), QString("FR_%1").arg(s));
        grids[s] = new QGridLayout(box);
        grids[s]->addWidget(Named(new QLabel("Medeltemperatur i kanal [°C]", box), QString("V2_%1").arg(firstRow[s])), 0, 0);
        auto* t = Named(new QLineEdit(Q(losses_->ductTemp[s]), box), QString("V3_%1").arg(firstRow[s]));
        grids[s]->addWidget(t, 0, 1);
        // The mean duct temperature belongs to the whole section, so all rows are computed again
        // rather than a single one.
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
        ua_[r]->setToolTip("Summa UA [W/°C]");
        rise_[r] = Named(new QLabel(box), QString("V1_%1").arg(r));
        rise_[r]->setToolTip("Temperatur höjning [°C]");
        g->addWidget(rowOn_[r], line, 0);
        g->addWidget(ua_[r], line, 1);
        g->addWidget(rise_[r], line, 3);
        // Only rows that lose heat to a fixed temperature get this box. For the others column 2
        // stays empty and there is no pointer to use, which is why fillRows tests it.
        if (HvacLosses::HasFixedTemp(r)) {
            fixed_[r] = Named(new QLineEdit(Q(losses_->fixedTemp[r]), box), QString("Trans_Temp_%1").arg(r));
            fixed_[r]->setToolTip("Temperatur [°C]");
            g->addWidget(fixed_[r], line, 2);
            connect(fixed_[r], &QLineEdit::textEdited, this, [this, r](const QString& x) {
                losses_->fixedTemp[r] = x.toStdString();
                losses_->ComputeRow(r);
                fillRows();
            });
        }
        // Switching a row stores the flag and refreshes the view; no computing is asked for here.
        connect(rowOn_[r], &QCheckBox::clicked, this, [this, r](bool on) {
            losses_->rowOn[r] = on;
            fillRows();
        });
        // The UA value concerns this row alone, so ComputeRow is enough. Outdoor temperature and
        // flow, further down, affect several rows and use ComputeRows.
        connect(ua_[r], &QLineEdit::textEdited, this, [this, r](const QString& x) {
            losses_->ua[r] = x.toStdString();
            losses_->ComputeRow(r);
            fillRows();
        });
    }
    // The main switch goes through SetHeatLosses rather than the field, so HvacLosses can adjust
    // what depends on it. fillRows then locks or opens the four sections.
    connect(heatLosses_, &QCheckBox::clicked, this, [this](bool on) {
        losses_->SetHeatLosses(on);
        fillRows();
    });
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
    // The item index is the unit index, since FillUnits adds the units in that order.
    connect(sort, qOverload<int>(&QComboBox::activated), this, [this](int k) {
        losses_->flowSort = k;
        losses_->ComputeRows();
        fillRows();
    });

    // Tabs 2 and 3: the fans.
    auto fanTab = [&](const QString& prefix, QLineEdit*& eng, QLineEdit*& fan, std::array<QRadioButton*, 2>& pos,
                      std::array<QRadioButton*, 3>& heat) {
        // Builds one fan page and hands the widgets back through the reference parameters, so the
        // same code serves both fans. The prefix keeps their names apart, as in "InFan_EngEff" and
        // "ExhaustFan_EngEff". The members are unset until this has run, so the connections and
        // Fill must come later.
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
        auto* posBox = new QGroupBox("Fläkten är monterad", page);
        auto* pl = new QVBoxLayout(posBox);
        const char* posCaptions[2] = {"före", "efter värmeväxlare"};
        for (int k = 0; k < 2; ++k) {
            pos[k] = Named(new QRadioButton(QString::fromUtf8(posCaptions[k]), posBox), prefix + QString("_position_%1").arg(k));
            pos[k]->hide();  // the placement is shown here, not changed
            pl->addWidget(pos[k]);
        }
        // Placement and motor position each have their own group box. Radio buttons exclude each
        // other within one parent, so in a shared box only one of the five could be chosen.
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
    };
    QWidget* inPage = fanTab("InFan", inEng_, inFan_, inPos_, inHeat_);
    QWidget* exPage = fanTab("ExhaustFan", exEng_, exFan_, exPos_, exHeat_);
    // The order of these calls gives the tab numbers, and setCurrentIndex below depends on it: 2
    // is the supply fan.
    tabs->addTab(chain, "Tryckfördelning i system");
    tabs->addTab(ducts, "Transmission i lufttrumsväggar");
    tabs->addTab(inPage, "Tilluftsfläkt");
    tabs->addTab(exPage, "Frånluftsfläkt");
    tabs->setCurrentIndex(2);

    // The motor efficiencies are taken at the next other change.
    connect(inEng_, &QLineEdit::textEdited, this, [this](const QString& t) { losses_->fields.inEngEff = t.toStdString(); });
    connect(exEng_, &QLineEdit::textEdited, this, [this](const QString& t) { losses_->fields.exEngEff = t.toStdString(); });
    // The empty name tells Recalc that none of the chain boxes is being edited; index 0 is then
    // just a filler. The motor position buttons below do the same.
    connect(inFan_, &QLineEdit::textEdited, this, [this](const QString& t) {
        losses_->fields.inFanEff = t.toStdString();
        recalc(0, "", inFan_);
    });
    connect(exFan_, &QLineEdit::textEdited, this, [this](const QString& t) {
        losses_->fields.exFanEff = t.toStdString();
        recalc(0, "", exFan_);
    });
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

    // Decided once at opening. Without a supply fan the boxes are left visible; with one, boxes 1
    // and 4 are shown only if there is also an exchanger.
    const LossPanelLayout layout = losses_->layout();
    // With a supply fan the shares at the exchanger go with the exchanger.
    if (layout.supplyFan)
        for (int i : {1, 4}) lees_[i]->setVisible(layout.exchanger);
    // Both are needed at the start: Fill covers the chain and the two fan pages, fillRows the duct
    // page.
    Fill();
    fillRows();
}

HvacLossesWindow::~HvacLossesWindow() {
    // The connections are cut while losses_ still exists, since the boxes live on until the base
    // class deletes them.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The common path after an edit in the chain or on a fan page. The new value must already be in
// losses_->fields, as Recalc works from there, and Fill then shows the result.
void HvacLossesWindow::recalc(int index, const std::string& editing, QLineEdit* source) {
    losses_->Recalc(index, editing);
    Fill();
    (void)source;
}

// Shows the chain and fan values after a calculation. A box with keyboard focus is skipped, so a
// recalculated or reformatted text does not replace what the user is still typing; it is brought
// up to date by a later Fill, once the focus is elsewhere.
void HvacLossesWindow::Fill() {
    const LossPanelFields& f = losses_->fields;
    for (int i = 0; i < 9; ++i)
        if (!lees_[i]->hasFocus()) SetText(lees_[i], f.lees[i]);
    // Stops at 10 because label 11 keeps the text set in the constructor. The text is written even
    // when the label is hidden, so it is right when shown again.
    for (int i = 0; i < 11; ++i) {
        diffTemp_[i]->setText(Q(f.diffTemp[i]));
        diffTemp_[i]->setVisible(f.diffTempShown[i]);
    }
    if (!inEng_->hasFocus()) SetText(inEng_, f.inEngEff);
    if (!inFan_->hasFocus()) SetText(inFan_, f.inFanEff);
    if (!exEng_->hasFocus()) SetText(exEng_, f.exEngEff);
    if (!exFan_->hasFocus()) SetText(exFan_, f.exFanEff);
    for (int k = 0; k < 3; ++k) {
        inHeat_[k]->setChecked(f.inHeat == k);
        exHeat_[k]->setChecked(f.exHeat == k);
    }
    // The placement buttons are hidden on the page, yet their marks still follow the fields.
    for (int k = 0; k < 2; ++k) {
        inPos_[k]->setChecked(f.inPosition == k);
        exPos_[k]->setChecked(f.exPosition == k);
    }
}

// Refreshes the duct page only. It does not write to the boxes the user types in, so it needs no
// focus test and can run after each keystroke.
void HvacLossesWindow::fillRows() {
    const HvacLosses& l = *losses_;
    heatLosses_->setChecked(l.heatLosses);
    // Disabling a section locks everything inside it. heatLosses_ itself lies outside the
    // sections, so the user can always switch them on again.
    for (QWidget* s : sections_) s->setEnabled(l.heatLosses);
    for (int r = 0; r < HvacLosses::kRows; ++r) {
        rowOn_[r]->setEnabled(l.heatLosses);
        rowOn_[r]->setChecked(l.rowOn[r]);
        const bool on = l.rowOn[r];
        // A row that is off shows just its tick box. The value stays in losses_ and in the hidden
        // box, so it is back when the row is switched on.
        ua_[r]->setVisible(on);
        rise_[r]->setVisible(on);
        rise_[r]->setText(Q(l.rise[r]));
        if (fixed_[r]) fixed_[r]->setVisible(on);
    }
}

}  // namespace kd7
