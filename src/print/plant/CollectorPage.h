#pragma once
// The data sheet of a solar collector or solar-cell unit, printed from the
// heat-supply editor ("Skriv ut" by the collector's estimate): the page
// form, the unit's number and name, its collector inputs (area, direction,
// tilt, horizon shading, efficiencies, heat loss, life time and capital
// cost), the collector seen from above and from the side, and the rows of
// the yield estimate with their units.
#include "base/Texts.h"
#include "print/PageForm.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class Printing;
class PrimärEnergiUnits;

// A picture of the sheet, drawn by the caller.
struct SheetPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top down
};

struct CollectorSheet {
    std::string title;  // the page form's title
    int unitNr = 1;     // the unit's place in the set
    // The estimate's rows 0..9 ("-" where not computed) and which are printed.
    std::array<std::string, 10> captions{}, values{}, units{};
    std::array<bool, 10> shown{true, true, true, true, true, true, true, true, true, true};
    // "Horisontavskärmning": the text of the unit's shading line.
    std::string shading;
    // The collector from above (with the compass name of the side it faces)
    // and from the side; a picture without pixels is left out.
    SheetPicture plan, side;
    std::string facing;
};

// The captions and units of the estimate rows (row 7's caption is given:
// it differs for collectors and solar cells), in the language of `texts`
// (none: the built-in Swedish). The printout words the built-in captions,
// row 7's of a collector or of solar cells too, in its own language.
CollectorSheet NewCollectorSheet(const std::string& row7Caption, const Texts& texts = {});

// Draws one page; returns the number of estimate rows printed.
int PrintCollectorSheet(Printing& engine, const PrimärEnergiUnits& unit, const CollectorSheet& sheet,
                        const PageFormSources& src);

}  // namespace kd7
