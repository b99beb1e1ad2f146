#pragma once
// The hot-water input of a new dwelling, shared by the hot-water editors' tests.
#include "model/loads/LoadState.h"

namespace kd7::test {

// A dwelling as a new project has it: method 1, automatic rows.
inline LoadState Dwelling() {
    LoadState l;
    QVV_Class& q = l.QVV;
    q.BuildingKind = 0;
    q.SizingMethod = q.SizingMethod2 = 1;
    q.AreaAuto = q.ApartmentsAuto = q.NormFlowPerTapAuto = q.NormFlowAuto = q.ProbableFlowAuto = 1;
    q.DesignPowerAuto = q.EnergyAuto = 1;
    q.AreaPerApartment = 80;
    q.ColdWaterTemp = 10;
    q.HotWaterTemp = 55;
    q.FlowPerApartment = 0.15f;
    q.MaxFlowPerApartment = 0.2f;
    q.FactorA = 3.1f;
    q.FactorFi = 0.015f;
    q.RhoCp = 4.18f;
    q.DayShare = 41.67f;
    q.Ene(0) = 30;
    q.Eff(0) = 100;
    l.HotWaterModel.HeatToBuildingShare = 10;
    return l;
}

}  // namespace kd7::test
