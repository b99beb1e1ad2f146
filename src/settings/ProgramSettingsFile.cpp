// The settings file "KD7.INI" and the registry values of the settings object.
#include "platform/AtomicFile.h"
#include "settings/schedules/ShemaGrupp.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"
#include "settings/folders/IniFile.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <algorithm>

namespace kd7 {

namespace {

// Moves the program settings between memory and KD7.INI, and a smaller group of values between
// memory and the registry. A single field list in filing serves both directions, 1 for writing and
// 2 for reading, so its order is the file format. SaveIniFile puts a version line first, runs
// filing into a text held in memory and saves that at the end. Load_ProgramImage_ADM checks the
// version, picks the encoding, skips the version line and runs the same list. Transfer_FromTo_Reg
// also shares one list, with a word as its direction. The address, print and language objects file
// their own parts inside the sequence.
constexpr std::int16_t kIniVersion = 20071;

// Builds the index part of a field name: Idx(3) gives "(3)" and Idx(2, 1) gives "(2,1)", so a
// limit value is filed as "LLimitValue(2,1)".
std::string Idx(int i) { return "(" + std::to_string(i) + ")"; }
std::string Idx(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

}  // namespace

// Passes the whole settings object through f in a fixed order, writing when d is 1 and reading
// when d is 2. The status s starts at 1, which means success; the first other value stops further
// transfers and is returned unchanged. Fields after the failing one therefore keep the values they
// had, while those before it already hold what was read. A field inserted in the middle would
// shift the lines that follow it for existing files.
int ProgramSettings::filing(IniFile& f, int d, std::string& header) {
    int s = 1;
    // Each field only while every earlier one succeeded.
    auto F = [&](auto& value, std::string_view type, const std::string& name) {
        if (s == 1) s = f.field(value, d, type, name);
    };
    // Flags that the file holds as "True"/"False".
    auto B = [&](std::int16_t& flag, const std::string& name) {
        // The member keeps true as -1 and false as 0, while the file wants a bool, so a local
        // stands between them. It is copied back only after a successful read; writing leaves the
        // member as it is, even if it holds some other nonzero value.
        bool b = flag != 0;
        if (s != 1) return;
        s = f.field(b, d, "Boolean", name);
        if (d == 2 && s == 1) flag = b ? -1 : 0;
    };

    F(header, "String", "ProgramSettings:");
    F(Name, "String", "Name");
    F(AnserString, "String", "AnserString");
    F(AnserString2, "String", "AnserString2");
    F(AnserString3, "String", "AnserString3");
    F(AnserLogical, "Integer", "AnserLogical");
    // A part that files itself bypasses F, so it needs its own check of s; without it a later
    // success would overwrite an earlier failure and reading would go on from the wrong place.
    if (s == 1) {
        std::string lgs = "LGS";
        s = gs_->filing(f.file(), static_cast<std::int16_t>(d), lgs, f.context());
    }
    F(PrimEnergySort, "Integer", "PrimEnergySort");
    F(DontUseReg, "Integer", "DontUseReg");
    ProgramVersion = 201705;
    {
        // The file's number goes through a local, so reading an older file does not replace the
        // 201705 just set in ProgramVersion.
        std::int32_t version = ProgramVersion;
        F(version, "Long", "ProgramVersion");
    }
    F(Pl_BalMem, "Integer", "Pl_BalMem");
    F(Pl_RetMem, "Integer", "Pl_RetMem");
    F(Pl_OutMem, "Integer", "Pl_OutMem");
    F(SKALA, "Integer", "SKALA");
    F(Pv_Enlarge, "Integer", "Pv_Enlarge");
    F(Symetri, "Integer", "Symetri");
    if (s == 1) {
        std::string label = "LAdress";
        s = adress_->filing(f, d, label);
    }
    F(FirstDate, "String", "FirstDate");
    F(LatestDate, "String", "LatestDate");
    {
        // The limit is read into a local and handed to the setter, which accepts only 1 to 15. A
        // file holding 40 leaves the present limit in force.
        std::int32_t nrMax = projectFileMemoryNrMax_;
        F(nrMax, "Long", "ProjectFileMemoryNrMax");
        if (d == 2) SetProjectFileMemoryNrMax(nrMax);
    }
    // When writing, the count must be cut to the limit before it is filed, because the loop below
    // writes exactly that many lines. When reading, the next line replaces the value anyway.
    ProjectFileMemoryNrAct = std::min(ProjectFileMemoryNrAct, projectFileMemoryNrMax_);
    F(ProjectFileMemoryNrAct, "Long", "ProjectFileMemoryNrAct");
    for (int k = 1; k <= ProjectFileMemoryNrAct && s == 1; ++k) {
        // A damaged count beyond the list is read past so the lines stay in step.
        std::string scratch;
        std::string& entry = k <= 15 ? projectFileMemory_[static_cast<std::size_t>(k)] : scratch;
        F(entry, "String", "LProjectFileMemory" + Idx(k));
    }
    // Only after all the counted lines are consumed may the count be cut to the limit. A limit of
    // 8 and a count of 12 reads twelve lines and then sets the count to 8; a negative count reads
    // none and becomes 0.
    ProjectFileMemoryNrAct = std::clamp(ProjectFileMemoryNrAct, 0, projectFileMemoryNrMax_);
    F(Pver, "Integer", "Pver");
    F(Timbas, "Integer", "Timbas");
    F(Tidskonstant, "Integer", "Tidskonstant");
    F(toolbar, "Integer", "toolbar");
    F(AutoCalc, "Integer", "AutoCalc");
    F(AutoView, "Integer", "AutoView");
    F(CheckChange, "Integer", "CheckChange");
    F(ColorMeny, "Integer", "ColorMeny");
    if (s == 1) {
        std::string tag = "LPrints";
        s = prints_->filing(f, d, tag);
    }
    F(Raster, "Integer", "Raster");
    F(SelHoleCoke, "Integer", "SelHoleCoke");
    F(ManuelScale, "Integer", "ManuelScale");
    F(MScale, "Integer", "MScale");
    F(ResPer_m2, "Integer", "ResPer_m2");
    F(ResPer_m2Co, "Integer", "ResPer_m2Co");
    F(ResDecimals, "Integer", "ResDecimals");
    F(ResPrefix, "Integer", "ResPrefix");
    F(ResPrefixCo, "Integer", "ResPrefixCo");
    F(ResTArea, "Integer", "ResTArea");
    F(Temptyp, "Integer", "Temptyp");
    F(FixTyp, "Integer", "FixTyp");
    // Indexes start at 1 here, unlike the tables below that start at 0. The second index runs
    // fastest, giving ten lines in the order (1,1), (1,2), (2,1) and so on.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 2; ++j)
            F(limitValue_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], "Single", "LLimitValue" + Idx(i, j));
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j)
            F(psDirectory_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], "String", "lPs_directory" + Idx(i, j));
    F(NewStart, "Integer", "NewStart");
    for (int i = 0; i <= 10; ++i) F(diagOption_[static_cast<std::size_t>(i)], "Integer", "LDiagOption_m2" + Idx(i));
    F(Grunden_Top, "Integer", "Grunden_Top");
    F(Grunden_Left, "Integer", "Grunden_Left");
    F(Grunden_Height, "Integer", "Grunden_Height");
    F(Grunden_Width, "Integer", "Grunden_Width");
    F(Grunden_WindowState, "Integer", "Grunden_WindowState");
    F(Grunden_WindowStateOld, "Integer", "Grunden_WindowStateOld");
    F(OptionTap, "Integer", "OptionTap");
    // Eleven rows of eleven colours make 121 lines. Changing either bound changes the number of
    // lines and so the place of every later field.
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            F(lineColor_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], "Long", "LLineColor" + Idx(i, j));
    for (int i = 0; i <= 5; ++i) F(partdesk_[static_cast<std::size_t>(i)], "Integer", "LPartdesk" + Idx(i));
    B(HourScale, "HourScale");
    F(SelectedPrinter, "Integer", "SelectedPrinter");
    B(Batch_minne, "Batch_minne");
    F(Batch_andel_0, "Single", "Batch_andel_0");
    F(Batch_andel_1, "Single", "Batch_andel_1");
    F(Batch_file_0, "String", "Batch_file_0");
    F(Batch_file_1, "String", "Batch_file_1");
    if (s == 1) {
        std::string label = "LanguageClass";
        s = language_->filing(f, d, label);
    }
    for (int i = 0; i <= 20; ++i) F(countFormMax_[static_cast<std::size_t>(i)], "Integer", "LCount_Form_Max" + Idx(i));
    F(EkonomiMode, "Integer", "EkonomiMode");
    F(EkonomiFärg, "Integer", "EkonomiFärg");
    F(isa, "Integer", "isa");
    F(ClimatInputMode, "Integer", "ClimatInputMode");
    F(StaplesPropEMax, "Single", "StaplesPropEMax");
    F(StaplesPropEMin, "Single", "StaplesPropEMin");
    F(StaplesPropENrSi, "Long", "StaplesPropENrSi");
    F(StaplesPropPMax, "Single", "StaplesPropPMax");
    F(StaplesPropPTic, "Long", "StaplesPropPTic");
    F(StaplesPropELab, "Long", "StaplesPropELab");
    F(StaplesPropETic, "Long", "StaplesPropETic");
    F(StaplesPropPLab, "Long", "StaplesPropPLab");
    F(StaplesPropPMin, "Long", "StaplesPropPMin");
    F(StaplesPropPNrSi, "Long", "StaplesPropPNrSi");
    F(StaplesPropEAuto, "Long", "StaplesPropEAuto");
    F(StaplesPropPAuto, "Long", "StaplesPropPAuto");
    F(StaplesPropESort, "Long", "StaplesPropESort");
    F(StaplesPropPSort, "Long", "StaplesPropPSort");
    F(UseEnergyCost, "Long", "UseEnergyCost");
    F(UsePowerCost, "Long", "UsePowerCost");
    F(EnergyCostSort, "String", "EnergyCostSort");
    F(PowerCostSort, "String", "PowerCostSort");
    F(EnergyCostHeat, "Single", "EnergyCostHeat");
    F(PowerCostHeat, "Single", "PowerCostHeat");
    F(EnergyCostElectr, "Single", "EnergyCostElectr");
    F(PowerCostElectr, "Single", "PowerCostElectr");
    F(EnergyCostCool, "Single", "EnergyCostCool");
    F(PowerCostCool, "Single", "PowerCostCool");
    F(StaplesPropMaxCol, "Long", "StaplesPropMaxCol");
    F(StaplesPropNrOfCol, "Long", "StaplesPropNrOfCol");
    F(StaplesPropAutoStore, "Long", "StaplesPropAutoStore");
    F(StaplesPropAutoStoreInCol, "Long", "StaplesPropAutoStoreInCol");
    F(StaplesPropAutoStoreName, "String", "StaplesPropAutoStoreName");
    {
        // Holds a place in the sequence: an empty text is written, and what is read is dropped.
        // Removing it would make the next field take this line.
        std::string reserved;
        F(reserved, "String", "StaplesPropRefName");
    }
    F(StaplesPropShowInternalElec, "Long", "StaplesPropShowInternalElec");
    F(StaplesPropCompare, "Long", "StaplesPropCompare");
    F(CostSame, "Long", "CostSame");
    F(UseEnergyCostTable, "Long", "UseEnergyCostTable");
    F(UsePowerCostTable, "Long", "UsePowerCostTable");
    F(StaplesPropESortText, "String", "StaplesPropESortText");
    F(StaplesPropPSortText, "String", "StaplesPropPSortText");
    F(StaplesNrOfDecimals, "Long", "StaplesNrOfDecimals");
    F(StaplesDigs, "Long", "StaplesDigs");
    F(StaplesPropStacking, "Long", "StaplesPropStacking");
    F(stapleSizeDataNrOf, "Long", "stapleSizeDataNrOf");
    // The number is the highest index, not a count: 3 files the four items 0 to 3, and 0 still
    // files one. Items above 100 are read into a scratch object, so a value of 120 consumes its
    // 121 items before it is cut to 100.
    for (int i = 0; i <= stapleSizeDataNrOf && s == 1; ++i) {
        CopySizeClass scratch;
        CopySizeClass* item = &scratch;
        if (i <= 100) {
            auto& slot = stapleSizeData_[static_cast<std::size_t>(i)];
            // Slots are created on first use in both directions, so an unset slot is written as a
            // default item instead of leaving a gap in the lines.
            if (!slot) slot = std::make_shared<CopySizeClass>();
            item = slot.get();
        }
        s = item->Fileing(f, d, "mvarstaplesizedata" + Idx(i));
    }
    // A damaged count above the slots stops at the last slot.
    stapleSizeDataNrOf = std::clamp<std::int16_t>(stapleSizeDataNrOf, 0, 100);
    F(StaplesPropBW, "Long", "StaplesPropBW");
    F(StaplesPropCool, "Long", "StaplesPropCool");
    F(Precentation_Mode_G, "Long", "Precentation_Mode_G");
    F(Precentation_Mode_D, "Long", "Precentation_Mode_D");
    F(Precentation_Mode_PE, "Long", "Precentation_Mode_PE");
    F(Precentation_Mode_Select, "Long", "Precentation_Mode_Select");
    F(Indata_Mode, "Long", "Indata_Mode");
    F(Indata_Mode, "Long", "Indata_Mode");
    for (int i = 0; i <= 10; ++i) F(blanketOriginal_[static_cast<std::size_t>(i)], "String", "BOriginal" + Idx(i));
    // Each of the 30 form lines takes six file lines in a row: text, visibility, three indexes and
    // the multi-line flag. The group is interleaved per form line, so splitting it into separate
    // loops would change the format.
    for (int i = 0; i <= 29; ++i) {
        auto q = static_cast<std::size_t>(i);
        F(blanketHeader_[q], "String", "BHeader" + Idx(i));
        F(blanketHeaderVisible_[q], "Long", "BHeaderVisible" + Idx(i));
        for (int k = 0; k <= 2; ++k) F(blanketHeaderIndex_[q][static_cast<std::size_t>(k)], "Long", "BHeaderIndex" + Idx(i, k));
        F(blanketHeaderMLine_[q], "Long", "BHeaderMLine" + Idx(i));
    }
    F(SortIndex_max, "Long", "SortIndex_max");
    F(SortIndex_low, "Long", "SortIndex_low");
    F(SortIndex_HygDay, "Long", "SortIndex_HygDay");
    F(SortIndex_HygNight, "Long", "SortIndex_HygNight");
    F(WorkingMode, "Long", "WorkingMode");
    F(TypeStart1, "String", "TypeStart1");
    F(TypeStart2, "String", "TypeStart2");
    F(TypeStart3, "String", "TypeStart3");
    if (ProgramVersion >= 200702) {
        for (int i = 0; i <= 40; ++i) {
            auto q = static_cast<std::size_t>(i);
            std::string digits;
            // Four selections share one text without separators: 1, 0, 2 and 3 become "1023". This
            // works only while each value is a single digit from 0 to 9, since reading takes them
            // apart by position.
            if (d == 1)
                digits = std::to_string(stdPr1_[q]) + std::to_string(stdPr2_[q]) + std::to_string(stdPr2a_[q]) +
                         std::to_string(stdPr3_[q]);
            const bool wasRead = s == 1;
            F(digits, "String", "StandardPrint" + Idx(i));
            // Only a line actually read changes the selections: after a
            // failed line the earlier values stand.
            if (d == 2 && wasRead && s == 1) {
                // A missing or non-digit character counts as 0, so "12" gives 1, 2, 0 and 0.
                auto digit = [&](std::size_t k) -> std::int16_t {
                    if (k >= digits.size() || digits[k] < '0' || digits[k] > '9') return 0;
                    return static_cast<std::int16_t>(digits[k] - '0');
                };
                stdPr1_[q] = digit(0);
                stdPr2_[q] = digit(1);
                stdPr2a_[q] = digit(2);
                stdPr3_[q] = digit(3);
            }
        }
        F(GetBBRZone, "Long", "GetBBRZone");
    }
    // Here the number is a true count, and the loop stops before it: 3 files the indexes 0 to 2.
    // Each favourite takes a name line followed by a file line.
    F(TotalAnalys_Fav_ant, "Integer", "TotalAnalys_Fav_ant");
    for (int i = 0; i < TotalAnalys_Fav_ant && s == 1; ++i) {
        std::string scratchName, scratchFile;
        // The list has room for indexes 0 to 255. Further pairs are read into scratch strings to
        // keep the place in the file, and the count is cut to 256 afterwards.
        bool inside = i < 256;
        F(inside ? favName_[static_cast<std::size_t>(i)] : scratchName, "String", "mTotalAnalys_Fav_Name" + Idx(i));
        F(inside ? favFile_[static_cast<std::size_t>(i)] : scratchFile, "String", "mTotalAnalys_Fav_File" + Idx(i));
    }
    TotalAnalys_Fav_ant = std::clamp<std::int16_t>(TotalAnalys_Fav_ant, 0, 256);
    F(CheckVersionStatus, "Integer", "CheckVersionStatus");
    F(ExcelExportVersion, "Integer", "ExcelExportVersion");
    F(ExcelExportToClipboard, "Integer", "ExcelExportToClipboard");
    // Added after the fields above: a file written before it ends here and
    // keeps the default.
    if (s == 1 && !(d == 2 && f.file().atEnd())) F(RunBackupsKept, "Long", "RunBackupsKept");
    // A negative number falls back to 20, while 0 is kept as a valid choice.
    if (RunBackupsKept < 0) RunBackupsKept = 20;
    // Each field of this tail repeats the end test, because a file can stop after any of them. The
    // test applies to reading only; writing puts out the whole tail. A new field belongs after the
    // last one, with the same test.
    if (s == 1 && !(d == 2 && f.file().atEnd())) F(ExtendedGroundLayout, "Integer", "ExtendedGroundLayout");
    if (s == 1 && !(d == 2 && f.file().atEnd())) F(Precentation_Mode_Start, "Long", "Precentation_Mode_Start");
    if (Precentation_Mode_Start < 0 || Precentation_Mode_Start > 3) Precentation_Mode_Start = 3;
    if (s == 1 && !(d == 2 && f.file().atEnd())) F(NoSystemChoice, "Integer", "NoSystemChoice");
    // Only 1 switches this on; any other number read becomes 0.
    if (NoSystemChoice != 1) NoSystemChoice = 0;
    return s;
}

// The text lookup captures this object and asks language_ at the moment a message is needed, so it
// uses the language loaded by then. The context must not outlive the settings object.
Global::FieldContext ProgramSettings::fieldContext() {
    return Global::FieldContext{ui(), [this](int n) { return language_->LStrings(n); }};
}

// Chooses the folder in three steps: the argument, then IniDir, then the folder of the address
// object's Ini entry. The last one is remembered in IniDir for later saves, whereas a folder given
// as argument does not change IniDir.
void ProgramSettings::SaveIniFile(const std::string& dir) {
    std::string folder = dir;
    if (folder.empty()) {
        if (IniDir.empty()) IniDir = adress_->Ini()->Dir;
        folder = IniDir;
    }
    // UTF-8, so that no character of a path or a name is lost.
    FieldFile out(TextEncoding::Utf8);
    // This line must come before the fields: loading compares its number with the same constant
    // and then skips it. Raising the constant makes files with a lower number unread.
    out.writeRawLine(Global::VersionLineText(kIniVersion));
    const auto ctx = fieldContext();
    IniFile file(out, ctx);
    std::string header = "KD7programsettings";
    filing(file, 1, header);
    std::filesystem::path path = PathFromStored(folder);
    std::error_code ec;
    // The error_code form does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(path, ec);
    out.save(path / "KD7.INI");
}

// Returns 0 when there is no such file and 6 when the user agreed to recreate the settings; every
// other return is 1, including the one for an older version whose fields are not read.
std::int16_t ProgramSettings::Load_ProgramImage_ADM(const std::filesystem::path& fileName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return 0;
    std::string bytes = ReadFileText(fileName);
    // An older binary settings image is left unread.
    if (Global::VersionOfFile(bytes).value_or(0) < kIniVersion) return 1;
    // Files of older versions were written in Windows-1252.
    const TextEncoding encoding = IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1252;
    // The bytes are moved away here, so the version and encoding tests have to come first.
    FieldFile in = FieldFile::FromBytes(std::move(bytes), encoding);
    // Steps over the version line, so that filing starts at its own header line.
    in.readRawLine();
    const auto ctx = fieldContext();
    IniFile file(in, ctx);
    std::string header;
    int status = 0;
    try {
        status = filing(file, 2, header);
    } catch (const RangeError&) {
        // A number beyond its field's range (a damaged file): the file is
        // corrupt, as one that ends too early is, and the user is asked the
        // same question.
        const std::string text =
            ctx.languageText ? ctx.languageText(50) : "Corrupt inifile. Do you whant to recreate it?";
        const std::string title = ctx.languageText ? ctx.languageText(51) : "Error in reading inifile";
        status = ctx.ui.ask(text, title, Buttons::YesNo, AnswerYes);
    }
    // Folders of an older installation, or of one moved, are read from the
    // data folder where it has them.
    if (status == 1) adress_->replaceMissingFolders();
    // The answer can come from the question asked above or as the status returned by filing, and
    // both lead here. The old file is removed before the standard settings are made.
    if (status == AnswerYes) {
        std::filesystem::remove(fileName, ec);
        // The settings folder is not the program folder here: the standard
        // settings are those of the program folder.
        NewSets(ProgramDir);
        return 6;
    }
    return 1;
}

// Any direction other than "Save" is treated as "Read". The same calls serve both, since each
// value is passed by address. LatestDate is set to today before a save, so the registry gets the
// day of saving.
void ProgramSettings::Transfer_FromTo_Reg(std::string_view direction) {
    const std::string_view dir = direction == "Save" ? "Save" : "Read";
    if (dir == "Save") LatestDate = today();
    auto& reg = Reg();
    reg.Transfer_One_FromTo_Reg(dir, &FirstDate, "String", "FirstDate");
    reg.Transfer_One_FromTo_Reg(dir, &LatestDate, "String", "LatestDate");
    {
        // Read and not applied: the settings file decides the language.
        std::string name = language_->DefinedLanguage();
        reg.Transfer_One_FromTo_Reg(dir, &name, "String", "DefinedLanguage");
    }
    adress_->Transfer_One_FromTo_Reg(reg, dir);
    // A copy is transferred so that the setter can reject a registry value outside 1 to 15. When
    // saving, the setter just gets the current limit back.
    std::int32_t nrMax = projectFileMemoryNrMax_;
    reg.Transfer_One_FromTo_Reg(dir, &nrMax, "Long", "ProjectFileMemoryNrMax");
    SetProjectFileMemoryNrMax(nrMax);
    std::int32_t nrAct = ProjectFileMemoryNrAct;
    reg.Transfer_One_FromTo_Reg(dir, &nrAct, "Long", "ProjectFileMemoryNrAct");
    // The limit has to be settled before this cut: with a limit of 10 and a stored count of 14,
    // the count becomes 10.
    ProjectFileMemoryNrAct = std::clamp(nrAct, 0, projectFileMemoryNrMax_);
    // Kept beside the program's other per-user values, not in KD7.INI, whose
    // fields older programs read by position.
    reg.Transfer_One_FromTo_Reg(dir, &UpdateAddress, "String", "UpdateAddress");
    reg.Transfer_One_FromTo_Reg(dir, &RegulationPageAddress, "String", "RegulationPageAddress");
    reg.Transfer_One_FromTo_Reg(dir, &SiteDialog, "Long", "SiteDialog");
    // A switch with two states: a registry value such as 2 or -1 becomes 0.
    if (SiteDialog != 1) SiteDialog = 0;
    reg.Transfer_One_FromTo_Reg(dir, &AddedClimateSource, "Long", "AddedClimateSource");
    if (AddedClimateSource != 1) AddedClimateSource = 0;
    reg.Transfer_One_FromTo_Reg(dir, &AddedClimateDir, "String", "AddedClimateDir");
    reg.Transfer_One_FromTo_Reg(dir, &AddedClimateFile, "String", "AddedClimateFile");
}

}  // namespace kd7
