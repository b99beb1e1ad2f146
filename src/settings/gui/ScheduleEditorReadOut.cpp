// The schedule editor's selected row: its read-out boxes under the diagram,
// and dragging a change's step or a row's level on the diagram.
#include "platform/gui/QtDrawingSurface.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "ui_ScheduleEditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include <cmath>

namespace kd7 {

namespace {
constexpr int kTextFrom = 17900;
constexpr int kTextTo = 17901;
constexpr int kTextChangeAt = 17902;
constexpr int kTextValue = 17903;
constexpr int kTextOffState = 17904;
// How near a step or a level a press must be to take hold of it, in pixels.
constexpr double kGripPixels = 6;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Clock(float minutes) { return Q(ScheduleEditModel::Klockslag(static_cast<int>(std::lround(minutes)))); }

// A level dragged lands on a round value: a hundredth of the scale's top,
// rounded down to a power of ten.
float LevelStep(float top) { return top > 0 ? static_cast<float>(std::pow(10.0, std::floor(std::log10(top / 100)))) : 0; }
}  // namespace

void ScheduleEditorWindow::buildReadOut() {
    const int y = form_->twv_2->y();
    const auto label = [&](const char* name, int n, const char* fallback, int x, int w) {
        auto* l = new QLabel(Q(textOr(n, fallback)), this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 22);
    };
    const auto box = [&](const char* name, int x) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, 52, 22);
        return e;
    };
    label("twv_l0", kTextFrom, "från kl", 470, 48);
    box("twv_0", 518)->setReadOnly(true);
    label("twv_l1", kTextTo, "till kl", 576, 42);
    box("twv_1", 618)->setReadOnly(true);
    label("twv_l3", kTextChangeAt, "Vald ändring kl", 676, 110);
    QLineEdit* time = box("twv_3", 786);
    connect(time, &QLineEdit::textEdited, this, [this] { readOutTime(); });
    // The diagram follows the pointer, to show what a press would take.
    form_->GrafFolder->setMouseTracking(true);
    connect(form_->twv_2, &QLineEdit::textEdited, this, [this] { readOutValue(); });
    // A click on a change in the list selects it; on a value, also opens it
    // for typing.
    connect(form_->Lista, &QTableWidget::cellClicked, this, [this](int row, int column) {
        Select(row);
        QTableWidgetItem* item = form_->Lista->item(row, column);
        if (column == 1 && item && (item->flags() & Qt::ItemIsEditable)) form_->Lista->editItem(item);
    });
    showReadOut();
}

void ScheduleEditorWindow::Select(int row) {
    const int n = model_.Ntal();
    selected_ = row >= 0 && row <= n + 1 ? row : -1;
    if (selected_ >= 0 && form_->Lista->currentRow() != selected_) form_->Lista->setCurrentCell(selected_, 0);
    showReadOut();
}

void ScheduleEditorWindow::showReadOut() {
    const int n = model_.Ntal();
    if (selected_ > n + 1) selected_ = -1;
    const int r = selected_;
    auto* from = findChild<QLineEdit*>("twv_0");
    auto* to = findChild<QLineEdit*>("twv_1");
    auto* time = findChild<QLineEdit*>("twv_3");
    if (!from || !to || !time) return;
    const bool change = r >= 1 && r <= n;
    const float start = r < 0 ? 0 : r == n + 1 ? 1440.0f : model_.Time(r);
    const float end = r < 0 ? 0 : r >= n ? 1440.0f : model_.Time(r + 1);
    from->setText(r < 0 ? QString() : Clock(start));
    to->setText(r < 0 ? QString() : Clock(end));
    // Midnight and the end of day keep their times.
    time->setReadOnly(!change);
    form_->twv_l->setText(Q(change ? textOr(kTextValue, "Värde") : textOr(kTextOffState, "Avläge")));
    if (readOutTyping_) return;  // what is being typed stays as typed
    time->setText(r < 0 ? QString() : Clock(start));
    const float value = r < 0 ? model_.Value(0) : model_.Value(std::min(r, n + 1));
    form_->twv_2->setText(Q(model_.Shown(value)));
}

void ScheduleEditorWindow::readOutTime() {
    const int r = selected_;
    if (r < 1 || r > model_.Ntal()) return;
    auto* time = findChild<QLineEdit*>("twv_3");
    const int minutes = ScheduleEditModel::ClockTextToMinutes(time->text().toStdString());
    if (minutes < 0 || minutes > 1440) return error(ScheduleEditModel::TextTimeOutsideDay);
    model_.SetRowTime(r, minutes);
    readOutTyping_ = true;
    Fill();
    readOutTyping_ = false;
}

void ScheduleEditorWindow::readOutValue() {
    float v = 0;
    if (!ScheduleEditModel::ParseValue(form_->twv_2->text().toStdString(), v)) return;
    const int r = selected_;
    // A change takes the value; midnight, the end of day or no choice set
    // the start and end of the day and the off value together.
    const int refused = r >= 1 && r <= model_.Ntal() ? model_.SetRowValue(r, v) : model_.SetOffValue(v);
    if (refused) return error(refused);
    readOutTyping_ = true;
    Fill();
    readOutTyping_ = false;
}

bool ScheduleEditorWindow::graphMouse(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    const auto* me = static_cast<QMouseEvent*>(event);
    QtDrawingSurface& surface = form_->GrafFolder->qtSurface();
    const QPointF at = surface.toUser(me->position());
    const auto gripAt = [&] {
        const QPointF off = surface.toUser(me->position() + QPointF(kGripPixels, kGripPixels));
        return model_.GripAt(static_cast<float>(at.x()), static_cast<float>(at.y()),
                             static_cast<float>(std::fabs(off.x() - at.x())),
                             static_cast<float>(std::fabs(off.y() - at.y())));
    };
    if (type == QEvent::MouseButtonPress) {
        if (me->button() != Qt::LeftButton || !drawn_) return false;
        // The remove and add modes take a click where the normal mode drags.
        if (mode_ == 2) {
            const ScheduleGrip g = gripAt();
            if (g.part == ScheduleGrip::Part::Time && model_.RemoveChange(g.row)) Fill();
            return true;
        }
        if (mode_ == 1) {
            const auto scale = model_.Scale(text_);
            if (const int refused = model_.AddChangeAt(static_cast<float>(at.x()), static_cast<float>(at.y()),
                                                       LevelStep(scale ? scale->top : 0)))
                error(refused);
            Fill();
            return true;
        }
        grip_ = gripAt();
        if (grip_.part == ScheduleGrip::Part::None) return false;
        Select(grip_.row);
        return true;
    }
    // Hovering shows what a press would take hold of.
    if (type == QEvent::MouseMove && !(me->buttons() & Qt::LeftButton)) {
        const ScheduleGrip g = drawn_ ? gripAt() : ScheduleGrip{};
        form_->GrafFolder->setCursor(g.part == ScheduleGrip::Part::Time    ? Qt::SizeHorCursor
                                     : g.part == ScheduleGrip::Part::Value ? Qt::SizeVerCursor
                                                                           : Qt::ArrowCursor);
        return false;
    }
    if (grip_.part == ScheduleGrip::Part::None) return false;
    if (type == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
        if (grip_.part == ScheduleGrip::Part::Time) {
            if (const int moved = model_.DragTime(grip_.row, static_cast<float>(at.x())); moved != grip_.row) {
                grip_.row = moved;
                selected_ = moved;
            }
        } else {
            const auto scale = model_.Scale(text_);
            if (const int refused =
                    model_.DragValue(grip_.row, static_cast<float>(at.y()), LevelStep(scale ? scale->top : 0)))
                error(refused);
        }
        Fill();
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        grip_ = {};
        Fill();
        return true;
    }
    return false;
}

}  // namespace kd7
