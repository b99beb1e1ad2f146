#pragma once
// What a room's commands may ask of the main window: the open project and
// the program's services, the window that parents theirs, the program
// windows opened once each, the editors' commit into the project and the
// result window. `CommandContext` gives a room's registration these under
// short names; the main window implements `CommandHost`.
#include "editors/EditorCommit.h"
#include "ui/commands/CommandRows.h"
#include "ui/mainwindow/UiState.h"
#include "ui/mainwindow/MainWindowServices.h"

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QDialog;
class QWidget;

namespace kd7 {

struct NumericInputContext;
struct PageFormSources;
class ResultWindow;
class ResultPresenter;
struct MainOptions;
class MultiCalkyl;
struct BBRText13Sheet;

// While a combined run's results window shows the combination as the
// program's result: the floor area it stands for, the printouts' page head
// and the compliance report's explanation of the combination's limits
// (`primary`: the primary-energy editions' sheet). A run of the open
// project ends it.
struct CombinedResult {
    std::optional<float> area;
    std::function<PageFormSources(PageFormSources)> head;
    std::function<void(BBRText13Sheet&, bool primary)> report;
};

class CommandHost {
public:
    virtual ~CommandHost() = default;
    virtual QWidget* parentWindow() = 0;
    virtual MainWindowServices& services() = 0;
    virtual UiState& uiState() = 0;
    // A language text; empty where the language has none.
    virtual std::string text(int n) const = 0;
    virtual char decimalChar() const = 0;
    virtual const NumericInputContext& numbers() = 0;
    // A program window opened once: made by `make` when none of that name is open.
    virtual void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) = 0;
    virtual QDialog* programWindow(const std::string& name) const = 0;
    // The place the main window keeps an open window of that name in (made
    // empty when none), and its release when the window closes.
    virtual QPointer<QDialog>& windowPlace(const std::string& name) = 0;
    virtual void forgetWindow(const std::string& name) = 0;
    // The main menus off while the input window is open; on again when it
    // ends, however it ends (OK, Cancel, its close, its deletion), once the
    // last window that locked them has ended.
    virtual void lockMenusWhileOpen(QDialog& window) = 0;
    virtual EditorCommitHooks commitHooks(const std::function<void()>& store, int runs) = 0;
    virtual void afterProjectChange(bool calculated) = 0;
    // The result window shown with the project (`calculated`: a run has just ended).
    virtual void showResults(bool calculated) = 0;
    virtual ResultWindow* resultWindow() const = 0;
    // The result window with a diagram type shown in its day and night pictures.
    virtual ResultWindow* showDiagramType(int type) = 0;
    virtual QAction* item(const std::string& name) const = 0;
    // Runs another item's command.
    virtual void runCommand(const std::string& name) = 0;
    // Captions and states again (the main window's activation).
    virtual void activate() = 0;
    // The program's language has changed: the open windows that set their
    // texts as they are built are built anew in it.
    virtual void languageChanged() = 0;
    virtual bool developerMode() const = 0;
    // The translators' language-file tool for the window of that name.
    virtual void openFormhandler(const std::string& windowName) = 0;
    // The page head of the printouts (the combination's while one is the result).
    virtual PageFormSources resultPageSources() const = 0;
    // The floor area the result stands for.
    virtual float resultArea() const = 0;
    virtual CombinedResult& combinedResult() = 0;
    // The program's stored comparison of alternatives.
    virtual MultiCalkyl& comparison() = 0;
    // 1 while the building in memory belongs to a measures analysis.
    virtual std::int16_t& analysisState() = 0;
    // The change an editor's OK named, until its calculation runs.
    virtual std::string& pendingChange() = 0;
    // The command window's debug switch (-1 on).
    virtual std::int16_t& debugFlag() = 0;
    // The result window's presenter; nullptr before a project is shown.
    virtual ResultPresenter* resultPresenter() const = 0;
    // The size of the document area the result window lies in.
    virtual QSize documentAreaSize() const = 0;
    // True while a print job runs: every print command is off meanwhile.
    virtual bool& printJob() = 0;
    // The program-wide values the options window writes.
    virtual MainOptions& mainOptions() = 0;
    virtual bool hasCommand(const std::string& name) const = 0;
    // The export items of the File menu arranged again after the export settings.
    virtual void arrangeExportMenu() = 0;
};

// The base of a room's registration: the host's offers under the names the
// actions use. It lives as long as the command table (`CommandTable::keep`).
class CommandContext {
public:
    explicit CommandContext(CommandHost& host) : host_(host), s_(host.services()), ui_(host.uiState()) {}
    virtual ~CommandContext() = default;
    CommandContext(const CommandContext&) = delete;
    CommandContext& operator=(const CommandContext&) = delete;

protected:
    // The room's table into the program's (`Room`: the room's command class).
    template <class Room>
    void addRows(CommandTable& table, const char* room, std::span<const CommandRow<Room>> rows) {
        using N = CommandNeeds;
        const N available = (s_.session ? N::Project : N::None) | (s_.settings ? N::Settings : N::None) |
                            (s_.registry ? N::Registry : N::None) | (s_.dialogs ? N::Dialogs : N::None);
        AddRows(table, static_cast<Room&>(*this), room, rows, available);
    }
    QWidget* window() const { return host_.parentWindow(); }
    std::string text(int n) const { return host_.text(n); }
    char decimalChar() const { return host_.decimalChar(); }
    const NumericInputContext& numbers() { return host_.numbers(); }
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
        host_.showProgramWindow(name, make, modal);
    }
    QDialog* programWindow(const std::string& name) const { return host_.programWindow(name); }
    // The window of that name when the user has it open: one kept hidden
    // (the sketch while the tables take over) is not open, so nothing is
    // taken from it or written into it.
    QDialog* openProgramWindow(const std::string& name) const {
        QDialog* w = programWindow(name);
        return w && w->isVisible() ? w : nullptr;
    }
    void lockMenusWhileOpen(QDialog& w) { host_.lockMenusWhileOpen(w); }
    EditorCommitHooks commitHooks(const std::function<void()>& store, int runs = 1) {
        return host_.commitHooks(store, runs);
    }
    void afterProjectChange(bool calculated = false) { host_.afterProjectChange(calculated); }
    // The open project calculated under the busy pointer, the change named.
    void calculateBusy(const std::string& changedInput, int times = 1);
    void showResults(bool calculated) { host_.showResults(calculated); }
    ResultWindow* resultWindow() const { return host_.resultWindow(); }
    QAction* item(const std::string& name) const { return host_.item(name); }
    void run(const std::string& name) { host_.runCommand(name); }
    bool developerMode() const { return host_.developerMode(); }
    bool hasCommand(const std::string& name) const { return host_.hasCommand(name); }
    float resultArea() const { return host_.resultArea(); }
    PageFormSources resultPageSources() const;
    void setVisible(const char* name, bool visible);
    void setEnabled(const char* name, bool enabled);
    static QString Q(const std::string& s) { return QString::fromStdString(s); }

    CommandHost& host_;
    MainWindowServices& s_;
    UiState& ui_;
};

}  // namespace kd7
