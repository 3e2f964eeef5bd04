<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation>El sistema informó de un error.</translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation>El sistema informó: %1 (error %2).</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation>El archivo contiene más registros de los que admite la tabla (%1); el resto se ha omitido</translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation>El archivo creció mientras se leía; lo añadido no se ha cargado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation>No hay ningún archivo con ese nombre. Para darle una tabla a Tessomir:
- inicie Tessomir en la carpeta que contiene planets.dta,
- o indique la ruta de la tabla al iniciarlo: tessomir ARCHIVO,
- o elija «Abrir tabla…» (Ctrl+O) en el menú contextual de la ventana, o arrastre el archivo a la ventana.</translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation>No es un nombre de archivo válido.</translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation>El nombre es demasiado largo para el sistema de archivos.</translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation>Una parte de la ruta que debería ser una carpeta es un archivo.</translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation>Una carpeta de la ruta no existe.</translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation>Hay demasiados archivos abiertos para abrir otro. Cierre algunos programas o ventanas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation>No tiene permiso para leerlo: sus permisos, o los de una carpeta de la ruta, no lo permiten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation>«%1» no es un número entero.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation>
Cada línea contiene un registro: cuatro números enteros separados por espacios, como 90 5 10 20.</translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation>Es una carpeta, no un archivo: elija el archivo de tabla que contiene.</translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation>No es un archivo normal sino un dispositivo, una tubería o un socket, que Tessomir no lee.</translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation>Otro programa está usando el archivo y lo está escribiendo. Vuelva a intentarlo cuando ese programa haya terminado.</translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation>Una tabla admite como máximo %1 registros; elimine registros o divida el archivo.</translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>El archivo es de solo lectura: sus permisos, su atributo de solo lectura o su sistema de archivos no le permiten escribir en él.</translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation>Otro programa escribió en el archivo mientras Tessomir lo leía; los registros que añadió no se han cargado. Vuelva a cargar la tabla (F5) cuando ese programa haya terminado.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation>Archivo: %1

%2</translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation>

Tessomir incluye una tabla de ejemplo: %1</translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation>

Se mantiene la tabla en uso: %1</translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation>vuelva a añadir el planeta</translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation>vuelva a hacer el cambio</translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation>El archivo de tabla no se puede leer como tabla tal como está%1. Corríjalo, vuelva a cargarlo (F5) y luego %2.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>La tabla es de solo lectura: sus permisos, su atributo de solo lectura o su sistema de archivos no le permiten escribir en ella.</translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation>Otro Tessomir está cambiando la tabla en este momento. Vuelva a intentarlo en un instante.</translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation>
            <numerusform>La tabla ya contiene %n registro, el máximo que admite una tabla.</numerusform>
            <numerusform>La tabla ya contiene %n registros, el máximo que admite una tabla.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation>El último registro del archivo tiene menos de cuatro números, y los del nuevo planeta lo completarían. Complete o elimine ese último registro en un editor y luego vuelva a añadir el planeta.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation>El archivo es texto UTF-16 que termina en medio carácter. Vuelva a guardarlo en un editor y luego %1.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation>El archivo cambió en el disco desde que Tessomir lo leyó, y volver a leerlo falló (%1). La tabla en uso se queda como estaba.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation>El archivo cambió en el disco desde que Tessomir lo leyó, así que se ha vuelto a leer. Mire la horquilla y vuelva a añadir el planeta si todavía falta.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation>El archivo cambió en el disco desde que Tessomir lo leyó, así que se ha vuelto a leer. Revise sus registros y vuelva a hacer el cambio si todavía hace falta.</translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation>No tiene permiso para escribir en la carpeta de la tabla.</translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation>No se ha podido escribir %1%2.</translation>
    </message>
    <message>
        <source>The new record</source>
        <translation>el nuevo registro</translation>
    </message>
    <message>
        <source>The change</source>
        <translation>el cambio</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation>Al volver a leerlo, el nuevo archivo no contenía los registros antiguos y el nuevo, así que no se ha puesto en su lugar.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation>Al volver a leerlo, el nuevo archivo no contenía los registros antiguos con el cambio, así que no se ha puesto en su lugar.</translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation>Con %1, el comienzo del archivo se leería como otra codificación: contiene bytes nulos junto a sus caracteres, como UTF-16. Guárdelo como texto plano o UTF-8 en un editor y luego %2.</translation>
    </message>
    <message>
        <source>the new record</source>
        <translation>el nuevo registro</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>el cambio</translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation>El archivo no contiene ningún registro en ese lugar.</translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation>Archivo: %1

%2%3</translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation>

El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>import the planets again</source>
        <translation>vuelva a importar los planetas</translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the imported planets&apos; numbers would complete it. Finish or remove that last record in an editor, then import the planets again.</source>
        <translation>El último registro del archivo tiene menos de cuatro números, y los de los planetas importados lo completarían. Complete o elimine ese último registro en un editor y luego vuelva a importar los planetas.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Import the planets again: what is known by now is passed over.</source>
        <translation>El archivo cambió en el disco desde que Tessomir lo leyó, así que se ha vuelto a leer. Vuelva a importar los planetas: lo que ya se conozca se omitirá.</translation>
    </message>
    <message>
        <source>The imported records could not be written%1.</source>
        <translation>No se han podido escribir los registros importados%1.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the imported ones, so it was not put in place.</source>
        <translation>Al volver a leerlo, el nuevo archivo no contenía los registros antiguos y los importados, así que no se ha puesto en su lugar.</translation>
    </message>
    <message>
        <source>the imported records</source>
        <translation>los registros importados</translation>
    </message>
    <message>
        <source>File: %1

There is no file of that name.</source>
        <translation>Archivo: %1

No hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>

Nothing was imported; the table in use is as it was: %1</source>
        <translation>

No se ha importado nada; la tabla en uso sigue como estaba: %1</translation>
    </message>
    <message>
        <source>File: %1

The table holds %2 records; with the %3 to add it would hold %4, more than the %5 a table can. Remove records from it, or import a smaller file.

The file is as it was.</source>
        <translation>Archivo: %1

La tabla contiene %2 registros; con los %3 que se van a añadir tendría %4, más de los %5 que admite una tabla. Elimine registros de ella o importe un archivo más pequeño.

El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>

The history of changes was cleared: the changes made before can no longer be undone or made again.</source>
        <translation>

Se ha vaciado el historial de cambios: los cambios hechos antes ya no se pueden deshacer ni rehacer.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read or wrote it, so nothing was written: the file is as that program left it. It has been read again, and the list shows it so.</source>
        <translation>Otro programa ha cambiado el archivo desde que Tessomir lo leyó o escribió por última vez, así que no se ha escrito nada: el archivo está como lo dejó ese programa. Se ha vuelto a leer y la lista lo muestra así.</translation>
    </message>
    <message>
        <source>The file is gone: it was deleted, moved or renamed since Tessomir last read it. Nothing was written. The list shows the records last read from it until a file of that name is back.</source>
        <translation>El archivo ya no está: se ha borrado, movido o renombrado desde que Tessomir lo leyó por última vez. No se ha escrito nada. La lista muestra los registros leídos por última vez hasta que vuelva un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>a folder now has its name.</source>
        <translation>ahora una carpeta tiene su nombre.</translation>
    </message>
    <message>
        <source>a device, a pipe or a socket now has its name.</source>
        <translation>ahora un dispositivo, una tubería o un socket tiene su nombre.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read it, and it cannot be read as a table now: %1 Nothing was written. The list shows the records last read from it.</source>
        <translation>Otro programa ha cambiado el archivo desde que Tessomir lo leyó por última vez, y ahora no se puede leer como tabla: %1 No se ha escrito nada. La lista muestra los registros leídos por última vez.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Import Known Planets…</source>
        <translation>Importar planetas conocidos…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Add the known planets of another table file to this one, as one change</source>
        <translation>Añadir a este los planetas conocidos de otro archivo de tabla, en un solo cambio</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <translation>Importar planetas conocidos</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <comment>the change, as Undo and Redo name it</comment>
        <translation>Importar planetas conocidos</translation>
    </message>
    <message>
        <source>The planets were not imported</source>
        <translation>Los planetas no se han importado</translation>
    </message>
    <message>
        <source>The table already knows these planets&apos; deviations with another value. Check those whose imported value you want added too; the others are passed over.</source>
        <translation>Para las desviaciones de estos planetas, la tabla ya conoce otro valor. Marque aquellos cuyo valor importado quiera añadir también; los demás se omitirán.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Deviations</source>
        <translation>Desviaciones</translation>
    </message>
    <message>
        <source>In the table</source>
        <translation>En la tabla</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>%1 (earlier in the file)</source>
        <translation>%1 (más arriba en el archivo)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Marcar &amp;todos</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>%1 added, %2 already known, %3 with another value passed over</source>
        <translation>Planetas añadidos: %1, ya conocidos: %2, con otro valor omitidos: %3</translation>
    </message>
    <message>
        <source>Planets with another value</source>
        <translation>Planetas con otro valor</translation>
    </message>
    <message>
        <source>Add %1 with the value %2</source>
        <comment>deviations, then the imported value</comment>
        <translation>Añadir %1 con el valor %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation>Estima el valor de un planeta, en porcentaje, para un rango habitable de gravedad, temperatura y radiación, y lo acota con los valores conocidos de una tabla de planetas.</translation>
    </message>
    <message>
        <source>Tessomir %1

%2

%3

Released under the MIT licence.

Reports and comments:
%4</source>
        <translation>Tessomir %1

%2

%3

Publicado bajo la licencia MIT.

Informes y comentarios:
%4</translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation>

Contiene Qt %1 (https://www.qt.io), enlazado estáticamente, bajo la GNU LGPL 3.</translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Import Known Planets… adds the records of a table someone sent you that yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation>«Añadir planeta conocido…» (Insert) en el menú contextual de la ventana añade el planeta mostrado, con el valor que usted le conoce, al archivo de tabla, y lo usa al momento para la horquilla. «Planetas conocidos…» (Ctrl+K) lista los registros de la tabla y marca los que dieron la horquilla. «Importar planetas conocidos…» añade a su tabla los registros que le faltan de una tabla que alguien le envió, como un solo cambio que se puede deshacer. Deje el puntero sobre la horquilla para ver los planetas conocidos que la dieron, y sobre «bajo cero» para ver el parámetro que está fuera de su rango.</translation>
    </message>
    <message>
        <source>Keep as Candidate… (Ctrl+T) keeps the planet shown to compare with others: Candidates… (Ctrl+Shift+T) ranks them side by side, worked out again when the range or the table changes. Known Planets… also draws the known planets around the planet shown.</source>
        <translation>«Conservar como candidato…» (Ctrl+T) guarda el planeta mostrado para compararlo con otros: «Candidatos…» (Ctrl+Mayús+T) los ordena lado a lado, recalculados en cuanto cambia el rango o la tabla. «Planetas conocidos…» también dibuja los planetas conocidos alrededor del planeta mostrado.</translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation>Valor: bajo cero</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation>Valor: %1</translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation>Valor estimado:%1</translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation>Tabla: %1
</translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation>%1, luego: %2</translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation>No cargada: %1
</translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation>Los límites proceden de un único registro vacío: 0&lt;0&lt;0.</translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation>Los límites proceden solo del primer registro del archivo.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation>%1, no está en el archivo</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>registro %1: %2</translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation>Mín %1: planeta conocido (%2)</translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation>Mín %1: ningún planeta conocido está tan lejos en cada desviación; el límite es 0</translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation>Med %1: planeta conocido más cercano (%2)</translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation>Med %1: ningún planeta conocido está cerca</translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation>, limitada al máx</translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation>, elevada al mín</translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation>Máx %1: planeta conocido (%2)</translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation>Máx %1: ningún planeta conocido está tan cerca en cada desviación; el límite es 100</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation>Radiación</translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation>%1: el rango de %2 a %3 no tiene anchura.</translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation>%1 %2 está fuera de su rango de %3 a %4.</translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation>%1: el límite inferior %2 está por encima del límite superior %3.</translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation>Aún no hay resultado: primero mueva un control deslizante o salga de un campo.</translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation>No mientras el resultado sea «Valor: bajo cero»: solo un planeta dentro del rango habitable tiene desviaciones que registrar.</translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation>Añadir el planeta mostrado, con su valor conocido, al archivo de tabla.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Low</source>
        <extracomment>Header over the low bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Hab</source>
        <extracomment>Short for habitable, between the two headers Low and High; at most 4 characters</extracomment>
        <translation>Hab</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Header over the high bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Grav:</source>
        <comment>gravity</comment>
        <translation>Grav:</translation>
    </message>
    <message>
        <source>Temp:</source>
        <comment>temperature</comment>
        <translation>Temp:</translation>
    </message>
    <message>
        <source>Rad:</source>
        <comment>radiation</comment>
        <translation>Rad:</translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation>Mín Med Máx</translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation>Fórmulas obtenidas por:</translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation>tres colaboradores, aquí sin nombrar,</translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation>en marzo de 1998; programa de Tessomir.</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Gracias.</translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation>Gravedad, límite inferior</translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation>Gravedad, límite superior</translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation>Temperatura, límite inferior</translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation>Temperatura, límite superior</translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation>Radiación, límite inferior</translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation>Radiación, límite superior</translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation>Gravedad del planeta</translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation>Temperatura del planeta</translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation>Radiación del planeta</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation>El cambio no se ha deshecho</translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation>El cambio no se ha rehecho</translation>
    </message>
    <message>
        <source>The change was only partly undone</source>
        <translation>El cambio solo se ha deshecho en parte</translation>
    </message>
    <message>
        <source>The change was only partly made again</source>
        <translation>El cambio solo se ha rehecho en parte</translation>
    </message>
</context>
<context>
    <name>tessomir::TForm1</name>
    <message>
        <source>Open Table…</source>
        <translation>Abrir tabla…</translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation>Volver a cargar la tabla</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation>Añadir planeta conocido…</translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation>Planetas conocidos…</translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation>Restablecer rango predeterminado</translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation>Acerca de Tessomir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Abrir tabla</translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation>Tablas de referencia (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation>El planeta no se ha añadido</translation>
    </message>
    <message>
        <source>Keep as Candidate…</source>
        <translation>Conservar como candidato…</translation>
    </message>
    <message>
        <source>Candidates…</source>
        <translation>Candidatos…</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesModel</name>
    <message>
        <source>Low</source>
        <comment>the bracket&apos;s low value</comment>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Avg</source>
        <comment>the bracket&apos;s average value</comment>
        <translation>Med</translation>
    </message>
    <message>
        <source>High</source>
        <comment>the bracket&apos;s high value</comment>
        <translation>Máx</translation>
    </message>
    <message>
        <source>below Zero</source>
        <comment>outside the habitable range</comment>
        <translation>bajo cero</translation>
    </message>
    <message>
        <source>No known planet gives this bound; 0 and 100 are the limits.</source>
        <translation>Ningún planeta conocido da este límite; 0 y 100 son los topes.</translation>
    </message>
    <message>
        <source>Double-click or press Enter to put the sliders to this planet; F2 to rename it.</source>
        <translation>Doble clic o Intro para poner los deslizadores en este planeta; F2 para renombrarlo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Grav</source>
        <comment>gravity, a column title</comment>
        <translation>Grav</translation>
    </message>
    <message>
        <source>Temp</source>
        <comment>temperature, a column title</comment>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Rad</source>
        <comment>radiation, a column title</comment>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Estimate %</source>
        <translation>Estimación %</translation>
    </message>
    <message>
        <source>No known planet</source>
        <translation>Ningún planeta conocido</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Conservar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Candidates</source>
        <translation>
            <numerusform>Eliminar %n candidato</numerusform>
            <numerusform>Eliminar %n candidatos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
    </message>
    <message>
        <source>Another Tessomir window removed &quot;%1&quot; since: it stays removed.</source>
        <translation>Otra ventana de Tessomir ha eliminado «%1» entretanto: sigue eliminado.</translation>
    </message>
    <message>
        <source>Another Tessomir window renamed &quot;%1&quot; to &quot;%2&quot; since: it stays so.</source>
        <translation>Otra ventana de Tessomir ha renombrado «%1» como «%2» entretanto: se queda así.</translation>
    </message>
    <message>
        <source>Gravity (g)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Gravedad (g)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Radiation (mr)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Radiación (mr)</translation>
    </message>
    <message>
        <source>Estimate (%)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Estimación (%)</translation>
    </message>
    <message>
        <source>In range</source>
        <comment>a column title in a spreadsheet: yes or no</comment>
        <translation>En el rango</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>in range</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <comment>in range</comment>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesWindow</name>
    <message>
        <source>Candidates</source>
        <translation>Candidatos</translation>
    </message>
    <message>
        <source>&amp;Put on Sliders</source>
        <translation>&amp;Poner en deslizadores</translation>
    </message>
    <message>
        <source>Put the sliders to the selected candidate (Enter)</source>
        <translation>Poner los deslizadores en el candidato elegido (Intro)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <source>Rename the selected candidate (F2)</source>
        <translation>Renombrar el candidato elegido (F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Remove the selected candidates (Delete)</source>
        <translation>Eliminar los candidatos elegidos (Supr)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected rows as columns for a spreadsheet (Ctrl+C)</source>
        <translation>Copiar las filas elegidas como columnas para una hoja de cálculo (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xportar CSV…</translation>
    </message>
    <message>
        <source>Save every candidate as a CSV file</source>
        <translation>Guardar todos los candidatos en un archivo CSV</translation>
    </message>
    <message>
        <source>Export Candidates</source>
        <translation>Exportar candidatos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>candidates.csv</source>
        <translation>candidatos.csv</translation>
    </message>
    <message>
        <source>The candidates were not exported</source>
        <translation>Los candidatos no se exportaron</translation>
    </message>
    <message>
        <source>No candidates yet: keep the planet shown with Keep as Candidate (Ctrl+T) in the main window&apos;s menu.</source>
        <translation>Aún no hay candidatos: conserve el planeta mostrado con «Conservar como candidato» (Ctrl+T) en el menú de la ventana principal.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates</source>
        <translation>
            <numerusform>%n candidato</numerusform>
            <numerusform>%n candidatos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep as Candidate</source>
        <translation>Conservar como candidato</translation>
    </message>
    <message>
        <source>Name of this candidate:</source>
        <translation>Nombre de este candidato:</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 candidato</translation>
    </message>
</context>
<context>
    <name>tessomir::lists::ListActions</name>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Sort the list by one of its columns, in either order; the list&apos;s header offers the same in its context menu</source>
        <translation>Ordenar la lista por una de sus columnas, en cualquier sentido; el menú contextual de la cabecera de la lista ofrece lo mismo</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Ordenado por %1, ascendente</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, descendente</translation>
    </message>
</context>
<context>
    <name>tessomir::table::AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Añadir planeta conocido</translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation>Planeta:</translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation>Desviaciones:</translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation>%1  %2  %3  (porcentaje del semirrango, de menor a mayor)</translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation>un número entero, en porcentaje</translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation>&amp;Valor conocido:</translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation>Aún no hay archivo de tabla. Aceptar lo crea, con este planeta como único registro:
%1</translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation>Aceptar añade este planeta al final del archivo de tabla:
%1</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsModel</name>
    <message>
        <source>Low</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation>Desviación 1</translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation>Desviación 2</translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation>Desviación 3</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Límite</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsPicture</name>
    <message>
        <source>The known planets around the planet shown</source>
        <translation>Los planetas conocidos alrededor del planeta mostrado</translation>
    </message>
    <message>
        <source>Distance in deviations from the planet shown</source>
        <translation>Distancia en desviaciones del planeta mostrado</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the record that gave the low; one letter</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the record that gave the average; one letter</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the record that gave the high; one letter</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>at least as close in every deviation</source>
        <translation>al menos tan cerca en cada desviación</translation>
    </message>
    <message>
        <source>at least as far</source>
        <translation>al menos tan lejos</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>No bracket: the planet lies outside the habitable range, or no result is shown yet.</source>
        <translation>Sin intervalo: el planeta está fuera del rango habitable, o aún no se muestra ningún resultado.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Registro %1: %2</translation>
    </message>
    <message>
        <source>at least as far in every deviation</source>
        <translation>al menos tan lejos en cada desviación</translation>
    </message>
    <message>
        <source>neither as close nor as far in every deviation</source>
        <translation>ni al menos tan cerca ni al menos tan lejos en cada desviación</translation>
    </message>
    <message>
        <source>Shown %1 times larger; 0 shows all</source>
        <translation>Mostrado %1 veces más grande; 0 muestra todo</translation>
    </message>
    <message>
        <source>%1 above %2: the known planets disagree</source>
        <translation>%1 sobre %2: los planetas conocidos se contradicen</translation>
    </message>
    <message>
        <source>%1; %2; distance %3</source>
        <translation>%1; %2; distancia %3</translation>
    </message>
    <message>
        <source>%1; gives the low</source>
        <translation>%1; da el mínimo</translation>
    </message>
    <message>
        <source>%1; gives the average</source>
        <translation>%1; da la media</translation>
    </message>
    <message>
        <source>%1; gives the high</source>
        <translation>%1; da el máximo</translation>
    </message>
    <message>
        <source>Known planets: %1; at least as close in every deviation: %2; at least as far: %3; neither: %4.</source>
        <translation>Planetas conocidos: %1; al menos tan cerca en cada desviación: %2; al menos tan lejos: %3; ninguno: %4.</translation>
    </message>
    <message>
        <source>The low lies above the high: the known planets disagree.</source>
        <translation>El mínimo queda por encima del máximo: los planetas conocidos se contradicen.</translation>
    </message>
    <message>
        <source>Arrow keys step from point to point, nearest first; Enter selects the record in the list; plus and minus show the planet&apos;s neighbourhood larger and smaller.</source>
        <translation>Las flechas van de punto en punto, el más cercano primero; Intro selecciona el registro en la lista; más y menos muestran el entorno del planeta más grande y más pequeño.</translation>
    </message>
    <message>
        <source>The known planets disagree: a planet at least as far from the centre in every deviation has a higher value (%1) than one at least as close (%2), so the low lies above the high. The picture in Known Planets rings these two records in purple.</source>
        <translation>Los planetas conocidos se contradicen: un planeta al menos tan lejos del centro en cada desviación tiene un valor mayor (%1) que uno al menos tan cerca (%2), así que el mínimo queda por encima del máximo. La imagen de Planetas conocidos rodea en morado esos dos registros.</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation>Planetas conocidos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation>&amp;Buscar valor:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation>El planeta conocido más cercano en desviaciones al planeta mostrado</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation>Ningún planeta conocido tiene el valor %1.</translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation>Eliminar planeta conocido</translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation>El planeta no se ha eliminado</translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation>Cambiar planeta conocido</translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation>El planeta no se ha cambiado</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>Known planets</source>
        <translation>Planetas conocidos</translation>
    </message>
    <message>
        <source>Clear the value to find</source>
        <translation>Borrar el valor que buscar</translation>
    </message>
    <message>
        <source>&amp;Go to Nearest</source>
        <translation>Ir al más &amp;cercano</translation>
    </message>
    <message>
        <source>Remove the selected known planets from the table file (Delete)</source>
        <translation>Eliminar los planetas conocidos seleccionados del archivo de tabla (Supr)</translation>
    </message>
    <message>
        <source>Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.</source>
        <translation>No es un número entero que quepa en una tabla: de %1 a %2, o hexadecimal tras $ o 0x.</translation>
    </message>
    <message>
        <source>The file was read again: the changes made before can no longer be undone.</source>
        <translation>Se ha vuelto a leer el archivo: los cambios hechos antes ya no se pueden deshacer.</translation>
    </message>
    <message>
        <source>The file changed on disk while you typed: its record is no longer as it was, so &quot;%1&quot; was not written.</source>
        <translation>El archivo ha cambiado en el disco mientras escribía: su registro ya no es como era, así que «%1» no se ha escrito.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Known Planets</source>
        <translation>
            <numerusform>Eliminar %n planeta conocido</numerusform>
            <numerusform>Eliminar %n planetas conocidos</numerusform>
        </translation>
    </message>
    <message>
        <source>

%1 of the %2 planets were removed before; Undo puts them back.</source>
        <translation>

Antes se eliminaron %1 de los %2 planetas; Deshacer los devuelve.</translation>
    </message>
    <message>
        <source>The planets were not removed</source>
        <translation>Los planetas no se han eliminado</translation>
    </message>
    <message>
        <source>An empty cell holds no number.</source>
        <translation>Una celda vacía no contiene ningún número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number a table holds.</source>
        <translation>«%1» no es un número que quepa en una tabla.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or 0x ($1F, 0x1F), as the table&apos;s file holds them.

The file is as it was.</source>
        <translation>%1 Escriba un número entero de %2 a %3, en decimal (-7) o en hexadecimal tras $ o 0x ($1F, 0x1F), como los guarda el archivo de tabla.

El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source> (no file there now)</source>
        <translation> (ahora no hay ningún archivo ahí)</translation>
    </message>
</context>
<context>
    <name>tessomir::tableinuse::TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Añadir planeta conocido</translation>
    </message>
    <message>
        <source>A change of %1 that was cut off (by a crash or a power failure) was undone: the table is as it was before it.</source>
        <translation>Se deshizo un cambio de %1 que quedó interrumpido (por un fallo o un corte de luz): la tabla está como antes de él.</translation>
    </message>
    <message>
        <source>%1 is named as a journal of %2, but you did not make it (its owner is %3): it was left alone, not applied, and the table is shown as it is on the disk.</source>
        <translation>%1 tiene el nombre de un diario de %2, pero no lo creó usted (su propietario es %3): no se ha aplicado ni tocado, y la tabla se muestra tal como está en el disco.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and what it kept to undo it did not fit the table, so it was not applied; it was set aside as %2.</source>
        <translation>Un cambio de %1 quedó interrumpido, y lo que guardó para deshacerlo no correspondía a la tabla, así que no se aplicó; se apartó como %2.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as it was before that change, and is undone on the disk when someone who may write it opens it here.</source>
        <translation>Un cambio de %1 quedó interrumpido y no tiene permiso para escribir la tabla y deshacerlo: se muestra como estaba antes de ese cambio, y se restaura en el disco cuando alguien con permiso de escritura la abra aquí.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as that change left it, until someone who may write it opens it here.</source>
        <translation>Un cambio de %1 quedó interrumpido y no tiene permiso para escribir la tabla y deshacerlo: se muestra tal como la dejó ese cambio, hasta que alguien con permiso de escritura la abra aquí.</translation>
    </message>
</context>
</TS>
