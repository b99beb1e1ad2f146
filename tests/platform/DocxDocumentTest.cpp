// The word-processor document layer: replacement over runs, paragraphs of
// text boxes, what a saved template or macro document becomes, and files
// that are no document.
#include "CutFile.h"
#include "DocxFixture.h"

#include "platform/DocxDocument.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kd7;
using kd7::test::Para;

// Zips the fixture's parts and loads them through FromBytes, so each test begins with a document
// that went through the real reader. `type` is the content type given to the main part; the
// default is that of an ordinary document, and a test passes another to get a template.
DocxDocument Doc(const std::string& body, const std::string& header = {},
                 const char* type = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml") {
    return DocxDocument::FromBytes(ZipParts(kd7::test::DocxParts(body, header, type)));
}

TEST(DocxDocument, ReplacementOverRuns) {
    struct Case {
        // Each string becomes one run of the same paragraph. It goes in as XML source, not escaped
        // text, which is why a case can write character references.
        std::vector<std::string> runs;
        const char* placeholder;
        const char* value;
        const char* after;
        // What ReplaceAll must return: the number of replacements, 0 when nothing matches.
        int count;
    };
    // A match is sought in the joined text of the runs. In the fourth case they join to "XYZ
    // XYZXYZ", which gives three matches; since the value itself holds the placeholder, searching
    // it again would never come to an end. The carriage return is written as a reference because
    // an XML parser turns a literal one into a line feed.
    const Case cases[] = {
        {{"abcXYZdef"}, "XYZ", "1", "abc1def", 1},
        {{"ab", "cX", "YZd", "ef"}, "cXYZd", "-", "ab-ef", 1},   // over four runs
        {{"X", "Y", "Z"}, "XYZ", "", "", 1},                      // to nothing
        {{"XYZ XYZ", "XY", "Z"}, "XYZ", "XYZ!", "XYZ! XYZ!XYZ!", 3},  // the value is not searched again
        {{"xyz"}, "XYZ", "1", "xyz", 0},                          // case-sensitive
        {{"Å", "ä"}, "Åä", "ö", "ö", 1},                          // UTF-8 bytes across runs
        {{"a&#13;&#10;b"}, "b", "c", "a\r\nc", 1},             // a carriage return survives the save
    };
    for (const Case& c : cases) {
        DocxDocument d = Doc(Para(c.runs));
        EXPECT_EQ(d.ReplaceAll("word/document.xml", 0, c.placeholder, c.value), c.count) << c.after;
        EXPECT_EQ(d.ParagraphText("word/document.xml", 0), c.after);
        // What is saved reads back the same.
        EXPECT_EQ(DocxDocument::FromBytes(d.ToBytes()).Paragraphs("word/document.xml")[0], c.after);
    }
}

// The outer paragraph's text joins across the box: "out A" and "B" read as "out AB", so "AB"
// matches although the box stands between its letters. The box's own "in A" is listed after it and
// stays unchanged.
TEST(DocxDocument, ATextBoxParagraphIsItsOwn) {
    DocxDocument d = Doc("<w:p><w:r><w:t>out A</w:t></w:r><w:r><w:pict><w:txbxContent>" + Para({"in A"}) +
                         "</w:txbxContent></w:pict></w:r><w:r><w:t>B</w:t></w:r></w:p>");
    const std::vector<std::string> expected{"out AB", "in A"};
    EXPECT_EQ(d.Paragraphs("word/document.xml"), expected);
    EXPECT_EQ(d.ReplaceAll("word/document.xml", 0, "AB", "x"), 1);
    EXPECT_EQ(d.Paragraphs("word/document.xml"), (std::vector<std::string>{"out x", "in A"}));
}

TEST(DocxDocument, TemplatesAndMacroDocumentsAreSavedAsDocuments) {
    auto parts = kd7::test::DocxParts(Para({"m"}), {}, "application/vnd.ms-word.document.macroEnabled.main+xml");
    parts.push_back({"word/vbaProject.bin", "macro bytes"});
    // Relies on the fixture placing [Content_Types].xml first; were "</Types>" not found there,
    // insert would throw out_of_range.
    parts[0].second.insert(parts[0].second.find("</Types>"),
                           "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>");
    const DocxDocument d = DocxDocument::FromBytes(ZipParts(parts));
    const DocxDocument back = DocxDocument::FromBytes(d.ToBytes());
    EXPECT_FALSE(back.HasPart("word/vbaProject.bin"));
    const std::string types = back.PartText("[Content_Types].xml");
    // The macro part and its content type must go together, and the main part must take the plain
    // document type.
    EXPECT_EQ(types.find("macroEnabled"), std::string::npos) << types;
    EXPECT_EQ(types.find("vbaProject"), std::string::npos) << types;
    EXPECT_NE(types.find("wordprocessingml.document.main+xml"), std::string::npos);
    const DocxDocument dotx = Doc(Para({"t"}), {}, "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
    EXPECT_NE(DocxDocument::FromBytes(dotx.ToBytes()).PartText("[Content_Types].xml").find("document.main+xml"),
              std::string::npos);
}

TEST(DocxDocument, WhatIsNoDocumentIsRefusedWithItsReason) {
    struct Case {
        Bytes bytes;
        const char* says;
    };
    auto zip = [](std::vector<std::pair<std::string, std::string>> p) { return ZipParts(p); };
    // Takes one part out of an otherwise good document, so its absence is the only reason for the
    // refusal.
    auto without = [](const char* name) {
        auto p = kd7::test::DocxParts(Para({"x"}));
        std::erase_if(p, [name](const auto& e) { return e.first == name; });
        return ZipParts(p);
    };
    auto broken = kd7::test::DocxParts(Para({"x"}));
    // Halved before zipping, so the archive stays intact and the refusal has to come from parsing
    // the part.
    broken.back().second.resize(broken.back().second.size() / 2);
    const Case cases[] = {
        {Bytes{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1, 0, 0}, "binary .doc"},
        {Bytes{'h', 'e', 'l', 'l', 'o'}, "no package"},
        {without("word/document.xml"), "no document part"},
        {without("[Content_Types].xml"), "no content types"},
        {ZipParts(broken), "no XML"},
        {zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<x:other/>"}}), "no document"},
    };
    for (const Case& c : cases) {
        try {
            DocxDocument::FromBytes(c.bytes);
            // Reached only when nothing was thrown. It does not stop the loop, so the remaining
            // cases still run; an exception other than FileError fails the test.
            ADD_FAILURE() << c.says;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(DocxDocument, EveryCutOfATemplateIsRefusedOrRead) {
    const Bytes whole = ZipParts(kd7::test::DocxParts(
        Para({"Area", "X"}) + kd7::test::Shape(2, "S", "idname:g&#xA;fontsize:8"), Para({"Head"})));
    int read = 0;
    for (std::size_t n : kd7::test::CutLengths(whole.size())) {
        try {
            DocxDocument d = DocxDocument::FromBytes(kd7::test::Cut(whole, n));
            // Counted as soon as loading succeeds, so a FileError from the replacement or the save
            // below cannot hide a cut that was accepted.
            ++read;
            d.ReplaceAll("word/document.xml", 0, "AreaX", "1");
            (void)d.ToBytes();
        } catch (const FileError&) {
        }
    }
    // A zip archive is read from its end: no cut of it is a document.
    EXPECT_EQ(read, 0);
    // Shows that the zero above comes from the cuts and not from a fixture that could never be
    // read.
    EXPECT_NO_THROW(DocxDocument::FromBytes(whole));
}

}  // namespace
