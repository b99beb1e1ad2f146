#pragma once
// Records that the drawn building keeps and files in its section but whose
// content belongs to the envelope records: the facade data records and the
// building summary. The drawn building reaches them through this interface
// and gets new ones from an ArchRecordMaker; until the envelope records give
// their own classes, KeptArchRecord holds each record's stored bytes
// unchanged, so that a project read and written again loses nothing.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class UserDialogs;

// What the sketch's polygons need of a facade data record: its
// area-weighted figures for a surface of a given gross area. GlasArea also
// leaves the window averages of that surface behind.
class FacadeFigures {
public:
    virtual ~FacadeFigures() = default;
    virtual float AverageUValue(float area) = 0;
    virtual float AverageHeavyness(float area) = 0;
    virtual float AverageLeakage(float area, int kind) = 0;
    virtual float GlasArea(float area) = 0;
    virtual float WindowSolarfactor() const = 0;
    virtual float WindowGlasPart() const = 0;
    virtual float WindowShades() const = 0;
    virtual float WindowUval() const = 0;
};

class ArchRecord {
public:
    virtual ~ArchRecord() = default;
    virtual std::unique_ptr<ArchRecord> CopyOf() const = 0;
    virtual void FileWork(BinaryWriter& w) const = 0;
    // Reads one record at the reader's position; the end of the data before
    // the record's end tag throws FormatError.
    virtual void FileWork(BinaryReader& r, UserDialogs& ui) = 0;
    // The record's name as the editors show it.
    virtual std::string Name() const = 0;
    // Its figures, when the record's class computes them.
    virtual FacadeFigures* Figures() { return nullptr; }
};

class ArchRecordMaker {
public:
    virtual ~ArchRecordMaker() = default;
    virtual std::unique_ptr<ArchRecord> NewFasadeData(std::int16_t nr) const;
    virtual std::unique_ptr<ArchRecord> NewSummary() const;
};

// A record kept as the bytes it was stored with, from its head to its end
// tag inclusive. A record never read writes the empty record of its kind.
class KeptArchRecord final : public ArchRecord {
public:
    enum class Kind { FasadeData, Summary };
    KeptArchRecord(Kind kind, std::int16_t nr);

    std::unique_ptr<ArchRecord> CopyOf() const override { return std::make_unique<KeptArchRecord>(*this); }
    void FileWork(BinaryWriter& w) const override;
    void FileWork(BinaryReader& r, UserDialogs& ui) override;
    std::string Name() const override { return name_; }

    const Bytes& StoredBytes() const { return bytes_; }

private:
    Kind kind_;
    std::int16_t nr_;
    std::string name_;
    Bytes bytes_;  // empty until read
};

}  // namespace kd7
