/*
 * Holds three small windows: one that obeys typed commands, one for debug flags and shading
 * figures, and one that confirms the program's location. They work on data owned by the caller,
 * which must outlive the window. The command window changes its targets as soon as a text matches,
 * so closing it takes nothing back; the other two write their values on OK and leave them alone on
 * any other way out.
 */
#include "ui/program/ProgramWindows.h"

#include "model/envelope/BuildingInput.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "ui_CmdCmd.h"
#include "ui_Curt.h"
#include "ui_debugg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The captions' text numbers are in the windows' .ui files.
enum : int { kNotWritten = 5755 };

// Without a table, number 184 gives "<184>".
std::string textOf(const TextTable* t, int n) { return t ? t->Strings(n) : "<" + std::to_string(n) + ">"; }

// A number as the user typed it, with a point or a comma; nothing for other text.
std::optional<float> numberOf(const QString& text) {
    std::string s = text.trimmed().toStdString();
    // from_chars knows only the point, whatever the locale. " 1,5 " gives 1.5.
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "1,5 m" and "1.000,5" give nothing. from_chars also reads
    // "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A stored figure with the program's decimal sign.
std::string numberText(float v, char sign) {
    // Seven significant digits: 0.5 with the sign ',' becomes "0,5". A sign of 0 keeps the point.
    std::string t = QString::number(static_cast<double>(v), 'g', 7).toStdString();
    for (char& c : t)
        if (c == '.') c = sign ? sign : '.';
    return t;
}

}  // namespace

// ---- command window ----

const std::array<const char*, 7>& CommandWords() {
    // The order is fixed by two users: InterpretCommand() ties each position to an action, and
    // ToggleHelp() lists the first five. A new word put in between shifts both.
    static constexpr std::array<const char*, 7> kWords = {"DEBUG",
                                                          "NO DEBUG",
                                                          "SHOW PRIMHEAT DURATION",
                                                          "SHOW PRIMHEAT OUTDOOR TEMP",
                                                          "DONT SHOW PRIMHEAT",
                                                          "NUMERICAL PRESENTATION",
                                                          "NORMAL PRESENTATION"};
    return kWords;
}

std::string InterpretCommand(const std::string& command, CommandTargets& t) {
    auto set = [](std::int16_t* target, std::int16_t v) {
        // A target may be null; it is then skipped and the answer text stays the same.
        if (target) *target = v;
    };
    // The match is exact, blanks included. No word is the beginning of another, so a command typed
    // letter by letter sets nothing before its last letter; a new word should keep that up.
    const auto& w = CommandWords();
    if (command == w[0]) { set(t.DebugFlag, -1); return "DebugFlag is set"; }
    if (command == w[1]) { set(t.DebugFlag, 0); return "DebugFlag is unset"; }
    if (command == w[2]) { set(t.ShowPrimHeatTemp, 1); return "ShowPrimHeatTemp is set to DURATION"; }
    if (command == w[3]) { set(t.ShowPrimHeatTemp, 2); return "ShowPrimHeatTemp is set to OUTDOOR TEMP"; }
    if (command == w[4]) { set(t.ShowPrimHeatTemp, 0); return "ShowPrimHeatTemp is unset"; }
    if (command == w[5]) { set(t.NumericalPresentation, 1); return "popt.NumericalPresentation = 1"; }
    if (command == w[6]) { set(t.NumericalPresentation, 0); return "popt.NumericalPresentation = 0"; }
    return "Do not understand";
}

CmdCmd::CmdCmd(CommandTargets targets, const TextTable* texts, std::function<void()> recalculate, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CmdCmd>()), t_(targets), recalculate_(std::move(recalculate)) {
    ui_->setupUi(this);
    Kommando = ui_->Kommando;
    Result = ui_->Result;
    Help = ui_->Help;
    Cancel = ui_->Cancel;
    Help->setVisible(false);
    if (texts) SetFormLanguageTexts(*this, *texts, "en");
    // Runs at every change of the text, not on Enter. The text is put in capitals first, so "no
    // debug" works as well.
    connect(Kommando, &QLineEdit::textChanged, this, [this](const QString& s) { Interpreter(s.toUpper().toStdString()); });
    connect(Help, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Help_Click(Help->row(item)); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

CmdCmd::~CmdCmd() = default;

void CmdCmd::Interpreter(const std::string& text) {
    Result->clear();
    Result->addItem(Q(InterpretCommand(text, t_)));
}

void CmdCmd::ToggleHelp() {
    if (Help->isHidden()) {
        Help->clear();
        // The two presentation commands are not listed, but they work when typed.
        for (std::size_t i = 0; i < 5; ++i) Help->addItem(CommandWords()[i]);
        Help->setVisible(true);
    } else {
        Help->setVisible(false);
    }
}

void CmdCmd::Help_Click(int row) {
    // QListWidget::row gives -1 for an item that is not in the list.
    if (row < 0 || row >= Help->count()) return;
    // Carries the command out directly; the input line keeps its text.
    Interpreter(Help->item(row)->text().toStdString());
}

void CmdCmd::Cancel_Click() {
    // Runs at each press, whether or not a command was given, and before the dialog closes, so its
    // work is done when a modal caller goes on. Escape rejects the dialog and does not come
    // through here.
    if (recalculate_) recalculate_();
    accept();
}

void CmdCmd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ToggleHelp();
    // The base class still gets the event, whichever button was pressed.
    QDialog::mousePressEvent(event);
}

// ---- debug window ----

debugg::debugg(DebugTargets targets, const TextTable* texts, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::debugg>()), t_(std::move(targets)), texts_(texts), ui_(dialogs) {
    form_->setupUi(this);
    // This array counts from 0 while the flags and debug_flagg count from 1, hence the i - 1
    // below.
    const auto flags = DesignControlArray<QCheckBox, 4>(*this, "debug_flagg", 1);
    for (int i = 1; i <= 4; ++i) {
        QCheckBox* box = flags[static_cast<std::size_t>(i - 1)];
        if (t_.Pl_DebugFlags) box->setChecked((*t_.Pl_DebugFlags)(i) != 0);
        debug_flagg[static_cast<std::size_t>(i)] = box;
    }
    shon = DesignControlArray<QLineEdit, 2>(*this, "shon");
    sueff = DesignControlArray<QLineEdit, 4>(*this, "sueff");
    OK = form_->OK;
    Cancel = form_->Cancel;
    Balfile = form_->Balfile;
    if (texts_) SetFormLanguageTexts(*this, *texts_, "en");
    // The values after the translation, which would take a number for a text number.
    if (BuildingInput* b = t_.building) {
        // The whole building's shading (direction 0): the start (0) and the full (1) end.
        const char sign = t_.decimalSign;
        // sueff holds two pairs: direct factors in 0 and 1, diffuse ones in 2 and 3. For k = 1 the
        // diffuse factor (0, 1) lands in sueffShown_[3]. The texts are kept so that OK_Click() can
        // tell which fields the user changed.
        for (std::size_t k = 0; k <= 1; ++k) {
            const int j = static_cast<int>(k);
            shonShown_[k] = numberText(b->Bv_ShadeOnTemp(0, j), sign);
            sueffShown_[k] = numberText(b->Bv_ShadeFaktorDir(0, j), sign);
            sueffShown_[k + 2] = numberText(b->Bv_ShadeFaktorDiff(0, j), sign);
        }
        for (std::size_t k = 0; k < shon.size(); ++k) shon[k]->setText(Q(shonShown_[k]));
        for (std::size_t k = 0; k < sueff.size(); ++k) sueff[k]->setText(Q(sueffShown_[k]));
    }
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Balfile, &QPushButton::clicked, this, [this] { Balfile_Click(); });
}

namespace {
// Language text n, or the built-in caption where there is no language.
QString TextOr(const TextTable* texts, int n, const char* builtIn) {
    // A text that begins with '<' is taken as the mark of a missing one, like "<184>" from
    // textOf().
    const std::string t = texts ? texts->Strings(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(builtIn) : QString::fromStdString(t);
}
}  // namespace

void debugg::SetControlledArea(std::function<void()> open) {
    // The grid of the adjacent (controlled) building.
    auto* area = new QPushButton(TextOr(texts_, 11885, "Angränsande byggnad"), this);
    area->setObjectName("ControlledAreaOpen");
    // SetUnbalancedFlows() inserts at the same position, so of the two buttons the one added later
    // stands first.
    form_->bottom->insertWidget(1, area);
    // open is called without a test, so it must hold a function; an empty one would throw at the
    // press.
    connect(area, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
}

// Call it once per window: each call adds another button.
void debugg::SetUnbalancedFlows(std::function<void()> open) {
    auto* b = new QPushButton(TextOr(texts_, 15880, "Obalanserat flöde"), this);
    b->setObjectName("UnbalFlows2Open");
    form_->bottom->insertWidget(1, b);
    connect(b, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
}

debugg::~debugg() = default;

void debugg::OK_Click() {
    if (t_.Pl_DebugFlags)
        for (int i = 1; i <= 4; ++i)
            (*t_.Pl_DebugFlags)(i) = debug_flagg[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;  // a check box's value
    if (BuildingInput* b = t_.building) {
        // A field still showing its first text is left alone, since that text is rounded to seven
        // digits and reading it back could change the stored float. An edit from "0,5" to "0.7"
        // stores 0.7; an empty or unreadable text keeps the old value.
        auto take = [](QLineEdit* e, const std::string& shown, float& into) {
            if (e->text().trimmed().toStdString() == shown) return;
            if (auto v = numberOf(e->text())) into = *v;
        };
        // Must use the same pairing of fields and figures as the constructor, or a figure is
        // compared with another field's text.
        for (std::size_t k = 0; k <= 1; ++k) {
            const int j = static_cast<int>(k);
            take(shon[k], shonShown_[k], b->Bv_ShadeOnTemp(0, j));
            take(sueff[k], sueffShown_[k], b->Bv_ShadeFaktorDir(0, j));
            take(sueff[k + 2], sueffShown_[k + 2], b->Bv_ShadeFaktorDiff(0, j));
        }
    }
    accept();
}

std::filesystem::path debugg::Balfile_Click() {
    try {
        // Stands in when the targets have no grid, so the writer gets one in either case.
        const auto blank = std::make_unique<BalanceJumpGrid>();
        return WriteDebugBalanceFile(t_.folder, t_.grid ? *t_.grid : *blank, t_.lowClass, t_.highClass, textOf(texts_, 184),
                                     textOf(texts_, 185));
    } catch (const KD7Error& e) {
        // The user sees the text, the full path of the file and, on a new line, the reason.
        // Exceptions of types other than KD7Error pass on to the caller.
        ui_.message(textOf(texts_, kNotWritten) + (t_.folder / kDebugBalanceFileName).string() + "\n" + e.what(),
                    "KD7", MessageIcon::Warning);
        // An empty path tells the caller that the writing failed.
        return {};
    }
}

// ---- program location ----

Curt::Curt(std::string& location, const TextTable* texts, std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Curt>()), location_(location), endProgram_(std::move(endProgram)) {
    ui_->setupUi(this);
    Cuif = ui_->Cuif;
    OK = ui_->OK;
    EndP = ui_->EndP;
    if (texts) SetFormLanguageTexts(*this, *texts);
    // The found location is shown as it stands, never translated.
    Cuif->setText(Q(location));
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(EndP, &QPushButton::clicked, this, [this] { EndP_Click(); });
}

Curt::~Curt() = default;

void Curt::OK_Click() {
    // Taken as typed, blanks included; this is the one place where the caller's string changes.
    location_ = Cuif->text().toStdString();
    accept();
}

void Curt::EndP_Click() {
    // The dialog is closed before the program is told to end. With no endProgram the button just
    // rejects, and the location stays as it was.
    reject();
    if (endProgram_) endProgram_();
}

}  // namespace kd7
