/*
 * Runs the editor of a report diagram: edits in the tabs change the Graph and Legends held here,
 * and redraw draws both on the chart. Controls are watched in groups, each with a flag in flags_
 * that is 1 while the user works in that group. Handlers that test the flag return when it is 0,
 * so a field filled by code does not write back into the definition. The binding carries the
 * definition into the fields, and guarded holds the flag down while it does so. InitMe and load
 * clear the flags before they fill the form, then draw.
 */
#include "results/gui/charts/GraphOption.h"
#include "results/gui/charts/FreeTextBox.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/gui/DesignCaptions.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartFile.h"
#include "results/gui/charts/ChartDrawing.h"
#include "results/gui/charts/OptionFonts.h"
#include "results/gui/charts/OptionLegend.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "ui_GraphOption.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QSignalBlocker>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// The form's numbered controls are found by such names: Element("MT", 34) gives "MT_34".
QString Element(const char* name, int k) { return QString("%1_%2").arg(name).arg(k); }

// The number at the start of a text ("." the only decimal point; none gives 0).
double LeadingNumber(const QString& text) {
    const double v = Global::ValDot(text.toStdString());
    // An infinite or undefined result counts as 0, so the clamps and roundings that follow get an
    // ordinary number.
    return std::isfinite(v) ? v : 0.0;
}
// The same as a 16-bit count, rounded halves to even and held inside the table bounds.
std::int16_t CountOf(const QString& text, int most) {
    // "2.5" gives 2 and "3.5" gives 4, a negative text gives 0, and a number above most gives
    // most. The clamp comes before the cast, so a huge typed number cannot overflow the 16 bits.
    return static_cast<std::int16_t>(std::clamp(RoundHalfEven(LeadingNumber(text)), 0.0, double(most)));
}

void Paint(QWidget* swatch, const QColor& c) {
    // Without auto fill a plain widget would not paint its Window colour, and the palette change
    // would not be seen.
    swatch->setAutoFillBackground(true);
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, c);
    swatch->setPalette(pal);
}

// The window's design captions (its own and those the chart binding fills lists with) and their texts.
constexpr DesignCaption kCaptions[] = {
    {"GraphOption", 18750},
    {"Prim Axis", 18751},
    {"use a primare axis", 18752},
    {"Effekt", 18753},
    {"Max value", 18754},
    {"Min value", 18755},
    {"Major Division", 18756},
    {"Minor Division", 18757},
    {"Auto", 18758},
    {"The diagram draws this axis by itself.", 18759},
    {"Sec axis", 18760},
    {"use a sec axis", 18761},
    {"No secondary axis is drawn.", 18762},
    {"Cat axis", 18763},
    {"use a categorie axis", 18764},
    {"Labels", 18765},
    {"Auto layout", 18766},
    {"Text Orientation", 18767},
    {"Files", 18768},
    {"Number of files", 18769},
    {"Serie description", 18770},
    {"Deflabel", 18771},
    {"OK", 18772},
    {"Options", 18773},
    {"Type of graph", 18774},
    {"Stacking", 18775},
    {"Legent", 18776},
    {"Edit", 18777},
    {"Picturebox size", 18778},
    {"Left", 18779},
    {"Top", 18780},
    {"Width", 18781},
    {"Height", 18782},
    {"Scale in box", 18783},
    {"Series", 18784},
    {"Number of series", 18785},
    {"Use this  text", 18786},
    {"Variablelist", 18787},
    {"presentValue", 9156},
    {"Color...", 18788},
    {"Color", 18789},
    {"Textboxis", 18790},
    {"Font", 18791},
    {"Fontname", 18792},
    {"Fontsize", 18793},
    {"Bold", 18794},
    {"Italic", 18795},
    {"Underline", 18796},
    {"StrikeThrue", 18797},
    {"Legend font...", 18798},
    {"Graph", 18799},
    {"Cancel", 18800},
    {"New", 18801},
    {"Load", 18802},
    {"Save", 18803},
    {"Save As", 18804},
    {"Exit", 18805},
    {"Copy Graph", 18806},
    {"PreView", 18807},
    {"Down", 18808},
    {"Horizontal", 18809},
    {"Up", 18810},
    {"Vertical", 18811},
    {"3D Bar", 18812},
    {"2D Bar", 18813},
    {"3D Line", 18814},
    {"2D Line", 18815},
    {"3D Area", 18816},
    {"2D Area", 18817},
    {"3D Step", 18818},
    {"2D Step", 18819},
    {"3D Combination", 18820},
    {"2D Combination", 18821},
    {"2D Pie", 18822},
    {"2D XY", 18823},
    {"Use text below", 18824},
    {"Filename", 18825},
    {"Filename's id mission nr", 18826},
    {"Filename's id project", 18827},
    {"Filename's id costumer", 18828},
    {"Filename's id costumer ref", 18829},
    {"Filename's id our ref", 18830},
    {"Filename's id description", 18831},
    {"Filename's id date", 18832},
    {"No text", 18833},
    {"noData", 18834},
    // The legend window and the font window.
    {"Legend setting", 18844},
    {"Legend definition", 18845},
    {"Legend style name", 18846},
    {"Text HorzAlignment", 18847},
    {"Text VertAlignment", 18848},
    {"WordWrap", 18849},
    {"Location", 18850},
    {"Legend size", 18851},
    {"Background", 18852},
    {"Add", 18853},
    {"Delete", 18854},
    {"Redraw", 18855},
    {"SetFont", 18856},
    {"FontColor", 18857},
    {"cancel", 18800},
    {"Horizontal Alignment Center", 18859},
    {"Horizontal Alignment Fill", 18860},
    {"Horizontal Alignment Flush", 18861},
    {"Horizontal Alignment Left", 18862},
    {"Horizontal Alignment Right", 18863},
    {"Orientation Down", 18864},
    {"Orientation Horizontal", 18865},
    {"Orientation Up", 18866},
    {"Orientation Vertical", 18867},
    {"Vertical Alignment Bottom", 18868},
    {"Vertical Alignment Center", 18869},
    {"Vertical Alignment Top", 18870},
    {"Location Type Bottom", 18871},
    {"Location Type Bottom Left", 18872},
    {"Location Type Bottom Right", 18873},
    {"Location Type Custom", 18874},
    {"Location Type Left", 18875},
    {"Location Type Right", 18876},
    {"Location Type Top", 18877},
    {"Location Type Top Left", 18878},
    {"Location Type Top Right", 18879},
};

}  // namespace

// Runs an edit only while the group's flag is 1. The flag is 0 during the work and the drawing, so
// when the work fills other fields of the same group, their handlers find the group closed and
// return. One edit thus ends in one redraw and does not call itself again. The flag goes back to 1
// last, ready for the next key or choice.
template <typename F>
void GraphOption::guarded(Group g, F&& work) {
    if (flags_[g] != 1) return;
    flags_[g] = 0;
    work();
    redraw();
    flags_[g] = 1;
}

// A DecimalSign setting other than "," is taken as a point, for the binding and for the numbers
// shown here alike.
GraphOption::GraphOption(UserDialogs& ui, ProgramSettings& settings, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(ui),
      settings_(settings),
      ui_(std::make_unique<Ui::GraphOption>()),
      binding_(*this, ui, settings.DecimalSign == "," ? ',' : '.', [this] { legentClicked(); }),
      decimalSign_(settings.DecimalSign == "," ? ',' : '.') {
    ui_->setupUi(this);
    chooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, this);
        // A cancelled colour dialog returns an invalid colour. It is passed on as no choice, and
        // the series colour handler then leaves the series as it was.
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    legendWindow_ = new OptionLegend(*this);
    fontWindow_ = new OptionFonts(*this);
    // The Load menu opens its dialog in this path's folder and suggests its file name. Each call
    // of load puts its own file here.
    DiagramFileName = UserDataFolder() / "LegendTest.crt";
    ui_->preview->hide();
    ui_->OutChart->hide();
    // The connect functions look up controls by object name, so setupUi must have built the form
    // before this call.
    connectControls();
    DesignerReady = 1;
}

GraphOption::~GraphOption() = default;

// The binding gets a lookup that goes through word, so what it writes into lists has the same
// fallback as the captions. The window is translated at once, without waiting for the next
// drawing.
void GraphOption::Translate(std::function<std::string(int)> texts) {
    texts_ = std::move(texts);
    binding_.SetWords([this](int n, const char* design) { return word(n, design); });
    speak();
}

// A text the language lacks keeps the design's words.
std::string GraphOption::word(int n, const char* design) const {
    std::string t = texts_ ? texts_(n) : std::string();
    // A text counts as lacking when it is empty or begins with '<'.
    return t.empty() || t.front() == '<' ? std::string(design) : t;
}

void GraphOption::speak() {
    // Until Translate has given the texts, redraw still calls this, and the form keeps its design
    // words.
    if (!texts_) return;
    // The translation asks by number alone, so the design's words for that number are searched to
    // serve as the fallback. Where two entries share a number the first one wins: 18800 falls back
    // to "Cancel", not "cancel".
    const auto text = [this](int n) {
        for (const DesignCaption& c : kCaptions)
            if (c.text == n) return word(n, std::string(c.design).c_str());
        return word(n, "");
    };
    // The legend and font windows are windows of their own: their titles too.
    for (QWidget* w : std::initializer_list<QWidget*>{this, legendWindow_, fontWindow_})
        if (w) TranslateDesignCaptions(*w, text, kCaptions);
    // The binding numbers the files in its own words.
    QComboBox* files = ui_->SelectedFileIndex;
    // Renaming the current row makes the list send currentTextChanged; the blocker keeps the
    // renaming silent. Row 0 becomes number 1.
    const QSignalBlocker quiet(files);
    for (int i = 0; i < files->count(); ++i) files->setItemText(i, Q(word(18840, "File %1")).arg(i + 1));
}

// The common part of the Load and Save As dialogs. The name serves both as the title and as the
// label of the first filter, and each caller adds its own folder and suggested name.
FileChoice GraphOption::diagramFiles() const {
    const std::string name = word(18841, "Diagram files for reports");
    FileChoice c;
    c.title = name;
    c.filter = name + " (*.KD7ReportDiagram)|*.KD7ReportDiagram|" + word(18842, "All files") + " (*.*)|*.*";
    return c;
}

QChartView& GraphOption::chart() { return *ui_->mschart; }

// The group is stored on the widget as a property, so eventFilter can tell it from the widget
// alone and one filter serves all groups.
void GraphOption::watch(QWidget* w, Group g) {
    w->setProperty("kd7EditGroup", int(g));
    w->installEventFilter(this);
}

// Opens a group when one of its controls gets the focus and closes it when the focus leaves. A
// move between two controls of one group closes it and opens it again, as Qt sends the focus-out
// first. The event is passed on in the end, so the control itself still gets it.
bool GraphOption::eventFilter(QObject* watched, QEvent* event) {
    const QVariant g = watched->property("kd7EditGroup");
    if (g.isValid()) {
        const int group = g.toInt();
        if (event->type() == QEvent::FocusIn) {
            flags_[group] = 1;
        } else if (event->type() == QEvent::FocusOut) {
            // A list's own popup and a change of window keep the control in use.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) flags_[group] = 0;
        } else if (group == ChartFlag && event->type() == QEvent::MouseButtonPress) {
            // A press on the chart opens its group even when no focus event comes. From then on
            // changes of the plot area are written to the scale fields, until the focus leaves the
            // chart.
            flags_[ChartFlag] = 1;
            // The view and its viewport are both watched, but axisAt needs a position in the
            // viewport's coordinates, so only the viewport's presses are tested for an axis.
            if (watched == ui_->mschart->viewport())
                if (const std::optional<int> axis = axisAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    axisSelected(*axis, 1);
        } else if (group == ChartFlag && event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QRect r = ui_->mschart->geometry();
            // The chart's place goes into the definition in units of 15 to a pixel: a chart 400
            // pixels wide is stored as 6000. The size fields hand their numbers to SetSize
            // unscaled, so they are in this unit too.
            graph_.SetSize(r.left() * 15.0, r.top() * 15.0, r.width() * 15.0, r.height() * 15.0);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Series are numbered from 1 and rows from 0: row 2 is series 3. An empty list has row -1, which
// counts as series 1.
int GraphOption::selectedSerie() const { return std::max(0, ui_->SelectedSerie->currentIndex()) + 1; }

// Draws the whole definition again. The captions come after the drawing, because the binding calls
// that often go before a redraw may have filled lists with words of their own. The category title
// typed by the user is held in this window, not in the Graph, so it must be set on the newly drawn
// axis each time; while it is empty the axis keeps the title it was drawn with.
void GraphOption::redraw() {
    ++redraws_;
    DrawGraph(*ui_->mschart, graph_, legend_, dialogs_);
    speak();
    if (!categoryTitle_.isEmpty())
        if (QAbstractAxis* x = ui_->mschart->chart()->axes(Qt::Horizontal).value(0)) x->setTitleText(categoryTitle_);
}

void GraphOption::connectControls() {
    Ui::GraphOption& f = *ui_;
    for (QWidget* w : std::initializer_list<QWidget*>{f.FontNameList, f.GFontSize, f.GFontBold, f.GFontItalic,
                                                      f.GFontUnderLine, f.GFontStrikeThrue})
        watch(w, FontFlag);
    for (QWidget* w : std::initializer_list<QWidget*>{f.GraphType, f.Stacking, f.ScaleAuto}) watch(w, OptionsFlag);
    // These controls are numbered 0 to 3 in the form, such as "Axis1Auto_2". Each name must exist
    // there, since watch uses the widget without testing it for null.
    for (int k = 0; k < 4; ++k) {
        watch(findChild<QWidget*>(Element("PictureboxSize", k)), OptionsFlag);
        watch(findChild<QWidget*>(Element("PictureBoxScale", k)), OptionsFlag);
        for (const char* n : {"Axis1", "Axis1Auto", "Axis2", "Axis2Auto"}) watch(findChild<QWidget*>(Element(n, k)), AxesFlag);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.SerieCount, f.SelectedSerie, f.VariableList, f.SerieInfo,
                                                      f.SerieInfoText, f.SerieAutoColor})
        watch(w, SeriesFlag);
    for (QWidget* w : std::initializer_list<QWidget*>{f.FileCount, f.SelectedFileIndex, f.SelectedFile,
                                                      f.DefStapleInfoChoise, f.DefStapleInfo})
        watch(w, FilesFlag);
    watch(f.AutoCatLabel, AxesFlag);
    watch(f.TextOrientCatLabel, AxesFlag);
    // Mouse events over a chart view arrive at its viewport and focus events at the view, so both
    // carry the chart's group and the filter.
    watch(f.mschart, ChartFlag);
    f.mschart->viewport()->setProperty("kd7EditGroup", int(ChartFlag));
    f.mschart->viewport()->installEventFilter(this);

    connectOptions();
    connectSeries();
    connectFiles();
    connectAxes();
    connectFont();
    connectChartAndHandles();
    connectMenus();
}

void GraphOption::connectOptions() {
    Ui::GraphOption& f = *ui_;
    // Options.
    connect(f.GraphType, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A list that is cleared sends index -1, which is no graph type and must not reach the
        // Graph.
        if (flags_[OptionsFlag] != 1 || i < 0) return;
        graph_.GraphType = i;
        redraw();
    });
    connect(f.Stacking, &QCheckBox::toggled, this, [this](bool on) {
        if (flags_[OptionsFlag] != 1) return;
        graph_.Stacking = on ? 1 : 0;
        redraw();
    });
    connect(f.ScaleAuto, &QCheckBox::toggled, this, [this](bool on) {
        if (flags_[OptionsFlag] != 1) return;
        graph_.ScaleAuto = on ? 1 : 0;
        redraw();
    });
    for (int k = 0; k < 4; ++k) {
        // SetSize takes left, top, width and height together, so a change in one field reads all
        // four again. A field that is empty or only half typed counts as 0 for the moment.
        connect(findChild<QLineEdit*>(Element("PictureboxSize", k)), &QLineEdit::textChanged, this, [this] {
            if (flags_[OptionsFlag] != 1) return;
            double v[4];
            for (int j = 0; j < 4; ++j) v[j] = LeadingNumber(findChild<QLineEdit*>(Element("PictureboxSize", j))->text());
            graph_.SetSize(v[0], v[1], v[2], v[3]);
            redraw();
        });
        connect(findChild<QLineEdit*>(Element("PictureBoxScale", k)), &QLineEdit::textChanged, this, [this] {
            // The fields are changed either by the user (options flag) or by the chart's own plot
            // area changes (chart flag). Both reach the Graph, but only the user's change draws: a
            // redraw on the chart's own event could move the plot area and raise that event again.
            if (flags_[OptionsFlag] != 1 && flags_[ChartFlag] != 1) return;
            double v[4];
            for (int j = 0; j < 4; ++j) v[j] = LeadingNumber(findChild<QLineEdit*>(Element("PictureBoxScale", j))->text());
            graph_.SetScale(v[0], v[1], v[2], v[3]);
            if (flags_[OptionsFlag] == 1) redraw();
        });
    }
    // setChecked does not send clicked, so the binding can set this box without running the
    // handler, and no flag is needed. The binding was given the same function in the constructor,
    // to call when it wants it.
    connect(f.Legent, &QCheckBox::clicked, this, [this] { legentClicked(); });
    connect(f.EditLegend, &QPushButton::clicked, this, [this] { editLegend(); });
    connect(f.LegendFontButton, &QPushButton::clicked, this, [this] { editLegendFont(); });
}

void GraphOption::connectSeries() {
    Ui::GraphOption& f = *ui_;
    // Series.
    connect(f.SerieCount, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (flags_[SeriesFlag] != 1) return;
        // textChanged comes with each key, so typing "12" first sets the count to 1 and then to
        // 12, or to kMaxSeries if that is less.
        graph_.SerieCount = CountOf(t, Graph::kMaxSeries);
        binding_.ViewSerieStart(graph_, 1);
        redraw();
    });
    connect(f.SelectedSerie, &QComboBox::currentIndexChanged, this, [this] {
        // ViewSerie shows the newly chosen series in the other controls of the tab. The guard
        // keeps those changes from being stored as edits of the series.
        guarded(SeriesFlag, [this] { binding_.ViewSerie(graph_, selectedSerie()); });
    });
    connect(f.VariableList, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        const bool acting = flags_[SeriesFlag] == 1;
        guarded(SeriesFlag, [this, i] {
            const int s = selectedSerie();
            // Row 0 of the list is variable 1. The variable's name is stored beside its number.
            graph_.SerieRefIndex(s) = static_cast<std::int16_t>(i + 1);
            graph_.SerieRefIndexText(s) = ui_->VariableList->itemText(i).toStdString();
            binding_.ViewSerie(graph_, s);
        });
        // Only a choice made by the user goes on to show a value; when the binding sets the list
        // the handler ends here.
        if (!acting) return;
        // The variable counts from 1, but the file is given by its row from 0. With no file
        // chosen, row -1 becomes 0.
        std::string value = graph_.GetVariableValue(i + 1, std::max(0, ui_->SelectedFileIndex->currentIndex()));
        NumericInputContext ctx{dialogs_};
        ui_->PresentValue->setText(Q(GeneralText(Global::NumValue(value, ctx), decimalSign_)));
    });
    connect(f.SerieInfo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        guarded(SeriesFlag, [this, i] {
            const int s = selectedSerie();
            graph_.SerieInfoIndex(s) = static_cast<std::int16_t>(i + 1);
            binding_.ViewSerie(graph_, s);
        });
    });
    connect(f.SerieInfoText, &QLineEdit::textChanged, this, [this](const QString& t) {
        guarded(SeriesFlag, [this, t] {
            const int s = selectedSerie();
            graph_.SerieInfoText(s) = t.toStdString();
            binding_.ViewSerie(graph_, s);
        });
    });
    connect(f.SerieAutoColor, &QCheckBox::toggled, this, [this](bool on) {
        if (flags_[SeriesFlag] != 1) return;
        graph_.SerieFillColorAuto(selectedSerie()) = on ? 1 : 0;
        redraw();
    });
    connect(f.SerieColorEdit, &QPushButton::clicked, this, [this] {
        const int s = selectedSerie();
        const std::optional<QColor> c = chooseColour(ColourToQt(Colorit(graph_.SerieFillColor(s))));
        if (!c) return;
        // The colour button is in no watched group, so the series flag may be 0 or 1 here and is
        // put back as found. It is 0 while the automatic box is cleared, because that box's
        // handler would otherwise draw once with the old colour before the new one is stored.
        const std::int16_t was = flags_[SeriesFlag];
        flags_[SeriesFlag] = 0;
        ui_->SerieAutoColor->setChecked(false);
        flags_[SeriesFlag] = was;
        // The automatic mark is cleared in the Graph by hand, since the box's handler was kept
        // from doing it.
        graph_.SerieFillColorAuto(s) = 0;
        graph_.SerieFillColor(s) = GetColor(*c);
        Paint(ui_->SerieColor, *c);
        binding_.ViewSerie(graph_, s);
        redraw();
    });
}

void GraphOption::connectFiles() {
    Ui::GraphOption& f = *ui_;
    // Files.
    connect(f.FileCount, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (flags_[FilesFlag] != 1) return;
        // The number of files is held to the same bound as the number of series.
        graph_.FileCount = CountOf(t, Graph::kMaxSeries);
        binding_.ViewFileStart(graph_, 1);
        redraw();
    });
    connect(f.SelectedFileIndex, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        guarded(FilesFlag, [this, i] {
            // The chosen file is kept in the Graph, counted from 1. The handlers below take it
            // from there and not from the list, so the two must be changed together.
            graph_.FilePresent = static_cast<std::int16_t>(i + 1);
            binding_.ViewFile(graph_, graph_.FilePresent);
        });
    });
    connect(f.SelectedFile, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        guarded(FilesFlag, [this, i] {
            // ChckFileIndex is given a copy, so FilePresent keeps its value whatever the call does
            // to its argument. The result is the row of the file tables that this choice is
            // written to.
            int present = graph_.FilePresent;
            const int row = graph_.ChckFileIndex(present);
            graph_.FileRefIndex(row) = static_cast<std::int16_t>(i + 1);
            graph_.FileRefText(row) = ui_->SelectedFile->itemText(i).toStdString();
            binding_.ViewFile(graph_, graph_.FilePresent);
        });
    });
    connect(f.DefStapleInfoChoise, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        guarded(FilesFlag, [this, i] {
            int present = graph_.FilePresent;
            graph_.FileInfoIndex(graph_.ChckFileIndex(present)) = static_cast<std::int16_t>(i + 1);
            binding_.ViewFile(graph_, graph_.FilePresent);
        });
    });
    connect(f.DefStapleInfo, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (flags_[FilesFlag] != 1) return;
        // The typed text is stored as the file's own only while the first choice is selected.
        // Under another choice the Graph keeps the text it had, and the diagram is just drawn
        // again.
        if (ui_->DefStapleInfoChoise->currentIndex() == 0) {
            int present = graph_.FilePresent;
            graph_.FileInfoData(graph_.ChckFileIndex(present)) = t.toStdString();
        }
        redraw();
    });
}

void GraphOption::connectAxes() {
    Ui::GraphOption& f = *ui_;
    // Axes.
    for (int axis = 1; axis <= 2; ++axis)
        for (int k = 0; k < 4; ++k) {
            auto* value = findChild<QLineEdit*>(Element(axis == 1 ? "Axis1" : "Axis2", k));
            auto* automatic = findChild<QCheckBox*>(Element(axis == 1 ? "Axis1Auto" : "Axis2Auto", k));
            connect(value, &QLineEdit::textChanged, this, [this, axis, automatic] {
                // A typed value ends the automatic setting of that field, so its box is cleared
                // before SetXaxis is called for the axis. The box's handler runs inside this one,
                // but finds the axes group closed: it shows the field and leaves SetXaxis and the
                // drawing to this call.
                guarded(AxesFlag, [this, axis, automatic] {
                    automatic->setChecked(false);
                    binding_.SetXaxis(axis, graph_);
                });
            });
            connect(automatic, &QCheckBox::toggled, this, [this, axis, value](bool on) {
                // This stands outside the guard, so that the field is also shown or hidden when
                // code sets the box, as when a diagram is loaded.
                value->setVisible(!on);
                guarded(AxesFlag, [this, axis] { binding_.SetXaxis(axis, graph_); });
            });
        }
    connect(f.AutoCatLabel, &QCheckBox::toggled, this, [this](bool on) {
        guarded(AxesFlag, [this, on] { graph_.CatAxLabAuto = on ? 1 : 0; });
    });
    connect(f.TextOrientCatLabel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        // The orientation is stored as the row itself, from 0, unlike the variable and file lists,
        // whose numbers start at 1.
        guarded(AxesFlag, [this, i] { graph_.CatAxLabOrient = static_cast<std::int16_t>(i); });
    });
    // The axis boxes write the definition's fields; a box shown from the
    // definition already agrees with it, so showing draws nothing.
    auto use = [this](QCheckBox* box, std::int16_t Graph::*field, QWidget* cover, QWidget* fields) {
        connect(box, &QCheckBox::toggled, this, [this, field, cover, fields](bool on) {
            // The cover stands in place of the settings while the axis is not set here.
            if (cover) cover->setVisible(!on);
            if (fields) fields->setVisible(on);
            const std::int16_t v = on ? 1 : 0;
            if (graph_.*field == v) return;
            graph_.*field = v;
            redraw();
        });
    };
    use(f.UsePrimAxis, &Graph::UsePrimAxis, f.PrimAxisHide, f.PrimAxisFields);
    use(f.UseSecAxis, &Graph::UseSecAxis, f.SecAxisHide, f.SecAxisFields);
    use(f.UseCatAxis, &Graph::UseCatAxis, nullptr, nullptr);
    // A toggled signal comes only with a change, so the state the boxes have in the design has not
    // reached the new handlers. The two field panels are brought in line with it once here.
    f.PrimAxisFields->setVisible(f.UsePrimAxis->isChecked());
    f.SecAxisFields->setVisible(f.UseSecAxis->isChecked());
    // textEdited is sent for the user's typing and not for setText, so this field needs no flag.
    // The title is put on the axis by the redraw.
    connect(f.PrimAxisLabel, &QLineEdit::textEdited, this, [this](const QString& t) {
        categoryTitle_ = t;
        redraw();
    });
}

void GraphOption::connectFont() {
    Ui::GraphOption& f = *ui_;
    // Font.
    connect(f.FontNameList, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        // A cleared list sends an empty name, which is no font.
        if (flags_[FontFlag] != 1 || name.isEmpty()) return;
        graph_.StoreFont(name.toStdString());
        redraw();
    });
    connect(f.GFontSize, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (flags_[FontFlag] != 1) return;
        // The size is held to 0 to 1000 and its fraction is cut off, not rounded: "12.9" gives 12
        // and "-3" gives 0.
        graph_.StoreFont("", std::trunc(std::clamp(LeadingNumber(t), 0.0, 1000.0)));
        redraw();
    });
    for (QCheckBox* b : {f.GFontBold, f.GFontItalic})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (flags_[FontFlag] != 1) return;
            // Bold counts 1 and italic 2, so both together give 3. The style is one number, so
            // both boxes are read whichever of them changed.
            graph_.StoreFont("", {}, {}, {}, (ui_->GFontBold->isChecked() ? 1 : 0) + (ui_->GFontItalic->isChecked() ? 2 : 0));
            redraw();
        });
    for (QCheckBox* b : {f.GFontUnderLine, f.GFontStrikeThrue})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (flags_[FontFlag] != 1) return;
            // Strike-through counts 256 and underline 512, together 768. Here too both boxes are
            // read for the one number.
            graph_.StoreFont("", {}, (ui_->GFontStrikeThrue->isChecked() ? 256 : 0) +
                                         (ui_->GFontUnderLine->isChecked() ? 512 : 0));
            redraw();
        });
}

void GraphOption::connectChartAndHandles() {
    Ui::GraphOption& f = *ui_;
    // Chart events.
    connect(f.mschart->chart(), &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        // Plot area changes from ordinary drawing are left out; only those that come while the
        // chart group is open are shown in the fields.
        if (flags_[ChartFlag] != 1) return;
        // The four numbers are the edges of the plot area, so the last two are right and bottom,
        // not width and height. Each text that changes runs its field's handler, which stores the
        // scale.
        const double v[4] = {plot.left(), plot.top(), plot.right(), plot.bottom()};
        for (int k = 0; k < 4; ++k)
            findChild<QLineEdit*>(Element("PictureBoxScale", k))->setText(Q(FormatPattern(v[k], "0.0", decimalSign_)));
    });

    // The free text of the "Textboxis" tab, over the diagram where the user drags it.
    auto* note = new FreeTextBox(f.mschart);
    note->setObjectName("AdditionalText0");
    connect(f.Text2, &QLineEdit::textChanged, note, &FreeTextBox::SetText);

    // One handle per tab (the tab's handle number by its place).
    static constexpr int kHandleOfTab[9] = {6, 4, 5, 1, 0, 2, 3, 7, 8};
    for (int tab = 0; tab < f.SSTab->count() && tab < 9; ++tab) {
        auto* handle = new QToolButton(f.SSTab);
        // The first tab's handle is number 6 and so is named "Miveg1_6". A tenth tab would get no
        // handle, as the table has nine entries.
        handle->setObjectName(Element("Miveg1", kHandleOfTab[tab]));
        handle->setAutoRaise(true);
        handle->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
        handle->setCursor(Qt::SizeAllCursor);
        connect(handle, &QToolButton::clicked, this, [this] { movePanel(); });
        f.SSTab->tabBar()->setTabButton(tab, QTabBar::RightSide, handle);
    }
}

void GraphOption::connectMenus() {
    Ui::GraphOption& f = *ui_;
    // Menus and the preview.
    connect(f.MNUNEW, &QAction::triggered, this, [this] { newDiagram(); });
    connect(f.mnuLoad, &QAction::triggered, this, [this] {
        FileChoice c = diagramFiles();
        c.folder = DiagramFileName.parent_path();
        c.suggestedName = DiagramFileName.filename().string();
        // A cancelled dialog gives no file, and the diagram in the window stays.
        if (auto file = dialogs_.chooseFile(c)) load(*file);
    });
    connect(f.Mnusave, &QAction::triggered, this, [this] { save(); });
    connect(f.MnusaveAs, &QAction::triggered, this, [this] { saveAs(); });
    connect(f.MNUExit, &QAction::triggered, this, &QWidget::close);
    connect(f.MNUCopyGraph, &QAction::triggered, this, [this] { copyGraph(); });
    connect(f.MNUPreView, &QAction::triggered, this, [this] { preview(); });
    connect(f.PrevCan, &QPushButton::clicked, f.preview, &QWidget::hide);
}

void GraphOption::movePanel() {
    // The place runs 0, 1, 2, 3 and then 0 again. The handles on the tabs all step this one
    // counter, so it does not matter which of them is clicked.
    corner_ = (corner_ + 1) % 4;
    placePanel();
}

void GraphOption::placePanel() {
    Ui::GraphOption& f = *ui_;
    // The cast is not checked: the form's design must give the central widget a grid layout.
    auto* grid = static_cast<QGridLayout*>(f.centralwidget->layout());
    for (QWidget* w : {static_cast<QWidget*>(f.mschart), static_cast<QWidget*>(f.SSTab), static_cast<QWidget*>(f.preview)})
        grid->removeWidget(w);
    // Beside the chart the panel spans the chart and the data preview; under
    // it the two share the lower row.
    switch (corner_) {
        // The panel stands to the right of the chart: row 0, column 1, two rows high and one
        // column wide. The preview lies under the chart.
        case 1:
            grid->addWidget(f.mschart, 0, 0);
            grid->addWidget(f.preview, 1, 0);
            grid->addWidget(f.SSTab, 0, 1, 2, 1);
            break;
        // The chart takes both columns of the upper row, with the panel below on the left; the
        // next case has it on the right.
        case 2:
            grid->addWidget(f.mschart, 0, 0, 1, 2);
            grid->addWidget(f.SSTab, 1, 0);
            grid->addWidget(f.preview, 1, 1);
            break;
        case 3:
            grid->addWidget(f.mschart, 0, 0, 1, 2);
            grid->addWidget(f.preview, 1, 0);
            grid->addWidget(f.SSTab, 1, 1);
            break;
        // Place 0, the panel to the left of the chart.
        default:
            grid->addWidget(f.SSTab, 0, 0, 2, 1);
            grid->addWidget(f.mschart, 0, 1);
            grid->addWidget(f.preview, 1, 1);
            break;
    }
}

void GraphOption::axisSelected(int axisId, int axisIndex) {
    ui_->SSTab->setCurrentIndex(0);
    ui_->PAXinfo->setText(QString("axisID=%1 AxisIndex=%2").arg(axisId).arg(axisIndex));
}

// Tells which axis a point of the viewport belongs to: 1 for the left margin, 2 for the right
// margin when there is a second vertical axis, 0 for the margin below. With a plot area from x 60
// to 500 and y 20 to 300, a press at (30, 100) gives 1, while (30, 320) lies in a corner and gives
// none. The plot area itself and a margin without an axis give none as well.
std::optional<int> GraphOption::axisAt(const QPoint& at) const {
    QChart* chart = ui_->mschart->chart();
    const QPointF p = ui_->mschart->mapToScene(at);
    const QRectF plot = chart->plotArea();
    const QRectF whole = chart->geometry();
    // The axes lie in the margins beside and under the plot area.
    if (p.y() >= plot.top() && p.y() <= plot.bottom()) {
        if (p.x() < plot.left() && p.x() >= whole.left() && !chart->axes(Qt::Vertical).isEmpty()) return 1;
        if (p.x() > plot.right() && p.x() <= whole.right() && chart->axes(Qt::Vertical).size() > 1) return 2;
    }
    if (p.x() >= plot.left() && p.x() <= plot.right() && p.y() > plot.bottom() && p.y() <= whole.bottom() &&
        !chart->axes(Qt::Horizontal).isEmpty())
        return 0;
    return std::nullopt;
}

// Shows the Graph and Legends held now as a newly opened diagram. The choice lists are filled
// first, then the fields, and the drawing comes last, when both agree with the definition.
void GraphOption::InitMe() {
    ui_->FontNameList->clear();
    ui_->FontNameList->addItems(QFontDatabase::families());
    binding_.SetSelectebly(graph_);
    binding_.SetSelecteblyLegends();
    binding_.ListAll(legend_, 0);
    legendWindow_->hide();
    // Closes all groups, so the signals of the fields filled next are not taken for the user's
    // edits. A group opens again when one of its controls gets the focus or the chart is pressed.
    flags_.fill(0);
    binding_.SetDataToForm(graph_, legend_);
    // Taken from the Graph itself, so the panels are right whether or not the axis boxes sent a
    // change.
    ui_->PrimAxisFields->setVisible(graph_.UsePrimAxis != 0);
    ui_->SecAxisFields->setVisible(graph_.UseSecAxis != 0);
    binding_.ListAll(legend_, 0);
    if (!graph_.LegendName.empty()) {
        // SetPresent must come first, since the row is worked out from PresentLegend. Legend
        // styles count from 1 and rows from 0, so style 3 is row 2. A diagram without a legend
        // name leaves the list alone.
        legend_.SetPresent(graph_.LegendName);
        ui_->LegentList_0->setCurrentIndex(legend_.PresentLegend - 1);
    }
    redraw();
    legendWindow_->hide();
    DesignerReady = 1;
}

// Makes a stacked bar diagram of the result table. It starts from an empty Graph, so nothing of
// the earlier diagram stays, but the legend styles are kept and the first one is used.
void GraphOption::loadResultBars(const ChartGrid& bars) {
    graph_ = Graph();
    // The table goes in before the colours are set, because the loop below reads the number of
    // series from the Graph.
    FillFromTable(graph_, bars.seriesLabels, bars.barNames, bars.values);
    graph_.GraphType = 1;  // "2D Bar"
    graph_.Stacking = 1;
    graph_.LegendName = legend_.Style(1).Name;
    for (int s = 1; s <= graph_.SerieCount; ++s) graph_.SerieFillColorAuto(s) = 1;
    InitMe();
}

void GraphOption::newDiagram() {
    // The report's variables and files stay: only the drawing starts again.
    Graph fresh;
    fresh.VariableCount = graph_.VariableCount;
    fresh.FileListCount = graph_.FileListCount;
    fresh.FileParameterCount = graph_.FileParameterCount;
    fresh.VariableList = graph_.VariableList;
    fresh.NameVariable = graph_.NameVariable;
    fresh.VariableValue = graph_.VariableValue;
    fresh.FileList = graph_.FileList;
    fresh.FileParameter = graph_.FileParameter;
    fresh.FileData = graph_.FileData;
    // The new Graph replaces the old one only after the variables and files have been copied out
    // of it.
    graph_ = std::move(fresh);
    legend_ = Legends();
    // With no file remembered, the next Save asks for a name and does not write over the earlier
    // diagram.
    saveFile_.reset();
    InitMe();
}

bool GraphOption::load(const std::filesystem::path& file) {
    DiagramFileName = file;
    // A file that cannot be loaded ends here, before the form is filled or drawn.
    if (!LoadChartFile(file, graph_, legend_, reader_, dialogs_, texts_)) return false;
    // The same order as in InitMe: groups closed, fields filled, then drawn. The font and choice
    // lists are not filled here, so they hold what InitMe put in them.
    flags_.fill(0);
    binding_.SetDataToForm(graph_, legend_);
    ui_->PrimAxisFields->setVisible(graph_.UsePrimAxis != 0);
    ui_->SecAxisFields->setVisible(graph_.UseSecAxis != 0);
    binding_.ListAll(legend_, 0);
    redraw();
    legendWindow_->hide();
    return true;
}

// Writes to the given file without asking, or asks for one when none is given. Returns true only
// when the diagram has been written.
bool GraphOption::saveAs(std::optional<std::filesystem::path> file) {
    if (!file) {
        FileChoice c = diagramFiles();
        c.mode = FileChoice::Mode::Save;
        c.folder = PathFromStored(settings_.Adress().Reports()->Dir);
        c.suggestedName = "*.KD7ReportDiagram";
        file = dialogs_.chooseFile(c);
        if (!file) return false;  // cancelled: nothing written
        // Only a name without an extension gets one: "report" becomes "report.KD7ReportDiagram",
        // while "report.txt" is kept as typed.
        if (!file->has_extension()) file->replace_extension(".KD7ReportDiagram");
    }
    try {
        SaveChartFile(*file, graph_, legend_, decimalSign_);
    } catch (const std::exception& e) {
        // After a failed write the user is told and the function ends before saveFile_ is set, so
        // Save keeps the file it had.
        dialogs_.message(word(18843, "The diagram could not be saved: ") + e.what(), {}, MessageIcon::Warning);
        return false;
    }
    // From here on Save writes to this file without asking, until newDiagram forgets it.
    saveFile_ = *file;
    FileReader written;
    ScriptedUserDialogs quiet;
    // The file is read back so that reader_ holds what was just written, with a dialogs object of
    // its own in place of the window's. If the reading fails the earlier reader_ stays, and the
    // save still counts as done.
    if (written.load(*file, quiet)) reader_ = std::move(written);
    return true;
}

bool GraphOption::save() {
    // Before any Save As there is no file yet: ask for one as Save As does.
    return saveAs(saveFile_);
}

// The picture is drawn on the hidden OutChart at the size of the shown chart, which is not
// touched. grab renders a widget that is not on the screen as well.
void GraphOption::copyGraph() {
    ui_->OutChart->resize(ui_->mschart->size());
    DrawGraph(*ui_->OutChart, graph_, legend_, dialogs_);
    QApplication::clipboard()->setImage(ui_->OutChart->grab().toImage());
}

void GraphOption::preview() {
    // Fills the data matrix from the definition as it is now; cell below reads its texts and
    // numbers from there.
    graph_.SetData();
    // The whole grid is hidden first, so rows and columns of a larger diagram shown before do not
    // stay. A cell's number is its column times 10 plus its row: column 3, row 4 is "MT_34".
    for (int r = 0; r <= 9; ++r) {
        findChild<QWidget*>(Element("lt", r))->hide();
        findChild<QWidget*>(Element("ltc", r))->hide();
        for (int c = 0; c <= 5; ++c) findChild<QWidget*>(Element("MT", c * 10 + r))->hide();
    }
    // The chart data holds a row per file and a column per series; the grid shows a row per series.
    auto cell = [this](int file, int serie) -> QString {
        // A place outside the matrix gives an empty text, so the grid may ask for more than the
        // data holds.
        if (!graph_.DataMatrix.contains(file, serie)) return {};
        const ChartCell& c = graph_.Datatograph(file, serie);
        if (c.kind == ChartCell::Kind::Number) return Q(GeneralText(c.number, decimalSign_));
        return Q(c.text);
    };
    // Row 0 the series' heading and column 0 the row names, as the chart data holds them.
    for (int r = 0; r <= std::min<int>(graph_.SerieCount, 9); ++r) {
        auto* label = findChild<QLineEdit*>(Element("lt", r));
        label->setText(cell(0, r));
        label->show();
        // Row 0 is the heading and no series, so it has no colour swatch.
        if (r >= 1) {
            Paint(findChild<QWidget*>(Element("ltc", r)), ColourToQt(Colorit(graph_.SerieFillColor(r))));
            findChild<QWidget*>(Element("ltc", r))->show();
        }
        // The grid ends at nine series and five files beside the headings: with 12 series and 8
        // files, series 1 to 9 and files 1 to 5 are shown.
        for (int c = 0; c <= std::min<int>(graph_.FileCount, 5); ++c) {
            auto* box = findChild<QLineEdit*>(Element("MT", c * 10 + r));
            box->setText(cell(c, r));
            box->show();
        }
    }
    ui_->preview->show();
}

// Brings the legend in line with its box, for the user's click and for the binding's call. An
// empty LegendName means no legend, so clearing the box drops the name, though the hidden list
// keeps its row.
void GraphOption::legentClicked() {
    if (!ui_->Legent->isChecked()) {
        legendWindow_->hide();
        ui_->LegentList_0->hide();
        ui_->EditLegend->hide();
        graph_.LegendName.clear();
    } else {
        // Switched on without a name, the diagram takes the style that the list shows. With a name
        // already there, as in a loaded diagram, the name decides and the list follows it.
        if (graph_.LegendName.empty()) {
            graph_.LegendName = ui_->LegentList_0->currentText().toStdString();
        } else {
            legend_.SetPresent(graph_.LegendName);
            ui_->LegentList_0->setCurrentIndex(legend_.PresentLegend - 1);
        }
        ui_->LegentList_0->show();
        ui_->EditLegend->show();
    }
    redraw();
}

void GraphOption::editLegend() {
    // The legend window's list must be filled before a row can be chosen in it. It then opens on
    // the same row as the list in this window.
    binding_.ListAll(legend_, 1);
    legendWindow_->list()->setCurrentIndex(ui_->LegentList_0->currentIndex());
    binding_.ViewToEdit(legend_, legend_.PresentLegend);
    legendWindow_->showEditing();
}

void GraphOption::editLegendFont() {
    fontWindow_->showFor(legend_.Style(legend_.PresentLegend));
}

}  // namespace kd7
