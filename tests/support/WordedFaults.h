#pragma once
// A reader's refusal as the user reads it: the reason in English and in
// Swedish, each holding the part a case expects and none of the words of
// the other language.
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace kd7::test {

inline const Texts& EnglishTexts() {
    static const Texts t = LanguageFile("english.cod");
    return t;
}
inline const Texts& SwedishTexts() {
    static const Texts t = LanguageFile("svenska.cod");
    return t;
}

// A damaged file and a part of its refusal in each language.
struct DamagedText {
    const char* what;
    std::string text;
    const char* english;
    const char* swedish;
};

// `say(texts)` gives the message in the language of `texts`.
template <class Say>
void ExpectSaidInBothLanguages(const Say& say, const std::string& english, const std::string& swedish,
                               const std::vector<std::string>& names = {}) {
    const std::string en = say(EnglishTexts()), sv = say(SwedishTexts());
    EXPECT_NE(en.find(english), std::string::npos) << en;
    EXPECT_NE(sv.find(swedish), std::string::npos) << sv;
    EXPECT_EQ(ForeignWords(en, ShownLanguage::English, names), std::vector<std::string>{}) << en;
    EXPECT_EQ(ForeignWords(sv, ShownLanguage::Swedish, names), std::vector<std::string>{}) << sv;
}

// `read()` must refuse with a reason the program words itself.
template <class Read>
void ExpectRefusedInBothLanguages(const Read& read, const std::string& english, const std::string& swedish,
                                  const std::vector<std::string>& names = {}) {
    try {
        read();
        ADD_FAILURE() << "was read";
    } catch (const KD7Error& e) {  // a worded fault of any kind; an unworded one fails the Swedish part
        ExpectSaidInBothLanguages([&](const Texts& t) { return ReasonIn(e, t); }, english, swedish, names);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "a reason in one language only: " << e.what();
    }
}

}  // namespace kd7::test
