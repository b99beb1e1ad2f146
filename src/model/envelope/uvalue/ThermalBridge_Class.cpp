/*
 * Lists a wall's thermal bridge by member number, with name, type and value kept in step across
 * three lookups, and copies its identity between bridges.
 */
#include "model/envelope/uvalue/ThermalBridge_Class.h"

namespace kd7 {

void ThermalBridge_Class::CopyOf(const ThermalBridge_Class& other) {
    BridgeName = other.BridgeName;
    // Only the pointer is copied, so both bridges then refer to the same collection.
    Mother = other.Mother;
}

std::string ThermalBridge_Class::GetVarname(int n) {
    if (n == 1) return "BridgeName";
    if (n == 2) return "Active";
    return kNotSetName;
}

std::string ThermalBridge_Class::GetVartype(int n) {
    if (n == 1) return "String";
    if (n == 2) return "Boolean";
    return kNotSetName;
}

ThermalBridgeValue ThermalBridge_Class::GetVar(int n) const {
    if (n == 1) return BridgeName;
    if (n == 2) return Active;
    return std::string(kNotSetValue);
}

}  // namespace kd7
