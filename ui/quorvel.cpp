#include "quorvel.h"

#include "colours.h"
#include "design.h"
#include "dialogs.h"
#include "help.h"
#include "helpfile.h"
#include "judging.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

TfQuorvel* fQuorvel = nullptr;

namespace {

const QString Start = QStringLiteral("Start");
const QString Check = QStringLiteral("Check");
const QString View = QStringLiteral("View");
const QString Next = QStringLiteral("Next");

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
                                             QStringLiteral("Invalid settings"),
                                             QStringLiteral("No circuit type selected!"),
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

    // A screen reader names each box as its hint does; the score boxes after their row.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setAccessibleName(box->toolTip());
    edQuestion->setAccessibleName(Label12->text());
    edCorrect->setAccessibleName(Label10->text());
    edSuccess->setAccessibleName(Label11->text());
    imEval->setAccessibleName(QStringLiteral("Evaluation"));

    Guarded(this, [this] { FormCreate(); });
}

TfQuorvel::~TfQuorvel()
{
    if (fQuorvel == this)
        fQuorvel = nullptr;
}

QString TfQuorvel::Format(double value) const
{
    return QString::fromStdString(rlc::FormatValue(value, 2, NumberFormat));
}

void TfQuorvel::RelabelCircuitRows(rlc::TCircuitType CircuitType)
{
    const bool series = CircuitType == rlc::ctSeries;
    laVIL2->setText(series ? QStringLiteral("Inductor voltage") : QStringLiteral("Inductor current"));
    laVIC2->setText(series ? QStringLiteral("Capacitor voltage") : QStringLiteral("Capacitor current"));
    laVIL->setText(series ? QStringLiteral("VL") : QStringLiteral("IL"));
    laVIC->setText(series ? QStringLiteral("VC") : QStringLiteral("IC"));
    edVIL->setToolTip(series ? QStringLiteral("Voltage across inductor (V)")
                             : QStringLiteral("Current through inductor (A)"));
    edVIC->setToolTip(series ? QStringLiteral("Voltage across capacitor (V)")
                             : QStringLiteral("Current through capacitor (A)"));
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
}

void TfQuorvel::ClearFields()
{
    for (int i = 1; i <= rlc::PositionCount; ++i) {
        Fields[i]->setText(QString());
        SetFontColor(Fields[i], clDefault);
        SetBoxColor(Fields[i], clDefault);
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
        btStart->setText(Start);
    });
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
            if (btStart->text() == View)
                btStart->setText(Next);
        } else {
            edCorrect->setText(QString());
            edSuccess->setText(QString());
            SetBoxColor(edSuccess, clDefault);
            if (btStart->text() == Check)
                btStart->setText(View);
        }
    });
}

void TfQuorvel::mHelpProgramClick()
{
    Guarded(this, [] {
        if (!fHelp)
            throw std::logic_error("The help window does not exist");
        fHelp->setWindowTitle(QStringLiteral("Resonance RLC circuits - Application Help."));
        const QString text = ReadHelpFile();
        fHelp->HelpText->setPlainText(text);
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
        const QString caption = btStart->text();
        if (caption == Start || caption == Next)
            NewExercise();
        else if (caption == View)
            ViewAnswers();
        else
            JudgeAnswers();
    });
}

void TfQuorvel::ShowAllAnswers()
{
    for (int i = 1; i <= rlc::PositionCount; ++i)
        Fields[i]->setText(Format(Answers[i]));
}

void TfQuorvel::NewExercise()
{
    const rlc::TExercise exercise = rlc::GenerateExercise(CircuitEnabled, *Random, Values, Answers);
    RelabelCircuitRows(exercise.CircuitType);
    Title->setText(QString::fromStdString(exercise.Title));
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

    LoadPicture(imCircuit, CircuitPicturePath(exercise.CircuitType));

    if (mOptionsView->isChecked()) {
        ShowAllAnswers();
        btStart->setText(Next);
        btStart->setFocus();
    } else {
        ++QuestionCount;
        edQuestion->setText(QString::number(QuestionCount));
        firstToFill->setFocus();
        btStart->setText(Check);
    }
}

void TfQuorvel::ViewAnswers()
{
    ShowAllAnswers();
    btStart->setText(Next);
    btStart->setFocus();
}

void TfQuorvel::JudgeAnswers()
{
    // Every entry is read before any box changes, so a bad entry leaves the exercise as
    // it was and a later press judges it from the student's own texts.
    rlc::TFieldTexts texts;
    for (int i = 1; i <= rlc::PositionCount; ++i)
        texts[i] = Fields[i]->text().toStdString();
    const rlc::TJudgement judgement = rlc::JudgeExercise(texts, Answers, NumberFormat);

    for (int i = rlc::FirstJudgedPosition; i <= rlc::PositionCount; ++i) {
        if (const auto& correction = judgement.Corrections[i]) {
            Fields[i]->setText(QString::fromStdString(*correction));
            SetFontColor(Fields[i], clRed);
            // The red is not the only sign: a screen reader says so too.
            Fields[i]->setAccessibleDescription(QStringLiteral("Wrong: the right value is shown"));
        }
    }
    const rlc::TScore score = rlc::ScoreExercise(judgement.AllRight, QuestionCount, CorrectCount);
    CorrectCount = score.CorrectCount;
    edCorrect->setText(QString::fromStdString(score.CounterText));
    edSuccess->setText(QString::fromStdString(score.SuccessText));
    SetBoxColor(edSuccess, BandColor(score.Band));
    btStart->setText(Next);
    btStart->setFocus();

    // Last, so that a missing picture cannot leave the exercise open to a second count.
    imEval->setAccessibleDescription(judgement.AllRight ? QStringLiteral("All answers right")
                                                        : QStringLiteral("Some answers wrong"));
    LoadPicture(imEval, judgement.AllRight ? QStringLiteral("correct.png") : QStringLiteral("false.png"));
}
