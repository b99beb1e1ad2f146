#pragma once
#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class Message;
}

namespace kd7 {

// `Message`: a message that closes itself 1.2 s after the caller starts
// `Stopme`; with the timer left off it stays.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(const QString& text, QWidget* parent = nullptr);
    ~MessageWindow() override;
    QTimer Stopme;

private:
    std::unique_ptr<Ui::Message> ui_;
};

}  // namespace kd7
