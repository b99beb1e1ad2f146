#pragma once
// What a printout of the result window does after one of its steps failed
// and the user answered the error box (Abort, Retry, Ignore). Abort ends the
// printout, never the program: the user's unsaved project stays open.
#include "platform/UserDialogs.h"

namespace kd7 {

enum class PrintoutRecovery {
    EndPrintout,  // clean up (diagram type back, no active print, default pointer) and stop
    RetryStep,    // run the failed step again
};

// `failedStep` is the printout step 2..9 that failed. Retry repeats the
// printout proper (steps 7 to 9); before it (steps 2 to 6) it ends as Ignore does.
inline PrintoutRecovery OnPrintoutError(int answer, int failedStep) {
    if (answer == AnswerRetry && failedStep >= 7 && failedStep <= 9) return PrintoutRecovery::RetryStep;
    return PrintoutRecovery::EndPrintout;
}

}  // namespace kd7
