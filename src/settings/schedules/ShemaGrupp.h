#pragma once
// All time schedules of a project. Local schedules are bound to a key
// (user-day type 1..2, kind -1..3, season 1 summer / 2 winter, room 0..100)
// and are what the simulation looks up; global schedules are a numbered
// list the user picks from ("Day" and "Night" in a fresh group).
#include "base/Texts.h"
#include "settings/schedules/Shema.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kd7 {

// Where a group's messages go: the user's dialogs and the language texts,
// by number.
struct ShemaGruppMessages {
    UserDialogs& ui;
    kd7::Texts languageText;
};

class ShemaGrupp {
public:
    static constexpr int LastSlot = 100;
    static constexpr int LastHandedOutSlot = 99;
    static constexpr int LanguageTextNoFreeSlot = 2953;
    static constexpr int LanguageTextNoKeyOnLastSlot = 2954;

    // Slot 1 of each user-day type gets a schedule (not marked taken), then
    // InitializeI.
    ShemaGrupp();
    // A copy is an independent group: every schedule is copied, and keys or
    // slots that share a schedule share its copy.
    ShemaGrupp(const ShemaGrupp& other);
    ShemaGrupp& operator=(const ShemaGrupp& other);
    ShemaGrupp(ShemaGrupp&&) noexcept = default;
    ShemaGrupp& operator=(ShemaGrupp&&) noexcept = default;

    bool Exist = false;
    std::int16_t G_Antal = 0;

    // Indices outside their bounds throw RangeError ("Subscript out of range").
    std::int16_t L_Antal(int d) const;
    void L_Antal(int d, int value);

    // The key's slot number, 0 when it has none.
    int ExistShema(int d, int a, int s, int r) const;
    // Writes the slot number directly (0 unbinds the key; the slot stays).
    void ExistShema(int d, int a, int s, int r, int slot);

    // The key's schedule; a key without one gets a new default schedule in a
    // free slot first.
    Shema& LShema(int d, int a, int s, int r, ShemaGruppMessages& msg);
    // The key's schedule, or null when the key has none; nothing is created.
    const Shema* FindShema(int d, int a, int s, int r) const;
    // Binds the given schedule object itself (not a copy) to the key.
    void LShema(int d, int a, int s, int r, std::shared_ptr<Shema> schedule, ShemaGruppMessages& msg);
    // Copies the project-record fields of the source into the key's schedule.
    void Tilldela_PShema(int d, int a, int s, int r, const Shema& source, ShemaGruppMessages& msg);
    // Makes sure the key of user-day type `userDay` has a schedule (Satt set).
    void SetShema(int userDay, int kind, int season, int room, ShemaGruppMessages& msg);

    // Global schedule k (0..100); a place not taken gets a default first.
    Shema& GShema(int k);
    void GShema(int k, std::shared_ptr<Shema> schedule);

    // Marks local slot `slot` of user-day type `userDay` free.
    void RemoveIndex_(int userDay, int slot);
    // Unbinds the key and frees its slot; the count stays.
    void RemoveShema_(int d, int a, int s, int r);
    // Removes the key's schedule and keeps slots 1..L_Antal dense.
    void RemoveShema(int d, int a, int s, int r, ShemaGruppMessages& msg);
    // Empties the group when no key points to a slot.
    void CheckShema_All();
    // True when some key points to a slot (CheckShema_All keeps the group).
    bool AnyKeyInUse() const;
    void RemoveShema_All();

    // A copy made key by key (kinds 0..3, rooms 1..100), its slots handed
    // out anew in visiting order.
    ShemaGrupp tilldela_NyShemagrupp(ShemaGruppMessages& msg);

    void InitializeI();
    // The two default global schedules "Day" and "Night".
    void Initialize();

    // Global schedules in their library form: 1 when done, 0 on an error;
    // a failed load changes nothing.
    int Save(BinaryWriter& out);
    int load(BinaryReader& in, const TextFieldMessages& texts = {});

    // Settings-file lines of the group (direction 1 writes, 2 reads), the
    // first named "ShemaGrupp:" with `header`: the global schedules and the
    // key table of user-day type 1; the local count is written as 0, so no
    // local schedules. Returns the status of the last line filed.
    std::int16_t filing(FieldFile& file, std::int16_t direction, std::string& header,
                        const Global::FieldContext& ctx);

    // Whether slot `slot` of user-day type d holds a schedule, and its mark.
    bool SlotHoldsShema(int d, int slot) const;
    std::int16_t SlotTaken(int d, int slot) const;
    std::int16_t GlobalTaken(int k) const;

private:
    using KeyTable = std::array<std::array<std::array<std::array<std::int16_t, 101>, 2>, 5>, 2>;
    std::int16_t& Key(int d, int a, int s, int r);
    std::int16_t Key(int d, int a, int s, int r) const;
    std::shared_ptr<Shema>& Slot(int d, int slot);
    // The key's slot, handing out a free one (a new default schedule) when
    // it has none.
    int FindOrCreateSlot(int d, int a, int s, int r, ShemaGruppMessages& msg, bool warnAbove90);
    // Slots of user-day type d that some key points to.
    std::array<bool, 101> SlotsInUse(int d) const;

    std::array<std::int16_t, 2> mvarLAntal{};
    KeyTable mvarLShemaI{};
    std::array<std::array<std::shared_ptr<Shema>, 101>, 2> mvarLShema{};
    std::array<std::array<std::int16_t, 101>, 2> mvarLShemaS{};
    std::array<std::shared_ptr<Shema>, 101> mvarGShema{};
    std::array<std::int16_t, 101> mvarGShemaS{};
};

}  // namespace kd7
