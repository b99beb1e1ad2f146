#pragma once
// The built-in municipality table of the place register: 287 municipalities
// in 21 counties, each with the reference climate city that stands for it.
#include <span>

namespace kd7 {

struct MunicipalityRow {
    const char* county;        // "Stockholms Län"
    const char* municipality;  // "Upplands-Väsby"
    const char* referenceCity; // one of the eleven reference climate sites
};

std::span<const MunicipalityRow> MunicipalityRows();

}  // namespace kd7
