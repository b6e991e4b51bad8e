/*
 * Turns the outcome of a record check into translated text, from a single finding up to a one-line
 * verdict. SummaryText settles refusal first and takes its reason from RefusalText, which in turn
 * asks DamageText where a damaged file breaks. FindingText words one finding by itself, so a
 * caller that wants details calls it for each. The functions keep no state and share the
 * translation context of TRecordCheckWords.
 */
#include "recordcheckwords.h"

#include "dialogs.h"

namespace {

// A text from the file must not break the report into lines of its own.
QString Quoted(const std::string& text)
{
    return QLatin1Char('"') + WithControlPictures(QString::fromStdString(text)) + QLatin1Char('"');
}

QString KindText(rlc::TFindingKind kind)
{
    switch (kind) {
    case rlc::TFindingKind::Edited: return TRecordCheckWords::tr("edited");
    case rlc::TFindingKind::NotOfSeed: return TRecordCheckWords::tr("exercise not of its seed");
    case rlc::TFindingKind::NotOfAssignment: return TRecordCheckWords::tr("exercise not of its assignment");
    case rlc::TFindingKind::SequenceGap: return TRecordCheckWords::tr("rows missing before this one");
    case rlc::TFindingKind::SequenceRepeat: return TRecordCheckWords::tr("sequence number repeated");
    case rlc::TFindingKind::FormatUnknown:
        return TRecordCheckWords::tr("format unknown (the record has no number format; taken as stored)");
    }
    return {};
}

QString DamageText(const rlc::TRefusal& r)
{
    switch (r.Damage) {
    case rlc::TDamage::UnclosedQuote:
        return TRecordCheckWords::tr("line %1: a quoted field is never closed").arg(r.Line);
    case rlc::TDamage::AfterQuote: return TRecordCheckWords::tr("line %1: text after a closing quote").arg(r.Line);
    case rlc::TDamage::QuoteInField:
        return TRecordCheckWords::tr("line %1: a quote inside a field without quotes").arg(r.Line);
    case rlc::TDamage::FieldCount:
        return TRecordCheckWords::tr("line %1: %2 fields where the header has %3")
            .arg(r.Line)
            .arg(r.Fields)
            .arg(r.HeaderFields);
    case rlc::TDamage::None:
    case rlc::TDamage::Internal: break;
    }
    return QString::fromStdString(r.Reason);
}

} // namespace

QString FindingText(const rlc::TFinding& f)
{
    // The two texts go in through one arg call, which fills both places in a single pass: a column
    // name from the file that contains "%3" stays as it is. Chained calls would put the kind into
    // it.
    QString text = TRecordCheckWords::tr("row %1, %2: %3").arg(f.Row).arg(Quoted(f.Column), KindText(f.Kind));
    // An edited "right XL" in row 3, stored 1 and redone 0, ends in (stored "1", redone "0"). With
    // Redone empty, only the kinds listed below show the stored value; a sequence gap or an
    // unknown format adds nothing.
    if (!f.Redone.empty())
        text += TRecordCheckWords::tr(" (stored %1, redone %2)").arg(Quoted(f.Stored), Quoted(f.Redone));
    else if (f.Kind == rlc::TFindingKind::SequenceRepeat || f.Kind == rlc::TFindingKind::Edited ||
             f.Kind == rlc::TFindingKind::NotOfSeed || f.Kind == rlc::TFindingKind::NotOfAssignment)
        text += TRecordCheckWords::tr(" (stored %1)").arg(Quoted(f.Stored));
    return text;
}

QString RefusalText(const rlc::TRefusal& refusal)
{
    switch (refusal.Kind) {
    case rlc::TRefusalKind::None: break;
    case rlc::TRefusalKind::Binary: return TRecordCheckWords::tr("not a text file (binary data)");
    case rlc::TRefusalKind::Empty: return TRecordCheckWords::tr("empty: no header line");
    case rlc::TRefusalKind::Foreign:
        return TRecordCheckWords::tr("not a record of this program (no column %1)").arg(Quoted(refusal.Column));
    case rlc::TRefusalKind::Damaged: return TRecordCheckWords::tr("damaged: %1").arg(DamageText(refusal));
    }
    return {};
}

QString SummaryText(const rlc::TRecordCheck& check)
{
    if (check.Refused())
        return TRecordCheckWords::tr("refused: %1").arg(RefusalText(check.Refusal));
    const int rows = check.RowCount;
    if (!check.Agrees()) {
        // Rows of unknown format are not counted as differences: two edits and one such finding
        // give "findings: 2".
        int differing = 0;
        for (const rlc::TFinding& f : check.Findings)
            if (f.Kind != rlc::TFindingKind::FormatUnknown)
                ++differing;
        return TRecordCheckWords::tr("differs; rows: %1; findings: %2").arg(rows).arg(differing);
    }
    if (const int unknown = check.FormatUnknownRows)
        return TRecordCheckWords::tr("agrees; rows: %1; rows with the format unknown: %2").arg(rows).arg(unknown);
    return TRecordCheckWords::tr("agrees; rows: %1").arg(rows);
}
