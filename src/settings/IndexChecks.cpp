#include "settings/IndexChecks.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

#include <algorithm>
#include <utility>

namespace kd7::Global {

bool IndexErrorReport(std::int16_t index, std::int16_t lower, std::int16_t upper, std::string_view fileName,
                      std::string_view lineText, std::int16_t row, UserDialogs& ui, bool unattended,
                      const Texts& texts) {
    if (lower <= index && index <= upper) return true;
    if (unattended) return false;
    std::string text = TextWith(texts, 15525, "You have wrong index in the file \"%1\"\r\n on row %2 ( %3 )\r\n it is %4",
                                {std::string(fileName), std::to_string(row), std::string(lineText), std::to_string(index)});
    text += " " + (index < lower ? TextWith(texts, 15526, "and cant be less then %1", {std::to_string(lower)})
                                 : TextWith(texts, 15527, "and cant be greater then %1", {std::to_string(upper)}));
    text += "\r\n" + TextOrDefault(texts, 15528, "Do you whant to end the program?");
    if (ui.ask(text, TextOrDefault(texts, 11117, "Error in conversion"), Buttons::YesNo, AnswerNo) == AnswerYes)
        throw Cancelled();
    return false;
}

std::int16_t SelectedOptionIndex(const std::function<bool(int)>& isSelected, std::int16_t first,
                                 std::int16_t last) {
    for (int i = first; i <= last; ++i)
        if (isSelected(i)) return static_cast<std::int16_t>(i);
    return 0;
}

double DiskFreeSpace(std::string_view path) {
    if (path.empty()) return 0;
    auto free = FreeDiskSpace(std::filesystem::path(std::string(path)));
    return free ? static_cast<double>(*free) : 0;
}

}  // namespace kd7::Global
