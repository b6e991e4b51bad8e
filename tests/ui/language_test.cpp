// The program in each of its languages: every text fits the stored design (the same test
// runs at scale 1 and 1.5), a switch of language with an exercise open changes only the
// words, and the choice of language and file.
#include "fixture.h"

#include "design.h"
#include "help.h"
#include "language.h"
#include "settings.h"
#include "solution.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTableView>

#include <climits>
#include <functional>
#include <map>

namespace {

// Takes out the "&" that marks a shortcut letter, which a control does not draw as a character:
// "&Start" is measured as "Start". The parameter is a copy, so the caller's text keeps its mark.
QString Visible(QString text) { return text.remove(QLatin1Char('&')); }

// The widest line of a text in a widget's font.
int TextWidth(const QWidget* widget, const QString& text)
{
    // horizontalAdvance measures a single line, so the text is split first and the longest part
    // counts. An empty text gives 0.
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, widget->fontMetrics().horizontalAdvance(line));
    return width;
}

// Measures a shown window with its widgets' own fonts and rectangles. A margin is the room
// a text has left: inside its control, and between a control and its nearest neighbour
// on the same line. Problems are collected instead of failing at the first.
class TFitCheck {
public:
    explicit TFitCheck(QString where) : where_(std::move(where)) {}

    // Walks all descendants of a shown window, but not the window itself. The window has to be
    // laid out already, since the checks read finished geometries. Menus and the menu bar are left
    // out; layoutLikeBuilt compares the menu titles separately.
    void check(QWidget* window)
    {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget))
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                checkLabel(label);
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                checkButton(button);
            else if (auto* table = qobject_cast<QTableView*>(widget))
                checkTable(table);
            // Runs for every kind of widget, so an edit box, which has no text check of its own
            // here, is still tested for overlap and for leaving its parent.
            checkSiblings(widget);
        }
    }

    int worst() const { return worst_; }
    QString worstWhere() const { return worstWhere_; }
    const QStringList& problems() const { return problems_; }

private:
    // Takes the free room in pixels, negative when the text is too large, and keeps the smallest
    // value with its place. A room of 3 can lower the worst margin but is no problem; -3 is also
    // reported as "lacks 3 px".
    void margin(int room, const QWidget* widget, const QString& what)
    {
        // What a layout sizes has no room to spare by design; only a shortfall counts there.
        const QWidget* parent = widget->parentWidget();
        // indexOf gives -1 for a widget that the parent's layout does not hold directly, and such
        // a widget is measured like a freely placed one. For a widget it does hold, a room of 0 or
        // more leaves before the worst margin is touched.
        if (room >= 0 && parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0)
            return;
        if (room < worst_) {
            worst_ = room;
            worstWhere_ = QStringLiteral("%1 %2 (%3)").arg(where_, widget->objectName(), what);
        }
        if (room < 0)
            problems_ << QStringLiteral("%1: %2 \"%3\" lacks %4 px").arg(where_, widget->objectName(), what).arg(-room);
    }

    // A wrapped text is judged by height, because its lines adapt to the width; other texts are
    // judged by their widest line. The report quotes the first 40 characters of a wrapped text to
    // stay readable.
    void checkLabel(QLabel* label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            margin(label->height() - label->heightForWidth(label->width()), label, text.left(40));
            return;
        }
        // A label that sizes itself to its text has no room inside: its room is beside it.
        const int inside = room.width() - TextWidth(label, text);
        // Counting the inner room of a self-sizing label would pull the worst margin to about 0
        // and hide the tight places elsewhere. It counts here when negative, that is, when the
        // label is narrower than its text; otherwise checkSiblings measures the room around it.
        if (!label->property("autoSize").toBool() || inside < 0)
            margin(inside, label, text);
    }

    // The style decides how much of a button is frame and how much is left for the text, so the
    // contents rectangle is asked from it with the button's own state and size. The width is that
    // of the text without "&", while the report shows the text as set.
    void checkButton(QPushButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        margin(contents.width() - TextWidth(button, Visible(button->text())), button, button->text());
    }

    // Every header and cell shown whole, and no column pushed out of sight.
    void checkTable(QTableView* table)
    {
        const QAbstractItemModel* model = table->model();
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            // A title has to leave 8 pixels of its section free and a cell 6 of its column: a
            // title of 50 pixels in a section of 60 gives a margin of 2, in one of 55 a shortfall
            // of 3.
            margin(header->sectionSize(column) - header->fontMetrics().horizontalAdvance(title) - 8, table, title);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString cell = model->index(row, column).data().toString();
                margin(table->columnWidth(column) - table->fontMetrics().horizontalAdvance(cell) - 6, table, cell);
            }
        }
        // The header's length is the sum of its sections. If that exceeds the viewport, the last
        // columns can be reached only by scrolling, even though each cell fits its own column.
        margin(table->viewport()->width() - header->length(), table, QStringLiteral("all columns"));
        // Prints the viewport's width and the column widths when the variable is set, whatever its
        // value. It changes no result.
        if (qEnvironmentVariableIsSet("FIT_DEBUG")) {
            QStringList sizes;
            for (int column = 0; column < model->columnCount(); ++column)
                sizes << QString::number(header->sectionSize(column));
            qInfo() << where_ << table->viewport()->width() << sizes.join(QLatin1Char(' '));
        }
    }

    // Inside its parent, clear of every sibling; for a label, the room to the nearest
    // sibling on its line.
    void checkSiblings(QWidget* widget)
    {
        // A window's geometry is in screen coordinates and has no siblings to compare with. For
        // the others, geometry() is in the parent's coordinates, which makes it comparable with
        // the siblings' and with the parent's rect().
        QWidget* parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return;
        const QRect rect = widget->geometry();
        // What a scroll area holds may be larger than the area: it scrolls.
        const bool scrolls = qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) &&
                             static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent;
        // Contents of a scroll area's viewport are exempt from this one test; the overlap and
        // neighbour tests below still apply to them.
        if (!scrolls && !parent->rect().contains(rect))
            problems_ << QStringLiteral("%1: %2 runs out of its parent").arg(where_, widget->objectName());
        int nearest = INT_MAX;
        for (QObject* object : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(object);
            if (!sibling || sibling == widget || sibling->isWindow() || !sibling->isVisibleTo(parent))
                continue;
            const QRect other = sibling->geometry();
            // A pair of overlapping widgets is met twice, once from each side. Comparing the
            // addresses lets one of the two turns report it.
            if (rect.intersects(other) && widget < sibling)
                problems_
                    << QStringLiteral("%1: %2 overlaps %3").arg(where_, widget->objectName(), sibling->objectName());
            // Two widgets share a line when their vertical spans overlap. QRect's bottom() is the
            // last row inside, and the comparisons are strict: a label in rows 10 to 29 does not
            // share a line with a widget that starts at row 29.
            if (other.top() < rect.bottom() && other.bottom() > rect.top()) {
                // right() is the last column inside, hence the 1 taken off: a label in columns 10
                // to 49 and a neighbour from column 55 have 5 free pixels between them. Sharing
                // one column gives -1, a shortfall.
                if (other.left() >= rect.right())
                    nearest = std::min(nearest, other.left() - rect.right() - 1);
                else if (other.right() <= rect.left())
                    nearest = std::min(nearest, rect.left() - other.right() - 1);
            }
        }
        // The parent's edges count as neighbours too, so the value is finite even for a label
        // alone on its line. Columns 10 to 49 in a parent 100 wide leave 10 on the left and 50 on
        // the right.
        nearest = std::min({nearest, rect.left(), parent->width() - rect.right() - 1});
        if (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty())
            margin(nearest, widget, QStringLiteral("beside its neighbour"));
    }

    QString where_;
    // Starts at the largest int so that the first counted margin replaces it. It keeps that value
    // if nothing was counted, and then fit() leaves its own minimum as it is.
    int worst_ = INT_MAX;
    QString worstWhere_;
    QStringList problems_;
};

// What the student sees that is no word: it must survive a switch of language.
struct TScreen {
    // One entry per quantity box, in field order. `fonts` holds text colours and `backgrounds` the
    // base colours, both as colour names. The defaulted comparison takes in every member, so one
    // added here is compared without further work.
    QStringList texts, fonts, backgrounds;
    QString question, correct, success, successColour;
    bool operator==(const TScreen&) const = default;
};

// Copies everything into strings, so the result is a snapshot that later changes to the window do
// not touch. The tests take one before a switch and compare it with a fresh one after.
TScreen ScreenOf(const TfQuorvel& window)
{
    TScreen screen;
    for (QLineEdit* box : FieldsOf(window).items) {
        screen.texts << box->text();
        screen.fonts << box->palette().color(QPalette::Text).name();
        screen.backgrounds << box->palette().color(QPalette::Base).name();
    }
    screen.question = window.edQuestion->text();
    screen.correct = window.edCorrect->text();
    screen.success = window.edSuccess->text();
    screen.successColour = window.edSuccess->palette().color(QPalette::Base).name();
    return screen;
}

// The captions that must change with the language, with their English wording.
QMap<QString, QString> CaptionsOf(const TfQuorvel& window)
{
    // Keyed by object name, which stays the same when the words change. Labels without text are
    // left out, so a label that gains or loses its text shows up as a difference in the keys.
    // Label1 is skipped because it shows a number, which follows the number format instead of the
    // language.
    QMap<QString, QString> captions;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->objectName() != QLatin1String("Label1"))
            captions[label->objectName()] = label->text();
    captions[QStringLiteral("btStart")] = window.btStart->text();
    captions[QStringLiteral("edVIL hint")] = window.edVIL->toolTip();
    captions[QStringLiteral("window")] = window.windowTitle();
    // A menu's title is the text of its action in the menu bar. The key is the menu's own object
    // name, since the action's text is what is being translated.
    for (QAction* action : window.mMenu->actions())
        captions[action->menu()->objectName()] = action->text();
    return captions;
}

// The symbols and the labels that show a value, the same in every language.
bool IsSymbolLabel(const QString& name)
{
    // The symbol and the word of one row differ by a final 2: laVIL holds "IL" in every language,
    // laVIL2 "Inductor current" or "Spulenstrom". The test for "la" is case-sensitive, so names
    // such as Label25 do not match.
    return (name.startsWith(QLatin1String("la")) && !name.endsWith(QLatin1Char('2'))) ||
           name == QLatin1String("imEval") || name == QLatin1String("imCircuit");
}

// Calls `seen` for each event of one type that reaches the objects it watches.
class TEventWatch : public QObject {
public:
    TEventWatch(QEvent::Type type, std::function<void(QObject*)> seen) : Type(type), Seen(std::move(seen)) {}

protected:
    // `Seen` runs before the watched object handles the event. Returning false lets the event go
    // on to that object, so watching does not alter what is painted.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == Type)
            Seen(watched);
        return false;
    }

private:
    QEvent::Type Type;
    std::function<void(QObject*)> Seen;
};

} // namespace

// The current language is shared by the whole program, so a test that switches it affects every
// window still alive; cleanup() puts English back after each row. worstByLanguage collects the
// margins from the rows of fit() until cleanupTestCase() prints them.
class LanguageTest : public QObject {
    Q_OBJECT

    std::map<QString, std::pair<int, QString>> worstByLanguage;

private slots:
    void initTestCase()
    {
        // Both lines come before any window is built, so that the tests work with a settings file
        // in the temporary directory `config` and not with the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Settings::UseFile(config.filePath(QStringLiteral("quorvel.conf")));
    }

    // Runs after every data row, also when a failed check has left the test function early, so the
    // next row starts in English either way.
    void cleanup() { SetLanguage(QStringLiteral("en")); }

    void cleanupTestCase()
    {
        // The same tests run at more than one scale, so the printed margins name theirs; an unset
        // variable is printed as 1.
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        for (const auto& [code, worst] : worstByLanguage)
            qInfo().noquote() << QStringLiteral("worst fit margin, %1 at scale %2: %3 px at %4")
                                     .arg(code, scale.isEmpty() ? QByteArray("1") : scale)
                                     .arg(worst.first)
                                     .arg(worst.second);
    }

    void fit_data()
    {
        // The rows come from Languages(), so a language added there is measured without a change
        // here. layoutLikeBuilt() uses the same rows.
        QTest::addColumn<QString>("code");
        for (const TLanguage& language : Languages())
            QTest::newRow(qPrintable(language.Code)) << language.Code;
    }

    // Every window, in both circuit types and every state of the cycle, and every box
    // that the program can show, measured in each language.
    void fit()
    {
        QFETCH(QString, code);
        QVERIFY(SetLanguage(code));
        TWorkingDir dir;
        dir.writeAllPictures();
        // One file is enough for all languages, since help.txt stands in where a language has no
        // help file of its own.
        dir.writeBytes(QStringLiteral("help.txt"), "Help\n");
        QStringList problems;
        int worst = INT_MAX;
        QString worstWhere;
        auto measure = [&](QWidget* window, const QString& where) {
            window->show();
            // Every pending layout done, down to the innermost, before anything is measured.
            for (int round = 0; round < 3; ++round) {
                // Activating one layout can post a layout request to another, so delivering the
                // requests and activating the layouts is repeated. A single round could leave an
                // inner layout with old sizes, and the check would measure those.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (QWidget* widget : window->findChildren<QWidget*>())
                    if (widget->layout())
                        widget->layout()->activate();
                if (window->layout())
                    window->layout()->activate();
            }
            // Each window gets a fresh check whose label names the language and the state. Its
            // problems are appended and the smaller margin is kept, so that one run reports on all
            // windows.
            TFitCheck check(code + QLatin1Char(' ') + where);
            check.check(window);
            problems << check.problems();
            if (check.worst() < worst) {
                worst = check.worst();
                worstWhere = check.worstWhere();
            }
        };
        // Each box is measured while it is shown, then answered.
        DialogRunner() = [&](QMessageBox& box) {
            measure(&box, box.windowTitle());
            return QMessageBox::Ok;
        };

        // Declared before the window that draws from it and so destroyed after it.
        TScriptedRandom random;
        TfQuorvel window;
        window.useRandomSource(random);
        // Has to exist before the help command is triggered: the main window's command fills this
        // object, although nothing here connects the two.
        TfHelp help;
        measure(&window, QStringLiteral("at start"));
        for (const int type : {0, 1}) {
            const QString circuit = type == 0 ? QStringLiteral("series") : QStringLiteral("parallel");
            // An exercise takes two scripted numbers. The first is the circuit type, 0 for series
            // and 1 for parallel; the second picks which of fr, C and L is to be found, so 1
            // stands for C. They have to be pushed before the click that starts the exercise.
            random.push({type, 1});
            window.btStartClick();
            measure(&window, circuit + QStringLiteral(" Check"));
            window.mOptionsView->trigger();
            measure(&window, circuit + QStringLiteral(" View"));
            window.btStartClick();
            measure(&window, circuit + QStringLiteral(" Next, viewed"));
            // Triggered a second time to switch viewing off again, so that the next exercise can
            // be filled in and checked.
            window.mOptionsView->trigger();
            random.push({type, 2});
            window.btStartClick();
            const auto fields = FieldsOf(window);
            // Each entry error in turn, then a judging with a wrong box.
            for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("1e307"), QStringLiteral("1e17")}) {
                // No call to measure() is needed here: the message box of each refused entry goes
                // through the handler above, which measures it while it is shown.
                fields[rlc::posXL]->setText(typed);
                window.btStartClick();
            }
            fields[rlc::posXL]->setText(QStringLiteral("1"));
            window.btStartClick();
            measure(&window, circuit + QStringLiteral(" Next, checked"));
            window.mOptionsSolutionClick();
            measure(window.solutionWindow(), circuit + QStringLiteral(" Solution"));
        }
        window.mTestNew->trigger();
        measure(&window, QStringLiteral("after Test > New"));
        // RLC1 alone leaves parallel circuits only, as liveSwitch() uses it. With RLC2 triggered
        // as well no circuit type is left to choose, which is what the next click complains about.
        window.mCircuitsRLC1->trigger();
        window.mCircuitsRLC2->trigger();
        window.btStartClick(); // Invalid settings
        window.mHelpAboutClick();
        window.mHelpProgramClick();
        measure(&help, QStringLiteral("help window"));
        // The handler refers to local variables of this function, so it has to go before they do.
        // It stands ahead of QFAIL, which returns at once.
        DialogRunner() = {};

        // Stored before the problems are judged, so a language that fails still appears in the
        // final summary.
        worstByLanguage[code] = {worst, worstWhere};
        if (!problems.isEmpty())
            QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The English design stands exactly as stored, whatever language came before.
    void englishLayoutUnchangedByASwitch()
    {
        TfQuorvel window;
        window.show();
        QMap<QString, QRect> before;
        for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>())
            before[widget->objectName()] = widget->geometry();
        for (const TLanguage& language : Languages())
            SetLanguage(language.Code);
        SetLanguage(QStringLiteral("en"));
        // value() gives an empty rectangle for a name that was not recorded, so a widget that
        // appeared during the switches does not go unnoticed.
        for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>())
            QCOMPARE(widget->geometry(), before.value(widget->objectName()));
        QCOMPARE(window.Label25->text(), QStringLiteral("Lower cut-off"));
    }

    void layoutLikeBuilt_data() { fit_data(); }

    // A window switched to a language, through all the others and with a parallel exercise
    // open, has every label where a window built in that language has it; so has one whose
    // labels were sized only when it was first exposed, from its first frame on.
    void layoutLikeBuilt()
    {
        QFETCH(QString, code);
        TWorkingDir dir;
        dir.writeAllPictures();
        const auto parallelExercise = [](TfQuorvel& window) {
            // The fixed seed gives all three windows the same exercise. Labels that size
            // themselves to a value could otherwise differ for reasons that have nothing to do
            // with the language.
            window.UseSeed(11);
            window.mCircuitsRLC1->trigger();
            window.btStartClick();
        };
        const auto labels = [](const TfQuorvel& window) {
            QMap<QString, QRect> rects;
            for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                rects[label->objectName()] = label->geometry();
            return rects;
        };
        // The menu bar's titles as the bar lays them out, with their mnemonics.
        const auto titles = [](const TfQuorvel& window) {
            QMap<QString, QRect> rects;
            for (QAction* title : window.mMenu->actions())
                rects[title->text()] = window.mMenu->actionGeometry(title);
            return rects;
        };

        // A label sized to its text is as large as QLabel itself would make it.
        const auto sizedAsQLabel = [](const TfQuorvel& window) {
            // Returns the name and text of the first label that is off, or an empty string when
            // all agree. Comparing strings instead of a bool makes the failure message name the
            // label.
            for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
                if (label->property("autoSize").toBool() && label->size() != label->sizeHint())
                    return label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\"");
            return QString();
        };

        QVERIFY(SetLanguage(code));
        TfQuorvel built;
        parallelExercise(built);
        // Recorded now because `built` stays alive and is itself affected by the language switches
        // that follow.
        const QMap<QString, QRect> expected = labels(built);
        QCOMPARE(sizedAsQLabel(built), QString());

        QVERIFY(SetLanguage(QStringLiteral("en")));
        TfQuorvel switched;
        parallelExercise(switched);
        for (const TLanguage& language : Languages())
            QVERIFY(SetLanguage(language.Code));
        QVERIFY(SetLanguage(code));
        QCOMPARE(labels(switched), expected);
        QCOMPARE(titles(switched), titles(built));
        QCOMPARE(sizedAsQLabel(switched), QString());

        // Built in English, switched and given its exercise before it is ever shown.
        QVERIFY(SetLanguage(QStringLiteral("en")));
        // The setting is on only while this window is constructed, so windows built later are not
        // affected.
        SetLabelFittingAtExposure(true);
        TfQuorvel exposed;
        SetLabelFittingAtExposure(false);
        QMap<QString, QRect> atFirstPaint;
        TEventWatch paints(QEvent::Paint, [&](QObject* watched) {
            const auto* label = static_cast<QLabel*>(watched);
            // Keeps the geometry at the first paint and ignores later ones. A label painted once
            // in the wrong place and then corrected therefore still fails. The cast above holds
            // because the filter is installed on labels only.
            if (!atFirstPaint.contains(label->objectName()))
                atFirstPaint[label->objectName()] = label->geometry();
        });
        for (QLabel* label : exposed.centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            label->installEventFilter(&paints);
        parallelExercise(exposed);
        QVERIFY(SetLanguage(code));
        exposed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&exposed));
        // Equal maps also mean that every expected label has been painted by now.
        QCOMPARE(atFirstPaint, expected);
        QCOMPARE(labels(exposed), expected);
    }

    void liveSwitch_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"Start", "Check", "View", "Next checked", "Next viewed", "Start after New"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

    // A parallel exercise open in each state of the cycle: after the switch every caption
    // is in the new language, and the values, typed texts, colours and score are as they
    // were; back in English, every caption is the English one again.
    void liveSwitch()
    {
        QFETCH(QString, state);
        TWorkingDir dir;
        dir.writeAllPictures();
        TDialogRecorder dialogs;
        TScriptedRandom random;
        TfQuorvel window;
        window.useRandomSource(random);
        window.UseSeed(7);
        window.mCircuitsRLC1->trigger(); // parallel only
        auto fields = FieldsOf(window);
        if (state != QLatin1String("Start")) {
            window.btStartClick();
            TypeAllAnswers(window);
            // One wrong answer and one empty box among right ones, so that a check yields right,
            // wrong and unanswered boxes, and an unchecked exercise has typed text that the switch
            // could damage.
            fields[rlc::posQ]->setText(QStringLiteral("12345"));
            fields[rlc::posBW]->setText(QString());
        }
        if (state == QLatin1String("View"))
            window.mOptionsView->trigger();
        if (state == QLatin1String("Next checked"))
            window.btStartClick();
        if (state == QLatin1String("Next viewed")) {
            window.mOptionsView->trigger();
            window.btStartClick();
        }
        if (state == QLatin1String("Start after New"))
            window.mTestNew->trigger();
        // Opened in every state, so that its title is there to be compared before and after the
        // switch.
        window.mOptionsSolutionClick();

        const TScreen screen = ScreenOf(window);
        const QMap<QString, QString> english = CaptionsOf(window);
        const QString solutionTitle = window.solutionWindow()->windowTitle();
        const QStringList descriptions = [&] {
            QStringList list;
            for (QLineEdit* box : fields.items)
                list << box->accessibleDescription();
            return list;
        }();

        QVERIFY(SetLanguage(QStringLiteral("de")));
        QCOMPARE(ScreenOf(window), screen);
        const QMap<QString, QString> german = CaptionsOf(window);
        // Compared before the loop, so that each lookup in it finds an entry. It also shows that
        // no label lost or gained its text.
        QCOMPARE(german.keys(), english.keys());
        for (const QString& name : english.keys()) {
            // "Start" and the title of mTest read the same in German, so they must stay equal. The
            // button is exempt only while it says "Start"; as "Check" or "Next" it has to change.
            if (IsSymbolLabel(name) || (name == QLatin1String("btStart") && english[name] == QLatin1String("Start")) ||
                name == QLatin1String("mTest"))
                QCOMPARE(german[name], english[name]);
            else
                QVERIFY2(german[name] != english[name], qPrintable(name + QLatin1String(": ") + english[name]));
        }
        if (state != QLatin1String("Start")) {
            QCOMPARE(window.Title->text(), QStringLiteral("Resonanz im RLC-Parallelschwingkreis."));
            QCOMPARE(window.laVIL2->text(), QStringLiteral("Spulenstrom"));
            QCOMPARE(window.laVIL->text(), QStringLiteral("IL"));
            QCOMPARE(window.edVIC->toolTip(), QStringLiteral("Strom durch den Kondensator (A)"));
            // After Test > New the solution window's title may be the same in both languages; in
            // the other states with an exercise it has to differ.
            QVERIFY(window.solutionWindow()->windowTitle() != solutionTitle ||
                    state == QLatin1String("Start after New"));
        }
        QCOMPARE(window.windowTitle(), QStringLiteral("Elektronik: RLC-Kreise (Startwert 7)"));
        if (state == QLatin1String("Next checked"))
            QVERIFY(fields[rlc::posBW]->accessibleDescription().startsWith(
                QStringLiteral("Falsch: Eingegeben war nichts")));

        QVERIFY(SetLanguage(QStringLiteral("en")));
        QCOMPARE(ScreenOf(window), screen);
        QCOMPARE(CaptionsOf(window), english);
        QCOMPARE(window.solutionWindow()->windowTitle(), solutionTitle);
        // Fields count from 1 and the list from 0.
        for (int i = 1; i <= rlc::PositionCount; ++i)
            QCOMPARE(fields[i]->accessibleDescription(), descriptions.at(i - 1));

        // The cycle goes on from where it stood.
        const auto before = window.cycleState();
        // The switch must not disturb a pending check: the click still judges the typed answers
        // and moves on to Next.
        if (before == TCycleState::Check) {
            window.btStartClick();
            QCOMPARE(window.cycleState(), TCycleState::Next);
        }
    }

    // Through all five languages and back with a checked parallel exercise open: in each,
    // the button, the circuit rows and the title in that language's words, and nothing
    // else on screen changed.
    void liveSwitchThroughEveryLanguage()
    {
        TWorkingDir dir;
        dir.writeAllPictures();
        TDialogRecorder dialogs;
        TScriptedRandom random({1, 0});
        TfQuorvel window;
        window.useRandomSource(random);
        window.btStartClick();
        TypeAllAnswers(window);
        FieldsOf(window)[rlc::posQ]->setText(QStringLiteral("1"));
        window.btStartClick();
        const TScreen screen = ScreenOf(window);
        const QMap<QString, QString> english = CaptionsOf(window);
        struct TWords {
            const char *code, *next, *row, *title;
        };
        // English comes last on purpose: the comparison with the English captions after the loop
        // needs the window back in that language.
        const TWords languages[] = {
            {"nl", "Verder", "Spoelstroom", "Resonantie: RLC-parallelschakeling."},
            {"de", "Weiter", "Spulenstrom", "Resonanz im RLC-Parallelschwingkreis."},
            {"fr", "Suivant", "Courant bobine", "Résonance d'un circuit RLC parallèle."},
            {"es", "Seguir", "Corriente bobina", "Resonancia: circuito RLC en paralelo."},
            {"en", "Next", "Inductor current", "Resonance parallel RLC circuit."},
        };
        for (const TWords& words : languages) {
            QVERIFY(SetLanguage(QString::fromLatin1(words.code)));
            QCOMPARE(window.btStart->text(), QString::fromUtf8(words.next));
            QCOMPARE(window.laVIL2->text(), QString::fromUtf8(words.row));
            QCOMPARE(window.Title->text(), QString::fromUtf8(words.title));
            QCOMPARE(window.laVIL->text(), QStringLiteral("IL"));
            QCOMPARE(ScreenOf(window), screen);
        }
        QCOMPARE(CaptionsOf(window), english);
        QVERIFY(dialogs.shown.empty());
    }

    // The menu lists each language in its own name and keeps the choice for the next run.
    void languageMenu()
    {
        TfQuorvel window;
        QMenu* menu = window.findChild<QMenu*>(QStringLiteral("mOptionsLanguage"));
        QVERIFY(menu);
        QStringList names;
        for (QAction* item : menu->actions())
            names << QString(item->text()).remove(QLatin1Char('&'));
        QCOMPARE(names, QStringList({"English", "Nederlands", "Deutsch", "Français", "Español"}));
        QCOMPARE(menu->title(), QStringLiteral("&Language"));
        // Index 2 is Deutsch, which the list of names checked above guarantees. Triggering the
        // entry has to change the running program and the stored choice together.
        menu->actions().at(2)->trigger();
        QCOMPARE(CurrentLanguage(), QStringLiteral("de"));
        QCOMPARE(QString(menu->title()).remove(QLatin1Char('&')), QStringLiteral("Sprache"));
        QVERIFY(menu->actions().at(2)->isChecked());
        QCOMPARE(QString(menu->actions().at(2)->text()).remove(QLatin1Char('&')), QStringLiteral("Deutsch"));
        QCOMPARE(Settings::Language(), QStringLiteral("de"));
        // With no language requested the stored one is used, here "de"; a requested "en" wins over
        // it.
        QCOMPARE(StartLanguage(QString()), QStringLiteral("de"));
        QCOMPARE(StartLanguage(QStringLiteral("en")), QStringLiteral("en"));
        menu->actions().at(0)->trigger();
        QCOMPARE(Settings::Language(), QStringLiteral("en"));
        QCOMPARE(window.btStart->text(), QStringLiteral("Start"));
        QVERIFY(menu->actions().at(0)->isChecked());
        QVERIFY(!menu->actions().at(2)->isChecked());
    }

    void desktopLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian") << QStringList{"de-AT"} << "de";
        QTest::newRow("first known wins") << QStringList{"sv-SE", "de-CH", "en-GB"} << "de";
        QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "en";
        QTest::newRow("unknown only") << QStringList{"sv-SE", "ja"} << "en";
        QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("Canadian French") << QStringList{"fr_CA"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }

    void desktopLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        // The preferences are passed in as a list, so the result does not depend on the desktop
        // the test runs on. In {"sv-SE", "de-CH", "en-GB"} the first entry is unknown and the
        // second matches by its language part, which gives "de".
        QCOMPARE(DesktopLanguage(uiLanguages), code);
    }

    void unknownLanguageRefused()
    {
        QVERIFY(!SetLanguage(QStringLiteral("xx")));
        QVERIFY(!SetLanguage(QString()));
        QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    }

    // The words follow the language and the numbers the locale, in all four pairings.
    void languageAndNumberFormat_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("English, point") << "en"
                                        << ".";
        QTest::newRow("English, comma") << "en"
                                        << ",";
        QTest::newRow("German, point") << "de"
                                       << ".";
        QTest::newRow("German, comma") << "de"
                                       << ",";
    }

    void languageAndNumberFormat()
    {
        QFETCH(QString, code);
        QFETCH(QString, decimal);
        TWorkingDir dir;
        dir.writeAllPictures();
        SetLanguage(code);
        // The two signs are swapped between the formats: "," comes with "." and "." with ",". A
        // value typed with the wrong one thus uses a sign that the format knows in its other role.
        const rlc::TNumberFormat format{decimal.toStdString(), decimal == QLatin1String(",") ? "." : ","};
        TDialogRecorder dialogs;
        TScriptedRandom random({0, 0});
        TfQuorvel window(format);
        window.useRandomSource(random);
        QCOMPARE(window.Label1->text(), QStringLiteral("π = 3") + decimal + QStringLiteral("14"));
        window.btStartClick();
        QCOMPARE(window.btStart->text(),
                 code == QLatin1String("de") ? QStringLiteral("Prüfen") : QStringLiteral("Check"));
        // The answers have to be typed in the window's own format. The default format writes a
        // point, which the window with a comma would refuse.
        TypeAllAnswers(window, format);
        window.btStartClick();
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(window.correctCount(), 1);
        // The other separator is refused, in the language's words.
        random.push({0, 0});
        window.btStartClick();
        TypeAllAnswers(window, format);
        FieldsOf(window)[rlc::posQ]->setText(decimal == QLatin1String(",") ? QStringLiteral("1.5")
                                                                           : QStringLiteral("1,5"));
        window.btStartClick();
        // The refused entry must give exactly one box. "1.5" in the comma format is reported, not
        // quietly read as some other number.
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].text,
                 code == QLatin1String("de")
                     ? QStringLiteral("\"%1\" ist keine gültige Zahl").arg(FieldsOf(window)[rlc::posQ]->text())
                     : QStringLiteral("\"%1\" is an invalid float").arg(FieldsOf(window)[rlc::posQ]->text()));
        // It names the box and the separator the format writes, with the number rewritten.
        const bool comma = decimal == QLatin1String(",");
        const QString rewritten = comma ? QStringLiteral("1,5") : QStringLiteral("1.5");
        const QString separator =
            code == QLatin1String("de")
                ? (comma ? QStringLiteral("Dieses Format schreibt Dezimalzahlen mit einem Komma: %1.")
                         : QStringLiteral("Dieses Format schreibt Dezimalzahlen mit einem Punkt: %1."))
                : (comma ? QStringLiteral("This format writes decimals with a comma: %1.")
                         : QStringLiteral("This format writes decimals with a point: %1."));
        QCOMPARE(dialogs.shown[0].informative,
                 (code == QLatin1String("de") ? QStringLiteral("Im Feld Q, Güte.")
                                              : QStringLiteral("In the box Q, quality factor.")) +
                     QLatin1Char('\n') + separator.arg(rewritten));
    }

    // The help file of the language, help.txt where it is missing, and the error naming
    // the file that was tried.
    void helpFileOfTheLanguage()
    {
        TWorkingDir dir;
        TDialogRecorder dialogs;
        TfQuorvel window;
        TfHelp help;
        dir.writeBytes(QStringLiteral("help.txt"), "English help\n");
        SetLanguage(QStringLiteral("de"));
        window.mHelpProgramClick();
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("English help\n"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Resonanz in RLC-Kreisen - Hilfe zum Programm."));
        dir.writeBytes(QStringLiteral("help_de.txt"), "Deutsche Hilfe\n");
        // The German file was written after the first click, so the command has to look for the
        // files again each time and prefer the language's own.
        window.mHelpProgramClick();
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("Deutsche Hilfe\n"));
        SetLanguage(QStringLiteral("en"));
        // Title and button are checked before the next help click, so they have to follow the
        // switch itself. The help text is checked after another click, which loads the file again.
        QCOMPARE(help.windowTitle(), QStringLiteral("Resonance RLC circuits - Application Help."));
        QCOMPARE(help.btClose->text(), QStringLiteral("Close"));
        window.mHelpProgramClick();
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("English help\n"));
        QVERIFY(dialogs.shown.empty());

        // A language file that is there but unreadable is reported under its own name;
        // with neither file, under help.txt's.
        SetLanguage(QStringLiteral("de"));
        dir.remove(QStringLiteral("help_de.txt"));
        // A directory with the file's name exists but cannot be opened for reading as a file,
        // which produces the error without changing any permissions.
        QVERIFY(QDir(dir.path(QString())).mkdir(QStringLiteral("help_de.txt")));
        window.mHelpProgramClick();
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY2(dialogs.shown[0].text.startsWith(QStringLiteral("Datei kann nicht geöffnet werden \"help_de.txt\": ")),
                 qPrintable(dialogs.shown[0].text));
        QVERIFY(QDir(dir.path(QString())).rmdir(QStringLiteral("help_de.txt")));
        dir.remove(QStringLiteral("help.txt"));
        window.mHelpProgramClick();
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        QVERIFY2(dialogs.shown[1].text.startsWith(QStringLiteral("Datei kann nicht geöffnet werden \"help.txt\": ")),
                 qPrintable(dialogs.shown[1].text));
        // A failed load leaves the last text in place: neither error may empty the help window.
        QCOMPARE(help.HelpText->toPlainText(), QStringLiteral("English help\n"));
    }

    // Qt's own buttons come from Qt's translations.
    void qtsOwnWordsTranslated()
    {
        SetLanguage(QStringLiteral("de"));
        // Built after the switch, so that its standard buttons get their texts from the
        // translation in force. Nothing needs to be shown to read them.
        QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(Visible(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    }

private:
    // A member, so the settings file lasts through all tests; the directory is removed together
    // with the test object.
    QTemporaryDir config;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
