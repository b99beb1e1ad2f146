#pragma once
// kd7calc's help text (--help, and after a wrong call) in the language of
// the call: the options as they are typed, each described in the language.
#include "app/CliChecks.h"

#include <string>

namespace kd7 {

std::string CliUsageText(const CliTexts& t);

}  // namespace kd7
