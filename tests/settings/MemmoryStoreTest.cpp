/*
 * Puts values of several C++ types into one store and checks that they land in the list or counter
 * of their own type, in the order put, and that an unsupported type is reported by name.
 */
#include "settings/folders/MemmoryStore.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(MemmoryStore, ListsPerType) {
    ScriptedUserDialogs ui;
    MemmoryStore m(ui);
    m.PutBinary("a", int16_t{1});
    m.PutBinary("b", int16_t{2});
    m.PutBinary("c", std::string("x"));
    m.PutBinary("d", 2.5);
    m.PutBinary("e", MemmoryStore::Other{"Date"});
    EXPECT_EQ(m.IntegerCount, 2);
    EXPECT_EQ(m.Integers, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(m.StringCount, 1);
    EXPECT_EQ(m.DoubleCount, 1);
    EXPECT_EQ(m.LongCount, 0);
    EXPECT_TRUE(ui.saidContaining("Cant write type Date"));
}

}  // namespace
}  // namespace kd7
