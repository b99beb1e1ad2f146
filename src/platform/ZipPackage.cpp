/*
 * Reads a zip archive held in memory through libzip and works out the part names its relationships
 * point to. The constructor opens the archive and fills two parallel vectors, names and entry
 * numbers, which Unpack reads at the same position. Unpack adds what it reads to a total shared by
 * its calls, so the limit on the whole package holds however many parts are asked for. Failures go
 * through `refuse`, which has to throw.
 */
#include "platform/ZipPackage.h"

#include "platform/OfficeLibraries.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace kd7 {

struct PackageParts::Zip {
    zip_t* zip = nullptr;
    ~Zip() {
        if (zip) ZipLibrary().zip_discard(zip);
    }
};

PackageParts::PackageParts(const Bytes& bytes, const PackageRefusal& refuse) : zip_(std::make_unique<Zip>()) {
    // `refuse` throws; the returns after it only keep the compiler sure of that.
    zip_error_t err;
    ZipLibrary().zip_error_init(&err);
    // The 0 leaves the buffer with the caller: libzip reads from it in place and does not free it.
    zip_source_t* src = ZipLibrary().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (!src) {
        ZipLibrary().zip_error_fini(&err);
        refuse({11244, "it cannot be read"}, {});
        return;
    }
    zip_->zip = ZipLibrary().zip_open_from_source(src, ZIP_RDONLY, &err);
    ZipLibrary().zip_error_fini(&err);
    if (!zip_->zip) {
        // After a failed open the source still belongs to this code; after a successful one the
        // archive owns it, and zip_discard releases both.
        ZipLibrary().zip_source_free(src);
        refuse({11245, "it is no package"}, {});
        return;
    }
    const zip_int64_t n = ZipLibrary().zip_get_num_entries(zip_->zip, 0);
    if (n > kPackageMaxParts) refuse({11246, "it holds too many parts"}, {});
    std::set<std::string> seen;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        ZipLibrary().zip_stat_init(&st);
        if (ZipLibrary().zip_stat_index(zip_->zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            refuse({11247, "a part cannot be read"}, {});
            return;
        }
        std::string name = st.name;
        if (name.empty() || name.back() == '/') continue;  // folders
        if (!seen.insert(name).second) refuse({11248, "%1 is there twice"}, name);
        // The stated size may be absent or untrue, so Unpack also counts the bytes it really gets.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > kPackageMaxPart) refuse({11220, "%1 is too large"}, name);
        names_.push_back(std::move(name));
        // Skipped folders make part and entry numbers differ: with entries "a/" and "a/b.xml",
        // part 0 is entry 1.
        index_.push_back(static_cast<std::uint64_t>(i));
    }
}

PackageParts::~PackageParts() = default;

std::string PackageParts::Unpack(std::size_t part, const PackageRefusal& refuse) {
    const std::string& name = names_.at(part);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(ZipLibrary().zip_fopen_index(zip_->zip, index_[part], 0), ZipLibrary().zip_fclose);
    if (!f) {
        refuse({11221, "%1 cannot be opened"}, name);
        return {};
    }
    // Read straight into the text, sized from what the package declares
    // (never beyond the limits, nor beyond what deflate could make of the
    // stored bytes), so that a large sheet is not copied through a buffer
    // and grown step by step.
    std::uint64_t hint = 4096;
    zip_stat_t st;
    ZipLibrary().zip_stat_init(&st);
    if (ZipLibrary().zip_stat_index(zip_->zip, index_[part], 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        hint = st.size;
        // With 100 stored bytes the hint is at most 103264, whatever size the entry states.
        if (st.valid & ZIP_STAT_COMP_SIZE) hint = std::min<std::uint64_t>(hint, st.comp_size * 1032 + 64);
    }
    // The extra byte leaves room for the final read that returns 0, so a correctly stated size
    // needs no growth. It also lets `length` pass kPackageMaxPart by one, which is how an
    // oversized part is noticed.
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(hint, kPackageMaxPart) + 1), '\0');
    std::size_t length = 0;
    for (;;) {
        // Without a stated size the buffer goes from 4097 to 8194 bytes and so on. A buffer filled
        // at its greatest size has already been refused below, so zip_fread is not asked for zero
        // bytes.
        if (length == text.size()) text.resize(std::min<std::size_t>(text.size() * 2, kPackageMaxPart + 1));
        const zip_int64_t got = ZipLibrary().zip_fread(f.get(), text.data() + length, text.size() - length);
        if (got < 0) refuse({11222, "%1 is damaged"}, name);
        if (got <= 0) break;
        length += static_cast<std::size_t>(got);
        unpacked_ += static_cast<std::uint64_t>(got);
        // A part unpacked twice counts twice towards the total.
        if (length > kPackageMaxPart || unpacked_ > kPackageMaxTotal) refuse({11220, "%1 is too large"}, name);
    }
    text.resize(length);
    return text;
}

std::vector<std::pair<std::string, std::string>> ReadPackageParts(const Bytes& bytes, const PackageRefusal& refuse) {
    PackageParts package(bytes, refuse);
    std::vector<std::pair<std::string, std::string>> parts;
    parts.reserve(package.names().size());
    for (std::size_t k = 0; k < package.names().size(); ++k) parts.emplace_back(package.names()[k], package.Unpack(k, refuse));
    return parts;
}

std::string_view LocalName(const char* name) {
    std::string_view s = name;
    const auto colon = s.find(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

std::string PartFolder(const std::string& part) {
    const auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string PartRels(const std::string& part) {
    const auto slash = part.rfind('/');
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return PartFolder(part) + "_rels/" + file + ".rels";
}

// Folder "xl/worksheets/" with target "../media/a.png" gives "xl/media/a.png": ".." drops
// "worksheets".
std::optional<std::string> ResolvePart(const std::string& folder, const std::string& target) {
    if (target.find("://") != std::string::npos) return std::nullopt;
    // A leading '/' counts from the package's top; otherwise `folder` must end in '/', as
    // PartFolder returns it, or be empty.
    const std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    std::stringstream ss(path);
    for (std::string seg; std::getline(ss, seg, '/');) {
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") {
            if (segments.empty()) return std::nullopt;
            segments.pop_back();
        } else {
            segments.push_back(seg);
        }
    }
    if (segments.empty()) return std::nullopt;
    std::string out;
    for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    // The length test comes first because the subtraction would wrap around for a tail longer than
    // `s`.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace kd7
