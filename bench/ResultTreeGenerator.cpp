#include "bench/ResultTreeGenerator.h"

#include "common/DateTimeValue.h"

#include <QDir>

#include <vector>

namespace {

struct Question {
    const char16_t* text;
    const char16_t* right;
    const char16_t* wrong1;
    const char16_t* wrong2;
};

struct Lesson {
    const char16_t* theme;
    const char16_t* title;
    std::vector<Question> questions;
};

struct Subject {
    const char16_t* name;
    std::vector<Lesson> lessons;
};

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

struct ClassGroup {
    const char16_t* number;
    const char16_t* letter;
    std::vector<const char16_t*> pupils;
};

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

AnsiString ansi(const char16_t* text) { return wideToAnsi(QStringView(text)); }

int markFor(int right, int total) {
    const int percent = total == 0 ? 0 : right * 100 / total;
    return percent >= 85 ? 5 : percent >= 65 ? 4 : percent >= 45 ? 3 : 2;
}

} // namespace

struct ResultTreeGenerator::Pupil {
    const ClassGroup* group;
    const char16_t* name;
};

ResultTreeGenerator::ResultTreeGenerator(const Options& options)
    : options_(options)
    , random_(options.seed) {}

const ResultTreeGenerator::Pupil& ResultTreeGenerator::pickPupil() {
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
    const QDate day = options_.firstDay.addDays(random_.bounded(options_.days));
    const QTime time(8 + int(random_.bounded(7)), int(random_.bounded(60)),
                     int(random_.bounded(60)));
    return QDateTime(day, time);
}

void ResultTreeGenerator::makeResult(TRezultListsKind& result) {
    result.Clear();
    const Pupil& pupil = pickPupil();
    const Subject& subject = subjects()[random_.bounded(quint32(subjects().size()))];
    const Lesson& lesson = subject.lessons[random_.bounded(quint32(subject.lessons.size()))];
    const int questions = options_.questionsMin +
                          int(random_.bounded(options_.questionsMax - options_.questionsMin + 1));
    // Each pupil has a skill of their own, so marks spread believably.
    const int skill = 40 + int(qHash(QStringView(pupil.name)) % 60);

    int right = 0, points = 0, maxPoints = 0;
    for (int i = 0; i < questions; ++i) {
        const Question& q = lesson.questions[size_t(i) % lesson.questions.size()];
        const qint32 id = i + 1;
        const qint32 weight = 1 + (i % 3 == 2);
        const bool correct = int(random_.bounded(100)) < skill;
        const char16_t* answer = correct ? q.right : (random_.bounded(2) ? q.wrong1 : q.wrong2);
        result.ResultTable.AddTResultRecFields(id, 1, ansi(q.text), {}, {}, {}, 1, weight, 60, {},
                                               ansi(answer), ansi(q.right), 1, correct);
        for (const char16_t* offered : {q.right, q.wrong1, q.wrong2})
            result.MyAnswerList.AddTAnswerRecFields(id, 1, ansi(offered), {}, {}, {},
                                                    offered == q.right, {});
        right += correct;
        points += correct ? weight : 0;
        maxPoints += weight;
    }

    result.setMyClass(ansi(pupil.group->number));
    result.setMyClassLitera(ansi(pupil.group->letter));
    result.setMySubject(ansi(subject.name));
    result.setMyTheme(ansi(lesson.theme));
    result.setMySubTheme(ansi(lesson.title));
    result.setMyScript(ansi(u"Версия урока 1.2"));
    result.setMyLessonType(int(random_.bounded(4)));
    result.setFIO(ansi(pupil.name));
    result.setMyTestDateTime(
        pickDateTime().toString(QStringLiteral("dd.MM.yyyy H:mm:ss")).toLatin1());
    result.setqOks(right);
    result.setqErrors(questions - right);
    result.setqBalls(points);
    result.setqMaxBalls(maxPoints);
    result.setResScore(markFor(right, questions));
}

QStringList ResultTreeGenerator::writeTree(const QString& root, int count) {
    QStringList written;
    TRezultListsKind result;
    for (int i = 0; i < count; ++i) {
        makeResult(result);
        const QString folder =
            QStringLiteral("%1/%2%3/%4")
                .arg(root, ansiToWide(result.MyClass()), ansiToWide(result.MyClassLitera()),
                     ansiToWide(result.MySubject()));
        QDir().mkpath(folder);
        const QString name = ansiToWide(result.FIO()).replace(u' ', u'_');
        const QString path =
            QStringLiteral("%1/%2_%3.rsl").arg(folder, name).arg(i + 1, 5, 10, QLatin1Char('0'));
        result.SaveToFile(path);
        written.append(path);
    }
    return written;
}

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
        list.AddTWorkFilesRecFields(
            ansi(pupil.group->number), ansi(pupil.group->letter), ansi(subject.name),
            ansi(lesson.theme), ansi(lesson.title), QStringLiteral("Версия урока 1.2"),
            wideToAnsi(fio), 2 + int(random_.bounded(4)),
            DateTimeValue::fromQDateTime(pickDateTime()), QStringLiteral("/results/%1.rsl").arg(i));
    }
}
