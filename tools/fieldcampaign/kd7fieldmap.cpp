// The field map of a saved project file, for the field campaign: where each
// record of the project file lies and the width of its fields, taken from
// the file format's own record table and writer, never guessed from bytes.
//
//   kd7fieldmap [--no-probe] <project.kd7> [<written.kd7>]
//
// With a second name, the project read is written there by the project
// writer, read again, and the map is that file's: the campaign changes the
// file whose every byte the writer placed. Prints one JSON object: whether
// the mapped file is exactly what the writer writes for the project it
// holds (then the record ends apply to it), each
// record's number, type (S I L D T, "section" or "-"), holdings and byte
// range, and, for records of mixed types, the Singles the reader checks,
// found by placing a value that is no number at each byte and asking the
// reader where it refused (not with --no-probe, which leaves them out).
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        q += c;
    }
    return q + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    const bool probe = !(argc > 1 && std::strcmp(argv[1], "--no-probe") == 0);
    if (!probe) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: kd7fieldmap [--no-probe] <project.kd7> [<written.kd7>]\n");
        return 1;
    }
    kd7::HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    auto session = kd7::MakeHeadlessSession(o);
    kd7::ProjectFileContext ctx{session->services().settings, session->services().ui, session->services().text,
                                nullptr, nullptr, argv[1]};
    kd7::Bytes file;
    kd7::KD7module project;
    try {
        file = kd7::ReadFileBytes(argv[1]);
        kd7::ReadProjectBody(file, project, ctx);
        if (argc == 3) {
            kd7::KD7module written = project;
            kd7::ApplySaveRules(written);
            ctx.projectPath = argv[2];
            kd7::WriteFileAtomic(argv[2], kd7::WriteProjectBody(written, ctx));
            file = kd7::ReadFileBytes(argv[2]);
            kd7::KD7module fresh;
            project = std::move(fresh);
            kd7::ReadProjectBody(file, project, ctx);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kd7fieldmap: %s: %s\n", argv[1], e.what());
        return 2;
    }
    kd7::KD7module written = project;
    kd7::ApplySaveRules(written);
    const kd7::Bytes again = kd7::WriteProjectBody(written, ctx);
    const std::vector<std::size_t> ends = kd7::ProjectRecordEnds(written, ctx);
    const bool same = again == file;
    std::size_t differ = 0;
    while (differ < file.size() && differ < again.size() && file[differ] == again[differ]) ++differ;
    std::printf("{\"size\": %zu, \"as_written\": %s, \"written_size\": %zu, \"first_difference\": %zu, "
                "\"records_end\": %zu, \"records\": [\n",
                file.size(), same ? "true" : "false", again.size(), differ, ends.empty() ? 0 : ends.back());
    const auto rows = kd7::ProjectRecords();
    std::size_t start = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::size_t end = ends[i];
        std::printf("%s{\"n\": %d, \"type\": %s, \"holds\": %s, \"start\": %zu, \"end\": %zu", i ? ",\n" : "",
                    row.number, Quoted(row.type).c_str(), Quoted(row.holds).c_str(), start, end);
        const std::string type = row.type;
        // The horizon tables (some 150 kB each) would take minutes: they are
        // marked not probed.
        constexpr std::size_t kMostProbed = 32768;
        const bool mixed = type != "S" && type != "I" && type != "L" && type != "D" && type != "T";
        if (mixed && end - start > kMostProbed) std::printf(", \"probed\": false");
        if (probe && same && mixed && end > start + 3 && end - start <= kMostProbed) {
            // The Singles of a mixed record: where a value that is no number
            // is refused at its own byte.
            std::printf(", \"singles\": [");
            bool first = true;
            for (std::size_t at = start; at + 4 <= end; ++at) {
                kd7::Bytes bad = file;
                const std::uint8_t nan[4] = {0x00, 0x00, 0xC0, 0x7F};
                std::memcpy(bad.data() + at, nan, 4);
                kd7::KD7module scratch;
                try {
                    kd7::ReadProjectBody(bad, scratch, ctx);
                } catch (const std::exception& e) {
                    const std::string told = e.what();
                    if (told.find("at byte " + std::to_string(at) + ",") != std::string::npos ||
                        told.find("at byte " + std::to_string(at) + " ") != std::string::npos) {
                        std::printf("%s%zu", first ? "" : ", ", at);
                        first = false;
                        at += 3;
                    }
                }
            }
            std::printf("]");
        }
        std::printf("}");
        start = end;
    }
    std::printf("\n]}\n");
    return 0;
}
