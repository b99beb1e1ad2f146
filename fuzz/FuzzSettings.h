#pragma once
// What the targets that read whole project and archive files make once per
// process: program settings in a folder of their own, and projects to read
// into. Making a project builds its result sets (thousands of quantities)
// and its standard-year tables, and making the settings loads their tables:
// done per input, that was most of each input's time. Each input starts
// from the same state as a fresh one would: `FuzzSettings::Reset` puts back
// what a read writes into the settings, `FuzzProjects` puts a used project
// back to the default, slice by slice.
#include "files/SettingsSnapshot.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "simulation/project/KD7module.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kd7::fuzz {

struct FuzzSettings {
    explicit FuzzSettings(const char* folderName)
        : dir(std::filesystem::temp_directory_path() / folderName),
          registry((std::filesystem::create_directories(dir), dir / "registry")),
          clock(std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}),
          settings(Environment(*this)),
          made(settings) {}

    // After each input: the settings as they were made (a read writes the
    // schedule group, the part-description flags and the material layers)
    // and no message recorded.
    void Reset() {
        made.Restore();
        ui.clear();
    }

    std::filesystem::path dir;
    ScriptedUserDialogs ui;
    Registry registry;
    FixedClock clock;
    ProgramSettings settings;

private:
    SettingsSnapshot made;

    static SettingsEnvironment Environment(FuzzSettings& s) {
        SettingsEnvironment e;
        e.ui = &s.ui;
        e.registry = &s.registry;
        e.clock = &s.clock;
        e.programDir = e.currentDir = e.userDataDir = e.homeDir = s.dir;
        return e;
    }
};

// N projects to read into, each a default project when handed out.
//
// A project an input used is put back when the input is done (`Done`), so
// that what the input made is freed within it: libFuzzer takes an input
// that leaves more allocated than it found for a leak and checks it again.
// The input slices are copied back from a default project. The run and
// results slices (a run's working tables and the result sets, megabytes
// that most of a copy was spent on) are no file's: a reader writes only the
// few of their fields a file holds, and those are put back. Every 256th
// put-back compares both slices whole with the default's, so a reader that
// came to write more of them stops the target with a message.
template <std::size_t N>
class FuzzProjects {
public:
    KD7module& Fresh(std::size_t i) {
        used_[i] = true;
        return projects_[i];
    }
    void Done() {
        for (std::size_t i = 0; i < N; ++i) {
            if (!used_[i]) continue;
            Reset(projects_[i]);
            used_[i] = false;
            if (++putBack_ % 256 == 0 && !(projects_[i].run == default_.run && projects_[i].results == default_.results)) {
                std::fprintf(stderr, "fuzz: a reader wrote more of the run or results slice than a file holds\n");
                std::abort();
            }
        }
    }

private:
    void Reset(KD7module& p) const {
        const KD7module& d = default_;
        p.building = d.building;
        p.envelope = d.envelope;
        p.climate = d.climate;
        p.loads = d.loads;
        p.ventilation = d.ventilation;
        p.supply = d.supply;
        p.record = d.record;
        p.regulation = d.regulation;
        p.economy = d.economy;
        // What the project and archive files hold of the run and results slices.
        p.run.Bv_TotalOmgivningsyta = d.run.Bv_TotalOmgivningsyta;
        p.results.PartYearMode = d.results.PartYearMode;
        p.results.OperatingDays = d.results.OperatingDays;
    }

    const KD7module default_ = KD7module();
    std::array<KD7module, N> projects_;
    std::array<bool, N> used_{};
    unsigned putBack_ = 0;
};

// What one input of a target uses, put back when the input returns.
template <std::size_t N>
struct FuzzProcess {
    explicit FuzzProcess(const char* folderName) : f(folderName) {}
    FuzzSettings f;
    FuzzProjects<N> projects;

    struct Input {
        FuzzProcess& p;
        ~Input() {
            p.projects.Done();
            p.f.Reset();
        }
    };
};

}  // namespace kd7::fuzz
