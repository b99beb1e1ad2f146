// The main window's items for the schedule list and the reference-value
// helpers: each window writes the project only through the callback it is
// given here, which marks the change and recalculates once.
#include "ui/MainWindow.h"

#include "model/loads/PersonHeat.h"
#include "model/loads/SommarDeffClass.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/WindowList.h"
#include "model/loads/gui/InputHelpWindow.h"
#include "model/loads/gui/PersonActivityWindow.h"
#include "model/loads/gui/SommarDeffWindow.h"
#include "climate/ClimateTables.h"
#include "results/balance/PersonSolarGains.h"
#include "results/gui/balance/Persol.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ScheduleList.h"
#include "settings/gui/ScheduleListWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/LanguageTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kd7 {

namespace {
// A shipped description file of the program's language, else the Swedish one.
std::string DescriptionFile(Adress& adr, const char* kind, std::filesystem::path& file) {
    const std::filesystem::path dir = adr.DirName(kind);
    file = dir / adr.FileName(kind);
    if (!std::filesystem::exists(file)) file = dir / (std::string(kind) + " [Svenska].KDI");
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

void MainWindow::connectInputHelpCommands() {
    if (!s_.session || !s_.settings) return;
    auto& c = commands_;
    // Modal: its OK writes the working copy into the project it was made
    // from, so no other project may be opened meanwhile.
    c["MnuSchema"] = [this] {
        showProgramWindow("Schema_Viewer", [this]() -> QDialog* {
            const KD7module& p = s_.session->project();
            ScheduleListFlags f;
            f.fanWeekend = p.ventilation.HVACDAY == 1;
            f.loadWeekend = p.loads.Pl_SplitLoads == 1;
            f.roomTypes = static_cast<int>(p.loads.Ll_Max_rumstyper);
            f.separateSummer = [this](int d, int k, int r) {
                return s_.session->project().loads.LI_Different_in_Year(d, k, r) != 0;
            };
            auto commit = [this](const ShemaGrupp& working) {
                const EditorCommitHooks h = commitHooks([this, working] { s_.settings->GS() = working; });
                h.changed("Schema");
                h.calculate();
            };
            auto* w = new ScheduleListWindow(ScheduleListModel(s_.settings->GS(), std::move(f)),
                                             s_.session->services().ui, [this](int n) { return text(n); }, commit,
                                             this);
            w->setObjectName("Schema_Viewer");
            return w;
        }, true);
    };
    c["MNUTypeIndata"] = [this] { openInputHelp(); };
    c["MNUEdit_percalc"] = [this] {
        std::filesystem::path file;
        std::vector<PersonActivity> table = ReadPersonActivities(DescriptionFile(s_.settings->Adress(), "People", file));
        if (table.empty()) {
            const std::string t = text(9264);
            s_.session->services().ui.message((t.empty() ? "Aktivitetstabellen saknas eller är tom:" : t) + "\n" +
                                              file.string());
            return;
        }
        showProgramWindow("PerList", [this, table = std::move(table)]() mutable -> QDialog* {
            auto store = [this](float v) {
                const EditorCommitHooks h =
                    commitHooks([this, v] { s_.session->project().loads.Lv_PersonHeat = v; });
                h.changed("Personbelastningslista");
                h.calculate();
            };
            auto* w = new PersonActivityWindow(std::move(table), s_.session->services().ui,
                                               [this](int n) { return text(n); }, store, this);
            w->setObjectName("PerList");
            return w;
        }, true);
    };
}

void MainWindow::openInputHelp() {
    showProgramWindow("SetIndata", [this]() -> QDialog* {
        std::filesystem::path file;
        // An empty or missing table leaves its lists empty; the other tabs work.
        std::vector<WindowType> windows = ReadWindowTable(DescriptionFile(s_.settings->Adress(), "Window", file));
        std::vector<PersonActivity> people = ReadPersonActivities(DescriptionFile(s_.settings->Adress(), "People", file));
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        InputHelpWindow::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign, {}, {}};
        // A window value goes into the open window editor, else the open
        // overview's draft, else the building input.
        svc.windowValue = [this, sign](int part, bool u, float v) {
            auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
            if (part < 4) {
                if (auto* e = o ? o->findChild<Kon_win*>("Kon_win") : nullptr) {
                    e->takeWindowValue(part, u, WindowValueText(v, sign));
                    return;
                }
                PutWindowValue(o ? o->presenter().draft.building : s_.session->project().building, part, u, v);
                return;
            }
            BuildingInput& b = o ? o->presenter().draft.building : s_.session->project().building;
            b.Bv_Roof(u ? 6 : 5) = v;
        };
        svc.closed = [this](bool written) {
            if (!written) return;
            const EditorCommitHooks h = commitHooks([] {});
            h.changed("Setindata 1");
            h.calculate();
        };
        auto* w = new InputHelpWindow(s_.session->project(), s_.settings->GS(), std::move(windows), std::move(people),
                                      std::move(svc), this);
        return w;
    }, true);
}

void MainWindow::openPersonSolarGains() {
    showProgramWindow("Persol", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const char sign = s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
        return new Persol(PersonSolarGainsOf(p.results), p.run.Pl_SplitAny != 0, sign, this);
    }, false);
}

void MainWindow::openSummerPeriods() {
    showProgramWindow("SommarDeff", [this]() -> QDialog* {
        // The window edits a copy of the project's definition; what it shows
        // when it closes is the project's, filed with it at the next save.
        auto periods = std::make_shared<SommarDeffClass>(s_.session->project().loads.SummerPeriods);
        const char sign = s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
        // The chart spreads the project's climate as it is when the window opens.
        const ClimateTables& k = s_.session->project().climate.tables;
        SommarDeffWindow::Climate climate;
        auto share = std::make_shared<DynArray<float, 3>>(k.Kv_MonthPartOfClass);
        auto hours = std::make_shared<ClassHoursTable>(k.Kl_ClassHours);
        climate.monthShare = [share](int m, int t) { return (*share)(0, m, t); };
        // Level 1: the climate's own class hours, before any smoothing.
        climate.classHours = [hours](int part, int t) { return (*hours)(part, 1, t); };
        for (int t = -100; t <= 100; ++t)
            if (k.Kl_ClassHours(1, 1, t) + k.Kl_ClassHours(2, 1, t) > 0) {
                if (climate.highest < climate.lowest) climate.lowest = t;
                climate.highest = t;
            }
        auto* w = new SommarDeffWindow(periods, sign, std::move(climate), this);
        connect(w, &QDialog::finished, this, [this, periods] {
            SommarDeffClass& kept = s_.session->project().loads.SummerPeriods;
            if (kept == *periods) return;
            kept = *periods;
            s_.session->SetChangeTime();
        });
        return w;
    }, false);
}

}  // namespace kd7
