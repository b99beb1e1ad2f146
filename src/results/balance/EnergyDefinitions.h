#pragma once
// The three explanation windows of what the program calls energy, heat and
// bought energy: their built-in Swedish texts and what the explanation
// panel shows for each question-mark spot of their pictures.
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

enum class DefinitionWindow { Energy = 0, Heat = 1, Electrical = 2 };

// A language text of the windows: the language's when it has one, else the built-in Swedish text.
using DefinitionLookup = kd7::Texts;
std::string DefinitionText(int number, const DefinitionLookup& language);
// The built-in text of a number; empty for a number the windows do not have.
std::string DefinitionBuiltIn(int number);

// The window's caption and header.
std::string DefinitionCaption(DefinitionWindow w, const DefinitionLookup& language = {});
std::string DefinitionHeader(DefinitionWindow w, const DefinitionLookup& language);

struct DefinitionExplanation {
    std::string heading;
    std::array<std::string, 4> text;        // text labels 1..4
    std::array<std::string, 4> subheading;  // sub-headings 1..4 (2..4 used)
};
DefinitionExplanation ExplainDefinition(DefinitionWindow w, int index, const DefinitionLookup& language);

// The question-mark spots of each window's picture.
int DefinitionSpots(DefinitionWindow w);

}  // namespace kd7
