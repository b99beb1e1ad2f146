/*
 * Turns the project's stored power results into a curve of power against time, shown on screen,
 * printed to PDF or exported to a workbook. The constructor builds the controls, restores the
 * remembered choices and only then connects the signals that redraw. A changed choice leads to
 * DrawDuration, which gathers choice() and sources(), computes curve_ and puts a new chart in the
 * view. Table print and export read that same curve_, so they match what was last drawn. Scales,
 * colours and month shares are edited in the window's own copies, and OK alone writes them back to
 * the project.
 */
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "output/report/ReportPageSources.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/NumericInput.h"
#include "output/PowerDurationExport.h"
#include "platform/UserDialogs.h"
#include "platform/TextFill.h"
#include "results/gui/balance/WindowText.h"
#include "print/PageForm.h"
#include "print/PowerDurationPage.h"
#include "print/Printing.h"
#include "print/gui/ControlImage.h"
#include "print/gui/PdfPrint.h"
#include "settings/language/Language.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/accumulation/MonthResults.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"

#include <QAreaSeries>
#include <QColorDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Looked up straight in the language strings and not through WindowText, so the constructor has to
// handle a missing text itself.
constexpr int kPrintGraphText = 14004;

// The parts of the split display, heating or cooling, in the program's language.
QStringList Parts(ProjectSession& s, bool heating) {
    // The order is a contract: entry k belongs to colour k, to the colour box k and to band k + 1
    // of the split curve, and the table and the export take their part names in the same order.
    if (heating)
        return {WindowText(s, 13630, "radiatorer"), WindowText(s, 13631, "värmning av ventilationsluft"),
                WindowText(s, 13632, "lokala värmare")};
    return {WindowText(s, 13633, "kylning av ventilationsluft"), WindowText(s, 13634, "vattenkrets"),
            WindowText(s, 13635, "lokala kylare")};
}
// A stored colour, red in the lowest byte.
QColor StoredColour(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of StoredColour; transparency is dropped. Red 255, green 128, blue 0 becomes 255 +
// 128 * 256 = 33023, and StoredColour(33023) gives the same three parts back.
std::int32_t Packed(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// The button's own background shows the colour; name() gives it as #rrggbb, the form a style sheet
// reads.
void Paint(QPushButton* b, std::int32_t c) {
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(StoredColour(c).name()));
}

// The time axis's tick step: the curve's, halved until at least two steps
// lie on the axis, in whole hours.
double TimeTickStep(double step, double axisEnd) {
    // Written as a negation so that a NaN axis end is caught as well as zero and negative ones.
    if (!(axisEnd > 0)) return 1;
    // Without a usable step the halving starts from the whole axis. Step 2000 on an axis to 3000:
    // 2000 is above 1500, so it becomes 1000 and ticks fall at 0, 1000, 2000 and 3000. The halving
    // also stops once the step is an hour or less, so an axis shorter than two hours gets fewer
    // than two steps.
    double t = step > 0 ? step : axisEnd;
    while (t > axisEnd / 2 && t > 1) t /= 2;
    // Whole hours: a step below an hour stays an hour.
    return std::max(1.0, std::round(t));
}

}  // namespace

// The order of the steps matters. The build methods create the widgets that restoreChoices fills,
// and restoreChoices runs before the combo boxes are connected to DrawDuration, because setting an
// index emits currentIndexChanged and would otherwise draw from half-restored choices.
DurationOfPowerWindow::DurationOfPowerWindow(ProjectSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("DurationOfPower");
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    setWindowTitle(T(13600, "Varaktighet av effekt"));
    auto* layout = new QHBoxLayout(this);
    auto* controls = new QGridLayout;
    layout->addLayout(controls);
    // Adds a captioned combo box on a new row. The row number is read before anything is added, so
    // that the label and the box land on the same row.
    auto list = [this, controls](const char* name, const QString& label, const QStringList& items) {
        const int row = controls->rowCount();
        controls->addWidget(new QLabel(label, this), row, 0);
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->addItems(items);
        controls->addWidget(c, row, 1);
        return c;
    };
    // The position in the list is the code used everywhere else: 0 and 1 are heating, 2 and 3
    // cooling, and the odd ones are the split displays. The same number is kept in the project, so
    // the order must not change.
    type_ = list("TypeOfPower", T(13601, "Typ av effekt"),
                 {T(13626, "Värmeeffekt totalt"), T(13627, "Värmeeffekt uppdelad"), T(13628, "Kyleffekt totalt"),
                  T(13629, "Kyleffekt uppdelad")});
    // The index goes into the calculation, while the text itself is reused as the unit in the axis
    // title, the readout, the largest-power caption and the export.
    unit_ = list("SortToShow", T(13602, "Sort"), {QStringLiteral("W/m²"), QStringLiteral("kW")});
    // Index 0 is the whole year, 1 to 12 are the months and 13 is the weighted year. Month texts
    // follow on from 9208, so January is 9209 and December 9220; other code tests for index 13 by
    // number.
    QStringList months{T(13584, "År")};
    for (int m = 1; m <= 12; ++m) months << T(9208 + m, Global::MonthText(static_cast<std::int16_t>(m)).c_str());
    // The year weighted month by month by the stored day and night percentages.
    months << T(13607, "År, vägt per månad");
    year_ = list("YearPeriod", T(13603, "Del av året"), months);
    day_ = list("DayPeriod", T(13604, "Del av dygnet"), {T(13608, "dygn"), T(13609, "dag"), T(13610, "natt")});
    week_ = list("WeekPeriod", T(13605, "Del av veckan"),
                 {T(13611, "alla dagar"), T(13612, "vardagar"), T(13613, "helger")});
    largestLeft_ = new QCheckBox(T(13614, "Visa största till vänster"), this);
    largestLeft_->setObjectName("ShowEndPart");
    controls->addWidget(largestLeft_, controls->rowCount(), 0, 1, 2);
    buildScales(controls);
    buildColours(controls);
    maxPower_ = new QLabel(this);
    maxPower_->setObjectName("MaxPower");
    // Its caption names the parts it adds: wrapped, it keeps the controls narrow.
    maxPower_->setWordWrap(true);
    controls->addWidget(maxPower_, controls->rowCount(), 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(T(13615, "Exportera till Excel"), this);
    exportButton->setObjectName("Export");
    auto* print = new QPushButton(T(13616, "Skriv ut tabell"), this);
    print->setObjectName("PrintTable");
    // An empty text, or one that starts with '<', counts as missing and gives the English caption.
    // The empty test must stand first, since front() needs at least one character.
    const std::string graphCaption = session_.services().settings.Language().Strings(kPrintGraphText);
    auto* printGraph = new QPushButton(graphCaption.empty() || graphCaption.front() == '<' ? QStringLiteral("Print graph")
                                                                                           : QString::fromStdString(graphCaption),
                                       this);
    printGraph->setObjectName("PrintGraph");
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(T(13510, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    for (QPushButton* b : {exportButton, print, printGraph, ok, cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of
        // the line edits would then press a button instead of just finishing the typed value.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    controls->addLayout(buttons, controls->rowCount(), 0, 1, 2);
    template_ = new QPushButton(T(13619, "Ange mall"), this);
    template_->setObjectName("Template");
    template_->setAutoDefault(false);
    controls->addWidget(template_, controls->rowCount(), 0, 1, 2);

    buildTemplateMenu(controls);
    buildChart(layout);
    // Must follow all the build methods, since it sets widgets from each group, and come before
    // the connections below.
    restoreChoices();

    for (QComboBox* c : {type_, unit_, year_, day_, week_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { DrawDuration(); });
    // clicked comes from the user alone, not from setChecked, so restoring the box can never
    // trigger a drawing.
    connect(largestLeft_, &QCheckBox::clicked, this, [this] { DrawDuration(); });
    // A second connection on the same box: the colour boxes follow the type of power apart from
    // the redrawing. restoreChoices has already called nameColours once for the starting type.
    connect(type_, &QComboBox::currentIndexChanged, this, [this] { nameColours(); });
    connect(print, &QPushButton::clicked, this, &DurationOfPowerWindow::printClicked);
    connect(printGraph, &QPushButton::clicked, this, [this, printGraph] {
        // Only the name is suggested; chooseTarget returns nothing when the user cancels, and then
        // nothing is printed.
        const std::string name = WindowText(session_, 16837, "Varaktighet_graf").toStdString() + ".pdf";
        if (const auto file = chooseTarget(printGraph->text().toStdString(), "PDF (*.pdf)|*.pdf", name))
            printGraphTo(*file);
    });
    connect(exportButton, &QPushButton::clicked, this, &DurationOfPowerWindow::exportClicked);
    // The only place where the window's working copies reach the project. Cancel therefore also
    // drops month shares that were accepted in the template table, as well as new colours and
    // scales.
    connect(ok, &QPushButton::clicked, this, [this] {
        // OK alone remembers the choices, for this program run (they are never filed).
        DurationOfPower_Class& kept = session_.project().results.DurationSettings;
        kept.PowerTypeChoice = static_cast<int16_t>(type_->currentIndex());
        kept.SortChoice = static_cast<int16_t>(unit_->currentIndex());
        kept.YearPeriodChoice = static_cast<int16_t>(year_->currentIndex());
        kept.DayPeriodChoice = static_cast<int16_t>(day_->currentIndex());
        kept.WeekPeriodChoice = static_cast<int16_t>(week_->currentIndex());
        kept.EndPartShown = largestLeft_->isChecked() ? 1 : 0;
        kept.TimeScaleFixed = fixScale_[0]->isChecked() ? 1 : 0;
        kept.ValueScaleFixed = fixScale_[1]->isChecked() ? 1 : 0;
        // Also stored when the scale is free; the value is then the maximum computed at the latest
        // drawing, and the next window overwrites it with its own unless the scale is fixed.
        kept.TimeScaleValue = static_cast<float>(scale_[0]);
        kept.ValueScaleValue = static_cast<float>(scale_[1]);
        for (int k = 0; k < 3; ++k) kept.color(k) = colours_[static_cast<std::size_t>(k)];
        // In twips, as the window is laid out.
        kept.WindowWidth = width() * 15;
        kept.WindowHeight = height() * 15;
        // Months are counted from 1 both here and in the project, so element 0 of the window's
        // arrays is not used.
        for (int m = 1; m <= 12; ++m) {
            kept.PercentDay(m) = static_cast<float>(monthDay_[static_cast<std::size_t>(m)]);
            kept.PercentNight(m) = static_cast<float>(monthNight_[static_cast<std::size_t>(m)]);
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // No signal has fired yet, so the first curve is drawn by hand. It needs the restored choices
    // and the chart view in place.
    DrawDuration();
    const DurationOfPower_Class& kept = session_.project().results.DurationSettings;
    // Undoes the factor of 15 from OK: a window 800 pixels wide is kept as 12000 and comes back as
    // 800.
    resize(kept.WindowWidth / 15, kept.WindowHeight / 15);
}

// "Fix timescale" and "Fix valuescale" with their maxima: a box can be
// typed in only while its scale is fixed, and shows the computed maximum
// while it is not.
void DurationOfPowerWindow::buildScales(QGridLayout* controls) {
    // Index 0 is the time axis and 1 the value axis in all the paired arrays here, and
    // DrawDuration and restoreChoices rely on the same numbering.
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    const char* fixNames[2] = {"FixTimescale", "FixValuescale"};
    const char* boxNames[2] = {"Timescale", "Valuescale"};
    scaleCaption_ = {T(15251, "Fast tidsskala"), T(15252, "Fast värdeskala")};
    for (int a = 0; a < 2; ++a) {
        const auto i = static_cast<std::size_t>(a);
        fixScale_[i] = new QCheckBox(scaleCaption_[i], this);
        fixScale_[i]->setObjectName(fixNames[a]);
        scaleBox_[i] = new QLineEdit(this);
        scaleBox_[i]->setObjectName(boxNames[a]);
        scaleBox_[i]->setEnabled(false);
        const int row = controls->rowCount();
        controls->addWidget(fixScale_[i], row, 0);
        controls->addWidget(scaleBox_[i], row, 1);
        // While the scale is free, DrawDuration keeps scale_ equal to the computed maximum.
        // Ticking the box thus starts from the axis end now on display, and unticking it lets the
        // next drawing compute the maximum again.
        connect(fixScale_[i], &QCheckBox::clicked, this, [this, i](bool on) {
            scaleBox_[i]->setEnabled(on);
            DrawDuration();
        });
        // editingFinished comes on Enter and also when the box merely loses focus, so readScale
        // must cope with a text nobody has changed.
        connect(scaleBox_[i], &QLineEdit::editingFinished, this, [this, a] { readScale(a); });
    }
}

// Takes over a typed axis maximum. The text is compared with the rendering of the current value
// first, because the text may hold fewer digits than the value, and reading it back would change
// the scale without any typing.
void DurationOfPowerWindow::readScale(int axis) {
    const auto i = static_cast<std::size_t>(axis);
    std::string typed = scaleBox_[i]->text().trimmed().toStdString();
    // A box still showing the kept maximum keeps it to the last digit.
    if (typed == shareText(scale_[i])) return;
    const ProgramSettings& settings = session_.services().settings;
    NumericInputContext ctx{session_.services().ui, {}, settings.DecimalSign.empty() ? "." : settings.DecimalSign};
    const double v = Global::NumValue(typed, ctx);
    // The negated comparison rejects zero, negative numbers and NaN, and the second test rejects
    // infinity. The axis range, the steps and the division into halves and tenths all need a
    // positive finite maximum.
    if (!(v > 0) || !std::isfinite(v)) {
        QString field = scaleCaption_[i];
        session_.services().ui.message(
            FilledText(WindowText(session_, 15255, "%1 måste vara ett tal större än 0.").toStdString(), {field.toStdString()}),
            "KD7", MessageIcon::Warning);
        // scale_ has not been touched at this point, so the box returns to the last accepted value
        // and the chart stays as it is.
        scaleBox_[i]->setText(QString::fromStdString(shareText(scale_[i])));
        return;
    }
    scale_[i] = v;
    DrawDuration();
}

// The colour boxes of components 1 to 3: a click offers the colour dialog,
// preset with the box's colour.
void DurationOfPowerWindow::buildColours(QGridLayout* controls) {
    // Only makes the boxes. Their colours are painted in restoreChoices and their captions set in
    // nameColours, so both must run before the window is shown.
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        colourLabel_[i] = new QLabel(this);
        colourLabel_[i]->setObjectName(QStringLiteral("Label_%1").arg(7 + k));
        colourBox_[i] = new QPushButton(this);
        colourBox_[i]->setObjectName(QStringLiteral("color_%1").arg(k));
        colourBox_[i]->setAutoDefault(false);
        colourBox_[i]->setFixedWidth(48);
        const int row = controls->rowCount();
        controls->addWidget(colourLabel_[i], row, 0);
        controls->addWidget(colourBox_[i], row, 1, Qt::AlignLeft);
        // The index is captured by value since the lambda runs long after the loop has ended. The
        // new colour stays in the window's copy until OK.
        connect(colourBox_[i], &QPushButton::clicked, this, [this, i] {
            // A cancelled choice leaves the colour as it was.
            const QColor c = QColorDialog::getColor(StoredColour(colours_[i]), this);
            if (!c.isValid()) return;
            colours_[i] = Packed(c);
            Paint(colourBox_[i], colours_[i]);
            DrawDuration();
        });
    }
}

// The colour boxes are the legend of the split display's bands; a total
// curve is one black line, so there they would name colours not drawn.
void DurationOfPowerWindow::nameColours() {
    // The texts are set even when the boxes are hidden, so switching from a total to a split
    // display needs no other preparation. Type 2, total cooling, gets the cooling names but shows
    // none; type 3 shows them.
    const int type = type_->currentIndex();
    const QStringList parts = Parts(session_, type <= 1);
    const bool split = type == 1 || type == 3;
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        colourLabel_[i]->setText(parts[k]);
        colourLabel_[i]->setVisible(split);
        colourBox_[i]->setVisible(split);
    }
}

// Needs template_ to exist already, as its click is connected here. The frame is a child of the
// window but is in no layout, which is what lets it lie on top of the other controls; openTemplate
// gives it its place.
void DurationOfPowerWindow::buildTemplateMenu(QGridLayout* controls) {
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    // The month table of day and night percentages, laid over the window when asked for.
    templateMenu_ = new QFrame(this);
    templateMenu_->setObjectName("TemplateMenu");
    templateMenu_->setFrameShape(QFrame::Box);
    templateMenu_->setAutoFillBackground(true);
    auto* table = new QGridLayout(templateMenu_);
    table->addWidget(new QLabel(T(13620, "Dagtid"), templateMenu_), 0, 1);
    table->addWidget(new QLabel(T(13621, "Nattid"), templateMenu_), 0, 2);
    // The month number is at once the grid row and the array index. Row 0 holds the headings, and
    // row 13, after December, the two buttons.
    for (int m = 1; m <= 12; ++m) {
        auto* name = new QLabel(T(9208 + m, Global::MonthText(static_cast<std::int16_t>(m)).c_str()), templateMenu_);
        name->setObjectName(QStringLiteral("Monthlabel%1").arg(m));
        table->addWidget(name, m, 0);
        // Captures m by reference to build names such as PercentDay3, and is therefore used only
        // within the same turn of the loop.
        auto edit = [&](const char* what) {
            auto* e = new QLineEdit(templateMenu_);
            e->setObjectName(QStringLiteral("%1%2").arg(what).arg(m));
            return e;
        };
        percentDay_[static_cast<std::size_t>(m)] = edit("PercentDay");
        percentNight_[static_cast<std::size_t>(m)] = edit("PercentNight");
        table->addWidget(percentDay_[static_cast<std::size_t>(m)], m, 1);
        table->addWidget(percentNight_[static_cast<std::size_t>(m)], m, 2);
    }
    auto* templateOk = new QPushButton(QStringLiteral("OK"), templateMenu_);
    templateOk->setObjectName("Ok_Template");
    auto* templateCancel = new QPushButton(T(13510, "Avbryt"), templateMenu_);
    templateCancel->setObjectName("Cancel_Template");
    for (QPushButton* b : {templateOk, templateCancel}) b->setAutoDefault(false);
    table->addWidget(templateOk, 13, 1);
    table->addWidget(templateCancel, 13, 2);
    templateMenu_->hide();
    connect(template_, &QPushButton::clicked, this, &DurationOfPowerWindow::openTemplate);
    connect(templateOk, &QPushButton::clicked, this, &DurationOfPowerWindow::acceptTemplate);
    // Cancelling just hides the table. Whatever was typed remains in the boxes, but openTemplate
    // fills them afresh before they are seen again.
    connect(templateCancel, &QPushButton::clicked, templateMenu_, &QWidget::hide);
    // rowCount() names a row below the last one in use. This empty row takes all spare height and
    // keeps the controls together at the top, so further controls should be added before this
    // call.
    controls->setRowStretch(controls->rowCount(), 1);
}

// The curve on the right, with the note of a part without values over it.
void DurationOfPowerWindow::buildChart(QHBoxLayout* layout) {
    // The stretch of 1 goes to the chart's side alone, so widening the window widens the curve and
    // not the controls.
    const auto T = [this](int n, const char* fallback) { return WindowText(session_, n, fallback); };
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    chart_ = new QChartView(this);
    chart_->setObjectName("MyCurve");
    chart_->setMinimumSize(560, 420);
    chart_->setRenderHint(QPainter::Antialiasing);
    right->addWidget(chart_, 1);
    // A child of the chart view without a layout, so DrawDuration must size it, raise it and
    // decide whether it shows.
    noValues_ = new QLabel(T(13622, "Inga värden i vald del"), chart_);
    noValues_->setObjectName("NoValuPicLabel");
    noValues_->setAlignment(Qt::AlignCenter);
    noValues_->setAutoFillBackground(true);
    // The pointer's readout, in the corner of the graph.
    readout_ = new QFrame(chart_);
    readout_->setObjectName("ShowMouse");
    static_cast<QFrame*>(readout_)->setFrameShape(QFrame::Box);
    readout_->setAutoFillBackground(true);
    auto* rl = new QVBoxLayout(readout_);
    xLabel_ = new QLabel(readout_);
    xLabel_->setObjectName("XLabel");
    yLabel_ = new QLabel(readout_);
    yLabel_->setObjectName("YLabel");
    rl->addWidget(xLabel_);
    rl->addWidget(yLabel_);
    readout_->hide();
    // A single-shot timer: each pointer move starts it again, so the readout disappears one second
    // after the pointer has come to rest or left the graph.
    readoutOff_ = new QTimer(this);
    readoutOff_->setObjectName("ShowMouseTimer");
    readoutOff_->setInterval(1000);
    readoutOff_->setSingleShot(true);
    connect(readoutOff_, &QTimer::timeout, readout_, &QWidget::hide);
    // Without tracking, Qt reports moves only while a mouse button is held. Both calls go to the
    // viewport because a graphics view receives its mouse events there and not on itself.
    chart_->viewport()->setMouseTracking(true);
    chart_->viewport()->installEventFilter(this);
}

// Only looks at the move and passes the event on to the base class, whose answer is returned, so
// the chart still gets its own mouse handling.
bool DurationOfPowerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_->viewport() && event->type() == QEvent::MouseMove)
        showReadout(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

void DurationOfPowerWindow::showReadout(const QPoint& at) {
    QChart* chart = chart_->chart();
    if (!chart) return;
    // The point goes through three systems: viewport pixels, the scene, then the chart's own
    // coordinates, from which the axis values are read. No series needs naming, as all those drawn
    // share the same two axes.
    const QPointF scene = chart_->mapToScene(at);
    const QPointF v = chart->mapToValue(chart->mapFromScene(scene));
    auto number = [this](double x) {
        QString t = QString::number(x, 'f', 2);
        t.replace('.', decimalSign());
        return t;
    };
    // The first label carries the power, which is the chart's y value, and the second the time,
    // its x value; the captions and not the label names tell which is which.
    xLabel_->setText(WindowText(session_, 15253, "Effekt = %1 [%2]").arg(number(v.y()), unit_->currentText()));
    yLabel_->setText(WindowText(session_, 15254, "Tid = %1 [timmar]").arg(number(v.x())));
    // The frame must be fitted to the new texts before it is moved, because its width decides
    // where its left edge goes: 12 pixels in from the right side of the view.
    readout_->adjustSize();
    readout_->move(chart_->width() - readout_->width() - 12, 12);
    readout_->show();
    readout_->raise();
    readoutOff_->start();
}

// Copies the project's remembered values into the widgets and the working copies. It runs before
// the redraw connections exist, and so calls nameColours itself and sets the template button's
// visibility by hand.
void DurationOfPowerWindow::restoreChoices() {
    // The remembered choices of this program run.
    const DurationOfPower_Class& kept = session_.project().results.DurationSettings;
    // The clamps keep a stored number inside its list: a year period of 20 becomes 13 and a
    // negative one 0. An index outside the list would leave the box without a selection.
    type_->setCurrentIndex(std::clamp<int>(kept.PowerTypeChoice, 0, 3));
    unit_->setCurrentIndex(std::clamp<int>(kept.SortChoice, 0, 1));
    year_->setCurrentIndex(std::clamp<int>(kept.YearPeriodChoice, 0, 13));
    day_->setCurrentIndex(std::clamp<int>(kept.DayPeriodChoice, 0, 2));
    week_->setCurrentIndex(std::clamp<int>(kept.WeekPeriodChoice, 0, 2));
    largestLeft_->setChecked(kept.EndPartShown != 0);
    fixScale_[0]->setChecked(kept.TimeScaleFixed != 0);
    fixScale_[1]->setChecked(kept.ValueScaleFixed != 0);
    scale_ = {kept.TimeScaleValue, kept.ValueScaleValue};
    // setChecked does not emit clicked, so the handler that enables the box does not run and the
    // enabled state must be set here.
    for (std::size_t i = 0; i < 2; ++i) {
        scaleBox_[i]->setEnabled(fixScale_[i]->isChecked());
        scaleBox_[i]->setText(QString::fromStdString(shareText(scale_[i])));
    }
    for (int k = 0; k < 3; ++k) {
        colours_[static_cast<std::size_t>(k)] = kept.color(k);
        Paint(colourBox_[static_cast<std::size_t>(k)], kept.color(k));
    }
    nameColours();
    for (int m = 1; m <= 12; ++m) {
        monthDay_[static_cast<std::size_t>(m)] = kept.PercentDay(m);
        monthNight_[static_cast<std::size_t>(m)] = kept.PercentNight(m);
    }
    // The template button belongs to the month-weighted year alone. Its state is set once here,
    // since the connection on the next line only reacts to later changes.
    template_->setVisible(year_->currentIndex() == 13);
    connect(year_, &QComboBox::currentIndexChanged, this, [this](int i) { template_->setVisible(i == 13); });
    // Set once, when the window opens. Disabling does not clear the selection, so choice() still
    // passes on the restored week part.
    week_->setEnabled(sources().weekendSeparate);
}

DurationOfPowerWindow::~DurationOfPowerWindow() = default;

// A snapshot of the widgets as plain list positions, together with the window's own month shares,
// so shares that OK has not yet stored already affect the curve.
PowerDurationChoice DurationOfPowerWindow::choice() const {
    PowerDurationChoice c;
    c.type = type_->currentIndex();
    c.unit = unit_->currentIndex();
    c.yearPeriod = year_->currentIndex();
    c.dayPeriod = day_->currentIndex();
    c.weekPeriod = week_->currentIndex();
    c.percentDay = monthDay_;
    c.percentNight = monthNight_;
    return c;
}

// Gathers the project data afresh for each drawing. The share function holds references into the
// project's tables and not copies, so the result must not outlive the project.
PowerDurationSources DurationOfPowerWindow::sources() const {
    const KD7module& p = session_.project();
    const auto& parts = p.climate.tables.Kv_MonthPartOfClass;
    const auto& run = p.run.Kv_MonthShareRun;
    // The day part's own month shares where the climate has them, else the
    // run's month weights of the whole day, which every day part shares.
    auto share = [&parts, &run](int m, int t, int d) {
        // Day part 0 is the whole day and goes straight to the run's weights. For the others,
        // class t is summed over all twelve months: if the sum is 0 the run's weight is used, but
        // if any month has a positive share and none is negative, a single month with 0 stays 0
        // and does not fall back.
        if (d > 0) {
            double sum = 0;
            for (int n = 1; n <= 12; ++n) sum += parts(d, n, t);
            if (sum > 0) return static_cast<double>(parts(d, m, t));
        }
        return static_cast<double>(run(m, t));
    };
    PowerDurationSources s{p.results.HeatPowerByClass, p.results.CoolPowerByClass, p.run.Kv_ClimateClassHours, share,
                           TypesCombined(p.run), p.building.Bv_Totalyta};
    return s;
}

// Recomputes curve_ and replaces the whole chart instead of updating it. It reads widgets from
// every group, and so may run only once the constructor has built them all. It also has lasting
// effects: curve_ serves the table and the export, and scale_ follows the free axes.
void DurationOfPowerWindow::DrawDuration() {
    const PowerDurationChoice c = choice();
    const bool left = largestLeft_->isChecked();
    curve_ = PowerDurationOf(sources(), c, left);
    // A fixed scale takes the typed maximum, in halves and tenths; a free
    // one shows its computed maximum in the box.
    float* maxima[2] = {&curve_.timeMax, &curve_.valueMax};
    // These arrays point into curve_ itself, so what the loop writes through them is what the axes
    // below are set to.
    float* steps[2] = {&curve_.timeStep, &curve_.valueStep};
    float* subSteps[2] = {&curve_.timeSubStep, &curve_.valueSubStep};
    for (std::size_t i = 0; i < 2; ++i) {
        // A typed time maximum of 8760 gives steps of 4380 and 876, and the time axis then has
        // ticks at 0, 4380 and 8760. A fixed scale whose value is not above 0 is treated as free,
        // so an unusable stored value cannot empty the axis.
        if (fixScale_[i]->isChecked() && scale_[i] > 0) {
            *maxima[i] = static_cast<float>(scale_[i]);
            *steps[i] = static_cast<float>(scale_[i] / 2);
            *subSteps[i] = static_cast<float>(scale_[i] / 10);
        } else {
            // Writing the computed maximum back is what makes a later click on the fix box start
            // from the axis being shown.
            scale_[i] = *maxima[i];
            scaleBox_[i]->setText(QString::fromStdString(shareText(scale_[i])));
        }
    }
    const QString unit = unit_->currentText();
    QString power = QString::number(curve_.maxPower, 'f', 2);
    power.replace('.', decimalSign());
    // The curve's largest class total adds the parts it shows (the larger day
    // part of each): a figure of its own, which the caption names, so that it
    // is not taken for the design power or the heaters' sum.
    const bool heating = c.type <= 1;
    maxPower_->setText(
        (heating ? WindowText(session_, 21004,
                              "Största värmeeffekt i kurvan, radiatorer + värmning av ventilationsluft (inte den "
                              "dimensionerande effekten) = %1 %2")
                 : WindowText(session_, 21005,
                              "Största kyleffekt i kurvan, kylning av ventilationsluft + vattenkrets (inte den "
                              "dimensionerande effekten) = %1 %2"))
            .arg(power, unit));

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    const int n = curve_.PointCount();
    // Needs at least one point in the list even when n is 0. Showing the largest to the left
    // mirrors the curve about this last hour: with 8000 hours in all, a point at 100 is drawn at
    // 7900 and the last one at 0, whatever the axis maximum is.
    const double last = curve_.points.back().hours;
    // Each point holds the time from the previous point's hours to its own.
    auto x = [&](double hours) { return left ? last - hours : hours; };
    const bool split = c.type == 1 || c.type == 3;
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(WindowText(session_, 13624, "Tid") + " [h]");
    xAxis->setRange(0, curve_.timeMax);
    // Whole hours at the curve's time step (0, 2000, 4000 … over a year shown
    // to 10 000 h), halved until at least two steps lie on the axis.
    xAxis->setLabelFormat("%.0f");
    // Dynamic ticks are placed by anchor and interval, so they fall at round hours from 0 even
    // when the axis end is not a multiple of the step.
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    xAxis->setTickInterval(TimeTickStep(curve_.timeStep, curve_.timeMax));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(WindowText(session_, 13571, "Effekt") + " [" + unit + "]");
    yAxis->setRange(0, curve_.valueMax);
    // The axes have to belong to the chart before a series can be attached to them, and likewise
    // each series is added to the chart before its attachAxis calls.
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    if (n > 0) {
        if (!split) {
            auto* line = new QLineSeries;
            // Two corners per point make a staircase. Hours 0, 100, 250 with powers 50 and 40 give
            // (0, 50), (100, 50), (100, 40), (250, 40). The power is that of the later point, and
            // the list holds n + 1 entries, the first serving only as the start.
            for (int i = 1; i <= n; ++i) {
                const PowerDurationPoint& a = curve_.points[static_cast<std::size_t>(i - 1)];
                const PowerDurationPoint& b = curve_.points[static_cast<std::size_t>(i)];
                line->append(x(a.hours), b.power);
                line->append(x(b.hours), b.power);
            }
            line->setPen(QPen(Qt::black, 2));
            chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxis);
        } else {
            // Components 1 to 3 as stacked bands over each point's time.
            for (int k = 1; k <= 3; ++k) {
                auto* upper = new QLineSeries;
                auto* lower = new QLineSeries;
                for (int i = 1; i <= n; ++i) {
                    const PowerDurationPoint& a = curve_.points[static_cast<std::size_t>(i - 1)];
                    const PowerDurationPoint& b = curve_.points[static_cast<std::size_t>(i)];
                    // A point of class -100 is left out before its class is looked up. The band
                    // then joins its neighbours straight across that time, whereas the total curve
                    // above draws such a point with its power.
                    if (b.cls == -100) continue;
                    const PowerDurationClass& cl = curve_.classes(b.cls);
                    // The stack holds running levels from the top down: with levels 60, 35, 10 and
                    // 0 at positions 1 to 4, component 1 fills 35 to 60, component 2 fills 10 to
                    // 35 and component 3 fills 0 to 10.
                    const double top = cl.stack[static_cast<std::size_t>(k)], bottom = cl.stack[static_cast<std::size_t>(k + 1)];
                    upper->append(x(a.hours), top);
                    upper->append(x(b.hours), top);
                    lower->append(x(a.hours), bottom);
                    lower->append(x(b.hours), bottom);
                }
                auto* band = new QAreaSeries(upper, lower);
                // The band does not own its edges: they go with it.
                upper->setParent(band);
                lower->setParent(band);
                // The name is what the legend prints beside the band's colour. Only types 1 and 3
                // get here, so type 1 is the sole heating case.
                band->setName(Parts(session_, c.type == 1)[k - 1]);
                band->setBrush(StoredColour(colours_[static_cast<std::size_t>(k - 1)]));
                band->setPen(QPen(Qt::black, 1));
                chart->addSeries(band);
                band->attachAxis(xAxis);
                band->attachAxis(yAxis);
            }
            chart->legend()->show();
        }
    }
    // setChart hands the previous chart back to the caller, so it must be deleted here or each
    // redraw would leave one behind. It is deleted only after the view has let go of it, and its
    // axes and series go with it.
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    if (old && old != chart) delete old;
    // With nothing to draw the notice covers the graph.
    noValues_->setGeometry(0, 0, chart_->width(), chart_->height());
    // The notice follows the number of points and not their size: a curve whose powers are all 0
    // is still drawn.
    noValues_->setVisible(n == 0);
    noValues_->raise();
}

// The common frame of both printouts: it collects the page data, runs the drawing and reports a
// failure to the user. An empty text from PrintToPdf means success, so callers get a plain true or
// false and need no message of their own.
bool DurationOfPowerWindow::printPage(const std::filesystem::path& file,
                                      const std::function<void(Printing&, const PageFormSources&)>& draw) {
    UserDialogs& ui = session_.services().ui;
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    const std::string title = "KD7 " + WindowText(session_, 16836, "Varaktighet").toStdString();
    const std::string failure = PrintToPdf(session_.services().settings, ui, file, title,
                                           [&](Printing& engine) { draw(engine, src); });
    if (!failure.empty())
        ui.message(FilledText(WindowText(session_, 18251, "The printout could not be written: %1").toStdString(), {failure}),
                   "KD7", MessageIcon::Warning);
    return failure.empty();
}

// Prints the chart view as it stands, so the picture has the scales, colours and choices now on
// display.
bool DurationOfPowerWindow::printGraphTo(const std::filesystem::path& file) {
    return printPage(file, [this](Printing& engine, const PageFormSources& src) {
        Blankett(engine, windowTitle().toStdString(), 1, std::string(), 0, src);
        // The curve with the no-values notice over it when it has nothing.
        float width = 0, height = 0;
        PrintControlImage(engine, *chart_, 2.0f, 5.0f, width, height);
    });
}

// Mixes the texts of the boxes with the stored curve_. The two agree because a change in any of
// the boxes redraws at once.
bool DurationOfPowerWindow::printTableTo(const std::filesystem::path& file) {
    return printPage(file, [this](Printing& engine, const PageFormSources& src) {
        PowerDurationPageTexts t;
        t.title = windowTitle().toStdString();
        t.typeOfPower = type_->currentText().toStdString();
        t.choices = (WindowText(session_, 13603, "Del av året") + " = " + year_->currentText() + " " +
                     WindowText(session_, 13604, "Del av dygnet") + " = " + day_->currentText() + " " +
                     WindowText(session_, 13605, "Del av veckan") + " = " + week_->currentText())
                        .toStdString();
        const QStringList parts = Parts(session_, type_->currentIndex() <= 1);
        for (int k = 0; k < 3; ++k) t.parts[static_cast<std::size_t>(k)] = parts[k].toStdString();
        PrintPowerDurationTable(engine, PowerDurationTable(curve_), t, src);
    });
}

// Only the first character of the setting counts, and an empty setting means a point.
char DurationOfPowerWindow::decimalSign() const {
    const std::string& sign = session_.services().settings.DecimalSign;
    return sign.empty() ? '.' : sign[0];
}

// Used both to fill the boxes and to test whether they were changed. Those tests hold only as long
// as the two sides are rendered in the same way, so boxes compared with this text must also be
// filled by it.
std::string DurationOfPowerWindow::shareText(double share) const { return GeneralText(share, decimalSign()); }

// Fills the table from the window's working shares, which removes anything left from a cancelled
// edit, and then covers the whole window so that the other controls are out of reach until the
// table is closed.
void DurationOfPowerWindow::openTemplate() {
    for (int m = 1; m <= 12; ++m) {
        percentDay_[static_cast<std::size_t>(m)]->setText(QString::fromStdString(shareText(monthDay_[static_cast<std::size_t>(m)])));
        percentNight_[static_cast<std::size_t>(m)]->setText(QString::fromStdString(shareText(monthNight_[static_cast<std::size_t>(m)])));
    }
    templateMenu_->setGeometry(rect());
    templateMenu_->show();
    templateMenu_->raise();
}

// Takes the shares into the window's copies and redraws; the project gets them first when the
// window itself is accepted.
void DurationOfPowerWindow::acceptTemplate() {
    templateMenu_->hide();
    const ProgramSettings& settings = session_.services().settings;
    NumericInputContext ctx{session_.services().ui, {}, settings.DecimalSign.empty() ? "." : settings.DecimalSign};
    // Typed with a comma or a point alike.
    for (int m = 1; m <= 12; ++m) {
        std::string day = percentDay_[static_cast<std::size_t>(m)]->text().toStdString();
        std::string night = percentNight_[static_cast<std::size_t>(m)]->text().toStdString();
        // A box still showing the text it was given keeps the share itself.
        double& d = monthDay_[static_cast<std::size_t>(m)];
        double& n = monthNight_[static_cast<std::size_t>(m)];
        // Each box is judged by itself. If a share such as 8.3333333 is shown with fewer digits,
        // an untouched box keeps the full value, while a retyped one takes exactly what was typed.
        if (day != shareText(d)) d = Global::NumValue(day, ctx);
        if (night != shareText(n)) n = Global::NumValue(night, ctx);
    }
    DrawDuration();
}

// Writes the curve as last drawn, with the current choices as captions. Returns false after
// telling the user when the writing throws, so no exception reaches the button's click handler.
bool DurationOfPowerWindow::exportTo(const std::filesystem::path& file) {
    PowerDurationExportTexts t;
    t.typeOfPower = type_->currentText().toStdString();
    t.choices = {year_->currentText().toStdString(), day_->currentText().toStdString(), week_->currentText().toStdString()};
    t.unit = unit_->currentText().toStdString();
    t.labels = {WindowText(session_, 19825, "Part of year").toStdString(),
                WindowText(session_, 17313, "Part of the day").toStdString(),
                WindowText(session_, 19826, "Part of week").toStdString()};
    t.timeUnit = WindowText(session_, 19827, "hour").toStdString();
    t.heads = {WindowText(session_, 19865, "Time Total").toStdString(), WindowText(session_, 19866, "Time").toStdString(),
               WindowText(session_, 19867, "Total").toStdString(),
               WindowText(session_, 19868, "Temperature").toStdString()};
    // Types 0 and 1 are heating, so a total curve also passes its three part names on to the
    // workbook.
    const QStringList parts = Parts(session_, type_->currentIndex() <= 1);
    for (int k = 0; k < 3; ++k) t.parts[static_cast<std::size_t>(k)] = parts[k].toStdString();
    try {
        ExportPowerDuration(file, PowerDurationTable(curve_), t);
        return true;
    } catch (const std::exception& e) {
        session_.services().ui.message(WindowText(session_, 19828, "The workbook could not be written: ").toStdString() + e.what(), "KD7",
                                       MessageIcon::Warning);
        return false;
    }
}

// Asks for a file to save to, and returns nothing when the user cancels.
std::optional<std::filesystem::path> DurationOfPowerWindow::chooseTarget(const std::string& title,
                                                                        const std::string& filter,
                                                                        const std::string& suggested) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = title;
    choice.filter = filter;
    choice.suggestedName = suggested;
    const auto file = session_.services().ui.chooseFile(choice);
    if (!file) return std::nullopt;
    // With the suggestion Varaktighet.pdf, a typed "plan" becomes plan.pdf. A name that already
    // has an extension is left alone, and "plan.v" counts as having one.
    std::filesystem::path target = *file;
    // The suggested name's extension where the user typed none.
    if (target.extension().empty()) target += std::filesystem::path(suggested).extension();
    return target;
}

// The result of exportTo can be ignored, since it shows its own message on failure.
void DurationOfPowerWindow::exportClicked() {
    const std::string name = WindowText(session_, 16836, "Varaktighet").toStdString() + ".xlsx";
    if (const auto file = chooseTarget(WindowText(session_, 13615, "Exportera till Excel").toStdString(), "Excel (*.xlsx)|*.xlsx", name)) exportTo(*file);
}

// Suggests the same base name as the export, with .pdf; printPage reports a failure.
void DurationOfPowerWindow::printClicked() {
    const std::string name = WindowText(session_, 16836, "Varaktighet").toStdString() + ".pdf";
    if (const auto file = chooseTarget(WindowText(session_, 13616, "Skriv ut tabell").toStdString(), "PDF (*.pdf)|*.pdf", name)) printTableTo(*file);
}

}  // namespace kd7
