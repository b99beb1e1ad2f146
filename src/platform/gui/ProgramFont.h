#pragma once
// The font pages and drawings are laid out in. Projects name the faces of
// the office machines they were made on ("Arial", "Times New Roman", "Courier
// New"); what a machine substitutes for those depends on what else is
// installed, and a substitute with other widths moves columns and breaks
// lines. So those faces are drawn in the program's own font (DejaVu, a
// declared dependency, loaded from its files so that no font configuration
// can swap it), and a face the user chose that the machine really has is
// drawn as chosen.
#include <QFont>
#include <QString>

#include <string>

namespace kd7 {

// The family that stands for the face `requested` on a page: the program's
// sans, serif or monospaced family for a stand-in name (or an empty one), the
// requested family itself when it is installed under that name.
QString PageFontFamily(const std::string& requested);

// A font of the page family at a size in points.
QFont PageFont(const std::string& requested, double points, bool bold = false, bool italic = false);

// Whether the program's own font files were found and loaded.
bool ProgramFontLoaded();

// The smallest pixel size at which the marks over Å, Ä and Ö stand clear of
// their letters in the program's sans. A desktop without settings of its
// own gives windows 9 points, 12 pixels on a 96-dpi screen, where the two
// dots of "Ö" are single faint pixels and the name reads as "Ostersund".
constexpr int kReadableMarksPixels = 14;

// `base` in the program's own sans (whatever the machine's default font),
// no smaller than kReadableMarksPixels: for lists of names with Swedish,
// Norwegian and Finnish letters.
QFont ReadableNamesFont(const QFont& base);

}  // namespace kd7
