/*
 * Edits a working copy of the leakage descriptions held in edit_: select() loads the current entry
 * into the boxes, typing writes straight back into that entry, and StorIt_Click() passes the copy
 * on through Store(). A refill runs from fillList() through select() to draw(), which takes its
 * figures from the boxes and not from the entry. loading_ is set while code fills the widgets, so
 * that their signals are not mistaken for input.
 */
#include "model/envelope/gui/leakage/SetLeakage.h"

#include "base/NumericInput.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "ui_SetLeakage.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ui is kept as a reference and must outlive the window; a decimalSign of 0 counts as a point.
SetLeakage::SetLeakage(KD7ArchFile& arch, int current, UserDialogs& ui, kd7::Texts text,
                       std::function<void()> stored, QWidget* parent, char decimalSign)
    : QDialog(parent),
      form_(std::make_unique<Ui::SetLeakageForm>()),
      edit_(arch, current),
      ui_(ui),
      text_(std::move(text)),
      stored_(std::move(stored)),
      sign_(decimalSign ? decimalSign : '.') {
    form_->setupUi(this);
    ApplyFormCaptions(*this, text_,
                      {{"", 19770}, {"AddFasade", 19771}, {"DelFasade", 19772}, {"NamnLabel", 19773},
                       {"leakingLabel", 19774}, {"leakfaktLabel", 19775}, {"Errortext", 19776},
                       {"StorIt", 19777}, {"store", 19778}, {"Cancel", 19779}});
    connect(form_->DataLista, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows count from 0, descriptions from 1. Row -1 means that no row is current and selects
        // nothing.
        if (!loading_ && row >= 0) select(row + 1);
    });
    // textEdited reports typing only, so select() can set the name without writing it into an
    // entry.
    connect(form_->Namn, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (LeakageEntry* e = edit_.CurrentEntry()) e->name = t.toStdString();
    });
    for (QLineEdit* b : {form_->leaking, form_->leakfakt})
        connect(b, &QLineEdit::textChanged, this, [this] { fieldsChanged(); });
    connect(form_->AddFasade, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(form_->DelFasade, &QPushButton::clicked, this, [this] { Del_Click(); });
    connect(form_->StorIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
    connect(form_->store, &QPushButton::clicked, this, [this] {
        if (StorIt_Click()) accept();
    });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    fillList();
}

SetLeakage::~SetLeakage() = default;

QListWidget* SetLeakage::list() const { return form_->DataLista; }
QLineEdit* SetLeakage::box(const char* name) const { return findChild<QLineEdit*>(name); }
QPushButton* SetLeakage::button(const char* name) const { return findChild<QPushButton*>(name); }

// Text that ValDot throws on counts as 0, so that half-typed input does not stop the redrawing.
double SetLeakage::number(const QLineEdit* e) const {
    try {
        return Global::ValDot(e->text().toStdString());
    } catch (const std::exception&) {
        return 0;
    }
}

QString SetLeakage::figure(double v, int digits) const {
    QString t = QString::number(v, 'g', digits);
    if (sign_ != '.') t.replace(QLatin1Char('.'), QLatin1Char(sign_));
    return t;
}

void SetLeakage::fillList() {
    loading_ = true;
    form_->DataLista->clear();
    for (const LeakageEntry& e : edit_.Entries()) form_->DataLista->addItem(Q(e.name));
    loading_ = false;
    select(edit_.Current());
}

void SetLeakage::select(int nr) {
    edit_.Select(nr);
    const LeakageEntry* e = edit_.CurrentEntry();
    // Without loading_, setting the first box would call fieldsChanged() while the second still
    // shows the previous entry, and that old figure would overwrite at20 of the new one. It also
    // keeps setCurrentRow from calling select() again.
    loading_ = true;
    if (e) form_->DataLista->setCurrentRow(edit_.Current() - 1);
    form_->Namn->setText(e ? Q(e->name) : QString());
    form_->leaking->setText(e ? figure(e->base, 6) : QString());
    form_->leakfakt->setText(e ? figure(e->at20, 6) : QString());
    loading_ = false;
    draw();
}

void SetLeakage::fieldsChanged() {
    if (loading_) return;
    if (LeakageEntry* e = edit_.CurrentEntry()) {
        e->base = static_cast<float>(number(form_->leaking));
        e->at20 = static_cast<float>(number(form_->leakfakt));
    }
    draw();
}

void SetLeakage::draw() {
    curve_ = MakeLeakageCurve(number(form_->leaking), number(form_->leakfakt));
    form_->Errortext->setVisible(!curve_.valid);
    QImage img(360, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (curve_.valid && curve_.scaleTop > 0) {
        QPainter g(&img);
        // x from -40 to 50 °C, y from -0.2 T to 1.2 T.
        auto px = [&](double t) { return (t + 40) / 90 * img.width(); };
        // With a top of 1 and a height of 200 pixels, v = 0 lands at about 171 and v = 1 at about
        // 29; the rest is margin.
        auto py = [&](double v) { return img.height() * (1 - (v + 0.2 * curve_.scaleTop) / (1.4 * curve_.scaleTop)); };
        g.setPen(QColor(220, 220, 220));
        for (double v = 0; v <= curve_.scaleTop * 1.0001; v += curve_.scaleStep) g.drawLine(QPointF(px(-30), py(v)), QPointF(px(40), py(v)));
        for (int t = -30; t <= 40; t += 10) g.drawLine(QPointF(px(t), py(0)), QPointF(px(t), py(curve_.scaleTop)));
        g.setPen(QColor(128, 128, 128));
        // About every fifth line is darker and labelled. The factor stays just below five so that
        // rounding cannot push the last one past the top: with ten steps, the lines fall at 0,
        // 4.999 and 9.998 steps.
        for (double v = 0; v <= curve_.scaleTop * 1.0001; v += 4.999 * curve_.scaleStep) {
            g.drawLine(QPointF(px(-30), py(v)), QPointF(px(40), py(v)));
            g.drawText(QPointF(px(-39), py(v) - 2), figure(v, 3));
        }
        g.setPen(Qt::black);
        g.drawLine(QPointF(px(-30), py(0)), QPointF(px(40), py(0)));
        for (int t = -30; t <= 40; t += 10) g.drawText(QPointF(px(t) - 8, py(0) + 14), QString::number(t));
        g.setPen(QPen(Qt::blue, 2));
        for (int t = -30; t < 40; t += 5) g.drawLine(QPointF(px(t), py(curve_.At(t))), QPointF(px(t + 5), py(curve_.At(t + 5))));
    }
    form_->leakv->setPixmap(QPixmap::fromImage(img));
}

void SetLeakage::Add_Click() {
    if (!edit_.Add()) {
        const std::string t = text_ ? text_(LeakageEdit::TextFull) : std::string();
        ui_.message(t.empty() ? "Det finns redan 256 läckagebeskrivningar; fler får inte plats." : t);
        return;
    }
    fillList();
}

void SetLeakage::Del_Click() {
    const LeakageEntry* e = edit_.CurrentEntry();
    // The last description cannot be removed; with one left the click does nothing.
    if (!e || edit_.Count() <= 1) return;
    // The name is copied into the question here, before RemoveCurrent(), after which e must not be
    // used.
    const std::string q =
        TextWith(text_, 19780, "Vill du ta bort beskrivning nr %1 (%2)", {std::to_string(edit_.Current()), e->name});
    if (ui_.ask(q, TextOrDefault(text_, 19781, "Delete"), Buttons::YesNo, AnswerNo) != AnswerYes) return;
    edit_.RemoveCurrent();
    fillList();
}

bool SetLeakage::StorIt_Click() {
    // The pair in the boxes is checked first, and Store() is not called when it fails. Either
    // refusal gives the same message, and stored_ runs only after a successful store.
    if (!LeakageEdit::Acceptable(number(form_->leaking), number(form_->leakfakt)) || !edit_.Store()) {
        ui_.message(TextOrDefault(text_, 19782, "not correct indata!"));
        return false;
    }
    if (stored_) stored_();
    return true;
}

}  // namespace kd7
