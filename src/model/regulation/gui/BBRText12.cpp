/*
 * Runs the dialog that shows a building's specific energy use against a chosen rule set and can
 * print it to PDF. Facts are gathered from the project and its results and handed to the
 * presenter, which holds the choices; the window copies its controls into those choices, asks for
 * an evaluation and redraws from the view it gets back. While it redraws, a busy flag keeps the
 * controls' own signals from starting another round. The project's check data are written when the
 * window or its settings panel is confirmed.
 */
#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/RegulationResult.h"

#include "base/Texts.h"
#include "platform/gui/DesignCaptions.h"

#include "ui_BBRText12.h"

#include "model/regulation/RegulationNames.h"
#include "model/regulation/UmWithBridges.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QScrollArea>
#include <QPalette>
#include <QPdfWriter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// The position is the rule set's number: the combo box hands it to ChooseRuleSet and show_ selects
// by it. bindControls recognises ESTLAND by its spelling, so the entry cannot be renamed alone.
constexpr const char* kRuleSets[kRuleSetCount] = {"SVERIGE BBR 15",       "SVERIGE BBR 16(2010)", "SVERIGE BBR 19(2011)",
                                                  "SVERIGE BBR 20(2013)", "SVERIGE BBR 21(2014)", "SVERIGE BBR 22(2015)",
                                                  "SVERIGE BBR 24(2016)", "ESTLAND"};
// The position is the building type code 0 to 5 that show_ selects in the combo box.
constexpr const char* kTypes[6] = {"Småhus",  "Småhus mindre än 50m²", "Flerbostadshus",
                                   "Flerbostadshus med lägenheter mindre än 35m²", "Lokaler",
                                   "Lokaler mindre än 50m²"};
// Numbers of language texts; without a text source they yield empty strings.
constexpr int kNoMap = 9030;
constexpr int kPartAreaExceeded = 4192;
constexpr int kPrintButton = 9054, kPrintFailed = 9055, kNoPage = 9056, kPrintWindowButton = 9029;

// A null result turns into default periods, so the many calls below need no check of their own.
BBRText12Facts::Periods PartOf(const FysikalClass* q) {
    if (!q) return {};
    return {q->Ene(0), q->Ene(1), q->Ene(2)};
}
}  // namespace

BBRText12Facts BBRText12FactsOf(const KD7module& p, UserDialogs& ui) {
    BBRText12Facts f;
    f.Bv_Totalyta = p.building.Bv_Totalyta;
    // Calculated once and used for both the mean U-value and the area warning, so the two agree.
    const BridgeTotals bridges = BridgeTotalsOf(p.envelope.MyUm, ui);
    f.BuildingUm = CalcUmWithBridges(p.building, bridges);
    f.PartAreaExceeded = PartAreaExceeded(p.building, bridges);
    // The run's supply set holds the units' energies of the last calculation.
    const Primärenergi& supply = p.results.ResultsCurrent ? p.run.SupplyRun.EnergySupply : p.supply.EnergySupply;
    // Taken from the project's own supply set, even when the run's set gives the unit energies
    // below.
    f.InstalledElectric = BBRText12Presenter::InstalledElecticalPower(p.supply.EnergySupply);
    // The run's mean outdoor-air flows of the three flow bases.
    f.RegulationFlows = {p.run.Bv_RegFlows(0), p.run.Bv_RegFlows(3), p.run.Bv_RegFlows(6)};
    f.ClimateName = p.climate.tables.MyClimate.Name;
    f.CoolFactor = p.ventilation.Bv_CoolFactor(std::clamp<int>(p.run.USERDAY_I, 1, 2));
    // A number above 0 marks a standard-climate site, whose own zone goes before the one found by
    // the run's check.
    const int site = p.climate.tables.Kl_SvebyNr;
    if (site > 0) f.SiteZone = static_cast<int>(p.climate.standardYear.SvebySites.BBR(site));
    // A climate that is no standard-climate site (the built-in Stockholm):
    // the zone the run's check found for it.
    if (!f.SiteZone && p.run.RegulationCheckRun.RunFacts.SiteZone)
        f.SiteZone = static_cast<int>(std::lround(*p.run.RegulationCheckRun.RunFacts.SiteZone));
    // The run's check, where it judged one of the window's rule sets.
    const BBR_Class& check = p.run.RegulationCheckRun;
    // As the panel and kd7calc --json read it: from the current run's check.
    if (p.results.ResultsCurrent) f.RunInstalledPower = RegulationResultOf(check).installedPower;
    // Run stays unset unless the results are current, the check came to a judgement and its
    // edition is 22 or 24.
    if (p.results.ResultsCurrent && check.State == BBR_State::Checked && (check.Version == 22 || check.Version == 24)) {
        BBRText12Facts::RunCheck run;
        run.edition = check.Version;
        run.buildingCode = check.Byggnads_Kod;
        run.installedPower = RegulationResultOf(check).installedPower;
        run.flowKind = check.Luftflöde_Typ;
        run.airFlow = check.Luftflöde_ÄrVärde;
        run.designFlow = check.Luftflöde_DVUT_ÄrVärde;
        f.Run = run;
    }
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

QString BBRText12::T(int n) const { return Q(texts_ ? texts_(n) : std::string()); }

BBRText12::BBRText12(KD7module& project, UserDialogs& ui, NumericInputContext numbers,
                     BBRText12Presenter::Texts texts, QWidget* parent)
    : QDialog(parent), project_(project), ui_(ui), texts_(texts),
      p_(std::make_unique<BBRText12Presenter>(std::move(numbers), texts)),
      form_(std::make_unique<Ui::BBRText12>()) {
    // Has to come first: the captions and all the build steps below reach into the widgets it
    // creates.
    form_->setupUi(this);
    // The design's fixed captions in the language; the captions the view fills in come later.
    static constexpr DesignCaption kFixed[] = {
        {"Regelverk", 15047},       {"Klimatzon", 10161},          {"Byggnadstyp", 7436},
        {"Lokalbyggnad", 15048},    {"Bostadshus", 17228},         {"Uteluftsflöde", 17402},
        {"Medelflöde [l/s,m²]", 15049}, {"Installerad eleffekt [kW]", 15050}, {"Lås värdet", 15051},
        {"Värmeenergi", 15052},     {"Kylenergi", 15053},          {"Dagtid", 13620},
        {"Natttid", 13621},         {"Radiatorvärme", 1531},       {"Kylmaskin vattenkrets", 1515},
        {"Kylmaskin luftkyla", 7420}, {"Extra elförbrukare", 209},
        // The energy table's rows and totals, the panels' buttons.
        {"Belysning", 879},         {"Maskiner", 881},             {"Fläktar", 1476},
        {"Varmvatten", 2882},       {"Värmning av tilluft", 10355}, {"Fjärrkyla", 7417},
        {"Egenproducerad kyla", 18065}, {"Fastighetsel", 7418},    {"Solceller", 2538},
        {"Summa", 7415},            {"Totalt", 10272},             {"Specifik energianvändning", 7450},
        {"OK", 16},                 {"Avbryt", 5020},              {"Inställningar", 10047},
        {"Edit", 10254},            {"Visa för lokaler", 15828},   {"Visa för bostäder", 15829},
        {"ytan ATemp [m²]", 19158}, {"maxflöde vid DVUT [l/s,m²]", 10467},
        {"Samma som nedanstående", 10468}, {"Frikyla från egen anläggning [kWh/m²]", 10469},
        {"Visa BBR's krav för denna byggnad", 10470}, {"Använd data från värmeproducerande enheter", 10471},
        {"för uppvärmningsperiod", 10464}, {"när värme aktivt behöver tillföras", 10465},
        {"vid uppvärmningsbehov", 10466}, {"matat in eget värde", 10186},
        {"Gå till boverkets hemsida om BBR", 20964},
    };
    // Done before the controls are bound, as the steps after it put computed captions over some of
    // the fixed ones.
    if (texts_) TranslateDesignCaptions(*this, texts_, kFixed);
    Ui::BBRText12& f = *form_;
    bindControls(f);
    buildPrintArea(f);
    buildPanels(f);
    startHelpTimer();
    connectHandlers();
    loadAndEvaluate();
}

// Puts the designer's widgets into members and arrays whose index is the choice number, so
// handlers and show_ can loop over them. The array order therefore must follow the presenter's
// numbering.
void BBRText12::bindControls(Ui::BBRText12& f) {
    helpButtons_ = {f.Help_0, f.Help_1, f.Help_2, f.Help_3, f.Help_4, f.Help_5, f.Help_6, f.Help_7};

    site_ = f.Site;
    // The Estonian rule set by its name in the language in use; the Swedish
    // editions by the names the regulation gives them.
    for (const char* r : kRuleSets)
        site_->addItem(std::string_view(r) == "ESTLAND" ? Q(TextOrDefault(texts_, 20600, "ESTLAND")) : Q(r));
    showType_ = f.ShowType;
    zon_ = {f.ZonSel_0, f.ZonSel_1, f.ZonSel_2, f.ZonSel_3};
    swatches_ = {f.Picture3_0, f.Picture3_1, f.Picture3_2, f.Picture3_3};
    // Hidden until a rule set with a map is shown, because show_ leaves them untouched for one
    // without.
    for (QLabel* swatch : swatches_) swatch->hide();
    map_ = f.Image3;
    mapFolder_ = ProgramDataFolder() / "regulation";
    zonD_ = f.ZonD;
    types_ = {f.BuildingTypes_0, f.BuildingTypes_1};
    combo_ = f.BuildType_Combo;
    for (const char* t : kTypes) combo_->addItem(Q(BuildingTypeInLanguage(t, texts_)));
    electric_ = f.ElectricHeat;

    flow_ = {f.FlowSel_0, f.FlowSel_1, f.FlowSel_2, f.FlowSel_3};
    avFlow_ = f.AvFlow;
    q_ = f.q;
    power_ = f.InstallPower;
    powerLabel_ = f.InstallPowerLabel;
    atemp_ = f.Atemp;
    myCool_ = f.MyCool;
    same_ = f.qsame;
    lock_ = f.LockPower;
    edit_ = f.EditAtemp;

    light_ = f.LightPartFVal;
    aux_ = f.AuxPartFVal;
    // Each box wide enough for the longest figure it shows (a flow of the
    // stored data keeps all its digits, "0.3541667"): the layout squeezed
    // them to a few digits, which their frames cut on screen and on paper.
    for (QLineEdit* e : {avFlow_, q_, power_, atemp_, myCool_, light_, aux_}) {
        const int room = e->fontMetrics().horizontalAdvance(QStringLiteral("00000.00000")) + 16;
        e->setMinimumWidth(room);
        // The design's own maximum may be narrower than the room needed, so it is raised to match
        // and otherwise kept.
        e->setMaximumWidth(std::max(room, e->maximumWidth()));
    }
    lightLa_ = f.LightPartSelLa;
    auxLa_ = f.AuxPartSelLa;
    f.LightShareLabel->setText(T(7429) + " [%]");
    f.AuxShareLabel->setText(T(7430) + " [%]");
    help2_ = f.BBRhelp;
    prim_ = f.Primenergy;

    ok_ = f.ok;
    cancel_ = f.Cancel;
    print_ = f.CmdPrint;
    print_->setText(T(kPrintButton));
    printWindow_ = f.Print;
    printWindow_->setText(T(kPrintWindowButton));
    showSetting_ = f.ShowSetting;
    viewInfo_ = f.ViewInfo;
    web_ = f.ViewInfo_BBR;
    // Browser and address are read at the click, so SetRegulationPage can be called after the
    // window is built.
    connect(web_, &QPushButton::clicked, this, [this] {
        // Only a web page opens; an address that is none is told, never started.
        if (!browser_ || !IsWebPageAddress(page_) || !browser_->OpenPage(page_))
            ui_.message(S(T(kNoPage)) + page_, "KD7", MessageIcon::Information);
    });
    helpBox_ = f.Helpruta;
    helpBox_->hide();
}

void BBRText12::buildPrintArea(Ui::BBRText12& f) {
    // The printable area: requirement and energy table, black on white.
    picBox_ = f.PicBox;
    // Fixed colours keep a dark desktop theme out of the printed page.
    QPalette pal = picBox_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    picBox_->setPalette(pal);
    head_ = f.Dayc3;
    typeLa_ = f.BuildingTypesLa;
    zoneLa_ = f.ZonSelLa;
    userEl_ = f.Dayc7;
    userEl_->setText(T(7426));
    for (std::size_t r = 0; r < cells_.size(); ++r) {
        // show_ uses the captions of rows 6, 18 and 20 without a null check, so the design must
        // hold labels with those names.
        rowCaption_[r] = picBox_->findChild<QLabel*>(QString("RowCaption_%1").arg(r));
        for (std::size_t c = 0; c < 3; ++c) {
            QLabel* cell = picBox_->findChild<QLabel*>(QString("Cell_%1_%2").arg(r).arg(c));
            // The year-only rows have one value in the table; their other
            // cells are kept off it.
            if (!cell) {
                // With a label made for each gap, show_ can write the whole grid without testing
                // for missing cells.
                cell = new QLabel(picBox_);
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            cells_[r][c] = cell;
        }
    }
    req_ = f.Spec15;
    reqValue_ = f.Value0_15;
    flowLa_ = {f.FlowSelLa_0, f.FlowSelLa_1, f.FlowSelLa_2, f.FlowSelLa_3, f.FlowSelLa_4};
    mx_ = {f.mx_0, f.mx_1, f.mx_2};
    um_ = f.Spec20;
    powerLine_ = f.Spec21;
    verdict_ = f.Verdict;
}

void BBRText12::buildPanels(Ui::BBRText12& f) {
    // The two requirement panels, over the printable area while shown.
    // Each offers the other kind: `HelpOk` 3 "Visa för lokaler" on the
    // dwellings' panel, 4 "Visa för bostäder" on the premises'.
    reqPanel_ = {f.BBRTEXTLOKALER_0, f.BBRTEXTLOKALER_1};
    reqText_ = {f.ReqText_0, f.ReqText_1};
    helpOk_ = {f.HelpOk_3, f.HelpOk_4};
    // Both close buttons go through helpOk, not a plain hide, so the timer stops and the help box
    // closes as well.
    connect(f.HelpOk_0_0, &QPushButton::clicked, this, [this] { helpOk(0); });
    connect(f.HelpOk_0_1, &QPushButton::clicked, this, [this] { helpOk(0); });
    connect(helpOk_[0], &QPushButton::clicked, this, [this] { helpOk(3); });
    connect(helpOk_[1], &QPushButton::clicked, this, [this] { helpOk(4); });

    // The information panels, each over the whole window with "Avbryt".
    infoPanel_ = {f.Lokalinfo, f.BostadInfo};
    infoText_ = {f.InfoText_0, f.InfoText_1};
    infoClose_ = {f.LokalinfoCommand, f.BostadInfoCommand};
    for (std::size_t k = 0; k < 2; ++k) connect(infoClose_[k], &QPushButton::clicked, infoPanel_[k], &QWidget::hide);
    connect(viewInfo_, &QPushButton::clicked, this, [this] {
        // The panel is picked and filled afresh at each click, so it cannot keep text from an
        // earlier choice.
        const int k = p_->InfoPanel();
        fillPanel(infoPanel_[static_cast<std::size_t>(k)], infoText_[static_cast<std::size_t>(k)], k);
        infoPanel_[static_cast<std::size_t>(k)]->setGeometry(rect());
        infoPanel_[static_cast<std::size_t>(k)]->raise();
        infoPanel_[static_cast<std::size_t>(k)]->show();
    });

    // The settings panel: the site's map zones; its OK writes the check data
    // and the stored zone back to the map, and the window stays open.
    settings_ = f.Settings;
    settingsText_ = f.SettingsText;
    okSettings_ = f.OK_Settings;
    connect(f.SettingsCancel, &QPushButton::clicked, settings_, &QWidget::hide);
    connect(showSetting_, &QPushButton::clicked, this, [this] {
        settingsText_->setText(
            Q(TextWith(texts_, 19240, "Klimatzon på 2006 års karta: %1", {std::to_string(p_->SiteZone2006())}) +
              "\n" +
              TextWith(texts_, 19241, "Klimatzon på 2008 års karta: %1", {std::to_string(p_->SiteZone2008())}) +
              "\n\n" + TextOrDefault(texts_, 19242, "OK skriver in vald zon och kontrolldata; fönstret är kvar öppet.")));
        settings_->adjustSize();
        settings_->move((width() - settings_->width()) / 2, (height() - settings_->height()) / 2);
        settings_->raise();
        settings_->show();
    });
    connect(okSettings_, &QPushButton::clicked, this, [this] { settingsOk(); });
}

void BBRText12::startHelpTimer() {
    // The help box and the requirement panels close by themselves at the
    // timer's tick: 10 s after the window opened, then 10 s after a "?".
    helpTimer_ = new QTimer(this);
    // A single shot: after closing the boxes it stays quiet until a "?" starts it again.
    helpTimer_->setSingleShot(true);
    helpTimer_->setInterval(10000);
    connect(helpTimer_, &QTimer::timeout, this, [this] { helpOk(0); });
    for (int i = 0; i < 8; ++i)
        connect(helpButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            // A running timer keeps its count.
            if (!helpTimer_->isActive()) helpTimer_->start();
            // Button 7 changes the text but does not open the box, and button 4 opens a
            // requirement panel in its place.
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
}

// Typed texts are read before the presenter hears of the new choice, since the redraw in evaluate
// would otherwise overwrite what the user had typed. The busy check ends handlers that fire while
// show_ is filling the controls.
void BBRText12::connectHandlers() {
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
    // Shared by the check boxes and text fields: none of them passes a choice of its own, so the
    // controls are read as a whole, and BuildingTypeAuto runs before the evaluation as it does in
    // Refresh.
    auto recompute = [this] {
        if (busy_) return;
        readTexts();
        p_->BuildingTypeAuto();
        evaluate();
    };
    // toggled also fires when show_ sets a box from code, which is what makes the busy check
    // necessary here.
    for (QCheckBox* b : {electric_, help2_, prim_, lock_, edit_, same_}) connect(b, &QCheckBox::toggled, this, recompute);
    // textEdited reports typing but not setText, so filling the fields starts no evaluation.
    for (QLineEdit* e : {power_, atemp_, q_, avFlow_, myCool_, light_, aux_})
        connect(e, &QLineEdit::textEdited, this, recompute);
    // accept is virtual, so this ends in the window's own accept, which stores the data.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, [this] { printAsked(PrintArea::Values); });
    connect(printWindow_, &QPushButton::clicked, this, [this] { printAsked(PrintArea::Window); });
}

void BBRText12::loadAndEvaluate() {
    const BBRText12Facts facts = BBRText12FactsOf(project_, ui_);
    // Load comes before the calls that read the presenter; it starts from the check data stored in
    // the project, unlike SetFacts in Refresh.
    p_->Load(project_.regulation, project_.RegulationCheck.Version, facts);
    viewInfo_->setVisible(p_->InfoVisible());
    tellPartArea(facts);
    evaluate();
}

void BBRText12::tellPartArea(const BBRText12Facts& facts) {
    // The mean U-value shown then counts a negative opaque area.
    if (facts.PartAreaExceeded) ui_.message(S(T(kPartAreaExceeded)), "KD7", MessageIcon::Warning);
}

// Defined here because deleting form_ needs the full Ui::BBRText12 type, which the generated
// header brings in.
BBRText12::~BBRText12() = default;

// Closes the help box and the requirement panels for 0 to 2, or swaps to the other panel for 3 and
// 4. Timer ticks and button clicks both arrive here.
void BBRText12::helpOk(int index) {
    // Nothing restarts the timer here, so a panel reached with 3 or 4 stays open until it is
    // closed or a "?" sets the timer going.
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

// Puts the presenter's lines into one label, the first in bold as a heading. Escaping each line
// matters because the label takes rich text: a less-than sign in a line could otherwise be read as
// the start of a tag.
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
    // Worked on as a copy, so that it can be compared with the project's data to find out whether
    // anything changed.
    RegulationInput stored = project_.regulation;
    const std::string message = p_->SettingsOk(stored);
    if (!message.empty()) ui_.message(message, "", MessageIcon::Information);
    viewInfo_->setVisible(p_->InfoVisible());
    settings_->hide();
    const bool changed = !(stored == project_.regulation);
    project_.regulation = stored;
    // Redraws without evaluate, so the evaluation count does not rise and no notice is shown.
    show_();
    // Sent after the project holds the new data, so a receiver reads the stored values.
    if (changed) emit checkDataStored();
}

// Brings in new project results while keeping what the user has entered: the facts are replaced,
// and the choices are read back from the controls instead of being loaded from the project.
void BBRText12::Refresh() {
    const BBRText12Facts facts = BBRText12FactsOf(project_, ui_);
    p_->SetFacts(facts);
    tellPartArea(facts);
    readTexts();
    p_->BuildingTypeAuto();
    evaluate();
}

// The browser is kept as a plain pointer and used at a later click, so it must live as long as the
// window can be clicked.
void BBRText12::SetRegulationPage(WebBrowser* browser, std::string address) {
    browser_ = browser;
    page_ = std::move(address);
}

// Copies the fields and check boxes into the presenter's choices. Radio buttons and combo boxes
// are left out, as their handlers pass the choice on directly.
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
    // The typed field sets the mean flow when the fourth option is chosen; under the others
    // MeanAirFlow is left as it is.
    if (c.FlowChoice == 3) c.MeanAirFlow = static_cast<float>(p_->Num(c.AvFlow));
}

void BBRText12::evaluate() {
    ++evaluations_;
    // Drawn before the notice, so the new figures already stand in the window while the message is
    // open.
    show_();
    const std::string notice = p_->View().Notice;
    if (!notice.empty()) ui_.message(notice, "KD7", MessageIcon::Information);
}

void BBRText12::show_() {
    // An early return added below would have to clear this flag, or the handlers would go on
    // ignoring the user.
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
    // A ZoneIndex outside 0 to 3 matches no button, and with exclusion off all four can end up
    // unchecked.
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
        // Map kind 2, for example, loads BBR_map_2.png from the regulation folder of the program
        // data.
        const std::filesystem::path file = mapFolder_ / ("BBR_map_" + std::to_string(v.MapKind) + ".png");
        QPixmap map;
        if (map.load(Q(file.string()))) {
            // The map is shrunk to 180 pixels at most and not enlarged: one 150 wide stays 150.
            map_->setPixmap(map.scaledToWidth(std::min(map.width(), 180), Qt::SmoothTransformation));
        } else {
            map_->setPixmap(QPixmap());
            map_->setText(Q(texts_ ? texts_(kNoMap) : std::string()));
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
    // A code outside 0 to 5 gives −1, which leaves the combo box without a selection.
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
        // Rewriting an equal text would move the cursor to the end while the user is typing, as
        // setText does.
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
    if (!v.InstallPowerLabel.empty()) powerLabel_->setText(Q(v.InstallPowerLabel));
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
    const std::string sum = kd7::TextOrDefault(texts_, 7415, "Summa");
    // Row 6 is the sum row; the Estonian rule set adds the view's text behind the word, and the
    // caption is set each time so that it also changes back.
    rowCaption_[6]->setText(Q(v.Estonian ? sum + " " + v.Label1_0 : sum));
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
    verdict_->setText(Q(v.Verdict));
    verdict_->setVisible(!v.Verdict.empty());
    busy_ = false;
}

// The result tells the caller whether a recalculation is due: Accepted when the stored data
// differ, Rejected when they do not or the user cancels.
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
    // Hides the member T in this function, since the file choice and the messages here take
    // std::string where the member gives QString.
    auto T = [this](int n) { return texts_ ? texts_(n) : std::string(); };
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = T(6124);
    choice.filter = "PDF (*.pdf)|*.pdf";
    choice.suggestedName = TextOrDefault(texts_, 16857, "Specifik_energianvandning") + ".pdf";
    const auto file = ui_.chooseFile(choice);
    if (!file) return;
    std::filesystem::path target = *file;
    // A name without an extension gets one, so report becomes report.pdf; a name with another
    // extension is kept.
    if (target.extension().empty()) target += ".pdf";
    const std::string failure = PrintToPdf(target, area);
    if (!failure.empty()) ui_.message(T(kPrintFailed) + failure, "KD7", MessageIcon::Warning);
}

// Returns an empty string on success and otherwise the reason. The page is written to a temporary
// file and renamed at the end, so a print that fails midway leaves an older PDF under the target
// name as it was.
std::string BBRText12::PrintToPdf(const std::filesystem::path& target, PrintArea area) {
    std::error_code ec;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    // Kept in the target's folder so that the rename stays within one folder; out.pdf is first
    // written as .out.pdf.tmp.
    const std::filesystem::path temp = folder / ("." + target.filename().string() + ".tmp");
    {
        // The block ends before the rename so that the writer has let go of the file by then. The
        // painter is declared after the writer and is therefore destroyed before it, as Qt
        // requires of a paint device.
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
        // A window fitted to a small screen holds its panels in a scroll
        // area: its content is printed whole, without the scroll bars, as
        // the view would cut it and draw its bars across the rows.
        if (area == PrintArea::Window)
            if (const auto* scroll = findChild<QScrollArea*>(objectName() + "_scroll", Qt::FindDirectChildrenOnly);
                scroll && scroll->widget())
                shown = scroll->widget();
        // The printable area may be squeezed on screen; growing it to its size hint keeps its
        // labels from being cut on paper.
        const QSize size = area == PrintArea::Window ? shown->size() : shown->size().expandedTo(shown->sizeHint());
        if (area == PrintArea::Values) shown->resize(size);
        // The smaller ratio makes the whole widget fit with its proportions kept. With a page of
        // 1000 × 1400, a title height of 70 and a widget of 500 × 1000 the ratios are 2 and 1.33,
        // and 1.33 is used.
        const double scale = std::min(page.width() / static_cast<double>(size.width()),
                                      (page.height() - titleHeight) / static_cast<double>(size.height()));
        // Moved before scaling, so the title height counts in page units and is not scaled itself.
        painter.translate(0, titleHeight);
        painter.scale(scale, scale);
        shown->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        // Checked here because an error may come to light as the page is finished; the rename is
        // then skipped.
        if (!painter.end()) return "the PDF file could not be written";
    }
    // Replaces an existing target; if it fails, the temporary file is removed again and the reason
    // goes back to the caller.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "could not be renamed to " + target.string();
    }
    return {};
}

}  // namespace kd7
