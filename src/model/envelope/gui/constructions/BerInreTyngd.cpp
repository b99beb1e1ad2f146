/*
 * Draws the curve of a typed curve factor in a small modal-style window. The constructor builds
 * the box, the picture and the buttons, and each change of the text runs Redraw, which reads the
 * box again and paints a new pixmap. Nothing is kept between two drawings except the text in the
 * box.
 */
#include "model/envelope/gui/constructions/BerInreTyngd.h"

#include "model/envelope/records/InternalMassCurve.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

BerInreTyngd::BerInreTyngd(const TextTable* texts, QWidget* parent) : QDialog(parent) {
    setObjectName("BerInreTyngd");
    // Stays empty without a table; Caption is then given just the built-in Swedish words.
    Texts text;
    if (texts) text = [texts](int n) { return texts->Strings(n); };
    setWindowTitle(Caption(text, 16310, "Beräkna inre tyngd"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Caption(text, 16311, "Kurvfaktor"), this));
    kurvfaktor_ = new QLineEdit(QStringLiteral("0.1"), this);
    kurvfaktor_->setObjectName("kurvfaktor");
    row->addWidget(kurvfaktor_);
    top->addLayout(row);
    graf_ = new QLabel(this);
    graf_->setObjectName("graf");
    graf_->setFixedSize(420, 240);
    top->addWidget(graf_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(Caption(text, 16, "OK"), this);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton(Caption(text, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Both only close: the window hands nothing back.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(kurvfaktor_, &QLineEdit::textChanged, this, [this] { Redraw(); });
    if (texts) SetFormLanguageTexts(*this, *texts);
    // The box got its first text before the signal was connected, so the first picture must be
    // drawn by hand.
    Redraw();
}

void BerInreTyngd::Redraw() {
    const QSize size = graf_->size();
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // x −1 … 25, y 11 at the top to −1 at the bottom.
    auto X = [&](double x) { return (x + 1) / 26.0 * size.width(); };
    // With a height of 240, y 10 lands at pixel 20 and y 0 at 220: larger values lie higher, while
    // pixels count downwards.
    auto Y = [&](double y) { return (11 - y) / 12.0 * size.height(); };
    p.setPen(Qt::black);
    p.drawRect(QRectF(QPointF(X(0), Y(10)), QPointF(X(10), Y(0))));
    p.drawRect(QRectF(QPointF(X(10), Y(10)), QPointF(X(24), Y(0))));
    QString t = kurvfaktor_->text().trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double k = t.toDouble(&ok);
    const auto points = ok ? InternalMassCurve(k) : std::vector<std::pair<double, double>>{};
    p.setPen(QPen(Qt::red, 2));
    // Starts at 1 because each line joins a point to the one before; an empty or single-point
    // curve draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        p.drawLine(QPointF(X(points[i - 1].first), Y(points[i - 1].second)),
                   QPointF(X(points[i].first), Y(points[i].second)));
    // The painter must let go of the pixmap before the label takes it.
    p.end();
    graf_->setPixmap(pm);
}

}  // namespace kd7
