/*
 * Lets the user point out added climate data, in a folder or in a workbook, and fill in the
 * position of the site. The constructor builds the controls group by group, connects them and then
 * applies the source kept in the settings. sourceChanged switches between the two sources:
 * listFolder lists the folder's files, chooseWorkbook asks for a workbook and lists that one
 * alone. The reference panel copies the latitude, longitude and name of a standard site into the
 * text fields. The settings are written in accept(), so Cancel leaves them as they were.
 */
#include "climate/gui/sites/Sel_ort_Added.h"

#include "climate/sites/AddedClimate.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/XlsxReader.h"
#include "settings/ProgramSettings.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace kd7 {

namespace {

// Qt converts std::string as UTF-8 in both directions, so Swedish letters survive the way in and
// out of the controls.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text n of the language, the built-in text where it has none.
QString T(const Texts& text, int n, const char* builtIn) { return Q(TextOrDefault(text, n, builtIn)); }

}  // namespace

Sel_ort_Added::Sel_ort_Added(Services services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName("Sel_ort_Added");
    setWindowTitle(T(s_.text, 16910, "Välj en tillagd klimatfil"));
    // A chooser supplied by the caller is kept. The file dialogs used otherwise return an empty
    // string on cancel, which is the answer the handlers below test for.
    if (!s_.chooseFolder)
        s_.chooseFolder = [this](const std::string& start) {
            return QFileDialog::getExistingDirectory(this, T(s_.text, 16911, "Välj mapp"), Q(start)).toStdString();
        };
    if (!s_.chooseWorkbook)
        s_.chooseWorkbook = [this](const std::string& start) {
            return QFileDialog::getOpenFileName(this, T(s_.text, 16912, "Välj arbetsbok"), Q(start),
                                                "Excel (*.xlsx)")
                .toStdString();
        };

    auto* layout = new QVBoxLayout(this);
    buildSourceAndType(layout);
    buildFolderAndFiles(layout);
    // The two buttons returned here have no member of their own; they are kept just long enough to
    // be passed to connectControls.
    QPushButton* fetch = buildPosition(layout);
    QPushButton* refCancel = buildReferencePanel(layout);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(T(s_.text, 16, "OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(T(s_.text, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connectControls(ok, cancel, fetch, refCancel);

    (s_.settings.AddedClimateSource == 1 ? bookSource_ : fileSource_)->setChecked(true);
    // The handlers are connected by now, so with files as the source a folder text that differs
    // from the empty field already lists the folder through textChanged.
    dir_->setText(Q(s_.settings.AddedClimateDir));
    // setChecked emits no clicked signal, so the chosen source has to be applied by hand. With a
    // workbook as the remembered source this opens the workbook chooser while the dialog is still
    // being constructed.
    sourceChanged();
}

// Where the data are (files or a workbook) and the type of file.
void Sel_ort_Added::buildSourceAndType(QVBoxLayout* layout) {
    auto* source = new QHBoxLayout;
    fileSource_ = new QRadioButton(T(s_.text, 16913, "Data på fil"), this);
    fileSource_->setObjectName("Source_Option_0");
    bookSource_ = new QRadioButton(T(s_.text, 16914, "Data i excelblad"), this);
    bookSource_->setObjectName("Source_Option_1");
    // Ties these two buttons together as one choice. The file type buttons have the group box as
    // their parent and therefore form a choice of their own, so checking one there does not
    // uncheck a source.
    auto* sourceGroup = new QButtonGroup(this);
    sourceGroup->addButton(fileSource_);
    sourceGroup->addButton(bookSource_);
    source->addWidget(fileSource_);
    source->addWidget(bookSource_);
    source->addStretch();
    layout->addLayout(source);

    auto* type = new QGroupBox(T(s_.text, 16915, "Typ av fil"), this);
    type->setObjectName("TypeOfFile_Frame");
    auto* typeRow = new QHBoxLayout(type);
    auto* list = new QRadioButton(T(s_.text, 16916, "Lista med utetemperaturer"), type);
    list->setObjectName("DataType_Option_0");
    list->setChecked(true);
    auto* sweby = new QRadioButton(T(s_.text, 16917, "Typ SWEBY"), type);
    sweby->setObjectName("DataType_Option_1");
    typeRow->addWidget(list);
    typeRow->addWidget(sweby);
    layout->addWidget(type);
}

// The folder and its added climate files.
void Sel_ort_Added::buildFolderAndFiles(QVBoxLayout* layout) {
    auto* dirRow = new QHBoxLayout;
    dirLabel_ = new QLabel(T(s_.text, 16918, "Mapp") + " ", this);
    dirLabel_->setObjectName("Dir_Label");
    dir_ = new QLineEdit(this);
    dir_->setObjectName("Dir_TextBox");
    selectDir_ = new QPushButton("...", this);
    selectDir_->setObjectName("SelectDirectory");
    dirRow->addWidget(dirLabel_);
    dirRow->addWidget(dir_, 1);
    dirRow->addWidget(selectDir_);
    layout->addLayout(dirRow);

    listLabel_ = new QLabel(T(s_.text, 16919, "Tillagda klimatfiler"), this);
    listLabel_->setObjectName("Filer_Label");
    layout->addWidget(listLabel_);
    files_ = new QListWidget(this);
    files_->setObjectName("Filer_ListBox");
    layout->addWidget(files_, 1);
}

// The site's position and reference site; returns the button that fetches them.
QPushButton* Sel_ort_Added::buildPosition(QVBoxLayout* layout) {
    auto* position = new QGridLayout;
    lat_ = new QLineEdit(this);
    lat_->setObjectName("Lat_TextBox");
    long_ = new QLineEdit(this);
    long_->setObjectName("Long_TextBox");
    refSite_ = new QLineEdit(this);
    refSite_->setObjectName("RefSite_TextBox");
    position->addWidget(new QLabel(T(s_.text, 16334, "Latitud"), this), 0, 0);
    position->addWidget(lat_, 0, 1);
    position->addWidget(new QLabel(T(s_.text, 16335, "Longitud"), this), 1, 0);
    position->addWidget(long_, 1, 1);
    position->addWidget(new QLabel(T(s_.text, 16920, "Referensort"), this), 2, 0);
    position->addWidget(refSite_, 2, 1);
    auto* fetch = new QPushButton(T(s_.text, 16921, "Hämta ortens läge genom att välja närmaste klimatfil i KD7"), this);
    fetch->setObjectName("FetchRef");
    position->addWidget(fetch, 3, 0, 1, 2);
    layout->addLayout(position);
    return fetch;
}

// The reference-site panel: the standard-climate sites to take the position from; returns its Cancel.
QPushButton* Sel_ort_Added::buildReferencePanel(QVBoxLayout* layout) {
    refPanel_ = new QGroupBox(T(s_.text, 16922, "Närmaste klimatfil"), this);
    refPanel_->setObjectName("FetchStandardRef");
    auto* refLayout = new QVBoxLayout(refPanel_);
    refList_ = new QListWidget(refPanel_);
    refList_->setObjectName("FetchStandardRef_List");
    refLayout->addWidget(refList_);
    auto* refButtons = new QHBoxLayout;
    refOk_ = new QPushButton(T(s_.text, 16, "OK"), refPanel_);
    refOk_->setObjectName("FetchStandardRef_Ok");
    auto* refCancel = new QPushButton(T(s_.text, 5020, "Avbryt"), refPanel_);
    refCancel->setObjectName("FetchStandardRef_Cancel");
    refButtons->addStretch();
    refButtons->addWidget(refOk_);
    refButtons->addWidget(refCancel);
    refLayout->addLayout(refButtons);
    // A hidden widget takes no room in the layout, so the panel claims its space first when
    // showReferencePanel shows it.
    refPanel_->hide();
    layout->addWidget(refPanel_);
    return refCancel;
}

void Sel_ort_Added::connectControls(QPushButton* ok, QPushButton* cancel, QPushButton* fetch, QPushButton* refCancel) {
    // accept is virtual, so the click reaches the override below that stores the settings.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // clicked comes from the user alone, not from setChecked, so code that switches the source
    // must call sourceChanged itself. It also comes when the button is already checked: clicking
    // the workbook button once more asks for another workbook.
    connect(fileSource_, &QRadioButton::clicked, this, [this] { sourceChanged(); });
    connect(bookSource_, &QRadioButton::clicked, this, [this] { sourceChanged(); });
    // Runs for typed text as well as for setText, so a folder picked with the button needs no
    // listing call of its own. In workbook mode the list holds the workbook's name, which a folder
    // listing would wipe out.
    connect(dir_, &QLineEdit::textChanged, this, [this] {
        if (fileSource_->isChecked()) listFolder();
    });
    connect(selectDir_, &QPushButton::clicked, this, [this] {
        const std::string chosen = s_.chooseFolder(dir_->text().toStdString());
        // An empty answer means cancelled and keeps the folder already entered.
        if (!chosen.empty()) dir_->setText(Q(chosen));
    });
    connect(fetch, &QPushButton::clicked, this, [this] { showReferencePanel(); });
    // The row is -1 when nothing is current, which disables OK.
    connect(refList_, &QListWidget::currentRowChanged, this, [this](int row) { refOk_->setEnabled(row >= 0); });
    connect(refOk_, &QPushButton::clicked, this, [this] {
        const int row = refList_->currentRow();
        refPanel_->hide();
        if (row < 0) return;
        // List rows count from 0 and the sites from 1: row 0 is site 1, in the order
        // showReferencePanel added them.
        lat_->setText(QString::number(s_.sites.Latitude(row + 1)));
        long_->setText(QString::number(s_.sites.Longitud(row + 1)));
        refSite_->setText(refList_->item(row)->text());
    });
    // Hides the panel and leaves the position fields untouched.
    connect(refCancel, &QPushButton::clicked, refPanel_, &QWidget::hide);
}

void Sel_ort_Added::sourceChanged() {
    const bool files = fileSource_->isChecked();
    // The folder row belongs to the file source and disappears as a whole for a workbook.
    for (QWidget* w : {static_cast<QWidget*>(dirLabel_), static_cast<QWidget*>(dir_), static_cast<QWidget*>(selectDir_)}) {
        w->setVisible(files);
        w->setEnabled(files);
    }
    if (files) {
        listLabel_->setText(T(s_.text, 16919, "Tillagda klimatfiler"));
        listFolder();
        return;
    }
    listLabel_->setText(T(s_.text, 16923, "EXCEL Böcker som är öppna"));
    // If no workbook results and none was chosen before, chooseWorkbook checks the file source and
    // calls this method again. That inner call takes the files branch, so the nesting ends there
    // and the label is set back.
    chooseWorkbook();
}

void Sel_ort_Added::listFolder() {
    files_->clear();
    for (const std::string& name : AddedClimateFiles(dir_->text().toStdString())) {
        auto* item = new QListWidgetItem(Q(name), files_);
        // The whole name beside the pointer, for names wider than the list.
        item->setToolTip(Q(name));
    }
    // Selects the file named in the settings if this folder has it; otherwise no row is selected
    // here.
    const auto found = files_->findItems(Q(s_.settings.AddedClimateFile), Qt::MatchExactly);
    if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

void Sel_ort_Added::chooseWorkbook() {
    // The data is a workbook file: one the user picks, listed by its name.
    const std::string chosen = s_.chooseWorkbook(workbook_.empty() ? s_.settings.AddedClimateDir : workbook_);
    if (chosen.empty()) {
        // Without an earlier workbook there is nothing to fall back on, so the source returns to
        // files. With one, the workbook source stays chosen and workbook_ keeps its path.
        if (workbook_.empty()) {
            fileSource_->setChecked(true);
            sourceChanged();
        }
        return;
    }
    // The workbook is opened as a test and the result dropped. A FileError is reported with its
    // reason, and the path is not taken over.
    try {
        (void)XlsxReader::Open(chosen);
    } catch (const FileError& e) {
        if (s_.message) s_.message(TextOrDefault(s_.text, 16924, "Filen är ingen arbetsbok:") + " " + chosen + "\n" + ReasonIn(e, s_.text));
        if (workbook_.empty()) {
            fileSource_->setChecked(true);
            sourceChanged();
        }
        return;
    }
    // Set after the test has passed, so workbook_ is either empty or a path that could be opened
    // when it was chosen. The next chooser starts from it.
    workbook_ = chosen;
    files_->clear();
    const std::string name = std::filesystem::path(chosen).filename().string();
    auto* item = new QListWidgetItem(Q(name), files_);
    // The list shows the bare file name; the tooltip tells which folder it came from.
    item->setToolTip(Q(chosen));
    files_->setCurrentItem(item);
}

void Sel_ort_Added::showReferencePanel() {
    refList_->clear();
    // Sites are added in number order without gaps, because the OK handler derives the site number
    // from the row.
    for (int i = 1; i <= s_.sites.NrOfSite; ++i) refList_->addItem(Q(s_.sites.SiteName(i, 0)));
    // OK stays disabled until a row becomes current.
    refOk_->setEnabled(false);
    refPanel_->show();
    refPanel_->raise();
}

void Sel_ort_Added::accept() {
    s_.settings.AddedClimateSource = bookSource_->isChecked() ? 1 : 0;
    s_.settings.AddedClimateDir = dir_->text().toStdString();
    Register& reg = s_.settings.Reg();
    // The settings object gets both values in either case; DontUseReg decides just whether they
    // are also saved through the register.
    if (s_.settings.DontUseReg == 0) {
        reg.Transfer_One_FromTo_Reg("Save", &s_.settings.AddedClimateSource, "Long", "AddedClimateSource");
        reg.Transfer_One_FromTo_Reg("Save", &s_.settings.AddedClimateDir, "String", "AddedClimateDir");
    }
    // Comes last, so the new values are in place when the caller learns that the dialog was
    // accepted.
    QDialog::accept();
}

}  // namespace kd7
