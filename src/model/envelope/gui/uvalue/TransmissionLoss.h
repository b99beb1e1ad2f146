#pragma once
// The yearly transmission loss per m² of floor area ("Beräkna
// transmission") without its window: four groups (facades and roof against
// the class temperature, windows and doors against the day part's outdoor
// air, the ground slab against the temperature under it, air leakage
// against the outdoor air), each for the day part, the night part and in
// total, summed over the outdoor-temperature classes of the last
// calculation. With "Använd data från kd7" the UA values and temperatures
// come from the project and its last run; otherwise from the fields, which
// the window fills from the project when it opens. A view only: nothing it
// computes is stored, and the project is never written.
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;

class TransmissionLoss {
public:
    // The groups, in the order of the result table's columns.
    enum Group { Damped = 0, Undamped = 1, Fixed = 2, Leakage = 3 };
    // The rows of the result table.
    enum Row { Total = 0, Day = 1, Night = 2 };

    // `project` gives the project as it is now (read at every calculation).
    // `text`: the units' language.
    TransmissionLoss(std::function<const KD7module&()> project, char decimalSign, Texts text = {});

    // The indoor temperature and the five manual inputs: 0 UA against the
    // undamped temperature, 1 against the damped one, 2 against the fixed
    // one, 3 the temperature under the slab, 4 the leakage coefficient; UA
    // values per m² of floor area.
    std::string Temp = "20";
    std::array<std::string, 5> UA{"0", "0", "0", "8", "8"};
    // Ticked: the project's data instead of the fields.
    bool useProgramData = false;

    // Fills the five fields from the project (as the window does when it opens).
    void fillFromProject();
    // Sums the classes into the result table.
    void calculate();

    // Wh per m² and year, as summed in single precision.
    float result(int row, int group) const { return result_[static_cast<std::size_t>(row)][static_cast<std::size_t>(group)]; }
    // The shown texts: kWh with one decimal and " kWh/m².år"; the sum of the
    // four with " kWh/m2". "–" when the program data has no floor area.
    std::string resultText(int row, int group) const;
    std::string sumText(int row) const;
    // No floor area to divide by (program data only).
    bool noFloorArea() const { return noArea_; }

private:
    struct ProjectUA {
        double damped = 0, undamped = 0, fixed = 0;
    };
    // The envelope UA in W/K of the project's U-value model and openings.
    static ProjectUA EnvelopeUA(const KD7module& p);
    double number(const std::string& text) const;

    std::function<const KD7module&()> project_;
    char decimalSign_;
    Texts text_;
    std::array<std::array<float, 4>, 3> result_{};
    bool noArea_ = false;
};

}  // namespace kd7
