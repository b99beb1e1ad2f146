/*
 * Shows a WindPressurePresenter and keeps it in step with the form. A change in a box, the terrain
 * list or the switch runs calc(), which copies them all into form_, calculates, and lets push()
 * write everything back and redraw the pictures. ready_ is false during construction and while
 * calc() pushes, so the rewritten boxes do not start calc() again.
 */
#include "model/ventilation/gui/calculators/WindPressureWindow.h"

#include "ui_WindPressure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kd7 {

WindPressureWindow::WindPressureWindow(char decimalSign, QWidget* parent, Texts text)
    : QDialog(parent), ui_(std::make_unique<Ui::WindPressure>()), form_(decimalSign, std::move(text)) {
    ui_->setupUi(this);
    for (const auto& t : WindPressurePresenter::TerrainItems()) ui_->LokFor->addItem(QString::fromStdString(t));
    ui_->LokFor->setCurrentIndex(0);
    push();
    for (int i = 0; i <= 30; ++i)
        if (QLineEdit* e = box(i)) connect(e, &QLineEdit::textChanged, this, [this] { calc(); });
    connect(ui_->AutoForm, &QCheckBox::toggled, this, [this] { calc(); });
    connect(ui_->LokFor, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { calc(); });
    connect(ui_->ok, &QPushButton::clicked, this, &QDialog::reject);
    ready_ = true;
}

WindPressureWindow::~WindPressureWindow() = default;

// Finds a box by object name, "Indata_25" for 25. The result is null if the form has no such box,
// hence the tests in the callers.
QLineEdit* WindPressureWindow::box(int i) const { return findChild<QLineEdit*>("Indata_" + QString::number(i)); }

void WindPressureWindow::calc() {
    if (!ready_) return;
    for (int i = 0; i <= 30; ++i)
        if (QLineEdit* e = box(i)) form_.Indata[static_cast<std::size_t>(i)] = e->text().toStdString();
    form_.LokFor = std::max(0, ui_->LokFor->currentIndex());
    form_.AutoForm = ui_->AutoForm->isChecked();
    form_.Calc();
    ready_ = false;
    push();
    ready_ = true;
}

void WindPressureWindow::push() {
    for (int i = 0; i <= 30; ++i)
        if (QLineEdit* e = box(i)) {
            const QString t = QString::fromStdString(form_.Indata[static_cast<std::size_t>(i)]);
            // Leaving an equal text alone keeps the cursor in the box being typed in.
            if (e->text() != t) e->setText(t);
        }
    for (int j = 0; j < kWindSurfaces; ++j)
        if (QLineEdit* e = box(WindPressurePresenter::FormBox(j))) e->setEnabled(form_.FormBoxesEnabled());
    ui_->ResLabel_0->setText(QString::fromStdString(form_.ResLabel[0]));
    ui_->ResLabel_1->setText(QString::fromStdString(form_.ResLabel[1]));
    draw();
}

void WindPressureWindow::draw() {
    // Parsed again from the box texts, so an angle that is no number is drawn as 0.
    const WindPressureInput in = form_.Input();
    constexpr double kDeg = 3.14 / 180;
    // The wind arrow along the incidence angle: a shaft of 100 and two head strokes of 85.
    QPixmap arrow(110, 110);
    arrow.fill(Qt::white);
    {
        // The block ends the painter before the pixmap is handed to the label.
        QPainter g(&arrow);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::black, 4));
        const double t = std::clamp(in.incidence, -90.0, 90.0);
        const QPointF tip(5, 55);
        // Screen y grows downwards, hence the minus: an incidence of 20 puts the far end of the
        // shaft near (99, 21).
        auto at = [&](double len, double a) { return tip + QPointF(len * std::cos(a * kDeg), -len * std::sin(a * kDeg)); };
        g.drawLine(tip, at(100, t));
        g.drawLine(at(100, t), at(85, t + 5));
        g.drawLine(at(100, t), at(85, t - 5));
    }
    ui_->Arrow->setPixmap(arrow);
    // Each roof slope rising at its angle, the leeward one mirrored.
    QLabel* roofs[] = {ui_->RoofAngleD_0, ui_->RoofAngleD_1};
    for (int k = 0; k < 2; ++k) {
        QPixmap p(110, 110);
        p.fill(Qt::white);
        QPainter g(&p);
        g.setPen(QPen(Qt::darkGray, 6));
        // Stops short of 90 degrees, where the tangent has no finite value.
        const double a = std::clamp(in.roofAngle[static_cast<std::size_t>(k)], -89.0, 89.0);
        // The horizontal run is 90, so 45 degrees rises about 90, while 60 would rise about 156
        // and is held at 100, the top edge of the picture.
        const double rise = std::clamp(90 * std::tan(a * kDeg), -100.0, 100.0);
        const double x0 = k == 0 ? 10 : 100, x1 = k == 0 ? 100 : 10;
        g.drawLine(QPointF(x0, 100), QPointF(x1, 100 - rise));
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(QPointF(5, 100), QPointF(105, 100));
        roofs[k]->setPixmap(p);
    }
}

}  // namespace kd7
