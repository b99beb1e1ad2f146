#pragma once
// The sketch editor's logic without a window: picking a body on the site
// plan, dragging its centre, its sides and its turning figure, writing the
// edit into the body at release, turning the whole house, adding, copying
// and deleting bodies, drawing the plan, and the calculate command with the
// transfer of the accepted summary into the building input. The window
// (`Graph_Menu`) hands it pointer positions in plan metres.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class DrawingSurface;
class KD7ArchFile;
class SketchTables;
class UserDialogs;
struct BuildingInput;
struct NumericInputContext;

// The plan's north arrow: a head and a shaft of `size` pointing up from
// (x, y) towards north, and the letter "N".
void DrawNorthArrow(DrawingSurface& pic, double x, double y, double size, std::int32_t colour);

class SketchPresenter {
public:
    enum Button { Left = 1, Right = 2 };

    struct Services {
        UserDialogs& ui;
        // Language text n.
        kd7::Texts text;
        // Shows the acceptance window over the computed summary and the
        // revised one; returns 1 accepted (the revised summary holds the
        // values to use), 2 cancelled. A window closed by its close box
        // answers 2.
        std::function<int(const GraphResultClass& calc, GraphResultClass& revised)> accept;
        EditorCommitHooks hooks;
        // Offers to save the project's changes before a sketch file takes
        // the drawn building's place; false when the user stopped there.
        // None: nothing is asked.
        std::function<bool()> askSaveChanges;
    };

    SketchPresenter(KD7ArchFile& arch, BuildingInput& input, Services services);

    KD7ArchFile& Arch() { return arch_; }
    // The editor's dialogs: the drawing's notices are said in its language.
    UserDialogs& Dialogs() { return worded_; }
    const EditorCommitHooks& Hooks() const { return s_.hooks; }
    std::string Text(int n) const { return s_.text ? s_.text(n) : std::string(); }

    // The window's load: nothing selected, resolution 0.1 m.
    void Load();

    // Snapping to the site's grid (whole metres when the grid is 0).
    float Trunc(float v) const;
    static double RadOf(double degrees);
    static double ArcCos(double x);
    // The quadrant 1..4 and angle mode 1..3 of PickAngle.
    int CalcAngleMode();
    int Quadrant() const { return quadrant_; }
    int AngleMode() const { return angleMode_; }

    // Pointer events on the site plan, in plan metres.
    void MouseDown(int button, bool shift, float x, float y);
    void MouseMove(bool buttonDown, float x, float y);
    void MouseUp(float x, float y);
    // The resize timer's tick: one side step per tick.
    void GraphTimerTick();
    // True while a side step waits for the timer.
    bool TimerWanted() const { return timerWanted_; }

    std::int16_t GetPointedObject(bool shift, float x, float y);
    void SelectCube(std::int16_t nr, float x, float y);
    void PickUpCube(std::int16_t index, float x, float y);
    void ModCube(float x, float y);
    void ChangeSizePickedFigure(int mode, float changeX, float changeY);

    // Turns body `index` about (xm, ym) by `angle` degrees.
    void Turn_MyCube(int index, double xm, double ym, double angle);
    // Turns the whole house about the middle of its points: index 0 by
    // +theta, 1 by -theta; the degrees as typed (comma or point).
    void Turnx(int index, const std::string& degrees);
    // The angle box's change: turns the selected body (or, with none, the
    // whole house) by the change in whole degrees.
    void TurnAngleChanged(int from, int to);

    // Body commands.
    void NewSquar();
    void CopyBody(int index);
    // Asks first; true when the body was deleted.
    bool DeleteBody(int index);

    // Picked-body state.
    float PickXL = 0, PickYL = 0, PickAngle = 0;
    float PressX = 0, PressY = 0;
    int ShownMenu = 0;  // 1 the property panel, 2 the body list is asked for

    // Where the plan goes. Normally the whole site, `normalWidth` pixels
    // wide at the site's proportions. Filling the screen, the plan takes the
    // whole drawing area of `areaWidth` x `areaHeight` pixels at the scale
    // that fits the site across; the rest of it along the other direction is
    // reached by scrolling (`scroll` metres in), and a small overview of
    // `overviewSide` pixels on its longer side marks the part in sight.
    struct PlanLayout {
        bool fill = false;
        int width = 0, height = 0;
        // Filling the screen: 0 the plan scrolls along Y, 1 along X, by at
        // most scrollValue metres; the scroll bar runs 0..scrollMax.
        int scrollDirectionX = 0;
        float scrollValue = 0;
        int scrollMax = 0;
        double scroll = 0;
        // The part of the site in sight, metres.
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        int overviewWidth = 0, overviewHeight = 0;
    };
    PlanLayout FitPlan(bool fill, int normalWidth, int areaWidth, int areaHeight, double scroll, int overviewSide);

    // Draws the plan: the bodies with the selected one's handles, and the
    // picked body's outline while it is dragged; the whole site, or the
    // part of it that the layout shows.
    void DrawAll(DrawingSurface& surface);
    void DrawAll(DrawingSurface& surface, const PlanLayout& layout);
    // The grid of support lines over the rectangle given in plan metres.
    void DrawGrid(DrawingSurface& surface, double minX, double maxX, double minY, double maxY) const;
    // The overview of the fill-screen plan: the site with the bodies, and
    // the part in sight framed in red.
    void DrawOverview(DrawingSurface& surface, const PlanLayout& layout);
    // The picked outline (corners) from the drawing state.
    std::array<std::array<double, 2>, 4> PickedOutline() const;

    // Sketch files: the user chooses one; false when cancelled, refused or
    // not written (the user is told), and the building is then as it was.
    // Opening first offers to save the project's changes, since the file
    // replaces the drawn building.
    bool OpenSketchFile();
    bool SaveSketchFile();

    // The building's description in pages of 40 lines, every page headed by
    // the title (with ", <P>sidor" when there is more than one page;
    // `pagesTitle` puts the title (%1) and the page count (%2) together).
    struct DescriptionPages {
        std::string title;
        std::vector<std::vector<std::string>> pages;
    };
    static DescriptionPages PaginateDescription(const std::vector<std::string>& lines, const std::string& title,
                                                const std::string& pagesTitle = "%1, %2sidor");
    DescriptionPages Description();
    // Prints the pages on a page surface of `unitsPerCm` device units to a
    // centimetre; false when the device refused a page.
    static bool PrintDescription(const DescriptionPages& d, DrawingSurface& page, double unitsPerCm);

    // The editor's settings ("Inställningar"): the plot, its grid and the
    // lock, and the drawn building's internal mass and air leakage, as the
    // window's boxes show them.
    struct SketchOptions {
        std::string lotLength, lotWidth, lotAngle, grid, gridDraw, gridDrawThick;
        bool lockValues = false;
        // 0 heavy, 1 medium, 2 light; fleffekt the storage figure of the class.
        int mass = 1;
        std::string fleffekt, leaking, leakfakt;
        // False while the user has neither picked a class nor typed a figure:
        // the stored figure is then kept, also when it is none of the three.
        bool massChosen = true;
    };
    // The internal-mass class of a storage figure and the figure of a class.
    static int MassClass(float maxStoreEffekt);
    static const char* MassFigure(int massClass);
    // The Options button: the settings as they are stored.
    SketchOptions OpenOptions(const NumericInputContext& numbers);
    // OK of the settings: stores them, moves bodies beyond the plot back
    // inside it and recalculates. A box that is not a number is told and
    // nothing is stored (false).
    bool ApplyOptions(const SketchOptions& o, const NumericInputContext& numbers);

    // Calculate: the geometry, the acceptance, the transfer and the run.
    // Returns 1 when the summary was accepted and transferred, else 0; any
    // failure is told to the user and leaves the building input as it was.
    int Calculate();
    // The transfer step alone: splits the summary, asks, and writes.
    int SetKD7_Data();

private:
    SketchTables& t();
    void rebuild();
    void setFivePoints(float xd, float yd, const std::array<int, 5>& p);

    KD7ArchFile& arch_;
    BuildingInput& input_;
    Services s_;
    sketch::WordedDialogs worded_{s_.ui, s_.text};
    std::array<float, 27> origX_{}, origY_{};
    int quadrant_ = 1, angleMode_ = 1;
    bool turnStarted_ = false;
    float turnA0_ = 0, turnP0_ = 0;
    bool grabbed_ = false;
    float grabDX_ = 0, grabDY_ = 0;
    bool timerWanted_ = false;
};

}  // namespace kd7
