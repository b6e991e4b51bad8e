<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AssignmentCode</name>
    <message>
        <source>Type the assignment code.</source>
        <translation>Escriba el código de la tarea.</translation>
    </message>
    <message>
        <source>An assignment code has 10 characters; this one has %1.</source>
        <translation>Un código de tarea tiene 10 caracteres; este tiene %1.</translation>
    </message>
    <message>
        <source>The dash of an assignment code stands only between its two groups of five.</source>
        <translation>El guion de un código de tarea solo va entre sus dos grupos de cinco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes: they leave out 0, O, 1, I and L, which look alike.</source>
        <translation>«%1» (grupo %2, carácter %3) no se usa en los códigos de tarea: omiten 0, O, 1, I y L, que se parecen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (group %2, character %3) is not used in assignment codes.</source>
        <translation>«%1» (grupo %2, carácter %3) no se usa en los códigos de tarea.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: a character is wrong or two are swapped.</source>
        <translation>El código de la tarea está mal escrito: un carácter es erróneo o dos están intercambiados.</translation>
    </message>
    <message>
        <source>The assignment code is mistyped: it holds no assignment.</source>
        <translation>El código de la tarea está mal escrito: no contiene ninguna tarea.</translation>
    </message>
    <message>
        <source>The assignment code was made by a newer version of the program, or is mistyped.</source>
        <translation>El código de la tarea es de una versión más reciente del programa, o está mal escrito.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta el valor después de «%1».</translation>
    </message>
</context>
<context>
    <name>TAssignmentRun</name>
    <message>
        <source>Electronics: RLC circuits (assignment %1, %2)</source>
        <translation>Electrónica: circuitos RLC (tarea %1, %2)</translation>
    </message>
    <message>
        <source>This assignment does not allow viewing the results.</source>
        <translation>Esta tarea no permite ver los resultados.</translation>
    </message>
    <message>
        <source>This assignment does not allow the Solution window.</source>
        <translation>Esta tarea no permite la ventana de la solución detallada.</translation>
    </message>
    <message>
        <source>The circuits are fixed by the assignment.</source>
        <translation>Los circuitos los fija la tarea.</translation>
    </message>
    <message>
        <source>Assignment finished</source>
        <translation>Tarea terminada</translation>
    </message>
    <message>
        <source>Assignment %1 is finished: %2 of %3 exercises fully right, a success of %4%.

Save the record of your work for your teacher?</source>
        <translation>La tarea %1 está terminada: %2 de %3 ejercicios del todo correctos, un éxito del %4 %.

¿Guardar el registro de su trabajo para su profesor?</translation>
    </message>
    <message>
        <source>Save record…</source>
        <translation>Guardar el registro…</translation>
    </message>
</context>
<context>
    <name>TClassBookChart</name>
    <message>
        <source>Wrong answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <source>%1 wrong in %2 % of exercises</source>
        <translation>%1 incorrecto en el %2 % de los ejercicios</translation>
    </message>
    <message>
        <source>No judged exercises yet</source>
        <translation>Aún no hay ejercicios revisados</translation>
    </message>
    <message>
        <source>Wrong answers (% of exercises)</source>
        <translation>Respuestas incorrectas (% de los ejercicios)</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Respuestas incorrectas por magnitud</translation>
    </message>
</context>
<context>
    <name>TClassBookCommandWords</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: rechazado: %2</translation>
    </message>
    <message>
        <source>%1: imported; new rows: %2, already in the book: %3</source>
        <translation>%1: importado; filas nuevas: %2, ya en el registro de clase: %3</translation>
    </message>
    <message>
        <source>; edited rows, marked and not counted as right: %1</source>
        <translation>; filas modificadas, marcadas y no contadas como correctas: %1</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: error de escritura: %1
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
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>(free practice)</source>
        <translation>(práctica libre)</translation>
    </message>
    <message>
        <source>Edited rows: stored and marked, never counted as right.</source>
        <translation>Filas modificadas: guardadas y marcadas, nunca contadas como correctas.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Judged</source>
        <translation>Revisados</translation>
    </message>
    <message>
        <source>Viewed</source>
        <translation>Vistos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Abandonados</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Edited rows</source>
        <translation>Filas modificadas</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectos</translation>
    </message>
    <message>
        <source>Wrong share</source>
        <translation>Proporción incorrecta</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Got it right</source>
        <translation>Acertaron</translation>
    </message>
</context>
<context>
    <name>TClassBookWords</name>
    <message>
        <source>The class book %1 is busy: another program is writing to it. Try again when it is done.</source>
        <translation>El registro de clase %1 está ocupado: otro programa está escribiendo en él. Inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>The class book %1 cannot be used: %2</source>
        <translation>El registro de clase %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The class book %1 lies on a network file system (%2), where its locking cannot be trusted. Keep the book on a local disk; to use a shared drive, collect the records there and import the folder.</source>
        <translation>El registro de clase %1 está en un sistema de archivos de red (%2), cuyo bloqueo no es fiable. Guárdelo en un disco local; para usar una unidad compartida, reúna allí los registros e importe la carpeta.</translation>
    </message>
    <message>
        <source>The class book %1 is no regular file.</source>
        <translation>El registro de clase %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The folder of the class book %1 cannot be made.</source>
        <translation>No se puede crear la carpeta del registro de clase %1.</translation>
    </message>
    <message>
        <source>The class book needs Qt&apos;s SQLite driver (package libqt6sql6-sqlite).</source>
        <translation>El registro de clase necesita el controlador SQLite de Qt (paquete libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>The file %1 is no class book.</source>
        <translation>El archivo %1 no es un registro de clase.</translation>
    </message>
    <message>
        <source>The class book %1 was written by a newer version of the program (layout %2; this one reads up to %3). It is left unchanged.</source>
        <translation>El registro de clase %1 lo escribió una versión más reciente del programa (formato %2; esta lee hasta %3). Se deja sin cambios.</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; was given more than once.</source>
        <translation>La opción «%1» se ha dado más de una vez.</translation>
    </message>
    <message>
        <source>The option &apos;--make-assignment&apos; needs &apos;--seed N&apos;, &apos;--count K&apos; and &apos;--circuits series|parallel|both&apos;.</source>
        <translation>La opción «--make-assignment» necesita «--seed N», «--count K» y «--circuits series|parallel|both».</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos; for an assignment: a whole number from 0 to 4294967295 is expected.</source>
        <translation>Semilla «%1» no válida para una tarea: se espera un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>Invalid count &apos;%1&apos;: a whole number from 1 to 99 is expected.</source>
        <translation>Cantidad «%1» no válida: se espera un número entero de 1 a 99.</translation>
    </message>
    <message>
        <source>Invalid circuits &apos;%1&apos;: series, parallel or both is expected.</source>
        <translation>Circuitos «%1» no válidos: se espera series, parallel o both.</translation>
    </message>
    <message>
        <source>The options &apos;--make-assignment&apos; and &apos;--assignment&apos; cannot be used together.</source>
        <translation>Las opciones «--make-assignment» y «--assignment» no pueden usarse juntas.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; is only taken with &apos;--make-assignment&apos;.</source>
        <translation>La opción «%1» solo se admite con «--make-assignment».</translation>
    </message>
    <message>
        <source>The options &apos;--assignment&apos; and &apos;--seed&apos; cannot be used together: the code holds its own seed.</source>
        <translation>Las opciones «--assignment» y «--seed» no pueden usarse juntas: el código lleva su propia semilla.</translation>
    </message>
    <message>
        <source>Invalid assignment code &apos;%1&apos;: %2</source>
        <translation>Código de tarea «%1» no válido: %2</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The option &apos;--seed&apos; was given more than once.</source>
        <translation>La opción «--seed» se ha dado más de una vez.</translation>
    </message>
    <message>
        <source>Invalid seed &apos;%1&apos;: a whole number from 0 to 18446744073709551615 is expected.</source>
        <translation>Semilla «%1» no válida: se espera un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;: one of %2 is expected.</source>
        <translation>Idioma desconocido «%1»: se espera uno de %2.</translation>
    </message>
    <message>
        <source>The option &apos;--verify&apos; needs at least one record file.</source>
        <translation>La opción «--verify» necesita al menos un archivo de registro.</translation>
    </message>
    <message>
        <source>The options &apos;--verify&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Las opciones «--verify» y «%1» no pueden usarse juntas.</translation>
    </message>
    <message>
        <source>The options &apos;--worksheet&apos; and &apos;--answers&apos; need &apos;--assignment CODE&apos;.</source>
        <translation>Las opciones &apos;--worksheet&apos; y &apos;--answers&apos; necesitan &apos;--assignment CODE&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a file name.</source>
        <translation>La opción &apos;%1&apos; necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>The worksheet and the answer key cannot be written to the same file.</source>
        <translation>La hoja de ejercicios y el solucionario no se pueden escribir en el mismo archivo.</translation>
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
        <translation>Uso: quorvel [opciones]
Ejercicios sobre la resonancia de circuitos RLC en serie y en paralelo.

Opciones:
  -h, --help     Mostrar esta ayuda y salir.
  --version      Mostrar la versión y salir.
  --seed N       Sacar los ejercicios de la semilla N (0 a 18446744073709551615).
  --language CODE
                 Hablar el idioma CODE (%2) en lugar del del escritorio.
  --assignment CODE
                 Empezar la tarea CODE (por ejemplo K7Q2M-4XD9P) que preparó un
                 profesor: sus ejercicios, con Ver y la solución detallada si los permite.
  --make-assignment --seed N --count K --circuits series|parallel|both
                    [--no-view] [--no-solution]
                 Mostrar el código de una tarea y salir: K ejercicios (1 a 99) de la
                 semilla N (0 a 4294967295); --no-view y --no-solution cierran Ver
                 y la solución detallada.
  --verify FILE...
                 Comprobar registros guardados: cada fila evaluada de nuevo a partir
                 de su ejercicio y de los textos tal como se escribieron. Una línea
                 por archivo, luego lo que difiere; estado de salida 0 si todo
                 coincide, 1 si algo difiere, 2 si un archivo no se puede leer o no
                 es un registro.
  --worksheet FILE [--answers FILE] --assignment CODE
                 Escribir la hoja de ejercicios de la tarea CODE y su solucionario
                 como archivos PDF y salir; no necesita pantalla.

Cada ejercicio revisado o visto se escribe al momento en un diario en
%1
(los diarios escritos por última vez hace más de 30 días se borran al arrancar).
</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>The option &apos;--class-book FILE&apos; needs either &apos;--import RECORD...&apos; or &apos;--summary&apos;.</source>
        <translation>La opción &apos;--class-book FILE&apos; necesita &apos;--import RECORD...&apos; o &apos;--summary&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;--import&apos; needs at least one record file or folder.</source>
        <translation>La opción &apos;--import&apos; necesita al menos un archivo de registro o una carpeta.</translation>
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
                 Comprobar los registros y guardarlos en el registro de clase FILE;
                 una carpeta aporta sus registros. Código de salida como en --verify.
  --class-book FILE --summary
                 Mostrar las cifras del registro de clase por alumno en CSV.
</translation>
    </message>
    <message>
        <source>The options &apos;--class-book&apos; and &apos;%1&apos; cannot be used together.</source>
        <translation>Las opciones &apos;--class-book&apos; y &apos;%1&apos; no se pueden usar juntas.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Unable to open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>el archivo que se abre es una carpeta</translation>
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
        <translation>el archivo supera %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>no es un archivo normal (%1)</translation>
    </message>
    <message>
        <source>Unable to read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Not enough memory to read &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para leer «%1».</translation>
    </message>
    <message>
        <source>Unable to read picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation>la imagen es demasiado grande (%1 × %2 píxeles)</translation>
    </message>
    <message>
        <source>the picture is too large for its box (%1 × %2 pixels)</source>
        <translation>la imagen es demasiado grande para su casilla (%1 × %2 píxeles)</translation>
    </message>
</context>
<context>
    <name>TErrorReport</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>End program</source>
        <translation>Terminar el programa</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TFileWrite</name>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 es %2, no un archivo.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>de un tipo desconocido</translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <source>HOME is not set, so the program has no folder for its data.</source>
        <translation>HOME no está definido, así que el programa no tiene carpeta para sus datos.</translation>
    </message>
    <message>
        <source>HOME (%1) is not a folder, so the program has no folder for its data.</source>
        <translation>HOME (%1) no es una carpeta, así que el programa no tiene carpeta para sus datos.</translation>
    </message>
    <message>
        <source>The system gives the program no folder for its data.</source>
        <translation>El sistema no da al programa ninguna carpeta para sus datos.</translation>
    </message>
    <message>
        <source>%1: no free journal name.</source>
        <translation>%1: no queda ningún nombre libre para un diario.</translation>
    </message>
    <message>
        <source>%1 is the journal of this session, which the program is still writing; choose another name.</source>
        <translation>%1 es el diario de esta sesión, que el programa aún escribe; elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is the journal of a session that is still running; choose another name.</source>
        <translation>%1 es el diario de una sesión que sigue abierta; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>TPagePainter</name>
    <message>
        <source>The pages could not be started on this printer or file.</source>
        <translation>No se pudieron empezar las páginas en esta impresora o en este archivo.</translation>
    </message>
    <message>
        <source>A new page could not be started on this printer or file.</source>
        <translation>No se pudo empezar una página nueva en esta impresora o en este archivo.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TPrinting</name>
    <message>
        <source>The pages could not be printed:
%1</source>
        <translation>No se pudieron imprimir las páginas:
%1</translation>
    </message>
    <message>
        <source>The pages could not be saved to %1:
%2</source>
        <translation>No se pudieron guardar las páginas en %1:
%2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>&amp;Imprimir hoja de ejercicios…</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir hoja de ejercicios</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Código de la tarea:</translation>
    </message>
    <message>
        <source>&amp;Print:</source>
        <translation>&amp;Imprimir:</translation>
    </message>
</context>
<context>
    <name>TQuantityName</name>
    <message>
        <source>supply voltage</source>
        <translation>tensión de alimentación</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistencia</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductancia</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacidad</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reactancia inductiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reactancia capacitiva</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>impedancia total</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>frecuencia de resonancia</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>corriente total</translation>
    </message>
    <message>
        <source>quality factor</source>
        <translation>factor de calidad</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>ancho de banda</translation>
    </message>
    <message>
        <source>lower cut-off frequency</source>
        <translation>frecuencia de corte inferior</translation>
    </message>
    <message>
        <source>upper cut-off frequency</source>
        <translation>frecuencia de corte superior</translation>
    </message>
    <message>
        <source>inductor voltage</source>
        <translation>tensión en la bobina</translation>
    </message>
    <message>
        <source>inductor current</source>
        <translation>corriente en la bobina</translation>
    </message>
    <message>
        <source>capacitor voltage</source>
        <translation>tensión en el condensador</translation>
    </message>
    <message>
        <source>capacitor current</source>
        <translation>corriente en el condensador</translation>
    </message>
    <message>
        <source>Resonance series RLC circuit.</source>
        <translation>Resonancia: circuito RLC en serie.</translation>
    </message>
    <message>
        <source>Resonance parallel RLC circuit.</source>
        <translation>Resonancia: circuito RLC en paralelo.</translation>
    </message>
</context>
<context>
    <name>TRecordCheckWords</name>
    <message>
        <source>edited</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>exercise not of its seed</source>
        <translation>ejercicio que no es el de su semilla</translation>
    </message>
    <message>
        <source>exercise not of its assignment</source>
        <translation>ejercicio que no es el de su tarea</translation>
    </message>
    <message>
        <source>rows missing before this one</source>
        <translation>faltan filas antes de esta</translation>
    </message>
    <message>
        <source>sequence number repeated</source>
        <translation>número de orden repetido</translation>
    </message>
    <message>
        <source>format unknown (the record has no number format; taken as stored)</source>
        <translation>formato desconocido (el registro no tiene formato numérico; se toma tal como se guardó)</translation>
    </message>
    <message>
        <source>line %1: a quoted field is never closed</source>
        <translation>línea %1: un campo entre comillas no se cierra nunca</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>línea %1: texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>line %1: a quote inside a field without quotes</source>
        <translation>línea %1: unas comillas dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>line %1: %2 fields where the header has %3</source>
        <translation>línea %1: %2 campos donde la cabecera tiene %3</translation>
    </message>
    <message>
        <source>row %1, %2: %3</source>
        <translation>fila %1, %2: %3</translation>
    </message>
    <message>
        <source> (stored %1, redone %2)</source>
        <translation> (guardado %1, rehecho %2)</translation>
    </message>
    <message>
        <source> (stored %1)</source>
        <translation> (guardado %1)</translation>
    </message>
    <message>
        <source>not a text file (binary data)</source>
        <translation>no es un archivo de texto (datos binarios)</translation>
    </message>
    <message>
        <source>empty: no header line</source>
        <translation>vacío: sin línea de cabecera</translation>
    </message>
    <message>
        <source>not a record of this program (no column %1)</source>
        <translation>no es un registro de este programa (no hay columna %1)</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>differs; rows: %1; findings: %2</source>
        <translation>difiere; filas: %1; hallazgos: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1; rows with the format unknown: %2</source>
        <translation>coincide; filas: %1; filas con formato desconocido: %2</translation>
    </message>
    <message>
        <source>agrees; rows: %1</source>
        <translation>coincide; filas: %1</translation>
    </message>
</context>
<context>
    <name>TRecordFile</name>
    <message>
        <source>Save record</source>
        <translation>Guardar el registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The record could not be saved to %1:
%2</source>
        <translation>No se pudo guardar el registro en %1:
%2</translation>
    </message>
    <message>
        <source>The record was saved to
%1</source>
        <translation>El registro se guardó en
%1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
</context>
<context>
    <name>TResonanceChart</name>
    <message>
        <source>Resonance curve</source>
        <translation>Curva de resonancia</translation>
    </message>
    <message>
        <source>No exercise has been checked yet.</source>
        <translation>Todavía no se ha revisado ningún ejercicio.</translation>
    </message>
    <message>
        <source>exact half-power points</source>
        <translation>puntos de −3 dB exactos</translation>
    </message>
    <message>
        <source>exact points where |Z| = R/√2</source>
        <translation>puntos exactos donde |Z| = R/√2</translation>
    </message>
    <message>
        <source>program&apos;s band, fL to fH</source>
        <translation>banda del programa, de fL a fH</translation>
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
        <translation>Frecuencia f (Hz)</translation>
    </message>
    <message>
        <source>Current I (A)</source>
        <translation>Corriente I (A)</translation>
    </message>
    <message>
        <source>Impedance |Z| (Ω)</source>
        <translation>Impedancia |Z| (Ω)</translation>
    </message>
    <message>
        <source>BW = fH − fL is exact, but the exercise places fL and fH at fr ∓ BW/2, which is the high-Q approximation; the %1 are at %2 and %3, shifted up by %4 (about BW² ÷ (8·fr) = %5).</source>
        <translation>BW = fH − fL es exacto, pero el ejercicio sitúa fL y fH en fr ∓ BW/2, la aproximación para un Q alto; %1: %2 y %3, desplazados hacia arriba %4 (unos BW² ÷ (8·fr) = %5).</translation>
    </message>
    <message>
        <source>series</source>
        <translation>circuito RLC en serie</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>circuito RLC en paralelo</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corriente</translation>
    </message>
    <message>
        <source>impedance</source>
        <translation>impedancia</translation>
    </message>
    <message>
        <source>Judged values (Hz)</source>
        <translation>Valores evaluados (Hz)</translation>
    </message>
    <message>
        <source>−3 dB</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>%1, peak ÷ √2</source>
        <translation>%1, pico ÷ √2</translation>
    </message>
    <message>
        <source>Resonance curve of the %1 circuit: the %2 peaks at %3 at fr = %4. The program&apos;s band runs from fL = %5 to fH = %6; fL, fr and fH are marked with these values on the frequency axis above the plot. The %7 are labelled at %8 and %9, on the −3 dB line at %10, the peak ÷ √2.</source>
        <translation>Curva de resonancia del %1: máximo (%2) %3 en fr = %4. La banda del programa va de fL = %5 a fH = %6; fL, fr y fH están marcadas con estos valores en el eje de frecuencias sobre el gráfico. %7: rotulados en %8 y %9, sobre la línea de −3 dB en %10, el pico ÷ √2.</translation>
    </message>
</context>
<context>
    <name>TSessionRecord</name>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>The journal of this session could not be written:
%1

The session goes on without it; Test &gt; Save record… still saves the whole record.</source>
        <translation>No se pudo escribir el diario de esta sesión:
%1

La sesión sigue sin él; Prueba &gt; Guardar el registro… sigue guardando todo el registro.</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Guardar el registro</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>No se pudo abrir la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>TSheet</name>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>%1: Electronics: RLC circuits</source>
        <translation>%1: Electrónica: circuitos RLC</translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>All results with 2 decimals, π = %1</source>
        <translation>Resultados con 2 decimales, π = %1</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>To find:</source>
        <translation>Incógnitas:</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dato</translation>
    </message>
    <message>
        <source>the file holds no picture that can be read</source>
        <translation>el archivo no contiene ninguna imagen legible</translation>
    </message>
    <message>
        <source>Worksheet %1</source>
        <translation>Hoja de ejercicios %1</translation>
    </message>
    <message>
        <source>Answer key %1</source>
        <translation>Solucionario %1</translation>
    </message>
</context>
<context>
    <name>TSolutionModel</name>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dato</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>With the numbers</source>
        <translation>Con los números</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Lo escrito</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Evaluación</translation>
    </message>
</context>
<context>
    <name>TSpokenTexts</name>
    <message>
        <source>No exercise yet</source>
        <translation>Todavía sin ejercicio</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Wrong: you typed %1; the right value is shown</source>
        <translation>Incorrecto: escribió %1; se muestra el valor correcto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>To fill in</source>
        <translation>Por rellenar</translation>
    </message>
    <message>
        <source>Circuit diagram</source>
        <translation>Esquema del circuito</translation>
    </message>
    <message>
        <source>Circuit diagram: series RLC circuit</source>
        <translation>Esquema del circuito: circuito RLC en serie</translation>
    </message>
    <message>
        <source>Circuit diagram: parallel RLC circuit</source>
        <translation>Esquema del circuito: circuito RLC en paralelo</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctos</translation>
    </message>
    <message>
        <source>%1; wrong: %2</source>
        <translation>%1; incorrectos: %2</translation>
    </message>
</context>
<context>
    <name>TVerifyWords</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>quorvel: write error: %1
</source>
        <translation>quorvel: error de escritura: %1
</translation>
    </message>
</context>
<context>
    <name>TfClassBook</name>
    <message>
        <source>Class book</source>
        <translation>Registro de clase</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>C&amp;hoose book…</source>
        <translation>Elegir arc&amp;hivo…</translation>
    </message>
    <message>
        <source>Import &amp;records…</source>
        <translation>Importar &amp;registros…</translation>
    </message>
    <message>
        <source>Import a &amp;folder…</source>
        <translation>Importar una &amp;carpeta…</translation>
    </message>
    <message>
        <source>or drop record files and folders on this window</source>
        <translation>o arrastre registros y carpetas a esta ventana</translation>
    </message>
    <message>
        <source>Per &amp;student</source>
        <translation>Por &amp;alumno</translation>
    </message>
    <message>
        <source>Per &amp;quantity</source>
        <translation>Por ma&amp;gnitud</translation>
    </message>
    <message>
        <source>&amp;Assignment:</source>
        <translation>&amp;Tarea:</translation>
    </message>
    <message>
        <source>Per &amp;exercise</source>
        <translation>Por e&amp;jercicio</translation>
    </message>
    <message>
        <source>Assig&amp;nment:</source>
        <translation>Tar&amp;ea:</translation>
    </message>
    <message>
        <source>Refuse&amp;d files:</source>
        <translation>Archivos recha&amp;zados:</translation>
    </message>
    <message>
        <source>E&amp;xport view as CSV…</source>
        <translation>E&amp;xportar la vista como CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>class book per student.csv</source>
        <translation>registro de clase por alumno.csv</translation>
    </message>
    <message>
        <source>class book per quantity.csv</source>
        <translation>registro de clase por magnitud.csv</translation>
    </message>
    <message>
        <source>class book per exercise.csv</source>
        <translation>registro de clase por ejercicio.csv</translation>
    </message>
    <message>
        <source>Import records</source>
        <translation>Importar registros</translation>
    </message>
    <message>
        <source>Records (*.csv);;All files (*)</source>
        <translation>Registros (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import a folder of records</source>
        <translation>Importar una carpeta de registros</translation>
    </message>
    <message>
        <source>Choose the class book</source>
        <translation>Elegir el registro de clase</translation>
    </message>
    <message>
        <source>Class books (*.sqlite);;All files (*)</source>
        <translation>Registros de clase (*.sqlite);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export view as CSV</source>
        <translation>Exportar la vista como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Figures per student</source>
        <translation>Cifras por alumno</translation>
    </message>
    <message>
        <source>Wrong answers per quantity</source>
        <translation>Respuestas incorrectas por magnitud</translation>
    </message>
    <message>
        <source>Students right per exercise</source>
        <translation>Alumnos que acertaron, por ejercicio</translation>
    </message>
    <message>
        <source>Refused files</source>
        <translation>Archivos rechazados</translation>
    </message>
    <message>
        <source>No class book is open. Choose one first.</source>
        <translation>No hay ningún registro de clase abierto. Elija uno primero.</translation>
    </message>
    <message>
        <source>Files imported: %1; new rows: %2; rows already in the book: %3.</source>
        <translation>Archivos importados: %1; filas nuevas: %2; filas ya en el registro de clase: %3.</translation>
    </message>
    <message>
        <source>Edited rows, marked and not counted as right: %1.</source>
        <translation>Filas modificadas, marcadas y no contadas como correctas: %1.</translation>
    </message>
    <message>
        <source>Files refused: %1.</source>
        <translation>Archivos rechazados: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The view could not be exported to %1:
%2</source>
        <translation>No se pudo exportar la vista a %1:
%2</translation>
    </message>
    <message>
        <source>The view was exported to %1.</source>
        <translation>La vista se exportó a %1.</translation>
    </message>
    <message>
        <source>All assignments</source>
        <translation>Todas las tareas</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Resonance RLC circuits - Application Help.</source>
        <translation>Resonancia de circuitos RLC - Ayuda del programa.</translation>
    </message>
    <message>
        <source>About &quot;Quorvel&quot;</source>
        <translation>Acerca de «Quorvel»</translation>
    </message>
    <message>
        <source>Electronics:
RLC resonance circuits exercice generator.

Version 1.0, April 2022</source>
        <translation>Electrónica:
Generador de ejercicios de resonancia de circuitos RLC.

Versión 1.0, abril de 2022</translation>
    </message>
</context>
<context>
    <name>TfNewAssignment</name>
    <message>
        <source>New assignment</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number (0 to 4294967295)</source>
        <translation>Los ejercicios se sacan de este número (0 a 4294967295)</translation>
    </message>
    <message>
        <source>&amp;Draw another</source>
        <translation>Sacar &amp;otra</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Ejercicios:</translation>
    </message>
    <message>
        <source>&amp;Circuits:</source>
        <translation>&amp;Circuitos:</translation>
    </message>
    <message>
        <source>Series and parallel RLC</source>
        <translation>Circuitos RLC en serie y en paralelo</translation>
    </message>
    <message>
        <source>Series RLC</source>
        <translation>Circuito RLC en serie</translation>
    </message>
    <message>
        <source>Parallel RLC</source>
        <translation>Circuito RLC en paralelo</translation>
    </message>
    <message>
        <source>Allow &amp;View exercise results</source>
        <translation>Permitir &amp;Ver los resultados del ejercicio</translation>
    </message>
    <message>
        <source>Allow the S&amp;olution after a Check</source>
        <translation>Permitir la so&amp;lución detallada tras Revisar</translation>
    </message>
    <message>
        <source>Assignment code for the students:</source>
        <translation>Código de la tarea para los alumnos:</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Assignment code %1</source>
        <translation>Código de la tarea %1</translation>
    </message>
    <message>
        <source>No code: the seed is a whole number from 0 to 4294967295</source>
        <translation>Sin código: la semilla es un número entero de 0 a 4294967295</translation>
    </message>
</context>
<context>
    <name>TfQuorvel</name>
    <message>
        <source>Electronics: RLC circuits</source>
        <translation>Electrónica: circuitos RLC</translation>
    </message>
    <message>
        <source>Resonance RLC circuits.</source>
        <translation>Resonancia de circuitos RLC.</translation>
    </message>
    <message>
        <source>All results with 2 decimals</source>
        <translation>Resultados con 2 decimales</translation>
    </message>
    <message>
        <source>AC supply:</source>
        <translation>Alimentación:</translation>
    </message>
    <message>
        <source>Components:</source>
        <translation>Componentes:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Total current</source>
        <translation>Corriente total</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Resonance:</source>
        <translation>Resonancia:</translation>
    </message>
    <message>
        <source>Lower cut-off</source>
        <translation>Corte inferior</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation>Factor de calidad</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Upper cut-off</source>
        <translation>Corte superior</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation>Frecuencia de resonancia</translation>
    </message>
    <message>
        <source>Lower cut-off frequency</source>
        <translation>Frecuencia de corte inferior</translation>
    </message>
    <message>
        <source>Inductor voltage</source>
        <translation>Tensión bobina</translation>
    </message>
    <message>
        <source>Capacitor voltage</source>
        <translation>Tensión condensador</translation>
    </message>
    <message>
        <source>AC supply voltage (V)</source>
        <translation>Tensión de alimentación alterna (V)</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>Resistencia (Ω)</translation>
    </message>
    <message>
        <source>Inductance (H)</source>
        <translation>Inductancia (H)</translation>
    </message>
    <message>
        <source>Capacitance (µF)</source>
        <translation>Capacidad (µF)</translation>
    </message>
    <message>
        <source>Inductive Reactance (Ω)</source>
        <translation>Reactancia inductiva (Ω)</translation>
    </message>
    <message>
        <source>Capacitive Reactance (Ω)</source>
        <translation>Reactancia capacitiva (Ω)</translation>
    </message>
    <message>
        <source>Total impedance (Ω)</source>
        <translation>Impedancia total (Ω)</translation>
    </message>
    <message>
        <source>Resonance frequency (Hz)</source>
        <translation>Frecuencia de resonancia (Hz)</translation>
    </message>
    <message>
        <source>Total resonance current (A)</source>
        <translation>Corriente total en resonancia (A)</translation>
    </message>
    <message>
        <source>Quality factor (Q)</source>
        <translation>Factor de calidad (Q)</translation>
    </message>
    <message>
        <source>Bandwidth (Hz)</source>
        <translation>Ancho de banda (Hz)</translation>
    </message>
    <message>
        <source>Lower cut-off frequency (Hz)</source>
        <translation>Frecuencia de corte inferior (Hz)</translation>
    </message>
    <message>
        <source>Upper cut-off frequemcy (Hz)</source>
        <translation>Frecuencia de corte superior (Hz)</translation>
    </message>
    <message>
        <source>Voltage across inductor (V)</source>
        <translation>Tensión en la bobina (V)</translation>
    </message>
    <message>
        <source>Voltage across capacitor (V)</source>
        <translation>Tensión en el condensador (V)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ajustes no válidos</translation>
    </message>
    <message>
        <source>No circuit type selected!</source>
        <translation>¡No se ha elegido ningún tipo de circuito!</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Electronics: RLC circuits (seed %1)</source>
        <translation>Electrónica: circuitos RLC (semilla %1)</translation>
    </message>
    <message>
        <source>All answers right</source>
        <translation>Todas las respuestas correctas</translation>
    </message>
    <message>
        <source>Some answers wrong</source>
        <translation>Algunas respuestas incorrectas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>In the box %1, %2.</source>
        <translation>En la casilla %1, %2.</translation>
    </message>
    <message>
        <source>Inductor current</source>
        <translation>Corriente bobina</translation>
    </message>
    <message>
        <source>Capacitor current</source>
        <translation>Corriente condensador</translation>
    </message>
    <message>
        <source>Current through inductor (A)</source>
        <translation>Corriente en la bobina (A)</translation>
    </message>
    <message>
        <source>Current through capacitor (A)</source>
        <translation>Corriente en el condensador (A)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Circuits</source>
        <translation>&amp;Circuitos</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Save record…</source>
        <translation>&amp;Guardar el registro…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Series RLC</source>
        <translation>Circuito RLC en &amp;serie</translation>
    </message>
    <message>
        <source>&amp;Parallel RLC</source>
        <translation>Circuito RLC en &amp;paralelo</translation>
    </message>
    <message>
        <source>&amp;View exercise results</source>
        <translation>&amp;Ver los resultados del ejercicio</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>&amp;Solución detallada</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>New &amp;assignment…</source>
        <translation>Nueva &amp;tarea…</translation>
    </message>
    <message>
        <source>S&amp;tart assignment…</source>
        <translation>&amp;Empezar una tarea…</translation>
    </message>
    <message>
        <source>This format writes decimals with a point: %1.</source>
        <translation>Este formato escribe los decimales con punto: %1.</translation>
    </message>
    <message>
        <source>This format writes decimals with a comma: %1.</source>
        <translation>Este formato escribe los decimales con coma: %1.</translation>
    </message>
    <message>
        <source>&amp;Class book…</source>
        <translation>&amp;Registro de clase…</translation>
    </message>
</context>
<context>
    <name>TfSolution</name>
    <message>
        <source>Solution</source>
        <translation>Solución detallada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solución detallada</translation>
    </message>
    <message>
        <source>Solution of exercise %1, %2</source>
        <translation>Solución detallada del ejercicio %1, %2</translation>
    </message>
    <message>
        <source>The numbers in the formulas are rounded, to as many decimals as each line needs to be worked out again by hand; the program computes with full precision.</source>
        <translation>Los números de las fórmulas están redondeados, a tantos decimales como necesita cada línea para rehacerla a mano; el programa calcula con toda la precisión.</translation>
    </message>
    <message>
        <source>Solution of exercise %1, not yet checked</source>
        <translation>Solución detallada del ejercicio %1, todavía sin revisar</translation>
    </message>
    <message>
        <source>Solution, no exercise yet</source>
        <translation>Solución detallada, todavía sin ejercicio</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <source>The solution appears once the exercise is checked.</source>
        <translation>La solución detallada aparece en cuanto se revisa el ejercicio.</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (checked), %3</source>
        <translation>Ejercicio %1: %2 (revisado), %3</translation>
    </message>
    <message>
        <source>Exercise %1: %2 (results viewed, not checked)</source>
        <translation>Ejercicio %1: %2 (resultados vistos, sin revisar)</translation>
    </message>
    <message>
        <source>≈*: this line does not work out exactly by hand, even with its numbers written in full. Its exact value lies on half a hundredth, or just across one; the result shown is the one the program&apos;s rounding gives (a half to the even hundredth, on the binary values it computes with), and the one the judging accepts.</source>
        <translation>≈*: esta línea no sale exacta a mano, ni siquiera con sus números escritos enteros. Su valor exacto cae en media centésima, o justo al otro lado; el resultado mostrado es el que da el redondeo del programa (una mitad a la centésima par, sobre los valores binarios con los que calcula), y el que acepta la evaluación.</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Solution of exercise %1</source>
        <translation>Solución detallada del ejercicio %1</translation>
    </message>
    <message>
        <source>solution-%1.pdf</source>
        <translation>solución-%1.pdf</translation>
    </message>
</context>
<context>
    <name>TfStartAssignment</name>
    <message>
        <source>Start assignment</source>
        <translation>Empezar una tarea</translation>
    </message>
    <message>
        <source>Type the assignment code that your teacher gave you, and your name.</source>
        <translation>Escriba el código de la tarea que le dio su profesor, y su nombre.</translation>
    </message>
    <message>
        <source>Assignment &amp;code:</source>
        <translation>&amp;Código de la tarea:</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Su &amp;nombre:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Type your name for this assignment.</source>
        <translation>Escriba su nombre para esta tarea.</translation>
    </message>
    <message>
        <source>Type your name: it goes into the record of your work.</source>
        <translation>Escriba su nombre: figura en el registro de su trabajo.</translation>
    </message>
</context>
</TS>
