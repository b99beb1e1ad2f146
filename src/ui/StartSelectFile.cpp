/*
 * Lets the user point to a sought file and writes the outcome into the shared settings object,
 * which carries the answer back to the caller. The folder in `listed_` drives the window: an
 * edited path or a picked file changes it, and `Search` then lists that folder and picks the best
 * match. The file name goes into AnserString3 at each selection, before OK is pressed; OK adds the
 * folder and the default-folder choice. AnserString holds the state, so a plain close is told from
 * OK and Skip by its still reading "¤seek".
 */
#include "ui/StartSelectFile.h"

#include "platform/Folders.h"
#include "settings/ProgramSettings.h"
#include "settings/StartChoices.h"
#include "ui_StartSelectFile.h"

#include <QFileDialog>
#include <QFileInfo>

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
    listed_ = q(PathFromStored(request.folder).string());
    ui_->DirPath->setText(listed_);
    connect(ui_->DirPath, &QLineEdit::textEdited, this, [this](const QString& t) { setFolderText(t); });
    // Runs on the user's pick and on the Change button's choice of row; the refill in `Search`
    // blocks the list's signals and sets the answer itself.
    connect(ui_->File1, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        settings_.AnserString3 = t.toStdString();
        ui_->ok->setEnabled(true);
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Skip_this_search_Run_KD7_without_the_file, &QPushButton::clicked, this, [this] { Skip_Click(); });
    connect(ui_->Change, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString::fromStdString(request_.title), listed_);
        if (file.isEmpty()) return;
        // setText does not emit textEdited, so `setFolderText` does not run here and `listed_` has
        // to be set before `Search`.
        ui_->DirPath->setText(QFileInfo(file).absolutePath());
        listed_ = ui_->DirPath->text();
        Search();
        const QString name = QFileInfo(file).fileName();
        for (int i = 0; i < ui_->File1->count(); ++i)
            if (ui_->File1->item(i)->text() == name) ui_->File1->setCurrentRow(i);
    });
    Search();
}

// Defined here because the header only forward declares the Ui class, and unique_ptr needs the
// complete type to delete it.
StartSelectFile::~StartSelectFile() = default;

void StartSelectFile::Search() {
    const QSignalBlocker block(ui_->File1);
    ui_->File1->clear();
    std::vector<std::string> files;
    for (const std::string& f : FilesIn(PathFromStored(listed_.toStdString())))
        if (request_.pattern.empty() || WildcardMatch(request_.pattern, f)) files.push_back(f);
    for (const std::string& f : files) ui_->File1->addItem(QString::fromStdString(f));
    const auto best = BestFileMatch(files, request_.fileName);
    if (!best) {
        // An answer left from the folder listed before must not survive; OK stays off until a row
        // is picked.
        settings_.AnserString3.clear();
        ui_->ok->setEnabled(false);
        return;
    }
    for (int i = 0; i < ui_->File1->count(); ++i)
        if (ui_->File1->item(i)->text().toStdString() == *best) ui_->File1->setCurrentRow(i);
    settings_.AnserString3 = *best;
    ui_->ok->setEnabled(true);
}

// Takes the text as a folder, or as a folder followed by the sought name: with "sv.dat" sought,
// "/kd/sv.dat" gives at = 4, so the folder is "/kd/" and, once the end slash is cut, "/kd". A lone
// "/" is kept. The search runs again even when the text is refused.
void StartSelectFile::setFolderText(const QString& text) {
    const QString sought = QString::fromStdString(request_.fileName);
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

void StartSelectFile::ok_Click() {
    settings_.AnserString = "¤ok";
    settings_.AnserLogical = ui_->Use_this_as_the_default_directory->isChecked() ? 1 : 0;
    // The last accepted folder, not the field's raw text, in the form the settings store paths in.
    settings_.AnserString2 = PathToStored(PathFromStored(listed_.toStdString()));
    QDialog::done(Accepted);
}

void StartSelectFile::Skip_Click() {
    settings_.AnserString = "¤Skip";
    QDialog::done(Rejected);
}

// Escape and the window's close button reach this override through QDialog::reject.
void StartSelectFile::done(int result) {
    // Closed while the search still waits: it stops waiting.
    if (settings_.AnserString == "¤seek") settings_.AnserString = "¤Unload";
    QDialog::done(result);
}

void DialogFileSearch::SelectFile(ProgramSettings& settings, const Request& request) {
    StartSelectFile dialog(settings, request, parent_);
    dialog.exec();
    // A closed dialog is a skipped file.
    if (settings.AnserString == "¤Unload" || settings.AnserString == "¤seek") settings.AnserString = "¤Skip";
}

}  // namespace kd7
