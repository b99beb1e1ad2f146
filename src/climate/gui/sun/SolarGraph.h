#pragma once
// "Solinstrålning vid olika utetemperaturer": the solar heat and radiation
// of the last calculation against the outdoor temperature, over
// SolarGraphChart, and its printout of direct and diffuse radiation per
// direction (a PDF through the print engine). It only reads the project.
#include "climate/gui/sun/SolarGraphChart.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QCheckBox;
class QComboBox;

namespace Ui {
class SolarGraph;
}

namespace kd7 {

class PictureBox;
class Printing;
class ProjectSession;

class SolarGraph : public QDialog {
    Q_OBJECT
public:
    explicit SolarGraph(ProjectSession& session, QWidget* parent = nullptr);
    ~SolarGraph() override;

    // Form_Load: the lists to their first entries, drawn from the last run.
    void load();
    void rita();
    QCheckBox* printVal(int i) const { return printVal_.at(static_cast<std::size_t>(i)); }
    // The ticked pages into `file`; false (with a message) when none is
    // ticked or the file could not be written.
    bool printTo(const std::filesystem::path& file);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void enablePrintDo();
    void printPages(Printing& engine);
    int ticked() const;

    ProjectSession& session_;
    std::unique_ptr<Ui::SolarGraph> ui_;
    std::array<QCheckBox*, 6> printVal_{};
    SolarGraphData data_;
    bool loaded_ = false;
    QSize chrome_;
};

}  // namespace kd7
