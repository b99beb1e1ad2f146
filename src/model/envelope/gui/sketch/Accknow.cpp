/*
 * Lets the user compare values calculated from the drawing (calc_) with revised ones (reviderat_)
 * and approve or change them. One number k ties the parts together: it selects the field in
 * ValueOf(), the label, edit box and tick box made by build(), and the flag in RevideratData().
 * Refersh_Click() loads both sets into the widgets, typing and ticking change just the widgets,
 * and Acnolige_Click() writes the result to reviderat_. SetData() draws the site plan and keeps
 * copies of the level data, from which Intervalllist_Click() draws the chosen height interval.
 */
#include "model/envelope/gui/sketch/Accknow.h"

#include "platform/gui/QtDrawingSurface.h"
#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "settings/language/LanguageTexts.h"
#include "platform/gui/FormLanguageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr Colour kGreyLine = 0xC0C0C0;

void Ground(QLineEdit* box, bool changed) {
    box->setStyleSheet(changed ? "background-color: #FFFF00;" : "background-color: #FFFFFF;");
}

}  // namespace

// The numbers in use: 0 to 53 for the plain values and 100 to 129 for the shading properties, 84
// in all. The gap between them has no widgets, so loops go over this list and not over a range.
const std::vector<int>& Accknow::Indexes() {
    static const std::vector<int> indexes = [] {
        std::vector<int> v;
        for (int k = 0; k <= 53; ++k) v.push_back(k);
        for (int k = 100; k <= 129; ++k) v.push_back(k);
        return v;
    }();
    return indexes;
}

// Returns a reference, so one mapping serves both for reading in Refersh_Click() and for writing
// in Acnolige_Click(). k has to come from Indexes(); other numbers end in the shading formula with
// a meaningless index. The numbering in build() must stay in step with this one.
float& Accknow::ValueOf(GraphResultClass& s, int k) {
    if (k >= 0 && k <= 35) {
        // The remainder picks the facade and the quotient the property: k = 9 gives facade 2 and
        // case 2, its WallUval.
        XX_WallSimple_Class& f = s.Fasade(k % 4 + 1);
        switch (k / 4) {
            case 0: return f.WallArea;
            case 1: return f.WallHeavy;
            case 2: return f.WallUval;
            case 3: return f.WindowArea;
            case 4: return f.WindowProp;
            case 5: return f.WindowSolarfactor;
            case 6: return f.WindowIndCur;
            case 7: return f.WindowShade;
            default: return f.WindowUval;
        }
    }
    switch (k) {
        case 36: return s.RoofArea;
        case 37: return s.RoofHeavy;
        case 38: return s.RoofUVal;
        case 39: return s.RoofWindowArea;
        case 40: return s.RoofWindowGlasPart;
        case 41: return s.RoofWindowSolarfactor;
        case 42: return s.RoofWindowInternalShades;
        case 43: return s.RoofWindowShades;
        case 44: return s.RoofWindowUval;
        case 45: return s.FloorArea;
        case 46: return s.UserArea;
        case 47: return s.Volume;
        case 48: return s.IndoorHeavy;
        case 49: return s.WallLeakage1;
        case 50: return s.WallLeakage2;
        case 51: return s.NrFloor;
        case 52: return s.BaseUval;
        case 53: return s.BaseTemp;
        default: break;
    }
    // 100 + 5 m + j: shading property m of direction j.
    const int m = (k - 100) / 5, j = (k - 100) % 5;
    return s.WindowOutshadeP(j, m);
}

Accknow::Accknow(AccknowHost& host, const GraphResultClass& calc, GraphResultClass& reviderat, QWidget* parent)
    : QDialog(parent), host_(host), calc_(calc), reviderat_(reviderat) {
    build();
    // Loading: the values are shown and the timer armed.
    Refersh_Click();
    // Armed once here and cleared by the first showEvent(), so the initial interval is chosen a
    // single time.
    timerArmed_ = true;
}

Accknow::~Accknow() = default;

std::string Accknow::languageText(int n) const {
    if (const TextTable* t = host_.language()) return t->Strings(n);
    return host_.numericInput().text(n);
}

QString Accknow::text(float v) const {
    const std::string& s = host_.numericInput().decimalSign;
    // Two decimals and four significant digits at least: an area of
    // 49.60302 m² reads 49.6, a share of 0.01989 keeps its digits.
    int whole = 0;
    // Counts the digits before the decimal sign: 1234.567 takes four divisions, so whole is 4 and
    // six digits are asked for, kSingleDigits permitting. The bound on whole also ends the loop
    // for an infinite value, which dividing never brings below 1.
    for (double a = std::fabs(static_cast<double>(v)); a >= 1 && whole < kSingleDigits; a /= 10) ++whole;
    const int digits = std::min(kSingleDigits, std::max(4, whole + 2));
    return QString::fromStdString(GeneralText(static_cast<double>(v), s.empty() ? '.' : s[0], digits));
}

// The box shows a rounded text, so the full float is kept in exact_ under the box; exactOf() and
// the code that copies a calculated value over read it from there.
void Accknow::showValue(QLabel* box, float v) {
    exact_[box] = v;
    box->setText(text(v));
}

void Accknow::showValue(QLineEdit* box, float v) {
    exact_[box] = v;
    box->setText(text(v));
}

// Gives back the stored float while the text is still what showValue() wrote, and parses the text
// otherwise. A box that holds 49.60302 and reads 49.6 thus returns 49.60302, and approving without
// changes loses no digits.
float Accknow::exactOf(const QWidget* box, const QString& shown) const {
    const auto it = exact_.find(box);
    if (it != exact_.end() && shown == text(it->second)) return it->second;
    std::string t = shown.toStdString();
    return static_cast<float>(Global::NumValue(t, host_.numericInput()));
}

void Accknow::build() {
    setObjectName("Accknow");
    // The captions in the language; the designed Swedish where it has none.
    auto said = [this](int n, const char* designed) {
        return QString::fromStdString(TextOrDefault([this](int k) { return languageText(k); }, n, designed));
    };
    setWindowTitle(said(13861, "KD7 har räknat ut följande värden ur grafen godkänn eller ändra till rätt värden"));
    resize(1100, 720);
    auto* main = new QVBoxLayout(this);
    snap_ = new QTabWidget(this);
    snap_->setObjectName("SNAP");
    main->addWidget(snap_);

    // Makes the label, edit box and tick box for number k in three neighbouring grid columns and
    // stores them in data_, dataOut_ and dataCC_, where the other methods look them up.
    auto cell = [this](QGridLayout* g, int row, int col, int k, QWidget* parent) {
        auto* label = new QLabel(parent);
        label->setObjectName(QString("Data_%1").arg(k));
        auto* box = new QLineEdit(parent);
        box->setObjectName(QString("DataOut_%1").arg(k));
        box->setFixedWidth(70);
        auto* cc = new QCheckBox(parent);
        cc->setObjectName(QString("DataCC_%1").arg(k));
        data_[k] = label;
        dataOut_[k] = box;
        dataCC_[k] = cc;
        g->addWidget(label, row, col);
        g->addWidget(box, row, col + 1);
        g->addWidget(cc, row, col + 2);
        // textEdited and clicked fire on user action, so setText and setChecked from code do not
        // run these handlers.
        connect(box, &QLineEdit::textEdited, this, [this, k] { markTyped(k); });
        connect(cc, &QCheckBox::clicked, this, [this, k] { checkClicked(k); });
    };
    struct Caption {
        int text;
        const char* designed;
    };
    auto heading = [&said](QGridLayout* g, int row, int col, Caption t, QWidget* parent, int span = 1) {
        g->addWidget(new QLabel(said(t.text, t.designed), parent), row, col, 1, span);
    };

    auto* values = new QWidget;
    auto* g = new QGridLayout(values);
    heading(g, 0, 0, {440, "FASADER"}, values);
    const Caption directions[] = {{620, "Söder"}, {618, "Öster"}, {619, "Väster"}, {617, "Norr"}};
    for (int i = 0; i < 4; ++i) heading(g, 0, 1 + 3 * i, directions[i], values, 3);
    const Caption rows[] = {{13881, "Area"},          {1945, "Tyngd"},     {4199, "U-Värde"},
                            {13862, "FÖNSTER Area"},  {13863, "Fönsterarea/Glasarea"},
                            {855, "Solfaktor"},       {858, "Inre solskydd"}, {13864, "Yttre solskydd"},
                            {4199, "U-Värde"}};
    for (int r = 0; r < 9; ++r) {
        heading(g, 1 + r, 0, rows[r], values);
        // Column i is facade i + 1, and 4 * r + i is the number that ValueOf() takes apart again:
        // r = 2 and i = 1 give 9.
        for (int i = 0; i < 4; ++i) cell(g, 1 + r, 1 + 3 * i, 4 * r + i, values);
    }
    heading(g, 11, 0, {340, "TAK"}, values);
    const Caption roof[] = {{13881, "Area"},         {1945, "Tyngd"},     {4199, "U-Värde"},
                            {13865, "Fönster area"}, {13863, "Fönsterarea/Glasarea"},
                            {855, "Solfaktor"},      {858, "Inre solskydd"}, {13864, "Yttre solskydd"},
                            {4199, "U-Värde"}};
    for (int r = 0; r < 9; ++r) {
        heading(g, 12 + r, 0, roof[r], values);
        cell(g, 12 + r, 1, 36 + r, values);
    }
    const Caption building[] = {
        {13866, "Bottenplattans area"},
        {13867, "Yta som används för fördelning av internvärmegenerering (Total golv area)"},
        {13868, "Inre volym"},
        {13869, "Intern Termisk massa (0.05=lätt 0.02=medeltung 0.01=tung)"},
        {366, "Luftläckage i byggnads stommen uttryckt i [oms/tim]"},
        {367, "Luftläckagets variation med avseende på termisk drivkraft"},
        {13870, "Antal plan"},
        {13871, "Bottenplattans u-värde"},
        {2516, "Marktemperatur"}};
    for (int r = 0; r < 9; ++r) {
        auto* l = new QLabel(said(building[r].text, building[r].designed), values);
        l->setWordWrap(true);
        g->addWidget(l, 12 + r, 4, 1, 5);
        cell(g, 12 + r, 9, 45 + r, values);
    }
    const Caption shading[] = {{13872, "Direkt, Kall peroid"}, {13873, "Diffus Kall period."},
                               {13874, "Direkt, varm period"}, {13875, "Diffus, varm period"},
                               {13876, "Kall bryt-temperatur"}, {13877, "Varm bryt-temperatur"}};
    const Caption shadeDirections[] = {
        {13305, "Horisontell"}, {620, "Söder"}, {618, "Öster"}, {619, "Väster"}, {617, "Norr"}};
    heading(g, 22, 0, {13864, "Yttre solskydd"}, values);
    for (int j = 0; j < 5; ++j) heading(g, 22, 1 + 3 * j, shadeDirections[j], values, 3);
    for (int m = 0; m < 6; ++m) {
        heading(g, 23 + m, 0, shading[m], values);
        // With m = 2 and j = 3 the number is 113, which ValueOf() splits into the same pair.
        for (int j = 0; j < 5; ++j) cell(g, 23 + m, 1 + 3 * j, 100 + 5 * m + j, values);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(values);
    scroll->setWidgetResizable(true);
    snap_->addTab(scroll, "Värden");

    wievAda_ = new PictureBox(420, 320);
    wievAda_->setObjectName("WievAda");
    auto* plan = new QWidget;
    auto* pl = new QVBoxLayout(plan);
    pl->addWidget(new QLabel(said(13878, "Top view"), plan));
    pl->addWidget(wievAda_);
    snap_->addTab(plan, "Situationsplan");

    auto* interval = new QWidget;
    auto* il = new QHBoxLayout(interval);
    intervals_ = new QListWidget(interval);
    intervals_->setObjectName("Intervalllist");
    il->addWidget(intervals_);
    snitt_ = new PictureBox(320, 320, interval);
    snitt_->setObjectName("snitt");
    il->addWidget(snitt_);
    snap_->addTab(interval, "Höjdintervall");

    auto* sideTab = new QWidget;
    auto* sl = new QVBoxLayout(sideTab);
    sl->addWidget(new QLabel(said(13879, "side view"), sideTab));
    side_ = new PictureBox(420, 260, sideTab);
    side_->setObjectName("Side");
    sl->addWidget(side_);
    snap_->addTab(sideTab, "Sidovy");
    connect(intervals_, &QListWidget::itemClicked, this, [this] { Intervalllist_Click(); });

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    auto* refresh = new QPushButton(said(13880, "återställ"), this);
    refresh->setObjectName("Refersh");
    auto* ok = new QPushButton(said(16, "OK"), this);
    ok->setObjectName("Acnolige");
    auto* cancel = new QPushButton(said(5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    // Buttons in a dialog are auto-default, so Enter in an edit box could press one of them; this
    // turns that off.
    for (QPushButton* b : {refresh, ok, cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(refresh, &QPushButton::clicked, this, [this] { Refersh_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { Acnolige_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void Accknow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activation: the texts in the current language, the tabs by number.
    if (const TextTable* t = host_.language()) SetFormLanguageTexts(*this, *t, "en");
    const int tabs[] = {4002, 4001, 7486, 7487};
    for (int i = 0; i < 4; ++i) snap_->setTabText(i, QString::fromStdString(languageText(tabs[i])));
    // The first drawing waits 100 ms after the first show; with this as context object, the call
    // is dropped if the window is destroyed before.
    if (timerArmed_) {
        timerArmed_ = false;
        QTimer::singleShot(100, this, [this] { MyTimer_Timer(); });
    }
}

// For each k the label must be set before the edit box, since an unrevised box takes its value
// from exact_ of the label.
void Accknow::SetOutData(int k, bool textBox, float value) {
    if (!textBox) {
        showValue(data_[k], value);
        return;
    }
    QLineEdit* box = dataOut_[k];
    showValue(box, value);
    Ground(box, true);
    dataCC_[k]->setChecked(reviderat_.RevideratData(k) == 1);
    if (!dataCC_[k]->isChecked()) {
        showValue(box, exact_[data_[k]]);
        Ground(box, false);
    }
}

// reviderat_ is not written before approval, so reloading from it drops what was typed or ticked
// in the window.
void Accknow::Refersh_Click() {
    GraphResultClass& calc = const_cast<GraphResultClass&>(calc_);  // read only
    for (int k : Indexes()) {
        SetOutData(k, false, ValueOf(calc, k));
        SetOutData(k, true, ValueOf(reviderat_, k));
    }
}

void Accknow::markTyped(int k) {
    // Compares the shown texts. With 49.6 calculated, typing 49.65 colours the box and sets the
    // tick; going back to the calculated value is done by unticking.
    if (dataOut_[k]->text() != data_[k]->text()) {
        Ground(dataOut_[k], true);
        dataCC_[k]->setChecked(true);
    }
}

void Accknow::checkClicked(int k) {
    if (!dataCC_[k]->isChecked()) {
        showValue(dataOut_[k], exact_[data_[k]]);
        Ground(dataOut_[k], false);
    }
}

// Also records in reviderat_ whether k is revised, so calling it is more than a read.
float Accknow::GetDataFrom(int k) {
    const bool revised = dataCC_[k]->isChecked();
    reviderat_.RevideratData(k) = revised ? 1 : 0;
    if (revised) return exactOf(dataOut_[k], dataOut_[k]->text());
    return exactOf(data_[k], data_[k]->text());
}

void Accknow::Acnolige_Click() {
    host_.setResultRefreshFlag(1);
    // GetDataFrom() sets the revised flag and its result lands in the field. The host's flags are
    // set before accept(), so that slots on accepted find them ready.
    for (int k : Indexes()) ValueOf(reviderat_, k) = GetDataFrom(k);
    host_.setBuildingInputMode(1);
    host_.setStatusFlag(1);
    accept();
}

void Accknow::Cancel_Click() {
    host_.setStatusFlag(2);
    reject();
}

void Accknow::SetData(int sitePlanLines, const std::vector<std::array<float, 4>>& sitePlan, const LevelRanges& ranges,
                      const LevelLines& lines) {
    for (int k = 0; k <= 256; ++k)
        for (int j = 0; j <= 256; ++j) {
            // Missing cells become 0, so a level without data has a range count of 0 and draws
            // nothing. The copies let a later click draw without the caller's arrays.
            ranges_(k, j) = ranges.contains(k, j) ? ranges(k, j) : 0;
            for (int c = 0; c <= 3; ++c) lines_(k, j, c) = lines.contains(k, j, c) ? lines(k, j, c) : 0;
        }

    intervals_->clear();
    auto h = [this](int n) { return text(host_.height(n)).toStdString(); };
    // The highest interval comes first, so the list reads like the building from top to bottom.
    // With three heights, row 0 is interval 3 and row 2 is interval 1; Intervalllist_Click() turns
    // the row back on that basis.
    for (int n = host_.heightCount(); n >= 1; --n)
        intervals_->addItem(QString::fromStdString(languageText(4007) + " " + h(n - 1) + " " + languageText(4008) +
                                                   " " + h(n) + " m"));

    DrawingSurface& s = wievAda_->surface();
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    if (sitePlan.empty()) return;
    // Entry 0 is the enclosing box, not a line; the lines start at 1.
    const auto& box = sitePlan[0];
    const double dx = box[2] - box[0], dy = box[3] - box[1];
    // A fifth of the size is left free on each side, and the larger y is given first so that y
    // points up: a box from 0, 0 to 10, 20 gives -2, 24, 12, -4.
    s.setScale(box[0] - 0.2 * dx, box[3] + 0.2 * dy, box[2] + 0.2 * dx, box[1] - 0.2 * dy);
    s.setForeColour(0);
    s.setLineWidth(1);
    // A line count larger than the vector is cut: 12 lines announced with 9 entries gives 8 as the
    // last index.
    const int last = std::min<int>(sitePlanLines, static_cast<int>(sitePlan.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto& l = sitePlan[static_cast<std::size_t>(i)];
        s.line(l[0], l[1], l[2], l[3]);
    }
    wievAda_->refresh();
}

void Accknow::MyTimer_Timer() {
    if (intervals_->count() == 0) return;
    // The last row is the lowest interval. setCurrentRow does not emit itemClicked, so the drawing
    // is called directly.
    intervals_->setCurrentRow(intervals_->count() - 1);
    Intervalllist_Click();
}

void Accknow::Intervalllist_Click() {
    const int selected = intervals_->currentRow();
    if (selected < 0) return;
    const int level = intervals_->count() - selected;
    auto eachLine = [this](int k, const auto& draw) {
        if (k < 0 || k > 256) return;
        const int count = ranges_(k, 1);
        // Range r (1..count) at (k, 2r + 2) and (k, 2r + 3), as the sketch fills them.
        for (int r = 1; r <= count && 2 * r + 3 <= 256; ++r)
            for (int s = ranges_(k, 2 * r + 2); s <= ranges_(k, 2 * r + 3) && s <= 256; ++s)
                if (s >= 0) draw(lines_(k, s, 0), lines_(k, s, 1), lines_(k, s, 2), lines_(k, s, 3));
    };

    // The plan of the interval over the plot.
    const double w = host_.lotWidth(), l = host_.lotLength();
    const double d = std::max(w, l) - std::min(w, l);
    DrawingSurface& p = snitt_->surface();
    p.setBackColour(RGB(255, 255, 255));
    p.clear();
    // The shorter side is padded by half the difference at both ends, so the plan keeps its
    // proportions in the square picture: w = 20 and l = 10 give x from 0.4 to 20.4 and y from -4.8
    // to 15.2, both 20 long.
    if (w > l) p.setScale(0.02 * w, 1.02 * l + d / 2, 1.02 * w, 0.02 * l - d / 2);
    else p.setScale(0.02 * w - d / 2, 1.02 * l, 1.02 * w + d / 2, 0.02 * l);
    p.fillBox(0.02 * w, 0.02 * l, 1.02 * w, 1.02 * l, RGB(255, 255, 255));
    p.setLineWidth(1);
    p.setForeColour(kGreyLine);
    eachLine(1, [&](double x1, double y1, double x2, double y2) { p.line(x1, y1, x2, y2); });
    p.setForeColour(0);
    eachLine(level, [&](double x1, double y1, double x2, double y2) { p.line(x1, y1, x2, y2); });
    snitt_->refresh();

    // The side view of all levels, the chosen one grey.
    const int levels = host_.heightCount();
    const double top = levels >= 0 ? host_.height(levels) : 0;
    // The larger of plot width and building height sets both axes, so that both fit in the
    // picture.
    const double span = std::max<double>(w, top);
    DrawingSurface& sv = side_->surface();
    sv.setBackColour(RGB(255, 255, 255));
    sv.clear();
    sv.setScale(-0.02 * span, 1.07 * span, 1.02 * span, -0.02 * span);
    sv.fillBox(-0.02 * span, 1.07 * span, 1.02 * span, -0.02 * span, RGB(255, 255, 255));
    sv.setForeColour(0);
    sv.setLineWidth(3);
    sv.line(-0.02 * span, 0, 1.02 * span, 0);
    sv.setLineWidth(1);
    auto body = [&](int n, Colour fill) {
        const double upper = host_.height(n), lower = n == 1 ? 0 : host_.height(n - 1);
        // The y values of the plan are ignored: each line becomes a rectangle as wide as its
        // extent in x, as seen from the side.
        eachLine(n, [&](double x1, double, double x2, double) {
            sv.fillBox(x1, lower, x2, upper, fill);
            sv.setForeColour(0);
            sv.box(x1, lower, x2, upper);
        });
    };
    for (int n = 1; n <= levels; ++n) body(n, RGB(255, 255, 255));
    // Drawn last, since the white fill from the loop would cover it otherwise.
    if (level >= 1 && level <= levels) body(level, kGreyLine);
    side_->refresh();
}

}  // namespace kd7
