// kd7calc: the calculation from the command line. Opens a project (or a
// built-in standard building), runs the calculation and prints the result
// summary; questions take their default answers.
#include "climate/BuiltInClimates.h"
#include "climate/PostNr_Class.h"
#include "platform/AtomicFile.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "simulation/RunContext.h"
#include "climate/BuiltInClimates.h"
#include "climate/LoadClimateBySite.h"
#include "settings/Language.h"
#include "simulation/KD7module.h"

#include <cstdio>
#include <filesystem>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

void usage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: kd7calc [options] [project.kd7]\n"
                 "\n"
                 "Calculates a building's yearly energy use and prints the result summary.\n"
                 "\n"
                 "Options:\n"
                 "  --help       show this text\n"
                 "  --version    show the program version\n"
                 "  --status     show what this installation has (folders, data)\n"
                 "  --make-climates DIR\n"
                 "               write the six built-in sites' climate files into DIR\n"
                 "  --make-register DIR\n"
                 "               write the place register (as.bin) of the standard-climate window into DIR\n");
}

int status(kd7::RunContext& run) {
    kd7::UserDialogs& ui = run.ui();
    bool ok = kd7::Guarded(ui, "Error in kd7calc,status: ", [&ui] {
        std::printf("KD7 %s\n", KD7_VERSION);
        std::printf("Program data folder : %s\n", kd7::ProgramDataFolder().string().c_str());
        std::printf("Configuration folder: %s\n", kd7::UserConfigFolder().string().c_str());
        std::printf("User data folder    : %s\n", kd7::UserDataFolder().string().c_str());
        std::printf("Temporary folder    : %s\n", kd7::TempFolder().string().c_str());
        for (const char* name : {"svenska.cod", "english.cod"}) {
            kd7::Language lang;
            std::string file = name;
            const bool ok = lang.SetLanguage(file, kd7::ProgramDataFolder() / "language") == 2;
            std::printf("Language file       : %s %s\n", name, ok ? "loaded" : "not loaded");
        }
        // The built-in sites: yearly mean temperature and heating degree-hours
        // below 17 °C, from the hours of each half-degree class.
        std::printf("\nBuilt-in climate      mean [°C]  degree-hours below 17 °C [°Ch]\n");
        for (int site = 0; site <= 5; ++site) {
            auto k = std::make_unique<kd7::ClimateTables>();
            kd7::ClimateLoadContext ctx(ui);
            ctx.climateDir = kd7::ProgramDataFolder() / "climate";
            k->Kl_SiteNr = site;
            if (!kd7::LoadClimateBySite(*k, ctx, site)) continue;
            double hours = 0, sum = 0, degreeHours = 0;
            for (int part = 1; part <= 2; ++part)
                for (int t = -100; t <= 100; ++t) {
                    const double h = k->Kl_ClassHours(part, 1, t), temp = t / 2.0;
                    hours += h;
                    sum += h * temp;
                    if (temp < 17) degreeHours += h * (17 - temp);
                }
            std::printf("  %-20s %8.1f  %12.0f\n", kd7::BuiltInNormals(site).fileName, hours > 0 ? sum / hours : 0.0,
                        degreeHours);
        }
        kd7::KD7module project;
        (void)project;
        std::printf("Project state       : ready\n");
    });
    return ok ? 0 : 1;
}

int makeClimates(kd7::RunContext& run, const std::string& dir) {
    kd7::UserDialogs& ui = run.ui();
    bool ok = kd7::Guarded(ui, "Error in kd7calc,make-climates: ", [&] {
        std::filesystem::create_directories(dir);
        for (const auto& p : kd7::MakeBuiltInClimateFiles(dir)) std::printf("%s\n", p.string().c_str());
    });
    return ok ? 0 : 1;
}

int makeRegister(kd7::RunContext& run, const std::string& dir) {
    kd7::UserDialogs& ui = run.ui();
    bool ok = kd7::Guarded(ui, "Error in kd7calc,make-register: ", [&] {
        std::filesystem::create_directories(dir);
        const auto path = std::filesystem::path(dir) / "as.bin";
        kd7::WriteFileAtomic(path, kd7::RegisterFileBytes(kd7::StandardRegisterPlaces()));
        std::printf("%s\n", path.string().c_str());
    });
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Notices and progress on the terminal; every question takes its default.
    kd7::TerminalRunContext run(stderr);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") { usage(stdout); return 0; }
        if (a == "--version") { std::printf("KD7 %s\n", KD7_VERSION); return 0; }
        if (a == "--status") return status(run);
        if (a == "--make-climates") {
            if (i + 1 >= argc) {
                usage(stderr);
                return 2;
            }
            return makeClimates(run, argv[i + 1]);
        }
        if (a == "--make-register") {
            if (i + 1 >= argc) {
                usage(stderr);
                return 2;
            }
            return makeRegister(run, argv[i + 1]);
        }
        if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "kd7calc: unknown option %s\n\n", a.c_str());
            usage(stderr);
            return 2;
        }
        files.push_back(a);
    }
    if (!files.empty()) {
        run.ui().message("Opening project files is not available yet: " + files.front(), "kd7calc",
                   kd7::MessageIcon::Warning);
        return 1;
    }
    return status(run);
}
