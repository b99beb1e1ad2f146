#pragma once
// The district-heating tariff editor ("Fjärrvärmetaxa"): one window for the
// manual tariff and the power tariff of a price object, switched by
// "Ändra till Årstidstariff". Thin over `TariffEditor` (analysis/PriceForms.h):
// the twelve period and level rows, the resolutions, the extra-cost panel
// (`ExtraView`), the tariff files and favourites (Arkiv, Favoriter) and the
// supply-temperature dialog. OK writes the edited tariff into the price
// object and sets its choice; the caller then saves and recalculates
// (the `committed` signal). Cancel leaves the price object as it was.
#include "analysis/PriceForms.h"
#include "model/supply/TariffFiles.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace Ui {
class Fjarrvarmetaxa_man;
class DistrictHeatingTempForm;
}

namespace kd7 {

class UserDialogs;

// The substation data of a tariff: design power, flow, return temperature,
// the time split of the supply temperatures and the first of them.
class DistrictHeatingTempForm : public QDialog {
    Q_OBJECT
public:
    DistrictHeatingTempForm(Taxesystem_man_Class& tariff, QWidget* parent = nullptr);
    ~DistrictHeatingTempForm() override;
    void accept() override;

private:
    Taxesystem_man_Class& tariff_;
    std::unique_ptr<Ui::DistrictHeatingTempForm> ui_;
};

class Fjarrvarmetaxa_man : public QDialog {
    Q_OBJECT
public:
    // `favourites`: the folder of the favourite files (the user's data folder in the program).
    Fjarrvarmetaxa_man(PriceAdvanced& price, UserDialogs& dialogs, std::filesystem::path favourites,
                       QWidget* parent = nullptr);
    ~Fjarrvarmetaxa_man() override;

    void accept() override;

    TariffEditor& editor() { return editor_; }
    // The row's boxes (row 1..12): 0 energy fee, 2 limit, 3 fixed fee, 4 power fee.
    QLineEdit* DTextBox(int row, int index) const;
    QComboBox* Extra(int row) const { return rows_.at(static_cast<std::size_t>(row)).extra; }
    QLabel* periodLabel(int row) const { return rows_.at(static_cast<std::size_t>(row)).label; }
    QPushButton* unlimitedButton(int row) const { return rows_.at(static_cast<std::size_t>(row)).unlimited; }
    QAction* favouriteItem(int i) const { return favItems_.at(static_cast<std::size_t>(i)); }
    TariffFavourites& favourites() { return favourites_; }
    // The language a file that cannot be read or written is told in.
    // Also the window's captions.
    void setTexts(kd7::Texts texts);

    // Menu commands (also the tests' way in).
    void LoadTariff();
    void SaveTariff(bool askName);
    void AddToFavourites();
    void RemoveFavourite();
    void OpenFavourite(int i);
    void OpenExtraView();
    void SwitchMode();

signals:
    void committed();

private:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* energy = nullptr;
        QComboBox* extra = nullptr;
        QLabel* level = nullptr;
        QLineEdit* limit = nullptr;
        QPushButton* unlimited = nullptr;
        QLineEdit* fixed = nullptr;
        QLineEdit* power = nullptr;
    };
    void buildRows();
    void buildMenu();
    void pull();  // the boxes into the editor's form
    void push();  // the editor's form into the boxes
    void showRows();
    void fillExtraCombos();
    void drawFavourites();
    // The favourites' names in the menu, as read last.
    void nameFavourites();
    void showExtra(int j);
    void fillList(int select);
    void showModeTexts();
    // A caption the window sets itself, in the language.
    QString caption(const std::string& design) const;
    // An extra cost's name as held, shown in the language where the program gave it.
    QString extraName(const std::string& held) const;
    // The tariff's name as held, shown in the language where the program gave it.
    QString tariffName(const std::string& held) const;

    PriceAdvanced& price_;
    UserDialogs& dialogs_;
    TariffEditor editor_;
    kd7::Texts texts_;
    TariffFavourites favourites_;
    std::unique_ptr<Ui::Fjarrvarmetaxa_man> ui_;
    std::array<Row, 13> rows_{};
    std::array<QAction*, 16> favItems_{};
    QAction* save_ = nullptr;
    QAction* addFav_ = nullptr;
    QAction* delFav_ = nullptr;
    bool filling_ = false;
    int shownExtra_ = 0;
};

}  // namespace kd7
