/*
 * Builds a dialog that edits eleven project header fields, each a name, a value and a keep flag,
 * and hands them over as one ProjectIdForm. The constructor lays out the rows, three hidden panels
 * (rename, header file, help) and the command row, then fills the rows from the form it was given.
 * The widgets themselves hold the state: Form() reads them and fill() writes them, so file loading
 * and storing go through the same pair. Opening a panel disables the window's commands through
 * setKnapps(false), and closing it enables them again. The caller receives the result only when OK
 * is pressed.
 */
#include "ui/files/ProjectIdWindow.h"

#include "settings/language/Language.h"

#include "ui/PageHeaderEditor.h"

#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

// Looks the text up on each call. Captions set while the window is built keep the wording of that
// moment, while the help text and the file questions are fetched when they are shown.
std::string ProjectIdWindow::T(int n) const { return settings_.Language().Strings(n); }

ProjectIdWindow::ProjectIdWindow(ProgramSettings& settings, UserDialogs& ui, ProjectIdForm form,
                                 std::function<void(const ProjectIdForm&)> ok, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(ui), ok_(std::move(ok)) {
    setObjectName("set_id");
    setWindowTitle(Q(T(10080)));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Index f ties a row together everywhere: label, entry and box here, names, values and keep in
    // the form, and the item of the same position in the rename list. Rows run from 0 to 10, so
    // the last label is "Beskr10". The labels stay empty until fill() runs.
    for (int f = 0; f < 11; ++f) {
        beskr_[f] = new QLabel;
        beskr_[f]->setObjectName(QString("Beskr%1").arg(f));
        texter_[f] = new QLineEdit;
        texter_[f]->setObjectName(QString("Texter%1").arg(f));
        dontChange_[f] = new QCheckBox;
        dontChange_[f]->setObjectName(QString("DontChange%1").arg(f));
        dontChange_[f]->setToolTip(Q(T(10081)));
        grid->addWidget(beskr_[f], f, 0);
        grid->addWidget(texter_[f], f, 1);
        grid->addWidget(dontChange_[f], f, 2);
    }
    top->addLayout(grid);

    buildRenamePanel(top);
    // The check is kept so that the files button can run it each time the panel opens.
    const std::function<void()> loadable = buildFilePanel(top);
    // Must come before the command row below, which places the help_ buttons created in here.
    buildHelpPanel(top);

    auto* foot = new QHBoxLayout;
    advanced_ = new QCheckBox(Q(T(10082)));
    advanced_->setObjectName("SetAdvaced");
    rename_ = new QPushButton(Q(T(10083)));
    rename_->setObjectName("ChangeFieldname");
    files_ = new QPushButton(Q(T(10084)));
    files_->setObjectName("Filer");
    blanket_ = new QPushButton(Q(T(10085)));
    blanket_->setObjectName("BlanketHeader");
    okButton_ = new QPushButton("&OK");
    okButton_->setObjectName("okbutt");
    cancel_ = new QPushButton(Q(T(10077)));
    cancel_->setObjectName("Cancel");
    foot->addWidget(advanced_);
    foot->addWidget(help_[0]);
    foot->addWidget(rename_);
    foot->addWidget(help_[1]);
    foot->addWidget(files_);
    foot->addWidget(help_[2]);
    foot->addWidget(blanket_);
    foot->addStretch();
    foot->addWidget(okButton_);
    foot->addWidget(cancel_);
    top->addLayout(foot);
    // Hides the editing commands and the keep boxes unless the advanced box is ticked. Hiding
    // changes no values: Form() still reports a keep box that is ticked but out of sight.
    auto showEditing = [this] {
        const bool on = advanced_->isChecked();
        rename_->setVisible(on);
        files_->setVisible(on);
        blanket_->setVisible(on);
        for (auto* h : help_) h->setVisible(on);
        for (auto* c : dontChange_) c->setVisible(on);
    };
    connect(advanced_, &QCheckBox::toggled, this, showEditing);
    connect(rename_, &QPushButton::clicked, this, [this] { openRename(); });
    connect(blanket_, &QPushButton::clicked, this, [this] {
        // Modal over this window, without a nested event loop.
        auto* e = new OptionalBlankett(settings_, ui_, this);
        e->SetSources(headerSources_);
        e->setAttribute(Qt::WA_DeleteOnClose);
        e->setWindowModality(Qt::ApplicationModal);
        e->show();
    });
    connect(files_, &QPushButton::clicked, this, [this, loadable] {
        setKnapps(false);
        // The name may be unchanged since the last visit while the file on disk has come or gone,
        // so the load button is judged afresh.
        loadable();
        filePanel_->show();
    });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // The handler gets the form while the window is still open. An empty one is skipped, since
        // calling an empty std::function throws.
        if (ok_) ok_(Form());
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fill(form);
    // Called by hand because the box starts unticked and toggled is only emitted on a change.
    showEditing();
}

// The help panel: one text for each of the three help buttons; the window's
// commands wait while it is open.
void ProjectIdWindow::buildHelpPanel(QVBoxLayout* top) {
    helpPanel_ = new QWidget;
    helpPanel_->setObjectName("HelpView");
    auto* hl = new QVBoxLayout(helpPanel_);
    helpText_ = new QLabel;
    helpText_->setObjectName("ZeroBeskrivC");
    helpText_->setWordWrap(true);
    auto* close = new QPushButton("&OK");
    close->setObjectName("ZeroBeskrivOk");
    hl->addWidget(helpText_);
    hl->addWidget(close, 0, Qt::AlignRight);
    // An explicit hide keeps the panel out of sight when the dialog itself is shown.
    helpPanel_->hide();
    top->addWidget(helpPanel_);
    for (int k = 0; k < 3; ++k) {
        help_[static_cast<std::size_t>(k)] = new QPushButton("?");
        QPushButton* b = help_[static_cast<std::size_t>(k)];
        b->setObjectName(QString("Help%1").arg(k));
        // Tooltip and panel share one text: buttons 0, 1 and 2 use 7089, 7090 and 7091.
        b->setToolTip(Q(T(7089 + k)));
        connect(b, &QPushButton::clicked, this, [this, k] {
            helpText_->setText(Q(T(7089 + k)));
            setKnapps(false);
            helpPanel_->show();
        });
    }
    connect(close, &QPushButton::clicked, this, [this] {
        setKnapps(true);
        helpPanel_->hide();
    });
}

// The rename panel: a field's name changed, or its original name back.
void ProjectIdWindow::buildRenamePanel(QVBoxLayout* top) {
    renamePanel_ = new QWidget;
    renamePanel_->setObjectName("RenameField");
    auto* rl = new QGridLayout(renamePanel_);
    rl->addWidget(new QLabel(Q(T(10086))), 0, 0);
    fieldList_ = new QComboBox;
    fieldList_->setObjectName("SelectFieldList");
    fieldText_ = new QLineEdit;
    fieldText_->setObjectName("SelectFieldText");
    auto* restore = new QPushButton(Q(T(10087)));
    restore->setObjectName("Restoreoriginal");
    auto* renameOk = new QPushButton("&OK");
    renameOk->setObjectName("RenameFieldOk");
    auto* renameCancel = new QPushButton(Q(T(10077)));
    renameCancel->setObjectName("RenameFieldCancel");
    rl->addWidget(fieldList_, 0, 1);
    rl->addWidget(fieldText_, 1, 1);
    rl->addWidget(restore, 2, 0);
    rl->addWidget(renameOk, 2, 1);
    rl->addWidget(renameCancel, 2, 2);
    renamePanel_->hide();
    top->addWidget(renamePanel_);
    // Remembers the chosen field in currentField_, so the panel reopens on it. Index -1 means
    // nothing is selected and is ignored.
    connect(fieldList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        currentField_ = i;
        fieldText_->setText(fieldList_->itemText(i));
    });
    // Typing goes straight into the list item, so several fields can be renamed in one visit.
    // textEdited reports only the user's typing, so the setText calls here do not write back into
    // the list.
    connect(fieldText_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (fieldList_->currentIndex() >= 0) fieldList_->setItemText(fieldList_->currentIndex(), t);
    });
    // Puts back all eleven names, not just the selected one, and only in the list; the labels
    // change when the panel's OK is pressed.
    connect(restore, &QPushButton::clicked, this, [this] {
        const auto names = DefaultFieldNames(settings_);
        for (int f = 0; f < 11; ++f) fieldList_->setItemText(f, Q(names[f]));
        fieldText_->setText(fieldList_->currentText());
    });
    auto closeRename = [this] {
        setKnapps(true);
        renamePanel_->hide();
    };
    // The only step that carries the names from the list to the labels. Cancel just closes, and
    // openRename() refills the list from the labels next time, which drops the abandoned edits.
    connect(renameOk, &QPushButton::clicked, this, [this, closeRename] {
        for (int f = 0; f < 11; ++f) beskr_[f]->setText(fieldList_->itemText(f));
        closeRename();
    });
    connect(renameCancel, &QPushButton::clicked, this, closeRename);
}

// The header-file panel; returns what fills its list of loadable files.
std::function<void()> ProjectIdWindow::buildFilePanel(QVBoxLayout* top) {
    filePanel_ = new QWidget;
    filePanel_->setObjectName("StorLoadView");
    auto* fl = new QGridLayout(filePanel_);
    fl->addWidget(new QLabel(Q(T(10088))), 0, 0, 1, 3);
    complete_ = new QCheckBox(Q(T(10089)));
    complete_->setObjectName("Complete");
    fileName_ = new QLineEdit("*.KD7HEAD");
    fileName_->setObjectName("MyFilename");
    loadButton_ = new QPushButton(Q(T(10090)));
    loadButton_->setObjectName("StorLoad_load");
    auto* storeButton = new QPushButton(Q(T(10091)));
    storeButton->setObjectName("StorLoad_Store");
    auto* fileCancel = new QPushButton(Q(T(10092)));
    fileCancel->setObjectName("StorLoadCancel");
    auto* browse = new QPushButton("...");
    browse->setObjectName("Command1");
    fl->addWidget(complete_, 1, 0, 1, 3);
    fl->addWidget(fileName_, 2, 0, 1, 2);
    fl->addWidget(browse, 2, 2);
    fl->addWidget(loadButton_, 3, 0);
    fl->addWidget(storeButton, 3, 1);
    fl->addWidget(fileCancel, 3, 2);
    filePanel_->hide();
    top->addWidget(filePanel_);
    // Loading needs a name without wildcards that is an existing regular file. The initial
    // "*.KD7HEAD" fails on its asterisk before the disk is asked. With the error_code a failed
    // disk query counts as no file instead of throwing.
    auto loadable = [this] {
        const std::string n = S(fileName_->text());
        std::error_code ec;
        loadButton_->setEnabled(!n.empty() && n.find_first_of("*?") == std::string::npos &&
                                std::filesystem::is_regular_file(n, ec));
    };
    connect(fileName_, &QLineEdit::textChanged, this, loadable);
    connect(browse, &QPushButton::clicked, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Open;
        c.title = T(10093);
        c.filter = T(10094);
        c.suggestedName = "*.kd7head";
        // A cancelled choice leaves the name alone. A new name emits textChanged, which updates
        // the load button.
        if (const auto f = ui_.chooseFile(c); f && !f->empty()) fileName_->setText(Q(f->string()));
    });
    auto closeFiles = [this] {
        setKnapps(true);
        filePanel_->hide();
    };
    // Closes the panel whatever store() came to, including a declined overwrite or a reported
    // failure.
    connect(storeButton, &QPushButton::clicked, this, [this, closeFiles] {
        store();
        closeFiles();
    });
    connect(loadButton_, &QPushButton::clicked, this, [this] { load(); });
    connect(fileCancel, &QPushButton::clicked, this, closeFiles);
    return loadable;
}

// Takes a snapshot of the rows as they stand, unsaved edits included.
ProjectIdForm ProjectIdWindow::Form() const {
    ProjectIdForm f;
    for (int i = 0; i < 11; ++i) {
        f.names[i] = S(beskr_[i]->text());
        f.values[i] = S(texter_[i]->text());
        f.keep[i] = dontChange_[i]->isChecked() ? 1 : 0;
    }
    return f;
}

void ProjectIdWindow::fill(const ProjectIdForm& f) {
    for (int i = 0; i < 11; ++i) {
        beskr_[i]->setText(Q(f.names[i]));
        texter_[i]->setText(Q(f.values[i]));
        // Any non-zero flag ticks the box, and Form() gives back 1 for it: a keep of 2 returns as
        // 1.
        dontChange_[i]->setChecked(f.keep[i] != 0);
    }
}

// Covers the five command buttons and the field labels; the entries and keep boxes stay usable.
// The buttons exist only once the constructor has made them, so call this from handlers, not while
// the panels are being built.
void ProjectIdWindow::setKnapps(bool enable) {
    for (QWidget* w : std::initializer_list<QWidget*>{rename_, files_, blanket_, okButton_, cancel_}) w->setEnabled(enable);
    for (auto* l : beskr_) l->setEnabled(enable);
}

void ProjectIdWindow::openRename() {
    // Clearing and refilling would emit currentIndexChanged and overwrite currentField_ with the
    // first item's index. With signals blocked the entry is not updated either, hence the setText
    // below.
    fieldList_->blockSignals(true);
    fieldList_->clear();
    for (auto* l : beskr_) fieldList_->addItem(l->text());
    fieldList_->setCurrentIndex(currentField_);
    fieldList_->blockSignals(false);
    fieldText_->setText(fieldList_->currentText());
    setKnapps(false);
    renamePanel_->show();
}

void ProjectIdWindow::store() {
    const std::string name = S(fileName_->text());
    std::error_code ec;
    // An empty name skips the overwrite question and meets the message below.
    if (!name.empty() && std::filesystem::exists(name, ec) &&
        !ui_.yes(T(10095) + name + T(10096), T(10097), false))
        return;
    if (name.empty()) {
        ui_.message(TextOrDefault(Texts([this](int n) { return T(n); }), 11042, "Give a file name for the page header."), "KD7",
                    MessageIcon::Warning);
        return;
    }
    try {
        StoreProjectIdFile(Form(), settings_, name, complete_->isChecked());
    } catch (const std::exception& e) {
        ui_.message(ReasonIn(e, Texts([this](int n) { return T(n); })), "KD7", MessageIcon::Warning);
    }
}

void ProjectIdWindow::load() {
    const std::string name = S(fileName_->text());
    std::error_code ec;
    // Repeats the load button's test, because the file can vanish after the button was enabled.
    if (name.empty() || name.find_first_of("*?") != std::string::npos || !std::filesystem::is_regular_file(name, ec))
        return;
    if (!ui_.yes(T(10098) + name, T(10099),
                 false)) {
        setKnapps(true);
        filePanel_->hide();
        return;
    }
    // Loading works on a copy of the current rows, so a load that throws halfway leaves the window
    // untouched. The rows are refilled only when the call returns true; on false they stay, and
    // the panel closes all the same.
    ProjectIdForm f = Form();
    try {
        if (LoadProjectIdFile(f, settings_, name, complete_->isChecked())) fill(f);
    } catch (const std::exception& e) {
        // The header stays as it was; the panel stays open for another name.
        ui_.message(ReasonIn(e, Texts([this](int n) { return T(n); })), "KD7", MessageIcon::Warning);
        return;
    }
    setKnapps(true);
    filePanel_->hide();
}

}  // namespace kd7
