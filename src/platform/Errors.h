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

// A file could not be opened, read or written.
class FileError : public KD7Error {
public:
    using KD7Error::KD7Error;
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
