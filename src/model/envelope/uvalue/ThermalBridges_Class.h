#pragma once
// The thermal-bridge catalogue of one wall: its bridges and bridge kinds,
// both numbered from 1. Separate from the bridge lists of the U-value model.
#include "model/envelope/uvalue/ThermalBridge_Class.h"
#include "model/envelope/uvalue/ThermalBridgeType_Class.h"

#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class ThermalBridges_Class {
public:
    // No bridges and one kind: steel studs, linear, per m² of wall.
    ThermalBridges_Class();

    std::int16_t NROFVAR = 4;
    // Members 1 "NrOfBridges", 2 "Bridge", 3 "NrOfBridgeTypes", 4 "BridgeType".
    static std::string GetVarname(int n);
    std::string GetVartype(int n) const;
    ThermalBridgeValue GetVar(int n) const;
    std::string GetVarText(int n) const;
    // The object of list member n (2 bridges, 4 kinds) at i; nothing otherwise.
    std::shared_ptr<void> GetClass(int n, int i) const;

    // Bridge i (1..count); other indices throw RangeError.
    std::shared_ptr<ThermalBridge_Class> Bridge(int i) const;
    void SetBridge(int i, std::shared_ptr<ThermalBridge_Class> b);
    std::int16_t NrOfBridge() const { return static_cast<std::int16_t>(bridges_.size()); }
    // Grows with new bridges or lets the last ones go.
    void SetNrOfBridge(int n);
    std::shared_ptr<ThermalBridgeType_Class> BridgeType(int i) const;
    void SetBridgeType(int i, std::shared_ptr<ThermalBridgeType_Class> t);
    std::int16_t NrOfBridgeType() const { return static_cast<std::int16_t>(types_.size()); }
    void SetNrOfBridgeType(int n);
    // Goes through the bridges' kinds; a bridge without a type record is an error.
    void CalcAll() const;

private:
    std::vector<std::shared_ptr<ThermalBridge_Class>> bridges_;
    std::vector<std::shared_ptr<ThermalBridgeType_Class>> types_;
};

}  // namespace kd7
