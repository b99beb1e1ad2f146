#pragma once
// One layered construction of the graphic U-value calculator: up to 256
// parts, each with a name and up to 256 layers (name, material number,
// pattern, colours, thickness, conductivity).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class Material;

class UValue_Class {
public:
    static constexpr int kSize = 256;
    static constexpr std::int16_t kStdLayer = -99;

    UValue_Class();

    std::int16_t NrOfPart = 1;
    std::int16_t nr = 0;

    // Layer (part, index) takes material-list entry nr; an empty slot
    // throws RangeError and changes nothing.
    void SetMaterial(int part, int index, std::int16_t nr, const Material& list);
    // Layer (part, index) becomes the standard layer.
    void SetStdWall(int part, int index);

    // Every index outside 0..255 throws RangeError.
    std::int16_t NrOfLayer(int part) const;
    void SetNrOfLayer(int part, std::int16_t v);
    const std::string& PartName(int part) const;
    void SetPartName(int part, std::string v);

    std::int16_t LayerStdNr(int part, int layer) const { return at(part, layer).stdNr; }
    void SetLayerStdNr(int part, int layer, std::int16_t v) { at(part, layer).stdNr = v; }
    const std::string& LayerName(int part, int layer) const { return at(part, layer).name; }
    void SetLayerName(int part, int layer, std::string v) { at(part, layer).name = std::move(v); }
    std::int16_t LayerPattern(int part, int layer) const { return at(part, layer).pattern; }
    void SetLayerPattern(int part, int layer, std::int16_t v) { at(part, layer).pattern = v; }
    std::int32_t LayerBaseColor(int part, int layer) const { return at(part, layer).baseColor; }
    void SetLayerBaseColor(int part, int layer, std::int32_t v) { at(part, layer).baseColor = v; }
    std::int32_t LayerFrontColor(int part, int layer) const { return at(part, layer).frontColor; }
    void SetLayerFrontColor(int part, int layer, std::int32_t v) { at(part, layer).frontColor = v; }
    float LayerThickness(int part, int layer) const { return at(part, layer).thickness; }
    void SetLayerThickness(int part, int layer, float v) { at(part, layer).thickness = v; }
    float LayerLambda(int part, int layer) const { return at(part, layer).lambda; }
    void SetLayerLambda(int part, int layer, float v) { at(part, layer).lambda = v; }

    // Copies parts, names, counts and layer values; the standard numbers
    // and nr stay this construction's own.
    void CopyOf(const UValue_Class& data);

private:
    struct Layer {
        std::int16_t stdNr = 0;
        std::string name;
        std::int16_t pattern = 0;
        std::int32_t baseColor = 0;
        std::int32_t frontColor = 0;
        float thickness = 0;
        float lambda = 0;
    };
    struct Part {
        std::string name;
        std::int16_t nrOfLayer = 0;
        std::vector<Layer> layers;  // 256 once a layer is touched
    };
    static int check(int i);
    Layer& at(int part, int layer);
    const Layer& at(int part, int layer) const;

    std::vector<Part> parts_;
};

}  // namespace kd7
