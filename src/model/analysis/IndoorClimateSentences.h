#pragma once
// What an indoor-climate measure does, said the way the calculation applies
// it: its data hold the highest allowed indoor temperature in fields 1 and 2,
// the cooling set point in 3 and 4 and the lowest allowed temperature in 5
// and 6, the first of each pair for weekdays and the second for weekends,
// which count apart only where field 7 is 1.
#include "base/Texts.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

// One sentence for each temperature the measure changes (sub-type 1) or
// sets (sub-type 2), with its amount as typed: "The lowest allowed indoor
// temperature of the whole building changes by -2 °C". A change of
// nothing is said as one; another sub-type gives no sentence. `place` is
// the phrase of the treated part ("of the whole building"), `data` the
// measure's field k as typed.
std::vector<std::string> IndoorClimateSentences(int sub, const std::function<std::string(int)>& data,
                                                const std::string& place, const Texts& texts);

}  // namespace kd7
