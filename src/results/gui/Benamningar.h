#pragma once
// "Benämningar": the user's own names of the result items and eight free
// word replacements, over `CustomNamesForm`. OK stores and switches the
// names on, "Använd standard-text" switches them off and keeps them; after
// either the owner recalculates (the `changed` signal). "Avbryt" stores
// nothing.
#include "settings/language/CustomNamesForm.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class Benamningar;
}

namespace kd7 {

class Benamningar : public QDialog {
    Q_OBJECT
public:
    // failed: tells the user that the names file could not be written.
    Benamningar(BenämningarClass& names, std::function<void(const std::string&)> failed, QWidget* parent = nullptr);
    ~Benamningar() override;

    CustomNamesForm form() const;

signals:
    // The names were stored (OK or standard texts): the results are due again.
    void changed();

private:
    bool store(const std::function<void()>& write);

    BenämningarClass& names_;
    std::function<void(const std::string&)> failed_;
    std::unique_ptr<Ui::Benamningar> ui_;
};

}  // namespace kd7
