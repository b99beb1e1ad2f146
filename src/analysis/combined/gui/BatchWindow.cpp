#include "analysis/combined/gui/BatchWindow.h"

#include "ui_Batch.h"

#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>
#include <iterator>

namespace kd7 {

namespace {

double Typed(const QString& s) {
    QString t = s.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

QString Number(double v) { return QString::fromStdString(GeneralText(static_cast<float>(v))); }

}  // namespace

Batch::Batch(const BatchTable& table, SessionFactory sessions, UserDialogs& dialogs, TextOf text, QWidget* parent,
             bool newer)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Batch>()),
      table_(table),
      sessions_(std::move(sessions)),
      dialogs_(dialogs),
      text_(std::move(text)),
      newer_(newer) {
    ui_->setupUi(this);
    if (newer_) setObjectName("Batch_New");
    ui_->RUN->setVisible(newer_);
    ui_->ok->setVisible(!newer_);
    ui_->MNU_Load->setVisible(!newer_);
    ui_->MNU_Save->setVisible(!newer_);
    connect(ui_->RUN, &QPushButton::clicked, this, [this] {
        const CombinedOutcome r = combineKept();
        if (!r.ok) {
            dialogs_.message(r.message, "Samkörning av filer", MessageIcon::Warning);
            return;
        }
        if (r.climateDiffers) dialogs_.message("Inte samma klimatfil!", "Samkörning av filer");
        emit combined(r);
    });
    auto* grid = static_cast<QGridLayout*>(ui_->Zones->layout());
    grid->addWidget(new QLabel(tr("Tid / Area"), ui_->Zones), 0, 0, 1, 2);
    for (int a = 1; a <= 10; ++a) {
        areas_[a - 1] = new QLineEdit(ui_->Zones);
        areas_[a - 1]->setObjectName(QString("a2_%1").arg(a - 1));
        areas_[a - 1]->setMaximumWidth(70);
        grid->addWidget(areas_[a - 1], 0, a + 1);
        simplefs_[a - 1] = new QPushButton(tr("=100%"), ui_->Zones);
        simplefs_[a - 1]->setObjectName(QString("Simplef_%1").arg(a - 1));
        simplefs_[a - 1]->setToolTip(tr("sätt värde så att summa av filerna blir 100%"));
        grid->addWidget(simplefs_[a - 1], 1, a + 1);
        connect(simplefs_[a - 1], &QPushButton::clicked, this, [this, a] {
            readFields();
            const auto v = RemainingAreaPercent(table_, a, Typed(areas_[a - 1]->text()));
            if (!v) {
                dialogs_.message("Summan av de övriga är större än 100%", "Samkörning av filer");
                return;
            }
            areas_[a - 1]->setText(Number(*v));
            readFields();
            refresh();
        });
    }
    for (int t = 1; t <= 7; ++t) {
        timeKinds_[t - 1] = new QComboBox(ui_->Zones);
        timeKinds_[t - 1]->setObjectName(QString("TidSort_%1").arg(t - 1));
        timeKinds_[t - 1]->addItems({tr("dagar/vecka"), tr("%")});
        grid->addWidget(timeKinds_[t - 1], t + 1, 0);
        times_[t - 1] = new QLineEdit(ui_->Zones);
        times_[t - 1]->setObjectName(QString("a3_%1").arg(t - 1));
        times_[t - 1]->setMaximumWidth(60);
        grid->addWidget(times_[t - 1], t + 1, 1);
        for (int a = 1; a <= 10; ++a) {
            const int i = (t - 1) * 10 + (a - 1);
            pairs_[i] = new QPushButton(ui_->Zones);
            pairs_[i]->setObjectName(QString("a1_%1").arg(i));
            pairs_[i]->setMinimumWidth(70);
            grid->addWidget(pairs_[i], t + 1, a + 1);
            connect(pairs_[i], &QPushButton::clicked, this, [this, t, a] {
                FileChoice c;
                c.title = text_(3232);
                c.filter = "Project files (*.kd7)|*.kd7|All files (*.*)|*.*";
                c.suggestedName = "*.kd7";
                if (const auto f = dialogs_.chooseFile(c)) chooseFile(t, a, *f);
            });
        }
    }
    ui_->NrOT->setValue(CombinedTimeZones(table_));
    ui_->NrOZ->setValue(CombinedAreaZones(table_));
    ui_->SumArea->setText(Number(table_.Bv_BatchFiler(0, 0).TotArea));
    connect(ui_->NrOT, &QSpinBox::valueChanged, this, [this](int n) {
        if (refreshing_) return;
        readFields();
        table_.Bv_ZonAntalTime = static_cast<std::int16_t>(n);
        refresh();
    });
    connect(ui_->NrOZ, &QSpinBox::valueChanged, this, [this](int n) {
        if (refreshing_) return;
        readFields();
        const int before = CombinedAreaZones(table_);
        table_.Bv_ZonAntalArea = static_cast<float>(n);
        // Added zones take the kind of zone 1.
        auto& f = table_.Bv_BatchFiler;
        for (int a = before + 1; a <= n; ++a) {
            f(0, a).AreaSort = f(0, 1).AreaSort;
            if (f(0, 1).AreaSort == 0 && f(0, 1).Area == 100) f(0, a).Area = 100;
        }
        refresh();
    });
    connect(ui_->Ytsort0, &QRadioButton::clicked, this, [this] { setAreaKind(0); });
    connect(ui_->Ytsort1, &QRadioButton::clicked, this, [this] { setAreaKind(1); });
    connect(ui_->Ytsort2, &QRadioButton::clicked, this, [this] { setAreaKind(2); });
    connect(ui_->CheckTid, &QPushButton::clicked, this, [this] {
        readFields();
        checkTimes();
    });
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        if (!check()) return;
        emit runRequested(table_);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->MNU_Save, &QPushButton::clicked, this, [this] {
        readFields();
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = "Spara som fil";
        c.filter = "Samkörning (*.kds)|*.kds";
        const auto f = dialogs_.chooseFile(c);
        if (!f) return;
        try {
            const std::string s = WriteBatchDescription(table_);
            WriteFileAtomic(*f, s.data(), s.size());
        } catch (const std::exception& e) {
            dialogs_.message(std::string("The file was not written: ") + e.what(), "Samkörning av filer",
                             MessageIcon::Warning);
        }
    });
    connect(ui_->MNU_Load, &QPushButton::clicked, this, [this] {
        FileChoice c;
        c.title = "Hämta från fil";
        c.filter = "Samkörning (*.kds)|*.kds";
        const auto f = dialogs_.chooseFile(c);
        if (!f) return;
        std::ifstream in(*f, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const BatchReadResult r = in ? ReadBatchDescription(bytes, table_) : BatchReadResult{false, "cannot be read"};
        if (!r.ok) {
            dialogs_.message(f->string() + ": " + r.message, "Samkörning av filer", MessageIcon::Warning);
            return;
        }
        refreshing_ = true;
        ui_->NrOT->setValue(CombinedTimeZones(table_));
        ui_->NrOZ->setValue(CombinedAreaZones(table_));
        ui_->SumArea->setText(Number(table_.Bv_BatchFiler(0, 0).TotArea));
        refreshing_ = false;
        refresh();
    });
    refresh();
}

Batch::~Batch() = default;

void Batch::chooseFile(int t, int a, const std::filesystem::path& file) {
    readFields();
    auto& f = table_.Bv_BatchFiler;
    f(t, a).Filname = file.string();
    // The file's floor area, recorded for its area zone; the newer form
    // calculates the file now and keeps its result.
    try {
        JobSession js = sessions_();
        if (js.session && js.session->OpenFile(file, false)) {
            if (newer_) {
                setCursor(Qt::WaitCursor);
                js.session->Calculate("Sammankörning", 2);
                js.session->Calculate("Sammankörning 2", 1);
                unsetCursor();
                kept_[t - 1][a - 1] = PairResultOf(js.session->project());
                const double stamp = js.session->project().record.Pv_ChangeTime;
                f(t, a).FileId = stamp == 999999999999.0 ? text_(2470) : GeneralText(stamp);
            }
            f(0, a).TotArea = js.session->project().building.Bv_Totalyta;
            f(t, a).TotArea = f(0, a).TotArea;
        } else if (newer_) {
            kept_[t - 1][a - 1].reset();
            dialogs_.message(file.string() + " cannot be read" +
                                 (js.dialogs && !js.dialogs->lastMessage().empty() ? ": " + js.dialogs->lastMessage()
                                                                                    : std::string()),
                             "Samkörning av filer", MessageIcon::Warning);
        }
    } catch (const std::exception&) {
        // An unreadable file is told when the run reads it.
    }
    refresh();
}

void Batch::readFields() {
    if (refreshing_) return;
    auto& f = table_.Bv_BatchFiler;
    for (int t = 1; t <= 7; ++t) {
        f(t, 0).Time = static_cast<float>(Typed(times_[t - 1]->text()));
        f(t, 0).TimeSort = static_cast<std::int16_t>(timeKinds_[t - 1]->currentIndex());
    }
    const bool own = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    for (int a = 1; a <= 10; ++a)
        if (!own && areas_[a - 1]->isEnabled()) f(0, a).Area = static_cast<float>(Typed(areas_[a - 1]->text()));
    if (ui_->SumArea->isEnabled()) f(0, 0).TotArea = static_cast<float>(Typed(ui_->SumArea->text()));
}

void Batch::setAreaKind(int k) {
    readFields();
    auto& f = table_.Bv_BatchFiler;
    const bool wasOwn = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    for (int a = 1; a <= 10; ++a) {
        if (k == 2) {
            f(0, a).AreaSort = 0;
            f(0, a).Area = 100;
        } else {
            f(0, a).AreaSort = static_cast<std::int16_t>(k);
            // No longer the file's own area: 100 % would read as it.
            if (k == 0 && f(0, a).Area == 100) f(0, a).Area = 99;
            (void)wasOwn;
        }
    }
    refresh();
}

void Batch::refresh() {
    refreshing_ = true;
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    auto& f = table_.Bv_BatchFiler;
    const bool own = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    (own ? ui_->Ytsort2 : f(0, 1).AreaSort == 1 ? ui_->Ytsort1 : ui_->Ytsort0)->setChecked(true);
    // The total: the files' areas, the zones' m², or the user's value.
    bool editable = true;
    if (areas > 1 && own) {
        double sum = 0;
        for (int a = 1; a <= areas; ++a) sum += f(0, a).TotArea;
        f(0, 0).TotArea = static_cast<float>(sum);
        editable = false;
    } else if (areas > 1 && f(0, 1).AreaSort == 1) {
        double sum = 0;
        for (int a = 1; a <= areas; ++a) sum += f(0, a).Area;
        f(0, 0).TotArea = static_cast<float>(sum);
        editable = false;
    }
    if (f(0, 0).TotArea <= 0.001f) f(0, 0).TotArea = 1;
    ui_->SumArea->setText(Number(f(0, 0).TotArea));
    ui_->SumArea->setEnabled(editable);
    for (int t = 1; t <= 7; ++t) {
        times_[t - 1]->setText(Number(f(t, 0).Time));
        timeKinds_[t - 1]->setCurrentIndex(f(t, 0).TimeSort == 1 ? 1 : 0);
        times_[t - 1]->setVisible(t <= times);
        timeKinds_[t - 1]->setVisible(t <= times);
    }
    for (int a = 1; a <= 10; ++a) {
        areas_[a - 1]->setText(own ? tr("hela ytan") : Number(f(0, a).Area));
        areas_[a - 1]->setEnabled(!own);
        areas_[a - 1]->setVisible(a <= areas);
        simplefs_[a - 1]->setVisible(a <= areas && f(0, 1).AreaSort == 0 && !own);
    }
    bool allFiles = true;
    for (int t = 1; t <= 7; ++t)
        for (int a = 1; a <= 10; ++a) {
            QPushButton* b = pairs_[(t - 1) * 10 + (a - 1)];
            const bool has = !f(t, a).Filname.empty();
            b->setText(has ? QString::fromStdString(text_(289)) : QString());
            b->setToolTip(QString::fromStdString(f(t, a).Filname));
            b->setVisible(t <= times && a <= areas);
            if (t <= times && a <= areas && !has) allFiles = false;
        }
    ui_->Valdtext->setText(!allFiles ? tr("Alla filer är ej valda !")
                           : CheckTimeShares(table_).off ? tr("Summa tid är ej 100%")
                                                          : QString());
    refreshing_ = false;
}

bool Batch::checkTimes() {
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    if (times == 1) return true;
    const auto& f = table_.Bv_BatchFiler;
    for (int a = 1; a <= areas; ++a)
        for (int t = 2; t <= times; ++t)
            if (f(t, a).TotArea != f(1, a).TotArea) {
                dialogs_.message("Olika areror ger fel värde!", "Samkörning av filer");
                return false;
            }
    if (!CheckTimeShares(table_).off) return true;
    std::string m = "Hela tiden representerar ej av indata";
    const std::vector<double> proposed = ProposedTimeValues(table_);
    for (int t = 1; t <= times; ++t) {
        const bool days = f(t, 0).TimeSort == 0;
        m += "\n" + text_(307) + std::to_string(t) + text_(304) + GeneralText(f(t, 0).Time) +
             (days ? text_(290) : std::string("%")) + " -> " + FormatPattern(proposed[static_cast<std::size_t>(t - 1)], "0.0");
    }
    dialogs_.message(m, "Samkörning av filer");
    return false;
}

bool Batch::check() {
    readFields();
    refresh();
    const std::string why = CombinedRunRefusal(table_, text_);
    if (!why.empty()) {
        dialogs_.message(why, "Samkörning av filer", MessageIcon::Warning);
        return false;
    }
    checkTimes();  // told, does not stop the run
    return true;
}

const PairResult* Batch::pairResult(int t, int a) const {
    if (t < 1 || t > 7 || a < 1 || a > 10 || !kept_[t - 1][a - 1]) return nullptr;
    return &*kept_[t - 1][a - 1];
}

CombinedOutcome Batch::combineKept() {
    readFields();
    refresh();
    CombinedOutcome out;
    out.message = CombinedRunRefusal(table_, text_);
    if (!out.message.empty()) return out;
    for (int t = 1; t <= CombinedTimeZones(table_); ++t)
        for (int a = 1; a <= CombinedAreaZones(table_); ++a)
            if (!kept_[t - 1][a - 1]) {
                out.message = text_(9650) + std::to_string(t) + text_(309) + std::to_string(a) + text_(9651);
                return out;
            }
    // The file ids were set when each file was chosen.
    BatchTable copy = table_;
    return CombinePairs(copy, [this](int t, int a) -> const PairResult& { return *kept_[t - 1][a - 1]; }, text_);
}

QPushButton* Batch::runButton() const { return ui_->RUN; }
QSpinBox* Batch::timeZones() const { return ui_->NrOT; }
QSpinBox* Batch::areaZones() const { return ui_->NrOZ; }
QLineEdit* Batch::totalArea() const { return ui_->SumArea; }
QPushButton* Batch::pairButton(int index) const { return index >= 0 && index < 70 ? pairs_[index] : nullptr; }
QLineEdit* Batch::timeValue(int t) const { return times_[t - 1]; }
QComboBox* Batch::timeKind(int t) const { return timeKinds_[t - 1]; }
QLineEdit* Batch::areaValue(int a) const { return areas_[a - 1]; }
QPushButton* Batch::simplef(int a) const { return simplefs_[a - 1]; }
QRadioButton* Batch::areaKind(int k) const { return k == 0 ? ui_->Ytsort0 : k == 1 ? ui_->Ytsort1 : ui_->Ytsort2; }
QPushButton* Batch::okButton() const { return ui_->ok; }
QPushButton* Batch::cancelButton() const { return ui_->Cancel; }
QPushButton* Batch::timeCheckButton() const { return ui_->CheckTid; }

}  // namespace kd7
