#pragma once
// One layer of a construction detail, from the outside inward: material,
// thickness (mm), λ and further material values, display colour; a layer can
// be divided across its area into details of its own, to any depth.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class W_Element_Construction_Details;
class W_Element_Port;

class W_Layer {
public:
    static constexpr int kSlots = 256;
    W_Layer() = default;
    W_Layer(const W_Layer&) = delete;
    W_Layer& operator=(const W_Layer&) = delete;

    W_Element_Construction_Details* Mother = nullptr;  // owning detail; non-owning
    W_Element_Port* Door = nullptr;                    // owning door of a door's layer; non-owning
    std::string Name = "NYFASADDEL";
    std::int16_t nr = 0;
    std::int16_t Enabled = 1;
    std::int16_t LayerTyp = 0;
    std::string Material = "Glasull";
    float Depth = 20;
    float Uval = 20 * 0.037f / 1000;
    float AirLeakage = 0;
    float GVal = 0;
    float Lambda = 0.037f;
    float Emmitans = 0;
    float HeatConductivity = 0.7f;
    float HeatCapacivity = 0.92f;
    float Density = 1.4f;
    float HeatTrap = 0;
    std::int32_t color = 255;
    std::int16_t DetailNrOf = 0;

    // The detail in slot Index (0..255), made by `NewDetail` when empty.
    std::shared_ptr<W_Element_Construction_Details> Detail(int Index);
    void SetDetail(int Index, std::shared_ptr<W_Element_Construction_Details> Value);
    // The layer's values from Source (not its heat capacity or colour); with
    // MotherSet also copies of its details and Source's owner.
    void CopyOf(W_Layer& Source, bool MotherSet);
    float MaxLambda(float ml) const;
    float MinLambda(float ml) const;
    // A new detail in slot Index; -1 appends one after the details in use.
    void NewDetail(int Index);

private:
    std::array<std::shared_ptr<W_Element_Construction_Details>, kSlots> details_{};
};

}  // namespace kd7
