/*
 * Carries records of the drawn building through reading and writing unchanged. Reading looks into
 * the head of a record for its name and, for facade data, its number, then scans to the end tag
 * and keeps the raw bytes; writing puts those bytes back as they were. A record that has not been
 * read has no bytes and is written as an empty one of its kind.
 */
#include "model/envelope/sketch/ArchRecord.h"

#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"

#include <deque>

namespace kd7 {

std::unique_ptr<ArchRecord> ArchRecordMaker::NewFasadeData(std::int16_t nr) const {
    return std::make_unique<KeptArchRecord>(KeptArchRecord::Kind::FasadeData, nr);
}

std::unique_ptr<ArchRecord> ArchRecordMaker::NewSummary() const {
    return std::make_unique<KeptArchRecord>(KeptArchRecord::Kind::Summary, 0);
}

KeptArchRecord::KeptArchRecord(Kind kind, std::int16_t nr)
    : kind_(kind), nr_(nr), name_(kind == Kind::FasadeData ? "Ny konstruktion" : "New GraphResultClass") {}

void KeptArchRecord::FileWork(BinaryWriter& w) const {
    using sketch::WriteTagString;
    // Bytes that were read win over the fields: nr_ and name_ count only for a record without
    // them.
    if (!bytes_.empty()) {
        w.bytes(bytes_.data(), bytes_.size());
        return;
    }
    // The empty record of its kind, as the record's own writer lays it out.
    if (kind_ == Kind::FasadeData) {
        // The number goes out as text, which the reader turns back with Val and CInt.
        WriteTagString(w, NumberText(nr_));
        WriteTagString(w, "FasadeData");
        w.i16(778);
        WriteTagString(w, "Name");
        WriteTagString(w, name_);
        WriteTagString(w, "MenuType");
        w.i16(0);
        WriteTagString(w, "Multi-Steps,Construct");
        w.i16(1);
        w.i16(1);
        w.i16(1);
        w.i16(1);
        w.f32(1);
        WriteTagString(w, "FormType");
        w.i16(0);
        WriteTagString(w, "FormFactor");
        w.f32(1);
        WriteTagString(w, "TempType");
        w.i16(0);
        WriteTagString(w, "TempFromZone");
        w.i16(0);
        WriteTagString(w, "Temp");
        w.f32(0);
        WriteTagString(w, "FDEnd");
        return;
    }
    WriteTagString(w, "MyNr");
    w.i16(0);
    WriteTagString(w, "Name");
    WriteTagString(w, name_);
    WriteTagString(w, "Multi-Steps,RevideratData");
    w.i16(0);
    w.i16(25);
    // 26 zeros follow, for the indexes 0 to 25.
    for (int i = 0; i <= 25; ++i) w.i16(0);
    for (const char* tag : {"SheildArea", "SheildHeavy", "SheildUval", "WallArea", "WallHeavy", "WallUval",
                            "WallLeakage1", "WallLeakage2", "WallUvalw", "WallUvalf", "UserArea", "Volume",
                            "IndoorHeavy", "BaseArea", "BaseUval", "BaseTemp", "BaseHeavy", "FloorArea", "NrFloor",
                            "RoofArea", "RoofHeavy", "RoofUVal", "CalcArea"}) {
        WriteTagString(w, tag);
        w.f32(0);
    }
    WriteTagString(w, "GPCverEnd");
}

void KeptArchRecord::FileWork(BinaryReader& r, UserDialogs&) {
    using sketch::ReadTagString;
    const std::size_t start = r.position();
    // Held apart until the end tag is found, so a record that is cut short leaves name_ and bytes_
    // as they were.
    std::string name = name_;
    if (kind_ == Kind::FasadeData) {
        nr_ = CInt(Val(ReadTagString(r)));
        ReadTagString(r);
        r.i16();
        // Any other tag here belongs to the rest of the record and might be the end tag, so the
        // reader goes back and the scan below sees it whole.
        const std::size_t beforeTag = r.position();
        if (ReadTagString(r) == "Name") name = ReadTagString(r);
        else r.seek(beforeTag);
    } else {
        const std::size_t beforeTag = r.position();
        if (ReadTagString(r) == "MyNr") {
            r.i16();
            const std::size_t beforeName = r.position();
            if (ReadTagString(r) == "Name") name = ReadTagString(r);
            else r.seek(beforeName);
        } else {
            r.seek(beforeTag);
        }
    }
    // The record runs to its end tag.
    BinaryWriter tagBytes;
    // Built with the same function that writes the records, so the pattern holds the tag as it is
    // laid out in the file.
    sketch::WriteTagString(tagBytes, kind_ == Kind::FasadeData ? "FDEnd" : "GPCverEnd");
    const Bytes& pattern = tagBytes.data();
    std::deque<std::uint8_t> window;
    for (;;) {
        if (r.atEnd()) throw WordedFormatError(11067, "A record of the drawn building has no end mark (%1).",
                                             {kind_ == Kind::FasadeData ? "FDEnd" : "GPCverEnd"});
        window.push_back(r.u8());
        // The window holds the last bytes read, as many as the pattern has, so the end tag is
        // found at any offset without knowing the fields before it.
        if (window.size() > pattern.size()) window.pop_front();
        if (window.size() == pattern.size() && std::equal(window.begin(), window.end(), pattern.begin())) break;
    }
    const std::size_t end = r.position();
    // The second pass takes the bytes from the start, end tag included, since writing them back
    // must yield a complete record.
    r.seek(start);
    const std::string raw = r.bytes(end - start);
    bytes_.assign(raw.begin(), raw.end());
    name_ = name;
}

}  // namespace kd7
