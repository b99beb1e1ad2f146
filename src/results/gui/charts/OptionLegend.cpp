/*
 * Lets the user edit the legend style that PresentLegend names and shows the result in the
 * designer's diagram as it changes. The form's signals write straight into that style and then ask
 * the designer to redraw; most of these handlers work only while editFlag is 1, which the event
 * filter derives from keyboard focus. The designer's binding moves values between the style list
 * and the form. Styles are numbered from 1 and list rows from 0, and entry 0 holds the copy used
 * to undo. Whatever moves PresentLegend has to settle pending edits first, because undoing writes
 * to the style it names at that moment.
 */
#include "results/gui/charts/OptionLegend.h"

#include "base/NumericInput.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "results/gui/charts/ChartDrawing.h"
#include "results/gui/charts/GraphOption.h"
#include "ui_GraphOption.h"
#include "ui_OptionLegend.h"

#include <QFocusEvent>

#include <cmath>

namespace kd7 {

namespace {

// The colour is kept in the palette's Window role because the swatch also serves as storage: the
// Background handler and chooseBackground read it back from there. Without auto-fill a child
// widget would not paint that role.
void Paint(QWidget* swatch, const QColor& c) {
    swatch->setAutoFillBackground(true);
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, c);
    swatch->setPalette(pal);
}

}  // namespace

// The designer is both the Qt parent, which deletes this window, and the owner of the styles. Its
// own form must already be set up, since its LegentList_0 is connected here.
OptionLegend::OptionLegend(GraphOption& designer)
    : QDialog(&designer), designer_(designer), ui_(std::make_unique<Ui::OptionLegend>()) {
    ui_->setupUi(this);
    Ui::OptionLegend& f = *ui_;
    // These inputs report their focus changes to eventFilter. A new input whose handler tests
    // editFlag has to be added here, or its changes are ignored unless another input has set the
    // flag.
    for (QWidget* w : std::initializer_list<QWidget*>{f.LegendStyleName, f.LegendHorzAlignment, f.LegendOrientation,
                                                      f.LegendVertAlignment, f.LegendLocationType, f.LegendWordWrap,
                                                      f.scal_0, f.scal_1, f.scal_2, f.scal_3, f.Background})
        w->installEventFilter(this);

    // Looks the style up again on every call, so the handlers follow PresentLegend when it moves
    // instead of holding on to an old style.
    auto present = [this]() -> LegendStyle& {
        Legends& l = designer_.legends();
        return l.Style(l.PresentLegend);
    };
    // textEdited comes from typing and not from setText, so this handler needs no editFlag test
    // when the binding fills the box.
    connect(f.LegendStyleName, &QLineEdit::textEdited, this, [this, present](const QString& t) {
        Legends& l = designer_.legends();
        present().Name = t.toStdString();
        l.Change = 1;
        // Style numbers start at 1 and rows at 0: with PresentLegend 3, row 2 is renamed in both
        // lists.
        const int at = l.PresentLegend - 1;
        if (at < designer_.form().LegentList_0->count()) designer_.form().LegentList_0->setItemText(at, t);
        if (at < list()->count()) list()->setItemText(at, t);
    });
    // The pointer to member lets one handler serve four boxes; the row number is stored unchanged
    // as the field's value.
    auto position = [this, present](QComboBox* box, std::int32_t LegendStyle::*field) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, present, field](int i) {
            // currentIndexChanged is also sent when code sets the row, so editFlag keeps filling
            // the form from counting as an edit. The row is -1 when the box has no choice.
            if (editFlag != 1 || i < 0) return;
            present().*field = i;
            applyToChart();
        });
    };
    position(f.LegendHorzAlignment, &LegendStyle::HorzAlignment);
    position(f.LegendOrientation, &LegendStyle::Orientation);
    position(f.LegendVertAlignment, &LegendStyle::VertAlignment);
    position(f.LegendLocationType, &LegendStyle::LocationType);
    connect(f.LegendWordWrap, &QCheckBox::toggled, this, [this, present](bool on) {
        if (editFlag != 1) return;
        present().WordWrap = on ? 1 : 0;
        applyToChart();
    });
    QLineEdit* scal[] = {f.scal_0, f.scal_1, f.scal_2, f.scal_3};
    // The boxes count from 0 and Scales from 1, so scal_0 writes Scales(1) and scal_3 writes
    // Scales(4).
    for (int k = 0; k < 4; ++k)
        connect(scal[k], &QLineEdit::textChanged, this, [this, present, k](const QString& t) {
            if (editFlag != 1) return;
            const double v = Global::ValDot(t.toStdString());
            // Infinity and not-a-number become 0, so neither reaches the drawing through this
            // field.
            present().Scales(k + 1) = std::isfinite(v) ? static_cast<float>(v) : 0.f;
            applyToChart();
        });
    connect(f.Background, &QCheckBox::toggled, this, [this, present](bool on) {
        if (editFlag != 1) return;
        // The shown colour is stored together with the flag, so the style gets the colour on the
        // swatch even when no new one was picked.
        present().BackgroundColor = GetColor(ui_->BackgroundSwatch->palette().color(QPalette::Window));
        present().Background = on ? 1 : 0;
        applyToChart();
    });
    connect(f.ColorB, &QPushButton::clicked, this, &OptionLegend::chooseBackground);
    // activated is sent for a choice by the user and not for setCurrentIndex, so the calls in ok()
    // and deleteStyle() do not come back into styleChosen.
    connect(f.LegentList_1, &QComboBox::activated, this, [this](int i) { styleChosen(1, i); });
    connect(designer_.form().LegentList_0, &QComboBox::activated, this, [this](int i) { styleChosen(0, i); });
    connect(f.Addlegend, &QPushButton::clicked, this, &OptionLegend::addStyle);
    connect(f.SubLegend, &QPushButton::clicked, this, &OptionLegend::deleteStyle);
    connect(f.LegendSet, &QPushButton::clicked, this, &OptionLegend::ok);
    connect(f.LegendCancel, &QPushButton::clicked, this, &OptionLegend::cancel);
    connect(f.sc, &QPushButton::clicked, this, [this] { designer_.redraw(); });
}

// Defined here because the unique_ptr needs the complete Ui type, which the header merely
// declares.
OptionLegend::~OptionLegend() = default;

QComboBox* OptionLegend::list() const { return ui_->LegentList_1; }

bool OptionLegend::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) editFlag = 1;
    else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a combo box's list takes the focus with the popup reason, and changing windows
        // takes it with the active-window reason. Clearing the flag then could drop the choice
        // being made, so it stays at 1 in both cases.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) editFlag = 0;
    }
    return QDialog::eventFilter(watched, event);
}

// The swatch is painted from the style first, so it already holds the right colour if Background
// is toggled later.
void OptionLegend::showEditing() {
    const LegendStyle& s = designer_.legends().Style(designer_.legends().PresentLegend);
    Paint(ui_->BackgroundSwatch, ColourToQt(Colorit(s.BackgroundColor)));
    designer_.binding().ViewData(designer_.legends());
    show();
    raise();
}

void OptionLegend::applyToChart() { designer_.redraw(); }

// Asks only when Change is 1. No copies entry 0 back over the present style and redraws. Yes goes
// through ok(), which also hides the window; for a choice in this window's list, showEditing()
// brings it up again.
void OptionLegend::saveQuestion() {
    Legends& l = designer_.legends();
    if (l.Change != 1) return;
    if (designer_.dialogs().ask(designer_.word(18880, "You have change values do you want to save it?"),
                                designer_.word(18881, "SAVE"), Buttons::YesNo, AnswerYes) == AnswerYes) {
        ok();
    } else {
        l.Copyitem(0, l.PresentLegend);
        designer_.redraw();
    }
    l.Change = 0;
}

// Element 0 is the designer's list and element 1 the one in this window. The first puts the style
// to use in the diagram without opening the editor, the second loads it for editing.
void OptionLegend::styleChosen(int element, int position) {
    if (position < 0) return;
    // Must come before PresentLegend changes, since answering No restores the style that
    // PresentLegend names.
    saveQuestion();
    Legends& l = designer_.legends();
    if (element == 0) {
        l.PresentLegend = static_cast<std::int16_t>(position + 1);
        // The style in use for the diagram: a shown legend takes it at once.
        if (designer_.form().Legent->isChecked()) designer_.graph().LegendName = l.Style(position + 1).Name;
        designer_.redraw();
        return;
    }
    // Entry 0 still belongs to the style being left. Copied after the next line, it would
    // overwrite the newly chosen style.
    l.Copyitem(0, l.PresentLegend);
    l.PresentLegend = static_cast<std::int16_t>(position + 1);
    designer_.binding().ViewToEdit(l, l.PresentLegend);
    showEditing();
}

void OptionLegend::addStyle() {
    saveQuestion();
    Legends& l = designer_.legends();
    // The edit fields are loaded only if Additem reports success, while ViewData runs in both
    // cases.
    if (designer_.binding().Additem(l)) designer_.binding().ViewToEdit(l, l.PresentLegend);
    designer_.binding().ViewData(l);
}

void OptionLegend::deleteStyle() {
    const int n = list()->currentIndex();
    if (n < 0) return;
    Legends& l = designer_.legends();
    // The text shows the style's number and not its row: row 2 is asked about as number 3, with
    // its name.
    const std::string text = TextWith(
        [this](int k) { return designer_.word(k, "Do you want to delete legend template nr %1 (%2)"); }, 18882, "",
        {std::to_string(n + 1), list()->itemText(n).toStdString()});
    // No is the default answer, so deleting takes a deliberate Yes.
    if (designer_.dialogs().ask(text, designer_.word(18883, "DELETE"), Buttons::YesNo, AnswerNo) != AnswerYes) return;
    // The only style stays; told here so the message is in the language.
    if (!l.CanDelete()) {
        designer_.dialogs().message(designer_.word(18886, "You cant delete the last legend!"), {}, MessageIcon::None);
        return;
    }
    if (l.SubItem(n + 1, designer_.dialogs(), [this](int k) { return designer_.word(k, ""); })) {
        designer_.binding().ListAll(l, 0);
        designer_.binding().ListAll(l, 1);
        // If the last of four styles was present and one is removed, PresentLegend 4 is lowered to
        // 3, so it still names an existing style.
        if (l.PresentLegend > l.NrOfLegend) l.PresentLegend = l.NrOfLegend;
        list()->setCurrentIndex(l.PresentLegend - 1);
        designer_.binding().ViewToEdit(l, l.PresentLegend);
        designer_.redraw();
    }
    designer_.binding().ViewData(l);
}

// Without a chosen row nothing is stored and the window stays open.
void OptionLegend::ok() {
    const int n = list()->currentIndex();
    if (n < 0) {
        designer_.dialogs().message(designer_.word(18884, "No legend seleced!"), {}, MessageIcon::None);
        return;
    }
    Legends& l = designer_.legends();
    designer_.form().LegentList_0->setCurrentIndex(n);
    // The fields are read into the style before its name is used below, so the diagram gets the
    // name as edited.
    designer_.binding().GetDataFromEdit(l, n + 1);
    designer_.graph().LegendName = designer_.form().Legent->isChecked() ? l.Style(n + 1).Name : std::string();
    designer_.redraw();
    designer_.binding().SetNewValue(l);
    l.Change = 0;
    // The window is hidden and not destroyed; the same object is shown again by showEditing().
    hide();
}

void OptionLegend::cancel() {
    Legends& l = designer_.legends();
    l.Copyitem(0, l.PresentLegend);
    l.Change = 0;
    designer_.redraw();
    hide();
}

// No focus flag is needed, since a click on the button is already the user's act. Closing the
// colour choice without a colour changes nothing.
void OptionLegend::chooseBackground() {
    const QColor start = ui_->BackgroundSwatch->palette().color(QPalette::Window);
    const std::optional<QColor> c = designer_.chooseColour(start);
    if (!c) return;
    Paint(ui_->BackgroundSwatch, *c);
    Legends& l = designer_.legends();
    l.Style(l.PresentLegend).BackgroundColor = GetColor(*c);
    designer_.binding().ViewSerie(designer_.graph(), designer_.graph().SeriePresent);
    designer_.redraw();
}

}  // namespace kd7
