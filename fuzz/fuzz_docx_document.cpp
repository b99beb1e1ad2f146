// A report template must take any bytes without a crash; a document it
// reads fills its placeholders, takes a picture, and what it saves reads
// back with the same paragraphs.
#include "platform/DocxDocument.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kd7::DocxDocument d = kd7::DocxDocument::FromBytes(kd7::Bytes(data, data + size));
        for (const std::string& part : d.TextParts()) {
            const std::size_t n = d.Paragraphs(part).size();
            for (std::size_t p = 0; p < n && p < 64; ++p) d.ReplaceAll(part, p, "a", "ba");
        }
        const std::vector<kd7::DocxDrawing> drawings = d.Drawings();
        if (!drawings.empty()) d.InsertPictureAfter(drawings.front(), kd7::Bytes{0x89, 'P', 'N', 'G'}, 100, 100);
        const kd7::DocxDocument back = kd7::DocxDocument::FromBytes(d.ToBytes());
        for (const std::string& part : d.TextParts())
            if (back.Paragraphs(part) != d.Paragraphs(part)) std::abort();
    } catch (const kd7::FileError&) {
    }
    return 0;
}
