/*
 * Builds the words a screen reader speaks for the boxes, the circuit picture and the result of a
 * check, from the session or exercise passed in and without state of its own. BoxDescription is a
 * chain of tests whose order matters, while Verdict joins the count from RightValuesText with the
 * symbols of the wrong values.
 */
#include "spokentexts.h"

#include "controlpictures.h"
#include "judging.h"
#include "quantitynames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of these texts for the translators.
struct TSpokenTexts {
    Q_DECLARE_TR_FUNCTIONS(TSpokenTexts)
};

bool IsGivenBox(const rlc::TSession& session, int position)
{
    return position == rlc::posVS || position == rlc::posR || session.boxRole(position) == rlc::TBoxRole::Given;
}

} // namespace

QString BoxName(int position, rlc::TCircuitType CircuitType)
{
    const TQuantityName words = QuantityName(position, CircuitType);
    QString name = words.Name;
    // An empty name has no first character to raise.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return words.Unit.isEmpty() ? name : name + QStringLiteral(" (") + words.Unit + QLatin1Char(')');
}

QString BoxDescription(const rlc::TSession& session, int position)
{
    const rlc::TExerciseOnScreen& exercise = session.onScreen();
    if (!session.exerciseShown() || !exercise.Posed())
        return TSpokenTexts::tr("No exercise yet");
    // Comes before the judged states, so that a value nobody typed is called given rather than
    // right or wrong.
    if (IsGivenBox(session, position))
        return TSpokenTexts::tr("Given");
    if (session.boxCorrected(position)) {
        // The box itself now shows the right value, so the student's own entry is taken from
        // Typed.
        const std::string& typed = exercise.Typed[position];
        return TSpokenTexts::tr("Wrong: you typed %1; the right value is shown")
            .arg(typed.empty() ? TSpokenTexts::tr("nothing") : WithControlPictures(QString::fromStdString(typed)));
    }
    // Corrected boxes have returned above, so in a judged exercise what is left here is right.
    switch (exercise.Outcome) {
    case rlc::TOutcome::Judged: return TSpokenTexts::tr("Right");
    case rlc::TOutcome::Viewed: return TSpokenTexts::tr("Result");
    default: return TSpokenTexts::tr("To fill in");
    }
}

QString CircuitPictureName(const rlc::TSession& session)
{
    if (!session.exerciseShown())
        return TSpokenTexts::tr("Circuit diagram");
    return session.onScreen().CircuitType == rlc::ctSeries ? TSpokenTexts::tr("Circuit diagram: series RLC circuit")
                                                           : TSpokenTexts::tr("Circuit diagram: parallel RLC circuit");
}

QString RightValuesText(int right) { return TSpokenTexts::tr("%1 of %2 right").arg(right).arg(rlc::ValuesToFill); }

QString Verdict(const rlc::TExerciseOnScreen& exercise)
{
    if (exercise.Outcome != rlc::TOutcome::Judged)
        return {};
    // In the order the boxes are met on screen and with Tab, the voltages or currents
    // before the quality factor.
    static constexpr int screenOrder[] = {rlc::posL,  rlc::posC,  rlc::posXL,  rlc::posXC,  rlc::posZ,
                                          rlc::posFr, rlc::posI,  rlc::posVIL, rlc::posVIC, rlc::posQ,
                                          rlc::posBW, rlc::posFL, rlc::posFH};
    // Holds only the symbols of wrong values; the count comes from RightValues and is not derived
    // from this list. With everything right the list stays empty and the count is spoken alone.
    QStringList wrong;
    for (const int i : screenOrder)
        if (!rlc::IsGiven(i, exercise.GivenCase) && !exercise.Right[i])
            wrong << QuantityName(i, exercise.CircuitType).Symbol;
    const QString count = RightValuesText(exercise.RightValues);
    return wrong.isEmpty() ? count : TSpokenTexts::tr("%1; wrong: %2").arg(count, wrong.join(QStringLiteral(", ")));
}
