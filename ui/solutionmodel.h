// The rows of a worked solution as a table: one row per quantity, the givens first, then
// the computed ones in the order the computation finds them.
#pragma once

#include "exerciseonscreen.h"
#include "formatting.h"
#include "workedsolution.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

class TSolutionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { colQuantity, colFormula, colNumbers, colResult, colTyped, colVerdict, ColumnCount };

    explicit TSolutionModel(const rlc::TNumberFormat& NumberFormat = {}, QObject* parent = nullptr);

    // A judged or viewed exercise fills the table; any other empties it, so that the
    // solution is never shown while the exercise can still be answered.
    void setExercise(const rlc::TExerciseOnScreen& exercise);
    bool hasSolution() const { return !rows_.empty(); }
    // Some line does not work out exactly even with its operands in full, and reads "≈".
    bool hasApproximateLine() const;
    rlc::TPosition positionOfRow(int row) const { return rows_.at(static_cast<std::size_t>(row)).Position; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct TRow {
        rlc::TPosition Position = rlc::posVS;
        std::array<QString, ColumnCount> Text;
        QString TypedSpoken; // what a screen reader says for the typed cell
        bool Judged = false;
        bool Right = false;
        bool Approximate = false;
    };
    TRow GivenRow(const rlc::TExerciseOnScreen& exercise, rlc::TPosition pos) const;
    TRow StepRow(const rlc::TExerciseOnScreen& exercise, const rlc::TSolutionStep& step) const;
    void AddVerdict(const rlc::TExerciseOnScreen& exercise, TRow& row) const;
    QString Value(double value, int decimals) const;

    rlc::TNumberFormat NumberFormat;
    std::vector<TRow> rows_;
};
