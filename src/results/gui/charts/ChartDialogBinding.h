#pragma once
// Shows a chart definition and its legend styles in the report-diagram
// designer and reads the user's value-axis settings back. Any window whose
// controls bear these object names can be bound (arrays of controls are
// named "<name>_<element>", e.g. "Axis1_0"):
//   lists (QComboBox): TextOrientCatLabel, GraphType, VariableList,
//     SelectedFile, DefStapleInfoChoise, SelectedSerie, SelectedFileIndex,
//     SerieInfo, FontNameList (its text);
//   text boxes (QLineEdit): SerieCount, FileCount, GFontSize, SerieInfoText,
//     DefStapleInfo, PictureboxSize_0..3, PictureBoxScale_0..3, Axis1_0..3,
//     Axis2_0..3;
//   check boxes (QCheckBox): ScaleAuto, GFontBold, GFontItalic,
//     GFontUnderLine, GFontStrikeThrue, UsePrimAxis, UseSecAxis, UseCatAxis,
//     AutoCatLabel, Legent, Stacking, SerieAutoColor, Axis1Auto_0..3,
//     Axis2Auto_0..3;
//   panels (QWidget): PrimAxisHide, SecAxisHide; colour box SerieColor (its
//     background); the chart view mschart (QChartView).
// The legend dialog: lists LegendHorzAlignment, LegendOrientation,
// LegendVertAlignment, LegendLocationType, LegentList_0 and _1; check boxes
// LegendWordWrap, LegendFontBold, LegendFontItalic, LegendStrikethrue,
// LegendFontUnderline; text boxes LegendStyleName, LegendFontName,
// LegendFontsize, scal_0..3; Legent_def (shown or hidden); buttons
// SubLegend and Addlegend. A control the window lacks is passed over.
//
// The automatic axis values are those the drawing uses (AutoScale of the
// chart data), so no event loop has to run to read them back.
#include "results/charts/ChartDefinition.h"
#include "results/charts/LegendStyles.h"

#include <functional>

class QString;
class QWidget;

namespace kd7 {

class UserDialogs;

class ChartDialogBinding {
public:
    // `legentClick` is the designer's own update of its legend controls.
    ChartDialogBinding(QWidget& form, UserDialogs& ui, char decimalSign = '.',
                       std::function<void()> legentClick = {})
        : form_(form), ui_(ui), decimalSign_(decimalSign), legentClick_(std::move(legentClick)) {}

    static const std::array<const char*, 4> kOrientations;
    static const std::array<const char*, 12> kGraphTypes;
    static const std::array<const char*, 9> kRowLabelChoices;

    // The chart definition.
    void SetSelectebly(const Graph& g);
    void SetDataToForm(Graph& g, const Legends& legends);
    void ViewSerieStart(Graph& g, int index);
    void ViewSerie(Graph& g, int i);
    void ViewFileStart(Graph& g, int index);
    void ViewFile(Graph& g, int i);
    // Axis 1 primary, 2 secondary; another number does nothing.
    void SetXaxis(int axis, Graph& g);

    // The legend dialog.
    void SetSelecteblyLegends();
    void ViewData(const Legends& l);
    void ListAll(const Legends& l, int element);
    void ViewToEdit(Legends& l, int i);
    void GetDataFromEdit(Legends& l, int i);
    void SetNewValue(Legends& l);
    // Adds a style and lists it, selected, in both style lists.
    bool Additem(Legends& l);

    // The look-up of the binding's own messages (text number, design words); none: the design's words.
    void SetWords(std::function<std::string(int, const char*)> words) { words_ = std::move(words); }

private:
    std::string word(int n, const char* design) const { return words_ ? words_(n, design) : std::string(design); }
    template <typename T>
    T* Control(const QString& name) const;

    QWidget& form_;
    UserDialogs& ui_;
    char decimalSign_;
    std::function<void()> legentClick_;
    std::function<std::string(int, const char*)> words_;
};

}  // namespace kd7
