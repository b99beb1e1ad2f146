/*
 * Builds the HVAC overview dialog for one user-day type and wires it to a HvacOverview that the
 * window owns. Edits go straight from the widgets into that object, and Fill brings its state back
 * whenever a change affects what is shown. Buttons open modeless child dialogs for air flow,
 * losses and the smaller topics, which delete themselves on close. Ok closes the window only when
 * HvacOverview::Ok returns true; Cancel closes it without asking. The constructor creates the
 * widgets before it calls Fill, which dereferences them, and translates captions last.
 */
#include "model/ventilation/gui/overview/HvacWindow.h"

#include "model/ventilation/gui/HvacWindowTexts.h"

#include "model/ventilation/gui/overview/HvacAirFlowWindow.h"
#include "model/ventilation/gui/overview/HvacLossesWindow.h"
#include "model/ventilation/gui/overview/HvacSubDialogs.h"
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

// `building` and `texts` are kept as a reference and a pointer and used again when a button is
// clicked, so both must outlive the window. `texts` may be null; the Swedish captions then stay.
HvacWindow::HvacWindow(ClimateSystemPresenter& model, int u, const BuildingInput& building, const TextTable* texts,
                       QWidget* parent)
    : QDialog(parent), overview_(std::make_unique<HvacOverview>(model, u)), building_(building), texts_(texts) {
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
    // Two boxes per row, hour before minute: i = 3 gives row 1, column 2, the night's minute. The
    // same index selects the entry in overview_->times.
    for (int i = 0; i < 4; ++i) {
        times_[i] = Named(new QLineEdit(this), names[i]);
        times->addWidget(times_[i], i / 2, 1 + i % 2);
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
    // Index 0 is the whole day, 1 the day and 2 the night. The click handlers below pass that
    // index on as the period.
    std::array<QPushButton*, 3> air{airAll, nullptr, nullptr}, flow{flowAll, nullptr, nullptr};
    for (int i = 1; i <= 2; ++i) {
        air[i] = Button(parts_, "Inblåsningstemperatur", QString("Command1_%1").arg(i));
        flow[i] = Button(parts_, "Luftflöde", QString("Flow_%1").arg(i));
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
        fanType_[k] = Named(new QRadioButton(QString::fromUtf8(fanCaptions[k]), this), QString("Fantype_%1").arg(k));
        fans->addWidget(fanType_[k]);
        connect(fanType_[k], &QRadioButton::clicked, this, [this, k] { overview_->SetFanType(k); });
    }
    top->addLayout(fans);

    auto* subs = new QGridLayout;
    // Parallel to `forms` below: entry i here is the button that opens forms[i], so both arrays
    // must be reordered together. Entry 4, "Förluster", opens HVAC_Losses.
    const std::pair<const char*, const char*> buttons[7] = {
        {"Värmeåtervinning", "Exchanger"}, {"Kyla", "Command3"},  {"Frikyla", "Command2"},
        {"Aktiv nattkyla", "Command4"},    {"Förluster", "Command5"}, {"Systemets elbehov", "Command6"},
        {"Typ av fläktsystem", "FanTypeC"}};
    const char* forms[7] = {"HVAC_HeatExchange", "HVAC_Cooling", "HVAC_FreeCooling", "HVAC_NightCooling",
                            "HVAC_Losses",       "HVAC_SFP",     "HVAC_FanType"};
    for (int i = 0; i < 7; ++i) {
        auto* b = Button(this, QString::fromUtf8(buttons[i].first), buttons[i].second);
        subs->addWidget(b, i / 4, i % 4);
        const QString form = forms[i];
        connect(b, &QPushButton::clicked, this, [this, form] {
            QDialog* d = nullptr;
            if (form == "HVAC_Losses")
                d = new HvacLossesWindow(overview_->model().draft(), overview_->userDay(), building_, texts_,
                                         overview_->model().services().decimalSign, this);
            else
                d = NewHvacSubDialog(form, QString(), texts_, this);
            // show() does not block, so nobody waits here to delete the dialog; it has to delete
            // itself when closed.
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
    // Switching two-part operation changes which button frame applies, so the state is stored
    // first and Fill then swaps the frames.
    connect(twoPart_, &QCheckBox::clicked, this, [this](bool on) {
        overview_->SetTwoPart(on);
        Fill();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        if (overview_->Ok()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
    // The captions above are the design's; the language's texts replace them.
    if (texts) TranslateDesignCaptions(*this, *texts, HvacWindowTexts("HVAC"));
}

HvacWindow::~HvacWindow() {
    // The child widgets are deleted by the QObject base after overview_ is gone. Cutting their
    // connections to this window first keeps a late signal from running a lambda on destroyed
    // members.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Safe to repeat: setChecked and setText emit neither clicked nor textEdited, the signals the
// handlers listen to, so a refresh does not write back into the overview.
void HvacWindow::Fill() {
    const HvacOverview& o = *overview_;
    for (int k = 0; k < 3; ++k) {
        fanType_[k]->setChecked(o.settings().Fantype == k);
        fanType_[k]->setEnabled(o.fanTypeEnabled(k));
    }
    for (int i = 0; i < 4; ++i) SetText(times_[i], o.times[i]);
    twoPart_->setChecked(!o.wholeDayShown());
    dayAndNight_->setVisible(o.wholeDayShown());
    parts_->setVisible(!o.wholeDayShown());
}

void HvacWindow::openAirFlow(int period) {
    // One air-flow window at a time; another period opens it afresh.
    if (airFlow_) airFlow_->close();
    auto* w = new HvacAirFlowWindow(*overview_, period, texts_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer turns null by itself once the window is deleted, so the test above also holds
    // after the user has closed it.
    airFlow_ = w;
    w->show();
}

void HvacWindow::openSmall(int which, int period) {
    (void)which;
    // Period 0 leaves the caption empty, as the whole day needs no label.
    const QString caption = period == 1 ? "Dagtid" : period == 2 ? "Nattid" : QString();
    QDialog* d = NewHvacSubDialog("HVAC_AirTemp", caption, texts_, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
}

}  // namespace kd7
