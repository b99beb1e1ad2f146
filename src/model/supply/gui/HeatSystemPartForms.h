#pragma once
// The two heating-system part dialogs, thin over HeatPartInsert and
// HeatPartSave. The owner says what "Lägg till" and "Spara" do with the
// set: the heat-supply editor inserts into its working set, the main
// window into the project's set (marked changed and recalculated).
#include "model/supply/gui/HeatSystemParts.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kd7 {

class LoadHeatSystemParForm : public QDialog {
    Q_OBJECT
public:
    // `insert` takes the chosen part into the set; true closes the dialog.
    // `text`: the language of the dialog, its list, the part's file dialog and refusals.
    LoadHeatSystemParForm(const Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base,
                          std::filesystem::path& folder, std::function<bool(const HeatPartInsert&)> insert,
                          QWidget* parent = nullptr, Texts text = {});
    HeatPartInsert& model() { return model_; }

private:
    void listHeatUnits();
    HeatPartInsert model_;
    std::filesystem::path& folder_;
    std::function<bool(const HeatPartInsert&)> insert_;
    QListWidget* list_ = nullptr;
    QLabel* fileName_ = nullptr;
    QPushButton* implement_ = nullptr;
};

class SaveHeatSystemParForm : public QDialog {
    Q_OBJECT
public:
    // `save` writes the unit at the chosen position; true closes the dialog.
    // `text`: the language of the dialog and its list.
    SaveHeatSystemParForm(const Primärenergi& set, std::function<bool(int position)> save, QWidget* parent = nullptr,
                          const Texts& text = {});

private:
    HeatPartSave model_;
    std::function<bool(int)> save_;
    QListWidget* list_ = nullptr;
    QPushButton* save_button_ = nullptr;
};

}  // namespace kd7
