#pragma once
// Reaching a window's controls by the names its .ui file gives them. The
// designs' control arrays are numbered controls "Name_0", "Name_1", …; a
// window binds them into arrays here once, after setupUi. A name the .ui
// file lacks is a fault of the window, not of the user's input, and throws.
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <stdexcept>

namespace kd7 {

template <typename T>
T* Control(const QWidget& form, const QString& name) {
    T* c = form.findChild<T*>(name);
    if (!c) throw std::logic_error("The window " + form.objectName().toStdString() + " has no control " +
                                   name.toStdString());
    return c;
}

// Controls `name`_first … `name`_(first + N - 1).
template <typename T, std::size_t N>
std::array<T*, N> ControlArray(const QWidget& form, const char* name, int first = 0) {
    std::array<T*, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = Control<T>(form, QString("%1_%2").arg(name).arg(first + static_cast<int>(i)));
    return out;
}

// The same for control arrays the designs name "Name(i)": a .ui file names
// them "Name_i" (a name there must be an identifier); they get their design
// names back here.
template <typename T, std::size_t N>
std::array<T*, N> DesignControlArray(const QWidget& form, const char* name, int first = 0) {
    std::array<T*, N> out = ControlArray<T, N>(form, name, first);
    for (std::size_t i = 0; i < N; ++i)
        out[i]->setObjectName(QString("%1(%2)").arg(name).arg(first + static_cast<int>(i)));
    return out;
}

}  // namespace kd7
