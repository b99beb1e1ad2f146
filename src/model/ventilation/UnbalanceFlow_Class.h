#pragma once
// Heat recovery of an air-handling unit whose supply and exhaust flows
// differ. From the efficiency at balanced flows it finds the number of
// transfer units of the (counter-flow) exchanger and from that the
// temperature efficiency of the higher stream at the actual flow ratio;
// four older empirical rules remain beside it. It fills and reads its
// editor through `UnbalFlowForm` and files a 36-byte record.
#include "platform/BinaryIO.h"
#include "base/NumericInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

// The unbalanced-flow editor's controls: text fields `SF` (supply flow),
// `EF` (exhaust flow), `Eff` (efficiency %), `MaxHighing`; option buttons
// `Flowselect_Option`(0 sized for supply, 1 for exhaust); the unit list
// `SelSortMinFlow`.
class UnbalFlowForm {
public:
    virtual ~UnbalFlowForm() = default;
    virtual std::string Name() const = 0;
    virtual std::string Text(std::string_view control) const = 0;
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    virtual bool Option(int index) const = 0;
    virtual void SetOption(int index, bool value) = 0;
    virtual int ListCount() const = 0;
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
};

class UnbalanceFlow_Class {
public:
    static constexpr std::size_t kRecordBytes = 36;

    float DimFlow = 5;  // the flow the exchanger is sized for
    float Efficency_Temp = 0;  // result: the efficiency of the higher stream, a fraction
    float SupplyAirFlow = 5;
    float ExaustAirFlow = 5;
    float Efficency = 0.8f;  // at balanced flows, a fraction
    float Efficency_Max = 1;
    float Efficency_Max_Increasment = 20;  // filed and copied only
    std::int16_t DimFlowType = 0;           // 0 sized for the supply flow, 1 for the exhaust flow
    float NTU = 0;
    float NewQ = 0;  // Efficency_Temp × 100
    float Version_UnBAL = 1;
    std::int16_t Flowsort = 0;  // unit of the two flows; only their ratio counts

    // The settings, not the results.
    void CopyOf(const UnbalanceFlow_Class& other);

    void store(BinaryWriter& out, std::int32_t callerValue) const;
    // The version and the caller's value are read and dropped. Cut data
    // throws FormatError and changes nothing.
    void load(BinaryReader& in, std::int32_t& callerValue);

    void WriteForm(UnbalFlowForm& form, const NumericInputContext& ctx) const;
    void ReadForm(UnbalFlowForm& form, const NumericInputContext& ctx);

    // ReadForm, then the efficiency by transfer units (Calc), or by the older
    // rules (Calc_Old, which lowers Efficency to its cap).
    void Calc(UnbalFlowForm& form, const NumericInputContext& ctx);
    void Calc_Old(UnbalFlowForm& form, const NumericInputContext& ctx);
    // The same on the present values, without a form.
    void CalcValues();
    void CalcValues_Old();

    // Transfer units that give the efficiency E at nearly balanced flows.
    float Calc_NTU(float E) const;
    // Counter-flow temperature efficiency of the stream with flow a against
    // flow b, N transfer units of that stream; within 0..1.
    float EffFromNTU(float a, float b, float N) const;
    static float Coarce(float a, float b, float e, std::int16_t flag);
    static float GetEfficency_SupplyAreHigh_SupplyAreDim(float S, float X, float e);
    static float GetEfficency_SupplyAreHigh_ExaustAreDim(float S, float X, float e);
    static float GetEfficency_ExaustAreHigh_SupplyAreDim(float S, float X, float e);
    static float GetEfficency_ExaustAreHigh_ExaustAreDim(float S, float X, float e);
};

}  // namespace kd7
