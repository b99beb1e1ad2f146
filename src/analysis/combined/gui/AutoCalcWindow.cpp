/*
 * Runs a calculation station from a dialog. While it is started, a one-second timer calls the
 * station's Tick, after which the window shows the state the station reports and reads both
 * folders again. In the properties panel the browsed folders (`inDir_`, `outDir_`) and the text
 * fields are only proposals; they reach the station when OK is pressed. Captions come from the
 * text table given to setTexts, and the state words fall back on built-in English until then.
 */
#include "analysis/combined/gui/AutoCalcWindow.h"

#include "ui_AutoCalc.h"

#include <QComboBox>
#include <QDir>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>

namespace kd7 {

namespace fs = std::filesystem;

// Options and session factory are moved into the station, so the code below reads the folders from
// `station_.Options()` and not from the parameters.
AutoCalc::AutoCalc(StationOptions options, SessionFactory sessions, std::function<void()> exitProgram,
                   QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::AutoCalc>()),
      station_(std::move(options), std::move(sessions)),
      exitProgram_(std::move(exitProgram)) {
    ui_->setupUi(this);
    ui_->ControlPanel->hide();
    // "-" stands for a folder that is not set; the properties button turns it back into an empty
    // field, so that it is not taken for a folder name.
    const auto shown = [](const fs::path& p) { return p.empty() ? QStringLiteral("-") : QString::fromStdString(p.string()); };
    ui_->PlaceForInfiles->setText(shown(station_.Options().inFolder));
    ui_->PlaceForOutfiles->setText(shown(station_.Options().outFolder));
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &AutoCalc::tick);
    // The timer runs only between Go and Halt or Exit. The first Tick comes a second after the
    // click, so the running state is shown here at once.
    connect(ui_->GoButton, &QPushButton::clicked, this, [this] {
        station_.Go();
        setRunState(StationState::Processing);
        timer_->start();
    });
    connect(ui_->HaltButton, &QPushButton::clicked, this, [this] {
        // The timer stops first, so that no later timeout ticks the halted station and puts the
        // running lamp back.
        timer_->stop();
        station_.Halt();
        setRunState(StationState::Stopped);
    });
    connect(ui_->Control, &QPushButton::clicked, this, [this] {
        ui_->PlaceForInfilesIn->setText(ui_->PlaceForInfiles->text() == "-" ? QString() : ui_->PlaceForInfiles->text());
        ui_->PlaceForOutfilesIn->setText(ui_->PlaceForOutfiles->text() == "-" ? QString() : ui_->PlaceForOutfiles->text());
        // The choosers start at the folders in use, else at the home folder.
        for (const bool in : {true, false}) {
            const fs::path used = in ? station_.Options().inFolder : station_.Options().outFolder;
            std::error_code ec;
            // setFolderPath ignores anything that is not a folder, so a folder that is unset or
            // gone is replaced by the home folder here; otherwise the chooser would keep its
            // former content.
            setFolderPath(in, !used.empty() && fs::is_directory(used, ec) ? used : fs::path(QDir::homePath().toStdString()));
        }
        ui_->MainPanel->hide();
        ui_->ControlPanel->show();
    });
    // The drive boxes are filled before the signal below is connected; otherwise filling them
    // would already move the infile chooser.
    fillDrives();
    connect(ui_->InDrive, &QComboBox::currentIndexChanged, this, [this] { setFolderPath(true, ui_->InDrive->currentText().toStdString()); });
    for (QListWidget* list : {ui_->InDir, ui_->OutDir}) {
        const bool in = list == ui_->InDir;
        connect(list, &QListWidget::itemActivated, this, [this, in](QListWidgetItem* item) {
            // The path is copied out first, because setFolderPath clears the list and with it
            // deletes the activated item. The heading item carries no path and does nothing.
            const QString target = item->data(Qt::UserRole).toString();
            if (!target.isEmpty()) setFolderPath(in, target.toStdString());
        });
    }
    // Set only copies the browsed folder into the text field; the station keeps its folders until
    // OK.
    connect(ui_->Settin, &QPushButton::clicked, this, [this] { ui_->PlaceForInfilesIn->setText(QString::fromStdString(inDir_.string())); });
    connect(ui_->Settout, &QPushButton::clicked, this, [this] { ui_->PlaceForOutfilesIn->setText(QString::fromStdString(outDir_.string())); });
    connect(ui_->LeftDirIs, &QPushButton::clicked, this, [this] { setFolderPath(true, outDir_); });
    connect(ui_->RightDirIs, &QPushButton::clicked, this, [this] { setFolderPath(false, inDir_); });
    // An index can be passed from one box to the other because fillDrives gives both the same
    // list.
    connect(ui_->LeftDriveIs, &QPushButton::clicked, this, [this] { ui_->InDrive->setCurrentIndex(ui_->OutDrive->currentIndex()); });
    connect(ui_->RightDriveIs, &QPushButton::clicked, this, [this] { ui_->OutDrive->setCurrentIndex(ui_->InDrive->currentIndex()); });
    // Shared by Cancel and OK. After Cancel the edited fields need no resetting, since the
    // properties button fills them again from the folders in use.
    const auto closePanel = [this] {
        ui_->ControlPanel->hide();
        ui_->MainPanel->show();
    };
    connect(ui_->CancelButton, &QPushButton::clicked, this, closePanel);
    // Blanks around the typed paths are removed, and a field left empty gives an empty path, shown
    // as "-". The lists are read again at once, without waiting for a tick.
    connect(ui_->OkButton, &QPushButton::clicked, this, [this, closePanel, shown] {
        const fs::path in = ui_->PlaceForInfilesIn->text().trimmed().toStdString();
        const fs::path out = ui_->PlaceForOutfilesIn->text().trimmed().toStdString();
        station_.SetFolders(in, out);
        ui_->PlaceForInfiles->setText(shown(in));
        ui_->PlaceForOutfiles->setText(shown(out));
        refreshLists();
        closePanel();
    });
    const auto makeDir = [this](bool in) {
        // mkpath also creates missing parents and succeeds for a folder that already exists; in
        // both cases the chooser moves there. The folder is still not in use until OK.
        const QString dir = (in ? ui_->PlaceForInfilesIn : ui_->PlaceForOutfilesIn)->text().trimmed();
        if (!dir.isEmpty() && QDir().mkpath(dir)) setFolderPath(in, dir.toStdString());
    };
    connect(ui_->MakeInDir, &QPushButton::clicked, this, [=] { makeDir(true); });
    connect(ui_->MakeOutDir, &QPushButton::clicked, this, [=] { makeDir(false); });
    connect(ui_->ExitButton, &QPushButton::clicked, this, [this] {
        timer_->stop();
        if (exitProgram_) exitProgram_();
    });
    // The station reports its log lines through this callback, which writes to a widget, so it has
    // to be called on the GUI thread.
    station_.logged = [this](const std::string& line) { ui_->LoggList->addItem(QString::fromStdString(line)); };
    setRunState(StationState::Stopped);
    refreshLists();
}

// Defined here because deleting the `Ui::AutoCalc` object needs its complete type, which
// ui_AutoCalc.h brings in.
AutoCalc::~AutoCalc() = default;

void AutoCalc::tick() {
    setRunState(StationState::Processing);
    station_.Tick();
    // The state is fetched again after the tick, so the lamp follows what the station reports and
    // not the state set before it.
    setRunState(station_.State());
    refreshLists();
}

QString AutoCalc::word(int n, const char* builtIn) const {
    return text_ ? QString::fromStdString(text_(n)) : QString::fromUtf8(builtIn);
}

// Can be called again to change language. The last step repeats the current state, because its
// words were written with the former texts.
void AutoCalc::setTexts(Texts text) {
    text_ = std::move(text);
    setWindowTitle(word(10700, "Auto Calculation Mode"));
    for (QLabel* l : {ui_->PlaceForInfilesL, ui_->InL}) l->setText(word(10701, "Place of the infiles"));
    for (QLabel* l : {ui_->PlaceForOutfilesL, ui_->OutL}) l->setText(word(10702, "Place of the outfiles"));
    ui_->GoButton->setText(word(10703, "Go"));
    ui_->HaltButton->setText(word(10704, "Halt"));
    ui_->Control->setText(word(10705, "Properties"));
    ui_->ExitButton->setText(word(10706, "Exit"));
    for (QPushButton* b : {ui_->MakeInDir, ui_->MakeOutDir}) b->setText(word(10711, "Make this Dir."));
    for (QPushButton* b : {ui_->Settin, ui_->Settout}) b->setText(word(10712, "Set"));
    ui_->RightDriveIs->setText(word(10713, "Drive >>"));
    ui_->LeftDriveIs->setText(word(10714, "<< Drive"));
    ui_->RightDirIs->setText(word(10715, "Dir >>"));
    ui_->LeftDirIs->setText(word(10716, "<< Dir"));
    ui_->OkButton->setText(word(16, "OK"));
    ui_->CancelButton->setText(word(5020, "Cancel"));
    setRunState(state_);
}

// The state is remembered so that setTexts can write its words anew.
void AutoCalc::setRunState(StationState s) {
    state_ = s;
    // Red is the starting value, which Stopped keeps; the two running states replace it with
    // yellow or green.
    const char* lamp = "background: #c00000;";
    switch (s) {
    case StationState::Stopped:
        ui_->Activity0->setText(word(10707, "STOP"));
        ui_->Activity1->setText("");
        break;
    case StationState::Processing:
        ui_->Activity0->setText(word(10708, "RUNNING"));
        ui_->Activity1->setText(word(10709, "PROCESSING"));
        lamp = "background: #e0c000;";
        break;
    case StationState::Idle:
        ui_->Activity0->setText(word(10708, "RUNNING"));
        ui_->Activity1->setText(word(10710, "IDLE"));
        lamp = "background: #00a000;";
        break;
    }
    ui_->RunningMode->setStyleSheet(lamp);
}

void AutoCalc::refreshLists() {
    const auto fill = [](QListWidget* list, const fs::path& dir) {
        list->clear();
        // File system errors go into `ec` instead of being thrown. A folder that is unset or gone
        // gives an empty list, and one that fails during reading ends the loop with the names
        // found so far.
        std::error_code ec;
        if (dir.empty() || !fs::is_directory(dir, ec)) return;
        QStringList names;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            names << QString::fromStdString(it->path().filename().string());
        names.sort();
        list->addItems(names);
    };
    fill(ui_->InFiles, station_.Options().inFolder);
    fill(ui_->OutFiles, station_.Options().outFolder);
}

void AutoCalc::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) roots << v.rootPath();
    // The root is added when the mounted volumes lack it, so the index looked up for the boxes
    // below is never -1.
    if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
    roots.sort();
    roots.removeDuplicates();
    for (QComboBox* box : {ui_->InDrive, ui_->OutDrive}) {
        box->clear();
        box->addItems(roots);
        box->setCurrentIndex(static_cast<int>(roots.indexOf(QDir::rootPath())));
    }
}

// Shows a folder in one of the choosers: the folder itself in bold, a way up, then its sub-folders
// by name. Only browsing state changes here; the station is not touched.
void AutoCalc::setFolderPath(bool in, const fs::path& p) {
    std::error_code ec;
    // Resolves ".." and links, so that the heading shows the real path. If that fails or the
    // result is no folder, the return below leaves both the remembered folder and the list as they
    // were.
    fs::path dir = fs::weakly_canonical(p, ec);
    if (ec || !fs::is_directory(dir, ec)) return;
    (in ? inDir_ : outDir_) = dir;
    QListWidget* list = in ? ui_->InDir : ui_->OutDir;
    list->clear();
    auto* head = new QListWidgetItem(QString::fromStdString(dir.string()));
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    list->addItem(head);
    // A root has no part after it and so gets no ".." entry: "/home" offers a way up to "/", but
    // "/" offers none.
    if (dir.has_relative_path()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."));
        up->setData(Qt::UserRole, QString::fromStdString(dir.parent_path().string()));
        list->addItem(up);
    }
    std::vector<fs::path> subs;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Each entry has an error code of its own: one that cannot be examined is skipped, whereas
        // an error in `ec` would end the whole loop.
        std::error_code e2;
        if (it->is_directory(e2)) subs.push_back(it->path());
    }
    std::sort(subs.begin(), subs.end());
    for (const fs::path& sub : subs) {
        auto* item = new QListWidgetItem(QString::fromStdString(sub.filename().string()));
        // The item shows the bare name but carries the full path, which is what activating it
        // opens.
        item->setData(Qt::UserRole, QString::fromStdString(sub.string()));
        list->addItem(item);
    }
}

QComboBox* AutoCalc::drive(bool in) const { return in ? ui_->InDrive : ui_->OutDrive; }
QListWidget* AutoCalc::folderList(bool in) const { return in ? ui_->InDir : ui_->OutDir; }
// Finds the button by its object name and gives null when there is none, so the caller must check.
QPushButton* AutoCalc::panelButton(const char* name) const { return findChild<QPushButton*>(name); }

QPushButton* AutoCalc::goButton() const { return ui_->GoButton; }
QPushButton* AutoCalc::haltButton() const { return ui_->HaltButton; }
QPushButton* AutoCalc::propertiesButton() const { return ui_->Control; }
QPushButton* AutoCalc::okButton() const { return ui_->OkButton; }
QPushButton* AutoCalc::cancelButton() const { return ui_->CancelButton; }
QPushButton* AutoCalc::makeInDir() const { return ui_->MakeInDir; }
QPushButton* AutoCalc::makeOutDir() const { return ui_->MakeOutDir; }
QLineEdit* AutoCalc::inFolderText() const { return ui_->PlaceForInfilesIn; }
QLineEdit* AutoCalc::outFolderText() const { return ui_->PlaceForOutfilesIn; }
QLabel* AutoCalc::inFolder() const { return ui_->PlaceForInfiles; }
// Index 0 is the upper state word (STOP or RUNNING); any other index gives the second one, which
// is empty when stopped.
QLabel* AutoCalc::activity(int i) const { return i == 0 ? ui_->Activity0 : ui_->Activity1; }
QListWidget* AutoCalc::log() const { return ui_->LoggList; }
QListWidget* AutoCalc::inFiles() const { return ui_->InFiles; }
QListWidget* AutoCalc::outFiles() const { return ui_->OutFiles; }
QWidget* AutoCalc::controlPanel() const { return ui_->ControlPanel; }

}  // namespace kd7
