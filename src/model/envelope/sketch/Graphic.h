#pragma once
// A copy of a building sketch (points, lines and facade outlines) with a
// second set of points turned about the sketch's centre, so that the sketch
// can be drawn turned.
#include "model/envelope/sketch/Fasade.h"
#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/PointClass.h"
#include "model/envelope/sketch/SketchTables.h"

#include <cstdint>

namespace kd7 {

class KD7ArchFile;

class Graphic {
public:
    Graphic();

    PointClass& Point(int i) { return point_.Get(i, [](PointClass&) {}); }
    void SetPoint(int i, const PointClass& p) { point_.Set(i, p); }
    PointClass& PointT(int i) { return pointT_.Get(i, [](PointClass&) {}); }
    void SetPointT(int i, const PointClass& p) { pointT_.Set(i, p); }
    LineClass& Line(int i) { return line_.Get(i, [](LineClass&) {}); }
    void SetLine(int i, const LineClass& l) { line_.Set(i, l); }
    kd7::Fasade& Fasade(int i) { return fasade_.Get(i, [](kd7::Fasade&) {}); }
    void SetFasade(int i, const kd7::Fasade& f) { fasade_.Set(i, f); }

    std::int16_t NrOfFasades = 0, NrOfLines = 0, NrOfPoints = 0, NrOfPointsT = 0;
    float CentreX = 0, CentreY = 0;
    float Radius = 0;

    // Takes a copy of the sketch's points, lines and outlines.
    void CopyFrom(SketchTables& sketch);
    void reset();
    // Turns every point about the mean of the bodies' centres (the sketch's
    // centre when there are no bodies).
    void RotatePic(double degrees, KD7ArchFile& arch);
    // Sets turned point i: point i turned by `angle` radians about the centre.
    void Turn(int i, double angle);

private:
    NumberedTable<PointClass> point_, pointT_;
    NumberedTable<LineClass> line_;
    NumberedTable<kd7::Fasade> fasade_;
};

}  // namespace kd7
