#pragma once
// The explanation windows "Begrepp": a picture of a building, its
// heat-producing units and the system boundaries around them, drawn by the
// program, with question-mark spots that open the explanation of the part
// pointed at. They read no project data.
#include "results/balance/EnergyDefinitions.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class DefinitionDialog;
}

namespace kd7 {

class DefinitionDialog : public QDialog {
    Q_OBJECT
public:
    // open: opens another of the windows (after this one has closed).
    DefinitionDialog(DefinitionWindow kind, DefinitionLookup language, std::function<void(DefinitionWindow)> open,
                     QWidget* parent = nullptr);
    ~DefinitionDialog() override;

    DefinitionWindow kind() const { return kind_; }
    // The click of question-mark spot i.
    void ask(int index);
    bool explanationShown() const;
    std::string explanationHeading() const;
    std::string explanationText(int i) const;  // 1..4
    std::string subheading(int i) const;       // 2..4

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawPicture(QWidget& on);
    void openOther(DefinitionWindow w);
    std::string T(int n) const { return DefinitionText(n, language_); }

    DefinitionWindow kind_;
    DefinitionLookup language_;
    std::function<void(DefinitionWindow)> open_;
    std::unique_ptr<Ui::DefinitionDialog> ui_;
};

}  // namespace kd7
