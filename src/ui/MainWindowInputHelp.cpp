// The main window's items for the schedule list and the reference-value
// helpers: each window writes the project only through the callback it is
// given here, which marks the change and recalculates once.
#include "ui/MainWindow.h"

#include "model/loads/PersonHeat.h"
#include "model/loads/gui/PersonActivityWindow.h"
#include "session/ProjectSession.h"
#include "settings/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/ScheduleList.h"
#include "settings/gui/ScheduleListWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/LanguageTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kd7 {

void MainWindow::connectInputHelpCommands() {
    if (!s_.session || !s_.settings) return;
    auto& c = commands_;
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
        }, false);
    };
    c["MNUEdit_percalc"] = [this] {
        Adress& adr = s_.settings->Adress();
        const std::filesystem::path dir = adr.DirName("People");
        std::filesystem::path file = dir / adr.FileName("People");
        if (!std::filesystem::exists(file)) file = dir / "People [Svenska].KDI";
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<PersonActivity> table = ReadPersonActivities(bytes);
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

}  // namespace kd7
