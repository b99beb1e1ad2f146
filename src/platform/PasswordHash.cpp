#include "platform/PasswordHash.h"

#include "platform/Errors.h"
#include "platform/OfficeLibraries.h"

namespace kd7 {

PasswordHashLimits PasswordHashLimits::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}
PasswordHashLimits PasswordHashLimits::Minimal() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::string HashPassword(std::string_view plain, const PasswordHashLimits& limits) {
    if (SodiumLibrary().sodium_init() < 0) throw KD7Error("The password library could not start");
    char out[crypto_pwhash_STRBYTES];
    if (SodiumLibrary().crypto_pwhash_str(out, plain.data(), plain.size(), limits.opslimit, limits.memlimit) != 0)
        throw KD7Error("Out of memory");
    return out;
}

bool VerifyPassword(const std::string& hash, std::string_view typed) {
    if (SodiumLibrary().sodium_init() < 0) return false;
    return SodiumLibrary().crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace kd7
