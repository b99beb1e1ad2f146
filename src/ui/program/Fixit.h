#pragma once
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class Fixit;
}

namespace kd7 {

// `Fixit`: five options; a click hands its index (0..4) to the caller.
class Fixit : public QDialog {
    Q_OBJECT
public:
    Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent = nullptr);
    ~Fixit() override;
    void Select_Click(int i);

private:
    std::unique_ptr<Ui::Fixit> ui_;
    std::function<void(int)> indata_;
};

}  // namespace kd7
