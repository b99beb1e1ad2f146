/*
 * Builds the cooling boxes inside a system editor window that already exists, then shows or hides
 * them and recalculates the cooling power as the boxes around them change. The constructor takes
 * the system kind and the starting choices once, places its widgets among those it finds by object
 * name, and connects the signals. After that showChoices settles what is visible and
 * showCoolingPower settles the figure. Nothing is stored from here: Fill copies the boxes into the
 * values it is handed. The side column and its boxes must be in the window first; otherwise the
 * widgets fall back to fixed places in the editor's grid.
 */
#include "model/ventilation/gui/system/SystemEditorCooling.h"

#include "base/NumericInput.h"
#include "base/Texts.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A limit of 100 °C or more is none: no cooling requirement.
bool HasUpperLimit(const std::string& typed) {
    // Only a result held as a double counts as a limit; anything else the parser returns means
    // there is none. So 99.9 is a limit and 100 is not.
    const auto v = Global::ValOfNumericChars(typed);
    const double* d = std::get_if<double>(&v);
    return d && *d < 100;
}

}  // namespace

// The window is the QObject parent, so this object is deleted with it and the reference to the
// window stays valid. The kind is fixed here, while the day type is asked for again in showChoices
// and showCoolingPower.
SystemEditorCooling::SystemEditorCooling(QDialog& window, ClimateSystemPresenter& editor)
    : QObject(&window), w_(window), editor_(editor) {
    setObjectName("SystemEditorCooling");
    using namespace cooling_text;
    const int u = editor_.shownDayType();
    kind_ = editor_.kind(u);
    start_ = editor_.EditorValues().coolingChoices;

    group_ = new QGroupBox(Q(text(kGroup, "Kyla")), &w_);
    group_->setObjectName("CoolingChoices");
    auto* g = new QGridLayout(group_);
    recovery_ = new QCheckBox(Q(text(kColdRecovery, "Kylåtervinning i värmeväxlaren")), group_);
    recovery_->setObjectName("CoolReGen");
    recovery_->setChecked(start_.coldRecovery);
    g->addWidget(recovery_, 0, 0, 1, 3);
    freeCooling_ = new QCheckBox(Q(text(kFreeCooling, "Frikyla")), group_);
    freeCooling_->setObjectName("FreeCooling");
    freeCooling_->setChecked(start_.freeCooling);
    g->addWidget(freeCooling_, 1, 0, 1, 3);
    freeTempLabel_ = new QLabel(Q(text(kFreeCoolingTemp, "Frikyla upp till utetemperatur")) + " [°C]", group_);
    freeTempLabel_->setObjectName("FreeCoolingLabel");
    g->addWidget(freeTempLabel_, 2, 0, 1, 2);
    // The text goes in exactly as it was loaded, without reformatting, so an untouched box hands
    // the same text back in Fill.
    freeTemp_ = new QLineEdit(Q(start_.freeCoolingTemp), group_);
    freeTemp_->setObjectName("CTTD");
    freeTemp_->setMaximumWidth(70);
    g->addWidget(freeTemp_, 2, 2);
    powerLabel_ = new QLabel(Q(text(kNeededFlowPower, "Kyleffekt med beräknat nödvändigt luftflöde")) + " [W/m²]",
                             group_);
    powerLabel_->setObjectName("maxcoolmpLabel");
    powerLabel_->setWordWrap(true);
    g->addWidget(powerLabel_, 3, 0, 1, 2);
    power_ = new QLabel(group_);
    power_->setObjectName("maxcoolmp");
    g->addWidget(power_, 3, 2);
    limit_ = new QCheckBox(Q(text(kLimitCooling, "Begränsa kyleffekten")), group_);
    limit_->setObjectName("BegrCoolMsk");
    limit_->setChecked(start_.limitCooling);
    g->addWidget(limit_, 4, 0, 1, 3);
    limitLabel_ = new QLabel(Q(text(kCoolingLimit, "Största kyleffekt")) + " [kW]", group_);
    limitLabel_->setObjectName("MaxCoolMLabel");
    g->addWidget(limitLabel_, 5, 0, 1, 2);
    limitKw_ = new QLineEdit(Q(start_.coolingLimit), group_);
    limitKw_->setObjectName("MaxCoolM");
    limitKw_->setMaximumWidth(70);
    g->addWidget(limitKw_, 5, 2);
    // Help beside the recovery (14) and the free-cooling temperature (20),
    // shown in the editor's information window as its other help buttons.
    for (const auto& [index, row] : {std::pair{14, 0}, std::pair{20, 2}}) {
        auto* b = new QPushButton("?", group_);
        b->setObjectName(QString("hlp_%1").arg(index));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line
        // edit could then press this help button.
        b->setAutoDefault(false);
        b->setMaximumWidth(24);
        g->addWidget(b, row, 3);
        (index == 14 ? recoveryHelp_ : freeTempHelp_) = b;
        // The index is copied into the lambda because the loop's binding is gone by the time of a
        // click. The extras are looked up on the click itself; without them the button does
        // nothing.
        connect(b, &QPushButton::clicked, this, [this, i = index] {
            if (auto* extras = w_.findChild<SystemEditorExtras*>("SystemEditorExtras")) extras->Help(i);
        });
    }
    // Under the cooling machine in the side column, or below the editor's rows.
    auto* side = w_.findChild<QWidget*>("SystemEditorSide");
    // Stays null when there is no side column or its layout is not a box layout; both placements
    // below then use the editor's grid.
    auto* col = side ? qobject_cast<QBoxLayout*>(side->layout()) : nullptr;
    if (col) {
        group_->setParent(side);
        col->addWidget(group_);
    } else if (auto* grid = w_.findChild<QGridLayout*>("grid")) {
        // rowCount() is one past the last row in use, so the group lands below everything already
        // in the grid.
        grid->addWidget(group_, grid->rowCount(), 0, 1, 4);
    }

    // "Kyl ej tilluft" beside the demand-controlled supply air.
    noSupplyCooling_ = new QCheckBox(Q(text(kNoSupplyCooling, "Kyl ej tilluft")), &w_);
    noSupplyCooling_->setObjectName("DiffrentInAirTemp_1");
    noSupplyCooling_->setChecked(start_.noSupplyCooling);
    QCheckBox* demand = editorBox("DiffrentInAirTemp_0");
    // indexOf gives -1 for a widget that is not in this layout, so the insertion below runs only
    // when the demand box really stands in the column. With that box at index 1, the new one goes
    // in at 2.
    if (col && demand && col->indexOf(demand) >= 0) {
        noSupplyCooling_->setParent(side);
        col->insertWidget(col->indexOf(demand) + 1, noSupplyCooling_);
    } else if (auto* grid = w_.findChild<QGridLayout*>("grid")) {
        grid->addWidget(noSupplyCooling_, 14, 3);
    }
    // The newer rules' night operation beside the night box.
    nightFan2017_ = new QCheckBox(Q(text(kNightFanNewRules, "Nattdrift enligt reglerna från 2017")), &w_);
    nightFan2017_->setObjectName("nightfan_1");
    // Ticked for a CAV system only. Since Fill reads the box, the other kinds hand back false.
    nightFan2017_->setChecked(start_.nightFanNewRules && NightFanNewRulesOffered(kind_));
    auto* night = w_.findChild<QHBoxLayout*>("nightOps");
    QCheckBox* fan = editorBox("nightfan_0");
    // Goes right after the night box, or first in the row when that box is not found there.
    if (night) night->insertWidget(fan && night->indexOf(fan) >= 0 ? night->indexOf(fan) + 1 : 0, nightFan2017_);

    // These signals are connected after the boxes have their starting state, so nothing fires
    // during the build; the two calls at the end of the constructor bring the page into its first
    // state.
    connect(freeCooling_, &QCheckBox::toggled, this, [this] { showChoices(); });
    connect(limit_, &QCheckBox::toggled, this, [this] { showChoices(); });
    connect(recovery_, &QCheckBox::toggled, this, [this] { showCoolingPower(); });
    // toggled also fires when code changes a box, so the free-cooling rows follow these two
    // however they are switched.
    for (const char* name : {"AC", "STemp"})
        if (QCheckBox* b = editorBox(name)) connect(b, &QCheckBox::toggled, this, [this] { showChoices(); });
    if (QCheckBox* b = editorBox("Auto_flow")) connect(b, &QCheckBox::toggled, this, [this] { showCoolingPower(); });
    // The supply temperature and the heat recovery are the typed values that showCoolingPower
    // reads from the page, so each keystroke in them renews the figure.
    for (const char* name : {"invalue_1", "invalue_5"})
        if (QLineEdit* e = editorLine(name)) connect(e, &QLineEdit::textChanged, this, [this] { showCoolingPower(); });
    showChoices();
    showCoolingPower();
}

std::string SystemEditorCooling::text(int n, const char* swedish) const {
    return TextOrDefault(editor_.services().text, n, swedish);
}

QCheckBox* SystemEditorCooling::editorBox(const char* name) const { return w_.findChild<QCheckBox*>(name); }
QLineEdit* SystemEditorCooling::editorLine(const char* name) const { return w_.findChild<QLineEdit*>(name); }

// The order matters: the label, box and help button of a choice ask whether the widget decided
// just before them is showing. isVisibleTo(group_) is used because isVisible() stays false until
// the window itself is on screen, as when the constructor calls this.
void SystemEditorCooling::showChoices() {
    const int u = editor_.shownDayType();
    // The cooling part of the page: VAV and water-borne cooling always
    // cool, a CAV system with comfort cooling or temperature control.
    auto ticked = [this](const char* name) {
        QCheckBox* b = editorBox(name);
        return b && b->isChecked();
    };
    // coolingOn must hold for every kind. A CAV system with neither AC nor STemp ticked therefore
    // hides free cooling, even though FreeCoolingOffered(1) is true. A box that is missing from
    // the window counts as unticked.
    const bool cooling = editor_.coolingOn(u) && (kind_ == 2 || kind_ == 3 || (kind_ == 1 && (ticked("AC") || ticked("STemp"))));
    recovery_->setVisible(ColdRecoveryOffered(kind_));
    freeCooling_->setVisible(FreeCoolingOffered(kind_) && cooling);
    freeTempLabel_->setVisible(freeCooling_->isVisibleTo(group_) && freeCooling_->isChecked());
    freeTemp_->setVisible(freeTempLabel_->isVisibleTo(group_));
    freeTempHelp_->setVisible(freeTempLabel_->isVisibleTo(group_));
    recoveryHelp_->setVisible(recovery_->isVisibleTo(group_));
    // Without an upper indoor limit nothing is cooled: no cooling power.
    const bool power = kind_ >= 1 && kind_ <= 3 && HasUpperLimit(editor_.TempText(u, kHighestDay));
    powerLabel_->setVisible(power);
    power_->setVisible(power);
    limit_->setVisible(CoolingLimitOffered(kind_));
    limitLabel_->setVisible(CoolingLimitOffered(kind_) && limit_->isChecked());
    limitKw_->setVisible(limitLabel_->isVisibleTo(group_));
    // Hiding the group takes all its rows along for kinds 4 and 5. The two boxes below stand
    // outside it and need their own decision.
    group_->setVisible(kind_ >= 1 && kind_ <= 3);
    noSupplyCooling_->setVisible(NoSupplyCoolingOffered(kind_));
    nightFan2017_->setVisible(NightFanNewRulesOffered(kind_));
}

QString SystemEditorCooling::CoolingPowerShown() const { return power_->text(); }

// The figure is worked out on a copy of the editor's values with the typed boxes laid over it, so
// looking at it changes nothing that OK would store.
void SystemEditorCooling::showCoolingPower() {
    const auto& s = editor_.services();
    // A service that is not set and one that has no run to report both end as an empty value, and
    // the dash is shown.
    const std::optional<double> highest = s.highestOutdoor ? s.highestOutdoor() : std::nullopt;
    if (!highest) {
        power_->setText(QStringLiteral("–"));
        return;
    }
    ClimateEditorValues v = editor_.EditorValues();
    // A box that is not in the window leaves the editor's own value in the copy.
    for (int k : {1, 5})
        if (QLineEdit* e = editorLine(("invalue_" + std::to_string(k)).c_str())) v.invalue[k] = e->text().toStdString();
    QCheckBox* autoFlow = editorBox("Auto_flow");
    v.autoFlow = autoFlow && autoFlow->isChecked();
    v.coolingChoices.coldRecovery = recovery_->isChecked();
    // The flow comes from the editor for the shown day type, not from the overlaid copy.
    const double flow = editor_.NeededFlow(editor_.shownDayType());
    power_->setText(Q(editor_.CoolingPowerText(v, *highest, flow)));
}

// Hidden boxes are copied like visible ones, with what they were loaded with or last held. The two
// texts go over as typed; whether they are numbers within their bounds is for
// CoolingChoicesStore::Check to decide.
void SystemEditorCooling::Fill(ClimateEditorValues& v) const {
    SystemCoolingChoices& c = v.coolingChoices;
    c = start_;
    c.coldRecovery = recovery_->isChecked();
    c.freeCooling = freeCooling_->isChecked();
    c.freeCoolingTemp = freeTemp_->text().toStdString();
    c.limitCooling = limit_->isChecked();
    c.coolingLimit = limitKw_->text().toStdString();
    c.noSupplyCooling = noSupplyCooling_->isChecked();
    c.nightFanNewRules = nightFan2017_->isChecked();
}

}  // namespace kd7
