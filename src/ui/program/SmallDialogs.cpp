/*
 * Fills the small message and question windows from their Designer layouts and turns button clicks
 * into answers. The question windows store `DialogAnswer` before they close, `Fixit` hands the
 * clicked index to a callback, and `MessageOk` sets the caller's flag and emits `ok()`. Windows
 * that centre themselves do so through `CentreOverMain`, after their text is set, because the text
 * decides their size.
 */
#include "ui/program/SmallDialogs.h"

#include "platform/gui/FormControls.h"
#include "settings/startup/WindowHelpers.h"
#include "ui_Fixit.h"
#include "ui_Infobox.h"
#include "ui_Mes_form.h"
#include "ui_Message.h"
#include "ui_Message_ok.h"
#include "ui_Ok_Form.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <QLabel>
#include <QPushButton>

namespace kd7 {

// No and "no more checks" both end in `reject()`, so the dialog result can't tell them apart; a
// caller that offers the third button has to read `DialogAnswer`.
OkForm::OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Ok_Form>()) {
    ui_->setupUi(this);
    ui_->Question->setText(question);
    ui_->Info->setText(info);
    ui_->Info->setVisible(!info.isEmpty());
    Command3D1 = ui_->Command3D1;
    Command3D2 = ui_->Command3D2;
    no_check = ui_->no_check;
    no_check->setVisible(offerNoMoreChecks);
    auto answer = [this](std::int16_t a) {
        // Stored before `accept()` or `reject()`, since both emit signals whose handlers may read
        // the answer.
        DialogAnswer = a;
        a == kDialogYes ? accept() : reject();
    };
    connect(Command3D1, &QPushButton::clicked, this, [answer] { answer(kDialogYes); });
    connect(Command3D2, &QPushButton::clicked, this, [answer] { answer(kDialogNo); });
    connect(no_check, &QPushButton::clicked, this, [answer] { answer(kDialogNoMoreChecks); });
}

// Defined here because `unique_ptr` can delete the Ui object only where the included ui_ header
// makes its type complete.
OkForm::~OkForm() = default;

MesForm::MesForm(const QString& text, QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::Mes_form>()) {
    ui_->setupUi(this);
    ui_->Text->setText(text);
    Command3D2 = ui_->Command3D2;
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        DialogAnswer = kDialogNo;
        reject();
    });
}

MesForm::~MesForm() = default;

MessageWindow::MessageWindow(const QString& text, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Message>()) {
    ui_->setupUi(this);
    ui_->Text->setText(text);
    if (parent) CentreOverMain(*this, *parent);
    // Setting the interval does not start the timer: the 1200 ms run from `Stopme.start()`.
    Stopme.setInterval(1200);
    Stopme.setSingleShot(true);
    connect(&Stopme, &QTimer::timeout, this, [this] { close(); });
}

MessageWindow::~MessageWindow() = default;

Fixit::Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Fixit>()), indata_(std::move(indata)) {
    ui_->setupUi(this);
    ui_->Text->setText(text);
    const auto select = ControlArray<QPushButton, 5>(*this, "Select");
    // With three options, buttons 0 to 2 get captions and 3 and 4 are hidden.
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = select[static_cast<std::size_t>(i)];
        // The options the caller gives, five at most.
        if (i < options.size()) b->setText(options[i]);
        else b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
    }
}

Fixit::~Fixit() = default;

void Fixit::Select_Click(int i) {
    // The callback runs while the dialog is still open; `accept()` comes after it.
    if (indata_) indata_(i);
    accept();
}

namespace {
constexpr double kTwipsPerPixel = 15;
}

// `adjustSize()` comes first, as a window not yet shown has no size that fits its text. Both boxes
// go to `CentreMessage` in twips with their corner at 0,0 (400 pixels become 6000), so the box
// that comes back is an offset from the main window's corner; it is divided by 15 again and added
// to that corner's screen position.
void CentreOverMain(QWidget& message, const QWidget& main) {
    message.adjustSize();
    const WindowBox box = CentreMessage({0, 0, message.width() * kTwipsPerPixel, message.height() * kTwipsPerPixel},
                                        {0, 0, main.width() * kTwipsPerPixel, main.height() * kTwipsPerPixel});
    // The main window's own position: the message is a free window.
    const QPoint origin = main.isWindow() ? main.geometry().topLeft() : main.mapToGlobal(QPoint(0, 0));
    message.move(origin.x() + qRound(box.left / kTwipsPerPixel), origin.y() + qRound(box.top / kTwipsPerPixel));
}

MessageOk::MessageOk(const QString& t, std::int16_t* go, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Message_ok>()), go_(go) {
    ui_->setupUi(this);
    text = ui_->text;
    text->setText(t);
    okButton = ui_->ok;
    connect(okButton, &QPushButton::clicked, this, [this] { ok_Click(); });
    if (parent) CentreOverMain(*this, *parent);
}

MessageOk::~MessageOk() = default;

void MessageOk::ok_Click() {
    // The flag belongs to the caller and must outlive the window; null means none is wanted. It is
    // set before `ok()` so that a slot already reads 1.
    if (go_) *go_ = 1;
    emit ok();
    accept();
}

Infobox::Infobox(const QString& info, QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::Infobox>()) {
    ui_->setupUi(this);
    Frame1 = ui_->Frame1;
    Label1 = ui_->Label1;
    Ifotxt = ui_->Ifotxt;
    Ifotxt->setPlainText(info);
    Cancel = ui_->Cancel;
    // Override cursors form a stack and one restore takes off just the top one, hence the loop
    // until none is left.
    connect(Cancel, &QPushButton::clicked, this, [this] {
        // The caller may have set the busy pointer while it filled the box.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        reject();
    });
    // At the top left of the main window.
    move(parent ? parent->geometry().topLeft() : QPoint(0, 0));
}

Infobox::~Infobox() = default;

NciBox::NciBox(const QString& info, const QString& activeWindowName, QWidget* parent) : Infobox(info, parent) {
    // The base constructor has already loaded the Infobox layout, so `Label1` exists here.
    setObjectName("nci_box");
    Label1->setText(activeWindowName);
}

}  // namespace kd7
