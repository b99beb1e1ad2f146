/*
 * Builds the detail dialog and keeps its widgets, the caller's choices and the drawing in step.
 * Handlers write the new value into the shared choices, and DrawData then has detail_, built on
 * those same choices, paint the diagram. A new month or unit first refills the widgets that depend
 * on it through fillDays or unitChosen, while filling_ keeps those refills from passing as user
 * input. Typed priorities take another path: they go into the project, and the boxes are read back
 * from there.
 */
#include "solar/gui/SolarCellDetailWindow.h"

#include "base/NumericHelpers.h"
#include "platform/gui/QtDrawingSurface.h"
#include "simulation/project/KD7module.h"
#include "simulation/solarcells/SolarcellDetailedClass.h"
#include "ui_SolarCellDetailWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kd7 {

namespace {

// The legend's series, as text numbers with the built-in names.
constexpr TextPiece kSeries[13] = {
    {13153, "Belysning, Fastigheten"},           {13154, "Belysning, Brukare"},
    {13155, "Maskiner, Fastigheten"},            {13156, "Maskiner, Brukare"},
    {13157, "Extrael, Fastigheten"},             {13158, "Extrael, Brukare"},
    {13159, "El till kyla av tilluft"},          {13160, "El till kyla av bafflar i rum"},
    {1474, "Fläktel"},                           {13161, "El till uppvärmning av radiatorer"},
    {13162, "El till uppvärmning av tilluft"},   {13163, "El till uppvärmning av varmvatten"},
    {13164, "Solceller, solfångare"}};

// Sunday first, as the weekday numbers of the run's calendar.
constexpr TextPiece kWeekdays[7] = {{13172, "Söndag"}, {13173, "Måndag"}, {13174, "Tisdag"}, {13175, "Onsdag"},
                                    {13176, "Torsdag"}, {13177, "Fredag"}, {13178, "Lördag"}};

constexpr int kMonthTexts = 9209;  // "Januari" … "December"

QString Swatch(Colour c) {
    return QString("background-color: rgb(%1,%2,%3); border: 1px solid black;").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
}

}  // namespace

// Members are initialised in the order the class declares them, so texts_ must stay declared
// before detail_, which is built from it; the parameter itself has been moved from by then. The
// body fills the widgets from the choices, connects the combo boxes after that, and draws once at
// the end.
SolarCellDetailWindow::SolarCellDetailWindow(KD7module& project, SolarCellDetailChoices& choices, Texts texts,
                                             QWidget* parent)
    : QDialog(parent), project_(project), c_(choices), texts_(std::move(texts)), detail_(project, choices, texts_),
      ui_(std::make_unique<Ui::SolarCellDetailWindow>()) {
    ui_->setupUi(this);
    setObjectName("SolarCell_ShowDetail_Form");
    setWindowTitle(text(13165, "Solceller i detalj"));
    ui_->ShowDistrubCheck->setText(text(13166, "Visa fördelad sol"));
    ui_->MonthSelect_Label->setText(text(13180, "Månad:"));
    ui_->DaySelect_Label->setText(text(13181, "Dag:"));
    ui_->Scale_Label->setText(text(13182, "Maxvärde på effektaxel"));
    // Stays up until the start values are in place. The legend boxes are connected inside their
    // loop, before unitChosen ticks rows 9 to 11, and without the flag those ticks would already
    // run the handler and redraw.
    filling_ = true;
    for (const TextPiece t : {TextPiece{13145, "Visa timvärden för en dag"}, TextPiece{13146, "Visa dygnsvärden för en månad"},
                              TextPiece{13147, "Visa timvärden för en månad"}, TextPiece{13148, "Visa månadsvärden för ett år"},
                              TextPiece{13149, "Visa dygnsvärden för ett år"}})
        ui_->DiagramTypCombo->addItem(text(t.text, t.builtIn.data()));
    for (int i = 0; i < 6; ++i) ui_->TypeCombo->addItem(text(13150, "Behov med solcellsel ovan"));
    // The first entry scales the axis to the data; the others are fixed maxima.
    ui_->ScaleCombo->addItem("Auto");
    // Entry k shows row k of the scale table and "Auto" holds index 0, so the combo index can be
    // stored as ScaleSelected without conversion.
    for (int k = 1; k <= 11; ++k)
        ui_->ScaleCombo->addItem(QString("%1 W/m²").arg(static_cast<double>(SolarScaleTable()[static_cast<std::size_t>(k)].maximum)));
    // Month names have consecutive text numbers: March, m = 3, is 9209 + 3 - 1 = 9211.
    for (int m = 1; m <= 12; ++m)
        ui_->MonthSelect_Combo->addItem(
            text(kMonthTexts + m - 1, Global::MonthText(static_cast<std::int16_t>(m)).c_str()));
    const Primärenergi& set = project_.supply.EnergySupply;
    // Unit numbers start at 1 while combo indexes start at 0, hence the + 1 wherever
    // ConsumerUnitSelected is turned into a unit number. A missing unit still gets an entry,
    // because skipping it would shift the index of the units after it.
    for (int u = 1; u <= std::clamp<int>(set.UnitNr, 0, 25); ++u) {
        const auto unit = set.Unit(u);
        QString name = text(13151, "Enhet %1 ").arg(u) + QString::fromStdString(unit ? unit->Name : std::string());
        // Fuel number 3 is what this window counts as electric; unitChosen makes the same test, so
        // the two must change together.
        if (!unit || unit->FuelNr != 3) name += text(13152, " *(ingen elkonsument!)");
        ui_->CP_Combo->addItem(name);
    }
    // Row k is the same series in kSeries, swatches_ and checks_. Rows 0 to 11 are consumers and
    // also get a priority box; row 12 is the solar production, which has none.
    for (int k = 0; k <= 12; ++k) {
        auto* sw = new QLabel(this);
        sw->setFixedSize(18, 14);
        sw->setStyleSheet(Swatch(k == 12 ? RGB(255, 255, 128) : SolarCellDetail::Fill(k)));
        auto* box = new QCheckBox(text(kSeries[k].text, kSeries[k].builtIn.data()), this);
        box->setObjectName(QString("CP_Check_%1").arg(k));
        ui_->legend->addWidget(sw, k, 0);
        ui_->legend->addWidget(box, k, 1);
        swatches_[static_cast<std::size_t>(k)] = sw;
        checks_[static_cast<std::size_t>(k)] = box;
        if (k < 12) {
            auto* pri = new QLineEdit(this);
            pri->setObjectName(QString("PriText_%1").arg(k));
            pri->setFixedWidth(40);
            ui_->legend->addWidget(pri, k, 2);
            pri_[static_cast<std::size_t>(k)] = pri;
            // Only what the user types is stored: the boxes filled by the
            // window change nothing.
            connect(pri, &QLineEdit::textEdited, this, [this, k](const QString& text) {
                bool ok = false;
                QString t = text.trimmed();
                t.replace(',', '.');
                const double v = t.toDouble(&ok);
                if (!ok) return;
                // Stored before the redraw, since DrawData reads the priorities back from the
                // project.
                SetSolarDetailPriority(project_, k, c_.ConsumerUnitSelected + 1, v);
                // Rewriting the box under the cursor would eat a decimal sign
                // or a half-typed number; it shows the stored value when left.
                typing_ = k;
                DrawData();
                typing_ = -1;
            });
            // Leaving the box replaces its text with the stored priority, so input that could not
            // be read disappears here.
            connect(pri, &QLineEdit::editingFinished, this, [this, k] {
                pri_[static_cast<std::size_t>(k)]->setText(
                    QString::number(SolarDetailPriority(project_, k, c_.ConsumerUnitSelected + 1)));
            });
        }
        // Rows 9 to 11 are left out because their ticks depend on the chosen unit; unitChosen sets
        // them.
        if (k <= 8) box->setChecked(c_.ShowParameter_Show[static_cast<std::size_t>(k)]);
        if (k == 12) box->setChecked(c_.showSolar);
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) {
            if (filling_) return;
            const int n = c_.ConsumerUnitSelected + 1;
            // ShowParameter_Show holds the shared consumers at 0 to 8, followed by three runs of
            // 25 units: 12 to 36, 37 to 61 and 62 to 86. For unit 3, rows 9, 10 and 11 therefore
            // use elements 14, 39 and 64. unitChosen reads with the same offsets.
            if (k <= 8) c_.ShowParameter_Show[static_cast<std::size_t>(k)] = on;
            else if (k == 9) c_.ShowParameter_Show[static_cast<std::size_t>(n + 11)] = on;
            else if (k == 10) c_.ShowParameter_Show[static_cast<std::size_t>(n + 36)] = on;
            else if (k == 11) c_.ShowParameter_Show[static_cast<std::size_t>(n + 61)] = on;
            else c_.showSolar = on;
            DrawData();
        });
    }
    ui_->ShowDistrubCheck->setChecked(c_.showDistributed);
    ui_->DiagramTypCombo->setCurrentIndex(std::clamp(c_.DiagramSelected, 0, 4));
    ui_->TypeCombo->setCurrentIndex(std::clamp(c_.TypeSelected, 0, 5));
    ui_->MonthSelect_Combo->setCurrentIndex(std::clamp(c_.MonthSelected, 0, 11));
    // A remembered unit beyond the end of the list, as when the project now has fewer units, falls
    // back to the first.
    if (ui_->CP_Combo->count() > 0)
        ui_->CP_Combo->setCurrentIndex(c_.ConsumerUnitSelected < ui_->CP_Combo->count() ? c_.ConsumerUnitSelected : 0);
    // An empty combo reports -1; storing 0 instead keeps the unit number used elsewhere at 1 or
    // more.
    c_.ConsumerUnitSelected = std::max(0, ui_->CP_Combo->currentIndex());
    ui_->ScaleCombo->setCurrentIndex(std::clamp(c_.ScaleSelected, 0, 11));
    fillDays();
    unitChosen();
    filling_ = false;

    connect(ui_->DiagramTypCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        c_.DiagramSelected = i;
        DrawData();
    });
    connect(ui_->TypeCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_) c_.TypeSelected = i;
    });
    connect(ui_->ScaleCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        c_.ScaleSelected = i;
        DrawData();
    });
    connect(ui_->DaySelect_Combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0) return;
        c_.DaySelected = i;
        DrawData();
    });
    // fillDays comes before the redraw because it may lower DaySelected to fit the new month.
    connect(ui_->MonthSelect_Combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        c_.MonthSelected = i;
        fillDays();
        DrawData();
    });
    connect(ui_->CP_Combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0) return;
        c_.ConsumerUnitSelected = i;
        unitChosen();
        DrawData();
    });
    connect(ui_->ShowDistrubCheck, &QCheckBox::toggled, this, [this](bool on) {
        c_.showDistributed = on;
        DrawData();
    });
    DrawData();
}

// The boxes are children of the dialog, so the base class deletes them after this class's own
// members have ended. The handler for leaving a box reads those members and must be cut off before
// that.
SolarCellDetailWindow::~SolarCellDetailWindow() {
    // A box that still has the focus tells it left while the window goes.
    for (QLineEdit* pri : pri_)
        if (pri) disconnect(pri, &QLineEdit::editingFinished, this, nullptr);
}

QString SolarCellDetailWindow::text(int n, const char* builtIn) const {
    return QString::fromStdString(TextOrDefault(texts_, n, builtIn));
}

// Rebuilds the day list for the chosen month. Entry 0 is the month's mean and entry d is day d, so
// DaySelected equals the day number. The earlier value of filling_ is put back rather than false,
// because the constructor calls this while its own filling is still going on.
void SolarCellDetailWindow::fillDays() {
    const bool was = filling_;
    filling_ = true;
    const int month = c_.MonthSelected + 1;
    const int year = detail_.Year();
    ui_->InfoLabel_1->setText(text(13167, "År:%1    Månad:").arg(year));
    // Clearing and refilling moves the combo's current index; without filling_ the handler would
    // store that passing index over DaySelected.
    ui_->DaySelect_Combo->clear();
    ui_->DaySelect_Combo->addItem(text(13168, "Medel för månad"));
    const int days = detail_.DaysOfMonth(month);
    for (int d = 1; d <= days; ++d) {
        // A weekday needs a known year. With year 0, w becomes 0 and the day gets the "Ingendag"
        // caption; otherwise 1 is Sunday and 7 Saturday, one above the index in kWeekdays.
        const int w = year > 0 ? SolarcellDetailedClass::Weekday(year, month, d) : 0;
        ui_->DaySelect_Combo->addItem(QString("%1 ").arg(d) + (w >= 1 && w <= 7
                                                                   ? text(kWeekdays[w - 1].text, kWeekdays[w - 1].builtIn.data())
                                                                   : text(13179, "Ingendag")));
    }
    // With day 31 chosen in January, a change to a February of 28 days selects day 28.
    c_.DaySelected = std::clamp(c_.DaySelected, 0, days);
    ui_->DaySelect_Combo->setCurrentIndex(c_.DaySelected);
    filling_ = was;
}

// Brings the note and legend rows 9 to 11 in line with the chosen unit. It only reads the choices,
// so the ticks of the unit just left are kept for when it is chosen again.
void SolarCellDetailWindow::unitChosen() {
    const bool was = filling_;
    filling_ = true;
    const int n = c_.ConsumerUnitSelected + 1;
    // The count is checked before the unit is fetched: with no units n is still 1, and the null
    // result then counts as not electric.
    const auto unit = project_.supply.EnergySupply.UnitNr >= n ? project_.supply.EnergySupply.Unit(n) : nullptr;
    const bool electric = unit && unit->FuelNr == 3;
    ui_->CP_Label_1->setText(electric ? QString() : text(13169, "Enheten är inte i behov av el !"));
    for (int k = 9; k <= 11; ++k) {
        swatches_[static_cast<std::size_t>(k)]->setVisible(electric);
        const int consumer = k == 9 ? n + 11 : k == 10 ? n + 36 : n + 61;
        checks_[static_cast<std::size_t>(k)]->setChecked(c_.ShowParameter_Show[static_cast<std::size_t>(consumer)]);
    }
    filling_ = was;
}

// Refreshes the priority boxes, shows only the selectors the diagram type uses, and paints. Types
// 0 to 2 cover a day or a month and need the month; type 0 alone needs the day; types 3 and 4
// cover the year.
void SolarCellDetailWindow::DrawData() {
    for (int k = 0; k < 12; ++k)
        if (k != typing_)
            pri_[static_cast<std::size_t>(k)]->setText(
                QString::number(SolarDetailPriority(project_, k, c_.ConsumerUnitSelected + 1)));
    const int type = c_.DiagramSelected;
    ui_->MonthSelect_Combo->setVisible(type <= 2);
    ui_->MonthSelect_Label->setVisible(type <= 2);
    ui_->DaySelect_Combo->setVisible(type == 0);
    ui_->DaySelect_Label->setVisible(type == 0);
    detail_.Draw(ui_->PB->surface());
    ui_->PB->refresh();
}

}  // namespace kd7
