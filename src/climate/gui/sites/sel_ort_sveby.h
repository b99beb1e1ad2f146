#pragma once
// "Val av ort": every site the program can calculate on, by climate source
// ("Klimatkälla"): the standard-climate sites (a list by name or from south
// to north, a map, the year of the standard climate, test years whose
// folder is missing are not available, and two special-site buttons), the
// six built-in sites, the numbered climate files of the climate folder and
// the project's own climate when it has one. A site whose files are
// missing is greyed with the reason; choosing it says in one message which
// file to place in which folder and offers the climate-folder locator. OK
// (or a special site) puts the site into the project, loads its climate and
// calculates twice; opening and Cancel change nothing.
#include "base/Texts.h"
#include "climate/sites/SiteFiles.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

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
        SiteReadOptions read;  // how the climate folder's own files are read
        // The climate-folder locator: the folder the user points out (and
        // the program now uses), nothing when cancelled.
        std::function<std::optional<std::filesystem::path>()> locateClimateFolder;
    };
    // The climate sources, in the order of the list "Klimatkälla".
    enum class Source { Standard, BuiltIn, Files, Own };

    explicit sel_ort_sveby(Services services, QWidget* parent = nullptr);

    Source source() const { return source_; }
    // The standard-climate site shown (1..n), 0 while none.
    int shownSite() const { return source_ == Source::Standard ? site_ : 0; }
    // The built-in site or climate file shown (an index of `files()`), -1 while none.
    int shownEntry() const { return source_ == Source::BuiltIn || source_ == Source::Files ? entry_ : -1; }
    int shownYear() const;
    const std::vector<int>& order() const { return order_; }
    const SiteTable& files() const { return table_; }
    // What the site of a list row lacks; empty when it can be calculated on.
    std::vector<NeededClimateFile> missingOfRow(int row) const;
    SiteMap* map() const { return karta_; }
    void accept() override;

private:
    const SVEBY16_DataClass& sites() const;
    std::string text(int n, const char* builtIn) const;
    QString caption(int n, const char* builtIn) const;
    // The window's parts, as they are laid out.
    void addSiteList(QVBoxLayout& layout);
    void addYearFrame(QVBoxLayout& layout);
    void addSiteFrame(QVBoxLayout& layout);
    void addButtons(QVBoxLayout& layout);
    void addMap(QHBoxLayout& layout);
    void openOnProjectSite();
    char sign() const;
    void readFolder();
    void chooseSource(Source s);
    void fillList();
    void showRow(int row);
    void showSite(int site);
    void showEntry(int index);
    void showState(const std::vector<NeededClimateFile>& missing);
    void chooseSpecial(int i);
    // One message about the missing files; with the locator the user may
    // point out another climate folder, which is then listed.
    void tellMissing(const std::string& siteName, const std::vector<NeededClimateFile>& missing);
    void finish(int outcome);

    Services s_;
    StandardClimateFolders folders_;
    SiteTable table_;
    Source source_ = Source::Standard;
    std::vector<int> order_;  // list row -> standard-climate site number
    std::vector<int> rows_;   // list row -> entry of `table_` (built-in and file sources)
    std::vector<std::vector<NeededClimateFile>> missing_;  // by list row
    int site_ = 0;
    int entry_ = -1;
    bool southToNorth_ = false;
    QComboBox* sourceBox_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* orderRow_ = nullptr;
    QWidget* yearFrame_ = nullptr;
    QWidget* specialRow_ = nullptr;
    std::array<QRadioButton*, 5> years_{};
    QLabel *name_ = nullptr, *lan_ = nullptr, *bbr_ = nullptr, *latLong_ = nullptr, *file_ = nullptr,
           *state_ = nullptr;
    QWidget* frame_ = nullptr;
    SiteMap* karta_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kd7
