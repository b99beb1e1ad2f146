#pragma once
// Which language the program shows: the loaded language file says so itself
// (its text 19507, "sv" in the Swedish file, "en" in the English one), so a
// choice between Swedish and English follows the texts on the screen even
// where the settings' language name says otherwise ("Svenska" with the
// English file, a name of the user's own).
#include "base/Texts.h"

#include <optional>

namespace kd7 {

class Language;

// The text that names the file's language.
inline constexpr int kLanguageCodeText = 19507;

// True for a look-up whose file says Swedish, false for one that says any
// other language; nothing when it does not say (no look-up, a file without
// the text).
std::optional<bool> SaysSwedish(const Texts& texts);

// True when the program shows Swedish: as the loaded file says; for a file
// that does not say (or none read yet), as the settings' language name says.
bool ShowsSwedish(const Language& language);

}  // namespace kd7
