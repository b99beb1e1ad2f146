/*
 * Shows a window of consecutive schedule rows as time boxes with value boxes or fan-state check
 * boxes between them, starting at the row given by first(). Typing and clicks go to the model at
 * once under row first() + box, and `edited` or `refused` tells the owner the outcome. Refill
 * works the other way, writing the model back into the boxes, but passes over a box the user is
 * still typing in. That box's modified flag therefore has to be cleared before a Refill can show
 * the model's own text there.
 */
#include "settings/gui/ScheduleRowGrid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace kd7 {

namespace {

constexpr int kRowHeight = 24;
constexpr int kTop = 22;
// Indexed by check box column. All three are exact in binary floating point, so Refill can compare
// them with ==.
constexpr float kStates[3] = {0.0f, 0.5f, 1.0f};

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Fixed(QLineEdit* box, bool fixed) {
    box->setReadOnly(fixed);
    // A default palette carries no colour of its own, so a box that is no longer fixed loses the
    // yellow again.
    QPalette p;
    if (fixed) p.setColor(QPalette::Base, QColor(255, 255, 0));
    box->setPalette(p);
}

// Text written by the grid itself; the user's own typing is left alone.
void Show(QLineEdit* box, const QString& text) {
    // isModified is set by the user's typing and reset by setText, so text written here never
    // blocks the next refill.
    if (box->isModified()) return;
    const QSignalBlocker block(box);
    box->setText(text);
}

}  // namespace

// Builds the headings, one more time box than value rows, and the scroll bar. Refill reads the
// scroll bar and all the boxes, so it can first run at the very end.
ScheduleRowGrid::ScheduleRowGrid(ScheduleEditModel& model, const kd7::Texts& text, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("input_o");
    const bool fan = model_.IsFan();
    const auto header = [&](int k, int x, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString("caple_%1").arg(k));
        l->setGeometry(x, 0, k == 0 ? 150 : 62, 20);
        caple_[static_cast<size_t>(k)] = l;
    };
    std::string power = text ? text(2679) : std::string();
    // Heading numbers do not follow the columns: 3 stands over state 0, 1 over 0.5 and 2 over 1.
    // Without a half speed, heading 2 takes the place at 132 and heading 1 is hidden.
    header(0, 70, Q(power.empty() ? "Effekt [W/m²]" : power));
    header(3, 70, Q(model_.ValueText(0.0f, text)));
    header(1, 132, Q(model_.ValueText(0.5f, text)));
    header(2, model_.TwoSpeeds() ? 194 : 132, Q(model_.ValueText(1.0f, text)));
    caple_[0]->setVisible(!fan);
    for (int k = 1; k <= 3; ++k) caple_[static_cast<size_t>(k)]->setVisible(fan);
    caple_[1]->setVisible(fan && model_.TwoSpeeds());

    for (int i = 0; i <= Rows; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString("time_l_%1").arg(i));
        t->setGeometry(0, kTop + i * kRowHeight, 60, 22);
        t->installEventFilter(this);
        connect(t, &QLineEdit::textEdited, this, [this, i] { timeTyped(i); });
        // When the box is left, its typed text gives way to the model's time in standard form; a
        // time the model did not take disappears here.
        connect(t, &QLineEdit::editingFinished, this, [this, t] {
            t->setModified(false);
            Refill();
        });
        time_[static_cast<size_t>(i)] = t;
    }
    for (int i = 0; i < Rows; ++i) {
        // Half a row lower than the time boxes, so a value sits between the times where its
        // interval starts and ends: value box 1 is at 58, between times at 46 and 70.
        const int y = kTop + i * kRowHeight + kRowHeight / 2;
        auto* v = new QLineEdit(this);
        v->setObjectName(QString("eff_l_%1").arg(i));
        v->setGeometry(70, y, 80, 22);
        v->installEventFilter(this);
        connect(v, &QLineEdit::textEdited, this, [this, i] { valueTyped(i); });
        connect(v, &QLineEdit::editingFinished, this, [this, v] {
            v->setModified(false);
            Refill();
        });
        value_[static_cast<size_t>(i)] = v;
        static const char* names[3] = {"hygien", "halvfart", "helfart"};
        const int x[3] = {70, 132, model_.TwoSpeeds() ? 194 : 132};
        for (int k = 0; k < 3; ++k) {
            auto* c = new QCheckBox(this);
            c->setObjectName(QString("%1_%2").arg(names[k]).arg(i));
            c->setGeometry(x[k] + 20, y, 22, 22);
            connect(c, &QCheckBox::clicked, this, [this, i, k] { stateClicked(i, k); });
            state_[static_cast<size_t>(i)][static_cast<size_t>(k)] = c;
        }
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("VScrol_l");
    scroll_->setGeometry(fan ? 240 : 160, kTop, 16, (Rows + 1) * kRowHeight);
    // After scrolling, each box stands for another row, so unfinished typing is dropped rather
    // than left beside the wrong one.
    connect(scroll_, &QScrollBar::valueChanged, this, [this] {
        for (QLineEdit* t : time_) t->setModified(false);
        for (QLineEdit* v : value_) v->setModified(false);
        Refill();
    });
    setFixedSize(260, kTop + (Rows + 1) * kRowHeight + 4);
    Refill();
}

// Enter finishes the entry as leaving the box does. Returning true consumes the key, so it cannot
// travel on to a surrounding dialog and press its default button.
bool ScheduleRowGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            box->setModified(false);
            Refill();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int ScheduleRowGrid::first() const { return model_.Ntal() >= Rows ? scroll_->value() : 0; }

void ScheduleRowGrid::Refill() {
    const int n = model_.Ntal();
    const bool fan = model_.IsFan();
    const bool half = model_.TwoSpeeds();
    const bool scrolls = n >= Rows;
    {
        const QSignalBlocker block(scroll_);
        // At the greatest scroll value the last time box shows the end of day. If Rows were 10 and
        // n 12, the range would be 0 to 3, and at 3 the last box shows row 3 + 10 = 13, which is n
        // + 1.
        scroll_->setRange(0, scrolls ? n - (Rows - 1) : 0);
        if (!scrolls) scroll_->setValue(0);
    }
    scroll_->setVisible(scrolls);
    const int top = first();
    // The last row shown: the end of day when it fits.
    const int lastTime = scrolls ? top + Rows : n + 1;
    for (int i = 0; i <= Rows; ++i) {
        const int r = top + i;
        QLineEdit* t = time_[static_cast<size_t>(i)];
        const bool shown = r <= lastTime;
        t->setVisible(shown);
        if (!shown) continue;
        // The end of day is no row of the model's changes, so its time is given here: 24 hours of
        // 60 minutes.
        const float minutes = r == n + 1 ? 1440.0f : model_.Time(r);
        Show(t, Q(ScheduleEditModel::Klockslag(minutes)));
        Fixed(t, r == 0 || r == n + 1);
    }
    for (int i = 0; i < Rows; ++i) {
        // Values run to row n only, since the end of day starts no interval.
        const int r = top + i;
        const bool shown = r <= n;
        QLineEdit* v = value_[static_cast<size_t>(i)];
        v->setVisible(shown && !fan);
        for (int k = 0; k < 3; ++k)
            state_[static_cast<size_t>(i)][static_cast<size_t>(k)]->setVisible(shown && fan && (k != 1 || half));
        if (!shown) continue;
        const float value = model_.Value(r);
        Show(v, Q(ScheduleEditModel::FormatVärde(value, scrolls, model_.DecimalSign())));
        for (int k = 0; k < 3; ++k) {
            QCheckBox* c = state_[static_cast<size_t>(i)][static_cast<size_t>(k)];
            const QSignalBlocker block(c);
            // A value other than 0, 0.5 or 1 leaves all three boxes unticked.
            c->setChecked(value == kStates[k]);
        }
    }
}

// Runs on each keystroke. A time the model turns down leaves the text standing for further typing,
// and `edited` is not called.
void ScheduleRowGrid::timeTyped(int box) {
    const int row = first() + box;
    if (!model_.SetRowTime(row, ScheduleEditModel::TextToMinutes(time_[static_cast<size_t>(box)]->text().toStdString())))
        return;
    if (edited) edited();
}

void ScheduleRowGrid::valueTyped(int box) {
    float v = 0;
    // What is no number counts as 0.
    if (!ScheduleEditModel::ParseValue(value_[static_cast<size_t>(box)]->text().toStdString(), v)) v = 0;
    // A nonzero result is the reason for refusal and is handed on as it is; `edited` is then
    // skipped.
    if (const int why = model_.SetRowValue(first() + box, v)) {
        if (refused) refused(why);
        return;
    }
    if (edited) edited();
}

void ScheduleRowGrid::stateClicked(int box, int state) {
    // A row always has one state: a click on the ticked box keeps it.
    model_.SetRowValue(first() + box, kStates[state]);
    if (edited) edited();
    // Qt has already toggled the clicked box, so the ticks are set anew from the model: going from
    // 0.5 to 1 unticks the middle box.
    Refill();
}

}  // namespace kd7
