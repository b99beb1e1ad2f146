#pragma once
// Small helpers of the start window and the dialogs: is there a control of
// a given name, does a file exist, and a text without one character.
#include "settings/language/FormTexts.h"

#include <string>

namespace kd7::DirModule {

// True when one of the window's controls has exactly that name (case included).
bool FindControl(const FormTexts& window, const std::string& name);
// True for an existing file; a folder gives false.
bool FileExists(const std::string& path);
// The text without every character of that code (a Windows-1252 code for
// 0 to 255, a Unicode code point above).
std::string StripChar(const std::string& text, int code);

}  // namespace kd7::DirModule
