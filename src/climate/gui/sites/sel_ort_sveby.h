#pragma once
// "Val av ort" over the standard-climate sites: a list by name or from
// south to north, a map, the year of the standard climate (test years whose
// folder is missing are not available) and two special-site buttons. OK (or
// a special site) puts the site into the project, loads its climate and
// calculates twice; opening and Cancel change nothing.
#include "base/Texts.h"
#include "climate/sites/SiteFiles.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kd7 {

class ProjectSession;
class SiteMap;
class SVEBY16_DataClass;

class sel_ort_sveby : public QDialog {
    Q_OBJECT
public:
    struct Services {
        ProjectSession& session;
        std::filesystem::path climateDir;
        kd7::Texts text;
        std::function<void()> afterCalculation;
    };
    explicit sel_ort_sveby(Services services, QWidget* parent = nullptr);

    // The site shown (1..n), 0 while none.
    int shownSite() const { return site_; }
    int shownYear() const;
    const std::vector<int>& order() const { return order_; }
    SiteMap* map() const { return karta_; }
    void accept() override;

private:
    const SVEBY16_DataClass& sites() const;
    void fillList(bool southToNorth);
    void showSite(int site);
    void chooseSpecial(int i);

    Services s_;
    StandardClimateFolders folders_;
    std::vector<int> order_;  // list row -> site number
    int site_ = 0;
    QListWidget* list_ = nullptr;
    std::array<QRadioButton*, 5> years_{};
    QLabel *name_ = nullptr, *lan_ = nullptr, *bbr_ = nullptr, *latLong_ = nullptr, *file_ = nullptr;
    QWidget* frame_ = nullptr;
    SiteMap* karta_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kd7
