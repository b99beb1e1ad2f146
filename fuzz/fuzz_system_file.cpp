// The system files must take any bytes: the first byte picks the
// climate-control system file (0), the heating-system file (1), the
// climate-control template (2) or the heating-system part file (3). A file that is refused changes nothing; one
// that is read writes a file that reads back to the same bytes.
#include "files/SystemFile.h"
#include "files/SystemTemplate.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <cstdlib>
#include <memory>

namespace {

// Made once per process: a project builds large result tables.
kd7::KD7module& Project() {
    static kd7::KD7module& p = *new kd7::KD7module;
    return p;
}

void SystemFile(const kd7::Bytes& bytes, kd7::UserDialogs& ui) {
    kd7::KD7module& p = Project();
    p.ventilation = kd7::VentilationState{};
    p.building.Bv_Leaking = p.building.Bv_Leaking2 = 0;
    const auto before = std::make_unique<kd7::VentilationState>(p.ventilation);
    kd7::ShemaGrupp gs;
    gs.Initialize();
    const kd7::ShemaGrupp gsBefore = gs;
    if (!kd7::ReadSystemFile(bytes, p, gs, ui)) {
        if (!(p.ventilation == *before) || p.building.Bv_Leaking != 0) std::abort();
        return;
    }
    const kd7::Bytes out = kd7::WriteSystemFile(p, gs);
    kd7::ShemaGrupp gs2;
    gs2.Initialize();
    if (!kd7::ReadSystemFile(out, p, gs2, ui)) std::abort();
    if (kd7::WriteSystemFile(p, gs2) != out) std::abort();
}

void HeatSystemFile(const kd7::Bytes& bytes, kd7::UserDialogs& ui) {
    auto set = std::make_unique<kd7::Primärenergi>();
    const auto before = std::make_unique<kd7::Primärenergi>(*set);
    try {
        kd7::ReadHeatSystemFile(bytes, *set, ui);
    } catch (const kd7::KD7Error&) {
        if (!(*set == *before)) std::abort();
        return;
    }
    const kd7::Bytes out = kd7::WriteHeatSystemFile(*set, ui);
    auto again = std::make_unique<kd7::Primärenergi>();
    kd7::ReadHeatSystemFile(out, *again, ui);
    if (kd7::WriteHeatSystemFile(*again, ui) != out) std::abort();
}

void HeatPartFile(const kd7::Bytes& bytes, kd7::UserDialogs& ui) {
    auto unit = std::make_unique<kd7::PrimärEnergiUnits>();
    const auto before = std::make_unique<kd7::PrimärEnergiUnits>(*unit);
    if (kd7::ReadHeatPartFile(bytes, *unit, ui) != kd7::HeatPartRead::Read) {
        if (!(*unit == *before)) std::abort();
        return;
    }
    const kd7::Bytes out = kd7::WriteHeatPartFile(*unit, ui);
    auto again = std::make_unique<kd7::PrimärEnergiUnits>();
    if (kd7::ReadHeatPartFile(out, *again, ui) != kd7::HeatPartRead::Read) std::abort();
    if (kd7::WriteHeatPartFile(*again, ui) != out) std::abort();
}

void TemplateFile(const kd7::Bytes& bytes, kd7::UserDialogs& ui) {
    auto copy = std::make_unique<kd7::SystemTemplateCopy>();
    auto project = std::make_unique<kd7::VentilationState>();
    const auto before = std::make_unique<kd7::VentilationState>(copy->edit);
    const auto name = kd7::ReadTemplateFile(bytes, *copy, *project, true, ui);
    if (!name) {
        if (!(copy->edit == *before) || !(*project == *before)) std::abort();
        return;
    }
    // The coded-string writer puts some characters a text may hold in other
    // forms, so the first file written is the normal form: from then on the
    // file must read and write back to the same bytes.
    const kd7::Bytes first = kd7::WriteTemplateFile(*name, *copy, *project);
    auto again = std::make_unique<kd7::SystemTemplateCopy>(*copy);
    auto project2 = std::make_unique<kd7::VentilationState>(*project);
    const auto name2 = kd7::ReadTemplateFile(first, *again, *project2, true, ui);
    if (!name2) std::abort();
    const kd7::Bytes out = kd7::WriteTemplateFile(*name2, *again, *project2);
    auto third = std::make_unique<kd7::SystemTemplateCopy>(*again);
    auto project3 = std::make_unique<kd7::VentilationState>(*project2);
    if (kd7::ReadTemplateFile(out, *third, *project3, true, ui) != name2) std::abort();
    if (kd7::WriteTemplateFile(*name2, *third, *project3) != out) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    const kd7::Bytes bytes(data + 1, data + size);
    switch (data[0] % 4) {
    case 0: SystemFile(bytes, ui); break;
    case 1: HeatSystemFile(bytes, ui); break;
    case 2: TemplateFile(bytes, ui); break;
    default: HeatPartFile(bytes, ui); break;
    }
    return 0;
}
