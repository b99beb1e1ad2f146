#pragma once
// The language object as a text table lives with the settings.
#include "settings/language/LanguageTable.h"
