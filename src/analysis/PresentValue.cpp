#include "analysis/PresentValue.h"

#include "simulation/project/RunContext.h"

#include <cmath>

namespace kd7::economy {

float GrowthDiscountFactor(float rate, float change) {
    const double divisor = 1.0 + static_cast<double>(change) / 100.0;
    if (divisor == 0.0) return 0.0f;
    return static_cast<float>((1.0 + static_cast<double>(rate) / 100.0) / divisor);
}

float PresentValue(float cost, float rate, float change, float years, RunContext* ctx) {
    if (1.0 + static_cast<double>(change) / 100.0 == 0.0) {
        // The divisor of the factor is zero: the window would end its
        // calculation here; the comparison goes on with nothing for this cost.
        if (ctx)
            ctx->Notice("PresentValue.PriceChange-100",
                        "En real prisförändring på -100 % ger inget nuvärde; nuvärdet sätts till 0.", false,
                        MessageIcon::Warning);
        return 0.0f;
    }
    const float f = GrowthDiscountFactor(rate, change);
    const double c = cost;
    const double n = years;
    if (f == 1.0f) return static_cast<float>(std::trunc(c * n));
    if (years < 1.0f) return 0.0f;
    const double fd = f;
    return static_cast<float>(std::trunc(c * (1.0 - std::pow(fd, -n)) / (fd - 1.0)));
}

}  // namespace kd7::economy
