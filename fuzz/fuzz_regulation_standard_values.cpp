// The regulation window's stored standard values ("Hämta standardvärden"):
// any bytes of the file either refuse the load with a message and leave the
// working copy as it was, or load into it; the values saved again read back.
#include "model/regulation/BBR_OptionsPresenter.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    static const std::filesystem::path& file = *new std::filesystem::path(
        std::filesystem::temp_directory_path() / ("kd7-fuzz-standard-" + std::to_string(::getpid()) + ".txt"));
    ui.clear();
    kd7::WriteFileAtomic(file, data, size);
    const kd7::BBR_Class project;
    kd7::BBR_OptionsPresenter p(project, {}, kd7::NumericInputContext{ui});
    const kd7::BBR_Class before = p.Work();
    const std::string said = p.LoadStandard(file);
    if (!said.empty() && !(p.Work() == before)) std::abort();
    // What was loaded is saved and read back by the same window.
    if (said.empty() && p.SaveStandard(file).empty() && !p.LoadStandard(file).empty()) std::abort();
    return 0;
}
