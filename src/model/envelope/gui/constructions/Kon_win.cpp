/*
 * Binds four facade rows, the shading boxes, the curtain field and the glass reflection choice to
 * one WindowPresenter. Most handlers pass the event to the presenter and then call refresh(),
 * which redraws the widgets from its state. typing_ remembers a field whose new text the presenter
 * has stored but not yet handled as left; leaveTyping() settles it and has to run before values
 * are replaced, shown elsewhere or stored. The dialog closes through accept() only when the
 * presenter's ok() returns true.
 */
#include "model/envelope/gui/constructions/Kon_win.h"

#include "climate/gui/sun/SolSkPar.h"

#include "model/envelope/gui/constructions/WindowList.h"

#include "ui_Kon_win.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/sketch/KeyInfo.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Kon_win::Kon_win(ConstructionOverview& overview, bool checkChange, QWidget* parent)
    : QDialog(parent), overview_(overview), form_(std::make_unique<Ui::Kon_win>()) {
    presenter_ = std::make_unique<WindowPresenter>(overview, checkChange);
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 1166},            {"row0", 16404},         {"row3", 2018},          {"row1", 855},
                       {"shadeFrame", 2504},  {"skugg_af", 16405},     {"skugg_ns", 16406},     {"skugg_ov", 16407},
                       {"skugg_0", 620},      {"skugg_1", 618},        {"skugg_2", 619},        {"skugg_3", 617},
                       {"ask_3", 16408},      {"intshadeLabel", 16409}, {"BenAd", 16410},       {"skf", 13075},
                       {"BenBTSAV_Label", 16411}, {"BenBTSAV_OK", 16}, {"BenBTSAV_Cancel", 5020}, {"row2", 1934},
                       {"GlasReflectionFrame", 16412}, {"RefFak_0", 13058}, {"RefFak_1", 13059},
                       {"RefFak_2", 13060},   {"VisaSnabbRes", 16413}, {"ok", 16},              {"Cancel", 5020}});
    // The glass share follows the mode of the window area.
    for (FacadeRowBox* box : {form_->row0, form_->row1, form_->row2, form_->row3})
        box->setLanguage([this](int n) { return overview_.languageText(n); });
    // Options are addressed by mode value, 1, 2 and 4, not by position. This row offers no choice
    // of its own.
    for (int m : {1, 2, 4}) form_->row3->option(m)->hide();

    for (int i = 0; i < 4; ++i) {
        FacadeRowBox* box = row(i);
        connect(box, &FacadeRowBox::edited, this, [this, i](FacadeField f, const QString& t) {
            presenter_->rows[static_cast<std::size_t>(i)].at(f) = t.toStdString();
            typing_ = std::pair{i, f};
        });
        connect(box, &FacadeRowBox::left, this, [this, i](FacadeField f) {
            // Cleared before left() runs, so a later leaveTyping() does not handle the same field
            // a second time.
            typing_.reset();
            presenter_->left(i, f);
            refresh();
        });
        connect(box, &FacadeRowBox::modeClicked, this, [this, i](int m) {
            presenter_->modeClicked(i, m);
            refresh();
        });
    }
    connect(form_->row0, &FacadeRowBox::helpClicked, this, [this] { help(1069); });
    connect(form_->row3, &FacadeRowBox::helpClicked, this, [this] { help(1069); });
    connect(form_->row1, &FacadeRowBox::helpClicked, this, [this] { help(1070); });
    connect(form_->row2, &FacadeRowBox::helpClicked, this, [this] { help(1071); });
    connect(form_->ask_3, &QPushButton::clicked, this, [this] { help(1072, 2038); });
    connect(form_->ask_4, &QPushButton::clicked, this, [this] { help(2039); });

    for (int d = 0; d < 4; ++d)
        connect(skugg(d), &QCheckBox::clicked, this, [this, d](bool on) {
            presenter_->shadeClicked(d, on);
            refresh();
        });
    connect(form_->skugg_ns, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->shadeNSClicked(on);
        refresh();
    });
    connect(form_->skugg_ov, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->shadeOVClicked(on);
        refresh();
    });
    connect(form_->skugg_af, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->shadeAllClicked(on);
        refresh();
    });
    // textEdited follows the user's typing only, not the setText() in refresh(). This field is not
    // tracked by typing_; accept() reads it again instead.
    connect(form_->intshade, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter_->intshade = t.toStdString(); });
    QRadioButton* ref[] = {form_->RefFak_0, form_->RefFak_1, form_->RefFak_2};
    // The presenter counts reflections from 1 and the buttons from 0: RefFak_0 stores 1 and
    // RefFak_2 stores 3. No refresh is needed, as the clicked button already shows the choice.
    for (int i = 0; i < 3; ++i)
        connect(ref[i], &QRadioButton::clicked, this, [this, i] { presenter_->reflection = i + 1; });
    connect(form_->BenAd, &QPushButton::clicked, this, [this] {
        presenter_->benClicked();
        refresh();
    });
    connect(form_->BenBTSAV_OK, &QPushButton::clicked, this, [this] {
        presenter_->benOk();
        refresh();
    });
    connect(form_->BenBTSAV_Cancel, &QPushButton::clicked, this, [this] {
        presenter_->benCancel();
        refresh();
    });
    connect(form_->skf, &QPushButton::clicked, this, [this] { openShading(); });
    connect(form_->VisaSnabbRes, &QPushButton::clicked, this, [this] { showKeyFigures(); });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
}

// Defined where Ui::Kon_win is complete, which deleting form_ requires. An open help text window
// goes with the editor.
Kon_win::~Kon_win() { KeyInfo::Close(); }

// The index must be 0 to 3 and is not checked; it is the same index as in the presenter's rows.
FacadeRowBox* Kon_win::row(int i) const {
    FacadeRowBox* rows[] = {form_->row0, form_->row1, form_->row2, form_->row3};
    return rows[i];
}

QCheckBox* Kon_win::skugg(int d) const {
    QCheckBox* boxes[] = {form_->skugg_0, form_->skugg_1, form_->skugg_2, form_->skugg_3};
    return boxes[d];
}

// The field being typed in is settled first, so that its leaving is not handled after the picked
// values have gone in. The redraw is skipped when PutWindowValues returns false.
void Kon_win::takeWindowValues(const std::string& u, const std::string& g, const std::array<bool, 4>& ticked) {
    leaveTyping();
    if (PutWindowValues(*presenter_, u, g, ticked)) refresh();
}

void Kon_win::takeWindowValue(int facade, bool u, const std::string& value) {
    leaveTyping();
    PutWindowValue(*presenter_, facade, u, value);
    refresh();
}

void Kon_win::refresh() {
    const WindowPresenter& p = *presenter_;
    for (int i = 0; i < 4; ++i) row(i)->show(p.rows[static_cast<std::size_t>(i)]);
    // The mode of row 1 decides which shading boxes can be clicked: 1 the one for all, 2 the two
    // pair boxes, 4 the four single ones. In mode 2, for example, skugg_ns and skugg_ov are
    // enabled, while the others are greyed but still show their state.
    const int shadeMode = p.rows[1].mode;
    auto put = [](QCheckBox* box, bool on, bool enabled) {
        // setChecked() would otherwise emit toggled for a change the user did not make.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
        box->setEnabled(enabled);
    };
    for (int d = 0; d < 4; ++d) put(skugg(d), p.shade[static_cast<std::size_t>(d)], shadeMode == 4);
    put(form_->skugg_ns, p.shadeNS, shadeMode == 2);
    put(form_->skugg_ov, p.shadeOV, shadeMode == 2);
    put(form_->skugg_af, p.shadeAll, shadeMode == 1);
    // Left alone while it has the focus, since setText() would move the cursor under the user's
    // typing.
    if (!form_->intshade->hasFocus()) form_->intshade->setText(Q(p.intshade));
    QRadioButton* ref[] = {form_->RefFak_0, form_->RefFak_1, form_->RefFak_2};
    form_->GlasReflectionFrame->setVisible(p.reflectionFrame);
    for (int i = 0; i < 3; ++i) ref[i]->setVisible(p.reflectionShown[static_cast<std::size_t>(i)]);
    // Reflection 2 checks ref[1]. A value outside 1 to 3 leaves the buttons unchanged and must not
    // reach the array.
    if (p.reflection >= 1 && p.reflection <= 3) {
        const QSignalBlocker quiet(ref[p.reflection - 1]);
        ref[p.reflection - 1]->setChecked(true);
    }
    form_->BenBTSAV_Pic->setVisible(p.benShown);
    form_->skf->setEnabled(!p.detailsCovered());
}

// A second number of 0 means a single text; otherwise both texts are shown in one window,
// separated by a carriage return.
void Kon_win::help(int text, int second) {
    std::string t = overview_.languageText(text);
    if (second) t += "\r" + overview_.languageText(second);
    KeyInfo::Show(this, Q(t), QPoint(40, 120), Q(overview_.languageText(3421)));
}

void Kon_win::leaveTyping() {
    // A field still being typed in counts as left, whether or not it
    // still has the focus.
    if (typing_) {
        // The pair is copied out before the reset, so i and f remain valid for the call to left().
        // With nothing pending the whole method does nothing.
        const auto [i, f] = *typing_;
        typing_.reset();
        presenter_->left(i, f);
        refresh();
    }
}

// The figures are taken once, after the pending field is settled. The window is modal to this
// editor, so the fields cannot be changed by hand beneath it. show() returns at once, and the
// returned pointer is good only until the window closes and deletes itself.
InfoWin* Kon_win::showKeyFigures() {
    leaveTyping();
    auto* w = new InfoWin(presenter_->keyFigures(), this, [this](int n) { return overview_.languageText(n); });
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
    return w;
}

SolSkPar* Kon_win::openShading() {
    leaveTyping();
    ShadingDevicePresenter::Services svc;
    svc.ui = &overview_.dialogs();
    svc.text = [this](int n) { return overview_.languageText(n); };
    svc.decimalSign = overview_.decimalSign();
    // The dialog works on what shadingEdit() returns, so the pending field has to be settled
    // before that call.
    auto* w = new SolSkPar(presenter_->shadingEdit(), 1, overview_.shadeBreakLow, overview_.shadeBreakHigh,
                           std::move(svc), this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
    return w;
}

void Kon_win::accept() {
    leaveTyping();
    // Takes the curtain text as it stands in the box, including text set by code, for which
    // textEdited is not emitted. It must come before ok(), which works on the presenter's values.
    presenter_->intshade = form_->intshade->text().toStdString();
    // After a refusal the editor stays open and is redrawn, so it shows whatever state the
    // presenter was left in.
    if (presenter_->ok()) QDialog::accept();
    else refresh();
}

}  // namespace kd7
