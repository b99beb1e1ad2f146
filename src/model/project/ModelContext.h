#pragma once
// The services a model procedure uses while it works: where messages,
// questions and progress go, and the language texts by number. The caller
// makes one for the call; no model object keeps one, so a copied project
// holds no service.
#include "base/Texts.h"

#include <functional>
#include <string>

namespace kd7 {

class UserDialogs;

struct ModelContext {
    UserDialogs& ui;
    kd7::Texts languageText;  // empty: every text is ""

    std::string text(int nr) const { return languageText ? languageText(nr) : std::string(); }
};

}  // namespace kd7
