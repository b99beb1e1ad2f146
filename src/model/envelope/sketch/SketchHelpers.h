#pragma once
// The few shared routines the drawn building needs: angles with pi taken as
// 3.1416, the coordinate rounding of the sketch, and the byte strings of the
// tagged sections (the program's common ones). Kept in one place, so that the
// model reaches the common helpers through one door.
#include "platform/BinaryIO.h"
#include "base/Trigmetric.h"
#include "platform/UserDialogs.h"

#include <string>
#include <string_view>

namespace kd7::sketch {

// The program's pi: every angle of the sketch turns with it.
inline constexpr double kPi = Trigmetric::Pi;

inline double DegToRad(double deg) { return Trigmetric::DegToRad(deg); }

// The value rounded to the sketch's coordinate step: steps 1, 0.1 ... 0.00001
// round to that many decimals, a step of 0 to one decimal (half away from
// zero), any other step to the nearest whole multiple of it.
float FormatCoordinate(float value, float step);

// True when v lies strictly between a and b, in either order.
inline bool Between(double v, double a, double b) { return Trigmetric::Between(v, a, b); }

// Tagged-section strings: one mapped byte per character, then a 0 byte.
// Texts are UTF-8 in memory and Windows-1252 in the file.
void WriteTagString(BinaryWriter& w, std::string_view text);
// Reads up to a 0 byte or the end of the data; the end ends the text.
std::string ReadTagString(BinaryReader& r);

// A damaged section reads out of step, and from the fault on every byte
// string looks like an unknown tag: the user is told of the first one of a
// section, not of each (a guard of 32767 would mean as many message boxes).
class UnknownTagNotice {
public:
    explicit UnknownTagNotice(UserDialogs& ui) : ui_(ui) {}
    void report(const std::string& text) {
        if (told_) return;
        told_ = true;
        ui_.message(text, {}, MessageIcon::None);
    }

private:
    UserDialogs& ui_;
    bool told_ = false;
};

}  // namespace kd7::sketch
