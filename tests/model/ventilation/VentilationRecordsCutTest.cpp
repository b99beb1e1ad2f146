// Every record of the ventilation model, cut at every length: the reader
// throws FormatError and the object it reads into keeps what it had.
#include "model/ventilation/AirFlowClass.h"
#include "model/ventilation/CalculatePointMaxPFF_Class.h"
#include "model/ventilation/ExternalBuildingPart.h"
#include "model/ventilation/UnbalanceFlow_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace kd7 {
namespace {

// One kind of record: how to produce a complete one, and how to try reading a shortened one into
// another object.
struct RecordCase {
    const char* name;
    std::function<Bytes()> write;
    // Reads into a fresh object; returns that object's record before and after.
    std::function<std::pair<Bytes, Bytes>(BinaryReader&)> readInto;
    bool everyCutFails = true;
};

// Turns an object into its record bytes, so objects can be compared without an equality operator.
// Only what the record stores is compared; a change to an unstored field goes unnoticed.
template <typename T, typename Save>
Bytes Saved(const T& o, Save save) {
    BinaryWriter w;
    save(o, w);
    return w.take();
}

TEST(VentilationRecordsCutTest, ACutRecordChangesNothing) {
    auto savePart = [](const ExternalBuildingPart& p, BinaryWriter& w) { p.Save(w); };
    auto saveUnbal = [](const UnbalanceFlow_Class& u, BinaryWriter& w) { u.store(w, 0); };
    auto saveFlow = [](const AirFlowClass& q, BinaryWriter& w) { q.FPut(w, "", 0); };
    // The number given here must match the one passed to GetFromFile below, so that writing and
    // reading use the same form.
    auto saveFan = [](const fanDetalj_Class& f, BinaryWriter& w) { f.PutToFile(w, 201705); };

    // The lambdas capture the save helpers by reference, so the table must not outlive this
    // function.
    const RecordCase cases[] = {
        {"adjoining part",
         [&] {
             ExternalBuildingPart p;
             // Values set here differ from those of the object read into; otherwise a partly
             // applied record could look unchanged.
             p.Area(3) = 12;
             p.Heat(7) = 100;
             return Saved(p, savePart);
         },
         [&](BinaryReader& in) {
             ExternalBuildingPart p;
             // Taken before the read, because load works on the same object. The exception is
             // caught by EXPECT_THROW, so the object can still be saved afterwards.
             Bytes before = Saved(p, savePart);
             EXPECT_THROW(p.load(in), FormatError);
             return std::pair{before, Saved(p, savePart)};
         }},
        {"unbalanced flow",
         [&] {
             UnbalanceFlow_Class u;
             u.SupplyAirFlow = 9;
             return Saved(u, saveUnbal);
         },
         [&](BinaryReader& in) {
             UnbalanceFlow_Class u;
             Bytes before = Saved(u, saveUnbal);
             std::int32_t caller = 0;
             EXPECT_THROW(u.load(in, caller), FormatError);
             return std::pair{before, Saved(u, saveUnbal)};
         }},
        {"air-flow quantity",
         [&] {
             AirFlowClass q;
             q.MaxValue = 4;
             return Saved(q, saveFlow);
         },
         [&](BinaryReader& in) {
             AirFlowClass q;
             Bytes before = Saved(q, saveFlow);
             std::int32_t caller = 0;
             EXPECT_THROW(q.FGet(in, caller), FormatError);
             return std::pair{before, Saved(q, saveFlow)};
         }},
        {"fan details, older form",
         [&] {
             fanDetalj_Class f;
             f.IsSet = 1;
             f.text = "abcd";
             return Saved(f, saveFan);
         },
         [&](BinaryReader& in) {
             fanDetalj_Class f;
             // Same length as the written "abcd" but other letters, so a text taken over from the
             // cut record can't pass for the old one.
             f.text = "wxyz";
             Bytes before = Saved(f, saveFan);
             EXPECT_THROW(f.GetFromFile(in, 201705), FormatError);
             return std::pair{before, Saved(f, saveFan)};
         }},
    };
    for (const RecordCase& c : cases) {
        const Bytes full = c.write();
        // Starts with an empty input and stops one byte short: the full length would load and not
        // throw. A record of 36 bytes is thus tried at 0 to 35.
        for (std::size_t n = 0; n < full.size(); ++n) {
            // The reader gets a pointer into full and the shortened length, so full must stay
            // alive and unchanged while it reads.
            BinaryReader cut(full.data(), n);
            auto [before, after] = c.readInto(cut);
            EXPECT_EQ(before, after) << c.name << " cut at " << n;
        }
    }
}

}  // namespace
}  // namespace kd7
