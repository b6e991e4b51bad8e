#include "quorvel.h"

#include "assignmentdialogs.h"
#include "assignmentrun.h"
#include "classbookwindow.h"
#include "colours.h"
#include "design.h"
#include "dialogs.h"
#include "guarded.h"
#include "help.h"
#include "helpfile.h"
#include "judging.h"
#include "language.h"
#include "languagemenu.h"
#include "pictures.h"
#include "printing.h"
#include "quantitynames.h"
#include "sessionrecord.h"
#include "settings.h"
#include "solution.h"
#include "spokentexts.h"
#include "unitmargin.h"
#include "valueunderline.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QWindow>

#include <stdexcept>

TfQuorvel* fQuorvel = nullptr;

namespace {

QString CaptionOf(TCycleState state)
{
    switch (state) {
    case TCycleState::Start: return TfQuorvel::tr("Start");
    case TCycleState::Check: return TfQuorvel::tr("Check");
    case TCycleState::View: return TfQuorvel::tr("View");
    case TCycleState::Next: return TfQuorvel::tr("Next");
    }
    return {};
}

bool IsEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Tab stop off keeps a box clickable but out of the Tab sequence.
void SetTabStop(QWidget* box, bool on) { box->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

TColor BandColor(rlc::TBandColour band)
{
    switch (band) {
    case rlc::bcRed: return clRed;
    case rlc::bcYellow: return clYellow;
    case rlc::bcLime: return clLime;
    }
    return clDefault;
}

QString CircuitPicturePath(rlc::TCircuitType CircuitType)
{
    const QString path =
        QDir::currentPath() + QLatin1Char('/') + QLatin1String(rlc::CircuitFiles[CircuitType]) + QStringLiteral(".jpg");
    return QDir::toNativeSeparators(path);
}

} // namespace

std::unique_ptr<QMessageBox> BuildInvalidSettingsBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, TfQuorvel::tr("Invalid settings"),
                                             TfQuorvel::tr("No circuit type selected!"), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

TfQuorvel::TfQuorvel(const rlc::TNumberFormat& NumberFormat, QWidget* parent)
    : QMainWindow(parent), Session(NumberFormat), NumberFormat(NumberFormat)
{
    fQuorvel = this;
    PrepareStoredDesign(this);
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyStoredDesign(this);
    AddPrintWorksheetItem(mTest, this, [this] { return QString::fromStdString(Session.assignmentCode()); });
    mOptions->addMenu(new TLanguageMenu(mOptions))->menu()->setFont(mOptions->font());
    NameControls();
    KeepOnScreen(this, QStringLiteral("main"), centralwidget);
    btStart->installEventFilter(this);
    // The Solution item and window follow the exercise on screen, never the caption.
    connect(this, &TfQuorvel::exerciseChanged, this, [this] {
        ShowSolutionItem();
        if (Solution && Session.solutionAllowed())
            Guarded(this, [this] { Solution->showExercise(Session.onScreen()); });
    });
    Record = new TSessionRecord(this);
    connect(this, &TfQuorvel::exerciseEnded, Record,
            [this](const rlc::TRecordRow& row) { Guarded(this, [&] { Record->add(row); }); });
    connect(this, &TfQuorvel::sessionStarted, Record, [this] { Guarded(this, [this] { Record->startNew(); }); });

    Guarded(this, [this] { FormCreate(); });
}

TfQuorvel::~TfQuorvel()
{
    if (fQuorvel == this)
        fQuorvel = nullptr;
}

void TfQuorvel::NameControls()
{
    // A screen reader names each box by its quantity's words; the score boxes after their row.
    const rlc::TCircuitType type = Session.exerciseShown() ? Session.onScreen().CircuitType : rlc::ctSeries;
    for (int i = 1; i <= rlc::PositionCount; ++i)
        if (Fields[i])
            Fields[i]->setAccessibleName(BoxName(i, type));
    imCircuit->setAccessibleName(CircuitPictureName(Session));
    edQuestion->setAccessibleName(Label12->text());
    edCorrect->setAccessibleName(Label10->text());
    edSuccess->setAccessibleName(Label11->text());
    imEval->setAccessibleName(tr("Evaluation"));

    // Pi as the student would type it: with the decimal separator the entries are read with.
    if (const QString pi = QStringLiteral("π = ") + Format(3.14); Label1->text() != pi) {
        Label1->setText(pi);
        FitToText(Label1);
    }
}

void TfQuorvel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Guarded(this, [this] { Retranslate(); });
    // A desktop's theme changed: the window's palette is resolved anew, then its colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        Guarded(this, [this] { ShowPaletteVariants(); });
    QMainWindow::changeEvent(event);
}

// The stored wording comes back for the title, the button and the circuit rows, and what
// the window sets itself is drawn again from the session; values, typed texts, colours and
// score are not words and stay. The circuit rows get the exercise's wording back before any
// caption is measured, so that none is measured in the stored wording first.
void TfQuorvel::Retranslate()
{
    RefitChangedLabels(centralWidget(), [this] {
        WithMenuBarLaidOutOnce(mMenu, [this] { retranslateUi(this); });
        ShowTitle();
    });
    NameControls();
    ShowCaption();
    ShowBoxes();
    ShowLayout();
    ShowState();
    DescribeEvaluation();
    ShowVerdict();
}

QString TfQuorvel::Format(double value) const
{
    return QString::fromStdString(rlc::FormatValue(value, 2, NumberFormat));
}

// Return and Enter press the button as Space does: armed by a first press, fired on the
// release, so a held key cannot judge and then pose the next exercise. The button stays
// neither default nor auto-default, so Enter in a box does nothing.
bool TfQuorvel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == btStart && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
            QCoreApplication::sendEvent(btStart, &space);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The report keeps the engine's message; the box is named beside it, and after Continue
// the student is put back in it to mend the text.
void TfQuorvel::ReportEntryError(const rlc::EEntryError& error)
{
    QString message;
    switch (error.Kind) {
    case rlc::TEntryErrorKind::Conversion:
        message = tr("\"%1\" is an invalid float").arg(WithControlPictures(QString::fromStdString(error.Text)));
        break;
    case rlc::TEntryErrorKind::InvalidOp: message = tr("Invalid floating point operation"); break;
    case rlc::TEntryErrorKind::Overflow: message = tr("Floating point overflow"); break;
    }
    const TQuantityName name = QuantityName(error.Position, Session.onScreen().CircuitType);
    QString where = tr("In the box %1, %2.").arg(name.Symbol, name.Name);
    if (error.Kind == rlc::TEntryErrorKind::Conversion)
        if (const auto rewritten = rlc::WithOwnDecimalSeparator(error.Text, Session.numberFormat()))
            where += QLatin1Char('\n') + SeparatorExplanation(Session.numberFormat(), *rewritten);
    if (ReportError(this, message, where)) {
        QLineEdit* box = Fields[error.Position];
        box->setFocus();
        box->selectAll();
    }
}

void TfQuorvel::RelabelCircuitRows(rlc::TCircuitType CircuitType)
{
    const bool series = CircuitType == rlc::ctSeries;
    const QString texts[] = {
        series ? tr("Inductor voltage") : tr("Inductor current"),
        series ? tr("Capacitor voltage") : tr("Capacitor current"),
        QuantityName(rlc::posVIL, CircuitType).Symbol,
        QuantityName(rlc::posVIC, CircuitType).Symbol,
    };
    const QString hints[] = {
        series ? tr("Voltage across inductor (V)") : tr("Current through inductor (A)"),
        series ? tr("Voltage across capacitor (V)") : tr("Current through capacitor (A)"),
    };
    // Rows that already read so need no text, size or name again.
    if (laVIL2->text() == texts[0] && laVIC2->text() == texts[1] && laVIL->text() == texts[2] &&
        laVIC->text() == texts[3] && edVIL->toolTip() == hints[0] && edVIC->toolTip() == hints[1] &&
        edVIL->accessibleName() == BoxName(rlc::posVIL, CircuitType) &&
        edVIC->accessibleName() == BoxName(rlc::posVIC, CircuitType))
        return;
    laVIL2->setText(texts[0]);
    laVIC2->setText(texts[1]);
    laVIL->setText(texts[2]);
    laVIC->setText(texts[3]);
    edVIL->setToolTip(hints[0]);
    edVIC->setToolTip(hints[1]);
    // Until the window is first exposed its labels wait to be sized, so none is kept.
    const bool sized = windowHandle() && windowHandle()->isExposed();
    for (QLabel* label : {laVIL2, laVIC2, laVIL, laVIC}) {
        const auto key = std::make_tuple(label, label->text(), label->font().key());
        if (const auto place = RowCaptionPlaces.find(key); sized && place != RowCaptionPlaces.end()) {
            label->setGeometry(place->second);
            continue;
        }
        FitToText(label);
        if (sized)
            RowCaptionPlaces.emplace(key, label->geometry());
    }
    edVIL->setAccessibleName(BoxName(rlc::posVIL, CircuitType));
    edVIC->setAccessibleName(BoxName(rlc::posVIC, CircuitType));
}

void TfQuorvel::FormCreate()
{
    Fields[rlc::posVS] = edVS;
    Fields[rlc::posR] = edR;
    Fields[rlc::posL] = edL;
    Fields[rlc::posC] = edC;
    Fields[rlc::posXL] = edXL;
    Fields[rlc::posXC] = edXC;
    Fields[rlc::posZ] = edZ;
    Fields[rlc::posFr] = edF;
    Fields[rlc::posI] = edI;
    Fields[rlc::posQ] = edQ;
    Fields[rlc::posBW] = edBW;
    Fields[rlc::posFL] = edFL;
    Fields[rlc::posFH] = edFH;
    Fields[rlc::posVIL] = edVIL;
    Fields[rlc::posVIC] = edVIC;
    NameControls();
    // What the student types is the session's; the window's own texts change nothing
    // there, as the session takes typing only while the exercise is open.
    for (int i = 1; i <= rlc::PositionCount; ++i)
        connect(Fields[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { Session.Type(i, text.toStdString()); });
    Show(Session.SetCircuit(rlc::ctSeries, true));
    Show(Session.SetCircuit(rlc::ctParallel, true));
    Session.SeedFromClock();
    mTestNew->trigger();
    btStart->setFocus();
    if (IsDarkPalette())
        ShowPaletteVariants();
}

void TfQuorvel::mTestNewClick()
{
    Guarded(this, [this] { Show(Session.TestNew()); });
}

void TfQuorvel::UseSeed(std::uint64_t seed)
{
    Session.UseSeed(seed);
    ShowCaption();
    mTestNew->trigger();
}

void TfQuorvel::mTestNewAssignmentClick()
{
    Guarded(this, [this] {
        TfNewAssignment dialog(this);
        AssignmentDialogRunner()(dialog);
    });
}

void TfQuorvel::mTestStartAssignmentClick()
{
    Guarded(this, [this] {
        if (const auto start = AskAssignmentStart(this, Settings::StudentName()))
            StartAssignment(*start);
    });
}

void TfQuorvel::StartAssignment(const TAssignmentStart& start)
{
    Settings::SetStudentName(start.Student);
    Show(Session.StartAssignment(start.Assignment, start.Student.toStdString()));
}

void TfQuorvel::ShowCaption()
{
    if (Session.assignment())
        return setWindowTitle(AssignmentCaption(QString::fromStdString(Session.assignmentCode()),
                                                QString::fromStdString(Session.student())));
    const std::optional<std::uint64_t> seed = Session.seed();
    setWindowTitle(seed ? tr("Electronics: RLC circuits (seed %1)").arg(*seed) : tr("Electronics: RLC circuits"));
}

void TfQuorvel::ShowSession(rlc::TSession session)
{
    Show(Session.Leave());
    Session = std::move(session);
    RenderAll();
    emit sessionStarted();
    emit exerciseChanged();
    emit cycleStateChanged(Session.cycleState());
    emit settingsChanged();
}

void TfQuorvel::mTestSaveRecordClick()
{
    Guarded(this, [this] {
        Record->setAssignment(QString::fromStdString(Session.student()),
                              QString::fromStdString(Session.assignmentCode()));
        Record->save();
    });
}

void TfQuorvel::mTestClassBookClick()
{
    Guarded(this, [this] { ShowClassBook(this); });
}

void TfQuorvel::mTestExitClick()
{
    Guarded(this, [this] { close(); });
}

// Closing the window leaves the exercise the student was answering, which gets its row.
void TfQuorvel::closeEvent(QCloseEvent* event)
{
    Guarded(this, [this] { Show(Session.Leave()); });
    QMainWindow::closeEvent(event);
}

// A checkable action has toggled itself before its handler runs, so the session copies the
// new check mark.
void TfQuorvel::ToggleCircuit(QAction* item, rlc::TCircuitType CircuitType)
{
    Guarded(this, [&] { Show(Session.SetCircuit(CircuitType, item->isChecked())); });
}

void TfQuorvel::mCircuitsRLC1Click() { ToggleCircuit(mCircuitsRLC1, rlc::ctSeries); }
void TfQuorvel::mCircuitsRLC2Click() { ToggleCircuit(mCircuitsRLC2, rlc::ctParallel); }

void TfQuorvel::mOptionsViewClick()
{
    Guarded(this, [this] { Show(Session.SetView(mOptionsView->isChecked())); });
}

void TfQuorvel::mOptionsSolutionClick()
{
    Guarded(this, [this] {
        if (!Solution)
            Solution = std::make_unique<TfSolution>(NumberFormat);
        Solution->showExercise(Session.onScreen());
        Solution->show();
        Solution->raise();
        Solution->activateWindow();
    });
}

void TfQuorvel::mHelpProgramClick()
{
    Guarded(this, [] {
        if (!fHelp)
            throw std::logic_error("The help window does not exist");
        fHelp->setWindowTitle(HelpCaption());
        const QString text = ReadHelpFile(HelpFileFor(CurrentLanguage()));
        fHelp->setText(text);
        fHelp->show();
        fHelp->raise();
        fHelp->activateWindow();
    });
}

void TfQuorvel::mHelpAboutClick()
{
    Guarded(this, [this] {
        const auto box = BuildAboutBox(this);
        RunDialog(*box);
    });
}

void TfQuorvel::btStartClick()
{
    Guarded(this, [this] {
        const rlc::TChanges changes = Session.Press();
        if (changes.Drawn)
            NewExercise();
        else
            Show(changes);
    });
}

// The new-exercise branch: the drawn exercise laid out, its circuit picture, and only then
// put to the student, so that a picture that fails leaves it uncounted and the caption as
// it was.
void TfQuorvel::NewExercise()
{
    ShowTitle();
    ShowBoxes();
    ShowLayout();
    ShowEvaluation();
    try {
        ShowCircuitPicture();
    } catch (...) {
        emit exerciseChanged();
        throw;
    }
    Show(Session.PutToStudent());
}

// Renders what changed, then announces it; the evaluation picture comes last, so that one
// that fails leaves everything else shown.
void TfQuorvel::Show(const rlc::TChanges& changes)
{
    if (changes.InvalidSettings) {
        const auto box = BuildInvalidSettingsBox(this);
        RunDialog(*box);
        return;
    }
    if (changes.EntryError) {
        ReportEntryError(*changes.EntryError);
        return;
    }
    if (changes.Cleared || changes.Put || changes.Viewed || changes.Judged)
        ShowBoxes();
    if (changes.Cleared)
        ShowLayout();
    if (changes.Cleared || changes.Put)
        ShowCounters();
    if (changes.Cleared || changes.Judged || changes.ScoreHidden)
        ShowScore();
    // An assignment's last exercise, viewed from Next, ends it without a change of state.
    if (changes.StateChanged || changes.Ended)
        ShowState();
    if (changes.Settings)
        ShowSettings();
    if (changes.Cleared)
        ShowEvaluation();
    FocusAfter(changes);
    if (changes.Cleared || changes.Put || changes.Viewed || changes.Judged)
        ShowVerdict();
    Announce(changes);
    if (changes.Judged)
        ShowEvaluation();
    if (changes.Ended && Session.assignmentFinished())
        OfferAssignmentEnd(*this);
}

void TfQuorvel::Announce(const rlc::TChanges& changes)
{
    // The ended exercise's row goes into the record it belongs to, before Test > New
    // starts the next one.
    if (changes.Ended)
        emit exerciseEnded(*changes.Ended);
    if (changes.Cleared)
        emit sessionStarted();
    if (changes.Cleared || changes.Put || changes.Viewed || changes.Judged || changes.Ended)
        emit exerciseChanged();
    if (changes.StateChanged)
        emit cycleStateChanged(Session.cycleState());
    if (changes.Settings)
        emit settingsChanged();
}

void TfQuorvel::FocusAfter(const rlc::TChanges& changes)
{
    if (changes.Put && Session.cycleState() == TCycleState::Check)
        Fields[rlc::GivenCaseRule(Session.onScreen().GivenCase).FirstToFill]->setFocus();
    else if (changes.Viewed || changes.Judged)
        btStart->setFocus();
}

void TfQuorvel::RenderAll()
{
    ShowCaption();
    ShowTitle();
    ShowBoxes();
    ShowLayout();
    ShowCounters();
    ShowScore();
    ShowState();
    ShowSettings();
    // The pictures are read again; one that cannot be read leaves its box empty, as the
    // failure was reported when it first happened.
    try {
        ShowCircuitPicture();
    } catch (const std::exception&) {
        imCircuit->clear();
    }
    try {
        ShowEvaluation();
    } catch (const std::exception&) {
        imEval->clear();
    }
    ShowSolutionItem();
    if (Session.cycleState() == TCycleState::Check)
        Fields[rlc::GivenCaseRule(Session.onScreen().GivenCase).FirstToFill]->setFocus();
    else
        btStart->setFocus();
}

void TfQuorvel::ShowTitle()
{
    if (!Session.exerciseShown())
        return;
    RelabelCircuitRows(Session.onScreen().CircuitType);
    Title->setText(ExerciseTitle(Session.onScreen().CircuitType));
}

void TfQuorvel::ShowBoxes()
{
    for (int i = 1; i <= rlc::PositionCount; ++i) {
        QLineEdit* box = Fields[i];
        const QString text = QString::fromStdString(Session.boxText(i));
        if (box->text() != text)
            box->setText(text);
        const bool corrected = Session.boxCorrected(i);
        const TColor fill = Session.boxCream(i) ? clCream : clDefault;
        SetBoxColor(box, fill);
        SetFontColor(box, corrected ? ReadableText(clRed, box->palette().color(QPalette::Base)) : TextOnFill(fill));
        // The red is not the only sign: the value is underlined, which takes no width, and a
        // screen reader says so.
        SetValueUnderlined(box, corrected);
        const QString description = BoxDescription(Session, i);
        if (box->accessibleDescription() != description)
            box->setAccessibleDescription(description);
        // A given value carries its unit beside it, outside the text.
        const bool given = rlc::IsGiven(i, Session.onScreen().GivenCase) && !text.isEmpty();
        SetMarginUnit(box, given ? QuantityName(i, Session.onScreen().CircuitType).Unit : QString());
    }
}

// Which boxes are given and which to fill in: set when an exercise is drawn and by Test > New.
void TfQuorvel::ShowLayout()
{
    const rlc::TCircuitType type = Session.onScreen().CircuitType;
    for (int i = 1; i <= rlc::PositionCount; ++i) {
        QLineEdit* box = Fields[i];
        const rlc::TBoxRole role = Session.boxRole(i);
        if (role != rlc::TBoxRole::Stored && (i == rlc::posL || i == rlc::posC || i == rlc::posFr)) {
            const bool given = role == rlc::TBoxRole::Given;
            box->setReadOnly(given);
            SetTabStop(box, !given);
        }
        const QString unit = Session.showsUnit(i) ? QuantityName(i, type).Unit : QString();
        if (box->placeholderText() != unit)
            box->setPlaceholderText(unit);
    }
}

void TfQuorvel::ShowCounters()
{
    const std::int32_t questions = Session.questionCount();
    edQuestion->setText(questions > 0 ? QString::number(questions) : QString());
}

void TfQuorvel::ShowScore()
{
    const rlc::TScore* score = Session.shownScore();
    edCorrect->setText(score ? QString::fromStdString(score->CounterText) : QString());
    edSuccess->setText(score ? QString::fromStdString(score->SuccessText) : QString());
    const TColor band = score ? BandColor(score->Band) : clDefault;
    SetBoxColor(edSuccess, band);
    SetFontColor(edSuccess, TextOnFill(band));
}

void TfQuorvel::ShowState()
{
    btStart->setText(CaptionOf(Session.cycleState()));
    btStart->setEnabled(!Session.assignmentFinished());
}

void TfQuorvel::ShowSettings()
{
    mOptionsView->setChecked(Session.view());
    ShowAllowed(mOptionsView, Session.viewAllowed(), ViewClosedReason());
    mCircuitsRLC1->setChecked(Session.circuitEnabled()[rlc::ctSeries]);
    mCircuitsRLC2->setChecked(Session.circuitEnabled()[rlc::ctParallel]);
    for (QAction* item : {mCircuitsRLC1, mCircuitsRLC2})
        ShowAllowed(item, !Session.circuitsFixed(), CircuitsFixedReason());
    ShowSolutionItem();
    ShowCaption();
    ShowState();
}

// Open once the exercise on screen is judged or viewed, where the assignment allows it; a
// Solution window already open goes away with it.
void TfQuorvel::ShowSolutionItem()
{
    const rlc::TOutcome outcome = Session.onScreen().Outcome;
    ShowAllowed(mOptionsSolution, Session.solutionAllowed(), SolutionClosedReason());
    mOptionsSolution->setEnabled(Session.solutionAllowed() &&
                                 (outcome == rlc::TOutcome::Judged || outcome == rlc::TOutcome::Viewed));
    if (Solution && !Session.solutionAllowed())
        Solution->hide();
}

void TfQuorvel::ShowEvaluation()
{
    DescribeEvaluation();
    const std::optional<bool> allRight = Session.evaluation();
    if (!allRight)
        imEval->clear();
    else
        LoadPicture(imEval, *allRight ? QStringLiteral("correct.png") : QStringLiteral("false.png"));
}

// The picture is not the only sign: a screen reader says so too.
void TfQuorvel::DescribeEvaluation()
{
    const std::optional<bool> allRight = Session.evaluation();
    const QString description = !allRight ? QString() : *allRight ? tr("All answers right") : tr("Some answers wrong");
    if (imEval->accessibleDescription() != description)
        imEval->setAccessibleDescription(description);
    // How close the student came, where the picture only says right or wrong.
    const QString count = allRight ? RightValuesText(Session.onScreen().RightValues) : QString();
    if (imEval->toolTip() != count)
        imEval->setToolTip(count);
}

void TfQuorvel::ShowCircuitPicture()
{
    imCircuit->setAccessibleName(CircuitPictureName(Session));
    if (Session.exerciseShown())
        LoadPicture(imCircuit, CircuitPicturePath(Session.onScreen().CircuitType));
}

// The verdict rides on the focused button: a screen reader hears the change of its
// description there, since nothing else of the Check reaches the focused control.
void TfQuorvel::ShowVerdict()
{
    const QString verdict = Verdict(Session.onScreen());
    if (btStart->accessibleDescription() != verdict)
        btStart->setAccessibleDescription(verdict);
}

// The stored colours are the light palette's; on a dark one the notes at the top are
// lightened until they read, and light again restores them exactly.
void TfQuorvel::ShowPaletteVariants()
{
    for (QLabel* note : {Label1, Label4}) {
        const TColor color = ReadableText(clFuchsia, palette().color(QPalette::Window));
        QPalette labelPalette = note->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            labelPalette.setColor(group, QPalette::WindowText, *color);
        if (labelPalette != note->palette())
            note->setPalette(labelPalette);
    }
    ShowBoxes();
    ShowScore();
}
