// The words of a record's check, for --verify and for whatever sums records up.
#pragma once

#include "recordcheck.h"

#include <QCoreApplication>
#include <QString>

struct TRecordCheckWords {
    Q_DECLARE_TR_FUNCTIONS(TRecordCheckWords)
};

// `row 3, "right XL": edited (stored 1, redone 0)`
QString FindingText(const rlc::TFinding& finding);
// Why the file could not be checked: "not a record of this program (no column "seed")".
QString RefusalText(const rlc::TRefusal& refusal);
// The one line that sums the check up, after the file's name and a colon.
QString SummaryText(const rlc::TRecordCheck& check);
