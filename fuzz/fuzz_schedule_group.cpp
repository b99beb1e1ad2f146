// The schedule group's readers (settings-file lines and the binary library
// form) must take any bytes: a clean error or a group that stays usable.
#include "settings/schedules/ShemaGrupp.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::ScriptedUserDialogs ui;
    kd7::Global::FieldContext ctx{ui, {}};
    kd7::ShemaGruppMessages msg{ui, {}};
    {
        kd7::ShemaGrupp g;
        kd7::FieldFile file = kd7::FieldFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
        std::string header;
        try {
            g.filing(file, kd7::Global::kReadField, header, ctx);
        } catch (const kd7::KD7Error&) {
        }
        try {
            for (int k = 1; k <= g.G_Antal && k <= 100; ++k) g.GShema(k).CalcAver();
            kd7::ShemaGrupp copy = g.tilldela_NyShemagrupp(msg);
            kd7::BinaryWriter out;
            copy.Save(out);
        } catch (const kd7::KD7Error&) {
        }
    }
    {
        kd7::ShemaGrupp g;
        kd7::BinaryReader in(data, size);
        if (g.load(in) == 1) {
            kd7::BinaryWriter out;
            if (g.Save(out) != 1) std::abort();
        }
    }
    return 0;
}
