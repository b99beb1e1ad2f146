/*
 * Lets the user choose curves, week parts and a separator, and turns the choices into a table for
 * the clipboard, a text file or a workbook. Both export dialogs fill their lists from the curve
 * tables they own and from the remembered choices, collect the widgets' state in Run, pass it to
 * the table builders and store the choices in Remember before closing. The eight-column dialog can
 * also open a chart window that owns its preview data; the six-column one has a test panel for
 * single temperatures.
 */
#include "output/gui/CurveExportWindows.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "output/HeatBalanceByClass.h"
#include "settings/language/LanguageTexts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBarCategoryAxis>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Gives an empty string without a text table; TextOr below puts a built-in text in its place.
std::string Text(const CurveExportServices& s, int n) { return s.texts ? s.texts->Strings(n) : std::string(); }

// A column frame's caption, "Kolumn 1" .. in the language.
QString ColumnCaption(const CurveExportServices& s, int column) {
    // A text that begins with '<' counts as missing, like an empty one. A language text has to
    // hold %1 for the number: "Kolumn %1" with 3 gives "Kolumn 3".
    const std::string t = Text(s, 14689);
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string("Kolumn %1") : t).arg(column);
}

// A language text, or the design's own one where the program has no language.
QString TextOr(const TextTable* texts, int n, const char* builtIn) {
    const std::string t = texts ? texts->Strings(n) : std::string();
    // The number itself in angle brackets, as "<7122>", is treated like no text. Only that exact
    // form counts, so another text that begins with '<' is kept.
    return t.empty() || t == "<" + std::to_string(n) + ">" ? QString::fromUtf8(builtIn) : Q(t);
}
QString TextOr(const CurveExportServices& s, int n, const char* builtIn) { return TextOr(s.texts, n, builtIn); }

// The day-part choices of the six-column export and of the preview chart.
std::array<QString, 4> DayPeriodNames(const TextTable* texts) {
    return {TextOr(texts, 10386, "Dag och natt"), TextOr(texts, 1154, "Dag"), TextOr(texts, 1153, "Natt"),
            TextOr(texts, 10417, "Summa")};
}

// The week-part list of one column: the four choices with a split, else
// the one disabled text.
void SetUpWeek(QComboBox* box, bool split, int16_t& remembered, const TextTable* texts) {
    box->clear();
    if (split) {
        const int numbers[4] = {6175, 11410, 17170, 7564};
        const std::vector<std::string> entries = WeekPartEntries();
        // The entries themselves serve as built-in texts where a translation is missing.
        for (std::size_t i = 0; i < entries.size(); ++i)
            box->addItem(i < 4 ? TextOr(texts, numbers[i], entries[i].c_str()) : Q(entries[i]));
        // `remembered` refers to the stored choice, so a negative one is raised to 0 in place. Too
        // high a value is clamped only for the display: 7 selects entry 3 but stays 7. Without a
        // split the stored value is not touched.
        if (remembered < 0) remembered = 0;
        box->setCurrentIndex(std::clamp<int>(remembered, 0, 3));
        box->setEnabled(true);
    } else {
        box->addItem(TextOr(texts, 10381, "Ingen vardag/helguppdelning"));
        box->setEnabled(false);
    }
}

// The "Referens" frame: the reference choice and its week part (its list
// set up by the caller).
QGroupBox* ReferenceFrame(QWidget* owner, const CurveExportServices& s, QComboBox*& ref, QComboBox*& week) {
    // The new boxes are handed back through the pointer references, but the frame is their Qt
    // parent and deletes them with itself, so the caller must not.
    auto* refFrame = new QGroupBox(TextOr(s, 7122, "Referens"), owner);
    auto* rl = new QHBoxLayout(refFrame);
    ref = new QComboBox(refFrame);
    ref->setObjectName("Kolumnval0");
    ref->addItem(Q(Text(s, 1003)));
    ref->addItem(Q(Text(s, 1004)));
    week = new QComboBox(refFrame);
    week->setObjectName("WeekPeriod0");
    rl->addWidget(ref);
    rl->addWidget(week);
    return refFrame;
}

// The frame of column i (0-based): the curve choice and its week part, side
// by side (`across`, the curve three times as wide) or one above the other.
QGroupBox* ColumnFrame(QWidget* owner, const CurveExportServices& s, int i, const std::vector<std::string>& entries,
                       bool split, int16_t& colWeek, bool across, QComboBox*& col, QComboBox*& week) {
    // Captions count from 1 and object names from 0: i = 2 gives "Kolumn 3" and KolFrame_2.
    auto* f = new QGroupBox(ColumnCaption(s, i + 1), owner);
    f->setObjectName(QString("KolFrame_%1").arg(i));
    QBoxLayout* fl = across ? static_cast<QBoxLayout*>(new QHBoxLayout(f)) : new QVBoxLayout(f);
    col = new QComboBox(f);
    col->setObjectName(QString("Kolumnval_%1").arg(i));
    for (const auto& e : entries) col->addItem(Q(e));
    week = new QComboBox(f);
    week->setObjectName(QString("WeekPeriod_%1").arg(i));
    SetUpWeek(week, split, colWeek, s.texts);
    fl->addWidget(col, across ? 3 : 0);
    fl->addWidget(week, across ? 1 : 0);
    return f;
}

// The enabled state carries meaning here. A box that SetUpWeek disabled still has its single text
// at index 0, which would pass for the first week part, so -1 is returned to say that there is no
// split.
int WeekOf(const QComboBox* box) { return box->isEnabled() ? box->currentIndex() : -1; }

// A remembered position the list no longer has (fewer units now) selects "(ingen)".
void Select(QComboBox* box, int position) { box->setCurrentIndex(position < box->count() ? std::max(0, position) : 0); }

// Returns nothing without a dialog service, on cancel and for an empty path; the callers treat all
// three as no file chosen.
std::optional<std::filesystem::path> AskFile(const CurveExportServices& s, bool workbook) {
    if (!s.ui) return std::nullopt;
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = workbook ? TextOr(s, 6128, "Exportera kurvor").toStdString() : Text(s, 831);
    c.filter = workbook ? "Excel (*.xlsx)|*.xlsx" : Text(s, 829);
    c.folder = s.folder;
    c.suggestedName = workbook ? "*.xlsx" : "*.txt";
    auto f = s.ui->chooseFile(c);
    if (!f || f->empty()) return std::nullopt;
    // Only a name without an extension gets one: "kurvor" becomes "kurvor.xlsx" for a workbook,
    // while "kurvor.csv" stays as typed.
    if (!f->has_extension()) *f += workbook ? ".xlsx" : ".txt";
    return f;
}

}  // namespace

// ---- the separator ----

SeparatorFrame::SeparatorFrame(QWidget* parent, const TextTable* texts)
    : QGroupBox(TextOr(texts, 11489, "Avgränsningstecken"), parent) {
    setObjectName("Delare");
    auto* g = new QGridLayout(this);
    const QString names[9] = {TextOr(texts, 11491, "Tab."), TextOr(texts, 11490, "Mellanslag"), ",", ";", ":", ".", "-",
                              "/", ""};
    group_ = new QButtonGroup(this);
    // The index is button id, object name and grid place in one. Button 8 lands in row 2, column 2
    // and has no caption, because the field for the user's own character stands just to its right
    // in column 3.
    for (int i = 0; i < 9; ++i) {
        buttons_[i] = new QRadioButton(names[i], this);
        buttons_[i]->setObjectName(QString("ValAvTEck_%1").arg(i));
        group_->addButton(buttons_[i], i);
        g->addWidget(buttons_[i], i / 3, i % 3);
    }
    own_ = new QLineEdit(this);
    own_->setObjectName("ValAvTEckT");
    own_->setMaxLength(1);
    g->addWidget(own_, 2, 3);
    buttons_[0]->setChecked(true);
}

std::string SeparatorFrame::Separator() const {
    // The order must match the captions in the constructor, since position alone ties a button to
    // its character.
    static const char* const chars[8] = {"\t", " ", ",", ";", ":", ".", "-", "/"};
    for (int i = 0; i < 8; ++i)
        if (buttons_[i]->isChecked()) return chars[i];
    return own_->text().toStdString();  // option 8: the own character, or nothing
}

// ---- eight columns ----

ExportFK12::ExportFK12(std::unique_ptr<CurveTables> tables, CurveExportServices s, QWidget* parent)
    : QDialog(parent), t_(std::move(tables)), s_(std::move(s)) {
    setObjectName("ExportFK12");
    setWindowTitle(TextOr(s_, 6128, "Exportera kurvor"));
    // This refers to the caller's stored choices, which must exist. Building the dialog can
    // already change them, through SetUpWeek and the scope loop, and a later cancel does not undo
    // that.
    CurveExportChoices& m = *s_.remembered;
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    auto* parts = new QGroupBox(TextOr(s_, 10385, "Period av dygn"), this);
    auto* pl = new QHBoxLayout(parts);
    const QString partNames[4] = {TextOr(s_, 13502, "Dygn"), TextOr(s_, 1154, "Dag"), TextOr(s_, 1153, "Natt"),
                                  TextOr(s_, 10386, "Dag och Natt")};
    for (int i = 0; i < 4; ++i) {
        dayPart_[i] = new QCheckBox(partNames[i], parts);
        dayPart_[i]->setObjectName(QString("DagPeriodVal_%1").arg(i));
        pl->addWidget(dayPart_[i]);
        connect(dayPart_[i], &QCheckBox::toggled, this, [this] { SetButtons(); });
    }
    // The day parts are not among the choices Remember stores, so the dialog starts with this one.
    // Checking it fires `toggled` before the export buttons exist, which is why SetButtons tests
    // for the last of them.
    dayPart_[3]->setChecked(true);
    left->addWidget(parts);

    auto* scopes = new QGroupBox(TextOr(s_, 11406, "Omfång"), this);
    auto* sl = new QGridLayout(scopes);
    for (int i = 0; i < 14; ++i) {
        // Scope 1 depends on `DetaljedTemp`. Without it the box is disabled and its stored choice
        // cleared first, so that the line restoring the check marks cannot select it.
        const bool noDays = i == 1 && !t_->DetaljedTemp;
        scope_[i] = new QCheckBox(noDays ? TextOr(s_, 11404, "Ej tillgänglig")
                                  : Q(s_.texts ? ScopeCaption(i, *s_.texts) : ScopeCaption(i)),
                                  scopes);
        scope_[i]->setObjectName(QString("Omfang_%1").arg(i));
        if (noDays) {
            scope_[i]->setEnabled(false);
            m.CurveExportScopes[1] = 0;
        }
        scope_[i]->setChecked(m.CurveExportScopes[i] == 1);
        preview_[i] = new QPushButton(TextOr(s_, 11407, "granska"), scopes);
        preview_[i]->setObjectName(QString("PreShow_%1").arg(i));
        sl->addWidget(scope_[i], i, 0);
        sl->addWidget(preview_[i], i, 1);
        // Connected after the stored state is set, so only later changes reach SetButtons.
        connect(scope_[i], &QCheckBox::toggled, this, [this] { SetButtons(); });
        connect(preview_[i], &QPushButton::clicked, this, [this, i] { PreShow(i); });
    }
    setAll_ = new QPushButton(TextOr(s_, 10387, "Välj alla månaderna"), scopes);
    setAll_->setObjectName("SetAll");
    sl->addWidget(setAll_, 14, 0, 1, 2);
    // The button's state is its own, never read back from its caption (which
    // is in the user's language).
    connect(setAll_, &QPushButton::clicked, this, [this, all = std::make_shared<bool>(true)] {
        // Indices 2 to 13 are the twelve months; 0 and 1 keep their state. The first click checks
        // the months and the next clears them, as the flag flips after each click. Every box that
        // changes also runs SetButtons through `toggled`.
        for (int i = 2; i < 14; ++i) scope_[i]->setChecked(*all);
        *all = !*all;
        setAll_->setText(*all ? TextOr(s_, 10387, "Välj alla månaderna") : TextOr(s_, 11405, "Rensa alla månaderna"));
    });
    left->addWidget(scopes);
    energy_ = new QCheckBox(TextOr(s_, 10039, "Energi"), this);
    energy_->setObjectName("Energi");
    energy_->setChecked(m.CurveExportEnergy == 1);
    left->addWidget(energy_);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    // week_[0] belongs to the reference and week_[i + 1] to column i. Run copies the array in this
    // order, so the shift must be kept.
    auto* refFrame = ReferenceFrame(this, s_, ref_, week_[0]);
    right->addWidget(refFrame);
    SetUpWeek(week_[0], t_->WeekdayWeekendSplit, m.CurveExportRefWeek, s_.texts);
    // The list is built once and shared, so a position means the same curve in all eight columns.
    // The choices are stored as such positions, not as names.
    const auto entries = CurveCatalogueEntries(*t_, *s_.texts, true);
    for (int i = 0; i < 8; ++i) {
        right->addWidget(ColumnFrame(this, s_, i, entries, t_->WeekdayWeekendSplit, m.CurveExportColWeek[i], true,
                                     col_[i], week_[i + 1]));
    }
    Select(ref_, m.CurveExportRefChoice);
    for (int i = 0; i < 8; ++i) {
        Select(col_[i], m.CurveExportColChoice[i]);
        connect(col_[i], &QComboBox::currentIndexChanged, this, [this] { SetButtons(); });
    }
    sep_ = new SeparatorFrame(this, s_.texts);
    right->addWidget(sep_);
    auto* buttons = new QHBoxLayout;
    const char* exportNames[3] = {"&Exportera  till klippbord", "&Exportera  till fil", "E&xportera  till MS-Excel"};
    for (int i = 0; i < 3; ++i) {
        export_[i] = new QPushButton(exportNames[i], this);
        export_[i]->setObjectName(QString("Export_%1").arg(i));
        // Without auto-default, Enter in a field does not press an export button.
        export_[i]->setAutoDefault(false);
        buttons->addWidget(export_[i]);
        connect(export_[i], &QPushButton::clicked, this, [this, i] { Export(i); });
    }
    auto* cancel = new QPushButton("&avbryt", this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    right->addLayout(buttons);
    // The last export button exists now, so this call gives the buttons their first real state.
    SetButtons();
}

ExportFK12::~ExportFK12() = default;

void ExportFK12::SetButtons() {
    if (!export_[2]) return;  // still being built
    int used = 0;
    // Position 0 means no curve, so only higher positions count. A preview needs just one chosen
    // column, because its button names the scope; an export needs a day part and a scope as well.
    for (auto* c : col_) used += c->currentIndex() > 0;
    bool part = false, scope = false;
    for (auto* d : dayPart_) part = part || d->isChecked();
    for (auto* s : scope_) scope = scope || s->isChecked();
    for (auto* p : preview_) p->setEnabled(used > 0);
    for (auto* e : export_) e->setEnabled(used > 0 && part && scope);
}

// Copies the widgets' state into a plain record, so the table builders work without the dialog.
// The nine week values are the reference's followed by the eight columns', with -1 where there is
// no split.
EightColumnRun ExportFK12::Run() const {
    EightColumnRun r;
    r.ref = ref_->currentIndex();
    for (int i = 0; i < 8; ++i) r.col[i] = col_[i]->currentIndex();
    for (int i = 0; i < 9; ++i) r.week[i] = WeekOf(week_[i]);
    for (int i = 0; i < 4; ++i) r.dayParts[i] = dayPart_[i]->isChecked();
    for (int i = 0; i < 14; ++i) r.scopes[i] = scope_[i]->isChecked();
    r.energy = energy_->isChecked();
    r.separator = sep_->Separator();
    r.decimalSign = s_.decimalSign;
    return r;
}

void ExportFK12::Remember() {
    CurveExportChoices& m = *s_.remembered;
    m.CurveExportEnergy = energy_->isChecked() ? 1 : 0;
    m.CurveExportRefChoice = static_cast<int16_t>(ref_->currentIndex());
    for (int i = 0; i < 8; ++i) m.CurveExportColChoice[i] = static_cast<int16_t>(col_[i]->currentIndex());
    for (int i = 0; i < 14; ++i) m.CurveExportScopes[i] = scope_[i]->isChecked() ? 1 : 0;
}

void ExportFK12::Export(int target) {
    // Targets are 0 for the clipboard, 1 for a text file and 2 for a workbook. The choices are
    // read and the table is built before a file dialog or message appears, so what is written
    // belongs to the choices at the click.
    const EightColumnRun r = Run();
    const CurveTable table = EightColumnTable(*t_, r, *s_.texts);
    std::optional<std::filesystem::path> file;
    if (target == 0 && s_.toClipboard) s_.toClipboard(std::string());  // cleared whatever follows
    if (target >= 1) {
        file = AskFile(s_, target == 2);
        if (!file) {  // cancelled: nothing written, nothing remembered
            reject();
            return;
        }
    }
    // Notices wait until a file is chosen, so a cancelled export shows none, and they come before
    // the writing starts.
    for (const auto& n : table.notices)
        if (s_.ui) s_.ui->message(n, "KD7", MessageIcon::Information);
    try {
        if (target == 0) {
            if (s_.toClipboard) s_.toClipboard(CurveTableText(table, r.separator, "\n"));
        } else if (target == 1) {
            WriteCurveTableFile(*file, table, r.separator);
        } else {
            WriteCurveTableWorkbook(*file, table);
            // The workbook is opened only after it is written. This call is inside the try block
            // too, so an exception from it is reported like a failed write and keeps the dialog
            // open.
            if (s_.openDocument) s_.openDocument(*file);
        }
    } catch (const std::exception& e) {
        // Nothing was replaced; the user hears why and the choices stay as they were.
        if (s_.ui) s_.ui->message(e.what(), TextOr(s_, 6128, "Exportera kurvor").toStdString(), MessageIcon::Critical);
        return;
    }
    // Reached only when nothing was cancelled and nothing threw, so the stored choices are those
    // of a finished export.
    Remember();
    accept();
}

void ExportFK12::PreShow(int scope) {
    // The pressed button's index goes in as the scope beside the settings from Run, since a
    // preview can be asked for while no scope box is checked.
    CurvePreview p = EightColumnPreview(*t_, Run(), *s_.texts, scope);
    for (const auto& n : p.notices)
        if (s_.ui) s_.ui->message(n, "KD7", MessageIcon::Information);
    // One header or none means there is no column to show, so the user gets a message instead of
    // an empty chart.
    if (p.headers.size() <= 1) {
        if (s_.ui) s_.ui->message(TextOr(s_, 11408, "Ingen vald utdata").toStdString(), TextOr(s_, 11409, "Ingen utdata").toStdString(),
                                  MessageIcon::Information);
        return;
    }
    // The preview data is moved into the window, so its notices and headers must be read before
    // this line. The window deletes itself when closed, and as a window-modal one it blocks this
    // dialog while it is open.
    auto* w = new ShowDetailedDay(std::move(p), this, s_.texts, s_.decimalSign);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    lastPreview_ = w;
    w->show();
}

// ---- six columns ----

ExportFK::ExportFK(std::unique_ptr<CurveTables> tables, CurveExportServices s, QWidget* parent)
    : QDialog(parent), t_(std::move(tables)), s_(std::move(s)) {
    setObjectName("ExportFK");
    setWindowTitle(TextOr(s_, 6128, "Exportera kurvor"));
    CurveExportChoices& m = *s_.remembered;
    auto* layout = new QVBoxLayout(this);
    auto* refFrame = ReferenceFrame(this, s_, ref_, week_[0]);
    layout->addWidget(refFrame);
    SetUpWeek(week_[0], t_->WeekdayWeekendSplit, m.CurveExportRefWeek, s_.texts);
    const auto entries = CurveCatalogueEntries(*t_, *s_.texts, false);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        QGroupBox* f = ColumnFrame(this, s_, i, entries, t_->WeekdayWeekendSplit, m.CurveExportColWeek[i], false,
                                   col_[i], week_[i + 1]);
        // Six frames make two rows of three: i = 4 goes to row 1, column 1.
        grid->addWidget(f, i / 3, i % 3);
    }
    layout->addLayout(grid);
    Select(ref_, m.CurveExportRefChoice);
    for (int i = 0; i < 6; ++i) Select(col_[i], m.CurveExportColChoice[i]);
    sep_ = new SeparatorFrame(this, s_.texts);
    layout->addWidget(sep_);
    auto* buttons = new QHBoxLayout;
    memory_ = new QPushButton("&Exportera  till klippbord", this);
    memory_->setObjectName("memory");
    toFile_ = new QPushButton("&Exportera  till fil", this);
    toFile_->setObjectName("ToFile");
    auto* test = new QPushButton("Test", this);
    test->setObjectName("TestRefShow");
    auto* cancel = new QPushButton("&avbryt", this);
    cancel->setObjectName("Cancel");
    for (auto* b : {memory_, toFile_, test, cancel}) b->setAutoDefault(false), buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(memory_, &QPushButton::clicked, this, [this] { Export(false); });
    connect(toFile_, &QPushButton::clicked, this, [this] { Export(true); });
    connect(test, &QPushButton::clicked, this, [this] { ShowTest(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The test panel: day, night and whole-day values at one temperature.
    testPanel_ = new QWidget(this);
    testPanel_->setObjectName("TestRef");
    // The panel is in no layout and lies on top of the dialog's other widgets, so it must paint
    // its own background or they would show through.
    testPanel_->setAutoFillBackground(true);
    auto* tl = new QGridLayout(testPanel_);
    testTemp_ = new QLineEdit("0.0", testPanel_);
    testTemp_->setObjectName("TestRefText0");
    tl->addWidget(new QLabel("Utetemperatur", testPanel_), 0, 0);
    tl->addWidget(testTemp_, 0, 1);
    const char* adjust[4] = {"MIN", "-", "+", "MAX"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(adjust[i], testPanel_);
        b->setObjectName(QString("TestRefText0_Adjust_%1").arg(i));
        b->setAutoDefault(false);
        tl->addWidget(b, 0, 2 + i);
        // AdjustTest knows the buttons by index alone: 0 MIN, 1 down, 2 up, 3 MAX.
        connect(b, &QPushButton::clicked, this, [this, i] { AdjustTest(i); });
    }
    const char* heads[3] = {"Dag", "Natt", "Dygn"};
    for (int p = 0; p < 3; ++p) tl->addWidget(new QLabel(heads[p], testPanel_), 1, 1 + p);
    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(testPanel_);
        caption->setObjectName(QString("TestRefCaption_%1").arg(i));
        tl->addWidget(caption, 2 + i, 0);
        for (int p = 0; p < 3; ++p) {
            // The first index is the day part and the second the curve column, turned round in the
            // grid: testValue_[1][3] stands in row 5, column 2.
            testValue_[p][i] = new QLineEdit(testPanel_);
            testValue_[p][i]->setReadOnly(true);
            tl->addWidget(testValue_[p][i], 2 + i, 1 + p);
        }
    }
    auto* hide = new QPushButton("Avbryt", testPanel_);
    hide->setObjectName("TestRefCancel");
    hide->setAutoDefault(false);
    tl->addWidget(hide, 8, 3);
    connect(hide, &QPushButton::clicked, testPanel_, &QWidget::hide);
    // Connected after the starting text is set, so the first UpdateTest comes from ShowTest.
    connect(testTemp_, &QLineEdit::textChanged, this, [this] { UpdateTest(); });
    testPanel_->hide();
}

ExportFK::~ExportFK() = default;

SixColumnRun ExportFK::Run() const {
    SixColumnRun r;
    r.ref = ref_->currentIndex();
    for (int i = 0; i < 6; ++i) r.col[i] = col_[i]->currentIndex();
    for (int i = 0; i < 7; ++i) r.week[i] = WeekOf(week_[i]);
    r.separator = sep_->Separator();
    r.decimalSign = s_.decimalSign;
    return r;
}

void ExportFK::Remember() {
    CurveExportChoices& m = *s_.remembered;
    // These are the same reference and column fields that the eight-column dialog stores. Only the
    // first six columns are written, so entries 6 and 7 keep what they held.
    m.CurveExportRefChoice = static_cast<int16_t>(ref_->currentIndex());
    // Without a split this stores -1, which SetUpWeek raises to 0 when a later dialog has one.
    m.CurveExportRefWeek = static_cast<int16_t>(WeekOf(week_[0]));
    for (int i = 0; i < 6; ++i) {
        m.CurveExportColChoice[i] = static_cast<int16_t>(col_[i]->currentIndex());
        m.CurveExportColWeek[i] = static_cast<int16_t>(WeekOf(week_[i + 1]));
    }
}

void ExportFK::Export(bool file) {
    const SixColumnRun r = Run();
    if (!file) {
        // The old clipboard text goes first, so it is gone even if building the table ends in an
        // exception.
        if (s_.toClipboard) s_.toClipboard(std::string());
        const SixColumnResult out = SixColumnText(*t_, r, *s_.texts);
        for (const auto& n : out.notices)
            if (s_.ui) s_.ui->message(n, "KD7", MessageIcon::Information);
        if (s_.toClipboard) s_.toClipboard(out.text);
        Remember();
        accept();
        return;
    }
    const auto path = AskFile(s_, false);
    if (path) {
        const SixColumnResult out = SixColumnText(*t_, r, *s_.texts);
        for (const auto& n : out.notices)
            if (s_.ui) s_.ui->message(n, "KD7", MessageIcon::Information);
        try {
            WriteSixColumnFile(*path, out.text);
        } catch (const std::exception& e) {
            // A failed write is said, never passed over as done; the old file stays.
            if (s_.ui) s_.ui->message(e.what(), TextOr(s_, 6128, "Exportera kurvor").toStdString(), MessageIcon::Critical);
            // Leaving here keeps the dialog open and the stored choices unchanged, so another file
            // can be tried.
            return;
        }
    }
    Remember();
    accept();
}

void ExportFK::ShowTest() {
    // No layout sizes the panel, so it is stretched over the dialog each time it is shown.
    testPanel_->setGeometry(0, 0, width(), height());
    for (int i = 0; i < 6; ++i)
        if (auto* c = testPanel_->findChild<QLabel*>(QString("TestRefCaption_%1").arg(i))) c->setText(col_[i]->currentText());
    // The curves may have changed while the temperature text did not, and by itself only a text
    // change runs UpdateTest.
    UpdateTest();
    testPanel_->show();
    testPanel_->raise();
}

void ExportFK::UpdateTest() {
    const double T = Global::ValDot(testTemp_->text().toStdString());
    // Classes are half degrees, limited to -100..100, which is -50 to 50 degrees: 3.3 gives 6.6
    // and class 7, while 60 gives 120 and is cut to 100.
    const int c = static_cast<int>(std::clamp(RoundHalfEven(2.0 * T), -100.0, 100.0));
    CurveLookup l;
    for (int i = 0; i < 6; ++i) {
        const int q = col_[i]->currentIndex();
        // A column without a curve shows dashes, and position 0 never reaches GetValue.
        if (q <= 0) {
            for (int p = 0; p < 3; ++p) testValue_[p][i]->setText("-");
            continue;
        }
        const int w = WeekOf(week_[i + 1]);
        const float day = GetValue(*t_, q, 1, c, w, l), night = GetValue(*t_, q, 2, c, w, l);
        testValue_[0][i]->setText(Q(FormatPattern(day, "0.000", s_.decimalSign)));
        testValue_[1][i]->setText(Q(FormatPattern(night, "0.000", s_.decimalSign)));
        // The whole day weighs 10 day hours against 14 night hours: day 12 and night 6 give (120 +
        // 84) / 24 = 8.5.
        testValue_[2][i]->setText(Q(FormatPattern((10.0 * day + 14.0 * night) / 24.0, "0.000", s_.decimalSign)));
    }
}

void ExportFK::AdjustTest(int i) {
    const double T = Global::ValDot(testTemp_->text().toStdString());
    // The ends of the range are classes, so they are halved to degrees: a lowest class of -41
    // gives -20.5. The other two buttons move one class, half a degree, from the typed value.
    const double v = i == 0 ? t_->LowestClass / 2.0 : i == 3 ? t_->HighestClass / 2.0 : i == 1 ? T - 0.5 : T + 0.5;
    // Setting a new text fires `textChanged`, which recalculates the panel through UpdateTest.
    testTemp_->setText(Q(FormatPattern(v, "0.0", s_.decimalSign)));
}

// ---- the preview chart ----

ShowDetailedDay::ShowDetailedDay(CurvePreview preview, QWidget* parent, const TextTable* texts, char decimalSign)
    : QDialog(parent), p_(std::move(preview)), texts_(texts), decimalSign_(decimalSign ? decimalSign : '.') {
    setObjectName("ShowDetailedDay");
    setWindowTitle(TextOr(texts, 13501, "Värmebalans vid olika temperaturer"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const std::array<QString, 4> names = DayPeriodNames(texts);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        period_[i] = new QRadioButton(names[i], this);
        period_[i]->setObjectName(QString("DayPeriod_%1").arg(i));
        group->addButton(period_[i], i);
        top->addWidget(period_[i]);
        // One change of choice fires `toggled` twice, for the button going off and for the one
        // coming on; drawing only for the second avoids a double redraw.
        connect(period_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Draw();
        });
    }
    where_ = new QLabel(Q(p_.where), this);
    where_->setObjectName("WhereInDiagram");
    top->addWidget(where_);
    layout->addLayout(top);
    viewTable_ = new QCheckBox(TextOr(texts, 15256, "Tabell"), this);
    viewTable_->setObjectName("ViewTable");
    top->addWidget(viewTable_);
    dayNumber_ = new QLineEdit(QStringLiteral("-"), this);
    dayNumber_->setObjectName("Text1");
    dayNumber_->setMaximumWidth(80);
    top->addWidget(dayNumber_);
    auto* middle = new QHBoxLayout;
    view_ = new QChartView(this);
    view_->setObjectName("EnergyBalanceChart");
    view_->setMinimumSize(640, 400);
    middle->addWidget(view_, 1);
    // The balance by day part: items 1..18 of the balance by class, in W/m².
    auto* back = new QWidget(this);
    back->setObjectName("TableBack");
    auto* tl = new QVBoxLayout(back);
    tl->setContentsMargins(0, 0, 0, 0);
    headLine_ = new QLabel(back);
    headLine_->setObjectName("HeadLine");
    headLine_->setWordWrap(true);
    tl->addWidget(headLine_);
    table_ = new QTableWidget(18, 3, back);
    table_->setObjectName("Table");
    table_->setHorizontalHeaderLabels({TextOr(texts, 1154, "Dag"), TextOr(texts, 1153, "Natt"), TextOr(texts, 2573, "Totalt")});
    const Texts lookUp = [texts](int n) { return texts ? texts->Strings(n) : std::string(); };
    QStringList items;
    for (int item = 1; item <= 18; ++item) items << Q(ClassBalanceItemText(item, lookUp));
    table_->setVerticalHeaderLabels(items);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumWidth(330);
    tl->addWidget(table_);
    back->hide();
    middle->addWidget(back);
    layout->addLayout(middle);
    // `clicked` comes from the user's click and not from setChecked, which is why PointChosen has
    // to call Draw itself.
    connect(viewTable_, &QCheckBox::clicked, this, [this] { Draw(); });
    connect(dayNumber_, &QLineEdit::textChanged, this, [this] { RefreshTable(); });
    // This must stay last, because it runs Draw, which needs the chart view, the check box and the
    // widget named TableBack.
    period_[1]->setChecked(true);  // draws
}

void ShowDetailedDay::PointChosen(int index) {
    // Bars count from 0 and the shown number from 1, so index 4 gives 5. A changed number
    // refreshes the table through `textChanged`; Draw is needed only to bring up a table that is
    // still hidden.
    dayNumber_->setText(QString::number(index + 1));
    if (!viewTable_->isChecked()) {
        viewTable_->setChecked(true);
        Draw();
    }
}

void ShowDetailedDay::RefreshTable() {
    const Texts lookUp = [this](int n) { return texts_ ? texts_->Strings(n) : std::string(); };
    headLine_->setText(Q(TextWith(lookUp, 18029, "Effekter för dagnr = %1 i %2", {dayNumber_->text().toStdString(), "W/m²"})));
    // The columns Dag, Natt, Totalt hold day parts 1, 2 and the whole day.
    constexpr int kPartOfColumn[3] = {1, 2, 0};
    for (int item = 1; item <= 18; ++item)
        for (int col = 0; col < 3; ++col) {
            const auto& v = p_.balanceMean[static_cast<std::size_t>(kPartOfColumn[col])][static_cast<std::size_t>(item)];
            // A day part without any class that has hours has no mean.
            auto* cell = new QTableWidgetItem(v ? Q(FormatPattern(*v, "0.00", decimalSign_)) : QStringLiteral("–"));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Rows count from 0 and items from 1. The table takes over the new cell and deletes
            // the one it replaces, so repeated refreshing does not pile up cells.
            table_->setItem(item - 1, col, cell);
        }
}

void ShowDetailedDay::Draw() {
    int option = 1;
    for (int i = 0; i < 4; ++i)
        if (period_[i]->isChecked()) option = i;
    // The chart's data is derived afresh from the preview for the chosen day part; the preview
    // itself is not changed.
    chart_ = PreviewChartOf(p_, option);
    auto* chart = new QChart;
    chart->setTitle(Q(p_.title));
    // Without series the chart gets its title but no axes, and still replaces the old one, so no
    // stale bars remain.
    if (!chart_.series.empty()) {
        auto* bars = new QBarSeries(chart);
        for (const auto& s : chart_.series) {
            auto* set = new QBarSet(Q(s.name), bars);
            for (double v : s.values) *set << v;
            // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
            const QColor colour((s.rgb >> 16) & 0xFF, (s.rgb >> 8) & 0xFF, s.rgb & 0xFF);
            set->setBrush(s.patterned ? QBrush(colour, Qt::DiagCrossPattern) : QBrush(colour));
            set->setPen(QPen(Qt::black));
            bars->append(set);
        }
        // The series has to be in the chart before its axes are attached, and so does each axis;
        // Qt refuses to attach them otherwise.
        chart->addSeries(bars);
        auto* x = new QBarCategoryAxis(chart);
        QStringList labels;
        for (const auto& l : chart_.labels) labels << Q(l);
        x->append(labels);
        x->setGridLineVisible(false);
        chart->addAxis(x, Qt::AlignBottom);
        bars->attachAxis(x);
        auto* y = new QValueAxis(chart);
        y->setTitleText("[-]");
        chart->addAxis(y, Qt::AlignLeft);
        bars->attachAxis(y);
    }
    chart->legend()->setVisible(true);
    // setChart hands the previous chart back to the caller, so it is fetched before the change and
    // deleted after it; without that each redraw would leak a chart. The click connection below is
    // made anew every time because the bars belong to the new chart.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    // A bar clicked chooses its point and shows the table.
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            connect(bars, &QBarSeries::clicked, this, [this](int index, QBarSet*) { PointChosen(index); });
    // A hidden table is not filled here. Showing it goes through Draw, so it has current values
    // before it becomes visible.
    if (viewTable_->isChecked()) RefreshTable();
    findChild<QWidget*>("TableBack")->setVisible(viewTable_->isChecked());
}

}  // namespace kd7
