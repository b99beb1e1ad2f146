/*
 * Runs the language choice and previews it before OK. The constructor, the folder buttons, typing
 * and setFolder() all go through fill(), which lists the folder's languages, selects the one
 * defined in the settings and ends in onSelection(). That draws the flag and switches the shared
 * Language object to the selected row, so the captions change at once. ok_Click() records folder
 * and language, and FirstWindow() turns the dialog's result and AnserString into "Selected" or
 * "End".
 */
#include "ui/start/StartSelectLanguage.h"

#include "platform/Folders.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/startup/StartChoices.h"
#include "ui_StartSelectLanguage.h"

#include <QFileDialog>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace kd7 {

namespace {

// A small flag: 0 the Union flag for English, 1 the Swedish cross, 2 the
// German bars.
QPixmap Flag(int which) {
    // A new QPixmap has undefined content, so each branch must cover all 96 by 60 pixels; the
    // German bars do it exactly with three bands of 20. A number other than 1 or 2 falls through
    // to the Union flag.
    QPixmap p(96, 60);
    QPainter g(&p);
    if (which == 1) {
        g.fillRect(p.rect(), QColor(0, 106, 167));
        g.fillRect(30, 0, 12, 60, QColor(254, 204, 0));
        g.fillRect(0, 24, 96, 12, QColor(254, 204, 0));
    } else if (which == 2) {
        g.fillRect(0, 0, 96, 20, Qt::black);
        g.fillRect(0, 20, 96, 20, QColor(221, 0, 0));
        g.fillRect(0, 40, 96, 20, QColor(255, 206, 0));
    } else {
        const QColor red(200, 16, 46);
        g.setRenderHint(QPainter::Antialiasing);
        g.fillRect(p.rect(), QColor(1, 33, 105));
        // The saltires, white under red, then the centred cross.
        g.setPen(QPen(Qt::white, 12));
        g.drawLine(0, 0, 96, 60);
        g.drawLine(0, 60, 96, 0);
        g.setPen(QPen(red, 4));
        g.drawLine(0, 0, 96, 60);
        g.drawLine(0, 60, 96, 0);
        g.setPen(Qt::NoPen);
        // White bands 20 wide under red ones 12 wide leave an edge of 4 on each side: across,
        // white spans 38 to 58 and red 42 to 54, both centred on 48.
        g.fillRect(38, 0, 20, 60, Qt::white);
        g.fillRect(0, 20, 96, 20, Qt::white);
        g.fillRect(42, 0, 12, 60, red);
        g.fillRect(0, 24, 96, 12, red);
    }
    return p;
}

// A language's own name as the list shows it: its file's name with a capital.
QString OwnName(const std::string& file) {
    QString n = QString::fromStdString(file);
    if (!n.isEmpty()) n[0] = n[0].toUpper();
    return n;
}

}  // namespace

StartSelectLanguage::StartSelectLanguage(Language& language, ProgramSettings& settings, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::StartSelectLanguage>()), language_(language), settings_(settings) {
    ui_->setupUi(this);
    connect(ui_->LanguageList, &QListWidget::currentRowChanged, this, [this] { onSelection(); });
    // textEdited reports only the user's own edits, so the setText calls on DirPath here and in
    // onTyped() do not start another fill.
    connect(ui_->DirPath, &QLineEdit::textEdited, this, [this](const QString& t) { onTyped(t); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->endkn, &QPushButton::clicked, this, [this] { reject(); });
    connect(ui_->chdir, &QPushButton::clicked, this, [this] {
        // The flag keeps the picture in place of the list on each later fill, even for a folder
        // with languages, until the Change button clears it.
        panelRequested_ = true;
        fill(true);
    });
    connect(ui_->Change, &QPushButton::clicked, this, [this] {
        panelRequested_ = false;
        const QString file = QFileDialog::getOpenFileName(this, QString::fromStdString(language_.LStrings(7)),
                                                          ui_->DirPath->text(),
                                                          QString::fromStdString(language_.LStrings(9)) + " (*.cod)");
        if (file.isEmpty()) return;
        // Only the folder of the picked file is used; the row selected afterwards is again the
        // settings' defined language.
        ui_->DirPath->setText(QFileInfo(file).absolutePath());
        fill(true);
    });
    const std::string folder = settings_.Adress().DirName("Language");
    ui_->DirPath->setText(QString::fromStdString(PathFromStored(folder).string()));
    fill(true);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
StartSelectLanguage::~StartSelectLanguage() = default;

void StartSelectLanguage::setTexts() {
    auto t = [this](int i) { return QString::fromStdString(language_.LStrings(i)); };
    ui_->Label3->setText(t(10));
    ui_->Label1->setText(t(4));
    ui_->endkn->setText(t(6));
    ui_->ok->setText(t(5));
    ui_->Label2->setText(t(7));
    ui_->Change->setText(t(8));
}

void StartSelectLanguage::fill(bool selectDefined) {
    // clear() and setCurrentRow() would otherwise run onSelection() in the middle of the refill;
    // it runs once, at the end, instead.
    const QSignalBlocker block(ui_->LanguageList);
    ui_->LanguageList->clear();
    setTexts();
    for (const std::string& l : LanguageFilesIn(PathFromStored(ui_->DirPath->text().toStdString()))) {
        auto* item = new QListWidgetItem(OwnName(l), ui_->LanguageList);
        // The row shows the capitalised name, while lookups and the settings use the name kept
        // here, as LanguageFilesIn gave it.
        item->setData(Qt::UserRole, QString::fromStdString(l));
    }
    const bool any = ui_->LanguageList->count() > 0;
    if (any && !panelRequested_) {
        if (selectDefined) {
            const QString want = QString::fromStdString(settings_.Language().DefinedLanguage());
            for (int i = 0; i < ui_->LanguageList->count(); ++i)
                if (ui_->LanguageList->item(i)->data(Qt::UserRole).toString().compare(want, Qt::CaseInsensitive) == 0)
                    ui_->LanguageList->setCurrentRow(i);
        }
        ui_->Picture1->setVisible(false);
        ui_->LanguageList->setVisible(true);
    } else {
        ui_->Picture1->setVisible(true);
        ui_->LanguageList->setVisible(false);
    }
    onSelection();
}

void StartSelectLanguage::onTyped(const QString& text) {
    // A typed file name is cut back to its folder; a folder stays as typed.
    if (auto folder = TypedFolder(text.toStdString())) {
        const QString f = QString::fromStdString(folder->string());
        // The field is rewritten only when the text names an existing file, so a path still being
        // typed is left alone.
        if (QFileInfo(text).isFile()) ui_->DirPath->setText(f);
    }
    fill(true);
    if (ui_->LanguageList->count() == 0) {
        ui_->Picture1->setVisible(true);
        ui_->LanguageList->setVisible(false);
    }
}

void StartSelectLanguage::onSelection() {
    const QString name = selected();
    flag_ = LanguageFlag(name.toStdString());
    ui_->flag->setPixmap(Flag(flag_));
    // With no row selected the Language object keeps its previous language, and the captions stay
    // in it.
    if (!name.isEmpty()) language_.SetInitLanguage(name.toStdString());
    setTexts();
}

void StartSelectLanguage::setFolder(const QString& folder) {
    ui_->DirPath->setText(folder);
    fill(true);
}

QString StartSelectLanguage::folder() const { return ui_->DirPath->text(); }

QString StartSelectLanguage::selected() const {
    const QListWidgetItem* i = ui_->LanguageList->currentItem();
    return i ? i->data(Qt::UserRole).toString() : QString();
}

// Signals are not blocked here, so a changed row runs onSelection() and with it the flag and
// captions. An unknown name leaves the selection as it was.
void StartSelectLanguage::select(const QString& language) {
    for (int i = 0; i < ui_->LanguageList->count(); ++i)
        if (ui_->LanguageList->item(i)->data(Qt::UserRole).toString().compare(language, Qt::CaseInsensitive) == 0)
            ui_->LanguageList->setCurrentRow(i);
}

// isHidden() tells whether the list itself was hidden, so the answer also holds before the dialog
// is on screen, when isVisible() would be false.
bool StartSelectLanguage::listShown() const { return !ui_->LanguageList->isHidden(); }

void StartSelectLanguage::ok_Click() {
    // The text is read the same way as in fill(), so the folder recorded is the one whose files
    // were listed.
    const std::string dir = PathToStored(PathFromStored(ui_->DirPath->text().toStdString()));
    settings_.Adress().Language()->Dir = dir;
    language_.SetDefinedLanguage(selected().toStdString());
    if (settings_.AnserString.empty()) settings_.AnserString = "¤OK";
    accept();
}

std::string FirstStartWindows::FirstWindow(ProgramSettings& settings) {
    StartSelectLanguage window(settings.Language(), settings, parent_);
    // ok_Click() writes "¤OK" only into an empty AnserString, so an answer left from an earlier
    // window would make an accepted choice count as "End".
    settings.AnserString.clear();
    if (window.exec() != QDialog::Accepted || settings.AnserString != "¤OK") return "End";
    settings.AnserString.clear();
    // Loads the chosen language's texts and remembers the choice.
    if (!window.selected().isEmpty()) settings.SetDefinedLanguage(window.selected().toStdString());
    return "Selected";
}

}  // namespace kd7
