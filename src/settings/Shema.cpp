#include "settings/Shema.h"

#include "platform/Errors.h"
#include "settings/IniFile.h"

namespace kd7 {

float& Shema::Mat(int i, int j) {
    if (i < kFirstRow || i > kLastRow || j < 0 || j > 1) throw RangeError("Subscript out of range");
    return mat_[static_cast<std::size_t>(i - kFirstRow)][static_cast<std::size_t>(j)];
}

float Shema::Mat(int i, int j) const {
    return const_cast<Shema*>(this)->Mat(i, j);
}

int Shema::filing(IniFile& file, int d, std::string& header) {
    int s = file.field(header, d, "String", "Shema:");
    if (s == 1) s = file.field(Ntal, d, "Integer", "Ntal");
    if (s == 1) s = file.field(Namn, d, "String", "Namn");
    if (s == 1) s = file.field(OneStep, d, "Boolean", "OneStep");
    if (s == 1) s = file.field(TwoStep, d, "Boolean", "TwoStep");
    if (s == 1) s = file.field(UppTVärde, d, "Single", "UppTVärde");
    if (s == 1) s = file.field(MinTVärde, d, "Single", "MinTVärde");
    if (s == 1) s = file.field(MaxTVärde, d, "Single", "MaxTVärde");
    if (s == 1) s = file.field(UppEVärde, d, "Single", "UppEVärde");
    if (s == 1) s = file.field(VagHygDag, d, "Single", "VagHygDag");
    if (s == 1) s = file.field(VagHygNatt, d, "Single", "VagHygNatt");
    if (s == 1) s = file.field(VagHel, d, "Single", "VagHel");
    if (s == 1) s = file.field(VagHalv, d, "Single", "VagHalv");
    if (s == 1) s = file.field(Vag, d, "Boolean", "Vag");
    if (s == 1) s = file.field(MinEVärde, d, "Single", "MinEVärde");
    if (s == 1) s = file.field(MaxEVärde, d, "Single", "MaxEVärde");
    if (s == 1) s = file.field(MaxEVärdeAuto, d, "Integer", "MaxEVärdeAuto");
    if (s == 1) s = file.field(Satt, d, "Boolean", "Satt");
    if (s == 1) s = file.field(Exist, d, "Boolean", "mvarExist");
    // The rows follow the Ntal just read; rows beyond the matrix (a count
    // above 99 in a damaged file) are read past so the later lines stay in step.
    for (int i = kFirstRow; i <= Ntal + 1 && s == 1; ++i) {
        for (int j = 0; j <= 1 && s == 1; ++j) {
            float scratch = 0;
            float& cell = i <= kLastRow ? Mat(i, j) : scratch;
            s = file.field(cell, d, "Single", "mvarMat(" + std::to_string(i) + "," + std::to_string(j) + ")");
        }
    }
    for (int k = 1; k <= 2 && s == 1; ++k)
        s = file.field(Avg[static_cast<std::size_t>(k)], d, "Single", "mvarAvg(" + std::to_string(k) + ")");
    for (int k = 0; k <= 2 && s == 1; ++k)
        s = file.field(max[static_cast<std::size_t>(k)], d, "Single", "mvarMax(" + std::to_string(k) + ")");
    for (int k = 0; k <= 2 && s == 1; ++k)
        s = file.field(min[static_cast<std::size_t>(k)], d, "Single", "mvarMin(" + std::to_string(k) + ")");
    if (s == 1) s = file.field(ScaleVärde, d, "Single", "ScaleVärde");
    return s;
}

}  // namespace kd7
