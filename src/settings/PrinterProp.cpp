#include "settings/PrinterProp.h"

#include "settings/IniFile.h"

namespace kd7 {

void PrinterProp::Initialize() {
    FontName = "Arial";
    FontNr = 0;
    FontSize = 8;
    FontBold = 0;
    FontItalic = 0;
    Xo = Xs = Yo = Ys = 0;
    ActivePrint = 0;
    preview = false;
    Scale_X0 = Scale_Y0 = Scale_X1 = Scale_Y1 = 0;
    Max_X = Max_Y = Min_X = Min_Y = 0;
}

int PrinterProp::filing(IniFile& file, int direction, std::string& tag) {
    int s = file.field(tag, direction, "String", "PrinterPropClass:");
    if (s == 1) s = file.field(FontName, direction, "String", "FontName");
    if (s == 1) s = file.field(FontNr, direction, "Integer", "FontNr");
    if (s == 1) s = file.field(FontSize, direction, "Integer", "FontSize");
    if (s == 1) s = file.field(FontBold, direction, "Integer", "FontBold");
    if (s == 1) s = file.field(FontItalic, direction, "Integer", "FontItalic");
    if (s == 1) s = file.field(Xo, direction, "Single", "Xo");
    if (s == 1) s = file.field(Xs, direction, "Single", "Xs");
    if (s == 1) s = file.field(Yo, direction, "Single", "Yo");
    if (s == 1) s = file.field(Ys, direction, "Single", "Ys");
    if (s == 1) s = file.field(ActivePrint, direction, "Integer", "ActivePrint");
    if (s == 1) s = file.field(preview, direction, "Boolean", "preview");
    if (s == 1) s = file.field(Scale_X0, direction, "Single", "Scale_X0");
    if (s == 1) s = file.field(Scale_Y0, direction, "Single", "Scale_Y0");
    if (s == 1) s = file.field(Scale_X1, direction, "Single", "Scale_X1");
    if (s == 1) s = file.field(Scale_Y1, direction, "Single", "Scale_Y1");
    if (s == 1) s = file.field(Max_X, direction, "Single", "Max_X");
    if (s == 1) s = file.field(Max_Y, direction, "Single", "Max_Y");
    if (s == 1) s = file.field(Min_X, direction, "Single", "Min_X");
    if (s == 1) s = file.field(Min_Y, direction, "Single", "Min_Y");
    if (s == 1) s = file.field(mm_scale, direction, "Integer", "mm_scale");
    if (s == 1) s = file.field(Status, direction, "Integer", "Status");
    // The answer to the corrupt-file question goes back, so the settings
    // filer stops instead of asking again.
    return s;
}

}  // namespace kd7
