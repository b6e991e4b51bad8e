// Units beside the given values: drawn in the box's text margin, the box's text untouched,
// and room for the widest given value of every box at the stored width. Registered twice:
// at scale 1 and under QT_SCALE_FACTOR=1.5.
#include "fixture.h"

#include "formatting.h"
#include "quantitynames.h"
#include "quorvel.h"
#include "unitmargin.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <vector>

namespace {

// The rectangle QLineEdit lays its text out in, before its text margins, from the option it
// paints itself with.
QRect ContentsRect(QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
}

// Every value a grid can give, in the boxes' order VS, R, L, C, fr.
std::vector<double> Grid(rlc::TPosition pos)
{
    std::vector<double> values;
    switch (pos) {
    case rlc::posVS:
        for (int k = 1; k <= 22; ++k)
            values.push_back(k * 10);
        break;
    case rlc::posR:
        for (int k = 1; k <= 100; ++k)
            values.push_back(k * 10);
        break;
    case rlc::posL:
        for (int k = 1; k <= 10; ++k)
            values.push_back(k / 10.0);
        break;
    case rlc::posC:
        for (int k = 1; k <= 47; ++k)
            values.push_back(k * 10);
        break;
    default:
        for (int k = 25; k <= 500; ++k)
            values.push_back(k);
        break;
    }
    return values;
}

} // namespace

class GivenUnitsTest : public QObject {
    Q_OBJECT

private slots:
    // Through the cycle: the boxes of given values carry their unit, every other box none;
    // the evaluation picture tells how close the student came.
    void unitsAndCountFollowTheCycle()
    {
        TWorkingDir dir;
        dir.writeAllPictures();
        TDialogRecorder dialogs;
        TScriptedRandom random;
        TfQuorvel window;
        window.useRandomSource(random);
        window.show();
        const auto fields = FieldsOf(window);
        auto unitOf = [&](int i) {
            QLabel* label = MarginUnitLabel(fields[i]);
            return label && !label->isHidden() ? label->text() : QString();
        };
        for (int givenCase = 1; givenCase <= 3; ++givenCase) {
            random.push({0, givenCase - 1});
            window.btStart->click();
            const rlc::TPosition toFind = givenCase == 1 ? rlc::posFr : givenCase == 2 ? rlc::posC : rlc::posL;
            for (int i = 1; i <= rlc::PositionCount; ++i) {
                const bool given =
                    i <= rlc::posR || ((i == rlc::posL || i == rlc::posC || i == rlc::posFr) && i != toFind);
                QCOMPARE(unitOf(i), given ? QuantityName(i, rlc::ctSeries).Unit : QString());
                // The text is the value alone, as the judging reads it.
                if (given)
                    QCOMPARE(fields[i]->text(), QString::fromStdString(rlc::FormatValue(window.answers()[i], 2)));
            }
            QCOMPARE(fields[toFind]->placeholderText(), QuantityName(toFind, rlc::ctSeries).Unit);
            QCOMPARE(window.imEval->toolTip(), QString());

            TypeAllAnswers(window);
            fields[rlc::posXL]->setText(QStringLiteral("1"));
            fields[rlc::posQ]->clear();
            window.btStart->click();
            QCOMPARE(window.imEval->toolTip(), QStringLiteral("9 of 11 right"));
            QCOMPARE(unitOf(rlc::posXL), QString()); // a correction carries none
        }
        // All right: all eleven.
        random.push({1, 0});
        window.btStart->click();
        TypeAllAnswers(window);
        window.btStart->click();
        QCOMPARE(window.imEval->toolTip(), QStringLiteral("11 of 11 right"));

        window.mTestNew->trigger();
        for (int i = 1; i <= rlc::PositionCount; ++i)
            QCOMPARE(unitOf(i), QString());
        QCOMPARE(window.imEval->toolTip(), QString());
        QVERIFY(dialogs.shown.empty());
    }

    void widestGivenValueFits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("comma");
        const std::pair<const char*, rlc::TPosition> boxes[] = {
            {"edVS", rlc::posVS}, {"edR", rlc::posR}, {"edL", rlc::posL}, {"edC", rlc::posC}, {"edF", rlc::posFr}};
        for (auto [name, pos] : boxes) {
            QTest::addRow("%s point", name) << name << int(pos) << false;
            QTest::addRow("%s comma", name) << name << int(pos) << true;
        }
    }

    // Measured with the box's own font at its stored width: the widest value of its grid and
    // the unit both fit, side by side, and the text is the value alone.
    void widestGivenValueFits()
    {
        QFETCH(QString, box);
        QFETCH(int, position);
        QFETCH(bool, comma);
        const rlc::TNumberFormat format = comma ? rlc::TNumberFormat{",", "."} : rlc::TNumberFormat{};
        TWorkingDir dir;
        dir.writeAllPictures();
        TfQuorvel window(format);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* edit = window.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        QCOMPARE(edit->width(), 80);

        const QFontMetrics metrics(edit->font());
        QString widest;
        for (double v : Grid(rlc::TPosition(position))) {
            const QString text = QString::fromStdString(rlc::FormatValue(v, 2, format));
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                widest = text;
        }
        const QString unit = QuantityName(position, rlc::ctSeries).Unit;
        SetMarginUnit(edit, unit);
        edit->setText(widest);
        QCOMPARE(edit->text(), widest);

        QLabel* label = MarginUnitLabel(edit);
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), unit);
        QCOMPARE(label->font(), edit->font());
        const QRect contents = ContentsRect(edit);
        const QMargins margins = edit->textMargins();
        // QLineEdit keeps 2 pixels between its text and its text rectangle's edges.
        const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
        const int needed = metrics.horizontalAdvance(widest);
        qInfo("%s: \"%s %s\" needs %d + %d px of %d, scale %g", qPrintable(box), qPrintable(widest), qPrintable(unit),
              needed, metrics.horizontalAdvance(unit), contents.width() - 4, edit->devicePixelRatioF());
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 px for %2 px").arg(room).arg(needed)));
        // The unit, unclipped, to the right of where the right-aligned text ends.
        const int textEnd = contents.right() - margins.right() - 2;
        QVERIFY(label->geometry().left() > textEnd);
        QVERIFY(label->width() >= metrics.horizontalAdvance(unit));
        QVERIFY(contents.contains(label->geometry()));

        SetMarginUnit(edit, QString());
        QVERIFY(!label->isVisible());
        QCOMPARE(edit->textMargins(), QMargins());
    }
};

QTEST_MAIN(GivenUnitsTest)
#include "givenunits_test.moc"
