#include "settings/CopySizeClass.h"

#include "settings/folders/IniFile.h"

namespace kd7 {

int CopySizeClass::Fileing(IniFile& file, int direction, const std::string& prefix) {
    int s = file.field(Name, direction, "String", prefix + "Name");
    if (s == 1) s = file.field(Fontsize, direction, "Long", prefix + "Fontsize");
    if (s == 1) s = file.field(FontName, direction, "Long", prefix + "FontName");
    if (s == 1) s = file.field(FontBold, direction, "Long", prefix + "FontBold");
    if (s == 1) s = file.field(FontItalic, direction, "Long", prefix + "FontItalic");
    if (s == 1) s = file.field(Height, direction, "Long", prefix + "Height");
    if (s == 1) s = file.field(Width, direction, "Long", prefix + "Width");
    if (s == 1) s = file.field(Legend, direction, "Long", prefix + "Legend");
    if (s == 1) s = file.field(BW, direction, "Long", prefix + "BW");
    return s;
}

}  // namespace kd7
