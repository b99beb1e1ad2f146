/*
 * Shows a table of monthly figures and lets the user choose day part, table type and quantity,
 * export the table or print it. The presenter holds the choices and works out the grid; a radio
 * button passes its number to the presenter, and show_() then copies the whole grid into the
 * widget. Export and printout go through the presenter too, not through the widget's cells. Rows
 * and columns that a choice leaves out are hidden rather than removed, so positions in the widget
 * and the grid stay the same.
 */
#include "results/gui/balance/MonthData.h"

#include "base/Texts.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "printouts/MonthTablePage.h"
#include "print/PageForm.h"
#include "print/gui/PdfPrint.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include "ui_MonthData.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

namespace kd7 {

namespace {

// Cell colours of the sections: heat, electricity, cooling, free energy,
// heat production.
QColor SectionColour(int row) {
    // The first match wins, so the single rows 24 to 26 get a section's colour ahead of the grey.
    // Row 24 fails the first test and turns green in the second; rows 16 to 23 and 27 to 35 reach
    // the last line.
    if (row <= 4 || row == 25) return QColor(255, 192, 192);
    if (row <= 11 || row == 24) return QColor(176, 255, 176);
    if (row <= 15 || row == 26) return QColor(192, 192, 255);
    if (row >= 36) return QColor(255, 255, 128);
    return QColor(224, 224, 224);
}

}  // namespace

// services.settings must not be null, as it is dereferenced here. Members are initialised in the
// order the class declares them, not in the order of this list; presenter_ reads services and s_
// moves from it, so presenter_ should stay declared first.
MonthData::MonthData(const KD7module& project, MonthTableChoices& shared, MonthDataServices services,
                     QWidget* parent)
    : QDialog(parent), presenter_(project, *services.settings, shared), s_(std::move(services)),
      ui_(std::make_unique<Ui::MonthData>()) {
    ui_->setupUi(this);
    const CoolingSwitch& cool = presenter_.coolingSwitch();
    // Set once from the presenter; show_() does not touch this box again.
    ui_->IsEl_2->setChecked(cool.checked);
    ui_->IsEl_2->setVisible(cool.visible);
    QTableWidget* t = ui_->EnergiInSiff;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setColumnCount(14);
    // The row count is set only here, while show_() writes to every row of the grid, so a choice
    // may hide rows but not add any.
    t->setRowCount(static_cast<int>(presenter_.grid().rows.size()));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto bind = [this](QRadioButton* b, void (MonthTablePresenter::*choose)(int), int i) {
        // clicked comes only from the button the user presses, whereas toggled would also come
        // from the one being released and fill the table twice.
        connect(b, &QRadioButton::clicked, this, [this, choose, i] {
            (presenter_.*choose)(i);
            show_();
        });
    };
    bind(ui_->DayPart_0, &MonthTablePresenter::ChooseDayPart, 0);
    bind(ui_->DayPart_1, &MonthTablePresenter::ChooseDayPart, 1);
    bind(ui_->DayPart_2, &MonthTablePresenter::ChooseDayPart, 2);
    bind(ui_->TableType_0, &MonthTablePresenter::ChooseTableType, 0);
    bind(ui_->TableType_1, &MonthTablePresenter::ChooseTableType, 1);
    bind(ui_->Types_0, &MonthTablePresenter::ChooseQuantity, 0);
    bind(ui_->Types_1, &MonthTablePresenter::ChooseQuantity, 1);
    connect(ui_->Export, &QPushButton::clicked, this, [this] { exportTable(); });
    connect(ui_->Print, &QPushButton::clicked, this, [this] { printTable(); });
    show_();
}

// Defined here because deleting ui_ needs the complete Ui::MonthData from ui_MonthData.h.
MonthData::~MonthData() = default;

QTableWidget* MonthData::table() const { return ui_->EnergiInSiff; }

void MonthData::show_() {
    const MonthTableGrid& g = presenter_.grid();
    ui_->Gruppnamn_4->setText(QString::fromStdString(g.heading));
    QTableWidget* t = ui_->EnergiInSiff;
    QStringList heads;
    // Columns 0 to 12 have a heading and a shown flag. Column 13 has neither: it gets an empty
    // heading and is never hidden.
    for (int c = 0; c <= 12; ++c) {
        heads << QString::fromStdString(g.columnHeads[static_cast<std::size_t>(c)]);
        t->setColumnHidden(c, !g.columnShown[static_cast<std::size_t>(c)]);
    }
    heads << "";
    t->setHorizontalHeaderLabels(heads);
    QStringList rows;
    for (std::size_t i = 0; i < g.rows.size(); ++i) {
        const MonthTableRow& r = g.rows[i];
        // Hidden rows add their heading as well, since the header labels are matched by position.
        rows << QString::fromStdString(r.heading);
        const int at = static_cast<int>(i);
        t->setRowHidden(at, !r.visible);
        for (int c = 0; c <= 13; ++c) {
            // setItem() deletes the cell that was there, so filling the table repeatedly does not
            // pile up items.
            auto* item = new QTableWidgetItem(QString::fromStdString(r.cells[static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            // The colour follows the row's number, which need not equal its position i.
            item->setBackground(SectionColour(r.number));
            t->setItem(at, c, item);
        }
    }
    t->setVerticalHeaderLabels(rows);
}

// Looks a row up by its number, not its position. An unknown number, a hidden row or a missing
// cell gives an empty string; a hidden column still gives its text.
std::string MonthData::cellText(int row, int column) const {
    const MonthTableGrid& g = presenter_.grid();
    for (std::size_t i = 0; i < g.rows.size(); ++i) {
        if (g.rows[i].number != row) continue;
        if (ui_->EnergiInSiff->isRowHidden(static_cast<int>(i))) return {};
        const QTableWidgetItem* item = ui_->EnergiInSiff->item(static_cast<int>(i), column);
        return item ? item->text().toStdString() : std::string();
    }
    return {};
}

void MonthData::exportTable() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    const auto said = [this](int n, const char* builtIn) {
        return TextOrDefault([this](int k) { return s_.settings->Language().Strings(k); }, n, builtIn);
    };
    choice.title = said(20908, "Exportera till MS Excel");
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.folder = s_.documentsFolder;
    choice.suggestedName = said(18888, "Månadsdata") + ".xlsx";
    const auto file = s_.ui->chooseFile(choice);
    if (!file) return;
    std::filesystem::path target = *file;
    // A name typed without an extension gets one; any other extension is kept.
    if (target.extension().empty()) target += ".xlsx";
    try {
        presenter_.Export(target);
    } catch (const std::exception& e) {
        std::string why = s_.settings->Language().Strings(8541);
        if (why.empty()) why = "Tabellen kunde inte exporteras: ";
        s_.ui->message(why + e.what(), said(17073, "Månadsdata"), MessageIcon::Warning);
        // Leaves before the file is opened, since the export failed.
        return;
    }
    // Left open for the user, as a spreadsheet program would leave it.
    if (s_.openWithDesktop) s_.openWithDesktop(target.string());
}

void MonthData::printTable() {
    // The presenter has a grid of its own for the printout, separate from the one show_()
    // displays.
    const MonthTableGrid grid = presenter_.PrintableGrid();
    const MonthTableChoices choices = presenter_.shared();
    const MonthTableFormat format = presenter_.format();
    // Without a pageSources callback the page is printed with empty sources.
    const PageFormSources src = s_.pageSources ? s_.pageSources() : PageFormSources{};
    const std::string name =
        TextOrDefault([this](int k) { return s_.settings->Language().Strings(k); }, 18888, "Månadsdata");
    // The lambda refers to the locals above, so it may run only while this call lasts.
    ChoosePdfAndPrint(*s_.settings, *s_.ui, name + ".pdf", "KD7 " + name,
                      [&](Printing& e) { PrintMonthTable(e, grid, choices, format, src); });
}

}  // namespace kd7
