#pragma once
// The detailed hot-water editor as the calculation sees it. The calculation
// keeps a mirror of the editor's result controls (named as the controls);
// CalcAndUpdate reads them from the view into the mirror, recalculates,
// writes them back and hands the view its three diagrams.
#include "model/loads/HotWaterDiagram.h"

#include <cstdint>
#include <string>

namespace kd7 {

// One control: its caption or text, visibility, back and fore colour
// (0xBBGGRR) and, for a check box, its value (1 checked).
struct HotWaterControl {
    std::string text;
    bool visible = false;
    std::uint32_t backColour = 0;
    std::uint32_t foreColour = 0;
    std::int16_t value = 0;

    bool operator==(const HotWaterControl&) const = default;
};

struct HotWaterEditorMirror {
    HotWaterControl ShowDimPw;
    HotWaterControl MaxFlow;
    HotWaterControl HeatBalanceRes;
    HotWaterControl ShowAverageFlow;
    HotWaterControl LowestPowerCaption;
    HotWaterControl ShowAckTime;
    HotWaterControl DurationOfMaxflowConsequence;
    HotWaterControl DimPower;
    HotWaterControl HeatBalance_LossIncl;
    HotWaterControl DimPowerAuto;
    HotWaterControl DurationOfMaxflow;
    HotWaterControl VolumeOfAcumulator;
    HotWaterControl MaxFlowConsequence;
    HotWaterControl ShowResult;
    HotWaterControl DurationOfMaxflowDescription;
    HotWaterControl DurationOfMaxflowSort;
    HotWaterControl DescriptionOfConsume;

    bool operator==(const HotWaterEditorMirror&) const = default;
};

class HotWaterEditorView {
public:
    virtual ~HotWaterEditorView() = default;
    // The current state of the result controls.
    virtual void ReadControls(HotWaterEditorMirror& mirror) = 0;
    virtual void WriteControls(const HotWaterEditorMirror& mirror) = 0;
    // The check box UA_OfAcumulatorToHeatedSpace (1: the accumulator stands in heated space).
    virtual std::int16_t UA_OfAcumulatorToHeatedSpace() const = 0;
    // The labels Additional_Loss_from_ack (0..1).
    virtual void SetAdditional_Loss_from_ack(int index, const std::string& caption) = 0;
    // The boxes DistributionOverTime (0 season, 1 weekend, 2 night).
    virtual void SetDistributionOverTime(int index, float value) = 0;
    // The pictures Watertempgraph, Lossisgraph and Distrub_graph.
    virtual void ShowWatertempgraph(const HotWaterDiagram& diagram) = 0;
    virtual void ShowLossisgraph(const HotWaterDiagram& diagram) = 0;
    virtual void ShowDistrub_graph(const HotWaterDiagram& diagram) = 0;
};

}  // namespace kd7
