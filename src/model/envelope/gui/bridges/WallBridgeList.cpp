/*
 * Keeps the bridges and bridge types of one facade part, edits them through working copies, and
 * turns the confirmed ones into rows of a `UmClass` or a UA sum. `Add` and `AddType` put a record
 * in the list at once; the editor then either stores its copy in that record or, on Cancel of a
 * bridge, calls `Drop`. `Active` ties the parts together: `BridgeEditor::Ok` sets it, `Drop`
 * spares such a bridge, and the sums count no others. Bridge and type numbers start at 1, while
 * the windows' kind and size indexes start at 0.
 */
#include "model/envelope/gui/bridges/WallBridgeList.h"

#include "model/envelope/uvalue/UmClass.h"
#include "platform/UserDialogs.h"

#include <algorithm>

namespace kd7 {

namespace {


// Loss per unit of amount: 1 / R, nothing for a resistance that is none.
double Coefficient(const ThermalBridgeType_Class& t) { return t.ThermalRes > 0 ? 1.0 / t.ThermalRes : 0.0; }

// Size measures 1 and 2 count pieces (a linear or area piece has the type's
// length or area); 3 and 4 give metres or m² themselves.
float PieceSize(const ThermalBridgeType_Class& t) {
    // Here the amount is already in metres or m², so the size must be a neutral factor of 1.
    if (t.IndataType >= 3) return 1;
    // Anything but a linear type gets the area, so callers must handle point bridges themselves,
    // as `AddTo` and `UA` do.
    return t.BridgeType == ThermalBridgeType_Class::Linear ? t.Lenght : t.Area;
}

// Even measures are given per m² of wall and yield 1; odd ones are for the whole wall and yield 0.
// Measure 4, m² or metres per m², gives 1, and measure 3 gives 0.
std::int16_t Meas(const ThermalBridgeType_Class& t) { return t.IndataType % 2 == 0 ? 1 : 0; }

// `to_string` writes six decimals and the end zeros are then cut: 2.500000 becomes 2.5, and
// 3.000000 becomes 3 without its point. Figures too small for six decimals show as 0.
std::string Num(double v) {
    std::string s = std::to_string(v);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace

// A decimal sign of 0 is replaced by a point, so `figure` never puts a null character into a text.
WallBridgeList::WallBridgeList(UserDialogs& ui, Parse parse, Texts text, char decimalSign)
    : ui_(ui), parse_(std::move(parse)), text_(std::move(text)), sign_(decimalSign ? decimalSign : '.') {}

std::string WallBridgeList::figure(double v) const {
    std::string s = Num(v);
    for (char& c : s)
        if (c == '.') c = sign_;
    return s;
}

std::vector<std::string> WallBridgeList::WriteAllData() const {
    std::vector<std::string> names;
    for (int i = 1; i <= list_.NrOfBridge(); ++i) names.push_back(list_.Bridge(i)->BridgeName);
    list_.CalcAll();
    return names;
}

// The count is raised first, and the new last place is then fetched and filled in. `Mother` holds
// the address of `list_`, so the bridge must not use it after this object is gone.
std::shared_ptr<ThermalBridge_Class> WallBridgeList::Add() {
    list_.SetNrOfBridge(list_.NrOfBridge() + 1);
    auto b = list_.Bridge(list_.NrOfBridge());
    b->BridgeName = text(16450, "Ny köldbrygga");
    b->Bridge->BridgeType = ThermalBridgeType_Class::Point;
    b->Mother = &list_;
    return b;
}

void WallBridgeList::Drop(const std::shared_ptr<ThermalBridge_Class>& b) {
    if (!b || b->Active) return;
    for (int i = 1; i <= list_.NrOfBridge(); ++i) {
        // Compares the pointers, not the names, as several bridges may carry the same name.
        if (list_.Bridge(i) != b) continue;
        // Moves the later bridges down one place and then shortens the list: dropping number 2 of
        // 4 puts 3 and 4 in places 2 and 3, and the count becomes 3.
        for (int j = i; j < list_.NrOfBridge(); ++j) list_.SetBridge(j, list_.Bridge(j + 1));
        list_.SetNrOfBridge(list_.NrOfBridge() - 1);
        return;
    }
}

// Closes the gap as `Drop` does but does not look at `Active`, so a confirmed bridge goes too.
bool WallBridgeList::Remove(int i) {
    if (i < 1 || i > list_.NrOfBridge()) return false;
    for (int j = i; j < list_.NrOfBridge(); ++j) list_.SetBridge(j, list_.Bridge(j + 1));
    list_.SetNrOfBridge(list_.NrOfBridge() - 1);
    return true;
}

bool WallBridgeList::RemoveType(int i) {
    if (i < 1 || i > list_.NrOfBridgeType()) return false;
    for (int j = i; j < list_.NrOfBridgeType(); ++j) list_.SetBridgeType(j, list_.BridgeType(j + 1));
    list_.SetNrOfBridgeType(list_.NrOfBridgeType() - 1);
    return true;
}

std::shared_ptr<ThermalBridgeType_Class> WallBridgeList::AddType() {
    list_.SetNrOfBridgeType(list_.NrOfBridgeType() + 1);
    return list_.BridgeType(list_.NrOfBridgeType());
}

// Kind 0 is the mark of a type never stored, because `BridgeTypeEditor::Ok` writes kind index + 1,
// which is 1 to 3. A null pointer is ignored.
void WallBridgeList::DropType(const std::shared_ptr<ThermalBridgeType_Class>& t) {
    // A stored type has a kind; the bridges' own records are copies, so none points here.
    if (!t || t->BridgeType != 0) return;
    for (int i = 1; i <= list_.NrOfBridgeType(); ++i) {
        if (list_.BridgeType(i) != t) continue;
        for (int j = i; j < list_.NrOfBridgeType(); ++j) list_.SetBridgeType(j, list_.BridgeType(j + 1));
        list_.SetNrOfBridgeType(list_.NrOfBridgeType() - 1);
        return;
    }
}

// The result starts at 0, so entry 0 is type 1; add 1 to a picked row before calling `ChooseType`
// or `RemoveType`.
std::vector<std::string> WallBridgeList::TypeNames() const {
    std::vector<std::string> n;
    for (int i = 1; i <= list_.NrOfBridgeType(); ++i) n.push_back(list_.BridgeType(i)->BridgeName);
    return n;
}

int WallBridgeList::ActiveCount() const {
    int n = 0;
    for (int i = 1; i <= list_.NrOfBridge(); ++i) n += list_.Bridge(i)->Active ? 1 : 0;
    return n;
}

// Appends after the bridges `um` already holds, so calling it twice enters the bridges twice. Each
// bridge becomes a new row of its kind, with its amount set on direction `d` alone.
void WallBridgeList::AddTo(UmClass& um, int d) const {
    for (int i = 1; i <= list_.NrOfBridge(); ++i) {
        const ThermalBridge_Class& b = *list_.Bridge(i);
        const ThermalBridgeType_Class& t = *b.Bridge;
        const double c = Coefficient(t);
        // Written as `!(x > 0)` so that an amount that is not a number is left out as well as zero
        // and negative ones.
        if (!b.Active || c <= 0 || !(b.Value1 > 0)) continue;
        const auto u = static_cast<float>(c);
        switch (t.BridgeType) {
        case ThermalBridgeType_Class::Point: {
            const auto n = static_cast<std::int16_t>(um.Point_Bridge_Nr() + 1);
            um.SetPoint_Bridge_Nr(n);
            um.SetPoint_Bridge_Name(n, b.BridgeName);
            um.SetPoint_Bridge_Uvalue(n, u);
            um.SetPoint_Bridge_Meas(n, Meas(t));
            um.SetPoint_Bridge_NumberPerDirection(d, n, b.Value1);
            break;
        }
        case ThermalBridgeType_Class::Linear: {
            const auto n = static_cast<std::int16_t>(um.Length_Bridge_Nr() + 1);
            um.SetLength_Bridge_Nr(n);
            um.SetLength_Bridge_Name(n, b.BridgeName);
            um.SetLength_Bridge_Uvalue(n, u);
            // For a piece count the type's length goes in, so 3 pieces of 2.5 m stand for 7.5 m.
            // When the amount is given in metres the length is 1 and the amount carries it all.
            um.SetLength_Bridge_Length(n, PieceSize(t));
            um.SetLength_Bridge_Meas(n, Meas(t));
            um.SetLength_Bridge_NumberPerDirection(d, n, b.Value1);
            break;
        }
        case ThermalBridgeType_Class::AreaType: {
            const auto n = static_cast<std::int16_t>(um.Area_Bridge_Nr() + 1);
            um.SetArea_Bridge_Nr(n);
            um.SetArea_Bridge_Name(n, b.BridgeName);
            um.SetArea_Bridge_Uvalue(n, u);
            um.SetArea_Bridge_Area(n, PieceSize(t));
            um.SetArea_Bridge_Meas(n, Meas(t));
            um.SetArea_Bridge_NumberPerDirection(d, n, b.Value1);
            break;
        }
        default: break;
        }
    }
}

// Coefficient times amount times piece size, times the wall area for measures per m². With R = 2,
// a linear piece of 1.5 m, 0.4 pieces per m² and 10 m² of wall: 0.5 · 0.4 · 1.5 · 10 = 3 W/°C.
double WallBridgeList::UA(double netArea) const {
    double ua = 0;
    for (int i = 1; i <= list_.NrOfBridge(); ++i) {
        const ThermalBridge_Class& b = *list_.Bridge(i);
        const ThermalBridgeType_Class& t = *b.Bridge;
        // The resistance needs no test here: without a positive one `Coefficient` is 0 and the
        // bridge adds nothing.
        if (!b.Active || !(b.Value1 > 0) || t.BridgeType < 1 || t.BridgeType > 3) continue;
        const double size = t.BridgeType == ThermalBridgeType_Class::Point ? 1.0 : PieceSize(t);
        ua += Coefficient(t) * b.Value1 * size * (Meas(t) == 1 ? netArea : 1.0);
    }
    return ua;
}

// ---- the bridge window ----

BridgeEditor::BridgeEditor(WallBridgeList& list, std::shared_ptr<ThermalBridge_Class> bridge)
    : list_(list), bridge_(std::move(bridge)) {
    // `bridge` must not be null. The type record is copied by content into the copy's own
    // `Bridge`, and `Ok` writes the same three parts back.
    copy_.CopyOf(*bridge_);
    copy_.Bridge->CopyOf(*bridge_->Bridge);
    copy_.Value1 = bridge_->Value1;
}

std::string BridgeEditor::AmountText() const { return list_.figure(copy_.Value1); }

std::string BridgeEditor::Summary() const {
    const ThermalBridgeType_Class& t = *copy_.Bridge;
    std::string s = ThermalBridgeType_Class::KindText(t.BridgeType, list_.texts());
    // Kind and measure are stored from 1 but the entries are indexed from 0. A kind that is not
    // set gives index -1 and an empty list, so the measure is then left out.
    const auto sizes = BridgeTypeEditor::SizeEntries(t.BridgeType - 1, list_.texts());
    if (t.IndataType >= 1 && static_cast<std::size_t>(t.IndataType) <= sizes.size())
        s += ", " + sizes[static_cast<std::size_t>(t.IndataType - 1)];
    if (t.ThermalRes > 0) s += ", R = " + list_.figure(t.ThermalRes);
    return s;
}

void BridgeEditor::ChooseType(int k) {
    if (k < 1 || k > list_.bridges().NrOfBridgeType()) return;
    // Copies the content of the type, so later changes to the listed type do not reach this
    // bridge.
    copy_.Bridge->CopyOf(*list_.bridges().BridgeType(k));
}

bool BridgeEditor::Ok(const std::string& name, const std::string& amount) {
    // A box left as shown keeps the amount itself, not its six decimals.
    const std::optional<double> v = amount == AmountText() ? std::optional<double>(copy_.Value1) : list_.parse(amount);
    // Zero is accepted and confirms the bridge, although `AddTo` and `UA` then pass it over.
    if (!v || *v < 0) {
        list_.ui().message(list_.text(16453, "Antal måste vara ett tal som inte är negativt."),
                           list_.text(16451, "Köldbrygga"), MessageIcon::Warning);
        return false;
    }
    // An empty name box keeps the name the bridge had before. From here on nothing can be refused,
    // so `bridge_` never receives half an entry.
    copy_.BridgeName = name.empty() ? bridge_->BridgeName : name;
    copy_.Value1 = static_cast<float>(*v);
    bridge_->CopyOf(copy_);
    bridge_->Bridge->CopyOf(*copy_.Bridge);
    bridge_->Value1 = copy_.Value1;
    bridge_->Active = true;
    return true;
}

// `Drop` leaves an active bridge alone, so cancelling a later edit only discards the copy.
void BridgeEditor::Cancel() { list_.Drop(bridge_); }

// ---- the type window ----

BridgeTypeEditor::BridgeTypeEditor(WallBridgeList& list, std::shared_ptr<ThermalBridgeType_Class> type)
    : list_(list), type_(std::move(type)) {
    copy_.CopyOf(*type_);
}

std::vector<std::string> BridgeTypeEditor::KindEntries(const Texts& text) {
    return {TextOrDefault(text, 16454, "Punktformig köldbrygga"), TextOrDefault(text, 16455, "Linjeformig köldbrygga"),
            TextOrDefault(text, 16456, "Köldbrygga med area")};
}

// An entry's place + 1 is the `IndataType` it stands for, so the order is part of the stored data.
// The two piece counts suit all three kinds; only linear and area bridges add measures 3 and 4.
std::vector<std::string> BridgeTypeEditor::SizeEntries(int kindIndex, const Texts& text) {
    std::vector<std::string> e{TextOrDefault(text, 16457, "Ange antal för hela väggarean"),
                               TextOrDefault(text, 16458, "Ange antal per m² för väggarean")};
    if (kindIndex == 1) {
        e.emplace_back(TextOrDefault(text, 16459, "Ange antal m köldbrygga för hela väggarean"));
        e.emplace_back(TextOrDefault(text, 16460, "Ange antal m köldbrygga per m² för väggarean"));
    } else if (kindIndex == 2) {
        e.emplace_back(TextOrDefault(text, 16461, "Ange antal m² köldbryggearea för hela väggarean"));
        e.emplace_back(TextOrDefault(text, 16462, "Ange antal m² köldbryggearea per m² för väggarean"));
    } else if (kindIndex != 0) {
        e.clear();
    }
    return e;
}

std::vector<BridgeTypeEditor::Row> BridgeTypeEditor::Parameters(int kindIndex, int sizeIndex) const {
    // Packs the two picks into one key: linear with the fourth measure is 103 and is found, while
    // point with the third is 2 and is not. A missing pick, index -1, matches no key either.
    const int key = 100 * kindIndex + sizeIndex;
    static constexpr int kKeys[] = {0, 1, 100, 101, 102, 103, 200, 201, 202, 203};
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return {};
    return {{list_.text(16463, "Termisk resistans för köldbrygga"), list_.figure(copy_.ThermalRes)}};
}

bool BridgeTypeEditor::Ok(const std::string& name, int kindIndex, int sizeIndex, const std::string& resistance) {
    // No parameter rows means that the picks do not form a valid pair, so this one test covers a
    // missing kind, a missing measure and a measure the kind lacks.
    if (Parameters(kindIndex, sizeIndex).empty()) {
        list_.ui().message(list_.text(16464, "Välj typ av köldbrygga och typ av storleksangivelse."),
                           list_.text(16452, "Typdefinition av köldbrygga"), MessageIcon::Warning);
        return false;
    }
    // A box left unchanged keeps the stored resistance in full, since its text may have lost
    // decimals.
    const std::optional<double> r = resistance == list_.figure(copy_.ThermalRes)
                                        ? std::optional<double>(copy_.ThermalRes)
                                        : list_.parse(resistance);
    if (!r || !(*r > 0)) {
        list_.ui().message(list_.text(16465, "Den termiska resistansen måste vara ett positivt tal."),
                           list_.text(16452, "Typdefinition av köldbrygga"), MessageIcon::Warning);
        return false;
    }
    copy_.BridgeName = name;
    copy_.BridgeType = static_cast<std::int16_t>(kindIndex + 1);
    copy_.IndataType = static_cast<std::int16_t>(sizeIndex + 1);
    copy_.ThermalRes = static_cast<float>(*r);
    // The listed type changes only here, after both checks. Bridges that chose it earlier keep
    // their own copies.
    type_->CopyOf(copy_);
    return true;
}

}  // namespace kd7
