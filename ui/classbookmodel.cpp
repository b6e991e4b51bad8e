/*
 * Presents class results as one of three read-only tables, chosen for good in the constructor.
 * Each setter replaces its list inside a model reset, and the counts, cell texts, headers and CSV
 * then switch on the view to pick the list they use. Views ask data(), which checks the index and
 * passes it to text() for the words. Nothing translated is stored, so retranslate only has to tell
 * the views to ask again.
 */
#include "classbookmodel.h"

#include "judging.h"
#include "quantities.h"
#include "record.h"

#include <QColor>

namespace {

QString Percent(int value) { return TClassBookModel::tr("%1 %").arg(value); }

// The size is passed along because a string_view need not end in a null character.
QString Symbol(int position, rlc::TCircuitType type)
{
    const std::string_view s = rlc::QuantitySymbol(position, type);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TClassBookModel::TClassBookModel(TView view, QObject* parent) : QAbstractTableModel(parent), view_(view) {}

// The list must change between the begin and end calls: views drop their indexes at the reset and
// then read the new row count. A list that belongs to another view is stored but not shown.
void TClassBookModel::setStudents(const QVector<ClassBook::TStudentLine>& lines)
{
    beginResetModel();
    students_ = lines;
    endResetModel();
}

void TClassBookModel::setQuantities(const QVector<ClassBook::TQuantityLine>& lines)
{
    beginResetModel();
    quantities_ = lines;
    endResetModel();
}

void TClassBookModel::setExercises(const QVector<ClassBook::TExerciseLine>& lines)
{
    beginResetModel();
    exercises_ = lines;
    endResetModel();
}

QString TClassBookModel::csv() const
{
    switch (view_) {
    case vStudents: return ClassBook::StudentsCsv(students_);
    case vQuantities: return ClassBook::QuantitiesCsv(quantities_);
    case vExercises: return ClassBook::ExercisesCsv(exercises_);
    }
    return {};
}

// Looks for the judged position that has this record symbol, then takes the symbol that position
// has in each circuit type. If the two are equal one is enough; otherwise they are joined, as in
// "VL or IL", or "VL<br>IL" in the short form.
QString TClassBookModel::quantityText(const QString& recordSymbol, bool shortForm)
{
    for (int p = rlc::FirstJudgedPosition; p <= rlc::PositionCount; ++p) {
        if (QString::fromStdString(rlc::RecordSymbol(p)) != recordSymbol)
            continue;
        const QString series = Symbol(p, rlc::ctSeries), parallel = Symbol(p, rlc::ctParallel);
        if (series == parallel)
            return series;
        return shortForm ? series + QStringLiteral("<br>") + parallel : tr("%1 or %2").arg(series, parallel);
    }
    // A symbol that matches no judged position is shown as it came.
    return recordSymbol;
}

int TClassBookModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; answering with the table's size here would make it look like a tree.
    if (parent.isValid())
        return 0;
    switch (view_) {
    case vStudents: return static_cast<int>(students_.size());
    case vQuantities: return static_cast<int>(quantities_.size());
    case vExercises: return static_cast<int>(exercises_.size());
    }
    return 0;
}

int TClassBookModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    switch (view_) {
    // These counts must match the column cases in text() and headerData(): 9 stands for columns 0
    // to 8. A column put in between also shifts the fixed numbers that data() uses for colour and
    // alignment.
    case vStudents: return 9;
    case vQuantities: return 4;
    case vExercises: return 3;
    }
    return 0;
}

// Does not check the row, so callers must pass one within the current list, as data() does. An
// unknown column gives an empty text.
QString TClassBookModel::text(int row, int column) const
{
    switch (view_) {
    case vStudents: {
        const ClassBook::TStudentLine& l = students_[row];
        switch (column) {
        case 0: return l.Student;
        case 1: return l.Assignment.isEmpty() ? tr("(free practice)") : l.Assignment;
        case 2: return QString::number(l.Sessions);
        case 3: return QString::number(l.Judged);
        case 4: return QString::number(l.Viewed);
        case 5: return QString::number(l.Left);
        case 6: return QString::number(l.Right);
        case 7: return Percent(l.Score);
        case 8: return QString::number(l.Edited);
        }
        break;
    }
    case vQuantities: {
        const ClassBook::TQuantityLine& l = quantities_[row];
        switch (column) {
        case 0: return quantityText(l.Quantity);
        case 1: return QString::number(l.Asked);
        case 2: return QString::number(l.Wrong);
        case 3: return Percent(l.Percent);
        }
        break;
    }
    case vExercises: {
        const ClassBook::TExerciseLine& l = exercises_[row];
        switch (column) {
        case 0: return QString::number(l.Exercise);
        case 1: return QString::number(l.Students);
        case 2: return QString::number(l.Right);
        }
        break;
    }
    }
    return {};
}

QVariant TClassBookModel::data(const QModelIndex& index, int role) const
{
    // Comes before any list is read, since an index past the end would go outside the vector.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // The view is tested first because students_ may be empty in the other views, where the row
    // belongs to another list.
    const bool edited = view_ == vStudents && students_[index.row()].Edited > 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return text(index.row(), index.column());
    case Qt::ToolTipRole:
        // The tip appears on every cell of an edited student's row, the red only on the count in
        // column 8.
        if (edited)
            return tr("Edited rows: stored and marked, never counted as right.");
        return {};
    case Qt::ForegroundRole:
        // Darker than the boxes' red, to stay readable as text on white.
        if (edited && index.column() == 8)
            return QColor(0xC0, 0x00, 0x00);
        return {};
    case Qt::TextAlignmentRole:
        // Names and codes are aligned left, numbers right. Column 0 of the exercises view is a
        // number, so it is left out here.
        if ((view_ != vExercises && index.column() == 0) || (view_ == vStudents && index.column() == 1))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TClassBookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class answers for the rest, such as the row numbers, counted from 1, at the left
    // edge.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (view_) {
    case vStudents:
        switch (section) {
        case 0: return tr("Student");
        case 1: return tr("Assignment");
        case 2: return tr("Sessions");
        case 3: return tr("Judged");
        case 4: return tr("Viewed");
        case 5: return tr("Left");
        case 6: return tr("Right");
        case 7: return tr("Score");
        case 8: return tr("Edited rows");
        }
        break;
    case vQuantities:
        switch (section) {
        case 0: return tr("Quantity");
        case 1: return tr("Exercises");
        case 2: return tr("Wrong");
        case 3: return tr("Wrong share");
        }
        break;
    case vExercises:
        switch (section) {
        case 0: return tr("Exercise");
        case 1: return tr("Students");
        case 2: return tr("Got it right");
        }
        break;
    }
    return {};
}

// Signals changed texts without a reset, so views can keep their selection and scroll position.
void TClassBookModel::retranslate()
{
    const int columns = columnCount();
    if (columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // An empty table has no valid corner cells to name. With 3 students the range runs from (0, 0)
    // to (2, 8).
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}
