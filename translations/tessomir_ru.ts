<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation>Система сообщила об ошибке.</translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation>Система сообщила: %1 (ошибка %2).</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимое число</translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation>В файле больше записей, чем вмещает таблица (%1); остальные пропущены</translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation>Файл вырос во время чтения; добавленное не загружено</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation>Файла с таким именем нет. Чтобы дать Tessomir таблицу:
- запустите Tessomir в папке, где лежит planets.dta,
- или укажите путь к таблице при запуске: tessomir ФАЙЛ,
- или выберите «Открыть таблицу…» (Ctrl+O) в контекстном меню окна либо перетащите файл на окно.</translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation>Это недопустимое имя файла.</translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation>Имя слишком длинное для файловой системы.</translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation>Часть пути, которая должна быть папкой, является файлом.</translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation>Одной из папок на пути к нему не существует.</translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation>Открыто слишком много файлов, чтобы открыть ещё один. Закройте часть программ или окон и попробуйте снова.</translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation>Вам нельзя его читать: этого не позволяют его права доступа или права одной из папок на пути к нему.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation>«%1» — не целое число.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation>
Каждая строка содержит одну запись: четыре целых числа через пробел, например 90 5 10 20.</translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation>Это папка, а не файл: выберите файл таблицы в ней.</translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation>Это не обычный файл, а устройство, канал или сокет; такие Tessomir не читает.</translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation>Файл занят другой программой, которая сейчас в него пишет. Попробуйте снова, когда она закончит.</translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation>Наибольшее число записей в таблице — %1; удалите записи или разделите файл.</translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Файл доступен только для чтения: запись в него не позволяют его права доступа, атрибут «только чтение» или файловая система.</translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation>Другая программа писала в файл, пока Tessomir его читал; добавленные ею записи не загружены. Перезагрузите таблицу (F5), когда та программа закончит.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation>Файл: %1

%2</translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation>

Вместе с Tessomir поставляется пример таблицы: %1</translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation>

Остаётся прежняя таблица: %1</translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation>добавьте планету снова</translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation>внесите изменение снова</translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation>Файл таблицы в нынешнем виде не читается как таблица%1. Исправьте его, перезагрузите (F5), затем %2.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Таблица доступна только для чтения: запись в неё не позволяют её права доступа, атрибут «только чтение» или файловая система.</translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation>Другой Tessomir как раз сейчас изменяет таблицу. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation>
            <numerusform>В таблице уже %n запись — больше таблица не вмещает.</numerusform>
            <numerusform>В таблице уже %n записи — больше таблица не вмещает.</numerusform>
            <numerusform>В таблице уже %n записей — больше таблица не вмещает.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation>В последней записи файла меньше четырёх чисел, и числа новой планеты дополнили бы её. Допишите или удалите эту последнюю запись в редакторе, затем добавьте планету снова.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation>Файл — текст UTF-16, который обрывается на половине символа. Сохраните его заново в редакторе, затем %1.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation>Файл на диске изменился после того, как Tessomir его прочитал, а повторное чтение не удалось (%1). Текущая таблица остаётся прежней.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation>Файл на диске изменился после того, как Tessomir его прочитал, поэтому он прочитан заново. Посмотрите на диапазон и добавьте планету снова, если её всё ещё нет.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation>Файл на диске изменился после того, как Tessomir его прочитал, поэтому он прочитан заново. Просмотрите его записи и внесите изменение снова, если оно всё ещё нужно.</translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation>Вам нельзя писать в папку таблицы.</translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation>Не удалось записать %1%2.</translation>
    </message>
    <message>
        <source>The new record</source>
        <translation>новую запись</translation>
    </message>
    <message>
        <source>The change</source>
        <translation>изменение</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation>При обратном чтении в новом файле не оказалось старых записей вместе с новой, поэтому он не был поставлен на место старого.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation>При обратном чтении в новом файле не оказалось старых записей с изменением, поэтому он не был поставлен на место старого.</translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation>С %1 начало файла читалось бы как другая кодировка: в нём рядом с символами есть нулевые байты, как в UTF-16. Сохраните его в редакторе как обычный текст или UTF-8, затем %2.</translation>
    </message>
    <message>
        <source>the new record</source>
        <translation>новой записью</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>изменением</translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation>В этом месте файла нет записи.</translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation>Файл: %1

%2%3</translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation>

Файл не изменён.</translation>
    </message>
    <message>
        <source>import the planets again</source>
        <translation>импортируйте планеты снова</translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the imported planets&apos; numbers would complete it. Finish or remove that last record in an editor, then import the planets again.</source>
        <translation>В последней записи файла меньше четырёх чисел, и числа импортируемых планет дополнили бы её. Допишите или удалите эту последнюю запись в редакторе, затем импортируйте планеты снова.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Import the planets again: what is known by now is passed over.</source>
        <translation>Файл на диске изменился после того, как Tessomir его прочитал, поэтому он прочитан заново. Импортируйте планеты снова: то, что уже известно, будет пропущено.</translation>
    </message>
    <message>
        <source>The imported records could not be written%1.</source>
        <translation>Не удалось сохранить импортированные записи%1.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the imported ones, so it was not put in place.</source>
        <translation>При обратном чтении в новом файле не оказалось старых записей вместе с импортированными, поэтому он не был поставлен на место старого.</translation>
    </message>
    <message>
        <source>the imported records</source>
        <translation>импортированными записями</translation>
    </message>
    <message>
        <source>File: %1

There is no file of that name.</source>
        <translation>Файл: %1

Файла с таким именем нет.</translation>
    </message>
    <message>
        <source>

Nothing was imported; the table in use is as it was: %1</source>
        <translation>

Ничего не импортировано; текущая таблица не изменена: %1</translation>
    </message>
    <message>
        <source>File: %1

The table holds %2 records; with the %3 to add it would hold %4, more than the %5 a table can. Remove records from it, or import a smaller file.

The file is as it was.</source>
        <translation>Файл: %1

Записей в таблице: %2; с добавляемыми (%3) их стало бы %4, а таблица вмещает не больше %5. Удалите из неё записи или импортируйте файл поменьше.

Файл не изменён.</translation>
    </message>
    <message>
        <source>

The history of changes was cleared: the changes made before can no longer be undone or made again.</source>
        <translation>

История изменений очищена: прежние изменения больше нельзя отменить или повторить.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read or wrote it, so nothing was written: the file is as that program left it. It has been read again, and the list shows it so.</source>
        <translation>Другая программа изменила файл после того, как Tessomir последний раз прочитал или записал его, поэтому ничего не записано: файл таков, каким его оставила та программа. Он прочитан заново, и список показывает его таким.</translation>
    </message>
    <message>
        <source>The file is gone: it was deleted, moved or renamed since Tessomir last read it. Nothing was written. The list shows the records last read from it until a file of that name is back.</source>
        <translation>Файла больше нет: он удалён, перемещён или переименован после того, как Tessomir последний раз прочитал его. Ничего не записано. Список показывает последние прочитанные из него записи, пока файл с этим именем не появится снова.</translation>
    </message>
    <message>
        <source>a folder now has its name.</source>
        <translation>теперь это имя носит папка.</translation>
    </message>
    <message>
        <source>a device, a pipe or a socket now has its name.</source>
        <translation>теперь это имя носит устройство, канал или сокет.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read it, and it cannot be read as a table now: %1 Nothing was written. The list shows the records last read from it.</source>
        <translation>Другая программа изменила файл после того, как Tessomir последний раз прочитал его, и теперь его нельзя прочитать как таблицу: %1 Ничего не записано. Список показывает последние прочитанные из него записи.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Import Known Planets…</source>
        <translation>Импортировать известные планеты…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Импорт…</translation>
    </message>
    <message>
        <source>Add the known planets of another table file to this one, as one change</source>
        <translation>Добавить в этот файл известные планеты другого файла таблицы одним изменением</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <translation>Импорт известных планет</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <comment>the change, as Undo and Redo name it</comment>
        <translation>Импорт известных планет</translation>
    </message>
    <message>
        <source>The planets were not imported</source>
        <translation>Планеты не импортированы</translation>
    </message>
    <message>
        <source>The table already knows these planets&apos; deviations with another value. Check those whose imported value you want added too; the others are passed over.</source>
        <translation>Для отклонений этих планет в таблице уже есть другое значение. Отметьте те, чьё импортированное значение нужно добавить тоже; остальные будут пропущены.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Deviations</source>
        <translation>Отклонения</translation>
    </message>
    <message>
        <source>In the table</source>
        <translation>В таблице</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортированное</translation>
    </message>
    <message>
        <source>%1 (earlier in the file)</source>
        <translation>%1 (выше в файле)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>Снять &amp;отметки</translation>
    </message>
    <message>
        <source>%1 added, %2 already known, %3 with another value passed over</source>
        <translation>Добавлено: %1, уже известно: %2, с другим значением пропущено: %3</translation>
    </message>
    <message>
        <source>Planets with another value</source>
        <translation>Планеты с другим значением</translation>
    </message>
    <message>
        <source>Add %1 with the value %2</source>
        <comment>deviations, then the imported value</comment>
        <translation>Добавить %1 со значением %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation>Оценивает ценность планеты в процентах для обитаемого диапазона гравитации, температуры и радиации и помещает её в диапазон известных значений из таблицы планет.</translation>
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

Выпущено под лицензией MIT.

Сообщения об ошибках и отзывы:
%4</translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation>

Содержит Qt %1 (https://www.qt.io), скомпонованный статически, под лицензией GNU LGPL 3.</translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Import Known Planets… adds the records of a table someone sent you that yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation>«Добавить известную планету…» (Insert) в контекстном меню окна добавляет показанную планету с известным вам значением в файл таблицы и сразу учитывает её в диапазоне. «Известные планеты…» (Ctrl+K) показывает записи таблицы и отмечает те, что дали диапазон. «Импортировать известные планеты…» добавляет в вашу таблицу недостающие в ней записи из присланной вам таблицы — одним изменением, которое можно отменить. Задержите указатель на диапазоне, чтобы увидеть давшие его известные планеты, а на «ниже нуля» — параметр, вышедший за свой диапазон.</translation>
    </message>
    <message>
        <source>Keep as Candidate… (Ctrl+T) keeps the planet shown to compare with others: Candidates… (Ctrl+Shift+T) ranks them side by side, worked out again when the range or the table changes. Known Planets… also draws the known planets around the planet shown.</source>
        <translation>«Сохранить как кандидата…» (Ctrl+T) сохраняет показанную планету для сравнения с другими: «Кандидаты…» (Ctrl+Shift+T) ранжирует их рядом, пересчитывая сразу, как меняется диапазон или таблица. «Известные планеты…» также рисует известные планеты вокруг показанной.</translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation>Итог: ниже нуля</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation>Итог: %1</translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation>Оценка:%1</translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation>Таблица: %1
</translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation>%1, затем: %2</translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation>Не загружена: %1
</translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation>Границы взяты из одной пустой записи: 0&lt;0&lt;0.</translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation>Границы взяты только из первой записи файла.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation>%1, нет в файле</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>запись %1: %2</translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation>Мин %1: известная планета (%2)</translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation>Мин %1: ни одна известная планета не лежит так же далеко по каждому отклонению; предел — 0</translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation>Сред %1: ближайшая известная планета (%2)</translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation>Сред %1: рядом нет известных планет</translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation>, снижено до Макс</translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation>, поднято до Мин</translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation>Макс %1: известная планета (%2)</translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation>Макс %1: ни одна известная планета не лежит так же близко по каждому отклонению; предел — 100</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Гравитация</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation>Радиация</translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation>%1: диапазон от %2 до %3 не имеет ширины.</translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation>%1 %2 вне своего диапазона от %3 до %4.</translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation>%1: нижняя граница %2 выше верхней границы %3.</translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation>Результата пока нет: сначала сдвиньте ползунок или покиньте поле.</translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation>Недоступно при результате «Итог: ниже нуля»: отклонения для записи есть только у планеты внутри обитаемого диапазона.</translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation>Добавить показанную планету с её известным значением в файл таблицы.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Low</source>
        <extracomment>Header over the low bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Hab</source>
        <extracomment>Short for habitable, between the two headers Low and High; at most 4 characters</extracomment>
        <translation>Зона</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Header over the high bounds of the habitable range; at most 5 characters</extracomment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Grav:</source>
        <comment>gravity</comment>
        <translation>Грав:</translation>
    </message>
    <message>
        <source>Temp:</source>
        <comment>temperature</comment>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Rad:</source>
        <comment>radiation</comment>
        <translation>Рад:</translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation>Мин Сред Макс</translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation>Итог:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation>Формулы вывели:</translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation>трое участников, здесь не названных,</translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation>в марте 1998 г.; программа: Tessomir.</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Спасибо.</translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation>Гравитация, нижняя граница</translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation>Гравитация, верхняя граница</translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation>Температура, нижняя граница</translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation>Температура, верхняя граница</translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation>Радиация, нижняя граница</translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation>Радиация, верхняя граница</translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation>Гравитация планеты</translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation>Температура планеты</translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation>Радиация планеты</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation>Изменение не отменено</translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation>Изменение не повторено</translation>
    </message>
    <message>
        <source>The change was only partly undone</source>
        <translation>Изменение отменено лишь частично</translation>
    </message>
    <message>
        <source>The change was only partly made again</source>
        <translation>Изменение повторено лишь частично</translation>
    </message>
</context>
<context>
    <name>tessomir::TForm1</name>
    <message>
        <source>Open Table…</source>
        <translation>Открыть таблицу…</translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation>Перезагрузить таблицу</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Копировать результаты</translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation>Добавить известную планету…</translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation>Известные планеты…</translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation>Восстановить исходный диапазон</translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation>О программе Tessomir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Открыть таблицу</translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation>Таблицы планет (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation>Планета не добавлена</translation>
    </message>
    <message>
        <source>Keep as Candidate…</source>
        <translation>Сохранить как кандидата…</translation>
    </message>
    <message>
        <source>Candidates…</source>
        <translation>Кандидаты…</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesModel</name>
    <message>
        <source>Low</source>
        <comment>the bracket&apos;s low value</comment>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Avg</source>
        <comment>the bracket&apos;s average value</comment>
        <translation>Сред</translation>
    </message>
    <message>
        <source>High</source>
        <comment>the bracket&apos;s high value</comment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>below Zero</source>
        <comment>outside the habitable range</comment>
        <translation>ниже нуля</translation>
    </message>
    <message>
        <source>No known planet gives this bound; 0 and 100 are the limits.</source>
        <translation>Ни одна известная планета не даёт эту границу; пределы — 0 и 100.</translation>
    </message>
    <message>
        <source>Double-click or press Enter to put the sliders to this planet; F2 to rename it.</source>
        <translation>Двойной щелчок или Enter ставит ползунки на эту планету; F2 — переименовать.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Grav</source>
        <comment>gravity, a column title</comment>
        <translation>Грав</translation>
    </message>
    <message>
        <source>Temp</source>
        <comment>temperature, a column title</comment>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Rad</source>
        <comment>radiation, a column title</comment>
        <translation>Рад</translation>
    </message>
    <message>
        <source>Estimate %</source>
        <translation>Оценка %</translation>
    </message>
    <message>
        <source>No known planet</source>
        <translation>Нет известной планеты</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Сохранение %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удаление %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Candidates</source>
        <translation>
            <numerusform>Удаление %n кандидата</numerusform>
            <numerusform>Удаление %n кандидатов</numerusform>
            <numerusform>Удаление %n кандидатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Переименование %1</translation>
    </message>
    <message>
        <source>Another Tessomir window removed &quot;%1&quot; since: it stays removed.</source>
        <translation>Другое окно Tessomir тем временем удалило «%1»: кандидат остаётся удалённым.</translation>
    </message>
    <message>
        <source>Another Tessomir window renamed &quot;%1&quot; to &quot;%2&quot; since: it stays so.</source>
        <translation>Другое окно Tessomir тем временем переименовало «%1» в «%2»: это имя остаётся.</translation>
    </message>
    <message>
        <source>Gravity (g)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Гравитация (g)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>Radiation (mr)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Радиация (mr)</translation>
    </message>
    <message>
        <source>Estimate (%)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Оценка (%)</translation>
    </message>
    <message>
        <source>In range</source>
        <comment>a column title in a spreadsheet: yes or no</comment>
        <translation>В диапазоне</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>in range</comment>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <comment>in range</comment>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesWindow</name>
    <message>
        <source>Candidates</source>
        <translation>Кандидаты</translation>
    </message>
    <message>
        <source>&amp;Put on Sliders</source>
        <translation>&amp;На ползунки</translation>
    </message>
    <message>
        <source>Put the sliders to the selected candidate (Enter)</source>
        <translation>Поставить ползунки на выбранного кандидата (Enter)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Пере&amp;именовать</translation>
    </message>
    <message>
        <source>Rename the selected candidate (F2)</source>
        <translation>Переименовать выбранного кандидата (F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove the selected candidates (Delete)</source>
        <translation>Удалить выбранных кандидатов (Delete)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selected rows as columns for a spreadsheet (Ctrl+C)</source>
        <translation>Копировать выбранные строки столбцами для электронной таблицы (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Экспорт CSV…</translation>
    </message>
    <message>
        <source>Save every candidate as a CSV file</source>
        <translation>Сохранить всех кандидатов в файл CSV</translation>
    </message>
    <message>
        <source>Export Candidates</source>
        <translation>Экспорт кандидатов</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>candidates.csv</source>
        <translation>кандидаты.csv</translation>
    </message>
    <message>
        <source>The candidates were not exported</source>
        <translation>Кандидаты не экспортированы</translation>
    </message>
    <message>
        <source>No candidates yet: keep the planet shown with Keep as Candidate (Ctrl+T) in the main window&apos;s menu.</source>
        <translation>Кандидатов пока нет: сохраните показанную планету командой «Сохранить как кандидата» (Ctrl+T) в меню главного окна.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates</source>
        <translation>
            <numerusform>%n кандидат</numerusform>
            <numerusform>%n кандидата</numerusform>
            <numerusform>%n кандидатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep as Candidate</source>
        <translation>Сохранить как кандидата</translation>
    </message>
    <message>
        <source>Name of this candidate:</source>
        <translation>Имя этого кандидата:</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 кандидат</translation>
    </message>
</context>
<context>
    <name>tessomir::lists::ListActions</name>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортировать</translation>
    </message>
    <message>
        <source>Sort the list by one of its columns, in either order; the list&apos;s header offers the same in its context menu</source>
        <translation>Упорядочить список по одному из его столбцов, в любом порядке; то же самое есть в контекстном меню заголовка списка</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Упорядочено по столбцу «%1», по возрастанию</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Упорядочено по столбцу «%1», по убыванию</translation>
    </message>
</context>
<context>
    <name>tessomir::table::AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Добавить известную планету</translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation>Планета:</translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation>Отклонения:</translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation>%1  %2  %3  (в процентах от половины диапазона, по возрастанию)</translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation>целое число, в процентах</translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation>Известное &amp;значение:</translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation>Файла таблицы ещё нет. OK создаст его с этой планетой в качестве единственной записи:
%1</translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation>OK добавит эту планету в конец файла таблицы:
%1</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsModel</name>
    <message>
        <source>Low</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation>Отклонение 1</translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation>Отклонение 2</translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation>Отклонение 3</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Граница</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsPicture</name>
    <message>
        <source>The known planets around the planet shown</source>
        <translation>Известные планеты вокруг показанной планеты</translation>
    </message>
    <message>
        <source>Distance in deviations from the planet shown</source>
        <translation>Расстояние в отклонениях от показанной планеты</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the record that gave the low; one letter</comment>
        <translation>Мин</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the record that gave the average; one letter</comment>
        <translation>Сред</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the record that gave the high; one letter</comment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>at least as close in every deviation</source>
        <translation>не дальше по каждому отклонению</translation>
    </message>
    <message>
        <source>at least as far</source>
        <translation>не ближе</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>ни то ни другое</translation>
    </message>
    <message>
        <source>No bracket: the planet lies outside the habitable range, or no result is shown yet.</source>
        <translation>Диапазона нет: планета вне обитаемого диапазона, или результата ещё нет.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Запись %1: %2</translation>
    </message>
    <message>
        <source>at least as far in every deviation</source>
        <translation>не ближе по каждому отклонению</translation>
    </message>
    <message>
        <source>neither as close nor as far in every deviation</source>
        <translation>ни не дальше, ни не ближе по всем отклонениям</translation>
    </message>
    <message>
        <source>Shown %1 times larger; 0 shows all</source>
        <translation>Увеличение ×%1; 0 показывает всё</translation>
    </message>
    <message>
        <source>%1 above %2: the known planets disagree</source>
        <translation>%1 выше %2: известные планеты противоречат друг другу</translation>
    </message>
    <message>
        <source>%1; %2; distance %3</source>
        <translation>%1; %2; расстояние %3</translation>
    </message>
    <message>
        <source>%1; gives the low</source>
        <translation>%1; даёт минимум</translation>
    </message>
    <message>
        <source>%1; gives the average</source>
        <translation>%1; даёт среднее</translation>
    </message>
    <message>
        <source>%1; gives the high</source>
        <translation>%1; даёт максимум</translation>
    </message>
    <message>
        <source>Known planets: %1; at least as close in every deviation: %2; at least as far: %3; neither: %4.</source>
        <translation>Известные планеты: %1; не дальше по каждому отклонению: %2; не ближе: %3; ни то ни другое: %4.</translation>
    </message>
    <message>
        <source>The low lies above the high: the known planets disagree.</source>
        <translation>Минимум выше максимума: известные планеты противоречат друг другу.</translation>
    </message>
    <message>
        <source>Arrow keys step from point to point, nearest first; Enter selects the record in the list; plus and minus show the planet&apos;s neighbourhood larger and smaller.</source>
        <translation>Стрелки переходят от точки к точке, начиная с ближайшей; Enter выбирает запись в списке; плюс и минус показывают окрестность планеты крупнее и мельче.</translation>
    </message>
    <message>
        <source>The known planets disagree: a planet at least as far from the centre in every deviation has a higher value (%1) than one at least as close (%2), so the low lies above the high. The picture in Known Planets rings these two records in purple.</source>
        <translation>Известные планеты противоречат друг другу: планета, не более близкая к центру по каждому отклонению, имеет больший итог (%1), чем планета не дальше её (%2), поэтому минимум выше максимума. Картинка в окне «Известные планеты» обводит эти две записи фиолетовым.</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation>Известные планеты</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation>&amp;Найти значение:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation>Известная планета, ближайшая к показанной по отклонениям</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation>Ни у одной известной планеты нет значения %1.</translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation>Удаление известной планеты</translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation>Планета не удалена</translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation>Изменение известной планеты</translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation>Планета не изменена</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n запись</numerusform>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Known planets</source>
        <translation>Известные планеты</translation>
    </message>
    <message>
        <source>Clear the value to find</source>
        <translation>Очистить искомое значение</translation>
    </message>
    <message>
        <source>&amp;Go to Nearest</source>
        <translation>К &amp;ближайшей</translation>
    </message>
    <message>
        <source>Remove the selected known planets from the table file (Delete)</source>
        <translation>Удалить выбранные известные планеты из файла таблицы (Delete)</translation>
    </message>
    <message>
        <source>Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.</source>
        <translation>Не целое число, которое вмещает таблица: от %1 до %2 или шестнадцатеричное после $ или 0x.</translation>
    </message>
    <message>
        <source>The file was read again: the changes made before can no longer be undone.</source>
        <translation>Файл прочитан заново: прежние изменения больше нельзя отменить.</translation>
    </message>
    <message>
        <source>The file changed on disk while you typed: its record is no longer as it was, so &quot;%1&quot; was not written.</source>
        <translation>Файл изменился на диске, пока вы вводили значение: его запись уже не та, поэтому «%1» не записано.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Known Planets</source>
        <translation>
            <numerusform>Удаление %n известной планеты</numerusform>
            <numerusform>Удаление %n известных планет</numerusform>
            <numerusform>Удаление %n известных планет</numerusform>
        </translation>
    </message>
    <message>
        <source>

%1 of the %2 planets were removed before; Undo puts them back.</source>
        <translation>

До этого удалено %1 из %2 планет; «Отменить» вернёт их.</translation>
    </message>
    <message>
        <source>The planets were not removed</source>
        <translation>Планеты не удалены</translation>
    </message>
    <message>
        <source>An empty cell holds no number.</source>
        <translation>Пустая ячейка не содержит числа.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number a table holds.</source>
        <translation>«%1» — не число, которое вмещает таблица.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or 0x ($1F, 0x1F), as the table&apos;s file holds them.

The file is as it was.</source>
        <translation>%1 Введите целое число от %2 до %3, десятичное (-7) или шестнадцатеричное после $ или 0x ($1F, 0x1F), как их хранит файл таблицы.

Файл не изменён.</translation>
    </message>
    <message>
        <source> (no file there now)</source>
        <translation> (сейчас там нет файла)</translation>
    </message>
</context>
<context>
    <name>tessomir::tableinuse::TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Добавление известной планеты</translation>
    </message>
    <message>
        <source>A change of %1 that was cut off (by a crash or a power failure) was undone: the table is as it was before it.</source>
        <translation>Прерванное изменение %1 (из-за сбоя или отключения питания) отменено: таблица такая же, как до него.</translation>
    </message>
    <message>
        <source>%1 is named as a journal of %2, but you did not make it (its owner is %3): it was left alone, not applied, and the table is shown as it is on the disk.</source>
        <translation>%1 называется как журнал %2, но создан не вами (его владелец — %3): он не применён и оставлен как есть, а таблица показана такой, какая она на диске.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and what it kept to undo it did not fit the table, so it was not applied; it was set aside as %2.</source>
        <translation>Изменение %1 было прервано, а сохранённое для его отмены не соответствует таблице, поэтому не применено; оно отложено как %2.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as it was before that change, and is undone on the disk when someone who may write it opens it here.</source>
        <translation>Изменение %1 было прервано, а у вас нет права записи в таблицу, чтобы его отменить: она показана такой, какой была до этого изменения, и будет восстановлена на диске, когда её откроет здесь тот, кто может в неё записывать.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as that change left it, until someone who may write it opens it here.</source>
        <translation>Изменение %1 было прервано, а у вас нет права записи в таблицу, чтобы его отменить: она показана такой, какой её оставило это изменение, пока её не откроет здесь тот, кто может в неё записывать.</translation>
    </message>
</context>
</TS>
