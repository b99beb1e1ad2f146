#pragma once
// The report document: the values of a report definition read for the open
// project and for the definition's simulation files, the placeholders of
// the consultant's word-processor template replaced by them, the diagram
// pictures put where the template marks them, and the run's log. The
// template is read, never written: the report is a new document.
#include "base/Texts.h"
#include "output/report/ReportDefinition.h"
#include "platform/BinaryIO.h"
#include "platform/DocxDocument.h"
#include "print/EnergyDistributionPage.h"
#include "session/ParallelRuns.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class Language;
class ProgramSettings;

// The decimal sign a report's values are written in: the system's.
char ReportDecimalSign(const ProgramSettings& settings);
struct KD7module;

// The most simulation files one report reads.
inline constexpr int kMaxReportFiles = 31;

// The held values of one project (a slot): 0 the reference project, 1.. the
// simulation files.
struct ReportSlot {
    std::string name;                    // the file, or "Present" for the open project
    bool read = false;                   // false: the file gave no values
    std::string message;                 // why it gave none
    std::vector<std::string> variables;  // one per template variable
    std::vector<std::string> equations;  // one per user equation
    // The variables as the economy reference sees them (the reference
    // project's slot only): the economy reference value where there is one.
    std::vector<std::string> economyReference;
    // The project's seven identity texts (commission number, project,
    // customer, customer reference, our reference, description, date).
    std::vector<std::string> identity;
};

struct ReportReading {
    std::vector<ReportSlot> held;     // 0 .. files
    int files = 0;                     // simulation files read
    std::vector<std::string> loadView;  // what was read, line by line
    std::vector<std::string> messages;  // what the user is told
};

// The values of every template variable and user equation of `d` for one
// calculated project.
// The texts are in `decimalSign`.
ReportSlot ReportSlotOf(const ReportDefinition& d, const KD7module& p, const Language& language, std::string name,
                        char decimalSign = '.');

// `ReadData`: slot 0 from the open project as it is (no new calculation),
// or from the reference file when the definition names one; each simulation
// file read into a session of its own and calculated twice there, on the
// runner. The open project is only read.
ReportReading ReadReportData(const ReportDefinition& d, const KD7module& open, const Language& language,
                             const SessionFactory& sessions, const ParallelOptions& options = {},
                             char decimalSign = '.');

// The value tables of the placeholder replacement.
struct ReportValueTable {
    int files = 0;  // the highest slot an indexed placeholder may name
    std::vector<std::string> variableNames, equationNames;
    std::vector<std::vector<std::string>> variableValues, equationValues;  // [i][slot]
};
ReportValueTable ValueTableOf(const ReportDefinition& d, const ReportReading& r);

// Every placeholder of the body, the headers and the footers replaced, one
// paragraph at a time: a name followed by "[j]" takes slot j's value, the
// name alone slot 0's; case-sensitive; never across paragraphs. A value that
// holds its own name is put in once.
void ReplacePlaceholders(DocxDocument& doc, const ReportValueTable& values);

// A drawing object whose alternative text holds "idname:", "fontsize:" or
// "fontname:" lines.
struct DiagramPlaceholder {
    DocxDrawing drawing;
    std::string id;  // in lower case
    int fontSize = 6;
    std::string fontName = "Arial";
};
// The placeholders of the document; a line that gives nothing is told in
// `messages` ("Error in def of diagram ...", in the language of `texts`).
std::vector<DiagramPlaceholder> DiagramPlaceholders(const DocxDocument& doc, std::vector<std::string>& messages,
                                                    const Texts& texts = {});

// The bars of a report diagram: per staple its levels' values and colours.
// A staple's file number 0 reads the reference project, 1 the economy
// reference, 2 and up the simulation files in list order.
struct DiagramStaple {
    std::string text;
    std::vector<double> values;
    std::vector<std::int32_t> colours;  // 0x00BBGGRR
    // Each level's name: its own text, else its variable's description, else
    // the variable's name.
    std::vector<std::string> levelNames{};
};
std::vector<DiagramStaple> DiagramStaplesOf(const ReportDiagram& g, const ReportDefinition& d, const ReportReading& r);
// The staples as the chart toolkit's stacked-bar plan (one bar a staple
// under its text, one series a level named in the legend, the value axis
// from 0 to a round top with its numbers).
PageChartPlan DiagramChartPlan(const std::vector<DiagramStaple>& staples);
// A plain stacked-bar picture of the staples (no texts), as PNG: what the
// report gets where no chart toolkit draws (kd7calc).
Bytes DiagramPicturePng(const std::vector<DiagramStaple>& staples, int width, int height);

class Graph;
class Legends;

// What a diagram's picture is drawn from.
struct DiagramPicture {
    const ReportDiagram& diagram;
    const DiagramPlaceholder& placeholder;
    std::vector<DiagramStaple> staples;  // the diagram's own staple description
    // The chart of the diagram's report-diagram file, filled with the
    // report's values; null when the diagram names no file (the staples are
    // drawn then).
    Graph* graph = nullptr;
    Legends* legends = nullptr;
    int width = 0, height = 0;  // pixels
    std::vector<std::string> notes{};  // what the picture could not show
    Texts text{};  // the language of the notes
};
// The picture of a diagram, PNG; none: the diagram is left out.
using DiagramPictureMaker = std::function<std::optional<Bytes>(DiagramPicture&)>;
// The picture where no chart toolkit draws: the chart of the diagram's file
// without its texts (told in `notes`), else the plain staple picture.
std::optional<Bytes> PlainDiagramPicture(DiagramPicture& picture);

struct ReportGeneration {
    bool ok = false;
    std::filesystem::path report, log;
    std::vector<std::string> messages;
    // The diagrams of the template the report went without (their names).
    std::vector<std::string> missingDiagrams;
};

// Where the definition puts its report: its report name in its folder
// (the folder of the template when it names none), as .docx.
std::filesystem::path ReportFileOf(const ReportDefinition& d);

// The run's log: "VariableFileNr=", then per slot the variables and
// equations, fields separated by TAB.
std::string ReportLogText(const ReportDefinition& d, const ReportReading& r);

// The generation run after the reading: the template read, the placeholders
// replaced, every diagram placeholder of a known diagram given its picture
// (an unknown identity is told and skipped), the report and the log beside
// it written atomically. The template itself is only read. A diagram that
// names a report-diagram file is drawn from that file's chart, looked for in
// `diagramFolders` in order; a file that cannot be used is told ("Error in
// def of diagram ...") and the diagram is left out. The messages are in the
// language of `texts`.
ReportGeneration GenerateReportDocument(const ReportDefinition& d, const ReportReading& r,
                                        const std::filesystem::path& templateFile, const std::filesystem::path& report,
                                        const DiagramPictureMaker& pictures = {},
                                        const std::vector<std::filesystem::path>& diagramFolders = {},
                                        const Texts& texts = {});

class UserDialogs;

// The whole run as the generator's window starts it: the definition read
// (the template and the report file as given, else the definition's), the
// projects read with a progress that has a stop, the report written, and
// what the run has to say told after it. A stopped reading writes nothing.
struct ReportRunRequest {
    std::filesystem::path definition;
    std::filesystem::path templateFile;  // empty: the definition's
    std::filesystem::path report;        // empty: `ReportFileOf` the definition
    // Where the report-diagram files are: the reports folder; the
    // definition's own folder is looked in after it.
    std::filesystem::path reportsFolder;
    std::string progressTitle = "Report";
    unsigned threads = 0;
    char decimalSign = '.';  // of the values put in
};
struct ReportRunResult {
    bool stopped = false;
    std::string refused;  // why the definition could not be read
    ReportReading reading;
    ReportGeneration generation;
};
ReportRunResult RunReportGeneration(const ReportRunRequest& request, const KD7module& open, const Language& language,
                                    const SessionFactory& sessions, UserDialogs& ui,
                                    const DiagramPictureMaker& pictures = {});

}  // namespace kd7
