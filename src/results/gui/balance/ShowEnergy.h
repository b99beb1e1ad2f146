#pragma once
// "DELYTOR": picks one of the five partial areas of the climate diagram.
// A choice redraws the result window's climate diagram with that area
// marked; "Avbryt" redraws it with none marked and closes.
#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ShowEnergy;
}

namespace kd7 {

class ShowEnergy : public QDialog {
    Q_OBJECT
public:
    // mark: redraws the diagram with area 0..4 marked, -1 none.
    using Mark = std::function<void(int)>;
    explicit ShowEnergy(Mark mark, QWidget* parent = nullptr);
    ~ShowEnergy() override;

private:
    Mark mark_;
    std::unique_ptr<Ui::ShowEnergy> ui_;
};

}  // namespace kd7
