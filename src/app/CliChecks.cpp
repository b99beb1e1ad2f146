#include "app/CliChecks.h"

#include "analysis/series/ParametricStudy.h"
#include "model/analysis/TotalAnalysAtgardClass.h"
#include "model/analysis/TotalAnalysClass.h"
#include "output/report/ReportDefinition.h"
#include "output/report/ReportDocument.h"
#include "platform/DocxDocument.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/WordedError.h"
#include "session/HeadlessSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

std::string Num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

fs::path Resolved(const fs::path& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    if (ec) return p;
    const fs::path c = fs::weakly_canonical(a, ec);
    return ec ? a.lexically_normal() : c;
}

// A field's text as a number in the measure's own notation (a decimal comma
// too): nothing when it is no number at all, such as a file name or "*".
std::optional<double> FieldNumber(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b < e && s[b] == '+') ++b;
    double v = 0;
    const auto r = std::from_chars(s.data() + b, s.data() + e, v);
    if (r.ptr == s.data() + b) return std::nullopt;
    // A value beyond the double range parses as out of range: not finite for the user.
    if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return v;
}

}  // namespace

namespace {

// One reading of a language file: the name asked for, the file read.
struct Reading {
    Language language;
    std::string found;
};

// Every CliTexts of a run (there are several) and the run's session take the
// one reading of its language file instead of reading and decoding it again.
const Reading& ReadingOf(const std::string& languageFile) {
    static std::mutex mutex;
    static std::map<std::string, Reading> readings;
    std::lock_guard lock(mutex);
    auto at = readings.find(languageFile);
    if (at == readings.end()) {
        Reading r;
        r.found = languageFile;
        r.language.SetLanguage(r.found, ProgramDataFolder() / "language");
        at = readings.emplace(languageFile, std::move(r)).first;
    }
    return at->second;
}

}  // namespace

CliTexts::CliTexts(const std::string& languageFile) : language_(ReadingOf(languageFile).language) {}

std::shared_ptr<SharedLanguageTexts> CliLanguageReading(const std::string& languageFile) {
    const Reading& r = ReadingOf(languageFile);
    // A file found under another name is read by the session itself, which
    // then knows the name it read.
    if (r.found != languageFile) return nullptr;
    return ShareLanguageReading(r.language, languageFile);
}

namespace {

// %1, %2, ... replaced by `args` in one pass, so that an argument holding
// "%2" (a file name may) stays as it is; an argument the text has no mark
// for follows it.
std::string Filled(const std::string& t, std::initializer_list<std::string> args) {
    const std::vector<std::string> a(args);
    std::vector<bool> used(a.size(), false);
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::size_t k = i + 1 < t.size() && t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9'
                                  ? static_cast<std::size_t>(t[i + 1] - '1')
                                  : a.size();
        if (k < a.size()) {
            out += a[k];
            used[k] = true;
            ++i;
        } else {
            out += t[i];
        }
    }
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!used[k]) out += " " + a[k];
    return out;
}

}  // namespace

std::string CliTexts::operator()(int nr, std::initializer_list<std::string> args) const {
    std::string t = language_.Strings(nr);
    // Without its language file the program still says which text and what.
    if (t.empty()) t = "[" + std::to_string(nr) + "]";
    return Filled(t, args);
}

std::string CliTexts::Or(int nr, std::string_view english, std::initializer_list<std::string> args) const {
    std::string t = language_.Strings(nr);
    if (t.empty() || t == "<" + std::to_string(nr) + ">") t = english;
    return Filled(t, args);
}

std::string CliTexts::Reason(const std::exception& e) const {
    const std::function<std::string(int)> texts = [this](int nr) { return language_.Strings(nr); };
    return ReasonIn(e, texts);
}

std::string CliLanguageFile(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--language") == 0 && std::strcmp(argv[i + 1], "sv") == 0) return "svenska.cod";
    return "english.cod";
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec) && !ec) return true;
    return Resolved(a) == Resolved(b);
}

std::optional<std::string> OutputOverInput(const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs,
                                           const CliTexts& t) {
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        if (outputs[o].path.empty()) continue;
        for (const NamedPath& in : inputs)
            if (!in.path.empty() && SameFile(outputs[o].path, in.path))
                return t(15000, {outputs[o].option, in.path.string()});
        for (std::size_t k = 0; k < o; ++k)
            if (!outputs[k].path.empty() && SameFile(outputs[o].path, outputs[k].path))
                return t(15001, {outputs[k].option, outputs[o].option, outputs[o].path.string()});
    }
    return std::nullopt;
}

std::optional<std::string> CheckNumber(const std::string& field, double v, double lo, double hi, const CliTexts& t) {
    constexpr double kFloatTop = std::numeric_limits<float>::max();
    if (!std::isfinite(v) || std::fabs(v) > kFloatTop) return t(15002, {field, Num(v)});
    if (v < lo || v > hi) return t(15003, {field, Num(v), Num(lo), Num(hi)});
    return std::nullopt;
}

std::optional<std::string> CheckStudyRange(StudyParameter p, double min, double max, double step, const CliTexts& t) {
    // The angle turns the building (degrees); the others are factors on
    // U-values, solar gains, internal heat and flows, none of them negative.
    const bool angle = p == StudyParameter::Angle;
    const double lo = angle ? -360 : 0, hi = angle ? 360 : 1000;
    if (auto bad = CheckNumber("--study-range MIN", min, lo, hi, t)) return bad;
    if (auto bad = CheckNumber("--study-range MAX", max, lo, hi, t)) return bad;
    if (auto bad = CheckNumber("--study-range STEP", step, -hi + lo, hi - lo, t)) return bad;
    if (min > max) return t(15004, {"--study-range", Num(min), Num(max)});
    if (!(step > 0)) return t(15005, {"--study-range"});
    return std::nullopt;
}

std::optional<std::string> CheckMeasureNumbers(TotalAnalysÅtgärdClass& m, int nr, const CliTexts& t) {
    const std::string which = std::to_string(nr);
    // The climate-control measure's first field names a system file.
    const bool fileField = m.typ == 6 && m.UnderTyp == 1;
    for (int k = 1; k <= m.DataAntal(); ++k) {
        if (k == 1 && fileField) continue;
        const std::optional<double> v = FieldNumber(m.Data(k));
        if (v && (!std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()))
            return t(15016, {which, std::to_string(k), m.Data(k)});
    }
    // Facades (2), roof (4) and slab (5) change a U-value by their first
    // field: 1 a factor, 2 an added layer's U-value, 3 the new U-value,
    // 4 a reduction in per cent, 5 added insulation in mm.
    if (m.typ != 2 && m.typ != 4 && m.typ != 5) return std::nullopt;
    const std::optional<double> v = m.DataAntal() >= 1 ? FieldNumber(m.Data(1)) : std::nullopt;
    const double x = v.value_or(0);
    constexpr double kHighestU = 10;  // W/m²K: above any single glazing
    switch (m.UnderTyp) {
    case 1:
        if (x < 0) return t(15018, {which, Num(x)});
        break;
    case 2:
    case 3:
        if (!(x > 0) || x > kHighestU) return t(15017, {which, Num(x), Num(kHighestU)});
        break;
    case 4:
        if (x < 0 || x > 100) return t(15019, {which, Num(x)});
        break;
    case 5:
        if (x < 0) return t(15020, {which, Num(x)});
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<std::string> CheckAnalysisNumbers(const TotalAnalysClass& a, const CliTexts& t) {
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* filed = a.ÅtgärdIfAny(i);
        if (!filed) continue;
        TotalAnalysÅtgärdClass m = *filed;  // the check reads its fields through the growing accessor
        if (auto bad = CheckMeasureNumbers(m, i, t)) return t(15024, {*bad});
    }
    return std::nullopt;
}

std::optional<std::string> CheckColumnRange(int first, int last, const CliTexts& t) {
    constexpr int kLastColumn = 16384;  // XFD, a workbook's last column
    if (first > kLastColumn || last > kLastColumn) return t(15008, {"--series-columns"});
    if (first > last) return t(15007, {"--series-columns"});
    return std::nullopt;
}

std::optional<std::string> CheckReadable(const fs::path& f, const CliTexts& t) {
    try {
        // Opened as the reader opens it, nothing of it read but a byte.
        (void)ReadFileBytes(f, 0);
    } catch (const FileError& e) {
        if (e.fault() != FileFault::TooLarge) return t(15014, {f.string(), t.Reason(e)});
    }
    return std::nullopt;
}

std::optional<std::string> CheckExportTemplate(const fs::path& f, const CliTexts& t) {
    constexpr std::uintmax_t kLargestTemplate = 4u << 20;
    std::string text;
    try {
        const Bytes b = ReadFileBytes(f, kLargestTemplate);
        text.assign(b.begin(), b.end());
    } catch (const FileError& e) {
        return t(15014, {f.string(), t.Reason(e)});
    }
    // A template is text whose lines carry its settings as <Name> fields.
    static const char* const kSettings[] = {"<Orientation>", "<TemplateName>", "<MakeExcelSheet>", "<AddHeader>",
                                            "<Energyneed>",  "<Powerneed>",    "<BoughtEnergy>",   "<HeatBalance>"};
    const bool settings = std::any_of(std::begin(kSettings), std::end(kSettings),
                                      [&text](const char* s) { return text.find(s) != std::string::npos; });
    if (!settings || text.find('\0') != std::string::npos) return t(15012, {f.string()});
    return std::nullopt;
}

std::optional<std::string> CheckReportDefinition(const fs::path& f, const CliTexts& t) {
    if (auto bad = CheckReadable(f, t)) return bad;
    std::string head;
    try {
        const Bytes b = ReadFileBytes(f);
        head.assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(b.size(), 8)));
    } catch (const FileError& e) {
        return t(15014, {f.string(), t.Reason(e)});
    }
    // A .docx (a zip archive) or a binary .doc.
    if (head.rfind("PK\x03\x04", 0) == 0 || head.rfind("\xD0\xCF\x11\xE0", 0) == 0) return t(15013, {f.string()});
    // A definition that cannot be read is told now, not after the calculation.
    const ReportDefinitionRead r = OpenReportDefinition(f, [&t](int n) { return t.Or(n, ""); });
    if (!r.definition) return f.string() + ": " + r.message;
    return std::nullopt;
}

std::optional<std::string> CheckWritable(const fs::path& f, const CliTexts& t) {
    try {
        CheckFileWritable(f);
    } catch (const FileError& e) {
        return t(15015, {f.string(), t.Reason(e)});
    }
    return std::nullopt;
}

std::optional<std::string> CheckReportDocument(const fs::path& definition, const std::string& templateFile,
                                               const std::string& reportTo, const CliTexts& t) {
    const ReportDefinitionRead r = OpenReportDefinition(definition);
    if (!r.definition) return std::nullopt;  // told by CheckReportDefinition
    ReportDefinition d = *r.definition;
    if (!templateFile.empty()) d.templateFile = templateFile;
    if (d.templateFile.empty()) return std::nullopt;  // a wrong call, told where the report is made
    if (auto bad = CheckReadable(d.templateFile, t)) return bad;
    try {
        (void)DocxDocument::Open(d.templateFile);
    } catch (const std::exception&) {
        return t.Or(19641, "%1 is not a word-processor document (.docx): it cannot be the report's template.",
                    {d.templateFile});
    }
    const fs::path report = reportTo.empty() ? ReportFileOf(d) : fs::path(reportTo);
    if (SameFile(report, d.templateFile))
        return t.Or(12638, "The report cannot be written over its template %1", {d.templateFile});
    return CheckWritable(report, t);
}

std::optional<FileLock> LockForWriting(const fs::path& f, const CliTexts& t, std::string* why) {
    FileLock::Failure failure{};
    int error = 0;
    std::optional<FileLock> lock = FileLock::Take(f, kCliLockWait, &failure, &error);
    if (!lock) {
        // The real cause: a missing folder, one that cannot be written, or the system's own reason.
        const LockFailureWording w = LockFailureWordingOf(failure, error);
        *why = t.Or(w.text, w.builtIn, {f.string(), error ? std::strerror(error) : ""});
    }
    return lock;
}

bool WriteCopy(const fs::path& f, const CliTexts& t, std::string* refused, const PathTest& ownKind,
               const PathTest& write) {
    const std::optional<FileLock> lock = LockForWriting(f, t, refused);
    if (!lock) return false;
    struct stat st {};
    const bool there = ::lstat(f.c_str(), &st) == 0;
    if (there ? !S_ISREG(st.st_mode) || !ownKind(f) : errno != ENOENT) {
        *refused = t(15011, {f.string()});
        return false;
    }
    return write(f);
}

}  // namespace kd7
