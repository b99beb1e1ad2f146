#pragma once
// Between the RTF model of the formatted notes and the text document the
// notes window edits: paragraphs with alignment and bullets, runs with font,
// size, bold, italic, underline, strike-through and colour, pictures, and
// embedded objects, which show their stored picture or a marked placeholder
// and keep their RTF group to be written back unchanged.
#include "platform/RtfDocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace kd7 {

// Replaces the document's content.
void RtfToTextDocument(const RtfDocument& rtf, QTextDocument& doc);
RtfDocument RtfFromTextDocument(const QTextDocument& doc);

// Inserts a picture file's bytes (PNG, JPEG or any format Qt reads) at the
// cursor; false when they are no picture.
bool InsertPicture(QTextCursor& cursor, const QByteArray& bytes);

}  // namespace kd7
