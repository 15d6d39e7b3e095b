/*
 * Makes up school test results from built-in questions, pupils and classes, and stores them as
 * .rsl files, as catalogue records or as class files. Random trees draw from random_, so what a
 * call gives depends on the calls before it. The lessons and the term of the parallel classes, and
 * their class files, start generators of their own from the seed and come out the same each time.
 * For .rsl files addAnswer adds the rows and counts them in a Tally, and setHeader then writes the
 * totals. One draw more or less changes those after it.
 */
#include "bench/ResultTreeGenerator.h"

#include "common/AnsiCodePage.h"
#include "common/DateTimeValue.h"
#include "formats/TMyClassTableKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The texts are pointers to literals, and addAnswer tells the right option by comparing pointers,
// not characters. So pass q.right itself on, never a copy of its text, and keep the three options
// of a question different.
struct Question {
    const char16_t* text;
    const char16_t* right;
    const char16_t* wrong1;
    const char16_t* wrong2;
};

// The theme ends up in MyTheme and the title in MySubTheme. A lesson needs at least one question,
// because fillResult takes the question number modulo their count.
struct Lesson {
    const char16_t* theme;
    const char16_t* title;
    std::vector<Question> questions;
};

// Needs at least one lesson: the callers draw an index below the number of lessons and use it at
// once.
struct Subject {
    const char16_t* name;
    std::vector<Lesson> lessons;
};

// Built on the first call and never changed, so references into it stay valid until the program
// ends. Lessons are drawn by position: adding, removing or moving a subject or a lesson gives
// other trees for the same seed.
const std::vector<Subject>& subjects() {
    static const std::vector<Subject> bank = {
        {u"Физика",
         {{u"Механика",
           u"Законы Ньютона",
           {{u"Какой закон Ньютона называют законом инерции?", u"Первый", u"Второй", u"Третий"},
            {u"Чему равна сила, если масса 2 кг, а ускорение 3 м/с²?", u"6 Н", u"5 Н", u"1,5 Н"},
            {u"В каких единицах измеряют силу?", u"В ньютонах", u"В джоулях", u"В ваттах"},
            {u"Как направлена сила трения скольжения?", u"Против движения", u"По движению",
             u"Вертикально вверх"},
            {u"Что показывает масса тела?", u"Меру его инертности", u"Его объём", u"Его скорость"},
            {u"Сила действия равна силе противодействия. Какой это закон?", u"Третий закон Ньютона",
             u"Закон Гука", u"Закон Архимеда"},
            {u"Что такое ускорение?", u"Изменение скорости за единицу времени", u"Пройденный путь",
             u"Сила, делённая на путь"},
            {u"Чему равен вес тела массой 10 кг на Земле (g = 10 м/с²)?", u"100 Н", u"10 Н",
             u"1 Н"}}},
          {u"Электричество",
           u"Закон Ома для участка цепи",
           {{u"Как связаны сила тока, напряжение и сопротивление?", u"I = U / R", u"I = U · R",
             u"I = R / U"},
            {u"В каких единицах измеряют сопротивление?", u"В омах", u"В вольтах", u"В амперах"},
            {u"Каким прибором измеряют силу тока?", u"Амперметром", u"Вольтметром", u"Барометром"},
            {u"Напряжение 12 В, сопротивление 4 Ом. Чему равна сила тока?", u"3 А", u"48 А",
             u"0,3 А"},
            {u"Как включают вольтметр в цепь?", u"Параллельно", u"Последовательно", u"Не включают"},
            {u"Что происходит с сопротивлением проводника при его удлинении?", u"Растёт",
             u"Уменьшается", u"Не меняется"},
            {u"Какие частицы создают ток в металлах?", u"Электроны", u"Протоны", u"Нейтроны"},
            {u"Как называется единица напряжения?", u"Вольт", u"Ватт", u"Кулон"}}}}},
        {u"Математика",
         {{u"Алгебра",
           u"Квадратные уравнения",
           {{u"Сколько корней у уравнения x² = 9?", u"Два", u"Один", u"Ни одного"},
            {u"Чему равен дискриминант уравнения x² − 4x + 4 = 0?", u"0", u"4", u"8"},
            {u"Решите уравнение x² − 5x + 6 = 0.", u"2 и 3", u"−2 и −3", u"1 и 6"},
            {u"Какое уравнение называют приведённым?", u"Со старшим коэффициентом 1",
             u"Без свободного члена", u"С нулевым дискриминантом"},
            {u"Сумма корней уравнения x² + 7x + 10 = 0 равна…", u"−7", u"7", u"10"},
            {u"Произведение корней уравнения x² − 3x − 4 = 0 равно…", u"−4", u"3", u"4"},
            {u"При каком дискриминанте уравнение не имеет действительных корней?", u"Отрицательном",
             u"Нулевом", u"Положительном"},
            {u"Решите уравнение 2x² = 8.", u"−2 и 2", u"4", u"2"}}},
          {u"Геометрия",
           u"Теорема Пифагора",
           {{u"Катеты равны 3 и 4. Чему равна гипотенуза?", u"5", u"7", u"6"},
            {u"К каким треугольникам применима теорема Пифагора?", u"К прямоугольным", u"К любым",
             u"К равносторонним"},
            {u"Гипотенуза 13, катет 5. Чему равен второй катет?", u"12", u"8", u"10"},
            {u"Как называется сторона напротив прямого угла?", u"Гипотенуза", u"Катет", u"Медиана"},
            {u"Диагональ квадрата со стороной 1 равна…", u"√2", u"2", u"1"},
            {u"Катеты 6 и 8. Чему равна гипотенуза?", u"10", u"14", u"12"},
            {u"Сумма углов треугольника равна…", u"180°", u"360°", u"90°"},
            {u"Может ли катет быть длиннее гипотенузы?", u"Нет", u"Да", u"Иногда"}}}}},
        {u"История",
         {{u"История России",
           u"Отечественная война 1812 года",
           {{u"В каком году произошло Бородинское сражение?", u"1812", u"1805", u"1814"},
            {u"Кто командовал русской армией при Бородине?", u"М. И. Кутузов", u"А. В. Суворов",
             u"П. С. Нахимов"},
            {u"Где состоялся совет, решивший оставить Москву?", u"В Филях", u"В Тарутине",
             u"В Смоленске"},
            {u"Какая река стала местом последнего крупного сражения кампании?", u"Березина",
             u"Нева", u"Ока"},
            {u"Кто возглавлял французскую армию?", u"Наполеон I", u"Людовик XVI", u"Мюрат"},
            {u"Как назывался манёвр армии Кутузова после оставления Москвы?", u"Тарутинский манёвр",
             u"Переход через Альпы", u"Брусиловский прорыв"},
            {u"Кто из партизан прославился в 1812 году?", u"Денис Давыдов", u"Емельян Пугачёв",
             u"Кузьма Минин"},
            {u"В каком году русская армия вошла в Париж?", u"1814", u"1812", u"1825"}}},
          {u"Древний мир",
           u"Древний Египет",
           {{u"Какая река кормила Древний Египет?", u"Нил", u"Тигр", u"Евфрат"},
            {u"Как назывался правитель Египта?", u"Фараон", u"Консул", u"Царь"},
            {u"Для чего строили пирамиды?", u"Как гробницы фараонов", u"Как крепости",
             u"Как храмы"},
            {u"На чём писали древние египтяне?", u"На папирусе", u"На бумаге", u"На пергаменте"},
            {u"Кто расшифровал египетские иероглифы?", u"Ж.-Ф. Шампольон", u"Г. Шлиман",
             u"Геродот"},
            {u"Как звали бога солнца в Египте?", u"Ра", u"Зевс", u"Один"},
            {u"Что такое саркофаг?", u"Каменный гроб", u"Храм", u"Свиток"},
            {u"Где находятся самые известные пирамиды?", u"В Гизе", u"В Фивах", u"В Мемфисе"}}}}},
        {u"География",
         {{u"Природа России",
           u"Реки и озёра России",
           {{u"Какая река России самая длинная (с притоками)?", u"Обь с Иртышом", u"Волга",
             u"Лена"},
            {u"Какое озеро самое глубокое в мире?", u"Байкал", u"Ладожское", u"Онежское"},
            {u"В какое море впадает Волга?", u"В Каспийское", u"В Чёрное", u"В Азовское"},
            {u"Какая река течёт через Новосибирск?", u"Обь", u"Енисей", u"Амур"},
            {u"Какое озеро крупнейшее в Европе?", u"Ладожское", u"Байкал", u"Селигер"},
            {u"Куда впадает Енисей?", u"В Карское море", u"В Балтийское море", u"В Байкал"},
            {u"Какая река служит границей с Китаем?", u"Амур", u"Урал", u"Дон"},
            {u"Сколько рек впадает в Байкал (примерно)?", u"Более 300", u"Около 10", u"Около 50"}}},
          {u"Климат",
           u"Климатические пояса",
           {{u"В каком поясе лежит большая часть России?", u"В умеренном", u"В тропическом",
             u"В экваториальном"},
            {u"Где в России самая низкая температура?", u"В Оймяконе", u"В Сочи",
             u"В Калининграде"},
            {u"Какой ветер дует летом с океана на сушу?", u"Муссон", u"Бриз ночной", u"Пассат"},
            {u"Что такое климат?", u"Многолетний режим погоды", u"Погода за день",
             u"Количество осадков"},
            {u"Каким прибором измеряют давление воздуха?", u"Барометром", u"Термометром",
             u"Гигрометром"},
            {u"Где выпадает больше всего осадков в России?", u"На Кавказе", u"В Прикаспии",
             u"В Якутии"},
            {u"Какой климат на Черноморском побережье Кавказа?", u"Субтропический", u"Арктический",
             u"Резко континентальный"},
            {u"Как меняется температура с высотой?", u"Понижается", u"Растёт", u"Не меняется"}}}}},
    };
    return bank;
}

// Number and letter are kept apart because results and class files store them in two fields; the
// folders join them, as in "9А".
struct ClassGroup {
    const char16_t* number;
    const char16_t* letter;
    std::vector<const char16_t*> pupils;
};

// The 24 pupils the random trees and the catalogue draw from. pickPupil() keeps pointers to these
// groups and draws by position, so the vector must not change after the first call, and a new
// pupil changes the trees of every seed.
const std::vector<ClassGroup>& classes() {
    static const std::vector<ClassGroup> groups = {
        {u"9",
         u"А",
         {u"Андреев Илья", u"Белова Дарья", u"Васильев Максим", u"Григорьева Полина",
          u"Ёлкина Анна", u"Журавлёв Степан", u"Зайцева Мария", u"Иванов Кирилл"}},
        {u"9",
         u"Б",
         {u"Королёв Артём", u"Лебедева Софья", u"Морозов Даниил", u"Никитина Алиса",
          u"Орлов Тимофей", u"Павлова Ева", u"Романов Глеб", u"Смирнова Варвара"}},
        {u"10",
         u"А",
         {u"Тихонов Егор", u"Уварова Ксения", u"Фёдоров Михаил", u"Хохлова Вера", u"Цветков Лев",
          u"Чернова Ульяна", u"Шаров Никита", u"Яковлева Таисия"}},
    };
    return groups;
}

// How a class did on one lesson of the bank, question by question: the same
// for every class of the parallel, so classes differ by their pupils alone.
struct ClassLesson {
    // Both names must be spelled exactly as in subjects(): writeLessonClass finds the lesson by
    // them and uses what it finds without a check.
    const char16_t* subject;
    const char16_t* title;
    // On the pupils' ability scale: 0 is an even chance for an average pupil.
    std::array<double, 8> difficulty;
    // The percent of the wrong answers that fall on the first wrong option: a
    // common mistake shows as one wrong answer given again and again.
    std::array<int, 8> firstWrongShare;
};

// The order and the number of the entries must match LessonClass::sittings, which is read with the
// same index. An example of the figures: for the weight of 10 kg a pupil of skill 0.65 meets
// difficulty 1.25 and is right with a chance of 1 / (1 + e^0.9), about 29 percent; 90 of 100 of
// the wrong answers are then "10 Н".
const std::vector<ClassLesson>& classLessons() {
    static const std::vector<ClassLesson> plans = {
        // The units of force nearly everyone knows; the weight of 10 kg most
        // give as 10 N, taking mass for weight.
        {u"Физика",
         u"Законы Ньютона",
         {0.3, -0.2, -1.5, 0.3, 0.45, -0.1, 0.3, 1.25},
         {70, 60, 75, 80, 65, 55, 70, 90}},
        // No real roots for a negative discriminant nearly everyone knows;
        // the sum of the roots most get with the sign lost.
        {u"Математика",
         u"Квадратные уравнения",
         {0.1, 0.0, -0.2, 0.35, 1.25, 0.35, -1.1, 0.0},
         {85, 60, 70, 55, 90, 45, 70, 30}},
    };
    return plans;
}

// When a class sat one of classLessons().
struct Sitting {
    QDate day;
    std::array<QTime, 2> periods; // half the class in each, the lab being small
    QDate retakeDay;              // after lessons
    // The start of a window of 40 minutes in which the repeated tests end. The term takes the one
    // of the first sitting for its own repeats.
    QTime retakesFrom;
};

// When a class has a subject of the term's timetable: the day and the two
// periods its halves sit in the lab.
struct TermSlot {
    int weekday; // 1 for Monday
    // The first half of the class list sits in the first period, the second half in the other.
    std::array<QTime, 2> periods;
};

// A class of the parallel that sat classLessons() whole, for the statistics
// of a lesson and the comparison of classes, and then its term in
// termSubjects(). Kept out of classes(), so the trees drawn from those stay
// as they were.
struct LessonClass {
    ClassGroup group;
    double ability;                    // the class's mean on the pupils' ability scale
    quint32 seedShift;                 // from the generator's seed: each class draws on its own
    // Counts on through both lessons, repeats included. 8 "В" has 24 pupils and 5 retakes a
    // lesson, so 58 results, 00101 to 00158, well below the 201 where the next class begins.
    int firstNumber;                   // clear of the other classes' numbers and of writeTree's
    // At most the number of pupils, because the retakes are read from the front of a list with one
    // entry for each pupil.
    int retakes;                       // the weakest of each lesson, who sit it again
    std::array<Sitting, 2> sittings;   // in the order of classLessons()
    // A pupil has at most two results for each of the term's ten lessons, so a class of 25 writes
    // no more than 500, and the steps of 1000 between the classes leave room.
    int termFirstNumber;               // clear of the numbers of every class's two lessons
    std::array<TermSlot, 2> termSlots; // in the order of termSubjects()
    // Must be less than the number of pupils: drawAbsences takes this many from the front of a
    // shuffled list and the one after them as the pupil who is ill.
    int termAbsentees;                 // pupils who miss one lesson with a mark each
    // In the class file: pupils new to the class who have sat nothing yet, and
    // one name the list spells with "е" where the results have "ё".
    std::vector<const char16_t*> newcomers;
    // Null when the list spells the names as the results do. Otherwise it must be one of the names
    // above letter for letter, or the replacement finds nothing to change.
    const char16_t* listedWithoutYo;
};

// The first entry is the class that writeClassFile writes, so 8 "В" has to stay in front.
// TermClassWriter keeps a reference to its entry, which holds because the vector lives as long as
// the program.
const std::vector<LessonClass>& lessonClasses() {
    static const std::vector<LessonClass> parallel = {
        {{u"8",
          u"В",
          {u"Абрамов Денис",   u"Борисова Милана",   u"Воробьёв Матвей", u"Гусева Алёна",
           u"Давыдов Арсений", u"Ёжиков Платон",     u"Ершова Виктория", u"Жукова Стефания",
           u"Захаров Роман",   u"Исаева Елизавета",  u"Калинин Марк",    u"Ковалёва Анастасия",
           u"Лукин Фёдор",     u"Медведева Кира",    u"Новиков Ярослав", u"Осипова Мирослава",
           u"Петров Всеволод", u"Рябова Ангелина",   u"Семёнова Ольга",  u"Соколов Тимур",
           u"Титов Александр", u"Фролова Екатерина", u"Щербаков Богдан", u"Юдина Арина"}},
         0.65,
         0,
         101,
         5,
         {{{QDate(2026, 12, 3), {QTime(9, 25), QTime(10, 30)}, QDate(2026, 12, 7), QTime(14, 5)},
           {QDate(2026, 12, 8),
            {QTime(11, 30), QTime(12, 25)},
            QDate(2026, 12, 11),
            QTime(14, 5)}}},
         1001,
         {{{1, {QTime(9, 25), QTime(10, 30)}}, {3, {QTime(8, 30), QTime(9, 25)}}}},
         5,
         {u"Мартынов Илья", u"Чернышёва Алиса"},
         u"Семёнова Ольга"},
        // The strong class of the parallel.
        {{u"8",
          u"А",
          {u"Алексеева Вероника", u"Баранов Кирилл",   u"Виноградова Злата", u"Герасимов Семён",
           u"Дмитриева Алина",    u"Егоров Максим",    u"Жданова Ульяна",    u"Зуев Даниил",
           u"Ильина Маргарита",   u"Киселёва Дарья",   u"Кудрявцев Илья",    u"Лаптева Милана",
           u"Мельников Артём",    u"Назарова Софья",   u"Олейник Глеб",      u"Полякова Василиса",
           u"Русаков Тимофей",    u"Сорокина Валерия", u"Тарасов Михаил",    u"Филиппова Алиса",
           u"Хромов Никита",      u"Чистякова Ева",    u"Шубин Лев",         u"Щукина Полина",
           u"Яшин Егор"}},
         1.2,
         1,
         201,
         2,
         {{{QDate(2026, 12, 3), {QTime(11, 30), QTime(12, 25)}, QDate(2026, 12, 7), QTime(15, 0)},
           {QDate(2026, 12, 8), {QTime(9, 25), QTime(10, 30)}, QDate(2026, 12, 11), QTime(15, 0)}}},
         2001,
         {{{1, {QTime(11, 30), QTime(12, 25)}}, {2, {QTime(11, 30), QTime(12, 25)}}}},
         3,
         {u"Беляев Никита"},
         nullptr},
        // The weak one.
        {{u"8",
          u"Б",
          {u"Афанасьев Роман", u"Быкова Евгения",    u"Волков Андрей",   u"Голубева Ксения",
           u"Денисов Павел",   u"Ефимова Диана",     u"Зиновьев Артур",  u"Игнатьева Яна",
           u"Карпов Григорий", u"Комарова Лилия",    u"Львов Савелий",   u"Макарова Елена",
           u"Нестеров Демид",  u"Орехова Ирина",     u"Пономарёв Вадим", u"Родионова Дарина",
           u"Сидоров Игорь",   u"Степанова Камилла", u"Трофимов Руслан", u"Устинова Нина",
           u"Фомин Георгий",   u"Чеботарёва Зоя",    u"Шестаков Кирилл"}},
         0.3,
         2,
         301,
         3,
         {{{QDate(2026, 12, 4), {QTime(10, 30), QTime(11, 30)}, QDate(2026, 12, 8), QTime(14, 10)},
           {QDate(2026, 12, 9),
            {QTime(9, 25), QTime(10, 30)},
            QDate(2026, 12, 14),
            QTime(14, 10)}}},
         3001,
         {{{2, {QTime(9, 25), QTime(10, 30)}}, {3, {QTime(11, 30), QTime(12, 25)}}}},
         6,
         {u"Гаврилова Софья", u"Кузнецов Матвей"},
         nullptr},
    };
    return parallel;
}

// The lesson types a station records.
constexpr int kUntimedTraining = 0; // a training test without a time limit
// The four types run from 0 to 3 without a gap, and fillResult draws a number below 4 to get one
// of them: a new type needs a wider draw there.
constexpr int kTimedTraining = 1;   // one with a time limit
constexpr int kQuiz = 2;            // a quiz with a mark
constexpr int kTestLesson = 3;      // the test the class sits for a mark

// A question of the bank as the pupils of the parallel meet it.
struct Posed {
    // Copied by value, which costs four pointers; the texts stay where they are, so the right
    // option can still be told by its pointer.
    Question question;
    // On the pupils' ability scale: 0 is an even chance for an average pupil.
    double difficulty;
    // The percent of the wrong answers that fall on the first wrong option.
    int firstWrongShare;
};

// A lesson of the term, sat by the parallel in one week of it.
struct TermLesson {
    // Theme and title go into the header as they do for a lesson of the bank. The type decides the
    // path: a quiz or a test goes through sitMarked, a training through train.
    const char16_t* theme;
    const char16_t* title;
    int lessonType;
    // Week 5, for example, begins 35 days after 09.11.2026, on Monday 14.12.2026.
    int week; // from 0, the week of termFirstMonday
    std::vector<Posed> questions;
};

// The position of a subject in termSubjects() is also its index in LessonClass::termSlots.
struct TermSubject {
    const char16_t* name;
    std::vector<TermLesson> lessons; // in the order of the weeks
};

// The term opened on Thursday 05.11.2026, after the autumn holidays; its
// tests run from its first full week to the week before the last, the
// test papers of that week done and retaken by 17.12.2026.
const QDate termFirstMonday(2026, 11, 9);

// The two subjects must stay in step with termSlots, which has two places. The lessons with a mark
// are numbered through both subjects in this order, four in each, and the absences are stored by
// that number, so moving a lesson moves the absences too. The texts are saved with plain ansi(),
// so they must keep to Windows-1251; termTextsOutsideCodePage() lists those that do not.
const std::vector<TermSubject>& termSubjects() {
    static const std::vector<TermSubject> bank = {
        {u"Химия",
         {{u"Атомы химических элементов",
           u"Строение атома",
           kQuiz,
           0,
           {{{u"Из каких частиц состоит ядро атома?", u"Из протонов и нейтронов",
              u"Из протонов и электронов", u"Из электронов и нейтронов"},
             -1.1,
             75},
            {{u"Какой заряд имеет электрон?", u"Отрицательный", u"Положительный", u"Нулевой"},
             -1.9,
             80},
            {{u"Чему равно число протонов в ядре атома?", u"Порядковому номеру элемента",
              u"Номеру группы", u"Номеру периода"},
             -0.4,
             60},
            {{u"Сколько электронов в атоме натрия?", u"11", u"23", u"12"}, -0.2, 85},
            {{u"Сколько нейтронов в ядре атома углерода-12?", u"6", u"12", u"4"}, 0.4, 80},
            {{u"Что такое изотопы?", u"Атомы одного элемента с разным числом нейтронов",
              u"Атомы разных элементов с одинаковой массой", u"Атомы с разным числом протонов"},
             0.1,
             55}}},
          {u"Атомы химических элементов",
           u"Химическая связь",
           kQuiz,
           1,
           {{{u"Какая связь в хлориде натрия NaCl?", u"Ионная", u"Ковалентная полярная",
              u"Металлическая"},
             -1.0,
             70},
            {{u"Какая связь в молекуле хлороводорода HCl?", u"Ковалентная полярная", u"Ионная",
              u"Ковалентная неполярная"},
             -0.1,
             65},
            {{u"Какая связь в молекуле кислорода O2?", u"Ковалентная неполярная",
              u"Ковалентная полярная", u"Ионная"},
             -0.3,
             75},
            {{u"Какой элемент самый электроотрицательный?", u"Фтор", u"Кислород", u"Хлор"},
             0.0,
             70},
            {{u"Сколько общих электронных пар в молекуле азота N2?", u"Три", u"Одна", u"Две"},
             0.6,
             60},
            {{u"Какая связь возникает между атомами металла и неметалла?", u"Ионная",
              u"Ковалентная неполярная", u"Водородная"},
             -1.2,
             65}}},
          {u"Простые вещества",
           u"Металлы и неметаллы",
           kQuiz,
           3,
           {{{u"Какой металл при обычных условиях жидкий?", u"Ртуть", u"Натрий", u"Свинец"},
             -1.6,
             60},
            {{u"Что общего у всех металлов?", u"Проводят электрический ток", u"Легче воды",
              u"Имеют серебристый цвет"},
             -0.8,
             45},
            {{u"Какое из простых веществ — неметалл?", u"Сера", u"Медь", u"Алюминий"}, -1.3, 70},
            {{u"Что такое аллотропия?", u"Существование элемента в виде нескольких простых веществ",
              u"Способность металлов проводить ток", u"Смесь двух простых веществ"},
             0.1,
             65},
            {{u"Как называется простое вещество состава O3?", u"Озон", u"Кислород", u"Оксид"},
             -0.5,
             75},
            {{u"Какой металл самый лёгкий?", u"Литий", u"Алюминий", u"Натрий"}, 0.4, 55}}},
          {u"Простые вещества",
           u"Количество вещества",
           kTimedTraining,
           4,
           {{{u"В каких единицах измеряют количество вещества?", u"В молях", u"В граммах",
              u"В литрах"},
             -1.4,
             70},
            {{u"Сколько частиц в 1 моль вещества (примерно)?", u"6 · 10^23", u"6 · 10^10", u"1000"},
             -0.6,
             60},
            {{u"Чему равна молярная масса воды H2O?", u"18 г/моль", u"16 г/моль", u"10 г/моль"},
             -0.1,
             70},
            {{u"Какое количество вещества содержится в 36 г воды?", u"2 моль", u"1 моль",
              u"36 моль"},
             0.2,
             55},
            {{u"Какой объём занимает 1 моль газа при нормальных условиях?", u"22,4 л", u"11,2 л",
              u"1 л"},
             -0.4,
             65},
            {{u"Чему равна молярная масса кислорода O2?", u"32 г/моль", u"16 г/моль", u"8 г/моль"},
             0.1,
             85},
            {{u"Какова масса 0,5 моль углекислого газа CO2?", u"22 г", u"44 г", u"11 г"}, 0.6, 70},
            {{u"Как найти массу вещества по его количеству?",
              u"Умножить количество на молярную массу", u"Разделить количество на молярную массу",
              u"Сложить количество и молярную массу"},
             -0.2,
             70}}},
          {u"Простые вещества",
           u"Атомы и простые вещества",
           kTestLesson,
           5,
           {{{u"Сколько протонов в ядре атома кислорода?", u"8", u"16", u"6"}, -1.1, 70},
            {{u"Сколько электронов на внешнем уровне атома хлора?", u"7", u"17", u"3"}, -0.2, 65},
            {{u"Какой элемент стоит в 3-м периоде, I группе?", u"Натрий", u"Литий", u"Калий"},
             -0.5,
             55},
            {{u"Какая связь в молекуле воды?", u"Ковалентная полярная", u"Ионная",
              u"Ковалентная неполярная"},
             -0.4,
             55},
            {{u"Какая связь в кристалле меди?", u"Металлическая", u"Ионная",
              u"Ковалентная полярная"},
             -0.6,
             60},
            {{u"Какое простое вещество при обычных условиях — газ?", u"Азот", u"Фосфор",
              u"Кремний"},
             -1.6,
             50},
            {{u"Чему равна молярная масса углекислого газа CO2?", u"44 г/моль", u"28 г/моль",
              u"22 г/моль"},
             -0.1,
             60},
            {{u"Какой объём займут 2 моль водорода при нормальных условиях?", u"44,8 л", u"22,4 л",
              u"11,2 л"},
             0.1,
             75},
            {{u"Как меняются металлические свойства в группе сверху вниз?", u"Усиливаются",
              u"Ослабевают", u"Не меняются"},
             0.0,
             85},
            {{u"Сколько молекул в 2 моль кислорода?", u"12 · 10^23", u"6 · 10^23", u"3 · 10^23"},
             0.5,
             70}}}}},
        {u"Русский язык",
         {{u"Словосочетание",
           u"Виды связи в словосочетании",
           kQuiz,
           1,
           {{{u"Какой вид связи в словосочетании «читать книгу»?", u"Управление", u"Согласование",
              u"Примыкание"},
             -1.0,
             60},
            {{u"Какой вид связи в словосочетании «новый дом»?", u"Согласование", u"Управление",
              u"Примыкание"},
             -1.5,
             55},
            {{u"Какой вид связи в словосочетании «очень быстро»?", u"Примыкание", u"Согласование",
              u"Управление"},
             -0.1,
             70},
            {{u"Какое сочетание слов не является словосочетанием?", u"«Мама пришла»",
              u"«Весёлая песня»", u"«Писать письмо»"},
             0.3,
             65},
            {{u"Укажите словосочетание со связью управление.", u"«Подойти к окну»",
              u"«Тихо сказать»", u"«Зимний вечер»"},
             -0.3,
             60},
            {{u"Какое слово главное в словосочетании «ехать на поезде»?", u"«Ехать»", u"«Поезде»",
              u"«На»"},
             -0.7,
             85}}},
          {u"Двусоставные предложения",
           u"Главные члены предложения",
           kQuiz,
           2,
           {{{u"Как называется главный член предложения, обозначающий предмет речи?", u"Подлежащее",
              u"Сказуемое", u"Дополнение"},
             -1.8,
             70},
            {{u"Какое сказуемое в предложении «Брат стал врачом»?", u"Составное именное",
              u"Составное глагольное", u"Простое глагольное"},
             0.0,
             65},
            {{u"Какое сказуемое в предложении «Я хочу учиться»?", u"Составное глагольное",
              u"Простое глагольное", u"Составное именное"},
             -0.2,
             70},
            {{u"В каком предложении между подлежащим и сказуемым ставится тире?",
              u"«Москва столица России»", u"«Москва не деревня»", u"«Москва очень большая»"},
             0.2,
             80},
            {{u"Чем выражено подлежащее в предложении «Курить вредно»?",
              u"Неопределённой формой глагола", u"Наречием", u"Существительным"},
             0.4,
             55},
            {{u"Какое сказуемое в предложении «Ветер стих»?", u"Простое глагольное",
              u"Составное именное", u"Составное глагольное"},
             -0.8,
             60}}},
          {u"Двусоставные предложения",
           u"Второстепенные члены предложения",
           kQuiz,
           3,
           {{{u"Каким членом предложения является слово «книгу» в предложении «Я читаю книгу»?",
              u"Дополнением", u"Определением", u"Обстоятельством"},
             -1.4,
             65},
            {{u"Что такое приложение?", u"Определение, выраженное существительным",
              u"Вид обстоятельства", u"Вид дополнения"},
             0.3,
             60},
            {{u"Каким членом предложения является слово «утром» в предложении «Утром пошёл "
              u"снег»?",
              u"Обстоятельством времени", u"Подлежащим", u"Дополнением"},
             -0.7,
             50},
            {{u"В каком словосочетании определение несогласованное?", u"«Платье в горошек»",
              u"«Мамино платье»", u"«Красное платье»"},
             0.5,
             75},
            {{u"Каким членом предложения являются слова «в лесу» в предложении «Мы гуляли в "
              u"лесу»?",
              u"Обстоятельством места", u"Дополнением", u"Определением"},
             -0.4,
             70},
            {{u"Как подчёркивают определение?", u"Волнистой линией", u"Пунктиром",
              u"Двумя чертами"},
             -1.1,
             80}}},
          {u"Двусоставные предложения",
           u"Тире между подлежащим и сказуемым",
           kUntimedTraining,
           4,
           {{{u"Нужно ли тире в предложении «Берёза дерево»?", u"Нужно", u"Не нужно",
              u"Нужна запятая"},
             -1.1,
             85},
            {{u"Нужно ли тире в предложении «Он инженер»?", u"Не нужно", u"Нужно",
              u"Нужна запятая"},
             0.2,
             90},
            {{u"Нужно ли тире в предложении «Дважды два четыре»?", u"Нужно", u"Не нужно",
              u"Нужна запятая"},
             -0.5,
             80},
            {{u"Нужно ли тире в предложении «Москва не деревня»?", u"Не нужно", u"Нужно",
              u"Нужна запятая"},
             0.3,
             85},
            {{u"Нужно ли тире в предложении «Наша задача учиться»?", u"Нужно", u"Не нужно",
              u"Нужна запятая"},
             0.0,
             75},
            {{u"Нужно ли тире в предложении «Ночь как сажа»?", u"Не нужно", u"Нужно",
              u"Нужна запятая"},
             0.5,
             80},
            {{u"Нужно ли тире в предложении «Моя сестра студентка»?", u"Нужно", u"Не нужно",
              u"Нужна запятая"},
             -0.7,
             85},
            {{u"Нужно ли тире в предложении «Небо голубое»?", u"Не нужно", u"Нужно",
              u"Нужна запятая"},
             -0.9,
             90}}},
          {u"Двусоставные предложения",
           u"Простое двусоставное предложение",
           kTestLesson,
           5,
           {{{u"Какой вид связи в словосочетании «стакан молока»?", u"Управление", u"Согласование",
              u"Примыкание"},
             -0.9,
             65},
            {{u"Какой вид связи в словосочетании «шёл не спеша»?", u"Примыкание", u"Управление",
              u"Согласование"},
             0.1,
             70},
            {{u"Укажите грамматическую основу предложения «Вечером на небе появились звёзды».",
              u"«Появились звёзды»", u"«На небе появились»", u"«Вечером появились»"},
             -1.2,
             60},
            {{u"Какое сказуемое в предложении «Погода была тёплой»?", u"Составное именное",
              u"Простое глагольное", u"Составное глагольное"},
             -0.3,
             60},
            {{u"Какое сказуемое в предложении «Дети начали петь»?", u"Составное глагольное",
              u"Простое глагольное", u"Составное именное"},
             -0.4,
             75},
            {{u"В каком предложении нужно тире?", u"«Книга источник знаний»", u"«Книга как друг»",
              u"«Книга интересная»"},
             -0.1,
             55},
            {{u"Каким членом предложения является слово «дедушкином» в предложении «Мы гуляли в "
              u"дедушкином саду»?",
              u"Определением", u"Дополнением", u"Приложением"},
             -0.7,
             60},
            {{u"Найдите приложение в предложении «Река Волга впадает в Каспийское море».",
              u"«Волга»", u"«Река»", u"«Каспийское»"},
             0.4,
             70},
            {{u"Каким членом предложения являются слова «с трудом» в предложении «Он с трудом "
              u"открыл дверь»?",
              u"Обстоятельством образа действия", u"Дополнением", u"Определением"},
             0.0,
             75},
            {{u"Какое из предложений двусоставное?", u"«Солнце светит ярко»", u"«Светает»",
              u"«Тишина»"},
             -1.5,
             50}}}}},
    };
    return bank;
}

// Expects a text that ends in a null character, as literals do; a null pointer is not meant here.
AnsiString ansi(const char16_t* text) { return wideToAnsi(QStringView(text)); }

// As a teacher types it at a station: Windows-1251 has no minus sign,
// superscript two or root sign, which ansi() would turn into "?".
AnsiString typedAnsi(const char16_t* text) {
    // The replacements come before the conversion, while the characters can still be told apart:
    // "x² − 5x + 6 = 0" becomes "x^2 - 5x + 6 = 0", and "√2" becomes "корень из 2". Another sign
    // outside the code page needs a line of its own here.
    QString typed = QString::fromUtf16(text);
    typed.replace(QChar(0x2212), u'-')
        .replace(QChar(0x00b2), QStringLiteral("^2"))
        .replace(QChar(0x221a), QStringLiteral("корень из "));
    return wideToAnsi(typed);
}

// The mark goes by the number of right answers; the weights of the questions do not count.
int markFor(int right, int total) {
    // The division drops the fraction: 6 of 7 is 85 and still a 5, while 5 of 8 is 62 and a 3.
    // With eight questions 7 right give a 5, 6 a 4, 5 or 4 a 3, and fewer a 2. No questions at all
    // count as 0 percent and also give a 2.
    const int percent = total == 0 ? 0 : right * 100 / total;
    return percent >= 85 ? 5 : percent >= 65 ? 4 : percent >= 45 ? 3 : 2;
}

// Filled by addAnswer one question at a time and read by setHeader once the last is in. The two
// counts of points carry the weights, the other two do not.
struct Tally {
    int questions = 0, right = 0, points = 0, maxPoints = 0;
};

// Question i of a lesson, answered: its row, the options it offered, and
// its share of the totals.
void addAnswer(TRezultListsKind& result, Tally& tally, int i, const Question& q, bool correct,
               const char16_t* answer, AnsiString (*toAnsi)(const char16_t*) = ansi) {
    // Ids count from 1, and the same id ties the question's row to its three options in the answer
    // list.
    const qint32 id = i + 1;
    // Each third question weighs 2, the rest 1. Eight questions weigh 1, 1, 2, 1, 1, 2, 1, 1, so
    // 10 points at most.
    const qint32 weight = 1 + (i % 3 == 2);
    result.ResultTable.AddTResultRecFields(id, 1, toAnsi(q.text), {}, {}, {}, 1, weight, 60, {},
                                           toAnsi(answer), toAnsi(q.right), 1, correct);
    // The right option is stored first for each question, and the comparison of pointers flags it.
    // The order is fixed, not drawn, so it costs the generator nothing.
    for (const char16_t* offered : {q.right, q.wrong1, q.wrong2})
        result.MyAnswerList.AddTAnswerRecFields(id, 1, toAnsi(offered), {}, {}, {},
                                                offered == q.right, {});
    // A question left blank comes here as a wrong one with an empty answer: it raises the number
    // of questions and the points to be had, but nothing else.
    ++tally.questions;
    tally.right += correct;
    tally.points += correct ? weight : 0;
    tally.maxPoints += weight;
}

// The lesson a result is of, by name.
struct LessonNames {
    // Lets setHeader take lessons of the bank and of the term alike, which are of different types.
    const char16_t* subject;
    const char16_t* theme;
    const char16_t* title;
};

LessonNames namesOf(const Subject& subject, const Lesson& lesson) {
    return {subject.name, lesson.theme, lesson.title};
}

// Call it after the last addAnswer, since it copies the totals as they stand. A lesson of 8
// questions with 6 right gets 6 right, 2 errors and, at 75 percent, the mark 4.
void setHeader(TRezultListsKind& result, const Tally& tally, const ClassGroup& group,
               const char16_t* fio, const LessonNames& lesson, int lessonType,
               const QDateTime& when) {
    result.setMyClass(ansi(group.number));
    result.setMyClassLitera(ansi(group.letter));
    result.setMySubject(ansi(lesson.subject));
    result.setMyTheme(ansi(lesson.theme));
    result.setMySubTheme(ansi(lesson.title));
    result.setMyScript(ansi(u"Версия урока 1.2"));
    result.setMyLessonType(lessonType);
    result.setFIO(ansi(fio));
    // The hour has no leading zero, as in "03.12.2026 9:40:05". saveInTree parses this very text
    // again to date the file, so the two must agree on the format. It holds digits and punctuation
    // only, so Latin-1 loses nothing.
    result.setMyTestDateTime(when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss")).toLatin1());
    result.setqOks(tally.right);
    // Questions left blank are among the errors, so right answers and errors always add up to the
    // number of questions.
    result.setqErrors(tally.questions - tally.right);
    result.setqBalls(tally.points);
    result.setqMaxBalls(tally.maxPoints);
    result.setResScore(markFor(tally.right, tally.questions));
}

// Saves the result in a tree of folders by class and subject, numbered.
QString saveInTree(const QString& root, const TRezultListsKind& result, int number) {
    // The folder comes from the header, so setHeader must have run. The first term result of 8 "В"
    // for one pupil could be ROOT/8В/Химия/Абрамов_Денис_01001.rsl.
    const QString folder =
        QStringLiteral("%1/%2%3/%4")
            .arg(root, ansiToWide(result.MyClass()), ansiToWide(result.MyClassLitera()),
                 ansiToWide(result.MySubject()));
    // Does no harm when the folder is there already, so each result may ask for it.
    QDir().mkpath(folder);
    const QString name = ansiToWide(result.FIO()).replace(u' ', u'_');
    // The number, padded to five digits, keeps several results of one pupil in one subject apart;
    // the caller must give a new one each time.
    const QString path =
        QStringLiteral("%1/%2_%3.rsl").arg(folder, name).arg(number, 5, 10, QLatin1Char('0'));
    result.SaveToFile(path);
    // Written when the test was: a school's results settled long ago, and a
    // scan reads only their headers.
    if (const std::optional<double> when =
            DateTimeValue::parse(ansiToWide(result.MyTestDateTime()))) {
        // After the save, which would set the time to now. The file has to be open to take a new
        // time, and opening it without truncation leaves its bytes alone. If the date does not
        // parse or the file does not open, it keeps the time of writing, and the path is returned
        // all the same.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(DateTimeValue::toQDateTime(*when), QFileDevice::FileModificationTime);
    }
    return path;
}

} // namespace

// Points into classes(), which outlives each generator; nothing here is owned.
struct ResultTreeGenerator::Pupil {
    const ClassGroup* group;
    const char16_t* name;
};

// The seed serves twice: random_ starts from it and moves on with each random tree, while options_
// keeps it unchanged for the parallel classes, which derive their own generators from it.
ResultTreeGenerator::ResultTreeGenerator(const Options& options)
    : options_(options)
    , random_(options.seed) {}

// One draw, with the same chance for each pupil of each class. The same pupil may come up again
// and again.
const ResultTreeGenerator::Pupil& ResultTreeGenerator::pickPupil() {
    // The list is flattened once and shared by all generators. The pointers to the groups are
    // taken from references into the static vector of classes(), not from copies, so they stay
    // valid.
    static const std::vector<Pupil> pupils = [] {
        std::vector<Pupil> all;
        for (const ClassGroup& group : classes())
            for (const char16_t* name : group.pupils)
                all.push_back({&group, name});
        return all;
    }();
    return pupils[random_.bounded(quint32(pupils.size()))];
}

QDateTime ResultTreeGenerator::pickDateTime() {
    // The last day possible is firstDay plus days minus 1: a first day 30 days ago with 31 days
    // reaches today. Weekends are not left out.
    const QDate day = options_.firstDay.addDays(random_.bounded(options_.days));
    // From 8:00:00 to 14:59:59, because the hour drawn is 0 to 6 on top of 8.
    const QTime time(8 + int(random_.bounded(7)), int(random_.bounded(60)),
                     int(random_.bounded(60)));
    return QDateTime(day, time);
}

// Draws the pupil, then the subject, then a lesson of that subject, and leaves the rest to
// fillResult. The subject must come before the lesson, whose range depends on it.
void ResultTreeGenerator::makeResult(TRezultListsKind& result) {
    const Pupil& pupil = pickPupil();
    const int subject = int(random_.bounded(quint32(subjects().size())));
    const int lesson = int(random_.bounded(quint32(subjects()[size_t(subject)].lessons.size())));
    fillResult(result, pupil, subject, lesson);
}

// Takes the pupil and the lesson from its caller, so that makeResult can draw the lesson anew for
// each result and writeLesson can keep one for all. Both indexes must lie within the bank.
void ResultTreeGenerator::fillResult(TRezultListsKind& result, const Pupil& pupil, int subjectIndex,
                                     int lessonIndex) {
    // The callers pass one object again and again; without this the rows of the last result would
    // stay in front of the new ones.
    result.Clear();
    const Subject& subject = subjects()[size_t(subjectIndex)];
    const Lesson& lesson = subject.lessons[size_t(lessonIndex)];
    // Both ends are included: 5 and 8 draw 0 to 3 and give 5 to 8 questions. questionsMax must not
    // be below questionsMin.
    const int questions = options_.questionsMin +
                          int(random_.bounded(options_.questionsMax - options_.questionsMin + 1));
    // Each pupil has a skill of their own, so marks spread believably.
    const int skill = 40 + int(qHash(QStringView(pupil.name)) % 60);

    Tally tally;
    for (int i = 0; i < questions; ++i) {
        // More questions than the lesson has start again from its first: with eight in the bank,
        // the ninth and tenth asked are the first and second once more, under new ids.
        const Question& q = lesson.questions[size_t(i) % lesson.questions.size()];
        // The skill lies between 40 and 99 and is the percent of right answers to expect. It comes
        // from a hash of the name, not from a draw, so one pupil has the same skill in all
        // subjects and results.
        const bool correct = int(random_.bounded(100)) < skill;
        // The second draw is made only for a wrong answer and halves the wrong ones between the
        // two options. So the number of draws a result takes depends on its answers.
        const char16_t* answer = correct ? q.right : (random_.bounded(2) ? q.wrong1 : q.wrong2);
        addAnswer(result, tally, i, q, correct, answer);
    }
    // Drawn in this order so that a seed keeps giving the same trees.
    const int lessonType = int(random_.bounded(4));
    const QDateTime when = pickDateTime();
    // Last, when the tally holds all questions and the type and date have been drawn.
    setHeader(result, tally, *pupil.group, pupil.name, namesOf(subject, lesson), lessonType, when);
}

// Writes count results of pupils and lessons drawn anew each time and returns their paths in the
// order of writing. The file numbers begin at 1 in each call, but random_ goes on from where it
// was, so a second call gives a different tree. A count of zero or less writes nothing.
QStringList ResultTreeGenerator::writeTree(const QString& root, int count) {
    QStringList written;
    TRezultListsKind result;
    for (int i = 0; i < count; ++i) {
        makeResult(result);
        written.append(saveInTree(root, result, i + 1));
    }
    return written;
}

// Like writeTree, but the subject and the lesson are drawn once, before the loop, and hold for all
// results. A pupil may be drawn more than once and then has several results of the lesson, told
// apart by their numbers.
QStringList ResultTreeGenerator::writeLesson(const QString& root, int count) {
    const int subject = int(random_.bounded(quint32(subjects().size())));
    const int lesson = int(random_.bounded(quint32(subjects()[size_t(subject)].lessons.size())));
    QStringList written;
    TRezultListsKind result;
    for (int i = 0; i < count; ++i) {
        const Pupil& pupil = pickPupil();
        fillResult(result, pupil, subject, lesson);
        written.append(saveInTree(root, result, i + 1));
    }
    return written;
}

// Fills the catalogue in memory without writing a file; what the list held before is cleared. No
// questions are answered here: the mark is drawn by itself, from 2 to 5.
void ResultTreeGenerator::fillCatalogue(TWorkFilesListKind& list, int count) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
        const Pupil& pupil = pickPupil();
        const Subject& subject = subjects()[random_.bounded(quint32(subjects().size()))];
        const Lesson& lesson = subject.lessons[random_.bounded(quint32(subject.lessons.size()))];
        // Many schools' worth of pupils: a name with a number keeps the
        // filter list of students large, as on a big server.
        const QString fio =
            QStringLiteral("%1 %2").arg(QStringView(pupil.name)).arg(random_.bounded(2000));
        // The path names no real file, but it differs for each record because it holds the
        // record's index. With 24 pupils and 2000 numbers there are up to 48,000 different
        // students.
        list.AddTWorkFilesRecFields(
            ansi(pupil.group->number), ansi(pupil.group->letter), ansi(subject.name),
            ansi(lesson.theme), ansi(lesson.title), QStringLiteral("Версия урока 1.2"),
            wideToAnsi(fio), 2 + int(random_.bounded(4)),
            DateTimeValue::fromQDateTime(pickDateTime()), QStringLiteral("/results/%1.rsl").arg(i));
    }
}

namespace {

// Roughly normal abilities around the class's mean: the first draws of the
// class's own generator, so its pupils are as able in the term as they were
// in its two lessons.
std::vector<double> pupilAbilities(const LessonClass& plan, QRandomGenerator& random) {
    // Needs a generator fresh from seed + seedShift. TermClassWriter makes a second one with that
    // seed and gets the same figures, which works only while these stay the first draws in
    // writeLessonClass as well.
    std::vector<double> ability;
    // Three draws for each pupil. Their sum less 1.5 lies between -1.5 and 1.5, so the ability is
    // within 1.2 of the class's mean, mostly near it: for a mean of 0.65 from -0.55 to 1.85. One
    // more pupil shifts the draws of those after, so new names are best put in knowing that.
    for (size_t p = 0; p < plan.group.pupils.size(); ++p)
        ability.push_back(plan.ability + 0.8 * (random.generateDouble() + random.generateDouble() +
                                                random.generateDouble() - 1.5));
    return ability;
}

// A pupil of that skill answers the first `answered` questions, the rest left
// blank when the time ran out: the chance of a right answer rises with the
// skill over the question's difficulty, and a common mistake shows as one
// wrong answer given again and again.
Tally answerQuestions(TRezultListsKind& result, QRandomGenerator& random, double skill,
                      const std::vector<Posed>& questions, size_t answered,
                      AnsiString (*toAnsi)(const char16_t*)) {
    // Covers all questions, answered or not, so that a test cut short is measured against the full
    // number of points.
    Tally tally;
    for (size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i].question;
        // A blank question takes no draw. Passing questions.size() as answered means that nothing
        // is left blank.
        if (i >= answered) {
            addAnswer(result, tally, int(i), q, false, u"", toAnsi);
            continue;
        }
        // Skill equal to the difficulty gives an even chance; one unit above gives about 82
        // percent, one below about 18. The factor 1.5 sets how steeply the chance rises between
        // them.
        const double chance = 1 / (1 + std::exp(-1.5 * (skill - questions[i].difficulty)));
        const bool correct = random.generateDouble() < chance;
        // A wrong answer takes one more draw, from 0 to 99: with a share of 90 the draws 0 to 89
        // pick the first wrong option and 90 to 99 the second. The pointer itself is handed on, as
        // addAnswer expects.
        const char16_t* answer =
            correct
                ? q.right
                : (int(random.bounded(100)) < questions[i].firstWrongShare ? q.wrong1 : q.wrong2);
        addAnswer(result, tally, int(i), q, correct, answer, toAnsi);
    }
    return tally;
}

// Writes both lessons of one class: first everyone sits the lesson in two halves, then those with
// the fewest right answers sit it again on a later day. Returns the paths in the order of writing,
// repeats after the first attempts of their lesson.
QStringList writeLessonClass(const QString& root, const LessonClass& plan, quint32 seed) {
    // A generator of its own: the class comes out the same whatever was
    // drawn before and whatever other classes there are.
    QRandomGenerator random(seed + plan.seedShift);
    const ClassGroup& group = plan.group;
    const int pupils = int(group.pupils.size());
    // Must come before any other draw from this generator, or the term would give the pupils other
    // abilities than these lessons do.
    const std::vector<double> ability = pupilAbilities(plan, random);

    QStringList written;
    // Shared by both lessons and raised by each call of sit, so no two files of the class get the
    // same number.
    int number = plan.firstNumber;
    TRezultListsKind result;
    for (size_t lessonAt = 0; lessonAt < classLessons().size(); ++lessonAt) {
        const ClassLesson& lessonPlan = classLessons()[lessonAt];
        const Sitting& sitting = plan.sittings[lessonAt];
        // Compared as text, since the plan and the bank hold separate literals. The result is used
        // without a check, so the subject must be there, and likewise the lesson in it.
        const Subject& subject =
            *std::find_if(subjects().begin(), subjects().end(), [&](const Subject& s) {
                return QStringView(s.name) == QStringView(lessonPlan.subject);
            });
        const Lesson& lesson =
            *std::find_if(subject.lessons.begin(), subject.lessons.end(), [&](const Lesson& l) {
                return QStringView(l.title) == QStringView(lessonPlan.title);
            });
        std::vector<Posed> posed;
        // Joins question i of the bank with entry i of the plan, so the lesson needs at least as
        // many questions as the plan has difficulties, eight.
        for (size_t i = 0; i < lessonPlan.difficulty.size(); ++i)
            posed.push_back(
                {lesson.questions[i], lessonPlan.difficulty[i], lessonPlan.firstWrongShare[i]});
        // The same layout as saveInTree uses, so that both kinds of tree can be put under one
        // root.
        const QString folder = QStringLiteral("%1/%2%3/%4")
                                   .arg(root, QStringView(group.number), QStringView(group.letter),
                                        QStringView(subject.name));
        QDir().mkpath(folder);

        // One attempt, written to a file at once. It returns the number of right answers and not
        // the mark, because the choice of the retakes needs the finer order.
        const auto sit = [&](int pupil, double skill, const QDateTime& when) {
            result.Clear();
            const Tally tally =
                answerQuestions(result, random, skill, posed, posed.size(), typedAnsi);
            setHeader(result, tally, group, group.pupils[size_t(pupil)], namesOf(subject, lesson),
                      kTestLesson, when);
            const QString name =
                QString::fromUtf16(group.pupils[size_t(pupil)]).replace(u' ', u'_');
            const QString path = QStringLiteral("%1/%2_%3.rsl")
                                     .arg(folder, name)
                                     .arg(number++, 5, 10, QLatin1Char('0'));
            // Saved here directly, not through saveInTree, so these files keep the time they were
            // written rather than the date of the test.
            result.SaveToFile(path);
            written.append(path);
            return tally.right;
        };

        std::vector<double> skill;
        // Right answers first and the pupil's index second: sorting the pairs puts the lowest
        // results in front, and among equal ones the pupil who is earlier in the class list.
        std::vector<std::pair<int, int>> rightByPupil;
        for (int p = 0; p < pupils; ++p) {
            // Some are better at one subject than the other.
            skill.push_back(ability[size_t(p)] + 0.5 * (random.generateDouble() - 0.5));
            // With an odd number the second period has one pupil more: of 25 pupils 12 sit in the
            // first and 13 in the second.
            const QTime start = sitting.periods[p < pupils / 2 ? 0 : 1];
            // The time stored is that of finishing, 12 to 30 minutes into the period: a start at
            // 9:25 gives 9:37:00 to 9:54:59.
            const QDateTime done(sitting.day,
                                 start.addSecs(12 * 60 + int(random.bounded(18 * 60))));
            // Pupils are taken in the order of the list, so their file numbers follow it within
            // the first attempts.
            rightByPupil.emplace_back(sit(p, skill.back(), done), p);
        }
        // The weakest sit it again, having gone over the lesson, some to more
        // profit than others.
        std::sort(rightByPupil.begin(), rightByPupil.end());
        // Runs after the whole class has sat the lesson, as the lowest results are not known
        // before. Each pupil chosen repeats it once, however the repeat turns out.
        for (int k = 0; k < plan.retakes; ++k) {
            const int p = rightByPupil[size_t(k)].second;
            // Between 0.2 and 1.2 on the ability scale. At a difficulty equal to the old skill,
            // the smallest gain lifts the chance from 50 to about 57 percent and the largest to
            // about 86.
            const double gain = 0.2 + random.generateDouble();
            const QDateTime done(sitting.retakeDay,
                                 sitting.retakesFrom.addSecs(int(random.bounded(40 * 60))));
            // The gain goes into this attempt only; the stored skill stays as it was.
            sit(p, skill[size_t(p)] + gain, done);
        }
    }
    return written;
}

constexpr quint32 kTermSeedShift = 200; // the term's draws: clear of the classes' own seeds

// drawAbsences and TermClassWriter::write both ask this, and their numbering of the lessons agrees
// only because they do. A type added here changes who is away from what.
bool withMark(const TermLesson& lesson) {
    return lesson.lessonType == kQuiz || lesson.lessonType == kTestLesson;
}

// Who is away from which lesson with a mark, counted subject by subject in
// the order of termSubjects(): a few pupils from one lesson each, and one
// ill for a week in the middle of the term from every such lesson of it.
std::vector<std::vector<bool>> drawAbsences(QRandomGenerator& random, int pupils, int absentees) {
    // One entry for each lesson with a mark, and its position is the number that write() counts as
    // markedAt. For the present term this gives weeks 0, 1, 3, 5 for the first subject and 1, 2,
    // 3, 5 for the second.
    std::vector<int> weeks;
    for (const TermSubject& subject : termSubjects())
        for (const TermLesson& lesson : subject.lessons)
            if (withMark(lesson))
                weeks.push_back(lesson.week);
    // Indexed by pupil, then by lesson with a mark; all false to begin with.
    std::vector<std::vector<bool>> away(size_t(pupils), std::vector<bool>(weeks.size()));
    std::vector<int> order(static_cast<size_t>(pupils));
    std::iota(order.begin(), order.end(), 0);
    // Shuffles the pupils by swapping each place, from the last down, with one drawn from those up
    // to and including itself. Taking pupils from the front of the result then never picks the
    // same one twice.
    for (int i = pupils - 1; i > 0; --i)
        std::swap(order[size_t(i)], order[random.bounded(quint32(i + 1))]);
    // Each of these misses exactly one of the lessons, drawn from both subjects.
    for (int k = 0; k < absentees; ++k)
        away[size_t(order[size_t(k)])][random.bounded(quint32(weeks.size()))] = true;
    // Week 1, 2 or 3. The first full week, 0, and the week of the test papers, 5, cannot be drawn.
    const int illWeek = 1 + int(random.bounded(3));
    // The pupil next in the shuffled order misses all marked lessons of that week: for week 1
    // those at positions 1 and 4, one in each subject, for week 2 only the one at position 5.
    for (size_t g = 0; g < weeks.size(); ++g)
        if (weeks[g] == illWeek)
            away[size_t(order[size_t(absentees)])][g] = true;
    return away;
}

// Always at least one day on, passing over Saturday and Sunday: a Friday gives the Monday after,
// Wednesday 16.12.2026 the Thursday. Holidays are not looked at.
QDate nextSchoolDay(QDate day) {
    do
        day = day.addDays(1);
    while (day.dayOfWeek() > 5);
    return day;
}

// The term of one class, result by result, on a generator of its own.
class TermClassWriter {
public:
    // Draws what holds for the whole term, the abilities and the absences, so that write() can go
    // through the lessons in turn. The plan is kept by reference and must outlive the writer.
    TermClassWriter(const QString& root, const LessonClass& plan, quint32 seed)
        : root_(root)
        , plan_(plan)
        , random_(seed + kTermSeedShift + plan.seedShift)
        , number_(plan.termFirstNumber) {
        // Started from the seed writeLessonClass uses, only to draw the same abilities again; it
        // is dropped after that, and the term's other draws come from random_.
        QRandomGenerator lessonsRandom(seed + plan.seedShift);
        ability_ = pupilAbilities(plan, lessonsRandom);
        // The first draws of random_: the skills and answers drawn in write() come after them, so
        // a change in the absences changes the whole term.
        away_ = drawAbsences(random_, pupils(), plan.termAbsentees);
    }

    // Meant to be called once for each writer, since the numbers and the list of paths go on from
    // call to call. Returns the paths in the order of writing, subject by subject.
    QStringList write() {
        size_t markedAt = 0; // the lesson with a mark, as drawAbsences counts them
        for (size_t s = 0; s < termSubjects().size(); ++s) {
            const TermSubject& subject = termSubjects()[s];
            // Drawn anew for each subject, within 0.25 of the pupil's ability, and then the same
            // for all lessons of that subject.
            std::vector<double> skill;
            for (int p = 0; p < pupils(); ++p) // some are better at one subject than another
                skill.push_back(ability_[size_t(p)] + 0.5 * (random_.generateDouble() - 0.5));
            for (const TermLesson& lesson : subject.lessons) {
                // markedAt moves on only in this branch, because trainings have no place in away_.
                // The first subject takes 0 to 3, and its training in week 4 is passed over; the
                // second goes on at 4.
                if (withMark(lesson))
                    sitMarked(subject, lesson, plan_.termSlots[s], skill, markedAt++);
                else
                    train(subject, lesson, skill);
            }
        }
        return written_;
    }

private:
    int pupils() const { return int(plan_.group.pupils.size()); }

    // One attempt, saved; its mark.
    int sit(const TermSubject& subject, const TermLesson& lesson, int pupil, double skill,
            const QDateTime& when, size_t answered) {
        // result_ is used for each attempt of the class, so the rows of the last one have to go
        // first.
        result_.Clear();
        const Tally tally =
            answerQuestions(result_, random_, skill, lesson.questions, answered, ansi);
        setHeader(result_, tally, plan_.group, plan_.group.pupils[size_t(pupil)],
                  {subject.name, lesson.theme, lesson.title}, lesson.lessonType, when);
        // The station marks an attempt that the time limit cut short 0.
        if (answered < lesson.questions.size())
            result_.setResScore(0);
        // After the mark has been set to its final value, since the file is written here.
        written_.append(saveInTree(root_, result_, number_++));
        // Read back from the result, so that an attempt cut short gives 0 and not the mark its
        // answers would have had. train and sitMarked decide on a repeat by this value.
        return result_.ResScore();
    }

    // Whoever chose to, after lessons in the week before the test paper, some
    // again at once when it went badly.
    void train(const TermSubject& subject, const TermLesson& lesson,
               const std::vector<double>& skill) {
        const size_t all = lesson.questions.size();
        for (int p = 0; p < pupils(); ++p) {
            // Four in ten pupils do the training on average; the others leave no result of it.
            if (random_.generateDouble() >= 0.4)
                continue;
            // Monday to Thursday of the lesson's week: for week 4 that is 07.12.2026 to
            // 10.12.2026.
            const QDate day = termFirstMonday.addDays(7 * lesson.week + int(random_.bounded(4)));
            // Finished between 15:45:00 and 16:59:59.
            const QDateTime done(day, QTime(15, 45).addSecs(int(random_.bounded(75 * 60))));
            // Only a training with a time limit can be cut short, in 5 of 100 cases, and then 2 to
            // 5 questions are answered. Such a lesson needs at least six questions, or a draw of 5
            // would count as finished. Without a limit the condition stops early and takes no
            // draw.
            const size_t answered = lesson.lessonType == kTimedTraining && random_.bounded(100) < 5
                                        ? 2 + random_.bounded(4)
                                        : all;
            // Any mark below 4 leads to one repeat, the 0 of an attempt cut short among them. It
            // is finished 10 to 25 minutes after the first, with all questions answered and a
            // little more skill; its own mark is not looked at.
            if (sit(subject, lesson, p, skill[size_t(p)], done, answered) < 4)
                sit(subject, lesson, p, skill[size_t(p)] + 0.15,
                    done.addSecs(10 * 60 + int(random_.bounded(15 * 60))), all);
        }
    }

    // The class in the lab in its subject's periods, but for those away; the
    // next day after lessons a 2 put right, having gone over the lesson, some
    // to more profit than others, and a test paper missed written.
    void sitMarked(const TermSubject& subject, const TermLesson& lesson, const TermSlot& slot,
                   const std::vector<double>& skill, size_t markedAt) {
        const size_t all = lesson.questions.size();
        // A test paper takes most of the lesson, a quiz its start.
        const int minutes = lesson.lessonType == kTestLesson ? 20 : 8;
        // The weekday counts from 1, hence the minus 1. Week 5 with weekday 3 is 14.12.2026 plus
        // two days, Wednesday the 16th.
        const QDate day = termFirstMonday.addDays(7 * lesson.week + slot.weekday - 1);
        // The pupils who sit the lesson on the next school day, in the order of the class list.
        std::vector<int> again;
        for (int p = 0; p < pupils(); ++p) {
            // Someone away takes no draws here. A quiz missed stays missed and leaves no result; a
            // test paper is written later.
            if (away_[size_t(p)][markedAt]) {
                if (lesson.lessonType == kTestLesson)
                    again.push_back(p);
                continue;
            }
            const QTime start = slot.periods[p < pupils() / 2 ? 0 : 1];
            // A quiz is finished 8 to 16 minutes into the period, a test paper 20 to 40, as the
            // draw at most doubles the minimum.
            const QDateTime done(day,
                                 start.addSecs(minutes * 60 + int(random_.bounded(minutes * 60))));
            // Only a 2 is repeated, unlike in train, where a 3 is as well. No attempt here is cut
            // short, so 2 is the lowest mark that can come back.
            if (sit(subject, lesson, p, skill[size_t(p)], done, all) == 2)
                again.push_back(p);
        }
        // After the loop over the class, so the file numbers of the repeats follow those of the
        // whole class. Each pupil is in the list at most once and gets one more attempt, even if
        // it is a 2 again.
        for (const int p : again) {
            // Those who were away write the paper for the first time, with their plain skill and
            // without a draw for the gain; the others gain 0.2 to 1.2.
            const double gain = away_[size_t(p)][markedAt] ? 0.0 : 0.2 + random_.generateDouble();
            // Within 40 minutes from the hour of the class's first retakes, which is 14:05 for 8
            // "В". Only the time is taken from that sitting, the day follows from this lesson.
            const QDateTime done(nextSchoolDay(day), plan_.sittings[0].retakesFrom.addSecs(
                                                         int(random_.bounded(40 * 60))));
            sit(subject, lesson, p, skill[size_t(p)] + gain, done, all);
        }
    }

    const QString root_;
    // An entry of lessonClasses(), not a copy.
    const LessonClass& plan_;
    QRandomGenerator random_;
    std::vector<double> ability_;
    // Filled by drawAbsences: the first index is the pupil, the second the number of the lesson
    // among those with a mark.
    std::vector<std::vector<bool>> away_;
    // The number of the next file; it runs through both subjects without starting again.
    int number_;
    TRezultListsKind result_;
    QStringList written_;
};

// The class file of a class of the parallel as its teacher keeps it.
void writeClassTable(const LessonClass& plan, quint32 seed, const QString& path) {
    // Gathers the names, respells one if the plan asks for it, sorts them and gives each a
    // password and a folder. The order matters: passwords are drawn along the sorted list, so a
    // pupil added or respelled can change the passwords of those after.
    const ClassGroup& group = plan.group;
    std::vector<QString> names;
    for (const char16_t* name : group.pupils)
        names.push_back(QString::fromUtf16(name));
    // Those new to the class, who have sat nothing yet; and a name typed
    // without its "ё", as lists often have it, that the results spell with it.
    for (const char16_t* name : plan.newcomers)
        names.push_back(QString::fromUtf16(name));
    if (plan.listedWithoutYo) {
        const QString name = QString::fromUtf16(plan.listedWithoutYo);
        // Changes the list of this file alone: "Семёнова Ольга" becomes "Семенова Ольга" here,
        // while her results keep the "ё". It comes before the folders are named, so her folder is
        // spelled with "е" too.
        std::replace(names.begin(), names.end(), name, QString(name).replace(u'ё', u'е'));
    }
    // By surname, "ё" taken for "е" as in a school's lists.
    const auto folded = [](QString name) { return name.toLower().replace(u'ё', u'е'); };
    // By code point "ё" comes after "я", so without the folding Ёжиков would stand at the end of
    // the list, behind Юдина. Folded, he comes between Давыдов and Ершова. Lower case is taken
    // first because only the small "ё" is replaced. The names themselves are not changed by the
    // sort.
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return folded(a) < folded(b); });

    // Passwords as a teacher hands them out: six characters none of which can
    // be read as another (no i, j, l, o, 0 or 1), the same every time for a seed.
    static constexpr char kPasswordChars[] = "abcdefghkmnpqrstuvwxyz23456789";
    // Clear of the classes' own seeds and the term's.
    QRandomGenerator random(seed + 100 + plan.seedShift);
    const QString classFolder = QStringLiteral("\\\\school\\ученики\\%1%2\\")
                                    .arg(QStringView(group.number), QStringView(group.letter));
    TMyClassTableKind table;
    table.MyClass = ansi(group.number);
    table.MyClassLitera = ansi(group.letter);
    for (const QString& name : names) {
        AnsiString password;
        // The array ends in a null character that sizeof counts, hence the minus 1: the draw is 0
        // to 29 for the 30 characters.
        for (int c = 0; c < 6; ++c)
            password += kPasswordChars[random.bounded(int(sizeof kPasswordChars) - 1)];
        // The folder takes the part of the name before the first space, the surname, so the
        // surnames in a class list have to differ for each pupil to have a folder of their own.
        table.AddTMyStudentRecFields(wideToAnsi(name), password,
                                     classFolder + name.section(u' ', 0, 0), {}, {}, {}, 0);
    }
    // The folder of the file may not be there yet. For a bare file name the path is ".", which
    // exists.
    QDir().mkpath(QFileInfo(path).path());
    table.SaveToFile(path);
}

} // namespace

// Works from the seed in options_ and leaves random_ alone, so it gives the same files before or
// after any writeTree. The paths come class by class in the order of lessonClasses().
QStringList ResultTreeGenerator::writeClassLessons(const QString& root) {
    QStringList written;
    for (const LessonClass& plan : lessonClasses())
        written.append(writeLessonClass(root, plan, options_.seed));
    return written;
}

// Each class gets a writer of its own, used for one write() and then dropped, so no number, draw
// or path carries over from one class to the next.
QStringList ResultTreeGenerator::writeTermLessons(const QString& root) {
    QStringList written;
    for (const LessonClass& plan : lessonClasses())
        written.append(TermClassWriter(root, plan, options_.seed).write());
    return written;
}

// Checks the texts of termSubjects() before anything is written; an empty list means that all of
// them can be stored. The lessons of the bank are not checked, and neither are the names of the
// pupils. A text used in several places is listed once for each place.
QStringList ResultTreeGenerator::termTextsOutsideCodePage() {
    QStringList misfits;
    const auto check = [&](const char16_t* text) {
        if (!fitsAnsiCodePage(QStringView(text)))
            misfits.append(QString::fromUtf16(text));
    };
    for (const TermSubject& subject : termSubjects()) {
        check(subject.name);
        for (const TermLesson& lesson : subject.lessons) {
            check(lesson.theme);
            check(lesson.title);
            for (const Posed& posed : lesson.questions)
                for (const char16_t* text : {posed.question.text, posed.question.right,
                                             posed.question.wrong1, posed.question.wrong2})
                    check(text);
        }
    }
    return misfits;
}

// The class at the front, 8 "В". The result depends on the seed and the plan alone, so it is the
// same file that writeClassFiles makes for that class.
void ResultTreeGenerator::writeClassFile(const QString& path) const {
    writeClassTable(lessonClasses().front(), options_.seed, path);
}

QStringList ResultTreeGenerator::writeClassFiles(const QString& folder) const {
    QStringList written;
    for (const LessonClass& plan : lessonClasses()) {
        // Named by number and letter, as in "8В.cls", so no two classes of the parallel may share
        // both.
        const QString path =
            QStringLiteral("%1/%2%3.cls")
                .arg(folder, QStringView(plan.group.number), QStringView(plan.group.letter));
        writeClassTable(plan, options_.seed, path);
        written.append(path);
    }
    return written;
}
