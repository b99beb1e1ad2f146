/*
 * Builds small dialogs for questions, notices and choices, laid out in their constructors, with
 * widgets owned through Qt's parent links. A result reaches the caller in one of three ways: a
 * DialogAnswer member, a callback with the option's index, or a flag set through a pointer along
 * with a signal. CentreOverMain measures the content, so the constructors that use it add their
 * widgets first.
 */
#include "ui/SmallDialogs.h"

#include "settings/WindowHelpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
// Wrapping lets a long text grow downwards instead of widening the dialog. The parent deletes the
// label.
QLabel* Text(const QString& t, QWidget* parent) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}
}  // namespace

OkForm::OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Ok_Form");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(question, this));
    if (!info.isEmpty()) v->addWidget(Text(info, this));
    auto* row = new QHBoxLayout;
    Command3D1 = new QPushButton(QStringLiteral("&JA "), this);
    Command3D2 = new QPushButton(QStringLiteral("&NEJ (Återgå)"), this);
    no_check = new QPushButton(QStringLiteral("&Ingen mer kontroll !"), this);
    // The button is created in either case and only hidden, so the pointer can be used without a
    // test.
    no_check->setVisible(offerNoMoreChecks);
    row->addWidget(Command3D1);
    row->addWidget(Command3D2);
    row->addWidget(no_check);
    v->addLayout(row);
    // Both "no" answers end in reject, so only DialogAnswer tells them apart. It is set before the
    // dialog closes, ready for the caller. The lambda holds nothing but this, so the connections
    // can keep copies of it after the constructor has returned.
    auto answer = [this](std::int16_t a) {
        DialogAnswer = a;
        a == kDialogYes ? accept() : reject();
    };
    connect(Command3D1, &QPushButton::clicked, this, [answer] { answer(kDialogYes); });
    connect(Command3D2, &QPushButton::clicked, this, [answer] { answer(kDialogNo); });
    connect(no_check, &QPushButton::clicked, this, [answer] { answer(kDialogNoMoreChecks); });
}

// Its single button gives the same answer as "no" in OkForm.
MesForm::MesForm(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("Mes_form");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(text, this));
    Command3D2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    v->addWidget(Command3D2);
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        DialogAnswer = kDialogNo;
        reject();
    });
}

MessageWindow::MessageWindow(const QString& text, QWidget* parent) : QDialog(parent) {
    setObjectName("Message");
    auto* v = new QVBoxLayout(this);
    QLabel* l = Text(text, this);
    QFont f = l->font();
    f.setPointSize(12);
    l->setFont(f);
    v->addWidget(l);
    if (parent) CentreOverMain(*this, *parent);
    // The timer is set up here but not started; the window closes 1.2 seconds after a start, and
    // only once per start.
    Stopme.setInterval(1200);
    Stopme.setSingleShot(true);
    connect(&Stopme, &QTimer::timeout, this, [this] { close(); });
}

Fixit::Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent)
    : QDialog(parent), indata_(std::move(indata)) {
    setObjectName("Fixit");
    auto* v = new QVBoxLayout(this);
    v->addWidget(Text(text, this));
    // At most five options get a button: of seven, those with index 0 to 4 are shown. The index is
    // captured by value, so each button keeps its own.
    for (int i = 0; i < 5 && i < options.size(); ++i) {
        auto* b = new QPushButton(options[i], this);
        b->setObjectName(QStringLiteral("Select_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { Select_Click(i); });
        v->addWidget(b);
    }
}

// The callback has finished before the dialog closes, so its effects are in place when the caller
// goes on.
void Fixit::Select_Click(int i) {
    if (indata_) indata_(i);
    accept();
}

namespace {
constexpr double kTwipsPerPixel = 15;
}

// Sizes go to CentreMessage in twips and its answer is turned back into pixels: 300 pixels go in
// as 4500, and a left of 750 comes back as 50. The main window is given as lying at 0,0, so its
// real position is added afterwards. A main widget inside another one needs mapToGlobal, as its
// geometry is relative to its parent.
void CentreOverMain(QWidget& message, const QWidget& main) {
    // A widget that has not been shown has no fitted size yet, and centring needs one.
    message.adjustSize();
    const WindowBox box = CentreMessage({0, 0, message.width() * kTwipsPerPixel, message.height() * kTwipsPerPixel},
                                        {0, 0, main.width() * kTwipsPerPixel, main.height() * kTwipsPerPixel});
    // The main window's own position: the message is a free window.
    const QPoint origin = main.isWindow() ? main.geometry().topLeft() : main.mapToGlobal(QPoint(0, 0));
    message.move(origin.x() + qRound(box.left / kTwipsPerPixel), origin.y() + qRound(box.top / kTwipsPerPixel));
}

MessageOk::MessageOk(const QString& t, std::int16_t* go, QWidget* parent) : QDialog(parent), go_(go) {
    setObjectName("Message_ok");
    auto* v = new QVBoxLayout(this);
    text = Text(t, this);
    text->setObjectName("text");
    v->addWidget(text);
    okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setObjectName("ok");
    v->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, [this] { ok_Click(); });
    if (parent) CentreOverMain(*this, *parent);
}

// The flag is set before the signal, so a slot already sees 1. Closing the dialog in another way
// leaves the flag as it was.
void MessageOk::ok_Click() {
    if (go_) *go_ = 1;
    emit ok();
    accept();
}

Infobox::Infobox(const QString& info, QWidget* parent) : QDialog(parent) {
    setObjectName("Infobox");
    auto* v = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Information"), this);
    Frame1->setObjectName("Frame1");
    auto* inner = new QVBoxLayout(Frame1);
    Label1 = new QLabel(QStringLiteral("Information"), Frame1);
    Label1->setObjectName("Label1");
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    inner->addWidget(Label1);
    Ifotxt = new QPlainTextEdit(info, Frame1);
    Ifotxt->setObjectName("Ifotxt");
    Ifotxt->setReadOnly(true);
    inner->addWidget(Ifotxt);
    v->addWidget(Frame1);
    Cancel = new QPushButton(QStringLiteral("&Avbryt"), this);
    Cancel->setObjectName("Cancel");
    v->addWidget(Cancel, 0, Qt::AlignRight);
    // Override cursors form a stack and each restore removes one, so the loop runs until none is
    // left.
    connect(Cancel, &QPushButton::clicked, this, [this] {
        // The caller may have set the busy pointer while it filled the box.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        reject();
    });
    resize(420, 300);
    // At the top left of the main window.
    move(parent ? parent->geometry().topLeft() : QPoint(0, 0));
}

// The base constructor has already set its own name and heading; both are replaced here, and the
// heading keeps its bold font.
NciBox::NciBox(const QString& info, const QString& activeWindowName, QWidget* parent) : Infobox(info, parent) {
    setObjectName("nci_box");
    Label1->setText(activeWindowName);
}

}  // namespace kd7
