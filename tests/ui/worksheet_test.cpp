// Worksheets and answer keys: written by the built binary with no display, read back with
// pdftotext and pdfinfo, and the same exercises judged through the window with the code.
#include "fixture.h"

#include "assignment.h"
#include "assignmentdialogs.h"
#include "judging.h"
#include "printing.h"
#include "worksheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>

namespace {

// Both are read from the environment before main runs. An unset variable gives an empty string,
// which initTestCase rejects before a case can use it.
const QString Binary = qEnvironmentVariable("QUORVEL_BINARY");
const QString DataFolder = qEnvironmentVariable("QUORVEL_DATA");

// Packs seed, count and circuits into the text code that the command line takes. The cases that
// need the parts again get them back through DecodeAssignment.
QString CodeOf(std::uint32_t seed, int count, rlc::TAssignmentCircuits circuits)
{
    rlc::TAssignment a;
    a.Seed = seed;
    a.Count = count;
    a.Circuits = circuits;
    return QString::fromStdString(rlc::EncodeAssignment(a));
}

// The binary with no display at all: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
QProcessEnvironment NoDisplay(const QString& locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables, but LANGUAGE can still choose the language
    // of messages, so it has to go too. The rest of the environment, PATH among it, is passed on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "LC_PAPER",
                             "LC_NUMERIC", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    return env;
}

struct TRun {
    // Stays -1 for a run that crashed or was killed, so such a run matches neither success nor one
    // of the refusal codes.
    int exitCode = -1;
    QString err;
};

TRun RunBinary(const QStringList& arguments, const QString& locale)
{
    QProcess p;
    p.setProcessEnvironment(NoDisplay(locale));
    // The worksheet needs its pictures, and this is the folder that holds them. Relative file
    // names in the arguments are resolved here as well, so callers pass absolute paths for what
    // they want written.
    p.setWorkingDirectory(DataFolder);
    p.start(Binary, arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        // The exit status is settled only when the end of the process has been seen. Without this
        // second wait a killed run would still read as a normal exit below.
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Reports no failure of its own: a tool that cannot start yields an empty text, and the caller's
// comparison then fails. It runs in the test's own environment, not in that of NoDisplay.
QString Tool(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF as pdftotext lays them out.
QStringList PdfPages(const QString& path)
{
    QStringList pages = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // A form feed ends each page, so three pages split into four pieces, the last one empty. Just
    // one piece is dropped, so a blank last page would still be counted.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// One exercise as a page shows it: the text from its heading to the next heading or the
// page's end, and its page.
struct TSection {
    int page = 0;
    QString text;
};

// Maps each exercise number to its section, in ascending order. Text above the first heading of a
// page belongs to no section, and a footer falls to the last section on its page. What runs over
// to a next page without a heading of its own is lost, and the counts in pages() rely on that to
// notice a split exercise.
std::map<int, TSection> Sections(const QStringList& pages)
{
    static const QRegularExpression heading(QStringLiteral("^\\s*Exercise (\\d+):"),
                                            QRegularExpression::MultilineOption);
    std::map<int, TSection> sections;
    for (int p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        // Collected first, because a section ends where the next heading starts. With headings at
        // 120 and 900 on a page of 1700 characters, the sections are 120 to 900 and 900 to 1700.
        QList<QRegularExpressionMatch> found;
        for (auto it = heading.globalMatch(page); it.hasNext();)
            found << it.next();
        for (int i = 0; i < found.size(); ++i) {
            const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : page.size();
            const int number = found[i].captured(1).toInt();
            if (sections.count(number))
                sections[number].text += QStringLiteral("\n(again)\n"); // shown twice: a fault
            // Pages are counted from 1 here, as in the printed "Page 1 of 3", while p counts from
            // 0.
            sections[number] = {p + 1, page.mid(found[i].capturedStart(), end - found[i].capturedStart())};
        }
    }
    return sections;
}

// The numbers of a section but its heading's and the page number: its values. pdftotext
// may set a unit against its number ("1H"), so a number ends where its digits do.
QStringList Numbers(const QString& text)
{
    // The look-behind keeps digits inside a word or a longer number from starting a match, and the
    // look-ahead keeps a match from ending in the middle of one. "1H" gives 1 and "1.5E+03" is
    // taken whole, but "1,200.50" gives nothing at all, so a value printed with digit grouping
    // would be missed in the comparison.
    static const QRegularExpression number(QStringLiteral("(?<![\\w.,])\\d+(?:[.,]\\d+)?(?:E[-+]?\\d+)?(?![\\d.,])"));
    // Takes out the entire line, so other numbers on a heading or footer line are not counted
    // either.
    static const QRegularExpression notValues(QStringLiteral("^\\s*(Exercise \\d+:|Page \\d+ of \\d+).*$"),
                                              QRegularExpression::MultilineOption);
    QString values_only = text;
    values_only.remove(notValues);
    QStringList values;
    for (auto it = number.globalMatch(values_only); it.hasNext();)
        values << it.next().captured();
    // The order on the page depends on the layout, so lists are compared sorted. The sort is by
    // text, "120.00" before "31.85", and expected lists must be sorted the same way. Equal values
    // stay in the list as often as they occur.
    values.sort();
    return values;
}

// Each symbol followed by its value on the line: "XL   31.85 Ω" or "VS  supply voltage  120.00 V".
std::map<QString, QString> SymbolValues(const QString& text)
{
    static const QRegularExpression pair(
        QStringLiteral("(?<![\\w])(VS|R|L|C|XL|XC|Z|fr|I|Q|BW|fL|fH|VL|IL|VC|IC)\\s+[^\\d\\n]*?"
                       "(\\d+(?:[.,]\\d+)?(?:E[-+]?\\d+)?)(?![\\d.,])"));
    std::map<QString, QString> values;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A symbol found twice keeps its last value. The comparison with Numbers catches the
        // surplus number that this would hide.
        values[m.captured(1)] = m.captured(2);
    }
    return values;
}

// The circuit type is needed because a position can have a different symbol in each circuit: there
// are fifteen positions but seventeen symbols in the pattern above. fromLatin1 reads up to a
// terminating zero, so the symbol's text must end with one.
QString Symbol(int pos, rlc::TCircuitType type) { return QString::fromLatin1(rlc::QuantitySymbol(pos, type).data()); }
QString Rendered(double v, const rlc::TNumberFormat& f) { return QString::fromStdString(rlc::FormatValue(v, 2, f)); }

// Positions count from 1. Those before FirstJudgedPosition are given in every case, and the given
// case decides about the rest.
std::vector<int> GivenPositions(rlc::TGivenCase c)
{
    std::vector<int> out;
    for (int i = 1; i <= rlc::PositionCount; ++i)
        if (i < rlc::FirstJudgedPosition || rlc::IsGiven(i, c))
            out.push_back(i);
    return out;
}

} // namespace

// The cases leave nothing behind for one another: environment variables and dialog runners that a
// case replaces are put back. This lets a single case be run alone.
class TWorksheetTest : public QObject {
    Q_OBJECT

private slots:
    // When a check here fails, Qt Test runs none of the cases, so a missing binary, picture or
    // tool shows up once and not as a row of puzzling failures.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(Binary).isExecutable(), qPrintable(Binary));
        QVERIFY(QFileInfo::exists(DataFolder + QStringLiteral("/RLC1.jpg")));
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    }

    void paperSize_data()
    {
        QTest::addColumn<QLocale::Territory>("territory");
        QTest::addColumn<QPageSize::PageSizeId>("size");
        QTest::newRow("US") << QLocale::UnitedStates << QPageSize::Letter;
        QTest::newRow("CA") << QLocale::Canada << QPageSize::Letter;
        QTest::newRow("MX") << QLocale::Mexico << QPageSize::Letter;
        QTest::newRow("PH") << QLocale::Philippines << QPageSize::Letter;
        QTest::newRow("CL") << QLocale::Chile << QPageSize::Letter;
        QTest::newRow("DE") << QLocale::Germany << QPageSize::A4;
        QTest::newRow("GB") << QLocale::UnitedKingdom << QPageSize::A4;
        QTest::newRow("FR-CA is Canada, FR is not") << QLocale::France << QPageSize::A4;
        QTest::newRow("AU") << QLocale::Australia << QPageSize::A4;
        // With no territory known, A4 is the fallback.
        QTest::newRow("none") << QLocale::AnyTerritory << QPageSize::A4;
    }
    void paperSize()
    {
        QFETCH(QLocale::Territory, territory);
        QFETCH(QPageSize::PageSizeId, size);
        QCOMPARE(PaperSizeFor(territory), size);
    }

    // The locale's categories as the system reads them: LC_ALL over LC_PAPER over LANG.
    void paperTerritoryFromEnvironment_data()
    {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QLocale::Territory>("territory");
        // An empty text stands for a variable that is not in force: it must be passed over for the
        // next one in rank.
        QTest::newRow("LANG") << ""
                              << ""
                              << "en_US.UTF-8" << QLocale::UnitedStates;
        QTest::newRow("LC_PAPER over LANG") << ""
                                            << "es_MX.UTF-8"
                                            << "de_DE.UTF-8" << QLocale::Mexico;
        QTest::newRow("LC_ALL over both") << "fr_CA.UTF-8"
                                          << "de_DE"
                                          << "en_GB" << QLocale::Canada;
        // The encoding and the modifier after the territory must not get in the way of reading DE.
        QTest::newRow("modifier") << "de_DE.UTF-8@euro"
                                  << ""
                                  << "" << QLocale::Germany;
    }
    void paperTerritoryFromEnvironment()
    {
        QFETCH(QString, all);
        QFETCH(QString, paper);
        QFETCH(QString, lang);
        QFETCH(QLocale::Territory, territory);
        const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG")};
        qputenv("LC_ALL", all.toLocal8Bit());
        qputenv("LC_PAPER", paper.toLocal8Bit());
        qputenv("LANG", lang.toLocal8Bit());
        // Read into a variable and compared only after the environment is restored, because a
        // failing QCOMPARE leaves the function at once and the test values would stay set for the
        // later cases.
        const QLocale::Territory got = PaperTerritory();
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_PAPER", saved[1]);
        qputenv("LANG", saved[2]);
        QCOMPARE(got, territory);
    }

    // The paper of the files the binary writes follows its locale.
    void paperOfTheBinary_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        // Letter is 8.5 by 11 inches, at 72 points to the inch 612 by 792. A4 is no whole number
        // of points, so its rows look only for the name that pdfinfo prints.
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << "612 x 792 pts (letter)";
        QTest::newRow("es_MX") << "es_MX.UTF-8"
                               << "612 x 792 pts (letter)";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "(A4)";
        QTest::newRow("en_GB") << "en_GB.UTF-8"
                               << "(A4)";
    }
    void paperOfTheBinary()
    {
        QFETCH(QString, locale);
        QFETCH(QString, size);
        QTemporaryDir dir;
        const QString ws = dir.filePath(QStringLiteral("w.pdf")), ak = dir.filePath(QStringLiteral("a.pdf"));
        const TRun run = RunBinary({"--worksheet", ws, "--answers", ak, "--assignment",
                                    CodeOf(7, 3, rlc::TAssignmentCircuits::Both), "--language", "en"},
                                   locale);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        for (const QString& file : {ws, ak}) {
            const QString info = Tool(QStringLiteral("pdfinfo"), {file});
            QVERIFY2(info.contains(size), qPrintable(info));
        }
    }

    // Exercise k of the sheets is exercise k of the engine for the code, in either number
    // format, and the window with that code poses and judges the same.
    void sheetsOfThreeCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        // The seeds include both ends of the 32-bit range, 0 and 4294967295, which the code must
        // carry without loss. Each of the three codes runs with a decimal point and with a comma,
        // six rows in all.
        const struct {
            const char* name;
            rlc::TAssignmentCircuits circuits;
            std::uint32_t seed;
        } codes[] = {{"series", rlc::TAssignmentCircuits::Series, 2026},
                     {"parallel", rlc::TAssignmentCircuits::Parallel, 4294967295u},
                     {"both", rlc::TAssignmentCircuits::Both, 0}};
        for (const auto& c : codes) {
            const QString code = CodeOf(c.seed, 6, c.circuits);
            QTest::addRow("%s, point", c.name) << code << "en_US.UTF-8"
                                               << ".";
            QTest::addRow("%s, comma", c.name) << code << "de_DE.UTF-8"
                                               << ",";
        }
    }
    void sheetsOfThreeCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        // The second mark is always the one not used for decimals: "," goes with "." and "." with
        // ",".
        const rlc::TNumberFormat format{decimal.toStdString(), decimal == "," ? "." : ","};
        const rlc::TAssignment assignment = rlc::DecodeAssignment(code.toStdString());

        QTemporaryDir dir;
        const QString ws = dir.filePath(QStringLiteral("sheet.pdf")), ak = dir.filePath(QStringLiteral("key.pdf"));
        // The language is fixed to English while the locale varies, because Sections and the title
        // checks search for English words. The locale then decides only about numbers and paper.
        const TRun run =
            RunBinary({"--worksheet", ws, "--answers", ak, "--assignment", code, "--language", "en"}, locale);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QStringList sheetPages = PdfPages(ws), keyPages = PdfPages(ak);
        for (const QStringList& pages : {sheetPages, keyPages})
            for (const QString& page : pages)
                QVERIFY2(page.contains(QStringLiteral("Assignment ") + code), qPrintable(page));
        for (const QString& page : sheetPages)
            QVERIFY(page.contains(QStringLiteral("Name:")));
        const auto sheet = Sections(sheetPages), key = Sections(keyPages);
        QCOMPARE(int(sheet.size()), assignment.Count);
        QCOMPARE(int(key.size()), assignment.Count);

        // The key's values as printed, by exercise and symbol. They are typed into the window
        // further down, so what is judged there is the text a reader of the key would see.
        std::map<int, std::map<QString, QString>> keyValues;
        for (int k = 1; k <= assignment.Count; ++k) {
            rlc::TValues values;
            rlc::TAnswers answers;
            // Fills values and answers as well as returning the exercise. This is the reference
            // that both sheets are held against.
            const rlc::TExercise e = rlc::GenerateAssignmentExercise(assignment, k, values, answers);
            const QString title = e.CircuitType == rlc::ctSeries ? "series RLC" : "parallel RLC";
            QVERIFY(sheet.at(k).text.contains(title));
            QVERIFY(key.at(k).text.contains(title));

            // The worksheet: exactly the four given values, and a row for each value to find.
            QStringList givens;
            std::map<QString, QString> givenBySymbol;
            for (int pos : GivenPositions(e.GivenCase)) {
                givens << Rendered(answers[pos], format);
                givenBySymbol[Symbol(pos, e.CircuitType)] = givens.last();
            }
            givens.sort();
            // Two checks that complete each other. The sorted list shows a number too many, such
            // as an answer that slipped onto the worksheet, but not two values that changed
            // places; the map by symbol on the next line shows that.
            QCOMPARE(Numbers(sheet.at(k).text), givens);
            QCOMPARE(SymbolValues(sheet.at(k).text), givenBySymbol);
            // The symbol must stand alone, or L would be found in XL and C in the title's RLC.
            for (int pos = rlc::FirstJudgedPosition; pos <= rlc::PositionCount; ++pos)
                QVERIFY2(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(Symbol(pos, e.CircuitType)))
                             .match(sheet.at(k).text)
                             .hasMatch(),
                         qPrintable(sheet.at(k).text));

            // The answer key: exactly the fifteen values as the program renders them.
            QStringList all;
            std::map<QString, QString> bySymbol;
            for (int pos = 1; pos <= rlc::PositionCount; ++pos) {
                all << Rendered(answers[pos], format);
                bySymbol[Symbol(pos, e.CircuitType)] = all.last();
            }
            all.sort();
            QCOMPARE(Numbers(key.at(k).text), all);
            QCOMPARE(SymbolValues(key.at(k).text), bySymbol);
            keyValues[k] = SymbolValues(key.at(k).text);
        }

        // Through the window with the code's exercises: the key's values typed are all right.
        TWorkingDir work;
        // QFile::copy does not overwrite, so a picture already present in the folder would fail
        // the case.
        for (const char* file : {"RLC1.jpg", "RLC2.jpg", "correct.png", "false.png"})
            QVERIFY(QFile::copy(DataFolder + "/" + file, work.path(file)));
        TDialogRecorder dialogs;
        TfQuorvel window(format);
        // Seed and circuits must be set before the first click on Start, because the k-th exercise
        // posed from here on is compared with exercise k of the code. Each trigger below turns off
        // a circuit that is on at the start.
        window.UseSeed(assignment.Seed);
        const rlc::TCircuitEnabled enabled = rlc::CircuitEnabledOf(assignment.Circuits);
        if (!enabled[rlc::ctSeries])
            window.mCircuitsRLC1->trigger();
        if (!enabled[rlc::ctParallel])
            window.mCircuitsRLC2->trigger();
        const auto fields = FieldsOf(window);
        for (int k = 1; k <= assignment.Count; ++k) {
            // The first click poses an exercise and the second, below, judges it. The state is
            // checked in between, since typing before an exercise is posed would test nothing.
            window.btStart->click();
            QCOMPARE(window.cycleState(), TCycleState::Check);
            const rlc::TCircuitType type = window.exerciseOnScreen().CircuitType;
            for (int pos = 1; pos <= rlc::PositionCount; ++pos) {
                const QString typed = keyValues[k].at(Symbol(pos, type));
                if (fields[pos]->isReadOnly() || pos < rlc::FirstJudgedPosition)
                    QCOMPARE(fields[pos]->text(), typed); // a given, as on the sheet
                else
                    fields[pos]->setText(typed);
            }
            window.btStart->click();
            // The typed values are rounded to what the key prints, so this also shows that the
            // judging accepts that precision. The loop after it makes sure that judging did not
            // change the text in a field.
            QVERIFY(window.exerciseOnScreen().AllRight);
            for (int pos = 1; pos <= rlc::PositionCount; ++pos)
                QCOMPARE(fields[pos]->text(), keyValues[k].at(Symbol(pos, type)));
        }
        QVERIFY(dialogs.shown.empty());
    }

    // Whole exercises on every page, as many as fit, for 1 and 99 exercises, on both papers.
    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("locale");
        // One exercise leaves the only page partly filled, and 99 force page breaks. With two
        // papers that makes four rows.
        for (int count : {1, 99})
            for (const char* locale : {"en_US.UTF-8", "en_GB.UTF-8"})
                QTest::addRow("%d on %s", count, locale) << count << QString::fromLatin1(locale);
    }
    void pages()
    {
        QFETCH(int, count);
        QFETCH(QString, locale);
        const QString code = CodeOf(99, count, rlc::TAssignmentCircuits::Both);
        const rlc::TAssignment assignment = rlc::DecodeAssignment(code.toStdString());
        QTemporaryDir dir;
        const QString ws = dir.filePath(QStringLiteral("sheet.pdf")), ak = dir.filePath(QStringLiteral("key.pdf"));
        const TRun run =
            RunBinary({"--worksheet", ws, "--answers", ak, "--assignment", code, "--language", "en"}, locale);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        for (const QString& file : {ws, ak}) {
            const QStringList pages = PdfPages(file);
            const auto sections = Sections(pages);
            QCOMPARE(int(sections.size()), count);
            std::map<int, int> perPage;
            int last = 0;
            for (const auto& [k, section] : sections) {
                // The map runs in ascending order, so this finds a gap, and together with the
                // count above it proves that the numbers are exactly 1 to count.
                QCOMPARE(k, last + 1);
                last = k;
                ++perPage[section.page];
                // Split, an exercise would lose values or rows to the next page.
                rlc::TValues values;
                rlc::TAnswers answers;
                const rlc::TExercise e = rlc::GenerateAssignmentExercise(assignment, k, values, answers);
                const int expected = file == ws ? 4 : rlc::PositionCount;
                QCOMPARE(int(Numbers(section.text).size()), expected);
                if (file == ws) {
                    // The last value to find is the row that a page break would cut off first.
                    // Blank rows have no number to count, so its symbol is looked for instead.
                    const int lastToFind = rlc::IsGiven(rlc::posVIC, e.GivenCase) ? rlc::posVIL : rlc::posVIC;
                    QVERIFY(section.text.contains(Symbol(lastToFind, e.CircuitType)));
                }
            }
            const int full = perPage[1];
            // Also guards the division below, since a first page without an exercise would make
            // full zero.
            QVERIFY(full >= 1);
            // Rounds up. If four fitted on a page, 99 exercises would need (99 + 3) / 4 = 25
            // pages, and the last would hold 99 - 4 * 24 = 3. A page without exercises reads as 0
            // in perPage and fails the comparison in the loop.
            const int pagesExpected = (count + full - 1) / full;
            QCOMPARE(int(pages.size()), pagesExpected);
            for (int p = 1; p <= pagesExpected; ++p) {
                QCOMPARE(perPage[p], p < pagesExpected ? full : count - full * (pagesExpected - 1));
                QVERIFY2(pages[p - 1].contains(QStringLiteral("Page %1 of %2").arg(p).arg(pagesExpected)),
                         qPrintable(pages[p - 1]));
            }
            // Were 99 exercises to fit on one page, this case would no longer test a page break.
            if (count == 99)
                QVERIFY(pagesExpected > 1);
        }
    }

    // Test > Print worksheet…: a mistyped code refused with its reason, then the code's
    // answer key printed to a file.
    void printFromTheMenu()
    {
        TWorkingDir work;
        for (const char* file : {"RLC1.jpg", "RLC2.jpg"})
            QVERIFY(QFile::copy(DataFolder + "/" + file, work.path(file)));
        TDialogRecorder dialogs;
        TfQuorvel window;
        auto* item = window.findChild<QAction*>(QStringLiteral("mTestPrintWorksheet"));
        QVERIFY(item);
        QVERIFY(window.mTest->actions().contains(item));
        const QString code = CodeOf(5, 4, rlc::TAssignmentCircuits::Both);
        QString mistyped = code;
        // A swap keeps the length and the characters and changes only their order. The two
        // characters must differ, or the code would still be the right one.
        std::swap(mistyped[1], mistyped[2]);
        QString refusal;
        const TAssignmentDialogRunner previousAsk = AssignmentDialogRunner();
        // Stands in for the user at the dialog. It refers to local variables, so it must not stay
        // installed after this function. The first OK has to leave the dialog open with its reason
        // shown, as the same dialog then gets the right code and a second OK.
        AssignmentDialogRunner() = [&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edCode"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            edit->setText(mistyped);
            buttons->button(QDialogButtonBox::Ok)->click();
            refusal = dialog.findChild<QLabel*>(QStringLiteral("laReason"))->text();
            edit->setText(code);
            // Chooses the answer key; the fifteen values counted at the end tell it from a
            // worksheet, which has four.
            dialog.findChild<QComboBox*>(QStringLiteral("cbKind"))->setCurrentIndex(1);
            buttons->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        };
        const QString target = work.path(QStringLiteral("key.pdf"));
        const TPrintDialogRunner previousPrint = PrintDialogRunner();
        PrintDialogRunner() = [&](QPrintDialog& dialog) {
            // Output to a PDF file makes the case independent of installed printers and lets
            // PdfPages read the result.
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(target);
            return true;
        };
        item->trigger();
        // Both runners are put back before the first check, since a failing check returns at once.
        AssignmentDialogRunner() = previousAsk;
        PrintDialogRunner() = previousPrint;
        QVERIFY2(refusal.contains(QStringLiteral("mistyped")), qPrintable(refusal));
        QVERIFY(dialogs.shown.empty());
        const auto key = Sections(PdfPages(target));
        QCOMPARE(int(key.size()), 4);
        QCOMPARE(int(Numbers(key.at(4).text).size()), rlc::PositionCount);

        // While an assignment runs, its code is the one offered.
        window.StartAssignment({rlc::DecodeAssignment(code.toStdString()), code, QStringLiteral("Ada")});
        QString offered;
        AssignmentDialogRunner() = [&](QDialog& dialog) {
            offered = dialog.findChild<QLineEdit*>(QStringLiteral("edCode"))->text();
            // Rejecting the dialog ends the command here, so nothing is printed the second time.
            return int(QDialog::Rejected);
        };
        item->trigger();
        AssignmentDialogRunner() = previousAsk;
        QCOMPARE(offered, code);
    }

    // Installed, typed in any folder: the pictures come from the program's data folder and
    // the files named go to the folder the command was typed in.
    void fromAnyFolder()
    {
        // RunBinary cannot be used here, because it always starts the built binary in the data
        // folder. This case needs a copy in an installed layout, started somewhere else.
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("root/usr/bin")),
                      share = dir.filePath(QStringLiteral("root/usr/share/quorvel"));
        const QString home = dir.filePath(QStringLiteral("home"));
        for (const QString& folder : {bin, share, home + QStringLiteral("/sheets")})
            QVERIFY(QDir().mkpath(folder));
        const QString installed = bin + QStringLiteral("/quorvel");
        // QFile::copy takes the permissions along, so the copy can be run.
        QVERIFY(QFile::copy(Binary, installed));
        for (const char* file : {"RLC1.jpg", "RLC2.jpg", "correct.png", "false.png", "help.txt"})
            QVERIFY(QFile::copy(DataFolder + "/" + file, share + "/" + file));
        QProcess p;
        p.setProcessEnvironment(NoDisplay(QStringLiteral("en_US.UTF-8")));
        // This folder holds no pictures, so a worksheet written from here shows that they were
        // found elsewhere.
        p.setWorkingDirectory(home);
        // No language is given, so the English headings that Sections needs come from the en_US
        // locale.
        p.start(installed, {"--worksheet", "sheets/w.pdf", "--answers", "a.pdf", "--assignment",
                            CodeOf(3, 2, rlc::TAssignmentCircuits::Both)});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(int(Sections(PdfPages(home + QStringLiteral("/sheets/w.pdf"))).size()), 2);
        QCOMPARE(int(Sections(PdfPages(home + QStringLiteral("/a.pdf"))).size()), 2);
    }

    // Two exit codes are told apart: 1 when the command is well formed but a file stands in the
    // way or is missing, 2 when the arguments themselves are wrong.
    void refusals()
    {
        QTemporaryDir dir;
        const QString code = CodeOf(1, 2, rlc::TAssignmentCircuits::Both);
        // A folder is no file: refused with its reason, and nothing else is written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
        TRun run = RunBinary({"--worksheet", dir.filePath("folder.pdf"), "--assignment", code}, "en_US.UTF-8");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("folder.pdf is a folder, not a file.")), qPrintable(run.err));
        run = RunBinary({"--worksheet", dir.filePath("w.pdf")}, "en_US.UTF-8");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("need '--assignment CODE'")), qPrintable(run.err));
        // The same path spelled in two ways, so comparing the names as text would not be enough to
        // refuse it.
        run = RunBinary({"--worksheet", "same.pdf", "--answers", "./same.pdf", "--assignment", code}, "en_US.UTF-8");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("same file")), qPrintable(run.err));
        // Without its pictures the worksheet says which file is missing; the key needs none.
        QProcess p;
        // RunBinary would start in the data folder, where the pictures are, so this run gets the
        // temporary folder instead.
        p.setProcessEnvironment(NoDisplay(QStringLiteral("en_US.UTF-8")));
        p.setWorkingDirectory(dir.path());
        p.start(Binary, {"--worksheet", "w.pdf", "--answers", "a.pdf", "--assignment", code});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral(".jpg")));
        QVERIFY(!QFileInfo::exists(dir.filePath("w.pdf")));
        // The process object is used again and keeps its environment and folder, so the pictures
        // are still absent and only the worksheet has been left out.
        p.start(Binary, {"--answers", "a.pdf", "--assignment", code});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFileInfo(dir.filePath("a.pdf")).size() > 0);
    }
};

// Creates the application object that the windows in these cases need; only the binary they start
// goes without a display. The include after it is required because a class with Q_OBJECT is
// defined in this source file.
QTEST_MAIN(TWorksheetTest)
#include "worksheet_test.moc"
