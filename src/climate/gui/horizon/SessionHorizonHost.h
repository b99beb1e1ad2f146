#pragma once
// The horizon windows' view of the open program: the session's project,
// its editing state, the dialogs and the recalculation after OK. The
// climate menu's horizon and the heat-supply window's collector horizon
// open the same windows through it, and their printout goes into a PDF
// file the user picks.
#include "climate/gui/horizon/HorizonHost.h"
#include "session/ProjectSession.h"

#include <functional>
#include <string>
#include <utility>

namespace kd7 {

class SessionHorizonHost final : public HorizonHost {
public:
    // `changed` marks an input change by name and recalculates;
    // `collectorChanged`, when given, follows a committed collector horizon
    // (else it counts as the change "Horizontalshading 2").
    SessionHorizonHost(ProjectSession& session, const NumericInputContext& numbers, const TextTable* texts,
                       std::function<void(const std::string&)> changed, std::function<void()> showDelete,
                       std::function<void()> collectorChanged = {})
        : session_(session), numbers_(numbers), texts_(texts), changed_(std::move(changed)),
          showDelete_(std::move(showDelete)), collectorChanged_(std::move(collectorChanged)) {}
    KD7module& project() override { return session_.project(); }
    EditingState& editing() override { return session_.editing(); }
    UserDialogs& dialogs() override { return session_.services().ui; }
    const NumericInputContext& numericInput() override { return numbers_; }
    const TextTable* language() override { return texts_; }
    void showHorizonDelete() override {
        if (showDelete_) showDelete_();
    }
    void inputChanged(const std::string& name) override { changed_(name); }
    void collectorHorizonChanged() override {
        if (collectorChanged_) collectorChanged_();
        else changed_("Horizontalshading 2");
    }
    bool canPrint() override { return true; }
    void printHorizon(const ShadingFactor& horizon, int horizonKind, std::int16_t coarse) override;

private:
    ProjectSession& session_;
    const NumericInputContext& numbers_;
    const TextTable* texts_;
    std::function<void(const std::string&)> changed_;
    std::function<void()> showDelete_;
    std::function<void()> collectorChanged_;
};

}  // namespace kd7
