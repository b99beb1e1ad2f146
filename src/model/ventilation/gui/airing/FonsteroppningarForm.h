#pragma once
// The opening-degree window: a thin window over WindowAiringDialog (layout
// FonsteroppningarForm.ui), with a sketch of each day part's opening degree
// that follows the boxes as the user types. OK hands a changed airing to `store` and closes;
// a refused text keeps the window open; "Avbryt" stores nothing.
#include "model/ventilation/gui/airing/WindowAiringDialog.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class FonsteroppningarForm;
}

namespace kd7 {

class OpeningSketch;

class FonsteroppningarForm : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<void(const WindowAiring&)>;
    FonsteroppningarForm(const WindowAiring& stored, WindowAiringDialog::Services s, Store store,
                         QWidget* parent = nullptr);
    ~FonsteroppningarForm() override;

private:
    void read();
    void show_();

    void sketch();

    std::unique_ptr<Ui::FonsteroppningarForm> ui_;
    // Day and night: the opening degree over the indoor temperature.
    std::array<OpeningSketch*, 2> sketches_{};
    WindowAiring stored_;
    WindowAiringDialog dialog_;
    Store store_;
};

}  // namespace kd7
