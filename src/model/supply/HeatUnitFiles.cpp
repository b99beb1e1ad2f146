/*
 * Turns a heating unit or a whole set into file bytes and back. Writing puts the stamp in front of
 * the record; reading checks the stamp, fills a working copy and moves it into the caller's object
 * as the last step, so that an early return or an exception leaves that object as it was.
 */
#include "model/supply/HeatUnitFiles.h"

#include "base/ValueIO.h"
#include "model/supply/EnergySupplySection.h"
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"

#include <memory>

namespace kd7 {

namespace {

constexpr int kMaxUnits = 25;
constexpr float kDataVersion = 201705.0f;

bool StampOk(BinaryReader& in) {
    // The callers test the stamp outside their try blocks, so a file under 4 bytes has to be
    // caught here to come back as a Stamp fault.
    if (in.remaining() < 4) return false;
    return in.i32() == kHeatUnitFileStamp;
}

}  // namespace

Bytes UnitFileBytes(const PrimärEnergiUnits& unit, UserDialogs& ui) {
    BinaryWriter w;
    w.i32(kHeatUnitFileStamp);
    // FileIt works in both directions by its mode word; the const unit is handed to it as a copy.
    PrimärEnergiUnits copy = unit;
    ValueFile file(w);
    FileIt(copy, file, "Save", kDataVersion, kHeatUnitFileStamp, ui);
    return w.take();
}

Bytes SetFileBytes(const Primärenergi& set, UserDialogs& ui) {
    BinaryWriter w;
    w.i32(kHeatUnitFileStamp);
    WriteEnergySupplySection(set, w, kDataVersion, kHeatUnitFileStamp, ui);
    return w.take();
}

HeatUnitFileFault ReadUnitFile(const Bytes& bytes, PrimärEnergiUnits& unit, UserDialogs& ui,
                               const PrimEnergyData* base) {
    BinaryReader in(bytes);
    if (!StampOk(in)) return HeatUnitFileFault::Stamp;
    // Starts from the caller's values, so what the record does not set keeps its present value.
    auto read = std::make_unique<PrimärEnergiUnits>(unit);
    try {
        ValueFile file(in);
        FileIt(*read, file, "Read", kDataVersion, kHeatUnitFileStamp, ui, base);
    } catch (const KD7Error&) {
        return HeatUnitFileFault::Damaged;
    }
    unit = std::move(*read);
    return HeatUnitFileFault::None;
}

HeatUnitFileFault ReadSetFile(const Bytes& bytes, Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base) {
    BinaryReader in(bytes);
    if (!StampOk(in)) return HeatUnitFileFault::Stamp;
    // The set's record opens with its own stamp and its kind count before
    // the unit count: more units than a set holds is no set file.
    {
        BinaryReader peek(bytes);
        // The 10 bytes skipped are the file stamp (4), the record's stamp (4) and the kind count
        // (2); the unit count takes the next 2, hence 12. The separate reader leaves `in` just
        // behind the file stamp, where the record read starts.
        if (peek.remaining() >= 12) {
            peek.skip(10);
            const std::int16_t n = peek.i16();
            if (n < 0 || n > kMaxUnits) return HeatUnitFileFault::Count;
        }
    }
    auto read = std::make_unique<Primärenergi>(set);
    std::int32_t stamp = kHeatUnitFileStamp;
    try {
        // The solar cells' use read from the file stays in the read set.
        ReadEnergySupplySection(*read, in, kDataVersion, stamp, ui, base, read.get());
    } catch (const KD7Error&) {
        return HeatUnitFileFault::Damaged;
    }
    if (read->UnitNr < 0 || read->UnitNr > kMaxUnits) return HeatUnitFileFault::Count;
    if (read->UnitNr == 0) {
        read->UnitNr = 1;
        read->Unit(1, std::make_shared<PrimärEnergiUnits>());
    }
    for (int i = 1; i <= read->UnitNr; ++i)
        if (!read->Unit(i)) read->Unit(i, std::make_shared<PrimärEnergiUnits>());
    // Set last, since UnitNr may just have gone from 0 to 1.
    read->NrOfUnits = read->UnitNr;
    set = std::move(*read);
    return HeatUnitFileFault::None;
}

}  // namespace kd7
