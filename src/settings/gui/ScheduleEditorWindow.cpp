/*
 * Runs the dialog in which one day's schedule is edited through a list, a graph and a set of tool
 * frames. The schedule lives in model_; handlers turn what the widgets hold into calls on it, show
 * a refusal as a numbered text, and otherwise call Fill, which rebuilds the view from the model.
 * The tool frames share the window's space, so opening one hides the others, and archiveAction_
 * remembers which archive task its Ok button is to carry out. When the user accepts, the edited
 * model goes to the accepted callback before the dialog closes. The two free functions at the end
 * open the dialog for a fan and tie its template folder to a stored setting.
 */
#include "settings/gui/ScheduleEditorWindow.h"

#include "base/UnitTexts.h"
#include "platform/Errors.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/folders/Adress.h"
#include "settings/gui/ScheduleRowGrid.h"
#include "ui_ScheduleEditorWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QMouseEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A typed number with either decimal sign; what is no number counts as 0.
float Num(const QLineEdit* e) {
    float v = 0;
    return ScheduleEditModel::ParseValue(e->text().toStdString(), v) ? v : 0.0f;
}

}  // namespace

ScheduleEditorWindow::ScheduleEditorWindow(ScheduleEditModel model, UserDialogs& ui,
                                           kd7::Texts text, QWidget* parent, char decimalSign)
    : QDialog(parent), model_(std::move(model)), ui_(ui), text_(std::move(text)),
      form_(std::make_unique<Ui::ScheduleEditorWindow>()) {
    // figure() takes the decimal sign from the model, so the sign is set before the flow labels
    // below are written.
    model_.SetDecimalSign(decimalSign);
    form_->setupUi(this);
    translate();
    setWindowTitle(Q(model_.Caption(text_)));
    // A fan runs in states: chosen from a list, not typed.
    const bool fan = model_.IsFan();
    form_->Varde->setVisible(!fan);
    form_->FanState->setVisible(fan);
    if (fan) {
        const Shema& s = model_.Working();
        const auto state = [this](float v) { return Q(model_.ValueText(v, text_)); };
        // The item data are the state values themselves: 0, 0.5 and 1. typedValue reads them back,
        // and the row handler searches by them. Half speed is listed only for a fan with two
        // speeds.
        form_->FanState->addItem(state(0), 0.0);
        if (model_.TwoSpeeds()) form_->FanState->addItem(state(0.5f), 0.5);
        form_->FanState->addItem(state(1), 1.0);
        // Starts at the last item, which is full speed whether the list has two or three states.
        form_->FanState->setCurrentIndex(form_->FanState->count() - 1);
        const auto flow = [this](float f) { return figure(QString::number(f, 'g', 4).toStdString()); };
        form_->Label12->setText(state(1) + ": " + flow(s.VagHel) + " " + kAirFlowPerAreaUnit);
        if (model_.TwoSpeeds()) form_->Label13->setText(state(0.5f) + ": " + flow(s.VagHalv) + " " + kAirFlowPerAreaUnit);
    }
    form_->Lista->horizontalHeader()->setStretchLastSection(true);
    form_->Lista->verticalHeader()->setVisible(false);
    // The error and help boxes close themselves after a second.
    for (auto [box, timer, colour] : {std::tuple{form_->ErrorViewSh, &errorTimer_, QColor(255, 192, 192)},
                                      std::tuple{form_->HelpRuta, &helpTimer_, QColor(255, 255, 192)}}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Window, colour);
        box->setPalette(p);
        box->hide();
        timer->setSingleShot(true);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, box, &QWidget::hide);
    }
    // Mouse events on the graph now pass through eventFilter before the graph widget sees them.
    form_->GrafFolder->installEventFilter(this);
    connect(form_->LaggTill, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(form_->TaBort, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(form_->Sortera, &QPushButton::clicked, this, [this] { Sort_Click(); });
    // A value typed into the list acts on its row; the list is refilled
    // after the edit has ended.
    connect(form_->Lista, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only column 1 holds values. Fill also writes cells, but it blocks the list's signals, so
        // this runs for the user's edits and not for a refill.
        if (item->column() != 1) return;
        float v = 0;
        const bool read = ScheduleEditModel::ParseValue(item->text().toStdString(), v);
        if (!read)
            error(9257);
        else if (const int refused = model_.SetRowValue(item->row(), v))
            error(refused);
        // Runs after a refusal too, which puts the model's value back in place of the rejected
        // text. With the dialog as context the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { Fill(); });
    });
    form_->Namn->setText(Q(model_.Working().Namn));
    connect(form_->Namn, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.Working().Namn = t.toStdString(); });
    connect(form_->OK_knapp, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(form_->cancel_knapp, &QPushButton::clicked, this, [this] { reject(); });
    // The raw fields follow the selected row.
    connect(form_->Lista, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Rows run from 0 to Ntal() + 1. With 3 changes there are rows 0 to 4: midnight, the three
        // changes and the end of day at 1440 minutes. Row -1 means that no cell is current.
        if (row < 0 || row > model_.Ntal() + 1) return;
        const float time = row == model_.Ntal() + 1 ? 1440.0f : model_.Time(row);
        form_->Tid->setText(Q(ScheduleEditModel::Klockslag(time)));
        form_->Varde->setText(Q(model_.Shown(model_.Value(row))));
        // The values 0, 0.5 and 1 are exact in both float and double, so the search can compare
        // them directly. A value that is no listed state leaves the choice as it was.
        const int state = form_->FanState->findData(static_cast<double>(model_.Value(row)));
        if (state >= 0) form_->FanState->setCurrentIndex(state);
    });
    connect(form_->Lista, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The test keeps a move within the selected row, such as from time to value, from calling
        // Select again.
        if (row != selected_) Select(row);
    });
    // The order matters. buildRowGrid makes the window taller, and buildRowEntry places its boxes
    // from the new bottom edge. buildModeButtons comes last because it ends in a Fill, which uses
    // the grid, the remove button and the read-out.
    buildSideFrames();
    buildRowGrid();
    buildOptionBoxes();
    buildViewMenu();
    buildRowEntry();
    buildReadOut();
    buildRemovePanel();
    buildModeButtons();
    Fill();
}

// Each widget's present caption is handed over as the fallback, so this must run after setupUi. It
// also comes before the constructor writes the fan's flow labels, which are not form texts.
void ScheduleEditorWindow::translate() {
    // The form's own words are the Swedish ones; each takes the chosen
    // language's text where the language has one.
    const auto said = [this](int n, const QString& builtIn) {
        return Q(TextOrDefault(text_, n, builtIn.toStdString()));
    };
    const auto set = [&](auto* w, int n) { w->setText(said(n, w->text())); };
    const auto title = [&](QGroupBox* g, int n) { g->setTitle(said(n, g->title())); };
    for (auto [w, n] : std::initializer_list<std::pair<QAbstractButton*, int>>{
             {form_->LaggTill, 9254}, {form_->TaBort, 9255}, {form_->Sortera, 9256}, {form_->Mall, 19550},
             {form_->Verktyg, 19551}, {form_->Add_l, 19552}, {form_->Sub_l, 19553}, {form_->OK_knapp, 16},
             {form_->cancel_knapp, 10092}, {form_->FrType_0, 5555}, {form_->FrType_1, 2288},
             {form_->FrType_2, 2292}, {form_->FrType_3, 2296}, {form_->Frar_1, 797}, {form_->Frar_2, 796},
             {form_->MaxVAuto, 19566}, {form_->integrera, 19579}})
        set(w, n);
    for (QAbstractButton* ok : {form_->Arkiv_ok, form_->fr_ok, form_->op_ok, form_->scal_ok, form_->m_ok})
        ok->setText(said(596, "&Ok"));
    for (QAbstractButton* cancel :
         {form_->Arkiv_cancel, form_->fr_cancel, form_->op_cancel, form_->scal_cancel, form_->m_cancel})
        cancel->setText(said(9227, "&Avbryt"));
    for (auto [l, n] : std::initializer_list<std::pair<QLabel*, int>>{
             {form_->TidLabel, 1048}, {form_->VardeLabel, 2303}, {form_->NamnLabel, 4141},
             {form_->Frame_SameYear, 9809}, {form_->Fr_no_gr, 9808}, {form_->scalC_0, 19568},
             {form_->scalC_1, 19569}, {form_->scalC_2, 19570}, {form_->scalC_3, 19569}, {form_->scalC_4, 19572},
             {form_->scalC_5, 19569}, {form_->monster_l, 19573}, {form_->Kl1_l, 19574}, {form_->pasl_l, 19575},
             {form_->Del1_l, 19576}, {form_->Del2_l, 19577}, {form_->SekvTid_l, 19578}, {form_->EffPa_l, 2679},
             {form_->Label10_0, 2299}, {form_->Label10_2, 2300}, {form_->Label10_1, 2301}, {form_->Label11, 9810},
             {form_->twv_l, 17904}})
        set(l, n);
    form_->Arkiv_info->clear();  // says what the archive holds once it opens
    title(form_->Framerum, 9371);
    title(form_->Frametyp, 9181);
    title(form_->Framear, 19564);
    title(form_->MaxVFr, 19565);
    title(form_->Sh_Sh_0, 19567);
    title(form_->Sh_Sh_1, 19571);
    form_->Lista->setHorizontalHeaderLabels({said(1048, "Tid"), said(2303, "Värde")});
}

// Wires the menus and the tool frames. Each menu action gets an object name, by which
// refreshArchiveMenu later finds the ones it turns on and off.
void ScheduleEditorWindow::buildSideFrames() {
    const auto act = [this](QMenu* menu, const char* name, int n, const char* caption, auto slot) {
        QAction* a = menu->addAction(Q(TextOrDefault(text_, n, caption)));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto* arch = new QMenu(this);
    arch->setObjectName("MNU_Arch");
    act(arch, "MNU_Arch_New", 19554, "Nytt schema", [this] { NewSchedule(); });
    // The number selects the branch in ArchiveOk: 5 loads a template, 1 stores a new one, 2
    // overwrites the chosen one and 3 deletes it.
    act(arch, "MNU_Arch_Loa_Mall", 19555, "Läs in mall", [this] { OpenArchive(5); });
    act(arch, "MNU_Arch_Sto_Mall_new", 19556, "Spara som ny mall", [this] { OpenArchive(1); });
    act(arch, "MNU_Arch_Sto_Mall", 19557, "Spara över mall", [this] { OpenArchive(2); });
    act(arch, "MNU_Arch_Del", 19558, "Ta bort mall", [this] { OpenArchive(3); });
    act(arch, "MNU_Arch_Loa_lok", 19559, "Hämta lagrat schema", [this] { OpenPicker(); });
    act(arch, "MNU_Arch_Loa_Mall_file", 19560, "Läs in mallfil...", [this] { LoadTemplateFile(); });
    act(arch, "MNU_Arch_Stoa_Mall_file", 19561, "Spara mallfil...", [this] { StoreTemplateFile(); });
    form_->Mall->setMenu(arch);
    auto* tools = new QMenu(this);
    tools->setObjectName("MNU_tools");
    // A fan runs in states only: rescaling would give values that are none.
    act(tools, "MNU_tools_scal", 19562, "Skala om", [this] { OpenScale(); })->setEnabled(!model_.IsFan());
    act(tools, "MNU_tools_insert", 19563, "Infoga mönster", [this] { OpenPattern(); });
    act(tools, "MNU_Options_op", 314, "Inställningar", [this] { OpenOptions(); });
    form_->Verktyg->setMenu(tools);
    connect(form_->Add_l, &QPushButton::clicked, this, [this] { AddLast(); });
    connect(form_->Sub_l, &QPushButton::clicked, this, [this] { SubLast(); });

    // The archive.
    connect(form_->Effekttyp, &QListWidget::currentRowChanged, this, [this](int k) {
        // The row is -1 when nothing is chosen. List rows count from 0 and templates from 1, so
        // row 0 is GShema(1).
        if (k < 0 || k >= model_.Archive().G_Antal) return;
        const Shema& t = model_.Archive().GShema(k + 1);
        form_->mall_nr->setText(QString::number(k + 1));
        form_->exempel2_namn->setText(Q(t.Namn));
        form_->exempel2->show();
        // The picture is refreshed only when Draw reports that it drew something.
        if (preview(t).Draw(form_->exempel2->surface(), text_)) form_->exempel2->refresh();
        form_->Arkiv_ok->setEnabled(true);
    });
    connect(form_->Effekttyp, &QListWidget::itemDoubleClicked, this, [this] { ArchiveOk(); });
    connect(form_->EffekttypText, &QLineEdit::textEdited, form_->exempel2_namn, &QLabel::setText);
    connect(form_->Arkiv_ok, &QPushButton::clicked, this, [this] { ArchiveOk(); });
    connect(form_->Arkiv_cancel, &QPushButton::clicked, this, [this] { ArchiveCancel(); });
    form_->Arkiv_ok->setEnabled(false);

    // The picker.
    for (QRadioButton* b : {form_->FrType_0, form_->FrType_1, form_->FrType_2, form_->FrType_3})
        connect(b, &QRadioButton::clicked, this, [this] {
            // Setting the text already runs PickerChanged through textChanged. The call after it
            // is still needed, because the kind has changed even when the room number has not.
            if (pickKind() == 0 && form_->Frrum->text().trimmed() == "0") form_->Frrum->setText("1");
            PickerChanged();
        });
    for (QRadioButton* b : {form_->Frar_1, form_->Frar_2})
        connect(b, &QRadioButton::clicked, this, [this] { PickerChanged(); });
    const auto room = [this](int step) {
        const int r = static_cast<int>(Num(form_->Frrum)) + step;
        // The step buttons stay within 1 and the number of room types: with 3 types, up from 3
        // stays at 3. The inner max keeps the upper limit from falling below the lower one, which
        // std::clamp does not allow, when there are no room types.
        form_->Frrum->setText(QString::number(std::clamp(r, 1, std::max(1, model_.Key().roomTypes))));
    };
    connect(form_->frrum_Up, &QPushButton::clicked, this, [room] { room(1); });
    connect(form_->frrum_Ned, &QPushButton::clicked, this, [room] { room(-1); });
    connect(form_->Frrum, &QLineEdit::editingFinished, this, [this] {
        // Once typing ends the number is cut to a whole one from 0 to 99: 120 becomes 99, and text
        // that is no number becomes 0. This range is wider than that of the step buttons.
        form_->Frrum->setText(QString::number(std::clamp(static_cast<int>(Num(form_->Frrum)), 0, 99)));
    });
    connect(form_->Frrum, &QLineEdit::textChanged, this, [this] { PickerChanged(); });
    connect(form_->fr_ok, &QPushButton::clicked, this, [this] { PickerOk(); });
    connect(form_->fr_cancel, &QPushButton::clicked, this, [this] {
        form_->FR->hide();
        Fill();
    });

    // The scale tool.
    connect(form_->scal_ok, &QPushButton::clicked, this, [this] { ScaleOk(); });
    connect(form_->scal_cancel, &QPushButton::clicked, this, [this] {
        form_->scal->hide();
        Fill();
    });

    // The pattern tool: each box redraws the preview.
    for (QLineEdit* e : {form_->Kl1, form_->pasl, form_->SekvTid_0, form_->SekvTid_1, form_->Eff_0, form_->Eff_1})
        connect(e, &QLineEdit::textChanged, this, [this] { DrawPattern(); });
    for (auto column : {std::array{form_->Fan_a_1_0, form_->Fan_a_1_1, form_->Fan_a_1_2},
                        std::array{form_->Fan_a_2_0, form_->Fan_a_2_1, form_->Fan_a_2_2}}) {
        // A button group is exclusive by default, so the three check boxes of a column behave as
        // one choice. Each column has its own group, which lets the two states of the pattern be
        // chosen separately.
        auto* group = new QButtonGroup(this);
        for (QCheckBox* c : column) {
            group->addButton(c);
            connect(c, &QCheckBox::toggled, this, [this] { DrawPattern(); });
        }
    }
    connect(form_->m_ok, &QPushButton::clicked, this, [this] { PatternOk(); });
    connect(form_->m_cancel, &QPushButton::clicked, this, [this] {
        form_->monster->hide();
        Fill();
    });

    // The options: only what the user types acts.
    connect(form_->maxv, &QLineEdit::textEdited, this, [this] {
        // Typing a maximum switches the automatic one off. setChecked gives no clicked signal, so
        // the handler below does not run and the model's flag has to be cleared here as well.
        model_.Working().MaxEVärde = Num(form_->maxv);
        form_->MaxVAuto->setChecked(false);
        model_.Working().MaxEVärdeAuto = 0;
    });
    connect(form_->MaxVAuto, &QCheckBox::clicked, this,
            [this](bool on) { model_.Working().MaxEVärdeAuto = on ? 1 : 0; });
    connect(form_->op_ok, &QPushButton::clicked, this, [this] { OptionsOk(); });
    connect(form_->op_cancel, &QPushButton::clicked, form_->Op, &QWidget::hide);

    hideFrames();
    refreshArchiveMenu();
}

// Called before a tool frame or the remove panel is shown, so that no two of these five frames are
// open together. The remove panel is not in the list and is closed by CloseRemovePanel.
void ScheduleEditorWindow::hideFrames() {
    for (QWidget* f : {form_->Arkiv, form_->FR, form_->Op, form_->scal, form_->monster}) f->hide();
}

// Deleting, loading and overwriting need a template to act on; storing a new one does not and
// stays available. Called again whenever ArchiveOk has finished, as the count may have changed.
void ScheduleEditorWindow::refreshArchiveMenu() {
    const bool any = model_.Archive().G_Antal != 0;
    for (const char* name : {"MNU_Arch_Del", "MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall"})
        if (auto* a = findChild<QAction*>(name)) a->setEnabled(any);
}

// Expects a number already formatted with a point and swaps in the model's sign: with a comma,
// "12.5" becomes "12,5".
QString ScheduleEditorWindow::figure(std::string shown) const {
    std::replace(shown.begin(), shown.end(), '.', model_.DecimalSign());
    return Q(shown);
}

// Wraps another schedule in a model of its own, with the same key and decimal sign, so that a
// template or a picked schedule can be drawn in a small picture while model_ keeps the one being
// edited.
ScheduleEditModel ScheduleEditorWindow::preview(const Shema& s) const {
    ScheduleEditModel m(s, model_.Key());
    m.SetDecimalSign(model_.DecimalSign());
    return m;
}

// An empty text counts as missing and gives way to the fallback.
std::string ScheduleEditorWindow::textOr(int n, const char* fallback) const {
    std::string t = text(n);
    return t.empty() ? std::string(fallback) : t;
}

// Prepares the archive frame for one task and remembers it for ArchiveOk. The texts, the state of
// the list and the preview all depend on the action.
void ScheduleEditorWindow::OpenArchive(int action) {
    archiveAction_ = action;
    ShemaGrupp& archive = model_.Archive();
    const int n = archive.G_Antal;
    const int end = action == 5 ? 2340 : action == 2 ? 2355 : 2338;
    const char* endFallback = action == 5 ? " mallar. Välj den mall som ska läsas in."
                              : action == 2 ? " mallar. Välj den mall som ska ersättas." : " mallar.";
    // The sentence is put together from three parts. With 12 templates, action 3 and the built-in
    // words it reads "Arkivet innehåller 12 mallar."
    form_->Arkiv_info->setText(Q(textOr(2337, "Arkivet innehåller ") + std::to_string(n) + textOr(end, endFallback)));
    const int instruction = action == 5 ? 2341 : action == 1 ? 2357 : action == 2 ? 2356 : 2339;
    form_->Arkiv_text->setText(Q(text(instruction)));
    {
        // Clearing and refilling the list could move its current row, which would run the preview
        // handler in the middle of the rebuild.
        const QSignalBlocker block(form_->Effekttyp);
        form_->Effekttyp->clear();
        for (int k = 1; k <= n; ++k) form_->Effekttyp->addItem(Q(archive.GShema(k).Namn));
    }
    // A new template replaces none of the old ones, so for action 1 the list can be read but not
    // chosen from. The name is typed instead, starting from the schedule's own.
    form_->Effekttyp->setEnabled(action != 1);
    form_->Arkiv_message->clear();
    form_->exempel2->setVisible(action == 1);
    if (action == 1) {
        form_->Arkiv_ok->setEnabled(true);
        form_->exempel2_namn->setText(Q(model_.Working().Namn));
        form_->EffekttypText->setText(Q(model_.Working().Namn));
        if (model_.Draw(form_->exempel2->surface(), text_)) form_->exempel2->refresh();
    } else {
        form_->exempel2_namn->clear();
        // Overwriting needs a target: the button comes on when the user chooses a row.
        if (action == 2) form_->Arkiv_ok->setEnabled(false);
    }
    hideFrames();
    form_->Arkiv->show();
    form_->Arkiv->raise();
}

// Carries out the task set by OpenArchive. A refusal, a "no" or a missing choice returns at once
// and leaves the frame open; the other paths reach the end, where the button is turned off, the
// menu brought up to date and the frame closed.
void ScheduleEditorWindow::ArchiveOk() {
    ShemaGrupp& archive = model_.Archive();
    const int k = form_->Effekttyp->currentRow();
    const std::string name = form_->EffekttypText->text().toStdString();
    switch (archiveAction_) {
        case 1:
            if (const int refused = StoreNewTemplate(archive, model_.Working(), name)) {
                QApplication::beep();
                form_->Arkiv_message->setText(Q(text(refused)));
                return;
            }
            // Follows each change made to the archive itself: storing, overwriting and deleting.
            // The loading branch does not call it.
            model_.ArchiveChanged();
            break;
        case 2:
            if (k < 0 || k >= archive.G_Antal) return;
            StoreOverTemplate(archive, k + 1, model_.Working(), name);
            model_.ArchiveChanged();
            break;
        case 3: {
            if (k < 0 || k >= archive.G_Antal) return;
            const std::string question =
                textOr(2282, "Vill du ta bort mallen ") + archive.GShema(k + 1).Namn + textOr(2283, " ur arkivet?");
            if (!ui_.yes(question, "", false)) return;  // the frame stays open
            DeleteTemplate(archive, k + 1);
            model_.ArchiveChanged();
            break;
        }
        case 5: {
            if (k < 0 || k >= archive.G_Antal) return;
            std::string namn = form_->Namn->text().toStdString();
            // The text of the name field goes in, and what LoadTemplate leaves in namn goes back
            // to the field. setText gives no textEdited signal, so that line does not write the
            // name into the model.
            if (const int refused = model_.LoadTemplate(k + 1, namn)) {
                QApplication::beep();
                form_->Arkiv_message->setText(Q(text(refused)));
                return;
            }
            form_->Namn->setText(Q(namn));
            break;
        }
        case 0:
        case 4: break;
        default: QApplication::beep(); break;
    }
    form_->Arkiv_ok->setEnabled(false);
    refreshArchiveMenu();
    ArchiveCancel();
}

void ScheduleEditorWindow::ArchiveCancel() {
    form_->Arkiv->hide();
    Fill();
}

void ScheduleEditorWindow::NewSchedule() {
    // No case in ArchiveOk has this number, so Ok in an archive frame still open would only beep
    // and close it.
    archiveAction_ = -1;
    // A fan schedule stays one: its states keep their flows.
    const Shema old = model_.Working();
    Shema fresh;
    // Only the fan flag, the flows and the settings for the largest value are carried over. Times,
    // values and the name come from a newly made Shema.
    if (old.Vag) {
        fresh.Vag = true;
        fresh.VagHel = old.VagHel;
        fresh.VagHalv = old.VagHalv;
        fresh.VagHygDag = old.VagHygDag;
        fresh.VagHygNatt = old.VagHygNatt;
        fresh.UppEVärde = old.UppEVärde;
        fresh.MaxEVärdeAuto = old.MaxEVärdeAuto;
        fresh.MaxEVärde = old.MaxEVärde;
    }
    model_.Working() = fresh;
    form_->Namn->setText(Q(fresh.Namn));
    Fill();
}

// Kind 1 is also the answer when no button is ticked.
int ScheduleEditorWindow::pickKind() const {
    if (form_->FrType_0->isChecked()) return 0;
    if (form_->FrType_2->isChecked()) return 2;
    if (form_->FrType_3->isChecked()) return 3;
    return 1;
}

void ScheduleEditorWindow::OpenPicker() {
    archiveAction_ = 4;
    hideFrames();
    form_->Framerum->setVisible(pickKind() != 0 && model_.Key().roomTypes > 1);
    form_->FR->show();
    form_->FR->raise();
    // Must follow show(), because PickerChanged returns at once while the frame is hidden.
    PickerChanged();
}

// Asks the model which schedule the present choices lead to and shows it. Runs at each change of
// kind, year or room, so the Ok button is on only while a schedule is found.
void ScheduleEditorWindow::PickerChanged() {
    if (form_->FR->isHidden()) return;
    const int room = static_cast<int>(Num(form_->Frrum));
    const SchedulePick pick = model_.Pick(pickKind(), form_->Frar_2->isChecked() ? 2 : 1, room);
    form_->Framerum->setVisible(pick.roomShown);
    form_->Frame_SameYear->setVisible(pick.sameYear);
    // pick.schedule is used only past this test. The old name is cleared here, and the notice is
    // raised over the frame's other widgets.
    if (!pick.found) {
        form_->Fr_no_gr->show();
        form_->Fr_no_gr->raise();
        form_->fr_ok->setEnabled(false);
        form_->Fr_g_text->clear();
        return;
    }
    form_->Fr_no_gr->hide();
    form_->fr_ok->setEnabled(true);
    form_->Fr_g_text->setText(Q(pick.schedule->Namn));
    if (preview(*pick.schedule).Draw(form_->exempel->surface(), text_)) form_->exempel->refresh();
}

// Hands over the same three choices that PickerChanged reads, so the schedule taken is looked up
// by what the user sees chosen.
void ScheduleEditorWindow::PickerOk() {
    if (const int refused =
            model_.TakePick(pickKind(), form_->Frar_2->isChecked() ? 2 : 1, static_cast<int>(Num(form_->Frrum)))) {
        QApplication::beep();
        return error(refused);  // the picker stays open
    }
    form_->Namn->setText(Q(model_.Working().Namn));
    form_->FR->hide();
    Fill();
}

void ScheduleEditorWindow::LoadTemplateFile() {
    archiveAction_ = 6;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = textOr(2344, "Läs in schemamall");
    choice.filter = textOr(2342, "Schemamallar (*.bsm)|*.bsm|Alla filer (*.*)|*.*");
    choice.folder = templateFolder;
    choice.suggestedName = "*.bsm";
    const auto path = ui_.chooseFile(choice);
    if (!path || path->empty()) return;
    // The folder is remembered as soon as a file is chosen, even if its contents are refused
    // further down.
    templateFolder = path->parent_path();
    if (folderChosen) folderChosen(templateFolder);
    std::string name;
    // The file is read into a copy, and only Take passes it to the model. If reading is refused,
    // Take is not called and the schedule being edited stays as it was.
    Shema read = model_.Working();
    int refused = ReadTemplateFile(*path, read, name);
    if (!refused) refused = model_.Take(read);
    if (refused) {
        QApplication::beep();
        return error(refused);
    }
    // The name becomes the template list's choice when one bears it.
    const auto found = form_->Effekttyp->findItems(Q(name), Qt::MatchExactly);
    // Moving the list's choice also runs the handler that shows the template's preview and turns
    // the archive's Ok button on.
    if (!found.isEmpty()) form_->Effekttyp->setCurrentItem(found.front());
    Fill();
}

void ScheduleEditorWindow::StoreTemplateFile() {
    archiveAction_ = 7;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = textOr(2358, "Spara schemamall");
    choice.filter = textOr(2342, "Schemamallar (*.bsm)|*.bsm|Alla filer (*.*)|*.*");
    choice.folder = templateFolder;
    choice.suggestedName = "*.bsm";
    auto path = ui_.chooseFile(choice);
    if (!path || path->empty()) return;
    // Done before the test for an existing file, so that the question concerns the file that will
    // be written. "vardag" becomes "vardag.bsm", while a name with an ending of its own keeps it.
    if (!path->has_extension()) path->replace_extension(".bsm");
    templateFolder = path->parent_path();
    if (folderChosen) folderChosen(templateFolder);
    std::error_code ec;
    // With an error code the test does not throw; it answers false if the file cannot be examined.
    // The question is then skipped and the write itself shows whether the path can be used.
    if (std::filesystem::exists(*path, ec) &&
        !ui_.yes(textOr(2359, "Filen finns redan. Vill du ersätta den?"), "", false))
        return;
    // The file is given the name of the template chosen in the archive list, or an empty name when
    // none is chosen.
    const QListWidgetItem* chosen = form_->Effekttyp->currentItem();
    const std::string name = chosen ? chosen->text().toStdString() : std::string();
    try {
        WriteTemplateFile(*path, name, model_.Working());
    } catch (const KD7Error& e) {
        ui_.message(e.what(), "", MessageIcon::Warning);
    }
}

// The range found here is kept in range_, since ScaleOk needs the old limits as well as the new
// ones. The new boxes start with the present limits.
void ScheduleEditorWindow::OpenScale() {
    if (model_.IsFan()) return;
    range_ = RangeOf(model_.Working());
    const QString largest = figure(ThreeDecimals(range_.largest));
    const QString smallest = figure(ThreeDecimals(range_.smallest));
    for (QLineEdit* e : {form_->scalMaxAkt_0, form_->scalMaxNew_0, form_->scalMaxAkt_1, form_->scalMaxNew_1})
        e->setText(largest);
    form_->scalMinAkt->setText(smallest);
    form_->scalMinNew->setText(smallest);
    // A schedule with a single value has its own group, with a largest value only. ScaleOk must
    // read the box of the group that is shown, which is why it tests the same flag.
    form_->Sh_Sh_1->setVisible(range_.oneValue);
    form_->Sh_Sh_0->setVisible(!range_.oneValue);
    hideFrames();
    form_->scal->show();
    form_->scal->raise();
}

void ScheduleEditorWindow::ScaleOk() {
    const float newMax = Num(range_.oneValue ? form_->scalMaxNew_1 : form_->scalMaxNew_0);
    // A refusal leaves the frame open, so the figures can be corrected.
    if (const int refused = Rescale(model_.Working(), range_, newMax, Num(form_->scalMinNew))) return error(refused);
    form_->scal->hide();
    Fill();
}

void ScheduleEditorWindow::OpenPattern() {
    const bool fan = model_.IsFan();
    form_->Fan->setVisible(fan);
    form_->POwer->setVisible(!fan);
    const bool two = model_.TwoSpeeds();
    form_->Label10_0->setText(Q(textOr(2299, "Av")));
    form_->Label10_2->setText(Q(textOr(2300, "Halvfart")));
    // A fan with one speed has no half speed to tell apart, so its running state is called on
    // rather than full speed, and the half speed boxes are hidden below.
    form_->Label10_1->setText(Q(two ? textOr(2301, "Helfart") : textOr(2302, "På")));
    for (QWidget* w : {static_cast<QWidget*>(form_->Label10_2), static_cast<QWidget*>(form_->Fan_a_1_1),
                       static_cast<QWidget*>(form_->Fan_a_2_1)})
        w->setVisible(two);
    form_->monster_message->clear();
    hideFrames();
    form_->monster->show();
    form_->monster->raise();
    // Comes after show(), because DrawPattern does nothing while the frame is hidden.
    DrawPattern();
}

SchedulePattern ScheduleEditorWindow::pattern() const {
    SchedulePattern p;
    const float n = Num(form_->pasl);
    // The cap comes before the cast, as a float too large for an int has no defined result:
    // 5000000000 becomes 1000000000. Otherwise decimals are cut off, so 3.8 gives 3. Text that is
    // no number gives 0, which DrawPattern and PatternOk both treat as nothing to do.
    p.count = n >= 1e9f ? 1000000000 : static_cast<int>(n);
    p.start = ScheduleEditModel::ClockTextToMinutes(form_->Kl1->text().toStdString());
    p.d1 = Num(form_->SekvTid_0);
    p.d2 = Num(form_->SekvTid_1);
    if (model_.IsFan()) {
        // The ticked box of the column; none ticked counts as state 0.
        const auto state = [](QCheckBox* half, QCheckBox* full) {
            return full->isChecked() ? 1.0f : half->isChecked() ? 0.5f : 0.0f;
        };
        p.e1 = state(form_->Fan_a_1_1, form_->Fan_a_1_2);
        p.e2 = state(form_->Fan_a_2_1, form_->Fan_a_2_2);
    } else {
        p.e1 = Num(form_->Eff_0);
        p.e2 = Num(form_->Eff_1);
    }
    p.integrate = form_->integrera->isChecked();
    return p;
}

void ScheduleEditorWindow::DrawPattern() {
    if (form_->monster->isHidden()) return;
    const SchedulePattern p = pattern();
    // Without a count the last preview is left standing, for instance while the box is empty
    // during typing.
    if (p.count <= 0) return;
    if (p.e1 == p.e2) {
        form_->monstergraf->hide();  // "INGET MÖNSTER" beneath shows
        return;
    }
    form_->monstergraf->show();
    // A power is written with two decimals and the chosen sign, so 12.5 becomes "12,50" with a
    // comma. A fan's label comes from the ticked box, not from the value, since an unticked column
    // and the off box both have the value 0 but only the latter has a name.
    const auto label = [this](float e, QCheckBox* off, QCheckBox* half, QCheckBox* full) -> std::string {
        if (!model_.IsFan()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(e));
            return figure(buf).toStdString();
        }
        if (full->isChecked()) return textOr(2199, "Helfart");
        if (half->isChecked()) return textOr(2198, "Halvfart");
        if (off->isChecked()) return textOr(2200, "Hygienflöde");
        return {};
    };
    const std::string l1 = label(p.e1, form_->Fan_a_1_0, form_->Fan_a_1_1, form_->Fan_a_1_2);
    const std::string l2 = label(p.e2, form_->Fan_a_2_0, form_->Fan_a_2_1, form_->Fan_a_2_2);
    if (DrawPatternPreview(form_->monstergraf->surface(), p, l1, l2, form_->SekvTid_0->text().toStdString(),
                           form_->SekvTid_1->text().toStdString()))
        form_->monstergraf->refresh();
}

void ScheduleEditorWindow::PatternOk() {
    const SchedulePattern p = pattern();
    if (p.count <= 0) return;
    int would = 0;
    // On refusal would holds the number of changes the schedule would have had. With 104 the
    // built-in text begins "Mönstret skulle ge 104 ändringar". It is shown inside the frame, which
    // stays open with the user's figures.
    if (const int refused = InsertPattern(model_.Working(), p, would)) {
        QApplication::beep();
        QString message = Q(textOr(refused, "Mönstret skulle ge %1 ändringar; schemat rymmer högst 99."));
        message.replace("%1", QString::number(would));
        form_->monster_message->setText(message);
        return;
    }
    form_->monster->hide();
    Fill();
}

void ScheduleEditorWindow::OpenOptions() {
    {
        const QSignalBlocker block(form_->maxv);
        form_->maxv->setText(figure(QString::number(model_.Working().MaxEVärde, 'g', 6).toStdString()));
    }
    form_->MaxVAuto->setChecked(model_.Working().MaxEVärdeAuto != 0);
    // The off value's box was not made by the form, so it is brought up to date separately.
    ShowOptionBoxes();
    hideFrames();
    form_->Op->show();
    form_->Op->raise();
}

void ScheduleEditorWindow::OptionsOk() {
    model_.Working().MaxEVärdeAuto = form_->MaxVAuto->isChecked() ? 1 : 0;
    form_->Op->hide();
    Fill();
}

void ScheduleEditorWindow::AddLast() {
    if (const int refused = AppendChange(model_.Working(), model_.IsFan())) return error(refused);
    Fill();
}

void ScheduleEditorWindow::SubLast() {
    DropLastChange(model_.Working());
    Fill();
}

ScheduleEditorWindow::~ScheduleEditorWindow() {
    // The child widgets are deleted by the base class, after form_ and model_ are gone. A signal
    // sent during that time would run a handler on destroyed members, so every connection from a
    // child to this dialog is cut first.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Rebuilds the list, the buttons, the grid, the graph and the read-out from the model. Handlers
// call it after a change instead of updating single widgets, so the views cannot drift apart.
void ScheduleEditorWindow::Fill() {
    QTableWidget* list = form_->Lista;
    // Without this, writing a value cell would raise itemChanged, whose handler queues another
    // Fill, and so on without end.
    const QSignalBlocker block(list);
    const int n = model_.Ntal();
    // The changes plus midnight and the end of day: 3 changes give 5 rows. The table owns the
    // items and deletes the old ones as new ones take their places.
    list->setRowCount(n + 2);
    for (int i = 0; i <= n + 1; ++i) {
        const float minutes = i == n + 1 ? 1440.0f : model_.Time(i);
        auto* t = new QTableWidgetItem(QString::fromStdString(ScheduleEditModel::Klockslag(minutes)));
        // Times are changed through the fields; values may be typed in the
        // list, except the end of day's, which follows the last change.
        t->setFlags(t->flags() & ~Qt::ItemIsEditable);
        // Midnight and the end of day are fixed.
        if (i == 0 || i == n + 1) t->setBackground(QColor(255, 255, 0));
        // Hovering tells the interval a row starts and the change it is.
        const QString clock = Q(ScheduleEditModel::Klockslag(minutes));
        if (i <= n) {
            // The last change lasts until the end of day, so its interval ends at 1440 minutes;
            // there is no later change to read.
            const float next = i == n ? 1440.0f : model_.Time(i + 1);
            t->setToolTip(Q(text(2333)) + clock + Q(text(2334)) + Q(ScheduleEditModel::Klockslag(next)));
        }
        list->setItem(i, 0, t);
        auto* v = new QTableWidgetItem(Q(model_.ValueText(model_.Value(i), text_)));
        if (i <= n) v->setToolTip(Q(text(2335)) + clock + Q(text(2336)));
        if (i == n + 1) v->setFlags(v->flags() & ~Qt::ItemIsEditable);
        list->setItem(i, 1, v);
    }
    form_->TaBort->setEnabled(n != 0);
    if (auto* remove = findChild<QPushButton*>("Rem_po")) remove->setEnabled(n != 0);
    form_->Sortera->setVisible(n >= 2);
    form_->SortMark->setVisible(n >= 2);
    QPalette p = form_->SortMark->palette();
    // Grey when the times are in order, red when they are not. The mark and the sort button are
    // hidden with fewer than two changes, where there is nothing to sort.
    p.setColor(QPalette::Window, model_.InOrder() ? QColor(192, 192, 192) : QColor(255, 0, 0));
    form_->SortMark->setPalette(p);
    if (grid_) grid_->Refill();
    // A schedule without height (every value 0) leaves the diagram as it was.
    if (model_.Draw(form_->GrafFolder->surface(), text_)) {
        drawn_ = true;
        form_->GrafFolder->refresh();
    }
    showReadOut();
}

// Returns false when there is no usable value: text that cannot be read, or a fan with no state
// chosen. The caller must then leave value alone.
bool ScheduleEditorWindow::typedValue(float& value) const {
    if (!model_.IsFan()) return ScheduleEditModel::ParseValue(form_->Varde->text().toStdString(), value);
    value = static_cast<float>(form_->FanState->currentData().toDouble());
    return form_->FanState->currentIndex() >= 0;
}

void ScheduleEditorWindow::error(int textNumber) { error(text(textNumber)); }

void ScheduleEditorWindow::error(const std::string& message) {
    form_->ErrorViewSh->setText(Q(message));
    form_->ErrorViewSh->show();
    form_->ErrorViewSh->raise();
    // Starting a timer that is already running begins its second anew, so a new message is shown
    // for its full time.
    errorTimer_.start();
}

void ScheduleEditorWindow::ShowHelp() {
    form_->HelpRuta->setText(Q(text(2318)));
    form_->HelpRuta->show();
    form_->HelpRuta->raise();
    helpTimer_.start();
}

// A right click opens the help without ending there: the event still goes on to graphMouse.
// Returning true keeps an event that graphMouse has used from reaching the graph widget.
bool ScheduleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->GrafFolder && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        ShowHelp();
    if (watched == form_->GrafFolder && graphMouse(event)) return true;
    return QDialog::eventFilter(watched, event);
}

void ScheduleEditorWindow::Add_Click() {
    float value = 0;
    if (!typedValue(value)) return error(9257);
    // The time goes over as typed, and the model reads it. A refusal returns before Fill, so the
    // fields keep their text for correction.
    if (const int refused = model_.AddChange(form_->Tid->text().toStdString(), value)) return error(refused);
    Fill();
}

void ScheduleEditorWindow::Remove_Click() {
    // The row is -1 when none is selected and is passed on as it is; the window is refilled only
    // if the model reports a removal.
    if (model_.RemoveChange(form_->Lista->currentRow())) Fill();
}

void ScheduleEditorWindow::Sort_Click() {
    model_.Sort();
    Fill();
}

void ScheduleEditorWindow::OK_Click() {
    // The model calls the function back if it needs the user's consent about times that are out of
    // order, so the question is asked from within Accept.
    const auto result = model_.Accept([this] { return ui_.yes(text(ScheduleEditModel::TextOutOfOrder), "", true); });
    if (result == ScheduleEditModel::AcceptResult::Refused)
        ui_.message(text(ScheduleEditModel::TextCannotCorrect), "", MessageIcon::Warning);
    // Any result but Accepted keeps the dialog open, and Fill shows the schedule as Accept left
    // it.
    if (result != ScheduleEditModel::AcceptResult::Accepted) {
        Fill();
        return;
    }
    // Comes before accept(), so that the receiver gets the model while the dialog is still open.
    if (accepted) accepted(model_);
    accept();
}

// Returns while the dialog is still open, so group and ui, which the callback holds by reference,
// must outlive it. The dialog deletes itself on closing, and the returned pointer must not be used
// after that.
ScheduleEditorWindow* OpenFanScheduleEditor(ShemaGrupp& group, int userDay, const FanLevels& levels, UserDialogs& ui,
                                            kd7::Texts text, char decimalSign, QWidget* parent,
                                            std::function<void()> stored) {
    auto* w = new ScheduleEditorWindow(ScheduleEditModel::ForFan(group, userDay, levels, text), ui, text, parent,
                                       decimalSign);
    w->setObjectName("ScheduleEditorWindow");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->accepted = [&group, &ui, text, stored = std::move(stored)](const ScheduleEditModel& edited) {
        ShemaGruppMessages msg{ui, text};
        // The group is written only here, after the user has accepted; stored then runs with the
        // group already changed.
        edited.StoreInto(group, msg);
        if (stored) stored();
    };
    w->open();
    return w;
}

// Starts the window in the schedule setting's folder, if there is one. The callback holds named by
// reference, so it must outlive the window, and it asks for the setting anew at each choice. The
// chosen folder is written back only when Update is 1; otherwise it is kept just in the window.
void UseScheduleFolder(ScheduleEditorWindow& w, Adress& named) {
    if (const AdressSpecPtr& a = named.Schedule()) w.templateFolder = a->Dir;
    w.folderChosen = [&named](const std::filesystem::path& folder) {
        const AdressSpecPtr& a = named.Schedule();
        if (a && a->Update == 1) a->Dir = folder.string();
    };
}

}  // namespace kd7
