#pragma once
// Number texts of the result window's labels and of the heat-production
// figures: `Fstr` picks its decimals by the size of the value, `FstrKr`
// writes money in three-digit groups, and the wrappers add the unit texts
// of the heat-production tables ("- - -" for a missing value). Pure
// functions; the decimal sign of the user's regional settings is passed in.
#include <string>
#include <string_view>

namespace kd7 {

// step 0..3 adds decimals in every size class; another step gives "".
std::string Fstr(double value, int step, char decimalSign = '.');
std::string FstrKr(double value, int step, char decimalSign = '.');

// The heat-production cells. `first` 0 is a missing value.
std::string AFstr(double first, double second, char decimalSign = '.');
std::string AFstrM2(double first, double second, char decimalSign = '.');
// Bought fuel: the amount, the fuel's quantity unit and its short name.
std::string BFstr(double amount, std::string_view quantityUnit, std::string_view fuelShortName,
                  char decimalSign = '.');
std::string BFstrM2(double amount, std::string_view quantityUnit, std::string_view fuelShortName,
                    char decimalSign = '.');
// kg of CO2, in tonnes above 1000; "/m²" appended when `perM2`.
std::string CO2Fstr(double kg, bool perM2, char decimalSign = '.');
// Cost of an amount at a unit price, in kr.
std::string CFstr(double amount, double price, char decimalSign = '.');
std::string CFstrM2(double amount, double price, char decimalSign = '.');
// Produced heat with the unmet need (second, a negative deficit) in brackets.
std::string DFstr(double first, double second, char decimalSign = '.');

}  // namespace kd7
