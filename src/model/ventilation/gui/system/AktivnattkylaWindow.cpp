/*
 * Moves values between the form's boxes and the rules in editor_. The rule handlers share one
 * order: readFields copies the boxes into f, a rule adjusts f, and showFields writes f back and
 * redraws the diagram. The check boxes and the start mode are not read by readFields; they reach f
 * through their rules. Typing only redraws, and OK closes the window only when editor_ accepts the
 * input.
 */
#include "model/ventilation/gui/system/AktivnattkylaWindow.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "ui_AktivnattkylaForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace kd7 {

namespace {

// Runs `f` when the mouse is released over the watched box (after its toggle).
class ReleaseFilter : public QObject {
public:
    ReleaseFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            const bool r = QObject::eventFilter(o, e);
            // The filter sees the release before the box has toggled, so the call is queued and
            // runs once the box has handled the event and isChecked gives the new state. With the
            // filter as context, Qt drops the call if the filter is deleted first.
            static_cast<QWidget*>(o)->metaObject()->invokeMethod(this, [this] { f_(); }, Qt::QueuedConnection);
            return r;
        }
        return false;
    }

private:
    std::function<void()> f_;
};

// A plain number: either decimal sign, and nothing else after it.
bool IsNumber(const QString& t) {
    bool ok = false;
    // "20,5" and " 20.5 " pass; an empty box or "20 C" does not.
    QString(t).replace(',', '.').trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

AktivnattkylaWindow::AktivnattkylaWindow(AktivNattKylaRecord& record, ClimateSystemLimits limits, UserDialogs& ui,
                                         std::function<std::string(int)> text, EditorCommitHooks hooks,
                                         char decimalSign, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AktivnattkylaForm>()),
      editor_(record, limits, ui, std::move(text), std::move(hooks)), decimalSign_(decimalSign) {
    ui_->setupUi(this);
    // The constructor of editor_ has already run the flag rules, so the first display shows their
    // result.
    showFields();
    for (int i = 0; i < 6; ++i)
        if (auto* b = findChild<QRadioButton*>(QString("IndoorTempStartSet_%1").arg(i)))
            connect(b, &QRadioButton::clicked, this, [this, i] {
                readFields();
                editor_.StartModeClicked(i);
                showFields();
            });
    auto onRelease = [this](QCheckBox* box, std::function<void(bool)> rule) {
        box->installEventFilter(new ReleaseFilter(box, [this, box, rule] {
            readFields();
            rule(box->isChecked());
            showFields();
        }));
    };
    onRelease(ui_->IndoorTempMinSet, [this](bool c) { editor_.IndoorTempMinSetReleased(c); });
    onRelease(ui_->MaxInAirTempSet, [this](bool c) { editor_.MaxInAirTempSetReleased(c); });
    onRelease(ui_->MinInAirTempSet, [this](bool c) { editor_.MinInAirTempSetReleased(c); });
    onRelease(ui_->UseCoolingset, [this](bool c) { editor_.UseCoolingsetReleased(c); });
    auto onLeave = [this](QLineEdit* e, void (ActiveNightCoolingPresenter::*rule)()) {
        connect(e, &QLineEdit::editingFinished, this, [this, rule] {
            readFields();
            (editor_.*rule)();
            showFields();
        });
        // No rule runs while typing: a highest value of 18 passes through 1, which
        // MaxInAirTempLeft would at once replace with the lowest value.
        connect(e, &QLineEdit::textEdited, this, [this] {
            readFields();
            drawDiagram();
        });
    };
    onLeave(ui_->MaxInAirTemp, &ActiveNightCoolingPresenter::MaxInAirTempLeft);
    onLeave(ui_->MinInAirTemp, &ActiveNightCoolingPresenter::MinInAirTempLeft);
    onLeave(ui_->MaxTempUte, &ActiveNightCoolingPresenter::MaxTempUteLeft);
    onLeave(ui_->MinTempUte, &ActiveNightCoolingPresenter::MinTempUteLeft);
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because deleting ui_ needs the complete form class from ui_AktivnattkylaForm.h.
AktivnattkylaWindow::~AktivnattkylaWindow() = default;

QString AktivnattkylaWindow::text(float v) const { return QString::fromStdString(GeneralText(v, decimalSign_)); }

void AktivnattkylaWindow::readFields() {
    // Filling the boxes in showFields can itself cause signals, for instance when a focused box is
    // disabled. A read at that moment would mix old and new box contents into f, so it is skipped.
    if (showing_) return;
    auto& f = editor_.f;
    auto v = [](QLineEdit* e) { return static_cast<float>(Global::ValDot(e->text().toStdString())); };
    f.IndoorTempStart = v(ui_->IndoorTempStart);
    f.IndoorTempMin = v(ui_->IndoorTempMin);
    f.MinInAirTemp = v(ui_->MinInAirTemp);
    f.MaxInAirTemp = v(ui_->MaxInAirTemp);
    f.MinTempUte = v(ui_->MinTempUte);
    f.MaxTempUte = v(ui_->MaxTempUte);
    f.Lowtempaction = ui_->Lowtempaction_1->isChecked() ? 1 : 0;
}

void AktivnattkylaWindow::showFields() {
    showing_ = true;
    const auto& f = editor_.f;
    if (auto* b = findChild<QRadioButton*>(QString("IndoorTempStartSet_%1").arg(f.startMode))) b->setChecked(true);
    ui_->IndoorTempStart->setText(text(f.IndoorTempStart));
    ui_->IndoorTempStart->setEnabled(f.startEnabled);
    ui_->IndoorTempMinSet->setChecked(f.IndoorTempMinSet);
    ui_->IndoorTempMin->setText(text(f.IndoorTempMin));
    ui_->IndoorTempMin->setEnabled(f.minEnabled);
    ui_->MinInAirTempSet->setChecked(f.MinInAirTempSet);
    ui_->MinInAirTemp->setText(text(f.MinInAirTemp));
    ui_->MinInAirTemp->setEnabled(f.minInAirEnabled);
    ui_->MaxInAirTempSet->setChecked(f.MaxInAirTempSet);
    ui_->MaxInAirTemp->setText(text(f.MaxInAirTemp));
    ui_->MaxInAirTemp->setEnabled(f.maxInAirEnabled);
    ui_->MinTempUte->setText(text(f.MinTempUte));
    ui_->MaxTempUte->setText(text(f.MaxTempUte));
    ui_->UseCoolingset->setChecked(f.UseCoolingset);
    // The highest supply-air temperature is shown only with the chiller; hiding its box also takes
    // it out of the number check in ok_Click.
    for (QWidget* w : {static_cast<QWidget*>(ui_->MaxInAirTemp), static_cast<QWidget*>(ui_->MaxInAirTempSet),
                       static_cast<QWidget*>(ui_->Label6)})
        w->setVisible(f.UseCoolingset);
    (f.Lowtempaction == 1 ? ui_->Lowtempaction_1 : ui_->Lowtempaction_0)->setChecked(true);
    showing_ = false;
    drawDiagram();
}

QStringList AktivnattkylaWindow::DiagramLines() const {
    using End = ActiveNightCoolingPresenter::End;
    QStringList lines;
    // An outdoor limit of 10 against a lowest supply-air value of 16 is Less and gives the group
    // that starts with Line5.
    switch (editor_.LowerEnd()) {
    case End::Less: lines << "Line5" << "Line15" << "Line8" << "Line9"; break;
    case End::Equal: lines << "Line13" << "Line14" << "Line7" << "Line22"; break;
    case End::Greater: lines << "Line13" << "Line18" << "Line19"; break;
    }
    if (editor_.f.UseCoolingset) {
        lines << "Line10" << "Line11";
        if (editor_.UpperEnd() == End::Greater) lines << "Line16" << "Line24";
        else lines << "Line17" << "Line20" << "Line21" << "Line25";
    }
    return lines;
}

void AktivnattkylaWindow::drawDiagram() {
    // Supply-air temperature against outdoor temperature: held at the lowest
    // supply-air value below the lowest outdoor limit, following the outdoor
    // air between the limits, and (with the chiller) capped at the highest.
    const auto& f = editor_.f;
    QPixmap pm(300, 140);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.drawLine(20, 120, 290, 120);
    p.drawLine(20, 120, 20, 10);
    const float lo = f.MinTempUte, hi = f.MaxTempUte;
    // Both axes run from -10 to 40 degrees, over 270 pixels across and 110 up: 15 degrees lands at
    // x 155 and y 65. Pixel rows count downwards, so y subtracts.
    auto x = [&](float t) { return 20 + static_cast<int>((t + 10) / 50 * 270); };
    auto y = [&](float t) { return 120 - static_cast<int>((t + 10) / 50 * 110); };
    p.setPen(QPen(Qt::blue, 2));
    // The level is the larger of the two: a supply-air value of 16 stays 16 with an outdoor limit
    // of 10, but becomes 18 with a limit of 18.
    const float low = std::max(f.MinInAirTemp, lo);
    p.drawLine(x(-10), y(low), x(lo), y(low));
    // With the chiller, a highest value of 20 ends the line at 20 for an outdoor limit of 25;
    // without it the line rises to 25.
    const float top = f.UseCoolingset ? std::min(f.MaxInAirTemp, hi) : hi;
    p.drawLine(x(lo), y(low), x(hi), y(top));
    // Painting has to end before the pixmap is handed to the label.
    p.end();
    ui_->Diagram->setPixmap(pm);
}

void AktivnattkylaWindow::ok_Click() {
    QStringList bad;
    // Disabled and hidden boxes are skipped, as the user cannot correct them. isVisibleTo asks
    // whether the box is hidden within this window, whether or not the window itself is on screen.
    for (QLineEdit* e : {ui_->MaxTempUte, ui_->MinTempUte, ui_->IndoorTempMin, ui_->MinInAirTemp, ui_->MaxInAirTemp})
        if (e->isEnabled() && e->isVisibleTo(this) && !IsNumber(e->text())) bad << e->objectName();
    readFields();
    if (!editor_.Ok(bad.join(", ").toStdString())) return;
    accept();
}

}  // namespace kd7
