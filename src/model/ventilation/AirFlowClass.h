#pragma once
// One air-flow quantity of the ventilation model, held in l/s per m² of
// floor area (`Norm`) and shown in one of the twelve units (`Disp` in the
// unit `SortIndex`), converted through the building's floor area and volume
// or a reference flow that counts as 100 %. It copies itself and files
// itself as a small record on a binary stream.
#include "model/ventilation/AirFlowUnits.h"
#include "platform/BinaryIO.h"
#include "base/NumericInput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

// What the conversions read of the project and the program: the heated
// floor area `Bv_Totalyta` and air volume `Bv_VOLYM` of the building input,
// and the number reading and language texts (3850, the word of the
// per-cent unit) of the program settings.
struct AirFlowContext {
    float Bv_Totalyta = 0;
    float Bv_VOLYM = 0;
    const NumericInputContext& input;
};

class AirFlowClass {
public:
    // Paired values that change nothing else.
    std::int16_t UseMyBuildingArea = 0;    // 0: every conversion takes Bv_Totalyta first
    std::int16_t UseMyBuildingVolume = 0;  // 0: every conversion takes Bv_VOLYM first
    float MaxValue = 1;                    // the reference flow (l/s m²) of the per-cent unit
    float BuildingArea = -1;               // -1: not given
    float BuildingVolume = -1;
    std::int16_t Calcmode = 0;  // set last: 0 the internal value, 1 the typed text

    std::int16_t UseBuildingStandard() const { return useBuildingStandard_; }
    void setUseBuildingStandard(std::int16_t v) {
        if (v != useBuildingStandard_) useBuildingStandard_ = v;
    }
    float BuildingVolumea() const { return BuildingVolume; }

    float Norm() const { return norm_; }
    // Stores v (l/s m²) and shows it in the current unit, unrounded.
    void setNorm(float v, const AirFlowContext& ctx);
    // setNorm of the number the text holds.
    void NormInput(const std::string& text, const AirFlowContext& ctx);

    const std::string& Disp() const { return disp_; }
    // Keeps the typed text and takes the internal value from it.
    void setDisp(const std::string& text, const AirFlowContext& ctx);

    std::int16_t SortIndex() const { return sortIndex_; }
    // The same internal value shown in another unit, to three significant digits.
    void setSortIndex(std::int16_t k, const AirFlowContext& ctx);

    std::string sorttext(const AirFlowContext& ctx) const { return Sort(sortIndex_, ctx); }
    static std::string Sort(int index, const AirFlowContext& ctx);

    // In the per-cent unit the shown per cent of `reference`; otherwise Norm.
    float NormCheck(float reference, const AirFlowContext& ctx) const;

    void CopyOf(const AirFlowClass& other) { *this = other; }

    // The record: a reserved 4-byte 0, the project's identity text, the
    // stored values with `Disp` between them, the caller's 4-byte value.
    // Texts are coded strings.
    void FPut(BinaryWriter& out, std::string_view projectIdentity, std::int32_t callerValue) const;
    // Reads the record whole or not at all (FormatError on cut data, nothing
    // changed). The identity text read is dropped: the loaded project keeps
    // its own.
    void FGet(BinaryReader& in, std::int32_t& callerValue);

private:
    void SetUp(const AirFlowContext& ctx);
    AirFlowBasis Basis(float reference) const;
    float NormToUnit(int sort, double v, float& reference, const AirFlowContext& ctx);
    float UnitToNorm(int sort, const std::string& text, float& reference, const AirFlowContext& ctx);
    std::string NormToDispText(double v, const AirFlowContext& ctx);
    static double Number(const std::string& text, const AirFlowContext& ctx);

    std::int16_t useBuildingStandard_ = 1;
    float norm_ = 0;
    std::string disp_ = "1";
    std::int16_t sortIndex_ = 0;
};

}  // namespace kd7
