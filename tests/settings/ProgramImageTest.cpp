/*
 * Checks how ProgramImage reads the settings from binary images, both the current and the older
 * layout, and how it writes their text form. The images are composed row by row by ImageWriter,
 * currentImage() and olderImage(). The values carry no names, so the order and width of the rows
 * must match the reader exactly, and one missing row shifts everything after it. The tests load an
 * image through a file or a BinaryReader and compare the settings with numbers that reveal their
 * position. For older images atEnd() also proves that the reader took in exactly what was written.
 */
#include "settings/schedules/ShemaGrupp.h"
#include "settings/ProgramImage.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"
#include "WordedFaults.h"
#include "base/TextFields.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Writes the image rows in file order; each test stops where its version does.
struct ImageWriter {
    BinaryWriter w;
    void flags() {
        for (int i = 1; i <= 7; ++i) w.i16(static_cast<std::int16_t>(10 + i));  // Timbas 11 ... ColorMeny 17
    }
    // The value tells its place: row 5, column 2 is 5 * 10 + 2 = 52, so swapped indexes would
    // show.
    void limits() {
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 2; ++j) w.f32(static_cast<float>(i * 10 + j));
    }
    // Writes 11 by 11 values in row order, and row 2, column 1 holds 201.
    void colors() {
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) w.i32(i * 100 + j);
    }
    // Writes 14 layers, because the index starts at -1. The first number is the index plus 100, so
    // layer 12 has material 112.
    void layers() {
        for (int i = -1; i <= 12; ++i) {
            w.i16(static_cast<std::int16_t>(i + 100));
            w.f32(0.5f);
            w.i16(-1);
            w.i16(0);
        }
    }
    void schedules() {
        w.i16(1);
        WriteCodedString(w, "Kontor");
        // The count leaves out the first and the last row, so 1 is followed by three pairs: (0,
        // 0), (480, 1) and (1440, 0). Row 1 therefore begins with 480.
        w.i16(1);  // one break point: rows 0, 1, 2
        for (float v : {0.f, 0.f, 480.f, 1.f, 1440.f, 0.f}) w.f32(v);
    }
    void batchAndCounts() {
        w.i16(2);   // SelectedPrinter
        w.i16(-1);  // Batch_minne
        WriteCodedString(w, "a.kd7");
        WriteCodedString(w, "b.kd7");
        w.f32(3.5f);
        w.f32(1.5f);
        // Writes 21 counters, 200 to 220, so the last one, at index 20, is 220.
        for (int i = 0; i <= 20; ++i) w.i16(static_cast<std::int16_t>(200 + i));
    }
};

// Builds a complete image. The two marks are parameters because the reader checks them before it
// goes on, and a wrong one makes the rows behind it count for nothing.
Bytes currentImage(std::int16_t version, std::int16_t mark, std::int16_t standardPrint) {
    ImageWriter iw;
    auto& w = iw.w;
    w.i16(version);
    iw.flags();
    WriteCodedString(w, "Arial");
    for (std::int16_t v : {1, 10, 0, -1}) w.i16(v);
    for (float v : {1.f, 2.f, 3.f, 4.f}) w.f32(v);
    w.i16(1);   // ActivePrint
    w.i16(-1);  // preview
    for (int i = 0; i < 8; ++i) w.f32(static_cast<float>(i));
    w.i32(3);  // ProjectFileMemoryNrAct
    for (std::int16_t v : {-1, 1, 0, 40, -1, 2, 0}) w.i16(v);
    iw.limits();
    WriteCodedString(w, "/p/projekt");
    WriteCodedString(w, "/p/klimat");
    WriteCodedString(w, "/p/schema");
    // These three belong to the project, climate and schedule folders in the order written above,
    // so the 1 is the Update value of the climate folder.
    w.i16(0);
    w.i16(1);
    w.i16(0);
    w.i16(-1);  // NewStart
    // The type comes before the value here, so the pair takes two rows: 2 for an integer, then the
    // 99 itself.
    w.i16(2);   // variant: integer
    w.i16(99);
    for (int i = 0; i <= 10; ++i) w.i16(static_cast<std::int16_t>(i));
    for (std::int32_t v : {10, 20, 3000, 4000, 2, 0}) w.i32(v);
    w.i16(3);  // OptionTap
    iw.colors();
    w.i16(5);  // Partdesk(1)
    iw.layers();
    w.i16(-1);  // HourScale
    w.i16(0);
    iw.schedules();
    iw.batchAndCounts();
    for (std::int16_t v : {1, 2}) w.i16(v);  // UvalBase Mode, Minne
    for (float v : {100.f, 40.f}) w.f32(v);
    w.i16(3);
    for (float v : {0.13f, 0.04f}) w.f32(v);
    w.i16(1);
    w.f32(2.f);
    w.i16(0);
    w.f32(0.5f);
    w.f32(0.2f);
    // Stands between the UvalBase rows and the economy options; what precedes it is already stored
    // when it is checked.
    w.i16(mark);
    w.i16(1);  // EkonomiMode
    w.i16(2);  // EkonomiFärg
    WriteCodedString(w, "SVENSKA");
    w.i16(2);
    w.i16(1);  // ClimatInputMode
    w.i16(0);
    w.i16(0);
    w.i16(0);
    // Guards the rows that follow it: 41 rows of 1, 2, 3, 4 and then the zone.
    w.i16(standardPrint);
    for (int i = 0; i <= 40; ++i)
        for (int k = 0; k < 4; ++k) w.i16(static_cast<std::int16_t>(k + 1));
    w.i16(4);  // GetBBRZone
    return w.take();
}

class ProgramImageTest : public ::testing::Test {
protected:
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> s = machine.settings();
};

TEST_F(ProgramImageTest, ReadsTheCurrentBinaryImage) {
    Bytes b = currentImage(20031, ProgramImage::kMark, ProgramImage::kStandardPrintMark16);
    fs::path file = machine.tmp.path() / "image.ini";
    WriteFileAtomic(file, b);
    // This overload takes the path and opens the file itself; the tests below hand over a reader
    // on the bytes in memory.
    ProgramImage::Get_ProgramImage(*s, file);
    EXPECT_EQ(s->Timbas, 11);
    EXPECT_EQ(s->ColorMeny, 17);
    EXPECT_EQ(s->prints().FontName, "Arial");
    EXPECT_EQ(s->prints().Ys, 4.f);
    EXPECT_TRUE(s->prints().preview);
    EXPECT_EQ(s->ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(s->MScale, 40);
    EXPECT_EQ(s->LimitValue(5, 2), 52.f);
    EXPECT_EQ(s->LimitValue(2, 1), 21.f);
    EXPECT_EQ(s->Adress().Climate()->Dir, "/p/klimat");
    EXPECT_EQ(s->Adress().Climate()->Update, 1);
    EXPECT_EQ(s->DiagOption_m2(10), 10);
    EXPECT_EQ(s->Grunden_Width, 4000);
    EXPECT_EQ(s->OptionTap, 3);
    EXPECT_EQ(s->LineColor(2, 1), 201);
    EXPECT_EQ(s->Partdesk(1), 5);
    EXPECT_EQ(s->LagerMaterial(12).MaterialNr, 112);
    EXPECT_EQ(s->GS().G_Antal, 1);
        EXPECT_EQ(s->GS().GShema(1).Namn, "Kontor");
    EXPECT_EQ(s->GS().GShema(1).Mat(1, 0), 480.f);
    EXPECT_EQ(s->Batch_file_1, "b.kd7");
    EXPECT_EQ(s->Count_Form_Max(20), 220);
    EXPECT_EQ(s->UvalBase().golvyta, 100.f);
    EXPECT_EQ(s->EkonomiFärg, 2);
    EXPECT_EQ(s->DefinedLanguage(), "SVENSKA");
    EXPECT_EQ(s->ClimatInputMode, 1);
    EXPECT_EQ(s->StdPr3(40), 4);
    EXPECT_EQ(s->GetBBRZone, 4);
}

TEST_F(ProgramImageTest, AWrongMarkStopsBeforeTheEconomyOptions) {
    // The image holds 1 for this option, so a 7 that survives shows that the rows behind the mark
    // were not taken over.
    s->EkonomiMode = 7;
    Bytes b = currentImage(20031, 1234, ProgramImage::kStandardPrintMark16);
    BinaryReader in(b);
    ProgramImage::Get_ProgramImage(*s, in);
    EXPECT_EQ(s->EkonomiMode, 7);
    EXPECT_EQ(s->Count_Form_Max(20), 220);  // read before the mark
    EXPECT_TRUE(machine.ui.said().size() >= 1);
}

TEST_F(ProgramImageTest, WithoutTheStandardPrintMarkTheSelectionsStay) {
    // The image holds 4 for the zone, so the 9 can remain only if the reader leaves these rows
    // alone.
    s->GetBBRZone = 9;
    Bytes b = currentImage(20031, ProgramImage::kMark, 0);
    BinaryReader in(b);
    ProgramImage::Get_ProgramImage(*s, in);
    EXPECT_EQ(s->GetBBRZone, 9);
}

TEST_F(ProgramImageTest, AShortImageThrowsAndKeepsWhatWasRead) {
    Bytes b = currentImage(20031, ProgramImage::kMark, ProgramImage::kStandardPrintMark16);
    // The version and the seven flags take 2 + 14 = 16 bytes, so Timbas lies well within the 40
    // bytes left, while most of the image is cut off.
    b.resize(40);
    BinaryReader in(b);
    EXPECT_THROW(ProgramImage::Get_ProgramImage(*s, in), FormatError);
    // Values are stored as they are read and are not taken back when the image ends too early.
    EXPECT_EQ(s->Timbas, 11);
    // A file that is not there gives FileError, so a caller can tell it from a damaged image.
    EXPECT_THROW(ProgramImage::Get_ProgramImage(*s, machine.tmp.path() / "missing"), FileError);
}

// An older image after its version, up to the row its version ends at.
Bytes olderImage(std::int16_t version) {
    ImageWriter iw;
    auto& w = iw.w;
    iw.flags();
    WriteCodedString(w, "Courier");
    for (std::int16_t v : {1, 10, 0, 0}) w.i16(v);
    w.f32(0);
    // The climate number is stored as a float; the reader delivers it as the whole number 17.
    w.f32(17.4f);  // climate whole number
    for (float v : {1.f, 2.f, 3.f, 4.f}) w.f32(v);
    for (const char* f : {"f1.kd7", "f2.kd7", "f3.kd7", "f4.kd7"}) WriteCodedString(w, f);
    // The image says 9 although four files are listed above; the reader brings it down to 4.
    w.i32(9);
    w.i16(0);
    WriteCodedString(w, "/old/klimat");
    for (std::int16_t v : {1, 1, 30, -1, 2, 0}) w.i16(v);
    iw.limits();
    for (int i = 0; i < 3; ++i) WriteCodedString(w, "reserved");
    WriteCodedString(w, "/old/projekt");
    WriteCodedString(w, "/old/klimat2");
    WriteCodedString(w, "/old/schema");
    // Versions from 9901 on store these three as texts. The middle one is the climate folder's, so
    // its Update becomes 2, while version 9900 and older end up with 1.
    if (version > 9900)
        for (const char* u : {"0", "2", "0"}) WriteCodedString(w, u);
    WriteCodedString(w, "Stockholm");
    w.i16(-1);  // NewStart
    w.i16(3);
    // A version ends at the first of these conditions that holds for it. Version 9700 passes the
    // checks for 9602, 9603 and 9604 and returns at the one for 9801, with ResFigureMode as its
    // last row.
    if (version < 9602) return w.take();
    // The same 11 options are written five times with different hundreds; the last pass wins, so
    // option 3 ends as 503.
    for (int pass = 1; pass <= 5; ++pass)
        for (int i = 0; i <= 10; ++i) w.i16(static_cast<std::int16_t>(pass * 100 + i));
    if (version <= 9603) return w.take();
    for (std::int32_t v : {1, 2, 3, 4, 5}) w.i32(v);
    if (version <= 9604) return w.take();
    w.i16(8);  // ResFigureMode
    if (version < 9801) return w.take();
    w.i16(6);  // OptionTap
    iw.colors();
    w.i16(5);
    iw.layers();
    // An extra mark between the layers and HourScale, found from version 9901 on; for 9900 and
    // older the two follow each other directly.
    if (version > 9900) w.i16(ProgramImage::kOlderMark);
    w.i16(-1);  // HourScale
    if (version <= 9805) return w.take();
    w.i16(25);  // mm_scale
    if (version <= 9900) return w.take();
    iw.schedules();
    iw.batchAndCounts();
    for (float v : {100.f, 40.f, 0.13f, 0.04f, 0.2f}) w.f32(v);
    w.i16(1);
    w.f32(2.f);
    w.i16(0);
    w.f32(0.5f);
    w.i16(1);
    w.i16(ProgramImage::kMark);
    w.i16(1);
    w.i16(2);
    if (version < 20022) return w.take();
    WriteCodedString(w, "ENGLISH");
    w.i16(2);
    w.i16(1);
    for (int i = 0; i < 4; ++i) w.i16(0);
    w.i16(3);  // CheckVersionStatus
    return w.take();
}

TEST_F(ProgramImageTest, OlderImageOfVersion9700) {
    // OptionTap comes after the last row of version 9700, so the 42 must remain.
    s->OptionTap = 42;
    Bytes b = olderImage(9700);
    BinaryReader in(b);
    OlderImageClimate climate;
    ProgramImage::Get_ProgramImage_OLD(*s, in, 9700, &climate);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(s->DiagOption_m2(3), 503);  // the fifth pass stays
    // The five numbers are 1 to 5, and the width is the fourth of them.
    EXPECT_EQ(s->Grunden_Width, 4);
    EXPECT_EQ(s->ResFigureMode, 8);
    EXPECT_EQ(s->OptionTap, 42);
    EXPECT_EQ(s->ProjectFileMemoryNrAct, 4);
    EXPECT_EQ(s->Raster, 1);
    EXPECT_EQ(s->Adress().Climate()->Update, 1);
    // The climate folder occurs twice in the image, and the later row replaces the earlier
    // "/old/klimat".
    EXPECT_EQ(s->Adress().Climate()->Dir, "/old/klimat2");
    EXPECT_EQ(climate.WholeNumber, 17);
    EXPECT_EQ(climate.Text, "Stockholm");
    EXPECT_EQ(climate.GeneralValue, 6);
    EXPECT_EQ(s->ProjectFileMemory(2), "f2.kd7");
}

TEST_F(ProgramImageTest, OlderImagesAroundVersion9900) {
    {
        Bytes b = olderImage(9900);
        BinaryReader in(b);
        ProgramImage::Get_ProgramImage_OLD(*s, in, 9900);
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(s->prints().mm_scale, 25);
        EXPECT_EQ(s->Adress().Climate()->Update, 1);
    }
    {
        // Fresh settings, so that nothing read from the 9900 image can make the checks for 9901
        // pass.
        auto t = machine.settings();
        Bytes b = olderImage(9901);
        BinaryReader in(b);
        ProgramImage::Get_ProgramImage_OLD(*t, in, 9901);
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(t->Adress().Climate()->Update, 2);
        EXPECT_EQ(t->GS().GShema(1).Namn, "Kontor");
        EXPECT_EQ(t->UvalBase().rf, 0.2f);
        EXPECT_EQ(t->EkonomiFärg, 2);
    }
}

TEST_F(ProgramImageTest, AnOlderImageOfTheCurrentVersionIsReadAndReported) {
    Bytes b = olderImage(20031);
    BinaryReader in(b);
    // The version is handed over separately, since olderImage() does not write it; the bytes begin
    // with the flags.
    ProgramImage::Get_ProgramImage_OLD(*s, in, 20031);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(s->CheckVersionStatus, 3);
    EXPECT_EQ(s->DefinedLanguage(), "ENGLISH");
    EXPECT_EQ(machine.ui.said().size(), 1u);
}

TEST_F(ProgramImageTest, TextFormAndItsFile) {
    s->Count_Form_Max(3) = 100;
    // The fractions lie on either side of one half: 7000.4 is written as 7000 and 9000.6 as 9001,
    // which shows rounding and not cutting off.
    MainWindowPlace place{100, 200, 7000.4f, 9000.6f, 2};
    fs::path dir = machine.tmp.path() / "progdir";
    fs::create_directories(dir);
    // progimage_store() puts KD7.INI in the program folder of the settings, so this must be set
    // before the first store.
    s->Adress().Program()->Dir = dir.string();
    std::string text = ProgramImage::TextForm(*s, place);
    EXPECT_EQ(text.rfind("20031\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nCount_Form_Max(3)\t100\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n7000\r\n9001\r\n2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nLUvalBase PrintClass\r\nMode\t"), std::string::npos);
    EXPECT_NE(text.find("\r\n0\r\n0\r\n0\r\n200702\r\n"), std::string::npos);

    ProgramImage::progimage_store(*s, place);
    EXPECT_TRUE(ReadFileText(dir / "KD7.INI") == text);

    // Read-only: No leaves it as it was.
    WriteFileAtomic(dir / "KD7.INI", std::string("old"));
    // Replaces all the permission bits, so the file can be read by its owner and written by nobody
    // without a change of permissions.
    fs::permissions(dir / "KD7.INI", fs::perms::owner_read);
    machine.ui.scriptAnswer(AnswerNo);
    ProgramImage::progimage_store(*s, place);
    EXPECT_EQ(ReadFileText(dir / "KD7.INI"), "old");
    // The question names the file as it is (no Windows separator) in the program's language.
    ASSERT_FALSE(machine.ui.said().empty());
    const std::string file = (dir / "KD7.INI").string();
    EXPECT_EQ(machine.ui.said().back().text, file + " is read-only. Do you want to make it writable?");
    EXPECT_EQ(machine.ui.said().back().title, "The program settings cannot be saved");
    // Until these two texts are set, the question and its title come in the built-in English
    // words; afterwards the same call uses the Swedish ones.
    for (int n : {15303, 15304}) s->Language().SetStrings(n, test::SwedishTexts()(n));
    machine.ui.scriptAnswer(AnswerNo);
    ProgramImage::progimage_store(*s, place);
    EXPECT_EQ(machine.ui.said().back().text, file + " är skrivskyddad. Vill du göra den skrivbar?");
    EXPECT_EQ(machine.ui.said().back().title, "Programinställningarna kan inte sparas");
    // Yes lets the store make the file writable and replace "old" with the full text; the earlier
    // No answers left the file in place for this step.
    machine.ui.scriptAnswer(AnswerYes);
    ProgramImage::progimage_store(*s, place);
    EXPECT_TRUE(ReadFileText(dir / "KD7.INI") == text);
}

}  // namespace
}  // namespace kd7
