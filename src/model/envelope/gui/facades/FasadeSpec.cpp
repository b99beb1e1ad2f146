/*
 * Builds the modal dialog for facade records and keeps its widgets in step with
 * FasadeSpecPresenter, which holds the working copy and the logic. The constructor lays out the
 * controls, wires them, loads the presenter and draws the first state. From then on user edits go
 * to presenter methods, and where other widgets depend on the result, showAll or showParts redraws
 * them from the presenter. showAll refills both combo boxes and the record fields and ends in
 * showParts, which covers the parts list and the panel for the selected part.
 */
#include "model/envelope/gui/facades/FasadeSpec.h"

#include "model/envelope/gui/constructions/ConstructSpec.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {
// The presenter's strings are taken as UTF-8, which is what fromStdString expects.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The order of work matters here: the presenter gets its kind and record first, the widgets are
// created next, and only then are signals connected and the data loaded.
FasadeSpec::FasadeSpec(KD7ArchFile& arch, FasadeSpecPresenter::Services services, int types, int indexToEdit,
                       int fasadNr, std::function<void(int, int)> back, QWidget* parent)
    : QDialog(parent), editor_(arch, std::move(services)), back_(std::move(back)) {
    setObjectName("FasadeSpec");
    // The services were moved into editor_, so the texts must be read from there; the parameter is
    // already emptied.
    const kd7::Texts& text = editor_.services().text;
    // These three have to be set before Caption() and Load() below, since the captions and the
    // list of records both depend on the kind.
    editor_.Types = types;
    editor_.IndexToEdit = indexToEdit;
    editor_.FasadNr = fasadNr;
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    list_ = new QComboBox(this);
    list_->setObjectName("DataLista");
    auto* addFasade = new QPushButton(this);
    addFasade->setObjectName("AddFasade");
    auto* delFasade = new QPushButton(this);
    delFasade->setObjectName("DelFasade");
    top->addWidget(list_, 1);
    top->addWidget(addFasade);
    top->addWidget(delFasade);
    main->addLayout(top);
    noData_ = new QLabel(Caption(text, 19006,
                                 "I denna meny kan fasader beskrivas genom att välja en konstruktion eller en kombintion av "
                                 "flera konstruktionsdelar. T.ex. en grundkonstruktion och ettantal fönsterkonstruktioner. "),
                         this);
    noData_->setObjectName("NoData");
    noData_->setWordWrap(true);
    main->addWidget(noData_);

    // Everything that belongs to one facade sits under body_, so showAll can hide it with a single
    // call when no record is open.
    body_ = new QWidget(this);
    auto* bodyLayout = new QHBoxLayout(body_);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    name_ = new QLineEdit(body_);
    name_->setObjectName("Namn");
    count_ = new QLineEdit(body_);
    count_->setObjectName("ConstructNr");
    form->addRow(Caption(text, 10278, "Namn"), name_);
    form->addRow(Caption(text, 13002, "Antal delar"), count_);
    left->addLayout(form);
    left->addWidget(new QLabel(Caption(text, 19007, "Ytans olika konstruktionsdelar (En väggkonstruktion kan bestå av "
                                                     "vägg,  fönster och portar)"), body_));
    parts_ = new QListWidget(body_);
    parts_->setObjectName("ConstructMultiLista");
    left->addWidget(parts_);
    auto* partButtons = new QHBoxLayout;
    auto* addPart = new QPushButton(Caption(text, 4176, "Lägg till"), body_);
    addPart->setObjectName("AddConstructpart");
    auto* delPart = new QPushButton(Caption(text, 4014, "Ta bort"), body_);
    delPart->setObjectName("DelConstructpart");
    sum_ = new QLabel(body_);
    sum_->setObjectName("SumPart");
    partButtons->addWidget(addPart);
    partButtons->addWidget(delPart);
    partButtons->addWidget(new QLabel(Caption(text, 19008, "Summa andelar"), body_));
    partButtons->addWidget(sum_);
    left->addLayout(partButtons);

    auto* deldata = new QGroupBox(Caption(text, 19028, "Del"), body_);
    deldata->setObjectName("Deldata");
    auto* dl = new QVBoxLayout(deldata);
    constructions_ = new QComboBox(deldata);
    constructions_->setObjectName("ValLista");
    dl->addWidget(constructions_);
    auto* change = new QPushButton(Caption(text, 4178, "Ändra"), deldata);
    change->setObjectName("Change");
    auto* newConstruct = new QPushButton(Caption(text, 19009, "Skapa en ny"), deldata);
    newConstruct->setObjectName("NewConsruct");
    // The construction editor, modal; on return the lists show what it stored.
    auto construct = [this](int index) {
        const FasadeSpecPresenter::Services& sv = editor_.services();
        ConstructSpec c(editor_.Arch(), ConstructSpecPresenter::Services{sv.ui, sv.text, sv.hooks, sv.decimalSign}, index, this);
        c.exec();
        showAll();
        // Read after showAll, because the combo box must already contain a construction made in
        // the editor before it can be selected. Number 3 selects entry 2, and a number outside the
        // list leaves the selection alone.
        const int back = c.editor().ReturnPosition();
        if (back >= 1 && back <= constructions_->count()) constructions_->setCurrentIndex(back - 1);
    };
    connect(change, &QPushButton::clicked, this, [this, construct] { construct(constructions_->currentIndex() + 1); });
    connect(newConstruct, &QPushButton::clicked, this, [this, construct] { construct(editor_.NewConstruct()); });
    auto* cb = new QHBoxLayout;
    cb->addWidget(change);
    cb->addWidget(newConstruct);
    dl->addLayout(cb);
    // The order of these captions fixes the meaning of the codes 0 to 3 that ChooseMeasureType
    // stores as the part's type: the rest of the surface, a share, an area, a number of pieces.
    const QStringList measureNames = Captions(text, {{19010, "Basyta upptar all övrig yta"},
                                                     {19011, "Ange mått i andel [0-1]"},
                                                     {19012, "Ange mått i [m²]"},
                                                     {19013, "Ange antal"}});
    // The four buttons exclude one another because they share the parent deldata; radio buttons
    // are auto-exclusive among siblings.
    for (int k = 0; k < 4; ++k) {
        measure_[static_cast<std::size_t>(k)] = new QRadioButton(measureNames[k], deldata);
        measure_[static_cast<std::size_t>(k)]->setObjectName(QString("ConstructMeasureType_%1").arg(k));
        dl->addWidget(measure_[static_cast<std::size_t>(k)]);
        connect(measure_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            if (loading_) return;
            editor_.ChooseMeasureType(k);
            showParts();
        });
    }
    amount_ = new QLineEdit(deldata);
    amount_->setObjectName("ConstructPart");
    dl->addWidget(new QLabel(Caption(text, 19014, "Ange andel av ytan[0-1]"), deldata));
    dl->addWidget(amount_);
    selOk_ = new QPushButton(Caption(text, 16, "OK"), deldata);
    selOk_->setObjectName("SelParOk");
    auto* selCancel = new QPushButton(Caption(text, 5020, "Avbryt"), deldata);
    selCancel->setObjectName("SelParCancel");
    auto* sb = new QHBoxLayout;
    sb->addWidget(selOk_);
    sb->addWidget(selCancel);
    dl->addLayout(sb);
    // OK and cancel belong to adding a part, so they stay hidden until the add button shows them.
    selOk_->hide();
    selCancel->hide();
    left->addWidget(deldata);
    bodyLayout->addLayout(left);
    // Must run before connectControls, which connects the radio buttons and edit boxes created
    // there.
    buildRightColumn(text, bodyLayout);
    main->addWidget(body_);

    auto* buttons = new QHBoxLayout;
    auto* storIt = new QPushButton(Caption(text, 6107, "Spara"), this);
    storIt->setObjectName("StorIt");
    auto* store = new QPushButton(Caption(text, 16968, "Spara dessa data och återgå"), this);
    store->setObjectName("store");
    auto* cancel = new QPushButton(Caption(text, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(storIt);
    buttons->addWidget(store);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    // Captions by kind.
    const std::string kind = editor_.Caption();
    setWindowTitle(Q(kind));
    addFasade->setText(Q(editor_.AddCaption()));
    delFasade->setText(Q(editor_.DelCaption()));

    connectControls(addFasade, delFasade, addPart, delPart, selCancel, storIt, store, cancel);

    // Loading comes after the wiring without setting off the handlers: textEdited, activated and
    // clicked answer the user, not setText, setCurrentIndex or setChecked.
    editor_.Load();
    showAll();
}

void FasadeSpec::buildRightColumn(const kd7::Texts& text, QHBoxLayout* bodyLayout) {
    auto* right = new QVBoxLayout;
    // Makes one titled box with four exclusive buttons and leaves their pointers in out, where
    // showAll and connectControls find them. The position k is also the code kept in the record,
    // so reordering the captions would change what saved records mean. The object name joins name
    // and code, as in TempType_2.
    auto options = [&](const QString& title, const char* name, const QStringList& texts,
                       std::array<QRadioButton*, 4>& out) {
        auto* g = new QGroupBox(title, body_);
        auto* l = new QVBoxLayout(g);
        auto* group = new QButtonGroup(g);
        for (int k = 0; k < 4; ++k) {
            out[static_cast<std::size_t>(k)] = new QRadioButton(texts[k], g);
            out[static_cast<std::size_t>(k)]->setObjectName(QString("%1_%2").arg(name).arg(k));
            group->addButton(out[static_cast<std::size_t>(k)], k);
            l->addWidget(out[static_cast<std::size_t>(k)]);
        }
        right->addWidget(g);
        return g;
    };
    options(Caption(text, 19015, "Menytyp"), "MenuType",
            Captions(text, {{340, "Tak"}, {1165, "Vägg"}, {4185, "Bottenplatta"}, {19018, "Avancerad"}}), menuType_);
    options(Caption(text, 19016, "Temp för transmissions-beräkning"), "TempType",
            Captions(text, {{19019, "Utetemperatur dämpad genom vägg (Normalt)"},
                            {19020, "Utetemperatur opåverkad av vägg"},
                            {19021, "Fast temperatur"},
                            {19022, "Temperatur i annan zon"}}),
            tempType_);
    options(Caption(text, 19017, "Ytans formfaktor"), "FormType",
            Captions(text, {{19023, "Platt tak"}, {19024, "Sadeltak 30°"}, {19025, "Sadeltak 38°"},
                            {19026, "Sadeltak 45°"}}),
            formType_);
    auto* fields = new QFormLayout;
    formFactor_ = new QLineEdit(body_);
    formFactor_->setObjectName("FormFaktor");
    temp_ = new QLineEdit(body_);
    temp_->setObjectName("Temperatur");
    zone_ = new QLineEdit(body_);
    zone_->setObjectName("zone");
    fields->addRow(Caption(text, 19027, "Formfaktor"), formFactor_);
    fields->addRow(Caption(text, 1064, "Temperatur"), temp_);
    fields->addRow(Caption(text, 19029, "Zon"), zone_);
    right->addLayout(fields);
    bodyLayout->addLayout(right);
}

void FasadeSpec::connectControls(QPushButton* addFasade, QPushButton* delFasade, QPushButton* addPart,
                                 QPushButton* delPart, QPushButton* selCancel, QPushButton* storIt, QPushButton* store,
                                 QPushButton* cancel) {
    // activated fires only on a choice by the user, so the refill in showAll cannot switch facade
    // by itself.
    connect(list_, &QComboBox::activated, this, [this](int p) {
        editor_.ChooseFacade(p);
        showAll();
    });
    connect(addFasade, &QPushButton::clicked, this, [this] {
        editor_.AddFasade();
        showAll();
    });
    connect(delFasade, &QPushButton::clicked, this, [this] {
        editor_.DelFasade();
        showAll();
    });
    // The name goes into the working copy only. The facade list is built from the stored records
    // and shows the new name after a save.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& s) { editor_.SetName(s.toStdString()); });
    // Only the parts are redrawn, because showAll would rewrite this box under the user's cursor.
    // An emptied box, for instance, counts as 1 part, and showAll would put that 1 into it at
    // once.
    connect(count_, &QLineEdit::textEdited, this, [this](const QString& s) {
        editor_.SetPartCountText(s.toStdString());
        showParts();
    });
    connect(parts_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.SelectPart(parts_->row(item));
        showParts();
    });
    // While a part is being added, the amount is for the new part and must not overwrite the
    // selected one; AddPart reads it from the box on OK.
    connect(amount_, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (adding_) return;
        editor_.SetAmountText(s.toStdString());
        showParts();
    });
    // The same holds for the construction: during adding, the choice waits in the combo box until
    // OK.
    connect(constructions_, &QComboBox::activated, this, [this](int p) {
        if (adding_) return;
        editor_.ChooseConstruction(p);
        showParts();
    });
    connect(addPart, &QPushButton::clicked, this, [this, selCancel] {
        adding_ = true;
        selOk_->show();
        selCancel->show();
    });
    // adding_ has to be false before showParts runs, since only then does it put the selected
    // part's own amount and construction back into the panel.
    auto endAdding = [this, selCancel] {
        adding_ = false;
        selOk_->hide();
        selCancel->hide();
        showParts();
    };
    // AddPart must come before endAdding, which overwrites the amount box. The closing showAll
    // also brings the count box up to date with the new part.
    connect(selOk_, &QPushButton::clicked, this, [this, endAdding] {
        editor_.AddPart(constructions_->currentIndex(), amount_->text().toStdString());
        endAdding();
        showAll();
    });
    connect(selCancel, &QPushButton::clicked, this, endAdding);
    connect(delPart, &QPushButton::clicked, this, [this] {
        editor_.DeletePart();
        showAll();
    });
    for (int k = 0; k < 4; ++k) {
        // A change of kind can also change the temperature type and whether its buttons are
        // enabled, hence the full redraw.
        connect(menuType_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            editor_.SetMenuType(k);
            showAll();
        });
        connect(tempType_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { editor_.SetTempType(k); });
        connect(formType_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { editor_.SetFormType(k); });
    }
    // These three boxes hand over raw text. It is parsed when the record is saved or compared, so
    // a half-typed number such as "0," raises no message meanwhile.
    connect(formFactor_, &QLineEdit::textEdited, this, [this](const QString& s) { editor_.SetFormFactorText(s.toStdString()); });
    connect(temp_, &QLineEdit::textEdited, this, [this](const QString& s) { editor_.SetTempText(s.toStdString()); });
    connect(zone_, &QLineEdit::textEdited, this, [this](const QString& s) { editor_.SetZoneText(s.toStdString()); });
    // When the save is stopped nothing is redrawn, so the user finds the boxes as they were typed.
    connect(storIt, &QPushButton::clicked, this, [this] {
        if (editor_.StorIt()) showAll();
    });
    // The dialog closes as accepted only once the record is written and handed back through back_.
    connect(store, &QPushButton::clicked, this, [this] {
        if (editor_.Store(back_)) accept();
    });
    // Edits since the last save vanish with the working copy, but what was saved earlier in this
    // dialog stays in the records.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Redraws everything from the presenter. Use it when the record, the lists or the number of parts
// may have changed; showParts is enough for an edit within the parts.
void FasadeSpec::showAll() {
    loading_ = true;
    list_->clear();
    for (const std::string& s : editor_.FacadeList()) list_->addItem(Q(s));
    // FacadePosition is -1 when the open record is not in the list, and the combo box then shows
    // no selection.
    list_->setCurrentIndex(editor_.FacadePosition());
    constructions_->clear();
    for (const std::string& s : editor_.Constructions()) constructions_->addItem(Q(s));
    noData_->setVisible(editor_.NoData());
    body_->setVisible(editor_.HasCopy());
    if (editor_.HasCopy()) {
        const FasadeData::Values& c = editor_.Copy();
        name_->setText(Q(c.name));
        // A code outside 0 to 3 in a record would index past the array, so it is skipped and the
        // buttons keep their state.
        if (c.menuType >= 0 && c.menuType <= 3) menuType_[static_cast<std::size_t>(c.menuType)]->setChecked(true);
        if (c.tempType >= 0 && c.tempType <= 3) tempType_[static_cast<std::size_t>(c.tempType)]->setChecked(true);
        if (c.formType >= 0 && c.formType <= 3) formType_[static_cast<std::size_t>(c.formType)]->setChecked(true);
        // A base has a fixed temperature; the advanced kind chooses.
        for (QRadioButton* b : tempType_) b->setEnabled(c.menuType != 2);
        formFactor_->setText(Q(editor_.FormFactorText()));
        temp_->setText(Q(editor_.TempText()));
        zone_->setText(Q(editor_.ZoneText()));
        count_->setText(QString::number(editor_.PartCount()));
    }
    // Cleared before the call, because showParts restores whatever value it finds here and would
    // otherwise leave the flag set.
    loading_ = false;
    showParts();
}

void FasadeSpec::showParts() {
    // The earlier value is put back at the end, so a call made during a larger load does not end
    // that load.
    const bool was = loading_;
    loading_ = true;
    // The presenter counts the selected part from 1 with 0 for none, so no selection becomes row
    // -1 and fails the range checks below.
    const int row = editor_.ConstructIndex() - 1;
    parts_->clear();
    for (const std::string& s : editor_.PartList()) parts_->addItem(Q(s));
    if (row >= 0 && row < parts_->count()) parts_->setCurrentRow(row);
    sum_->setText(Q(editor_.SumText()));
    const int k = editor_.NewMeasureType();
    if (k >= 0 && k <= 3) measure_[static_cast<std::size_t>(k)]->setChecked(true);
    // Type 0 takes the rest of the surface and has no amount, so the box is hidden unless a part
    // is being added.
    amount_->setVisible(adding_ || k != 0);
    // setText moves the cursor to the end of the box. Comparing first leaves the cursor in place
    // while the user types in the middle of a number.
    if (!adding_ && amount_->text().toStdString() != editor_.AmountText()) amount_->setText(Q(editor_.AmountText()));
    if (!adding_ && row >= 0 && row < editor_.PartCount()) {
        // References count from 1: a part with reference 3 selects entry 2, and one beyond the
        // list leaves the combo box as it is.
        const int ref = editor_.Copy().refs[static_cast<std::size_t>(row)];
        if (ref >= 1 && ref <= constructions_->count()) constructions_->setCurrentIndex(ref - 1);
    }
    loading_ = was;
}

}  // namespace kd7
