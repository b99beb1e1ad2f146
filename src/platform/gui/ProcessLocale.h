#pragma once
// What a Qt program must set right after its QApplication: Qt hands the
// user's locale to the C library as well, and numbers written to and read
// from files and texts (printf, strtod, std::to_string) must keep their
// decimal point whatever the user's language. The program's own number
// formats show the user's decimal sign where a number is shown.
namespace kd7 {

void KeepNumbersInTheCLocale();

}  // namespace kd7
