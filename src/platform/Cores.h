#pragma once
// The processor cores the program may run on.

namespace kd7 {

// The cores this process may run on now (its affinity: a machine's cores
// less those a `taskset` or a container leaves it), at least 1.
unsigned UsableCores();

}  // namespace kd7
