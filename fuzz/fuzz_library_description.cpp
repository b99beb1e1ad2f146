// A construction's description in the standard-building library (".kdi",
// the 8-bit code page) must take any bytes without a crash: it reads as
// UTF-8 text, and once stored by the library it reads back as stored.
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/UserDialogs.h"
#include "session/StandardLibrary.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Library {
    std::filesystem::path root;
    kd7::ScriptedUserDialogs ui;
    std::unique_ptr<kd7::StandardLibrary> lib;
    Library() {
        std::string t = (std::filesystem::temp_directory_path() / "kd7_fuzz_library_XXXXXX").string();
        if (::mkdtemp(t.data()) == nullptr) std::abort();
        root = t;
        std::filesystem::create_directories(root / "Kontor");
        lib = std::make_unique<kd7::StandardLibrary>(root, kd7::StandardLibrary::Services{ui, {}});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Library* const l = new Library;
    kd7::WriteFileAtomic(l->lib->DescriptionFile("Kontor", "Tung"), data, size);
    const std::string text = l->lib->Description("Kontor", "Tung");
    if (!kd7::IsValidUtf8(text)) std::abort();
    // Stored: every line ends CR LF and one CR LF closes the text; from then
    // on a store adds only that closing CR LF.
    if (!l->lib->StoreDescription("Kontor", "Tung", text)) std::abort();
    const std::string once = l->lib->Description("Kontor", "Tung");
    if (!l->lib->StoreDescription("Kontor", "Tung", once)) std::abort();
    if (l->lib->Description("Kontor", "Tung") != once + "\r\n") std::abort();
    return 0;
}
