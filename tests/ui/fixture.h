// Helpers shared by the window tests: recorded dialogs, a working directory of fixture
// files and a scripted random source.
#pragma once

#include "dialogs.h"
#include "formatting.h"
#include "generation.h"
#include "quorvel.h"
#include "recordfile.h"
#include "scriptedrandom.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <vector>

// The names of the quantity boxes in field order.
inline QStringList FieldNames()
{
    return {"edVS", "edR", "edL",  "edC",  "edXL", "edXC",  "edZ",  "edF",
            "edI",  "edQ", "edBW", "edFL", "edFH", "edVIL", "edVIC"};
}

// The quantity boxes of a main window in field order.
inline rlc::TByPosition<QLineEdit*> FieldsOf(const TfQuorvel& window)
{
    rlc::TByPosition<QLineEdit*> fields;
    const QStringList names = FieldNames();
    for (int i = 1; i <= rlc::PositionCount; ++i)
        fields[i] = window.findChild<QLineEdit*>(names.at(i - 1));
    return fields;
}

// Types the right answer, as the program would show it, into every box to fill in.
inline void TypeAllAnswers(TfQuorvel& window, const rlc::TNumberFormat& format = {})
{
    const auto fields = FieldsOf(window);
    for (int i = rlc::posL; i <= rlc::PositionCount; ++i) {
        if (!fields[i]->isReadOnly())
            fields[i]->setText(QString::fromStdString(rlc::FormatValue(window.answers()[i], 2, format)));
    }
}

// What a modal box showed; the box itself is gone once its handler returns.
struct TShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QString informative;
};

inline TShownBox Describe(const QMessageBox& box)
{
    return {box.windowTitle(), box.text(), box.icon(), box.standardButtons(), box.textFormat(), box.informativeText()};
}

// Answers every modal box with `answer` instead of waiting for a user.
class TDialogRecorder {
public:
    explicit TDialogRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : previous_(DialogRunner())
    {
        DialogRunner() = [this, answer](QMessageBox& box) {
            shown.push_back(Describe(box));
            return answer;
        };
    }
    ~TDialogRecorder() { DialogRunner() = previous_; }
    TDialogRecorder(const TDialogRecorder&) = delete;
    TDialogRecorder& operator=(const TDialogRecorder&) = delete;

    std::vector<TShownBox> shown;

private:
    TDialogRunner previous_;
};

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A temporary working directory for the duration of a test; the previous one comes back.
class TWorkingDir {
public:
    TWorkingDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TWorkingDir() { QDir::setCurrent(previous_); }
    TWorkingDir(const TWorkingDir&) = delete;
    TWorkingDir& operator=(const TWorkingDir&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A picture of one colour, so that a test can tell which file an image box shows.
    void writePicture(const QString& name, QColor color, QSize size = {31, 31}) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(path(name)));
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    void remove(const QString& name) const { QFile::remove(path(name)); }

    // All four pictures the exercise cycle reads, each of its own colour.
    void writeAllPictures() const
    {
        writePicture(QStringLiteral("RLC1.jpg"), Qt::blue, {200, 100});
        writePicture(QStringLiteral("RLC2.jpg"), Qt::green, {200, 100});
        writePicture(QStringLiteral("correct.png"), Qt::darkGreen);
        writePicture(QStringLiteral("false.png"), Qt::darkRed);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// The whole content of a file, or "(unreadable)".
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Answers the file dialog with a prepared path and remembers what it suggested.
class TChooser {
public:
    explicit TChooser(QString answer) : previous_(SaveFileChooser())
    {
        SaveFileChooser() = [this, answer](QWidget*, const QString& s) {
            suggested << s;
            return answer;
        };
    }
    ~TChooser() { SaveFileChooser() = previous_; }
    TChooser(const TChooser&) = delete;
    TChooser& operator=(const TChooser&) = delete;
    QStringList suggested;

private:
    TSaveFileChooser previous_;
};
