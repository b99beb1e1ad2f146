/*
 * Shows one combined result as two tables and offers the same figures as text, workbook or PDF.
 * The constructor restores the number options from the caller's settings, fills the regulation
 * check once, connects the controls and then draws the tables. After that a control changes
 * `area_`, `decimals_` or a radio button and calls `show_()`, which builds a fresh `CombinedView`
 * through `view()`, writes the choices back through the settings pointers and refills both tables.
 * Copy and export also start from `view()`, so they match the screen, while a printout takes its
 * unit from its argument. Closing the dialog ends in `finishedRun`, which carries `again_`.
 */
#include "analysis/combined/gui/ResultCoOpWindow.h"

#include "base/Texts.h"
#include "ui_ResultCoOp.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "print/BatchRunPage.h"
#include "print/ResultPages.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>

#include <exception>

namespace kd7 {

namespace {

// A typed number: "," or "." as the decimal sign; 0 for no number.
double Typed(const QString& s, bool* ok = nullptr) {
    QString t = s.trimmed();
    t.replace(',', '.');
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok) *ok = good;
    return good ? v : 0;
}

// Runs again at each change of the view: `setItem` hands the new item to the table, which deletes
// the one it replaces. `heads` has to hold four texts, one per column.
void Fill(QTableWidget* table, const std::vector<CombinedRow>& rows, const QStringList& heads) {
    table->setColumnCount(4);
    table->setRowCount(static_cast<int>(rows.size()));
    table->setHorizontalHeaderLabels(heads);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CombinedRow& row = rows[static_cast<std::size_t>(r)];
        const std::string cells[] = {row.name, row.day, row.night, row.total};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            // Column 0 is the quantity's name and stays left aligned; the three figures align
            // right.
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    // The figure columns keep the width of their contents, and the name column then takes up what
    // is left.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

// `settings` carries raw pointers that `show_()` writes through, and `dialogs` is kept as a
// reference, so both targets must outlive the window. The result is the window's own; the area is
// a copy that the area box can change.
ResultCoOp::ResultCoOp(ResultatClass result, float area, std::string projectName, double changeTime,
                       std::string climateNames, ResultCoOpSettings settings, UserDialogs& dialogs,
                       CombinedTextOf text, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ResultCoOp>()),
      result_(std::move(result)),
      area_(area),
      changeTime_(changeTime),
      settings_(settings),
      dialogs_(dialogs),
      text_(std::move(text)) {
    ui_->setupUi(this);
    setWindowTitle(QString::fromStdString(text_(3232)));
    ui_->Text1->setText(QString::fromStdString(projectName.empty() ? text_(2893) : projectName));
    ui_->Text2->setText(QString::fromStdString(GeneralText(changeTime)));
    ui_->DeskT->setText(QString::fromStdString(text_(11445) + climateNames));
    ui_->Gruppnamn0->setText(QString::fromStdString(text_(2875)));
    // Radio buttons and push buttons share one list through their common base `QAbstractButton`.
    const std::pair<QAbstractButton*, int> captions[] = {
        {ui_->dataval1, 11492},    {ui_->MNUEnd, 6148},        {ui_->MNUPrintResPerM2, 11493},
        {ui_->MNUPrintResHole, 11494}, {ui_->MNUNewRun, 11495}, {ui_->DigOption0, 7038},
        {ui_->DigOption1, 7039},   {ui_->DigOption2, 7040}, {ui_->MNUEkonomiF, 6161},
        {ui_->MNUResultCoEnergy, 4331}, {ui_->MNUSpecEnergy, 10353}, {ui_->MNUOptions, 10047},
        {ui_->MNUAbout, 11606},    {ui_->MNUCopy, 10279},     {ui_->MNUExport, 39}};
    for (const auto& [control, n] : captions) control->setText(QString::fromStdString(text_(n)));
    ui_->LTArea->setText(QString::fromStdString(text_(11496)));
    ui_->FrameD->setTitle(QString::fromStdString(text_(11605)));
    ui_->Gruppnamn1->setText(QString::fromStdString(text_(2871)));
    ui_->TArea->setText(QString::fromStdString(GeneralText(area_)));
    // The box is hidden, but its state still counts: it comes from the settings here and `view()`
    // passes it on to the row formatting.
    ui_->prefix->hide();
    if (settings_.ResPrefixCo) ui_->prefix->setChecked(*settings_.ResPrefixCo != 0);
    // One signed number holds both the option and its count: 0 is the first option, 2 is the
    // second with "2" in the decimals box, and -3 is the third with "3" in the digits box. Without
    // a setting it is 0.
    const int d = settings_.ResDecimals ? *settings_.ResDecimals : 0;
    if (d == 0) ui_->DigOption0->setChecked(true);
    else if (d > 0) {
        ui_->DigOption1->setChecked(true);
        ui_->NrOfDecimal->setText(QString::number(d));
    } else {
        ui_->DigOption2->setChecked(true);
        ui_->NrOfDigit->setText(QString::number(-d));
    }
    // Must be set before the first `show_()`, which stores `decimals_` in the settings and would
    // otherwise overwrite the saved choice with 0.
    decimals_ = d;
    ui_->NrOfDecimal->setEnabled(d > 0);
    ui_->NrOfDigit->setEnabled(d < 0);
    // Per m² is the choice when the setting is missing or 0.
    const bool whole = settings_.ResPer_m2Co && *settings_.ResPer_m2Co != 0;
    (whole ? ui_->dataval1 : ui_->dataval0)->setChecked(true);

    ui_->Gruppnamn2->setText(QString::fromStdString(text_(9414)));
    fillCheck();
    // `clicked` and `textEdited` come from the user only, not from `setChecked` or `setText`, so
    // restoring the state above triggers no redraw.
    connect(ui_->dataval0, &QRadioButton::clicked, this, [this] { show_(); });
    connect(ui_->dataval1, &QRadioButton::clicked, this, [this] { show_(); });
    connect(ui_->DigOption0, &QRadioButton::clicked, this, [this] { digitOptionClicked(0); });
    connect(ui_->DigOption1, &QRadioButton::clicked, this, [this] { digitOptionClicked(1); });
    connect(ui_->DigOption2, &QRadioButton::clicked, this, [this] { digitOptionClicked(2); });
    // Typing in the box also selects its option. `setChecked` emits no `clicked`, so the handler
    // has to be called here.
    connect(ui_->NrOfDecimal, &QLineEdit::textEdited, this, [this] {
        ui_->DigOption1->setChecked(true);
        digitOptionClicked(1);
    });
    connect(ui_->NrOfDigit, &QLineEdit::textEdited, this, [this] {
        ui_->DigOption2->setChecked(true);
        digitOptionClicked(2);
    });
    connect(ui_->TArea, &QLineEdit::textEdited, this, [this](const QString& s) {
        bool ok = false;
        const double a = Typed(s, &ok);
        // An empty, unreadable or too small number is ignored: `area_` and the tables keep the
        // last good area while the user types. Typing 250 in an emptied box redraws for 2, 25 and
        // 250.
        if (ok && a > 0.001) {
            area_ = static_cast<float>(a);
            show_();
        }
    });
    connect(ui_->MNUCopy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(QString::fromStdString(copyText()));
    });
    connect(ui_->MNUExport, &QPushButton::clicked, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = text_(2456);
        c.filter = "Excel (*.xlsx)|*.xlsx";
        c.suggestedName = TextOrDefault(text_, 16862, "Samkorning") + ".xlsx";
        // Nothing is written when the dialog returns no file.
        if (const auto f = dialogs_.chooseFile(c)) exportTo(*f);
    });
    connect(ui_->MNUPrintResPerM2, &QPushButton::clicked, this, [this] { print(false); });
    connect(ui_->MNUPrintResHole, &QPushButton::clicked, this, [this] { print(true); });
    // Both printouts need the print settings. `print()` tests for them as well, since the co-run
    // panel calls it without these buttons.
    ui_->MNUPrintResPerM2->setEnabled(settings_.printSettings != nullptr);
    ui_->MNUPrintResHole->setEnabled(settings_.printSettings != nullptr);
    // Each button reports its object name to `command`, and the owner picks the action by that
    // name, so renaming a button in the form breaks its command. Without a `command` the buttons
    // are hidden.
    for (QPushButton* b : {ui_->MNUEkonomiF, ui_->MNUResultCoEnergy, ui_->MNUSpecEnergy, ui_->MNUOptions, ui_->MNUAbout,
                           ui_->MNUEnd}) {
        b->setVisible(static_cast<bool>(settings_.command));
        const std::string name = b->objectName().toStdString();
        connect(b, &QPushButton::clicked, this, [this, name] {
            if (settings_.command) settings_.command(name);
        });
    }
    connect(ui_->MNUNewRun, &QPushButton::clicked, this, [this] {
        // Set before `close()`, because closing emits `finished` at once and the handler below
        // reads `again_` there.
        again_ = true;
        close();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { close(); });
    // Tied to `finished` rather than to the buttons, so that OK, a new run, the window's own close
    // button and a `reject()` from the co-run panel all report the end.
    connect(this, &QDialog::finished, this, [this] { emit finishedRun(again_); });
    // Comes last, since it reads the radio buttons, `decimals_` and `area_` set above.
    show_();
}

ResultCoOp::~ResultCoOp() = default;

// The area is the last accepted one, not the text in the box. The owner also reads it here to give
// the economy and other windows the area shown.
CombinedView ResultCoOp::view() const {
    CombinedView v;
    v.wholeBuilding = ui_->dataval1->isChecked();
    v.decimals = decimals_;
    v.area = area_;
    v.prefix = ui_->prefix->isChecked();
    return v;
}

// Turns the option and its box into the signed number the constructor reads back: option 2 with
// "3" gives -3, and a fraction is cut, so "2,7" in option 1 gives 2. An empty box gives 0.
void ResultCoOp::digitOptionClicked(int i) {
    if (i == 0) decimals_ = 0;
    else if (i == 1) decimals_ = static_cast<std::int16_t>(Typed(ui_->NrOfDecimal->text()));
    else decimals_ = -static_cast<std::int16_t>(Typed(ui_->NrOfDigit->text()));
    // Follows the option, not the value, so that a box that is empty or holds 0 stays open for
    // typing.
    ui_->NrOfDecimal->setEnabled(i == 1);
    ui_->NrOfDigit->setEnabled(i == 2);
    show_();
}

void ResultCoOp::show_() {
    const CombinedView v = view();
    if (settings_.ResDecimals) *settings_.ResDecimals = static_cast<std::int16_t>(decimals_);
    if (settings_.ResPer_m2Co) *settings_.ResPer_m2Co = v.wholeBuilding ? 1 : 0;
    // The power unit comes first in the pair and the energy unit second; each becomes the heading
    // of its table's name column.
    const auto [powerUnit, energyUnit] = CombinedUnits(v, text_(736));
    std::vector<CombinedRow> e, p;
    // Both lists grow in the same pass, so row r is the same quantity in both tables.
    for (const FysikalClass* q : CombinedQuantities(result_)) {
        e.push_back(CombinedEnergyRow(*q, v));
        p.push_back(CombinedPowerRow(*q, v));
    }
    const QString day = QString::fromStdString(text_(481)), night = QString::fromStdString(text_(480));
    Fill(ui_->Energies, e, {QString::fromStdString(energyUnit), day, night, QString::fromStdString(text_(2745))});
    Fill(ui_->Powers, p, {QString::fromStdString(powerUnit), day, night, QString::fromStdString(text_(2876))});
}

// The check does not change with the view: its figures are per m² as the
// regulation states them.
void ResultCoOp::fillCheck() {
    // Done before the early return, so that the heading and the empty table disappear when there
    // is no regulation result.
    ui_->Gruppnamn2->setVisible(settings_.regulation.has_value());
    ui_->Regulation->setVisible(settings_.regulation.has_value());
    if (!settings_.regulation) return;
    QTableWidget* t = ui_->Regulation;
    const auto rows = CombinedCheckRows(*settings_.regulation, settings_.airFlows, text_);
    t->setColumnCount(4);
    t->setRowCount(static_cast<int>(rows.size()));
    t->setHorizontalHeaderLabels({QString(), QString::fromStdString(text_(9425)), QString::fromStdString(text_(9426)),
                                  QString()});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CombinedCheckRow& row = rows[static_cast<std::size_t>(r)];
        const std::string cells[] = {row.name, row.actual, row.limit, row.verdict};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            // Only the actual value and the limit are figures; name and verdict stay left aligned.
            if (c == 1 || c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Red marks the verdict cell alone, and `failed` decides it, not the verdict's text.
            if (c == 3 && row.failed) item->setForeground(Qt::red);
            t->setItem(r, c, item);
        }
    }
    t->resizeColumnsToContents();
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

std::string ResultCoOp::copyText() const { return CombinedCopyText(result_, view(), changeTime_, text_); }

void ResultCoOp::exportTo(const std::filesystem::path& file) {
    // Export runs from a button's slot, and an exception must not pass out through Qt's event
    // loop, so a failed write ends as a warning with its reason.
    try {
        WriteCombinedWorkbook(file, result_, view(), changeTime_, text_);
    } catch (const std::exception& e) {
        dialogs_.message(text_(18702) + e.what(), text_(2456), MessageIcon::Warning);
    }
}

// `wholeBuilding` decides the unit whatever the radio buttons show, but the area is the one the
// window uses now.
void ResultCoOp::print(bool wholeBuilding) {
    if (!settings_.printSettings) return;
    ProgramSettings& ps = *settings_.printSettings;
    // The results page reads its units from the program's choice, which keeps this one.
    ps.ResPer_m2 = wholeBuilding ? 1 : 0;
    ResultPageInput in;
    in.rows.Bv_Totalyta = area_;
    in.rows.YearWord = text_(736);
    const PageFormSources src = settings_.pageSources ? settings_.pageSources() : PageFormSources{};
    BatchPrintSources batch;
    batch.table = settings_.table;
    batch.Bv_BatchArea = settings_.zoneAreas;
    const std::string name = TextOrDefault(text_, 16862, "Samkorning") + ".pdf";
    // The callback refers to locals of this method, so it may only run before `ChoosePdfAndPrint`
    // returns.
    ChoosePdfAndPrint(ps, dialogs_, name, "KD7 " + text_(6105), [&](Printing& e) {
        // The results start on a new page only when `PrintBatch` returns more than 0; otherwise
        // they begin on the current page, with no page break ahead of them.
        if (PrintBatch(e, batch, src) > 0) e.Output().newPage();
        PrintResults(e, result_, in, src);
    });
}

// Leaves the stored per m² choice alone, as no results are printed here.
void ResultCoOp::printFiles() {
    if (!settings_.printSettings) return;
    const PageFormSources src = settings_.pageSources ? settings_.pageSources() : PageFormSources{};
    BatchPrintSources batch;
    batch.table = settings_.table;
    batch.Bv_BatchArea = settings_.zoneAreas;
    const std::string name = TextOrDefault(text_, 16862, "Samkorning") + ".pdf";
    ChoosePdfAndPrint(*settings_.printSettings, dialogs_, name, "KD7 " + text_(6105),
                      [&](Printing& e) { PrintBatch(e, batch, src); });
}

// Finds the button by object name and returns null for an unknown one. The co-run panel clicks
// "MNUOptions", "MNUAbout" and "MNUEnd" without testing for null, so those names must exist in the
// form.
QPushButton* ResultCoOp::commandButton(const char* name) const { return findChild<QPushButton*>(name); }

QPushButton* ResultCoOp::printButton(bool wholeBuilding) const {
    return wholeBuilding ? ui_->MNUPrintResHole : ui_->MNUPrintResPerM2;
}

QTableWidget* ResultCoOp::energies() const { return ui_->Energies; }
QTableWidget* ResultCoOp::powers() const { return ui_->Powers; }
QTableWidget* ResultCoOp::regulation() const { return ui_->Regulation; }
QRadioButton* ResultCoOp::perM2() const { return ui_->dataval0; }
QRadioButton* ResultCoOp::wholeBuilding() const { return ui_->dataval1; }
// Any index other than 0 or 1 gives the third option.
QRadioButton* ResultCoOp::digitOption(int i) const {
    return i == 0 ? ui_->DigOption0 : i == 1 ? ui_->DigOption1 : ui_->DigOption2;
}
// The box of the third option, whose count is stored negative; not the decimals box.
QLineEdit* ResultCoOp::digitsBox() const { return ui_->NrOfDigit; }
QPushButton* ResultCoOp::copyButton() const { return ui_->MNUCopy; }
QPushButton* ResultCoOp::exportButton() const { return ui_->MNUExport; }
// The co-run panel clicks this button instead of closing the window, so that `again_` is set
// first.
QPushButton* ResultCoOp::newRunButton() const { return ui_->MNUNewRun; }
QPushButton* ResultCoOp::okButton() const { return ui_->ok; }
QLabel* ResultCoOp::climateLabel() const { return ui_->DeskT; }

}  // namespace kd7
