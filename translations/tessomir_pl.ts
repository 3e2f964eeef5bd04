<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation>System zgłosił błąd.</translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation>System zgłosił: %1 (błąd %2).</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation>Plik zawiera więcej rekordów, niż mieści tabela (%1); pozostałe pominięto</translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation>Plik powiększył się podczas odczytu; dopisanej części nie wczytano</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation>Błąd we/wy %1</translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation>Nie ma pliku o tej nazwie. Aby dać programowi Tessomir tabelę:
- uruchom Tessomir w folderze, w którym jest planets.dta,
- albo podaj ścieżkę tabeli przy uruchamianiu: tessomir PLIK,
- albo wybierz „Otwórz tabelę…” (Ctrl+O) z menu kontekstowego okna lub upuść plik na okno.</translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation>To nie jest prawidłowa nazwa pliku.</translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation>Nazwa jest za długa dla systemu plików.</translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation>Część ścieżki, która powinna być folderem, jest plikiem.</translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation>Jeden z folderów na ścieżce do niego nie istnieje.</translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation>Otwartych jest zbyt wiele plików, by otworzyć kolejny. Zamknij kilka programów lub okien i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation>Nie możesz go odczytać: nie pozwalają na to jego uprawnienia albo uprawnienia jednego z folderów na ścieżce.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation>„%1” nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation>
Każdy wiersz zawiera jeden rekord: cztery liczby całkowite oddzielone odstępami, np. 90 5 10 20.</translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation>To jest folder, a nie plik: wybierz plik tabeli w nim.</translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation>To nie jest zwykły plik, lecz urządzenie, potok lub gniazdo, których Tessomir nie czyta.</translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation>Plik jest używany przez inny program, który właśnie go zapisuje. Spróbuj ponownie, gdy ten program skończy.</translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation>Największa liczba rekordów w tabeli to %1; usuń rekordy lub podziel plik.</translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Plik jest tylko do odczytu: zapis uniemożliwiają jego uprawnienia, atrybut „tylko do odczytu” lub system plików.</translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation>Inny program pisał do pliku, gdy Tessomir go czytał; dopisane przez niego rekordy nie zostały wczytane. Wczytaj tabelę ponownie (F5), gdy ten program skończy.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation>Plik: %1

%2</translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation>

Z programem Tessomir dostarczono przykładową tabelę: %1</translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation>

Pozostaje używana tabela: %1</translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation>dodaj planetę ponownie</translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation>wprowadź zmianę ponownie</translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation>Pliku tabeli w obecnej postaci nie da się odczytać jako tabeli%1. Popraw go, wczytaj ponownie (F5), a potem %2.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Tabela jest tylko do odczytu: zapis uniemożliwiają jej uprawnienia, atrybut „tylko do odczytu” lub system plików.</translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation>Inny Tessomir właśnie zmienia tabelę. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation>
            <numerusform>Tabela zawiera już %n rekord — więcej tabela nie pomieści.</numerusform>
            <numerusform>Tabela zawiera już %n rekordy — więcej tabela nie pomieści.</numerusform>
            <numerusform>Tabela zawiera już %n rekordów — więcej tabela nie pomieści.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation>Ostatni rekord pliku ma mniej niż cztery liczby, a liczby nowej planety by go uzupełniły. Uzupełnij lub usuń ten ostatni rekord w edytorze, a potem dodaj planetę ponownie.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation>Plik to tekst UTF-16 kończący się połową znaku. Zapisz go ponownie w edytorze, a potem %1.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation>Plik na dysku zmienił się, odkąd Tessomir go odczytał, a ponowny odczyt się nie powiódł (%1). Używana tabela pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation>Plik na dysku zmienił się, odkąd Tessomir go odczytał, więc wczytano go ponownie. Sprawdź przedział, a potem dodaj planetę ponownie, jeśli nadal jej brakuje.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation>Plik na dysku zmienił się, odkąd Tessomir go odczytał, więc wczytano go ponownie. Przejrzyj jego rekordy, a potem wprowadź zmianę ponownie, jeśli nadal jest potrzebna.</translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation>Nie masz prawa zapisu w folderze tabeli.</translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation>Nie udało się zapisać %1%2.</translation>
    </message>
    <message>
        <source>The new record</source>
        <translation>nowego rekordu</translation>
    </message>
    <message>
        <source>The change</source>
        <translation>zmiany</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation>Po odczytaniu nowy plik nie zawierał starych rekordów wraz z nowym, więc nie został wstawiony na miejsce starego.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation>Po odczytaniu nowy plik nie zawierał starych rekordów ze zmianą, więc nie został wstawiony na miejsce starego.</translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation>Z %1 początek pliku byłby odczytany jako inne kodowanie: zawiera on bajty zerowe obok znaków, jak UTF-16. Zapisz go w edytorze jako zwykły tekst lub UTF-8, a potem %2.</translation>
    </message>
    <message>
        <source>the new record</source>
        <translation>nowym rekordem</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>zmianą</translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation>Plik nie zawiera rekordu w tym miejscu.</translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation>Plik: %1

%2%3</translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation>

Plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>import the planets again</source>
        <translation>zaimportuj planety ponownie</translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the imported planets&apos; numbers would complete it. Finish or remove that last record in an editor, then import the planets again.</source>
        <translation>Ostatni rekord pliku ma mniej niż cztery liczby, a liczby importowanych planet by go uzupełniły. Uzupełnij lub usuń ten ostatni rekord w edytorze, a potem zaimportuj planety ponownie.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Import the planets again: what is known by now is passed over.</source>
        <translation>Plik na dysku zmienił się, odkąd Tessomir go odczytał, więc wczytano go ponownie. Zaimportuj planety ponownie: to, co jest już znane, zostanie pominięte.</translation>
    </message>
    <message>
        <source>The imported records could not be written%1.</source>
        <translation>Nie udało się zapisać zaimportowanych rekordów%1.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the imported ones, so it was not put in place.</source>
        <translation>Po odczytaniu nowy plik nie zawierał starych rekordów wraz z zaimportowanymi, więc nie został wstawiony na miejsce starego.</translation>
    </message>
    <message>
        <source>the imported records</source>
        <translation>zaimportowanymi rekordami</translation>
    </message>
    <message>
        <source>File: %1

There is no file of that name.</source>
        <translation>Plik: %1

Nie ma pliku o tej nazwie.</translation>
    </message>
    <message>
        <source>

Nothing was imported; the table in use is as it was: %1</source>
        <translation>

Niczego nie zaimportowano; używana tabela pozostała bez zmian: %1</translation>
    </message>
    <message>
        <source>File: %1

The table holds %2 records; with the %3 to add it would hold %4, more than the %5 a table can. Remove records from it, or import a smaller file.

The file is as it was.</source>
        <translation>Plik: %1

Liczba rekordów w tabeli: %2; z dodawanymi (%3) byłoby ich %4, a tabela mieści najwyżej %5. Usuń z niej rekordy lub zaimportuj mniejszy plik.

Plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>

The history of changes was cleared: the changes made before can no longer be undone or made again.</source>
        <translation>

Historia zmian została wyczyszczona: wcześniejszych zmian nie można już cofnąć ani ponowić.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read or wrote it, so nothing was written: the file is as that program left it. It has been read again, and the list shows it so.</source>
        <translation>Inny program zmienił plik, odkąd Tessomir ostatnio go odczytał lub zapisał, więc nic nie zapisano: plik jest taki, jakim zostawił go tamten program. Odczytano go ponownie i lista pokazuje go w tej postaci.</translation>
    </message>
    <message>
        <source>The file is gone: it was deleted, moved or renamed since Tessomir last read it. Nothing was written. The list shows the records last read from it until a file of that name is back.</source>
        <translation>Pliku już nie ma: został usunięty, przeniesiony lub przemianowany, odkąd Tessomir ostatnio go odczytał. Nic nie zapisano. Lista pokazuje ostatnio odczytane z niego rekordy, dopóki plik o tej nazwie nie wróci.</translation>
    </message>
    <message>
        <source>a folder now has its name.</source>
        <translation>teraz tę nazwę nosi folder.</translation>
    </message>
    <message>
        <source>a device, a pipe or a socket now has its name.</source>
        <translation>teraz tę nazwę nosi urządzenie, potok lub gniazdo.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read it, and it cannot be read as a table now: %1 Nothing was written. The list shows the records last read from it.</source>
        <translation>Inny program zmienił plik, odkąd Tessomir ostatnio go odczytał, i teraz nie da się go odczytać jako tabeli: %1 Nic nie zapisano. Lista pokazuje ostatnio odczytane z niego rekordy.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Import Known Planets…</source>
        <translation>Importuj znane planety…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>Add the known planets of another table file to this one, as one change</source>
        <translation>Dodaj do tego pliku znane planety z innego pliku tabeli jako jedną zmianę</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <translation>Import znanych planet</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <comment>the change, as Undo and Redo name it</comment>
        <translation>Import znanych planet</translation>
    </message>
    <message>
        <source>The planets were not imported</source>
        <translation>Planet nie zaimportowano</translation>
    </message>
    <message>
        <source>The table already knows these planets&apos; deviations with another value. Check those whose imported value you want added too; the others are passed over.</source>
        <translation>Dla odchyleń tych planet tabela zna już inną wartość. Zaznacz te, których zaimportowaną wartość chcesz również dodać; pozostałe zostaną pominięte.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Deviations</source>
        <translation>Odchylenia</translation>
    </message>
    <message>
        <source>In the table</source>
        <translation>W tabeli</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Zaimportowana</translation>
    </message>
    <message>
        <source>%1 (earlier in the file)</source>
        <translation>%1 (wcześniej w pliku)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>%1 added, %2 already known, %3 with another value passed over</source>
        <translation>Dodano: %1, już znane: %2, z inną wartością pominięte: %3</translation>
    </message>
    <message>
        <source>Planets with another value</source>
        <translation>Planety z inną wartością</translation>
    </message>
    <message>
        <source>Add %1 with the value %2</source>
        <comment>deviations, then the imported value</comment>
        <translation>Dodaj %1 z wartością %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation>Szacuje wartość planety w procentach dla zamieszkiwalnego zakresu grawitacji, temperatury i promieniowania oraz umieszcza ją w przedziale znanych wartości z tabeli planet.</translation>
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

Wydano na licencji MIT.

Zgłoszenia i uwagi:
%4</translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation>

Zawiera Qt %1 (https://www.qt.io), dołączone statycznie, na licencji GNU LGPL 3.</translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Import Known Planets… adds the records of a table someone sent you that yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation>„Dodaj znaną planetę…” (Insert) w menu kontekstowym okna dodaje pokazaną planetę, z wartością, którą dla niej znasz, do pliku tabeli i od razu uwzględnia ją w przedziale. „Znane planety…” (Ctrl+K) wyświetla rekordy tabeli i wyróżnia te, które dały przedział. „Importuj znane planety…” dodaje do twojej tabeli brakujące w niej rekordy z tabeli, którą ktoś ci przysłał, jako jedną zmianę do cofnięcia. Zatrzymaj wskaźnik na przedziale, by zobaczyć znane planety, które go dały, a na „poniżej zera”, by zobaczyć parametr spoza swojego zakresu.</translation>
    </message>
    <message>
        <source>Keep as Candidate… (Ctrl+T) keeps the planet shown to compare with others: Candidates… (Ctrl+Shift+T) ranks them side by side, worked out again when the range or the table changes. Known Planets… also draws the known planets around the planet shown.</source>
        <translation>„Zachowaj jako kandydatkę…” (Ctrl+T) zachowuje pokazaną planetę do porównania z innymi: „Kandydatki…” (Ctrl+Shift+T) układa je obok siebie według wyniku, przeliczając od razu, gdy zmieni się zakres lub tabela. „Znane planety…” rysuje też znane planety wokół pokazanej.</translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation>1 rekord</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n rekord</numerusform>
            <numerusform>%n rekordy</numerusform>
            <numerusform>%n rekordów</numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation>Wynik: poniżej zera</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation>Wynik szacunkowy:%1</translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation>Tabela: %1
</translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation>%1, potem: %2</translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation>Nie wczytano: %1
</translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation>Granice pochodzą z jednego pustego rekordu: 0&lt;0&lt;0.</translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation>Granice pochodzą wyłącznie z pierwszego rekordu pliku.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation>%1, brak w pliku</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>rekord %1: %2</translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation>Min %1: znana planeta (%2)</translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation>Min %1: żadna znana planeta nie leży równie daleko w każdym odchyleniu; granicą jest 0</translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation>Śr %1: najbliższa znana planeta (%2)</translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation>Śr %1: w pobliżu nie ma znanej planety</translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation>, obniżona do Maks</translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation>, podniesiona do Min</translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation>Maks %1: znana planeta (%2)</translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation>Maks %1: żadna znana planeta nie leży równie blisko w każdym odchyleniu; granicą jest 100</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Grawitacja</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation>Promieniowanie</translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation>%1: zakres od %2 do %3 ma zerową szerokość.</translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation>%1 %2 leży poza zakresem od %3 do %4.</translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation>%1: dolna granica %2 leży powyżej górnej granicy %3.</translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation>Brak wyniku: najpierw przesuń suwak lub opuść pole.</translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation>Niedostępne, gdy wynik to „Wynik: poniżej zera”: tylko planeta w zakresie zamieszkiwalnym ma odchylenia do zapisania.</translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation>Dodaj pokazaną planetę z jej znaną wartością do pliku tabeli.</translation>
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
        <translation>Zakr.</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Header over the high bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Grav:</source>
        <comment>gravity</comment>
        <translation>Graw:</translation>
    </message>
    <message>
        <source>Temp:</source>
        <comment>temperature</comment>
        <translation>Temp:</translation>
    </message>
    <message>
        <source>Rad:</source>
        <comment>radiation</comment>
        <translation>Prom:</translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation>Min Śr Maks</translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation>Wzory opracowali:</translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation>trzej współtwórcy, tu nie wymienieni,</translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation>w marcu 1998; program: Tessomir.</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Dziękujemy.</translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation>Grawitacja, dolna granica</translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation>Grawitacja, górna granica</translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation>Temperatura, dolna granica</translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation>Temperatura, górna granica</translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation>Promieniowanie, dolna granica</translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation>Promieniowanie, górna granica</translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation>Grawitacja planety</translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation>Temperatura planety</translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation>Promieniowanie planety</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation>Zmiany nie cofnięto</translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation>Zmiany nie ponowiono</translation>
    </message>
    <message>
        <source>The change was only partly undone</source>
        <translation>Zmianę cofnięto tylko częściowo</translation>
    </message>
    <message>
        <source>The change was only partly made again</source>
        <translation>Zmianę ponowiono tylko częściowo</translation>
    </message>
</context>
<context>
    <name>tessomir::TForm1</name>
    <message>
        <source>Open Table…</source>
        <translation>Otwórz tabelę…</translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation>Wczytaj tabelę ponownie</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Kopiuj wyniki</translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation>Dodaj znaną planetę…</translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation>Znane planety…</translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation>Przywróć domyślny zakres</translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation>O programie Tessomir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Otwórz tabelę</translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation>Tabele wzorcowe (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation>Planety nie dodano</translation>
    </message>
    <message>
        <source>Keep as Candidate…</source>
        <translation>Zachowaj jako kandydatkę…</translation>
    </message>
    <message>
        <source>Candidates…</source>
        <translation>Kandydatki…</translation>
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
        <translation>Śr</translation>
    </message>
    <message>
        <source>High</source>
        <comment>the bracket&apos;s high value</comment>
        <translation>Maks</translation>
    </message>
    <message>
        <source>below Zero</source>
        <comment>outside the habitable range</comment>
        <translation>poniżej zera</translation>
    </message>
    <message>
        <source>No known planet gives this bound; 0 and 100 are the limits.</source>
        <translation>Żadna znana planeta nie wyznacza tej granicy; granicami są 0 i 100.</translation>
    </message>
    <message>
        <source>Double-click or press Enter to put the sliders to this planet; F2 to rename it.</source>
        <translation>Dwukrotne kliknięcie lub Enter ustawia suwaki na tę planetę; F2 zmienia jej nazwę.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Grav</source>
        <comment>gravity, a column title</comment>
        <translation>Graw</translation>
    </message>
    <message>
        <source>Temp</source>
        <comment>temperature, a column title</comment>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Rad</source>
        <comment>radiation, a column title</comment>
        <translation>Prom</translation>
    </message>
    <message>
        <source>Estimate %</source>
        <translation>Szacunek %</translation>
    </message>
    <message>
        <source>No known planet</source>
        <translation>Brak znanej planety</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Zachowanie %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usunięcie %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Candidates</source>
        <translation>
            <numerusform>Usunięcie %n kandydatki</numerusform>
            <numerusform>Usunięcie %n kandydatek</numerusform>
            <numerusform>Usunięcie %n kandydatek</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Zmiana nazwy %1</translation>
    </message>
    <message>
        <source>Another Tessomir window removed &quot;%1&quot; since: it stays removed.</source>
        <translation>Inne okno programu Tessomir usunęło w międzyczasie „%1”: kandydat pozostaje usunięty.</translation>
    </message>
    <message>
        <source>Another Tessomir window renamed &quot;%1&quot; to &quot;%2&quot; since: it stays so.</source>
        <translation>Inne okno programu Tessomir zmieniło w międzyczasie nazwę „%1” na „%2”: ta nazwa pozostaje.</translation>
    </message>
    <message>
        <source>Gravity (g)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Grawitacja (g)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Radiation (mr)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Promieniowanie (mr)</translation>
    </message>
    <message>
        <source>Estimate (%)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Szacunek (%)</translation>
    </message>
    <message>
        <source>In range</source>
        <comment>a column title in a spreadsheet: yes or no</comment>
        <translation>W zakresie</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>in range</comment>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <comment>in range</comment>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesWindow</name>
    <message>
        <source>Candidates</source>
        <translation>Kandydatki</translation>
    </message>
    <message>
        <source>&amp;Put on Sliders</source>
        <translation>&amp;Na suwaki</translation>
    </message>
    <message>
        <source>Put the sliders to the selected candidate (Enter)</source>
        <translation>Ustawić suwaki na wybraną kandydatkę (Enter)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Rename the selected candidate (F2)</source>
        <translation>Zmienić nazwę wybranej kandydatki (F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the selected candidates (Delete)</source>
        <translation>Usunąć wybrane kandydatki (Delete)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selected rows as columns for a spreadsheet (Ctrl+C)</source>
        <translation>Kopiować wybrane wiersze jako kolumny do arkusza (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksport CSV…</translation>
    </message>
    <message>
        <source>Save every candidate as a CSV file</source>
        <translation>Zapisać wszystkie kandydatki w pliku CSV</translation>
    </message>
    <message>
        <source>Export Candidates</source>
        <translation>Eksport kandydatek</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>candidates.csv</source>
        <translation>kandydatki.csv</translation>
    </message>
    <message>
        <source>The candidates were not exported</source>
        <translation>Kandydatki nie zostały wyeksportowane</translation>
    </message>
    <message>
        <source>No candidates yet: keep the planet shown with Keep as Candidate (Ctrl+T) in the main window&apos;s menu.</source>
        <translation>Brak kandydatek: zachowaj pokazaną planetę poleceniem „Zachowaj jako kandydatkę” (Ctrl+T) w menu okna głównego.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates</source>
        <translation>
            <numerusform>%n kandydatka</numerusform>
            <numerusform>%n kandydatki</numerusform>
            <numerusform>%n kandydatek</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep as Candidate</source>
        <translation>Zachowaj jako kandydatkę</translation>
    </message>
    <message>
        <source>Name of this candidate:</source>
        <translation>Nazwa tej kandydatki:</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 kandydatka</translation>
    </message>
</context>
<context>
    <name>tessomir::lists::ListActions</name>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>Sort the list by one of its columns, in either order; the list&apos;s header offers the same in its context menu</source>
        <translation>Sortuj listę według jednej z jej kolumn, rosnąco lub malejąco; to samo oferuje menu kontekstowe nagłówka listy</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Posortowano według: %1, rosnąco</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Posortowano według: %1, malejąco</translation>
    </message>
</context>
<context>
    <name>tessomir::table::AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Dodaj znaną planetę</translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation>Planeta:</translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation>Odchylenia:</translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation>%1  %2  %3  (procent połowy zakresu, od najmniejszego)</translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation>liczba całkowita, w procentach</translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation>Znana &amp;wartość:</translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation>Plik tabeli jeszcze nie istnieje. OK utworzy go z tą planetą jako jedynym rekordem:
%1</translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation>OK doda tę planetę na końcu pliku tabeli:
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
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation>Odchylenie 1</translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation>Odchylenie 2</translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation>Odchylenie 3</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Granica</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsPicture</name>
    <message>
        <source>The known planets around the planet shown</source>
        <translation>Znane planety wokół pokazanej planety</translation>
    </message>
    <message>
        <source>Distance in deviations from the planet shown</source>
        <translation>Odległość w odchyleniach od pokazanej planety</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the record that gave the low; one letter</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the record that gave the average; one letter</comment>
        <translation>Ś</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the record that gave the high; one letter</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>at least as close in every deviation</source>
        <translation>co najmniej tak blisko w każdym odchyleniu</translation>
    </message>
    <message>
        <source>at least as far</source>
        <translation>co najmniej tak daleko</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>żadne</translation>
    </message>
    <message>
        <source>No bracket: the planet lies outside the habitable range, or no result is shown yet.</source>
        <translation>Brak przedziału: planeta leży poza zakresem zamieszkiwalnym albo nie ma jeszcze wyniku.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Rekord %1: %2</translation>
    </message>
    <message>
        <source>at least as far in every deviation</source>
        <translation>co najmniej tak daleko w każdym odchyleniu</translation>
    </message>
    <message>
        <source>neither as close nor as far in every deviation</source>
        <translation>ani co najmniej tak blisko, ani co najmniej tak daleko w każdym odchyleniu</translation>
    </message>
    <message>
        <source>Shown %1 times larger; 0 shows all</source>
        <translation>Pokazane %1 razy większe; 0 pokazuje całość</translation>
    </message>
    <message>
        <source>%1 above %2: the known planets disagree</source>
        <translation>%1 powyżej %2: znane planety sobie przeczą</translation>
    </message>
    <message>
        <source>%1; %2; distance %3</source>
        <translation>%1; %2; odległość %3</translation>
    </message>
    <message>
        <source>%1; gives the low</source>
        <translation>%1; daje minimum</translation>
    </message>
    <message>
        <source>%1; gives the average</source>
        <translation>%1; daje średnią</translation>
    </message>
    <message>
        <source>%1; gives the high</source>
        <translation>%1; daje maksimum</translation>
    </message>
    <message>
        <source>Known planets: %1; at least as close in every deviation: %2; at least as far: %3; neither: %4.</source>
        <translation>Znane planety: %1; co najmniej tak blisko w każdym odchyleniu: %2; co najmniej tak daleko: %3; żadne: %4.</translation>
    </message>
    <message>
        <source>The low lies above the high: the known planets disagree.</source>
        <translation>Minimum leży powyżej maksimum: znane planety sobie przeczą.</translation>
    </message>
    <message>
        <source>Arrow keys step from point to point, nearest first; Enter selects the record in the list; plus and minus show the planet&apos;s neighbourhood larger and smaller.</source>
        <translation>Strzałki przechodzą od punktu do punktu, od najbliższego; Enter zaznacza rekord na liście; plus i minus pokazują otoczenie planety większe i mniejsze.</translation>
    </message>
    <message>
        <source>The known planets disagree: a planet at least as far from the centre in every deviation has a higher value (%1) than one at least as close (%2), so the low lies above the high. The picture in Known Planets rings these two records in purple.</source>
        <translation>Znane planety sobie przeczą: planeta co najmniej tak daleko od środka w każdym odchyleniu ma wyższy wynik (%1) niż planeta co najmniej tak bliska (%2), więc minimum leży powyżej maksimum. Obraz w oknie Znane planety zakreśla te dwa rekordy na fioletowo.</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation>Znane planety</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation>&amp;Znajdź wartość:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation>Znana planeta najbliższa pokazanej pod względem odchyleń</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation>Żadna znana planeta nie ma wartości %1.</translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation>Usunięcie znanej planety</translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation>Planety nie usunięto</translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation>Zmiana znanej planety</translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation>Planety nie zmieniono</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 rekord</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n rekord</numerusform>
            <numerusform>%n rekordy</numerusform>
            <numerusform>%n rekordów</numerusform>
        </translation>
    </message>
    <message>
        <source>Known planets</source>
        <translation>Znane planety</translation>
    </message>
    <message>
        <source>Clear the value to find</source>
        <translation>Wyczyść szukaną wartość</translation>
    </message>
    <message>
        <source>&amp;Go to Nearest</source>
        <translation>Przejdź do naj&amp;bliższej</translation>
    </message>
    <message>
        <source>Remove the selected known planets from the table file (Delete)</source>
        <translation>Usuń zaznaczone znane planety z pliku tabeli (Delete)</translation>
    </message>
    <message>
        <source>Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.</source>
        <translation>To nie liczba całkowita, którą mieści tabela: od %1 do %2 albo szesnastkowa po $ lub 0x.</translation>
    </message>
    <message>
        <source>The file was read again: the changes made before can no longer be undone.</source>
        <translation>Plik odczytano ponownie: wcześniejszych zmian nie można już cofnąć.</translation>
    </message>
    <message>
        <source>The file changed on disk while you typed: its record is no longer as it was, so &quot;%1&quot; was not written.</source>
        <translation>Plik zmienił się na dysku podczas wpisywania: jego rekord nie jest już taki jak był, więc „%1” nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Known Planets</source>
        <translation>
            <numerusform>Usunięcie %n znanej planety</numerusform>
            <numerusform>Usunięcie %n znanych planet</numerusform>
            <numerusform>Usunięcie %n znanych planet</numerusform>
        </translation>
    </message>
    <message>
        <source>

%1 of the %2 planets were removed before; Undo puts them back.</source>
        <translation>

Wcześniej usunięto %1 z %2 planet; Cofnij je przywróci.</translation>
    </message>
    <message>
        <source>The planets were not removed</source>
        <translation>Planet nie usunięto</translation>
    </message>
    <message>
        <source>An empty cell holds no number.</source>
        <translation>Pusta komórka nie zawiera liczby.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number a table holds.</source>
        <translation>„%1” to nie liczba, którą mieści tabela.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or 0x ($1F, 0x1F), as the table&apos;s file holds them.

The file is as it was.</source>
        <translation>%1 Wpisz liczbę całkowitą od %2 do %3, dziesiętnie (-7) lub szesnastkowo po $ albo 0x ($1F, 0x1F), tak jak przechowuje je plik tabeli.

Plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source> (no file there now)</source>
        <translation> (teraz nie ma tam pliku)</translation>
    </message>
</context>
<context>
    <name>tessomir::tableinuse::TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Dodanie znanej planety</translation>
    </message>
    <message>
        <source>A change of %1 that was cut off (by a crash or a power failure) was undone: the table is as it was before it.</source>
        <translation>Przerwana zmiana pliku %1 (przez awarię lub zanik zasilania) została cofnięta: tabela jest taka jak przed nią.</translation>
    </message>
    <message>
        <source>%1 is named as a journal of %2, but you did not make it (its owner is %3): it was left alone, not applied, and the table is shown as it is on the disk.</source>
        <translation>%1 ma nazwę dziennika pliku %2, ale nie został utworzony przez Ciebie (jego właścicielem jest %3): nie został zastosowany ani ruszony, a tabela jest pokazana tak, jak jest zapisana na dysku.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and what it kept to undo it did not fit the table, so it was not applied; it was set aside as %2.</source>
        <translation>Zmiana pliku %1 została przerwana, a to, co zachowano do jej cofnięcia, nie pasuje do tabeli, więc nie zostało zastosowane; odłożono to jako %2.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as it was before that change, and is undone on the disk when someone who may write it opens it here.</source>
        <translation>Zmiana pliku %1 została przerwana, a nie masz prawa zapisu tabeli, by ją cofnąć: tabela jest pokazana taka, jaka była przed tą zmianą, a na dysku zostanie przywrócona, gdy otworzy ją tutaj ktoś, kto może ją zapisywać.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as that change left it, until someone who may write it opens it here.</source>
        <translation>Zmiana pliku %1 została przerwana, a nie masz prawa zapisu tabeli, by ją cofnąć: tabela jest pokazana taka, jaką zostawiła ją ta zmiana, dopóki nie otworzy jej tutaj ktoś, kto może ją zapisywać.</translation>
    </message>
</context>
</TS>
