/*
 * Runs the roof editor as a two-way binding between its form and a `RoofPresenter`. User edits are
 * copied to the presenter at once, and leaving a box triggers the presenter's own handling of that
 * value. Whatever the presenter can change itself comes back through `refresh()`, which blocks
 * signals so that the update isn't taken for user input. Values from calculators enter through
 * `takeValue()`, which imitates typing and leaving a box. The shading and bridge windows are
 * children that work on the presenter's data.
 */
#include "model/envelope/gui/constructions/Kon_roof.h"

#include "ui_Kon_roof.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/bridges/UmItegated.h"
#include "climate/gui/sun/SolSkPar.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace kd7 {

Kon_roof::Kon_roof(ConstructionOverview& overview, QWidget* parent)
    : QDialog(parent), overview_(overview), form_(std::make_unique<Ui::Kon_roof>()) {
    presenter_ = std::make_unique<RoofPresenter>(overview);
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 1858},          {"kant_0", 341},         {"kant_1", 343},         {"heavyness_0", 346},
                       {"heavyness_1", 345},  {"heavyness_2", 344},    {"kant_2", 347},         {"kant_3", 3624},
                       {"kant_4", 2018},      {"kant_5", 855},         {"skugg_af", 2504},      {"SetParasol", 3625},
                       {"intshadeLabel", 16401}, {"kant_6", 349},      {"CooldbrigeChange", 4178}, {"ok", 16},
                       {"Command3D2", 5020}});
    setMouseTracking(true);
    for (QWidget* frame : {form_->kant_0, form_->kant_1, form_->kant_2}) {
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
    // The box number is also the index into the presenter's `rvarde`. Typing only stores the raw
    // text; `left(i)` runs when editing ends, by Enter or by loss of focus.
    for (int i = 0; i <= 6; ++i) {
        QLineEdit* box = rvarde(i);
        box->setText(QString::fromStdString(presenter_->rvarde[static_cast<std::size_t>(i)]));
        connect(box, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { presenter_->rvarde[static_cast<std::size_t>(i)] = t.toStdString(); });
        connect(box, &QLineEdit::editingFinished, this, [this, i] { presenter_->left(i); });
    }
    form_->intshade->setText(QString::fromStdString(presenter_->intshade));
    connect(form_->intshade, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter_->intshade = t.toStdString(); });
    // `clicked` reports user action only, so setting the box from code does not write back to the
    // presenter.
    connect(form_->skugg_af, &QCheckBox::clicked, this, [this](bool on) { presenter_->shade = on; });

    // A mouse press on a class writes its factor; a keyboard choice only
    // moves the selection.
    QRadioButton* classes[] = {form_->heavyness_0, form_->heavyness_1, form_->heavyness_2};
    // `toggled` fires for the button switched off as well as for the one switched on; testing `on`
    // keeps just the new choice. The event filter catches the mouse press separately.
    for (int k = 0; k < 3; ++k) {
        classes[k]->installEventFilter(this);
        connect(classes[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) presenter_->classSelected(k);
        });
    }

    struct Help {
        QPushButton* button;
        int text, second;
    };
    // A second number of 0 means a single text. For `ask_3`, texts 1070 and 3992 are joined with a
    // carriage return between them.
    for (const Help& h : {Help{form_->ask_0, 1071, 0}, Help{form_->ask_1, 432, 0}, Help{form_->ask_2, 433, 0},
                          Help{form_->ask_3, 1070, 3992}, Help{form_->ask_4, 1069, 0}})
        connect(h.button, &QPushButton::clicked, this, [this, h] {
            std::string t = overview_.languageText(h.text);
            if (h.second) t += "\r" + overview_.languageText(h.second);
            KeyInfo::Show(this, QString::fromStdString(t), QPoint(40, 120),
                          QString::fromStdString(overview_.languageText(3421)));
        });
    connect(form_->CooldbrigeChange, &QPushButton::clicked, this, [this] { openBridges(); });
    // The shading device of the roof windows, on the editor's copies.
    connect(form_->SetParasol, &QPushButton::clicked, this, [this] {
        ShadingDevicePresenter::Services svc;
        svc.ui = &overview_.dialogs();
        svc.text = [this](int n) { return overview_.languageText(n); };
        svc.decimalSign = overview_.decimalSign();
        // The window deletes itself when closed and is otherwise destroyed with this dialog as its
        // parent, so the callback holding `this` cannot outlive the editor.
        auto* w = new SolSkPar(presenter_->shadingEdit(), 0, overview_.shadeBreakLow, overview_.shadeBreakHigh,
                               std::move(svc), this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::WindowModal);
        w->show();
    });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Command3D2, &QPushButton::clicked, this, [this] { reject(); });
    // Comes last because the class, the shade box and the bridge text are set only here, not in
    // the binding code above.
    refresh();
}

Kon_roof::~Kon_roof() { KeyInfo::Close(); }

// `i` must lie in 0 to 6; the array access has no check.
QLineEdit* Kon_roof::rvarde(int i) const {
    QLineEdit* f[] = {form_->rvarde_0, form_->rvarde_1, form_->rvarde_2, form_->rvarde_3,
                      form_->rvarde_4, form_->rvarde_5, form_->rvarde_6};
    return f[i];
}

// Shows the presenter's state again after something other than typing has changed it. Of the
// numbered boxes only `rvarde_1` is rewritten; the others keep their text.
void Kon_roof::refresh() {
    const RoofPresenter& p = *presenter_;
    QRadioButton* classes[] = {form_->heavyness_0, form_->heavyness_1, form_->heavyness_2};
    {
        // Without the blocker, checking the button would call `classSelected()` as if the user had
        // chosen it. The button that loses its mark may still signal, but with `on` false, which
        // the handler ignores.
        const QSignalBlocker quiet(classes[p.heavyClass]);
        classes[p.heavyClass]->setChecked(true);
    }
    {
        const QSignalBlocker quiet(form_->rvarde_1);
        form_->rvarde_1->setText(QString::fromStdString(p.rvarde[1]));
    }
    {
        const QSignalBlocker quiet(form_->skugg_af);
        form_->skugg_af->setChecked(p.shade);
    }
    // With bridges included in the value there is nothing to edit separately, so the button is
    // hidden and text 16482 shown; otherwise the button appears with text 16483.
    const bool included = p.bridgesIncluded();
    form_->CooldbrigeChange->setVisible(!included);
    const Texts text = [this](int n) { return overview_.languageText(n); };
    form_->CooldBrigesWarning->setText(
        QString::fromStdString(included ? TextOrDefault(text, 16482, "Ovan angivna värde är ett medelvärde inkl. köldbryggor")
                                        : TextOrDefault(text, 16483, "Som det är valt nu tillkommer köldbryggor. Se data")));
}

bool Kon_roof::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == form_->kant_0 || watched == form_->kant_1 || watched == form_->kant_2))
        KeyInfo::Close();
    // The filter sees the press before the button does. A press on `heavyness_2` calls
    // `classPressed(2)`, then `refresh()` puts the presenter's `rvarde[1]` in its box; the event
    // then goes on to the button as usual.
    if (event->type() == QEvent::MouseButtonPress) {
        QRadioButton* classes[] = {form_->heavyness_0, form_->heavyness_1, form_->heavyness_2};
        for (int k = 0; k < 3; ++k)
            if (watched == classes[k]) {
                presenter_->classPressed(k);
                refresh();
            }
    }
    return QDialog::eventFilter(watched, event);
}

void Kon_roof::mouseMoveEvent(QMouseEvent* event) {
    KeyInfo::Close();
    QDialog::mouseMoveEvent(event);
}

// At most one bridge editor is open at a time: a second call finds the first by its object name,
// raises it and returns it. The pointer is valid only until that window closes, since it deletes
// itself.
UmItegated* Kon_roof::openBridges() {
    if (auto* open = findChild<UmItegated*>("UmItegated")) {
        open->raise();
        return open;
    }
    ThermalBridgePresenter::Services s{overview_.dialogs(), [this](int n) { return overview_.languageText(n); },
                                    overview_.decimalSign()};
    auto* w = new UmItegated(*presenter_, std::move(s), this);
    w->setObjectName("UmItegated");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    // `finished` comes after both OK and Cancel, so the class, box 1 and the bridge text are
    // brought up to date either way.
    connect(w, &QDialog::finished, this, [this] { refresh(); });
    w->show();
    return w;
}

void Kon_roof::accept() {
    // A field still being typed in counts as left.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) emit box->editingFinished();
    // By now `left(i)` has run for a numbered box that had the focus, so `ok()` judges the handled
    // value. If it returns false, the editor stays open.
    if (presenter_->ok()) QDialog::accept();
}

void Kon_roof::takeUValue(const std::string& shown) { takeValue(2, shown); }

// `u` picks the box: true writes to 6, false to 5.
void Kon_roof::takeWindowValue(bool u, const std::string& shown) { takeValue(u ? 6 : 5, shown); }

// `setText()` does not emit `textEdited`, so the presenter's copy has to be written by hand. That
// must precede the signal, because `left(i)` runs inside the emit and should find the new text
// stored.
void Kon_roof::takeValue(int i, const std::string& shown) {
    rvarde(i)->setText(QString::fromStdString(shown));
    presenter_->rvarde[static_cast<std::size_t>(i)] = shown;
    emit rvarde(i)->editingFinished();
}

}  // namespace kd7
