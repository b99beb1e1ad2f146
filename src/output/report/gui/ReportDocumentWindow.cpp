/*
 * Runs the report generator from a small dialog and supplies the diagram pictures that go into the
 * report. The user names an instruction, a template and a report file, by typing or through
 * browse(), and generate() turns the fields into one ReportRunRequest for RunReportGeneration. The
 * result is kept in last_, from which the list and the messages are filled. DesktopDiagramPicture
 * is handed to the run as its picture maker unless the caller supplied another.
 */
#include "output/report/gui/ReportDocumentWindow.h"

#include "ui_ReportDocumentWindow.h"

#include "output/report/ReportDiagramChart.h"
#include "output/report/gui/ChartControl.h"
#include "platform/PngImage.h"
#include "platform/UserDialogs.h"
#include "print/gui/ChartImages.h"
#include "results/gui/charts/ChartDrawing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kd7 {

// There are two routes to a picture. With both a graph and its legends, the chart is drawn and
// then fitted to the placeholder; if either is missing, the staples are drawn as a chart plan
// directly at the placeholder's size.
std::optional<Bytes> DesktopDiagramPicture(DiagramPicture& pic) {
    if (!pic.graph || !pic.legends) {
        const std::optional<ChartImage> img = RenderChartPlan(DiagramChartPlan(pic.staples), pic.width, pic.height);
        if (!img) return std::nullopt;
        return EncodePng(img->width, img->height, img->pixels);
    }
    // Drawn at the size the chart was designed for, then fitted to the
    // placeholder, as a pasted chart picture fills its shape: the plot
    // rectangle and a placed legend keep their place.
    ChartControl view;
    // Takes the place of real dialogs during the drawing, so that messages are gathered without
    // stopping the run. They then go into pic.notes, each led by the diagram's name and a colon.
    CollectedDialogs said;
    view.draw(*pic.graph, *pic.legends, said);
    for (const std::string& m : said.said) pic.notes.push_back(pic.diagram.mallName + ": " + m);
    const QImage img = view.paintInto();
    // The picture is stretched without keeping its proportions: 800 by 400 fitted to 400 by 400 is
    // halved in width alone. The conversion to ARGB32 makes each pixel one 32-bit value, which the
    // cast to QRgb below depends on.
    const QImage fitted = img.scaled(pic.width, pic.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // The casts come before the multiplication, so the product is formed in size_t and not in int.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(fitted.width()) * static_cast<std::size_t>(fitted.height()));
    for (int row = 0; row < fitted.height(); ++row) {
        // Copied row by row through constScanLine, so the copy does not depend on how QImage lays
        // out its rows. In a picture 300 wide, row 2 begins at index 600 of px.
        const auto* line = reinterpret_cast<const QRgb*>(fitted.constScanLine(row));
        std::copy(line, line + fitted.width(), px.begin() + static_cast<std::ptrdiff_t>(row) * fitted.width());
    }
    return EncodePng(fitted.width(), fitted.height(), px);
}

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path P(const QLineEdit* e) { return std::filesystem::path(e->text().trimmed().toStdString()); }
}  // namespace

ReportDocumentWindow::ReportDocumentWindow(ReportDocumentServices services, QWidget* parent)
    : QDialog(parent), s_(std::move(services)), ui_(std::make_unique<Ui::ReportDocumentWindow>()) {
    ui_->setupUi(this);
    // The diagrams are drawn with the chart toolkit, at the placeholder's size.
    if (!s_.pictures) s_.pictures = DesktopDiagramPicture;
    setWindowTitle(Q(text(9012, "Report generator")));
    ui_->DefinitionLabel->setText(Q(text(9013, "Report instruction")));
    ui_->TemplateLabel->setText(Q(text(9014, "Template")));
    ui_->ReportLabel->setText(Q(text(9015, "Report file")));
    for (QPushButton* b : {ui_->DefinitionBrowse, ui_->TemplateBrowse, ui_->ReportBrowse})
        b->setText(Q(text(9016, "Browse...")));
    ui_->GenerateW->setText(Q(text(9017, "Generate")));
    ui_->CloseW->setText(Q(text(9018, "Close")));
    // The numbers 0, 1 and 2 stand for instruction, template and report in browse(), and they are
    // also the offset to the caption texts 9013, 9014 and 9015.
    connect(ui_->DefinitionBrowse, &QPushButton::clicked, this, [this] { browse(0); });
    connect(ui_->TemplateBrowse, &QPushButton::clicked, this, [this] { browse(1); });
    connect(ui_->ReportBrowse, &QPushButton::clicked, this, [this] { browse(2); });
    connect(ui_->GenerateW, &QPushButton::clicked, this, [this] { generate(); });
    connect(ui_->CloseW, &QPushButton::clicked, this, &QDialog::reject);
    // Generate only once a definition is named.
    auto enable = [this] { ui_->GenerateW->setEnabled(!ui_->DefinitionFile->text().trimmed().isEmpty()); };
    connect(ui_->DefinitionFile, &QLineEdit::textChanged, this, enable);
    // textChanged does not fire for the text a field starts with, so the button's first state has
    // to be set by hand.
    enable();
}

ReportDocumentWindow::~ReportDocumentWindow() = default;

std::string ReportDocumentWindow::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

void ReportDocumentWindow::setDefinition(const std::filesystem::path& f) { ui_->DefinitionFile->setText(Q(f.string())); }
void ReportDocumentWindow::setTemplate(const std::filesystem::path& f) { ui_->TempletFileName->setText(Q(f.string())); }
void ReportDocumentWindow::setReport(const std::filesystem::path& f) { ui_->ReportFile->setText(Q(f.string())); }

void ReportDocumentWindow::browse(int what) {
    if (!s_.ui) return;
    FileChoice c;
    c.mode = what == 2 ? FileChoice::Mode::Save : FileChoice::Mode::Open;
    c.title = text(9013 + what, "");
    c.folder = s_.reportsFolder;
    c.filter = what == 0   ? text(9023, "Report instructions (*.KD7Report)|*.KD7Report")
               : what == 1 ? text(9024, "Word-processor templates (*.docx;*.dotx;*.docm)|*.docx;*.dotx;*.docm")
                           : text(9025, "Word documents (*.docx)|*.docx");
    if (what == 2) c.suggestedName = "KD7Outfile.docx";
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    if (what == 0) setDefinition(*f);
    else if (what == 1) setTemplate(*f);
    else setReport(*f);
}

// Returns true once a report has been written. The checks after the run go from the earliest stop
// to the latest: a refused instruction, a stopped reading, then a failed writing, each with its
// own message.
bool ReportDocumentWindow::generate() {
    if (!s_.ui || !s_.project || !s_.language) return false;
    ReportRunRequest r;
    r.definition = P(ui_->DefinitionFile);
    r.templateFile = P(ui_->TempletFileName);
    r.report = P(ui_->ReportFile);
    r.reportsFolder = s_.reportsFolder;
    r.decimalSign = s_.decimalSign;
    r.progressTitle = text(9019, "Calculating the report's projects");
    if (r.definition.empty()) return false;
    ui_->LoadviewList->clear();
    // Override cursors are stacked for the whole application, so this call needs its matching
    // restore. It comes right after the run, before a message can open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    last_ = RunReportGeneration(r, s_.project(), *s_.language, s_.sessions, *s_.ui, s_.pictures);
    QApplication::restoreOverrideCursor();
    for (const std::string& line : last_.reading.loadView) ui_->LoadviewList->addItem(Q(line));
    if (!last_.refused.empty()) {
        s_.ui->message(text(9022, "The report instruction cannot be read: ") + last_.refused, "KD7", MessageIcon::Warning);
        return false;
    }
    if (last_.stopped) {
        s_.ui->message(text(9026, "The reading was stopped; the report was not written."));
        return false;
    }
    // What the run had to say, after it: the files that gave no values, the
    // diagram placeholders that were skipped.
    std::string said;
    // The messages of the reading come before those of the generation in the text shown. The
    // generation's are also added to the list, where they remain after the message is closed.
    for (const std::string& m : last_.reading.messages) said += m + "\n";
    for (const std::string& m : last_.generation.messages) said += m + "\n";
    for (const std::string& m : last_.generation.messages) ui_->LoadviewList->addItem(Q(m));
    if (!last_.generation.ok) {
        s_.ui->message(text(9021, "The report was not written.") + "\n" + said, "KD7", MessageIcon::Warning);
        return false;
    }
    if (!said.empty()) s_.ui->message(said, "KD7");
    ui_->LoadviewList->addItem(Q(text(9020, "The report has been written: ") + last_.generation.report.string()));
    if (s_.openDocument) s_.openDocument(last_.generation.report);
    return true;
}

}  // namespace kd7
