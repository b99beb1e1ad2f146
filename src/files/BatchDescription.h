#pragma once
// Batch description files (".kds"): the set-up of a combined run, one typed
// field line per value (key, TAB, value), read by position. The same
// extension is used by the binary climate-control system files, so a file is
// taken for a batch description by its content: its first line is the key
// "FileType" and a TAB.
//
// The table belongs to the combined-run analysis, not to the project: it is
// not filed with the project and a run never reads it.
#include "base/BoundedArray.h"
#include "base/Texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

// One combination of a time zone and an area zone of a combined run.
struct BatchFileEntry {
    std::string Filname;       // full path of the project file
    std::int16_t AreaSort = 0;  // how Area is given
    float Area = 0;
    std::int16_t TimeSort = 0;  // how Time is given
    float Time = 0;
    std::int16_t Satt = 0;
    std::string FileId;
    float TotArea = 0;  // total area in the project file's head
    bool operator==(const BatchFileEntry&) const = default;
};

// `Bv_BatchFiler` (time zone 0..7, area zone 0..10) with its counts: the
// highest time and area index in use.
struct BatchTable {
    std::int16_t Bv_ZonAntalTime = 0;
    float Bv_ZonAntalArea = 0;  // a whole number held as a Single, as filed
    FixedArray<BatchFileEntry, Dim<0, 7>, Dim<0, 10>> Bv_BatchFiler{};
    bool operator==(const BatchTable&) const = default;
};

inline constexpr const char* kBatchFileType = "KDS0701";

// The starting table of a new project: two time zones (5 and 2), one area
// zone, areas 100.
BatchTable DefaultBatchTable();

// The file's text: 8 header lines, then 8 lines per entry, area zones outer,
// time zones inner. Numbers are written with "." whatever the locale.
// Throws RangeError when a count reaches beyond the table.
std::string WriteBatchDescription(const BatchTable& table);

// Whether the bytes are a batch description file and not a binary
// climate-control system file of the same extension.
bool IsBatchDescription(std::string_view bytes);

// The result of a read: `ok`, or the message why the file was refused.
struct BatchReadResult {
    bool ok = false;
    std::string message;
};

// Reads a batch description into `table`. The file is read whole into a
// copy first: a damaged file (not a batch description, cut short, a line
// without its TAB, a count beyond the table, a number too large for its
// field) is refused with a message and `table` is left as it was. Entries
// beyond the file's counts keep their values. A number field whose text
// does not start with a number reads as 0; a comma ends the number. The
// message is in the language of `texts`.
BatchReadResult ReadBatchDescription(std::string_view bytes, BatchTable& table, const Texts& texts = {});

// Copies every entry of `source` into `target`; the counts are not part of
// the copy (the combined-run windows keep them beside it).
void CopyBatchFiles(BatchTable& target, const BatchTable& source);

}  // namespace kd7
