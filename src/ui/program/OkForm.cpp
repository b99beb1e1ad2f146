/*
 * Asks a question and turns the pressed button into a number in DialogAnswer. The buttons share
 * one lambda, which stores the answer before it closes the dialog; a box closed in another way
 * keeps the initial kDialogNo. Ask() serves callers that hold a look-up function by wrapping it as
 * a TextTable.
 */
#include "ui/program/OkForm.h"

#include "ui_Ok_Form.h"

#include "platform/gui/FormControls.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/language/LanguageTexts.h"
#include "settings/startup/WindowHelpers.h"
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>

namespace kd7 {

OkForm::OkForm(const QString& question, const QString& info, bool offerNoMoreChecks, const TextTable& texts,
               QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Ok_Form>()) {
    ui_->setupUi(this);
    SetFormLanguageTexts(*this, texts);
    ui_->Question->setText(question);
    ui_->Info->setText(info);
    ui_->Info->setVisible(!info.isEmpty());
    Command3D1 = ui_->Command3D1;
    Command3D2 = ui_->Command3D2;
    no_check = ui_->no_check;
    no_check->setVisible(offerNoMoreChecks);
    auto answer = [this](std::int16_t a) {
        DialogAnswer = a;
        // "No more checks" rejects just as No does, so the dialog result cannot tell them apart;
        // DialogAnswer can.
        a == kDialogYes ? accept() : reject();
    };
    connect(Command3D1, &QPushButton::clicked, this, [answer] { answer(kDialogYes); });
    connect(Command3D2, &QPushButton::clicked, this, [answer] { answer(kDialogNo); });
    connect(no_check, &QPushButton::clicked, this, [answer] { answer(kDialogNoMoreChecks); });
}

OkForm::~OkForm() = default;

namespace {

// A look-up by number as the language table the form translates with.
class LookUpTable final : public TextTable {
public:
    explicit LookUpTable(const Texts& texts) : texts_(texts) {}
    std::string Strings(int n) const override {
        // With no look-up, or an empty text, number 12 gives "<12>".
        std::string t = texts_ ? texts_(n) : std::string();
        return t.empty() ? "<" + std::to_string(n) + ">" : t;
    }
    void SetStrings(int, std::string) override {}

private:
    // Held by reference: the look-up must outlive the table, as it does in Ask(), where the modal
    // box closes first.
    const Texts& texts_;
};

}  // namespace

std::int16_t OkForm::Ask(const QString& question, const QString& info, bool offerNoMoreChecks, const Texts& texts,
                         QWidget* parent) {
    const LookUpTable table(texts);
    OkForm box(question, info, offerNoMoreChecks, table, parent);
    box.exec();
    return box.DialogAnswer;
}

}  // namespace kd7
