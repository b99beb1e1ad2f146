/*
 * Produces a report from a template: projects are read into slots of texts, the texts replace
 * names in the document, and diagram placeholders get pictures. Slot 0 is the reference, and slot
 * j is simulation file j counted from 1; the table, the diagrams and the log rely on this
 * numbering. Reading runs as parallel jobs on copies of the definition and language, and the
 * document is built only after they have ended. A project or diagram that fails leaves a message
 * and the rest goes on, whereas an error in the document itself ends the generation.
 */
#include "output/report/ReportDocument.h"

#include "analysis/EconomiClass.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDiagramChart.h"
#include "output/report/ReportEquations.h"
#include "settings/ProgramSettings.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/PngImage.h"
#include "platform/WordedError.h"
#include "platform/UserDialogs.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace kd7 {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The text of name i in one slot, or a static empty string when either is out of range. The
// reference stays valid only as long as the table does.
const std::string& At(const std::vector<std::vector<std::string>>& t, std::size_t i, int slot) {
    static const std::string kNone;
    if (i >= t.size() || slot < 0 || static_cast<std::size_t>(slot) >= t[i].size()) return kNone;
    return t[i][static_cast<std::size_t>(slot)];
}

// The distinct "name[j]" of a text with their slots j (digits only).
std::vector<std::pair<std::string, int>> SlotPlaceholders(const std::string& t, const std::string& name) {
    std::vector<std::pair<std::string, int>> out;
    const std::string open = name + "[";
    for (std::size_t at = t.find(open); at != std::string::npos; at = t.find(open, at + 1)) {
        std::size_t e = at + open.size();
        while (e < t.size() && e - (at + open.size()) < 4 && std::isdigit(static_cast<unsigned char>(t[e]))) ++e;
        // Passes over brackets without digits, with more than four digits or without a closing
        // bracket. The limit of four keeps stoi below from overflowing.
        if (e == at + open.size() || e >= t.size() || t[e] != ']') continue;
        const std::string ph = t.substr(at, e + 1 - at);
        // One entry per distinct placeholder is enough, as each is later replaced throughout the
        // paragraph. For the name "Area", the text "Area[2] Area[12] Area[2]" gives slots 2 and
        // 12.
        if (std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.first == ph; }))
            out.emplace_back(ph, std::stoi(t.substr(at + open.size(), e - at - open.size())));
    }
    return out;
}

// The leading number of a value text ("12,5 kWh"), 0 without one.
double NumberOf(const std::string& text) {
    // Gathers the characters a number can have, turning a comma into a point, and stops at the
    // first other one: "12,5 kWh" becomes "12.5".
    std::string s;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == 'E' || c == 'e') s += c;
        else if (c == ',' || c == '.') s += '.';
        else break;
    }
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // A text without a number gives 0 from strtod, and one too large for a double, such as
    // "1e999", gives infinity and is turned into 0 here.
    return std::isfinite(v) ? v : 0;
}

// The economy reference as the diagrams read it: a plain number.
std::string PlainNumber(double v) {
    char buf[64];
    // Writes the shortest form that reads back as the same double, with a point whatever the
    // locale. No terminating zero is written, so the string is built from the range.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

char ReportDecimalSign(const ProgramSettings& settings) {
    return settings.DecimalSign.empty() ? '.' : settings.DecimalSign[0];
}

// Turns one project into the texts the report needs, both for the open project and inside the
// parallel jobs. The variable, economy and equation lists follow the definition's order, so an
// index means the same entry in every slot.
ReportSlot ReportSlotOf(const ReportDefinition& d, const KD7module& p, const Language& language, std::string name,
                        char decimalSign) {
    EconomyComparison economy;
    // The comparison must be filled before the evaluator runs, because the sources below hold a
    // pointer to it.
    economy.Refresh(PricedEconomySettingsOf(p), p.results.YearResultSet, p.building.Bv_Totalyta);
    ReportSources src;
    src.project = &p;
    src.economy = &economy;
    src.decimalSign = decimalSign;
    // Words the language lacks leave the defaults of the sources in place.
    if (!language.YearWord().empty()) src.yearWord = language.YearWord();
    const int heavy[] = {371, 370, 369};
    for (int i = 0; i < 3; ++i) {
        const std::string t = language.Strings(heavy[i]);
        if (!t.empty()) src.heaviness[static_cast<std::size_t>(i)] = t;
    }
    const DataContainer catalogue;
    ReportEvaluator ev(d, catalogue, src);
    ReportSlot slot;
    slot.name = std::move(name);
    // Marks a slot with real values, as opposed to the empty one made for a file that failed.
    slot.read = true;
    for (std::size_t i = 0; i < d.variables.size(); ++i) {
        slot.variables.push_back(ev.VariableText(i));
        std::optional<double> ref;
        try {
            ref = catalogue.RefOf(d.variables[i].number, src);
        } catch (const std::out_of_range&) {
        }
        // A variable with no economy reference, or with a number the catalogue rejects, repeats
        // its ordinary text. The list therefore stays as long as the variables.
        slot.economyReference.push_back(ref ? PlainNumber(*ref) : slot.variables.back());
    }
    for (const UserEquation& e : d.equations) slot.equations.push_back(ev.ValueOfDataString(e.definition));
    for (int k = 1; k <= 7; ++k) {
        try {
            slot.identity.push_back(catalogue.FormatedValueStatus(k, "000000", src));
        } catch (const std::out_of_range&) {
            // A failed text still takes its place, so identity keeps seven entries and entry k - 1
            // belongs to row -k of the chart.
            slot.identity.emplace_back();
        }
    }
    return slot;
}

// Reads the reference into held[0] and the simulation files after it in their order. Files that
// fail still take a slot, so the positions do not shift.
ReportReading ReadReportData(const ReportDefinition& d, const KD7module& open, const Language& language,
                             const SessionFactory& sessions, const ParallelOptions& options, char decimalSign) {
    ReportReading r;
    // The jobs read their own copies: the caller's thread keeps its window
    // alive meanwhile, and what it changes then is not what the jobs read.
    const auto shared = std::make_shared<const std::pair<ReportDefinition, Language>>(d, language);
    std::vector<CalculationJob<ReportSlot>> jobs;
    auto job = [&](const std::filesystem::path& file) {
        CalculationJob<ReportSlot> j;
        j.project = file;
        j.runs = 2;
        j.changedInput = "Rapport Generator";
        // Runs while the calling thread goes on, so it captures by value. The shared pointer keeps
        // the copied definition and language alive as long as a job refers to them.
        j.take = [shared, file, decimalSign](ProjectSession& s) {
            return ReportSlotOf(shared->first, s.project(), shared->second, file.string(), decimalSign);
        };
        return j;
    };
    const Texts texts = [&language](int n) { return language.Strings(n); };
    const bool reference = !d.referenceFile.empty() && !d.refFileOption;
    // The reference has to be the first job, since its outcome is the first one taken below.
    if (reference) jobs.push_back(job(d.referenceFile));
    std::size_t n = d.refFiles.size();
    if (n >= static_cast<std::size_t>(kMaxReportFiles)) {
        r.messages.push_back(TextOrDefault(texts, 19640, "cant handle more than 32 files"));
        n = kMaxReportFiles;
    }
    for (std::size_t j = 0; j < n; ++j) jobs.push_back(job(d.refFiles[j]));
    std::vector<JobOutcome<ReportSlot>> done = RunInParallel(jobs, sessions, options);

    std::size_t k = 0;
    // Each call takes the next outcome and moves its value out. The calls must therefore follow
    // the order in which the jobs were added, the reference first and then the files.
    auto slotOf = [&](const std::filesystem::path& file) {
        JobOutcome<ReportSlot>& o = done[k++];
        if (o.status == JobStatus::Done && o.value) return std::move(*o.value);
        ReportSlot s;
        s.name = file.string();
        // A file that cannot be opened is told by its job, in the session's
        // language, with the reason the session gave.
        if (o.status == JobStatus::NotRun)
            s.message = TextWith(texts, 19639, "The reading was stopped before %1", {file.string()});
        else
            s.message = o.message;
        // Empty texts at full length keep the indexes valid for readers of a failed slot.
        s.variables.assign(d.variables.size(), std::string());
        s.equations.assign(d.equations.size(), std::string());
        r.messages.push_back(s.message);
        return s;
    };
    if (reference) {
        r.held.push_back(slotOf(d.referenceFile));
        r.loadView.push_back("Reference Simulation : " + d.referenceFile + " Info:" +
                             (r.held[0].variables.empty() ? std::string() : r.held[0].variables[0]));
    } else {
        // The open project needs no job and is evaluated here on the calling thread, after the
        // jobs have returned.
        r.held.push_back(ReportSlotOf(d, open, language, "Present", decimalSign));
        r.loadView.push_back("Reference Simulation : Present Info : " +
                             (r.held[0].variables.empty() ? std::string() : r.held[0].variables[0]));
    }
    for (std::size_t j = 0; j < n; ++j) {
        r.held.push_back(slotOf(d.refFiles[j]));
        const ReportSlot& s = r.held.back();
        r.loadView.push_back("Simulation : " + std::to_string(j + 1) + " Info : " +
                             (s.read ? (s.variables.empty() ? std::string() : s.variables[0]) : s.message));
    }
    // Counts the simulation files without the reference, so held has files + 1 entries.
    r.files = static_cast<int>(n);
    return r;
}

// Turns the reading around, from one list per project to one row per name. Column 0 is the
// reference and column j is simulation file j, which is the number written in brackets in the
// template.
ReportValueTable ValueTableOf(const ReportDefinition& d, const ReportReading& r) {
    ReportValueTable t;
    t.files = r.files;
    for (std::size_t i = 0; i < d.variables.size(); ++i) {
        t.variableNames.push_back(d.variables[i].name);
        std::vector<std::string> v;
        for (const ReportSlot& s : r.held) v.push_back(i < s.variables.size() ? s.variables[i] : std::string());
        t.variableValues.push_back(std::move(v));
    }
    for (std::size_t i = 0; i < d.equations.size(); ++i) {
        t.equationNames.push_back(d.equations[i].name);
        std::vector<std::string> v;
        for (const ReportSlot& s : r.held) v.push_back(i < s.equations.size() ? s.equations[i] : std::string());
        t.equationValues.push_back(std::move(v));
    }
    return t;
}

// Replaces names in the document paragraph by paragraph, variables before equations. A variable's
// text that contains an equation's name is therefore replaced in turn.
void ReplacePlaceholders(DocxDocument& doc, const ReportValueTable& values) {
    for (const std::string& part : doc.TextParts()) {
        const std::size_t paragraphs = doc.Paragraphs(part).size();
        for (std::size_t p = 0; p < paragraphs; ++p) {
            // Read anew for each name, because earlier replacements may have changed the
            // paragraph.
            auto text = [&] { return doc.ParagraphText(part, p); };
            auto names = [&](const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& vals) {
                for (std::size_t i = 0; i < names.size(); ++i) {
                    const std::string& name = names[i];
                    std::string t = text();
                    if (name.empty() || t.empty() || t.find(name) == std::string::npos) continue;
                    // The slots named in brackets first (slot 0, the open
                    // project, is always there; a slot that was not read
                    // shows "–"), then the name alone: once, so a value
                    // holding its own name is not put in again.
                    for (const auto& [ph, slot] : SlotPlaceholders(t, name))
                        doc.ReplaceAll(part, p, ph, slot <= values.files ? At(vals, i, slot) : std::string("–"));
                    // The bracketed forms must be gone by now: replacing the bare name first would
                    // turn "Area[2]" into the reference value followed by "[2]".
                    t = text();
                    if (t.find(name) != std::string::npos) doc.ReplaceAll(part, p, name, At(vals, i, 0));
                }
            };
            names(values.variableNames, values.variableValues);
            names(values.equationNames, values.equationValues);
        }
    }
}

// Collects the drawings whose alternative text holds one of the three keywords, in the document's
// order. Other drawings are left alone without a message.
std::vector<DiagramPlaceholder> DiagramPlaceholders(const DocxDocument& doc, std::vector<std::string>& messages,
                                                    const Texts& texts) {
    std::vector<DiagramPlaceholder> out;
    // Font size and name live outside the loop, so a placeholder that gives none inherits those of
    // the placeholder before it.
    int fontSize = 0;
    std::string fontName;
    for (const DocxDrawing& dr : doc.Drawings()) {
        const std::string alt = Lower(dr.altText);
        if (alt.find("idname:") == std::string::npos && alt.find("fontsize:") == std::string::npos &&
            alt.find("fontname:") == std::string::npos)
            continue;
        DiagramPlaceholder ph;
        ph.drawing = dr;
        // The drawing's own name is the identity until a line of the text gives another. It is in
        // lower case because the generator compares it with the diagram names in lower case.
        ph.id = Lower(dr.name);
        std::string rest = dr.altText;
        while (!rest.empty()) {
            // An alternative text that begins with a line break is not read.
            if (rest[0] == '\r' || rest[0] == '\n') break;
            // One line is taken off at a time, with "\r\n" counted as a single break. As a
            // remainder that begins with a break ends the reading, lines after an empty line are
            // not read.
            const std::size_t br = rest.find_first_of("\r\n");
            std::string line = Lower(br == std::string::npos ? rest : rest.substr(0, br));
            if (br == std::string::npos) rest.clear();
            else rest = rest.substr(br + (rest.compare(br, 2, "\r\n") == 0 ? 2 : 1));
            bool gave = false;
            // The rest of the line becomes the identity, so "IdName:Heat" gives "heat". The
            // offsets 7 and 9 here and below are the lengths of the keywords.
            if (auto k = line.find("idname:"); k != std::string::npos) ph.id = line.substr(k + 7), gave = true;
            if (auto k = line.find("fontsize:"); k != std::string::npos) {
                // Clamped before rounding, so the result fits an int whatever number the text
                // holds.
                fontSize = static_cast<int>(std::lround(std::clamp(NumberOf(line.substr(k + 9)), -1000.0, 1000.0)));
                gave = true;
            }
            if (auto k = line.find("fontname:"); k != std::string::npos) fontName = line.substr(k + 9), gave = true;
            // A line with none of the keywords still counts when it has a colon: "diagram:heat"
            // gives the identity "heat". A line without a colon is reported below.
            if (!gave && !line.empty() && line.find(':') != std::string::npos) ph.id = line.substr(line.find(':') + 1), gave = true;
            if (!gave && !line.empty())
                messages.push_back(TextWith(texts, 12632, "Error in def of diagram %1 Correct this =>%2", {ph.id, line}));
        }
        // The defaults are stored in the shared variables, so they too carry over to later
        // placeholders.
        if (fontSize == 0) fontSize = 6;
        if (fontName.empty()) fontName = "Arial";
        ph.fontSize = fontSize;
        ph.fontName = fontName;
        out.push_back(std::move(ph));
    }
    return out;
}

// Resolves each level's name to a number for the file its staple points to. Texts held by the
// reading are parsed back with NumberOf, and a name or file that is not found gives 0.
std::vector<DiagramStaple> DiagramStaplesOf(const ReportDiagram& g, const ReportDefinition& d, const ReportReading& r) {
    auto valueOf = [&](const std::string& name, int file) -> double {
        const int slot = file <= 1 ? 0 : file - 1;
        if (file < 0 || static_cast<std::size_t>(slot) >= r.held.size()) return 0;
        const ReportSlot& s = r.held[static_cast<std::size_t>(slot)];
        const std::vector<std::string>& vars = file == 1 && !s.economyReference.empty() ? s.economyReference : s.variables;
        // Variables come before equations, and the first entry with the name wins. Equations have
        // no economy texts, so file 1 reads the reference's own equation results.
        for (std::size_t i = 0; i < d.variables.size(); ++i)
            if (d.variables[i].name == name && i < vars.size()) return NumberOf(vars[i]);
        for (std::size_t i = 0; i < d.equations.size(); ++i)
            if (d.equations[i].name == name && i < s.equations.size()) return NumberOf(s.equations[i]);
        return 0;
    };
    std::vector<DiagramStaple> out;
    // The counts are limited to kMax because the staple and level arrays are indexed from 1 up to
    // it.
    const int staples = std::clamp(g.staples, 0, ReportDiagram::kMax), levels = std::clamp(g.levels, 0, ReportDiagram::kMax);
    for (int s = 1; s <= staples; ++s) {
        DiagramStaple st;
        st.text = g.staple[static_cast<std::size_t>(s)].text;
        for (int l = 1; l <= levels; ++l) {
            const LevelRef& lv = g.level[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)];
            st.values.push_back(valueOf(lv.name, g.staple[static_cast<std::size_t>(s)].file));
            st.colours.push_back(lv.colour);
            // The level's own info text comes first, then the description of the variable with its
            // name, then the name itself.
            std::string name = lv.info;
            for (const TemplateVariable& v : d.variables)
                if (name.empty() && v.name == lv.name) name = v.description;
            st.levelNames.push_back(name.empty() ? lv.name : name);
        }
        out.push_back(std::move(st));
    }
    return out;
}

// Plans the staples as stacked bars on an axis starting at 0. Negative values count as 0 both in
// the height and in the bars, so the two agree.
PageChartPlan DiagramChartPlan(const std::vector<DiagramStaple>& staples) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::StackedBars;
    std::size_t levels = 0;
    double top = 0;
    for (const DiagramStaple& s : staples) {
        plan.barNames.push_back(s.text);
        levels = std::max(levels, s.values.size());
        double sum = 0;
        for (double v : s.values) sum += std::max(0.0, v);
        top = std::max(top, sum);
    }
    for (const DiagramStaple& s : staples) {
        // Rows are padded with zeros to the longest staple, so every bar has a value for each
        // series.
        std::vector<double> row(levels, 0.0);
        for (std::size_t l = 0; l < s.values.size(); ++l) row[l] = std::max(0.0, s.values[l]);
        plan.values.push_back(std::move(row));
    }
    // The legend names each level as the first staple names it.
    plan.legend = levels > 0;
    for (std::size_t l = 0; l < levels; ++l) {
        const bool named = !staples.empty() && l < staples[0].levelNames.size() && !staples[0].levelNames[l].empty();
        plan.seriesNames.push_back(named ? staples[0].levelNames[l] : std::to_string(l + 1));
        plan.colours.push_back(!staples.empty() && l < staples[0].colours.size() ? staples[0].colours[l] : 0);
    }
    // A round top: 1, 2 or 5 times a power of ten, in ten steps or fewer.
    double step = 1;
    if (top > 0) {
        // The raw step is a tenth of the top, and p is the power of ten at or below it. A top of
        // 37 gives 3.7 and p = 1, so the step becomes 5 and the axis ends at 40. Testing top first
        // keeps log10 away from zero.
        const double raw = top / 10, p = std::pow(10.0, std::floor(std::log10(raw)));
        step = raw <= p ? p : raw <= 2 * p ? 2 * p : raw <= 5 * p ? 5 * p : 10 * p;
    }
    plan.valueMin = 0;
    plan.valueStep = step;
    // Without positive values the axis runs from 0 to 10 in steps of 1.
    plan.valueMax = top > 0 ? std::ceil(top / step) * step : 10;
    return plan;
}

// Draws the staples directly, scaled so that the highest one fills the plot. It serves diagrams
// without a chart file when no other picture maker is given. The sides are clamped before the
// pixels are allocated.
Bytes DiagramPicturePng(const std::vector<DiagramStaple>& staples, int width, int height) {
    width = std::clamp(width, 16, 4000), height = std::clamp(height, 16, 4000);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu);
    // Paints a half-open rectangle cut to the picture. The corners must come in rising order, or
    // nothing is painted.
    auto fill = [&](int x0, int y0, int x1, int y1, std::uint32_t c) {
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = c;
    };
    double top = 0;
    for (const DiagramStaple& s : staples) {
        double sum = 0;
        for (double v : s.values) sum += std::max(0.0, v);
        top = std::max(top, sum);
    }
    const int margin = std::max(2, height / 20), base = height - margin;
    fill(margin, base, width - margin, base + 1, 0xFF000000u);  // the value axis' zero
    fill(margin, margin, margin + 1, base, 0xFF000000u);
    if (!staples.empty() && top > 0) {
        const double slot = double(width - 2 * margin) / double(staples.size());
        for (std::size_t i = 0; i < staples.size(); ++i) {
            // The staple takes the middle 60 percent of its slot, leaving a fifth free on either
            // side.
            const int x0 = margin + int(slot * double(i) + slot * 0.2), x1 = margin + int(slot * double(i + 1) - slot * 0.2);
            double at = 0;
            for (std::size_t l = 0; l < staples[i].values.size(); ++l) {
                const double v = std::max(0.0, staples[i].values[l]);
                // Both edges use the same formula, so neighbouring levels meet without a gap. With
                // height 300 the plot runs from row 15 to 285, and levels of 10 and 30 meet at row
                // 218.
                const int y1 = base - int(at / top * (base - margin)), y0 = base - int((at + v) / top * (base - margin));
                // Stored colours have red in the low byte and are turned round for the picture:
                // 255 becomes 0xFF0000. The index relies on one colour per value, as
                // DiagramStaplesOf builds them.
                const std::uint32_t bgr = static_cast<std::uint32_t>(staples[i].colours[l]);
                const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
                fill(x0, y0, x1, y1, 0xFF000000u | rgb);
                at += v;
            }
        }
    }
    return EncodePng(width, height, px);
}

// The picture maker used when the caller gives none. With a chart file it draws the planned chart
// and adds a note on what was left out; without one it draws the staples.
std::optional<Bytes> PlainDiagramPicture(DiagramPicture& pic) {
    if (!pic.graph || !pic.legends) return DiagramPicturePng(pic.staples, pic.width, pic.height);
    const ChartPlan plan = PlanChart(*pic.graph, *pic.legends);
    std::vector<std::string> left;
    Bytes png = ChartPlanPng(plan, pic.width, pic.height, &left, pic.text);
    if (!left.empty()) {
        std::string what;
        const std::string et = TextOrDefault(pic.text, 12637, " and ");
        // Joins the phrases as in a sentence: three of them become "a, b and c".
        for (std::size_t i = 0; i < left.size(); ++i) what += (i == 0 ? "" : i + 1 == left.size() ? et : ", ") + left[i];
        pic.notes.push_back(TextWith(pic.text, 12636,
                                     "The diagram %1 is drawn without %2: only the desktop program draws them",
                                     {pic.diagram.mallName, what}));
    }
    return png;
}

// Only the file name of reportName is used, so a folder written there is dropped, and its
// extension is replaced: "out/Heat.doc" becomes "Heat.docx". Without a save folder the report goes
// beside the template.
std::filesystem::path ReportFileOf(const ReportDefinition& d) {
    std::filesystem::path name = d.reportName.empty() ? std::filesystem::path("KD7Outfile.docx") : std::filesystem::path(d.reportName).filename();
    name.replace_extension(".docx");
    std::filesystem::path folder = d.saveArea;
    if (folder.empty()) folder = std::filesystem::path(d.templateFile).parent_path();
    return folder / name;
}

// Writes one block per slot, the reference first, with a count line ahead of the variables and
// another ahead of the equations. Fields are separated by tabs, slots count from 0 and entries
// from 1.
std::string ReportLogText(const ReportDefinition& d, const ReportReading& r) {
    std::string t = "VariableFileNr=" + std::to_string(r.files) + "\r\n";
    for (int j = 0; j <= r.files && static_cast<std::size_t>(j) < r.held.size(); ++j) {
        const ReportSlot& s = r.held[static_cast<std::size_t>(j)];
        t += "VariableNr=" + std::to_string(d.variables.size()) + "\r\n";
        for (std::size_t i = 0; i < d.variables.size(); ++i)
            t += std::to_string(j) + "\t" + std::to_string(i + 1) + "\t" + d.variables[i].name + "\t" +
                 (i < s.variables.size() ? s.variables[i] : std::string()) + "\t" + std::to_string(d.variables[i].number) + "\r\n";
        t += "EquationNr=" + std::to_string(d.equations.size()) + "\r\n";
        for (std::size_t i = 0; i < d.equations.size(); ++i)
            t += std::to_string(j) + "\t" + std::to_string(i + 1) + "\t" + d.equations[i].name + "\t" +
                 (i < s.equations.size() ? s.equations[i] : std::string()) + "\t" +
                 std::to_string(i < d.variables.size() ? d.variables[i].number : 0) + "\r\n";
    }
    return t;
}

// Replaces the values, inserts the pictures, then saves the report and its log. Problems with one
// diagram become messages while the rest goes on, so ok can be true with diagrams missing.
ReportGeneration GenerateReportDocument(const ReportDefinition& d, const ReportReading& r,
                                        const std::filesystem::path& templateFile, const std::filesystem::path& report,
                                        const DiagramPictureMaker& pictures,
                                        const std::vector<std::filesystem::path>& diagramFolders, const Texts& texts) {
    ReportGeneration g;
    g.report = report;
    g.log = report.parent_path() / "kd7log.log";
    std::error_code ec;
    // The files themselves are compared, so two spellings of the same path are caught as well. The
    // report often does not exist yet, and equivalent needs existing files.
    if (std::filesystem::exists(report, ec) && std::filesystem::equivalent(report, templateFile, ec)) {
        g.messages.push_back(TextWith(texts, 12638, "The report cannot be written over its template %1", {templateFile.string()}));
        return g;
    }
    try {
        DocxDocument doc = DocxDocument::Open(templateFile);
        ReplacePlaceholders(doc, ValueTableOf(d, r));
        // The list is complete before the first insertion, so inserted pictures are not searched
        // for placeholders.
        for (const DiagramPlaceholder& ph : DiagramPlaceholders(doc, g.messages, texts)) {
            // Both sides are in lower case, and with names that differ only in case the first
            // diagram is taken.
            const auto it = std::find_if(d.diagrams.begin(), d.diagrams.end(),
                                         [&ph](const ReportDiagram& x) { return Lower(x.mallName) == ph.id; });
            if (it == d.diagrams.end()) {
                g.messages.push_back(TextWith(texts, 12633, "Unknowen identity (%1)", {ph.id}));
                continue;
            }
            // 96 pixels to the inch, as the placeholder is drawn on screen.
            const int w = static_cast<int>(std::clamp<std::int64_t>(ph.drawing.cx / 9525, 16, 4000));
            // Drawings are measured in units of 914400 to the inch, which makes 9525 to a pixel:
            // 2857500 gives 300. The clamp works in 64 bits before the value is narrowed to int.
            const int h = static_cast<int>(std::clamp<std::int64_t>(ph.drawing.cy / 9525, 16, 4000));
            DiagramPicture pic{*it, ph, DiagramStaplesOf(*it, d, r)};
            pic.width = w;
            pic.height = h;
            pic.text = texts;
            // The chart of the diagram's report-diagram file, filled anew for
            // each placeholder: a bad file leaves this diagram out, the
            // others and the values go on.
            std::optional<DiagramChart> chart;
            // A diagram without a file name leaves the graph pointer unset, and
            // PlainDiagramPicture then draws the staples themselves.
            if (!it->name.empty()) {
                std::string why;
                const std::optional<std::filesystem::path> file = DiagramFileOf(*it, diagramFolders);
                if (file) chart = LoadDiagramChart(*file, why, texts);
                else why = TextWith(texts, 12634, "Cant find the file:%1", {it->name});
                if (!chart) {
                    g.messages.push_back(TextWith(texts, 12635, "Error in def of diagram %1 %2", {it->mallName, why}));
                    g.missingDiagrams.push_back(it->mallName);
                    continue;
                }
                SetDataToGraph(chart->graph, d, r);
                // These point into the chart of this pass of the loop, so a picture maker must not
                // keep them after it returns.
                pic.graph = &chart->graph;
                pic.legends = &chart->legends;
            }
            std::optional<Bytes> png = pictures ? pictures(pic) : PlainDiagramPicture(pic);
            // Notes are passed on even when no picture came back, as they may say why.
            for (const std::string& n : pic.notes) g.messages.push_back(n);
            if (!png) {
                g.missingDiagrams.push_back(it->mallName);
                continue;
            }
            // The picture takes the placeholder's full size, while its pixel count was clamped
            // above; a very large placeholder is scaled up.
            doc.InsertPictureAfter(ph.drawing, *png, ph.drawing.cx, ph.drawing.cy);
        }
        doc.Save(report);
        WriteFileAtomic(g.log, ReportLogText(d, r));
        // Set only once both files are written. If the log fails, the report may already be on
        // disk while ok stays false.
        g.ok = true;
    } catch (const std::exception& e) {
        g.messages.push_back(templateFile.string() + ": " + ReasonIn(e, texts));
    }
    return g;
}

// Runs the whole job: opens the definition, reads the projects under a progress window, then
// writes the document. An unusable definition ends it with refused set, and a stop by the user
// ends it before the document is begun.
ReportRunResult RunReportGeneration(const ReportRunRequest& request, const KD7module& open, const Language& language,
                                    const SessionFactory& sessions, UserDialogs& ui,
                                    const DiagramPictureMaker& pictures) {
    ReportRunResult out;
    const ReportDefinitionRead read =
        OpenReportDefinition(request.definition, [&language](int n) { return language.Strings(n); });
    if (!read.definition) {
        out.refused = read.message;
        return out;
    }
    // Worked on as a copy, so the request's template replaces the one named in the definition for
    // this run alone.
    ReportDefinition d = *read.definition;
    if (!request.templateFile.empty()) d.templateFile = request.templateFile.string();
    {
        std::unique_ptr<Progress> progress = ui.progress(request.progressTitle);
        // The total starts at 1 because the stop question may show progress before the first
        // report of it arrives.
        std::size_t done = 0, total = 1;
        ParallelOptions o;
        o.threads = request.threads;
        o.progress = [&](std::size_t n, std::size_t of) {
            done = n, total = of;
            if (progress) progress->setValue(double(n), double(of));
        };
        // Asked between calculations on this thread: the progress keeps the
        // window alive and its stop button heard.
        o.stopRequested = [&] {
            if (!progress) return false;
            // Repeats the last known counts, since this call is made for the window's sake and not
            // for new progress.
            progress->setValue(double(done), double(total));
            // Once set, the stop stays set, even if a later question is answered with no.
            out.stopped = out.stopped || progress->cancelRequested();
            return out.stopped;
        };
        out.reading = ReadReportData(d, open, language, sessions, o, request.decimalSign);
    }
    if (out.stopped) return out;
    const std::filesystem::path report = request.report.empty() ? ReportFileOf(d) : request.report;
    std::vector<std::filesystem::path> folders;
    // The reports folder comes first, so a diagram file there wins over one of the same name
    // beside the definition.
    if (!request.reportsFolder.empty()) folders.push_back(request.reportsFolder);
    folders.push_back(request.definition.parent_path());
    out.generation = GenerateReportDocument(d, out.reading, d.templateFile, report, pictures, folders,
                                            [&language](int n) { return language.Strings(n); });
    return out;
}

}  // namespace kd7
