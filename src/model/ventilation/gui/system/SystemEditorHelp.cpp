/*
 * Turns a help button's index, together with the system kind, into the text to show, or into a
 * flag asking for the example diagrams instead. The lookup keeps no state between calls. The six
 * example captions come from a separate function, as one shared constant array.
 */
#include "model/ventilation/gui/system/SystemEditorHelp.h"

namespace kd7 {

SystemEditorHelp SystemEditorHelpText(int index, int kind, const kd7::Texts& text) {
    // With no text source set, the plain lookups give an empty string instead of calling an empty
    // function.
    const auto t = [&](int n) { return text ? text(n) : std::string(); };
    SystemEditorHelp h;
    if (index == 0) {
        h.text = TextOrDefault(text, 15151, "När denna box är icheckad används bara uteluft utan kyla");
    } else if (index >= 1 && index <= 8) {
        // Index 1 gives text 3287 and index 8 gives 3294.
        h.text = t(3286 + index);
    } else if (index == 9 || index == 10) {
        h.text = t(kind == 2 ? 3295 : 3296);
    } else if (index == 11) {
        h.text = t(kind == 3 ? 3297 : 3298);
    } else if (index >= 12 && index <= 16) {
        // The offset is one higher than for 1 to 8 because indexes 9 to 11 use four numbers, 3295
        // to 3298; index 12 therefore gives 3299.
        h.text = t(3287 + index);
    } else if (index == 17) {
        h.text = kind == 1 ? t(3304) + "\r\n" + TextOrDefault(text, 15152, "Denna blir avakiverad då schema är vald!")
                           : t(3305);
    } else if (index == 18) {
        h.text = t(3306);
    } else if (index == 19) {
        h.text = t(3307);
    } else if (index == 20 || index == 22) {
        h.text = t(1523) + "\n" + t(3310);
    } else if (index == 21) {
        h.text = t(3309);
    } else if (index == 29) {
        // Text and title are not set here; the caller has to check this flag.
        h.examples = true;
    } else if (index == 32) {
        h.text = t(5565) + t(5575) + t(5566);
    } else if (index == 33) {
        h.text = t(5565) + t(5576) + t(5566);
    } else if (index == 34) {
        h.text = t(5567);
    } else if (index == 35) {
        h.text = TextOrDefault(text, 15153, "Det går att ställa avancerad data för värmeåtervinningen.");
        h.title = TextOrDefault(text, 15154, "Verkningsgrad värmeåtervinnare");
    } else if (index == 36) {
        h.text = t(387);
    } else if (index == 37) {
        h.text = t(5537);
    } else if (index == 38) {
        h.text = t(5568);
    } else if (index == 39 || index == 40) {
        h.text = t(5569) + t(5570);
    } else if (index == 2000) {
        h.text = t(3308);
    } else {
        // Any index without a branch, negative ones included, ends here.
        h.text = t(302);
    }
    return h;
}

const std::array<const char*, 6>& SystemEditorExampleCaptions() {
    // Adjacent literals join into one caption, so the commas alone separate entries. Losing one
    // would merge two captions and leave the last pointer null, still compiling.
    static const std::array<const char*, 6> c{
        "Ett CAV system som går med två olika flöden både dagtid och nattid. Flödet bestäms av utetemp. eller av "
        "kylbehov",
        "Ett CAV system som går med full flöde dagtid och hygienflöde nattid. Detta är ''ej nattdrift''",
        "Ett CAV system som går med fullflöde dag och natt. Den ljusgrå delen mitt i diagrammet repr. dagtid.",
        "Som ovan men med ett högt hygienflöde på dagtid jämfört med nattid.",
        "Som ovan men det variabla flödet är bara i drift dagtid. Nattid går huset med hygienflöde",
        "Ett VAV system som går dag och natt med ett flöde som bestäms av kylbehovet. Maxflöde är vid röd linje och "
        "minflöde är vid blå linje"};
    return c;
}

}  // namespace kd7
