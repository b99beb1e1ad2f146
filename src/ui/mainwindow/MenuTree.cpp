/*
 * Holds the main window's menu structure as one constant table in which order and nesting depth
 * together describe the hierarchy, and answers questions about it: which row has a given name,
 * which row encloses another, and which diagram type a menu name stands for. The table is flat, so
 * a parent is not stored but found by walking backwards from the child. A second constant list
 * names the menus that are switched off together. The lock works through that list by position,
 * storing the enabled states when it closes and writing them back when it opens, so Lock has to
 * come before Unlock. The code touches no widget itself: menu states are read and written through
 * the callbacks the caller passes in.
 */
#include "ui/mainwindow/MenuTree.h"

#include <array>
#include <cstring>

namespace kd7 {

namespace {

// Separators are not items. Captions come from the language texts by
// number; the design caption is the Swedish text of that number.
constexpr MenuItemSpec kTree[] = {
    {0, "MNUPrinta", 6100, "Skriv indata till fil", "", true, false, false, true, "TextDump", 0},
    {0, "MNUFile", 6101, "&Arkiv", "", false, false, false, false, "", 0},
    {1, "MNUFile_new", 6102, "Nytt projekt", "", false, false, false, false, "", 0},
    {2, "MNUFile_new1", 5222, "Kontor", "", false, false, false, false, "", 0},
    {2, "MNUFile_new2", 5223, "Bostad", "", false, false, false, false, "", 0},
    {2, "MNUFile_new3", 5224, "Skola", "", false, false, false, false, "", 0},
    {1, "MNUFile_load", 6103, "Öppna...", "Ctrl+O", false, false, false, false, "", 0},
    {1, "MNUTypicalBuilding", 6104, "Typbyggnad...", "", false, false, false, false, "EasyInput", 0},
    {1, "MNUBatchMode", 6105, "Samkörning", "", false, false, false, false, "", 0},
    {2, "MNUBatch", 6106, "Ändra", "F9", false, false, false, false, "Batch", 0},
    {2, "MNUBatchLoad", 5225, "hämta samkörnings-layout", "", false, false, false, false, "BatchFile", 0},
    {2, "MNUBatchSave", 5226, "spara samkörnings-layout", "", false, false, false, false, "BatchFile", 0},
    // The newer combined run, which calculates each file as it is chosen.
    {2, "MNUBatch_New", 6285, "Samkörning av filer", "", false, false, false, false, "Batch_New", 0},
    {1, "MNUFile_save", 6107, "Spara", "Ctrl+S", false, false, false, false, "", 0},
    {1, "MNUFile_save_as", 6108, "Spara som...", "", false, false, false, false, "", 0},
    {1, "MNU_Part_Load", 6109, "Hämta del av byggnad", "", false, false, false, false, "", 0},
    {2, "mnu_const", 6110, "Konstruktion", "", false, false, false, false, "", 0},
    {3, "MNU_CopyConstruction", 6111, "Hela konstruktionen", "", false, false, false, false, "ImportFromProject", 0},
    {3, "MNU_CopyFacades", 6112, "Fasader", "", false, false, false, false, "ImportFromProject", 0},
    {3, "MNU_CopyWindows", 6113, "Fönster", "", false, false, false, false, "ImportFromProject", 0},
    {3, "MNU_Solarshadings", 6114, "Yttre solavskärmning", "", false, false, false, false, "ImportFromProject", 0},
    {3, "MNU_CopyThermalbridge", 6115, "Köldbryggor", "", false, false, false, false, "ImportFromProject", 0},
    {2, "mnuLoad_Vent", 6116, "Klimathållningssystem", "", false, false, false, false, "LoadVentSystem", 0},
    {2, "MNU_HeatSystem_Load", 6117, "Värmesystem", "", false, false, false, false, "LoadHeatSystem", 0},
    {2, "MNU_HeatSystem_LoadPart", 6118, "Lägg till del av värmesystem", "", false, false, false, false, "LoadHeatSystemParForm", 0},
    {2, "Mnu_Set_totalmeasures", 6119, "Lägg till åtgärder ur en totalmall", "", false, false, false, false, "Set_totalmeasures", 0},
    {1, "Mnu_Part_Save", 6120, "Spara del av byggnad", "", false, false, false, false, "", 0},
    {2, "mnu_SaveVent", 6121, "Klimathållningssystem", "", false, false, false, false, "SaveVentSystem", 0},
    {2, "MNU_HeatSystem_Save", 6122, "Värmesystem", "", false, false, false, false, "SaveHeatSystem", 0},
    {2, "MNU_HeatSystem_SavePart", 6123, "Spara del av värmesystem", "", false, false, false, false, "SaveHeatSystemParForm", 0},
    {1, "MNUPrint", 6124, "Skriv ut...", "Ctrl+P", false, false, false, false, "printview", 0},
    {1, "mnuStandardPrint", 6125, "Standardutskrift", "", true, false, false, false, "printview", 0},
    {1, "MNUFileExport", 39, "Exportera", "", false, false, false, false, "", 0},
    {2, "MNUFileExportIndata", 6126, "Exportera indata", "", false, false, false, false, "Exportf", 0},
    {2, "MNUFileExportResultat", 6127, "Exportera resultat till fil", "", false, false, false, false, "Res", 0},
    {2, "MNUFileExportKurvs", 6128, "Exportera kurvor", "", false, false, false, false, "ExportFK12", 0},
    {2, "MNUFileExportKurvs6", 9152, "Exportera kurvor, sex kolumner", "", false, false, false, false, "ExportFK", 0},
    {2, "MNUExportExcel", 6129, "Exportera till Excel", "", false, false, false, false, "CopyToExcelForm", 0},
    {2, "MNUShort", 6130, "Exportera kortfattad data", "", false, false, false, false, "ExportShortToExcel", 0},
    {2, "MNU_ImportExcel", 6131, "Importera från Excel", "", false, false, false, false, "ImportExcelData", 0},
    {2, "MNU_CopyGraph", 6132, "Kopiera diagram", "", false, false, false, false, "CopyGraphForm", 0},
    {2, "MNUExportSetting", 6133, "Inställningar", "", false, false, false, false, "ExportSettingsForm", 0},
    {1, "MNUFileExport_M", 6134, "Export", "", true, false, false, false, "Res", 0},
    {1, "MNUExportSetting_M", 6135, "Inställningar", "", true, false, false, false, "ExportSettingsForm", 0},
    {1, "MNU_Main_Settings", 6136, "Inställningar", "", false, false, false, false, "", 0},
    {2, "MNUFile_tools", 6137, "Program", "", false, false, false, false, "OptionForm", 0},
    {2, "MNUOptionB", 6138, "Inmatning med siffror eller grafik", "", false, false, false, false, "SelectNumOrGraph", 0},
    {2, "MNUBuilding_kon_sel_graf", 6139, "Grafisk inmatning", "", true, false, false, false, "Graph_Menu", 0},
    {2, "MNUScreenOptions", 6140, "Skärmvisning", "", false, false, false, false, "OptionRes", 0},
    {2, "mnushowit", 6141, "Visa", "", false, false, false, false, "", 0},
    {3, "MNUShowHelpTable", 6142, "Visa hjälpruta i tabell", "", false, false, true, false, "", 0},
    {3, "MNUShowHelpGraph", 6143, "Visa hjälpruta i diagram", "", false, false, true, false, "", 0},
    {3, "MNUHelp_ShowResInSiff", 6144, "Visa resultat i siffror", "", false, false, false, false, "Res", 0},
    {2, "MNUbename", 6145, "Benämningar", "", false, false, false, false, "Benämningar", 0},
    {1, "LineBeforLastdesc", 6146, "Senaste projekt", "", false, false, false, false, "LastFileEdit", 0},
    {1, "MNUFile_last", 0, "", "", true, false, false, false, "", 15},
    {1, "MNUBackUp_Free", 6147, "Återställ tidigare körning", "", false, false, false, false, "Restore_OldRuns_Form", 0},
    {1, "MNUEdit_exit", 6148, "Avsluta", "", false, false, false, false, "", 0},
    {0, "MNUEdit", 6149, "&Redigera", "", true, false, false, false, "", 0},
    {1, "MNUEdit_clear", 6150, "Rensa", "", false, false, false, false, "", 0},
    {1, "MNUEdit_cut", 6151, "Klipp ut", "Ctrl+X", false, false, false, false, "", 0},
    {1, "MNUEdit_copy", 6152, "Kopiera", "Ctrl+C", false, false, false, false, "", 0},
    {1, "MNUEdit_paste", 6153, "Klistra in", "Ctrl+V", false, false, false, false, "", 0},
    {1, "MNUEdit_insert", 6154, "Infoga rad", "Ctrl+N", true, false, false, false, "", 0},
    {1, "MNUEdit_delete", 6155, "Ta bort rad", "Ctrl+Y", true, false, false, false, "ExtraEl", 0},
    {1, "MNUSpecialeSign", 6156, "Specialtecken", "", false, false, false, false, "Spcialesign", 0},
    {1, "MNUchg", 5228, "Ändra i resultat", "", true, false, false, false, "ChangeResults", 0},
    {0, "MnuBackUp_1", 6157, "Ångra", "", false, false, false, true, "", 0},
    {0, "MNUFile_id", 6158, "Projektidentitet", "", true, false, false, false, "", 0},
    {1, "MNUFile_id0", 5229, "Projekt", "", false, false, false, false, "set_id", 0},
    {1, "MNUFile_ide", 5230, "Användare", "", false, false, false, false, "FileIDShow", 0},
    {1, "MNUNotes", 6159, "Anteckningar", "", false, false, false, false, "Notes", 0},
    {0, "MNUEKOHead", 6160, "E&konomi", "", false, false, false, false, "", 0},
    {1, "MNUEkonomiF", 6161, "Ekonomi", "", true, false, false, false, "Ekonomi", 0},
    {1, "MNUMMcalc", 6162, "Lönsamhetsberäkning", "", false, false, false, false, "MultiCalcyl", 0},
    {1, "MNUTotalSimple", 9560, "Totalanalys", "", false, false, false, false, "Total_Simple_Form", 0},
    {1, "MNUCosts", 5231, "Priser", "", false, false, false, false, "CostsKonstants", 0},
    {0, "MNUEDit_m15", 6163, "&Verktyg", "", false, false, false, false, "", 0},
    {1, "MNUCalc", 6164, "Miniräknare", "", false, false, false, false, "calc", 0},
    {1, "MNU_tyngd", 6165, "Inre tyngd", "", true, false, false, false, "BerInreTyngd", 0},
    {1, "MNUEdit_calc", 6167, "Beräkna", "", true, true, false, false, "", 0},
    {1, "MNU_Parameter", 6168, "Parametriska studier", "", true, false, false, false, "", 0},
    {2, "MNU_INdoortemp", 6169, "Inomhustemperatur", "", false, false, false, false, "Indoortempcalc", 0},
    {2, "MNU_ParamBuilding", 6286, "Parameterstudier för byggnaden", "", false, false, false, false, "ParametricstudiesGenerell", 0},
    {2, "MNU_ParamUnits", 6287, "Parameterstudier för uppvärmningsenheter", "", false, false, false, false, "ParametricstudiesPrimHeat", 0},
    {1, "MNU_Multiruns", 9161, "Serieberäkning från arbetsbok", "", false, false, false, false, "Multiruns", 0},
    {1, "MNUEdit_Ucalc", 6170, "U-värdesberäkning", "", false, false, false, false, "Uval_calc", 0},
    {1, "MNUEdit_UcalcBase", 6171, "U-värde för platta på mark", "", false, false, false, false, "Uvalplatta", 0},
    {1, "MNUEdit_tabeller", 6172, "Tabeller", "", true, false, false, false, "", 0},
    {2, "MNUEdit_wincalc", 6173, "Fönstertabell", "", false, false, false, false, "WinList", 0},
    {2, "MNUEdit_percalc", 6174, "Köldbryggetabell", "", false, false, false, false, "PerList", 0},
    {1, "MNUEDit_mean", 6175, "Medelvärden", "", true, true, false, false, "", 0},
    {1, "MNUEdit_window", 6176, "Fönster", "", true, true, false, false, "WinList", 0},
    {1, "MNUUVALWALL", 6177, "U-värde för vägg", "", true, false, false, false, "CalculateWall", 0},
    {1, "REturnAir", 6178, "Återluft", "", false, false, false, false, "Calc_ReturnAir", 0},
    {1, "MNUTypeIndata", 6179, "Schablonvärden", "", false, false, false, false, "SetIndata", 0},
    {1, "MNUWind", 6180, "Luftläckage", "", false, false, false, false, "", 0},
    {2, "MNUprov", 6181, "Provtryckning", "", false, false, false, false, "WindCalculation_II", 0},
    {2, "MNU_CalcWind", 6182, "Beräkna variation", "", false, false, false, false, "CalcLeakForm", 0},
    {2, "MNUWindPressur", 6183, "Vindtrycksberäkning", "", false, false, false, false, "WindPressure", 0},
    {0, "MNULoc", 6184, "&Ort", "", false, false, false, false, "", 0},
    {1, "mnusveby16", 6185, "ORT", "", false, false, false, false, "sel_ort_sveby", 0},
    {1, "MNULoc_selinfo", 6186, "Klimatdata", "", false, false, false, false, "ClimateData", 0},
    {1, "MNUEdit_sun", 6187, "Horisont", "", false, false, false, false, "HorizontalShading", 0},
    {1, "MNUEdit_sunDelete", 6188, "Ta bort detaljerad horisont", "", false, false, false, false, "", 0},
    {1, "mnu_dvut", 6189, "DVUT", "", false, false, false, false, "DimUtetemp_Form", 0},
    {1, "Mnudetal", 5233, "Detaljer", "", true, false, false, false, "", 0},
    {2, "MNUClimateChange", 5234, "Skapa/ändra klimat", "", false, false, false, false, "ClimateData2", 0},
    {2, "MNUSolFlyttning", 5235, "Lagring av solinstrålning", "", false, false, false, false, "Sollastfordelning", 0},
    {2, "MNUKlimatOwn", 6190, "Eget klimat", "", false, false, false, false, "UserClimate", 0},
    {2, "MNULatentCool", 6191, "Latent kylbehov", "", false, false, false, false, "LatentCool", 0},
    {1, "mnuHumValues", 6192, "Fukthantering", "", true, false, false, false, "HumInAir", 0},
    {1, "Climate_1", 6193, "Information om temperaturfördelning", "", true, false, false, false, "", 0},
    {1, "Climate_2", 6194, "Information om fukt", "", true, false, false, false, "", 0},
    {0, "MNUBuilding", 6195, "&Byggnad", "", false, false, false, false, "", 0},
    {1, "MNU_buildingadministation", 6196, "Byggnad", "", false, false, false, false, "Byggnad", 0},
    {1, "MNU_Construc", 6197, "Konstruktion 2018", "", false, false, false, false, "", 0},
    {1, "MNU_Construc_Parts", 6198, "Konstruktionsdelar 2018", "", false, false, false, false, "", 0},
    {2, "MNU_Construc_Fasad", 6199, "Fasader", "", false, false, false, false, "Wall", 0},
    {2, "MNU_Construc_Fasaddelar", 6200, "Fasaddelar", "", false, false, false, false, "Element", 0},
    {2, "MNU_Construc_FasaddelarMaterial", 6201, "Väggelement", "", false, false, false, false, "", 0},
    {2, "MNU_Construc_FasaddelarsFönster", 6202, "Fönster för fasaddel", "", false, false, false, false, "", 0},
    {2, "MNU_Construc_Fönster", 6203, "Fönster", "", false, false, false, false, "", 0},
    {1, "MNUBuilding_kon", 6204, "Konstruktioner", "", false, false, false, false, "Bygg_kon", 0},
    {1, "MNUBuilding_user", 6205, "Internlaster", "", false, false, false, false, "user", 0},
    {1, "MNUVkv", 6206, "Ventilation", "", false, false, false, false, "V_VAL_I", 0},
    {1, "MNU_EnergyLossis", 6207, "Energiförluster", "", false, false, false, false, "LossisForm", 0},
    {1, "MNU_INdoortemp_2", 6208, "Inomhustemperaturer", "", false, false, false, false, "KlomatTemperaturer", 0},
    {1, "MNUMonthLimit", 6209, "Månadsavgränsningar", "", false, false, false, false, "MonthCutOffs", 0},
    // The days with operation of each month, for a building used part of the year.
    {1, "MNUTimeDef", 20418, "Drift del av år...", "", false, false, false, false, "TimeDef", 0},
    {1, "MNUQtvv", 6210, "Tappvarmvatten", "", false, false, false, false, "HotWater", 0},
    {1, "MNU_DimEff", 6211, "Dimensionerande effekt", "", false, false, false, false, "DimEffekt", 0},
    {1, "MNU_Extrael", 6212, "Extra elförbrukare", "", false, false, false, false, "ExtraEl", 0},
    {1, "MNUUM", 5236, "Genomsnittlig värmegenomgångskoeff", "", true, false, false, false, "UM", 0},
    {1, "MNU_exportfil", 6213, "Exportfil", "", true, false, false, false, "Export", 0},
    {1, "MNU_ex", 6214, "Temperaturklasstabell", "", true, false, false, false, "", 0},
    {1, "MNU_HeatGeneration_old", 6215, "Värmeproduktion", "", false, false, false, false, "EnergiTillforsel", 0},
    {1, "MNU_HeatGeneration", 5237, "Värmeproduktion ny test", "", true, false, false, false, "EnergiTillforsel_2", 0},
    {1, "mnu_DistrubHeatgeneration", 6216, "Fördelning av värme", "", false, false, false, false, "", 0},
    {0, "mnuRes", 6217, "Resultat", "", true, true, false, false, "", 0},
    {1, "MNURes_lava", 6218, "Läs projektfil", "", false, false, false, false, "", 0},
    {1, "MNURes_hava", 6219, "Spara", "", false, false, false, false, "", 0},
    {1, "MNURes_res", 6220, "Ordna resultatfönster", "", false, false, false, false, "Res", 0},
    {1, "lo", 6221, "Beräkna en gång", "", false, false, false, false, "", 0},
    {1, "MNURes_cou", 6222, "Räkna", "", false, false, false, false, "", 0},
    {0, "MNUData", 6223, "&Data", "", false, false, false, false, "", 0},
    {1, "MNUView", 6224, "Presentationsläge", "", true, false, false, false, "Welcome", 0},
    {1, "MNUData_win", 6225, "Resultatvisning", "", true, false, false, false, "", 0},
    {2, "MNUDispDuration", 5238, "Varaktihetskurvor", "", true, false, false, false, "", 0},
    {3, "MNUDiagramtyp_Temp", 6226, "Temperatur", "", false, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Effekt", 6227, "Effekt", "", false, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Klimat_Eff", 6228, "Klimateffekt", "", true, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Klimat_Temp", 6229, "Klimattemperatur", "", false, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Indoor_Temp", 6230, "Inomhustemperatur", "", false, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Indoor_TempSpec", 5239, "Inomhustemperaturer i självdragshus", "", true, false, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Sens", 6231, "Känslighet", "", true, true, false, false, "Res", 0},
    {3, "MNUDiagramtyp_Flow", 6232, "Flöde", "", false, false, false, false, "Res", 0},
    {2, "MNUDispEnergy", 5240, "Stapeldiagram Energi", "", false, false, false, false, "Res", 0},
    {2, "MNUDispPower", 5241, "Stapeldiagram Effekt", "", false, false, false, false, "Res", 0},
    {2, "MNUDispPrimHeat", 5242, "Värmegenerering", "", false, false, false, false, "Res", 0},
    {2, "MNUDispFast", 5243, "Visa Snabbvalsknappar", "", false, false, true, false, "Res", 0},
    {1, "MNUData_tabell", 6233, "Tabell", "", true, true, false, false, "", 0},
    {1, "MNUData_dim", 6234, "Dimensionerande effekt", "", true, true, false, false, "DimEffekt", 0},
    {1, "MNUData_sun", 6235, "Solinstrålning (INTERN)", "", false, false, false, false, "show_sun", 0},
    {1, "MNUHelp_ShowEnergy", 6236, "Visa energi", "", false, true, false, false, "ShowEnergy", 0},
    {1, "MNUData_sens", 6237, "Känslighet (INTERN)", "", false, false, false, false, "", 0},
    {1, "MNUEnergyDistribution", 6238, "Energifördelning", "", false, false, false, false, "EnergyDistribution", 0},
    {1, "MNUSpecEnergy", 5244, "Specifik energianvändning", "", false, false, false, false, "BBRText29", 0},
    {1, "MNUPEFaktorer", 9551, "Primärenergifaktorer", "", false, false, false, false, "PE_Faktor_Form", 0},
    {1, "mnuMonthValues", 6239, "Månadsvärden", "", false, false, false, false, "MonthData", 0},
    {1, "Värmebalans", 6240, "Värmebalans", "", true, false, false, false, "", 0},
    {2, "MNUEnergyBalance", 6241, "Årsbalans", "", false, false, false, false, "EnergyBalance", 0},
    {2, "MNUEnergyBalanceMonth", 6242, "Månadsuppdelad", "", false, false, false, false, "EnergyBalanceMonth", 0},
    {2, "MNUEnergyBalanceDay", 6243, "Daguppdelat", "", false, false, false, false, "EnergybalanceDay", 0},
    {2, "MNUEnergyBalanceTemp", 6244, "Temperaturuppdelad", "", false, false, false, false, "EnergybalanceTemp", 0},
    {1, "MNU_FlowSun", 6245, "Solinstrålning", "", false, false, false, false, "SolarGraph", 0},
    {1, "MNUSolarcells", 6246, "Solceller", "", false, false, false, false, "SolarCell_Form", 0},
    {1, "MNUMaxHeatPower", 6247, "Max värmeeffekter", "", false, false, false, false, "Power_show", 0},
    {1, "MNU_Main_Indoortemp", 6248, "Innetemperatur", "", false, false, false, false, "", 0},
    {2, "MNUHelp_ShowExtremTemp", 6249, "Extremtemperaturer", "", false, false, false, false, "Extrem_Show", 0},
    {2, "MNU_IndoorTempAverageShow", 6250, "Medelinomhustemperatur", "", false, false, false, false, "IndoorTempAverageShow", 0},
    {2, "MNUVisaDag", 6166, "Visa dygnsmönster", "", false, false, false, false, "ShowPattern", 0},
    {1, "MNU_Main_Airflow", 6251, "Luftflöde", "", false, false, false, false, "", 0},
    {2, "MNU_FlowProfil", 6252, "Flödesprofil", "", false, false, false, false, "HVAC_ShowAirFlow", 0},
    {2, "MNUAverageflow", 6253, "Medelvärden", "", false, false, false, false, "AverageFlow", 0},
    {1, "MNU_Heat", 6254, "Värmeproduktion", "", false, false, false, false, "", 0},
    {2, "MNU_HeatProdDistrubition", 6255, "Månadsvärden", "", false, false, false, false, "Heatdiffracton", 0},
    {2, "MNUHeatProduceGraf", 6256, "Temperatur", "", false, false, false, false, "EnergyCurves", 0},
    {2, "MNUResultCoEnergy", 9101, "Per enhet", "", false, false, false, false, "ResultCoEnergy", 0},
    {1, "MNU_DurationOfPower", 6257, "Varaktighet av effekt", "", false, false, false, false, "DurationOfPower", 0},
    {1, "mnuShowSystem", 6258, "Tillstånd i klimathållningssystemet", "", false, false, false, false, "ShowData", 0},
    {1, "mnutemsurf", 6259, "Yttemperaturer", "", false, false, false, false, "OperativTemperatur", 0},
    // Not a second "Hjälp" beside the one users know: it holds the checks.
    {0, "MNUHelp1", 15346, "&Felsökning", "", true, false, false, false, "", 0},
    {1, "MNUHelp_user", 6261, "Användarhjälp", "F1", false, true, false, false, "", 0},
    {1, "MNUHelp_search", 6262, "Sök", "", false, true, false, false, "", 0},
    {1, "MNUHelp_koll", 6263, "Kontroll", "", true, false, false, false, "koll", 0},
    {1, "MNUHelp_debug", 6264, "Felsökning", "", true, false, false, false, "debugg", 0},
    {0, "MNU_Total", 6265, "Totalanalys", "", false, false, false, true, "TotalAnalys", 0},
    {0, "MNUHelp", 6266, "&Hjälp", "", false, false, false, false, "", 0},
    {1, "MNUHelp_aboat", 6267, "Om KD7", "", true, false, false, false, "About", 0},
    {1, "MNUManual", 6268, "Manual", "", false, false, false, false, "manual", 0},
    {1, "mnusc21", 6269, "Programuppdateringar", "", false, false, false, false, "CheckUpdate", 0},
    {1, "PgrAdm", 6270, "Programhantering", "", false, false, false, false, "", 0},
    {2, "MNULoc_sel", 6271, "Äldre klimatfiler", "", false, false, false, false, "sel_ort", 0},
    {2, "MNU_emerge", 6272, "Återställ menyer och beräkna", "", false, false, false, false, "", 0},
    {2, "MNU_OldSpecEn", 6273, "Äldre upplaga av Specifik energianvändning", "", false, false, false, false, "BBRText12", 0},
    {2, "mnu_ClearReg", 6274, "Administrera registerinställningar", "", false, false, false, false, "CleanReg", 0},
    {2, "MnuSchema", 6275, "Schema", "", false, false, false, false, "Schema_Viewer", 0},
    {2, "MNU_ShowAllMenu", 6276, "Visa alla menyer", "", false, false, false, false, "", 0},
    {2, "MNU_Status", 6277, "Visa tillstånd", "", false, false, false, false, "ShowData", 0},
    {1, "MNU_recalc", 6278, "Beräkna om", "", true, false, false, false, "", 0},
    {1, "Menu_SetLanguageTexts", 6279, "Läs in språktexter", "", true, false, false, false, "", 0},
    {1, "MNUDefinitation", 5248, "Begrepp", "", false, false, false, false, "", 0},
    {2, "MNUDefinitationEnergy", 5249, "Energi", "", true, false, false, false, "DefinitationEnergy", 0},
    {2, "MNUDefinitationEnergyHeat", 5250, "Värme", "", true, false, false, false, "DefinitationEnergyHeat", 0},
    {2, "MNUDefinitationEnergyElectrical", 5251, "Byggnadens energianvändning", "", false, false, false, false, "DefinitationEnergyElectrical", 0},
    {1, "MNU_TESTNEW", 6280, "TEST AV NYA MENYER", "", false, false, false, false, "TestFunctionForm", 0},
};

// These names are what MenuLock disables as a group: eleven rows of level 0, plus MNU_recalc and
// Menu_SetLanguageTexts, which are level 1 rows inside MNUHelp. The level 0 rows MNUPrinta,
// MnuBackUp_1 and MNU_Total are not in the list, so the lock leaves them as they are. A name's
// position is also its index in LockedMenuStates, so a name added here needs a place there as
// well. The spelling has to follow kTree exactly, including its mixed case, as in MNUEDit_m15 and
// mnuRes.
constexpr const char* kLocked[] = {"MNUFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNUEDit_m15",
                                   "MNULoc",  "MNUBuilding", "mnuRes", "MNUData", "MNUHelp1",
                                   "MNUHelp", "MNU_recalc", "Menu_SetLanguageTexts"};

}  // namespace

// The span views the constant table directly, so it and pointers to its rows stay valid for the
// whole run and nothing is copied. An index into this span is the index MenuParentOf expects. A
// caller that sorts or filters the rows into a list of its own must keep the original index,
// because a row's place among its neighbours is what tells its parent.
std::span<const MenuItemSpec> MenuTree() { return kTree; }

// Finds a row by its full name, with upper and lower case kept apart: "mnuRes" is found, "MNURes"
// is not. The result points into the constant table, so the caller must not delete it and may keep
// it as long as it likes. The recent files have a single row, "MNUFile_last", whose last value is
// 15; a numbered item name such as "MNUFile_last(3)" therefore gives nullptr here and has to be
// reduced to the bare name first.
const MenuItemSpec* FindMenuItem(const std::string& name) {
    // The loop variable has to be a reference, because its address is returned: with a copy the
    // pointer would refer to a local that is gone after the return. Rows are tried from the top
    // and the first match wins, so a second row with the same name could not be reached through
    // this search. Some names hold letters outside ASCII, such as "Värmebalans"; the comparison
    // goes byte by byte, so the caller's string must use the same encoding as the table.
    for (const MenuItemSpec& m : kTree)
        if (name == m.name) return &m;
    // An unknown name and an empty one both end here, since no row has an empty name. Callers have
    // to test for nullptr before they read the row.
    return nullptr;
}

// Gives the name of the menu that encloses row i, worked out from the levels alone: it is the
// nearest earlier row that is exactly one level shallower. This holds as long as the table goes
// down one level at a time. If a level 3 row were put straight after a level 1 row, the search
// would run past that row and attach the new one to a level 2 row of some earlier branch, without
// any error. Moving a row can change its parent for the same reason.
std::string MenuParentOf(std::size_t i) {
    // The range test has to stand first, so that the level is not read past the end of the table;
    // an index equal to the table's size is already out of range. A level 0 row sits on the menu
    // bar and has no parent. Both cases give an empty string, so a caller cannot tell a bad index
    // from a top-level row by the result.
    if (i >= std::size(kTree) || kTree[i].level == 0) return {};
    // The index is unsigned, so the condition compares before it decrements: the body sees i-1
    // down to 0 and the loop ends without wrapping round. For MNUFile_load (index 6, level 1) it
    // passes the three level 2 rows at 5, 4 and 3 and the level 1 row at 2, then stops at index 1,
    // level 0, and returns "MNUFile". For MNUFile_new3 (index 5, level 2) it passes 4 and 3 and
    // returns "MNUFile_new" from index 2.
    for (std::size_t k = i; k-- > 0;)
        if (kTree[k].level == kTree[i].level - 1) return kTree[k].name;
    // Reached when no earlier row is one level shallower. In the present table every nested row
    // comes after its parent, so a valid index does not get this far; a table whose first row were
    // nested would, and that row would then be reported like a top-level one.
    return {};
}

// Lock and Unlock both take their names from here, which keeps position i meaning the same menu in
// the two of them. The view refers to constant data and stays valid for the whole run.
std::span<const char* const> LockedMenus() { return kLocked; }

// Stores the present enabled state of the listed menus and then disables them. A second Lock
// before the matching Unlock would store the states the first one left, that is disabled, and the
// original states would be lost; nested callers therefore have to count for themselves and lock on
// the first one. Visibility is not touched.
void MenuLock::Lock(const Get& enabled, const Set& setEnabled) {
    // Both loops use this one view of the list, so the positions written to LockedMenuStates are
    // the positions Unlock reads later.
    const auto menus = LockedMenus();
    // The states are read in a pass of their own, before anything is disabled. Two entries,
    // MNU_recalc and Menu_SetLanguageTexts, lie inside the listed MNUHelp. In a single combined
    // loop a setter that also affects a menu's contents could have switched them off before their
    // turn, and their states would then be stored as disabled.
    for (std::size_t i = 0; i < menus.size(); ++i) LockedMenuStates[i] = enabled(menus[i]);
    // Menus that were off already are set off once more, which spares a test here; the difference
    // between them and the others lives on in the stored states.
    for (const char* m : menus) setEnabled(m, false);
}

// Puts the states from the last Lock back rather than enabling everything, so a menu that was off
// before the lock stays off after it. With MNUFile on (position 0) and mnuRes off (position 7),
// Lock turns both off and Unlock turns on MNUFile but leaves mnuRes off. The stored states are not
// cleared, so calling it again writes the same values. A change made to a listed menu between the
// two calls is overwritten, so such a change has to be made after the unlock.
void MenuLock::Unlock(const Set& setEnabled) const {
    const auto menus = LockedMenus();
    // The setter is called for menus stored as disabled too, which undoes anything that enabled
    // them while the lock was held.
    for (std::size_t i = 0; i < menus.size(); ++i) setEnabled(menus[i], LockedMenuStates[i]);
}

// Translates a duration curve item's name to its diagram type number. Success is told by the
// return value because no number is free to mean "none": the types run from -3 to 4, and both 0
// and the negative ones are real types. The caller's variable is written on a match and otherwise
// keeps what it held, so it must not be read after a false result unless it was set beforehand.
bool DiagramTypeOf(const std::string& item, int& type) {
    // The entries cover the eight rows below MNUDispDuration in kTree. The numbers do not follow
    // the order of the menu: MNUDiagramtyp_Effekt is the second row there but has type 1, and
    // MNUDiagramtyp_Klimat_Temp is the fourth but has type 0. A type can therefore not be worked
    // out from a row's position, and a new curve item needs an entry here as well as its row in
    // the tree.
    static constexpr std::pair<const char*, int> kTypes[] = {
        {"MNUDiagramtyp_Indoor_TempSpec", -3}, {"MNUDiagramtyp_Indoor_Temp", -2}, {"MNUDiagramtyp_Temp", -1},
        {"MNUDiagramtyp_Klimat_Temp", 0},      {"MNUDiagramtyp_Effekt", 1},       {"MNUDiagramtyp_Klimat_Eff", 2},
        {"MNUDiagramtyp_Sens", 3},             {"MNUDiagramtyp_Flow", 4}};
    // Whole names are compared, so the order of the entries does not matter even though
    // "MNUDiagramtyp_Indoor_Temp" is also the beginning of "MNUDiagramtyp_Indoor_TempSpec". The
    // first gives -2 and the second -3, whichever stands first.
    for (const auto& [name, t] : kTypes)
        if (item == name) {
            type = t;
            return true;
        }
    // Other items of the same result menu end here too, such as MNUDispEnergy and MNUDispPower, so
    // false means "not a duration curve item" and not that the name is missing from the menus.
    return false;
}

}  // namespace kd7
