#pragma once
// Prints formatted text (the project notes) onto a page inside a rectangle
// given in twips. Only the lines that fit wholly are printed: there is no
// second page. The caller starts and ends the print job.
#include "platform/gui/QtDrawingSurface.h"

#include <QTextDocument>

#include <cstdint>

namespace kd7::Global {

// Returns the position of the first character not printed (the length of
// the text when all of it fitted).
int PrintRTF(const QTextDocument& richText, QtDrawingSurface& page, std::int32_t left, std::int32_t top,
             std::int32_t width, std::int32_t height);

}  // namespace kd7::Global
