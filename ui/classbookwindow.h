// The Class book window: a class's records imported into the book (files, folders, or both
// dropped on it), its figures per student, per quantity and per exercise of an
// assignment, and each view exported as CSV.
#pragma once

#include "ui_classbook.h"

#include "classbook.h"
#include "classbookmodel.h"

#include <QDialog>

#include <functional>
#include <memory>

class TClassBookChart;

// What the window asks the user for; tests replace them. An empty answer is a cancel.
struct TClassBookChoosers {
    std::function<QStringList(QWidget* parent)> Records;                   // record files
    std::function<QString(QWidget* parent)> Folder;                        // a folder of records
    std::function<QString(QWidget* parent, const QString& current)> Book;  // the book's file
    std::function<QString(QWidget* parent, const QString& suggested)> Csv; // where to export
};
TClassBookChoosers& ClassBookChoosers();

// The file system type of a chosen book; tests stand in for statfs here.
ClassBook::TFileSystemType& ClassBookFileSystemType();

class TfClassBook : public QDialog, public Ui::TfClassBook {
    Q_OBJECT

public:
    // Opens the book kept in the settings, or the default one.
    explicit TfClassBook(QWidget* parent = nullptr);
    ~TfClassBook() override;

    // The book at `path` in place of the open one, kept in the settings; when it cannot be
    // opened the reason is shown and the open book stays.
    bool useBook(const QString& path);
    // Imports files and folders, then shows what went in and lists what was refused.
    void importPaths(const QStringList& paths);
    // Writes a view as CSV; the reason when it could not, otherwise an empty text.
    QString exportView(TClassBookModel::TView view, const QString& path);

    ClassBook::TBook* book() const { return Book.get(); } // null while none is open
    TClassBookModel* model(TClassBookModel::TView view) const { return Models[view]; }
    TClassBookChart* chart() const { return Chart; }

public slots:
    void chooseBook();
    void importRecords();
    void importFolder();
    void exportCurrentView();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool openBook(const QString& path);
    void refresh();
    void refreshQuantities();
    void refreshExercises();
    void fillAssignments();
    void showStatus(std::function<QString()> text);
    void showMessage(const QString& text);
    void nameControls();

    std::unique_ptr<ClassBook::TBook> Book;
    TClassBookModel* Models[3] = {};
    TClassBookChart* Chart = nullptr;
    std::function<QString()> Status; // drawn again in another language
    ClassBook::TImportResult LastImport;
};

// Test > Class book…: the one window of `owner`, made on first use, brought to the front.
TfClassBook* ShowClassBook(QWidget* owner);
