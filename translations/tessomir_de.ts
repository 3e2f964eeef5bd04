<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation>Das System meldete einen Fehler.</translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation>Das System meldete: %1 (Fehler %2).</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahl</translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation>Die Datei enthält mehr Datensätze, als die Tabelle aufnehmen kann (%1); der Rest wurde übergangen</translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation>Die Datei ist beim Lesen gewachsen; das Hinzugekommene wurde nicht geladen</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation>Es gibt keine Datei dieses Namens. So bekommt Tessomir eine Tabelle:
- Tessomir in dem Ordner starten, der planets.dta enthält,
- oder beim Start den Pfad der Tabelle angeben: tessomir DATEI,
- oder im Kontextmenü des Fensters „Tabelle öffnen…“ (Strg+O) wählen oder die Datei auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation>Das ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation>Der Name ist für das Dateisystem zu lang.</translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation>Ein Teil des Pfades, der ein Ordner sein sollte, ist eine Datei.</translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation>Ein Ordner auf dem Weg dorthin existiert nicht.</translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation>Es sind zu viele Dateien geöffnet, um noch eine zu öffnen. Schließen Sie einige Programme oder Fenster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation>Sie dürfen sie nicht lesen: Das erlauben die Berechtigungen der Datei oder eines Ordners auf dem Weg dorthin nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation>
Jede Zeile enthält einen Datensatz: vier ganze Zahlen, durch Leerzeichen getrennt, etwa 90 5 10 20.</translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation>Das ist ein Ordner, keine Datei: Wählen Sie die Tabellendatei darin.</translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation>Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; so etwas liest Tessomir nicht.</translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet, das gerade in sie schreibt. Versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation>Eine Tabelle fasst höchstens %1 Datensätze; entfernen Sie Datensätze oder teilen Sie die Datei.</translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Die Datei ist schreibgeschützt: Berechtigungen, Schreibschutz-Attribut oder Dateisystem lassen kein Schreiben zu.</translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation>Ein anderes Programm hat in die Datei geschrieben, während Tessomir sie las; die hinzugefügten Datensätze wurden nicht geladen. Laden Sie die Tabelle neu (F5), wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation>Datei: %1

%2</translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation>

Mit Tessomir kam eine Beispieltabelle: %1</translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation>

Die verwendete Tabelle bleibt: %1</translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation>fügen Sie den Planeten erneut hinzu</translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation>nehmen Sie die Änderung erneut vor</translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation>Die Tabellendatei lässt sich so, wie sie ist, nicht als Tabelle lesen%1. Korrigieren Sie sie, laden Sie sie neu (F5), danach %2.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Die Tabelle ist schreibgeschützt: Berechtigungen, Schreibschutz-Attribut oder Dateisystem lassen kein Schreiben zu.</translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation>Ein anderes Tessomir ändert gerade die Tabelle. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation>
            <numerusform>Die Tabelle enthält bereits %n Datensatz; mehr fasst eine Tabelle nicht.</numerusform>
            <numerusform>Die Tabelle enthält bereits %n Datensätze; mehr fasst eine Tabelle nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation>Der letzte Datensatz der Datei hat weniger als vier Zahlen, und die Zahlen des neuen Planeten würden ihn vervollständigen. Vervollständigen oder entfernen Sie diesen letzten Datensatz in einem Editor und fügen Sie den Planeten dann erneut hinzu.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation>Die Datei ist UTF-16-Text, der mit einem halben Zeichen endet. Speichern Sie sie in einem Editor neu, danach %1.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation>Die Datei hat sich auf der Festplatte geändert, seit Tessomir sie gelesen hat, und das erneute Lesen schlug fehl (%1). Die verwendete Tabelle bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation>Die Datei hat sich auf der Festplatte geändert, seit Tessomir sie gelesen hat, und wurde daher neu gelesen. Prüfen Sie die Spanne und fügen Sie den Planeten erneut hinzu, falls er noch fehlt.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation>Die Datei hat sich auf der Festplatte geändert, seit Tessomir sie gelesen hat, und wurde daher neu gelesen. Prüfen Sie ihre Datensätze und nehmen Sie die Änderung erneut vor, falls sie noch nötig ist.</translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation>Sie dürfen nicht in den Ordner der Tabelle schreiben.</translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation>%1 konnte nicht geschrieben werden%2.</translation>
    </message>
    <message>
        <source>The new record</source>
        <translation>Der neue Datensatz</translation>
    </message>
    <message>
        <source>The change</source>
        <translation>Die Änderung</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation>Beim Zurücklesen enthielt die neue Datei nicht die alten Datensätze und den neuen; sie wurde daher nicht eingesetzt.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation>Beim Zurücklesen enthielt die neue Datei nicht die alten Datensätze mit der Änderung; sie wurde daher nicht eingesetzt.</translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation>Mit %1 würde der Anfang der Datei als andere Kodierung gelesen: Er enthält Nullbytes neben den Zeichen, wie UTF-16. Speichern Sie die Datei in einem Editor als reinen Text oder UTF-8, danach %2.</translation>
    </message>
    <message>
        <source>the new record</source>
        <translation>dem neuen Datensatz</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>der Änderung</translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation>Die Datei enthält an dieser Stelle keinen Datensatz.</translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation>Datei: %1

%2%3</translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation>

Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>import the planets again</source>
        <translation>importieren Sie die Planeten erneut</translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the imported planets&apos; numbers would complete it. Finish or remove that last record in an editor, then import the planets again.</source>
        <translation>Der letzte Datensatz der Datei hat weniger als vier Zahlen, und die Zahlen der importierten Planeten würden ihn vervollständigen. Vervollständigen oder entfernen Sie diesen letzten Datensatz in einem Editor und importieren Sie die Planeten dann erneut.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Import the planets again: what is known by now is passed over.</source>
        <translation>Die Datei hat sich auf der Festplatte geändert, seit Tessomir sie gelesen hat, und wurde daher neu gelesen. Importieren Sie die Planeten erneut: Was inzwischen bekannt ist, wird übergangen.</translation>
    </message>
    <message>
        <source>The imported records could not be written%1.</source>
        <translation>Die importierten Datensätze konnten nicht geschrieben werden%1.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the imported ones, so it was not put in place.</source>
        <translation>Beim Zurücklesen enthielt die neue Datei nicht die alten Datensätze und die importierten; sie wurde daher nicht eingesetzt.</translation>
    </message>
    <message>
        <source>the imported records</source>
        <translation>den importierten Datensätzen</translation>
    </message>
    <message>
        <source>File: %1

There is no file of that name.</source>
        <translation>Datei: %1

Es gibt keine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>

Nothing was imported; the table in use is as it was: %1</source>
        <translation>

Es wurde nichts importiert; die verwendete Tabelle ist unverändert: %1</translation>
    </message>
    <message>
        <source>File: %1

The table holds %2 records; with the %3 to add it would hold %4, more than the %5 a table can. Remove records from it, or import a smaller file.

The file is as it was.</source>
        <translation>Datei: %1

Die Tabelle enthält %2 Datensätze; mit den %3 hinzuzufügenden wären es %4, mehr als die %5, die eine Tabelle fassen kann. Entfernen Sie Datensätze aus ihr oder importieren Sie eine kleinere Datei.

Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>

The history of changes was cleared: the changes made before can no longer be undone or made again.</source>
        <translation>

Der Verlauf der Änderungen wurde geleert: Die Änderungen davor lassen sich nicht mehr rückgängig machen oder wiederholen.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read or wrote it, so nothing was written: the file is as that program left it. It has been read again, and the list shows it so.</source>
        <translation>Ein anderes Programm hat die Datei geändert, seit Tessomir sie zuletzt gelesen oder geschrieben hat, daher wurde nichts geschrieben: Die Datei ist so, wie jenes Programm sie hinterlassen hat. Sie wurde neu gelesen, und die Liste zeigt sie so.</translation>
    </message>
    <message>
        <source>The file is gone: it was deleted, moved or renamed since Tessomir last read it. Nothing was written. The list shows the records last read from it until a file of that name is back.</source>
        <translation>Die Datei ist fort: Sie wurde gelöscht, verschoben oder umbenannt, seit Tessomir sie zuletzt gelesen hat. Nichts wurde geschrieben. Die Liste zeigt die zuletzt daraus gelesenen Datensätze, bis wieder eine Datei dieses Namens da ist.</translation>
    </message>
    <message>
        <source>a folder now has its name.</source>
        <translation>Ein Ordner trägt jetzt ihren Namen.</translation>
    </message>
    <message>
        <source>a device, a pipe or a socket now has its name.</source>
        <translation>Ein Gerät, eine Pipe oder ein Socket trägt jetzt ihren Namen.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read it, and it cannot be read as a table now: %1 Nothing was written. The list shows the records last read from it.</source>
        <translation>Ein anderes Programm hat die Datei geändert, seit Tessomir sie zuletzt gelesen hat, und sie lässt sich jetzt nicht als Tabelle lesen: %1 Nichts wurde geschrieben. Die Liste zeigt die zuletzt daraus gelesenen Datensätze.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Import Known Planets…</source>
        <translation>Bekannte Planeten importieren…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Add the known planets of another table file to this one, as one change</source>
        <translation>Die bekannten Planeten einer anderen Tabellendatei in einer einzigen Änderung zu dieser hinzufügen</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <translation>Bekannte Planeten importieren</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <comment>the change, as Undo and Redo name it</comment>
        <translation>Bekannte Planeten importieren</translation>
    </message>
    <message>
        <source>The planets were not imported</source>
        <translation>Die Planeten wurden nicht importiert</translation>
    </message>
    <message>
        <source>The table already knows these planets&apos; deviations with another value. Check those whose imported value you want added too; the others are passed over.</source>
        <translation>Für die Abweichungen dieser Planeten kennt die Tabelle bereits einen anderen Wert. Haken Sie die an, deren importierten Wert Sie trotzdem hinzufügen möchten; die übrigen werden übergangen.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Deviations</source>
        <translation>Abweichungen</translation>
    </message>
    <message>
        <source>In the table</source>
        <translation>In der Tabelle</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>%1 (earlier in the file)</source>
        <translation>%1 (weiter oben in der Datei)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>%1 added, %2 already known, %3 with another value passed over</source>
        <translation>%1 hinzugefügt, %2 bereits bekannt, %3 mit anderem Wert übergangen</translation>
    </message>
    <message>
        <source>Planets with another value</source>
        <translation>Planeten mit anderem Wert</translation>
    </message>
    <message>
        <source>Add %1 with the value %2</source>
        <comment>deviations, then the imported value</comment>
        <translation>%1 mit dem Wert %2 hinzufügen</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation>Schätzt den Wert eines Planeten in Prozent für einen bewohnbaren Bereich von Schwerkraft, Temperatur und Strahlung und ordnet ihn in eine Spanne bekannter Werte aus einer Planetentabelle ein.</translation>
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

Veröffentlicht unter der MIT-Lizenz.

Fehlerberichte und Anmerkungen:
%4</translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation>

Enthält Qt %1 (https://www.qt.io), statisch gelinkt, unter der GNU LGPL 3.</translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Import Known Planets… adds the records of a table someone sent you that yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation>„Bekannten Planeten hinzufügen…“ (Einfg) im Kontextmenü des Fensters fügt den angezeigten Planeten mit dem Wert, den Sie von ihm kennen, der Tabellendatei hinzu und bezieht ihn sofort in die Spanne ein. „Bekannte Planeten…“ (Strg+K) listet die Datensätze der Tabelle auf und hebt die hervor, die die Spanne ergeben haben. „Bekannte Planeten importieren…“ übernimmt aus einer Tabelle, die Ihnen jemand geschickt hat, die Datensätze, die Ihrer fehlen, in einer einzigen Änderung, die sich rückgängig machen lässt. Lassen Sie den Mauszeiger auf der Spanne ruhen, um die bekannten Planeten zu sehen, die sie ergeben haben, und auf „unter null“ für den Parameter außerhalb seines Bereichs.</translation>
    </message>
    <message>
        <source>Keep as Candidate… (Ctrl+T) keeps the planet shown to compare with others: Candidates… (Ctrl+Shift+T) ranks them side by side, worked out again when the range or the table changes. Known Planets… also draws the known planets around the planet shown.</source>
        <translation>„Als Kandidat behalten…“ (Strg+T) behält den gezeigten Planeten zum Vergleich mit anderen: „Kandidaten…“ (Strg+Umschalt+T) stellt sie nebeneinander und ordnet sie, neu berechnet, sobald sich der Bereich oder die Tabelle ändert. „Bekannte Planeten…“ zeichnet auch die bekannten Planeten um den gezeigten Planeten.</translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation>Wert: unter null</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation>Wert: %1</translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation>Schätzwert:%1</translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation>Tabelle: %1
</translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation>%1, dann: %2</translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation>Nicht geladen: %1
</translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation>Die Grenzen stammen aus einem leeren Datensatz: 0&lt;0&lt;0.</translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation>Die Grenzen stammen allein aus dem ersten Datensatz der Datei.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation>%1, nicht in der Datei</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>Datensatz %1: %2</translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation>Min %1 vom bekannten Planeten (%2)</translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation>Min %1: Kein bekannter Planet liegt in jeder Abweichung so weit außen; 0 ist die Grenze</translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation>Mittel %1: nächster bekannter Planet (%2)</translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation>Mittel %1: Kein bekannter Planet liegt in der Nähe</translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation>, auf Max begrenzt</translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation>, auf Min angehoben</translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation>Max %1 vom bekannten Planeten (%2)</translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation>Max %1: Kein bekannter Planet liegt in jeder Abweichung so nah; 100 ist die Grenze</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Schwerkraft</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation>Strahlung</translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation>%1: Der Bereich %2 bis %3 hat keine Breite.</translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs %3 bis %4.</translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation>%1: Die untere Grenze %2 liegt über der oberen Grenze %3.</translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation>Noch kein Ergebnis: Bewegen Sie zuerst einen Schieberegler oder verlassen Sie ein Feld.</translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation>Nicht, solange das Ergebnis „Wert: unter null“ lautet: Nur ein Planet innerhalb des bewohnbaren Bereichs hat Abweichungen, die sich festhalten lassen.</translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation>Den angezeigten Planeten mit seinem bekannten Wert der Tabellendatei hinzufügen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Low</source>
        <extracomment>Header over the low bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hab</source>
        <extracomment>Short for habitable, between the two headers Low and High; at most 4 characters</extracomment>
        <translation>Hab</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Header over the high bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Max</translation>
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
        <translation>Str.:</translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation>Min Mittel Max</translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Mitwirkende:</translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation>Formeln ermittelt von:</translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation>drei hier nicht genannten Personen,</translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation>im März 1998; Programm von Tessomir.</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Vielen Dank.</translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation>Schwerkraft, untere Grenze</translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation>Schwerkraft, obere Grenze</translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation>Temperatur, untere Grenze</translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation>Temperatur, obere Grenze</translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation>Strahlung, untere Grenze</translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation>Strahlung, obere Grenze</translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation>Schwerkraft des Planeten</translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation>Temperatur des Planeten</translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation>Strahlung des Planeten</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation>Die Änderung wurde nicht rückgängig gemacht</translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation>Die Änderung wurde nicht wiederholt</translation>
    </message>
    <message>
        <source>The change was only partly undone</source>
        <translation>Die Änderung wurde nur teilweise rückgängig gemacht</translation>
    </message>
    <message>
        <source>The change was only partly made again</source>
        <translation>Die Änderung wurde nur teilweise wiederholt</translation>
    </message>
</context>
<context>
    <name>tessomir::TForm1</name>
    <message>
        <source>Open Table…</source>
        <translation>Tabelle öffnen…</translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation>Tabelle neu laden</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation>Bekannten Planeten hinzufügen…</translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation>Bekannte Planeten…</translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation>Standardbereich wiederherstellen</translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation>Über Tessomir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Tabelle öffnen</translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation>Referenztabellen (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation>Der Planet wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Keep as Candidate…</source>
        <translation>Als Kandidat behalten…</translation>
    </message>
    <message>
        <source>Candidates…</source>
        <translation>Kandidaten…</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesModel</name>
    <message>
        <source>Low</source>
        <comment>the bracket&apos;s low value</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <comment>the bracket&apos;s average value</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <comment>the bracket&apos;s high value</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>below Zero</source>
        <comment>outside the habitable range</comment>
        <translation>unter null</translation>
    </message>
    <message>
        <source>No known planet gives this bound; 0 and 100 are the limits.</source>
        <translation>Kein bekannter Planet gibt diese Grenze; 0 und 100 sind die Schranken.</translation>
    </message>
    <message>
        <source>Double-click or press Enter to put the sliders to this planet; F2 to rename it.</source>
        <translation>Doppelklick oder Eingabetaste stellt die Schieberegler auf diesen Planeten; F2 benennt ihn um.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Str</translation>
    </message>
    <message>
        <source>Estimate %</source>
        <translation>Schätzung %</translation>
    </message>
    <message>
        <source>No known planet</source>
        <translation>Kein bekannter Planet</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Candidates</source>
        <translation>
            <numerusform>%n Kandidaten entfernen</numerusform>
            <numerusform>%n Kandidaten entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Another Tessomir window removed &quot;%1&quot; since: it stays removed.</source>
        <translation>Ein anderes Tessomir-Fenster hat „%1“ inzwischen entfernt: Der Kandidat bleibt entfernt.</translation>
    </message>
    <message>
        <source>Another Tessomir window renamed &quot;%1&quot; to &quot;%2&quot; since: it stays so.</source>
        <translation>Ein anderes Tessomir-Fenster hat „%1“ inzwischen in „%2“ umbenannt: Der Name bleibt so.</translation>
    </message>
    <message>
        <source>Gravity (g)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Schwerkraft (g)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Radiation (mr)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Strahlung (mr)</translation>
    </message>
    <message>
        <source>Estimate (%)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Schätzung (%)</translation>
    </message>
    <message>
        <source>In range</source>
        <comment>a column title in a spreadsheet: yes or no</comment>
        <translation>Im Bereich</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>in range</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <comment>in range</comment>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesWindow</name>
    <message>
        <source>Candidates</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>&amp;Put on Sliders</source>
        <translation>Auf die &amp;Regler</translation>
    </message>
    <message>
        <source>Put the sliders to the selected candidate (Enter)</source>
        <translation>Die Schieberegler auf den gewählten Kandidaten stellen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected candidate (F2)</source>
        <translation>Den gewählten Kandidaten umbenennen (F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected candidates (Delete)</source>
        <translation>Die gewählten Kandidaten entfernen (Entf)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows as columns for a spreadsheet (Ctrl+C)</source>
        <translation>Die gewählten Zeilen als Spalten für eine Tabellenkalkulation kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Save every candidate as a CSV file</source>
        <translation>Alle Kandidaten als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Export Candidates</source>
        <translation>Kandidaten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>candidates.csv</source>
        <translation>kandidaten.csv</translation>
    </message>
    <message>
        <source>The candidates were not exported</source>
        <translation>Die Kandidaten wurden nicht exportiert</translation>
    </message>
    <message>
        <source>No candidates yet: keep the planet shown with Keep as Candidate (Ctrl+T) in the main window&apos;s menu.</source>
        <translation>Noch keine Kandidaten: Behalten Sie den gezeigten Planeten mit „Als Kandidat behalten“ (Strg+T) im Menü des Hauptfensters.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates</source>
        <translation>
            <numerusform>%n Kandidat</numerusform>
            <numerusform>%n Kandidaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep as Candidate</source>
        <translation>Als Kandidat behalten</translation>
    </message>
    <message>
        <source>Name of this candidate:</source>
        <translation>Name dieses Kandidaten:</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 Kandidat</translation>
    </message>
</context>
<context>
    <name>tessomir::lists::ListActions</name>
    <message>
        <source>&amp;Sort</source>
        <translation>Sor&amp;tieren</translation>
    </message>
    <message>
        <source>Sort the list by one of its columns, in either order; the list&apos;s header offers the same in its context menu</source>
        <translation>Die Liste nach einer ihrer Spalten sortieren, auf- oder absteigend; das Kontextmenü der Spaltenköpfe bietet dasselbe</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Sortiert nach %1, aufsteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Sortiert nach %1, absteigend</translation>
    </message>
</context>
<context>
    <name>tessomir::table::AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Bekannten Planeten hinzufügen</translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation>Planet:</translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation>Abweichungen:</translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation>%1  %2  %3  (Prozent der halben Spanne, kleinste zuerst)</translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation>eine ganze Zahl, in Prozent</translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation>Bekannter &amp;Wert:</translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation>Es gibt noch keine Tabellendatei. OK legt sie an, mit diesem Planeten als einzigem Datensatz:
%1</translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation>OK fügt diesen Planeten am Ende der Tabellendatei an:
%1</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsModel</name>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation>Abweichung 1</translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation>Abweichung 2</translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation>Abweichung 3</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Grenze</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsPicture</name>
    <message>
        <source>The known planets around the planet shown</source>
        <translation>Die bekannten Planeten um den gezeigten Planeten</translation>
    </message>
    <message>
        <source>Distance in deviations from the planet shown</source>
        <translation>Abstand in Abweichungen vom gezeigten Planeten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the record that gave the low; one letter</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the record that gave the average; one letter</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the record that gave the high; one letter</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>at least as close in every deviation</source>
        <translation>in jeder Abweichung mindestens so nah</translation>
    </message>
    <message>
        <source>at least as far</source>
        <translation>mindestens so fern</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>weder noch</translation>
    </message>
    <message>
        <source>No bracket: the planet lies outside the habitable range, or no result is shown yet.</source>
        <translation>Keine Spanne: Der Planet liegt außerhalb des bewohnbaren Bereichs, oder es wird noch kein Ergebnis gezeigt.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Datensatz %1: %2</translation>
    </message>
    <message>
        <source>at least as far in every deviation</source>
        <translation>in jeder Abweichung mindestens so fern</translation>
    </message>
    <message>
        <source>neither as close nor as far in every deviation</source>
        <translation>weder in jeder Abweichung mindestens so nah noch mindestens so fern</translation>
    </message>
    <message>
        <source>Shown %1 times larger; 0 shows all</source>
        <translation>%1-mal größer gezeigt; 0 zeigt alles</translation>
    </message>
    <message>
        <source>%1 above %2: the known planets disagree</source>
        <translation>%1 über %2: Die bekannten Planeten widersprechen sich</translation>
    </message>
    <message>
        <source>%1; %2; distance %3</source>
        <translation>%1; %2; Abstand %3</translation>
    </message>
    <message>
        <source>%1; gives the low</source>
        <translation>%1; ergibt das Minimum</translation>
    </message>
    <message>
        <source>%1; gives the average</source>
        <translation>%1; ergibt den Mittelwert</translation>
    </message>
    <message>
        <source>%1; gives the high</source>
        <translation>%1; ergibt das Maximum</translation>
    </message>
    <message>
        <source>Known planets: %1; at least as close in every deviation: %2; at least as far: %3; neither: %4.</source>
        <translation>Bekannte Planeten: %1; in jeder Abweichung mindestens so nah: %2; mindestens so fern: %3; weder noch: %4.</translation>
    </message>
    <message>
        <source>The low lies above the high: the known planets disagree.</source>
        <translation>Das Minimum liegt über dem Maximum: Die bekannten Planeten widersprechen sich.</translation>
    </message>
    <message>
        <source>Arrow keys step from point to point, nearest first; Enter selects the record in the list; plus and minus show the planet&apos;s neighbourhood larger and smaller.</source>
        <translation>Die Pfeiltasten gehen von Punkt zu Punkt, den nächsten zuerst; Enter wählt den Datensatz in der Liste; Plus und Minus zeigen die Umgebung des Planeten größer und kleiner.</translation>
    </message>
    <message>
        <source>The known planets disagree: a planet at least as far from the centre in every deviation has a higher value (%1) than one at least as close (%2), so the low lies above the high. The picture in Known Planets rings these two records in purple.</source>
        <translation>Die bekannten Planeten widersprechen sich: Ein Planet, der in jeder Abweichung mindestens so weit vom Zentrum liegt, hat einen höheren Wert (%1) als einer, der mindestens so nah liegt (%2); darum liegt das Minimum über dem Maximum. Das Bild unter „Bekannte Planeten“ kreist diese beiden Datensätze violett ein.</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation>Bekannte Planeten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation>Wert &amp;suchen:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation>Der bekannte Planet, der dem angezeigten in den Abweichungen am nächsten liegt</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation>Kein bekannter Planet hat den Wert %1.</translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation>Bekannten Planeten entfernen</translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation>Der Planet wurde nicht entfernt</translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation>Bekannten Planeten ändern</translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation>Der Planet wurde nicht geändert</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Known planets</source>
        <translation>Bekannte Planeten</translation>
    </message>
    <message>
        <source>Clear the value to find</source>
        <translation>Den zu suchenden Wert löschen</translation>
    </message>
    <message>
        <source>&amp;Go to Nearest</source>
        <translation>Zum &amp;Nächsten</translation>
    </message>
    <message>
        <source>Remove the selected known planets from the table file (Delete)</source>
        <translation>Die gewählten bekannten Planeten aus der Tabellendatei entfernen (Entf)</translation>
    </message>
    <message>
        <source>Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.</source>
        <translation>Keine ganze Zahl, die eine Tabelle fasst: von %1 bis %2, oder hexadezimal nach $ oder 0x.</translation>
    </message>
    <message>
        <source>The file was read again: the changes made before can no longer be undone.</source>
        <translation>Die Datei wurde neu gelesen: Die Änderungen davor lassen sich nicht mehr rückgängig machen.</translation>
    </message>
    <message>
        <source>The file changed on disk while you typed: its record is no longer as it was, so &quot;%1&quot; was not written.</source>
        <translation>Die Datei hat sich auf dem Datenträger geändert, während Sie tippten: Ihr Datensatz ist nicht mehr, wie er war, daher wurde „%1“ nicht geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Known Planets</source>
        <translation>
            <numerusform>%n bekannten Planeten entfernen</numerusform>
            <numerusform>%n bekannte Planeten entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>

%1 of the %2 planets were removed before; Undo puts them back.</source>
        <translation>

%1 der %2 Planeten wurden zuvor entfernt; Rückgängig bringt sie zurück.</translation>
    </message>
    <message>
        <source>The planets were not removed</source>
        <translation>Die Planeten wurden nicht entfernt</translation>
    </message>
    <message>
        <source>An empty cell holds no number.</source>
        <translation>Eine leere Zelle enthält keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number a table holds.</source>
        <translation>„%1“ ist keine Zahl, die eine Tabelle fasst.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or 0x ($1F, 0x1F), as the table&apos;s file holds them.

The file is as it was.</source>
        <translation>%1 Geben Sie eine ganze Zahl von %2 bis %3 ein, dezimal (-7) oder hexadezimal nach $ oder 0x ($1F, 0x1F), wie die Tabellendatei sie enthält.

Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source> (no file there now)</source>
        <translation> (dort ist jetzt keine Datei)</translation>
    </message>
</context>
<context>
    <name>tessomir::tableinuse::TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Bekannten Planeten hinzufügen</translation>
    </message>
    <message>
        <source>A change of %1 that was cut off (by a crash or a power failure) was undone: the table is as it was before it.</source>
        <translation>Eine abgebrochene Änderung an %1 (durch einen Absturz oder einen Stromausfall) wurde rückgängig gemacht: Die Tabelle ist wieder wie vor dieser Änderung.</translation>
    </message>
    <message>
        <source>%1 is named as a journal of %2, but you did not make it (its owner is %3): it was left alone, not applied, and the table is shown as it is on the disk.</source>
        <translation>%1 trägt den Namen eines Journals von %2, wurde aber nicht von Ihnen angelegt (Eigentümer ist %3): Es wurde nicht angewendet und unverändert gelassen, und die Tabelle wird so gezeigt, wie sie auf der Festplatte steht.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and what it kept to undo it did not fit the table, so it was not applied; it was set aside as %2.</source>
        <translation>Eine Änderung an %1 wurde abgebrochen, und was zu ihrem Rückgängigmachen aufbewahrt wurde, passte nicht zur Tabelle; es wurde daher nicht angewendet, sondern als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as it was before that change, and is undone on the disk when someone who may write it opens it here.</source>
        <translation>Eine Änderung an %1 wurde abgebrochen, und Sie dürfen die Tabelle nicht schreiben, um sie rückgängig zu machen: Sie wird so gezeigt, wie sie vor dieser Änderung war, und auf der Festplatte wiederhergestellt, sobald jemand, der sie schreiben darf, sie hier öffnet.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as that change left it, until someone who may write it opens it here.</source>
        <translation>Eine Änderung an %1 wurde abgebrochen, und Sie dürfen die Tabelle nicht schreiben, um sie rückgängig zu machen: Sie wird so gezeigt, wie diese Änderung sie hinterlassen hat, bis jemand, der sie schreiben darf, sie hier öffnet.</translation>
    </message>
</context>
</TS>
