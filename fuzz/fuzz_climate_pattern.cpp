// The synthetic-climate dialog's temperature-curve file: any bytes read to
// curves or to a problem, and a refused file leaves the climate as it was.
#include "climate/ClimatePatternFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kd7::ClimateTables before = [] {
        kd7::ClimateTables t;
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= 5; ++c) t.Kl_ClassHours(p, c, 0) = static_cast<std::int16_t>(p == 1 ? 3650 : 5110);
        return t;
    }();
    kd7::ClimateTables t = before;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kd7::PatternResult r = kd7::ReadClimatePattern(text, {true, true, true, true}, t);
    if (r.problem != kd7::PatternProblem::None) {
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= 5; ++c)
                for (int k = -100; k <= 100; ++k)
                    if (t.Kl_ClassHours(p, c, k) != before.Kl_ClassHours(p, c, k)) std::abort();
    } else {
        // What was read writes back and reads again to the same hours.
        kd7::ClimateTables again = before;
        if (kd7::ReadClimatePattern(kd7::WriteClimatePattern(t, r.taken), r.taken, again).problem !=
            kd7::PatternProblem::None)
            std::abort();
        for (int p = 1; p <= 2; ++p)
            for (int c = 1; c <= 5; ++c)
                for (int k = -100; k <= 100; ++k)
                    if (t.Kl_ClassHours(p, c, k) != again.Kl_ClassHours(p, c, k)) std::abort();
    }
    return 0;
}
