#pragma once
// The thermal-bridge windows of one facade part, thin over `WallBridgeList`:
// the list ("Köldbryggor för fasaddel"), from the simple wall editor's
// "Köldbryggor", the bridge window ("Köldbrygga") it opens and the type
// window ("Typdefinition av köldbrygga") the bridge window opens; the bridge
// and type windows are one instance each per list window. The list's OK
// hands its active bridges to the opener (`Store`) and closes; Cancel and the
// close box hand nothing on.
#include "model/envelope/gui/bridges/WallBridgeList.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kd7 {

class ThermalBridge_One_Form;
class ThermalBridge_Types_Form;

class ThermalBridge_Wall_Form : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<void(const WallBridgeList&)>;
    // `decimalSign`: the program's.
    ThermalBridge_Wall_Form(UserDialogs& ui, WallBridgeList::Parse parse, Store store, QWidget* parent = nullptr,
                            Texts text = {}, char decimalSign = '.');
    ~ThermalBridge_Wall_Form() override;

    WallBridgeList& presenter() { return list_; }
    ThermalBridge_One_Form* bridgeWindow() const { return one_; }
    // Shows the list again (also after the bridge window's OK or Cancel).
    void WriteAllData();
    void accept() override;

private:
    WallBridgeList list_;
    Store store_;
    QListWidget* tbList_;
    ThermalBridge_One_Form* one_ = nullptr;
};

class ThermalBridge_One_Form : public QDialog {
    Q_OBJECT
public:
    explicit ThermalBridge_One_Form(ThermalBridge_Wall_Form& owner);
    ~ThermalBridge_One_Form() override;
    // Hands over the bridge to show; an open window takes it without loading again.
    void SetBridge(std::shared_ptr<ThermalBridge_Class> b);
    BridgeEditor* presenter() const { return editor_.get(); }
    ThermalBridge_Types_Form* typeWindow() const { return types_; }
    // The list's types again, with `pick` (1-based) chosen.
    void FillTypes(int pick);
    void accept() override;
    void reject() override;

private:
    void load();
    ThermalBridge_Wall_Form& owner_;
    std::shared_ptr<ThermalBridge_Class> bridge_;
    std::unique_ptr<BridgeEditor> editor_;
    QLineEdit* name_;
    QLineEdit* nrOf_;
    QComboBox* combo_;
    QListWidget* sizes_;
    ThermalBridge_Types_Form* types_ = nullptr;
};

class ThermalBridge_Types_Form : public QDialog {
    Q_OBJECT
public:
    ThermalBridge_Types_Form(ThermalBridge_One_Form& owner, WallBridgeList& list);
    ~ThermalBridge_Types_Form() override;
    void SetTypeIn(std::shared_ptr<ThermalBridgeType_Class> t);
    BridgeTypeEditor* presenter() const { return editor_.get(); }
    void accept() override;
    void reject() override;

private:
    void load();
    void pickKind(int i);
    void pickSize(int i);
    void showRows(int n);
    ThermalBridge_One_Form& owner_;
    WallBridgeList& list_;
    std::shared_ptr<ThermalBridgeType_Class> typeIn_;
    std::unique_ptr<BridgeTypeEditor> editor_;
    QLineEdit* name_;
    QComboBox* kind_;
    QComboBox* size_;
    QLabel* labels_[3];
    QLineEdit* fields_[3];
};

}  // namespace kd7
