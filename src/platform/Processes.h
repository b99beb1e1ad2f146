#pragma once
// The processes of this program as files name them: the running one's id,
// and whether the process of an id a file names is gone (a writer killed, an
// instance that ended without cleaning up).
namespace kd7 {

int ThisProcessId();
// True only when no process of the id exists; a live one, or one of
// another user (which cannot be asked), is not gone.
bool ProcessIsGone(int pid);

}  // namespace kd7
