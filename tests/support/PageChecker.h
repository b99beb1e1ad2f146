#pragma once
// Reads a printed PDF page by page as words with their boxes (poppler's
// `pdftotext -bbox`) and finds what a consultant could not hand over: two
// words printed over each other, a word outside the page form's frame, a
// page without the form's head (the program's name box) or without its
// number at the foot.
#include "ShellCommand.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace kd7::test {

struct PrintedWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
};

struct PrintedPage {
    double width = 0, height = 0;  // points
    std::vector<PrintedWord> words;
};

inline std::string XmlText(std::string t) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"},
        // The program's font draws "ff", "fi" and the like as one glyph.
        {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}, {"\xEF\xAC\x83", "ffi"},
        {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [e, c] : entities)
        for (std::size_t at; (at = t.find(e)) != std::string::npos;) t.replace(at, std::string(e).size(), c);
    return t;
}

// The pages of the bounding-box listing pdftotext writes.
inline std::vector<PrintedPage> PrintedPagesOfListing(const std::string& listing) {
    std::vector<PrintedPage> pages;
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    const std::regex word(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
    std::size_t at = 0;
    while (at < listing.size()) {
        const std::size_t next = listing.find('\n', at);
        const std::string line = listing.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? listing.size() : next + 1;
        std::smatch m;
        if (std::regex_search(line, m, page)) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        } else if (!pages.empty() && std::regex_search(line, m, word)) {
            pages.back().words.push_back(
                {XmlText(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
        }
    }
    return pages;
}

inline std::vector<PrintedPage> PrintedPages(const std::string& pdf) {
    return PrintedPagesOfListing(Shell("pdftotext -bbox '" + pdf + "' -"));
}

// The page form's frame on paper: the printable area of the engine (1.4 to
// 19.7 cm across, 0 to 28.35 cm down).
struct PageFrame {
    double left = 1.4, top = 0, right = 19.7, bottom = 28.35;  // cm
};

constexpr double kPointsPerCm = 72 / 2.54;

// What is wrong with one page, a finding a line: "overlap", "outside",
// "no head", "no page number".
inline std::vector<std::string> PageFaults(const PrintedPage& p, const PageFrame& frame = {}) {
    std::vector<std::string> faults;
    auto where = [](const PrintedWord& w) {
        char b[96];
        std::snprintf(b, sizeof b, " at (%.2f, %.2f) cm", w.xMin / kPointsPerCm, w.yMin / kPointsPerCm);
        return "\"" + w.text + "\"" + b;
    };
    // Two words over each other: their boxes share more than a sliver of
    // both the height and the width of the lower one (a glyph box reaches a
    // little into the lines above and below it).
    for (std::size_t i = 0; i < p.words.size(); ++i)
        for (std::size_t j = i + 1; j < p.words.size(); ++j) {
            const PrintedWord &a = p.words[i], &b = p.words[j];
            const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double minH = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            const double minW = std::min(a.xMax - a.xMin, b.xMax - b.xMin);
            if (w > std::max(0.5, 0.25 * minW) && h > 0.35 * minH)
                faults.push_back("overlap: " + where(a) + " and " + where(b));
        }
    const double tolerance = 0.05 * kPointsPerCm;
    for (const PrintedWord& w : p.words)
        if (w.xMin < frame.left * kPointsPerCm - tolerance || w.xMax > frame.right * kPointsPerCm + tolerance ||
            w.yMin < frame.top * kPointsPerCm - tolerance || w.yMax > frame.bottom * kPointsPerCm + tolerance)
            faults.push_back("outside the frame: " + where(w));
    // The head: the program's name box in the top left corner.
    const bool head = std::any_of(p.words.begin(), p.words.end(), [](const PrintedWord& w) {
        return w.text == "KD7" && w.yMax < 1.3 * kPointsPerCm && w.xMin < 5.5 * kPointsPerCm;
    });
    if (!head) faults.push_back("no head");
    // The foot: "n (N)" in the last two centimetres.
    bool numbered = false;
    const std::regex total(R"(^\(\d+\)$)");
    for (std::size_t i = 0; i + 1 < p.words.size(); ++i) {
        const PrintedWord &n = p.words[i], &of = p.words[i + 1];
        if (n.yMin > p.height - 2 * kPointsPerCm && !n.text.empty() &&
            std::all_of(n.text.begin(), n.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::regex_match(of.text, total))
            numbered = true;
    }
    if (!numbered) faults.push_back("no page number");
    return faults;
}

}  // namespace kd7::test
