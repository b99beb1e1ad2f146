/*
 * Shows a HeatSupplyEditor on screen: the list of heat units, and for the unit under edit its
 * detail fields, fuel, priorities, solar estimate and monthly operation. User actions go to the
 * editor, mostly through handlers made by after or typed, and refresh then rewrites the widgets
 * from the editor's state with their signals blocked. The editor thus holds the data, and the
 * widgets only mirror it. Dialogs opened from here are given the editor, its working set or the
 * unit under edit. OK passes the editor to the commit callback, which can refuse and keep the
 * window open.
 */
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/HeatSystemPartForms.h"
#include "model/supply/gui/HeatUnitPattern.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "model/supply/gui/TidstyrninsForm.h"

#include "ui_EnergiTillforsel_2.h"

#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "model/supply/gui/heatpump/HeatPumpBuildingTestWindow.h"
#include "model/supply/gui/heatpump/HeatPumpTestWindow.h"
#include "model/supply/gui/SelectFuel.h"
#include "model/supply/SolarUnitProduction.h"
#include "platform/Folders.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/language/LanguageTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace kd7 {

namespace {

// In the combined diagram the power-dependent fields are tinted red and the
// temperature-dependent ones they pair with blue, so the two sets read apart.
QString CombinedTint(int k, bool combined) {
    if (!combined) return QString();
    // k is the number in the box name HPtext_k. In the combined diagram 43 gives the red tint and
    // 17 the blue one; a number in neither list gives an empty style, which clears any tint set
    // before.
    static constexpr int kPower[] = {43, 44, 45, 46, 48, 50}, kTemperature[] = {17, 18, 19, 20, 47, 49};
    for (int p : kPower)
        if (k == p) return "background-color: #fff0f0;";
    for (int t : kTemperature)
        if (k == t) return "background-color: #f0f0ff;";
    return QString();
}

// Tooltip text for the buttons that stay disabled until their window is attached.
constexpr int kNotAvailableText = 6281;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The design holds text numbers in its captions: each becomes its text in
// the program's language.
void TranslateCaptions(QWidget& form, const Texts& text) {
    // A caption for which TextNumberOf gives no number stays as the design has it.
    auto number = [](const QString& caption) { return TextNumberOf(caption.toStdString()); };
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (auto n = number(l->text())) l->setText(Q(text(*n)));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // QAbstractButton covers push buttons, check boxes and radio buttons alike, so one
            // branch serves all three.
            if (auto n = number(b->text())) b->setText(Q(text(*n)));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (auto n = number(g->title())) g->setTitle(Q(text(*n)));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                if (auto n = number(c->itemText(i))) c->setItemText(i, Q(text(*n)));
        }
    }
}

}  // namespace

// The steps depend on each other: the design's widgets must exist before they are captioned and
// filled, and the panels built in code must exist before connectControls connects their boxes. The
// refresh at the end gives the widgets their first content from the opened source.
EnergiTillforsel_2::EnergiTillforsel_2(HeatSupplyEditor::Services services, const Primärenergi& source,
                                       std::function<bool(HeatSupplyEditor&)> commit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::EnergiTillforsel_2>()), editor_(services),
      commit_(std::move(commit)), text_(services.text), buildingDemand_(services.buildingDemand), debugMode_(services.debugMode),
      decimalSign_(services.decimalSign), dialogs_(services.ui), base_(services.base) {
    // Starting value of what openTariff hands to the tariff window.
    tariffFavourites = UserDataFolder();
    ui_->setupUi(this);
    setObjectName("EnergiTillforsel_2");
    if (text_) {
        TranslateCaptions(*this, text_);
        // An empty text or one that begins with '<' counts as missing, and the title from the
        // design stays.
        if (const std::string caption = text_(5237); !caption.empty() && caption.front() != '<')
            setWindowTitle(Q(caption));
    }
    // The collector's horizon editor and the power calculation help wait for
    // their windows (setHorizonEditor, setBreakPointWindow); the heat-pump
    // test follows the unit.
    const QString later = word(kNotAvailableText);
    for (QPushButton* b : {ui_->Command2, ui_->SheildSet}) {
        b->setEnabled(false);
        b->setToolTip(later);
    }
    // Hidden outside debug mode, though their handlers are connected in either case.
    for (QWidget* d : {static_cast<QWidget*>(ui_->SaveEdits), static_cast<QWidget*>(ui_->DisscardEdits),
                       static_cast<QWidget*>(ui_->Update)})
        d->setVisible(debugMode_);
    // Both lists take the types in the editor's order, because the row number goes back to the
    // editor as the type in HeaterTypeChosen and NewKindChosen. Sorting one of the lists would
    // pick the wrong type.
    for (const std::string& t : editor_.HeaterTypes()) {
        ui_->HeaterType->addItem(Q(t));
        ui_->SelectANewUnitTypelist->addItem(Q(t));
    }
    // Nothing is connected yet, so filling the lists above and opening the source here cannot set
    // off a handler.
    editor_.Open(source);
    // Only the power menu is the user's; the others follow the unit.
    for (QComboBox* c : {ui_->COPmenyLista, ui_->FuelMenyLista, ui_->SysTempMenyLista}) c->setEnabled(debugMode_);
    buildOperationPanel();
    // "Använd egna data" below the fuel's fields.
    useOwnFuel_ = new QCheckBox(word(17623), ui_->PropertySimple_FuelName->parentWidget());
    useOwnFuel_->setObjectName("UseOwnFuelName");
    // rowCount is the first row below those the design uses, and the span covers the full width
    // but is at least one column.
    if (auto* grid = qobject_cast<QGridLayout*>(ui_->PropertySimple_FuelName->parentWidget()->layout()))
        grid->addWidget(useOwnFuel_, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    // The fuel's CO2 factor, under the fuel's other fields.
    {
        QWidget* fuelFrame = ui_->PropertySimple_FuelName->parentWidget();
        // Label, box and unit sit in one widget so that refreshSourceAndFuel can show or hide them
        // with a single call.
        fuelCO2Row_ = new QWidget(fuelFrame);
        auto* row = new QHBoxLayout(fuelCO2Row_);
        row->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(word(17815), fuelCO2Row_);
        label->setObjectName("FuelCO2Label");
        fuelCO2_ = new QLineEdit(fuelCO2Row_);
        // refreshSourceAndFuel finds this box by its name, together with the design's fuel boxes,
        // when it marks fields; a new name must be changed there too.
        fuelCO2_->setObjectName("PropertySimple_FuelCO2");
        auto* unit = new QLabel(word(17816), fuelCO2Row_);
        unit->setObjectName("FuelCO2Sort");
        row->addWidget(label);
        row->addWidget(fuelCO2_);
        row->addWidget(unit);
        if (auto* grid = qobject_cast<QGridLayout*>(fuelFrame->layout()))
            grid->addWidget(fuelCO2Row_, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }
    buildEstimatePanel();
    connectControls();
    refresh();
}

// Builds the monthly operation group in code and adds it below the rest of the window. It creates
// the boxes, the chart label and the split controls; connectPowerInputs connects the boxes and
// ticks, connectTimeControlAndNewUnit the button, and refreshSourceAndFuel fills them.
void EnergiTillforsel_2::buildOperationPanel() {
    auto* frame = new QGroupBox(word(17624), this);
    frame->setObjectName("MontUsageFrame");
    auto* grid = new QGridLayout(frame);
    constexpr int kJanuary = 9209;  // the months' names follow it
    for (int i = 0; i < 12; ++i) {
        // Two blocks of six months, each a caption row over a box row: month 0 has its caption in
        // row 0 and its box in row 1, month 6 has them in rows 2 and 3, both in column 0.
        grid->addWidget(new QLabel(word(kJanuary + i), frame), i / 6 * 2, i % 6);
        months_[i] = new QLineEdit(frame);
        months_[i]->setObjectName(QString("Månadsdrift_%1").arg(i));
        grid->addWidget(months_[i], i / 6 * 2 + 1, i % 6);
    }
    monthChart_ = new QLabel(frame);
    monthChart_->setObjectName("MontUsage_Picture");
    monthChart_->setMinimumSize(480, 180);
    // Column 6 is the first one free beside the six months, and the four rows are the height of
    // the two blocks.
    grid->addWidget(monthChart_, 0, 6, 4, 1);
    daySplit_ = new QCheckBox(word(17625), frame);
    daySplit_->setObjectName("DygnsuppdelningCheck");
    weekSplit_ = new QCheckBox(word(17626), frame);
    weekSplit_->setObjectName("Vardag_Helg_UppdelningCheck");
    splitProperties_ = new QPushButton(word(17627), frame);
    splitProperties_->setObjectName("DygnsuppdelningEgenskaperCommand");
    grid->addWidget(daySplit_, 4, 0, 1, 2);
    grid->addWidget(weekSplit_, 4, 2, 1, 2);
    grid->addWidget(splitProperties_, 4, 4, 1, 3);
    // No step of the run reads the monthly operation: it is kept with the
    // project for the user's own record, and said to be so.
    auto* info = new QLabel(word(17628), frame);
    info->setObjectName("MontUsage_Info");
    grid->addWidget(info, 5, 0, 1, 7);
    if (auto* main = qobject_cast<QGridLayout*>(layout())) main->addWidget(frame, main->rowCount(), 0, 1, 3);
}

// Draws the chart anew from the unit under edit into a pixmap of fixed size. What is painted later
// covers what came earlier, so the order is bands, grid, month areas, outlines, axes and texts.
void EnergiTillforsel_2::drawMonthUsage() {
    const MonthUsageChart c = DrawMonthUsage(editor_.CurrentUnit, text_);
    const int w = 480, h = 180;
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QFont small = p.font();
    small.setPointSize(7);
    p.setFont(small);
    // x -2..14 over the width, y 120 (top) .. -20 (bottom).
    auto X = [&](double x) { return (x + 2) / 16.0 * w; };
    // Pixel rows grow downwards, so y is turned: Y(120) is 0, Y(0) about 154 and Y(-20) 180.
    // Across, 16 units over 480 pixels give 30 pixels a month, and X(0) is 60, which leaves room
    // for the axis texts.
    auto Y = [&](double y) { return (120 - y) / 140.0 * h; };
    auto box = [&](double x0, double y0, double x1, double y1, QColor col) {
        // y1 is the upper edge in chart units and therefore the smaller pixel row, so it belongs
        // to the top left corner.
        p.fillRect(QRectF(QPointF(X(x0), Y(y1)), QPointF(X(x1), Y(y0))), col);
    };
    // Month m covers x from m - 1 to m, so the two cyan bands reach from January to the middle of
    // February and from the middle of November through December, and the pink one from the middle
    // of May to the middle of August.
    box(0, 0, 1.5, 110, QColor(0, 255, 255));
    box(10.5, 0, 12, 110, QColor(0, 255, 255));
    box(4.5, 0, 7.5, 110, QColor(255, 192, 192));
    p.setPen(QColor(192, 192, 192));
    for (int x = 1; x <= 12; ++x) p.drawLine(QPointF(X(x), Y(0)), QPointF(X(x), Y(110)));
    for (int y = 0; y <= 100; y += 10) p.drawLine(QPointF(X(0), Y(y)), QPointF(X(13), Y(y)));
    for (int m = 1; m <= 12; ++m) box(m - 1, 0, m, c.percent[m - 1], QColor(192, 255, 192));
    for (int m = 1; m <= 12; ++m) {
        // At x = m the outline steps from this month's level to the next one's, and to 0 after
        // December. With 80 followed by 60, a green line goes from 0 up to 60 and a black one
        // joins 80 and 60.
        const double v = c.percent[m - 1], next = m < 12 ? c.percent[m] : 0.0;
        p.setPen(Qt::black);
        p.drawLine(QPointF(X(m - 1), Y(v)), QPointF(X(m), Y(v)));
        p.setPen(QColor(0, 255, 0));
        p.drawLine(QPointF(X(m), Y(0)), QPointF(X(m), Y(next)));
        p.setPen(Qt::black);
        p.drawLine(QPointF(X(m), Y(v)), QPointF(X(m), Y(next)));
    }
    p.drawLine(QPointF(X(0), Y(0)), QPointF(X(0), Y(110)));
    p.drawLine(QPointF(X(0), Y(0)), QPointF(X(13), Y(0)));
    p.drawText(QPointF(X(4.5), Y(117) + 10), Q(c.title));
    p.drawText(QPointF(X(-1.5), Y(100)), word(17629));
    p.drawText(QPointF(X(-1.5), Y(5)), word(17630));
    for (int m = 1; m <= 12; ++m) p.drawText(QPointF(X(m - 1), Y(-10)), Q(c.months[m - 1]));
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    monthChart_->setPixmap(pm);
}

// Attaches the window behind the horizon button and enables the button; an empty function leaves
// it disabled. Call it once, since each call adds another connection and one click would then open
// once per call. The opener receives a callback that it is to run when a horizon has been stored.
void EnergiTillforsel_2::setHorizonEditor(std::function<void(std::function<void()> stored)> open) {
    if (!open) return;
    ui_->SheildSet->setEnabled(true);
    ui_->SheildSet->setToolTip(QString());
    connect(ui_->SheildSet, &QPushButton::clicked, this,
            [this, open = std::move(open)] { open([this] { collectorHorizonStored(); }); });
}

void EnergiTillforsel_2::collectorHorizonStored() {
    // The same call as the estimate buttons make; it comes before refresh so that the new figures
    // are the ones shown.
    editor_.TestSolarcolectorkn();
    refresh();
}

// Follows the same pattern as setHorizonEditor, including the single call, but the opened window
// gets no callback and so reports nothing back.
void EnergiTillforsel_2::setBreakPointWindow(std::function<void()> open) {
    if (!open) return;
    ui_->Command2->setEnabled(true);
    ui_->Command2->setToolTip(QString());
    connect(ui_->Command2, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
}

EnergiTillforsel_2::~EnergiTillforsel_2() = default;

// Without a language the bare number is shown. Unlike text(), this passes on whatever the language
// gives, including a marker for a missing text.
QString EnergiTillforsel_2::word(int n) const { return text_ ? Q(text_(n)) : QString::number(n); }

// Builds the table of the solar estimate inside the power panel. Captions and units come from an
// empty collector sheet, the same source printCollector starts from, so screen and print share
// their wording.
void EnergiTillforsel_2::buildEstimatePanel() {
    auto* frame = new QGroupBox(word(17631), ui_->PowerPanel);
    frame->setObjectName("TestResFrame");
    auto* grid = new QGridLayout(frame);
    // The rows' captions in the program's language; row 7's follows the unit (refresh).
    const CollectorSheet captions = NewCollectorSheet(std::string(), text_);
    // Row r has its three labels in columns 0 to 2, and the arrays keep them by row so that
    // refreshEstimateAndCells can fill and hide them without a lookup by name.
    for (int r = 0; r < 10; ++r) {
        const auto i = static_cast<std::size_t>(r);
        estimateCaption_[i] = new QLabel(Q(captions.captions[i]), frame);
        estimateCaption_[i]->setObjectName(QString("TestResLabel_%1").arg(r));
        estimateValue_[i] = new QLabel("-", frame);
        estimateValue_[i]->setObjectName(QString("TestRes_%1").arg(r));
        estimateValue_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        estimateUnit_[i] = new QLabel(Q(captions.units[i]), frame);
        estimateUnit_[i]->setObjectName(QString("TestResSort_%1").arg(r));
        grid->addWidget(estimateCaption_[i], r, 0);
        grid->addWidget(estimateValue_[i], r, 1);
        grid->addWidget(estimateUnit_[i], r, 2);
    }
    estimateButton_ = new QPushButton(word(17632), frame);
    estimateButton_->setObjectName("TestSolarcolectorkn");
    printButton_ = new QPushButton(word(17633), frame);
    printButton_->setObjectName("PrinSolar");
    // Row 10 is the first one below estimate rows 0 to 9.
    grid->addWidget(estimateButton_, 10, 0);
    grid->addWidget(printButton_, 10, 1, 1, 2);
    if (auto* g = qobject_cast<QGridLayout*>(ui_->PowerPanel->layout())) g->addWidget(frame, g->rowCount(), 0, 1, 4);
    estimateFrame_ = frame;
}

// exec waits until the chooser closes, and the refresh follows whatever its result, because the
// chooser is given the editor itself.
void EnergiTillforsel_2::openFuelChooser() {
    SelectFuel chooser(editor_, this, text_);
    chooser.exec();
    refresh();
}

// Serves two buttons, the one beside the splits and the one in the design. The two split flags go
// along with the unit, and refresh redraws their ticks afterwards.
void EnergiTillforsel_2::openTimeControl() {
    TidstyrninsForm form(editor_.CurrentUnit, editor_.DaySplit, editor_.WeekSplit, this, text_);
    form.exec();
    refresh();
}

// PrepareForParts has to come first, since the form is given the working set when it is built; the
// first refresh shows what the preparation changed behind the form.
void EnergiTillforsel_2::openPartInsert() {
    editor_.PrepareForParts();
    refresh();
    LoadHeatSystemParForm form(editor_.WorkSet, dialogs_, base_, editor_.FileFolder,
                               [this](const HeatPartInsert& insert) { return editor_.InsertPart(insert); }, this, text_);
    form.exec();
    // Runs once the form has closed, whether or not a part was inserted.
    editor_.RememberFolder();
    refresh();
}

// Runs in the same order as openPartInsert: prepare, refresh, show, remember the folder, refresh.
// Here the callback gets a position in the working set and returns the result of SaveHeatPart to
// the form.
void EnergiTillforsel_2::openPartSave() {
    editor_.PrepareForParts();
    refresh();
    SaveHeatSystemParForm form(editor_.WorkSet, [this](int position) {
        return SaveHeatPart(editor_.WorkSet, position, dialogs_, editor_.FileFolder, text_);
    }, this, text_);
    form.exec();
    editor_.RememberFolder();
    refresh();
}

void EnergiTillforsel_2::openTariff() {
    // refreshSourceAndFuel hides the button on the same condition; the check here holds for a call
    // that comes some other way.
    if (!editor_.TariffButtonVisible()) return;
    // The window edits the price of the unit under edit in place on its OK;
    // the editor's OK takes the unit into the project.
    Fjarrvarmetaxa_man tariff(editor_.CurrentUnit.Price, dialogs_, tariffFavourites, this);
    tariff.setTexts(text_);  // its captions, its supply-temperature dialog and its file messages
    // The editor is told of a tariff change on OK only; after a cancel the window is just
    // refreshed.
    if (tariff.exec() == QDialog::Accepted) editor_.TariffEdited();
    refresh();
}

// Builds one sheet from the estimate's figures, two drawings and the collector's inputs, and hands
// it to printSheet together with the unit.
void EnergiTillforsel_2::printCollector() {
    // This check and the next one match the conditions under which refreshEstimateAndCells enables
    // the print button: a print function and a visible estimate.
    if (!printSheet) return;
    const SolarEstimateView& v = editor_.SolarEstimate();
    if (!v.visible) return;
    // The Swedish fallback is printed when the language gives no text, so the sheet has no blank
    // caption.
    auto caption = [this](int n, const char* fallback) {
        const std::string t = text_ ? text_(n) : std::string();
        return t.empty() || t.front() == '<' ? std::string(fallback) : t;
    };
    CollectorSheet sheet = NewCollectorSheet(caption(v.row7Text, "Som ovan för hela solfångaren"), text_);
    sheet.title = caption(5440, "Solfångare");
    sheet.unitNr = editor_.CurrentUnitNr;
    sheet.values = v.value;
    sheet.shown = v.rowVisible;
    sheet.shading = ui_->Sheild->currentText().toStdString();
    // One copy of the unit serves both drawings and the call to printSheet, so picture and figures
    // describe the same collector.
    const PrimärEnergiUnits unit = editor_.SolarInputsToUnit();
    // The views as the window would draw them, 300 pixels square.
    auto render = [](const std::function<void(DrawingSurface&)>& draw) {
        QImage img(300, 300, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the white ground is needed before anything is
        // drawn.
        img.fill(Qt::white);
        {
            // The inner block ends the surface before the pixels are read below.
            QtDrawingSurface surface(img);
            draw(surface);
        }
        SheetPicture p;
        p.width = img.width();
        p.height = img.height();
        p.pixels.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        // An ARGB32 row is an array of QRgb, so it can be appended whole, top row first; 300 by
        // 300 gives 90000 values.
        for (int y = 0; y < p.height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            p.pixels.insert(p.pixels.end(), row, row + p.width);
        }
        return p;
    };
    std::string opposite;
    sheet.plan = render([&](DrawingSurface& s) {
        // A local copy, as is tilt below, so that the drawing cannot change the unit that is
        // printed afterwards.
        float azimuth = unit.SolarDirection;
        DrawCollectorAzimuth(s, azimuth, sheet.facing, opposite, text_);
    });
    sheet.side = render([&](DrawingSurface& s) {
        float tilt = unit.SolarInClin;
        DrawCollectorTilt(s, tilt);
    });
    printSheet(unit, sheet);
}

// The one condition for both heat-pump tests: refreshMenus enables the two buttons by it, and both
// open functions check it again.
bool EnergiTillforsel_2::heatPumpTestable() const {
    return editor_.CurrentUnit.Heater_TypeNr == 2 && editor_.Menus().testOnBuilding;
}

void EnergiTillforsel_2::openHeatPumpTest() {
    if (!heatPumpTestable()) return;
    // One test window at a time; a new test shows the unit as it is now.
    if (auto* old = findChild<HeatPumpBuildingTestWindow*>()) old->close();
    // The building's demand of the last calculation; none before one.
    const std::optional<HeatPumpBuildingDemand> demand = buildingDemand_ ? buildingDemand_() : std::nullopt;
    // The pointer leads into a local variable, so it holds only until this function returns; null
    // means that there is no demand to compare with.
    auto* w = new HeatPumpBuildingTestWindow(editor_.CurrentUnit, decimalSign_, this, demand ? &*demand : nullptr, text_);
    // Deletes the window when it is closed, so the findChild above does not go on finding old
    // ones.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void EnergiTillforsel_2::openOperationTest() {
    if (!heatPumpTestable()) return;
    // Looks for its own window type only, so one test of each kind can be open at the same time.
    if (auto* old = findChild<HeatPumpTestWindow*>()) old->close();
    HeatPumpTestWindow::Services svc;
    svc.text = text_;
    svc.message = [this](const std::string& m) { dialogs_.message(m); };
    // The colour travels as 0xRRGGBB. QColor::rgb sets the top byte to full opacity, so red comes
    // back as 0xFFFF0000 and the mask makes it 0xFF0000. A cancelled dialog gives an invalid
    // colour, and the caller gets nothing.
    svc.chooseColour = [this](std::uint32_t rgb) -> std::optional<std::uint32_t> {
        const QColor c = QColorDialog::getColor(QColor::fromRgb(rgb), this);
        if (!c.isValid()) return std::nullopt;
        return static_cast<std::uint32_t>(c.rgb() & 0xFFFFFF);
    };
    // A copy of the unit under edit; the test writes nothing back.
    auto* w = new HeatPumpTestWindow(editor_.CurrentUnit, buildingDemand_ ? buildingDemand_() : std::nullopt,
                                     decimalSign_, std::move(svc), this);
    // Makes it a window of its own although it has this dialog as parent; without the flag it
    // could be drawn inside the dialog.
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// A handler that runs f, then shows the editor's state again.
template <typename F>
auto EnergiTillforsel_2::after(F f) {
    // f runs before refresh, because refresh writes the editor's state into the widgets: in the
    // other order a typed character would be overwritten by the old text. The handler takes
    // whatever the signal sends and passes it on, so f must accept those arguments.
    return [this, f](auto&&... args) {
        f(args...);
        refresh();
    };
}

// What is typed into the box goes to f.
template <typename F>
void EnergiTillforsel_2::typed(QLineEdit* box, F f) {
    // f gets the whole text of the box at each keystroke, which includes unfinished numbers such
    // as "1,".
    connect(box, &QLineEdit::textEdited, this, after([f](const QString& t) { f(t.toStdString()); }));
}

// Runs once, from the constructor. A second run would connect each control twice, and each click
// would then reach the editor twice.
void EnergiTillforsel_2::connectControls() {
    auto& u = *ui_;
    connect(u.NrOfUnits, &QLineEdit::textEdited, this,
            after([this](const QString& t) { editor_.CountChanged(t.toStdString()); }));
    // Typing and leaving are handled apart: the text may be half finished while it is typed, and
    // editingFinished comes with Enter or when the box loses focus. The detail rows, HP boxes and
    // month boxes follow the same pair.
    connect(u.NrOfUnits, &QLineEdit::editingFinished, this, after([this] { editor_.CountLeft(); }));
    // currentRowChanged also fires when code sets the row, so it is the blocked signals in refresh
    // that keep setCurrentRow from calling Select again.
    connect(u.SelectSystem, &QListWidget::currentRowChanged, this, after([this](int row) { editor_.Select(row); }));
    connect(u.MoveUp, &QPushButton::clicked, this, after([this](bool) { editor_.MoveUp(); }));
    connect(u.MoveDown, &QPushButton::clicked, this, after([this](bool) { editor_.MoveDown(); }));
    connect(u.SubUnit, &QPushButton::clicked, this, after([this](bool) { editor_.SubUnit(); }));
    connect(u.HeatPumpTest, &QPushButton::clicked, this, [this](bool) { openHeatPumpTest(); });
    // The operation test of the heat pump under edit, beside the test on the building.
    operationTest_ = new QPushButton(word(9756), u.HeatPumpTest->parentWidget());
    // This button is made in code, and refreshMenus enables it together with the design's
    // HeatPumpTest.
    operationTest_->setObjectName("HeatPumpOperationTest");
    if (auto* g = qobject_cast<QGridLayout*>(u.HeatPumpTest->parentWidget()->layout())) g->addWidget(operationTest_, g->rowCount(), 1);
    connect(operationTest_, &QPushButton::clicked, this, [this](bool) { openOperationTest(); });
    connect(u.AddUnit, &QPushButton::clicked, this, after([this](bool) { editor_.OpenAddPanel(); }));
    connect(u.HeaterName, &QLineEdit::textEdited, this,
            after([this](const QString& t) { editor_.NameChanged(t.toStdString(), true); }));
    // Rows count from 1 in the widget names and in the editor's calls, but from 0 in
    // ValueMenuView::rows, where refreshMenus subtracts 1.
    for (int r = 1; r <= 12; ++r) {
        auto* box = findChild<QLineEdit*>(QString("DetailDataText_%1").arg(r));
        connect(box, &QLineEdit::textEdited, this,
                after([this, r](const QString& t) { editor_.DetailRowTyped(r, t.toStdString()); }));
        connect(box, &QLineEdit::editingFinished, this, after([this, r] { editor_.DetailRowLeft(r); }));
    }
    // Boxes without a mapping are connected as well, so the design must have one for each number
    // below kHPBoxes; refreshMenus hides the unmapped ones.
    for (int k = 0; k < HeatSupplyEditor::kHPBoxes; ++k) {
        auto* box = findChild<QLineEdit*>(QString("HPtext_%1").arg(k));
        connect(box, &QLineEdit::textEdited, this,
                after([this, k](const QString& t) { editor_.HPTextTyped(k, t.toStdString()); }));
        connect(box, &QLineEdit::editingFinished, this, after([this, k] { editor_.HPTextLeft(k); }));
    }
    connectPowerInputs(u);
    connectTimeControlAndNewUnit(u);
    buildFileMenu(u);
    connectFuelAndButtons(u);
}

void EnergiTillforsel_2::connectPowerInputs(Ui::EnergiTillforsel_2& u) {
    // The power limits and the collector: typing is the user's (textEdited
    // never fires for what the form fills in).
    HeatSupplyEditor* e = &editor_;
    typed(u.LimetedPower, [e](const std::string& t) { e->LimitedPowerChanged(t, true); });
    connect(u.LimetedPower, &QLineEdit::editingFinished, this, after([this] { editor_.LimitedPowerLeft(); }));
    typed(u.LimetedPowerInputTypeData, [e](const std::string& t) { e->InputTypeDataChanged(t, true); });
    // The flag picks the box: true is _s, which refreshSourceAndFuel fills with the summer value,
    // and false is _v, filled with the winter value.
    typed(u.LimetedSourcePowerValue_s, [e](const std::string& t) { e->SourcePowerChanged(true, t, true); });
    typed(u.LimetedSourcePowerValue_v, [e](const std::string& t) { e->SourcePowerChanged(false, t, true); });
    typed(u.AirFlowPart_text, [e](const std::string& t) { e->AirFlowPartChanged(t); });
    typed(u.ExhaustTempText, [e](const std::string& t) { e->ExhaustTempChanged(t); });
    typed(u.SolarArea, [e](const std::string& t) { e->SolarAreaChanged(t, true); });
    typed(u.RiktningDegree, [e](const std::string& t) { e->DirectionChanged(t, true); });
    typed(u.CapitalCost, [e](const std::string& t) { e->CapitalCostChanged(t); });
    typed(u.LifeTime, [e](const std::string& t) { e->LifeTimeChanged(t); });
    typed(u.InclinationDegree, [e](const std::string& t) { e->InclinationChanged(t, true); });
    // The three boxes share one handler for leaving, which is not told which of them was left.
    for (QLineEdit* box : {u.SolarArea, u.RiktningDegree, u.InclinationDegree})
        connect(box, &QLineEdit::editingFinished, this, after([this] { editor_.CollectorFieldLeft(); }));
    connect(u.LimetedPowerInputType_0, &QRadioButton::clicked, this, after([this](bool) { editor_.InputTypeChosen(0); }));
    connect(u.LimetedPowerInputType_1, &QRadioButton::clicked, this, after([this](bool) { editor_.InputTypeChosen(1); }));
    connect(u.InputSelector_Check_0, &QCheckBox::clicked, this,
            after([this](bool on) { editor_.InputSelectorReleased(0, on); }));
    connect(u.InputSelector_Check_1, &QCheckBox::clicked, this,
            after([this](bool on) { editor_.InputSelectorReleased(1, on); }));
    connect(u.LimetedSourcePower, &QCheckBox::clicked, this, after([this](bool on) { editor_.SourcePowerClicked(on); }));
    connect(u.ExaustAirEnergyMax, &QCheckBox::clicked, this, after([this](bool on) { editor_.ExhaustAirClicked(on); }));
    connect(u.SellEl, &QCheckBox::clicked, this, after([this](bool on) { editor_.SellElClicked(on); }));
    // activated comes from the user's choice, while currentIndexChanged would also answer to the
    // index FillList sets.
    connect(u.PowerMenyLista, &QComboBox::activated, this,
            after([this](int line) { editor_.PowerMenuChosen(line, true); }));
    connect(u.COPmenyLista, &QComboBox::activated, this, after([this](int line) { editor_.CopMenuChosen(line, true); }));
    connect(u.FuelMenyLista, &QComboBox::activated, this,
            after([this](int line) { editor_.FuelMenuChosen(line, true); }));
    connect(u.SysTempMenyLista, &QComboBox::activated, this,
            after([this](int line) { editor_.SysTempMenuChosen(line, true); }));
    // Boxes count from 0 and the editor's months from 1, so box 0 reports month 1.
    for (int i = 0; i < 12; ++i) {
        connect(months_[i], &QLineEdit::textEdited, this,
                after([this, i](const QString& t) { editor_.MonthUsageChanged(i + 1, t.toStdString(), true); }));
        connect(months_[i], &QLineEdit::editingFinished, this, after([this, i] { editor_.MonthUsageLeft(i + 1); }));
    }
    connect(daySplit_, &QCheckBox::clicked, this, after([this](bool on) { editor_.DaySplitClicked(on); }));
    connect(weekSplit_, &QCheckBox::clicked, this, after([this](bool on) { editor_.WeekSplitClicked(on); }));
}

void EnergiTillforsel_2::connectTimeControlAndNewUnit(Ui::EnergiTillforsel_2& u) {
    // Both open the unit's time control on a copy of the unit under edit.
    connect(splitProperties_, &QPushButton::clicked, this, [this] { openTimeControl(); });
    connect(u.TimeControl, &QPushButton::clicked, this, [this] { openTimeControl(); });
    // The unit's day-time control pattern, beside its time control.
    auto* pattern = new QPushButton(word(17908), u.TimeControl->parentWidget());
    pattern->setObjectName("HeatUnitPattern");
    if (auto* g = qobject_cast<QGridLayout*>(u.TimeControl->parentWidget()->layout())) g->addWidget(pattern, 12, 2);
    connect(pattern, &QPushButton::clicked, this, [this] {
        // The pattern window takes a single character, so the first one of the sign is used, or a
        // point when the sign is empty.
        const char sign = decimalSign_.empty() ? '.' : decimalSign_[0];
        ScheduleEditorWindow* w =
            OpenHeatUnitPattern(editor_.WorkSet, editor_.CurrentUnit, dialogs_, text_, sign, this, [this](int n) {
                // The unit is looked up by its number when a pattern is chosen and not when the
                // window opens; when no unit has that number, nothing is stored.
                if (auto unit = editor_.WorkSet.Unit(editor_.CurrentUnitNr)) unit->DayTimeControlPatternNr = static_cast<std::int16_t>(n);
            });
        // The folders are set only when a window was opened and the caller has supplied them.
        if (w && scheduleFolders) UseScheduleFolder(*w, *scheduleFolders);
    });
    // The position in the array is the mode number given to the editor, and refreshPriorities
    // reads the same order back through p.mode.
    const std::array<QRadioButton*, 4> modes{u.WorkMode_0, u.WorkMode_1, u.WorkMode_2, u.WorkMode_3};
    for (int m = 0; m < 4; ++m)
        connect(modes[m], &QRadioButton::clicked, this, after([this, m](bool) { editor_.WorkModeChosen(m); }));
    const std::array<std::array<QCheckBox*, 3>, 3> boxes{{{u.Prior1_1, u.Prior1_2, u.Prior1_3},
                                                          {u.Prior2_1, u.Prior2_2, u.Prior2_3},
                                                          {u.Prior3_1, u.Prior3_2, u.Prior3_3}}};
    // Box names and editor calls count from 1, the arrays from 0: boxes[0][2] is Prior1_3 and
    // reports level 1, use 3.
    for (int l = 0; l < 3; ++l)
        for (int j = 0; j < 3; ++j)
            connect(boxes[l][j], &QCheckBox::clicked, this,
                    after([this, l, j](bool on) { editor_.PriorityClicked(l + 1, j + 1, on); }));
    const std::array<QCheckBox*, 3> acc{u.DayAcc_0, u.DayAcc_1, u.DayAcc_2};
    // DayAcc_0 reports as number 1, one step off its name.
    for (int j = 0; j < 3; ++j)
        connect(acc[j], &QCheckBox::clicked, this, after([this, j](bool on) { editor_.DayAccClicked(j + 1, on); }));
    connect(u.SaveEdits, &QPushButton::clicked, this, after([this](bool) { editor_.SaveEdits(); }));
    connect(u.DisscardEdits, &QPushButton::clicked, this, after([this](bool) { editor_.DiscardEdits(); }));
    connect(u.Update, &QPushButton::clicked, this, after([this](bool) { editor_.Update(); }));

    connect(u.SelectANewUnitTypelist, &QListWidget::currentRowChanged, this,
            after([this](int row) { editor_.NewKindChosen(row); }));
    connect(u.SelectANewUnitText, &QLineEdit::textEdited, this,
            after([this](const QString& t) { editor_.NewNameTyped(t.toStdString()); }));
    // The new unit's place is a row in the list together with before or after it, so a change of
    // either sends both. Prioritet_0 stands for before, as in refreshNewUnitPanel.
    auto place = [this] {
        editor_.NewPlaceChosen(ui_->SelectANewUnitReorder->currentRow(), ui_->SelectANewUnitPrioritet_0->isChecked());
    };
    connect(u.SelectANewUnitReorder, &QListWidget::currentRowChanged, this, after([place](int) { place(); }));
    connect(u.SelectANewUnitPrioritet_0, &QRadioButton::clicked, this, after([place](bool) { place(); }));
    connect(u.SelectANewUnitPrioritet_1, &QRadioButton::clicked, this, after([place](bool) { place(); }));
    connect(u.SelectANewUnitPicOk, &QPushButton::clicked, this, after([this](bool) { editor_.ConfirmAdd(); }));
    connect(u.SelectANewUnitCancel, &QPushButton::clicked, this, after([this](bool) { editor_.CancelAddPanel(); }));
}

void EnergiTillforsel_2::buildFileMenu(Ui::EnergiTillforsel_2& u) {
    // The File menu: units and sets to files and back.
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    // A QDialog has no menu bar of its own; given to the layout, the bar gets its space above the
    // other widgets.
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(word(17634));
    file->setObjectName("MNUFile");
    // Makes one menu line and returns its action so that a button can share it. The result of f is
    // not looked at, and refresh runs after a failed or cancelled file action too.
    auto item = [this, file](const char* name, const QString& caption, std::function<bool()> f) {
        QAction* a = file->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, after([f](bool) { f(); }));
        return a;
    };
    QAction* loadUnit = item("MNUFile_LoadUnit", word(17635), [this] { return editor_.LoadUnitFile(); });
    item("MNUFile_LoadUnits", word(17636), [this] { return editor_.LoadSetFile(); });
    QAction* saveUnit = item("MNUFile_SaveUnit", word(17637), [this] { return editor_.SaveUnitFile(); });
    item("MNUFile_SaveUnits", word(17638), [this] { return editor_.SaveSetFile(); });
    // Heating-system parts: inserted into and saved from the working set.
    item("MNUFile_LoadPart", word(17639), [this] {
        openPartInsert();
        // item expects a function that returns bool, and the value has no effect here.
        return true;
    });
    item("MNUFile_SavePart", word(17640), [this] {
        openPartSave();
        return true;
    });
    // The buttons trigger the menu actions, so both ways run the same handler and the same
    // refresh.
    connect(u.LoadUnit, &QPushButton::clicked, loadUnit, &QAction::trigger);
    connect(u.SaveUnit, &QPushButton::clicked, saveUnit, &QAction::trigger);
}

void EnergiTillforsel_2::connectFuelAndButtons(Ui::EnergiTillforsel_2& u) {
    HeatSupplyEditor* e = &editor_;
    // Only the user's click: the form's setChecked emits no clicked().
    connect(useOwnFuel_, &QCheckBox::clicked, this, after([this](bool on) { editor_.UseOwnFuelClicked(on, true); }));
    typed(u.PropertySimple_FuelName, [e](const std::string& t) { e->FuelNameChanged(t, true); });
    typed(u.PropertySimple_FuelNameShort, [e](const std::string& t) { e->FuelShortNameChanged(t, true); });
    typed(u.PropertySimple_FuelPrice, [e](const std::string& t) { e->FuelPriceChanged(t, true); });
    typed(u.PropertySimple_FuelEnergy, [e](const std::string& t) { e->FuelEnergyChanged(t, true); });
    typed(fuelCO2_, [e](const std::string& t) { e->FuelCO2Changed(t, true); });
    connect(u.PropertySimple_FuelSort, &QComboBox::activated, this,
            after([this](int line) { editor_.FuelSortChosen(line, true); }));
    // Each row has a tick, but only rows from 2 upwards have a priority to type;
    // refreshEstimateAndCells hides the priority boxes of rows 0 and 1.
    for (int r = 0; r < SolarCellRows::kRows; ++r) {
        auto* box = findChild<QCheckBox*>(QString("Solarcell_%1").arg(r));
        connect(box, &QCheckBox::clicked, this, after([this, r](bool on) { editor_.SolarCellClicked(r, on); }));
        if (r < 2) continue;
        typed(findChild<QLineEdit*>(QString("PriorForSolarCell_%1").arg(r)),
              [e, r](const std::string& t) { e->SolarCellPriorityTyped(r, t); });
    }
    connect(u.Sheild, &QComboBox::activated, this, after([this](int line) { editor_.ShieldChosen(line); }));
    connect(u.SolarUse, &QComboBox::activated, this, after([this](int line) { editor_.SolarUseChosen(line); }));
    // Written out instead of using after, because the focus has to move once refresh has shown the
    // new type's name.
    connect(u.HeaterType, &QComboBox::activated, this, [this](int index) {
        editor_.HeaterTypeChosen(index, true);
        refresh();
        // The user names the unit next.
        ui_->HeaterName->setFocus();
    });
    const std::array<QRadioButton*, 3> tariffs{u.TaxeOption_0, u.TaxeOption_1, u.TaxeOption_2};
    for (int k = 0; k < 3; ++k)
        connect(tariffs[k], &QRadioButton::clicked, this, after([this, k](bool) { editor_.TariffChosen(k); }));

    connect(u.FuelChoose, &QPushButton::clicked, this, [this](bool) { openFuelChooser(); });
    connect(u.TaxaEdit, &QPushButton::clicked, this, [this](bool) { openTariff(); });
    // The design's button and the panel's own button below start the same estimate.
    connect(u.SolarData, &QPushButton::clicked, this, after([this](bool) { editor_.TestSolarcolectorkn(); }));
    connect(estimateButton_, &QPushButton::clicked, this, after([this](bool) { editor_.TestSolarcolectorkn(); }));
    connect(printButton_, &QPushButton::clicked, this, [this](bool) { printCollector(); });

    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

namespace {

// A list filled with the lines (texts replaced in place) and line chosen.
void FillList(QComboBox* c, const std::vector<std::string>& lines, int line) {
    // With equal counts the texts are replaced where they stand. Otherwise the list is emptied and
    // the loop appends: going from 3 lines to 2, i = 0 meets a count of 0 and i = 1 a count of 1,
    // so both are added.
    if (c->count() != static_cast<int>(lines.size())) c->clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<int>(i) < c->count()) c->setItemText(static_cast<int>(i), Q(lines[i]));
        else c->addItem(Q(lines[i]));
    }
    // A line outside the list, such as -1, shows no choice instead of keeping the old one.
    c->setCurrentIndex(line >= 0 && line < c->count() ? line : -1);
}

// A box given the text where it shows another.
void ShowText(QLineEdit* box, const std::string& v) {
    // Writing an equal text would still move the cursor to the end, which matters because refresh
    // runs after each keystroke.
    if (box->text() != Q(v)) box->setText(Q(v));
}

}  // namespace

// Empty for a missing text, which lets callers keep the caption a widget already has instead of
// showing a marker.
QString EnergiTillforsel_2::text(int n) const {
    const std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? QString() : Q(t);
}

// Writes the editor's whole state to the widgets, whatever it was that changed. The parts are
// called in turn while the signals are blocked, so nothing set here returns to the editor as a
// user action.
void EnergiTillforsel_2::refresh() {
    auto& u = *ui_;
    const HeatSupplyEditor& e = editor_;
    // Covers the widgets built in code as well, and those of child windows that are open at the
    // time.
    const QList<QWidget*> all = findChildren<QWidget*>();
    // The blockers live until the function returns, and each then restores the state it found.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QWidget* w : all) quiet.push_back(std::make_unique<QSignalBlocker>(w));
    refreshUnitList(u, e);
    // The detail panel.
    if (u.HeaterName->text() != Q(e.NameText())) u.HeaterName->setText(Q(e.NameText()));
    u.HeaterType->setCurrentIndex(e.HeaterTypeIndex());
    // Yellow ground for the fields the editor reports through Marked; an empty style takes it away
    // again.
    const QString marked = "background-color: #ffff00;";
    u.HeaterName->setStyleSheet(e.Marked("HeaterName") ? marked : QString());

    // The value menus and what they show.
    const ValueMenuView& m = e.Menus();
    refreshMenus(u, e, marked, m);
    refreshSourceAndFuel(u, e, marked, m);
    refreshEstimateAndCells(u, e);
    refreshPriorities(u, e);
    refreshNewUnitPanel(u, e);
}

void EnergiTillforsel_2::refreshUnitList(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e) {
    // The unit list and the count.
    if (u.NrOfUnits->text() != Q(e.CountText())) u.NrOfUnits->setText(Q(e.CountText()));
    const auto& lines = e.Lines();
    // The list is rebuilt only when the number of units changes; otherwise the items stay and only
    // differing texts are replaced.
    if (u.SelectSystem->count() != static_cast<int>(lines.size())) {
        u.SelectSystem->clear();
        for (const std::string& l : lines) u.SelectSystem->addItem(Q(l));
    } else {
        for (int i = 0; i < u.SelectSystem->count(); ++i)
            if (u.SelectSystem->item(i)->text() != Q(lines[static_cast<std::size_t>(i)]))
                u.SelectSystem->item(i)->setText(Q(lines[static_cast<std::size_t>(i)]));
    }
    // Comes after the items, because clearing the list also clears its current row.
    u.SelectSystem->setCurrentRow(e.ListIndex());
    u.SelectSystem->setVisible(e.ListVisible());
    u.SelectSystemLabel->setVisible(e.ListVisible());
    u.AddUnit->setVisible(e.AddUnitVisible());
    u.SubUnit->setVisible(e.SubUnitVisible());
    u.MoveUp->setVisible(e.MoveUpVisible());
    u.MoveDown->setVisible(e.MoveDownVisible());
}

void EnergiTillforsel_2::refreshMenus(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e, const QString& marked, const ValueMenuView& m) {
    u.HeatPumpTest->setEnabled(heatPumpTestable());
    if (operationTest_) operationTest_->setEnabled(heatPumpTestable());
    FillList(u.PowerMenyLista, e.PowerLines(), m.powerLine);
    FillList(u.COPmenyLista, e.CopLines(), m.copLine);
    FillList(u.FuelMenyLista, e.FuelLines(), m.fuelLine);
    FillList(u.SysTempMenyLista, e.SysTempLines(), m.sysTempLine);
    for (int r = 1; r <= 12; ++r) {
        const DetailRow& row = m.rows[static_cast<std::size_t>(r - 1)];
        auto* label = findChild<QLabel*>(QString("DetailDataLabel_%1").arg(r));
        auto* box = findChild<QLineEdit*>(QString("DetailDataText_%1").arg(r));
        auto* unit = findChild<QLabel*>(QString("DetailDataSort_%1").arg(r));
        // Label, box and unit appear and vanish together as one row.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(unit)})
            w->setVisible(row.shown);
        label->setText(Q(row.label));
        unit->setText(Q(row.unit));
        if (box->text() != Q(row.value)) box->setText(Q(row.value));
        box->setEnabled(row.enabled);
        // Marked knows the box as DetailDataText(3), with parentheses, while the widget is named
        // DetailDataText_3. The HP boxes below differ in the same way.
        box->setStyleSheet(e.Marked("DetailDataText(" + std::to_string(r) + ")") ? marked : QString());
    }
    u.VPPic->setVisible(m.copPicture);
    u.SysTempPic->setVisible(m.sysTempDiagram);
    for (int k = 0; k < HeatSupplyEditor::kHPBoxes; ++k) {
        auto* box = findChild<QLineEdit*>(QString("HPtext_%1").arg(k));
        const bool mapped = HeatSupplyEditor::HPBoxMapped(k);
        // The power-dependent fields belong to the combined diagram.
        const bool combinedOnly = k >= 43 && k <= 50;
        // A box in 43 to 50 needs both a mapping and the combined diagram; the others need only
        // the mapping.
        box->setVisible(mapped && (!combinedOnly || m.combinedDiagram));
        // Not each box has a label of its own, hence the check.
        if (auto* l = findChild<QLabel*>(QString("HPtextLabel_%1").arg(k)))
            l->setVisible(!combinedOnly || m.combinedDiagram);
        // An unmapped box is already hidden, and the editor is not asked for its text.
        if (!mapped) continue;
        if (box->text() != Q(e.HPText(k))) box->setText(Q(e.HPText(k)));
        // A mark takes precedence over the tint, since a box has one style sheet at a time.
        box->setStyleSheet(e.Marked("HPtext(" + std::to_string(k) + ")") ? marked : CombinedTint(k, m.combinedDiagram));
    }
    if (const QString t = text(m.powerLabel); !t.isEmpty()) u.LimetedPowerLabel->setText(t);
    u.LimetedPower->setVisible(m.powerView == 2);
    ShowText(u.LimetedPower, m.limitedPower);
    u.LimetedPower->setStyleSheet(e.Marked("LimetedPower") ? marked : QString());
}

void EnergiTillforsel_2::refreshSourceAndFuel(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e, const QString& marked, const ValueMenuView& m) {
    // Power view 3 shows the collector's fields, as view 2 shows the limit box in refreshMenus; in
    // other views both are hidden.
    const bool collector = m.powerView == 3;
    u.Solarcollector->setVisible(collector);
    if (const QString t = text(m.collectorText); !t.isEmpty()) u.Solarcollector->setText(t);
    u.SellEl->setVisible(collector && m.sellElVisible);
    u.SellEl->setChecked(m.sellEl);
    for (QWidget* w : {static_cast<QWidget*>(u.SolarAreaLabel), static_cast<QWidget*>(u.SolarArea),
                       static_cast<QWidget*>(u.RiktningLabel), static_cast<QWidget*>(u.RiktningDegree),
                       static_cast<QWidget*>(u.InclinationLabel), static_cast<QWidget*>(u.InclinationDegree),
                       static_cast<QWidget*>(u.CapitalCostLabel), static_cast<QWidget*>(u.CapitalCost),
                       static_cast<QWidget*>(u.LifeTimeLabel), static_cast<QWidget*>(u.LifeTime)})
        w->setVisible(collector);
    u.Sheild->setVisible(collector);
    u.Sheild->setCurrentIndex(m.shieldLine);
    // Needs the collector view and the editor's consent; whether the button can be pressed is
    // decided separately in setHorizonEditor.
    u.SheildSet->setVisible(collector && e.ShieldSetVisible());
    ShowText(u.SolarArea, m.solarArea);
    ShowText(u.RiktningDegree, m.direction);
    ShowText(u.InclinationDegree, m.inclination);
    ShowText(u.CapitalCost, m.capitalCost);
    ShowText(u.LifeTime, m.lifeTime);
    u.LimetedPowerInputTypeFrame->setVisible(m.inputTypeFrame);
    (m.inputType == 1 ? u.LimetedPowerInputType_1 : u.LimetedPowerInputType_0)->setChecked(true);
    ShowText(u.LimetedPowerInputTypeData, m.inputTypeData);
    u.InputSelector_Check_0->setVisible(m.inputSelectorsVisible);
    u.InputSelector_Check_1->setVisible(m.inputSelectorsVisible);
    u.YAxis_Heat->setVisible(m.inputSelectorsVisible);
    u.InputSelector_Check_0->setChecked(m.inputSelector[0]);
    u.InputSelector_Check_1->setChecked(m.inputSelector[1]);
    if (const QString t = text(m.yAxisText); !t.isEmpty()) u.YAxis_Heat->setText(t);
    u.LimetedSourcePower->setVisible(m.sourceChecks);
    u.ExaustAirEnergyMax->setVisible(m.sourceChecks);
    u.LimetedSourcePower->setChecked(m.sourcePowerChecked);
    u.ExaustAirEnergyMax->setChecked(m.exhaustAirChecked);
    for (QWidget* w : {static_cast<QWidget*>(u.Label30_0), static_cast<QWidget*>(u.Label30_1),
                       static_cast<QWidget*>(u.LimetedSourcePowerValue_s),
                       static_cast<QWidget*>(u.LimetedSourcePowerValue_v), static_cast<QWidget*>(u.Label29),
                       static_cast<QWidget*>(u.Command2)})
        w->setVisible(m.sourcePowerFields);
    for (QWidget* w : {static_cast<QWidget*>(u.AirFlowLabel), static_cast<QWidget*>(u.AirFlowPart_text),
                       static_cast<QWidget*>(u.AirFlowSortLabel), static_cast<QWidget*>(u.ExhaustTempLabel),
                       static_cast<QWidget*>(u.ExhaustTempText), static_cast<QWidget*>(u.ExhaustTempSortLabel)})
        w->setVisible(m.exhaustAirFields);
    u.ProdHeat->setVisible(m.prodHeat);
    // The caption is built only while the label shows.
    if (m.prodHeat) u.ProdHeat->setText(Q(e.PowerDescriptionCaption()));
    for (int i = 0; i < 12; ++i) ShowText(months_[i], e.MonthUsageText(i + 1));
    daySplit_->setChecked(e.DaySplit);
    weekSplit_->setChecked(e.WeekSplit);
    // The split's properties belong to a split: without one the button goes.
    splitProperties_->setVisible(e.SplitPropertiesEnabled());
    // As refresh follows each keystroke, the chart changes while a month's figure is being typed.
    drawMonthUsage();
    ShowText(u.LimetedSourcePowerValue_s, m.sourcePowerSummer);
    ShowText(u.LimetedSourcePowerValue_v, m.sourcePowerWinter);
    ShowText(u.AirFlowPart_text, m.airFlowPart);
    ShowText(u.ExhaustTempText, m.exhaustTemp);
    u.NoFuel->setVisible(m.noFuel);
    for (QWidget* w : {static_cast<QWidget*>(u.PropertySimple_FuelName),
                       static_cast<QWidget*>(u.PropertySimple_FuelNameShort),
                       static_cast<QWidget*>(u.PropertySimple_FuelPriceLabel),
                       static_cast<QWidget*>(u.PropertySimple_FuelPrice)})
        w->setVisible(m.pricesVisible);
    {
        // When called from refresh the box is blocked already; this inner blocker restores that
        // state and does not open the signals early.
        const QSignalBlocker block(useOwnFuel_);
        useOwnFuel_->setChecked(e.UseOwnFuel());
    }
    useOwnFuel_->setVisible(m.pricesVisible);
    useOwnFuel_->setStyleSheet(e.Marked("UseOwnFuelName") ? marked : QString());
    ShowText(u.PropertySimple_FuelName, m.fuelName);
    ShowText(u.PropertySimple_FuelNameShort, m.fuelShortName);
    ShowText(u.PropertySimple_FuelPrice, m.fuelPrice);
    ShowText(u.PropertySimple_FuelEnergy, m.fuelEnergy);
    ShowText(fuelCO2_, m.fuelCO2);
    fuelCO2Row_->setVisible(m.pricesVisible);
    FillList(u.PropertySimple_FuelSort, e.FuelSortLines(), m.fuelSortLine);
    u.PropertySimple_FuelSort->setVisible(m.pricesVisible);
    // The energy field needs both the fuel fields and a fuel unit for which the editor shows it.
    u.FuelEnergyPanel->setVisible(m.pricesVisible && m.fuelEnergyVisible);
    u.PropertySimple_FuelPriceSort->setText(Q(m.priceCaption));
    u.FuelEnergySort->setText(Q(m.energyCaption));
    // Each string serves twice, as the widget's object name and as the editor's key for marks, so
    // the two must stay equal.
    for (const char* f : {"PropertySimple_FuelName", "PropertySimple_FuelNameShort", "PropertySimple_FuelPrice",
                          "PropertySimple_FuelEnergy", "PropertySimple_FuelCO2"})
        if (auto* box = findChild<QLineEdit*>(f)) box->setStyleSheet(e.Marked(f) ? marked : QString());
    const std::array<QRadioButton*, 3> tariffs{u.TaxeOption_0, u.TaxeOption_1, u.TaxeOption_2};
    // Only the chosen button is set, which relies on the three excluding each other. The option
    // indexes the array directly and must be 0 to 2.
    tariffs[static_cast<std::size_t>(m.tariffOption)]->setChecked(true);
    // The tariff window's button stands by the power tariffs.
    u.TaxaEdit->setVisible(e.TariffButtonVisible());
    u.FuelChoose->setEnabled(m.pricesVisible);
}

void EnergiTillforsel_2::refreshEstimateAndCells(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e) {
    // The collector's or solar cells' estimate.
    const SolarEstimateView& est = e.SolarEstimate();
    estimateFrame_->setVisible(est.visible);
    u.SolarData->setEnabled(est.visible);
    // Without a print function the estimate can be seen but not printed.
    printButton_->setEnabled(est.visible && static_cast<bool>(printSheet));
    for (int r = 0; r < 10; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Hidden rows get their value too, so a row is up to date when it appears again.
        for (QLabel* l : {estimateCaption_[i], estimateValue_[i], estimateUnit_[i]}) l->setVisible(est.rowVisible[i]);
        estimateValue_[i]->setText(Q(est.value[i]));
    }
    // When the language lacks the text, row 7 keeps the caption it has.
    if (const QString t = text(est.row7Text); !t.isEmpty()) estimateCaption_[7]->setText(t);

    // The solar-cell rows.
    const SolarCellRows& sc = e.SolarCells;
    u.SolarCells->setVisible(sc.visible);
    FillList(u.SolarUse, sc.useLines, sc.useLine);
    u.WarnSel->setText(word(sc.warnText == 0 ? 17641 : 17642));
    for (int r = 0; r < SolarCellRows::kRows; ++r) {
        findChild<QCheckBox*>(QString("Solarcell_%1").arg(r))->setChecked(sc.ticked[static_cast<std::size_t>(r)]);
        auto* prior = findChild<QLineEdit*>(QString("PriorForSolarCell_%1").arg(r));
        // The same limit as in connectFuelAndButtons, where rows 0 and 1 get no handler for
        // typing.
        prior->setVisible(r > 1);
        ShowText(prior, sc.prior[static_cast<std::size_t>(r)]);
    }
}

void EnergiTillforsel_2::refreshPriorities(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e) {
    // The priority panel.
    const PriorityPanel& p = e.Priorities;
    const std::array<QRadioButton*, 4> modes{u.WorkMode_0, u.WorkMode_1, u.WorkMode_2, u.WorkMode_3};
    // The mode indexes the array directly and must be 0 to 3.
    modes[static_cast<std::size_t>(p.mode)]->setChecked(true);
    const std::array<QGroupBox*, 3> frames{u.PriorSimFrame_0, u.PriorSimFrame_1, u.PriorSimFrame_2};
    const std::array<std::array<QCheckBox*, 3>, 3> boxes{{{u.Prior1_1, u.Prior1_2, u.Prior1_3},
                                                          {u.Prior2_1, u.Prior2_2, u.Prior2_3},
                                                          {u.Prior3_1, u.Prior3_2, u.Prior3_3}}};
    const QString useOne = text(p.useOneText);
    for (int l = 0; l < 3; ++l) {
        frames[l]->setVisible(p.levelVisible[l]);
        for (int j = 0; j < 3; ++j) {
            // The value 1 means ticked; anything else shows as not ticked.
            boxes[l][j]->setChecked(p.box[l][j] == 1);
            boxes[l][j]->setEnabled(p.enabled[l][j]);
        }
        // Index 1 is the second box of a level, so one flag shows or hides it on all three levels.
        boxes[l][1]->setVisible(p.useTwoVisible);
        if (!useOne.isEmpty()) boxes[l][0]->setText(useOne);
    }
    const std::array<QCheckBox*, 3> acc{u.DayAcc_0, u.DayAcc_1, u.DayAcc_2};
    for (int j = 0; j < 3; ++j) {
        acc[j]->setVisible(p.dayAccVisible[j]);
        acc[j]->setEnabled(p.dayAccEnabled[j]);
        acc[j]->setChecked(p.dayAcc[j] == 1);
        if (const QString t = text(p.dayAccText[j]); !t.isEmpty()) acc[j]->setText(t);
    }
    u.ImageOff->setVisible(p.offImage);
    // A text number of 0 means that there is nothing to say, and the label is then emptied and
    // hidden.
    u.Infotext_45->setText(p.infoText ? text(p.infoText) : QString());
    u.Infotext_45->setVisible(p.infoText != 0);
}

void EnergiTillforsel_2::refreshNewUnitPanel(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e) {
    // The panel for a new unit.
    const auto& lines = e.Lines();
    u.SelectANewUnitPic->setVisible(e.AddPanelVisible());
    if (e.AddPanelVisible()) {
        u.SelectANewUnitTypelist->setCurrentRow(e.NewKindLine());
        if (u.SelectANewUnitText->text() != Q(e.NewName())) u.SelectANewUnitText->setText(Q(e.NewName()));
        // The names are filled in only when the count differs. That suffices because the list is
        // emptied while the panel is hidden, so each opening starts from 0 and reads the current
        // names.
        if (u.SelectANewUnitReorder->count() != static_cast<int>(lines.size())) {
            u.SelectANewUnitReorder->clear();
            for (const std::string& l : lines) u.SelectANewUnitReorder->addItem(Q(l));
        }
        u.SelectANewUnitReorder->setCurrentRow(e.NewPlaceLine());
        (e.NewBefore() ? u.SelectANewUnitPrioritet_0 : u.SelectANewUnitPrioritet_1)->setChecked(true);
    } else {
        // Needed for the next opening: with the old items left in place and an equal count, names
        // changed in the meantime would not be read.
        u.SelectANewUnitReorder->clear();
    }
}

// When the commit callback returns false the window stays open, and refresh shows whatever the
// attempt changed in the editor. Without a callback the window simply closes as accepted.
void EnergiTillforsel_2::ok_Click() {
    if (commit_ && !commit_(editor_)) {
        refresh();
        return;
    }
    accept();
}

}  // namespace kd7
