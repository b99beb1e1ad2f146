/*
 * Lists the schedules held in a private copy of a schedule group and deletes from that copy, so
 * the project's group stays as it was until Commit copies the result back. Draw probes the
 * possible keys and stores a row with finished text for those that exist. The constructor,
 * SetTexts, Remove and RemoveAll end with Draw, which keeps rows and copy in step; a caller that
 * changes the group through Working() has to call it too.
 */
#include "settings/schedules/ScheduleList.h"

#include <utility>

namespace kd7 {

// A plain copy keeps every key, also room 0 and the heating units' kind -1,
// which a re-keyed copy would lose on OK.
ScheduleListModel::ScheduleListModel(const ShemaGrupp& project, ScheduleListFlags flags)
    : flags_(std::move(flags)), work_(project) {
    Draw();
}

void ScheduleListModel::SetTexts(kd7::Texts texts) {
    texts_ = std::move(texts);
    Draw();
}

std::string ScheduleListModel::KindText(int kind, const kd7::Texts& texts) {
    switch (kind) {
        case -1: return TextOrDefault(texts, 15506, "Minus Ett");
        case 0: return TextOrDefault(texts, 5555, "Fläkt");
        case 1: return TextOrDefault(texts, 2288, "Belysning");
        case 2: return TextOrDefault(texts, 2292, "Personer");
        case 3: return TextOrDefault(texts, 2296, "Maskiner");
        default: return {};
    }
}

std::string ScheduleListModel::Word(int n, const char* builtIn) const { return TextOrDefault(texts_, n, builtIn); }

// Without a weekend split a workday row names no day, while a weekend row is marked as an error.
// With loadWeekend set and several room types, lighting on a winter workday in room 4 reads
// "Belysning Vardag ,Vinter ,Rum 4 " in the built-in words.
std::string ScheduleListModel::RowText(int r, int s, int k, int d) const {
    std::string day;
    if (k >= 0) {
        const bool split = k == 0 ? flags_.fanWeekend : flags_.loadWeekend;
        if (split) day = " " + (d == 1 ? Word(8428, "Vardag") : Word(8429, "Helg")) + " ";
        else if (d == 2) day = " " + Word(15507, "ERROR Helg inte satt");
    }
    std::string season;
    if (k >= 1) {
        if (s == 2) season = "," + Word(2661, "Vinter") + " ";
        else if (flags_.separateSummer && flags_.separateSummer(d, k, r)) season = "," + Word(2662, "Sommar") + " ";
    }
    const std::string room =
        flags_.roomTypes > 1 ? "," + Word(9371, "Rum") + " " + std::to_string(r) + " " : std::string();
    std::string text = KindText(k, texts_) + day + season + room;
    if (!work_.FindShema(d, k, s, r)) text = TextWith(texts_, 15508, "Error %1", {text});
    return text;
}

void ScheduleListModel::Draw() {
    rows_.clear();
    for (int r = 0; r <= 100; ++r)
        for (int s = 1; s <= 2; ++s)
            for (int k = -1; k <= 3; ++k)
                for (int d = 1; d <= 2; ++d)
                    if (work_.ExistShema(d, k, s, r) > 0) rows_.push_back({r, s, k, d, RowText(r, s, k, d)});
}

// Row numbers are valid only until the next Draw: after a removal the later rows move up.
bool ScheduleListModel::Remove(int row, ShemaGruppMessages& msg) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    const ScheduleListRow x = rows_[static_cast<std::size_t>(row)];
    work_.RemoveShema(x.userDay, x.kind, x.season, x.room, msg);
    Draw();
    return true;
}

void ScheduleListModel::RemoveAll() {
    work_.RemoveShema_All();
    Draw();
}

}  // namespace kd7
