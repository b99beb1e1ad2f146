/*
 * Builds the wall U-value dialog in a grid and ties its fields to the presenter, which holds the
 * wall's values. Edits in the text boxes go to the presenter as text, and the handlers then
 * refresh what depends on them: the sketch, the part's fields or the result. The boxes listen to
 * textEdited, which Qt does not emit for setText, so filling them from code does not come back as
 * an edit. The list does report changes made by code, and showing_ covers that.
 */
#include "model/envelope/gui/CalculateWall.h"

#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CalculateWall::CalculateWall(UserDialogs& ui, char decimalSign, QWidget* parent)
    : QDialog(parent), presenter_(decimalSign), ui_(ui) {
    setWindowTitle("Bestäm Uvärde");
    auto* g = new QGridLayout(this);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    g->addWidget(named(new QLabel("Antal Skikt"), "AntalSkikt"), 0, 0);
    strips_ = new QLineEdit;
    named(strips_, "NrOfPane");
    g->addWidget(strips_, 0, 1);
    pane_ = new PictureBox(360, 300);
    named(pane_, "Pane");
    pane_->installEventFilter(this);
    g->addWidget(pane_, 1, 0, 6, 2);
    strip_ = new QLabel("skt");
    band_ = new QLabel("vps");
    swatch_ = new QLabel;
    named(strip_, "skt");
    named(band_, "vps");
    named(swatch_, "vpp");
    swatch_->setFixedSize(24, 24);
    auto* marks = new QHBoxLayout;
    marks->addWidget(strip_);
    marks->addWidget(band_);
    marks->addWidget(swatch_);
    g->addLayout(marks, 7, 0, 1, 2);

    list_ = new QListWidget;
    named(list_, "Delar");
    g->addWidget(new QLabel("Delar"), 0, 2);
    g->addWidget(list_, 1, 2, 1, 2);
    auto* add = new QPushButton("Ny del");
    named(add, "NyDel");
    g->addWidget(add, 2, 3);
    const char* captions[] = {"Namn", "Area", "Uvärde"};
    const char* names[] = {"NameText", "AreaText", "UValText"};
    // The addresses of the members themselves, so the loop below sets name_, area_ and uValue_ and
    // not copies.
    QLineEdit** boxes[] = {&name_, &area_, &uValue_};
    for (int k = 0; k < 3; ++k) {
        g->addWidget(new QLabel(captions[k]), 3 + k, 2);
        *boxes[k] = new QLineEdit;
        named(*boxes[k], names[k]);
        g->addWidget(*boxes[k], 3 + k, 3);
    }
    g->addWidget(new QLabel("Resulterande Uvärde"), 6, 2);
    result_ = new QLabel;
    named(result_, "Resulttesx");
    g->addWidget(result_, 6, 3);
    auto* cancel = new QPushButton("cancel");
    named(cancel, "Cancel");
    g->addWidget(cancel, 7, 3);

    connect(strips_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // A non-empty answer is the reason for refusing the text. The return then leaves the
        // sketch and the marks as they were.
        const std::string refused = presenter_.SetStrips(t.toStdString());
        if (!refused.empty()) {
            ui_.message(refused, "Bestäm Uvärde", MessageIcon::Warning);
            return;
        }
        // Any numbers shown here belonged to a press on the former division into strips, so the
        // labels go back to their starting texts.
        strip_->setText("skt");
        band_->setText("vps");
        draw();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
        // Row -1 is Qt's value for no current row and cannot index a part. While showing_ is set,
        // the row change comes from the "Ny del" handler.
        if (showing_ || r < 0) return;
        presenter_.Select(r);
        showPart();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        if (!presenter_.AddPart()) {
            ui_.message("Väggen har redan " + std::to_string(WallUValue::kMaxParts) + " delar.", "Bestäm Uvärde",
                        MessageIcon::Warning);
            return;
        }
        // The new row is selected under showing_, so the list's handler stays out and the fields
        // are filled once, below. Rows and parts share their numbering: presenter_.current is used
        // directly as the row.
        showing_ = true;
        list_->addItem(QString());
        list_->setCurrentRow(presenter_.current);
        showing_ = false;
        showPart();
        showResult();
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetName(t.toStdString());
        if (QListWidgetItem* i = list_->item(presenter_.current)) i->setText(t);
    });
    connect(area_, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetArea(t.toStdString());
        showResult();
    });
    connect(uValue_, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetUValue(t.toStdString());
        showResult();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The list starts with one row, for the presenter's first part. Selecting it runs the handler
    // connected above, which fills the text boxes, so this must come after they are made.
    list_->addItem(QString());
    list_->setCurrentRow(0);
    showPart();
    showResult();
    draw();
}

void CalculateWall::draw() {
    presenter_.Draw(pane_->surface());
    pane_->refresh();
}

void CalculateWall::showPart() {
    const WallUValue::Part& p = presenter_.parts[static_cast<std::size_t>(presenter_.current)];
    name_->setText(Q(p.name));
    area_->setText(Q(presenter_.AreaText()));
    uValue_->setText(Q(presenter_.UValueText()));
}

void CalculateWall::showResult() { result_->setText(Q(presenter_.ResultText())); }

void CalculateWall::pressAt(QPoint p) {
    DrawingSurface& s = pane_->surface();
    // From picture pixels to the surface's own scale. With a left edge of 0, a scale width of 10
    // and a device width of 360, pixel 180 gives x = 5.
    const double x = s.scaleLeft() + p.x() * s.scaleWidth() / s.deviceWidth();
    const double y = s.scaleTop() + p.y() * s.scaleHeight() / s.deviceHeight();
    if (!presenter_.Press(x, y)) return;
    draw();
    strip_->setText(QString::number(presenter_.markedStrip));
    band_->setText(QString::number(presenter_.markedBand));
    const Colour c = presenter_.cell(presenter_.markedStrip, presenter_.markedBand).colour;
    swatch_->setStyleSheet(QString("background-color: %1").arg(ToQColor(c).name()));
}

bool CalculateWall::eventFilter(QObject* o, QEvent* e) {
    if (o == pane_ && e->type() == QEvent::MouseButtonPress) {
        pressAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        // Returning true ends the press here; other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kd7
