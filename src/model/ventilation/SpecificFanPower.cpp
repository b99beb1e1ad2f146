#include "model/ventilation/SpecificFanPower.h"

#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kd7 {

namespace {

// (q/qd)^e as Exp(e·Log(q/qd)); only called with both flows above 0.
double Power(double ratio, double e) { return std::exp(e * std::log(ratio)); }

// Above the break point: (SFPd − SFPb)·((q − qb)/(qd − qb))^e + SFPb.
// A break flow above the design flow gives no curve (the share would be
// negative and its power no number): the break SFP.
double AboveBreak(double sfpd, double qd, double q, double qb, double sfpb, double e) {
    if (q > qb && qd > qb && sfpd > sfpb) return (sfpd - sfpb) * Power((q - qb) / (qd - qb), e) + sfpb;
    return sfpb;
}

// The addition below a quarter of the design flow.
double LowFlowAddition(double sfpd, double qd, double q, double sfpb) {
    const float q25 = static_cast<float>(0.25 * qd);
    if (q > q25) return 0;
    const double x = (q25 - q) * 100.0 / qd / 6.0;
    const double a = std::min(std::pow(2.0, x) / 100.0 * sfpd, sfpb);
    return std::min(a, 10000.0);
}

}  // namespace

float GetSFP_foraflow(std::int16_t mode, std::int16_t flowOption, float designSfp, std::int16_t exponentOption,
                      float designFlow, float flow, float breakFlow, float breakSfp, UserDialogs& ui) {
    const double sfpd = designSfp, qd = designFlow, q = flow, qb = breakFlow, sfpb = breakSfp;
    if (!(q > 0) || !(qd > 0)) return designSfp;
    double r = sfpd;
    switch (mode) {
    case 0:
        if (flowOption == 2) r = sfpd * Power(q / qd, exponentOption == 1 ? 1.5 : 1.0);
        break;
    case 1:
        if (std::fabs(qd - qb) < 1e-10 || q <= qb) r = sfpb;
        else if (q > qd) r = sfpd;
        else r = sfpb + (sfpd - sfpb) * (q - qb) / (qd - qb);
        break;
    case 2: r = AboveBreak(sfpd, qd, q, qb, sfpb, 1.5); break;
    case 3: r = AboveBreak(sfpd, qd, q, qb, sfpb, 1.0); break;
    case 4: r = sfpd * Power(q / qd, 1.5) + LowFlowAddition(sfpd, qd, q, sfpb); break;
    case 5: r = sfpd * (q / qd) + LowFlowAddition(sfpd, qd, q, sfpb); break;
    case 6: r = sfpd; break;
    default:
        ui.message("Cant handle index in rutine GetSFP_foraflow index=" + std::to_string(mode));
        r = sfpd;
        break;
    }
    return static_cast<float>(r);
}

}  // namespace kd7
