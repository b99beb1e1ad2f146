/*
 * Runs the dialog that starts a project from a standard building and, in edit mode, maintains the
 * library of such buildings. Choices flow downwards: the type row decides which constructions are
 * listed, the construction row decides which description is shown, and both are read back through
 * type() and construction() when a command runs. The fill functions block list signals while they
 * rebuild and then call the next stage themselves, so each rebuild ends in one consistent state.
 * The edit commands share one panel whose meaning is held in mode_. accept() checks the choices
 * and the sizes first, then starts the scaled project and last applies the chosen climate.
 */
#include "model/envelope/gui/sketch/EasyInput.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "base/FormatPattern.h"
#include "session/ProjectSession.h"
#include "session/SiteSelection.h"
#include "settings/ProgramSettings.h"
#include "settings/startup/WindowHelpers.h"
#include "simulation/project/KD7module.h"
#include "ui_EasyInput.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {
// A dimension typed with either decimal sign; nothing unless a positive number.
std::optional<double> Dimension(const QString& typed) {
    // Both decimal signs end up as a point, because from_chars reads only that, whatever the
    // locale: "12,5" becomes "12.5" and gives 12.5.
    std::string t = typed.trimmed().toStdString();
    for (char& c : t)
        if (c == ',') c = '.';
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up, so "12 m" is refused instead of being read as 12, and
    // "1,234.5" fails at its second point. The isfinite test is needed because from_chars also
    // accepts "inf" and "nan". Zero, negative numbers and values above 100000 give nothing.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) || v <= 0 ||
        v > 1.0e5)
        return std::nullopt;
    return v;
}

// The shipped types: the folder, its name's text, and the descriptions the
// library ships with its "Standard" construction (made in Swedish) and its
// "Standard (English)" construction, with their texts.
struct ShippedType {
    const char* folder;
    int name;
    const char* description;
    int descriptionText;
    const char* englishDescription;
    int englishDescriptionText;
};
// The folder is the key compared with the library's folder names, and it doubles as the fallback
// for the translated name. The two descriptions must stay equal, letter for letter, to what the
// library's files hold; otherwise description() no longer recognises them and shows the file's
// text untranslated.
constexpr ShippedType kShipped[] = {
    {"Flerbostadshus", 17239, "Flerbostadshus ur programmets standardindata för bostäder.", 15218,
     "Apartment building from the program's default input for dwellings, with English names.", 20845},
    {"Kontor", 11475, "Kontorsbyggnad ur programmets standardindata för kontor.", 15219,
     "Office building from the program's default input for offices, with English names.", 20846},
    {"Skola", 11477, "Skolbyggnad ur programmets standardindata för skolor.", 15220,
     "School building from the program's default input for schools, with English names.", 20847},
};

// Strips line ends and spaces at the end only, so that a description file closed with a newline
// still equals its entry in kShipped.
std::string Trimmed(std::string t) {
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n' || t.back() == ' ')) t.pop_back();
    return t;
}
}  // namespace

// The parameter text is moved into text_ first, so library_ must be given the member and not the
// emptied parameter. This rests on text_ being declared before library_ in the class.
EasyInput::EasyInput(ProjectSession& session, std::filesystem::path library, kd7::Texts text,
                     std::function<void()> started, QWidget* parent)
    : QDialog(parent),
      session_(session),
      text_(std::move(text)),
      started_(std::move(started)),
      library_(std::move(library), {session.services().ui, text_}),
      form_(std::make_unique<Ui::EasyInput>()) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, text_,
                      {{"", 16170},           {"NoInfoText", 16171},    {"AddB", 16172},       {"ChangeOk", 16},
                       {"ChangeCancel", 5020}, {"I_TypeLabel", 16173},  {"I_ConstrLabel", 16174},
                       {"LengthLabel", 16175}, {"WidthLabel", 16176},   {"HeightLabel", 16177},
                       {"InfoLabel", 16178},  {"I_Advanced", 16179},    {"NewType", 16180},    {"EditTyp", 16181},
                       {"SubType", 16182},    {"NewCon", 16183},        {"EditCon", 16181},    {"SubCon", 16184},
                       {"StoreData", 16185},  {"StoreInfo", 16186},     {"AddInfo", 16187},    {"ok", 16},
                       {"Cancel", 5020}});
    // The starting size is 40 by 20 with 3 storeys. I_BuildingHeight takes a number of storeys,
    // not metres, as the warning in accept() says.
    form_->I_BuildingLength->setText("40");
    form_->I_BuildingWidth->setText("20");
    form_->I_BuildingHeight->setText("3");
    // The row signals carry only the user's own selections further. The fill functions silence
    // them while they rebuild and call the next stage directly.
    connect(form_->I_Type, &QListWidget::currentRowChanged, this, [this] { fillConstructions(); });
    connect(form_->I_Constr, &QListWidget::currentRowChanged, this, [this] { showConstruction(); });
    connect(form_->I_Advanced, &QCheckBox::toggled, this, [this](bool on) { setEditMode(on); });
    connect(form_->NewType, &QPushButton::clicked, this, [this] { openPanel(1); });
    connect(form_->AddB, &QPushButton::clicked, this, [this] { openPanel(1); });
    connect(form_->EditTyp, &QPushButton::clicked, this, [this] { openPanel(2); });
    connect(form_->SubType, &QPushButton::clicked, this, [this] { openPanel(3); });
    connect(form_->NewCon, &QPushButton::clicked, this, [this] { openPanel(4); });
    connect(form_->EditCon, &QPushButton::clicked, this, [this] { openPanel(5); });
    connect(form_->SubCon, &QPushButton::clicked, this, [this] { openPanel(6); });
    connect(form_->ChangeOk, &QPushButton::clicked, this, [this] { panelOk(); });
    connect(form_->ChangeCancel, &QPushButton::clicked, this, [this] {
        mode_ = 0;
        form_->ChangeMenu->hide();
    });
    // The library decides where the construction's file lies and calls back with that path; the
    // session writes the copy of the present project there.
    connect(form_->StoreData, &QPushButton::clicked, this, [this] {
        if (type().isEmpty() || construction().isEmpty()) return;
        library_.StoreData(type().toStdString(), construction().toStdString(),
                           [this](const std::filesystem::path& f) { return session_.WriteCopyTo(f); });
    });
    connect(form_->StoreInfo, &QPushButton::clicked, this, [this] {
        if (type().isEmpty() || construction().isEmpty()) return;
        library_.StoreDescription(type().toStdString(), construction().toStdString(),
                                  form_->I_Info->toPlainText().toStdString());
    });
    form_->AddInfo->setEnabled(true);
    connect(form_->AddInfo, &QPushButton::clicked, this, [this] { AddInfo(); });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    // toggled is sent only on a change, so the state the check box starts with has to be applied
    // by hand.
    setEditMode(form_->I_Advanced->isChecked());
    fillTypes();
}

EasyInput::~EasyInput() = default;

// Gives text n in the user's language, or the fallback when there is no text source, the text is
// empty, or it starts with '<', which counts as a missing text.
std::string EasyInput::say(int n, const char* fallback) const {
    const std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? fallback : t;
}

// A type is a folder of the library: the list shows the shipped folders'
// names in the user's language and keeps the folder's own name with each
// item, which is what the window works on.
QString EasyInput::type() const {
    // Returns the folder name kept under UserRole, never the translated name on show, since the
    // library is addressed by folder. No current item gives an empty string, which the callers
    // take as "nothing chosen".
    auto* i = form_->I_Type->currentItem();
    return i ? i->data(Qt::UserRole).toString() : QString();
}

// The item's text is the construction's own name, so no separate key is kept here. A disabled list
// counts as no choice, which ties this to fillConstructions() disabling the list when it is empty.
QString EasyInput::construction() const {
    auto* i = form_->I_Constr->currentItem();
    return i && form_->I_Constr->isEnabled() ? i->text() : QString();
}

void EasyInput::setEditMode(bool on) {
    form_->EditFrame->setVisible(on);
}

// Rebuilds the type list and selects the folder named preferred, or the first row when that name
// is empty or not found. It always goes on to fillConstructions(), also with no types, so that the
// lower list and its buttons are emptied as well.
void EasyInput::fillTypes(const QString& preferred) {
    // Without the blocker, clear() and setCurrentRow() would each run fillConstructions() on a
    // half-built list.
    const QSignalBlocker block(form_->I_Type);
    form_->I_Type->clear();
    for (const std::string& t : library_.Types()) {
        std::string shown = t;
        for (const ShippedType& s : kShipped)
            if (t == s.folder) shown = say(s.name, s.folder);
        auto* item = new QListWidgetItem(QString::fromStdString(shown), form_->I_Type);
        item->setData(Qt::UserRole, QString::fromStdString(t));
    }
    const bool none = form_->I_Type->count() == 0;
    form_->NoInfoSh->setVisible(none);
    form_->I_TypeZeroLabel->setVisible(none);
    form_->I_TypeZeroLabel->setText(none ? QString::fromStdString(say(5044, "Det finns inga typbyggnader")) : "");
    // These commands need a type to work on. NewType and AddB are left alone, since they are the
    // way out of an empty library.
    for (QPushButton* b : {form_->EditTyp, form_->SubType, form_->NewCon}) b->setEnabled(!none);
    if (!none) {
        int row = 0;
        // The comparison uses the folder name, so a preferred type is found whatever language its
        // name is shown in.
        for (int r = 0; r < form_->I_Type->count(); ++r)
            if (form_->I_Type->item(r)->data(Qt::UserRole).toString() == preferred) row = r;
        form_->I_Type->setCurrentRow(row);
    }
    fillConstructions();
}

// The name is remembered for later type changes too, because fillConstructions() falls back on it
// each time it is called without a name of its own.
void EasyInput::PreferConstruction(const std::string& name) {
    preferredConstruction_ = QString::fromStdString(name);
    fillConstructions();
}

// Rebuilds the constructions of the current type. The row is chosen in this order: the name passed
// in, else the remembered preferredConstruction_, else the first row. With nothing to list, the
// commands that need a construction are switched off, OK among them.
void EasyInput::fillConstructions(const QString& preferred) {
    {
        const QSignalBlocker block(form_->I_Constr);
        form_->I_Constr->clear();
        if (!type().isEmpty())
            for (const std::string& c : library_.Constructions(type().toStdString()))
                form_->I_Constr->addItem(QString::fromStdString(c));
        const bool none = form_->I_Constr->count() == 0;
        // Must be set before showConstruction() runs below, because construction() answers empty
        // for a disabled list.
        form_->I_Constr->setEnabled(!none);
        form_->EditCon->setEnabled(!none);
        form_->SubCon->setEnabled(!none);
        form_->StoreData->setEnabled(!none);
        form_->StoreInfo->setEnabled(!none);
        form_->ok->setEnabled(!none);
        // The message with the folder searched appears only when a type is chosen but holds no
        // constructions; with no type at all, fillTypes() shows its own message.
        form_->I_ConstrZerLabel->setVisible(none && !type().isEmpty());
        form_->I_ConstrZerLabel->setText(QString::fromStdString(
            say(5058, "Inga filer hittades") + " " + (library_.Root() / type().toStdString()).string()));
        if (!none) {
            const auto found =
                form_->I_Constr->findItems(preferred.isEmpty() ? preferredConstruction_ : preferred, Qt::MatchExactly);
            form_->I_Constr->setCurrentRow(found.isEmpty() ? 0 : form_->I_Constr->row(found.front()));
        }
    }
    showConstruction();
}

void EasyInput::showConstruction() {
    const QString c = construction();
    form_->I_Info->setPlainText(c.isEmpty() ? QString() : QString::fromStdString(description(c)));
}

// The file's description as written, except the shipped description of a
// shipped type, which the program knows in every language.
std::string EasyInput::description(const QString& construction) const {
    // Only a shipped folder whose stored text still equals a shipped description is translated.
    // Once a user has edited the description, neither comparison matches and the file's own text
    // is shown.
    const std::string t = type().toStdString();
    const std::string d = library_.Description(t, construction.toStdString());
    for (const ShippedType& s : kShipped) {
        if (t != s.folder) continue;
        if (Trimmed(d) == s.description) return say(s.descriptionText, s.description);
        if (Trimmed(d) == s.englishDescription) return say(s.englishDescriptionText, s.englishDescription);
    }
    return d;
}

// Prepares the shared panel for one command; nothing in the library changes until panelOk().
// Deletions (3 and 6) hide the name field and put their question in the second label, while the
// other modes prefill the field and use the first. An unknown mode resets mode_ to 0 and leaves
// the panel as it was.
void EasyInput::openPanel(int mode) {
    mode_ = mode;
    const QString t = type(), c = construction();
    form_->ChangeName->setVisible(mode != 3 && mode != 6);
    form_->ChangeNameLabel1->clear();
    form_->ChangeNameLabel2->clear();
    auto q = [](const QString& s) { return " '" + s + "' "; };
    switch (mode) {
        case 1:
            form_->ChangeName->setText(QString::fromStdString(say(5041, "Ny typ")));
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5042, "Ange namnet på den nya typen")));
            break;
        case 2:
            form_->ChangeName->setText(t);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5045, "Byt namn på")) + q(t) +
                                             QString::fromStdString(say(2247, "till")));
            break;
        case 3:
            form_->ChangeNameLabel2->setText(QString::fromStdString(say(5040, "Ta bort")) + q(t) +
                                             QString::fromStdString(say(5039, "")) + "?");
            break;
        case 4:
            form_->ChangeName->setText(c);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5043, "Ny konstruktion i")) + " '" + t +
                                             "'!");
            break;
        case 5:
            form_->ChangeName->setText(c);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5036, "Byt namn på")) + q(c) +
                                             QString::fromStdString(say(2247, "till")));
            break;
        case 6:
            form_->ChangeNameLabel2->setText(QString::fromStdString(say(5038, "Ta bort")) + q(c) +
                                             QString::fromStdString(say(5039, "")) + "?");
            break;
        default: mode_ = 0; return;
    }
    form_->ChangeMenu->show();
}

// Carries out the command in mode_ and then rebuilds both lists around the result. typeAfter and
// constructionAfter start as the present choice, and each case changes only the one its command
// affects. After a type is renamed from A to B, for example, B is selected and the same
// construction stays chosen within it.
void EasyInput::panelOk() {
    const std::string n = form_->ChangeName->text().toStdString();
    const std::string t = type().toStdString(), c = construction().toStdString();
    bool done = false;
    QString typeAfter = type(), constructionAfter = construction();
    switch (mode_) {
        case 1: done = library_.NewType(n); typeAfter = QString::fromStdString(n); break;
        case 2: done = library_.RenameType(t, n); typeAfter = QString::fromStdString(n); break;
        case 3: done = library_.DeleteType(t); typeAfter.clear(); break;
        case 4:
            // A new construction is the present project saved under the name n in the current
            // type, with the text now in the description box as its description.
            done = library_.NewConstruction(t, n, form_->I_Info->toPlainText().toStdString(),
                                            [this](const std::filesystem::path& f) { return session_.WriteCopyTo(f); });
            constructionAfter = QString::fromStdString(n);
            break;
        case 5: done = library_.RenameConstruction(t, c, n); constructionAfter = QString::fromStdString(n); break;
        case 6: done = library_.DeleteConstruction(t, c); constructionAfter.clear(); break;
        default: break;
    }
    // A refused name keeps the panel with what was typed; a deletion the
    // user stopped closes it.
    if (!done && mode_ != 3 && mode_ != 6) return;
    mode_ = 0;
    form_->ChangeMenu->hide();
    if (!done) return;
    // The type must be selected first, since the second call lists the constructions of the
    // current type. An emptied name after a deletion falls back to the first type, or to the
    // preferred construction if there is one.
    fillTypes(typeAfter);
    fillConstructions(constructionAfter);
}

void EasyInput::SetClimateSites(const std::filesystem::path& climateDir, const SiteReadOptions& read) {
    // The label and list are made on the first call only; later calls refill the same widgets.
    if (!sites_) {
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(QString::fromStdString(say(13019, "Val av ort")), this);
        label->setObjectName("I_SiteLabel");
        sites_ = new QListWidget(this);
        sites_->setObjectName("I_Site");
        column->addWidget(label);
        column->addWidget(sites_);
        form_->columns->addLayout(column);
    }
    // List rows and site indexes differ as soon as a site is skipped, so siteRows_ keeps the index
    // for each row. If site 0 is left out and site 1 is listed, row 0 holds index 1. Both are
    // cleared together and must be filled in step.
    siteTable_ = ReadSiteFiles(climateDir, read);
    siteRows_.clear();
    sites_->clear();
    for (int i = 0; i <= siteTable_.lastSite(); ++i) {
        const SiteEntry& e = siteTable_.sites[static_cast<std::size_t>(i)];
        // Sites below kFirstCurrentSite are listed only when present; from that index on they are
        // listed without this test.
        if (i < kFirstCurrentSite && !e.present) continue;
        siteRows_.push_back(i);
        sites_->addItem(QString::fromStdString(e.name.empty() ? e.fileName : e.name));
    }
    if (siteRows_.empty()) {
        // The placeholder is no climate: the stored building keeps its own.
        sites_->addItem(QString::fromStdString(say(5058, "Inga filer hittades")));
        return;
    }
    // The project's own climate first, so an untouched list changes nothing.
    const int own = EntrySiteIndex(siteTable_, session_.project().climate.tables.MyClimate.SiteNr);
    int row = 0;
    for (std::size_t r = 0; r < siteRows_.size(); ++r)
        if (siteRows_[r] == own) row = static_cast<int>(r);
    sites_->setCurrentRow(row);
}

// Only the text in the box is extended. It reaches the library when the user stores the
// description or creates a new construction, and pressing the button twice adds the lines twice.
void EasyInput::AddInfo() {
    const KD7module& p = session_.project();
    const BuildingInput& b = p.building;
    double wall = 0, ua = 0, windows = 0;
    for (int d = 0; d < 4; ++d) {
        wall += b.Bv_Wall(d, 0);
        // Each direction's U-value is weighted by its wall area, so large walls count for more.
        // With 100 m² at 0.2 and 50 m² at 0.5, ua is 45 over 150 m², a mean of 0.3.
        ua += static_cast<double>(b.Bv_Wall(d, 2)) * b.Bv_Wall(d, 0);
        windows += b.Bv_Window(d, 0);
    }
    const char sign = session_.services().settings.DecimalSign.empty() ? '.' : session_.services().settings.DecimalSign[0];
    auto fixed = [sign](double v, int decimals) { return FormatPattern(v, decimals == 1 ? "0.0" : "0", sign); };
    // Classes 0 to 2 have texts 369 to 371; a value outside that range gives an empty string,
    // leaving the line without a class.
    auto cls = [this](int k) { return k >= 0 && k <= 2 ? say(369 + k, k == 0 ? "Lätt" : k == 1 ? "Medel" : "Tung") : std::string(); };
    // Without wall area there is no mean and no share: "–", never a division by zero.
    std::string t = form_->I_Info->toPlainText().toStdString();
    t += "\n" + say(5021, "Medel-U-värde väggar") + " = " + (wall > 0 ? fixed(ua / wall, 1) : "–") + " W/m²·°C";
    t += "\n" + say(5022, "Tyngdklass") + " = " + cls(p.record.Pv_SimpVal);
    // SizeClass counts from 1 here while cls counts from 0, hence the subtraction.
    t += "\n" + say(2517, "Lagringsklass") + " = " + cls(SizeClass(b.Lv_MaxStoreEffekt) - 1);
    t += "\n" + say(5024, "Fönsterandel") + " = " + (wall > 0 ? fixed(windows / wall * 100, 0) : "–") + " % " +
         say(5025, "av väggarean");
    t += "\n" + say(5054, "Internlaster:");
    const int labels[] = {879, 5053, 2295};
    const char* fallbacks[] = {"Belysning", "Apparater", "Personer"};
    for (int k = 1; k <= 3; ++k) {
        // A load without a yearly result comes back as a null pointer and is written as 0. Eff(1)
        // is the day value and Eff(2) the night value.
        const FysikalClass* f = p.results.YearResultSet.user(k, 0);
        const double day = f ? f->Eff(1) : 0, night = f ? f->Eff(2) : 0;
        t += "\n" + say(labels[k - 1], fallbacks[k - 1]) + " " + say(481, "Dag") + " = " + fixed(day, 1) + " W/m² " +
             say(5050, "Natt") + " = " + fixed(night, 1) + " W/m² ";
    }
    form_->I_Info->setPlainText(QString::fromStdString(t));
}

// Everything that can be refused is checked before the session is touched, so a missing choice or
// a bad size leaves the present project and the window as they are.
void EasyInput::accept() {
    const QString t = type(), c = construction();
    if (t.isEmpty() || c.isEmpty()) return;
    const auto L = Dimension(form_->I_BuildingLength->text());
    const auto W = Dimension(form_->I_BuildingWidth->text());
    const auto N = Dimension(form_->I_BuildingHeight->text());
    if (!L || !W || !N) {
        session_.services().ui.message(say(9485, "Längd, bredd och antal våningar måste vara tal större än 0."),
                                       "KD7", MessageIcon::Warning);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The scaling is handed over as a step for StartFromLibrary to apply to the project, so the
    // stored library file is not what gets resized here.
    const bool ok = session_.StartFromLibrary(library_.ProjectFile(t.toStdString(), c.toStdString()),
                                              [&](KD7module& p) { ScaleStandardBuilding(p.building, *L, *W, *N); });
    // The climate comes after the start because it has to land in the started project. It is
    // skipped when no climate list was set up, when the list holds only the placeholder, or when
    // no row is chosen.
    if (ok && sites_ && !siteRows_.empty() && sites_->currentRow() >= 0) {
        // The chosen climate replaces the stored building's own; a load
        // that fails keeps it and says why.
        const int i = siteRows_[static_cast<std::size_t>(sites_->currentRow())];
        ChooseClimateFileSite(session_, siteTable_.sites[static_cast<std::size_t>(i)], ChosenSiteName(siteTable_, i));
    }
    // The wait cursor is a stacked override, so it must be taken off before either way out below.
    // A failed start leaves the window open for another choice.
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    if (started_) started_();
    QDialog::accept();
}

}  // namespace kd7
