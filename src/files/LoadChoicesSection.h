#pragma once
// What the loads windows set that the records have no place for: the
// room-type window's person heat falling with the indoor temperature,
// workday and weekend values of their own and each room type's local
// cooling switches, and the month-operation window's day and night
// reductions per row. A late section of the project file.
//
// The section (little-endian): `Ll_PersonVariated`, `Ll_TwoUserDays`, then
// `Ll_CoolCounter`(k, r), k 1..2, r 0..100 (16-bit each, 0 or 1), then per
// row 0..8 of `Lv_MonthReduction` its day and night reduction (Singles).
#include "base/Texts.h"
#include "model/loads/LoadState.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteLoadChoices(BinaryWriter& out, const LoadState& l);

// Reads the section into `l` whole or not at all (each row's mean made
// again from its day and night); the reason in the language of `text` when
// not (empty when read). With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadLoadChoices(const std::string& body, LoadState& l, const kd7::Texts& text, double numberLimit = 0);

// The values a new project holds, for a file without the section.
void ForgetLoadChoices(LoadState& l);

}  // namespace kd7
