<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AssignmentCode</name>
    <message>
        <source>Type the assignment code.</source>
        <translation>Geben Sie den Code der Hausaufgabe ein.</translation>
    </message>
    <message>
        <source>An assignment code has 10 characters; this one has %1.</source>
        <translation>Ein Code einer Hausaufgabe hat 10 Zeichen; dieser hat %1.</translation>
    </message>
    <message>
        <source>The dash of an assignment code stands only between its two groups of five.</source>
        <translation>Der Bindestrich eines Codes steht nur zwischen seinen beiden Gruppen aus fünf Zeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.</source>
        <translation>&quot;%1&quot; (Gruppe %2, Zeichen %3) kommt in Codes von Hausaufgaben nicht vor: Sie lassen 0, O, 1, I und L aus, die sich ähneln.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes.</source>
        <translation>&quot;%1&quot; (Gruppe %2, Zeichen %3) kommt in Codes von Hausaufgaben nicht vor.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: a character is wrong or two are swapped.</source>
        <translation>Der Code ist falsch eingegeben: Ein Zeichen ist falsch, oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: it holds no assignment.</source>
        <translation>Der Code ist falsch eingegeben: Er enthält keine Hausaufgabe.</translation>
    </message>
    <message>
        <source>The assignment code was made by a newer version of the program, or is mistyped.</source>
        <translation>Der Code stammt von einer neueren Version des Programms, oder er ist falsch eingegeben.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
</context>
<context>
    <name>TAssignmentRun</name>
    <message>
        <source>Electronics: RLC circuits (assignment %1, %2)</source>
        <translation>Elektronik: RLC-Kreise (Hausaufgabe %1, %2)</translation>
    </message>
    <message>
        <source>This assignment does not allow viewing the results.</source>
        <translation>Diese Hausaufgabe erlaubt nicht, die Ergebnisse anzusehen.</translation>
    </message>
    <message>
        <source>This assignment does not allow the Solution window.</source>
        <translation>Diese Hausaufgabe erlaubt das Fenster Lösungsweg nicht.</translation>
    </message>
    <message>
        <source>The circuits are fixed by the assignment.</source>
        <translation>Die Schaltungen sind durch die Hausaufgabe festgelegt.</translation>
    </message>
    <message>
        <source>Assignment finished</source>
        <translation>Hausaufgabe beendet</translation>
    </message>
    <message>
        <source>Assignment %1 is finished: %2 of %3 exercises fully right, a success of %4%.

Save the record of your work for your teacher?</source>
        <translation>Die Hausaufgabe %1 ist beendet: %2 von %3 Aufgaben ganz richtig, ein Erfolg von %4 %.

Die Aufzeichnung Ihrer Arbeit für Ihre Lehrkraft speichern?</translation>
    </message>
    <message>
        <source>Save record…</source>
        <translation>Aufzeichnung speichern…</translation>
    </message>
</context>
<context>
    <name>TClassBookChart</name>
    <message>
        <source>Wrong answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>%1 wrong in %2 % of exercises</source>
        <translation>%1 falsch in %2 % der Aufgaben</translation>
    </message>
    <message>
        <source>No judged exercises yet</source>
        <translation>Noch keine geprüften Aufgaben</translation>
    </message>
    <message>
        <source>Wrong answers (% of exercises)</source>
        <translation>Falsche Antworten (% der Aufgaben)</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Falsche Antworten je Größe</translation>
    </message>
</context>
<context>
    <name>TClassBookCommandWords</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1: imported; new rows: %2, already in the book: %3</source>
        <translation>%1: übernommen; neue Zeilen: %2, schon in der Klassenübersicht: %3</translation>
    </message>
    <message>
        <source>; edited rows, marked and not counted as right: %1</source>
        <translation>; veränderte Zeilen, markiert und nicht als richtig gezählt: %1</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: Schreibfehler: %1
</translation>
    </message>
</context>
<context>
    <name>TClassBookModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>(free practice)</source>
        <translation>(freies Üben)</translation>
    </message>
    <message>
        <source>Edited rows: stored and marked, never counted as right.</source>
        <translation>Veränderte Zeilen: gespeichert und markiert, nie als richtig gezählt.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Hausaufgabe</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Viewed</source>
        <translation>Angesehen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Edited rows</source>
        <translation>Veränderte Zeilen</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Wrong share</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Got it right</source>
        <translation>Richtig gelöst</translation>
    </message>
</context>
<context>
    <name>TClassBookWords</name>
    <message>
        <source>The class book %1 is busy: another program is writing to it. Try again when it is done.</source>
        <translation>Die Klassenübersicht %1 ist belegt: Ein anderes Programm schreibt gerade hinein. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The class book %1 cannot be used: %2</source>
        <translation>Die Klassenübersicht %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The class book %1 lies on a network file system (%2), where its locking cannot be trusted. Keep the book on a local disk; to use a shared drive, collect the records there and import the folder.</source>
        <translation>Die Klassenübersicht %1 liegt auf einem Netzwerk-Dateisystem (%2), dessen Sperren nicht verlässlich sind. Legen Sie sie auf eine lokale Platte; um ein geteiltes Laufwerk zu nutzen, sammeln Sie die Aufzeichnungen dort und übernehmen Sie den Ordner.</translation>
    </message>
    <message>
        <source>The class book %1 is no regular file.</source>
        <translation>Die Klassenübersicht %1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The folder of the class book %1 cannot be made.</source>
        <translation>Der Ordner der Klassenübersicht %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The class book needs Qt&apos;s SQLite driver (package libqt6sql6-sqlite).</source>
        <translation>Die Klassenübersicht braucht den SQLite-Treiber von Qt (Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The file %1 is no class book.</source>
        <translation>Die Datei %1 ist keine Klassenübersicht.</translation>
    </message>
    <message>
        <source>The class book %1 was written by a newer version of the program (layout %2; this one reads up to %3). It is left unchanged.</source>
        <translation>Die Klassenübersicht %1 stammt von einer neueren Version des Programms (Aufbau %2; diese liest bis %3). Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; was given more than once.</source>
        <translation>Die Option &apos;%1&apos; wurde mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to 18446744073709551615 is expected.</source>
        <translation>Ungültiger Startwert &apos;%1&apos;: Erwartet wird eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: one of %2 is expected.</source>
        <translation>Unbekannte Sprache &apos;%1&apos;: Erwartet wird eine von %2.</translation>
    </message>
    <message>
        <source>The option &apos;--make-assignment&apos; needs &apos;--seed N&apos;, &apos;--count K&apos; and &apos;--circuits series|parallel|both&apos;.</source>
        <translation>Die Option &apos;--make-assignment&apos; braucht &apos;--seed N&apos;, &apos;--count K&apos; und &apos;--circuits series|parallel|both&apos;.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; for an assignment: a whole number from 0 to 4294967295 is expected.</source>
        <translation>Ungültiger Startwert &apos;%1&apos; für eine Hausaufgabe: Erwartet wird eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>Invalid count &apos;%1&apos;: a whole number from 1 to 99 is expected.</source>
        <translation>Ungültige Anzahl &apos;%1&apos;: Erwartet wird eine ganze Zahl von 1 bis 99.</translation>
    </message>
    <message>
        <source>Invalid circuits &apos;%1&apos;: series, parallel or both is expected.</source>
        <translation>Ungültige Schaltungen &apos;%1&apos;: Erwartet wird series, parallel oder both.</translation>
    </message>
    <message>
        <source>The options &apos;--make-assignment&apos; and &apos;--assignment&apos; cannot be used together.</source>
        <translation>Die Optionen &apos;--make-assignment&apos; und &apos;--assignment&apos; können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; is only taken with &apos;--make-assignment&apos;.</source>
        <translation>Die Option &apos;%1&apos; gilt nur zusammen mit &apos;--make-assignment&apos;.</translation>
    </message>
    <message>
        <source>The options &apos;--assignment&apos; and &apos;--seed&apos; cannot be used together: the code holds its own seed.</source>
        <translation>Die Optionen &apos;--assignment&apos; und &apos;--seed&apos; können nicht zusammen verwendet werden: Der Code enthält seinen eigenen Startwert.</translation>
    </message>
    <message>
        <source>Invalid assignment code &apos;%1&apos;: %2</source>
        <translation>Ungültiger Code einer Hausaufgabe &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The option &apos;--seed&apos; was given more than once.</source>
        <translation>Die Option &apos;--seed&apos; wurde mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>The option &apos;--verify&apos; needs at least one record file.</source>
        <translation>Die Option &apos;--verify&apos; braucht mindestens eine Datei einer Aufzeichnung.</translation>
    </message>
    <message>
        <source>The options &apos;--verify&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Die Optionen &apos;--verify&apos; und &apos;%1&apos; können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>The options &apos;--worksheet&apos; and &apos;--answers&apos; need &apos;--assignment CODE&apos;.</source>
        <translation>Die Optionen &apos;--worksheet&apos; und &apos;--answers&apos; brauchen &apos;--assignment CODE&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a file name.</source>
        <translation>Die Option &apos;%1&apos; braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>The worksheet and the answer key cannot be written to the same file.</source>
        <translation>Arbeitsblatt und Lösungsblatt können nicht in dieselbe Datei geschrieben werden.</translation>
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
  --verify FILE...
                 Check saved records: every row judged again from its exercise and
                 the texts as typed. One line per file, then what differs; exit
                 status 0 when all agree, 1 when any differs, 2 when a file cannot
                 be read or is no record.
  --worksheet FILE [--answers FILE] --assignment CODE
                 Write the worksheet of the assignment CODE, and its answer key, as
                 PDF files and exit; needs no display.

Every judged or viewed exercise is written at once to a journal in
%1
(journals last written more than 30 days ago are removed at start-up).
</source>
        <translation>Aufruf: quorvel [Optionen]
Aufgaben zur Resonanz von RLC-Reihen- und RLC-Parallelschwingkreisen.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  --version      Die Version zeigen und beenden.
  --seed N       Die Aufgaben aus dem Startwert N ziehen (0 bis 18446744073709551615).
  --language CODE
                 Die Sprache CODE (%2) sprechen statt der des Desktops.
  --assignment CODE
                 Die Hausaufgabe CODE (zum Beispiel K7Q2M-4XD9P) einer Lehrkraft
                 starten: ihre Aufgaben, mit Ansehen und Lösungsweg, soweit sie es erlaubt.
  --make-assignment --seed N --count K --circuits series|parallel|both
                    [--no-view] [--no-solution]
                 Den Code einer Hausaufgabe ausgeben und beenden: K Aufgaben (1 bis 99)
                 zum Startwert N (0 bis 4294967295); --no-view und --no-solution
                 sperren das Ansehen und den Lösungsweg.
  --verify FILE...
                 Gespeicherte Aufzeichnungen prüfen: jede Zeile aus ihrer Aufgabe und
                 den Eingaben, genau wie getippt, neu bewertet. Eine Zeile je Datei,
                 dann die Abweichungen; Rückgabewert 0, wenn alle übereinstimmen, 1,
                 wenn eine abweicht, 2, wenn eine Datei nicht lesbar oder keine
                 Aufzeichnung ist.
  --worksheet FILE [--answers FILE] --assignment CODE
                 Das Arbeitsblatt der Hausaufgabe CODE und ihr Lösungsblatt als
                 PDF-Dateien schreiben und beenden; braucht keinen Bildschirm.

Jede geprüfte oder angesehene Aufgabe wird sofort in ein Protokoll in
%1
geschrieben (Protokolle, die vor mehr als 30 Tagen zuletzt geschrieben
wurden, werden beim Start entfernt).
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--class-book FILE&apos; needs either &apos;--import RECORD...&apos; or &apos;--summary&apos;.</source>
        <translation>Die Option &apos;--class-book FILE&apos; braucht entweder &apos;--import RECORD...&apos; oder &apos;--summary&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--import&apos; needs at least one record file or folder.</source>
        <translation>Die Option &apos;--import&apos; braucht mindestens eine Datei einer Aufzeichnung oder einen Ordner.</translation>
    </message>
    <message>
        <source>
  --class-book FILE --import RECORD...
                 Verify the records and put them into the class book FILE; a
                 folder gives its records. Exit status as for --verify.
  --class-book FILE --summary
                 Print the class book&apos;s figures per student as CSV.
</source>
        <translation>
  --class-book FILE --import RECORD...
                 Die Aufzeichnungen prüfen und in die Klassenübersicht FILE
                 übernehmen; ein Ordner gibt seine Aufzeichnungen. Rückgabewert wie
                 bei --verify.
  --class-book FILE --summary
                 Die Zahlen der Klassenübersicht je Schüler als CSV ausgeben.
</translation>
    </message>
    <message>
        <source>The options &apos;--class-book&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Die Optionen &apos;--class-book&apos; und &apos;%1&apos; können nicht zusammen verwendet werden.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Unable to open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>die zu öffnende Datei ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>die Datei ist größer als %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>keine reguläre Datei (%1)</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not enough memory to read &quot;%1&quot;.</source>
        <translation>Nicht genug Speicher, um &quot;%1&quot; zu lesen.</translation>
    </message>
    <message>
        <source>Unable to read picture &quot;%1&quot;: %2</source>
        <translation>Bild &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation>das Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>the picture is too large for its box (%1 × %2 pixels)</source>
        <translation>das Bild ist zu groß für sein Feld (%1 × %2 Pixel)</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TFileWrite</name>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein Zeichengerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein Blockgerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>unbekannter Art</translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <source>The system gives the program no folder for its data.</source>
        <translation>Das System gibt dem Programm keinen Ordner für seine Daten.</translation>
    </message>
    <message>
        <source>%1: no free journal name.</source>
        <translation>%1: kein freier Name für ein Protokoll.</translation>
    </message>
    <message>
        <source>HOME is not set, so the program has no folder for its data.</source>
        <translation>HOME ist nicht gesetzt, daher hat das Programm keinen Ordner für seine Daten.</translation>
    </message>
    <message>
        <source>HOME (%1) is not a folder, so the program has no folder for its data.</source>
        <translation>HOME (%1) ist kein Ordner, daher hat das Programm keinen Ordner für seine Daten.</translation>
    </message>
    <message>
        <source>%1 is the journal of this session, which the program is still writing; choose another name.</source>
        <translation>%1 ist das Protokoll dieser Sitzung, das das Programm noch schreibt; wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is the journal of a session that is still running; choose another name.</source>
        <translation>%1 ist das Protokoll einer Sitzung, die noch läuft; wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>TPagePainter</name>
    <message>
        <source>The pages could not be started on this printer or file.</source>
        <translation>Die Seiten konnten auf diesem Drucker oder in dieser Datei nicht begonnen werden.</translation>
    </message>
    <message>
        <source>A new page could not be started on this printer or file.</source>
        <translation>Eine neue Seite konnte auf diesem Drucker oder in dieser Datei nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TPrinting</name>
    <message>
        <source>The pages could not be printed:
%1</source>
        <translation>Die Seiten konnten nicht gedruckt werden:
%1</translation>
    </message>
    <message>
        <source>The pages could not be saved to %1:
%2</source>
        <translation>Die Seiten konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>Arbeitsblatt &amp;drucken…</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Code der Hausaufgabe:</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Drucken:</translation>
    </message>
</context>
<context>
    <name>TQuantityName</name>
    <message>
        <source>supply voltage</source>
        <translation>Versorgungsspannung</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>Induktivität</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>induktiver Blindwiderstand</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>kapazitiver Blindwiderstand</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>Scheinwiderstand</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>Gesamtstrom</translation>
    </message>
    <message>
        <source>quality factor</source>
        <translation>Güte</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>lower cut-off frequency</source>
        <translation>untere Grenzfrequenz</translation>
    </message>
    <message>
        <source>upper cut-off frequency</source>
        <translation>obere Grenzfrequenz</translation>
    </message>
    <message>
        <source>inductor voltage</source>
        <translation>Spulenspannung</translation>
    </message>
    <message>
        <source>inductor current</source>
        <translation>Spulenstrom</translation>
    </message>
    <message>
        <source>capacitor voltage</source>
        <translation>Kondensatorspannung</translation>
    </message>
    <message>
        <source>capacitor current</source>
        <translation>Kondensatorstrom</translation>
    </message>
    <message>
        <source>Resonance series RLC circuit.</source>
        <translation>Resonanz im RLC-Reihenschwingkreis.</translation>
    </message>
    <message>
        <source>Resonance parallel RLC circuit.</source>
        <translation>Resonanz im RLC-Parallelschwingkreis.</translation>
    </message>
</context>
<context>
    <name>TRecordCheckWords</name>
    <message>
        <source>edited</source>
        <translation>verändert</translation>
    </message>
    <message>
        <source>exercise not of its seed</source>
        <translation>Aufgabe nicht die ihres Startwerts</translation>
    </message>
    <message>
        <source>exercise not of its assignment</source>
        <translation>Aufgabe nicht die ihrer Hausaufgabe</translation>
    </message>
    <message>
        <source>rows missing before this one</source>
        <translation>davor fehlen Zeilen</translation>
    </message>
    <message>
        <source>sequence number repeated</source>
        <translation>laufende Nummer wiederholt</translation>
    </message>
    <message>
        <source>format unknown (the record has no number format; taken as stored)</source>
        <translation>Format unbekannt (die Aufzeichnung hat kein Zahlenformat; wie gespeichert übernommen)</translation>
    </message>
    <message>
        <source>line %1: a quoted field is never closed</source>
        <translation>Zeile %1: ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>Zeile %1: Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: a quote inside a field without quotes</source>
        <translation>Zeile %1: ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: %2 fields where the header has %3</source>
        <translation>Zeile %1: %2 Felder, wo die Kopfzeile %3 hat</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source> (stored %1, redone %2)</source>
        <translation> (gespeichert %1, neu bewertet %2)</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (gespeichert %1)</translation>
    </message>
    <message>
        <source>not a text file (binary data)</source>
        <translation>keine Textdatei (binäre Daten)</translation>
    </message>
    <message>
        <source>empty: no header line</source>
        <translation>leer: keine Kopfzeile</translation>
    </message>
    <message>
        <source>not a record of this program (no column %1)</source>
        <translation>keine Aufzeichnung dieses Programms (keine Spalte %1)</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>differs; rows: %1; findings: %2</source>
        <translation>weicht ab; Zeilen: %1; Befunde: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1; rows with the format unknown: %2</source>
        <translation>stimmt überein; Zeilen: %1; Zeilen mit unbekanntem Format: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1</source>
        <translation>stimmt überein; Zeilen: %1</translation>
    </message>
</context>
<context>
    <name>TRecordFile</name>
    <message>
        <source>Save record</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The record could not be saved to %1:
%2</source>
        <translation>Die Aufzeichnung konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The record was saved to
%1</source>
        <translation>Die Aufzeichnung wurde gespeichert in
%1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>TResonanceChart</name>
    <message>
        <source>Resonance curve</source>
        <translation>Resonanzkurve</translation>
    </message>
    <message>
        <source>No exercise has been checked yet.</source>
        <translation>Noch ist keine Aufgabe geprüft.</translation>
    </message>
    <message>
        <source>exact half-power points</source>
        <translation>exakte −3-dB-Punkte</translation>
    </message>
    <message>
        <source>exact points where |Z| = R/√2</source>
        <translation>exakte Punkte mit |Z| = R/√2</translation>
    </message>
    <message>
        <source>program&apos;s band, fL to fH</source>
        <translation>Band des Programms, fL bis fH</translation>
    </message>
    <message>
        <source>I(f)</source>
        <translation>I(f)</translation>
    </message>
    <message>
        <source>|Z|(f)</source>
        <translation>|Z|(f)</translation>
    </message>
    <message>
        <source>Frequency f (Hz)</source>
        <translation>Frequenz f (Hz)</translation>
    </message>
    <message>
        <source>Current I (A)</source>
        <translation>Strom I (A)</translation>
    </message>
    <message>
        <source>Impedance |Z| (Ω)</source>
        <translation>Scheinwiderstand |Z| (Ω)</translation>
    </message>
    <message>
        <source>BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about BW² ÷ (8·fr) = %5).</source>
        <translation>BW = fH − fL ist exakt, aber die Aufgabe legt fL und fH auf fr ∓ BW/2, die Näherung für hohe Güte; %1: %2 und %3, um %4 nach oben verschoben (etwa BW² ÷ (8·fr) = %5).</translation>
    </message>
    <message>
        <source>series</source>
        <translation>RLC-Reihenschwingkreises</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>RLC-Parallelschwingkreises</translation>
    </message>
    <message>
        <source>current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>Scheinwiderstand</translation>
    </message>
    <message>
        <source>Judged values (Hz)</source>
        <translation>Bewertete Werte (Hz)</translation>
    </message>
    <message>
        <source>−3 dB</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>%1, peak ÷ √2</source>
        <translation>%1, Spitze ÷ √2</translation>
    </message>
    <message>
        <source>Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program&apos;s band runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line at %10, the peak ÷ √2.</source>
        <translation>Resonanzkurve des %1: Höchstwert (%2) %3 bei fr = %4. Das Band des Programms reicht von fL = %5 bis fH = %6; fL, fr und fH sind mit diesen Werten auf der Frequenzachse über dem Diagramm markiert. %7 sind bei %8 und %9 beschriftet, auf der −3-dB-Linie bei %10, der Spitze ÷ √2.</translation>
    </message>
</context>
<context>
    <name>TSessionRecord</name>
    <message>
        <source>Journal</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The journal of this session could not be written:
%1

The session goes on without it; Test &gt; Save record… still saves the whole record.</source>
        <translation>Das Protokoll dieser Sitzung konnte nicht geschrieben werden:
%1

Die Sitzung geht ohne Protokoll weiter; Test &gt; Aufzeichnung speichern… speichert weiterhin die ganze Aufzeichnung.</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>TSheet</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>%1: Electronics: RLC circuits</source>
        <translation>%1: Elektronik: RLC-Kreise</translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Hausaufgabe %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>All results with 2 decimals, π = %1</source>
        <translation>Alle Werte mit 2 Nachkommastellen, π = %1</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>To find:</source>
        <translation>Gesucht:</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>the file holds no picture that can be read</source>
        <translation>die Datei enthält kein lesbares Bild</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <translation>Arbeitsblatt %1</translation>
    </message>
    <message>
        <source>Answer key %1</source>
        <translation>Lösungsblatt %1</translation>
    </message>
</context>
<context>
    <name>TSolutionModel</name>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>With the numbers</source>
        <translation>Mit den Zahlen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>TSpokenTexts</name>
    <message>
        <source>No exercise yet</source>
        <translation>Noch keine Aufgabe</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Wrong: you typed %1; the right value is shown</source>
        <translation>Falsch: Eingegeben war %1; der richtige Wert wird angezeigt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To fill in</source>
        <translation>Auszufüllen</translation>
    </message>
    <message>
        <source>Circuit diagram</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <source>Circuit diagram: series RLC circuit</source>
        <translation>Schaltbild: RLC-Reihenschwingkreis</translation>
    </message>
    <message>
        <source>Circuit diagram: parallel RLC circuit</source>
        <translation>Schaltbild: RLC-Parallelschwingkreis</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>%1; wrong: %2</source>
        <translation>%1; falsch: %2</translation>
    </message>
</context>
<context>
    <name>TVerifyWords</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: Schreibfehler: %1
</translation>
    </message>
</context>
<context>
    <name>TfClassBook</name>
    <message>
        <source>Class book</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>C&amp;hoose book…</source>
        <translation>Datei &amp;wählen…</translation>
    </message>
    <message>
        <source>Import &amp;records…</source>
        <translation>&amp;Aufzeichnungen übernehmen…</translation>
    </message>
    <message>
        <source>Import a &amp;folder…</source>
        <translation>&amp;Ordner übernehmen…</translation>
    </message>
    <message>
        <source>or drop record files and folders on this window</source>
        <translation>oder Aufzeichnungen und Ordner auf dieses Fenster ziehen</translation>
    </message>
    <message>
        <source>Per &amp;student</source>
        <translation>Je &amp;Schüler</translation>
    </message>
    <message>
        <source>Per &amp;quantity</source>
        <translation>Je &amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Hausaufgabe:</translation>
    </message>
    <message>
        <source>Per &amp;exercise</source>
        <translation>Je A&amp;ufgabe</translation>
    </message>
    <message>
        <source>Assig&amp;nment:</source>
        <translation>Hausaufga&amp;be:</translation>
    </message>
    <message>
        <source>Refuse&amp;d files:</source>
        <translation>Abgelehnte &amp;Dateien:</translation>
    </message>
    <message>
        <source>E&amp;xport view as CSV…</source>
        <translation>Ansicht als CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>class book per student.csv</source>
        <translation>Klassenübersicht je Schüler.csv</translation>
    </message>
    <message>
        <source>class book per quantity.csv</source>
        <translation>Klassenübersicht je Größe.csv</translation>
    </message>
    <message>
        <source>class book per exercise.csv</source>
        <translation>Klassenübersicht je Aufgabe.csv</translation>
    </message>
    <message>
        <source>Import records</source>
        <translation>Aufzeichnungen übernehmen</translation>
    </message>
    <message>
        <source>Records (*.csv);;All files (*)</source>
        <translation>Aufzeichnungen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import a folder of records</source>
        <translation>Einen Ordner mit Aufzeichnungen übernehmen</translation>
    </message>
    <message>
        <source>Choose the class book</source>
        <translation>Die Klassenübersicht wählen</translation>
    </message>
    <message>
        <source>Class books (*.sqlite);;All files (*)</source>
        <translation>Klassenübersichten (*.sqlite);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export view as CSV</source>
        <translation>Ansicht als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Figures per student</source>
        <translation>Zahlen je Schüler</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Falsche Antworten je Größe</translation>
    </message>
    <message>
        <source>Students right per exercise</source>
        <translation>Richtige Lösungen je Aufgabe</translation>
    </message>
    <message>
        <source>Refused files</source>
        <translation>Abgelehnte Dateien</translation>
    </message>
    <message>
        <source>No class book is open. Choose one first.</source>
        <translation>Keine Klassenübersicht ist geöffnet. Wählen Sie zuerst eine.</translation>
    </message>
    <message>
        <source>Files imported: %1; new rows: %2; rows already in the book: %3.</source>
        <translation>Übernommene Dateien: %1; neue Zeilen: %2; Zeilen schon in der Klassenübersicht: %3.</translation>
    </message>
    <message>
        <source>Edited rows, marked and not counted as right: %1.</source>
        <translation>Veränderte Zeilen, markiert und nicht als richtig gezählt: %1.</translation>
    </message>
    <message>
        <source>Files refused: %1.</source>
        <translation>Abgelehnte Dateien: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The view could not be exported to %1:
%2</source>
        <translation>Die Ansicht konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>The view was exported to %1.</source>
        <translation>Die Ansicht wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>All assignments</source>
        <translation>Alle Hausaufgaben</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <translation>Über &quot;Quorvel&quot;</translation>
    </message>
    <message>
        <source>Electronics:
RLC resonance circuits exercice generator.

Version 1.0, April 2022</source>
        <translation>Elektronik:
Aufgabengenerator für RLC-Resonanzkreise.

Version 1.0, April 2022</translation>
    </message>
    <message>
        <source>Resonance RLC circuits - Application Help.</source>
        <translation>Resonanz in RLC-Kreisen - Hilfe zum Programm.</translation>
    </message>
</context>
<context>
    <name>TfNewAssignment</name>
    <message>
        <source>New assignment</source>
        <translation>Neue Hausaufgabe</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number (0 to 4294967295)</source>
        <translation>Die Aufgaben werden aus dieser Zahl gezogen (0 bis 4294967295)</translation>
    </message>
    <message>
        <source>&amp;Draw another</source>
        <translation>&amp;Neu ziehen</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Circuits:</source>
        <translation>Schal&amp;tungen:</translation>
    </message>
    <message>
        <source>Series and parallel RLC</source>
        <translation>RLC-Reihen- und RLC-Parallelschwingkreis</translation>
    </message>
    <message>
        <source>Series RLC</source>
        <translation>RLC-Reihenschwingkreis</translation>
    </message>
    <message>
        <source>Parallel RLC</source>
        <translation>RLC-Parallelschwingkreis</translation>
    </message>
    <message>
        <source>Allow &amp;View exercise results</source>
        <translation>&amp;Ergebnisse der Aufgabe ansehen erlauben</translation>
    </message>
    <message>
        <source>Allow the S&amp;olution after a Check</source>
        <translation>&amp;Lösungsweg nach dem Prüfen erlauben</translation>
    </message>
    <message>
        <source>Assignment code for the students:</source>
        <translation>Code der Hausaufgabe für die Klasse:</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Assignment code %1</source>
        <translation>Code der Hausaufgabe %1</translation>
    </message>
    <message>
        <source>No code: the seed is a whole number from 0 to 4294967295</source>
        <translation>Kein Code: Der Startwert ist eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>Electronics: RLC circuits</source>
        <translation>Elektronik: RLC-Kreise</translation>
    </message>
    <message>
        <source>Resonance RLC circuits.</source>
        <translation>Resonanz in RLC-Kreisen.</translation>
    </message>
    <message>
        <source>All results with 2 decimals</source>
        <translation>Alle Werte mit 2 Nachkommastellen</translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation>Versorgung:</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Bauteile:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Total current</source>
        <translation>Gesamtstrom</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Resonance:</source>
        <translation>Resonanz:</translation>
    </message>
    <message>
        <source>Lower cut-off</source>
        <translation>Untere Grenzfrequenz</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation>Güte</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Upper cut-off</source>
        <translation>Obere Grenzfrequenz</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Lower cut-off frequency</source>
        <translation>Untere Grenzfrequenz</translation>
    </message>
    <message>
        <source>Inductor voltage</source>
        <translation>Spulenspannung</translation>
    </message>
    <message>
        <source>Capacitor voltage</source>
        <translation>Kondensatorspannung</translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation>Versorgungsspannung, Wechselspannung (V)</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>Widerstand (Ω)</translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation>Induktivität (H)</translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation>Kapazität (µF)</translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation>Induktiver Blindwiderstand (Ω)</translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation>Kapazitiver Blindwiderstand (Ω)</translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation>Scheinwiderstand (Ω)</translation>
    </message>
    <message>
        <source>Resonance frequency (Hz)</source>
        <translation>Resonanzfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Total resonance current (A)</source>
        <translation>Gesamtstrom bei Resonanz (A)</translation>
    </message>
    <message>
        <source>Quality factor (Q)</source>
        <translation>Güte (Q)</translation>
    </message>
    <message>
        <source>Bandwidth (Hz)</source>
        <translation>Bandbreite (Hz)</translation>
    </message>
    <message>
        <source>Lower cut-off frequency (Hz)</source>
        <translation>Untere Grenzfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Upper cut-off frequemcy (Hz)</source>
        <translation>Obere Grenzfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation>Spannung an der Spule (V)</translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation>Spannung am Kondensator (V)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ungültige Einstellungen</translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation>Keine Schaltung gewählt!</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Electronics: RLC circuits (seed %1)</source>
        <translation>Elektronik: RLC-Kreise (Startwert %1)</translation>
    </message>
    <message>
        <source>All answers right</source>
        <translation>Alle Antworten richtig</translation>
    </message>
    <message>
        <source>Some answers wrong</source>
        <translation>Einige Antworten falsch</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Operation mit Gleitkommazahlen</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Überlauf bei Gleitkommazahlen</translation>
    </message>
    <message>
        <source>In the box %1, %2.</source>
        <translation>Im Feld %1, %2.</translation>
    </message>
    <message>
        <source>Inductor current</source>
        <translation>Spulenstrom</translation>
    </message>
    <message>
        <source>Capacitor current</source>
        <translation>Kondensatorstrom</translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation>Strom durch die Spule (A)</translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation>Strom durch den Kondensator (A)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Circuits</source>
        <translation>&amp;Schaltungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save record…</source>
        <translation>&amp;Aufzeichnung speichern…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Series RLC</source>
        <translation>RLC-&amp;Reihenschwingkreis</translation>
    </message>
    <message>
        <source>&amp;Parallel RLC</source>
        <translation>RLC-&amp;Parallelschwingkreis</translation>
    </message>
    <message>
        <source>&amp;View exercise results</source>
        <translation>&amp;Ergebnisse der Aufgabe ansehen</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>&amp;Lösungsweg</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>New &amp;assignment…</source>
        <translation>Neue &amp;Hausaufgabe…</translation>
    </message>
    <message>
        <source>S&amp;tart assignment…</source>
        <translation>Hausaufgabe s&amp;tarten…</translation>
    </message>
    <message>
        <source>This format writes decimals with a point: %1.</source>
        <translation>Dieses Format schreibt Dezimalzahlen mit einem Punkt: %1.</translation>
    </message>
    <message>
        <source>This format writes decimals with a comma: %1.</source>
        <translation>Dieses Format schreibt Dezimalzahlen mit einem Komma: %1.</translation>
    </message>
    <message>
        <source>&amp;Class book…</source>
        <translation>&amp;Klassenübersicht…</translation>
    </message>
</context>
<context>
    <name>TfSolution</name>
    <message>
        <source>Solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Solution of exercise %1, %2</source>
        <translation>Lösungsweg der Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>The numbers in the formulas are rounded, to as many decimals as each line needs to be worked out again by hand; the program computes with full precision.</source>
        <translation>Die Zahlen in den Formeln sind gerundet, auf so viele Nachkommastellen, wie jede Zeile braucht, um sie von Hand nachzurechnen; das Programm rechnet mit voller Genauigkeit.</translation>
    </message>
    <message>
        <source>Solution of exercise %1, not yet checked</source>
        <translation>Lösungsweg der Aufgabe %1, noch nicht geprüft</translation>
    </message>
    <message>
        <source>Solution, no exercise yet</source>
        <translation>Lösungsweg, noch keine Aufgabe</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>The solution appears once the exercise is checked.</source>
        <translation>Der Lösungsweg erscheint, sobald die Aufgabe geprüft ist.</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (checked), %3</source>
        <translation>Aufgabe %1: %2 (geprüft), %3</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (results viewed, not checked)</source>
        <translation>Aufgabe %1: %2 (Ergebnisse angesehen, nicht geprüft)</translation>
    </message>
    <message>
        <source>≈*: this line does not work out exactly by hand, even with its numbers written in full. Its exact value lies on half a hundredth, or just across one; the result shown is the one the program&apos;s rounding gives (a half to the even hundredth, on the binary values it computes with), and the one the judging accepts.</source>
        <translation>≈*: Diese Zeile geht von Hand nicht genau auf, auch wenn ihre Zahlen voll ausgeschrieben sind. Ihr genauer Wert liegt auf einem halben Hundertstel oder knapp darüber hinaus; das angezeigte Ergebnis ist das, welches die Rundung des Programms ergibt (eine Hälfte zum geraden Hundertstel, an den binären Werten, mit denen es rechnet), und das, welches die Bewertung annimmt.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>Solution of exercise %1</source>
        <translation>Lösungsweg der Aufgabe %1</translation>
    </message>
    <message>
        <source>solution-%1.pdf</source>
        <translation>Lösungsweg-%1.pdf</translation>
    </message>
</context>
<context>
    <name>TfStartAssignment</name>
    <message>
        <source>Start assignment</source>
        <translation>Hausaufgabe starten</translation>
    </message>
    <message>
        <source>Type the assignment code that your teacher gave you, and your name.</source>
        <translation>Geben Sie den Code der Hausaufgabe ein, den Sie von Ihrer Lehrkraft bekommen haben, und Ihren Namen.</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Code der Hausaufgabe:</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Type your name for this assignment.</source>
        <translation>Geben Sie Ihren Namen für diese Hausaufgabe ein.</translation>
    </message>
    <message>
        <source>Type your name: it goes into the record of your work.</source>
        <translation>Geben Sie Ihren Namen ein: Er kommt in die Aufzeichnung Ihrer Arbeit.</translation>
    </message>
</context>
</TS>
