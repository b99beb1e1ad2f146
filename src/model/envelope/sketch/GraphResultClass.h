#pragma once
// The summary of a drawn building (or of one body or storey) in the terms
// the simulation takes: the walls of the four facade directions with their
// windows, the roof with its roof windows, the base, floor area, floors,
// total floor area and volume, with area-weighted U-values, heaviness,
// leakage and window shading. Built as weighted sums, averaged in a
// separate step, then written into the simulation input.
#include "model/envelope/sketch/ArchRecord.h"
#include "model/envelope/records/XX_WallSimple_Class.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

struct BuildingInput;

class GraphResultClass final : public ArchRecord {
public:
    GraphResultClass() = default;

    std::int16_t MyNr = 0;
    float CalcArea = 0;
    float SheildArea = 0, SheildHeavy = 0, SheildUval = 0;
    float WallArea = 0, WallHeavy = 0, WallUval = 0, WallUvalf = 0, WallLeakage1 = 0, WallLeakage2 = 0,
          WallUvalw = 0;
    float UserArea = 0, Volume = 0, IndoorHeavy = 0;
    float BaseArea = 0, BaseUval = 0, BaseTemp = 0, BaseHeavy = 0;
    float FloorArea = 0, NrFloor = 0;
    float RoofArea = 0, RoofHeavy = 0, RoofUVal = 0;
    float RoofWindowArea = 0, RoofWindowGlasPart = 0, RoofWindowSolarfactor = 0, RoofWindowUval = 0,
          RoofWindowShades = 0, RoofWindowInternalShades = 0;

    // Slot 0 the roof, 1..4 the facade directions, 5 the base.
    XX_WallSimple_Class& Fasade(int i);
    const XX_WallSimple_Class& Fasade(int i) const;
    void SetFasade(int i, const XX_WallSimple_Class& record) { Fasade(i) = record; }
    // (0 roof windows, 1..4 directions; 0..5 the shading parameters).
    float& WindowOutshadeP(int i, int j);
    float WindowOutshadeP(int i, int j) const;
    float& RoofWindowOutshadeP(int j);
    std::int16_t& RevideratData(int k);

    void Clear();
    void ZeroBase();
    void ZeroRoof();
    void CopyFrom(const GraphResultClass& o);
    void NoRevFrom(const GraphResultClass& o) { CopyFrom(o); }
    void AddResult(const GraphResultClass& o);
    void AddArea(const GraphResultClass& o);
    void AddRoof(const GraphResultClass& o);
    void AddBase(const GraphResultClass& o);
    bool Exist() const;
    // Averages; a divisor of 0 gives 0, never an infinite value.
    void CalcAverageMe();
    void CalcAverageMe_Hor();
    void CalcAverage_Hor(const GraphResultClass& o);
    void CalcAverage_Ver(const GraphResultClass& o);
    // Spreads the source's wall over the directions: k = 1..4 go to slot
    // normToKD7(k), with the shares a (1 and 3) and b (2 and 4).
    void SplitFasade(float a, float b, const GraphResultClass& source, const std::function<int(int)>& normToKD7);
    // Writes the summary into the simulation input; the building angle,
    // when given, is set to 0.
    void SetKD7_Data(BuildingInput& input, float* buildingAngle = nullptr) const;

    std::unique_ptr<ArchRecord> CopyOf() const override { return std::make_unique<GraphResultClass>(*this); }
    void FileWork(BinaryWriter& w) const override;
    void FileWork(BinaryReader& r, UserDialogs& ui) override;
    std::string Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    void averageHor(const GraphResultClass& d, bool divideRoofWindowUval, int roofShadeCount);
    std::string name_ = "New GraphResultClass";
    std::array<XX_WallSimple_Class, 6> fasade_{};
    std::array<std::array<float, 6>, 5> windowOutshadeP_{};
    std::array<float, 6> roofWindowOutshadeP_{};
    std::array<std::int16_t, 201> revideratData_{};
};

// The envelope records the drawn building makes for its lists.
class EnvelopeRecordMaker final : public ArchRecordMaker {
public:
    std::unique_ptr<ArchRecord> NewFasadeData(std::int16_t nr) const override;
    std::unique_ptr<ArchRecord> NewSummary() const override;
};

}  // namespace kd7
