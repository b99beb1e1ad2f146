// The series workbook's variant columns: any workbook bytes are refused by
// the workbook editor or read column by column into a copy of a project
// without a crash, the reading ending at its last row or at the first cell
// it cannot take; the check of a column's numbers before the calculation
// takes the same bytes. The first input byte picks the column (bits 0..2: B..I)
// and the user-day type (bit 7).
#include "analysis/series/SeriesWorkbook.h"
#include "platform/Errors.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const kd7::KD7module* const base = new kd7::KD7module;
    const int column = 2 + (data[0] & 7), userDay = (data[0] & 0x80) ? 2 : 1;
    std::unique_ptr<kd7::XlsxReader> book;
    try {
        // As the series reads it: the input sheet from the editor's parts.
        const kd7::XlsxEditor e = kd7::XlsxEditor::FromBytes(kd7::Bytes(data + 1, data + size));
        book = std::make_unique<kd7::XlsxReader>(e.Read({"Input data"}));
    } catch (const kd7::FileError&) {
        return 0;
    }
    static const kd7::MapTextTable* const none = new kd7::MapTextTable;
    // As the run does: the column gathered once, each project's rows in a table.
    const kd7::SeriesColumn cells = kd7::SeriesColumnsOf(*book, {column}).front();
    auto p = std::make_unique<kd7::KD7module>(*base);
    (void)kd7::SeriesVariantFault(*base, kd7::SeriesRows(*p, userDay), cells, userDay, *none);
    const kd7::VariantReading r = kd7::ReadSeriesVariant(*p, kd7::SeriesRows(*p, userDay), cells, userDay);
    if (r.rowsRead < 0 || r.rowsRead > 122) std::abort();
    if (r.stoppedAt != 0 && (r.stoppedAt < 3 || r.stoppedAt > 124)) std::abort();
    (void)kd7::SeriesVariantName(*book, column);
    return 0;
}
