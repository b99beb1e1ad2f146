/*
 * Lays out the panel's boxes, types and plot, and keeps what they show in step with one set of
 * values, v_. An edit or a chosen type first changes v_, then calls redraw, which rebuilds the
 * part-load texts and the diagram d_ and asks the plot to repaint; paintDiagram only reads the
 * finished d_. The SFP at full flow also runs both ways to the editor's own box, which is held by
 * reference and must outlive the panel.
 */
#include "model/ventilation/gui/system/FanPowerPanelWindow.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/views/PaintedPlot.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <functional>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }


}  // namespace

FanPowerPanelWindow::FanPowerPanelWindow(QLineEdit& sfpBox, FanPowerPanelValues values, double qmax,
                                         char decimalSign, QWidget* parent, const kd7::Texts& text)
    : QDialog(parent), sfpBox_(sfpBox), v_(std::move(values)), qmax_(qmax), sign_(decimalSign) {
    setObjectName("SFPSpec");
    // Holds the text source by reference, which is enough because said is used only while the
    // constructor runs; the connected lambdas below must not capture it.
    const auto said = [&text](int n, const char* builtIn) { return Q(TextOrDefault(text, n, builtIn)); };
    const QString perFlow = " [kW/(m³/s)]";
    setWindowTitle(said(16751, "Specifik Fläkteleffekt ( SFP )"));
    auto* g = new QGridLayout(this);
    auto box = [this](const char* name, const std::string& text) {
        auto* e = new QLineEdit(Q(text), this);
        e->setObjectName(name);
        return e;
    };
    fantal2_ = box("Fantal2", v_.sfpMax);
    sfp0_ = box("SFP_FlowData_M_0", v_.sfpMax);
    zero_ = box("SFP_ZeroFlow_M", v_.zeroFlow);
    exponent_ = box("SFP_Exponent_M", v_.exponent);
    int row = 0;
    g->addWidget(new QLabel(said(16751, "Specifik Fläkteleffekt ( SFP )") + perFlow, this), row, 0);
    g->addWidget(fantal2_, row++, 1);
    g->addWidget(new QLabel(said(16752, "SFP vid max/normflöde") + perFlow, this), row, 0);
    g->addWidget(sfp0_, row++, 1);
    g->addWidget(new QLabel(said(16753, "Lägsta eleffekt för fläkt vid drift (Val1) [ 0 - 1 ]"), this), row, 0);
    g->addWidget(zero_, row++, 1);
    const QString typeTexts[4] = {said(16754, "eget värde"), said(16755, "Ej Varvtalsstyrning fläkt (2)"),
                                  said(16756, "Varvtalsstyrning fläkt (2.5)"), said(16757, "System utan förluster (3.0)")};
    for (int i = 0; i < 4; ++i) {
        types_[i] = new QRadioButton(typeTexts[i], this);
        types_[i]->setObjectName(QString("SFP_ExponentType_M_%1").arg(i));
        // Checking a button in code does not emit clicked, so opening the panel leaves the stored
        // exponent as it came.
        types_[i]->setChecked(i == v_.exponentType);
        g->addWidget(types_[i], row++, 0);
        connect(types_[i], &QRadioButton::clicked, this, [this, i] {
            // The type changes v_ first and the box then takes its exponent from there. Since
            // setText emits no textEdited, redraw has to be called here. With type 2 and a comma
            // as sign the box shows 2,5 and is disabled.
            FanPowerPanel::ChooseExponentType(v_, i, sign_);
            exponent_->setText(Q(v_.exponent));
            exponent_->setEnabled(v_.exponentEnabled);
            redraw();
        });
    }
    g->addWidget(new QLabel(said(16758, "Förändringsvärde av eleffekt (Val2)"), this), row, 0);
    g->addWidget(exponent_, row++, 1);
    exponent_->setEnabled(v_.exponentEnabled);
    const QString helpTexts[4] = {Q(TextWith(text, 16759, "SFP vid %1% flöde", {"50"})),
                                  Q(TextWith(text, 16759, "SFP vid %1% flöde", {"25"})),
                                  Q(TextWith(text, 16759, "SFP vid %1% flöde", {"10"})), said(16760, "SFP vid noll flöde")};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(helpTexts[i] + perFlow, this), row, 0);
        help_[i] = new QLabel(this);
        help_[i]->setObjectName(QString("SFPSpechelp_M_%1").arg(i));
        g->addWidget(help_[i], row++, 1);
    }
    // The run's fan power follows the fan's control curve; this panel's
    // curve is kept with the project and drawn here only.
    auto* note = new QLabel(said(16761, "Upplysning: Val1 och Val2 sparas med projektet men påverkar inte beräkningen"),
                            this);
    note->setObjectName("SFP_Curve_Info");
    note->setWordWrap(true);
    g->addWidget(note, row++, 0, 1, 2);
    plot_ = new PaintedPlot([this](QWidget& w) { paintDiagram(w); }, QSize(320, 180), this);
    plot_->setObjectName("FanPower");
    g->addWidget(plot_, row++, 0, 1, 2);
    auto* ok = new QPushButton(said(16, "OK"), this);
    ok->setObjectName("SpecFanOk");
    // In a dialog Enter presses an auto-default button. With both buttons opted out, Enter in a
    // box neither presses OK nor hides the panel.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(said(10092, "Avbryt"), this);
    cancel->setObjectName("SpecFanCancel");
    cancel->setAutoDefault(false);
    g->addWidget(ok, row, 0);
    g->addWidget(cancel, row, 1);
    // The panel's values stay in its boxes; OK keeps it open.
    connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

    // The three views of the SFP at full flow are one value.
    auto sfpTyped = [this](QLineEdit* from) {
        v_.sfpMax = from->text().toStdString();
        for (QLineEdit* e : {fantal2_, sfp0_, &sfpBox_})
            if (e != from && e->text() != from->text()) e->setText(from->text());
        redraw();
    };
    // textEdited fires for the user's typing, not for setText, so the copies made by sfpTyped do
    // not call it again. Text that code sets in the editor's box does not reach the panel by this
    // route.
    connect(fantal2_, &QLineEdit::textEdited, this, [sfpTyped, this] { sfpTyped(fantal2_); });
    connect(sfp0_, &QLineEdit::textEdited, this, [sfpTyped, this] { sfpTyped(sfp0_); });
    connect(&sfpBox_, &QLineEdit::textEdited, this, [sfpTyped, this] { sfpTyped(&sfpBox_); });
    connect(zero_, &QLineEdit::textEdited, this, [this] {
        v_.zeroFlow = zero_->text().toStdString();
        redraw();
    });
    connect(exponent_, &QLineEdit::textEdited, this, [this] {
        v_.exponent = exponent_->text().toStdString();
        redraw();
    });
    // Comes last, as redraw writes to the help labels and the plot, which must exist by then.
    redraw();
}

void FanPowerPanelWindow::redraw() {
    const auto t = FanPowerPanel::PartLoadTexts(v_, sign_);
    for (int i = 0; i < 4; ++i) help_[i]->setText(Q(t[i]));
    // d_ is replaced before update, which only schedules the painting, so the paint sees the new
    // diagram.
    d_ = FanPowerPanel::Diagram(v_, qmax_);
    plot_->update();
}

void FanPowerPanelWindow::paintDiagram(QWidget& w) const {
    QPainter p(&w);
    p.fillRect(w.rect(), Qt::white);
    // Leaves before the scaling below, where a range of 0 would make Y divide by 0.
    if (d_.empty) return;
    // x from −5 to 105 % of the full flow, y with 5 % room above and below.
    const double r = d_.top - d_.bottom;
    const double y0 = d_.top + 0.05 * r, y1 = d_.bottom - 0.05 * r;
    // The 110 units from −5 to 105 fill the width: at 330 pixels 0 % lies at 15 and 100 % at 315.
    // Y runs downwards from y0 over 1.1 · r, so at 220 pixels top lies at 10 and bottom at 210.
    auto X = [&](double x) { return (x + 5) / 110 * w.width(); };
    auto Y = [&](double y) { return (y0 - y) / (y0 - y1) * w.height(); };
    p.setPen(QColor(192, 192, 192));
    for (double y : {d_.top, (d_.top + d_.bottom) / 2, d_.bottom}) p.drawLine(QPointF(X(0), Y(y)), QPointF(X(100), Y(y)));
    p.drawLine(QPointF(X(0), Y(d_.bottom)), QPointF(X(0), Y(d_.top)));
    for (int x = 0; x <= 100; x += 10) p.drawLine(QPointF(X(x), Y(d_.bottom)), QPointF(X(x), Y(d_.bottom + 0.04 * r)));
    // The user's own SFP at a hygiene flow: the flow's line and the power it gives.
    for (const FanPowerDiagram::Marker& m : d_.markers) {
        p.drawLine(QPointF(X(m.x), Y(d_.bottom)), QPointF(X(m.x), Y(d_.top)));
        p.drawLine(QPointF(X(0), Y(m.power)), QPointF(X(m.x), Y(m.power)));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(X(-2), Y(d_.bottom + 0.2 * r)), QStringLiteral("0"));
    p.drawText(QPointF(X(60), Y(d_.bottom + 0.2 * r)), Q(" " + v_.flowUnit));
    // drawText places the baseline: 12 pixels down puts the top label under its line, while the
    // other two scale labels sit 2 pixels above theirs.
    p.drawText(QPointF(X(-5), Y(d_.top) + 12), Q(GeneralText(d_.top, sign_)));
    p.drawText(QPointF(X(-5), Y((d_.top + d_.bottom) / 2) - 2), Q(GeneralText((d_.top + d_.bottom) / 2, sign_)));
    p.drawText(QPointF(X(-5), Y(d_.bottom) - 2), Q(GeneralText(d_.bottom, sign_)) + " [W/m²]");
    // Diagram fills 101 levels, the index being the per cent of full flow, before it can set empty
    // to false, so both indices exist here.
    for (int i = 1; i <= 100; ++i)
        p.drawLine(QPointF(X(i - 1), Y(d_.levels[i - 1])), QPointF(X(i), Y(d_.levels[i])));
}

}  // namespace kd7
