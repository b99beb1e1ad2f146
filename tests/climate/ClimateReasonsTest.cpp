// The climate readers' refusals as the user reads them: the library lists,
// the information file's dates and the place register, in English and in
// Swedish, each naming what is wrong.
#include "climate/ClimatInfoClass.h"
#include "climate/ClimateLibClass.h"
#include "climate/sites/PostNr_Class.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// A line of `n` values after the name, tab-separated.
std::string LineOf(const std::string& head, int n) {
    std::string line = head;
    for (int i = 1; i <= n; ++i) line += "\t" + std::to_string(i);
    return line;
}

TEST(ClimateReasons, ARefusedLibraryListSaysWhyInTheChosenLanguage) {
    const struct {
        const char* what;
        std::function<void(ClimateLibClass&)> load;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"an energy line of 22 values", [](ClimateLibClass& l) { l.LoadEnergy(LineOf("Visby", 21) + "\nLast\n"); },
         "An energy line of the climate library holds more than 21 values.",
         "En energirad i klimatbiblioteket har fler än 21 värden."},
        {"an energy line without a tab", [](ClimateLibClass& l) { l.LoadEnergy("Visby\nLast\n"); }, "energy line has no tab",
         "en energirad saknar tabb"},
        {"a station line of 51 values", [](ClimateLibClass& l) { l.LoadAshrae(LineOf("2\tVISBY", 50)); },
         "A station line of the climate library holds more than 50 values.",
         "En stationsrad i klimatbiblioteket har fler än 50 värden."},
        {"an average-year line of 52 values", [](ClimateLibClass& l) { l.LoadAverageYear(LineOf("Visby", 51)); },
         "An average-year line of the climate library holds more than 51 values.",
         "En normalårsrad i klimatbiblioteket har fler än 51 värden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto lib = std::make_unique<ClimateLibClass>();
        lib->LoadEnergy("Lund\t1\t2\nLast\t9\n");
        test::ExpectRefusedInBothLanguages([&] { c.load(*lib); }, c.english, c.swedish, {"Visby", "VISBY"});
        // A refused list leaves the one held.
        EXPECT_EQ(lib->EnergyNr, 1);
        EXPECT_EQ(lib->Energy(1).Name, "Lund");
    }
}

TEST(ClimateReasons, AFieldThatIsNoDateIsToldAsSuch) {
    for (const char* date : {"yesterday", "17.05.04", "2004-13-01", "99999999999-05-17"}) {
        SCOPED_TRACE(date);
        test::ExpectRefusedInBothLanguages([&] { ParseClimateDate(date); }, std::string("\"") + date + "\" is no date.",
                                           std::string("\"") + date + "\" är inget datum.", {date});
    }
}

TEST(ClimateReasons, ARegisterTooLargeToWriteIsToldInTheChosenLanguage) {
    std::vector<PlaceEntry> places;
    for (int i = 0; i <= PostNr_Class::kMaxLan; ++i) places.push_back({"Län " + std::to_string(i), "Ort", 0, 0, 0});
    test::ExpectRefusedInBothLanguages([&] { RegisterFileBytes(places); },
                                       "The place register holds more than the program reads.",
                                       "Ortregistret har fler poster än programmet läser.");
}

}  // namespace
}  // namespace kd7
