/*
 * Builds a panel of month list, temperature scroll bar and two check boxes, and redraws a 24-hour
 * radiation chart when one of them changes. Picking a month asks the climate source for that
 * month's lowest and highest temperature class, sets the scroll bar to that range and draws.
 * Moving the scroll bar or clicking a box draws again with the range kept. Draw_Rad reads its
 * month, class and modes from the widgets themselves, so these must be set before it is called.
 */
#include "climate/gui/sun/Hour_Radiation_Form.h"

#include "platform/Numerics.h"
#include "platform/gui/QtDrawingSurface.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <cmath>

namespace kd7 {

namespace {
// Colours hold red in the lowest byte, then green, then blue: 0xFFFF is red plus green, hence
// yellow.
constexpr Colour kLightGrey = 0xE0E0E0;
constexpr Colour kGrey = 0xC0C0C0;
constexpr Colour kYellow = 0xFFFF;
constexpr Colour kRed = 0xFF;

// Cuts at each separator and keeps empty parts, so the result has at least one element: "" gives
// one empty part and "3-14;" cut at ';' gives "3-14" and "".
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}
}  // namespace

// The source is kept by reference and already read here, since the constructor ends with a first
// drawing. It must be ready before the form is made and outlive it.
Hour_Radiation_Form::Hour_Radiation_Form(const HourRadiationSource& climate, char decimalSign, QWidget* parent,
                                         const Texts& texts)
    : QWidget(parent), climate_(climate), decimalSign_(decimalSign) {
    setObjectName("Hour_Radiation_Form");
    setWindowTitle(QString::fromStdString(TextOrDefault(texts, 15416, "Solinst per timma")));
    auto* g = new QGridLayout(this);
    monthList_ = new QListWidget(this);
    monthList_->setObjectName("Month_List");
    monthList_->setFixedWidth(110);
    g->addWidget(monthList_, 0, 0, 4, 1);
    tempScroll_ = new QScrollBar(Qt::Horizontal, this);
    tempScroll_->setObjectName("Temp_HScroll");
    minLabel_ = new QLabel(this);
    minLabel_->setObjectName("MinTemp_Label");
    maxLabel_ = new QLabel(this);
    maxLabel_->setObjectName("MaxTemp_Label");
    actualLabel_ = new QLabel(this);
    actualLabel_->setObjectName("Actual_Temp_Label");
    actualLabel_->setMinimumWidth(80);
    g->addWidget(minLabel_, 0, 1);
    g->addWidget(tempScroll_, 0, 2);
    g->addWidget(maxLabel_, 0, 3);
    g->addWidget(actualLabel_, 1, 2, Qt::AlignCenter);
    simplified_ = new QCheckBox(QString::fromStdString(TextOrDefault(texts, 15417, "Förenklad")), this);
    simplified_->setObjectName("Simplified_Check");
    means_ = new QCheckBox(QString::fromStdString(TextOrDefault(texts, 15418, "Visa medelvärden")), this);
    means_->setObjectName("DrawSpecurves_Check");
    g->addWidget(simplified_, 2, 1);
    g->addWidget(means_, 2, 2);
    picture_ = new PictureBox(520, 320, this);
    picture_->setObjectName("PictureBox");
    g->addWidget(picture_, 3, 1, 1, 3);
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    g->addWidget(label1_, 4, 0, 1, 3);
    toWere_ = new PictureBox(160, 80, this);
    toWere_->setObjectName("ToWere");
    g->addWidget(toWere_, 4, 3);
    auto* dates = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        dateOfCurve_[i] = new QLabel(this);
        dateOfCurve_[i]->setObjectName(QString("DateOfCurve_%1").arg(i));
        auto* line = new QFrame(this);
        line->setObjectName(QString("DateOfCurve_Line_%1").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFixedWidth(20);
        dateOfCurveLine_[i] = line;
        dates->addWidget(line, i, 0);
        dates->addWidget(dateOfCurve_[i], i, 1);
    }
    g->addLayout(dates, 3, 4);

    // Form_Load
    const Colour base[9] = {0, 0xFF0000, 0xFF, 0xFF00, 0x40C0, 0xFF00FF, 0x80, 0x800000, 0x8000};
    // Two rounds of the nine colours fill 0 to 17, the rest stay black. Entry 10 is base[1], the
    // same blue as entry 1.
    for (int i = 0; i < 26; ++i) CurveColors[static_cast<std::size_t>(i)] = i < 18 ? base[i % 9] : 0;
    // The whole year goes in first so that a row's number is the month handed to the source: row 0
    // is the year, row 3 is March.
    monthList_->addItem(QString::fromStdString(TextOrDefault(texts, 15419, "Hela året")));
    // The months' language texts run from January's on.
    constexpr int kJanuary = 9209;
    for (int m = 1; m <= 12; ++m)
        monthList_->addItem(QString::fromStdString(
            TextOrDefault(texts, kJanuary + m - 1, Global::MonthText(static_cast<std::int16_t>(m)))));
    connect(monthList_, &QListWidget::currentRowChanged, this, [this] { Month_List_Click(); });
    connect(tempScroll_, &QScrollBar::valueChanged, this, [this] { Temp_HScroll_Change(); });
    // clicked answers the user only; a setChecked from code does not redraw.
    connect(simplified_, &QCheckBox::clicked, this, [this] { Draw_Rad(); });
    connect(means_, &QCheckBox::clicked, this, [this] { Draw_Rad(); });
    // Must come after the connections: the change of row from none to 0 runs Month_List_Click,
    // which sets the scroll range and draws the first chart.
    monthList_->setCurrentRow(0);
}

Hour_Radiation_Form::~Hour_Radiation_Form() = default;

// A class is half a degree wide: class -7 is shown as -3.5 °C, with the decimal sign given to the
// constructor.
QString Hour_Radiation_Form::temperature(int tempClass) const {
    return QString::fromStdString(FormatPattern(tempClass / 2.0, "0.0", decimalSign_) + "°C");
}

void Hour_Radiation_Form::Month_List_Click() {
    // With no row chosen currentRow is -1, which is taken as the whole year.
    const int m = std::max(0, monthList_->currentRow());
    const int lo = static_cast<int>(climate_.Radiation(0, m, 0, -100));
    const int hi = static_cast<int>(climate_.Radiation(0, m, 0, 100));
    // Setting range and value would otherwise fire valueChanged and draw with the work half done.
    // As the signal is held back, the label and the drawing are brought up to date by hand below.
    const QSignalBlocker block(tempScroll_);
    tempScroll_->setRange(lo, hi);
    // Starts on the middle class, halves going to the even number: limits -10 and 15 give 2.5 and
    // so class 2.
    tempScroll_->setValue(static_cast<int>(RoundHalfEven((lo + hi) / 2.0)));
    minLabel_->setText(temperature(lo));
    maxLabel_->setText(temperature(hi));
    actualLabel_->setText(temperature(tempScroll_->value()));
    Draw_Rad();
}

void Hour_Radiation_Form::Temp_HScroll_Change() {
    actualLabel_->setText(temperature(tempScroll_->value()));
    Draw_Rad();
}

void Hour_Radiation_Form::Draw_Rad() {
    const int m = std::max(0, monthList_->currentRow());
    const int T = tempScroll_->value();
    const std::string days = climate_.Radiation_FindIndex(T);
    label1_->setText(QString::fromStdString(days));

    DrawingSurface& p = picture_->surface();
    p.setBackColour(RGB(255, 255, 255));
    p.clear();
    // x runs over the hours with one to spare on each side. y has its larger value first, so
    // radiation grows upwards, with 5 % of H as margin above and below.
    p.setScale(-1, 1.05 * H, 25, -0.05 * H);
    p.setLineStyle(LineStyle::Solid);
    p.setLineWidth(1);
    p.fillBox(0, 0, 24, H, kLightGrey);
    p.fillBox(8, 0, 18, H, RGB(255, 255, 255));
    p.setForeColour(0);
    p.line(0, 0, 0, H);
    // Twelve ticks 100 apart end at 1100, which is H; a new H needs a new count here.
    for (int i = 0; i <= 11; ++i) p.line(-0.1, 100 * i, 0, 100 * i);
    p.line(0, 0, 24, 0);
    for (int i = 0; i <= 24; ++i) p.line(i, 0, i, -10);

    // Stays 0 in the mean-value mode, which therefore leaves the small picture untouched.
    daysDrawn_ = 0;
    int lastMonth = 0, lastDay = 0;
    const bool simplified = simplified_->isChecked();
    if (means_->isChecked()) {
        for (QLabel* l : dateOfCurve_) l->hide();
        for (QWidget* l : dateOfCurveLine_) l->hide();
        auto R = [&](int kind, int h) {
            return simplified ? climate_.Rad_Simplified_HR(kind, m, h, T) : climate_.Radiation(kind, m, h, T);
        };
        for (int h = 0; h <= 23; ++h) {
            const double direct = R(1, h), diffuse = R(2, h);
            p.fillBox(h, 0, h + 1, diffuse, kGrey);
            // Both heights count from zero: diffuse 100 and direct 300 give grey up to 100 and
            // yellow from there to 300.
            p.fillBox(h, diffuse, h + 1, direct, kYellow);
        }
        for (int kind = 1; kind <= 2; ++kind) {
            double prev = 0;
            p.setForeColour(0);
            for (int h = 0; h <= 23; ++h) {
                const double v = R(kind, h);
                // A riser at the start of the hour, then a level line across it, which outlines
                // the boxes as steps.
                p.line(h, prev, h, v);
                p.line(h, v, h + 1, v);
                prev = v;
            }
        }
    } else {
        const auto pieces = Split(days, ';');
        // The text before the first ';' is not read as a day. Of the others, a piece without '-'
        // is skipped, such as the empty one after a closing ';'; "3-14" is month 3, day 14.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const auto md = Split(pieces[i], '-');
            if (md.size() < 2) continue;
            const int month = static_cast<int>(Val(md[0])), day = static_cast<int>(Val(md[1]));
            // Days past the 26 colours are drawn in black.
            p.setForeColour(i < CurveColors.size() ? CurveColors[i] : 0);
            double prev = 0;
            for (int h = 1; h <= 24; ++h) {
                if (simplified) {
                    const double v = climate_.Rad_Simplified_Clean_HR(1, month, h - 1, day);
                    p.line(h - 1, prev, h - 1, v);
                    p.line(h - 1, v, h, v);
                    prev = v;
                } else {
                    const double v = climate_.Radiation_Clean(1, month, h - 1, day);
                    // Here the value of hour h - 1 is reached at the end of that hour by a sloping
                    // line, whereas the simplified curve is drawn in steps.
                    p.line(h - 1, prev, h, v);
                    prev = v;
                }
            }
            ++daysDrawn_;
            lastMonth = month;
            lastDay = day;
        }
    }

    // The classes' cumulative curve and the chosen class on it.
    const int lo = static_cast<int>(climate_.Radiation(0, m, 0, -100));
    const int hi = static_cast<int>(climate_.Radiation(0, m, 0, 100));
    const int n = hi - lo + 1;
    // Clears the classes of the previous month, which may lie outside the new limits.
    ClassCurve.fill(0);
    p.setForeColour(0);
    double sum = 0, px = 0, py = 0;
    for (int t = lo; t <= hi && n > 0; ++t) {
        // Keeps the index t + 100 within 0 to 200, inside the array.
        if (t < -100 || t > 100) continue;
        sum += climate_.Part(0, 1, t) * H;
        ClassCurve[static_cast<std::size_t>(t + 100)] = sum;
        // Spreads the n classes over the 24 hours of the axis: with limits -10 and 29, n is 40 and
        // class 10 lands at 20 / 40 * 24 = 12.
        const double x = static_cast<double>(t - lo) / n * 24;
        p.line(px, py, x, sum);
        px = x;
        py = sum;
    }
    // n is a divisor below, and T + 100 must be a valid index.
    if (n > 0 && T >= -100 && T <= 100) {
        const double x = static_cast<double>(T - lo) / n * 24;
        p.line(x, 0, x, H);
        p.setForeColour(kRed);
        p.circle(x, ClassCurve[static_cast<std::size_t>(T + 100)], 0.2, kRed);
    }
    picture_->refresh();
    if (daysDrawn_ > 0) DrawToWere(lastMonth, lastDay);
}

// Uses the same hour axis as the large chart, but with a height of 1 instead of H.
void Hour_Radiation_Form::DrawToWere(int, int) {
    DrawingSurface& s = toWere_->surface();
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setScale(-1, 1.05, 25, -0.05);
    s.fillBox(0, 0, 24, 1, kLightGrey);
    s.fillBox(8, 0, 18, 1, RGB(255, 255, 255));
    toWere_->refresh();
}

}  // namespace kd7
