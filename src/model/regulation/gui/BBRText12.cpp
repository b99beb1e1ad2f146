#include "model/regulation/gui/BBRText12.h"

#include "model/regulation/UmWithBridges.h"
#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr const char* kRuleSets[kRuleSetCount] = {"SVERIGE BBR 15",       "SVERIGE BBR 16(2010)", "SVERIGE BBR 19(2011)",
                                                  "SVERIGE BBR 20(2013)", "SVERIGE BBR 21(2014)", "SVERIGE BBR 22(2015)",
                                                  "SVERIGE BBR 24(2016)", "ESTLAND"};
constexpr const char* kTypes[6] = {"Småhus",  "Småhus mindre än 50m²", "Flerbostadshus",
                                   "Flerbostadshus med lägenheter mindre än 35m²", "Lokaler",
                                   "Lokaler mindre än 50m²"};
constexpr int kPrintButton = 9054, kPrintFailed = 9055, kNoPage = 9056, kPrintWindowButton = 9029;

BBRText12Facts::Periods PartOf(const FysikalClass* q) {
    if (!q) return {};
    return {q->Ene(0), q->Ene(1), q->Ene(2)};
}
}  // namespace

BBRText12Facts BBRText12FactsOf(const KD7module& p, UserDialogs& ui) {
    BBRText12Facts f;
    f.Bv_Totalyta = p.building.Bv_Totalyta;
    f.BuildingUm = CalcUmWithBridges(p.building, p.envelope.MyUm, ui);
    // The run's supply set holds the units' energies of the last calculation.
    const Primärenergi& supply = p.results.ResultsCurrent ? p.run.SupplyRun.EnergySupply : p.supply.EnergySupply;
    f.InstalledElectric = BBRText12Presenter::InstalledElecticalPower(p.supply.EnergySupply);
    // The run's mean outdoor-air flows of the three flow bases.
    f.RegulationFlows = {p.run.Bv_RegFlows(0), p.run.Bv_RegFlows(3), p.run.Bv_RegFlows(6)};
    f.ClimateName = p.climate.tables.MyClimate.Name;
    f.CoolFactor = p.ventilation.Bv_CoolFactor(std::clamp<int>(p.run.USERDAY_I, 1, 2));
    const int site = p.climate.tables.Kl_SvebyNr;
    if (site > 0) f.SiteZone = static_cast<int>(p.climate.standardYear.SvebySites.BBR(site));
    const ResultatClass& y = p.results.YearResultSet;
    f.CoolMachDi = PartOf(y.CoolMachDi());
    f.CoolMachWaterDi = PartOf(y.CoolMachWaterDi());
    f.CoolMachEl = PartOf(y.CoolMachEl());
    f.CoolMachWaterEl = PartOf(y.CoolMachWaterEl());
    f.LightPart = PartOf(y.LightPart());
    f.AuxPart = PartOf(y.AuxPart());
    f.FanPart = PartOf(y.FanPart());
    f.ExtraEl = PartOf(y.ExtraEl());
    f.SolCellPart = PartOf(y.SolCellPart());
    f.HeatRad = PartOf(y.HeatRad());
    f.HeatBatt = PartOf(y.HeatBatt());
    f.HotWater = PartOf(y.HotWater());
    f.CoolTotal = PartOf(y.CoolTotal());
    for (int k = 1; k <= supply.UnitNr; ++k) {
        const auto u = supply.Unit(k);
        if (!u || u->Heater_Nr == 14) continue;  // solar cells produce no heat
        BBRText12Facts::HeatUnit h;
        h.Sort = u->Sort;
        for (int j = 1; j <= 3; ++j) h.use[static_cast<std::size_t>(j - 1)] = supply.Energy(0, j, 3, k);
        f.HeatUnits.push_back(h);
    }
    return f;
}

BBRText12::BBRText12(KD7module& project, UserDialogs& ui, NumericInputContext numbers,
                     BBRText12Presenter::Texts texts, QWidget* parent)
    : QDialog(parent), project_(project), ui_(ui), texts_(texts),
      p_(std::make_unique<BBRText12Presenter>(std::move(numbers), texts)) {
    setObjectName("BBRText12");
    setWindowTitle("Specifik energianvändning");
    auto T = [this](int n) { return Q(texts_ ? texts_(n) : std::string()); };
    auto* top = new QHBoxLayout(this);
    // "?" buttons: each shows its help text for ten seconds.
    auto helpButton = [this](int i, QWidget* parentBox) {
        auto* b = new QPushButton("?", parentBox);
        b->setObjectName(QString("Help_%1").arg(i));
        b->setFixedWidth(26);
        helpButtons_[static_cast<std::size_t>(i)] = b;
        return b;
    };
    auto* left = new QVBoxLayout;
    top->addLayout(left);

    // Rule set.
    auto* ruleBox = new QGroupBox("Regelverk", this);
    auto* rl = new QVBoxLayout(ruleBox);
    site_ = new QComboBox(ruleBox);
    site_->setObjectName("Site");
    for (const char* r : kRuleSets) site_->addItem(Q(r));
    showType_ = new QLabel(ruleBox);
    rl->addWidget(site_);
    rl->addWidget(showType_);
    rl->addWidget(helpButton(0, ruleBox), 0, Qt::AlignRight);
    left->addWidget(ruleBox);

    // Zone.
    auto* zoneBox = new QGroupBox("Klimatzon", this);
    zoneBox->setObjectName("ZonSelCH");
    auto* zl = new QVBoxLayout(zoneBox);
    for (int i = 0; i < 4; ++i) {
        zon_[static_cast<std::size_t>(i)] = new QRadioButton(zoneBox);
        zon_[static_cast<std::size_t>(i)]->setObjectName(QString("ZonSel_%1").arg(i));
        auto* line = new QHBoxLayout;
        auto* swatch = new QLabel(zoneBox);
        swatch->setObjectName(QString("Picture3_%1").arg(i));
        swatch->setFixedSize(14, 14);
        swatch->setAutoFillBackground(true);
        swatch->hide();
        swatches_[static_cast<std::size_t>(i)] = swatch;
        line->addWidget(swatch);
        line->addWidget(zon_[static_cast<std::size_t>(i)], 1);
        zl->addLayout(line);
    }
    zonD_ = new QLabel(zoneBox);
    zonD_->setObjectName("ZonD");
    zl->addWidget(zonD_);
    zl->addWidget(helpButton(3, zoneBox), 0, Qt::AlignRight);
    left->addWidget(zoneBox);

    // Building type.
    auto* typeBox = new QGroupBox("Byggnadstyp", this);
    typeBox->setObjectName("BuildingTypesCH");
    auto* tl = new QVBoxLayout(typeBox);
    types_[0] = new QRadioButton("Lokalbyggnad", typeBox);
    types_[1] = new QRadioButton("Bostadshus", typeBox);
    combo_ = new QComboBox(typeBox);
    combo_->setObjectName("BuildType_Combo");
    for (const char* t : kTypes) combo_->addItem(Q(t));
    tl->addWidget(types_[0]);
    tl->addWidget(types_[1]);
    tl->addWidget(combo_);
    tl->addWidget(helpButton(1, typeBox), 0, Qt::AlignRight);
    electric_ = new QCheckBox(typeBox);
    electric_->setObjectName("ElectricHeat");
    tl->addWidget(electric_);
    tl->addWidget(helpButton(2, typeBox), 0, Qt::AlignRight);
    left->addWidget(typeBox);

    // Air flow, power and shares.
    auto* flowBox = new QGroupBox("Uteluftsflöde", this);
    flowBox->setObjectName("FlowSelCH_0");
    auto* fl = new QGridLayout(flowBox);
    const char* flows[4] = {"för uppvärmningsperiod", "när värme aktivt behöver tillföras", "vid uppvärmningsbehov",
                            "matat in eget värde"};
    for (int i = 0; i < 4; ++i) {
        flow_[static_cast<std::size_t>(i)] = new QRadioButton(flows[i], flowBox);
        fl->addWidget(flow_[static_cast<std::size_t>(i)], i, 0, 1, 2);
    }
    fl->addWidget(helpButton(7, flowBox), 0, 2, Qt::AlignRight);
    auto edit = [&](QWidget* parentBox, const char* name) {
        auto* e = new QLineEdit(parentBox);
        e->setObjectName(name);
        e->setMaximumWidth(90);
        return e;
    };
    avFlow_ = edit(flowBox, "AvFlow");
    q_ = edit(flowBox, "q");
    power_ = edit(flowBox, "InstallPower");
    atemp_ = edit(flowBox, "Atemp");
    myCool_ = edit(flowBox, "MyCool");
    same_ = new QCheckBox("Samma som nedanstående", flowBox);
    lock_ = new QCheckBox("Lås värdet", flowBox);
    edit_ = new QCheckBox("Edit", flowBox);
    fl->addWidget(new QLabel("Medelflöde [l/s,m²]", flowBox), 4, 0);
    fl->addWidget(avFlow_, 4, 1);
    fl->addWidget(new QLabel("maxflöde vid DVUT [l/s,m²]", flowBox), 5, 0);
    fl->addWidget(q_, 5, 1);
    fl->addWidget(same_, 5, 2);
    fl->addWidget(new QLabel("Installerad eleffekt [kW]", flowBox), 6, 0);
    fl->addWidget(power_, 6, 1);
    fl->addWidget(lock_, 6, 2);
    fl->addWidget(new QLabel("ytan ATemp [m²]", flowBox), 7, 0);
    fl->addWidget(atemp_, 7, 1);
    fl->addWidget(edit_, 7, 2);
    fl->addWidget(new QLabel("Frikyla från egen anläggning [kWh/m²]", flowBox), 8, 0);
    fl->addWidget(myCool_, 8, 1);
    left->addWidget(flowBox);

    auto* shareBox = new QGroupBox(this);
    shareBox->setObjectName("LightPartSelCH");
    auto* sl = new QGridLayout(shareBox);
    light_ = edit(shareBox, "LightPartFVal");
    aux_ = edit(shareBox, "AuxPartFVal");
    lightLa_ = new QLabel(shareBox);
    lightLa_->setObjectName("LightPartSelLa");
    lightLa_->setWordWrap(true);
    auxLa_ = new QLabel(shareBox);
    auxLa_->setWordWrap(true);
    sl->addWidget(new QLabel(T(7429) + " [%]", shareBox), 0, 0);
    sl->addWidget(light_, 0, 1);
    sl->addWidget(helpButton(5, shareBox), 0, 2);
    sl->addWidget(lightLa_, 1, 0, 1, 2);
    sl->addWidget(new QLabel(T(7430) + " [%]", shareBox), 2, 0);
    sl->addWidget(aux_, 2, 1);
    sl->addWidget(helpButton(6, shareBox), 2, 2);
    sl->addWidget(auxLa_, 3, 0, 1, 2);
    help2_ = new QCheckBox("Visa BBR's krav för denna byggnad", shareBox);
    prim_ = new QCheckBox("Använd data från värmeproducerande enheter", shareBox);
    prim_->setObjectName("Primenergy");
    sl->addWidget(help2_, 4, 0, 1, 2);
    sl->addWidget(helpButton(4, shareBox), 4, 2);
    sl->addWidget(prim_, 5, 0, 1, 2);
    left->addWidget(shareBox);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    cancel_ = new QPushButton("Avbryt", this);
    print_ = new QPushButton(T(kPrintButton), this);
    print_->setObjectName("CmdPrint");
    printWindow_ = new QPushButton(T(kPrintWindowButton), this);
    printWindow_->setObjectName("Print");
    showSetting_ = new QPushButton("Inställningar", this);
    showSetting_->setObjectName("ShowSetting");
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(print_);
    buttons->addWidget(printWindow_);
    buttons->addWidget(showSetting_);
    left->addLayout(buttons);
    viewInfo_ = new QPushButton("Information BBR19", this);
    viewInfo_->setObjectName("ViewInfo");
    left->addWidget(viewInfo_);
    web_ = new QPushButton("Gå till boverkets hemsida om BBR", this);
    web_->setObjectName("ViewInfo_BBR");
    left->addWidget(web_);
    connect(web_, &QPushButton::clicked, this, [this, T] {
        // Only a web page opens; an address that is none is told, never started.
        if (!browser_ || !IsWebPageAddress(page_) || !browser_->OpenPage(page_))
            ui_.message(S(T(kNoPage)) + page_, "KD7", MessageIcon::Information);
    });
    helpBox_ = new QLabel(this);
    helpBox_->setObjectName("Helpruta");
    helpBox_->setWordWrap(true);
    helpBox_->setFrameShape(QFrame::Box);
    helpBox_->hide();
    left->addWidget(helpBox_);
    left->addStretch();

    // The printable area: requirement and energy table.
    picBox_ = new QFrame(this);
    picBox_->setObjectName("PicBox");
    picBox_->setFrameShape(QFrame::Box);
    picBox_->setAutoFillBackground(true);
    QPalette pal = picBox_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    picBox_->setPalette(pal);
    auto* g = new QGridLayout(picBox_);
    int line = 0;
    head_ = new QLabel(picBox_);
    QFont bold = head_->font();
    bold.setBold(true);
    head_->setFont(bold);
    g->addWidget(head_, line++, 0, 1, 5);
    typeLa_ = new QLabel(picBox_);
    zoneLa_ = new QLabel(picBox_);
    g->addWidget(typeLa_, line++, 0, 1, 5);
    g->addWidget(zoneLa_, line++, 0, 1, 5);
    for (auto& row : cells_)
        for (auto& c : row) {
            c = new QLabel(picBox_);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    auto group = [&](const QString& title) {
        auto* l = new QLabel(title, picBox_);
        l->setFont(bold);
        g->addWidget(l, line, 0);
        g->addWidget(new QLabel("Totalt", picBox_), line, 1, Qt::AlignRight);
        g->addWidget(new QLabel("Dagtid", picBox_), line, 2, Qt::AlignRight);
        g->addWidget(new QLabel("Natttid", picBox_), line, 3, Qt::AlignRight);
        g->addWidget(new QLabel("[kWh/m²]", picBox_), line, 4);
        ++line;
        return l;
    };
    auto row = [&](int r, const char* caption, bool yearOnly = false) {
        rowCaption_[static_cast<std::size_t>(r)] = new QLabel(Q(caption), picBox_);
        g->addWidget(rowCaption_[static_cast<std::size_t>(r)], line, 0);
        for (int c = 0; c < (yearOnly ? 1 : 3); ++c) g->addWidget(cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], line, 1 + c);
        ++line;
    };
    group("Värmeenergi");
    row(10, "Radiatorvärme");
    row(11, "Värmning av tilluft");
    row(12, "Varmvatten");
    row(14, "Summa");
    group("Kylenergi");
    row(16, "Fjärrkyla", true);
    row(20, "Egenproducerad kyla", true);
    row(17, "Summa", true);
    group("Fastighetsel");
    row(0, "Kylmaskin vattenkrets");
    row(1, "Kylmaskin luftkyla");
    row(2, "Belysning");
    row(3, "Maskiner");
    row(4, "Fläktar");
    row(5, "Extra elförbrukare");
    row(19, "Solceller", true);
    row(18, "Summa", true);
    row(6, "Summa");
    userEl_ = group(T(7426));
    row(7, "Maskiner");
    row(8, "Belysning");
    row(9, "Summa");
    group("Specifik energianvändning");
    row(13, "Specifik energianvändning");
    req_ = new QLabel(picBox_);
    req_->setObjectName("Spec15");
    reqValue_ = new QLabel(picBox_);
    reqValue_->setObjectName("Value0_15");
    reqValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(req_, line, 0);
    g->addWidget(reqValue_, line++, 1);
    for (auto& l : flowLa_) {
        l = new QLabel(picBox_);
        g->addWidget(l, line++, 0, 1, 5);
    }
    for (auto& l : mx_) {
        l = new QLabel(picBox_);
        g->addWidget(l, line++, 0, 1, 5);
    }
    um_ = new QLabel(picBox_);
    powerLine_ = new QLabel(picBox_);
    g->addWidget(um_, line++, 0, 1, 5);
    g->addWidget(powerLine_, line++, 0, 1, 5);
    top->addWidget(picBox_, 1);

    // The two requirement panels, over the printable area while shown.
    for (int k = 0; k < 2; ++k) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString("BBRTEXTLOKALER_%1").arg(k));
        panel->setFrameShape(QFrame::Box);
        panel->setAutoFillBackground(true);
        auto* pl = new QVBoxLayout(panel);
        reqText_[static_cast<std::size_t>(k)] = new QLabel(panel);
        reqText_[static_cast<std::size_t>(k)]->setWordWrap(true);
        pl->addWidget(reqText_[static_cast<std::size_t>(k)]);
        // Each panel offers the other kind: `HelpOk` 3 "Visa för lokaler"
        // on the dwellings' panel, 4 "Visa för bostäder" on the premises'.
        auto* other = new QPushButton(k == 0 ? "Visa för bostäder" : "Visa för lokaler", panel);
        other->setObjectName(k == 0 ? "HelpOk_4" : "HelpOk_3");
        helpOk_[static_cast<std::size_t>(1 - k)] = other;
        pl->addStretch();
        auto* row = new QHBoxLayout;
        auto* close = new QPushButton("OK", panel);
        close->setObjectName(QString("HelpOk_0_%1").arg(k));
        connect(close, &QPushButton::clicked, this, [this] { helpOk(0); });
        row->addStretch();
        row->addWidget(other);
        row->addWidget(close);
        pl->addLayout(row);
        panel->hide();
        reqPanel_[static_cast<std::size_t>(k)] = panel;
    }
    connect(helpOk_[0], &QPushButton::clicked, this, [this] { helpOk(3); });
    connect(helpOk_[1], &QPushButton::clicked, this, [this] { helpOk(4); });

    // The information panels, each over the whole window with "Avbryt".
    for (int k = 0; k < 2; ++k) {
        auto* panel = new QFrame(this);
        panel->setObjectName(k == 0 ? "Lokalinfo" : "BostadInfo");
        panel->setFrameShape(QFrame::Box);
        panel->setAutoFillBackground(true);
        auto* pl = new QVBoxLayout(panel);
        infoText_[static_cast<std::size_t>(k)] = new QLabel(panel);
        infoText_[static_cast<std::size_t>(k)]->setWordWrap(true);
        pl->addWidget(infoText_[static_cast<std::size_t>(k)]);
        pl->addStretch();
        auto* close = new QPushButton("Avbryt", panel);
        close->setObjectName(k == 0 ? "LokalinfoCommand" : "BostadInfoCommand");
        pl->addWidget(close, 0, Qt::AlignRight);
        connect(close, &QPushButton::clicked, panel, &QWidget::hide);
        infoClose_[static_cast<std::size_t>(k)] = close;
        panel->hide();
        infoPanel_[static_cast<std::size_t>(k)] = panel;
    }
    connect(viewInfo_, &QPushButton::clicked, this, [this] {
        const int k = p_->InfoPanel();
        fillPanel(infoPanel_[static_cast<std::size_t>(k)], infoText_[static_cast<std::size_t>(k)], k);
        infoPanel_[static_cast<std::size_t>(k)]->setGeometry(rect());
        infoPanel_[static_cast<std::size_t>(k)]->raise();
        infoPanel_[static_cast<std::size_t>(k)]->show();
    });

    // The settings panel: the site's map zones; its OK writes the check data
    // and the stored zone back to the map, and the window stays open.
    settings_ = new QFrame(this);
    settings_->setObjectName("Settings");
    settings_->setFrameShape(QFrame::Box);
    settings_->setAutoFillBackground(true);
    {
        auto* sl2 = new QVBoxLayout(settings_);
        settingsText_ = new QLabel(settings_);
        settingsText_->setWordWrap(true);
        sl2->addWidget(settingsText_);
        auto* row = new QHBoxLayout;
        okSettings_ = new QPushButton("OK", settings_);
        okSettings_->setObjectName("OK_Settings");
        auto* back = new QPushButton("Avbryt", settings_);
        row->addStretch();
        row->addWidget(okSettings_);
        row->addWidget(back);
        sl2->addLayout(row);
        connect(back, &QPushButton::clicked, settings_, &QWidget::hide);
    }
    settings_->hide();
    connect(showSetting_, &QPushButton::clicked, this, [this] {
        settingsText_->setText(Q("Klimatzon på 2006 års karta: " + std::to_string(p_->SiteZone2006()) +
                                 "\nKlimatzon på 2008 års karta: " + std::to_string(p_->SiteZone2008()) +
                                 "\n\nOK skriver in vald zon och kontrolldata; fönstret är kvar öppet."));
        settings_->adjustSize();
        settings_->move((width() - settings_->width()) / 2, (height() - settings_->height()) / 2);
        settings_->raise();
        settings_->show();
    });
    connect(okSettings_, &QPushButton::clicked, this, [this] { settingsOk(); });

    // The help box and the requirement panels close by themselves at the
    // timer's tick: 10 s after the window opened, then 10 s after a "?".
    helpTimer_ = new QTimer(this);
    helpTimer_->setSingleShot(true);
    helpTimer_->setInterval(10000);
    connect(helpTimer_, &QTimer::timeout, this, [this] { helpOk(0); });
    for (int i = 0; i < 8; ++i)
        connect(helpButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            // A running timer keeps its count.
            if (!helpTimer_->isActive()) helpTimer_->start();
            helpBox_->setText(Q(p_->HelpText(i, S(helpBox_->text()))));
            if (i == 4) {
                const int k = p_->RequirementPanelShown();
                fillPanel(reqPanel_[static_cast<std::size_t>(k)], reqText_[static_cast<std::size_t>(k)], k);
                reqPanel_[static_cast<std::size_t>(k)]->setGeometry(picBox_->geometry());
                reqPanel_[static_cast<std::size_t>(k)]->raise();
                reqPanel_[static_cast<std::size_t>(k)]->show();
            } else if (i != 7) {
                helpBox_->show();
            }
        });
    helpTimer_->start();

    // Handlers: each sets the choice and evaluates once.
    connect(site_, &QComboBox::activated, this, [this](int i) {
        if (busy_) return;
        readTexts();
        p_->ChooseRuleSet(i);
        evaluate();
    });
    for (int i = 0; i < 4; ++i)
        connect(zon_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (busy_) return;
            readTexts();
            p_->ChooseZone(i);
            evaluate();
        });
    for (int i = 0; i < 2; ++i)
        connect(types_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (busy_) return;
            readTexts();
            p_->ChooseBuildingTypes(i);
            evaluate();
        });
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        if (busy_) return;
        readTexts();
        p_->ChooseCombo(i);
        evaluate();
    });
    for (int i = 0; i < 4; ++i)
        connect(flow_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (busy_) return;
            readTexts();
            p_->ChooseFlow(i);
            evaluate();
        });
    auto recompute = [this] {
        if (busy_) return;
        readTexts();
        p_->BuildingTypeAuto();
        evaluate();
    };
    for (QCheckBox* b : {electric_, help2_, prim_, lock_, edit_, same_}) connect(b, &QCheckBox::toggled, this, recompute);
    for (QLineEdit* e : {power_, atemp_, q_, avFlow_, myCool_, light_, aux_})
        connect(e, &QLineEdit::textEdited, this, recompute);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, [this] { printAsked(PrintArea::Values); });
    connect(printWindow_, &QPushButton::clicked, this, [this] { printAsked(PrintArea::Window); });

    p_->Load(project_.regulation, project_.RegulationCheck.Version, BBRText12FactsOf(project_, ui_));
    viewInfo_->setVisible(p_->InfoVisible());
    evaluate();
}

BBRText12::~BBRText12() = default;

void BBRText12::helpOk(int index) {
    helpTimer_->stop();
    helpTimer_->setInterval(10000);
    if (index >= 0 && index <= 2) {
        helpBox_->hide();
        for (QFrame* f : reqPanel_) f->hide();
        return;
    }
    if (index != 3 && index != 4) return;
    const int k = index == 3 ? 0 : 1;
    fillPanel(reqPanel_[static_cast<std::size_t>(k)], reqText_[static_cast<std::size_t>(k)], k);
    reqPanel_[static_cast<std::size_t>(k)]->setGeometry(picBox_->geometry());
    reqPanel_[static_cast<std::size_t>(1 - k)]->hide();
    reqPanel_[static_cast<std::size_t>(k)]->raise();
    reqPanel_[static_cast<std::size_t>(k)]->show();
}

void BBRText12::fillPanel(QFrame*, QLabel* body, int kind) {
    QString text;
    const auto lines = p_->RequirementPanel(kind);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) text += "<b>" + Q(lines[i]).toHtmlEscaped() + "</b>";
        else text += "<br>" + Q(lines[i]).toHtmlEscaped();
    }
    body->setTextFormat(Qt::RichText);
    body->setText(text);
}

void BBRText12::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    for (QFrame* f : infoPanel_)
        if (f && f->isVisible()) f->setGeometry(rect());
}

void BBRText12::settingsOk() {
    readTexts();
    p_->BuildingTypeAuto();
    RegulationInput stored = project_.regulation;
    const std::string message = p_->SettingsOk(stored);
    if (!message.empty()) ui_.message(message, "", MessageIcon::Information);
    viewInfo_->setVisible(p_->InfoVisible());
    settings_->hide();
    const bool changed = !(stored == project_.regulation);
    project_.regulation = stored;
    show_();
    if (changed) emit checkDataStored();
}

void BBRText12::Refresh() {
    p_->SetFacts(BBRText12FactsOf(project_, ui_));
    readTexts();
    p_->BuildingTypeAuto();
    evaluate();
}

void BBRText12::SetRegulationPage(WebBrowser* browser, std::string address) {
    browser_ = browser;
    page_ = std::move(address);
}

void BBRText12::readTexts() {
    BBRText12Choice& c = p_->choice();
    c.InstallPower = S(power_->text());
    c.Atemp = S(atemp_->text());
    c.q = S(q_->text());
    c.AvFlow = S(avFlow_->text());
    c.MyCool = S(myCool_->text());
    c.LightPartFVal = S(light_->text());
    c.AuxPartFVal = S(aux_->text());
    c.ElectricHeat = electric_->isChecked();
    c.BBRhelp = help2_->isChecked();
    c.Primenergy = prim_->isChecked();
    c.PowerFromSupply = lock_->isChecked();
    c.AtempTyped = edit_->isChecked();
    c.qsame = same_->isChecked();
    if (c.FlowChoice == 3) c.MeanAirFlow = static_cast<float>(p_->Num(c.AvFlow));
}

void BBRText12::evaluate() {
    ++evaluations_;
    show_();
    const std::string notice = p_->View().Notice;
    if (!notice.empty()) ui_.message(notice, "KD7", MessageIcon::Information);
}

void BBRText12::show_() {
    busy_ = true;
    const BBRText12View& v = p_->View();
    const BBRText12Choice& c = p_->choice();
    site_->setCurrentIndex(c.RuleSet);
    showType_->setText(Q(v.ShowType));
    for (std::size_t i = 0; i < 4; ++i) {
        zon_[i]->setText(Q(v.ZoneCaption[i]));
        zon_[i]->setVisible(v.ZoneVisible[i]);
    }
    // Radio buttons of one box exclude each other only while one is checked.
    for (auto* z : zon_) z->setAutoExclusive(false);
    for (std::size_t i = 0; i < 4; ++i) zon_[i]->setChecked(static_cast<int>(i) == c.ZoneIndex);
    for (auto* z : zon_) z->setAutoExclusive(true);
    zonD_->setVisible(v.ZoneNumberVisible);
    zonD_->setText(Q(v.ZoneNumberText));
    auto paint = [](QLabel* l, unsigned rgb) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(rgb));
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
    };
    zonD_->setAutoFillBackground(true);
    paint(zonD_, BBRText12Presenter::BBRCOLOR(c.ZoneIndex));
    // A rule set without a map of its own keeps the swatches shown before.
    if (v.MapKind >= 0) {
        const auto colours = BBRText12Presenter::MapSwatches(v.MapKind);
        for (std::size_t i = 0; i < 4; ++i) {
            swatches_[i]->setVisible(colours[i] != 0);
            if (colours[i] != 0) paint(swatches_[i], colours[i]);
        }
    }
    for (auto* t : types_) {
        t->setVisible(v.OptionsVisible);
        t->setAutoExclusive(false);
    }
    types_[0]->setChecked(c.BuildingTypes == 0);
    types_[1]->setChecked(c.BuildingTypes == 1);
    for (auto* t : types_) t->setAutoExclusive(true);
    combo_->setVisible(v.ComboVisible);
    combo_->setCurrentIndex(c.BuildingTypeCode >= 0 && c.BuildingTypeCode <= 5 ? c.BuildingTypeCode : -1);
    for (auto* f : flow_) f->setAutoExclusive(false);
    for (std::size_t i = 0; i < 4; ++i) flow_[i]->setChecked(static_cast<int>(i) == c.FlowChoice);
    for (auto* f : flow_) f->setAutoExclusive(true);
    electric_->setText(Q(v.ElectricHeatCaption));
    electric_->setChecked(c.ElectricHeat);
    help2_->setChecked(c.BBRhelp);
    prim_->setChecked(c.Primenergy);
    lock_->setChecked(c.PowerFromSupply);
    edit_->setChecked(c.AtempTyped);
    same_->setChecked(c.qsame);
    auto text = [](QLineEdit* e, const std::string& t) {
        if (S(e->text()) != t) e->setText(Q(t));
    };
    text(power_, c.InstallPower);
    text(atemp_, c.Atemp);
    text(q_, c.q);
    text(avFlow_, c.AvFlow);
    text(myCool_, c.MyCool);
    text(light_, c.LightPartFVal);
    text(aux_, c.AuxPartFVal);
    power_->setEnabled(v.InstallPowerEnabled);
    atemp_->setEnabled(v.AtempEnabled);
    q_->setEnabled(v.qEnabled);
    avFlow_->setEnabled(v.AvFlowEnabled);
    lightLa_->setText(Q(v.LightPartSelLa));
    auxLa_->setText(Q(v.AuxPartSelLa));

    head_->setText(Q(v.Dayc3) + "   (" + Q(v.ShowType) + ")");
    typeLa_->setText(Q(v.BuildingTypesLa));
    zoneLa_->setText(Q(v.ZonSelLa));
    userEl_->setText(Q(v.Dayc7));
    for (std::size_t r = 0; r < cells_.size(); ++r)
        for (std::size_t k = 0; k < 3; ++k) cells_[r][k]->setText(Q(v.Cell[r][k]));
    for (int r : {20}) {
        rowCaption_[static_cast<std::size_t>(r)]->setVisible(v.OwnCoolingVisible);
        cells_[static_cast<std::size_t>(r)][0]->setVisible(v.OwnCoolingVisible);
    }
    rowCaption_[18]->setVisible(v.Estonian);
    cells_[18][0]->setVisible(v.Estonian);
    rowCaption_[6]->setText(v.Estonian ? Q("Summa " + v.Label1_0) : Q("Summa"));
    req_->setText(Q(v.Spec15));
    reqValue_->setText(Q(v.Value0_15));
    for (std::size_t i = 0; i < flowLa_.size(); ++i) {
        flowLa_[i]->setText(Q(v.FlowSelLa[i]));
        // Line 3 is the premises' own formula; line 4 names the heating only
        // when the requirements are shown for an electrically heated building.
        const bool shown = i == 4 ? c.ElectricHeat && c.BBRhelp : i != 3;
        flowLa_[i]->setVisible(shown && !v.FlowSelLa[i].empty());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        mx_[i]->setText(Q(v.mx[i]));
        mx_[i]->setVisible(v.mxVisible[i]);
    }
    um_->setText(Q(v.Spec20));
    um_->setVisible(!v.Spec20.empty());
    powerLine_->setText(Q(v.Spec21));
    powerLine_->setVisible(!v.Spec21.empty());
    busy_ = false;
}

void BBRText12::accept() {
    readTexts();
    p_->BuildingTypeAuto();
    RegulationInput stored = project_.regulation;
    p_->Store(stored);
    const bool changed = !(stored == project_.regulation);
    project_.regulation = stored;
    if (changed) {
        QDialog::accept();
    } else {
        // Nothing new: no recalculation and the project stays unchanged.
        QDialog::reject();
    }
}

void BBRText12::printAsked(PrintArea area) {
    auto T = [this](int n) { return texts_ ? texts_(n) : std::string(); };
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = T(6124);
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = "Specifik_energianvandning.pdf";
    const auto file = ui_.chooseFile(choice);
    if (!file) return;
    std::filesystem::path target = *file;
    if (target.extension().empty()) target += ".pdf";
    const std::string failure = PrintToPdf(target, area);
    if (!failure.empty()) ui_.message(T(kPrintFailed) + failure, "KD7", MessageIcon::Warning);
}

std::string BBRText12::PrintToPdf(const std::filesystem::path& target, PrintArea area) {
    std::error_code ec;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    const std::filesystem::path temp = folder / ("." + target.filename().string() + ".tmp");
    {
        QPdfWriter pdf(Q(temp.string()));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(16, 16, 16, 16), QPageLayout::Millimeter);
        pdf.setTitle(Q("KD7 " + (texts_ ? texts_(7450) : std::string("Specifik energianvändning"))));
        pdf.setCreator("KD7");
        QPainter painter;
        if (!painter.begin(&pdf)) return "the PDF file could not be started";
        const QRect page = painter.viewport();
        QFont f = painter.font();
        f.setPointSize(14);
        f.setBold(true);
        painter.setFont(f);
        const QString title = Q(texts_ ? texts_(7450) : std::string("Specifik energianvändning"));
        const int titleHeight = page.height() / 20;
        painter.drawText(QRect(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        // The printable area (or the whole window) at the page's width, below the title.
        QWidget* shown = area == PrintArea::Window ? static_cast<QWidget*>(this) : picBox_;
        const QSize size = area == PrintArea::Window ? shown->size() : shown->size().expandedTo(shown->sizeHint());
        if (area == PrintArea::Values) shown->resize(size);
        const double scale = std::min(page.width() / static_cast<double>(size.width()),
                                      (page.height() - titleHeight) / static_cast<double>(size.height()));
        painter.translate(0, titleHeight);
        painter.scale(scale, scale);
        shown->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        if (!painter.end()) return "the PDF file could not be written";
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "could not be renamed to " + target.string();
    }
    return {};
}

}  // namespace kd7
