#pragma once
// Runs an outside tool for a test (pdftotext, pdftoppm) and reads its output.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace kd7::test {

inline std::string Shell(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
    if (!p) return out;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0;) out.append(buf.data(), n);
    return out;
}

// The text of a PDF file as `pdftotext -raw` reads it, the "fi" ligature
// spelt out (the program's font draws it as one glyph).
inline std::string PdfRawText(const std::string& pdf) {
    std::string text = Shell("pdftotext -raw '" + pdf + "' -");
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) text.replace(at, 3, "fi");
    return text;
}

// Whether a tool is on the PATH (the install script puts poppler-utils there).
inline bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace kd7::test
