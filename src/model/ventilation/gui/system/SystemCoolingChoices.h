#pragma once
// The system editor's cooling choices beside comfort cooling: cold recovery
// in the heat exchanger, free cooling up to an outdoor temperature, the
// cooling-power limit of water-borne cooling, "do not cool the supply air",
// and the night operation of the newer rules (CAV). The boxes as typed, how
// they are read from the editing copy, checked and stored back. Qt-free.
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <optional>
#include <string>

namespace kd7 {

class UserDialogs;

struct SystemCoolingChoices {
    bool coldRecovery = false;     // `CoolReGen`
    bool freeCooling = false;      // `FreeCooling`
    std::string freeCoolingTemp;   // `CTTD`, °C outdoors
    bool limitCooling = false;     // `BegrCoolMsk`, water-borne cooling only
    std::string coolingLimit;      // `MaxCoolM`, kW
    bool noSupplyCooling = false;  // "Kyl ej tilluft", CAV and water-borne cooling
    bool nightFanNewRules = false; // `nightfan`(1), CAV only
};

// Where each choice applies, by system kind (1 CAV … 5 natural draught).
inline bool ColdRecoveryOffered(int kind) { return kind >= 1 && kind <= 3; }
inline bool FreeCoolingOffered(int kind) { return kind >= 1 && kind <= 3; }
inline bool CoolingLimitOffered(int kind) { return kind == 3; }
inline bool NoSupplyCoolingOffered(int kind) { return kind == 1 || kind == 3; }
inline bool NightFanNewRulesOffered(int kind) { return kind == 1; }

// Bounds of the two typed values.
inline constexpr double kFreeCoolingTempMin = -50, kFreeCoolingTempMax = 50;
inline constexpr double kCoolingLimitMin = 0, kCoolingLimitMax = 100000;

struct KD7module;

// The highest outdoor air temperature the last run met (the warmest air
// temperature with hours); none before a run.
std::optional<double> HighestOutdoorOfRun(const KD7module& p);

SystemCoolingChoices LoadCoolingChoices(const VentilationState& v, int u, char decimalSign);

// The choices of user-day type u as the editor's OK stores them. Checked
// first: a box that is not a number, or a value outside its bounds, is told
// (naming the field and its bounds) and nothing is stored; `Check` is then
// false. A box shown as it was keeps its stored value.
class CoolingChoicesStore {
public:
    CoolingChoicesStore(Texts text, UserDialogs* ui, char decimalSign) : text_(std::move(text)), ui_(ui), d_(decimalSign) {}
    bool Check(int kind, const SystemCoolingChoices& e, const SystemCoolingChoices& old);
    void Store(VentilationState& v, int u, int kind, const SystemCoolingChoices& e,
               const SystemCoolingChoices& old) const;

private:
    std::optional<double> checked(const std::string& typed, int field, const char* fieldText, double lo, double hi,
                                  const char* unit) const;
    Texts text_;
    UserDialogs* ui_;
    char d_;
    std::optional<double> freeTemp_, limit_;
};

// The caption texts of the choices (language numbers with their Swedish).
namespace cooling_text {
inline constexpr int kFreeCooling = 15673, kFreeCoolingTemp = 15674, kColdRecovery = 15675, kNeededFlowPower = 15676,
                     kLimitCooling = 15677, kCoolingLimit = 15678, kNoSupplyCooling = 15679, kNightFanNewRules = 15680,
                     kGroup = 15681;
}

}  // namespace kd7
