// The envelope record readers (facade data records, building summaries,
// facade value sections, ground records) must take any bytes without harm;
// what they accept must be written and read back to the same bytes.
#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/records/XX_WallSimple_Class.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

namespace {

// Only the first read and write may refuse the input. The second pair runs outside the try, so a
// KD7Error there leaves the fuzz target uncaught and ends the run, just as a mismatch does through
// abort.
template <typename Read, typename Write>
void RoundTrip(const std::uint8_t* data, std::size_t size, Read read, Write write) {
    kd7::BinaryWriter first;
    try {
        kd7::BinaryReader in(data, size);
        read(in);
        write(first);
    } catch (const kd7::KD7Error&) {
        return;
    }
    kd7::BinaryWriter second;
    kd7::BinaryReader back(first.data());
    read(back);
    write(second);
    // The two written forms are compared, not the input with the output, so input bytes left
    // unread after the record do not count as a difference.
    if (second.data() != first.data()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    kd7::ScriptedUserDialogs ui;
    // The remainder picks the reader and the bytes after it are the record: a first byte of 7
    // gives 7 % 5 = 2, the XX_WallSimple_Class branch. A one-byte input tests that reader on an
    // empty record.
    const std::uint8_t kind = data[0] % 5;
    ++data;
    --size;
    if (kind == 0) {
        kd7::FasadeData f;
        // RoundTrip calls this lambda twice on the same f. Without the reset, a value left from
        // the first read could hide a field that the writer drops.
        RoundTrip(data, size, [&](kd7::BinaryReader& r) { f = kd7::FasadeData(); f.FileWork(r, ui); },
                  [&](kd7::BinaryWriter& w) { f.FileWork(w); });
    } else if (kind == 1) {
        kd7::GraphResultClass s;
        RoundTrip(data, size, [&](kd7::BinaryReader& r) { s = kd7::GraphResultClass(); s.FileWork(r, ui); },
                  [&](kd7::BinaryWriter& w) { s.FileWork(w); });
    } else if (kind == 2) {
        kd7::XX_WallSimple_Class v;
        std::string name;
        // The name is not kept in v alone: the read returns it, and the write lambda needs it
        // passed back in.
        RoundTrip(data, size, [&](kd7::BinaryReader& r) { v = kd7::XX_WallSimple_Class(); name = v.FileWork(r, "", ui); },
                  [&](kd7::BinaryWriter& w) { v.FileWork(w, name); });
    } else if (kind == 3) {
        // The drawn building's section with the envelope's own records; the
        // two buildings are made once per process (reading empties them first).
        struct Pair {
            kd7::KD7ArchFile arch, again;
            Pair() {
                for (kd7::KD7ArchFile* a : {&arch, &again}) {
                    a->SetPasswordLimits(kd7::KD7ArchFile::PasswordLimits::Minimal());
                    a->SetRecordMaker(std::make_shared<kd7::EnvelopeRecordMaker>());
                }
            }
        };
        static kd7::ScriptedUserDialogs& archUi = *new kd7::ScriptedUserDialogs;
        static Pair& p = *new Pair;
        archUi.clear();
        kd7::BinaryReader in(data, size);
        // A refusal here is a return code, and no try surrounds this branch, so an exception from
        // Fileing counts as a failure.
        if (p.arch.Fileing(in, 201800, archUi) != kd7::KD7ArchFile::FileOk) return 0;
        kd7::BinaryWriter first;
        p.arch.Fileing(first, 201800);
        kd7::BinaryReader back(first.data());
        // The input was accepted, so the section written from it must be accepted too.
        if (p.again.Fileing(back, 201800, archUi) != kd7::KD7ArchFile::FileOk) std::abort();
        kd7::BinaryWriter second;
        p.again.Fileing(second, 201800);
        if (second.data() != first.data()) std::abort();
    } else {
        kd7::BuildingSheild_Class g;
        RoundTrip(data, size, [&](kd7::BinaryReader& r) { g = kd7::BuildingSheild_Class(); g.load(r); },
                  [&](kd7::BinaryWriter& w) { g.Save(w); });
    }
    return 0;
}
