/*
 * Builds four dialogs for handling project files: editing the list of recent projects, reading a
 * file under a chosen version date, restoring an earlier run, and loading or saving by hand. The
 * widgets get object names, by which three of the dialogs find their buttons again when the
 * signals are connected. The rules live in form objects and free functions; the windows carry text
 * between these and the fields. Where a service is to run after the window, the handler copies it,
 * accepts the dialog and then calls the copy.
 */
#include "ui/files/FileAdminWindows.h"

#include "base/Texts.h"
#include "platform/UserDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The object name is also the key by which a dialog's `button` finds the widget, so it must match
// the name used at the connect, case included.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}
QPushButton* Button(QWidget* parent, const char* name, const std::string& caption) {
    return Button(parent, name, caption.c_str());
}

constexpr int kRecentListTitle = 13137;   // "Redigera listan över senaste projekt"
constexpr int kRecentMostText = 13138;    // "Högsta antal i listan"
constexpr int kRecentNowText = 13139;     // "Antal i listan nu"
constexpr int kManualRootsText = 13140;   // "Diskar"
constexpr int kManualFoldersText = 13141; // "Mappar"
constexpr int kManualFilesText = 13142;   // "Filer"
constexpr int kManualNameText = 13143;    // "Filnamn"
constexpr int kManualClearText = 13144;   // "Rensa minnet"
constexpr int kOlderFormat1Text = 19001;  // "Läs in fil från version 2016-2-1"
constexpr int kOlderFormat2Text = 19002;  // "Läs in fil från version 2016-12-2"

}  // namespace

// ---- LastFileEdit ----

LastFileEdit::LastFileEdit(ProgramSettings& settings, kd7::Texts text, QWidget* parent)
    : QDialog(parent), form_(settings) {
    const auto T = [&text](int n, const char* builtIn) { return Q(TextOrDefault(text, n, builtIn)); };
    setObjectName("LastFileEdit");
    setWindowTitle(T(kRecentListTitle, "Redigera listan över senaste projekt"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(T(6146, "Senaste projekt"), this), 0, 0, 1, 2);
    list_ = new QListWidget(this);
    list_->setObjectName("M_ProjectFileMemory");
    g->addWidget(list_, 1, 0, 1, 4);
    g->addWidget(new QLabel(T(kRecentMostText, "Högsta antal i listan"), this), 2, 0);
    max_ = new QLineEdit(this);
    max_->setObjectName("M_ProjectFileMemoryNrMax");
    g->addWidget(max_, 2, 1);
    g->addWidget(new QLabel(T(kRecentNowText, "Antal i listan nu"), this), 3, 0);
    act_ = new QLineEdit(this);
    act_->setObjectName("M_ProjectFileMemoryNrAct");
    g->addWidget(act_, 3, 1);
    editFrame_ = new QFrame(this);
    editFrame_->setObjectName("Edit_Frame");
    auto* el = new QHBoxLayout(editFrame_);
    text_ = new QLineEdit(editFrame_);
    text_->setObjectName("M_SelectedText");
    el->addWidget(text_);
    el->addWidget(Button(editFrame_, "Edit", S(T(10254, "Redigera"))));
    el->addWidget(Button(editFrame_, "ChangeIt", S(T(10245, "Ändra"))));
    g->addWidget(editFrame_, 4, 0, 1, 4);
    g->addWidget(Button(this, "Add", "+"), 5, 0);
    g->addWidget(Button(this, "sub", "-"), 5, 1);
    g->addWidget(Button(this, "ok", S(T(16, "OK"))), 5, 2);
    g->addWidget(Button(this, "Cancel", S(T(5020, "Avbryt"))), 5, 3);

    form_.Load();
    refresh();
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        // Selecting only tells the form and opens the edit row; the entry's words reach the text
        // field when Edit is pressed.
        form_.Select(row);
        editFrame_->setVisible(true);
    });
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.selectedText = S(t); });
    connect(max_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The form may change the number typed. The field is rewritten only when the two differ,
        // which otherwise leaves the cursor alone, and setText emits no textEdited, so this
        // handler does not call itself.
        form_.TypeMax(S(t));
        if (Q(form_.maxText) != t) max_->setText(Q(form_.maxText));
    });
    connect(act_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.actText = S(t); });
    connect(button("Edit"), &QPushButton::clicked, this, [this] {
        form_.Edit();
        text_->setText(Q(form_.selectedText));
    });
    connect(button("ChangeIt"), &QPushButton::clicked, this, [this] {
        form_.selectedText = S(text_->text());
        form_.ChangeIt();
        refresh();
    });
    connect(button("Add"), &QPushButton::clicked, this, [this] {
        form_.Add();
        refresh();
    });
    connect(button("sub"), &QPushButton::clicked, this, [this] {
        // The form is first given the list's own current row, -1 when there is none, so that both
        // agree on the entry to remove.
        form_.Select(list_->currentRow());
        form_.Remove();
        refresh();
    });
    connect(button("ok"), &QPushButton::clicked, this, [this] {
        // Both fields are read again and stored before the window closes; `stored` comes last, so
        // its listeners run after `Store` has finished.
        form_.maxText = S(max_->text());
        form_.actText = S(act_->text());
        form_.Store();
        accept();
        emit stored();
    });
    connect(button("Cancel"), &QPushButton::clicked, this, &QDialog::reject);
}

// Searches all levels below the dialog, so the buttons inside the edit frame are found too; an
// unknown name gives nullptr.
QPushButton* LastFileEdit::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// Makes the window show the form's state again after a change. The signals are blocked because
// clearing the list and setting the row would otherwise call the row handler, which selects in the
// form and shows the edit frame. With `selected` 4 and four entries left, 4 < 4 fails and no row
// is made current.
void LastFileEdit::refresh() {
    const int keep = form_.selected;
    list_->blockSignals(true);
    list_->clear();
    for (const std::string& e : form_.entries) list_->addItem(Q(e));
    if (keep >= 0 && keep < list_->count()) list_->setCurrentRow(keep);
    list_->blockSignals(false);
    max_->setText(Q(form_.maxText));
    act_->setText(Q(form_.actText));
    editFrame_->setVisible(form_.editFrameShown);
}

// ---- ReadFileWhithDate ----

ReadFileWhithDate::ReadFileWhithDate(ReadFileWhithDateServices services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)) {
    const auto T = [this](int n, const char* builtIn) { return TextOrDefault(s_.text, n, builtIn); };
    setObjectName("ReadFileWhithDate");
    setWindowTitle(Q(T(14674, "Ändra versionsdatum på fil")));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(Q(T(6995, "Fil")), this), 0, 0);
    file_ = new QLineEdit(this);
    file_->setObjectName("FileName");
    g->addWidget(file_, 0, 1);
    auto* select = Button(this, "SelectFile", "...");
    g->addWidget(select, 0, 2);
    versions_ = new QListWidget(this);
    versions_->setObjectName("VersionPoss");
    // The row number later serves as the index into `VersionStamps`, so the two lists must agree
    // in order and length.
    for (const std::string& l : VersionLines()) versions_->addItem(Q(l));
    g->addWidget(versions_, 1, 0, 1, 3);
    load_ = Button(this, "LoadFile", T(14675, "Läs in filen med denna versionsdatum"));
    load_->setEnabled(false);
    g->addWidget(load_, 2, 0, 1, 2);
    auto* cancel = Button(this, "Cancel", T(5020, "Avbryt"));
    g->addWidget(cancel, 2, 2);
    connect(file_, &QLineEdit::returnPressed, this, &ReadFileWhithDate::lookUp);
    connect(select, &QPushButton::clicked, this, [this] {
        if (!s_.chooseFile) return;
        const auto chosen = s_.chooseFile();
        if (!chosen) return;
        file_->setText(Q(chosen->string()));
        // setText does not emit returnPressed, so the lookup is called here.
        lookUp();
    });
    connect(versions_, &QListWidget::currentRowChanged, this, [this](int row) { load_->setEnabled(row >= 0); });
    connect(load_, &QPushButton::clicked, this, [this] {
        // The stamp and the name are taken before accept, and `load` is copied, so the call at the
        // end needs nothing from the window.
        const int row = versions_->currentRow();
        if (row < 0 || !s_.load) return;
        const std::int32_t stamp = VersionStamps()[static_cast<std::size_t>(row)];
        const std::filesystem::path file = S(file_->text());
        const auto load = s_.load;
        // The window goes whatever the read came to: a failure was told.
        accept();
        load(file, stamp);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Finds the version line that fits the named file. Selecting that line turns the load button on
// through the row handler; a lookup without a line clears the choice and shows its message, after
// which the user can still pick a line by hand.
void ReadFileWhithDate::lookUp() {
    const std::filesystem::path file = S(file_->text());
    // With this argument `exists` answers false on a file system error instead of throwing.
    std::error_code ec;
    // A name that does not exist does nothing.
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    const StampLookup found = LookUpStamp(file, s_.text);
    if (found.line >= 0) {
        versions_->setCurrentRow(found.line);
        return;
    }
    // clearSelection takes away only the highlight; the load button reads the current row, which
    // has to be set to -1 as well.
    versions_->clearSelection();
    versions_->setCurrentRow(-1);
    load_->setEnabled(false);
    if (s_.ui) s_.ui->message(found.message, "KD7", MessageIcon::Information);
}

// ---- Restore_OldRuns_Form ----

Restore_OldRuns_Form::Restore_OldRuns_Form(RestoreServices services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)), form_(s_.folder, *s_.ui, s_.text) {
    // The services are already moved into `s_`, and `form_` was built from it with `*s_.ui`, so
    // `s_` has to be initialised first and its `ui` may not be null.
    const auto T = [this](int n, const char* builtIn) { return TextOrDefault(s_.text, n, builtIn); };
    setObjectName("Restore_OldRuns_Form");
    setWindowTitle(Q(T(10283, "Återställning av tidigare körningar")));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(Q(T(10286, "Återställ till körning från tid ...")), this), 0, 0, 1, 3);
    list_ = new QListWidget(this);
    list_->setObjectName("AllBackupFiles_ListBox");
    g->addWidget(list_, 1, 0, 1, 3);
    g->addWidget(new QLabel(Q(T(10285, "Antal dagar som körningar ska sparas")), this), 2, 0);
    days_ = new QLineEdit(this);
    days_->setObjectName("NumberOfDays_TextBox");
    g->addWidget(days_, 2, 1);
    g->addWidget(Button(this, "NumberOfDays_CommandButton", T(6107, "Spara")), 2, 2);
    g->addWidget(Button(this, "Command3", T(10284, "Ändra filens version vid inläsning")), 3, 0, 1, 3);
    // Files of two older formats whose stamps do not tell them apart.
    for (const auto& [name, caption, format] : {std::tuple{"Command1", kOlderFormat1Text, std::int16_t{1}},
                                                std::tuple{"Command4", kOlderFormat2Text, std::int16_t{2}}}) {
        const std::string words = s_.text ? s_.text(caption) : std::string();
        auto* b = Button(this, name, words.c_str());
        // Format 1 goes to row 5 and format 2 to row 6, below the OK row; both are hidden when the
        // service is absent.
        b->setVisible(static_cast<bool>(s_.openOlderFormat));
        g->addWidget(b, format == 1 ? 5 : 6, 0, 1, 3);
        connect(b, &QPushButton::clicked, this, [this, format] {
            const auto open = s_.openOlderFormat;
            accept();
            if (open) open(format);
        });
    }
    auto* ok = Button(this, "Ok_CommandButton", T(12631, "Ok"));
    ok->setEnabled(false);
    g->addWidget(ok, 4, 1);
    g->addWidget(Button(this, "Cancel_CommandButton", T(5020, "Avbryt")), 4, 2);

    form_.Load();
    days_->setText(Q(form_.daysText));
    for (const std::string& l : form_.lines) list_->addItem(Q(l));
    // Both signals are needed: a click on a row that is already current changes no row, and moving
    // with the keys makes no click.
    connect(list_, &QListWidget::itemClicked, this, [ok] { ok->setEnabled(true); });
    connect(list_, &QListWidget::currentRowChanged, this, [ok](int row) {
        if (row >= 0) ok->setEnabled(true);
    });
    connect(button("NumberOfDays_CommandButton"), &QPushButton::clicked, this, [this] {
        form_.daysText = S(days_->text());
        // Once the number is stored the field shows the form's version of it; otherwise the typed
        // text stays.
        if (form_.StoreDays()) days_->setText(Q(form_.daysText));
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Only a line the user selected counts, not one the focus made current.
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        // No selected line is passed on as -1; an empty answer leaves the window open.
        const auto copy = form_.Chosen(chosen.isEmpty() ? -1 : list_->row(chosen.first()));
        if (!copy) return;
        const auto restore = s_.restore;
        accept();
        if (restore) restore(*copy);
    });
    connect(button("Command3"), &QPushButton::clicked, this, [this] {
        // The version window takes this one's place.
        const auto open = s_.changedVersion;
        accept();
        if (open) open();
    });
    connect(button("Cancel_CommandButton"), &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* Restore_OldRuns_Form::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Shows a folder browser for loading or saving by hand and starts from the places used last.
// `places` is kept as a reference, so the caller's object must outlive the window.
ManualSaveandStore::ManualSaveandStore(ManualPlaces& places, ManualFileSteps steps, QWidget* parent)
    : QDialog(parent), places_(places), steps_(std::move(steps)) {
    const auto T = [this](int n, const char* builtIn) { return Q(TextOrDefault(steps_.texts, n, builtIn)); };
    setObjectName("ManualSaveandStore");
    setWindowTitle(T(11887, "Manuell Lagra / Spara"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(T(kManualRootsText, "Diskar"), this), 0, 0);
    drive_ = new QComboBox(this);
    drive_->setObjectName("Drive1");
    drive_->addItem("/");
    drive_->addItem(QDir::homePath());
    grid->addWidget(drive_, 1, 0);
    grid->addWidget(new QLabel(T(kManualFoldersText, "Mappar"), this), 2, 0);
    dirs_ = new QListWidget(this);
    dirs_->setObjectName("Dir1");
    grid->addWidget(dirs_, 3, 0);
    grid->addWidget(new QLabel(T(kManualFilesText, "Filer"), this), 2, 1);
    files_ = new QListWidget(this);
    files_->setObjectName("File1");
    grid->addWidget(files_, 3, 1);
    grid->addWidget(new QLabel(T(kManualNameText, "Filnamn"), this), 4, 0);
    name_ = new QLineEdit(this);
    name_->setObjectName("Text1");
    grid->addWidget(name_, 5, 0, 1, 2);
    auto* row = new QHBoxLayout;
    for (const auto& [object, caption] :
         {std::pair{"load", T(10090, "Hämta")}, std::pair{"Save", T(10271, "Spara")},
          std::pair{"Clera_memory", T(kManualClearText, "Rensa minnet")}, std::pair{"Cancel", T(5020, "Avbryt")}}) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(object);
        // Otherwise Enter in the name field or the folder list could press a button, since push
        // buttons in a QDialog are auto-default.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    grid->addLayout(row, 6, 0, 1, 2);

    connect(drive_, &QComboBox::currentTextChanged, this, [this](const QString& t) { ShowFolder(t.toStdString()); });
    connect(dirs_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString n = item->text();
        const QDir here(QString::fromStdString(folder_));
        // From "/data/kd" the entry ".." makes "/data/kd/..", which cleanPath shortens to "/data";
        // an entry "old" makes "/data/kd/old".
        ShowFolder(n == ".." ? QDir::cleanPath(here.absoluteFilePath("..")).toStdString()
                             : here.absoluteFilePath(n).toStdString());
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        name_->setText(QString::fromStdString(ManualFileName(folder_, item->text().toStdString())));
    });
    connect(button("load"), &QPushButton::clicked, this, [this] {
        if (ManualLoad(steps_, places_, shown())) accept();
    });
    connect(button("Save"), &QPushButton::clicked, this, [this] {
        if (ManualSave(steps_, places_, shown())) accept();
    });
    connect(button("Clera_memory"), &QPushButton::clicked, this,
            [this] { steps_.ui.message(ManualClearMemory(places_, steps_.texts), windowTitle().toStdString()); });
    connect(button("Cancel"), &QPushButton::clicked, this, &QDialog::reject);

    // The places used last.
    if (!places_[0].empty()) drive_->setCurrentText(QString::fromStdString(places_[0]));
    ShowFolder(!places_[1].empty() ? places_[1] : drive_->currentText().toStdString());
    name_->setText(QString::fromStdString(places_[3]));
    resize(640, 480);
}

QPushButton* ManualSaveandStore::button(const char* name) const { return findChild<QPushButton*>(name); }

// Lists a folder and makes it the current one. A folder that does not exist leaves the lists and
// `folder_` untouched; otherwise `folder_` becomes the cleaned absolute path, on which the next
// step up or down builds. The root gets no ".." entry, as there is nothing above it.
void ManualSaveandStore::ShowFolder(const std::string& folder) {
    const QDir dir(QString::fromStdString(folder));
    if (!dir.exists()) return;
    folder_ = QDir::cleanPath(dir.absolutePath()).toStdString();
    dirs_->clear();
    if (!dir.isRoot()) dirs_->addItem("..");
    for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) dirs_->addItem(d);
    files_->clear();
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) files_->addItem(f);
}

// Gathers the places as the window stands now, in the positions the constructor reads back: 0 the
// root, 1 the folder, 3 the name. Position 2 repeats the folder and is not read there.
ManualPlaces ManualSaveandStore::shown() const {
    return {drive_->currentText().toStdString(), folder_, folder_, name_->text().toStdString()};
}

}  // namespace kd7
