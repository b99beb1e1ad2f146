/*
 * Places the reference texts of presenter_ in this widget's own fields, in the info_ panel and in
 * temperature rows that the caller supplies. Mode_Click chooses the view and fills the rows,
 * directly or through SelectOrt_Click. What the surrounding window must do itself, such as showing
 * the file data, placing the Info panel or closing, is asked for by signals. The constructor
 * selects no view, so the owner has to call Mode_Click or refresh before the site fields have
 * contents.
 */
#include "climate/gui/climatedata/OwnClimateReferenceViews.h"

#include "platform/gui/FormLanguageTexts.h"
#include "ui_OwnClimateInfo.h"
#include "ui_OwnClimateReferenceViews.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

namespace {
enum : int { kWmoTip = 514, kWmoCaption = 500 };

QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

OwnClimateReferenceViews::OwnClimateReferenceViews(const ClimateTables& climate, const ClimateLibClass* library,
                                                   ClimateDataPresenter::Services services, const TextTable* texts,
                                                   QWidget* rows, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::OwnClimateReferenceViews>()),
      infoUi_(std::make_unique<Ui::OwnClimateInfo>()),
      presenter_(climate, library, std::move(services)),
      rows_(rows),
      info_(new QWidget(this)) {
    ui_->setupUi(this);
    // info_ is a child of this widget, so its form must be in place before the loop over the push
    // buttons below, which reaches its buttons too.
    infoUi_->setupUi(info_);
    info_->hide();
    if (texts) {
        SetFormLanguageTexts(*this, *texts);
        SetFormLanguageTexts(*info_, *texts);
    }
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (int i = 0; i <= 5; ++i)
        connect(findChild<QPushButton*>("Mode_" + QString::number(i)), &QPushButton::clicked, this,
                [this, i] { Mode_Click(i); });
    for (int i = 0; i <= 2; ++i)
        connect(findChild<QPushButton*>("hlp_" + QString::number(i)), &QPushButton::clicked, this,
                [this] { emit infoWanted(); });
    connect(infoUi_->cancel2, &QPushButton::clicked, this, [this] { emit closeWanted(); });

    // Filled before connecting, so the row that becomes current with the first item triggers no
    // handler.
    for (int e = 1; e <= presenter_.AshraeCount(); ++e) ui_->SelectOrt->addItem(Q(presenter_.AshraeName(e)));
    connect(ui_->SelectOrt, &QComboBox::currentIndexChanged, this, [this] { SelectOrt_Click(); });
    if (presenter_.AshraeCount() > 0) {
        ui_->SelectOrt->setCurrentIndex(0);
        ui_->WMO->setToolTip(Q(presenter_.text(kWmoTip, "WMO-nummer för stationen")));
    } else {
        // Without design data only the energy band's button leads there.
        ui_->Mode_0->hide();
    }
    for (int e = 1; e <= presenter_.EnergyCount(); ++e) ui_->EnergyList->addItem(Q(presenter_.EnergyName(e)));
    connect(ui_->EnergyList, &QComboBox::currentIndexChanged, this, [this] { EnergyList_Click(); });
    if (presenter_.EnergyCount() > 0) {
        ui_->EnergyList->setCurrentIndex(0);
        // Row 0 is current already and setCurrentIndex emits nothing, so the first values are
        // fetched by hand.
        EnergyList_Click();
    }
    ui_->OrtNamn->setText(Q(climate.MyClimate.Name));
}

OwnClimateReferenceViews::~OwnClimateReferenceViews() = default;

// Turns the view back into a button index: 0 for design, 1 for file and 2 for energy. For the last
// two fileDataWanted is emitted again.
void OwnClimateReferenceViews::refresh() { Mode_Click(view_ == ClimateDataPresenter::View::Design ? 0 : view_ == ClimateDataPresenter::View::File ? 1 : 2); }

void OwnClimateReferenceViews::Mode_Click(int index) {
    using View = ClimateDataPresenter::View;
    view_ = ClimateDataPresenter::ViewOf(index);
    // window() returns this widget itself while it has no parent window, and then there is no
    // title to set.
    if (QWidget* w = window(); w != this) w->setWindowTitle(Q(presenter_.Caption(view_)));
    ui_->RefBox->setVisible(view_ == View::Design);
    ui_->Relbox2->setVisible(view_ == View::Energy);
    ui_->MydataBox->setVisible(view_ == View::File);
    // The band's own size follows the one panel shown.
    ui_->band->invalidate();
    updateGeometry();
    if (view_ == View::Design) {
        // The design view ends here without fileDataWanted, as its rows hold the reference place
        // and not the file.
        SelectOrt_Click();
        return;
    }
    // The energy view shows the file's data too, so it is laid out as the
    // file view: a reference period over the file's figures would mislead.
    ui_->WMOL->setText(Q(presenter_.text(kWmoCaption, "WMO-nr")));
    // Done before the signal, so a directly connected slot finds the file rows already visible.
    showRows(presenter_.File(), true);
    emit fileDataWanted();
}

// With `file` true the rows are laid out for the loaded climate, otherwise for a design place. The
// flag is passed in because the energy view uses the file layout as well.
void OwnClimateReferenceViews::showRows(const ClimateDataPresenter::Rows& r, bool file) {
    ui_->WMO->setText(Q(r.wmo));
    ui_->Longitud->setText(Q(r.longitud));
    ui_->Latitud->setText(Q(r.latitud));
    ui_->Altitud->setVisible(r.altitud.has_value());
    ui_->Label18->setVisible(r.altitud.has_value());
    // Cleared when there is no altitude, so the figure of the previous place does not linger.
    ui_->Altitud->setText(r.altitud ? Q(*r.altitud) : QString());
    ui_->beskriv->setText(Q(r.beskriv));
    ui_->Dates->setText(Q(r.dates));
    ui_->Dates->setVisible(!file);
    ui_->Label19->setVisible(!file);
    // rows_ may be null, and then the site fields above are all that is filled.
    if (!rows_) return;
    // Rows 0, 3 and 10 get no text here; they are shown or hidden below. A label the caller's
    // widget lacks is skipped.
    for (int i : {1, 2, 5, 7, 9})
        if (auto* l = rows_->findChild<QLabel*>("TemperaturTimma_" + QString::number(i)))
            l->setText(Q(r.value[static_cast<std::size_t>(i)]));
    // The design data have no extremes, mean or degree hours.
    for (int i : {0, 3, 10})
        for (const char* name : {"TemperaturRubrik_", "TemperaturTimma_", "sortl_"})
            if (auto* w = rows_->findChild<QWidget*>(name + QString::number(i))) w->setVisible(file);
    if (auto* g = rows_->findChild<QWidget*>("GradDag")) g->setVisible(file);
}

void OwnClimateReferenceViews::SelectOrt_Click() {
    // A change of the list during another view must not replace the file's figures; Mode_Click
    // calls this again on entering the design view.
    if (view_ != ClimateDataPresenter::View::Design) return;
    showRows(presenter_.Design(ui_->SelectOrt->currentIndex() + 1), false);
}

void OwnClimateReferenceViews::EnergyList_Click() {
    const auto v = presenter_.Energy(ui_->EnergyList->currentIndex() + 1);
    // Searched for under info_, where the energy values are shown, so the panel is kept up to date
    // even while hidden.
    for (int i : {0, 1, 2, 5, 6})
        if (auto* l = info_->findChild<QLabel*>("EData_" + QString::number(i))) l->setText(Q(v[static_cast<std::size_t>(i)]));
}

}  // namespace kd7
