/*
 * Builds the loss panel's dialog in code and keeps a working copy, `f_`, of the fields it edits.
 * Typing in a share or fan box, or choosing a fan option, runs `read()` (widgets into `f_`), then
 * `recalc()` (`RecalcLossPanel` on `f_`), then `showFields(false)` (results into the widgets,
 * repaint of the drawing). The painted drawing and the printed one both come from `picture()`, so
 * they show the same state. Nothing reaches the caller before OK has read the boxes and checked
 * them against the stored bounds. The temperature view at the bottom stands apart: it has its own
 * tables and never touches `f_`.
 */
#include "model/ventilation/gui/system/LossPanelWindow.h"

#include "base/FormatPattern.h"
#include "editors/StoredBounds.h"
#include "model/ventilation/gui/views/PaintedPlot.h"
#include "platform/gui/PageSurfaces.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Language numbers of the panel's own captions.
constexpr int kSupplyPoint = 16742;    // "Tilluft %1"
constexpr int kExhaustPoint = 16743;   // "Frånluft %1"
constexpr int kAtExchanger = 16744;    // "(värmeväxlare)"
constexpr int kLossFreeCaption = 16745;  // "inbl.temp="

}  // namespace

QString LossPanelWindow::said(int n, const char* builtIn) const { return Q(TextOrDefault(s_.text, n, builtIn)); }

// `k` is handed over as the text's argument, so the built-in "Tilluft %1" with 2 gives "Tilluft
// 2".
QString LossPanelWindow::point(int n, const char* builtIn, int k) const {
    return Q(TextWith(s_.text, n, builtIn, {std::to_string(k)}));
}

// `setup` is moved away by the first initialiser, so everything after it must read `s_`. This
// relies on `s_` being declared before `f_` and `layout_` in the class, because members are
// initialised in declaration order.
LossPanelWindow::LossPanelWindow(Setup setup, QWidget* parent)
    : QDialog(parent), s_(std::move(setup)), f_(s_.fields), layout_(LossPanelLayoutOf(s_.kind, s_.recovery)) {
    setObjectName("AdvancedPic");
    // The fields may arrive with another sign; the program's sign wins for all figures the
    // recalculation writes.
    f_.decimalSign = s_.decimalSign;
    setWindowTitle(said(16741, "Avancerade indata för förlustberäkning"));
    auto* g = new QGridLayout(this);
    // The lambda runs at each paint and asks `picture()` anew, so a change in `f_` needs only an
    // `update()` of this widget to appear.
    drawing_ = new PaintedPlot(
        [this](QWidget& w) {
            QtDrawingSurface s(w, &w);
            s.setBackColour(RGB(255, 255, 255));
            s.setScale(0, 0, kLossPanelWidth, kLossPanelHeight);
            s.clear();
            DrawLossPanel(s, picture());
        },
        QSize(640, 440), this);
    drawing_->setObjectName("AdvancedDrawing");
    // Grid of the dialog: the drawing in row 0, the shares in rows 1 and 2 on the left with the
    // two fans beside them on the right, the temperature view in row 3, the buttons in row 4.
    g->addWidget(drawing_, 0, 0, 1, 4);
    QLabel* lowLabel = buildShares(g);
    // The two fans.
    const auto fanFrame = [&](int k, const QString& title, const char* prefix, std::array<QRadioButton*, 2>& pos,
                              std::array<QRadioButton*, 3>& heat) {
        // `k` is 0 for the supply and 1 for the exhaust fan. The button arrays come in by
        // reference because the lambda fills the class's own members, which `read()` and
        // `showFields()` use later.
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QString("InAirFanFrame_%1").arg(k));
        auto* bg = new QGridLayout(box);
        const char* effNames[2] = {"EngEff", "FanEff"};
        const QString effLabels[2] = {said(12411, "Motorverkningsgrad"), said(12412, "fläktverkningsgrad")};
        for (int j = 0; j < 2; ++j) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QString("%1_%2").arg(prefix, effNames[j]));
            // Two boxes per fan, motor before fan: the exhaust fan's motor efficiency (k = 1, j =
            // 0) lands in `eff_[2]`, the slot `read()` stores as `exEngEff`. The captions use the
            // same index, so a message at OK names the right box.
            eff_[2 * k + j] = e;
            captions_.eff[2 * k + j] = (title + ", " + effLabels[j]).toStdString();
            bg->addWidget(new QLabel(effLabels[j], box), j, 0);
            bg->addWidget(e, j, 1);
            bg->addWidget(new QLabel("%", box), j, 2);
            // `textEdited` comes only from the user's typing, not from `setText`, so the values
            // `showFields()` writes do not start another recalculation.
            connect(e, &QLineEdit::textEdited, this, [this] {
                read();
                recalc(0, "");
            });
        }
        // Position and heat buttons share one parent, and Qt makes radio buttons under one parent
        // exclude each other. Without a group for each set, choosing where the motor sits would
        // clear the fan's position.
        auto* posGroup = new QButtonGroup(box);
        const QString posText[2] = {said(12418, "före"), said(12419, "efter värmeväxlare")};
        auto* mounted = new QLabel(s_.kind == 4 ? said(16749, "Fläkten") : said(12413, "Fläkten är monterad"), box);
        mounted->setObjectName(QString("InAirFanFramel_%1").arg(k == 0 ? 4 : 10));
        bg->addWidget(mounted, 2, 0);
        for (int j = 0; j < 2; ++j) {
            pos[j] = new QRadioButton(posText[j], box);
            pos[j]->setObjectName(QString("%1_position_%2").arg(prefix).arg(j));
            posGroup->addButton(pos[j], j);
            bg->addWidget(pos[j], 2, 1 + j);
            connect(pos[j], &QRadioButton::clicked, this, [this] {
                read();
                recalc(0, "");
            });
        }
        auto* heatGroup = new QButtonGroup(box);
        const QString heatText[3] = {said(12415, "i kanal"), said(12416, "i uppvärmt utrymme"),
                                     said(12417, "i ouppvärmt utrymme")};
        bg->addWidget(new QLabel(said(10948, "Elmotor är monterad"), box), 3, 0);
        for (int j = 0; j < 3; ++j) {
            heat[j] = new QRadioButton(heatText[j], box);
            heat[j]->setObjectName(QString("%1_EngHeat_%2").arg(prefix).arg(j));
            heatGroup->addButton(heat[j], j);
            bg->addWidget(heat[j], 3, 1 + j);
            connect(heat[j], &QRadioButton::clicked, this, [this] {
                read();
                recalc(0, "");
            });
        }
        return box;
    };
    QGroupBox* supply = fanFrame(0, said(5554, "Tilluftsfläkt"), "InFan", inPos_, inHeat_);
    QGroupBox* exhaust = fanFrame(1, said(12420, "Frånluftsfläkt"), "ExhaustFan", exPos_, exHeat_);
    g->addWidget(supply, 1, 2, 1, 2);
    g->addWidget(exhaust, 2, 2, 1, 2);

    const char* buttonName[5] = {"AdvancedZero", "AdvancedDefault", "PrintL", "AdvancedOk", "AdvancedCancel"};
    const QString buttonText[5] = {said(10936, "Sätt värden för system utan förluster"),
                                   said(10158, "Sätt standardvärden"), said(7730, "Skriv ut"), said(16, "OK"),
                                   said(10092, "Avbryt")};
    QPushButton* b[5];
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        b[i] = new QPushButton(buttonText[i], this);
        b[i]->setObjectName(buttonName[i]);
        // Push buttons in a QDialog are auto-default, so Enter in a text box could press one.
        // Switched off here, Enter cannot reset the values or close the panel through this row.
        b[i]->setAutoDefault(false);
        row->addWidget(b[i]);
    }
    g->addLayout(row, 4, 0, 1, 4);

    buildClassTemps(g);
    connect(b[0], &QPushButton::clicked, this, [this] { setDefaults(true); });
    connect(b[1], &QPushButton::clicked, this, [this] { setDefaults(false); });
    connect(b[2], &QPushButton::clicked, this, [this] { Print(); });
    connect(b[3], &QPushButton::clicked, this, [this] {
        // Takes the boxes as they stand now, including the one with the focus, so the check and
        // the caller see what the user sees.
        read();
        // A value the project reader would refuse stays out of the system;
        // the panel stays open on it.
        const StoredBounds bounds{s_.text, s_.ui, s_.decimalSign, windowTitle().toStdString()};
        if (!LossPanelWithinBounds(f_, s_.kind, s_.dayType, layout_.exchanger, bounds, captions_)) return;
        // The caller gets the fields before the dialog closes; with no `ok` set, the panel just
        // closes.
        if (s_.ok) s_.ok(f_);
        accept();
    });
    // Cancel does not restore `f_`: `fields()` still returns the edited copy afterwards, so a
    // caller must go by the dialog's result or by `ok`.
    connect(b[4], &QPushButton::clicked, this, [this] { reject(); });

    // The layout of the kind: exhaust air has its one fan; without heat
    // recovery there is no side of the exchanger to choose.
    supply->setVisible(layout_.supplyFan);
    exhaust->setVisible(layout_.exhaustFan);
    for (QRadioButton* r : {inPos_[0], inPos_[1], exPos_[0], exPos_[1]}) r->setVisible(layout_.positionButtons);
    // Boxes are hidden, not removed. `read()` goes on copying their text, which is why the check
    // at OK is told whether the exchanger is shown.
    for (int i : {1, 4}) lees_[i]->setVisible(layout_.exchanger);
    lowLimit_->setVisible(layout_.lowLimit);
    lowLabel->setVisible(layout_.lowLimit);
    lees_[7]->setVisible(layout_.sensor);
    // Only kinds 1 to 3 get the supply temperature beside the sensor: with "18" and the built-in
    // caption it reads "Tilluftstemp=18°C".
    if (s_.kind >= 1 && s_.kind <= 3) {
        std::string caption = s_.text ? s_.text(5553) : std::string();
        if (caption.empty()) caption = "Tilluftstemp=";
        f_.diffTemp[11] = caption + s_.supplyTemp + "°C";
        f_.diffTempShown[11] = true;
    }
    // The boxes must be filled before anything calls `read()`, which would otherwise overwrite
    // `f_` with empty texts. The recalculation follows because `showFields(false)` writes neither
    // efficiencies nor options.
    showFields(true);
    recalc(0, "");
}

QLabel* LossPanelWindow::buildShares(QGridLayout* g) {
    // The loss shares.
    auto* shares = new QGroupBox(said(5525, "Fördelning av förluster i ventilationssystemet"), this);
    auto* sg = new QGridLayout(shares);
    const QString atExchanger = " " + said(kAtExchanger, "(värmeväxlare)");
    const QString shareName[9] = {point(kSupplyPoint, "Tilluft %1", 1),
                                  point(kSupplyPoint, "Tilluft %1", 2) + atExchanger,
                                  point(kSupplyPoint, "Tilluft %1", 3),
                                  point(kExhaustPoint, "Frånluft %1", 1),
                                  point(kExhaustPoint, "Frånluft %1", 2) + atExchanger,
                                  point(kExhaustPoint, "Frånluft %1", 3),
                                  said(5534, "Förluster mot omgivning"),
                                  said(16746, "Efter tilluftsgivare"),
                                  "SFP [kW/(m³/s)]"};
    for (int i = 0; i < 9; ++i) {
        lees_[i] = new QLineEdit(shares);
        lees_[i]->setObjectName(QString("Lees_%1").arg(i));
        lees_[i]->setMinimumWidth(70);
        // The first six captions are kept for the message at OK; the other three boxes are not
        // among the shares checked there.
        if (i < 6) captions_.share[i] = shareName[i].toStdString();
        sg->addWidget(new QLabel(shareName[i], shares), i, 0);
        sg->addWidget(lees_[i], i, 1);
        if (i < 8) sg->addWidget(new QLabel("[%]", shares), i, 2);
        // `i` is captured by value since the lambda outlives the loop. Typing in the remaining
        // share passes 6 and "Lees6", which lets the recalculation tell that box from the others.
        connect(lees_[i], &QLineEdit::textEdited, this, [this, i] {
            read();
            recalc(i, "Lees" + std::to_string(i));
        });
    }
    for (int i = 0; i < 12; ++i) {
        diff_[i] = new QLabel(shares);
        diff_[i]->setObjectName(QString("DiffTemp_%1").arg(i));
        // Rises 0 to 5 stand beside their own shares; 10 and 11 share row 7, in columns 3 and 4.
        // The fan and motor rises 6 to 9 go below the SFP: number 8 gets row 9 + 2 = 11, in line
        // with its name from the loop below.
        const int row = i < 6 ? i : i == 10 || i == 11 ? 7 : 9 + (i - 6);
        sg->addWidget(diff_[i], row, i == 11 ? 4 : 3);
    }
    const QString riseName[4] = {said(5554, "Tilluftsfläkt"), said(12420, "Frånluftsfläkt"),
                                 said(16747, "Motorvärme tilluftsfläkt"), said(16748, "Motorvärme frånluftsfläkt")};
    for (int i = 0; i < 4; ++i) sg->addWidget(new QLabel(riseName[i], shares), 9 + i, 0);
    lowLimit_ = new QLineEdit(shares);
    lowLimit_->setObjectName("LowLimit");
    auto* lowLabel = new QLabel(said(5533, "Lägsta tillåtna temp före värmeåtervinning") + " [°C]", shares);
    lowLabel->setObjectName("LowLimitL_0");
    sg->addWidget(lowLabel, 13, 0);
    sg->addWidget(lowLimit_, 13, 1);
    // The limit is only stored; typing it starts no recalculation.
    connect(lowLimit_, &QLineEdit::textEdited, this, [this] { read(); });
    g->addWidget(shares, 1, 0, 2, 2);
    return lowLabel;
}

void LossPanelWindow::buildClassTemps(QGridLayout* g) {
    // "Se temp": the last run's temperatures along the unit at an outdoor
    // temperature. Read once: the panel is modal, no run ends while it is open.
    if (s_.classTemps) {
        temps_ = s_.classTemps();
        auto* frame = new QGroupBox(said(16750, "Se temp"), this);
        frame->setObjectName("SeFrame");
        auto* fg = new QGridLayout(frame);
        ftempT_ = new QLineEdit("0.0", frame);
        ftempT_->setObjectName("FtempT");
        auto* minus = new QPushButton("-", frame);
        minus->setObjectName("st_0");
        auto* plus = new QPushButton("+", frame);
        plus->setObjectName("st_1");
        // `day` needs no member: the view asks only whether `night_` is checked. The two buttons
        // are the only radio buttons in this frame, so they exclude each other without a group.
        auto* day = new QRadioButton(said(481, "Dag"), frame);
        day->setObjectName("DayS_0");
        day->setChecked(true);
        night_ = new QRadioButton(said(480, "Natt"), frame);
        night_->setObjectName("DayS_1");
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(said(1024, "Utetemperatur [°C]"), frame));
        for (QWidget* w : std::initializer_list<QWidget*>{minus, ftempT_, plus, day, night_}) top->addWidget(w);
        fg->addLayout(top, 0, 0, 1, 5);
        const QString heading[4] = {said(1064, "Temperatur"), said(3336, "Värme"), said(1050, "Kyla"), "dT"};
        const QString back[4] = {"#ffffc0", "#ffe0c0", "#c0c0ff", "#ffc0ff"};
        auto coloured = [&](QLabel* l, int column) {
            l->setAutoFillBackground(true);
            l->setStyleSheet("background-color: " + back[column] + ";");
        };
        // All labels are created first and placed by the loops below. `chTemp_` serves twice: 4 to
        // 7 are the column headings, 0 to 3 the shares in the last row.
        for (int i = 0; i < 8; ++i) {
            chTemp_[i] = new QLabel(frame);
            chTemp_[i]->setObjectName(QString("ChTemp_%1").arg(i));
            outTemp_[i] = new QLabel(frame);
            outTemp_[i]->setObjectName(QString("Uttemp_%1").arg(i));
        }
        for (int i = 0; i < 14; ++i) {
            inTemp_[i] = new QLabel(frame);
            inTemp_[i]->setObjectName(QString("Intemp_%1").arg(i));
        }
        for (int c = 0; c < 4; ++c) {
            chTemp_[4 + c]->setText(heading[c]);
            coloured(chTemp_[4 + c], c);
            fg->addWidget(chTemp_[4 + c], 1, 1 + c);
        }
        // Rows: the outdoor air, then the four points of the supply path;
        // the exhaust path below; the shares of the class's value last.
        QString rowName[9] = {said(17075, "Ute")};
        for (int k = 1; k <= 4; ++k) {
            rowName[k] = point(kSupplyPoint, "Tilluft %1", k);
            rowName[4 + k] = point(kExhaustPoint, "Frånluft %1", k);
        }
        for (int r = 0; r < 9; ++r) fg->addWidget(new QLabel(rowName[r], frame), 2 + r, 0);
        // A label's grid row is 2 plus its index in `rowName`, as row 1 holds the headings. The
        // indices of `inTemp_` and `outTemp_` follow `ClassTempView`, so a change of order there
        // must be made here too.
        for (int r = 0; r < 5; ++r) {
            fg->addWidget(inTemp_[r], 2 + r, 1);
            coloured(inTemp_[r], 0);
        }
        // Heating figures 5 to 7 fall on rows 3 to 5, supply points 1 to 3; cooling figures 8 and
        // 9 on rows 4 and 5, supply points 2 and 3.
        const int heatRow[3] = {5, 6, 7}, coolRow[2] = {8, 9};
        for (int k = 0; k < 3; ++k) {
            fg->addWidget(inTemp_[heatRow[k]], 2 + 1 + k, 2);
            coloured(inTemp_[heatRow[k]], 1);
        }
        for (int k = 0; k < 2; ++k) {
            fg->addWidget(inTemp_[coolRow[k]], 2 + 2 + k, 3);
            coloured(inTemp_[coolRow[k]], 2);
        }
        for (int k = 0; k < 4; ++k) {
            fg->addWidget(inTemp_[10 + k], 3 + k, 4);
            coloured(inTemp_[10 + k], 3);
        }
        for (int k = 0; k < 4; ++k) {
            fg->addWidget(outTemp_[k], 7 + k, 1);
            coloured(outTemp_[k], 0);
        }
        // The exhaust differences start one row below the exhaust temperatures: `outTemp_[4]` is
        // in row 8, at exhaust point 2.
        for (int k = 0; k < 3; ++k) {
            fg->addWidget(outTemp_[4 + k], 8 + k, 4);
            coloured(outTemp_[4 + k], 3);
        }
        // A label in no layout would otherwise appear in the frame's top left corner.
        // `showClassTemps()` therefore writes only seven of the eight.
        outTemp_[7]->hide();  // not filled
        for (int k = 0; k < 4; ++k) fg->addWidget(chTemp_[k], 11, 1 + k);
        g->addWidget(frame, 3, 0, 1, 4);
        // `textChanged`, unlike `textEdited`, also fires on `setText`, so the minus and plus
        // buttons refresh the view through this same connection.
        connect(ftempT_, &QLineEdit::textChanged, this, [this] { showClassTemps(); });
        connect(day, &QRadioButton::clicked, this, [this] { showClassTemps(); });
        connect(night_, &QRadioButton::clicked, this, [this] { showClassTemps(); });
        auto step = [this](double by) {
            // Accepts a decimal comma but writes a point: "2,5" plus 1 becomes "3.5". Text that is
            // no number counts as 0, so plus then gives "1.0".
            ftempT_->setText(QString::number(ftempT_->text().replace(',', '.').toDouble() + by, 'f', 1));
        };
        connect(minus, &QPushButton::clicked, this, [step] { step(-1); });
        connect(plus, &QPushButton::clicked, this, [step] { step(1); });
        showClassTemps();
    }
}

void LossPanelWindow::showClassTemps() {
    // The box exists only when the caller supplied class tables.
    if (!ftempT_) return;
    const ClassTempView v = ShowClassTemps(temps_, ftempT_->text().toStdString(), night_->isChecked(), s_.decimalSign);
    for (int i = 0; i < 14; ++i) inTemp_[i]->setText(Q(v.in[i]));
    for (int i = 0; i < 7; ++i) outTemp_[i]->setText(Q(v.out[i]));
    for (int i = 0; i < 4; ++i) chTemp_[i]->setText(Q(v.shares[i]));
}

// A self-contained copy for screen and print. The caption's trailing blanks are cut before one is
// put back, so the figure follows after a single space whatever the catalogue text ends with.
LossPanelPicture LossPanelWindow::picture() const {
    LossPanelPicture p;
    p.fields = f_;
    p.layout = layout_;
    p.recovery = s_.recovery;
    p.text = s_.text;
    // The exchanger's label, as the printed page words it: "Värmeåtervinning 75 %".
    std::string t = TextOrDefault(s_.text, 12410, "Värmeåtervinning ");
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // The figure as the printed page gives it, with the program's decimal sign.
    p.recoveryText = t + " " + GeneralText(static_cast<float>(s_.recovery), s_.decimalSign) + " %";
    return p;
}

std::string LossPanelWindow::printTitle() const {
    std::string t = s_.text ? s_.text(7335) : std::string();
    return t.empty() ? "Fördelning av förluster i ventilationssystemet" : t;
}

// Reads the boxes but does not recalculate, so the rises printed are those last computed. False
// when no print function is set or when printing reports failure.
bool LossPanelWindow::Print() {
    read();
    return s_.print && s_.print(picture(), printTitle());
}

// Copies raw text without checking it, so `f_` may hold anything the user typed until OK tests it.
// The computed figures in `f_` are left alone.
void LossPanelWindow::read() {
    f_.inEngEff = eff_[0]->text().toStdString();
    f_.inFanEff = eff_[1]->text().toStdString();
    f_.exEngEff = eff_[2]->text().toStdString();
    f_.exFanEff = eff_[3]->text().toStdString();
    for (int i = 0; i < 9; ++i) f_.lees[i] = lees_[i]->text().toStdString();
    f_.lowLimit = lowLimit_->text().toStdString();
    // Only the "after" button is asked; with neither checked the position counts as 0, before the
    // exchanger.
    f_.inPosition = inPos_[1]->isChecked() ? 1 : 0;
    f_.exPosition = exPos_[1]->isChecked() ? 1 : 0;
    const auto chosen = [](const std::array<QRadioButton*, 3>& r) {
        for (int k = 0; k < 3; ++k)
            if (r[k]->isChecked()) return k;
        return -1;
    };
    f_.inHeat = chosen(inHeat_);
    f_.exHeat = chosen(exHeat_);
}

void LossPanelWindow::recalc(int index, const std::string& editField) {
    // Works on `f_` as it stands, so handlers call `read()` first. The last argument refers into
    // `f_` itself: if the callee changes `lees[8]`, its fan power changes with it.
    RecalcLossPanel(f_, index, editField, s_.kind, s_.supplyTemp, f_.lees[8]);
    showFields(false);
}

// Writes the fields into the boxes; the box being typed in keeps its text.
void LossPanelWindow::showFields(bool all) {
    const std::string* effs[4] = {&f_.inEngEff, &f_.inFanEff, &f_.exEngEff, &f_.exFanEff};
    for (int i = 0; i < 4; ++i)
        if (all) eff_[i]->setText(Q(*effs[i]));
    // Equal text is not written again, as `setText` would move the cursor. While the user types,
    // the focused box is skipped so that a half-typed number is not replaced; a full refresh
    // overwrites it too.
    for (int i = 0; i < 9; ++i)
        if (lees_[i]->text() != Q(f_.lees[i]) && (all || !lees_[i]->hasFocus())) lees_[i]->setText(Q(f_.lees[i]));
    if (all) {
        lowLimit_->setText(Q(f_.lowLimit));
        inPos_[f_.inPosition == 1 ? 1 : 0]->setChecked(true);
        exPos_[f_.exPosition == 1 ? 1 : 0]->setChecked(true);
        // With -1 no button is touched, so a choice already made on screen would stay.
        if (f_.inHeat >= 0 && f_.inHeat < 3) inHeat_[f_.inHeat]->setChecked(true);
        if (f_.exHeat >= 0 && f_.exHeat < 3) exHeat_[f_.exHeat]->setChecked(true);
    }
    for (int i = 0; i < 12; ++i) {
        diff_[i]->setText(Q(f_.diffTemp[i]));
        diff_[i]->setVisible(f_.diffTempShown[i]);
    }
    drawing_->update();
}

void LossPanelWindow::setDefaults(bool lossFree) {
    // Picks up the current SFP first, since it is passed on to the standard values below.
    read();
    std::string caption = lossFree ? TextOrDefault(s_.text, kLossFreeCaption, "inbl.temp=")
                                   : (s_.text ? s_.text(5553) : std::string());
    if (caption.empty()) caption = "Tilluftstemp=";
    // Kind 0 asks for the loss-free values for this call only; `s_.kind` stays, so later
    // recalculations and OK still use the system's real kind.
    SetLossDefaults(f_, lossFree ? 0 : s_.kind, caption, s_.supplyTemp, f_.lees[8]);
    showFields(true);
}

}  // namespace kd7
