#pragma once
// The few shared routines the drawn building needs: angles with pi taken as
// 3.1416, the coordinate rounding of the sketch, and the byte strings of the
// tagged sections (the program's common ones). Kept in one place, so that the
// model reaches the common helpers through one door.
#include "platform/BinaryIO.h"
#include "base/Trigmetric.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7::sketch {

// The program's pi: every angle of the sketch turns with it.
inline constexpr double kPi = Trigmetric::Pi;

inline double DegToRad(double deg) { return Trigmetric::DegToRad(deg); }

// The value rounded to the sketch's coordinate step: steps 1, 0.1 ... 0.00001
// round to that many decimals, a step of 0 to one decimal (half away from
// zero), any other step to the nearest whole multiple of it.
float FormatCoordinate(float value, float step);

// True when v lies strictly between a and b, in either order.
inline bool Between(double v, double a, double b) { return Trigmetric::Between(v, a, b); }

// Tagged-section strings: one mapped byte per character, then a 0 byte.
// Texts are UTF-8 in memory and Windows-1252 in the file.
void WriteTagString(BinaryWriter& w, std::string_view text);
// Reads up to a 0 byte or the end of the data; the end ends the text.
std::string ReadTagString(BinaryReader& r);

// A damaged section reads out of step, and from the fault on every byte
// string looks like an unknown tag: the user is told of the first one of a
// section, not of each (a guard of 32767 would mean as many message boxes).
// A notice of the section reader, kept with its text number so that the
// caller says it in the user's language once the section is read whole.
struct WordedNotice {
    int text = 0;  // 0: a plain message, said as it stands
    std::string builtIn;
    std::array<std::string, 3> values;
    // A fault whose reason is the notice's %1, said in the caller's language.
    std::exception_ptr fault;
};

// The notice in the language of `texts`; without one, in its built-in words.
std::string NoticeIn(const WordedNotice& n, const Texts& texts);

// The dialogs a section is read with: nothing is shown while reading; the
// notices wait for the caller. No one is asked anything: each question takes
// its default.
class SectionNotices final : public UserDialogs {
public:
    void tell(WordedNotice n) { notices_.push_back(std::move(n)); }
    const std::vector<WordedNotice>& notices() const { return notices_; }
    const std::vector<std::pair<std::string, std::string>>& logs() const { return logs_; }

    std::optional<int> choose(std::string_view, std::string_view, const std::vector<std::string>&,
                              int defaultIndex) override {
        return defaultIndex;
    }
    std::optional<std::string> inputText(std::string_view, std::string_view, std::string_view text) override {
        return std::string(text);
    }
    std::unique_ptr<Progress> progress(std::string_view) override;
    std::optional<std::filesystem::path> chooseFile(const FileChoice&) override { return std::nullopt; }

private:
    void writeErrorLog(std::string_view where, std::string_view what) override {
        logs_.emplace_back(std::string(where), std::string(what));
    }
    void showMessage(std::string_view text, std::string_view, MessageIcon) override {
        notices_.push_back({0, std::string(text), {}, nullptr});
    }
    int askUser(std::string_view, std::string_view, Buttons, int defaultAnswer, MessageIcon) override {
        return defaultAnswer;
    }
    std::vector<WordedNotice> notices_;
    std::vector<std::pair<std::string, std::string>> logs_;
};

// The dialogs of the sketch editor with the user's language: the notices
// of the drawing (`Tell`) are said in it. Everything else is passed on.
class WordedDialogs final : public UserDialogs {
public:
    WordedDialogs(UserDialogs& inner, Texts texts) : inner_(inner), texts_(std::move(texts)) {}
    const Texts& texts() const { return texts_; }

    std::optional<int> choose(std::string_view text, std::string_view title, const std::vector<std::string>& options,
                              int defaultIndex) override {
        return inner_.choose(text, title, options, defaultIndex);
    }
    std::optional<std::string> inputText(std::string_view prompt, std::string_view title,
                                         std::string_view text) override {
        return inner_.inputText(prompt, title, text);
    }
    std::unique_ptr<Progress> progress(std::string_view title) override { return inner_.progress(title); }
    std::optional<std::filesystem::path> chooseFile(const FileChoice& choice) override {
        return inner_.chooseFile(choice);
    }

private:
    void writeErrorLog(std::string_view where, std::string_view what) override { inner_.logError(where, what); }
    void setBusyPointer(bool busy) override { inner_.busyPointer(busy); }
    void showMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
        inner_.message(text, title, icon);
    }
    int askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                MessageIcon icon) override {
        return inner_.ask(text, title, buttons, defaultAnswer, icon);
    }
    UserDialogs& inner_;
    Texts texts_;
};

// A notice: kept worded where the section is read through SectionNotices,
// said in the editor's language through WordedDialogs, and in the built-in
// words anywhere else.
void Tell(UserDialogs& ui, int text, const char* builtIn, std::array<std::string, 3> values = {});
// The same with the reason of the fault being handled as its %1 (call it
// in a catch block).
void TellFault(UserDialogs& ui, int text, const char* builtIn);

class UnknownTagNotice {
public:
    explicit UnknownTagNotice(UserDialogs& ui) : ui_(ui) {}
    // `tag`: the entry met.
    void report(const std::string& tag) {
        if (told_) return;
        told_ = true;
        Tell(ui_, 11061, "The drawn building holds an entry the program does not know: %1", {tag});
    }

private:
    UserDialogs& ui_;
    bool told_ = false;
};

}  // namespace kd7::sketch
