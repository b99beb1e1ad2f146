#pragma once
// "Medeltemperatur inomhus": the last run's mean indoor temperatures over a
// chosen period. The texts come from `MeanIndoorTempOf`; the window only
// shows them and reads nothing else.
#include "base/Texts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kd7 {

struct RunState;

class IndoorTempAverageShow : public QDialog {
    Q_OBJECT
public:
    // run: the current project's run tables, asked at every fill (a project
    // opened while the window stays open replaces the old one).
    using Run = std::function<const RunState&()>;
    // `text`: the program's language (none keeps the built-in texts); the
    // figures are written with the program's decimal sign.
    explicit IndoorTempAverageShow(Run run, QWidget* parent = nullptr, const kd7::Texts& text = {},
                                   char decimalSign = '.');

public slots:
    void refresh();

private:
    Run run_;
    kd7::Texts text_;
    char decimalSign_ = '.';
    QComboBox* period_ = nullptr;
    QCheckBox* dec_ = nullptr;
    QLabel* yearHead_ = nullptr;
    QLabel* values_[9] = {};
    QLabel* splitHeads_[2] = {};
};

}  // namespace kd7
