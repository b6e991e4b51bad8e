// The worksheet and the answer key of an assignment on paper: the page layout, drawn with
// QPainter on any paged device (a printer or a PDF writer), from the engine's exercises.
#pragma once

#include "assignment.h"
#include "formatting.h"
#include "generation.h"
#include "quantities.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// Letter where the territory uses it, A4 everywhere else. Qt's writers start at A4
// whatever the locale, so the program chooses.
QPageSize::PageSizeId PaperSizeFor(QLocale::Territory territory);
// The territory whose paper the user's pages take: LC_ALL, LC_PAPER, LANG as the system
// reads them, else the system locale's.
QLocale::Territory PaperTerritory();
// The page with the program's margins, on the user's paper.
QPageLayout SheetPageLayout(QPageSize::PageSizeId size = PaperSizeFor(PaperTerritory()));

enum class TSheetKind { Worksheet, AnswerKey };

// Exercise k of the assignment, as the window poses it with the same code.
struct TSheetExercise {
    int Number = 0;
    rlc::TExercise Exercise;
    rlc::TAnswers Answers;
};

std::vector<TSheetExercise> SheetExercises(const rlc::TAssignment& assignment);

// What one sheet shows: its exercises, the code, the number format, and the circuit
// pictures read from the data files.
struct TSheet {
    TSheetKind Kind = TSheetKind::Worksheet;
    QString Code; // as EncodeAssignment writes it
    std::vector<TSheetExercise> Exercises;
    rlc::TNumberFormat NumberFormat;
    rlc::TByCircuit<QImage> Pictures;

    Q_DECLARE_TR_FUNCTIONS(TSheet)
};

// The sheet of an assignment; throws std::runtime_error when a circuit picture it needs
// cannot be read from the working directory.
TSheet MakeSheet(TSheetKind kind, const rlc::TAssignment& assignment, const rlc::TNumberFormat& format);

struct TSheetPages {
    int PerPage = 0; // exercises on a full page
    int Pages = 0;
};
// How the exercises fall on the pages of `device`: whole exercises only, as many as fit.
TSheetPages PaginateSheet(const TSheet& sheet, QPagedPaintDevice& device);

// Draws the sheet on the device from its first page; std::runtime_error when the device
// cannot be painted on.
void DrawSheet(const TSheet& sheet, QPagedPaintDevice& device);

// The sheet as a PDF document on `layout`'s paper.
QByteArray SheetPdf(const TSheet& sheet, const QPageLayout& layout = SheetPageLayout());
