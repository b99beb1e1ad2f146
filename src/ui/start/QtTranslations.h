#pragma once
// Qt's own dialogs and buttons in the program's language: Qt's Swedish
// catalogue where the system has it installed (Debian: qt6-translations-l10n),
// and, from the program's language table, the standard buttons' words and
// the file dialog's words that catalogue (written for older Qt) lacks.
#include "base/Texts.h"

#include <QTranslator>

#include <memory>
#include <string>

namespace kd7 {

class QtTranslations {
public:
    // `language` is the language table's defined language or its file
    // ("Svenska", "svenska.cod", "English", ...); `texts` is the program's
    // language table. True for Swedish: the program's words for the buttons
    // and the file dialog are in use, and Qt's catalogue from Qt's
    // translations folder where it is installed; without the catalogue the
    // rest of Qt's dialogs (most of the file dialog) keep Qt's English.
    // English needs nothing and gives false.
    bool use(const std::string& language, const Texts& texts = {});
    bool active() const { return installed_ != nullptr || buttons_ != nullptr; }
    // Whether Qt's own catalogue was found and is in use.
    bool catalogue() const { return installed_ != nullptr; }

private:
    std::unique_ptr<QTranslator> installed_;
    std::unique_ptr<QTranslator> buttons_;
};

}  // namespace kd7
