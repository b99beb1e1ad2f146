/*
 * Binds the calculator's widgets to a presenter that holds the layer list and works out the
 * U-value. User signals call into the presenter, and edits that change the shown rows or result
 * then run refresh(), which rewrites them from the presenter's state; showing_ keeps that rewrite
 * from coming back as a row choice. OK turns the state into a route and hands it, with the working
 * list, to the opener's callback. Construction files pass through the presenter as well. Printing,
 * the sketch editor and the library editor do nothing until their setters have supplied what they
 * work on.
 */
#include "model/envelope/gui/uvalue/Uval_calc.h"

#include "base/Texts.h"
#include "model/envelope/gui/uvalue/Uval_calc_II.h"
#include "model/envelope/gui/uvalue/UvalueMenu.h"

#include "ui_Uval_calc.h"

#include "base/FormatPattern.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/uvalue/Edit_Uval.h"
#include "model/materials/Material.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "print/EnvelopePages.h"
#include "print/gui/PdfPrint.h"
#include "settings/ProgramSettings.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kd7 {

namespace {

// fromStdString reads UTF-8, which is also what toStdString writes, so å, ä and ö survive the trip
// in both directions.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Widgets are filled before their signals are connected, so the starting values do not call back
// into the presenter. The closing refresh() shows the rows, the current row's fields and the first
// result.
Uval_calc::Uval_calc(const LayerList& stored, const Material& library, ActiveEditor active,
                     UValueCalculatorPresenter::Services services, std::array<float, 4> walls,
                     std::function<void(const UValueRoute&, const LayerList&)> apply, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::Uval_calc>()), walls_(walls), apply_(std::move(apply)),
      ui_(services.ui) {
    // ui_ was bound in the initializer list, before `services` is moved from here. The presenter
    // has to exist before the captions, the menu and the material list, which read its texts and
    // its library.
    presenter_ = std::make_unique<UValueCalculatorPresenter>(stored, library, active, std::move(services));
    form_->setupUi(this);
    ApplyFormCaptions(*this, presenter_->text(),
                      {{"", 16120},           {"Ry_chk", 16121},        {"utomhus", 16122},   {"inomhus", 16123},
                       {"Ri_chk", 16124},     {"matlabel", 16125},      {"Tjockleks_frame", 3220},
                       {"Lambda_frame", 16127}, {"Editerad", 16128},    {"insert", 16129},    {"clearone", 16130},
                       {"clearall", 16131},   {"edits", 16132},         {"AirCondLabel", 16133},
                       {"Resultat_frame", 16134}, {"Chois_frame", 16135}, {"Var_0", 16136},   {"Var_1", 16137},
                       {"Var_2", 16138},      {"Var_3", 16139},         {"Var_4", 16140},     {"Var_5", 16141},
                       {"buidquit", 16},      {"quit", 5020}});
    buildMenu();
    UValueCalculatorPresenter& p = *presenter_;
    QTableWidget* t = form_->Vagg_Lista;
    t->setColumnCount(2);
    t->setRowCount(12);
    t->setHorizontalHeaderLabels(Captions(presenter_->text(), {{16125, "Material"}, {16142, "Tjocklek"}}));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are display only: refresh() replaces the items, so text typed into a cell would be
    // lost. Changes go through the fields for the current row.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    fillMaterials();
    // refresh() does not write these three texts, so they are filled once here and again only
    // where the presenter itself changes them, as after loading a construction.
    form_->Ry_value->setText(Q(p.ryText));
    form_->Ri_value->setText(Q(p.riText));
    form_->AirCondo->setText(Q(p.airText));
    form_->Ry_chk->setChecked(p.surfaceOn(false));
    form_->Ri_chk->setChecked(p.surfaceOn(true));
    QCheckBox* var[] = {form_->Var_0, form_->Var_1, form_->Var_2, form_->Var_3, form_->Var_4, form_->Var_5};
    for (int i = 0; i < 6; ++i) {
        var[i]->setChecked(p.targets[static_cast<std::size_t>(i)]);
        // toggled also fires on setChecked, unlike clicked. Preselect relies on this to carry its
        // ticks into the presenter's targets.
        connect(var[i], &QCheckBox::toggled, this,
                [this, i](bool on) { presenter_->targets[static_cast<std::size_t>(i)] = on; });
    }

    connect(t, &QTableWidget::currentCellChanged, this, [this](int r) {
        // setCurrentCell in refresh() emits this signal too; without the showing_ test the handler
        // would call refresh() from inside refresh(). A negative row means that the table has no
        // current cell.
        if (showing_ || r < 0) return;
        presenter_->selectRow(r);
        refresh();
    });
    // activated fires only on a user's choice, so setCurrentIndex in refresh() does not choose the
    // material again and reset a thickness the user has typed.
    connect(form_->MaterialLista, qOverload<int>(&QComboBox::activated), this, [this](int k) {
        presenter_->chooseMaterial(k - 1);
        refresh();
    });
    // textEdited, unlike textChanged, stays silent on setText, so the figure refresh() puts here
    // is not taken for typing.
    connect(form_->Aktuell_Tjocklek, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->thicknessTyped(s.toStdString());
        refresh();
    });
    connect(form_->Editerad, &QCheckBox::clicked, this, [this](bool on) { presenter_->setFixed(on); });
    connect(form_->Ry_chk, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->setSurface(false, on);
        refresh();
    });
    connect(form_->Ri_chk, &QCheckBox::clicked, this, [this](bool on) {
        presenter_->setSurface(true, on);
        refresh();
    });
    connect(form_->Ry_value, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->surfaceTyped(false, s.toStdString());
        refresh();
    });
    connect(form_->Ri_value, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->surfaceTyped(true, s.toStdString());
        refresh();
    });
    connect(form_->AirCondo, &QLineEdit::textEdited, this, [this](const QString& s) {
        presenter_->airText = s.toStdString();
        refresh();
    });
    connect(form_->insert, &QPushButton::clicked, this, [this] {
        presenter_->insertRow(form_->Vagg_Lista->currentRow());
        refresh();
    });
    connect(form_->clearone, &QPushButton::clicked, this, [this] {
        presenter_->removeCurrent();
        refresh();
    });
    connect(form_->clearall, &QPushButton::clicked, this, [this] {
        presenter_->removeAll();
        refresh();
    });
    connect(form_->edits, &QPushButton::clicked, this, [this] { openLibraryEditor(); });
    connect(form_->buidquit, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->quit, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
}

// Defined here because the header only forward declares Ui::Uval_calc, and the unique_ptr needs
// the complete type to delete it.
Uval_calc::~Uval_calc() = default;

QTableWidget* Uval_calc::rows() const { return form_->Vagg_Lista; }

// Shows the presenter's state and changes none of it, so it may run after any edit. It must follow
// fillMaterials(), whose clear() loses the list's position.
void Uval_calc::refresh() {
    showing_ = true;
    const UValueCalculatorPresenter& p = *presenter_;
    QTableWidget* t = form_->Vagg_Lista;
    for (int r = 0; r < 12; ++r) {
        // The table owns its items and deletes the one that setItem replaces, so making new ones
        // on each pass leaks nothing.
        t->setItem(r, 0, new QTableWidgetItem(Q(p.rowName(r))));
        t->setItem(r, 1, new QTableWidgetItem(Q(p.rowThickness(r))));
    }
    t->setCurrentCell(p.current, 0);
    // Element 0 is the outer surface, so row 0 is element 1 and row 11 is element 12.
    const LagerMaterialTyp& l = p.layers[static_cast<std::size_t>(p.current + 1)];
    // m is null for a row not in use, and also where the library has no entry for the number; the
    // conductivity field is then empty.
    const MaterialSpec* m = l.UserSet != 0 ? p.library().Entry(l.MaterialNr) : nullptr;
    form_->Aktuell_Lambda->setText(m ? Q(GeneralText(m->Lambda, p.decimalSign())) : QString());
    // Each keystroke in this field leads here. Writing the formatted figure back while the user
    // types would replace a half-typed number and move the cursor.
    if (!form_->Aktuell_Tjocklek->hasFocus())
        form_->Aktuell_Tjocklek->setText(l.UserSet != 0 ? Q(p.rowThickness(p.current)) : QString());
    form_->Editerad->setChecked(l.ThicknessFixed != 0);
    if (m) form_->MaterialLista->setCurrentIndex(l.MaterialNr + 1);
    // Visibility follows the check boxes, not the presenter, so code that changes the surfaces in
    // the presenter must set the boxes before calling refresh().
    form_->Ry_value->setVisible(form_->Ry_chk->isChecked());
    form_->Ri_value->setVisible(form_->Ri_chk->isChecked());
    form_->resultat->setText(Q(p.result().shown));
    showing_ = false;
}

// The callback runs before the dialog closes and gets the list itself, not only the route, so that
// the opener can store it. Cancel goes through reject() and never reaches the callback. walls_
// holds the facade values given at opening.
void Uval_calc::accept() {
    const UValueRoute r = presenter_->ok(fromCaller_, walls_);
    if (apply_) apply_(r, presenter_->layers);
    QDialog::accept();
}

namespace {

constexpr const char* kConstructionFilter = "Konstruktion (*.kdm)|*.kdm|Alla filer (*.*)|*.*";

}  // namespace

// Needs the presenter for its texts and the layout made by setupUi, which carries the menu bar.
// SetPrintout and SetSketch enable items created here, so it has to run in the constructor.
void Uval_calc::buildMenu() {
    // "Arkiv" over the window's grid.
    const Texts& text = presenter_->text();
    auto* bar = new QMenuBar(this);
    QMenu* archive = bar->addMenu(Caption(text, 16143, "Arkiv"));
    archive->setObjectName("MNUArkiv");
    QAction* load = archive->addAction(Caption(text, 16144, "Hämta konstruktion"));
    load->setObjectName("mnuLoad");
    QAction* save = archive->addAction(Caption(text, 16145, "Spara konstruktion"));
    save->setObjectName("Mnusave");
    archive->addSeparator();
    printMaterials_ = archive->addAction(Caption(text, 16146, "Skriv ut materiallista"));
    printMaterials_->setObjectName("PrintMaterialList");
    printMaterials_->setEnabled(false);
    archive->addSeparator();
    QAction* layered = archive->addAction(Caption(text, 16147, "Skiktad U-värdesberäkning"));
    layered->setObjectName("MNULayeredUValue");
    sketchItem_ = archive->addAction(Caption(text, 16148, "Alternativ meny"));
    sketchItem_->setObjectName("AlternativMeny");
    sketchItem_->setEnabled(false);
    connect(sketchItem_, &QAction::triggered, this, [this] {
        if (!sketch_) return;
        // The calculator stays open beside the drawing editor.
        auto* w = new Uval_calc_II(sketch_, presenter_->decimalSign(), &presenter_->library(), this, presenter_->text());
        // Each choice of the item makes a new window; this attribute frees it on closing instead
        // of keeping it until the calculator goes.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    layout()->setMenuBar(bar);
    // The layered editor stands on its own: its layers are its own and it hands nothing back.
    connect(layered, &QAction::triggered, this, [this] {
        auto* w = new UvalueMenu(ui_, presenter_->decimalSign(), this, presenter_->text());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });

    connect(save, &QAction::triggered, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = TextOrDefault(presenter_->text(), 16145, "Spara konstruktion");
        c.filter = TextOrDefault(presenter_->text(), 16149, kConstructionFilter);
        c.suggestedName = "*.kdm";
        const auto file = ui_.chooseFile(c);
        // No file or an empty path ends the command without a message.
        if (!file || file->empty()) return;
        std::filesystem::path target = *file;
        // Only a name without an extension gets one: "wall" becomes "wall.kdm", while "wall.txt"
        // stays as chosen.
        if (target.extension().empty()) target += ".kdm";
        saveConstruction(target);
    });
    connect(load, &QAction::triggered, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Open;
        c.title = TextOrDefault(presenter_->text(), 16144, "Hämta konstruktion");
        c.filter = TextOrDefault(presenter_->text(), 16149, kConstructionFilter);
        const auto file = ui_.chooseFile(c);
        if (!file || file->empty()) return;
        loadConstruction(*file);
    });
    connect(printMaterials_, &QAction::triggered, this, [this] {
        if (!printSettings_) return;
        ChoosePdfAndPrint(*printSettings_, ui_, TextOrDefault(presenter_->text(), 16852, "Materialtabell") + ".pdf",
                          TextOrDefault(presenter_->text(), 16152, "KD7 Materialtabell"),
                          [this](Printing& e) { PrintMaterialList(e, presenter_->library(), printForm_); });
    });
}

// The sketch is shared with the opener. A null one disables the item again.
void Uval_calc::SetSketch(std::shared_ptr<UValue_Class> sketch) {
    sketch_ = std::move(sketch);
    sketchItem_->setEnabled(sketch_ != nullptr);
}

// Collecting, encoding and writing all stand inside the try, so a std::exception from any of the
// three becomes a message and false.
bool Uval_calc::saveConstruction(const std::filesystem::path& file) {
    try {
        WriteFileAtomic(file, WriteConstructionFile(presenter_->constructionFile()));
        return true;
    } catch (const std::exception& e) {
        // A file that was not written is said; the old one is whole.
        ui_.message(TextOrDefault(presenter_->text(), 16150, "Konstruktionen kunde inte sparas:") + " " + e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
}

// The presenter is touched only once the bytes have been read, so a file that cannot be read
// leaves the layers and surfaces as they were.
bool Uval_calc::loadConstruction(const std::filesystem::path& file) {
    Bytes bytes;
    try {
        // A construction file is some 300 bytes; anything huge is no construction.
        bytes = ReadFileBytes(file, 1 << 20);
    } catch (const std::exception& e) {
        ui_.message(TextOrDefault(presenter_->text(), 16151, "Konstruktionen kunde inte läsas:") + " " + e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
    presenter_->loadConstruction(ReadConstructionFile(bytes));
    showing_ = true;
    // The boxes come before refresh(), which takes the visibility of the value fields from them.
    // setChecked and setText emit neither clicked nor textEdited, so the loaded surfaces are not
    // written back into the presenter.
    form_->Ry_chk->setChecked(presenter_->surfaceOn(false));
    form_->Ri_chk->setChecked(presenter_->surfaceOn(true));
    form_->Ry_value->setText(Q(presenter_->ryText));
    form_->Ri_value->setText(Q(presenter_->riText));
    showing_ = false;
    refresh();
    return true;
}

// Only the address of `settings` is kept, so it must outlive this window. A library editor gets
// the printout when it is opened, so one already open is not affected.
void Uval_calc::SetPrintout(ProgramSettings& settings, PageFormSources form) {
    printSettings_ = &settings;
    printForm_ = std::move(form);
    printMaterials_->setEnabled(true);
}

void Uval_calc::fillMaterials() {
    // The library in order: position k is material k − 1.
    const Material& library = presenter_->library();
    form_->MaterialLista->clear();
    for (int m = Material::kFirst; m < library.NrOfMaterials; ++m) {
        const MaterialSpec* s = library.Entry(m);
        // A missing entry still gets a blank item. Skipping it would shift the later ones, and
        // position k would no longer mean material k − 1.
        form_->MaterialLista->addItem(Q(s ? s->Name : std::string()));
    }
}

void Uval_calc::SetLibraryEditing(Material& library, std::function<void(const MaterialRenumbering&)> written) {
    // Only the library the rows are numbered in can be edited under them.
    if (&library != &presenter_->library()) return;
    editable_ = &library;
    libraryWritten_ = std::move(written);
    form_->edits->setEnabled(true);
}

// Replaces all six ticks, clearing those not in `targets`. Boxes that change report through
// toggled to the presenter; the others already agree with it.
void Uval_calc::Preselect(const UValueTargets& targets) {
    QCheckBox* var[] = {form_->Var_0, form_->Var_1, form_->Var_2, form_->Var_3, form_->Var_4, form_->Var_5};
    for (int i = 0; i < 6; ++i) var[i]->setChecked(targets[static_cast<std::size_t>(i)]);
}

Edit_Uval* Uval_calc::openLibraryEditor() {
    if (!editable_) return nullptr;
    // Finds an open editor by the object name given below and brings it forward, so two editors
    // never work on the same library from this window.
    if (auto* open = findChild<Edit_Uval*>("Edit_Uval")) {
        open->raise();
        return open;
    }
    MaterialTablePresenter::Services s{ui_, presenter_->text(), presenter_->decimalSign(), {}};
    auto* w = new Edit_Uval(*editable_, std::move(s), [this](const MaterialRenumbering& r) {
        // The rows are renumbered first, since refresh() looks them up by number. If material 5
        // has become 4, a row must hold 4 by then, and the list stands at position 5.
        r.apply(presenter_->layers);
        if (libraryWritten_) libraryWritten_(r);
        fillMaterials();
        refresh();
    }, this);
    w->setObjectName("Edit_Uval");
    if (printSettings_) w->SetPrintout(*printSettings_, printForm_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks input to the calculator while the library is being edited, so the rows cannot be
    // changed against numbers about to move. show() still returns at once, and the caller gets the
    // open editor.
    w->setWindowModality(Qt::WindowModal);
    // The list and the rows show the library as it now is (also after a restore and Cancel).
    connect(w, &QDialog::finished, this, [this] {
        fillMaterials();
        refresh();
    });
    w->show();
    return w;
}

}  // namespace kd7
