#pragma once
// The window "Specifik energianvändning" of the older rule sets (BBR 15 to
// BBR 24 and the Estonian rule set), opened from the menu item "Äldre
// upplaga av Specifik energianvändning". Thin over `BBRText12Presenter`:
// every input runs the presenter once and the window shows its view. OK
// writes the stored check data into the project (the caller then marks the
// project changed and recalculates); Cancel writes nothing. "Skriv ut till
// PDF" renders the printable area on an A4 page.
#include "model/regulation/BBRText12Presenter.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QTimer;

namespace Ui {
class BBRText12;
}

namespace kd7 {

struct KD7module;
class UserDialogs;
class WebBrowser;

// What the window reads of the project and of its last calculation.
BBRText12Facts BBRText12FactsOf(const KD7module& project, UserDialogs& ui);

class BBRText12 : public QDialog {
    Q_OBJECT
public:
    BBRText12(KD7module& project, UserDialogs& ui, NumericInputContext numbers, BBRText12Presenter::Texts texts,
              QWidget* parent = nullptr);
    ~BBRText12() override;
    // The building authority's page: opened through `browser` (https only).
    void SetRegulationPage(WebBrowser* browser, std::string address);
    void accept() override;
    // The window's frames over its whole area: the information panels.
    void resizeEvent(QResizeEvent* e) override;

signals:
    // The settings panel's OK wrote changed check data into the project while
    // the window stays open (the caller marks the project changed and
    // recalculates, then calls `Refresh`).
    void checkDataStored();

public:
    // Reads the project's results again (after a recalculation) and shows them.
    void Refresh();

    // What goes on the page: the printable area with the chosen values
    // ("Skriv ut till PDF"), or the window as it stands, its choices and
    // fields with it ("Skriv ut fönstret").
    enum class PrintArea { Values, Window };
    // Renders it on a page of a PDF file, written beside the target and
    // renamed; empty when written, else what failed.
    std::string PrintToPdf(const std::filesystem::path& target, PrintArea area = PrintArea::Values);

    const BBRText12Presenter& presenter() const { return *p_; }
    QComboBox* Site() const { return site_; }
    QLabel* ZonD() const { return zonD_; }
    QLabel* Picture3(int i) const { return swatches_.at(static_cast<std::size_t>(i)); }
    // The zone map of the rule set: BBR_map_0.png (two zones), 1 (three) or
    // 2 (four) of the program's data folder, or the word that it is not shipped.
    QLabel* Image3() const { return map_; }
    QRadioButton* ZonSel(int i) const { return zon_.at(static_cast<std::size_t>(i)); }
    QRadioButton* BuildingTypes(int i) const { return types_.at(static_cast<std::size_t>(i)); }
    QComboBox* BuildType_Combo() const { return combo_; }
    QRadioButton* FlowSel(int i) const { return flow_.at(static_cast<std::size_t>(i)); }
    QCheckBox* ElectricHeat() const { return electric_; }
    QCheckBox* Primenergy() const { return prim_; }
    QLineEdit* AvFlow() const { return avFlow_; }
    QLineEdit* q() const { return q_; }
    QLineEdit* InstallPower() const { return power_; }
    QLabel* InstallPowerCaption() const { return powerLabel_; }
    QLineEdit* MyCool() const { return myCool_; }
    QLineEdit* LightPartFVal() const { return light_; }
    QLineEdit* AuxPartFVal() const { return aux_; }
    QLabel* LightPartSelLa() const { return lightLa_; }
    QLabel* Requirement() const { return req_; }
    QLabel* RequirementValue() const { return reqValue_; }
    QLabel* FlowLine(int i) const { return flowLa_.at(static_cast<std::size_t>(i)); }
    QLabel* Value(int row, int col) const { return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
    QLabel* Helpruta() const { return helpBox_; }
    // The help buttons 0..7 ("?" beside rule set, building type, electric
    // heating, zone, requirements, the two shares and the flow); `Help()` is 0.
    QPushButton* Help(int i = 0) const { return helpButtons_.at(static_cast<std::size_t>(i)); }
    // On the requirement panels: 3 "Visa för lokaler", 4 "Visa för bostäder".
    QPushButton* HelpOk(int i) const { return i == 3 ? helpOk_[0] : helpOk_[1]; }
    QFrame* BBRTEXTLOKALER(int i) const { return reqPanel_.at(static_cast<std::size_t>(i)); }
    QPushButton* ViewInfo() const { return viewInfo_; }
    QFrame* BostadInfo() const { return infoPanel_[1]; }
    QFrame* Lokalinfo() const { return infoPanel_[0]; }
    QPushButton* BostadInfoCommand() const { return infoClose_[1]; }
    QPushButton* LokalinfoCommand() const { return infoClose_[0]; }
    QPushButton* ShowSetting() const { return showSetting_; }
    QFrame* Settings() const { return settings_; }
    QPushButton* OK_Settings() const { return okSettings_; }
    QTimer* HelpTimer() const { return helpTimer_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* CmdPrint() const { return print_; }
    QPushButton* Print() const { return printWindow_; }
    QPushButton* ViewInfo_BBR() const { return web_; }
    QFrame* PicBox() const { return picBox_; }
    // How often the requirement and table have been worked out since the window opened.
    int Evaluations() const { return evaluations_; }

private:
    // A text of the catalogue as the window shows it.
    QString T(int n) const;
    // The constructor's builders, in the order they bind and create the controls.
    void bindControls(Ui::BBRText12& f);
    void buildPrintArea(Ui::BBRText12& f);
    void buildPanels(Ui::BBRText12& f);
    void startHelpTimer();
    void connectHandlers();
    void loadAndEvaluate();
    // A part whose windows, doors and bridge area exceed it is told once.
    void tellPartArea(const BBRText12Facts& facts);
    void evaluate();  // runs the presenter once and shows its view
    void show_();
    void readTexts();
    void helpOk(int index);
    void fillPanel(QFrame* panel, QLabel* body, int kind);
    void settingsOk();
    void printAsked(PrintArea area);
    KD7module& project_;
    UserDialogs& ui_;
    BBRText12Presenter::Texts texts_;
    std::unique_ptr<BBRText12Presenter> p_;
    std::unique_ptr<Ui::BBRText12> form_;
    int evaluations_ = 0;
    bool busy_ = false;
    QComboBox* site_ = nullptr;
    QLabel* showType_ = nullptr;
    QLabel* zonD_ = nullptr;
    std::array<QLabel*, 4> swatches_{};
    QLabel* map_ = nullptr;
    std::filesystem::path mapFolder_;
    std::array<QRadioButton*, 4> zon_{};
    std::array<QRadioButton*, 2> types_{};
    QComboBox* combo_ = nullptr;
    std::array<QRadioButton*, 4> flow_{};
    QCheckBox *electric_ = nullptr, *help2_ = nullptr, *prim_ = nullptr, *lock_ = nullptr, *edit_ = nullptr,
              *same_ = nullptr;
    QLabel* powerLabel_ = nullptr;
    QLineEdit *power_ = nullptr, *atemp_ = nullptr, *q_ = nullptr, *avFlow_ = nullptr, *myCool_ = nullptr,
              *light_ = nullptr, *aux_ = nullptr;
    QLabel *lightLa_ = nullptr, *auxLa_ = nullptr;
    QFrame* picBox_ = nullptr;
    QLabel *head_ = nullptr, *typeLa_ = nullptr, *zoneLa_ = nullptr, *req_ = nullptr, *reqValue_ = nullptr;
    QLabel *um_ = nullptr, *powerLine_ = nullptr, *userEl_ = nullptr, *verdict_ = nullptr;
    std::array<QLabel*, 3> mx_{};
    std::array<QLabel*, 5> flowLa_{};
    std::array<std::array<QLabel*, 3>, 24> cells_{};
    std::array<QLabel*, 24> rowCaption_{};
    QLabel* helpBox_ = nullptr;
    std::array<QPushButton*, 8> helpButtons_{};
    QTimer* helpTimer_ = nullptr;
    std::array<QFrame*, 2> reqPanel_{};
    std::array<QLabel*, 2> reqText_{};
    std::array<QPushButton*, 2> helpOk_{};
    QPushButton* viewInfo_ = nullptr;
    std::array<QFrame*, 2> infoPanel_{};
    std::array<QLabel*, 2> infoText_{};
    std::array<QPushButton*, 2> infoClose_{};
    QPushButton *showSetting_ = nullptr, *okSettings_ = nullptr;
    QFrame* settings_ = nullptr;
    QLabel* settingsText_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *print_ = nullptr, *printWindow_ = nullptr, *web_ = nullptr;
    WebBrowser* browser_ = nullptr;
    std::string page_;
};

}  // namespace kd7
