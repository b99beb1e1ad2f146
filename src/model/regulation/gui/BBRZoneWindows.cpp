/*
 * Asks for the climate zones while a climate file is loading, and shows the regulation pages as
 * pictures. InstallZoneQuestion hangs a function on the session's climate context; when a loader
 * calls it, the zones of the loaded tables go into a BBRZoneQuestion, the modal dialog works on
 * its own copy, and the answer is copied back to the tables, the open project and the settings.
 * RemoveZoneQuestion undoes this and must run before the settings or the parent window go, because
 * the function holds plain pointers to them. The page viewer is independent of all this and needs
 * only its folder and texts.
 */
#include "model/regulation/gui/BBRZoneWindows.h"

#include "climate/sites/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace kd7 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
constexpr int kPageMissing = 9053;
}  // namespace

BBRASK::BBRASK(BBRZoneQuestion question, QWidget* parent, kd7::Texts texts) : QDialog(parent), q_(question) {
    auto T = [&texts](int n, const char* builtIn) { return Q(TextOrDefault(texts, n, builtIn)); };
    setObjectName("BBRASK");
    setWindowTitle(T(15830, "Välj tillhörande zon för BBR beräkning"));
    setModal(true);
    // Load comes before the widgets because the check box below takes its state from q_.askAgain.
    q_.Load();
    auto* top = new QVBoxLayout(this);
    zon_ = new QCheckBox(T(15831, "Om zontillhörighet inte finns i klimatfilen fråga efter den vid laddning av klimatfil"),
                         this);
    zon_->setChecked(q_.askAgain);
    top->addWidget(zon_);
    const QString zone = T(15834, "ZON %1");
    // Radio buttons exclude each other within one parent, so each group box lets its edition keep
    // a choice of its own.
    auto* b2006 = new QGroupBox(T(15832, "Zonindelning enligt BBR 2006"), this);
    auto* l2006 = new QHBoxLayout(b2006);
    for (int i = 0; i < 2; ++i) {
        // Captions count from 1 and the index passed on from 0: the button "ZON 2" calls
        // Choose2006(1).
        o2006_[static_cast<std::size_t>(i)] = new QRadioButton(zone.arg(i + 1), b2006);
        l2006->addWidget(o2006_[static_cast<std::size_t>(i)]);
        // A click takes effect at once, before "Ok".
        connect(o2006_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { q_.Choose2006(i); });
    }
    top->addWidget(b2006);
    auto* b2008 = new QGroupBox(T(15833, "Zonindelning enligt BBR 2008"), this);
    auto* l2008 = new QHBoxLayout(b2008);
    for (int i = 0; i < 3; ++i) {
        o2008_[static_cast<std::size_t>(i)] = new QRadioButton(zone.arg(i + 1), b2008);
        l2008->addWidget(o2008_[static_cast<std::size_t>(i)]);
        connect(o2008_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { q_.Choose2008(i); });
    }
    top->addWidget(b2008);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(T(12631, "Ok"), this);
    ok_->setObjectName("Command2");
    skip_ = new QPushButton(T(15835, "Hoppa över"), this);
    skip_->setObjectName("Command3");
    buttons->addWidget(ok_);
    buttons->addWidget(skip_);
    top->addLayout(buttons);
    // Writing the zones into the climate file has no rule: the button has
    // no action, so it is not offered.
    auto* save = new QPushButton(T(15836, "Spara dessa inställningar i klimatfilen"), this);
    save->setObjectName("Command1");
    save->setVisible(false);
    top->addWidget(save);
    connect(zon_, &QCheckBox::toggled, this, [this](bool on) { q_.askAgain = on; });
    // Both buttons end in accept(), so the dialog's result does not tell them apart; the
    // difference lies in what Ok and Skip leave in q_.
    connect(ok_, &QPushButton::clicked, this, [this] {
        q_.Ok();
        accept();
    });
    connect(skip_, &QPushButton::clicked, this, [this] {
        q_.Skip();
        accept();
    });
}

void InstallZoneQuestion(ProjectSession& session, ProgramSettings& settings, QWidget* parent) {
    ClimateLoadContext* ctx = session.services().climate;
    if (!ctx) return;
    // The address is handed over, not the value, so a later change of the setting is seen through
    // it.
    ctx->zoneSetting = &settings.GetBBRZone;
    ProjectSession* s = &session;
    ProgramSettings* set = &settings;
    ctx->showZoneWindow = [s, set, parent](ClimateTables& loaded) {
        BBRZoneQuestion q;
        q.SiteZone2006 = loaded.Kl_BBR2006Zone;
        q.SiteZone2008 = loaded.Kl_BBR2008Zone;
        q.GetBBRZone = set->GetBBRZone;
        BBRASK w(q, parent, s->services().text);
        // exec() blocks until the window closes, so the loader goes on only after the answer is
        // in. Its result is not looked at: the zones are taken from question() however the window
        // was closed.
        w.exec();
        const BBRZoneQuestion& a = w.question();
        loaded.Kl_BBR2006Zone = a.SiteZone2006;
        loaded.Kl_BBR2008Zone = a.SiteZone2008;
        // A new project's climate is loaded before it becomes the open one;
        // its zones are then those of its tables.
        KD7module& open = s->project();
        // The addresses are compared, not the contents: only when the loader filled the open
        // project's own tables does the answer belong to its site zones.
        if (&open.climate.tables == &loaded) {
            open.regulation.SiteZone2006 = a.SiteZone2006;
            open.regulation.Pl_RegulationZone = a.SiteZone2008;
        }
        // The setting is stored only when the box changed it, so an ordinary answer writes nothing
        // to the registry.
        if (set->GetBBRZone != a.GetBBRZone) {
            set->GetBBRZone = a.GetBBRZone;
            StoreZoneSetting(*set);
        }
    };
}

void StoreZoneSetting(ProgramSettings& settings) {
    // With DontUseReg other than 0 the new value holds in memory for this run only.
    if (settings.DontUseReg == 0) settings.Reg().Transfer_One_FromTo_Reg("Save", &settings.GetBBRZone, "Long", "GetBBRZone");
}

void RemoveZoneQuestion(ProjectSession& session) {
    if (ClimateLoadContext* ctx = session.services().climate) {
        // Clearing the function also drops the pointers it captured to the session, the settings
        // and the parent.
        ctx->showZoneWindow = nullptr;
        ctx->zoneSetting = nullptr;
    }
}

BBR::BBR(std::filesystem::path pages, kd7::Texts texts, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), texts_(std::move(texts)) {
    setObjectName("BBR");
    setWindowTitle("BBR 2006:12");
    auto* top = new QHBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("SelText");
    // The order is the page number: row 2 of the list opens BBR_page_2.png. A title added or moved
    // here needs its picture renumbered and the range in showPage adjusted.
    static constexpr std::pair<int, const char*> kPages[] = {
        {15837, "Specifik energianvändning för lokaler"},
        {15838, "Specifik energianvändning för bostäder"},
        {15839, "Specifik fläkteffekt"},
        {15840, "Beräkning av genomsnittlig värmegenomgångskoefficient"},
        {15841, "Krav på värmegenomgångskoefficienter"}};
    for (const auto& [n, builtIn] : kPages) list_->addItem(Q(TextOrDefault(texts_, n, builtIn)));
    // The titles are read whole.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 4);
    top->addWidget(list_);
    // A tall page scrolls in its area.
    auto* scroll = new QScrollArea(this);
    page_ = new QLabel(scroll);
    page_->setObjectName("TextImage");
    page_->setWordWrap(true);
    scroll->setWidget(page_);
    scroll->setWidgetResizable(true);
    top->addWidget(scroll, 1);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int i) { showPage(i); });
    // Done after the connect, so that selecting the first row also loads the first page through
    // showPage; page_ must exist by then.
    list_->setCurrentRow(0);
    resize(900, 700);
}

void BBR::showPage(int i) {
    // The list reports row -1 when nothing is selected; the page on view then stays.
    if (i < 0 || i > 4) return;
    // Set before the picture is loaded, so ShownPage gives the chosen page even when its file is
    // missing and the message stands in its place.
    shown_ = i;
    const std::filesystem::path file = pages_ / ("BBR_page_" + std::to_string(i) + ".png");
    QPixmap pixmap;
    if (pixmap.load(Q(file.string()))) {
        page_->setPixmap(pixmap);
    } else {
        page_->setPixmap(QPixmap());
        page_->setText(Q(TextOrDefault(texts_, kPageMissing, "Sidan finns inte med i programmet: ") + file.string()));
    }
}

}  // namespace kd7
