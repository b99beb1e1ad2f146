// The platform readers' refusals in the user's language: the register file,
// the workbook readers, the word-document reader and a number read from a file, each damaged the ways
// a user meets, told in English and in Swedish with no word of the other.
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/Registry.h"
#include "platform/WordedError.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include "DocxFixture.h"
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"
#include "ZipParts.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <functional>
#include <map>

namespace kd7 {
namespace {

Bytes Zip(const std::map<std::string, std::string>& parts) { return test::ZipParts(parts); }

Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(WordedReason, PlatformReadersTellTheirFaultsInTheChosenLanguage) {
    const std::string sheet =
        R"(<workbook><sheets><sheet name="A"/><sheet name="A"/></sheets></workbook>)";
    const std::string oneSheet = R"(<workbook><sheets><sheet name="Data"/></sheets></workbook>)";
    const std::string numberCell = R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1,5x</v></c></row></sheetData></worksheet>)";
    const struct {
        const char* what;
        std::function<void()> read;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a register file with another head", [] { Registry::Parse("wrong header\n"); }, "Corrupt registry file",
         "Registerfilen är skadad"},
        {"a register value that is no number", [] { Registry::Parse("KD7 registry hive 1\n[k]\n\"v\"=dword:x\n"); },
         "Corrupt registry file", "Registerfilen är skadad"},
        {"a workbook that is no zip archive", [] { XlsxReader::FromBytes(Of("plain text, not a workbook")); },
         "The file is no spreadsheet workbook: not a zip archive",
         "Filen är ingen arbetsbok i kalkylformat: inte ett zip-arkiv"},
        {"a workbook without its workbook part",
         [] { XlsxReader::FromBytes(Zip({{"xl/worksheets/sheet1.xml", "<worksheet/>"}})); },
         "xl/workbook.xml is missing", "xl/workbook.xml saknas"},
        {"two sheets of one name", [&] { XlsxReader::FromBytes(Zip({{"xl/workbook.xml", sheet}, {"xl/worksheets/sheet1.xml", "<worksheet/>"}})); },
         "two sheets are named A", "två blad heter A"},
        {"a number cell holding a text",
         [&] {
             XlsxReader::FromBytes(
                 Zip({{"xl/workbook.xml", oneSheet}, {"xl/worksheets/sheet1.xml", numberCell}}));
         },
         "a number cell holds \"1,5x\"", "en talcell innehåller \"1,5x\""},
        {"an old binary workbook for the editor",
         [] { XlsxEditor::FromBytes(Bytes{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0, 0}); },
         "save it as .xlsx", "spara den som .xlsx"},
        {"a workbook for the editor without content types",
         [] { XlsxEditor::FromBytes(Zip({{"xl/workbook.xml", "<workbook/>"}})); }, "it has no content types",
         "den saknar innehållstyper"},
        {"a report template that is no zip archive", [] { DocxDocument::FromBytes(Of("plain text, not a document")); },
         "The file is not a word-processor document: ", "Filen är inget ordbehandlingsdokument: "},
        {"an old binary word document as a template",
         [] { DocxDocument::FromBytes(Bytes{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0, 0}); },
         "save it as .docx", "spara det som .docx"},
        {"a template without its document part",
         [] {
             auto p = test::DocxParts("<w:p/>");
             std::erase_if(p, [](const auto& e) { return e.first == "word/document.xml"; });
             DocxDocument::FromBytes(ZipParts(p));
         },
         "it has no document part", "den saknar dokumentdel"},
        {"a template whose body is no XML",
         [] {
             DocxDocument::FromBytes(ZipParts({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w:document"}}));
         },
         "word/document.xml is no XML", "word/document.xml är inte XML"},
        {"a template whose body is another kind of part",
         [] { DocxDocument::FromBytes(ZipParts({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<x:other/>"}})); },
         "its document part is not a document", "dess dokumentdel är inget dokument"},
        {"a stored number beyond its field",
         [] { (void)WholeFromFile<std::int16_t>(40000.0, TextPiece{11157, "the version stamp"}); },
         "the version stamp is out of range (40000)", "versionsstämpeln ligger utanför sitt område (40000)"},
    };
    const Texts english = test::LanguageFile("english.cod"), swedish = test::LanguageFile("svenska.cod");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            ADD_FAILURE() << "was read";
        } catch (const KD7Error& e) {
            const std::string en = ReasonIn(e, english), sv = ReasonIn(e, swedish);
            EXPECT_NE(en.find(c.english), std::string::npos) << en;
            EXPECT_NE(sv.find(c.swedish), std::string::npos) << sv;
            EXPECT_TRUE(test::ForeignWords(en, test::ShownLanguage::English).empty()) << en;
            EXPECT_TRUE(test::ForeignWords(sv, test::ShownLanguage::Swedish).empty()) << sv;
            // Without a language the fault says its built-in words, as before.
            EXPECT_EQ(ReasonIn(e, Texts{}), e.what());
        }
    }
}

}  // namespace
}  // namespace kd7
