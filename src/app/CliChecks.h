#pragma once
// The checks of a kd7calc call before anything is calculated or written:
// no output over a file the run reads, numbers that are finite and within
// their quantity's bounds, files of the kind the option takes. Each check
// gives the message the user is told (in the program's language) or nothing.
#include "platform/FileLock.h"
#include "settings/language/Language.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class TotalAnalysÅtgärdClass;
class TotalAnalysClass;
enum class StudyParameter;

// The texts of kd7calc's own checks from the language file.
class CliTexts {
public:
    explicit CliTexts(const std::string& languageFile);
    // Text `nr` with %1, %2, ... replaced by `args`.
    std::string operator()(int nr, std::initializer_list<std::string> args = {}) const;
    // The same with `english` standing in where the language file has no text `nr`.
    std::string Or(int nr, std::string_view english, std::initializer_list<std::string> args = {}) const;
    // The reason of a file fault in this language (the program's own words
    // where it words the fault itself).
    std::string Reason(const std::exception& e) const;

private:
    Language language_;
};

struct SharedLanguageTexts;
// The run's reading of `languageFile` (the one CliTexts take) for the run's
// session to take instead of reading the file again; null when the session
// is to read it itself.
std::shared_ptr<SharedLanguageTexts> CliLanguageReading(const std::string& languageFile);

// The language file a call asks for ("--language sv"), else English.
std::string CliLanguageFile(int argc, char** argv);

// A file of the call with the option that names it ("" for the project file).
struct NamedPath {
    std::string option;
    std::filesystem::path path;
};

// True when both names reach one file: the same file after links are
// resolved, also a hard link, also a file that does not exist yet.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// An output that names an input of the run, or another output.
std::optional<std::string> OutputOverInput(const std::vector<NamedPath>& inputs,
                                           const std::vector<NamedPath>& outputs, const CliTexts& t);

// A number of the command line: finite, within the float range the
// calculation holds it in, and within [lo, hi].
std::optional<std::string> CheckNumber(const std::string& field, double v, double lo, double hi, const CliTexts& t);

// --study-range MIN:MAX:STEP for the parameter studied.
std::optional<std::string> CheckStudyRange(StudyParameter p, double min, double max, double step, const CliTexts& t);

// The numbers of a measure read from --measure: every data field that is a
// number is a finite one, and the envelope measures' U-values, factors,
// percentages and thicknesses are within their bounds.
std::optional<std::string> CheckMeasureNumbers(TotalAnalysÅtgärdClass& m, int nr, const CliTexts& t);

// The measures an analysis holds (a project file's own, as filed), each
// checked as a --measure is; the message names the project's analysis.
std::optional<std::string> CheckAnalysisNumbers(const TotalAnalysClass& a, const CliTexts& t);

// --series-columns FIRST:LAST as column numbers.
std::optional<std::string> CheckColumnRange(int first, int last, const CliTexts& t);

// Files an option reads: a regular file that can be read; an export template
// whose text holds the template's settings; a report definition that is no
// word-processor document.
std::optional<std::string> CheckReadable(const std::filesystem::path& f, const CliTexts& t);
std::optional<std::string> CheckExportTemplate(const std::filesystem::path& f, const CliTexts& t);
std::optional<std::string> CheckReportDefinition(const std::filesystem::path& f, const CliTexts& t);
// A file an option writes: its folder is there and writable, and the file is
// none that may not be replaced.
std::optional<std::string> CheckWritable(const std::filesystem::path& f, const CliTexts& t);

// The report document of a definition that has passed CheckReportDefinition:
// its template (`templateFile`, else the definition's) can be read and is a
// word-processor document, and the report (`reportTo`, else where the
// definition puts it) can be written and is not the template. Told before
// the calculation, which may be long.
std::optional<std::string> CheckReportDocument(const std::filesystem::path& definition,
                                               const std::string& templateFile, const std::string& reportTo,
                                               const CliTexts& t);

// How long a writer waits for another run writing the same file.
inline constexpr std::chrono::seconds kCliLockWait{120};

// The lock of a file this run writes: nothing, with `why` set, when another
// run held it for the whole wait or the lock file cannot be made.
std::optional<FileLock> LockForWriting(const std::filesystem::path& f, const CliTexts& t, std::string* why);

// Writes a copy through `write`, locked against another run writing the
// same name. A file of that name is replaced only when `ownKind` says it is
// of the kind the program writes there (an earlier run's project copy);
// anything else (a user's text of the name) is never replaced. False with
// `refused` set when it was not written for that; false with `refused` empty
// when `write` failed (it has told why).
using PathTest = std::function<bool(const std::filesystem::path&)>;
bool WriteCopy(const std::filesystem::path& f, const CliTexts& t, std::string* refused, const PathTest& ownKind,
               const PathTest& write);

}  // namespace kd7
