// The typed value stream reader must take any bytes without harm: a whole
// schedule record and a run of mixed values. A schedule that reads back in
// step must be usable and write out again.
#include "base/TypedValueIO.h"
#include "settings/schedules/Shema.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::ScriptedUserDialogs ui;
    {
        kd7::BinaryReader in(data, size);
        kd7::TypedValueStream file(in, ui);
        kd7::Shema s;
        bool status = false;
        s.SaveLoad_Shemagrupp(file, 0, status);
        if (status) {
            // Whatever was read is usable: averages and copies stay in bounds
            // or end quietly.
            s.CalcAver();
            s.CalcAverFan();
            s.SetMax();
            kd7::BinaryWriter out;
            kd7::TypedValueStream back(out, ui);
            bool written = false;
            s.SaveLoad_Shemagrupp(back, 1, written);
            if (!written) std::abort();
        }
    }
    {
        kd7::BinaryReader in(data, size);
        kd7::TypedValueStream file(in, ui);
        std::int16_t i = 0;
        bool b = false;
        std::int32_t l = 0;
        float f = 0;
        double d = 0;
        std::string t;
        for (int k = 0; k < 64 && !in.atEnd(); ++k) {
            bool ok = false;
            switch (k % 6) {
            case 0: ok = kd7::TypedValueIO(file, false, i); break;
            case 1: ok = kd7::TypedValueIO(file, false, b); break;
            case 2: ok = kd7::TypedValueIO(file, false, l); break;
            case 3: ok = kd7::TypedValueIO(file, false, f); break;
            case 4: ok = kd7::TypedValueIO(file, false, d); break;
            default: ok = kd7::TypedValueIO(file, false, t); break;
            }
            if (!ok) break;
        }
    }
    return 0;
}
