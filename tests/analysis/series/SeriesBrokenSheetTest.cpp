// A series over a workbook whose output sheet is no XML (the sheet is only
// parsed once the first column's outputs go in, while the later columns
// calculate) is refused with the part named, writes nothing and throws
// nothing; a sheet of the user's that is damaged but not used leaves a run
// that fills the outputs, and is saved with its bytes as they were.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/SeriesRun.h"
#include "platform/AtomicFile.h"
#include "platform/DocxDocument.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "platform/ZipPackage.h"
#include "results/ResultUnits.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

// The part of sheet `name`, through the workbook's relationships.
std::string PartOf(const XlsxEditor& e, const std::string& name) {
    std::smatch m;
    const std::string book = e.PartText("xl/workbook.xml"), rels = e.PartText("xl/_rels/workbook.xml.rels");
    if (!std::regex_search(book, m, std::regex("name=\"" + name + "\"[^>]*r:id=\"([^\"]+)\""))) return {};
    const std::string id = m[1];
    if (!std::regex_search(rels, m, std::regex("Id=\"" + id + "\"[^>]*Target=\"([^\"]+)\"")) &&
        !std::regex_search(rels, m, std::regex("Target=\"([^\"]+)\"[^>]*Id=\"" + id + "\"")))
        return {};
    return "xl/" + std::string(m[1]);
}

// `bytes` with part `part` holding `text` instead.
Bytes WithPart(const Bytes& bytes, const std::string& part, const std::string& text) {
    auto parts = ReadPackageParts(bytes, [](TextPiece, const std::string&) { throw std::runtime_error("no package"); });
    for (auto& [name, t] : parts)
        if (name == part) t = text;
    return ZipParts(parts);
}

TEST(SeriesWorkbook, AnOutputSheetThatIsNoXmlRefusesTheRunAndAnUnusedOneIsKept) {
    TempDir tmp;
    auto s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    MapTextTable texts;
    const fs::path book = tmp.path() / "s.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(s->project(), book, texts, 1).ok);
    {
        // Columns C..J as column B, and a sheet of the user's.
        XlsxEditor e = XlsxEditor::Open(book);
        const XlsxReader r = XlsxReader::Open(book);
        for (int col = 3; col <= 10; ++col)
            for (int row = 3; row <= 124; ++row) {
                const XlsxValue v = r.Cell("Input data", row, 2);
                if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, col, *d);
                else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, col, *t);
            }
        ASSERT_TRUE(e.AddSheet("Mine"));
        e.SetText("Mine", 1, 1, "keep me");
        e.Save(book);
    }
    const Bytes good = ReadFileBytes(book);
    const XlsxEditor parts = XlsxEditor::FromBytes(good);
    const std::string total = PartOf(parts, "Output Total"), mine = PartOf(parts, "Mine");
    ASSERT_FALSE(total.empty());
    ASSERT_FALSE(mine.empty());
    auto run = [&] {
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "C", r.lastColumn = "J", r.total = true;
        HeadlessDialogs ui(nullptr, true);
        ParallelOptions o;
        o.threads = 4;
        return RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
    };

    const Bytes broken = WithPart(good, total, "<worksheet><sheetData>");
    WriteFileAtomic(book, broken);
    SeriesOutcome out;
    ASSERT_NO_THROW(out = run());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.written, 0);
    EXPECT_NE(out.message.find(total), std::string::npos) << out.message;
    EXPECT_EQ(ReadFileBytes(book), broken) << "nothing written";

    const std::string damaged = "not a sheet <";
    WriteFileAtomic(book, WithPart(good, mine, damaged));
    out = run();
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.written, 8);
    const XlsxEditor saved = XlsxEditor::Open(book);
    EXPECT_EQ(saved.PartText(mine), damaged);
    EXPECT_TRUE(std::holds_alternative<double>(XlsxEditor::Open(book).Read({"Output Total"}).Cell("Output Total", 4, 3)));
}

}  // namespace
