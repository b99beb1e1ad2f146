#include "settings/IniFile.h"

#include "platform/Numerics.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

bool KnownType(std::string_view t) {
    return t == "Integer" || t == "Long" || t == "Single" || t == "String" || t == "Boolean";
}

std::string SingleText(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    for (auto& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace

IniFile::IniFile(std::string text, CorruptQuestion ask) : text_(std::move(text)), ask_(std::move(ask)) {}

std::string IniFile::VersionLineText(std::int16_t version) {
    std::string s;
    s += static_cast<char>(static_cast<unsigned char>(version % 256));
    s += static_cast<char>(static_cast<unsigned char>(version / 256));
    s += "   Version of program:" + std::to_string(version);
    return s;
}

void IniFile::writeLine(std::string_view line) {
    text_.append(line);
    text_ += "\r\n";
}

bool IniFile::readLine(std::string& line) {
    if (atEnd()) return false;
    // A line ends at CR or CR LF; a lone LF stays in the line.
    auto cr = text_.find('\r', pos_);
    if (cr == std::string::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
    } else {
        line = text_.substr(pos_, cr - pos_);
        pos_ = cr + 1;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    return true;
}

int IniFile::readValue(std::string& value, bool& found) {
    found = false;
    if (atEnd()) return ask_ ? ask_() : 7;
    std::string line;
    readLine(line);
    auto tab = line.find('\t');
    if (tab == std::string::npos) return 1;
    auto tab2 = line.find('\t', tab + 1);
    value = line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    found = true;
    return 1;
}

int IniFile::field(std::string& value, int direction, std::string_view typeName, std::string_view fieldName) {
    if (!KnownType(typeName)) return 1;
    if (direction == 1) {
        writeLine(std::string(fieldName) + "\t" + value);
    } else if (direction == 2) {
        std::string t;
        bool found = false;
        int status = readValue(t, found);
        if (found) value = std::move(t);
        return status;
    }
    return 1;
}

int IniFile::field(std::int16_t& value, int direction, std::string_view typeName, std::string_view fieldName) {
    if (!KnownType(typeName)) return 1;
    if (direction == 1) {
        writeLine(std::string(fieldName) + "\t" + std::to_string(value));
    } else if (direction == 2) {
        std::string t;
        bool found = false;
        int status = readValue(t, found);
        if (found) value = CInt(Val(t));
        return status;
    }
    return 1;
}

int IniFile::field(std::int32_t& value, int direction, std::string_view typeName, std::string_view fieldName) {
    if (!KnownType(typeName)) return 1;
    if (direction == 1) {
        writeLine(std::string(fieldName) + "\t" + std::to_string(value));
    } else if (direction == 2) {
        std::string t;
        bool found = false;
        int status = readValue(t, found);
        if (found) value = CLng(Val(t));
        return status;
    }
    return 1;
}

int IniFile::field(float& value, int direction, std::string_view typeName, std::string_view fieldName) {
    if (!KnownType(typeName)) return 1;
    if (direction == 1) {
        writeLine(std::string(fieldName) + "\t" + SingleText(value));
    } else if (direction == 2) {
        std::string t;
        bool found = false;
        int status = readValue(t, found);
        if (found) value = CSng(Val(t));
        return status;
    }
    return 1;
}

int IniFile::field(bool& value, int direction, std::string_view typeName, std::string_view fieldName) {
    if (!KnownType(typeName)) return 1;
    if (direction == 1) {
        writeLine(std::string(fieldName) + "\t" + (value ? "True" : "False"));
    } else if (direction == 2) {
        std::string t;
        bool found = false;
        int status = readValue(t, found);
        if (found) value = (t == "True");
        return status;
    }
    return 1;
}

}  // namespace kd7
