/*
 * Connects the menu commands for the building's envelope to their windows. A handler gives
 * showProgramWindow a name and a function that builds the window, and the window gets callbacks
 * that decide where its result goes. The calculators look for the most specific open target first:
 * a part editor, then the overview's draft, and last the project's building, which is then
 * recalculated. Since editors can open and close while a calculator is up, the target is looked up
 * when the value arrives. The material library and the layer sketch live in the command object and
 * so last from one opening to the next.
 */
#include "model/envelope/gui/EnvelopeCommands.h"
#include "output/report/ReportPageSources.h"
#include "platform/Encoding.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "model/regulation/gui/ProjectAverageU.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "model/envelope/uvalue/UValue_Class.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "settings/PrinterProp.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "base/Texts.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "session/ParallelRuns.h"
#include "model/materials/gui/CalcSheildTempWindow.h"
#include "model/envelope/sketch/NewSet.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "model/envelope/gui/constructions/BerInreTyngd.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/sketch/EasyInput.h"
#include "climate/sites/LoadClimateBySite.h"
#include "model/envelope/gui/facades/Wall.h"
#include "model/envelope/gui/uvalue/CalculateWall.h"
#include "model/envelope/gui/facades/Element.h"
#include "model/envelope/gui/uvalue/MaterialTablePresenter.h"
#include "model/envelope/gui/uvalue/Uval_calc.h"
#include "model/envelope/gui/uvalue/Uvalplatta.h"
#include "model/envelope/gui/constructions/WinList.h"
#include "model/envelope/gui/bridges/UM.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/ConstructionTools.h"
#include "model/envelope/gui/constructions/WindowList.h"
#include "base/NumberFormats.h"
#include "model/envelope/gui/constructions/Kon_base.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/materials/Material.h"
#include "platform/AtomicFile.h"
#include "platform/WordedError.h"
#include "model/envelope/gui/leakage/CalcLeakForm.h"
#include <QAction>
#include <QPushButton>
#include <QHBoxLayout>
#include <QApplication>
#include <QColorDialog>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QClipboard>
#include <QMimeData>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <memory>

namespace kd7 {

namespace {

// The materials a construction's layers can take: the conducting ones of the
// library the U-value calculator uses (the edited one of this run, else the
// built-in list).
std::vector<LayerMaterialChoice> LayerMaterials(const Material* kept, const kd7::Texts& text) {
    // Declared outside the test because library may point to it until the loop below is done.
    Material builtIn;
    const Material* library = kept;
    if (!library) {
        builtIn.Initialize(text);
        library = &builtIn;
    }
    std::vector<LayerMaterialChoice> out;
    // Empty entries and those with another DataType are left out, so a place in the result is not
    // a row of the library: of entries with types 0, 1, 0 the third becomes choice 1.
    for (int m = 0; m < library->NrOfMaterials; ++m)
        if (const MaterialSpec* e = library->Entry(m); e && e->DataType == 0) out.push_back({e->Name, e->Lambda});
    return out;
}

// One object serves all these commands. The windows' callbacks capture it by pointer, so it has to
// outlive the windows it opens.
class EnvelopeCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    static std::span<const CommandRow<EnvelopeCommands>> rows();

private:
    void openFacadeDescription();
    void openFacadeParts();
    void openWallUValue();
    void openTypicalBuilding();
    void openConstructionOverview();
    // The construction overview itself, whatever the input mode.
    void openConstructionTables();
    void openLayerCalculator();
    void openBaseLayerCalculator();
    void openWindowList();
    void openLeakageCalculator();
    void openInteriorMassCurve();
    void openInteriorMass();
    void openSketch();
    void openScreenTemperature();
    // The construction editor open now: the overview, or a part editor over it.
    ActiveEditor activeConstructionEditor();
    // The layer calculator over `parent`, its walls from `b`; its OK hands
    // the route to `after` (the layers are kept for the next opening).
    Uval_calc* makeCalculator(ActiveEditor active, const BuildingInput& b, std::function<void(const UValueRoute&)> after,
                              QWidget* parent);
    // The program's window table, told when it is missing or empty.
    std::optional<WindowList> windowTable(bool fromPartEditor);
    // The calculator and window list for the sketch's construction editors.
    ConstructionTools constructionTools();
    // A calculator's value for an open editor: into the fields of the part
    // editor it is for, the rest into the overview's draft (its OK stores).
    void routeToOpenEditor(const UValueRoute& r, char sign);
    // The U-value calculator's material library for the program run.
    std::shared_ptr<Material> materialLibrary_;
    // The graphic layer editor's construction, kept for its next opening in this run.
    std::shared_ptr<UValue_Class> uValueSketch_;
};

void EnvelopeCommands::Register(CommandTable& c) { addRows(c, "envelope", rows()); }

std::span<const CommandRow<EnvelopeCommands>> EnvelopeCommands::rows() {
    using R = EnvelopeCommands;
    using N = CommandNeeds;
    // The array is static because the returned span only points to it. The needs in a row belong
    // to what its handler takes for granted: openBaseLayerCalculator reads s_.settings without a
    // test and lists Settings, while the construction overview lists none and tests the pointer
    // itself.
    static constexpr CommandRow<R> kRows[] = {
        {"MNU_Construc_Fasad", &R::openFacadeDescription, N::Project},
        {"MNU_Construc_Fasaddelar", &R::openFacadeParts, N::Project},
        {"MNUUVALWALL", &R::openWallUValue, N::Project},
        {"MNUTypicalBuilding", &R::openTypicalBuilding, N::Project | N::Settings},
        {"MNUBuilding_kon", &R::openConstructionOverview, N::Project | N::ModalParent},
        {"MNUEdit_Ucalc", &R::openLayerCalculator, N::Project | N::Settings | N::ModalParent},
        {"MNUEdit_UcalcBase", &R::openBaseLayerCalculator, N::Project | N::Settings | N::ModalParent},
        {"MNUEdit_wincalc", &R::openWindowList, N::Project | N::Settings | N::ModalParent},
        {"MNUEdit_window", &R::openWindowList, N::Project | N::Settings | N::ModalParent},
        {"MNU_CalcWind", &R::openLeakageCalculator, N::Project | N::ModalParent},
        {"MNUUM", &R::openInteriorMassCurve, N::Project | N::Settings},
        {"MNU_tyngd", &R::openInteriorMass, N::Project | N::Settings},
        {"MNUBuilding_kon_sel_graf", &R::openSketch, N::Project | N::Settings},
        // From the developer launcher.
        {"CalcSheildTempWindow", &R::openScreenTemperature, N::Project | N::Settings | N::Road},
    };
    return kRows;
}

void EnvelopeCommands::openFacadeDescription() {
    showProgramWindow("Wall", [this]() -> QDialog* {
        auto* w = new Wall(s_.session->editing().FacadeTree.get(), s_.session->services().ui,
                           [this](int n) { return text(n); }, window());
        w->setObjectName("Wall");
        // materialLibrary_ is null until a layer calculator has been made in this run; the choices
        // then come from the built-in list.
        w->SetLayerMaterials(LayerMaterials(materialLibrary_.get(), [this](int n) { return text(n); }));
        return w;
    }, false);
}

void EnvelopeCommands::openFacadeParts() {
    showProgramWindow("Element", [this]() -> QDialog* {
        const char sign = decimalChar();
        // The indexes -1 stand for no facade and no element, which leaves the choice to the
        // window's lists.
        auto* w = new Element(s_.session->editing().FacadeTree.get(), -1, -1,
                              LayerMaterials(materialLibrary_.get(), [this](int n) { return text(n); }), sign,
                              window());
        w->setObjectName("Element");
        w->SetLanguage([this](int n) { return text(n); });
        return w;
    }, false);
}

void EnvelopeCommands::openWallUValue() {
    showProgramWindow("CalculateWall", [this]() -> QDialog* {
        const char sign = decimalChar();
        // The tool gets no callback for storing, so its result stays in its own window.
        auto* w = new CalculateWall(s_.session->services().ui, sign, window(), [this](int n) { return text(n); });
        w->setObjectName("CalculateWall");
        return w;
    }, false);
}

void EnvelopeCommands::openTypicalBuilding() {
    showProgramWindow("EasyInput", [this]() -> QDialog* {
        const std::filesystem::path library = s_.settings->Adress().TypeBuild()->Dir;
        auto* w = new EasyInput(*s_.session, library, [this](int n) { return text(n); },
                                [this] { afterProjectChange(true); }, window());
        w->setObjectName("EasyInput");
        // The library ships each type's construction in Swedish ("Standard")
        // and in English; a session starts from the one in its language.
        w->PreferConstruction(ToUpperUtf8(s_.settings->Language().DefinedLanguage()) == "ENGLISH" ? "Standard (English)"
                                                                                      : "Standard");
        // Without a climate context there is no folder to read sites from, and the window is left
        // without them.
        if (ClimateLoadContext* climate = s_.session->services().climate) {
            SiteReadOptions read{s_.settings->DefinedLanguage(), [this](int n) { return text(n); },
                                 climate->readText};
            w->SetClimateSites(climate->climateDir, read);
        }
        return w;
    }, false);
}

void EnvelopeCommands::openConstructionOverview() {
    KD7module& p = s_.session->project();
    // A building entered on the sketch is edited there.
    if (p.building.Pl_GraphicInput != 0) {
        openSketch();
        return;
    }
    EditingState& editing = s_.session->editing();
    if (editing.Pl_GraphicActive == 1) {
        // The building still comes from the sketch: the tables take over only when the user says so.
        if (s_.session->services().ui.ask(text(7278), "?", Buttons::YesNo, AnswerYes, MessageIcon::Question) != AnswerYes)
            return;
        // Reached only after a yes. Any other answer has returned with the flag still 1, so the
        // question comes again at the next opening. The flag is part of the editing state, hence
        // the new change time, and the results are shown afresh without the sketch window in the
        // way.
        editing.Pl_GraphicActive = 0;
        s_.session->SetChangeTime();
        if (QDialog* sketch = programWindow("Graph_Menu")) sketch->hide();
        showResults(false);
    }
    openConstructionTables();
}

// openLeakageCalculator also comes here, directly, and so passes by the sketch test and the
// question in openConstructionOverview.
void EnvelopeCommands::openConstructionTables() {
    showProgramWindow("Bygg_kon", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // The envelope's OK runs the calculation twice in a row.
        EditorCommitHooks h = commitHooks([] {}, 2);
        const char sign = decimalChar();
        // The last value is true when there are no settings; with settings it is false only for a
        // CheckChange of 0.
        ConstructionOverview::Services svc{s_.session->services().ui, [this](int n) { return text(n); },
                                           std::move(h), sign,
                                           !s_.settings || s_.settings->CheckChange != 0};
        auto* w = new Bygg_kon(p, p, std::move(svc), window());
        w->setObjectName("Bygg_kon");
        if (s_.settings) w->SetPrintout(*s_.settings, ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock()));
        // Not modal: the Tools menu's helpers write into its draft while
        // it is open; the menus that would change the project under it are off.
        lockMenusWhileOpen(*w);
        return w;
    }, false);
}

void EnvelopeCommands::openLayerCalculator() {
    showProgramWindow("Uval_calc", [this]() -> QDialog* {
        const char sign = decimalChar();
        // An open construction editor takes the value: the overview's
        // draft, and the fields of the part editor open over it.
        const ActiveEditor active = activeConstructionEditor();
        auto* overview = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
        // With the overview open, the calculator starts from the draft's walls, which may hold
        // values not yet stored in the project. Otherwise it starts from the project's building.
        // The reference is used while the calculator is being made, not kept by the callback
        // below.
        const BuildingInput& b =
            overview && active != ActiveEditor::None ? overview->presenter().draft.building : s_.session->project().building;
        // With no construction editor open the value goes into the
        // building input, which then recalculates.
        Uval_calc* w = makeCalculator(active, b, [this, sign](const UValueRoute& r) {
            // A route to the draft goes to whichever editor is open when OK is pressed. A route
            // that is neither for the draft nor for recalculation changes nothing in the building.
            if (r.toDraft) {
                routeToOpenEditor(r, sign);
                return;
            }
            if (!r.recalculate) return;
            // The write is handed to commitHooks and not done here. The change is then reported
            // under its name before the calculation starts, the same order as for the slab and the
            // window list.
            const EditorCommitHooks h =
                commitHooks([this, r] { ApplyUValueRoute(r, s_.session->project().building); });
            h.changed("Uvärdes beräkning");
            h.calculate();
        }, window());
        auto* wall = overview ? overview->findChild<Kon_wall*>("Kon_wall") : nullptr;
        // When the facade editor is the active one, the walls chosen in it are preselected in the
        // calculator. For the roof, the ground or the overview alone no choice is passed on.
        if (w && active == ActiveEditor::Facades && wall)
            w->Preselect(PreselectedTargets(active, wall->uValueChoice()));
        return w;
    }, true);
}

void EnvelopeCommands::openBaseLayerCalculator() {
    showProgramWindow("Uvalplatta", [this]() -> QDialog* {
        // An empty setting gives a decimal point; otherwise the setting's first character counts.
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        // The slab's U-value goes to the overview's draft while it is
        // open, else into the building input, which then recalculates.
        auto store = [this](float u) {
            // Looked up when the value is stored, as the overview may have been opened or closed
            // since the calculator was made. A value in the draft does not touch the project here.
            if (auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"))) {
                o->presenter().draft.building.Bv_Base(2) = u;
                return;
            }
            KD7module& p = s_.session->project();
            // An unchanged value ends here, so the project is neither marked as changed nor
            // recalculated for nothing.
            if (p.building.Bv_Base(2) == u) return;
            const EditorCommitHooks h = commitHooks([this, u] { s_.session->project().building.Bv_Base(2) = u; });
            h.changed("Bottenplatta");
            h.calculate();
        };
        SlabCalculator::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign,
                                     store};
        auto* w = new Uvalplatta(s_.settings->UvalBase(), std::move(svc), window());
        w->setObjectName("Uvalplatta");
        return w;
    }, true);
}

// The window list: a picked type's U-value and solar factor go into
// the open window editor, else the open overview's draft, else the
// building input, which then recalculates.
void EnvelopeCommands::openWindowList() {
    // The table is read before any window is made. When there is none, windowTable has already
    // told the user and the command just ends.
    auto table = windowTable(false);
    if (!table) return;
    // The list is moved into the function and from there on into the window; mutable is what
    // allows the second move. The function can therefore build only one filled window.
    showProgramWindow("WinList", [this, list = std::move(*table)]() mutable -> QDialog* {
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        auto apply = [this, sign](float u, float g, const std::array<bool, 4>& ticked) {
            auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
            // The window editor works with texts in its fields, so it gets both numbers written
            // with the decimal sign. The draft and the building below take the numbers themselves.
            if (auto* e = o ? o->findChild<Kon_win*>("Kon_win") : nullptr) {
                e->takeWindowValues(WindowValueText(u, sign), WindowValueText(g, sign), ticked);
                return;
            }
            if (o) {
                PutWindowValues(o->presenter().draft.building, u, g, ticked);
                return;
            }
            // The values are tried on a copy of the building first. If PutWindowValues answers
            // false for it, the handler stops before the project is marked as changed or
            // recalculated.
            BuildingInput probe = s_.session->project().building;
            if (!PutWindowValues(probe, u, g, ticked)) return;
            const EditorCommitHooks h = commitHooks([this, u, g, ticked] {
                PutWindowValues(s_.session->project().building, u, g, ticked);
            });
            h.changed("Fönsterlista");
            h.calculate();
        };
        auto* w = new WinList(std::move(list), [this](int n) { return text(n); }, apply, window(), sign);
        w->setObjectName("WinList");
        return w;
    }, true);
}

void EnvelopeCommands::openLeakageCalculator() {
    showProgramWindow("CalcLeakForm", [this]() -> QDialog* {
        const char sign = decimalChar();
        auto* w = new CalcLeakForm([this](int n) { return text(n); }, sign, &s_.session->services().ui, window());
        w->setObjectName("CalcLeakForm");
        // The figures go into the overview's leakage fields; the
        // overview opens for them when it is not open.
        QObject::connect(w, &QDialog::accepted, window(), [this, w] {
            const auto [leaking, leakfakt] = w->figures();
            // The second lookup serves both cases, an overview that was already open and one
            // opened just now, and skips the figures if there is still none.
            if (!programWindow("Bygg_kon")) openConstructionTables();
            if (auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"))) o->setLeakage(leaking, leakfakt);
        });
        return w;
    }, true);
}

// The interior mass's cooling and warming curve; it stores nothing.
void EnvelopeCommands::openInteriorMassCurve() {
    const char sign = decimalChar();
    showProgramWindow("UM", [this, sign]() -> QDialog* {
        // It opens with the project's envelope and bridges: the Um the check counts.
        const KD7module& p = s_.session->project();
        auto* w = new UM(sign,
                         ProjectAverageUValue(p.building, BridgeTotalsOf(p.envelope.MyUm, s_.session->services().ui), sign,
                                              [this](int n) { return text(n); }),
                         [this](int n) { return text(n); }, window());
        w->setObjectName("UM");
        return w;
    }, false);
}

void EnvelopeCommands::openInteriorMass() {
    showProgramWindow("BerInreTyngd", [this]() -> QDialog* { return new BerInreTyngd(s_.texts, window()); }, false);
}

void EnvelopeCommands::openSketch() {
    // Sketch input: the building is drawn; a building that does not
    // come from a drawing is drawn from its input first.
    KD7module& p = s_.session->project();
    EditingState& editing = s_.session->editing();
    // Set before the window opens. From now on openConstructionOverview sees the 1 and leads to
    // the sketch instead of the tables, and the menu item's tick follows the same choice.
    p.building.Pl_GraphicInput = 1;
    if (QAction* a = item("MNUBuilding_kon_sel_graf")) a->setChecked(true);
    // Takes the place of the member text() in this method and gives an empty string when no texts
    // are loaded. It holds the object's pointer and not a local, so the window can keep it.
    auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
    // An active drawing with cubes is kept: with Pl_GraphicActive 1 and CubeNr 3 nothing is
    // redrawn, and the user's own shapes survive. With either value 0 the drawing is made from the
    // building's input.
    if (editing.Pl_GraphicActive == 0 || p.envelope.BuildingArch.CubeNr == 0)
        NewSet(p.building, p.envelope.BuildingArch, editing, ModelContext{s_.session->services().ui, text});
    // An open sketch keeps the program's number signs by reference: brought up again, it has the present ones.
    numbers();
    showProgramWindow("Graph_Menu", [this, text]() -> QDialog* {
        KD7module& q = s_.session->project();
        // The store function in these hooks is empty, so they write nothing into the building by
        // themselves.
        SketchPresenter::Services svc{s_.session->services().ui, text, {}, commitHooks([] {}),
                                      [this] { return s_.session->AskSaveChanges(); }};
        auto* w = new Graph_Menu(q.envelope.BuildingArch, q.building, std::move(svc), numbers(), s_.texts, window());
        w->SetConstructionTools(constructionTools());
        // The sketch reports by signals and does not know the result windows. A finished
        // calculation refreshes the results, and a request to see them runs the ordinary result
        // command by its name.
        QObject::connect(w, &Graph_Menu::calculated, window(), [this] { showResults(false); });
        QObject::connect(w, &Graph_Menu::showResultRequested, window(), [this] { run("ResultCoOp"); });
        return w;
    }, false);
}

void EnvelopeCommands::openScreenTemperature() {
    showProgramWindow("CalcSheildTemp", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        // With Kl_SvebyNr at 0 or below there is no year of hours to point to, and FacadeHoursOf
        // is given null, which it has to accept.
        const SVEBY16_ClimateClass* year =
            p.climate.tables.Kl_SvebyNr > 0
                ? p.climate.standardYear.SvebySites.HourClimate()
                : nullptr;
        const char sign = s_.settings && !s_.settings->DecimalSign.empty()
                              ? s_.settings->DecimalSign[0]
                              : '.';
        auto* w = new CalcSheildTempWindow(FacadeHoursOf(year), sign, window(), [this](int n) { return text(n); });
        w->setObjectName("CalcSheildTemp");
        return w;
    }, false);

}

// Makes the calculator for both uses: the menu command and the editors that ask for a value
// through constructionTools. The difference lies in active, in the walls to start from and in
// after, which gets the route. Layers, library and sketch are the same in both. The caller shows
// the window or hands it on.
Uval_calc* EnvelopeCommands::makeCalculator(ActiveEditor active, const BuildingInput& b,
                                            std::function<void(const UValueRoute&)> after, QWidget* parent) {
    ProgramSettings& st = *s_.settings;
    const char sign = st.DecimalSign.empty() ? '.' : st.DecimalSign[0];
    LayerList stored;
    // Rows -1 to 12 of the settings become places 0 to 13 of the list, so each copy in either
    // direction shifts the index by one.
    for (int i = -1; i <= 12; ++i) stored[static_cast<std::size_t>(i + 1)] = st.LagerMaterial(i);
    // One library for the program run: the one the user edited in an
    // earlier run (kept in the per-user data folder), else the
    // built-in list; the library editor changes it and keeps it.
    const std::filesystem::path libraryFile = s_.dataFolder / Material::FileName(st.Language().DefinedLanguage());
    // The file is read once in a run. Later calculators share the library in memory, including
    // edits that could not be saved to the file.
    if (!materialLibrary_) {
        materialLibrary_ = std::make_shared<Material>();
        materialLibrary_->Initialize([this](int n) { return text(n); });
        // With an error code, is_regular_file answers false for a path it cannot examine and does
        // not throw, so the built-in list simply stays.
        std::error_code ec;
        if (!s_.dataFolder.empty() && std::filesystem::is_regular_file(libraryFile, ec)) {
            auto kept = std::make_shared<Material>();
            kept->Initialize([this](int n) { return text(n); });
            // A damaged file leaves the built-in list whole rather than half a library.
            try {
                // Read works on a separate object, and the shared pointer is changed only after it
                // has returned. An exception halfway leaves materialLibrary_ pointing to the
                // complete built-in list.
                kept->Read(ReadFileText(libraryFile), sign);
                materialLibrary_ = kept;
            } catch (const std::exception& e) {
                const Texts& texts = s_.session->services().text;
                s_.session->services().ui.message(
                    TextWith(texts, 11756, "The material library %1 cannot be read; the built-in list is used.",
                             {libraryFile.string()}) +
                        "\n" + ReasonIn(e, texts),
                    "KD7", MessageIcon::Warning);
            }
        }
    }
    // A shared copy for the editing callback below. The window works on the library by reference,
    // and the callback's share keeps that object alive even if the member later points elsewhere.
    auto library = materialLibrary_;
    // The values at index 2 of the four wall rows, the same index that the slab's U-value has in
    // Bv_Base.
    const std::array<float, 4> walls{b.Bv_Wall(0, 2), b.Bv_Wall(1, 2), b.Bv_Wall(2, 2), b.Bv_Wall(3, 2)};
    // The layers are kept for the next opening, wherever the value goes.
    auto apply = [this, after = std::move(after)](const UValueRoute& r, const LayerList& layers) {
        // The layers are stored before the route is handed on, because after may start a
        // recalculation, and they are stored even when after is empty.
        for (int i = -1; i <= 12; ++i) s_.settings->LagerMaterial(i) = layers[static_cast<std::size_t>(i + 1)];
        if (after) after(r);
    };
    UValueCalculatorPresenter::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign};
    auto* w = new Uval_calc(stored, *library, active, std::move(svc), walls, apply, parent);
    w->setObjectName("Uval_calc");
    w->SetPrintout(st, ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock()));
    // Made at the first opening and then reused, so a construction drawn in one calculator is
    // there in the next.
    if (!uValueSketch_) uValueSketch_ = std::make_shared<UValue_Class>();
    w->SetSketch(uValueSketch_);
    // The stored rows follow their materials as the working rows do.
    w->SetLibraryEditing(*library, [this, library, libraryFile, sign](const MaterialRenumbering& r) {
        // A layer names its material by row number. When the library is sorted, added to or cut, a
        // stored row would otherwise point to whichever material now has its old number. The whole
        // list is renumbered in one go and then written back.
        LayerList kept;
        for (int i = -1; i <= 12; ++i) kept[static_cast<std::size_t>(i + 1)] = s_.settings->LagerMaterial(i);
        r.apply(kept);
        for (int i = -1; i <= 12; ++i) s_.settings->LagerMaterial(i) = kept[static_cast<std::size_t>(i + 1)];
        // The edited library outlives the program run.
        if (s_.dataFolder.empty()) return;
        // The folder may not exist before the first save. If creating it or writing fails, the
        // user gets a warning and the edited library stays in use in memory.
        try {
            std::filesystem::create_directories(s_.dataFolder);
            library->store(libraryFile, 1, "KD7 material", sign);
        } catch (const std::exception& e) {
            s_.session->services().ui.message(TextWith(s_.session->services().text, 19213,
                                                       "Materialbiblioteket kunde inte sparas: %1",
                                                       {ReasonIn(e, s_.session->services().text)}),
                                              "KD7", MessageIcon::Warning);
        }
    });
    return w;
}

// Gives the table, or nothing after a message that names the file tried. Callers can then just
// return. The flag fromPartEditor is passed on to the list, true when a part editor asks.
std::optional<WindowList> EnvelopeCommands::windowTable(bool fromPartEditor) {
    Adress& adr = s_.settings->Adress();
    const std::filesystem::path dir = adr.DirName("Window");
    std::filesystem::path file = dir / adr.FileName("Window");
    // When the file named in the settings does not exist, the Swedish table in the same folder is
    // tried.
    if (!std::filesystem::exists(file)) file = dir / "Window [Svenska].KDI";
    // A file that cannot be opened gives no bytes and no exception, so missing and empty tables
    // meet in the one test below. Binary mode keeps line ends and letters as they are in the file.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    WindowList list(ReadWindowTable(bytes), fromPartEditor);
    if (list.empty()) {
        // Text 9470 may be empty in the loaded language; the Swedish wording then stands in for
        // it, so the message is not left with only a path.
        s_.session->services().ui.message(text(9470).empty() ? "Fönstertabellen saknas eller är tom:\n" + file.string()
                                                              : text(9470) + "\n" + file.string());
        return std::nullopt;
    }
    return list;
}

ConstructionTools EnvelopeCommands::constructionTools() {
    ConstructionTools t;
    // Without a session or settings both functions stay empty. Calling an empty std::function
    // throws, so a user of the tools has to test them first.
    if (!s_.session || !s_.settings) return t;
    // Opened over the construction editor, which takes the value itself.
    t.calculateUValue = [this](QWidget* caller, std::function<void(const std::string&)> take) {
        // No editor is named as active, and the callback looks only at callerText. Of the route,
        // only the text for the asking editor is used here; nothing is written to the project's
        // building.
        Uval_calc* w = makeCalculator(ActiveEditor::None, s_.session->project().building,
                                      [take = std::move(take)](const UValueRoute& r) {
                                          if (r.callerText && take) take(*r.callerText);
                                      },
                                      caller);
        w->SetCaller(true);
        // This calculator is not a program window: a new one is made for each request and Qt
        // deletes it when it closes. It blocks the caller's window meanwhile, but show returns at
        // once, so the value can come back only through take.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::WindowModal);
        w->show();
    };
    t.chooseWindow = [this](QWidget* caller, std::function<void(const std::string&, const std::string&)> take) {
        auto list = windowTable(true);
        if (!list) return;
        const char sign = decimalChar();
        // The four ticks for facades are ignored, since the asking editor wants just the two
        // values, written with the decimal sign in force when the list was opened.
        auto* w = new WinList(std::move(*list), [this](int n) { return text(n); },
                              [take = std::move(take), sign](float u, float g, const std::array<bool, 4>&) {
                                  if (take) take(WindowValueText(u, sign), WindowValueText(g, sign));
                              },
                              caller, sign);
        w->setObjectName("WinList");
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::WindowModal);
        w->show();
    };
    return t;
}

// Tells which editor a calculated value is meant for. None means that the overview is not open.
// The part editors are looked for as its children and count only while visible, since a closed
// dialog may still exist. When several are visible the order decides: facades, roof, ground. An
// open window editor is not asked about here and so gives Overview.
ActiveEditor EnvelopeCommands::activeConstructionEditor() {
    auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
    if (!o) return ActiveEditor::None;
    auto open = [o](const char* name) {
        auto* w = o->findChild<QDialog*>(name);
        return w && w->isVisible();
    };
    if (open("Kon_wall")) return ActiveEditor::Facades;
    if (open("Kon_roof")) return ActiveEditor::Roof;
    if (open("Kon_base") || open("Kon_base_2")) return ActiveEditor::Ground;
    return ActiveEditor::Overview;
}

void EnvelopeCommands::routeToOpenEditor(const UValueRoute& route, char sign) {
    auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
    if (!o) return;  // the editor closed while the calculator was open
    // A working copy. What an open part editor takes is cleared from it, so that the last line
    // does not also write the value into the draft behind that editor.
    UValueRoute r = route;
    auto shown = [sign](float u) { return FieldNumber(u, kUValueDecimals, sign); };
    const bool anyWall = std::any_of(r.walls.begin(), r.walls.end(), [](const auto& x) { return x.has_value(); });
    auto* wall = o->findChild<Kon_wall*>("Kon_wall");
    if (wall && wall->isVisible() && anyWall) {
        // The first wall with a value supplies the text: with none, 0.18, 0.18, none it is 0.18.
        // The first star follows the iterator and the second the optional; anyWall has made sure
        // that both hold something.
        const float u = **std::find_if(r.walls.begin(), r.walls.end(), [](const auto& x) { return x.has_value(); });
        // The editor also gets the whole route, so this must come before the walls are cleared.
        wall->takeUValue(shown(u), r);
        r.walls = {};
        r.wallMode.reset();
    }
    auto* roof = o->findChild<Kon_roof*>("Kon_roof");
    if (roof && roof->isVisible() && r.roof) {
        roof->takeUValue(shown(*r.roof));
        r.roof.reset();
    }
    // The ground editor can go by either of two names. The second is tried when the first is
    // missing or hidden, so a hidden one does not stand in the way of one in use.
    Kon_base* ground = o->findChild<Kon_base*>("Kon_base");
    if (!ground || !ground->isVisible()) ground = o->findChild<Kon_base*>("Kon_base_2");
    if (ground && ground->isVisible() && r.slab) {
        ground->takeUValue(shown(*r.slab));
        r.slab.reset();
    }
    // Whatever no visible editor took goes into the draft. A roof value that arrives while only
    // the facade editor is open ends up here.
    ApplyUValueRoute(r, o->presenter().draft.building);
}


}  // namespace

void RegisterEnvelopeCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<EnvelopeCommands>(host);
    // The table's share keeps the object, with its library and sketch, after self goes out of
    // scope here; the handlers are its member functions and need it.
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> EnvelopeCommandRows() {
    // Works without an object, as rows is static: the commands can be listed with no host or open
    // project.
    return ListRows<EnvelopeCommands>("envelope", EnvelopeCommands::rows());
}

}  // namespace kd7
