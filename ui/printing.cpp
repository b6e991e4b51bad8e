/*
 * Takes a print job from the user's choice to a printer or a PDF file, and adds the menu item that
 * builds such a job from an assignment code. A job carries two ways to produce the same pages:
 * Draw paints on a given device, Pdf returns a whole document as bytes. Printer output goes
 * through Draw, while both routes to a file go through Pdf and one shared writing step. Failures
 * along the way end in one message box over the parent window.
 */
#include "printing.h"

#include "assignmentdialogs.h"
#include "dialogs.h"
#include "filewrite.h"
#include "numberformat.h"
#include "worksheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <exception>

namespace {

// An empty `where` means that a printer was the target and picks the message without a path. For a
// file, both values go into one arg() call, so a path that itself contains "%2" is not filled in a
// second time.
void ReportFailure(QWidget* parent, const TPrintJob& job, const QString& where, const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, job.Title,
                    where.isEmpty()
                        ? QCoreApplication::translate("TPrinting", "The pages could not be printed:\n%1")
                              .arg(WithControlPictures(reason))
                        : QCoreApplication::translate("TPrinting", "The pages could not be saved to %1:\n%2")
                              .arg(WithControlPictures(QDir::toNativeSeparators(where)), WithControlPictures(reason)),
                    QMessageBox::Ok, parent);
    // Paths and reasons come from outside the program; as plain text, a "<b>" in a file name is
    // shown as it is written.
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

// Returns the reason of a failure, or an empty string on success. The document is complete in
// memory before WriteWholeFile is called, so an exception while drawing leaves the target
// untouched.
QString WritePdf(const QString& path, const TPrintJob& job, const QPageLayout& layout)
{
    try {
        return WriteWholeFile(path, job.Pdf(layout));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

} // namespace

// Returns a reference to the one stored function, so assigning to it replaces how print dialogs
// are run from then on. The replacement returns true to go ahead and false to cancel.
TPrintDialogRunner& PrintDialogRunner()
{
    static TPrintDialogRunner runner = [](QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    return runner;
}

TPdfFileChooser& PdfFileChooser()
{
    // An empty result means that the user cancelled; SavePdf then stops without a message.
    static TPdfFileChooser chooser = [](QWidget* parent, const QString& title, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, title, suggested,
                                            QCoreApplication::translate("TPrinting", "PDF files (*.pdf)"));
    };
    return chooser;
}

void PrintPages(QWidget* parent, const TPrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that the user starts from the sheet's layout. What they
    // change there is read back from the printer afterwards.
    printer.setPageLayout(SheetPageLayout());
    printer.setDocName(job.Title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(job.Title);
    if (!PrintDialogRunner()(dialog))
        return;
    // A file is written whole or not at all, and only where a regular file may stand.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The printer only supplies the path and the layout here. No painter is begun on it, so it
        // does not write to the file that WritePdf is about to write.
        const QString path = printer.outputFileName();
        if (const QString reason = WritePdf(path, job, printer.pageLayout()); !reason.isEmpty())
            ReportFailure(parent, job, path, reason);
        return;
    }
    try {
        job.Draw(printer);
    } catch (const std::exception& e) {
        ReportFailure(parent, job, {}, QString::fromStdString(e.what()));
    }
}

void SavePdf(QWidget* parent, const TPrintJob& job, const QString& suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = PdfFileChooser()(parent, job.Title, QDir(folder).filePath(suggestedName));
    if (path.isEmpty())
        return;
    if (const QString reason = WritePdf(path, job, SheetPageLayout()); !reason.isEmpty())
        ReportFailure(parent, job, path, reason);
}

void AddPrintWorksheetItem(QMenu* test, QWidget* window, std::function<QString()> runningCode)
{
    QAction* item = new QAction(QCoreApplication::translate("TPrinting", "&Print worksheet…"), test);
    item->setObjectName(QStringLiteral("mTestPrintWorksheet"));
    const QList<QAction*> actions = test->actions();
    // Goes in just before the last item, which stays last: in a menu of four the new item becomes
    // the fourth of five. With an empty menu the null position makes insertAction append.
    test->insertAction(actions.isEmpty() ? nullptr : actions.last(), item);
    // The item's words follow the language as the design's do.
    struct TRetranslate : QObject {
        QAction* Item;
        TRetranslate(QAction* item, QObject* parent) : QObject(parent), Item(item) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::LanguageChange)
                Item->setText(QCoreApplication::translate("TPrinting", "&Print worksheet…"));
            return false;
        }
    };
    // The filter is a child of the item and goes with it, and Qt drops a destroyed filter from the
    // window by itself. It returns false, so the window still handles its own events.
    window->installEventFilter(new TRetranslate(item, item));
    // The captures are copies because the handler outlives this function. runningCode is called at
    // each opening, so the field starts with the code of that moment.
    QObject::connect(item, &QAction::triggered, window, [window, runningCode] {
        QDialog ask(window);
        ask.setWindowTitle(QCoreApplication::translate("TPrinting", "Print worksheet"));
        auto* form = new QFormLayout(&ask);
        auto* code = new QLineEdit(runningCode(), &ask);
        code->setObjectName(QStringLiteral("edCode"));
        auto* kind = new QComboBox(&ask);
        kind->setObjectName(QStringLiteral("cbKind"));
        kind->addItems({QCoreApplication::translate("TPrinting", "Worksheet"),
                        QCoreApplication::translate("TPrinting", "Answer key")});
        auto* why = new QLabel(&ask);
        why->setObjectName(QStringLiteral("laReason"));
        why->setTextFormat(Qt::PlainText);
        why->setWordWrap(true);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
        form->addRow(QCoreApplication::translate("TPrinting", "Assignment &code:"), code);
        form->addRow(QCoreApplication::translate("TPrinting", "&Print:"), kind);
        form->addRow(why);
        form->addRow(buttons);
        rlc::TAssignment assignment;
        QObject::connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
        // Capturing by reference holds because the dialog is run inside this same handler, while
        // its locals are alive.
        QObject::connect(buttons, &QDialogButtonBox::accepted, &ask, [&] {
            try {
                // Decoding comes before accept(), so OK closes the dialog only with a decoded
                // assignment. A bad code leaves it open, with the reason shown and the field
                // focused for another try.
                assignment = rlc::DecodeAssignment(code->text().toStdString());
                ask.accept();
            } catch (const rlc::EAssignmentCodeError& e) {
                why->setText(AssignmentCodeErrorText(e));
                code->setFocus();
            }
        });
        if (AssignmentDialogRunner()(ask) != QDialog::Accepted)
            return;
        // The choice is read by position, since the words are translated; the order of addItems
        // above has to stay worksheet first, answer key second.
        const TSheetKind sheetKind = kind->currentIndex() == 1 ? TSheetKind::AnswerKey : TSheetKind::Worksheet;
        // Taken from the system's locale, so a change of the program's language does not alter the
        // number format of the sheet.
        const rlc::TNumberFormat format = NumberFormatOf(QLocale::system());
        TPrintJob job;
        job.Title = QCoreApplication::translate("TPrinting", "Print worksheet");
        try {
            const TSheet sheet = MakeSheet(sheetKind, assignment, format);
            // Both functions hold their own copy of the sheet, as the local one ends with this
            // block before PrintPages calls either of them.
            job.Draw = [sheet](QPagedPaintDevice& device) { DrawSheet(sheet, device); };
            job.Pdf = [sheet](const QPageLayout& layout) { return SheetPdf(sheet, layout); };
        } catch (const std::exception& e) {
            ReportFailure(window, job, {}, QString::fromStdString(e.what()));
            return;
        }
        PrintPages(window, job);
    });
}
