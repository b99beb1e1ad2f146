/*
 * Connects the wall form to a `WallUValue` presenter, which holds the strips, the parts and the
 * marked band. An edit goes to the presenter first, and the displays it affects are then read back
 * from there: the sketch, the fields of the chosen part or the result. The fields report through
 * textEdited, which stays silent when code fills them, so showing a part does not come back as an
 * edit. Presses on the sketch arrive through an event filter on the picture.
 */
#include "model/envelope/gui/uvalue/CalculateWall.h"

#include "ui_CalculateWall.h"

#include "model/envelope/gui/facades/FormCaptions.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CalculateWall::CalculateWall(UserDialogs& ui, char decimalSign, QWidget* parent, Texts text)
    : QDialog(parent), presenter_(decimalSign), ui_(ui), text_(std::move(text)),
      form_(std::make_unique<Ui::CalculateWall>()) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, text_,
                      {{"", 16492}, {"AntalSkikt", 16106}, {"DelarLabel", 16493}, {"NyDel", 16080},
                       {"NameLabel", 10278}, {"AreaLabel", 2490}, {"UValLabel", 4159}, {"ResultLabel", 16494},
                       {"Cancel", 5020}});
    form_->Pane->installEventFilter(this);

    connect(form_->NrOfPane, &QLineEdit::textEdited, this, [this](const QString& t) {
        // An empty answer means the count was taken. After a refusal the sketch and the marks stay
        // as they are.
        const std::string refused = presenter_.SetStrips(t.toStdString());
        if (!refused.empty()) {
            // The presenter's refusal is Swedish; the user reads it in the chosen language.
            ui_.message(TextWith(text_, 16926, "Antal skikt ska vara ett tal från 1 till %1.",
                                 {std::to_string(WallUValue::kMaxStrips)}),
                        TextOrDefault(text_, 16492, "Bestäm U-värde"), MessageIcon::Warning);
            return;
        }
        // The strips are new: no band is marked.
        showNoMark();
        draw();
    });
    connect(form_->Delar, &QListWidget::currentRowChanged, this, [this](int r) {
        // showing_ is set while code changes the list itself, and the row is -1 when the list has
        // no current row.
        if (showing_ || r < 0) return;
        presenter_.Select(r);
        showPart();
    });
    connect(form_->NyDel, &QPushButton::clicked, this, [this] {
        if (!presenter_.AddPart()) {
            ui_.message(TextOrDefault(text_, 16495, "Väggen har redan") + " " + std::to_string(WallUValue::kMaxParts) +
                            " " + TextOrDefault(text_, 16496, "delar."),
                        TextOrDefault(text_, 16492, "Bestäm U-värde"), MessageIcon::Warning);
            return;
        }
        // A list row is the index of a part in the presenter, so the item is added only after the
        // presenter took the part. The flag keeps the new current row from running the selection
        // handler; the fields are filled once below.
        showing_ = true;
        form_->Delar->addItem(QString());
        form_->Delar->setCurrentRow(presenter_.current);
        showing_ = false;
        showPart();
        showResult();
    });
    connect(form_->NameText, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetName(t.toStdString());
        if (QListWidgetItem* i = form_->Delar->item(presenter_.current)) i->setText(t);
    });
    connect(form_->AreaText, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetArea(t.toStdString());
        showResult();
    });
    connect(form_->UValText, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetUValue(t.toStdString());
        showResult();
    });
    connect(form_->Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The first part's row. showing_ is false here, so choosing the row also runs the handler and
    // selects part 0 in the presenter.
    form_->Delar->addItem(QString());
    form_->Delar->setCurrentRow(0);
    showNoMark();
    showPart();
    showResult();
    draw();
}

// Defined here, where the generated form class is complete, as the unique_ptr needs that to delete
// it.
CalculateWall::~CalculateWall() = default;

PictureBox* CalculateWall::pane() const { return form_->Pane; }

void CalculateWall::draw() {
    presenter_.Draw(form_->Pane->surface());
    form_->Pane->refresh();
}

// Needs a valid current index: the part is fetched without a check, already during construction.
void CalculateWall::showPart() {
    const WallUValue::Part& p = presenter_.parts[static_cast<std::size_t>(presenter_.current)];
    form_->NameText->setText(Q(p.name));
    form_->AreaText->setText(Q(presenter_.AreaText()));
    form_->UValText->setText(Q(presenter_.UValueText()));
}

void CalculateWall::showNoMark() {
    form_->skt->setText(QStringLiteral("–"));
    form_->vps->setText(QStringLiteral("–"));
    form_->vpp->setStyleSheet(QString());
}

void CalculateWall::showResult() { form_->Resulttesx->setText(Q(presenter_.ResultText())); }

void CalculateWall::pressAt(QPoint p) {
    DrawingSurface& s = form_->Pane->surface();
    // Turns pixels into the drawing's own scale. On a picture 200 pixels wide whose scale starts
    // at 0 and is 10 wide, pixel 50 becomes 0 + 50 * 10 / 200 = 2.5.
    const double x = s.scaleLeft() + p.x() * s.scaleWidth() / s.deviceWidth();
    const double y = s.scaleTop() + p.y() * s.scaleHeight() / s.deviceHeight();
    // A press the presenter does not take leaves the sketch and the earlier mark standing.
    if (!presenter_.Press(x, y)) return;
    draw();
    form_->skt->setText(QString::number(presenter_.markedStrip));
    form_->vps->setText(QString::number(presenter_.markedBand));
    const Colour c = presenter_.cell(presenter_.markedStrip, presenter_.markedBand).colour;
    form_->vpp->setStyleSheet(QString("background-color: %1").arg(ToQColor(c).name()));
}

bool CalculateWall::eventFilter(QObject* o, QEvent* e) {
    // The type is checked before the cast to a mouse event. Returning true ends the press here, so
    // the picture itself does not receive it.
    if (o == form_->Pane && e->type() == QEvent::MouseButtonPress) {
        pressAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kd7
