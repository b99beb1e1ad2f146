#pragma once
// The report generator's run window: a report instruction, its template
// and the report file, and "Generate". Thin over `RunReportGeneration`:
// the projects of the report are calculated in sessions of their own under
// a progress with a stop button, the open project is only read, and the
// finished report is opened.
#include "base/Texts.h"
#include "output/report/ReportDocument.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ReportDocumentWindow;
}

namespace kd7 {

class Language;
class UserDialogs;

struct ReportDocumentServices {
    UserDialogs* ui = nullptr;
    std::function<const KD7module&()> project;  // the open project, as it is
    const Language* language = nullptr;
    SessionFactory sessions;
    kd7::Texts text;
    // Opens the finished report (the desktop's own program for .docx).
    std::function<bool(const std::filesystem::path&)> openDocument;
    std::filesystem::path reportsFolder;  // the report-diagram files, and the first folder offered
    char decimalSign = '.';               // of the values put in
    DiagramPictureMaker pictures;  // none: `DesktopDiagramPicture`
};

// The desktop's diagram picture: the chart of the diagram's report-diagram
// file drawn with the chart toolkit as the designer draws it, fitted to the
// placeholder; a diagram without a file gets its staples as stacked bars.
std::optional<Bytes> DesktopDiagramPicture(DiagramPicture& picture);

class ReportDocumentWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportDocumentWindow(ReportDocumentServices services, QWidget* parent = nullptr);
    ~ReportDocumentWindow() override;

    void setDefinition(const std::filesystem::path& file);
    void setTemplate(const std::filesystem::path& file);
    void setReport(const std::filesystem::path& file);
    // "Generate": true when a report was written.
    bool generate();
    const ReportRunResult& lastRun() const { return last_; }

private:
    std::string text(int n, const char* fallback) const;
    void browse(int what);

    ReportDocumentServices s_;
    std::unique_ptr<Ui::ReportDocumentWindow> ui_;
    ReportRunResult last_;
};

}  // namespace kd7
