/*
 * Builds the layer editor dialog in code and keeps it in step with a `LayerSketch`, which holds
 * the counts, the chosen part and layer, and the construction on show. Input goes into the sketch
 * first; the part list, the panel and the drawing are then refilled from it. A press on the
 * drawing runs through `Press` to `Pick` and `ShowSegment` and ends in `showPanel`. Panel entries
 * stay in the widgets and in `colours_` until the panel's own OK button calls `StoreLayer`. The
 * dialog's Ok button passes the kept construction to `sketch_.Ok` and closes.
 */
#include "model/envelope/gui/uvalue/Uval_calc_II.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are packed with red in the lowest byte, then green, then blue, so 33023 (255 + 256 *
// 128) gives red 255, green 128, blue 0. `Packed` is the inverse and must keep the same byte
// order.
QColor Colour(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t Packed(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// The stored pattern number is an index into this table, so the order of the entries must not
// change. Numbers outside 0 to 7 fall back to a solid fill.
Qt::BrushStyle Style(int pattern) {
    static constexpr Qt::BrushStyle k[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                           Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return pattern >= 0 && pattern < 8 ? k[pattern] : Qt::SolidPattern;
}

void SetButtonColour(QPushButton* b, std::int32_t c) {
    b->setStyleSheet(QString("background-color: %1").arg(Colour(c).name()));
}

class WallPicture : public QWidget {
public:
    explicit WallPicture(Uval_calc_II& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("WallPic");
        setMinimumSize(360, 260);
        // With auto fill on, Qt paints the white window colour before `paintEvent` runs, so the
        // painting code doesn't clear the old picture itself.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        const LayerSketch& s = owner_.presenter();
        const double t = s.Total();
        const int n = s.Layers();
        // Written as a negation so that a NaN total also ends here. The test on `n` keeps the
        // division `t / n` further down from dividing by zero.
        if (!(t > 0) || n <= 0) {
            // A part without thickness has nothing to scale: an empty frame with a note.
            g.drawRect(rect().adjusted(10, 10, -11, -11));
            g.drawText(rect(), Qt::AlignCenter, Caption(owner_.texts(), 16168, "Delen har inga skikt med tjocklek"));
            return;
        }
        const int part = s.currentPart();
        const UValue_Class& c = s.construction();
        auto at = [this](double x, double y) { return owner_.ToWidget({x, y}); };
        for (int l = 0; l < n; ++l) {
            const auto [left, right] = s.Edges(l);
            // Drawing y grows upwards, so 100 is the top edge of the widget and 15 lies 85 % of
            // the way down. That makes the first point the top left corner, and the strip below 15
            // stays free for the numbers.
            const QRectF r(at(left, 100), at(right, 15));
            g.fillRect(r, Colour(c.LayerBaseColor(part, l)));
            // The pattern goes on top of the base colour. Pattern 1 (`NoBrush`) leaves the base
            // colour alone visible, while pattern 0 covers it completely with the front colour.
            g.fillRect(r, QBrush(Colour(c.LayerFrontColor(part, l)), Style(c.LayerPattern(part, l))));
            g.setPen(Qt::black);
            g.drawRect(r);
        }
        // Equal number slots below, joined to the layers' real edges.
        const double slot = t / n;
        for (int l = 0; l < n; ++l) {
            const double x0 = l * slot, x1 = x0 + slot;
            const auto [t0, t1] = s.Edges(l);
            g.drawLine(at(x0, 0), at(x0, 10));
            g.drawLine(at(x0, 10), at(t0, 15));
            g.drawLine(at(x1, 0), at(x1, 10));
            g.drawLine(at(x1, 10), at(t1, 15));
            const QString number = QString::number(l + 1);
            const QPointF p = at(x0 + slot / 2, 7);
            // `drawText` starts at the given point, so half the text width is taken off to centre
            // the number in its slot.
            g.drawText(QPointF(p.x() - g.fontMetrics().horizontalAdvance(number) / 2.0, p.y()), number);
        }
    }
    void mousePressEvent(QMouseEvent* e) override { owner_.Press(e->position(), e->button() == Qt::LeftButton); }

private:
    Uval_calc_II& owner_;
};

}  // namespace

// `kept` must not be null, as it is dereferenced for `sketch_`. That works because `kept_` is
// declared before `sketch_` and so is initialised first. `text_` is declared after `sketch_`,
// which is why the texts are handed over in the body.
Uval_calc_II::Uval_calc_II(std::shared_ptr<UValue_Class> kept, char decimalSign, const Material* library,
                           QWidget* parent, Texts text)
    : QDialog(parent), kept_(std::move(kept)), sketch_(*kept_, decimalSign), sign_(decimalSign), library_(library),
      text_(std::move(text)) {
    setObjectName("Uval_calc_II");
    sketch_.SetTexts(text_);
    setWindowTitle(Caption(text_, 16120, "Beräkna U värde "));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    picture_ = new WallPicture(*this);
    left->addWidget(picture_, 1);
    legend_ = new QLabel(this);
    legend_->setObjectName("SkiktBeskrivning");
    left->addWidget(legend_);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* counts = new QGridLayout;
    parts_ = new QLineEdit(this);
    parts_->setObjectName("AntOmr");
    layers_ = new QLineEdit(this);
    layers_->setObjectName("AntLag");
    delval_ = new QComboBox(this);
    delval_->setObjectName("Delval");
    counts->addWidget(new QLabel(Caption(text_, 16161, "Antal områden"), this), 0, 0);
    counts->addWidget(parts_, 0, 1);
    counts->addWidget(new QLabel(Caption(text_, 16162, "Antal lager"), this), 1, 0);
    counts->addWidget(layers_, 1, 1);
    counts->addWidget(delval_, 2, 0, 1, 2);
    right->addLayout(counts);

    panel_ = new QGroupBox(this);
    panel_->setObjectName("SkiktEgenskaper");
    auto* pg = new QGridLayout(panel_);
    descript_ = new QLabel(panel_);
    descript_->setObjectName("SkiktDescript");
    pg->addWidget(descript_, 0, 0, 1, 2);
    const QString colourCaptions[] = {Caption(text_, 16163, "Bakgrundsfärg"), Caption(text_, 16164, "Mönsterfärg")};
    for (int i = 0; i < 2; ++i) {
        colour_[i] = new QPushButton(panel_);
        colour_[i]->setObjectName(QString("Colur_%1").arg(i));
        // Buttons in a `QDialog` are auto default unless told otherwise, and Enter in a line edit
        // would then press one of them.
        colour_[i]->setAutoDefault(false);
        pg->addWidget(new QLabel(colourCaptions[i], panel_), 1 + i, 0);
        pg->addWidget(colour_[i], 1 + i, 1);
        connect(colour_[i], &QPushButton::clicked, this, [this, i] {
            // A cancelled colour choice leaves the colour as it was.
            const QColor c = QColorDialog::getColor(Colour(colours_[i]), this);
            if (!c.isValid()) return;
            // The choice is only held in `colours_` and shown on the button; the layer gets it
            // when the panel is stored.
            colours_[i] = Packed(c);
            SetButtonColour(colour_[i], colours_[i]);
        });
    }
    pattern_ = new QComboBox(panel_);
    pattern_->setObjectName("Mönsterval");
    for (const std::string& p : LayerSketch::PatternTexts(text_)) pattern_->addItem(Q(p));
    pg->addWidget(new QLabel(Caption(text_, 16165, "Mönster"), panel_), 3, 0);
    pg->addWidget(pattern_, 3, 1);
    const QString dataCaptions[] = {Caption(text_, 16126, "Tjocklek [mm]"), Caption(text_, 16127, "Lamda [W/m,°C]")};
    for (int i = 0; i < 2; ++i) {
        data_[i] = new QLineEdit(panel_);
        data_[i]->setObjectName(QString("DataIn_%1").arg(i));
        pg->addWidget(new QLabel(dataCaptions[i], panel_), 4 + i, 0);
        pg->addWidget(data_[i], 4 + i, 1);
        // Shows the U-value of the typed numbers without storing them. The handler reads both
        // boxes and `result_`, which is created after this loop, so no text may be set in `data_`
        // before then.
        connect(data_[i], &QLineEdit::textChanged, this, [this] {
            result_->setText(Q(LayerSketch::LayerUText(LayerSketch::Parse(data_[0]->text().toStdString()),
                                                       LayerSketch::Parse(data_[1]->text().toStdString()), sign_, text_)));
        });
    }
    result_ = new QLabel(panel_);
    result_->setObjectName("Skiktresultat");
    pg->addWidget(result_, 6, 0, 1, 2);
    auto* store = new QPushButton(Caption(text_, 16, "OK"), panel_);
    store->setObjectName("SkiktOk_0");
    auto* leave = new QPushButton(Caption(text_, 5020, "Avbryt"), panel_);
    leave->setObjectName("SkiktOk_1");
    for (QPushButton* b : {store, leave}) b->setAutoDefault(false);
    pg->addWidget(store, 7, 0);
    pg->addWidget(leave, 7, 1);
    auto* choose = new QPushButton(Caption(text_, 16166, "Välj material"), panel_);
    choose->setObjectName("MaterialCom");
    choose->setAutoDefault(false);
    choose->setEnabled(library_ != nullptr);
    pg->addWidget(choose, 8, 0, 1, 2);
    right->addWidget(panel_);
    buildMaterials(right, choose);
    right->addStretch();
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("OK");
    ok->setAutoDefault(false);
    right->addWidget(ok);
    top->addLayout(right);

    // Wiring comes after all widgets exist, because the handlers use them, and the first values
    // come last.
    connectEditors(store, leave, ok);
    startValues();
}

// Builds the hidden material panel. `choose` opens it with the entry that `MaterialPosition`
// gives, and both buttons in it hide it again. Without a library the list stays empty and the
// handlers do nothing with it.
void Uval_calc_II::buildMaterials(QVBoxLayout* right, QPushButton* choose) {
    materials_ = new QGroupBox(this);
    materials_->setObjectName("MaterialValFrame");
    auto* mg = new QGridLayout(materials_);
    matList_ = new QComboBox(materials_);
    matList_->setObjectName("MatLista");
    if (library_)
        for (const std::string& n : LayerSketch::MaterialNames(*library_)) matList_->addItem(Q(n));
    mg->addWidget(new QLabel(Caption(text_, 16166, "Välj material"), materials_), 0, 0);
    mg->addWidget(matList_, 0, 1);
    auto* take = new QPushButton(Caption(text_, 16, "OK"), materials_);
    take->setObjectName("MaterialValCommand_3");
    auto* drop = new QPushButton(Caption(text_, 5020, "Avbryt"), materials_);
    drop->setObjectName("MaterialValCommand_4");
    for (QPushButton* b : {take, drop}) b->setAutoDefault(false);
    mg->addWidget(take, 1, 0);
    mg->addWidget(drop, 1, 1);
    materials_->hide();
    right->addWidget(materials_);
    connect(choose, &QPushButton::clicked, this, [this] {
        if (!library_) return;
        matList_->setCurrentIndex(sketch_.MaterialPosition(*library_));
        materials_->show();
    });
    // The material goes into the layer; the drawing follows with the layer panel's Ok.
    connect(take, &QPushButton::clicked, this, [this] {
        // `showPanel` reloads the whole layer panel from the sketch, so entries typed there but
        // not yet stored are replaced along with the material's values.
        if (library_ && sketch_.TakeMaterial(*library_, matList_->currentIndex())) showPanel();
        materials_->hide();
    });
    connect(drop, &QPushButton::clicked, materials_, &QWidget::hide);
}

void Uval_calc_II::connectEditors(QPushButton* store, QPushButton* leave, QPushButton* ok) {
    connect(parts_, &QLineEdit::textChanged, this, [this](const QString& t) {
        sketch_.SetParts(t.toStdString());
        // The part list is rebuilt after `SetParts`, as it takes its names and the current part
        // from the sketch.
        fillParts();
        DrawWall();
    });
    connect(layers_, &QLineEdit::textChanged, this, [this](const QString& t) {
        sketch_.SetLayers(t.toStdString());
        DrawWall();
    });
    // The chosen part is drawn at once with its own layer count.
    connect(delval_, &QComboBox::activated, this, [this](int i) {
        // `activated` fires for a choice by the user, not for changes made in code, so `fillParts`
        // can clear and refill the list without ending up here.
        sketch_.ChoosePart(i);
        // Without the block, showing the part's layer count would run the `layers_` handler and
        // call `SetLayers` on the part just chosen.
        const QSignalBlocker quiet(layers_);
        layers_->setText(QString::number(sketch_.Layers()));
        DrawWall();
        showPanel();
    });
    connect(store, &QPushButton::clicked, this, [this] {
        sketch_.StoreLayer(colours_[0], colours_[1], pattern_->currentIndex(), data_[0]->text().toStdString(),
                           data_[1]->text().toStdString());
        DrawWall();
        panel_->hide();
    });
    connect(leave, &QPushButton::clicked, panel_, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Entries in an open layer panel are not read here; they count once the panel's own OK has
        // put them into the sketch.
        sketch_.Ok(*kept_);
        close();
    });
}

void Uval_calc_II::startValues() {
    {
        // Filling the two boxes must not run `SetParts` and `SetLayers` on the sketch. The inner
        // scope ends the block before the rest is shown.
        const QSignalBlocker a(parts_), b(layers_);
        parts_->setText("1");
        layers_->setText(QString::number(sketch_.Layers()));
    }
    fillParts();
    showPanel();
    DrawWall();
    resize(760, 420);
}

Uval_calc_II::~Uval_calc_II() = default;

// The picture spans 1.2 times the total thickness, with a margin of a tenth on each side, and y
// runs from 100 at the top to 0 at the bottom. With total 200 and width 360, pixel 30 gives -20 +
// 30 / 360 * 240 = 0, the left edge of the wall, and pixel 330 gives 200, the right edge. The
// lower limits on width and height prevent a division by zero.
QPointF Uval_calc_II::ToDrawing(QPointF p) const {
    const double t = std::max(sketch_.Total(), 1e-9);
    const double w = std::max(picture_->width(), 1), h = std::max(picture_->height(), 1);
    return {-0.1 * t + p.x() / w * 1.2 * t, 100 - p.y() / h * 100};
}

// Inverse of `ToDrawing`; margin and scale must be changed in both, or a press would hit another
// layer than the one drawn there. The tiny minimum for the total avoids a division by zero when
// the part has no thickness.
QPointF Uval_calc_II::ToWidget(QPointF d) const {
    const double t = std::max(sketch_.Total(), 1e-9);
    return {(d.x() + 0.1 * t) / (1.2 * t) * picture_->width(), (100 - d.y()) / 100 * picture_->height()};
}

void Uval_calc_II::Press(QPointF at, bool leftButton) {
    const QPointF d = ToDrawing(at);
    const std::optional<int> l = sketch_.Pick(d.x(), d.y(), leftButton);
    // A press that picks no layer leaves the current layer and the panel as they are.
    if (!l) return;
    // Must come before `showPanel`, which reads the current layer from the sketch.
    sketch_.ShowSegment(*l);
    showPanel();
}

void Uval_calc_II::fillParts() {
    delval_->clear();
    for (const std::string& n : sketch_.PartNames()) delval_->addItem(Q(n));
    delval_->setCurrentIndex(sketch_.currentPart());
    // With a single part there is nothing to choose, so the list is hidden.
    delval_->setVisible(sketch_.construction().NrOfPart > 1);
}

// Refills the panel from the sketch's current part and layer and opens it. `colours_` is set again
// here too, so a colour picked earlier but not stored does not carry over to the next layer.
void Uval_calc_II::showPanel() {
    const UValue_Class& c = sketch_.construction();
    const int p = sketch_.currentPart(), l = sketch_.currentLayer();
    descript_->setText(Q(sketch_.PanelTitle(Caption(text_, 16504, "Skikt nr").toStdString())));
    colours_[0] = c.LayerBaseColor(p, l);
    colours_[1] = c.LayerFrontColor(p, l);
    for (int i = 0; i < 2; ++i) SetButtonColour(colour_[i], colours_[i]);
    pattern_->setCurrentIndex(c.LayerPattern(p, l));
    {
        // Both boxes are blocked, as setting the first would otherwise calculate a U-value from
        // the new thickness and the previous layer's lambda.
        const QSignalBlocker a(data_[0]), b(data_[1]);
        data_[0]->setText(Q(sketch_.Number(c.LayerThickness(p, l))));
        data_[1]->setText(Q(sketch_.Number(c.LayerLambda(p, l))));
    }
    result_->setText(Q(sketch_.UText()));
    panel_->show();
}

void Uval_calc_II::DrawWall() {
    const UValue_Class& c = sketch_.construction();
    QStringList lines;
    for (int l = 0; l < sketch_.Layers(); ++l)
        lines << QString("%1 %2 %3").arg(Caption(text_, 16167, "Skikt")).arg(l + 1).arg(Q(c.LayerName(sketch_.currentPart(), l)));
    legend_->setText(lines.join('\n'));
    // `update` only schedules a repaint; `paintEvent` then reads the sketch as it stands at that
    // time.
    picture_->update();
}

}  // namespace kd7
