#pragma once
// The answers of an editor's question whether to keep an unusual value.
#include "base/Texts.h"

#include <string>
#include <vector>

namespace kd7 {

// Go on, go back (and, with `noMoreChecks`, ask no more), in the language in use.
inline std::vector<std::string> ValueQuestionAnswers(const Texts& texts, bool noMoreChecks) {
    std::vector<std::string> a = {TextOrDefault(texts, 13891, "&JA "), TextOrDefault(texts, 13892, "&NEJ (Återgå)")};
    if (noMoreChecks) a.push_back(TextOrDefault(texts, 13893, "&Ingen mer kontroll !"));
    return a;
}

}  // namespace kd7
