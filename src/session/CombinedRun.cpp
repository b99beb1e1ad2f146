#include "session/CombinedRun.h"

namespace kd7 {

float CombinedTimeShare(const BatchTable& t, int i) {
    if (t.Bv_ZonAntalTime <= 1) return 1;
    float share = 0;
    for (int z = 1; z <= i; ++z) {
        const BatchFileEntry& e = t.Bv_BatchFiler(z, 0);
        if (e.TimeSort == 0) share = e.Time / 7.0f;
        else if (e.TimeSort == 1) share = e.Time / 100.0f;
        // Any other kind keeps the preceding zone's share.
    }
    return share;
}

}  // namespace kd7
