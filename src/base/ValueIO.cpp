/*
 * Sends a value to the encoding that fits the pointer type held in the ValueRef. ValueIO picks the
 * direction from a word and knows four types; AnalysisValueIO picks it from a mode number and also
 * takes Long, Date and objects. An object gets the same mode and file through FileHandler, where
 * it can file its own fields in turn. A type that is not handled moves no bytes and only raises a
 * message.
 */
#include "base/ValueIO.h"

#include "base/FileModeError.h"
#include "base/TextFields.h"
#include "base/Texts.h"
#include "platform/Errors.h"

namespace kd7 {

BinaryWriter& ValueFile::writer() {
    if (!out_) BadFileMode();
    return *out_;
}

BinaryReader& ValueFile::reader() {
    if (!in_) BadFileMode();
    return *in_;
}

// The names stand in the order of the alternatives in ValueRef, since the index picks them. A new
// alternative needs its name at the same place, or the lookup runs past the array or shows the
// wrong type.
std::string ValueTypeName(const ValueRef& value) {
    static constexpr const char* kNames[] = {"Integer", "Long", "Single", "String", "Boolean", "Double", "Date",
                                             "TotalAnalysÅtgärdClass"};
    return kNames[value.index()];
}

namespace Global {

void ValueIO(ValueFile& file, std::string_view direction, ValueRef value, UserDialogs& ui) {
    // The comparison is exact: "read" in small letters writes, which on a file open for reading
    // ends in BadFileMode.
    if (direction == "Read") {
        // Each branch must read the width that the matching branch below writes, or every later
        // value is shifted. For a Boolean any word other than 0 counts as true.
        if (auto p = std::get_if<std::int16_t*>(&value)) **p = file.reader().i16();
        else if (auto b = std::get_if<bool*>(&value)) **b = file.reader().i16() != 0;
        else if (auto s = std::get_if<std::string*>(&value)) **s = ReadCodedString(file.reader());
        else if (auto f = std::get_if<float*>(&value)) **f = file.reader().f32();
        else ui.message(TextWith(file.texts(), 14008, "Read value type %1", {ValueTypeName(value)}));
        return;
    }
    // The variant holds exactly one pointer type, so the order of these tests does not change the
    // result.
    if (auto p = std::get_if<std::int16_t*>(&value)) file.writer().i16(**p);
    else if (auto b = std::get_if<bool*>(&value)) file.writer().boolean16(**b);
    else if (auto s = std::get_if<std::string*>(&value)) WriteCodedString(file.writer(), **s);
    else if (auto f = std::get_if<float*>(&value)) file.writer().f32(**f);
    else ui.message(TextWith(file.texts(), 14009, "Save value type %1", {ValueTypeName(value)}));
}

void AnalysisValueIO(std::int16_t mode, ValueFile& file, ValueRef value, UserDialogs& ui) {
    // Modes other than 0 and 1 fall through both branches without a message. In either mode a
    // plain Double is the one type that is reported; a Date travels as its eight-byte serial.
    if (mode == 1) {
        if (auto p = std::get_if<std::int16_t*>(&value)) **p = file.reader().i16();
        else if (auto f = std::get_if<float*>(&value)) **f = file.reader().f32();
        else if (auto l = std::get_if<std::int32_t*>(&value)) **l = file.reader().i32();
        else if (auto s = std::get_if<std::string*>(&value)) **s = ReadCodedString(file.reader());
        else if (auto b = std::get_if<bool*>(&value)) **b = file.reader().i16() != 0;
        else if (auto d = std::get_if<DateValue*>(&value)) (*d)->serial = file.reader().f64();
        else if (auto o = std::get_if<AnalysisFiled*>(&value)) (*o)->FileHandler(mode, file);
        else ui.message(TextWith(file.texts(), 14010, "When loading, can't at the moment handel type %1", {ValueTypeName(value)}));
    } else if (mode == 0) {
        // Takes the same types as the load branch, so one sequence of calls in a FileHandler
        // serves both directions.
        if (auto p = std::get_if<std::int16_t*>(&value)) file.writer().i16(**p);
        else if (auto f = std::get_if<float*>(&value)) file.writer().f32(**f);
        else if (auto l = std::get_if<std::int32_t*>(&value)) file.writer().i32(**l);
        else if (auto s = std::get_if<std::string*>(&value)) WriteCodedString(file.writer(), **s);
        else if (auto b = std::get_if<bool*>(&value)) file.writer().boolean16(**b);
        else if (auto d = std::get_if<DateValue*>(&value)) file.writer().f64((*d)->serial);
        else if (auto o = std::get_if<AnalysisFiled*>(&value)) (*o)->FileHandler(mode, file);
        else ui.message(TextWith(file.texts(), 14011, "When saving, can't at the moment handel type %1", {ValueTypeName(value)}));
    }
}

}  // namespace Global
}  // namespace kd7
