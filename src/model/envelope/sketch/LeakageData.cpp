/*
 * Appends and deletes leakage descriptions in the numbered list a building holds, and writes and
 * reads one record as named tags. Add and Del keep the list without gaps and its count in step.
 * The reader accepts the fields in whatever order they come, up to the end tag.
 */
#include "model/envelope/sketch/LeakageData.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

namespace kd7 {

std::int16_t LeakageData::Add(KD7ArchFile& arch) {
    const std::int16_t n = static_cast<std::int16_t>(arch.LeakageNr() + 1);
    if (n > KD7ArchFile::kMaxLeakages) SubscriptOutOfRange();
    arch.LeakageNrInternt(n);
    arch.Leakage(n).Name = "Luftläckage beskrivning nr " + std::to_string(n);
    return n;
}

void LeakageData::Del(KD7ArchFile& arch, int i) {
    const int n = arch.LeakageNr();
    if (i < 1 || i > n) return;
    // Runs upward so that each record is copied before its slot is overwritten: with 4 records and
    // i = 2, 3 goes to 2 and 4 to 3, then slot 4 is released.
    for (int k = i; k < n; ++k) {
        LeakageData moved = arch.Leakage(k + 1);
        moved.Nr = static_cast<std::int16_t>(k);
        arch.SetLeakage(k, moved);
    }
    arch.ReleaseLeakage(n);
    arch.LeakageNrInternt(static_cast<std::int16_t>(n - 1));
}


void LeakageData::FileWork(BinaryWriter& w) const {
    using sketch::WriteTagString;
    WriteTagString(w, "ConstructData");
    w.i16(40);
    WriteTagString(w, "Name");
    WriteTagString(w, Name);
    WriteTagString(w, "Data1");
    w.f32(Data1);
    WriteTagString(w, "Data2");
    w.f32(Data2);
    WriteTagString(w, "LDEnd");
}

void LeakageData::FileWork(BinaryReader& r, UserDialogs& ui) {
    using sketch::ReadTagString;
    ReadTagString(r);
    const int guard = r.i16();
    sketch::UnknownTagNotice unknown(ui);
    // The stored number bounds the loop if the end tag never comes; a field whose tag is absent
    // keeps its value.
    for (int count = 0; !r.atEnd() && count <= guard;) {
        const std::string tag = ReadTagString(r);
        ++count;
        if (tag == "LDEnd") return;
        if (tag == "Name") Name = ReadTagString(r);
        else if (tag == "Data1") Data1 = r.f32();
        else if (tag == "Data2") Data2 = r.f32();
        else unknown.report(tag);
    }
}

}  // namespace kd7
