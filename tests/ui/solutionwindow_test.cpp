// The worked solution: the Options item that opens it, the window following the exercise on
// screen, its table of steps and what a screen reader is told.
#include "fixture.h"

#include "formatting.h"
#include "judging.h"
#include "language.h"
#include "quorvel.h"
#include "resonancechart.h"
#include "solution.h"
#include "solutionmodel.h"
#include "workedsolution.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Reads what a screen reader would get for a widget. Qt returns no interface for a widget it
// cannot describe, so the placeholder makes the comparison fail with a readable text instead of a
// crash.
QString Accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

// Asks the model for one role of one cell. An invalid QVariant also becomes an empty string here,
// so a test that must tell "no value" from "empty" calls data() itself and checks isValid().
QString Cell(const TSolutionModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// Searches from the top for the row that explains a quantity, so tests can name a position rather
// than rely on the table's order. An emptied model has no rows and gives -1.
int RowOf(const TSolutionModel& model, rlc::TPosition pos)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.positionOfRow(row) == pos)
            return row;
    return -1;
}

// The widths the table shows against those that sizing the same view to its contents
// gives now with a plain delegate, one that measures every text anew.
QString ColumnMisfit(TfSolution& s)
{
    QHeaderView* header = s.tvSteps->horizontalHeader();
    if (header->length() < s.tvSteps->viewport()->width())
        return QStringLiteral("the columns end at %1, short of the table's edge at %2")
            .arg(header->length())
            .arg(s.tvSteps->viewport()->width());
    QList<int> shown;
    for (int c = 0; c < s.model()->columnCount(); ++c)
        shown << header->sectionSize(c);
    QAbstractItemDelegate* own = s.tvSteps->itemDelegate();
    QStyledItemDelegate plain;
    s.tvSteps->setItemDelegate(&plain);
    s.tvSteps->resizeColumnsToContents();
    s.tvSteps->setItemDelegate(own);
    QList<int> needed;
    for (int c = 0; c < s.model()->columnCount(); ++c) {
        needed << header->sectionSize(c);
        header->resizeSection(c, shown[c]);
    }
    // The last column stretches to the edge, beyond what it holds.
    for (int c = 0; c < s.model()->columnCount(); ++c)
        if (c + 1 < s.model()->columnCount() ? shown[c] != needed[c] : shown[c] < needed[c])
            return QStringLiteral("column %1 is %2 wide, needs %3").arg(c).arg(shown[c]).arg(needed[c]);
    return QString();
}

// The first string is the decimal mark: a result read as 71.21 Hz with Point is expected as 71,21
// Hz with Comma.
const rlc::TNumberFormat Point{".", ","};
const rlc::TNumberFormat Comma{",", "."};

} // namespace

class SolutionWindowTest : public QObject {
    Q_OBJECT

private:
    // The declaration order matters as well as the order in cleanup(): members are destroyed last
    // to first, so the window goes before the random source it was given by reference and before
    // its working folder.
    std::unique_ptr<TWorkingDir> dir;
    std::unique_ptr<TScriptedRandom> random;
    std::unique_ptr<TfQuorvel> window;

    // The same button poses, judges or shows the results, depending on the cycle state, so what a
    // press does follows from the presses and menu items before it.
    void press() { window->btStart->click(); }
    // Poses an exercise of a chosen circuit and case. It must be called at Start or Next; while an
    // exercise is being answered the press would judge that one and leave the draws in the queue.
    void pose(int circuitType = 1, int givenCase = 1)
    {
        // The draws count from zero and the parameters from one: pose(2, 3) queues 1 and then 2.
        // They must be queued before the press that consumes them.
        random->push({circuitType - 1, givenCase - 1});
        press();
    }
    // Goes through the menu item, so a disabled item opens nothing. The result is null as long as
    // the window has not been opened, which noSolutionWhileAnswering relies on.
    TfSolution* openSolution()
    {
        window->mOptionsSolution->trigger();
        return window->solutionWindow();
    }

private slots:
    // QtTest runs this before each test function and again before each data row. The pictures are
    // written before the main window exists, and the scripted source replaces the window's own
    // before anything is posed.
    void init()
    {
        dir = std::make_unique<TWorkingDir>();
        dir->writeAllPictures();
        random = std::make_unique<TScriptedRandom>();
        window = std::make_unique<TfQuorvel>();
        window->useRandomSource(*random);
        window->show();
    }
    // The window goes first, while the random source and the folder it was set up with still
    // exist.
    void cleanup()
    {
        window.reset();
        random.reset();
        dir.reset();
    }

    // Uses a Solution window without a main window, so position, size, font and headers are those
    // the window sets up for itself.
    void storedDesign()
    {
        TfSolution solution;
        solution.show();
        // Position and size are compared once the window is on screen, since showing it may still
        // change them.
        QVERIFY(QTest::qWaitForWindowExposed(&solution));
        QCOMPARE(solution.pos(), QPoint(100, 20));
        QCOMPARE(solution.size(), QSize(1160, 860));
        QCOMPARE(solution.font().pixelSize(), 15);
        QCOMPARE(solution.windowTitle(), QStringLiteral("Solution"));
        QCOMPARE(solution.model()->columnCount(), 6);
        QStringList headers;
        for (int c = 0; c < solution.model()->columnCount(); ++c)
            headers << solution.model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Quantity", "Formula", "With the numbers", "Result", "You typed", "Verdict"}));
        QCOMPARE(Accessible(solution.tvSteps, QAccessible::Name), QStringLiteral("Worked solution"));
        // The area under the table holds the resonance curve.
        QCOMPARE(solution.chartArea->layout()->count(), 1);
        QVERIFY(solution.chartArea->isVisible());
        QVERIFY(solution.tvSteps->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    // Enabled exactly while the exercise on screen is judged or viewed, whatever the caption
    // reads: "Next" is reached by View on and off without anything being shown.
    void itemFollowsTheExerciseNotTheCaption()
    {
        // Records the messages the program would show, so that a step which raises one is caught
        // by the check at the end.
        TDialogRecorder dialogs;
        // One action with the state and the item's setting expected right after it; the text names
        // the step when a check fails.
        struct TStep {
            const char* what;
            std::function<void()> act;
            TCycleState state;
            bool enabled;
        };
        // Each trigger toggles View, so the same action switches it on or off depending on how
        // many triggers came before.
        auto view = [this] { window->mOptionsView->trigger(); };
        auto testNew = [this] { window->mTestNew->trigger(); };
        // The steps run in one window and build on each other, so none can be moved or dropped
        // alone. For example, "posed and viewed at once" reaches Next with a single press because
        // the step before it left View on.
        const TStep steps[] = {
            {"at start", [] {}, TCycleState::Start, false},
            {"posed", [this] { pose(); }, TCycleState::Check, false},
            {"judged", [this] { press(); }, TCycleState::Next, true},
            {"View on while finished", view, TCycleState::Next, true},
            {"posed and viewed at once", [this] { pose(2, 2); }, TCycleState::Next, true},
            {"View off while viewed", view, TCycleState::Next, true},
            {"posed", [this] { pose(1, 3); }, TCycleState::Check, false},
            {"View on while answering", view, TCycleState::View, false},
            {"viewed", [this] { press(); }, TCycleState::Next, true},
            {"View off after viewing", view, TCycleState::Next, true},
            {"posed", [this] { pose(); }, TCycleState::Check, false},
            {"View on while answering", view, TCycleState::View, false},
            {"View off again, nothing shown", view, TCycleState::Next, false},
            {"posed", [this] { pose(2, 1); }, TCycleState::Check, false},
            {"Test > New while answering", testNew, TCycleState::Start, false},
            {"posed", [this] { pose(); }, TCycleState::Check, false},
            {"judged", [this] { press(); }, TCycleState::Next, true},
            {"Test > New after judging", testNew, TCycleState::Start, false},
        };
        for (const TStep& step : steps) {
            step.act();
            QVERIFY2(window->cycleState() == step.state, step.what);
            QVERIFY2(window->mOptionsSolution->isEnabled() == step.enabled, step.what);
        }
        QVERIFY(dialogs.shown.empty());
    }

    // Tells two failures apart by when they strike: before the exercise is put to the student the
    // item stays disabled, after the judging it is enabled. The message counts add up over both
    // halves.
    void itemAfterAFailedPicture()
    {
        TDialogRecorder dialogs;
        // The circuit picture fails: the exercise was never put to the student.
        dir->remove(QStringLiteral("RLC1.jpg"));
        pose(1);
        QCOMPARE(dialogs.shown.size(), size_t(1));
        QVERIFY(window->cycleState() == TCycleState::Start);
        QVERIFY(!window->mOptionsSolution->isEnabled());

        // The evaluation picture fails: judged all the same.
        dir->remove(QStringLiteral("false.png"));
        // Circuit type 2, because the picture for type 1 is still missing and would stop the
        // exercise again.
        pose(2);
        // Nothing was typed, so there are wrong boxes and the removed picture is needed. However
        // many boxes are wrong, one more message is expected, two in all.
        press();
        QCOMPARE(dialogs.shown.size(), size_t(2));
        QVERIFY(window->cycleState() == TCycleState::Next);
        QVERIFY(window->exerciseOnScreen().Outcome == rlc::TOutcome::Judged);
        QVERIFY(window->mOptionsSolution->isEnabled());
        TfSolution* solution = openSolution();
        QVERIFY(solution && solution->isVisible());
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
    }

    // A disabled item cannot open the window, so no answer is given away.
    void noSolutionWhileAnswering()
    {
        pose();
        QVERIFY(!openSolution());
        press();
        TfSolution* solution = openSolution();
        QVERIFY(solution);
        // The window is still open from the exercise before; its rows must go as soon as a new
        // exercise is posed.
        pose();
        QVERIFY(solution->isVisible());
        QCOMPARE(solution->model()->rowCount(), 0);
        QVERIFY(!window->mOptionsSolution->isEnabled());
    }

    // Each row types one text into one box and gives what the table and the box's description must
    // then say. A "*" stands for the right answer, which is not known until the exercise is posed.
    void typedEntriesAndDescriptions_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // in the You typed column
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("description"); // of the box, empty: right, its hint
        QTest::newRow("nothing") << "edXL"
                                 << ""
                                 << ""
                                 << "Wrong"
                                 << "Wrong: you typed nothing; the right value is shown";
        QTest::newRow("wrong") << "edXL"
                               << "1"
                               << "1"
                               << "Wrong"
                               << "Wrong: you typed 1; the right value is shown";
        // The blanks are kept and not trimmed, in the cell as in the description, hence the two
        // spaces after "typed".
        QTest::newRow("blanks around") << "edQ"
                                       << " 0 "
                                       << " 0 "
                                       << "Wrong"
                                       << "Wrong: you typed  0 ; the right value is shown";
        // The tab is expected as U+2409, the visible symbol for a tab. The escape takes exactly
        // four hex digits, so the 5 after it is the typed digit.
        QTest::newRow("tab before") << "edZ"
                                    << "\t5"
                                    << "\u24095"
                                    << "Wrong"
                                    << "Wrong: you typed \u24095; the right value is shown";
        // A given row claims nothing the student typed, whatever the box holds.
        QTest::newRow("markup in a given box") << "edVS"
                                               << "<b>1</b>&amp;"
                                               << "given"
                                               << ""
                                               << "Given";
        QTest::newRow("answer") << "edXL"
                                << "*"
                                << "*"
                                << "Right"
                                << "Right";
    }

    void typedEntriesAndDescriptions()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, verdict);
        QFETCH(QString, description);
        // With the first circuit and case VS is a given value, which the row for edVS needs, while
        // XL, Q and Z are left to the student.
        pose(1, 1);
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // The list of names counts from zero and the positions from one. The box was found above,
        // so its name is taken to be in the list too.
        const int pos = int(FieldNames().indexOf(box)) + 1;
        // "*": the answer with four decimals, right at two.
        const QString text =
            typed == QStringLiteral("*") ? QString::fromStdString(rlc::FormatValue(window->answers()[pos], 4)) : typed;
        // The expected cell holds the text as typed, with all four decimals, not the answer
        // rounded to two.
        if (shown == QStringLiteral("*"))
            shown = text;
        edit->setText(text);
        press();
        QVERIFY(window->cycleState() == TCycleState::Next);
        QCOMPARE(Accessible(edit, QAccessible::Description), description);

        TfSolution* solution = openSolution();
        QVERIFY(solution);
        const TSolutionModel& model = *solution->model();
        const int row = RowOf(model, rlc::TPosition(pos));
        QVERIFY(row >= 0);
        QCOMPARE(Cell(model, row, TSolutionModel::colTyped), shown);
        QCOMPARE(Cell(model, row, TSolutionModel::colVerdict), verdict);
        // An empty cell would leave a screen reader with nothing to say, so its accessible text is
        // "nothing" while the displayed text stays empty.
        QCOMPARE(Cell(model, row, TSolutionModel::colTyped, Qt::AccessibleTextRole),
                 text.isEmpty() ? QStringLiteral("nothing") : shown);
        const bool given = shown == QStringLiteral("given");

        // A screen reader reads the cell as the table shows it.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(solution->tvSteps);
        QVERIFY(table && table->tableInterface());
        // Reads the cell through the table view's own accessible interface, not the model. Qt
        // takes a cell's name from the accessible text and falls back to the displayed one, so
        // this shows that the model's role reaches the reader.
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, TSolutionModel::colTyped);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), text.isEmpty() && !given ? QStringLiteral("nothing") : shown);
        QCOMPARE(table->tableInterface()->cellAt(row, TSolutionModel::colVerdict)->text(QAccessible::Name), verdict);
    }

    // The window follows the program: emptied by a new exercise and by Test > New, filled by
    // judging and by viewing, and named for the exercise it explains.
    void followsTheProgram()
    {
        pose(1, 1);
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
        QCOMPARE(Accessible(solution, QAccessible::Name),
                 QStringLiteral("Solution of exercise 1, Resonance series RLC circuit."));
        QVERIFY(solution->laNote->text().contains(QStringLiteral("rounded")));

        // Posed while the Solution window is open: rows, note and accessible name must change
        // without the window being opened again.
        pose(2, 3);
        QCOMPARE(solution->model()->rowCount(), 0);
        QCOMPARE(solution->laNote->text(), QStringLiteral("The solution appears once the exercise is checked."));
        QCOMPARE(Accessible(solution, QAccessible::Name), QStringLiteral("Solution of exercise 2, not yet checked"));

        // With View on, the next press shows the results instead of judging, so the rows are
        // filled but the typed and verdict cells stay empty.
        window->mOptionsView->trigger();
        press(); // viewed
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
        QCOMPARE(Accessible(solution, QAccessible::Name),
                 QStringLiteral("Solution of exercise 2, Resonance parallel RLC circuit."));
        // The position is shared by both circuits: it holds the voltage VL in the series circuit
        // and the current IL in the parallel one.
        const int il = RowOf(*solution->model(), rlc::posVIL);
        QCOMPARE(Cell(*solution->model(), il, TSolutionModel::colFormula), QStringLiteral("IL = VS / XL"));
        QCOMPARE(Cell(*solution->model(), il, TSolutionModel::colTyped), QString());
        QCOMPARE(Cell(*solution->model(), il, TSolutionModel::colVerdict), QString());

        window->mTestNew->trigger();
        QVERIFY(solution->isVisible());
        QCOMPARE(solution->model()->rowCount(), 0);
        QCOMPARE(solution->laNote->text(), QStringLiteral("The solution appears once the exercise is checked."));
        QCOMPARE(Accessible(solution, QAccessible::Name), QStringLiteral("Solution, no exercise yet"));

        // Closing it hides it; the item opens the same window again.
        solution->btClose->click();
        QVERIFY(!solution->isVisible());
        // View was switched on above and is switched off again here. Left on, pose() would already
        // finish the exercise and press() would ask for another one.
        window->mOptionsView->trigger();
        pose();
        press();
        QCOMPARE(openSolution(), solution);
        QVERIFY(solution->isVisible());
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
    }

    // Every result is the judged answer as the judging renders it, in the user's format; the
    // formulas and numbers read as the computation runs.
    void rowsOfAWorkedExample_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::newRow("point") << false;
        QTest::newRow("comma") << true;
    }

    // Works through one series exercise with R = 100, L = 0.5 and C = 10 µF, without a main
    // window. Expected texts are written once with a decimal point and converted for the comma
    // run.
    void rowsOfAWorkedExample()
    {
        QFETCH(bool, comma);
        const rlc::TNumberFormat& fmt = comma ? Comma : Point;
        rlc::TExerciseOnScreen ex;
        ex.Number = 4;
        ex.CircuitType = rlc::ctSeries;
        ex.GivenCase = 1;
        ex.Title = "Resonance series RLC circuit.";
        ex.Values = {.VS = 100, .R = 100, .L = 0.5, .C = 10};
        // Works out the remaining values from the four given ones, so it must run before the
        // answers are taken from them.
        rlc::Calculate(rlc::ctSeries, 1, ex.Values);
        ex.Answers = rlc::AnswersFromValues(ex.Values);
        ex.Outcome = rlc::TOutcome::Judged;
        for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i)
            ex.Right[i] = true;

        TSolutionModel model(fmt);
        model.setExercise(ex);
        QCOMPARE(model.rowCount(), rlc::PositionCount);
        QCOMPARE(model.columnCount(), int(TSolutionModel::ColumnCount));
        QStringList order;
        for (int row = 0; row < model.rowCount(); ++row) {
            const rlc::TPosition pos = model.positionOfRow(row);
            // Keeps the symbol before the first comma: "XL, inductive reactance" becomes "XL".
            order << Cell(model, row, TSolutionModel::colQuantity).section(QLatin1Char(','), 0, 0);
            // Compares the beginning only, because the cell adds the unit after the number.
            QVERIFY(Cell(model, row, TSolutionModel::colResult)
                        .startsWith(QString::fromStdString(rlc::FormatValue(ex.Answers[pos], 2, fmt))));
        }
        QCOMPARE(order,
                 QStringList({"VS", "R", "L", "C", "fr", "I", "XL", "XC", "Z", "VL", "VC", "Q", "BW", "fL", "fH"}));
        auto row = [&](rlc::TPosition pos) { return RowOf(model, pos); };
        // The text is taken by value, so the replacement works on a copy.
        auto localized = [&](QString text) { return comma ? text.replace('.', ',') : text; };
        QCOMPARE(Cell(model, row(rlc::posL), TSolutionModel::colFormula), QStringLiteral("given"));
        QCOMPARE(Cell(model, row(rlc::posC), TSolutionModel::colResult), localized("10 µF"));
        QCOMPARE(Cell(model, row(rlc::posFr), TSolutionModel::colNumbers),
                 localized("1 / (√(0.5 × (10 × 10⁻⁶)) × 6.28) ="));
        QCOMPARE(Cell(model, row(rlc::posFr), TSolutionModel::colResult), localized("71.21 Hz"));
        QCOMPARE(Cell(model, row(rlc::posXL), TSolutionModel::colQuantity), QStringLiteral("XL, inductive reactance"));
        QCOMPARE(Cell(model, row(rlc::posXL), TSolutionModel::colFormula), localized("XL = 6.28 × fr × L"));
        // Intermediate values carry four decimals although results show two. 6.28 × 71.2124 × 0.5
        // gives 223.61; with the displayed 71.21 it would give 223.60 and the line would not lead
        // to its result.
        QCOMPARE(Cell(model, row(rlc::posXL), TSolutionModel::colNumbers), localized("6.28 × 71.2124 × 0.5 ="));
        QCOMPARE(Cell(model, row(rlc::posXL), TSolutionModel::colResult), localized("223.61 Ω"));
        // fr divided by Q, again with four decimals: 71.2124 / 2.2361 is 31.85, while the two
        // displayed results, 71.21 / 2.24, would give 31.79.
        QCOMPARE(Cell(model, row(rlc::posBW), TSolutionModel::colNumbers), localized("71.2124 / 2.2361 ="));
        QCOMPARE(Cell(model, row(rlc::posBW), TSolutionModel::colResult), localized("31.85 Hz"));
        QCOMPARE(Cell(model, row(rlc::posQ), TSolutionModel::colResult), localized("2.24"));
        // The given rows, all four, read "given" and carry no verdict; the judging still
        // counted L and C, as the exercise shows.
        for (rlc::TPosition pos : {rlc::posVS, rlc::posR, rlc::posL, rlc::posC}) {
            QCOMPARE(Cell(model, row(pos), TSolutionModel::colTyped), QStringLiteral("given"));
            QCOMPARE(Cell(model, row(pos), TSolutionModel::colTyped, Qt::AccessibleTextRole), QStringLiteral("given"));
            QCOMPARE(Cell(model, row(pos), TSolutionModel::colVerdict), QString());
            // A given row has no verdict to colour, so the role must return no value at all; the
            // judged XL row below must return one.
            QVERIFY(!model.data(model.index(row(pos), TSolutionModel::colVerdict), Qt::ForegroundRole).isValid());
        }
        QCOMPARE(Cell(model, row(rlc::posXL), TSolutionModel::colVerdict), QStringLiteral("Right"));
        // Every numbers cell is the engine's line as the by-hand test reads it.
        const rlc::TSolution solution = rlc::SolveExercise(ex.CircuitType, ex.GivenCase, ex.Answers);
        // Solves the exercise again from the same circuit, case and answers the model received,
        // and finds each step's row by its position.
        for (const rlc::TSolutionStep& step : solution.Steps)
            QCOMPARE(Cell(model, row(step.Position), TSolutionModel::colNumbers),
                     QString::fromStdString(rlc::NumbersText(step, fmt)));
        QVERIFY(!model.hasApproximateLine());
        QVERIFY(model.data(model.index(row(rlc::posXL), TSolutionModel::colVerdict), Qt::ForegroundRole).isValid());

        // An open exercise empties the table.
        ex.Outcome = rlc::TOutcome::Open;
        // The model is given the exercise again, since the changed outcome is what must clear the
        // rows.
        model.setExercise(ex);
        QCOMPARE(model.rowCount(), 0);
    }

    // The heading says how close the student came; a line that cannot work out exactly points
    // to the note under the table.
    void headingAndFootnote()
    {
        TDialogRecorder dialogs;
        pose(1, 1);
        TypeAllAnswers(*window);
        const auto fields = FieldsOf(*window);
        // Spoils four right answers: of the 11 counted in the heading, 11 − 4 = 7 stay right.
        for (QLineEdit* box : {fields[rlc::posXL], fields[rlc::posQ], fields[rlc::posFH], fields[rlc::posFr]})
            box->setText(QStringLiteral("1"));
        press();
        TfSolution* solution = openSolution();
        QVERIFY(solution);
        QCOMPARE(window->exerciseOnScreen().RightValues, 7);
        QVERIFY2(solution->laExercise->text().endsWith(QStringLiteral("(checked), 7 of 11 right")),
                 qPrintable(solution->laExercise->text()));

        // 90 V over 720 Ω is exactly 0.125 A, shown as 0.12: no rounding by hand lands there.
        rlc::TExerciseOnScreen ex;
        ex.Number = 2;
        ex.CircuitType = rlc::ctSeries;
        ex.GivenCase = 1;
        ex.Values = {.VS = 90, .R = 720, .L = 0.9, .C = 40};
        rlc::Calculate(rlc::ctSeries, 1, ex.Values);
        ex.Answers = rlc::AnswersFromValues(ex.Values);
        ex.Outcome = rlc::TOutcome::Viewed;
        // Given straight to the Solution window, which allows chosen values; the main window still
        // holds its own judged exercise, so pose() below works as usual.
        solution->showExercise(ex);
        QVERIFY(solution->model()->hasApproximateLine());
        const int i = RowOf(*solution->model(), rlc::posI);
        QCOMPARE(Cell(*solution->model(), i, TSolutionModel::colNumbers), QStringLiteral("90 / 720 ≈*"));
        QVERIFY(solution->laFootnote->isVisible());
        // The note starts with the same mark that ends the line in the table, which is how a
        // reader finds it.
        QVERIFY(solution->laFootnote->text().startsWith(QStringLiteral("≈*: ")));
        QVERIFY2(solution->laExercise->text().endsWith(QStringLiteral("(results viewed, not checked)")),
                 qPrintable(solution->laExercise->text()));
        // Laid out under the table, above the curve.
        QVERIFY(solution->laFootnote->geometry().top() >= solution->tvSteps->geometry().bottom());
        QVERIFY(solution->laFootnote->geometry().bottom() <= solution->chartArea->geometry().top());

        pose(1, 1);
        press();
        // A footnote left from the exercise before would explain a mark that no longer stands in
        // the table.
        QVERIFY(!solution->laFootnote->isVisible());
        QVERIFY(dialogs.shown.empty());
    }

    // The columns are as wide as what they hold, for each exercise and in each language:
    // another exercise while open, one judged while hidden, a language switch with the
    // window open and while hidden, and back to a language of shorter words.
    void columnsFitWhatTheyHold()
    {
        const auto restore = qScopeGuard([] { SetLanguage(QStringLiteral("en")); });
        pose(1, 1);
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QVERIFY(solution->model()->hasSolution());
        QString problem = ColumnMisfit(*solution);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        pose(2, 2);
        press();
        problem = ColumnMisfit(*solution);
        QVERIFY2(problem.isEmpty(), qPrintable("another exercise: " + problem));

        QVERIFY(SetLanguage(QStringLiteral("de")));
        problem = ColumnMisfit(*solution);
        QVERIFY2(problem.isEmpty(), qPrintable("de, open: " + problem));

        solution->hide();
        pose(1, 2);
        press();
        QVERIFY(SetLanguage(QStringLiteral("fr")));
        QCOMPARE(openSolution(), solution);
        problem = ColumnMisfit(*solution);
        QVERIFY2(problem.isEmpty(), qPrintable("fr, reopened: " + problem));

        QVERIFY(SetLanguage(QStringLiteral("en")));
        problem = ColumnMisfit(*solution);
        QVERIFY2(problem.isEmpty(), qPrintable("en, open: " + problem));
    }

    // The table measures each text once, and in the window's font: the widths stay those of
    // measuring every cell, for both circuits, each given case, checked blank or right, and
    // viewed, in each language and in other fonts set while the window is open.
    void columnsSizedOnceAsIfMeasuredAnew_data()
    {
        QTest::addColumn<QString>("language");
        for (const TLanguage& language : Languages())
            QTest::newRow(qPrintable(language.Code)) << language.Code;
    }
    void columnsSizedOnceAsIfMeasuredAnew()
    {
        QFETCH(QString, language);
        const auto restore = qScopeGuard([] { SetLanguage(QStringLiteral("en")); });
        QVERIFY(SetLanguage(language));
        pose(1, 1);
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        const QFont own = solution->tvSteps->font();
        QFont larger = own;
        if (own.pixelSize() > 0)
            larger.setPixelSize(own.pixelSize() * 3 / 2);
        else
            larger.setPointSizeF(own.pointSizeF() * 1.5);
        QFont serif = own;
        serif.setFamilies({QStringLiteral("DejaVu Serif")});
        serif.setBold(true);
        enum TOutcome { checkedBlank, checkedRight, viewed };
        const char* const outcomes[] = {"checked blank", "checked right", "viewed"};
        // An exercise posed and finished, and how its columns misfit.
        const auto finish = [&](int circuit, int givenCase, TOutcome outcome) {
            pose(circuit, givenCase);
            if (outcome == checkedRight)
                TypeAllAnswers(*window);
            if (outcome == viewed)
                window->mOptionsView->trigger();
            press();
            if (outcome == viewed)
                window->mOptionsView->trigger();
            if (!solution->model()->hasSolution())
                return QStringLiteral("no solution shown");
            return ColumnMisfit(*solution);
        };
        for (const auto& [name, font] : {std::pair{"own font", own}, {"larger", larger}, {"bold serif", serif}}) {
            solution->tvSteps->setFont(font);
            // Twice: the second round finds every text of the first measured already.
            for (int round = 0; round < 2; ++round)
                for (int circuit : {1, 2})
                    for (int givenCase : {1, 2, 3})
                        for (TOutcome outcome : {checkedBlank, checkedRight, viewed}) {
                            const QString problem = finish(circuit, givenCase, outcome);
                            QVERIFY2(problem.isEmpty(),
                                     qPrintable(QStringLiteral("%1, circuit %2, case %3, %4: %5")
                                                    .arg(QLatin1String(name))
                                                    .arg(circuit)
                                                    .arg(givenCase)
                                                    .arg(QLatin1String(outcomes[outcome]), problem)));
                        }
        }
    }

    // Placed last: closing the main window lets the program end with the solution open.
    // Hidden, the window does no work for the exercises that pass: their curves are neither
    // described nor painted; shown, it displays the one on screen, and shown again with the
    // same one it neither describes nor places it again.
    void catchesUpWhenShownAndKeepsItsDrawing()
    {
        pose(1, 1);
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QVERIFY(solution->laExercise->text().startsWith(QStringLiteral("Exercise 1:")));
        TResonanceChart* chart = solution->chart();
        const QList<QPointF> first = chart->drawing().Curve;
        QVERIFY(!first.isEmpty());

        solution->btClose->click();
        TPaintCounter paints(chart->plot());
        pose(2, 2);
        press();
        QCoreApplication::processEvents();
        QCOMPARE(window->exerciseOnScreen().Number, 2);
        QVERIFY2(solution->laExercise->text().startsWith(QStringLiteral("Exercise 1:")),
                 qPrintable(solution->laExercise->text()));
        QVERIFY(chart->drawing().Curve.constData() == first.constData());
        QCOMPARE(paints.count, 0);

        QCOMPARE(openSolution(), solution);
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QVERIFY2(solution->laExercise->text().startsWith(QStringLiteral("Exercise 2:")),
                 qPrintable(solution->laExercise->text()));
        QCOMPARE(solution->model()->rowCount(), rlc::PositionCount);
        QVERIFY(chart->drawing().Curve != first);
        QVERIFY(chart->summary().contains(QStringLiteral("parallel")));
        QTRY_VERIFY(paints.count > 0);

        const QList<QPointF> second = chart->drawing().Curve;
        const QPolygonF placed = chart->plot()->layout().Curve;
        solution->btClose->click();
        QCOMPARE(openSolution(), solution);
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QVERIFY(chart->drawing().Curve.constData() == second.constData());
        QVERIFY(chart->plot()->layout().Curve.constData() == placed.constData());

        // Visible, it follows at once: empty while the next one is answered.
        pose();
        QCOMPARE(solution->model()->rowCount(), 0);
        QVERIFY(chart->isEmpty());
        press();
        QVERIFY(!chart->isEmpty());
        QVERIFY(chart->drawing().Curve != second);
    }

    // Checks both ends of the window's life: open, it must not hold up the end of the program, and
    // it must be destroyed together with the main window.
    void neverKeepsTheProgramRunning()
    {
        pose();
        press();
        TfSolution* solution = openSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QVERIFY(!solution->testAttribute(Qt::WA_QuitOnClose));
        // The event loop ends as soon as the main window closes; a window that kept the
        // program running would leave it to the guard.
        QTimer::singleShot(0, window.get(), [this] { window->mTestExit->trigger(); });
        // Both timers are set before exec(), as they fire once the event loop runs. The exit code
        // 2 tells a loop that had to be stopped after five seconds from one that ended by itself
        // with 0.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // A QPointer turns null when its object is destroyed, while the plain pointer would dangle
        // after the reset. cleanup() later resets an already empty window, which does nothing.
        QPointer<TfSolution> gone(solution);
        window.reset();
        QVERIFY(gone.isNull());
    }
};

// Creates the application the widgets need and runs the private slots in the order they are
// declared, each between init() and cleanup().
QTEST_MAIN(SolutionWindowTest)
#include "solutionwindow_test.moc"
