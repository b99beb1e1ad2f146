#include "climate/gui/SelectNumOrGraph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// The notice's own texts, used where the language has none.
const char* BuiltIn(int n) {
    switch (n) {
        case 5252:
        case 5255:
            return "OBS! Du kan göra om den ritade byggnadskroppen i grafiskt läge till en kub i numeriskt läge. Du "
                   "kan inte gå tillbaka till ritningen efter denna konvertering. Om du går från numeriskt läge till "
                   "grafiskt får du bara en kub i den grafiska indatan.";
        case 5253: return "Ändra till numeriskt läge";
        case 5254: return "Fortsätt använda grafiskt läge";
        case 5256: return "Ändra till grafiskt läge";
        case 5257: return "Fortsätt använda numeriskt läge";
        default: return "";
    }
}

}  // namespace

SelectNumOrGraph::SelectNumOrGraph(bool graphicInput, const kd7::Texts& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName("SelectNumOrGraph");
    auto t = [&text](int n) {
        std::string s = text ? text(n) : std::string();
        // A missing text comes back empty or as its number in brackets.
        if (s.empty() || s.front() == '<') s = BuiltIn(n);
        return QString::fromStdString(s);
    };
    const int first = graphicInput ? 5252 : 5255;
    auto* label = new QLabel(t(first), this);
    label->setObjectName("Label");
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    auto* convert = new QPushButton(t(first + 1), this);
    convert->setObjectName("Convert");
    convert->setEnabled(false);
    auto* cancel = new QPushButton(t(first + 2), this);
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(convert);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
}

}  // namespace kd7
