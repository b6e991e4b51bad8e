<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AssignmentCode</name>
    <message>
        <source>Type the assignment code.</source>
        <translation>Tapez le code du devoir.</translation>
    </message>
    <message>
        <source>An assignment code has 10 characters; this one has %1.</source>
        <translation>Un code de devoir a 10 caractères&#xa0;; celui-ci en a %1.</translation>
    </message>
    <message>
        <source>The dash of an assignment code stands only between its two groups of five.</source>
        <translation>Le tiret d&apos;un code de devoir ne se place qu&apos;entre ses deux groupes de cinq.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.</source>
        <translation>«&#xa0;%1&#xa0;» (groupe %2, caractère %3) n&apos;est pas utilisé dans les codes de devoir&#xa0;: ils excluent 0, O, 1, I et L, qui se ressemblent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes.</source>
        <translation>«&#xa0;%1&#xa0;» (groupe %2, caractère %3) n&apos;est pas utilisé dans les codes de devoir.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: a character is wrong or two are swapped.</source>
        <translation>Le code du devoir est mal tapé&#xa0;: un caractère est faux ou deux sont inversés.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: it holds no assignment.</source>
        <translation>Le code du devoir est mal tapé&#xa0;: il ne contient aucun devoir.</translation>
    </message>
    <message>
        <source>The assignment code was made by a newer version of the program, or is mistyped.</source>
        <translation>Le code du devoir vient d&apos;une version plus récente du programme, ou il est mal tapé.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TAssignmentRun</name>
    <message>
        <source>Electronics: RLC circuits (assignment %1, %2)</source>
        <translation>Électronique&#xa0;: circuits RLC (devoir %1, %2)</translation>
    </message>
    <message>
        <source>This assignment does not allow viewing the results.</source>
        <translation>Ce devoir ne permet pas de voir les résultats.</translation>
    </message>
    <message>
        <source>This assignment does not allow the Solution window.</source>
        <translation>Ce devoir ne permet pas la fenêtre de la solution détaillée.</translation>
    </message>
    <message>
        <source>The circuits are fixed by the assignment.</source>
        <translation>Les circuits sont fixés par le devoir.</translation>
    </message>
    <message>
        <source>Assignment finished</source>
        <translation>Devoir terminé</translation>
    </message>
    <message>
        <source>Assignment %1 is finished: %2 of %3 exercises fully right, a success of %4%.

Save the record of your work for your teacher?</source>
        <translation>Le devoir %1 est terminé&#xa0;: %2 exercices sur %3 entièrement justes, une réussite de %4&#xa0;%.

Enregistrer le relevé de votre travail pour votre enseignant&#xa0;?</translation>
    </message>
    <message>
        <source>Save record…</source>
        <translation>Enregistrer le relevé…</translation>
    </message>
</context>
<context>
    <name>TClassBookChart</name>
    <message>
        <source>Wrong answers</source>
        <translation>Réponses fausses</translation>
    </message>
    <message>
        <source>%1 wrong in %2 % of exercises</source>
        <translation>%1 faux dans %2&#xa0;% des exercices</translation>
    </message>
    <message>
        <source>No judged exercises yet</source>
        <translation>Aucun exercice vérifié pour l&apos;instant</translation>
    </message>
    <message>
        <source>Wrong answers (% of exercises)</source>
        <translation>Réponses fausses (% des exercices)</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Réponses fausses par grandeur</translation>
    </message>
</context>
<context>
    <name>TClassBookCommandWords</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1&#xa0;: refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: imported; new rows: %2, already in the book: %3</source>
        <translation>%1&#xa0;: importé&#xa0;; nouvelles lignes&#xa0;: %2, déjà dans le suivi de classe&#xa0;: %3</translation>
    </message>
    <message>
        <source>; edited rows, marked and not counted as right: %1</source>
        <translation>&#xa0;; lignes modifiées, marquées et non comptées comme justes&#xa0;: %1</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel&#xa0;: erreur d&apos;écriture&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>TClassBookModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>(free practice)</source>
        <translation>(entraînement libre)</translation>
    </message>
    <message>
        <source>Edited rows: stored and marked, never counted as right.</source>
        <translation>Lignes modifiées&#xa0;: enregistrées et marquées, jamais comptées comme justes.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Devoir</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Vérifiés</translation>
    </message>
    <message>
        <source>Viewed</source>
        <translation>Vus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Abandonnés</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Edited rows</source>
        <translation>Lignes modifiées</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Wrong share</source>
        <translation>Part fausse</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Got it right</source>
        <translation>Réussi</translation>
    </message>
</context>
<context>
    <name>TClassBookWords</name>
    <message>
        <source>The class book %1 is busy: another program is writing to it. Try again when it is done.</source>
        <translation>Le suivi de classe %1 est occupé&#xa0;: un autre programme y écrit. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>The class book %1 cannot be used: %2</source>
        <translation>Le suivi de classe %1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The class book %1 lies on a network file system (%2), where its locking cannot be trusted. Keep the book on a local disk; to use a shared drive, collect the records there and import the folder.</source>
        <translation>Le suivi de classe %1 se trouve sur un système de fichiers réseau (%2), dont le verrouillage n&apos;est pas fiable. Gardez-le sur un disque local&#xa0;; pour un lecteur partagé, rassemblez-y les relevés et importez le dossier.</translation>
    </message>
    <message>
        <source>The class book %1 is no regular file.</source>
        <translation>Le suivi de classe %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The folder of the class book %1 cannot be made.</source>
        <translation>Le dossier du suivi de classe %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The class book needs Qt&apos;s SQLite driver (package libqt6sql6-sqlite).</source>
        <translation>Le suivi de classe a besoin du pilote SQLite de Qt (paquet libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The file %1 is no class book.</source>
        <translation>Le fichier %1 n&apos;est pas un suivi de classe.</translation>
    </message>
    <message>
        <source>The class book %1 was written by a newer version of the program (layout %2; this one reads up to %3). It is left unchanged.</source>
        <translation>Le suivi de classe %1 a été écrit par une version plus récente du programme (format %2&#xa0;; celle-ci lit jusqu&apos;à %3). Il reste inchangé.</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; was given more than once.</source>
        <translation>L&apos;option «&#xa0;%1&#xa0;» est donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>The option &apos;--make-assignment&apos; needs &apos;--seed N&apos;, &apos;--count K&apos; and &apos;--circuits series|parallel|both&apos;.</source>
        <translation>L&apos;option «&#xa0;--make-assignment&#xa0;» demande «&#xa0;--seed N&#xa0;», «&#xa0;--count K&#xa0;» et «&#xa0;--circuits series|parallel|both&#xa0;».</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; for an assignment: a whole number from 0 to 4294967295 is expected.</source>
        <translation>Graine «&#xa0;%1&#xa0;» non valable pour un devoir&#xa0;: un nombre entier de 0 à 4294967295 est attendu.</translation>
    </message>
    <message>
        <source>Invalid count &apos;%1&apos;: a whole number from 1 to 99 is expected.</source>
        <translation>Nombre «&#xa0;%1&#xa0;» non valable&#xa0;: un nombre entier de 1 à 99 est attendu.</translation>
    </message>
    <message>
        <source>Invalid circuits &apos;%1&apos;: series, parallel or both is expected.</source>
        <translation>Circuits «&#xa0;%1&#xa0;» non valables&#xa0;: series, parallel ou both est attendu.</translation>
    </message>
    <message>
        <source>The options &apos;--make-assignment&apos; and &apos;--assignment&apos; cannot be used together.</source>
        <translation>Les options «&#xa0;--make-assignment&#xa0;» et «&#xa0;--assignment&#xa0;» ne peuvent pas être employées ensemble.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; is only taken with &apos;--make-assignment&apos;.</source>
        <translation>L&apos;option «&#xa0;%1&#xa0;» ne s&apos;emploie qu&apos;avec «&#xa0;--make-assignment&#xa0;».</translation>
    </message>
    <message>
        <source>The options &apos;--assignment&apos; and &apos;--seed&apos; cannot be used together: the code holds its own seed.</source>
        <translation>Les options «&#xa0;--assignment&#xa0;» et «&#xa0;--seed&#xa0;» ne peuvent pas être employées ensemble&#xa0;: le code contient sa propre graine.</translation>
    </message>
    <message>
        <source>Invalid assignment code &apos;%1&apos;: %2</source>
        <translation>Code de devoir «&#xa0;%1&#xa0;» non valable&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option &apos;--seed&apos; was given more than once.</source>
        <translation>L&apos;option «&#xa0;--seed&#xa0;» est donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to 18446744073709551615 is expected.</source>
        <translation>Graine «&#xa0;%1&#xa0;» non valable&#xa0;: un nombre entier de 0 à 18446744073709551615 est attendu.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: one of %2 is expected.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: l&apos;une de %2 est attendue.</translation>
    </message>
    <message>
        <source>The option &apos;--verify&apos; needs at least one record file.</source>
        <translation>L&apos;option «&#xa0;--verify&#xa0;» demande au moins un fichier de relevé.</translation>
    </message>
    <message>
        <source>The options &apos;--verify&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Les options «&#xa0;--verify&#xa0;» et «&#xa0;%1&#xa0;» ne peuvent pas être employées ensemble.</translation>
    </message>
    <message>
        <source>The options &apos;--worksheet&apos; and &apos;--answers&apos; need &apos;--assignment CODE&apos;.</source>
        <translation>Les options &apos;--worksheet&apos; et &apos;--answers&apos; demandent &apos;--assignment CODE&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a file name.</source>
        <translation>L&apos;option &apos;%1&apos; demande un nom de fichier.</translation>
    </message>
    <message>
        <source>The worksheet and the answer key cannot be written to the same file.</source>
        <translation>La fiche d&apos;exercices et le corrigé ne peuvent pas être écrits dans le même fichier.</translation>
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
        <translation>Utilisation&#xa0;: quorvel [options]
Exercices sur la résonance des circuits RLC série et parallèle.

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  --version      Afficher la version et quitter.
  --seed N       Tirer les exercices de la graine N (0 à 18446744073709551615).
  --language CODE
                 Parler la langue CODE (%2) au lieu de celle du bureau.
  --assignment CODE
                 Commencer le devoir CODE (par exemple K7Q2M-4XD9P) préparé par un
                 enseignant&#xa0;: ses exercices, avec Voir et la solution détaillée s&apos;il
                 les permet.
  --make-assignment --seed N --count K --circuits series|parallel|both
                    [--no-view] [--no-solution]
                 Afficher le code d&apos;un devoir et quitter&#xa0;: K exercices (1 à 99) de la
                 graine N (0 à 4294967295)&#xa0;; --no-view et --no-solution ferment Voir
                 et la solution détaillée.
  --verify FILE...
                 Contrôler des relevés enregistrés : chaque ligne réévaluée d&apos;après
                 son exercice et les textes tels que tapés. Une ligne par fichier,
                 puis ce qui diffère ; code de sortie 0 quand tout concorde, 1 quand
                 quelque chose diffère, 2 quand un fichier est illisible ou n&apos;est pas
                 un relevé.
  --worksheet FILE [--answers FILE] --assignment CODE
                 Écrire la fiche d&apos;exercices du devoir CODE et son corrigé en
                 fichiers PDF et quitter&#xa0;; aucun écran n&apos;est nécessaire.

Chaque exercice vérifié ou vu est écrit aussitôt dans un journal dans
%1
(les journaux écrits pour la dernière fois il y a plus de 30 jours sont supprimés au démarrage).
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option &apos;--class-book FILE&apos; needs either &apos;--import RECORD...&apos; or &apos;--summary&apos;.</source>
        <translation>L&apos;option &apos;--class-book FILE&apos; demande soit &apos;--import RECORD...&apos;, soit &apos;--summary&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--import&apos; needs at least one record file or folder.</source>
        <translation>L&apos;option &apos;--import&apos; demande au moins un fichier de relevé ou un dossier.</translation>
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
                 Vérifier les relevés et les verser dans le suivi de classe FILE&#xa0;;
                 un dossier donne ses relevés. Code de sortie comme pour --verify.
  --class-book FILE --summary
                 Afficher les chiffres du suivi de classe par élève en CSV.
</translation>
    </message>
    <message>
        <source>The options &apos;--class-book&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Les options &apos;--class-book&apos; et &apos;%1&apos; ne peuvent pas être utilisées ensemble.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Unable to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>le fichier à ouvrir est un dossier</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>the file is larger than %1</source>
        <translation>le fichier dépasse %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>pas un fichier ordinaire (%1)</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not enough memory to read &quot;%1&quot;.</source>
        <translation>Pas assez de mémoire pour lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to read picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation>l&apos;image est trop grande (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>the picture is too large for its box (%1 × %2 pixels)</source>
        <translation>l&apos;image est trop grande pour sa case (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TFileWrite</name>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 est %2, pas un fichier.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>d&apos;un type inconnu</translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <source>HOME is not set, so the program has no folder for its data.</source>
        <translation>HOME n&apos;est pas défini, le programme n&apos;a donc aucun dossier pour ses données.</translation>
    </message>
    <message>
        <source>HOME (%1) is not a folder, so the program has no folder for its data.</source>
        <translation>HOME (%1) n&apos;est pas un dossier, le programme n&apos;a donc aucun dossier pour ses données.</translation>
    </message>
    <message>
        <source>The system gives the program no folder for its data.</source>
        <translation>Le système ne donne au programme aucun dossier pour ses données.</translation>
    </message>
    <message>
        <source>%1: no free journal name.</source>
        <translation>%1&#xa0;: aucun nom de journal libre.</translation>
    </message>
    <message>
        <source>%1 is the journal of this session, which the program is still writing; choose another name.</source>
        <translation>%1 est le journal de cette session, que le programme écrit encore&#xa0;; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is the journal of a session that is still running; choose another name.</source>
        <translation>%1 est le journal d&apos;une session encore en cours&#xa0;; choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>TPagePainter</name>
    <message>
        <source>The pages could not be started on this printer or file.</source>
        <translation>Les pages n&apos;ont pas pu être commencées sur cette imprimante ou dans ce fichier.</translation>
    </message>
    <message>
        <source>A new page could not be started on this printer or file.</source>
        <translation>Une nouvelle page n&apos;a pas pu être commencée sur cette imprimante ou dans ce fichier.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TPrinting</name>
    <message>
        <source>The pages could not be printed:
%1</source>
        <translation>Les pages n&apos;ont pas pu être imprimées&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The pages could not be saved to %1:
%2</source>
        <translation>Les pages n&apos;ont pas pu être enregistrées dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>&amp;Imprimer une fiche d&apos;exercices…</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimer une fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Code du devoir&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Imprimer&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TQuantityName</name>
    <message>
        <source>supply voltage</source>
        <translation>tension d&apos;alimentation</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>résistance</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductance</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacité</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>réactance inductive</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>réactance capacitive</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>impédance totale</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>fréquence de résonance</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>courant total</translation>
    </message>
    <message>
        <source>quality factor</source>
        <translation>facteur de qualité</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>bande passante</translation>
    </message>
    <message>
        <source>lower cut-off frequency</source>
        <translation>fréquence de coupure basse</translation>
    </message>
    <message>
        <source>upper cut-off frequency</source>
        <translation>fréquence de coupure haute</translation>
    </message>
    <message>
        <source>inductor voltage</source>
        <translation>tension bobine</translation>
    </message>
    <message>
        <source>inductor current</source>
        <translation>courant bobine</translation>
    </message>
    <message>
        <source>capacitor voltage</source>
        <translation>tension condensateur</translation>
    </message>
    <message>
        <source>capacitor current</source>
        <translation>courant condensateur</translation>
    </message>
    <message>
        <source>Resonance series RLC circuit.</source>
        <translation>Résonance d&apos;un circuit RLC série.</translation>
    </message>
    <message>
        <source>Resonance parallel RLC circuit.</source>
        <translation>Résonance d&apos;un circuit RLC parallèle.</translation>
    </message>
</context>
<context>
    <name>TRecordCheckWords</name>
    <message>
        <source>edited</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>exercise not of its seed</source>
        <translation>exercice qui n&apos;est pas celui de sa graine</translation>
    </message>
    <message>
        <source>exercise not of its assignment</source>
        <translation>exercice qui n&apos;est pas celui de son devoir</translation>
    </message>
    <message>
        <source>rows missing before this one</source>
        <translation>il manque des lignes avant celle-ci</translation>
    </message>
    <message>
        <source>sequence number repeated</source>
        <translation>numéro d&apos;ordre répété</translation>
    </message>
    <message>
        <source>format unknown (the record has no number format; taken as stored)</source>
        <translation>format inconnu (le relevé n&apos;a pas de format de nombres&#xa0;; pris tel qu&apos;enregistré)</translation>
    </message>
    <message>
        <source>line %1: a quoted field is never closed</source>
        <translation>ligne %1&#xa0;: un champ entre guillemets n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>ligne %1&#xa0;: du texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>line %1: a quote inside a field without quotes</source>
        <translation>ligne %1&#xa0;: un guillemet dans un champ sans guillemets</translation>
    </message>
    <message>
        <source>line %1: %2 fields where the header has %3</source>
        <translation>ligne %1&#xa0;: %2 champs là où l&apos;en-tête en a %3</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>ligne %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source> (stored %1, redone %2)</source>
        <translation> (enregistré %1, refait %2)</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (enregistré %1)</translation>
    </message>
    <message>
        <source>not a text file (binary data)</source>
        <translation>pas un fichier texte (données binaires)</translation>
    </message>
    <message>
        <source>empty: no header line</source>
        <translation>vide&#xa0;: pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>not a record of this program (no column %1)</source>
        <translation>pas un relevé de ce programme (pas de colonne %1)</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>differs; rows: %1; findings: %2</source>
        <translation>diffère&#xa0;; lignes&#xa0;: %1&#xa0;; constats&#xa0;: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1; rows with the format unknown: %2</source>
        <translation>concorde&#xa0;; lignes&#xa0;: %1&#xa0;; lignes au format inconnu&#xa0;: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1</source>
        <translation>concorde&#xa0;; lignes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TRecordFile</name>
    <message>
        <source>Save record</source>
        <translation>Enregistrer le relevé</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The record could not be saved to %1:
%2</source>
        <translation>Le relevé n&apos;a pas pu être enregistré dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The record was saved to
%1</source>
        <translation>Le relevé a été enregistré dans
%1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>TResonanceChart</name>
    <message>
        <source>Resonance curve</source>
        <translation>Courbe de résonance</translation>
    </message>
    <message>
        <source>No exercise has been checked yet.</source>
        <translation>Aucun exercice n&apos;est encore vérifié.</translation>
    </message>
    <message>
        <source>exact half-power points</source>
        <translation>points à −3 dB exacts</translation>
    </message>
    <message>
        <source>exact points where |Z| = R/√2</source>
        <translation>points exacts où |Z| = R/√2</translation>
    </message>
    <message>
        <source>program&apos;s band, fL to fH</source>
        <translation>bande du programme, de fL à fH</translation>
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
        <translation>Fréquence f (Hz)</translation>
    </message>
    <message>
        <source>Current I (A)</source>
        <translation>Courant I (A)</translation>
    </message>
    <message>
        <source>Impedance |Z| (Ω)</source>
        <translation>Impédance |Z| (Ω)</translation>
    </message>
    <message>
        <source>BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about BW² ÷ (8·fr) = %5).</source>
        <translation>BW = fH − fL est exacte, mais l&apos;exercice place fL et fH à fr ∓ BW/2, l&apos;approximation pour un Q élevé&#xa0;; %1&#xa0;: %2 et %3, décalés vers le haut de %4 (environ BW² ÷ (8·fr) = %5).</translation>
    </message>
    <message>
        <source>series</source>
        <translation>circuit RLC série</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>circuit RLC parallèle</translation>
    </message>
    <message>
        <source>current</source>
        <translation>courant</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>impédance</translation>
    </message>
    <message>
        <source>Judged values (Hz)</source>
        <translation>Valeurs évaluées (Hz)</translation>
    </message>
    <message>
        <source>−3 dB</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>%1, peak ÷ √2</source>
        <translation>%1, crête ÷ √2</translation>
    </message>
    <message>
        <source>Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program&apos;s band runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line at %10, the peak ÷ √2.</source>
        <translation>Courbe de résonance du %1&#xa0;: maximum (%2) %3 à fr = %4. La bande du programme va de fL = %5 à fH = %6&#xa0;; fL, fr et fH sont marquées avec ces valeurs sur l’axe des fréquences au-dessus du graphique. %7&#xa0;: étiquetés à %8 et %9, sur la ligne à −3 dB à %10, la crête ÷ √2.</translation>
    </message>
</context>
<context>
    <name>TSessionRecord</name>
    <message>
        <source>Journal</source>
        <translation>Journal de session</translation>
    </message>
    <message>
        <source>The journal of this session could not be written:
%1

The session goes on without it; Test &gt; Save record… still saves the whole record.</source>
        <translation>Le journal de cette session n&apos;a pas pu être écrit&#xa0;:
%1

La session continue sans lui&#xa0;; Exercices &gt; Enregistrer le relevé… enregistre toujours tout le relevé.</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Enregistrer le relevé</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Le dossier %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>TSheet</name>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d&apos;exercices</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>%1: Electronics: RLC circuits</source>
        <translation>%1&#xa0;: Électronique&#xa0;: circuits RLC</translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Devoir %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>All results with 2 decimals, π = %1</source>
        <translation>Tous les résultats à 2 décimales, π = %1</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Exercice %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Données&#xa0;:</translation>
    </message>
    <message>
        <source>To find:</source>
        <translation>À trouver&#xa0;:</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donnée</translation>
    </message>
    <message>
        <source>the file holds no picture that can be read</source>
        <translation>le fichier ne contient aucune image lisible</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <translation>Fiche d&apos;exercices %1</translation>
    </message>
    <message>
        <source>Answer key %1</source>
        <translation>Corrigé %1</translation>
    </message>
</context>
<context>
    <name>TSolutionModel</name>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donnée</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>With the numbers</source>
        <translation>Avec les nombres</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Évaluation</translation>
    </message>
</context>
<context>
    <name>TSpokenTexts</name>
    <message>
        <source>No exercise yet</source>
        <translation>Pas encore d&apos;exercice</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Wrong: you typed %1; the right value is shown</source>
        <translation>Faux&#xa0;: vous avez tapé %1&#xa0;; la bonne valeur est affichée</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>To fill in</source>
        <translation>À remplir</translation>
    </message>
    <message>
        <source>Circuit diagram</source>
        <translation>Schéma du circuit</translation>
    </message>
    <message>
        <source>Circuit diagram: series RLC circuit</source>
        <translation>Schéma du circuit&#xa0;: circuit RLC série</translation>
    </message>
    <message>
        <source>Circuit diagram: parallel RLC circuit</source>
        <translation>Schéma du circuit&#xa0;: circuit RLC parallèle</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>%1; wrong: %2</source>
        <translation>%1&#xa0;; faux&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TVerifyWords</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel&#xa0;: erreur d&apos;écriture&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>TfClassBook</name>
    <message>
        <source>Class book</source>
        <translation>Suivi de classe</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hoose book…</source>
        <translation>C&amp;hoisir le fichier…</translation>
    </message>
    <message>
        <source>Import &amp;records…</source>
        <translation>Importer des &amp;relevés…</translation>
    </message>
    <message>
        <source>Import a &amp;folder…</source>
        <translation>Importer un d&amp;ossier…</translation>
    </message>
    <message>
        <source>or drop record files and folders on this window</source>
        <translation>ou déposez des relevés et des dossiers sur cette fenêtre</translation>
    </message>
    <message>
        <source>Per &amp;student</source>
        <translation>Par é&amp;lève</translation>
    </message>
    <message>
        <source>Per &amp;quantity</source>
        <translation>Par &amp;grandeur</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Devoir&#xa0;:</translation>
    </message>
    <message>
        <source>Per &amp;exercise</source>
        <translation>Par exer&amp;cice</translation>
    </message>
    <message>
        <source>Assig&amp;nment:</source>
        <translation>De&amp;voir&#xa0;:</translation>
    </message>
    <message>
        <source>Refuse&amp;d files:</source>
        <translation>Fichiers re&amp;fusés&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xport view as CSV…</source>
        <translation>E&amp;xporter la vue en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>class book per student.csv</source>
        <translation>suivi de classe par élève.csv</translation>
    </message>
    <message>
        <source>class book per quantity.csv</source>
        <translation>suivi de classe par grandeur.csv</translation>
    </message>
    <message>
        <source>class book per exercise.csv</source>
        <translation>suivi de classe par exercice.csv</translation>
    </message>
    <message>
        <source>Import records</source>
        <translation>Importer des relevés</translation>
    </message>
    <message>
        <source>Records (*.csv);;All files (*)</source>
        <translation>Relevés (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import a folder of records</source>
        <translation>Importer un dossier de relevés</translation>
    </message>
    <message>
        <source>Choose the class book</source>
        <translation>Choisir le suivi de classe</translation>
    </message>
    <message>
        <source>Class books (*.sqlite);;All files (*)</source>
        <translation>Suivis de classe (*.sqlite);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export view as CSV</source>
        <translation>Exporter la vue en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Figures per student</source>
        <translation>Chiffres par élève</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Réponses fausses par grandeur</translation>
    </message>
    <message>
        <source>Students right per exercise</source>
        <translation>Élèves ayant réussi, par exercice</translation>
    </message>
    <message>
        <source>Refused files</source>
        <translation>Fichiers refusés</translation>
    </message>
    <message>
        <source>No class book is open. Choose one first.</source>
        <translation>Aucun suivi de classe n&apos;est ouvert. Choisissez-en d&apos;abord un.</translation>
    </message>
    <message>
        <source>Files imported: %1; new rows: %2; rows already in the book: %3.</source>
        <translation>Fichiers importés&#xa0;: %1&#xa0;; nouvelles lignes&#xa0;: %2&#xa0;; lignes déjà dans le suivi de classe&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Edited rows, marked and not counted as right: %1.</source>
        <translation>Lignes modifiées, marquées et non comptées comme justes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Files refused: %1.</source>
        <translation>Fichiers refusés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The view could not be exported to %1:
%2</source>
        <translation>La vue n&apos;a pas pu être exportée vers %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The view was exported to %1.</source>
        <translation>La vue a été exportée vers %1.</translation>
    </message>
    <message>
        <source>All assignments</source>
        <translation>Tous les devoirs</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Resonance RLC circuits - Application Help.</source>
        <translation>Résonance des circuits RLC - Aide du programme.</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <translation>À propos de «&#xa0;Quorvel&#xa0;»</translation>
    </message>
    <message>
        <source>Electronics:
RLC resonance circuits exercice generator.

Version 1.0, April 2022</source>
        <translation>Électronique&#xa0;:
Générateur d&apos;exercices sur la résonance des circuits RLC.

Version 1.0, avril 2022</translation>
    </message>
</context>
<context>
    <name>TfNewAssignment</name>
    <message>
        <source>New assignment</source>
        <translation>Nouveau devoir</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number (0 to 4294967295)</source>
        <translation>Les exercices sont tirés de ce nombre (0 à 4294967295)</translation>
    </message>
    <message>
        <source>&amp;Draw another</source>
        <translation>&amp;Tirer une autre</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Circuits:</source>
        <translation>&amp;Circuits&#xa0;:</translation>
    </message>
    <message>
        <source>Series and parallel RLC</source>
        <translation>Circuits RLC série et parallèle</translation>
    </message>
    <message>
        <source>Series RLC</source>
        <translation>Circuit RLC série</translation>
    </message>
    <message>
        <source>Parallel RLC</source>
        <translation>Circuit RLC parallèle</translation>
    </message>
    <message>
        <source>Allow &amp;View exercise results</source>
        <translation>Permettre &amp;Voir les résultats de l&apos;exercice</translation>
    </message>
    <message>
        <source>Allow the S&amp;olution after a Check</source>
        <translation>Permettre la s&amp;olution détaillée après Vérifier</translation>
    </message>
    <message>
        <source>Assignment code for the students:</source>
        <translation>Code du devoir pour les élèves&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Assignment code %1</source>
        <translation>Code du devoir %1</translation>
    </message>
    <message>
        <source>No code: the seed is a whole number from 0 to 4294967295</source>
        <translation>Pas de code&#xa0;: la graine est un nombre entier de 0 à 4294967295</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>Electronics: RLC circuits</source>
        <translation>Électronique&#xa0;: circuits RLC</translation>
    </message>
    <message>
        <source>Resonance RLC circuits.</source>
        <translation>Résonance des circuits RLC.</translation>
    </message>
    <message>
        <source>All results with 2 decimals</source>
        <translation>Tous les résultats à 2 décimales</translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation>Alimentation&#xa0;:</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Composants&#xa0;:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Total current</source>
        <translation>Courant total</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Resonance:</source>
        <translation>Résonance&#xa0;:</translation>
    </message>
    <message>
        <source>Lower cut-off</source>
        <translation>Coupure basse</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation>Facteur de qualité</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Upper cut-off</source>
        <translation>Coupure haute</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation>Fréquence de résonance</translation>
    </message>
    <message>
        <source>Lower cut-off frequency</source>
        <translation>Fréquence de coupure basse</translation>
    </message>
    <message>
        <source>Inductor voltage</source>
        <translation>Tension bobine</translation>
    </message>
    <message>
        <source>Capacitor voltage</source>
        <translation>Tension condensateur</translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation>Tension d&apos;alimentation alternative (V)</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>Résistance (Ω)</translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation>Inductance (H)</translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation>Capacité (µF)</translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation>Réactance inductive (Ω)</translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation>Réactance capacitive (Ω)</translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation>Impédance totale (Ω)</translation>
    </message>
    <message>
        <source>Resonance frequency (Hz)</source>
        <translation>Fréquence de résonance (Hz)</translation>
    </message>
    <message>
        <source>Total resonance current (A)</source>
        <translation>Courant total à la résonance (A)</translation>
    </message>
    <message>
        <source>Quality factor (Q)</source>
        <translation>Facteur de qualité (Q)</translation>
    </message>
    <message>
        <source>Bandwidth (Hz)</source>
        <translation>Bande passante (Hz)</translation>
    </message>
    <message>
        <source>Lower cut-off frequency (Hz)</source>
        <translation>Fréquence de coupure basse (Hz)</translation>
    </message>
    <message>
        <source>Upper cut-off frequemcy (Hz)</source>
        <translation>Fréquence de coupure haute (Hz)</translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation>Tension aux bornes de la bobine (V)</translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation>Tension aux bornes du condensateur (V)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Réglages non valables</translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation>Aucun type de circuit choisi&#xa0;!</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Electronics: RLC circuits (seed %1)</source>
        <translation>Électronique&#xa0;: circuits RLC (graine %1)</translation>
    </message>
    <message>
        <source>All answers right</source>
        <translation>Toutes les réponses justes</translation>
    </message>
    <message>
        <source>Some answers wrong</source>
        <translation>Certaines réponses fausses</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valable</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valable</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement en virgule flottante</translation>
    </message>
    <message>
        <source>In the box %1, %2.</source>
        <translation>Dans la case %1, %2.</translation>
    </message>
    <message>
        <source>Inductor current</source>
        <translation>Courant bobine</translation>
    </message>
    <message>
        <source>Capacitor current</source>
        <translation>Courant condensateur</translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation>Courant dans la bobine (A)</translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation>Courant dans le condensateur (A)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>&amp;Circuits</source>
        <translation>&amp;Circuits</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Save record…</source>
        <translation>&amp;Enregistrer le relevé…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Series RLC</source>
        <translation>Circuit RLC &amp;série</translation>
    </message>
    <message>
        <source>&amp;Parallel RLC</source>
        <translation>Circuit RLC &amp;parallèle</translation>
    </message>
    <message>
        <source>&amp;View exercise results</source>
        <translation>&amp;Voir les résultats de l&apos;exercice</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>&amp;Solution détaillée</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>New &amp;assignment…</source>
        <translation>Nouveau &amp;devoir…</translation>
    </message>
    <message>
        <source>S&amp;tart assignment…</source>
        <translation>&amp;Commencer un devoir…</translation>
    </message>
    <message>
        <source>This format writes decimals with a point: %1.</source>
        <translation>Ce format écrit les décimales avec un point&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This format writes decimals with a comma: %1.</source>
        <translation>Ce format écrit les décimales avec une virgule&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Class book…</source>
        <translation>&amp;Suivi de classe…</translation>
    </message>
</context>
<context>
    <name>TfSolution</name>
    <message>
        <source>Solution</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <source>Solution of exercise %1, %2</source>
        <translation>Solution détaillée de l&apos;exercice %1, %2</translation>
    </message>
    <message>
        <source>The numbers in the formulas are rounded, to as many decimals as each line needs to be worked out again by hand; the program computes with full precision.</source>
        <translation>Les nombres des formules sont arrondis, à autant de décimales qu&apos;il en faut à chaque ligne pour la refaire à la main&#xa0;; le programme calcule en pleine précision.</translation>
    </message>
    <message>
        <source>Solution of exercise %1, not yet checked</source>
        <translation>Solution détaillée de l&apos;exercice %1, pas encore vérifié</translation>
    </message>
    <message>
        <source>Solution, no exercise yet</source>
        <translation>Solution détaillée, pas encore d&apos;exercice</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Exercice %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The solution appears once the exercise is checked.</source>
        <translation>La solution détaillée apparaît dès que l&apos;exercice est vérifié.</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (checked), %3</source>
        <translation>Exercice %1&#xa0;: %2 (vérifié), %3</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (results viewed, not checked)</source>
        <translation>Exercice %1&#xa0;: %2 (résultats vus, non vérifié)</translation>
    </message>
    <message>
        <source>≈*: this line does not work out exactly by hand, even with its numbers written in full. Its exact value lies on half a hundredth, or just across one; the result shown is the one the program&apos;s rounding gives (a half to the even hundredth, on the binary values it computes with), and the one the judging accepts.</source>
        <translation>≈*&#xa0;: cette ligne ne tombe pas juste à la main, même avec ses nombres écrits en entier. Sa valeur exacte tombe sur un demi-centième, ou juste au-delà&#xa0;; le résultat affiché est celui que donne l&apos;arrondi du programme (une moitié vers le centième pair, sur les valeurs binaires avec lesquelles il calcule), et celui que l&apos;évaluation accepte.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Solution of exercise %1</source>
        <translation>Solution détaillée de l&apos;exercice %1</translation>
    </message>
    <message>
        <source>solution-%1.pdf</source>
        <translation>solution-detaillee-%1.pdf</translation>
    </message>
</context>
<context>
    <name>TfStartAssignment</name>
    <message>
        <source>Start assignment</source>
        <translation>Commencer un devoir</translation>
    </message>
    <message>
        <source>Type the assignment code that your teacher gave you, and your name.</source>
        <translation>Tapez le code du devoir donné par votre enseignant, et votre nom.</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Code du devoir&#xa0;:</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Type your name for this assignment.</source>
        <translation>Tapez votre nom pour ce devoir.</translation>
    </message>
    <message>
        <source>Type your name: it goes into the record of your work.</source>
        <translation>Tapez votre nom&#xa0;: il figure dans le relevé de votre travail.</translation>
    </message>
</context>
</TS>
