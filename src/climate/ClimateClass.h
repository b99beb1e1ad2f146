#pragma once
// The project's climate: the identity of the chosen site, the descriptive
// fields of the climate file's head and, when an hourly file was read, the
// hourly outdoor temperatures of up to 51 series with their daily means.
// The six built-in sites (generation 0) have fixed names; numbered climate
// files (generations 1 and 2) store theirs.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

// Reads one coded string (16-bit codes ending with 0) of a project or climate
// file. The project-file text layer supplies the real one; the default keeps
// the low and the high byte of each code as Windows-1252 characters.
using CodedStringReader = std::function<std::string(BinaryReader&)>;
std::string ReadCodedStringPlain(BinaryReader& in);

// Reads one self-describing value of the project file's typed stream (a
// 2-byte type tag and the value) as a number; the project-file layer
// supplies it.
using TypedValueReader = std::function<double(BinaryReader&)>;

// Language texts by number (the built-in sites' description is 13907).
using ClimateTextLookup = std::function<std::string(int number)>;

class ClimateClass {
public:
    static constexpr int kMaxRecord = 8800;
    static constexpr int kMaxDay = 370;

    ClimateClass();

    // The latent share of the cooling load on the cooling coil (0.3
    // standard, 0.7 humid, or the user's value of "Latent kylbehov"); every
    // load starts from 0.3. Also `ClimateClass.LatentCoolShare`.
    float Fuktkompensering = 0.3f;
    float Latitude = 0;
    float Longitude = 0;
    float AverageTemperature = 0;
    std::string mvarFileName = "Unset";
    std::string FilenameFull = "Unset";
    std::string Description = "Unset";
    std::string DescriptionSmall = "Unset";
    float TypeCode = -1;
    float Altitude = -1;
    float Humidity = -1;
    std::string mvarSiteName = "Unset";
    std::string mvarFilenameId = "Unset";
    float Station = -1;
    std::int16_t FileGeneration = -1;
    std::int32_t SiteNr = -1;
    std::int32_t SiteNrLoaded = -1;
    std::int32_t SiteNrOld = -1;
    std::int32_t SiteNrOpt = -1;
    std::int32_t WMO = -1;
    float Years = -1;
    std::string Name = "Unset";
    std::int16_t SiteArea = 0;
    std::int32_t NrOfRead = 0;
    bool DetaljedTemp = false;
    std::int16_t DetaljedTempNr = 0;
    std::int16_t ActHeavy = -1;
    float MaxTempDag = 0, MaxTempNatt = 0, MaxTempDygn = 0;
    float MinTempDag = 0, MinTempNatt = 0, MinTempDygn = 0;
    float AverageTempDag = 0, AverageTempNatt = 0, AverageTempDygn = 0;
    std::int16_t SVEBY16 = 0;

    // Hourly and daily temperatures; -999 while no hourly file is held.
    float OutDoorTempHour(int record, int series) const;
    void SetOutDoorTempHour(int record, int series, float value);
    float OutDoorTempHourAct(int record) const { return OutDoorTempHour(record, ActHeavy); }
    float HourOfDay(int record) const;
    float OutdoorTempDay(int part, int day, int series) const;
    void SetOutdoorTempDay(int part, int day, int series, float value);
    float OutDoorTempDayAct(int part, int day) const { return OutdoorTempDay(part, day, ActHeavy); }

    // Identity. Members that meet an unknown generation say so through `ui`,
    // the lead of the message in the language of `texts`.
    std::string SiteName(UserDialogs& ui, const Texts& texts = {});
    void SetSiteName(std::string value) { mvarSiteName = std::move(value); }
    std::string FilenameId(UserDialogs& ui, const Texts& texts = {}) const;
    void SetFilenameId(std::string value, UserDialogs& ui, const Texts& texts = {});
    std::string FileName(UserDialogs& ui, const std::filesystem::path& climateDir, const Texts& texts = {}) const;
    void SetFileName(UserDialogs& ui, const std::filesystem::path& climateDir, const Texts& texts = {}) {
        mvarFileName = FileName(ui, climateDir, texts);
    }
    void SetSiteNrOpt(UserDialogs& ui, const std::filesystem::path& climateDir, const Texts& texts = {});

    static std::int32_t CheckSiteNr(const std::string& name);
    // `climateDir` is the folder of the numbered climate files.
    static std::string CheckFilename(std::int32_t nr, const std::filesystem::path& climateDir);
    static std::filesystem::path CheckFilenameFull(std::int32_t nr, const std::filesystem::path& climateDir,
                                                   const std::filesystem::path& climateKlmDir);
    static std::string CheckFilenameId(std::int32_t nr, const std::filesystem::path& climateDir,
                                       std::string* name = nullptr);
    static std::int16_t klimatfilsnr() { return 0; }
    float CorrSol(float standardSiteLatitude) const { return SVEBY16 != 0 ? standardSiteLatitude : 1.0f; }

    // Fills the descriptive members for a site. For numbered sites the head of
    // the climate file is read from `header`. Returns false as it always did.
    bool LoadFromFile(std::int32_t site, BinaryReader* header, UserDialogs& ui,
                      const ClimateTextLookup& texts, const CodedStringReader& readText);
    // Stores the standard-climate site number; when it is not 0, the climate
    // record of the project file follows at the position of `project`.
    void set_sveby16(std::int16_t nr, BinaryReader* project, const CodedStringReader& readText,
                     const TypedValueReader& readValue);
    // Reads an hourly ".stf" file when it exists and forms the daily means.
    // A file that is not whole records or holds too many throws FormatError.
    void SetDetailedTemp(const std::filesystem::path& path);
    void ReadDetailedTemp(BinaryReader& in);
    void MakeACopyTo(ClimateClass& target, UserDialogs& ui, const std::filesystem::path& climateDir,
                     const Texts& texts = {}) const;

private:
    DynArray<double, 2> HourTemp;  // record 0..8800, series -1..50
    DynArray<double, 3> DayTemp;   // part 0..2, day 0..370, series -1..50
    bool hoursHeld_ = false;
    bool daysHeld_ = false;
};

// The built-in sites 0..5.
struct BuiltInSite {
    const char* fileName;      // "Malmo.klm"
    const char* siteName;      // "MALMÖ"
    const char* filenameId;    // "(version 2000) Malmö"
    const char* name;          // the name the loader shows
    const char* descriptionSmall;
    int descriptionText;       // language text number of the description
    const char* loaderSiteName;  // "Malmö version 2000"
};
const BuiltInSite* FindBuiltInSite(std::int32_t nr);

// The share the cooling coil works with: the climate's value within 0..1
// (a climate file's humidity figure need not be a share); 0.3 when it is
// no number.
float LatentCoolShareOf(const ClimateClass& climate);

}  // namespace kd7
