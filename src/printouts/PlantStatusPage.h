#pragma once
// The printed plant status ("Status Klimatanläggning"): the air-handling
// half of the plant status window at its operating point on one page of the
// page form: the operating point, the value table (actual value and share
// of the year's maximum), the nine air temperatures along the unit, and for
// a system without air treatment (types 4 and 5) its cover text in place of
// the unit's values; the duct parts' frames (only the exhaust duct before
// the unit for a system without a supply side). The heat-pump half is not
// printed.
#include "output/DuctPartView.h"
#include "output/PlantStatus.h"
#include "print/PageForm.h"

#include <string>

namespace kd7 {

class Printing;

struct PlantStatusPrintout {
    PlantStatusPoint point;
    AirHandlingTexts texts;
    int systemType = 1;      // workday entry of `Bv_Systemval`
    std::string dayPartText;  // "Daytime" / "Nighttime"
    std::string userDayText;  // empty when the project has one user-day type
    PlantStatusWords words;
    // The four duct parts as the window's part view fills them.
    std::array<DuctPartTexts, 4> ductParts;
};

// Draws on the current output; neither starts nor ends a page.
void PrintPlantStatus(Printing& engine, const PlantStatusPrintout& p, const PageFormSources& src);

}  // namespace kd7
