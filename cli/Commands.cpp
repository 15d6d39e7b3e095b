#include "cli/Commands.h"

const QList<Command>& commands() {
    static const QList<Command> all = {
        {"scan", "список результатов из папки, с фильтрами и сортировкой",
         "dalventa scan ПАПКА [--class КЛАСС] [--letter ЛИТЕРА] [--subject ПРЕДМЕТ]\n"
         "        [--student УЧЕНИК] [--from ДД.ММ.ГГГГ] [--to ДД.ММ.ГГГГ]\n"
         "        [--sort student|student-desc|date|date-desc] [--format csv|json]\n\n"
         "Просматривает папку с результатами и вложенные папки, как программа просмотра\n"
         "результатов, и выводит отобранные результаты. \"Все\" или отсутствующий фильтр\n"
         "пропускает всё; --from и --to ограничивают даты с начала первого дня до конца\n"
         "последнего. По умолчанию сортировка по ученику и формат CSV (UTF-8).\n",
         runScan},
        {"show", "один результат целиком",
         "dalventa show ФАЙЛ [--format json|csv]\n\n"
         "Выводит заголовок, вопросы и варианты ответов результата (json), или таблицу\n"
         "вопросов, как её показывает программа просмотра (csv).\n",
         runShow},
        {"class-check", "проверка файла списка класса",
         "dalventa class-check ФАЙЛ\n\n"
         "Выводит код проверки: 0 файл цел, -10 не сходится число строк, -20 не файл\n"
         "списка класса, -100 файла нет. Код возврата 0 только для целого файла.\n",
         runClassCheck},
        {"class-show", "класс, литера и ученики из файла списка класса",
         "dalventa class-show ФАЙЛ [--format json|csv] [--show-passwords]\n\n"
         "Пароли учеников выводятся только с --show-passwords.\n",
         runClassShow},
        {"class-import", "создание файла списка класса из CSV",
         "dalventa class-import ФАЙЛ.csv ФАЙЛ.cls --class КЛАСС --letter ЛИТЕРА [--force]\n\n"
         "Файл CSV в UTF-8 со строкой заголовков: столбцы name, password, folder (другие\n"
         "пропускаются). Существующий файл заменяется только с --force.\n",
         runClassImport},
        {"lesson-header", "заголовок файла урока",
         "dalventa lesson-header ФАЙЛ --id ПЕРВАЯ_СТРОКА [--format json]\n\n"
         "Выводит поля заголовка урока; пароль автора не выводится никогда.\n",
         runLessonHeader},
        {"new-wave", "пустой звуковой файл для новой записи",
         "dalventa new-wave ФАЙЛ [--force]\n\n"
         "Записывает пустой звуковой файл, с которого программа записи начинает новую\n"
         "запись. Существующий файл заменяется только с --force.\n",
         runNewWave},
    };
    return all;
}
