/*
 * Converts the header part of the settings to and from a fixed sequence of text lines and moves
 * that text to and from disk. Storing goes from the settings to a PageHeaderSetup, then to text,
 * then to the file; loading runs the chain backwards and touches the settings last. Lines carry no
 * labels, so position alone gives a value its meaning, and writer and reader must keep the same
 * order.
 */
#include "print/PageHeaderFile.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"

#include <charconv>
#include <vector>

namespace kd7 {

PageHeaderSetup HeaderSetupOf(ProgramSettings& s) {
    PageHeaderSetup h;
    for (int f = 0; f < 11; ++f) {
        h.fieldNames[f] = s.BlanketOriginal(f);
        // Slots 11..21 hold the values of fields 0..10, so field 3 has its name in slot 3 and its
        // value in slot 14.
        h.fieldValues[f] = s.BlanketOriginal(11 + f);
        h.fieldKeep[f] = s.BlanketOriginalLog(11 + f);
    }
    h.hasFields = true;
    for (int i = 0; i < 30; ++i) {
        PageHeaderBox& b = h.boxes[i];
        b.caption = s.BlanketHeader(i);
        b.visible = s.BlanketHeaderVisible(i);
        for (int k = 0; k < 3; ++k) b.index[k] = s.BlanketHeaderIndex(i, k);
        b.multiLine = s.BlanketHeaderMLine(i);
    }
    return h;
}

void ApplyHeaderSetup(ProgramSettings& s, const PageHeaderSetup& h, bool complete) {
    for (int f = 0; f < 11; ++f) s.BlanketOriginal(f) = h.fieldNames[f];
    for (int i = 0; i < 30; ++i) {
        const PageHeaderBox& b = h.boxes[i];
        s.BlanketHeader(i) = b.caption;
        s.BlanketHeaderVisible(i) = b.visible;
        for (int k = 0; k < 3; ++k) s.BlanketHeaderIndex(i, k) = b.index[k];
        s.BlanketHeaderMLine(i) = b.multiLine;
    }
    // Both conditions matter: a 191-line file read with `complete` set leaves hasFields false, and
    // its blank values must not overwrite the slots.
    if (complete && h.hasFields)
        for (int f = 0; f < 11; ++f) {
            s.BlanketOriginal(11 + f) = h.fieldValues[f];
            s.BlanketOriginalLog(11 + f) = h.fieldKeep[f];
        }
}

namespace {

// A text line has no escape for a line break: it becomes a blank.
std::string OneLine(const std::string& utf8) {
    // A break left inside a caption would add a line, and the reader would refuse the file for its
    // line count.
    std::string t = Utf8ToCp1252(utf8);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

std::string NumberLine(std::int16_t v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// Blanks and tabs around the number are cut off first because from_chars accepts no leading blank,
// and NumberLine puts one before 0 and above: 7 is written as " 7".
std::int16_t Number(const std::string& line, int lineNo) {
    std::size_t a = 0, b = line.size();
    while (a < b && (line[a] == ' ' || line[a] == '\t')) ++a;
    while (b > a && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    int v = 0;
    const char* first = line.data() + a;
    const char* last = line.data() + b;
    const auto r = std::from_chars(first, last, v);
    // The whole trimmed text must be used up, so "12x" fails, as do an empty line and 40000, which
    // is beyond 16 bits.
    if (a == b || r.ec != std::errc() || r.ptr != last || v < -32768 || v > 32767)
        throw WordedFormatError(11040, "Line %1 of the page-header file is not a whole number: %2",
                                {std::to_string(lineNo), Cp1252ToUtf8(line.substr(0, 40))});
    return static_cast<std::int16_t>(v);
}

}  // namespace

std::string PageHeaderFileText(const PageHeaderSetup& h, bool complete) {
    std::string out;
    auto line = [&](const std::string& t) {
        out += t;
        out += "\r\n";
    };
    for (const auto& n : h.fieldNames) line(OneLine(n));
    // A box takes six lines: 11 names and 30 boxes make 11 + 180 = 191, and the complete part adds
    // 11 pairs for 213.
    for (const PageHeaderBox& b : h.boxes) {
        line(OneLine(b.caption));
        line(NumberLine(b.visible));
        for (std::int16_t v : b.index) line(NumberLine(v));
        line(NumberLine(b.multiLine));
    }
    if (complete)
        for (int f = 0; f < 11; ++f) {
            line(OneLine(h.fieldValues[f]));
            line(NumberLine(h.fieldKeep[f]));
        }
    return out;
}

PageHeaderSetup ReadPageHeaderFileText(std::string_view bytes, bool complete) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // A line break at the very end adds no empty line, and a last line without one still counts.
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string l(bytes.substr(at, end - at));
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(std::move(l));
        at = last ? bytes.size() : end + 1;
    }
    const int n = static_cast<int>(lines.size());
    // With the count checked here, the readers below can step through `lines` without a bounds
    // test.
    if (n != kHeaderFileLines && n != kCompleteHeaderFileLines)
        throw WordedFormatError(11041, "The page-header file has %1 lines, not %2 or %3.",
                                {std::to_string(n), std::to_string(kHeaderFileLines),
                                 std::to_string(kCompleteHeaderFileLines)});
    PageHeaderSetup h;
    int i = 0;
    auto text = [&] { return Cp1252ToUtf8(lines[i++]); };
    auto number = [&] {
        const std::int16_t v = Number(lines[i], i + 1);
        ++i;
        return v;
    };
    for (auto& name : h.fieldNames) name = text();
    for (PageHeaderBox& b : h.boxes) {
        b.caption = text();
        b.visible = number();
        for (auto& v : b.index) v = number();
        b.multiLine = number();
    }
    // Without `complete` the last 22 lines of a 213-line file go unread, so a bad keep flag there
    // raises no error.
    if (complete && n == kCompleteHeaderFileLines) {
        for (int f = 0; f < 11; ++f) {
            h.fieldValues[f] = text();
            h.fieldKeep[f] = number();
        }
        h.hasFields = true;
    }
    return h;
}

void StoreHeader(ProgramSettings& settings, const std::filesystem::path& file, bool complete) {
    if (file.empty()) throw WordedFileError(19630, "Give a file name for the page header.");
    // The text is a temporary that lives to the end of this statement, long enough for the view
    // passed to the write.
    WriteFileAtomic(file, std::string_view(PageHeaderFileText(HeaderSetupOf(settings), complete)));
}

bool LoadHeader(ProgramSettings& settings, const std::filesystem::path& file, bool complete) {
    const std::string name = file.string();
    if (name.empty()) throw WordedFileError(19630, "Give a file name for the page header.");
    if (name.find_first_of("*?") != std::string::npos) return false;
    // A header file is a few kilobytes; anything larger is not one.
    const Bytes bytes = ReadFileBytes(file, 1 << 20);
    const PageHeaderSetup h =
        ReadPageHeaderFileText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), complete);
    ApplyHeaderSetup(settings, h, complete);
    return true;
}

}  // namespace kd7
