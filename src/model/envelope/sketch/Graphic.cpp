/*
 * Keeps a copy of a sketch in tables numbered from 1 and writes turned points into a second table,
 * leaving the copied points untouched. CopyFrom fills the tables, then RotatePic settles the
 * centre and runs Turn for each point. The counters tell which entries are in use.
 */
#include "model/envelope/sketch/Graphic.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "base/Trigmetric.h"

#include <cmath>
#include <vector>

namespace kd7 {

Graphic::Graphic() {
    Line(0);
    Point(0);
    Fasade(0);
}

void Graphic::CopyFrom(SketchTables& sketch) {
    // Must come first, as it releases entries by the old counts, which are replaced below.
    reset();
    for (int i = 1; i <= sketch.PunktNr; ++i) point_.Set(i, sketch.Punkt(i));
    for (int i = 1; i <= sketch.StreckNr; ++i) line_.Set(i, sketch.Streck(i));
    for (int i = 1; i <= sketch.FasadeNr; ++i) fasade_.Set(i, sketch.Fasade(i));
    NrOfPoints = sketch.PunktNr;
    NrOfLines = sketch.StreckNr;
    NrOfFasades = sketch.FasadeNr;
    CentreX = sketch.GraphCenterX;
    CentreY = sketch.GraphCenterY;
}

void Graphic::reset() {
    for (int i = 1; i <= NrOfPoints; ++i) point_.Release(i);
    for (int i = 1; i <= NrOfPointsT; ++i) pointT_.Release(i);
    for (int i = 1; i <= NrOfLines; ++i) line_.Release(i);
    for (int i = 1; i <= NrOfFasades; ++i) fasade_.Release(i);
    NrOfPoints = NrOfPointsT = NrOfLines = NrOfFasades = 0;
    PointT(0);
    Line(0);
    Fasade(0);
}

void Graphic::RotatePic(double degrees, KD7ArchFile& arch) {
    std::vector<PlanPoint> centres;
    for (int i = 1; i <= arch.CubeNr; ++i) centres.push_back({arch.Cube(i).Xo, arch.Cube(i).Yo});
    if (auto c = Trigmetric::CentrePoint(centres)) {
        arch.Sketch().GraphCenterX = c->X;
        arch.Sketch().GraphCenterY = c->Y;
    }
    CentreX = arch.Sketch().GraphCenterX;
    CentreY = arch.Sketch().GraphCenterY;
    const double angle = Trigmetric::DegToRad(degrees);
    for (int i = 1; i <= NrOfPoints; ++i) {
        PointT(i);
        Turn(i, angle);
    }
    NrOfPointsT = NrOfPoints;
}

void Graphic::Turn(int i, double angle) {
    // The loops bring the angle into -pi..pi by full turns: 270 degrees is turned as -90.
    constexpr double kTurn = 2 * Trigmetric::Pi;
    while (angle > Trigmetric::Pi) angle -= kTurn;
    while (angle < -Trigmetric::Pi) angle += kTurn;
    const PointClass& p = Point(i);
    PointClass& turned = PointT(i);
    // Copied whole, so other fields carry over and the early returns leave an unturned point.
    turned = p;
    if (angle == 0) return;
    // Each point keeps its own distance from the centre; DirectionAngle takes
    // the quarter turns straight up and down by themselves.
    Radius = Trigmetric::Distance(p.x, p.Y, CentreX, CentreY);
    if (Radius == 0) return;
    const double direction = Trigmetric::DirectionAngle(p.x, CentreX, p.Y, CentreY) + angle;
    // With centre (1, 1), point (3, 1) has radius 2 and direction 0; a quarter turn puts it at (1,
    // 3).
    turned.x = static_cast<float>(CentreX + Radius * std::cos(direction));
    turned.Y = static_cast<float>(CentreY + Radius * std::sin(direction));
}

}  // namespace kd7
