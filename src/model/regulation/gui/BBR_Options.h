#pragma once
// "BBR beräkningens inställningar": the options of the project's regulation
// check. Thin over `BBR_OptionsPresenter`: a user change goes to the
// presenter, which runs the handlers it sets off, and the window then shows
// the presenter's view with its own signals blocked, so that nothing set
// from code runs a handler twice. OK hands the working copy to the caller
// (`accepted`; it replaces the project's check and recalculates); Cancel and
// the close box drop it.
#include "model/regulation/BBR_OptionsPresenter.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kd7 {

class TextTable;

class WebBrowser;

class BBR_Options : public QDialog {
    Q_OBJECT
public:
    // `standardFile` is where "Sätt standardvärden" writes and "Hämta
    // standardvärden" reads; `page` the authority's page (empty: not set up).
    BBR_Options(const BBR_Class& project, BBR_OptionsFacts facts, NumericInputContext numbers,
                std::filesystem::path standardFile, WebBrowser* browser, std::string page, QWidget* parent = nullptr);
    ~BBR_Options() override;
    // The captions in the program's language.
    void Translate(const TextTable& texts);

    const BBR_OptionsPresenter& presenter() const { return *p_; }
    // The working copy as OK leaves it.
    const BBR_Class& Result() const { return p_->Work(); }

    QComboBox* VerCom() const { return verCom_; }
    QComboBox* BuiCom() const { return buiCom_; }
    QComboBox* ZonCom() const { return zonCom_; }
    QLineEdit* Factor() const { return factor_; }
    QLabel* FactorTip() const { return factorTip_; }
    QLineEdit* AirFlowVal() const { return airFlowVal_; }
    QLabel* Requirement(int i) const { return req_.at(static_cast<std::size_t>(i)); }
    QCheckBox* BEN_Use() const { return benUse_; }
    QPushButton* BEN_Option() const { return benOption_; }
    class BEN_Options* BenWindow() const;
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    QAction* MNUGet() const { return get_; }
    QAction* MNUSet() const { return set_; }
    // "PE tal": the project's own primary-energy factors and weights.
    QPushButton* PE_Command() const { return peCommand_; }

signals:
    // "PE tal" pressed: the owner opens the factor window for the edition the
    // working copy has chosen.
    void peFactorsRequested(int version);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of `build`, in the order they create and wire the controls.
    void buildBenInputs(QVBoxLayout* top, QGridLayout* g, int& row);
    QButtonGroup* buildPropertyElectricity(QVBoxLayout* top);
    void connectControls(QButtonGroup* modes);
    void build();
    void render();
    void message(const std::string& text);

    std::unique_ptr<BBR_OptionsPresenter> p_;
    NumericInputContext numbers_;
    std::filesystem::path standardFile_;
    WebBrowser* browser_ = nullptr;
    std::string page_;

    QComboBox *verCom_ = nullptr, *buiCom_ = nullptr, *zonCom_ = nullptr, *airFlowSel_ = nullptr, *benVal_ = nullptr;
    QLabel *zonComLabel_ = nullptr, *factorLabel_ = nullptr, *factorHint_ = nullptr, *factorTip_ = nullptr;
    QCheckBox *zonAuto_ = nullptr, *stor_ = nullptr, *storAuto_ = nullptr, *el_ = nullptr, *elAuto_ = nullptr;
    QCheckBox *dvutAuto_ = nullptr, *powerAuto_ = nullptr;
    QLineEdit *airFlowVal_ = nullptr, *dvut_ = nullptr, *power_ = nullptr, *cool_ = nullptr, *benVersion_ = nullptr,
              *factor_ = nullptr;
    QLabel *benLabel5_ = nullptr, *benLabel3_ = nullptr;
    QCheckBox* benUse_ = nullptr;
    QPushButton* benOption_ = nullptr;
    QPushButton* peCommand_ = nullptr;
    std::array<QRadioButton*, 2> shareMode_{};
    std::array<QLineEdit*, 3> share_{};
    std::array<QLabel*, 3> shareLabel_{}, shareAct_{}, req_{};
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *page_btn_ = nullptr;
    QAction *get_ = nullptr, *set_ = nullptr;
    // The program's language once the window is translated.
    const TextTable* texts_ = nullptr;
};

}  // namespace kd7
