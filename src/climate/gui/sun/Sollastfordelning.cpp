/*
 * Binds the form's controls to a presenter that holds the band values, the store factor and the
 * chosen direction and storage class. The constructor adds a table of four columns by ten latitude
 * bands and a worksheet of 40 direct and diffuse share pairs, then connects signals and fills the
 * boxes through ShowTable. Table edits travel from box to presenter and come back as stored text.
 * The worksheet has its own model, sheet_, which the presenter's Commit call is not handed. While
 * showing_ is set, the editing handlers that test it ignore the boxes being filled.
 */
#include "climate/gui/sun/Sollastfordelning.h"

#include "climate/gui/climatedata/OwnClimatePresenter.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_Sollastfordelning.h"

#include <QGridLayout>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kd7 {

namespace {

// Decodes the bytes as UTF-8, which toStdString also produces, so Swedish letters survive the
// round trip between boxes and presenter.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// QString::number writes a point whatever the locale, so another decimal sign is swapped in
// afterwards: 57.74 with one decimal and ',' becomes "57,7".
QString Fixed(double v, int decimals, char sign) {
    QString t = QString::number(v, 'f', decimals);
    if (sign != '.') t.replace('.', QChar(sign));
    return t;
}

}  // namespace

// The steps build on each other: setupUi creates the widgets, the arrays then point at them, the
// two add functions create the remaining boxes, and only then can the signals be connected and
// ShowTable run, since it dereferences every table box.
Sollastfordelning::Sollastfordelning(KD7module& project, SolarLoadDistributionPresenter::Services services,
                                     char decimalSign, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Sollastfordelning>()), editor_(project, std::move(services)),
      decimalSign_(decimalSign) {
    ui_->setupUi(this);
    setObjectName("Sollastfordelning");
    setModal(false);
    // Must follow setupUi, because the texts of the design serve as the fallbacks.
    translateCaptions();

    dirCho_ = {ui_->DirCho_0, ui_->DirCho_1, ui_->DirCho_2, ui_->DirCho_3, ui_->DirCho_4, ui_->DirCho_5};
    storageCho_ = {ui_->StorageCho_0, ui_->StorageCho_1, ui_->StorageCho_2, ui_->StorageCho_3};
    // Entry 0 is null as the hidden option has no share label; loops over this array start at 1.
    dirInfo_ = {nullptr, ui_->DirInfo_1, ui_->DirInfo_2, ui_->DirInfo_3, ui_->DirInfo_4, ui_->DirInfo_5};
    inSol_ = {ui_->InSol_0, ui_->InSol_1, ui_->InSol_2, ui_->InSol_3, ui_->InSol_4};
    // Option 0 stands on option 5's spot: the horizontal direction.
    ui_->DirCho_0->hide();

    // Fetched once and handed to both builders, so the table and the worksheet name the seasons
    // alike.
    const QString summer = caption(18140, "Sommar"), winter = caption(18141, "Vinter");
    addBandTable(summer, winter);
    addWorksheet(summer, winter);
    connectControls();

    // The shares of the effective window area per direction.
    for (int i = 1; i <= 5; ++i) dirInfo_[static_cast<std::size_t>(i)]->setText(Q(editor_.ShareText(i)));
    // setChecked does not emit clicked, so the handlers of connectControls stay quiet here and the
    // ShowTable call at the end does the first fill.
    dirCho_[1]->setChecked(true);
    storageCho_[static_cast<std::size_t>(editor_.Storage())]->setChecked(true);
    ui_->Daynr->setText("172");
    ui_->Lat->setText(Fixed(editor_.Latitude(), 1, decimalSign_));
    ui_->Auto->setText("0");
    ShowTable();
}

// The built-in text goes through the presenter's lookup as the fallback, so callers get one
// finished caption and need no test of their own.
QString Sollastfordelning::caption(int n, const QString& builtIn) { return Q(editor_.Text(n, builtIn.toStdString())); }

// The design holds the built-in texts; the language's replace them.
void Sollastfordelning::translateCaptions() {
    // Labels, buttons and group boxes need a list each: QLabel and QAbstractButton both have
    // text() but no common base that declares it, and QGroupBox calls its caption title().
    for (const auto& [label, n] : std::initializer_list<std::pair<QLabel*, int>>{{ui_->HeadText, 18110}, {ui_->InSolHead_1, 18123}, {ui_->InSolHead_3, 18124}, {ui_->StorageLabel, 18125}, {ui_->DaynrLabel, 18134}, {ui_->LatLabel, 18135}, {ui_->resaLabel_0, 18137}, {ui_->resaLabel_1, 18138}, {ui_->Label2, 18139}})
        label->setText(caption(n, label->text()));
    // Radio buttons and push buttons share this list through QAbstractButton. Options 0 and 1 of
    // the directions take the same text number, 18112.
    for (const auto& [button, n] : std::initializer_list<std::pair<QAbstractButton*, int>>{{ui_->DirCho_1, 18112}, {ui_->DirCho_2, 18113}, {ui_->DirCho_3, 18114}, {ui_->DirCho_4, 18115}, {ui_->DirCho_5, 18116}, {ui_->DirCho_0, 18112}, {ui_->StorageCho_0, 18118}, {ui_->StorageCho_1, 18119}, {ui_->StorageCho_2, 18120}, {ui_->StorageCho_3, 18121}, {ui_->alldirsame, 18126}, {ui_->reset, 18127}, {ui_->LoadOld, 18128}, {ui_->load, 18129}, {ui_->store, 18130}, {ui_->ok, 18131}, {ui_->Cancel, 18132}, {ui_->Calc, 18136}})
        button->setText(caption(n, button->text()));
    for (const auto& [frame, n] : std::initializer_list<std::pair<QGroupBox*, int>>{{ui_->DirFrame, 18111}, {ui_->BuildigTypeFrame, 18117}, {ui_->InSolFrame, 18122}, {ui_->SunPathFrame, 18133}})
        frame->setTitle(caption(n, frame->title()));
    setWindowTitle(caption(18151, windowTitle()));
}

// The table: latitude bands as rows, the four kind/season columns.
void Sollastfordelning::addBandTable(const QString& summer, const QString& winter) {
    auto* grid = new QGridLayout(ui_->TableArea);
    const QString direct = caption(18142, "Direkt strålning"), diffuse = caption(18143, "Diffust strålning");
    // The order fixes what a column means everywhere else: kind is 1 + c % 2 and season is 1 + c /
    // 2. Column 2 is therefore kind 1, season 2, that is winter direct. Changing the order here
    // means changing ShowTable, cellDone and flushCells too.
    const QString heads[4] = {summer + "\n" + direct, summer + "\n" + diffuse, winter + "\n" + direct,
                              winter + "\n" + diffuse};
    // These become object names such as DataVX1_6, the winter direct box of band 6.
    const char* names[4] = {"DataSX1", "DataSX2", "DataVX1", "DataVX2"};
    for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(heads[c], ui_->TableArea), 0, c + 2);
    // Grid row 0 holds the headings, so band b stands in row b + 1, with the marker in column 0,
    // the latitude in column 1 and the boxes from column 2.
    for (int b = 0; b <= 9; ++b) {
        auto* marker = new QLabel(ui_->TableArea);
        marker->setObjectName(QString("MyLat_%1").arg(b));
        myLat_[static_cast<std::size_t>(b)] = marker;
        grid->addWidget(marker, b + 1, 0);
        // Pads to two digits, so band 0 reads "00" and band 6 reads "60".
        auto* lat = new QLabel(QString("%1").arg(10 * b, 2, 10, QChar('0')), ui_->TableArea);
        lat->setObjectName(QString("LatLabel_%1").arg(b));
        grid->addWidget(lat, b + 1, 1);
        for (int c = 0; c < 4; ++c) {
            auto* e = new QLineEdit(ui_->TableArea);
            e->setObjectName(QString("%1_%2").arg(names[c]).arg(b));
            e->setMaximumWidth(70);
            cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(b)] = e;
            grid->addWidget(e, b + 1, c + 2);
            // editingFinished comes when the box is left or Enter is pressed, not at each key, so
            // a half-typed number is not sent to the presenter.
            connect(e, &QLineEdit::editingFinished, this, [this, c, b] { cellDone(c, b); });
        }
    }
    // The marker stands at the band row nearest the site's latitude.
    const int here = std::clamp(static_cast<int>(std::lround(editor_.Latitude() / 10.0)), 0, 9);
    myLat_[static_cast<std::size_t>(here)]->setText("->");
}

// The share worksheet: summer and winter frames of four rows by five
// facades, direct and diffuse boxes side by side.
void Sollastfordelning::addWorksheet(const QString& summer, const QString& winter) {
    // The area must carry a grid layout in the design, for the cast gives null with another kind
    // and the result is used without a test.
    auto* sheet = qobject_cast<QGridLayout*>(ui_->WorksheetArea->layout());
    // The facades run south, west, north, east, horizontal here, while the direction options run
    // south, east, west, north, horizontal. A worksheet column v is therefore no direction number:
    // v = 1 is west, but option 2 is east.
    const QString facades[5] = {caption(18112, "Söder"), caption(18114, "Väster"), caption(18115, "Norr"), caption(18113, "Öster"),
                                caption(18116, "Horisontell")};
    const QString rows[4] = {caption(18119, "Lätt byggnad"), caption(18144, "Medel byggnad"), caption(18121, "Tung byggnad"),
                             caption(18145, "Alla byggnader")};
    for (int f = 0; f <= 1; ++f) {
        auto* frame = new QGroupBox(f == 0 ? summer : winter, ui_->WorksheetArea);
        frame->setObjectName(f == 0 ? "Summer" : "Winter");
        auto* g = new QGridLayout(frame);
        // Spans 11 columns: one for the row caption and two for each of the five facades.
        g->addWidget(new QLabel(caption(18146, "Andel av solvärme som belastar dag"), frame), 0, 0, 1, 11);
        for (int v = 0; v <= 4; ++v) g->addWidget(new QLabel(facades[v], frame), 1, 1 + 2 * v, 1, 2);
        for (int r = 0; r <= 3; ++r) {
            g->addWidget(new QLabel(rows[r], frame), r + 2, 0);
            for (int v = 0; v <= 4; ++v) {
                // Season frame, building row and facade packed into one index from 0 to 39: winter
                // (1), row 2, facade 3 gives 20 + 10 + 3 = 33. The worksheet's text arrays and
                // both box arrays use the same index.
                const int i = 20 * f + 5 * r + v;
                auto* d = new QLineEdit(Q(sheet_.dir[static_cast<std::size_t>(i)]), frame);
                auto* s = new QLineEdit(Q(sheet_.diff[static_cast<std::size_t>(i)]), frame);
                d->setObjectName(QString("NICDir_%1").arg(i));
                s->setObjectName(QString("NICDiff_%1").arg(i));
                d->setMaximumWidth(60);
                s->setMaximumWidth(60);
                nicDir_[static_cast<std::size_t>(i)] = d;
                nicDiff_[static_cast<std::size_t>(i)] = s;
                // Facade v takes grid columns 1 + 2v and 2 + 2v, so facade 3 has its direct box in
                // column 7 and its diffuse box in column 8.
                g->addWidget(d, r + 2, 1 + 2 * v);
                g->addWidget(s, r + 2, 2 + 2 * v);
                // The two arrays always hold the same texts.
                connect(d, &QLineEdit::textChanged, this, [this, i, s](const QString& t) {
                    // Each box stores its text and passes it to its twin. The exchange ends by
                    // itself, because the twin's handler finds the first box already equal and
                    // sets nothing. Without the comparison the two would keep calling each other's
                    // setText.
                    sheet_.Set(i, t.toStdString());
                    if (s->text() != t) s->setText(t);
                });
                connect(s, &QLineEdit::textChanged, this, [this, i, d](const QString& t) {
                    sheet_.Set(i, t.toStdString());
                    if (d->text() != t) d->setText(t);
                });
            }
        }
        auto* reset = new QGroupBox(caption(18147, "Återställ standardvärden"), frame);
        reset->setObjectName(QString("Frame2_%1").arg(f));
        auto* rl = new QVBoxLayout(reset);
        for (int r = 0; r <= 3; ++r) {
            // Frame 0 (summer) holds the neutral-share buttons 4..7, frame 1
            // (winter) the derive buttons 0..3.
            const int index = f == 0 ? 4 + r : r;
            auto* b = new QPushButton(caption(18148, "set"), reset);
            b->setObjectName(QString("Autoset_%1").arg(index));
            autoset_[static_cast<std::size_t>(index)] = b;
            rl->addWidget(b);
            // The Auto box is read at the click, so the button works with what stands there at
            // that moment.
            connect(b, &QPushButton::clicked, this, [this, index] {
                sheet_.Autoset(index, ui_->Auto->text().toStdString(), decimalSign_);
                // Autoset changes the model only, so the boxes are brought in line here. Writing
                // the direct boxes is enough: their textChanged handler carries the text over to
                // the diffuse ones.
                for (int k = 0; k < 40; ++k) {
                    const QString t = Q(sheet_.dir[static_cast<std::size_t>(k)]);
                    if (nicDir_[static_cast<std::size_t>(k)]->text() != t) nicDir_[static_cast<std::size_t>(k)]->setText(t);
                }
            });
        }
        // Column 11 is the first one free to the right of the facades, and the four rows match the
        // building rows beside it.
        g->addWidget(reset, 2, 11, 4, 1);
        sheet->addWidget(frame, 1 + f, 0, 1, 2);
    }
}

// Handlers that change the presenter's choice or its whole table call ShowTable afterwards, since
// the boxes are not updated by the presenter itself.
void Sollastfordelning::connectControls() {
    for (int i = 0; i <= 5; ++i)
        connect(dirCho_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // Text still standing in a box belongs to the old direction and must be stored before
            // the choice moves, for the cell calls name no direction. A refused cell falls back to
            // its stored value and the switch goes on.
            flushCells();
            editor_.ChooseDirection(i);
            ShowTable();
        });
    for (int i = 0; i <= 3; ++i)
        connect(storageCho_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // The same order as for the directions: store the typed cells, then choose, then show.
            flushCells();
            editor_.ChooseStorage(i);
            ShowTable();
        });
    connect(ui_->SolarStorage, &QLineEdit::editingFinished, this, [this] {
        if (showing_) return;
        // A refused factor is replaced by the one the presenter still holds.
        if (!editor_.SetStoreFactor(ui_->SolarStorage->text().toStdString()))
            ui_->SolarStorage->setText(Q(editor_.StoreFactorText()));
    });
    connect(ui_->alldirsame, &QPushButton::clicked, this, [this] {
        if (!editor_.SetStoreFactor(ui_->SolarStorage->text().toStdString(), true))
            ui_->SolarStorage->setText(Q(editor_.StoreFactorText()));
    });
    connect(ui_->reset, &QPushButton::clicked, this, [this] {
        // No flush here: text typed but not yet stored is overwritten by ShowTable.
        editor_.Reset();
        ShowTable();
    });
    connect(ui_->LoadOld, &QPushButton::clicked, this, [this] {
        editor_.LoadOld();
        ShowTable();
    });
    // Reading and writing the table from a file is not offered.
    ui_->load->setEnabled(false);
    ui_->store->setEnabled(false);
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    // Leaves through reject without a Commit, so the edits stay in the presenter's working copies.
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Calc, &QPushButton::clicked, this, [this] { Calc_Click(); });
}

// Defined here, where the generated Ui class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
Sollastfordelning::~Sollastfordelning() = default;

// Refills the whole window from the presenter. Typed text not yet stored is lost, so callers that
// want to keep it run flushCells first.
void Sollastfordelning::ShowTable() {
    showing_ = true;
    for (int c = 0; c < 4; ++c)
        for (int b = 0; b <= 9; ++b)
            cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(b)]->setText(
                Q(editor_.Cell(1 + c % 2, 1 + c / 2, b)));
    ui_->SolarStorage->setText(Q(editor_.StoreFactorText()));
    ui_->InfoText->setText(Q(editor_.OldValueText()));
    // The class the calculation applies to this building stands out.
    const int applied = editor_.AppliedClass();
    // Only one class can match. With an AppliedClass outside 0 to 3 none is marked, and the empty
    // style sheet clears the mark of an earlier call.
    for (int s = 0; s <= 3; ++s) {
        QRadioButton* o = storageCho_[static_cast<std::size_t>(s)];
        o->setAutoFillBackground(s == applied);
        o->setStyleSheet(s == applied ? "background-color: #FFC0C0;" : "");
        o->setProperty("applied", s == applied);
    }
    // The sums are numbered from 1; entry 0 of inSol_ is left as it is.
    for (int k = 1; k <= 4; ++k)
        inSol_[static_cast<std::size_t>(k)]->setText(Fixed(editor_.InSolSum(k), 1, decimalSign_));
    showing_ = false;
}

// Stores one box when it is left. Column 3 gives kind 2 and season 2, winter diffuse.
void Sollastfordelning::cellDone(int column, int band) {
    if (showing_) return;
    QLineEdit* e = cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(band)];
    const int kind = 1 + column % 2, season = 1 + column / 2;
    const std::string now = editor_.Cell(kind, season, band);
    // Leaving an unchanged box must not count as an edit, so SetCell is called only when the text
    // differs from the stored one.
    if (e->text().toStdString() == now) return;
    const bool ok = editor_.SetCell(kind, season, band, e->text().toStdString());
    // Shown as stored: rounded, or the old value back after a message.
    showing_ = true;
    e->setText(Q(editor_.Cell(kind, season, band)));
    showing_ = false;
    (void)ok;
}

// The boxes typed but not yet left: false when one was refused.
bool Sollastfordelning::flushCells() {
    // Goes on after a refusal, so one bad box among the 40 does not keep the others from being
    // stored; the result is still false.
    bool all = true;
    for (int c = 0; c < 4; ++c)
        for (int b = 0; b <= 9; ++b) {
            QLineEdit* e = cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(b)];
            const int kind = 1 + c % 2, season = 1 + c / 2;
            if (e->text().toStdString() == editor_.Cell(kind, season, b)) continue;
            if (!editor_.SetCell(kind, season, b, e->text().toStdString())) all = false;
            showing_ = true;
            // Shows the stored form, which makes a second flush find no difference and skip the
            // box.
            e->setText(Q(editor_.Cell(kind, season, b)));
            showing_ = false;
        }
    return all;
}

void Sollastfordelning::Calc_Click() {
    // Text that is no number counts as 0, and a fraction is rounded to the nearest whole day:
    // 172.4 becomes 172.
    const int day = static_cast<int>(std::lround(OwnClimatePresenter::Number(ui_->Daynr->text().toStdString()).value_or(0)));
    const double lat = OwnClimatePresenter::Number(ui_->Lat->text().toStdString()).value_or(0);
    const SunPath::Check check = SunPath::Calc(day, lat);
    // Draws on the picture's surface; the refresh after it brings the drawing to the screen.
    SunPath::Draw(check, ui_->Karte->surface());
    ui_->Karte->refresh();
    ui_->resa_0->setText(Fixed(check.outside, 2, decimalSign_));
    ui_->resa_1->setText(Fixed(check.inside, 2, decimalSign_));
}

void Sollastfordelning::ok_Click() {
    // A refused cell keeps the window open with the value it had.
    if (!flushCells()) return;
    // An empty factor box is skipped and not treated as an error. A refused factor stops before
    // Commit, so the project is written only when both checks have passed.
    if (!ui_->SolarStorage->text().isEmpty() && !editor_.SetStoreFactor(ui_->SolarStorage->text().toStdString())) return;
    editor_.Commit();
    accept();
}

}  // namespace kd7
