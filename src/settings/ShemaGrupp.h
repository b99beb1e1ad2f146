#pragma once
// The program-wide schedule group as far as the settings keep it: the
// global schedules, the key table of user-day type 1 and their block of the
// settings file. The local schedules' lookup and editing belong to the
// schedules model.
#include "settings/Shema.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class IniFile;

class ShemaGrupp {
public:
    static constexpr int kSlots = 100;

    ShemaGrupp() { InitializeI(); }

    bool Exist = true;
    std::int16_t G_Antal = 0;
    std::array<std::int16_t, 3> L_Antal{};  // local counts of user-day types 1 and 2

    // Empties the group.
    void InitializeI();
    // The two standard global schedules "Day" and "Night".
    void Initialize();

    // Global schedule i (1 to 100), nothing when none exists.
    std::shared_ptr<Shema> GShema(int i) const;
    void SetGShema(int i, std::shared_ptr<Shema> s);

    int filing(IniFile& file, int direction, std::string& header);

private:
    std::array<std::shared_ptr<Shema>, kSlots + 1> global_{};
    std::array<std::int16_t, kSlots + 1> globalMark_{};
    std::array<std::shared_ptr<Shema>, kSlots + 1> local_{};
    std::array<std::int16_t, kSlots + 1> localMark_{};
    // Keys of user-day type 1: kind 0..3, season 1..2, room 0..100.
    std::array<std::array<std::array<std::int16_t, kSlots + 1>, 3>, 4> keys_{};
};

}  // namespace kd7
