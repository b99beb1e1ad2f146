#pragma once
// The design powers a run found, as the climate-control system window
// shows them: the year result's larger day or night power, W/m² (cooling
// is booked negative and given here as a positive power).
namespace kd7 {

class ResultatClass;

struct RunDesignPowers {
    double cooling = 0, heating = 0;
};

RunDesignPowers RunDesignPowersOf(const ResultatClass& year);

}  // namespace kd7
