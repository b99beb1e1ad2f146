/*
 * Turns the chart plan into Qt Charts objects on a view and converts colours between the program's
 * and Qt's form. DrawGraph runs the steps: it has the plan made, clears what the last draw left in
 * the view's chart, then adds axes, series, plot area and legend. The chart object itself is
 * reused between draws, so settings that an earlier plan may have made must be set back, not just
 * left out. The helpers keep no state; lengths in the plan are twips and become pixels here.
 */
#include "results/gui/charts/ChartDrawing.h"

#include "platform/UserDialogs.h"
#include "platform/gui/ProgramFont.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <set>

namespace kd7 {

QColor ColourToQt(Rgb c) { return QColor(c.red, c.green, c.blue); }

std::int32_t GetColor(const QColor& c) { return ColourOf(Rgb{c.red(), c.green(), c.blue()}); }

namespace {

double Px(float twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

// Category axes drop repeated labels; an invisible suffix keeps each row.
QStringList Categories(const std::vector<std::string>& labels) {
    // The suffix grows until the text is new: three rows "A" become "A", "A" with one zero-width
    // space and "A" with two, so the axis keeps three places.
    QStringList out;
    std::set<QString> seen;
    for (const std::string& l : labels) {
        QString s = QString::fromStdString(l);
        while (seen.count(s)) s += QChar(0x200B);
        seen.insert(s);
        out << s;
    }
    return out;
}

// An empty font name or a size of 0 or less keeps that part of the base font; bold and italic
// always come from the plan.
QFont LabelFont(const ChartPlan& p, const QFont& base) {
    QFont f = base;
    if (!p.fontName.empty()) f.setFamily(PageFontFamily(p.fontName));
    if (p.fontSize > 0) f.setPointSizeF(p.fontSize);
    f.setBold(p.bold);
    f.setItalic(p.italic);
    return f;
}

QValueAxis* ValueAxis(const ValueScale& s, const QFont& font) {
    auto* a = new QValueAxis;
    a->setRange(s.minimum, s.maximum);
    // Ticks count both ends of the axis: 5 divisions need 6 ticks. With 0 divisions the two end
    // ticks remain.
    a->setTickCount(std::max(s.majorDivisions, 1) + 1);
    // Minor ticks lie between two major ones, so 4 minor divisions need 3 of them.
    a->setMinorTickCount(std::max(s.minorDivisions - 1, 0));
    a->setLabelsFont(font);
    return a;
}

void ApplyLegend(QChart& chart, const std::optional<LegendLayout>& layout) {
    QLegend* lg = chart.legend();
    if (!layout) {
        lg->hide();
        return;
    }
    const LegendLayout& l = *layout;
    lg->show();
    QFont f = lg->font();
    if (!l.fontName.empty()) f.setFamily(PageFontFamily(l.fontName));
    if (l.fontSize > 0) f.setPointSizeF(l.fontSize);
    f.setBold(l.bold);
    f.setItalic(l.italic);
    f.setUnderline(l.underline);
    f.setStrikeOut(l.strikeOut);
    lg->setFont(f);
    lg->setLabelColor(ColourToQt(l.fontColour));
    lg->setBackgroundVisible(l.backdrop);
    if (l.backdrop) lg->setBrush(ColourToQt(l.backdropColour));
    using Side = LegendLayout::Side;
    // The rectangle holds left, top, right and bottom, while QRectF wants width and height, hence
    // the differences. Returning here keeps the legend detached.
    if (l.side == Side::Custom) {
        lg->detachFromChart();
        lg->setGeometry(QRectF(Px(l.rect[0]), Px(l.rect[1]), Px(l.rect[2] - l.rect[0]), Px(l.rect[3] - l.rect[1])));
        return;
    }
    // An earlier draw may have detached the legend of this same chart, so it must be attached
    // again before an alignment can place it.
    lg->attachToChart();
    switch (l.side) {
    case Side::Top: lg->setAlignment(Qt::AlignTop); break;
    case Side::Bottom: lg->setAlignment(Qt::AlignBottom); break;
    case Side::Left: lg->setAlignment(Qt::AlignLeft); break;
    default: lg->setAlignment(Qt::AlignRight); break;
    }
}

void AddSeries(QChart& chart, const ChartPlan& p, QAbstractAxis* x, QAbstractAxis* y) {
    const QPen black(Qt::black);
    switch (p.kind) {
    case ChartKind::Bar: {
        QAbstractBarSeries* bars = p.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QBarSeries);
        for (const ChartSeriesPlan& s : p.series) {
            auto* set = new QBarSet(QString::fromStdString(s.name));
            for (double v : s.values) *set << v;
            set->setColor(ColourToQt(s.colour));
            set->setBorderColor(Qt::black);
            bars->append(set);
        }
        chart.addSeries(bars);
        // Qt attaches an axis only to a series that is already in the same chart, so addSeries
        // comes first in this function, and DrawGraph adds the axes before calling it.
        bars->attachAxis(x);
        bars->attachAxis(y);
        return;
    }
    case ChartKind::Area: {
        // Running total per category for stacked areas. Values 3 and then 4 at one category give a
        // first area from 0 to 3 and a second from 3 to 7. No series may have more values than
        // there are categories.
        std::vector<double> base(p.categories.size(), 0.0);
        for (const ChartSeriesPlan& s : p.series) {
            auto* lower = new QLineSeries;
            auto* upper = new QLineSeries;
            for (std::size_t i = 0; i < s.values.size(); ++i) {
                const double from = p.stacked ? base[i] : 0.0;
                lower->append(static_cast<double>(i), from);
                upper->append(static_cast<double>(i), from + s.values[i]);
                if (p.stacked) base[i] += s.values[i];
            }
            auto* area = new QAreaSeries(upper, lower);
            area->setName(QString::fromStdString(s.name));
            area->setBrush(ColourToQt(s.colour));
            area->setPen(black);
            chart.addSeries(area);
            area->attachAxis(x);
            area->attachAxis(y);
        }
        return;
    }
    case ChartKind::Line:
    case ChartKind::Step:
    case ChartKind::XY: {
        std::vector<double> base(p.categories.size(), 0.0);
        for (const ChartSeriesPlan& s : p.series) {
            auto* line = new QLineSeries;
            line->setName(QString::fromStdString(s.name));
            for (std::size_t i = 0; i < s.values.size(); ++i) {
                double v = s.values[i];
                // Adds the value to the category's total and plots that total. XY points are left
                // out because they have their own x values and share no category.
                if (p.stacked && p.kind != ChartKind::XY) v = base[i] += v;
                const double at = p.kind == ChartKind::XY ? s.xValues[i] : static_cast<double>(i);
                if (p.kind == ChartKind::Step) {
                    // Two points make a level piece one category wide: category 2 runs from 1.5 to
                    // 2.5. The next piece starts at 2.5, which draws the upright edge between
                    // them.
                    line->append(at - 0.5, v);
                    line->append(at + 0.5, v);
                } else {
                    line->append(at, v);
                }
            }
            QPen pen(ColourToQt(s.colour));
            pen.setWidth(2);
            line->setPen(pen);
            chart.addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        return;
    }
    case ChartKind::Pie: break;
    }
}

}  // namespace

ChartPlan DrawGraph(QChartView& view, Graph& graph, Legends& legends, UserDialogs& ui) {
    ChartPlan p = PlanChart(graph, legends);
    QChart* chart = view.chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it has to be deleted here or each redraw
    // would leak the old axes.
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a);
        delete a;
    }
    chart->setBackgroundBrush(Qt::white);
    view.setGeometry(QRect(static_cast<int>(Px(p.size[0])), static_cast<int>(Px(p.size[1])),
                           std::max(1, static_cast<int>(Px(p.size[2]))), std::max(1, static_cast<int>(Px(p.size[3])))));
    // Without series the view is still cleared and placed, but the plan's message is not shown.
    if (!p.hasSeries) {
        chart->legend()->hide();
        view.update();
        return p;
    }
    if (p.message) ui.message(*p.message, {}, MessageIcon::None);

    const QFont font = LabelFont(p, chart->font());
    if (p.kind == ChartKind::Pie) {
        auto* pie = new QPieSeries;
        for (const ChartSeriesPlan& s : p.series) {
            // A pie has one slice per series, made from its first value; a series without values
            // gives a slice of 0.
            QPieSlice* slice = pie->append(QString::fromStdString(s.name), s.values.empty() ? 0.0 : s.values[0]);
            slice->setBrush(ColourToQt(s.colour));
            slice->setBorderColor(Qt::black);
        }
        chart->addSeries(pie);
    } else {
        QAbstractAxis* x = nullptr;
        if (p.kind == ChartKind::XY) {
            // Both limits start at 0, so the x axis takes in zero: values from 5 to 20 are scaled
            // as 0 to 20.
            double lo = 0, hi = 0;
            for (const ChartSeriesPlan& s : p.series)
                for (double v : s.xValues) lo = std::min(lo, v), hi = std::max(hi, v);
            x = ValueAxis(AutoScale(lo, hi), font);
        } else {
            auto* cats = new QBarCategoryAxis;
            cats->append(Categories(p.categories));
            cats->setLabelsFont(font);
            if (p.categoryAngle) cats->setLabelsAngle(*p.categoryAngle);
            x = cats;
        }
        QValueAxis* y = ValueAxis(p.primary, font);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        if (p.secondary) chart->addAxis(ValueAxis(*p.secondary, font), Qt::AlignRight);
        AddSeries(*chart, p, x, y);
    }
    if (p.plotRect) {
        const auto& r = *p.plotRect;
        chart->setPlotArea(QRectF(Px(r[0]), Px(r[1]), Px(r[2] - r[0]), Px(r[3] - r[1])));
    } else {
        // An empty rectangle gives the layout back to Qt after an earlier plan had fixed the plot
        // area.
        chart->setPlotArea(QRectF());
    }
    ApplyLegend(*chart, p.legend);
    view.update();
    return p;
}

}  // namespace kd7
