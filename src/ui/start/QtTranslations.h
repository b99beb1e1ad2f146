#pragma once
// Qt's own dialogs and buttons in the program's language: Qt's Swedish
// catalogue where the system has it installed (Debian: qt6-translations-l10n),
// and the standard buttons' words, which that catalogue (written for older
// Qt) does not hold in the context Qt 6 asks.
#include <QTranslator>

#include <memory>
#include <string>

namespace kd7 {

class QtTranslations {
public:
    // `language` is the language table's defined language ("Svenska",
    // "English", ...). True when Qt's catalogue for it is in use; English
    // needs none, and a language without an installed catalogue leaves Qt's
    // built-in English.
    bool use(const std::string& language);
    bool active() const { return installed_ != nullptr || buttons_ != nullptr; }

private:
    std::unique_ptr<QTranslator> installed_;
    std::unique_ptr<QTranslator> buttons_;
};

}  // namespace kd7
