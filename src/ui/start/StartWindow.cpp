/*
 * Connects the start window's widgets to the start sequence and shows what the sequence reports.
 * Form_Load() paints the window, runs the first part of the start and, if asked to wait, starts
 * the timer; the timer and the item clicks then drive the sequence on. Each phase that comes back
 * goes through after(), which emits started or ended at most once. In the other direction the
 * sequence calls progress(), stepCaption() and showMenu(). The language texts may be unset early
 * on, so captions are set again once they exist.
 */
#include "ui/start/StartWindow.h"

#include "base/Version.h"

#include "settings/language/LanguageTexts.h"
#include "ui/start/StartSelectFile.h"
#include "ui_StartWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace kd7 {

namespace {
// Items dark blue with white text, white with black text under the pointer;
// the restore item red, dark red under the pointer.
const char* kItemStyle =
    "QPushButton { background: rgb(0,9,80); color: white; border: none; text-align: left; padding-left: 12px; }"
    "QPushButton:hover { background: white; color: black; }"
    "QPushButton:disabled { background: rgb(0,9,80); color: gray; }";
// Disabled, the item drops its red and looks like the other disabled items.
const char* kRestoreStyle =
    "QPushButton { background: rgb(255,0,0); color: white; border: none; text-align: left; padding-left: 12px; }"
    "QPushButton:hover { background: rgb(128,0,0); color: white; }"
    "QPushButton:disabled { background: rgb(0,9,80); color: gray; }";
}  // namespace

StartWindow::StartWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::StartWindow>()) {
    ui_->setupUi(this);
    setObjectName("Present_2017");
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = item(i);
        b->setStyleSheet(i == StartRestore ? kRestoreStyle : kItemStyle);
        connect(b, &QPushButton::clicked, this, [this, i] { TextIn_Click(i); });
        b->installEventFilter(this);
    }
    for (int p = 0; p <= 4; ++p) DrawDara(p);
    QFont title = ui_->VadSker->font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    ui_->VadSker->setFont(title);
    showVersion({});
    TimerBase.setSingleShot(true);
    TimerBase.setInterval(300);
    connect(&TimerBase, &QTimer::timeout, this, [this] {
        // The sequence is set after construction, so it is looked up when the timer fires and not
        // when it is connected.
        if (sequence_) after(sequence_->TimerFired());
    });
    connect(ui_->ShutDown, &QPushButton::clicked, this, [this] {
        // Set before the signal, so that a phase arriving later from the timer or an item is not
        // reported as well.
        reported_ = true;
        emit ended();
    });
}

StartWindow::~StartWindow() = default;

void StartWindow::showVersion(const std::string& updateText) {
    // The build's version "major.minor.revision"; the build note is the
    // version as built.
    int part[3] = {0, 0, 0};
    int k = 0;
    // Digits build up the current part and a dot moves to the next: "3.12.4" gives 3, 12 and 4.
    // The third dot ends the loop, so a fourth part is ignored and never written past the array.
    for (const char* c = kProgramVersion; *c && k < 3; ++c) {
        if (*c == '.') ++k;
        else if (*c >= '0' && *c <= '9') part[k] = part[k] * 10 + (*c - '0');
    }
    const VersionCaptions v = VersionTexts(2017, part[0], part[1], part[2], ProgramVersionText(), updateText);
    // The version in the one form every window shows; the edition's own
    // numbering stays behind the update check.
    ui_->NewVersionX_0->setText(QString("Version ") + kProgramVersion);
    std::string build = v.build;
    // The build text in the program's language: its words before the note.
    // Before a language is chosen (the first start asks) the program speaks
    // English, as its other texts do then.
    const struct {
        const char* swedish;
        int text;
        const char* english;
    } words[] = {{"Testutgåva, skapad ", 10002, "Test edition, built"},
                 {"Intern förversion, skapad ", 10003, "Internal pre-release, built"},
                 {"Skapad ", 10001, "Built"}};
    // A message from the update check is shown as it comes; only the build's own text has its
    // leading words exchanged.
    if (updateText.empty())
        for (const auto& w : words)
            if (build.rfind(w.swedish, 0) == 0) {
                std::string word = texts_ ? texts_->Strings(w.text) : std::string();
                // An empty text or one beginning with "<" counts as not available, and the English
                // words stand in.
                if (word.empty() || word.front() == '<') word = w.english;
                // The Swedish prefix includes its closing space and the replacement does not,
                // hence the added one: "Skapad X" becomes "Built X". The prefix is cut by its
                // length in bytes, which also fits the words with å and ö.
                build = word + " " + build.substr(std::string_view(w.swedish).size());
                break;
            }
    ui_->Released->setText(QString::fromStdString(build));
}

QString StartWindow::versionText() const { return ui_->NewVersionX_0->text(); }

void StartWindow::visaAllDara(int i) {
    if (i == PageNr) return;
    // A number outside 0 to 6 becomes -1, no page.
    PageNr = static_cast<std::int16_t>(i >= 0 && i <= 6 ? i : -1);
    DrawDara(PageNr);
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter)
        for (int i = 0; i < 7; ++i)
            if (watched == item(i)) visaAllDara(i);
    // The base filter does not consume the event, so the button still gets its Enter and its hover
    // style works.
    return QWidget::eventFilter(watched, event);
}

// Gives null outside 0 to 6; the callers here use the result unchecked, so their indexes must stay
// in that range.
QPushButton* StartWindow::item(int i) const {
    switch (i) {
        case 0: return ui_->TextIn_0;
        case 1: return ui_->TextIn_1;
        case 2: return ui_->TextIn_2;
        case 3: return ui_->TextIn_3;
        case 4: return ui_->TextIn_4;
        case 5: return ui_->TextIn_5;
        case 6: return ui_->TextIn_6;
        default: return nullptr;
    }
}

void StartWindow::translate() {
    if (!texts_) return;
    auto t = [this](int n) { return QString::fromStdString(texts_->Strings(n)); };
    ui_->VadSker->setText(t(4398));
    ui_->ShutDown->setText(t(4354));
    ui_->DERST_0->setText(t(4367));
    ui_->DERSTCheck->setText(t(4356));
    // Shows the build text again in the new language; an update message already on the label is
    // replaced by it.
    showVersion({});
}

void StartWindow::Form_Load(const std::string& commandLine) {
    show();
    // Paints now, because Load runs before control returns to the event loop.
    if (isVisible()) repaint();
    if (!sequence_) return;
    const StartSequence::Phase phase = sequence_->Load(commandLine);
    // Must follow Load, during which the settings read the language's texts.
    translate();
    if (phase == StartSequence::Phase::WaitingForTimer) TimerBase.start();
    after(phase);
}

void StartWindow::TextIn_Click(int i) {
    if (!sequence_) return;
    after(sequence_->Choose(i));
}

void StartWindow::after(StartSequence::Phase phase) {
    // Once an outcome is out, later phases are dropped. Phases other than Done and Ended emit
    // nothing.
    if (reported_) return;
    if (phase == StartSequence::Phase::Done) {
        reported_ = true;
        emit started();
    } else if (phase == StartSequence::Phase::Ended) {
        reported_ = true;
        emit ended();
    }
}

void StartWindow::progress(std::string_view text) {
    ui_->VadSker->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Painted at once, without running the event loop.
    if (isVisible()) ui_->VadSker->repaint();
}

void StartWindow::stepCaption(std::string_view text) {
    // The start's step is a trace for the developer, never shown to the user.
    lastStep_.assign(text);
    ui_->Label2Programstart_step_2->clear();
    ui_->Label2Programstart_step_2->hide();
}

void StartWindow::SetStatus(std::string_view text) {
    FileSearchWindows::SetStatus(text);
    ui_->WhatWeDo->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void StartWindow::SelectFile(ProgramSettings& settings, const Request& request) {
    // The helper lives for this call only and takes this window as parent. Its endProgram is left
    // unset.
    DialogFileSearch(this).SelectFile(settings, request);
}

void StartWindow::showMenu(const StartMenu& menu) {
    // Runs before the captions are set, so whatever it switches to the chosen language is in place
    // when the menu appears.
    if (languageChosen_) languageChosen_();
    // Also puts the heading back in VadSker, which has carried the progress lines until now.
    translate();
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = item(i);
        b->setText(QString::fromStdString(menu.captions[static_cast<std::size_t>(i)]));
        b->setEnabled(true);
        b->setVisible(true);
    }
    // The loop above has enabled and shown all seven items, so these exceptions have to come after
    // it. Without a latest project the item stays visible but grey, while a restore item that
    // cannot be used is hidden.
    item(StartLatest)->setEnabled(!menu.latest.empty());
    if (!menu.latest.empty()) item(StartLatest)->setToolTip(QString::fromStdString(menu.latest));
    item(StartRestore)->setEnabled(menu.restoreEnabled);
    item(StartRestore)->setVisible(menu.restoreEnabled);
    ui_->DERST_0->setVisible(true);
    ui_->DERSTCheck->setVisible(true);
}

}  // namespace kd7
