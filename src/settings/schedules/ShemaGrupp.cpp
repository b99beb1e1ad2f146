/*
 * Keeps two stocks of schedules: local ones, reached through a key of four numbers that leads to a
 * slot, and global ones, reached by their number. A key of 0 means no schedule; otherwise it names
 * a slot in the set chosen by its first number. Next to the slots stand taken marks and counts,
 * which the methods maintain separately, so a slot can be filled without being marked. Lookups may
 * create what they do not find, while FindShema just looks. The library record holds global
 * schedules, and the settings lines also hold keys of the first set.
 */
#include "settings/schedules/ShemaGrupp.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <map>
#include <vector>

namespace kd7 {

namespace {

[[noreturn]] void SubscriptError() { throw WordedRangeError(11180, "Subscript out of range"); }

// Maps an index range onto array positions: for the second key number, which runs from -1 to 3, -1
// becomes 0 and 3 becomes 4.
std::size_t Index(int k, int first, int last) {
    if (k < first || k > last) SubscriptError();
    return static_cast<std::size_t>(k - first);
}

void Say(ShemaGruppMessages& msg, const std::string& text) { msg.ui.message(text, {}, MessageIcon::None); }

std::string LanguageText(ShemaGruppMessages& msg, int number) {
    // Without a text source the bare number is shown, so the user still gets a message.
    return msg.languageText ? msg.languageText(number) : std::to_string(number);
}

}  // namespace

// Slot 1 of both sets starts with a default schedule that no key points to and that is not
// counted. FindOrCreateSlot looks at marks and keys and may replace it; SetShema looks for empty
// slots and passes it by.
ShemaGrupp::ShemaGrupp() {
    mvarLShema[0][1] = std::make_shared<Shema>();
    mvarLShema[1][1] = std::make_shared<Shema>();
    InitializeI();
}

ShemaGrupp::ShemaGrupp(const ShemaGrupp& other)
    : Exist(other.Exist),
      G_Antal(other.G_Antal),
      mvarLAntal(other.mvarLAntal),
      mvarLShemaI(other.mvarLShemaI),
      mvarLShemaS(other.mvarLShemaS),
      mvarGShemaS(other.mvarGShemaS) {
    // Copies are remembered by the address of their source, so a schedule held in two places
    // becomes one new schedule held in the same two places. Local and global slots share the map,
    // which keeps sharing between them as well.
    std::map<const Shema*, std::shared_ptr<Shema>> copies;
    auto copyOf = [&copies](const std::shared_ptr<Shema>& s) -> std::shared_ptr<Shema> {
        if (!s) return nullptr;
        auto& c = copies[s.get()];
        if (!c) c = std::make_shared<Shema>(*s);
        return c;
    };
    for (std::size_t d = 0; d < 2; ++d)
        for (std::size_t k = 0; k <= LastSlot; ++k) mvarLShema[d][k] = copyOf(other.mvarLShema[d][k]);
    for (std::size_t k = 0; k <= LastSlot; ++k) mvarGShema[k] = copyOf(other.mvarGShema[k]);
}

ShemaGrupp& ShemaGrupp::operator=(const ShemaGrupp& other) {
    // The copy is finished before this group changes, so an exception while copying leaves it as
    // it was. The assignment from the temporary depends on a move assignment; without one this
    // operator would call itself endlessly.
    if (this != &other) *this = ShemaGrupp(other);
    return *this;
}

// Gives access to the key cell itself, so that callers can assign to it. The four numbers run over
// 1..2, -1..3, 1..2 and 0..100; others throw.
std::int16_t& ShemaGrupp::Key(int d, int a, int s, int r) {
    return mvarLShemaI[Index(d, 1, 2)][Index(a, -1, 3)][Index(s, 1, 2)][Index(r, 0, 100)];
}

std::int16_t ShemaGrupp::Key(int d, int a, int s, int r) const {
    return mvarLShemaI[Index(d, 1, 2)][Index(a, -1, 3)][Index(s, 1, 2)][Index(r, 0, 100)];
}

std::shared_ptr<Shema>& ShemaGrupp::Slot(int d, int slot) { return mvarLShema[Index(d, 1, 2)][Index(slot, 0, LastSlot)]; }

std::int16_t ShemaGrupp::L_Antal(int d) const { return mvarLAntal[Index(d, 1, 2)]; }
void ShemaGrupp::L_Antal(int d, int value) { mvarLAntal[Index(d, 1, 2)] = static_cast<std::int16_t>(value); }

int ShemaGrupp::ExistShema(int d, int a, int s, int r) const { return Key(d, a, s, r); }
void ShemaGrupp::ExistShema(int d, int a, int s, int r, int slot) { Key(d, a, s, r) = static_cast<std::int16_t>(slot); }

// Creates nothing, unlike LShema. The result is null for a key of 0 and also for a key whose slot
// is empty.
const Shema* ShemaGrupp::FindShema(int d, int a, int s, int r) const {
    const int slot = Key(d, a, s, r);
    if (slot <= 0) return nullptr;
    return mvarLShema[Index(d, 1, 2)][Index(slot, 0, LastSlot)].get();
}

bool ShemaGrupp::SlotHoldsShema(int d, int slot) const {
    return mvarLShema[Index(d, 1, 2)][Index(slot, 0, LastSlot)] != nullptr;
}
// A mark does not prove that the slot holds a schedule, nor the reverse: SetShema fills a slot
// without marking it, and RemoveIndex_ clears a mark without emptying the slot.
std::int16_t ShemaGrupp::SlotTaken(int d, int slot) const { return mvarLShemaS[Index(d, 1, 2)][Index(slot, 0, LastSlot)]; }
std::int16_t ShemaGrupp::GlobalTaken(int k) const { return mvarGShemaS[Index(k, 0, LastSlot)]; }

// Goes by the keys alone, over every kind, season and room of one set. Numbers outside the slots
// are passed over, so a damaged key cannot index past the array.
std::array<bool, 101> ShemaGrupp::SlotsInUse(int d) const {
    std::array<bool, 101> used{};
    for (const auto& kind : mvarLShemaI[Index(d, 1, 2)])
        for (const auto& season : kind)
            for (std::int16_t slot : season)
                if (slot >= 1 && slot <= LastSlot) used[static_cast<std::size_t>(slot)] = true;
    return used;
}

int ShemaGrupp::FindOrCreateSlot(int d, int a, int s, int r, ShemaGruppMessages& msg, bool warnAbove90) {
    // A reference, so that the assignment at the end stores the new slot number in the key table.
    // A key that already has a number returns it unchanged, even if its slot is empty; the callers
    // fill that slot.
    std::int16_t& key = Key(d, a, s, r);
    if (key != 0) {
        Slot(d, key);  // a slot number beyond the slots is a subscript error
        return key;
    }
    // A slot is free only when it is not marked taken and no other key points
    // to it: every key gets a slot of its own.
    const std::array<bool, 101> used = SlotsInUse(d);
    const std::size_t di = static_cast<std::size_t>(d - 1);
    int found = 0;
    // Starts at 1 because a key of 0 means no schedule.
    for (int k = 1; k <= LastHandedOutSlot; ++k) {
        if (warnAbove90 && k > 90) Say(msg, TextOrDefault(msg.languageText, 15509, "Nu har du använt 90 schema!"));
        if (mvarLShemaS[di][static_cast<std::size_t>(k)] == 0 && !used[static_cast<std::size_t>(k)]) {
            found = k;
            break;
        }
    }
    // When no slot is free the user is told and the last one that may be handed out is taken over.
    // Its schedule is replaced below, and a key that already pointed there then shares the new
    // one.
    if (found == 0) {
        Say(msg, LanguageText(msg, LanguageTextNoFreeSlot));
        found = LastHandedOutSlot;
    }
    // Count, schedule, mark and key change together here. An exception for a bad index has already
    // been thrown by Key above, before anything is altered.
    mvarLAntal[di] = static_cast<std::int16_t>(mvarLAntal[di] + 1);
    mvarLShema[di][static_cast<std::size_t>(found)] = std::make_shared<Shema>();
    mvarLShemaS[di][static_cast<std::size_t>(found)] = 1;
    key = static_cast<std::int16_t>(found);
    return found;
}

// Asking for a schedule is enough to create it. The reference holds until the slot is emptied or
// given another schedule.
Shema& ShemaGrupp::LShema(int d, int a, int s, int r, ShemaGruppMessages& msg) {
    std::shared_ptr<Shema>& slot = Slot(d, FindOrCreateSlot(d, a, s, r, msg, false));
    // A key whose slot was emptied (or not yet filled by the project reader)
    // gets a default schedule rather than nothing.
    if (!slot) slot = std::make_shared<Shema>();
    return *slot;
}

// Stores the pointer itself, not a copy, so later changes by another holder show up here too. Null
// becomes a default schedule.
void ShemaGrupp::LShema(int d, int a, int s, int r, std::shared_ptr<Shema> schedule, ShemaGruppMessages& msg) {
    if (!schedule) schedule = std::make_shared<Shema>();
    const int slot = FindOrCreateSlot(d, a, s, r, msg, false);
    Slot(d, slot) = std::move(schedule);
}

void ShemaGrupp::Tilldela_PShema(int d, int a, int s, int r, const Shema& source, ShemaGruppMessages& msg) {
    std::shared_ptr<Shema>& slot = Slot(d, FindOrCreateSlot(d, a, s, r, msg, true));
    if (!slot) slot = std::make_shared<Shema>();
    // Copies into the schedule already in the slot, so references to it stay valid and the fields
    // that CopyOf leaves out are kept.
    slot->CopyOf(source);
}

// Acts only when the key has no slot yet. The new schedule is neither marked taken nor counted in
// L_Antal; the key pointing to it is what keeps FindOrCreateSlot from handing out the same slot.
void ShemaGrupp::SetShema(int userDay, int kind, int season, int room, ShemaGruppMessages& msg) {
    std::int16_t& key = Key(userDay, kind, season, room);
    if (key != 0) return;
    const std::array<bool, 101> used = SlotsInUse(userDay);
    int found = 0;
    for (int k = 1; k <= LastHandedOutSlot; ++k) {
        // Emptiness is tested here, not the taken mark. The key test is still needed, because a
        // key can point to a slot whose schedule is gone.
        if (!Slot(userDay, k) && !used[static_cast<std::size_t>(k)]) {
            found = k;
            break;
        }
    }
    if (found == 0) {
        Say(msg, LanguageText(msg, LanguageTextNoFreeSlot));
        found = LastHandedOutSlot;
    }
    auto schedule = std::make_shared<Shema>();
    schedule->Satt = true;
    Slot(userDay, found) = std::move(schedule);
    key = static_cast<std::int16_t>(found);
}

Shema& ShemaGrupp::GShema(int k) {
    const std::size_t i = Index(k, 0, LastSlot);
    // The mark counts as much as the pointer: a schedule in an unmarked slot is replaced by a
    // default one. G_Antal is not raised, so a schedule beyond it is left out by Save.
    if (mvarGShemaS[i] == 0 || !mvarGShema[i]) {
        mvarGShema[i] = std::make_shared<Shema>();
        mvarGShemaS[i] = 1;
    }
    return *mvarGShema[i];
}

void ShemaGrupp::GShema(int k, std::shared_ptr<Shema> schedule) {
    const std::size_t i = Index(k, 0, LastSlot);
    mvarGShema[i] = schedule ? std::move(schedule) : std::make_shared<Shema>();
    mvarGShemaS[i] = 1;
}

// Clears just the mark. The schedule stays, and the slot is handed out again only once no key
// points to it.
void ShemaGrupp::RemoveIndex_(int userDay, int slot) {
    mvarLShemaS[Index(userDay, 1, 2)][Index(slot, 0, LastSlot)] = 0;
}

// Removes a schedule in place: no other key changes and L_Antal keeps its value, in contrast to
// RemoveShema.
void ShemaGrupp::RemoveShema_(int d, int a, int s, int r) {
    std::int16_t& key = Key(d, a, s, r);
    if (key > 0) {
        mvarLShemaS[Index(d, 1, 2)][Index(key, 0, LastSlot)] = 0;
        Slot(d, key).reset();
        // Cleared last, because key is a reference and the two lines above still need the slot
        // number.
        key = 0;
    }
}

// Keeps the counted slots without gaps by moving the last one into the place set free. With
// L_Antal 5 and a key on slot 2, the key that held 5 gets 2, slot 2 receives the schedule of slot
// 5, slot 5 is emptied and the count becomes 4.
void ShemaGrupp::RemoveShema(int d, int a, int s, int r, ShemaGruppMessages& msg) {
    std::int16_t& key = Key(d, a, s, r);
    const int n = key;
    if (n == 0) return;
    const int last = L_Antal(d);
    if (last >= 2) {
        std::int16_t* mover = nullptr;
        // Finds the first key that points to the last slot; the tests on mover end all three loops
        // at once.
        for (int room = 0; room <= 100 && !mover; ++room)
            for (int kind = -1; kind <= 3 && !mover; ++kind)
                for (int season = 1; season <= 2 && !mover; ++season)
                    if (Key(d, kind, season, room) == last) mover = &Key(d, kind, season, room);
        // Without such a key the move cannot be completed, so the method leaves before anything
        // has changed.
        if (!mover) {
            Say(msg, LanguageText(msg, LanguageTextNoKeyOnLastSlot));
            return;
        }
        *mover = static_cast<std::int16_t>(n);
        Slot(d, n) = Slot(d, last);
    } else if (last >= 0 && n != last) {
        // The key's slot lies outside the dense range, so there is nothing to
        // move; releasing the last slot would take another key's schedule.
        Slot(d, n).reset();
        key = 0;
        return;
    }
    if (last >= 0) {
        Slot(d, last).reset();
        // Has to come after the move: when the key itself was on the last slot, mover is this same
        // cell and has just been written.
        key = 0;
        L_Antal(d, last - 1);
    }
}

void ShemaGrupp::RemoveShema_All() {
    for (std::size_t k = 0; k <= LastSlot; ++k) {
        mvarGShemaS[k] = 0;
        mvarGShema[k].reset();
        for (std::size_t d = 0; d < 2; ++d) {
            mvarLShema[d][k].reset();
            mvarLShemaS[d][k] = 0;
            // k serves as the room number here, so one pass clears the slots and the keys
            // together. The range loops include kind -1.
            for (auto& kind : mvarLShemaI[d])
                for (auto& season : kind) season[k] = 0;
        }
    }
    mvarLAntal = {0, 0};
    G_Antal = 0;
}

bool ShemaGrupp::AnyKeyInUse() const {
    for (const auto& day : mvarLShemaI)
        for (const auto& kind : day)
            for (const auto& season : kind)
                for (std::int16_t slot : season)
                    if (slot != 0) return true;
    return false;
}

void ShemaGrupp::CheckShema_All() {
    // When the last key is gone the global schedules and their count go as well, not just the
    // local ones.
    if (!AnyKeyInUse()) RemoveShema_All();
}

ShemaGrupp ShemaGrupp::tilldela_NyShemagrupp(ShemaGruppMessages& msg) {
    ShemaGrupp g;
    g.G_Antal = G_Antal;
    // Tilldela_shema makes separate schedules, so changes to the new group do not reach this one.
    for (int k = 1; k <= G_Antal; ++k) g.GShema(k, std::make_shared<Shema>(GShema(k).Tilldela_shema()));
    for (int a = 0; a <= 3; ++a)
        for (int s = 1; s <= 2; ++s)
            for (int r = 1; r <= 100; ++r)
                for (int d = 1; d <= 2; ++d) {
                    const int n = Key(d, a, s, r);
                    if (n == 0) {
                        g.Key(d, a, s, r) = 0;
                    } else if (const std::shared_ptr<Shema>& source = Slot(d, n)) {
                        // The new group picks its own slot for the key, so slot numbers may differ
                        // from those here. Keys of kind -1 and of room 0 are not visited by these
                        // loops.
                        g.LShema(d, a, s, r, std::make_shared<Shema>(source->Tilldela_shema()), msg);
                    } else {
                        // A key that points to an empty slot is reported and gets no schedule in
                        // the new group.
                        Say(msg, TextOrDefault(msg.languageText, 15510, "Kan inte hitta schema !"));
                    }
                }
    // LShema has been counting in the new group, and the counts of this group replace that result.
    g.mvarLAntal = mvarLAntal;
    return g;
}

// Resets the flag and the counts; keys, marks and schedules are not touched.
void ShemaGrupp::InitializeI() {
    Exist = true;
    mvarLAntal = {0, 0};
    G_Antal = 0;
}

// Sets up two global schedules: Day is 1 from 480 to 1080 and 0 otherwise, Night the opposite.
// Their averages are not calculated here.
void ShemaGrupp::Initialize() {
    G_Antal = 2;
    Shema work;
    work.Ntal = 2;
    static constexpr float times[4] = {0, 480, 1080, 1440};
    static constexpr float day[4] = {0, 1, 0, 0};
    static constexpr float night[4] = {1, 0, 1, 1};
    work.MaxEVärde = 1;
    work.MaxEVärdeAuto = 1;
    work.UppEVärde = 0.1f;
    work.UppTVärde = 1;
    work.Namn = "Day";
    for (int i = 0; i < 4; ++i) {
        work.Mat(i, 0) = times[i];
        work.Mat(i, 1) = day[i];
    }
    GShema(1, std::make_shared<Shema>(work.Tilldela_shema()));
    work.Namn = "Night";
    // The times from Day are reused and only the values change. Day is not affected, because a
    // copy of work was stored.
    for (int i = 0; i < 4; ++i) work.Mat(i, 1) = night[i];
    GShema(2, std::make_shared<Shema>(work.Tilldela_shema()));
}

int ShemaGrupp::Save(BinaryWriter& out) {
    // Checked first so that a failed save leaves nothing half-written.
    if (G_Antal > LastSlot) return 0;
    // GShema creates a default schedule for a number that has none, so gaps up to G_Antal are
    // saved as default schedules.
    for (int k = 1; k <= G_Antal; ++k)
        if (GShema(k).Ntal > Shema::MaxNtal) return 0;
    out.i16(G_Antal);
    // The result can be ignored, since the one condition under which Shema::Save returns 0 was
    // ruled out above.
    for (int k = 1; k <= G_Antal; ++k) GShema(k).Save(out);
    return 1;
}

int ShemaGrupp::load(BinaryReader& in, const TextFieldMessages& texts) {
    try {
        const std::int16_t count = in.i16();
        if (count > LastSlot) return 0;
        // The schedules are collected here first, so an error in a later one leaves this group
        // unchanged.
        std::vector<std::shared_ptr<Shema>> read;
        for (int k = 1; k <= count; ++k) {
            auto s = std::make_shared<Shema>();
            if (s->load(in, texts) != 1) return 0;
            read.push_back(std::move(s));
        }
        G_Antal = count;
        // Schedules numbered above the new count stay in their slots: after loading two into a
        // group of three, number 3 is still there but lies outside G_Antal.
        for (int k = 1; k <= count; ++k) GShema(k, read[static_cast<std::size_t>(k - 1)]);
        return 1;
    } catch (const KD7Error&) {
        return 0;
    }
}

std::int16_t ShemaGrupp::filing(FieldFile& file, std::int16_t direction, std::string& header,
                                const Global::FieldContext& ctx) {
    const bool reading = direction == Global::kReadField;
    std::int16_t status = Global::FieldDone;
    auto ok = [&status] { return status == Global::FieldDone; };
    // Does nothing once a line has failed, so the first failing status is the one returned.
    auto field = [&](Global::FieldRef value, std::string_view type, const std::string& name) {
        if (ok()) status = Global::IniField(file, value, direction, type, name, ctx);
    };
    field(&header, "String", "ShemaGrupp:");
    field(&Exist, "Boolean", "Exist");
    std::int16_t localCount = 0;  // the local schedules stay out of the settings
    field(&localCount, "Integer", "L_Antal");
    if (reading && ok()) mvarLAntal = {localCount, localCount};
    field(&G_Antal, "Integer", "G_Antal");
    if (!ok()) return status;
    if (reading) {
        // A damaged count must not run the loops past the tables; the lines
        // that follow then no longer match and the file counts as corrupt.
        auto clampCount = [](std::int16_t v) { return static_cast<std::int16_t>(v < 0 ? 0 : v > LastSlot ? LastSlot : v); };
        // A stored count of -3 becomes 0, and one above the table becomes LastSlot.
        G_Antal = clampCount(G_Antal);
        localCount = clampCount(localCount);
        mvarLAntal = {localCount, localCount};
    }

    // The key lines run to the larger count. When writing with two global schedules that means
    // rooms 0 to 2, so 4 * 2 * 3 = 24 lines.
    const int rooms = localCount > G_Antal ? localCount : G_Antal;
    for (int a = 0; a <= 3; ++a)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= rooms && ok(); ++r)
                field(&Key(1, a, s, r), "Integer",
                      "mvarLShemaI(USERDAY_I," + std::to_string(a) + "," + std::to_string(s) + "," +
                          std::to_string(r) + ")");

    // Does not run when writing, because the local count is then 0. A file with a higher count has
    // its local schedules read into the first set.
    for (int c = 1; c <= localCount && ok(); ++c) {
        field(&mvarLShemaS[0][Index(c, 0, LastSlot)], "Integer", "mvarLShemaS(USERDAY_I," + std::to_string(c) + ")");
        if (!ok()) break;
        std::shared_ptr<Shema>& slot = Slot(1, c);
        if (!slot) slot = std::make_shared<Shema>();
        std::string name = "mvarLShema(USERDAY_I," + std::to_string(c) + ")";
        status = slot->filing(file, direction, name, ctx);
    }
    for (int c = 1; c <= G_Antal && ok(); ++c) {
        const std::size_t i = Index(c, 0, LastSlot);
        field(&mvarGShemaS[i], "Integer", "mvarGShemaS(" + std::to_string(c) + ")");
        if (!ok()) break;
        // The schedule files itself, so there has to be an object in the slot before its lines are
        // read.
        if (!mvarGShema[i]) mvarGShema[i] = std::make_shared<Shema>();
        std::string name = "mvarGShema(" + std::to_string(c) + ")";
        status = mvarGShema[i]->filing(file, direction, name, ctx);
    }
    return status;
}

}  // namespace kd7
