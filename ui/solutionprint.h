// The worked solution on paper: its heading, note, table, footnote, curve and the curve's
// note, on as many pages as it needs; a row of the table never crosses a page.
#pragma once

#include "exerciseonscreen.h"
#include "formatting.h"

#include <QByteArray>
#include <QPageLayout>

class QPagedPaintDevice;

// From the exercise alone, as the window shows it; std::runtime_error when the device
// cannot be painted on.
void DrawSolution(const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format, QPagedPaintDevice& device);
QByteArray SolutionPdf(const rlc::TExerciseOnScreen& exercise, const rlc::TNumberFormat& format,
                       const QPageLayout& layout);
