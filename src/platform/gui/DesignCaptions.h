#pragma once
// Windows built in code with their design captions (Swedish) get their
// texts in the program's language from a table of those captions and
// their language text numbers: every control, menu item, list item and
// tab of the window whose caption is in the table gets that text. The
// design caption is kept on the control ("design" property), so the
// window can be translated again after the language changed. Captions
// not in the table (values, names) are left alone.
#include "settings/language/LanguageTexts.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace kd7 {

struct DesignCaption {
    std::string_view design;
    int text;
};

void TranslateDesignCaptions(QWidget& window, const TextTable& texts, std::span<const DesignCaption> table);
void TranslateDesignCaptions(QWidget& window, const std::function<std::string(int)>& texts,
                             std::span<const DesignCaption> table);

}  // namespace kd7
