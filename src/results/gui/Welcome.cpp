/*
 * Fills the form with texts from the table, passes clicks on to the WelcomeChoice it refers to and
 * shows that object's state with marker frames. The choice is always changed first and mark() then
 * reads it back, so the markers follow what was stored and not what was clicked. An event filter
 * on the parent keeps the window as large as the parent's inner area. The panel's place is worked
 * out in twips and turned back into pixels.
 */
#include "results/gui/Welcome.h"

#include "settings/language/LanguageTexts.h"
#include "ui_Welcome.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

namespace kd7 {

namespace {
// The panel's design size in twips, and twips to pixels at 96 dpi.
constexpr int kPanelWidth = 11760, kPanelHeight = 5775;
// 1440 twips per inch over 96 pixels per inch gives 15, so the design width of 11760 twips is 784
// pixels.
int Tw(int px) { return px * 15; }
// Integer division drops the remainder: 100 twips become 6 pixels.
int Px(int twips) { return twips / 15; }
}  // namespace

Welcome::Welcome(WelcomeChoice& choice, const TextTable& texts, QWidget* parent)
    : QWidget(parent), choice_(choice), ui_(std::make_unique<Ui::Welcome>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Welcome"));
    // An empty entry, or one that starts with '<', counts as no text, and the caption from the
    // form stays.
    auto text = [&texts](int n, QString fallback) {
        const std::string t = texts.Strings(n);
        return t.empty() || t.front() == '<' ? fallback : QString::fromStdString(t);
    };
    setWindowTitle(text(9074, windowTitle()));
    ui_->Label1->setText(text(9057, ui_->Label1->text()));
    QPushButton* modes[] = {ui_->PrecentationMode_0, ui_->PrecentationMode_1, ui_->PrecentationMode_2,
                            ui_->PrecentationMode_3};
    // The four modes take the consecutive texts 9058 to 9061.
    for (int i = 0; i < 4; ++i) {
        modes[i]->setText(text(9058 + i, modes[i]->text()));
        connect(modes[i], &QPushButton::clicked, this, [this, i] { PresentationClick(i); });
    }
    ui_->Frame2->setTitle(text(9062, ui_->Frame2->title()));
    ui_->IndataMode_0->setText(text(9063, ui_->IndataMode_0->text()));
    ui_->IndataMode_1->setText(text(9064, ui_->IndataMode_1->text()));
    connect(ui_->IndataMode_0, &QPushButton::clicked, this, [this] { InputModeClick(0); });
    connect(ui_->IndataMode_1, &QPushButton::clicked, this, [this] { InputModeClick(1); });
    ui_->Precentation_Mode_Select->setText(text(9065, ui_->Precentation_Mode_Select->text()));
    connect(ui_->Precentation_Mode_Select, &QCheckBox::toggled, this, [this](bool on) { choice_.SelectClick(on); });
    QPushButton* tools[] = {ui_->HelpC_0, ui_->HelpC_1, ui_->HelpC_2, ui_->HelpC_3, ui_->HelpC_4};
    // The last number breaks the sequence, so the numbers are listed and not computed from the
    // index.
    const int toolTexts[] = {9066, 9067, 9068, 9069, 9073};
    for (int i = 0; i < 5; ++i) {
        tools[i]->setText(text(toolTexts[i], tools[i]->text()));
        connect(tools[i], &QPushButton::clicked, this, [this, i] { emit tool(i); });
    }
    // The toggled connection already exists here, so if this changes the box, SelectClick runs
    // with the stored value.
    ui_->Precentation_Mode_Select->setChecked(choice_.SelectTicked == 1);
    mark();
    if (parent) parent->installEventFilter(this);
    // Places the window at once, without waiting for the parent's first resize.
    Layout();
}

// Defined here because unique_ptr needs the complete Ui::Welcome to delete it, and the header only
// declares that type.
Welcome::~Welcome() = default;

void Welcome::mark() {
    QFrame* p[] = {ui_->SelectFrame2_0, ui_->SelectFrame2_1, ui_->SelectFrame2_2, ui_->SelectFrame2_3};
    // A stored value outside 0 to 3 leaves all four markers hidden.
    for (int i = 0; i < 4; ++i) p[i]->setVisible(i == choice_.ChosenPresentation);
    // The marker keeps its room while hidden, so the buttons stay in line.
    for (QFrame* f : p) {
        QSizePolicy sp = f->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        f->setSizePolicy(sp);
    }
    QFrame* m[] = {ui_->SelectFrame1_0, ui_->SelectFrame1_1};
    for (int i = 0; i < 2; ++i) {
        QSizePolicy sp = m[i]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        m[i]->setSizePolicy(sp);
        m[i]->setVisible(i == choice_.ChosenInputMode);
    }
}

void Welcome::PresentationClick(int index) {
    choice_.PresentationClick(index);
    mark();
    // Sends the mode as stored in the choice object, after it has handled the click.
    emit chosen(choice_.ChosenPresentation);
    close();
}

// Unlike a presentation mode, an input mode sends no signal and leaves the window open.
void Welcome::InputModeClick(int index) {
    choice_.InputModeClick(index);
    mark();
}

void Welcome::Layout() {
    if (QWidget* p = parentWidget()) setGeometry(p->contentsRect());
    const int W = Tw(width()), H = Tw(height());
    // setGeometry leads to a resize event only when the size changes, and for a hidden window not
    // before it is shown, so the panel is placed here as well.
    const int w = Tw(ui_->FR->width()), h = Tw(ui_->FR->height());
    ui_->FR->move(Px(WelcomePanelEdge(W, w, kPanelWidth)), Px(WelcomePanelEdge(H, h, kPanelHeight)));
}

void Welcome::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int W = Tw(width()), H = Tw(height());
    const int w = Tw(ui_->FR->width()), h = Tw(ui_->FR->height());
    ui_->FR->move(Px(WelcomePanelEdge(W, w, kPanelWidth)), Px(WelcomePanelEdge(H, h, kPanelHeight)));
}

bool Welcome::eventFilter(QObject* watched, QEvent* event) {
    // The main window's inner area changed size: the window follows it.
    if (watched == parentWidget() && event->type() == QEvent::Resize) Layout();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kd7
