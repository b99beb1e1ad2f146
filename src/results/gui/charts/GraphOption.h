#pragma once
// The report-diagram designer `GraphOption` (GraphOption.ui): one chart
// definition (`Graph`), its legend styles (`Legends`) and the reader of the
// last diagram file, shown in controls that bear the names the chart
// definition binds (ChartDialogBinding), redrawn on Qt Charts after each
// accepted change. The legend window (OptionLegend) and the font window
// (OptionFonts) are its children, so one binding finds all their controls.
//
// Editing rule: a control's gain of focus sets its group's edit flag, its
// loss clears it; a change handler acts only while its flag is 1, so values
// that code writes into the controls (showing a definition) change nothing.
// Guarded handlers clear their flag while they update the group's other
// controls and set it again at the end.
//
// Chart events on Qt Charts: a change of the plot area is QChart's
// plotAreaChanged; a mouse release on the view stores the view's place and
// size; Qt Charts reports no axis selection, so `PAXinfo` stays empty.
#include "results/charts/BarCharts.h"
#include "results/charts/ChartData.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/FileReader.h"
#include "results/charts/LegendStyles.h"
#include "results/gui/charts/ChartDialogBinding.h"

#include "platform/UserDialogs.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QChartView;

namespace Ui {
class GraphOption;
}

namespace kd7 {

class OptionFonts;
class OptionLegend;
class ProgramSettings;
class UserDialogs;

class GraphOption : public QMainWindow {
    Q_OBJECT
public:
    enum Group { FontFlag, OptionsFlag, SeriesFlag, FilesFlag, AxesFlag, ChartFlag, kGroups };

    GraphOption(UserDialogs& ui, ProgramSettings& settings, QWidget* parent = nullptr);
    ~GraphOption() override;

    Graph& graph() { return graph_; }
    Legends& legends() { return legend_; }
    // Text n of the chosen language; the design's words where it has none.
    std::string word(int n, const char* design) const;
    FileReader& fileReader() { return reader_; }
    ChartDialogBinding& binding() { return binding_; }
    Ui::GraphOption& form() { return *ui_; }
    OptionLegend& legendWindow() { return *legendWindow_; }
    OptionFonts& fontWindow() { return *fontWindow_; }
    QChartView& chart();
    UserDialogs& dialogs() { return dialogs_; }

    std::int16_t DesignerReady = 0;
    // The file Load reads: the legend test file of the user's data folder
    // until the user picks another.
    std::filesystem::path DiagramFileName;

    // Shows the definition in the controls and draws it (`InitMe`).
    void InitMe();
    // A definition of the result window's bars: one series per use, one row per bar.
    void loadResultBars(const ChartGrid& bars);
    // Redraw: the definition on the chart; counted, so a test sees whether one happened.
    void redraw();
    int redraws() const { return redraws_; }
    // The window in the program's language from now on (its design captions are English).
    void Translate(std::function<std::string(int)> texts);

    // The menu items.
    void newDiagram();                                  // "New": the chart definition's defaults
    bool load(const std::filesystem::path& file);       // "Load" on a chosen file
    bool save();                                        // "Save": the last Save As file, else asks
    bool saveAs(std::optional<std::filesystem::path> file = std::nullopt);  // asks when no file is given
    // The file the last Save or Save As wrote; none before the first.
    const std::optional<std::filesystem::path>& savedFile() const { return saveFile_; }
    void copyGraph();                                   // "Copy Graph": the chart as an image
    void preview();                                     // "PreView": the data grid

    // A handle `Miveg1` on each tab: a click moves the options panel to the
    // next corner of the window (top right, bottom left, bottom right, top
    // left, and round again). The corner: 1 top right, 2 bottom left, 3
    // bottom right, 0 top left; 0 also before the first click, while the
    // panel stands at the right as the window is laid out.
    void movePanel();
    int panelCorner() const { return corner_; }
    // An axis picked on the chart (0 the category axis, 1 the primary, 2 the
    // secondary): the axis tab comes to the front and `PAXinfo` names it.
    void axisSelected(int axisId, int axisIndex);

    // The edit flag of a group; focus events set and clear it.
    std::int16_t flag(Group g) const { return flags_[g]; }
    void setFlag(Group g, std::int16_t v) { flags_[g] = v; }

    // Colour choice; the default is the colour dialog. Nothing: cancelled.
    std::function<std::optional<QColor>(const QColor&)> chooseColour;

    // The legend box's own action (`Legent` click) and the legend editor.
    void legentClicked();
    void editLegend();
    // The legend font in the font window; OK there applies it.
    void editLegendFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // connectControls' groups, in order.
    void connectOptions();
    void connectSeries();
    void connectFiles();
    void connectAxes();
    void connectFont();
    void connectChartAndHandles();
    void connectMenus();
    void connectControls();
    void watch(QWidget* w, Group g);
    template <typename F>
    void guarded(Group g, F&& work);
    int selectedSerie() const;
    void chartChanged();
    void placePanel();
    // The axis under a point of the chart's viewport, if any.
    std::optional<int> axisAt(const QPoint& at) const;
    // The captions, the lists the binding fills anew and the file choice in the language.
    void speak();
    FileChoice diagramFiles() const;

    UserDialogs& dialogs_;
    ProgramSettings& settings_;
    std::unique_ptr<Ui::GraphOption> ui_;
    Graph graph_;
    Legends legend_;
    FileReader reader_;
    ChartDialogBinding binding_;
    OptionLegend* legendWindow_ = nullptr;
    OptionFonts* fontWindow_ = nullptr;
    std::array<std::int16_t, kGroups> flags_{};
    std::optional<std::filesystem::path> saveFile_;
    QString categoryTitle_;
    int redraws_ = 0;
    int corner_ = 0;  // the panel starts at the right, where the window is laid out with it
    std::function<std::string(int)> texts_;
    char decimalSign_ = '.';
};

}  // namespace kd7
