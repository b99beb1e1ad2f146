#pragma once
// One facade outline of the sketch: one side of a building body, held as the
// list of sketch lines that make up that side. A line names its outline as
// owner and the outline names its body, so a line finds its body and side.
#include <array>
#include <cstdint>

namespace kd7 {

class SketchTables;
class UserDialogs;

class Fasade {
public:
    static constexpr int kMaxLines = 999;

    std::int16_t Nr = 0;
    std::int16_t OwnerCube = 0;
    std::int16_t State = 1;
    std::int16_t LineCount = 0;
    std::int16_t SideNr = 0;

    std::int16_t Streck(int i) const;
    void SetStreck(int i, std::int16_t line);
    void AddLine(std::int16_t line);

    std::int16_t P1() const { return 0; }
    std::int16_t P2() const { return 0; }
    float P1_X() const { return 0; }
    float P1_Y() const { return 0; }
    float P2_X() const { return 0; }
    float P2_Y() const { return 0; }

    // The next outline of the table for a body side, with its first line
    // from point a to point b. Returns the outline's number.
    static std::int16_t Add(SketchTables& tables, UserDialogs& ui, std::int16_t body, std::int16_t a, std::int16_t b);
    // The next outline of the table holding one given line.
    static std::int16_t AddNewLine(SketchTables& tables, std::int16_t line);

    void COPY(Fasade& target) const;
    std::int16_t NumberOfLines() const { return storedCount_ == 0 ? 1 : storedCount_; }
    void NrOfLinesInternt(std::int16_t n) { storedCount_ = n; }

private:
    std::array<std::int16_t, kMaxLines + 1> streck_{};
    std::int16_t storedCount_ = 0;
};

}  // namespace kd7
