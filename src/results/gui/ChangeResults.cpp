/*
 * Fills the boxes of a form from a table of result rows and takes the typed text back into it. The
 * constructor hides the rows the table does not show, connects the buttons and calls `fill()`.
 * `write()` is the way back: it collects the boxes through `shown()` and `cell()`, hands them to
 * `ReadTable` and emits `written` only when that reports `Done`. Both OK and "Spara som" go
 * through it. Boxes are found by object names built from row and column, so the form's names and
 * the loops here must agree.
 */
#include "results/gui/ChangeResults.h"

#include "platform/UserDialogs.h"

#include "ui_ChangeResults.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ChangeResults::ChangeResults(ResultatClass& result, float& floorArea, ChangeResultsServices services, QWidget* parent)
    : QDialog(parent), table_(result, floorArea, services.decimalSign), floorArea_(floorArea), s_(std::move(services)),
      ui_(std::make_unique<Ui::ChangeResults>()) {
    ui_->setupUi(this);
    setObjectName("ChangeResults");
    ui_->ReplacedNotice->setText(Q(text(8801, "Nästa beräkning ersätter de ändrade värdena.")));
    ui_->OK->setVisible(s_.okShown);
    setWindowTitle(Q(text(5228, "Ändra i resultat")));
    ui_->EnergyHead->setText(Q(text(972, "Energi")));
    ui_->PowerHead->setText(Q(text(957, "Effekt")));
    for (QLabel* day : {ui_->Head_1, ui_->Head_5}) day->setText(Q(text(1154, "Dag")));
    for (QLabel* night : {ui_->Head_2, ui_->Head_6}) night->setText(Q(text(1153, "Natt")));
    ui_->Head_3->setText(Q(text(479, "Totalt")));
    ui_->TotalareaLabel->setText(Q(text(12914, "Totalarea")));
    ui_->ShowTotal->setText(Q(text(12915, "Visa total för hela huset")));
    ui_->SaveAs->setText(Q(text(18804, "Spara som")));
    ui_->Cancel->setText(Q(text(10092, "Avbryt")));
    // Must come before the first `fill()`, which reads this box back into `table_.area`; otherwise
    // the table would take over whatever text the form starts with.
    ui_->Area->setText(Q(table_.area));
    // The form holds boxes for rows 0 to 23. Each name built here must exist in it, since the
    // pointers are used unchecked. Rows outside `ShownRows()` are only hidden.
    for (int r = 0; r <= 23; ++r) {
        bool shownRow = false;
        for (int s : ChangeResultsTable::ShownRows()) shownRow = shownRow || s == r;
        for (const QString& n : {QString("Text_%1").arg(r), QString("EU_%1").arg(r), QString("PU_%1").arg(r)})
            findChild<QWidget*>(n)->setVisible(shownRow);
        for (int k = 0; k < 3; ++k) {
            findChild<QWidget*>(QString("E_%1_%2").arg(r).arg(k))->setVisible(shownRow);
            findChild<QWidget*>(QString("P_%1_%2").arg(r).arg(k))->setVisible(shownRow);
        }
    }
    // `ShowMode` 2 is the whole building, 1 is per m². `fill()` then sets every shown box from the
    // table, so text typed but not yet written is replaced.
    connect(ui_->ShowTotal, &QCheckBox::toggled, this, [this](bool on) {
        table_.ShowMode = on ? 2 : 1;
        fill();
    });
    connect(ui_->OK, &QPushButton::clicked, this, [this] {
        if (write()) accept();
    });
    connect(ui_->SaveAs, &QPushButton::clicked, this, [this] {
        // The rows go back first because `saveAs` receives nothing but a path. Without a
        // `UserDialogs` no file can be chosen, and the step ends after the writing.
        if (!write() || !s_.ui) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.filter = text(215, "KD7-projekt (*.kd7)|*.kd7|Alla filer (*.*)|*.*");
        c.title = text(216, "Spara projekt som");
        c.folder = s_.folder;
        const auto file = s_.ui->chooseFile(c);
        // Both no answer and an empty path count as a cancelled choice.
        if (!file || file->empty()) return;
        std::filesystem::path name = *file;
        // "villa" becomes "villa.kd7", while "villa.txt" keeps its own extension.
        if (!name.has_extension()) name += ".kd7";
        if (s_.saveAs) s_.saveAs(name);
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    fill();
}

ChangeResults::~ChangeResults() = default;

// Falls back to the built-in Swedish text when there is no text source, when the text is empty, or
// when it begins with '<'.
std::string ChangeResults::text(int n, const char* builtIn) const {
    const std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void ChangeResults::fill() {
    table_.area = ui_->Area->text().toStdString();
    for (const ChangeResultsRow& r : table_.Rows()) {
        // The row's own text from the table is the fallback where the language has none for its
        // number.
        findChild<QLabel*>(QString("Text_%1").arg(r.row))->setText(Q(text(ChangeResultsTable::RowTextNumber(r.row), r.text.c_str())));
        findChild<QLabel*>(QString("EU_%1").arg(r.row))->setText(Q(table_.energyUnit()));
        findChild<QLabel*>(QString("PU_%1").arg(r.row))->setText(Q(table_.powerUnit()));
        for (int k = 0; k < 3; ++k) {
            findChild<QLineEdit*>(QString("E_%1_%2").arg(r.row).arg(k))->setText(Q(r.energy[static_cast<std::size_t>(k)]));
            findChild<QLineEdit*>(QString("P_%1_%2").arg(r.row).arg(k))->setText(Q(r.power[static_cast<std::size_t>(k)]));
        }
    }
}

// Goes by `ShownRows()`, not by the widgets' visibility, so it also works before the dialog is on
// screen. The label text of each row is left unset.
std::vector<ChangeResultsRow> ChangeResults::shown() const {
    std::vector<ChangeResultsRow> out;
    for (int row : ChangeResultsTable::ShownRows()) {
        ChangeResultsRow r;
        r.row = row;
        for (int k = 0; k < 3; ++k) {
            r.energy[static_cast<std::size_t>(k)] = cell(row, k);
            // Power follows energy in `cell()`'s numbering: k = 1 asks for column 4, which is box
            // `P_<row>_1`.
            r.power[static_cast<std::size_t>(k)] = cell(row, 3 + k);
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Returns false after telling the user why, and the caller then leaves the dialog open for a
// correction.
bool ChangeResults::write() {
    table_.area = ui_->Area->text().toStdString();
    switch (table_.ReadTable(shown(), floorArea_)) {
    case ChangeResultsTable::Read::WholeBuilding:
        if (s_.ui) s_.ui->message(text(15531, "välj först att visa per m²"), "KD7");
        return false;
    case ChangeResultsTable::Read::BadArea:
        if (s_.ui) s_.ui->message(text(8800, "Golvarean måste vara ett tal större än 0."), "KD7", MessageIcon::Warning);
        return false;
    case ChangeResultsTable::Read::Done: break;
    }
    // Sent before OK calls `accept()`, so receivers run while the dialog is still open.
    emit written();
    return true;
}

std::string ChangeResults::cell(int row, int column) const {
    const QString name = column < 3 ? QString("E_%1_%2").arg(row).arg(column) : QString("P_%1_%2").arg(row).arg(column - 3);
    auto* e = findChild<QLineEdit*>(name);
    return e ? e->text().toStdString() : std::string();
}

// Qt counts a child as visible only while its window is shown, so this is false for all rows until
// the dialog is on screen.
bool ChangeResults::rowVisible(int row) const {
    auto* e = findChild<QLineEdit*>(QString("E_%1_0").arg(row));
    return e && e->isVisible();
}

}  // namespace kd7
