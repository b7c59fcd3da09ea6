<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Could not copy %1 into %2.</source>
        <translation>Не удалось скопировать %1 в %2.</translation>
    </message>
    <message>
        <source>Kept %1, which you changed; the new one is beside it as %2</source>
        <translation>Оставлен изменённый вами %1; новый лежит рядом под именем %2</translation>
    </message>
    <message>
        <source>Could not make the folder %1: your files are read from %2.</source>
        <translation>Не удалось создать папку %1: ваши файлы читаются из %2.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <translation>Не удалось писать в стандартный вывод: %1.</translation>
    </message>
    <message>
        <source>Could not load the dictionary &quot;%1&quot;: %2</source>
        <translation>Не удалось загрузить словарь «%1»: %2</translation>
    </message>
    <message>
        <source>Could not load the dictionary from standard input: %1</source>
        <translation>Не удалось загрузить словарь со стандартного ввода: %1</translation>
    </message>
    <message>
        <source>There is no such file here or in the program&apos;s folder.</source>
        <translation>Такого файла нет ни здесь, ни в папке программы.</translation>
    </message>
    <message>
        <source>Could not load the scheme &quot;%1&quot;: %2</source>
        <translation>Не удалось загрузить схему «%1»: %2</translation>
    </message>
    <message>
        <source>Could not use the scheme &quot;%1&quot;: it has no lines.</source>
        <translation>Схему «%1» нельзя использовать: в ней нет строк.</translation>
    </message>
    <message>
        <source>Only the first %1 lines of the scheme were loaded; %2 more were left out.</source>
        <translation>Загружены только первые %1 строк схемы; ещё %2 пропущено.</translation>
    </message>
    <message>
        <source>Could not load the dictionary from standard input: It is closed.</source>
        <translation>Не удалось загрузить словарь со стандартного ввода: он закрыт.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>common, rubai or limerick</source>
        <translation>common, rubai или limerick</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>utf-8 or cp1251</source>
        <translation>utf-8 или cp1251</translation>
    </message>
    <message>
        <source>form</source>
        <translation>форма</translation>
    </message>
    <message>
        <source>Stanzas of a fixed form: common, rubai or limerick.</source>
        <translation>Строфы твёрдой формы: common (обычный стих), rubai (рубаи) или limerick (лимерик).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Stanzas to the scheme saved in &lt;file&gt; (a ready-made scheme, such as onegin, is found in the program&apos;s folder).</source>
        <translation>Строфы по схеме из &lt;файл&gt; (готовая схема, например onegin, найдётся в папке программы).</translation>
    </message>
    <message>
        <source>word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>Print the dictionary&apos;s rhymes for &lt;word&gt; (its stress marked with &quot;!&quot; or taken from the dictionary), one a line, best first.</source>
        <translation>Вывести рифмы словаря к &lt;слово&gt; (ударение отмечено «!» или взято из словаря), по одной в строке, лучшие первыми.</translation>
    </message>
    <message>
        <source>Check the metre and rhymes of the verse in &lt;file&gt; (Windows-1251 or UTF-8): one line for each verse line; exit 1 when a line does not scan or rhyme.</source>
        <translation>Проверить размер и рифмы стихов из &lt;файл&gt; (Windows-1251 или UTF-8): по строке отчёта на строку стиха; код выхода 1, если строка не ложится в размер или не рифмуется.</translation>
    </message>
    <message>
        <source>How many stanzas (default 1), or rhymes (default all).</source>
        <translation>Сколько строф (по умолчанию 1) или рифм (по умолчанию все).</translation>
    </message>
    <message>
        <source>The dictionary file, or - for standard input (default: cool.txt in the program&apos;s folder).</source>
        <translation>Файл словаря или - для стандартного ввода (по умолчанию cool.txt в папке программы).</translation>
    </message>
    <message>
        <source>A whole number: the same seed, the same verse.</source>
        <translation>Целое число: то же зерно — те же стихи.</translation>
    </message>
    <message>
        <source>Keep the stress marks (&quot;!&quot;) in the verse.</source>
        <translation>Оставить в стихах знаки ударения («!»).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Output encoding: utf-8 (default) or cp1251.</source>
        <translation>Кодировка вывода: utf-8 (по умолчанию) или cp1251.</translation>
    </message>
    <message>
        <source>Let a word rhyme with itself or with a word that ends with it.</source>
        <translation>Разрешить слову рифмоваться с самим собой или со словом, которое им кончается.</translation>
    </message>
    <message>
        <source>Do not hold the last stress of a rhyme-setting line on its last beat.</source>
        <translation>Не требовать, чтобы последнее ударение строки, задающей рифму, падало на её последнюю сильную долю.</translation>
    </message>
    <message>
        <source>Writes random Russian verse from a stress-marked dictionary.
Without --form or --scheme it opens its window.</source>
        <translation>Пишет случайные русские стихи по словарю с ударениями.
Без --form и --scheme открывает своё окно.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>give either --form or --scheme, not both</source>
        <translation>укажите --form или --scheme, но не оба</translation>
    </message>
    <message>
        <source>give only one of --form, --scheme, --rhymes and --check</source>
        <translation>укажите только один из параметров --form, --scheme, --rhymes и --check</translation>
    </message>
    <message>
        <source>--%1 needs --form or --scheme</source>
        <translation>--%1 требует --form или --scheme</translation>
    </message>
    <message>
        <source>--%1 wants %2, not &apos;%3&apos;</source>
        <translation>--%1 ждёт %2, а не «%3»</translation>
    </message>
    <message>
        <source>Could not read the verse &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать стихи «%1»: %2</translation>
    </message>
    <message>
        <source>Could not read the verse &quot;%1&quot;: it holds zero bytes, so it is no text in UTF-8 or Windows-1251 (UTF-16 is read when it starts with its byte-order mark).</source>
        <translation>Не удалось прочитать стихи «%1»: в файле есть нулевые байты, так что это не текст в UTF-8 или Windows-1251 (UTF-16 читается, если файл начинается с метки порядка байтов).</translation>
    </message>
    <message>
        <source>Could not check the verse &quot;%1&quot;: it holds no Russian word.</source>
        <translation>Не удалось проверить стихи «%1»: в них нет ни одного русского слова.</translation>
    </message>
    <message>
        <source>--rhymes wants one word, not &apos;%1&apos;.</source>
        <translation>--rhymes ждёт одно слово, а не «%1».</translation>
    </message>
    <message>
        <source>--rhymes wants a Russian word, and &apos;%1&apos; holds none.</source>
        <translation>--rhymes ждёт русское слово, а в «%1» его нет.</translation>
    </message>
    <message>
        <source>--rhymes wants a Russian word: &apos;%1&apos; has no Russian letter.</source>
        <translation>--rhymes ждёт русское слово: в «%1» нет ни одной русской буквы.</translation>
    </message>
    <message>
        <source>--rhymes wants a word with a vowel to rhyme on, not &apos;%1&apos;.</source>
        <translation>--rhymes ждёт слово с гласной, на которую можно рифмовать, а не «%1».</translation>
    </message>
    <message>
        <source>The dictionary holds no rhyme for &quot;%1&quot;, exact, by sound or inexact.</source>
        <translation>В словаре нет рифмы к «%1»: ни точной, ни по звучанию, ни неточной.</translation>
    </message>
    <message>
        <source>(inexact)</source>
        <translation>(неточная)</translation>
    </message>
    <message>
        <source>The dictionary lacks &quot;%1&quot;: mark its stress with &quot;!&quot; before the vowel, as in кот!ёнок.</source>
        <translation>В словаре нет слова «%1»: отметьте ударение знаком «!» перед гласной, как в кот!ёнок.</translation>
    </message>
    <message>
        <source>Divide the lines into words as the plain composer does, not into the words verse has.</source>
        <translation>Делить строки на слова простым способом, а не так, как делятся на слова стихи.</translation>
    </message>
    <message>
        <source>Let an open rhyme differ in the consonant before its vowel, and take unstressed words as rhymes.</source>
        <translation>Разрешить открытой рифме расходиться в согласной перед гласной и брать в рифму безударные слова.</translation>
    </message>
    <message>
        <source>Draw the words of a line as they come, not as words that agree in a phrase.</source>
        <translation>Брать слова строки как придётся, а не согласованными во фразу.</translation>
    </message>
    <message>
        <source>Draw rare and technical words as often as everyday ones.</source>
        <translation>Брать редкие и специальные слова так же часто, как обиходные.</translation>
    </message>
    <message>
        <source>it is closed, or not open for writing</source>
        <translation>он закрыт или не открыт для записи</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message numerus="yes">
        <source>%1 syllables</source>
        <translation>
            <numerusform>%1 слог</numerusform>
            <numerusform>%1 слога</numerusform>
            <numerusform>%1 слогов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 foot</source>
        <translation>%1, 1 стопа</translation>
    </message>
    <message>
        <source>%1, 1 stress</source>
        <translation>%1, 1 ударение</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 stresses</source>
        <translation>
            <numerusform>%1, %2 ударение</numerusform>
            <numerusform>%1, %2 ударения</numerusform>
            <numerusform>%1, %2 ударений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 stress</source>
        <translation>%1, 1 ударение</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 stresses</source>
        <translation>
            <numerusform>%1, %2 ударение</numerusform>
            <numerusform>%1, %2 ударения</numerusform>
            <numerusform>%1, %2 ударений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 feet</source>
        <translation>
            <numerusform>%1, %2 стопа</numerusform>
            <numerusform>%1, %2 стопы</numerusform>
            <numerusform>%1, %2 стоп</numerusform>
        </translation>
    </message>
    <message>
        <source>off the beat: %1</source>
        <translation>не в размер: %1</translation>
    </message>
    <message>
        <source>does not rhyme with line %1</source>
        <translation>не рифмуется со строкой %1</translation>
    </message>
    <message>
        <source>inexact rhyme with line %1</source>
        <translation>неточная рифма со строкой %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>в порядке</translation>
    </message>
    <message>
        <source>not in the dictionary: %1</source>
        <translation>нет в словаре: %1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Dictionary isn&apos;t loaded</source>
        <translation>Словарь не загружен</translation>
    </message>
    <message>
        <source>Ready!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>This is a named pipe, not a file.</source>
        <translation>Это именованный канал, а не файл.</translation>
    </message>
    <message>
        <source>This is a device, not a file.</source>
        <translation>Это устройство, а не файл.</translation>
    </message>
    <message>
        <source>This is a socket, not a file.</source>
        <translation>Это сокет, а не файл.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не читается.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Файл слишком велик.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>В файл нельзя записать.</translation>
    </message>
    <message>
        <source>There is no room left on the disk.</source>
        <translation>На диске не осталось места.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no line at all.</source>
        <translation>Файл пуст: в нём нет ни одной строки.</translation>
    </message>
    <message>
        <source>No word in it has a stress mark: a dictionary marks the stressed vowel of each word with &quot;!&quot; before it.</source>
        <translation>Ни в одном его слове нет знака ударения: в словаре перед ударной гласной каждого слова стоит «!».</translation>
    </message>
    <message>
        <source>The file cannot be used.</source>
        <translation>Этот файл нельзя использовать.</translation>
    </message>
    <message>
        <source>A word cannot hold a line break: each entry of the dictionary is one line.</source>
        <translation>В слове не может быть перевода строки: каждая запись словаря — одна строка.</translation>
    </message>
    <message>
        <source>The word holds characters that Windows-1251 cannot store.</source>
        <translation>В слове есть символы, которых нет в кодировке Windows-1251.</translation>
    </message>
    <message>
        <source>The word was added.</source>
        <translation>Слово добавлено.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>The stanza scheme has no lines yet: add its lines in File &gt; Verse parameters.</source>
        <translation>В схеме строфы ещё нет строк: добавьте их в меню Файл &gt; Параметры стиха.</translation>
    </message>
    <message>
        <source>a foot of 0 syllables gives no metre to place the stresses in</source>
        <translation>стопа из 0 слогов не задаёт размера, в который можно поставить ударения</translation>
    </message>
    <message>
        <source>an empty word</source>
        <translation>пустого слова</translation>
    </message>
    <message>
        <source>iamb</source>
        <translation>ямб</translation>
    </message>
    <message>
        <source>trochee</source>
        <translation>хорей</translation>
    </message>
    <message>
        <source>dactyl</source>
        <translation>дактиль</translation>
    </message>
    <message>
        <source>amphibrach</source>
        <translation>амфибрахий</translation>
    </message>
    <message>
        <source>dolnik</source>
        <translation>дольник</translation>
    </message>
    <message>
        <source>anapaest</source>
        <translation>анапест</translation>
    </message>
    <message numerus="yes">
        <source>%n syllables</source>
        <translation>
            <numerusform>%n слог</numerusform>
            <numerusform>%n слога</numerusform>
            <numerusform>%n слогов</numerusform>
        </translation>
    </message>
    <message>
        <source>Thinking... %1%</source>
        <translation>Думаю... %1%</translation>
    </message>
    <message>
        <source>Could not write a stanza to the scheme: line %1 of %2: %3.</source>
        <translation>Не удалось написать строфу по схеме: строка %1 из %2: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 The poem stopped after %n stanzas.</source>
        <translation>
            <numerusform>%1 Поэма остановилась после %n строфы.</numerusform>
            <numerusform>%1 Поэма остановилась после %n строф.</numerusform>
            <numerusform>%1 Поэма остановилась после %n строф.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The poem stopped after %n stanzas: the text box holds as much verse as it can take. Save it, and write the rest as another poem.</source>
        <translation>
            <numerusform>Поэма остановилась после %n строфы: в поле текста больше не помещается. Сохраните её, а остальное напишите другой поэмой.</numerusform>
            <numerusform>Поэма остановилась после %n строф: в поле текста больше не помещается. Сохраните её, а остальное напишите другой поэмой.</numerusform>
            <numerusform>Поэма остановилась после %n строф: в поле текста больше не помещается. Сохраните её, а остальное напишите другой поэмой.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not write a common stanza: %1.</source>
        <translation>Не удалось написать обычную строфу: %1.</translation>
    </message>
    <message>
        <source>Could not write a rubai: %1.</source>
        <translation>Не удалось написать рубаи: %1.</translation>
    </message>
    <message>
        <source>Could not write a limerick: %1.</source>
        <translation>Не удалось написать лимерик: %1.</translation>
    </message>
    <message>
        <source>no line of %1 in its metre came out of this dictionary&apos;s words, however often it was tried</source>
        <translation>из слов этого словаря не вышло ни одной строки в %1 в её размере, сколько ни пробовали</translation>
    </message>
    <message>
        <source>no line of %1 in its metre rhyming with %2 came out of this dictionary&apos;s words, however often it was tried</source>
        <translation>из слов этого словаря не вышло ни одной строки в %1 в её размере с рифмой к %2, сколько ни пробовали</translation>
    </message>
    <message>
        <source>a line needs at least one syllable, and this one has %1</source>
        <translation>в строке должен быть хотя бы один слог, а в этой их %1</translation>
    </message>
    <message>
        <source>this dictionary has no words to make a line of %1</source>
        <translation>в этом словаре нет слов, из которых сложилась бы строка в %1</translation>
    </message>
    <message>
        <source>this dictionary has no words to make a line of %1 with every stress on the metre</source>
        <translation>в этом словаре нет слов, из которых сложилась бы строка в %1 со всеми ударениями в размер</translation>
    </message>
    <message>
        <source>this dictionary has no rhyme for %1 that leaves syllables its words can fill in the metre of a line of %2</source>
        <translation>в этом словаре нет рифмы к %1, после которой его слова заполнили бы в размер остаток строки в %2</translation>
    </message>
    <message>
        <source>%1 The file is as it was.</source>
        <translation>%1 Файл остался прежним.</translation>
    </message>
    <message>
        <source>%1 It was being written in place, and its old contents could not be written back: the file is damaged.</source>
        <translation>%1 Файл записывался на месте, и вернуть его прежнее содержимое не удалось: файл повреждён.</translation>
    </message>
    <message>
        <source>no line of %1 in its metre came out of this dictionary&apos;s words within the second of searching a line is given</source>
        <translation>из слов этого словаря не вышло ни одной строки в %1 в её размере за секунду поиска, отведённую на строку</translation>
    </message>
    <message>
        <source>no line of %1 in its metre rhyming with %2 came out of this dictionary&apos;s words within the second of searching a line is given</source>
        <translation>из слов этого словаря не вышло ни одной строки в %1 в её размере с рифмой к %2 за секунду поиска, отведённую на строку</translation>
    </message>
    <message>
        <source>%1; a random division of so many syllables seldom gives every word some, and Natural lines divides long lines in time</source>
        <translation>%1; при случайном делении стольких слогов редко каждому слову достаётся хоть один, а «Естественные строки» делят длинные строки вовремя</translation>
    </message>
    <message>
        <source>1 syllable</source>
        <translation>1 слог</translation>
    </message>
    <message>
        <source>The poem stopped after 1 stanza: the text box holds as much verse as it can take. Save it, and write the rest as another poem.</source>
        <translation>Поэма остановилась после 1 строфы: в поле текста больше не помещается. Сохраните её, а остальное напишите другой поэмой.</translation>
    </message>
    <message>
        <source>%1 The poem stopped after 1 stanza.</source>
        <translation>%1 Поэма остановилась после 1 строфы.</translation>
    </message>
</context>
<context>
    <name>edge</name>
    <message>
        <source>%1 holds a character that Windows-1251 cannot store: %2.</source>
        <translation>%1 содержит символ, которого нет в кодировке Windows-1251: %2.</translation>
    </message>
    <message>
        <source>%1 holds %2 characters that Windows-1251 cannot store, the first of them %3.</source>
        <translation>%1 содержит символы, которых нет в кодировке Windows-1251: всего %2, первый из них %3.</translation>
    </message>
</context>
<context>
    <name>ui::Form1</name>
    <message>
        <source>Load dictionary</source>
        <translation>Загрузить словарь</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Add word</source>
        <translation>Добавить слово</translation>
    </message>
    <message>
        <source>Common verse</source>
        <translation>Обычный стих</translation>
    </message>
    <message>
        <source>Rubai</source>
        <translation>Рубаи</translation>
    </message>
    <message>
        <source>Limerick</source>
        <translation>Лимерик</translation>
    </message>
    <message>
        <source>&amp;Fresh rhymes</source>
        <translation>&amp;Свежие рифмы</translation>
    </message>
    <message>
        <source>&amp;True endings</source>
        <translation>&amp;Точные окончания</translation>
    </message>
    <message>
        <source>Follow &amp;new stanzas</source>
        <translation>Показывать &amp;новые строфы</translation>
    </message>
    <message>
        <source>Save verses in &amp;UTF-8</source>
        <translation>Сохранять стихи в &amp;UTF-8</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>&amp;Загрузить словарь</translation>
    </message>
    <message>
        <source>&amp;Save verses</source>
        <translation>&amp;Сохранить стихи</translation>
    </message>
    <message>
        <source>&amp;Verse parameters</source>
        <translation>&amp;Параметры стиха</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Verse</source>
        <translation>С&amp;тихи</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>По &amp;схеме</translation>
    </message>
    <message>
        <source>&amp;Rubai</source>
        <translation>&amp;Рубаи</translation>
    </message>
    <message>
        <source>&amp;Limerick</source>
        <translation>&amp;Лимерик</translation>
    </message>
    <message>
        <source>&amp;Common</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Poem</source>
        <translation>&amp;Поэма</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Се&amp;рвис</translation>
    </message>
    <message>
        <source>Find &amp;rhymes…</source>
        <translation>&amp;Подобрать рифмы…</translation>
    </message>
    <message>
        <source>Check &amp;metre</source>
        <translation>Проверить &amp;размер</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About stihoplet</source>
        <translation>&amp;О программе stihoplet</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>About stihoplet</source>
        <translation>О программе stihoplet</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;stihoplet %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Writes random Russian verse from a dictionary you keep as a plain text file: lines of a given number of syllables with their stresses on the beats of a metre, rhymed by identical endings from the stressed vowel on.&lt;/p&gt;&lt;p&gt;The default dictionary, cool.txt, is made from the Russian stress lexicon of the Festival speech synthesiser&apos;s Russian voice (the Debian package festvox-ru), &amp;copy; 2005 Nickolay V. Shmyrev, with one-syllable words from Debian&apos;s Russian spelling dictionary (hunspell-ru), the list of words with ё of eyo-kernel, and OpenCorpora&apos;s morphology to leave out proper names; the file NOTICE gives their licences in full, with what was changed.&lt;/p&gt;&lt;p&gt;Grammatical lines reads the grammar of the words from grammar.tsv, made from the morphological dictionaries of OpenCorpora (opencorpora.org), licensed under CC BY-SA 3.0.&lt;/p&gt;&lt;p&gt;stihoplet is free software: you may share and change it under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;How to use each window, the dictionary format and where files go: &lt;tt&gt;man stihoplet&lt;/tt&gt; and the manual, share/doc/stihoplet/manual.md where the program is installed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;stihoplet %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Пишет случайные русские стихи по словарю, который вы ведёте в простом текстовом файле: строки с заданным числом слогов и ударениями на сильных долях размера, зарифмованные по совпадающим окончаниям от ударной гласной.&lt;/p&gt;&lt;p&gt;Словарь по умолчанию, cool.txt, сделан из русского словаря ударений русского голоса синтезатора речи Festival (пакет Debian festvox-ru), &amp;copy; 2005 Николай В. Шмырёв, с односложными словами из русского орфографического словаря Debian (hunspell-ru), списком слов с ё из eyo-kernel и морфологией OpenCorpora, по которой убраны имена собственные; файл NOTICE приводит их лицензии целиком вместе с тем, что было изменено.&lt;/p&gt;&lt;p&gt;Грамматические строки берут грамматику слов из grammar.tsv, сделанного из морфологических словарей OpenCorpora (opencorpora.org) под лицензией CC BY-SA 3.0.&lt;/p&gt;&lt;p&gt;stihoplet — свободная программа: её можно распространять и изменять на условиях Стандартной общественной лицензии GNU версии 3 или более поздней.&lt;/p&gt;&lt;p&gt;Как работать с каждым окном, формат словаря и куда попадают файлы: &lt;tt&gt;«man stihoplet»&lt;/tt&gt; и руководство, «share/doc/stihoplet/manual.ru.md» там, куда установлена программа.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter dictionary file (without extension)</source>
        <translation>Введите имя файла словаря (без расширения)</translation>
    </message>
    <message>
        <source>No file name was typed.</source>
        <translation>Имя файла не введено.</translation>
    </message>
    <message>
        <source>The dictionary &quot;%1&quot; is written in UTF-8. %2 of its lines hold characters that Windows-1251 cannot store and were left out, the first of them %3.</source>
        <translation>Словарь «%1» записан в UTF-8. Строки с символами, которых нет в кодировке Windows-1251, пропущены, всего их %2; первый такой символ %3.</translation>
    </message>
    <message>
        <source>Could not load the dictionary &quot;%1&quot;: %2</source>
        <translation>Не удалось загрузить словарь «%1»: %2</translation>
    </message>
    <message>
        <source>Enter dictionary</source>
        <translation>Введите имя словаря</translation>
    </message>
    <message>
        <source>Enter word:</source>
        <translation>Введите слово:</translation>
    </message>
    <message>
        <source>Could not add the word: there is no dictionary &quot;%1&quot;.</source>
        <translation>Не удалось добавить слово: словаря «%1» нет.</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>Could not add the word to the dictionary &quot;%1&quot;: </source>
        <translation>Не удалось добавить слово в словарь «%1»: </translation>
    </message>
    <message>
        <source>В какой файл?</source>
        <translation>В какой файл?</translation>
    </message>
    <message>
        <source>The verses were not saved: no file name was typed.</source>
        <translation>Стихи не сохранены: имя файла не введено.</translation>
    </message>
    <message>
        <source>

Save it with &quot;?&quot; in its place?</source>
        <translation>

Сохранить, поставив на его место «?»?</translation>
    </message>
    <message>
        <source>

Save it with &quot;?&quot; in their place?</source>
        <translation>

Сохранить, поставив на их место «?»?</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Could not save the verses to &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить стихи в «%1»: %2</translation>
    </message>
    <message>
        <source>The settings cannot be written to &quot;%1&quot;, so they will not be kept for the next run.</source>
        <translation>Настройки нельзя записать в «%1», поэтому к следующему запуску они не сохранятся.</translation>
    </message>
    <message>
        <source>No dictionary is loaded: load one to check the metre.</source>
        <translation>Словарь не загружен: загрузите его, чтобы проверить размер.</translation>
    </message>
    <message>
        <source>Check metre</source>
        <translation>Проверка размера</translation>
    </message>
    <message>
        <source>The text has changed: Tools &gt; Check metre checks it again.</source>
        <translation>Текст изменился: Сервис &gt; Проверить размер проверит его снова.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>The text box holds no verse lines.</source>
        <translation>В поле текста нет строк стиха.</translation>
    </message>
    <message>
        <source>Natural &amp;lines</source>
        <translation>&amp;Естественные строки</translation>
    </message>
    <message>
        <source>&amp;Grammatical lines</source>
        <translation>&amp;Грамматические строки</translation>
    </message>
    <message>
        <source>The grammar data knows %1 of the %2 words of the dictionary.</source>
        <translation>Грамматика известна для %1 из %2 слов словаря.</translation>
    </message>
    <message>
        <source>&amp;Close rhymes</source>
        <translation>&amp;Близкие рифмы</translation>
    </message>
    <message>
        <source>Common &amp;words</source>
        <translation>&amp;Употребительные слова</translation>
    </message>
</context>
<context>
    <name>ui::Form5</name>
    <message>
        <source>The line was not added: </source>
        <translation>Строка не добавлена: </translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Схема строфы</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Пуск!</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Rhyme</source>
        <translation>Рифма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Syllables</source>
        <translation>Слогов</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ритм</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Line %1: %2 syllables, rhythm %3, shift %4</source>
        <translation>Строка %1: слогов %2, ритм %3, сдвиг %4</translation>
    </message>
    <message>
        <source>the number in &quot;%1&quot; must lie between -32768 and 32767.</source>
        <translation>число в поле «%1» должно быть от -32768 до 32767.</translation>
    </message>
    <message>
        <source>Enter configuration file</source>
        <translation>Введите имя файла схемы</translation>
    </message>
    <message>
        <source>Could not save the configuration to &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить схему в «%1»: %2</translation>
    </message>
    <message>
        <source>Could not load the configuration &quot;%1&quot;: %2</source>
        <translation>Не удалось загрузить схему «%1»: %2</translation>
    </message>
    <message>
        <source>The configuration &quot;%1&quot; holds more lines than a configuration can: only the first %2 were loaded, and %3 were left out.</source>
        <translation>В схеме «%1» больше строк, чем может быть в схеме: загружены только первые %2, ещё %3 пропущено.</translation>
    </message>
    <message>
        <source>the rhyme</source>
        <translation>рифма</translation>
    </message>
    <message>
        <source>the configuration already holds %1 lines, as many as it can.</source>
        <translation>в схеме уже %1 строк, больше не помещается.</translation>
    </message>
</context>
<context>
    <name>ui::Form6</name>
    <message>
        <source>Poem</source>
        <translation>Поэма</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Rubai</source>
        <translation>Рубаи</translation>
    </message>
    <message>
        <source>Limerick</source>
        <translation>Лимерик</translation>
    </message>
    <message>
        <source>Number of stanzas</source>
        <translation>Число строф</translation>
    </message>
    <message>
        <source>How many stanzas the poem has</source>
        <translation>Сколько строф в поэме</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ui::MetreMarks</name>
    <message>
        <source>%1 syllables, %2, 1 foot, rhyme %3: %4</source>
        <translation>слогов: %1, %2, стоп: 1, рифма %3: %4</translation>
    </message>
    <message>
        <source>%1 syllables, %2, 1 stress, rhyme %3: %4</source>
        <translation>слогов: %1, %2, ударений: 1, рифма %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 syllables, %2, %n stresses, rhyme %3: %4</source>
        <translation>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 syllables, %2, 1 stress, rhyme %3: %4</source>
        <translation>слогов: %1, %2, ударений: 1, рифма %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 syllables, %2, %n stresses, rhyme %3: %4</source>
        <translation>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, ударений: %n, рифма %3: %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 syllables, %2, %n feet, rhyme %3: %4</source>
        <translation>
            <numerusform>слогов: %1, %2, стоп: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, стоп: %n, рифма %3: %4</numerusform>
            <numerusform>слогов: %1, %2, стоп: %n, рифма %3: %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::RhymeWindow</name>
    <message>
        <source>other consonant</source>
        <translation>другая согласная</translation>
    </message>
    <message>
        <source>same ending word</source>
        <translation>то же слово в конце</translation>
    </message>
    <message>
        <source>by sound</source>
        <translation>по звучанию</translation>
    </message>
    <message>
        <source>inexact</source>
        <translation>неточная</translation>
    </message>
    <message>
        <source>close</source>
        <translation>точная</translation>
    </message>
    <message>
        <source>1 syllable</source>
        <translation>1 слог</translation>
    </message>
    <message numerus="yes">
        <source>%n syllables</source>
        <translation>
            <numerusform>%n слог</numerusform>
            <numerusform>%n слога</numerusform>
            <numerusform>%n слогов</numerusform>
        </translation>
    </message>
    <message>
        <source>Find rhymes</source>
        <translation>Подбор рифм</translation>
    </message>
    <message>
        <source>A word, its stress marked with &quot;!&quot; if you like: кот!ёнок</source>
        <translation>Слово, можно с «!» перед ударной: кот!ёнок</translation>
    </message>
    <message>
        <source>Rhyme</source>
        <translation>Рифма</translation>
    </message>
    <message>
        <source>How it rhymes</source>
        <translation>Какая рифма</translation>
    </message>
    <message>
        <source>No dictionary is loaded: press Load dictionary in the main window.</source>
        <translation>Словарь не загружен: нажмите «Загрузить словарь» в главном окне.</translation>
    </message>
    <message>
        <source>Type one word.</source>
        <translation>Введите одно слово.</translation>
    </message>
    <message>
        <source>Type a Russian word.</source>
        <translation>Введите русское слово.</translation>
    </message>
    <message>
        <source>Type one word, not several.</source>
        <translation>Введите одно слово, а не несколько.</translation>
    </message>
    <message>
        <source>Type a word with a vowel to rhyme on.</source>
        <translation>Введите слово с гласной, на которую можно рифмовать.</translation>
    </message>
    <message>
        <source>The dictionary holds no rhyme for %1.</source>
        <translation>В словаре нет рифмы к %1.</translation>
    </message>
    <message>
        <source>The dictionary lacks this word: mark its stress with &quot;!&quot; before the vowel, as in кот!ёнок.</source>
        <translation>Этого слова нет в словаре: отметьте ударение знаком «!» перед гласной, как в кот!ёнок.</translation>
    </message>
    <message>
        <source>1 rhyme for %1</source>
        <translation>1 рифма к %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rhymes for %1</source>
        <translation>
            <numerusform>%n рифма к %1</numerusform>
            <numerusform>%n рифмы к %1</numerusform>
            <numerusform>%n рифм к %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::windowStart</name>
    <message>
        <source>no display to open the window on; use --form or --scheme to print verse</source>
        <translation>нет дисплея, на котором открыть окно; чтобы вывести стихи, укажите --form или --scheme</translation>
    </message>
    <message>
        <source>cannot open the window on the display &quot;%1&quot;; use --form or --scheme to print verse</source>
        <translation>не удаётся открыть окно на дисплее «%1»; чтобы вывести стихи, укажите --form или --scheme</translation>
    </message>
</context>
<context>
    <name>ui::writeFailure</name>
    <message>
        <source> No copy of its old contents could be kept.</source>
        <translation> Сохранить копию прежнего содержимого не удалось.</translation>
    </message>
    <message>
        <source> A copy of its old contents was kept in &quot;%1&quot;.</source>
        <translation> Копия прежнего содержимого сохранена в «%1».</translation>
    </message>
    <message>
        <source> Its folder takes no new file, so it could only be written in place, and no copy of its old contents could be kept first.</source>
        <translation> Его папка не принимает новых файлов, поэтому записать его можно было только поверх, а сохранить сначала копию прежнего содержимого не удалось.</translation>
    </message>
</context>
</TS>
