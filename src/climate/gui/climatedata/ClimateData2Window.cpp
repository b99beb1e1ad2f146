#include "climate/gui/climatedata/ClimateData2Window.h"

#include "climate/ClimateStatistics.h"
#include "climate/gui/climatedata/ClimateCurvePicture.h"
#include "climate/gui/climatedata/ClimateProfilePicture.h"
#include "climate/gui/climatedata/OwnClimateReferenceViews.h"
#include "editors/FieldText.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_ClimateData2Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

namespace kd7 {

namespace {

enum : int { kSimpleMenu = 9931, kMonthMenu = 9911, kCreateMenu = 9912, kFileMenu = 9949, kHeatTo = 478, kHeatBelow = 477,
             kCoolTo = 541, kCoolAbove = 542, kDay = 481, kNight = 480, kVariation = 9944, kMean = 9945,
             kMax = 9946, kMin = 9947, kAsMax = 9948, kInfoMenu = 15573 };

QString OneDecimal(double v, char sign) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    QString s = QString::fromLatin1(buf);
    s.replace('.', sign);
    return s;
}

}  // namespace

ClimateData2Window::ClimateData2Window(ClimateTables& project, OwnClimatePresenter::Services services,
                                       const TextTable* texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ClimateData2>()), editor_(project, std::move(services)), texts_(texts) {
    ui_->setupUi(this);
    setObjectName("ClimateData2");
    if (texts_) SetFormLanguageTexts(*this, *texts_);
    menu_ = new QMenuBar(this);
    layout()->setMenuBar(menu_);
    MNUMonth = menu_->addAction(caption(kMonthMenu, "Månadsvärden"));
    MNUMonth->setObjectName("MNUMonth");
    MNUCreate = menu_->addAction(caption(kCreateMenu, "Skapa Klimat"));
    MNUCreate->setObjectName("MNUCreate");
    MNUSimmple = menu_->addAction(caption(kSimpleMenu, "Enkel beskrivning"));
    MNUSimmple->setObjectName("MNUSimmple");
    connectSimplePanel();
    MNUFileData = menu_->addAction(caption(kFileMenu, "Klimatfil"));
    MNUFileData->setObjectName("MNUFileData");
    MNUInfo = menu_->addAction(caption(kInfoMenu, "Info"));
    MNUInfo->setObjectName("MNUInfo");
    // The reference views sit above the file data; their Info panel is a panel of its own.
    ClimateDataPresenter::Services ref;
    ref.text = editor_.services().text;
    ref.decimalSign = editor_.sign();
    views_ = new OwnClimateReferenceViews(project, editor_.services().library, std::move(ref), texts_, ui_->FileData);
    ui_->fileDataColumn->insertWidget(0, views_);
    ui_->Panels->addWidget(views_->info());
    connect(views_, &OwnClimateReferenceViews::fileDataWanted, this, [this] { ShowFileData(); });
    connect(views_, &OwnClimateReferenceViews::infoWanted, this, [this] { ui_->Panels->setCurrentWidget(views_->info()); });
    connect(views_, &OwnClimateReferenceViews::closeWanted, this, &QDialog::reject);
    connect(MNUInfo, &QAction::triggered, this, [this] { ui_->Panels->setCurrentWidget(views_->info()); });
    connect(MNUFileData, &QAction::triggered, this, [this] { views_->refresh(); });
    // The stack is as high as the shown panel: the month grid is the tallest,
    // and the file panel's Cancel must not be pushed below the screen by it.
    connect(ui_->Panels, &QStackedWidget::currentChanged, this, [this] { fitPanels(); });
    fitPanels();
    connect(ui_->FileDataClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->UppT, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->UppTs, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    for (QRadioButton* r : {ui_->typ_0, ui_->typ_1})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            const bool heating = ui_->typ_0->isChecked();
            ui_->Label30->setText(caption(heating ? kHeatTo : kCoolTo, heating ? "Uppvärmning till" : "Kylning till"));
            ui_->Label32->setText(caption(heating ? kHeatBelow : kCoolAbove,
                                          heating ? "När utetemp är lägre än" : "När utetemp är högre än"));
            UppT_Change();
        });
    connect(MNUMonth, &QAction::triggered, this, [this] { MNUMonth_Click(); });
    connect(MNUCreate, &QAction::triggered, this, [this] { MNUCreate_Click(); });

    connectMonthGrid();
    curves_ = ui_->Kurva;
    // Enter in a field ends the edit; it presses no button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connectCommitButtons();
    // An own monthly climate opens on its grid; any other on the climate's file data.
    if (OwnClimatePresenter::OpensOnGrid(editor_.Project())) MNUMonth_Click();
    else views_->Mode_Click(1);
}

// The simple description: its menu, fields, max/min mode, year buttons and Close.
void ClimateData2Window::connectSimplePanel() {
    connect(MNUSimmple, &QAction::triggered, this, [this] { MNUSimmple_Click(); });
    for (int i = 0; i <= 9; ++i) {
        auto* e = findChild<QLineEdit*>("SData_" + QString::number(i));
        connect(e, &QLineEdit::editingFinished, this, [this, e, i] {
            if (e->text().toStdString() == editor_.SimpleField(i)) return;
            editor_.SetSimpleField(i, e->text().toStdString());
            fillSimple();
        });
    }
    connect(ui_->ModeOption_1, &QRadioButton::toggled, this, [this](bool maxMin) {
        if (maxMin == editor_.SimpleMaxMin()) return;
        editor_.SetSimpleMaxMin(maxMin);
        fillSimple();
    });
    for (int i = 0; i <= 1; ++i)
        connect(findChild<QPushButton*>("SetYear_" + QString::number(i)), &QPushButton::clicked, this, [this, i] {
            editor_.SetYear(i);
            fillSimple();
        });
    connect(ui_->SimpleDataClose, &QPushButton::clicked, this, &QDialog::reject);
}

// The month grid's fields, its column heads, as-day buttons and modes, and the standard values.
void ClimateData2Window::connectMonthGrid() {
    const char* names[5] = {nullptr, "MonthData_", "BiPart1_", "BiPart2_", "BiPart3_"};
    for (int c = 1; c <= 4; ++c)
        for (int m = 1; m <= 12; ++m) {
            QLineEdit* e = findChild<QLineEdit*>(QString(names[c]) + QString::number(m));
            fields_[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] = e;
            connect(e, &QLineEdit::editingFinished, this, [this, c, m] { fieldDone(c, m); });
        }
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        heads_[k] = findChild<QLabel*>("Head1_" + QString::number(i));
        asDay_[k] = findChild<QPushButton*>("asDay_" + QString::number(i));
        modes_[k] = findChild<QRadioButton*>("Mode1_" + QString::number(i));
        connect(asDay_[k], &QPushButton::clicked, this, [this, i] {
            editor_.AsDay(i);
            fillGrid();
            showCurves();
        });
        connect(modes_[k], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || editor_.Mode() == i) return;
            editor_.SetMode(i);
            layoutMode(i);
            showCurves();
        });
    }
    for (QPushButton* b : {ui_->Standard_0, ui_->Standard_1, ui_->Standard_2})
        connect(b, &QPushButton::clicked, this, [this] {
            editor_.StandardValues();
            fillGrid();
            showCurves();
        });
}

// The month values' generate and cancel, and the created climate's shift fields and OK.
void ClimateData2Window::connectCommitButtons() {
    connect(ui_->MontInputGenerate, &QPushButton::clicked, this, [this] {
        editor_.CommitMonthly();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->CreateCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The two shift fields follow each other: the one typed into rewrites the other.
    connect(ui_->AverageTemp, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto v = OwnClimatePresenter::Number(t.toStdString()))
            ui_->AverageTempDiff->setText(OneDecimal(static_cast<double>(*v) - editor_.LoadedMean(), editor_.sign()));
    });
    connect(ui_->AverageTempDiff, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto v = OwnClimatePresenter::Number(t.toStdString()))
            ui_->AverageTemp->setText(OneDecimal(static_cast<double>(editor_.LoadedMean()) + *v, editor_.sign()));
    });
    connect(ui_->CreateOK, &QPushButton::clicked, this, [this] {
        // A shift still shown as it opened, to one decimal, stands for the stored one.
        std::string shift = ui_->AverageTempDiff->text().toStdString();
        if (shift == OneDecimal(editor_.CurrentShift(), editor_.sign()).toStdString())
            shift = FieldText(editor_.CurrentShift());
        if (editor_.CommitShift(shift)) accept();
    });
}

ClimateData2Window::~ClimateData2Window() = default;

void ClimateData2Window::fitPanels() {
    QStackedWidget* stack = ui_->Panels;
    for (int i = 0; i < stack->count(); ++i) {
        const auto p = stack->widget(i) == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(p, p);
    }
    stack->updateGeometry();
    if (QWidget* content = stack->parentWidget()) content->adjustSize();
    adjustSize();
}

QString ClimateData2Window::caption(int n, const char* fallback) const {
    const std::string t = texts_ ? texts_->Strings(n) : std::string();
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(fallback) : t);
}

void ClimateData2Window::MNUMonth_Click() {
    ui_->Panels->setCurrentWidget(ui_->MontInput);
    fillGrid();
    const int mode = editor_.Mode();
    modes_[static_cast<std::size_t>(mode)]->setChecked(true);
    layoutMode(mode);
    showCurves();
}

void ClimateData2Window::MNUCreate_Click() {
    ui_->Panels->setCurrentWidget(ui_->Create);
    ui_->AverageTempDiff->setText(OneDecimal(editor_.CurrentShift(), editor_.sign()));
    ui_->AverageTemp->setText(OneDecimal(static_cast<double>(editor_.LoadedMean()) + editor_.CurrentShift(), editor_.sign()));
}

void ClimateData2Window::MNUSimmple_Click() {
    ui_->Panels->setCurrentWidget(ui_->SimpleData);
    fillSimple();
}

void ClimateData2Window::fillSimple() {
    for (int i = 0; i <= 9; ++i)
        findChild<QLineEdit*>("SData_" + QString::number(i))->setText(QString::fromStdString(editor_.SimpleField(i)));
    (editor_.SimpleMaxMin() ? ui_->ModeOption_1 : ui_->ModeOption_0)->setChecked(true);
    ui_->KurvaSimple->Show(&editor_.Work().Kl_ClassHours);
}

void ClimateData2Window::ShowFileData() {
    ui_->Panels->setCurrentWidget(ui_->FileData);
    const ClimateTables& k = editor_.Project();
    const ClimateFileStatistics st = ClimateFileStatisticsOf(k.Kl_ClassHours);
    const char sign = editor_.DecimalSign();
    auto show = [this](int row, const std::string& text) {
        if (auto* l = findChild<QLabel*>("TemperaturTimma_" + QString::number(row))) l->setText(QString::fromStdString(text));
    };
    // The extremes in their general form; none without hours.
    auto general = [&](double v) -> std::string {
        if (st.H <= 0) return "–";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", v);
        std::string t = buf;
        for (char& c : t)
            if (c == '.') c = sign;
        return t;
    };
    show(0, general(std::min(k.Kv_RowTable(2, 0), k.Kv_RowTable(3, 0))));
    show(1, StatisticText(st.cold04, 1, sign));
    show(2, StatisticText(st.cold1, 1, sign));
    show(3, StatisticText(st.mean, 1, sign));
    show(9, StatisticText(st.warm04, 1, sign));
    show(7, StatisticText(st.warm1, 1, sign));
    show(5, StatisticText(st.warm2, 1, sign));
    show(10, general(std::max(k.Kv_RowTable(0, 0), k.Kv_RowTable(1, 0))));
    UppT_Change();
}

void ClimateData2Window::UppT_Change() {
    const auto tind = OwnClimatePresenter::Number(ui_->UppT->text().toStdString());
    const auto tlim = OwnClimatePresenter::Number(ui_->UppTs->text().toStdString());
    const char sign = editor_.DecimalSign();
    QLabel* const cells[2][3] = {{ui_->GrTd_0, ui_->GrTn_0, ui_->GrTs_0}, {ui_->GrTd_1, ui_->GrTn_1, ui_->GrTs_1}};
    if (!tind || !tlim) {
        for (auto& row : cells)
            for (QLabel* l : row) l->setText(QString::fromUtf8("–"));
        return;
    }
    const DegreeHours d = DegreeHoursOf(editor_.Project().Kl_ClassHours, ui_->typ_0->isChecked(), *tind, *tlim);
    // A part without hours leaves the figures as they are.
    if (!d.valid) return;
    const double v[3] = {d.day, d.night, d.sum()};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            cells[r][c]->setText(QString::fromStdString(StatisticText(r == 0 ? v[c] : v[c] / 24, 0, sign)));
}

void ClimateData2Window::fillGrid() {
    for (int c = 1; c <= 4; ++c)
        for (int m = 1; m <= 12; ++m)
            fields_[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)]->setText(
                QString::fromStdString(editor_.Field(c, m)));
}

void ClimateData2Window::layoutMode(int mode) {
    struct Head {
        int n;
        const char* fallback;
    };
    const Head day{kDay, "Dag"}, night{kNight, "Natt"}, var{kVariation, "Varians"}, mean{kMean, "Medelvärde"},
        max{kMax, "Max"}, min{kMin, "Min"};
    const Head heads[4][4] = {{day, night, var, var}, {day, night, var, var}, {mean, var, mean, var}, {max, min, max, min}};
    const int shown = mode == 0 ? 2 : mode == 1 ? 3 : 4;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        heads_[k]->setText(caption(heads[mode][i].n, heads[mode][i].fallback));
        heads_[k]->setVisible(i < shown);
        for (int m = 1; m <= 12; ++m) fields_[k + 1][static_cast<std::size_t>(m)]->setVisible(i < shown);
    }
    asDay_[1]->setVisible(mode >= 2);
    asDay_[2]->setVisible(mode >= 2);
    asDay_[3]->setVisible(false);
    if (mode >= 2)
        for (int i = 0; i < 2; ++i) asDay_[static_cast<std::size_t>(i)]->setText(caption(kAsMax, "som max"));
}

void ClimateData2Window::fieldDone(int column, int month) {
    QLineEdit* e = fields_[static_cast<std::size_t>(column)][static_cast<std::size_t>(month)];
    const std::string typed = e->text().toStdString();
    if (typed == editor_.Field(column, month)) return;
    // A field that is not a number goes back to the value it had.
    if (!editor_.SetField(column, month, typed)) e->setText(QString::fromStdString(editor_.Field(column, month)));
    showCurves();
}

void ClimateData2Window::showCurves() {
    curves_->Show(&editor_.Work().Kl_ClassHours);
    // The month last edited: its shape, and its label marked.
    const ClimateData2& gen = editor_.Generator();
    ui_->VarakKurvs->Show(MonthProfile(gen));
    for (int m = 1; m <= 12; ++m)
        if (auto* l = findChild<QLabel*>("MonthDataLabel_" + QString::number(m))) {
            l->setAutoFillBackground(m == gen.ShownMonth);
            QPalette pal = l->palette();
            if (m == gen.ShownMonth) pal.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
            else pal.setColor(QPalette::Window, palette().color(QPalette::Button));
            l->setPalette(pal);
        }
}

}  // namespace kd7
