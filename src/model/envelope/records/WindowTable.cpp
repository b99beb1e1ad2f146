/*
 * Splits a tab-separated text into window types and turns their value texts into numbers. The
 * records keep the texts as read, so a range is averaged only when WindowValue is asked for it.
 */
#include "model/envelope/records/WindowTable.h"

#include "base/NumericInput.h"

namespace kd7 {

std::vector<WindowType> ReadWindowTable(std::string_view text) {
    std::vector<WindowType> out;
    while (!text.empty() && out.size() < kMaxWindowTypes) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline; it then takes all that is left, and the emptied text
        // ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        WindowType t;
        std::string_view* rest = &line;
        std::string* fields[] = {&t.name, &t.u, &t.g};
        for (std::string* f : fields) {
            const std::size_t tab = rest->find('\t');
            *f = std::string(rest->substr(0, tab));
            // Without a further tab the fields not yet reached stay empty; text after a third tab
            // is dropped.
            if (tab == std::string_view::npos) {
                *rest = {};
                break;
            }
            rest->remove_prefix(tab + 1);
        }
        out.push_back(std::move(t));
    }
    return out;
}

namespace {
double Number(std::string_view t) {
    try {
        return Global::ValDot(t);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

double WindowValue(std::string_view text) {
    // The range sign is looked for from the second character on, so that a
    // leading "-" stays the sign of the first number.
    const std::size_t p = text.size() > 1 ? text.find('-', 1) : std::string_view::npos;
    if (p == std::string_view::npos) return Number(text);
    // A text of "1.2-1.6" gives (1.2 + 1.6) / 2 = 1.4.
    return (Number(text.substr(0, p)) + Number(text.substr(p + 1))) / 2;
}

}  // namespace kd7
