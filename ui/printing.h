// Pages to a printer or to a PDF file the user chooses: the print dialog and the file
// dialog behind seams, and every PDF written through the guard of ui/filewrite.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QMenu;
class QPagedPaintDevice;
class QPrintDialog;
class QWidget;

// Shows the print dialog modally; true when the user prints. Tests replace it.
using TPrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;
TPrintDialogRunner& PrintDialogRunner();

// Asks for the PDF file to write; empty when the user cancels. Tests replace it.
using TPdfFileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;
TPdfFileChooser& PdfFileChooser();

struct TPrintJob {
    QString Title; // of the dialogs and of a failure's report
    std::function<void(QPagedPaintDevice&)> Draw;
    std::function<QByteArray(const QPageLayout&)> Pdf;
};

// QPrintDialog on the user's paper, then the pages on the printer chosen; "Print to
// file" (PDF) is written whole through WriteWholeFile. A failure is reported in a box.
void PrintPages(QWidget* parent, const TPrintJob& job);
// The pages as a PDF file that the user names, suggested in the Documents folder.
void SavePdf(QWidget* parent, const TPrintJob& job, const QString& suggestedName);

// Test > Print worksheet…: asks for an assignment code (filled in with `runningCode()`,
// empty when none runs), then prints its worksheet or its answer key.
void AddPrintWorksheetItem(QMenu* test, QWidget* window, std::function<QString()> runningCode);
