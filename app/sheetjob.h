// --worksheet and --answers: the pages of an assignment written as PDF files, with no
// window and no display.
#pragma once

#include "commandline.h"
#include "formatting.h"

// Chooses the offscreen platform for the job unless the user named one: the pages need
// fonts, never a display. Call it before the application object exists.
void UseOffscreenPlatformForSheets();

// Writes the files the command line names; 0 when all are written, 1 with the reason on
// standard error otherwise.
int WriteSheets(const TCommandLine& options, const rlc::TNumberFormat& format);
