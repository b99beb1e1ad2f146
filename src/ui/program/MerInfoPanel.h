#pragma once
// The update window's "Mer information" panel: the site's version log as a
// list, one entry a build. The site is asked in a worker thread so the
// window stays live; without network the panel says so and the list stays
// empty. `listed` tells when the answer is in. The layout is MerInfoPanel.ui.
#include "platform/HttpClient.h"
#include "settings/startup/VersionLog.h"

#include <QFrame>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QThread;

namespace Ui {
class MerInfoPanel;
}

namespace kd7 {

class TextTable;

class MerInfoPanel : public QFrame {
    Q_OBJECT
public:
    // `address`: the base address of the product web site.
    MerInfoPanel(std::string address, HttpClient::Options http, const TextTable* texts, QWidget* parent = nullptr);
    ~MerInfoPanel() override;

    // "Mer information om uppdateringarna": the panel shown and the log asked
    // for (again after an answer; not while one is awaited).
    void start();
    bool busy() const { return worker_ != nullptr; }
    const VersionLogOutcome& outcome() const { return outcome_; }

    QComboBox* MerInfo_Combo;
    QLabel* MerInfo_State;
    QPushButton* MerInfo_Avbryt_Command;

signals:
    void listed();

private:
    void showOutcome();
    std::string text(int n, const char* builtIn) const;

    std::unique_ptr<Ui::MerInfoPanel> ui_;
    std::string address_;
    HttpClient::Options http_;
    const TextTable* texts_;
    VersionLogOutcome outcome_;
    QThread* worker_ = nullptr;
};

}  // namespace kd7
