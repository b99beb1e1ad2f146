#pragma once
// "Addera en brukstid" (`TotalAnalysAddBrukstid`, TotalAnalysAddBrukstid.ui):
// one service-life class added to an analysis while a measure is edited.
// The measure editor's "Lägg till" shows it (not modal) over the analysis
// it edits; OK adds the class at once (a repeated number of years is
// refused) and tells the editor, which refills its service-life list.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TotalAnalysAddBrukstid;
}

namespace kd7 {

class UserDialogs;

class TotalAnalysAddBrukstid : public QDialog {
    Q_OBJECT
public:
    // `text`: the language texts (empty: the Swedish ones); `decimalSign`:
    // the program's, for the years its refusal names.
    TotalAnalysAddBrukstid(TotalAnalysClass& analysis, UserDialogs& ui,
                           kd7::Texts text = {}, QWidget* parent = nullptr, char decimalSign = ',');
    ~TotalAnalysAddBrukstid() override;
    void accept() override;

signals:
    // The class added: `AntalBrukstider` is its number.
    void added(int klass);

private:
    TotalAnalysClass& analysis_;
    UserDialogs& ui_dialogs_;
    kd7::Texts text_;
    char decimalSign_ = ',';
    std::int32_t colour_ = 0xFFFFFF;
    std::unique_ptr<Ui::TotalAnalysAddBrukstid> ui_;
};

}  // namespace kd7
