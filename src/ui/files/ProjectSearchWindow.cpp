/*
 * Two dialogs browse the file system with the same parts: a drive box, a folder tree and a file
 * list filtered by a mask. In both, choosing a drive or clicking a folder goes through showFolder,
 * which records the folder, moves the tree to it and refills the list. The first dialog then reads
 * the head of a clicked file and copies it to labels. The second writes the chosen folder to the
 * settings when OK is pressed. Both constructors end by showing a start folder, so the widgets
 * that showFolder uses must exist by then.
 */
#include "ui/files/ProjectSearchWindow.h"

#include "base/Texts.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "ui/files/ProjectSearch.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QVBoxLayout>

namespace kd7 {
namespace {

// The object name is how the label can be found or styled from outside; the parent owns it and
// deletes it.
QLabel* Named(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The box is filled before the caller connects its signal, so adding the first drive does not
// trigger a folder change.
QComboBox* Drives(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    for (const QFileInfo& d : QDir::drives()) c->addItem(d.absoluteFilePath());
    return c;
}

// Hands back two objects: the tree as the result and its model through the reference, because the
// caller needs the model to turn paths into tree positions and back. No root index is set on the
// tree, so it starts at the model's top level and can reach other drives.
QTreeView* Folders(QWidget* parent, const char* name, QFileSystemModel*& model) {
    model = new QFileSystemModel(parent);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model->setRootPath(QDir::rootPath());
    auto* t = new QTreeView(parent);
    t->setObjectName(name);
    t->setModel(model);
    // Columns after the name (size, type, date) are hidden, which leaves a plain folder tree.
    for (int c = 1; c < model->columnCount(); ++c) t->hideColumn(c);
    t->setHeaderHidden(true);
    return t;
}

// The files of a folder that match a mask of ";"- or blank-separated patterns.
QStringList FilesOf(const QString& folder, const QString& mask) {
    // "*.kd7; *.txt" splits into "*.kd7" and "*.txt", since a run of separators counts as one. A
    // mask of nothing but separators leaves no pattern and is treated as "*".
    QStringList patterns = mask.split(QRegularExpression("[;\\s]+"), Qt::SkipEmptyParts);
    if (patterns.isEmpty()) patterns << "*";
    // "*.*" of the original means every file, also those without a dot.
    for (QString& p : patterns)
        if (p == "*.*") p = "*";
    // Hidden files are listed too, sorted by name without regard to case. A folder that does not
    // exist gives an empty list.
    return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

// Builds the widgets, connects them and then shows the start folder. The window owns the widgets
// through Qt's parent links, so the raw pointers kept as members need no delete. The text source
// is stored because clickFile passes it on later.
SokProjekt::SokProjekt(ProgramSettings& settings, UserDialogs& ui, kd7::Texts text,
                       QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(ui), text_(std::move(text)) {
    const auto T = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(text_, n, builtIn)); };
    setObjectName("SökProjekt");
    setWindowTitle(T(14682, "Leta efter fil"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(this, "DriveL", T(14683, "Enhet")), 0, 0);
    drive_ = Drives(this, "Drive1");
    grid->addWidget(drive_, 1, 0);
    grid->addWidget(Named(this, "DirL", T(16918, "Mapp")), 2, 0);
    dir_ = Folders(this, "Dir1", dirModel_);
    grid->addWidget(dir_, 3, 0);
    grid->addWidget(Named(this, "FileL", T(18768, "Filer")), 0, 1);
    files_ = new QListWidget(this);
    files_->setObjectName("File1");
    grid->addWidget(files_, 1, 1, 3, 1);

    auto* maskRow = new QHBoxLayout;
    maskRow->addWidget(Named(this, "PatternL", T(14684, "Mask")));
    pattern_ = new QLineEdit("*.kd7", this);
    pattern_->setObjectName("Pattern");
    maskRow->addWidget(pattern_);
    auto* kd7 = new QPushButton(T(14685, "Visa bara kd7 filer"), this);
    kd7->setObjectName("PatternIsKD7");
    auto* all = new QPushButton(T(14686, "Visa alla filer"), this);
    all->setObjectName("PatternIsAll");
    maskRow->addWidget(kd7);
    maskRow->addWidget(all);
    grid->addLayout(maskRow, 4, 0, 1, 2);

    auto* facts = new QGridLayout;
    facts->addWidget(Named(this, "MainVersionL", T(4121, "Version")), 0, 0);
    mainVersion_ = Named(this, "MainVersion");
    partVersion_ = Named(this, "PartVersion");
    facts->addWidget(mainVersion_, 0, 1);
    facts->addWidget(partVersion_, 0, 2);
    facts->addWidget(Named(this, "DatumL", T(14687, "Datum på fil")), 1, 0);
    datum_ = Named(this, "Datum");
    facts->addWidget(datum_, 1, 1, 1, 2);
    // The ten description lines take grid rows 2 to 11, which is why the climate file and the site
    // sit in row 12.
    for (int i = 0; i < 10; ++i) {
        beskriv_[i] = Named(this, "", {});
        beskriv_[i]->setObjectName(QString("beskriv_%1").arg(i));
        facts->addWidget(beskriv_[i], 2 + i, 0, 1, 3);
    }
    climateFile_ = Named(this, "ClimateFilename");
    site_ = Named(this, "Actklimatort");
    facts->addWidget(climateFile_, 12, 0, 1, 2);
    facts->addWidget(site_, 12, 2);
    grid->addLayout(facts, 5, 0, 1, 2);

    auto* cancel = new QPushButton(T(5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    grid->addWidget(cancel, 6, 1, Qt::AlignRight);

    connect(drive_, &QComboBox::currentTextChanged, this, [this](const QString& d) { showFolder(d); });
    connect(dir_, &QTreeView::clicked, this, [this](const QModelIndex& i) { showFolder(dirModel_->filePath(i)); });
    // textEdited reports typing but not setText, so the two mask buttons below must refresh the
    // list themselves.
    connect(pattern_, &QLineEdit::textEdited, this, [this] { refreshFiles(); });
    connect(kd7, &QPushButton::clicked, this, [this] {
        pattern_->setText("*.kd7");
        refreshFiles();
    });
    connect(all, &QPushButton::clicked, this, [this] {
        pattern_->setText("*.*");
        refreshFiles();
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { clickFile(it->text()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // The project folder of the settings when it exists, else the first drive.
    QString start = drive_->count() > 0 ? drive_->itemText(0) : QDir::rootPath();
    // The entry may be missing or hold no folder, and a stored folder may since have been removed;
    // in these cases the start chosen above stands.
    if (const auto& entry = settings_.Adress().Project(); entry && !entry->Dir.empty()) {
        const QString dir = QString::fromStdString(PathFromStored(entry->Dir).string());
        if (QDir(dir).exists()) start = dir;
    }
    showFolder(start);
}

// folder_ must be set before refreshFiles, which reads it. A path the model does not know leaves
// the tree where it was, while the list still follows the new folder. Moving the current index
// does not emit clicked, so this does not call itself again.
void SokProjekt::showFolder(const QString& folder) {
    folder_ = folder;
    const QModelIndex i = dirModel_->index(folder);
    if (i.isValid()) {
        dir_->setCurrentIndex(i);
        dir_->scrollTo(i);
    }
    refreshFiles();
}

void SokProjekt::refreshFiles() {
    files_->clear();
    files_->addItems(FilesOf(folder_, pattern_->text()));
}

// There are three outcomes: nothing usable gives a message alone, a readable stamp with a broken
// head gives version and date plus a message, and a full head fills the labels.
void SokProjekt::clickFile(const QString& name) {
    const std::filesystem::path file = std::filesystem::path(folder_.toStdString()) / name.toStdString();
    const ProjectSearchView v = ReadProjectSearchView(file, settings_, ui_, text_);
    // An empty main version means that neither the head nor the stamp by itself could be read.
    if (!v.ok && v.mainVersion.empty()) {
        // Nothing read: the labels keep what they showed.
        ui_.message(v.message, "KD7", MessageIcon::Warning);
        return;
    }
    mainVersion_->setText(QString::fromStdString(v.mainVersion));
    partVersion_->setText(QString::fromStdString(v.partVersion));
    datum_->setText(QString::fromStdString(v.datum));
    if (!v.ok) {
        ui_.message(v.message, "KD7", MessageIcon::Warning);
        return;
    }
    for (int i = 0; i < 10; ++i) beskriv_[i]->setText(QString::fromStdString(v.beskriv[static_cast<std::size_t>(i)]));
    // An absent value differs from an empty one: absent skips the label, while an empty string
    // clears it.
    if (v.climateFile) climateFile_->setText(QString::fromStdString(*v.climateFile));
    if (v.site) site_->setText(QString::fromStdString(*v.site));
}

// The text source is used just while the widgets are built, so the lambda may hold the parameter
// by reference and no member keeps it.
Filesearch::Filesearch(ProgramSettings& settings, std::function<void()> endProgram, kd7::Texts text,
                       QWidget* parent)
    : QDialog(parent), settings_(settings), endProgram_(std::move(endProgram)) {
    const auto T = [&text](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(text, n, builtIn)); };
    setObjectName("Filesearch");
    setWindowTitle("KD7");
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(this, "InfoText", T(19954, "Var finns klimatfiler")), 0, 0, 1, 2);
    grid->addWidget(Named(this, "disknamn", T(19955, "&Disk enhet")), 1, 0);
    drive_ = Drives(this, "Drivex");
    grid->addWidget(drive_, 2, 0);
    grid->addWidget(Named(this, "bibnamn", T(19956, "&Bibliotek")), 3, 0);
    dir_ = Folders(this, "Dirx", dirModel_);
    grid->addWidget(dir_, 4, 0);
    grid->addWidget(Named(this, "filtext", T(13142, "Filer")), 1, 1);
    filter_ = new QLineEdit("*.*", this);
    filter_->setObjectName("Filter");
    grid->addWidget(filter_, 2, 1);
    files_ = new QListWidget(this);
    files_->setObjectName("Filex");
    grid->addWidget(files_, 3, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("okbutt");
    auto* fresh = new QPushButton(T(19957, "&Ny Fil"), this);
    fresh->setObjectName("New");
    auto* end = new QPushButton(T(19958, "&AVSLUTA KD7"), this);
    end->setObjectName("slutabutt");
    buttons->addWidget(ok_);
    buttons->addWidget(fresh);
    buttons->addWidget(end);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(drive_, &QComboBox::currentTextChanged, this, [this](const QString& d) { showFolder(d); });
    connect(dir_, &QTreeView::clicked, this, [this](const QModelIndex& i) { showFolder(dirModel_->filePath(i)); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Without a climate entry in the settings there is nowhere to put the folder, and the
        // window just closes.
        if (const auto& entry = settings_.Adress().Climate())
            entry->Dir = PathToStored(std::filesystem::path(folder_.toStdString()));
        close();
    });
    connect(fresh, &QPushButton::clicked, this, &QDialog::close);
    connect(end, &QPushButton::clicked, this, [this] {
        // The window closes before the callback runs, so it is out of the way when the program is
        // asked to end. The callback may be empty.
        close();
        if (endProgram_) endProgram_();
    });
    QString start = drive_->count() > 0 ? drive_->itemText(0) : QDir::rootPath();
    if (const auto& entry = settings_.Adress().Climate(); entry && !entry->Dir.empty()) {
        const QString dir = QString::fromStdString(PathFromStored(entry->Dir).string());
        if (QDir(dir).exists()) start = dir;
    }
    showFolder(start);
}

// Ends in refreshFiles, so a folder change also decides whether OK can be pressed.
void Filesearch::showFolder(const QString& folder) {
    folder_ = folder;
    const QModelIndex i = dirModel_->index(folder);
    if (i.isValid()) dir_->setCurrentIndex(i);
    refreshFiles();
}

void Filesearch::refreshFiles() {
    files_->clear();
    files_->addItems(FilesOf(folder_, filter_->text()));
    // A folder with no file matching the filter cannot be accepted: with "*.*" that means a folder
    // without files, even if it has subfolders.
    ok_->setEnabled(files_->count() > 0);
}

}  // namespace kd7
