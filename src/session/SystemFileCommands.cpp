/*
 * Moves climate-control and heating systems between the open project and files, and takes parts
 * from another project file. Each command is a pair: the outer function asks for a path and hands
 * it to its counterpart ending in File, which does the work and can be called without the path
 * dialog. Both take everything from the session: dialogs, texts, settings, the project and an
 * optional replacement for the file writer. A load that succeeds remembers the folder, then marks
 * the project changed and recalculates; an import does the same without touching the folder. A
 * false result stands for a cancelled dialog as well as for a failure, so callers cannot tell the
 * two apart.
 */
#include "session/SystemFileCommands.h"

#include "base/Texts.h"
#include "files/FileMessages.h"
#include "files/SystemFile.h"
#include "model/supply/HeatUnitPatternSection.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "session/ProjectSession.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

// The parameter is unsigned char because toupper is undefined for negative values, which bytes
// outside ASCII become where char is signed.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A cancelled dialog and an empty path both come back as nullopt, so callers test only the
// optional.
std::optional<fs::path> Choose(ProjectSession& s, FileChoice::Mode mode, std::string title, std::string filter,
                               fs::path folder, std::string suggested) {
    FileChoice c;
    c.mode = mode;
    c.title = std::move(title);
    c.filter = std::move(filter);
    c.folder = std::move(folder);
    c.suggestedName = std::move(suggested);
    auto file = s.services().ui.chooseFile(c);
    if (!file || file->empty()) return std::nullopt;
    return file;
}

fs::path ProjectFolder(ProjectSession& s) { return s.services().settings.Adress().Project()->Dir; }
fs::path ClimateControlFolder(ProjectSession& s) { return s.services().settings.Adress().ClimateControl()->Dir; }

// The folder of a chosen file becomes the project folder.
void RememberFolder(ProjectSession& s, const fs::path& file) {
    // A bare name such as "a.kds" has no parent path and leaves the project folder as it was.
    if (file.has_parent_path()) s.services().settings.Adress().Project()->SetDir(file.string());
}

void Write(ProjectSession& s, const fs::path& file, const Bytes& bytes) {
    // A writer set in the session's services replaces the atomic one entirely.
    if (s.services().writeFile) s.services().writeFile(file, bytes);
    else WriteFileAtomic(file, bytes);
}

// A text of the language, the built-in one where it has none.
std::string Said(ProjectSession& s, int n, const char* builtIn) { return TextOrDefault(s.services().text, n, builtIn); }

// The cause goes on a second line; when it is empty the message is the said text alone, without a
// trailing line break.
void Fail(ProjectSession& s, int n, const char* what, const std::string& cause) {
    const std::string said = Said(s, n, what);
    s.services().ui.message(cause.empty() ? said : said + "\n" + cause, "KD7", MessageIcon::Warning);
}

// A read that changed the project: marked changed, then one recalculation.
void Changed(ProjectSession& s, const std::string& input) {
    s.SetChangeTime();
    s.Calculate(input, 2);
}

}  // namespace

// The extension may stand anywhere in the name, and the order of the tests decides when both
// occur: "Hus.kd7.kds" and "Hus.kds.bak" are both system files. Only the file name is searched, so
// a folder called "old.kds" has no effect.
VentFilePath VentFilePathOf(const fs::path& file) {
    const std::string name = Upper(file.filename().string());
    if (name.find(".KDS") != std::string::npos) return VentFilePath::SystemFile;
    if (name.find(".KD7") != std::string::npos) return VentFilePath::ProjectFile;
    return VentFilePath::NotReadable;
}

bool SaveVentSystem(ProjectSession& s) {
    const auto file = Choose(s, FileChoice::Mode::Save, Said(s, 17022, "Spara klimathållningssystem"),
                             Said(s, 17026, kSystemFileFilter), ClimateControlFolder(s), "*.kds");
    return file && SaveVentSystemFile(s, *file);
}

bool SaveVentSystemFile(ProjectSession& s, const fs::path& file) {
    try {
        // The bytes are complete before Write is entered, so a KD7Error while they are built
        // leaves an existing file untouched.
        Write(s, file, WriteSystemFile(s.project(), s.services().settings.GS()));
    } catch (const KD7Error& e) {
        Fail(s, 17029, kSaveVentFailed, ReasonIn(e, s.services().text));
        return false;
    }
    RememberFolder(s, file);
    return true;
}

bool LoadVentSystem(ProjectSession& s) {
    const auto file = Choose(s, FileChoice::Mode::Open, Said(s, 17023, "Hämta klimathållningssystem"),
                             Said(s, 17027, kSystemLoadFilter), ClimateControlFolder(s), "*.kds");
    return file && LoadVentSystemFile(s, *file);
}

bool LoadVentSystemFile(ProjectSession& s, const fs::path& file) {
    UserDialogs& ui = s.services().ui;
    ShemaGrupp& schedules = s.services().settings.GS();
    const VentFilePath path = VentFilePathOf(file);
    // Decided from the name alone, before the file is opened.
    if (path == VentFilePath::NotReadable) {
        ui.message(NotReadableFileText(s.services().text));
        return false;
    }
    if (path == VentFilePath::SystemFile) {
        Bytes bytes;
        try {
            bytes = ReadProjectFileBytes(file);
        } catch (const KD7Error& e) {
            Fail(s, 17030, kLoadVentFailed, ReasonIn(e, s.services().text));
            return false;
        }
        // Read whole or not at all; the reader has told what was wrong.
        if (!ReadSystemFile(bytes, s.project(), schedules, ui, {}, s.services().text)) return false;
    } else {
        // The other project gets a module and schedules of its own, so a failed read returns with
        // the open project's data and schedules as they were.
        auto other = std::make_unique<KD7module>();
        ShemaGrupp otherSchedules;
        if (!s.ReadOtherProject(file, *other, &otherSchedules)) return false;
        try {
            TakeSystemFromProject(*other, otherSchedules, s.project(), schedules, ui, s.services().text);
        } catch (const KD7Error& e) {
            Fail(s, 17030, kLoadVentFailed, ReasonIn(e, s.services().text));
            return false;
        }
    }
    // Both branches meet here only after success; each failure has returned earlier, so a file
    // that failed neither moves the folder nor starts a recalculation.
    RememberFolder(s, file);
    Changed(s, "Klimathållningssystem");
    return true;
}

bool SaveHeatSystem(ProjectSession& s) {
    const auto file =
        Choose(s, FileChoice::Mode::Save, Said(s, 17024, "Spara uppvärmningssystem"),
               Said(s, 17028, kHeatSystemFilter), ProjectFolder(s), "*.kdh");
    return file && SaveHeatSystemFile(s, *file);
}

bool SaveHeatSystemFile(ProjectSession& s, const fs::path& file) {
    try {
        Bytes bytes = WriteHeatSystemFile(s.project().supply.EnergySupply, s.services().ui);
        // The patterns follow the system's own bytes in the same buffer, and loading reads them
        // back as a footer. Both parts are in place before the single Write.
        AppendHeatUnitPatterns(bytes, s.project().supply.EnergySupply);
        Write(s, file, bytes);
    } catch (const KD7Error& e) {
        Fail(s, 17032, kSaveHeatFailed, ReasonIn(e, s.services().text));
        return false;
    }
    RememberFolder(s, file);
    return true;
}

bool LoadHeatSystem(ProjectSession& s) {
    const auto file =
        Choose(s, FileChoice::Mode::Open, Said(s, 17025, "Hämta Uppvärmningssystem"),
               Said(s, 17028, kHeatSystemFilter), ProjectFolder(s), "*.kdh");
    return file && LoadHeatSystemFile(s, *file);
}

bool LoadHeatSystemFile(ProjectSession& s, const fs::path& file) {
    try {
        const Bytes bytes = ReadProjectFileBytes(file);
        // The readers work on a copy of the current supply. If either throws, the copy is dropped
        // and the project keeps its old supply; whatever the readers do not set keeps its present
        // value.
        Primärenergi read = s.project().supply.EnergySupply;
        ReadHeatSystemFile(bytes, read, s.services().ui, s.services().heatPlants);
        // The footer is read after the system because it is applied to the units in the copy just
        // filled. Its notes are told to the user and do not stop the load.
        TellHeatUnitPatternNotes(ReadHeatUnitPatternFooter(bytes, read, s.services().ui, s.services().text),
                                 s.services().ui, s.services().text, Said(s, 17025, "Hämta Uppvärmningssystem"));
        // The only line that changes the project's supply, reached once both reads have returned.
        s.project().supply.EnergySupply = std::move(read);
    } catch (const KD7Error& e) {
        Fail(s, 17031, kLoadHeatFailed, ReasonIn(e, s.services().text));
        return false;
    }
    RememberFolder(s, file);
    Changed(s, "Uppvärmningssystem");
    return true;
}

bool ImportFromProject(ProjectSession& s, std::string_view kind) {
    const std::string title = s.services().text ? s.services().text(220) : std::string();
    const std::string filter = s.services().text ? s.services().text(18700) : std::string();
    // The text source is tested before it is called, as a session may have none. An empty text, or
    // one starting with "<", counts as lacking and gives way to the built-in wording.
    const auto file = Choose(s, FileChoice::Mode::Open,
                             title.empty() || title.front() == '<' ? std::string("Öppna projekt") : title,
                             filter.empty() || filter.front() == '<' ? std::string(kProjectFileFilter) : filter,
                             ProjectFolder(s), "*.kd7");
    return file && ImportFromProjectFile(s, kind, *file);
}

bool ImportFromProjectFile(ProjectSession& s, std::string_view kind, const fs::path& file) {
    s.services().ui.busyPointer(true);
    auto other = std::make_unique<KD7module>();
    const bool read = s.ReadOtherProject(file, *other);
    // Reset before the result is looked at, so a failed read does not leave the busy pointer on.
    s.services().ui.busyPointer(false);
    if (!read) return false;
    // When nothing was taken the project is neither marked changed nor recalculated, yet the
    // result is true: it tells that the file was read, not that parts arrived.
    if (ImportParts(kind, *other, s.project()).empty()) return true;
    Changed(s, "Import");
    return true;
}

}  // namespace kd7
