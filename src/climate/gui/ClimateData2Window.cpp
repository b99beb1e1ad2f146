/*
 * Runs the dialog for making an own climate: a grid of four columns by twelve months with a curve
 * picture, and a second panel that shifts the mean temperature. The working values live in
 * editor_, so a grid handler passes its change to the editor and then refreshes the fields,
 * columns or curves. Both panels share that editor. Its commit calls run only from
 * MontInputGenerate and CreateOK, just before the dialog is accepted, so the cancel buttons close
 * without them.
 */
#include "climate/gui/ClimateData2Window.h"

#include "climate/gui/ClimateCurvePicture.h"
#include "platform/gui/FormLanguageTexts.h"
#include "ui_ClimateData2Window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace kd7 {

namespace {

enum : int { kMonthMenu = 9911, kCreateMenu = 9912, kDay = 9942, kNight = 9943, kVariation = 9944, kMean = 9945,
             kMax = 9946, kMin = 9947, kAsMax = 9948 };

// Rounds to one decimal: 1.26 gives "1.3" and -0.04 gives "-0.0".
QString OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return QString::fromLatin1(buf);
}

}  // namespace

ClimateData2Window::ClimateData2Window(ClimateTables& project, OwnClimateEditor::Services services,
                                       const TextTable* texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ClimateData2>()), editor_(project, std::move(services)), texts_(texts) {
    // setupUi has to come first, since the lookups and ui_ pointers below need the widgets it
    // makes. The menu is added after SetFormLanguageTexts has run, so its actions get their
    // language text from caption().
    ui_->setupUi(this);
    setObjectName("ClimateData2");
    if (texts_) SetFormLanguageTexts(*this, *texts_);
    menu_ = new QMenuBar(this);
    layout()->setMenuBar(menu_);
    MNUMonth = menu_->addAction(caption(kMonthMenu, "Månadsvärden"));
    MNUMonth->setObjectName("MNUMonth");
    MNUCreate = menu_->addAction(caption(kCreateMenu, "Skapa Klimat"));
    MNUCreate->setObjectName("MNUCreate");
    connect(MNUMonth, &QAction::triggered, this, [this] { MNUMonth_Click(); });
    connect(MNUCreate, &QAction::triggered, this, [this] { MNUCreate_Click(); });

    // The index is the column number that editor_.Field and SetField take, so slot 0 stays empty.
    // Column 2, month 5 is BiPart1_5 in the form; names here and in the form must match, as the
    // pointers found are used directly.
    const char* names[5] = {nullptr, "MonthData_", "BiPart1_", "BiPart2_", "BiPart3_"};
    for (int c = 1; c <= 4; ++c)
        for (int m = 1; m <= 12; ++m) {
            QLineEdit* e = findChild<QLineEdit*>(QString(names[c]) + QString::number(m));
            fields_[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] = e;
            connect(e, &QLineEdit::editingFinished, this, [this, c, m] { fieldDone(c, m); });
        }
    // These controls count from 0 while the grid columns count from 1: head 0 belongs to column 1.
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
        connect(modes_[k], &QRadioButton::clicked, this, [this, i] {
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
    curves_ = ui_->Kurva;
    connect(ui_->MontInputGenerate, &QPushButton::clicked, this, [this] {
        editor_.CommitMonthly();
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->CreateCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The two shift fields follow each other: the one typed into rewrites the other.
    connect(ui_->AverageTemp, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited comes from typing and not from setText, so the two fields cannot set each
        // other off. With a loaded mean of 6.0, typing 8.5 writes 2.5 in the other field; text
        // that is not a number leaves it alone.
        if (auto v = OwnClimateEditor::Number(t.toStdString()))
            ui_->AverageTempDiff->setText(OneDecimal(static_cast<double>(*v) - editor_.LoadedMean()));
    });
    connect(ui_->AverageTempDiff, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto v = OwnClimateEditor::Number(t.toStdString()))
            ui_->AverageTemp->setText(OneDecimal(static_cast<double>(editor_.LoadedMean()) + *v));
    });
    connect(ui_->CreateOK, &QPushButton::clicked, this, [this] {
        // The shift is taken from AverageTempDiff even when a mean was typed, so it carries one
        // decimal: 7.26 over a mean of 6.0 is handed over as 1.3. A refused shift keeps the dialog
        // open.
        if (editor_.CommitShift(ui_->AverageTempDiff->text().toStdString())) accept();
    });
    MNUMonth_Click();
}

// Defined where Ui::ClimateData2 is a complete type, which the unique_ptr needs to delete the
// form.
ClimateData2Window::~ClimateData2Window() = default;

QString ClimateData2Window::caption(int n, const char* fallback) const {
    // A missing table, an empty text or one that begins with a less-than sign gives the fallback.
    const std::string t = texts_ ? texts_->Strings(n) : std::string();
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(fallback) : t);
}

void ClimateData2Window::MNUMonth_Click() {
    ui_->Panels->setCurrentWidget(ui_->MontInput);
    fillGrid();
    const int mode = editor_.Mode();
    // setChecked does not emit clicked, so the layout and the curves are brought up to date by the
    // calls below.
    modes_[static_cast<std::size_t>(mode)]->setChecked(true);
    layoutMode(mode);
    showCurves();
}

void ClimateData2Window::MNUCreate_Click() {
    ui_->Panels->setCurrentWidget(ui_->Create);
    ui_->AverageTempDiff->setText(OneDecimal(editor_.CurrentShift()));
    ui_->AverageTemp->setText(OneDecimal(static_cast<double>(editor_.LoadedMean()) + editor_.CurrentShift()));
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
    // Mode 1 shows Dag, Natt and Varians over columns 1 to 3 and hides column 4. Hidden fields
    // keep their text.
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
    // editingFinished also comes when focus leaves an untouched field; the comparison keeps that
    // from counting as an edit.
    if (typed == editor_.Field(column, month)) return;
    // A field that is not a number goes back to the value it had.
    if (!editor_.SetField(column, month, typed)) e->setText(QString::fromStdString(editor_.Field(column, month)));
    showCurves();
}

void ClimateData2Window::showCurves() { curves_->Show(&editor_.Work().Kl_ClassHours); }

}  // namespace kd7
