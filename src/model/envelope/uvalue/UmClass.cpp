/*
 * Keeps three lists of thermal bridges (area-type, linear and point), works out their heat loss
 * per direction and from that the mean U-value, and stores it all as a binary section. Bridges are
 * numbered 1..Nr and slot 0 of a list is not counted. Direction 0 is the roof, 1 to 4 are the
 * walls and 5 is the base. The three IntegratedCalc routines fill the bridge sums first,
 * CalculateDirections joins them with the envelope values from input_, and Calc adds up the
 * directions and divides by the area. The writing and reading halves of the file section must keep
 * the same field order.
 */
#include "model/envelope/uvalue/UmClass.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/UserDialogs.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/SubscriptError.h"

#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// Ends the tagged items; the reader loops until it meets this exact text, so changing it makes
// stored sections unreadable.
constexpr const char* kEndMark = "BreakUm";
constexpr const char* kNewGroupName = "Ny grupp av linjära köldbryggor nr ";
// Answer of the area and linear name getters for an index above the count.
constexpr const char* kBeyondName = "EmpyValue";

// The lines a programmer reads: the fixed part follows the language, the
// routine and figures stand as they are.
constexpr int kTextErrorInClass = 14807;  // "Fel i klass %1"
constexpr int kTextLoadingAt = 14805;     // "Fel vid inläsning av umclass! pos %1"
constexpr int kTextLoading = 14806;       // "Fel vid inläsning av umclass!"

// Tagged items between the stored mean U-value and the end mark: a tag,
// the number of bridges n, then one Integer per bridge 1..n. Files written
// before them go straight to the end mark and read as before.
constexpr const char* kTagAreaMeas = "AreaBridgeMeas";
constexpr const char* kTagAreaDetalj = "AreaBridgeDetalj";
constexpr const char* kTagLengthMeas = "LengthBridgeMeas";
constexpr const char* kTagLengthDetalj = "LengthBridgeDetalj";
constexpr const char* kTagPointMeas = "PointBridgeMeas";
constexpr const char* kTagPointDetalj = "PointBridgeDetalj";

// A stop of the section reader at one of its checks.
struct SectionStop {
    // Number shown to the user. It must not be 0, which filing uses for a section read without a
    // stop.
    int position;
};

}  // namespace

UmClass::UmClass() = default;

float UmClass::At(const PerDirection& a, int d) { return a[static_cast<std::size_t>(Dir(d))]; }

int UmClass::Dir(int d) {
    if (d < 0 || d >= kDirections) SubscriptOutOfRange();
    return d;
}

// Tests against the allocated slots, not against Nr, so slot 0 and spare slots pass. Callers that
// want the count respected compare with Nr themselves.
UmClass::Bridge& UmClass::Item(List& l, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= l.Items.size()) SubscriptOutOfRange();
    return l.Items[static_cast<std::size_t>(i)];
}

const UmClass::Bridge& UmClass::Item(const List& l, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= l.Items.size()) SubscriptOutOfRange();
    return l.Items[static_cast<std::size_t>(i)];
}

// Room for indices 0..n, keeping what is there.
void UmClass::Resize(List& l, int n) {
    // A negative n is refused before the conversion to an unsigned size. The extra slot is index
    // 0: n = 3 gives four slots, n = 0 leaves one.
    if (n < 0) SubscriptOutOfRange();
    // May move or drop records, so a Bridge reference taken earlier must not be used after this
    // call.
    l.Items.resize(static_cast<std::size_t>(n) + 1);
}

std::int16_t UmClass::TotalNrBridge() const {
    return static_cast<std::int16_t>(area_.Nr + length_.Nr + point_.Nr);
}

// ---- area-type bridges -------------------------------------------------

void UmClass::SetArea_Bridge_Nr(std::int16_t n) {
    // Must run before Nr changes, because it compares n with the old count to decide whether
    // storage has to grow. A lower n leaves the slots as they are and just lowers the count.
    Area_Bridge_Check(n);
    area_.Nr = n;
}

void UmClass::Area_Bridge_Check(std::int16_t n) {
    if (n > area_.Nr) {
        Aktuell = false;
        Resize(area_, n);
    }
}

// An index above the count gives the placeholder, while a negative one reaches Item and throws.
// The other area getters work alike, with 0 as their answer.
std::string UmClass::Area_Bridge_Name(int i) const { return i > area_.Nr ? kBeyondName : Item(area_, i).Name; }

void UmClass::SetArea_Bridge_Name(int i, const std::string& v) {
    // A write past the end is dropped and does not extend the list; it just marks the results as
    // out of date.
    if (i > area_.Nr) {
        Aktuell = false;
        return;
    }
    Change(Item(area_, i).Name, v);
}

float UmClass::Area_Bridge_Uvalue(int i) const { return i > area_.Nr ? 0 : Item(area_, i).Uvalue; }
void UmClass::SetArea_Bridge_Uvalue(int i, float v) {
    // Past the count the write is ignored without touching Aktuell here.
    if (i <= area_.Nr) Change(Item(area_, i).Uvalue, v);
}
float UmClass::Area_Bridge_Area(int i) const { return i > area_.Nr ? 0 : Item(area_, i).Size; }
void UmClass::SetArea_Bridge_Area(int i, float v) {
    if (i <= area_.Nr) Change(Item(area_, i).Size, v);
}
float UmClass::Area_Bridge_NumberPerDirection(int d, int i) const {
    // Tested first, so a bad direction throws even when the bridge index alone would have given 0.
    Dir(d);
    return i > area_.Nr ? 0 : Item(area_, i).NumberPerDirection[static_cast<std::size_t>(d)];
}
void UmClass::SetArea_Bridge_NumberPerDirection(int d, int i, float v) {
    Dir(d);
    if (i <= area_.Nr) Change(Item(area_, i).NumberPerDirection[static_cast<std::size_t>(d)], v);
}
std::int16_t UmClass::Area_Bridge_Detalj(int i) const { return i > area_.Nr ? 0 : Item(area_, i).Detalj; }
std::int16_t UmClass::Area_Bridge_Meas(int i) const { return i > area_.Nr ? 0 : Item(area_, i).Meas; }
void UmClass::SetArea_Bridge_Meas(int i, std::int16_t v) {
    if (i <= area_.Nr) Change(Item(area_, i).Meas, v);
}

float UmClass::Area_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts) {
    Dir(d);
    if (i > area_.Nr) return 0;
    return Amount(Item(area_, i), d, ui, texts);
}

// Sets the count and names the added groups. Going from 2 to 4 names groups 3 and 4 and leaves 1
// and 2 alone; a lower n discards the records above it.
void UmClass::yk_SetAntal(std::int16_t n) {
    // Storage has to exist before the loop, since Item throws on a missing slot.
    Resize(area_, n);
    for (int i = area_.Nr + 1; i <= n; ++i) Item(area_, i).Name = kNewGroupName + std::to_string(i);
    // Set last: the loop starts from the old count.
    area_.Nr = n;
}

// The total goes in by reference so that Delete can clear the one belonging to this list.
std::int16_t UmClass::yk_Delete(int i) { return Delete(area_, i, Area_Bridge_Total_UA); }

// ---- linear bridges ----------------------------------------------------

void UmClass::Length_Bridge_Check(std::int16_t n) {
    // Unlike the area check, this one follows n both ways: a lower n cuts off the records above
    // it.
    if (n == length_.Nr) return;
    Aktuell = false;
    Resize(length_, n);
    length_.Nr = n;
}

std::string UmClass::Length_Bridge_Name(int i) const {
    return i > length_.Nr ? kBeyondName : Item(length_, i).Name;
}
// No comparison with the count here: an index without a slot throws in Item, where the area
// setters would ignore it.
void UmClass::SetLength_Bridge_Name(int i, const std::string& v) { Change(Item(length_, i).Name, v); }
float UmClass::Length_Bridge_Uvalue(int i) const { return i > length_.Nr ? 0 : Item(length_, i).Uvalue; }
void UmClass::SetLength_Bridge_Uvalue(int i, float v) { Change(Item(length_, i).Uvalue, v); }
float UmClass::Length_Bridge_Length(int i) const { return i > length_.Nr ? 0 : Item(length_, i).Size; }
void UmClass::SetLength_Bridge_Length(int i, float v) { Change(Item(length_, i).Size, v); }
float UmClass::Length_Bridge_NumberPerDirection(int d, int i) const {
    Dir(d);
    return i > length_.Nr ? 0 : Item(length_, i).NumberPerDirection[static_cast<std::size_t>(d)];
}
void UmClass::SetLength_Bridge_NumberPerDirection(int d, int i, float v) {
    Dir(d);
    Change(Item(length_, i).NumberPerDirection[static_cast<std::size_t>(d)], v);
}
std::int16_t UmClass::Length_Bridge_Detalj(int i) const { return i > length_.Nr ? 0 : Item(length_, i).Detalj; }
void UmClass::SetLength_Bridge_Detalj(int i, std::int16_t v) {
    if (i <= length_.Nr) Change(Item(length_, i).Detalj, v);
}
// Throws for an index without a slot, while the neighbouring getters answer 0 above the count.
std::int16_t UmClass::Length_Bridge_Meas(int i) const { return Item(length_, i).Meas; }
void UmClass::SetLength_Bridge_Meas(int i, std::int16_t v) { Change(Item(length_, i).Meas, v); }

float UmClass::Length_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts) {
    Dir(d);
    if (i > length_.Nr) return 0;
    return Amount(Item(length_, i), d, ui, texts);
}

void UmClass::Length_Bridge_SetAntal(std::int16_t n) {
    Resize(length_, n);
    for (int i = length_.Nr + 1; i <= n; ++i) Item(length_, i).Name = kNewGroupName + std::to_string(i);
    length_.Nr = n;
}

std::int16_t UmClass::Length_Bridge_Delete(int i) { return Delete(length_, i, Length_Bridge_Total_UA); }

// ---- point bridges -----------------------------------------------------

void UmClass::SetPoint_Bridge_Nr(std::int16_t n) {
    Point_Bridge_Check(n);
    point_.Nr = n;
}

void UmClass::Point_Bridge_Check(std::int16_t n) {
    // A negative n, an unchanged n or a negative count leaves both the list and Aktuell alone.
    if (n < 0 || point_.Nr < 0 || n == point_.Nr) return;
    Aktuell = false;
    // The list grows here but does not shrink; a lower n has just cleared Aktuell.
    if (n < point_.Nr) return;
    Resize(point_, n);
    for (int i = point_.Nr + 1; i <= n; ++i) {
        Bridge& b = Item(point_, i);
        b.Name = NewPointBridgeName + std::to_string(i);
        // New point bridges start with U-value 1 and number 1 per unit of facade area in each
        // direction. On a direction with 20 of net area such a bridge adds 1 * 1 * 20 = 20 until
        // it is edited.
        b.Uvalue = 1;
        b.Meas = 1;
        b.Detalj = 1;
        b.NumberPerDirection.fill(1);
    }
    // Updated after the loop, which needs the old count to find the first new bridge.
    point_.Nr = n;
}

namespace {
std::int16_t Index16(int i) {
    // Refuses an index that does not fit 16 bits; a plain cast would turn 65537 into 1 and reach
    // the wrong bridge.
    if (i < -32768 || i > 32767) throw WordedRangeError(11151, "Overflow");
    return static_cast<std::int16_t>(i);
}
}  // namespace

// Not const, because asking for a bridge can create it: with 3 bridges, index 5 adds numbers 4 and
// 5 and returns the name of 5. Most of the point accessors below do the same.
std::string UmClass::Point_Bridge_Name(int i) {
    Point_Bridge_Check(Index16(i));
    return Item(point_, i).Name;
}
void UmClass::SetPoint_Bridge_Name(int i, const std::string& v) {
    Point_Bridge_Check(Index16(i));
    Change(Item(point_, i).Name, v);
}
float UmClass::Point_Bridge_Uvalue(int i) const {
    // The U-value pair does not extend the list: an index above the count throws.
    if (i > point_.Nr) SubscriptOutOfRange();
    return Item(point_, i).Uvalue;
}
void UmClass::SetPoint_Bridge_Uvalue(int i, float v) {
    if (i > point_.Nr) SubscriptOutOfRange();
    Change(Item(point_, i).Uvalue, v);
}
float UmClass::Point_Bridge_NumberPerDirection(int d, int i) {
    Dir(d);
    // Returns before the growth check, which passes negative numbers through and would leave Item
    // to throw.
    if (i < 0) return 0;
    Point_Bridge_Check(Index16(i));
    return Item(point_, i).NumberPerDirection[static_cast<std::size_t>(d)];
}
void UmClass::SetPoint_Bridge_NumberPerDirection(int d, int i, float v) {
    Dir(d);
    Point_Bridge_Check(Index16(i));
    Change(Item(point_, i).NumberPerDirection[static_cast<std::size_t>(d)], v);
}
std::int16_t UmClass::Point_Bridge_Detalj(int i) {
    Point_Bridge_Check(Index16(i));
    return Item(point_, i).Detalj;
}
void UmClass::SetPoint_Bridge_Detalj(int i, std::int16_t v) {
    Point_Bridge_Check(Index16(i));
    Change(Item(point_, i).Detalj, v);
}
std::int16_t UmClass::Point_Bridge_Meas(int i) {
    Point_Bridge_Check(Index16(i));
    return Item(point_, i).Meas;
}
void UmClass::SetPoint_Bridge_Meas(int i, std::int16_t v) {
    Point_Bridge_Check(Index16(i));
    Change(Item(point_, i).Meas, v);
}

float UmClass::Point_Bridge_NumberPerDirectionC(int d, int i, UserDialogs& ui, const Texts& texts) {
    Dir(d);
    // Growth comes first, since the reference handed to Amount would not survive a reallocation.
    Point_Bridge_Check(Index16(i));
    return Amount(Item(point_, i), d, ui, texts);
}

std::int16_t UmClass::Point_Bridge_Delete(int i) { return Delete(point_, i, Point_Bridge_Total_UA); }

// ---- common list work --------------------------------------------------

float UmClass::Amount(const Bridge& b, int d, UserDialogs& ui, const Texts& texts) {
    // Turns the stored number into an amount for direction d. With Meas 0 the number is the amount
    // itself; with Meas 1 it is per unit of net facade area, so 0.5 on an area of 40 gives 20.
    // Other Meas values give -1 as a marker. The callers have checked d, which is used here as a
    // plain index.
    const float n = b.NumberPerDirection[static_cast<std::size_t>(d)];
    if (b.Meas == 0) return n;
    if (b.Meas == 1) return GetFasadDirection(d, ui, texts) * n;
    return -1;
}

// Moves the later records down one place and drops the last slot: deleting 2 of 4 puts 3 in slot 2
// and 4 in slot 3. Returns 1 when a record went, 0 when the list is empty or i lies above the
// count.
std::int16_t UmClass::Delete(List& l, int i, float& total) {
    const int n = l.Nr;
    if (n <= 0 || i > n) return 0;
    for (int j = i; j < n; ++j) Item(l, j) = Item(l, j + 1);
    l.Nr = static_cast<std::int16_t>(n - 1);
    Resize(l, l.Nr);
    // The list's stored total no longer fits its contents; it stays 0 until Calc sums it again.
    total = 0;
    return 1;
}

// ---- calculation -------------------------------------------------------

float UmClass::GetFasadDirection(int d, UserDialogs& ui, const Texts& texts) {
    // An unknown Mode is reported once and put back to 0, so the next call goes on with a valid
    // mode, while this call answers 0.
    if (Mode != 0 && Mode != 1) {
        ui.message(TextWith(texts, kTextErrorInClass, "Error in Class:%1", {"UmClass.GetFasadeArea Mode=" + std::to_string(Mode)}));
        Mode = 0;
        return 0;
    }
    if (d < 0 || d >= kDirections) {
        ui.message(TextWith(texts, kTextErrorInClass, "Error in Class:%1",
                            {"UmClass.GetFasadeArea Mode=" + std::to_string(Mode) + " Index=" + std::to_string(d)}));
        Mode = 0;
        return 0;
    }
    // Without a source of envelope values a default-constructed set is used, so the calculation
    // can still run.
    const UmEnvelopeValues v = input_ ? input_->EnvelopeValues(Mode) : UmEnvelopeValues{};
    // The area is net of openings, but bridges are not taken off: a wall of 50 with windows of 8
    // and ports of 2 gives 40. The wall arrays start at 0, hence d - 1 below.
    if (d == 0) return v.RoofArea - v.RoofWindowArea;
    if (d == 5) return v.BaseArea;
    const auto k = static_cast<std::size_t>(d - 1);
    return v.WallArea[k] - v.WindowArea[k] - v.PortArea[k];
}

// Sums U-value times area, and the area itself, for each direction. The area is needed later, when
// CalculateDirections takes it off the surrounding construction. With Meas 0, U-value 0.5, number
// 2 and size 3 add 3 to the first sum and 6 to the second.
void UmClass::Area_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts) {
    areaBridgeUA_.fill(0);
    areaBridgeArea_.fill(0);
    for (int i = 1; i <= area_.Nr; ++i) {
        const Bridge& b = Item(area_, i);
        for (int d = 0; d < kDirections; ++d) {
            const auto k = static_cast<std::size_t>(d);
            const float n = b.NumberPerDirection[k];
            if (b.Meas == 0) {
                areaBridgeUA_[k] += b.Uvalue * n * b.Size;
                areaBridgeArea_[k] += b.Size * n;
            } else if (b.Meas == 1) {
                // Here the number is per unit of facade, so both sums are scaled by the net facade
                // area.
                const float f = GetFasadDirection(d, ui, texts);
                areaBridgeUA_[k] += n * b.Uvalue * b.Size * f;
                areaBridgeArea_[k] += n * b.Size * f;
            } else {
                // An unknown Meas replaces what the direction has summed so far with the marker
                // -1.
                areaBridgeUA_[k] = -1;
                areaBridgeArea_[k] = -1;
            }
        }
    }
}

// Size is the length here, and Uvalue applies per unit of length. Linear bridges take no area from
// the construction, so there is just one sum to keep.
void UmClass::Length_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts) {
    lengthBridgeUA_.fill(0);
    for (int i = 1; i <= length_.Nr; ++i) {
        const Bridge& b = Item(length_, i);
        for (int d = 0; d < kDirections; ++d) {
            const auto k = static_cast<std::size_t>(d);
            const float n = b.NumberPerDirection[k];
            if (b.Meas == 0)
                lengthBridgeUA_[k] += n * b.Uvalue * b.Size;
            else if (b.Meas == 1)
                lengthBridgeUA_[k] += b.Uvalue * n * b.Size * GetFasadDirection(d, ui, texts);
            else
                lengthBridgeUA_[k] = -1;
        }
    }
}

// Point bridges have no size: the loss is number times Uvalue, so 4 bridges of 0.1 add 0.4.
void UmClass::Point_Bridge_IntegratedCalc(UserDialogs& ui, const Texts& texts) {
    pointBridgeUA_.fill(0);
    for (int i = 1; i <= point_.Nr; ++i) {
        const Bridge& b = Item(point_, i);
        for (int d = 0; d < kDirections; ++d) {
            const auto k = static_cast<std::size_t>(d);
            const float n = b.NumberPerDirection[k];
            if (b.Meas == 0)
                pointBridgeUA_[k] += n * b.Uvalue;
            else if (b.Meas == 1)
                pointBridgeUA_[k] += b.Uvalue * n * GetFasadDirection(d, ui, texts);
            else
                pointBridgeUA_[k] = -1;
        }
    }
}

// Works out the values of each direction. The three bridge sums must be fresh before the loop, as
// both the combined loss and the net areas are built from them.
void UmClass::CalculateDirections(std::int16_t mode, UserDialogs& ui, const Texts& texts) {
    Area_Bridge_IntegratedCalc(ui, texts);
    Length_Bridge_IntegratedCalc(ui, texts);
    Point_Bridge_IntegratedCalc(ui, texts);
    toFTempUA_ = 0;
    // U-value shown for a direction that has loss but no total area; it stays 0 unless the loop
    // sets it.
    PerDirection fallbackU{};
    // With any other mode the envelope figures are not assigned, and the walls and base are
    // combined from the area and loss values already held.
    const bool known = mode == 0 || mode == 1;
    const UmEnvelopeValues v = known && input_ ? input_->EnvelopeValues(mode) : UmEnvelopeValues{};
    for (int d = 0; d < kDirections; ++d) {
        const auto k = static_cast<std::size_t>(d);
        allBridgeUA_[k] = lengthBridgeUA_[k] + areaBridgeUA_[k] + pointBridgeUA_[k];
        if (d == 0) {
            if (known) {
                toFTempUA_ += allBridgeUA_[k];
                totalArea_[k] = v.RoofArea;
                // The area-type bridge takes the place of this much roof, and its own loss comes
                // in through allBridgeUA_. A roof of 100 with windows of 4 and bridges of 6 leaves
                // 90.
                netArea_[k] = v.RoofArea - v.RoofWindowArea - areaBridgeArea_[k];
                netAreaUA_[k] = v.RoofU * netArea_[k];
                windowArea_[k] = v.RoofWindowArea;
                windowUA_[k] = v.RoofWindowU * windowArea_[k];
                fallbackU[k] = v.RoofWindowU;
                noBridgeUA_[k] = netAreaUA_[k] + windowUA_[k];
                totalUA_[k] = noBridgeUA_[k] + allBridgeUA_[k];
                netUA_[k] = netAreaUA_[k] + allBridgeUA_[k];
            }
        } else if (d <= 4) {
            const auto f = static_cast<std::size_t>(d - 1);
            // Roof and wall bridges are gathered in toFTempUA_; the base is left out and goes to
            // toGroundUA_ after the loop.
            toFTempUA_ += allBridgeUA_[k];
            if (known) {
                totalArea_[k] = v.WallArea[f];
                // Windows, ports and area-type bridges all come off the wall: 50 - 8 - 2 - 5
                // leaves 35 at the wall's own U-value.
                netArea_[k] = v.WallArea[f] - v.WindowArea[f] - v.PortArea[f] - areaBridgeArea_[k];
                fallbackU[k] = v.WallU[f];
                netAreaUA_[k] = v.WallU[f] * netArea_[k];
                windowArea_[k] = v.WindowArea[f];
                windowUA_[k] = v.WindowU[f] * windowArea_[k];
                portArea_[k] = v.PortArea[f];
                portUA_[k] = portArea_[k] * v.PortUVal[f];
            }
            // noBridgeUA_ takes in windows and ports, while netUA_ leaves them out and adds the
            // bridges to the plain wall.
            noBridgeUA_[k] = windowUA_[k] + netAreaUA_[k] + portUA_[k];
            totalUA_[k] = allBridgeUA_[k] + noBridgeUA_[k];
            netUA_[k] = allBridgeUA_[k] + netAreaUA_[k];
        } else {
            if (known) {
                totalArea_[k] = v.BaseArea;
                // The base has no openings, so just the bridges are taken off.
                netArea_[k] = v.BaseArea - areaBridgeArea_[k];
                fallbackU[k] = v.BaseU;
                netAreaUA_[k] = netArea_[k] * v.BaseU;
            }
            noBridgeUA_[k] = netAreaUA_[k];
            totalUA_[k] = noBridgeUA_[k] + allBridgeUA_[k];
            netUA_[k] = netAreaUA_[k] + allBridgeUA_[k];
        }
        if (d == 0 && !known) continue;  // the roof keeps all its values
        // The order of the tests matters: no loss gives 0 even without area, loss without area
        // gives the fallback, and only then is the quotient formed, for example 30 / 60 = 0.5.
        if (totalUA_[k] == 0)
            totalU_[k] = 0;
        else if (totalArea_[k] == 0)
            totalU_[k] = fallbackU[k];
        else
            totalU_[k] = static_cast<float>(Global::SafeDivide(totalUA_[k], totalArea_[k]));
    }
    toGroundUA_ = allBridgeUA_[5];
}

// Refreshes the per-direction values and leaves SumArea, the totals and um_ as they are; Calc is
// the routine that renews those.
std::int16_t UmClass::IntegratedCalc(std::int16_t mode, UserDialogs& ui, const Texts& texts) {
    CalculateDirections(mode, ui, texts);
    std::int16_t result = 1;
    // Zero here means that the roof and wall bridges sum to nothing. Bridges in the base do not
    // count, since toFTempUA_ leaves them out.
    if (toFTempUA_ == 0) {
        result = 0;
        Exist = 1;
    }
    Aktuell = true;
    return result;
}

void UmClass::Calc(UserDialogs& ui, const Texts& texts) {
    CalculateDirections(Mode, ui, texts);
    // The totals are members and are added to below, so each run has to start them from 0.
    SumArea = 0;
    Construction_UA = 0;
    Area_Bridge_Total_UA = 0;
    Length_Bridge_Total_UA = 0;
    Point_Bridge_Total_UA = 0;
    for (std::size_t k = 0; k < kDirections; ++k) {
        SumArea += totalArea_[k];
        // An area-type bridge replaces part of its construction's area.
        Construction_UA += noBridgeUA_[k] + areaBridgeUA_[k];
        Area_Bridge_Total_UA += areaBridgeUA_[k];
        Length_Bridge_Total_UA += lengthBridgeUA_[k];
        Point_Bridge_Total_UA += pointBridgeUA_[k];
    }
    // Area_Bridge_Total_UA is left out because Construction_UA already holds those losses; adding
    // it would count them twice. With 60 for the construction, 6 for linear and 4 for point
    // bridges over an area of 200 the mean is 0.35. The limit keeps a vanishing area out of the
    // division.
    um_ = std::fabs(SumArea) >= 1e-25f ? (Construction_UA + Length_Bridge_Total_UA + Point_Bridge_Total_UA) / SumArea
                                        : 0.0f;
    Aktuell = true;
}

// The areas and U-values lie outside the model, so `Aktuell` cannot tell
// whether they changed: the value is always calculated afresh.
std::string UmClass::Value(UserDialogs& ui, char decimalSign, const Texts& texts) {
    Calc(ui, texts);
    // Same limit as in Calc, so the text stands for the case where no mean could be formed.
    if (std::fabs(SumArea) < 1e-25f) return "UNDEF";
    return FormatPattern(um_, "0.000", decimalSign);
}

std::string UmClass::SumAreaS(UserDialogs& ui, char decimalSign, const Texts& texts) {
    Calc(ui, texts);
    return FormatPattern(SumArea, "0.0", decimalSign);
}

void UmClass::CheckData() {
    if (area_.Nr == 0 && length_.Nr == 0 && point_.Nr == 0) Exist = 1;
}

void UmClass::CopyOf(const UmClass& o) {
    Exist = o.Exist;
    auto copyList = [](List& to, const List& from) {
        to.Nr = from.Nr;
        // Builds exactly the slots 0..Nr anew, so spare slots and old records of the target are
        // gone before the copying starts at 1.
        to.Items.assign(static_cast<std::size_t>(from.Nr < 0 ? 0 : from.Nr) + 1, Bridge{});
        for (int i = 1; i <= from.Nr; ++i)
            to.Items[static_cast<std::size_t>(i)] = from.Items.at(static_cast<std::size_t>(i));
    };
    copyList(area_, o.area_);
    copyList(length_, o.length_);
    copyList(point_, o.point_);
    areaBridgeUA_ = o.areaBridgeUA_;
    areaBridgeArea_ = o.areaBridgeArea_;
    areaBridgeU_ = o.areaBridgeU_;
    lengthBridgeUA_ = o.lengthBridgeUA_;
    pointBridgeUA_ = o.pointBridgeUA_;
    allBridgeUA_ = o.allBridgeUA_;
    noBridgeUA_ = o.noBridgeUA_;
    totalUA_ = o.totalUA_;
    totalU_ = o.totalU_;
    totalArea_ = o.totalArea_;
    netArea_ = o.netArea_;
    netAreaUA_ = o.netAreaUA_;
    windowArea_ = o.windowArea_;
    windowUA_ = o.windowUA_;
    portArea_ = o.portArea_;
    portUA_ = o.portUA_;
    toFTempUA_ = o.toFTempUA_;
    toGroundUA_ = o.toGroundUA_;
    Aktuell = o.Aktuell;
    Mode = o.Mode;
    Exist = o.Exist;
    // The copy describes the same building.
    if (!input_) input_ = o.input_;
    // A prefix already set here stays; the other object's is taken just to fill an empty one.
    if (NewPointBridgeName.empty()) NewPointBridgeName = o.NewPointBridgeName;
}

// ---- file section ------------------------------------------------------

namespace {

// Writes one flag of each bridge as a tagged item. The member pointer chooses between Meas and
// Detalj, so the six items share this code. Flags 0, 1, 0 give the tag, the count 3 and the three
// values.
void WriteFlags(BinaryWriter& out, const char* tag, const std::vector<UmClass::Bridge>& items, int n,
                std::int16_t UmClass::Bridge::*flag) {
    bool any = false;
    for (int i = 1; i <= n; ++i) any = any || items[static_cast<std::size_t>(i)].*flag != 0;
    // A list with all flags zero gets no item, which keeps the section in the form it had before
    // the tags.
    if (!any) return;
    WriteTagString(out, tag);
    out.i16(static_cast<std::int16_t>(n));
    for (int i = 1; i <= n; ++i) out.i16(items[static_cast<std::size_t>(i)].*flag);
}

}  // namespace

// Forms the section in a buffer, in the order ReadSection expects. Returns 1 when written; on an
// exception it shows a message and returns 0.
std::int16_t UmClass::filing(BinaryWriter& out, float version, UserDialogs& ui, const Texts& texts) {
    try {
        BinaryWriter w;
        const bool checks = version > 201200;
        // Version 201010 up to below 201200 carries one leading stamp and 201200 two. Later
        // versions carry two here and repeat the stamp at the check positions further on.
        if (version >= 201010) w.f32(version);
        if (version >= 201200) w.f32(version);
        w.f32(0);  // Legacy_Count_1: the older list format is never written
        if (checks) w.f32(version);
        w.f32(SumArea);
        w.f32(0);  // Legacy_Count_2
        if (checks) w.f32(version);
        w.f32(Construction_UA);
        auto writeList = [&](const List& l, bool sized) {
            // The count goes first because the reader sizes its list from it.
            w.i16(l.Nr);
            for (int i = 1; i <= l.Nr; ++i) {
                const Bridge& b = Item(l, i);
                WriteTagString(w, b.Name);
                w.f32(b.Uvalue);
                if (sized) w.f32(b.Size);
                for (float n : b.NumberPerDirection) w.f32(n);
            }
        };
        writeList(area_, true);
        if (checks) w.f32(version);
        w.f32(Area_Bridge_Total_UA);
        writeList(length_, true);
        if (checks) w.f32(version);
        w.f32(Length_Bridge_Total_UA);
        // Point records have no size field, and no stamp stands before their total; the reader
        // must make the same two exceptions.
        writeList(point_, false);
        w.f32(Point_Bridge_Total_UA);
        w.f32(um_);
        const auto n = [](const List& l) { return l.Nr < 0 ? 0 : static_cast<int>(l.Nr); };
        WriteFlags(w, kTagAreaMeas, area_.Items, n(area_), &Bridge::Meas);
        WriteFlags(w, kTagAreaDetalj, area_.Items, n(area_), &Bridge::Detalj);
        WriteFlags(w, kTagLengthMeas, length_.Items, n(length_), &Bridge::Meas);
        WriteFlags(w, kTagLengthDetalj, length_.Items, n(length_), &Bridge::Detalj);
        WriteFlags(w, kTagPointMeas, point_.Items, n(point_), &Bridge::Meas);
        WriteFlags(w, kTagPointDetalj, point_.Items, n(point_), &Bridge::Detalj);
        WriteTagString(w, kEndMark);
        if (checks) w.f32(version);
        // Nothing reaches the file unless the whole section could be formed.
        out.bytes(w.data().data(), w.size());
        return 1;
    } catch (const std::exception&) {
        ui.message(TextWith(texts, kTextLoadingAt, "Error in loading umclass! pos %1", {"-1"}));
        return 0;
    }
}

// Returns 1 for a section read through to the end, otherwise 0 after a message with the position:
// the number of the failed check, or -1 for other exceptions. Fields read before the stop keep
// their new values.
std::int16_t UmClass::filing(BinaryReader& in, float version, UserDialogs& ui, const Texts& texts) {
    int stop = 0;
    try {
        ReadSection(in, version, ui, texts);
    } catch (const SectionStop& s) {
        stop = s.position;
    } catch (const std::exception&) {
        stop = -1;
    }
    if (stop == 0) return 1;
    ui.message(TextWith(texts, kTextLoadingAt, "Error in loading umclass! pos %1", {std::to_string(stop)}));
    return 0;
}

void UmClass::ReadSection(BinaryReader& in, float version, UserDialogs& ui, const Texts& texts) {
    const bool checks = version > 201200;
    auto check = [&](int position) {
        // A float is consumed only in versions that carry the stamps; reading one in an older
        // section would shift all that follows.
        if (checks && in.f32() != version) throw SectionStop{position};
    };
    bool legacyRead = false;
    if (version >= 201010) {
        const float s = in.f32();
        // After this stamp the next number decides. Up to 1000 it is the legacy count itself: a
        // section of version 201010 starts 201010, 0, so the 0 is taken here and not read again
        // below. A larger number is passed over and the count follows it.
        if (s == 201010.0f) {
            const float x = in.f32();
            if (x <= 1000) {
                Legacy_Count_1 = x;
                legacyRead = true;
            }
        } else if (version >= 201200) {
            if (in.f32() != version) throw SectionStop{1};
        } else if (s != version) {
            // Sections of these versions carry the stamp once.
            throw SectionStop{1};
        }
    }
    // Skipped when the count was taken above, as a second read would swallow the next field.
    if (!legacyRead) Legacy_Count_1 = in.f32();
    check(2);
    SumArea = in.f32();
    Legacy_Count_2 = in.f32();
    check(3);
    Construction_UA = in.f32();
    auto readList = [&](List& l, bool sized, bool negativeIsOne) {
        std::int16_t n = in.i16();
        // Applies to the point list, where a negative count is read as one record. For the other
        // two lists it goes on to Resize, which throws.
        if (n < 0 && negativeIsOne) n = 1;
        // Emptied first, because Resize keeps existing records and the flags of an old bridge
        // would otherwise stay on the one read into its slot.
        l.Items.assign(1, Bridge{});
        Resize(l, n);
        l.Nr = n;
        for (int i = 1; i <= n; ++i) {
            Bridge& b = Item(l, i);
            b.Name = ReadTagString(in);
            b.Uvalue = in.f32();
            if (sized) b.Size = in.f32();
            for (float& a : b.NumberPerDirection) a = in.f32();
        }
    };
    readList(area_, true, false);
    check(4);
    Area_Bridge_Total_UA = in.f32();
    readList(length_, true, false);
    check(5);
    Length_Bridge_Total_UA = in.f32();
    readList(point_, false, true);
    Point_Bridge_Total_UA = in.f32();
    um_ = in.f32();
    // The stored results were read, not calculated, so they count as out of date.
    Aktuell = false;
    for (;;) {
        // Items may come in any order or be absent; bridges without one keep the flags of a fresh
        // Bridge.
        const std::string tag = ReadTagString(in);
        if (tag == kEndMark) break;
        List* list = nullptr;
        std::int16_t Bridge::*flag = &Bridge::Meas;
        if (tag == kTagAreaMeas || tag == kTagAreaDetalj) list = &area_;
        if (tag == kTagLengthMeas || tag == kTagLengthDetalj) list = &length_;
        if (tag == kTagPointMeas || tag == kTagPointDetalj) list = &point_;
        if (tag == kTagAreaDetalj || tag == kTagLengthDetalj || tag == kTagPointDetalj) flag = &Bridge::Detalj;
        // The length of an unknown item cannot be told, so it cannot be skipped: the user gets a
        // message and the loop ends.
        if (!list) {
            ui.message(TextOrDefault(texts, kTextLoading, "Error in loading umclass!"));
            break;
        }
        const std::int16_t n = in.i16();
        // All n values are read even when the list is shorter, so the next tag is found in its
        // place. With n = 5 and 3 bridges the last two values are dropped.
        for (int i = 1; i <= n; ++i) {
            const std::int16_t v = in.i16();
            if (i <= list->Nr) Item(*list, i).*flag = v;
        }
    }
    // Matches the stamp written after the end mark and confirms that the section ended where it
    // should.
    check(6);
}

}  // namespace kd7
