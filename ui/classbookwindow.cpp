/*
 * Connects one open class book to three table models and a chart, and turns buttons, drops and
 * language changes into work on it. A successful open or import ends in refresh(), which loads the
 * views from the book again. The status line is kept as a function rather than a string, so that a
 * language change can build it anew, and the list of refusals is rebuilt from LastImport with it.
 * Button and drop handlers wrap their work in Guarded; useBook, importPaths and exportView do not.
 */
#include "classbookwindow.h"

#include "classbookchart.h"
#include "controlpictures.h"
#include "design.h"
#include "dialogs.h"
#include "filewrite.h"
#include "guarded.h"
#include "recordcheckwords.h"
#include "settings.h"
#include "windowfit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString Shown(const QString& path) { return WithControlPictures(QDir::toNativeSeparators(path)); }

// The local files of a drop; nothing when any of it is not a local file.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    // Data without URLs, such as dragged text, gives the same empty list as a refused drop, so
    // callers need to test only for emptiness.
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

QString ViewFileName(TClassBookModel::TView view)
{
    // Without a default label a compiler that checks enum switches can report a view added without
    // a file name.
    switch (view) {
    case TClassBookModel::vStudents: return TfClassBook::tr("class book per student.csv");
    case TClassBookModel::vQuantities: return TfClassBook::tr("class book per quantity.csv");
    case TClassBookModel::vExercises: return TfClassBook::tr("class book per exercise.csv");
    }
    return {};
}

} // namespace

TClassBookChoosers& ClassBookChoosers()
{
    // Built on the first call and returned by reference, so assigning to a member replaces that
    // chooser for the whole program. The texts are translated inside the lambdas, at each call,
    // and so follow the current language.
    static TClassBookChoosers choosers{
        [](QWidget* parent) {
            return QFileDialog::getOpenFileNames(parent, TfClassBook::tr("Import records"), QString(),
                                                 TfClassBook::tr("Records (*.csv);;All files (*)"));
        },
        [](QWidget* parent) {
            return QFileDialog::getExistingDirectory(parent, TfClassBook::tr("Import a folder of records"));
        },
        [](QWidget* parent, const QString& current) {
            // An existing book or a new one: choosing a file is no overwriting of it.
            return QFileDialog::getSaveFileName(parent, TfClassBook::tr("Choose the class book"), current,
                                                TfClassBook::tr("Class books (*.sqlite);;All files (*)"), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
        },
        [](QWidget* parent, const QString& suggested) {
            return QFileDialog::getSaveFileName(parent, TfClassBook::tr("Export view as CSV"), suggested,
                                                TfClassBook::tr("CSV files (*.csv);;All files (*)"));
        },
    };
    return choosers;
}

ClassBook::TFileSystemType& ClassBookFileSystemType()
{
    // openBook reads this at every open, so a replacement counts from the next book on.
    static ClassBook::TFileSystemType type = ClassBook::FileSystemTypeOf;
    return type;
}

TfClassBook::TfClassBook(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // Replaces the dialog type that QDialog gives itself, so the desktop treats this as an
    // ordinary window.
    setWindowFlags(Qt::Window);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The stored design may resize and move the window, so KeepOnScreen has to come after it.
    ApplyStoredDesign(this);
    KeepOnScreen(this, QStringLiteral("classbook"));
    Chart = new TClassBookChart(chartArea);
    chartArea->layout()->addWidget(Chart);
    QTableView* views[] = {tvStudents, tvQuantities, tvExercises};
    // The loop number is at once the view, its slot in Models and its place in the array above, so
    // that array must keep the order of TView.
    for (int v = 0; v < 3; ++v) {
        Models[v] = new TClassBookModel(static_cast<TClassBookModel::TView>(v), this);
        views[v]->setModel(Models[v]);
        views[v]->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    // The chart is made after the form's own widgets and would otherwise come last in the tab
    // order.
    setTabOrder(tvQuantities, Chart);
    nameControls();
    laRefused->hide();
    lwRefused->hide();

    connect(btChooseBook, &QPushButton::clicked, this, &TfClassBook::chooseBook);
    connect(btImportFiles, &QPushButton::clicked, this, &TfClassBook::importRecords);
    connect(btImportFolder, &QPushButton::clicked, this, &TfClassBook::importFolder);
    connect(btExport, &QPushButton::clicked, this, &TfClassBook::exportCurrentView);
    // fillAssignments blocks the signals of both boxes while it refills them, so these handlers do
    // not run on half-filled lists.
    connect(cbQuantityAssignment, &QComboBox::currentIndexChanged, this,
            [this] { Guarded(this, [this] { refreshQuantities(); }); });
    connect(cbExerciseAssignment, &QComboBox::currentIndexChanged, this,
            [this] { Guarded(this, [this] { refreshExercises(); }); });

    // openBook rather than useBook, so that falling back to the default path does not write it
    // into the settings. If opening fails, Book stays null, which the other methods allow for.
    const QString kept = Settings::ClassBookPath();
    openBook(kept.isEmpty() ? ClassBook::TBook::DefaultPath() : kept);
}

TfClassBook::~TfClassBook() = default;

void TfClassBook::nameControls()
{
    // Runs again after a language change. The last name is copied from a visible label, so the
    // form must be translated before this is called.
    tvStudents->setAccessibleName(tr("Figures per student"));
    tvQuantities->setAccessibleName(tr("Wrong answers per quantity"));
    tvExercises->setAccessibleName(tr("Students right per exercise"));
    lwRefused->setAccessibleName(tr("Refused files"));
    laBook->setAccessibleName(laBookLabel->text());
}

void TfClassBook::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Class book"), text, QMessageBox::Ok, this);
    // Messages can quote file names; as plain text, a name holding something like <b> is shown as
    // it is instead of being read as markup.
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

bool TfClassBook::openBook(const QString& path)
{
    // The new book is opened beside the old one and takes its place only on success; on failure it
    // is destroyed here and Book is untouched. Choosing the current file again therefore opens it
    // a second time for a moment.
    auto next = std::make_unique<ClassBook::TBook>();
    if (const QString error = next->open(path, ClassBookFileSystemType()); !error.isEmpty()) {
        showMessage(error);
        return false;
    }
    Book = std::move(next);
    laBook->setText(Shown(path));
    laBook->setToolTip(laBook->text());
    LastImport = {};
    Status = nullptr;
    refresh();
    return true;
}

bool TfClassBook::useBook(const QString& path)
{
    // The setting must not depend on the working directory: "../a/./b.sqlite" seen from /home/docs
    // becomes "/home/a/b.sqlite". It is stored only once the book has opened, so a path that
    // failed is not kept.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!openBook(absolute))
        return false;
    Settings::SetClassBookPath(absolute);
    return true;
}

void TfClassBook::chooseBook()
{
    Guarded(this, [this] {
        const QString current = Book ? Book->path() : ClassBook::TBook::DefaultPath();
        const QString path = ClassBookChoosers().Book(this, current);
        if (!path.isEmpty())
            useBook(path);
    });
}

void TfClassBook::importRecords()
{
    Guarded(this, [this] {
        const QStringList files = ClassBookChoosers().Records(this);
        if (!files.isEmpty())
            importPaths(files);
    });
}

void TfClassBook::importFolder()
{
    Guarded(this, [this] {
        const QString folder = ClassBookChoosers().Folder(this);
        if (!folder.isEmpty())
            importPaths({folder});
    });
}

void TfClassBook::importPaths(const QStringList& paths)
{
    if (!Book) {
        showMessage(tr("No class book is open. Choose one first."));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The inner block ends before any message box appears, so the box is not shown under the wait
    // cursor. The guard also restores the cursor when the import throws.
    ClassBook::TImportResult result;
    {
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        result = Book->import(paths);
    }
    if (!result.Error.isEmpty()) {
        // Nothing went in: the book is as it was.
        showMessage(result.Error);
        return;
    }
    // Must be set before showStatus, because the lambda reads LastImport each time it runs. Two
    // files imported with 10 and 5 new rows, 3 known rows and one file refused read as 2 files, 15
    // new rows, 3 already there, and then 1 refused.
    LastImport = result;
    showStatus([this] {
        int imported = 0, refused = 0, fresh = 0, known = 0, edited = 0;
        for (const ClassBook::TFileResult& f : LastImport.Files) {
            (f.Imported ? imported : refused) += 1;
            fresh += f.NewRows;
            known += f.KnownRows;
            edited += f.EditedRows;
        }
        QString text =
            tr("Files imported: %1; new rows: %2; rows already in the book: %3.").arg(imported).arg(fresh).arg(known);
        if (edited > 0)
            text += QLatin1Char(' ') + tr("Edited rows, marked and not counted as right: %1.").arg(edited);
        if (refused > 0)
            text += QLatin1Char(' ') + tr("Files refused: %1.").arg(refused);
        return text;
    });
    refresh();
}

void TfClassBook::showStatus(std::function<QString()> text)
{
    // The parameter is a copy, so changeEvent can pass Status itself without its being emptied by
    // the move.
    Status = std::move(text);
    laStatus->setText(Status ? Status() : QString());
    lwRefused->clear();
    // Drawn from LastImport and not from the status text, so a later export message leaves the
    // refusals of the last import in view.
    for (const ClassBook::TFileResult& f : LastImport.Files) {
        if (f.Imported)
            continue;
        // A reason given for this very file goes before the general text for its kind of refusal.
        const QString reason = f.Reason.isEmpty() ? RefusalText(f.Refusal) : f.Reason;
        // Both values go into one arg call, so a "%2" inside a file name is not taken for a
        // placeholder.
        auto* item = new QListWidgetItem(
            tr("%1: %2").arg(WithControlPictures(QFileInfo(f.Path).fileName()), WithControlPictures(reason)));
        item->setToolTip(Shown(f.Path));
        lwRefused->addItem(item);
    }
    laRefused->setVisible(lwRefused->count() > 0);
    lwRefused->setVisible(lwRefused->count() > 0);
}

QString TfClassBook::exportView(TClassBookModel::TView view, const QString& path)
{
    // Shows nothing itself: the caller gets the reason and words the message.
    return WriteWholeFile(path, Models[view]->csv().toUtf8());
}

void TfClassBook::exportCurrentView()
{
    Guarded(this, [this] {
        // The tab number is used as the view, so the tabs must stand in the order of TView.
        const auto view = static_cast<TClassBookModel::TView>(twViews->currentIndex());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = ClassBookChoosers().Csv(this, QDir(folder).filePath(ViewFileName(view)));
        if (path.isEmpty())
            return;
        if (const QString reason = exportView(view, path); !reason.isEmpty()) {
            showMessage(tr("The view could not be exported to %1:\n%2").arg(Shown(path), WithControlPictures(reason)));
            return;
        }
        // The path is captured by value because the lambda runs again, long after this method has
        // ended, when the language changes.
        showStatus([path] { return tr("The view was exported to %1.").arg(Shown(path)); });
    });
}

void TfClassBook::refresh()
{
    Models[TClassBookModel::vStudents]->setStudents(Book ? Book->students() : QVector<ClassBook::TStudentLine>());
    // Comes before the two refreshes, which read the choices it restores; with the signals
    // blocked, they have to be called here.
    fillAssignments();
    refreshQuantities();
    refreshExercises();
}

// Keeps the chosen assignments where the book still holds them.
void TfClassBook::fillAssignments()
{
    const QStringList codes = Book ? Book->assignments() : QStringList();
    // Both choices are read before clear() loses them. The first box is matched by its data, since
    // the text of its first item changes with the language.
    const QString quantityChoice = cbQuantityAssignment->currentData().toString();
    const QString exerciseChoice = cbExerciseAssignment->currentText();
    const QSignalBlocker b1(cbQuantityAssignment), b2(cbExerciseAssignment);
    cbQuantityAssignment->clear();
    cbQuantityAssignment->addItem(tr("All assignments"), QString());
    for (const QString& code : codes)
        cbQuantityAssignment->addItem(code, code);
    // A code that is gone gives -1, raised to 0: with "A2" chosen and only A1 and A3 left, this
    // box falls back to all assignments and the other one to A1.
    cbQuantityAssignment->setCurrentIndex(std::max(0, cbQuantityAssignment->findData(quantityChoice)));
    cbExerciseAssignment->clear();
    cbExerciseAssignment->addItems(codes);
    cbExerciseAssignment->setCurrentIndex(std::max(0, cbExerciseAssignment->findText(exerciseChoice)));
}

void TfClassBook::refreshQuantities()
{
    QVector<ClassBook::TQuantityLine> lines;
    if (Book) {
        // The first item stands for every row, whatever its assignment.
        const int index = cbQuantityAssignment->currentIndex();
        // The index is -1 while the box is empty, and that too asks for every row.
        lines = Book->quantities(index <= 0 ? QString() : cbQuantityAssignment->currentData().toString());
    }
    Models[TClassBookModel::vQuantities]->setQuantities(lines);
    // Table and chart get the same lines, so they cannot disagree.
    Chart->setQuantities(lines);
}

void TfClassBook::refreshExercises()
{
    const QString code = cbExerciseAssignment->currentText();
    // Without a book or a chosen assignment an empty list is set, which clears rows left from
    // before.
    Models[TClassBookModel::vExercises]->setExercises(Book && !code.isEmpty() ? Book->exercises(code)
                                                                              : QVector<ClassBook::TExerciseLine>());
}

void TfClassBook::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop unless the drag was accepted, so the test here is the same one that
    // dropEvent makes.
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfClassBook::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    Guarded(this, [&] { importPaths(paths); });
}

void TfClassBook::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && Chart) {
        // retranslateUi puts the form's own texts back, so the path shown is saved and restored
        // around it.
        const QString book = laBook->text();
        retranslateUi(this);
        laBook->setText(book);
        nameControls();
        cbQuantityAssignment->setItemText(0, tr("All assignments"));
        for (TClassBookModel* model : Models)
            model->retranslate();
        showStatus(Status);
    }
    QDialog::changeEvent(event);
}

TfClassBook* ShowClassBook(QWidget* owner)
{
    // The owner's child list is the only record of the window: once it has been destroyed, the
    // search finds nothing and a new one is made. The owner must not be null.
    auto* window = owner->findChild<TfClassBook*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new TfClassBook(owner);
    window->show();
    // show() does nothing for a window already visible behind others, so it is raised and
    // activated as well.
    window->raise();
    window->activateWindow();
    return window;
}
