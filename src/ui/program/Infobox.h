#pragma once
#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class Infobox;
}

namespace kd7 {

class TextTable;

// `Infobox`: an information text in a frame, at the top left of the main
// window; Cancel closes it (and gives the pointer back). Its frame, heading
// and button are in the language of `texts`.
class Infobox : public QDialog {
    Q_OBJECT
public:
    Infobox(const QString& info, const TextTable& texts, QWidget* parent = nullptr);
    ~Infobox() override;
    QGroupBox* Frame1;
    QLabel* Label1;
    QPlainTextEdit* Ifotxt;
    QPushButton* Cancel;

private:
    std::unique_ptr<Ui::Infobox> ui_;
};

}  // namespace kd7
