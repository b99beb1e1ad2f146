#pragma once
// An air-handling unit that returns part of the room's extract air and mixes
// it with outdoor air, with up to two heat exchangers: exchanger 2 between
// the extract air and the mixed supply air (before the return air is taken),
// exchanger 3 between the leaving exhaust and the incoming outdoor air. It
// finds the temperatures around the exchangers, the supply-air temperature
// and the efficiency of the one exchanger that would give the same supply
// temperature. The return-air dialog shows the temperatures through
// `ReturnAirView`. Flows are in one unit of the dialog's choosing;
// temperatures in °C, efficiencies in per cent.
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

// The return-air dialog's drawing: labels `TempAfterVXX_2`,
// `TempBeforeVXX_2`, `TempAfterVXX_3`, `TempBeforeVXX_3`, the field
// `SupTemp_Text`, the picture and the drawing of exchanger 3.
class ReturnAirView {
public:
    virtual ~ReturnAirView() = default;
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    virtual void ShowPicture() = 0;
    // ShowHX3: the shape VVX_3, its two labels and the picture.
    virtual void ShowHX3(bool visible) = 0;
    virtual char DecimalSign() const { return '.'; }
};

class RetAir_Class {
public:
    float ExtFlow = 2;
    float ExtTemp = 23;
    float ExtTemp2 = 0;
    float SupTemp2 = 0;
    float Efficency2 = 0;  // 0: no exchanger 2
    float ExtTemp3 = 0;
    float InletTemp3 = 0;
    float Efficency3 = 0;  // 0: no exchanger 3
    float ExtFlowLeft = 0;
    float ReFlow = 1;
    float InletFlow = 2;
    float InletTemp = 0;
    float SupFlow = 2;
    float SupTemp = 18;
    std::int16_t Flowsort = 0;

    // Flow-weighted mixture of outdoor air at T1 and return air at T2,
    // within T1..T2; -999 when neither flows.
    float TempAfterRecuric(float T1, float T2) const;
    // Efficiency in per cent of an exchanger rated at p % for balanced flows
    // when flow A is lower than flow B: the counter-flow efficiency of the
    // higher stream with the balanced exchanger's transfer units.
    static float UnbalFlow(float A, float B, float p);
    // The equivalent efficiency in per cent (100 when more air returns than
    // is supplied and no exchanger exists). Changes ReFlow (at most ExtFlow),
    // zero flows (1E-5) and the temperatures; a repeated call gives the same.
    double CalcEff(ReturnAirView* view = nullptr);
};

}  // namespace kd7
