/*
 * Edits the limits of a heating unit's power and efficiency in two groups built by the same code,
 * where Group::power selects the wording, fields and panel calls. The state is in p_: a handler
 * passes the user's action to p_ or to the group's point table, and show then repaints the group
 * from it. The limit boxes are the exception, since their text reaches p_ only through readLimits,
 * which therefore runs before a change of kind or check box and on OK. While show runs, filling_
 * silences handlers that its own updates could set off.
 */
#include "model/supply/gui/UnitLimitsDialog.h"
#include "editors/FieldText.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Accepts comma or dot as the decimal sign, so "7,5" and "7.5" both give 7.5. Empty or unreadable
// text gives 0 with no message; "1,234.5" becomes "1.234.5" and also ends as 0.
float Num(const QString& s) {
    QString t = s;
    t.replace(',', '.');
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? static_cast<float>(v) : 0.0f;
}

// The order is the row order of the limit frames: lowest value, highest value, low temperature,
// high temperature. The name arrays in buildLimitsFrame and the captions in show use the same
// index, and rows 2 and 3 are treated as the ones with two boxes, so reorder them all together.
constexpr std::array<UnitFormCheck, 4> kPowerChecks{UnitFormCheck::MinPowerCH, UnitFormCheck::MaxPowerCH,
                                                    UnitFormCheck::MinPowerTempCH, UnitFormCheck::MaxPowerTempCH};
constexpr std::array<UnitFormCheck, 4> kEffiChecks{UnitFormCheck::MinEffiCH, UnitFormCheck::MaxEffiCH,
                                                   UnitFormCheck::MinEffiTempCH, UnitFormCheck::MaxEffiTempCH};

}  // namespace

QString UnitLimitsDialog::word(int n, const char* builtIn) const {
    return Q(TextOrDefault(p_.texts(), n, builtIn));
}

// Works on p_, its own object made from the caller's const panel. A zero decimal sign falls back
// to a dot.
UnitLimitsDialog::UnitLimitsDialog(const UnitLimitsPanel& limits, QWidget* parent, char decimalSign)
    : QDialog(parent), p_(limits), sign_(decimalSign ? decimalSign : '.') {
    setObjectName("UnitLimits");
    setWindowTitle(word(13359, "Effektproduktion och verkningsgrad"));
    auto* top = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    // The flags must be set before buildGroup, which reads them for each name, caption and
    // optional widget. The handlers keep references to these two groups, which are members and so
    // last as long as the dialog.
    power_.power = true;
    effi_.power = false;
    buildGroup(power_);
    buildGroup(effi_);
    groups->addWidget(power_.frame);
    groups->addWidget(effi_.frame);
    top->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(word(13313, "ok"), this);
    ok->setObjectName("LimitsOk");
    auto* cancel = new QPushButton(word(5020, "Avbryt"), this);
    cancel->setObjectName("LimitsCancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // The limit boxes have no handler for typing, so this is where their last text gets into p_.
    // Both groups must be read before accept, or edits made since the last click on a kind or
    // check box would be lost.
    connect(ok, &QPushButton::clicked, this, [this] {
        readLimits(power_);
        readLimits(effi_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return in a count box takes the count; it presses no button.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // The limit boxes get their text only here; show changes their visibility but not their
    // contents. It has to happen before any readLimits, which would otherwise store empty boxes as
    // 0 and as blank text.
    fillLimits(power_);
    fillLimits(effi_);
    show(power_);
    show(effi_);
}

void UnitLimitsDialog::buildGroup(Group& g) {
    const bool pw = g.power;
    const QString t = pw ? "P" : "E";
    g.frame = new QGroupBox(pw ? word(13360, "Effektproduktion") : word(13284, "Verkningsgrad"), this);
    g.frame->setObjectName(pw ? "PowerGroup" : "EffiGroup");
    auto* v = new QVBoxLayout(g.frame);
    const QString byOutdoor = word(13362, "Vaierar med Utetemperaturen"), bySupply = word(13363, "Varierar med Framledningstemp");
    const QStringList kinds = pw ? QStringList{word(13285, "Obegränsad"), word(13361, "Maxbegränsad"), byOutdoor, bySupply,
                                               word(13289, "Varierar med Solinstrålning")}
                                 : QStringList{word(13290, "Konstant"), byOutdoor, bySupply,
                                               word(13364, "Varierar med Effektproduktion")};
    // The position in the list is the kind number handed to PowerTypeClick or EffiTypeClick and
    // compared in show. The two lists differ: varying with the outdoor temperature is 2 for power
    // but 1 for efficiency. Power has five kinds and efficiency four, so show skips slots without
    // a button.
    for (int i = 0; i < kinds.size(); ++i) {
        auto* b = new QRadioButton(kinds[i], g.frame);
        b->setObjectName(QString(pw ? "PowerType_%1" : "EffiType_%1").arg(i));
        g.kind[static_cast<std::size_t>(i)] = b;
        v->addWidget(b);
        // Stores the typed limits first, so that the change of kind works from what the boxes hold
        // now. The clicked signal comes from the user and not from setChecked, so repainting in
        // show does not call this again.
        connect(b, &QRadioButton::clicked, this, [this, &g, i] {
            readLimits(g);
            if (g.power) p_.PowerTypeClick(i);
            else p_.EffiTypeClick(i);
            show(g);
        });
    }
    g.valueFrame = new QWidget(g.frame);
    g.valueFrame->setObjectName(pw ? "PPowerFr" : "PEffiFr");
    auto* vf = new QHBoxLayout(g.valueFrame);
    vf->addWidget(new QLabel(pw ? word(13291, "Effekt") : word(13284, "Verkningsgrad"), g.valueFrame));
    g.value = new QLineEdit(g.valueFrame);
    g.value->setObjectName(pw ? "PPower" : "SEffi");
    vf->addWidget(g.value);
    // textEdited reports typing only; the setText in show does not come back through here.
    connect(g.value, &QLineEdit::textEdited, this, [this, &g](const QString& s) {
        p_.SetText(g.power ? UnitFormText::PPower : UnitFormText::SEffi, S(s));
    });
    // Only the power group gets these two labels, so code that touches valueUnit or unlimited must
    // stay behind a test for power, as in show.
    if (pw) {
        g.valueUnit = new QLabel("kW", g.valueFrame);
        g.valueUnit->setObjectName("PPowerLs");
        vf->addWidget(g.valueUnit);
        g.unlimited = new QLabel(word(13365, "obegränsad"), g.valueFrame);
        g.unlimited->setObjectName("PPowerobg");
        vf->addWidget(g.unlimited);
    }
    v->addWidget(g.valueFrame);
    buildPointTable(g, v, pw, t);
    buildLimitsFrame(g, v, pw);
    g.chart = new QChartView(g.frame);
    g.chart->setObjectName(pw ? "mychartP" : "mychartE");
    g.chart->setMinimumSize(320, 200);
    v->addWidget(g.chart);
}

// Lays out three fixed rows that serve as a window onto a longer list of points; the scroll bar
// moves the window, and show writes each row's point number from rowPoint. The suffix t keeps the
// object names of the two groups apart, as in MTempP_0 and MTempE_0.
void UnitLimitsDialog::buildPointTable(Group& g, QVBoxLayout* v, bool pw, const QString& t) {
    g.table = new QWidget(g.frame);
    g.table->setObjectName(pw ? "MP" : "MEs");
    auto* tg = new QGridLayout(g.table);
    tg->addWidget(new QLabel(pw ? word(13366, "antal setpunkter för effektbestämning")
                                : word(13367, "antal setpunkter för verkningsgradsbestämning"),
                             g.table), 0, 0, 1, 4);
    g.nr = new QLineEdit(g.table);
    g.nr->setObjectName("NrOfPoint" + t);
    tg->addWidget(g.nr, 0, 4);
    // The count is taken when it is complete (return or leaving the box):
    // typing "12" never lays out one point on the way.
    connect(g.nr, &QLineEdit::editingFinished, this, [this, &g] {
        // Hiding or leaving the box can end its editing while show is still repainting; without
        // this test the half-updated text would be taken as a new count.
        if (filling_) return;
        table(g).NrTyped(S(g.nr->text()), p_.texts());
        show(g);
    });
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        g.rowNr[i] = new QLabel(g.table);
        g.rowNr[i]->setObjectName(QString("TempNr%1_%2").arg(t).arg(r));
        g.xCaption[i] = new QLabel(g.table);
        g.xCaption[i]->setObjectName(QString("MTemp%1L_%2").arg(t).arg(r));
        g.x[i] = new QLineEdit(g.table);
        g.x[i]->setObjectName(QString("MTemp%1_%2").arg(t).arg(r));
        g.xUnit[i] = new QLabel(g.table);
        g.xUnit[i]->setObjectName(QString("MTemp%1LS_%2").arg(t).arg(r));
        g.y[i] = new QLineEdit(g.table);
        g.y[i]->setObjectName(QString(pw ? "MPower_%1" : "MEffi_%1").arg(r));
        tg->addWidget(g.rowNr[i], 1 + r, 0);
        tg->addWidget(g.xCaption[i], 1 + r, 1);
        tg->addWidget(g.x[i], 1 + r, 2);
        tg->addWidget(g.xUnit[i], 1 + r, 3);
        tg->addWidget(new QLabel(pw ? word(13291, "Effekt") : word(13284, "Verkningsgrad"), g.table), 1 + r, 4);
        tg->addWidget(g.y[i], 1 + r, 5);
        tg->addWidget(new QLabel(pw ? "kW" : "", g.table), 1 + r, 6);
        // Only the chart is redrawn while a point is typed. A full show would write the table's
        // text back into the box under the cursor. The index r is the row on screen, not the point
        // number, and the flag tells the first column (false) from the second (true).
        connect(g.x[i], &QLineEdit::textEdited, this, [this, &g, r](const QString& s) {
            table(g).RowTyped(r, false, S(s));
            drawChart(g);
        });
        connect(g.y[i], &QLineEdit::textEdited, this, [this, &g, r](const QString& s) {
            table(g).RowTyped(r, true, S(s));
            drawChart(g);
        });
    }
    g.scroll = new QScrollBar(Qt::Vertical, g.table);
    g.scroll->setObjectName(pw ? "PowerScroll" : "EffiScroll");
    tg->addWidget(g.scroll, 1, 7, 3, 1);
    // setRange and setValue in show also emit valueChanged, so the guard keeps a repaint from
    // scrolling the table and calling show again.
    connect(g.scroll, &QScrollBar::valueChanged, this, [this, &g](int v) {
        if (filling_) return;
        table(g).Scroll(v);
        show(g);
    });
    auto* incRow = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        // Both groups share the name IncEffi: efficiency has 0 and 1, power 2 and 3, with plus
        // before minus. The minus button of the power group is thus IncEffi_3.
        const int index = (pw ? 2 : 0) + k;
        auto* b = new QPushButton(k == 0 ? "+" : "−", g.table);
        b->setObjectName(QString("IncEffi_%1").arg(index));
        b->setToolTip(k == 0 ? word(13369, "En punkt till") : word(13370, "En punkt färre"));
        incRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, &g, k] {
            table(g).Inc(k == 0);
            show(g);
        });
    }
    if (pw) {
        auto* sort = new QPushButton(word(13368, "Sortera"), g.table);
        sort->setObjectName("SortP");
        incRow->addWidget(sort);
        connect(sort, &QPushButton::clicked, this, [this, &g] {
            table(g).Sort();
            show(g);
        });
    }
    g.message = new QLabel(g.table);
    g.message->setObjectName(pw ? "PointsMessageP" : "PointsMessageE");
    g.message->setStyleSheet("color: #b00000");
    incRow->addWidget(g.message, 1);
    tg->addLayout(incRow, 4, 0, 1, 8);
    v->addWidget(g.table);
}

// Builds four frames, each with a check box and the inputs it governs. The inputs sit in a widget
// of their own so that show can hide them and leave the check box in view.
void UnitLimitsDialog::buildLimitsFrame(Group& g, QVBoxLayout* v, bool pw) {
    g.limitsFrame = new QWidget(g.frame);
    auto* lf = new QGridLayout(g.limitsFrame);
    const auto& checks = pw ? kPowerChecks : kEffiChecks;
    const std::array<QString, 4> frames = pw ? std::array<QString, 4>{"MinPowerFrame", "MaxPowerFrame", "LowTempPFrame", "HighTempPFrame"}
                                             : std::array<QString, 4>{"MinEffiFrame", "MaxEffiFrame", "LowTempEFrame", "HighTempEFrame"};
    const std::array<QString, 4> names = pw ? std::array<QString, 4>{"MinPowerCH", "MaxPowerCH", "MinPowerTempCH", "MaxPowerTempCH"}
                                            : std::array<QString, 4>{"MinEffiCH", "MaxEffiCH", "MinEffiTempCH", "MaxEffiTempCH"};
    const std::array<QString, 4> firsts = pw ? std::array<QString, 4>{"MinPower", "MaxPower", "MinPowerTemp", "MaxPowerTemp"}
                                             : std::array<QString, 4>{"MinEffi", "MaxEffi", "MinEffiTemp", "MaxEffiTemp"};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* frame = new QGroupBox(g.limitsFrame);
        frame->setObjectName(frames[i]);
        g.limitFrame[i] = frame;
        auto* fl = new QHBoxLayout(frame);
        g.check[i] = new QCheckBox(frame);
        g.check[i]->setObjectName(names[i]);
        fl->addWidget(g.check[i]);
        g.inputs[i] = new QWidget(frame);
        auto* il = new QHBoxLayout(g.inputs[i]);
        il->setContentsMargins(0, 0, 0, 0);
        g.first[i] = new QLineEdit(g.inputs[i]);
        g.first[i]->setObjectName(firsts[i]);
        il->addWidget(g.first[i]);
        // The lowest and highest power are in kW; an efficiency has no unit.
        g.unitLabel[i] = new QLabel(k < 2 && pw ? "kW" : "", g.inputs[i]);
        il->addWidget(g.unitLabel[i]);
        // Only the two temperature limits have a sentence and a second box; second and sentence
        // are not filled for rows 0 and 1. The second box adds the group letter to the first one's
        // name, giving MinPowerTempP or MinEffiTempE.
        if (k >= 2) {
            g.sentence[i] = new QLabel(g.inputs[i]);
            il->addWidget(g.sentence[i]);
            g.second[i] = new QLineEdit(g.inputs[i]);
            g.second[i]->setObjectName(firsts[i] + (pw ? "P" : "E"));
            il->addWidget(g.second[i]);
        }
        fl->addWidget(g.inputs[i]);
        lf->addWidget(frame, k, 0);
        const UnitFormCheck box = checks[i];
        // The check is captured by value because it is local to the loop. Limits are read before
        // SetCheck so that the panel has the typed figures when the box changes.
        connect(g.check[i], &QCheckBox::clicked, this, [this, &g, box](bool on) {
            readLimits(g);
            p_.SetCheck(box, on ? 1 : 0);
            show(g);
        });
    }
    v->addWidget(g.limitsFrame);
}

// Copies the value box and the limit boxes into p_, including boxes hidden at the moment, so a
// limit that is switched off keeps its figures. The lowest and highest values go through Num and
// become 0 when unreadable; the temperature limits are passed on as typed text.
void UnitLimitsDialog::readLimits(Group& g) {
    const bool pw = g.power;
    p_.SetText(pw ? UnitFormText::PPower : UnitFormText::SEffi, S(g.value->text()));
    p_.SetNumber(pw ? UnitFormNumber::MinPower : UnitFormNumber::MinEffi, Num(g.first[0]->text()));
    p_.SetNumber(pw ? UnitFormNumber::MaxPower : UnitFormNumber::MaxEffi, Num(g.first[1]->text()));
    p_.SetText(pw ? UnitFormText::MinPowerTemp : UnitFormText::MinEffiTemp, S(g.first[2]->text()));
    p_.SetText(pw ? UnitFormText::MinPowerTempP : UnitFormText::MinEffiTempE, S(g.second[2]->text()));
    p_.SetText(pw ? UnitFormText::MaxPowerTemp : UnitFormText::MaxEffiTemp, S(g.first[3]->text()));
    p_.SetText(pw ? UnitFormText::MaxPowerTempP : UnitFormText::MaxEffiTempE, S(g.second[3]->text()));
}

void UnitLimitsDialog::fillLimits(Group& g) {
    const bool pw = g.power;
    // The fewest digits that read back as the limit, so that the boxes read
    // back on OK leave an untouched limit as it was.
    g.first[0]->setText(Q(FieldText(p_.Number(pw ? UnitFormNumber::MinPower : UnitFormNumber::MinEffi), sign_)));
    g.first[1]->setText(Q(FieldText(p_.Number(pw ? UnitFormNumber::MaxPower : UnitFormNumber::MaxEffi), sign_)));
    g.first[2]->setText(Q(p_.Text(pw ? UnitFormText::MinPowerTemp : UnitFormText::MinEffiTemp)));
    g.second[2]->setText(Q(p_.Text(pw ? UnitFormText::MinPowerTempP : UnitFormText::MinEffiTempE)));
    g.first[3]->setText(Q(p_.Text(pw ? UnitFormText::MaxPowerTemp : UnitFormText::MaxEffiTemp)));
    g.second[3]->setText(Q(p_.Text(pw ? UnitFormText::MaxPowerTempP : UnitFormText::MaxEffiTempE)));

}

// Repaints one group from p_ and its point table; it does not open the window. Call it after p_
// has changed, and after readLimits where limit boxes may have been edited.
void UnitLimitsDialog::show(Group& g) {
    filling_ = true;
    const bool pw = g.power;
    const LimitTable& t = table(g);
    const int kind = pw ? p_.powerType : p_.effiType;
    for (std::size_t i = 0; i < g.kind.size(); ++i)
        if (g.kind[i]) {
            QSignalBlocker b(g.kind[i]);
            g.kind[i]->setChecked(static_cast<int>(i) == kind);
        }
    g.valueFrame->setVisible(pw ? p_.PPowerFrVisible : p_.PEffiFrVisible);
    // The value box with its unit and the word for unlimited take turns in the same place.
    if (pw) {
        g.value->setVisible(p_.PPowerVisible);
        g.valueUnit->setVisible(p_.PPowerVisible);
        g.unlimited->setVisible(!p_.PPowerVisible);
    }
    const bool tableShown = pw ? p_.PowerTableVisible : p_.EffiTableVisible;
    g.table->setVisible(tableShown);
    g.limitsFrame->setVisible(tableShown);
    g.value->setText(Q(p_.Text(pw ? UnitFormText::PPower : UnitFormText::SEffi)));
    // Replaces what the user typed with the table's own text, so the box shows the count as the
    // table holds it.
    g.nr->setText(Q(t.nrText));
    g.message->setText(Q(t.message));
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool on = t.rowVisible[i];
        for (QWidget* w : {static_cast<QWidget*>(g.rowNr[i]), static_cast<QWidget*>(g.xCaption[i]),
                           static_cast<QWidget*>(g.x[i]), static_cast<QWidget*>(g.xUnit[i]), static_cast<QWidget*>(g.y[i])})
            w->setVisible(on);
        g.rowNr[i]->setText(QString::number(t.rowPoint[i]));
        g.xCaption[i]->setText(Q(pw ? p_.MTempPL : p_.MTempEL));
        g.xUnit[i]->setText(Q(pw ? p_.MTempPLS : p_.MTempELS));
        g.x[i]->setText(Q(t.RowText(r, false)));
        g.y[i]->setText(Q(t.RowText(r, true)));
    }
    g.scroll->setVisible(t.scrollVisible);
    // The upper end is kept from falling below the lower one: a visible bar with scrollMin 1 and
    // scrollMax 0 gets the range 1 to 1. The range must come before setValue, which clamps to the
    // range in force.
    g.scroll->setRange(t.scrollVisible ? t.scrollMin : 0, std::max(t.scrollMax, t.scrollVisible ? t.scrollMin : 0));
    g.scroll->setValue(t.scrollPos);
    const auto& checks = pw ? kPowerChecks : kEffiChecks;
    const std::array<QString, 4> captions =
        pw ? std::array<QString, 4>{word(13372, "Minbegränsa effekkurva"), word(13373, "Maxbegränsa effektkurva"),
                                    Q(p_.MinPowerTempCHCaption), Q(p_.MaxPowerTempCHCaption)}
           : std::array<QString, 4>{word(13374, "Minbegränsa vg.kurva"), word(13375, "Maxbegränsa vg.kurva"),
                                    Q(p_.MinEffiTempCHCaption), Q(p_.MaxEffiTempCHCaption)};
    // Holds captions for rows 2 and 3 only, hence the index i - 2 below; the first two frames have
    // no title.
    const std::array<std::string, 2> frameCaptions = pw ? std::array<std::string, 2>{p_.LowTempPCaption, p_.HighTempPCaption}
                                                        : std::array<std::string, 2>{p_.LowTempECaption, p_.HighTempECaption};
    const auto& low = pw ? p_.MinPowerCHL : p_.MinEffiCHL;
    const auto& high = pw ? p_.MaxPowerCHL : p_.MaxEffiCHL;
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        {
            QSignalBlocker b(g.check[i]);
            g.check[i]->setChecked(p_.Check(checks[i]) != 0);
        }
        g.check[i]->setText(captions[i]);
        if (k >= 2) g.limitFrame[i]->setTitle(Q(frameCaptions[i - 2]));
        g.inputs[i]->setVisible(p_.LimitShown(checks[i]));
        if (k >= 2) {
            // Row 2 takes its unit and sentence from the low-limit texts and row 3 from the
            // high-limit ones. They are set on each repaint because the texts come from p_, not
            // from the build step.
            g.unitLabel[i]->setText(Q((k == 2 ? low : high)[1]));
            g.sentence[i]->setText(Q((k == 2 ? low : high)[3]));
        }
    }
    drawChart(g);
    g.chart->setVisible(tableShown);
    filling_ = false;
}

// Builds a new chart each time instead of updating the old one, so series, axes and titles match
// the current table and kind. It reads the table and not the boxes, so a typed point must be
// stored before the call.
void UnitLimitsDialog::drawChart(Group& g) {
    const bool pw = g.power;
    const LimitTable& t = table(g);
    // The chart of points 1..n.
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    series->setName(pw ? word(13291, "Effekt") : word(13284, "Verkningsgrad"));
    // The range 0 to 1 stands only when there are no points. The first point replaces it, so that
    // points from 40 to 60 are not stretched back to 0.
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    for (int k = 1; k <= std::min(t.n, LimitTable::kMaxPoints); ++k) {
        series->append(t.x(k), t.y(k));
        if (k == 1) xmin = xmax = t.x(k), ymin = ymax = t.y(k);
        xmin = std::min(xmin, t.x(k)), xmax = std::max(xmax, t.x(k));
        ymin = std::min(ymin, t.y(k)), ymax = std::max(ymax, t.y(k));
    }
    chart->addSeries(series);
    auto* ax = new QValueAxis;
    ax->setTitleText(Q((pw ? p_.MTempPL : p_.MTempEL) + " [" + (pw ? p_.MTempPLS : p_.MTempELS) + "]"));
    ax->setRange(xmin - 1, xmax + 1);
    auto* ay = new QValueAxis;
    ay->setTitleText(pw ? word(1091, "Effekt [kW]") : word(13284, "Verkningsgrad"));
    // The axis includes 0 and leaves a tenth of the height above the top point. Points (-10, 5)
    // and (20, 8) give x from -11 to 21 and y from 0 to 8.81. The added 0.01 keeps the range from
    // being empty when all values are 0.
    ay->setRange(std::min(0.0f, ymin), ymax + (ymax - std::min(0.0f, ymin)) * 0.1f + 0.01f);
    // The axes must belong to the chart before the series can be attached to them.
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    series->attachAxis(ax);
    series->attachAxis(ay);
    chart->legend()->hide();
    // setChart gives the view the new chart and hands the old one back to the caller, so it is
    // fetched first and deleted afterwards, along with its series and axes. Without the delete,
    // each typed character in a point box would leave a chart behind.
    QChart* old = g.chart->chart();
    g.chart->setChart(chart);
    delete old;
}

}  // namespace kd7
