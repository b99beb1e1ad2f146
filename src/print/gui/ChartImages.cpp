#include "print/gui/ChartImages.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>

namespace kd7 {

namespace {

QColor ColourOf(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

void FillChartFromPlan(QChart& chart, const PageChartPlan& plan) {
    QChart* c = &chart;
    if (plan.type == PageChartPlan::Type::Pie) {
        auto* pie = new QPieSeries;
        for (std::size_t i = 0; i < plan.seriesNames.size(); ++i) {
            const double v = plan.values.empty() || i >= plan.values[0].size() ? 0.0 : plan.values[0][i];
            if (v <= 0) continue;
            QPieSlice* s = pie->append(QString::fromStdString(plan.seriesNames[i]), v);
            if (i < plan.colours.size()) s->setBrush(ColourOf(plan.colours[i]));
            s->setPen(QPen(Qt::black));
        }
        // The plan's angle counts counter-clockwise from east, Qt's
        // clockwise from north.
        const double start = 90 - plan.startAngle;
        pie->setPieStartAngle(start);
        pie->setPieEndAngle(start + 360);
        c->addSeries(pie);
    } else {
        auto* bars = new QStackedBarSeries;
        for (std::size_t s = 0; s < plan.seriesNames.size(); ++s) {
            auto* set = new QBarSet(QString::fromStdString(plan.seriesNames[s]));
            for (const auto& bar : plan.values) *set << (s < bar.size() ? bar[s] : 0.0);
            if (s < plan.colours.size()) set->setBrush(ColourOf(plan.colours[s]));
            set->setPen(QPen(Qt::black));
            bars->append(set);
        }
        c->addSeries(bars);
        auto* x = new QBarCategoryAxis;
        for (const std::string& n : plan.barNames) x->append(QString::fromStdString(n));
        auto* y = new QValueAxis;
        y->setRange(plan.valueMin, plan.valueMax);
        const bool ownLabels = plan.plotArea[2] > plan.plotArea[0];
        // A page that writes the numbers puts one beside each grid line: a line a step.
        if (plan.valueStep > 0)
            y->setTickCount(ownLabels ? static_cast<int>(std::lround((plan.valueMax - plan.valueMin) / plan.valueStep)) + 1
                                      : static_cast<int>((plan.valueMax - plan.valueMin) / plan.valueStep / 2) + 1);
        if (!plan.valueTitle.empty()) y->setTitleText(QString::fromStdString(plan.valueTitle));
        // The page writes the value axis' numbers itself beside a fixed plot area.
        if (ownLabels) y->setLabelsVisible(false);
        c->addAxis(x, Qt::AlignBottom);
        c->addAxis(y, Qt::AlignLeft);
        bars->attachAxis(x);
        bars->attachAxis(y);
    }
    if (plan.legend) {
        c->legend()->setAlignment(Qt::AlignBottom);
        c->legend()->show();
    }
}

std::optional<ChartImage> RenderChartPlan(const PageChartPlan& plan, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8000 || height > 8000) return std::nullopt;
    auto* chart = new QChart;  // owned by the scene
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    FillChartFromPlan(*chart, plan);
    chart->setGeometry(0, 0, width, height);
    const auto& a = plan.plotArea;
    if (plan.type == PageChartPlan::Type::StackedBars && a[2] > a[0] && a[3] > a[1]) {
        chart->setPlotArea(QRectF(a[0] * width, a[1] * height, (a[2] - a[0]) * width, (a[3] - a[1]) * height));
        // A fixed plot area moves the bars at once but the axes and the grid
        // only at the chart's next layout, which nothing runs before the
        // picture is taken: a change of size lays them out now, beside the
        // page's numbers.
        chart->setGeometry(0, 0, width + 1, height);
        chart->setGeometry(0, 0, width, height);
    }
    return RenderedScene(scene, width, height);
}

ChartImage RenderedScene(QGraphicsScene& scene, int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    }
    ChartImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        std::copy(line, line + width, out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    return out;
}

}  // namespace kd7
