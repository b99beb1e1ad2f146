#pragma once
// The plant power curves window `EnergyCurves` ("Heat production"): how the
// units of the last run's energy-supply set share the plant's power over the
// outdoor temperature, for the quantity, part of the day, use and unit chosen
// in its option strip. It reads the units' results at every drawing and
// changes nothing in the project. The mouse reads values off the drawing; a
// left click holds the readout and opens the print panel.
#include "model/supply/gui/PlantPowerCurves.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class ProjectSession;
class PlantCurveHolder;

class EnergyCurves : public QDialog {
    Q_OBJECT
public:
    explicit EnergyCurves(ProjectSession& session, QWidget* parent = nullptr);
    ~EnergyCurves() override;

    // `DrawCurve`: the picture anew from the present options.
    void DrawCurve();
    // The readout at a point of the drawing (drawing coordinates); nothing while frozen.
    void ShowHelpLine(double x, double y);
    bool frozen() const { return frozen_; }
    const PlantCurveFrame& frame() const { return frame_; }
    const PlantCurveOptions& options() const { return options_; }
    const QImage& picture() const { return picture_; }
    // The drawing coordinates of a pixel of the picture.
    QPointF toDrawing(QPointF pixel) const;
    // The picture of a printout: 11000 × 7000 twips at `dpi`, with the readout
    // at the held point when "Add help-lines" is ticked.
    QImage printImage(int dpi) const;

    // From the picture's mouse.
    void pictureMoved(QPointF pixel);
    void picturePressed(QPointF pixel, Qt::MouseButton button);

protected:
    // A mouse move over the option strip redraws, which takes a readout off the curves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(std::optional<QPointF> readout);
    PlantCurveOptions readOptions() const;
    PlantCurveClimate climate() const;
    void fillRange();
    void sortChanged();
    void dimTempChanged();
    void print();
    void hidePrintPanel();

    ProjectSession& session_;
    bool loaded_ = false;
    bool frozen_ = false;
    double frozenX_ = 0, frozenY_ = 0;
    PlantCurveOptions options_;
    PlantCurveFrame frame_;
    QImage picture_;
    double scaleLeft_ = 0, scaleTop_ = 1, scaleRight_ = 1, scaleBottom_ = 0;

    QComboBox *behov_ = nullptr, *dagperiod_ = nullptr, *varme_ = nullptr, *sort_ = nullptr;
    QLineEdit *dimTemp_ = nullptr, *minTemp_ = nullptr, *maxTemp_ = nullptr;
    QLabel* dimTempLabel_ = nullptr;
    QCheckBox *autoTemp_ = nullptr, *fTempShow_ = nullptr, *staple_ = nullptr, *solarcell_ = nullptr;
    QCheckBox* withHelpLine_ = nullptr;
    QFrame* printView_ = nullptr;
    QFrame* strip_ = nullptr;
    PlantCurveHolder* holder_ = nullptr;
};

}  // namespace kd7
