// The user's number format, read from a locale once at start-up.
#pragma once

#include "formatting.h"

class QLocale;

// First character of the decimal point and of the group separator; "." and "," where the
// locale gives none.
rlc::TNumberFormat NumberFormatOf(const QLocale& locale);
