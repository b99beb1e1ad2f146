#pragma once
// A word-processor document (.docx, .dotx, .docm) read and written by the
// program itself: the parts of the package held in memory, placeholders
// replaced paragraph by paragraph in the body and in every header and
// footer, drawing objects found by their alternative text, and pictures
// put in beside them. Nothing of a document is ever run: a .docm's macros
// are carried as bytes and dropped when the document is saved as .docx.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

// A drawing object of the document (floating or in line).
struct DocxDrawing {
    std::string part;         // the XML part it lies in ("word/document.xml", a header ...)
    std::string name;         // its name in the document
    std::string altText;      // its alternative text, as filed
    std::int64_t cx = 0, cy = 0;  // its size in EMU (914400 to the inch)
    int index = 0;            // its place among the drawings of its part
};

class DocxDocument {
public:
    DocxDocument();
    ~DocxDocument();
    DocxDocument(DocxDocument&&) noexcept;
    DocxDocument& operator=(DocxDocument&&) noexcept;

    // Throws FileError with the reason when the bytes are no word-processor
    // document (a binary .doc is told as such).
    static DocxDocument FromBytes(const Bytes& bytes);
    static DocxDocument Open(const std::filesystem::path& file);

    // The parts that hold text: the body first, then the headers and the
    // footers the body refers to, in the order of its relationships.
    std::vector<std::string> TextParts() const;
    // The texts of the paragraphs of a part, a paragraph's runs joined;
    // paragraphs inside text boxes are paragraphs of their own.
    std::vector<std::string> Paragraphs(const std::string& part) const;
    std::string ParagraphText(const std::string& part, std::size_t paragraph) const;

    // Every occurrence of `placeholder` in one paragraph replaced by
    // `value`, also where the placeholder is split over several runs; a
    // value put in is not searched again. The number replaced.
    int ReplaceAll(const std::string& part, std::size_t paragraph, const std::string& placeholder,
                   const std::string& value);

    std::vector<DocxDrawing> Drawings() const;
    // A PNG picture of `cx` x `cy` EMU put in line right after the drawing.
    void InsertPictureAfter(const DocxDrawing& drawing, const Bytes& png, std::int64_t cx, std::int64_t cy);

    // The package as a .docx (the main part's type made a document's when it
    // was a template's or a macro document's); written atomically.
    Bytes ToBytes() const;
    void Save(const std::filesystem::path& file) const;

    // A part's text as it would be saved (tests and the fuzz target look in).
    std::string PartText(const std::string& part) const;
    bool HasPart(const std::string& part) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A package of the given parts, in order, written as a zip archive (the
// tests make their templates with it).
Bytes ZipParts(const std::vector<std::pair<std::string, std::string>>& parts);
// The same, where part k is marked `unchanged` and `original` (a package
// read) holds it under its name: copied as stored there, not packed again.
Bytes ZipParts(const std::vector<std::pair<std::string, std::string>>& parts, const Bytes* original,
               const std::vector<bool>& unchanged);

}  // namespace kd7
