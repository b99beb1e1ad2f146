#pragma once
// The extra-electricity printout: one row per extra electricity user (its
// description, number, operating time, power and the data of its kind) and
// the total energy and power of all users on every page.
#include "print/PageForm.h"

#include <cstdint>
#include <span>

namespace kd7 {

struct ExtraElRecord;
struct LoadState;

// A user with no description and no power: a new project's empty row, left
// out of the printout and its page count.
bool ExtraElUserUnset(const ExtraElRecord& r);

// Layout 0: the editor's page (short page form, 70 rows a page from y 2.5);
// any other: the project's page (full page form, 60 rows a page from y 6).
int ExtraElRowsPerPage(int layout);

// The pages the printout of `rows` users takes in the layout (at least 1:
// the totals are printed also when there is no user).
int ExtraElPages(int rows, int layout);

// The pages of the project's table (`Bv_ExtraEl`, `Bv_Antal_ExtraEl`) as the
// print dialogs print it.
std::int16_t ExtraElPageCount(const LoadState& loads);

// Draws the pages (the first is the current page, the next are started with
// `newPage`; none after the last). Returns the pages drawn; 0 when the table
// could not be printed (the message says why).
int PrintExtraElectrical(Printing& engine, std::span<const ExtraElRecord> table, int rows, int layout,
                         const PageFormSources& src);
// The project's table in the project's layout.
int PrintExtraElectrical(Printing& engine, const LoadState& loads, const PageFormSources& src);

}  // namespace kd7
