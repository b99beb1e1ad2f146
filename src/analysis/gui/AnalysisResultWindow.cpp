/*
 * Shows, prints, copies and exports the result of one TotalAnalysClass. The window builds its
 * tables from the caller's analysis, then keeps a copy of that analysis from which its three
 * diagrams and its printed page are made. Diagrams on screen, on paper and on the clipboard all go
 * through ResultSheetImage, which paints DrawResultSheet onto a bitmap. The report, the workbook,
 * the BELOK file and the export preview are free functions that take the analysis directly, so
 * they need no open window. Headings are looked up by number in Texts, with a Swedish text as the
 * fallback.
 */
#include "analysis/gui/AnalysisResultWindow.h"

#include "base/Texts.h"
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisSheets.h"
#include "base/FormatPattern.h"
#include "analysis/MeasureDescription.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "platform/gui/QtDrawingSurface.h"
#include "print/DrawO.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "ui_INDATAM.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <vector>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Twips on screen: 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

// Headings: a language text and the built-in Swedish.
struct Head {
    // The number looked up in Texts; builtIn is what T hands over as the default.
    int text;
    const char* builtIn;
};
// From column 2 on the headings come in pairs, since each quantity has a use column followed by a
// saving column. SubHead supplies the second line that tells the two apart. Keep one entry per
// column: a missing one would be zero-filled and leave builtIn null.
const Head kTable1Heads[kTable1Columns] = {
    {19080, "Åtgärder"},           {19081, "Åtgärdskostnad [kkr]"}, {19082, " El [kWh]"},
    {19082, " El [kWh]"},          {19083, "Värme [kWh]"},          {19083, "Värme [kWh]"},
    {19084, "Direktkyla [kWh]"},   {19084, "Direktkyla [kWh]"},     {19085, "Total energi [kWh]"},
    {19085, "Total energi [kWh]"}, {19086, "Total kostnad [kr]"},   {19086, "Total kostnad [kr]"},
    {19087, "Kalkylränta"},        {19087, "Kalkylränta"}};
const Head kTable2Heads[kTable2Columns] = {{19088, "Ej lönsamma åtgärder"}, {19081, "Åtgärdskostnad [kkr]"},
                                          {19082, " El [kWh]"},             {19083, "Värme [kWh]"},
                                          {19084, "Direktkyla [kWh]"},      {19089, "Total energi [MWh]"},
                                          {19090, "Total kostnad [kkr]"},   {19087, "Kalkylränta"}};
// The printed page heads columns 2 to 4 in MWh where the window's table 2 has kWh, because the
// page takes its rows from printable_ and not from tables_. A change of unit in either set of rows
// needs the matching head list changed too.
const Head kTable2PageHeads[kTable2Columns] = {{19088, "Ej lönsamma åtgärder"}, {19081, "Åtgärdskostnad [kkr]"},
                                              {19091, " El [MWh]"},             {19092, "Värme [MWh]"},
                                              {19093, "Direktkyla [MWh]"},      {19089, "Total energi [MWh]"},
                                              {19090, "Total kostnad [kkr]"},   {19087, "Kalkylränta"}};
const Head kUse{19094, "Förbruk."}, kSaving{19095, "Besparing"}, kTitle{19096, "Resultat av totalanalys"},
    kExcel{10265, "Exportera till excel"};

std::string T(const Texts& texts, const Head& h) { return TextOrDefault(texts, h.text, h.builtIn); }

// Even columns are use and odd ones saving, so 2 gives "Förbruk." and 3 "Besparing". The first two
// columns, name and cost, are not paired and get an empty text.
std::string SubHead(const Texts& texts, int c) {
    if (c < 2) return "";
    return T(texts, c % 2 == 0 ? kUse : kSaving);
}

// Makes a read-only grid that the parent owns. It starts with no rows, so the caller must set the
// row count before it calls Fill. The heads should hold one text per column.
QTableWidget* Table(QWidget* parent, const char* name, int columns, const std::vector<QString>& heads) {
    auto* t = new QTableWidget(0, columns, parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    QStringList h;
    for (const QString& s : heads) h << s;
    t->setHorizontalHeaderLabels(h);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The grid takes ownership of the new item, which it can do only if the row and column already
// exist. Column 0 keeps the default left alignment; the others are set to the right.
void Fill(QTableWidget* t, int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(Q(text));
    if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(row, column, item);
}

}  // namespace

// Draws through DrawO without its first two constructor arguments, pointing it at the given
// surface instead. This lets the same print routines serve the screen, the clipboard and paper.
void DrawResultSheet(DrawingSurface& surface, const TotalAnalysClass& a, ResultSheet kind, const Texts& texts) {
    const PrinterProp props;
    DrawO d(nullptr, nullptr, props);
    d.Surface = &surface;
    d.SurfaceMode = 1;
    d.Font(SurfaceFont{"Arial", 8});
    switch (kind) {
        case ResultSheet::Energy: PrintEnergiförbrukning(d, a, true, 1, texts); break;
        case ResultSheet::Cost: PrintDriftkostnad(d, a, true, 1, texts); break;
        case ResultSheet::Savings: PrintBesparing(d, a, true, 1, texts); break;
    }
}

QImage ResultSheetImage(const TotalAnalysClass& a, ResultSheet kind, QSize size, const Texts& texts) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the background must be filled before the sheet is
    // drawn.
    image.fill(Qt::white);
    {
        // The inner block destroys the surface before the image is returned, so no drawing object
        // still refers to the bitmap by then.
        QtDrawingSurface surface(image);
        DrawResultSheet(surface, a, kind, texts);
    }
    return image;
}

TotalAnalysResultat::TotalAnalysResultat(TotalAnalysClass& analysis, const AnalysisResultServices& services,
                                         QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName("TotalAnalysResultat");
    const Texts& texts = services_.texts;
    setWindowTitle(Q(T(texts, kTitle)));
    // The step count goes back into the analysis; the window keeps a copy.
    tables_ = BuildResultTables(analysis, true, {}, services_.texts);
    // Copied only after BuildResultTables has run on the caller's object, so that the copy
    // includes the step count shown at the bottom of the window. The order of these lines matters
    // for printable_ as well, which is built from the copy.
    analysis_ = analysis;
    printable_ = BuildPrintableTables(analysis_, {}, services_.texts);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab");
    // Integer division gives 1145 by 481 pixels, the size that CopyResultSheet and the report also
    // use.
    const QSize picture(17175 / kTwipsPerPixel, 7215 / kTwipsPerPixel);
    // The order here sets the tab indexes that activeSheet translates back into a ResultSheet;
    // move a row and that switch must follow.
    const struct {
        Head caption;
        const char* name;
        ResultSheet kind;
    } tabs[] = {{{19097, "Totalanalysdiagram"}, "GD", ResultSheet::Savings},
                {{19098, "Före-efter energi diagram"}, "GL", ResultSheet::Energy},
                {{19099, "Före-efter driftkostnader diagram"}, "GLE", ResultSheet::Cost}};
    for (const auto& t : tabs) {
        auto* label = new QLabel(tabs_);
        label->setObjectName(t.name);
        // The picture is rendered once. Later changes to the caller's analysis do not reach it; a
        // new window has to be opened to show them.
        label->setPixmap(QPixmap::fromImage(ResultSheetImage(analysis_, t.kind, picture, texts)));
        tabs_->addTab(label, Q(T(texts, t.caption)));
    }
    layout->addWidget(tabs_);

    indata_ = new QFrame(this);
    indataUi_ = std::make_unique<Ui::INDATAM>();
    indataUi_->setupUi(static_cast<QFrame*>(indata_));
    indata_->hide();
    {
        Ui::INDATAM& u = *indataUi_;
        // Shows the colour and font widgets only while Check2 is unticked. The reference u denotes
        // the object held by indataUi_, not a local, so the copy of this lambda kept by the
        // connection stays valid after the constructor returns.
        auto colourRow = [&u](bool shown) {
            for (QWidget* w : std::initializer_list<QWidget*>{u.Label9_0, u.Colur_2, u.Fontt, u.Fonttext})
                w->setVisible(shown);
        };
        // Sets the starting state by hand, because clicked is emitted for a user's click and not
        // when the box is set from code.
        colourRow(!u.Check2->isChecked());
        connect(u.Check2, &QCheckBox::clicked, this, [colourRow](bool checked) { colourRow(!checked); });
        connect(u.Colur_2, &QPushButton::clicked, this, [this] {
            QPushButton* box = indataUi_->Colur_2;
            const QColor c = QColorDialog::getColor(box->palette().color(QPalette::Button), this);
            // A cancelled colour dialog returns an invalid colour, and the button then keeps the
            // one it has. The chosen colour is stored nowhere but in the button's palette.
            if (!c.isValid()) return;
            QPalette p = box->palette();
            p.setColor(QPalette::Button, c);
            box->setPalette(p);
        });
    }

    print_ = new QPushButton(Q(TextOrDefault(texts, 10281, "Skriv ut")), this);
    print_->setObjectName("Print");
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    layout->addWidget(print_, 0, Qt::AlignLeft);

    std::vector<QString> h1, h2;
    for (int c = 0; c < kTable1Columns; ++c)
        h1.push_back(Q(T(texts, kTable1Heads[c])) + (c >= 2 ? "\n" + Q(SubHead(texts, c)) : QString()));
    // Table 2 shows savings only, apart from column 7, the interest rate, which is marked as use.
    // Name and cost have no second line.
    for (int c = 0; c < kTable2Columns; ++c)
        h2.push_back(Q(T(texts, kTable2Heads[c])) +
                     (c == 7 ? "\n" + Q(T(texts, kUse)) : c >= 2 ? "\n" + Q(T(texts, kSaving)) : QString()));
    table1_ = Table(this, "Table1", kTable1Columns, h1);
    // The rows must exist before Fill places items in them.
    table1_->setRowCount(static_cast<int>(tables_.table1.size()));
    for (std::size_t r = 0; r < tables_.table1.size(); ++r)
        for (int c = 0; c < kTable1Columns; ++c) Fill(table1_, static_cast<int>(r), c, tables_.table1[r][static_cast<std::size_t>(c)]);
    table1_->setColumnWidth(0, 5535 / kTwipsPerPixel);
    layout->addWidget(table1_, 2);

    auto* title2 = new QLabel(Q(T(texts, kTable2Heads[0])), this);
    title2->setObjectName("ResLabel8");
    layout->addWidget(title2);
    table2_ = Table(this, "Table2", kTable2Columns, h2);
    table2_->setRowCount(static_cast<int>(tables_.table2.size()));
    for (std::size_t r = 0; r < tables_.table2.size(); ++r)
        for (int c = 0; c < kTable2Columns; ++c) Fill(table2_, static_cast<int>(r), c, tables_.table2[r][static_cast<std::size_t>(c)]);
    table2_->setColumnWidth(0, 5535 / kTwipsPerPixel);
    layout->addWidget(table2_, 1);

    auto* note = new QLabel(Q(TextOrDefault(texts, 19100, "* åtgärden tas ej med")), this);
    note->setObjectName("Label2");
    layout->addWidget(note);
    auto* counter = new QLabel(QString("%1 - %2").arg(analysis_.AntalSimulations).arg(analysis_.AntalÅtgärder), this);
    counter->setObjectName("Label1");
    layout->addWidget(counter, 0, Qt::AlignRight);
    resize(18060 / kTwipsPerPixel, 12645 / kTwipsPerPixel);
}

// Reverses the tab order set up in the constructor. Index 0 falls to the default branch, as does
// -1, which Qt returns when there is no current tab.
ResultSheet TotalAnalysResultat::activeSheet() const {
    switch (tabs_->currentIndex()) {
        case 1: return ResultSheet::Energy;
        case 2: return ResultSheet::Cost;
        default: return ResultSheet::Savings;
    }
}

// Defined here because destroying the unique_ptr to Ui::INDATAM needs the complete type, which
// ui_INDATAM.h provides.
TotalAnalysResultat::~TotalAnalysResultat() = default;

// Does nothing without both settings and a user interface. The sheet is read before the dialog
// opens, so the page shows the tab that was active at the click. Landscape matches the proportions
// drawPage is laid out for.
void TotalAnalysResultat::print() {
    if (!services_.settings || !services_.ui) return;
    const ResultSheet kind = activeSheet();
    ChoosePdfAndPrint(*services_.settings, *services_.ui, TextOrDefault(services_.texts, 16863, "Totalanalys") + ".pdf",
                      T(services_.texts, kTitle),
                      [this, kind](Printing& e) { drawPage(e.Output(), kind); }, PageOrientation::Landscape);
}

void TotalAnalysResultat::drawPage(DrawingSurface& page, ResultSheet kind) const {
    // The page of 17 475 × 11 790 twips across the paper's width (the long
    // side of a landscape sheet), at its top.
    const double margin = 600, width = 17475 + 2 * margin;
    // The height follows from the paper's proportions so that a twip is equally long both ways.
    // The width is 18675; on A4 landscape the height becomes 18675 × 210 / 297, about 13204,
    // enough for 11790 and both margins. The lower bound of 1 avoids division by zero.
    const double height = width * page.deviceHeight() / std::max(1.0, page.deviceWidth());
    page.setScale(-margin, -margin, width - margin, height - margin);
    const Colour black = 0;
    SurfaceFont title{"Arial", 10};
    title.bold = true;
    page.setFont(title);
    const Texts& texts = services_.texts;
    page.printAt(480, 0, T(texts, kTitle), black);

    // Rendered at twice the screen density, 2194 by 802 pixels, for a sharper print. The ratio
    // equals that of the 16455 by 6015 box it is placed in, so nothing is stretched.
    const QImage sheet = ResultSheetImage(analysis_, kind, QSize(16455 * 2 / kTwipsPerPixel, 6015 * 2 / kTwipsPerPixel), texts)
                             .convertToFormat(QImage::Format_ARGB32);
    // One 32-bit value per pixel, row after row without gaps; the ARGB32 conversion above is what
    // allows each scan line to be read as such values.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(sheet.width()) * static_cast<std::size_t>(sheet.height()));
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(sheet.constScanLine(y));
        std::copy(line, line + sheet.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * sheet.width());
    }
    page.image(120, 360, 120 + 16455, 360 + 6015, sheet.width(), sheet.height(), pixels);

    page.setFont(SurfaceFont{"Arial", 6});
    static const int left1[kTable1Columns] = {120,  5040, 6600,  7320,  8160,  8880,  9720,
                                              10440, 11280, 12000, 12960, 13920, 14880, 15840};
    // These edges repeat some of left1: table 2's savings stand under table 1's saving columns
    // (7320 is column 3, 8880 column 5), and its last column under column 12. Move the two lists
    // together.
    static const int left2[kTable2Columns] = {120, 5040, 7320, 8880, 10440, 12000, 13920, 14880};
    for (int c = 0; c < kTable1Columns; ++c) {
        // A pair's heading is printed once, above its left column; the line below tells the two
        // apart. The interest pair, columns 12 and 13, has its own words there instead of use and
        // saving.
        if (c < 2 || c % 2 == 0) page.printAt(left1[c], 6360, T(texts, kTable1Heads[c]), black);
        const std::string sub = c == 12   ? TextOrDefault(texts, 19101, "Indiv.")
                                : c == 13 ? TextOrDefault(texts, 10272, "Totalt")
                                          : SubHead(texts, c);
        page.printAt(left1[c], 6600, sub, black);
    }
    // The printed page's lists show twelve rows of table 1 and five of table 2.
    constexpr double kRow = 200;
    const AnalysisResultTables& t = printable_.tables;
    // Twelve rows end at 6960 + 11 × 200 = 9160, just above table 2's heading at 9360. Rows beyond
    // the limit are left out of the page, not moved to another.
    for (std::size_t r = 0; r < t.table1.size() && r < 12; ++r)
        for (int c = 0; c < kTable1Columns; ++c)
            page.printAt(left1[c], 6960 + kRow * static_cast<double>(r), t.table1[r][static_cast<std::size_t>(c)], black);
    if (printable_.showTable2) {
        for (int c = 0; c < kTable2Columns; ++c) {
            page.printAt(left2[c], 9360, T(texts, kTable2PageHeads[c]), black);
            if (c >= 2) page.printAt(left2[c], 9600, T(texts, c == 7 ? kUse : kSaving), black);
        }
        for (std::size_t r = 0; r < t.table2.size() && r < 5; ++r)
            for (int c = 0; c < kTable2Columns; ++c)
                page.printAt(left2[c], 9960 + kRow * static_cast<double>(r), t.table2[r][static_cast<std::size_t>(c)], black);
    }
    // The group comments below table 2, or in its place when it is hidden;
    // side by side when the second list holds any.
    const double top = printable_.showTable2 ? 11040 : 9480;
    // Below table 2 three rows fit, at 11040 to 11440. In its place twelve fit, from 9480 to
    // 11680, still inside the page's 11790. Further comments are dropped.
    const std::size_t rows = printable_.showTable2 ? 3 : 12;
    const double lefts[2] = {120, 8520};
    for (int l = 0; l < 2; ++l)
        for (std::size_t r = 0; r < printable_.comments[l].size() && r < rows; ++r)
            page.printAt(lefts[l], top + kRow * static_cast<double>(r), printable_.comments[l][r], black);
    page.printAt(12240, 11400, std::to_string(analysis_.AntalSimulations) + " - " + std::to_string(analysis_.AntalÅtgärder),
                 black);
}

void CopyResultSheet(const TotalAnalysClass& a, ResultSheet kind, const Texts& texts) {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(ResultSheetImage(a, kind, QSize(17175 / kTwipsPerPixel, 7215 / kTwipsPerPixel), texts));
}

// Returns the path written, or nullopt when there is no user interface, the user cancels, or
// writing throws a KD7Error, which is also shown as a warning. Other exceptions pass to the
// caller.
std::optional<std::filesystem::path> ExportAnalysisWorkbook(const TotalAnalysClass& a,
                                                            const AnalysisResultServices& services) {
    if (!services.ui) return std::nullopt;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = T(services.texts, kExcel);
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.suggestedName = TextOrDefault(services.texts, 16863, "Totalanalys") + ".xlsx";
    choice.folder = services.dataFolder;
    auto file = services.ui->chooseFile(choice);
    if (!file) return std::nullopt;
    // Added only when the name has no extension at all: "rapport" becomes "rapport.xlsx", while a
    // name typed with another extension keeps it.
    if (file->extension().empty()) file->replace_extension(".xlsx");
    try {
        WriteAnalysisWorkbook(ExportTablesOf(a, services.texts), *file, services.texts);
    } catch (const KD7Error& e) {
        services.ui->message(ReasonIn(e, services.texts), T(services.texts, kExcel), MessageIcon::Warning);
        return std::nullopt;
    }
    if (services.openDocument) services.openDocument(*file);
    return file;
}

// Asks for no file name: the file goes to the given data folder, or to the user's own when that is
// empty. On a KD7Error the result is nullopt, and without a user interface that is the only sign
// of failure.
std::optional<std::filesystem::path> ExportBelokFile(const TotalAnalysClass& a, const AnalysisResultServices& services) {
    try {
        const std::filesystem::path folder = services.dataFolder.empty() ? UserDataFolder() : services.dataFolder;
        // The per-user data folder is made when it is missing, as for the program's other files there.
        std::error_code ec;
        // Passing ec keeps a failure here from throwing; the write below is tried whatever the
        // outcome.
        std::filesystem::create_directories(folder, ec);
        return WriteBelokFile(a, folder, kDefaultBelokReport, services.texts);
    } catch (const KD7Error& e) {
        if (services.ui) services.ui->message(ReasonIn(e, services.texts), TextOrDefault(services.texts, 19102, "Skapa indatafil till BELOK program"),
                                             MessageIcon::Warning);
        return std::nullopt;
    }
}

// Prints the measure descriptions first and then the three diagrams, in centimetres on an A4
// portrait page, and returns the number of pages. The engine's current page is used as the first
// one. An empty pageForm is allowed and leaves out the form.
int PrintAnalysisReport(Printing& engine, const TotalAnalysClass& a, const MeasureBuilding& building,
                        const std::function<void(Printing&, const std::string& title)>& pageForm,
                        const Texts& texts, char decimalSign) {
    const std::string title = TextOrDefault(texts, 11509, "Totalkoncept");
    // Row 64, the last, lies at 1 + 0.4 × 64 = 26.6 cm of the page's 29.7.
    constexpr int kRows = 64;
    constexpr double kRowCm = 0.4;
    int pages = 1;
    DrawingSurface& page = engine.Output();
    // The scale is set again after pageForm, and the font after that, since the form draws on the
    // same page and may change both.
    auto form = [&] {
        page.setScale(0, 0, 21, 29.7);
        if (pageForm) pageForm(engine, title);
        page.setScale(0, 0, 21, 29.7);
        page.setFont(SurfaceFont{"Arial", 8});
    };
    auto newPage = [&] {
        page.newPage();
        ++pages;
        form();
    };
    form();
    int row = 1;
    // Measures are numbered from 1; the clamp keeps a wrong count from reading past the last one.
    const int measures = std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures);
    for (int i = 1; i <= measures; ++i) {
        // NicePrint leaves its text in GlobalString, so it works on a copy and the const analysis
        // stays untouched.
        TotalAnalysÅtgärdClass m;
        m.CopyOf(a.Åtgärd(i));
        m.NicePrint(building, {}, nullptr, texts, MeasureDescriptionLines(m, decimalSign, texts));
        std::string text = m.GlobalString;
        // A rule of dashes heads each description; its first line (the
        // measure's number and name) is bold.
        std::vector<std::string> lines{std::string(56, '-')};
        // Splits the text at line breaks and wraps each part to 17 cm. With no further break, end
        // is the text's length and at passes it, which ends the loop. For "A\nB" the parts start
        // at 0 and 2, and at then becomes 4. An empty text still makes one pass.
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const auto rows = WrapRows(text.substr(at, end - at), 17.0,
                                       [&](const std::string& t) { return page.textWidth(t); });
            lines.insert(lines.end(), rows.begin(), rows.end());
            at = end + 1;
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Checked for each line, so a long description may continue on the next page.
            if (row > kRows) {
                newPage();
                row = 1;
            }
            // Set for every line because newPage restores the plain font. Index 0 is the dashes
            // and 1 the first line of text; if that line was wrapped, only its first piece is
            // bold.
            page.setFont(SurfaceFont{"Arial", 8, k == 1});
            page.printAt(2, 1 + kRowCm * row, lines[k], 0);
            ++row;
        }
        // Back to the plain font, in which textWidth then measures the next measure's lines.
        page.setFont(SurfaceFont{"Arial", 8});
        ++row;  // a blank row between measures
    }
    const struct {
        ResultSheet kind;
        Head caption;
    } sheets[] = {{ResultSheet::Savings, {19103, "Figur: Totalanalys"}},
                  {ResultSheet::Energy, {19104, "Figur: Före & Efter diagram Energiförbrukning"}},
                  {ResultSheet::Cost, {19105, "Figur: Före & Efter diagram Driftkostnader"}}};
    const auto places = ReportDiagramPlaces(3, 2);
    int at = 1;
    for (std::size_t k = 0; k < places.size(); ++k) {
        // A new page is started whenever the page number changes, so the places must come in page
        // order. The same index picks the sheet, so there must be no more places than the three
        // sheets.
        if (places[k].page != at) {
            newPage();
            at = places[k].page;
        }
        const double y = 1 + kRowCm * places[k].row;
        const QImage img =
            ResultSheetImage(a, sheets[k].kind, QSize(1145, 481), texts).convertToFormat(QImage::Format_ARGB32);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()));
        for (int r = 0; r < img.height(); ++r) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(r));
            std::copy(line, line + img.width(), px.begin() + static_cast<std::ptrdiff_t>(r) * img.width());
        }
        // The picture is 18 cm wide and keeps its proportions, which makes it 18 × 481 / 1145,
        // about 7.56 cm high. The caption 19 rows down, at 7.6 cm, therefore lands just under it.
        page.image(1.2, y, 1.2 + 18, y + 18.0 * img.height() / img.width(), img.width(), img.height(), px);
        page.printAt(2, 1 + kRowCm * (places[k].row + 19), T(texts, sheets[k].caption), 0);
    }
    return pages;
}

// Shows the two export tables in a panel owned by the parent, with a button that writes them as a
// workbook.
QWidget* CreateExportPreview(QWidget* parent, const TotalAnalysClass& a, const AnalysisResultServices& services) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("PreView_Excel");
    auto* layout = new QVBoxLayout(panel);
    const AnalysisExportTables t = ExportTablesOf(a, services.texts);
    // The user's decimal sign, as the window's own tables write it.
    const char sign =
        services.settings && !services.settings->DecimalSign.empty() ? services.settings->DecimalSign[0] : '.';
    const char* names[2] = {"PreView_ExcelLabel", "PreView_ExcelLabel_A"};
    for (int s = 0; s < 2; ++s) {
        std::vector<QString> heads;
        // Heading 0 is skipped, so heading c stands over grid column c - 1. The cells below follow
        // the same shift: number and name fill grid columns 0 and 1, and figure 3 goes to column
        // 2. Both grids share the first table's headings.
        for (int c = 1; c < kExportColumns; ++c) heads.push_back(Q(t.H[0][static_cast<std::size_t>(c)]));
        QTableWidget* grid = Table(panel, names[s], kExportColumns - 1, heads);
        const auto& rows = t.rows[static_cast<std::size_t>(s)];
        grid->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            Fill(grid, static_cast<int>(r), 0, rows[r].number);
            Fill(grid, static_cast<int>(r), 1, rows[r].name);
            for (int c = 3; c < kExportColumns; ++c)
                Fill(grid, static_cast<int>(r), c - 1,
                     rows[r].unset[static_cast<std::size_t>(c)]
                         ? std::string(kExportNoFigure)
                         : GeneralText(rows[r].energy[static_cast<std::size_t>(c)], sign));
        }
        // The division comes first and drops the remainder: 400 / 15 is 26, doubled to 52 pixels.
        grid->setColumnWidth(0, 400 / kTwipsPerPixel * 2);
        grid->setColumnWidth(1, 3000 / kTwipsPerPixel);
        layout->addWidget(grid);
    }
    auto* buttons = new QHBoxLayout;
    auto* excel = new QPushButton(Q(T(services.texts, kExcel)), panel);
    excel->setObjectName("ToExcel2");
    auto* cancel = new QPushButton(Q(TextOrDefault(services.texts, 10384, "avbryt")), panel);
    cancel->setObjectName("hideprewie3");
    buttons->addWidget(excel);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The preview holds its own copy: the analysis may change under it.
    auto copy = std::make_shared<TotalAnalysClass>(a);
    // Both captures are by value, so a click long after this function has returned still has its
    // analysis and services. The workbook thus matches the preview on show.
    QObject::connect(excel, &QPushButton::clicked, panel, [copy, services] { ExportAnalysisWorkbook(*copy, services); });
    // Only hides the panel; it stays alive with its copy until its parent deletes it.
    QObject::connect(cancel, &QPushButton::clicked, panel, [panel] { panel->hide(); });
    return panel;
}

// Keeps at most one result window per parent by closing earlier ones among its direct children.
// Without a parent there is nothing to search, and earlier windows stay open. The analysis is
// passed non-const because the window's constructor writes the step count into it.
void OpenAnalysisResults(QWidget* parent, TotalAnalysClass& working, const AnalysisResultServices& services) {
    if (parent)
        for (TotalAnalysResultat* old : parent->findChildren<TotalAnalysResultat*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Closing hides the old window at once, while deleteLater leaves its destruction to
            // the event loop, so a handler of that window still running can finish.
            old->close();
            old->deleteLater();
        }
    auto* w = new TotalAnalysResultat(working, services, parent);
    // The window is not modal and show returns at once, so it must free itself when the user
    // closes it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    w->show();
}

}  // namespace kd7
