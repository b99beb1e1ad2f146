#pragma once
// Salted, deliberately slow password hashes (Argon2 through libsodium, the
// only place that includes it), kept as the library's self-describing text.
#include <cstddef>
#include <string>
#include <string_view>

namespace kd7 {

// Work limits of the hash; tests use the smallest.
struct PasswordHashLimits {
    unsigned long long opslimit;
    std::size_t memlimit;
    static PasswordHashLimits Interactive();
    static PasswordHashLimits Minimal();
};

// The hash of `plain` with a fresh salt. Throws KD7Error when the library
// cannot start or runs out of memory.
std::string HashPassword(std::string_view plain, const PasswordHashLimits& limits);
// Whether `typed` is the password of `hash`; false for anything unreadable.
bool VerifyPassword(const std::string& hash, std::string_view typed);

}  // namespace kd7
