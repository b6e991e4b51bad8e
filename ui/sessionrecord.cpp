#include "sessionrecord.h"

#include "dialogs.h"
#include "recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <atomic>
#include <chrono>
#include <ctime>
#endif

namespace {

#ifdef Q_OS_UNIX
// Qt's local time has the C library read the zone file again at every conversion, two
// stats of /etc/localtime a row; localtime_r keeps the rules it has, which hold across
// every daylight saving change. They are read again once a minute, so that a zone the
// system is switched to is taken within a minute.
std::optional<std::int32_t> LocalOffsetAt(std::int64_t utcSeconds)
{
    using Clock = std::chrono::steady_clock;
    static std::atomic<Clock::rep> rulesRead{Clock::now().time_since_epoch().count()};
    const Clock::rep now = Clock::now().time_since_epoch().count();
    const Clock::rep minute = std::chrono::duration_cast<Clock::duration>(std::chrono::minutes(1)).count();
    if (Clock::rep read = rulesRead.load(); now - read > minute && rulesRead.compare_exchange_strong(read, now))
        tzset();
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}
#endif

} // namespace

rlc::TTimeStamp TimeStampOf(const QDateTime& moment)
{
    const std::int64_t utc = moment.toSecsSinceEpoch();
#ifdef Q_OS_UNIX
    if (const std::optional<std::int32_t> offset = LocalOffsetAt(utc))
        return {utc, *offset};
#endif
    return {utc, moment.toLocalTime().offsetFromUtc()};
}

namespace {

// A name as part of a file name: no folder separator, nothing a file system refuses, and
// no leading dot that would hide the file.
QString SafeInFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c) ? QLatin1Char('_') : c;
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char(' ')))
        safe.remove(0, 1);
    while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
        safe.chop(1);
    return safe;
}

} // namespace

QString SuggestedRecordName(const QDateTime& moment, const QString& student, const QString& code)
{
    const QDateTime local = moment.toLocalTime();
    if (code.isEmpty())
        return QStringLiteral("record-%1.csv").arg(local.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    QString name = SafeInFileName(student);
    if (name.isEmpty())
        name = QStringLiteral("student");
    return QStringLiteral("%1-%2-%3.csv").arg(name, code, local.toString(QStringLiteral("yyyy-MM-dd")));
}

TSessionRecord::TSessionRecord(QWidget* window)
    : QObject(window), window_(window), clock_([] { return QDateTime::currentDateTimeUtc(); })
{}

TSessionRecord::~TSessionRecord() = default;

void TSessionRecord::keepJournal(const TJournalFolder& folder)
{
    journalFolder_ = folder;
    journal_.reset();
    if (folder.Off.isEmpty())
        journal_ = std::make_unique<TJournal>(folder.Path);
}

void TSessionRecord::keepJournal(const QString& directory)
{
    keepJournal(TJournalFolder{FileSystemPath(directory), {}});
}

QString TSessionRecord::journalPath() const { return journal_ ? journal_->path() : QString(); }

QByteArray TSessionRecord::csv() const { return QByteArray::fromStdString(record_.Csv()); }

void TSessionRecord::startNew()
{
    record_.Clear();
    // The old journal stays on disk; the new record gets its own.
    if (journalFolder_)
        keepJournal(*journalFolder_);
}

void TSessionRecord::add(rlc::TRecordRow row)
{
    const QDateTime now = clock_();
    row.Time = TimeStampOf(now);
    writeToJournal(record_.Add(std::move(row)), now);
}

void TSessionRecord::writeToJournal(const rlc::TRecordRow& row, const QDateTime& now)
{
    if (!journal_) {
        // A journal that is off is said once in the run, not once a record.
        if (journalFolder_ && !journalFolder_->Off.isEmpty() && !journalOffReported_) {
            journalOffReported_ = true;
            reportJournal(journalFolder_->Off);
        }
        return;
    }
    // The header only goes into a journal's first write.
    const QByteArray header =
        journal_->path().isEmpty() ? QByteArray::fromStdString(rlc::RecordHeader()) : QByteArray();
    const QByteArray line = QByteArray::fromStdString(rlc::RecordLine(row));
    if (journal_->append(header, line, now))
        return;
    // Reported once; the session goes on, and the record in memory still has every row.
    const QString reason = journal_->error();
    journal_.reset();
    reportJournal(reason);
}

void TSessionRecord::reportJournal(const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, tr("Journal"),
                    tr("The journal of this session could not be written:\n%1\n\n"
                       "The session goes on without it; Test > Save record… still "
                       "saves the whole record.")
                        .arg(WithControlPictures(reason)),
                    QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

void TSessionRecord::save()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path =
        SaveFileChooser()(window_, QDir(folder).filePath(SuggestedRecordName(clock_(), student_, code_)));
    if (path.isEmpty())
        return;
    // Never over a journal still being written (refused before anything else is opened).
    QString reason = RefusedWriteTarget(path);
    if (reason.isEmpty())
        reason = RefusedAsLiveJournal(FileSystemPath(path), journal_.get());
    if (reason.isEmpty())
        reason = WriteWholeFile(path, csv());
    if (!reason.isEmpty()) {
        const auto box = BuildSaveFailedBox(window_, path, reason);
        RunDialog(*box);
        return;
    }
    const auto box = BuildSavedBox(window_, QFileInfo(path).absoluteFilePath());
    if (RunDialog(*box) != QMessageBox::Open)
        return;
    const QString saved = QFileInfo(path).absolutePath();
    if (!FolderOpener()(saved)) {
        QMessageBox failed(
            QMessageBox::Warning, tr("Save record"),
            tr("The folder %1 could not be opened.").arg(WithControlPictures(QDir::toNativeSeparators(saved))),
            QMessageBox::Ok, window_);
        failed.setTextFormat(Qt::PlainText);
        RunDialog(failed);
    }
}

void TSessionRecord::setAssignment(const QString& student, const QString& code)
{
    student_ = student;
    code_ = code;
}
