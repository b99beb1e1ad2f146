/*
 * Shows and edits how the months' days are divided between summer, winter and spring/autumn,
 * numbered 1, 2 and 0. Edits go straight into the shared SommarDeffClass object: a handler changes
 * it, refills the boxes that may have changed and calls Redraw. Redraw renews the totals,
 * recomputes the temperature frequencies and the chart scale, and schedules the painting. The two
 * private widgets hold no figures of their own and read the periods again whenever they paint.
 */
#include "model/loads/gui/SommarDeffWindow.h"

#include "base/NumericInput.h"
#include "base/Texts.h"

#include <algorithm>
#include <cstdio>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};

// One bar a month, as high as the period's share of the month.
class PeriodBars : public QWidget {
public:
    PeriodBars(const SommarDeffClass& p, int k, QColor colour, QWidget* parent)
        : QWidget(parent), p_(p), k_(k), colour_(colour) {
        setMinimumSize(180, 60);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
        g.setPen(Qt::black);
        g.drawRect(rect().adjusted(0, 0, -1, -1));
        // Twelve equal columns with a pixel free on both sides of a bar. At a width of 180 a
        // column is 15 wide, and March starts at 31 with a bar 13 wide.
        const double w = width() / 12.0;
        for (int m = 1; m <= 12; ++m) {
            // Scales days to pixels: 15 days of a 30-day month in a widget 60 high give a bar of
            // 30, drawn up from the bottom edge.
            const double h = p_.Day(k_, m) / SommarDeffClass::MonthDays(m) * height();
            g.fillRect(QRectF((m - 1) * w + 1, height() - h, w - 2, h), colour_);
        }
    }

private:
    // Held by reference, so a repaint shows the days as they are at that moment. The dialog's
    // shared pointer keeps the object alive.
    const SommarDeffClass& p_;
    int k_;
    QColor colour_;
};

// Gives up to six significant digits without trailing zeros and with a decimal point whatever the
// locale, so 31 shows as "31" and 15.5 as "15.5". typed reads the boxes back with ValDot.
QString Number(float v) { return QString::number(static_cast<double>(v), 'g', 6); }

// How the climate's class hours fall in the periods: bars of each period,
// or cumulative curves, over the climate's classes.
class TemperatureChart : public QWidget {
public:
    explicit TemperatureChart(SommarDeffWindow& w) : QWidget(&w), w_(w) {
        setObjectName("Chart");
        setMinimumSize(420, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
        const SommarDeffWindow::Climate& c = w_.climate();
        // An empty temperature range means there is nothing to plot, so the white background
        // stays. It also keeps the width of the axis below positive.
        if (c.highest < c.lowest) return;
        const SommarDeffClass& p = const_cast<SommarDeffWindow&>(w_).periods();
        const double S = w_.chartScale();
        // Leaves four classes free at the sides and a tenth of the scale above and below. For
        // classes -20 to 30 and a scale of 1000 the axes run from -24 to 34 and from -100 to 1100.
        const double x0 = c.lowest - 4, x1 = c.highest + 4, y0 = -0.1 * S, y1 = 1.1 * S;
        auto X = [&](double x) { return (x - x0) / (x1 - x0) * width(); };
        // Turns the axis over, since widget coordinates grow downwards. With a scale of 1000 and a
        // height of 160, value 0 lands near 147 and value 1000 near 13.
        auto Y = [&](double y) { return height() - (y - y0) / (y1 - y0) * height(); };
        // 0 °C as a grey band, a line every 5 °C, the value grid.
        const QColor grey(192, 192, 192);
        g.fillRect(QRectF(QPointF(X(-1), Y(S)), QPointF(X(1), Y(0))), grey);
        // Lines at multiples of 5000, black at the multiples of 10000 and grey between. A scale of
        // 1000 gets just the base line; a scale of 8000 also gets the one at 5000.
        for (double v = 0; v <= 100000; v += 5000) {
            if (v > y1) break;
            g.setPen(static_cast<int>(v) % 10000 == 0 ? Qt::black : grey);
            g.drawLine(QPointF(X(x0 + 4), Y(v)), QPointF(X(x1 - 4), Y(v)));
        }
        g.setPen(Qt::black);
        // Vertical lines at every tenth class. Those outside the climate's range fall outside the
        // widget or in its margin.
        for (int t = -50; t <= 50; t += 10) g.drawLine(QPointF(X(t), Y(0)), QPointF(X(t), Y(S)));
        const bool none = p.NoSprinAutum() == 1;
        if (w_.barsShown()) {
            QPen pen;
            pen.setWidthF(4);
            // The bars are not stacked: they all start at 0, and a later one covers an earlier
            // one. Summer is drawn last and lies on top.
            const std::pair<int, QColor> order[] = {{0, Qt::yellow}, {2, Qt::blue}, {1, Qt::red}};
            for (const auto& [k, colour] : order) {
                if (k == 0 && none) continue;
                pen.setColor(colour);
                g.setPen(pen);
                for (int t = c.lowest; t <= c.highest; ++t) g.drawLine(QPointF(X(t), Y(0)), QPointF(X(t), Y(p.PartOf(k, t))));
            }
            return;
        }
        // Cumulative: the leading period, both, all three.
        const bool winterLeads = none && w_.input(1)->isChecked();
        // The leading period forms the lowest curve. Winter leads only without spring and autumn
        // and with winter chosen for input; otherwise summer does.
        const int first = winterLeads ? 2 : 1, second = winterLeads ? 1 : 2;
        // Adds the periods up to the given curve. With parts of 100, 200 and 50 hours in a class,
        // the curves pass through 100, 300 and 350.
        auto value = [&](int curve, int t) {
            double v = p.PartOf(first, t);
            if (curve >= 1) v += p.PartOf(second, t);
            if (curve >= 2) v += p.PartOf(0, t);
            return v;
        };
        const QColor colours[3] = {winterLeads ? Qt::blue : Qt::red, winterLeads ? Qt::red : Qt::blue, Qt::yellow};
        for (int curve = 0; curve < 3; ++curve) {
            g.setPen(colours[curve]);
            // Stops one class early because a segment reaches to t + 1. A climate with a single
            // class therefore gets no line.
            for (int t = c.lowest; t < c.highest; ++t)
                g.drawLine(QPointF(X(t), Y(value(curve, t))), QPointF(X(t + 1), Y(value(curve, t + 1))));
        }
    }

private:
    SommarDeffWindow& w_;
};

}  // namespace

// Builds the widgets first, then sets the check box and columns from the definition, and fills the
// boxes and the chart last. The definition is shared with the caller and is not copied, so edits
// reach it at once.
SommarDeffWindow::SommarDeffWindow(std::shared_ptr<SommarDeffClass> periods, char decimalSign, Climate climate,
                                   QWidget* parent)
    : QDialog(parent), periods_(std::move(periods)), sign_(decimalSign), climate_(std::move(climate)) {
    setObjectName("SommarDeff");
    setWindowTitle(QString::fromUtf8("Definition av sommar/vinterperiod"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const char* heads[] = {"SOMMAR", "VINTER", "VÅR/HÖST"};
    const QColor colours[] = {Qt::red, Qt::blue, Qt::yellow};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QString::fromUtf8(heads[c]), this);
        h->setObjectName(QString("Head_%1").arg(c));
        grid->addWidget(h, 0, 2 * c, 1, 2);
    }
    for (int k = 1; k <= 2; ++k)
        for (int m = 1; m <= 12; ++m) {
            auto* l = new QLabel(kMonths[m - 1], this);
            auto* e = new QLineEdit(this);
            e->setObjectName(QString(k == 1 ? "Summer_%1" : "Winter_%1").arg(m));
            e->setMaximumWidth(60);
            grid->addWidget(l, m, 2 * (k - 1));
            grid->addWidget(e, m, 2 * (k - 1) + 1);
            boxes_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m - 1)] = e;
            monthLabels_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m - 1)] = l;
            // textEdited reports typing only. With textChanged, the setText calls in refill and
            // typed would come back here as if the user had typed them.
            connect(e, &QLineEdit::textEdited, this, [this, k, m](const QString& t) { typed(k, m, t); });
        }
    for (int k = 1; k <= 2; ++k) {
        auto* b = new QPushButton(QString::fromUtf8("Hela året"), this);
        b->setObjectName(QString("WholeYear_%1").arg(k));
        grid->addWidget(b, 13, 2 * (k - 1), 1, 2);
        whole_[static_cast<std::size_t>(k - 1)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] {
            for (int m = 1; m <= 12; ++m) {
                periods_->Day(k, m, static_cast<float>(SommarDeffClass::MonthDays(m)));
                // 3 - k is the other period. Setting one period may alter the other, as typed also
                // assumes, so k is written once more to make the full month the last word.
                periods_->Day(3 - k, m, 0);
                periods_->Day(k, m, static_cast<float>(SommarDeffClass::MonthDays(m)));
            }
            refill(1);
            refill(2);
            Redraw();
        });
    }
    auto* barRow = new QHBoxLayout;
    top->addLayout(barRow);
    const int order[] = {1, 2, 0};
    for (int k : order) {
        auto* col = new QVBoxLayout;
        // The colours are listed in heading order, summer, winter, spring/autumn, while period 0
        // is spring/autumn. So k = 0 takes entry 2, and k = 1 and 2 take entries 0 and 1.
        bars_[static_cast<std::size_t>(k)] = new PeriodBars(*periods_, k, colours[k == 0 ? 2 : k - 1], this);
        col->addWidget(bars_[static_cast<std::size_t>(k)]);
        totals_[static_cast<std::size_t>(k)] = new QLabel(this);
        totals_[static_cast<std::size_t>(k)]->setObjectName(QString("Total_%1").arg(k));
        col->addWidget(totals_[static_cast<std::size_t>(k)]);
        barRow->addLayout(col);
    }
    noSpring_ = new QCheckBox(QString::fromUtf8("Ingen vår eller höst"), this);
    noSpring_->setObjectName("NoSpringAutumn");
    top->addWidget(noSpring_);
    connect(noSpring_, &QCheckBox::clicked, this, [this] { noSpringClicked(); });
    const char* inputs[] = {"Inmatning görs för sommaren", "Inmatning görs för vintern"};
    for (int i = 0; i < 2; ++i) {
        input_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(inputs[i]), this);
        input_[static_cast<std::size_t>(i)]->setObjectName(QString("Input_%1").arg(i));
        top->addWidget(input_[static_cast<std::size_t>(i)]);
        connect(input_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { inputFor(i + 1); });
    }
    auto* chartHead = new QLabel(QString::fromUtf8("Fördelning av olika temperaturer"), this);
    chartHead->setObjectName("ChartHead");
    top->addWidget(chartHead);
    chart_ = new TemperatureChart(*this);
    top->addWidget(chart_, 1);
    auto* kinds = new QHBoxLayout;
    const char* kindTexts[] = {"Linjegraf", "Stapelgraf"};
    // Radio buttons exclude one another within the same parent. A parent of their own keeps the
    // graph choice from clearing the summer/winter input choice, whose buttons belong to the
    // dialog.
    auto* kindGroup = new QWidget(this);
    kindGroup->setLayout(kinds);
    for (int i = 0; i < 2; ++i) {
        graphKind_[static_cast<std::size_t>(i)] = new QRadioButton(kindTexts[i], kindGroup);
        graphKind_[static_cast<std::size_t>(i)]->setObjectName(QString("GraphKind_%1").arg(i));
        kinds->addWidget(graphKind_[static_cast<std::size_t>(i)]);
        connect(graphKind_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] { Redraw(); });
    }
    graphKind_[0]->setChecked(true);
    kinds->addStretch();
    top->addWidget(kindGroup);
    // No step of the calculation divides the year by these periods.
    auto* note = new QLabel(QString::fromUtf8("Upplysning: perioderna sparas med projektet men påverkar inte beräkningen"),
                            this);
    note->setObjectName("PeriodsInfo");
    note->setWordWrap(true);
    top->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton("Avbryt", this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Both keep what was typed: the definition was edited in place.
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    // Loading: the check box takes the definition; without spring/autumn
    // the winter column is open for input, summer its complement.
    noSpring_->setChecked(periods_->NoSprinAutum() == 1);
    // Read from the definition, since setting the check box in code does not run noSpringClicked.
    const bool none = periods_->NoSprinAutum() == 1;
    for (QRadioButton* r : input_) r->setVisible(none);
    showColumn(1, !none);
    showColumn(2, !none);
    if (none) {
        showColumn(2, true);
        // Comes before the refills, so both columns show the days as they stand after this call.
        periods_->Set_NoSprinAutum(1);
    }
    refill(1);
    refill(2);
    Redraw();
}

// Takes period 1 or 2 and month 1 to 12 and turns them into indexes from 0: box(2, 3) is winter in
// March. Period 0 has no boxes.
QLineEdit* SommarDeffWindow::box(int k, int m) const {
    return boxes_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m - 1)];
}

// Covers a period's boxes, month names and whole-year button. The heading above them stays
// visible.
void SommarDeffWindow::showColumn(int k, bool shown) {
    for (int m = 0; m < 12; ++m) {
        boxes_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)]->setVisible(shown);
        monthLabels_[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(m)]->setVisible(shown);
    }
    whole_[static_cast<std::size_t>(k - 1)]->setVisible(shown);
}

void SommarDeffWindow::refill(int k) {
    for (int m = 1; m <= 12; ++m) {
        QLineEdit* e = box(k, m);
        const QString t = Number(periods_->Day(k, m));
        // setText moves the cursor to the end and drops the undo history, so a box that already
        // shows the right text is left alone.
        if (e->text() != t) e->setText(t);
    }
}

void SommarDeffWindow::typed(int k, int m, const QString& text) {
    double v = 0;
    try {
        v = Global::ValDot(text.toStdString());
    } catch (const std::exception&) {
        // Text that ValDot rejects with an exception counts as 0 days, so a half-typed number does
        // not stop the dialog.
        v = 0;
    }
    // The period is set before its neighbour is read, because the neighbour's days may follow from
    // it.
    periods_->Day(k, m, static_cast<float>(v));
    // The typed box keeps what is typed; its neighbour shows the result.
    const QString t = Number(periods_->Day(3 - k, m));
    if (box(3 - k, m)->text() != t) box(3 - k, m)->setText(t);
    Redraw();
}

void SommarDeffWindow::noSpringClicked() {
    const bool none = noSpring_->isChecked();
    for (QRadioButton* r : input_) {
        // In an exclusive group the checked button cannot be unchecked. The rule is lifted for a
        // moment so that both buttons start empty and the user has to choose again.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
        r->setVisible(none);
    }
    // Without spring and autumn both columns are hidden here; inputFor opens one when a radio
    // button is clicked.
    showColumn(1, !none);
    showColumn(2, !none);
    // The definition changes before the refills, which read their numbers from it.
    periods_->NoSprinAutum(none ? 1 : 0);
    refill(1);
    refill(2);
    Redraw();
}

// Opens the column of period k for typing and hides the other, whose boxes are refilled even so,
// ready for when they are shown again.
void SommarDeffWindow::inputFor(int k) {
    showColumn(k, true);
    showColumn(3 - k, false);
    // Passes 0 for summer input and 1 for winter input; the constructor passes 1 as well, since it
    // opens the winter column.
    periods_->Set_NoSprinAutum(k == 1 ? 0 : 1);
    refill(3 - k);
    Redraw();
}

void SommarDeffWindow::translate(const std::function<std::string(int)>& text) {
    if (!text) return;
    // Kept because the totals are composed anew at each Redraw, long after this call.
    text_ = text;
    const auto set = [&text](auto* w, int n, bool capitals) {
        const std::string t = text(n);
        // An empty text or one starting with "<" counts as missing, and the built-in Swedish
        // wording stays. A widget that findChild did not find is skipped too.
        if (!w || t.empty() || t.front() == '<') return;
        QString shown = QString::fromStdString(t);
        // The month names are written with a small letter in the language.
        shown = capitals ? shown.toUpper() : shown.left(1).toUpper() + shown.mid(1);
        w->setText(shown);
    };
    set(findChild<QLabel*>("Head_0"), 797, true);
    set(findChild<QLabel*>("Head_1"), 796, true);
    set(findChild<QLabel*>("Head_2"), 14412, true);
    // The month texts are numbered in sequence from 12058, so December is 12069. Both columns use
    // the same twelve.
    for (const auto& column : monthLabels_)
        for (int m = 0; m < 12; ++m) set(column[static_cast<std::size_t>(m)], 12058 + m, false);
    for (QPushButton* b : whole_) set(b, 11400, false);
    set(graphKind_[0], 18267, false);
    set(graphKind_[1], 4339, false);
    set(noSpring_, 18263, false);
    set(input_[0], 18264, false);
    set(input_[1], 18265, false);
    set(findChild<QLabel*>("ChartHead"), 18266, false);
    set(findChild<QLabel*>("PeriodsInfo"), 18268, false);
    const std::string title = text(18262);
    if (!title.empty() && title.front() != '<') setWindowTitle(QString::fromStdString(title));
    set(findChild<QPushButton*>("OK"), 16, false);
    set(findChild<QPushButton*>("Cancel"), 5020, false);
    // Needed for the totals, which take their wording from text_ and not from the widgets set
    // above.
    Redraw();
}

// Run after a change to the periods, the texts or the graph kind. update only schedules painting,
// so the chart is drawn after the new scale is in place.
void SommarDeffWindow::Redraw() {
    for (int k = 0; k <= 2; ++k) {
        totals_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(totalText(k)));
        bars_[static_cast<std::size_t>(k)]->update();
    }
    // The scale starts at 1000 and grows to the highest sum of the three periods in one class, so
    // the top cumulative curve stays inside the chart. Without climate functions or classes it
    // remains 1000.
    scale_ = 1000;
    if (climate_.monthShare && climate_.classHours && climate_.highest >= climate_.lowest) {
        // Must precede the loop, which reads the frequencies through PartOf.
        periods_->CreateFrequence(climate_.monthShare, climate_.classHours);
        for (int t = climate_.lowest; t <= climate_.highest; ++t)
            scale_ = std::max<double>(scale_, periods_->PartOf(0, t) + periods_->PartOf(1, t) + periods_->PartOf(2, t));
    }
    if (chart_) chart_->update();
}

std::string SommarDeffWindow::totalText(int k) const {
    const float days = YearDays(*periods_, k);
    const std::string builtIn = PeriodTotalText(days, sign_);
    // Before translate has supplied a text source the built-in sentence is used. Later it is
    // handed to TextWith along with the two figures.
    if (!text_) return builtIn;
    const auto [d, share] = PeriodTotalFigures(days, sign_);
    return TextWith(text_, 18365, builtIn, {d, share});
}

bool SommarDeffWindow::barsShown() const { return graphKind_[1] && graphKind_[1]->isChecked(); }

}  // namespace kd7
