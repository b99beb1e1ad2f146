#include "settings/PrinterProp.h"

#include "settings/folders/IniFile.h"

#include "base/TextFields.h"
#include "platform/BinaryIO.h"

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

int PrinterProp::Save(std::vector<Record>& out) const {
    auto n = [&](const char* label, double v) { out.push_back({label, v}); };
    out.push_back({"FontNAME", FontName});
    n("FontNr", FontNr);
    n("FontSize", FontSize);
    n("FontBold", FontBold);
    n("FontItalic", FontItalic);
    n("Xo", Xo);
    n("Yo", Yo);
    n("Xs", Xs);
    n("Ys", Ys);
    n("ActivePrint", ActivePrint);
    out.push_back({"preview", preview});
    n("Scale_X0", Scale_X0);
    n("Scale_Y0", Scale_Y0);
    n("Scale_X1", Scale_X1);
    n("Scale_Y1", Scale_Y1);
    n("Max_X", Max_X);
    n("Max_Y", Max_Y);
    n("Min_X", Min_X);
    n("Min_Y", Min_Y);
    return 0;
}

int PrinterProp::StoreBin(BinaryWriter& out) const {
    WriteCodedString(out, FontName);
    for (std::int16_t v : {FontNr, FontSize, FontBold, FontItalic}) out.i16(v);
    for (float v : {Xo, Yo, Xs, Ys}) out.f32(v);
    out.i16(ActivePrint);
    out.i16(preview ? -1 : 0);
    for (float v : {Scale_X0, Scale_Y0, Scale_X1, Scale_Y1, Max_X, Max_Y, Min_X, Min_Y}) out.f32(v);
    return 0;
}

int PrinterProp::load(BinaryReader& in) { return load(in, TextFieldMessages{}); }

int PrinterProp::load(BinaryReader& in, const TextFieldMessages& msgs) {
    FontName = ReadCodedString(in, msgs);
    for (std::int16_t* v : {&FontNr, &FontSize, &FontBold, &FontItalic}) *v = in.i16();
    for (float* v : {&Xo, &Yo, &Xs, &Ys}) *v = in.f32();
    ActivePrint = in.i16();
    preview = in.i16() != 0;
    for (float* v : {&Scale_X0, &Scale_Y0, &Scale_X1, &Scale_Y1, &Max_X, &Max_Y, &Min_X, &Min_Y}) *v = in.f32();
    return 0;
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
