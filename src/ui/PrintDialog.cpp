/*
 * Lets the user pick the pages to print, counts them and starts the print run; beside that, it
 * puts a job's pages on a PDF file or a printer. PrintDialog builds its tabs once, and from then
 * on the widgets hold the choice: Choice() gathers them into a PrintChoice and SetChoice() spreads
 * one back. Page clicks and SetChoice() end in Totalpage(), which sets the total and enables OK.
 * Ok_Button_Click() hands the filtered choice to the caller's run and then closes the dialog.
 * PrintJobSurface owns one surface at a time and replaces it at each nextDocument().
 */
#include "ui/PrintDialog.h"

#include "platform/UserDialogs.h"
#include "printouts/DayPartDiagramPage.h"
#include "platform/gui/PageSurfaces.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The language text of each page kind's caption; 0: a caption of two texts.
// The three result kinds differ by the units they print in.
constexpr int kCaption[kPrintKinds] = {821,  0,    7565, 817,  10057, 817,   10058, 3448, 3618,  3610,  3611, 3619,
                                       3620, 10059, 3604, 3612, 3613, 3614, 7566, 0,    7335, 10055, 10056};

// A kind that may print several pages says how many: "… (n sidor)".
QString Paged(const Language& l, int one, int several, int pages) {
    // One page gives the text `one` alone; three pages give the text `several`, then "3", then
    // text 2759.
    if (pages == 1) return Q(l.Strings(one));
    return Q(l.Strings(several)) + QString::number(pages) + Q(l.Strings(2759));
}

// Kinds 1 and 19 hold 0 in kCaption, so they must be answered before the table lookup at the end.
// Kind 3 has an entry there, but its caption also depends on the page count.
QString KindCaption(const Language& l, int k, const PrintDialogSetup& s) {
    if (k == 1 || k == 19) {
        // Internal heat; with the weekend's loads of their own, each day type says which it is.
        const QString c = Paged(l, 823, 2758, s.pages.internalUsePages);
        // Without kind 19 there is a single internal heat page kind, and its caption needs no day
        // type.
        if (!s.kindShown[19]) return c;
        return c + " " + Q(l.Strings(k == 1 ? 7563 : 7564)).toLower();
    }
    if (k == 3) return Paged(l, 817, 2760, s.pages.extraElPages);
    return Q(l.Strings(kCaption[k]));
}

}  // namespace

std::vector<std::string> SystemPrinters() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    return names;
}

PrintJobSurface::PrintJobSurface(PrintTarget target, std::string title)
    : target_(std::move(target)), title_(std::move(title)) {
    // open() reads the target and the title, so it runs in the body, after both are set.
    open();
}

// The page goes before the printer, because a printer's page surface is built on the QPrinter that
// printer_ owns. open() releases them in the same order.
PrintJobSurface::~PrintJobSurface() {
    page_.reset();  // a document not ended is discarded by its surface
    printer_.reset();
}

// The first document keeps the name given; the second of "out/a.pdf" becomes "out/a-2.pdf" in the
// same folder. An empty path stays empty, which open() takes as a printer without a file.
std::filesystem::path PrintJobSurface::documentFile() const {
    if (document_ == 1 || target_.file.empty()) return target_.file;
    std::filesystem::path t = target_.file;
    t.replace_filename(target_.file.stem().string() + "-" + std::to_string(document_) +
                       target_.file.extension().string());
    return t;
}

void PrintJobSurface::open() {
    page_.reset();
    printer_.reset();
    if (target_.printer.empty()) {
        auto pdf = std::make_unique<PdfPageSurface>(documentFile(), title_);
        // The scale is read while `pdf` still owns the surface; after the move the pointer is
        // null. The printer branch below keeps the same order.
        unitsPerCm_ = pdf->unitsPerCm();
        page_ = std::move(pdf);
        return;
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(600);  // as the PDF file's, so the lines break alike
    printer_->setPrinterName(QString::fromStdString(target_.printer));
    // A printer with a file beside it writes PDF into that file. Each document gets its own name
    // from documentFile(), so a later one does not overwrite the one before.
    if (!target_.file.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(documentFile().string()));
    }
    printer_->setDocName(QString::fromStdString(title_));
    printer_->setCreator("KD7");
    // Page coordinates run from the paper's corner, as on the PDF file.
    printer_->setFullPage(true);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    auto paper = std::make_unique<PrinterPageSurface>(*printer_);
    unitsPerCm_ = paper->unitsPerCm();
    page_ = std::move(paper);
}

bool PrintJobSurface::endDocument() { return page_ && page_->endDocument(); }

void PrintJobSurface::discardDocument() {
    if (page_) page_->discardDocument();
}

// When the end fails, neither the number nor the surface changes, so where() still names the
// document that failed. On success the number must rise before open(), which takes the file name
// from it.
bool PrintJobSurface::nextDocument() {
    if (!endDocument()) return false;
    ++document_;
    open();
    return true;
}

std::string PrintJobSurface::where() const {
    const std::string file = documentFile().string();
    if (target_.printer.empty()) return file;
    return file.empty() ? target_.printer : target_.printer + " (" + file + ")";
}

// All the build functions must run before Choice(), SetChoice() or Totalpage() is called, since
// these use the widget pointers without testing them for null.
PrintDialog::PrintDialog(ProgramSettings& settings, UserDialogs& ui, PrintDialogSetup setup, Run run, QWidget* parent)
    : QDialog(parent), settings_(settings), ui_(ui), setup_(std::move(setup)), run_(std::move(run)) {
    setObjectName("printview");
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    setWindowTitle(Q(T(2761) + setup_.printerName));
    auto* top = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    top->addWidget(tabs);

    const PrintChoice initial = PrintChoice::Initial();
    buildInputTab(tabs, initial);
    buildResultsTab(tabs, initial);
    buildDiagramTab(tabs);
    buildOptionsTab(tabs);
    buildFoot(top);
    buildProgressPanel();
    if (setup_.ticks) {
        // The page and diagram ticks of the last opening; the unit lists and
        // the result selectors keep what the settings hold.
        PrintChoice c = Choice();
        c.kind = setup_.ticks->kind;
        c.autoPrint = setup_.ticks->autoPrint;
        c.diagram = setup_.ticks->diagram;
        // A kind the window shows but the user cannot tick stays unticked.
        for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup_.kindEnabled[k];
        SetChoice(c);
    }
    // Without ticks from an earlier opening nothing has been counted yet; this call gives the
    // first total and decides whether OK can be pressed.
    Totalpage();
}

// A sample of each page kind in the preview, printing nothing.
QToolButton* PrintDialog::lookButton(int pageNr, bool shown) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    auto* b = new QToolButton;
    b->setObjectName(QString("Look%1").arg(pageNr));
    b->setText("...");
    b->setToolTip(Q(T(10060)));
    b->setVisible(shown);
    // The number is captured by value because the button outlives this call. It is 100 + k for a
    // page kind and the bare index for a diagram box, as Look_Click() tells them apart.
    connect(b, &QToolButton::clicked, this, [this, pageNr] { Look_Click(pageNr); });
    return b;
}

// A page kind's row: its box, its Auto box and its sample button.
void PrintDialog::kindRow(QGridLayout* grid, int row, int k, const PrintChoice& initial) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    kind_[k] = new QCheckBox(KindCaption(settings_.Language(), k, setup_));
    kind_[k]->setObjectName(QString("Qption%1").arg(k));
    auto_[k] = new QCheckBox(Q(T(3605)));
    auto_[k]->setObjectName(QString("AutoPrint%1").arg(k));
    auto_[k]->setChecked(initial.autoPrint[k]);
    // Each kind gets an Auto box even where it is never shown, so that Choice() and SetChoice()
    // can run through all the kinds without gaps. Seven kinds can show theirs.
    const bool autoShown = k == 3 || k == 7 || k == 8 || k == 12 || k == 14 || k == 21 || k == 22;
    grid->addWidget(kind_[k], row, 0);
    grid->addWidget(auto_[k], row, 1);
    grid->addWidget(lookButton(100 + k, setup_.kindShown[k]), row, 2);
    kind_[k]->setVisible(setup_.kindShown[k]);
    kind_[k]->setEnabled(setup_.kindEnabled[k]);
    auto_[k]->setVisible(setup_.kindShown[k] && autoShown);
    // The Auto boxes recompute nothing until the next page click.
    connect(kind_[k], &QCheckBox::clicked, this, [this] { Totalpage(); });
}

void PrintDialog::buildInputTab(QTabWidget* tabs, const PrintChoice& initial) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    // Indata
    auto* input = new QWidget;
    auto* inGrid = new QGridLayout(input);
    int row = 0;
    // This tab and the result tab must between them build a row for every kind below kPrintKinds;
    // a kind left out of both would leave a null pointer for Choice() to read.
    for (int k : InputTabOrder()) kindRow(inGrid, row++, k, initial);
    auto* setAllB = new QPushButton(Q(T(10061)));
    setAllB->setObjectName("SetAll");
    auto* resetB = new QPushButton(Q(T(10062)));
    resetB->setObjectName("ResetAll");
    inGrid->addWidget(setAllB, row, 0);
    inGrid->addWidget(resetB, row, 1);
    connect(setAllB, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(resetB, &QPushButton::clicked, this, [this] { setAll(false); });
    tabs->addTab(input, Q(T(10063)));
}

void PrintDialog::buildResultsTab(QTabWidget* tabs, const PrintChoice& initial) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    // Resultat
    auto* results = new QWidget;
    auto* resGrid = new QGridLayout(results);
    int row = 0;
    const bool selectorsShown = setup_.pages.selectorsShown;
    const int resultKinds[3] = {4, 6, 13};
    for (int r = 0; r < 3; ++r) {
        kindRow(resGrid, row, resultKinds[r], initial);
        selector_[r] = new QComboBox;
        selector_[r]->setObjectName(QString("SelectUnit%1").arg(r));
        selector_[r]->addItem(Q(T(3622)));
        // Entry 0 is the fixed text 3622, so entry n stands for stored column n. A column with a
        // blank name is shown by its number instead, counted from 1.
        for (std::size_t c = 0; c < setup_.columnNames.size(); ++c)
            selector_[r]->addItem(setup_.columnNames[c].empty() ? Q(T(3623)) + QString(" %1").arg(c + 1)
                                                                : Q(setup_.columnNames[c]));
        selector_[r]->setVisible(selectorsShown);
        // The stored number may come from a project with more columns: 7 with four columns, thus
        // five entries, selects entry 4. With the selectors hidden, entry 0 is chosen and the
        // setting is put to 0 as well.
        const int at = selectorsShown ? std::clamp<int>(settings_.StaplesprintX(r), 0, selector_[r]->count() - 1) : 0;
        if (!selectorsShown) settings_.StaplesprintX(r) = 0;
        // Set before the signal is connected, so opening the dialog does not write a clamped
        // number back to the settings.
        selector_[r]->setCurrentIndex(at);
        connect(selector_[r], &QComboBox::currentIndexChanged, this, [this, r](int i) {
            // A new choice goes into the settings at once, not at OK, so Cancel does not take it
            // back. Qt reports -1 when no entry is selected, and that is stored as 0.
            settings_.StaplesprintX(r) = static_cast<std::int16_t>(std::max(0, i));
        });
        resGrid->addWidget(selector_[r], row++, 2);
    }
    for (int k : {9, 16}) kindRow(resGrid, row++, k, initial);
    auto unitList = [&](const char* name, const std::vector<std::string>& items) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        for (const auto& s : items) box->addItem(Q(s));
        return box;
    };
    eneVal1_ = unitList("EneVal1", setup_.energyUnits);
    eneVal2_ = unitList("EneVal2", setup_.energyUnits);
    effVal1_ = unitList("EffVal1", setup_.powerUnits);
    effVal2_ = unitList("EffVal2", setup_.powerUnits);
    auto* eneVal0 = new QLabel(Q(setup_.currentEnergyUnit));
    eneVal0->setObjectName("EneVal0");
    auto* effVal0 = new QLabel(Q(setup_.currentPowerUnit));
    effVal0->setObjectName("EffVal0");
    resGrid->addWidget(new QLabel(Q(T(3606))), row, 0);
    resGrid->addWidget(eneVal0, row, 1);
    resGrid->addWidget(eneVal1_, row, 2);
    resGrid->addWidget(eneVal2_, row++, 3);
    resGrid->addWidget(new QLabel(Q(T(3607))), row, 0);
    resGrid->addWidget(effVal0, row, 1);
    resGrid->addWidget(effVal1_, row, 2);
    resGrid->addWidget(effVal2_, row++, 3);
    tabs->addTab(results, Q(T(3608)));
}

void PrintDialog::buildDiagramTab(QTabWidget* tabs) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    // Diagram
    auto* diagrams = new QWidget;
    auto* dGrid = new QGridLayout(diagrams);
    const int columns[4] = {10065, 10066, 10067, 10068};
    for (int c = 0; c < 4; ++c) dGrid->addWidget(new QLabel(Q(T(columns[c]))), 0, c + 1);
    for (int i = 0; i < kDiagramBoxes; ++i) {
        diagram_[i] = new QCheckBox;
        diagram_[i]->setObjectName(QString("DurationCheck%1").arg(i));
        diagram_[i]->setVisible(setup_.diagramShown[i]);
        connect(diagram_[i], &QCheckBox::clicked, this, [this] { Totalpage(); });
    }
    // With holidays of their own, the holiday rows and the two headings are shown.
    const bool holidays = setup_.diagramShown[14];
    for (int h = 0; h < 2; ++h) {
        auto* heading = new QLabel(Q(T(h == 0 ? 10069 : 10070)));
        heading->setObjectName(QString("DayTypeHeading%1").arg(h));
        heading->setVisible(holidays);
        // The headings take grid rows 1 and 5, just above the three box rows of each day type.
        dGrid->addWidget(heading, 1 + 4 * h, 0);
    }
    for (int r = 0; r < 6; ++r) {
        auto* caption = new QLabel(Q(GridRowCaption(T, r % 3, r < 3 ? 1 : 2, holidays)));
        caption->setObjectName(QString("Label7_%1").arg(r));
        caption->setVisible(r < 3 || holidays);
        // Rows 0 to 2 land on grid rows 2 to 4 and rows 3 to 5 on 6 to 8, which leaves rows 1 and
        // 5 to the headings.
        const int at = r < 3 ? r + 2 : r + 3;
        dGrid->addWidget(caption, at, 0);
        for (int c = 0; c < 4; ++c) {
            // The two blocks are numbered differently. Boxes 0 to 11 run down the columns: row 1,
            // column 2 is 2 * 3 + 1 = 7. Boxes 14 to 25 run along the rows: row 4, column 2 is 14
            // + 1 * 4 + 2 = 20. Mixing them up would tick another diagram than the one the
            // headings name.
            const int box = r < 3 ? c * 3 + r : 14 + (r - 3) * 4 + c;
            dGrid->addWidget(diagram_[box], at, c + 1);
        }
    }
    // Boxes 12 and 13 and the kPrimEnergyDiagramBox lie outside both blocks, so they get their
    // captions and cells here. Each box needs a cell, as it gets its parent from the grid.
    diagram_[12]->setText(Q(T(10071)));
    diagram_[13]->setText(Q(T(10072)));
    dGrid->addWidget(diagram_[12], 9, 1);
    dGrid->addWidget(diagram_[13], 9, 2);
    dGrid->addWidget(lookButton(12, setup_.diagramShown[12]), 10, 1);
    dGrid->addWidget(lookButton(13, setup_.diagramShown[13]), 10, 2);
    diagram_[kPrimEnergyDiagramBox]->setText(Q(T(19500)));
    dGrid->addWidget(diagram_[kPrimEnergyDiagramBox], 9, 3);
    dGrid->addWidget(lookButton(kPrimEnergyDiagramBox, setup_.diagramShown[kPrimEnergyDiagramBox]), 10, 3);
    tabs->addTab(diagrams, Q(T(10064)));
}

void PrintDialog::buildOptionsTab(QTabWidget* tabs) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    // Inställningar
    auto* options = new QWidget;
    auto* oBox = new QVBoxLayout(options);
    allsides_ = new QCheckBox(Q(T(10073)));
    allsides_->setObjectName("Allsides");
    allsides_->setChecked(setup_.oneDocument);
    // The signal is clicked and not toggled, so a setChecked() from code, as in AsOlderEdition(),
    // does not reach the caller as the user's choice.
    connect(allsides_, &QCheckBox::clicked, this, [this](bool on) {
        if (setup_.oneDocumentChosen) setup_.oneDocumentChosen(on);
    });
    mmScale_ = new QCheckBox(Q(T(10074)));
    mmScale_->setObjectName("mm_scale");
    // Ticking this box writes nothing by itself; Look_Click() and Ok_Button_Click() copy it into
    // the settings just before they hand over the pages.
    mmScale_->setChecked(settings_.prints().mm_scale != 0);
    auto* store = new QPushButton(Q(T(3616)));
    store->setObjectName("Standardutskrift1");
    connect(store, &QPushButton::clicked, this, [this] { Standardutskrift_Click(1); });
    // Where the pages go: a PDF file, or one of the system's printers.
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(Q(T(10075))));
    printer_ = new QComboBox;
    printer_->setObjectName("PrinterChoice");
    // The PDF entry carries an empty string as its data, and PrinterName() returns that. A
    // PrintTarget with an empty printer name means the PDF file.
    printer_->addItem(Q(T(10076)), QString());
    for (const std::string& n : setup_.printers) printer_->addItem(Q(n), Q(n));
    printerRow->addWidget(printer_, 1);
    // The title follows the chosen printer and falls back to setup_.printerName for the PDF entry.
    // T is copied into the lambda because the local one ends with this function.
    connect(printer_, &QComboBox::currentIndexChanged, this, [this, T] {
        setWindowTitle(Q(T(2761) + (PrinterName().empty() ? setup_.printerName : PrinterName())));
    });
    oBox->addLayout(printerRow);
    oBox->addWidget(allsides_);
    oBox->addWidget(mmScale_);
    oBox->addWidget(store);
    oBox->addStretch();
    tabs->addTab(options, Q(T(10047)));
}

void PrintDialog::buildFoot(QVBoxLayout* top) {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(Q(T(3617))));
    toBeWr_ = new QLabel("0");
    toBeWr_->setObjectName("ToBeWr");
    foot->addWidget(toBeWr_);
    auto* apply = new QPushButton(Q(T(3615)));
    apply->setObjectName("Standardutskrift0");
    connect(apply, &QPushButton::clicked, this, [this] { Standardutskrift_Click(0); });
    foot->addWidget(apply);
    foot->addStretch();
    ok_ = new QPushButton("&OK");
    ok_->setObjectName("Ok_button");
    ok_->setEnabled(false);
    auto* cancel = new QPushButton(Q(T(10077)));
    cancel->setObjectName("Chancel_button");
    foot->addWidget(ok_);
    foot->addWidget(cancel);
    top->addLayout(foot);
    connect(ok_, &QPushButton::clicked, this, [this] { Ok_Button_Click(); });
    // QDialog::reject ends in done(), so the ticks are passed on after Cancel too.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintDialog::buildProgressPanel() {
    auto T = [this](int n) { return settings_.Language().Strings(n); };
    // The progress panel, hidden until a run starts; it covers the window.
    gholder_ = new QWidget(this);
    gholder_->setObjectName("gholder");
    gholder_->setAutoFillBackground(true);
    auto* g = new QGridLayout(gholder_);
    g->addWidget(new QLabel(Q(T(2757))), 0, 0, 1, 4);
    g->addWidget(new QLabel(Q(T(10078))), 1, 0);
    nowpage_ = new QLabel("0");
    nowpage_->setObjectName("nowpage");
    g->addWidget(nowpage_, 1, 1);
    g->addWidget(new QLabel(Q(T(10079))), 1, 2);
    totpage_ = new QLabel("0");
    totpage_->setObjectName("totpage");
    g->addWidget(totpage_, 1, 3);
    steps_ = new QProgressBar;
    steps_->setObjectName("vier1");
    pages_ = new QProgressBar;
    pages_->setObjectName("vier3");
    // Both bars count in thousandths, the scale that ShowProgress() and StepProgress() convert to.
    for (QProgressBar* b : {steps_, pages_}) {
        b->setRange(0, 1000);
        b->setValue(0);
        b->setTextVisible(false);
    }
    g->addWidget(steps_, 2, 0, 1, 4);
    g->addWidget(pages_, 3, 0, 1, 4);
    g->setRowStretch(4, 1);
    gholder_->hide();
}

// Fits the panel to the dialog's present size, as no layout does it, and raises it above the tabs.
void PrintDialog::ShowProgress(int page, int total) {
    gholder_->setGeometry(rect());
    gholder_->show();
    gholder_->raise();
    nowpage_->setText(QString::number(page));
    totpage_->setText(QString::number(total));
    // Page 3 of 8 gives 375. A total of 0 gives an empty bar instead of a division by zero, and a
    // page beyond the total stays at 1000.
    pages_->setValue(total > 0 ? std::clamp(page * 1000 / total, 0, 1000) : 0);
    // The upper bar follows the single printout, so it starts again from empty with each new page
    // number.
    steps_->setValue(0);
}

void PrintDialog::StepProgress(double share) {
    steps_->setValue(static_cast<int>(std::clamp(share, 0.0, 1.0) * 1000));
}

void PrintDialog::EndProgress() { gholder_->hide(); }

// Reports the boxes as they stand, including ticks on boxes that are not shown. Code that counts
// or prints must filter the result by setup_, as Totalpage() and Ok_Button_Click() do.
PrintChoice PrintDialog::Choice() const {
    PrintChoice c = PrintChoice::Initial();
    for (int k = 0; k < kPrintKinds; ++k) {
        c.kind[k] = kind_[k]->isChecked();
        c.autoPrint[k] = auto_[k]->isChecked();
    }
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = diagram_[i]->isChecked();
    // An empty list has the current index -1, which becomes 0 here.
    auto idx = [](QComboBox* b) { return static_cast<std::int16_t>(std::max(0, b->currentIndex())); };
    c.eneVal1 = idx(eneVal1_), c.eneVal2 = idx(eneVal2_), c.effVal1 = idx(effVal1_), c.effVal2 = idx(effVal2_);
    for (int r = 0; r < 3; ++r) c.selector[r] = idx(selector_[r]);
    return c;
}

std::string PrintDialog::PrinterName() const { return printer_->currentData().toString().toStdString(); }

// setChecked() does not emit clicked, so the boxes change without a recount each time, and the
// total is worked out once at the end.
void PrintDialog::SetChoice(const PrintChoice& c) {
    for (int k = 0; k < kPrintKinds; ++k) {
        kind_[k]->setChecked(c.kind[k]);
        auto_[k]->setChecked(c.autoPrint[k]);
    }
    for (int i = 0; i < kDiagramBoxes; ++i) diagram_[i]->setChecked(c.diagram[i]);
    // A number beyond the end of the list is ignored and the present entry stays, for example when
    // a stored choice names a column this project lacks.
    auto set = [](QComboBox* b, int i) {
        if (i < b->count()) b->setCurrentIndex(i);
    };
    set(eneVal1_, c.eneVal1), set(eneVal2_, c.eneVal2), set(effVal1_, c.effVal1), set(effVal2_, c.effVal2);
    // Unlike the tick boxes, a selector that changes here does emit its signal, so the new number
    // also goes into the settings.
    for (int r = 0; r < 3; ++r) set(selector_[r], c.selector[r]);
    Totalpage();
}

// The filter works on a copy, so hidden ticks are left out of the count but stay in their boxes.
// The total, its label and the state of OK are set together here and must agree.
int PrintDialog::Totalpage() {
    PrintChoice c = Choice();
    // A page the window does not offer is never printed, so never counted.
    for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup_.kindShown[k];
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = c.diagram[i] && setup_.diagramShown[i];
    shownTotal_ = TotalPages(c, setup_.pages);
    toBeWr_->setText(QString::number(shownTotal_));
    ok_->setEnabled(shownTotal_ > 0);
    return shownTotal_;
}

void PrintDialog::setAll(bool tick) {
    PrintChoice c = Choice();
    std::array<bool, kPrintKinds> visible{};
    // A kind counts as tickable when it is both offered and enabled, so SetAll() is told which
    // boxes the user could have ticked by hand.
    for (int k = 0; k < kPrintKinds; ++k) visible[k] = setup_.kindShown[k] && kind_[k]->isEnabled();
    if (tick) SetAll(c, visible);
    else ResetAll(c);
    SetChoice(c);
}

void PrintDialog::Standardutskrift_Click(int item) {
    if (item == 1) {
        if (!ui_.yes(settings_.Language().Strings(7336), "SET", false)) return;
        StoreStandardSet(Choice(), settings_);
        return;
    }
    // The standard set is applied on top of the present choice, so whatever ApplyStandardSet()
    // leaves alone keeps its value.
    PrintChoice c = Choice();
    ApplyStandardSet(c, settings_);
    SetChoice(c);
}

void PrintDialog::Look_Click(int pageNr) {
    if (!preview_) return;
    // The choice of the one page kind, with the dialog's units and selectors.
    PrintChoice c = Choice();
    c.kind.fill(false);
    c.diagram.fill(false);
    // 112 means page kind 12, while 12 means diagram box 12. A number in neither range returns
    // before the settings are touched, and a page the window does not offer stays unticked.
    if (pageNr >= 100 && pageNr - 100 < kPrintKinds) c.kind[pageNr - 100] = setup_.kindShown[pageNr - 100];
    else if (pageNr >= 0 && pageNr < kDiagramBoxes) c.diagram[pageNr] = setup_.diagramShown[pageNr];
    else return;
    settings_.prints().mm_scale = mmScale_->isChecked() ? 1 : 0;
    preview_(c, pageNr);
}

void PrintDialog::Ok_Button_Click() {
    // The button is disabled at a total of 0, but this method is public and can be called without
    // it.
    if (Totalpage() <= 0) return;
    // The run sets the page up for its own surface; the box is kept for it.
    settings_.prints().mm_scale = mmScale_->isChecked() ? 1 : 0;
    PrintChoice c = Choice();
    // The same filter as in Totalpage(), so the run gets just the pages that were counted into
    // shownTotal_.
    for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup_.kindShown[k];
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = c.diagram[i] && setup_.diagramShown[i];
    // The panel stays enabled: only the page choice takes no input.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != gholder_) w->setEnabled(false);
    ShowProgress(0, shownTotal_);
    // The run works inside this call and gives no result back, so the dialog closes as accepted as
    // soon as it returns. Disabling the widgets above does not change their ticks, which done()
    // still reads.
    if (run_) run_(c, allsides_->isChecked());
    accept();
}

// Both accept() and reject() come through here, which makes it the one place to pass on the ticks.
// They go out unfiltered, and the next opening clears the kinds that are disabled then.
void PrintDialog::done(int result) {
    if (setup_.ticksChosen) setup_.ticksChosen(Choice());
    QDialog::done(result);
}

void PrintDialog::AsOlderEdition() {
    setObjectName("printview2");
    allsides_->setChecked(true);  // the user's choice for the main dialog stays as it is
    // The hidden box keeps its tick, and Ok_Button_Click() reads it from there, so the run is
    // asked for one document.
    allsides_->hide();
}

}  // namespace kd7
