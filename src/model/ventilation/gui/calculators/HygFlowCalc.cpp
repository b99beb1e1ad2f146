/*
 * Computes hygienic air flows by a chosen rule from the load tables and the floor area, and words
 * them for display. `SelOption` does the work: it stores the rule, computes the flow table and
 * rewrites the four lines. The day and night texts are read from that stored table, so they follow
 * the rule chosen last.
 */
#include "model/ventilation/gui/calculators/HygFlowCalc.h"

#include "base/FormatPattern.h"

namespace kd7 {

namespace {

constexpr int kPerAreaRuleText = 19723;
constexpr int kPerPersonRuleText = 19724;
constexpr int kLineText = 19725;
// The first of four consecutive text numbers; `SelOption` adds the line index 0 to 3.
constexpr int kPeriodTexts = 19726;  // day and night in winter, then in summer

}  // namespace

// The loads are held by reference and must outlive this object. They are read again at each
// `SelOption`, so a later change in them shows after the next choice of rule.
HygFlowCalc::HygFlowCalc(const LoadState& loads, double floorArea, char decimalSign, Texts text)
    : loads_(loads), area_(floorArea), decimalSign_(decimalSign), text_(std::move(text)) {
    SelOption(2);
}

std::array<std::string, kHygienicRules> HygFlowCalc::OptionCaptions() const {
    std::array<std::string, kHygienicRules> out;
    out[0] = TextWith(text_, kPerAreaRuleText, "Arbetsmiljöverket (%1 l/s,m² + 7 l/s pers)",
                      {FormatPattern(0.35, "0.00", decimalSign_)});
    const char* const perPerson[] = {" 8", "10", "12", "15"};
    for (int i = 1; i < kHygienicRules; ++i)
        out[static_cast<std::size_t>(i)] = TextWith(text_, kPerPersonRuleText, "%1 l/s pers", {perPerson[i - 1]});
    return out;
}

RoomTypePersons HygFlowCalc::rooms() const {
    // The functions set below capture `this` and read the loads when called, so the returned value
    // must not outlive the calculator.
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
    static const char* const periods[4] = {"Dag vintertid veckodagar", "Natt vintertid veckodagar",
                                           "Dag sommartid veckodagar", "Natt sommartid veckodagar"};
    for (int c = 1; c <= 2; ++c)
        for (int b = 1; b <= 2; ++b) {
            // Season c and day or night b become a line index: summer day (c 2, b 1) gives 1 * 2 +
            // 0 = 2, the third line and third period text.
            const int k = (c - 1) * 2 + (b - 1);
            lines_[static_cast<std::size_t>(k)] =
                TextWith(text_, kLineText, "%1 ger ett flöde på %2 l/s,m²",
                         {TextOrDefault(text_, kPeriodTexts + k, periods[k]),
                          flows_ ? F(flows_->at(1, b, c)) : std::string("–")});
        }
}

// The same table cells and format as the first two lines, so what is handed over matches what is
// shown.
std::string HygFlowCalc::DayFlowText() const { return flows_ ? F(flows_->at(1, 1, 1)) : "–"; }
std::string HygFlowCalc::NightFlowText() const { return flows_ ? F(flows_->at(1, 2, 1)) : "–"; }

}  // namespace kd7
