#pragma once
// "Val av ort": the site from the climate folder's files, in a list and on
// two maps (Sweden, Estonia). OK puts a changed site into the project,
// loads its climate and calculates twice (session/SiteSelection.h); the
// same site changes nothing; Cancel leaves the project as it was. The OK
// button is available only while a site is shown.
#include "base/Texts.h"
#include "climate/sites/SiteFiles.h"
#include "session/SiteSelection.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace kd7 {

class ProjectSession;
class SiteMap;

class sel_ort : public QDialog {
    Q_OBJECT
public:
    struct Services {
        ProjectSession& session;
        std::filesystem::path climateDir;
        SiteReadOptions read;
        kd7::Texts text;
        std::function<void()> afterCalculation;  // the main window's redraw
        // "nomap" / "Wievmap": the main window closes this window, opens
        // the other site window and remembers the choice.
        std::function<void()> switchWindow;
        // "BBRZon": whether a climate file without zones asks for them; set
        // and stored on OK, before the climate is loaded. No setting, no box.
        std::int16_t* askZone = nullptr;
        std::function<void()> storeAskZone;
    };
    explicit sel_ort(Services services, QWidget* parent = nullptr) : sel_ort(std::move(services), true, parent) {}

    // False when the climate folder had nothing to list (said already).
    bool usable() const { return !table_.folderEmpty; }
    int currentSite() const { return current_; }
    const SiteTable& table() const { return table_; }
    SiteMap* swedenMap() const { return karta_; }
    void accept() override;

protected:
    // Without maps the window is "sel_ort_int": the site and a correction of
    // the climate's outdoor temperature.
    sel_ort(Services services, bool maps, QWidget* parent);
    const Services& services() const { return s_; }
    QCheckBox* correctionBox() const { return correction_; }
    QLineEdit* correctionValue() const { return correctionValue_; }
    void accepted(SiteChoiceOutcome out);
    void storeAskZone();
    // The program's decimal sign, in which the window shows its figures.
    char sign() const;

private:
    std::string text(int n) const;
    QString caption(int n, const char* builtIn) const;
    // The constructor's steps.
    void buildSiteFrame(QVBoxLayout* left);
    void buildCorrection(QVBoxLayout* left);
    QPushButton* buildButtons(QVBoxLayout* left, bool maps);
    void buildMaps(QHBoxLayout* top);
    void readSites();
    void fillList();
    void showSite(int index);
    void pickNearest(double x, double y);

    Services s_;
    SiteTable table_;
    std::vector<int> rows_;  // list row -> site index
    int current_ = -1;
    QListWidget* list_ = nullptr;
    QCheckBox* older_ = nullptr;
    QCheckBox* askZone_ = nullptr;
    QLabel *name_ = nullptr, *id_ = nullptr, *description_ = nullptr, *lat_ = nullptr, *long_ = nullptr,
           *mean_ = nullptr;
    SiteMap *karta_ = nullptr, *estonia_ = nullptr;
    QLineEdit *pointerLong_ = nullptr, *pointerLat_ = nullptr;  // the pointer on a map
    QPushButton* ok_ = nullptr;
    QCheckBox* correction_ = nullptr;
    QLineEdit* correctionValue_ = nullptr;
};

// "Val av ort" without maps: the same list and OK, and "Korr av temp", a
// fixed correction of the climate's outdoor temperature in degrees for both
// user-day types. Opening only reads the project; a changed correction
// alone loads the climate again and calculates.
class sel_ort_int : public sel_ort {
    Q_OBJECT
public:
    explicit sel_ort_int(Services services, QWidget* parent = nullptr);
    void accept() override;
};

}  // namespace kd7
