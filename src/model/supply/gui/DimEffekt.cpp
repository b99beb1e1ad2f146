/*
 * Connects the widgets of the design heating power window to a DesignPowerDialog and paints that
 * presenter's state back onto them. A user edit goes into the presenter first, and show_ then
 * rewrites the boxes, ticks, radio buttons and result labels from controls() and result(), so the
 * presenter and not the widgets holds the state. Numbered widgets are found by object name, so the
 * names in the layout must match the strings built here. lock and unlock hand a record to the
 * store callback and accept the dialog, while Cancel rejects it and stores nothing.
 */
#include "model/supply/gui/DimEffekt.h"

#include "results/balance/DesignPowerData.h"
#include "ui_DimEffekt.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <map>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// findChild searches the whole subtree and gives null when no widget of type T has the name, so a
// control that is used without a check must exist in the layout with exactly this type and name.
template <typename T>
T* Child(QWidget* w, const std::string& name) {
    return w->findChild<T*>(QString::fromStdString(name));
}

// Builds the layout's numbered names: base "TempDUT_Eg" and 2 give "TempDUT_Eg_2".
std::string Indexed(const char* base, int i) { return std::string(base) + "_" + std::to_string(i); }

// The layout below `root` that holds `w` itself.
QLayout* Holding(QLayout* root, QWidget* w) {
    // An item that holds a widget or a spacer has no layout, so the recursion arrives here with
    // null and that branch ends.
    if (!root) return nullptr;
    // indexOf sees direct items only, so a hit is the layout in which the widget's own cell or
    // position can be read.
    if (root->indexOf(w) >= 0) return root;
    for (int i = 0; i < root->count(); ++i)
        if (QLayout* found = Holding(root->itemAt(i)->layout(), w)) return found;
    return nullptr;
}

// The help buttons by the controls they explain (`hlp`(k) beside anchor k).
constexpr const char* kHelpAnchors[13] = {"DUT_2",  "I_Temp_Kd", "UA_Kd", "DUT_0", "DUT_1", "FreeEff_L", "FreeEff",
                                          "EffL_0", "EUT_0",     "EUT_1", "EffL_8", "EffL_9", "Use_st"};

}  // namespace

// setupUi has to run before any lookup by name, and the closing show_ fills the window from the
// stored record before the user has touched anything.
DimEffekt::DimEffekt(const DesignPowerRecord& stored, DesignPowerDialog::Sources src, Store store, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DimEffekt>()), dialog_(stored, src), store_(std::move(store)),
      text_(src.text) {
    ui_->setupUi(this);
    setObjectName("DimEffekt");
    if (text_) {
        // A text that is empty or begins with '<' counts as missing, and the caption from the
        // layout stays.
        const std::string close = text_(287);
        if (!close.empty() && close.front() != '<') ui_->Cancel->setText(Q(close));
        const std::string head = text_(585);
        if (!head.empty() && head.front() != '<') ui_->Label2_0->setText(Q(head));
    }
    // The window's own boxes are not typed by the user; only what the user
    // edits (textEdited, clicked) reaches the presenter.
    connect(ui_->I_Temp, &QLineEdit::textEdited, this, [this](const QString& t) {
        dialog_.TypedIndoorTemp(t.toStdString());
        show_();
    });
    connect(ui_->UA, &QLineEdit::textEdited, this, [this](const QString& t) {
        dialog_.TypedUA(t.toStdString());
        show_();
    });
    // The box number is passed on because the four boxes form two rows: 0 and 1 show with outdoor
    // choice 1, 2 and 3 with choice 2.
    for (int k = 0; k < 4; ++k)
        connect(Child<QLineEdit>(this, Indexed("TempDUT_Eg", k)), &QLineEdit::textEdited, this,
                [this, k](const QString& t) {
                    dialog_.TypedOwnDUT(k, t.toStdString());
                    show_();
                });
    for (int k = 0; k < 2; ++k) {
        connect(Child<QLineEdit>(this, Indexed("TempEUT_Eg", k)), &QLineEdit::textEdited, this,
                [this, k](const QString& t) {
                    dialog_.TypedOwnEUT(k, t.toStdString());
                    show_();
                });
        connect(Child<QLineEdit>(this, Indexed("FreeEff_Eg", k)), &QLineEdit::textEdited, this,
                [this, k](const QString& t) {
                    dialog_.TypedOwnGain(k, t.toStdString());
                    show_();
                });
    }
    connect(ui_->I_Temp_Kd, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.SetIndoorAuto(on);
        show_();
    });
    connect(ui_->UA_Kd, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.SetUAAuto(on);
        show_();
    });
    // The choice is written straight into the controls, so Calc must run before show_; otherwise
    // the labels would show the figures of the previous choice.
    connect(ui_->DiffDay, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.controls().DiffDay = on;
        dialog_.Calc();
        show_();
    });
    connect(ui_->Temptyp, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.controls().Temptyp = on;
        dialog_.Calc();
        show_();
    });
    // SetSort refuses the change when the floor area is 0; show_ then puts the tick back to the
    // unit still in force.
    connect(ui_->Sort, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.SetSort(on);
        show_();
    });
    connect(ui_->FreeEff, &QCheckBox::clicked, this, [this](bool on) {
        dialog_.controls().FreeEff = on;
        dialog_.Calc();
        show_();
    });
    for (int i = 0; i < 6; ++i)
        connect(Child<QCheckBox>(this, Indexed("FreeEff_EGS", i)), &QCheckBox::clicked, this, [this, i](bool on) {
            dialog_.controls().FreeEff_EGS[static_cast<std::size_t>(i)] = on;
            dialog_.Calc();
            show_();
        });
    // clicked comes from the button the user pressed and not from the one that loses its mark, so
    // one choice gives one recalculation.
    for (int i = 0; i < 3; ++i)
        connect(Child<QRadioButton>(this, Indexed("DUT", i)), &QRadioButton::clicked, this, [this, i] {
            dialog_.SetDUT(i);
            show_();
        });
    for (int i = 0; i < 2; ++i)
        connect(Child<QRadioButton>(this, Indexed("EUT", i)), &QRadioButton::clicked, this, [this, i] {
            dialog_.controls().EUT = i;
            dialog_.Calc();
            show_();
        });
    // A "?" column at the right of each grid, one row with its control; in a
    // row of buttons the "?" follows the button.
    std::map<QGridLayout*, int> helpColumn;
    for (int k = 0; k < 13; ++k) {
        QWidget* anchor = Child<QWidget>(this, kHelpAnchors[k]);
        // The anchor may sit in a layout nested inside its parent's, so the whole tree is
        // searched. An anchor that is not found, or that no layout holds, gets no help button.
        QLayout* in = anchor && anchor->parentWidget() ? Holding(anchor->parentWidget()->layout(), anchor) : nullptr;
        if (!in) continue;
        auto* b = new QPushButton("?", this);
        b->setObjectName(Q(Indexed("hlp", k)));
        // Push buttons in a dialog are auto-default, and Enter could then open a help text instead
        // of pressing the dialog's own button.
        b->setAutoDefault(false);
        b->setMaximumWidth(24);
        connect(b, &QPushButton::clicked, this, [this, k] { dialog_.Help(k); });
        if (auto* g = qobject_cast<QGridLayout*>(in)) {
            // columnCount grows as soon as the first "?" is added, so the column is remembered for
            // each grid. In a grid of 4 columns the buttons all go to column 4; asking again would
            // put the second one in column 5.
            auto [it, fresh] = helpColumn.try_emplace(g, g->columnCount());
            int row = 0, column = 0, rows = 0, columns = 0;
            g->getItemPosition(g->indexOf(anchor), &row, &column, &rows, &columns);
            g->addWidget(b, row, it->second);
        } else if (auto* box = qobject_cast<QBoxLayout*>(in)) {
            box->insertWidget(box->indexOf(anchor) + 1, b);
        }
    }
    connect(ui_->DUT_Command, &QPushButton::clicked, this, &DimEffekt::designTempsRequested);
    connect(ui_->ok, &QPushButton::clicked, this, &DimEffekt::lock);
    connect(ui_->Use_st, &QPushButton::clicked, this, &DimEffekt::unlock);
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    show_();
}

DimEffekt::~DimEffekt() = default;

// Runs after each user change and may run in the middle of typing, so it must leave a box alone
// when its text is already right.
void DimEffekt::show_() {
    const DesignPowerControls& c = dialog_.controls();
    const DesignPowerData& d = dialog_.result();
    // setText moves the cursor to the end, which would disturb typing in the middle of a number.
    auto setText = [](QLineEdit* e, const std::string& t) {
        if (e->text().toStdString() != t) e->setText(Q(t));
    };
    setText(ui_->I_Temp, c.I_Temp);
    setText(ui_->UA, c.UA);
    ui_->I_Temp_Kd->setChecked(c.I_Temp_Kd);
    ui_->UA_Kd->setChecked(c.UA_Kd);
    ui_->DiffDay->setChecked(c.DiffDay);
    ui_->Sort->setChecked(c.Sort);
    ui_->Temptyp->setChecked(c.Temptyp);
    ui_->FreeEff->setChecked(c.FreeEff);
    for (int i = 0; i < 3; ++i) Child<QRadioButton>(this, Indexed("DUT", i))->setChecked(c.DUT == i);
    for (int i = 0; i < 2; ++i) Child<QRadioButton>(this, Indexed("EUT", i))->setChecked(c.EUT == i);
    for (int i = 0; i < 6; ++i)
        Child<QCheckBox>(this, Indexed("FreeEff_EGS", i))->setChecked(c.FreeEff_EGS[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 4; ++k) setText(Child<QLineEdit>(this, Indexed("TempDUT_Eg", k)), c.TempDUT_Eg[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 2; ++k) {
        setText(Child<QLineEdit>(this, Indexed("TempEUT_Eg", k)), c.TempEUT_Eg[static_cast<std::size_t>(k)]);
        setText(Child<QLineEdit>(this, Indexed("FreeEff_Eg", k)), c.FreeEff_Eg[static_cast<std::size_t>(k)]);
    }
    // Rows of the own values show with their choice.
    for (int k = 0; k < 2; ++k) {
        Child<QLineEdit>(this, Indexed("TempDUT_Eg", k))->setVisible(c.DUT == 1);
        Child<QLineEdit>(this, Indexed("TempDUT_Eg", k + 2))->setVisible(c.DUT == 2);
        Child<QLineEdit>(this, Indexed("TempEUT_Eg", k))->setVisible(c.EUT == 1);
        Child<QLineEdit>(this, Indexed("FreeEff_Eg", k))->setVisible(c.FreeEff);
    }
    // Without separate values the day column shows the night's, which serves both.
    // The figures with the program's decimal sign.
    auto F = [this](double v, int decimals) { return dialog_.Shown(v, decimals); };
    auto set = [this](const char* base, int i, const std::string& t) {
        Child<QLabel>(this, Indexed(base, i))->setText(Q(t));
    };
    // A power of -900 or lower marks a figure that was not calculated; it shows as text 587, or as
    // "-" when the language lacks that text.
    auto notCalculated = [this, &F](float v) {
        if (v > -900) return F(v, 2);
        const std::string t = text_ ? text_(587) : std::string();
        return t.empty() || t.front() == '<' ? std::string("-") : t;
    };
    // The powers that make up sums show as the printed page shows them: at
    // the decimals their groups add up at, the same figures.
    const ShownPowers powers = PowersAsShown(d, dialog_.Column(0));
    const char sign = dialog_.decimalSign();
    auto P = [&](float v) { return ShownPowerText(v, powers.decimals, sign); };
    for (int p = 0; p <= 1; ++p) {
        // The record is read by k and powers by p, because PowersAsShown already got the day's
        // column. With DiffDay off k is 1 in both passes, so both columns show the night's
        // figures.
        const int k = dialog_.Column(p);
        // Inside the loop this c is the column as an array index and hides the controls reference
        // of the same name.
        const auto c = static_cast<std::size_t>(p);
        set("TempDUT_Kd", p, F(d.DesignTemp(k + 4), 1));
        set("TempDUT_Kd", p + 2, F(d.DesignTemp(k + 2), 1));
        set("DUT_Eff", p + 2, P(powers.dependent[c]));
        set("FreeEff_KdB", p, P(powers.gains[c][0]));
        set("FreeEff_KdL", p, P(powers.gains[c][1]));
        set("FreeEff_KdI", p, P(powers.gains[c][3]));
        set("FreeEff_KdU", p, P(powers.gains[c][2]));
        set("FreeEff_Kd", p, P(powers.gainSum[c]));
        set("DUT_Eff", p, d.BuildingPower(k) > -900 ? P(powers.building[c]) : notCalculated(d.BuildingPower(k)));
        set("TempEUT_Kd", p, F(d.EUTByProgram(k), 1));
        set("EUT_Eff", p + 2, F(d.RecoveryRise(k), 2));
        set("EUT_Eff", p + 4, F(d.FanRise(k), 2));
        set("EUT_Eff", p + 6, F(d.CoilInletTemp(k), 2));
        set("EUT_Eff", p + 8, F(d.AirFlow(k), 2));
        set("EUT_Eff", p, d.CoilPower(k) > -900 ? P(powers.coil[c]) : notCalculated(d.CoilPower(k)));
        set("EffTotal", p, P(powers.total[c]));
    }
    // Counted gains light yellow, the others grey.
    const char* labels[6] = {"FreeEff_KdB", "FreeEff_KdL", "FreeEff_KdI", "FreeEff_KdU", "EUT_Eff", "EUT_Eff"};
    // Tick i colours labels first[i] and first[i] + 1 of the base labels[i]: tick 4 colours
    // EUT_Eff_2 and EUT_Eff_3, tick 5 EUT_Eff_4 and EUT_Eff_5. Ticks 2 and 3 belong to FreeEff_KdI
    // and FreeEff_KdU, whose figures come from gains 3 and 2, so the two orders differ.
    const int first[6] = {0, 0, 0, 0, 2, 4};
    for (int i = 0; i < 6; ++i) {
        const QString style = c.FreeEff_EGS[static_cast<std::size_t>(i)] ? "background-color: rgb(255,255,128)"
                                                                         : "background-color: rgb(224,224,224)";
        for (int p = 0; p <= 1; ++p) Child<QLabel>(this, Indexed(labels[i], first[i] + p))->setStyleSheet(style);
    }
    const QString power = c.Sort ? "[kW]" : "[W/m²]";
    // The null check lets the layout leave out numbers in this range.
    for (int i = 0; i <= 9; ++i)
        if (auto* l = Child<QLabel>(this, Indexed("EffL", i))) l->setText(power);
    ui_->EffL_10->setText(c.Sort ? "[l/s]" : "[l/s.m²]");
}

// show_ runs before the result is examined, so the window shows the state Lock left behind even
// when it gives no record; the window then stays open for the user to correct the boxes.
void DimEffekt::lock() {
    const std::optional<DesignPowerRecord> s = dialog_.Lock();
    show_();
    if (!s) return;
    if (store_) store_(*s, "Lås dim effekt");
    accept();
}

// Unlock reads no boxes and always gives a record, so this way out closes the window even when a
// box holds no number.
void DimEffekt::unlock() {
    if (store_) store_(dialog_.Unlock(), "KD7 berk. dim effekt");
    accept();
}

}  // namespace kd7
