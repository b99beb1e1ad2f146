#pragma once
// "Val av ort": the site from the climate folder's files, in a list and on
// two maps (Sweden, Estonia). OK puts a changed site into the project,
// loads its climate and calculates twice (session/SiteSelection.h); the
// same site changes nothing; Cancel leaves the project as it was. The OK
// button is available only while a site is shown.
#include "climate/SiteFiles.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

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
        std::function<std::string(int)> text;
        std::function<void()> afterCalculation;  // the main window's redraw
    };
    explicit sel_ort(Services services, QWidget* parent = nullptr);

    // False when the climate folder had nothing to list (said already).
    bool usable() const { return !table_.folderEmpty; }
    int currentSite() const { return current_; }
    const SiteTable& table() const { return table_; }
    SiteMap* swedenMap() const { return karta_; }
    void accept() override;

private:
    void fillList();
    void showSite(int index);
    void pickNearest(double x, double y);

    Services s_;
    SiteTable table_;
    std::vector<int> rows_;  // list row -> site index
    int current_ = -1;
    QListWidget* list_ = nullptr;
    QCheckBox* older_ = nullptr;
    QLabel *name_ = nullptr, *id_ = nullptr, *description_ = nullptr, *lat_ = nullptr, *long_ = nullptr,
           *mean_ = nullptr;
    SiteMap *karta_ = nullptr, *estonia_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kd7
