#include "settings/UvalBaseType.h"

namespace kd7 {

void UvalBaseType::Initialize() {
    Mode = 0;
    Minne = 0;
    golvyta = 234;
    golvomkrets = 100;
    Rfinval = 0;
    ri = 0.13f;
    ry = 0;
    lamda = 1;
    lamdaval = 1.0f;
    Rfval = 1;
    rf = 1.0f;
    u = 1.0f;
}

void UvalBaseType::Save(BinaryWriter& out) const {
    out.i16(Mode);
    out.i16(Minne);
    out.f32(golvyta);
    out.f32(golvomkrets);
    out.i16(Rfinval);
    out.f32(ri);
    out.f32(ry);
    out.i16(lamda);
    out.f32(lamdaval);
    out.i16(Rfval);
    out.f32(rf);
    out.f32(u);
}

void UvalBaseType::load(BinaryReader& in) {
    Mode = in.i16();
    Minne = in.i16();
    golvyta = in.f32();
    golvomkrets = in.f32();
    Rfinval = in.i16();
    ri = in.f32();
    ry = in.f32();
    lamda = in.i16();
    lamdaval = in.f32();
    Rfval = in.i16();
    rf = in.f32();
    u = in.f32();
}

}  // namespace kd7
