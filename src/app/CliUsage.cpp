/*
 * Builds the help text as one string, which the caller prints. A table pairs each option's typed
 * form with a numbered description, and the text function walks it in table order, between an
 * introduction and the exit statuses. The language-dependent texts go through the caller's
 * CliTexts, while the typed forms are printed as they stand. A word-wrapping helper appends
 * paragraphs and descriptions to the same growing string and ends each with a newline, so the text
 * function adds only the blank lines between blocks.
 */
#include "app/CliUsage.h"

#include "base/Texts.h"

#include <sstream>

namespace kd7 {

namespace {

// An option as it is typed, and its description (text number, English).
struct OptionHelp {
    // Never wrapped or translated: with the two spaces put before it, a form of more than 98
    // characters would run past kWidth. One entry may hold several options that share a
    // description, as --run-name and --run-comment do.
    const char* syntax;
    // A key for CliTexts::Or, not a position: 14884 and 15097 stand among the 185xx numbers, and
    // the order of the help is the order of the table.
    int text;
    const char* english;
};

// Feeds the help text only. The option readers in kd7calc.cpp compare their own strings, so an
// option added, renamed or given other values there must be changed here as well.
const OptionHelp kOptions[] = {
    {"--json", 18510,
     "print the figures as one JSON document (no progress, no notices), with the study, series, measures, analyses "
     "and report values as its members"},
    {"--language sv|en", 18511,
     "the language of the printed texts and the files written: sv Swedish, en English (the default)"},
    {"--site NAME", 18512,
     "built-in site of a new project: Malmö, Växjö, Göteborg, Stockholm (the default), Borlänge, Östersund, or 0..5; "
     "a project file keeps the site it was saved with"},
    {"--edition N", 14884,
     "the regulation edition of the run and of --save, chosen as the BBR settings window chooses it: 16, 19 to 22, "
     "24 to 33 (25 to 28 have no rules)"},
    {"--new SET --save FILE.kd7", 18513,
     "write a new project of a default input set (standard, office, dwelling, school) to FILE.kd7, calculated"},
    {"--measure SPEC", 18514,
     "rank a measure on a copy of the project (repeatable), e.g. "
     "type=2,sub=3,data=0.15;0,cost=50000,unit=0,life=2,facades=1;0;0;0 (keys type sub data cost unit life share "
     "roof facades zones name; cost in kr unless unit says, life a service-life class 1..3, zones=1:2;2:2 the cells "
     "time zone:area zone of --composed it is limited to)"},
    {"--measures PACKAGE", 18515,
     "rank a built-in package: office-new, office-renovation, school-new, school-renovation, flats-new, "
     "flats-renovation"},
    {"--standard-year SITE [--year typical|2015|2016|2018|2019]", 18516,
     "with --new: calculate on the standard-year climate of a site of the standard-climate site table (name or "
     "number), placed in the climate folder"},
    {"--climate-folder DIR", 15097,
     "read the climate files (numbered climates, standard years) from DIR instead of the program's climate folder, "
     "as the desktop program does after its climate folder is pointed out"},
    {"--all-variables FILE", 18517,
     "write every report variable of the calculated project with its values to FILE (tab-separated text)"},
    {"--generate-report FILE.KD7Report [--template FILE.docx] [--report-to FILE.docx]", 18518,
     "fill the report's word-processor template with the values of the calculated project and the report's "
     "simulation files; diagrams are drawn from their report-diagram files (the reports folder, then beside "
     "FILE.KD7Report), without their texts"},
    {"--report FILE.KD7Report", 18519,
     "print the template variables and user equations of a report definition with their values for the calculated "
     "project"},
    {"--export-workbook FILE.xlsx", 18520,
     "write the chosen results of the run as one run block into a new workbook"},
    {"--add-run FILE.xlsx", 18521,
     "add the run to a project workbook (started when it does not exist); the project is kept as "
     "<project>_<run>.kd7 beside its file"},
    {"--run-name NAME, --run-comment TEXT", 18522, "the run's name and comment in the project workbook"},
    {"--export-template FILE.ETF", 18523, "the results, their order and layout from an export template"},
    {"--series-template FILE.xlsx", 18524,
     "write the series workbook's input sheet from the project (a new workbook when FILE.xlsx does not exist) with "
     "its three output sheets"},
    {"--series FILE.xlsx [--series-columns B:F] [--series-output total,day,night]", 18525,
     "calculate every variant column of the sheet \"Input data\" on a copy of the project and write its results "
     "into the same column of the chosen output sheets (none chosen: calculated, nothing written)"},
    {"--study PARAM --study-range MIN:MAX:STEP [--study-quantity 0|1|2] [--study-export FILE.xlsx]", 18526,
     "parametric study of the building: PARAM uvalue, angle, solar, internal or flow stepped from MIN to MAX, one "
     "calculation of a copy per value; quantity 0 produced energy (the default), 1 or 2 all produced energy; the "
     "table is printed in kWh/m² and, with --study-export, written to a workbook"},
    {"--as-package", 18527, "also take the ranked measures one after the other as a package"},
    {"--auto-analysis", 18528,
     "run the automatic measures analysis of the project's analysis (or of the --measure/--measures list) on "
     "copies and print every candidate and step; the project itself is not changed"},
    {"--combinations", 18529,
     "the user's combination analysis of the same measures: each alone, then stage by stage on top of the most "
     "profitable combination so far"},
    {"--threads N", 18530,
     "with --auto-analysis or --combinations: calculate on N threads (all cores by default)"},
    {"--analysis-workbook FILE.xlsx", 18531,
     "with --auto-analysis: write the steps to a workbook (energy and cost, in profitability and in measure-number "
     "order)"},
    {"--analysis-tool-file DIR", 18532,
     "with --auto-analysis: write the outside total-method tool's input file KD7_to_belok.txt into DIR"},
    {"--composed FILE.kds", 18533,
     "with --auto-analysis or --combinations: the building analysed is the one composed of the batch "
     "description's zone projects"},
    {"--status", 18534, "show what this installation has (folders, data, climates)"},
    {"--make-climates DIR", 18535, "write the six built-in sites' climate files into DIR"},
    {"--make-link-file DIR", 18536,
     "write the climate link file (Standard_Link.prn) of the built-in sites into DIR"},
    {"--make-register DIR", 18537,
     "write the place register (as.bin) of the standard-climate window into DIR"},
    {"--help", 18538, "show this text"},
    {"--version", 18539, "show the program version"},
};

// Both the column and the test for a short option: a typed form fits beside its description with
// at most 14 characters, its two leading spaces included, which leaves at least one space between
// them.
constexpr std::size_t kIndent = 15;  // where a description starts
// Counted from the left edge, indent included, so a description has 85 characters a line and an
// unindented paragraph 100.
constexpr std::size_t kWidth = 100;  // the longest line

// `text` in lines of at most kWidth characters from `column` on, the first
// line going on from `line` (already `used` characters long).
void Wrapped(std::string& out, std::string line, std::size_t used, const std::string& text, std::size_t column) {
    // Reading by words drops the text's own line breaks and repeated spaces, so a translation
    // can't force a break here.
    std::istringstream words(text);
    // True while the current line has no word of this text yet. Such a word gets no space before
    // it and no width test, so one too long for a line stands uncut on its own instead of leaving
    // an empty line.
    bool first = true;
    for (std::string w; words >> w;) {
        // Characters, not bytes: in UTF-8 "Malmö" is six bytes but five characters wide, and
        // w.size() would break lines too early.
        const std::size_t n = CharCount(w);
        // The 1 is the space before the word. With used at 95, a word of 4 gives 100 and stays; a
        // word of 5 gives 101 and starts a new line.
        if (!first && used + 1 + n > kWidth) {
            out += line + "\n";
            line = std::string(column, ' ');
            used = column;
            // Without this the first word of the new line would get a space and stand one column
            // too far right.
            first = true;
        }
        // The comma keeps both steps under the if, so the count grows only when a space is added.
        if (!first) line += ' ', ++used;
        line += w;
        used += n;
        first = false;
    }
    // The loop writes a line only when the next word overflows it, so the last one is still
    // pending. For an empty text this writes just the given start, and the option's typed form
    // still appears.
    out += line + "\n";
}

}  // namespace

// Every Wrapped call passes a start, the width already used and the column for later lines; these
// must agree, or the first line breaks at another width than the rest.
std::string CliUsageText(const CliTexts& t) {
    std::string out = t.Or(18500, "Usage: kd7calc [options] [project.kd7]") + "\n\n";
    Wrapped(out, "", 0,
            t.Or(18501,
                 "Calculates a building's yearly energy use and prints what a consultant reads first: energy by part, "
                 "bought energy, design heating power and the energy balance. Without a project file it calculates a "
                 "new dwelling from the default input set."),
            0);
    out += "\n" + t.Or(18502, "Options:") + "\n";
    for (const OptionHelp& o : kOptions) {
        // "  --as-package" is 14 characters, so it is padded to 14, gets one space and its
        // description starts at column 15. "  --combinations" is 16, so its description goes
        // below. There the start passed to Wrapped holds a newline, and used is kIndent because
        // only the spaces after that newline count towards the width.
        const std::string syntax = std::string("  ") + o.syntax;
        const std::string text = t.Or(o.text, o.english);
        // A short option has its description beside it, a long one below it.
        if (CharCount(syntax) < kIndent) Wrapped(out, Padded(syntax, kIndent - 1) + " ", kIndent, text, kIndent);
        else Wrapped(out, syntax + "\n" + std::string(kIndent, ' '), kIndent, text, kIndent);
    }
    // The last description has ended its own line, so this newline makes the blank line before the
    // exit statuses.
    out += "\n";
    Wrapped(out, "", 0,
            t.Or(18503,
                 "Exit status: 0 done, 1 wrong call, 2 a file cannot be read or written, 3 the calculation did not "
                 "complete, or did not run (a climate that failed to load)."),
            0);
    return out;
}

}  // namespace kd7
