#pragma once
// The specific fan power (kW per m³/s) of a fan at an air flow, from its
// value at the design flow, its value at a lower break flow and the
// variation mode. The system editors draw their fan curves with it.
#include <cstdint>

namespace kd7 {

class UserDialogs;

// Modes: 0 constant, or with flow option 2 following (q/qd)^e (e 1.5 when
// the exponent option is 1, else 1); 1 linear between the break point and
// the design point; 2 and 3 exponent 1.5 and 1 above the break point; 4 and
// 5 exponent 1.5 and 1 with a low-flow addition below a quarter of the
// design flow; 6 constant. A flow or design flow of 0 or less gives the
// design value. Another mode is told through `ui` and gives the design value.
float GetSFP_foraflow(std::int16_t mode, std::int16_t flowOption, float designSfp, std::int16_t exponentOption,
                      float designFlow, float flow, float breakFlow, float breakSfp, UserDialogs& ui);

}  // namespace kd7
