/*
 * Asks the update site in a worker thread whether a newer version is out, and shows the answer,
 * the versions offered and the update log. `start()` clears the window and launches the thread;
 * when that has finished, its results move into `outcome_` and `log_`, and `showOutcome()` fills
 * the widgets from them. The click handlers read the same two members later. Only the window's
 * thread touches them, so they need no lock. `checked()` follows `showOutcome()`, also when no
 * site is set up.
 */
#include "ui/program/UpdateCheck.h"

#include "base/Version.h"

#include "platform/WebBrowser.h"
#include "ui/program/MerInfoPanel.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_CheckUpdate.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text numbers of the window's answers (its captions' are in CheckUpdate.ui).
enum : int {
    kNewVersion = 5708, kLatestOfEdition = 5709, kNoContact = 5710, kCannotRead = 5711, kNotSetUp = 5712,
    kUpdatesCount = 5714, kChecking = 5715, kVersionButton = 14003, kMoreInfo = 15575
};

}  // namespace

// Builds the window without making a version check; that waits for `start()`. The services are
// moved into `s_`, so the body must read `s_` and not the parameter.
CheckUpdate::CheckUpdate(UpdateCheckServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CheckUpdate>()), s_(std::move(services)) {
    ui_->setupUi(this);
    ProgramVersion = ui_->ProgramVersion;
    LatestVersion = ui_->LatestVersion;
    INfolab = ui_->INfolab;
    ListOfUpdate = ui_->ListOfUpdate;
    LogCount = ui_->LogCount;
    SelectedUnit = ui_->SelectedUnit;
    OpenPage = ui_->OpenPage;
    Cancel = ui_->Cancel;
    OpenPage->setVisible(false);

    if (s_.texts) SetFormLanguageTexts(*this, *s_.texts, "en");
    ProgramVersion->setText(Q(kProgramVersion));

    MerInfo_Panel = new MerInfoPanel(s_.address, s_.http, s_.texts, this);
    // Goes in just before the layout's last item: with five items it takes index 4.
    ui_->top->insertWidget(ui_->top->count() - 1, MerInfo_Panel);
    Mer_information_Command = new QPushButton(Q(text(kMoreInfo)), this);
    Mer_information_Command->setObjectName("Mer_information_Command");
    ui_->buttons->insertWidget(1, Mer_information_Command);
    connect(Mer_information_Command, &QPushButton::clicked, this, [this] { MerInfo_Panel->start(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(OpenPage, &QPushButton::clicked, this, [this] { OpenPage_Click(); });
    connect(ListOfUpdate, &QListWidget::currentRowChanged, this, [this](int row) { ListOfUpdate_Click(row); });
}

CheckUpdate::~CheckUpdate() {
    // Every request has its time-out, so this wait ends.
    if (worker_) {
        // A `QThread` must not be deleted while it runs. `worker_` may also be a thread that has
        // ended but whose queued finished handler has not run yet; the wait then returns at once.
        worker_->wait();
        delete worker_;
    }
}

// Without a text table the number itself is shown, so 5708 gives "<5708>".
std::string CheckUpdate::text(int n) const { return s_.texts ? s_.texts->Strings(n) : "<" + std::to_string(n) + ">"; }

Texts CheckUpdate::said() const {
    // The returned function holds `this` and must not outlive the window.
    return [this](int n) { return text(n); };
}

void CheckUpdate::start() {
    // One check at a time: a call during a running check is ignored and emits nothing of its own.
    if (worker_) return;
    ListOfUpdate->clear();
    SelectedUnit->clear();
    LogCount->clear();
    LatestVersion->clear();
    OpenPage->setVisible(false);
    // Deleting a button also takes it out of the grid layout, so the next outcome can fill the
    // grid from the first cell again.
    for (QPushButton* b : versionButtons_) delete b;
    versionButtons_.clear();
    // With no site folder there is nothing to ask: the default outcome and an empty log are shown,
    // and `checked()` is emitted before `start()` returns.
    if (UpdateSiteFolder(s_.address).empty()) {
        outcome_ = {};
        log_ = {};
        showOutcome();
        emit checked();
        return;
    }
    INfolab->setText(Q(text(kChecking)));
    // The worker reads only its own copies and writes only the results below,
    // which the window reads after the thread has finished.
    auto results = std::make_shared<std::pair<UpdateOutcome, UpdateLogOutcome>>();
    worker_ = QThread::create([results, address = s_.address, http = s_.http, version = s_.localVersion,
                               folder = s_.dataFolder] {
        results->first = CheckForUpdate(address, version, http);
        // The log is fetched only after a version answer that could be read; otherwise it stays as
        // default-constructed.
        if (results->first.state == UpdateOutcome::State::Newer || results->first.state == UpdateOutcome::State::UpToDate)
            results->second = FetchUpdateLog(address, http, folder);
    });
    // With `this` as context the handler is queued to the window's thread, where widgets may be
    // touched and the sender may be deleted.
    connect(worker_, &QThread::finished, this, [this, results] {
        worker_->wait();
        delete worker_;
        // Cleared before `checked()` is emitted, so a listener may call `start()` again from its
        // slot.
        worker_ = nullptr;
        outcome_ = std::move(results->first);
        log_ = std::move(results->second);
        showOutcome();
        emit checked();
    });
    worker_->start();
}

// Adds list rows and buttons without clearing old ones, so it relies on `start()` having emptied
// the window. Rows are added in record order, which lets a row number serve as index into
// `log_.records`.
void CheckUpdate::showOutcome() {
    using S = UpdateOutcome::State;
    std::string info;
    switch (outcome_.state) {
        case S::NotSetUp: info = text(kNotSetUp); break;
        case S::NoContact: info = text(kNoContact); break;
        case S::Malformed: info = text(kCannotRead); break;
        case S::Newer: info = text(kNewVersion); break;
        case S::UpToDate: info = text(kLatestOfEdition) + std::to_string(kEditionYear); break;
    }
    // Failures get their cause in brackets, in the window's language if there is a `reason`, else
    // as the plain message. An empty message suppresses the brackets even when a reason is set.
    if (!outcome_.message.empty() && outcome_.state != S::Newer && outcome_.state != S::UpToDate)
        info += "\n(" + (outcome_.reason ? outcome_.reason->In(said()) : outcome_.message) + ")";
    INfolab->setText(Q(info));
    if (outcome_.state == S::Newer || outcome_.state == S::UpToDate)
        LatestVersion->setText(Q(outcome_.remote.versionText() + "  " + outcome_.remote.date));
    OpenPage->setVisible(outcome_.state == S::Newer);
    if (outcome_.state == S::Newer || outcome_.state == S::UpToDate) {
        // The cast is unchecked: the layout of `VersionButtons` in CheckUpdate.ui has to stay a
        // grid.
        auto* grid = static_cast<QGridLayout*>(ui_->VersionButtons->layout());
        const auto& offered = outcome_.remote.versions;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            auto* b = new QPushButton(Q(text(kVersionButton) + " " + offered[i].text), ui_->VersionButtons);
            b->setObjectName(QStringLiteral("Command1_%1").arg(i));
            const int n = static_cast<int>(i);
            // Two buttons to a row: the fourth, n = 3, goes to row 1, column 1.
            grid->addWidget(b, n / 2, n % 2);
            b->show();
            connect(b, &QPushButton::clicked, this, [this, n] { Command1_Click(n); });
            versionButtons_.push_back(b);
        }
    }
    for (const UpdateLogRecord& r : log_.records) ListOfUpdate->addItem(Q(UpdateLogListText(r, said())));
    if (log_.ok) LogCount->setText(QString::number(log_.records.size()) + Q(text(kUpdatesCount)));
}

void CheckUpdate::ListOfUpdate_Click(int row) {
    // The list reports row -1 when no item is current.
    if (row < 0 || row >= static_cast<int>(log_.records.size())) return;
    SelectedUnit->setText(Q(UpdateLogDetailText(log_.records[static_cast<std::size_t>(row)], said())));
}

// Every version button opens the same site folder; the index is only checked against the buttons
// shown. False means a bad index, no browser, no site folder or a failed start.
bool CheckUpdate::Command1_Click(int index) {
    if (index < 0 || index >= static_cast<int>(versionButtons_.size()) || !s_.browser) return false;
    // The version is fetched from the download page by the user: the program
    // never downloads or starts an installer itself.
    const std::string folder = UpdateSiteFolder(s_.address);
    return !folder.empty() && s_.browser->OpenPage(folder + "/");
}

bool CheckUpdate::OpenPage_Click() {
    // The page address is used only for a newer version, the same condition that makes the button
    // visible.
    if (outcome_.state != UpdateOutcome::State::Newer || !s_.browser) return false;
    // A failing browser start is left without a message: the page stays listed here.
    return s_.browser->OpenPage(outcome_.page);
}

}  // namespace kd7
