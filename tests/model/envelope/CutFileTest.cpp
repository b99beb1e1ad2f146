// Every model section and record cut at every length (or a spread of
// lengths for the long ones): each cut is reported cleanly, and the readers
// that promise it leave what they read into as it was.
#include "CutFile.h"
#include "SketchFixture.h"

#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/loads/HotWater_Class.h"
#include "model/materials/Material.h"
#include "model/loads/QVV_Class.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/envelope/records/XX_WallSimple_Class.h"
#include "base/TypedValueIO.h"
#include "platform/Errors.h"

#include "SketchBodies.h"

#include <memory>

namespace kd7::test {
namespace {

void FillBuilding(KD7ArchFile& a, UserDialogs& ui) {
    auto body = [&](float xo, float yo, float xl, float yl, float angle, const char* name) {
        kd7::test::AddBody(a, xo, yo, xl, yl, angle, name);
    };
    body(10, 10, 10, 10, 0, "Huvudbyggnad");
    body(50, 30, 12, 8, 30, "Förråd");
    a.ConstructNrInternt(2);
    a.Construct(2).Name = "Treglas";
    a.FasadeDataNrInternt(2);
    LeakageData::Add(a);
    a.SetDescription(0, "Kontor, Gävle");
    a.Lot_BackPicture = "tomt.bmp";
    a.SetPassword("hemligt");
    a.CalcMyBuilding(ui);
}

class CutSectionTest : public SketchTest {
protected:
    KD7ArchFile Made(bool envelope) {
        KD7ArchFile a;
        a.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        if (envelope) a.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        return a;
    }
    static Bytes Written(KD7ArchFile& a) {
        BinaryWriter w;
        a.Fileing(w, 201800);
        return w.take();
    }
};

// The drawn building with the envelope's own records (facade data, results):
// the section reader takes the records into a copy, so a cut anywhere in a
// record leaves the building as it was.
TEST_F(CutSectionTest, DrawnBuildingWithEnvelopeRecordsAtEveryLength) {
    KD7ArchFile source = Made(true);
    FillBuilding(source, ui);
    const Bytes full = Written(source);
    KD7ArchFile target = Made(true);
    target.CubeNr = 1;
    target.Cube(1).Name = "Oförändrad";
    (void)Written(target);  // the first writing settles the fields a new building has not set
    const Bytes before = Written(target);
    // Each reading copies the whole building: a spread of lengths, every one near both ends.
    for (std::size_t n : CutLengths(full.size(), 400, 96)) {
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        // Only the closing zero of the end tag may be missing: every field is there.
        if (n + 1 == full.size()) continue;
        EXPECT_NE(target.Fileing(r, 201800, ui), KD7ArchFile::FileOk) << n;
        ASSERT_EQ(Written(target), before) << n;
    }
    BinaryReader whole(full);
    EXPECT_EQ(target.Fileing(whole, 201800, ui), KD7ArchFile::FileOk);
}

// The envelope records alone: a cut record is a FormatError, never a read
// outside the data; the section above them keeps the building whole.
TEST(CutRecords, EnvelopeRecordsAreFormatErrors) {
    ScriptedUserDialogs ui;
    auto every = [&](const Bytes& full, auto read) {
        for (std::size_t n : CutLengths(full.size())) {
            const Bytes part = Cut(full, n);
            BinaryReader r(part);
            try {
                read(r);
            } catch (const FormatError&) {
                continue;
            }
            // A record may also stop early by itself at a length that ends a field list.
            EXPECT_LE(r.position(), n);
        }
    };
    {
        FasadeData f;
        BinaryWriter w;
        f.FileWork(w);
        every(w.data(), [&](BinaryReader& r) { FasadeData t; t.FileWork(r, ui); });
    }
    {
        GraphResultClass g;
        BinaryWriter w;
        g.FileWork(w);
        every(w.data(), [&](BinaryReader& r) { GraphResultClass t; t.FileWork(r, ui); });
    }
    {
        XX_WallSimple_Class v;
        BinaryWriter w;
        v.FileWork(w, "Yttervägg");
        every(w.data(), [&](BinaryReader& r) { XX_WallSimple_Class t; (void)t.FileWork(r, "", ui); });
    }
    {
        BuildingSheild_Class g;
        BinaryWriter w;
        g.Save(w);
        const Bytes full = w.take();
        for (std::size_t n : CutLengths(full.size())) {
            const Bytes part = Cut(full, n);
            BinaryReader r(part);
            BuildingSheild_Class t;
            EXPECT_THROW(t.load(r), FormatError) << n;
        }
    }
}

// The U-value model keeps what it read before the stop (older projects
// rely on the counts read so far); every cut is reported with its place.
TEST(CutRecords, UValueModelIsReportedAtEveryLength) {
    ScriptedUserDialogs ui;
    UmClass source;
    source.SumArea = 120;
    BinaryWriter w;
    ASSERT_EQ(source.filing(w, 201705, ui), 1);
    const Bytes full = w.take();
    for (std::size_t n : CutLengths(full.size())) {
        ui.clear();
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        UmClass target;
        EXPECT_EQ(target.filing(r, 201705, ui), 0) << n;
        EXPECT_TRUE(ui.saidContaining("Error in loading umclass! pos ")) << n;
    }
}

// A hot-water section is as long as its stamp says: a cut before its end
// is a FormatError.
TEST(CutRecords, HotWaterSectionsAreFormatErrors) {
    HotWaterSiteTables site;
    site.Totalyta = 500;
    HotWater_Class source;
    source.HotWaterTemp = 55;
    BinaryWriter w;
    source.store(w);
    const Bytes full = w.take();
    QVV_Class qvv;
    for (float stamp : {201705.0f, 201201.0f}) {
        BinaryReader whole(full);
        HotWater_Class reference;
        reference.load(whole, stamp, qvv, site);
        const std::size_t length = whole.position();
        for (std::size_t n : CutLengths(length)) {
            const Bytes part = Cut(full, n);
            BinaryReader r(part);
            HotWater_Class target;
            EXPECT_THROW(target.load(r, stamp, qvv, site), FormatError) << stamp << " " << n;
        }
    }
    // The simple record of older projects.
    QVV_Class simple;
    BinaryWriter q;
    simple.PutToFile(q);
    const Bytes record = q.take();
    for (float stamp : {200910.0f, 200201.0f}) {
        BinaryReader whole(record);
        QVV_Class reference;
        reference.GetFromFile(whole, stamp);
        for (std::size_t n : CutLengths(whole.position())) {
            const Bytes part = Cut(record, n);
            BinaryReader r(part);
            QVV_Class target;
            EXPECT_THROW(target.GetFromFile(r, stamp), FormatError) << stamp << " " << n;
        }
    }
}

TEST(CutRecords, SchedulesInEveryFormChangeNothing) {
    ScriptedUserDialogs ui;
    ShemaGrupp g;
    g.Initialize();
    g.G_Antal = 3;
    g.GShema(3).Namn = "Egen";
    g.GShema(3).Mat(0, 1) = 0.7f;

    // The library form of the group.
    BinaryWriter lib;
    ASSERT_EQ(g.Save(lib), 1);
    const Bytes full = lib.take();
    ShemaGrupp fresh;
    fresh.Initialize();
    for (std::size_t n : CutLengths(full.size())) {
        const Bytes part = Cut(full, n);
        ShemaGrupp target;
        target.Initialize();
        BinaryReader r(part);
        EXPECT_EQ(target.load(r), 0) << n;
        EXPECT_EQ(target.G_Antal, 2) << n;
        EXPECT_EQ(target.GShema(1), fresh.GShema(1)) << n;
        EXPECT_EQ(target.GShema(2), fresh.GShema(2)) << n;
    }

    // The project record of one schedule.
    BinaryWriter rec;
    g.GShema(3).ShemaPut(rec);
    const Bytes record = rec.take();
    for (std::size_t n : CutLengths(record.size())) {
        const Bytes part = Cut(record, n);
        Shema target;
        const Shema before = target;
        BinaryReader r(part);
        EXPECT_THROW(target.ShemaGet(r), FormatError) << n;
        ASSERT_EQ(target, before) << n;
    }

    // The typed value stream: the first missing value ends the reading with
    // the status false and the user told.
    BinaryWriter typed;
    TypedValueStream out(typed, ui);
    bool written = false;
    g.GShema(1).SaveLoad_Shemagrupp(out, 1, written);
    ASSERT_TRUE(written);
    const Bytes stream = typed.take();
    for (std::size_t n : CutLengths(stream.size())) {
        ui.clear();
        const Bytes part = Cut(stream, n);
        BinaryReader r(part);
        TypedValueStream in(r, ui);
        Shema target;
        bool status = true;
        target.SaveLoad_Shemagrupp(in, 0, status);
        EXPECT_FALSE(status) << n;
        EXPECT_TRUE(ui.saidContaining("Unsynk in file!")) << n;
    }
}


// The material library: a cut file reads what it holds without harm, and
// what it read is written again as a file that reads back the same.
TEST(CutMaterialLibrary, EveryCutReadsCleanlyAndWritesBackTheSame) {
    Material lib;
    lib.Initialize([](int nr) { return "Material " + std::to_string(nr); });
    for (char sign : {'.', ','}) {
        const std::string full = lib.StoreText("Header", sign);
        for (std::size_t n : CutLengths(full.size(), 600, 200)) {
            Material target;
            const std::int16_t result = target.load2012(Cut(full, n), sign);
            ASSERT_TRUE(result == 0 || result == 1) << n;
            ASSERT_LE(target.NrOfMaterials, lib.NrOfMaterials) << n;
            const std::string again = target.StoreText("Header", sign);
            Material back;
            ASSERT_EQ(back.load2012(again, sign), 1) << n;
            EXPECT_EQ(back.StoreText("Header", sign), again) << n;
        }
        Material whole;
        ASSERT_EQ(whole.load2012(full, sign), 1);
        EXPECT_EQ(whole.StoreText("Header", sign), full);
    }
}

}  // namespace
}  // namespace kd7::test
