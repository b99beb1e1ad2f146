#include "analysis/gui/TotalSimpleWindow.h"
#include "platform/WordedError.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// A text of the program's language, with its values put in.
std::string Said(const ProjectSession& s, int n, std::string_view builtIn, std::initializer_list<std::string> values = {}) {
    return TextWith(s.services().text, n, builtIn, values);
}
}  // namespace

Total_Simple_Form::Total_Simple_Form(const TotalAnalyse_Simple_Class& keptAnalysis, ProjectSession& session, UserDialogs& ui,
                                     std::filesystem::path workFolder, std::function<float()> interestRate,
                                     QWidget* parent)
    : QDialog(parent), form_(keptAnalysis), session_(session), ui_(ui), work_(std::move(workFolder)),
      interest_(std::move(interestRate)) {
    setObjectName("Total_Simple_Form");
    setWindowTitle(QString::fromStdString(Said(session_, 9560, "Totalanalys")));
    auto* top = new QVBoxLayout(this);
    auto addButton = [this](QLayout* l, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        l->addWidget(b);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    QPushButton* ground = addButton(buttons, "Grund_Command", "Lagra aktuell simulering som grundutförande");
    QPushButton* variant = addButton(buttons, "NewMeasure", "Lägg tiil byggnad med åtgärd som en av flera varianter");
    QPushButton* fresh = addButton(buttons, "New", "Skapa ny totalanalys");
    QPushButton* change = addButton(buttons, "Command1", "Ändra i punkt som tidigare var lagrad");
    QPushButton* storePlace = addButton(buttons, "StoreFile", "Lagra byggnad som punkt i totalanalys");
    top->addLayout(buttons);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QString::fromUtf8("Namn på totalanalys"), this));
    auto* name = new QLineEdit(this);
    name->setObjectName("Name_Text_0");
    nameRow->addWidget(name);
    top->addLayout(nameRow);

    // The alternatives table.
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName("AlternitivList");
    table_->setHorizontalHeaderLabels({"Namn", "Besparing [kkr]", "Investering [kkr]", QString::fromUtf8("Nuvärde"),
                                       QString::fromUtf8("Internränta")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->hide();
    top->addWidget(table_);

    // The measure box.
    property_ = new QWidget(this);
    property_->setObjectName("Property");
    auto* pl = new QVBoxLayout(property_);
    fields_ = new QWidget(property_);
    auto* fl = new QFormLayout(fields_);
    auto field = [&](const char* objectName, const char* caption) {
        auto* e = new QLineEdit(fields_);
        e->setObjectName(objectName);
        fl->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    QLineEdit* mName = field("Name_Text_1", "Namn på åtgärd");
    QLineEdit* mDesc = field("Description_Text", "Beskrivning");
    QLineEdit* mCost = field("Investeringskostnads_Text", "Investeringskostnad för åtgärd  [kkr]");
    QLineEdit* mUpkeep = field("Maintenance_Text", "Ökad underhålls- kostnad som åtgärden medför [kkr]");
    QLineEdit* mLife = field("LifeTime_Text", "Livslängd [år]");
    pl->addWidget(fields_);
    auto* pb = new QHBoxLayout;
    QPushButton* okVariant = addButton(pb, "ok_1", "Ok");
    QPushButton* cancelVariant = addButton(pb, "Cancel_1", "Avbryt");
    pl->addLayout(pb);
    property_->hide();
    top->addWidget(property_);

    // The editing box.
    editBox_ = new QWidget(this);
    editBox_->setObjectName("Edit_Picture");
    auto* el = new QGridLayout(editBox_);
    el->addWidget(new QLabel(QString::fromUtf8("Välj plats i totalanalysen som nuvarane byggnad ska placers som."),
                             editBox_),
                  0, 0, 1, 4);
    places_ = new QListWidget(editBox_);
    places_->setObjectName("Nummer_List");
    el->addWidget(places_, 1, 0, 1, 4);
    auto* eb = new QHBoxLayout;
    QPushButton* kd7 = addButton(eb, "KD7", "Spara aktuell byggnad för denna åtgärd");
    QPushButton* del = addButton(eb, "Delete", "Ta bort");
    QPushButton* up = addButton(eb, "Upp_Command", "Flytta upp");
    QPushButton* down = addButton(eb, "Down_Command", "Flytta ned");
    QPushButton* okEdit = addButton(eb, "ok_0", "Ok");
    QPushButton* cancelEditButton = addButton(eb, "Cancel_0", "Avbryt");
    el->addLayout(eb, 2, 0, 1, 4);
    editBox_->hide();
    top->addWidget(editBox_);
    top->addStretch();

    auto* bar = new QMenuBar(this);
    top->setMenuBar(bar);
    QMenu* file = bar->addMenu("Arkiv");
    store_ = file->addAction("Lagra Totalanalys som fil");
    store_->setObjectName("MNUStore");
    load_ = file->addAction(QString::fromUtf8("Hämta Totalanalys från fil"));
    load_->setObjectName("MNU_Load");

    connect(ground, &QPushButton::clicked, this, [this] {
        form_.StoreGround(SimpleCalculationOf(session_.project()));
        button("NewMeasure")->show();
    });
    connect(variant, &QPushButton::clicked, this, [this] {
        form_.NewVariant();
        filling_ = true;
        box("Name_Text_1")->setText({});
        box("Description_Text")->setText({});
        box("Investeringskostnads_Text")->setText("0");
        box("Maintenance_Text")->setText("0");
        box("LifeTime_Text")->setText("50");
        filling_ = false;
        fields_->show();
        for (const char* n : {"ok_1", "Cancel_1"}) button(n)->show();
        property_->show();
    });
    connect(mName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_) return;
        if (editBox_->isVisible()) form_.SetPlaceField(0, S(t));
        else form_.variantName = S(t);
    });
    connect(mDesc, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_) return;
        if (editBox_->isVisible()) form_.SetPlaceField(1, S(t));
        else form_.variantDescription = S(t);
    });
    struct NumberBox {
        QLineEdit* box;
        std::string SimpleAnalysisForm::*text;
        int field;
    };
    for (NumberBox nb : {NumberBox{mCost, &SimpleAnalysisForm::variantInvestment, 2},
                         NumberBox{mUpkeep, &SimpleAnalysisForm::variantMaintenance, 3},
                         NumberBox{mLife, &SimpleAnalysisForm::variantLifeTime, 4}}) {
        connect(nb.box, &QLineEdit::textChanged, this, [this, nb](const QString& t) {
            if (filling_) return;
            if (editBox_->isVisible()) form_.SetPlaceField(nb.field, S(t));
            else form_.*nb.text = S(t);
        });
    }
    connect(okVariant, &QPushButton::clicked, this, [this] {
        if (editBox_->isVisible()) return;
        if (!form_.CanAddVariant()) return;
        if (const auto bad = form_.ConfirmVariant(SimpleCalculationOf(session_.project()), interest_ ? interest_() : 5)) {
            ui_.message(TextWith(session_.services().text, 19142,
                                 "Rutan \"%1\" innehåller inget tal; ingen variant har lagts till.", {*bad}),
                        Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
            return;
        }
        store_->setEnabled(true);
        load_->setEnabled(true);
        property_->hide();
        drawTable();
    });
    connect(cancelVariant, &QPushButton::clicked, this, [this] {
        if (editBox_->isVisible()) cancelEdit();
        else property_->hide();
    });
    connect(name, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!filling_) form_.SetName(S(t));
    });
    connect(fresh, &QPushButton::clicked, this, [this] {
        const int a = ui_.ask("Vill du spara aktuell totalanalys före skapandet av ny!", "Spara", Buttons::YesNoCancel,
                              AnswerYes);
        if (a == AnswerCancel) return;
        if (a == AnswerYes) store_->trigger();
        form_.NewAnalysis();
        showWorking();
        drawTable();
    });
    auto openEdit = [this](bool withNewPlace) {
        form_.OpenEdit(withNewPlace);
        fillPlaces();
        for (const char* n : {"Delete", "Upp_Command", "Down_Command", "KD7"}) button(n)->hide();
        fields_->hide();
        for (const char* n : {"ok_1", "Cancel_1"}) button(n)->hide();
        editBox_->show();
        store_->setEnabled(false);
        load_->setEnabled(false);
    };
    connect(storePlace, &QPushButton::clicked, this, [openEdit] { openEdit(true); });
    connect(change, &QPushButton::clicked, this, [openEdit] { openEdit(false); });
    connect(places_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!filling_ && i >= 0) choosePlace(i);
    });
    connect(kd7, &QPushButton::clicked, this, [this] { saveBuildingForPlace(); });
    connect(del, &QPushButton::clicked, this, [this] {
        const int i = form_.chosen();
        if (i <= 0) return;
        if (!ui_.yes(form_.DeleteQuestion(i), "Ta bort", false)) return;
        const int next = form_.Delete(i);
        fillPlaces();
        places_->setCurrentRow(next);
    });
    auto move = [this](bool upwards) {
        const int i = form_.chosen();
        if (!(upwards ? form_.MoveUp(i) : form_.MoveDown(i))) return;
        for (const char* n : {"Delete", "Upp_Command", "Down_Command"}) button(n)->hide();
        fields_->hide();
        fillPlaces();
    };
    connect(up, &QPushButton::clicked, this, [move] { move(true); });
    connect(down, &QPushButton::clicked, this, [move] { move(false); });
    connect(okEdit, &QPushButton::clicked, this, [this] {
        form_.OkEdit();
        editBox_->hide();
        property_->hide();
        store_->setEnabled(true);
        load_->setEnabled(true);
        drawTable();
        emit kept(form_.analysis());
    });
    connect(cancelEditButton, &QPushButton::clicked, this, [this] { cancelEdit(); });
    connect(store_, &QAction::triggered, this, [this] {
        FileChoice c;
        c.mode = FileChoice::Mode::Save;
        c.title = "Spara totalanalys";
        c.filter = "Totalfil (*.tos)|*.tos|Alla filer (*.*)|*.*";
        c.suggestedName = "*.tos";
        if (const auto f = ui_.chooseFile(c)) storeToFile(*f);
    });
    connect(load_, &QAction::triggered, this, [this] {
        FileChoice c;
        c.title = "Hämta Totalanalys";
        c.filter = "Totalfil (*.tos)|*.tos|Alla filer (*.*)|*.*";
        c.suggestedName = "*.tos";
        if (const auto f = ui_.chooseFile(c)) loadFromFile(*f);
    });
    showWorking();
    resize(900, 600);
}

QPushButton* Total_Simple_Form::button(const char* name) const { return findChild<QPushButton*>(name); }
QLineEdit* Total_Simple_Form::box(const char* name) const { return findChild<QLineEdit*>(name); }

void Total_Simple_Form::showWorking() {
    filling_ = true;
    box("Name_Text_0")->setText(Q(form_.analysis().Name));
    filling_ = false;
    button("NewMeasure")->setVisible(form_.CanAddVariant());
}

void Total_Simple_Form::drawTable() {
    const auto rows = form_.Rows();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SimpleAnalysisRow& row = rows[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* t : {&row.name, &row.saving, &row.investment, &row.presentValue, &row.internalRate})
            table_->setItem(r, c++, new QTableWidgetItem(Q(*t)));
    }
    table_->setVisible(!rows.empty());
}

void Total_Simple_Form::fillPlaces() {
    filling_ = true;
    places_->clear();
    for (const std::string& e : form_.EditEntries()) places_->addItem(Q(e));
    places_->setCurrentRow(-1);
    filling_ = false;
}

void Total_Simple_Form::choosePlace(int i) {
    const SimplePlaceView v = form_.Choose(i);
    button("Delete")->setVisible(v.deleteShown);
    button("Upp_Command")->setVisible(v.upShown);
    button("Down_Command")->setVisible(v.downShown);
    button("KD7")->setVisible(v.kd7Shown);
    filling_ = true;
    box("Name_Text_1")->setText(Q(v.name));
    box("Description_Text")->setText(Q(v.description));
    box("Investeringskostnads_Text")->setText(Q(v.investment));
    box("Maintenance_Text")->setText(Q(v.maintenance));
    box("LifeTime_Text")->setText(Q(v.lifeTime));
    filling_ = false;
    for (const char* n : {"Investeringskostnads_Text", "Maintenance_Text", "LifeTime_Text"})
        box(n)->setEnabled(v.allFieldsShown);
    fields_->show();
    property_->show();
}

void Total_Simple_Form::saveBuildingForPlace() {
    const auto file = form_.PlaceFile(work_);
    if (!file) {
        ui_.message(TextOrDefault(session_.services().text, 19143,
                                  "Totalanalysens namn kan inte bli ett mappnamn: skriv ett namn utan \"/\", \"\\\" och \":\"."),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) {
        ui_.message(TextWith(session_.services().text, 19144, "Mappen %1 kan inte skapas.", {file->parent_path().string()}),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    session_.WriteCopyTo(*file);
}

void Total_Simple_Form::cancelEdit() {
    bool keep = false;
    if (form_.editChanged())
        keep = ui_.yes("Ändringarna kommer att försvinna. Vill du spara dessa?", "Ändringar", true);
    form_.CancelEdit(keep);
    if (keep) showWorking();
    editBox_->hide();
    property_->hide();
    store_->setEnabled(true);
    load_->setEnabled(true);
    drawTable();
}

void Total_Simple_Form::storeToFile(const std::filesystem::path& file) {
    try {
        WriteFileAtomic(file, WriteSimpleList(form_.analysis(), ReadWorkFiles(work_)));
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19145, "Totalanalysen kunde inte sparas: %1", {ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"),
                    MessageIcon::Warning);
    }
}

void Total_Simple_Form::loadFromFile(const std::filesystem::path& file) {
    SimpleListFile read;
    try {
        read = ReadSimpleList(ReadFileBytes(file));
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19146, "Filen %1 kan inte läsas som totalanalys: %2",
                         {file.string(), ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"), MessageIcon::Warning);
        return;
    }
    if (form_.analysis().Measures_NrOf() > 0 &&
        !ui_.yes(Said(session_, 19147, "Den öppna totalanalysen och arbetsfilerna i %1 ersätts av filens. Vill du fortsätta?",
                      {work_.string()}),
                 Said(session_, 9560, "Totalanalys"), false))
        return;
    try {
        ReplaceWorkFiles(work_, read.files);
    } catch (const KD7Error& e) {
        ui_.message(Said(session_, 19148, "Arbetsfilerna kunde inte skrivas: %1", {ReasonIn(e, session_.services().text)}),
                    Said(session_, 9560, "Totalanalys"),
                    MessageIcon::Warning);
        return;
    }
    form_.TakeRead(read.list);
    showWorking();
    drawTable();
}

}  // namespace kd7
