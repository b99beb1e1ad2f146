#pragma once
// What the horizon windows need of the program around them: the project
// and the editing state beside it,
// the dialogs and numeric input, language texts, and the steps that follow
// a committed horizon (the main window's horizon-delete entry, the
// recalculation after an input change, the heat-supply window's collector
// test). The main window implements it; tests record the calls.
#include "platform/UserDialogs.h"
#include "base/NumericInput.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace kd7 {

struct EditingState;
struct KD7module;
class ShadingFactor;
class TextTable;

class HorizonHost {
public:
    virtual ~HorizonHost() = default;
    virtual KD7module& project() = 0;
    // The windows' working state beside the project (the horizon being
    // edited).
    virtual EditingState& editing() = 0;
    virtual UserDialogs& dialogs() = 0;
    virtual const NumericInputContext& numericInput() = 0;
    virtual std::string languageText(int n) { return numericInput().text(n); }
    // The language the windows translate themselves from; none keeps the
    // designed (Swedish) captions.
    virtual const TextTable* language() { return nullptr; }

    // MNUEdit_sunDelete becomes visible.
    virtual void showHorizonDelete() = 0;
    // The standard recalculation of an input change: the change time, the
    // input-changed flag, the changed input's name and one driver run.
    virtual void inputChanged(const std::string& changedInputName) = 0;
    // TestSolarcolectorkn_Click of the heat-supply window.
    virtual void collectorHorizonChanged() = 0;
    // The year's time share in percent per outdoor-temperature class (index
    // t + 100), day part and night part, that a manual collector horizon is
    // spread over; nothing while the project has no such table.
    using ClassShares = std::array<float, 201>;
    virtual std::optional<std::pair<ClassShares, ClassShares>> yearPartOfClasses() { return std::nullopt; }
    // The folder the horizon files are offered in, and remembering it.
    virtual std::filesystem::path horizonFolder() { return {}; }
    virtual void rememberFolder(const std::filesystem::path& /*file*/) {}

    // The windows' printout of a horizon, `horizonKind` 2 the collector's:
    // the page into a PDF file the user picks, its diagram in ten-degree
    // cells when `coarse` is not 0. Without printing here the windows offer
    // no print button.
    virtual bool canPrint() { return false; }
    virtual void printHorizon(const ShadingFactor& /*horizon*/, int /*horizonKind*/, std::int16_t /*coarse*/) {}

    // The other horizon window, shown modally; the standard forms open the
    // windows of this folder. `opener` is the window that asks.
    virtual void openHorizonEditor(int horizonKind, QWidget* opener);
    virtual void openSimpleHorizon(int horizonKind, QWidget* opener);
    // Each horizon window closes the other when it opens.
    virtual void closeHorizonEditor() {}
    virtual void closeSimpleHorizon() {}
};

}  // namespace kd7
