#pragma once
// Typed values kept in memory, one growing list per value type.
#include "platform/UserDialogs.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {

class MemmoryStore {
public:
    // A value of a type the store does not keep, by its type name.
    struct Other {
        std::string typeName;
    };
    using Value = std::variant<int16_t, int32_t, float, double, bool, std::string, uint8_t, Other>;

    explicit MemmoryStore(UserDialogs& ui) : ui_(ui) {}

    // Appends the value to the list of its type and counts it; another type
    // is reported as "Cant write type " and its name.
    void PutBinary(const std::string& key, const Value& value);

    int16_t IntegerCount = 0, LongCount = 0, SingleCount = 0, DoubleCount = 0, BooleanCount = 0, StringCount = 0,
            ByteCount = 0;
    std::vector<int16_t> Integers;
    std::vector<int32_t> Longs;
    std::vector<float> Singles;
    std::vector<double> Doubles;
    std::vector<bool> Booleans;
    std::vector<std::string> Strings;
    std::vector<uint8_t> Bytes;

private:
    UserDialogs& ui_;
};

}  // namespace kd7
