#pragma once
// The internal-use printout: for every room type of one user-day type the
// internal load of lighting, persons and machines, its usage factor and
// their product in four columns (day and night of summer and winter), then
// the totals of the room types on the page; at most four room types a page.
#include "print/PageForm.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

// One room type as printed; the arrays are [load kind 1..3][a day part
// 1..2][b season 1..2], stored from 0.
struct InternalUseRoom {
    std::string name;
    float area = 0;  // m²
    std::array<std::array<std::array<float, 2>, 2>, 3> load{}, factor{};
};

// What the printout reads: the room types of user-day type `userDay` in
// order (room type k at k - 1) and whether the loads are given separately for
// working days and weekends (`Ll_TwoUserDays`).
struct InternalUseInput {
    std::vector<InternalUseRoom> rooms;
    int userDay = 1;
    std::int16_t workdayWeekend = 0;
};

// The project's committed tables (`Lv_Load`, `Lv_SamEne`, `Ps_Typename`, the
// area share `Lv_diff_area` of `Bv_Totalyta`) for the user-day type.
InternalUseInput InternalUseOf(const KD7module& project, int userDay);

// All pages (the first is the current page; the next ones are started with
// `newPage`, on the preview as on paper). Returns the pages drawn.
int PrintInternalUse(Printing& engine, const InternalUseInput& in, const PageFormSources& src);

// The body of one page for room types first..last (1-based, at most four):
// the caller has drawn the page form.
void PrintInternalUse98(Printing& engine, const InternalUseInput& in, int first, int last);

}  // namespace kd7
