#pragma once
// The readers of two small late sections of the project file: the BEN
// check's own input ("BEN", `BEN_Class::Save`) and the economy's reference
// investment ("EconomyReference", one Single). Each reads its section whole
// or not at all: a damaged one leaves what a new project holds and says why.
#include "base/Texts.h"
#include "model/project/EconomyInput.h"
#include "model/regulation/BEN_Class.h"

#include <string>

namespace kd7 {

// The reason in the language of `text` when the section is not read (empty
// when read). With a
// `numberLimit`, a number that is none or beyond it throws
// StoredNumberOutOfBounds (a project file refuses itself by it); otherwise
// throws nothing.
std::string ReadBenInput(const std::string& body, BEN_Class& ben, const kd7::Texts& text, double numberLimit = 0);
std::string ReadReferenceInvestment(const std::string& body, EconomyReference& reference, const kd7::Texts& text,
                                    double numberLimit = 0);

}  // namespace kd7
