/*
 * Works out the state of a system form's controls from a working copy and returns it as one plain
 * struct, without touching a widget. The type code sets the first flags, the temperature limits
 * then switch cooling, heating and the set-point row, and the branch without cooling at the end
 * overrides what came before. It can also change two of the caller's variables, auxCooling and
 * noSystemChoice.
 */
#include "model/ventilation/gui/system/SystemFormBinding.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"

namespace kd7 {
namespace {

std::string Text(float v) { return GeneralText(v); }

}  // namespace

SystemFormControls SetSystemFormControls(const VentilationState& v, const VentilationState& project,
                                         float& auxCooling, bool& noSystemChoice, UserDialogs* ui,
                                         const kd7::Texts& text) {
    auto say = [&](int n, const char* fallback) {
        // A text that is empty or begins with '<' counts as missing, so the built-in wording is
        // used.
        std::string t = text ? text(n) : std::string();
        return t.empty() || t.front() == '<' ? std::string(fallback) : t;
    };
    SystemFormControls c;
    const int code = v.Bv_Systemval(1);
    if (code == 0) {
        if (auxCooling == 0 && ui)
            ui->message(say(3381, "Komfortkyla saknas för denna dagtyp."), "KD7", MessageIcon::Information);
        c.workModeShown = false;
        c.helpEnabled[5] = false;
    } else if (code == 4 || code == 5) {
        c.airingShown = true;
        c.coolEnabled = false;
    }
    if (project.Bv_Systemval(1) == 0) noSystemChoice = true;
    c.noSystemOffered = noSystemChoice;
    c.setpointOn = v.Lv_BörTemp(1, 1) > -900;
    c.lowestText = Text(v.Lv_MinTillatenTemp(1, 1));
    c.heatOn = v.Lv_MinTillatenTemp(1, 1) > -100;
    c.setpointText = Text(v.Lv_BörTemp(1, 1));
    c.coolOnMemory[2] = v.Lv_MaxTillatenTemp(2, 1) >= 100 ? 0 : 1;
    // A highest temperature of 100 or more is no cooling.
    c.coolOn = v.Lv_MaxTillatenTemp(1, 1) < 100;
    c.coolOnMemory[1] = c.coolOn ? 1 : 0;
    c.highestText = c.coolOn ? Text(v.Lv_MaxTillatenTemp(1, 1)) : std::string("999");
    c.highestShown = c.coolOn && code != 4 && code != 5;
    c.selected = code >= 1 && code <= 5 ? code : 0;
    // Only exactly 999 switches off help 2 and 3; a limit of 150 also means no cooling but leaves
    // their help enabled.
    if (v.Lv_MaxTillatenTemp(1, 1) == 999) {
        c.optionEnabled[2] = c.optionEnabled[3] = false;
        c.helpEnabled[2] = c.helpEnabled[3] = false;
    }
    if (c.coolOn) {
        if (code == 0 && auxCooling == 0) {
            // Cooling without a system needs a cooling power of its own.
            if (ui)
                ui->message(say(3134, "Lokal kyla kräver en dimensionerande kyleffekt. Kyleffekten sätts till 100 W/m².") +
                                "\n" + say(3135, "Ändra kyleffekten i luftbehandlingssystemet om det behövs."),
                            "KD7", MessageIcon::Information);
            auxCooling = 100;
        }
        c.optionEnabled[2] = true;
    } else {
        c.setpointOn = false;
        c.highestShown = false;
        // Types 2 and 3 cannot stand without cooling: code 3 with a highest temperature of 999
        // ends as option 1.
        if (c.selected == 2 || c.selected == 3) c.selected = 1;
        c.optionEnabled[2] = c.optionEnabled[3] = false;
    }
    // Formatted last, so that a cooling power just raised from 0 to 100 is the one shown.
    c.auxCoolingText = Text(auxCooling);
    return c;
}

}  // namespace kd7
