/*
 * Shows hours at and above chosen temperatures as a dialog that exists in two forms, a plain one
 * and a variant with a bar chart. Choices and typed levels go to the presenter, and showAll then
 * copies the presenter's state back into the widgets, so the presenter holds the truth and the
 * widgets only mirror it. The chart reads the same presenter, and pointer moves over it return
 * through a signal to the read-out labels. The chart spans 20 to 30 degrees in steps of a tenth.
 */
#include "results/gui/balance/ExtremShow.h"

#include "base/Texts.h"
#include "platform/gui/DesignCaptions.h"
#include "settings/ProgramSettings.h"

#include "ui_ExtremShow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Yields null when no child has that name and type. Most callers use the result at once, so
// renaming a numbered widget in the form breaks them at run time, not at compile time.
template <typename T>
T* Child(QObject* w, const QString& name) {
    return w->findChild<T*>(name);
}

// Shared by the caption table and chooseDayType, so the headings and the chart's day type name
// come from the same texts.
enum : int { kWorkday = 8428, kWeekend = 8429 };

// The design's captions and their language texts; the captions the
// presenter sets (the title, the frame, the row heads) follow on showing.
constexpr DesignCaption kCaptions[] = {
    {"Extremvärden", 14050},
    {"Utomhustemperatur", 20961},
    {"Utomhustemp. (dämpad)", 20962},
    {"Inomhustemperatur", 20963},
    {"Solinstrålning i watt", 20960},
    {"Fixera", 14051},
    {"Tid", 13737},
    {"Temperatur", 1064},
    {"Dag", 481},
    {"Natt", 480},
    {"Max temp", 1058},
    {"Min temp", 1057},
    {"Antal timmar med temperatur lika med och över vald nivå", 1055},
    {"Alla dagar", 13738},
    {"Helg", kWeekend},
    {"Vardag", kWorkday},
    {"timmar", 1056},
    {"Värden vid denna temperatur", 14052},
    {"Totalt", 13740},
    {"Dagtid", 8447},
    {"Timmar", 13514},
    {"Temperaur", 1064},
    {"°C", 1067},
    {"Visa ny variant", 13739},
    {"&Avbryt", 13742},
};

}  // namespace

// The variant flag picks the form: the chart area is visible only in the variant, the button that
// opens the variant only in the plain dialog. That keeps the nesting to one level.
ExtremShow::ExtremShow(ExtremeStatistics stats, ProgramSettings& settings, bool solarAvailable,
                       ExtremShowServices services, bool variant, QWidget* parent)
    : QDialog(parent), presenter_(stats, settings, services.text, solarAvailable), s_(std::move(services)),
      isVariant_(variant), ui_(std::make_unique<Ui::ExtremShow>()), settings_(settings), solar_(solarAvailable) {
    ui_->setupUi(this);
    setObjectName(variant ? "ExtremTab" : "Extrem_Show");
    ui_->chartArea->setVisible(variant);
    ui_->ShowExt->setVisible(!variant);
    ui_->MousePlace->setVisible(false);
    if (s_.text) {
        const Texts& tx = s_.text;
        TranslateDesignCaptions(*this, [&tx](int n) { return TextOrDefault(tx, n, ""); }, kCaptions);
    }

    // The number in each radio button's name is cast straight to the enum, so the form's numbering
    // and the enum's values must stay in step. The signal is clicked and not toggled because
    // showAll calls setChecked, which would otherwise lead back here.
    for (int q = 0; q <= 3; ++q)
        connect(Child<QRadioButton>(this, QString("Typeofvalues_%1").arg(q)), &QRadioButton::clicked, this, [this, q] {
            presenter_.chooseQuantity(static_cast<ExtremeQuantity>(q));
            showAll();
        });
    for (int m = 0; m <= 1; ++m)
        connect(Child<QRadioButton>(this, QString("Fixlimit_%1").arg(m)), &QRadioButton::clicked, this, [this, m] {
            presenter_.chooseMode(static_cast<ExtremeMode>(m));
            showAll();
        });
    for (int r = 0; r <= 4; ++r)
        connect(Child<QLineEdit>(this, QString("inputv_%1").arg(r)), &QLineEdit::textChanged, this,
                [this, r](const QString& t) {
                    // Text that showAll writes itself also raises textChanged; without this test
                    // it would be sent to the presenter as if typed and start a nested showAll.
                    if (filling_) return;
                    if (bars_) bars_->update();
                    presenter_.setBox(r, t.toStdString());
                    showAll();
                });
    connect(ui_->cancel_knapp, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->hlp, &QPushButton::clicked, this, [this] {
        std::string t = s_.text ? s_.text(302) : std::string();
        // An empty text, or one that begins with '<', counts as no help and gives way to the fixed
        // sentence.
        if (t.empty() || t.front() == '<') t = "Ingen hjälptext finns för detta fält.";
        if (s_.help) s_.help(t);
    });
    connect(ui_->ShowExt, &QPushButton::clicked, this, [this] {
        // While a variant is held, further clicks do nothing, so two are not opened side by side.
        if (variant_) return;
        variant_ = new ExtremShow(presenter_.statistics(), settings_, solar_, s_, true, this);
        variant_->setAttribute(Qt::WA_DeleteOnClose);
        variant_->setWindowModality(Qt::WindowModal);
        variant_->show();
    });

    presenter_.open();
    if (variant) {
        bars_ = new ExtremeBars(presenter_, "", ui_->Staples_G);
        ui_->staplesLayout->addWidget(bars_);
        connect(bars_, &ExtremeBars::pointed, this, &ExtremShow::readOut);
        const bool split = presenter_.statistics().split;
        ui_->TYpd_0->setVisible(split);
        ui_->TYpd_1->setVisible(split);
        ui_->WT_Text->setVisible(split);
        connect(ui_->TYpd_0, &QPushButton::clicked, this, [this] { chooseDayType(0); });
        connect(ui_->TYpd_1, &QPushButton::clicked, this, [this] { chooseDayType(1); });
        // Has to follow the creation of bars_, since chooseDayType passes the name to the chart
        // only when there is one.
        if (split) chooseDayType(0);
    }
    showAll();
}

// Defined here, where the generated form class is complete, as deleting it through the smart
// pointer requires.
ExtremShow::~ExtremShow() = default;

// The button of the chosen day type is disabled and so doubles as the mark of the choice; 0 is
// workday, 1 weekend.
void ExtremShow::chooseDayType(int d) {
    ui_->TYpd_0->setEnabled(d != 0);
    ui_->TYpd_1->setEnabled(d != 1);
    const std::string name = d == 0 ? TextOrDefault(s_.text, kWorkday, "Vardag") : TextOrDefault(s_.text, kWeekend, "Helg");
    ui_->WT_Text->setText(Q(name));
    presenter_.dayType = d;
    if (bars_) bars_->setDayTypeText(name);
}

void ExtremShow::showAll() {
    const ExtremeValuePresenter& p = presenter_;
    setWindowTitle(Q(p.windowCaption()));
    ui_->timframe->setTitle(Q(p.frameCaption()));
    ui_->Fixlimit_1->setText(Q(p.levelOptionCaption()));
    ui_->Maxbeskr_0->setText(Q(p.rowHead(0)));
    ui_->Maxbeskr_1->setText(Q(p.rowHead(1)));
    for (int i = 2; i <= 6; ++i) Child<QLabel>(this, QString("Maxbeskr_%1").arg(i))->setText(Q(p.unitCaption()));
    ui_->Typeofvalues_3->setEnabled(p.solarAvailable());
    Child<QRadioButton>(this, QString("Typeofvalues_%1").arg(static_cast<int>(p.quantity())))->setChecked(true);
    Child<QRadioButton>(this, QString("Fixlimit_%1").arg(static_cast<int>(p.mode())))->setChecked(true);
    filling_ = true;
    for (int r = 0; r <= 4; ++r) {
        QLineEdit* box = Child<QLineEdit>(this, QString("inputv_%1").arg(r));
        const QString t = Q(p.boxes()[static_cast<std::size_t>(r)]);
        // Writing only on a difference keeps the cursor in place in the box being typed in, as
        // setText would move it to the end.
        if (box->text() != t) box->setText(t);
    }
    filling_ = false;
    const ExtremeTables& t = p.tables();
    // A value that is not set leaves the field's present text standing; it does not clear it.
    auto put = [this](const QString& name, const std::optional<std::string>& v) {
        if (v) Child<QLineEdit>(this, name)->setText(Q(*v));
    };
    put("dvardet_0", t.extremes[0]);
    put("dvardet_1", t.extremes[1]);
    put("nvardet_0", t.extremes[2]);
    put("nvardet_1", t.extremes[3]);
    for (int r = 0; r <= 4; ++r) {
        const ExtremeRow& row = t.rows[static_cast<std::size_t>(r)];
        put(QString("dvarde_%1").arg(r), row.day);
        put(QString("nvarde_%1").arg(r), row.night);
        put(QString("dvardev_%1").arg(r), row.workDay);
        put(QString("nvardev_%1").arg(r), row.workNight);
        put(QString("dvardeh_%1").arg(r), row.weekDay);
        put(QString("nvardeh_%1").arg(r), row.weekNight);
    }
    // The cover over the workday and weekend columns.
    const bool columns = t.dayTypeColumns;
    for (const char* n : {"dvardeh", "nvardeh", "dvardev", "nvardev"})
        for (int r = 0; r <= 4; ++r) Child<QLineEdit>(this, QString("%1_%2").arg(n).arg(r))->setVisible(columns);
    for (int i = 4; i <= 7; ++i) Child<QLabel>(this, QString("periodid_%1").arg(i))->setVisible(columns);
    ui_->weekendHead->setVisible(columns);
    ui_->workdayHead->setVisible(columns);
    if (bars_) bars_->update();
}

// The x received is the distance from 20 degrees, so 3.5 reads as 23.5. The total is the sum of
// day and night hours, which matches the full height of the stacked bar there.
void ExtremShow::readOut(double x, double y) {
    ui_->MousePlace->setVisible(true);
    const double T = x + 20;
    const int day = presenter_.chartHours(1, T), night = presenter_.chartHours(2, T);
    ui_->Value_0->setText(QString::number(day + night));
    ui_->Value_1->setText(QString::number(day));
    ui_->Value_2->setText(QString::number(night));
    QString temperature = QString::number(T, 'f', 1);
    // With no decimal sign in the settings, the period stays.
    temperature.replace('.', settings_.DecimalSign.empty() ? '.' : settings_.DecimalSign[0]);
    ui_->Value_3->setText(temperature);
    ui_->Value_4->setText(QString::number(static_cast<long long>(std::lround(y))));
}

std::string ExtremShow::valueText(int i) const {
    QLabel* l = Child<QLabel>(const_cast<ExtremShow*>(this), QString("Value_%1").arg(i));
    return l ? l->text().toStdString() : std::string();
}

ExtremeBars::ExtremeBars(const ExtremeValuePresenter& presenter, std::string dayTypeText, QWidget* parent)
    : QWidget(parent), p_(presenter), dayTypeText_(std::move(dayTypeText)) {
    setObjectName("ExtremeBars");
    // Without tracking, Qt would deliver move events only while a mouse button is held down.
    setMouseTracking(true);
    setMinimumSize(520, 300);
}

// Worked out anew at each call from the current day type, so painting and pointer conversion use
// the same maximum.
ChartScale ExtremeBars::scale() const {
    return ExtremeChartScale(ExtremeChartLargest(p_.statistics(), p_.dayType));
}

// Leaves 50 pixels at the left for the hour figures, 15 at the top and right, and 30 below for the
// degrees. At the minimum size of 520 by 300 the plot is 455 by 255.
QRectF ExtremeBars::plot() const { return QRectF(50, 15, width() - 65, height() - 45); }

// The inverse of X and Y in paintEvent; change them together. In a 520 pixel wide widget, a
// pointer at 277.5 gives 227.5 / 455 * 10 = 5, which is 25 degrees. Nothing is clamped, so the
// margins give values outside the axes.
QPointF ExtremeBars::toChart(QPointF w) const {
    const QRectF r = plot();
    const double max = scale().maximum;
    return {(w.x() - r.left()) / r.width() * 10.0, (r.bottom() - w.y()) / r.height() * max};
}

void ExtremeBars::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    const QRectF r = plot();
    const ChartScale s = scale();
    auto X = [&](double x) { return r.left() + x / 10.0 * r.width(); };
    auto Y = [&](double y) { return r.bottom() - y / s.maximum * r.height(); };
    const bool split = p_.statistics().split;
    if (split) {
        // The day type's colour around the chart: light yellow workday, light red weekend.
        g.setPen(QPen(p_.dayType == 0 ? QColor(0xFF, 0xFF, 0xC0) : QColor(0xFF, 0xC0, 0xC0), 6));
        // Half of the 6 pixel pen falls on each side of the line, so an inset of 3 keeps the whole
        // frame inside the widget.
        g.drawRect(rect().adjusted(3, 3, -3, -3));
    }
    g.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 0));
    // Minor lines come first so that the darker major ones cover them where they coincide. Both
    // steps must be above zero for the loops to end.
    for (int y = 0; y <= s.maximum; y += s.minor) g.drawLine(QPointF(r.left(), Y(y)), QPointF(r.right(), Y(y)));
    g.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 0));
    for (int y = 0; y <= s.maximum; y += s.major) g.drawLine(QPointF(r.left(), Y(y)), QPointF(r.right(), Y(y)));
    for (int x = 0; x <= 10; ++x) g.drawLine(QPointF(X(x), r.top()), QPointF(X(x), r.bottom()));
    g.setPen(Qt::black);
    for (int x = 0; x <= 10; ++x) g.drawText(QRectF(X(x) - 15, r.bottom() + 3, 30, 16), Qt::AlignCenter, QString::number(20 + x));
    for (int y = 0; y <= s.maximum; y += s.major)
        g.drawText(QRectF(0, Y(y) - 8, r.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    // Night hours stand on the axis with day hours on top: 3 night and 5 day give a dark box from
    // 0 to 3 and a light one from 3 to 8. Temperatures are computed from the index, which avoids
    // the drift of adding 0.1 repeatedly. The last bar, at 30.0, starts on the plot's right edge.
    for (int i = 0; i <= 100; ++i) {
        const double T = 20.0 + i / 10.0;
        const int night = p_.chartHours(2, T), day = p_.chartHours(1, T);
        const double x0 = X(i / 10.0), x1 = X(i / 10.0 + 0.1);
        g.setPen(Qt::black);
        g.setBrush(QColor(0x80, 0x80, 0x80));
        if (night > 0) g.drawRect(QRectF(QPointF(x0, Y(night)), QPointF(x1, Y(0))));
        g.setBrush(QColor(0xC0, 0xC0, 0xC0));
        if (day > 0) g.drawRect(QRectF(QPointF(x0, Y(night + day)), QPointF(x1, Y(night))));
    }
    if (split) g.drawText(QPointF(r.left() + 0.75 * r.width(), r.bottom() - 0.75 * r.height()), QString::fromStdString(dayTypeText_));
}

void ExtremeBars::mouseMoveEvent(QMouseEvent* e) {
    const QPointF c = toChart(e->position());
    emit pointed(c.x(), c.y());
}

}  // namespace kd7
