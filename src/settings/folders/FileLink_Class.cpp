/*
 * Writes and reads one link record as a bare run of fields. Nothing in the record names a field,
 * so StoreFile and LoadFile must keep the same order and widths; a change to one needs the same
 * change in the other. The order is not that of the declarations: Text4 comes before Text2, and
 * Number4 before Number2.
 */
#include "settings/folders/FileLink_Class.h"

#include "base/TextFields.h"

namespace kd7 {

void FileLink_Class::StoreFile(BinaryWriter& out, int16_t version) const {
    out.i16(kMarker);
    out.i16(version);
    WriteCodedString(out, Text1);
    WriteCodedString(out, Text3);
    WriteCodedString(out, Text4);
    WriteCodedString(out, Text2);
    out.i32(Number1);
    out.i16(Number4);
    out.i16(Number2);
    out.i16(Number3);
    out.i16(Number5);
    out.i16(Number6);
    out.i32(Number7);
    out.i16(Number8);
    out.i16(Number9);
    out.i16(Number10);
    for (int32_t n : {Number11, Number12, Number13, Number14, Number15, Number16}) out.i32(n);
}

int16_t FileLink_Class::LoadFile(BinaryReader& in) {
    if (in.i16() != kMarker) return -1;
    // Read into a copy so that a record cut short changes nothing.
    FileLink_Class r = *this;
    // The version is only handed back; it does not change which fields are read.
    int16_t version = in.i16();
    r.Text1 = ReadCodedString(in);
    r.Text3 = ReadCodedString(in);
    r.Text4 = ReadCodedString(in);
    r.Text2 = ReadCodedString(in);
    r.Number1 = in.i32();
    r.Number4 = in.i16();
    r.Number2 = in.i16();
    r.Number3 = in.i16();
    r.Number5 = in.i16();
    r.Number6 = in.i16();
    r.Number7 = in.i32();
    r.Number8 = in.i16();
    r.Number9 = in.i16();
    r.Number10 = in.i16();
    for (int32_t* n : {&r.Number11, &r.Number12, &r.Number13, &r.Number14, &r.Number15, &r.Number16}) *n = in.i32();
    *this = std::move(r);
    return version;
}

}  // namespace kd7
