#pragma once
// The processes of this program as files name them: the running one's id,
// and whether the process of an id a file names is gone (a writer killed, an
// instance that ended without cleaning up).
#include <string>

namespace kd7 {

int ThisProcessId();
// True only when no process of the id exists; a live one, or one of
// another user (which cannot be asked), is not gone.
bool ProcessIsGone(int pid);

// What tells the process of an id from a later one given the same id after
// it ended (ids are reused, and start again after a reboot): its start time
// since boot and the boot's id. Empty when it cannot be read (no such
// process).
std::string ProcessIdentity(int pid);
// True when the process whose identity was `identity` has ended: no
// process of the id, or one of another identity (the id reused). An empty
// `identity` (a record without one) asks only about the id.
bool ProcessIsGone(int pid, const std::string& identity);

}  // namespace kd7
