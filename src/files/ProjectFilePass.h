#pragma once
// Inside the files folder: the pass over a project or archive file that the
// record functions share, and the record pieces both files hold in the same
// form. Not for callers outside files/.
#include "files/FieldPass.h"
#include "files/ProjectFile.h"
#include "model/loads/HotWaterSite.h"
#include "platform/Numerics.h"
#include "settings/language/BenamningarClass.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <memory>

namespace kd7 {

// The state one pass over the file carries from record to record.
class ProjectFilePass {
public:
    ProjectFilePass(FieldPass& f, KD7module& p, ProjectFileContext& ctx, ProjectFileHeader& head)
        : f(f), p(p), ctx(ctx), head(head), msg{ctx.ui, ctx.languageText} {}
    FieldPass& f;
    KD7module& p;
    ProjectFileContext& ctx;
    ProjectFileHeader& head;
    ShemaGruppMessages msg;
    std::unique_ptr<HotWaterSiteTables> emptySite;
    std::unique_ptr<BenämningarClass> defaultNames;
    bool countFilled = false;
    // Reading: the separator stamp kept for the check after record 135, the
    // attempt (the in-step check of record 97 reads the file a second time),
    // the site of the project open before and the site text of record 73.
    float localCheck = 0;
    int attempt = 1;
    std::int32_t siteBefore = 0;
    std::string siteText;
    std::string firstText;
    // The whole stamp the version tests compare with. The reader refuses a
    // stamp outside the body reader's range after its record; one read
    // inside a record is refused here before a test compares with it.
    int ver() const { return WholeFromFile<int>(std::floor(f.stamp()), {11157, "the version stamp"}); }

    bool writing() const { return f.writing(); }
    VentilationState& v() { return p.ventilation; }
    LoadState& l() { return p.loads; }
    BuildingInput& b() { return p.building; }
    TextFieldMessages texts() const { return {&ctx.ui, ctx.languageText}; }
    // Room-type loops take their bound from the value filed before them.
    int RoomTypes() const { return p.loads.Ll_Max_rumstyper; }
};

// Pieces filed alike by the project and the archive file. `d` is the
// user-day type whose elements are written and into which they are read.
void PassRoomTypeCount(ProjectFilePass& x);
void PassRoomTypeLoads(ProjectFilePass& x, int d);
void PassSchedules(ProjectFilePass& x, int d);
void PassFanDetail(ProjectFilePass& x, int d);
void PassWarmTempTable(ProjectFilePass& x, int d);
void PassDimEffekt(FieldPass& f, DesignPowerRecord& r);
void PassEconomyCase(FieldPass& f, EconomyCase& e);
void PassEconomyRef(FieldPass& f, EconomyReference& r);
void PassWindowAiring(FieldPass& f, WindowAiring& w);
void PassNightCooling(FieldPass& f, NightCoolingSettings& n);
void PassBodyValues(FieldPass& f, BuildingInput& b);
void PassExtraEl(FieldPass& f, LoadState& l);
void CheckExtraElCount(const LoadState& l);

}  // namespace kd7
