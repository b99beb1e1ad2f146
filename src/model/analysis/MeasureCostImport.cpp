#include "model/analysis/MeasureCostImport.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "settings/folders/OpenFileAtNear.h"

namespace kd7 {

namespace {

// Without blanks and in lower case (Å Ä Ö as å ä ö).
std::string Key(std::string_view text) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (c >= 'A' && c <= 'Z') s += static_cast<char>(c + 32);
        else if (c == 0xC3 && i + 1 < text.size()) {
            auto d = static_cast<unsigned char>(text[++i]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            s += static_cast<char>(c);
            s += static_cast<char>(d);
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

std::vector<std::string> Split(std::string_view line, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        parts.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

ImportedCost ImportedCostOf(std::string_view amount, std::string_view unit) {
    const auto n = static_cast<float>(NumValueH(amount));
    const std::string u = Key(unit);
    // Amounts in kkr with the unit "kkr" (1), as the cost labels read them.
    if (u == "kkr") return {n, 1};
    if (u == "mkr") return {n * 1000.0f, 1};
    if (u == "kr/m2a") return {n, 4};
    if (u == "kr/m2atemp") return {n, 3};
    if (u == "kr/lägenhet") return {n, 9};
    return {n / 1000.0f, 1};  // kronor, and any unit not known
}

std::int16_t ImportedTypeOf(std::string_view part) {
    static const std::pair<const char*, std::int16_t> types[] = {
        {"fasader", 2},     {"fönster", 3},      {"tak", 4},      {"grund", 5},
        {"bottenplattaochkällare", 5},           {"bottenplatta", 5}, {"ventilation", 6},
        {"belysning", 7},   {"värmeproduktion", 8}, {"vatten", 11}, {"solskydd", 12},
        {"tätning", 16}};
    const std::string k = Key(part);
    for (const auto& [name, t] : types)
        if (k == name) return t;
    return 1;  // manuell, övrigt and anything else
}

MeasureCostImport ImportMeasureCosts(TotalAnalysClass& analysis, std::string_view bytes) {
    MeasureCostImport r;
    const std::string text = Cp1252ToUtf8(bytes);
    std::vector<std::string> lines = Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the end of the last line
    if (lines.size() > static_cast<std::size_t>(kMaxImportLines)) {
        r.refusedLines = static_cast<int>(lines.size());
        r.notices.push_back("The file has " + std::to_string(lines.size()) + " lines; an analysis holds at most " +
                            std::to_string(kMaxImportLines) + " measures. Nothing was imported.");
        return r;
    }
    struct Row {
        std::string name, description;
        ImportedCost cost;
        std::int16_t typ;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The fields from place 1, as the program's text splitter cuts them.
        std::vector<std::string> f;
        const int count = TextField(line, f, '\t');
        if (count < 5) {
            r.skipped.push_back({static_cast<int>(i) + 1, count});
            r.notices.push_back("Line " + std::to_string(i + 1) + " has " + std::to_string(count) +
                                " fields, not five: skipped.");
            continue;
        }
        rows.push_back({f[1], f[5], ImportedCostOf(f[2], f[3]), ImportedTypeOf(f[4])});
    }
    analysis.SetAntalÅtgärder(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TotalAnalysÅtgärdClass& m = analysis.Åtgärd(static_cast<int>(i) + 1);
        m.Namn = rows[i].name;
        m.kostnad = rows[i].cost.kostnad;
        m.KostnadSort = rows[i].cost.KostnadSort;
        m.typ = rows[i].typ;
        m.Beskrivning = rows[i].description;
    }
    r.imported = true;
    return r;
}

MeasureCostImport ImportMeasureCostFile(TotalAnalysClass& analysis, const std::filesystem::path& file) {
    const Bytes b = ReadFileBytes(file, 16u << 20);
    return ImportMeasureCosts(analysis, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

}  // namespace kd7
