#pragma once
// One horizon part: an obstruction over a range of directions whose upper
// and lower edges and density change linearly from the start direction to
// the stop direction. It moves between the editor's point editor and the
// object, is stored as a part record of the horizon section, and lays
// itself into the sky-view matrix (SetSky).
//
// Directions are degrees from south, east negative (-90 east, 90 west,
// +-180 north); in the matrix a direction is column angle + 180.
#include "climate/horizon/HorizonViews.h"
#include "climate/sun/SkyViewMatrix.h"
#include "platform/BinaryIO.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

class ShadingFactorData {
public:
    // Reads a typed number the way the program reads every typed number.
    using NumberReader = std::function<double(std::string_view)>;

    std::int16_t PartNo = 0;
    std::string Name;
    float AngleLow = 0;
    float TopAngleLow = 0;
    float BottomAngleLow = 0;
    float AngleHigh = 0;
    float TopAngleHigh = 0;
    float BottomAngleHigh = 0;
    float OpacTopAngleHigh = 0;
    float OpacTopAngleLow = 0;
    float OpacBottomAngleHigh = 0;
    float OpacBottomAngleLow = 0;

    // Shows the part in the point editor; part n = 0 (the base part) keeps
    // its name and its direction range.
    void WriteData(PointEditorView& window, std::string_view heading, std::int16_t n,
                   char decimalSign = '.') const;
    // Takes the name and the ten values from the point editor, unchecked:
    // SetSky brings them into range later.
    void ReadData(const PointEditorView& window, const NumberReader& numValue);
    void CopyOf(const ShadingFactorData& source);
    // The part record of the horizon section.
    void Save(BinaryWriter& file) const;
    void load(BinaryReader& file);
    // PartNo 0, the name "<partName> - 0" (language text 7594), values 0.
    void reset(std::string_view partName);

    // Keeps the values in range (for good) and lowers the cells it covers.
    void SetSky(SkyViewMatrix& sky);
    // Lowers the cells of column k at evaluation azimuth x, covered width w.
    void SetSkyLine(SkyViewMatrix& sky, std::int16_t k, float x, float w) const;

    static float NoNegAngle(float angle, double lower, double upper);
    static float LineRegression(double x, double x1, double x2, double y1, double y2);
    static double max(double a, double b) { return a >= b ? a : b; }
    static double min(double a, double b) { return a <= b ? a : b; }

    bool operator==(const ShadingFactorData& o) const;

private:
    float StartPos = 0;
    std::int16_t StartCol = 0;
    float StopPos = 0;
    std::int16_t StopCol = 0;
};

}  // namespace kd7
