#pragma once
// The measures analysis's own tariffs of heat, electricity and cooling (the
// ones its price page edits and its prices use when the tariff is chosen):
// the analysis's record holds only the choice. A late section of the
// project file.
//
// The section (little-endian), for tariffs 0 heat, 1 electricity, 2 cooling:
// a 16-bit 1 when the analysis holds a tariff of its own, 0 when it holds
// none or one as a new tariff is; for a held one
// its 194-byte tariff record (rows 1..12: energy fee, power fee, fixed fee,
// power limit; the power-calculation choice), then its energy periods
// `EnergiUpplösning` (1..4) and power levels `EffektNivåer` (1..12) as
// 16-bit, and its name.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteAnalysisTariffs(BinaryWriter& out, const TotalAnalysClass& a);

// Reads the section into `a` whole or not at all; the reason in the
// language of `text` when not (empty when read). With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadAnalysisTariffs(const std::string& body, TotalAnalysClass& a, const kd7::Texts& text,
                                double numberLimit = 0);

// A new analysis's tariffs, for a file without the section.
void ForgetAnalysisTariffs(TotalAnalysClass& a);

}  // namespace kd7
