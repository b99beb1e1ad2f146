/*
 * Shows a picture of the result window's bar chart or diagram and lets the user copy it, save it
 * and set its size, font and layout. The dialog has three pages: picture, options and stored size
 * sets. The option fields are the working state: graphImage reads them whenever a picture is
 * needed, so preview, clipboard and file are drawn the same way. Bars are cloned from the result
 * window's chart, while diagrams are drawn by its presenter. The diagram type lives in that shared
 * presenter, so it is noted at the start and put back on closing.
 */
#include "results/gui/charts/CopyGraphForm.h"

#include "output/graphs/DiagramPresenter.h"
#include "output/report/gui/ChartControl.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "base/Texts.h"
#include "platform/gui/QtDrawingSurface.h"
#include "results/gui/ResultWindow.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
// Text n of the program's language, or `builtIn` where it has none.
std::string Word(const ProgramSettings& settings, int n, std::string_view builtIn,
                 std::initializer_list<std::string> values = {}) {
    return TextWith([&settings](int k) { return settings.Language().Strings(k); }, n, builtIn, values);
}

// A size set's name as the list shows it: the standard names in the program's language.
std::string ShownSetName(const ProgramSettings& settings, const std::string& stored) {
    return ProgramSettings::StapleSizeShownName(stored, [&settings](int k) { return settings.Language().Strings(k); });
}
}  // namespace
namespace {

constexpr double kTwipsPerPixel = 15.0;

// A typed number: comma or point, 0 for an empty or unreadable text.
double Number(const QString& text) {
    bool ok = false;
    const double v = QString(text).replace(',', '.').trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CopyGraphForm::CopyGraphForm(ResultWindow* results, ProgramSettings& settings, UserDialogs& ui, QWidget* parent)
    : QDialog(parent), results_(results), settings_(settings), ui_(ui), sets_(settings) {
    setWindowTitle(Q(Word(settings_, 10300, "Kopiera graf")));
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(Q(Word(settings_, 6101, "&Arkiv")));
    file->setObjectName("MNUArkiv");
    saveAs_ = file->addAction(Q(Word(settings_, 10305, "Spara som bildfil")));
    saveAs_->setObjectName("MnusaveAs");
    QMenu* edit = menus->addMenu(Q(Word(settings_, 6149, "&Redigera")));
    edit->setObjectName("MNUEdit");
    copyObject_ = edit->addAction(Q(Word(settings_, 10303, "Kopiera som objekt")));
    copyObject_->setObjectName("MNUCopy");
    QAction* copyBitmap = edit->addAction(Q(Word(settings_, 10304, "Kopiera som bitmap")));
    copyBitmap->setObjectName("MNUCopyBMP");
    QAction* options = edit->addAction(Q(Word(settings_, 16806, "&Egenskaper")));
    options->setObjectName("mnuoption");
    QAction* cancel = edit->addAction(Q(Word(settings_, 16807, "&Avbryt")));
    cancel->setObjectName("MNUCancel");

    // The order of the addWidget calls fixes the page numbers used with setCurrentIndex: 0
    // picture, 1 options, 2 size sets. The options panel must therefore be built before the set
    // panel.
    pages_ = new QStackedWidget(this);
    graph_ = new QLabel;
    graph_->setObjectName("Graph");
    graph_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pages_->addWidget(graph_);

    auto [ok, optionsCancel, browse, load, save, remove] = buildOptionsPanel();
    QPushButton* setCancel = buildSetPanel();

    auto* main = new QVBoxLayout(this);
    main->setMenuBar(menus);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(pages_);

    connect(saveAs_, &QAction::triggered, this, [this] { saveAsFile(); });
    connect(copyObject_, &QAction::triggered, this, [this] { copyAsObject(); });
    connect(copyBitmap, &QAction::triggered, this, [this] { copyAsBitmap(); });
    connect(options, &QAction::triggered, this, [this] { openOptions(); });
    connect(cancel, &QAction::triggered, this, [this] { close(); });
    connect(ok, &QPushButton::clicked, this, [this] { optionsOk(); });
    connect(optionsCancel, &QPushButton::clicked, this, [this] {
        // openOptions turned these two actions off; leaving the panel by this button must turn
        // them on again, the object copy only for bars. The picture is not redrawn.
        saveAs_->setEnabled(true);
        copyObject_->setEnabled(copiesBars());
        loading_ = false;
        pages_->setCurrentIndex(0);
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        // The size is rounded and kept at 1 or more, because QFont does not accept a point size of
        // 0, which an empty field would give.
        QFont f(fontName_->text(), std::max(1, static_cast<int>(std::lround(Number(fontSize_->text())))));
        f.setBold(bold_->isChecked());
        f.setItalic(italic_->isChecked());
        bool chosen = false;
        const QFont picked = QFontDialog::getFont(&chosen, f, this);
        // Leaving the font dialog without a choice keeps all four fields as they were.
        if (!chosen) return;
        fontName_->setText(picked.family());
        fontSize_->setText(QString::number(picked.pointSize()));
        bold_->setChecked(picked.bold());
        italic_->setChecked(picked.italic());
    });
    connect(load, &QPushButton::clicked, this, [this] { openSets(0); });
    connect(save, &QPushButton::clicked, this, [this] { openSets(1); });
    connect(remove, &QPushButton::clicked, this, [this] { openSets(2); });
    connect(setList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { setChosen(i); });
    connect(setOk_, &QPushButton::clicked, this, [this] { setsOk(); });
    connect(setCancel, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(1); });

    // Load: the window's own last state, the diagram type in force.
    loading_ = true;
    // Taken before the user can click a type button, since those write straight into the
    // presenter; closeEvent puts this value back.
    if (results_) savedDiagramType_ = results_->diagrams().Pl_DiagramType;
    if (const auto own = sets_.own()) fieldsFromLook(*own, true);
    // An empty width means that no own state was stored, because fieldsFromLook always writes a
    // number there. The default look then fills the fields.
    if (width_->text().isEmpty()) fieldsFromLook(GraphCopyLook{}, true);
    // Types -2 to 1 belong to buttons 0 to 3, so type -2 checks button 0 and type 1 button 3.
    // Another type checks none. setChecked does not send clicked, so the presenter is not written
    // to here.
    if (savedDiagramType_ >= -2 && savedDiagramType_ <= 1) type_[savedDiagramType_ + 2]->setChecked(true);
    loading_ = false;
    // Must come after the fields are filled, since size, font and colours of the picture are read
    // from them.
    DrawIt();
}

// The options panel; its buttons, which the constructor connects.
CopyGraphForm::OptionButtons CopyGraphForm::buildOptionsPanel() {
    // The options panel.
    auto* holder = new QWidget;
    holder->setObjectName("OptionHolder");
    auto* grid = new QGridLayout(holder);
    // The four frames have the same type, so the names here must follow the order of the return in
    // buildChartFrames; the compiler would not notice a swap.
    auto [frame4, frame5, frame6, frame3] = buildChartFrames();
    auto* frame2 = new QGroupBox(Q(Word(settings_, 18791, "Typsnitt")));
    frame2->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2);
    fontName_ = new QLineEdit(QStringLiteral("Ariel"));
    fontName_->setObjectName("FontNameData");
    fontSize_ = new QLineEdit(QStringLiteral("12"));
    fontSize_->setObjectName("FontSizeData");
    bold_ = new QCheckBox(Q(Word(settings_, 9235, "Fet")));
    bold_->setObjectName("FontBoldData");
    italic_ = new QCheckBox(Q(Word(settings_, 9236, "Kursiv")));
    italic_->setObjectName("FontItalicData");
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setObjectName("FontBrows");
    f2->addWidget(new QLabel(Q(Word(settings_, 10278, "Namn"))), 0, 0);
    f2->addWidget(fontName_, 0, 1);
    f2->addWidget(browse, 0, 2);
    f2->addWidget(new QLabel(Q(Word(settings_, 10275, "Storlek"))), 1, 0);
    f2->addWidget(fontSize_, 1, 1);
    f2->addWidget(bold_, 2, 0);
    f2->addWidget(italic_, 2, 1);
    auto* frame1 = new QGroupBox(Q(Word(settings_, 12860, "Stil")));
    frame1->setObjectName("Frame1");
    auto* f1 = new QGridLayout(frame1);
    setList_ = new QComboBox;
    setList_->setObjectName("Storlekslista");
    // A first entry so that the list is not empty; fillSetList rebuilds the list when a set
    // operation is opened.
    setList_->addItem(Q(Word(settings_, 10280, "Ny")));
    auto* load = new QPushButton(Q(Word(settings_, 10302, "Hämta storlek")));
    load->setObjectName("LoadData");
    auto* save = new QPushButton(Q(Word(settings_, 10306, "Spara storlek")));
    save->setObjectName("SaveData");
    auto* remove = new QPushButton(Q(Word(settings_, 10499, "Ta bort")));
    remove->setObjectName("Deletedata");
    f1->addWidget(setList_, 0, 0, 1, 3);
    f1->addWidget(load, 1, 0);
    f1->addWidget(save, 1, 1);
    f1->addWidget(remove, 1, 2);
    auto* ok = new QPushButton(Q(Word(settings_, 16, "OK")));
    ok->setObjectName("OptionHolderOk");
    auto* optionsCancel = new QPushButton(Q(Word(settings_, 5020, "Avbryt")));
    optionsCancel->setObjectName("OptionHolderCancel");
    grid->addWidget(frame4, 0, 0, 2, 1);
    grid->addWidget(frame5, 0, 1, 2, 1);
    grid->addWidget(frame6, 0, 2);
    grid->addWidget(frame3, 1, 2);
    grid->addWidget(frame2, 2, 0);
    grid->addWidget(frame1, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(optionsCancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    pages_->addWidget(holder);
    // These are all push buttons, so the constructor's binding depends on this order alone. A swap
    // would compile and connect, for example, removing to the save button.
    return {ok, optionsCancel, browse, load, save, remove};
}

// The options panel's frames of the diagram: the duration layout, the diagram type, the bars and the size.
std::array<QGroupBox*, 4> CopyGraphForm::buildChartFrames() {
    auto* frame4 = new QGroupBox(Q(Word(settings_, 16808, "Varaktighetsdiagram")));
    frame4->setObjectName("Frame4");
    auto* f4 = new QVBoxLayout(frame4);
    // The place in this table is the layout number that diagramImage works with, so a new order
    // here needs the same change in its tests and switch.
    static constexpr std::pair<int, const char*> layouts[] = {{10493, "Dag"},
                                                              {10494, "Natt"},
                                                              {10310, "Dag och natt sida vid sida"},
                                                              {10311, "Dag och natt ovanför varandra"},
                                                              {10312, "Dag och natt på samma graf"},
                                                              {10313, "dela ej upp graf i delar av dygn"}};
    for (int i = 0; i < 6; ++i) {
        layout_[i] = new QRadioButton(Q(Word(settings_, layouts[i].first, layouts[i].second)));
        layout_[i]->setObjectName(QStringLiteral("VarakOption_%1").arg(i));
        // The layout makes the frame the button's parent, and radio buttons exclude each other
        // only within one parent. Layout and diagram type can thus be chosen independently.
        f4->addWidget(layout_[i]);
    }
    // Side by side is the layout a new dialog starts with; the choice is not part of the stored
    // look.
    layout_[2]->setChecked(true);
    auto* frame5 = new QGroupBox(Q(Word(settings_, 10301, "Typ av diagram")));
    frame5->setObjectName("Frame5");
    auto* f5 = new QVBoxLayout(frame5);
    static constexpr std::pair<int, const char*> types[] = {{10307, "Inomhus Temperaturer"},
                                                            {10308, "Temperatur byggnad"},
                                                            {16809, "Klimathållningssystem"},
                                                            {10309, "Effekt byggnad"}};
    for (int i = 0; i < 4; ++i) {
        type_[i] = new QRadioButton(Q(Word(settings_, types[i].first, types[i].second)));
        type_[i]->setObjectName(QStringLiteral("TypeOfVarak_%1").arg(i));
        f5->addWidget(type_[i]);
        connect(type_[i], &QRadioButton::clicked, this, [this, i] {
            // Button 0 stands for type -2 and button 3 for type 1. The value takes effect in the
            // shared presenter at once, but the picture follows only at the next DrawIt.
            if (results_) results_->diagrams().Pl_DiagramType = i - 2;
        });
    }
    auto* frame6 = new QGroupBox(Q(Word(settings_, 16810, "Stapeldiagram")));
    frame6->setObjectName("Frame6");
    auto* f6 = new QVBoxLayout(frame6);
    legend_ = new QCheckBox(Q(Word(settings_, 18776, "Teckenförklaring")));
    legend_->setObjectName("LegendData");
    legend_->setChecked(true);
    bw_ = new QCheckBox(Q(Word(settings_, 7282, "Svartvitt")));
    bw_->setObjectName("BW");
    f6->addWidget(legend_);
    f6->addWidget(bw_);
    auto* frame3 = new QGroupBox(Q(Word(settings_, 10275, "Storlek")));
    frame3->setObjectName("Frame3");
    auto* f3 = new QGridLayout(frame3);
    // Width and height are typed in twips; pictureSize turns them into pixels.
    width_ = new QLineEdit;
    width_->setObjectName("WidthData");
    height_ = new QLineEdit;
    height_->setObjectName("HeightData");
    f3->addWidget(new QLabel(Q(Word(settings_, 10277, "Bredd"))), 0, 0);
    f3->addWidget(width_, 0, 1);
    f3->addWidget(new QLabel(Q(Word(settings_, 10276, "Höjd"))), 1, 0);
    f3->addWidget(height_, 1, 1);
    return {frame4, frame5, frame6, frame3};
}

// The set panel; its cancel button, which the constructor connects.
QPushButton* CopyGraphForm::buildSetPanel() {
    auto* savePic = new QWidget;
    savePic->setObjectName("SavePic");
    auto* sp = new QVBoxLayout(savePic);
    setText_ = new QLabel(Q(Word(settings_, 12859, "Sparas under")));
    setText_->setObjectName("SavePicText");
    setName_ = new QLineEdit;
    setName_->setObjectName("SavePicName");
    setExplain_ = new QLabel(QStringLiteral("-"));
    setExplain_->setObjectName("forkl");
    setOk_ = new QPushButton(Q(Word(settings_, 16, "OK")));
    setOk_->setObjectName("SavePicOk");
    auto* setCancel = new QPushButton(Q(Word(settings_, 5020, "Avbryt")));
    setCancel->setObjectName("SavePicCancel");
    sp->addWidget(setText_);
    sp->addWidget(setName_);
    sp->addWidget(setExplain_);
    auto* sb = new QHBoxLayout;
    sb->addWidget(setOk_);
    sb->addWidget(setCancel);
    sp->addLayout(sb);
    sp->addStretch();
    pages_->addWidget(savePic);
    return setCancel;
}

CopyGraphForm::~CopyGraphForm() {
    // Covers a dialog that is destroyed without having been closed. After closeEvent the state is
    // already stored and must not be stored twice. The fields can still be read, because Qt
    // deletes child widgets only after this body has run.
    if (!closed_) keepOwnState();
}

// Without a result window this is false, so the dialog takes the diagram path, where diagramImage
// returns a plain white picture.
bool CopyGraphForm::copiesBars() const { return results_ && !results_->showsDiagram(); }

QSize CopyGraphForm::pictureSize() const {
    // 15 twips make a pixel: 9000 in the field gives 600 pixels. An empty field reads as 0 and
    // ends at the lower limit of 16.
    const int w = static_cast<int>(std::lround(Number(width_->text()) / kTwipsPerPixel));
    const int h = static_cast<int>(std::lround(Number(height_->text()) / kTwipsPerPixel));
    // A picture between a few pixels and a poster.
    return {std::clamp(w, 16, 8000), std::clamp(h, 16, 8000)};
}

// Bold is 1 and italic 2, added together: both give 3, neither gives 0.
int CopyGraphForm::fontStyle() const { return (bold_->isChecked() ? 1 : 0) + (italic_->isChecked() ? 2 : 0); }

// Collects the fields as one look, both for a named set and for the window's own state. Sizes go
// in as typed, in twips and without the limits of pictureSize.
GraphCopyLook CopyGraphForm::lookFromFields() const {
    GraphCopyLook l;
    // A standard name as the language shows it is kept as its built-in name.
    l.name = ProgramSettings::StapleSizeStoredName(setName_->text().toStdString(),
                                                   [this](int k) { return settings_.Language().Strings(k); });
    l.fontSize = Number(fontSize_->text());
    l.fontName = fontName_->text().toStdString();
    l.bold = bold_->isChecked();
    l.italic = italic_->isChecked();
    l.height = Number(height_->text());
    l.width = Number(width_->text());
    l.legend = legend_->isChecked();
    l.blackWhite = bw_->isChecked();
    return l;
}

// The reverse of lookFromFields, except that the name is not shown. With withBlackWhite false the
// current black-and-white choice stays, as when a named set is fetched.
void CopyGraphForm::fieldsFromLook(const GraphCopyLook& l, bool withBlackWhite) {
    fontSize_->setText(QString::number(l.fontSize));
    fontName_->setText(Q(l.fontName));
    bold_->setChecked(l.bold);
    italic_->setChecked(l.italic);
    height_->setText(QString::number(l.height));
    width_->setText(QString::number(l.width));
    legend_->setChecked(l.legend);
    if (withBlackWhite) bw_->setChecked(l.blackWhite);
}

// Builds a new chart that the caller must take over. The result window's own chart is only read,
// so fonts, greys and legend place can be changed for the picture without touching what that
// window shows. Without a source the copy is an empty white chart.
QChart* CopyGraphForm::cloneChart() const {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* source = results_ && results_->chartView() ? results_->chartView()->chart() : nullptr;
    if (!source) return chart;
    chart->setTitle(source->title());
    // The axes first, so that the series can be attached to their copies.
    std::vector<std::pair<QAbstractAxis*, QAbstractAxis*>> axes;
    // Category and value axes are rebuilt by hand, because Qt objects cannot be copied. The pairs
    // of old and new axis are kept for attaching the series below.
    for (QAbstractAxis* a : source->axes()) {
        QAbstractAxis* copy = nullptr;
        if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) {
            auto* n = new QBarCategoryAxis;
            n->append(c->categories());
            copy = n;
        } else if (auto* v = qobject_cast<QValueAxis*>(a)) {
            auto* n = new QValueAxis;
            // The range is copied as it stands, so that the picture has the same scale as the
            // window even if the user or the program had set it.
            n->setRange(v->min(), v->max());
            n->setTickCount(v->tickCount());
            n->setMinorTickCount(v->minorTickCount());
            n->setLabelFormat(v->labelFormat());
            copy = n;
        }
        // An axis of another type gets no copy and no pair, so later no series is attached to it.
        if (!copy) continue;
        copy->setTitleText(a->titleText());
        chart->addAxis(copy, a->alignment());
        axes.emplace_back(a, copy);
    }
    // In black and white, bar set k gets the brightness 60 + k * 170 / sets: three sets get 60,
    // 116 and 173, never full black or white. Lines turn black and keep their width.
    const bool grey = bw_->isChecked();
    for (QAbstractSeries* s : source->series()) {
        QAbstractSeries* copy = nullptr;
        if (auto* b = qobject_cast<QAbstractBarSeries*>(s)) {
            // Stacked bars must stay stacked, or the heights would no longer add up as in the
            // window; other bar series become bars side by side.
            QAbstractBarSeries* n = qobject_cast<QStackedBarSeries*>(s)
                                        ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                        : new QBarSeries;
            const int sets = static_cast<int>(b->barSets().size());
            for (int k = 0; k < sets; ++k) {
                QBarSet* from = b->barSets()[k];
                auto* set = new QBarSet(from->label());
                for (int i = 0; i < from->count(); ++i) *set << from->at(i);
                // Black and white: each use keeps its own shade of grey.
                set->setColor(grey ? QColor::fromHsv(0, 0, 60 + (k * 170) / std::max(1, sets)) : from->color());
                n->append(set);
            }
            copy = n;
        } else if (auto* l = qobject_cast<QLineSeries*>(s)) {
            auto* n = new QLineSeries;
            n->append(l->points());
            n->setPen(grey ? QPen(Qt::black, l->pen().widthF()) : l->pen());
            copy = n;
        }
        // Series other than bars and lines are left out of the picture.
        if (!copy) continue;
        copy->setName(s->name());
        chart->addSeries(copy);
        // Attaching works only now that both the axes and this series are in the chart. Each old
        // axis is looked up in the pairs to find its copy.
        for (QAbstractAxis* a : s->attachedAxes())
            for (auto& [from, to] : axes)
                if (from == a) copy->attachAxis(to);
    }
    // A narrow picture has no room for the names in one row under the bars.
    if (pictureSize().width() < 600) chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

// Puts a clone of the result chart into the view and gives it the chosen look. The old chart is
// noted before setChart, because afterwards chart() returns the clone and the old one could not be
// deleted. The clone goes in before the fonts, so that they are applied to it.
void CopyGraphForm::styledChart(ChartControl& view) const {
    // The view gives up its own chart without deleting it.
    QChart* own = view.chart();
    view.setChart(cloneChart());
    delete own;
    // The chosen font on the legend, the axis titles and every label.
    const int size = std::max(1, static_cast<int>(std::lround(Number(fontSize_->text()))));
    const std::string name = fontName_->text().toStdString();
    view.setLegendFont(size, name, fontStyle());
    view.setAxisFont(size, name, fontStyle());
    view.setLegendShown(legend_->isChecked());
    view.setBackdrop(Qt::white);
}

// Draws the presenter's diagram in the chosen layout on a white picture of exactly the given size.
// Without a result window or a checked layout the picture stays white.
QImage CopyGraphForm::diagramImage(QSize size) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (!results_) return out;
    int mode = -1;
    // The button's place is the layout: 0 day, 1 night, 2 side by side, 3 one above the other, 4
    // both on one graph, 5 the whole day undivided.
    for (int m = 0; m < 6; ++m)
        if (layout_[m]->isChecked()) mode = m;
    if (mode < 0) return out;
    DiagramPresenter& d = results_->diagrams();
    if (mode == 5) {
        // "dela ej upp graf i delar av dygn": the whole day in one picture.
        PictureBox whole(size.width(), size.height());
        d.DrawWholeDay(whole.surface());
        QPainter p(&out);
        p.drawImage(0, 0, whole.image());
        return out;
    }
    // Side by side halves the width, one above the other halves the height.
    const QSize part = mode == 2 ? QSize(size.width() / 2, size.height())
                       : mode == 3 ? QSize(size.width(), size.height() / 2)
                                   : size;
    // The halves are whole pixels: a width of 801 gives two parts of 400, and the last column
    // keeps the white fill.
    PictureBox day(part.width(), part.height()), night(part.width(), part.height());
    if (mode == 4)
        d.Draw(day.surface(), day.surface());  // both day parts on one graph
    else
        d.Draw(day.surface(), night.surface());
    // Layouts 0 and 1 show just one part, though both were drawn above. In layouts 2 and 3 the
    // night part starts where the day part ends.
    QPainter p(&out);
    switch (mode) {
        case 0: p.drawImage(0, 0, day.image()); break;
        case 1: p.drawImage(0, 0, night.image()); break;
        case 2:
            p.drawImage(0, 0, day.image());
            p.drawImage(part.width(), 0, night.image());
            break;
        case 3:
            p.drawImage(0, 0, day.image());
            p.drawImage(0, part.height(), night.image());
            break;
        // Layout 4 ends up here: the day picture already holds both parts.
        default: p.drawImage(0, 0, day.image()); break;
    }
    return out;
}

// The one source of pictures for preview, bitmap copy, file and the bitmap half of the object
// copy. It draws afresh from the fields on each call, off the screen, so the size does not depend
// on the dialog's.
QImage CopyGraphForm::graphImage() {
    const QSize size = pictureSize();
    if (!copiesBars()) return diagramImage(size);
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    ChartControl view;
    styledChart(view);
    QPainter p(&out);
    view.paintInto(p, size);
    return out;
}

void CopyGraphForm::DrawIt() {
    copyObject_->setEnabled(copiesBars());
    const QImage image = graphImage();
    graph_->setPixmap(QPixmap::fromImage(image));
    // Keeps the label at least as large as the picture, so that the layout does not cut it off.
    graph_->setMinimumSize(image.size());
}

void CopyGraphForm::copyAsObject() {
    // Diagrams have no object form here; they can be copied as a bitmap.
    if (!copiesBars()) return;
    const QImage image = graphImage();
    QByteArray svg;
    {
        // This block must end before svg is used. Its objects go in reverse order: the painter
        // first, which finishes the drawing through the generator, then the view, the generator
        // and the buffer. Without the block the clipboard could get an incomplete SVG.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(image.size());
        // View box and size are equal, so one drawing unit is one pixel and the SVG has the same
        // proportions as the bitmap.
        generator.setViewBox(QRect(QPoint(0, 0), image.size()));
        ChartControl view;
        styledChart(view);
        QPainter p(&generator);
        view.paintInto(p, image.size());
    }
    auto* data = new QMimeData;
    // The same picture is offered twice, and the receiving program takes the form it can read. The
    // clipboard becomes the owner of the data object, so it is not deleted here.
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
    close();
}

void CopyGraphForm::copyAsBitmap() {
    QGuiApplication::clipboard()->setImage(graphImage());
    close();
}

bool CopyGraphForm::saveAsFile() {
    // Drawn before the file dialog opens, so the file shows the fields as they were when the
    // command was given.
    const QImage image = graphImage();
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = Word(settings_, 10305, "Spara som bildfil");
    choice.filter = "Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png";
    if (const auto& folder = settings_.Adress().Project()) choice.folder = folder->Dir;
    choice.suggestedName = "*.bmp";
    const auto chosen = ui_.chooseFile(choice);
    // The suggested name is only a pattern. Getting it back unchanged means that no name was
    // typed, and it is treated like a cancelled dialog.
    if (!chosen || chosen->empty() || chosen->filename() == "*.bmp") {
        ui_.message(Word(settings_, 15540, "Åtgär avbruten!"), Word(settings_, 10300, "Kopiera graf"));
        return false;
    }
    std::filesystem::path file = *chosen;
    // The name decides the format, not the filter chosen. "Plan.PNG" is written as PNG, for the
    // comparison ignores case, while "plan.v2" becomes "plan.v2.bmp": the ending is added, so no
    // part of the typed name is lost.
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".png" && ext != ".bmp") {
        file += ".bmp";
        ext = ".bmp";
    }
    // The picture is encoded in memory because WriteFileAtomic takes finished bytes. A KD7Error
    // from that call is shown to the user and ends the save with false.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, ext == ".png" ? "PNG" : "BMP");
    try {
        WriteFileAtomic(file, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } catch (const KD7Error& e) {
        const Texts language = [this](int k) { return settings_.Language().Strings(k); };
        ui_.message(ReasonIn(e, language),
                    Word(settings_, 10300, "Kopiera graf"), MessageIcon::Critical);
        return false;
    }
    // Reached only after the file was written, so a failed save does not change the project
    // folder.
    if (const auto& folder = settings_.Adress().Project()) folder->SetDir(file.string());
    ui_.message(Word(settings_, 15541, "Bilden är i filen %1", {file.string()}), Word(settings_, 10300, "Kopiera graf"));
    return true;
}

// Opens the options page, both from the menu and on the way back from a finished set operation.
// Saving and object copy are off while it is shown; optionsOk and the cancel button turn them on
// again.
void CopyGraphForm::openOptions() {
    setChosen(selectedSet_);
    loading_ = true;
    saveAs_->setEnabled(false);
    copyObject_->setEnabled(false);
    const bool diagram = !copiesBars();
    // The frames are found by object name, so these names must match those set in
    // buildChartFrames; a renamed frame would be found as null and crash here.
    findChild<QWidget*>("Frame5")->setVisible(diagram);
    findChild<QWidget*>("Frame4")->setVisible(diagram);
    // The bar-chart frame belongs with the bars.
    findChild<QWidget*>("Frame6")->setVisible(!diagram);
    pages_->setCurrentIndex(1);
}

// Accepts the options: the picture is drawn again from the fields, and they are stored as the
// window's own state, which the next dialog starts with.
void CopyGraphForm::optionsOk() {
    loading_ = true;
    DrawIt();
    saveAs_->setEnabled(true);
    copyObject_->setEnabled(copiesBars());
    loading_ = false;
    keepOwnState();
    pages_->setCurrentIndex(0);
}

void CopyGraphForm::fillSetList() {
    // Entry number and set number are the same, so the order of entries() must be kept. The first
    // entry is shown as the new set whatever text it has.
    setList_->clear();
    // Entry 0 is the new set, the others the names the user gave.
    for (const std::string& e : sets_.entries())
        setList_->addItem(setList_->count() == 0 ? Q(Word(settings_, 10280, "Ny")) : Q(ShownSetName(settings_, e)));
    // A selection past the end, as can happen when there are fewer sets than before, falls back to
    // the new set.
    const int entry = selectedSet_ >= 0 && selectedSet_ < setList_->count() ? selectedSet_ : 0;
    setList_->setCurrentIndex(entry);
    // Setting the index from code does not send activated, the signal the constructor listens to,
    // so the explanation and the OK button are brought up to date by this call.
    setChosen(entry);
}

void CopyGraphForm::setChosen(int entry) {
    // An index of -1, Qt's sign for no selection, counts as the new set.
    selectedSet_ = std::max(0, entry);
    if (selectedSet_ == 0) {
        // With three named sets the new one is announced as number 4.
        setExplain_->setText(Q(Word(settings_, 12863, "Ett nytt set. Nytt nr = %1", {std::to_string(sets_.count() + 1)})));
        // The new set does not exist yet and so cannot be removed.
        setOk_->setEnabled(operation_ != 2);
    } else {
        setExplain_->setText(Q(Word(settings_, 12864, "Ett använt set. Nr = %1", {std::to_string(selectedSet_)})));
        setOk_->setEnabled(true);
    }
}

// Opens the set page for operation 0 fetch, 1 save or 2 remove. The operation is stored first
// because fillSetList calls setChosen, which reads it to decide whether OK can be pressed.
void CopyGraphForm::openSets(int operation) {
    operation_ = operation;
    fillSetList();
    static constexpr std::pair<int, const char*> captions[] = {
        {17348, "Hämta data från"}, {12861, "Spara data under namn"}, {12862, "Ta bort data under namn"}};
    const auto& [number, builtIn] = captions[std::clamp(operation, 0, 2)];
    setText_->setText(Q(Word(settings_, number, builtIn)));
    // Starts with the selected entry's name; when saving, lookFromFields takes the name from this
    // field, so the user can change it first.
    setName_->setText(setList_->currentText());
    pages_->setCurrentIndex(2);
}

// Carries out the operation that openSets prepared, after asking the user. A refusal leaves the
// set page open with nothing changed. The same holds for fetching or removing entry 0, since no
// branch takes it.
void CopyGraphForm::setsOk() {
    const int i = selectedSet_;
    bool done = false;
    if (operation_ == 1) {
        const std::string question =
            i == 0 ? Word(settings_, 15542, "Vill du spara aktuella data på plats %1", {std::to_string(sets_.count() + 1)})
                   : Word(settings_, 15543, "Vill du spara aktuella data på plats (gamla värden skrivs över)%1",
                          {std::to_string(i)});
        if (!ui_.yes(question, Word(settings_, 15544, "SPARA"), true)) return;
        // Entry 0 asks for a new set, a higher one overwrites that set. No number back means the
        // list is full: the user is told so and stays on the page.
        const auto number = sets_.save(i, lookFromFields());
        if (!number) {
            ui_.message(Word(settings_, 15545, "Det finns redan %1 sparade storlekar. Ta bort en innan en ny sparas.",
                             {std::to_string(GraphCopySets::kMaxNamed)}),
                        Word(settings_, 15544, "SPARA"), MessageIcon::Warning);
            return;
        }
        // A new set gets its number only now; selecting it makes the next save default to the same
        // set.
        selectedSet_ = *number;
        done = true;
    } else if (operation_ == 0 && i > 0) {
        const auto look = sets_.load(i);
        // If the set cannot be loaded, the test ends before the question, so the user is not asked
        // about values that are not there.
        if (!look || !ui_.yes(Word(settings_, 15546, "Vill du hämta värden från plats %1 med namn %2",
                                   {std::to_string(i), ShownSetName(settings_, look->name)}),
                              Word(settings_, 15547, "HÄMTA"), true))
            return;
        fieldsFromLook(*look, false);
        done = true;
    } else if (operation_ == 2 && i > 0) {
        const auto look = sets_.load(i);
        // Unlike fetching, removal goes on even if the set cannot be loaded; the question then has
        // an empty name.
        if (!ui_.yes(Word(settings_, 15548, "Vill du ta bort värden från plats %1 med namn %2",
                          {std::to_string(i), look ? ShownSetName(settings_, look->name) : std::string()}),
                     Word(settings_, 15549, "TA BORT"), true))
            return;
        // remove returns the entry to select afterwards, because the old number may no longer
        // belong to the same set.
        selectedSet_ = sets_.remove(i);
        done = true;
    }
    if (done) openOptions();
}

void CopyGraphForm::keepOwnState() { sets_.keepOwn(lookFromFields()); }

void CopyGraphForm::closeEvent(QCloseEvent* event) {
    // A dialog can get more than one close event. The flag lets only the first put back the
    // diagram type and store the fields, and tells the destructor that this is done.
    if (!closed_) {
        closed_ = true;
        // The type buttons changed the presenter that the result window also uses; without this
        // its next diagram would have the type chosen for the copy.
        if (results_) results_->diagrams().Pl_DiagramType = savedDiagramType_;
        keepOwnState();
    }
    QDialog::closeEvent(event);
}

}  // namespace kd7
