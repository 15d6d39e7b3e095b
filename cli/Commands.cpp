/*
 * Builds the table from which a subcommand is found by name, described to the user and started.
 * Each entry joins the word typed after the program's name, a one-line summary, the full help text
 * and a pointer to the function that does the work. The help of a command is its own usage text
 * followed by shared paragraphs, so a rule common to several commands is worded once. The
 * paragraphs are constants of this file, and the table is put together from them on the first call
 * of commands() and then kept. The texts promise formats, defaults and exit codes that the run
 * functions carry out, so the two must be changed together.
 */
#include "cli/Commands.h"

namespace {

// Paragraphs that several commands' help texts share.

const QString kTextFilters = QStringLiteral(
    "\nТекстовые фильтры сравнивают без учёта регистра букв, и «ё» в них равна «е»:\n"
    "--letter в находит литеру «В», --subject физика — «Физика», --lesson\n"
    "\"законы ньютона\" — «Законы Ньютона». Отчёт называет их так, как они\n"
    "написаны в результатах.\n");

// The same without a letter, for the comparison of a parallel's classes.
const QString kLessonFilters = QStringLiteral(
    "\nТекстовые фильтры сравнивают без учёта регистра букв, и «ё» в них равна «е»:\n"
    "--subject физика находит «Физика», --lesson \"законы ньютона\" — «Законы\n"
    "Ньютона». Отчёт называет их так, как они написаны в результатах.\n");

// Goes into the help of scan, journal, stats and compare. Of these, journal, stats and compare
// keep the promise about the earlier file by returning the code of ScanFilters::nothingFound
// before they reach deliver(), so nothing has been opened for writing by then. Like the other
// shared paragraphs it starts with a line break and ends with one: after a text that itself ends
// with a line break this gives one blank line between paragraphs, and a new paragraph has to keep
// both.
const QString kNothingFound =
    QStringLiteral("\nЕсли фильтры не пропускают ни одного результата, в поток ошибок выводится\n"
                   "\"Ничего не найдено\", больше ничего не выводится и файл --output не пишется\n"
                   "(прежний остаётся как был); код возврата 3.\n");

const QString kOutputFile = QStringLiteral(
    "\nС --output пишет в файл (целиком или никак: прежний файл остаётся, если записать\n"
    "не удалось); без --format формат по расширению файла, иначе %1. Файл, чьё\n"
    "расширение не совпадает с форматом (8в.csv с --format json) или не называет\n"
    "формата (8в.xls), не пишется: код возврата 2.\n");

// Ends the help of the commands that can write CSV. The rule turns on the kind of the value and
// not on its look: a text =1+1 gets the apostrophe and the quotes, while a figure of -15.8 is
// written bare although it begins with a minus, so a program can still read it as a number. The
// doubled characters are C++ escapes; the user sees "'=1+1" with plain quotes. A change in how the
// CSV is written has to be repeated here, since this is where users of the output learn about the
// extra apostrophe and the byte order mark.
const QString kMachineCsv = QStringLiteral(
    "\nCSV здесь для программ: UTF-8 с меткой порядка байтов, разделитель — запятая,\n"
    "десятичная точка; CSV программы просмотра — для таблиц с русскими настройками\n"
    "(точка с запятой, десятичная запятая). Текст, который таблица приняла бы за\n"
    "формулу (он начинается с =, +, -, @, табуляции или возврата каретки),\n"
    "пишется в кавычках с апострофом впереди: \"'=1+1\"; числа, и отрицательные\n"
    "(-15.8), остаются числами. В JSON тексты точно такие, как в файлах.\n");

} // namespace

// Gives the subcommands in the order in which they are listed below. The entries are filled by
// position, so each must keep the order of Command's fields: name, summary, help, run. To add a
// command, declare its function in Commands.h and add an entry here with a name no other entry
// has. In the help, name only the shared paragraphs that hold for it: compare takes kLessonFilters
// because it has no --letter, and class-check takes none because it has neither filters nor a
// choice of format.
const QList<Command>& commands() {
    // Made on the first call and once only, even if several threads come at the same time, as the
    // language guarantees for a static local. The help texts are joined at that moment from the
    // constants above, which are set up during the start of the program. A call from main or later
    // finds them ready; a call from the initialiser of a global in another source file could come
    // before them, because the order between files is not fixed.
    static const QList<Command> all = {
        {"scan", "список результатов из папки, с фильтрами и сортировкой",
         QStringLiteral(
             "dalventa scan ПАПКА [--class КЛАСС] [--letter ЛИТЕРА] [--subject ПРЕДМЕТ]\n"
             "        [--student УЧЕНИК] [--from ДД.ММ.ГГГГ] [--to ДД.ММ.ГГГГ]\n"
             "        [--sort student|student-desc|date|date-desc] [--format csv|json]\n"
             "        [--output ФАЙЛ] [--no-cache]\n\n"
             "Просматривает папку с результатами и вложенные папки, как программа просмотра\n"
             "результатов, и выводит отобранные результаты. \"Все\" или отсутствующий фильтр\n"
             "пропускает всё; --from и --to ограничивают даты с начала первого дня до конца\n"
             "последнего. По умолчанию сортировка по ученику; время результата (MyDateTime)\n"
             "в виде ISO: 2026-12-10T09:00:00.\n"
             "Заголовки прочитанных файлов хранятся в кэше пользователя, и следующий просмотр\n"
             "той же папки открывает только новые и изменённые файлы; --no-cache читает все\n"
             "файлы заново и кэш не трогает.\n") +
             kTextFilters + kNothingFound + kOutputFile.arg(QStringLiteral("csv")) + kMachineCsv,
         runScan},
        {"show", "один результат целиком",
         QStringLiteral(
             "dalventa show ФАЙЛ [--format json|csv]\n\n"
             "Выводит заголовок, вопросы и варианты ответов результата (json), или таблицу\n"
             "вопросов, как её показывает программа просмотра (csv).\n") +
             kMachineCsv,
         runShow},
        {"journal", "журнал класса: ученики и их оценки по урокам",
         QStringLiteral(
             "dalventa journal ПАПКА [--class КЛАСС] [--letter ЛИТЕРА] [--subject ПРЕДМЕТ]\n"
             "        [--student УЧЕНИК] [--from ДД.ММ.ГГГГ] [--to ДД.ММ.ГГГГ]\n"
             "        [--format json|csv|xlsx] [--output ФАЙЛ] [--no-cache]\n\n"
             "Составляет журнал по результатам, которые отбирают фильтры (как в scan):\n"
             "ученики по алфавиту, уроки по дате первого результата, в каждой клетке оценки\n"
             "ученика за урок от ранних к поздним, средний балл ученика и урока.\n"
             "json: {\"lessons\": [{MySubject, MyTheme, MySubTheme, first}], \"students\":\n"
             "[{MyClass, MyClassLitera, FIO, marks, mean, count}], \"lessonMeans\": [...]}, где\n"
             "marks — по списку оценок на каждый урок, средние округлены до сотых, null — нет\n"
             "оценок. csv и xlsx — таблица, как лист \"Журнал\" программы просмотра.\n"
             "Книга xlsx пишется только в файл.\n") +
             kTextFilters + kNothingFound + kOutputFile.arg(QStringLiteral("json")) + kMachineCsv,
         runJournal},
        {"stats", "статистика урока: оценки, надёжность теста и анализ вопросов",
         QStringLiteral(
             "dalventa stats ПАПКА --subject ПРЕДМЕТ --theme РАЗДЕЛ --lesson ТЕМА_УРОКА\n"
             "        [--class КЛАСС] [--letter ЛИТЕРА] [--from ДД.ММ.ГГГГ] [--to ДД.ММ.ГГГГ]\n"
             "        [--attempts all|first|last|best] [--responses]\n"
             "        [--format json|csv|xlsx] [--output ФАЙЛ] [--no-cache]\n\n"
             "Читает целиком результаты урока, которые проходят фильтры, и выводит: число\n"
             "результатов, сколько каких оценок, средний балл, средний процент баллов, его\n"
             "медиану и стандартное отклонение, надёжность теста (альфа Кронбаха по вопросам,\n"
             "заданным в каждом результате) и стандартную ошибку процента; по каждому\n"
             "вопросу решаемость (%) и дискриминацию с 95-процентными границами,\n"
             "эффективность, альфу без этого вопроса, самый частый неверный ответ и вывод\n"
             "(\"мало данных\", \"проверьте ключ\", \"слишком лёгкий\", \"слишком трудный\",\n"
             "\"слабо различает\", \"хороший\"). Вопрос — его номер вместе с текстом:\n"
             "изменённый в новой версии урока вопрос считается отдельно.\n"
             "Предмет, раздел и тема урока сравниваются, как текстовые фильтры: весь текст,\n"
             "не его часть.\n"
             "--attempts: какие результаты ученика считать, если он проходил урок не раз:\n"
             "all — все (по умолчанию), first — первый, last — последний, best — с\n"
             "наибольшим процентом баллов (из равных — более ранний). Ученик — класс,\n"
             "литера и фамилия с именем.\n"
             "--responses: по каждому вопросу все данные ответы, сколько раз, доля, сколько\n"
             "из них засчитаны верными, средний балл за остальные вопросы и кто ответил.\n"
             "json: {attempts, counting, unreadable, marks, meanMark, meanPercent, success,\n"
             "quality, sou, medianPercent, sdPercent, alpha, alphaQuestions, sem, questions};\n"
             "success, quality, sou — успеваемость, качество знаний и СОУ, %, по оценкам\n"
             "от 1 до 5; marks — число результатов по оценкам, от меньшей к большей;\n"
             "вопросы по номеру, затем по\n"
             "тексту: {TestID, MyTestText, MyVersion, attempts, facility, facilityLow,\n"
             "facilityHigh, discrimination, discriminationLow, discriminationHigh,\n"
             "efficiency, alphaIfDeleted, commonWrongAnswer, commonWrongCount, verdict}, с\n"
             "--responses и responses: [{answer, count, share, rightCount, meanRest,\n"
             "students}]; null — величину нельзя определить. csv — таблица \"Статистика\",\n"
             "вопросы от самого трудного, с --responses за ней таблица \"Ответы\"; xlsx —\n"
             "оба листа всегда. Книга xlsx пишется только в файл.\n"
             "Результат, который не удалось прочитать, называется в потоке ошибок и в\n"
             "unreadable, статистика выводится без него; если не удалось прочитать ни\n"
             "одного, код возврата 1. Неизвестное значение --attempts — код возврата 2.\n") +
             kTextFilters + kNothingFound + kOutputFile.arg(QStringLiteral("json")) + kMachineCsv,
         runStats},
        {"compare", "сравнение классов по уроку: оценки, успеваемость, качество, вопросы",
         QStringLiteral(
             "dalventa compare ПАПКА --subject ПРЕДМЕТ --theme РАЗДЕЛ --lesson ТЕМА_УРОКА\n"
             "        [--class КЛАСС] [--from ДД.ММ.ГГГГ] [--to ДД.ММ.ГГГГ]\n"
             "        [--attempts all|first|last|best]\n"
             "        [--format json|csv|xlsx] [--output ФАЙЛ] [--no-cache]\n\n"
             "Читает целиком результаты урока, которые проходят фильтры, и по каждому\n"
             "классу (номер и литера; по номеру как числу, затем по литере) и по всем\n"
             "вместе выводит: число результатов, средний балл, средний процент баллов,\n"
             "успеваемость (доля оценок 3–5), качество знаний (доля 4 и 5) и СОУ\n"
             "(5 — 100, 4 — 64, 3 — 36, 2 — 16, 1 — 7), в процентах по оценкам от 1 до 5,\n"
             "и решаемость (%) каждого вопроса в классе. --attempts — как в stats, но по\n"
             "умолчанию last: последний результат каждого ученика.\n"
             "json: {classes: [{MyClass, MyClassLitera, results, meanMark, meanPercent,\n"
             "success, quality, sou, questions: [{TestID, MyTestText, facility}]}],\n"
             "all: {results, meanMark, meanPercent, success, quality, sou, questions},\n"
             "counting, unreadable}; null — величину нельзя определить. csv и xlsx —\n"
             "таблицы \"Сравнение классов\" и \"Вопросы по классам\". Книга xlsx пишется\n"
             "только в файл. Результат, который не удалось прочитать, называется в потоке\n"
             "ошибок и в unreadable; если не удалось прочитать ни одного, код возврата 1.\n") +
             kLessonFilters + kNothingFound + kOutputFile.arg(QStringLiteral("json")) + kMachineCsv,
         runCompare},
        {"class-check", "проверка файла списка класса",
         QStringLiteral(
             "dalventa class-check ФАЙЛ\n\n"
             "Выводит код проверки: 0 файл цел, -10 не сходится число строк, -20 не файл\n"
             "списка класса, -100 файла нет. Код возврата 0 только для целого файла.\n"),
         runClassCheck},
        {"class-show", "класс, литера и ученики из файла списка класса",
         QStringLiteral("dalventa class-show ФАЙЛ [--format json|csv] [--show-passwords]\n\n"
                        "Пароли учеников выводятся только с --show-passwords.\n") +
             kMachineCsv,
         runClassShow},
        {"class-import", "создание файла списка класса из CSV",
         QStringLiteral(
             "dalventa class-import ФАЙЛ.csv ФАЙЛ.cls --class КЛАСС --letter ЛИТЕРА [--force]\n\n"
             "Файл CSV в UTF-8 со строкой заголовков: столбцы name, password, folder (другие\n"
             "пропускаются). Существующий файл заменяется только с --force.\n"),
         runClassImport},
        {"lesson-header", "заголовок файла урока",
         QStringLiteral("dalventa lesson-header ФАЙЛ --id ПЕРВАЯ_СТРОКА [--format json]\n\n"
                        "Выводит поля заголовка урока; пароль автора не выводится никогда.\n"),
         runLessonHeader},
        {"new-wave", "пустой звуковой файл для новой записи",
         QStringLiteral(
             "dalventa new-wave ФАЙЛ [--force]\n\n"
             "Записывает пустой звуковой файл, с которого программа записи начинает новую\n"
             "запись. Существующий файл заменяется только с --force.\n"),
         runNewWave},
    };
    // The list lives until the program ends, so a caller may keep the reference or a pointer to an
    // entry. The names and summaries are pointers to string literals and live as long. Compare a
    // name by its characters, as two equal literals need not have the same address.
    return all;
}
