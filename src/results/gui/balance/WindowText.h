#pragma once
// A balance window's text in the program's language: text n of the
// session's language, else the built-in text the window was drawn with.
#include "session/ProjectSession.h"

#include <QString>

#include <string>

namespace kd7 {

inline QString WindowText(ProjectSession& session, int n, const char* fallback) {
    const std::string t = session.services().text ? session.services().text(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : QString::fromStdString(t);
}

}  // namespace kd7
