/*
 * Checks that a facade or summary record passes through a read and a write as the same bytes.
 * Reading takes a record up to its end tag and picks out the name; writing then gives the stored
 * bytes back. The records come either from FacadeRecord, which lays one out tag by tag, or from an
 * empty record's own writer.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/ArchRecord.h"
#include "model/envelope/sketch/SketchHelpers.h"

namespace kd7::test {
namespace {

using KeptArchRecordTest = SketchTest;

// A facade data record as its own writer lays it out, with a name that holds
// the end tag's letters.
Bytes FacadeRecord(const std::string& name) {
    BinaryWriter w;
    sketch::WriteTagString(w, "4");
    sketch::WriteTagString(w, "FasadeData");
    w.i16(778);
    sketch::WriteTagString(w, "Name");
    sketch::WriteTagString(w, name);
    sketch::WriteTagString(w, "MenuType");
    w.i16(2);
    sketch::WriteTagString(w, "Temp");
    w.f32(18);
    sketch::WriteTagString(w, "FDEnd");
    return w.take();
}

TEST_F(KeptArchRecordTest, AStoredRecordIsKeptByteForByte) {
    Bytes bytes = FacadeRecord("Tegelvägg");
    // A byte belonging to whatever follows; it must still be next in the reader after the record
    // is read.
    bytes.push_back(0x5a);
    BinaryReader r(bytes);
    KeptArchRecord rec(KeptArchRecord::Kind::FasadeData, 1);
    rec.FileWork(r, ui);
    EXPECT_EQ(rec.Name(), "Tegelvägg");
    EXPECT_EQ(r.u8(), 0x5a);
    BinaryWriter w;
    rec.FileWork(w);
    EXPECT_EQ(w.data(), Bytes(bytes.begin(), bytes.end() - 1));
    auto copy = rec.CopyOf();
    EXPECT_EQ(copy->Name(), "Tegelvägg");
}

TEST_F(KeptArchRecordTest, ARecordWithoutItsEndTagIsACorruptFile) {
    Bytes bytes = FacadeRecord("Puts");
    // Cuts into the closing FDEnd tag only, leaving the fields before it whole.
    bytes.resize(bytes.size() - 2);
    BinaryReader r(bytes);
    KeptArchRecord rec(KeptArchRecord::Kind::FasadeData, 1);
    EXPECT_THROW(rec.FileWork(r, ui), FormatError);
}

TEST_F(KeptArchRecordTest, EmptyRecordsAreWrittenInTheirKindsLayoutAndReadBack) {
    for (auto kind : {KeptArchRecord::Kind::FasadeData, KeptArchRecord::Kind::Summary}) {
        KeptArchRecord empty(kind, 3);
        BinaryWriter w;
        empty.FileWork(w);
        BinaryReader r(w.data());
        // Built with 0 where the written one had 3, so a matching name has to come from the bytes.
        KeptArchRecord back(kind, 0);
        back.FileWork(r, ui);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(back.Name(), empty.Name());
        EXPECT_EQ(back.StoredBytes(), w.data());
    }
}

}  // namespace
}  // namespace kd7::test
