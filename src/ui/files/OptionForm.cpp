/*
 * Shows the program's options on five tab pages and moves them between the controls and the
 * OptionsForm that loads and stores them. showValues() fills the controls from form_->values() and
 * take() reads them back. Line colours, font name and size, the chosen language and the directory
 * entries are instead written to form_ as soon as the user changes them. OK runs take(), the check
 * of the free-heat limits and then Store(); every other way out ends in reject(), which cancels
 * the form. Controls are reached by object name, so the names given while building must match
 * those used in showValues() and take().
 */
#include "ui/files/OptionForm.h"

#include "ui/files/FileFetcher.h"

#include "base/NumericInput.h"
#include "editors/StoredBounds.h"
#include "platform/UserDialogs.h"
#include "platform/gui/DesignCaptions.h"
#include "settings/language/LanguageTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>


#include <tuple>

namespace kd7 {

// The free-heat limits are outdoor temperatures the project file holds:
// one beyond the bounds its reader takes them within, or a box emptied or
// without a number, is refused, and the window stays open for a correction.
bool OptionForm::freeHeatLimitsKept() const {
    // Without a project there is nothing to hold the limits against, and OK goes through whatever
    // the two boxes contain.
    if (!form_->HoldsProject()) return true;
    const OptionsValues& v = form_->values();
    const NumericInputContext& numbers = form_->numbers();
    // The decimal sign of the user's number format is passed on, with a point when none is set.
    // The same format is used by the read function below, so both follow one notation.
    const StoredBounds bounded{[this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); }, s_.ui,
                               numbers.decimalSign.empty() ? '.' : numbers.decimalSign[0],
                               text(1980, "Felaktigt värde")};
    const auto read = [&numbers](const std::string& t) { return Global::LocaleNumber(t, numbers); };
    // The checks are joined by &&, so the second limit is looked at only when the first is
    // accepted. The values come from form_, not from the boxes, so take() must have run before.
    return bounded.typed("record.Pv_OptionLimitA", text(20915, "Fri solenergi när utetemp är kallare än [°C]"),
                         v.freeSolar, read) &&
           bounded.typed("record.Pv_OptionLimitB", text(20916, "Fri personvärme när utetemp är kallare än [°C]"),
                         v.freePerson, read);
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The caption of the button to the energy prices.
constexpr int kPricesText = 9433;
// The two display boxes and the page-header button.
constexpr int kNetNeedText = 14000, kNoClimateSystemText = 14001, kPageHeaderText = 14002;

// Colours are kept as the system's numbers: red in the low byte.
QColor ColourOf(std::int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
// The reverse of ColourOf(): red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023, and
// ColourOf(33023) gives the same three parts back. The alpha part is not kept.
std::int32_t NumberOf(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }

void Paint(QLabel* sample, std::int32_t v) {
    sample->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(ColourOf(v).name()));
}

}  // namespace

// The order matters. build() creates the controls that showValues() fills, Load() must supply the
// values before they are shown, and Rename_OtionForm() replaces the text numbers build() leaves as
// tab titles. The stored page is opened last, when all tabs exist.
OptionForm::OptionForm(std::unique_ptr<OptionsForm> form, OptionFormServices services, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), s_(std::move(services)) {
    setObjectName("OptionForm");
    build();
    form_->Load();
    showValues(form_->values());
    Rename_OtionForm();
    pages_->setCurrentIndex(form_->values().page);
}

OptionForm::~OptionForm() = default;

// Gives the text of the program's language, or the fallback when there is no text source or its
// text is empty or begins with '<'. Passing "" as fallback lets a caller detect a missing text.
std::string OptionForm::text(int n, const char* fallback) const {
    const std::string t = s_.texts ? s_.texts->Strings(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

namespace {

// The object name is what control<>() is later asked for, so renaming a box here means renaming it
// in showValues() and take() too.
QCheckBox* box(QWidget* page, const char* name, const char* caption) {
    auto* b = new QCheckBox(QString::fromUtf8(caption), page);
    b->setObjectName(name);
    return b;
}

QLineEdit* field(QWidget* page, const char* name) {
    auto* e = new QLineEdit(page);
    e->setObjectName(name);
    return e;
}

QLabel* label(QWidget* page, const char* caption) { return new QLabel(QString::fromUtf8(caption), page); }

// The design captions of the window and their language texts: every
// control of that caption speaks the program's language.
constexpr DesignCaption kCaptionTexts[] = {
    {"&Ändra", 10126},
    {"Välj inte vid start", 10100},
    {"Välj vid start", 10101},
    {"Snabbvals Tangenter", 10102},
    {"Automatisk Resultatberäkning", 10103},
    {"Automatisk visning av resultat", 10104},
    {"Verifiering vid ändringar", 10105},
    {"Färg skärm", 10106},
    {"KD7 startar med nytt projekt", 10107},
    {"Avancerad indata", 10108},
    {"Rita kurvor som staplar", 10109},
    {"Visa inte beräkningsskärm", 10110},
    {"Visa infomeny vid klick på graf", 10111},
    {"visa max och min innetemp i diagram", 10112},
    {"Använd version 2 av excelexport", 10113},
    {"Kopiera exceldata och stäng excelfil för att sedan klistra in i en gemnesam fil", 10114},
    {"Antal dagar av veckan som är vardagar", 10115},
    {"Fri solenergi när utetemp är kallare än [°C]", 20915},
    {"Fri personvärme när utetemp är kallare än [°C]", 20916},
    {"Klimatfiler", 10119},
    {"Övre marginal [mm]", 10120},
    {"Höger marginal [mm]", 10121},
    {"Vänster marginal [mm]", 10122},
    {"Nedre marginal [mm]", 10123},
    {"Rita diagram i mm", 10124},
    {"Välj skrivare vid varje utskrift", 10125},
    {"&Fet stil", 10127},
    {"&Kursiv stil", 10128},
    {"Raster i diagram", 10129},
    {"Skala i timmar", 10130},
    {"Hjälp-linjer i diagram", 10131},
    {"Symmetri vid presentation av olika system", 10132},
    {"Manuellt vald skala", 10133},
    {"Automatisk skala på effektdiagram", 10134},
    {"Start Av Effekt Axeln i %", 10135},
    {"Minnes kurvor från tidigare körning", 10136},
    {"Balanskurva", 10137},
    {"Rumstemperatur", 10138},
    {"Utetemperatur", 10139},
    {"Innetemperaturdiagram", 10140},
    {"Visa bara den varmaste årstiden", 10141},
    {"Medeltemperatur under dag/natt period", 10142},
    {"Min temperatur under dag/natt period", 10143},
    {"Max temperatur under dag/natt period", 10144},
    {"Timtemperatur sorterade för dag/natt period", 10145},
    {"Utomhustemperatur", 10146},
    {"Färg", 10147},
    {"ändra till senaste besökta", 10148},
    {"Läs fil", 10149},
    {"Region", 10150},
    {"Lista över orter", 10151},
    {"Karta över Skandinavien", 10152},
    {"Visa bara koder för textfilter", 10153},
};

}  // namespace

// The page 0 general.
QWidget* OptionForm::buildGeneralPage() {
    // The page becomes a child of the window at once, so its controls can be looked up by name
    // further down, before the page is put into the tab widget.
    auto* general = new QWidget(this);
    auto* g = new QGridLayout(general);
    auto* start = new QComboBox(general);
    start->setObjectName("SellectionOfStart");
    start->addItems({QString::fromUtf8("Välj inte vid start"), QString::fromUtf8("Välj vid start")});
    g->addWidget(start, 0, 0, 1, 2);
    // r is the next free grid row. Each line takes one and moves on, so the optional buttons at
    // the end leave no gap when they are absent.
    int r = 1;
    const std::pair<const char*, const char*> boxes[] = {
        {"toolbar", "Snabbvals Tangenter"},
        {"Auto_calc", "Automatisk Resultatberäkning"},
        {"Auto_view", "Automatisk visning av resultat"},
        {"Check_change", "Verifiering vid ändringar"},
        {"color", "Färg skärm"},
        {"Start_m_n_p", "KD7 startar med nytt projekt"},
        {"AdvanceUser", "Avancerad indata"},
        {"TagLine", "Rita kurvor som staplar"},
        {"SteadyShow", "Visa inte beräkningsskärm"},
        {"showmeny", "Visa infomeny vid klick på graf"},
        {"showmaxandmin", "visa max och min innetemp i diagram"},
        {"ExportExcel_Version_1_checkbox", "Använd version 2 av excelexport"},
        {"OnlyClipboard_Check", "Kopiera exceldata och stäng excelfil för att sedan klistra in i en gemnesam fil"},
        {"ExtendedGroundLayout", "9410"},
    };
    for (const auto& [name, caption] : boxes) g->addWidget(box(general, name, caption), r++, 0, 1, 2);
    // The caption in the table above is only the text number, so the real text is set here at
    // once. It is not among kCaptionTexts, which is why Rename_OtionForm() sets it again by hand
    // after a change of language.
    control<QCheckBox>("ExtendedGroundLayout")->setText(Q(text(9410, "Utökad layout för grundkonstruktion")));
    control<QCheckBox>("ExtendedGroundLayout")->setProperty("Tag", "9410");
    // These two boxes also take their captions by number and are renewed one by one in
    // Rename_OtionForm().
    for (const auto& [name, n, caption] : {std::tuple{"ShowBuildingNetNeed", kNetNeedText, "visa teoretisk nettobehov för byggnad"},
                                           std::tuple{"ShowNoClimateSystem", kNoClimateSystemText,
                                                      "visa val inget klimathållningssystem"}}) {
        QCheckBox* b = box(general, name, "");
        b->setText(Q(text(n, caption)));
        b->setProperty("Tag", QString::number(n));
        g->addWidget(b, r++, 0, 1, 2);
    }
    // The spreadsheet's clipboard mode only goes with the first export.
    connect(control<QCheckBox>("ExportExcel_Version_1_checkbox"), &QCheckBox::toggled, this,
            [this](bool on) { control<QCheckBox>("OnlyClipboard_Check")->setEnabled(!on); });
    const std::pair<const char*, const char*> fields[] = {
        {"Vdag", "Antal dagar av veckan som är vardagar"},
        {"FreeSolar", "Fri solenergi när utetemp är kallare än [°C]"},
        {"FreePerson", "Fri personvärme när utetemp är kallare än [°C]"},
    };
    // The workdays weight the project's two user-day types in the run.
    for (const auto& [name, caption] : fields) {
        g->addWidget(label(general, caption), r, 0);
        g->addWidget(field(general, name), r++, 1);
    }
    g->addWidget(label(general, "Klimatfiler"), r, 0);
    auto* climate = new QHBoxLayout;
    climate->addWidget(field(general, "Klimat_dir"));
    auto* pick = new QPushButton("...", general);
    pick->setObjectName("Klimat_dir_select");
    climate->addWidget(pick);
    g->addLayout(climate, r++, 1);
    // The caller's folder chooser has priority and Qt's own dialog is used only when none is
    // given. No answer, or an empty one from Qt's dialog, means cancelled and leaves the field
    // alone. The new folder reaches the values when OK runs take().
    connect(pick, &QPushButton::clicked, this, [this] {
        QLineEdit* dir = control<QLineEdit>("Klimat_dir");
        std::optional<std::string> chosen;
        if (s_.chooseFolder) chosen = s_.chooseFolder(S(dir->text()));
        else if (QString d = QFileDialog::getExistingDirectory(this, {}, dir->text()); !d.isEmpty()) chosen = S(d);
        if (chosen) dir->setText(Q(*chosen));
    });
    // The button exists only when the caller supplies something to open, so the handler can call
    // it without testing it.
    if (s_.openPrices) {
        auto* prices = new QPushButton(Q(text(kPricesText, "Energi och Effekt priser")), general);
        prices->setObjectName("priser");
        prices->setProperty("Tag", QString::number(kPricesText));
        g->addWidget(prices, r++, 0);
        // The settings window goes first, as with its close box.
        connect(prices, &QPushButton::clicked, this, [this] {
            // The function is copied before reject(), so the call afterwards does not depend on
            // the window's members still being there.
            const std::function<void()> open = s_.openPrices;
            reject();
            open();
        });
    }
    if (s_.openPageHeader) {
        auto* header = new QPushButton(Q(text(kPageHeaderText, "Blanketthuvud")), general);
        header->setObjectName("OptionBlankett");
        header->setProperty("Tag", QString::number(kPageHeaderText));
        g->addWidget(header, r++, 0);
        // This one stays open and passes itself along, unlike the price button, which closes the
        // window first.
        connect(header, &QPushButton::clicked, this, [this] { s_.openPageHeader(this); });
    }
    g->setRowStretch(r, 1);
    return general;
}

// The page 1 printing.
QWidget* OptionForm::buildPrintingPage() {
    auto* printing = new QWidget(this);
    auto* g = new QGridLayout(printing);
    // The position in this list is the number in "valm_0" to "valm_3" and the index into margins:
    // top, right, left, bottom. Changing the order here alone would show stored margins under the
    // wrong captions.
    const char* margins[] = {"Övre marginal [mm]", "Höger marginal [mm]", "Vänster marginal [mm]",
                             "Nedre marginal [mm]"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(label(printing, margins[i]), i, 0);
        g->addWidget(field(printing, ("valm_" + std::to_string(i)).c_str()), i, 1);
    }
    g->addWidget(box(printing, "frames", "Rita diagram i mm"), 4, 0, 1, 2);
    g->addWidget(box(printing, "Sel_printer", "Välj skrivare vid varje utskrift"), 5, 0, 1, 2);
    auto* printer = new QLabel(printing);
    printer->setObjectName("Printername");
    g->addWidget(printer, 6, 0);
    auto* change = new QPushButton(QString::fromUtf8("&Ändra"), printing);
    change->setObjectName("Bytskrivare");
    g->addWidget(change, 6, 1);
    auto* font = new QLabel(printing);
    font->setObjectName("Namn");
    g->addWidget(font, 7, 0);
    auto* size = new QLabel(printing);
    size->setObjectName("Size");
    g->addWidget(size, 7, 1);
    g->addWidget(box(printing, "Bold", "&Fet stil"), 8, 0);
    g->addWidget(box(printing, "Italic", "&Kursiv stil"), 8, 1);
    auto* changeFont = new QPushButton(QString::fromUtf8("&Ändra"), printing);
    changeFont->setObjectName("BytFont");
    g->addWidget(changeFont, 9, 1);
    g->setRowStretch(10, 1);
    connect(change, &QPushButton::clicked, this, [this, printer] {
        QPrinter p;
        QPrintDialog d(&p, this);
        if (d.exec() == QDialog::Accepted) printer->setText(p.printerName());
    });
    connect(changeFont, &QPushButton::clicked, this, [this] {
        OptionsValues& v = form_->values();
        // A stored size of zero or less would not give a usable font, so the dialog then starts at
        // 10 points.
        QFont f(Q(v.fontName), v.fontSize > 0 ? v.fontSize : 10);
        f.setBold(v.fontBold);
        f.setItalic(v.fontItalic);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, f, this);
        // A cancelled dialog returns before anything is written, so the old font stays.
        if (!ok) return;
        // Name and size are shown in plain labels that take() does not read, so they have to go
        // into the values here.
        v.fontName = S(chosen.family());
        v.fontSize = static_cast<std::int16_t>(chosen.pointSize());
        v.fontBold = chosen.bold();
        v.fontItalic = chosen.italic();
        showValues(v);
    });
    return printing;
}

// The page 2 diagrams.
QWidget* OptionForm::buildDiagramsPage() {
    auto* diagrams = new QWidget(this);
    auto* g = new QGridLayout(diagrams);
    int r = 0;
    g->addWidget(box(diagrams, "OP_Raster", "Raster i diagram"), r++, 0, 1, 2);
    g->addWidget(box(diagrams, "Timskala", "Skala i timmar"), r++, 0, 1, 2);
    g->addWidget(box(diagrams, "lines", "Hjälp-linjer i diagram"), r++, 0, 1, 2);
    g->addWidget(box(diagrams, "Symetri", "Symmetri vid presentation av olika system"), r++, 0, 1, 2);
    // The two scale buttons have the same parent and so exclude each other. Only "autoeffekt_0" is
    // read back, as manualScale.
    auto* manual = new QRadioButton(QString::fromUtf8("Manuellt vald skala"), diagrams);
    manual->setObjectName("autoeffekt_0");
    auto* automatic = new QRadioButton(QString::fromUtf8("Automatisk skala på effektdiagram"), diagrams);
    automatic->setObjectName("autoeffekt_1");
    g->addWidget(manual, r, 0);
    auto* scale = field(diagrams, "effskala");
    g->addWidget(scale, r++, 1);
    g->addWidget(automatic, r++, 0, 1, 2);
    // Entering the field chooses the manual scale; the scale is checked on every change.
    scale->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText(), so putting the checked text
    // back does not call this handler again, and filling the field in showValues() does not switch
    // to the manual scale.
    connect(scale, &QLineEdit::textEdited, this, [this, scale](const QString& t) {
        const QString checked = Q(CheckedScaleText(S(t), form_->numbers()));
        if (checked != t) scale->setText(checked);
        control<QRadioButton>("autoeffekt_0")->setChecked(true);
    });
    g->addWidget(label(diagrams, "Start Av Effekt Axeln i %"), r, 0);
    g->addWidget(field(diagrams, "Axelstart"), r++, 1);
    auto* memory = new QGroupBox(QString::fromUtf8("Minnes kurvor från tidigare körning"), diagrams);
    auto* ml = new QVBoxLayout(memory);
    const char* curves[] = {"Balanskurva", "Rumstemperatur", "Utetemperatur"};
    // The number in the name is the index into memoryCurves, and in the same way "Diag_m2_" and
    // "ColorSample_" numbers below index diagOptions and lineColors.
    for (int i = 0; i < 3; ++i) ml->addWidget(box(memory, ("Memkurv_" + std::to_string(i)).c_str(), curves[i]));
    g->addWidget(memory, r++, 0, 1, 2);
    auto* indoor = new QGroupBox(QString::fromUtf8("Innetemperaturdiagram"), diagrams);
    auto* il = new QGridLayout(indoor);
    // An empty caption belongs to the second box of a pair, which stands to the right of the
    // captioned one and shares its text.
    const char* options[] = {"Visa bara den varmaste årstiden", "Medeltemperatur under dag/natt period", "",
                             "Min temperatur under dag/natt period", "",
                             "Max temperatur under dag/natt period", "",
                             "Timtemperatur sorterade för dag/natt period", "", "Utomhustemperatur"};
    for (int i = 0; i < 10; ++i) {
        auto* b = box(indoor, ("Diag_m2_" + std::to_string(i)).c_str(), options[i]);
        // 2, 4, 6 and 8 stand beside rows 1, 3, 5 and 7.
        const bool second = i >= 2 && i <= 8 && i % 2 == 0;
        // Box 0 stands alone in row 0. Boxes 3 and 4 both land in row 2, since (3 + 1) / 2 and 4 /
        // 2 are 2, in columns 0 and 1. Box 9 stands alone in row 5.
        il->addWidget(b, second ? i / 2 : (i + 1) / 2, second ? 1 : 0);
    }
    g->addWidget(indoor, r++, 0, 1, 2);
    auto* colours = new QGroupBox(QString::fromUtf8("Färg"), diagrams);
    auto* cl = new QHBoxLayout(colours);
    for (int i = 0; i < 5; ++i) {
        auto* sample = new QLabel(colours);
        sample->setObjectName(Q("ColorSample_" + std::to_string(i)));
        sample->setMinimumSize(24, 16);
        auto* b = new QPushButton(QString::fromUtf8("Färg"), colours);
        b->setObjectName(Q("Colch_" + std::to_string(i)));
        cl->addWidget(sample);
        cl->addWidget(b);
        // i is captured by value because the handler runs long after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] { pickColour(i); });
    }
    g->addWidget(colours, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    return diagrams;
}

// The page 3 files.
QWidget* OptionForm::buildFilesPage() {
    // The fields on this page show one directory entry at a time. Edits go straight into
    // form_->Copy() of the selected entry, so take() has nothing to read here and changing rows
    // loses no input.
    auto* files = new QWidget(this);
    auto* g = new QGridLayout(files);
    rows_ = new QListWidget(files);
    rows_->setObjectName("SpaceFiles");
    g->addWidget(rows_, 0, 0, 6, 1);
    auto* info = new QLabel(files);
    info->setObjectName("ovskrinfo");
    info->setWordWrap(true);
    g->addWidget(info, 0, 1, 1, 2);
    auto* dir = field(files, "FileDirBox");
    g->addWidget(dir, 1, 1);
    auto* pick = new QPushButton("...", files);
    pick->setObjectName("DirSelect");
    g->addWidget(pick, 1, 2);
    // The directory and file browser, beside the folder dialog: it shows
    // the files a directory holds.
    auto* browse = new QPushButton(Q(text(15215, "Bläddra bland filer")), files);
    browse->setObjectName("FileFetcher_Command");
    g->addWidget(browse, 1, 3);
    auto* name = field(files, "FileNameBox");
    g->addWidget(name, 2, 1, 1, 2);
    g->addWidget(box(files, "FileUpdateBox", "ändra till senaste besökta"), 3, 1, 1, 2);
    auto* full = new QLabel(files);
    full->setObjectName("FileNameBoxL");
    g->addWidget(full, 4, 1, 1, 2);
    auto* read = new QPushButton(QString::fromUtf8("Läs fil"), files);
    read->setObjectName("ReadFile");
    // Hidden until showEntry() shows the one entry it applies to.
    read->hide();
    g->addWidget(read, 5, 1);
    // filling_ is set while fillRows() rebuilds the list, so the row changes that causes are not
    // taken as the user's choice. The entry number is read from the item, since it need not equal
    // the row number.
    connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0) return;
        showEntry(rows_->item(row)->data(Qt::UserRole).toInt());
    });
    // With textEdited, the texts showEntry() puts into the fields are not written back. Before any
    // entry is selected, the typed text goes nowhere.
    connect(dir, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (form_->selectedEntry() >= 0) form_->Copy(form_->selectedEntry()).Dir = S(t);
    });
    connect(name, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (form_->selectedEntry() >= 0) form_->Copy(form_->selectedEntry()).FileName = S(t);
    });
    // clicked is sent for the user's click and not for setChecked(), so showing another entry does
    // not change its flag.
    connect(control<QCheckBox>("FileUpdateBox"), &QCheckBox::clicked, this, [this](bool on) {
        if (form_->selectedEntry() >= 0) form_->Copy(form_->selectedEntry()).Update = on ? 1 : 0;
    });
    connect(pick, &QPushButton::clicked, this, [this, dir] {
        if (form_->selectedEntry() < 0) return;
        std::optional<std::string> chosen;
        if (s_.chooseFolder) chosen = s_.chooseFolder(S(dir->text()));
        else if (QString d = QFileDialog::getExistingDirectory(this, {}, dir->text()); !d.isEmpty()) chosen = S(d);
        if (!chosen) return;
        dir->setText(Q(*chosen));
        // setText() does not send textEdited, so the entry has to be set here as well as the
        // field.
        form_->Copy(form_->selectedEntry()).Dir = *chosen;
    });
    connect(browse, &QPushButton::clicked, this, [this, dir] {
        if (form_->selectedEntry() < 0) return;
        // A missing text is passed on as an empty string, which makes FileFetcher use its own
        // built-in caption.
        auto* f = new FileFetcher(std::filesystem::path(S(dir->text())), QStringLiteral("OptionForm.DirText(0)"),
                                  [this](int n) { return text(n, ""); }, this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // The browser is opened with show() and does not block the code here, so the entry it
        // belongs to is remembered now.
        const int entry = form_->selectedEntry();
        connect(f, &FileFetcher::chosen, this, [this, dir, entry](const QString&, const QString& chosen) {
            // The row may have changed while the browser was open: the directory is for the row it opened on.
            if (chosen.isEmpty() || entry < 0) return;
            form_->Copy(entry).Dir = S(chosen);
            // If another row is shown by now, its field must keep its own directory. The new one
            // appears when the first row is selected again.
            if (form_->selectedEntry() == entry) dir->setText(chosen);
        });
        f->show();
    });
    connect(read, &QPushButton::clicked, this, [this] {
        const std::filesystem::path file = form_->HeatPlantFile();
        if (file.empty() || !s_.readHeatPlantFile) return;
        // With an error code, a path that cannot be examined counts as a missing file and gives
        // the message instead of an exception.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            if (s_.ui) s_.ui->message(text(10095, "Filen ") + file.string() + text(10154, " finns ej!"), "KD7", MessageIcon::None);
            return;
        }
        s_.readHeatPlantFile(file);
    });
    return files;
}

// The page 4 language.
QWidget* OptionForm::buildLanguagePage() {
    auto* language = new QWidget(this);
    auto* l = new QVBoxLayout(language);
    languages_ = new QListWidget(language);
    languages_->setObjectName("LanSelection");
    languages_->setIconSize(QSize(32, 24));
    l->addWidget(languages_);
    auto* region = new QGroupBox(QString::fromUtf8("Region"), language);
    auto* rl = new QVBoxLayout(region);
    auto* list = new QRadioButton(QString::fromUtf8("Lista över orter"), region);
    list->setObjectName("RegSel_0");
    auto* map = new QRadioButton(QString::fromUtf8("Karta över Skandinavien"), region);
    map->setObjectName("RegSel_1");
    rl->addWidget(list);
    rl->addWidget(map);
    l->addWidget(region);
    // The box is hidden but still filled by showValues() and read by take(), so the stored setting
    // survives an OK unchanged.
    auto* codes = box(language, "Viewcode", "Visa bara koder för textfilter");
    l->addWidget(codes);
    codes->hide();
    // The row is the index into the form's languages, because showValues() adds one item per
    // language in the same order. The typed values are taken over first, then the language is
    // chosen and the captions are renewed. filling_ keeps the filling of the list from counting as
    // a choice.
    connect(languages_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0) return;
        take(form_->values());
        form_->ChooseLanguage(row);
        Rename_OtionForm();
    });
    return language;
}

// The tab titles are text numbers until Rename_OtionForm() replaces them. The order of the pages
// is fixed by the stored page number and by the caption list in Rename_OtionForm().
void OptionForm::build() {
    auto* top = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("MenuP");
    top->addWidget(pages_);
    pages_->addTab(buildGeneralPage(), "314");
    pages_->addTab(buildPrintingPage(), "2130");
    pages_->addTab(buildDiagramsPage(), "2131");
    pages_->addTab(buildFilesPage(), "2132");
    pages_->addTab(buildLanguagePage(), "4996");
    // Connected after the tabs are added, because the first addTab() already changes the current
    // page and would report page 0 to the form.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { form_->ShowPage(page); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    cancel_ = new QPushButton(Q(text(10092, "Avbryt")), this);
    cancel_->setObjectName("Cancel");
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);
    // The limits are checked on the values just taken, and a refusal returns before Store(), so
    // nothing is stored and the window stays open. LanguageChanged() is asked before Store() and
    // its answer kept, while ProjectChanged() is asked afterwards. Listeners of both signals find
    // the options stored and the dialog accepted.
    connect(ok_, &QPushButton::clicked, this, [this] {
        take(form_->values());
        if (!freeHeatLimitsKept()) return;
        const bool language = form_->LanguageChanged();
        form_->Store();
        accept();
        if (language) emit languageStored();
        emit stored(form_->ProjectChanged());
    });
    connect(cancel_, &QPushButton::clicked, this, &OptionForm::reject);
}

// Runs for the scale field, on which the filter was installed. The event is passed on to the base
// class, so the field still gets its focus as usual.
bool OptionForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("effskala"))
        control<QRadioButton>("autoeffekt_0")->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

// The Cancel button, Escape and the window's close box all arrive here, as does the price button,
// so the form is cancelled whichever of them ends the dialog.
void OptionForm::reject() {
    form_->Cancel();
    QDialog::reject();
}

// Runs once at construction and again after each choice of language, so it may only set texts and
// must give the same result when repeated.
void OptionForm::Rename_OtionForm() {
    setWindowTitle(Q(text(314, "Inställningar")));
    const int captions[] = {314, 2130, 2131, 2132, 4996};
    const char* fallbacks[] = {"Inställningar", "Utskrift", "Diagram", "Filer och mappar", "Språk"};
    for (int i = 0; i < 5; ++i) pages_->setTabText(i, Q(text(captions[i], fallbacks[i])));
    control<QCheckBox>("ExtendedGroundLayout")->setText(Q(text(9410, "Utökad layout för grundkonstruktion")));
    // Controls with a caption in the table are translated together. The ones set by number around
    // this call are not in the table and need their own lines.
    if (s_.texts) TranslateDesignCaptions(*this, *s_.texts, kCaptionTexts);
    control<QCheckBox>("ShowBuildingNetNeed")->setText(Q(text(kNetNeedText, "visa teoretisk nettobehov för byggnad")));
    control<QCheckBox>("ShowNoClimateSystem")->setText(Q(text(kNoClimateSystemText, "visa val inget klimathållningssystem")));
    // The button is built only when a page-header handler was supplied, so the lookup may find
    // nothing.
    if (auto* b = control<QPushButton>("OptionBlankett")) b->setText(Q(text(kPageHeaderText, "Blanketthuvud")));
    // The buttons in the language just chosen too, with the window's other texts.
    ok_->setText(Q(text(16, "OK")));
    cancel_->setText(Q(text(10092, "Avbryt")));
    fillRows();
}

// Rebuilds the directory list and keeps the selected entry, which is found again by its number
// because its row may differ. If entry 16 is now the third row, current becomes 2; if it is not
// listed, no row is selected.
void OptionForm::fillRows() {
    filling_ = true;
    const int keep = form_->selectedEntry();
    rows_->clear();
    int current = -1;
    for (const DirectoryRow& r : form_->Rows()) {
        auto* item = new QListWidgetItem(Q(r.text), rows_);
        item->setData(Qt::UserRole, r.entry);
        if (r.entry == keep) current = rows_->count() - 1;
    }
    if (current >= 0) rows_->setCurrentRow(current);
    filling_ = false;
    // The row handler was held back by filling_, so the fields are filled by a direct call. This
    // also renews the information text after a change of language.
    if (keep >= 0) showEntry(keep);
}

void OptionForm::showEntry(int entry) {
    // The entry is selected first, because FullFileName() below takes no number and the edit
    // handlers ask for selectedEntry().
    form_->SelectEntry(entry);
    const AdressSpec& c = form_->Copy(entry);
    // The information texts are numbered by entry, so entry 16 shows text 3816. A missing text
    // leaves the label empty.
    control<QLabel>("ovskrinfo")->setText(Q(text(3800 + entry, "")));
    control<QLineEdit>("FileDirBox")->setText(Q(c.Dir));
    control<QLineEdit>("FileNameBox")->setText(Q(c.FileName));
    control<QCheckBox>("FileUpdateBox")->setChecked(c.Update != 0);
    const std::string full = form_->FullFileName();
    if (!full.empty()) control<QLabel>("FileNameBoxL")->setText(Q(full));
    // Reading a file is offered for entry 16 alone, and only when the caller can read it.
    control<QPushButton>("ReadFile")->setVisible(entry == 16 && s_.readHeatPlantFile);
}

// The sample label cannot give a colour back to take(), so the choice is written into the values
// at once and the label painted from there.
void OptionForm::pickColour(int i) {
    OptionsValues& v = form_->values();
    const QColor c = QColorDialog::getColor(ColourOf(v.lineColors[static_cast<std::size_t>(i)]), this);
    if (!c.isValid()) return;  // cancelled: the sample keeps its colour
    v.lineColors[static_cast<std::size_t>(i)] = NumberOf(c);
    Paint(control<QLabel>(("ColorSample_" + std::to_string(i)).c_str()), v.lineColors[static_cast<std::size_t>(i)]);
}

// Sets each control from the values. Texts go in unparsed, so a number appears as the form holds
// it. The counterpart is take(), and an option added here must be added there as well, or the
// user's change to it would be lost.
void OptionForm::showValues(const OptionsValues& v) {
    auto tick = [this](const char* name, bool on) { control<QCheckBox>(name)->setChecked(on); };
    auto put = [this](const char* name, const std::string& t) { control<QLineEdit>(name)->setText(Q(t)); };
    // Limited to the two entries of the box: a stored 5 shows as 1 and a stored -1 as 0, and
    // take() then returns the limited number.
    control<QComboBox>("SellectionOfStart")->setCurrentIndex(std::clamp(v.workingMode, 0, 1));
    tick("toolbar", v.toolbar);
    tick("Auto_calc", v.autoCalc);
    tick("Auto_view", v.autoView);
    tick("Check_change", v.checkChange);
    tick("color", v.color);
    tick("Start_m_n_p", v.newStart);
    tick("AdvanceUser", v.advancedInput);
    tick("TagLine", v.curvesAsBars);
    tick("SteadyShow", v.hideCalcScreen);
    tick("showmeny", v.showGraphInfoMenu);
    tick("showmaxandmin", v.showIndoorMaxMin);
    tick("ExportExcel_Version_1_checkbox", v.excelVersion2);
    tick("OnlyClipboard_Check", v.excelToClipboard);
    // toggled is sent only when the tick really changes, so the enabled state is set here as well
    // and does not rely on that signal.
    control<QCheckBox>("OnlyClipboard_Check")->setEnabled(!v.excelVersion2);
    tick("ExtendedGroundLayout", v.extendedGroundLayout);
    tick("ShowBuildingNetNeed", v.showBuildingNetNeed);
    tick("ShowNoClimateSystem", v.showNoClimateSystem);
    put("Vdag", v.workdays);
    put("FreeSolar", v.freeSolar);
    put("FreePerson", v.freePerson);
    put("Klimat_dir", v.climateDir);
    for (int i = 0; i < 4; ++i) put(("valm_" + std::to_string(i)).c_str(), v.margins[static_cast<std::size_t>(i)]);
    tick("frames", v.mmScale);
    tick("Sel_printer", v.selectPrinter);
    const QString printer = QPrinterInfo::defaultPrinterName();
    control<QLabel>("Printername")->setText(printer.isEmpty() ? Q(text(5102, "Ingen skrivare är installerad.")) : printer);
    QLabel* font = control<QLabel>("Namn");
    font->setText(Q(v.fontName));
    // The font name is drawn in the font itself. Without a stored name the label keeps its family
    // and only the bold and italic styles are applied.
    QFont f = font->font();
    if (!v.fontName.empty()) f.setFamily(Q(v.fontName));
    f.setBold(v.fontBold);
    f.setItalic(v.fontItalic);
    font->setFont(f);
    control<QLabel>("Size")->setText(QString::number(v.fontSize));
    tick("Bold", v.fontBold);
    tick("Italic", v.fontItalic);
    tick("OP_Raster", v.raster);
    tick("Timskala", v.hourScale);
    tick("lines", v.helpLines);
    tick("Symetri", v.symmetry);
    // Checking one button clears the other, so the right one only needs to be switched on.
    control<QRadioButton>(v.manualScale ? "autoeffekt_0" : "autoeffekt_1")->setChecked(true);
    put("effskala", v.scale);
    put("Axelstart", v.axisStart);
    for (int i = 0; i < 3; ++i)
        tick(("Memkurv_" + std::to_string(i)).c_str(), v.memoryCurves[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 10; ++i)
        tick(("Diag_m2_" + std::to_string(i)).c_str(), v.diagOptions[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 5; ++i)
        Paint(control<QLabel>(("ColorSample_" + std::to_string(i)).c_str()), v.lineColors[static_cast<std::size_t>(i)]);
    // Any region other than 1 shows as the list of places, and take() returns it as 0.
    control<QRadioButton>(v.region == 1 ? "RegSel_1" : "RegSel_0")->setChecked(true);
    tick("Viewcode", v.showTextCodes);
    // Clearing the list and setting its row both send currentRowChanged. Without filling_ the
    // handler would treat that as a choice of language and call take() on controls in the middle
    // of being filled.
    filling_ = true;
    languages_->clear();
    for (const LanguageChoice& c : v.languages) {
        auto* item = new QListWidgetItem(Q(c.name), languages_);
        if (!c.flag.empty()) item->setIcon(QIcon(Q(c.flag.string())));
    }
    // A negative number means no known language, and no row is marked.
    if (v.language >= 0) languages_->setCurrentRow(v.language);
    filling_ = false;
}

// Reads the controls into v and leaves alone what they cannot supply: font name and size, line
// colours, language and page. Texts are copied as typed, with no check here; the two free-heat
// limits are checked afterwards by freeHeatLimitsKept().
void OptionForm::take(OptionsValues& v) {
    auto ticked = [this](const char* name) { return control<QCheckBox>(name)->isChecked(); };
    auto got = [this](const char* name) { return S(control<QLineEdit>(name)->text()); };
    v.workingMode = control<QComboBox>("SellectionOfStart")->currentIndex();
    v.toolbar = ticked("toolbar");
    v.autoCalc = ticked("Auto_calc");
    v.autoView = ticked("Auto_view");
    v.checkChange = ticked("Check_change");
    v.color = ticked("color");
    v.newStart = ticked("Start_m_n_p");
    v.advancedInput = ticked("AdvanceUser");
    v.curvesAsBars = ticked("TagLine");
    v.hideCalcScreen = ticked("SteadyShow");
    v.showGraphInfoMenu = ticked("showmeny");
    v.showIndoorMaxMin = ticked("showmaxandmin");
    v.excelVersion2 = ticked("ExportExcel_Version_1_checkbox");
    // A disabled box still reports its tick, so the clipboard choice is kept while version 2 of
    // the export is on.
    v.excelToClipboard = ticked("OnlyClipboard_Check");
    v.extendedGroundLayout = ticked("ExtendedGroundLayout");
    v.showBuildingNetNeed = ticked("ShowBuildingNetNeed");
    v.showNoClimateSystem = ticked("ShowNoClimateSystem");
    v.workdays = got("Vdag");
    v.freeSolar = got("FreeSolar");
    v.freePerson = got("FreePerson");
    v.climateDir = got("Klimat_dir");
    for (int i = 0; i < 4; ++i) v.margins[static_cast<std::size_t>(i)] = got(("valm_" + std::to_string(i)).c_str());
    v.mmScale = ticked("frames");
    v.selectPrinter = ticked("Sel_printer");
    v.fontBold = ticked("Bold");
    v.fontItalic = ticked("Italic");
    v.raster = ticked("OP_Raster");
    v.hourScale = ticked("Timskala");
    v.helpLines = ticked("lines");
    v.symmetry = ticked("Symetri");
    // One button is enough to read, since the two exclude each other and showValues() has checked
    // one of them.
    v.manualScale = control<QRadioButton>("autoeffekt_0")->isChecked();
    v.scale = got("effskala");
    v.axisStart = got("Axelstart");
    for (int i = 0; i < 3; ++i) v.memoryCurves[static_cast<std::size_t>(i)] = ticked(("Memkurv_" + std::to_string(i)).c_str());
    for (int i = 0; i < 10; ++i) v.diagOptions[static_cast<std::size_t>(i)] = ticked(("Diag_m2_" + std::to_string(i)).c_str());
    v.region = control<QRadioButton>("RegSel_1")->isChecked() ? 1 : 0;
    v.showTextCodes = ticked("Viewcode");
}

}  // namespace kd7
