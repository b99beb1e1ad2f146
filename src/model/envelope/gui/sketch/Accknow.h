#pragma once
// The acceptance of the drawing's values ("KD7 har räknat ut följande
// värden ur grafen godkänn eller ändra till rätt värden"): the summary
// computed from the sketch (Calc) beside the values to be used
// (Reviderat), each taken over or corrected, with the sketch as site plan,
// height-interval plan and side view. OK writes the values to be used and
// their revised flags into Reviderat; Cancel writes nothing.
#include "base/BoundedArray.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "base/NumericInput.h"

#include <QDialog>

#include <array>
#include <map>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace kd7 {

class PictureBox;
class TextTable;

// What the window needs of the sketch editor and the program.
class AccknowHost {
public:
    virtual ~AccknowHost() = default;
    virtual const NumericInputContext& numericInput() = 0;
    virtual const TextTable* language() { return nullptr; }
    // Graph_Menu.StatusFlag: 1 accepted, 2 cancelled.
    virtual void setStatusFlag(int flag) = 0;
    // KD7module.ResultRefreshFlag and KD7module.BuildingInputMode.
    virtual void setResultRefreshFlag(int flag) = 0;
    virtual void setBuildingInputMode(int mode) = 0;
    // The sketch's levels: Graph_Menu.HeigthNr and Heigth(n), and the plot
    // of the drawn building.
    virtual int heightCount() = 0;
    virtual float height(int n) = 0;
    virtual float lotWidth() = 0;
    virtual float lotLength() = 0;
};

class Accknow : public QDialog {
    Q_OBJECT
public:
    // The level tables of the sketch: ranges (level, 0..256), lines
    // (level, line, coordinate 0..3).
    using LevelRanges = DynArray<std::int16_t, 2>;
    using LevelLines = DynArray<float, 3>;

    Accknow(AccknowHost& host, const GraphResultClass& calc, GraphResultClass& reviderat, QWidget* parent = nullptr);
    ~Accknow() override;

    // The shown values' indexes: 0..53 and 100..129.
    static const std::vector<int>& Indexes();
    // The summary member shown at index k.
    static float& ValueOf(GraphResultClass& summary, int k);

    // The site plan's lines (line 0 the bounding box; x1, y1, x2, y2) and the level tables.
    void SetData(int sitePlanLines, const std::vector<std::array<float, 4>>& sitePlan, const LevelRanges& ranges,
                 const LevelLines& lines);
    void Refersh_Click();
    void Acnolige_Click();
    void Cancel_Click();
    void Intervalllist_Click();
    void MyTimer_Timer();
    // For a text box of index k: the number to be used, and its revised flag stored.
    float GetDataFrom(int k);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void SetOutData(int k, bool textBox, float value);
    void markTyped(int k);
    void checkClicked(int k);
    QString text(float v) const;
    // Shows v in box and keeps it: OK takes the exact value while the
    // rounded text is left as shown.
    void showValue(QLabel* box, float v);
    void showValue(QLineEdit* box, float v);
    float exactOf(const QWidget* box, const QString& shown) const;
    std::string languageText(int n) const;

    AccknowHost& host_;
    const GraphResultClass& calc_;
    GraphResultClass& reviderat_;
    std::map<int, QLabel*> data_;
    std::map<int, QLineEdit*> dataOut_;
    std::map<int, QCheckBox*> dataCC_;
    std::map<const QWidget*, float> exact_;
    QTabWidget* snap_ = nullptr;
    QListWidget* intervals_ = nullptr;
    PictureBox* wievAda_ = nullptr;
    PictureBox* snitt_ = nullptr;
    PictureBox* side_ = nullptr;
    LevelRanges ranges_{{{{0, 256}, {0, 256}}}};
    LevelLines lines_{{{{0, 256}, {0, 256}, {0, 3}}}};
    bool timerArmed_ = false;
};

}  // namespace kd7
