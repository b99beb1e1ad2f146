/*
 * Runs the dialog that edits a building's construction records one at a time. The constructor lays
 * out the controls through the build methods, and the last of these loads the presenter `editor_`
 * and fills the dialog. From then on user signals go to the presenter, which holds the working
 * copy and the typed texts, and showAll writes its state back into the widgets, with showKind
 * hiding the rows a kind does not use. Saving a construction also runs through the presenter. The
 * controls must exist before the first showAll, which uses the pointers without null checks.
 */
#include "model/envelope/gui/constructions/ConstructSpec.h"

#include "model/envelope/gui/constructions/ConstructionTools.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include "climate/gui/sun/SolSkPar.h"

#include "model/envelope/gui/leakage/SetLeakage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace kd7 {

namespace {
// fromStdString reads the bytes as UTF-8, so text from the presenter must be in that encoding for
// letters such as å and ä to show.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// `editor_` is initialised before the body runs because the builders take their captions and field
// labels from it. The presenter keeps a reference to `arch`, which therefore has to outlive the
// dialog. On return the dialog is already loaded and filled.
ConstructSpec::ConstructSpec(KD7ArchFile& arch, ConstructSpecPresenter::Services services, int indexToEdit,
                             QWidget* parent)
    : QDialog(parent), editor_(arch, std::move(services)) {
    setObjectName("ConstructSpec");
    const kd7::Texts& text = editor_.texts();
    setWindowTitle(Caption(text, 16955, "Konstruktions Spec"));
    // Has to be set before buildButtons, whose last step is the Load that reads it.
    editor_.IndexToEdit = indexToEdit;
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    list_ = new QComboBox(this);
    list_->setObjectName("DataLista");
    auto* add = new QPushButton(Caption(text, 4176, "Lägg till"), this);
    add->setObjectName("AddFasade");
    auto* del = new QPushButton(Caption(text, 4014, "Ta bort"), this);
    del->setObjectName("DelFasade");
    top->addWidget(list_, 1);
    top->addWidget(add);
    top->addWidget(del);
    main->addLayout(top);
    nosel_ = new QLabel(Caption(text, 16956, "Beskrivning av konstruktioner väljs ur listan ovan (eller lägg till en ny)"), this);
    nosel_->setObjectName("nosel");
    main->addWidget(nosel_);

    // Holds the controls that describe one construction, so showAll can swap the whole block for
    // the `nosel_` hint with a single call.
    panel_ = new QWidget(this);
    auto* pl = new QVBoxLayout(panel_);
    auto* nameRow = new QFormLayout;
    name_ = new QLineEdit(panel_);
    name_->setObjectName("Namn");
    nameRow->addRow(Caption(text, 10278, "Namn"), name_);
    pl->addLayout(nameRow);
    // The builders append to `pl` one after the other, so the order of these calls is the order of
    // the rows on screen. buildButtons comes last because it also loads and shows.
    buildKinds(text, pl);
    buildFields(text, pl, parent);
    buildHeavyFrame(text, pl);
    buildLeakageRow(text, pl);
    buildWindowRow(text, pl);
    buildButtons(text, main, parent, add, del);
}

void ConstructSpec::buildKinds(const kd7::Texts& text, QVBoxLayout* pl) {
    auto* kinds = new QGroupBox(Caption(text, 16957, "Konstruktionstyp"), panel_);
    auto* kl = new QHBoxLayout(kinds);
    const QStringList kindNames = Captions(text, {{340, "Tak"}, {1165, "Vägg"}, {4185, "Bottenplatta"},
                                                  {444, "Fönster"}, {439, "Portar"}, {16958, "Avancerat"}});
    auto* kindGroup = new QButtonGroup(kinds);
    // The loop index serves as position in `kind_`, button id and menuType value at once, so the
    // captions above must stay in the order of the presenter's kinds.
    for (int k = 0; k < 6; ++k) {
        kind_[static_cast<std::size_t>(k)] = new QRadioButton(kindNames[k], kinds);
        kind_[static_cast<std::size_t>(k)]->setObjectName(QString("MenuType_%1").arg(k));
        kindGroup->addButton(kind_[static_cast<std::size_t>(k)], k);
        kl->addWidget(kind_[static_cast<std::size_t>(k)]);
        connect(kind_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            // showAll sets `loading_` while it fills the widgets, so that filling is not taken for
            // a choice of the user. A real choice needs the full showAll, since SetKind may also
            // reset the glazing text and the visible rows change.
            if (loading_) return;
            editor_.SetKind(k);
            showAll();
        });
    }
    pl->addWidget(kinds);
}

void ConstructSpec::buildFields(const kd7::Texts& text, QVBoxLayout* pl, QWidget* parent) {
    for (int f = 0; f < ConstructSpecPresenter::FieldCount; ++f) {
        auto* row = new QWidget(panel_);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        // The rows are created in the order of the Field enum; label, object name and box are all
        // looked up with the same index.
        rl->addWidget(new QLabel(Q(editor_.FieldLabel(static_cast<ConstructSpecPresenter::Field>(f))), row), 1);
        auto* box = new QLineEdit(row);
        box->setObjectName(ConstructSpecPresenter::FieldName(static_cast<ConstructSpecPresenter::Field>(f)));
        rl->addWidget(box);
        if (f == ConstructSpecPresenter::UVal) {
            // The calculator of the window that owns this editor; its OK's
            // value goes into the box as typed.
            auto* calc = new QPushButton(Caption(text, 1905, "Beräkna U-värde"), row);
            calc->setObjectName("UvalCalc");
            rl->addWidget(calc);
            const ConstructionTools* tools = FindConstructionTools(parent);
            // The button shows only when the tools found from `parent` offer a U-value calculator.
            // The click handler tests again, and it keeps the pointer rather than a copy, so the
            // tools must stay alive as long as this dialog.
            calc->setVisible(tools && tools->calculateUValue);
            connect(calc, &QPushButton::clicked, this, [this, tools] {
                if (!tools || !tools->calculateUValue) return;
                // The result arrives through a callback, which may come after this handler has
                // returned; it captures `this`, so it must not be called once the dialog is gone.
                tools->calculateUValue(this, [this](const std::string& u) { takeValue(ConstructSpecPresenter::UVal, u); });
            });
        }
        // The box is kept for its text and the row for its visibility, so that showKind hides the
        // label together with the box.
        boxes_[static_cast<std::size_t>(f)] = box;
        boxRows_[static_cast<std::size_t>(f)] = row;
        pl->addWidget(row);
        // textEdited fires for typing but not for setText, so refilling the boxes does not echo
        // back into the presenter. The raw text is passed on unparsed; it becomes a number only
        // when the presenter saves or checks for changes.
        connect(box, &QLineEdit::textEdited, this, [this, f](const QString& t) {
            editor_.SetText(static_cast<ConstructSpecPresenter::Field>(f), t.toStdString());
        });
    }
}

void ConstructSpec::buildHeavyFrame(const kd7::Texts& text, QVBoxLayout* pl) {
    heavyFrame_ = new QGroupBox(Caption(text, 16962, "Byggnadskonstruktion"), panel_);
    auto* hl = new QVBoxLayout(heavyFrame_);
    for (int h = 0; h < 3; ++h) {
        // Created without a caption because the wording depends on the kind; showKind sets it. The
        // three buttons exclude each other through their common parent.
        heavy_[static_cast<std::size_t>(h)] = new QRadioButton(heavyFrame_);
        heavy_[static_cast<std::size_t>(h)]->setObjectName(QString("heavyness_%1").arg(h));
        hl->addWidget(heavy_[static_cast<std::size_t>(h)]);
        // The index combines kind and value: a door (kind 4) with the third option gives 10 * 4 +
        // 2 = 42, from which the presenter takes back the 2. A negative menuType counts as panel
        // 0.
        connect(heavy_[static_cast<std::size_t>(h)], &QRadioButton::clicked, this, [this, h] {
            // The option of the shown kind's panel.
            editor_.ChooseHeavynessOption(10 * std::max<int>(0, editor_.Copy().menuType) + h);
        });
    }
    pl->addWidget(heavyFrame_);
}

void ConstructSpec::buildLeakageRow(const kd7::Texts& text, QVBoxLayout* pl) {
    leakageRow_ = new QWidget(panel_);
    auto* ll = new QHBoxLayout(leakageRow_);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(Caption(text, 16963, "Luftläckage i stomme"), leakageRow_));
    leakage_ = new QComboBox(leakageRow_);
    leakage_->setObjectName("LeakageLista");
    ll->addWidget(leakage_, 1);
    auto* changeLeakage = new QPushButton(Caption(text, 16964, "Ändra i lista"), leakageRow_);
    changeLeakage->setObjectName("Change_Leakage");
    ll->addWidget(changeLeakage);
    // The list of descriptions in its own window; the choice is refilled after.
    connect(changeLeakage, &QPushButton::clicked, this, [this] {
        // The combo box counts from 0 and the window gets a number counted from 1, so no selection
        // (-1) becomes 0. The window lives on the stack, which works because exec returns only
        // after it has closed.
        SetLeakage w(editor_.Arch(), leakage_->currentIndex() + 1, editor_.Dialogs(), editor_.Texts(),
                     [this] { editor_.LeakagesStored(); }, this, editor_.DecimalSign());
        w.setObjectName("SetLeakage");
        // Sent before exec, which blocks, so a receiver gets the window while it can still act on
        // it.
        emit leakageWindowOpened(&w);
        w.exec();
        // Done however the window was closed, since the descriptions may have been stored before
        // that. Numbers typed in this dialog survive, because showAll refills the boxes from the
        // presenter's texts.
        showAll();
    });
    pl->addWidget(leakageRow_);
    // activated comes from the user's choice only, so clearing and refilling the list in showAll
    // does not change the copy's reference.
    connect(leakage_, &QComboBox::activated, this, [this](int p) { editor_.ChooseLeakage(p); });
}

void ConstructSpec::buildWindowRow(const kd7::Texts& text, QVBoxLayout* pl) {
    windowRow_ = new QWidget(panel_);
    auto* wl = new QVBoxLayout(windowRow_);
    wl->setContentsMargins(0, 0, 0, 0);
    intshade_ = new QCheckBox(Caption(text, 16401, "Fördragna invändiga gardiner"), windowRow_);
    intshade_->setObjectName("intshade");
    skugg_ = new QCheckBox(Caption(text, 16965, "Yttre avskuggning (solskydd)"), windowRow_);
    skugg_->setObjectName("skugg");
    auto* skf = new QPushButton(Caption(text, 16966, "Detaljerade parametrar för solskyddens användande"), windowRow_);
    skf->setObjectName("skf");
    // Keeps Enter in a text box from triggering this button, as push buttons in a QDialog are
    // auto-default otherwise.
    skf->setAutoDefault(false);
    wl->addWidget(intshade_);
    wl->addWidget(skugg_);
    wl->addWidget(skf);
    pl->addWidget(windowRow_);
    connect(intshade_, &QCheckBox::clicked, this, [this](bool on) { editor_.SetInternalShades(on); });
    connect(skugg_, &QCheckBox::clicked, this, [this](bool on) { editor_.SetShades(on); });
    // The construction's shading device as the dialog's general set; its OK
    // gives the six values back to the copy.
    connect(skf, &QPushButton::clicked, this, [this] {
        if (editor_.NoSel()) return;
        // Shared because the dialog below is shown without blocking: this handler returns while
        // the dialog still works on the object by reference. The accepted handler holds the second
        // owner and keeps it alive until the dialog is destroyed.
        auto copies = std::make_shared<ShadingDeviceCopies>();
        const ConstructData::Values& c = editor_.Copy();
        // The six values go into row -1, the row passed to the dialog below and read again on OK.
        // The column is 0 for the first and 1 for the second value of each pair.
        copies->direct(-1, 0) = static_cast<float>(c.solarParDir1);
        copies->direct(-1, 1) = static_cast<float>(c.solarParDir2);
        copies->diffuse(-1, 0) = static_cast<float>(c.solarParDiff1);
        copies->diffuse(-1, 1) = static_cast<float>(c.solarParDiff2);
        copies->onTemp(-1, 0) = static_cast<float>(c.solarParTemp1);
        copies->onTemp(-1, 1) = static_cast<float>(c.solarParTemp2);
        ShadingDevicePresenter::Services svc;
        svc.ui = &editor_.dialogs();
        svc.text = editor_.texts();
        svc.decimalSign = editor_.DecimalSign();
        auto* w = new SolSkPar(*copies, -1, -999, -999, std::move(svc), this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Blocks this editor while the shading dialog is open, so the user cannot switch
        // construction and the values return to the copy they came from.
        w->setWindowModality(Qt::WindowModal);
        // Runs on OK only; a cancelled dialog leaves the copy untouched. The values reach the
        // building first when the construction is saved.
        connect(w, &QDialog::accepted, this, [this, copies] {
            const ShadingDeviceCopies& x = *copies;
            editor_.SetSolarParameters(x.direct(-1, 0), x.direct(-1, 1), x.diffuse(-1, 0), x.diffuse(-1, 1),
                                       x.onTemp(-1, 0), x.onTemp(-1, 1));
        });
        w->show();
    });
}

void ConstructSpec::buildButtons(const kd7::Texts& text, QVBoxLayout* main, QWidget* parent, QPushButton* add, QPushButton* del) {
    main->addWidget(panel_);

    auto* buttons = new QHBoxLayout;
    auto* windowList = new QPushButton(Caption(text, 16967, "Lista med fönsterdata"), this);
    windowList->setObjectName("WindowList");
    // The window list's chosen type gives the U-value and the solar factor.
    const ConstructionTools* tools = FindConstructionTools(parent);
    // This button belongs to the dialog and not to `panel_`, so it depends on the tools alone and
    // stays visible when no construction is chosen.
    windowList->setVisible(tools && tools->chooseWindow);
    connect(windowList, &QPushButton::clicked, this, [this, tools] {
        if (!tools || !tools->chooseWindow) return;
        tools->chooseWindow(this, [this](const std::string& u, const std::string& g) {
            takeValue(ConstructSpecPresenter::UVal, u);
            takeValue(ConstructSpecPresenter::SolarFactor, g);
        });
    });
    auto* storIt = new QPushButton(Caption(text, 6107, "Spara"), this);
    storIt->setObjectName("StorIt");
    auto* store = new QPushButton(Caption(text, 16968, "Spara dessa data och återgå"), this);
    store->setObjectName("store");
    auto* cancel = new QPushButton(Caption(text, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addWidget(windowList);
    buttons->addStretch();
    buttons->addWidget(storIt);
    buttons->addWidget(store);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    // Choose can refuse the switch, when the user wants to save but a box is not a number. showAll
    // then puts the list back on the construction still being edited.
    connect(list_, &QComboBox::activated, this, [this](int p) {
        editor_.Choose(p);
        showAll();
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_.SetName(t.toStdString()); });
    connect(add, &QPushButton::clicked, this, [this] {
        editor_.Add();
        showAll();
    });
    connect(del, &QPushButton::clicked, this, [this] {
        editor_.Delete();
        showAll();
    });
    // After a save the boxes show the stored figures in the presenter's format and the list shows
    // a changed name. After a refusal the typed text is left for correction.
    connect(storIt, &QPushButton::clicked, this, [this] {
        if (editor_.StorIt()) showAll();
    });
    // The dialog closes as accepted only if the save succeeded.
    connect(store, &QPushButton::clicked, this, [this] {
        if (editor_.Store()) accept();
    });
    // Drops the working copy without a question. Constructions saved, added or deleted earlier in
    // the session are not taken back.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    // Placed after the last control and connection, because showAll needs them all.
    editor_.Load();
    showAll();
}

// Rebuilds the widgets from the presenter, so it must run after each change that can alter lists,
// selection or kind. It is not a way to save: what the presenter has not been told is overwritten.
void ConstructSpec::showAll() {
    loading_ = true;
    list_->clear();
    for (const std::string& s : editor_.ConstructList()) list_->addItem(Q(s));
    // A position of -1 leaves the list without a selection, which goes with the hint shown below.
    list_->setCurrentIndex(editor_.ListPosition());
    leakage_->clear();
    for (const std::string& s : editor_.LeakageList()) leakage_->addItem(Q(s));
    nosel_->setVisible(editor_.NoSel());
    panel_->setVisible(!editor_.NoSel());
    if (!editor_.NoSel()) {
        const ConstructData::Values& c = editor_.Copy();
        name_->setText(Q(c.name));
        // Only 0 to 5 are valid positions in `kind_`; another stored value leaves the buttons as
        // they were. The same holds for the three heaviness buttons below.
        if (c.menuType >= 0 && c.menuType <= 5) kind_[static_cast<std::size_t>(c.menuType)]->setChecked(true);
        // The texts are shown rather than the numbers of the copy, so half-typed or unreadable
        // input is not lost on a refresh.
        for (int f = 0; f < ConstructSpecPresenter::FieldCount; ++f)
            boxes_[static_cast<std::size_t>(f)]->setText(Q(editor_.Text(static_cast<ConstructSpecPresenter::Field>(f))));
        if (c.heavyness >= 0 && c.heavyness <= 2) heavy_[static_cast<std::size_t>(c.heavyness)]->setChecked(true);
        leakage_->setCurrentIndex(editor_.LeakagePosition());
        intshade_->setChecked(c.internalShades != 0);
        skugg_->setChecked(c.shades != 0);
        showKind();
    }
    loading_ = false;
}

// Decides from the kind in the copy, so SetKind must come first.
void ConstructSpec::showKind() {
    const int k = editor_.Copy().menuType;
    // A window (3) gets the glazing rows but no thickness, heaviness or leakage; a wall (1) the
    // reverse; the advanced kind (5) gets both groups. A base (2) is in neither and keeps only the
    // U-value, whose row is not switched here.
    const bool window = k == 3 || k == 5, body = k == 0 || k == 1 || k == 4 || k == 5;
    boxRows_[ConstructSpecPresenter::Thickness]->setVisible(body);
    boxRows_[ConstructSpecPresenter::GlasPart]->setVisible(window);
    boxRows_[ConstructSpecPresenter::SolarFactor]->setVisible(window);
    heavyFrame_->setVisible(body);
    leakageRow_->setVisible(body);
    windowRow_->setVisible(window);
    const bool door = k == 4;
    const kd7::Texts& text = editor_.texts();
    // `heavyFrame_` is declared as a plain QWidget; the cast holds because buildHeavyFrame creates
    // it as a QGroupBox.
    static_cast<QGroupBox*>(heavyFrame_)
        ->setTitle(door ? Caption(text, 16969, "Portkonstruktion") : Caption(text, 16962, "Byggnadskonstruktion"));
    // Doors use the same three stored values 0 to 2 under other names, so both lists must run from
    // light to heavy in that order.
    const QStringList names =
        door ? Captions(text, {{16970, "Normalport"}, {16971, "Tung port (Tung ståldörr)"},
                               {16972, "Mycket Tung (mycket ovanligt)"}})
             : Captions(text, {{16973, "Lätt byggnad (träbyggnad, regelverk)"}, {16974, "Medeltung byggnad"},
                               {16975, "Tung byggnad (betong byggnad)"}});
    for (int h = 0; h < 3; ++h) heavy_[static_cast<std::size_t>(h)]->setText(names[h]);
}

void ConstructSpec::takeValue(ConstructSpecPresenter::Field f, const std::string& text) {
    QLineEdit* box = boxes_[static_cast<std::size_t>(f)];
    // setText does not emit textEdited, so the presenter has to be told separately; without the
    // next call the box would show the value but a save would use the old text.
    box->setText(QString::fromStdString(text));
    editor_.SetText(f, text);
}

}  // namespace kd7
