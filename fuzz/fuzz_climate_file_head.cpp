// The head of a numbered climate file, as the site window lists the climate
// folder: any bytes read to a head or are refused with FormatError; the head
// that reads names its site by the leading number of its own name.
#include "climate/sites/SiteFiles.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    try {
        const kd7::SiteEntry e = kd7::ReadClimateFileHead(in, {});
        if (e.siteNr != kd7::LeadingSiteNumber(e.fileId)) std::abort();
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
