#pragma once
// A facade data record of the drawn building: what one surface (side, roof
// or base) is made of, as a list of construction parts with a rule for each
// part's area, a form factor, a kind and the outside temperature. From the
// gross area of a surface it gives part areas and area-weighted U-values,
// heaviness, leakage, glass areas and window averages, and it adds roofs
// and bases into a building summary.
#include "model/envelope/sketch/ArchRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ConstructData;
class GraphResultClass;
class KD7ArchFile;
class UserDialogs;
struct ModelContext;

class FasadeData final : public ArchRecord {
public:
    static constexpr int kMaxParts = 255;

    // The values an editor exchanges; part j is element j - 1.
    struct Values {
        std::string name;
        std::vector<std::int16_t> refs, types;
        std::vector<float> parts;
        std::int16_t formType = 0;
        float formFactor = 1;
        std::int16_t tempType = 0, tempFromZone = 0;
        float temp = 0;
        std::int16_t menuType = 0;
    };

    FasadeData();
    // A copy is not bound to any drawn building (see Bind).
    FasadeData(const FasadeData& o);
    FasadeData& operator=(const FasadeData& o);

    std::int16_t Nr = -99;
    std::int16_t MenuType = 0;
    std::int16_t FormType = 0;
    float FormFactor = 1;
    std::int16_t TempType = 0;
    std::int16_t TempFromZone = 0;
    float Temp = 0;
    float MeasuredArea = 0;
    float WindowSolarfactor = 0;
    float WindowGlasPart = 0;
    float WindowInternalShades = 0;
    float WindowShades = 0;
    float WindowUval = 0;
    float WindowArea = 0;

    // i 0..5; other indexes throw RangeError.
    float& G_ShadesProp(int i);

    // Parts 1..ConstructNr (at most 255; a count outside 1..255 throws
    // RangeError). A larger count adds empty parts.
    std::int16_t ConstructNr() const { return static_cast<std::int16_t>(parts_.size()); }
    void SetConstructNr(int n);
    std::int16_t& ConstructRef(int j) { return part(j).ref; }
    std::int16_t& ConstructMeasureType(int j) { return part(j).type; }
    float& ConstructPart(int j) { return part(j).value; }
    // The area of part j from the last CalcAreas.
    float PartArea(int j) const;

    void SetData(int direction, Values& v);
    bool FormIsSameAsMe(const Values& v) const;
    // Appends a new record to the drawn building; returns its number.
    static std::int16_t Add(KD7ArchFile& arch, const ModelContext& ctx, std::optional<int> kind = std::nullopt);
    static void Del(KD7ArchFile& arch, int i, UserDialogs& ui);
    float UA(float) const { return 1; }

    void CalcAreas(KD7ArchFile& arch, float area);
    float AverageUValue(KD7ArchFile& arch, float area);
    float AverageUValueWall(KD7ArchFile& arch, float area);
    float AverageUValueWindow(KD7ArchFile& arch, float area);
    float AverageHeavyness(KD7ArchFile& arch, float area);
    float AverageLeakage(KD7ArchFile& arch, float area, int kind);
    float AreaHeavynessRoof(KD7ArchFile& arch, float area);
    float AreaUValRoof(KD7ArchFile& arch, float area);
    float AreaWindowAreaRoof(KD7ArchFile& arch, float area);
    float AreaGlasPartRoof(KD7ArchFile& arch, float area);
    float AreaSolarfactorRoof(KD7ArchFile& arch, float area);
    std::int16_t AreaShadeRoof(KD7ArchFile& arch, float area);
    void AddRoofData(KD7ArchFile& arch, GraphResultClass& summary, float area);
    void AddBaseData(KD7ArchFile& arch, GraphResultClass& summary, float area);
    float GlasAreaEffective(KD7ArchFile& arch, float area) { return CalcWindowData(arch, area, true); }
    float GlasArea(KD7ArchFile& arch, float area) { return CalcWindowData(arch, area, false); }
    float CalcWindowData(KD7ArchFile& arch, float area, bool effective);
    std::int16_t SolarShade(KD7ArchFile& arch);

    // Heaviness value of a construction's class: 0 light 0.05, 1 medium
    // 0.02, 2 heavy 0.0075; any other class counts as medium.
    static float Heaviness(std::int16_t heavynessClass);

    std::unique_ptr<ArchRecord> CopyOf() const override { return std::make_unique<FasadeData>(*this); }
    void FileWork(BinaryWriter& w) const override;
    void FileWork(BinaryReader& r, UserDialogs& ui) override;
    std::string Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The record's figures for the sketch's polygons, once the record is
    // bound to the drawn building that holds its constructions.
    FacadeFigures* Figures() override { return figures_.arch ? &figures_ : nullptr; }
    void Bind(KD7ArchFile* arch) { figures_.arch = arch; }

private:
    struct Part {
        std::int16_t ref = 0;
        std::int16_t type = 0;
        float value = 0;
        float area = 0;
    };
    Part& part(int j);
    ConstructData& construct(KD7ArchFile& arch, int j);
    class BoundFigures final : public FacadeFigures {
    public:
        float AverageUValue(float area) override { return rec->AverageUValue(*arch, area); }
        float AverageHeavyness(float area) override { return rec->AverageHeavyness(*arch, area); }
        float AverageLeakage(float area, int kind) override { return rec->AverageLeakage(*arch, area, kind); }
        float GlasArea(float area) override { return rec->GlasArea(*arch, area); }
        float WindowSolarfactor() const override { return rec->WindowSolarfactor; }
        float WindowGlasPart() const override { return rec->WindowGlasPart; }
        float WindowShades() const override { return rec->WindowShades; }
        float WindowUval() const override { return rec->WindowUval; }
        FasadeData* rec = nullptr;
        KD7ArchFile* arch = nullptr;
    };
    std::string name_ = "Ny konstruktion";
    std::vector<Part> parts_;
    std::array<float, 6> shadesProp_{1, 1, 1, 1, 1, 1};
    BoundFigures figures_;
};

// Record i of the drawn building as a facade data record, bound to it. A
// record kept as its stored bytes is read into a facade data record first.
FasadeData& FasadeDataOf(KD7ArchFile& arch, int i, UserDialogs& ui);
// Makes records 1..FasadeDataNr facade data records bound to the drawn
// building; called after the building was read or copied, before its
// sketch's polygons ask for figures.
void BindFasadeData(KD7ArchFile& arch, UserDialogs& ui);

}  // namespace kd7
