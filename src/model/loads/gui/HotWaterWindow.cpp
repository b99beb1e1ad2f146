/*
 * Ties the widgets of a Qt dialog to a HotWaterEditor and paints the day and year diagrams. The
 * constructor creates the editor, lets bind() find and connect the widgets, and then fills them.
 * After that most edits take one path: a lambda from bind() calls the editor, and Fill() copies
 * the editor's whole state back, so a side effect on other rows shows at once. The design panel
 * and the wizard collect their input first and pass it on at their own OK. Only OkClick() commits
 * the editor; the cancelling buttons just reject the dialog.
 */
#include "model/loads/gui/HotWaterWindow.h"

#include "model/ventilation/gui/HvacWindowTexts.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui/program/NciBox.h"
#include "ui_HotWaterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

// Stems of the widget names, indexed by HotWaterRow: a row's edit box is the stem plus "T" and its
// label the stem plus "L", so index 1 gives "LagenhT" and "LagenhL". The order must follow the
// enum, because bind() and Fill() cast the index to it.
const char* kRowKeys[kHotWaterRows] = {"Area", "Lagenh", "Normflper", "Normfl", "sannofl", "QtvvPow", "Tvvenergi"};
// The check boxes need a table of their own, since their names end in "C" on some rows and "c" on
// others.
const char* kRowChecks[kHotWaterRows] = {"AreaC", "LagenhC", "NormflperC", "Normflc", "sannoflc", "QtvvPowc",
                                         "Tvvenergic"};
// The index here is also the index into the editor's params and the argument of ParamEditable(),
// so the order must agree with the editor's.
const char* kParamBoxes[HotWaterEditor::kParams] = {"YtaPerlagenh", "TempKallvatten", "TempVarmvatten", "gm",
                                                    "Qm",           "a",              "Fi",             "racp"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Writes a box only when its text differs, so the cursor of the box being
// typed in stays where it is.
void Show(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

}  // namespace

HotWaterWindow::HotWaterWindow(LoadState& project, float totalArea, HotWaterEditor::Services services,
                               const NumericInputContext& numbers, const TextTable* texts, QWidget* parent)
    : QDialog(parent),
      numbers_(numbers),
      project_(project),
      ui_(std::make_unique<Ui::HotWaterWindow>()),
      language_(texts) {
    // The fallback parser has to be set before services is moved into the editor. It captures
    // this, which is sound because the window owns the editor.
    if (!services.number)
        services.number = [this](const std::string& t) { return number(t); };
    editor_ = std::make_unique<HotWaterEditor>(project, totalArea, std::move(services));
    bind();
    if (texts) {
        SetFormLanguageTexts(*this, *texts, "en");
        const std::string title = texts->Strings(818);
        // An empty text leaves the title that the layout gave the window.
        if (!title.empty()) setWindowTitle(Q(title));
    }
    // The method list: six methods by language text.
    for (int i = 0; i < 6; ++i) {
        // A missing text is replaced by the index, so the list keeps six entries and a position in
        // it still equals the method number handed to SelectMethod(). The list must be full before
        // Fill() selects the current method.
        const std::string t = texts ? texts->Strings(2820 + i) : std::string();
        ui_->DimMetod->addItem(t.empty() ? QString::number(i) : Q(t));
    }
    // Drawn once here; Fill() redraws only the day bars.
    drawYearDistribution();
    Fill();
}

// The child widgets are deleted by the QWidget base destructor, after editor_ and ui_ are gone, so
// a late signal would reach a destroyed editor.
HotWaterWindow::~HotWaterWindow() {
    // A box with the focus reports its editing finished while the window
    // is deleted: its handlers must not run then.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Parses a local copy, so the caller's text stays as typed whatever NumValue does with its
// argument.
double HotWaterWindow::number(const std::string& text) const {
    std::string t = text;
    return Global::NumValue(t, numbers_);
}

// Creates the widgets and connects them. setupUi() must come first, because the lookups that
// follow search this window for widgets by name.
void HotWaterWindow::bind() {
    ui_->setupUi(this);
    for (int r = 0; r < kHotWaterRows; ++r) {
        texts_[r] = Control<QLineEdit>(*this, QString(kRowKeys[r]) + "T");
        shown_[r] = Control<QLabel>(*this, QString(kRowKeys[r]) + "L");
        auto_[r] = Control<QCheckBox>(*this, kRowChecks[r]);
        const auto key = static_cast<HotWaterRow>(r);
        connect(texts_[r], &QLineEdit::textEdited, this, [this, key](const QString& t) {
            editor_->SetText(key, t.toStdString());
            Fill();
        });
        connect(auto_[r], &QCheckBox::clicked, this, [this, key](bool on) {
            editor_->SetAutomatic(key, on);
            Fill();
        });
    }
    for (int p = 0; p < HotWaterEditor::kParams; ++p) {
        // No Fill() follows these edits: ShowDesignPanel(false) recomputes and refreshes when the
        // panel closes.
        params_[p] = Control<QLineEdit>(*this, kParamBoxes[p]);
        // The panel's values take effect at its OK.
        connect(params_[p], &QLineEdit::textEdited, this,
                [this, p](const QString& t) { editor_->params[static_cast<std::size_t>(p)] = t.toStdString(); });
    }
    // Typing in the wizard refreshes the wizard's boxes alone; the main page changes only after
    // WizardOk().
    wizard_ = ControlArray<QLineEdit, 7>(*this, "HelpTT");
    for (int i = 0; i < 7; ++i)
        connect(wizard_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            editor_->SetWizardRow(i, t.toStdString());
            fillWizard();
        });
    // The button index is cast straight to HotWaterBuildingType, so the buttons must stand in the
    // order of the enum.
    type_ = ControlArray<QRadioButton, 3>(*this, "typval");
    for (int i = 0; i < 3; ++i)
        connect(type_[i], &QRadioButton::clicked, this, [this, i] {
            editor_->SetBuildingType(static_cast<HotWaterBuildingType>(i));
            Fill();
        });
    // Button 1 means the whole building (kW, MWh/år) and button 0 values per square metre; Fill()
    // uses the same mapping in reverse.
    view_ = ControlArray<QRadioButton, 2>(*this, "sorv");
    for (int i = 0; i < 2; ++i)
        connect(view_[i], &QRadioButton::clicked, this, [this, i] {
            editor_->SetWholeBuilding(i == 1);
            Fill();
        });
    // activated fires only when the user picks an entry, so setCurrentIndex() in Fill() does not
    // select the method again.
    connect(ui_->DimMetod, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        editor_->SelectMethod(i);
        Fill();
    });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { ShowDesignPanel(true); });
    connect(ui_->ok_p, &QPushButton::clicked, this, [this] { ShowDesignPanel(false); });
    connect(ui_->Wizard, &QPushButton::clicked, this, [this] { ShowWizard(true); });
    // Pages of Panels: 0 is the main page, 1 the design panel and 2 the wizard. The editor takes
    // over the wizard's result before Fill() shows it.
    connect(ui_->EHelpOk, &QPushButton::clicked, this, [this] {
        editor_->WizardOk();
        ui_->Panels->setCurrentIndex(0);
        Fill();
    });
    connect(ui_->EHelpCancel, &QPushButton::clicked, this, [this] {
        editor_->WizardCancel();
        ui_->Panels->setCurrentIndex(0);
    });
    connect(ui_->ford_0, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_->SetDayShare(t.toStdString());
        Fill();
    });
    connect(ui_->ford_1, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_->SetNightShare(t.toStdString());
        Fill();
    });
    connect(ui_->Same, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetSame(on);
        Fill();
    });
    connect(ui_->VVCIN_Check, &QCheckBox::clicked, this, [this](bool on) {
        editor_->SetSplit(on);
        Fill();
    });
    // The editor takes the two parts as a pair, so an edit in either box sends the current text of
    // both.
    auto splitParts = [this] {
        editor_->SetSplitParts(ui_->VVCIN_1_Text->text().toStdString(), ui_->VVCIN_2_Text->text().toStdString());
        Fill();
    };
    connect(ui_->VVCIN_1_Text, &QLineEdit::textEdited, this, splitParts);
    connect(ui_->VVCIN_2_Text, &QLineEdit::textEdited, this, splitParts);
    // Stored as typed, with no recomputation and no refresh of the other boxes.
    connect(ui_->HeatBalance, &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_->heatBalance = t.toStdString(); });
    for (int i = 0; i < 2; ++i) {
        // Option 0 goes with the level diagram and option 1 with the project's monthly profile,
        // the same order as in drawYearDistribution().
        auto* option = Control<QRadioButton>(*this, QString("DistSTAR_Option_%1").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { editor_->realYear = i == 1; });
    }
    const auto help = ControlArray<QPushButton, 3>(*this, "hlp");
    for (int i = 0; i < 3; ++i)
        connect(help[i], &QPushButton::clicked, this, [this, i] {
            const std::string help = editor_->HelpText(i);
            // NciBox takes the text table by reference, so without a table the help goes out
            // through the message service instead.
            if (!language_) {
                UserDialogs& ui = numbers_.ui;
                ui.message(help);
                return;
            }
            // The program's information box, headed by the window the user works in; modal.
            NciBox box(Q(help), windowTitle(), *language_, this);
            box.exec();
        });
    buildRightButtonPanel();
    connect(ui_->ok_0, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// `RithButton`: "Fortsätt i detta fönster" hides the panel, "Stäng fönstret"
// closes without storing, "Spara ändringar och stäng fönster" is OK.
void HotWaterWindow::buildRightButtonPanel() {
    // The panel belongs to no layout, which lets mousePressEvent() move it freely over the other
    // widgets.
    rightButtons_ = new QFrame(this);
    rightButtons_->setObjectName("RithButton");
    rightButtons_->setFrameShape(QFrame::Box);
    rightButtons_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(rightButtons_);
    const auto button = [this, column](const char* name, int n, const char* builtIn) {
        std::string t = language_ ? language_->Strings(n) : std::string();
        // An empty text, or one that begins with '<', counts as missing and gives way to the
        // built-in caption.
        if (t.empty() || t.front() == '<') t = builtIn;
        auto* b = new QPushButton(Q(t), rightButtons_);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default, so without this Enter in an edit box could
        // trigger one of these.
        b->setAutoDefault(false);
        column->addWidget(b);
        return b;
    };
    connect(button("GoOn", 3647, "Fortsätt i detta fönster"), &QPushButton::clicked, rightButtons_, &QWidget::hide);
    connect(button("Cancel_2", 3646, "Stäng fönstret"), &QPushButton::clicked, this, [this] { reject(); });
    connect(button("ok_2", 3645, "Spara ändringar och stäng fönster"), &QPushButton::clicked, this,
            [this] { OkClick(); });
    // The size must be settled now, because mousePressEvent() reads the panel's width and height
    // before the panel is first shown.
    rightButtons_->adjustSize();
    rightButtons_->hide();
}

void HotWaterWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Where the press was, inside the window.
        const QPoint at = event->position().toPoint();
        // Keeps the whole panel inside the window: with a window 600 wide and a panel 200 wide, a
        // press at x = 550 puts the panel at 400. The inner max keeps the upper bound from going
        // below 0 when the panel is the larger one, since std::clamp requires ordered bounds.
        rightButtons_->move(std::clamp(at.x(), 0, std::max(0, width() - rightButtons_->width())),
                            std::clamp(at.y(), 0, std::max(0, height() - rightButtons_->height())));
        rightButtons_->raise();
        rightButtons_->show();
        return;
    }
    QDialog::mousePressEvent(event);
}

// Copies state one way, from editor to widgets, and may be called at any time after bind().
void HotWaterWindow::Fill() {
    HotWaterEditor& e = *editor_;
    for (int r = 0; r < kHotWaterRows; ++r) {
        const auto& row = e.row(static_cast<HotWaterRow>(r));
        // Both the edit box and the label receive the text, but only one is visible: the label on
        // an automatic row, the edit box on a typed one.
        Show(texts_[r], row.text);
        shown_[r]->setText(Q(row.text));
        texts_[r]->setVisible(!row.automatic);
        shown_[r]->setVisible(row.automatic);
        auto_[r]->setChecked(row.automatic);
    }
    // With the circulation split on, the energy is the sum of its parts.
    texts_[6]->setEnabled(!e.EnergyLocked());
    auto_[6]->setEnabled(!e.EnergyLocked());
    for (int p = 0; p < HotWaterEditor::kParams; ++p) {
        Show(params_[p], e.params[static_cast<std::size_t>(p)]);
        const bool editable = e.ParamEditable(p);
        params_[p]->setEnabled(editable);
        // Yellow marks a value the user can't edit at present; the empty style sheet brings back
        // the normal look.
        params_[p]->setStyleSheet(editable ? QString() : QString("background-color: #ffff00;"));
    }
    ui_->DimMetod->setCurrentIndex(e.method());
    ui_->DimMetod->setVisible(e.MethodListShown());
    ui_->Label3->setVisible(e.MethodListShown());
    type_[static_cast<int>(e.buildingType())]->setChecked(true);
    view_[e.wholeBuilding() ? 1 : 0]->setChecked(true);

    const HotWaterTypeTexts t = e.TypeTexts();
    ui_->Selec->setText(Q(t.note));
    ui_->Spec_0->setText(Q(t.areaPerUnit));
    ui_->Spec_3->setText(Q(t.areaUnit));
    ui_->Cap_2->setText(Q(t.units));
    ui_->HelpTTL_0->setText(Q(t.units));
    ui_->Cap_11->setText(Q(t.normFlowPerUnit));
    ui_->Allmantext_2->setText(Q(t.referenceKind));
    ui_->Allmantext_4->setText(Q(t.referenceEnergy));
    ui_->Allmantext_6->setText(Q(t.referenceInterval));

    const auto said = [this](int n, const char* builtIn) {
        return Q(TextIn(language_, n, builtIn));
    };
    // The energy unit follows the same choice as the power unit below: totals for the whole
    // building, otherwise per square metre.
    const QString energyUnit = e.wholeBuilding() ? said(17012, "MWh/år") : said(17013, "kWh/m²,år");
    ui_->Sort_2->setText(e.wholeBuilding() ? "kW" : "W/m²");
    ui_->Cap_14->setText(energyUnit);

    Show(ui_->ford_0, e.dayShare);
    Show(ui_->ford_1, e.nightShare);
    ui_->Same->setChecked(e.same);
    ui_->Energi_1->setText(Q(e.dayEnergy));
    ui_->Energi_2->setText(Q(e.nightEnergy));
    ui_->Energi_3->setText(" " + energyUnit);
    drawDayBars();

    ui_->VVCIN_Check->setChecked(e.split);
    // Hidden parts are still filled below, so they are up to date when the split is switched on.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->VVCIN_1_Label, ui_->VVCIN_1_Text, ui_->VVCIN_2_Label,
                                                      ui_->VVCIN_2_Text, ui_->VVCIN_3_Label})
        w->setVisible(e.split);
    Show(ui_->VVCIN_1_Text, e.lossPart);
    Show(ui_->VVCIN_2_Text, e.hotPart);
    Show(ui_->HeatBalance, e.heatBalance);
    ui_->DistSTAR_Option_0->setChecked(!e.realYear);
    ui_->DistSTAR_Option_1->setChecked(e.realYear);
    // accumulatorLitres is optional: with a value it replaces %1, without one kNoValue does, and
    // the text without "liter" is used.
    ui_->DayNeed->setText(e.accumulatorLitres
                              ? said(17014, "Ackumulatorbehov vid dygnsackumulering %1 liter").arg(*e.accumulatorLitres)
                              : said(17015, "Ackumulatorbehov vid dygnsackumulering %1").arg(HotWaterEditor::kNoValue));
    fillWizard();
}

void HotWaterWindow::fillWizard() {
    for (int i = 0; i < 7; ++i) Show(wizard_[i], editor_->wizard[static_cast<std::size_t>(i)]);
}

// Opening only turns the page. Closing makes the typed parameters count, so Recompute() must run
// before Fill().
void HotWaterWindow::ShowDesignPanel(bool on) {
    ui_->Panels->setCurrentIndex(on ? 1 : 0);
    if (!on) {
        editor_->Recompute();
        Fill();
    }
}

// Closing this way discards the wizard's input; taking it over goes through the EHelpOk button.
void HotWaterWindow::ShowWizard(bool on) {
    if (on) editor_->OpenWizard();
    else editor_->WizardCancel();
    ui_->Panels->setCurrentIndex(on ? 2 : 0);
    fillWizard();
}

// Commits before accepting, so whoever waits for the dialog to finish finds the editor already
// committed.
void HotWaterWindow::OkClick() {
    editor_->Commit();
    accept();
}

// Uses the label's minimum size because the first call comes from the constructor, before any
// layout has given the label its real size.
void HotWaterWindow::drawDayBars() {
    // Hours -1..25 across, use 12..-1 up the picture.
    const QSize size = ui_->Visu->minimumSize();
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter g(&pm);
    const double sx = size.width() / 26.0, sy = size.height() / 13.0;
    // Converts hours and use to pixels and turns the vertical axis over. On a 260 x 130 picture a
    // unit is 10 pixels, so box(8, 0, 18, 11) covers x 90 to 190 and y 10 to 120.
    auto box = [&](double x0, double y0, double x1, double y1, QColor c) {
        g.fillRect(QRectF(QPointF((x0 + 1) * sx, (12 - y1) * sy), QPointF((x1 + 1) * sx, (12 - y0) * sy)), c);
    };
    // Painting order matters: grey over the whole day, white over hours 8 to 18, then the red bars
    // on top.
    box(0, 0, 24, 11, QColor(0xE0, 0xE0, 0xE0));
    box(8, 0, 18, 11, Qt::white);
    const HotWaterDayBars b = editor_->DayBars();
    if (b.even) {
        box(0, 0, 24, 10, Qt::red);
    } else {
        box(0, 0, 8, b.night, Qt::red);
        box(18, 0, 24, b.night, Qt::red);
        box(8, 0, 18, b.day, Qt::red);
    }
    g.setPen(QColor(0x80, 0x80, 0x80));
    // Hour lines have three heights: 11 at every sixth hour, 8 at the other multiples of three, 5
    // elsewhere. The test for six comes first because its multiples also divide by three.
    for (int h = 0; h <= 24; ++h) {
        const double top = h % 6 == 0 ? 11 : (h % 3 == 0 ? 8 : 5);
        g.drawLine(QPointF((h + 1) * sx, 12 * sy), QPointF((h + 1) * sx, (12 - top) * sy));
    }
    // The painter must be finished before the pixmap it paints on is handed to the label.
    g.end();
    ui_->Visu->setPixmap(pm);
}

// Picture 0 shows an even year as a level line at 1, picture 1 the project's monthly profile.
void HotWaterWindow::drawYearDistribution() {
    for (int i = 0; i < 2; ++i) {
        auto* pic = Control<QLabel>(*this, QString("DistSTAR_Pic_%1").arg(i));
        const QSize size = pic->minimumSize();
        QPixmap pm(size);
        pm.fill(Qt::white);
        QPainter g(&pm);
        // Months 0..13 across, 1.4..-0.1 up.
        const double sx = size.width() / 13.0, sy = size.height() / 1.5;
        auto at = [&](double m, double y) { return QPointF(m * sx, (1.4 - y) * sy); };
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int m = 1; m <= 12; ++m) g.drawLine(at(m, 0), at(m, 1.3));
        g.drawLine(at(1, 1), at(12, 1));
        g.setPen(Qt::black);
        g.drawLine(at(1, 0), at(12, 0));
        g.drawLine(at(1, 0), at(1, 1.3));
        // Each segment joins month m to m + 1, so eleven of them read the profile for months 1 to
        // 12 and no further.
        for (int m = 1; m <= 11; ++m) {
            const double y0 = i == 0 ? 1 : project_.HotWaterMonthProfile(m);
            const double y1 = i == 0 ? 1 : project_.HotWaterMonthProfile(m + 1);
            g.drawLine(at(m, y0), at(m + 1, y1));
        }
        g.end();
        pic->setPixmap(pm);
    }
}

}  // namespace kd7
