#pragma once
// What the window "Välj totalmetods åtgärder" (`Set_totalmeasures`) shows
// and does: the measures of its own copy of the project's measures
// analysis, another template in its place ("Välj åtgärdspaket", the
// template and favourite commands), and "Lägg in åtgärderna": the ticked
// measures applied to the open project in list order, the project marked
// changed and calculated. The copy never goes back into the project; the
// favourites go back to the settings with "Lägg in åtgärderna".
#include "analysis/AnalysisTemplates.h"
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class ProjectSession;

class SetTotalMeasuresForm {
public:
    explicit SetTotalMeasuresForm(ProjectSession& session, kd7::Texts text = {});

    TotalAnalysClass& analysis() { return analysis_; }
    FavouriteList& favourites() { return favourites_; }
    TemplateContext& context() { return context_; }

    // One entry per measure of the copy: "<i> - <name>".
    std::vector<std::string> Entries() const;
    // "Välj åtgärdspaket": a template read into the copy (its file name
    // kept in it). False when nothing was read; the list is as it was.
    bool LoadTemplate();

    struct Outcome {
        int applied = 0;
        bool changed = false;
        std::vector<std::string> notices;
    };
    // "Lägg in åtgärderna": `ticked`[k] stands for measure k + 1. The
    // measures go onto a copy of the project (and of the schedules), which
    // replaces the project once all are in; a throw on the way leaves the
    // project as it was. The run's notices are told. The project is
    // calculated twice, also with nothing ticked.
    Outcome Apply(const std::vector<bool>& ticked);

private:
    ProjectSession& session_;
    TotalAnalysClass analysis_;
    FavouriteList favourites_;
    TemplateContext context_;
};

}  // namespace kd7
