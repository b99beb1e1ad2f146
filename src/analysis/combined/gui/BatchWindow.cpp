/*
 * Lets the user divide a combined calculation into up to 7 time zones and 10 area zones and give
 * each pair of zones a project file. The handlers share one pattern: readFields() takes what is
 * typed into table_, the handler changes table_, and refresh() writes table_ back to the controls,
 * the zone map and the overview. While refreshing_ is set, readFields() and the spin box handlers
 * do nothing, so half-written controls cannot flow back into the table. The older form checks the
 * table and emits it for a run elsewhere; the newer form calculates each file as it is chosen,
 * keeps the result in kept_ and combines the kept results when RUN is pressed. A result window
 * works directly on a kept or combined set, so closeResult() has to come before such a set is
 * replaced.
 */
#include "analysis/combined/gui/BatchWindow.h"

#include "ui_Batch.h"

#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>
#include <iterator>

namespace kd7 {

namespace {

// Takes a decimal comma as well as a point: "12,5" gives 12.5. Text that is not a number counts as
// 0, and so does an empty field or "1.234,5", which turns into "1.234.5".
double Typed(const QString& s) {
    QString t = s.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// The cast to float rounds to the precision the table stores, so a value looks the same before and
// after a trip through table_.
QString Number(double v) { return QString::fromStdString(GeneralText(static_cast<float>(v))); }

}  // namespace

// The order matters here: setupUi() makes the containers that buildZoneGrid() and buildPanels()
// fill, and the closing refresh() writes to every control built by then. The window edits a copy
// of `table`; the caller gets it back through runRequested.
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
    const auto say = [this](int n) { return QString::fromStdString(text_(n)); };
    setWindowTitle(say(10321));
    ui_->Korrtext->setText(say(11436));
    ui_->Files->setText(say(11437));
    ui_->Hide->setText(say(11438));
    ui_->CheckTid->setText(say(11439));
    ui_->RUN->setText(say(11440));
    ui_->RUN->setVisible(newer_);
    ui_->ok->setVisible(!newer_);
    ui_->MNU_Load->setVisible(!newer_);
    ui_->MNU_Save->setVisible(!newer_);
    connect(ui_->RUN, &QPushButton::clicked, this, [this] {
        const CombinedOutcome r = combineKept();
        if (!r.ok) {
            dialogs_.message(r.message, text_(10321), MessageIcon::Warning);
            return;
        }
        if (r.climateDiffers) dialogs_.message(text_(19106), text_(10321));
        // The open window may be over the previous combined_, which the next line replaces.
        closeResult();
        combined_ = r.result;
        combinedArea_ = r.totalArea;
        // The window gets references to the members combined_ and combinedArea_, not to the local
        // outcome, because it stays open after this handler has returned.
        showResult(*combined_, combinedArea_, QString::fromStdString(text_(6105)));
        emit combined(r);
    });
    buildZoneGrid();
    buildPanels();
    // Fields give no signal of their own to the window when they are typed in, so the overview
    // reads them first and is then filled anew.
    connect(ui_->Status, &QPushButton::clicked, this, [this] {
        readFields();
        setData();
        ui_->StatusW->show();
    });
    connect(ui_->Hide, &QPushButton::clicked, ui_->StatusW, &QWidget::hide);
    // The buttons ask_0 to ask_6 show the texts 296 to 302 in turn.
    for (int i = 0; i <= 6; ++i)
        connect(helpButton(i), &QPushButton::clicked, this,
                [this, i] { dialogs_.message(text_(i <= 5 ? 296 + i : 302), text_(10321)); });
    // The counts are set before the spin boxes are connected below. Otherwise the handlers would
    // run readFields() on fields that refresh() has not filled yet and overwrite the table with
    // zeros.
    ui_->NrOT->setValue(CombinedTimeZones(table_));
    ui_->NrOZ->setValue(CombinedAreaZones(table_));
    ui_->SumArea->setText(Number(table_.Bv_BatchFiler(0, 0).TotArea));
    connect(ui_->NrOT, &QSpinBox::valueChanged, this, [this](int n) {
        if (refreshing_) return;
        // Takes in what is typed before the zone count changes. Rows that become hidden keep their
        // values in the table and show them again if the count goes back up.
        readFields();
        table_.Bv_ZonAntalTime = static_cast<std::int16_t>(n);
        ui_->Korrigera->hide();  // its proposals were for the zones before
        refresh();
    });
    connect(ui_->NrOZ, &QSpinBox::valueChanged, this, [this](int n) {
        if (refreshing_) return;
        readFields();
        // The old count has to be fetched before the next line changes it. Going from 2 to 4
        // zones, before is 2 and the loop sets up zones 3 and 4 only.
        const int before = CombinedAreaZones(table_);
        table_.Bv_ZonAntalArea = static_cast<float>(n);
        // Added zones take the kind of zone 1.
        auto& f = table_.Bv_BatchFiler;
        for (int a = before + 1; a <= n; ++a) {
            f(0, a).AreaSort = f(0, 1).AreaSort;
            // Kind 0 together with 100 in zone 1 is the mark for "the files' own areas", so under
            // that choice the added zones get the 100 as well.
            if (f(0, 1).AreaSort == 0 && f(0, 1).Area == 100) f(0, a).Area = 100;
        }
        refresh();
    });
    connect(ui_->Ytsort0, &QRadioButton::clicked, this, [this] { setAreaKind(0); });
    connect(ui_->Ytsort1, &QRadioButton::clicked, this, [this] { setAreaKind(1); });
    connect(ui_->Ytsort2, &QRadioButton::clicked, this, [this] { setAreaKind(2); });
    connect(ui_->CheckTid, &QPushButton::clicked, this, &Batch::openCorrections);
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        // A refused table leaves the dialog open for correction. Otherwise the table is emitted
        // before accept() closes the dialog.
        if (!check()) return;
        emit runRequested(table_);
        accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connectFiles();
    refresh();
}

// The zone grid: the area zones' shares and the time zones' files.
void Batch::buildZoneGrid() {
    // Grid places: row 0 holds the area values, row 1 the "=100%" buttons and rows 2 to 8 the time
    // zones; column 0 holds the time kind, column 1 the time value and columns 2 to 11 the area
    // zones. Zones count from 1, while the arrays and object names count from 0, so area zone 1 is
    // areas_[0] and "a2_0".
    const auto say = [this](int n) { return QString::fromStdString(text_(n)); };
    auto* grid = static_cast<QGridLayout*>(ui_->Zones->layout());
    grid->addWidget(new QLabel(say(10326), ui_->Zones), 0, 0, 1, 2);
    for (int a = 1; a <= 10; ++a) {
        areas_[a - 1] = new QLineEdit(ui_->Zones);
        areas_[a - 1]->setObjectName(QString("a2_%1").arg(a - 1));
        areas_[a - 1]->setMaximumWidth(70);
        grid->addWidget(areas_[a - 1], 0, a + 1);
        simplefs_[a - 1] = new QPushButton(tr("=100%"), ui_->Zones);
        simplefs_[a - 1]->setObjectName(QString("Simplef_%1").arg(a - 1));
        simplefs_[a - 1]->setToolTip(say(11420));
        grid->addWidget(simplefs_[a - 1], 1, a + 1);
        connect(simplefs_[a - 1], &QPushButton::clicked, this, [this, a] {
            readFields();
            // The other zones' values come from the table, which readFields() has just updated.
            // Without a result the field keeps what was typed and a message is shown.
            const auto v = RemainingAreaPercent(table_, a, Typed(areas_[a - 1]->text()));
            if (!v) {
                dialogs_.message(text_(11421), text_(10321));
                return;
            }
            areas_[a - 1]->setText(Number(*v));
            // The new text has to reach the table before refresh(), which writes every field from
            // the table and would otherwise bring the old value back.
            readFields();
            refresh();
        });
    }
    for (int t = 1; t <= 7; ++t) {
        timeKinds_[t - 1] = new QComboBox(ui_->Zones);
        timeKinds_[t - 1]->setObjectName(QString("TidSort_%1").arg(t - 1));
        // The order of the two entries is part of the data: readFields() stores the index as
        // TimeSort, so 0 is days and 1 is per cent.
        timeKinds_[t - 1]->addItems({say(11422), QStringLiteral("%")});
        grid->addWidget(timeKinds_[t - 1], t + 1, 0);
        times_[t - 1] = new QLineEdit(ui_->Zones);
        times_[t - 1]->setObjectName(QString("a3_%1").arg(t - 1));
        times_[t - 1]->setMaximumWidth(60);
        grid->addWidget(times_[t - 1], t + 1, 1);
        for (int a = 1; a <= 10; ++a) {
            // One flat index for the pair: time zone 3 with area zone 4 gives 2 * 10 + 3 = 23.
            // eventFilter() turns it back the same way, and refresh() uses the same formula.
            const int i = (t - 1) * 10 + (a - 1);
            pairs_[i] = new QPushButton(ui_->Zones);
            pairs_[i]->setObjectName(QString("a1_%1").arg(i));
            pairs_[i]->setMinimumWidth(70);
            grid->addWidget(pairs_[i], t + 1, a + 1);
            connect(pairs_[i], &QPushButton::clicked, this, [this, t, a] { choosePairFile(t, a); });
            // clicked comes only from the left button, so the right button has to be caught in
            // eventFilter().
            if (newer_) pairs_[i]->installEventFilter(this);
        }
    }
}

void Batch::buildPanels() {
    // The correction panel's buttons, the overview's zone labels, the map's labels.
    ui_->Korrigera->hide();
    // Buttons 1 to times each carry the proposal for the time zone of the same number. Any other
    // button in use just closes the panel and changes nothing.
    for (int i = 0; i < 12; ++i) {
        corrections_[i] = new QPushButton(ui_->Korrigera);
        corrections_[i]->setObjectName(QString("Korråtgärd_%1").arg(i));
        corrections_[i]->hide();
        ui_->Korrigera->layout()->addWidget(corrections_[i]);
        connect(corrections_[i], &QPushButton::clicked, this, [this, i] {
            const int times = CombinedTimeZones(table_);
            // proposed_ counts from 0 and the zones from 1, so button 3 takes proposed_[2]. The
            // tests keep a button without a proposal from reading past the end. One press takes
            // one proposal; the other zones keep their times.
            if (i >= 1 && i <= times && static_cast<std::size_t>(i) <= proposed_.size())
                table_.Bv_BatchFiler(i, 0).Time = static_cast<float>(proposed_[static_cast<std::size_t>(i - 1)]);
            ui_->Korrigera->hide();
            refresh();
        });
    }
    ui_->StatusW->hide();
    auto* status = static_cast<QVBoxLayout*>(ui_->StatusW->layout());
    for (int t = 1; t <= 7; ++t) {
        timeDefs_[t - 1] = new QLabel(ui_->StatusW);
        timeDefs_[t - 1]->setObjectName(QString("TidszonDef_%1").arg(t - 1));
        // The insert positions depend on the form's own layout: the time labels take 1 to 7 and
        // the area labels 9 to 18, which leaves 0 and 8 for what the form itself holds there.
        // Moving items in the form shifts these numbers.
        status->insertWidget(t, timeDefs_[t - 1]);
    }
    for (int a = 1; a <= 10; ++a) {
        areaDefs_[a - 1] = new QLabel(ui_->StatusW);
        areaDefs_[a - 1]->setObjectName(QString("AreaZonDef_%1").arg(a - 1));
        status->insertWidget(8 + a, areaDefs_[a - 1]);
        mapLabels_[a - 1] = new QLabel(ui_->Yta);
        mapLabels_[a - 1]->setObjectName(QString("AreaLabel_%1").arg(a - 1));
        mapLabels_[a - 1]->setWordWrap(true);
        mapLabels_[a - 1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The zone map is a plain widget of the form; its painting and resizing are handled in
    // eventFilter().
    ui_->Yta->installEventFilter(this);
}

// The batch description saved and read.
void Batch::connectFiles() {
    connect(ui_->MNU_Save, &QPushButton::clicked, this, [this] {
        readFields();
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = text_(10329);
        c.filter = text_(18701);
        const auto f = dialogs_.chooseFile(c);
        if (!f) return;
        // Covers both steps: an exception from making the description or from writing the file
        // ends in a message, and the window stays as it was.
        try {
            const std::string s = WriteBatchDescription(table_);
            WriteFileAtomic(*f, s.data(), s.size());
        } catch (const std::exception& e) {
            dialogs_.message(text_(18702) + e.what(), text_(10321), MessageIcon::Warning);
        }
    });
    connect(ui_->MNU_Load, &QPushButton::clicked, this, [this] {
        FileChoice c;
        c.title = text_(10328);
        c.filter = text_(18701);
        const auto f = dialogs_.chooseFile(c);
        if (!f) return;
        std::ifstream in(*f, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // The iterators read straight from the buffer and leave the stream's state alone, so `in`
        // tells here whether the file could be opened. An empty file goes on to the reader as an
        // empty string.
        const BatchReadResult r = in ? ReadBatchDescription(bytes, table_, text_) : BatchReadResult{false, text_(18703)};
        if (!r.ok) {
            dialogs_.message(f->string() + ": " + r.message, text_(10321), MessageIcon::Warning);
            return;
        }
        // Without this, setting the spin boxes would run their handlers, and readFields() would
        // put the old fields' contents over the table just loaded. It is cleared again before
        // refresh(), which sets and clears it itself.
        refreshing_ = true;
        ui_->NrOT->setValue(CombinedTimeZones(table_));
        ui_->NrOZ->setValue(CombinedAreaZones(table_));
        ui_->SumArea->setText(Number(table_.Bv_BatchFiler(0, 0).TotArea));
        refreshing_ = false;
        refresh();
    });
}

// The result-naming window edits the kept sets in place: it goes first.
Batch::~Batch() { closeResult(); }

// A cancelled choice leaves the pair's file and kept result alone.
void Batch::choosePairFile(int t, int a) {
    FileChoice c;
    c.title = text_(3232);
    c.filter = text_(18700);
    c.suggestedName = "*.kd7";
    if (const auto f = dialogs_.chooseFile(c)) chooseFile(t, a, *f);
}

// The newer form's pair buttons answer the press: the right button on a
// calculated pair shows its kept result, any other press the file choice.
bool Batch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Yta) {
        if (event->type() == QEvent::Paint) {
            // Returning true keeps the widget's own painting from running after this. A resize, in
            // contrast, only moves the labels and then goes on to the widget.
            paintMap(*ui_->Yta);
            return true;
        }
        if (event->type() == QEvent::Resize) layOutMap();
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        for (int i = 0; i < 70; ++i)
            if (watched == pairs_[i]) {
                // The index taken apart again: 23 gives time zone 23 / 10 + 1 = 3 and area zone 23
                // % 10 + 1 = 4.
                const int t = i / 10 + 1, a = i % 10 + 1;
                if (auto& kept = kept_[t - 1][a - 1])
                    showResult(kept->year, kept->area, QString::fromStdString(text_(11423)).arg(t).arg(a));
                else
                    choosePairFile(t, a);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// At most one result window is open at a time. `set` and `area` are handed on by reference, so
// both must live until closeResult() or the user closes the window. Without a resultWindow
// function, or when it returns null, nothing is shown.
void Batch::showResult(ResultatClass& set, float& area, const QString& caption) {
    closeResult();
    if (!resultWindow) return;
    QDialog* w = resultWindow(set, area, this);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(w->windowTitle().isEmpty() ? caption : w->windowTitle() + " - " + caption);
    resultShown_ = w;
    w->show();
}

// Before a kept or combined set is replaced: the window over it would
// otherwise write into a set that is gone.
void Batch::closeResult() {
    // Deleted at once and not by deleteLater(), so that the window is gone before the caller goes
    // on to replace the set.
    if (resultShown_) delete resultShown_.data();
}

// Stores the name first, so the pair keeps its file even when opening or calculating fails. In the
// newer form such a pair has no kept result, and combineKept() then names it and stops.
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
                // The open window may be over this very pair's result, which is reset next.
                closeResult();
                // A pair keeps no earlier file's result under the new name,
                // and none of a run that failed.
                kept_[t - 1][a - 1].reset();
                setCursor(Qt::WaitCursor);
                RunOutcome run = js.session->Calculate("Sammankörning", 2);
                // The second calculation runs only when the first one succeeded, and the pair's
                // result is taken after both.
                if (run.ok) run = js.session->Calculate("Sammankörning 2", 1);
                unsetCursor();
                if (!run.ok) {
                    dialogs_.message(file.string() + ": " + (run.message.empty() ? text_(12649) : run.message),
                                     text_(10321), MessageIcon::Warning);
                    // Leaves before the areas and the file id are set; the refresh still shows the
                    // pair's new file name.
                    refresh();
                    return;
                }
                kept_[t - 1][a - 1] = PairResultOf(js.session->project());
                const double stamp = js.session->project().record.Pv_ChangeTime;
                f(t, a).FileId = stamp == 999999999999.0 ? text_(2470) : GeneralText(stamp);
            }
            // Row 0 holds one area per area zone, so the file chosen last for the zone decides it.
            // The pair's own entry below is what the time check compares between the time zones.
            f(0, a).TotArea = js.session->project().building.Bv_Totalyta;
            f(t, a).TotArea = f(0, a).TotArea;
        } else if (newer_) {
            closeResult();
            kept_[t - 1][a - 1].reset();
            dialogs_.message(file.string() + " " + text_(18703) +
                                 (js.dialogs && !js.dialogs->lastMessage().empty() ? ": " + js.dialogs->lastMessage()
                                                                                    : std::string()),
                             text_(10321), MessageIcon::Warning);
        }
    } catch (const std::exception& e) {
        // The older form tells an unreadable file when its run reads it; the
        // newer one has just tried to calculate it.
        if (newer_) {
            // An exception from a calculation skips the unsetCursor() above, so the wait cursor is
            // taken away here too.
            unsetCursor();
            kept_[t - 1][a - 1].reset();
            dialogs_.message(file.string() + ": " + e.what(), text_(10321), MessageIcon::Warning);
        }
    }
    refresh();
}

// Brings the table up to date with the controls. All 7 time rows are read, hidden ones included,
// since refresh() keeps those filled from the table as well.
void Batch::readFields() {
    if (refreshing_) return;
    auto& f = table_.Bv_BatchFiler;
    for (int t = 1; t <= 7; ++t) {
        f(t, 0).Time = static_cast<float>(Typed(times_[t - 1]->text()));
        f(t, 0).TimeSort = static_cast<std::int16_t>(timeKinds_[t - 1]->currentIndex());
    }
    // With the files' own areas the fields show a word instead of a number. Typed() would make 0
    // of it, and the 100 in zone 1 that marks this choice would be lost.
    const bool own = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    for (int a = 1; a <= 10; ++a)
        if (!own && areas_[a - 1]->isEnabled()) f(0, a).Area = static_cast<float>(Typed(areas_[a - 1]->text()));
    // The field is enabled only when the total is the user's to set; a total that refresh() has
    // summed is left alone.
    if (ui_->SumArea->isEnabled()) f(0, 0).TotArea = static_cast<float>(Typed(ui_->SumArea->text()));
}

// `k` is 0 for per cent, 1 for m² and 2 for the files' own areas. The last has no kind number in
// the table: it is stored as kind 0 with 100 in each zone.
void Batch::setAreaKind(int k) {
    readFields();
    auto& f = table_.Bv_BatchFiler;
    const bool wasOwn = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    for (int a = 1; a <= 10; ++a) {
        if (k == 2) {
            f(0, a).AreaSort = 0;
            f(0, a).Area = 100;
        } else {
            // The numbers themselves stay when the kind changes: 40 % becomes 40 m², not a
            // converted area.
            f(0, a).AreaSort = static_cast<std::int16_t>(k);
            // No longer the file's own area: 100 % would read as it.
            if (k == 0 && f(0, a).Area == 100) f(0, a).Area = 99;
            (void)wasOwn;
        }
    }
    refresh();
}

// Writes the table to all controls, but also settles the total area in the table, so callers run
// it before they check or combine. Hidden zones are filled too, which lets readFields() read them
// back unchanged.
void Batch::refresh() {
    refreshing_ = true;
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    auto& f = table_.Bv_BatchFiler;
    // Zone 1 alone decides the kind for the whole window. setChecked() below does not emit
    // clicked, so choosing the radio button here does not call setAreaKind().
    const bool own = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    (own ? ui_->Ytsort2 : f(0, 1).AreaSort == 1 ? ui_->Ytsort1 : ui_->Ytsort0)->setChecked(true);
    // The total: the files' areas, the zones' m², or the user's value.
    bool editable = true;
    // With two files of 120 and 80 m² the total becomes 200 and the field is locked. A single area
    // zone keeps the user's own total, whatever its kind.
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
    // A total of 0, which is also what unreadable text gives, is replaced by 1.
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
        areas_[a - 1]->setText(own ? QString::fromStdString(text_(6000)) : Number(f(0, a).Area));
        areas_[a - 1]->setEnabled(!own);
        areas_[a - 1]->setVisible(a <= areas);
        // Filling up to 100 % has a meaning only for shares in per cent, so the buttons are hidden
        // for m² and for the files' own areas.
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
            // Only pairs within the chosen counts are required; a file left in a hidden pair
            // neither helps nor hinders.
            if (t <= times && a <= areas && !has) allFiles = false;
        }
    // A missing file is told before wrong time shares, and with neither the line is empty.
    ui_->Valdtext->setText(QString::fromStdString(!allFiles                      ? text_(10327)
                                                  : CheckTimeShares(table_).off ? text_(11424)
                                                                                : std::string()));
    layOutMap();
    setData();
    refreshing_ = false;
}

// A zone's part of the whole, 0 to 1 for ordinary values. A single zone is the whole whatever its
// fields say, and a zone outside the count has 0.
double Batch::zoneShare(int a) const {
    const int areas = CombinedAreaZones(table_);
    if (a < 1 || a > areas) return 0;
    if (areas == 1) return 1;
    const auto& f = table_.Bv_BatchFiler;
    const bool own = f(0, 1).AreaSort == 0 && f(0, 1).Area == 100;
    // From the files' areas: 150 and 50 m² give 0.75 and 0.25. While no file has an area the sum
    // is 0 and so is each share.
    if (own) {
        double sum = 0;
        for (int j = 1; j <= areas; ++j) sum += f(0, j).TotArea;
        return sum > 0 ? f(0, a).TotArea / sum : 0;
    }
    // In m² the share is taken of the stored total: 30 of 120 gives 0.25. refresh() has made that
    // total the sum of the zones.
    if (f(0, a).AreaSort == 1) {
        const double T = f(0, 0).TotArea;
        return T > 0 ? f(0, a).Area / T : 0;
    }
    return f(0, a).Area / 100.0;
}

namespace {

// The drawn widths of the zone map: each zone's share (a share of at most
// 0.01 drawn as 0.1), scaled down when they add up to more than the picture.
std::vector<double> MapWidths(const Batch& b, int areas) {
    std::vector<double> w;
    double sum = 0;
    for (int a = 1; a <= areas; ++a) {
        const double s = b.zoneShare(a);
        w.push_back(s <= 0.01 ? 0.1 : s);
        sum += w.back();
    }
    // Shares of 0.005 and 0.995 become 0.1 and 0.995, together 1.095, and are drawn as about 0.09
    // and 0.91. A sum below 1 is not stretched, so the picture then keeps an empty part at the
    // right.
    if (sum > 1)
        for (double& x : w) x /= sum;
    return w;
}

}  // namespace

// The labels under the zone map's rectangles; only with one time zone.
void Batch::layOutMap() {
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    const auto& f = table_.Bv_BatchFiler;
    const std::vector<double> widths = MapWidths(*this, areas);
    // A margin of 4 on each side. paintMap() uses the same start and width; the two must change
    // together, or the labels no longer stand under their rectangles.
    const double full = ui_->Yta->width() - 8;
    double x = 4;
    for (int a = 1; a <= 10; ++a) {
        QLabel* l = mapLabels_[a - 1];
        // The label names the file of time zone 1, which tells the whole story only when there is
        // no other time zone.
        if (a > areas || times != 1) {
            l->hide();
            continue;
        }
        const std::string share = FormatPattern(zoneShare(a) * 100, "0");
        const std::string& file = f(1, a).Filname;
        std::string text;
        if (newer_)
            text = text_(11425) + " = " + share + "%" +
                   (file.empty() ? " " + text_(11426)
                                 : " " + text_(11427) + " = " + file + " (" + text_(11444) + GeneralText(f(1, a).TotArea) +
                                       " m²)");
        else
            text = text_(6997) + " = " + share + "%" +
                   (file.empty() ? " " + text_(6996)
                                 : " " + text_(6995) + " = " + file + " (" + text_(11444) +
                                       GeneralText(f(1, a).TotArea) + " m²)");
        l->setText(QString::fromStdString(text));
        l->setToolTip(l->text());
        const double w = widths[static_cast<std::size_t>(a - 1)] * full;
        // The rectangles end at 4 + 22 = 26, so the labels start just below, at 30. A narrow zone
        // still gets a label 20 wide.
        l->setGeometry(static_cast<int>(x), 30, std::max(20, static_cast<int>(w) - 2), ui_->Yta->height() - 30);
        l->show();
        x += w;
    }
    // The rectangles come from the same table as the labels, so they are drawn anew whenever the
    // labels are laid out.
    ui_->Yta->update();
}

// Draws from the table as it stands and changes nothing. Reddish means that the zone has no file
// in time zone 1, greenish that it has one.
void Batch::paintMap(QWidget& w) const {
    QPainter g(&w);
    const int areas = CombinedAreaZones(table_);
    const std::vector<double> widths = MapWidths(*this, areas);
    const double full = w.width() - 8;
    double x = 4;
    for (int a = 1; a <= areas; ++a) {
        const double width = widths[static_cast<std::size_t>(a - 1)] * full;
        // Each box is 2 narrower than its zone, which leaves a gap to the next, but at least 1
        // wide so that it stays visible.
        const QRectF box(x, 4, std::max(1.0, width - 2), 22);
        g.fillRect(box, table_.Bv_BatchFiler(1, a).Filname.empty() ? QColor(0xF0, 0xD0, 0xD0) : QColor(0xD0, 0xE8, 0xD0));
        g.setPen(QColor(0x60, 0x60, 0x60));
        g.drawRect(box);
        g.drawText(box, Qt::AlignCenter, QString::number(a));
        x += width;
    }
}

// The overview: the zones with their values, and one line per zone pair
// with its file; the pairs without a file are selected.
void Batch::setData() {
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    const auto& f = table_.Bv_BatchFiler;
    ui_->Tidszoner->setText(QString::fromStdString(text_(11428) + std::to_string(times)));
    for (int t = 1; t <= 7; ++t) {
        timeDefs_[t - 1]->setText(QString::fromStdString(text_(11430) + " " + std::to_string(t) + text_(11431) +
                                                         GeneralText(f(t, 0).Time) +
                                                         (f(t, 0).TimeSort == 1 ? " %" : " " + text_(11422))));
        timeDefs_[t - 1]->setVisible(t <= times);
    }
    ui_->Areazoner->setText(QString::fromStdString(text_(11429) + std::to_string(areas)));
    for (int a = 1; a <= 10; ++a) {
        areaDefs_[a - 1]->setText(QString::fromStdString(text_(6997) + " " + std::to_string(a) + text_(11432) +
                                                         GeneralText(f(0, a).Area) +
                                                         (f(0, a).AreaSort == 1 ? " m²" : " %")));
        areaDefs_[a - 1]->setVisible(a <= areas);
    }
    QListWidget* list = ui_->FilesList;
    list->clear();
    for (int t = 1; t <= times; ++t)
        for (int a = 1; a <= areas; ++a) {
            std::string line;
            // A zone number is written only where there is a choice: with 1 time zone and 3 area
            // zones the lines name the area zone alone.
            if (areas > 1) line += " " + text_(6997) + "=" + std::to_string(a);
            if (times > 1) line += " " + text_(11430) + "=" + std::to_string(t);
            const std::string& file = f(t, a).Filname;
            line += file.empty() ? " " + text_(11434) : " " + text_(6995) + ": " + file;
            // Giving the list as parent puts the item into it and makes the list its owner;
            // clear() above deletes the earlier ones. The selection below works only on an item
            // already in a list.
            auto* item = new QListWidgetItem(QString::fromStdString(line), list);
            item->setSelected(file.empty());
        }
}

// The time check with its corrections offered as buttons; nothing opens
// when the shares are whole.
void Batch::openCorrections() {
    readFields();
    ui_->Korrigera->hide();
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    if (times == 1) return;
    const auto& f = table_.Bv_BatchFiler;
    // The time zones of one area zone must describe the same building area. The comparison is
    // exact, so 120 against 120.5 stops here, before any times are proposed.
    for (int a = 1; a <= areas; ++a)
        for (int t = 2; t <= times; ++t)
            if (f(t, a).TotArea != f(1, a).TotArea) {
                dialogs_.message(text_(11435), text_(10321));
                return;
            }
    if (!CheckTimeShares(table_).off) return;
    // Kept in a member because the buttons made in buildPanels() look up their value there when
    // they are pressed later.
    proposed_ = ProposedTimeValues(table_);
    for (QPushButton* b : corrections_) b->hide();
    for (int t = 1; t <= times; ++t) {
        const bool days = f(t, 0).TimeSort == 0;
        corrections_[t]->setText(QString::fromStdString(
            text_(307) + std::to_string(t) + text_(304) + GeneralText(f(t, 0).Time) + (days ? text_(290) : std::string("%")) +
            " -> " + FormatPattern(proposed_[static_cast<std::size_t>(t - 1)], "0.0")));
        corrections_[t]->show();
    }
    // The way out without a change. Its index lies beyond the time zones, so the handler only
    // closes the panel; with the largest count, 7, it is button 9 of 0 to 11.
    corrections_[times + 2]->setText(QString::fromStdString(text_(306)));
    corrections_[times + 2]->show();
    ui_->Korrigera->show();
}

QWidget* Batch::correctionPanel() const { return ui_->Korrigera; }
QPushButton* Batch::correctionButton(int i) const { return i >= 0 && i < 12 ? corrections_[i] : nullptr; }
QPushButton* Batch::overviewButton() const { return ui_->Status; }
QWidget* Batch::overviewPanel() const { return ui_->StatusW; }
// Index 0 is the heading with the zone count, and the zones follow from 1. An index outside the
// range gives null.
QLabel* Batch::overviewLabel(bool area, int i) const {
    if (i == 0) return area ? ui_->Areazoner : ui_->Tidszoner;
    if (area) return i >= 1 && i <= 10 ? areaDefs_[i - 1] : nullptr;
    return i >= 1 && i <= 7 ? timeDefs_[i - 1] : nullptr;
}
QListWidget* Batch::overviewFiles() const { return ui_->FilesList; }
QLabel* Batch::zoneMapLabel(int a) const { return a >= 1 && a <= 10 ? mapLabels_[a - 1] : nullptr; }
// Looked up by object name at each call; null when the form has no such button.
QPushButton* Batch::helpButton(int i) const { return findChild<QPushButton*>(QString("ask_%1").arg(i)); }

// Makes the same tests as openCorrections(), but lists the proposals in a message instead of
// offering buttons, and changes nothing in the table. True means one time zone or shares that add
// up.
bool Batch::checkTimes() {
    const int times = CombinedTimeZones(table_), areas = CombinedAreaZones(table_);
    if (times == 1) return true;
    const auto& f = table_.Bv_BatchFiler;
    for (int a = 1; a <= areas; ++a)
        for (int t = 2; t <= times; ++t)
            if (f(t, a).TotArea != f(1, a).TotArea) {
                dialogs_.message(text_(11435), text_(10321));
                return false;
            }
    if (!CheckTimeShares(table_).off) return true;
    std::string m = text_(11436);
    const std::vector<double> proposed = ProposedTimeValues(table_);
    for (int t = 1; t <= times; ++t) {
        const bool days = f(t, 0).TimeSort == 0;
        m += "\n" + text_(307) + std::to_string(t) + text_(304) + GeneralText(f(t, 0).Time) +
             (days ? text_(290) : std::string("%")) + " -> " + FormatPattern(proposed[static_cast<std::size_t>(t - 1)], "0.0");
    }
    dialogs_.message(m, text_(10321));
    return false;
}

bool Batch::check() {
    readFields();
    // Settles the total area in the table before the refusal test looks at it.
    refresh();
    const std::string why = CombinedRunRefusal(table_, text_);
    if (!why.empty()) {
        dialogs_.message(why, text_(10321), MessageIcon::Warning);
        return false;
    }
    checkTimes();  // told, does not stop the run
    return true;
}

// The pointer leads into kept_ and holds only until another file is chosen for the pair. Null
// means zones out of range or a pair without a calculated result.
const PairResult* Batch::pairResult(int t, int a) const {
    if (t < 1 || t > 7 || a < 1 || a > 10 || !kept_[t - 1][a - 1]) return nullptr;
    return &*kept_[t - 1][a - 1];
}

// Combines without calculating anything again. A failure comes back as a message with ok unset,
// for the caller to show; the first pair without a result is the one named.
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
    // The callback reads the kept results without a test, which the loop above allows: it has
    // found one for each pair in use. The copy keeps the window's own table apart from the
    // combining.
    return CombinePairs(copy, [this](int t, int a) -> const PairResult& { return *kept_[t - 1][a - 1]; }, text_);
}

QPushButton* Batch::runButton() const { return ui_->RUN; }
QSpinBox* Batch::timeZones() const { return ui_->NrOT; }
QSpinBox* Batch::areaZones() const { return ui_->NrOZ; }
QLineEdit* Batch::totalArea() const { return ui_->SumArea; }
// Takes the flat index from 0, as in the object names, and gives null outside it. The zone
// accessors below count from 1 and test nothing, so their callers must stay within 7 time zones
// and 10 area zones.
QPushButton* Batch::pairButton(int index) const { return index >= 0 && index < 70 ? pairs_[index] : nullptr; }
QLineEdit* Batch::timeValue(int t) const { return times_[t - 1]; }
QComboBox* Batch::timeKind(int t) const { return timeKinds_[t - 1]; }
QLineEdit* Batch::areaValue(int a) const { return areas_[a - 1]; }
QPushButton* Batch::simplef(int a) const { return simplefs_[a - 1]; }
// Numbers the kinds as setAreaKind() does; a value other than 0 or 1 gives the button for the
// files' own areas.
QRadioButton* Batch::areaKind(int k) const { return k == 0 ? ui_->Ytsort0 : k == 1 ? ui_->Ytsort1 : ui_->Ytsort2; }
QPushButton* Batch::okButton() const { return ui_->ok; }
QPushButton* Batch::cancelButton() const { return ui_->Cancel; }
QPushButton* Batch::timeCheckButton() const { return ui_->CheckTid; }

}  // namespace kd7
