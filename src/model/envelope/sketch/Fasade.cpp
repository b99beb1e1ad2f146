/*
 * Creates facade outlines at the end of the sketch's outline table and keeps their line lists.
 * Both creators check the next number, raise the table's counter, fill the record in place and
 * return its number. Streck, SetStreck and AddLine share one range check.
 */
#include "model/envelope/sketch/Fasade.h"

#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {
// Places run from 1 to kMaxLines; place 0 exists in the array but is refused.
void CheckLineIndex(int i) {
    if (i < 1 || i > Fasade::kMaxLines) SubscriptOutOfRange();
}
}  // namespace

std::int16_t Fasade::Streck(int i) const {
    CheckLineIndex(i);
    return streck_[static_cast<std::size_t>(i)];
}

void Fasade::SetStreck(int i, std::int16_t line) {
    CheckLineIndex(i);
    streck_[static_cast<std::size_t>(i)] = line;
}

void Fasade::AddLine(std::int16_t line) {
    // Checked before the count rises: at 999 lines, place 1000 is refused.
    CheckLineIndex(LineCount + 1);
    ++LineCount;
    streck_[static_cast<std::size_t>(LineCount)] = line;
}

std::int16_t Fasade::Add(SketchTables& t, UserDialogs& ui, std::int16_t body, std::int16_t a, std::int16_t b) {
    NumberedTable<Fasade>::Check(t.FasadeNr + 1);
    const std::int16_t n = static_cast<std::int16_t>(t.FasadeNr + 1);
    t.FasadeNr = n;
    Fasade& f = t.Fasade(n);
    f.OwnerCube = body;
    f.Nr = n;
    f.LineCount = 1;
    const std::int16_t line = LineClass::AddNewLine(t, ui, n, a, b);
    // Fetched again by number, so nothing depends on f after AddNewLine has worked on the tables.
    t.Fasade(n).SetStreck(1, line);
    return n;
}

std::int16_t Fasade::AddNewLine(SketchTables& t, std::int16_t line) {
    NumberedTable<Fasade>::Check(t.FasadeNr + 1);
    const std::int16_t n = static_cast<std::int16_t>(t.FasadeNr + 1);
    t.FasadeNr = n;
    t.SetFasade(n, Fasade{});
    Fasade& f = t.Fasade(n);
    f.LineCount = 1;
    f.SetStreck(1, line);
    return n;
}

void Fasade::COPY(Fasade& target) const {
    target.Nr = Nr;
    target.OwnerCube = OwnerCube;
    target.State = State;
    target.LineCount = LineCount;
    target.storedCount_ = storedCount_;
    // Places above LineCount keep the target's old values.
    for (int i = 1; i <= LineCount && i <= kMaxLines; ++i) target.streck_[static_cast<std::size_t>(i)] = streck_[static_cast<std::size_t>(i)];
    target.SideNr = SideNr;
}

}  // namespace kd7
