// The class book's figures as tables that a screen reader reads cell by cell: per student,
// per quantity, and per exercise of an assignment.
#pragma once

#include "classbook.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class TClassBookModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TView { vStudents, vQuantities, vExercises };

    explicit TClassBookModel(TView view, QObject* parent = nullptr);

    TView view() const { return view_; }
    void setStudents(const QVector<ClassBook::TStudentLine>& lines);
    void setQuantities(const QVector<ClassBook::TQuantityLine>& lines);
    void setExercises(const QVector<ClassBook::TExerciseLine>& lines);
    const QVector<ClassBook::TQuantityLine>& quantities() const { return quantities_; }

    // The view's lines as CSV by the record's rules, with English column names.
    QString csv() const;
    // A quantity as the boxes name it: "VL or IL" in the current language; short, the two
    // symbols on two lines, for a chart's axis.
    static QString quantityText(const QString& recordSymbol, bool shortForm = false);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Headers in another language.
    void retranslate();

private:
    QString text(int row, int column) const;

    TView view_;
    QVector<ClassBook::TStudentLine> students_;
    QVector<ClassBook::TQuantityLine> quantities_;
    QVector<ClassBook::TExerciseLine> exercises_;
};
