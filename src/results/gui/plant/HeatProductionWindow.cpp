/*
 * Shows heat production month by month, split by consumer and if wanted by workday and weekend or
 * day and night, as a bar picture and as a table. A change of choice runs GetValue(), which saves
 * the choices, computes split_ and grid_ from the sources, and refreshes table and picture. Colour
 * changes go to drawPicture() alone, as the numbers stay the same. The exports reuse the last
 * split_ and grid_, so they match what is on screen. The widgets are built in a fixed order, and
 * restoreChoices() connects the choice boxes only after setting them.
 */
#include "results/gui/plant/HeatProductionWindow.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/HatchBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kd7 {

namespace {

// Red is in the lowest byte, then green, then blue: 0x40C0 gives red 192, green 64 and blue 0.
QColor QColourOf(std::uint32_t c) { return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)); }

// name() writes the colour as a hash sign and six hex digits with red first, so 0x40C0 becomes
// c04000 in the style sheet.
void SetSwatch(QPushButton* b, std::uint32_t c) {
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColourOf(c).name()));
}

}  // namespace

// Returns pairs of value and label, starting at 0. A maximum that is zero, negative or not finite
// gives an empty list, which the picture takes as no scale. For 1500 the raw step is 150, the
// chosen step 200, and the ticks run from 0 to 1600.
std::vector<std::pair<double, std::string>> MonthBarScale(double max, char sign) {
    std::vector<std::pair<double, std::string>> ticks;
    if (!(max > 0) || !std::isfinite(max)) return ticks;
    // About ten steps of 1, 2 or 5 times a power of ten, as the printed bar diagrams have.
    const double raw = max / 10;
    // The power of ten at or below the raw step: 100 for a raw step of 150, and 0.1 for 0.3.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Stands when even five times the power is too small: a maximum of 730 gives raw 73 and power
    // 10, so the step becomes 100.
    double step = 10 * power;
    // Takes the first multiple that reaches the raw step. The small tolerance keeps a raw step
    // that equals a multiple from being pushed to the next one by rounding.
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw * (1 - 1e-12)) {
            step = m * power;
            break;
        }
    // An extremely small maximum can make the step round down to zero. Its logarithm would then be
    // infinite, and the cast to a number of decimals undefined.
    if (!(step > 0) || !std::isfinite(step)) return ticks;
    // As many decimals as the step needs: 0.5 gives one and 0.05 gives two. The 1e-9 keeps a step
    // such as 0.1 from getting an extra decimal through rounding.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    // The scale may run a tenth above the maximum, so 730 has its last tick at 800. The limit on i
    // bounds the list at 51 ticks.
    for (int i = 0; i * step <= max * 1.1 * (1 + 1e-12) && i <= 50; ++i)
        ticks.emplace_back(i * step, FormatPattern(i * step, pattern, sign));
    return ticks;
}

// The month bars, drawn from the picture's plan, with their value scale.
class HeatPicture : public QWidget {
public:
    explicit HeatPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("Curve");
        setMinimumSize(520, 300);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        // The scale's unit is its title, above its numbers, as the table's
        // rows give it; the picture starts below it so that the top number
        // never runs into it.
        unit_ = new QLabel(QStringLiteral("kWh"), this);
        unit_->setObjectName("CurveUnit");
        QFont small = unit_->font();
        // A font set in pixels reports a point size of -1, so the lower limit of 6 also covers
        // that case.
        small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
        unit_->setFont(small);
        unit_->adjustSize();
        unit_->move(2, 0);
        unit_->hide();
    }
    // Assigned directly by the owner, which does not repaint by itself; drawPicture() calls
    // setTicks() and update() afterwards.
    HeatSplitPicture plan;
    std::vector<std::pair<double, std::string>> ticks;
    // Showing or hiding the unit title also changes top(), and with it the height of every bar and
    // tick.
    void setTicks(std::vector<std::pair<double, std::string>> t) {
        ticks = std::move(t);
        unit_->setVisible(!ticks.empty());
        update();
    }
    // Where the number of a scale value is written, in the picture's pixels.
    QRectF tickLabelRect(double value) const {
        // Heights are percentages of plan.max: with a maximum of 1500, the value 600 stands at 40.
        // Without a maximum the label falls on the base line.
        const double y = Y(plan.max > 0 ? value / plan.max * 100 : 0);
        // Centred on the tick's height and ending 4 pixels left of the axis, which leaves room for
        // the 3-pixel tick mark.
        return {0, y - kTickHalf, X(0) - 4, 2 * kTickHalf};
    }
    // The top of the picture's units: 110 at the top edge, raised so that
    // the band the unit title takes stays free of the bars and the numbers.
    double top() const {
        const double h = height();
        if (!(h > 0) || !unit_->isVisible()) return 110;
        // k is the share of the height kept for the title, at most 0.4 so that a low widget still
        // has room for bars.
        const double k = std::min(0.4, (unit_->geometry().bottom() + 1 + 2 + kTickHalf) / h);
        // Solves (t - 110) / (t + 10) = k for t, which puts the 110 line just below the reserved
        // band. With k = 0.1 and a height of 300, t is about 123.3 and the 110 line lies 30 pixels
        // down.
        return (110 + 10 * k) / (1 - k);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        {
            // The inner block ends the surface before the second painter opens, as a widget can
            // have just one active painter at a time.
            QtDrawingSurface surface(*this, this);
            // The same ranges as in X() and Y(). If one side changes alone, the bars no longer
            // agree with the ticks and month letters.
            surface.setScale(-1, static_cast<float>(top()), 13, -10);
            for (const HeatSplitBox& b : plan.boxes) {
                // Boxes without height are skipped, so an empty part leaves no outline on the base
                // line.
                if (b.height <= 0) continue;
                // The vertical pair, bottom and height, comes before left and width.
                Global::HatchBox(surface, static_cast<std::int16_t>(b.pattern), static_cast<float>(b.bottom),
                                 static_cast<float>(b.height), static_cast<float>(b.left), static_cast<float>(b.width),
                                 static_cast<float>(b.spacing), static_cast<std::int32_t>(b.fill),
                                 static_cast<std::int32_t>(b.line), 1);
            }
        }
        QPainter g(this);
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(QPointF(X(0), Y(0)), QPointF(X(12), Y(0)));
        if (plan.max > 0 && !ticks.empty()) {
            // The axis line ends at the last tick and not at the picture's top edge.
            g.drawLine(QPointF(X(0), Y(0)), QPointF(X(0), Y(ticks.back().first / plan.max * 100)));
            QFont small = g.font();
            small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
            g.setFont(small);
            for (const auto& [value, label] : ticks) {
                // The same rectangle that scaleLabelRect() reports, so positions asked for from
                // outside match the drawing.
                const QRectF at = tickLabelRect(value);
                g.drawLine(QPointF(X(0) - 3, at.center().y()), QPointF(X(0), at.center().y()));
                g.drawText(at, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(label));
            }
        }
        const char* months = "JFMAMJJASOND";
        // Month m takes the units from m - 1 to m; the letter is centred between m - 0.9 and m,
        // just under the base line.
        for (int m = 1; m <= 12; ++m)
            g.drawText(QRectF(X(m - 0.9), Y(0) + 2, X(m) - X(m - 0.9), 16), Qt::AlignHCenter, QString(QChar(months[m - 1])));
    }

private:
    // Half the height of a scale number in pixels; top() uses it too, so that the highest number
    // has room below the title.
    static constexpr double kTickHalf = 8;
    // Picture units to pixels: x −1..13 left to right, y top()..−10 top to bottom.
    double X(double x) const { return (x + 1) * width() / 14.0; }
    // The height covers t + 10 units, so Y(t) is 0 and Y(-10) is the widget's height. X() divides
    // the width into 14 units: at 700 pixels, X(0) is 50 and X(12) is 650.
    double Y(double y) const { const double t = top(); return (t - y) * height() / (t + 10); }
    QLabel* unit_ = nullptr;
};

// A consumer's legend swatch: plain, or hatched the one or the other way.
class LegendBox : public QWidget {
public:
    LegendBox(int pattern, QWidget* parent) : QWidget(parent), pattern_(pattern) { setFixedSize(40, 18); }

protected:
    void paintEvent(QPaintEvent*) override {
        // The box from 0 to 100 over a scale to 98, so that its frame shows.
        QtDrawingSurface surface(*this, this);
        surface.setScale(0, 98, 98, 0);
        // White fill and black lines, so the swatch shows the pattern that tells the consumers
        // apart and not a unit's colour.
        Global::HatchBox(surface, static_cast<std::int16_t>(pattern_), 0, 100, 0, 100, 30, 0xFFFFFF, 0, 1);
    }

private:
    int pattern_;
};

// remembered is held by reference: choices and colours are written straight into the caller's
// settings, which must outlive this window. The builders come first because restoreChoices() and
// GetValue() use the widgets they create.
HeatProductionWindow::HeatProductionWindow(HeatSplitSources sources, HeatSplitSettings& remembered,
                                           HeatProductionServices services, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources)), remembered_(remembered), s_(std::move(services)) {
    setObjectName("Heatdiffracton");
    setWindowTitle(QString::fromStdString(text(9130, "Värmeproduktion per förbrukare")));
    auto* top = new QVBoxLayout(this);
    buildChoices(top);
    buildDiagramTab(top);
    buildTableTab();
    restoreChoices();
    GetValue();
}

// The choices above the tabs: unit, consumer, energy and the two splits.
void HeatProductionWindow::buildChoices(QVBoxLayout* top) {
    auto* choices = new QGridLayout;
    top->addLayout(choices);
    auto label = [this](const std::string& t) { return new QLabel(QString::fromStdString(t), this); };
    unitLabel_ = label(text(2700, "Välj enhet"));
    unitLabel_->setObjectName("SelectUnit_Label");
    unit_ = new QComboBox(this);
    unit_->setObjectName("SelectUnit");
    unit_->addItem(QString::fromStdString(text(2639, "Alla enheter")));
    // Row 0 means all units, so unit i stands on row i while its name is at i - 1 in the list.
    for (int i = 1; i <= sources_.units; ++i)
        unit_->addItem(QString::fromStdString(sources_.names[static_cast<std::size_t>(i - 1)] + " " + std::to_string(i)));
    consumer_ = new QComboBox(this);
    consumer_->setObjectName("SelectConsumer");
    // The row number goes unchanged into HeatSplitChoice: 0 for all consumers, then radiators,
    // ventilation and hot water. Reordering the rows would change what is computed.
    for (auto [n, f] : {std::pair{2629, "Alla förbrukare"}, {5431, "Radiatorer"}, {5470, "Ventilation"}, {5468, "Varmvatten"}})
        consumer_->addItem(QString::fromStdString(text(n, f)));
    energy_ = new QComboBox(this);
    energy_->setObjectName("EnergyType");
    energy_->addItem(QString::fromStdString(text(7493, "Producerad värme")));
    energy_->addItem(QString::fromStdString(text(7494, "Tillförd energi")));
    week_ = new QCheckBox(QString::fromStdString(text(2702, "Dela upp på arbetsdag och helg")), this);
    week_->setObjectName("WeekDaySplit");
    day_ = new QCheckBox(QString::fromStdString(text(2701, "Dela upp på dag och natt")), this);
    day_->setObjectName("DayAndNightSplit");
    auto* consumerLabel = label(text(2699, "Välj förbrukare"));
    consumerLabel->setObjectName("SelectConsumerLabel");
    auto* energyLabel = label(text(9131, "Typ av energi"));
    energyLabel->setObjectName("Label3");
    choices->addWidget(unitLabel_, 0, 0);
    choices->addWidget(unit_, 1, 0);
    choices->addWidget(consumerLabel, 0, 1);
    choices->addWidget(consumer_, 1, 1);
    choices->addWidget(energyLabel, 0, 2);
    choices->addWidget(energy_, 1, 2);
    choices->addWidget(week_, 0, 3);
    choices->addWidget(day_, 1, 3);
    // One unit or none: nothing to choose.
    if (unit_->count() <= 2) {
        unitLabel_->hide();
        unit_->hide();
    }
}

// The tabs, and the diagram tab with its legend and colour buttons.
void HeatProductionWindow::buildDiagramTab(QVBoxLayout* top) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    top->addWidget(tabs_);
    // Created without a parent; addTab() at the end hands the page and its contents to the tab
    // widget.
    auto* diagram = new QWidget;
    auto* dl = new QHBoxLayout(diagram);
    curve_ = new HeatPicture(diagram);
    dl->addWidget(curve_, 1);
    auto* legend = new QGridLayout;
    dl->addLayout(legend);
    int row = 0;
    const std::pair<int, const char*> consumerTexts[3] = {
        {9132, "Radiatorvärme"}, {9133, "Värmning av ventilation"}, {9134, "Varmvattenvärme"}};
    for (int i = 0; i <= 2; ++i) {
        // Radiators are plain, and ventilation and hot water get the two hatchings.
        auto* swatch = new LegendBox(i == 0 ? 0 : i == 1 ? 4 : 5, diagram);
        swatch->setObjectName(QStringLiteral("LegendPB_%1").arg(i));
        legend->addWidget(swatch, row, 0);
        auto* l = new QLabel(QString::fromStdString(text(consumerTexts[i].first, consumerTexts[i].second)), diagram);
        l->setObjectName(QStringLiteral("LegendLabel_%1").arg(i));
        legend->addWidget(l, row++, 1, 1, 2);
    }
    // Four rows of unit colours are made whatever the number of units; drawPicture() decides which
    // are shown. The vectors are filled in step, so index i means the same unit in all three.
    for (int i = 0; i <= 3; ++i) {
        auto* b = new QPushButton(diagram);
        b->setObjectName(QStringLiteral("UnitShapeBack_%1").arg(i));
        b->setFixedSize(40, 18);
        auto* f = new QPushButton(diagram);
        f->setObjectName(QStringLiteral("UnitShapeFore_%1").arg(i));
        f->setFixedSize(18, 18);
        auto* n = new QLabel(diagram);
        n->setObjectName(QStringLiteral("NameOfUnit_%1").arg(i));
        legend->addWidget(b, row, 0);
        legend->addWidget(f, row, 1);
        legend->addWidget(n, row++, 2);
        back_.push_back(b);
        fore_.push_back(f);
        names_.push_back(n);
        // i is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { pickColour(true, i); });
        connect(f, &QPushButton::clicked, this, [this, i] { pickColour(false, i); });
    }
    for (int i = 0; i <= 3; ++i) {
        auto* swatch = new QLabel(diagram);
        swatch->setObjectName(QStringLiteral("UnitShap_%1").arg(i));
        swatch->setFixedSize(40, 18);
        // These swatches get their colour through the palette, which is not painted without
        // auto-fill.
        swatch->setAutoFillBackground(true);
        auto* l = new QLabel(diagram);
        l->setObjectName(QStringLiteral("UnitShap_Label_%1").arg(i));
        legend->addWidget(swatch, row, 0);
        legend->addWidget(l, row++, 1, 1, 2);
        splitSwatches_.push_back(swatch);
        splitLabels_.push_back(l);
    }
    standard_ = new QCheckBox(QString::fromStdString(text(9135, "Standardfärger")), diagram);
    standard_->setObjectName("StandardColours");
    legend->addWidget(standard_, row++, 0, 1, 3);
    // The empty row below the last one takes the spare height, which keeps the legend together at
    // the top.
    legend->setRowStretch(row, 1);
    tabs_->addTab(diagram, "Diagram");
}

// The table tab: its heads, the months' rows, the export buttons and the check line.
void HeatProductionWindow::buildTableTab() {
    auto* tableTab = new QWidget;
    auto* tl = new QVBoxLayout(tableTab);
    table_ = new QGridLayout;
    tl->addLayout(table_);
    // Created without a place in the grid, since layoutTable() puts them there according to the
    // splits chosen.
    for (int i = 0; i <= 2; ++i) {
        auto* l = new QLabel(tableTab);
        l->setObjectName(QStringLiteral("TableHead_1_%1").arg(i));
        heads1_.push_back(l);
    }
    for (int j = 1; j <= 3; ++j)
        for (int grp = 0; grp <= 2; ++grp) {
            auto* l = new QLabel(tableTab);
            l->setObjectName(QStringLiteral("TableHead_2%1_%2").arg(j).arg(grp));
            l->setAlignment(Qt::AlignRight);
            // Stored by j first and then by group, so a heading is found at (j - 1) * 3 + grp, the
            // index layoutTable() uses.
            heads2_.push_back(l);
            table_->addWidget(l, 1, HeatSplitGrid::ColumnOf(grp + 1, j));
        }
    headSort_ = new QLabel(tableTab);
    headSort_->setObjectName("TableHead_Sort");
    for (int m = 0; m <= 12; ++m) {
        auto* l = new QLabel(tableTab);
        l->setObjectName(QStringLiteral("TableMonth_%1").arg(m));
        l->setMinimumWidth(80);
        months_.push_back(l);
        // Months 1 to 6 take rows 2 to 7 and months 7 to 12 rows 9 to 14, leaving row 8 as a gap
        // at mid-year. Index 0, the total, stands last on row 15. layoutTable() repeats this
        // formula for the unit labels, so both must change together.
        const int r = m == 0 ? 15 : 1 + m + (m > 6 ? 1 : 0);
        table_->addWidget(l, r, 0);
        for (int b = 1; b <= 3; ++b)
            for (int a = 1; a <= 3; ++a) {
                auto* v = new QLabel("-", tableTab);
                v->setObjectName(QStringLiteral("TableValue_%1_%2_%3").arg(b).arg(a).arg(m));
                v->setAlignment(Qt::AlignRight);
                v->setMinimumWidth(64);
                // The order of month, then b, then a is what value() relies on to find a label.
                values_.push_back(v);
                table_->addWidget(v, r, HeatSplitGrid::ColumnOf(b, a));
            }
        // Not placed here, because the unit column depends on which value columns are shown.
        auto* s = new QLabel("kWh", tableTab);
        s->setObjectName(QStringLiteral("TableSort_%1").arg(m));
        sorts_.push_back(s);
    }
    auto* buttons = new QHBoxLayout;
    auto* file = new QPushButton(QString::fromStdString(text(9136, "Exportera till fil")), tableTab);
    file->setObjectName("File_Command");
    auto* excel = new QPushButton(QString::fromStdString(text(9137, "Exportera till EXCEL")), tableTab);
    excel->setObjectName("EXCEL_Command");
    buttons->addWidget(file);
    buttons->addWidget(excel);
    buttons->addStretch(1);
    tl->addLayout(buttons);
    // The check line: the table's year against the energy-supply set's.
    slach_ = new QLabel(tableTab);
    slach_->setObjectName("Slach");
    tl->addWidget(slach_);
    tl->addStretch(1);
    tabs_->addTab(tableTab, QString::fromStdString(text(6233, "Tabell")));
    connect(file, &QPushButton::clicked, this, &HeatProductionWindow::exportText);
    connect(excel, &QPushButton::clicked, this, &HeatProductionWindow::exportWorkbook);
}

// A remembered unit that the list no longer has falls back to all units: with two units there are
// three rows, so a stored 3 becomes 0. Consumer and energy are clamped to their rows.
void HeatProductionWindow::restoreChoices() {
    // The remembered choices.
    unit_->setCurrentIndex(remembered_.unit >= 0 && remembered_.unit < unit_->count() ? remembered_.unit : 0);
    consumer_->setCurrentIndex(std::clamp(remembered_.consumer, 0, 3));
    energy_->setCurrentIndex(std::clamp(remembered_.energy, 0, 1));
    week_->setChecked(remembered_.week);
    day_->setChecked(remembered_.day);
    standard_->setChecked(remembered_.standardColours);
    for (int i = 0; i <= 3; ++i) {
        SetSwatch(back_[static_cast<std::size_t>(i)], remembered_.colours.back(i));
        SetSwatch(fore_[static_cast<std::size_t>(i)], remembered_.colours.fore(i));
    }
    // Connected after the values are restored. Otherwise the first change would run GetValue(),
    // which saves the state of all the choices and would overwrite remembered values not yet put
    // back.
    for (QComboBox* c : {unit_, consumer_, energy_})
        connect(c, &QComboBox::currentIndexChanged, this, &HeatProductionWindow::GetValue);
    for (QCheckBox* c : {week_, day_}) connect(c, &QCheckBox::toggled, this, &HeatProductionWindow::GetValue);
    // The standard colours change the picture alone, so nothing is computed again.
    connect(standard_, &QCheckBox::toggled, this, [this](bool on) {
        remembered_.standardColours = on;
        drawPicture();
    });
}

// The fallback is used both when there is no text service and when the service gives an empty
// text.
std::string HeatProductionWindow::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

// A hidden unit list counts as all units. isVisible() is also false before the window itself is
// shown, so the number of rows is tested too; otherwise a remembered unit would be ignored in the
// first computation.
HeatSplitChoice HeatProductionWindow::choice() const {
    return {unit_->isVisible() || unit_->count() > 2 ? std::max(0, unit_->currentIndex()) : 0,
            std::max(0, consumer_->currentIndex()), std::max(0, energy_->currentIndex())};
}

// b and a run from 1 to 3 and m from 0 to 12: b 2, a 3, m 4 gives 36 + 3 + 2 = 41. at() throws for
// an index past the end.
QLabel* HeatProductionWindow::value(int b, int a, int m) const {
    return values_.at(static_cast<std::size_t>(m * 9 + (b - 1) * 3 + (a - 1)));
}

QWidget* HeatProductionWindow::curve() const { return curve_; }

// An index past the last tick gives an empty rectangle.
QRectF HeatProductionWindow::scaleLabelRect(std::size_t i) const {
    return i < scale_.size() ? curve_->tickLabelRect(scale_[i].first) : QRectF();
}

// Computes everything again from the boxes' present state. If a box has no choice, nothing is
// saved or computed and the picture is drawn from the last split.
void HeatProductionWindow::GetValue() {
    if (unit_->currentIndex() < 0 || consumer_->currentIndex() < 0 || energy_->currentIndex() < 0) {
        drawPicture();
        return;
    }
    const HeatSplitChoice c = choice();
    remembered_.unit = c.unit;
    remembered_.consumer = c.consumer;
    remembered_.energy = c.energy;
    remembered_.week = week_->isChecked();
    remembered_.day = day_->isChecked();
    split_ = HeatSplitOf(sources_, c);
    // The check uses the same split and choice that the table and picture show, so its line is
    // renewed with them.
    const HeatSplitCheck check = CheckHeatSplit(split_, sources_, c);
    slach_->setText(QString::fromStdString(
        HeatSplitCheckLine(check, {text(15202, "Calc:"), text(15203, "Facit:"), text(15204, "Factor")}, s_.decimalSign)));
    HeatSplitTexts t;
    t.workdays = text(7578, "arbetsdag");
    t.weekends = text(7579, "helgdag");
    t.total = text(4349, "Totalt");
    t.day = text(1022, "Dag");
    t.night = text(1023, "Natt");
    t.sum = text(2638, "Summa");
    // Months 1 to 12 take texts 9209 to 9220, with the month's own name as fallback. The temporary
    // string behind c_str() lives until the statement ends, and text() has copied it by then.
    for (int m = 1; m <= 12; ++m)
        t.months.push_back(text(9208 + m, Global::MonthText(static_cast<std::int16_t>(m)).c_str()));
    grid_ = HeatSplitGridOf(split_, week_->isChecked(), day_->isChecked(), t, s_.decimalSign);
    // Reads grid_, so it must come after the assignment above.
    layoutTable();
    drawPicture();
}

// Carries grid_ into the labels. Hidden value labels stay in their cells, while unit labels and
// group headings are placed again on each run because their columns depend on the splits.
void HeatProductionWindow::layoutTable() {
    for (int m = 0; m <= 12; ++m) {
        months_[static_cast<std::size_t>(m)]->setText(QString::fromStdString(grid_.months[static_cast<std::size_t>(m)]));
        for (int b = 1; b <= 3; ++b)
            for (int a = 1; a <= 3; ++a) {
                const HeatSplitCell& c = grid_.values(b, a, m);
                QLabel* l = value(b, a, m);
                l->setText(QString::fromStdString(c.caption));
                l->setVisible(c.visible);
            }
        const int r = m == 0 ? 15 : 1 + m + (m > 6 ? 1 : 0);
        // The unit column stands right of the last shown value column.
        table_->addWidget(sorts_[static_cast<std::size_t>(m)], r, grid_.unitColumn);
    }
    table_->addWidget(headSort_, 1, grid_.unitColumn);
    for (int i = 0; i <= 2; ++i) {
        QLabel* l = heads1_[static_cast<std::size_t>(i)];
        l->setText(QString::fromStdString(grid_.head1(i).caption));
        l->setVisible(grid_.head1(i).visible);
        // Taken out before being placed again, since the heading changes row, column and span with
        // the day split. With it, groups start at columns 1, 4 and 7 on row 0; without it, they
        // take columns 1, 2 and 3 on row 1.
        table_->removeWidget(l);
        // Over the three columns of its group, or a column of its own with one split.
        if (grid_.day)
            table_->addWidget(l, 0, 1 + 3 * i, 1, 3, Qt::AlignHCenter);
        else
            table_->addWidget(l, 1, 1 + i, Qt::AlignRight);
    }
    for (int j = 1; j <= 3; ++j)
        for (int grp = 0; grp <= 2; ++grp) {
            QLabel* l = heads2_[static_cast<std::size_t>((j - 1) * 3 + grp)];
            l->setText(QString::fromStdString(grid_.head2(j, grp).caption));
            // With the week split alone its headings take the day headings' row.
            l->setVisible(grid_.head2(j, grp).visible && !(grid_.week && !grid_.day));
        }
}

void HeatProductionWindow::drawPicture() {
    // A copy, so that the standard flag set for this drawing leaves the user's own colours as they
    // were.
    HeatSplitColours colours = remembered_.colours;
    colours.standard = standard_->isChecked();
    HeatSplitLegendTexts legend;
    legend.workday = text(19701, "Vardag");
    legend.weekend = text(19702, "Helgdag");
    legend.day = text(19703, "Dag");
    legend.night = text(19704, "Natt");
    legend.workdayDay = text(19705, "Vardag - Dag");
    legend.workdayNight = text(19706, "Vardag - Natt");
    legend.weekendDay = text(19707, "Helg - Dag");
    legend.weekendNight = text(19708, "Helg - Natt");
    picture_ = DrawPicture(split_, sources_, choice(), week_->isChecked(), day_->isChecked(), colours, legend);
    // The plan is set before the ticks, because tick positions are worked out from plan.max.
    curve_->plan = picture_;
    // Kept as a member so that scaleLabelRect() can find a tick by its index.
    scale_ = MonthBarScale(picture_.max, s_.decimalSign);
    curve_->setTicks(scale_);
    curve_->setVisible(picture_.visible);
    curve_->update();
    const int n = sources_.units;
    for (int i = 0; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The first unit's swatch is shown whenever there is a unit, even if the picture does not
        // show that unit by name. The other swatches follow the picture.
        const bool unitSwatch = n > i && (i == 0 || picture_.unitShown(i));
        // The standard colours are shown, not chosen.
        const std::uint32_t standard[4] = {0xFF, 0xFFFF, 0x40C0, 0x404080};
        SetSwatch(back_[k], colours.standard ? standard[i] : remembered_.colours.back(i));
        back_[k]->setEnabled(!colours.standard);
        back_[k]->setVisible(unitSwatch);
        // The second colour has no fixed standard value here, so its button is hidden while the
        // standard colours are in use.
        fore_[k]->setVisible(unitSwatch && !colours.standard);
        names_[k]->setText(QString::fromStdString(picture_.unitNames(i)));
        names_[k]->setVisible(n > i && picture_.unitShown(i));
        splitLabels_[k]->setText(QString::fromStdString(picture_.splitLabels(i)));
        splitLabels_[k]->setVisible(picture_.splitShown(i));
        // The first unit's variant of each split bar.
        QPalette p = splitSwatches_[k]->palette();
        p.setColor(QPalette::Window, QColourOf(picture_.splitColours(i, 0)));
        splitSwatches_[k]->setPalette(p);
        splitSwatches_[k]->setVisible(picture_.splitShown(i));
    }
}

void HeatProductionWindow::pickColour(bool back, int i) {
    // A reference into the remembered settings, so a picked colour is stored by the assignment
    // below. If no colour comes back, the old one is simply shown again.
    std::uint32_t& c = back ? remembered_.colours.back(i) : remembered_.colours.fore(i);
    if (!s_.chooseColour) return;
    if (const auto picked = s_.chooseColour(c)) c = *picked;
    SetSwatch((back ? back_ : fore_)[static_cast<std::size_t>(i)], c);
    drawPicture();
}

// The inputs point to this window's own split, sources and grid instead of copying them, so they
// are meant for use within this call.
ExportTable HeatProductionWindow::exportTable() const {
    HeatSplitExportInputs in;
    in.split = &split_;
    in.sources = &sources_;
    in.grid = &grid_;
    in.choice = choice();
    in.title = s_.title;
    in.changeTime = s_.changeTime;
    in.decimalSign = s_.decimalSign;
    return FillExportTable(in, s_.text);
}

void HeatProductionWindow::exportText() {
    // Without a user interface service there is no way to ask for a file, so nothing is exported.
    if (!s_.ui) return;
    FileChoice fc;
    fc.mode = FileChoice::Mode::Save;
    fc.title = text(16870, "Filexport");
    fc.filter = "Text (*.csv)|*.csv";
    fc.folder = s_.documentsFolder;
    fc.suggestedName = text(16844, "Värmeproduktion") + ".csv";
    const auto file = s_.ui->chooseFile(fc);
    if (!file) return;
    std::filesystem::path target = *file;
    // Added before the test for an existing file: a typed "report" becomes "report.csv", and that
    // is the name to ask about.
    if (target.extension().empty()) target += ".csv";
    std::error_code ec;
    // The error code form does not throw; if the test itself fails, the file counts as not
    // existing and the writing decides. The default answer is not to replace.
    if (std::filesystem::exists(target, ec) &&
        !s_.ui->yes(text(9138, "Filen finns redan. Vill du ersätta den?"), text(16870, "Filexport"), false))
        return;
    // The table is built inside the try block, so a failure there gives the same message as a
    // failed write.
    try {
        WriteExportText(exportTable(), s_.decimalSign, target);
    } catch (const std::exception&) {
        s_.ui->message(text(9139, "Fel vid export av data!"), "", MessageIcon::Warning);
    }
}

void HeatProductionWindow::exportWorkbook() {
    if (!s_.ui) return;
    FileChoice fc;
    fc.mode = FileChoice::Mode::Save;
    fc.title = text(9137, "Exportera till EXCEL");
    fc.filter = "Excel (*.xlsx)|*.xlsx";
    fc.folder = s_.documentsFolder;
    fc.suggestedName = text(16844, "Värmeproduktion") + ".xlsx";
    const auto file = s_.ui->chooseFile(fc);
    if (!file) return;
    std::filesystem::path target = *file;
    // A name typed with an extension is kept as it is.
    if (target.extension().empty()) target += ".xlsx";
    try {
        WriteExportWorkbook(exportTable(), target);
    } catch (const std::exception&) {
        s_.ui->message(text(9140, "Fel vid export av data till excel!"), "", MessageIcon::Warning);
        // Leaves here so that a file that could not be written is not opened afterwards.
        return;
    }
    // Left open for the user, as a spreadsheet program would leave it.
    if (s_.openWithDesktop) s_.openWithDesktop(target.string());
}

}  // namespace kd7
