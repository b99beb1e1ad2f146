#pragma once
// Whether the FEBY12 design temperature of the criteria is a figure: an
// automatic one needs the site's row of the table, and without it the
// stored 0 is no temperature (nor is a heat-loss number or requirement
// formed from it).
#include "model/regulation/FEBY12_class.h"

namespace kd7 {

inline bool Feby12DesignTempKnown(const FEBY12_PAM_Class& c, const Feby12Facts* f) {
    return c.DVUT_12_Auto != 1 || !f || (f->link && f->link->febyIndex >= 1);
}

}  // namespace kd7
