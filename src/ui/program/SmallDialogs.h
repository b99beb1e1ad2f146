#pragma once
// The small message and question windows that windows of every subsystem
// fill with a text and show. Their answers are fixed: the question boxes
// give `DialogAnswer` -1 for Yes, 0 for No or Cancel and 12 for "no more
// checks of this kind"; `Fixit` gives the index of the option clicked. Their
// layouts are the Designer files named after them (Ok_Form.ui, Mes_form.ui,
// Message.ui, Message_ok.ui, Infobox.ui, Fixit.ui).
#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class Fixit;
class Infobox;
class Mes_form;
class Message;
class Message_ok;
class Ok_Form;
}

namespace kd7 {

inline constexpr std::int16_t kDialogYes = -1;
inline constexpr std::int16_t kDialogNo = 0;
inline constexpr std::int16_t kDialogNoMoreChecks = 12;

// `Ok_Form`: a question with Yes and No, and "no more checks" when the
// caller asks for it (the hidden box `Tangent1`).
class OkForm : public QDialog {
    Q_OBJECT
public:
    OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, QWidget* parent = nullptr);
    ~OkForm() override;
    std::int16_t DialogAnswer = kDialogNo;
    QPushButton* Command3D1;  // Yes
    QPushButton* Command3D2;  // No
    QPushButton* no_check;    // no more checks

private:
    std::unique_ptr<Ui::Ok_Form> ui_;
};

// `Mes_form`: an information with one Cancel button, which answers 0.
class MesForm : public QDialog {
    Q_OBJECT
public:
    explicit MesForm(const QString& text, QWidget* parent = nullptr);
    ~MesForm() override;
    std::int16_t DialogAnswer = kDialogNo;
    QPushButton* Command3D2;

private:
    std::unique_ptr<Ui::Mes_form> ui_;
};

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

// `Message_ok`: a message with one OK button; OK sets the main window's
// `Go` to 1 (the caller sets it to 0 before showing the window) and tells
// `ok` to whoever waits.
class MessageOk : public QDialog {
    Q_OBJECT
public:
    MessageOk(const QString& text, std::int16_t* go, QWidget* parent = nullptr);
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

// Centres `Message` and `Message_ok` over the main window: 50 twips to the
// left of the middle and 300 up; a main window narrower than the message
// puts it partly left of the main window.
void CentreOverMain(QWidget& message, const QWidget& main);

// `Infobox`: an information text in a frame, at the top left of the main
// window; Cancel closes it (and gives the pointer back).
class Infobox : public QDialog {
    Q_OBJECT
public:
    explicit Infobox(const QString& info, QWidget* parent = nullptr);
    ~Infobox() override;
    QGroupBox* Frame1;
    QLabel* Label1;
    QPlainTextEdit* Ifotxt;
    QPushButton* Cancel;

private:
    std::unique_ptr<Ui::Infobox> ui_;
};

// `nci_box`: the same information box, headed by the name of the window the
// user works in.
class NciBox : public Infobox {
    Q_OBJECT
public:
    NciBox(const QString& info, const QString& activeWindowName, QWidget* parent = nullptr);
};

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
