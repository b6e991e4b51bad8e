/*
 * Turns an exercise into table rows and serves them to the window's view and to the printing.
 * setExercise rebuilds the rows inside a model reset: it has the exercise solved, then makes a row
 * for each given value and each step, and AddVerdict completes the steps of a judged exercise. The
 * cell texts are formatted and translated once at that point and data only looks them up, so a
 * change of language needs another setExercise.
 */
#include "solutionmodel.h"

#include "dialogs.h"
#include "judging.h"
#include "quantitynames.h"

#include <QColor>

#include <algorithm>

TSolutionModel::TSolutionModel(const rlc::TNumberFormat& NumberFormat, QObject* parent)
    : QAbstractTableModel(parent), NumberFormat(NumberFormat)
{}

QString TSolutionModel::Value(double value, int decimals) const
{
    return QString::fromStdString(rlc::FormatValue(value, decimals, NumberFormat));
}

namespace {

QString WithUnit(const QString& value, const QString& unit)
{
    // A quantity without a unit gets no trailing space.
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

// Needs row.Position set beforehand, since it picks the typed text and the verdict by it. For a
// viewed exercise it leaves both cells empty and Judged false.
void TSolutionModel::AddVerdict(const rlc::TExerciseOnScreen& exercise, TRow& row) const
{
    if (exercise.Outcome != rlc::TOutcome::Judged)
        return;
    // Shown as it was typed, never read as markup; control characters made visible.
    const QString typed = QString::fromStdString(exercise.Typed[row.Position]);
    row.Text[colTyped] = WithControlPictures(typed);
    // The test is on the raw text: an empty answer keeps its empty cell on screen but is spoken as
    // "nothing", so that it is not passed over in silence.
    row.TypedSpoken = typed.isEmpty() ? tr("nothing") : row.Text[colTyped];
    row.Judged = true;
    row.Right = exercise.Right[row.Position];
    row.Text[colVerdict] = row.Right ? tr("Right") : tr("Wrong");
}

// Leaves Judged false and the numbers and verdict cells empty; data then neither colours the row
// nor asks for TypedSpoken.
TSolutionModel::TRow TSolutionModel::GivenRow(const rlc::TExerciseOnScreen& exercise, rlc::TPosition pos) const
{
    const TQuantityName name = QuantityName(pos, exercise.CircuitType);
    TRow row;
    row.Position = pos;
    row.Text[colQuantity] = name.Symbol + QStringLiteral(", ") + name.Name;
    row.Text[colFormula] = tr("given");
    row.Text[colResult] = WithUnit(Value(exercise.Answers[pos], 2), name.Unit);
    // Nobody typed a given value, so no verdict claims so; the judging still counts it.
    row.Text[colTyped] = tr("given");
    return row;
}

TSolutionModel::TRow TSolutionModel::StepRow(const rlc::TExerciseOnScreen& exercise,
                                             const rlc::TSolutionStep& step) const
{
    const TQuantityName name = QuantityName(step.Position, exercise.CircuitType);
    TRow row;
    row.Position = step.Position;
    row.Text[colQuantity] = name.Symbol + QStringLiteral(", ") + name.Name;
    row.Text[colFormula] = QString::fromStdString(rlc::FormulaText(step, exercise.CircuitType, NumberFormat));
    row.Text[colNumbers] = QString::fromStdString(rlc::NumbersText(step, NumberFormat));
    row.Approximate = step.Approximate;
    // The answer as the judging renders it, so the solution never disagrees with a red box.
    row.Text[colResult] = WithUnit(Value(step.Result, 2), name.Unit);
    AddVerdict(exercise, row);
    return row;
}

void TSolutionModel::setExercise(const rlc::TExerciseOnScreen& exercise)
{
    // Views must not go on using indexes into the old rows while these are replaced; the reset
    // pair makes them drop what they hold and ask again.
    beginResetModel();
    rows_.clear();
    if (exercise.Posed() && (exercise.Outcome == rlc::TOutcome::Judged || exercise.Outcome == rlc::TOutcome::Viewed)) {
        const rlc::TSolution solution = rlc::SolveExercise(exercise.CircuitType, exercise.GivenCase, exercise.Answers);
        for (rlc::TPosition pos : solution.Given)
            rows_.push_back(GivenRow(exercise, pos));
        for (const rlc::TSolutionStep& step : solution.Steps)
            rows_.push_back(StepRow(exercise, step));
    }
    endResetModel();
}

int TSolutionModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TSolutionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TSolutionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const TRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<TColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole: return row.Text[column];
    case Qt::AccessibleTextRole:
        // A given row has no TypedSpoken; without the Judged test its typed cell would be read out
        // as empty rather than as given.
        if (column == colTyped && row.Judged)
            return row.TypedSpoken;
        return row.Text[column];
    case Qt::ForegroundRole:
        // Right defaults to false, so without the Judged test a row nobody judged would get the
        // colour of a wrong one.
        if (column == colVerdict && row.Judged)
            // Darker than the boxes' red and lime, to stay readable as text on white.
            return row.Right ? QColor(0x00, 0x70, 0x00) : QColor(0xC0, 0x00, 0x00);
        return {};
    case Qt::TextAlignmentRole:
        if (column == colResult || column == colTyped)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TSolutionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colQuantity: return tr("Quantity");
    case colFormula: return tr("Formula");
    case colNumbers: return tr("With the numbers");
    case colResult: return tr("Result");
    case colTyped: return tr("You typed");
    case colVerdict: return tr("Verdict");
    default: return {};
    }
}

bool TSolutionModel::hasApproximateLine() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const TRow& row) { return row.Approximate; });
}
