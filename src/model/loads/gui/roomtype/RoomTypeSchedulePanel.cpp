/*
 * Draws one schedule's day as a small diagram above a name box and two buttons, and passes what
 * the user does to optional callbacks. The constructor builds the widgets once and leaves the
 * panel hidden; after that Show fills them from each view it is given. The callbacks get the panel
 * number from construction, so one handler can serve several panels.
 */
#include "model/loads/gui/roomtype/RoomTypeSchedulePanel.h"

#include "base/Texts.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
constexpr int kPictureWidth = 170;
constexpr int kPictureHeight = 46;
// The button under the mouse is the one a click reaches.
constexpr const char* kHighlight =
    "QPushButton { padding: 1px 4px; } QPushButton:hover { background-color: #FFFF00; }";
}  // namespace

RoomTypeSchedulePanel::RoomTypeSchedulePanel(int p, QWidget* parent) : QWidget(parent), p_(p) {
    setObjectName(QString("Shedule_%1").arg(p));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(1);
    picture_ = new PictureBox(kPictureWidth, kPictureHeight, this);
    picture_->setObjectName(QString("SheduleDiagram_%1").arg(p));
    col->addWidget(picture_);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    name_ = new QLineEdit(this);
    name_->setObjectName(QString("NamnSh_%1").arg(p));
    name_->setPlaceholderText(QStringLiteral("- Namn -"));
    name_->setMinimumWidth(72);
    edit_ = new QPushButton(QStringLiteral("Editera"), this);
    edit_->setObjectName(QString("EditSh_%1").arg(p));
    edit_->setProperty("Tag", QString::number(kTextScheduleEdit));
    delete_ = new QPushButton(QStringLiteral("Ta bort"), this);
    delete_->setObjectName(QString("DelSh_%1").arg(p));
    delete_->setProperty("Tag", QString::number(kTextScheduleDelete));
    for (QPushButton* b : {edit_, delete_}) {
        b->setStyleSheet(kHighlight);
        // Inside a dialog a push button is auto-default, so Enter in the name box could otherwise
        // press "Editera" or "Ta bort".
        b->setAutoDefault(false);
    }
    row->addWidget(name_, 1);
    row->addWidget(edit_);
    row->addWidget(delete_);
    col->addLayout(row);
    connect(edit_, &QPushButton::clicked, this, [this] {
        // Tested at the click, so the owner may set the callback after construction; calling an
        // empty std::function would throw.
        if (edit) edit(p_);
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (remove) remove(p_);
    });
    // Only what the user types renames the schedule, not what the view fills in.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (renamed) renamed(p_, t.toStdString());
    });
    hide();
}

void RoomTypeSchedulePanel::Translate(const kd7::Texts& text) {
    name_->setPlaceholderText(QString::fromStdString(TextOrDefault(text, kTextScheduleName, "- Namn -")));
}

void RoomTypeSchedulePanel::Show(const SchedulePanelView& view) {
    // Taken before the visibility test, so DayLine and NightLine follow the latest view even when
    // it hides the panel.
    dayLine_ = view.dayLine;
    nightLine_ = view.nightLine;
    setVisible(view.shown);
    if (!view.shown) return;
    // A refresh while the user types must not replace the text or move the cursor, so a focused
    // box keeps its content.
    if (!name_->hasFocus()) name_->setText(QString::fromStdString(view.schedule.Namn));
    name_->setVisible(view.nameShown);
    Shema drawn = view.schedule;
    DrawingSurface& g = picture_->surface();
    g.setBackColour(RGB(255, 255, 255));
    drawn.DrawShema(0, g, 0);
    g.setFont(SurfaceFont{"Arial", 7});
    // The height of the two lines follows the schedule's maximum: 1.2 puts them at 0.24.
    const double y = 0.2 * drawn.MaxEVärde;
    g.printAt(50, y, dayLine_, 0);
    g.printAt(700, y, nightLine_, 0);
    picture_->refresh();
    // The panel covers sibling value boxes, so it has to lie on top of them.
    raise();
}

}  // namespace kd7
