// The regulation check's two readers must take any bytes: the project-file
// section (the first byte picks the stamp and the restore mode) and the
// tagged standard-settings text. A clean error or a check that writes its
// section and text again.
#include "model/regulation/BBR_Class.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static constexpr float stamps[] = {201705, 201612, 201611, 201610, 0};
    const std::uint8_t mode = data[0];
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    kd7::BBR_Class c;
    if (mode & 0x80) {
        c.LoadTextFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        kd7::BinaryReader in(data + 1, size - 1);
        try {
            c.LoadBin(in, stamps[mode % 5], (mode & 0x40) ? 2 : 0, 1.0f, ui);
        } catch (const kd7::KD7Error&) {
            return 0;
        }
    }
    kd7::BinaryWriter out;
    c.StoreBin(out, 201705);
    if (out.size() != 306) std::abort();
    kd7::BBR_Class back;
    back.LoadTextFile(c.SaveTextFile(','));
    return 0;
}
