#include "settings/DebugBalanceFile.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstdlib>

namespace kd7 {

std::string DebugBalanceText(const BalanceJumpGrid& grid, int lowClass, int highClass, const std::string& text184,
                             const std::string& text185) {
    std::string out = text184 + "\t1       10       20       30       40       50       60       70\r\n";
    out += text185 + "\t1234567890123456789012345678901234567890123456789012345678901234567890\r\n";
    const int from = std::max(lowClass + 1, -100);
    const int to = std::min(highClass - 1, 100);
    for (int c = from; c <= to; ++c) {
        out += std::to_string(c) + "\t";
        for (int col = 1; col <= 70; ++col) {
            const char ch = grid(c + 100, col);
            out += ch == '\0' ? ' ' : ch;
        }
        out += "\r\n";
    }
    return out;
}

std::filesystem::path WriteDebugBalanceFile(const std::filesystem::path& folder, const BalanceJumpGrid& grid,
                                            int lowClass, int highClass, const std::string& text184,
                                            const std::string& text185) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / kDebugBalanceFileName;
    WriteFileAtomic(path, DebugBalanceText(grid, lowClass, highClass, text184, text185));
    return path;
}

std::string ClassTableText(const ClassByteTable& table, int lowClass, int highClass, const std::string& text184,
                           const std::string& text185, char decimalSign) {
    std::string out = text184 +
                      "\t    00         10         20         30         40         50         60         70         80"
                      "         90        100         110       120        130\r\n";
    out += text185 + "\t";
    for (int k = 0; k < 14; ++k) out += k ? " 1234567890" : "1234567890";
    out += "\r\n";
    const int from = std::max(lowClass + 1, -100);
    const int to = std::min(highClass - 1, 100);
    for (int c = from; c <= to; ++c) {
        // c / 2 in whole or half degrees: its half is the only decimal.
        std::string number = c < 0 ? "-" : " ";
        number += std::to_string(std::abs(c) / 2);
        if (c % 2 != 0) number += std::string(1, decimalSign) + "5";
        out += number + " \t";
        for (int col = 1; col <= 124; ++col) {
            out += static_cast<char>('0' + table(c + 100, col - 1) % 10);
            if (col % 10 == 0) out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

std::filesystem::path WriteClassTableFile(const std::filesystem::path& folder, const ClassByteTable& table,
                                          int lowClass, int highClass, const std::string& text184,
                                          const std::string& text185, char decimalSign) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / kDebugBalanceFileName;
    WriteFileAtomic(path, ClassTableText(table, lowClass, highClass, text184, text185, decimalSign));
    return path;
}

}  // namespace kd7
