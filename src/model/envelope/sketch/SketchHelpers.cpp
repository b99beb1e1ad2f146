/*
 * Passes the sketch's rounding and string routines on to the program's common ones, and words the
 * notices of the drawing. Tell and TellFault build a WordedNotice and hand it to Say, which either
 * stores it in a SectionNotices or has NoticeIn word it and shows it at once.
 */
#include "model/envelope/sketch/SketchHelpers.h"

#include "base/TextFields.h"
#include "base/NumberFormats.h"
#include "platform/TextFill.h"
#include "platform/WordedError.h"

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

std::string NoticeIn(const WordedNotice& n, const Texts& texts) {
    if (n.text == 0) return n.builtIn;
    std::array<std::string, 3> v = n.values;
    if (n.fault) {
        // Rethrowing turns the stored fault back into a typed exception, so its reason can be
        // given in the language of `texts`; it replaces the notice's own first value.
        try {
            std::rethrow_exception(n.fault);
        } catch (const std::exception& e) {
            v[0] = ReasonIn(e, texts);
        } catch (...) {
            // A fault that gives no reason leaves %1 empty.
        }
    }
    return TextWith(texts, n.text, n.builtIn, {v[0], v[1], v[2]});
}

namespace {

void Say(UserDialogs& ui, WordedNotice n) {
    if (auto* kept = dynamic_cast<SectionNotices*>(&ui)) {
        kept->tell(std::move(n));
        return;
    }
    const auto* worded = dynamic_cast<WordedDialogs*>(&ui);
    ui.message(NoticeIn(n, worded ? worded->texts() : Texts{}), {}, MessageIcon::None);
}

}  // namespace

void Tell(UserDialogs& ui, int text, const char* builtIn, std::array<std::string, 3> values) {
    Say(ui, {text, builtIn, std::move(values), nullptr});
}

void TellFault(UserDialogs& ui, int text, const char* builtIn) {
    // Outside a catch block std::current_exception() is null; NoticeIn then skips the fault and %1
    // stays empty.
    Say(ui, {text, builtIn, {}, std::current_exception()});
}

}  // namespace kd7::sketch
