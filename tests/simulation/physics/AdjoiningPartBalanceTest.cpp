// The adjoining part's conductance in the room's balance: with the part at a
// known temperature behind a known U·A the room's balance temperature moves
// by the hand-worked amount, and with the part at the room's own free
// temperature it does not move at all.
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/RoomBalance.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// One class (0 °C outdoors), the day part, no air flow and no leakage: the
// room exchanges heat only through the envelope (100 W/K) and, when it is
// set, the adjoining part; its gains are 100 m² × 10 W/m² = 1000 W.
struct OneClassRoom {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RoomBalanceExtras extras;
    ClassPhysics phys{p->building, p->ventilation, extras, p->run};
    OneClassRoom() {
        auto& r = p->run;
        p->building.Bv_Totalyta = 100;
        p->building.Bv_VOLYM = 270;
        p->building.Bv_Leaking = 0;
        r.USERDAY_I = 1;
        r.Bv_UA.fill(0.0f);
        r.Bv_UA(6) = 100;
        r.Lv_GainPerArea(1, 0, 1, 0) = 10;
        r.Kv_ClassTemp(1, 0) = 0;
    }
    double Balance() { return IndoorTempAtFlow(phys, 1, 0, 0.0, 17.0, 20.0, 0.0); }
};

TEST(AdjoiningPartBalance, PartAtAKnownTemperatureMovesTheRoomByTheHandFigure) {
    OneClassRoom room;
    // Without the part: 1000 W / 100 W/K = 10 °C.
    EXPECT_NEAR(room.Balance(), 10.0, 1e-9);
    // 50 m² at U 0.5 W/(m²·K) = 25 W/K to a part at 20 °C in the day and
    // 5 °C at night: (1000 + 25 × 20) / (100 + 25) = 12 °C in the day part.
    auto& part = room.p->ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = 20;
    part.Temp(1) = 5;
    room.p->run.Bv_UA(7) = part.Uval(6) * part.Area(6);
    SetAdjoiningPartTemps(room.extras, room.p->ventilation);
    EXPECT_FLOAT_EQ(room.extras.externalPartTemp[0], 20.0f);
    EXPECT_FLOAT_EQ(room.extras.externalPartTemp[1], 5.0f);
    EXPECT_NEAR(room.Balance(), 12.0, 1e-6);
}

TEST(AdjoiningPartBalance, PartAtTheRoomsFreeTemperatureChangesNothing) {
    OneClassRoom room;
    room.p->run.Bv_UA(7) = 25;
    room.extras.externalPartTemp[0] = 10;
    EXPECT_NEAR(room.Balance(), 10.0, 1e-6);
    // A part colder than the room draws it down: (1000 + 25 × 0) / 125 = 8 °C.
    room.extras.externalPartTemp[0] = 0;
    EXPECT_NEAR(room.Balance(), 8.0, 1e-6);
}

}  // namespace
}  // namespace kd7
