/*
 * Builds three dialogs: one turns typed words into flag changes, one edits debug flags and shading
 * values and writes a balance file, and one asks for the program's location. Their captions start
 * out as text numbers; TagTextNumbers stores the numbers as a property before SetFormLanguageTexts
 * puts in the texts, so that order matters. The dialogs write through pointers and references from
 * the caller, whose targets must outlive them. The command dialog changes its targets while it is
 * open, the other two only on OK.
 */
#include "ui/ProgramWindows.h"

#include "model/envelope/BuildingInput.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/LanguageTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Numbers in the language's text table. The constructors use them as temporary captions, so a
// dialog built without a table shows the bare numbers.
enum : int {
    kCmdCaption = 5733, kCloseWindow = 5734, kDebugCaption = 5735, kStepLines = 5736, kColourLine = 5737,
    kShadeOff = 5738, kShadeDirect = 5739, kShadeDiffuse = 5740, kBalanceJump = 5741, kOk = 5742,
    kCancel = 5743, kCurtText = 5744, kEndProgram = 5745, kNotWritten = 5755, kCurtCaption = 5756
};

// Without a table the number itself is shown in angle brackets, such as <5755>, so a message can
// still be put together.
std::string textOf(const TextTable* t, int n) { return t ? t->Strings(n) : "<" + std::to_string(n) + ">"; }

// A number as the user typed it, with a point or a comma; nothing for other text.
std::optional<float> numberOf(const QString& text) {
    // from_chars reads only a decimal point, whatever the locale, so a comma is turned into one
    // first: "0,35" gives 0.35.
    std::string s = text.trimmed().toStdString();
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one number: "12 m" stops early and is refused, and so is "1.234,5",
    // which has become "1.234.5". The isfinite test refuses "inf" and "nan", which from_chars does
    // accept.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Seven significant digits hide the tail a float gets as a double: 0.35 is shown as 0.35 and not
// as 0.3499999940395355.
QString numberText(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

}  // namespace

// Must run while the captions are still numbers, thus before any translation. findChildren also
// reaches nested widgets, and QAbstractButton takes in check boxes as well as push buttons. Line
// edits are left out, so a number the user may edit is not tagged.
void TagTextNumbers(QWidget& form) {
    auto tag = [](QObject& o, const QString& caption) {
        // An empty caption gets no tag, whatever TextNumberOf answers for it.
        if (auto n = TextNumberOf(caption.toStdString()); n && !caption.trimmed().isEmpty())
            o.setProperty("Tag", static_cast<int>(*n));
    };
    tag(form, form.windowTitle());
    for (QLabel* l : form.findChildren<QLabel*>()) tag(*l, l->text());
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) tag(*b, b->text());
}

// ---- command window ----

const std::array<const char*, 7>& CommandWords() {
    // The order is fixed by its users: InterpretCommand ties an action to each index, and
    // ToggleHelp lists the first five. A new word put in the middle would shift both.
    static constexpr std::array<const char*, 7> kWords = {"DEBUG",
                                                          "NO DEBUG",
                                                          "SHOW PRIMHEAT DURATION",
                                                          "SHOW PRIMHEAT OUTDOOR TEMP",
                                                          "DONT SHOW PRIMHEAT",
                                                          "NUMERICAL PRESENTATION",
                                                          "NORMAL PRESENTATION"};
    return kWords;
}

// The whole text must equal a command word, in capitals and without extra spaces; the caller does
// the upper-casing. A null target is skipped and the answer stays the same.
std::string InterpretCommand(const std::string& command, CommandTargets& t) {
    auto set = [](std::int16_t* target, std::int16_t v) {
        if (target) *target = v;
    };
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
    : QDialog(parent), t_(targets), recalculate_(std::move(recalculate)) {
    setObjectName("CmdCmd");
    setWindowTitle(QString::number(kCmdCaption));
    auto* top = new QVBoxLayout(this);
    Kommando = new QLineEdit(this);
    Kommando->setObjectName("Kommando");
    Result = new QListWidget(this);
    Result->setObjectName("Result");
    Help = new QListWidget(this);
    Help->setObjectName("Help");
    Help->setVisible(false);
    Cancel = new QPushButton(QString::number(kCloseWindow), this);
    Cancel->setObjectName("Cancel");
    top->addWidget(Kommando);
    top->addWidget(Result, 1);
    top->addWidget(Help, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Cancel);
    top->addLayout(bottom);
    resize(420, 260);
    TagTextNumbers(*this);
    if (texts) SetFormLanguageTexts(*this, *texts, "en");
    // Runs at every change of the text, so a command takes effect as soon as its last letter is
    // typed, without Enter. Until then the list shows "Do not understand".
    connect(Kommando, &QLineEdit::textChanged, this, [this](const QString& s) { Interpreter(s.toUpper().toStdString()); });
    connect(Help, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Help_Click(Help->row(item)); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

// The list is cleared first, so it holds only the answer to the latest text.
void CmdCmd::Interpreter(const std::string& text) {
    Result->clear();
    Result->addItem(Q(InterpretCommand(text, t_)));
}

// Asks isHidden, which tells whether the list itself was hidden, and not isVisible, which is also
// false while the dialog is not on screen. The last two command words work but are not listed.
void CmdCmd::ToggleHelp() {
    if (Help->isHidden()) {
        Help->clear();
        for (std::size_t i = 0; i < 5; ++i) Help->addItem(CommandWords()[i]);
        Help->setVisible(true);
    } else {
        Help->setVisible(false);
    }
}

// Runs the word directly and leaves the input field as it was. The row test covers the -1 that
// QListWidget gives for an item it does not hold.
void CmdCmd::Help_Click(int row) {
    if (row < 0 || row >= Help->count()) return;
    Interpreter(Help->item(row)->text().toStdString());
}

// The recalculation runs before the dialog closes, with the flags as the commands left them.
// Escape and the window's close button go through reject and do not come here.
void CmdCmd::Cancel_Click() {
    if (recalculate_) recalculate_();
    accept();
}

void CmdCmd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ToggleHelp();
    QDialog::mousePressEvent(event);
}

// ---- debug window ----

debugg::debugg(DebugTargets targets, const TextTable* texts, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), t_(std::move(targets)), texts_(texts), ui_(dialogs) {
    setObjectName("debugg");
    setWindowTitle(QString::number(kDebugCaption));
    auto* top = new QVBoxLayout(this);
    // Index 0 is a filler, so that an index equals its flag number. A 0 means no text number:
    // flags 3 and 4 get the plain captions "Debug 3" and "Debug 4".
    const int flagTexts[5] = {0, kStepLines, kColourLine, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        const QString caption = flagTexts[i] ? QString::number(flagTexts[i]) : QString("Debug %1").arg(i);
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString("debug_flagg(%1)").arg(i));
        if (t_.Pl_DebugFlags) box->setChecked((*t_.Pl_DebugFlags)(i) != 0);
        debug_flagg[static_cast<std::size_t>(i)] = box;
        top->addWidget(box);
    }
    auto* grid = new QGridLayout;
    // Puts a caption and two fields on one grid row: the start value on the left, the full value
    // on the right.
    auto row = [&](int caption, int r, QLineEdit* a, QLineEdit* b) {
        grid->addWidget(new QLabel(QString::number(caption), this), r, 0);
        grid->addWidget(a, r, 1);
        grid->addWidget(b, r, 2);
    };
    for (auto& e : shon) e = new QLineEdit(this);
    for (auto& e : sueff) e = new QLineEdit(this);
    for (std::size_t i = 0; i < shon.size(); ++i) shon[i]->setObjectName(QString("shon(%1)").arg(i));
    // The four fields hold two pairs: 0 and 1 are the direct factors, 2 and 3 the diffuse ones.
    // This is why the diffuse value of end k is found at k + 2, here and in OK_Click.
    for (std::size_t i = 0; i < sueff.size(); ++i) sueff[i]->setObjectName(QString("sueff(%1)").arg(i));
    row(kShadeOff, 0, shon[0], shon[1]);
    row(kShadeDirect, 1, sueff[0], sueff[1]);
    row(kShadeDiffuse, 2, sueff[2], sueff[3]);
    top->addLayout(grid);
    OK = new QPushButton(QString::number(kOk), this);
    OK->setObjectName("OK");
    Cancel = new QPushButton(QString::number(kCancel), this);
    Cancel->setObjectName("Cancel");
    Balfile = new QPushButton(QString::number(kBalanceJump), this);
    Balfile->setObjectName("Balfile");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Balfile);
    bottom->addStretch();
    bottom->addWidget(OK);
    bottom->addWidget(Cancel);
    top->addLayout(bottom);
    TagTextNumbers(*this);
    if (texts_) SetFormLanguageTexts(*this, *texts_, "en");
    // The values after the translation, which would take a number for a text number.
    if (BuildingInput* b = t_.building) {
        // The whole building's shading (direction 0): the start (0) and the full (1) end.
        for (int k = 0; k <= 1; ++k) {
            shon[static_cast<std::size_t>(k)]->setText(numberText(b->Bv_ShadeOnTemp(0, k)));
            sueff[static_cast<std::size_t>(k)]->setText(numberText(b->Bv_ShadeFaktorDir(0, k)));
            sueff[static_cast<std::size_t>(k + 2)]->setText(numberText(b->Bv_ShadeFaktorDiff(0, k)));
        }
    }
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Balfile, &QPushButton::clicked, this, [this] { Balfile_Click(); });
}

// Writes the fields back to where the constructor read them; a target that is null is passed over.
// A flag is read as set for any value but 0 and written back as 1.
void debugg::OK_Click() {
    if (t_.Pl_DebugFlags)
        for (int i = 1; i <= 4; ++i)
            (*t_.Pl_DebugFlags)(i) = debug_flagg[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;  // a check box's value
    if (BuildingInput* b = t_.building) {
        // Text that is not a number leaves the old value standing, without a message, and the
        // other fields are still taken.
        auto take = [](QLineEdit* e, float& into) {
            if (auto v = numberOf(e->text())) into = *v;
        };
        for (int k = 0; k <= 1; ++k) {
            take(shon[static_cast<std::size_t>(k)], b->Bv_ShadeOnTemp(0, k));
            take(sueff[static_cast<std::size_t>(k)], b->Bv_ShadeFaktorDir(0, k));
            take(sueff[static_cast<std::size_t>(k + 2)], b->Bv_ShadeFaktorDiff(0, k));
        }
    }
    accept();
}

// Can be used without closing the dialog. When no grid was handed in, a value-initialised one is
// written instead. A KD7Error becomes a warning with the file's path and the reason, and the empty
// path returned tells the caller of the failure; other exceptions pass through.
std::filesystem::path debugg::Balfile_Click() {
    try {
        const auto blank = std::make_unique<BalanceJumpGrid>();
        return WriteDebugBalanceFile(t_.folder, t_.grid ? *t_.grid : *blank, t_.lowClass, t_.highClass, textOf(texts_, 184),
                                     textOf(texts_, 185));
    } catch (const KD7Error& e) {
        ui_.message(textOf(texts_, kNotWritten) + (t_.folder / kDebugBalanceFileName).string() + "\n" + e.what(),
                    "KD7", MessageIcon::Warning);
        return {};
    }
}

// ---- program location ----

Curt::Curt(std::string& location, const TextTable* texts, std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent), location_(location), endProgram_(std::move(endProgram)) {
    setObjectName("Curt");
    setWindowTitle(QString::number(kCurtCaption));
    auto* top = new QVBoxLayout(this);
    auto* prompt = new QLabel(QString::number(kCurtText), this);
    prompt->setWordWrap(true);
    top->addWidget(prompt);
    Cuif = new QLineEdit(Q(location), this);
    Cuif->setObjectName("Cuif");
    top->addWidget(Cuif);
    OK = new QPushButton(QString::number(kOk), this);
    OK->setObjectName("OK");
    EndP = new QPushButton(QString::number(kEndProgram), this);
    EndP->setObjectName("EndP");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(EndP);
    bottom->addStretch();
    bottom->addWidget(OK);
    top->addLayout(bottom);
    resize(460, 160);
    TagTextNumbers(*this);
    if (texts) SetFormLanguageTexts(*this, *texts);
    // The found location is shown as it stands, never translated.
    Cuif->setText(Q(location));
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(EndP, &QPushButton::clicked, this, [this] { EndP_Click(); });
}

// Stores the text just as it stands in the field, with any spaces, and even when it is empty.
void Curt::OK_Click() {
    location_ = Cuif->text().toStdString();
    accept();
}

// The dialog is closed as rejected before the callback runs, and the location keeps its old value.
void Curt::EndP_Click() {
    reject();
    if (endProgram_) endProgram_();
}

}  // namespace kd7
