#pragma once
// What reading a project or archive file writes into the program settings:
// the schedule group, the part-description flags (record 56) and the
// material layers (record 180). The opener keeps them to put back when a
// read fails, so a refused file leaves the settings as they were; the fuzz
// targets put them back before each input.
#include "settings/LagerMaterialTyp.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"

#include <array>
#include <cstdint>

namespace kd7 {

class SettingsSnapshot {
public:
    explicit SettingsSnapshot(ProgramSettings& s) : settings_(s), gs_(s.GS()) {
        for (int i = 0; i <= 5; ++i) partdesk_[static_cast<std::size_t>(i)] = s.Partdesk(i);
        for (int m = -1; m <= 12; ++m) layers_[static_cast<std::size_t>(m + 1)] = s.LagerMaterial(m);
    }
    void Restore() {
        settings_.GS() = gs_;
        for (int i = 0; i <= 5; ++i) settings_.Partdesk(i) = partdesk_[static_cast<std::size_t>(i)];
        for (int m = -1; m <= 12; ++m) settings_.LagerMaterial(m) = layers_[static_cast<std::size_t>(m + 1)];
    }

private:
    ProgramSettings& settings_;
    ShemaGrupp gs_;
    std::array<std::int16_t, 6> partdesk_{};
    std::array<LagerMaterialTyp, 14> layers_{};
};

}  // namespace kd7
