// The Solution window's Print… and Save as PDF…: every row of its table on the pages, read
// back with pdftotext, and the file written through the guard.
#include "fixture.h"

#include "language.h"
#include "printing.h"
#include "resonancechart.h"
#include "solution.h"
#include "solutionmodel.h"
#include "worksheet.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Squeezed(QString text) { return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

} // namespace

class TSolutionPrintTest : public QObject {
    Q_OBJECT

    // A judged exercise with some wrong boxes, its Solution window open.
    TfSolution* judgedSolution(TfQuorvel& window)
    {
        window.UseSeed(11);
        window.btStart->click();
        TypeAllAnswers(window, Format);
        FieldsOf(window)[rlc::posQ]->setText(QStringLiteral("1234"));
        window.btStart->click();
        window.mOptionsSolution->trigger();
        return window.solutionWindow();
    }

    // Every row of the table, each cell's words in order, somewhere on the pages.
    void verifyEveryRow(const TSolutionModel& model, const QString& text)
    {
        const QString pages = Squeezed(text);
        QVERIFY(model.rowCount() >= 15);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const QString cell = model.data(model.index(r, c)).toString();
                // A long cell may wrap within its column; its words stay on the page.
                for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    QVERIFY2(pages.contains(word), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(word)));
            }
        // A row's quantity and its result on the same page: no row cut across one.
        const QStringList byPage = text.split(QLatin1Char('\f'));
        for (int r = 0; r < model.rowCount(); ++r) {
            const QString quantity = model.data(model.index(r, TSolutionModel::colQuantity)).toString();
            const QString result = model.data(model.index(r, TSolutionModel::colResult)).toString();
            int pages = 0;
            for (const QString& page : byPage)
                if (Squeezed(page).contains(quantity)) {
                    ++pages;
                    QVERIFY2(Squeezed(page).contains(result), qPrintable(quantity));
                }
            QCOMPARE(pages, 1);
        }
    }

    // Every word the window's chart shows, on the paper too: the axes' titles and labels,
    // the legend's names and the labels at points, as the window places them to paint.
    void verifyWindowsChart(const TCurvePlot& plot, const QString& text)
    {
        const QString pages = Squeezed(text);
        QStringList words;
        for (const TPlotLayout::TText& t : plot.layout().Texts)
            words << t.Text;
        QVERIFY(words.size() > 15);
        for (const QString& word : words)
            QVERIFY2(pages.contains(Squeezed(word)), qPrintable(word));
    }

    rlc::TNumberFormat Format{",", "."};

private slots:
    void cleanup() { SetLanguage(QStringLiteral("en")); }

    // In German too: the words of the window's language, umlauts kept as text.
    void savePdfHoldsEveryRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void savePdfHoldsEveryRow()
    {
        QFETCH(QString, language);
        QVERIFY(SetLanguage(language));
        TWorkingDir work;
        work.writeAllPictures();
        TDialogRecorder dialogs;
        TfQuorvel window(Format);
        TfSolution* solution = judgedSolution(window);
        QVERIFY(solution);
        QVERIFY(solution->btSavePdf->isEnabled());
        const QString path = work.path(QStringLiteral("solution.pdf"));
        QString suggested;
        const TPdfFileChooser previous = PdfFileChooser();
        PdfFileChooser() = [&](QWidget*, const QString&, const QString& s) {
            suggested = s;
            return path;
        };
        solution->btSavePdf->click();
        PdfFileChooser() = previous;
        QVERIFY2(suggested.endsWith(TfSolution::tr("solution-%1.pdf").arg(1)), qPrintable(suggested));
        QVERIFY(dialogs.shown.empty());
        // QUORVEL_SHOTS=<folder> keeps the file to look at.
        if (const QString shots = qEnvironmentVariable("QUORVEL_SHOTS"); !shots.isEmpty())
            QFile::copy(path, shots + QStringLiteral("/solution-") + CurrentLanguage() + QStringLiteral(".pdf"));
        const QString text = PdfText(path);
        QVERIFY2(Squeezed(text).contains(Squeezed(TfSolution::headingText(window.exerciseOnScreen()))),
                 qPrintable(text));
        QVERIFY(Squeezed(text).contains(Squeezed(solution->chart()->note())));
        verifyWindowsChart(*solution->chart()->plot(), text);
        verifyEveryRow(*solution->model(), text);
    }

    // Print… to a file: the same pages, written whole through the guard; a folder refused.
    void printToFile()
    {
        TWorkingDir work;
        work.writeAllPictures();
        TDialogRecorder dialogs;
        TfQuorvel window(Format);
        TfSolution* solution = judgedSolution(window);
        QString target = work.path(QStringLiteral("printed.pdf"));
        QPageSize::PageSizeId paper = QPageSize::Custom;
        const TPrintDialogRunner previous = PrintDialogRunner();
        PrintDialogRunner() = [&](QPrintDialog& dialog) {
            paper = dialog.printer()->pageLayout().pageSize().id();
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(target);
            return true;
        };
        solution->btPrint->click();
        QCOMPARE(paper, PaperSizeFor(PaperTerritory()));
        QVERIFY(dialogs.shown.empty());
        verifyEveryRow(*solution->model(), PdfText(target));

        QVERIFY(QDir(work.path(QString())).mkdir(QStringLiteral("folder.pdf")));
        target = work.path(QStringLiteral("folder.pdf"));
        solution->btPrint->click();
        PrintDialogRunner() = previous;
        QCOMPARE(int(dialogs.shown.size()), 1);
        QVERIFY2(dialogs.shown[0].text.contains(QStringLiteral("folder.pdf is a folder, not a file.")),
                 qPrintable(dialogs.shown[0].text));
    }

    void nothingToPrintBeforeACheck()
    {
        TWorkingDir work;
        work.writeAllPictures();
        TfSolution solution(Format);
        QVERIFY(!solution.btPrint->isEnabled());
        QVERIFY(!solution.btSavePdf->isEnabled());
    }
};

QTEST_MAIN(TSolutionPrintTest)
#include "solutionprint_test.moc"
