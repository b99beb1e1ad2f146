#pragma once
// Opening a local file (a PDF, a workbook, a picture) with the program the
// desktop has for its kind (xdg-open and its kin, through Qt). Windows get
// it as a function (`openWithDesktop`), so tests put a recorder in its place.
#include <string>

class QUrl;

namespace kd7 {

// Starts the desktop's opener (xdg-open) for `url`, detached from the
// program's input and output; false when it could not be started.
bool StartDesktopOpener(const QUrl& url);

// False when the file is not there, the desktop names no program for its
// kind (no PDF viewer installed), or the desktop could not open it.
bool OpenWithDesktop(const std::string& file);

}  // namespace kd7
