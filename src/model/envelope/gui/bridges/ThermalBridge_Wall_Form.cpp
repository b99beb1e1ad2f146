/*
 * Ties three dialogs to one WallBridgeList: the wall window owns it, and the bridge and type
 * windows reach the same object by reference. Each child window is built at first use, kept, and
 * shown again with new data. While it is open, its load() has built an editor object over the
 * bridge or type, and OK or Cancel resets that editor, so a null editor_ means nothing is being
 * edited. The children are opened with show() and do not block their owner, which is why the
 * delete handlers look at isVisible(). OK in a child refreshes the window that opened it before
 * the child closes.
 */
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace kd7 {

namespace {

// Dialog buttons are auto-default in Qt, so Enter in a text field would press one of them.
// Switching that off keeps Enter from closing a window or adding a bridge while the user types.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// ---- the list ----

ThermalBridge_Wall_Form::ThermalBridge_Wall_Form(UserDialogs& ui, WallBridgeList::Parse parse, Store store,
                                                 QWidget* parent, Texts text, char decimalSign)
    : QDialog(parent), list_(ui, std::move(parse), std::move(text), decimalSign), store_(std::move(store)) {
    setObjectName("ThermalBridge_Wall_Form");
    // Captions are read through list_, because the constructor's own text argument has already
    // been moved into it.
    auto t = [this](int n, const char* builtIn) { return Q(list_.text(n, builtIn)); };
    setWindowTitle(t(16466, "Köldbryggor för fasaddel"));
    auto* main = new QVBoxLayout(this);
    auto* caption = new QLabel(t(3604, "Köldbryggor"), this);
    tbList_ = new QListWidget(this);
    tbList_->setObjectName("TB_List");
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(t(4141, "Namn"), this);
    auto* text1 = new QLineEdit(this);
    text1->setObjectName("Text1");
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(text1);
    auto* buttons = new QHBoxLayout;
    auto* add = Button(this, "TB_AddCommand", t(16221, "Lägg till"));
    auto* edit = Button(this, "TB_EditCommand", t(4178, "Ändra"));
    auto* sub = Button(this, "TB_SubCommand", t(16222, "Ta bort"));
    auto* ok = Button(this, "ok", t(16, "OK"));
    auto* cancel = Button(this, "Cancel", t(5020, "Avbryt"));
    for (QPushButton* b : {add, edit, sub}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addWidget(caption);
    main->addWidget(tbList_);
    main->addLayout(nameRow);
    main->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] {
        // The bridge is in the list before its window opens, so the editor works on a listed
        // bridge from the start.
        std::shared_ptr<ThermalBridge_Class> b = list_.Add();
        // As a child of this window, the bridge window is deleted by Qt along with it. The raw
        // pointer is only a handle for showing it again.
        if (!one_) one_ = new ThermalBridge_One_Form(*this);
        one_->SetBridge(b);
        one_->show();
    });
    // "Ändra" and "Ta bort" act on the bridge chosen in the list.
    connect(edit, &QPushButton::clicked, this, [this] {
        const int row = tbList_->currentRow();
        // currentRow() is -1 when nothing is chosen. The upper bound keeps a row that the list no
        // longer has away from Bridge().
        if (row < 0 || row >= list_.bridges().NrOfBridge()) return;
        if (!one_) one_ = new ThermalBridge_One_Form(*this);
        // Widget rows count from 0 and bridges from 1, so row 2 is Bridge(3).
        one_->SetBridge(list_.bridges().Bridge(row + 1));
        one_->show();
    });
    connect(sub, &QPushButton::clicked, this, [this] {
        const int row = tbList_->currentRow();
        if (one_ && one_->isVisible()) return;  // the shown bridge stays while it is edited
        // With no row chosen this asks for bridge 0. When Remove returns false, the shown list and
        // its selection stay untouched.
        if (!list_.Remove(row + 1)) return;
        WriteAllData();
        // Refilling loses the selection, so it is set again at the same place or on the new last
        // row. With three rows, deleting row 2 leaves a count of 2 and selects row 1; deleting the
        // only row gives min(0, -1) = -1, which is no selection.
        tbList_->setCurrentRow(std::min(row, tbList_->count() - 1));
    });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    WriteAllData();
}

ThermalBridge_Wall_Form::~ThermalBridge_Wall_Form() = default;

// Rebuilds the widget from the names the presenter returns. Clearing also drops the current row,
// so a caller that wants a selection has to set it afterwards.
void ThermalBridge_Wall_Form::WriteAllData() {
    tbList_->clear();
    for (const std::string& n : list_.WriteAllData()) tbList_->addItem(Q(n));
}

void ThermalBridge_Wall_Form::accept() {
    // An empty std::function would throw when called, hence the first test. With no active bridge
    // the opener is not called at all, yet the dialog still closes as accepted.
    if (store_ && list_.ActiveCount() > 0) store_(list_);
    QDialog::accept();
}

// ---- one bridge ----

ThermalBridge_One_Form::ThermalBridge_One_Form(ThermalBridge_Wall_Form& owner) : QDialog(&owner), owner_(owner) {
    setObjectName("ThermalBridge_One_Form");
    auto t = [this](int n, const char* builtIn) { return Q(owner_.presenter().text(n, builtIn)); };
    setWindowTitle(t(16451, "Köldbrygga"));
    auto* grid = new QGridLayout(this);
    name_ = new QLineEdit(this);
    name_->setObjectName("BridgeName");
    nrOf_ = new QLineEdit(this);
    nrOf_->setObjectName("NrOf");
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    sizes_ = new QListWidget(this);
    sizes_->setObjectName("List1");
    grid->addWidget(new QLabel(t(4141, "Namn"), this), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel(t(16215, "Antal"), this), 1, 0);
    grid->addWidget(nrOf_, 1, 1);
    grid->addWidget(new QLabel(t(16467, "Typ av köldbrygga"), this), 2, 0);
    grid->addWidget(combo_, 2, 1);
    grid->addWidget(new QLabel(t(16468, "Storleksmått"), this), 3, 0);
    grid->addWidget(sizes_, 3, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = Button(this, "TB_AddCommand", t(16221, "Lägg till"));
    auto* edit = Button(this, "TB_EditCommand", t(4178, "Ändra"));
    auto* sub = Button(this, "TB_SubCommand", t(16222, "Ta bort"));
    auto* ok = Button(this, "ok", t(16, "OK"));
    auto* cancel = Button(this, "Cancel", t(5020, "Avbryt"));
    for (QPushButton* b : {add, edit, sub}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // The activated signal comes only from the user's own choice, not from setCurrentIndex or from
    // filling the box. FillTypes therefore has to call ChooseType itself. Index 0 in the box is
    // type 1 in the list.
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        if (!editor_) return;
        editor_->ChooseType(i + 1);
        sizes_->clear();
        sizes_->addItem(Q(editor_->Summary()));
    });
    connect(add, &QPushButton::clicked, this, [this] {
        if (!editor_) return;
        std::shared_ptr<ThermalBridgeType_Class> t = owner_.presenter().AddType();
        if (!types_) types_ = new ThermalBridge_Types_Form(*this, owner_.presenter());
        // The type goes in before show(), because SetTypeIn loads the fields only while the window
        // is hidden.
        types_->SetTypeIn(t);
        types_->show();
    });
    // "Ändra" and "Ta bort" act on the type chosen in the list of types.
    connect(edit, &QPushButton::clicked, this, [this] {
        const int i = combo_->currentIndex() + 1;
        // An empty choice has index -1, which becomes 0 here and is turned away by i < 1.
        if (!editor_ || i < 1 || i > owner_.presenter().bridges().NrOfBridgeType()) return;
        if (!types_) types_ = new ThermalBridge_Types_Form(*this, owner_.presenter());
        types_->SetTypeIn(owner_.presenter().bridges().BridgeType(i));
        types_->show();
    });
    connect(sub, &QPushButton::clicked, this, [this] {
        const int i = combo_->currentIndex() + 1;
        // A type stays in the list while the type window is open, since that window's editor may
        // be working on it.
        if (!editor_ || (types_ && types_->isVisible())) return;
        if (!owner_.presenter().RemoveType(i)) return;
        // The numbers after the removed type have moved down by one, so the box is filled again
        // and left without a choice.
        FillTypes(0);
    });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

ThermalBridge_One_Form::~ThermalBridge_One_Form() = default;

// Loading replaces the editor and overwrites the fields, so doing it in an open window would throw
// away what the user has typed.
void ThermalBridge_One_Form::SetBridge(std::shared_ptr<ThermalBridge_Class> b) {
    bridge_ = std::move(b);
    if (!isVisible()) load();
}

// Starts a fresh editing session: the new editor must exist first, since the fields and the
// summary are read from it. The type box starts without a choice, and the type the bridge already
// has shows only in the summary line.
void ThermalBridge_One_Form::load() {
    editor_ = std::make_unique<BridgeEditor>(owner_.presenter(), bridge_);
    name_->setText(Q(editor_->Name()));
    nrOf_->setText(Q(editor_->AmountText()));
    FillTypes(0);
    sizes_->clear();
    sizes_->addItem(Q(editor_->Summary()));
}

// Here pick is 1-based and 0 means no choice: 0 becomes index -1, and 3 becomes index 2. Only a
// real pick is passed on to the editor, after which the single summary line is written anew.
void ThermalBridge_One_Form::FillTypes(int pick) {
    combo_->clear();
    for (const std::string& n : owner_.presenter().TypeNames()) combo_->addItem(Q(n));
    // Qt makes the first entry current when an empty box is filled, so index -1 has to be set
    // explicitly for no choice.
    combo_->setCurrentIndex(pick - 1);
    if (pick >= 1 && editor_) {
        editor_->ChooseType(pick);
        sizes_->clear();
        sizes_->addItem(Q(editor_->Summary()));
    }
}

void ThermalBridge_One_Form::accept() {
    // Without an editor there is nothing to store, and the window just closes.
    if (!editor_) return QDialog::accept();
    // A bad amount is told and the window keeps what was typed.
    if (!editor_->Ok(S(name_->text()), S(nrOf_->text()))) return;
    owner_.WriteAllData();
    editor_.reset();
    QDialog::accept();
}

// The close box ends up here as well, because QDialog turns a close into reject(). The editor
// cancels before the list is written, so the list shows the state after the cancel.
void ThermalBridge_One_Form::reject() {
    if (editor_) editor_->Cancel();
    editor_.reset();
    owner_.WriteAllData();
    QDialog::reject();
}

// ---- one bridge type ----

ThermalBridge_Types_Form::ThermalBridge_Types_Form(ThermalBridge_One_Form& owner, WallBridgeList& list)
    : QDialog(&owner), owner_(owner), list_(list) {
    setObjectName("ThermalBridge_Types_Form");
    auto t = [this](int n, const char* builtIn) { return Q(list_.text(n, builtIn)); };
    setWindowTitle(t(16452, "Typdefinition av köldbrygga"));
    auto* grid = new QGridLayout(this);
    name_ = new QLineEdit(this);
    name_->setObjectName("BridgeName");
    kind_ = new QComboBox(this);
    kind_->setObjectName("BridgeType");
    size_ = new QComboBox(this);
    size_->setObjectName("SizeType");
    grid->addWidget(new QLabel(t(4141, "Namn"), this), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel(t(16467, "Typ av köldbrygga"), this), 1, 0);
    grid->addWidget(kind_, 1, 1);
    grid->addWidget(new QLabel(t(16469, "Typ av storleksangivelse"), this), 2, 0);
    grid->addWidget(size_, 2, 1);
    // The three parameter rows take grid rows 3 to 5 and the buttons row 6. A fourth parameter
    // would need larger arrays and a new place for the buttons.
    for (int k = 0; k < 3; ++k) {
        labels_[k] = new QLabel(this);
        labels_[k]->setObjectName(QString("Parameter_1_Label_%1").arg(k));
        fields_[k] = new QLineEdit(this);
        fields_[k]->setObjectName(QString("Parameter_1_%1").arg(k));
        grid->addWidget(labels_[k], 3 + k, 0);
        grid->addWidget(fields_[k], 3 + k, 1);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = Button(this, "ok", t(16, "OK"));
    auto* cancel = Button(this, "Cancel", t(5020, "Avbryt"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    // The kinds are filled in before the signals are connected. Otherwise the first entry, which
    // becomes current by itself, would already run pickKind.
    for (const std::string& e : BridgeTypeEditor::KindEntries(list_.texts())) kind_->addItem(Q(e));
    // Unlike the type box of the bridge window, these two boxes use currentIndexChanged, which
    // also fires on setCurrentIndex. load() depends on this to fill the sizes and the parameter
    // rows.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int i) { pickKind(i); });
    connect(size_, &QComboBox::currentIndexChanged, this, [this](int i) { pickSize(i); });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

ThermalBridge_Types_Form::~ThermalBridge_Types_Form() = default;

void ThermalBridge_Types_Form::SetTypeIn(std::shared_ptr<ThermalBridgeType_Class> t) {
    typeIn_ = std::move(t);
    if (!isVisible()) load();
}

// Replays the user's two picks in their order: the kind fills the size box through pickKind, then
// the size fills the parameter rows through pickSize. The editor is built first because pickSize
// does nothing without one.
void ThermalBridge_Types_Form::load() {
    editor_ = std::make_unique<BridgeTypeEditor>(list_, typeIn_);
    name_->setText(Q(editor_->copy().BridgeName));
    // Going through -1 makes the next setCurrentIndex a real change. If the last type had kind 1
    // and this one has it too, no signal would come otherwise and the size box would stay empty.
    kind_->setCurrentIndex(-1);
    size_->clear();
    kind_->setCurrentIndex(editor_->KindIndex());
    size_->setCurrentIndex(editor_->SizeIndex());
}

void ThermalBridge_Types_Form::pickKind(int i) {
    // Filling picks nothing: the parameter rows wait for the user's pick.
    const QSignalBlocker quiet(size_);
    size_->clear();
    for (const std::string& e : BridgeTypeEditor::SizeEntries(i, list_.texts())) size_->addItem(Q(e));
    // With no entry current, picking even the first one is a change and reaches pickSize.
    size_->setCurrentIndex(-1);
}

void ThermalBridge_Types_Form::pickSize(int i) {
    if (!editor_) return;
    const auto rows = editor_->Parameters(kind_->currentIndex(), i);
    // No parameters for this pair of kind and size leaves the rows as they were.
    if (rows.empty()) return;
    showRows(static_cast<int>(rows.size()));
    // The second bound protects labels_ and fields_, which hold three entries each.
    for (std::size_t k = 0; k < rows.size() && k < 3; ++k) {
        labels_[k]->setText(Q(rows[k].label));
        fields_[k]->setText(Q(rows[k].text));
    }
}

// Shows the first n rows and hides the others: n = 2 shows rows 0 and 1 and hides row 2.
void ThermalBridge_Types_Form::showRows(int n) {
    for (int k = 2; k >= 0; --k) {
        labels_[k]->setVisible(n > k);
        fields_[k]->setVisible(n > k);
    }
}

void ThermalBridge_Types_Form::accept() {
    if (!editor_) return QDialog::accept();
    // When Ok returns false, the window stays open with the fields as typed.
    if (!editor_->Ok(S(name_->text()), kind_->currentIndex(), size_->currentIndex(), S(fields_[0]->text()))) return;
    // The bridge window offers the new type and takes it for its bridge.
    owner_.FillTypes(list_.bridges().NrOfBridgeType());
    editor_.reset();
    QDialog::accept();
}

void ThermalBridge_Types_Form::reject() {
    // The type added for this window goes again when it was never stored.
    list_.DropType(typeIn_);
    editor_.reset();
    QDialog::reject();
}

}  // namespace kd7
