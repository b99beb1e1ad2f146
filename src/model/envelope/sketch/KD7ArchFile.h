#pragma once
// The drawn building: its bodies, construction records, facade data records
// and air-leakage descriptions, the storey levels, the site-plan settings of
// the sketch editor, the input rights of a template and its password, a short
// description and the drawing's identity. It files itself as one tagged
// section of the project file (and of the drawing and template files) and,
// after reading, lays its sketch out anew from the bodies.
#include "model/envelope/sketch/ArchRecord.h"
#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/LeakageData.h"
#include "model/envelope/sketch/LevelClass.h"
#include "model/project/ModelContext.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/BinaryIO.h"
#include "platform/PasswordHash.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {

class Clock;
class UserDialogs;

class KD7ArchFile {
public:
    static constexpr int kMaxCubes = 999;
    static constexpr int kMaxConstructs = 999;
    static constexpr int kMaxFasadeData = 999;
    static constexpr int kMaxLeakages = 256;

    // Result of reading the section.
    enum FileResult : int { FileOk = 0, FileWrongMark = 1, FileCorrupt = 2 };

    // Work limits of the password hash; tests use the smallest.
    using PasswordLimits = PasswordHashLimits;

    KD7ArchFile();
    KD7ArchFile(const KD7ArchFile& other);
    KD7ArchFile& operator=(const KD7ArchFile& other);
    ~KD7ArchFile();

    // Who makes facade data records and summaries. Messages and language
    // texts come with the procedures that need them (`ModelContext`).
    void SetRecordMaker(std::shared_ptr<const ArchRecordMaker> maker) { maker_ = std::move(maker); }
    const ArchRecordMaker& RecordMaker() const { return *maker_; }
    void SetPasswordLimits(PasswordLimits limits) { passwordLimits_ = limits; }

    // The sketch derived from the bodies.
    SketchTables& Sketch() { return sketch_; }
    const SketchTables& Sketch() const { return sketch_; }

    // The name a construction record made on first access gets (language
    // text 76, "Fönster"); a value set by whoever makes the building.
    std::string NewConstructName;

    // Lists: the slot's record, made (and numbered) on first access.
    CubeClass& Cube(int i);
    void SetCube(int i, const CubeClass& body);
    std::int16_t CubeNr = 0;
    ConstructData& Construct(int i);
    void SetConstruct(int i, const ConstructData& record);
    std::int16_t ConstructNr() const { return constructNr_; }
    void ConstructNrInternt(std::int16_t n) { constructNr_ = n; }
    ArchRecord& FasadeData(int i);
    void SetFasadeData(int i, std::unique_ptr<ArchRecord> record);
    std::int16_t FasadeDataNr() const { return fasadeDataNr_; }
    void FasadeDataNrInternt(std::int16_t n) { fasadeDataNr_ = n; }
    LeakageData& Leakage(int i);
    void SetLeakage(int i, const LeakageData& record);
    std::int16_t LeakageNr() const { return leakageNr_; }
    void LeakageNrInternt(std::int16_t n) { leakageNr_ = n; }
    void SetLeakageNr(std::int16_t n) { leakageNr_ = n; }
    // Releases slot i of a list (records moving down leave the last slot free).
    void ReleaseConstruct(int i);
    void ReleaseLeakage(int i);

    kd7::Fasade& Fasade(int i) { return sketch_.Fasade(i); }
    void SetFasade(int i, const kd7::Fasade& outline) { sketch_.SetFasade(i, outline); }
    float PunktX(int i) { return sketch_.Punkt(i).x; }
    float PunktY(int i) { return sketch_.Punkt(i).Y; }
    void SetPunktX(int i, float v) { sketch_.Punkt(i).x = v; }
    void SetPunktY(int i, float v) { sketch_.Punkt(i).Y = v; }

    const std::string& Description(int i) const;
    void SetDescription(int i, std::string text);
    float AngleZero(int i) const;
    std::int16_t CombiData(int i) const;
    void SetCombiData(int i, std::int16_t v);
    std::int16_t CombiNr = 0;

    std::string FormatMark = "A1";
    std::string HeadText1;
    std::int32_t MallNumber = 0;
    std::int32_t UserRights = 1;
    std::int32_t ClimateRights = 1;
    std::int32_t LockMall = 0;
    std::int32_t HvacTypeRights = 0, HvacTempMaxRights = 0, HvacTempMinRights = 0, HvacTempSetRights = 0,
                 HvacTempF1Rights = 0, HvacTempF2Rights = 0;
    std::int32_t GraphicRights = 0;
    std::int32_t Classic = 0;
    std::int16_t Lot_LockData = 0;
    std::string Lot_BackPicture;
    std::int16_t Lot_UseBackPicture = 0;
    float Lot_Length = 62;
    float Lot_Width = 100;
    std::int16_t Lot_ShowDirection = 0;
    float Lot_Direction = 0;
    float Lot_Grid = 0.1f;
    float Lot_GridDraw = 10;
    std::int16_t Lot_GridDrawThick = 10;
    std::string FileId;
    // Days since 1899-12-30, the fraction being the time of day.
    double SubDate = 0;
    std::string SubName;
    std::string SubDescript;
    std::int16_t HeadFlag = 0;
    std::string HeadText2, HeadText3, HeadText4, HeadText5;
    LevelClass Levels;

    // The template password is held only as a salted hash.
    void SetPassword(std::string_view plain);
    bool CheckPassword(std::string_view typed) const;
    bool HasPassword() const { return !passwordHash_.empty(); }
    const std::string& PasswordHash() const { return passwordHash_; }

    // The section at the writer's (reader's) position. Reading returns
    // FileOk, FileWrongMark or FileCorrupt; on anything but FileOk the
    // building is left as it was and the user has been told why.
    int Fileing(BinaryWriter& w, float version);
    int Fileing(BinaryReader& r, float version, UserDialogs& ui);
    int CalcMyBuilding(UserDialogs& ui);

    // The scrambled form of the older password field, on Windows-1252 bytes.
    static std::string Chiff(std::string_view mode, std::string_view text);
    void PutPassword(BinaryWriter& w, std::string_view text) const;
    std::string GetPassword(BinaryReader& r) const;

    std::string FasadDesc(int n);
    bool ExData() const { return CubeNr > 0 || fasadeDataNr_ > 0 || constructNr_ > 0; }
    static std::string CSt(int n);
    std::string MallNameSet(const Clock& clock) const;
    void SetText(const Clock& clock, const ModelContext& ctx);
    // The plan area of the bodies between x1 and x2, swept in steps of 0.1 m.
    double GetArea(float x1, float x2, UserDialogs& ui);
    void Set_Line_Sec(double, double, double, double, double, double) {}
    void Set_Line_Copy(double, double) {}

    // The short date text of SubDate and back (0 when unreadable).
    static std::string DateText(double date);
    static double DateFromText(std::string_view text);

private:
    void ReadSection(BinaryReader& r, UserDialogs& ui);
    void ResetLists();

    std::array<std::unique_ptr<CubeClass>, kMaxCubes + 1> cubes_{};
    std::array<std::unique_ptr<ConstructData>, kMaxConstructs + 1> constructs_{};
    std::array<std::unique_ptr<ArchRecord>, kMaxFasadeData + 1> fasadeData_{};
    std::array<std::unique_ptr<LeakageData>, kMaxLeakages + 1> leakages_{};
    std::int16_t constructNr_ = 0;
    std::int16_t fasadeDataNr_ = 0;
    std::int16_t leakageNr_ = 0;
    std::array<std::string, 12> description_{};
    std::array<float, 17> angleZero_{};
    std::array<std::int16_t, 1000> combiData_{};
    std::string passwordHash_;
    PasswordLimits passwordLimits_ = PasswordLimits::Interactive();
    std::shared_ptr<const ArchRecordMaker> maker_;
    SketchTables sketch_;
};

}  // namespace kd7
