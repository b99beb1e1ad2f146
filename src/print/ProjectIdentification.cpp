/*
 * Moves the eleven identification fields between the form, the program settings and the project
 * record. Header files pass through the settings: slots 0 to 10 of BlanketOriginal hold the names,
 * slots 11 to 21 the values, and the same upper slots of BlanketOriginalLog the keep flags.
 * Storing or loading a file leaves the project record alone; only StoreProjectIdForm writes to it.
 */
#include "print/ProjectIdentification.h"

#include "print/PageHeaderFile.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/ProjectRecord.h"

namespace kd7 {

ProjectIdForm ProjectIdFormOf(ProgramSettings& s, const ProjectRecord& r) {
    ProjectIdForm f;
    for (int i = 0; i < 11; ++i) {
        f.names[i] = s.BlanketOriginal(i);
        f.values[i] = r.Bs_beskriv(i);
        f.keep[i] = r.Bl_BeskrivKeep(i);
    }
    return f;
}

std::array<std::string, 11> DefaultFieldNames(ProgramSettings& s) {
    static constexpr int kTexts[11] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};
    static const char* const kBuiltIn[11] = {"Uppdrag nr", "Projekt", "Kunder", "Kunds ref.", "Vår ref",
                                             "Beskrivning", "Datum", "ID1", "ID2", "ID3", "ID4"};
    std::array<std::string, 11> out;
    for (int i = 0; i < 11; ++i) {
        const std::string t = s.Language().Strings(kTexts[i]);
        // An empty text, or one starting with '<', counts as missing and gives way to the built-in
        // name.
        out[i] = t.empty() || t.front() == '<' ? kBuiltIn[i] : t;
    }
    return out;
}

bool StoreProjectIdForm(const ProjectIdForm& f, ProgramSettings& s, ProjectRecord& r) {
    bool changed = false;
    for (int i = 0; i < 11; ++i) {
        if (s.BlanketOriginal(i) != f.names[i]) {
            s.BlanketOriginal(i) = f.names[i];
            changed = true;
        }
        if (r.Bs_beskriv(i) != f.values[i]) {
            r.Bs_beskriv(i) = f.values[i];
            changed = true;
        }
        if (r.Bl_BeskrivKeep(i) != f.keep[i]) {
            r.Bl_BeskrivKeep(i) = f.keep[i];
            changed = true;
        }
    }
    return changed;
}

void StoreProjectIdFile(const ProjectIdForm& f, ProgramSettings& s, const std::filesystem::path& file,
                        bool complete) {
    // StoreHeader is handed the settings, not the form, so the form's names stand in there during
    // the call and the settings' own wait here.
    std::array<std::string, 11> names;
    for (int i = 0; i < 11; ++i) {
        names[i] = s.BlanketOriginal(i);
        s.BlanketOriginal(i) = f.names[i];
        // The transfer slots carry the values of the last stored file.
        s.BlanketOriginal(11 + i) = f.values[i];
        s.BlanketOriginalLog(11 + i) = f.keep[i];
    }
    // Runs after success and failure alike, and puts back the names only; the transfer slots keep
    // the form's values.
    auto restore = [&] {
        for (int i = 0; i < 11; ++i) s.BlanketOriginal(i) = names[i];
    };
    try {
        StoreHeader(s, file, complete);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

bool LoadProjectIdFile(ProjectIdForm& f, ProgramSettings& s, const std::filesystem::path& file, bool complete) {
    // On false the form stays as it was.
    if (!LoadHeader(s, file, complete)) return false;
    for (int i = 0; i < 11; ++i) {
        f.names[i] = s.BlanketOriginal(i);
        // Without complete the form takes the names alone and keeps its values and keep flags.
        if (complete) {
            f.values[i] = s.BlanketOriginal(11 + i);
            f.keep[i] = s.BlanketOriginalLog(11 + i);
        }
    }
    return true;
}

}  // namespace kd7
