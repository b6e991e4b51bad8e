#include "quorvel.h"

#include "colours.h"
#include "design.h"
#include "dialogs.h"
#include "help.h"
#include "helpfile.h"
#include "judging.h"
#include "language.h"
#include "languagemenu.h"
#include "pictures.h"
#include "quantitynames.h"
#include "sessionrecord.h"
#include "solution.h"
#include "windowfit.h"

#include <QDir>
#include <QKeyEvent>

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
    const QString path = QDir::currentPath() + QLatin1Char('/') +
                         QLatin1String(rlc::CircuitFiles[CircuitType]) + QStringLiteral(".jpg");
    return QDir::toNativeSeparators(path);
}

} // namespace

std::unique_ptr<QMessageBox> BuildInvalidSettingsBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical,
                                             TfQuorvel::tr("Invalid settings"),
                                             TfQuorvel::tr("No circuit type selected!"),
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

TfQuorvel::TfQuorvel(const rlc::TNumberFormat& NumberFormat, QWidget* parent)
    : QMainWindow(parent), NumberFormat(NumberFormat)
{
    fQuorvel = this;
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ApplyStoredDesign(this);
    mOptions->addMenu(new TLanguageMenu(mOptions))->menu()->setFont(mOptions->font());
    NameControls();
    KeepOnScreen(this, QStringLiteral("main"), centralwidget);
    btStart->installEventFilter(this);
    // The Solution item and window follow the exercise on screen, never the caption.
    connect(this, &TfQuorvel::exerciseChanged, this, [this] {
        mOptionsSolution->setEnabled(OnScreen.Outcome != rlc::TOutcome::Open);
        if (Solution)
            Guarded(this, [this] { Solution->showExercise(OnScreen); });
    });
    Record = new TSessionRecord(this, NumberFormat);
    connect(this, &TfQuorvel::exerciseChanged, Record,
            [this] { Guarded(this, [this] { Record->follow(OnScreen); }); });

    Guarded(this, [this] { FormCreate(); });
}

TfQuorvel::~TfQuorvel()
{
    if (fQuorvel == this)
        fQuorvel = nullptr;
}

void TfQuorvel::NameControls()
{
    // A screen reader names each box as its hint does; the score boxes after their row.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setAccessibleName(box->toolTip());
    edQuestion->setAccessibleName(Label12->text());
    edCorrect->setAccessibleName(Label10->text());
    edSuccess->setAccessibleName(Label11->text());
    imEval->setAccessibleName(tr("Evaluation"));

    // Pi as the student would type it: with the decimal separator the entries are read with.
    Label1->setText(QStringLiteral("π = ") + Format(3.14));
    FitToText(Label1);
}

void TfQuorvel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Guarded(this, [this] { Retranslate(); });
    QMainWindow::changeEvent(event);
}

// The stored wording comes back for the title, the button and the circuit rows, and is
// replaced by what the exercise on screen shows; values, typed texts, colours and score
// are not words and stay.
void TfQuorvel::Retranslate()
{
    retranslateUi(this);
    for (QLabel* label : centralWidget()->findChildren<QLabel*>())
        FitToText(label);
    const rlc::TCircuitType rows = RowsType;
    RowsType = rlc::ctSeries;
    RelabelCircuitRows(rows);
    NameControls();
    if (TitleType)
        Title->setText(ExerciseTitle(*TitleType));
    SetCycleState(CycleState);
    if (Seeded)
        setWindowTitle(tr("Electronics: RLC circuits (seed %1)").arg(Seeded->SessionSeed()));
    DescribeVerdicts();
}

void TfQuorvel::DescribeVerdicts()
{
    if (OnScreen.Outcome != rlc::TOutcome::Judged)
        return;
    // The red is not the only sign: a screen reader says so too.
    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        if (OnScreen.Right[i])
            continue;
        const std::string& typed = OnScreen.Typed[i];
        Fields[i]->setAccessibleDescription(
            tr("Wrong: you typed %1; the right value is shown")
                .arg(typed.empty() ? tr("nothing") : WithControlPictures(QString::fromStdString(typed))));
    }
    imEval->setAccessibleDescription(OnScreen.AllRight ? tr("All answers right") : tr("Some answers wrong"));
}

QString TfQuorvel::Format(double value) const
{
    return QString::fromStdString(rlc::FormatValue(value, 2, NumberFormat));
}

void TfQuorvel::SetCycleState(TCycleState state)
{
    CycleState = state;
    btStart->setText(CaptionOf(state));
}

// Return and Enter press the button as Space does: armed by a first press, fired on the
// release, so a held key cannot judge and then pose the next exercise. The button stays
// neither default nor auto-default, so Enter in a box does nothing.
bool TfQuorvel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == btStart && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                            key->isAutoRepeat());
            QCoreApplication::sendEvent(btStart, &space);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfQuorvel::ShowUnitsWhileEmpty(rlc::TCircuitType CircuitType)
{
    for (int i = 1; i <= rlc::PositionCount; ++i) {
        const bool toFill = i >= rlc::FirstJudgedPosition && !Fields[i]->isReadOnly();
        Fields[i]->setPlaceholderText(toFill ? QuantityName(i, CircuitType).Unit : QString());
    }
}

// The report keeps the engine's message; the box is named beside it, and after Continue
// the student is put back in it to mend the text.
void TfQuorvel::ReportEntryError(const rlc::EEntryError& error)
{
    QString message;
    switch (error.Kind) {
    case rlc::TEntryErrorKind::Conversion:
        message = tr("\"%1\" is an invalid float")
                      .arg(WithControlPictures(QString::fromStdString(error.Text)));
        break;
    case rlc::TEntryErrorKind::InvalidOp:
        message = tr("Invalid floating point operation");
        break;
    case rlc::TEntryErrorKind::Overflow:
        message = tr("Floating point overflow");
        break;
    }
    const TQuantityName name = QuantityName(error.Position, OnScreen.CircuitType);
    const QString where = tr("In the box %1, %2.").arg(name.Symbol, name.Name);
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
    RowsType = CircuitType;
    // Rows that already read so need no text, size or name again.
    if (laVIL2->text() == texts[0] && laVIC2->text() == texts[1] && laVIL->text() == texts[2] &&
        laVIC->text() == texts[3] && edVIL->toolTip() == hints[0] && edVIC->toolTip() == hints[1] &&
        edVIL->accessibleName() == hints[0] && edVIC->accessibleName() == hints[1])
        return;
    laVIL2->setText(texts[0]);
    laVIC2->setText(texts[1]);
    laVIL->setText(texts[2]);
    laVIC->setText(texts[3]);
    edVIL->setToolTip(hints[0]);
    edVIC->setToolTip(hints[1]);
    for (QWidget* label : {laVIL2, laVIC2, laVIL, laVIC})
        FitToText(label);
    edVIL->setAccessibleName(edVIL->toolTip());
    edVIC->setAccessibleName(edVIC->toolTip());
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
    CircuitEnabled[rlc::ctSeries] = true;
    CircuitEnabled[rlc::ctParallel] = true;
    StdRandom.SeedFromClock();
    mTestNew->trigger();
    btStart->setFocus();
}

void TfQuorvel::ClearFields()
{
    for (int i = 1; i <= rlc::PositionCount; ++i) {
        Fields[i]->setText(QString());
        SetFontColor(Fields[i], clDefault);
        SetBoxColor(Fields[i], clDefault);
        if (!Fields[i]->accessibleDescription().isEmpty())
            Fields[i]->setAccessibleDescription(QString());
    }
    imEval->clear();
    imEval->setAccessibleDescription(QString());
}

void TfQuorvel::mTestNewClick()
{
    Guarded(this, [this] {
        QuestionCount = 0;
        CorrectCount = 0;
        edQuestion->setText(QString());
        edCorrect->setText(QString());
        edSuccess->setText(QString());
        SetBoxColor(edSuccess, clDefault);
        ClearFields();
        for (QLineEdit* box : Fields.items)
            box->setPlaceholderText(QString());
        SetCycleState(TCycleState::Start);
        OnScreen = {};
        emit exerciseChanged();
    });
}

void TfQuorvel::UseSeed(std::uint64_t seed)
{
    Seeded = std::make_unique<rlc::TSeededSource>(seed);
    Random = Seeded.get();
    Record->setSeed(seed);
    setWindowTitle(tr("Electronics: RLC circuits (seed %1)").arg(seed));
    mTestNew->trigger();
}

std::optional<std::uint64_t> TfQuorvel::seed() const
{
    return Seeded ? std::optional(Seeded->SessionSeed()) : std::nullopt;
}

void TfQuorvel::mTestSaveRecordClick()
{
    Guarded(this, [this] { Record->save(); });
}

void TfQuorvel::mTestExitClick()
{
    Guarded(this, [this] { close(); });
}

// A checkable action has toggled itself before its handler runs, so the flag copies the
// new check mark.
void TfQuorvel::ToggleCircuit(QAction* item, rlc::TCircuitType CircuitType)
{
    Guarded(this, [&] { CircuitEnabled[CircuitType] = item->isChecked(); });
}

void TfQuorvel::mCircuitsRLC1Click() { ToggleCircuit(mCircuitsRLC1, rlc::ctSeries); }
void TfQuorvel::mCircuitsRLC2Click() { ToggleCircuit(mCircuitsRLC2, rlc::ctParallel); }

void TfQuorvel::mOptionsViewClick()
{
    Guarded(this, [this] {
        if (!mOptionsView->isChecked()) {
            if (CycleState == TCycleState::View)
                SetCycleState(TCycleState::Next);
        } else {
            edCorrect->setText(QString());
            edSuccess->setText(QString());
            SetBoxColor(edSuccess, clDefault);
            if (CycleState == TCycleState::Check)
                SetCycleState(TCycleState::View);
        }
    });
}

void TfQuorvel::mOptionsSolutionClick()
{
    Guarded(this, [this] {
        if (!Solution)
            Solution = std::make_unique<TfSolution>(NumberFormat);
        Solution->showExercise(OnScreen);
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
        if (!CircuitEnabled[rlc::ctSeries] && !CircuitEnabled[rlc::ctParallel]) {
            const auto box = BuildInvalidSettingsBox(this);
            RunDialog(*box);
            return;
        }
        switch (CycleState) {
        case TCycleState::Start:
        case TCycleState::Next: NewExercise(); break;
        case TCycleState::View: ViewAnswers(); break;
        case TCycleState::Check: JudgeAnswers(); break;
        }
    });
}

void TfQuorvel::ShowAllAnswers()
{
    for (int i = 1; i <= rlc::PositionCount; ++i)
        Fields[i]->setText(Format(Answers[i]));
}

void TfQuorvel::NewExercise()
{
    // Exercise k of a seeded session owes nothing to the draws before it.
    if (Seeded && Random == Seeded.get())
        Seeded->StartExercise(static_cast<std::uint64_t>(OnScreen.Number) + 1);
    const rlc::TExercise exercise = rlc::GenerateExercise(CircuitEnabled, *Random, Values, Answers);
    const int number = OnScreen.Number + 1;
    OnScreen = {};
    OnScreen.Number = number;
    OnScreen.CircuitType = exercise.CircuitType;
    OnScreen.GivenCase = exercise.GivenCase;
    OnScreen.Title = exercise.Title;
    OnScreen.Values = Values;
    OnScreen.Answers = Answers;
    OnScreen.QuestionCount = QuestionCount;
    OnScreen.CorrectCount = CorrectCount;
    RelabelCircuitRows(exercise.CircuitType);
    TitleType = exercise.CircuitType;
    Title->setText(ExerciseTitle(exercise.CircuitType));
    ClearFields();
    edVS->setText(Format(Values.VS));
    edR->setText(Format(Values.R));

    const auto givenBoxes = {edL, edC, edF};
    for (QLineEdit* box : givenBoxes)
        box->setReadOnly(true);
    for (QLineEdit* box : givenBoxes)
        SetTabStop(box, false);
    for (QLineEdit* box : givenBoxes)
        SetBoxColor(box, clCream);

    QLineEdit* toFind = nullptr;
    QLineEdit* firstToFill = nullptr;
    switch (exercise.GivenCase) {
    case 1:
        toFind = edF;
        firstToFill = edXL;
        break;
    case 2:
        toFind = edC;
        firstToFill = edC;
        break;
    default:
        toFind = edL;
        firstToFill = edL;
        break;
    }
    toFind->setReadOnly(false);
    SetTabStop(toFind, true);
    SetBoxColor(toFind, clDefault);
    if (toFind != edL)
        edL->setText(Format(Values.L));
    if (toFind != edC)
        edC->setText(Format(Values.C));
    if (toFind != edF)
        edF->setText(Format(Values.fr));
    ShowUnitsWhileEmpty(exercise.CircuitType);
    emit exerciseChanged();

    LoadPicture(imCircuit, CircuitPicturePath(exercise.CircuitType));

    if (mOptionsView->isChecked()) {
        ShowAllAnswers();
        SetCycleState(TCycleState::Next);
        btStart->setFocus();
        OnScreen.Outcome = rlc::TOutcome::Viewed;
    } else {
        ++QuestionCount;
        edQuestion->setText(QString::number(QuestionCount));
        firstToFill->setFocus();
        SetCycleState(TCycleState::Check);
        OnScreen.QuestionCount = QuestionCount;
    }
    emit exerciseChanged();
}

void TfQuorvel::ViewAnswers()
{
    ShowAllAnswers();
    SetCycleState(TCycleState::Next);
    btStart->setFocus();
    OnScreen.Outcome = rlc::TOutcome::Viewed;
    emit exerciseChanged();
}

void TfQuorvel::JudgeAnswers()
{
    // Every entry is read before any box changes, so a bad entry leaves the exercise as
    // it was and a later press judges it from the student's own texts.
    rlc::TFieldTexts texts;
    for (int i = 1; i <= rlc::PositionCount; ++i)
        texts[i] = Fields[i]->text().toStdString();
    rlc::TJudgement judgement;
    try {
        judgement = rlc::JudgeExercise(texts, Answers, NumberFormat);
    } catch (const rlc::EEntryError& error) {
        ReportEntryError(error);
        return;
    }

    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        if (const auto& correction = judgement.Corrections[i]) {
            Fields[i]->setText(QString::fromStdString(*correction));
            SetFontColor(Fields[i], clRed);
        }
    }
    const rlc::TScore score = rlc::ScoreExercise(judgement.AllRight, QuestionCount, CorrectCount);
    CorrectCount = score.CorrectCount;
    edCorrect->setText(QString::fromStdString(score.CounterText));
    edSuccess->setText(QString::fromStdString(score.SuccessText));
    SetBoxColor(edSuccess, BandColor(score.Band));
    SetCycleState(TCycleState::Next);
    btStart->setFocus();

    OnScreen.Outcome = rlc::TOutcome::Judged;
    OnScreen.Typed = texts;
    OnScreen.Right = judgement.Right;
    OnScreen.AllRight = judgement.AllRight;
    OnScreen.QuestionCount = QuestionCount;
    OnScreen.CorrectCount = CorrectCount;
    OnScreen.Score = score;
    emit exerciseChanged();

    // Last, so that a missing picture cannot leave the exercise open to a second count.
    DescribeVerdicts();
    LoadPicture(imEval, judgement.AllRight ? QStringLiteral("correct.png") : QStringLiteral("false.png"));
}
