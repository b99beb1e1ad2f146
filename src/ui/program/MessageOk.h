#pragma once
#include <QDialog>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class Message_ok;
}

namespace kd7 {

class TextTable;

// `Message_ok`: a message with one OK button; OK sets the main window's
// `Go` to 1 (the caller sets it to 0 before showing the window) and tells
// `ok` to whoever waits. The button is in the language of `texts`.
class MessageOk : public QDialog {
    Q_OBJECT
public:
    MessageOk(const QString& text, std::int16_t* go, const TextTable& texts, QWidget* parent = nullptr);
    ~MessageOk() override;
    QLabel* text;
    QPushButton* okButton;
    void ok_Click();

signals:
    void ok();

private:
    std::unique_ptr<Ui::Message_ok> ui_;
    std::int16_t* go_;
};

}  // namespace kd7
