#pragma once
// What the measure editor shows and stores: a working copy of one measure
// and of the analysis's group and service-life tables, the head lists
// (types, fixed places, groups, precondition, service lives, units), the
// type choice with its enable rules, and the seventeen input pages through
// `MeasurePageLayout`. Only the user's edits change the working copy; `Ok`
// writes it into the analysis, and a form dropped without `Ok` leaves the
// analysis as it was.
#include "analysis/MeasurePageLayout.h"
#include "model/analysis/TotalAnalysClass.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

// The building's present values that "Sätt in aktuella data" copies into a page.
struct MeasureCurrentValues {
    float window[4] = {0, 0, 0, 0};  // Bv_Window(0, 0..3)
    float roofU = 0, baseU = 0;      // Bv_Roof(2), Bv_Base(2)
    float shadeDir[2] = {1, 1}, shadeDiff[2] = {1, 1}, shadeOn[2] = {0, 0};  // the current shading row
    std::array<float, 32> loss{};    // the extra losses as one flat row
    int lossDaySet = 0, lossDistribution = 0;
    float leaking = 0, leakingLarge = 0;  // Bv_Leaking, Bv_Leaking2
    // The doors' present U-value: their area-weighted mean over the four
    // facades (the first facade's with no door area at all).
    float doorU = 0;
};

struct MeasureEditorSetup {
    MeasureBuilding areas;     // the cost and area units' building figures
    MeasureHelpValues help;    // the help lines' building values
    float roomTypes = 0;       // Ll_Max_rumstyper
    bool batchLoaded = false;  // the analysis works on a composed building
    char decimalSign = '.';
    std::vector<std::string> roomNames;  // the room types' names, [i] room type i
    // The composed building's zones: time zones (the grid's rows), area
    // zones (its columns) and the file of each area zone's first time zone
    // ([k - 1] area zone k), for the column headings.
    int zoneTimes = 0, zoneAreas = 0;
    std::vector<std::string> zoneFiles;
    MeasureCurrentValues current;
    Texts texts;  // the summary's language (none: Swedish)
};

struct VentilationState;
// `ventilation` none: no extra losses; `shadeSelector` 0..5 the shading row less one.
MeasureCurrentValues MeasureCurrentValuesOf(const BuildingInput& b, const VentilationState* ventilation,
                                            int shadeSelector);

// The file dialog of a page's file button.
struct MeasureFileChoice {
    std::string pattern, filter, extension, title;  // filter as "Name (*.x)|*.x|…", the program's form
};

// A project file's name without folder ("\" or "/") and without ".kd7"/".KD7".
std::string ShortName(std::string_view path);
// A file's name without folder and without its extension (from the last dot).
std::string FileTitleOf(std::string_view path);

// The zone grid of "Välj zoner": rows the time zones from 0, columns the
// area zones 1..12 at [0..11].
struct MeasureZoneGrid {
    static constexpr int kRows = TotalAnalysÅtgärdClass::kZoneRows;
    static constexpr int kColumns = TotalAnalysÅtgärdClass::kZoneColumns;
    std::array<bool, kColumns> headingVisible{};
    std::array<std::string, kColumns> heading;  // "Zon area k : name"; none beyond 10
    std::array<std::array<bool, kColumns>, kRows> visible{};
    std::array<std::array<int, kColumns>, kRows> value{};  // the measure's ZonVal
};

// One box of the room list of "Välj rum".
struct MeasureRoomBox {
    int type = 0;         // room type, 1-based
    int column = 0, row = 0;
    std::string caption;  // "Rumstyp i name"
    int value = 0;        // RumVal(type)
};

class MeasureEditorForm {
public:
    // `measure` 1-based; 0 or beyond the measures adds a new one.
    MeasureEditorForm(const TotalAnalysClass& analysis, int measure, MeasureEditorSetup setup);

    // Opening and state.
    int ÅtgärdsNr() const { return nr_; }
    bool adding() const { return adding_; }
    int SelTypAvÅtgärd = 1, SelIndex = 0, SubSelTypAvÅtgärd = 1, SubSelIndex = 0;
    int NewItem = 0;
    bool EditorReady = false;
    bool notImplemented = false;  // the chosen type has no sub-types
    int typePosition() const { return typePosition_; }  // the type list's position
    TotalAnalysÅtgärdClass& Åtgärd() { return *work_; }
    const TotalAnalysÅtgärdClass& Åtgärd() const { return *work_; }
    MeasurePage& page(int index) { return pages_.at(static_cast<std::size_t>(index)); }
    const MeasureEditorSetup& setup() const { return setup_; }

    // Lists.
    const std::vector<std::string>& types() const { return types_; }
    // The type list as the user reads it (built-in names in the language).
    const std::vector<std::string>& shownTypes() const { return shownTypes_; }
    // The sub-types of `type` as the user reads them.
    std::vector<std::string> shownSubTypes(int type) const;
    std::vector<std::string> subTypes(int type) const;
    const std::vector<std::string>& fixedPlaces() const { return fixedPlaces_; }
    std::vector<std::string> groups(int kind) const;  // kinds 1..3, 4 the precondition
    std::vector<std::string> serviceLives() const;
    std::vector<std::string> costUnits() const;
    std::vector<std::string> operatingUnits() const;
    static std::vector<std::string> shieldEntries(const Texts& texts = {});

    // What the head shows.
    struct Head {
        std::string cost, operatingCost, share, name;
        int costUnit = 0, operatingUnit = 0, serviceLife = 0, fixedPlace = 0, shield = 0;
        std::array<int, 4> group{};
        int colour = 0;
        bool shareVisible = true, workDayEnabled = false, roomEnabled = false, roomButton = false,
             batchEnabled = false, horizonVisible = false, horizonFileVisible = false, detailedEnabled = false,
             colourVisible = true;
        std::array<std::string, 7> shares;  // FacadePart1..4 at [1..4], [5] RoofPart, [6] GroundPart
        std::string costLabel, operatingLabel;  // ÅKostnadLabel, DKostLabel: the cost in kkr and its area
        std::array<bool, 4> groupChange{};      // GruppChance enabled
        std::array<int, 4> groupColour{};       // GruppFärg, red in the lowest byte
        std::array<std::string, 4> groupText;   // GruppBeskr
        int workDay = 0, weekEnd = 0;           // the day boxes' values
        bool workDayBox = true, weekEndBox = true;  // a ticked day box disables the other
    };
    const Head& head() const { return head_; }
    bool autoName = false;

    // The user's choices and edits.
    void ChooseType(int position);
    void ChooseSubType(int position);
    void EditName(std::string text);
    void NameFocused() { NewItem = 0; }
    void EditText(int row, std::string text);  // DataText_row of the shown page
    void EditFile(std::string text);           // TextText_1 (climate-control page)
    void ChooseList(int n, int position);      // DataList_n
    void ChooseSfp(int position);              // DataListSort_2
    void ClickCheck(int value);
    void ClickCheck2(int value);
    void EditCost(std::string text);
    void EditOperatingCost(std::string text);
    void EditShare(std::string text);
    void ChooseCostUnit(int position);
    void ChooseOperatingUnit(int position);
    void ChooseServiceLife(int position);
    // Typing in the service-life list: only a class can be chosen, so the
    // text returned is the chosen class's years.
    std::string TypeServiceLife(const std::string& typed) const;
    // The working service lives, and one added while the measure is edited
    // ("Lägg till"); OK stores the added ones in the analysis.
    const std::vector<float>& serviceLifeYears() const { return brukstidsTid_; }
    const std::vector<std::int32_t>& serviceLifeColours() const { return brukstidsFärg_; }
    void TakeServiceLife(float years, std::int32_t colour);
    void ChooseFixedPlace(int position);
    void ChooseGroup(int kind, int position);  // kinds 1..4
    void ChooseShield(int position);
    void EditHorizonFile(std::string text);
    void SetColour(int colour);
    void SetRestriction(int which, int value);  // 0 workday, 1 weekend, 2 rooms, 3 zones
    void SetDetailed(int value);                // "Använd detaljerad indata", where the type has it

    // "Sätt in aktuella data": the building's present values into the shown
    // page's boxes, stored as typed ones are; types without values do nothing.
    void InsertCurrentValues();
    // A share box of the page: 1..4 the facades south, east, west, north, 5 the roof, 6 the slab.
    void EditPart(int which, std::string text);
    // The file button of the climate-control and heating pages.
    MeasureFileChoice fileChoice() const;
    void ChooseSystemFile(const std::string& path);  // a chosen file; empty: nothing

    // The horizon file of "Ange".
    static MeasureFileChoice horizonChoice(const Texts& texts = {});
    // The chosen file (empty: cancelled, nothing) with its content: a file that is no horizon
    // description (a heating-system file has the same extension) is
    // refused with the returned message and nothing is stored.
    std::string ChooseHorizonFile(const std::string& path, const Bytes& content);
    static constexpr const char* kHeatingFileNoHorizon = "Filen är en värmesystemfil, ingen horisontbeskrivningsfil.";

    // The detail panel `Detaljer`: one row per detail of the type (at most 21).
    struct DetailRow {
        std::string name, text, unit;
    };
    struct DetailPanel {
        bool visible = false;
        std::vector<DetailRow> rows;
    };
    const DetailPanel& detailPanel() const { return details_; }
    bool detailButton() const { return work_->Detajed_indata == 1; }  // "Detajerade data"
    void OpenDetails();
    void EditDetail(int row, std::string text);  // row 0..
    void DetailsOk();
    void DetailsCancel();   // the values from before the panel opened
    void DetailsStandard();  // "Välj standardvärden": stored at once

    // The information panel `Info_Screen`: [0] the description Help(3), [1] the source Help(2).
    struct InfoPanel {
        bool visible = false;
        std::array<std::string, 2> text;
    };
    const InfoPanel& infoPanel() const { return info_; }
    void OpenInfo();
    void EditInfo(int i, std::string text);
    void InfoOk();
    void InfoCancel() { info_.visible = false; }
    // The window's own boxes: 2 the description Help(3), 3 the source
    // Help(2); each change is stored at once.
    std::string windowInfo(int index) const;
    void EditWindowInfo(int index, std::string text);

    // "Visa sammanfattning avåtgärd": the measure's readable description.
    std::string Summary();

    // The text viewer of "Imp": [0] the name, [1] kept from the last opening, [2] the imported description.
    struct TextViewer {
        bool visible = false;
        std::array<std::string, 3> text;
    };
    const TextViewer& textViewer() const { return viewer_; }
    void OpenTextViewer();
    void EditViewer(int i, std::string text);
    std::string CopyViewer(int i);  // "Kopiera": the text for the clipboard; closes the viewer
    void CloseTextViewer() { viewer_.visible = false; }

    // "Välj rum": one box per room type, 21 in the first column and 20 in
    // each further one; OK of the picker stores the boxes' values.
    std::vector<MeasureRoomBox> roomList() const;
    void StoreRooms(const std::vector<MeasureRoomBox>& boxes);

    // "Välj zoner": the grid of the composed building's zones. A box's
    // click stores its zone in the working copy; Avbryt of the picker
    // restores the zones from before it opened.
    MeasureZoneGrid zoneGrid() const;
    void OpenZones();
    void ClickZone(int row, int column, int value);  // column 1..12
    void ZonesOk() { zonesOpen_ = false; }
    void ZonesCancel();

    // The group editor panel `GruppÄndring` (kinds 0..2 of the group lists).
    struct GroupPanel {
        bool visible = false;
        int kind = -1;  // GruppÄndringsIndex
        int group = 1;
        std::string head, name, cost, label;
        int unit = 0;
        // The name as the panel showed it on opening: a built-in name in the
        // language; left so, the stored name stays.
        std::string shownName;
    };
    const GroupPanel& groupPanel() const { return panel_; }
    void OpenGroupPanel(int kind);  // "Ändra" of group list `kind`
    void EditGroupName(std::string text) { panel_.name = std::move(text); }
    void EditGroupCost(std::string text) { panel_.cost = std::move(text); }
    void ChooseGroupUnit(int unit);
    void GroupPanelOk();
    void GroupPanelCancel() { panel_.visible = false; }

    // The messages of the last action (shown by the window).
    std::vector<std::string> takeMessages() { return std::move(messages_); }

    // Stores the measure and the tables into `analysis` (the one the form was opened on).
    void Ok(TotalAnalysClass& analysis);

private:
    void refresh();  // the help line of the shown page
    void restoreHead();
    void showCosts();
    void costLabel();       // ÅKostnadLabel from the unit, cost and share
    void operatingLabel();  // DKostLabel
    void groupMarks(int kind);
    GroupPanel panel_;
    DetailPanel details_;
    std::array<float, 26> detailsBefore_{};
    std::array<std::string, 26> detailTextsBefore_{};
    InfoPanel info_;
    TextViewer viewer_;
    bool zonesOpen_ = false;
    std::array<std::array<float, MeasureZoneGrid::kColumns + 1>, MeasureZoneGrid::kRows> zonesBefore_{};

    const TotalAnalysClass& analysis_;
    MeasureEditorSetup setup_;
    int nr_ = 1;
    int typePosition_ = 0;
    bool unknownType_ = false;
    bool adding_ = false;
    std::unique_ptr<TotalAnalysÅtgärdClass> work_;
    std::array<MeasurePage, kMeasureTypes> pages_{};
    std::vector<std::string> types_, shownTypes_, fixedPlaces_;
    std::array<std::array<std::string, 26>, 4> gruppnamn_{};
    std::array<std::array<float, 26>, 4> gruppKostnad_{};
    std::array<std::array<std::int16_t, 26>, 4> gruppKostnadsSort_{};
    int antalBrukstider_ = 0;
    std::vector<float> brukstidsTid_;
    std::vector<std::int32_t> brukstidsFärg_;
    Head head_;
    std::vector<std::string> messages_;
};

}  // namespace kd7
