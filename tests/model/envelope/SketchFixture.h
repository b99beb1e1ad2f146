#pragma once
// A drawn building with its sketch and a scripted user, for the model tests.
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7::test {

class SketchTest : public ::testing::Test {
protected:
    SketchTest() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    }
    SketchTables& t() { return arch.Sketch(); }

    // A point placed through the table's sharing rules.
    std::int16_t P(float x, float y) { return PointClass::AddNewPunktI(t(), x, y); }
    // A line from (x1, y1) to (x2, y2) owned by outline `owner`.
    std::int16_t L(float x1, float y1, float x2, float y2, std::int16_t owner = 1) {
        const std::int16_t a = P(x1, y1);
        const std::int16_t b = P(x2, y2);
        return t().AddStreck(ui, owner, a, b);
    }
    // A body of the drawn building, laid out on the sketch.
    CubeClass& AddBody(float xo, float yo, float xl, float yl, float angle = 0) {
        arch.CubeNr = static_cast<std::int16_t>(arch.CubeNr + 1);
        CubeClass& b = arch.Cube(arch.CubeNr);
        b.Xo = xo;
        b.Yo = yo;
        b.XL = xl;
        b.YL = yl;
        b.Angle = angle;
        b.Name = "Byggnadskropp " + std::to_string(arch.CubeNr);
        return b;
    }

    ScriptedUserDialogs ui;
    ModelContext ctx{ui, {}};
    KD7ArchFile arch;
};

}  // namespace kd7::test
