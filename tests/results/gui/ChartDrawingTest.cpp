/*
 * Draws a small chart from two made-up result sets and checks it both as pixels and as Qt chart
 * objects, then drives the chart and legend dialogs through stand-alone controls. The drawing
 * tests share one graph builder; they vary the chart type, axis, legend and series count, and read
 * the chart back from the view. The dialog tests build a form of named controls, let the binding
 * fill it, edit the controls as a user would, and compare the graph or legend that is read back. A
 * scripted dialog object collects messages, so an unexpected one can fail a test.
 */
#include "platform/UserDialogs.h"
#include "results/charts/ChartData.h"
#include "results/ResultatClass.h"
#include "results/gui/charts/ChartDialogBinding.h"
#include "results/gui/charts/ChartDrawing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtCharts/QBarSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

using namespace kd7;

namespace {

// Two result sets, two energy items (kWh/m²).
Graph ResultChart() {
    // Static, so the addresses passed on below stay valid after the return; each call writes the
    // same four values again.
    static ResultatClass before, after;
    before.HeatRad()->Ene(0, 45000);
    before.FanPart()->Ene(0, 8000);
    after.HeatRad()->Ene(0, 30000);
    after.FanPart()->Ene(0, 9500);
    Graph g;
    FillFromResultSets(g, {{"Före", &before}, {"Efter", &after}},
                       {{"HeatRad", "Radiatorer", [](const ResultatClass& r) { return r.HeatRad()->Ene(0) / 1000; }},
                        {"FanPart", "Fläktar", [](const ResultatClass& r) { return r.FanPart()->Ene(0) / 1000; }}});
    // Red sits in the lowest byte: 33023 = 255 + 128 * 256, which is RGB (255, 128, 0), the orange
    // counted in the pixel test.
    g.SerieFillColor(1) = 33023;             // orange
    g.SerieFillColor(2) = 255 * 65536 + 0;  // blue
    g.LegendName = "Standard";
    // 15 units make one pixel: 9000 by 6000 gives the 600 by 400 view expected below.
    g.SetSize(0, 0, 9000, 6000);
    return g;
}

// Pixels of exactly this colour inside the plot area.
int PixelsInPlot(const QImage& shot, const QRectF& plot, QColor colour) {
    int n = 0;
    // Clipped to the image so that pixelColor is not asked for a point outside it. QRect's
    // bottom() and right() are inclusive, hence the <= in the loops.
    const QRect r = plot.toRect().intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixelColor(x, y).rgb() == colour.rgb()) ++n;
    return n;
}

QImage Shot(QChartView& view, const char* name) {
    view.show();
    // Lets the pending show and layout events run before the grab; the caller reads plotArea()
    // only after this, so the area and the picture belong together.
    QApplication::processEvents();
    const QImage shot = view.grab().toImage();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    // EXPECT rather than ASSERT, since a function that returns a value cannot hold a fatal gtest
    // assertion.
    EXPECT_TRUE(shot.save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
    return shot;
}

}  // namespace

TEST(ChartDrawing, BarAndLineChartsOfResultSets) {
    for (int type : {1, 3}) {  // "2D Bar", "2D Line"
        Graph g = ResultChart();
        g.GraphType = type;
        Legends l;
        l.Style(1).Fontsize = 9;
        ScriptedUserDialogs ui;
        QChartView view;
        const ChartPlan p = DrawGraph(view, g, l, ui);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(view.width(), 600);
        EXPECT_EQ(view.height(), 400);
        const QImage shot = Shot(view, type == 1 ? "ChartBar.png" : "ChartLine.png");
        const QRectF plot = view.chart()->plotArea();
        ASSERT_GT(plot.width(), 100);
        const int orange = PixelsInPlot(shot, plot, QColor(255, 128, 0));
        const int blue = PixelsInPlot(shot, plot, QColor(0, 0, 255));
        // Bars fill whole areas while lines are thin strokes, so the line chart has to reach only
        // 100 pixels of each colour.
        EXPECT_GT(orange, type == 1 ? 2000 : 100) << type;
        EXPECT_GT(blue, type == 1 ? 300 : 100) << type;
        if (type == 1) {
            // The heights add up to 75 against 17.5, about 4.3 to 1, so a factor of 2 leaves room
            // for edges and grid lines.
            EXPECT_GT(orange, 2 * blue);  // 45 and 30 against 8 and 9.5
        }
        EXPECT_TRUE(view.chart()->legend()->isVisible());
        ASSERT_EQ(view.chart()->legend()->markers().size(), 2);
        auto* y = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).value(0));
        ASSERT_TRUE(y);
        // The highest value, 45, is rounded up to 50; six ticks make five intervals, 10 apart on
        // an axis from 0.
        EXPECT_EQ(y->max(), 50);
        EXPECT_EQ(y->tickCount(), 6);
        EXPECT_EQ(p.series.size(), 2u);
    }
}

TEST(ChartDrawing, FixedScaleHiddenLegendAndBadType) {
    Graph g = ResultChart();
    g.LegendName.clear();
    g.UsePrimAxis = 1;
    // Slot 1 is the top of the axis. The fractional 10.5 must still end in whole divisions, and
    // the 2 in slot 4 in one minor tick between major ones.
    g.PrimAxisValue(1) = 100, g.PrimAxisValue(2) = 0, g.PrimAxisValue(3) = 10.5f, g.PrimAxisValue(4) = 2;
    g.GraphType = 12;
    Legends l;
    ScriptedUserDialogs ui;
    QChartView view;
    DrawGraph(view, g, l, ui);
    // Comparing the whole list also proves that the message comes only once.
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Error! code 2004-389-12"}));
    EXPECT_FALSE(view.chart()->legend()->isVisible());
    auto* y = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->max(), 100);
    EXPECT_EQ(y->tickCount(), 11);  // ten major divisions
    EXPECT_EQ(y->minorTickCount(), 1);
    // One QBarSeries holds a bar set for each series of the graph, so the count is 1 and not 2.
    ASSERT_EQ(view.chart()->series().size(), 1);  // drawn as bars
    EXPECT_TRUE(qobject_cast<QBarSeries*>(view.chart()->series().first()));

    // Drawn again into the same view: the earlier bars must be gone, not merely left without
    // additions.
    g.SerieCount = 0;
    DrawGraph(view, g, l, ui);
    EXPECT_TRUE(view.chart()->series().isEmpty());
}

// A window with the designer's controls, made here as the designer would.
struct Designer {
    // Parent of every control made below, and so their owner. Declare the Designer before the
    // binding in a test, so that the form outlives it.
    QWidget form;
    QComboBox* make(const char* name) {
        auto* c = new QComboBox(&form);
        c->setObjectName(name);
        return c;
    }
    QLineEdit* text(const QString& name) {
        auto* e = new QLineEdit(&form);
        e->setObjectName(name);
        return e;
    }
    QCheckBox* check(const QString& name) {
        auto* c = new QCheckBox(&form);
        c->setObjectName(name);
        return c;
    }
    Designer() {
        for (const char* n : {"TextOrientCatLabel", "GraphType", "VariableList", "SelectedFile", "DefStapleInfoChoise",
                              "SelectedSerie", "SelectedFileIndex", "SerieInfo", "LegentList_0", "LegentList_1",
                              "LegendHorzAlignment", "LegendOrientation", "LegendVertAlignment", "LegendLocationType"})
            make(n);
        for (const char* n : {"SerieCount", "FileCount", "GFontSize", "SerieInfoText", "DefStapleInfo", "LegendStyleName",
                              "LegendFontName", "LegendFontsize"})
            text(n);
        // Control names count from 0 and the graph's axis values from 1: Axis1_0 belongs to
        // PrimAxisValue(1), Axis1_2 to PrimAxisValue(3).
        for (int k = 0; k < 4; ++k) {
            text(QString("Axis1_%1").arg(k));
            text(QString("Axis2_%1").arg(k));
            text(QString("scal_%1").arg(k));
            check(QString("Axis1Auto_%1").arg(k));
            check(QString("Axis2Auto_%1").arg(k));
        }
        for (const char* n : {"UsePrimAxis", "UseSecAxis", "Legent", "Stacking", "LegendFontBold", "LegendFontUnderline",
                              "LegendFontItalic", "LegendStrikethrue", "LegendWordWrap"})
            check(n);
        auto* panel = new QWidget(&form);
        panel->setObjectName("PrimAxisHide");
    }
    template <typename T>
    T* get(const QString& name) {
        // Gives null unless both name and type match a control made above; the tests use the
        // result at once.
        return form.findChild<T*>(name);
    }
};

TEST(ChartDialogBinding, ShowsDefinitionAndReadsAxes) {
    Designer d;
    ScriptedUserDialogs ui;
    int clicks = 0;
    ChartDialogBinding b(d.form, ui, ',', [&] { ++clicks; });
    Graph g = ResultChart();
    g.SetVariableValue(7, 0, "2024-05-01");
    g.PrimAxisValue(1) = 120.5f;
    g.FileInfoIndex(1) = 9;  // the file's date
    Legends l;
    // Fills the choice lists first, since SetDataToForm selects among their entries.
    b.SetSelectebly(g);
    EXPECT_EQ(d.get<QComboBox>("GraphType")->count(), 12);
    b.SetDataToForm(g, l);
    EXPECT_TRUE(ui.messages().empty());
    // ResultChart sets no GraphType, so this is the type a new Graph starts with.
    EXPECT_EQ(d.get<QComboBox>("GraphType")->currentText(), "2D Combination");
    EXPECT_EQ(d.get<QComboBox>("SelectedSerie")->count(), 2);
    EXPECT_EQ(d.get<QComboBox>("SerieInfo")->currentText(), "Radiatorer");  // series 1 labelled by its variable
    EXPECT_EQ(d.get<QComboBox>("DefStapleInfoChoise")->currentText(), "Filename's id date");
    EXPECT_EQ(d.get<QLineEdit>("DefStapleInfo")->text(), "2024-05-01");
    EXPECT_TRUE(d.get<QLineEdit>("DefStapleInfo")->isReadOnly());
    EXPECT_FALSE(d.get<QWidget>("PrimAxisHide")->isHidden());
    EXPECT_TRUE(d.get<QCheckBox>("Legent")->isChecked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(d.get<QComboBox>("LegentList_0")->currentText(), "Standard");
    EXPECT_EQ(d.get<QLineEdit>("Axis1_0")->text(), "120,5");
    EXPECT_EQ(g.PrimAxisValue(1), 120.5f);  // read back from the box, no Auto

    // Maximum from the automatic scale, shown with the decimal sign.
    d.get<QCheckBox>("Axis1Auto_0")->setChecked(true);
    // Typed with a point although the binding's decimal sign is a comma; it must still be read as
    // 10.5.
    d.get<QLineEdit>("Axis1_2")->setText("10.5");
    b.SetXaxis(1, g);
    EXPECT_EQ(g.PrimAxisAuto(1), 1);
    // Auto replaces the typed 120.5 with the top of the scale found from the data, 50 for a
    // highest value of 45.
    EXPECT_EQ(g.PrimAxisValue(1), 50);
    EXPECT_EQ(d.get<QLineEdit>("Axis1_0")->text(), "50");
    EXPECT_EQ(g.PrimAxisValue(3), 10.5f);
    const Graph kept = g;
    // There is no axis 3, so the call must leave the graph as it was.
    b.SetXaxis(3, g);
    EXPECT_TRUE(g == kept);

    b.ViewSerieStart(g, 3);  // beyond the two series: the first
    EXPECT_EQ(d.get<QComboBox>("SelectedSerie")->currentIndex(), 0);
    // A text that matches no variable: the stored index 2 must survive the viewing, while the list
    // falls back to its first entry.
    g.SerieRefIndexText(2) = "nothing";
    g.SerieRefIndex(2) = 2;
    b.ViewSerie(g, 2);
    EXPECT_EQ(g.SerieRefIndex(2), 2);
    EXPECT_EQ(d.get<QComboBox>("VariableList")->currentIndex(), 0);
}

TEST(ChartDialogBinding, LegendDialog) {
    Designer d;
    ScriptedUserDialogs ui;
    ChartDialogBinding b(d.form, ui, ',');
    Legends l;
    b.SetSelecteblyLegends();
    EXPECT_EQ(d.get<QComboBox>("LegendLocationType")->count(), 9);
    // Fatal on failure, because the rest works on legend 2, which exists only once this has added
    // it.
    ASSERT_TRUE(b.Additem(l));
    EXPECT_EQ(d.get<QComboBox>("LegentList_1")->currentText(), "Legend nr 2");
    b.ViewToEdit(l, 2);
    EXPECT_EQ(d.get<QLineEdit>("LegendFontsize")->text(), "14,0");
    d.get<QLineEdit>("scal_0")->setText("2,5");
    d.get<QCheckBox>("LegendFontBold")->setChecked(true);
    d.get<QCheckBox>("LegendFontUnderline")->setChecked(true);
    d.get<QComboBox>("LegendLocationType")->setCurrentIndex(7);
    b.GetDataFromEdit(l, 2);
    EXPECT_EQ(l.Style(2).Scales(1), 2.5f);
    // Bold and underline land in separate fields, 1 in FontStyle and 512 in FontEffekt, with the
    // other font boxes left unticked.
    EXPECT_EQ(l.Style(2).FontStyle, 1);
    EXPECT_EQ(l.Style(2).FontEffekt, 512);
    EXPECT_EQ(l.Style(2).LocationType, 7);
    // Showing legend 1 in between overwrites the boxes, so the ticks checked below come from the
    // stored style and are not left over from the edit.
    b.ViewToEdit(l, 1);
    b.ViewToEdit(l, 2);
    EXPECT_TRUE(d.get<QCheckBox>("LegendFontBold")->isChecked());
    EXPECT_TRUE(d.get<QCheckBox>("LegendFontUnderline")->isChecked());
    EXPECT_FALSE(d.get<QCheckBox>("LegendFontItalic")->isChecked());
}
