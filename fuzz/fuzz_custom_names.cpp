// The custom-names readers (the names file and the project-file section)
// must take any bytes without crashing or reading out of bounds.
#include "base/TextFields.h"
#include "platform/Errors.h"
#include "settings/language/BenamningarClass.h"
#include "settings/language/Language.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    static const kd7::Language& lang = *new kd7::Language;  // made once: 10,001 texts
    kd7::BenämningarClass names;
    names.SetData(lang);
    names.LoadTextFile(text);
    (void)names.Benämning(1476, text.substr(0, 200));
    (void)names.TextFileContent();
    kd7::BenämningarClass fromProject;
    fromProject.SetData(lang);
    kd7::BinaryReader in(data, size);
    try {
        fromProject.LoadBinFile(in, [](kd7::BinaryReader& r) { return kd7::ReadCodedString(r); });
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
