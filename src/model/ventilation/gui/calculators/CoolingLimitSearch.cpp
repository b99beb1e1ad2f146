/*
 * Searches for the maximum indoor temperature at which the building's cooling need meets a given
 * machine size. Search writes a trial temperature into the project copy, has it calculated through
 * the services and reads the new need from the results. A pass in whole degrees is followed by one
 * in tenths, and early ends leave the loops as a thrown SearchEnd that Run turns into the result.
 * TakeCoolingLimit then carries the outcome from the copy to the project.
 */
#include "model/ventilation/gui/calculators/CoolingLimitSearch.h"

#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

double MaxKylaskin(const KD7module& p) {
    const ResultatClass& y = p.results.YearResultSet;
    const double day = static_cast<double>(y.CoolMachEl()->Eff(1)) + y.CoolMachWaterEl()->Eff(1);
    const double night = static_cast<double>(y.CoolMachEl()->Eff(2)) + y.CoolMachWaterEl()->Eff(2);
    // Sums the two machines per period before taking the larger. Day 12 + 3 and night 10 + 4 give
    // 15; over 2000 m² that is 30 kW.
    return std::max(day, night) * p.building.Bv_Totalyta / 1000;
}

std::string CoolingSearchMessage(CoolingSearchEnd end, const std::string& text) {
    switch (end) {
        case CoolingSearchEnd::AboveFifty: return text + " (MaxTemp > 50)";
        case CoolingSearchEnd::BelowZero: return text + " (MaxTemp < 0)";
        case CoolingSearchEnd::SupplyAirGuard: return text + " (IATemp >= MaxTemp)";
        case CoolingSearchEnd::Found:
        case CoolingSearchEnd::Stopped:
        case CoolingSearchEnd::Failed: return {};
        // The remaining early exits show the text without a suffix.
        default: return text;
    }
}

namespace {

// Ends the search from inside its loops.
struct SearchEnd {
    CoolingSearchEnd end;
};

// Keeps references to the project copy and the services, so both must outlive Run.
class Search {
public:
    Search(KD7module& p, int u, double available, const CoolingSearchServices& s)
        : p_(p), u_(u), available_(available), s_(s) {}

    CoolingSearchResult Run() {
        CoolingSearchResult r;
        try {
            // The first need comes from results already in the copy; nothing is calculated before
            // the first step, and this need decides its direction.
            need_ = MaxKylaskin(p_);
            // Every trial recomputes the design flow.
            if (p_.ventilation.Bl_UserFlowSel(u_) == 1) p_.ventilation.Bl_UserFlowSel(u_) = -1;
            T_ = Max();
            Phase(1.0, true);
            // Comes back over the coarse overshoot: if whole degrees rose to 27 before the machine
            // sufficed, this tries 26.9, 26.8 and so on until the need reaches the machine's size
            // again.
            Phase(0.1, false);
            r.end = CoolingSearchEnd::Found;
        } catch (const SearchEnd& e) {
            r.end = e.end;
        }
        r.need = need_;
        r.failure = failure_;
        // Read after either kind of ending, so the result shows what the copy holds at that
        // moment.
        r.maxTemp = Max();
        r.setPoint = p_.ventilation.Lv_BörTemp(u_, 1);
        r.minTemp = p_.ventilation.Lv_MinTillatenTemp(u_, 1);
        return r;
    }

private:
    float& Max() { return p_.ventilation.Lv_MaxTillatenTemp(u_, 1); }
    // Set point and minimum never above the maximum.
    void LowerWithMax() {
        float& set = p_.ventilation.Lv_BörTemp(u_, 1);
        float& min = p_.ventilation.Lv_MinTillatenTemp(u_, 1);
        // Lowers but does not raise: with a maximum of 22, a set point of 23 becomes 22 and a
        // minimum of 20 stays.
        set = std::min(set, static_cast<float>(T_));
        min = std::min(min, static_cast<float>(T_));
    }
    void Calculate(const std::string& change) {
        std::string why;
        if (!s_.calculate || !s_.calculate(p_, change, why)) {
            failure_ = why;
            throw SearchEnd{CoolingSearchEnd::Failed};
        }
        // The need is renewed before progress and the stop question, so a stopped search still
        // reports its last trial. A failed calculation keeps the previous need.
        need_ = MaxKylaskin(p_);
        if (s_.progress) s_.progress(T_, need_);
        if (s_.stopRequested && s_.stopRequested()) throw SearchEnd{CoolingSearchEnd::Stopped};
    }
    void Set(double T) {
        // Written as the float the project holds, so that every trial and
        // the shown value agree.
        T_ = static_cast<float>(T);
        Max() = static_cast<float>(T_);
    }
    // The supply air of the coldest class by day or night at or above the
    // maximum: the maximum goes half a degree above it and the search ends.
    void SupplyAirGuard(bool coarse) {
        const int lo = p_.run.Kl_FtempMin(0);
        // These supply temperatures come from the last calculation, as the new maximum has not
        // been calculated yet. At 18.2 against a maximum of 18, the maximum becomes 18.7.
        const double m = std::max(p_.run.InAirTemp_Room(u_, 1, lo), p_.run.InAirTemp_Room(u_, 2, lo));
        if (m < T_) return;
        Set(m + 0.5);
        LowerWithMax();
        // Calculated once more so that need and temperature belong together; a stop or failure in
        // here takes precedence over the guard's own ending.
        Calculate(coarse ? "Inomhustempertur 4" : "Inomhustempertur 7");
        throw SearchEnd{CoolingSearchEnd::SupplyAirGuard};
    }
    static bool Outside(double T) { return T < 0 || T > 50; }

    // A machine no larger than the need counts as too small: the maximum goes up.
    void Phase(double step, bool coarse) {
        // The direction is chosen once per phase, and the loop runs until the comparison flips.
        if (available_ <= need_) {
            while (available_ <= need_) {
                Set(T_ + step);
                // 50 itself is still calculated; 51 ends the search before its calculation, though
                // it is already written to the copy.
                if (coarse && T_ > 50) throw SearchEnd{CoolingSearchEnd::AboveFifty};
                if (coarse && T_ < 0) throw SearchEnd{CoolingSearchEnd::BelowZero};
                if (!coarse && Outside(T_)) throw SearchEnd{CoolingSearchEnd::FineOutOfRange};
                Calculate(coarse ? "Inomhustempertur 10" : "Inomhustempertur 6");
            }
        } else {
            while (available_ > need_) {
                Set(T_ - step);
                if (Outside(T_)) throw SearchEnd{coarse ? CoolingSearchEnd::LowerOutOfRange
                                                        : CoolingSearchEnd::FineOutOfRange};
                // The guard comes first because it may replace the trial maximum; set point and
                // minimum then follow the maximum before the calculation uses them.
                SupplyAirGuard(coarse);
                LowerWithMax();
                if (coarse && need_ == 0) throw SearchEnd{CoolingSearchEnd::NoCoolingNeed};
                Calculate(coarse ? "Inomhustempertur 5" : "Inomhustempertur 8");
            }
        }
    }

    KD7module& p_;
    int u_;
    double available_;
    const CoolingSearchServices& s_;
    double need_ = 0;
    double T_ = 0;
    std::string failure_;
};

}  // namespace

CoolingSearchResult SearchCoolingLimit(KD7module& copy, int u, double available, const CoolingSearchServices& s) {
    return Search(copy, std::clamp(u, 1, 2), available, s).Run();
}

void TakeCoolingLimit(const KD7module& copy, int u, KD7module& project) {
    // The same clamp as in SearchCoolingLimit, so both address the same user-day type.
    u = std::clamp(u, 1, 2);
    auto& to = project.ventilation;
    const auto& from = copy.ventilation;
    to.Lv_MaxTillatenTemp(u, 1) = from.Lv_MaxTillatenTemp(u, 1);
    to.Lv_BörTemp(u, 1) = from.Lv_BörTemp(u, 1);
    to.Lv_MinTillatenTemp(u, 1) = from.Lv_MinTillatenTemp(u, 1);
    // Goes along because the search changes a flow choice of 1 to -1.
    to.Bl_UserFlowSel(u) = from.Bl_UserFlowSel(u);
}

}  // namespace kd7
