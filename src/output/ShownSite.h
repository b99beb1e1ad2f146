#pragma once
// The site a climate is shown by, on screen and in kd7calc's summary alike.
#include "climate/ClimateTables.h"

#include <string>

namespace kd7 {

// A standard-year climate is read through its reference site's climate
// file, so the site the user chose is the climate's name; any other climate
// is its file's site.
inline const std::string& ShownSiteName(const ClimateTables& k) {
    return k.Kl_SvebyNr > 0 && !k.MyClimate.Name.empty() ? k.MyClimate.Name : k.Ks_SiteName;
}

}  // namespace kd7
