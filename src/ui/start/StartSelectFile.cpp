/*
 * Lets the user point out a file that the program could not find: it lists a folder's files,
 * preselects the best match and returns the answer through the `Anser...` fields of the settings.
 * Typing a folder or browsing for a file changes `listed_`, and `Search` then rebuilds the list,
 * the selection and the OK button's state from it. The buttons write their answer to `AnserString`
 * before they close the dialog. `DialogFileSearch` runs the dialog modally and turns a plain close
 * into a skip, so the answer outlives the window.
 */
#include "ui/start/StartSelectFile.h"

#include "settings/language/ShownLanguage.h"
#include "settings/language/Language.h"

#include "platform/Folders.h"
#include "settings/ProgramSettings.h"
#include "platform/Encoding.h"
#include "settings/startup/StartChoices.h"
#include "ui_StartSelectFile.h"

#include "platform/Registry.h"
#include "platform/UserDialogs.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

namespace kd7 {

StartSelectFile::StartSelectFile(ProgramSettings& settings, const FileSearchWindows::Request& request, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::StartSelectFile>()), settings_(settings), request_(request) {
    ui_->setupUi(this);
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    setWindowTitle(q(request.title));
    ui_->Missing_file_for->setText(q(request.title));
    ui_->FileNameT->setText(q(request.fileName));
    ui_->Descript->setText(q(request.description));
    ui_->Standard_plats_for_filer->setText(q(request.standardPlaceCaption));
    ui_->SELECT_FILE->setText(q(request.selectCaption));
    ui_->Use_this_as_the_default_directory->setText(q(request.defaultCaption));
    ui_->Skip_this_search_Run_KD7_without_the_file->setText(q(request.skipCaption));
    ui_->ok->setText(q(request.okCaption));
    ui_->Change->setText(q(request.changeCaption));
    // The window's own captions, in the chosen language.
    const Language& language = settings_.Language();
    ui_->Label3->setText(q(language.LStrings(10)));
    // A request without an end caption gets the language's own string 15.
    ui_->end_program->setText(q(request.endCaption.empty() ? language.LStrings(15) : request.endCaption));
    ui_->reset->setText(q(say(14136, "Återställ", "Reset")));
    ui_->Reset_All->setText(q(say(14137, "Återställ alla", "Reset all")));
    listed_ = q(PathFromStored(request.folder).string());
    ui_->DirPath->setText(listed_);
    // `textEdited` fires for the user's typing but not for `setText`, so `setFolderText` can put
    // the old folder back without calling itself again.
    connect(ui_->DirPath, &QLineEdit::textEdited, this, [this](const QString& t) { setFolderText(t); });
    // The chosen row becomes the answer's file name at once, so `ok_Click` has no need to read the
    // list. An empty text means that no row is current and leaves the answer alone.
    connect(ui_->File1, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        settings_.AnserString3 = t.toStdString();
        ui_->ok->setEnabled(true);
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Skip_this_search_Run_KD7_without_the_file, &QPushButton::clicked, this, [this] { Skip_Click(); });
    connect(ui_->end_program, &QPushButton::clicked, this, [this] { end_program_Click(); });
    connect(ui_->reset, &QPushButton::clicked, this, [this] { reset_Click(); });
    connect(ui_->Reset_All, &QPushButton::clicked, this, [this] { Reset_All_Click(); });
    connect(ui_->Change, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString::fromStdString(request_.title), listed_);
        if (file.isEmpty()) return;
        ui_->DirPath->setText(QFileInfo(file).absolutePath());
        listed_ = ui_->DirPath->text();
        // The list must be rebuilt before the picked name is looked up in it. Selecting its row
        // replaces the best match as the answer; if the request's pattern leaves the file out, no
        // row fits and the choice made by `Search` stands.
        Search();
        const QString name = QFileInfo(file).fileName();
        for (int i = 0; i < ui_->File1->count(); ++i)
            if (ui_->File1->item(i)->text() == name) ui_->File1->setCurrentRow(i);
    });
    showFlag();
    Search();
}

StartSelectFile::~StartSelectFile() = default;

namespace {
// A small flag drawn in the language's colours: stripes (English: a red
// cross on white, Swedish: a yellow cross on blue, German: three bars).
QPixmap Flag(int which) {
    QPixmap p(48, 30);
    QPainter g(&p);
    if (which == 1) {
        p.fill(QColor(0, 82, 147));
        g.fillRect(14, 0, 6, 30, QColor(254, 203, 0));
        g.fillRect(0, 12, 48, 6, QColor(254, 203, 0));
    } else if (which == 2) {
        // Three bars, each 10 high and starting at 0, 10 and 20, cover the full height of 30.
        g.fillRect(0, 0, 48, 10, Qt::black);
        g.fillRect(0, 10, 48, 10, QColor(221, 0, 0));
        g.fillRect(0, 20, 48, 10, QColor(255, 206, 0));
    } else {
        p.fill(Qt::white);
        g.fillRect(20, 0, 8, 30, QColor(200, 16, 46));
        g.fillRect(0, 11, 48, 8, QColor(200, 16, 46));
    }
    return p;
}
}  // namespace

// The name is compared in upper case, so "Svenska" and "SVENSKA" both give flag 1. An unknown
// language gives -1: the picture is left as it was and the name is logged with today's date.
void StartSelectFile::showFlag() {
    const std::string language = ToUpperUtf8(settings_.DefinedLanguage());
    if (language == "SVENSKA" || language == "SWEDISH") flag_ = 1;
    else if (language == "ENGLISH") flag_ = 0;
    else if (language == "DEUTSCH") flag_ = 2;
    else flag_ = -1;
    if (flag_ >= 0) ui_->flag->setPixmap(Flag(flag_));
    else
        LogUnknownLanguage(settings_.Environment().userDataDir,
                           QDate::currentDate().toString("yyyy/MM/dd").toStdString(), settings_.DefinedLanguage());
}

// The answer is set and the dialog closed before the handler runs, because `std::exit`, used when
// there is no handler, does not return.
void StartSelectFile::end_program_Click() {
    settings_.AnserString = "¤Skip";
    QDialog::done(Rejected);
    if (endProgram) endProgram();
    else std::exit(0);
}

// A text that is empty or starts with '<' counts as missing. For 14136 the reset button then reads
// "Återställ" where Swedish is shown and "Reset" otherwise.
std::string StartSelectFile::say(int n, const char* swedish, const char* english) const {
    const std::string t = settings_.Language().Strings(n);
    if (!t.empty() && t.front() != '<') return t;
    // Without the language's file: the built-in words of the language chosen.
    return ShowsSwedish(settings_.Language()) ? swedish : english;
}

// True only when the user said yes and the removal was carried out; no registry, nothing found or
// another answer gives false. `reset_Click` relies on this to decide whether to end the program.
bool StartSelectFile::resetSettings(bool allEditions) {
    Registry* registry = settings_.Environment().registry;
    if (!registry) return false;
    const std::string title = say(5727, "TA BORT!", "REMOVE!");
    const OwnSettings own = FindOwnSettings(*registry, PathFromStored(settings_.IniDir), allEditions);
    if (own.registryKeys.empty() && own.files.empty()) {
        settings_.ui().message(
            say(8610, "Det finns inga inställningar för KD7 att ta bort.", "There are no KD7 settings to remove."), title,
            MessageIcon::Information);
        return false;
    }
    // Only the program's own per-user settings, listed before the yes.
    const std::string question =
        say(8609, "Vill du ta bort all information om KD7 ?", "Do you want to remove all information about KD7 ?") +
        "\n\n" + OwnSettingsList(own, *registry);
    if (settings_.ui().ask(question, title, Buttons::YesNo, AnswerNo, MessageIcon::Question) != AnswerYes)
        return false;
    DeleteOwnSettings(*registry, own);
    return true;
}

// Ends the program only after a removal; otherwise the dialog stays open with its search
// unchanged.
void StartSelectFile::reset_Click() {
    if (!resetSettings(false)) return;
    end_program_Click();
}

void StartSelectFile::Reset_All_Click() { resetSettings(true); }

void StartSelectFile::Search() {
    // Clearing and refilling the list would otherwise fire `currentTextChanged` and write passing
    // selections to the answer. With the signal blocked, this method has to set `AnserString3` and
    // the OK button itself, as it does below.
    const QSignalBlocker block(ui_->File1);
    ui_->File1->clear();
    std::vector<std::string> files;
    for (const std::string& f : FilesIn(PathFromStored(listed_.toStdString())))
        if (request_.pattern.empty() || WildcardMatch(request_.pattern, f)) files.push_back(f);
    for (const std::string& f : files) ui_->File1->addItem(QString::fromStdString(f));
    const auto best = BestFileMatch(files, request_.fileName);
    // Without a match the old file name must go too, or it could be taken for a file in this
    // folder. OK stays off until the user picks a row.
    if (!best) {
        settings_.AnserString3.clear();
        ui_->ok->setEnabled(false);
        return;
    }
    for (int i = 0; i < ui_->File1->count(); ++i)
        if (ui_->File1->item(i)->text().toStdString() == *best) ui_->File1->setCurrentRow(i);
    settings_.AnserString3 = *best;
    ui_->ok->setEnabled(true);
}

void StartSelectFile::setFolderText(const QString& text) {
    const QString sought = QString::fromStdString(request_.fileName);
    // A pasted full path is cut at the sought file's name: with "kd7.txt" sought, "/data/kd7.txt"
    // has it at 6, which leaves "/data/" and, after the trimming below, "/data". At 0 there is no
    // folder part, so the text is tried as a typed folder instead.
    const int at = sought.isEmpty() ? -1 : text.indexOf(sought, 0, Qt::CaseInsensitive);
    QString folder;
    if (at > 0) {
        folder = text.left(at);
    } else if (auto typed = TypedFolder(text.toStdString())) {
        folder = QString::fromStdString(typed->string());
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // Not a folder: the text goes back to the folder listed.
        if (ui_->DirPath->text() != listed_ && !QFileInfo(text).isDir()) ui_->DirPath->setText(listed_);
    } else {
        while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\'))) folder.chop(1);
        // The edit field may still show the text as typed, file name included; `listed_` is the
        // folder that the search and the answer use.
        listed_ = folder;
    }
    Search();
}

QString StartSelectFile::folderText() const { return ui_->DirPath->text(); }

QString StartSelectFile::selectedFile() const {
    const QListWidgetItem* i = ui_->File1->currentItem();
    return i ? i->text() : QString();
}

bool StartSelectFile::okEnabled() const { return ui_->ok->isEnabled(); }

// The file name is already in `AnserString3`, from `Search` or the chosen row, so only the folder,
// the default-folder tick (1 or 0) and the "¤ok" mark are added here.
void StartSelectFile::ok_Click() {
    settings_.AnserString = "¤ok";
    settings_.AnserLogical = ui_->Use_this_as_the_default_directory->isChecked() ? 1 : 0;
    settings_.AnserString2 = PathToStored(PathFromStored(listed_.toStdString()));
    QDialog::done(Accepted);
}

// `AnserString3` may still hold a name found by `Search`, so a caller has to look at `AnserString`
// first.
void StartSelectFile::Skip_Click() {
    settings_.AnserString = "¤Skip";
    QDialog::done(Rejected);
}

// Esc and the window's close button come here through `QDialog::reject`, with no button's answer
// set. The buttons call `QDialog::done` directly and pass this by.
void StartSelectFile::done(int result) {
    // Closed while the search still waits: it stops waiting.
    if (settings_.AnserString == "¤seek") settings_.AnserString = "¤Unload";
    QDialog::done(result);
}

// `exec` blocks until the dialog closes, so the end handler has to be handed over before it. A
// plain close during a search goes from "¤seek" to "¤Unload" in `done` and to "¤Skip" here, the
// same answer as the skip button gives.
void DialogFileSearch::SelectFile(ProgramSettings& settings, const Request& request) {
    StartSelectFile dialog(settings, request, parent_);
    dialog.endProgram = endProgram;
    dialog.exec();
    // A closed dialog is a skipped file.
    if (settings.AnserString == "¤Unload" || settings.AnserString == "¤seek") settings.AnserString = "¤Skip";
}

}  // namespace kd7
