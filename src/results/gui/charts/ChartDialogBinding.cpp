/*
 * Carries the settings of a Graph and its Legends to the controls of a form, and the legend
 * settings back. Controls are looked up by object name and a missing one is passed over when
 * showing, so a form may hold only some of them. The lists have to be filled first, by
 * SetSelectebly and SetSelecteblyLegends, because a selection outside a list is ignored. Showing
 * is not purely reading: the series, file and axis methods also write values into the Graph.
 * Series, files and axis values count from 1, list rows and control names from 0.
 */
#include "results/gui/charts/ChartDialogBinding.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartData.h"
#include "results/charts/FileReader.h"
#include "results/gui/charts/ChartDrawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

namespace kd7 {

// In this list and the next the position is the number the Graph stores: CatAxLabOrient 2 selects
// "Up", and GraphType 3 selects "2D Line". Reordering would change what a stored number means.
const std::array<const char*, 4> ChartDialogBinding::kOrientations = {"Down", "Horizontal", "Up", "Vertical"};
const std::array<const char*, 12> ChartDialogBinding::kGraphTypes = {
    "3D Bar",  "2D Bar",  "3D Line",        "2D Line",        "3D Area", "2D Area",
    "3D Step", "2D Step", "3D Combination", "2D Combination", "2D Pie",  "2D XY"};
const std::array<const char*, 9> ChartDialogBinding::kRowLabelChoices = {
    "Use text below",          "Filename",
    "Filename's id mission nr", "Filename's id project",
    "Filename's id costumer",   "Filename's id costumer ref",
    "Filename's id our ref",    "Filename's id description",
    "Filename's id date"};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Element(const char* name, int k) { return QString("%1_%2").arg(name).arg(k); }

template <std::size_t N>
void Fill(QComboBox* list, const std::array<const char*, N>& entries) {
    if (!list) return;
    list->clear();
    for (const char* e : entries) list->addItem(QString::fromUtf8(e));
}

// An index outside the list is ignored and the present choice stays.
void Select(QComboBox* list, int index) {
    if (list && index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

int Checked(QCheckBox* box) { return box && box->isChecked() ? 1 : 0; }
void Check(QCheckBox* box, bool on) {
    if (box) box->setChecked(on);
}
void SetText(QLineEdit* box, const std::string& text) {
    if (box) box->setText(Q(text));
}
void Show(QWidget* w, bool on) {
    if (w) w->setVisible(on);
}
double Number(QLineEdit* box) { return box ? FileReader::FieldNumber(box->text().toStdString()) : 0.0; }

}  // namespace

// findChild searches the whole form and matches both name and type, so a control of another type
// also gives null; callers have to test for it.
template <typename T>
T* ChartDialogBinding::Control(const QString& name) const {
    return form_.findChild<T*>(name);
}

void ChartDialogBinding::SetSelectebly(const Graph& g) {
    Fill(Control<QComboBox>("TextOrientCatLabel"), kOrientations);
    Fill(Control<QComboBox>("GraphType"), kGraphTypes);
    if (auto* list = Control<QComboBox>("VariableList")) {
        list->clear();
        for (int k = 1; k <= g.VariableCount; ++k) list->addItem(Q(g.VariableList(k)));
    }
    if (auto* list = Control<QComboBox>("SelectedFile")) {
        list->clear();
        // FileListCount is the last index, not the number of rows: with 2 the rows are 0, 1 and 2.
        for (int k = 0; k <= g.FileListCount; ++k) list->addItem(Q(g.FileList(k)));
    }
    Fill(Control<QComboBox>("DefStapleInfoChoise"), kRowLabelChoices);
}

void ChartDialogBinding::SetDataToForm(Graph& g, const Legends& legends) {
    auto* types = Control<QComboBox>("GraphType");
    // The type is shown only if its number lies in the list. A form with no GraphType list, or one
    // not yet filled, brings up the message instead.
    if (types && types->count() > g.GraphType && g.GraphType >= 0)
        types->setCurrentIndex(g.GraphType);
    else
        ui_.message(word(18885, "No list of graphs"), {}, MessageIcon::None);
    SetText(Control<QLineEdit>("SerieCount"), std::to_string(g.SerieCount));
    ViewSerieStart(g, g.SeriePresent);
    SetText(Control<QLineEdit>("FileCount"), std::to_string(g.FileCount));
    if (g.FilePresent < 1) g.FilePresent = 1;
    ViewFileStart(g, g.FilePresent);
    for (int k = 0; k < 4; ++k) {
        SetText(Control<QLineEdit>(Element("PictureboxSize", k)), FormatPattern(g.Size(k + 1), "0", decimalSign_));
        SetText(Control<QLineEdit>(Element("PictureBoxScale", k)), FormatPattern(g.Scales(k + 1), "0", decimalSign_));
    }
    Check(Control<QCheckBox>("ScaleAuto"), g.ScaleAuto != 0);
    if (auto* font = Control<QComboBox>("FontNameList")) {
        // A fixed list can only show names it holds; an editable one shows the chart's font even
        // when it is not listed.
        if (!font->isEditable()) font->setEditable(true);
        font->setCurrentText(Q(g.FontName));
    }
    SetText(Control<QLineEdit>("GFontSize"), GeneralText(g.FontSize, decimalSign_));
    Check(Control<QCheckBox>("GFontBold"), (g.FontStyle & 0x1) != 0);
    Check(Control<QCheckBox>("GFontItalic"), (g.FontStyle & 0x2) != 0);
    // The designer stores 256 for strikethrough and 512 for underline.
    Check(Control<QCheckBox>("GFontUnderLine"), (g.FontEffect & 0x200) != 0);
    Check(Control<QCheckBox>("GFontStrikeThrue"), (g.FontEffect & 0x100) != 0);
    // These fields have to be filled before SetXaxis below, which reads flags and values back from
    // the form into the Graph.
    for (int k = 1; k <= 4; ++k) {
        Check(Control<QCheckBox>(Element("Axis1Auto", k - 1)), g.PrimAxisAuto(k) != 0);
        SetText(Control<QLineEdit>(Element("Axis1", k - 1)), GeneralText(g.PrimAxisValue(k), decimalSign_));
        Check(Control<QCheckBox>(Element("Axis2Auto", k - 1)), g.SecAxisAuto(k) != 0);
        SetText(Control<QLineEdit>(Element("Axis2", k - 1)), GeneralText(g.SecAxisValue(k), decimalSign_));
    }
    Check(Control<QCheckBox>("UsePrimAxis"), g.UsePrimAxis != 0);
    Show(Control<QWidget>("PrimAxisHide"), g.UsePrimAxis == 0);
    SetXaxis(1, g);
    Check(Control<QCheckBox>("UseSecAxis"), g.UseSecAxis != 0);
    Check(Control<QCheckBox>("AutoCatLabel"), g.CatAxLabAuto != 0);
    if (auto* orient = Control<QComboBox>("TextOrientCatLabel"); orient && orient->count() > g.CatAxLabOrient)
        Select(orient, g.CatAxLabOrient);
    Show(Control<QWidget>("SecAxisHide"), g.UseSecAxis == 0);
    SetXaxis(2, g);
    Check(Control<QCheckBox>("UseCatAxis"), g.UseCatAxis != 0);
    ListAll(legends, 0);
    Check(Control<QCheckBox>("Legent"), !g.LegendName.empty());
    if (legentClick_) legentClick_();
    Check(Control<QCheckBox>("Stacking"), g.Stacking != 0);
}

// An index outside 1..SerieCount falls back to the first series: with 3 series, index 5 shows
// series 1. Without the selector series 1 is shown too.
void ChartDialogBinding::ViewSerieStart(Graph& g, int index) {
    auto* list = Control<QComboBox>("SelectedSerie");
    int selected = 0;
    if (list) {
        list->clear();
        for (int n = 1; n <= g.SerieCount; ++n) list->addItem(Q(word(12858, "Serie %1")).arg(n));
        selected = index >= 1 && index <= g.SerieCount ? index - 1 : 0;
        Select(list, selected);
    }
    ViewSerie(g, selected + 1);
}

// Makes series i the present one and shows it. The variable list is settled before the information
// list, whose third entry names the variable found there.
void ChartDialogBinding::ViewSerie(Graph& g, int i) {
    g.SeriePresent = static_cast<std::int16_t>(i);
    Check(Control<QCheckBox>("SerieAutoColor"), g.SerieFillColorAuto(i) != 0);
    if (auto* box = Control<QWidget>("SerieColor")) {
        std::int32_t colour = g.SerieFillColor(i);
        if (g.SerieFillColorAuto(i) != 0)
            if (auto* view = Control<QChartView>("mschart")) {
                // The colour the chart gives the series.
                const auto series = view->chart()->series();
                if (!series.isEmpty()) {
                    // A bar chart is one QBarSeries with a set for each data series, while a line
                    // chart has one QLineSeries each. If neither fits i, the stored colour is
                    // kept.
                    if (auto* bars = qobject_cast<QBarSeries*>(series.first()); bars && bars->count() >= i)
                        colour = GetColor(bars->barSets().at(i - 1)->color());
                    else if (series.size() >= i)
                        if (auto* line = qobject_cast<QLineSeries*>(series.at(i - 1))) colour = GetColor(line->color());
                }
            }
        box->setAutoFillBackground(true);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, ColourToQt(Colorit(colour)));
        box->setPalette(pal);
    }
    if (auto* list = Control<QComboBox>("VariableList")) {
        // The variable is found by its name, and the stored number is brought in line with its
        // row: a match in row 2 sets SerieRefIndex to 3. Without a match the first row is shown
        // and the number is left alone.
        const int at = list->findText(Q(g.SerieRefIndexText(i)), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0) {
            g.SerieRefIndex(i) = static_cast<std::int16_t>(at + 1);
            list->setCurrentIndex(at);
        } else if (list->count() > 0) {
            list->setCurrentIndex(0);
        }
    }
    if (auto* info = Control<QComboBox>("SerieInfo")) {
        info->clear();
        info->addItem(Q(word(18833, "No text")));
        info->addItem(Q(word(18824, "Use text below")));
        info->addItem(Q(g.NameVariable(g.SerieRefIndex(i))));
        const int choice = g.SerieInfoIndex(i);
        Select(info, info->count() >= choice && choice >= 1 ? choice - 1 : 0);
    }
    if (auto* text = Control<QLineEdit>("SerieInfoText")) {
        // Choice 1 hides the text, 2 lets it be edited and 3 shows the variable's name for reading
        // only. Other values leave the field as it was.
        switch (g.SerieInfoIndex(i)) {
        case 1:
            text->setText({});
            text->setVisible(false);
            text->setReadOnly(true);
            break;
        case 2:
            text->setText(Q(g.SerieInfoText(i)));
            text->setVisible(true);
            text->setReadOnly(false);
            break;
        case 3:
            text->setText(Q(g.NameVariable(g.SerieRefIndex(i))));
            text->setVisible(true);
            text->setReadOnly(true);
            break;
        default: break;
        }
    }
}

void ChartDialogBinding::ViewFileStart(Graph& g, int /*index: the selector starts at row 1*/) {
    SetText(Control<QLineEdit>("FileCount"), std::to_string(g.FileCount));
    // At least one file, so the selector has a row and ViewFile a file to show.
    if (g.FileCount < 1) g.FileCount = 1;
    if (auto* list = Control<QComboBox>("SelectedFileIndex")) {
        list->clear();
        for (int n = 1; n <= g.FileCount; ++n) list->addItem(Q(word(18840, "File %1")).arg(n));
        Select(list, 0);
    }
    ViewFile(g, 1);
}

// FileRefIndex counts from 1 while the file list counts from 0, so reference 3 is row 2. A value
// below 1 is raised to 1 in the Graph itself.
void ChartDialogBinding::ViewFile(Graph& g, int i) {
    g.FilePresent = static_cast<std::int16_t>(i);
    if (g.FileRefIndex(i) < 1) g.FileRefIndex(i) = 1;
    const int f = g.FileRefIndex(i);
    if (auto* files = Control<QComboBox>("SelectedFile")) {
        // A reference past the end shows the first file; an empty list gets a "noData" row so that
        // something can be selected.
        if (files->count() > f - 1)
            files->setCurrentIndex(f - 1);
        else if (files->count() > 0)
            files->setCurrentIndex(0);
        else {
            files->addItem("noData");
            files->setCurrentIndex(0);
        }
    }
    const int choice = g.FileInfoIndex(i);
    if (auto* choices = Control<QComboBox>("DefStapleInfoChoise"))
        Select(choices, choices->count() >= choice && choice >= 1 ? choice - 1 : 0);
    if (auto* box = Control<QLineEdit>("DefStapleInfo")) {
        // Only choice 1 is free text. Choice 2 shows the file's name, and 3 to 9 show its
        // variables 1 to 7, so choice 5 reads variable 3. Other values leave the field unchanged.
        if (choice == 1) {
            box->setText(Q(g.FileInfoData(i)));
            box->setReadOnly(false);
        } else if (choice == 2) {
            box->setText(Q(g.FileList(f - 1)));
            box->setReadOnly(true);
        } else if (choice >= 3 && choice <= 9) {
            box->setText(Q(g.VariableValue(choice - 2, f - 1)));
            box->setReadOnly(true);
        }
    }
}

// Reads one axis from the form and then replaces the values marked automatic, in the Graph and on
// the form. Axis 1 is the primary and 2 the secondary; other numbers do nothing. A missing control
// reads as 0, and that 0 is what the Graph receives.
void ChartDialogBinding::SetXaxis(int axis, Graph& g) {
    if (axis != 1 && axis != 2) return;
    const char* autoName = axis == 1 ? "Axis1Auto" : "Axis2Auto";
    const char* valueName = axis == 1 ? "Axis1" : "Axis2";
    auto& autoFlags = axis == 1 ? g.PrimAxisAuto : g.SecAxisAuto;
    auto& values = axis == 1 ? g.PrimAxisValue : g.SecAxisValue;
    for (int k = 1; k <= 4; ++k) {
        autoFlags(k) = static_cast<std::int16_t>(Checked(Control<QCheckBox>(Element(autoName, k - 1))));
        values(k) = static_cast<float>(Number(Control<QLineEdit>(Element(valueName, k - 1))));
    }
    // The automatic scale of the data as the drawing would lay it out.
    g.SetData();
    const auto [lo, hi] = DataRange(g);
    const ValueScale s = AutoScale(lo, hi);
    // In the order of fields 1 to 4: maximum, minimum, major and minor divisions.
    const double automatic[4] = {s.maximum, s.minimum, static_cast<double>(s.majorDivisions),
                                 static_cast<double>(s.minorDivisions)};
    for (int k = 1; k <= 4; ++k)
        if (autoFlags(k) != 0) {
            values(k) = static_cast<float>(automatic[k - 1]);
            SetText(Control<QLineEdit>(Element(valueName, k - 1)), GeneralText(values(k), decimalSign_));
        }
}

// The row of each choice is the value kept in the LegendStyle, and the lists must be filled before
// ViewToEdit selects in them.
void ChartDialogBinding::SetSelecteblyLegends() {
    Fill(Control<QComboBox>("LegendHorzAlignment"), Legends::kHorzAlignmentChoices);
    Fill(Control<QComboBox>("LegendOrientation"), Legends::kOrientationChoices);
    Fill(Control<QComboBox>("LegendVertAlignment"), Legends::kVertAlignmentChoices);
    Fill(Control<QComboBox>("LegendLocationType"), Legends::kLocationChoices);
}

void ChartDialogBinding::ViewData(const Legends& l) {
    Show(Control<QWidget>("SubLegend"), l.CanDelete());
    Show(Control<QWidget>("Addlegend"), l.CanAdd());
}

// element picks the list, LegentList_0 or LegentList_1. The first row ends up selected, so a
// caller wanting another one selects it afterwards.
void ChartDialogBinding::ListAll(const Legends& l, int element) {
    auto* list = Control<QComboBox>(Element("LegentList", element));
    if (!list) return;
    list->clear();
    for (const std::string& n : l.Names()) list->addItem(Q(n));
    Select(list, 0);
}

// Shows style i in the edit fields and opens the Legent_def panel, which SetNewValue closes again.
void ChartDialogBinding::ViewToEdit(Legends& l, int i) {
    l.Copyitem(i, 0);
    const LegendStyle& s = l.Entry(i);
    SetText(Control<QLineEdit>("LegendStyleName"), s.Name);
    Select(Control<QComboBox>("LegendHorzAlignment"), s.HorzAlignment);
    Select(Control<QComboBox>("LegendOrientation"), s.Orientation);
    Select(Control<QComboBox>("LegendVertAlignment"), s.VertAlignment);
    Select(Control<QComboBox>("LegendLocationType"), s.LocationType);
    Check(Control<QCheckBox>("LegendWordWrap"), s.WordWrap != 0);
    Show(Control<QWidget>("Legent_def"), true);
    for (int k = 1; k <= 4; ++k)
        SetText(Control<QLineEdit>(Element("scal", k - 1)), FormatPattern(s.Scales(k), "0.0", decimalSign_));
    SetText(Control<QLineEdit>("LegendFontName"), s.FontName);
    SetText(Control<QLineEdit>("LegendFontsize"), FormatPattern(s.Fontsize, "0.0", decimalSign_));
    Check(Control<QCheckBox>("LegendFontBold"), (s.FontStyle & 1) != 0);
    Check(Control<QCheckBox>("LegendFontItalic"), (s.FontStyle & 2) != 0);
    Check(Control<QCheckBox>("LegendStrikethrue"), (s.FontEffekt & 256) != 0);
    Check(Control<QCheckBox>("LegendFontUnderline"), (s.FontEffekt & 512) != 0);
}

// Writes the edit fields into style i, the reverse of ViewToEdit. A missing name field or list
// keeps the style's value, but a missing wrap box or scale field stores 0.
void ChartDialogBinding::GetDataFromEdit(Legends& l, int i) {
    LegendStyle& s = l.Entry(i);
    if (auto* name = Control<QLineEdit>("LegendStyleName")) s.Name = name->text().toStdString();
    auto position = [&](const char* list, std::int32_t& field) {
        if (auto* c = Control<QComboBox>(list)) field = c->currentIndex();
    };
    position("LegendHorzAlignment", s.HorzAlignment);
    position("LegendOrientation", s.Orientation);
    position("LegendVertAlignment", s.VertAlignment);
    position("LegendLocationType", s.LocationType);
    s.WordWrap = Checked(Control<QCheckBox>("LegendWordWrap"));
    for (int k = 1; k <= 4; ++k) s.Scales(k) = static_cast<float>(Number(Control<QLineEdit>(Element("scal", k - 1))));
    // A window without the font fields (the font has its own window) keeps the style's font.
    if (auto* font = Control<QLineEdit>("LegendFontName")) s.FontName = font->text().toStdString();
    if (auto* size = Control<QLineEdit>("LegendFontsize")) s.Fontsize = static_cast<float>(Number(size));
    // The flags are rebuilt from both boxes: bold and italic give 1 + 2 = 3. One box is enough for
    // this, and the missing one counts as off.
    if (Control<QCheckBox>("LegendFontBold") || Control<QCheckBox>("LegendFontItalic"))
        s.FontStyle = Checked(Control<QCheckBox>("LegendFontBold")) + 2 * Checked(Control<QCheckBox>("LegendFontItalic"));
    if (Control<QCheckBox>("LegendStrikethrue") || Control<QCheckBox>("LegendFontUnderline"))
        s.FontEffekt = 256 * Checked(Control<QCheckBox>("LegendStrikethrue")) +
                       512 * Checked(Control<QCheckBox>("LegendFontUnderline"));
}

// Saves only the name, into the present legend; the other fields are stored by GetDataFromEdit.
void ChartDialogBinding::SetNewValue(Legends& l) {
    if (auto* name = Control<QLineEdit>("LegendStyleName")) l.Style(l.PresentLegend).Name = name->text().toStdString();
    Show(Control<QWidget>("Legent_def"), false);
}

// Returns false and leaves the lists alone when Legends refuses the entry. Otherwise both lists
// are refilled and their last row is selected, in place of the first row that ListAll chose.
bool ChartDialogBinding::Additem(Legends& l) {
    if (!l.Additem()) return false;
    for (int e = 0; e <= 1; ++e)
        if (auto* list = Control<QComboBox>(Element("LegentList", e))) {
            ListAll(l, e);
            list->setCurrentIndex(list->count() - 1);
        }
    return true;
}

}  // namespace kd7
