#include "settings/ProgramImage.h"
#include "settings/schedules/ShemaGrupp.h"

#include "base/TextFields.h"
#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <charconv>
#include <system_error>

namespace kd7::ProgramImage {

namespace fs = std::filesystem;

namespace {

TextFieldMessages messagesOf(ProgramSettings& s) {
    TextFieldMessages m;
    m.ui = &s.ui();
    m.languageText = [&s](int n) { return s.Language().Strings(n); };
    return m;
}

void markMissing(ProgramSettings& s) { s.ui().message(s.Language().Strings(1741)); }

// Schedules of the group, as the library record keeps them: name, number of
// break points n, then the rows 0 to n + 1.
void readSchedules(ProgramSettings& s, BinaryReader& in, const TextFieldMessages& m) {
    std::int16_t count = in.i16();
    if (count < 0 || count > 100) throw WordedFormatError(11211, "Wrong number of schedules");
    s.GS().G_Antal = count;
    for (int k = 1; k <= count; ++k) {
        auto sh = std::make_shared<Shema>();
        sh->Namn = ReadCodedString(in, m);
        std::int16_t n = in.i16();
        if (n < -1 || n > Shema::MaxNtal) throw WordedFormatError(11212, "Wrong number of break points");
        sh->Ntal = n;
        for (int p = 0; p <= n + 1; ++p) {
            sh->Mat(p, 0) = in.f32();
            sh->Mat(p, 1) = in.f32();
        }
        s.GS().GShema(k, sh);
    }
}

void readLayers(ProgramSettings& s, BinaryReader& in) {
    for (int i = -1; i <= 12; ++i) s.LagerMaterial(i).load(in);
}

void readLimitValues(ProgramSettings& s, BinaryReader& in) {
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 2; ++j) s.SetLimitValue(i, j, in.f32());
}

void readLineColors(ProgramSettings& s, BinaryReader& in) {
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) s.SetLineColor(i, j, in.i32());
}

void readOptionFlags(ProgramSettings& s, BinaryReader& in) {
    s.Timbas = in.i16();
    s.Tidskonstant = in.i16();
    s.toolbar = in.i16();
    s.AutoCalc = in.i16();
    s.AutoView = in.i16();
    s.CheckChange = in.i16();
    s.ColorMeny = in.i16();
}

void readCountFormMax(ProgramSettings& s, BinaryReader& in) {
    for (int i = 0; i <= 20; ++i) s.Count_Form_Max(i) = in.i16();
}

std::int16_t variantInt16(double v) { return CInt(v); }

// Numbers of the text form: the system's decimal sign in fractions.
std::string num(float v, const ProgramSettings& s) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string t(buf, r.ptr);
    char sign = s.DecimalSign.empty() ? '.' : s.DecimalSign[0];
    for (char& c : t)
        if (c == '.') c = sign;
    return t;
}
std::string num(std::int32_t v, const ProgramSettings&) { return std::to_string(v); }
std::string num(std::int16_t v, const ProgramSettings&) { return std::to_string(v); }
const char* truth(bool b) { return b ? "True" : "False"; }

}  // namespace

double ReadVariant(BinaryReader& in) {
    std::int16_t type = in.i16();
    switch (type) {
        case 0:  // empty
        case 1:  // null
            return 0;
        case 2: return in.i16();
        case 3: return in.i32();
        case 4: return in.f32();
        case 5: return in.f64();
        case 6: return static_cast<double>(in.i64()) / 10000.0;  // currency
        case 7: return in.f64();                                 // date
        case 8: {
            std::uint16_t n = in.u16();
            return Val(in.bytes(n));
        }
        case 11: return in.i16() != 0 ? -1 : 0;
        case 17: return in.u8();
        default: throw WordedFormatError(11213, "Unknown value type %1 in the settings image", {std::to_string(type)});
    }
}

std::string TextForm(ProgramSettings& s, const MainWindowPlace& w) {
    std::string out;
    auto line = [&](const std::string& t) { out += t + "\r\n"; };
    line("20031");
    for (std::int16_t v : {s.Timbas, s.Tidskonstant, s.toolbar, s.AutoCalc, s.AutoView, s.CheckChange, s.ColorMeny})
        line(num(v, s));
    auto& p = s.prints();
    std::vector<PrinterProp::Record> records;
    p.Save(records);
    for (const PrinterProp::Record& r : records) {
        if (const auto* t = std::get_if<std::string>(&r.value)) line(r.label + "\t" + *t);
        else if (const auto* b = std::get_if<bool>(&r.value)) line(r.label + "\t" + truth(*b));
        else line(r.label + "\t" + num(static_cast<float>(std::get<double>(r.value)), s));
    }
    line(num(s.ProjectFileMemoryNrAct, s));
    for (std::int16_t v : {s.Raster, s.SelHoleCoke, s.ManuelScale, s.MScale, s.ResPer_m2, s.Temptyp, s.FixTyp})
        line(num(v, s));
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 5; ++i) line(num(s.LimitValue(i, j), s));
    out += s.Adress().Save();
    line(num(s.NewStart, s));
    for (int pass = 0; pass < 5; ++pass)
        for (int i = 0; i <= 10; ++i) line(num(s.DiagOption_m2(i), s));
    line(num(CInt(w.Top), s));
    line(num(CInt(w.Left), s));
    line(num(CInt(w.Height), s));
    line(num(CInt(w.Width), s));
    line(num(w.WindowState, s));
    line(num(s.ResFigureMode, s));
    line(num(s.OptionTap, s));
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) line(num(s.LineColor(i, j), s));
    line(num(s.Partdesk(1), s));
    for (int i = -1; i <= 12; ++i) {
        auto& l = s.LagerMaterial(i);
        line(num(l.MaterialNr, s));
        line(num(l.Thickness, s));
        line(truth(l.ThicknessFixed != 0));
        line(truth(l.UserSet != 0));
    }
    line("5678");
    line(truth(s.HourScale != 0));
    line(num(p.mm_scale, s));
    line(num(s.GS().G_Antal, s));
    for (int k = 1; k <= s.GS().G_Antal; ++k) {
        const Shema& g = s.GS().GShema(k);
        line(g.Namn);
        line(num(g.Ntal, s));
        for (int q = 0; q <= g.Ntal + 1 && q <= Shema::MaxNtal + 1; ++q) {
            line(num(g.Mat(q, 0), s));
            line(num(g.Mat(q, 1), s));
        }
    }
    line(num(s.SelectedPrinter, s));
    line(truth(s.Batch_minne != 0));
    line(s.Batch_file_0);
    line(s.Batch_file_1);
    line(num(s.Batch_andel_0, s));
    line(num(s.Batch_andel_1, s));
    for (int i = 0; i <= 20; ++i) line("Count_Form_Max(" + std::to_string(i) + ")\t" + num(s.Count_Form_Max(i), s));
    line("5679");
    line(num(s.EkonomiMode, s));
    line(num(s.EkonomiFärg, s));
    line("LUvalBase PrintClass");
    auto& u = s.UvalBase();
    line("Mode\t" + num(u.Mode, s));
    line("Minne\t" + num(u.Minne, s));
    line("golvyta\t" + num(u.golvyta, s));
    line("golvomkrets\t" + num(u.golvomkrets, s));
    line("ri\t" + num(u.ri, s));
    line("ry\t" + num(u.ry, s));
    line("rf\t" + num(u.rf, s));
    line("Rfval\t" + num(u.Rfval, s));
    line("lamdaval\t" + num(u.lamdaval, s));
    line("lamda\t" + num(u.lamda, s));
    line("u\t" + num(u.u, s));
    line("Rfinval\t" + num(u.Rfinval, s));
    line(s.DefinedLanguage());
    line(num(s.ClimatInputMode, s));
    line("0");
    line("0");
    line("0");
    line(std::to_string(kStandardPrintMark));
    for (int i = 0; i <= 40; ++i) {
        line(num(s.StdPr1(i), s));
        line(num(s.StdPr2(i), s));
        line(num(s.StdPr2a(i), s));
        line(num(s.StdPr3(i), s));
    }
    line(num(s.GetBBRZone, s));
    return out;
}

void progimage_store(ProgramSettings& s, const MainWindowPlace& window) {
    const fs::path dir = PathFromStored(s.Adress().Program()->Dir);
    const fs::path file = dir / "KD7.INI";
    try {
        std::error_code ec;
        if (fs::exists(file, ec)) {
            auto perms = fs::status(file, ec).permissions();
            if (!ec && (perms & fs::perms::owner_write) == fs::perms::none) {
                const Texts texts = messagesOf(s).languageText;
                if (s.ui().ask(TextWith(texts, 15303, "%1 is read-only. Do you want to make it writable?",
                                        {file.string()}),
                               TextOrDefault(texts, 15304, "The program settings cannot be saved"), Buttons::YesNo,
                               AnswerNo) != AnswerYes)
                    return;
                fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
            }
        }
        WriteFileAtomic(file, TextForm(s, window));
    } catch (const std::exception&) {
        s.ui().message(s.Language().Strings(1738), s.Language().Strings(1739), MessageIcon::Information);
    }
}

void Get_ProgramImage(ProgramSettings& s, const fs::path& fileName) {
    Bytes data = ReadFileBytes(fileName);
    BinaryReader in(data);
    Get_ProgramImage(s, in);
}

void Get_ProgramImage(ProgramSettings& s, BinaryReader& in) {
    const TextFieldMessages m = messagesOf(s);
    std::int16_t version = in.i16();
    readOptionFlags(s, in);
    s.prints().load(in, m);
    s.ProjectFileMemoryNrAct = in.i32();
    s.Raster = in.i16();
    s.SelHoleCoke = in.i16();
    s.ManuelScale = in.i16();
    s.MScale = in.i16();
    s.ResPer_m2 = in.i16();
    s.Temptyp = in.i16();
    s.FixTyp = in.i16();
    readLimitValues(s, in);
    s.Adress().Project()->Dir = ReadCodedString(in, m);
    s.Adress().Climate()->Dir = ReadCodedString(in, m);
    s.Adress().Schedule()->Dir = ReadCodedString(in, m);
    s.Adress().Project()->Update = in.i16();
    s.Adress().Climate()->Update = in.i16();
    s.Adress().Schedule()->Update = in.i16();
    s.NewStart = in.i16();
    ReadVariant(in);  // reserved
    for (int i = 0; i <= 10; ++i) s.DiagOption_m2(i) = in.i16();
    s.Grunden_Top = in.i32();
    s.Grunden_Left = in.i32();
    s.Grunden_Height = in.i32();
    s.Grunden_Width = in.i32();
    s.Grunden_WindowState = in.i32();
    s.Grunden_WindowStateOld = in.i32();
    s.OptionTap = in.i16();
    readLineColors(s, in);
    s.Partdesk(1) = in.i16();
    readLayers(s, in);
    s.HourScale = in.i16();
    in.i16();  // reserved
    readSchedules(s, in, m);
    s.SelectedPrinter = in.i16();
    s.Batch_minne = in.i16();
    s.Batch_file_0 = ReadCodedString(in, m);
    s.Batch_file_1 = ReadCodedString(in, m);
    s.Batch_andel_0 = in.f32();
    s.Batch_andel_1 = in.f32();
    readCountFormMax(s, in);
    s.UvalBase().load(in);
    if (in.i16() != kMark) {
        markMissing(s);
        return;
    }
    s.EkonomiMode = in.i16();
    s.EkonomiFärg = in.i16();
    if (version < 20022) return;
    std::string language = ReadCodedString(in, m);
    s.SetDefinedLanguage(language);
    s.ClimatInputMode = variantInt16(ReadVariant(in));
    in.i16();
    in.i16();
    in.i16();
    std::int16_t standardPrint = in.i16();
    if (standardPrint == kStandardPrintMark16) {
        for (int i = 0; i <= 40; ++i) {
            s.StdPr1(i) = in.i16();
            s.StdPr2(i) = in.i16();
            s.StdPr2a(i) = in.i16();
            s.StdPr3(i) = in.i16();
        }
        s.GetBBRZone = in.i16();
    }
}

namespace {

// The older image's options, print font and frame, remembered files, folders and climate text.
void readOldHead(ProgramSettings& s, BinaryReader& in, std::int16_t version, OlderImageClimate& c,
                 const TextFieldMessages& m) {
    auto& p = s.prints();
    readOptionFlags(s, in);
    p.FontName = ReadCodedString(in, m);
    p.FontNr = in.i16();
    p.FontSize = in.i16();
    p.FontBold = in.i16();
    p.FontItalic = in.i16();
    in.f32();  // reserved
    c.WholeNumber = CLng(in.f32());
    p.Xo = in.f32();
    p.Yo = in.f32();
    p.Xs = in.f32();
    p.Ys = in.f32();
    for (int i = 1; i <= 4; ++i) s.SetProjectFileMemory(i, ReadCodedString(in, m));
    in.i32();
    s.ProjectFileMemoryNrAct = 4;
    in.i16();
    s.Raster = 1;
    s.Adress().Climate()->Dir = ReadCodedString(in, m);
    s.SelHoleCoke = in.i16();
    s.ManuelScale = in.i16();
    s.MScale = in.i16();
    s.ResPer_m2 = in.i16();
    s.Temptyp = in.i16();
    s.FixTyp = in.i16();
    readLimitValues(s, in);
    for (int i = 0; i < 3; ++i) ReadCodedString(in, m);  // reserved
    s.Adress().Project()->Dir = ReadCodedString(in, m);
    s.Adress().Climate()->Dir = ReadCodedString(in, m);
    s.Adress().Schedule()->Dir = ReadCodedString(in, m);
    if (version > 9900) {
        s.Adress().Project()->Update = CInt(Val(ReadCodedString(in, m)));
        s.Adress().Climate()->Update = CInt(Val(ReadCodedString(in, m)));
        s.Adress().Schedule()->Update = CInt(Val(ReadCodedString(in, m)));
    } else {
        s.Adress().Project()->Update = 1;
        s.Adress().Climate()->Update = 1;
        s.Adress().Schedule()->Update = 1;
    }
    c.Text = ReadCodedString(in, m);
    s.NewStart = in.i16();
    c.GeneralValue = in.i16();
    c.GeneralValue = 6;
}

}  // namespace

void Get_ProgramImage_OLD(ProgramSettings& s, BinaryReader& in, std::int16_t version, OlderImageClimate* climate) {
    const TextFieldMessages m = messagesOf(s);
    OlderImageClimate scratch;
    OlderImageClimate& c = climate ? *climate : scratch;
    readOldHead(s, in, version, c, m);
    auto& p = s.prints();
    if (version < 9602) return;
    for (int pass = 0; pass < 5; ++pass)
        for (int i = 0; i <= 10; ++i) s.DiagOption_m2(i) = in.i16();
    if (version <= 9603) return;
    s.Grunden_Top = in.i32();
    s.Grunden_Left = in.i32();
    s.Grunden_Height = in.i32();
    s.Grunden_Width = in.i32();
    s.Grunden_WindowState = in.i32();
    if (version <= 9604) return;
    s.ResFigureMode = in.i16();
    if (version < 9801) return;
    s.OptionTap = in.i16();
    readLineColors(s, in);
    s.Partdesk(1) = in.i16();
    readLayers(s, in);
    if (version > 9900) in.i16();  // the mark 5678, not checked
    s.HourScale = in.i16();
    if (version <= 9805) return;
    p.mm_scale = in.i16();
    if (version <= 9900) return;
    readSchedules(s, in, m);
    s.SelectedPrinter = in.i16();
    s.Batch_minne = in.i16();
    s.Batch_file_0 = ReadCodedString(in, m);
    s.Batch_file_1 = ReadCodedString(in, m);
    s.Batch_andel_0 = in.f32();
    s.Batch_andel_1 = in.f32();
    readCountFormMax(s, in);
    auto& u = s.UvalBase();
    u.golvyta = in.f32();
    u.golvomkrets = in.f32();
    u.ri = in.f32();
    u.ry = in.f32();
    u.rf = in.f32();
    u.Rfval = in.i16();
    u.lamdaval = in.f32();
    u.lamda = in.i16();
    u.u = in.f32();
    u.Rfinval = in.i16();
    if (in.i16() != kMark) {
        markMissing(s);
        return;
    }
    s.EkonomiMode = in.i16();
    s.EkonomiFärg = in.i16();
    if (version < 20022) return;
    std::string language = ReadCodedString(in, m);
    s.SetDefinedLanguage(language);
    s.ClimatInputMode = variantInt16(ReadVariant(in));
    for (int i = 0; i < 4; ++i) in.i16();
    s.CheckVersionStatus = in.i16();
    if (version >= kCurrentVersion) markMissing(s);
}

}  // namespace kd7::ProgramImage
