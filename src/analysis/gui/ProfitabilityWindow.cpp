/*
 * Shows the profitability diagram beside an editable table of measures and keeps the two in step.
 * The constructor builds a ProfitabilityForm from the analysis, fills the controls, connects them
 * and makes a first silent drawing. After that an accepted edit or choice changes the form and
 * then calls redraw(), which draws, refills the table and shows the values the drawing left
 * behind. The flag filling_ marks changes made by the program itself: while it is set, cell edits
 * are ignored and messages are held back. Printing draws the same diagram again with a separate
 * calculator on a PDF page.
 */
#include "analysis/gui/ProfitabilityWindow.h"

#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"
#include "platform/UserDialogs.h"
#include "platform/gui/PageSurfaces.h"
#include "platform/gui/QtDrawingSurface.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "ui_ProfitabilityWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kd7 {

using namespace profitability;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ProfitabilityWindow::ProfitabilityWindow(const TotalAnalysClass& analysis, ProfitabilityServices services,
                                         QWidget* parent)
    : QDialog(parent),
      svc_(std::move(services)),
      surface_(nullptr, nullptr, prints_),
      ui_(std::make_unique<Ui::ProfitabilityWindow>()) {
    ui_->setupUi(this);
    setObjectName("Lönsamhetskalkyl");
    picture_ = ui_->Picture;
    // The surface must point at the picture before the form draws. SurfaceMode is 1 for this
    // screen picture, while printTo() uses 0 for the page.
    surface_.Surface = &picture_->surface();
    surface_.SurfaceMode = 1;
    // The one place where the analysis is read. The window keeps no reference to it; later edits
    // work on the measures moved into the form.
    std::vector<ProfitabilityMeasure> measures = ProfitabilityMeasuresOf(analysis, svc_.run, svc_.building, svc_.texts);
    // The start package's names in the program's language; a name the user gave stays.
    for (ProfitabilityMeasure& m : measures) m.name = ShownMeasureName(m.name, svc_.texts);
    form_ = std::make_unique<ProfitabilityForm>(std::move(measures), surface_, svc_.area, svc_.heatBefore, svc_.elBefore);
    svc_.run = nullptr;  // taken over above; the run may not outlive its window
    form_->texts = svc_.texts;
    form_->calc.decimalSign = svc_.decimalSign;
    // Calculator messages go through say(), so they too are held back while filling_ is set.
    form_->calc.message = [this](const std::string& t) { say(t); };
    form_->window.AntalÅtgärderÄrFel = form_->text(9596);
    // The message about a missing measure list comes back after a while.
    form_->calc.startMessageTimer = [this] {
        // Three seconds. Passing `this` as the context object drops the call if the window is
        // destroyed before the time is up.
        QTimer::singleShot(3000, this, [this] { form_->calc.MessageTimerElapsed(); });
    };
    // The diagrams' words are the program's language's (Swedish without one).
    form_->calc.texts = svc_.texts;
    DiagramWordsIn(form_->window, svc_.texts);
    form_->window.DiagramTitle = form_->text(kTextTitle);
    setWindowTitle(Q(form_->text(kTextTitle)));
    // Captions in the program's language: a label named "Label_<text number>…".
    for (QLabel* l : findChildren<QLabel*>()) {
        // The number is the part between the first and the second underscore: "Label_9581_2" gives
        // "9581_2" after mid(6), and section() then takes 9581.
        const QString n = l->objectName();
        if (n.startsWith("Label_")) l->setText(Q(form_->text(n.mid(6).section('_', 0, 0).toInt())));
    }

    // Must come before connectControls(): it sets the member pointers that the connections use,
    // and it gives the controls their start values while no handler is there to redraw.
    setUpControls();

    connectControls();

    fillTable();
    // The first drawing says nothing: a window without measures still opens.
    filling_ = true;
    // filling_ keeps say() quiet during this draw, and the returned message is dropped. The table
    // is filled again afterwards so that it shows the form as the drawing left it.
    form_->Redraw();
    filling_ = false;
    fillTable();
    picture_->refresh();
}

// The measure table, the diagram choice, the options' fields and boxes with the window's values, and their captions.
void ProfitabilityWindow::setUpControls() {
    table_ = ui_->Measures;
    // The form's columns and, last, the marks of the rows (DelAct).
    table_->setColumnCount(kColumns + 1);
    QStringList heads;
    // One heading for each of the kColumns + 1 columns, in column order; 19736 stands over the
    // marks.
    for (int n : {9562, 9563, 9564, 9565, 9566, 9567, 19736}) heads << Q(form_->text(n));
    table_->setHorizontalHeaderLabels(heads);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    diagram_ = ui_->DiagramChoice;
    for (int k = 0; k < kDiagrams; ++k) diagram_->addItem(Q(form_->text(kTextFirstDiagram + k)));
    diagram_->setCurrentIndex(static_cast<int>(form_->diagram));
    DiagramWindow& w = form_->window;
    // Ties a line edit to a string in form_->window. The lambda's &field refers to that string
    // itself, not to the parameter, so it stays valid as long as form_ does. The setText here
    // gives no editingFinished, so connecting at this point starts no redraw.
    auto bind = [this](QLineEdit* b, std::string& field, bool positive) {
        b->setText(Q(field));
        connect(b, &QLineEdit::editingFinished, this, [this, b, &field, positive] { optionEdited(b, field, positive); });
    };
    bind(ui_->CalcYears, w.CalcYears, true);
    bind(ui_->KalkylRenta, w.KalkylRenta, false);
    bind(ui_->DemandRentValue, w.DemandRentValue, false);
    bind(ui_->ElFore, w.ElFöre, false);
    bind(ui_->VarmeFore, w.VärmeFöre, false);
    bind(ui_->Value_0, w.Value_0, true);
    bind(ui_->Pt_1_0, w.Pt_1[0], true);
    bind(ui_->Pt_1_1, w.Pt_1[1], true);
    bind(ui_->MsX0, w.MsX0, true);
    bind(ui_->MsX1, w.MsX1, true);
    costUnit_ = ui_->CFC;
    savingUnit_ = ui_->CFB;
    // The position in the list is the value stored: CFC and CFB are used as indexes here, and
    // SetUnits gets the indexes back, so the order of the three units must not change.
    for (QComboBox* c : {costUnit_, savingUnit_}) c->addItems({"kr", "kkr", "Mkr"});
    costUnit_->setCurrentIndex(w.CFC);
    savingUnit_->setCurrentIndex(w.CFB);
    showDemand_ = ui_->ShowDemand;
    showNames_ = ui_->ShowNames;
    showLabels_ = ui_->ShowLabels;
    autoscale_ = ui_->Autoscale;
    showDemand_->setChecked(w.ShowDemand == 1);
    showNames_->setChecked(w.ShowNames == 1);
    showLabels_->setChecked(form_->calc.ShowLabels);
    autoscale_->setChecked(w.OptionVALUE.Autoscale == 1);
    // The electricity-saving column's unit lists.
    for (QComboBox* c : {ui_->ebespSortIn_0, ui_->ebespSortIn_1}) {
        for (const std::string& u : ProfitabilityForm::UnitTexts()) c->addItem(Q(u));
        c->setCurrentIndex(0);
        c->installEventFilter(this);
    }
    ui_->Command3->installEventFilter(this);
    for (auto [b, n] : {std::pair<QAbstractButton*, int>{ui_->Command3, 19735}, {ui_->Copy, 9588}, {ui_->Print, 9589}, {ui_->Close, 9590},
                        {showDemand_, 9581}, {showNames_, 9582}, {showLabels_, 9583}, {autoscale_, 9597}})
        b->setText(Q(form_->text(n)));
}

// The buttons, the diagram and unit choices, the option boxes and the table's edits.
void ProfitabilityWindow::connectControls() {
    DiagramWindow& w = form_->window;
    connect(ui_->Copy, &QPushButton::clicked, this, [this] { copyDiagram(); });
    connect(ui_->Print, &QPushButton::clicked, this, [this] {
        // Without dialogs there is no way to ask for a file, so the button does nothing. A
        // cancelled choice ends just as quietly.
        if (!svc_.ui) return;
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = form_->text(9589);
        c.filter = "PDF (*.pdf)|*.pdf";
        c.suggestedName = TextOrDefault(svc_.texts, 16867, "Lonsamhetskalkyl") + ".pdf";
        const auto file = svc_.ui->chooseFile(c);
        if (!file) return;
        std::filesystem::path f = *file;
        // A name typed without an extension gets one: "kalkyl" becomes "kalkyl.pdf".
        if (f.extension().empty()) f += ".pdf";
        const std::string why = printTo(f);
        if (!why.empty()) say(why);
    });
    connect(ui_->Close, &QPushButton::clicked, this, &QDialog::reject);

    connect(diagram_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A combo box reports -1 when nothing is chosen; the clamp turns that into 0, so the cast
        // gives an index inside the list of diagrams.
        form_->diagram = static_cast<Diagram>(std::clamp(i, 0, kDiagrams - 1));
        redraw();
    });
    for (QComboBox* c : {costUnit_, savingUnit_})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int) {
            form_->SetUnits(costUnit_->currentIndex(), savingUnit_->currentIndex());
            redraw();
        });
    // For flags the window keeps as 16-bit numbers, 1 for on and 0 for off. As in bind, &f refers
    // to the window's own field. ShowLabels is a bool in the calculator and therefore has its own
    // handler below.
    auto flag = [this](QCheckBox* c, std::int16_t& f) {
        connect(c, &QCheckBox::toggled, this, [this, &f](bool on) {
            f = on ? 1 : 0;
            redraw();
        });
    };
    flag(showDemand_, w.ShowDemand);
    flag(showNames_, w.ShowNames);
    flag(autoscale_, w.OptionVALUE.Autoscale);
    connect(showLabels_, &QCheckBox::toggled, this, [this](bool on) {
        form_->calc.ShowLabels = on;
        redraw();
    });
    connect(table_, &QTableWidget::cellChanged, this, [this](int r, int c) { cellEdited(r, c); });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] {
        form_->RemoveMarked();
        redraw();
    });
    for (int i = 0; i < 2; ++i) {
        QComboBox* c = i == 0 ? ui_->ebespSortIn_0 : ui_->ebespSortIn_1;
        // activated comes from the user's choice and not from setCurrentIndex, so showUnits() can
        // set both lists without ending up here again.
        connect(c, &QComboBox::activated, this, [this, i](int position) {
            form_->UnitChosen(i, position);
            showUnits();
            redraw();
        });
    }
}

// The unit lists as the window holds them (the second follows the first) and their caption.
void ProfitabilityWindow::showUnits() {
    const DiagramWindow& w = form_->window;
    const QSignalBlocker b0(ui_->ebespSortIn_0), b1(ui_->ebespSortIn_1);
    ui_->ebespSortIn_0->setCurrentIndex(w.ebespSortIn[0]);
    ui_->ebespSortIn_1->setCurrentIndex(w.ebespSortIn[1]);
    ui_->SortLabel_3->setText(Q(w.SortLabel[3]));
}

// Entering a mark, a unit list or the removal button tells the calculator
// which control the user works in: only then does a click change its data.
bool ProfitabilityWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress ||
        event->type() == QEvent::KeyPress) {
        // A press or key reaches this filter before the button's clicked signal or the list's
        // activated signal, so the calculator knows the control in time. The event is then passed
        // on and works as usual.
        if (watched == ui_->Command3) form_->calc.Command3Entered();
        else if (watched == ui_->ebespSortIn_0) form_->calc.EbespEntered(0);
        else if (watched == ui_->ebespSortIn_1) form_->calc.EbespEntered(1);
    }
    return QDialog::eventFilter(watched, event);
}

ProfitabilityWindow::~ProfitabilityWindow() = default;

// Looks the box up by object name and gives null when no line edit has that name, so the result
// must be tested, as redraw() does.
QLineEdit* ProfitabilityWindow::box(const char* name) const { return findChild<QLineEdit*>(name); }
QPushButton* ProfitabilityWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

void ProfitabilityWindow::say(const std::string& text) {
    if (filling_ || !svc_.ui) return;
    svc_.ui->message(text, form_->text(kTextTitle), MessageIcon::Information);
}

// Writes the form's cells into the table. setItem fires cellChanged, and without filling_ each
// written cell would come back as a user's edit. The former flag is put back at the end, so a call
// made while it is already set does not clear it too early.
void ProfitabilityWindow::fillTable() {
    const bool was = filling_;
    filling_ = true;
    const int n = form_->rows();
    table_->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(Q(form_->Cell(r, c)));
            // Columns from OwnRate on can be read but not edited.
            if (c >= OwnRate) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table_->setItem(r, c, item);
        }
        // A check box already in the row is kept, so its clicked signal is connected just once.
        // setRowCount removes the boxes of rows that fall away.
        auto* mark = qobject_cast<QCheckBox*>(table_->cellWidget(r, kColumns));
        if (!mark) {
            mark = new QCheckBox(table_);
            table_->setCellWidget(r, kColumns, mark);
            // A user's click marks the row's measure (the program's own setting is no click).
            connect(mark, &QCheckBox::clicked, this, [this, mark](bool on) {
                // The row is found from the check box at the time of the click, not captured when
                // the box was made.
                for (int row = 0; row < table_->rowCount(); ++row)
                    if (table_->cellWidget(row, kColumns) == mark) form_->MarkClicked(row, on);
                ui_->Command3->setEnabled(form_->window.Command3Enabled);
            });
        }
        mark->setObjectName(QString("DelAct_%1").arg(r));
        mark->setChecked(form_->Marked(r));
    }
    ui_->Command3->setEnabled(form_->window.Command3Enabled);
    filling_ = was;
}

void ProfitabilityWindow::cellEdited(int row, int column) {
    if (filling_) return;
    QTableWidgetItem* item = table_->item(row, column);
    if (!item) return;
    // An empty answer means the value was taken. Otherwise the refill puts the form's own value
    // back over the refused text.
    const std::string why = form_->SetCell(row, column, item->text().toStdString());
    if (!why.empty()) {
        say(why);
        fillTable();
        return;
    }
    redraw();
}

void ProfitabilityWindow::optionEdited(QLineEdit* box, std::string& field, bool positive) {
    // editingFinished also comes when the user merely leaves the box, so an unchanged text stops
    // here without a redraw.
    if (box->text().toStdString() == field) return;
    const std::string why = form_->SetNumber(field, box->text().toStdString(), positive);
    if (!why.empty()) {
        say(why);
        // The box returns to the value the form holds, which replaces the refused text.
        box->setText(Q(field));
        return;
    }
    redraw();
}

// The table, boxes and picture are updated even when the drawing was refused, so the controls show
// the form's present state. The refusal is both shown to the user and returned.
std::string ProfitabilityWindow::redraw() {
    const std::string why = form_->Redraw();
    if (!why.empty()) say(why);
    fillTable();
    DiagramWindow& w = form_->window;
    // These three are read back from the window after the draw, so the boxes show what the form
    // then holds. setText gives no editingFinished, so this does not lead back to optionEdited().
    for (const char* name : {"MsX0", "MsX1", "CalcYears"})
        if (QLineEdit* b = box(name))
            b->setText(Q(std::string(name) == "MsX0" ? w.MsX0 : std::string(name) == "MsX1" ? w.MsX1 : w.CalcYears));
    if (auto* rate = findChild<QLabel*>("Ct_1")) rate->setText(Q(w.Ct_1[0]));
    picture_->refresh();
    return why;
}

void ProfitabilityWindow::copyDiagram() {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(picture_->image());
}

std::string ProfitabilityWindow::printTo(const std::filesystem::path& file) {
    // The same settings as on screen, drawn on the page.
    auto draw = [this](DrawingSurface& surface, bool onForm) {
        DrawO pdf(&surface, nullptr, prints_);
        pdf.SurfaceMode = 0;
        // Under the page form's head and inside its frame, as the other diagram pages.
        if (onForm) pdf.PrintArea(1.6 / 21.0, 5.0 / 29.7, 19.5 / 21.0, 26.5 / 29.7);
        // A new calculator bound to the page gets the screen calculator's settings one by one. A
        // setting added there that affects the drawing must be copied here too, or the print will
        // differ from the screen.
        TotalAnalysCalcylClass calc(pdf);
        calc.CalcMode = form_->calc.CalcMode;
        calc.LanguageName = form_->calc.LanguageName;
        calc.texts = form_->calc.texts;
        calc.SavingUnitFactor = form_->calc.SavingUnitFactor;
        calc.InvestUnitFactor = form_->calc.InvestUnitFactor;
        calc.ShowLabels = form_->calc.ShowLabels;
        calc.UseLifeTimeColours = form_->calc.UseLifeTimeColours;
        calc.decimalSign = form_->calc.decimalSign;
        calc.LifeTimes = form_->calc.LifeTimes;
        calc.LifeTimeCount = form_->calc.LifeTimeCount;
        // Draws from a copy, so nothing the page drawing does to the values reaches the window on
        // screen.
        DiagramWindow w = form_->window;
        calc.Draw(form_->diagram, w);
    };
    {
        // Asks for a refusal before any output is begun: a diagram that cannot be drawn returns
        // its message here and no page is started.
        DiagramWindow w = form_->window;
        TotalAnalysCalcylClass check(surface_);
        check.texts = form_->calc.texts;
        check.InvestUnitFactor = form_->calc.InvestUnitFactor;
        check.SavingUnitFactor = form_->calc.SavingUnitFactor;
        const std::string why = check.Refusal(form_->diagram, w);
        if (!why.empty()) return why;
    }
    if (svc_.settings && svc_.ui) {
        const std::string title = form_->text(kTextTitle);
        // The project's part of the page form is fetched at the time of printing, not when the
        // window was opened; without a source an empty one is used.
        const PageFormSources src = svc_.pageSources ? svc_.pageSources() : PageFormSources{};
        return PrintToPdf(*svc_.settings, *svc_.ui, file, title, [&](Printing& e) {
            Blankett(e, title, 1, std::string(), 0, src);
            draw(e.Output(), true);
        });
    }
    try {
        PdfPageSurface page(file, form_->text(kTextTitle), 300);
        draw(page, false);
        // Success takes both a finished document and a file that exists. Exceptions from the
        // surface or the drawing become the returned message, so this path reports failures as
        // text.
        if (!page.endDocument() || !std::filesystem::exists(file))
            return TextWith(form_->texts, 18251, "Utskriften kunde inte skrivas: %1", {file.string()});
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void OpenProfitabilityCalculator(QWidget* parent, const TotalAnalysClass& working,
                                 const ProfitabilityServices& services) {
    // Not modal, so the call returns at once and the window deletes itself when closed. It has its
    // own copy of `services`, but the ui and settings pointers in it still lead to the caller's
    // objects, which must outlive the window.
    auto* w = new ProfitabilityWindow(working, services, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

}  // namespace kd7
