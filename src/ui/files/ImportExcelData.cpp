/*
 * Collects a workbook file and one of four column variants, and passes both to ImportExcelFile()
 * for the session. The path field is the only store for the file: chooseBook() writes it and
 * importBook() reads it, so a typed path works as well as a picked one. The window keeps a
 * reference to the session, which must outlive it.
 */
#include "ui/files/ImportExcelData.h"

#include "base/Texts.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "session/ExcelImport.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ImportExcelData::ImportExcelData(ProjectSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    const Texts& text = session_.services().text;
    setObjectName("ImportExcelData");
    setWindowTitle(Q(TextOrDefault(text, 14640, "Importera Exceldata")));
    auto* top = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    auto* label = new QLabel("50 + projekt", box);
    label->setObjectName("Label1");
    auto* col = new QVBoxLayout(box);
    col->addWidget(label);
    // The sheet's columns; the regulation editions are names.
    const std::string captions[] = {TextOrDefault(text, 12627, "Orginal"), TextOrDefault(text, 14641, "Justerade värden"),
                                    "BBR 22", "BBR 19"};
    // The index in captions is also the number option() returns, so the order of the captions
    // decides which variant is imported. The buttons share one parent and therefore exclude each
    // other.
    for (int i = 0; i < 4; ++i) {
        options_[i] = new QRadioButton(Q(captions[i]), box);
        options_[i]->setObjectName(QString("Option_50plus_%1").arg(i));
        col->addWidget(options_[i]);
    }
    // One button is checked from the start, so option() finds a choice even if the user never
    // touches the group.
    options_[0]->setChecked(true);
    top->addWidget(box);

    auto* bookLabel = new QLabel(Q(TextOrDefault(text, 9277, "Välj den excel bok som innehåller indata")), this);
    bookLabel->setObjectName("BokLabel");
    top->addWidget(bookLabel);
    auto* row = new QHBoxLayout;
    book_ = new QLineEdit(this);
    book_->setObjectName("Excelfil");
    auto* choose = new QPushButton("...", this);
    choose->setObjectName("ChooseBook");
    row->addWidget(book_);
    row->addWidget(choose);
    top->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* import = new QPushButton(Q(TextOrDefault(text, 14642, "Importera data")), this);
    import->setObjectName("Import_Command");
    auto* cancel = new QPushButton(Q(TextOrDefault(text, 5020, "Avbryt")), this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &ImportExcelData::chooseBook);
    connect(import, &QPushButton::clicked, this, &ImportExcelData::importBook);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

int ImportExcelData::option() const {
    for (int i = 0; i < 4; ++i)
        if (options_[i]->isChecked()) return i;
    return 0;
}

// A cancelled dialog returns no file and leaves the field as it was. The folder is preset only
// when the settings have a project entry.
void ImportExcelData::chooseBook() {
    FileChoice c;
    c.mode = FileChoice::Mode::Open;
    c.title = TextOrDefault(session_.services().text, 14640, "Importera Exceldata");
    c.filter = TextOrDefault(session_.services().text, 14644, "Excel (*.xlsx)|*.xlsx|Alla filer (*.*)|*.*");
    if (const auto& entry = session_.services().settings.Adress().Project()) c.folder = PathFromStored(entry->Dir);
    if (auto f = session_.services().ui.chooseFile(c)) book_->setText(QString::fromStdString(f->string()));
}

// With an empty field the file dialog opens first and the field is read again afterwards; if it is
// still empty, nothing happens. White space around the path is dropped.
void ImportExcelData::importBook() {
    if (book_->text().trimmed().isEmpty()) chooseBook();
    const QString file = book_->text().trimmed();
    if (file.isEmpty()) return;
    // Any outcome other than Imported keeps the window open with file and variant unchanged, ready
    // for another attempt. Listeners of imported() run before the window closes.
    if (ImportExcelFile(session_, std::filesystem::path(file.toStdString()), option()) ==
        ExcelImportOutcome::Imported) {
        emit imported();
        close();
    }
}

}  // namespace kd7
