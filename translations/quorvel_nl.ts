<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AssignmentCode</name>
    <message>
        <source>Type the assignment code.</source>
        <translation>Typ de code van de opdracht.</translation>
    </message>
    <message>
        <source>An assignment code has 10 characters; this one has %1.</source>
        <translation>Een opdrachtcode heeft 10 tekens; deze heeft er %1.</translation>
    </message>
    <message>
        <source>The dash of an assignment code stands only between its two groups of five.</source>
        <translation>Het streepje van een opdrachtcode staat alleen tussen de twee groepen van vijf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.</source>
        <translation>&apos;%1&apos; (groep %2, teken %3) komt in opdrachtcodes niet voor: ze laten 0, O, 1, I en L weg, die op elkaar lijken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes.</source>
        <translation>&apos;%1&apos; (groep %2, teken %3) komt in opdrachtcodes niet voor.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: a character is wrong or two are swapped.</source>
        <translation>De opdrachtcode is verkeerd getypt: een teken is fout of twee zijn verwisseld.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: it holds no assignment.</source>
        <translation>De opdrachtcode is verkeerd getypt: er zit geen opdracht in.</translation>
    </message>
    <message>
        <source>The assignment code was made by a newer version of the program, or is mistyped.</source>
        <translation>De opdrachtcode komt van een nieuwere versie van het programma, of is verkeerd getypt.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TAssignmentRun</name>
    <message>
        <source>Electronics: RLC circuits (assignment %1, %2)</source>
        <translation>Elektronica: RLC-kringen (opdracht %1, %2)</translation>
    </message>
    <message>
        <source>This assignment does not allow viewing the results.</source>
        <translation>Deze opdracht staat het bekijken van de resultaten niet toe.</translation>
    </message>
    <message>
        <source>This assignment does not allow the Solution window.</source>
        <translation>Deze opdracht staat het venster met de uitgewerkte oplossing niet toe.</translation>
    </message>
    <message>
        <source>The circuits are fixed by the assignment.</source>
        <translation>De schakelingen liggen vast in de opdracht.</translation>
    </message>
    <message>
        <source>Assignment finished</source>
        <translation>Opdracht klaar</translation>
    </message>
    <message>
        <source>Assignment %1 is finished: %2 of %3 exercises fully right, a success of %4%.

Save the record of your work for your teacher?</source>
        <translation>Opdracht %1 is klaar: %2 van %3 opgaven helemaal goed, een succes van %4%.

Het verslag van je werk voor je docent opslaan?</translation>
    </message>
    <message>
        <source>Save record…</source>
        <translation>Verslag opslaan…</translation>
    </message>
</context>
<context>
    <name>TClassBookChart</name>
    <message>
        <source>Wrong answers</source>
        <translation>Foute antwoorden</translation>
    </message>
    <message>
        <source>%1 wrong in %2 % of exercises</source>
        <translation>%1 fout in %2% van de opgaven</translation>
    </message>
    <message>
        <source>No judged exercises yet</source>
        <translation>Nog geen nagekeken opgaven</translation>
    </message>
    <message>
        <source>Wrong answers (% of exercises)</source>
        <translation>Foute antwoorden (% van de opgaven)</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Foute antwoorden per grootheid</translation>
    </message>
</context>
<context>
    <name>TClassBookCommandWords</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: niet leesbaar: %2</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: geweigerd: %2</translation>
    </message>
    <message>
        <source>%1: imported; new rows: %2, already in the book: %3</source>
        <translation>%1: ingelezen; nieuwe regels: %2, al in het klassenoverzicht: %3</translation>
    </message>
    <message>
        <source>; edited rows, marked and not counted as right: %1</source>
        <translation>; gewijzigde regels, gemarkeerd en niet als goed geteld: %1</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: schrijffout: %1
</translation>
    </message>
</context>
<context>
    <name>TClassBookModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>(free practice)</source>
        <translation>(vrij oefenen)</translation>
    </message>
    <message>
        <source>Edited rows: stored and marked, never counted as right.</source>
        <translation>Gewijzigde regels: opgeslagen en gemarkeerd, nooit als goed geteld.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Nagekeken</translation>
    </message>
    <message>
        <source>Viewed</source>
        <translation>Bekeken</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Edited rows</source>
        <translation>Gewijzigde regels</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grootheid</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Opgaven</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Wrong share</source>
        <translation>Aandeel fout</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Got it right</source>
        <translation>Goed gemaakt</translation>
    </message>
</context>
<context>
    <name>TClassBookWords</name>
    <message>
        <source>The class book %1 is busy: another program is writing to it. Try again when it is done.</source>
        <translation>Het klassenoverzicht %1 is bezet: een ander programma schrijft erin. Probeer het opnieuw als het klaar is.</translation>
    </message>
    <message>
        <source>The class book %1 cannot be used: %2</source>
        <translation>Het klassenoverzicht %1 kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>The class book %1 lies on a network file system (%2), where its locking cannot be trusted. Keep the book on a local disk; to use a shared drive, collect the records there and import the folder.</source>
        <translation>Het klassenoverzicht %1 staat op een netwerkbestandssysteem (%2), waarvan de vergrendeling niet betrouwbaar is. Bewaar het op een lokale schijf; verzamel voor een gedeelde schijf de verslagen daar en lees de map in.</translation>
    </message>
    <message>
        <source>The class book %1 is no regular file.</source>
        <translation>Het klassenoverzicht %1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The folder of the class book %1 cannot be made.</source>
        <translation>De map van het klassenoverzicht %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The class book needs Qt&apos;s SQLite driver (package libqt6sql6-sqlite).</source>
        <translation>Het klassenoverzicht heeft het SQLite-stuurprogramma van Qt nodig (pakket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The file %1 is no class book.</source>
        <translation>Het bestand %1 is geen klassenoverzicht.</translation>
    </message>
    <message>
        <source>The class book %1 was written by a newer version of the program (layout %2; this one reads up to %3). It is left unchanged.</source>
        <translation>Het klassenoverzicht %1 is geschreven door een nieuwere versie van het programma (indeling %2; deze leest tot %3). Het blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>write error: %1</source>
        <translation>schrijffout: %1</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; was given more than once.</source>
        <translation>De optie &apos;%1&apos; is meer dan eens gegeven.</translation>
    </message>
    <message>
        <source>The option &apos;--make-assignment&apos; needs &apos;--seed N&apos;, &apos;--count K&apos; and &apos;--circuits series|parallel|both&apos;.</source>
        <translation>De optie &apos;--make-assignment&apos; vraagt &apos;--seed N&apos;, &apos;--count K&apos; en &apos;--circuits series|parallel|both&apos;.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; for an assignment: a whole number from 0 to 4294967295 is expected.</source>
        <translation>Ongeldige beginwaarde &apos;%1&apos; voor een opdracht: een geheel getal van 0 tot 4294967295 wordt verwacht.</translation>
    </message>
    <message>
        <source>Invalid count &apos;%1&apos;: a whole number from 1 to 99 is expected.</source>
        <translation>Ongeldig aantal &apos;%1&apos;: een geheel getal van 1 tot 99 wordt verwacht.</translation>
    </message>
    <message>
        <source>Invalid circuits &apos;%1&apos;: series, parallel or both is expected.</source>
        <translation>Ongeldige schakelingen &apos;%1&apos;: series, parallel of both wordt verwacht.</translation>
    </message>
    <message>
        <source>The options &apos;--make-assignment&apos; and &apos;--assignment&apos; cannot be used together.</source>
        <translation>De opties &apos;--make-assignment&apos; en &apos;--assignment&apos; kunnen niet samen gebruikt worden.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; is only taken with &apos;--make-assignment&apos;.</source>
        <translation>De optie &apos;%1&apos; geldt alleen samen met &apos;--make-assignment&apos;.</translation>
    </message>
    <message>
        <source>The options &apos;--assignment&apos; and &apos;--seed&apos; cannot be used together: the code holds its own seed.</source>
        <translation>De opties &apos;--assignment&apos; en &apos;--seed&apos; kunnen niet samen gebruikt worden: de code bevat zijn eigen beginwaarde.</translation>
    </message>
    <message>
        <source>Invalid assignment code &apos;%1&apos;: %2</source>
        <translation>Ongeldige opdrachtcode &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--seed&apos; was given more than once.</source>
        <translation>De optie &apos;--seed&apos; is meer dan eens gegeven.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to 18446744073709551615 is expected.</source>
        <translation>Ongeldige beginwaarde &apos;%1&apos;: een geheel getal van 0 tot 18446744073709551615 wordt verwacht.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: one of %2 is expected.</source>
        <translation>Onbekende taal &apos;%1&apos;: een van %2 wordt verwacht.</translation>
    </message>
    <message>
        <source>The option &apos;--verify&apos; needs at least one record file.</source>
        <translation>De optie &apos;--verify&apos; vraagt minstens één verslagbestand.</translation>
    </message>
    <message>
        <source>The options &apos;--verify&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>De opties &apos;--verify&apos; en &apos;%1&apos; kunnen niet samen gebruikt worden.</translation>
    </message>
    <message>
        <source>The options &apos;--worksheet&apos; and &apos;--answers&apos; need &apos;--assignment CODE&apos;.</source>
        <translation>De opties &apos;--worksheet&apos; en &apos;--answers&apos; hebben &apos;--assignment CODE&apos; nodig.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a file name.</source>
        <translation>De optie &apos;%1&apos; heeft een bestandsnaam nodig.</translation>
    </message>
    <message>
        <source>The worksheet and the answer key cannot be written to the same file.</source>
        <translation>Het werkblad en de antwoordsleutel kunnen niet naar hetzelfde bestand worden geschreven.</translation>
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
        <translation>Gebruik: quorvel [opties]
Opgaven over de resonantie van RLC-serieschakelingen en RLC-parallelschakelingen.

Opties:
  -h, --help     Deze hulp tonen en stoppen.
  --version      De versie tonen en stoppen.
  --seed N       De opgaven trekken uit beginwaarde N (0 tot 18446744073709551615).
  --language CODE
                 De taal CODE (%2) spreken in plaats van die van het bureaublad.
  --assignment CODE
                 De opdracht CODE (bijvoorbeeld K7Q2M-4XD9P) van een docent starten:
                 de opgaven ervan, met Bekijken en de uitgewerkte oplossing voor
                 zover die het toestaat.
  --make-assignment --seed N --count K --circuits series|parallel|both
                    [--no-view] [--no-solution]
                 De code van een opdracht tonen en stoppen: K opgaven (1 tot 99) van
                 beginwaarde N (0 tot 4294967295); --no-view en --no-solution houden
                 Bekijken en de uitgewerkte oplossing dicht.
  --verify FILE...
                 Opgeslagen verslagen controleren: elke regel opnieuw beoordeeld uit
                 zijn opgave en de teksten zoals getypt. Per bestand één regel, dan
                 wat afwijkt; afsluitstatus 0 als alles klopt, 1 als iets afwijkt, 2
                 als een bestand niet te lezen is of geen verslag is.
  --worksheet FILE [--answers FILE] --assignment CODE
                 Het werkblad van de opdracht CODE en de antwoordsleutel ervan als
                 PDF-bestanden schrijven en stoppen; heeft geen beeldscherm nodig.

Elke nagekeken of bekeken opgave wordt meteen geschreven naar een logboek in
%1
(logboeken die meer dan 30 dagen geleden voor het laatst zijn geschreven, worden bij
het starten verwijderd).
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--class-book FILE&apos; needs either &apos;--import RECORD...&apos; or &apos;--summary&apos;.</source>
        <translation>De optie &apos;--class-book FILE&apos; heeft &apos;--import RECORD...&apos; of &apos;--summary&apos; nodig.</translation>
    </message>
    <message>
        <source>The option &apos;--import&apos; needs at least one record file or folder.</source>
        <translation>De optie &apos;--import&apos; heeft minstens één verslagbestand of map nodig.</translation>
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
                 De verslagen controleren en in het klassenoverzicht FILE opnemen;
                 een map geeft zijn verslagen. Afsluitstatus als bij --verify.
  --class-book FILE --summary
                 De cijfers van het klassenoverzicht per leerling als CSV tonen.
</translation>
    </message>
    <message>
        <source>The options &apos;--class-book&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>De opties &apos;--class-book&apos; en &apos;%1&apos; kunnen niet samen worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Unable to open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>het te openen bestand is een map</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>het bestand is groter dan %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>geen gewoon bestand (%1)</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>Kan bestand niet lezen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>Not enough memory to read &quot;%1&quot;.</source>
        <translation>Niet genoeg geheugen om &apos;%1&apos; te lezen.</translation>
    </message>
    <message>
        <source>Unable to read picture &quot;%1&quot;: %2</source>
        <translation>Kan afbeelding &apos;%1&apos; niet lezen: %2</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation>de afbeelding is te groot (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>the picture is too large for its box (%1 × %2 pixels)</source>
        <translation>de afbeelding is te groot voor haar vak (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Programma beëindigen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TFileWrite</name>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 is %2, geen bestand.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pijp</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>van onbekende soort</translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <source>HOME is not set, so the program has no folder for its data.</source>
        <translation>HOME is niet ingesteld, dus het programma heeft geen map voor zijn gegevens.</translation>
    </message>
    <message>
        <source>HOME (%1) is not a folder, so the program has no folder for its data.</source>
        <translation>HOME (%1) is geen map, dus het programma heeft geen map voor zijn gegevens.</translation>
    </message>
    <message>
        <source>The system gives the program no folder for its data.</source>
        <translation>Het systeem geeft het programma geen map voor zijn gegevens.</translation>
    </message>
    <message>
        <source>%1: no free journal name.</source>
        <translation>%1: geen vrije naam voor een logboek.</translation>
    </message>
    <message>
        <source>%1 is the journal of this session, which the program is still writing; choose another name.</source>
        <translation>%1 is het logboek van deze sessie, dat het programma nog schrijft; kies een andere naam.</translation>
    </message>
    <message>
        <source>%1 is the journal of a session that is still running; choose another name.</source>
        <translation>%1 is het logboek van een sessie die nog loopt; kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
</context>
<context>
    <name>TPagePainter</name>
    <message>
        <source>The pages could not be started on this printer or file.</source>
        <translation>De pagina&apos;s konden op deze printer of in dit bestand niet worden begonnen.</translation>
    </message>
    <message>
        <source>A new page could not be started on this printer or file.</source>
        <translation>Een nieuwe pagina kon op deze printer of in dit bestand niet worden begonnen.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>TPrinting</name>
    <message>
        <source>The pages could not be printed:
%1</source>
        <translation>De pagina&apos;s konden niet worden afgedrukt:
%1</translation>
    </message>
    <message>
        <source>The pages could not be saved to %1:
%2</source>
        <translation>De pagina&apos;s konden niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>&amp;Werkblad afdrukken…</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Werkblad afdrukken</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Antwoordsleutel</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>Opdracht&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Afdrukken:</translation>
    </message>
</context>
<context>
    <name>TQuantityName</name>
    <message>
        <source>supply voltage</source>
        <translation>wisselspanning van de bron</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>weerstand</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>zelfinductie</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capaciteit</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>inductieve reactantie</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>capacitieve reactantie</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>totale impedantie</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonantiefrequentie</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>totale stroom</translation>
    </message>
    <message>
        <source>quality factor</source>
        <translation>kwaliteitsfactor</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>bandbreedte</translation>
    </message>
    <message>
        <source>lower cut-off frequency</source>
        <translation>onderste grensfrequentie</translation>
    </message>
    <message>
        <source>upper cut-off frequency</source>
        <translation>bovenste grensfrequentie</translation>
    </message>
    <message>
        <source>inductor voltage</source>
        <translation>spoelspanning</translation>
    </message>
    <message>
        <source>inductor current</source>
        <translation>spoelstroom</translation>
    </message>
    <message>
        <source>capacitor voltage</source>
        <translation>condensatorspanning</translation>
    </message>
    <message>
        <source>capacitor current</source>
        <translation>condensatorstroom</translation>
    </message>
    <message>
        <source>Resonance series RLC circuit.</source>
        <translation>Resonantie: RLC-serieschakeling.</translation>
    </message>
    <message>
        <source>Resonance parallel RLC circuit.</source>
        <translation>Resonantie: RLC-parallelschakeling.</translation>
    </message>
</context>
<context>
    <name>TRecordCheckWords</name>
    <message>
        <source>edited</source>
        <translation>bewerkt</translation>
    </message>
    <message>
        <source>exercise not of its seed</source>
        <translation>opgave niet die van haar beginwaarde</translation>
    </message>
    <message>
        <source>exercise not of its assignment</source>
        <translation>opgave niet die van haar opdracht</translation>
    </message>
    <message>
        <source>rows missing before this one</source>
        <translation>er ontbreken regels hiervoor</translation>
    </message>
    <message>
        <source>sequence number repeated</source>
        <translation>volgnummer herhaald</translation>
    </message>
    <message>
        <source>format unknown (the record has no number format; taken as stored)</source>
        <translation>opmaak onbekend (het verslag heeft geen getalnotatie; genomen zoals opgeslagen)</translation>
    </message>
    <message>
        <source>line %1: a quoted field is never closed</source>
        <translation>regel %1: een veld tussen aanhalingstekens wordt nooit gesloten</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>regel %1: tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>line %1: a quote inside a field without quotes</source>
        <translation>regel %1: een aanhalingsteken in een veld zonder aanhalingstekens</translation>
    </message>
    <message>
        <source>line %1: %2 fields where the header has %3</source>
        <translation>regel %1: %2 velden waar de kopregel er %3 heeft</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>regel %1, %2: %3</translation>
    </message>
    <message>
        <source> (stored %1, redone %2)</source>
        <translation> (opgeslagen %1, opnieuw %2)</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (opgeslagen %1)</translation>
    </message>
    <message>
        <source>not a text file (binary data)</source>
        <translation>geen tekstbestand (binaire gegevens)</translation>
    </message>
    <message>
        <source>empty: no header line</source>
        <translation>leeg: geen kopregel</translation>
    </message>
    <message>
        <source>not a record of this program (no column %1)</source>
        <translation>geen verslag van dit programma (geen kolom %1)</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschadigd: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>geweigerd: %1</translation>
    </message>
    <message>
        <source>differs; rows: %1; findings: %2</source>
        <translation>wijkt af; regels: %1; bevindingen: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1; rows with the format unknown: %2</source>
        <translation>klopt; regels: %1; regels met onbekende opmaak: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1</source>
        <translation>klopt; regels: %1</translation>
    </message>
</context>
<context>
    <name>TRecordFile</name>
    <message>
        <source>Save record</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The record could not be saved to %1:
%2</source>
        <translation>Het verslag kon niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>The record was saved to
%1</source>
        <translation>Het verslag is opgeslagen in
%1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>TResonanceChart</name>
    <message>
        <source>Resonance curve</source>
        <translation>Resonantiekromme</translation>
    </message>
    <message>
        <source>No exercise has been checked yet.</source>
        <translation>Nog geen opgave is nagekeken.</translation>
    </message>
    <message>
        <source>exact half-power points</source>
        <translation>exacte −3 dB-punten</translation>
    </message>
    <message>
        <source>exact points where |Z| = R/√2</source>
        <translation>exacte punten waar |Z| = R/√2</translation>
    </message>
    <message>
        <source>program&apos;s band, fL to fH</source>
        <translation>band van het programma, fL tot fH</translation>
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
        <translation>Frequentie f (Hz)</translation>
    </message>
    <message>
        <source>Current I (A)</source>
        <translation>Stroom I (A)</translation>
    </message>
    <message>
        <source>Impedance |Z| (Ω)</source>
        <translation>Impedantie |Z| (Ω)</translation>
    </message>
    <message>
        <source>BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about BW² ÷ (8·fr) = %5).</source>
        <translation>BW = fH − fL is exact, maar de opgave legt fL en fH op fr ∓ BW/2, de benadering voor een hoge Q; %1: %2 en %3, %4 naar boven verschoven (ongeveer BW² ÷ (8·fr) = %5).</translation>
    </message>
    <message>
        <source>series</source>
        <translation>RLC-serieschakeling</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>RLC-parallelschakeling</translation>
    </message>
    <message>
        <source>current</source>
        <translation>stroom</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>impedantie</translation>
    </message>
    <message>
        <source>Judged values (Hz)</source>
        <translation>Beoordeelde waarden (Hz)</translation>
    </message>
    <message>
        <source>−3 dB</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>%1, peak ÷ √2</source>
        <translation>%1, piek ÷ √2</translation>
    </message>
    <message>
        <source>Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program&apos;s band runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line at %10, the peak ÷ √2.</source>
        <translation>Resonantiekromme van de %1: maximum (%2) %3 bij fr = %4. De band van het programma loopt van fL = %5 tot fH = %6; fL, fr en fH zijn met deze waarden gemarkeerd op de as van de frequentie boven de grafiek. %7: gelabeld bij %8 en %9, op de −3 dB-lijn bij %10, de piek ÷ √2.</translation>
    </message>
</context>
<context>
    <name>TSessionRecord</name>
    <message>
        <source>Journal</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>The journal of this session could not be written:
%1

The session goes on without it; Test &gt; Save record… still saves the whole record.</source>
        <translation>Het logboek van deze sessie kon niet worden geschreven:
%1

De sessie gaat verder zonder logboek; Toets &gt; Verslag opslaan… slaat nog steeds het hele verslag op.</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>De map %1 kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>TSheet</name>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Antwoordsleutel</translation>
    </message>
    <message>
        <source>%1: Electronics: RLC circuits</source>
        <translation>%1: Elektronica: RLC-kringen</translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Opdracht %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>All results with 2 decimals, π = %1</source>
        <translation>Alle resultaten met 2 decimalen, π = %1</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Opgave %1: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeven:</translation>
    </message>
    <message>
        <source>To find:</source>
        <translation>Gevraagd:</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeven</translation>
    </message>
    <message>
        <source>the file holds no picture that can be read</source>
        <translation>het bestand bevat geen leesbare afbeelding</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <translation>Werkblad %1</translation>
    </message>
    <message>
        <source>Answer key %1</source>
        <translation>Antwoordsleutel %1</translation>
    </message>
</context>
<context>
    <name>TSolutionModel</name>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeven</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grootheid</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>With the numbers</source>
        <translation>Met de getallen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
</context>
<context>
    <name>TSpokenTexts</name>
    <message>
        <source>No exercise yet</source>
        <translation>Nog geen opgave</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Gegeven</translation>
    </message>
    <message>
        <source>Wrong: you typed %1; the right value is shown</source>
        <translation>Fout: je typte %1; de juiste waarde wordt getoond</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>To fill in</source>
        <translation>In te vullen</translation>
    </message>
    <message>
        <source>Circuit diagram</source>
        <translation>Schakelschema</translation>
    </message>
    <message>
        <source>Circuit diagram: series RLC circuit</source>
        <translation>Schakelschema: RLC-serieschakeling</translation>
    </message>
    <message>
        <source>Circuit diagram: parallel RLC circuit</source>
        <translation>Schakelschema: RLC-parallelschakeling</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 van %2 goed</translation>
    </message>
    <message>
        <source>%1; wrong: %2</source>
        <translation>%1; fout: %2</translation>
    </message>
</context>
<context>
    <name>TVerifyWords</name>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: schrijffout: %1
</translation>
    </message>
</context>
<context>
    <name>TfClassBook</name>
    <message>
        <source>Class book</source>
        <translation>Klassenoverzicht</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>C&amp;hoose book…</source>
        <translation>&amp;Bestand kiezen…</translation>
    </message>
    <message>
        <source>Import &amp;records…</source>
        <translation>&amp;Verslagen inlezen…</translation>
    </message>
    <message>
        <source>Import a &amp;folder…</source>
        <translation>&amp;Map inlezen…</translation>
    </message>
    <message>
        <source>or drop record files and folders on this window</source>
        <translation>of sleep verslagen en mappen naar dit venster</translation>
    </message>
    <message>
        <source>Per &amp;student</source>
        <translation>Per &amp;leerling</translation>
    </message>
    <message>
        <source>Per &amp;quantity</source>
        <translation>Per &amp;grootheid</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>Op&amp;dracht:</translation>
    </message>
    <message>
        <source>Per &amp;exercise</source>
        <translation>Per o&amp;pgave</translation>
    </message>
    <message>
        <source>Assig&amp;nment:</source>
        <translation>Opdrach&amp;t:</translation>
    </message>
    <message>
        <source>Refuse&amp;d files:</source>
        <translation>Gewe&amp;igerde bestanden:</translation>
    </message>
    <message>
        <source>E&amp;xport view as CSV…</source>
        <translation>Weergave als CSV e&amp;xporteren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>class book per student.csv</source>
        <translation>klassenoverzicht per leerling.csv</translation>
    </message>
    <message>
        <source>class book per quantity.csv</source>
        <translation>klassenoverzicht per grootheid.csv</translation>
    </message>
    <message>
        <source>class book per exercise.csv</source>
        <translation>klassenoverzicht per opgave.csv</translation>
    </message>
    <message>
        <source>Import records</source>
        <translation>Verslagen inlezen</translation>
    </message>
    <message>
        <source>Records (*.csv);;All files (*)</source>
        <translation>Verslagen (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import a folder of records</source>
        <translation>Een map met verslagen inlezen</translation>
    </message>
    <message>
        <source>Choose the class book</source>
        <translation>Het klassenoverzicht kiezen</translation>
    </message>
    <message>
        <source>Class books (*.sqlite);;All files (*)</source>
        <translation>Klassenoverzichten (*.sqlite);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export view as CSV</source>
        <translation>Weergave als CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Figures per student</source>
        <translation>Gegevens per leerling</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Foute antwoorden per grootheid</translation>
    </message>
    <message>
        <source>Students right per exercise</source>
        <translation>Leerlingen met een goede oplossing per opgave</translation>
    </message>
    <message>
        <source>Refused files</source>
        <translation>Geweigerde bestanden</translation>
    </message>
    <message>
        <source>No class book is open. Choose one first.</source>
        <translation>Er is geen klassenoverzicht geopend. Kies er eerst een.</translation>
    </message>
    <message>
        <source>Files imported: %1; new rows: %2; rows already in the book: %3.</source>
        <translation>Ingelezen bestanden: %1; nieuwe regels: %2; regels al in het klassenoverzicht: %3.</translation>
    </message>
    <message>
        <source>Edited rows, marked and not counted as right: %1.</source>
        <translation>Gewijzigde regels, gemarkeerd en niet als goed geteld: %1.</translation>
    </message>
    <message>
        <source>Files refused: %1.</source>
        <translation>Geweigerde bestanden: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The view could not be exported to %1:
%2</source>
        <translation>De weergave kon niet naar %1 worden geëxporteerd:
%2</translation>
    </message>
    <message>
        <source>The view was exported to %1.</source>
        <translation>De weergave is geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>All assignments</source>
        <translation>Alle opdrachten</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Resonance RLC circuits - Application Help.</source>
        <translation>Resonantie in RLC-kringen - Hulp bij het programma.</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <translation>Over &apos;Quorvel&apos;</translation>
    </message>
    <message>
        <source>Electronics:
RLC resonance circuits exercice generator.

Version 1.0, April 2022</source>
        <translation>Elektronica:
Opgavengenerator voor resonantie in RLC-kringen.

Versie 1.0, april 2022</translation>
    </message>
</context>
<context>
    <name>TfNewAssignment</name>
    <message>
        <source>New assignment</source>
        <translation>Nieuwe opdracht</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Beginwaarde:</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number (0 to 4294967295)</source>
        <translation>De opgaven worden uit dit getal getrokken (0 tot 4294967295)</translation>
    </message>
    <message>
        <source>&amp;Draw another</source>
        <translation>&amp;Andere trekken</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Opgaven:</translation>
    </message>
    <message>
        <source>&amp;Circuits:</source>
        <translation>&amp;Schakelingen:</translation>
    </message>
    <message>
        <source>Series and parallel RLC</source>
        <translation>RLC-serieschakeling en RLC-parallelschakeling</translation>
    </message>
    <message>
        <source>Series RLC</source>
        <translation>RLC-serieschakeling</translation>
    </message>
    <message>
        <source>Parallel RLC</source>
        <translation>RLC-parallelschakeling</translation>
    </message>
    <message>
        <source>Allow &amp;View exercise results</source>
        <translation>&amp;Resultaten van de opgave bekijken toestaan</translation>
    </message>
    <message>
        <source>Allow the S&amp;olution after a Check</source>
        <translation>&amp;Uitgewerkte oplossing na Nakijken toestaan</translation>
    </message>
    <message>
        <source>Assignment code for the students:</source>
        <translation>Opdrachtcode voor de leerlingen:</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Assignment code %1</source>
        <translation>Opdrachtcode %1</translation>
    </message>
    <message>
        <source>No code: the seed is a whole number from 0 to 4294967295</source>
        <translation>Geen code: de beginwaarde is een geheel getal van 0 tot 4294967295</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>Electronics: RLC circuits</source>
        <translation>Elektronica: RLC-kringen</translation>
    </message>
    <message>
        <source>Resonance RLC circuits.</source>
        <translation>Resonantie in RLC-kringen.</translation>
    </message>
    <message>
        <source>All results with 2 decimals</source>
        <translation>Alle resultaten met 2 decimalen</translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Componenten:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Total current</source>
        <translation>Totale stroom</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Resonance:</source>
        <translation>Resonantie:</translation>
    </message>
    <message>
        <source>Lower cut-off</source>
        <translation>Onderste grensfrequentie</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation>Kwaliteitsfactor</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreedte</translation>
    </message>
    <message>
        <source>Upper cut-off</source>
        <translation>Bovenste grensfrequentie</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation>Resonantiefrequentie</translation>
    </message>
    <message>
        <source>Lower cut-off frequency</source>
        <translation>Onderste grensfrequentie</translation>
    </message>
    <message>
        <source>Inductor voltage</source>
        <translation>Spoelspanning</translation>
    </message>
    <message>
        <source>Capacitor voltage</source>
        <translation>Condensatorspanning</translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation>Wisselspanning van de bron (V)</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>Weerstand (Ω)</translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation>Zelfinductie (H)</translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation>Capaciteit (µF)</translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation>Inductieve reactantie (Ω)</translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation>Capacitieve reactantie (Ω)</translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation>Totale impedantie (Ω)</translation>
    </message>
    <message>
        <source>Resonance frequency (Hz)</source>
        <translation>Resonantiefrequentie (Hz)</translation>
    </message>
    <message>
        <source>Total resonance current (A)</source>
        <translation>Totale stroom bij resonantie (A)</translation>
    </message>
    <message>
        <source>Quality factor (Q)</source>
        <translation>Kwaliteitsfactor (Q)</translation>
    </message>
    <message>
        <source>Bandwidth (Hz)</source>
        <translation>Bandbreedte (Hz)</translation>
    </message>
    <message>
        <source>Lower cut-off frequency (Hz)</source>
        <translation>Onderste grensfrequentie (Hz)</translation>
    </message>
    <message>
        <source>Upper cut-off frequemcy (Hz)</source>
        <translation>Bovenste grensfrequentie (Hz)</translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation>Spanning over de spoel (V)</translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation>Spanning over de condensator (V)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ongeldige instellingen</translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation>Geen soort schakeling gekozen!</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Electronics: RLC circuits (seed %1)</source>
        <translation>Elektronica: RLC-kringen (beginwaarde %1)</translation>
    </message>
    <message>
        <source>All answers right</source>
        <translation>Alle antwoorden goed</translation>
    </message>
    <message>
        <source>Some answers wrong</source>
        <translation>Sommige antwoorden fout</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&apos;%1&apos; is geen geldig getal</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige bewerking met drijvende-kommagetallen</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvende-kommagetallen</translation>
    </message>
    <message>
        <source>In the box %1, %2.</source>
        <translation>In het vak %1, %2.</translation>
    </message>
    <message>
        <source>Inductor current</source>
        <translation>Spoelstroom</translation>
    </message>
    <message>
        <source>Capacitor current</source>
        <translation>Condensatorstroom</translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation>Stroom door de spoel (A)</translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation>Stroom door de condensator (A)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Toets</translation>
    </message>
    <message>
        <source>&amp;Circuits</source>
        <translation>&amp;Schakelingen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Save record…</source>
        <translation>Verslag &amp;opslaan…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Series RLC</source>
        <translation>RLC-&amp;serieschakeling</translation>
    </message>
    <message>
        <source>&amp;Parallel RLC</source>
        <translation>RLC-&amp;parallelschakeling</translation>
    </message>
    <message>
        <source>&amp;View exercise results</source>
        <translation>&amp;Resultaten van de opgave bekijken</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>&amp;Uitgewerkte oplossing</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>New &amp;assignment…</source>
        <translation>Nieuwe o&amp;pdracht…</translation>
    </message>
    <message>
        <source>S&amp;tart assignment…</source>
        <translation>Opdracht &amp;starten…</translation>
    </message>
    <message>
        <source>This format writes decimals with a point: %1.</source>
        <translation>Dit formaat schrijft decimalen met een punt: %1.</translation>
    </message>
    <message>
        <source>This format writes decimals with a comma: %1.</source>
        <translation>Dit formaat schrijft decimalen met een komma: %1.</translation>
    </message>
    <message>
        <source>&amp;Class book…</source>
        <translation>&amp;Klassenoverzicht…</translation>
    </message>
</context>
<context>
    <name>TfSolution</name>
    <message>
        <source>Solution</source>
        <translation>Uitgewerkte oplossing</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Uitgewerkte oplossing</translation>
    </message>
    <message>
        <source>Solution of exercise %1, %2</source>
        <translation>Uitgewerkte oplossing van opgave %1, %2</translation>
    </message>
    <message>
        <source>The numbers in the formulas are rounded, to as many decimals as each line needs to be worked out again by hand; the program computes with full precision.</source>
        <translation>De getallen in de formules zijn afgerond, op zoveel decimalen als elke regel nodig heeft om hem met de hand na te rekenen; het programma rekent met volle nauwkeurigheid.</translation>
    </message>
    <message>
        <source>Solution of exercise %1, not yet checked</source>
        <translation>Uitgewerkte oplossing van opgave %1, nog niet nagekeken</translation>
    </message>
    <message>
        <source>Solution, no exercise yet</source>
        <translation>Uitgewerkte oplossing, nog geen opgave</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Opgave %1: %2</translation>
    </message>
    <message>
        <source>The solution appears once the exercise is checked.</source>
        <translation>De uitgewerkte oplossing verschijnt zodra de opgave is nagekeken.</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (checked), %3</source>
        <translation>Opgave %1: %2 (nagekeken), %3</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (results viewed, not checked)</source>
        <translation>Opgave %1: %2 (resultaten bekeken, niet nagekeken)</translation>
    </message>
    <message>
        <source>≈*: this line does not work out exactly by hand, even with its numbers written in full. Its exact value lies on half a hundredth, or just across one; the result shown is the one the program&apos;s rounding gives (a half to the even hundredth, on the binary values it computes with), and the one the judging accepts.</source>
        <translation>≈*: deze regel komt met de hand niet precies uit, ook niet met zijn getallen voluit geschreven. Zijn exacte waarde ligt op een half honderdste, of er net over; het getoonde resultaat is dat wat de afronding van het programma geeft (een half naar het even honderdste, op de binaire waarden waarmee het rekent), en dat wat het nakijken aanvaardt.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>Solution of exercise %1</source>
        <translation>Uitgewerkte oplossing van opgave %1</translation>
    </message>
    <message>
        <source>solution-%1.pdf</source>
        <translation>oplossing-%1.pdf</translation>
    </message>
</context>
<context>
    <name>TfStartAssignment</name>
    <message>
        <source>Start assignment</source>
        <translation>Opdracht starten</translation>
    </message>
    <message>
        <source>Type the assignment code that your teacher gave you, and your name.</source>
        <translation>Typ de opdrachtcode die je van je docent kreeg, en je naam.</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>Opdracht&amp;code:</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Je &amp;naam:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Type your name for this assignment.</source>
        <translation>Typ je naam voor deze opdracht.</translation>
    </message>
    <message>
        <source>Type your name: it goes into the record of your work.</source>
        <translation>Typ je naam: die komt in het verslag van je werk.</translation>
    </message>
</context>
</TS>
