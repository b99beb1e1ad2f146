/*
 * Edits a working copy of the owner's bridge model and hands it back only in ok. rows turns the
 * stored bridges into list text; add and edit open panel, the typed texts of one bridge, and
 * panelOk or panelCancel closes it. Bridges are numbered from 1 in the model, while the caller's
 * rows start at 0. beforeAdd_ keeps the whole model as it stood before an add, so that cancelling
 * can undo it. Summaries use the same working copy and so reflect edits not yet handed over.
 */
#include "model/envelope/gui/bridges/ThermalBridgePresenter.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr int kDirections = UmClass::kDirections;

// Beyond what a stored single can take is no figure for these fields.
constexpr double kLargestField = 1e15;

}  // namespace

ThermalBridgePresenter::ThermalBridgePresenter(BridgeModelOwner& owner, Services services)
    : owner_(owner), services_(std::move(services)),
      input_(std::make_unique<BuildingInputEnvelope>(owner.constructionInEditing())) {
    // A value copy: every list and every stored figure, so that OK without
    // a change gives the owner back what it had.
    work_ = owner.bridgeModel();
    // The copy is given a bare pointer to this object's own input_, which therefore has to live as
    // long as work_ is in use.
    work_.SetInput(input_.get());
    included = work_.Exist == 1;
}

int ThermalBridgePresenter::count(BridgeKind kind) const {
    switch (kind) {
        case BridgeKind::Point: return work_.Point_Bridge_Nr();
        case BridgeKind::Linear: return work_.Length_Bridge_Nr();
        case BridgeKind::Area: return work_.Area_Bridge_Nr();
    }
    // Reached only for a value outside the three kinds; 0 then makes edit and remove refuse every
    // row.
    return 0;
}

// Takes a decimal comma and leading blanks, so 1,5 after a space is read as 1.5. Empty or blank
// text gives 0; panelOk needs this for a point bridge, whose size text fill leaves empty.
double ThermalBridgePresenter::number(const std::string& t) const {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    return Global::ValDot(std::string_view(s).substr(first));
}

std::string ThermalBridgePresenter::numberText(float v) const { return GeneralText(v, services_.decimalSign); }

std::vector<ThermalBridgePresenter::Row> ThermalBridgePresenter::rows(BridgeKind kind) {
    std::vector<Row> out;
    const int n = count(kind);
    for (int i = 1; i <= n; ++i) {
        Row r;
        float amount[kDirections];
        switch (kind) {
            case BridgeKind::Point:
                r.name = work_.Point_Bridge_Name(i);
                r.value = numberText(work_.Point_Bridge_Uvalue(i));
                // The point list shows its amounts per m² as entered.
                for (int d = 0; d < kDirections; ++d) amount[d] = work_.Point_Bridge_NumberPerDirection(d, i);
                break;
            case BridgeKind::Linear:
                r.name = work_.Length_Bridge_Name(i);
                r.value = numberText(work_.Length_Bridge_Uvalue(i));
                r.size = numberText(work_.Length_Bridge_Length(i));
                // Linear and area amounts are listed through the functions ending in DirectionC,
                // which also receive the dialogs and texts. A stored amount of zero or less skips
                // that call.
                for (int d = 0; d < kDirections; ++d)
                    amount[d] = work_.Length_Bridge_NumberPerDirection(d, i) <= 0
                                    ? 0
                                    : work_.Length_Bridge_NumberPerDirectionC(d, i, services_.ui, services_.text);
                break;
            case BridgeKind::Area:
                r.name = work_.Area_Bridge_Name(i);
                r.value = numberText(work_.Area_Bridge_Uvalue(i));
                r.size = numberText(work_.Area_Bridge_Area(i));
                for (int d = 0; d < kDirections; ++d)
                    amount[d] = work_.Area_Bridge_NumberPerDirection(d, i) <= 0
                                    ? 0
                                    : work_.Area_Bridge_NumberPerDirectionC(d, i, services_.ui, services_.text);
                break;
        }
        // Zero or less becomes a single blank, so the list shows figures just for the directions a
        // bridge has an amount in.
        for (int d = 0; d < kDirections; ++d)
            r.amounts[static_cast<std::size_t>(d)] = amount[d] <= 0 ? " " : numberText(amount[d]);
        out.push_back(std::move(r));
    }
    return out;
}

// Loads bridge n into a new panel. The amounts are the stored ones, not those rows lists for
// linear and area bridges, because panelOk writes them back through the matching setters.
void ThermalBridgePresenter::fill(BridgeKind kind, int n, bool newData) {
    Panel p;
    p.kind = kind;
    p.number = n;
    p.newData = newData;
    for (int d = 0; d < kDirections; ++d) {
        float a = 0;
        switch (kind) {
            case BridgeKind::Point: a = work_.Point_Bridge_NumberPerDirection(d, n); break;
            case BridgeKind::Linear: a = work_.Length_Bridge_NumberPerDirection(d, n); break;
            case BridgeKind::Area: a = work_.Area_Bridge_NumberPerDirection(d, n); break;
        }
        p.amounts[static_cast<std::size_t>(d)] = numberText(a);
    }
    switch (kind) {
        case BridgeKind::Point:
            p.name = work_.Point_Bridge_Name(n);
            p.value = numberText(work_.Point_Bridge_Uvalue(n));
            break;
        case BridgeKind::Linear:
            p.name = work_.Length_Bridge_Name(n);
            p.value = numberText(work_.Length_Bridge_Uvalue(n));
            p.size = numberText(work_.Length_Bridge_Length(n));
            break;
        case BridgeKind::Area:
            p.name = work_.Area_Bridge_Name(n);
            p.value = numberText(work_.Area_Bridge_Uvalue(n));
            p.size = numberText(work_.Area_Bridge_Area(n));
            break;
    }
    panel = std::move(p);
}

void ThermalBridgePresenter::add(BridgeKind kind) {
    // Cancel of the panel puts the lists back as they were before the add.
    beforeAdd_ = work_;
    // The count is raised first and item n then gets its defaults. With two bridges present n is
    // 3, the name ends in 3, the value and any size are 1 and the amounts 0. The bridge is
    // therefore already in work_ while its panel is open.
    const auto n = static_cast<std::int16_t>(count(kind) + 1);
    switch (kind) {
        case BridgeKind::Point:
            work_.SetPoint_Bridge_Nr(n);
            work_.SetPoint_Bridge_Name(n, text(4157) + std::to_string(n));
            work_.SetPoint_Bridge_Uvalue(n, 1);
            for (int d = 0; d < kDirections; ++d) work_.SetPoint_Bridge_NumberPerDirection(d, n, 0);
            break;
        case BridgeKind::Linear:
            work_.SetLength_Bridge_Nr(n);
            work_.SetLength_Bridge_Name(n, text(4193) + std::to_string(n));
            work_.SetLength_Bridge_Uvalue(n, 1);
            work_.SetLength_Bridge_Length(n, 1);
            for (int d = 0; d < kDirections; ++d) work_.SetLength_Bridge_NumberPerDirection(d, n, 0);
            break;
        case BridgeKind::Area:
            work_.SetArea_Bridge_Nr(n);
            work_.SetArea_Bridge_Name(n, text(4167) + std::to_string(n));
            work_.SetArea_Bridge_Uvalue(n, 1);
            work_.SetArea_Bridge_Area(n, 1);
            for (int d = 0; d < kDirections; ++d) work_.SetArea_Bridge_NumberPerDirection(d, n, 0);
            break;
    }
    fill(kind, n, true);
}

bool ThermalBridgePresenter::edit(BridgeKind kind, int row) {
    if (row < 0 || row >= count(kind)) {
        services_.ui.message(text(4156));
        return false;
    }
    // An edit leaves work_ alone until panelOk, so cancelling it has nothing to restore, and a
    // snapshot from an earlier add must not be used.
    beforeAdd_.reset();
    fill(kind, row + 1, false);
    return true;
}

void ThermalBridgePresenter::panelOk() {
    if (!panel) return;
    const Panel& p = *panel;
    // Every figure is read first: one that is out of reach stores nothing.
    std::array<float, kDirections> amounts{};
    float value = 0, size = 0;
    // Pairs each typed text with the variable it fills, so that one loop checks them all. The text
    // pointers lead into panel, which must stay in place until the loop ends.
    std::vector<std::pair<const std::string*, float*>> fields{{&p.value, &value}, {&p.size, &size}};
    for (int d = 0; d < kDirections; ++d)
        fields.emplace_back(&p.amounts[static_cast<std::size_t>(d)], &amounts[static_cast<std::size_t>(d)]);
    for (auto& [t, v] : fields) {
        const double x = number(*t);
        // The negated comparison refuses NaN as well as figures beyond the limit in either
        // direction. Returning here keeps the panel open, which tells the caller that nothing was
        // stored.
        if (!(std::fabs(x) <= kLargestField)) {
            services_.ui.message(text(8474) + "\"" + *t + "\"", text(1980), MessageIcon::Critical);
            return;
        }
        *v = static_cast<float>(x);
    }
    const int n = p.number;
    switch (p.kind) {
        case BridgeKind::Point:
            work_.SetPoint_Bridge_Name(n, p.name);
            work_.SetPoint_Bridge_Uvalue(n, value);
            for (int d = 0; d < kDirections; ++d)
                work_.SetPoint_Bridge_NumberPerDirection(d, n, amounts[static_cast<std::size_t>(d)]);
            break;
        case BridgeKind::Linear:
            work_.SetLength_Bridge_Name(n, p.name);
            work_.SetLength_Bridge_Uvalue(n, value);
            work_.SetLength_Bridge_Length(n, size);
            for (int d = 0; d < kDirections; ++d)
                work_.SetLength_Bridge_NumberPerDirection(d, n, amounts[static_cast<std::size_t>(d)]);
            break;
        case BridgeKind::Area:
            work_.SetArea_Bridge_Name(n, p.name);
            work_.SetArea_Bridge_Uvalue(n, value);
            work_.SetArea_Bridge_Area(n, size);
            for (int d = 0; d < kDirections; ++d)
                work_.SetArea_Bridge_NumberPerDirection(d, n, amounts[static_cast<std::size_t>(d)]);
            break;
    }
    // Without the snapshot an added bridge can no longer be undone. p refers into panel, so the
    // panel is reset last.
    beforeAdd_.reset();
    panel.reset();
}

void ThermalBridgePresenter::panelCancel() {
    // Only a new bridge is rolled back. The whole model is restored, so the raised count and the
    // defaults go together.
    if (panel && panel->newData && beforeAdd_) work_ = *beforeAdd_;
    beforeAdd_.reset();
    panel.reset();
}

void ThermalBridgePresenter::remove(BridgeKind kind, int row) {
    // Row 0 is bridge 1. With no row chosen, -1 gives 0 and is turned away with a message.
    const int n = row + 1;
    if (n < 1 || n > count(kind)) {
        services_.ui.message(text(4154));
        return;
    }
    std::string name;
    switch (kind) {
        case BridgeKind::Point: name = work_.Point_Bridge_Name(n); break;
        case BridgeKind::Linear: name = work_.Length_Bridge_Name(n); break;
        case BridgeKind::Area: name = work_.Area_Bridge_Name(n); break;
    }
    // The question quotes both number and name, so the name is fetched beforehand. Any answer but
    // yes leaves work_ as it was.
    if (!services_.ui.yes(text(4153) + std::to_string(n) + text(4189) + name, {}, false)) return;
    std::int16_t done = 0;
    switch (kind) {
        case BridgeKind::Point: done = work_.Point_Bridge_Delete(n); break;
        case BridgeKind::Linear: done = work_.Length_Bridge_Delete(n); break;
        case BridgeKind::Area: done = work_.yk_Delete(n); break;
    }
    if (done == 0) services_.ui.message(text(4155));
}

// Worked out anew at each call from the owner's construction and the working copy.
UValueSummary ThermalBridgePresenter::summary() const { return SummarizeUValues(owner_.constructionInEditing(), work_); }

UValueSummary ThermalBridgePresenter::showSummary() {
    const UValueSummary s = summary();
    // The message comes on top of the result; the summary is returned even when AreaError is set.
    if (s.AreaError) services_.ui.message(text(4192));
    return s;
}

void ThermalBridgePresenter::ok() {
    // An open panel counts as cancelled, so a bridge that was added but not confirmed is gone
    // before the hand-over.
    if (panel) panelCancel();
    work_.Exist = included ? 1 : 0;
    // Comes after Exist is set and before the hand-over, so that the check sees the final state
    // and the owner gets its outcome.
    work_.CheckData();
    owner_.takeBridgeModel(work_);
}

bool ThermalBridgePresenter::confirmInputPrintout() {
    // With bridges present the answer is true without a question; the user is asked only when
    // there are none.
    if (HasBridges(work_)) return true;
    return services_.ui.ask(text(4389), text(4390), Buttons::YesNo, AnswerYes, MessageIcon::Question) == AnswerYes;
}

void ThermalBridgePresenter::announceTransfer(int which) {
    // Zero picks text 4190, and any other value picks 4191.
    services_.ui.message(text(which == 0 ? 4190 : 4191), "KD7", MessageIcon::Information);
}

}  // namespace kd7
