// The record of the session that the window keeps: a row for every exercise that ended
// (judged, viewed or left), its journal on disk, and Test > Save record.
#pragma once

#include "formatting.h"
#include "journal.h"
#include "record.h"

#include <QDateTime>
#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TSessionRecord : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the reports.
    explicit TSessionRecord(QWidget* window);
    ~TSessionRecord() override;

    // The row of an exercise that ended, stamped with the time now.
    void add(rlc::TRecordRow row);
    // Test > New: a new record, with a journal of its own; the old journal stays on disk.
    void startNew();

    // The student and the code of the assignment that runs; both empty in a free session.
    void setAssignment(const QString& student, const QString& code);
    // The journal is kept from now on, in `folder`; where it is off, that is said once, at
    // the first row.
    void keepJournal(const TJournalFolder& folder);
    void keepJournal(const QString& directory);
    // For tests: where the time of each row comes from.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    const rlc::TRecord& record() const { return record_; }
    QByteArray csv() const;
    QString journalPath() const; // empty until the journal of this record has its first row

    // Test > Save record…: asks for a file and writes the whole record to it.
    void save();

private:
    void writeToJournal(const rlc::TRecordRow& row, const QDateTime& now);
    void reportJournal(const QString& reason);

    QWidget* window_;
    QString student_;
    QString code_;
    std::function<QDateTime()> clock_;
    rlc::TRecord record_;

    std::optional<TJournalFolder> journalFolder_; // empty while no journal is kept
    bool journalOffReported_ = false;
    std::unique_ptr<TJournal> journal_; // null without a journal, or after it failed
};

rlc::TTimeStamp TimeStampOf(const QDateTime& moment);
// The file name Save record suggests: record-<date and time>.csv, or during an assignment
// <student>-<code>-<date>.csv, the name made safe for any file system.
QString SuggestedRecordName(const QDateTime& moment, const QString& student = {}, const QString& code = {});
