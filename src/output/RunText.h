#pragma once
// The run as text, as kd7calc prints it and the result window's "Save as
// text" writes it: one writer, so that the two files are one file.
#include "base/Texts.h"
#include "output/CalculationSummary.h"

#include <string>

namespace kd7 {

struct KD7module;

// The project's name on the text's first line: its file's name without the
// folder it lies in (where the project lies is no figure of the run, and a
// folder path named the user's disk in a file handed over). A name that is
// no path stays as it is.
std::string ProjectNameOfFile(const std::string& file);

// The summary, then the regulation check of the same run (a run that is
// not current has no check).
std::string RunWholeText(const CalculationSummary& summary, const KD7module& p, const Texts& tx);

}  // namespace kd7
