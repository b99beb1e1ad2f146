#pragma once
// The typed value stream of the climate-control system files: each value in
// its binary form followed by the check word 999, with no tags. The reader
// must ask for the same kinds in the same order as the writer wrote them;
// the check word catches a reader that has got out of step.
#include "base/TextFields.h"
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

inline constexpr std::int16_t TypedValueCheckWord = 999;

// One open system file: either a writer or a reader, with the dialogs that
// hear of a broken stream. Texts are coded strings; `languageText` gives the
// titles of their error messages.
class TypedValueStream {
public:
    TypedValueStream(BinaryWriter& out, UserDialogs& ui, kd7::Texts languageText = {})
        : out_(&out), ui_(ui), texts_{&ui, std::move(languageText)} {}
    TypedValueStream(BinaryReader& in, UserDialogs& ui, kd7::Texts languageText = {})
        : in_(&in), ui_(ui), texts_{&ui, std::move(languageText)} {}

    bool writing() const { return out_ != nullptr; }
    // Throw FileError ("Bad file mode") when the stream is not open that way.
    BinaryWriter& writer();
    BinaryReader& reader();
    const TextFieldMessages& texts() const { return texts_; }
    UserDialogs& ui() { return ui_; }

private:
    BinaryWriter* out_ = nullptr;
    BinaryReader* in_ = nullptr;
    UserDialogs& ui_;
    TextFieldMessages texts_;
};

// Writes (write true) or reads one value. True when the value and its check
// word were written, or both were read and the word was 999. A wrong word,
// or data that ends before it, shows "Unsynk in file!" and returns false;
// the value then keeps its old content.
bool TypedValueIO(TypedValueStream& stream, bool write, std::int16_t& value);  // Integer
bool TypedValueIO(TypedValueStream& stream, bool write, bool& value);          // Boolean
bool TypedValueIO(TypedValueStream& stream, bool write, std::int32_t& value);  // Long
bool TypedValueIO(TypedValueStream& stream, bool write, float& value);         // Single
bool TypedValueIO(TypedValueStream& stream, bool write, double& value);        // Double
bool TypedValueIO(TypedValueStream& stream, bool write, std::string& value);   // String
// Only the six kinds above are stored; any other kind is refused when built.
template <typename T>
bool TypedValueIO(TypedValueStream&, bool, T&) = delete;

}  // namespace kd7
