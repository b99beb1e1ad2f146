#pragma once
// What the main window's editor items need between the project and an
// editor's own input: the room-type loads are edited as one record
// (`RoomTypeLoadInput`) that lives in two slices of the project.
#include "model/loads/gui/RoomTypeLoadEditor.h"

namespace kd7 {

struct KD7module;

RoomTypeLoadInput RoomTypeLoadInputOf(const KD7module& project);
// Writes the committed record back; what it does not hold stays as it was.
void StoreRoomTypeLoadInput(const RoomTypeLoadInput& input, KD7module& project);

}  // namespace kd7
