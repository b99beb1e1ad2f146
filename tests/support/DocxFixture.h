/*
 * Builds the parts of a small WordprocessingML package as strings in memory. Para and Shape give
 * paragraph fragments that a caller joins into a body or a header, and DocxParts wraps these with
 * the namespaces, content types and relationships that tie the parts together. The result is a
 * list of part names and contents, still to be packed. Texts are pasted in as they come, so a
 * caller must escape XML characters first.
 */
#pragma once
// Word-processor documents made by the tests themselves: a body and headers
// written as WordprocessingML and packed with the program's zip writer.
#include "platform/DocxDocument.h"

#include <string>
#include <utility>
#include <vector>

namespace kd7::test {

inline const std::string kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A paragraph of runs, each run's text as given.
inline std::string Para(const std::vector<std::string>& runs) {
    std::string s = "<w:p>";
    // Each text keeps a bold run of its own, so {"ab", "cd"} gives two w:t elements that a reader
    // has to join to find "abcd". Without xml:space="preserve" spaces at the ends of a run could
    // be dropped.
    for (const std::string& r : runs) s += "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" + r + "</w:t></w:r>";
    return s + "</w:p>";
}

// A floating drawing object with an alternative text (XML-escaped by the caller).
inline std::string Shape(int id, const std::string& name, const std::string& alt, long cx = 1828800, long cy = 914400) {
    // The extent is in EMU, 914400 to the inch, so the default size is 2 by 1 inches. The graphic
    // data is left empty: the name and alternative text sit on wp:docPr. The w and wp prefixes are
    // bound only by the root element that DocxParts writes.
    return "<w:p><w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
           "relativeHeight=\"1\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" "
           "y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV "
           "relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"" +
           std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
           "\"/><wp:wrapNone/><wp:docPr id=\"" + std::to_string(id) + "\" name=\"" + name + "\" descr=\"" + alt +
           "\"/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:graphicData "
           "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"/></a:graphic></wp:anchor>"
           "</w:drawing></w:r></w:p>";
}

// The parts of a document with `body` and, when given, a first-page header.
inline std::vector<std::pair<std::string, std::string>> DocxParts(const std::string& body,
                                                                  const std::string& firstHeader = {},
                                                                  const char* mainType =
                                                                      "application/vnd.openxmlformats-officedocument."
                                                                      "wordprocessingml.document.main+xml") {
    // Shared by the document and header roots, so the same fragments work in either.
    const std::string ns = "xmlns:w=\"" + kW +
                           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"";
    std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
        "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" ContentType=\"" +
        std::string(mainType) + "\"/>";
    // The xml default above would type the header as plain application/xml, hence its own
    // override.
    if (!firstHeader.empty())
        types += "<Override PartName=\"/word/header1.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>";
    types += "</Types>";
    std::vector<std::pair<std::string, std::string>> parts{
        {"[Content_Types].xml", types},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"}};
    std::string sect;
    if (!firstHeader.empty()) {
        // A header of type "first" is shown only when w:titlePg is set too. The id must match the
        // relationship below.
        sect = "<w:sectPr><w:headerReference w:type=\"first\" r:id=\"rIdH1\"/><w:titlePg/></w:sectPr>";
        // The target is relative to the folder of word/document.xml, so it means word/header1.xml.
        parts.push_back({"word/_rels/document.xml.rels",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                         "Id=\"rIdH1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                         "header\" Target=\"header1.xml\"/></Relationships>"});
        parts.push_back({"word/header1.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr " + ns + ">" +
                                                 firstHeader + "</w:hdr>"});
    }
    // The section properties must be the last child of w:body; without a header the string is
    // empty.
    parts.push_back({"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + ns +
                                              "><w:body>" + body + sect + "</w:body></w:document>"});
    return parts;
}

}  // namespace kd7::test
