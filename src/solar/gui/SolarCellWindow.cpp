/*
 * Runs the solar-cell results dialog: its controls set fields of results_, and redraw lets
 * results_ paint the month or temperature view on the picture. What reaches outside the window
 * goes through the services in s_, namely the export path, messages, printing and the detail
 * window, and a service may be absent. The constructor does the wiring and builds the days panel,
 * then either draws or, with no solar-cell unit, reports that and closes. Printing hands over the
 * picture as last drawn, while export has results_ write the workbook itself.
 */
#include "solar/gui/SolarCellWindow.h"

#include "base/Texts.h"
#include "base/NumericHelpers.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "simulation/project/KD7module.h"
#include "ui_SolarCellWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kd7 {

// results_ has to be declared before s_ in the class: members are initialised in declaration
// order, and services.text must be read before services is moved into s_.
SolarCellWindow::SolarCellWindow(const KD7module& project, SolarCellWindowServices services, QWidget* parent)
    : QDialog(parent), results_(project, services.text), s_(std::move(services)), ui_(std::make_unique<Ui::SolarCellWindow>()) {
    ui_->setupUi(this);
    setObjectName("SolarCell_Form");
    // The design's captions are Swedish; each is shown in the chosen language.
    const auto said = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(s_.text, n, builtIn)); };
    setWindowTitle(said(19535, "SOLCELLER"));
    ui_->Frame2->setTitle(said(19518, "Typ"));
    ui_->DiagramType_0->setText(said(19519, "Månader"));
    ui_->DiagramType_1->setText(said(19520, "Utetemperatur"));
    ui_->Frame1->setTitle(said(19521, "Del av dygn"));
    ui_->DayPart_0->setText(said(19522, "Totalt"));
    ui_->DayPart_1->setText(said(19523, "Dag"));
    ui_->DayPart_2->setText(said(19524, "Natt"));
    ui_->Frame3->setTitle(said(19525, "Sort"));
    ui_->Frame4->setTitle(said(19526, "Period"));
    ui_->Periody_0->setText(said(19527, "Hela året"));
    ui_->Periody_1->setText(said(19528, "Del av året"));
    ui_->PartSet->setText(said(19529, "Data"));
    ui_->Unit_Check_Frame->setTitle(said(19530, "Visad värmeenhet"));
    ui_->Export->setText(said(20908, "Exportera till MS Excel"));
    ui_->PrintButton->setText(said(19532, "Skriv ut"));
    ui_->Detail->setText(said(19533, "Timvärden..."));
    ui_->ok->setText(said(19534, "Ok"));
    // A production of 0 for want of the standard year's hours is said above
    // the choices, not left to read as a result.
    if (project.run.SolarCells.WithoutHourlyClimate) {
        auto* note = new QLabel(QString::fromStdString(TextOrDefault(
                                     s_.text, 11315, "0 kWh: ej beräknade, klimatet saknar normalårets timvärden")),
                                 this);
        note->setObjectName("NoHourlyClimate");
        note->setWordWrap(true);
        note->setStyleSheet("color: #b00000");
        ui_->sideLayout->insertWidget(0, note);
    }
    for (int j = 1; j <= SolarCellResults::kConsumers; ++j) {
        auto* box = new QCheckBox(QString::fromStdString(SolarCellResults::Caption(j, s_.text)),
                                  ui_->Unit_Check_Frame);
        box->setObjectName(QString("Unit_Check_%1").arg(j));
        box->setChecked(true);
        ui_->Unit_Check_Layout->addWidget(box);
        checks_[static_cast<std::size_t>(j)] = box;
        connect(box, &QCheckBox::toggled, this, [this, j](bool on) {
            results_.shown[static_cast<std::size_t>(j)] = on;
            redraw();
        });
    }
    // Ties one radio button to one value of a field. The reference is kept in the handler after
    // this lambda has returned, so it must name something that lives as long as the window, as the
    // members of results_ do.
    auto option = [this](QRadioButton* b, int& field, int value) {
        connect(b, &QRadioButton::toggled, this, [this, &field, value](bool on) {
            // Changing the choice signals twice, once from the button switched off and once from
            // the one switched on. Going from DayPart_0 to DayPart_1 thus stores 1 and redraws
            // once.
            if (!on) return;
            field = value;
            redraw();
        });
    };
    option(ui_->DayPart_0, results_.dayPart, 0);
    option(ui_->DayPart_1, results_.dayPart, 1);
    option(ui_->DayPart_2, results_.dayPart, 2);
    option(ui_->Sort_0, results_.sort, 0);
    option(ui_->Sort_1, results_.sort, 1);
    option(ui_->Sort_2, results_.sort, 2);
    // The signal comes both when the month view is chosen and when it is left, so this one
    // connection serves both diagram types; redraw looks up which of them is checked.
    connect(ui_->DiagramType_0, &QRadioButton::toggled, this, &SolarCellWindow::redraw);
    connect(ui_->Periody_1, &QRadioButton::toggled, ui_->PartSet, &QPushButton::setEnabled);
    // Must run before the next connection, which needs the part_ created here as its receiver.
    buildDaysPanel();
    connect(ui_->PartSet, &QPushButton::clicked, part_, &QWidget::show);
    connect(ui_->ok, &QPushButton::clicked, this, &QDialog::accept);
    // The path comes from the exportFile service if that gives one, otherwise from a save dialog.
    // If both leave it empty, as after a cancelled dialog, nothing is written.
    connect(ui_->Export, &QPushButton::clicked, this, [this] {
        std::filesystem::path file;
        if (s_.exportFile) file = s_.exportFile();
        if (file.empty() && s_.ui) {
            FileChoice c;
            c.mode = FileChoice::Mode::Save;
            c.title = TextOrDefault(s_.text, 20908, "Exportera till MS Excel");
            c.filter = "Excel (*.xlsx)|*.xlsx";
            c.suggestedName = TextOrDefault(s_.text, 16847, "Solceller") + ".xlsx";
            if (auto f = s_.ui->chooseFile(c)) file = *f;
        }
        if (file.empty()) return;
        // Only a name without an extension is completed: "solar" becomes "solar.xlsx", while
        // "solar.old" stays as typed.
        if (file.extension().empty()) file += ".xlsx";
        exportTo(file);
    });
    // The button is greyed out when the caller supplied no detail service; printing is handled in
    // the same way below.
    ui_->Detail->setEnabled(static_cast<bool>(s_.openDetail));
    connect(ui_->Detail, &QPushButton::clicked, this, [this] {
        if (s_.openDetail) s_.openDetail();
    });
    ui_->PrintButton->setEnabled(static_cast<bool>(s_.print));
    connect(ui_->PrintButton, &QPushButton::clicked, this, [this] {
        if (s_.print) s_.print(diagram());
    });
    // Without units the first drawing is skipped. The closing is left to a timer because the
    // dialog is not yet shown while its constructor runs; the zero delay makes reject run once the
    // event loop is reached.
    if (results_.SolarUnitCount() == 0) {
        if (s_.ui)
            s_.ui->message(TextOrDefault(s_.text, 10443, "Det finns inga solceller att visa"),
                           TextOrDefault(s_.text, 18160, "SOLCELLER"), MessageIcon::Information);
        // Closed at once, as the window's first timer tick did.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    redraw();
}

// Defined in this file because destroying the unique_ptr needs the complete Ui type, which
// ui_SolarCellWindow.h brings in.
SolarCellWindow::~SolarCellWindow() = default;

// Creates the panel of day counts, sets part_ and fills days_, where element 0 is the year and 1
// to 12 are the months. The widgets belong to the window through their parent, so nothing here is
// deleted by hand.
void SolarCellWindow::buildDaysPanel() {
    const auto said = [this](int n, const char* builtIn) { return QString::fromStdString(TextOrDefault(s_.text, n, builtIn)); };
    auto* frame = new QFrame(this);
    frame->setObjectName("Part");
    frame->setFrameShape(QFrame::StyledPanel);
    part_ = frame;
    auto* layout = new QVBoxLayout(part_);
    auto* prompt = new QLabel(said(16604, "Ange antal dagar med drift"), part_);
    prompt->setObjectName("Label1");
    layout->addWidget(prompt);
    // Two columns: the year and January to June, July to December.
    auto* grid = new QGridLayout;
    static const char* const names[13] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                          "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
    for (int i = 0; i <= 12; ++i) {
        // Captions have consecutive text numbers from 16605 for the year, so March, i = 3, is
        // 16608.
        auto* label = new QLabel(said(16605 + i, names[i]), part_);
        label->setObjectName(QString("TPartL_%1").arg(i));
        auto* box = new QLineEdit(part_);
        box->setObjectName(QString("TPart_%1").arg(i));
        days_[static_cast<std::size_t>(i)] = box;
        // Each entry takes a label cell and a box cell beside it. August, i = 8, lands in row 2
        // with its label in column 2 and its box in column 3. Row 0 holds the year alone, so July
        // stands level with January.
        const int row = i <= 6 ? i : i - 6, column = i <= 6 ? 0 : 2;
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(said(16618, "ok"), part_);
    ok->setObjectName("ok_1");
    auto* reset = new QPushButton(said(16619, "Återställ orginal"), part_);
    reset->setObjectName("reset");
    buttons->addWidget(ok);
    buttons->addWidget(reset);
    layout->addLayout(buttons);
    // The window's other ok: both close the window.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(reset, &QPushButton::clicked, this, &SolarCellWindow::showCalendarDays);
    // Writes into the boxes in days_, so it can run only after the loop above has created them.
    showCalendarDays();
    // Below the period it belongs to; shown by its "Data" button.
    ui_->sideLayout->insertWidget(ui_->sideLayout->indexOf(ui_->Frame4) + 1, part_);
    // Hidden explicitly, since a child widget would otherwise appear together with the window.
    part_->hide();
}

// Overwrites whatever the boxes hold, which is how the reset button discards typed values.
void SolarCellWindow::showCalendarDays() {
    // The calendar's days: the year's total and each month's.
    for (int i = 0; i <= 12; ++i)
        days_[static_cast<std::size_t>(i)]->setText(QString::number(Global::DaysInMonth(static_cast<std::int16_t>(i))));
}

// Paints onto the picture's surface first and refreshes afterwards, so that the widget shows the
// finished drawing. Any state other than DiagramType_1 checked gives the month view.
void SolarCellWindow::redraw() {
    if (ui_->DiagramType_1->isChecked())
        results_.DrawTemperatureView(ui_->MP->surface());
    else
        results_.DrawMonthView(ui_->MP->surface());
    ui_->MP->refresh();
}

QImage SolarCellWindow::diagram() const { return ui_->MP->image(); }

// Returns whether the workbook was written. A standard exception from the export becomes a warning
// with its text, so a failed export leaves the window open and usable; without a ui service the
// false result is the only sign.
bool SolarCellWindow::exportTo(const std::filesystem::path& file) {
    try {
        results_.Export(file);
        return true;
    } catch (const std::exception& e) {
        if (s_.ui) s_.ui->message(TextWith(s_.text, 11317, "Tabellen kunde inte exporteras: %1", {e.what()}),
                                  TextOrDefault(s_.text, 18160, "SOLCELLER"), MessageIcon::Warning);
        return false;
    }
}

}  // namespace kd7
