#pragma once
// `Test_GoogleTranslate_Form`: the developer launcher's test window of the
// web translation client. It shows a language choice and two sample texts
// and does nothing when it opens: it makes no client and asks no service,
// so the choice stays empty.
#include "base/Texts.h"

#include <QDialog>

namespace kd7 {

class TranslationTestForm : public QDialog {
    Q_OBJECT
public:
    explicit TranslationTestForm(const Texts& texts, QWidget* parent = nullptr);
};

}  // namespace kd7
