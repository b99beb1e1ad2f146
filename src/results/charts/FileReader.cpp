/*
 * Holds a file's lines in memory and answers lookups by key. Both loaders collect the lines aside
 * and swap them in only when complete. Each lookup goes through FindLine, which moves a shared
 * cursor, then cuts fields from the line found and converts them leniently. Nothing here reports a
 * cut line or a bad number; a caller who cares compares FieldCount with what it expects.
 */
#include "results/charts/FileReader.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/FieldFile.h"
#include "base/NumericInput.h"

#include <algorithm>

namespace kd7 {

namespace {

bool ReadLines(FieldFile& file, std::vector<std::string>& out) {
    while (!file.atEnd()) {
        // Tested before the next read, so a file of exactly kMaxLines lines passes and one more
        // line fails. `out` is then partly filled and must be dropped.
        if (static_cast<int>(out.size()) == FileReader::kMaxLines) return false;
        out.push_back(file.readLine());
    }
    return true;
}

}  // namespace

bool FileReader::load(const std::filesystem::path& file, UserDialogs& ui, const Texts& texts) {
    const std::string name = file.string();
    std::error_code ec;
    // The error_code form does not throw on a file system error, so such a path is reported as not
    // found.
    if (!std::filesystem::is_regular_file(file, ec)) {
        ui.message(TextWith(texts, 11254, "Cant find the file:%1", {name}), {}, MessageIcon::None);
        return false;
    }
    std::vector<std::string> lines;
    try {
        FieldFile f = FieldFile::Open(file);
        if (!ReadLines(f, lines)) {
            ui.message(TextWith(texts, 11255, "Too many lines in the file:%1", {name}), {}, MessageIcon::None);
            return false;
        }
    } catch (const FileError&) {
        ui.message(TextWith(texts, 11256, "Cant read the file:%1", {name}), {}, MessageIcon::None);
        return false;
    }
    // The cursor is not reset here; FindLine brings it back into range when the new file is
    // shorter.
    lines_ = std::move(lines);
    return true;
}

bool FileReader::loadBytes(std::string bytes) {
    FieldFile f = FieldFile::FromBytes(std::move(bytes));
    std::vector<std::string> lines;
    if (!ReadLines(f, lines)) return false;
    lines_ = std::move(lines);
    return true;
}

std::string FileReader::ArrayStr(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

std::string FileReader::GetPart(std::string_view line, std::string_view sep, int n) {
    // Without a separator the whole line is field 1 and there are no others.
    if (n < 1 || sep.empty()) return n == 1 ? std::string(line) : std::string();
    std::size_t start = 0;
    // Skips n - 1 separators. In "Scale(1);5;7" with n = 3, `start` ends behind the second ";" and
    // the result is "7".
    for (int k = 1; k < n; ++k) {
        const std::size_t at = line.find(sep, start);
        if (at == std::string_view::npos) return {};
        start = at + sep.size();
    }
    const std::size_t end = line.find(sep, start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

double FileReader::FieldNumber(std::string_view field) {
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const char c = field[i];
    // A sign or a decimal sign may open a number, so ",5" goes on to be converted while "abc"
    // gives 0.
    const bool numeric = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',';
    if (!numeric) return 0.0;
    // A number beyond the number range (a damaged file) reads as its default.
    try {
        return Global::ValDot(field);
    } catch (const RangeError&) {
        return 0.0;
    }
}

int FileReader::FindLine(std::string_view key, std::string_view sep) {
    const int n = count();
    auto matches = [&](int number) {
        const std::string& line = Line(number);
        if (line.compare(0, key.size(), key) != 0) return false;
        const std::string_view rest = std::string_view(line).substr(key.size());
        // For the key "Name", the line "NameX;1" leaves "X;1", which neither is empty nor starts
        // with the separator, so it does not match. With an empty separator only a line equal to
        // the key matches.
        return rest.empty() || (!sep.empty() && rest.substr(0, sep.size()) == sep);
    };
    // The cursor starts at 0 and may lie beyond a newly loaded file. The upper bound is at least 1
    // because clamp needs ordered bounds even when there are no lines.
    const int from = std::clamp(cursor_, 1, std::max(n, 1));
    for (int k = from; k <= n; ++k)
        if (matches(k)) return cursor_ = k;
    // The wrapped pass covers the lines before the start. If a key occurs twice, the one met first
    // from the cursor wins, so the result can depend on earlier lookups. A miss leaves the cursor
    // where it was.
    for (int k = 1; k <= std::min(from, n); ++k)
        if (matches(k)) return cursor_ = k;
    return -1;
}

std::string FileReader::ReadStr(std::string_view key, std::string_view sep) {
    const int line = FindLine(key, sep);
    return line >= 1 ? GetPart(Line(line), sep, 2) : std::string();
}

int FileReader::FieldCount(std::string_view key, std::string_view sep) {
    const int line = FindLine(key, sep);
    if (line < 1) return 0;
    if (sep.empty()) return 1;
    const std::string& l = Line(line);
    int n = 1;
    // Each separator adds a field, also one at the line's end: "Name(1);" counts 2, the second
    // being empty.
    for (std::size_t at = l.find(sep); at != std::string::npos; at = l.find(sep, at + sep.size())) ++n;
    return n;
}

std::string FileReader::ReadStrA(std::string_view name, int index, std::string_view sep) {
    return ReadStr(ArrayStr(name, index), sep);
}

void FileReader::GetData_Font(std::string_view key, std::string_view sep, std::string& fontName, double& size,
                              double& a, double& b, double& c) {
    const int line = FindLine(key, sep);
    if (line < 1) {
        fontName = "Arial";
        size = 10;
        a = b = c = 0;
        return;
    }
    const std::string& l = Line(line);
    // The defaults above apply only to a missing line; a line that is there but short gives an
    // empty name or zeros for its absent fields.
    fontName = GetPart(l, sep, 2);
    size = FieldNumber(GetPart(l, sep, 3));
    a = FieldNumber(GetPart(l, sep, 4));
    b = FieldNumber(GetPart(l, sep, 5));
    c = FieldNumber(GetPart(l, sep, 6));
}

void FileReader::GetData_Index(std::string_view name, int index, std::string_view sep, double& number,
                               std::string& text) {
    const int line = FindLine(ArrayStr(name, index), sep);
    // Returning early leaves the caller's values as they were, so they serve as the defaults.
    if (line < 1) return;
    number = FieldNumber(GetPart(Line(line), sep, 2));
    text = GetPart(Line(line), sep, 3);
}

void FileReader::GetData_Scale(std::string_view name, int index, std::string_view sep, double& p, double& q,
                               double& r, double& s) {
    const int line = FindLine(ArrayStr(name, index), sep);
    if (line < 1) return;
    const std::string& l = Line(line);
    p = FieldNumber(GetPart(l, sep, 2));
    q = FieldNumber(GetPart(l, sep, 3));
    r = FieldNumber(GetPart(l, sep, 4));
    s = FieldNumber(GetPart(l, sep, 5));
}

}  // namespace kd7
