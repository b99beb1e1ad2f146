// A damaged ventilation record of a project file is refused with a reason
// the user reads in the chosen language.
#include "model/ventilation/CalculateMaxPFF_Class.h"
#include "model/ventilation/ExternalBuildingPart.h"
#include "model/ventilation/UnbalanceFlow_Class.h"
#include "platform/BinaryIO.h"

#include <WordedFaults.h>

#include <gtest/gtest.h>

#include <functional>

namespace kd7 {
namespace {

// Takes the record a default object writes and overwrites two bytes at offset at, low byte first:
// 999 is stored as 231, 3. The rest stays as written, so the reader meets a single changed value.
Bytes BreakPoints(std::size_t at, std::int16_t value) {
    BinaryWriter w;
    CalculateMaxPFF_Class().Write(w);
    Bytes b = w.take();
    // The max keeps the record from being shortened and makes room for both bytes written below.
    b.resize(std::max(b.size(), at + 2));
    b[at] = static_cast<std::uint8_t>(value & 0xff);
    b[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
    return b;
}

// Each case pairs damaged bytes with the reader for that record type and the words expected in
// each language. Where a value is at fault, as with 999, the message has to quote it; a record
// that ends too early is reported as cut short.
TEST(VentilationRecordFaults, AreToldInTheChosenLanguage) {
    const struct {
        const char* what;
        Bytes bytes;
        std::function<void(BinaryReader&)> read;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"an adjoining part of 5 bytes", Bytes(5, 0), [](BinaryReader& in) { ExternalBuildingPart().load(in); },
         "The adjoining building part's record is cut short.", "Posten för den angränsande byggnadsdelen tar slut för tidigt."},
        {"an empty unbalanced flow", Bytes(),
         [](BinaryReader& in) {
             std::int32_t caller = 0;
             UnbalanceFlow_Class().load(in, caller);
         },
         "The unbalanced-flow record is cut short.", "Posten för obalanserade flöden tar slut för tidigt."},
        {"a break-point set of layout 999", BreakPoints(0, 999), [](BinaryReader& in) { CalculateMaxPFF_Class().Read(in); },
         "unknown layout (999)", "okänd uppställning (999)"},
        {"a medium 99", BreakPoints(2, 99), [](BinaryReader& in) { CalculateMaxPFF_Class().Read(in); },
         "setting out of range (99)", "inställning utanför sitt område (99)"},
        {"no break points", BreakPoints(12, 0), [](BinaryReader& in) { CalculateMaxPFF_Class().Read(in); },
         "holds 0 points", "har 0 punkter"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure reported from inside the helper.
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages(
            [&] {
                // Created inside the lambda, so each run of it reads the record from the first
                // byte.
                BinaryReader in(c.bytes);
                c.read(in);
            },
            c.english, c.swedish);
    }
}

}  // namespace
}  // namespace kd7
