#pragma once
// The settings of the duration-of-power window kept between its openings
// within one program run (`DurationOfPower_Class`, one instance
// `KD7module.DurationSettings`): its check boxes, scale values, list choices,
// size, the colours of its three curves and a day and a night percentage per
// month. Never filed. Data only; bad indices are RangeError.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <cstdint>

namespace kd7 {

struct DurationOfPower_Class {
    int16_t EndPartShown = 1;      // ShowEndPart
    int16_t ValueScaleFixed = 0;   // FixValuescale
    int16_t TimeScaleFixed = 0;    // FixTimescale
    float ValueScaleValue = 0;     // Valuescale
    float TimeScaleValue = 0;      // Timescale
    int16_t SortChoice = 0;        // SortToShow
    int16_t WeekPeriodChoice = 0;  // WeekPeriod
    int16_t DayPeriodChoice = 0;   // DayPeriod
    int16_t YearPeriodChoice = 0;  // YearPeriod
    int16_t PowerTypeChoice = 0;   // TypeOfPower
    int32_t WindowWidth = 12195;
    int32_t WindowHeight = 8325;

    FixedArray<float, Dim<1, 12>> PercentDay = Filled<FixedArray<float, Dim<1, 12>>>(100.0f);
    FixedArray<float, Dim<1, 12>> PercentNight = Filled<FixedArray<float, Dim<1, 12>>>(100.0f);
    // Curve colours 0..2: yellow, green (0, 192, 0), light orange (255, 192, 128).
    FixedArray<int32_t, Dim<0, 2>> color = DefaultColours();

    static FixedArray<int32_t, Dim<0, 2>> DefaultColours() {
        FixedArray<int32_t, Dim<0, 2>> c;
        c(0) = 65535;
        c(1) = 49152;
        c(2) = 8438015;
        return c;
    }

    bool operator==(const DurationOfPower_Class&) const = default;
};

}  // namespace kd7
