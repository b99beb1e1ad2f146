#include "model/ventilation/gui/calculators/HygFlowCalc.h"

#include "base/FormatPattern.h"

namespace kd7 {

HygFlowCalc::HygFlowCalc(const LoadState& loads, double floorArea, char decimalSign)
    : loads_(loads), area_(floorArea), decimalSign_(decimalSign) {
    SelOption(2);
}

std::array<std::string, kHygienicRules> HygFlowCalc::OptionCaptions() {
    return {"Arbetsmiljöverket (0.35l/sm2 + 7 l/s pers)", " 8 l/spers", "10 l/spers", "12 l/spers", "15 l/spers"};
}

RoomTypePersons HygFlowCalc::rooms() const {
    RoomTypePersons p;
    p.roomTypes = loads_.Ll_Max_rumstyper;
    // Persons are the load times its diversity factor.
    p.persons = [this](int u, int b, int c, int r) {
        return static_cast<double>(loads_.Lv_Load(u, 5, b, c, r)) * loads_.Lv_SamEne(u, 2, b, c, r);
    };
    p.areaShare = [this](int r) { return static_cast<double>(loads_.Lv_diff_area(r)); };
    return p;
}

std::string HygFlowCalc::F(double v) const { return FormatPattern(v, "0.00", decimalSign_); }

void HygFlowCalc::SelOption(int option) {
    option_ = option;
    flows_ = HygienicFlowsOf(rooms(), area_, option);
    static const char* const parts[2] = {"Dag", "Natt"};
    static const char* const seasons[2] = {" vintertid", " sommartid"};
    for (int c = 1; c <= 2; ++c)
        for (int b = 1; b <= 2; ++b) {
            const std::string name = std::string(parts[b - 1]) + seasons[c - 1] + " veckodagar";
            lines_[static_cast<std::size_t>((c - 1) * 2 + (b - 1))] =
                name + " ger ett flöde på " + (flows_ ? F(flows_->at(1, b, c)) : std::string("–")) + " l/sm2";
        }
}

std::string HygFlowCalc::DayFlowText() const { return flows_ ? F(flows_->at(1, 1, 1)) : "–"; }
std::string HygFlowCalc::NightFlowText() const { return flows_ ? F(flows_->at(1, 2, 1)) : "–"; }

}  // namespace kd7
