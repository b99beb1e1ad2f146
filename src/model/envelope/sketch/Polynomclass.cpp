/*
 * Looks up point coordinates here, so the header's Draw template needs only a forward-declared
 * SketchTables.
 */
#include "model/envelope/sketch/Polynomclass.h"

#include "model/envelope/sketch/SketchTables.h"

namespace kd7 {

Polynomclass::PlanXY Polynomclass::PointAt(SketchTables& t, int point) {
    const PointClass& p = t.Punkt(point);
    return {p.x, p.Y};
}

}  // namespace kd7
