<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TCommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; was given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to 18446744073709551615 is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: one of %2 is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;--make-assignment&apos; needs &apos;--seed N&apos;, &apos;--count K&apos; and &apos;--circuits series|parallel|both&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; for an assignment: a whole number from 0 to 4294967295 is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid count &apos;%1&apos;: a whole number from 1 to 99 is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid circuits &apos;%1&apos;: series, parallel or both is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options &apos;--make-assignment&apos; and &apos;--assignment&apos; cannot be used together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; is only taken with &apos;--make-assignment&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options &apos;--assignment&apos; and &apos;--seed&apos; cannot be used together: the code holds its own seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid assignment code &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quorvel [options]
Exercises on the resonance of series and parallel RLC circuits.

Options:
  -h, --help     Show this help and exit.
  --version      Show the version and exit.
  --seed N       Draw the exercises from seed N (0 to 18446744073709551615).
  --language CODE
                 Speak the language CODE (%2) instead of the desktop&apos;s.
  --assignment CODE
                 Start the assignment CODE (for example K7Q2M-4XD9P) that a teacher
                 made: its exercises, with View and the Solution as it allows.
  --make-assignment --seed N --count K --circuits series|parallel|both
                    [--no-view] [--no-solution]
                 Print the code of an assignment and exit: K exercises (1 to 99) of
                 seed N (0 to 4294967295); --no-view and --no-solution keep View
                 and the Solution closed.

Every judged or viewed exercise is written at once to a journal in
%1
(journals last written more than 30 days ago are removed at start-up).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;--seed&apos; was given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Unable to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <source>The system gives the program no folder for its data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no free journal name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuantityName</name>
    <message>
        <source>supply voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impedance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quality factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower cut-off frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper cut-off frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductor voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inductor current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitor voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capacitor current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance series RLC circuit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance parallel RLC circuit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordFile</name>
    <message>
        <source>Save record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be saved to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResonanceChart</name>
    <message>
        <source>Resonance curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exercise has been checked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact half-power points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact points where |Z| = R/√2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program&apos;s band, fL to fH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I(f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Z|(f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency f (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current I (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impedance |Z| (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about BW² ÷ (8·fr) = %5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program&apos;s band runs from fL = %5 to fH = %6; the %7 are at %8 and %9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parallel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impedance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSessionRecord</name>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal of this session could not be written:
%1

The session goes on without it; Test &gt; Save record… still saves the whole record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSolutionModel</name>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not judged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics:
RLC resonance circuits exercice generator.

Version 1.0, April 2022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance RLC circuits - Application Help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>Electronics: RLC circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance RLC circuits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All results with 2 decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cut-off frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonance frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total resonance current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality factor (Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower cut-off frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper cut-off frequemcy (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save record…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series RLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel RLC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View exercise results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronics: RLC circuits (seed %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: you typed %1; the right value is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All answers right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some answers wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the box %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSolution</name>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution of exercise %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise %1: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(checked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(results viewed, not checked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers in the formulas are rounded, to as many decimals as each line needs to be worked out again by hand; the program computes with full precision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution of exercise %1, not yet checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution, no exercise yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solution appears once the exercise is checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
