#include "model/envelope/sketch/SketchHelpers.h"

#include "base/TextFields.h"
#include "base/NumberFormats.h"
#include "platform/TextFill.h"

namespace kd7::sketch {

float FormatCoordinate(float value, float step) { return kd7::FormatCoordinate(value, step); }

void WriteTagString(BinaryWriter& w, std::string_view text) { kd7::WriteTagString(w, text); }

std::string ReadTagString(BinaryReader& r) { return kd7::ReadTagString(r); }

namespace {

class NoProgress final : public Progress {
public:
    void setValue(double, double) override {}
    void setText(std::string_view) override {}
    bool cancelRequested() const override { return false; }
};

}  // namespace

std::unique_ptr<Progress> SectionNotices::progress(std::string_view) { return std::make_unique<NoProgress>(); }

void Tell(UserDialogs& ui, int text, const char* builtIn, std::array<std::string, 3> values) {
    if (auto* kept = dynamic_cast<SectionNotices*>(&ui)) {
        kept->tell({text, builtIn, std::move(values)});
        return;
    }
    const std::string said = dynamic_cast<WordedDialogs*>(&ui)
                                 ? TextOrDefault(static_cast<WordedDialogs&>(ui).texts(), text, builtIn)
                                 : std::string(builtIn);
    ui.message(FilledText(said, {values[0], values[1], values[2]}), {}, MessageIcon::None);
}

}  // namespace kd7::sketch
