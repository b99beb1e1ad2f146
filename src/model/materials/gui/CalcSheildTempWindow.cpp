#include "model/materials/gui/CalcSheildTempWindow.h"

#include "base/FormatPattern.h"
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "settings/language/ShownLanguage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kd7 {
namespace {
// A year without hours: no sun, no wind.
class NoHours final : public FacadeHourClimate {
public:
    float TempTenths(int, int, int) const override { return 0; }
    float Radiation(int, int, int, int) const override { return 0; }
    float WindSpeed(int, int, int) const override { return 0; }
};
// Gives each month 31 days, so a position needs no calendar. Places for dates that do not exist,
// such as 30 February, hold whatever the year answered for them.
class CopiedHours final : public FacadeHourClimate {
public:
    explicit CopiedHours(const SVEBY16_ClimateClass& y) {
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                for (int h = 0; h <= 23; ++h) {
                    const std::size_t i = Index(m, d, h);
                    temp_[i] = y.Temp(m, d, h);
                    // Radiation_Clean takes the hour before the day, unlike Temp and WindSpeed;
                    // swapping the two would still compile.
                    direct_[i] = y.Radiation_Clean(1, m, h, d);
                    diffuse_[i] = y.Radiation_Clean(2, m, h, d);
                    wind_[i] = y.WindSpeed(m, d, h);
                }
    }
    float TempTenths(int m, int d, int h) const override { return temp_[Index(m, d, h)]; }
    // A kind other than 1 or 2 gives 0. The hour comes before the day here, while Index wants the
    // day first.
    float Radiation(int kind, int m, int h, int d) const override {
        return kind == 1 ? direct_[Index(m, d, h)] : kind == 2 ? diffuse_[Index(m, d, h)] : 0.0f;
    }
    float WindSpeed(int m, int d, int h) const override { return wind_[Index(m, d, h)]; }

private:
    // Month first, then day, then hour: 1 February 00 is (31 + 0) * 24 = 744, and 31 December 23
    // is 8927, the last of 8928 places. Values out of range are clamped to the nearest end, so a
    // lookup cannot leave the tables.
    static std::size_t Index(int m, int d, int h) {
        return static_cast<std::size_t>(((std::clamp(m, 1, 12) - 1) * 31 + (std::clamp(d, 1, 31) - 1)) * 24 +
                                        std::clamp(h, 0, 23));
    }
    // temp_ must stay first: the members are initialised in order of declaration, and the other
    // three take their size by copying it.
    std::vector<float> temp_ = std::vector<float>(12 * 31 * 24), direct_ = temp_, diffuse_ = temp_, wind_ = temp_;
};
}  // namespace

std::unique_ptr<FacadeHourClimate> FacadeHoursOf(const SVEBY16_ClimateClass* year) {
    if (!year) return nullptr;
    return std::make_unique<CopiedHours>(*year);
}

// climate_ is never null after this, so the calculations can dereference it without a test.
// swedishNames_ has to read text_, not the parameter, which has been moved from by then; this
// relies on text_ being declared before it in the class.
CalcSheildTempWindow::CalcSheildTempWindow(std::unique_ptr<FacadeHourClimate> climate, char decimalSign,
                                           QWidget* parent, Texts text)
    : QDialog(parent),
      climate_(climate ? std::move(climate) : std::make_unique<NoHours>()),
      sign_(decimalSign),
      text_(std::move(text)),
      // The language file itself says which language it is, so the names
      // follow the texts the window shows whatever the language is called
      // in the settings; a file that does not say is not Swedish.
      swedishNames_(SaysSwedish(text_).value_or(!text_)) {
    setWindowTitle(said(19506, "Yttemperatur på fasad"));
    auto* grid = new QGridLayout(this);
    auto* lists = new QHBoxLayout;
    // Two separate choices in one window: each its own group.
    auto* listGroup = new QButtonGroup(this);
    // Radio buttons under one parent exclude each other by default, so without the groups choosing
    // a result would clear the list choice.
    auto* resultGroup = new QButtonGroup(this);
    const QString listNames[] = {said(10785, "Basmaterial"), said(10786, "Ytmaterial"), said(10787, "Fuktberäkning")};
    for (int i = 0; i < 3; ++i) {
        list_[i] = new QRadioButton(listNames[i]);
        list_[i]->setObjectName(QStringLiteral("Basmaterial_%1").arg(i));
        listGroup->addButton(list_[i]);
        lists->addWidget(list_[i]);
        connect(list_[i], &QRadioButton::clicked, this, [this] { fillList(); });
    }
    // setChecked does not emit clicked, so this only marks the button; the list is filled at the
    // end of the constructor.
    list_[0]->setChecked(true);
    grid->addLayout(lists, 0, 0, 1, 2);
    list1_ = new QListWidget;
    list1_->setObjectName("List1");
    list1_->setMinimumWidth(220);
    grid->addWidget(list1_, 1, 0, 12, 1);
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { calculate(); });

    auto* right = new QGridLayout;
    const QString inputNames[] = {said(810, "Utetemp"), said(10788, "Innetemp"), said(10789, "U-Värde"),
                                  said(10790, "Vindhastighet"), said(10791, "Solstrålning")};
    // In the order of the captions above; calculate picks the inputs by these same positions.
    const char* starts[] = {"10", "20", "1", "5", "500"};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(inputNames[i]);
        l->setObjectName(QStringLiteral("OutDoorTempL_%1").arg(i));
        inputs_[i] = new QLineEdit(QString::fromUtf8(starts[i]));
        inputs_[i]->setObjectName(QStringLiteral("OutDoorTemp_%1").arg(i));
        right->addWidget(l, i, 0);
        right->addWidget(inputs_[i], i, 1);
        connect(inputs_[i], &QLineEdit::textChanged, this, [this] { calculate(); });
    }
    auto* options = new QHBoxLayout;
    result_[0] = new QRadioButton(said(957, "Effekt"));
    result_[1] = new QRadioButton(said(10792, "Energi 1 år"));
    for (int i = 0; i < 2; ++i) {
        result_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        resultGroup->addButton(result_[i]);
        options->addWidget(result_[i]);
        connect(result_[i], &QRadioButton::clicked, this, [this] { calculate(); });
    }
    result_[0]->setChecked(true);
    right->addLayout(options, 5, 0, 1, 3);
    auto* sunlit = new QLabel(said(10793, "Solbelyst fasad"));
    sunlit->setObjectName("Label1_0");
    auto* shaded = new QLabel(said(10794, "Ej solbelyst fasad"));
    shaded->setObjectName("Label1_1");
    auto* saved = new QLabel(said(10795, "Resulterande effekt som soluppvärmning av fasad motsvarar"));
    saved->setObjectName("Label1_2");
    saved->setWordWrap(true);
    label3_ = new QLabel(QStringLiteral("yt"));
    label3_->setObjectName("Label3");
    label3_->setWordWrap(true);
    right->addWidget(sunlit, 6, 1);
    right->addWidget(saved, 6, 2);
    const QString rows[] = {said(10796, "Fasadtemp lovart"), said(10797, "Fasadtemp sida"), said(10798, "Fasadtemp lä")};
    // Cells 0 to 2 are the sunlit facade, 3 to 5 the shaded one and 6 to 8 the resulting saving,
    // each in the order windward, side, leeward.
    for (int k = 0; k < 9; ++k) {
        res_[k] = new QLineEdit(QStringLiteral("0"));
        res_[k]->setObjectName(QStringLiteral("ResText_%1").arg(k));
        res_[k]->setReadOnly(true);
    }
    for (int r = 0; r < 3; ++r) {
        auto* l = new QLabel(rows[r]);
        l->setObjectName(QStringLiteral("ResLabel_%1").arg(r));
        right->addWidget(l, 7 + r, 0);
        right->addWidget(res_[r], 7 + r, 1);
        right->addWidget(res_[6 + r], 7 + r, 2);
    }
    right->addWidget(label3_, 10, 2);
    right->addWidget(shaded, 10, 1);
    for (int r = 0; r < 3; ++r) {
        auto* l = new QLabel(rows[r]);
        l->setObjectName(QStringLiteral("ResLabel_%1").arg(3 + r));
        right->addWidget(l, 11 + r, 0);
        right->addWidget(res_[3 + r], 11 + r, 1);
    }
    label2_ = new QLabel;
    label2_->setObjectName("Label2");
    right->addWidget(label2_, 14, 0, 1, 3);
    right->setColumnMinimumWidth(2, 260);
    grid->addLayout(right, 1, 1, 12, 1);

    // Set only when all widgets exist, since fillList and calculate dereference them.
    ready_ = true;
    fillList();
}

CalcSheildTempWindow::~CalcSheildTempWindow() = default;

QString CalcSheildTempWindow::said(int n, const char* builtIn) const {
    return QString::fromStdString(TextOrDefault(text_, n, builtIn));
}

QString CalcSheildTempWindow::number(double v) const {
    return QString::fromStdString(FormatPattern(v, "0.00", sign_));
}

double CalcSheildTempWindow::value(const QLineEdit* e) const {
    // Either decimal sign; an empty or unreadable text counts as 0.
    bool ok = false;
    const double v = QString(e->text()).replace(',', '.').trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

void CalcSheildTempWindow::fillList() {
    if (!ready_) return;
    const FacadeMaterials_Class& lib = calc_.Materials;
    const bool was = ready_;
    // Clearing the list can emit currentRowChanged, and calculate would then run on a half-built
    // list.
    ready_ = false;
    list1_->clear();
    // The library's own names, in the language the user reads (a name the
    // library has only in Swedish stays Swedish).
    const auto name = [this](const auto& entry) {
        return QString::fromStdString(swedishNames_ || entry.EnglishName.empty() ? entry.SwedishName : entry.EnglishName);
    };
    if (list_[0]->isChecked())
        for (int i = 1; i <= lib.MaterialsNrOf(); ++i) list1_->addItem(name(lib.Material(i)));
    else if (list_[1]->isChecked())
        for (int i = 1; i <= lib.EmissivityNrOf; ++i) list1_->addItem(name(lib.Emissivity(i)));
    else
        for (int i = 1; i <= lib.MoistureNrOf; ++i) list1_->addItem(name(lib.Moisture(i)));
    // Must come before the row is selected, or the resulting calculate would be skipped.
    ready_ = was;
    // Selecting the first row also means that returning to the base materials sets material_ back
    // to 1.
    if (list1_->count() > 0) list1_->setCurrentRow(0);
    // Needed for an empty list, where no row change triggers the calculation.
    calculate();
    label2_->setText(said(10799, "Medelvind är %1 m/s").replace("%1", number(calc_.CalcAverageWind_Year(*climate_))));
}

// List rows count from 0 and library entries from 1, so row 4 selects material 5. While another
// list is shown, its row is ignored and the last base material stays in use.
void CalcSheildTempWindow::calculate() {
    if (!ready_) return;
    // The list's row is a base material only while base materials are listed.
    if (list_[0]->isChecked() && list1_->currentRow() >= 0)
        material_ = std::clamp(list1_->currentRow() + 1, 1, calc_.Materials.MaterialsNrOf());
    const auto m = static_cast<std::int16_t>(material_);
    const double radiation = value(inputs_[4]), outdoor = value(inputs_[0]), indoor = value(inputs_[1]),
                 u = value(inputs_[2]), wind = value(inputs_[3]);
    const std::int16_t exposures[3] = {CalcSheildTemp_Class::kWindward, CalcSheildTemp_Class::kSide,
                                       CalcSheildTemp_Class::kLeeward};
    if (result_[0]->isChecked()) {
        // The two calls differ only in radiation: the entered value for the sunlit facade, 0 for
        // the shaded one. With 25.00 and 12.50 shown and a U-value of 0.4, the saving cell becomes
        // 5.00.
        for (int k = 0; k < 3; ++k) {
            res_[k]->setText(number(calc_.CalcSurfaceTemp(radiation, outdoor, m, indoor, u, wind, exposures[k])));
            res_[k + 3]->setText(number(calc_.CalcSurfaceTemp(0, outdoor, m, indoor, u, wind, exposures[k])));
        }
        // From the shown figures, as the user reads them.
        for (int k = 0; k < 3; ++k) res_[6 + k]->setText(number((value(res_[k]) - value(res_[k + 3])) * u));
        label3_->setText(said(10861, "[yttemp(solbelyst)-ytemp(skuggad)] * U-värde"));
    } else {
        // The yearly result has no single surface temperature to show, so these cells are emptied.
        // Of the inputs only the indoor temperature and the U-value count here; the hours in
        // climate_ replace the other three.
        for (int k = 0; k < 6; ++k) res_[k]->setText(QString());
        for (int k = 0; k < 3; ++k)
            res_[6 + k]->setText(number(calc_.CalcSurfaceTemp_Year(*climate_, m, indoor, u, exposures[k]) / 1000) +
                                 QStringLiteral(" kWh/m2"));
        label3_->setText(said(10862, "ändrad energi på ett år"));
    }
}

}  // namespace kd7
