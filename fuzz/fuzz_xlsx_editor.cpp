// A workbook opened for editing must take any bytes without a crash; what it
// opens must take a cell, a style, a rename and a new sheet, pack, and read
// back with the cell in place, read from its own parts as from the packed
// file. A style it gives opens again and is given again.
#include "platform/Errors.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kd7::XlsxEditor e = kd7::XlsxEditor::FromBytes(kd7::Bytes(data, data + size));
        const std::vector<std::string> names = e.SheetNames();
        if (names.empty()) return 0;
        e.SetNumber(names.front(), 3, 28, 2.5);
        e.SetNumber(names.front(), 3, 27, 1.5);  // before a cell of the same row
        e.SetText(names.front(), 1, 1, "Input data");
        e.Clear(names.front(), 2, 2);
        bool styled = true;
        try {
            e.SetStyle(names.front(), 3, 28, {"0.00", true});
            e.SetStyle(names.front(), 5, 2, {"0.000", false});  // a cell not there yet
            e.SetStyle(names.front(), 3, 28, {"0.00", true});
        } catch (const kd7::FileError&) {
            styled = false;  // a styles part that is none: refused, nothing changed
        }
        const std::size_t before = names.size();
        if (e.HasSheet("kd7 added") || e.HasSheet("kd7 renamed")) return 0;
        if (!e.AddSheet("kd7 added")) std::abort();
        if (!e.RenameSheet("kd7 added", "kd7 renamed") || e.SheetNames().size() != before + 1) std::abort();
        e.SetNumber("kd7 renamed", 2, 1, 4);  // the sheet the new name means, not the last one set
        const kd7::Bytes packed = e.ToBytes();
        std::optional<kd7::XlsxReader> own;
        try {
            own.emplace(e.Read({names.front()}));
        } catch (const kd7::FileError&) {
            // A cell the reader refuses.
        }
        if (own && (own->Cell(names.front(), 3, 28) != kd7::XlsxValue(2.5) || own->Cell(names.front(), 3, 27) != kd7::XlsxValue(1.5)))
            std::abort();
        try {
            const kd7::XlsxReader r = kd7::XlsxReader::FromBytes(packed);
            const kd7::XlsxValue v = r.Cell(names.front(), 3, 28);
            if (r.SheetNames().size() == names.size() + 1 && v != kd7::XlsxValue(2.5)) std::abort();
        } catch (const kd7::FileError&) {
            // A sheet the reader refuses (a chart sheet, two equal names) may stay refused.
        }
        if (styled) {
            // What was saved is a workbook whose styles take the style again.
            kd7::XlsxEditor again = kd7::XlsxEditor::FromBytes(packed);
            again.SetStyle(names.front(), 3, 28, {"0.00", true});
            again.SetStyle(names.front(), 6, 1, {"", true});
        }
    } catch (const kd7::FileError&) {
    }
    return 0;
}
