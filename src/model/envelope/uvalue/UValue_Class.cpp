/*
 * Holds a table of parts and their layers and guards each index into it. The 256 parts exist from
 * construction on, while a part's layers are allocated at the first non-const access through at().
 * Values taken from a material are copied into the layer, so the layer needs no link to the list
 * afterwards except the number in stdNr.
 */
#include "model/envelope/uvalue/UValue_Class.h"

#include "model/materials/Material.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {

UValue_Class::UValue_Class() : parts_(kSize) {
    NrOfPart = 1;
    parts_[0].name = "FasadDel 1";
    parts_[0].nrOfLayer = 4;
    for (int l = 0; l < 4; ++l) SetStdWall(0, l);
}

int UValue_Class::check(int i) {
    if (i < 0 || i >= kSize) SubscriptOutOfRange();
    return i;
}

// All 256 layers are made at once, so later at() calls do not move them and a returned reference
// stays usable.
UValue_Class::Layer& UValue_Class::at(int part, int layer) {
    Part& p = parts_[static_cast<std::size_t>(check(part))];
    // Checked before the resize: a bad layer index throws without allocating anything.
    check(layer);
    if (p.layers.empty()) p.layers.resize(kSize);
    return p.layers[static_cast<std::size_t>(layer)];
}

// A const read cannot allocate, so an untouched part answers with one shared blank layer.
const UValue_Class::Layer& UValue_Class::at(int part, int layer) const {
    static const Layer kEmpty{};
    const Part& p = parts_[static_cast<std::size_t>(check(part))];
    check(layer);
    if (p.layers.empty()) return kEmpty;
    return p.layers[static_cast<std::size_t>(layer)];
}

std::int16_t UValue_Class::NrOfLayer(int part) const { return parts_[static_cast<std::size_t>(check(part))].nrOfLayer; }
void UValue_Class::SetNrOfLayer(int part, std::int16_t v) { parts_[static_cast<std::size_t>(check(part))].nrOfLayer = v; }
const std::string& UValue_Class::PartName(int part) const { return parts_[static_cast<std::size_t>(check(part))].name; }
void UValue_Class::SetPartName(int part, std::string v) { parts_[static_cast<std::size_t>(check(part))].name = std::move(v); }

void UValue_Class::SetMaterial(int part, int index, std::int16_t materialNr, const Material& list) {
    Layer& l = at(part, index);
    // The entry as it stands: an empty slot is the list's index fault, and
    // the list is never given a record by a look-up.
    const MaterialSpec* m = list.Entry(materialNr);
    // Thrown before the first field is written, so the layer keeps its old values.
    if (!m) SubscriptOutOfRange();
    l.name = m->Name;
    // A pattern outside the fill styles 0..7 would draw nothing sensible:
    // the layer keeps its own.
    if (m->Pattern >= 0 && m->Pattern <= 7) l.pattern = m->Pattern;
    l.baseColor = m->BaseColor;
    l.frontColor = m->FrontColor;
    l.thickness = m->Thickness;
    l.lambda = m->Lambda;
    l.stdNr = materialNr;
}

void UValue_Class::SetStdWall(int part, int index) {
    Layer& l = at(part, index);
    l.name = "Skickt " + std::to_string(index);
    l.pattern = 3;
    l.baseColor = 65535;
    l.frontColor = 0;
    l.thickness = 100;
    l.lambda = 1.0f;
    l.stdNr = kStdLayer;
}

void UValue_Class::CopyOf(const UValue_Class& data) {
    NrOfPart = data.NrOfPart;
    // Entries beyond the copied counts keep their old contents: copying 2 layers over 4 sets the
    // count to 2 and leaves layers 2 and 3 stored.
    for (int p = 0; p < data.NrOfPart && p < kSize; ++p) {
        SetPartName(p, data.PartName(p));
        SetNrOfLayer(p, data.NrOfLayer(p));
        for (int l = 0; l < data.NrOfLayer(p) && l < kSize; ++l) {
            const Layer& s = data.at(p, l);
            Layer& d = at(p, l);
            // The whole-struct assignment would overwrite stdNr, so it is saved and put back.
            const std::int16_t keep = d.stdNr;
            d = s;
            d.stdNr = keep;
        }
    }
}

}  // namespace kd7
