#pragma once
// The room types' local cooling that the records have no place for: the
// operating hours of both user-day types, the electric and cooling powers
// of the second (the records hold the first's), and the schedules the
// room-type editor's local-cooling panel gives them (summer and winter of
// each user-day type). A late section of the project file.
//
// The section (little-endian): the room-type count n (16-bit, 0..100); per
// user-day type u 1..2, room type r 1..n, kind -2..0 (hours, electric
// power, cooling power), day part a 1..2 and season b 1..2,
// `Lv_Load`(u, kind, a, b, r) (Single); then the schedule count (16-bit)
// and per schedule its user-day type, season and room type (16-bit each)
// followed by the schedule in its project record form.
#include "base/Texts.h"
#include "model/loads/LoadState.h"
#include "platform/BinaryIO.h"
#include "settings/schedules/ShemaGrupp.h"

#include <string>

namespace kd7 {

void WriteLocalCooling(BinaryWriter& out, const LoadState& l, const ShemaGrupp& gs);

// Reads the section into `l` and binds its schedules in `gs`, whole or not
// at all; the reason in the language of `text` when not (empty when read).
// With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadLocalCooling(const std::string& body, LoadState& l, ShemaGrupp& gs, ShemaGruppMessages& msg,
                             const kd7::Texts& text, double numberLimit = 0);

// What a file without the section stands for: no local-cooling schedule,
// no operating hours, and the second user-day type's powers those of the
// first (as a new project has them). Run after the records, which bind no
// local-cooling schedule: a key left from the project read before is
// unbound, never its slot freed (the slot may hold a schedule read anew).
void ForgetLocalCooling(LoadState& l, ShemaGrupp& gs);

}  // namespace kd7
