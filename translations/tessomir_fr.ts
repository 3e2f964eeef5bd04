<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>The system reported an error.</source>
        <translation>Le système a signalé une erreur.</translation>
    </message>
    <message>
        <source>The system reported: %1 (error %2).</source>
        <translation>Le système a signalé&#xa0;: %1 (erreur %2).</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nombre non valide</translation>
    </message>
    <message>
        <source>The file holds more records than the table can take (%1); the rest were ignored</source>
        <translation>Le fichier contient plus d’enregistrements que la table ne peut en recevoir (%1)&#xa0;; les autres ont été ignorés</translation>
    </message>
    <message>
        <source>The file grew while it was read; what was added was not loaded</source>
        <translation>Le fichier a grossi pendant sa lecture&#xa0;; l’ajout n’a pas été chargé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <comment>an error number of the operating system</comment>
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>There is no file of that name. To give Tessomir a table:
- start Tessomir in the folder that holds planets.dta,
- or give the table&apos;s path when starting it: tessomir FILE,
- or choose Open Table… (Ctrl+O) in the window&apos;s context menu, or drop the file on the window.</source>
        <translation>Aucun fichier ne porte ce nom. Pour donner une table à Tessomir&#xa0;:
- lancez Tessomir dans le dossier qui contient planets.dta,
- ou donnez le chemin de la table au lancement&#xa0;: tessomir FICHIER,
- ou choisissez «&#xa0;Ouvrir une table…&#xa0;» (Ctrl+O) dans le menu contextuel de la fenêtre, ou déposez le fichier sur la fenêtre.</translation>
    </message>
    <message>
        <source>This is not a valid file name.</source>
        <translation>Ce n’est pas un nom de fichier valide.</translation>
    </message>
    <message>
        <source>The name is too long for the file system.</source>
        <translation>Le nom est trop long pour le système de fichiers.</translation>
    </message>
    <message>
        <source>A part of the path that should be a folder is a file.</source>
        <translation>Une partie du chemin qui devrait être un dossier est un fichier.</translation>
    </message>
    <message>
        <source>A folder on the way to it does not exist.</source>
        <translation>Un dossier du chemin n’existe pas.</translation>
    </message>
    <message>
        <source>Too many files are open to open one more. Close some programs or windows and try again.</source>
        <translation>Trop de fichiers sont ouverts pour en ouvrir un de plus. Fermez quelques programmes ou fenêtres et réessayez.</translation>
    </message>
    <message>
        <source>You may not read it: its permissions, or those of a folder on the way to it, do not allow it.</source>
        <translation>Vous n’avez pas le droit de le lire&#xa0;: ses permissions, ou celles d’un dossier du chemin, ne le permettent pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>
Each line holds one record: four integers separated by blanks, such as 90 5 10 20.</source>
        <translation>
Chaque ligne contient un enregistrement&#xa0;: quatre nombres entiers séparés par des espaces, par exemple 90 5 10 20.</translation>
    </message>
    <message>
        <source>This is a folder, not a file: choose the table file in it.</source>
        <translation>C’est un dossier, pas un fichier&#xa0;: choisissez le fichier de table qu’il contient.</translation>
    </message>
    <message>
        <source>This is not a regular file but a device, a pipe or a socket, which Tessomir does not read.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique, un tube ou une socket, que Tessomir ne lit pas.</translation>
    </message>
    <message>
        <source>The file is in use by another program, which is writing it. Try again when that program has finished with it.</source>
        <translation>Le fichier est utilisé par un autre programme, qui est en train de l’écrire. Réessayez quand ce programme en aura fini.</translation>
    </message>
    <message>
        <source>A table holds at most %1 records; remove records or split the file.</source>
        <translation>Une table contient au plus %1 enregistrements&#xa0;; supprimez-en ou scindez le fichier.</translation>
    </message>
    <message>
        <source>The file is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>Le fichier est en lecture seule&#xa0;: ses permissions, son attribut lecture seule ou son système de fichiers ne vous permettent pas d’y écrire.</translation>
    </message>
    <message>
        <source>Another program wrote to the file while Tessomir read it; the records it added were not loaded. Reload the table (F5) when that program has finished.</source>
        <translation>Un autre programme a écrit dans le fichier pendant que Tessomir le lisait&#xa0;; les enregistrements ajoutés n’ont pas été chargés. Rechargez la table (F5) quand ce programme aura fini.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <translation>Fichier&#xa0;: %1

%2</translation>
    </message>
    <message>
        <source>

An example table came with Tessomir: %1</source>
        <translation>

Une table d’exemple est fournie avec Tessomir&#xa0;: %1</translation>
    </message>
    <message>
        <source>

The table in use stays: %1</source>
        <translation>

La table utilisée reste&#xa0;: %1</translation>
    </message>
    <message>
        <source>add the planet again</source>
        <translation>ajoutez de nouveau la planète</translation>
    </message>
    <message>
        <source>make the change again</source>
        <translation>refaites la modification</translation>
    </message>
    <message>
        <source>The table file cannot be read as a table as it is%1. Correct it, reload it (F5), then %2.</source>
        <translation>Le fichier de table ne peut pas être lu comme une table en l’état%1. Corrigez-le, rechargez-le (F5), puis %2.</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>The table is read-only: its permissions, its read-only attribute or its file system do not let you write it.</source>
        <translation>La table est en lecture seule&#xa0;: ses permissions, son attribut lecture seule ou son système de fichiers ne vous permettent pas d’y écrire.</translation>
    </message>
    <message>
        <source>Another Tessomir is changing the table just now. Try again in a moment.</source>
        <translation>Un autre Tessomir est en train de modifier la table. Réessayez dans un instant.</translation>
    </message>
    <message numerus="yes">
        <source>The table already holds %n records, as many as a table can.</source>
        <translation>
            <numerusform>La table contient déjà %n enregistrement&#xa0;; une table n’en contient pas davantage.</numerusform>
            <numerusform>La table contient déjà %n enregistrements&#xa0;; une table n’en contient pas davantage.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the new planet&apos;s numbers would complete it. Finish or remove that last record in an editor, then add the planet again.</source>
        <translation>Le dernier enregistrement du fichier a moins de quatre nombres, et ceux de la nouvelle planète le compléteraient. Complétez ou supprimez ce dernier enregistrement dans un éditeur, puis ajoutez de nouveau la planète.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text that ends in half a character. Save it again in an editor, then %1.</source>
        <translation>Le fichier est un texte UTF-16 qui se termine par un demi-caractère. Enregistrez-le de nouveau dans un éditeur, puis %1.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, and reading it again failed (%1). The table in use stays as it was.</source>
        <translation>Le fichier a changé sur le disque depuis que Tessomir l’a lu, et sa relecture a échoué (%1). La table utilisée reste telle quelle.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at the bracket, then add the planet again if it is still missing.</source>
        <translation>Le fichier a changé sur le disque depuis que Tessomir l’a lu&#xa0;; il a donc été relu. Regardez la fourchette, puis ajoutez de nouveau la planète si elle manque encore.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Look at its records, then make the change again if it is still needed.</source>
        <translation>Le fichier a changé sur le disque depuis que Tessomir l’a lu&#xa0;; il a donc été relu. Regardez ses enregistrements, puis refaites la modification si elle est encore nécessaire.</translation>
    </message>
    <message>
        <source>You may not write into the table&apos;s folder.</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier de la table.</translation>
    </message>
    <message>
        <source>%1 could not be written%2.</source>
        <translation>Impossible d’écrire %1%2.</translation>
    </message>
    <message>
        <source>The new record</source>
        <translation>le nouvel enregistrement</translation>
    </message>
    <message>
        <source>The change</source>
        <translation>la modification</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the new one, so it was not put in place.</source>
        <translation>À la relecture, le nouveau fichier ne contenait pas les anciens enregistrements et le nouveau&#xa0;; il n’a donc pas été mis en place.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records with the change, so it was not put in place.</source>
        <translation>À la relecture, le nouveau fichier ne contenait pas les anciens enregistrements avec la modification&#xa0;; il n’a donc pas été mis en place.</translation>
    </message>
    <message>
        <source>With %1, the start of the file would read as another encoding: it holds zero bytes beside its characters, as UTF-16 does. Save it as plain text or UTF-8 in an editor, then %2.</source>
        <translation>Avec %1, le début du fichier se lirait dans un autre codage&#xa0;: il contient des octets nuls à côté de ses caractères, comme l’UTF-16. Enregistrez-le en texte brut ou en UTF-8 dans un éditeur, puis %2.</translation>
    </message>
    <message>
        <source>the new record</source>
        <translation>le nouvel enregistrement</translation>
    </message>
    <message>
        <source>the change</source>
        <translation>la modification</translation>
    </message>
    <message>
        <source>The file holds no record at that place.</source>
        <translation>Le fichier ne contient aucun enregistrement à cet endroit.</translation>
    </message>
    <message>
        <source>File: %1

%2%3</source>
        <translation>Fichier&#xa0;: %1

%2%3</translation>
    </message>
    <message>
        <source>

The file is as it was.</source>
        <translation>

Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>import the planets again</source>
        <translation>importez de nouveau les planètes</translation>
    </message>
    <message>
        <source>The file&apos;s last record has fewer than four numbers, and the imported planets&apos; numbers would complete it. Finish or remove that last record in an editor, then import the planets again.</source>
        <translation>Le dernier enregistrement du fichier a moins de quatre nombres, et ceux des planètes importées le compléteraient. Complétez ou supprimez ce dernier enregistrement dans un éditeur, puis importez de nouveau les planètes.</translation>
    </message>
    <message>
        <source>The file changed on disk since Tessomir read it, so it has been read again. Import the planets again: what is known by now is passed over.</source>
        <translation>Le fichier a changé sur le disque depuis que Tessomir l’a lu&#xa0;; il a donc été relu. Importez de nouveau les planètes&#xa0;: ce que la table connaît désormais sera ignoré.</translation>
    </message>
    <message>
        <source>The imported records could not be written%1.</source>
        <translation>Impossible d’écrire les enregistrements importés%1.</translation>
    </message>
    <message>
        <source>Read back, the new file did not hold the old records and the imported ones, so it was not put in place.</source>
        <translation>À la relecture, le nouveau fichier ne contenait pas les anciens enregistrements et les enregistrements importés&#xa0;; il n’a donc pas été mis en place.</translation>
    </message>
    <message>
        <source>the imported records</source>
        <translation>les enregistrements importés</translation>
    </message>
    <message>
        <source>File: %1

There is no file of that name.</source>
        <translation>Fichier&#xa0;: %1

Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>

Nothing was imported; the table in use is as it was: %1</source>
        <translation>

Rien n’a été importé&#xa0;; la table utilisée est inchangée&#xa0;: %1</translation>
    </message>
    <message>
        <source>File: %1

The table holds %2 records; with the %3 to add it would hold %4, more than the %5 a table can. Remove records from it, or import a smaller file.

The file is as it was.</source>
        <translation>Fichier&#xa0;: %1

La table contient %2 enregistrements&#xa0;; avec les %3 à ajouter, elle en contiendrait %4, plus que les %5 qu’une table peut contenir. Supprimez des enregistrements de la table, ou importez un fichier plus petit.

Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>

The history of changes was cleared: the changes made before can no longer be undone or made again.</source>
        <translation>

L’historique des modifications a été vidé&#xa0;: les modifications faites avant ne peuvent plus être annulées ni refaites.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read or wrote it, so nothing was written: the file is as that program left it. It has been read again, and the list shows it so.</source>
        <translation>Un autre programme a modifié le fichier depuis que Tessomir l’a lu ou écrit pour la dernière fois, donc rien n’a été écrit&#xa0;: le fichier est tel que ce programme l’a laissé. Il a été relu, et la liste le montre ainsi.</translation>
    </message>
    <message>
        <source>The file is gone: it was deleted, moved or renamed since Tessomir last read it. Nothing was written. The list shows the records last read from it until a file of that name is back.</source>
        <translation>Le fichier a disparu&#xa0;: il a été supprimé, déplacé ou renommé depuis que Tessomir l’a lu pour la dernière fois. Rien n’a été écrit. La liste montre les enregistrements lus en dernier jusqu’au retour d’un fichier de ce nom.</translation>
    </message>
    <message>
        <source>a folder now has its name.</source>
        <translation>un dossier porte maintenant son nom.</translation>
    </message>
    <message>
        <source>a device, a pipe or a socket now has its name.</source>
        <translation>un périphérique, un tube ou une socket porte maintenant son nom.</translation>
    </message>
    <message>
        <source>Another program changed the file since Tessomir last read it, and it cannot be read as a table now: %1 Nothing was written. The list shows the records last read from it.</source>
        <translation>Un autre programme a modifié le fichier depuis que Tessomir l’a lu pour la dernière fois, et il ne peut plus être lu comme une table&#xa0;: %1 Rien n’a été écrit. La liste montre les enregistrements lus en dernier.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Import Known Planets…</source>
        <translation>Importer des planètes connues…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Add the known planets of another table file to this one, as one change</source>
        <translation>Ajouter à celui-ci les planètes connues d’un autre fichier de table, en une seule modification</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <translation>Importer des planètes connues</translation>
    </message>
    <message>
        <source>Import Known Planets</source>
        <comment>the change, as Undo and Redo name it</comment>
        <translation>l’importation de planètes connues</translation>
    </message>
    <message>
        <source>The planets were not imported</source>
        <translation>Les planètes n’ont pas été importées</translation>
    </message>
    <message>
        <source>The table already knows these planets&apos; deviations with another value. Check those whose imported value you want added too; the others are passed over.</source>
        <translation>Pour les écarts de ces planètes, la table connaît déjà une autre valeur. Cochez celles dont vous voulez aussi ajouter la valeur importée&#xa0;; les autres seront ignorées.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Deviations</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>In the table</source>
        <translation>Dans la table</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importée</translation>
    </message>
    <message>
        <source>%1 (earlier in the file)</source>
        <translation>%1 (plus haut dans le fichier)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>%1 added, %2 already known, %3 with another value passed over</source>
        <translation>Planètes ajoutées&#xa0;: %1, déjà connues&#xa0;: %2, avec une autre valeur laissées de côté&#xa0;: %3</translation>
    </message>
    <message>
        <source>Planets with another value</source>
        <translation>Planètes ayant une autre valeur</translation>
    </message>
    <message>
        <source>Add %1 with the value %2</source>
        <comment>deviations, then the imported value</comment>
        <translation>Ajouter %1 avec la valeur %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Estimates the value of a planet, in percent, for a habitable range of gravity, temperature and radiation, and brackets it with the known values of a table of planets.</source>
        <translation>Estime la valeur d’une planète, en pourcentage, pour une plage habitable de gravité, de température et de radiation, et l’encadre par les valeurs connues d’une table de planètes.</translation>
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

Publié sous licence MIT.

Signalements et commentaires&#xa0;:
%4</translation>
    </message>
    <message>
        <source>

Contains Qt %1 (https://www.qt.io), linked statically, under the GNU LGPL 3.</source>
        <translation>

Contient Qt %1 (https://www.qt.io), lié statiquement, sous licence GNU LGPL 3.</translation>
    </message>
    <message>
        <source>Add Known Planet… (Insert) in the window&apos;s context menu adds the planet the window shows, with the value you know it has, to the table file, and brackets with it at once. Known Planets… (Ctrl+K) lists the table&apos;s records and marks those that gave the bracket. Import Known Planets… adds the records of a table someone sent you that yours lacks, as one change to undo. Rest the pointer on the bracket for the known planets that gave it, and on &quot;below Zero&quot; for the parameter that is out of its range.</source>
        <translation>«&#xa0;Ajouter une planète connue…&#xa0;» (Inser) dans le menu contextuel de la fenêtre ajoute la planète affichée, avec la valeur que vous lui connaissez, au fichier de table, et s’en sert aussitôt pour la fourchette. «&#xa0;Planètes connues…&#xa0;» (Ctrl+K) liste les enregistrements de la table et marque ceux qui ont donné la fourchette. «&#xa0;Importer des planètes connues…&#xa0;» ajoute à votre table les enregistrements qui lui manquent d’une table que l’on vous a envoyée, en une seule modification que vous pouvez annuler. Laissez le pointeur sur la fourchette pour voir les planètes connues qui l’ont donnée, et sur «&#xa0;sous zéro&#xa0;» pour le paramètre hors de sa plage.</translation>
    </message>
    <message>
        <source>Keep as Candidate… (Ctrl+T) keeps the planet shown to compare with others: Candidates… (Ctrl+Shift+T) ranks them side by side, worked out again when the range or the table changes. Known Planets… also draws the known planets around the planet shown.</source>
        <translation>« Garder comme candidate… » (Ctrl+T) garde la planète affichée pour la comparer à d’autres : « Planètes candidates… » (Ctrl+Maj+T) les classe côte à côte, recalculées dès que la zone ou la table change. « Planètes connues… » dessine aussi les planètes connues autour de la planète affichée.</translation>
    </message>
</context>
<context>
    <name>ResultExplanations</name>
    <message>
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>Value: below Zero</source>
        <comment>the planet lies outside the habitable range</comment>
        <translation>Valeur&#x202f;: sous zéro</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <comment>the bracket of known values, as low&lt;average&lt;high</comment>
        <translation>Valeur&#x202f;: %1</translation>
    </message>
    <message>
        <source>Estimated Value:%1</source>
        <comment>the estimate, as 65.36%</comment>
        <translation>Valeur estimée&#x202f;: %1</translation>
    </message>
    <message>
        <source>Table: %1
</source>
        <translation>Table&#xa0;: %1
</translation>
    </message>
    <message>
        <source>%1, then: %2</source>
        <translation>%1, puis&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not loaded: %1
</source>
        <translation>Non chargée&#xa0;: %1
</translation>
    </message>
    <message>
        <source>The bounds come from one empty record: 0&lt;0&lt;0.</source>
        <translation>Les bornes viennent d’un seul enregistrement vide&#xa0;: 0&lt;0&lt;0.</translation>
    </message>
    <message>
        <source>The bounds come from the file&apos;s first record alone.</source>
        <translation>Les bornes viennent du seul premier enregistrement du fichier.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, not in the file</source>
        <translation>%1, absente du fichier</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>enregistrement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Low %1 from the known planet at %2</source>
        <translation>Min %1&#xa0;: planète connue (%2)</translation>
    </message>
    <message>
        <source>Low %1: no known planet lies as far out in every deviation; 0 is the limit</source>
        <translation>Min %1&#xa0;: aucune planète connue n’est aussi loin dans chaque écart&#xa0;; 0 est la limite</translation>
    </message>
    <message>
        <source>Avg %1: the nearest known planet is at %2</source>
        <translation>Moy %1&#xa0;: planète connue la plus proche (%2)</translation>
    </message>
    <message>
        <source>Avg %1: no known planet lies near</source>
        <translation>Moy %1&#xa0;: aucune planète connue n’est proche</translation>
    </message>
    <message>
        <source>, kept down to the high</source>
        <translation>, ramenée au max</translation>
    </message>
    <message>
        <source>, kept up to the low</source>
        <translation>, remontée au min</translation>
    </message>
    <message>
        <source>High %1 from the known planet at %2</source>
        <translation>Max %1&#xa0;: planète connue (%2)</translation>
    </message>
    <message>
        <source>High %1: no known planet lies as close in every deviation; 100 is the limit</source>
        <translation>Max %1&#xa0;: aucune planète connue n’est aussi proche dans chaque écart&#xa0;; 100 est la limite</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Radiation</source>
        <translation>Radiation</translation>
    </message>
    <message>
        <source>%1: the range %2 to %3 has no width.</source>
        <translation>%1&#xa0;: la plage de %2 à %3 n’a pas de largeur.</translation>
    </message>
    <message>
        <source>%1 %2 is outside its range %3 to %4.</source>
        <translation>%1 %2 est hors de sa plage de %3 à %4.</translation>
    </message>
    <message>
        <source>%1: the low bound %2 lies above the high bound %3.</source>
        <translation>%1&#xa0;: la borne basse %2 est au-dessus de la borne haute %3.</translation>
    </message>
    <message>
        <source>No result yet: move a slider or leave a field first.</source>
        <translation>Pas encore de résultat&#xa0;: déplacez d’abord un curseur ou quittez un champ.</translation>
    </message>
    <message>
        <source>Not while the result is &quot;Value: below Zero&quot;: only a planet inside the habitable range has deviations to record.</source>
        <translation>Impossible tant que le résultat est «&#xa0;Valeur&#xa0;: sous zéro&#xa0;»&#xa0;: seule une planète dans la plage habitable a des écarts à enregistrer.</translation>
    </message>
    <message>
        <source>Add the planet the window shows, with its known value, to the table file.</source>
        <translation>Ajouter la planète affichée, avec sa valeur connue, au fichier de table.</translation>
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
        <translation>Grav&#x202f;:</translation>
    </message>
    <message>
        <source>Temp:</source>
        <comment>temperature</comment>
        <translation>Temp&#x202f;:</translation>
    </message>
    <message>
        <source>Rad:</source>
        <comment>radiation</comment>
        <translation>Rad&#x202f;:</translation>
    </message>
    <message>
        <source>Low Avg High</source>
        <extracomment>Header over the three numbers of the bounds line: low, average and high value</extracomment>
        <translation>Min Moy Max</translation>
    </message>
    <message>
        <source>Value:</source>
        <comment>the planet&apos;s value, in percent; the bounds line before the first result</comment>
        <translation>Valeur&#x202f;:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crédits&#xa0;:</translation>
    </message>
    <message>
        <source>Formulae was retrieved by:</source>
        <translation>Formules obtenues par&#xa0;:</translation>
    </message>
    <message>
        <source>three contributors, not named here,</source>
        <translation>trois contributeurs, non nommés ici,</translation>
    </message>
    <message>
        <source>in March 1998; program by Tessomir.</source>
        <translation>en mars 1998&#xa0;; programme de Tessomir.</translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Merci.</translation>
    </message>
    <message>
        <source>Gravity, low bound</source>
        <translation>Gravité, borne basse</translation>
    </message>
    <message>
        <source>Gravity, high bound</source>
        <translation>Gravité, borne haute</translation>
    </message>
    <message>
        <source>Temperature, low bound</source>
        <translation>Température, borne basse</translation>
    </message>
    <message>
        <source>Temperature, high bound</source>
        <translation>Température, borne haute</translation>
    </message>
    <message>
        <source>Radiation, low bound</source>
        <translation>Radiation, borne basse</translation>
    </message>
    <message>
        <source>Radiation, high bound</source>
        <translation>Radiation, borne haute</translation>
    </message>
    <message>
        <source>Planet gravity</source>
        <translation>Gravité de la planète</translation>
    </message>
    <message>
        <source>Planet temperature</source>
        <translation>Température de la planète</translation>
    </message>
    <message>
        <source>Planet radiation</source>
        <translation>Radiation de la planète</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>The change was not undone</source>
        <translation>La modification n’a pas été annulée</translation>
    </message>
    <message>
        <source>The change was not made again</source>
        <translation>La modification n’a pas été rétablie</translation>
    </message>
    <message>
        <source>The change was only partly undone</source>
        <translation>La modification n’a été annulée qu’en partie</translation>
    </message>
    <message>
        <source>The change was only partly made again</source>
        <translation>La modification n’a été refaite qu’en partie</translation>
    </message>
</context>
<context>
    <name>tessomir::TForm1</name>
    <message>
        <source>Open Table…</source>
        <translation>Ouvrir une table…</translation>
    </message>
    <message>
        <source>Reload Table</source>
        <translation>Recharger la table</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>Add Known Planet…</source>
        <translation>Ajouter une planète connue…</translation>
    </message>
    <message>
        <source>Known Planets…</source>
        <translation>Planètes connues…</translation>
    </message>
    <message>
        <source>Restore Default Range</source>
        <translation>Rétablir la plage par défaut</translation>
    </message>
    <message>
        <source>About Tessomir</source>
        <translation>À propos de Tessomir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open Table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>Reference tables (*.dta)</source>
        <translation>Tables de référence (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The planet was not added</source>
        <translation>La planète n’a pas été ajoutée</translation>
    </message>
    <message>
        <source>Keep as Candidate…</source>
        <translation>Garder comme candidate…</translation>
    </message>
    <message>
        <source>Candidates…</source>
        <translation>Planètes candidates…</translation>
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
        <translation>Moy</translation>
    </message>
    <message>
        <source>High</source>
        <comment>the bracket&apos;s high value</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>below Zero</source>
        <comment>outside the habitable range</comment>
        <translation>sous zéro</translation>
    </message>
    <message>
        <source>No known planet gives this bound; 0 and 100 are the limits.</source>
        <translation>Aucune planète connue ne donne cette borne ; 0 et 100 en sont les limites.</translation>
    </message>
    <message>
        <source>Double-click or press Enter to put the sliders to this planet; F2 to rename it.</source>
        <translation>Double-cliquez ou appuyez sur Entrée pour mettre les curseurs sur cette planète ; F2 pour la renommer.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Estimation %</translation>
    </message>
    <message>
        <source>No known planet</source>
        <translation>Aucune planète connue</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>la conservation de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>le retrait de %1</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Candidates</source>
        <translation>
            <numerusform>le retrait de %n candidate</numerusform>
            <numerusform>le retrait de %n candidates</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>le renommage de %1</translation>
    </message>
    <message>
        <source>Another Tessomir window removed &quot;%1&quot; since: it stays removed.</source>
        <translation>Une autre fenêtre de Tessomir a retiré «&#xa0;%1&#xa0;» entre-temps&#xa0;: le candidat reste retiré.</translation>
    </message>
    <message>
        <source>Another Tessomir window renamed &quot;%1&quot; to &quot;%2&quot; since: it stays so.</source>
        <translation>Une autre fenêtre de Tessomir a renommé «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;» entre-temps&#xa0;: ce nom reste.</translation>
    </message>
    <message>
        <source>Gravity (g)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Gravité (g)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Radiation (mr)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Radiation (mr)</translation>
    </message>
    <message>
        <source>Estimate (%)</source>
        <comment>a column title in a spreadsheet</comment>
        <translation>Estimation (%)</translation>
    </message>
    <message>
        <source>In range</source>
        <comment>a column title in a spreadsheet: yes or no</comment>
        <translation>Dans la plage</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>in range</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <comment>in range</comment>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>tessomir::candidates::CandidatesWindow</name>
    <message>
        <source>Candidates</source>
        <translation>Planètes candidates</translation>
    </message>
    <message>
        <source>&amp;Put on Sliders</source>
        <translation>Mettre sur les &amp;curseurs</translation>
    </message>
    <message>
        <source>Put the sliders to the selected candidate (Enter)</source>
        <translation>Mettre les curseurs sur la candidate choisie (Entrée)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Rename the selected candidate (F2)</source>
        <translation>Renommer la candidate choisie (F2)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected candidates (Delete)</source>
        <translation>Retirer les candidates choisies (Suppr)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected rows as columns for a spreadsheet (Ctrl+C)</source>
        <translation>Copier les lignes choisies en colonnes pour un tableur (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>Save every candidate as a CSV file</source>
        <translation>Enregistrer toutes les candidates dans un fichier CSV</translation>
    </message>
    <message>
        <source>Export Candidates</source>
        <translation>Exporter les candidates</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>candidates.csv</source>
        <translation>candidates.csv</translation>
    </message>
    <message>
        <source>The candidates were not exported</source>
        <translation>Les candidates n’ont pas été exportées</translation>
    </message>
    <message>
        <source>No candidates yet: keep the planet shown with Keep as Candidate (Ctrl+T) in the main window&apos;s menu.</source>
        <translation>Aucune candidate pour l’instant : gardez la planète affichée avec « Garder comme candidate » (Ctrl+T) dans le menu de la fenêtre principale.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidates</source>
        <translation>
            <numerusform>%n candidate</numerusform>
            <numerusform>%n candidates</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep as Candidate</source>
        <translation>Garder comme candidate</translation>
    </message>
    <message>
        <source>Name of this candidate:</source>
        <translation>Nom de cette candidate :</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 candidat</translation>
    </message>
</context>
<context>
    <name>tessomir::lists::ListActions</name>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Sort the list by one of its columns, in either order; the list&apos;s header offers the same in its context menu</source>
        <translation>Trier la liste selon l’une de ses colonnes, dans un sens ou dans l’autre&#xa0;; le menu contextuel de l’en-tête de la liste offre la même chose</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Trié par %1, ordre croissant</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Trié par %1, ordre décroissant</translation>
    </message>
</context>
<context>
    <name>tessomir::table::AddPlanetDialog</name>
    <message>
        <source>Add Known Planet</source>
        <translation>Ajouter une planète connue</translation>
    </message>
    <message>
        <source>Planet:</source>
        <translation>Planète&#xa0;:</translation>
    </message>
    <message>
        <source>Deviations:</source>
        <translation>Écarts&#xa0;:</translation>
    </message>
    <message>
        <source>%1  %2  %3  (percent of the half-range, smallest first)</source>
        <translation>%1  %2  %3  (en pourcentage de la demi-plage, le plus petit d’abord)</translation>
    </message>
    <message>
        <source>a whole number, in percent</source>
        <translation>un nombre entier, en pourcentage</translation>
    </message>
    <message>
        <source>Known &amp;value:</source>
        <translation>&amp;Valeur connue&#xa0;:</translation>
    </message>
    <message>
        <source>There is no table file yet. OK creates it, with this planet as its only record:
%1</source>
        <translation>Il n’y a pas encore de fichier de table. OK le crée, avec cette planète pour seul enregistrement&#xa0;:
%1</translation>
    </message>
    <message>
        <source>OK adds this planet at the end of the table file:
%1</source>
        <translation>OK ajoute cette planète à la fin du fichier de table&#xa0;:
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Deviation 1</source>
        <translation>Écart 1</translation>
    </message>
    <message>
        <source>Deviation 2</source>
        <translation>Écart 2</translation>
    </message>
    <message>
        <source>Deviation 3</source>
        <translation>Écart 3</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Borne</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsPicture</name>
    <message>
        <source>The known planets around the planet shown</source>
        <translation>Les planètes connues autour de la planète affichée</translation>
    </message>
    <message>
        <source>Distance in deviations from the planet shown</source>
        <translation>Distance en écarts à la planète affichée</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>H</translation>
    </message>
    <message>
        <source>at least as close in every deviation</source>
        <translation>au moins aussi proche dans chaque écart</translation>
    </message>
    <message>
        <source>at least as far</source>
        <translation>au moins aussi loin</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>ni l’un ni l’autre</translation>
    </message>
    <message>
        <source>No bracket: the planet lies outside the habitable range, or no result is shown yet.</source>
        <translation>Pas de fourchette : la planète est hors de la zone habitable, ou aucun résultat n’est encore affiché.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>at least as far in every deviation</source>
        <translation>au moins aussi loin dans chaque écart</translation>
    </message>
    <message>
        <source>neither as close nor as far in every deviation</source>
        <translation>ni au moins aussi proche ni au moins aussi loin dans chaque écart</translation>
    </message>
    <message>
        <source>Shown %1 times larger; 0 shows all</source>
        <translation>Affiché %1 fois plus grand ; 0 affiche tout</translation>
    </message>
    <message>
        <source>%1 above %2: the known planets disagree</source>
        <translation>%1 au-dessus de %2 : les planètes connues se contredisent</translation>
    </message>
    <message>
        <source>%1; %2; distance %3</source>
        <translation>%1 ; %2 ; distance %3</translation>
    </message>
    <message>
        <source>%1; gives the low</source>
        <translation>%1 ; donne le min</translation>
    </message>
    <message>
        <source>%1; gives the average</source>
        <translation>%1 ; donne la moyenne</translation>
    </message>
    <message>
        <source>%1; gives the high</source>
        <translation>%1 ; donne le max</translation>
    </message>
    <message>
        <source>Known planets: %1; at least as close in every deviation: %2; at least as far: %3; neither: %4.</source>
        <translation>Planètes connues : %1 ; au moins aussi proches dans chaque écart : %2 ; au moins aussi loin : %3 ; ni l’un ni l’autre : %4.</translation>
    </message>
    <message>
        <source>The low lies above the high: the known planets disagree.</source>
        <translation>Le min est au-dessus du max : les planètes connues se contredisent.</translation>
    </message>
    <message>
        <source>Arrow keys step from point to point, nearest first; Enter selects the record in the list; plus and minus show the planet&apos;s neighbourhood larger and smaller.</source>
        <translation>Les flèches vont de point en point, le plus proche d’abord ; Entrée sélectionne l’enregistrement dans la liste ; plus et moins affichent le voisinage de la planète plus grand et plus petit.</translation>
    </message>
    <message>
        <source>The known planets disagree: a planet at least as far from the centre in every deviation has a higher value (%1) than one at least as close (%2), so the low lies above the high. The picture in Known Planets rings these two records in purple.</source>
        <translation>Les planètes connues se contredisent : une planète au moins aussi loin du centre dans chaque écart a une valeur plus haute (%1) qu’une planète au moins aussi proche (%2) ; le min est donc au-dessus du max. L’image de « Planètes connues » entoure ces deux enregistrements en violet.</translation>
    </message>
</context>
<context>
    <name>tessomir::table::KnownPlanetsWindow</name>
    <message>
        <source>Known Planets</source>
        <translation>Planètes connues</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Find value:</source>
        <translation>&amp;Chercher la valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>The known planet nearest in deviations to the planet shown</source>
        <translation>La planète connue la plus proche, en écarts, de la planète affichée</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>No known planet has the value %1.</source>
        <translation>Aucune planète connue n’a la valeur %1.</translation>
    </message>
    <message>
        <source>Remove Known Planet</source>
        <translation>le retrait d’une planète connue</translation>
    </message>
    <message>
        <source>The planet was not removed</source>
        <translation>La planète n’a pas été retirée</translation>
    </message>
    <message>
        <source>Change Known Planet</source>
        <translation>la modification d’une planète connue</translation>
    </message>
    <message>
        <source>The planet was not changed</source>
        <translation>La planète n’a pas été modifiée</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n enregistrement</numerusform>
            <numerusform>%n enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>Known planets</source>
        <translation>Planètes connues</translation>
    </message>
    <message>
        <source>Clear the value to find</source>
        <translation>Effacer la valeur à chercher</translation>
    </message>
    <message>
        <source>&amp;Go to Nearest</source>
        <translation>Aller au plus &amp;proche</translation>
    </message>
    <message>
        <source>Remove the selected known planets from the table file (Delete)</source>
        <translation>Retirer les planètes connues sélectionnées du fichier de table (Suppr)</translation>
    </message>
    <message>
        <source>Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.</source>
        <translation>Pas un nombre entier qu’une table contient&#xa0;: de %1 à %2, ou hexadécimal après $ ou 0x.</translation>
    </message>
    <message>
        <source>The file was read again: the changes made before can no longer be undone.</source>
        <translation>Le fichier a été relu&#xa0;: les modifications faites avant ne peuvent plus être annulées.</translation>
    </message>
    <message>
        <source>The file changed on disk while you typed: its record is no longer as it was, so &quot;%1&quot; was not written.</source>
        <translation>Le fichier a changé sur le disque pendant la saisie&#xa0;: son enregistrement n’est plus tel qu’il était, donc «&#xa0;%1&#xa0;» n’a pas été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Known Planets</source>
        <translation>
            <numerusform>le retrait de %n planète connue</numerusform>
            <numerusform>le retrait de %n planètes connues</numerusform>
        </translation>
    </message>
    <message>
        <source>

%1 of the %2 planets were removed before; Undo puts them back.</source>
        <translation>

%1 des %2 planètes ont été retirées avant&#xa0;; Annuler les remet.</translation>
    </message>
    <message>
        <source>The planets were not removed</source>
        <translation>Les planètes n’ont pas été retirées</translation>
    </message>
    <message>
        <source>An empty cell holds no number.</source>
        <translation>Une cellule vide ne contient aucun nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number a table holds.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre qu’une table contient.</translation>
    </message>
    <message>
        <source>%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or 0x ($1F, 0x1F), as the table&apos;s file holds them.

The file is as it was.</source>
        <translation>%1 Saisissez un nombre entier de %2 à %3, en décimal (-7) ou en hexadécimal après $ ou 0x ($1F, 0x1F), comme le fichier de table les contient.

Le fichier est inchangé.</translation>
    </message>
    <message>
        <source> (no file there now)</source>
        <translation> (plus de fichier à cet endroit)</translation>
    </message>
</context>
<context>
    <name>tessomir::tableinuse::TableInUse</name>
    <message>
        <source>Add Known Planet</source>
        <translation>l’ajout d’une planète connue</translation>
    </message>
    <message>
        <source>A change of %1 that was cut off (by a crash or a power failure) was undone: the table is as it was before it.</source>
        <translation>Une modification de %1 interrompue (par un plantage ou une coupure de courant) a été annulée : la table est telle qu’elle était avant.</translation>
    </message>
    <message>
        <source>%1 is named as a journal of %2, but you did not make it (its owner is %3): it was left alone, not applied, and the table is shown as it is on the disk.</source>
        <translation>%1 porte le nom d’un journal de %2, mais ce n’est pas vous qui l’avez créé (son propriétaire est %3) : il n’a été ni appliqué ni modifié, et la table est affichée telle qu’elle est sur le disque.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and what it kept to undo it did not fit the table, so it was not applied; it was set aside as %2.</source>
        <translation>Une modification de %1 a été interrompue, et ce qui avait été conservé pour l’annuler ne correspondait pas à la table ; cela n’a donc pas été appliqué et a été mis de côté sous %2.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as it was before that change, and is undone on the disk when someone who may write it opens it here.</source>
        <translation>Une modification de %1 a été interrompue, et vous ne pouvez pas écrire la table pour l’annuler : elle est affichée telle qu’elle était avant cette modification, et sera rétablie sur le disque quand quelqu’un qui peut l’écrire l’ouvrira ici.</translation>
    </message>
    <message>
        <source>A change of %1 was cut off, and you may not write the table to undo it: it is shown as that change left it, until someone who may write it opens it here.</source>
        <translation>Une modification de %1 a été interrompue, et vous ne pouvez pas écrire la table pour l’annuler : elle est affichée telle que cette modification l’a laissée, jusqu’à ce que quelqu’un qui peut l’écrire l’ouvre ici.</translation>
    </message>
</context>
</TS>
