// quorvel --class-book FILE --import RECORD… and --summary, without a display.
#pragma once

#include "commandline.h"

#include <cstdio>

// The exit status of --verify: 0 all agree, 1 any record edited, 2 any file refused or the
// book unusable.
int RunClassBook(const TCommandLine& options, std::FILE* out = stdout, std::FILE* err = stderr);
