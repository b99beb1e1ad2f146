#pragma once
// The parts of an office package (a zip of XML parts: .docx, .xlsx) read
// whole into memory, with the limits that keep a small compressed file from
// unpacking into all of memory, and the part-name rules the packages share.

#include "platform/BinaryIO.h"
#include "platform/TextFill.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

inline constexpr std::uint64_t kPackageMaxPart = 64u << 20;
inline constexpr std::uint64_t kPackageMaxTotal = 256u << 20;
inline constexpr std::int64_t kPackageMaxParts = 10000;

// Every part (name, bytes) in the package's order; folders are skipped.
// A damaged package, a part that is there twice or one over the limits
// calls `refuse` with the reason (a language text whose %1 is `part`),
// which must throw.
using PackageRefusal = std::function<void(TextPiece why, const std::string& part)>;
std::vector<std::pair<std::string, std::string>> ReadPackageParts(const Bytes& bytes, const PackageRefusal& refuse);

// The same package's parts listed (with the same refusals of the package
// and of a part's stated size) and each unpacked only when asked, with the
// same limits on what is unpacked. `bytes` must outlive the reader.
class PackageParts {
public:
    PackageParts(const Bytes& bytes, const PackageRefusal& refuse);
    PackageParts(const PackageParts&) = delete;
    PackageParts& operator=(const PackageParts&) = delete;
    ~PackageParts();

    // The part names in the package's order.
    const std::vector<std::string>& names() const { return names_; }
    std::string Unpack(std::size_t part, const PackageRefusal& refuse);

private:
    struct Zip;
    std::unique_ptr<Zip> zip_;
    std::vector<std::string> names_;
    std::vector<std::uint64_t> index_;  // each part's entry in the archive
    std::uint64_t unpacked_ = 0;       // bytes unpacked so far
};

// "sheet" of "x:sheet".
std::string_view LocalName(const char* name);
// "word/" of "word/document.xml", "" at the top.
std::string PartFolder(const std::string& part);
// "word/_rels/document.xml.rels" of "word/document.xml".
std::string PartRels(const std::string& part);
// A relationship's target as a part name; nothing when it leaves the package.
std::optional<std::string> ResolvePart(const std::string& folder, const std::string& target);
bool EndsWith(std::string_view s, std::string_view tail);

}  // namespace kd7
