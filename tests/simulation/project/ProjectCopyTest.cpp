// A copied project is an independent calculation: changing the copy, slice
// by slice, leaves the original as it was, down to the tables on the heap
// and the drawn building's records.
#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/EditingState.h"
#include "model/project/ModelContext.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace kd7 {
namespace {

// The project is data: no virtual functions, no base classes holding
// services.
static_assert(std::is_copy_constructible_v<KD7module>);
static_assert(!std::is_polymorphic_v<KD7module>);
// An aggregate has no user-provided constructor and no private data members of its own, so the
// copy is made member by member. Whether a copied project is independent then rests on how each
// member copies itself.
static_assert(std::is_aggregate_v<KD7module>);

// Each slice is tested in the same order: write to p, copy, overwrite the same places in the copy,
// read p again. The writes to the copy must come after the copying and must differ from p's
// values, or storage shared by the two would go unnoticed.
TEST(ProjectCopy, BuildingInputIsIndependent) {
    KD7module p;
    p.building.Bv_Wall(1, 2) = 0.2f;
    p.building.Bv_ShadeFaktorDir(-1, 1) = 0.5f;
    p.building.Bv_Totalyta = 600;
    KD7module copy = p;
    copy.building.Bv_Wall(1, 2) = 0.9f;
    copy.building.Bv_ShadeFaktorDir(-1, 1) = 0.1f;
    copy.building.Bv_Totalyta = 10;
    EXPECT_FLOAT_EQ(p.building.Bv_Wall(1, 2), 0.2f);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDir(-1, 1), 0.5f);
    EXPECT_FLOAT_EQ(p.building.Bv_Totalyta, 600);
    // Untouched shading factors start at 1: no shading.
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDiff(4, 0), 1.0f);
}

TEST(ProjectCopy, EnvelopeIsIndependent) {
    KD7module p;
    CubeClass body;
    body.Name = "Hus";
    body.Height = 6;
    p.envelope.BuildingArch.CubeNr = 1;
    p.envelope.BuildingArch.SetCube(1, body);
    p.envelope.BuildingHorizon.HorizonName = "Skog";
    p.envelope.Omgivning.ByggnadsVinkel = 30;
    p.envelope.Bv_ShadeParA(1) = 2;
    KD7module copy = p;
    // Cube(1) gives access to the stored body itself, so this writes into the copy's own record.
    // If the copy shared its bodies with p, p would read 9 instead of 6 below.
    copy.envelope.BuildingArch.Cube(1).Height = 9;
    copy.envelope.BuildingArch.Lot_Length = 1;
    copy.envelope.BuildingHorizon.HorizonName = "Stad";
    copy.envelope.Omgivning.ByggnadsVinkel = 90;
    copy.envelope.Bv_ShadeParA(1) = 5;
    EXPECT_FLOAT_EQ(p.envelope.BuildingArch.Cube(1).Height, 6);
    EXPECT_EQ(p.envelope.BuildingArch.Cube(1).Name, "Hus");
    // p never sets this length, so 62 is the value a new project starts with; the copy's 1 must
    // not reach it.
    EXPECT_FLOAT_EQ(p.envelope.BuildingArch.Lot_Length, 62);
    EXPECT_EQ(p.envelope.BuildingHorizon.HorizonName, "Skog");
    EXPECT_FLOAT_EQ(p.envelope.Omgivning.ByggnadsVinkel, 30);
    EXPECT_FLOAT_EQ(p.envelope.Bv_ShadeParA(1), 2);
    // Neither project writes this table, so the check pins its start value.
    EXPECT_FLOAT_EQ(p.envelope.Bv_ShadeParB(0), -999);
}

// Services come with the calls, never with the project: a project worked on
// with dialogs that are gone since copies and works on with new ones, and
// what it says goes to those.
TEST(ProjectCopy, ACopyHoldsNoService) {
    // Declared outside the block so that it outlives the first dialogs. A pointer to them kept in
    // p, or carried into the copy, would dangle in the calls that follow.
    KD7module p;
    {
        ScriptedUserDialogs first;
        CubeClass body;
        body.XL = 10;
        body.YL = 8;
        body.Height = 6;
        p.envelope.BuildingArch.CubeNr = 1;
        p.envelope.BuildingArch.SetCube(1, body);
        p.envelope.BuildingArch.CalcMyBuilding(first);
        p.envelope.MyUm.NewPointBridgeName = "P ";
        p.envelope.MyUm.SetPoint_Bridge_Nr(1);
        p.envelope.MyUm.IntegratedCalc(0, first);
    }
    KD7module copy = p;
    ScriptedUserDialogs second;
    copy.envelope.BuildingArch.CalcMyBuilding(second);
    EXPECT_GT(copy.envelope.BuildingArch.Sketch().PunktNr, 0);
    // This mode makes the next call give up: it returns 0 and reports through the dialogs it was
    // handed.
    copy.envelope.MyUm.Mode = 5;
    EXPECT_EQ(copy.envelope.MyUm.GetFasadDirection(1, second), 0);
    const std::vector<std::uint8_t> notASection{0, 0, 0, 0};
    BinaryReader in(notASection);
    EXPECT_NE(copy.envelope.BuildingArch.Fileing(in, 201800, second), KD7ArchFile::FileOk);
    // One message comes from the unknown mode and one from the refused bytes. The size is
    // asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(second.messages().size(), 2u);
    // Being first in the list, this text also shows that CalcMyBuilding reported nothing before
    // it.
    EXPECT_EQ(second.messages()[0], "Error in Class:UmClass.GetFasadeArea Mode=5");
    // The name was made in p while the first dialogs lived, from the prefix "P " and the number 1,
    // and came along with the copy.
    EXPECT_EQ(copy.envelope.MyUm.Point_Bridge_Name(1), "P 1");
    EXPECT_EQ(p.envelope.MyUm.Mode, 0);
}

TEST(ProjectCopy, VentilationIsIndependent) {
    KD7module p;
    p.ventilation.ExternalPart.Area(2) = 12;
    p.ventilation.HvacPerUserDay(1).MaxFlow1 = 0.35f;
    p.ventilation.HvacPerUserDay(2).StartTimeHour1 = 7;
    KD7module copy = p;
    // Equality before any change shows that the copy is complete as far as operator== looks. The
    // opposite check after the writes shows that the operator does notice a difference, so this
    // one is not empty.
    EXPECT_TRUE(copy.ventilation == p.ventilation);
    copy.ventilation.ExternalPart.Area(2) = 40;
    copy.ventilation.HvacPerUserDay(1).MaxFlow1 = 1;
    copy.ventilation.HvacPerUserDay(2).StartTimeHour1 = 9;
    EXPECT_FALSE(copy.ventilation == p.ventilation);
    EXPECT_FLOAT_EQ(p.ventilation.ExternalPart.Area(2), 12);
    EXPECT_FLOAT_EQ(p.ventilation.HvacPerUserDay(1).MaxFlow1, 0.35f);
    EXPECT_EQ(p.ventilation.HvacPerUserDay(2).StartTimeHour1, 7);
}

// The writes reach into tables, solar and standardYear and into a table held directly by climate,
// because each of them could share storage while the others do not.
TEST(ProjectCopy, ClimateIsIndependent) {
    KD7module p;
    p.climate.tables.Kl_ClassHours(1, 1, -20) = 40;
    p.climate.tables.MyClimate.Latitude = 59.3f;
    p.climate.solar.Kv_SolarFacade(5, 0, 1, 100) = 7;
    p.climate.standardYear.Ks_SvebySiteName = "Lund";
    p.climate.Kv_AverageYearFactor(2, -100) = 1.5f;
    KD7module copy = p;
    copy.climate.tables.Kl_ClassHours(1, 1, -20) = 1;
    copy.climate.tables.MyClimate.Latitude = 67.8f;
    copy.climate.solar.Kv_SolarFacade(5, 0, 1, 100) = 0;
    copy.climate.standardYear.Ks_SvebySiteName = "Kiruna";
    copy.climate.Kv_AverageYearFactor(2, -100) = 0;
    EXPECT_EQ(p.climate.tables.Kl_ClassHours(1, 1, -20), 40);
    EXPECT_FLOAT_EQ(p.climate.tables.MyClimate.Latitude, 59.3f);
    EXPECT_FLOAT_EQ(p.climate.solar.Kv_SolarFacade(5, 0, 1, 100), 7);
    EXPECT_EQ(p.climate.standardYear.Ks_SvebySiteName, "Lund");
    EXPECT_FLOAT_EQ(p.climate.Kv_AverageYearFactor(2, -100), 1.5f);
}

// Covers different kinds of storage: number tables, a table of strings, a table of records and a
// single nested record.
TEST(ProjectCopy, LoadsAreIndependent) {
    KD7module p;
    p.loads.Lv_Load(2, -2, 1, 2, 100) = 12;
    p.loads.Ps_Typename(3) = "Kontor";
    p.loads.Bv_ExtraEl(2).Beskriv = "Hiss";
    p.loads.HotWaterModel.Model = 1;
    p.loads.Lv_MonthFraction(5, 0) = 12;
    KD7module copy = p;
    copy.loads.Lv_Load(2, -2, 1, 2, 100) = 0;
    copy.loads.Ps_Typename(3) = "Skola";
    copy.loads.Bv_ExtraEl(2).Beskriv = "Pump";
    copy.loads.HotWaterModel.Model = 0;
    copy.loads.Lv_MonthFraction(5, 0) = 6;
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(2, -2, 1, 2, 100), 12);
    EXPECT_EQ(p.loads.Ps_Typename(3), "Kontor");
    EXPECT_EQ(p.loads.Bv_ExtraEl(2).Beskriv, "Hiss");
    EXPECT_EQ(p.loads.HotWaterModel.Model, 1);
    EXPECT_FLOAT_EQ(p.loads.Lv_MonthFraction(5, 0), 12);
    // The cold-water profile of a new project is the simple record's.
    for (int m = 0; m <= 13; ++m)
        EXPECT_FLOAT_EQ(p.loads.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)], p.loads.QVV.Profile_Temp(m));
}

TEST(ProjectCopy, SubscriptsOutsideTheBoundsAreReported) {
    KD7module p;
    EXPECT_THROW(p.building.Bv_Window(5, 0), RangeError);
    // The second subscript may be negative: the loads test above writes at -2, and -3 is one step
    // below that.
    EXPECT_THROW(p.loads.Lv_Load(1, -3, 1, 1, 0), RangeError);
    EXPECT_THROW(p.loads.Ll_MonthFlags(21), RangeError);
    // A negative subscript is no error in itself; only the declared bounds of the table count.
    EXPECT_NO_THROW(p.building.Bv_ShadeOnTemp(-1, 0));
}

// The editing state is created and copied here without any project, and its copy is as independent
// as a project's.
TEST(ProjectCopy, TheEditingStateLivesBesideTheProject) {
    EditingState editing;
    editing.Pl_GraphicActive = 1;
    editing.EditHorizon.HorizonName = "Arbete";
    EditingState copy = editing;
    copy.Pl_GraphicActive = 0;
    copy.EditHorizon.HorizonName = "Annat";
    EXPECT_EQ(editing.Pl_GraphicActive, 1);
    EXPECT_EQ(editing.EditHorizon.HorizonName, "Arbete");
}

}  // namespace
}  // namespace kd7
