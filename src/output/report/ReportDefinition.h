#pragma once
// A report definition ("report instruction"): the template variables, user
// equations, free texts, diagrams and simulation files of one report and
// where the report goes, and its ".KD7Report" file: Windows-1252, CR LF, the
// separator alone on the first line, then key S value lines.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// The separator a program starts with: "¤" (byte 0xA4 on disk).
inline const std::string kDefaultReportSeparator = "¤";

struct TemplateVariable {
    std::string name;         // template name
    int number = 0;           // catalogue number
    std::string description;
    std::string code;         // six-digit code string
    std::string reserved;
    bool operator==(const TemplateVariable&) const = default;
};

struct UserEquation {
    std::string name;
    std::string definition;
    std::string sortText;  // shown in the editor, not filed
    bool operator==(const UserEquation&) const = default;
};

struct FreeTextEntry {
    std::string text, name;
    bool operator==(const FreeTextEntry&) const = default;
};

struct StapleRef {
    int file = 0;
    std::string text;
    int labelKind = 0;
    bool operator==(const StapleRef&) const = default;
};

struct LevelRef {
    std::int32_t colour = 0;
    std::string name;  // the template name whose value gives the level's height
    int textKind = 0;
    std::string info;
    bool operator==(const LevelRef&) const = default;
};

struct ReportDiagram {
    static constexpr int kMax = 5;
    std::string mallName;           // `MallNameGraph`
    std::string name;               // `NameGraph`
    std::string refObjectVariable;  // `RefObjectVariable`
    int levels = 1;                 // `NrOfLevelsv`, 1..5
    int staples = 1;                // `NrOfStapesv`, 1..5
    std::array<StapleRef, kMax + 1> staple{};                                // 1..5
    std::array<std::array<LevelRef, kMax + 1>, kMax + 1> level{};           // [staple][level], 1..5
    std::array<int, 5> yAxis{};                                              // `Yax`
    bool operator==(const ReportDiagram&) const = default;
};

struct ReportDefinition {
    static constexpr int kMaxItems = 999;
    std::string separator = kDefaultReportSeparator;
    int multireport = 0;
    bool refFileOption = true;  // the first reference option
    std::string referenceFile;
    std::vector<std::string> refFiles;  // simulation files, 1.. as 0..
    std::string saveArea;
    int saveReport = 0;
    std::string reportName = "KD7Outfile.doc";
    std::string stdUrl;
    std::string templateFile;
    std::vector<ReportDiagram> diagrams;
    std::vector<TemplateVariable> variables;
    std::vector<FreeTextEntry> freeTexts;
    std::vector<UserEquation> equations;

    // Free text i (1..), empty when there is none.
    std::string FreeText(int i) const;
    bool operator==(const ReportDefinition&) const = default;
};

// The first text of the definition that holds `sign`, as the warning's
// title; nothing when none holds it. Every text the file keeps between
// separators is searched, user-equation names and free texts included; the
// texts that run to the end of their line (an equation's definition, a
// variable's reserved text) are not, as they survive the separator.
std::optional<std::string> SeparatorConflict(const ReportDefinition& d, const std::string& sign);

// `CheckMallName`: 0 the name may be used; 1 another template variable,
// diagram or equation has it; 2 it holds the separator (`message` then says
// so); 3 it is a level reference name. `identity` 1000 + i, 2000 + i,
// 3000 + i (1-based) names the element under test, 0 a new name.
int CheckMallName(const ReportDefinition& d, const std::string& name, int identity, std::string* message = nullptr);

// The file's bytes. Refused (nothing, `why` tells) when a text holds the
// separator or a line break, which would split its line on reading.
std::optional<std::string> ReportDefinitionBytes(const ReportDefinition& d, std::string* why = nullptr);
// Writes the file atomically; false with `why` when refused or not written.
bool SaveReportDefinition(const ReportDefinition& d, const std::filesystem::path& file, std::string* why = nullptr);

struct ReportDefinitionRead {
    std::optional<ReportDefinition> definition;  // nothing when refused
    std::string message;                         // why it was refused
};
// Reads a definition from the file's bytes; a refused file gives no
// definition, so the caller keeps the one it holds. Why, in the language of
// `said` (English without one).
ReportDefinitionRead ReadReportDefinition(const std::string& bytes, const Texts& said = {});
ReportDefinitionRead OpenReportDefinition(const std::filesystem::path& file, const Texts& said = {});

}  // namespace kd7
