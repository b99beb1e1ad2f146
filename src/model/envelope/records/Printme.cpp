/*
 * Walks the building three times, over bodies, facade data records and constructions, and writes
 * one text line per figure through a small cursor that remembers the last line written. Facade
 * records are fetched with FasadeDataOf, so printing may convert stored records in the building
 * and bind them. Text numbers are partly computed from a side or kind, so those language texts
 * must stay consecutive.
 */
#include "model/envelope/records/Printme.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/Numerics.h"
#include "base/FormatPattern.h"
#include "base/UnitTexts.h"

namespace kd7 {

namespace {

std::string N(int v) { return NumberText(v); }
std::string N(float v) { return GeneralText(v); }

class Lines {
public:
    Lines(const ModelContext& ctx, std::vector<std::string>& out) : ctx_(ctx), out_(out) {}
    std::string T(int nr) const { return ctx_.text(nr); }
    // Grows the list only when needed and moves the cursor to line i. Lines past the cursor from
    // an earlier, longer printout stay in the list, so the returned count, not the list's size,
    // tells where the text ends.
    void at(int i, std::string text) {
        if (out_.size() <= static_cast<std::size_t>(i)) out_.resize(static_cast<std::size_t>(i) + 1);
        out_[static_cast<std::size_t>(i)] = std::move(text);
        last_ = i;
    }
    void next(std::string text) { at(last_ + 1, std::move(text)); }
    // Writes an empty text rather than just moving on, so old text in a reused list does not show
    // through.
    void skip() { at(last_ + 1, std::string()); }
    int count() const { return last_ + 1; }

private:
    const ModelContext& ctx_;
    std::vector<std::string>& out_;
    int last_ = -1;
};

// The head text of a facade data record by its kind.
int KindHead(int menuType) {
    switch (menuType) {
        case 0: return 7382;
        case 1: return 7384;
        case 2: return 7385;
        default: return 7386;
    }
}

}  // namespace

int Printme(KD7ArchFile& arch, std::vector<std::string>& lines, const ModelContext& ctx) {
    Lines p(ctx, lines);
    p.at(0, p.T(7365) + N(arch.CubeNr) + p.T(7366));
    for (int i = 1; i <= arch.CubeNr; ++i) {
        CubeClass& b = arch.Cube(i);
        p.skip();
        p.next(p.T(7367) + N(i) + p.T(7368) + b.Name);
        p.next(p.T(7369) + N(b.XL));
        p.next(p.T(7370) + N(b.YL));
        p.next(p.T(7371) + N(b.Height));
        p.next(p.T(7372) + N(b.Angle));
        // A body's references are indexed 0 for the roof, 1 to 4 for the sides and 5 for the base.
        const int roof = b.FasadDataRef(0);
        p.next(p.T(7373) + FasadeDataOf(arch, roof, ctx.ui).Name() + p.T(7374) + N(roof));
        for (int side = 1; side <= 4; ++side) {
            const int r = b.FasadDataRef(side);
            // "Same as facade n" in the chosen language; the drawn building's own
            // description of a side is a fixed Swedish text.
            const std::string desc = r >= 1 && r <= 4 ? p.T(11450) + N(r) : arch.FasadDesc(r);
            // Sides 1 to 4 use texts 7375 to 7378; text 7374 itself is the separator before the
            // reference number.
            p.next(p.T(7374 + side) + desc + p.T(7374) + N(r));
        }
        const int base = b.FasadDataRef(5);
        p.next(p.T(7379) + FasadeDataOf(arch, base, ctx.ui).Name() + p.T(7374) + N(base));
    }
    p.skip();
    p.next(p.T(7380) + N(arch.FasadeDataNr()) + p.T(7381));
    for (int r = 1; r <= arch.FasadeDataNr(); ++r) {
        FasadeData& f = FasadeDataOf(arch, r, ctx.ui);
        p.next(p.T(KindHead(f.MenuType)) + N(r) + p.T(7383) + N(f.ConstructNr()) + ")" + " " + p.T(7395) + ":" +
               f.Name());
        p.next(p.T(7387) + N(f.TempType));
        p.next(p.T(7388) + ":" + N(f.Temp) + "°C");
        p.next(p.T(7389) + ":" + N(f.TempFromZone));
        p.next(p.T(7390) + N(f.ConstructNr()));
        for (int j = 1; j <= f.ConstructNr(); ++j) {
            p.next(p.T(7391) + N(f.ConstructPart(j)) + ")");
            p.next(p.T(7392) + " " + ":" + arch.Construct(f.ConstructRef(j)).Name);
        }
    }
    p.skip();
    p.next(p.T(7393) + N(arch.ConstructNr()) + p.T(7394));
    for (int c = 1; c <= arch.ConstructNr(); ++c) {
        const ConstructData& k = arch.Construct(c);
        p.next(p.T(7391) + N(c) + p.T(7395) + ":" + k.Name);
        // Keeps the label within texts 7396 to 7401. A MenuType of 7 is shown as 7 with the label
        // of kind 0.
        const int kind = k.MenuType >= 0 && k.MenuType <= 5 ? k.MenuType : 0;
        p.next(N(k.MenuType) + " (" + p.T(7396 + kind) + ")");
        // Prints the reference as stored, counted from 0, with -1 for none.
        if (kind == 1) p.next(p.T(7402) + N(k.LeakageRef) + " [-]");
        if (kind == 3) {
            p.next(p.T(7403) + N(k.GlasPart) + " [-]");
            p.next(p.T(7404) + N(k.Shades) + " [-]");
            p.next(p.T(7405) + N(k.SolarFactor) + " [-]");
        }
        p.next(p.T(7406) + N(k.UVal) + " [" + kUValueUnit + "]");
    }
    return p.count();
}

}  // namespace kd7
