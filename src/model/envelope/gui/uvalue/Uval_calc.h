#pragma once
// The U-value calculator window ("Beräkna U värde "), thin over
// `UValueCalculatorPresenter`: the twelve layer rows between the surface
// resistances, the material of the current row and its thickness, the air
// conductivity, the U-value, and the targets of OK. OK hands its route to
// the opener, which writes it and recalculates where the route says.
#include "model/envelope/gui/uvalue/UValueCalculatorPresenter.h"
#include "print/PageForm.h"

#include <QDialog>

#include <filesystem>
#include <memory>

namespace Ui {
class Uval_calc;
}

class QTableWidget;

namespace kd7 {

class Edit_Uval;
class UValue_Class;
class Material;
class ProgramSettings;
struct MaterialRenumbering;

class Uval_calc : public QDialog {
    Q_OBJECT
public:
    // `apply` gets the route and the working list of OK.
    Uval_calc(const LayerList& stored, const Material& library, ActiveEditor active,
              UValueCalculatorPresenter::Services services, std::array<float, 4> walls,
              std::function<void(const UValueRoute&, const LayerList&)> apply, QWidget* parent = nullptr);
    ~Uval_calc() override;
    // Opened by a construction editor for itself: OK hands the shown value
    // to that editor and writes nothing into the building.
    void SetCaller(bool on) { fromCaller_ = on; }
    // Ticks the targets the opening editor calls for, in place of the ones
    // the calculator chose for it.
    void Preselect(const UValueTargets& targets);

    UValueCalculatorPresenter& presenter() { return *presenter_; }
    QTableWidget* rows() const;

    void accept() override;

    // "Arkiv": the construction into a file and back (the menu items ask
    // for the file first). False when the file could not be written or read;
    // the user has been told.
    bool saveConstruction(const std::filesystem::path& file);
    bool loadConstruction(const std::filesystem::path& file);
    // The material list's printout goes to a PDF the user picks; without
    // this its menu item waits.
    void SetPrintout(ProgramSettings& settings, PageFormSources form);
    // "Redigera materiallista" edits `library` (the one the calculator was
    // opened with); after the editor's OK the rows follow their materials
    // and `written` hears of the renumbering. Without this the button waits.
    void SetLibraryEditing(Material& library, std::function<void(const MaterialRenumbering&)> written);
    // "Alternativ meny" opens the graphic layer editor over `sketch`, which
    // its OK keeps for the next opening; without this the item waits.
    void SetSketch(std::shared_ptr<UValue_Class> sketch);
    // The library editor over this calculator, shown window-modal.
    Edit_Uval* openLibraryEditor();

private:
    void refresh();
    void buildMenu();
    void fillMaterials();

    std::unique_ptr<UValueCalculatorPresenter> presenter_;
    std::unique_ptr<Ui::Uval_calc> form_;
    std::array<float, 4> walls_;
    std::function<void(const UValueRoute&, const LayerList&)> apply_;
    bool showing_ = false;
    UserDialogs& ui_;
    ProgramSettings* printSettings_ = nullptr;
    PageFormSources printForm_;
    QAction* printMaterials_ = nullptr;
    QAction* sketchItem_ = nullptr;
    std::shared_ptr<UValue_Class> sketch_;
    Material* editable_ = nullptr;
    std::function<void(const MaterialRenumbering&)> libraryWritten_;
    bool fromCaller_ = false;
};

}  // namespace kd7
