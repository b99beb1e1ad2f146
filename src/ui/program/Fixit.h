#pragma once
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Fixit;
}

namespace kd7 {

// `Fixit`: up to five options; a click hands its index (0..4) to the
// caller. An option left empty (or not given) is hidden, so a caller can
// hide one in the middle and keep the indices of the others.
class Fixit : public QDialog {
    Q_OBJECT
public:
    Fixit(const QString& text, const QStringList& options, std::function<void(int)> indata, QWidget* parent = nullptr);
    ~Fixit() override;
    void Select_Click(int i);

    // Shows the choice modally and gives the index clicked; closing the
    // box without a choice gives nothing.
    static std::optional<int> Ask(const QString& text, const QString& title, const QStringList& options,
                                  QWidget* parent);

private:
    std::unique_ptr<Ui::Fixit> ui_;
    std::function<void(int)> indata_;
};

}  // namespace kd7
