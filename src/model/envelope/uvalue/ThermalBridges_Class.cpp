/*
 * Keeps a wall's bridges and bridge kinds in two lists of shared objects and describes them by
 * member number. Access by position goes through Index, which turns numbers from 1 into vector
 * positions, and changes of length go through Resize, which fills new places with fresh objects.
 */
#include "model/envelope/uvalue/ThermalBridges_Class.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {

template <typename T>
std::size_t Index(const std::vector<T>& v, int i) {
    // Zero and negative numbers are caught before the cast, which would turn a negative one into a
    // huge unsigned value.
    if (i < 1 || static_cast<std::size_t>(i) > v.size()) SubscriptOutOfRange();
    return static_cast<std::size_t>(i - 1);
}

template <typename T>
void Resize(std::vector<std::shared_ptr<T>>& v, int n) {
    // 32767 is the largest count the std::int16_t getters can return.
    if (n < 0 || n > 32767) SubscriptOutOfRange();
    const std::size_t old = v.size();
    v.resize(static_cast<std::size_t>(n));
    // Only the added places get new objects; existing entries keep theirs. After shrinking, a
    // dropped object lives on while someone else still shares it.
    for (std::size_t i = old; i < v.size(); ++i) v[i] = std::make_shared<T>();
}

}  // namespace

ThermalBridges_Class::ThermalBridges_Class() {
    // Creates the entry that types_[0] refers to on the next line.
    SetNrOfBridgeType(1);
    auto& t = *types_[0];
    t.BridgeName = "Stålregel";
    t.BridgeType = ThermalBridgeType_Class::Linear;
    t.ThermalRes = 23;
    t.IndataType = ThermalBridgeType_Class::PerSquareMetre;
}

std::string ThermalBridges_Class::GetVarname(int n) {
    switch (n) {
    case 1: return "NrOfBridges";
    case 2: return "Bridge";
    case 3: return "NrOfBridgeTypes";
    case 4: return "BridgeType";
    default: return kNotSetName;
    }
}

std::string ThermalBridges_Class::GetVartype(int n) const {
    switch (n) {
    case 1:
    case 3: return "Integer";
    // The text carries the current count: three bridges give "M:1:3;ThermalBridge_Class".
    case 2: return "M:1:" + std::to_string(NrOfBridge()) + ";ThermalBridge_Class";
    case 4: return "M:1:" + std::to_string(NrOfBridgeType()) + ";ThermalBridgeType_Class";
    default: return kNotSetName;
    }
}

ThermalBridgeValue ThermalBridges_Class::GetVar(int n) const {
    switch (n) {
    case 1: return NrOfBridge();
    case 3: return NrOfBridgeType();
    case 2:
    // List members yield their type text here; the objects themselves come from GetClass.
    case 4: return GetVartype(n);
    default: return std::string(kNotSetValue);
    }
}

std::string ThermalBridges_Class::GetVarText(int n) const {
    if (n >= 1 && n <= 4) return ThermalBridgeValueText(GetVar(n));
    if (n == 5 || n == 6) return "0";
    return kNotSetValue;
}

std::shared_ptr<void> ThermalBridges_Class::GetClass(int n, int i) const {
    // The untyped pointer still shares ownership, but the caller must cast it to the class that
    // belongs to n.
    if (n == 2) return Bridge(i);
    if (n == 4) return BridgeType(i);
    return nullptr;
}

std::shared_ptr<ThermalBridge_Class> ThermalBridges_Class::Bridge(int i) const { return bridges_[Index(bridges_, i)]; }

void ThermalBridges_Class::SetBridge(int i, std::shared_ptr<ThermalBridge_Class> b) {
    // An empty pointer is accepted here and makes CalcAll throw later.
    bridges_[Index(bridges_, i)] = std::move(b);
}

void ThermalBridges_Class::SetNrOfBridge(int n) { Resize(bridges_, n); }

std::shared_ptr<ThermalBridgeType_Class> ThermalBridges_Class::BridgeType(int i) const {
    return types_[Index(types_, i)];
}

void ThermalBridges_Class::SetBridgeType(int i, std::shared_ptr<ThermalBridgeType_Class> t) {
    types_[Index(types_, i)] = std::move(t);
}

void ThermalBridges_Class::SetNrOfBridgeType(int n) { Resize(types_, n); }

void ThermalBridges_Class::CalcAll() const {
    for (const auto& b : bridges_) {
        // Stops at the first bridge that is empty or has no type record; an empty list passes.
        if (!b || !b->Bridge) throw KD7Error("Object variable not set");
        [[maybe_unused]] const std::int16_t kind = b->Bridge->BridgeType;
    }
}

}  // namespace kd7
