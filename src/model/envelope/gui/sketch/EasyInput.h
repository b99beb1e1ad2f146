#pragma once
// The start from a standard building ("Starta projekt med standardbyggnad"):
// the library's building types and their constructions, the new length,
// width and storeys, and in edit mode ("Ändringsläge") the library's
// commands: new, renamed and deleted types and constructions, the current
// project stored as a construction, the description stored. OK starts a
// project from the chosen construction scaled to the new size; the started
// project has no file of its own. The library's rules live in
// `StandardLibrary`; this window only chooses and confirms.
#include "base/Texts.h"
#include "climate/sites/SiteFiles.h"
#include "session/StandardLibrary.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>

namespace Ui {
class EasyInput;
}

class QListWidget;

namespace kd7 {

class ProjectSession;

class EasyInput : public QDialog {
    Q_OBJECT
public:
    // `started` runs after a start (the main window redraws).
    EasyInput(ProjectSession& session, std::filesystem::path library, kd7::Texts text,
              std::function<void()> started, QWidget* parent = nullptr);
    ~EasyInput() override;

    StandardLibrary& library() { return library_; }
    // The construction chosen when a type is picked, where the type has it
    // (the shipped construction in the session's language).
    void PreferConstruction(const std::string& name);
    // The panel's command in progress: 1 new type, 2 rename type, 3 delete
    // type, 4 new construction, 5 rename construction, 6 delete
    // construction; 0 with the panel closed.
    int PanelMode() const { return mode_; }
    // The climate list ("Val av ort"): the sites of the climate folder whose
    // files are there, the project's own site chosen (else the first). OK
    // gives the started project the chosen site's climate.
    void SetClimateSites(const std::filesystem::path& climateDir, const SiteReadOptions& read);
    QListWidget* sites() const { return sites_; }
    // "Lägg till simuleringsdata": the present project's summary lines
    // (mean wall U-value, heaviness and storage class, window share and the
    // internal loads by day and night) after the description.
    void AddInfo();
    void accept() override;

private:
    void fillTypes(const QString& preferred = {});
    void fillConstructions(const QString& preferred = {});
    void showConstruction();
    std::string description(const QString& construction) const;
    void openPanel(int mode);
    void panelOk();
    void setEditMode(bool on);
    QString type() const;
    QString construction() const;
    std::string say(int n, const char* fallback) const;

    ProjectSession& session_;
    kd7::Texts text_;
    std::function<void()> started_;
    QString preferredConstruction_;
    StandardLibrary library_;
    int mode_ = 0;
    std::unique_ptr<Ui::EasyInput> form_;
    QListWidget* sites_ = nullptr;
    SiteTable siteTable_;
    std::vector<int> siteRows_;  // site index of each list entry
};

}  // namespace kd7
