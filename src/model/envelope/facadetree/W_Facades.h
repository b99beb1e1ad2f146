#pragma once
// The set of facades the facade editors describe the building with: south,
// east, west and north to begin with, each made of facade elements. It is
// held in memory only, one for the whole run (`EditingState::FacadeTree`, beside the project).
#include "model/envelope/facadetree/W_Facade.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kd7 {

class W_Facades {
public:
    static constexpr int kSlots = 256;
    W_Facades();
    W_Facades(const W_Facades&) = delete;
    W_Facades& operator=(const W_Facades&) = delete;

    void* Mother = nullptr;  // set by no operation of the tree
    std::int16_t FacadeNrOf = 4;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float DirectionAngle = 0, ZenithAngle = 0;

    // The facade in slot Index (0..255), made ("Facade n") when empty.
    std::shared_ptr<W_Facade> Facade(int Index);
    void SetFacade(int Index, std::shared_ptr<W_Facade> Value);
    void Calc_MaxMin();
    void DrawWall(DrawingSurface& pic1, DrawingSurface& pic2, int SelectedNr);
    void CopyOf(W_Facades& Source);

private:
    std::array<std::shared_ptr<W_Facade>, kSlots> facades_{};
};

// The run's tree, made on its first use. A copied project makes a tree of
// its own on first use: the tree is the editors', no calculation reads it,
// and copies of a project must share nothing.
class W_FacadesOnFirstUse {
public:
    W_FacadesOnFirstUse() = default;
    W_FacadesOnFirstUse(const W_FacadesOnFirstUse&) {}
    W_FacadesOnFirstUse& operator=(const W_FacadesOnFirstUse&) { return *this; }
    W_Facades& get() {
        if (!tree_) tree_ = std::make_unique<W_Facades>();
        return *tree_;
    }

private:
    std::unique_ptr<W_Facades> tree_;
};

}  // namespace kd7
