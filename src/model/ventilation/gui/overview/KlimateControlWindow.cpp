/*
 * Shows and edits a climate-system choice in one dialog, with widgets passing each input to a
 * ClimateControlDialog and redrawing from its state. Two refresh paths do the redrawing: Fill for
 * the main page and fillLosses for the losses panel, and both end in colour. The constructor
 * builds the widgets, connects them and then runs both refreshes, so the widgets must exist before
 * either runs. The system editor and the overview window open on the same editing model that this
 * dialog owns, and at most one of each is open at a time.
 */
#include "model/ventilation/gui/overview/KlimateControlWindow.h"

#include "model/ventilation/gui/overview/HvacWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The kinds of system, by code: language text and the design's caption.
constexpr std::pair<int, const char*> kKindCaptions[6] = {{17165, "Inget Klimathållningssystem"},
                                                         {3385, "CAV System"},
                                                         {3386, "VAV System"},
                                                         {17166, "System med vattenburen kyla"},
                                                         {17167, "Frånluftssystem"},
                                                         {17168, "Självdrag"}};

// Returns the widget it names, so a widget can be created, named and placed in a layout in one
// expression while keeping its concrete type.
template <typename T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

// Uses the fallback when there is no text table, when the entry is empty or when it starts with
// '<'. The emptiness test must come first, because front() on an empty string is undefined.
QString KlimateControlWindow::tr2(int n, const char* fallback) const {
    const std::string t = texts_ ? texts_->Strings(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
}

// The dialog logic takes a reference to the editing model, so model_ has to be declared before
// dialog_ in the class. Members are built in declaration order and destroyed in reverse, which
// keeps the model alive for as long as the logic refers to it.
KlimateControlWindow::KlimateControlWindow(VentilationState& project, BuildingInput& building,
                                           ClimateSystemPresenter::Services services, const TextTable* texts,
                                           QWidget* parent)
    : QDialog(parent),
      model_(std::make_unique<ClimateSystemPresenter>(project, building, std::move(services))),
      dialog_(std::make_unique<ClimateControlDialog>(*model_, project)),
      building_(building),
      texts_(texts) {
    setObjectName("KlimateControl");
    setWindowTitle(tr2(8701, "Klimathållningssystem"));
    setAutoFillBackground(true);
    auto* top = new QHBoxLayout(this);
    buildKindsColumn(top);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(tr2(481, "Dag"), this), "Label5"), 0, 1);
    grid->addWidget(Named(new QLabel(tr2(480, "Natt"), this), "Label6"), 0, 2);
    const char* rowNames[3] = {"MIN_TEMP", "MAX_TEMP", "SET_TEMP"};
    const QString rowCaptions[3] = {tr2(19253, "Lägsta tillåtna innetemperatur"), tr2(1058, "Max temp"),
                                    tr2(3380, "Börvärde för kyla")};
    // Row r is a temperature limit and column k is day (0) or night (1). The night box of MAX_TEMP
    // has r = 1 and k = 1, which gives box 3, the name "MAX_TEMP_1" and slot 2 of coolRows_.
    for (int r = 0; r < 3; ++r) {
        auto* label = Named(new QLabel(rowCaptions[r], this), QString(rowNames[r]) + "_L");
        grid->addWidget(label, r + 1, 0);
        for (int k = 0; k < 2; ++k) {
            auto* e = Named(new QLineEdit(this), QString("%1_%2").arg(rowNames[r]).arg(k));
            grid->addWidget(e, r + 1, k + 1);
            const int box = r * 2 + k;  // kMinDay, kMinNight, kMaxDay, ...
            boxes_[box] = e;
            // textEdited reports the user's typing but not setText, so the refresh in Fill does
            // not come back here as input. The box index is captured by value because the loop
            // variables are gone when the signal arrives.
            connect(e, &QLineEdit::textEdited, this, [this, box](const QString& t) { dialog_->TypeBox(box, t.toStdString()); });
            if (r > 0) coolRows_[(r - 1) * 3 + k + 1] = e;
        }
        // The two cooling rows take three slots each in coolRows_, label first: 0 to 2 for
        // MAX_TEMP and 3 to 5 for SET_TEMP. Fill shows or hides them together; the MIN_TEMP row is
        // left out and stays visible.
        if (r > 0) coolRows_[(r - 1) * 3] = label;
    }
    right->addLayout(grid);
    coolon_ = Named(new QCheckBox(tr2(19254, "Kontrollerad kyla"), this), "coolon");
    heaton_ = Named(new QCheckBox(tr2(17172, "Värme"), this), "heaton");
    heaton_->setChecked(true);
    heaton_->setEnabled(false);  // has no effect of its own
    right->addWidget(coolon_);
    right->addWidget(heaton_);
    auto* buttons = new QHBoxLayout;
    auto* workMode = Named(new QPushButton(tr2(17188, "Ändra Parametrar i systemet"), this), "WorkMode");
    auto* overview = Named(new QPushButton(tr2(9027, "Systemöversikt..."), this), "HvacOverview");
    auto* airing = Named(new QPushButton(tr2(17186, "Fönstervädring"), this), "extrem_knapp");
    airing->setToolTip(tr2(3379, "Fönstervädring"));
    auto* extra = Named(new QPushButton(tr2(6207, "Energiförluster"), this), "ExtraEnergy");
    auto* okButton = Named(new QPushButton(QLatin1Char('&') + tr2(16, "OK"), this), "OK");
    auto* cancelButton = Named(new QPushButton(QLatin1Char('&') + tr2(5020, "Avbryt"), this), "Cancel");
    for (QPushButton* b : {workMode, overview, airing, extra, okButton, cancelButton}) {
        // Push buttons in a QDialog are auto-default from the start, so Return in a field could
        // press one of them. Turning it off here prevents that for these six.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);
    top->addLayout(right);

    // Must run after buildKindsColumn and after coolon_ is created, since it also connects
    // coolon_, workholi_ and the week buttons. It must run before the connections below, which use
    // the panel's own widgets.
    buildLossPanel();
    connect(workMode, &QPushButton::clicked, this, [this] { openSystemEditor(); });
    connect(overview, &QPushButton::clicked, this, [this] { openOverview(); });
    connect(airing, &QPushButton::clicked, this, &KlimateControlWindow::airingRequested);
    connect(extra, &QPushButton::clicked, this, [this] {
        dialog_->ShowLossPanel();
        fillLosses();
    });
    // The field texts are read back before the refresh, because fillLosses overwrites each field
    // with the stored text. The refresh then enables or greys the fields and options to match the
    // new state.
    connect(active_, &QCheckBox::clicked, this, [this](bool on) {
        readLosses();
        dialog_->losses().active = on;
        fillLosses();
    });
    connect(weekSet_, &QCheckBox::clicked, this, [this](bool on) {
        readLosses();
        dialog_->losses().weekSet = on;
        fillLosses();
    });
    // Just stores the flag: no other widget's state in fillLosses depends on it.
    connect(daySet_, &QCheckBox::clicked, this, [this](bool on) { dialog_->losses().daySet = on; });
    for (int i = 0; i < 2; ++i)
        connect(distrib_[i], &QRadioButton::clicked, this, [this, i] { dialog_->losses().distrib = i; });
    // Each keystroke stores the raw text, with no number check at this point.
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 4; ++c)
            connect(forlost_[f][c], &QLineEdit::textEdited, this,
                    [this, f, c](const QString& t) { dialog_->losses().forlost[f][c] = t.toStdString(); });
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    resize(663, 388);
    Fill();
    fillLosses();
}

void KlimateControlWindow::buildKindsColumn(QHBoxLayout* top) {
    auto* kindsBox = new QVBoxLayout;
    for (int i = 0; i < 6; ++i) {
        // The leading '&' makes the caption's first letter its keyboard shortcut, so "CAV System"
        // answers to Alt+C.
        const QString caption = QLatin1Char('&') + tr2(kKindCaptions[i].first, kKindCaptions[i].second);
        kinds_[i] = Named(new QRadioButton(caption, this), QString("SYSTEMVAL_%1").arg(i));
        kindsBox->addWidget(kinds_[i]);
        // The button index is the system code given to ChooseSystem. Fill then sets the buttons
        // from selectedCode(), so the display follows the logic's state and not the click itself.
        connect(kinds_[i], &QRadioButton::clicked, this, [this, i] {
            dialog_->ChooseSystem(i);
            Fill();
        });
    }
    workholi_ = Named(new QCheckBox(tr2(17169, "Vardag/Helgdag uppdelning"), this), "workholi");
    kindsBox->addWidget(workholi_);
    auto* weekRow = new QHBoxLayout;
    week_[0] = Named(new QPushButton(tr2(17170, "Vardag"), this), "Week_0");
    week_[1] = Named(new QPushButton(tr2(17171, "Helgdag"), this), "Week_1");
    helgVar_ = Named(new QLabel(QString(), this), "HelgVarL");
    weekRow->addWidget(week_[0]);
    weekRow->addWidget(week_[1]);
    weekRow->addWidget(helgVar_);
    kindsBox->addLayout(weekRow);
    kindsBox->addStretch();
    top->addLayout(kindsBox);
}

void KlimateControlWindow::buildLossPanel() {
    // The losses panel over the dialog.
    panel_ = Named(new QFrame(this), "ExtraEnergy_Picture");
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    auto* pl = new QGridLayout(panel_);
    active_ = Named(new QCheckBox(tr2(17157, "Aktivera energiförluster"), panel_), "Lossis_Aktivated");
    deactivated_ = Named(new QLabel(tr2(17161, "Extra förluster avaktiverade"), panel_), "Actvating_Label");
    weekSet_ = Named(new QCheckBox(tr2(17159, "Ange för vardag och helg separat"), panel_), "Lossis_WeekSet");
    daySet_ = Named(new QCheckBox(tr2(17158, "Ange för dag och natt separat"), panel_), "Lossis_DaySet");
    // Radio buttons with the same parent exclude each other. Having panel_ as parent keeps this
    // pair apart from the system kinds, whose parent is the dialog.
    distrib_[0] = Named(new QRadioButton(tr2(17163, "Samma andel året om"), panel_), "Distrub_0");
    distrib_[1] = Named(new QRadioButton(tr2(19255, "Fördelning efter temperaturdifferensen ute och inne"), panel_), "Distrub_1");
    pl->addWidget(active_, 0, 0, 1, 3);
    pl->addWidget(deactivated_, 0, 3, 1, 3);
    pl->addWidget(weekSet_, 1, 0, 1, 3);
    pl->addWidget(daySet_, 1, 3, 1, 3);
    pl->addWidget(distrib_[0], 2, 0, 1, 3);
    pl->addWidget(distrib_[1], 2, 3, 1, 3);
    const QString lossCaptions[4] = {tr2(17153, "Absoluta förluster ventilation"), tr2(17154, "Relativa förluster ventilation"),
                                     tr2(17151, "Absoluta förluster radiatorer"), tr2(17152, "Relativa förluster radiatorer")};
    // Object names count the rows from 1 while the arrays count from 0: forlost_[2][1] is
    // "Forlost_3_1", at grid row 5, column 2. The even indexes, 0 and 2, are the absolute losses
    // and get a unit label in column 5.
    for (int f = 0; f < 4; ++f) {
        pl->addWidget(Named(new QLabel(lossCaptions[f], panel_), QString("Label_F%1").arg(f + 1)),
                      3 + f, 0);
        for (int c = 0; c < 4; ++c) {
            forlost_[f][c] = Named(new QLineEdit(panel_), QString("Forlost_%1_%2").arg(f + 1).arg(c));
            pl->addWidget(forlost_[f][c], 3 + f, 1 + c);
        }
        if (f % 2 == 0) pl->addWidget(Named(new QLabel("kWh/m²", panel_), QString("Label_FS%1").arg(f + 1)), 3 + f, 5);
    }
    panel_->hide();

    connect(coolon_, &QCheckBox::clicked, this, [this](bool on) {
        dialog_->SetCoolOn(on);
        Fill();
    });
    connect(workholi_, &QCheckBox::clicked, this, [this](bool on) {
        dialog_->SetSplit(on);
        Fill();
    });
    for (int i = 0; i < 2; ++i)
        connect(week_[i], &QPushButton::clicked, this, [this, i] {
            // User days count from 1: the first button shows day 1, weekday, and the second day 2,
            // holiday.
            dialog_->ShowUserDay(i + 1);
            Fill();
        });
}

KlimateControlWindow::~KlimateControlWindow() {
    // The child widgets are deleted by the QWidget base destructor, after this class's members are
    // gone. Cutting their connections first keeps a late signal from running a lambda that uses
    // dialog_.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void KlimateControlWindow::colour() {
    const unsigned rgb = dialog_->dayColour();
    QPalette p = palette();
    const QColor c = rgb ? QColor::fromRgb(rgb) : QDialog::palette().color(QPalette::Window);
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // A lowered panel leaves a strip of the dialog visible above it and takes the dialog's
    // palette. Otherwise an empty palette removes the panel's own settings, so it inherits its
    // colours again.
    if (dialog_->lossPanelLowered()) panel_->setPalette(p);
    else panel_->setPalette(QPalette());
}

// Safe to call from the click handlers, since setChecked does not emit clicked and so cannot start
// another round.
void KlimateControlWindow::Fill() {
    const ClimateControlDialog& d = *dialog_;
    for (int i = 0; i < 6; ++i) kinds_[i]->setChecked(d.selectedCode() == i);
    for (int i = 0; i < 6; ++i) {
        const QString t = Q(d.box(i));
        // Setting a text moves the cursor to the end, so a field that already holds the right text
        // is left alone.
        if (boxes_[i]->text() != t) boxes_[i]->setText(t);
        boxes_[i]->setEnabled(d.boxesEnabled());
    }
    coolon_->setChecked(d.coolOn());
    coolon_->setEnabled(d.coolEnabled());
    for (QWidget* w : coolRows_)
        if (w) w->setVisible(d.coolingRowsShown());
    workholi_->setChecked(d.split());
    for (QPushButton* b : week_) b->setVisible(d.split());
    helgVar_->setVisible(d.split());
    helgVar_->setText(tr2(d.currentUserDay() == 2 ? 17171 : 17170, d.currentUserDay() == 2 ? "Helgdag" : "Vardag").toUpper());
    colour();
}

void KlimateControlWindow::fillLosses() {
    const auto& l = dialog_->losses();
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 4; ++c) {
            const QString t = Q(l.forlost[f][c]);
            if (forlost_[f][c]->text() != t) forlost_[f][c]->setText(t);
            forlost_[f][c]->setEnabled(l.active);
        }
    distrib_[0]->setChecked(l.distrib == 0);
    distrib_[1]->setChecked(l.distrib == 1);
    active_->setChecked(l.active);
    weekSet_->setChecked(l.weekSet);
    daySet_->setChecked(l.daySet);
    for (QWidget* w : {static_cast<QWidget*>(distrib_[0]), static_cast<QWidget*>(distrib_[1]),
                       static_cast<QWidget*>(weekSet_), static_cast<QWidget*>(daySet_)})
        w->setEnabled(l.active);
    deactivated_->setVisible(!l.active);
    if (l.shown) {
        // No layout manages the panel, so it is placed by hand over the dialog. At the initial
        // size of 663 by 388, a lowered panel starts at y = 64 and is 324 high.
        const int y = dialog_->lossPanelLowered() ? 64 : 0;
        panel_->setGeometry(0, y, width(), height() - y);
        panel_->show();
        panel_->raise();
    }
    colour();
}

void KlimateControlWindow::readLosses() {
    auto& l = dialog_->losses();
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 4; ++c) l.forlost[f][c] = forlost_[f][c]->text().toStdString();
}

void KlimateControlWindow::openSystemEditor() {
    // The QPointer becomes null when the closed window is deleted, so a later click builds a new
    // one. While it is open, a second request just raises it.
    if (systemEditor_) {
        systemEditor_->raise();
        return;
    }
    if (!dialog_->PrepareSystemEditor()) return;
    auto* w = new SystemEditorWindow(*model_, texts_, this);
    w->setObjectName("V_CAV");
    w->setWindowTitle(Q(dialog_->SystemName(model_->kind(model_->shownDayType()))));
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show() to take effect. The call does not wait for the window
    // to close.
    w->setWindowModality(Qt::ApplicationModal);
    systemEditor_ = w;
    w->show();
}

void KlimateControlWindow::openOverview() {
    if (overview_) {
        overview_->raise();
        return;
    }
    // Asks for the day already shown; if that is refused, no overview opens.
    if (!dialog_->ShowUserDay(dialog_->currentUserDay())) return;
    auto* w = new HvacWindow(*model_, dialog_->currentUserDay(), building_, texts_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    overview_ = w;
    w->show();
}

void KlimateControlWindow::ok() {
    if (dialog_->losses().shown) {
        // OK over the losses panel is Cancel: nothing is stored.
        reject();
        return;
    }
    // A refused Ok leaves the dialog open, and Fill redraws it from the logic's current state.
    if (dialog_->Ok())
        accept();
    else
        Fill();
}

void KlimateControlWindow::cancel() {
    // fillLosses can show the panel but does not hide it, so both the flag and the widget are
    // reset here.
    dialog_->losses().shown = false;
    panel_->hide();
    reject();
}

}  // namespace kd7
