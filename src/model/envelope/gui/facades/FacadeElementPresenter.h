#pragma once
// The facade element editor without its window: a private copy of one
// element's values (its own area, U-value and air leakage, the same for its
// doors and windows, the thermal-mass class, the windows' glass share and
// g-value), the figure that draws the element to scale with its window and
// door bands, and the warning when the openings do not fit or a window value
// is out of range. OK writes the values back into the element of the
// facade-element tree; Cancel drops them.
#include "base/Texts.h"
#include "model/envelope/facadetree/W_ElementValues.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class W_Element;
class W_Facade;
class W_Facades;

struct FigureRect {
    bool shown = false;
    double left = 0, top = 0, width = 0, height = 0;
};

// The figure in twips: the wall, window bands 0 (inset) and 1 (full width),
// door bands 0 and 1, and the warning ("" when none) with its text number.
struct ElementFigure {
    FigureRect wall;
    std::array<FigureRect, 2> window, door;
    std::string warning;
    int warningText = 0;
    static constexpr std::int32_t kWallColour = 0x404080, kWindowColour = 0xFFFF00, kDoorColour = 0;
};

class FacadeElementPresenter {
public:
    // Field rows: 0 the element, 1 its doors, 2 its windows; columns 0 area,
    // 1 U-value, 2 air leakage.
    enum Extra { GValue = 9, GlassShare = 10 };

    // The element `index` of facade `facade` of the tree; facade -1 opens
    // on the tree's facade list with a new element's values.
    FacadeElementPresenter(W_Facades& tree, int facade, int index, char decimalSign = '.');
    // Element `index` of one facade (the facade description's working copy).
    FacadeElementPresenter(W_Facade& facade, int index, char decimalSign = '.');

    // "Fasad n name", one entry per facade of the tree, in the language of `text`
    // (the names the tree made itself too).
    std::vector<std::string> FacadeEntries(const Texts& text = {}) const;
    // The element names of a facade ("Välj fasaddel"), in the language of `text`.
    std::vector<std::string> ElementEntries(int facade, const Texts& text = {}) const;
    // Loads element `index` of `facade` (the values typed so far are dropped).
    void Choose(int facade, int index);
    bool hasElement() const { return static_cast<bool>(element_); }
    int facade() const { return facade_; }
    int index() const { return index_; }
    std::shared_ptr<W_Element> element() const { return element_; }

    // The caption: the facade's name when it has one element, else the
    // element's; a warning replaces it while it stands, in the language of
    // `text` when given.
    std::string caption(const Texts& text = {}) const;

    std::string Field(int row, int column) const;
    std::string Extra(enum Extra e) const;
    // Stores a typed field (any text; not a number reads as 0) and redraws.
    void SetField(int row, int column, const std::string& text);
    void SetExtra(enum Extra e, const std::string& text);
    int thermalMass() const;
    void SetThermalMass(int position);

    const ElementFigure& figure() const { return figure_; }
    void DrawElement();

    // OK: the values into the element of the tree; false without one.
    bool Commit();

    W_ElementValues values;
    float glassShare = 90;  // % of the window area

private:
    float* cell(int row, int column);
    void load(W_Facade& f, int index);
    W_Facades* tree_ = nullptr;
    int facade_ = -1, index_ = -1;
    std::shared_ptr<W_Element> element_;
    std::string shownName_;
    ElementFigure figure_;
    char sign_;
};

}  // namespace kd7
