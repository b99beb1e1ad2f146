#include "ui/ProjectEditors.h"

#include "simulation/project/KD7module.h"

namespace kd7 {

namespace {

// The fields the record shares with the loads slice, in one place so the two
// directions cannot drift apart.
template <typename From, typename To>
void CopyLoadFields(const From& f, To& t) {
    t.Lv_Load = f.Lv_Load;
    t.LI_Different_in_Year = f.LI_Different_in_Year;
    t.Lv_SamEne = f.Lv_SamEne;
    t.Lv_SamEff = f.Lv_SamEff;
    t.Lv_diff_area = f.Lv_diff_area;
    t.Ps_Typename = f.Ps_Typename;
    t.Ll_Max_rumstyper = f.Ll_Max_rumstyper;
    t.Ll_diff_area_m2 = f.Ll_diff_area_m2;
    t.Bv_Ene_Eff = f.Bv_Ene_Eff;
    t.Bv_A_Sam = f.Bv_A_Sam;
    t.Ll_PersonsAsNumber = f.Ll_PersonsAsNumber;
    t.Lv_PersonHeat = f.Lv_PersonHeat;
    t.Ll_PersonVariated = f.Ll_PersonVariated;
    t.Ll_TwoUserDays = f.Ll_TwoUserDays;
    t.Ll_CoolCounter = f.Ll_CoolCounter;
}

}  // namespace

RoomTypeLoadInput RoomTypeLoadInputOf(const KD7module& project) {
    RoomTypeLoadInput in;
    CopyLoadFields(project.loads, in);
    // A project without room types still has the whole floor as one.
    if (in.Ll_Max_rumstyper < 1) {
        in.Ll_Max_rumstyper = 1;
        if (in.Lv_diff_area(1) <= 0) in.Lv_diff_area(1) = 100;
    }
    in.Bl_AC = project.ventilation.Bl_AC;
    in.Bl_ACnight = project.ventilation.Bl_ACnight;
    return in;
}

void StoreRoomTypeLoadInput(const RoomTypeLoadInput& input, KD7module& project) {
    CopyLoadFields(input, project.loads);
    project.ventilation.Bl_AC = input.Bl_AC;
    project.ventilation.Bl_ACnight = input.Bl_ACnight;
}

}  // namespace kd7
