/*
 * Puts the fan-power presenter on screen: input boxes, a mode list, a painted diagram and the
 * buttons that hand over a result. Data goes round in three steps: read copies all controls into
 * the presenter, showMode adapts the visible boxes to the mode, and redraw recalculates and shows
 * the outcome. The diagram is kept as a member, so painting only draws what redraw last computed.
 * Closing with a result goes through store, which reads the controls once more.
 */
#include "model/ventilation/gui/system/sfp/SfpDesignWindow.h"

#include "model/ventilation/gui/system/sfp/SfpWindowParts.h"

#include "model/ventilation/gui/views/PaintedPlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SfpDesignWindow::SfpDesignWindow(SfpDesignPresenter::Inputs in, UserDialogs& ui, std::string percentWord,
                                 std::function<void(const SfpDesignPresenter::Result&)> store, QWidget* parent)
    : QDialog(parent), e_(std::move(in), ui), store_(std::move(store)) {
    setObjectName("V_CAV_SFP_12");
    setWindowTitle("SFP");
    // Keeps its own copy of the texts, so it does not depend on the presenter.
    const auto said = [t = e_.text()](int n, const char* builtIn) { return Q(TextOrDefault(t, n, builtIn)); };
    auto* g = new QGridLayout(this);
    // These steps use widgets that are created further down, so none of them may run before the
    // constructor has made them all.
    const SfpWindowSteps steps{[this] { read(); }, [this] { showMode(); }, [this] { redraw(); }};
    auto line = [this, &steps](const char* name, const std::string& text) {
        return SfpFlowBox(*this, name, text, steps);
    };
    auto units = [this, &percentWord, &steps](const char* name, int index) {
        return SfpUnitList(*this, name, percentWord, index, steps);
    };
    dimFlow_ = line("DimFlow_", e_.dimFlow);
    dimSort_ = units("DimFlowSort", e_.dimSort);
    dimSfp_ = line("DimSFP_", e_.dimSfp);
    breakSfp_ = line("BreakSFP_", e_.breakSfp);
    breakFlow_ = line("BreakFlow_", e_.breakFlow);
    // Index 0 matches the presenter's initial break unit, as it does for the test flow below.
    breakSort_ = units("BreakFlowSort", 0);
    testFlow_ = line("TestFlöde", "");
    testSort_ = units("TestFlödeSort", 0);
    // Picking a mode can give the presenter a new break SFP. The box must be rewritten here, or
    // the next read would copy the old text back over it.
    w_ = MakeSfpCommonWidgets(*this, e_.text(), e_.ModeTexts(), e_.mode(), e_.freqContr, steps, [this](int m) {
        e_.SetMode(m);
        breakSfp_->setText(Q(e_.breakSfp));
    });
    auto* help = new QLabel(Q(e_.Advice()), this);
    help->setObjectName("HelpText");
    help->setWordWrap(true);

    // The last widget of each grid row advances the counter, so a widget added to a row must go
    // before the one that carries the increment.
    int row = 0;
    g->addWidget(new QLabel(said(19900, "Dimensionerande flöde"), this), row, 0);
    g->addWidget(dimFlow_, row, 1);
    g->addWidget(dimSort_, row++, 2);
    g->addWidget(new QLabel(said(19901, "Aktuell SFP vid dimensionerande flöde") + " [kW/(m³/s)]", this), row, 0);
    g->addWidget(dimSfp_, row++, 1);
    g->addWidget(new QLabel(said(19902, "SFP's variation med avseende på luftflödet"), this), row, 0);
    g->addWidget(w_.mode, row++, 1, 1, 2);
    g->addWidget(w_.freq, row++, 0);
    g->addWidget(w_.valueLabel, row, 0);
    g->addWidget(breakSfp_, row++, 1);
    g->addWidget(w_.flowLabel, row, 0);
    g->addWidget(breakFlow_, row, 1);
    g->addWidget(breakSort_, row, 2);
    g->addWidget(w_.flowInfo, row++, 3);
    g->addWidget(w_.desc0, row++, 0, 1, 4);
    g->addWidget(w_.desc1, row++, 0, 1, 4);
    plot_ = new PaintedPlot([this](QWidget& w) { paintDiagram(w); }, QSize(360, 220), this);
    plot_->setObjectName("SFPGraph");
    g->addWidget(plot_, row++, 0, 1, 4);
    g->addWidget(new QLabel(said(19905, "Prova SFP för ett visst flöde: Flöde"), this), row, 0);
    g->addWidget(testFlow_, row, 1);
    g->addWidget(testSort_, row, 2);
    g->addWidget(w_.testInfo, row++, 3);
    g->addWidget(w_.result, row++, 0, 1, 4);
    g->addWidget(help, row++, 0, 1, 4);
    AddSfpButtons(*this, *g, row, e_.text(), [this](int kind) { this->store(kind); });
    older_ = new QPushButton(said(19908, "Äldre menyn"), this);
    older_->setObjectName("Old");
    // Push buttons in a dialog are auto-default, so without this the Enter key could trigger the
    // button.
    older_->setAutoDefault(false);
    // Stays disabled until SetOpenOlder supplies an action.
    older_->setEnabled(false);
    g->addWidget(older_, row + 1, 0);
    // Both calls need every widget in place, hence their position at the end.
    showMode();
    redraw();
}

void SfpDesignWindow::SetOpenOlder(std::function<void()> open) {
    // The state is set before the function is moved into the connection, since a moved-from
    // function can no longer be relied on for the test.
    older_->setEnabled(static_cast<bool>(open));
    if (open) connect(older_, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
}

// Copies raw texts and list positions without checking them; the presenter parses them when it
// needs a value. The position in a unit list is the unit's number.
void SfpDesignWindow::read() {
    e_.dimFlow = dimFlow_->text().toStdString();
    e_.dimSort = dimSort_->currentIndex();
    e_.dimSfp = dimSfp_->text().toStdString();
    e_.breakSfp = breakSfp_->text().toStdString();
    e_.breakFlow = breakFlow_->text().toStdString();
    e_.breakSort = breakSort_->currentIndex();
    e_.testFlow = testFlow_->text().toStdString();
    e_.testSort = testSort_->currentIndex();
    e_.freqContr = w_.freq->isChecked();
}

void SfpDesignWindow::showMode() {
    w_.freq->setVisible(e_.freqShown());
    // Written back because SetMode clears the flag for modes that do not offer it.
    w_.freq->setChecked(e_.freqContr);
    // The casts give the list one common element type, which the differing widget classes would
    // not provide.
    for (QWidget* w : {static_cast<QWidget*>(w_.valueLabel), static_cast<QWidget*>(breakSfp_)})
        w->setVisible(e_.breakSfpShown());
    w_.valueLabel->setText(Q(e_.breakSfpCaption() + " [kW/(m³/s)]"));
    for (QWidget* w : {static_cast<QWidget*>(w_.flowLabel), static_cast<QWidget*>(breakFlow_),
                       static_cast<QWidget*>(breakSort_), static_cast<QWidget*>(w_.flowInfo)})
        w->setVisible(e_.breakFlowShown());
}

void SfpDesignWindow::redraw() {
    w_.flowInfo->setText(Q(e_.FlowText(e_.breakFlowValue())));
    w_.testInfo->setText(Q(e_.FlowText(e_.testFlowValue())));
    // Stored before the repaint is requested, because paintDiagram reads it later from the event
    // loop.
    d_ = e_.Diagram();
    w_.result->setText(Q(e_.TestText()));
    w_.desc0->setText(Q(d_.desc0));
    w_.desc1->setText(Q(d_.desc1));
    // Without a positive design flow and design SFP there is no diagram, and the plot is hidden.
    plot_->setVisible(d_.shown);
    plot_->update();
}

void SfpDesignWindow::paintDiagram(QWidget& w) const {
    QPainter p(&w);
    p.fillRect(w.rect(), Qt::white);
    // Besides having nothing to draw, an axis with end 0 would divide by zero in the mapping, and
    // its grid step of 0 would keep the loops below from ending.
    if (!d_.shown || !(d_.flow.end > 0) || !(d_.sfp.end > 0)) return;
    const double X = d_.flow.end, Y = d_.sfp.end;
    // A margin of a tenth of the axis surrounds the plot: x = 0 lands at 0.1 / 1.2, about 8% of
    // the width, and x = X at about 92%. The vertical mapping is turned round, because widget
    // coordinates grow downwards.
    auto px = [&](double x) { return (x + 0.1 * X) / (1.2 * X) * w.width(); };
    auto py = [&](double y) { return (1.1 * Y - y) / (1.2 * Y) * w.height(); };
    p.setPen(QColor(0xF8, 0xF8, 0xF8));
    // The tenth of a step added to the bound lets the last line appear even when repeated addition
    // has drifted slightly past the end.
    for (double x = 0; x <= X + d_.flow.grid / 10; x += d_.flow.grid) p.drawLine(QPointF(px(x), py(Y)), QPointF(px(x), py(0)));
    for (double y = 0; y <= Y + d_.sfp.grid / 10; y += d_.sfp.grid) p.drawLine(QPointF(px(X), py(y)), QPointF(px(0), py(y)));
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    // Label lines come after the grid, so the darker ones cover the paler ones where they
    // coincide. Each reaches 1% past the axis as a tick.
    for (double x = 0; x <= X + d_.flow.label / 10; x += d_.flow.label) {
        p.drawLine(QPointF(px(x), py(Y)), QPointF(px(x), py(-0.01 * Y)));
        p.drawText(QPointF(px(x) - 8, py(0) + 14), Q(SfpFixed(x, 1, e_.decimalSign())));
    }
    for (double y = 0; y <= Y + d_.sfp.label / 10; y += d_.sfp.label) {
        p.drawLine(QPointF(px(X), py(y)), QPointF(px(-0.01 * X), py(y)));
        p.drawText(QPointF(2, py(y) + 4), Q(SfpFixed(y, 1, e_.decimalSign())));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(px(0.05 * X), py(1.05 * Y)), "[kW/(m³/s)]");
    p.drawText(QPointF(px(0.75 * X), py(0.05 * Y)), "[l/s.m2)]");
    // Starting at the second point joins neighbours in pairs; an empty curve draws nothing.
    for (std::size_t i = 1; i < d_.curve.size(); ++i)
        p.drawLine(QPointF(px(d_.curve[i - 1].first), py(d_.curve[i - 1].second)),
                   QPointF(px(d_.curve[i].first), py(d_.curve[i].second)));
    if (d_.test) {
        p.setPen(Qt::red);
        const double tq = d_.testFlow, ts = d_.testSfp;
        // The two red lines span the whole plot and cross at the test point.
        p.drawLine(QPointF(px(0), py(ts)), QPointF(px(X), py(ts)));
        p.drawLine(QPointF(px(tq), py(0)), QPointF(px(tq), py(Y)));
    }
}

void SfpDesignWindow::store(int kind) {
    // Takes in the controls as they stand at the click, so the result matches what is on screen.
    // The callback may be empty; the dialog then just closes as accepted.
    read();
    const SfpDesignPresenter::Result r = e_.Store(kind);
    if (store_) store_(r);
    accept();
}

}  // namespace kd7
