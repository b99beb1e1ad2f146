#pragma once
// The return-air window without a window ("Återluft", form `Calc_ReturnAir`):
// an editing copy of the program's return-air object, the boxes as texts,
// the rules between them (a return flow above the exhaust raises the
// exhaust, the outdoor air makes up the supply not returned), and what the
// schematic shows: the flow lines with their widths and arrows, the
// leakage line, the exchanger temperatures and the equivalent efficiency.
// The program's object is only changed by the owner, from `model()`, on OK.
#include "base/Texts.h"
#include "model/ventilation/RetAir_Class.h"

#include <array>
#include <map>
#include <string>

namespace kd7 {

class ReturnAirDialog : private ReturnAirView {
public:
    // The schematic's flow lines, in this order.
    enum Line { kExt, kExtRest, kRe, kInlet, kSup, kLines };
    struct LineView {
        bool visible = false;
        int width = 0;
        bool positive = false;  // the arrow in the flow direction
        bool negative = false;  // the arrow against it
    };

    // The figures it shows carry the program's `decimalSign`; boxes read either.
    explicit ReturnAirDialog(const RetAir_Class& stored, char decimalSign = '.');

    const RetAir_Class& model() const { return m_; }

    // The boxes as the user sees them.
    std::string ExtFlow, ExtTemp, ReFlow, InletFlow, InletTemp, SupFlow, SupTemp;
    std::string Eff2 = "80", Eff3 = "80";
    bool Use2 = false, Use3 = false;

    // What the user does.
    void TypedReturnFlow(const std::string& t);
    void TypedExhaustFlow(const std::string& t);
    void TypedSupplyFlow(const std::string& t);
    void TypedExhaustTemp(const std::string& t);
    void TypedOutdoorTemp(const std::string& t);
    void SetExchanger2(bool on, const std::string& efficiency);
    void SetExchanger3(bool on, const std::string& efficiency);
    void SetFlowSort(int sort);

    // Recalculates and renews what the schematic shows.
    void Refresh();

    // The outputs of the last Refresh.
    double efficiency() const { return eff_; }
    // The efficiency line, in the language of `text` when it has one.
    std::string ResultText(const Texts& text = {}) const;
    const LineView& line(Line l) const { return lines_[l]; }
    bool leakVisible() const { return leakVisible_; }
    bool leakPositive() const { return leakPositive_; }
    const std::string& leakText() const { return leakText_; }
    double referenceFlow() const { return ref_; }
    bool exchanger3Shown() const { return hx3Shown_; }
    // The exchanger temperature labels and the supply temperature, by name.
    std::string label(const std::string& name) const;

    // The width of a flow line: hidden (0) below 0.01, else
    // |flow| × 20 / reference within 5..40, cut to a whole number.
    static int LineWidth(double flow, double reference);

private:
    void SetText(std::string_view control, const std::string& text) override;
    void ShowPicture() override {}
    void ShowHX3(bool visible) override { hx3Shown_ = visible; }
    char DecimalSign() const override { return sign_; }
    std::string Short(double v) const;

    RetAir_Class m_;
    char sign_ = '.';
    double eff_ = 0;
    std::array<LineView, kLines> lines_{};
    bool leakVisible_ = false, leakPositive_ = false, hx3Shown_ = true;
    std::string leakText_;
    double ref_ = 9999;
    std::map<std::string, std::string, std::less<>> labels_;
};

}  // namespace kd7
