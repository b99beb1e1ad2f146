/*
 * Drives a dialog that draws the daily course of one temperature class and shows its figures. The
 * text of `Ftempiin` is the hub: the step buttons, the `Qtemp` box and a click on `Picture1` end
 * in changing it, and its change signal leads through classChanged() to rita(), which draws.
 * stepRange() bypasses the box and calls rita() for each class in turn. The boxes hold degrees
 * while rita() takes a class index, twice the degrees, so 20.5 in the box is class 41.
 */
#include "results/gui/plant/ShowPattern.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "output/DailyCourseView.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"
#include "ui_ShowPattern.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A box's text as a number; a comma is read as the decimal sign.
bool Number(const QString& text, double& v) {
    QString t = text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

}  // namespace

ShowPattern::ShowPattern(Project project, std::shared_ptr<IndoorCourseTable> reference, const TextTable* texts,
                         QWidget* parent)
    : QDialog(parent), project_(std::move(project)), reference_(std::move(reference)), texts_(texts),
      ui_(std::make_unique<Ui::ShowPattern>()) {
    ui_->setupUi(this);
    // The captions the designed caption table does not hold, in the program's language.
    const std::pair<QWidget*, std::pair<int, const char*>> captions[] = {
        {ui_->FtempiinCaption, {12836, "Klass"}},  {ui_->stega, {12837, "Stega"}},
        {ui_->nollstall, {12838, "Nollställ"}},    {ui_->DrawRef, {12839, "Rita Ref"}},
        {ui_->Nattkyl1, {12840, "Aktiv nattkyla"}}, {ui_->Nattkyl2, {12841, "Aktiv nattkyla i ref"}},
        {ui_->Temp, {12842, "Tillstånd vid denna temperatur är ej beräknade (för hög eller låg)"}},
        {ui_->nrtexCaption, {12843, "Intervall"}}, {ui_->stCaption, {12844, "st"}},
        {ui_->StarttempCaption, {12845, "Starttemp"}}, {ui_->StopptempCaption, {12846, "Stopptemp"}},
        {ui_->AverCaption, {12847, "Medelvärde/p"}}, {ui_->KURVFCaption, {12848, "Tidskonstant"}}};
    // Buttons and labels have no common setText(), so each widget is cast to find its kind; a
    // widget of another kind would keep its designed caption. Without a text table the built-in
    // words are used.
    for (const auto& [w, t] : captions) {
        const QString c = Q(texts_ ? TextOrDefault([this](int n) { return texts_->Strings(n); }, t.first, t.second)
                                   : t.second);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(c);
        else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(c);
    }
    // rita() and the `Store1` button use the table without a null test. A table made here belongs
    // to this window alone, so what is stored in it is not seen by the caller.
    if (!reference_) reference_ = std::make_shared<IndoorCourseTable>();
    const RunState& run = project_().run;
    const DailyCourseAxis a = DailyCourseAxisOf(run, run.USERDAY_I);
    // Both limits must be in their boxes before clearDiagram() below, which reads them back
    // through axis().
    ui_->max->setText(Q(GeneralText(a.max)));
    ui_->min->setText(Q(GeneralText(a.min)));
    ui_->showit->hide();
    ui_->Nattkyl1->hide();
    ui_->Nattkyl2->hide();
    clearDiagram();

    ui_->Picture1->installEventFilter(this);
    connect(ui_->Ftempiin, &QLineEdit::textChanged, this, &ShowPattern::classChanged);
    connect(ui_->Qtemp, &QLineEdit::textChanged, this, &ShowPattern::fictiveChanged);
    connect(ui_->oka, &QPushButton::clicked, this, [this] { step(1); });
    connect(ui_->minska, &QPushButton::clicked, this, [this] { step(-1); });
    connect(ui_->stega, &QPushButton::clicked, this, &ShowPattern::stepRange);
    connect(ui_->nollstall, &QCheckBox::clicked, this, &ShowPattern::clearDiagram);
    // Overwrites the shared reference table but draws nothing; the new reference appears at the
    // next drawing with `DrawRef` checked.
    connect(ui_->Store1, &QPushButton::clicked, this, [this] {
        const RunState& r = project_().run;
        StoreDailyCourseReference(r.IndoorCourseByTemp(std::clamp<int>(r.USERDAY_I, 1, 2)), *reference_);
    });
    connect(ui_->OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The window opens with a course drawn: the shown class, or, when the
    // climate never reaches it, the nearest class the run computed.
    double shown = 0;
    if (Number(ui_->Ftempiin->text(), shown)) {
        const int lo = std::max<int>(run.Kl_FtempMin(0), -100), hi = std::min<int>(run.Kl_FtempMax(0), 100);
        // Limited before the cast, because converting a double outside int's range is undefined. A
        // box showing 21.3 gives 42.6 and so class 43, which is written back as 21.5.
        int t = static_cast<int>(std::nearbyint(std::clamp(2 * shown, -1000.0, 1000.0)));
        // std::clamp requires lo <= hi, so an empty range leaves t as it is.
        if (lo <= hi) t = std::clamp(t, lo, hi);
        const IndoorCourseTable& course = run.IndoorCourseByTemp(std::clamp<int>(run.USERDAY_I, 1, 2));
        if (t >= -100 && t <= 100 && course(t, 0).count != 0) {
            const QString text = Q(GeneralText(t / 2.0));
            // setText() with an unchanged text sends no textChanged, so the course must then be
            // drawn directly.
            if (text == ui_->Ftempiin->text()) rita(t);
            else ui_->Ftempiin->setText(text);  // which draws
        }
    }
}

ShowPattern::~ShowPattern() = default;

PictureBox* ShowPattern::diagram() const { return ui_->Graf; }

// Reads the limit at every drawing, so an edited box counts from the next one; text that is no
// number falls back to 30 or 15.
double ShowPattern::axis(bool top) const {
    double v = 0;
    if (Number((top ? ui_->max : ui_->min)->text(), v)) return v;
    return top ? 30 : 15;
}

void ShowPattern::clearDiagram() {
    DrawEmptyDailyCourse(ui_->Graf->surface(), axis(true), axis(false));
    ui_->Graf->refresh();
}

// Rounds to the nearest class, with halves going to the even one in the default rounding mode:
// 40.5 gives 40 and 41.5 gives 42. The index is not held to -100..100 here; `notComputed` in the
// result decides whether the notice is shown.
void ShowPattern::rita(double t) {
    if (!std::isfinite(t)) return;
    const int c = static_cast<int>(std::nearbyint(std::clamp(t, -1000.0, 1000.0)));
    DailyCourseOptions o;
    o.max = axis(true);
    o.min = axis(false);
    o.clearFirst = ui_->nollstall->isChecked();
    // A null pointer means no reference course, and it also keeps the reference's night-cooling
    // label hidden below.
    o.reference = ui_->DrawRef->isChecked() ? reference_.get() : nullptr;
    const DailyCourseShown s = DrawDailyCourse(ui_->Graf->surface(), project_(), c, o, texts_);
    ui_->Graf->refresh();
    ui_->showit->setVisible(s.notComputed);
    ui_->Nattkyl1->setVisible(s.nightCooling);
    ui_->Nattkyl2->setVisible(o.reference && s.nightCoolingRef);
    ui_->Medel_0->setText(Q(s.dayMean));
    ui_->Medel_1->setText(Q(s.nightMean));
    ui_->Sttemp_0->setText(Q(s.dayStatic));
    ui_->Sttemp_1->setText(Q(s.nightStatic));
    QLabel* nrtex[4] = {ui_->nrtex_0, ui_->nrtex_1, ui_->nrtex_2, ui_->nrtex_3};
    QLabel* st[4] = {ui_->st_0, ui_->st_1, ui_->st_2, ui_->st_3};
    QLabel* start[4] = {ui_->Starttemp_0, ui_->Starttemp_1, ui_->Starttemp_2, ui_->Starttemp_3};
    QLabel* stop[4] = {ui_->Stopptemp_0, ui_->Stopptemp_1, ui_->Stopptemp_2, ui_->Stopptemp_3};
    QLabel* to[4] = {ui_->totemp_0, ui_->totemp_1, ui_->totemp_2, ui_->totemp_3};
    QLabel* aver[4] = {ui_->Aver_0, ui_->Aver_1, ui_->Aver_2, ui_->Aver_3};
    QLabel* kurvf[4] = {ui_->KURVF_0, ui_->KURVF_1, ui_->KURVF_2, ui_->KURVF_3};
    for (int k = 0; k < 4; ++k) {
        const PatternColumn& p = s.columns[static_cast<std::size_t>(k)];
        nrtex[k]->setText(Q(p.nrtex));
        st[k]->setText(Q(p.st));
        start[k]->setText(Q(p.Starttemp));
        stop[k]->setText(Q(p.Stopptemp));
        to[k]->setText(Q(p.totemp));
        aver[k]->setText(Q(p.Aver));
        kurvf[k]->setText(Q(p.KURVF));
    }
}

// Runs at each keystroke; a half-typed text such as "-" is no number and leaves the last course
// standing.
void ShowPattern::classChanged() {
    double v = 0;
    if (Number(ui_->Ftempiin->text(), v)) rita(2 * v);
}

void ShowPattern::fictiveChanged() {
    double q = 0;
    if (!Number(ui_->Qtemp->text(), q)) return;
    // Changing the box does the drawing. If the class found is already the one in the box, the
    // text stays equal and nothing is redrawn.
    if (const auto t = DailyCourseClassOf(project_().run, q)) ui_->Ftempiin->setText(Q(GeneralText(*t / 2.0)));
}

// Moves by whole degrees, that is two classes: from 20 to 21 the index goes from 40 to 42.
void ShowPattern::step(int by) {
    double v = 0;
    if (!Number(ui_->Ftempiin->text(), v)) return;
    ui_->Ftempiin->setText(Q(GeneralText(v + by)));
}

// Draws every class between the two boxes, half a degree apart: 18 to 20 gives the classes 36 to
// 40, five drawings. A start above the end draws nothing, and `Ftempiin` keeps its text.
void ShowPattern::stepRange() {
    double from = 0, to = 0;
    if (!Number(ui_->steg1->text(), from) || !Number(ui_->steg2->text(), to)) return;
    // Classes run -100..100: no more steps than that.
    from = std::max(2 * from, -101.0);
    to = std::min(2 * to, 101.0);
    for (double v = from; v <= to; v += 1) rita(v);
}

// The click position and the width are both in `Picture1`'s own coordinates. Writing `Qtemp`
// starts the chain through fictiveChanged() to the drawing; returning true ends the handling of
// the press here.
bool ShowPattern::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Picture1 && event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        const double x = m->position().x();
        ui_->Qtemp->setText(Q(GeneralText(DailyCourseSliderTemp(x, ui_->Picture1->width()))));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kd7
