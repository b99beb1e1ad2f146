#pragma once
// The ground construction editor window, thin over `GroundPresenter`, opened
// from the construction overview's ground button: the standard layout
// "Platta mot mark" (a basement box over the wall frame) or, with the
// program setting for the extended ground layout, "Grundkonstruktion"
// (one check box per wall group, the basement-zone and floor-heating
// boxes). OK hands the values to the overview's draft; Cancel drops them.
#include "model/envelope/gui/constructions/GroundCurves.h"
#include "model/envelope/gui/constructions/GroundPresenter.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kd7 {

class ConstructionOverview;
class UvalBaseType;
class Uvalplatta;
class PictureBox;
class UmItegated;

class Kon_base : public QDialog {
    Q_OBJECT
public:
    // `slabBase`: the slab calculator's base data; without it the U-value
    // buttons are not available.
    // `classes`: the climate's outdoor-temperature classes of the whole
    // day, the day and the night, for the frames' diagrams.
    Kon_base(ConstructionOverview& overview, bool extended, UvalBaseType* slabBase,
             std::array<ClassRange, 3> classes = {}, QWidget* parent = nullptr);
    ~Kon_base() override;

    GroundPresenter& presenter() { return *presenter_; }
    QLineEdit* field(int i) const { return fields_.at(static_cast<std::size_t>(i)); }
    // The slab calculator from U-value button 0 (slab) or 1 (walls below ground).
    Uvalplatta* openSlabCalculator(int button);
    // The thermal-bridge editor over the ground editor's own set.
    UmItegated* openBridges();
    void accept() override;
    // The U-value calculator's result into the U-value field, as typed.
    void takeUValue(const std::string& shown);
    // The settings frames of the basement zone and of the floor heating.
    QWidget* frame(GroundPeriods::Part p) const { return frames_.at(static_cast<std::size_t>(p)); }
    void openFrame(GroundPeriods::Part p);

private:
    QPushButton* ask(int i);
    QPushButton* slabButton(int k);
    // The constructor's builders, in the order they create the controls.
    void buildSlabRows(QVBoxLayout* top, const QString& note, const QString& areaCaption, const QString& uCaption,
                       bool extended, ConstructionOverview& overview);
    void buildWallRows(QVBoxLayout* top, const QString& note, const QString& areaCaption, const QString& uCaption,
                       bool extended, ConstructionOverview& overview);
    void buildZoneRows(QVBoxLayout* top, bool extended, ConstructionOverview& overview);
    QWidget* makeFloorHeatFrame();
    QWidget* makeBasementFrame();
    void showFrame(GroundPeriods::Part p);
    void drawCurve(GroundPeriods::Part p);
    void showGroups();
    void showFields();

    ConstructionOverview& overview_;
    UvalBaseType* slabBase_;
    std::unique_ptr<GroundPresenter> presenter_;
    std::array<QLineEdit*, 9> fields_{};
    QCheckBox* upper_ = nullptr;
    QCheckBox* lower_ = nullptr;
    QCheckBox* basement_ = nullptr;
    QCheckBox* ownZone_ = nullptr;
    QCheckBox* floorHeat_ = nullptr;
    std::array<QWidget*, 2> upperRows_{};
    std::array<QWidget*, 3> lowerRows_{};
    std::array<QWidget*, 2> frames_{};
    std::array<QPushButton*, 2> settings_{};
    std::vector<QLineEdit*> floorBoxes_, basementBoxes_;
    bool filling_ = false;
    std::array<ClassRange, 3> classes_{};
    PictureBox* basementPicture_ = nullptr;
    PictureBox* floorPicture_ = nullptr;
    PictureBox* manualSketch_ = nullptr;
    std::array<QLabel*, 3> lineInfo_{};
};

}  // namespace kd7
