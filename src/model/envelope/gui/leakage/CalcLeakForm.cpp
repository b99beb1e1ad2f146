/*
 * Turns two measurements into a leakage fit each time an input field changes: compute() parses the
 * six boxes, keeps the result in fit_, and shows verdict, L, L20 and graph from it. OK and
 * figures() go by fit_, so they agree with what was last shown. An empty fit_ means that there are
 * no figures, while a fit marked unrealistic still counts as a result.
 */
#include "model/envelope/gui/leakage/CalcLeakForm.h"

#include "ui_CalcLeakForm.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/gui/leakage/LeakageGraph.h"
#include "platform/UserDialogs.h"

#include <QLineEdit>

#include <algorithm>

namespace kd7 {

CalcLeakForm::CalcLeakForm(kd7::Texts text, char decimalSign, UserDialogs* ui, QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::CalcLeakForm>()), text_(std::move(text)), sign_(decimalSign), ui_(ui) {
    form_->setupUi(this);
    ApplyFormCaptions(*this, text_,
                      {{"", 16260},          {"first", 16261},        {"second", 16262},      {"Data_0Label", 16263},
                       {"Data_2Label", 16263}, {"Data_1Label", 16264}, {"Data_3Label", 16264}, {"Data_4Label", 16265},
                       {"Data_5Label", 16265}, {"Data_6Label", 366},   {"Data_7Label", 367},   {"Ok", 16},
                       {"Cancel", 5020}});
    for (QLineEdit* box : {form_->Data_0, form_->Data_1, form_->Data_2, form_->Data_3, form_->Data_4, form_->Data_5})
        connect(box, &QLineEdit::textChanged, this, [this] { compute(); });
    connect(form_->Ok, &QPushButton::clicked, this, [this] {
        // A fit that is not realistic is accepted too; the red verdict has told the user about it.
        if (fit_) return accept();
        // No figures to hand over: the window stays for other measurements.
        if (ui_) ui_->message(Caption(text_, 20872, "De två mätningarna ger inga läckagefaktorer: samma temperaturskillnad två gånger, eller ett läckage på noll. Ändra mätvärdena.").toStdString(),
                              Caption(text_, 16260, "Beräkna faktorer efter mätvärden").toStdString(), MessageIcon::Warning);
    });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    // The signals above fire on changes, so this first run makes fit_ and the graph match the
    // values the form starts with.
    compute();
}

CalcLeakForm::~CalcLeakForm() = default;

std::pair<std::string, std::string> CalcLeakForm::figures() const {
    // Without a fit both strings are empty.
    if (!fit_) return {};
    return {GeneralText(fit_->L, sign_), GeneralText(fit_->L20, sign_)};
}

void CalcLeakForm::compute() {
    // Reads a box with comma or point as decimal sign: "1,5" becomes "1.5" before ValDot parses
    // it.
    auto n = [this](QLineEdit* box) {
        std::string t = box->text().toStdString();
        std::replace(t.begin(), t.end(), ',', '.');
        return Global::ValDot(t);
    };
    // Each measurement goes in as outdoor temperature, indoor temperature and rate: Data_0,
    // Data_1, Data_4 are the first, Data_2, Data_3, Data_5 the second. The marks below group the
    // boxes the same way.
    fit_ = FitLeakage(n(form_->Data_0), n(form_->Data_1), n(form_->Data_4), n(form_->Data_2), n(form_->Data_3),
                      n(form_->Data_5));
    const std::string unit = text_ ? text_(7541) : std::string();
    if (!fit_) {
        // Two measurements at one temperature difference are no line.
        form_->ResText->setText(Caption(text_, 16266, "OBS: Orealistiska värden"));
        form_->ResText->setStyleSheet("color: rgb(192, 0, 0);");
        // Old results and the old picture are removed so that they cannot be taken for the result
        // of the new input.
        form_->Data_6->clear();
        form_->Data_7->clear();
        form_->LeakingPicture->clear();
        return;
    }
    form_->ResText->setText(fit_->realistic ? Caption(text_, 16267, "Värden för byggnaden blir")
                                            : Caption(text_, 16266, "OBS: Orealistiska värden"));
    form_->ResText->setStyleSheet(fit_->realistic ? "color: black;" : "color: rgb(192, 0, 0);");
    form_->Data_6->setText(QString::fromStdString(GeneralText(fit_->L, sign_)));
    form_->Data_7->setText(QString::fromStdString(GeneralText(fit_->L20, sign_)));
    const std::vector<LeakageMark> marks{{n(form_->Data_0), n(form_->Data_1), n(form_->Data_4)},
                                         {n(form_->Data_2), n(form_->Data_3), n(form_->Data_5)}};
    form_->LeakingPicture->setPixmap(
        DrawLeakageGraph(form_->LeakingPicture->minimumSize(), fit_->L, fit_->f, unit, sign_, marks, true));
}

}  // namespace kd7
