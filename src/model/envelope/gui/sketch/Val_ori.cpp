/*
 * Turns a picture of the building to the compass and lets another facade become the south one,
 * both on the caller's draft data. The angle lives as text in the input box: the step buttons
 * rewrite that text, its change signal redraws the picture, and OK reads it one last time. The
 * swap window changes the draft at its own OK and then rejects the angle dialog, so a swap and a
 * typed angle are not taken together. The angle string and the draft are held by reference and
 * must outlive the dialogs.
 */
#include "model/envelope/gui/sketch/Val_ori.h"

#include "model/envelope/BuildingInput.h"
#include "model/envelope/gui/sketch/Orientation.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A language text, or the caption the window was drawn with when the
// language has none.
QString Caption(const kd7::Texts& text, int n, const char* fallback) {
    // An unset text function gives an empty string, and a text that begins with '<' also counts as
    // missing, so both end in the fallback caption.
    std::string t = text ? text(n) : std::string();
    if (t.empty() || t.front() == '<') return QString::fromUtf8(fallback);
    return Q(t);
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons in a Qt dialog are auto-default unless told otherwise. Enter in the angle box would
    // then press one of them, for instance a step button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

OrientationPicture::OrientationPicture(kd7::Texts text, QWidget* parent)
    : QWidget(parent), text_(std::move(text)) {
    setObjectName("pic");
    setMinimumSize(200, 200);
}

void OrientationPicture::setAngle(double angle) {
    if (!OrientationOutlineOf(angle)) return;  // the picture keeps its last drawing
    // Only an angle with an outline is remembered, so a later repaint, after a resize for example,
    // can draw the same picture again.
    shown_ = angle;
    update();
}

void OrientationPicture::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // The shorter side always spans 1400 picture units. In a widget of 280 x 200 pixels s is 200 /
    // 1400, about 0.143, so an axis arm of 400 units is about 57 pixels long.
    const double s = std::min(width(), height()) / 1400.0;
    const double cx = width() / 2.0, cy = height() / 2.0;
    // The drawing's scale: x -700..700 left to right, y 700..-700 top to bottom.
    auto at = [&](double x, double y) { return QPointF(cx + x * s, cy - y * s); };
    g.fillRect(rect(), Qt::white);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(at(0, -400), at(0, 400));
    g.drawLine(at(400, 0), at(-400, 0));
    const auto o = OrientationOutlineOf(shown_);
    if (!o) return;
    const std::array<QColor, 4> side{Qt::blue, Qt::black, Qt::red, Qt::black};
    // The modulo closes the outline: side 3 runs from corner 3 back to corner 0. Side 0 is blue
    // and side 2 red, the same colours as the north and south labels below, so the corner order
    // decides which facade is marked as which.
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& a = o->corner[k];
        const auto& b = o->corner[(k + 1) % 4];
        g.setPen(QPen(side[k], 2));
        g.drawLine(at(a[0], a[1]), at(b[0], b[1]));
    }
    const QFontMetricsF fm(g.font());
    auto label = [&](const std::array<double, 2>& p, const QString& t, const QColor& c) {
        g.setPen(c);
        // The label's top-left corner, its width taken off in picture units.
        const QPointF topLeft = at(p[0], p[1]) - QPointF(fm.horizontalAdvance(t) / 2, 0);
        // The point is the middle of the text's top edge, so the label hangs below it. The two
        // extra pixels keep the last letter from being clipped by the rectangle.
        g.drawText(QRectF(topLeft, QSizeF(fm.horizontalAdvance(t) + 2, fm.height())), t);
    };
    label(o->northLabel, Caption(text_, 1870, "Norr"), Qt::blue);
    label(o->southLabel, Caption(text_, 1872, "Söder"), Qt::red);
}

skift_fasad::skift_fasad(BuildingInput& draft, kd7::Texts text, QWidget* parent)
    : QDialog(parent), draft_(draft) {
    setObjectName("skift_fasad");
    // The same text captions a button, where '&' marks the shortcut letter; a window title would
    // show the sign itself.
    setWindowTitle(Caption(text, 2145, "Byt fasad").remove('&'));
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(Caption(text, 9203, "Söderfasaden blir ny"), this);
    l->setObjectName("Label1");
    v->addWidget(l);
    auto* group = new QButtonGroup(this);
    const std::array<std::pair<int, const char*>, 3> rows{{{3013, "&Öster fasad"}, {3012, "&Väster fasad"},
                                                           {9202, "Norr fasad"}}};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(Caption(text, rows[static_cast<std::size_t>(i)].first,
                                           rows[static_cast<std::size_t>(i)].second), this);
        r->setObjectName(QString("fasad_%1").arg(i));
        // The first row must be the checked one because choice_ starts at 1. Checking from code
        // does not emit idClicked, so nothing else brings the two together.
        r->setChecked(i == 0);
        group->addButton(r, i);
        v->addWidget(r);
    }
    // Button ids count from 0 and facade choices from 1: a click on the middle row, id 1, gives
    // choice 2.
    connect(group, &QButtonGroup::idClicked, this, [this](int i) { choice_ = i + 1; });
    auto* row = new QHBoxLayout;
    auto* ok = Button("ok", Caption(text, 286, "&OK"), this);
    auto* cancel = Button("Cancel", Caption(text, 287, "&Avbryt"), this);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    v->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The draft is swapped before the base class closes the window and emits accepted, so whoever
// listens to that signal already sees the swapped facades. Cancel goes through reject and leaves
// the draft alone.
void skift_fasad::accept() {
    SwapFacades(draft_, choice_);
    QDialog::accept();
}

Val_ori::Val_ori(std::string& angleField, float stored, BuildingInput& draft, kd7::Texts text,
                 std::function<double(const std::string&)> number, QWidget* parent)
    : QDialog(parent), angleField_(angleField), stored_(stored), draft_(draft), text_(std::move(text)),
      number_(std::move(number)) {
    setObjectName("Val_ori");
    setWindowTitle(Caption(text_, 845, "Orientering"));
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(Caption(text_, 845, "Orientering"), this);
    frame->setObjectName("PicRam");
    auto* fl = new QVBoxLayout(frame);
    pic_ = new OrientationPicture(text_, frame);
    fl->addWidget(pic_);
    v->addWidget(frame);

    auto* angleRow = new QHBoxLayout;
    auto* tex = new QLabel(Caption(text_, 2146, "söderfasad vrides mot"), this);
    tex->setObjectName("tex");
    Vadestr_ = new QLineEdit(Q(angleField_), this);
    Vadestr_->setObjectName("Vadestr");
    auto* unit = new QLabel(Caption(text_, 3559, "grader"), this);
    unit->setObjectName("Label1");
    angleRow->addWidget(tex);
    angleRow->addWidget(Vadestr_);
    angleRow->addWidget(unit);
    v->addLayout(angleRow);

    auto* steps = new QHBoxLayout;
    auto* west = Button(QString::fromUtf8("VÄSTER"), Caption(text_, 1847, "VÄSTER"), this);
    auto* east = Button(QString::fromUtf8("ÖSTER"), Caption(text_, 1848, "ÖSTER"), this);
    steps->addWidget(west);
    steps->addWidget(east);
    v->addLayout(steps);

    auto* row = new QHBoxLayout;
    auto* byt = Button("byt", Caption(text_, 2145, "&Byt fasad"), this);
    auto* ok = Button("ok", Caption(text_, 286, "&OK"), this);
    auto* cancel = Button("Cancel", Caption(text_, 287, "&Avbryt"), this);
    row->addWidget(byt);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    v->addLayout(row);

    // An empty box is skipped, so the picture stays still while the user clears the text to type a
    // new angle. The direct call below draws the starting angle, for which no change signal comes.
    auto redraw = [this] {
        if (!Vadestr_->text().isEmpty()) pic_->setAngle(angle());
    };
    redraw();
    connect(Vadestr_, &QLineEdit::textChanged, this, redraw);
    // Each step starts from the angle in the box, typed or stepped. setText emits textChanged but
    // not textEdited, which is why the redraw hangs on textChanged.
    connect(west, &QPushButton::clicked, this, [this] { Vadestr_->setText(Q(OrientationStep(angle(), -1))); });
    connect(east, &QPushButton::clicked, this, [this] { Vadestr_->setText(Q(OrientationStep(angle(), 1))); });
    connect(byt, &QPushButton::clicked, this, [this] { openSwap(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a number reader Qt's own conversion is used, which expects a decimal point and gives 0
// for text it cannot read.
double Val_ori::angle() const { return number_ ? number_(Vadestr_->text().toStdString()) : Vadestr_->text().toDouble(); }

// Returns at once with the window open. The window deletes itself when it closes, so the returned
// pointer must not be kept beyond that.
skift_fasad* Val_ori::openSwap() {
    auto* w = new skift_fasad(draft_, text_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    // An accepted swap closes the orientation too; an angle typed here and
    // not yet accepted is dropped.
    connect(w, &QDialog::accepted, this, [this] { QDialog::reject(); });
    w->show();
    return w;
}

void Val_ori::accept() {
    const double a = angle();
    // The project's angle is a float, so the typed one is narrowed before comparing. A typed 12.3
    // differs from the float 12.3 as a double but equals it after the cast, and the overview's
    // text is then left as it was.
    if (static_cast<float>(a) != stored_) {
        char buf[32];
        // Negative zero compares equal to 0 and is replaced, as it would otherwise be written
        // "-0". to_chars writes the shortest text that reads back to the same double, with a
        // decimal point in every locale; it adds no terminator, so the string ends at r.ptr.
        const auto r = std::to_chars(buf, buf + sizeof buf, a == 0 ? 0.0 : a);
        angleField_ = std::string(buf, r.ptr);
    }
    QDialog::accept();
}

}  // namespace kd7
