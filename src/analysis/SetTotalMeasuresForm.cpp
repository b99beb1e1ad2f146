/*
 * Works on private copies and hands results over only when they are complete. The constructor
 * copies the project's analysis, LoadTemplate may replace that copy, and Apply runs the ticked
 * measures on a copy of the project and of the schedules before both are put back. The favourites
 * are stored first, before any measure is applied.
 */
#include "analysis/SetTotalMeasuresForm.h"

#include "analysis/MeasureApply.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <memory>

namespace kd7 {

// The members are initialised in the order the class declares them: favourites_ must stay ahead of
// context_, which moves `text` away.
SetTotalMeasuresForm::SetTotalMeasuresForm(ProjectSession& session, kd7::Texts text)
    : session_(session),
      favourites_(FavouritesOf(session.services().settings, text)),
      context_{session.services().ui, session.services().settings, session.project().building.Bv_Roof(0), std::move(text)} {
    analysis_.CopyOf(session.project().MeasuresAnalysis);
}

std::vector<std::string> SetTotalMeasuresForm::Entries() const {
    std::vector<std::string> out;
    for (int i = 1; i <= analysis_.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* m = analysis_.ÅtgärdIfAny(i);
        out.push_back(std::to_string(i) + " - " + (m ? ShownMeasureName(m->Namn, context_.text) : std::string()));
    }
    return out;
}

bool SetTotalMeasuresForm::LoadTemplate() {
    const auto file = context_.ui.chooseFile(TemplateOpenChoice(context_.settings, context_.text));
    if (!file || file->empty()) return false;
    context_.settings.Adress().Project()->SetDir(file->string());
    // The template is loaded into a second copy, so a load that throws halfway leaves analysis_
    // untouched. The folder chosen is remembered even then.
    TotalAnalysClass read(analysis_);
    try {
        read.load(*file);
    } catch (const KD7Error& e) {
        std::string t = context_.text ? context_.text(9224) : std::string();
        // An empty text, or one starting with '<', gives way to the built-in Swedish wording.
        if (t.empty() || t.front() == '<') t = "Totalmallen kunde inte läsas: ";
        context_.ui.message(t + file->string() + "\n" + ReasonIn(e, context_.text), "KD7", MessageIcon::Warning);
        return false;
    }
    read.SparaMall_filnamn = file->string();
    analysis_.CopyOf(read);
    return true;
}

SetTotalMeasuresForm::Outcome SetTotalMeasuresForm::Apply(const std::vector<bool>& ticked) {
    Outcome out;
    ProgramSettings& settings = session_.services().settings;
    StoreFavourites(settings, favourites_);
    auto copy = std::make_unique<KD7module>(session_.project());
    ShemaGrupp schedules(settings.GS());
    MeasureRunState run;
    // A short `ticked` leaves the remaining measures out, and surplus ticks are ignored.
    const int n = std::min<int>(analysis_.AntalÅtgärder, static_cast<int>(ticked.size()));
    // An abort flagged in the run ends the loop, but the measures already applied are still taken
    // over below.
    for (int k = 0; k < n && !run.Pl_TotalAnalysAvbryt; ++k) {
        if (!ticked[static_cast<std::size_t>(k)] || !analysis_.ÅtgärdIfAny(k + 1)) continue;
        SetTotalAnalysFaktorer(analysis_, k + 1, {*copy, &schedules, session_.services().heatPlants,
                               session_.services().text}, run);
        ++out.applied;
    }
    out.notices = run.notices;
    if (out.applied > 0) {
        session_.project() = *copy;
        settings.GS() = schedules;
        session_.SetChangeTime();
        out.changed = true;
    }
    if (!out.notices.empty()) {
        std::string all;
        for (const std::string& t : out.notices) all += (all.empty() ? "" : "\n") + t;
        context_.ui.message(all, TextOrDefault(context_.text, 10268, "Välj totalmetods åtgärder"), MessageIcon::Warning);
    }
    session_.Calculate("Totalanalys kopletering", 2);
    return out;
}

}  // namespace kd7
