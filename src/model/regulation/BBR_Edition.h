#pragma once
// The rules of one regulation edition, as the check object reaches them:
// zone range, building types, carrier factors, the limits the explanation
// texts read ("Begräns_…") and `Calc`, which compares the check's actual
// values with the edition's limits. The check is passed to the edition's
// calls; an edition keeps no pointer back to it, so a check copies its
// editions with `Clone`.
//
// `BBR_NoRules` serves every edition whose rules the program does not hold:
// it sets no limit and gives no verdict, and says so. The editions up to 24
// are `BBR16`, `BBR19` and `BBR22` (BBR22.h), 29 to 33 `BBR29` (BBR29.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class BBR_Class;

class BBR_Edition {
public:
    virtual ~BBR_Edition() = default;
    virtual std::unique_ptr<BBR_Edition> Clone() const = 0;

    // The edition number the object was made for (16, 19, 22, 25 … 31).
    virtual std::int16_t Version() const = 0;
    // True when the object holds the edition's limits and gives a verdict.
    virtual bool HasRules() const = 0;

    virtual std::int16_t MinZon() const = 0;
    virtual std::int16_t MaxZon() const = 0;
    virtual std::int16_t ZonNr(std::string_view name) const = 0;
    virtual std::string ZonNamn(int nr) const = 0;
    // Number of building types and the name of type nr (1-based).
    virtual std::int16_t BuildNr() const = 0;
    virtual std::string BuildNamn(int nr) const = 0;
    // The hundreds digit of the building code for type `index` (0-based):
    // the rows of the edition's tables that judge that type.
    virtual int BuildingTypeDigit(int index) const { return index + 1; }

    // Primary-energy and weighting factors by regulation carrier number
    // (0 none, 1 electricity, 2 district heating, 3 district cooling,
    // 4 biofuel, 5 oil, 6 gas); nothing when the edition gives none.
    virtual std::optional<float> Primärenergifaktor(int carrier) const = 0;
    virtual std::optional<float> Viktningsfaktor(int carrier) const = 0;
    // True when the edition's primary-energy number uses the site's
    // geographic factor.
    virtual bool UsesSiteFactor() const = 0;

    // A named limit value of the explanation texts ("Begräns_…"); 0 = not set.
    virtual float Begräns(std::string_view name) const = 0;

    // The automatic choices (electric heating, normal size, zone from the
    // site, the cooling factors), made before the building code is formed
    // and the cooling weighed, so that one check calculation settles them.
    virtual void AutoChoices(BBR_Class&) const {}

    // Sets the check's limits, additions and pass flags.
    virtual void Calc(BBR_Class& check) = 0;
};

// An edition without rules in the program: no limits, no pass or fail, no
// factors; building types and zones are not restricted.
class BBR_NoRules final : public BBR_Edition {
public:
    explicit BBR_NoRules(std::int16_t version) : version_(version) {}
    std::unique_ptr<BBR_Edition> Clone() const override { return std::make_unique<BBR_NoRules>(*this); }
    std::int16_t Version() const override { return version_; }
    bool HasRules() const override { return false; }
    std::int16_t MinZon() const override { return 1; }
    std::int16_t MaxZon() const override { return 32767; }
    std::int16_t ZonNr(std::string_view name) const override;
    std::string ZonNamn(int nr) const override;
    std::int16_t BuildNr() const override { return 3; }
    std::string BuildNamn(int nr) const override;
    std::optional<float> Primärenergifaktor(int) const override { return std::nullopt; }
    std::optional<float> Viktningsfaktor(int) const override { return std::nullopt; }
    bool UsesSiteFactor() const override { return false; }
    float Begräns(std::string_view) const override { return 0; }
    void Calc(BBR_Class& check) override;

private:
    std::int16_t version_;
};

// The editions whose rules the program holds (the others are served by
// `BBR_NoRules`), as the texts name them.
inline constexpr std::string_view kEditionsWithRules = "15–24 och 29–33";

}  // namespace kd7
