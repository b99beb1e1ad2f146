/*
 * Puts Qt windows and a PDF page on top of the curve editor, and adds a separate window for the
 * height of the sun. In the curve dialog, input goes to the editor first, and show() then refills
 * the controls and the chart from it, except while a temperature is being typed, when just the
 * chart is redrawn. The settings are written when OK is accepted by the editor's Ok or WaterOk.
 * The printout works from a SystemPrintout filled in beforehand, so painting reads neither the
 * editor nor the settings.
 */
#include "model/supply/gui/SystemCurveWindows.h"

#include "climate/sun/SolarGeometry.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Six significant digits hide the noise of widening a float: 0.1f prints as 0.1, not 0.100000001.
// A zero sign leaves the point in place.
QString N(float v, char sign) {
    QString t = QString::number(static_cast<double>(v), 'g', 6);
    if (sign && sign != '.') t.replace('.', QChar(sign));
    return t;
}

std::optional<double> Num(const std::string& text) {
    QString t = Q(text).trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The conversion can accept words such as "inf" and "nan", so a successful parse must still be
    // checked for a finite value.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// ------------------------------------------------------------ curve panel

QString SupplyCurveDialog::word(int n, const char* builtIn) const { return Q(TextOrDefault(texts_, n, builtIn)); }

SupplyCurveDialog::SupplyCurveDialog(SupplyCurveEditor& editor, Primärenergi& set, QWidget* parent, kd7::Texts texts)
    : QDialog(parent), texts_(std::move(texts)), e_(editor), set_(set) {
    setObjectName("FramledningOptions");
    // The editor must have been opened for a curve circuit before this point: the title here and
    // the first show() at the end both read its state.
    const QString title = e_.circuit() == 0 ? word(13354, e_.heading.c_str()) : word(13355, e_.heading.c_str());
    setWindowTitle(title);
    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName("Namv");
    top->addWidget(heading);
    auto* nrRow = new QHBoxLayout;
    nrRow->addWidget(new QLabel(word(13340, "Antal brytpunkter mellan max och minvärdet"), this));
    nr_ = new QLineEdit(this);
    nr_->setObjectName("FramLedningsBryt");
    nrRow->addWidget(nr_);
    top->addLayout(nrRow);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(word(13341, "Framledningstemp"), this), 0, 2);
    auto* returC = new QLabel(word(13342, "Returtemp"), this);
    returC->setObjectName("ReturC");
    g->addWidget(returC, 0, 3);
    // Same order as the editor's rows: 0 cold end, 1 break point in view, 2 warm end.
    const std::array<QString, 3> labels{word(13343, "Min utetemp [°C]"), word(13344, "Brytpunkt"),
                                        word(13345, "Max utetemp [°C]")};
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        rowLabel_[i] = new QLabel(labels[i], this);
        // The labels are numbered differently from the boxes: the break point's label is 2 and the
        // warm end's is 1, while the boxes beside them use the row number itself.
        rowLabel_[i]->setObjectName(QString("FrLeLabel_%1").arg(r == 1 ? 2 : r == 2 ? 1 : 0));
        out_[i] = new QLineEdit(this);
        out_[i]->setObjectName(QString("OutDTemp_%1").arg(r));
        supply_[i] = new QLineEdit(this);
        supply_[i]->setObjectName(QString("FramTemp_%1").arg(r));
        ret_[i] = new QLineEdit(this);
        ret_[i]->setObjectName(QString("ReturTemp_%1").arg(r));
        g->addWidget(rowLabel_[i], 1 + r, 0);
        g->addWidget(out_[i], 1 + r, 1);
        g->addWidget(supply_[i], 1 + r, 2);
        g->addWidget(ret_[i], 1 + r, 3);
        // Follows the box order below and is the value index ValueTyped expects: 1 outdoor, 2
        // supply, 3 return. The handler captures it by value, so each box keeps its own.
        int v = 1;
        for (QLineEdit* box : {out_[i], supply_[i], ret_[i]}) {
            // textEdited reports the user's typing but not setText, so refilling the boxes does
            // not come back here. The handler redraws only the chart, since a full show() would
            // rewrite the box in mid-entry and turn "4." into "4".
            connect(box, &QLineEdit::textEdited, this, [this, r, v](const QString& s) {
                e_.ValueTyped(r, v, S(s));
                message_->clear();
                drawChart();
            });
            ++v;
        }
    }
    snnr_ = new QLabel(this);
    snnr_->setObjectName("Snnr");
    g->addWidget(snnr_, 2, 4);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScroll2");
    g->addWidget(scroll_, 1, 5, 3, 1);
    top->addLayout(g);
    // Moving the bar changes which break point row 1 stands for, so the whole row must be
    // refilled.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (filling_) return;
        e_.Scroll(v);
        show();
    });
    // The count is taken when editing ends, not at each key, so typing "12" does not pass through
    // a count of 1. After a refusal show() puts the earlier count back and displays the message.
    connect(nr_, &QLineEdit::editingFinished, this, [this] {
        if (filling_) return;
        e_.NrTyped(S(nr_->text()));
        show();
    });
    returShow_ = new QCheckBox(word(13346, "Visa returtemp"), this);
    returShow_->setObjectName("ReturShow");
    low_ = new QCheckBox(word(13347, "under detta värde är värdet konstant"), this);
    low_->setObjectName("LowConst");
    high_ = new QCheckBox(word(13348, "över detta värde är värdet konstant"), this);
    high_->setObjectName("HighConst");
    for (QCheckBox* c : {returShow_, low_, high_}) {
        top->addWidget(c);
        // clicked comes from the user and not from setChecked, so show() can set the boxes without
        // starting this handler. All three flags are copied whichever box was clicked.
        connect(c, &QCheckBox::clicked, this, [this] {
            e_.returShow = returShow_->isChecked();
            e_.lowConst = low_->isChecked();
            e_.highConst = high_->isChecked();
            show();
        });
    }
    chart_ = new QChartView(this);
    chart_->setObjectName("MyChartFra");
    chart_->setMinimumSize(360, 220);
    top->addWidget(chart_);
    message_ = new QLabel(this);
    message_->setObjectName("CurveMessage");
    message_->setStyleSheet("color: #b00000");
    top->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(word(16, "Ok"), this);
    ok->setObjectName("FramledningOk");
    auto* cancel = new QPushButton(word(5020, "Cancel"), this);
    cancel->setObjectName("FramledningCancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // On refusal the dialog stays open with the typed values still in the editor, so the user
        // can correct them.
        if (e_.Ok(set_)) accept();
        else message_->setText(Q(e_.message));
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return in the count box takes the count; it presses no button.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    show();
}

// Copies the editor's state into the controls and redraws the chart. It takes the place of
// QWidget's show() for calls made inside this class and does not itself open the window.
void SupplyCurveDialog::show() {
    // Raised for the whole refill: the scroll bar's setRange and setValue can emit valueChanged,
    // which would otherwise call Scroll and enter show() again.
    filling_ = true;
    nr_->setText(Q(e_.nrText));
    {
        QSignalBlocker b1(returShow_), b2(low_), b3(high_);
        returShow_->setChecked(e_.returShow);
        low_->setChecked(e_.lowConst);
        high_->setChecked(e_.highConst);
    }
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        out_[i]->setText(N(e_.Value(r, 1), e_.decimalSign));
        supply_[i]->setText(N(e_.Value(r, 2), e_.decimalSign));
        ret_[i]->setText(N(e_.Value(r, 3), e_.decimalSign));
        // The return box in the break point row needs two conditions: return temperatures switched
        // on and a break point to show. This is why the loop further down leaves that box out.
        ret_[i]->setVisible(e_.returShow && (r != 1 || e_.rowVisible));
    }
    // The column heading was a local in the constructor, so it is found again by its object name,
    // which must stay the same in both places.
    if (auto* returC = findChild<QLabel*>("ReturC")) returC->setVisible(e_.returShow);
    for (QWidget* w : {static_cast<QWidget*>(out_[1]), static_cast<QWidget*>(supply_[1]), static_cast<QWidget*>(rowLabel_[1])})
        w->setVisible(e_.rowVisible);
    scroll_->setVisible(e_.scrollVisible);
    snnr_->setVisible(e_.scrollVisible);
    // The range is set before the value because setValue is limited to the range in force.
    scroll_->setRange(1, std::max(e_.n, 1));
    scroll_->setValue(e_.scrollPos);
    snnr_->setText(QString::number(e_.scrollPos));
    message_->setText(Q(e_.message));
    drawChart();
    filling_ = false;
}

// Builds a new chart from the editor's rows at each call and swaps it in, so no series or axis has
// to be updated in place.
void SupplyCurveDialog::drawChart() {
    auto* chart = new QChart;
    auto* supply = new QLineSeries;
    supply->setName(word(13341, "Framledningstemp"));
    auto* ret = new QLineSeries;
    ret->setName(word(13342, "Returtemp"));
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    bool first = true;
    for (const SupplyCurveEditor::ChartRow& r : e_.Chart()) {
        supply->append(r.outdoor, r.supply);
        ret->append(r.outdoor, r.ret);
        // Return temperatures widen the vertical range only while they are shown; hidden ones
        // would squeeze the supply curve for no visible reason.
        const double lo = e_.returShow ? std::min(r.supply, r.ret) : r.supply;
        const double hi = e_.returShow ? std::max(r.supply, r.ret) : r.supply;
        // The first point replaces the 0..1 starting range, so a curve between 30 and 55 degrees
        // is not stretched down to 0.
        if (first) xmin = xmax = r.outdoor, ymin = lo, ymax = hi, first = false;
        xmin = std::min<double>(xmin, r.outdoor), xmax = std::max<double>(xmax, r.outdoor);
        ymin = std::min(ymin, lo), ymax = std::max(ymax, hi);
    }
    chart->addSeries(supply);
    // addSeries hands ownership to the chart. A series that is not added has no owner and must be
    // deleted here.
    if (e_.returShow) chart->addSeries(ret);
    else delete ret;
    auto* ax = new QValueAxis;
    ax->setTitleText(word(13349, "Utetemp [°C]"));
    // The margin also keeps the axis from collapsing when all points share one outdoor
    // temperature: 0 and 0 give -1..1.
    ax->setRange(xmin - 1, xmax + 1);
    auto* ay = new QValueAxis;
    ay->setTitleText(e_.returShow ? word(13350, "Fram/Returledningstemp [°C]") : word(13351, "Framledningstemp [°C]"));
    ay->setRange(ymin - 2, ymax + 2);
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    // Series and axes must already belong to the chart when they are attached, so this comes after
    // addSeries and addAxis.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(ax);
        s->attachAxis(ay);
    }
    // setChart releases the previous chart to the caller, so it is fetched first and deleted once
    // the view has the new one.
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}

// ------------------------------------------------------------ hot water

HotWaterDialog::HotWaterDialog(SupplyCurveEditor& editor, Primärenergi& set, QWidget* parent, const kd7::Texts& texts)
    : QDialog(parent) {
    // Borrows texts only while the constructor runs; the button handlers do not capture it.
    auto word = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    setObjectName("FramleldningWaterOptions");
    const QString heading = word(13352, "Fram/Returledningstemperaturer för varmvattengenerering");
    setWindowTitle(heading);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(heading, this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(word(13353, "Framledningstemperatur"), this));
    // Shows the text that Open prepared for circuit 2, so that call has to come first.
    auto* box = new QLineEdit(Q(editor.water), this);
    box->setObjectName("FramWater");
    row->addWidget(box);
    top->addLayout(row);
    auto* message = new QLabel(this);
    message->setObjectName("WaterMessage");
    top->addWidget(message);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(word(16, "Ok"), this);
    ok->setObjectName("FramWaterOk");
    auto* cancel = new QPushButton(word(5020, "Cancel"), this);
    cancel->setObjectName("FramWaterCancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // The text is checked only when OK is pressed. Editor and set are captured by reference and
    // must outlive the dialog.
    connect(ok, &QPushButton::clicked, this, [this, &editor, &set, box, message] {
        if (editor.WaterOk(set, S(box->text()))) accept();
        else message->setText(Q(editor.message));
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ------------------------------------------------------------ printout

void PaintSystemPrintout(QPainter& painter, const QRect& page, const SystemPrintout& p, const kd7::Texts& texts) {
    auto word = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    // The layout is counted in lines of a sixtieth of the page height, at least 12 pixels, with
    // letters at 70 percent of that: a height of 1200 gives lines of 20 and letters of 14. Two
    // full blocks take 15 lines each, which puts the last line at 34.
    const int line = std::max(page.height() / 60, 12);
    QFont f = painter.font();
    f.setPixelSize(line * 7 / 10);
    painter.setFont(f);
    int y = page.top() + line;
    const int x0 = page.left(), w = page.width();
    // Columns start at 0, 40, 60 and 80 percent of the width; the wide first one holds the row
    // labels.
    const std::array<int, 4> col{x0, x0 + w * 4 / 10, x0 + w * 6 / 10, x0 + w * 8 / 10};
    // Captures y by reference, so each call draws on the current line. Cells of one row are drawn
    // first and y moves on afterwards.
    auto text = [&](int x, const QString& s) { painter.drawText(QPoint(x, y), s); };
    QFont bold = f;
    bold.setBold(true);
    painter.setFont(bold);
    text(x0, word(13356, "Byggnadsdata"));
    y += 2 * line;
    for (const SystemPrintout::Block& b : p.blocks) {
        painter.setFont(bold);
        text(x0, Q(b.heading));
        painter.setFont(f);
        y += line;
        // This is the stored count, which can be larger than the number of break point rows that
        // follow.
        text(x0, word(13340, "Antal brytpunkter mellan max och minvärdet") + ": " + QString::number(b.breakPoints));
        y += line;
        text(col[1], word(13349, "Utetemp [°C]"));
        text(col[2], word(13341, "Framledningstemp"));
        if (b.returShow) text(col[3], word(13342, "Returtemp"));
        y += line;
        for (const SystemPrintout::Row& r : b.rows) {
            text(col[0], Q(r.label));
            text(col[1], N(r.outdoor, p.decimalSign));
            text(col[2], N(r.supply, p.decimalSign));
            if (b.returShow) text(col[3], N(r.ret, p.decimalSign));
            y += line;
        }
        QStringList flags;
        if (b.lowConst) flags << word(13347, "under detta värde är värdet konstant");
        if (b.highConst) flags << word(13348, "över detta värde är värdet konstant");
        // With neither end held constant no line is used, and the next block moves up.
        if (!flags.isEmpty()) {
            text(x0, flags.join(", "));
            y += line;
        }
        y += line;
    }
    painter.setFont(bold);
    text(x0, word(13352, "Fram/Returledningstemperaturer för varmvattengenerering"));
    painter.setFont(f);
    y += line;
    text(x0, word(13353, "Framledningstemperatur"));
    // Drawn in the supply column, so the figure lines up with the supply temperatures above.
    text(col[2], N(p.water, p.decimalSign) + " °C");
}

bool PrintSystemPdf(const QString& file, const SystemPrintout& p, std::string& message, const kd7::Texts& texts) {
    // Prepared in advance because both failure exits report the same text with the file name.
    const std::string failed = TextWith(texts, 13358, "Utskriften kunde inte skrivas till %1.", {S(file)});
    // Written beside the target and renamed over it: a failed print leaves
    // an earlier file.
    const QString temp = file + ".tmp";
    {
        // The writer has its own block so that it is destroyed, and its file closed, before the
        // rename below. The painter is declared after it and therefore goes first.
        QPdfWriter pdf(temp);
        pdf.setTitle(Q(TextOrDefault(texts, 13357, "Värmeproduktionssystem")));
        // Must be set before the page size is read for painting, since width and height are given
        // in pixels at this resolution.
        pdf.setResolution(150);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            message = failed;
            return false;
        }
        PaintSystemPrintout(painter, QRect(QPoint(0, 0), QSize(pdf.width(), pdf.height())), p, texts);
        painter.end();
    }
    std::remove(file.toLocal8Bit().constData());
    if (std::rename(temp.toLocal8Bit().constData(), file.toLocal8Bit().constData()) != 0) {
        std::remove(temp.toLocal8Bit().constData());
        message = failed;
        return false;
    }
    message.clear();
    return true;
}

// ------------------------------------------------------------ sun height

std::optional<double> SunHeightDegrees(const std::string& day, const std::string& month, const std::string& hour,
                                       const std::string& latitude) {
    const auto d = Num(day), m = Num(month), h = Num(hour), lat = Num(latitude);
    // One unreadable box is enough for no result, so a half-typed entry gives no figure.
    if (!d || !m || !h || !lat) return std::nullopt;
    // February has 28 days, so the 29th is refused and the day number stays within 1..365.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int mi = static_cast<int>(std::lround(*m)), di = static_cast<int>(std::lround(*d));
    // The month is tested before the day because it is the index into kDays; the short-circuit
    // keeps month 0 or 13 from reading outside the table.
    if (mi < 1 || mi > 12 || di < 1 || di > kDays[mi - 1] || *h < 0 || *h > 24 || *lat < -90 || *lat > 90)
        return std::nullopt;
    // Adds the days of the months before this one: 21 June is 21 + 31 + 28 + 31 + 30 + 31 = 172.
    int dayOfYear = di;
    for (int k = 0; k < mi - 1; ++k) dayOfYear += kDays[k];
    const float a = SolarGeometry::SolarAltitude(static_cast<float>(*h), static_cast<std::int16_t>(dayOfYear),
                                                 static_cast<float>(SolarGeometry::Radianer(*lat)));
    return SolarGeometry::Grader(a);
}

QString SunHeightWindow::word(int n, const char* builtIn) const { return Q(TextOrDefault(texts_, n, builtIn)); }

SunHeightWindow::SunHeightWindow(kd7::Texts texts, char decimalSign, QWidget* parent)
    : QDialog(parent), texts_(std::move(texts)), sign_(decimalSign ? decimalSign : '.') {
    setObjectName("SunHeight");
    setWindowTitle(word(11931, "Solhöjd"));
    auto* form = new QFormLayout(this);
    auto box = [&](const char* name, const QString& caption, const char* value) {
        // The starting text is given in the constructor, before textChanged is connected. Setting
        // it afterwards would run update() while the later boxes and the result label do not exist
        // yet.
        auto* e = new QLineEdit(value, this);
        e->setObjectName(name);
        form->addRow(caption, e);
        connect(e, &QLineEdit::textChanged, this, [this] { update(); });
        return e;
    };
    day_ = box("Dag", word(481, "Dag"), "21");
    month_ = box("Månad", word(13583, "Månad"), "6");
    hour_ = box("timma", word(11933, "Soltid (timma)"), "12");
    // Written with the program's decimal sign to match the result; the parser takes either sign.
    latitude_ = box("Lattitud", word(11934, "Latitud [°]"), sign_ == ',' ? "59,3" : "59.3");
    longitude_ = box("Longiitud", word(11935, "Longitud [°]"), "18");
    result_ = new QLabel(this);
    result_->setObjectName("SunHeightResult");
    form->addRow(word(11932, "Solhöjd [°]"), result_);
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(word(16, "ok"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(word(5020, "Cancel"), this);
    cancel->setObjectName("Cancel");
    row->addWidget(ok);
    row->addWidget(cancel);
    form->addRow(row);
    // OK closes as Cancel does: the window stores nothing.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The starting values raised no signal, so the first result is worked out here, when all the
    // widgets exist.
    update();
}

// Runs at each change of a box and shows a dash while the input is incomplete or out of range.
void SunHeightWindow::update() {
    const auto v = SunHeightDegrees(S(day_->text()), S(month_->text()), S(hour_->text()), S(latitude_->text()));
    if (!v) result_->setText("–");
    else if (*v < -89) result_->setText(word(11936, "under horisonten"));
    else result_->setText(QString::number(*v, 'f', 1).replace('.', QChar(sign_)));
}

}  // namespace kd7
