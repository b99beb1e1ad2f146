/*
 * Connects the controls of the spreadsheet export dialog, and of its smaller confirmation window,
 * to presenters that hold a working copy of the settings and do the exporting. A user action
 * writes into the working copy or calls the presenter, and the controls are then filled again from
 * what the presenter holds, so the presenter and not the widget has the last word. Handlers on
 * signals that also fire for changes made by code look at `filling_`, which is set while the form
 * fills itself. Items are addressed by a level k and a row i: level 0 is the groups of the first
 * tab, levels 1 to 6 the items of the tabs built here. The window closes as accepted only when the
 * presenter's command returns true.
 */
#include "output/spreadsheet/gui/CopyToExcelForm.h"

#include "ui_ConfirmCopyToExcelForm.h"
#include "ui_CopyToExcelForm.h"

#include "platform/UserDialogs.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

namespace kd7 {

namespace {
// Both directions go through UTF-8, so the Swedish letters in texts and file names survive the
// round trip.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

// `p_` is declared before `s_` and so is built first: it reads `services.templateFolder` before
// `services` is moved from. Swapping the two members in the class would hand the presenter a
// moved-from path.
CopyToExcelForm::CopyToExcelForm(ExcelResults_Class& programWide, SpreadsheetExportServices services, QWidget* parent)
    : QDialog(parent),
      p_(programWide, services.templateFolder),
      s_(std::move(services)),
      ui_(std::make_unique<Ui::CopyToExcelForm>()) {
    ui_->setupUi(this);
    // Must come before buildTabs and PrintDataToForm, which put texts into the controls.
    p_.texts = s_.text;
    if (s_.table) SetFormLanguageTexts(*this, *s_.table);
    // Translating made the captions the tool tips; this box has its own.
    ui_->MakeExcelSheet->setToolTip(
        Q(TextOrDefault(s_.text, 19154, "Varje export skall skapa en kolumn i samma excelblad.")));
    // Seven levels: 0 for the groups, 1 to 6 for the items. The level 0 boxes exist in the design
    // and are found by object name, so renaming Group_0 to Group_5 or Order_0 to Order_5 there
    // leaves null pointers here. Their order boxes are line edits, while those of the other levels
    // are push buttons, which is why `orders_` holds plain QWidget pointers.
    items_.resize(7), orders_.resize(7), autos_.resize(7, nullptr);
    for (int g = 0; g < 6; ++g) {
        items_[0].push_back(findChild<QCheckBox*>(QString("Group_%1").arg(g)));
        orders_[0].push_back(findChild<QLineEdit*>(QString("Order_%1").arg(g)));
    }
    autos_[0] = ui_->OrdAuto_0;
    buildTabs();

    connectGroups();
    connectChoices();
    connectFileButtons();
    connectCommands();
    ui_->Test_PB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->Test_PB->horizontalHeader()->hide();
    ui_->Test_PB->verticalHeader()->hide();

    // The first fill comes after the tabs exist and the handlers are connected, since it touches
    // the controls of all seven levels.
    PrintDataToForm();
    // Decided once, when the dialog opens: zero means there is no column to add a run at, so only
    // starting a workbook is offered.
    ui_->AddExcelDoc_Command->setEnabled(p_.copy().NextFreeColumn != 0);
}

// The first tab's groups: a click and a typed group number, and their numbering by themselves.
void CopyToExcelForm::connectGroups() {
    for (int g = 0; g < 6; ++g) {
        // `clicked` comes from the user only. showNumbers calls setChecked, which would fire
        // `toggled` and run the click handling again.
        connect(items_[0][static_cast<std::size_t>(g)], &QCheckBox::clicked, this,
                [this, g](bool on) { click(0, g, on); });
        // A typed group number counts when the groups are not numbered by themselves.
        auto* e = static_cast<QLineEdit*>(orders_[0][static_cast<std::size_t>(g)]);
        // `textEdited`, unlike `textChanged`, is not sent for setText, so the numbers written by
        // showNumbers do not come back here as typed ones.
        connect(e, &QLineEdit::textEdited, this, [this, g](const QString& t) {
            if (p_.Auto(0)) return;
            bool ok = false;
            const int n = t.toInt(&ok);
            // The order is kept in 16 bits, so 40000 is stored as 32767. Zero, a negative number
            // or text that is no number leaves the stored order as it was.
            if (ok && n > 0) p_.copy().GroupOrder(g) = static_cast<std::int16_t>(std::min(n, 32767));
            Explain();
        });
    }
    connect(ui_->OrdAuto_0, &QCheckBox::clicked, this, [this](bool on) {
        p_.SetAuto(0, on);
        Explain();
    });
}

// The template's choices and the project's names and files as typed.
void CopyToExcelForm::connectChoices() {
    // Ties a check box to a 0/1 field of the working copy through a pointer to member. `toggled`
    // also fires for setChecked, so without the `filling_` test PrintDataToForm would write back
    // and run Explain while the form is only half filled.
    auto flag = [this](QCheckBox* b, std::int16_t ExcelResults_Class::*m) {
        connect(b, &QCheckBox::toggled, this, [this, m](bool on) {
            if (filling_) return;
            p_.copy().*m = on ? 1 : 0;
            Explain();
        });
    };
    flag(ui_->FastCommand, &ExcelResults_Class::FastRun);
    flag(ui_->AddSort, &ExcelResults_Class::AddSort);
    flag(ui_->AddHeader, &ExcelResults_Class::AddHeader);
    flag(ui_->AddDescription, &ExcelResults_Class::AddDescription);
    flag(ui_->KeepExcelOpen, &ExcelResults_Class::KeepExcelOpen);
    flag(ui_->DayAndNightValue, &ExcelResults_Class::DayAndNightValue);
    flag(ui_->AddMultiInfo, &ExcelResults_Class::AddMultiInfo);
    // Only the store is held back during a fill; the project part's visibility follows the box in
    // either case.
    connect(ui_->MakeExcelSheet, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) p_.copy().MakeExcelSheet = on ? 1 : 0;
        ui_->HideProjekt->setVisible(on);
    });
    // The two buttons exclude each other, so this one toggles whichever of them is chosen, and a
    // single handler covers both values.
    connect(ui_->Orientation_0, &QRadioButton::toggled, this, [this](bool on) {
        if (!filling_) p_.copy().Orientation = on ? "Portrait" : "Landscape";
    });
    connect(ui_->SortOption_0, &QRadioButton::toggled, this, [this](bool on) {
        if (!filling_) p_.copy().TotalOrPerM2 = on ? 0 : 1;
    });
    // The field shows the name in the program's language while the copy keeps the stored form;
    // PrintDataToForm makes the opposite conversion with TemplateShownName.
    connect(ui_->TemplateName, &QLineEdit::textEdited, this,
            [this](const QString& t) { p_.copy().TemplateName = TemplateStoredName(S(t), s_.text); });
    connect(ui_->KorningsID_Text, &QLineEdit::textEdited, this, [this](const QString& t) { p_.copy().KörningsID = S(t); });
    connect(ui_->Kommentar_Text, &QLineEdit::textEdited, this, [this](const QString& t) { p_.copy().Kommentar = S(t); });
    // Both files stay in one folder: a change of one moves the other.
    connect(ui_->KD7Fil_Text, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The other field is refilled with setText, which sends no `textEdited`, so the two
        // handlers do not set each other off.
        p_.copy().SetProjektFiles("KD7Fil", S(t));
        ui_->Exceldok_namn->setText(Q(p_.copy().Exceldok));
    });
    connect(ui_->Exceldok_namn, &QLineEdit::textEdited, this, [this](const QString& t) {
        p_.copy().SetProjektFiles("Exceldok", S(t));
        ui_->KD7Fil_Text->setText(Q(p_.copy().KD7Fil));
    });
}

// The file choosers of the project's two files and the tab's all-or-none buttons.
void CopyToExcelForm::connectFileButtons() {
    // Button 0 chooses the project copy's file, button 1 the workbook.
    for (int b = 0; b < 2; ++b)
        connect(findChild<QPushButton*>(QString("GetFile_Command_%1").arg(b)), &QPushButton::clicked, this, [this, b] {
            if (!s_.ui) return;
            FileChoice c;
            c.mode = FileChoice::Mode::Save;
            c.folder = std::filesystem::path(b == 0 ? p_.copy().KD7Fil : p_.copy().Exceldok).parent_path();
            const auto f = s_.ui->chooseFile(c);
            // No choice, or an empty one, leaves both names alone.
            if (!f || f->empty()) return;
            p_.copy().SetProjektFiles(b == 0 ? "KD7Fil" : "Exceldok", f->string());
            PrintDataToForm();
        });
    // Button 0 selects everything in the current tab, button 1 nothing. The presenter is given the
    // tab's index, counted from 0, not the level k, counted from 1.
    for (int b = 0; b < 2; ++b)
        connect(findChild<QPushButton*>(QString("SettAllInTab_%1").arg(b)), &QPushButton::clicked, this, [this, b] {
            p_.SetAllInTab(ui_->Selection_Tabs->currentIndex(), b == 0);
            showNumbers();
            Explain();
        });

}

// OK, save, export, cancel, the project workbook's commands and the template's file commands.
void CopyToExcelForm::connectCommands() {
    // When the presenter returns false the dialog stays open with the settings as they are. Save,
    // below, never closes it.
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (p_.Ok()) accept();
    });
    connect(ui_->Save, &QPushButton::clicked, this, [this] { p_.Save(); });
    connect(ui_->DoExport, &QPushButton::clicked, this, [this] {
        if (!s_.ui || !s_.sources) return;
        // The settings are kept whether or not a file is written.
        if (p_.CopyForExcel(*s_.ui, s_.sources())) accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &CopyToExcelForm::reject);
    // Shared by the start and add commands. The sources are fetched only after the services are
    // known to be there, because fetching them may run the calculation. The handlers below capture
    // this lambda by value, since it goes out of scope when connectCommands returns.
    auto project = [this](bool start) {
        if (!s_.ui || !s_.sources) return;
        const ExportSources src = s_.sources();
        if (start ? p_.Start(*s_.ui, src, s_.writeCopy) : p_.Add(*s_.ui, src, s_.writeCopy)) accept();
    };
    connect(ui_->StartExcelDoc_Command, &QPushButton::clicked, this, [project] { project(true); });
    connect(ui_->AddExcelDoc_Command, &QPushButton::clicked, this, [project] { project(false); });
    // A new or loaded template changes the working copy as a whole, so the entire form is filled
    // again, but only when the presenter reports success.
    connect(ui_->MNUNEW, &QPushButton::clicked, this, [this] {
        if (s_.ui && p_.NewTemplate(*s_.ui)) PrintDataToForm();
    });
    connect(ui_->mnuLoad, &QPushButton::clicked, this, [this] {
        if (!s_.ui) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Open;
        c.folder = s_.templateFolder;
        // Descriptions and patterns alternate between the bars: two pairs here, the templates and
        // then all files.
        c.filter = TextOrDefault(s_.text, 14636, "Exportmallar (*.ETF)|*.ETF|Alla filer (*.*)|*.*");
        const auto f = s_.ui->chooseFile(c);
        if (f && !f->empty() && p_.LoadTemplate(*s_.ui, *f)) PrintDataToForm();
    });
    connect(ui_->Mnusave, &QPushButton::clicked, this, [this] {
        if (s_.ui) p_.SaveTemplate(*s_.ui);
    });
    connect(ui_->MnusaveAs, &QPushButton::clicked, this, [this] {
        if (!s_.ui) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.folder = s_.templateFolder;
        c.suggestedName = TextOrDefault(s_.text, 16805, "Exportmall.ETF");
        const auto f = s_.ui->chooseFile(c);
        if (f && !f->empty()) p_.SaveTemplateAs(*s_.ui, *f);
    });
    connect(ui_->MNUClosePreVeiw, &QPushButton::clicked, this, &CopyToExcelForm::togglePreview);
}

// Defined here, where the Ui class is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
CopyToExcelForm::~CopyToExcelForm() = default;

// Makes one scrolling page for each item group, filling levels 1 to 6 of `items_`, `orders_` and
// `autos_`. It may run only once, as the rows are appended with push_back.
void CopyToExcelForm::buildTabs() {
    // The tabs carry the captions of the group boxes.
    static constexpr int kCaptions[] = {14611, 2767, 4331, 10352, 10353, 14612};
    static const char* const captions[] = {"Energibehov", "Effektbehov ", "Värmeproduktion", "Förluster",
                                           "Specifik energi", "Byggnadsparametrar"};
    for (int g = 0; g < 6; ++g) {
        // The tab index g counts from 0 and the level k from 1: the tab with g = 3 is level 4, and
        // its boxes are named Group_4_0, Group_4_1 and so on.
        const int k = g + 1;
        auto* scroll = new QScrollArea;
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        auto* autoBox = new QCheckBox("Auto", page);
        autoBox->setObjectName(QString("OrdAuto_%1").arg(k));
        autos_[static_cast<std::size_t>(k)] = autoBox;
        grid->addWidget(autoBox, 0, 0);
        auto* head = new QLabel(Q(TextOrDefault(s_.text, 14610, "Ordning")), page);
        head->setObjectName(QString("Label3_%1").arg(g));
        grid->addWidget(head, 0, 1);
        connect(autoBox, &QCheckBox::clicked, this, [this, k](bool on) { p_.SetAuto(k, on); });
        // The caption list decides how many rows a tab gets. Item i sits in grid row i + 1, below
        // the heading row.
        const std::vector<std::string> names = ExportItemCaptions(g, s_.text);
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            auto* box = new QCheckBox(Q(names[static_cast<std::size_t>(i)]), page);
            box->setObjectName(QString("Group_%1_%2").arg(k).arg(i));
            auto* order = new QPushButton(page);
            order->setObjectName(QString("Order_%1_%2").arg(k).arg(i));
            order->setMaximumWidth(40);
            grid->addWidget(box, i + 1, 0);
            grid->addWidget(order, i + 1, 1);
            items_[static_cast<std::size_t>(k)].push_back(box);
            orders_[static_cast<std::size_t>(k)].push_back(order);
            connect(box, &QCheckBox::clicked, this, [this, k, i](bool on) { click(k, i, on); });
            connect(order, &QPushButton::clicked, this, [this, k, i] {
                p_.OrderItemClick(k, i, ui_->Selection_Tabs->currentIndex());
                showNumbers();
                Explain();
            });
        }
        // The losses tab also chooses how losses are given. With 5 items in rows 1 to 5 the two
        // buttons land in rows 6 and 7.
        if (g == 3) {
            percent_[0] = new QRadioButton(Q(TextOrDefault(s_.text, 10362, "Som övriga ")), page);
            percent_[0]->setObjectName("Option_4_0");
            percent_[1] = new QRadioButton(Q(TextOrDefault(s_.text, 10363, "Förhållande mellan förluster i %")), page);
            percent_[1]->setObjectName("Option_4_1");
            grid->addWidget(percent_[0], static_cast<int>(names.size()) + 1, 0);
            grid->addWidget(percent_[1], static_cast<int>(names.size()) + 2, 0);
            connect(percent_[1], &QRadioButton::toggled, this, [this](bool on) {
                if (!filling_) p_.copy().LossesInPercent = on ? 1 : 0;
            });
        }
        // The stretch goes to the first empty row, which takes up the spare height and keeps the
        // items together at the top.
        grid->setRowStretch(grid->rowCount(), 1);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        ui_->Selection_Tabs->addTab(scroll, Q(TextOrDefault(s_.text, kCaptions[g], captions[g])));
    }
}

// Null for a level outside 0 to 6 or a row the level does not have; orderBox and autoBox answer in
// the same way.
QCheckBox* CopyToExcelForm::itemBox(int k, int i) const {
    if (k < 0 || k > 6 || i < 0 || i >= static_cast<int>(items_[static_cast<std::size_t>(k)].size())) return nullptr;
    return items_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
}

QWidget* CopyToExcelForm::orderBox(int k, int i) const {
    if (k < 0 || k > 6 || i < 0 || i >= static_cast<int>(orders_[static_cast<std::size_t>(k)].size())) return nullptr;
    return orders_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
}

QCheckBox* CopyToExcelForm::autoBox(int k) const { return k >= 0 && k <= 6 ? autos_[static_cast<std::size_t>(k)] : nullptr; }

// The box has already changed itself when this runs. showNumbers then sets it from the presenter's
// number, so a choice the presenter did not take is undone on screen.
void CopyToExcelForm::click(int k, int i, bool checked) {
    p_.GroupItemClick(k, i, checked, ui_->Selection_Tabs->currentIndex());
    showNumbers();
    Explain();
}

// Brings all boxes and order numbers in line with the presenter: a number above 0 means chosen,
// and anything else is shown as an unchecked box with 0. It clears `filling_` at its end whatever
// the flag was before, so it must not be called in the middle of another fill.
void CopyToExcelForm::showNumbers() {
    filling_ = true;
    for (int k = 0; k <= 6; ++k)
        for (int i = 0; i < static_cast<int>(items_[static_cast<std::size_t>(k)].size()); ++i) {
            const int n = p_.Number(k, i);
            QCheckBox* box = itemBox(k, i);
            box->setChecked(n > 0);
            // Rows beyond the group's count (a template with fewer) cannot be chosen.
            box->setEnabled(k == 0 || i < p_.GetMaxNr(k));
            QWidget* o = orderBox(k, i);
            const QString t = QString::number(std::max(n, 0));
            if (auto* e = qobject_cast<QLineEdit*>(o)) {
                // Setting an unchanged text would still move the cursor to the end while the user
                // is typing in the field.
                if (e->text() != t) e->setText(t);
            } else if (auto* b = qobject_cast<QPushButton*>(o)) {
                b->setText(t);
                // An item that is not chosen has no place in the order to change.
                b->setEnabled(n > 0);
            }
        }
    filling_ = false;
}

void CopyToExcelForm::PrintDataToForm() {
    filling_ = true;
    const ExcelResults_Class& x = p_.copy();
    (x.Orientation == "Portrait" ? ui_->Orientation_0 : ui_->Orientation_1)->setChecked(true);
    // The flags count as on only when exactly 1; another value shows as off.
    ui_->FastCommand->setChecked(x.FastRun == 1);
    ui_->TemplateName->setText(Q(TemplateShownName(x.TemplateName, s_.text)));
    ui_->KeepExcelOpen->setChecked(x.KeepExcelOpen == 1);
    ui_->DayAndNightValue->setChecked(x.DayAndNightValue == 1);
    ui_->AddDescription->setChecked(x.AddDescription == 1);
    ui_->AddHeader->setChecked(x.AddHeader == 1);
    ui_->AddSort->setChecked(x.AddSort == 1);
    (x.TotalOrPerM2 == 0 ? ui_->SortOption_0 : ui_->SortOption_1)->setChecked(true);
    for (int k = 0; k <= 6; ++k) autos_[static_cast<std::size_t>(k)]->setChecked(p_.Auto(k));
    percent_[x.LossesInPercent == 1 ? 1 : 0]->setChecked(true);
    ui_->AddMultiInfo->setChecked(x.AddMultiInfo == 1);
    ui_->KD7Fil_Text->setText(Q(x.KD7Fil));
    ui_->Exceldok_namn->setText(Q(x.Exceldok));
    ui_->KorningsID_Text->setText(Q(x.KörningsID));
    ui_->Kommentar_Text->setText(Q(x.Kommentar));
    ui_->MakeExcelSheet->setChecked(x.MakeExcelSheet == 1);
    // Set directly as well, because `toggled` is not sent when the box already had the value just
    // given to it.
    ui_->HideProjekt->setVisible(x.MakeExcelSheet == 1);
    // Cleared before the calls below, since showNumbers sets and clears the same flag.
    filling_ = false;
    showNumbers();
    Explain();
}

// Shows what the current choices lead to: the explaining text, which tabs can be opened, and the
// numbers. A group's order field is enabled together with its tab, while the group's check box
// stays usable so that the group can be chosen again.
void CopyToExcelForm::Explain() {
    const ExportChoicePresenter::Explanation e = p_.Explain();
    showNumbers();
    for (int g = 0; g < 6; ++g) {
        ui_->Selection_Tabs->setTabEnabled(g, e.tabEnabled[static_cast<std::size_t>(g)]);
        orders_[0][static_cast<std::size_t>(g)]->setEnabled(e.tabEnabled[static_cast<std::size_t>(g)]);
    }
    ui_->Selection_Tabs->setVisible(e.tabsVisible);
    // A negative tab means the user stays on the current one.
    if (e.tab >= 0) ui_->Selection_Tabs->setCurrentIndex(e.tab);
    ui_->Label1->setText(Q(e.text));
}

// The table is filled when it is opened and not refreshed while it is shown; later changes appear
// after closing and opening it again.
void CopyToExcelForm::togglePreview() {
    QTableWidget* t = ui_->Test_PB;
    if (t->isVisible()) {
        t->hide();
        ui_->MNUClosePreVeiw->setText(Q(TextOrDefault(s_.text, 14600, "Förhandsvisning")));
        return;
    }
    ui_->MNUClosePreVeiw->setText(Q(TextOrDefault(s_.text, 14601, "Stäng förhandsvisning")));
    // Without a source function the preview is still laid out, from empty sources.
    const ExportSources src = s_.sources ? s_.sources() : ExportSources{};
    const auto [lines, cells] = p_.PreviewSize();
    // Deletes the items of the previous preview. Cells count from 1 and the table from 0, so the
    // cell in row 3, column 2 becomes item (2, 1).
    t->clear();
    t->setRowCount(lines);
    t->setColumnCount(cells);
    // The same cells the workbook gets; a cell outside the grid is not shown.
    for (const ExportCell& c : p_.Preview(src))
        if (c.row >= 1 && c.row <= lines && c.column >= 1 && c.column <= cells)
            t->setItem(c.row - 1, c.column - 1, new QTableWidgetItem(Q(CellText(c))));
    t->resizeColumnToContents(0);
    t->show();
}

// The Cancel button, Escape and closing the window all end up here, so the presenter can keep the
// dialog open by returning false. Without `ui` nobody can be asked and it closes at once.
void CopyToExcelForm::reject() {
    if (s_.ui && !p_.Cancel(*s_.ui)) return;
    QDialog::reject();
}

// A thin window over its own presenter; the label and the comment are read once, here.
ConfirmCopyToExcelForm::ConfirmCopyToExcelForm(ExcelResults_Class& programWide, SpreadsheetExportServices services,
                                               QWidget* parent)
    : QDialog(parent), p_(programWide), s_(std::move(services)), ui_(std::make_unique<Ui::ConfirmCopyToExcelForm>()) {
    ui_->setupUi(this);
    p_.texts = s_.text;
    if (s_.table) SetFormLanguageTexts(*this, *s_.table);
    ui_->FilnameNameLabel->setText(Q(p_.Label()));
    // Its tool tip is its caption, as every label's, not the design's.
    ui_->FilnameNameLabel->setToolTip(ui_->FilnameNameLabel->text());
    ui_->FileNameSimId_Text->setText(Q(p_.Comment()));
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (!s_.ui) return;
        const bool stop = ui_->ThisFunctionStop->isChecked();
        // When the user chooses to stop, the sources are not fetched, which spares a calculation
        // whose result would not be written.
        ExportSources src = stop || !s_.sources ? ExportSources{} : s_.sources();
        // Its messages speak the program's language whatever the run gave.
        if (!src.texts) src.texts = s_.table;
        if (p_.Ok(stop, *s_.ui, src, s_.writeCopy)) accept();
    });
    // Closes without asking the presenter, unlike the export dialog's reject.
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ConfirmCopyToExcelForm::~ConfirmCopyToExcelForm() = default;

// The text as shown on screen, not asked anew from the presenter.
QString ConfirmCopyToExcelForm::label() const { return ui_->FilnameNameLabel->text(); }

}  // namespace kd7
