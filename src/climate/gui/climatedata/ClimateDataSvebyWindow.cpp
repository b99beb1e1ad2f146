/*
 * Fills the standard-year dialog from stored settings and recomputes its texts as the user edits.
 * Two chains run side by side: the part of the year, the mode and the six inputs lead to
 * ParOfDay_Combo_Click and the statistics table, while the kind and three temperatures lead to
 * UppT_Change and the degree hours. Both end in the presenter, which does the parsing and
 * calculation. The flag ready_ gates both chains: while it is false, controls can be filled
 * without each change setting off a calculation or storing half-filled fields.
 */
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"

#include "climate/gui/sun/Hour_Radiation_Form.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_ClimateDataSvebyWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kd7 {

namespace {
// A caption the window words itself: its tool tip, which the translation
// made the design caption, says the same.
void Caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

enum : int {
    kHeatTo = 478, kCoolTo = 541, kBothTo = 14049, kShareHeading = 14037, kTemperatureHeading = 14038,
    kWholeYear = 15419, kDayPart = 14047, kNightPart = 14048
};

int Rounded(float v, int lo, int hi) {
    const int i = static_cast<int>(std::lround(v));
    return i < lo ? lo : i > hi ? hi : i;
}
}  // namespace

// The presenter keeps references to the climate, the sites and the settings, and the text lambda
// keeps the table pointer, so all of them must outlive the window. A null text table is allowed
// and gives the built-in captions.
ClimateDataSvebyWindow::ClimateDataSvebyWindow(const ClimateTables& climate, StandardYearState& sveby,
                                               SvebyStatSettings& settings, char decimalSign, const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ClimateData_Sveby>()),
      presenter_(climate, sveby.SvebySites, settings, decimalSign,
                 texts ? Texts([texts](int n) { return texts->Strings(n); }) : Texts()),
      texts_(texts),
      year_(sveby.SvebySites.SVEBYFIL()),
      sign_(decimalSign) {
    ready_ = false;
    ui_->setupUi(this);
    setObjectName("ClimateData_Sveby");
    // The list is filled before its signal is connected, and its three rows must stay in the order
    // whole year, day, night, since the row index is passed on as the part.
    ui_->ParOfDay_Combo->clear();
    ui_->ParOfDay_Combo->addItems(
        {caption(kWholeYear, "Hela året"), caption(kDayPart, "Årets dagtid"), caption(kNightPart, "Årets nattid")});
    if (texts_) SetFormLanguageTexts(*this, *texts_);
    // Push buttons in a QDialog are auto-default, so Enter in an input field could press one of
    // them, Cancel included. Switching this off lets Enter end an edit without closing the window.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    const SvebyClimateDataPresenter::Site s = presenter_.SiteFields();
    ui_->SiteName->setText(QString::fromStdString(s.name));
    ui_->Lan->setText(QString::fromStdString(s.lan));
    ui_->Latitud->setText(QString::fromStdString(s.latitud));
    ui_->Longitud->setText(QString::fromStdString(s.longitud));
    ui_->BBR->setText(QString::fromStdString(s.bbr));

    connect(ui_->ParOfDay_Combo, &QComboBox::currentIndexChanged, this, [this] { ParOfDay_Combo_Click(); });
    // A switch between radio buttons emits toggled twice, once for the button going off and once
    // for the one going on. Testing the flag runs the handler a single time.
    for (QRadioButton* r : {ui_->GiveTime_Option_0, ui_->GiveTime_Option_1})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) GiveTime_Option_Click();
        });
    // Inputs are found by object name, "Proc_0" to "Proc_5"; renaming one in the form makes
    // findChild return null here and in the handlers.
    for (int j = 0; j < 6; ++j)
        connect(findChild<QLineEdit*>("Proc_" + QString::number(j)), &QLineEdit::textChanged, this,
                [this] { ParOfDay_Combo_Click(); });
    for (int i = 0; i <= 2; ++i)
        connect(findChild<QRadioButton*>("typ_" + QString::number(i)), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) typ_Click(i);
        });
    for (QLineEdit* e : {ui_->UppT, ui_->UppTs1, ui_->UppTs2})
        connect(e, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->HourRadiation, &QPushButton::clicked, this, [this] {
        // Not modal: it stays beside this window, and goes with it.
        if (!hourRadiation_) {
            // Created at the first click and reused after that. The QPointer turns null if the
            // form is deleted, so the next click builds a new one.
            hourRadiation_ = new Hour_Radiation_Form(year_, sign_, this,
                                                     texts_ ? Texts([t = texts_](int n) { return t->Strings(n); }) : Texts());
            // A widget with a parent would otherwise be drawn inside this dialog; the flag makes
            // it a window of its own.
            hourRadiation_->setWindowFlag(Qt::Window);
            hourRadiation_->setObjectName("Hour_Radiation_Form");
        }
        hourRadiation_->show();
        hourRadiation_->raise();
    });

    // The window's settings, taken over unchanged; computed once below.
    const SvebyStatSettings st = presenter_.Settings();
    (Rounded(st(16), 0, 1) == 0 ? ui_->GiveTime_Option_0 : ui_->GiveTime_Option_1)->setChecked(true);
    // Called directly because setChecked emits nothing when the button is already checked in the
    // form, and the inputs would then stay unfilled.
    GiveTime_Option_Click();
    findChild<QRadioButton*>("typ_" + QString::number(Rounded(st(6), 0, 2)))->setChecked(true);
    ui_->UppT->setText(QString::fromStdString(ClimateGeneralText(st(7), sign_)));
    ui_->UppTs1->setText(QString::fromStdString(ClimateGeneralText(st(8), sign_)));
    ui_->UppTs2->setText(QString::fromStdString(ClimateGeneralText(st(9), sign_)));
    // Placeholders, replaced by the first ParOfDay_Combo_Click below.
    for (int r = 0; r < 9; ++r) findChild<QLabel*>("TempVal1_" + QString::number(r))->setText("9999");
    ui_->ParOfDay_Combo->setCurrentIndex(Rounded(st(17), 0, 2));
    // Up to here the handlers returned early. The flag has to be set before the two calls that
    // follow, or they would return as well and leave the tables uncomputed.
    ready_ = true;
    ParOfDay_Combo_Click();
    UppT_Change();
}

// Defined here, where the generated Ui class is complete; the header merely declares it, and
// unique_ptr needs the full type to delete it.
ClimateDataSvebyWindow::~ClimateDataSvebyWindow() = default;

// Loads the chosen mode's six inputs with recalculation held back, since each setText would
// otherwise compute with a mix of old and new values. The earlier ready_ is put back instead of
// true, so a call from the constructor does not open the gate too soon.
void ClimateDataSvebyWindow::GiveTime_Option_Click() {
    const bool wasReady = ready_;
    ready_ = false;
    const bool share = ui_->GiveTime_Option_0->isChecked();
    Caption(ui_->GiveTime_Label, share ? caption(kShareHeading, "Ange del av år i %")
                                       : caption(kTemperatureHeading, "Ange temperatur i °C"));
    const std::array<std::string, 6> in = presenter_.Inputs(share);
    for (std::size_t j = 0; j < 6; ++j)
        findChild<QLineEdit*>("Proc_" + QString::number(j))->setText(QString::fromStdString(in[j]));
    ready_ = wasReady;
    ParOfDay_Combo_Click();
}

void ClimateDataSvebyWindow::ParOfDay_Combo_Click() {
    if (!ready_) return;
    const int part = ui_->ParOfDay_Combo->currentIndex();
    // The index is -1 when the list has no current row.
    if (part < 0) return;
    std::array<std::string, 6> in;
    for (std::size_t j = 0; j < 6; ++j)
        in[j] = findChild<QLineEdit*>("Proc_" + QString::number(j))->text().toStdString();
    const SvebyStatisticsTable t = presenter_.Table(part, ui_->GiveTime_Option_0->isChecked(), in);
    for (std::size_t r = 0; r < 9; ++r) {
        const QString n = QString::number(r);
        Caption(findChild<QLabel*>("Descr_val_" + n), QString::fromStdString(t.caption[r]));
        findChild<QLabel*>("TempVal1_" + n)->setText(QString::fromStdString(t.value[r]));
        findChild<QLabel*>("Sort_" + n)->setText(QString::fromStdString(t.unit[r]));
    }
    // The table also returns a text for each of the six inputs, shown in the label with the same
    // index.
    for (std::size_t j = 0; j < 6; ++j)
        findChild<QLabel*>("Proc_Label_" + QString::number(j))->setText(QString::fromStdString(t.hours[j]));
    ui_->Info_1_Label->setText(QString::fromStdString(t.total));
}

// Follows the same rule as the climate presenter's text(): an empty text or one beginning with '<'
// gives way to the built-in wording.
QString ClimateDataSvebyWindow::caption(int n, const char* builtIn) const {
    const std::string t = texts_ ? texts_->Strings(n) : std::string();
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(builtIn) : t);
}

// The label is changed even while ready_ is false, so the constructor's choice of button can set
// it; the recalculation then waits.
void ClimateDataSvebyWindow::typ_Click(int index) {
    if (index == 0) Caption(ui_->Label30, caption(kHeatTo, "Uppvärmning till"));
    else if (index == 1) Caption(ui_->Label30, caption(kCoolTo, "Kylning till"));
    else Caption(ui_->Label30, caption(kBothTo, "Vämning och kylning till"));
    UppT_Change();
}

void ClimateDataSvebyWindow::UppT_Change() {
    if (!ready_) return;
    int kind = -1;
    for (int i = 0; i <= 2; ++i)
        if (findChild<QRadioButton*>("typ_" + QString::number(i))->isChecked()) kind = i;
    // UppTs1 holds the upper limit and UppTs2 the lower. Besides returning the texts, this call
    // stores the fields that parse, which is how they reappear at the next opening.
    const auto t = presenter_.DegreeHours(kind, ui_->UppT->text().toStdString(), ui_->UppTs1->text().toStdString(),
                                          ui_->UppTs2->text().toStdString());
    // Laid out like the returned table: degree hours in the first row, degree days in the second,
    // with day, night and sum across.
    QLabel* const cells[2][3] = {{ui_->GrTd_0, ui_->GrTn_0, ui_->GrTs_0}, {ui_->GrTd_1, ui_->GrTn_1, ui_->GrTs_1}};
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c) cells[r][c]->setText(QString::fromStdString(t[r][c]));
}

}  // namespace kd7
