#include "climate/gui/sites/sel_ort_sveby.h"

#include "climate/standardyear/SVEBY16_DataClass.h"
#include "climate/gui/sites/SiteMap.h"
#include "session/ProjectSession.h"
#include "session/SiteSelection.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor ZoneColour(int zone) {
    switch (zone) {
    case 0: return QColor(255, 255, 65);
    case 1: return QColor(65, 149, 209);
    case 2: return QColor(65, 197, 125);
    case 3: return QColor(255, 65, 65);
    default: return QColor(255, 255, 255);
    }
}

}  // namespace

const SVEBY16_DataClass& sel_ort_sveby::sites() const { return s_.session.project().climate.standardYear.SvebySites; }

sel_ort_sveby::sel_ort_sveby(Services services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName("sel_ort_sveby");
    auto caption = [this](int n, const char* builtIn) { return Q(TextOrDefault(s_.text, n, builtIn)); };
    setWindowTitle(caption(16330, "Val av ort"));
    folders_ = ScanStandardClimateFolders(s_.climateDir);

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* orderRow = new QHBoxLayout;
    auto* byName = new QRadioButton(caption(16370, "Alfabetisk ordning"), this);
    byName->setObjectName("List_0");
    auto* southNorth = new QRadioButton(caption(16371, "Från söder till norr"), this);
    southNorth->setObjectName("List_1");
    byName->setChecked(true);
    orderRow->addWidget(byName);
    orderRow->addWidget(southNorth);
    left->addLayout(orderRow);
    list_ = new QListWidget(this);
    list_->setObjectName("Ortlista");
    left->addWidget(list_, 1);

    auto* yearFrame = new QGroupBox(caption(16372, "Klimatfilstyp"), this);
    yearFrame->setObjectName("Klimatfilstyp_frame");
    auto* yl = new QVBoxLayout(yearFrame);
    const QString testYear = caption(16374, "Sveby testår");
    const std::array<QString, 5> captions{caption(16373, "Normalår (typiskt klimat enligt Sveby)"), testYear + " 2015",
                                          testYear + " 2016", testYear + " 2018", testYear + " 2019"};
    auto* yearGroup = new QButtonGroup(this);
    bool missing = false;
    for (int i = 0; i < 5; ++i) {
        QString c = captions[static_cast<std::size_t>(i)];
        const bool present = folders_.yearPresent[static_cast<std::size_t>(i)];
        if (!present) c += " *", missing = true;
        auto* r = new QRadioButton(c, yearFrame);
        r->setObjectName(QString("ClimateTypeOption_%1").arg(i));
        r->setEnabled(present);
        yearGroup->addButton(r, i);
        yl->addWidget(r);
        years_[static_cast<std::size_t>(i)] = r;
    }
    auto* note = new QLabel(caption(16375, "* hittar inte klimatfiler för detta år"), yearFrame);
    note->setObjectName("Hikf_Label");
    note->setVisible(missing);
    yl->addWidget(note);
    left->addWidget(yearFrame);

    auto* frame = new QGroupBox(caption(16332, "Vald ort"), this);
    frame->setObjectName("VOrtF");
    frame_ = frame;
    auto* grid = new QGridLayout(frame);
    auto value = [frame](const char* n) {
        auto* l = new QLabel(frame);
        l->setObjectName(n);
        l->setAutoFillBackground(true);
        return l;
    };
    name_ = value("OrtNamnet");
    lan_ = value("Lan");
    bbr_ = value("BBR");
    latLong_ = value("LatLong");
    file_ = value("FileN");
    grid->addWidget(name_, 0, 0, 1, 2);
    const std::array<std::pair<QString, QLabel*>, 4> rows{{{caption(16376, "Län"), lan_},
                                                           {caption(16377, "BBR-zon"), bbr_},
                                                           {caption(16378, "Latitud och longitud"), latLong_},
                                                           {caption(16379, "Filnamn"), file_}}};
    for (int r = 0; r < 4; ++r) {
        auto* cap = new QLabel(rows[static_cast<std::size_t>(r)].first, frame);
        cap->setObjectName(QString("Label4_%1").arg(r));
        cap->setAutoFillBackground(true);
        grid->addWidget(cap, r + 1, 0);
        grid->addWidget(rows[static_cast<std::size_t>(r)].second, r + 1, 1);
    }
    left->addWidget(frame);

    auto* special = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        const bool named = i < static_cast<int>(folders_.specialSites.size());
        auto* b = new QPushButton(named ? Q(folders_.specialSites[static_cast<std::size_t>(i)]) : QString("-"), this);
        b->setObjectName(QString("SpecialSite_%1").arg(i));
        b->setEnabled(named);
        connect(b, &QPushButton::clicked, this, [this, i] { chooseSpecial(i); });
        special->addWidget(b);
    }
    auto* download = new QPushButton(caption(16380, "Ladda ner klimat"), this);
    download->setObjectName("DownloadClimate");
    special->addWidget(download);
    left->addLayout(special);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(caption(286, "&OK"), this);
    ok_->setObjectName("ok");
    auto* cancel = new QPushButton(caption(5020, "&Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    left->addLayout(buttons);
    top->addLayout(left, 1);

    karta_ = new SiteMap(9.6, 69.5, 26.2, 55.1, this);
    karta_->setObjectName("Karta");
    top->addWidget(karta_, 1);
    karta_->clicked = [this](double x, double y) {
        const int site = sites().SelSiteFromLatAndLong(static_cast<float>(y), static_cast<float>(x));
        for (std::size_t r = 0; r < order_.size(); ++r)
            if (order_[r] == site) list_->setCurrentRow(static_cast<int>(r));
    };

    connect(byName, &QRadioButton::clicked, this, [this] { fillList(false); });
    connect(southNorth, &QRadioButton::clicked, this, [this] { fillList(true); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(order_.size())) showSite(order_[static_cast<std::size_t>(row)]);
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(download, &QPushButton::clicked, this, [this] {
        // There is nothing to download from: tell where the files go and which years are here.
        auto text = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
        std::string t = text(9204) + "\n" + s_.climateDir.string() + "\n";
        const std::array<const char*, 4> y{"2015", "2016", "2018", "2019"};
        for (int i = 1; i <= 4; ++i)
            t += text(9205) + y[static_cast<std::size_t>(i - 1)] + ": " +
                 text(folders_.yearPresent[static_cast<std::size_t>(i)] ? 9206 : 9207) + "\n";
        s_.session.services().ui.message(t, TextOrDefault(s_.text, 16380, "Ladda ner klimat"), MessageIcon::Information);
    });

    fillList(false);
    ok_->setEnabled(false);
    const ClimateState& c = s_.session.project().climate;
    const int year = ShownStandardYear(c.standardYear.Kl_SvebyYear, folders_);
    if (c.tables.Kl_SvebyNr > 0) {
        for (std::size_t r = 0; r < order_.size(); ++r)
            if (order_[r] == c.tables.Kl_SvebyNr) list_->setCurrentRow(static_cast<int>(r));
    } else {
        frame_->setVisible(false);
    }
    years_[static_cast<std::size_t>(year >= 0 && year <= 4 ? year : 0)]->setChecked(true);
}

int sel_ort_sveby::shownYear() const {
    for (int i = 0; i < 5; ++i)
        if (years_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

void sel_ort_sveby::fillList(bool southToNorth) {
    const SVEBY16_DataClass& t = sites();
    std::vector<float> lat;
    for (int i = 1; i <= t.NrOfSite; ++i) lat.push_back(t.Latitude(i));
    order_ = StandardSiteOrder(lat, southToNorth);
    list_->blockSignals(true);
    list_->clear();
    int selected = -1;
    for (std::size_t r = 0; r < order_.size(); ++r) {
        list_->addItem(Q(t.SiteName(order_[r], 0)));
        if (order_[r] == site_) selected = static_cast<int>(r);
    }
    list_->setCurrentRow(selected);
    list_->blockSignals(false);
    std::vector<SiteMap::Dot> dots;
    for (int i = 1; i <= t.NrOfSite; ++i) dots.push_back({t.Longitud(i), t.Latitude(i)});
    karta_->setDots(std::move(dots), 0.2);
}

void sel_ort_sveby::showSite(int site) {
    const SVEBY16_DataClass& t = sites();
    site_ = site;
    const SiteMap::Dot d{t.Longitud(site), t.Latitude(site)};
    karta_->setHighlight(&d, 0.3);
    name_->setText(Q(t.SiteName(site, 0)));
    lan_->setText(Q(t.Lan(site)));
    const int zone = static_cast<int>(t.BBR(site));
    bbr_->setText(QString::number(zone));
    latLong_->setText(QString::number(t.Latitude(site), 'f', 2) + " : " + QString::number(t.Longitud(site), 'f', 2));
    file_->setText(Q(t.FileName(site, 0)));
    for (QLabel* l : {bbr_, findChild<QLabel*>("Label4_1")}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ZoneColour(zone));
        l->setPalette(p);
    }
    frame_->setVisible(true);
    ok_->setEnabled(true);
}

void sel_ort_sveby::chooseSpecial(int i) {
    if (i >= static_cast<int>(folders_.specialSites.size())) return;
    const SiteChoiceOutcome out =
        ChooseStandardClimateSite(s_.session, i + 1, -1, folders_.specialSites[static_cast<std::size_t>(i)]);
    if (out == SiteChoiceOutcome::Refused) return;
    QDialog::accept();
    if (s_.afterCalculation) s_.afterCalculation();
}

void sel_ort_sveby::accept() {
    if (site_ < 1) return;
    const SiteChoiceOutcome out = ChooseStandardClimateSite(s_.session, site_, shownYear());
    if (out == SiteChoiceOutcome::Refused) return;  // the loader said why; the window stays
    QDialog::accept();
    if (s_.afterCalculation) s_.afterCalculation();
}

}  // namespace kd7
