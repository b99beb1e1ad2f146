#pragma once
// The U-value model of the envelope: per direction (0 roof, 1 south, 2 east,
// 3 west, 4 north, 5 ground slab) the areas and U-values of the building
// input combined with three thermal-bridge lists (area-type, linear, point)
// into net areas, UA values and resulting U-values, the envelope's mean
// U-value, and the model's section of the project file.
//
// The project holds one (`KD7module::envelope.MyUm`); editors work on copies made
// with `CopyOf`. Areas and U-values come from a `UmEnvelopeInput`; messages
// go to the `UserDialogs` that the calculating and reading methods take.
#include "base/Texts.h"
#include "model/envelope/UmEnvelopeInput.h"
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class UserDialogs;

class UmClass {
public:
    static constexpr int kDirections = 6;
    using PerDirection = std::array<float, kDirections>;

    // One bridge of a list; index 0 of a list carries no bridge.
    struct Bridge {
        std::string Name;
        float Uvalue = 0;  // U of an area bridge, psi of a linear one, chi of a point one
        float Size = 0;    // area of an area bridge, length of a linear one
        std::int16_t Detalj = 0;
        std::int16_t Meas = 0;  // 0 amounts for the whole facade, 1 per m² of net area
        PerDirection NumberPerDirection{};
    };

    UmClass();

    // Where areas and U-values come from. The input is not owned; a copied
    // model keeps it, so a copied project binds its model to its own input.
    void SetInput(const UmEnvelopeInput* input) { input_ = input; }
    const UmEnvelopeInput* Input() const { return input_; }
    // The name (language text 4157, "Punktköldbrygga ") a point bridge made
    // by growing the list gets before its number; a value, not a lookup.
    std::string NewPointBridgeName;

    bool Aktuell = false;
    std::int16_t Mode = 0;
    std::int16_t Exist = 1;

    float UM() const { return um_; }
    std::int16_t TotalNrBridge() const;

    // Per-direction results, d = 0..5 (other values throw RangeError).
    float NetArea(int d) const { return At(netArea_, d); }
    float NetArea_UA(int d) const { return At(netAreaUA_, d); }
    float Total_UA(int d) const { return At(totalUA_, d); }
    float Total_Uvalue(int d) const { return At(totalU_, d); }
    float Total_Area(int d) const { return At(totalArea_, d); }
    float Window_Area(int d) const { return At(windowArea_, d); }
    float Window_UA(int d) const { return At(windowUA_, d); }
    float Port_Area(int d) const { return At(portArea_, d); }
    float Port_UA(int d) const { return At(portUA_, d); }
    float All_Direction_NetArea_Area(int d) const { return NetArea(d); }
    float All_Direction_NetArea_UA(int d) const { return NetArea_UA(d); }
    float All_Direction_Window_Area(int d) const { return Window_Area(d); }
    float All_Direction_Window_UA(int d) const { return Window_UA(d); }
    float All_Direction_Port_Area(int d) const { return Port_Area(d); }
    float All_Direction_Port_UA(int d) const { return Port_UA(d); }
    float AllCoolBridge_ToFTemp_UA() const { return toFTempUA_; }
    float AllCoolBridge_ToUnderBuildingTemp_UA() const { return toGroundUA_; }
    float All_Direction_Area(int d) const { return Total_Area(d); }
    float All_Direction_Uvalue(int d) const { return Total_Uvalue(d); }
    float All_NoCoolBridge_Direction_UA(int d) const { return At(noBridgeUA_, d); }
    float AllCoolBridge_Direction_UA(int d) const { return At(allBridgeUA_, d); }
    float All_Direction_UA(int d) const { return Total_UA(d); }
    float Net_Direction_UA(int d) const { return At(netUA_, d); }
    float Area_Bridge_Direction_Area(int d) const { return At(areaBridgeArea_, d); }
    float Area_Bridge_Direction_Uvalue(int d) const { return At(areaBridgeU_, d); }
    float Area_Bridge_Direction_UA(int d) const { return At(areaBridgeUA_, d); }
    float Length_Bridge_Direction_UA(int d) const { return At(lengthBridgeUA_, d); }
    float Point_Bridge_Direction_UA(int d) const { return At(pointBridgeUA_, d); }
    // Kept for the editors' tables; nothing computes them.
    float Area_Direction_UA(int d) const { return static_cast<float>(Dir(d) * 0); }
    float Uval_Direction_UA(int d) const { return static_cast<float>(Dir(d) * 0); }
    float Um_Direction_UA(int d) const { return static_cast<float>(Dir(d) * 0); }
    float Uval_NumberPerDirection(int, int) const { return 0; }
    void SetUval_NumberPerDirection(int, int, float) {}

    // Area-type bridges (the "yk" list).
    std::int16_t Area_Bridge_Nr() const { return area_.Nr; }
    void SetArea_Bridge_Nr(std::int16_t n);
    void Area_Bridge_Check(std::int16_t n);
    std::string Area_Bridge_Name(int i) const;
    void SetArea_Bridge_Name(int i, const std::string& v);
    float Area_Bridge_Uvalue(int i) const;
    void SetArea_Bridge_Uvalue(int i, float v);
    float Area_Bridge_Area(int i) const;
    void SetArea_Bridge_Area(int i, float v);
    float Area_Bridge_NumberPerDirection(int d, int i) const;
    void SetArea_Bridge_NumberPerDirection(int d, int i, float v);
    float Area_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts = {});
    std::int16_t Area_Bridge_Detalj(int i) const;
    std::int16_t Area_Bridge_Meas(int i) const;
    void SetArea_Bridge_Meas(int i, std::int16_t v);
    void yk_SetAntal(std::int16_t n);
    std::int16_t yk_Delete(int i);

    // Linear bridges.
    std::int16_t Length_Bridge_Nr() const { return length_.Nr; }
    void SetLength_Bridge_Nr(std::int16_t n) { Length_Bridge_Check(n); }
    void Length_Bridge_Check(std::int16_t n);
    std::string Length_Bridge_Name(int i) const;
    void SetLength_Bridge_Name(int i, const std::string& v);
    float Length_Bridge_Uvalue(int i) const;
    void SetLength_Bridge_Uvalue(int i, float v);
    float Length_Bridge_Length(int i) const;
    void SetLength_Bridge_Length(int i, float v);
    float Length_Bridge_NumberPerDirection(int d, int i) const;
    void SetLength_Bridge_NumberPerDirection(int d, int i, float v);
    float Length_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts = {});
    std::int16_t Length_Bridge_Detalj(int i) const;
    void SetLength_Bridge_Detalj(int i, std::int16_t v);
    std::int16_t Length_Bridge_Meas(int i) const;
    void SetLength_Bridge_Meas(int i, std::int16_t v);
    void Length_Bridge_SetAntal(std::int16_t n);
    std::int16_t Length_Bridge_Delete(int i);

    // Point bridges; reading or writing a bridge beyond the list (other
    // than its value) first grows the list to it with default bridges.
    std::int16_t Point_Bridge_Nr() const { return point_.Nr; }
    void SetPoint_Bridge_Nr(std::int16_t n);
    void Point_Bridge_SetAntal(std::int16_t n) { SetPoint_Bridge_Nr(n); }
    void Point_Bridge_Check(std::int16_t n);
    std::string Point_Bridge_Name(int i);
    void SetPoint_Bridge_Name(int i, const std::string& v);
    float Point_Bridge_Uvalue(int i) const;
    void SetPoint_Bridge_Uvalue(int i, float v);
    float Point_Bridge_NumberPerDirection(int d, int i);
    void SetPoint_Bridge_NumberPerDirection(int d, int i, float v);
    float Point_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts = {});
    std::int16_t Point_Bridge_Detalj(int i);
    void SetPoint_Bridge_Detalj(int i, std::int16_t v);
    std::int16_t Point_Bridge_Meas(int i);
    void SetPoint_Bridge_Meas(int i, std::int16_t v);
    std::int16_t Point_Bridge_Delete(int i);

    // The net area of direction d that amounts per m² refer to, from the
    // source chosen by `Mode`. A bad `Mode` or direction is told to `ui`.
    float GetFasadDirection(int d, UserDialogs& ui, const Texts& texts = {});
    void Area_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts = {});
    void Length_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts = {});
    void Point_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts = {});
    // The per-direction results from source `mode`; 1 when the bridges
    // towards outdoor air are non-zero, else 0 (and `Exist` becomes 1).
    std::int16_t IntegratedCalc(std::int16_t mode, UserDialogs& ui, const Texts& texts = {});

    // The envelope's mean U-value: the UA of the constructions (opaque
    // parts, windows, doors and area-type bridges), the linear and the
    // point bridges, over the whole envelope area, from source `Mode`.
    void Calc(UserDialogs& ui, const Texts& texts = {});
    // The mean U-value as text ("UNDEF" for an envelope without area) and
    // the envelope area as text; both calculate first.
    std::string Value(UserDialogs& ui, char decimalSign = '.', const Texts& texts = {});
    std::string SumAreaS(UserDialogs& ui, char decimalSign = '.', const Texts& texts = {});

    void CheckData();
    void CopyOf(const UmClass& other);

    // Stored values of the mean U-value, filed with the lists.
    float SumArea = 0;
    float Construction_UA = 0;
    float Area_Bridge_Total_UA = 0;
    float Length_Bridge_Total_UA = 0;
    float Point_Bridge_Total_UA = 0;
    float Legacy_Count_1 = 0;
    float Legacy_Count_2 = 0;

    // The section at the writer's (reader's) position; `version` is the
    // project file's stamp. 1 when complete; 0 after a failure, which the
    // user has been told about ("Error in loading umclass! pos N").
    std::int16_t filing(BinaryWriter& out, float version, UserDialogs& ui, const Texts& texts = {});
    std::int16_t filing(BinaryReader& in, float version, UserDialogs& ui, const Texts& texts = {});

    // The lists as they stand (index 0 carries no bridge).
    const std::vector<Bridge>& AreaBridges() const { return area_.Items; }
    const std::vector<Bridge>& LengthBridges() const { return length_.Items; }
    const std::vector<Bridge>& PointBridges() const { return point_.Items; }

private:
    struct List {
        std::int16_t Nr = 0;
        std::vector<Bridge> Items = std::vector<Bridge>(2);
    };
    static float At(const PerDirection& a, int d);
    static Bridge& Item(List& l, int i);
    static const Bridge& Item(const List& l, int i);
    static int Dir(int d);
    static void Resize(List& l, int n);
    float Amount(const Bridge& b, int d, UserDialogs& ui, const Texts& texts);
    std::int16_t Delete(List& l, int i, float& total);
    void CalculateDirections(std::int16_t mode, UserDialogs& ui, const Texts& texts);
    void ReadSection(BinaryReader& in, float version, UserDialogs& ui, const Texts& texts);
    template <typename T>
    void Change(T& stored, const T& value) {
        if (!(stored == value)) Aktuell = false;
        stored = value;
    }

    const UmEnvelopeInput* input_ = nullptr;

    List area_, length_, point_;
    float um_ = 0;
    PerDirection areaBridgeUA_{}, areaBridgeArea_{}, areaBridgeU_{}, lengthBridgeUA_{}, pointBridgeUA_{},
        allBridgeUA_{}, noBridgeUA_{}, netUA_{}, totalUA_{}, totalU_{}, totalArea_{}, netArea_{}, netAreaUA_{},
        windowArea_{}, windowUA_{}, portArea_{}, portUA_{};
    float toFTempUA_ = 0, toGroundUA_ = 0;
};

}  // namespace kd7
