#pragma once
// The opening-degree window: a thin window over WindowAiringDialog (layout
// FonsteroppningarForm.ui). OK hands a changed airing to `store` and closes;
// a refused text keeps the window open; "Avbryt" stores nothing.
#include "model/ventilation/gui/airing/WindowAiringDialog.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class FonsteroppningarForm;
}

namespace kd7 {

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

    std::unique_ptr<Ui::FonsteroppningarForm> ui_;
    WindowAiring stored_;
    WindowAiringDialog dialog_;
    Store store_;
};

}  // namespace kd7
