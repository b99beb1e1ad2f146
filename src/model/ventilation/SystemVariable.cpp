/*
 * Copies the record's three flags, and loads them through locals so that a failed read cannot
 * change only some of them.
 */
#include "model/ventilation/SystemVariable.h"

namespace kd7 {

void SystemVariable::CopyOf(const SystemVariable& other) {
    Flag1 = other.Flag1;
    Flag2 = other.Flag2;
    Flag3 = other.Flag3;
}

void SystemVariable::load(BinaryReader& in) {
    const std::int16_t f1 = in.i16();
    const std::int16_t f2 = in.i16();
    const std::int16_t f3 = in.i16();
    Flag1 = f1;
    Flag2 = f2;
    Flag3 = f3;
}

}  // namespace kd7
