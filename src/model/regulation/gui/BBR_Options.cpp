/*
 * Builds and redraws the dialog for a project's regulation-check settings, while
 * BBR_OptionsPresenter holds the working copy and decides what a change does. The constructor
 * creates the controls, has the presenter set its data, then draws. From then on an edit goes
 * through a handler to a presenter setter, and render copies the presenter's view back to the
 * controls, so the view and not the widgets is what counts. Captions start in Swedish; Translate
 * stores a text table that render, the page messages and the BEN window use from then on.
 */
#include "model/regulation/gui/BBR_Options.h"

#include "platform/gui/DesignCaptions.h"

#include "model/regulation/RegulationNames.h"
#include "model/regulation/gui/BEN_Options.h"
#include "platform/WebBrowser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kd7 {

namespace {
// The requirement lines as the rules word them, in the program's language.
QString RequirementInLanguage(const std::string& line, const TextTable* texts) {
    // Until Translate has run there is no table, and the line is shown just as the presenter's
    // view gives it.
    if (!texts) return QString::fromStdString(line);
    auto word = [texts](int n) {
        std::string w = texts->Strings(n);
        // A text that is empty or starts with "<", as the placeholder "<14005>" does, counts as no
        // translation, and the loops below then keep the Swedish words.
        return w.empty() || w.front() == '<' ? std::string() : w;
    };
    // These sentences carry no figures, so they are swapped only when the line matches in full. A
    // change in the rules' wording must be made here too, or the line stays Swedish.
    static const struct {
        const char* swedish;
        int text;
    } whole[] = {{"Inga regler kända för denna upplaga: inga krav, ingen bedömning", 10015},
                 {"Kraven beräknas för denna upplaga när Ok trycks", 19966}};
    // When the matching sentence has no translation the function does not return; the line goes on
    // to the phrase replacement below.
    for (const auto& w : whole)
        if (line == w.swedish)
            if (const std::string t = word(w.text); !t.empty()) return QString::fromStdString(t);
    static const struct {
        const char* swedish;
        int text;
    } parts[] = {{"Max specifik energi", 10025}, {"Max Primärenergital", 10024}, {"Max installerad effek", 10027}, {"Max Um värde", 19967},
                 {"inget krav", 10023}};
    // The phrases are swapped inside a copy, which keeps the figures and units around them.
    // Positions and lengths count bytes, not characters.
    std::string s = line;
    // The loop goes on after a hit, so a line such as "Max Um värde: inget krav" gets both its
    // phrases translated. Only the first occurrence of a phrase is replaced.
    for (const auto& p : parts)
        if (const std::size_t at = s.find(p.swedish); at != std::string::npos)
            if (const std::string t = word(p.text); !t.empty()) {
                // "Max installerad effek" is the rules' word cut short; the text is the whole word.
                std::size_t len = std::string_view(p.swedish).size();
                // The phrase is 21 bytes long. In "Max installerad effekt" a "t" follows, so 22
                // bytes are replaced; with 21 the translated word would end in a stray "t". At the
                // end of the line compare sees an empty piece and the length stays 21.
                if (p.text == 10027 && s.compare(at + len, 1, "t") == 0) ++len;
                s.replace(at, len, t);
            }
    return QString::fromStdString(s);
}
}  // namespace


namespace {

// The length is passed along, so the view need not end in a null character. The bytes are read as
// UTF-8, which å, ä and ö in the captions depend on.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// Brings a list box in line with the view: the items are replaced only if they differ, the
// selection is set every time.
void fillList(QComboBox* box, const std::vector<std::string>& items, int index) {
    // Holds to the end of the function, since clear, addItem and setCurrentIndex can each move the
    // current index and emit signals.
    const QSignalBlocker block(box);
    // The counts are compared first, so the lambda runs only when they are equal and its index
    // into items stays in range. An unchanged list is left alone instead of being rebuilt at every
    // redraw.
    if (static_cast<std::size_t>(box->count()) != items.size() ||
        [&] {
            for (int i = 0; i < box->count(); ++i)
                if (S(box->itemText(i)) != items[static_cast<std::size_t>(i)]) return true;
            return false;
        }()) {
        box->clear();
        for (const auto& t : items) box->addItem(Q(t));
    }
    // Comes after the refill because clear and addItem move the current index themselves. An index
    // of -1 leaves nothing selected.
    box->setCurrentIndex(index);
}

// A call without the last argument enables the box, so a box that the view can lock must pass its
// flag each time.
void showCheck(QCheckBox* box, bool on, bool enabled = true) {
    const QSignalBlocker block(box);
    box->setChecked(on);
    box->setEnabled(enabled);
}

void showText(QLineEdit* box, const std::string& t, bool enabled = true) {
    const QSignalBlocker block(box);
    // render runs at every keystroke, and setText would move the cursor to the end and drop the
    // undo history. Writing only a differing text lets the user go on typing in the middle of a
    // field.
    if (S(box->text()) != t) box->setText(Q(t));
    box->setEnabled(enabled);
}

}  // namespace

BBR_Options::BBR_Options(const BBR_Class& project, BBR_OptionsFacts facts, NumericInputContext numbers,
                         std::filesystem::path standardFile, WebBrowser* browser, std::string page, QWidget* parent)
    : QDialog(parent),
      p_(std::make_unique<BBR_OptionsPresenter>(project, facts, numbers)),
      numbers_(std::move(numbers)),
      standardFile_(std::move(standardFile)),
      browser_(browser),
      page_(std::move(page)) {
    setWindowTitle("BBR beräkningens inställningar");
    setObjectName("BBR_Options");
    // The order matters: render writes through the control pointers that build sets, and it reads
    // the view after SetData has run.
    build();
    p_->SetData();
    render();
}

BBR_Options::~BBR_Options() = default;

namespace {
// The window's design captions and their language texts.
constexpr DesignCaption kCaptions[] = {
    {"BBR beräkningens inställningar", 10155},
    {"Standardvärden", 10156},
    {"Hämta standardvärden", 10157},
    {"Sätt standardvärden", 10158},
    {"BBR Version", 10159},
    {"Byggnadstyp", 10160},
    {"Klimatzon", 10161},
    {"Välj efter klimat", 10162},
    {"Geografisk justeringsfaktor", 10163},
    {"Tal mellan  0,8 till 1,9", 10164},
    {"Större än 50m²", 10165},
    {"Auto från A-Temp", 10166},
    {"Eluppvärmd", 10167},
    {"Auto från värmesystem", 10168},
    {"Byggnadens luftflöde", 10169},
    {"Luftflöde vid DVUT", 10170},
    {"Auto värde", 10171},
    {"Installerad eleffekt för uppvärmning [kW]", 10172},
    {"Frikyla till kylanläggningen från egen anläggning", 10173},
    {"Version", 10174},
    {"OBS Eget ansvar att mata in rätt värde!", 10175},
    {"Sätt indata enligt BEN ( Byggnadens energianvändning vid normalt brukande och ett normalår)", 10176},
    {"Egenskaper BEN", 10177},
    {"% av förbrukning", 10178},
    {"Totala värden för byggnaden [kWh/m²,år]", 10179},
    {"Gå till boverkets hemsida om BBR", 20964},
    {"Avbryt", 10092},
    {"Adressen till Boverkets sida om BBR är inte inställd.", 10181},
        {"medelflöde under uppvärmningsperiod", 10183},
        {"medelflöde när värme aktivt behöver tillföras", 10184},
        {"medelflöde vid uppvärmningsbehov", 10185},
        {"matat in eget värde", 10186},
        {"Egna val av data, ej alltid BEN", 10187},
        {"Krav på indata enligt BEN skall matas in", 10188},
        {"kWh/m²,år", 10189},
        {"Fastighetsbelysning [kWh/m²,år]", 10190},
        {"Fastighets-maskinel [kWh/m²,år]", 10191},
        {"Extra fastighetsel [kWh/m²,år]", 10192},
        {"Andel av belysning är fastighetsel [%]", 10193},
        {"Andel av maskinel är fastighetsel [%]", 10194},
        {"Andel av extrael är fastighetsel [%]", 10195},
        {"Inga regler kända för denna upplaga: inga krav, ingen bedömning", 10015},
};
}  // namespace

void BBR_Options::Translate(const TextTable& texts) {
    // Only the address is kept, and handlers use it later, so the table must outlive this window.
    texts_ = &texts;
    TranslateDesignCaptions(*this, texts, kCaptions);
    // The caption of this button is not in kCaptions and is fetched by its number. If the table
    // has no such text, "PE tal" stays.
    if (const std::string pe = texts.Strings(14005); !pe.empty() && pe != "<14005>") peCommand_->setText(Q(pe));
    render();  // the lists the view fills, such as the building types, in the language
}

namespace {

// A control with its object name.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

// Finds the child by the object name that the BEN_Options constructor sets, so the two names must
// agree. The result is null before the window is opened and again after it has been closed and
// deleted.
BEN_Options* BBR_Options::BenWindow() const { return findChild<BEN_Options*>("BEN_Options"); }

// Creates the controls from top to bottom and wires them last. They get their captions here but no
// values; render fills those in.
void BBR_Options::build() {
    auto* top = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* head = bar->addMenu("Standardvärden");
    head->setObjectName("MNUHead");
    get_ = head->addAction("Hämta standardvärden");
    get_->setObjectName("MNUGet");
    set_ = head->addAction("Sätt standardvärden");
    set_->setObjectName("MNUSet");
    top->setMenuBar(bar);

    auto* g = new QGridLayout;
    // The next free grid line. The last control on a line is placed with row++, so one added to an
    // existing line must come before it and use plain row. The zone line does this: label and list
    // use row, the check box row++.
    int row = 0;
    g->addWidget(new QLabel("BBR Version", this), row, 0);
    verCom_ = named(new QComboBox(this), "VerCom");
    g->addWidget(verCom_, row++, 1, 1, 2);
    g->addWidget(new QLabel("Byggnadstyp", this), row, 0);
    buiCom_ = named(new QComboBox(this), "BuiCom");
    g->addWidget(buiCom_, row++, 1, 1, 2);
    zonComLabel_ = named(new QLabel("Klimatzon", this), "ZonComLabel");
    g->addWidget(zonComLabel_, row, 0);
    zonCom_ = named(new QComboBox(this), "ZonCom");
    g->addWidget(zonCom_, row, 1);
    zonAuto_ = named(new QCheckBox("Välj efter klimat", this), "ZonAuto");
    g->addWidget(zonAuto_, row++, 2);
    factorLabel_ = named(new QLabel("Geografisk justeringsfaktor", this), "PrimärenergifaktorLabel");
    g->addWidget(factorLabel_, row, 0);
    factor_ = named(new QLineEdit(this), "Primärenergifaktor_Text");
    // A line edit has no signal for gaining focus, so eventFilter watches for it.
    factor_->installEventFilter(this);
    g->addWidget(factor_, row, 1);
    factorHint_ = named(new QLabel("Tal mellan  0,8 till 1,9", this), "Label4");
    g->addWidget(factorHint_, row++, 2);
    factorTip_ = named(new QLabel(this), "Primärenergifaktor_Tip_Label");
    factorTip_->setWordWrap(true);
    g->addWidget(factorTip_, row++, 0, 1, 3);
    peCommand_ = named(new QPushButton("PE tal", this), "PE_Command");
    // The same text number that Translate uses for this button; the two must be changed together.
    peCommand_->setProperty("Tag", "14005");
    g->addWidget(peCommand_, row++, 0);
    // The version is read when the button is pressed, so the signal carries the edition chosen at
    // that moment, not the one the window opened with.
    connect(peCommand_, &QPushButton::clicked, this, [this] { emit peFactorsRequested(p_->Work().Version); });
    stor_ = named(new QCheckBox("Större än 50m²", this), "StorCheck");
    storAuto_ = named(new QCheckBox("Auto från A-Temp", this), "StorCheckAuto");
    g->addWidget(stor_, row, 1);
    g->addWidget(storAuto_, row++, 2);
    el_ = named(new QCheckBox("Eluppvärmd", this), "ElCheck");
    elAuto_ = named(new QCheckBox("Auto från värmesystem", this), "ElCheckAuto");
    g->addWidget(el_, row, 1);
    g->addWidget(elAuto_, row++, 2);
    g->addWidget(new QLabel("Byggnadens luftflöde", this), row, 0);
    airFlowSel_ = named(new QComboBox(this), "AirFlowSel");
    g->addWidget(airFlowSel_, row++, 1, 1, 2);
    airFlowVal_ = named(new QLineEdit(this), "AirFlowVal");
    g->addWidget(airFlowVal_, row, 1);
    g->addWidget(new QLabel("[l/s,m²]", this), row++, 2);
    g->addWidget(new QLabel("Luftflöde vid DVUT", this), row, 0);
    dvut_ = named(new QLineEdit(this), "AirFlowVal_DVUT");
    g->addWidget(dvut_, row, 1);
    dvutAuto_ = named(new QCheckBox("Auto värde", this), "AirflowDVUT_Auto");
    g->addWidget(dvutAuto_, row++, 2);
    g->addWidget(new QLabel("Installerad eleffekt för uppvärmning [kW]", this), row, 0);
    power_ = named(new QLineEdit(this), "InstalledPower");
    g->addWidget(power_, row, 1);
    powerAuto_ = named(new QCheckBox("Auto värde", this), "InstalledPower_Auto");
    g->addWidget(powerAuto_, row++, 2);
    g->addWidget(new QLabel("Frikyla till kylanläggningen från egen anläggning", this), row, 0);
    cool_ = named(new QLineEdit(this), "MyCool");
    g->addWidget(cool_, row, 1);
    g->addWidget(new QLabel("[kWh/m²]", this), row++, 2);
    benVal_ = named(new QComboBox(this), "BEN_val");
    g->addWidget(benVal_, row++, 0, 1, 3);
    benLabel5_ = named(new QLabel("Version", this), "Label5");
    benVersion_ = named(new QLineEdit(this), "BenVersion");
    benLabel3_ = named(new QLabel("OBS Eget ansvar att mata in rätt värde!", this), "Label3");
    g->addWidget(benLabel5_, row, 0);
    g->addWidget(benVersion_, row, 1);
    g->addWidget(benLabel3_, row++, 2);
    // Takes row by reference to go on at the next free line, and adds the finished grid to the
    // outer layout. It must therefore run before the property electricity group, which stands
    // below the grid.
    buildBenInputs(top, g, row);
    QButtonGroup* modes = buildPropertyElectricity(top);

    // The labels are empty here and get one requirement line each in render.
    for (int i = 0; i < 3; ++i) {
        req_[static_cast<std::size_t>(i)] = named(new QLabel(this), i == 0 ? "Add_1_desc_Label_0" : i == 1 ? "Add_1_desc_Label_1" : "Add_1_desc_Label_2");
        top->addWidget(req_[static_cast<std::size_t>(i)]);
    }

    auto* buttons = new QHBoxLayout;
    page_btn_ = named(new QPushButton("Gå till boverkets hemsida om BBR", this), "ViewInfo_BBR");
    ok_ = named(new QPushButton("Ok", this), "Ok_button");
    cancel_ = named(new QPushButton("Avbryt", this), "Cancel_Button");
    buttons->addWidget(page_btn_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);

    // Has to come last, since it connects controls and menu actions that must already exist.
    connectControls(modes);
}

void BBR_Options::buildBenInputs(QVBoxLayout* top, QGridLayout* g, int& row) {
    // The BEN inputs: the box uncovers the button that opens their window.
    benUse_ = named(new QCheckBox("Sätt indata enligt BEN ( Byggnadens energianvändning vid normalt brukande och ett "
                                  "normalår)",
                                  this),
                    "BEN_Use");
    benOption_ = named(new QPushButton("Egenskaper BEN", this), "BEN_Option");
    // toggled fires only on a change, so the button is hidden by hand to match the box, which
    // starts unchecked.
    benOption_->setVisible(false);
    g->addWidget(benUse_, row, 0, 1, 2);
    g->addWidget(benOption_, row++, 2);
    connect(benUse_, &QCheckBox::toggled, benOption_, &QWidget::setVisible);
    connect(benOption_, &QPushButton::clicked, this, [this] {
        // At most one BEN window is kept: a second press raises the open one, along with the edits
        // made in it, instead of starting a new copy.
        if (BEN_Options* open = BenWindow()) {
            open->raise();
            return;
        }
        Texts texts;
        // The lambda holds its own copy of the table pointer. Before Translate the function stays
        // empty, and the BEN window falls back on its built-in words.
        if (texts_) texts = [t = texts_](int n) { return t->Strings(n); };
        // The window starts from the BEN part of the working copy, so it also shows values
        // accepted earlier in this dialog but not yet handed to the project.
        auto* w = new BEN_Options(p_->Work().BEN, p_->Facts().Bv_Totalyta, numbers_, this, texts);
        // Frees the window when it closes, which is also what lets BenWindow return null and the
        // next press open a new one.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Result refers to data inside the window. It can be read here because accepted is emitted
        // before the deferred deletion takes place.
        connect(w, &QDialog::accepted, this, [this, w] { p_->SetBen(w->Result()); });
        w->show();
    });
    // The grid was created without a parent; adding it here gives it to the outer layout and fixes
    // its place above what is added later.
    top->addLayout(g);
}

// Returns the button group so that connectControls can wire the mode change; the group box owns
// the group itself.
QButtonGroup* BBR_Options::buildPropertyElectricity(QVBoxLayout* top) {
    // Property electricity.
    auto* el = new QGroupBox(this);
    auto* eg = new QGridLayout(el);
    shareMode_[0] = named(new QRadioButton("kWh/m²,år", el), "BuilElOption_0");
    shareMode_[1] = named(new QRadioButton("% av förbrukning", el), "BuilElOption_1");
    auto* modes = new QButtonGroup(el);
    // The ids 0 and 1 are the mode values: idClicked passes them to SetShareMode, and render
    // compares them with ShareMode.
    modes->addButton(shareMode_[0], 0);
    modes->addButton(shareMode_[1], 1);
    eg->addWidget(shareMode_[0], 0, 0);
    eg->addWidget(shareMode_[1], 0, 1);
    // The column shows kWh per m² and year; its heading names that unit.
    eg->addWidget(named(new QLabel("Totala värden för byggnaden [kWh/m²,år]", el), "Label1"), 0, 2);
    const char* names[3][3] = {{"BuilLightElLabel", "BuilLightEl", "BuilLightEl_Act"},
                               {"BuilAuxElLabel", "BuilAuxEl", "BuilAuxEl_Act"},
                               {"BuilXtraElLabel", "BuilXtraEl", "BuilXtraEl_Act"}};
    for (int r = 0; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        shareLabel_[i] = named(new QLabel(el), names[r][0]);
        share_[i] = named(new QLineEdit(el), names[r][1]);
        shareAct_[i] = named(new QLabel(el), names[r][2]);
        eg->addWidget(shareLabel_[i], r + 1, 0);
        eg->addWidget(share_[i], r + 1, 1);
        eg->addWidget(shareAct_[i], r + 1, 2);
        connect(share_[i], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            p_->SetShareText(r, S(t));
            render();
        });
    }
    top->addWidget(el);
    return modes;
}

// Wires the controls in one pattern: call a presenter setter, then redraw everything, because one
// change can alter other fields, their enabling and the requirements.
void BBR_Options::connectControls(QButtonGroup* modes) {
    // Takes the setter as a member pointer, so a new list needs one more line below. activated is
    // emitted for a user's choice and not for setCurrentIndex, so render cannot start the handler
    // again.
    auto list = [this](QComboBox* box, void (BBR_OptionsPresenter::*set)(int)) {
        connect(box, &QComboBox::activated, this, [this, set](int i) {
            ((*p_).*set)(i);
            render();
        });
    };
    list(verCom_, &BBR_OptionsPresenter::SetVersionIndex);
    list(buiCom_, &BBR_OptionsPresenter::SetBuildingIndex);
    list(zonCom_, &BBR_OptionsPresenter::SetZoneIndex);
    list(airFlowSel_, &BBR_OptionsPresenter::SetAirFlowIndex);
    list(benVal_, &BBR_OptionsPresenter::SetBenIndex);
    // clicked, unlike toggled, is not emitted by setChecked, so only the user's own clicks reach
    // the presenter.
    auto check = [this](QCheckBox* box, void (BBR_OptionsPresenter::*set)(bool)) {
        connect(box, &QCheckBox::clicked, this, [this, set](bool on) {
            ((*p_).*set)(on);
            render();
        });
    };
    check(zonAuto_, &BBR_OptionsPresenter::SetZonAuto);
    check(stor_, &BBR_OptionsPresenter::SetStorCheck);
    check(storAuto_, &BBR_OptionsPresenter::SetStorCheckAuto);
    check(el_, &BBR_OptionsPresenter::SetElCheck);
    check(elAuto_, &BBR_OptionsPresenter::SetElCheckAuto);
    check(dvutAuto_, &BBR_OptionsPresenter::SetDvutAuto);
    check(powerAuto_, &BBR_OptionsPresenter::SetPowerAuto);
    // textEdited is likewise silent when render calls setText. The setter gets the whole text at
    // each keystroke, so it also sees half-typed numbers.
    auto text = [this](QLineEdit* box, void (BBR_OptionsPresenter::*set)(const std::string&)) {
        connect(box, &QLineEdit::textEdited, this, [this, set](const QString& t) {
            ((*p_).*set)(S(t));
            render();
        });
    };
    text(airFlowVal_, &BBR_OptionsPresenter::SetAirFlowVal);
    text(dvut_, &BBR_OptionsPresenter::SetAirFlowVal_DVUT);
    text(power_, &BBR_OptionsPresenter::SetInstalledPower);
    text(cool_, &BBR_OptionsPresenter::SetMyCool);
    text(benVersion_, &BBR_OptionsPresenter::SetBenVersion);
    text(factor_, &BBR_OptionsPresenter::SetFactor);
    connect(modes, &QButtonGroup::idClicked, this, [this](int m) {
        p_->SetShareMode(m);
        render();
    });

    // Accepting copies nothing: the working copy stays in the presenter, and the caller reads it
    // through Result.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(page_btn_, &QPushButton::clicked, this, [this] {
        // The tests run from left to right: OpenPage is reached only with an accepted address and
        // a browser that is not null. A failure at any step gives a message: one text for an empty
        // address, another with the address appended.
        if (!IsWebPageAddress(page_) || !browser_ || !browser_->OpenPage(page_)) {
            const Texts lookup = texts_ ? Texts([t = texts_](int n) { return t->Strings(n); }) : Texts();
            message(page_.empty() ? TextOrDefault(lookup, 10181, "Adressen till Boverkets sida om BBR är inte inställd.")
                                  : TextOrDefault(lookup, 10182, "Sidan kunde inte öppnas: ") + page_);
        }
    });
    if (page_.empty()) page_btn_->setToolTip("Adressen till Boverkets sida om BBR är inte inställd.");
    connect(get_, &QAction::triggered, this, [this] {
        // An empty return means there is nothing to report. The redraw follows in both cases, so
        // the controls match the presenter after a message too.
        const std::string m = p_->LoadStandard(standardFile_);
        if (!m.empty()) message(m);
        render();
    });
    connect(set_, &QAction::triggered, this, [this] {
        const std::string m = p_->SaveStandard(standardFile_);
        if (!m.empty()) message(m);
    });
}

// Tells the presenter when the factor field gains focus. The event is then passed to the base
// class and not swallowed, so the field still reacts to it as usual.
bool BBR_Options::eventFilter(QObject* watched, QEvent* event) {
    if (watched == factor_ && event->type() == QEvent::FocusIn) p_->FactorFocused();
    return QDialog::eventFilter(watched, event);
}

// Goes through the message function of the numeric input context, so the window opens no message
// box of its own.
void BBR_Options::message(const std::string& text) { numbers_.ui.message(text, "KD7", MessageIcon::Information); }

// Shows the presenter's whole view, whatever was changed. It runs after construction, after
// Translate and after the edits, so it must not cause signals that lead back to a presenter
// setter.
void BBR_Options::render() {
    const BBR_OptionsView& v = p_->View();
    fillList(verCom_, v.VerCom, v.VerIndex);
    // The edition's building types in the language; the list keeps their order, so the index is the type.
    std::vector<std::string> types;
    const Texts lookup = texts_ ? Texts([t = texts_](int n) { return t->Strings(n); }) : Texts();
    // Only the wording changes, not the order or the count. fillList compares the translated
    // names, so names that differ after a change of language refill the box.
    for (const std::string& name : v.BuiCom) types.push_back(BuildingTypeInLanguage(name, lookup));
    fillList(buiCom_, types, v.BuiIndex);
    fillList(zonCom_, v.ZonCom, v.ZonIndex);
    fillList(airFlowSel_, v.AirFlowSel, v.AirFlowIndex);
    fillList(benVal_, v.BEN_val, v.BenIndex);
    zonComLabel_->setVisible(v.ZonVisible);
    zonCom_->setVisible(v.ZonVisible);
    zonAuto_->setVisible(v.ZonVisible);
    factorLabel_->setVisible(v.FactorVisible);
    factor_->setVisible(v.FactorVisible);
    factorHint_->setVisible(v.FactorVisible);
    // The carriage return of the tip starts its second line.
    factorTip_->setText(Q(v.FactorTip).replace(QChar('\r'), QChar('\n')));
    // The tip has a condition of its own, but is never shown while the factor field itself is
    // hidden.
    factorTip_->setVisible(v.FactorVisible && v.FactorTipVisible);
    showCheck(zonAuto_, v.ZonAuto, v.ZonAutoEnabled);
    showCheck(stor_, v.StorCheck, v.StorEnabled);
    showCheck(storAuto_, v.StorCheckAuto);
    showCheck(el_, v.ElCheck, v.ElEnabled);
    showCheck(elAuto_, v.ElCheckAuto);
    showCheck(dvutAuto_, v.AirflowDVUT_Auto);
    showCheck(powerAuto_, v.InstalledPower_Auto);
    showText(airFlowVal_, v.AirFlowVal, v.AirFlowValEnabled);
    showText(dvut_, v.AirFlowVal_DVUT, v.DvutEnabled);
    showText(power_, v.InstalledPower, v.PowerEnabled);
    showText(cool_, v.MyCool);
    showText(benVersion_, v.BenVersion);
    showText(factor_, v.Factor);
    // White is set explicitly, since the red from an earlier redraw would otherwise stay after the
    // value has been corrected.
    factor_->setStyleSheet(v.FactorRed ? "background-color: rgb(255, 0, 0);" : "background-color: rgb(255, 255, 255);");
    benLabel5_->setVisible(v.BenVersionVisible);
    benVersion_->setVisible(v.BenVersionVisible);
    benLabel3_->setVisible(v.BenVersionVisible);
    // The buttons form an exclusive group, where the checked one cannot be unchecked directly.
    // Going from mode 0 to 1, the first pass therefore changes nothing, and the second checks
    // button 1, which releases button 0.
    for (int m = 0; m < 2; ++m) {
        const QSignalBlocker block(shareMode_[static_cast<std::size_t>(m)]);
        shareMode_[static_cast<std::size_t>(m)]->setChecked(v.ShareMode == m);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        showText(share_[i], v.ShareText[i]);
        shareLabel_[i]->setText(Q(v.ShareLabel[i]));
        shareAct_[i]->setText(Q(v.ShareAct[i]));
        req_[i]->setText(RequirementInLanguage(v.Requirements[i], texts_));
    }
    // Texts filled anew come in the design's words.
    if (texts_) TranslateDesignCaptions(*this, *texts_, kCaptions);
}

}  // namespace kd7
