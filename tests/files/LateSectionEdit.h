#pragma once
// Project-file tests that damage or drop one late section: the file with the
// section's body replaced, and the body as filed.
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace kd7 {
namespace {

// Where the body of late section `name` starts in `file`, and its length;
// nullopt (and a test failure) when the file has no such section.
[[maybe_unused]] std::optional<std::pair<Bytes::const_iterator, std::int32_t>> LateSectionBodyAt(const Bytes& file,
                                                                                                 const char* name) {
    BinaryWriter tag;
    WriteTagString(tag, name);
    const auto at = std::search(file.begin(), file.end(), tag.data().begin(), tag.data().end());
    const auto left = file.end() - at;
    if (at == file.end() || at - file.begin() < 4 ||
        left < static_cast<std::ptrdiff_t>(tag.data().size()) + 4) {
        ADD_FAILURE() << "no section " << name;
        return std::nullopt;
    }
    const auto bodyAt = at + static_cast<std::ptrdiff_t>(tag.data().size());
    const Bytes length(bodyAt, bodyAt + 4);  // the reader keeps a reference
    BinaryReader r(length);
    const std::int32_t n = r.i32();
    if (n < 0 || file.end() - (bodyAt + 4) < n) {
        ADD_FAILURE() << "section " << name << " is longer than the file";
        return std::nullopt;
    }
    return std::make_pair(bodyAt + 4, n);
}

// The file with section `name` replaced by `body` at the file's end (none:
// left out).
[[maybe_unused]] Bytes WithSectionBody(const Bytes& file, const char* name, const std::optional<Bytes>& body) {
    const auto found = LateSectionBodyAt(file, name);
    if (!found) return file;
    BinaryWriter tag;
    WriteTagString(tag, name);
    const auto start = found->first - 4 - static_cast<std::ptrdiff_t>(tag.data().size()) - 4;  // the stamp
    Bytes out(file.begin(), start);
    out.insert(out.end(), found->first + found->second, file.end());
    if (body) {
        BinaryWriter w;
        w.f32(kLateSectionStamp);
        WriteTagString(w, name);
        w.i32(static_cast<std::int32_t>(body->size()));
        w.bytes(body->data(), body->size());
        out.insert(out.end(), w.data().begin(), w.data().end());
    }
    return out;
}

// The body of section `name` as filed.
[[maybe_unused]] Bytes SectionBody(const Bytes& file, const char* name) {
    const auto found = LateSectionBodyAt(file, name);
    if (!found) return {};
    return Bytes(found->first, found->first + found->second);
}

// A number that is none or beyond any stored quantity refuses the whole
// file, naming the section, as the records refuse theirs.
[[maybe_unused]] void ExpectRefusedBySection(const Bytes& file, const char* name, ProjectFileContext& ctx) {
    KD7module scratch;
    try {
        ReadProjectBody(file, scratch, ctx);
        ADD_FAILURE() << "read";
    } catch (const KD7Error& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("The section \"") + name + "\": The number at byte"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace kd7
