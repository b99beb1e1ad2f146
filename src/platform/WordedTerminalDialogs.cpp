/*
 * Takes the wording of answers and log lines from word(), which falls back to built-in English. A
 * question goes through message() to the plain terminal on the same stream, so its prompt comes
 * before the answer line printed here.
 */
#include "platform/WordedTerminalDialogs.h"

#include "platform/TextFill.h"

namespace kd7 {

std::string WordedTerminalDialogs::word(int n, std::string_view builtIn) const {
    // Calling an empty std::function would throw, so it is tested first. For number 16, both an
    // empty result and "<16>" count as no text.
    std::string t = words_ ? words_(n) : std::string();
    if (t.empty() || t == "<" + std::to_string(n) + ">") return std::string(builtIn);
    return t;
}

std::string WordedTerminalDialogs::AnswerName(int answer) const {
    switch (answer) {
        case AnswerOk: return word(16, "OK");
        case AnswerCancel: return word(10092, "Cancel");
        case AnswerAbort: return word(15513, "Abort");
        case AnswerRetry: return word(15514, "Retry");
        case AnswerIgnore: return word(15515, "Ignore");
        case AnswerYes: return word(1843, "Yes");
        case AnswerNo: return word(1842, "No");
        default: return "?";
    }
}

int WordedTerminalDialogs::askUser(std::string_view text, std::string_view title, Buttons, int defaultAnswer,
                                   MessageIcon icon) {
    message(text, title, icon);
    std::fprintf(out_, "  -> %s\n", AnswerName(defaultAnswer).c_str());
    return defaultAnswer;
}

void WordedTerminalDialogs::writeErrorLog(std::string_view where, std::string_view what) {
    // The place and the fault's own words stay as they are: a programmer reads them.
    const std::string line = FilledText(word(15512, "KD7 log: %1: %2"), {std::string(where), std::string(what)});
    std::fprintf(out_, "%s\n", line.c_str());
}

}  // namespace kd7
