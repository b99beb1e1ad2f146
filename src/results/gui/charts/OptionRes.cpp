/*
 * Edits the options of the bar diagrams on a working copy, the BarOptions in options_. fill() and
 * the show methods carry the copy into the widgets, and the connected handlers carry the user's
 * changes back. While filling_ is set, handlers that would mistake a refill for a choice return at
 * once. Nothing reaches the diagram's bars from here until accept() runs Apply; prices are stored
 * by their own window and then read again. options_ must be built before fill() and the connect
 * methods, which dereference it.
 */
#include "results/gui/charts/OptionRes.h"

#include "analysis/gui/PriceDialogs.h"
#include "output/ResultPresenter.h"
#include "results/gui/ResultWindow.h"
#include "session/ProjectSession.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "ui_OptionRes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Captions that the language replaces (a text the language lacks keeps the design's).
struct Caption {
    // The widget's object name in the form. A name that matches no widget is skipped silently, so
    // renaming one in the form loses its translation without an error.
    const char* name;
    int text;
};
// The order has no meaning, and a text number may serve two widgets, as 7008 does for both
// automatic-scale boxes.
constexpr Caption kCaptions[] = {
    {"FrameName", 7062},        {"FrameNrOfBars", 7047},    {"AutoSetData", 7048},     {"intELc", 7060},
    {"FramePSort", 7063},       {"FrameESort", 7064},       {"AxisFrame", 7000},       {"AxisRowEnergy", 7002},
    {"AxisRowPower", 7001},     {"AxisLabelMax", 7003},     {"AxisLabelMin", 7004},    {"AxisLabelLab", 7006},
    {"AxisLabelTic", 7005},     {"AxisLabelSort", 7009},    {"StaplesPropEAutoT", 7008}, {"StaplesPropPAutoT", 7008},
    {"CostFrame", 7059},        {"UseCost_0", 7014},        {"UseCost_1", 7013},       {"CostHeadHeat", 7016},
    {"CostHeadElectric", 7017}, {"CostHeadCool", 7018},     {"CostHeadUnit", 7061},    {"DigitsFrame", 7037},
    {"DigOption_0", 7038},      {"DigOption_1", 7039},      {"DigOption_2", 7040},     {"Stacked", 7281},
    {"BW", 7282},               {"Cool", 7283},             {"StaplesProbOk", 596},    {"StaplesProbCancel", 287},
    {"FramePESort", 10297},     {"kostintable_0", 10298},   {"kostintable_1", 10298},  {"ChangeCosts", 10245}};

// Buttons, group boxes and labels have different setters, so the type is tested at run time. Check
// boxes and radio buttons count as buttons; a widget of another type keeps its caption.
void SetCaption(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
}

// Greyed and read only while the axis is automatic, white and editable otherwise.
void SetFieldState(QLineEdit* box, bool automatic) {
    box->setEnabled(!automatic);
    box->setStyleSheet(automatic ? QStringLiteral("background-color: #C0C0C0; color: black") : QStringLiteral("background-color: #FFFFFF"));
}

}  // namespace

OptionRes::OptionRes(ProgramSettings& settings, ResultWindow& results, QWidget* parent)
    : QDialog(parent), settings_(settings), results_(results), ui_(std::make_unique<Ui::OptionRes>()) {
    ui_->setupUi(this);
    const TextTable& texts = results_.presenter().texts();
    for (const Caption& c : kCaptions) {
        const std::string t = texts.Strings(c.text);
        // An empty text, or one that starts with '<', counts as lacking.
        if (t.empty() || t.front() == '<') continue;
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(c.name))) SetCaption(w, Q(t));
    }
    if (const std::string title = texts.Strings(12857); !title.empty() && title.front() != '<')
        setWindowTitle(Q(title));

    buildHelpPanel(texts);

    // The lambda holds the text table by reference, so the table has to live as long as this
    // window. The result tells whether the price window was accepted.
    editPrices = [this, &texts] {
        CostsKonstants prices(settings_, this, [&texts](int n) { return texts.Strings(n); });
        return prices.exec() == QDialog::Accepted;
    };

    // options_ is an optional so that it can be built here, after the form, from the settings, the
    // bars and the axes now in use (true for energy, false for power).
    options_.emplace(settings_, results_.presenter().bars(), results_.currentBarAxis(true),
                     results_.currentBarAxis(false), texts);
    // Runs before the handlers are connected, so showing the starting values cannot write anything
    // back into options_.
    fill();

    connectBars();
    connectAxesAndCosts();
    connect(ui_->StaplesProbOk, &QPushButton::clicked, this, &OptionRes::accept);
    connect(ui_->StaplesProbCancel, &QPushButton::clicked, this, &OptionRes::reject);
}

void OptionRes::buildHelpPanel(const TextTable& texts) {
    // The help panel lies over the window's top-left corner until its CANCEL.
    help_ = new QFrame(this);
    help_->setObjectName("HelpScreen");
    help_->setAutoFillBackground(true);
    // The selector names the frame itself. QLabel is derived from QFrame, so a rule for QFrame
    // alone would put the border around both labels too.
    help_->setStyleSheet("QFrame#HelpScreen { background-color: #FFE0C0; border: 1px solid black; }");
    auto* box = new QVBoxLayout(help_);
    helpTitle_ = new QLabel(help_);
    helpTitle_->setObjectName("HelpText_1");
    QFont bold = helpTitle_->font();
    bold.setBold(true);
    helpTitle_->setFont(bold);
    helpText_ = new QLabel(help_);
    helpText_->setObjectName("HelpText_0");
    helpText_->setWordWrap(true);
    auto* close = new QPushButton(Q(texts.Strings(287)), help_);
    close->setObjectName("HelpCancel");
    box->addWidget(helpTitle_);
    // The stretch gives spare height to the text, which keeps the title at the top and the button
    // at the bottom.
    box->addWidget(helpText_, 1);
    box->addWidget(close);
    help_->resize(420, 220);
    // A child that is not hidden explicitly would appear together with the window.
    help_->hide();
    connect(close, &QPushButton::clicked, help_, &QWidget::hide);
}

// The bars: their choice, names and number, what they show.
void OptionRes::connectBars() {
    // Some handlers below keep a reference to the object inside options_, so the optional must
    // stay filled as long as the widgets can send signals.
    BarOptions& o = *options_;
    connect(ui_->Selectserie, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0) return;
        options_->ChooseBar(i);
        ui_->Nameto->setText(Q(options_->NameBox()));
    });
    // Typing renames the bar in the options and in the list. setText does not send textEdited, so
    // the handler above can fill the box without renaming a bar.
    connect(ui_->Nameto, &QLineEdit::textEdited, this, [this](const QString& t) {
        options_->TypeName(t.toStdString());
        const int i = options_->NamedBar();
        if (i < ui_->Selectserie->count()) ui_->Selectserie->setItemText(i, t);
    });
    // Row 0 stands for one bar, so row 4 sets five. The number decides what the bar lists hold,
    // hence the rebuild.
    connect(ui_->TotNrC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0) return;
        options_->SetBars(i + 1);
        showBars();
    });
    connect(ui_->AutotNrC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) options_->autoStoreBar = i + 1;
    });
    // Needs no filling_ test: showBars() sets this box from autoStore itself, so the handler
    // stores the value that is already there.
    connect(ui_->AutoSetData, &QCheckBox::toggled, this, [this](bool on) {
        options_->autoStore = on;
        ui_->AutotNrC->setEnabled(on);
    });
    connect(ui_->intELc, &QCheckBox::toggled, this, [&o](bool on) { o.internalElec = on; });
    connect(ui_->Useref, &QCheckBox::toggled, this, [&o](bool on) { o.compare = on; });
    connect(ui_->Stacked, &QCheckBox::toggled, this, [&o](bool on) { o.stacked = on; });
    connect(ui_->BW, &QCheckBox::toggled, this, [&o](bool on) { o.bw = on; });
    connect(ui_->Cool, &QCheckBox::toggled, this, [&o](bool on) { o.cool = on; });
    connect(ui_->kostintable_0, &QCheckBox::toggled, this, [&o](bool on) { o.energyCostTable = on; });
    connect(ui_->kostintable_1, &QCheckBox::toggled, this, [&o](bool on) { o.powerCostTable = on; });
    connect(ui_->StaplesPropESortPE, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) options_->primEnergySort = i;
    });
    // The row in the signal is ignored, because unitChosen() reads it from the box; the argument
    // selects energy or power.
    connect(ui_->StaplesPropESortT, &QComboBox::currentIndexChanged, this, [this](int) { unitChosen(true); });
    connect(ui_->StaplesPropPSortT, &QComboBox::currentIndexChanged, this, [this](int) { unitChosen(false); });
    // clicked, unlike toggled, is not sent by setChecked. Setting the box in code therefore does
    // not fetch a new axis.
    connect(ui_->StaplesPropEAutoT, &QCheckBox::clicked, this, [this] { autoClicked(true); });
    connect(ui_->StaplesPropPAutoT, &QCheckBox::clicked, this, [this] { autoClicked(false); });
}

// The axes' fields, the costs, the digits, the help buttons, OK and Cancel.
void OptionRes::connectAxesAndCosts() {
    BarOptions& o = *options_;
    for (bool energy : {true, false})
        for (int k = 0; k < 4; ++k)
            connect(axisField(energy, k), &QLineEdit::textEdited, this, [this, energy, k](const QString& t) {
                BarAxisFields& f = energy ? options_->energy : options_->power;
                // Same order as in axisField() and showAxis(): minimum, maximum, label step, tick
                // step. All three must change together, or a field would write another field's
                // value. The input stays text until Apply checks it.
                std::string* fields[] = {&f.min, &f.max, &f.lab, &f.tic};
                *fields[k] = t.toStdString();
            });
    connect(ui_->UseCost_0, &QCheckBox::toggled, this, [this](bool on) {
        options_->useEnergyCost = on;
        showCosts();
    });
    connect(ui_->UseCost_1, &QCheckBox::toggled, this, [this](bool on) {
        options_->usePowerCost = on;
        showCosts();
    });
    QRadioButton* digits[] = {ui_->DigOption_0, ui_->DigOption_1, ui_->DigOption_2};
    for (int i = 0; i < 3; ++i)
        connect(digits[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the choice sends two signals, one from the button going off and one from
            // the button going on. The first is dropped, so digitOption gets the new row alone.
            if (!on) return;
            options_->digitOption = i;
            showDigits();
        });
    connect(ui_->NrOfDecimal, &QLineEdit::textEdited, this, [&o](const QString& t) { o.nrOfDecimal = t.toStdString(); });
    connect(ui_->NrOfDigit, &QLineEdit::textEdited, this, [&o](const QString& t) { o.nrOfDigit = t.toStdString(); });
    // The number in the button's name is also the topic passed to showHelp(). The numbers have
    // gaps, and a button missing from the form is skipped.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 18})
        if (auto* b = findChild<QPushButton*>(QString("HelpO_%1").arg(i)))
            connect(b, &QPushButton::clicked, this, [this, i] { showHelp(i); });
    connect(ui_->ChangeCosts, &QPushButton::clicked, this, [this] {
        // The price window is modal: the options wait for it, then show what it stored.
        setEnabled(false);
        if (editPrices) editPrices();
        setEnabled(true);
        // Reads the costs again whatever the price window returned, then sets both boxes from the
        // reloaded options.
        options_->ReloadCosts(settings_);
        filling_ = true;
        ui_->UseCost_0->setChecked(options_->useEnergyCost);
        ui_->UseCost_1->setChecked(options_->usePowerCost);
        filling_ = false;
        showCosts();
        raise();
    });
}

// Defined here because the header merely declares the form's type, which the unique_ptr needs
// complete.
OptionRes::~OptionRes() = default;

// k runs from 0 to 3 and is not checked; a larger value would read past the arrays.
QLineEdit* OptionRes::axisField(bool energy, int k) const {
    QLineEdit* e[] = {ui_->StaplesPropEMinT, ui_->StaplesPropEMaxT, ui_->StaplesPropELabT, ui_->StaplesPropETicT};
    QLineEdit* p[] = {ui_->StaplesPropPMinT, ui_->StaplesPropPMaxT, ui_->StaplesPropPLabT, ui_->StaplesPropPTicT};
    return energy ? e[k] : p[k];
}

// Lists are emptied and filled before their row is chosen, since a row can be selected only once
// it exists. A digitOption other than 1 or 2 selects the first radio button.
void OptionRes::fill() {
    filling_ = true;
    BarOptions& o = *options_;
    ui_->Stacked->setChecked(o.stacked);
    ui_->StaplesPropESortPE->clear();
    for (const char* u : BarOptions::kPrimEnergyUnits) ui_->StaplesPropESortPE->addItem(QString::fromUtf8(u));
    ui_->StaplesPropESortPE->setCurrentIndex(o.primEnergySort);
    ui_->StaplesPropPSortT->clear();
    for (int i = 0; i < BarOptions::PowerUnits(); ++i) ui_->StaplesPropPSortT->addItem(Q(o.PowerUnit(i)));
    ui_->StaplesPropPSortT->setCurrentIndex(o.powerSort);
    ui_->StaplesPropESortT->clear();
    for (int i = 0; i < BarOptions::EnergyUnits(); ++i) ui_->StaplesPropESortT->addItem(Q(o.EnergyUnit(i)));
    ui_->StaplesPropESortT->setCurrentIndex(o.energySort);
    ui_->NrOfDecimal->setText(Q(o.nrOfDecimal));
    ui_->NrOfDigit->setText(Q(o.nrOfDigit));
    (o.digitOption == 1 ? ui_->DigOption_1 : o.digitOption == 2 ? ui_->DigOption_2 : ui_->DigOption_0)->setChecked(true);
    ui_->TotNrC->clear();
    for (int n = 1; n <= o.maxBars; ++n) ui_->TotNrC->addItem(QString::number(n));
    // Row 0 is one bar, so three bars select row 2.
    ui_->TotNrC->setCurrentIndex(o.bars - 1);
    ui_->AutoSetData->setChecked(o.autoStore);
    ui_->intELc->setChecked(o.internalElec);
    ui_->Useref->setChecked(o.compare);
    ui_->UseCost_0->setChecked(o.useEnergyCost);
    ui_->UseCost_1->setChecked(o.usePowerCost);
    ui_->kostintable_0->setChecked(o.energyCostTable);
    ui_->kostintable_1->setChecked(o.powerCostTable);
    ui_->BW->setChecked(o.bw);
    ui_->Cool->setChecked(o.cool);
    ui_->StaplesPropEAutoT->setChecked(o.energy.autoScale);
    ui_->StaplesPropPAutoT->setChecked(o.power.autoScale);
    // The flag is dropped before the show methods run; showBars() sets it again for its own
    // refill.
    filling_ = false;
    showBars();
    showAxis(true);
    showAxis(false);
    showDigits();
    showCosts();
}

// Rebuilds both lists that depend on the number of bars. The flag's former value is put back at
// the end, so a caller that is itself filling keeps its protection.
void OptionRes::showBars() {
    const bool was = filling_;
    // Clearing a list and adding its first row send index changes. Unguarded, the new row 0 would
    // set autoStoreBar to 1 before it is read below, and would choose the first bar.
    filling_ = true;
    const BarOptions& o = *options_;
    ui_->AutotNrC->clear();
    for (int n = 1; n <= o.bars; ++n) ui_->AutotNrC->addItem(QString::number(n));
    ui_->AutotNrC->setCurrentIndex(o.autoStoreBar - 1);
    ui_->Selectserie->clear();
    for (const std::string& n : o.BarList()) ui_->Selectserie->addItem(Q(n));
    ui_->Selectserie->setCurrentIndex(o.NamedBar());
    ui_->Nameto->setText(Q(o.NameBox()));
    ui_->AutoSetData->setChecked(o.autoStore);
    // Set directly, because setChecked sends no signal when the box already has that state.
    ui_->AutotNrC->setEnabled(o.autoStore);
    filling_ = was;
}

// Shows the stored texts and locks or opens the four fields to match autoScale, so it has to run
// after either of them has changed.
void OptionRes::showAxis(bool energy) {
    const BarAxisFields& f = energy ? options_->energy : options_->power;
    const std::string* texts[] = {&f.min, &f.max, &f.lab, &f.tic};
    for (int k = 0; k < 4; ++k) {
        axisField(energy, k)->setText(Q(*texts[k]));
        SetFieldState(axisField(energy, k), f.autoScale);
    }
}

// Switching to automatic first takes the result window's axis for the chosen unit, then sets the
// mode and shows the fields. Switching it off fetches no axis and opens the fields for typing.
void OptionRes::autoClicked(bool energy) {
    const bool on = (energy ? ui_->StaplesPropEAutoT : ui_->StaplesPropPAutoT)->isChecked();
    if (on) {
        const int unit = (energy ? ui_->StaplesPropESortT : ui_->StaplesPropPSortT)->currentIndex();
        options_->SetChartAxis(energy, results_.barAxis(energy, unit));
    }
    options_->SetAuto(energy, on);
    showAxis(energy);
}

// The chosen unit is stored in either mode, but a new axis is fetched only for an automatic one;
// in manual mode the typed limits are left as they are.
void OptionRes::unitChosen(bool energy) {
    if (filling_) return;
    const int unit = (energy ? ui_->StaplesPropESortT : ui_->StaplesPropPSortT)->currentIndex();
    if (unit < 0) return;
    (energy ? options_->energySort : options_->powerSort) = unit;
    if ((energy ? options_->energy : options_->power).autoScale) {
        options_->SetChartAxis(energy, results_.barAxis(energy, unit));
        showAxis(energy);
    }
    // The cost labels include the axis units, so they are renewed even when the axis was not.
    showCosts();
}

void OptionRes::showCosts() {
    const BarOptions& o = *options_;
    // The labels and the cover flags are worked out from the present options on each call, so this
    // can be called after a change of unit, price or cost box.
    const BarOptions::Labels l = o.CostLabels();
    ui_->OutSortE->setText(Q(l.priceUnitEnergy));
    ui_->OutSortP->setText(Q(l.priceUnitPower));
    ui_->AxiesSortE->setText(Q(l.axisUnitEnergy));
    ui_->AxiesSortP->setText(Q(l.axisUnitPower));
    ui_->ECostSort->setText(Q(o.energyCostSort));
    ui_->PCostSort->setText(Q(o.powerCostSort));
    // Heat, electricity and cooling, in the order in which the price arrays are indexed below.
    QLabel* energy[] = {ui_->HeatCE, ui_->ElectricCe, ui_->CoolCE};
    QLabel* power[] = {ui_->HeatCP, ui_->ElectricCP, ui_->CoolCP};
    for (int i = 0; i < 3; ++i) {
        energy[i]->setText(Q(o.energyPrices[i]));
        power[i]->setText(Q(o.powerPrices[i]));
        // The price rows are covered while their cost is not shown.
        energy[i]->setVisible(!l.coverEnergy);
        power[i]->setVisible(!l.coverPower);
    }
    ui_->OutSortE->setVisible(!l.coverEnergy);
    ui_->ECostSort->setVisible(!l.coverEnergy);
    ui_->OutSortP->setVisible(!l.coverPower);
    ui_->PCostSort->setVisible(!l.coverPower);
    // The headings serve both price columns, so they go when coverBoth is set and not when one
    // column alone is covered.
    for (QWidget* w : {static_cast<QWidget*>(ui_->CostHeadHeat), static_cast<QWidget*>(ui_->CostHeadElectric),
                       static_cast<QWidget*>(ui_->CostHeadCool), static_cast<QWidget*>(ui_->CostHeadUnit)})
        w->setVisible(!l.coverBoth);
}

// Option 1 opens the decimals field and option 2 the digits field; with option 0 both are
// disabled.
void OptionRes::showDigits() {
    const int option = options_->digitOption;
    for (QLineEdit* box : {ui_->NrOfDecimal, ui_->NrOfDigit}) {
        const bool on = (box == ui_->NrOfDecimal && option == 1) || (box == ui_->NrOfDigit && option == 2);
        box->setEnabled(on);
    }
}

void OptionRes::showHelp(int i) {
    helpTitle_->setText(Q(options_->HelpTitle()));
    QString text = Q(options_->HelpText(i));
    // A label does not break a line at a lone carriage return, so each one becomes a line feed.
    text.replace(QChar('\r'), QChar('\n'));
    helpText_->setText(text);
    help_->move(0, 0);
    help_->show();
    // Raised so that the panel lies above its sibling widgets, which share the same corner.
    help_->raise();
}

// Skipping QDialog::accept() is what keeps the window open after a refusal. The result window is
// restarted before the dialog closes, and only once Apply has succeeded.
void OptionRes::accept() {
    const TextTable& texts = results_.presenter().texts();
    // Gives the check its means to report and to read numbers; a point serves as decimal sign when
    // the settings have none.
    NumericInputContext ctx{results_.presenter().session().services().ui, [&texts](int n) { return texts.Strings(n); },
                            settings_.DecimalSign.empty() ? std::string(".") : settings_.DecimalSign};
    if (!options_->Apply(settings_, results_.presenter().bars(), ctx)) return;  // stays open as typed
    // The result window starts again from its numbers with the project's caption.
    results_.StoredataAreaCancel_Click();
    QDialog::accept();
}

}  // namespace kd7
