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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7::fuzz {

// The user as kd7calc's terminal is: every question gets its default
// answer (as an unscripted ScriptedUserDialogs gives), and what is said is
// dropped, not kept. A damaged building section can say thousands of
// unknown tags; keeping each one cost more than reading it.
class FuzzDialogs final : public UserDialogs {
public:
    std::optional<int> choose(std::string_view, std::string_view, const std::vector<std::string>&,
                              int defaultIndex) override {
        return defaultIndex;
    }
    std::optional<std::string> inputText(std::string_view, std::string_view, std::string_view defaultText) override {
        return std::string(defaultText);
    }
    std::unique_ptr<Progress> progress(std::string_view) override { return std::make_unique<Quiet>(); }
    std::optional<std::filesystem::path> chooseFile(const FileChoice&) override { return std::nullopt; }

protected:
    void showMessage(std::string_view, std::string_view, MessageIcon) override {}
    int askUser(std::string_view, std::string_view, Buttons, int defaultAnswer, MessageIcon) override {
        return defaultAnswer;
    }

private:
    struct Quiet final : Progress {
        void setValue(double, double) override {}
        void setText(std::string_view) override {}
        bool cancelRequested() const override { return false; }
    };
};

struct FuzzSettings {
    explicit FuzzSettings(const char* folderName)
        : dir(std::filesystem::temp_directory_path() / folderName),
          registry((std::filesystem::create_directories(dir), dir / "registry")),
          clock(std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}),
          settings(Environment(*this)),
          made(settings) {}

    // After each input: the settings as they were made (a read writes the
    // schedule group, the part-description flags and the material layers).
    void Reset() { made.Restore(); }

    std::filesystem::path dir;
    FuzzDialogs ui;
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
// The input slices are copied back from a default project, apart from the
// parts that are no file's: the run and results slices (a run's working
// tables and the result sets, megabytes that most of a copy was spent on),
// the supply slice's tables of the last run (another 700 kB) and the
// standard-year site table (331 sites of a dozen texts each, built with the
// project and never read from a file). A reader writes only the few of
// their fields a file holds, and those are put back. Every 1024th put-back
// (a few seconds of fuzzing; comparing megabytes of tables more often cost
// a twentieth of the run) compares all of them whole with the default's, so a reader that came to
// write more of them stops the target with a message.
//
// A file's older password field is taken over as a salted hash; at the
// program's work limits (64 MB of memory per hash) that one hash cost more
// than the rest of an input, so the projects hash at the smallest limits, as
// the tests do: the same reader and the same hashing, far less work.
template <std::size_t N>
class FuzzProjects {
public:
    FuzzProjects() {
        default_.envelope.BuildingArch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        for (KD7module& p : projects_) p.envelope.BuildingArch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    }
    KD7module& Fresh(std::size_t i) {
        used_[i] = true;
        return projects_[i];
    }
    void Done() {
        for (std::size_t i = 0; i < N; ++i) {
            if (!used_[i]) continue;
            Reset(projects_[i]);
            used_[i] = false;
            if (++putBack_ % 1024 == 0 && !UnfiledAsDefault(projects_[i])) {
                std::fprintf(stderr,
                             "fuzz: a reader wrote more of the run, results or supply slice or of the standard-year "
                             "sites than a file holds\n");
                std::abort();
            }
        }
    }

private:
    bool UnfiledAsDefault(const KD7module& p) const {
        const KD7module& d = default_;
        return p.run == d.run && p.results == d.results && p.supply == d.supply &&
               p.climate.standardYear.SvebySites.SameSites(d.climate.standardYear.SvebySites);
    }

    void Reset(KD7module& p) {
        KD7module& d = default_;
        p.building = d.building;
        p.envelope = d.envelope;
        {
            // The site tables stand aside (moves only) while the slice is copied.
            SVEBY16_DataClass own = std::move(p.climate.standardYear.SvebySites);
            SVEBY16_DataClass made = std::move(d.climate.standardYear.SvebySites);
            p.climate = d.climate;
            p.climate.standardYear.SvebySites = std::move(own);
            d.climate.standardYear.SvebySites = std::move(made);
        }
        p.loads = d.loads;
        p.ventilation = d.ventilation;
        // The supply slice but its tables of the last run.
        p.supply.EnergySupply = d.supply.EnergySupply;
        p.supply.DesignPowerSettings = d.supply.DesignPowerSettings;
        p.record = d.record;
        p.regulation = d.regulation;
        p.economy = d.economy;
        // What the project and archive files hold of the run and results slices.
        p.run.Bv_TotalOmgivningsyta = d.run.Bv_TotalOmgivningsyta;
        p.results.PartYearMode = d.results.PartYearMode;
        p.results.OperatingDays = d.results.OperatingDays;
    }

    KD7module default_;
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
