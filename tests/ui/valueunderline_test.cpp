// The painted underline of a box's value against an underlined font: pixel for pixel the
// same, in every face, size, alignment and scroll position a box may show.
#include "colours.h"
#include "unitmargin.h"
#include "valueunderline.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class ValueUnderlineTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void samePixelsAsTheFont_data();
    void samePixelsAsTheFont();
    void theFontWhereTheBoxDrawsMore();
    void underlinedWhileFocused();
    void aUnitBesideTheValue();
    void offRestoresThePlainBox();

private:
    // Two boxes alike: `font` with an underlined font, `painted` with the painted line.
    void setUp(const QString& family, int pixelSize, Qt::Alignment alignment, const QString& text);
    QImage shot(QLineEdit* box) { return box->grab().toImage(); }

    std::unique_ptr<QWidget> window;
    QLineEdit* font = nullptr;
    QLineEdit* painted = nullptr;
    QLineEdit* elsewhere = nullptr; // takes the focus away from both
};

void ValueUnderlineTest::init()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 200);
    font = new QLineEdit(window.get());
    painted = new QLineEdit(window.get());
    elsewhere = new QLineEdit(window.get());
    font->setGeometry(10, 10, 90, 31);
    painted->setGeometry(10, 60, 90, 31);
    elsewhere->setGeometry(10, 110, 90, 31);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    elsewhere->setFocus();
}

void ValueUnderlineTest::cleanup() { window.reset(); }

void ValueUnderlineTest::setUp(const QString& family, int pixelSize, Qt::Alignment alignment, const QString& text)
{
    QFont face(family);
    face.setPixelSize(pixelSize);
    for (QLineEdit* box : {font, painted}) {
        box->setFont(face);
        box->setAlignment(alignment);
        box->setText(text);
        SetFontColor(box, clRed);
    }
    QFont underlined = face;
    underlined.setUnderline(true);
    font->setFont(underlined);
    SetValueUnderlined(painted, true);
}

void ValueUnderlineTest::samePixelsAsTheFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor"); // -1: at the end, as setText leaves it
    const int right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
    const int centre = Qt::AlignCenter;
    const QString families[] = {QApplication::font().family(), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Sans")};
    for (const QString& family : families)
        for (const int px : {11, 13, 17, 23, 31})
            for (const int align : {right, left, centre})
                QTest::addRow("%s %dpx %s", qPrintable(family), px,
                              align == right  ? "right"
                              : align == left ? "left"
                                              : "centre")
                    << family << px << align << QStringLiteral("1234.57") << -1;
    // Wider than the box: scrolled to the cursor at either end.
    QTest::newRow("overflowing, cursor at the end")
        << families[1] << 17 << right << QStringLiteral("123456789012345.67") << -1;
    QTest::newRow("overflowing, cursor at the start")
        << families[1] << 17 << right << QStringLiteral("123456789012345.67") << 0;
    QTest::newRow("sign and exponent") << families[0] << 17 << right << QStringLiteral("-1,5E-3 ") << -1;
    QTest::newRow("one digit") << families[2] << 13 << left << QStringLiteral("7") << -1;
}

void ValueUnderlineTest::samePixelsAsTheFont()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    setUp(family, pixelSize, Qt::Alignment(alignment), text);
    if (cursor >= 0)
        for (QLineEdit* box : {font, painted})
            box->setCursorPosition(cursor);
    QVERIFY(!painted->font().underline()); // the painted line, not the font
    QVERIFY(IsValueUnderlined(painted));
    QCOMPARE(shot(painted), shot(font));
}

// Focused, with a selection, empty or with a unit beside it, the box has the underlined
// font; the painted line comes back once it is a plain value again.
void ValueUnderlineTest::theFontWhereTheBoxDrawsMore()
{
    setUp(QApplication::font().family(), 17, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("42.00"));
    painted->setFocus();
    QVERIFY(painted->hasFocus());
    QVERIFY(painted->font().underline());
    painted->selectAll();
    elsewhere->setFocus();
    QVERIFY(!painted->font().underline());
    QCOMPARE(shot(painted), shot(font));

    // The window loses the focus: the selection stays, drawn, and so does the font.
    painted->setFocus();
    painted->selectAll();
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(painted, &away);
    QVERIFY(painted->hasSelectedText());
    QVERIFY(painted->font().underline());
    elsewhere->setFocus();

    painted->clear();
    QVERIFY(painted->font().underline());
    SetValueUnderlined(painted, false);
    SetValueUnderlined(painted, true);
    QVERIFY(painted->font().underline());
    // The text is the caller's: it says again what the box shows once it has set it.
    painted->setText(QStringLiteral("42.00"));
    SetValueUnderlined(painted, true);
    QVERIFY(!painted->font().underline());
    QCOMPARE(shot(painted), shot(font));
}

// Underlined while it has the focus: the font once the events are through, unless the
// focus has gone by then, as a Check's does to the button.
void ValueUnderlineTest::underlinedWhileFocused()
{
    setUp(QApplication::font().family(), 17, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("5.00"));
    SetValueUnderlined(painted, false);
    painted->setFocus();
    SetValueUnderlined(painted, true);
    QVERIFY(!painted->font().underline());
    QApplication::processEvents();
    QVERIFY(painted->font().underline());

    SetValueUnderlined(painted, false);
    SetValueUnderlined(painted, true);
    elsewhere->setFocus();
    QApplication::processEvents();
    QVERIFY(!painted->font().underline());
    QCOMPARE(shot(painted), shot(font));
}

// A unit beside the value stays as it is; the value alone is underlined.
void ValueUnderlineTest::aUnitBesideTheValue()
{
    setUp(QApplication::font().family(), 17, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0.20"));
    for (QLineEdit* box : {font, painted})
        SetMarginUnit(box, QStringLiteral("mH"));
    QFont plain = font->font();
    plain.setUnderline(false);
    MarginUnitLabel(font)->setFont(plain);
    QVERIFY(!painted->font().underline());
    QCOMPARE(shot(painted), shot(font));
}

void ValueUnderlineTest::offRestoresThePlainBox()
{
    setUp(QStringLiteral("DejaVu Sans"), 17, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3.30"));
    SetValueUnderlined(painted, false);
    QFont plain = font->font();
    plain.setUnderline(false);
    font->setFont(plain);
    QVERIFY(!IsValueUnderlined(painted));
    QCOMPARE(shot(painted), shot(font));
    // A box never underlined is left as it is.
    SetValueUnderlined(elsewhere, false);
    QVERIFY(!IsValueUnderlined(elsewhere));
}

QTEST_MAIN(ValueUnderlineTest)
#include "valueunderline_test.moc"
