/*
 * Shows climate figures in three views: the loaded file, a design reference place and an energy
 * reference place. Buttons, lists and text boxes end in one of the handlers, which ask presenter_
 * for finished texts and put them into the form's labels; no figure is worked out here. Mode_Click
 * is the hub: it stores view_, sets which panels are visible and refills the labels, and
 * SelectOrt_Click and showRows read view_ to decide what they may touch. The constructor fills
 * both lists before it connects them, then runs Mode_Click once so that the labels have contents
 * before the first show.
 */
#include "climate/gui/climatedata/ClimateDataWindow.h"

#include "platform/gui/FormLanguageTexts.h"
#include "ui_ClimateDataWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {
// Text numbers handed to presenter_.text together with a Swedish wording. The To/Below and
// To/Above pairs are the two halves of the degree-hour condition, one pair for heating and one for
// cooling.
enum : int { kWmoTip = 514, kHeatTo = 478, kHeatBelow = 477, kCoolTo = 541, kCoolAbove = 542 };

// A caption the window words itself: its tool tip, which the translation
// made the design caption, says the same.
void Caption(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->setToolTip(QString::fromStdString(text));
}
}  // namespace

ClimateDataWindow::ClimateDataWindow(const ClimateTables& climate, const ClimateLibClass* library,
                                     ClimateDataPresenter::Services services, const TextTable* texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ClimateData>()), presenter_(climate, library, std::move(services)) {
    ui_->setupUi(this);
    setObjectName("ClimateData");
    // Needs the widgets that setupUi has just made. The solar curve button is created later and
    // therefore gets its wording from presenter_.text instead.
    if (texts) SetFormLanguageTexts(*this, *texts);
    // In a QDialog push buttons are auto-default, so Enter in one of the temperature boxes would
    // otherwise press a button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The form must hold Mode_0 to Mode_5, since the lookup result goes to connect untested. The
    // index is captured by value because i is gone when the click comes.
    for (int i = 0; i <= 5; ++i)
        connect(findChild<QPushButton*>("Mode_" + QString::number(i)), &QPushButton::clicked, this,
                [this, i] { Mode_Click(i); });
    for (int i = 0; i <= 2; ++i)
        connect(findChild<QPushButton*>("hlp_" + QString::number(i)), &QPushButton::clicked, this, [this] { hlp_Click(); });
    // The file view offers the editor of the file's solar curves.
    auto* curves = new QPushButton(QString::fromStdString(presenter_.text(610, "Editera solkurvor")), ui_->MydataBox);
    curves->setObjectName("EditSolarCurves");
    curves->setAutoDefault(false);
    // Hidden until setSolarCurveEditor is given something to open.
    curves->hide();
    ui_->mydataRow->insertWidget(2, curves);
    // The callback is looked up at the click, not now, so it can be set or replaced after
    // construction.
    connect(curves, &QPushButton::clicked, this, [this] {
        if (openSolarCurves_) openSolarCurves_();
    });
    connect(ui_->infobort, &QPushButton::clicked, this, [this] { ui_->Info->hide(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Cancel2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->UppT, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    connect(ui_->UppTs, &QLineEdit::textChanged, this, [this] { UppT_Change(); });
    // A change of choice toggles both radio buttons, one off and one on. Acting on the one
    // switched on alone rewrites the captions and the degree hours once per change.
    for (QRadioButton* r : {ui_->typ_0, ui_->typ_1})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            const bool heating = ui_->typ_0->isChecked();
            Caption(ui_->Label30,
                    presenter_.text(heating ? kHeatTo : kCoolTo, heating ? "Uppvärmning till" : "Kylning till"));
            Caption(ui_->Label32, presenter_.text(heating ? kHeatBelow : kCoolAbove,
                                                  heating ? "När utetemp är lägre än" : "När utetemp är högre än"));
            UppT_Change();
        });

    // The presenter counts places from 1 and the combo box from 0, hence the + 1 in the handlers.
    // The first addItem already makes row 0 current, and as the signal is not yet connected no
    // handler runs for it.
    for (int e = 1; e <= presenter_.AshraeCount(); ++e)
        ui_->SelectOrt->addItem(QString::fromStdString(presenter_.AshraeName(e)));
    connect(ui_->SelectOrt, &QComboBox::currentIndexChanged, this, [this] { SelectOrt_Click(); });
    if (presenter_.AshraeCount() > 0) {
        ui_->SelectOrt->setCurrentIndex(0);
        ui_->WMO->setToolTip(QString::fromStdString(presenter_.text(kWmoTip, "WMO-nummer för stationen")));
    } else {
        ui_->Mode_0->hide();
    }
    for (int e = 1; e <= presenter_.EnergyCount(); ++e)
        ui_->EnergyList->addItem(QString::fromStdString(presenter_.EnergyName(e)));
    connect(ui_->EnergyList, &QComboBox::currentIndexChanged, this, [this] { EnergyList_Click(); });
    if (presenter_.EnergyCount() > 0) {
        ui_->EnergyList->setCurrentIndex(0);
        // Called directly because row 0 is already current, so setCurrentIndex(0) changes nothing
        // and emits no signal. The design list needs no such call: Mode_Click fills its figures
        // when that view is entered.
        EnergyList_Click();
    }
    ui_->OrtNamn->setText(QString::fromStdString(climate.MyClimate.Name));
    // Its number too, so that a translation of the open window keeps the wording.
    ui_->Label26->setProperty("Tag", presenter_.GeneratedClimate() ? QStringLiteral("20882") : QStringLiteral("10412"));
    Caption(ui_->Label26, presenter_.DegreeHourHeading());
    Mode_Click(1);
}

ClimateDataWindow::~ClimateDataWindow() = default;

// The boxes made visible here are settled by Mode_Click, which leaves at most the one belonging to
// the chosen view. A view chosen before the window was hidden is therefore not kept.
void ClimateDataWindow::showEvent(QShowEvent* e) {
    // Every activation returns to the file view; Estonian shows no band.
    const bool band = presenter_.BandShown();
    ui_->Relbox2->setVisible(band);
    ui_->MydataBox->setVisible(band);
    ui_->RefBox->setVisible(band);
    Mode_Click(4);
    QDialog::showEvent(e);
}

void ClimateDataWindow::Mode_Click(int index) {
    using View = ClimateDataPresenter::View;
    // Stored before anything is filled, because SelectOrt_Click returns early and showRows picks
    // its rows by this value.
    view_ = ClimateDataPresenter::ViewOf(index);
    const bool band = presenter_.BandShown();
    setWindowTitle(QString::fromStdString(presenter_.Caption(view_)));
    ui_->Energidata->setVisible(view_ == View::Energy);
    ui_->Measd->setVisible(view_ != View::Energy);
    ui_->RefBox->setVisible(band && view_ == View::Design);
    ui_->Relbox2->setVisible(band && view_ == View::Energy);
    ui_->MydataBox->setVisible(band && view_ == View::File);
    ui_->Measd->setFrameShape(view_ == View::Design ? QFrame::Box : QFrame::NoFrame);
    // Measd is hidden in the energy view, so its labels can keep their old texts; the next change
    // to another view refills them. The energy figures follow their own list.
    if (view_ == View::Energy) return;
    const bool file = view_ == View::File;
    // Rows and the degree-hour panel that apply to the loaded file alone. Dates and its caption
    // are the opposite case and belong to the design view.
    for (QWidget* w : {static_cast<QWidget*>(ui_->Label4), static_cast<QWidget*>(ui_->TemperaturTimma_3),
                       static_cast<QWidget*>(ui_->sortl_3), static_cast<QWidget*>(ui_->Line21),
                       static_cast<QWidget*>(ui_->Line6), static_cast<QWidget*>(ui_->Line19),
                       static_cast<QWidget*>(ui_->GradDag)})
        w->setVisible(file);
    ui_->Dates->setVisible(!file);
    ui_->Label19->setVisible(!file);
    if (file) {
        UppT_Change();
        ShowFileData();
    } else {
        // Entering the view does not change the list's current row, so no signal would come and
        // the file's figures would remain.
        SelectOrt_Click();
    }
}

// Puts one set of texts into the labels shared by the file and design views. The number in a
// label's name is its index in r.value, so TemperaturTimma_7 shows r.value[7].
void ClimateDataWindow::showRows(const ClimateDataPresenter::Rows& r) {
    ui_->WMO->setText(QString::fromStdString(r.wmo));
    ui_->Longitud->setText(QString::fromStdString(r.longitud));
    ui_->Latitud->setText(QString::fromStdString(r.latitud));
    // A place without an altitude hides both figure and caption; the old text stays in the hidden
    // label.
    ui_->Altitud->setVisible(r.altitud.has_value());
    ui_->Label18->setVisible(r.altitud.has_value());
    if (r.altitud) ui_->Altitud->setText(QString::fromStdString(*r.altitud));
    ui_->beskriv->setText(QString::fromStdString(r.beskriv));
    for (int i : {1, 2, 3, 5, 7, 9})
        findChild<QLabel*>("TemperaturTimma_" + QString::number(i))->setText(QString::fromStdString(r.value[static_cast<std::size_t>(i)]));
    const bool file = view_ == ClimateDataPresenter::View::File;
    for (QWidget* w : {static_cast<QWidget*>(ui_->MinTemperaturl), static_cast<QWidget*>(ui_->MinTemperaturls),
                       static_cast<QWidget*>(ui_->TemperaturTimma_0), static_cast<QWidget*>(ui_->MaxTemperaturl),
                       static_cast<QWidget*>(ui_->MaxTemperaturls), static_cast<QWidget*>(ui_->TemperaturTimma_10)})
        w->setVisible(file);
    // Rows 0 and 10 are written in both views but were just hidden unless the file is shown.
    ui_->TemperaturTimma_0->setText(QString::fromStdString(r.value[0]));
    ui_->TemperaturTimma_10->setText(QString::fromStdString(r.value[10]));
}

void ClimateDataWindow::ShowFileData() {
    Caption(ui_->WMOL, presenter_.text(500, "WMO-nr"));
    showRows(presenter_.File());
}

void ClimateDataWindow::SelectOrt_Click() {
    // The list can change while another view is up, and without this test the design figures would
    // overwrite the file's in the shared labels.
    if (view_ != ClimateDataPresenter::View::Design) return;
    const ClimateDataPresenter::Rows r = presenter_.Design(ui_->SelectOrt->currentIndex() + 1);
    showRows(r);
    ui_->Dates->setText(QString::fromStdString(r.dates));
}

// Needs no test of view_, since the EData labels are written nowhere else. Row 0 of the list is
// place 1 of the presenter.
void ClimateDataWindow::EnergyList_Click() {
    const auto v = presenter_.Energy(ui_->EnergyList->currentIndex() + 1);
    for (int i : {0, 1, 2, 5, 6})
        findChild<QLabel*>("EData_" + QString::number(i))->setText(QString::fromStdString(v[static_cast<std::size_t>(i)]));
}

void ClimateDataWindow::hlp_Click() {
    ui_->infotext->setText(QString::fromStdString(presenter_.Help()));
    ui_->infotext->setWordWrap(true);
    ui_->Info->show();
}

// Runs at each keystroke in either box, when heating or cooling is chosen and when the file view
// is entered, so half-typed input is normal here.
void ClimateDataWindow::UppT_Change() {
    const auto t = presenter_.DegreeHourTexts(ui_->typ_0->isChecked(), ui_->UppT->text().toStdString(),
                                              ui_->UppTs->text().toStdString());
    // No number or a part without hours: the figures stay as they are.
    if (!t) return;
    // Rows follow the digit at the end of the label names and columns the order GrTd, GrTn, GrTs:
    // (*t)[1][2] goes to GrTs_1.
    QLabel* const cells[2][3] = {{ui_->GrTd_0, ui_->GrTn_0, ui_->GrTs_0}, {ui_->GrTd_1, ui_->GrTn_1, ui_->GrTs_1}};
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c) cells[r][c]->setText(QString::fromStdString((*t)[r][c]));
}

}  // namespace kd7

namespace kd7 {

// May be called at any time after construction. An empty function hides the button again.
void ClimateDataWindow::setSolarCurveEditor(std::function<void()> open) {
    openSolarCurves_ = std::move(open);
    if (auto* b = findChild<QPushButton*>("EditSolarCurves")) b->setVisible(static_cast<bool>(openSolarCurves_));
}

}  // namespace kd7
