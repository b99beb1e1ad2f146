/*
 * Serves three definition windows with one class; the kind picks the captions, the visible
 * buttons, the question-mark spots and the texts in the picture. The picture is not a widget class
 * of its own: an event filter catches the paint event of the form's picture area and draws it
 * there. A click on a spot fetches the explanation for its index and fills the explanation panel,
 * which is hidden at the start. Moving to another window closes this one first and then calls the
 * function given by the creator.
 */
#include "results/gui/balance/DefinitionDialog.h"

#include "ui_DefinitionDialog.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Where each question-mark spot sits on the picture.
const QPoint kElectricalSpots[10] = {{8, 8},    {20, 60},   {250, 30},  {390, 190}, {320, 105},
                                     {320, 150}, {560, 250}, {40, 330}, {560, 330}, {560, 170}};
// Shared by the energy and the heat window. A spot's place in the array is also the index its
// explanation is asked by, and DefinitionSpots must not give more spots than the array has.
const QPoint kSimpleSpots[4] = {{8, 8}, {20, 60}, {250, 30}, {560, 250}};

}  // namespace

DefinitionDialog::DefinitionDialog(DefinitionWindow kind, DefinitionLookup language,
                                   std::function<void(DefinitionWindow)> open, QWidget* parent)
    : QDialog(parent), kind_(kind), language_(std::move(language)), open_(std::move(open)),
      ui_(std::make_unique<Ui::DefinitionDialog>()) {
    ui_->setupUi(this);
    static const char* const names[] = {"DefinitationEnergy", "DefinitationEnergyHeat", "DefinitationEnergyElectrical"};
    // The names are picked by the enum's numeric value, so their order has to follow that of
    // DefinitionWindow.
    setObjectName(names[static_cast<int>(kind)]);
    setWindowTitle(Q(DefinitionCaption(kind, language_)));
    ui_->HEADER->setText(Q(DefinitionHeader(kind, language_)));
    ui_->Explain->hide();
    ui_->PictureArea->installEventFilter(this);
    // The buttons to the other windows, by window.
    ui_->EnergyButton->setVisible(kind == DefinitionWindow::Heat);
    // The conditions together leave the energy window without any of the three buttons.
    ui_->HeatButton->setVisible(kind != DefinitionWindow::Energy && kind != DefinitionWindow::Heat);
    ui_->ElectricalButton->setVisible(kind != DefinitionWindow::Energy);
    connect(ui_->EnergyButton, &QPushButton::clicked, this, [this] { openOther(DefinitionWindow::Energy); });
    connect(ui_->HeatButton, &QPushButton::clicked, this, [this] { openOther(DefinitionWindow::Heat); });
    connect(ui_->ElectricalButton, &QPushButton::clicked, this, [this] { openOther(DefinitionWindow::Electrical); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->ExplainClose, &QPushButton::clicked, ui_->Explain, &QWidget::hide);
    const int spots = DefinitionSpots(kind);
    for (int i = 0; i < spots; ++i) {
        // As children of the picture area, the buttons lie on top of the picture and their
        // positions count from its corner.
        auto* b = new QToolButton(ui_->PictureArea);
        b->setObjectName(QString("AskMe_%1").arg(i));
        b->setText("?");
        b->setToolTip(Q(T(5279)) + QString::number(i));
        b->move(kind == DefinitionWindow::Electrical ? kElectricalSpots[i] : kSimpleSpots[i]);
        connect(b, &QToolButton::clicked, this, [this, i] { ask(i); });
    }
}

// The form type is complete only in this source file, and unique_ptr needs that to delete it.
DefinitionDialog::~DefinitionDialog() = default;

void DefinitionDialog::openOther(DefinitionWindow w) {
    // The current window closes first; the next one comes once it has.
    auto open = open_;
    close();
    // The call waits for the next pass of the event loop. The lambda holds its own copy of the
    // function and not the dialog, so it still works if the dialog is gone by then. Without a
    // function the window just closes.
    if (open) QTimer::singleShot(0, [open, w] { open(w); });
}

void DefinitionDialog::ask(int index) {
    const DefinitionExplanation e = ExplainDefinition(kind_, index, language_);
    ui_->ExplainHeader->setText(Q(e.heading));
    QLabel* texts[] = {ui_->ExplainText_1, ui_->ExplainText_2, ui_->ExplainText_3, ui_->ExplainText_4};
    // The first text has no subheading; the null entry keeps both arrays on the same index.
    QLabel* heads[] = {nullptr, ui_->ExplainTextH_2, ui_->ExplainTextH_3, ui_->ExplainTextH_4};
    for (std::size_t i = 0; i < 4; ++i) {
        texts[i]->setText(Q(e.text[i]));
        // Texts and subheadings are set afresh on each click, and empty ones are hidden, so
        // nothing remains from the spot asked before.
        texts[i]->setVisible(!e.text[i].empty());
        if (heads[i]) {
            heads[i]->setText(Q(e.subheading[i]));
            heads[i]->setVisible(!e.subheading[i].empty());
        }
    }
    ui_->Explain->show();
    ui_->Explain->raise();
}

// isVisible() is also false while the dialog itself is not on screen.
bool DefinitionDialog::explanationShown() const { return ui_->Explain->isVisible(); }
std::string DefinitionDialog::explanationHeading() const { return ui_->ExplainHeader->text().toStdString(); }
// Counts from 1, like the label names; a number outside 1 to 4 gives an empty string.
std::string DefinitionDialog::explanationText(int i) const {
    QLabel* texts[] = {ui_->ExplainText_1, ui_->ExplainText_2, ui_->ExplainText_3, ui_->ExplainText_4};
    return i >= 1 && i <= 4 ? texts[i - 1]->text().toStdString() : std::string();
}
// Subheadings begin at 2, hence the offset: number 2 reads heads[0], and number 1 gives an empty
// string.
std::string DefinitionDialog::subheading(int i) const {
    QLabel* heads[] = {ui_->ExplainTextH_2, ui_->ExplainTextH_3, ui_->ExplainTextH_4};
    return i >= 2 && i <= 4 ? heads[i - 2]->text().toStdString() : std::string();
}

bool DefinitionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->PictureArea && event->type() == QEvent::Paint) {
        drawPicture(*ui_->PictureArea);
        // Consumes the event, so the area's own painting does not run after the picture. Drawing
        // here is allowed because the filter runs while the paint event is being delivered.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DefinitionDialog::drawPicture(QWidget& on) {
    QPainter g(&on);
    // The area's own paint handler is skipped, so the background has to be filled here.
    g.fillRect(on.rect(), Qt::white);
    const bool el = kind_ == DefinitionWindow::Electrical;
    auto box = [&](QRect r, const std::string& text, QColor fill) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(fill);
        g.drawRect(r);
        g.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, Q(text));
    };
    auto boundary = [&](QRect r, const std::string& text, QColor colour) {
        g.setPen(QPen(colour, 2, Qt::DashLine));
        // An earlier box leaves its fill colour in the painter; without this the frame would cover
        // what lies inside it.
        g.setBrush(Qt::NoBrush);
        g.drawRect(r);
        g.drawText(r.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, Q(text));
    };
    auto arrow = [&](QPoint a, QPoint b, const std::string& text) {
        g.setPen(QPen(Qt::darkBlue, 2));
        g.drawLine(a, b);
        // d is the arrow's direction with length 1 and n stands at right angles to it. From (20,
        // 110) to (180, 110) d is (1, 0) and n is (0, 1), so the head's strokes run from the tip
        // to (172, 114) and (172, 106). The lower limit of 1 avoids a division by zero when both
        // points are the same.
        const QPointF d = QPointF(b - a) / std::max(1.0, std::hypot(double(b.x() - a.x()), double(b.y() - a.y())));
        const QPointF n(-d.y(), d.x());
        const QPointF tip(b);
        g.drawLine(tip, tip - 8 * d + 4 * n);
        g.drawLine(tip, tip - 8 * d - 4 * n);
        // The pen stays black after the call, which the captions drawn straight after an arrow
        // depend on.
        g.setPen(Qt::black);
        // The text starts at the arrow's left end, 18 pixels above its higher end.
        g.drawText(QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()) - 18, 200, 16), Qt::AlignLeft, Q(text));
    };
    // System boundary 1 around all, 2 around the heat-producing units, 3 around the building.
    boundary(QRect(150, 20, 500, 390), T(el ? 5282 : 12890), QColor(0x00, 0x60, 0xC0));
    // In each pair of numbers the first is the electrical window's text, the second that of the
    // two others.
    boundary(QRect(170, 50, 200, 180), T(el ? 5283 : 4331), QColor(0xC0, 0x60, 0x00));
    boundary(QRect(400, 50, 240, 350), T(el ? 5284 : 5294), QColor(0x00, 0x90, 0x30));
    // Bought energy from outside.
    g.setPen(Qt::black);
    g.drawText(QRect(10, 30, 130, 20), Qt::AlignLeft, Q(T(5285)));
    // Ends at x 180, between the boundary's edge at 170 and the boxes that start at 190.
    arrow({20, 110}, {180, 110}, T(5287));
    arrow({20, 290}, {410, 290}, T(el ? 5288 : 12891));
    arrow({20, 370}, {410, 370}, T(el ? 5289 : 5618));
    // The heat-producing units.
    g.drawText(QRect(180, 72, 180, 18), Qt::AlignLeft, Q(T(el ? 5290 : 12892)));
    // The electrical window stacks three wide boxes; the others have four narrow ones in two
    // columns with a text below. Both fit inside the boundary from x 170 to 370.
    if (el) {
        box(QRect(190, 100, 120, 28), T(5291), QColor(0xFF, 0xF0, 0xD0));
        box(QRect(190, 145, 120, 28), T(5292), QColor(0xFF, 0xF0, 0xD0));
        box(QRect(190, 190, 120, 28), T(5293), QColor(0xD0, 0xE8, 0xFF));
    } else {
        box(QRect(190, 100, 80, 26), T(5440), QColor(0xFF, 0xF0, 0xD0));
        box(QRect(280, 100, 80, 26), T(12893), QColor(0xFF, 0xF0, 0xD0));
        box(QRect(190, 140, 80, 26), T(5291), QColor(0xFF, 0xF0, 0xD0));
        box(QRect(280, 140, 80, 26), T(5292), QColor(0xFF, 0xF0, 0xD0));
        g.drawText(QRect(190, 180, 170, 40), Qt::AlignLeft, Q(T(12894)));
    }
    // Heat delivered to the building's needs.
    arrow({370, 130}, {440, 130}, "");
    g.drawText(QRect(430, 72, 200, 18), Qt::AlignLeft, Q(T(5294)));
    // The heat arrow starts at the right edge of the units' boundary, x 370, and ends at this
    // box's left edge, x 440.
    box(QRect(440, 100, 180, 90), T(5295) + "\n" + T(4346) + ", " + T(4347) + ",\n" +
                                      T(4348),
        QColor(0xFF, 0xE0, 0xE0));
    // This box and the next are centred at y 290 and 370, level with the two long arrows for
    // bought energy; move a box and its arrow together.
    box(QRect(440, 270, 180, 40), T(5297), QColor(0xF0, 0xF0, 0xF0));
    box(QRect(440, 350, 180, 40), T(5296), QColor(0xD0, 0xE8, 0xFF));
}

}  // namespace kd7
