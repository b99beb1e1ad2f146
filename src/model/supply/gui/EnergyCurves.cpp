/*
 * Draws the power curves of the last run into an image, lets the user read values off it, and
 * prints it. Option changes end in `render`, which builds fresh curves from the project, draws
 * them with the options read from the strip and takes over the options as the drawing leaves them.
 * `loaded_` keeps `render` idle while the code itself fills controls. Mouse positions go from the
 * holder widget through `toDrawing`, which uses the scale of the latest drawing, to a readout. A
 * held point lives in `frozenX_` and `frozenY_` and serves later redraws and the printout alike.
 */
#include "model/supply/gui/EnergyCurves.h"
#include "output/report/ReportPageSources.h"

#include "base/NumericInput.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

// The drawing surface of the window: shows the picture and hands the mouse on.
class PlantCurveHolder : public QWidget {
public:
    explicit PlantCurveHolder(EnergyCurves& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("CurveHolder");
        // Without tracking Qt reports moves only while a button is down, and the readout has to
        // follow the bare pointer.
        setMouseTracking(true);
        setMinimumSize(480, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The picture is drawn unscaled at the corner. `render` makes it the size of this widget,
        // so a widget pixel is a picture pixel, which `toDrawing` relies on.
        p.drawImage(0, 0, owner_.picture());
    }
    void resizeEvent(QResizeEvent*) override { owner_.DrawCurve(); }
    void mouseMoveEvent(QMouseEvent* e) override { owner_.pictureMoved(e->position()); }
    void mousePressEvent(QMouseEvent* e) override { owner_.picturePressed(e->position(), e->button()); }

private:
    EnergyCurves& owner_;
};

namespace {

// Reads a box with either decimal sign: "12,5" and "12.5" both give 12.5. An empty box counts as
// 0, which happens whenever the user clears one to type a new figure, as each keystroke redraws.
double Number(const QLineEdit* box) {
    std::string t = box->text().trimmed().toStdString();
    std::replace(t.begin(), t.end(), ',', '.');
    return t.empty() ? 0 : Global::ValDot(t);
}

QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    b->addItems(items);
    return b;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The order matters: the controls are made, then given their starting values, then connected, and
// `loaded_` is set last. Starting values set after the connections would run the handlers during
// the set-up.
EnergyCurves::EnergyCurves(ProjectSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    // The program's language; without one the built-in English.
    const auto T = [this](int n, const char* fallback) {
        const kd7::Texts& text = session_.services().text;
        const std::string t = text ? text(n) : std::string();
        // An empty text, or one that begins with '<', counts as missing.
        return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : QString::fromStdString(t);
    };
    setObjectName("EnergyCurves");
    setWindowTitle(T(4331, "Heat production"));
    // The drawing's own words and figures follow the program.
    const std::string& sign = session_.services().settings.DecimalSign;
    // Only the first character of the setting is used; an empty setting gives a point.
    options_.decimalSign = sign.empty() ? '.' : sign[0];
    options_.temperatureText = T(13553, "temperature").toStdString();
    options_.electricityText = T(19505, "El").toStdString();
    auto* outer = new QVBoxLayout(this);
    holder_ = new PlantCurveHolder(*this);
    outer->addWidget(holder_, 1);

    auto* strip = new QFrame(this);
    strip->setObjectName("Controo");
    strip->setMouseTracking(true);
    strip->installEventFilter(this);
    strip_ = strip;
    auto* g = new QGridLayout(strip);
    behov_ = List(strip, "Behov", {T(13541, "power need"), T(13542, "produced power"), T(13543, "bought power"),
                                   T(13544, "heat ratio"), T(13545, "power from source")});
    dagperiod_ = List(strip, "Dagperiod", {T(13546, "24-hour value"), T(13547, "day-time"), T(13548, "night-time")});
    varme_ = List(strip, "Värme", {T(13549, "total"), T(13550, "heat"), T(13551, "ventilation"), T(13552, "hotwater")});
    // The position in this list is the unit number handed to the curves, and `sortChanged` knows
    // the temperature as index 6. A new entry before it would shift both.
    sort_ = List(strip, "Sort", {"W/m²", "kW/m²", "W", "kW", "MW", "GW", T(13553, "temperature"), "kWh/kWh"});
    g->addWidget(behov_, 0, 0);
    g->addWidget(dagperiod_, 0, 1);
    g->addWidget(varme_, 0, 2);
    g->addWidget(sort_, 0, 3);
    dimTempLabel_ = new QLabel(T(13554, "Dimensioned supply line temperature"), strip);
    dimTempLabel_->setObjectName("DimTempLabel");
    dimTemp_ = new QLineEdit("55", strip);
    dimTemp_->setObjectName("DimTemp");
    g->addWidget(dimTempLabel_, 0, 4);
    g->addWidget(dimTemp_, 0, 5);
    g->addWidget(new QLabel(T(13555, "Min outdoor temperature"), strip), 1, 0);
    minTemp_ = new QLineEdit("-30", strip);
    minTemp_->setObjectName("MinOutdoorTempToDraw");
    g->addWidget(minTemp_, 1, 1);
    g->addWidget(new QLabel(T(13556, "Max outdoor temperature"), strip), 1, 2);
    maxTemp_ = new QLineEdit("20", strip);
    maxTemp_->setObjectName("MaxOutdoorTempToDraw");
    g->addWidget(maxTemp_, 1, 3);
    autoTemp_ = Check(strip, "AutoTemp", T(13557, "Complete temperature range"));
    autoTemp_->setChecked(true);
    fTempShow_ = Check(strip, "FTempShow", T(13558, "Damped outdoor temperature"));
    staple_ = Check(strip, "Staple", T(13559, "Bar graph"));
    solarcell_ = Check(strip, "Solarcell", T(13560, "Show solar-cell electrical power"));
    g->addWidget(autoTemp_, 2, 0);
    g->addWidget(fTempShow_, 2, 1);
    g->addWidget(staple_, 2, 2);
    g->addWidget(solarcell_, 2, 3);
    auto* printButton = new QPushButton(T(13561, "Print"), strip);
    printButton->setObjectName("Print");
    auto* cancel = new QPushButton(T(13562, "Cancel"), strip);
    cancel->setObjectName("Cancel");
    g->addWidget(printButton, 1, 4);
    g->addWidget(cancel, 1, 5);
    outer->addWidget(strip);

    printView_ = new QFrame(this);
    printView_->setObjectName("PrintViewF");
    printView_->setFrameShape(QFrame::Box);
    auto* pl = new QHBoxLayout(printView_);
    withHelpLine_ = Check(printView_, "WithHelpLine", T(13563, "Add help-lines"));
    auto* printOk = new QPushButton("OK", printView_);
    printOk->setObjectName("PrintOk");
    auto* printCancel = new QPushButton(T(13562, "Cancel"), printView_);
    printCancel->setObjectName("PrintCancel");
    pl->addWidget(withHelpLine_);
    pl->addWidget(printOk);
    pl->addWidget(printCancel);
    printView_->hide();
    outer->addWidget(printView_);

    // Loading: "bought power", and the range from the climate.
    behov_->setCurrentIndex(2);
    dimTempLabel_->setEnabled(false);
    dimTemp_->setEnabled(false);
    // `readOptions` takes this figure from `options_` and not from the box, so it has to be there
    // before the first drawing.
    options_.designSupplyTemp = Number(dimTemp_);
    fillRange();

    auto redraw = [this] { DrawCurve(); };
    for (QComboBox* b : {behov_, dagperiod_, varme_}) connect(b, &QComboBox::currentIndexChanged, this, redraw);
    connect(sort_, &QComboBox::currentIndexChanged, this, [this] { sortChanged(); });
    for (QCheckBox* b : {staple_, solarcell_}) connect(b, &QCheckBox::toggled, this, redraw);
    connect(fTempShow_, &QCheckBox::toggled, this, [this] {
        // The complete range follows the temperature drawn against.
        if (autoTemp_->isChecked()) fillRange();
        DrawCurve();
    });
    connect(autoTemp_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) fillRange();
        DrawCurve();
    });
    // Both boxes redraw at every change of text, also one made by code; `fillRange` therefore
    // holds `loaded_` down while it writes them.
    for (QLineEdit* e : {minTemp_, maxTemp_}) connect(e, &QLineEdit::textChanged, this, redraw);
    connect(dimTemp_, &QLineEdit::textChanged, this, [this] { dimTempChanged(); });
    connect(printButton, &QPushButton::clicked, printView_, &QWidget::show);
    connect(printCancel, &QPushButton::clicked, this, [this] { hidePrintPanel(); });
    connect(printOk, &QPushButton::clicked, this, [this] { print(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 640);
    // From here on `render` draws. Calls before this, such as from a resize of the holder, return
    // at once.
    loaded_ = true;
    DrawCurve();
}

EnergyCurves::~EnergyCurves() = default;

// Collects the lowest and highest damped and outdoor temperatures for the periods 0 to 2. It is
// read from the run at each use, so nothing here can go stale after a new calculation.
PlantCurveClimate EnergyCurves::climate() const {
    const RunState& run = session_.project().run;
    PlantCurveClimate c;
    for (int p = 0; p <= 2; ++p) {
        const auto k = static_cast<std::size_t>(p);
        c.dampedMin[k] = run.Kl_FtempMin(p);
        c.dampedMax[k] = run.Kl_FtempMax(p);
        c.outdoorMin[k] = run.Kl_AirClassMin(p);
        c.outdoorMax[k] = run.Kl_AirClassMax(p);
    }
    return c;
}

// Writes the complete temperature range into the two limit boxes. Without the tick in the
// automatic box it does nothing, so limits typed by the user survive. The range depends on whether
// the damped temperature is drawn, which is why that option is set before asking for it.
void EnergyCurves::fillRange() {
    if (!autoTemp_->isChecked()) return;
    const KD7module& p = session_.project();
    PlantPowerCurves curves(p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta, climate());
    curves.options.damped = fTempShow_->isChecked();
    const auto [lo, hi] = curves.CompleteRange();
    // The former value is put back rather than true, since the constructor also calls this before
    // the window counts as loaded.
    const bool was = loaded_;
    loaded_ = false;  // one drawing for both boxes
    const QChar sign(options_.decimalSign ? options_.decimalSign : '.');
    // The number is formatted with a point and then given the program's sign: -18.5 shows as
    // "-18,5" under a comma, which `Number` reads back as -18.5.
    minTemp_->setText(QString::number(lo).replace('.', sign));
    maxTemp_->setText(QString::number(hi).replace('.', sign));
    loaded_ = was;
}

// Gathers the options for one drawing. The last four values have to be copied from `options_`:
// `render` afterwards overwrites `options_` with the set returned here, so a value left out would
// fall back to its default after a single redraw.
PlantCurveOptions EnergyCurves::readOptions() const {
    PlantCurveOptions o;
    o.quantity = behov_->currentIndex();
    o.dayPart = dagperiod_->currentIndex();
    o.use = varme_->currentIndex();
    o.unit = sort_->currentIndex();
    o.minTemp = Number(minTemp_);
    o.maxTemp = Number(maxTemp_);
    o.bars = staple_->isChecked();
    o.solarCells = solarcell_->isChecked();
    o.damped = fTempShow_->isChecked();
    o.designSupplyTemp = options_.designSupplyTemp;
    o.decimalSign = options_.decimalSign;
    o.temperatureText = options_.temperatureText;
    o.electricityText = options_.electricityText;
    return o;
}

// The supply temperature matters only for the temperature unit, so its box is open only then. This
// also runs when `render` moves the list itself; the box then follows, while the drawing call
// inside returns at once.
void EnergyCurves::sortChanged() {
    const bool temperature = sort_->currentIndex() == 6;
    dimTempLabel_->setEnabled(temperature);
    dimTemp_->setEnabled(temperature);
    dimTempChanged();
}

void EnergyCurves::dimTempChanged() {
    options_.designSupplyTemp = Number(dimTemp_);
    DrawCurve();
}

void EnergyCurves::DrawCurve() {
    // A held readout stays on the picture through every redraw.
    render(frozen_ ? std::optional<QPointF>(QPointF(frozenX_, frozenY_)) : std::nullopt);
}

// Makes the whole picture anew, with a readout at the given point in drawing coordinates or none.
// As nothing is drawn over an old picture, an earlier readout disappears by itself.
void EnergyCurves::render(std::optional<QPointF> readout) {
    if (!loaded_ || !holder_) return;
    const KD7module& p = session_.project();
    PlantPowerCurves curves(p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta, climate());
    curves.options = readOptions();
    // A widget with no size yet still gets an image of 10 by 10 pixels, so there is always
    // something to draw on.
    const QSize size = holder_->size().expandedTo(QSize(10, 10));
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        // The surface draws into `picture_`, so it is flushed and gone before the holder is asked
        // to repaint. Both edges of the scale are kept, which lets `toDrawing` interpolate
        // whichever way an axis runs.
        QtDrawingSurface s(picture_);
        frame_ = curves.Draw(s);
        scaleLeft_ = s.scaleLeft(), scaleTop_ = s.scaleTop();
        scaleRight_ = s.scaleLeft() + s.scaleWidth(), scaleBottom_ = s.scaleTop() + s.scaleHeight();
        if (readout) curves.DrawReadout(s, readout->x(), readout->y());
        s.flush();
    }
    options_ = curves.options;
    // "heat ratio" has one unit and no bars.
    const bool choice = curves.UnitChoiceEnabled();
    const bool was = loaded_;
    loaded_ = false;
    // The drawing can settle on another unit or drop the bars, and the controls are brought into
    // line. Their signals lead back to `render`, which returns at once because `loaded_` is false;
    // otherwise it would draw again from inside itself.
    if (sort_->currentIndex() != options_.unit) sort_->setCurrentIndex(options_.unit);
    if (staple_->isChecked() != options_.bars) staple_->setChecked(options_.bars);
    loaded_ = was;
    sort_->setEnabled(choice);
    staple_->setEnabled(choice);
    holder_->update();
}

// Maps a pixel linearly onto the scale of the latest drawing. With a scale from -20 to 20 and a
// picture 800 wide, pixel 200 gives -20 + 0.25 × 40 = -10. The lower limit of 1 avoids a division
// by zero while there is no picture.
QPointF EnergyCurves::toDrawing(QPointF px) const {
    const double w = std::max(1, picture_.width()), h = std::max(1, picture_.height());
    return {scaleLeft_ + px.x() / w * (scaleRight_ - scaleLeft_), scaleTop_ + px.y() / h * (scaleBottom_ - scaleTop_)};
}

void EnergyCurves::ShowHelpLine(double x, double y) {
    if (frozen_) return;
    render(QPointF(x, y));
}

bool EnergyCurves::eventFilter(QObject* watched, QEvent* event) {
    if (watched == strip_ && event->type() == QEvent::MouseMove) DrawCurve();
    // The event is passed on, so the strip still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

void EnergyCurves::pictureMoved(QPointF px) {
    const QPointF d = toDrawing(px);
    ShowHelpLine(d.x(), d.y());
}

// The point is held in drawing coordinates, not pixels, so it marks the same values after a resize
// and in the printout, whose image has another size. Further clicks are ignored until the hold is
// released.
void EnergyCurves::picturePressed(QPointF px, Qt::MouseButton button) {
    if (button != Qt::LeftButton || frozen_) return;
    const QPointF d = toDrawing(px);
    frozen_ = true;
    frozenX_ = d.x();
    frozenY_ = d.y();
    printView_->show();
}

void EnergyCurves::hidePrintPanel() {
    printView_->hide();
    // With the hold released, the readout follows the mouse again.
    frozen_ = false;
}

QImage EnergyCurves::printImage(int dpi) const {
    // 11000 × 7000 twips: 1440 twips to the inch.
    QImage img(11000 * dpi / 1440, 7000 * dpi / 1440, QImage::Format_RGB32);
    img.fill(Qt::white);
    const KD7module& p = session_.project();
    PlantPowerCurves curves(p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta, climate());
    // These are the options the last drawing settled on, so the paper shows what the window shows.
    // `picture_` and the kept scale stay untouched.
    curves.options = options_;
    QtDrawingSurface s(img);
    curves.Draw(s);
    if (withHelpLine_->isChecked()) curves.DrawReadout(s, frozenX_, frozenY_);
    s.flush();
    return img;
}

void EnergyCurves::print() {
    // While the hold is on, mouse moves leave the picture alone; it is released again after the
    // printing.
    frozen_ = true;
    // Four bytes a pixel leave no padding between the rows, so the buffer can be handed on below
    // as one run of width × height values.
    const QImage img = printImage(150).convertToFormat(QImage::Format_ARGB32);
    const std::string caption = windowTitle().toStdString();
    PageFormSources src = ReportPageSourcesOf(session_.project(), session_.files(), session_.run().clock());
    ChoosePdfAndPrint(session_.services().settings, session_.services().ui,
                      TextOrDefault(session_.services().text, 16861, "EnergyCurves") + ".pdf", "KD7 " + caption,
                      [&](Printing& engine) {
                          Blankett(engine, caption, 1, std::string(), 0, src);
                          // There are 567 twips to the centimetre, so 11000 by 7000 twips become
                          // about 19.4 by 12.3, the proportions of the image.
                          float x1 = 2, y1 = 5, x2 = 2 + 11000 / 567.0f, y2 = 5 + 7000 / 567.0f;
                          const std::span<const std::uint32_t> pixels(
                              reinterpret_cast<const std::uint32_t*>(img.constBits()),
                              static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()));
                          engine.Output().image(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2),
                                                engine.PageY(y2), img.width(), img.height(), pixels);
                      });
    printView_->hide();
    frozen_ = false;
    DrawCurve();
}

}  // namespace kd7
