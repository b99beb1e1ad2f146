#pragma once
// Small helpers the ventilation-system overview's windows share (laid out in
// code): object names, language texts with a fallback, buttons, boxes and
// the air-flow unit list.
#include "model/ventilation/AirFlowUnits.h"
#include "settings/language/LanguageTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>

namespace kd7::hvac_parts {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

template <typename T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

inline QString Lookup(const TextTable* texts, int n, const char* fallback) {
    const std::string t = texts ? texts->Strings(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
}

inline QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
    auto* b = Named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

inline void SetText(QLineEdit* e, const std::string& t) {
    if (e->text() != Q(t)) e->setText(Q(t));
}

inline void FillUnits(QComboBox* c, const TextTable* texts) {
    const std::string percent = texts ? texts->Strings(3850) : std::string();
    for (int k = 0; k < kAirFlowUnitCount; ++k)
        c->addItem(Q(AirFlowUnitText(k, percent.empty() || percent.front() == '<' ? "av dim. flöde" : percent)));
}

}  // namespace kd7::hvac_parts
