// The ventilation model's records must take any bytes: a clean FormatError
// that leaves the object as it was, or an object that calculates and files
// itself again to the same bytes. The first byte picks the record: the
// adjoining building part, the unbalanced-flow exchanger, the air-flow
// quantity, or the fan details (older form or the form with the text's
// length). Seeds: fuzz/corpus/fuzz_ventilation_records/, written by the
// records' own writers.
#include "model/ventilation/AirFlowClass.h"
#include "model/ventilation/CalculatePointMaxPFF_Class.h"
#include "model/ventilation/ExternalBuildingPart.h"
#include "model/ventilation/UnbalanceFlow_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>

namespace {

void ExternalPart(kd7::BinaryReader& in) {
    kd7::ExternalBuildingPart p;
    p.load(in);
    kd7::ExternalPartSiteTables site;
    for (int k = 0; k <= 2; ++k) (void)p.GetATemp(20, 0, k, 0, site);
    kd7::ExternalBuildingPart loaded;
    kd7::BinaryWriter w;
    p.Save(w);
    if (w.size() != kd7::ExternalBuildingPart::kRecordBytes) std::abort();
    kd7::BinaryReader back(w.data());
    loaded.load(back);
    kd7::BinaryWriter again;
    loaded.Save(again);
    if (again.data() != w.data()) std::abort();
}

void Unbalanced(kd7::BinaryReader& in) {
    kd7::UnbalanceFlow_Class u;
    std::int32_t caller = 0;
    u.load(in, caller);
    u.CalcValues();
    if (u.Efficency_Temp < 0 || u.Efficency_Temp > 1) std::abort();
    u.CalcValues_Old();
    kd7::BinaryWriter w;
    u.store(w, caller);
    if (w.size() != kd7::UnbalanceFlow_Class::kRecordBytes) std::abort();
}

void AirFlow(kd7::BinaryReader& in) {
    kd7::ScriptedUserDialogs ui;
    kd7::NumericInputContext input{ui, {}};
    kd7::AirFlowContext ctx{100, 250, input};
    kd7::AirFlowClass q;
    std::int32_t caller = 0;
    q.FGet(in, caller);
    (void)q.NormCheck(2, ctx);
    (void)q.sorttext(ctx);
    kd7::BinaryWriter w;
    q.FPut(w, "", caller);
    kd7::AirFlowClass back;
    kd7::BinaryReader r(w.data());
    back.FGet(r, caller);
    if (!r.atEnd()) std::abort();
    q.setSortIndex(q.SortIndex(), ctx);
}

void FanDetails(kd7::BinaryReader& in, float stamp, std::size_t receiving) {
    kd7::fanDetalj_Class f;
    f.text.assign(receiving, 'x');
    f.GetFromFile(in, stamp);
    kd7::BinaryWriter w;
    f.PutToFile(w, kd7::fanDetalj_Class::kTextWithLengthStamp);
    kd7::fanDetalj_Class back;
    kd7::BinaryReader r(w.data());
    back.GetFromFile(r, kd7::fanDetalj_Class::kTextWithLengthStamp);
    if (back.IsSet != f.IsSet || back.nr != f.nr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    kd7::BinaryReader in(data + 1, size - 1);
    try {
        switch (data[0] % 5) {
        case 0: ExternalPart(in); break;
        case 1: Unbalanced(in); break;
        case 2: AirFlow(in); break;
        case 3: FanDetails(in, 201705, data[0] / 5); break;
        default: FanDetails(in, kd7::fanDetalj_Class::kTextWithLengthStamp, 0); break;
        }
    } catch (const kd7::KD7Error&) {
    }
    return 0;
}
