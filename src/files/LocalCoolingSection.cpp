/*
 * Moves the room types' local-cooling values and schedules between the project state and a section
 * body. The writer puts out the values of the room types in use, then the schedules it finds in
 * the group, each behind its address. The reader gathers both in local vectors and touches the
 * load state and the group only after the last check. Values carry no address, so writer and
 * reader must run through the same nest of loops in the same order.
 */
#include "files/LocalCoolingSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace kd7 {

namespace {

// The key under which the schedule group holds local-cooling schedules. It is not the kind -1 of
// `Lv_Load`, which is a power.
constexpr int kLocalCoolingKind = -1;
constexpr int kMaxRooms = 100;
constexpr int kTextRoomCount = 15789;
constexpr int kTextNoNumber = 15790;
constexpr int kTextScheduleAt = 15791;
constexpr int kTextScheduleCount = 15792;

struct FiledSchedule {
    int userDay;
    int season;
    int room;
    Shema schedule;
};

// User-day type, season and room type, as the message names them.
std::string Address(const FiledSchedule& f) {
    return std::to_string(f.userDay) + ", " + std::to_string(f.season) + ", " + std::to_string(f.room);
}

int RoomCount(const LoadState& l) {
    // The count is held as a Single. Outside 0..100 it becomes 0, not the nearest limit: 7 gives
    // 7, but 101 gives 0. A count that is no number fails both comparisons and gives 0 too.
    const float n = l.Ll_Max_rumstyper;
    return n >= 0 && n <= kMaxRooms ? static_cast<int>(n) : 0;
}

}  // namespace

void WriteLocalCooling(BinaryWriter& out, const LoadState& l, const ShemaGrupp& gs) {
    const int n = RoomCount(l);
    out.i16(static_cast<std::int16_t>(n));
    for (int u = 1; u <= 2; ++u)
        for (int r = 1; r <= n; ++r)
            for (int k = -2; k <= 0; ++k)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) out.f32(l.Lv_Load(u, k, a, b, r));
    // The schedules are collected first because their count stands before them in the section; the
    // keys keep each one's address in step with it.
    std::vector<const Shema*> found;
    std::vector<std::array<int, 3>> keys;
    for (int u = 1; u <= 2; ++u)
        for (int b = 1; b <= 2; ++b)
            for (int r = 1; r <= n; ++r)
                if (const Shema* s = gs.FindShema(u, kLocalCoolingKind, b, r)) {
                    found.push_back(s);
                    keys.push_back({u, b, r});
                }
    out.i16(static_cast<std::int16_t>(found.size()));
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (int v : keys[i]) out.i16(static_cast<std::int16_t>(v));
        found[i]->ShemaPut(out);
    }
}

std::string ReadLocalCooling(const std::string& body, LoadState& l, ShemaGrupp& gs, ShemaGruppMessages& msg,
                             const kd7::Texts& text, double numberLimit) {
    // Everything is read and checked before anything is stored.
    std::vector<float> values;
    std::vector<FiledSchedule> schedules;
    int n = 0;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        n = in.i16();
        if (n < 0 || n > kMaxRooms)
            throw WordedFormatError(kTextRoomCount, "A local-cooling room-type count of %1", {std::to_string(n)});
        // Each room type has 3 kinds, 2 day parts and 2 seasons, so 12 values per user-day type: 3
        // room types make 72.
        values.reserve(static_cast<std::size_t>(2 * n * 12));
        for (int i = 0; i < 2 * n * 12; ++i) {
            const float v = in.f32();
            if (!std::isfinite(v)) throw WordedFormatError(kTextNoNumber, "A local-cooling value is no number");
            values.push_back(v);
        }
        const int count = in.i16();
        // One schedule at most per user-day type, season and room type: with 3 room types the
        // limit is 12.
        if (count < 0 || count > 2 * 2 * n)
            throw WordedFormatError(kTextScheduleCount, "A local-cooling schedule count of %1", {std::to_string(count)});
        for (int i = 0; i < count; ++i) {
            FiledSchedule f{in.i16(), 0, 0, {}};
            f.season = in.i16();
            f.room = in.i16();
            if (f.userDay < 1 || f.userDay > 2 || f.season < 1 || f.season > 2 || f.room < 1 || f.room > n)
                throw WordedFormatError(kTextScheduleAt, "A local-cooling schedule at %1", {Address(f)});
            f.schedule.ShemaGet(in);
            // A schedule has at least its start and end rows.
            if (f.schedule.Ntal < 0)
                throw WordedFormatError(kTextScheduleAt, "A local-cooling schedule at %1", {Address(f)});
            schedules.push_back(std::move(f));
        }
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    // Hands the values out in the writer's order, b fastest and u slowest; a change to either nest
    // must be made in both.
    std::size_t i = 0;
    for (int u = 1; u <= 2; ++u)
        for (int r = 1; r <= n; ++r)
            for (int k = -2; k <= 0; ++k)
                for (int a = 1; a <= 2; ++a)
                    for (int b = 1; b <= 2; ++b) l.Lv_Load(u, k, a, b, r) = values[i++];
    for (FiledSchedule& f : schedules)
        gs.LShema(f.userDay, kLocalCoolingKind, f.season, f.room, std::make_shared<Shema>(std::move(f.schedule)), msg);
    return {};
}

void ForgetLocalCooling(LoadState& l, ShemaGrupp& gs) {
    // Goes through all room numbers rather than those in use, since the project read before may
    // have had more room types.
    for (int u = 1; u <= 2; ++u)
        for (int b = 1; b <= 2; ++b)
            for (int r = 0; r <= kMaxRooms; ++r) gs.ExistShema(u, kLocalCoolingKind, b, r, 0);
    for (int r = 0; r <= kMaxRooms; ++r)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                for (int u = 1; u <= 2; ++u) l.Lv_Load(u, -2, a, b, r) = 0;
                // Takes the first type's powers as they stand now, so the records must already
                // have been read.
                for (int k = -1; k <= 0; ++k) l.Lv_Load(2, k, a, b, r) = l.Lv_Load(1, k, a, b, r);
            }
}

}  // namespace kd7
