<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KnownPlanetsModel</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected known planet from the table file (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessomir %1

%2

%3

Released under the MIT licence.

Reports and comments:
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Low</source>
        <extracomment>Header over the low bounds of the habitable range; at most 5 characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hab</source>
        <extracomment>Short for habitable, between the two headers Low and High; at most 4 characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Header over the high bounds of the habitable range; at most 5 characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grav:</source>
        <comment>gravity</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp:</source>
        <comment>temperature</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad:</source>
        <comment>radiation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
