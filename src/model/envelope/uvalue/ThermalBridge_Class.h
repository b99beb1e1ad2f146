#pragma once
// One thermal bridge of a wall in the catalogue: its name, its own type
// record and the collection it belongs to.
#include "model/envelope/uvalue/ThermalBridgeType_Class.h"

#include <memory>
#include <string>

namespace kd7 {

class ThermalBridges_Class;

class ThermalBridge_Class {
public:
    std::string BridgeName;
    ThermalBridges_Class* Mother = nullptr;  // set by the wall window; non-owning
    std::shared_ptr<ThermalBridgeType_Class> Bridge = std::make_shared<ThermalBridgeType_Class>();
    // Values the windows keep with the bridge; nothing here reads them.
    float Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0;
    bool Active = false;
    std::int16_t NROFVAR = 2;

    // Name and collection from `other`; the type record stays the bridge's own.
    void CopyOf(const ThermalBridge_Class& other);
    // The bridge's described members: 1 "BridgeName", 2 "Active".
    static std::string GetVarname(int n);
    static std::string GetVartype(int n);
    // The bridge has no described lists.
    static ThermalBridge_Class* GetClass(int, int) { return nullptr; }
    ThermalBridgeValue GetVar(int n) const;
    std::string GetVarText(int n) const { return ThermalBridgeValueText(GetVar(n)); }
};

}  // namespace kd7
