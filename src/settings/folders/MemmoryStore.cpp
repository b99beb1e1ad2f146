/*
 * Sorts values into lists by the type they hold. The key is not stored, so a value is found again
 * only by its type and its place among values of that type.
 */
#include "settings/folders/MemmoryStore.h"

namespace kd7 {

void MemmoryStore::PutBinary(const std::string&, const Value& value) {
    struct Put {
        MemmoryStore& s;
        void operator()(int16_t v) { s.Integers.push_back(v); ++s.IntegerCount; }
        void operator()(int32_t v) { s.Longs.push_back(v); ++s.LongCount; }
        void operator()(float v) { s.Singles.push_back(v); ++s.SingleCount; }
        void operator()(double v) { s.Doubles.push_back(v); ++s.DoubleCount; }
        void operator()(bool v) { s.Booleans.push_back(v); ++s.BooleanCount; }
        void operator()(const std::string& v) { s.Strings.push_back(v); ++s.StringCount; }
        void operator()(uint8_t v) { s.Bytes.push_back(v); ++s.ByteCount; }
        void operator()(const Other& o) { s.ui_.message("Cant write type " + o.typeName); }
    };
    // The overload follows the type held, not the size of the number: an int16_t 5 goes to
    // Integers, an int32_t 5 to Longs.
    std::visit(Put{*this}, value);
}

}  // namespace kd7
