#pragma once
// The climate-zone question ("Välj tillhörande zon för BBR beräkning"),
// asked when a loaded climate file does not give the site's regulation zones:
// a click on a zone option takes effect at once, "Ok" stores whether to ask
// again, "Hoppa över" leaves both zones unknown. The window `BBRASK` is thin
// over this state.
#include <cstdint>

namespace kd7 {

struct BBRZoneQuestion {
    std::int16_t SiteZone2006 = 0;  // zone on the two-zone map of 2006, 0 none
    std::int16_t SiteZone2008 = 0;  // zone on the three-zone map of 2008, 0 none
    std::int16_t GetBBRZone = 0;    // the setting: 1 ask on later climate loads
    bool askAgain = false;          // the check box, shown from the setting

    // Asked after a climate file has been loaded when the setting says so and
    // the file gave no zone on the 2008 map.
    static bool ShouldAsk(std::int16_t setting, std::int16_t siteZone2008) {
        return setting == 1 && siteZone2008 == 0;
    }
    void Load() { askAgain = GetBBRZone == 1; }
    void Choose2006(int option) { SiteZone2006 = static_cast<std::int16_t>(option + 1); }
    void Choose2008(int option) { SiteZone2008 = static_cast<std::int16_t>(option + 1); }
    void Ok() { GetBBRZone = askAgain ? 1 : 0; }
    // The setting is not changed.
    void Skip() { SiteZone2006 = SiteZone2008 = 0; }
};

}  // namespace kd7
