/*
 * Turns the dialog's ticked choices into export options and sends the resulting text to the
 * clipboard or to a chosen file. Both routes ask for the project source at the moment of export,
 * so they write the project as it then is. The clipboard route leaves the window open, while the
 * file route closes it only after a successful write.
 */
#include "output/export/gui/ExportfWindow.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_Exportf.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

ExportfWindow::ExportfWindow(ExportfServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Exportf>()), s_(std::move(services)) {
    ui_->setupUi(this);
    if (s_.table) SetFormLanguageTexts(*this, *s_.table);
    // A button's place in this array is the number that internalHeatChosen receives and that
    // options() returns as internalHeat.
    QRadioButton* heat[] = {ui_->IVOption_0, ui_->IVOption_1, ui_->IVOption_2, ui_->IVOption_3};
    for (int i = 0; i < 4; ++i)
        connect(heat[i], &QRadioButton::clicked, this, [this, i] { internalHeatChosen(i); });
    internalHeatChosen(0);
    connect(ui_->Minne, &QPushButton::clicked, this, [this] { exportToClipboard(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (exportToFile()) accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because deleting the form needs its complete type, which the header only declares.
ExportfWindow::~ExportfWindow() = default;

void ExportfWindow::internalHeatChosen(int index) {
    // The detailed choices apply only to the complete block; "none" leaves them as they are.
    if (index == 3) return;
    ui_->Rumsfordelning->setEnabled(index == 0);
    ui_->sammanlagring->setEnabled(index == 0);
}

// Greyed boxes are read too: roomSplit and simultaneity keep their ticks when another heat choice
// disables them.
InputExportOptions ExportfWindow::options() const {
    InputExportOptions o;
    o.identity = ui_->POption_0->isChecked();
    o.constructions = ui_->KOption_0->isChecked();
    o.internalHeat = ui_->IVOption_3->isChecked()   ? 3
                     : ui_->IVOption_2->isChecked() ? 2
                     : ui_->IVOption_1->isChecked() ? 1
                                                    : 0;
    o.roomSplit = ui_->Rumsfordelning->isChecked();
    o.simultaneity = ui_->sammanlagring->isChecked();
    o.climateSystem = ui_->KHOption_0->isChecked();
    o.designPower = ui_->EDOption->isChecked();
    o.hotWater = ui_->TVVOption->isChecked();
    o.extraElectricity = ui_->EEOption->isChecked();
    return o;
}

void ExportfWindow::exportToClipboard() {
    const std::string text = InputDataExportText(s_.source(), options(), s_.texts);
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(QString::fromStdString(text));
}

bool ExportfWindow::exportToFile() {
    if (!s_.ui) return false;
    // Without a language function the dialog's title and filter are empty strings.
    auto text = [&](int n) { return s_.texts.languageText ? s_.texts.languageText(n) : std::string(); };
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = text(829);
    choice.filter = text(831);
    choice.folder = s_.folder;
    choice.suggestedName = "*.txt";
    const auto chosen = s_.ui->chooseFile(choice);
    // Cancelled, or confirmed without a name of its own: nothing is written.
    if (!chosen || chosen->empty() || chosen->filename() == "*.txt") return false;
    std::filesystem::path file = *chosen;
    // "indata" becomes "indata.txt", while "indata.csv" keeps its ending.
    if (!file.has_extension()) file += ".txt";
    try {
        WriteInputDataFile(file, InputDataExportText(s_.source(), options(), s_.texts));
    } catch (const KD7Error& e) {
        // The earlier file, if any, is left as it was; the window stays open.
        s_.ui->message(e.what(), text(829), MessageIcon::Critical);
        return false;
    }
    // Gets the full file path, not just the folder, and only after the write succeeded.
    if (s_.rememberFolder) s_.rememberFolder(file);
    return true;
}

}  // namespace kd7
