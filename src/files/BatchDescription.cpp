#include "files/BatchDescription.h"

#include "base/FieldFile.h"
#include "base/IniField.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <functional>

namespace kd7 {

namespace {

// A batch file that cannot be taken as it stands: the line it stopped at.
struct Damaged {
    int text;
    const char* builtIn;
    int line;
};

constexpr const char* kHeaderKeys[6] = {"FileType",     "FileDate",      "ProgramVersion", "ProgramVersionSub",
                                        "LSumArea.value", "SumArea.Text"};
constexpr const char* kHeaderValues[6] = {kBatchFileType, "00:00:00", "KD70701", "0", "0", "0"};

// One walk over the fields for writing and reading: the field order lives
// here only.
void Walk(BatchTable& t, const std::function<void(Global::FieldRef, const char*, const std::string&)>& field) {
    for (int i = 0; i < 6; ++i) {
        std::string value = kHeaderValues[i];
        field(&value, "String", kHeaderKeys[i]);
    }
    field(&t.Bv_ZonAntalArea, "Integer", "Bv_ZonAntalArea");
    field(&t.Bv_ZonAntalTime, "Integer", "Bv_ZonAntalTime");
    const int areas = static_cast<int>(t.Bv_ZonAntalArea);
    const int times = t.Bv_ZonAntalTime;
    for (int a = 0; a <= areas; ++a)
        for (int ti = 0; ti <= times; ++ti) {
            BatchFileEntry& e = t.Bv_BatchFiler(ti, a);  // RangeError beyond the table
            const std::string key = "Bv_BatchFiler(" + std::to_string(ti) + "," + std::to_string(a) + ")";
            field(&e.Filname, "String", key + ".Filname");
            field(&e.AreaSort, "Integer", key + ".AreaSort");
            field(&e.Area, "Single", key + ".Area");
            field(&e.TimeSort, "Integer", key + ".TimeSort");
            field(&e.Time, "Single", key + ".Time");
            field(&e.Satt, "Integer", key + ".Satt");
            field(&e.FileId, "String", key + ".FileId");
            field(&e.TotArea, "Single", key + ".TotArea");
        }
}

}  // namespace

BatchTable DefaultBatchTable() {
    BatchTable t;
    t.Bv_ZonAntalTime = 2;
    t.Bv_ZonAntalArea = 1;
    for (int i = 1; i <= 6; ++i) {
        t.Bv_BatchFiler(i, 0).Time = 0;
        t.Bv_BatchFiler(i, 0).TimeSort = 0;
    }
    t.Bv_BatchFiler(1, 0).Time = 5;
    t.Bv_BatchFiler(2, 0).Time = 2;
    for (int i = 1; i <= 10; ++i) {
        t.Bv_BatchFiler(0, i).Area = 100;
        t.Bv_BatchFiler(0, i).AreaSort = 0;
    }
    return t;
}

std::string WriteBatchDescription(const BatchTable& table) {
    BatchTable t = table;
    FieldFile out(TextEncoding::Cp1252);
    // The count is written as the whole number it holds.
    Walk(t, [&](Global::FieldRef v, const char*, const std::string& key) {
        std::string text;
        if (auto* f = std::get_if<float*>(&v); f && *f == &t.Bv_ZonAntalArea)
            text = std::to_string(static_cast<int>(**f));
        else
            text = Global::FieldText(v);
        out.writeLine(key + "\t" + text);
    });
    return out.bytes();
}

bool IsBatchDescription(std::string_view bytes) {
    constexpr std::string_view head = "FileType\t";
    return bytes.substr(0, head.size()) == head;
}

BatchReadResult ReadBatchDescription(std::string_view bytes, BatchTable& table, const Texts& texts) {
    const auto refused = [&](int text, const char* builtIn, int line) {
        return BatchReadResult{false, TextOrDefault(texts, 11170, "Kan ej läsa samkörningsfilen: ") +
                                          TextWith(texts, text, builtIn, {std::to_string(line)})};
    };
    if (!IsBatchDescription(bytes)) return refused(11171, "filen är inte en beskrivning av en samkörning.", 0);
    BatchTable copy = table;
    ScriptedUserDialogs quiet;  // InfoOf only speaks for a Double, which no field is
    const Global::FieldContext ctx{quiet, {}};
    try {
        FieldFile in = FieldFile::FromBytes(std::string(bytes));
        int line = 0;
        Walk(copy, [&](Global::FieldRef v, const char*, const std::string&) {
            ++line;
            if (in.atEnd()) throw Damaged{11172, "filen slutar vid rad %1.", line};
            const std::string text = in.readLine();
            const std::size_t tab = text.find('\t');
            if (tab == std::string::npos) throw Damaged{11173, "rad %1 saknar sitt värde.", line};
            if (auto* f = std::get_if<float*>(&v); f && *f == &copy.Bv_ZonAntalArea) {
                std::int16_t n = 0;
                Global::InfoOf(&n, std::string_view(text).substr(tab + 1), ctx);
                **f = n;
            } else {
                Global::InfoOf(v, std::string_view(text).substr(tab + 1), ctx);
            }
        });
    } catch (const Damaged& e) {
        return refused(e.text, e.builtIn, e.line);
    } catch (const RangeError&) {
        return refused(11174, "ett tal eller antal ligger utanför sina gränser.", 0);
    }
    table = std::move(copy);
    return {true, {}};
}

void CopyBatchFiles(BatchTable& target, const BatchTable& source) {
    for (int a = 0; a <= 10; ++a)
        for (int t = 0; t <= 7; ++t) target.Bv_BatchFiler(t, a) = source.Bv_BatchFiler(t, a);
}

}  // namespace kd7
