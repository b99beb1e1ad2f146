#pragma once
// The overview's small sub-dialogs, laid out in code; they store nothing.
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QString>

namespace kd7 {

// One of the overview's small sub-dialogs, by its form name: "HVAC_AirTemp",
// "HVAC_Cooling", "HVAC_FreeCooling", "HVAC_NightCooling", "HVAC_SFP",
// "HVAC_FanType", "HVAC_HeatExchange". `period` is the caption the air
// temperature takes ("", "Dagtid", "Nattid").
QDialog* NewHvacSubDialog(const QString& form, const QString& period, const TextTable* texts, QWidget* parent);

}  // namespace kd7
