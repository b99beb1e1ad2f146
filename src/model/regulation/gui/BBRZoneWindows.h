#pragma once
// Two small windows of the regulation room: the climate-zone question
// `BBRASK` (modal; over `BBRZoneQuestion`) and the regulation text viewer
// `BBR` (caption "BBR 2006:12"), which shows the pages of the regulation
// text as pictures from the program's data folder and says so when a page
// is not shipped.
#include "base/Texts.h"
#include "model/regulation/BBRZoneQuestion.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kd7 {

class ProgramSettings;
class ProjectSession;

class BBRASK : public QDialog {
    Q_OBJECT
public:
    // Its texts in the language of `texts` (none: the built-in Swedish).
    explicit BBRASK(BBRZoneQuestion question, QWidget* parent = nullptr, kd7::Texts texts = {});
    const BBRZoneQuestion& question() const { return q_; }
    QCheckBox* BBRZon() const { return zon_; }
    QRadioButton* BBR2006_Option(int i) const { return o2006_.at(static_cast<std::size_t>(i)); }
    QRadioButton* BBR2008_Option(int i) const { return o2008_.at(static_cast<std::size_t>(i)); }
    QPushButton* Ok() const { return ok_; }
    QPushButton* Skip() const { return skip_; }

private:
    BBRZoneQuestion q_;
    QCheckBox* zon_ = nullptr;
    std::array<QRadioButton*, 2> o2006_{};
    std::array<QRadioButton*, 3> o2008_{};
    QPushButton *ok_ = nullptr, *skip_ = nullptr;
};

// Makes the session's climate loaders ask with `BBRASK` (over `parent`)
// when the setting `GetBBRZone` says so and a loaded file gives no zone on
// the 2008 map: the answer goes into the loaded tables and, when they are the
// open project's, into its site zones; the box's value into the setting.
void InstallZoneQuestion(ProjectSession& session, ProgramSettings& settings, QWidget* parent);
// The loaders ask nothing again (the window and settings may go).
void RemoveZoneQuestion(ProjectSession& session);
// Keeps the setting `GetBBRZone` for the next start.
void StoreZoneSetting(ProgramSettings& settings);

class BBR : public QDialog {
    Q_OBJECT
public:
    // `pages` is the folder of the page pictures BBR_page_0.png .. BBR_page_4.png.
    BBR(std::filesystem::path pages, kd7::Texts texts, QWidget* parent = nullptr);
    QListWidget* SelText() const { return list_; }
    QLabel* TextImage() const { return page_; }
    int ShownPage() const { return shown_; }

private:
    void showPage(int i);
    std::filesystem::path pages_;
    kd7::Texts texts_;
    QListWidget* list_ = nullptr;
    QLabel* page_ = nullptr;
    int shown_ = -1;
};

}  // namespace kd7
