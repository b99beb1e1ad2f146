#pragma once
// The storey levels of the drawn building: the sorted whole-metre heights at
// which bodies start and end, and for each body which storeys it spans.
#include <cstdint>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

class LevelClass {
public:
    static constexpr int kMaxLevels = 99;

    // Index 1..count; a level is held as a whole number.
    float Level(int index) const;
    float LevelCount = 0;
    // Body j (1..) spans storey i (between level i and i + 1).
    bool Exist(int body, int storey) const;
    void SetExist(int body, int storey, bool value);
    bool Created = false;

    bool AddHeight(float low, float high, UserDialogs& ui);
    void SetAll(KD7ArchFile& arch, UserDialogs& ui);
    void Create(KD7ArchFile& arch);
    void reset() {}

private:
    std::vector<std::int16_t> levels_;  // levels_[0] is level 1
    // One row per body, one entry per storey; grows with the building.
    std::vector<std::vector<bool>> exist_;
};

}  // namespace kd7
