/*
 * Lays out the editor window for one building body and passes what the user types or picks to
 * `editor_`, which holds the working copy and makes the checks. The constructor builds empty
 * controls; Form_Load must run before they show a body. After an edit, showMarks repaints the
 * yellow boxes and the change label from the editor's state, while SetData writes the copy back
 * into the controls. `loading_` is set while code fills the controls, so that the handlers do not
 * take the filling for user input.
 */
#include "model/envelope/gui/constructions/BuildPart.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "model/envelope/gui/facades/FasadeSpec.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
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
QString Q(const std::string& s) { return QString::fromStdString(s); }
const char* kYellow = "background-color: #ffff00;";
}  // namespace

BuildPart::BuildPart(KD7ArchFile& arch, BuildPartPresenter::Services services, QWidget* parent)
    : QDialog(parent), text_(services.text), editor_(arch, std::move(services)) {
    setObjectName("BuildPart");
    setWindowTitle(Caption(text_, 16939, "Byggnadsdel"));
    auto* main = new QVBoxLayout(this);

    buildTop(main);
    auto* columns = new QHBoxLayout;
    buildFields(columns);
    buildSurfaces(columns);
    main->addLayout(columns);
    buildMultiMenu(main);
    buildButtons(main);
    // `activated` comes from the user's choice and not from setCurrentIndex. Rows count from 0 and
    // bodies from 1, so row 2 asks for body 3.
    connect(partSelection_, &QComboBox::activated, this, [this](int position) {
        // False means that the user answered Cancel to the question about unsaved changes, or that
        // the body no longer exists; the window then keeps the body it has.
        if (!editor_.SwitchTo(position + 1)) {
            const QSignalBlocker quiet(partSelection_);
            // Back to no selection, the state Form_Load leaves the list in; the number label tells
            // which body is open.
            partSelection_->setCurrentIndex(-1);
            return;
        }
        Form_Load(position + 1);
    });
}

// The part's choice, its number and the changed mark.
void BuildPart::buildTop(QVBoxLayout* main) {
    auto* top = new QHBoxLayout;
    partSelection_ = new QComboBox(this);
    partSelection_->setObjectName("PartSelection");
    myNr_ = new QLabel(this);
    myNr_->setObjectName("MyNrL");
    changeObs_ = new QLabel(Caption(text_, 16940, "Ändrad"), this);
    changeObs_->setObjectName("ChangeOBS");
    changeObs_->setStyleSheet("color: red; font-weight: bold;");
    top->addWidget(myNr_);
    top->addWidget(partSelection_, 1);
    top->addWidget(changeObs_);
    main->addLayout(top);
}

// The name, the part's values and its internal mass.
void BuildPart::buildFields(QHBoxLayout* columns) {
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName("Namn");
    form->addRow(Caption(text_, 10278, "Namn"), name_);
    // The Field value is at once the loop index, the place in `boxes_` and the row order, so the
    // enum's order decides the form's order.
    for (int f = 0; f < BuildPartPresenter::FieldCount; ++f) {
        auto* box = new QLineEdit(this);
        box->setObjectName(BuildPartPresenter::FieldName(static_cast<BuildPartPresenter::Field>(f)));
        boxes_[static_cast<std::size_t>(f)] = box;
        form->addRow(Q(editor_.FieldLabel(static_cast<BuildPartPresenter::Field>(f))), box);
        // `textEdited` is sent for typing but not for setText. The text goes to the editor
        // unparsed; a half-typed number is no error until it is applied.
        connect(box, &QLineEdit::textEdited, this, [this, f](const QString& t) {
            if (loading_) return;
            editor_.SetText(static_cast<BuildPartPresenter::Field>(f), t.toStdString());
            showMarks();
        });
    }
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (loading_) return;
        editor_.SetName(t.toStdString());
        showMarks();
    });
    auto* mass = new QGroupBox(Caption(text_, 16010, "Inre massa"), this);
    auto* massLayout = new QHBoxLayout(mass);
    // The order is fixed by the stored code: button k stands for heavyness k, so 0 is "Tung" and 2
    // is "Lätt".
    const QStringList massNames = Captions(text_, {{371, "Tung"}, {370, "Medel"}, {369, "Lätt"}});
    for (int k = 0; k < 3; ++k) {
        tyngd_[static_cast<std::size_t>(k)] = new QRadioButton(massNames[k], mass);
        tyngd_[static_cast<std::size_t>(k)]->setObjectName(QString("Tyngd_%1").arg(k));
        massLayout->addWidget(tyngd_[static_cast<std::size_t>(k)]);
        // `clicked` and not `toggled`, since SetData's setChecked would otherwise count as a
        // choice.
        connect(tyngd_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            if (loading_) return;
            editor_.ChooseHeavyness(k);
            showMarks();
        });
    }
    form->addRow(mass);
    columns->addLayout(form);
}

// The roof, the four facades and the base, each with its change button.
void BuildPart::buildSurfaces(QHBoxLayout* columns) {
    auto* surfaces = new QGridLayout;
    // Index 0 is the roof, 1 to 4 the facades and 5 the base. The same index is used for the
    // headers, the lists, the buttons and the editor's references.
    QStringList headers{Caption(text_, 16951, "Area över byggnadskropp (Tak)")};
    for (int i = 1; i <= 4; ++i) headers << QString::fromStdString(TextWith(text_, 16952, "Fasad %1", {std::to_string(i)}));
    headers << Caption(text_, 16953, "Area under byggnadskropp (Bottenplatta + källarväggar)");
    for (int i = 0; i < 6; ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString("SelFasade_%1").arg(i));
        auto* change = new QPushButton(Caption(text_, 4178, "Ändra"), this);
        change->setObjectName(QString("Change_%1").arg(i));
        connect(change, &QPushButton::clicked, this, [this, i] { Change_Click(i); });
        surfaces_[static_cast<std::size_t>(i)] = list;
        change_[static_cast<std::size_t>(i)] = change;
        // Each surface takes two grid rows, the header above its list and button: surface 3 has
        // rows 6 and 7.
        surfaces->addWidget(new QLabel(headers[i], this), 2 * i, 0, 1, 2);
        surfaces->addWidget(list, 2 * i + 1, 0);
        surfaces->addWidget(change, 2 * i + 1, 1);
        connect(list, &QComboBox::activated, this, [this, i](int position) {
            if (loading_) return;
            editor_.ChooseSurface(i, position);
            // The choice can show or hide the change button, as a facade that follows another one
            // has no record of its own to edit; SetData updates it.
            SetData();
            showMarks();
        });
    }
    columns->addLayout(surfaces);
}

// Several bodies' heights at once.
void BuildPart::buildMultiMenu(QVBoxLayout* main) {
    multiMenu_ = new QFrame(this);
    multiMenu_->setObjectName("MultiHeightMenu");
    multiMenu_->setFrameShape(QFrame::Box);
    auto* multi = new QVBoxLayout(multiMenu_);
    multiText_ = new QLabel(multiMenu_);
    multiText_->setObjectName("MultiHeightText");
    multiList_ = new QListWidget(multiMenu_);
    multiList_->setObjectName("MultiHeightList");
    multiList_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Enabled as soon as a row is selected, by the connection below.
    multiDo_ = new QPushButton(Caption(text_, 4178, "Ändra"), multiMenu_);
    multiDo_->setObjectName("MultiHeightDo");
    auto* multiCancel = new QPushButton(Caption(text_, 5020, "Avbryt"), multiMenu_);
    multiCancel->setObjectName("MultiHeightCancel");
    multi->addWidget(multiText_);
    multi->addWidget(multiList_);
    auto* multiButtons = new QHBoxLayout;
    multiButtons->addWidget(multiDo_);
    multiButtons->addWidget(multiCancel);
    multi->addLayout(multiButtons);
    multiMenu_->hide();
    main->addWidget(multiMenu_);
    connect(multiList_, &QListWidget::itemSelectionChanged, this,
            [this] { multiDo_->setEnabled(!multiList_->selectedItems().isEmpty()); });
    connect(multiDo_, &QPushButton::clicked, this, [this] {
        // The rows are passed on as they stand, counted from 0; MultiHeightDo turns them into body
        // numbers.
        std::vector<int> positions;
        for (int p = 0; p < multiList_->count(); ++p)
            if (multiList_->item(p)->isSelected()) positions.push_back(p);
        // A refusal, such as a height that is not a number, leaves the menu open with its
        // selection.
        if (editor_.MultiHeightDo(positions)) multiMenu_->hide();
    });
    connect(multiCancel, &QPushButton::clicked, multiMenu_, &QWidget::hide);
}

void BuildPart::buildButtons(QVBoxLayout* main) {
    auto* buttons = new QHBoxLayout;
    auto* multiHeight = new QPushButton(Caption(text_, 16954, "Ändra på fler delar"), this);
    multiHeight->setObjectName("MultiHeight");
    auto* apply = new QPushButton(Caption(text_, 6107, "Spara"), this);
    apply->setObjectName("Apply");
    auto* ok = new QPushButton(Caption(text_, 16, "Ok"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Caption(text_, 5020, "Avbryt"), this);
    cancel->setObjectName("cancel");
    buttons->addWidget(multiHeight);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    connect(multiHeight, &QPushButton::clicked, this, [this] {
        // Composed at each opening, so that it quotes the height now in the box, saved or not.
        multiText_->setText(Q(editor_.MultiHeightText()));
        multiList_->clear();
        KD7ArchFile& a = editor_.Arch();
        // Every body gets a row in number order, because the row index is what later identifies
        // the body. Leaving one out would shift the heights to other bodies.
        for (int i = 1; i <= a.CubeNr; ++i) multiList_->addItem(Q(a.Cube(i).Name));
        // The new rows start unselected, so there is nothing to change yet.
        multiDo_->setEnabled(false);
        multiMenu_->show();
    });
    connect(apply, &QPushButton::clicked, this, [this] { Apply_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_Click(); });
}

BuildPart::~BuildPart() = default;

// Starts a fresh edit: the editor's load replaces the working copy and clears the marks, so
// unsaved edits must be settled before the call, as SwitchTo does.
void BuildPart::Form_Load(int body) {
    loading_ = true;
    editor_.Load(body);
    partSelection_->clear();
    for (const std::string& s : editor_.BodyList()) partSelection_->addItem(Q(s));
    // Adding the first row to an empty combo box makes it current, so the selection is taken away
    // again.
    partSelection_->setCurrentIndex(-1);
    // Asks the editor and does not use `body`, since a number outside the bodies is ignored by
    // Load and the earlier body stays.
    myNr_->setText(QString::number(editor_.ValdFigur()));
    // The lists come first: SetData selects rows that must already exist.
    SetLists();
    SetData();
    loading_ = false;
    showMarks();
}

// Rebuilds the rows from the current facade records. The selections are lost by this, so SetData
// has to follow. Signals are blocked because clearing and adding change the current row.
void BuildPart::SetLists() {
    for (int i = 0; i < 6; ++i) {
        QComboBox* list = surfaces_[static_cast<std::size_t>(i)];
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& s : editor_.SurfaceEntries(i)) list->addItem(Q(s));
    }
}

void BuildPart::SetData() {
    // Remembers the flag instead of clearing it at the end: called from Form_Load, it must leave
    // `loading_` set for the caller.
    const bool was = loading_;
    loading_ = true;
    const CubeClass::Values& c = editor_.Copy();
    name_->setText(Q(c.name));
    for (int i = 0; i < 6; ++i) {
        QComboBox* list = surfaces_[static_cast<std::size_t>(i)];
        const QSignalBlocker quiet(list);
        // The position is -1 for a reference without a row, which leaves the list blank.
        list->setCurrentIndex(editor_.SurfacePosition(i));
        change_[static_cast<std::size_t>(i)]->setVisible(editor_.ChangeVisible(i));
    }
    for (int f = 0; f < BuildPartPresenter::FieldCount; ++f)
        boxes_[static_cast<std::size_t>(f)]->setText(Q(editor_.Text(static_cast<BuildPartPresenter::Field>(f))));
    // The three buttons cover codes 0 to 2; another code checks none of them, and the test keeps
    // it from indexing outside the array.
    if (c.heavyness >= 0 && c.heavyness <= 2) tyngd_[static_cast<std::size_t>(c.heavyness)]->setChecked(true);
    loading_ = was;
}

// The names must match the editor's mark keys letter by letter. These are written "Tyngd(1)" and
// "SelFasade(2)", unlike the object names "Tyngd_1" and "SelFasade_2".
void BuildPart::showMarks() {
    auto paint = [this](QWidget* w, const std::string& control) {
        // An empty style sheet takes the yellow away again.
        w->setStyleSheet(editor_.Marked(control) ? kYellow : "");
    };
    paint(name_, "Namn");
    for (int f = 0; f < BuildPartPresenter::FieldCount; ++f)
        paint(boxes_[static_cast<std::size_t>(f)], BuildPartPresenter::FieldName(static_cast<BuildPartPresenter::Field>(f)));
    for (int i = 0; i < 6; ++i) paint(surfaces_[static_cast<std::size_t>(i)], "SelFasade(" + std::to_string(i) + ")");
    for (int k = 0; k < 3; ++k) paint(tyngd_[static_cast<std::size_t>(k)], "Tyngd(" + std::to_string(k) + ")");
    // Follows the pending flag and not the yellow marks: a new angle turns its box yellow without
    // showing this label.
    changeObs_->setVisible(editor_.Pending());
}

void BuildPart::Change_Click(int i) {
    editor_.MarkPending();
    showMarks();
    const BuildPartPresenter::Services& s = editor_.services();
    // The callback gets a surface and a record number while the facade editor is still open. It
    // captures this window, which outlives the local `spec`.
    FasadeSpec spec(editor_.Arch(), FasadeSpecPresenter::Services{s.ui, s.text, s.hooks, s.decimalSign}, BuildPartPresenter::SurfaceKind(i),
                    editor_.FacadeToEdit(i), i,
                    [this](int surface, int record) {
                        // Records may have been added or renamed.
                        loading_ = true;
                        // The lists are refilled before the reference changes, so that the last
                        // SetData finds the row of a newly added record.
                        SetLists();
                        SetData();
                        loading_ = false;
                        editor_.SetFasadDataRefTemp(surface, record);
                        SetData();
                        showMarks();
                    },
                    this);
    // Blocks until the facade editor closes, so the refresh below sees its final records.
    spec.exec();
    // Records may have been added, renamed or deleted in there.
    loading_ = true;
    SetLists();
    SetData();
    loading_ = false;
    showMarks();
}

void BuildPart::Apply_Click() {
    // A successful save may have altered the values: a length of 0 becomes 0.2 and 2.5 storeys
    // become 2, so the boxes are filled again. After a refusal they keep what was typed, for the
    // user to correct.
    if (editor_.Apply()) SetData();
    showMarks();
}

void BuildPart::ok_Click() {
    // Refused: the message was shown and the edits stay in the window.
    if (!editor_.Ok()) {
        showMarks();
        return;
    }
    // The editor's Ok has already ended the edit. Hiding sends no close event, so closeEvent does
    // not end it a second time.
    hide();
}

// The window is kept for the next opening (which loads it anew), so that
// nothing it started can outlive it.
void BuildPart::cancel_Click() {
    editor_.Cancel();
    hide();
}

void BuildPart::closeEvent(QCloseEvent* event) {
    // The close box: as Cancel.
    editor_.Cancel();
    QDialog::closeEvent(event);
}

}  // namespace kd7
