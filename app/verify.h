// quorvel --verify FILE…: every record re-judged, without a display.
#pragma once

#include <QStringList>

#include <cstdio>

// One summary line per file, then its findings, on `out`. 0 when every file agrees, 1 when
// any differs, 2 when any cannot be read or is no record; every file is checked either way.
int VerifyRecordFiles(const QStringList& paths, std::FILE* out = stdout);
