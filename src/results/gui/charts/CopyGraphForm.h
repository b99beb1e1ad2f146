#pragma once
// "Kopiera graf": the result window's graph drawn again at a chosen size
// and font, for the consultant's documents: as a chart object (SVG and a
// picture) or a picture on the clipboard, or as a BMP or PNG file. The bars
// are copied from the result window's chart; the duration diagrams are
// drawn anew by the diagram presenter on pictures of the chosen size. The
// size and font choices are kept as size sets in the program settings.
#include "output/export/GraphCopySets.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

class QChart;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QAction;

namespace kd7 {

class ChartControl;
class ProgramSettings;
class ResultWindow;
class UserDialogs;

class CopyGraphForm : public QDialog {
    Q_OBJECT
public:
    CopyGraphForm(ResultWindow* results, ProgramSettings& settings, UserDialogs& ui, QWidget* parent = nullptr);
    ~CopyGraphForm() override;

    // The picture of the graph as it would be copied now, at the chosen size.
    QImage graphImage();
    // Draws the graph with the window's settings and shows it.
    void DrawIt();
    // The picture size in pixels of the size fields (twips, 15 to a pixel).
    QSize pictureSize() const;
    // 1 bold + 2 italic, as the chart's texts get it.
    int fontStyle() const;
    bool copiesBars() const;

    void copyAsObject();
    void copyAsBitmap();
    // True when a file was written.
    bool saveAsFile();
    // The options panel, its "ok" and "cancel".
    void openOptions();
    void optionsOk();
    // The set panel: 0 load, 1 save, 2 delete; then "ok".
    void openSets(int operation);
    void setsOk();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's panels.
    struct OptionButtons {
        QPushButton *ok, *optionsCancel, *browse, *load, *save, *remove;
    };
    OptionButtons buildOptionsPanel();
    std::array<QGroupBox*, 4> buildChartFrames();
    QPushButton* buildSetPanel();
    void fillSetList();
    void setChosen(int entry);
    GraphCopyLook lookFromFields() const;
    void fieldsFromLook(const GraphCopyLook& look, bool withBlackWhite);
    QChart* cloneChart() const;
    // The copied chart on the chart control with the chosen font and legend.
    void styledChart(ChartControl& view) const;
    QImage diagramImage(QSize size);
    void keepOwnState();

    QPointer<ResultWindow> results_;
    ProgramSettings& settings_;
    UserDialogs& ui_;
    GraphCopySets sets_;
    int savedDiagramType_ = 1;
    bool loading_ = false;  // set while the fields are filled
    int operation_ = 0;
    int selectedSet_ = 0;
    bool closed_ = false;

    QStackedWidget* pages_ = nullptr;
    QLabel* graph_ = nullptr;
    QRadioButton* layout_[6] = {};
    QRadioButton* type_[4] = {};
    QCheckBox* legend_ = nullptr;
    QCheckBox* bw_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* fontName_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QComboBox* setList_ = nullptr;
    QLabel* setText_ = nullptr;
    QLineEdit* setName_ = nullptr;
    QLabel* setExplain_ = nullptr;
    QPushButton* setOk_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* copyObject_ = nullptr;
};

}  // namespace kd7
