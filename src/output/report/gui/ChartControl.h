#pragma once
// The chart control of the report diagrams and the graph copy: a Qt Charts
// view that draws a chart definition, shows or hides its legend, fills its
// backdrop, sets the fonts of legend, titles and axis labels, copies the
// chart to the clipboard as a picture and paints it into an image.
#include <QtCharts/QChartView>

#include <string>

class QImage;
class QPainter;

namespace kd7 {

class Graph;
class Legends;
class UserDialogs;

class ChartControl : public QChartView {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);

    // The chart of a definition, as the result window draws it.
    void draw(Graph& graph, Legends& legends, UserDialogs& ui);
    // Fonts: style bold 1 plus italic 2.
    void setLegendFont(int size, const std::string& name, int style);
    void setAxisFont(int size, const std::string& name, int style);
    void setLegendShown(bool shown);
    void setBackdrop(const QColor& colour);
    // The chart at `size` (the view's own size when empty), laid out for it
    // even when the view was never shown.
    QImage paintInto(QSize size = {}) const;
    // The same on any surface (a picture, an SVG generator).
    void paintInto(QPainter& painter, QSize size) const;
    // The clipboard is emptied first, then holds the chart as a picture.
    void copyToClipboard() const;
};

}  // namespace kd7
