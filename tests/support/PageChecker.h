#pragma once
// Reads a printed PDF page by page as words with their boxes (poppler's
// `pdftotext -bbox`) and finds what a consultant could not hand over: two
// words printed over each other, a word outside the page form's frame, a
// page without the form's head (the program's name box) or without its
// number at the foot; and, from the page rendered by poppler's `pdftoppm`,
// a word that a drawn line or bar runs through.
#include "ShellCommand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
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

// What is wrong with one page, a finding a line: "overlap", "lines too
// close", "outside", "no head", "no page number".
inline std::vector<std::string> PageFaults(const PrintedPage& p, const PageFrame& frame = {}) {
    std::vector<std::string> faults;
    auto where = [](const PrintedWord& w) {
        char b[96];
        std::snprintf(b, sizeof b, " at (%.2f, %.2f) cm", w.xMin / kPointsPerCm, w.yMin / kPointsPerCm);
        return "\"" + w.text + "\"" + b;
    };
    // Two words over each other: their boxes share more than a sliver of
    // both the height and the width of the smaller one (a glyph box reaches
    // a little into the lines above and below it; a fifth of its height is
    // more than that: an 18-point heading's descent 2.9 points into the
    // 8-point row under it put its letters on the row's).
    for (std::size_t i = 0; i < p.words.size(); ++i)
        for (std::size_t j = i + 1; j < p.words.size(); ++j) {
            const PrintedWord &a = p.words[i], &b = p.words[j];
            const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double minH = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            const double minW = std::min(a.xMax - a.xMin, b.xMax - b.xMin);
            if (w > std::max(0.5, 0.25 * minW) && h > 0.2 * minH)
                faults.push_back("overlap: " + where(a) + " and " + where(b));
        }
    // Two lines of one block (words of one size, one under the other from
    // one left edge) whose boxes overlap by more than a point: a line step
    // smaller than the text, the lower line's ascent into the upper's
    // descent. Wrapped lines of a paragraph stand a sliver apart; a larger
    // or smaller text beside them (a title, the program's name box) or a
    // word from another edge (a chart's two axes' zeros) is of another block.
    for (std::size_t i = 0; i < p.words.size(); ++i)
        for (std::size_t j = i + 1; j < p.words.size(); ++j) {
            const PrintedWord *a = &p.words[i], *b = &p.words[j];
            if (a->yMin > b->yMin) std::swap(a, b);  // a the upper
            const double ha = a->yMax - a->yMin, hb = b->yMax - b->yMin;
            if (std::fabs(ha - hb) > 0.1 * std::max(ha, hb) || std::fabs(a->xMin - b->xMin) > 1.0) continue;
            const double w = std::min(a->xMax, b->xMax) - std::max(a->xMin, b->xMin);
            if (w <= 0.5 || b->yMin - a->yMin < 0.5 * ha || b->yMax <= a->yMax) continue;
            if (a->yMax - b->yMin > 1.0) faults.push_back("lines too close: " + where(*a) + " and " + where(*b));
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

// Words of two lines that touch: their boxes share some width and the one
// below begins before (or where) the one above ends, so that no gap parts the
// lines. Only the words from `top` to `bottom` (cm down the page) are looked
// at, such as the page head's rows of fields, "touching: ..." a finding.
// Lines closer than `gap` points count as touching.
inline std::vector<std::string> TouchingWords(const PrintedPage& p, double top, double bottom, double gap = 0.2) {
    std::vector<std::string> faults;
    auto where = [](const PrintedWord& w) {
        char b[96];
        std::snprintf(b, sizeof b, " at (%.2f, %.2f) cm", w.xMin / kPointsPerCm, w.yMin / kPointsPerCm);
        return "\"" + w.text + "\"" + b;
    };
    std::vector<const PrintedWord*> band;
    for (const PrintedWord& w : p.words)
        if (w.yMin >= top * kPointsPerCm && w.yMax <= bottom * kPointsPerCm) band.push_back(&w);
    for (std::size_t i = 0; i < band.size(); ++i)
        for (std::size_t j = i + 1; j < band.size(); ++j) {
            const PrintedWord *a = band[i], *b = band[j];
            if (a->yMin > b->yMin) std::swap(a, b);  // a the upper
            const double width = std::min(a->xMax, b->xMax) - std::max(a->xMin, b->xMin);
            const double minH = std::min(a->yMax - a->yMin, b->yMax - b->yMin);
            // Words of one line (their tops within half a line) are no two lines.
            if (width <= 0.5 || b->yMin - a->yMin < 0.5 * minH) continue;
            if (b->yMin - a->yMax < gap) faults.push_back("touching: " + where(*a) + " and " + where(*b));
        }
    return faults;
}

// The words printed beside a caption: from `valuesFromCm` across, on the
// caption's row and the rows under it down to the next text at the left (the
// next row's caption). Empty when the caption is not on the page; `found`
// tells whether it was.
struct WordsBeside {
    bool found = false;
    double captionHeight = 0;  // points, the caption's words' box
    std::vector<PrintedWord> words;
};

inline WordsBeside WordsBesideCaption(const PrintedPage& p, const std::string& caption, double valuesFromCm) {
    WordsBeside out;
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < caption.size();) {
        const std::size_t blank = caption.find(' ', at);
        const std::string t = caption.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        if (!t.empty()) tokens.push_back(t);
        at = blank == std::string::npos ? caption.size() : blank + 1;
    }
    if (tokens.empty()) return out;
    const double from = valuesFromCm * kPointsPerCm;
    for (std::size_t i = 0; i + tokens.size() <= p.words.size(); ++i) {
        bool match = p.words[i].xMin < from;
        for (std::size_t k = 0; k < tokens.size() && match; ++k) match = p.words[i + k].text == tokens[k];
        if (!match) continue;
        const PrintedWord& c = p.words[i];
        out.found = true;
        out.captionHeight = c.yMax - c.yMin;
        // Six rows of 0.6 cm at most: never the page's foot.
        double next = c.yMin + 3.6 * kPointsPerCm;
        for (const PrintedWord& w : p.words)
            if (w.xMin < from - kPointsPerCm && w.yMin > c.yMin + 0.5 * out.captionHeight) next = std::min(next, w.yMin);
        for (const PrintedWord& w : p.words)
            if (w.xMin >= from && w.yMax > c.yMin && w.yMin < next - 0.25 * out.captionHeight) out.words.push_back(w);
        return out;
    }
    return out;
}

// A section of a printed summary as its pages read: its heading and the
// captions that open its lines, in print order (a caption twice where two
// lines have it).
struct PrintedSection {
    std::string heading;
    std::vector<std::string> lines;
};

// The sections' lines found on the pages (`pdftotext -layout`, one text a
// page) in print order, and what is wrong with their breaks, "page n: ..."
// a finding: a page whose first line of a section stands under no heading
// of it, or that holds fewer than two lines of a section of two or more (a
// section's last line alone at a page's top, or one line at its foot). A
// heading is a line of its own; a section's line opens with its caption and
// goes on with its figures. Every printed copy of the sections is read; a
// heading found nowhere is a finding, so the check cannot pass by reading
// nothing.
inline std::vector<std::string> SectionBreakFaults(const std::vector<std::string>& pages,
                                                   const std::vector<PrintedSection>& sections) {
    auto trimmed = [](const std::string& line) {
        const std::size_t a = line.find_first_not_of(" \t"), b = line.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : line.substr(a, b - a + 1);
    };
    // "Building" does not open "Building services ...": the caption is
    // followed by a gap of two blanks or a figure.
    auto opens = [](const std::string& line, const std::string& caption) {
        if (caption.empty() || line.size() <= caption.size() || line.rfind(caption, 0) != 0) return false;
        const std::string rest = line.substr(caption.size());
        if (rest.rfind("  ", 0) == 0) return true;
        return rest.size() > 1 && rest[0] == ' ' &&
               (std::isdigit(static_cast<unsigned char>(rest[1])) || rest[1] == '-' || rest.rfind(" \u2013", 0) == 0);
    };
    struct Seen {
        std::size_t page, section;
        bool heading;
    };
    std::vector<Seen> seen;
    std::vector<bool> headingFound(sections.size(), false);
    if (sections.empty()) return {};
    std::size_t s = 0, next = 0;  // the section being read and its next line
    bool started = false;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::size_t at = 0; at < pages[p].size();) {
            const std::size_t end = pages[p].find('\n', at);
            const std::string line = trimmed(pages[p].substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? pages[p].size() : end + 1;
            if (line.empty()) continue;
            if (line == sections[0].heading && (!started || (s == 0 && next == 0))) {
                // The first heading again before any line: a page before the
                // summary printed the same words.
                if (started && !seen.empty() && seen.back().heading) seen.pop_back();
                started = true;
                s = next = 0;
                headingFound[0] = true;
                seen.push_back({p, 0, true});
                continue;
            }
            if (!started) continue;
            if (s + 1 < sections.size() && line == sections[s + 1].heading) {
                ++s;
                next = 0;
                headingFound[s] = true;
                seen.push_back({p, s, true});
                continue;
            }
            if (line == sections[s].heading) {
                seen.push_back({p, s, true});
                continue;
            }
            // A caption that did not read (shrunk, split) is passed over.
            for (std::size_t k = next; k < sections[s].lines.size() && k <= next + 2; ++k)
                if (opens(line, sections[s].lines[k])) {
                    seen.push_back({p, s, false});
                    next = k + 1;
                    break;
                }
            if (s + 1 == sections.size() && next >= sections[s].lines.size()) started = false;  // a copy read
        }
    std::vector<std::string> faults;
    for (std::size_t k = 0; k < sections.size(); ++k)
        if (!headingFound[k]) faults.push_back("heading \"" + sections[k].heading + "\" found on no page");
    for (std::size_t i = 0; i < seen.size();) {
        // One page's run of one section.
        std::size_t j = i, lines = 0;
        while (j < seen.size() && seen[j].page == seen[i].page && seen[j].section == seen[i].section)
            lines += seen[j++].heading ? 0 : 1;
        const PrintedSection& sec = sections[seen[i].section];
        const std::string where = "page " + std::to_string(seen[i].page + 1) + ": \"" + sec.heading + "\" ";
        if (!seen[i].heading) faults.push_back(where + "goes on under no heading");
        if (sec.lines.size() >= 2 && lines < 2)
            faults.push_back(where + "has " + std::to_string(lines) + " of its lines on the page");
        i = j;
    }
    return faults;
}

// A page rendered in grey, one byte a pixel (0 black, 255 white).
struct RenderedPage {
    int width = 0, height = 0;
    double pixelsPerPoint = 2;
    std::vector<unsigned char> grey;
    bool ink(int x, int y) const {
        // Black, the colours of curves and bars, mid grey; not the light grid
        // (0xE0E0E0) nor the paper.
        return x >= 0 && y >= 0 && x < width && y < height && grey[static_cast<std::size_t>(y) * width + x] < 200;
    }
};

// The pages of a PDF file rendered without smoothing, so that a thin line is
// whole pixels of ink whatever its place (`pdftoppm` writes one PGM after
// the other when given no file name).
inline std::vector<RenderedPage> RenderedPages(const std::string& pdf, int dpi = 144) {
    const std::string out =
        Shell("pdftoppm -r " + std::to_string(dpi) + " -gray -aa no -aaVector no '" + pdf + "' 2>/dev/null");
    std::vector<RenderedPage> pages;
    std::size_t at = 0;
    auto field = [&]() {
        while (at < out.size() && (out[at] == ' ' || out[at] == '\n' || out[at] == '\r' || out[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < out.size() && out[end] >= '0' && out[end] <= '9') ++end;
        const int v = end > at && end - at < 9 ? std::stoi(out.substr(at, end - at)) : -1;
        at = end;
        return v;
    };
    while (at + 2 < out.size() && out.compare(at, 2, "P5") == 0) {
        at += 2;
        RenderedPage p;
        p.width = field();
        p.height = field();
        const int maxval = field();
        ++at;  // the one white-space byte before the pixels
        const std::size_t n = static_cast<std::size_t>(std::max(p.width, 0)) * std::max(p.height, 0);
        if (p.width <= 0 || p.height <= 0 || maxval != 255 || at + n > out.size()) break;
        p.pixelsPerPoint = dpi / 72.0;
        p.grey.assign(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        pages.push_back(std::move(p));
    }
    return pages;
}

// Words that a line or a bar runs through: a row of ink across the middle of
// the word's box that goes on beyond both its ends, or a column of ink down
// the word's box from above it to below it. A word's own glyphs never do
// either: they leave gaps between letters and stay inside the box's height
// (the box holds the font's ascent and descent), so the finding does not
// depend on the font. A line that only touches a word's end is not found.
inline std::vector<std::string> StruckWords(const PrintedPage& p, const RenderedPage& image) {
    std::vector<std::string> faults;
    const double k = image.pixelsPerPoint;
    const int margin = std::max(2, static_cast<int>(std::lround(1.5 * k)));  // 1.5 pt beyond the box
    auto covered = [](int inked, int all) { return all > 0 && inked >= 0.9 * all; };
    for (const PrintedWord& w : p.words) {
        const int x0 = static_cast<int>(std::lround(w.xMin * k)), x1 = static_cast<int>(std::lround(w.xMax * k));
        const int y0 = static_cast<int>(std::lround(w.yMin * k)), y1 = static_cast<int>(std::lround(w.yMax * k));
        if (x1 - x0 < 2 || y1 - y0 < 4) continue;
        const int h = y1 - y0;
        bool struck = false;
        // Across: the rows of the letters' body, from below the ascent to the baseline's depth.
        for (int y = y0 + h / 6; y <= y1 - h / 8 && !struck; ++y) {
            int inked = 0;
            for (int x = x0 - margin; x <= x1 + margin; ++x) inked += image.ink(x, y);
            struck = covered(inked, x1 - x0 + 2 * margin + 1) && image.ink(x0 - margin, y) && image.ink(x1 + margin, y);
        }
        // Down: a column inside the word from above its box to below it.
        for (int x = x0 + 1; x < x1 && !struck; ++x) {
            int inked = 0;
            for (int y = y0 - margin; y <= y1 + margin; ++y) inked += image.ink(x, y);
            struck = covered(inked, h + 2 * margin + 1) && image.ink(x, y0 - margin) && image.ink(x, y1 + margin);
        }
        if (struck) {
            char b[96];
            std::snprintf(b, sizeof b, " at (%.2f, %.2f) cm", w.xMin / kPointsPerCm, w.yMin / kPointsPerCm);
            faults.push_back("struck by a line: \"" + w.text + "\"" + b);
        }
    }
    return faults;
}

// Every struck word of a PDF file, "page n: finding" a line; one finding
// when the file's words and its rendered pages do not pair up.
inline std::vector<std::string> StruckWordsOf(const std::string& pdf) {
    const std::vector<PrintedPage> pages = PrintedPages(pdf);
    const std::vector<RenderedPage> images = RenderedPages(pdf);
    if (pages.size() != images.size())
        return {"rendered " + std::to_string(images.size()) + " pages of " + std::to_string(pages.size())};
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const std::string& f : StruckWords(pages[i], images[i]))
            faults.push_back("page " + std::to_string(i + 1) + ": " + f);
    return faults;
}

}  // namespace kd7::test
