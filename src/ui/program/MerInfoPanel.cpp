/*
 * Asks for the version log in a worker thread and shows the answer as a list with a state line.
 * start() launches the worker; its finished signal is handled in the window's thread, which frees
 * the worker, moves the result into outcome_, lets showOutcome() fill the controls and then emits
 * `listed`. worker_ doubles as the mark of a request under way, so it is null whenever a new one
 * may begin.
 */
#include "ui/program/MerInfoPanel.h"

#include "base/Texts.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_MerInfoPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace kd7 {

namespace {
enum : int { kNoContact = 5710, kCannotRead = 5711, kNotSetUp = 5712, kAsking = 5715 };
}  // namespace

MerInfoPanel::MerInfoPanel(std::string address, HttpClient::Options http, const TextTable* texts, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::MerInfoPanel>()), address_(std::move(address)), http_(http),
      texts_(texts) {
    ui_->setupUi(this);
    MerInfo_Combo = ui_->MerInfo_Combo;
    MerInfo_State = ui_->MerInfo_State;
    MerInfo_Avbryt_Command = ui_->MerInfo_Avbryt_Command;
    if (texts_) SetFormLanguageTexts(*this, *texts_);
    // Push buttons in a dialog are auto-default, so Enter elsewhere in the window could otherwise
    // press this one and hide the panel.
    MerInfo_Avbryt_Command->setAutoDefault(false);
    // Hiding does not stop a request: its answer still fills the list and `listed` is still
    // emitted.
    connect(MerInfo_Avbryt_Command, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

MerInfoPanel::~MerInfoPanel() {
    // Every request has its time-out, so this wait ends.
    if (worker_) {
        // A QThread must not be deleted while it runs, and the finished handler no longer comes
        // once the panel is gone.
        worker_->wait();
        delete worker_;
    }
}

std::string MerInfoPanel::text(int n, const char* builtIn) const {
    return TextOrDefault(texts_ ? Texts([this](int k) { return texts_->Strings(k); }) : Texts{}, n, builtIn);
}

void MerInfoPanel::start() {
    show();
    // During a request a second call just brings the panel back into view.
    if (worker_) return;
    MerInfo_Combo->clear();
    MerInfo_State->show();
    MerInfo_State->setText(QString::fromStdString(text(kAsking, "Frågar webbplatsen …")));
    // The worker reads only its own copies and writes only the result, which
    // the panel reads after the thread has finished.
    auto result = std::make_shared<VersionLogOutcome>();
    worker_ = QThread::create([result, address = address_, http = http_] { *result = FetchVersionLog(address, http); });
    connect(worker_, &QThread::finished, this, [this, result] {
        // finished is emitted shortly before the thread has ended, so the wait must come before
        // the delete.
        worker_->wait();
        delete worker_;
        // Cleared before `listed` goes out, so a receiver sees busy() as false and may call
        // start() again.
        worker_ = nullptr;
        outcome_ = std::move(*result);
        showOutcome();
        emit listed();
    });
    worker_->start();
}

void MerInfoPanel::showOutcome() {
    using S = VersionLogOutcome::State;
    for (const std::string& e : outcome_.entries) MerInfo_Combo->addItem(QString::fromStdString(e));
    std::string said;
    switch (outcome_.state) {
    case S::Listed: break;
    case S::NotSetUp: said = text(kNotSetUp, "Adressen för programuppdateringar är inte inställd."); break;
    case S::NoContact: said = text(kNoContact, "Kan inte få kontakt med internet!"); break;
    case S::Malformed: said = text(kCannotRead, "Misslyckades att läsa uppdateringsinformation."); break;
    }
    // A reason is added in any state, so it also makes the state line visible after Listed, which
    // has no words of its own.
    if (outcome_.reason) {
        const Texts t = texts_ ? Texts([this](int k) { return texts_->Strings(k); }) : Texts{};
        said += "\n(" + outcome_.reason->In(t) + ")";
    }
    MerInfo_State->setText(QString::fromStdString(said));
    MerInfo_State->setVisible(!said.empty());
    if (MerInfo_Combo->count() > 0) MerInfo_Combo->setCurrentIndex(0);
}

}  // namespace kd7
