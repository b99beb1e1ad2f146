#pragma once
// The material library editor ("Redigera materialtabeller") without its
// window: a working table of the library's materials 0 .. NrOfMaterials - 1
// (name, value, typical thickness in whole millimetres, kind), with adding
// (at most 250), deleting (asked first unless told not to), sorting by
// name, putting the built-in list back, and the write-back of OK, which
// fills the library and says where each material went so that the layer
// rows that use one follow it. Entry -1 is neither shown nor changed.
#include "base/Texts.h"
#include "model/envelope/gui/uvalue/UValueCalculatorPresenter.h"
#include "model/materials/MaterialSpec.h"
#include "print/PageForm.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class Material;
class Printing;
class UserDialogs;

// Where the write-back put each material of the library as it was loaded:
// its new number, or -1 when it was deleted.
struct MaterialRenumbering {
    std::vector<int> newNumber;
    // Layer rows 0..11: a row on a moved material takes its new number; a
    // row on a deleted one gets material 0 and is out of use; the entry -1
    // and numbers the library never had stay as they are.
    void apply(LayerList& layers) const;
};

class MaterialTablePresenter {
public:
    struct Services {
        UserDialogs& ui;
        kd7::Texts text;
        char decimalSign = '.';
        // The program's confirmation box: the question in, its answer out
        // (-1 Yes, 0 No, 12 no more checks). Empty: a Yes/No question of `ui`.
        std::function<std::int16_t(const std::string& question)> confirm;
    };
    struct Row {
        std::string name;
        float value = 0;         // λ for kind 0, the resistance for kind 2
        std::int16_t thickness = 0;  // mm
        std::int16_t kind = 0;   // 0 conducting, 1 air gap, 2 fixed resistance
        int loadPosition = -1;   // the row's number when the editor opened; -1 added here
        // The material as loaded: its pattern and colours go where it goes.
        MaterialSpec loaded;
    };
    static constexpr int kMaxRows = 250;

    MaterialTablePresenter(Material& library, Services services);
    const Services& services() const { return services_; }

    std::vector<Row> rows;
    int selected = -1;
    bool verifyDelete = true;  // "Verifiera borttagning"

    void select(int r);
    // Field edits of the selected row; numbers read with either decimal sign,
    // the thickness taken to whole millimetres (halves to even).
    void setName(const std::string& text);
    void setValue(const std::string& text);
    void setThickness(const std::string& text);
    void setKind(int kind);
    // "Nytt material", value 1, 1 mm, kind 0, selected; false (and text 677
    // told) when the table holds 250.
    bool add();
    // The selected row, after the question when verifyDelete; false when
    // nothing was deleted.
    bool remove();
    // Ascending by name regardless of letter case; equal names keep their order.
    void sort();
    // After the question (text 678): the library back to its built-in list
    // and the table read again. The library changes at once.
    bool restore();
    // OK: the library takes the table.
    MaterialRenumbering writeBack();

    // The table on paper: 70 rows a page under the form with title text
    // 681, the page number (text 682) and the column headings (683-686).
    // `stop` is asked after each row; when it says so the printout ends
    // after that row. The pages begun.
    static constexpr int kRowsPerPage = 70;
    int PrintTable(Printing& e, const PageFormSources& src, const std::function<bool()>& stop = {}) const;

    // The fields of the selected row as the window shows them.
    std::string valueText(int r) const;
    std::string thicknessText(int r) const;

private:
    void load();
    Row* current();
    double number(const std::string& text) const;

    Material& library_;
    Services services_;
};

}  // namespace kd7
