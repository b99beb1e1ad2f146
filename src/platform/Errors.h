#pragma once
// Error types of the core. An error is thrown where it is met and caught by
// the procedure that reports it to the user (see ErrorReport.h); nothing
// escapes main or the Qt event loop.
#include <stdexcept>
#include <string>

namespace kd7 {

class KD7Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a file could not be opened, read or written: what the user is told
// (the file layer has a text for each), beside the error's own words.
enum class FileFault {
    Other,         // the error's own words say it
    Missing,       // the file or a folder of its name does not exist
    NotRegular,    // a folder, a device or a named pipe
    NoPermission,  // the permissions of the file or its folder refuse it
    ReadOnly,      // the file's permissions say it is not to be written
    NameTooLong,
    TooManyLinks,  // symbolic links in a loop
    TooLarge,      // larger than any file of its kind can be
    NoSpace,       // the disk (or the user's quota) is full
};

// A file could not be opened, read or written.
class FileError : public KD7Error {
public:
    explicit FileError(const std::string& what, FileFault fault = FileFault::Other) : KD7Error(what), fault_(fault) {}
    FileFault fault() const { return fault_; }

private:
    FileFault fault_;
};

// A file was read but its content is not what the format says
// (truncated, wrong marker, count out of range).
class FormatError : public KD7Error {
public:
    using KD7Error::KD7Error;
};

// A number does not fit the type it is converted to ("Overflow").
class RangeError : public KD7Error {
public:
    using KD7Error::KD7Error;
};

// The user stopped a long operation.
class Cancelled : public KD7Error {
public:
    Cancelled() : KD7Error("Cancelled") {}
};

}  // namespace kd7
