/*
 * Runs the sketch window: it turns mouse and button input into calls on editor_ and paints the
 * result. layout_ links the two directions, since the same plan rectangle serves for drawing and
 * for turning pixels into metres. DrawLot() computes layout_ afresh and is needed whenever the
 * size, the scroll position or the view mode changes; DrawAll() only repaints with the layout at
 * hand. The computed summary goes to the acceptance window through ask(), and the answer decides
 * whether Calculate_Click() reports a result and hides the window.
 */
#include "model/envelope/gui/sketch/Graph_Menu.h"

#include "base/Texts.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include "base/NumericInput.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchGeometry.h"
#include "model/envelope/gui/sketch/Accknow.h"
#include "model/envelope/gui/constructions/BuildPart.h"
#include "model/envelope/gui/constructions/ConstructSpec.h"
#include "model/envelope/gui/sketch/OptionsGraf.h"
#include "platform/gui/PageSurfaces.h"
#include "platform/gui/QtDrawingSurface.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"
#include "ui_Graph_Menu.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// What the acceptance window needs of the sketch and the program.
class SketchAccknowHost final : public AccknowHost {
public:
    // Holds references only, so the sketch and the number settings must outlive it; ask() keeps it
    // on the stack for one run of the window.
    SketchAccknowHost(KD7ArchFile& arch, const NumericInputContext& numbers, const TextTable* texts)
        : arch_(arch), numbers_(numbers), texts_(texts) {}
    const NumericInputContext& numericInput() override { return numbers_; }
    const TextTable* language() override { return texts_; }
    // Only this flag is kept. It stays 0 until the window reports an answer, which lets ask()
    // recognise a window closed without one.
    void setStatusFlag(int flag) override { status = flag; }
    void setResultRefreshFlag(int) override {}
    void setBuildingInputMode(int) override {}
    int heightCount() override { return arch_.Sketch().HeigthNr; }
    float height(int n) override { return arch_.Sketch().Heigth(n); }
    float lotWidth() override { return arch_.Lot_Width; }
    float lotLength() override { return arch_.Lot_Length; }
    int status = 0;

private:
    KD7ArchFile& arch_;
    const NumericInputContext& numbers_;
    const TextTable* texts_;
};

}  // namespace

// The site plan: the picture with the pointer handed to the editor in
// plan metres.
class Graph_Menu::Lot final : public PictureBox {
public:
    // Mouse tracking makes moves arrive with no button pressed, which the changing pointer shape
    // depends on.
    explicit Lot(Graph_Menu& owner) : PictureBox(owner.lotArea()), owner_(owner) { setMouseTracking(true); }

    // The inverse of pixelOf(). Y is turned round because pixels count downwards and the plan
    // upwards. For a plan of 80 by 60 m from the origin on 800 by 600 pixels, pixel (200, 150) is
    // the point (20, 45). The max keeps a picture without size from dividing by zero.
    QPointF planOf(const QPointF& px) const {
        const SketchPresenter::PlanLayout& v = owner_.layout_;
        const QSize s = pictureSize();
        return {v.x0 + (v.x1 - v.x0) * px.x() / std::max(1, s.width()),
                v.y1 - (v.y1 - v.y0) * px.y() / std::max(1, s.height())};
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPointF p = planOf(e->position());
        // Every button but the right one is passed on as the left.
        const int button = e->button() == Qt::RightButton ? SketchPresenter::Right : SketchPresenter::Left;
        owner_.editor_.MouseDown(button, (e->modifiers() & Qt::ShiftModifier) != 0, static_cast<float>(p.x()),
                                 static_cast<float>(p.y()));
        owner_.DrawAll();
        // The editor decides what the click meant and leaves it in ShownMenu: 1 opens the command
        // menu at the pointer, 2 the list of bodies. The plan is redrawn first, so the new
        // selection is already visible beside the menu.
        if (owner_.editor_.ShownMenu == 1) owner_.showPanel(e->globalPosition().toPoint());
        else if (owner_.editor_.ShownMenu == 2) owner_.showSelection();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF p = planOf(e->position());
        const bool down = (e->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0;
        // Moves without a button are passed on too, so that ValdFigurControl is up to date when
        // the pointer shape is chosen below.
        owner_.editor_.MouseMove(down, static_cast<float>(p.x()), static_cast<float>(p.y()));
        if (owner_.editor_.TimerWanted()) {
            // One side step per tick of the resize timer.
            QTimer::singleShot(300, &owner_, [this] { owner_.editor_.GraphTimerTick(); });
        }
        // A move without a button changes only the pointer here, so the repaint is saved for
        // dragging.
        if (down) owner_.DrawAll();
        const int figure = owner_.editor_.Arch().Sketch().ValdFigurControl;
        setCursor(figure == 5 ? Qt::SizeAllCursor
                  : figure >= 11 && figure <= 14 ? Qt::SizeVerCursor
                  : figure == 25                 ? Qt::ForbiddenCursor
                                                 : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPointF p = planOf(e->position());
        owner_.editor_.MouseUp(static_cast<float>(p.x()), static_cast<float>(p.y()));
        owner_.DrawAll();
    }

private:
    Graph_Menu& owner_;
};

Graph_Menu::Graph_Menu(KD7ArchFile& arch, BuildingInput& input, SketchPresenter::Services services,
                       const NumericInputContext& numbers, const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Graph_Menu>()),
      editor_(arch, input,
              [this, s = std::move(services)]() mutable {
                  s.accept = [this](const GraphResultClass& calc, GraphResultClass& rev) { return ask(calc, rev); };
                  return std::move(s);
              }()),
      numbers_(numbers),
      texts_(texts) {
    ui_->setupUi(this);
    setObjectName("Graph_Menu");
    // Can only be made after setupUi, since its parent is the LotArea created there. The scroll
    // area then takes ownership of it.
    lot_ = new Lot(*this);
    lot_->setObjectName("Lot");
    ui_->LotArea->setWidget(lot_);
    scrollPic_ = new PictureBox(ui_->ScrollPicHolder);
    scrollPic_->setObjectName("ScrollPic");
    ui_->ScrollPicHolder->layout()->addWidget(scrollPic_);
    scrollPic_->hide();
    ui_->LotArea->viewport()->installEventFilter(this);
    // Room for the 800-pixel plan.
    resize(1100, 800);
    // The scroll value is an input to the layout, so DrawAll() alone would repaint the old section
    // of the plan.
    connect(ui_->PicScroll, &QScrollBar::valueChanged, this, [this] { DrawLot(); });
    if (texts_) ui_->Degrq->setToolTip(QString::fromStdString(texts_->Strings(3562)));
    if (texts_)
        ApplyFormCaptions(*this, [this](int n) { return texts_->Strings(n); },
                          {{"", 6139},
                           {"NewSquar", 16080},
                           {"elPart", 16081},
                           {"Side", 16082},
                           {"Options", 16083},
                           {"ShowResult", 15739},
                           {"filing", 16084},
                           {"SaveGraph", 16085},
                           {"PrintGraph", 16086},
                           {"Calculate", 16087},
                           {"Cancel", 5020}});
    connect(ui_->PrintGraph, &QPushButton::clicked, this, [this] { PrintGraph_Click(); });
    connect(ui_->filing, &QPushButton::clicked, this, [this] {
        // An opened sketch may have other site proportions, so the layout is computed again and
        // not merely repainted.
        if (editor_.OpenSketchFile()) DrawLot();
    });
    connect(ui_->SaveGraph, &QPushButton::clicked, this, [this] {
        editor_.SaveSketchFile();
        DrawAll();
    });

    connect(ui_->NewSquar, &QPushButton::clicked, this, [this] {
        editor_.NewSquar();
        DrawAll();
    });
    connect(ui_->elPart, &QPushButton::clicked, this, [this] { showSelection(); });
    // The degrees go to the editor as typed; the first argument, 0 or 1, tells it which of the two
    // buttons was pressed.
    connect(ui_->Turnx_0, &QPushButton::clicked, this, [this] {
        editor_.Turnx(0, ui_->Degrq->text().toStdString());
        DrawAll();
    });
    connect(ui_->Turnx_1, &QPushButton::clicked, this, [this] {
        editor_.Turnx(1, ui_->Degrq->text().toStdString());
        DrawAll();
    });
    // The buttons only move the spin box, whose valueChanged does the turning. At the end of the
    // box's range the value stays the same, no signal is sent and nothing turns.
    connect(ui_->TurnLeft, &QPushButton::clicked, this, [this] { ui_->TurnAngle->setValue(ui_->TurnAngle->value() - 1); });
    connect(ui_->TurnRight, &QPushButton::clicked, this, [this] { ui_->TurnAngle->setValue(ui_->TurnAngle->value() + 1); });
    // The editor is given both the old and the new angle, so turnAngle_ must be updated after the
    // call. A step from 10 to 11 is passed as (10, 11).
    connect(ui_->TurnAngle, &QSpinBox::valueChanged, this, [this](int v) {
        editor_.TurnAngleChanged(turnAngle_, v);
        turnAngle_ = v;
        DrawAll();
    });
    connect(ui_->Side, &QCheckBox::toggled, this, [this] { DrawLot(); });
    connect(ui_->PartSelection, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = ui_->PartSelection->row(item);
        ui_->PartSelection->hide();
        // Rows count from 0 and bodies from 1, so the first row selects body 1. showSelection()
        // fills the list in that order.
        editor_.Arch().Sketch().ValdFigur = static_cast<std::int16_t>(row + 1);
        editor_.SelectCube(static_cast<std::int16_t>(row + 1), 0, 0);
        DrawAll();
    });
    connect(ui_->Calculate, &QPushButton::clicked, this, [this] { Calculate_Click(); });
    connect(ui_->Options, &QPushButton::clicked, this, [this] { Options_Click(); });
    connect(ui_->ShowResult, &QPushButton::clicked, this, [this] { emit showResultRequested(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] {
        // Nothing is computed or transferred; the result window shows.
        emit calculated();
        hide();
    });

    // The sketch has to be loaded before the first layout, which is fitted to its site.
    editor_.Load();
    DrawLot();
}

Graph_Menu::~Graph_Menu() = default;

QWidget* Graph_Menu::lotArea() const { return ui_->LotArea; }

// The inverse of Lot::planOf(), rounded to the nearest pixel: with 80 m across 800 pixels, x = 20
// gives pixel 200. It needs a layout of non-zero width and height, as DrawLot() sets up.
QPoint Graph_Menu::pixelOf(double x, double y) const {
    const SketchPresenter::PlanLayout& v = layout_;
    const QSize s = lot_->pictureSize();
    return {static_cast<int>(std::lround((x - v.x0) / (v.x1 - v.x0) * s.width())),
            static_cast<int>(std::lround((v.y1 - y) / (v.y1 - v.y0) * s.height()))};
}

// Fits the plan to the window and places the scroll bar and overview. The normal view has a fixed
// width and uses the scroll area's own bars. The fill view measures the free area, finds out which
// way the plan will scroll, gives up room for the bar on that side and then fits the plan again.
void Graph_Menu::DrawLot() {
    const bool fill = ui_->Side->isChecked();
    QScrollArea* area = ui_->LotArea;
    // Switched off before the viewport is measured, because in the fill view PicScroll alone moves
    // the plan and the area's own bars would take room from it.
    area->setHorizontalScrollBarPolicy(fill ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(fill ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    QScrollBar* bar = ui_->PicScroll;
    // The whole drawing area, the scroll bar's place included: the bar's
    // direction follows from it, so that moving the bar cannot turn it.
    QSize total = area->viewport()->size();
    const int hs = ui_->planGrid->horizontalSpacing(), vs = ui_->planGrid->verticalSpacing();
    // A negative spacing means the layout has no single value to give, so 6 pixels are assumed.
    const int spaceX = hs < 0 ? 6 : hs, spaceY = vs < 0 ? 6 : vs;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The bar's place as the layout gives it (its thickness), not its
    // geometry, which lags behind until the layout has run.
    if (!bar->isHidden()) {
        // A viewport 700 pixels wide beside a vertical bar of 16 with spacing 6 counts as 722, the
        // same total as when the bar is hidden.
        if (bar->orientation() == Qt::Vertical) total.rwidth() += extent + spaceX;
        else total.rheight() += extent + spaceY;
    }
    QSize room = total - QSize(2, 2);
    if (fill) {
        // This trial fit, with the scroll at 0, is used only for its direction. The bar's
        // thickness is then taken from the side where the bar will stand: a room 720 wide becomes
        // 698 with a bar of 16 and spacing 6. The result is kept at 1 pixel or more for very small
        // windows.
        const SketchPresenter::PlanLayout first =
            editor_.FitPlan(true, 800, room.width(), room.height(), 0, ui_->NewSquar->width());
        if (first.scrollDirectionX == 0) room.rwidth() -= extent + spaceX;
        else room.rheight() -= extent + spaceY;
        room = room.expandedTo(QSize(1, 1));
    }
    // The normal plan is 800 pixels wide at the site's proportions.
    layout_ = editor_.FitPlan(fill, 800, room.width(), room.height(), bar->value(), ui_->NewSquar->width());
    lot_->resizePicture(layout_.width, layout_.height);
    lot_->resize(lot_->pictureSize());
    if (layout_.fill) {
        // setRange can move the bar's value, and the signal would call DrawLot() again from inside
        // itself.
        const QSignalBlocker quiet(bar);
        // Beside the plan when it scrolls along Y (north at the top), below it along X.
        const bool alongY = layout_.scrollDirectionX == 0;
        bar->setOrientation(alongY ? Qt::Vertical : Qt::Horizontal);
        // Inverted, the lowest value lies at the bottom, matching a plan whose Y grows upwards.
        bar->setInvertedAppearance(alongY);
        // The bar must leave its old cell before it is added to the new one: column 1 beside the
        // plan, or row 1 below it.
        ui_->planGrid->removeWidget(bar);
        ui_->planGrid->addWidget(bar, alongY ? 0 : 1, alongY ? 1 : 0);
        bar->setRange(0, layout_.scrollMax);
        scrollPic_->resizePicture(layout_.overviewWidth, layout_.overviewHeight);
        scrollPic_->setFixedSize(scrollPic_->pictureSize());
    }
    bar->setVisible(layout_.fill);
    scrollPic_->setVisible(layout_.fill);
    DrawAll();
}

// Repaints with the present layout_. The overview is drawn only in the fill view, since it is
// hidden otherwise.
void Graph_Menu::DrawAll() {
    editor_.DrawAll(lot_->surface(), layout_);
    lot_->refresh();
    if (layout_.fill) {
        editor_.DrawOverview(scrollPic_->surface(), layout_);
        scrollPic_->refresh();
    }
}

bool Graph_Menu::eventFilter(QObject* watched, QEvent* event) {
    // The fill-screen plan follows the drawing area.
    if (watched == ui_->LotArea->viewport() && event->type() == QEvent::Resize && ui_->Side->isChecked()) DrawLot();
    return QDialog::eventFilter(watched, event);
}

// Opens the command menu for the selected body, or nothing when none is selected. The body number
// is copied into the actions that need it, so they act on the body the menu was opened for.
void Graph_Menu::showPanel(const QPoint& at) {
    const int body = editor_.Arch().Sketch().ValdFigur;
    if (body <= 0) return;
    auto* panel = new QMenu(this);
    panel->setObjectName("PartProperty");
    // popup() returns at once, so the menu has to live on after this function and delete itself
    // when closed.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    auto text = [this](int n, const char* fallback) {
        const std::string s = texts_ ? texts_->Strings(n) : std::string();
        return QString::fromStdString(s.empty() || s.front() == '<' ? fallback : s);
    };
    QAction* props = panel->addAction(text(9400, "Egenskaper"));
    props->setObjectName("PropL_0");
    connect(props, &QAction::triggered, this, [this, body] { OpenBuildPart(body); });
    QAction* construct = panel->addAction(text(9402, "Ändra i konstruktions detalj"));
    construct->setObjectName("PropL_1");
    // The construction window is modal, so the redraw comes after the user has finished with it
    // and shows what was changed.
    connect(construct, &QAction::triggered, this, [this] {
        ConstructSpec c(editor_.Arch(),
                        ConstructSpecPresenter::Services{editor_.Dialogs(), [this](int n) { return editor_.Text(n); },
                                                         editor_.Hooks(), decimalSign()},
                        -1, this);
        c.exec();
        DrawAll();
    });
    QAction* copy = panel->addAction(text(8852, "Gör en ny kopia av denna"));
    copy->setObjectName("PropL_2");
    QAction* del = panel->addAction(text(8853, "Ta bort"));
    del->setObjectName("PropL_3");
    connect(copy, &QAction::triggered, this, [this, body] {
        editor_.CopyBody(body);
        DrawAll();
    });
    connect(del, &QAction::triggered, this, [this, body] {
        editor_.DeleteBody(body);
        DrawAll();
    });
    panel->popup(at);
}

// Lists the bodies in number order from 1 to CubeNr without gaps; the click handler relies on this
// when it turns a row into a body number.
void Graph_Menu::showSelection() {
    QListWidget* list = ui_->PartSelection;
    list->clear();
    KD7ArchFile& a = editor_.Arch();
    for (int i = 1; i <= a.CubeNr; ++i)
        list->addItem(QString::number(i) + " " + QString::fromStdString(a.Cube(i).Name));
    list->show();
}

// Shows the acceptance window for the computed summary and returns 1 when the values were
// accepted, otherwise 2. The window and its host live only during this call, and the revised
// values are written by the window itself.
int Graph_Menu::ask(const GraphResultClass& calc, GraphResultClass& revised) {
    KD7ArchFile& a = editor_.Arch();
    SketchAccknowHost host(a, numbers_, texts_);
    Accknow w(host, calc, revised, this);
    // The oblique view, and each level's outline as one range of lines.
    const sketch::AcceptanceDrawing d = sketch::SetPointForDrawing(a);
    Accknow::LevelRanges ranges{{{{0, 256}, {0, 256}}}};
    Accknow::LevelLines lines{{{{0, 256}, {0, 256}, {0, 3}}}};
    for (std::size_t k = 0; k < d.levels.size() && k < 256; ++k) {
        const int level = static_cast<int>(k) + 1;
        // The table holds 256 lines a level; more are left out of the views.
        const int n = std::min<int>(256, static_cast<int>(d.levels[k].size()));
        // An empty level is passed over but keeps its number, so the levels after it do not shift.
        if (n == 0) continue;
        ranges(level, 1) = 1;
        // Places 4 and 5 hold the first and last line of the level's range: an outline of 12 lines
        // is entered as 1 and 12. Lines count from 1 in the table but from 0 in d.levels, hence s
        // - 1 below.
        ranges(level, 4) = 1;
        ranges(level, 5) = static_cast<std::int16_t>(n);
        for (int s = 1; s <= n; ++s)
            for (int c = 0; c < 4; ++c) lines(level, s, c) = d.levels[k][static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(c)];
    }
    w.SetData(static_cast<int>(d.view.size()) - 1, d.view, ranges, lines);
    w.exec();
    // Closed without an answer (its close box): as Cancel.
    return host.status == 1 ? 1 : 2;
}

void Graph_Menu::PrintGraph_Click() {
    // The description goes to a PDF document the user names.
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = texts_ ? texts_->Strings(7102) : std::string();
    c.filter = "PDF (*.pdf)|*.pdf";
    c.suggestedName =
        TextOrDefault([this](int n) { return texts_ ? texts_->Strings(n) : std::string(); }, 16855, "Beskrivning") + ".pdf";
    UserDialogs& ui = editor_.Dialogs();
    auto file = ui.chooseFile(c);
    if (!file) return;
    // A name typed without an ending gets one, so "plan" is saved as "plan.pdf"; an ending the
    // user chose is kept.
    if (!file->has_extension()) file->replace_extension(".pdf");
    const SketchPresenter::DescriptionPages d = editor_.Description();
    PdfPageSurface pdf(*file, d.title);
    if (!SketchPresenter::PrintDescription(d, pdf, pdf.unitsPerCm())) {
        // A document that could not be completed is discarded before the user is told, and the
        // message names the file.
        pdf.discardDocument();
        ui.message((texts_ ? texts_->Strings(8856) : std::string()) + " " + file->string(), "KD7", MessageIcon::Warning);
    }
}

char Graph_Menu::decimalSign() const { return numbers_.decimalSign.empty() ? '.' : numbers_.decimalSign[0]; }

BuildPart* Graph_Menu::buildPart() const { return buildPart_; }

// Opens the property window for a body, creating it the first time. Its callbacks lead back here,
// so choosing another body in it selects that body in the sketch and repaints the plan. The body
// is loaded before the window is shown.
void Graph_Menu::OpenBuildPart(int body) {
    if (!buildPart_) {
        BuildPartPresenter::Services s{editor_.Dialogs(), [this](int n) { return editor_.Text(n); }, editor_.Hooks(),
                                    [this](int b, float x, float y) {
                                        editor_.SelectCube(static_cast<std::int16_t>(b), x, y);
                                        DrawAll();
                                    },
                                    [this] { DrawAll(); }, decimalSign()};
        buildPart_ = new BuildPart(editor_.Arch(), std::move(s), this);
    }
    // The window is kept between openings; each opening takes the sign the program has then.
    buildPart_->editor().SetDecimalSign(decimalSign());
    buildPart_->Form_Load(body);
    buildPart_->show();
    buildPart_->raise();
}

void Graph_Menu::Options_Click() {
    if (!options_) {
        // The options get DrawLot() as their callback, so a changed setting leads to a new layout
        // and not just a repaint. As the window deletes itself on closing, the test above depends
        // on options_ reading null afterwards.
        options_ = new OptionsGraf(editor_, numbers_, texts_, [this] { DrawLot(); }, this);
        options_->setAttribute(Qt::WA_DeleteOnClose);
    }
    options_->show();
    options_->raise();
}

void Graph_Menu::Calculate_Click() {
    // Any answer but 1 leaves the window open with the sketch as it is, and calculated is not
    // sent.
    if (editor_.Calculate() != 1) return;
    emit calculated();
    hide();
}

}  // namespace kd7
