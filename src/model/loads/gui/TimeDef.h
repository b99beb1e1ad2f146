#pragma once
// The part-year operation window ("Time Defination"): the days with
// operation in every month, for consumption that runs only part of the year.
// The logic lives here; the window implements TimeDefView and calls the
// handlers.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

// The controls of the window: the check box "Beräkna förbrukning för del av
// år" and the boxes TPart(0..12) ("Totalt", "Jan" … "Dec").
class TimeDefView {
public:
    virtual ~TimeDefView() = default;
    virtual bool TimeDefUse() const = 0;
    virtual void TimeDefUse(bool checked) = 0;
    virtual std::string TPart(int i) const = 0;
    virtual void TPart(int i, const std::string& text) = 0;
    virtual void close() = 0;
};

class TimeDef {
public:
    // A box's number; nothing when its text is not one (an empty box is 0).
    using ReadNumber = std::function<std::optional<double>(std::string_view)>;
    using FormatNumber = std::function<std::string(double)>;
    // A month box OK cannot store (not a number, or outside 0 to the
    // month's days); the window stays open and nothing is stored.
    using Refuse = std::function<void(int month, const std::string& text)>;

    // The program-wide part-year values it shows and sets, and the days with
    // operation of each month (0..12) from the operating-period table.
    TimeDef(TimeDefView& view, std::int16_t& PartYearUse, std::array<float, 13>& PartYearDays,
            const std::array<float, 13>& monthCutOffDays, ReadNumber readNumber, FormatNumber formatNumber,
            Refuse refuse = {});

    void Form_Load();
    // Any change in a month box: the total and the check box follow.
    void TPart_Change(int index);
    // False: a month box was refused and nothing changed.
    bool ok_Click();
    void Cancel_Click();

    static int MonthDays(int m);

private:
    double BoxValue(int i) const;
    TimeDefView& view_;
    std::int16_t& partYearUse_;
    std::array<float, 13>& partYearDays_;
    const std::array<float, 13>& monthCutOffDays_;
    ReadNumber readNumber_;
    FormatNumber formatNumber_;
    Refuse refuse_;
};

}  // namespace kd7
