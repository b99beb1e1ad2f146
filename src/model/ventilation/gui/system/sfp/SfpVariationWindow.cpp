/*
 * Lays out the older SFP dialog and keeps its widgets in step with the presenter. An edit, a unit
 * choice or a click on the fan-speed box copies the boxes into e_ and then refreshes the figures
 * and d_; a chosen mode also changes which boxes are visible. The plot paints from d_, so a change
 * shows only after redraw() has run.
 */
#include "model/ventilation/gui/system/sfp/SfpVariationWindow.h"

#include "model/ventilation/gui/system/sfp/SfpWindowParts.h"

#include "model/ventilation/gui/views/PaintedPlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// `steps` is local, but each connection keeps its own copy, so the handlers outlive the
// constructor. showMode() and redraw() come last because they use the widgets made above, plot_
// included.
SfpVariationWindow::SfpVariationWindow(SfpDesignPresenter::Inputs in, UserDialogs& ui, std::string percentWord,
                                       std::function<void(const SfpDesignPresenter::Result&)> store, QWidget* parent)
    : QDialog(parent), e_(std::move(in), ui), store_(std::move(store)) {
    setObjectName("V_CAV_SFP");
    setWindowTitle("SFP");
    const auto said = [t = e_.text()](int n, const char* builtIn) { return Q(TextOrDefault(t, n, builtIn)); };
    auto* g = new QGridLayout(this);
    const SfpWindowSteps steps{[this] { read(); }, [this] { showMode(); }, [this] { redraw(); }};
    auto line = [this, &steps](const char* name, const std::string& text) {
        return SfpFlowBox(*this, name, text, steps);
    };
    auto units = [this, &percentWord, &steps](const char* name) {
        return SfpUnitList(*this, name, percentWord, 0, steps);
    };
    limit_ = line("SFPV0", e_.limitSfp);
    low_ = line("SFPV1", e_.lowFlow);
    lowSort_ = units("LowFlowSort");
    test_ = line("TestFlöde", "");
    testSort_ = units("TestSort");
    // SetMode can rewrite limitSfp: choosing mode 4 or 5 when the stored curve has another mode
    // makes it ten times the design SFP, so 2 gives 20. The box must take that text here, or the
    // next read() would put the old one back.
    w_ = MakeSfpCommonWidgets(*this, e_.text(), e_.ModeTexts(), e_.mode(), e_.freqContr, steps, [this](int m) {
        e_.SetMode(m);
        limit_->setText(Q(e_.limitSfp));
    });
    int row = 0;
    g->addWidget(new QLabel(said(19902, "SFP's variation med avseende på luftflödet"), this), row, 0);
    g->addWidget(w_.mode, row++, 1, 1, 3);
    g->addWidget(w_.freq, row++, 0);
    g->addWidget(w_.valueLabel, row, 0);
    g->addWidget(limit_, row, 1);
    g->addWidget(new QLabel("[kW/(m³/s)]", this), row++, 2);
    g->addWidget(w_.flowLabel, row, 0);
    g->addWidget(low_, row, 1);
    g->addWidget(lowSort_, row, 2);
    g->addWidget(w_.flowInfo, row++, 3);
    g->addWidget(w_.desc0, row++, 0, 1, 4);
    g->addWidget(w_.desc1, row++, 0, 1, 4);
    plot_ = new PaintedPlot([this](QWidget& w) { paintDiagram(w); }, QSize(300, 220), this);
    plot_->setObjectName("SFPGraph");
    g->addWidget(plot_, row++, 0, 1, 4);
    g->addWidget(new QLabel(said(19905, "Prova SFP för ett visst flöde: Flöde"), this), row, 0);
    g->addWidget(test_, row, 1);
    g->addWidget(testSort_, row, 2);
    g->addWidget(w_.testInfo, row++, 3);
    g->addWidget(w_.result, row++, 0, 1, 4);
    AddSfpButtons(*this, *g, row, e_.text(), [this](int kind) { this->store(kind); });
    showMode();
    redraw();
}

// The texts go over as typed and the presenter converts them when it calculates. The mode is not
// read here, since the mode list hands it to SetMode itself.
void SfpVariationWindow::read() {
    e_.limitSfp = limit_->text().toStdString();
    e_.lowFlow = low_->text().toStdString();
    e_.lowSort = lowSort_->currentIndex();
    e_.testFlow = test_->text().toStdString();
    e_.testSort = testSort_->currentIndex();
    e_.freqContr = w_.freq->isChecked();
}

// Modes 1 to 3 show the limit and the low flow, 4 and 5 the limit alone, 0 neither. The check mark
// is set again because SetMode clears freqContr where the fan-speed box does not apply; setChecked
// emits no clicked signal, so this causes no further redraw.
void SfpVariationWindow::showMode() {
    w_.freq->setVisible(e_.freqShown());
    w_.freq->setChecked(e_.freqContr);
    w_.valueLabel->setText(Q(e_.limitCaption()));
    for (QWidget* w : {static_cast<QWidget*>(w_.valueLabel), static_cast<QWidget*>(limit_)}) w->setVisible(e_.limitShown());
    for (QWidget* w : {static_cast<QWidget*>(w_.flowLabel), static_cast<QWidget*>(low_), static_cast<QWidget*>(lowSort_),
                       static_cast<QWidget*>(w_.flowInfo)})
        w->setVisible(e_.lowFlowShown());
}

void SfpVariationWindow::redraw() {
    w_.flowInfo->setText(Q(e_.FlowText(e_.lowFlowValue())));
    w_.testInfo->setText(Q(e_.FlowText(e_.testFlowValue())));
    // Calculated once per change and kept, so a repaint of the window does not run the curve
    // again.
    d_ = e_.Diagram();
    w_.result->setText(Q(e_.TestText()));
    w_.desc0->setText(Q(d_.desc0));
    w_.desc1->setText(Q(d_.desc1));
    plot_->update();
}

void SfpVariationWindow::paintDiagram(QWidget& w) const {
    QPainter p(&w);
    p.fillRect(w.rect(), Qt::white);
    // Per cent of the design flow and SFP, −10..110 both ways.
    auto px = [&](double x) { return (x + 10) / 120 * w.width(); };
    // Widget y grows downwards, so the axis is turned: at height 240, 100 % lies at 20 and 0 % at
    // 220.
    auto py = [&](double y) { return (110 - y) / 120 * w.height(); };
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int i = 0; i <= 100; i += 10) {
        p.drawLine(QPointF(px(i), py(100)), QPointF(px(i), py(0)));
        p.drawLine(QPointF(px(100), py(i)), QPointF(px(0), py(i)));
    }
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(QPointF(px(0), py(0)), QPointF(px(0), py(100)));
    p.drawLine(QPointF(px(0), py(0)), QPointF(px(100), py(0)));
    // Without a design SFP there are no levels to draw, and the empty grid stays.
    if (!d_.shown) return;
    p.setPen(Qt::black);
    p.drawText(QPointF(px(25), py(105)), Q(e_.DesignSfpText()) + " [kW/(m³/s)]");
    // The index of a level is its flow in per cent, so 101 levels give 100 segments.
    for (std::size_t i = 1; i < d_.levels.size(); ++i)
        p.drawLine(QPointF(px(double(i - 1)), py(d_.levels[i - 1])), QPointF(px(double(i)), py(d_.levels[i])));
    // The two lines cross at the test point.
    if (d_.test) {
        p.setPen(Qt::red);
        p.drawLine(QPointF(px(d_.testX), py(0)), QPointF(px(d_.testX), py(100)));
        p.drawLine(QPointF(px(0), py(d_.testY)), QPointF(px(100), py(d_.testY)));
    }
}

// The callback has the result before the dialog closes; with an empty store_ the dialog just
// closes.
void SfpVariationWindow::store(int kind) {
    read();
    if (store_) store_(e_.Store(kind));
    accept();
}

}  // namespace kd7
