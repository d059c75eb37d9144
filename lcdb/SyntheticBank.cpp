#include "lcdb/SyntheticBank.h"
#include "lcdb/BankBuilder.h"
#include <QFile>
#include <QJsonDocument>
#include <random>

namespace lcdb::SyntheticBank {

namespace {

constexpr int kChaptersPerSet = 200;
constexpr int kSetsPerTop = 5;
constexpr int kKinds[] = {1, 2, 3, 4, 6, 8};

// Made-up clinical wording, combined at random into texts of realistic length.
const char *const kPhrases[] = {
    "患者男性，58岁，反复咳嗽咳痰十余年",
    "近一周气促加重伴双下肢水肿",
    "查体口唇发绀，双肺可闻及湿啰音",
    "血气分析示二氧化碳分压升高",
    "心电图提示窦性心动过速",
    "既往有高血压病史二十年",
    "胸部CT见双肺散在磨玻璃影",
    "实验室检查白细胞计数明显升高",
    "腹部超声提示肝脏体积缩小",
    "最可能的诊断是",
    "首选的治疗措施是",
    "下列哪项检查最有助于明确诊断",
    "该患者最需要警惕的并发症是",
    "血清肌钙蛋白动态升高",
    "大便隐血试验阳性",
    "应用糖皮质激素后症状缓解",
    "长期服用非甾体抗炎药",
    "夜间阵发性呼吸困难",
    "肝功能提示转氨酶轻度升高",
    "给予低流量吸氧并监测血氧饱和度",
    "需结合病史与影像学综合判断",
    "属于本病的典型表现",
};
const char *const kOptions[] = {
    "慢性阻塞性肺疾病急性加重",
    "急性左心衰竭",
    "肺血栓栓塞症",
    "社区获得性肺炎",
    "支气管哮喘急性发作",
    "急性心肌梗死",
    "消化性溃疡出血",
    "肝硬化失代偿期",
    "静脉应用利尿剂",
    "无创正压通气",
    "冠状动脉造影",
    "胃镜检查",
    "动脉血气分析",
    "抗生素经验性治疗",
    "质子泵抑制剂",
    "β受体阻滞剂",
};

class Writer {
public:
    explicit Writer(const Size &s) : size_(s) {}

    QJsonArray outline()
    {
        QJsonArray tops;
        for (int i = 1; i <= 3; ++i) {
            QJsonArray chapters;
            for (int j = 1; j <= 4; ++j) {
                QJsonArray leaves;
                for (int k = 1; k <= 3; ++k)
                    leaves.append(QJsonObject{{"title", QStringLiteral("要点 %1.%2.%3").arg(i).arg(j).arg(k)},
                                              {"text", QStringLiteral("<p>%1</p>").arg(text(200, 400))}});
                chapters.append(QJsonObject{{"title", QStringLiteral("第%1章").arg(j)}, {"children", leaves}});
            }
            tops.append(QJsonObject{{"title", QStringLiteral("第%1篇").arg(i)}, {"children", chapters}});
        }
        return tops;
    }

    // The questions of chapter `index` (0-based) of `count` chapters.
    int questionsOf(int index, int count) const
    {
        if (size_.firstChapter > 0) {
            if (index == 0)
                return size_.firstChapter;
            const int rest = std::max(0, size_.questions - size_.firstChapter);
            return rest / (count - 1) + (index - 1 < rest % (count - 1) ? 1 : 0);
        }
        return size_.questions / count + (index < size_.questions % count ? 1 : 0);
    }

    QJsonObject chapter(int index, int questions)
    {
        const int kind = index == 0 ? 1 : kKinds[index % 6];
        QJsonArray list;
        for (int made = 0; made < questions;) {
            const int left = questions - made;
            // Case chapters alternate groups of single-answer sub-questions
            // and cases with one or more answers: the mock exam draws both.
            const int type = kind == 4 ? exerciseType(made, left) : kind == 3 ? (list.size() % 2 ? 7 : 3) : kind;
            QJsonObject q = question(type, left);
            q.insert("type", type);
            made += (type == 1 || type == 2) ? 1 : int(q.value("subs").toArray().size());
            list.append(q);
        }
        return QJsonObject{
            {"title", QStringLiteral("合成章节 %1").arg(index + 1)}, {"kind", kind}, {"questions", list}};
    }

private:
    int exerciseType(int made, int left) const
    {
        static constexpr int types[] = {1, 2, 3, 7, 6, 8};
        return left < 3 ? 1 : types[made % 6];
    }

    QString text(int minLength, int maxLength)
    {
        const int want = std::uniform_int_distribution<int>(minLength, maxLength)(rng_);
        QString t;
        while (t.size() < want)
            t += QString::fromUtf8(kPhrases[rng_() % std::size(kPhrases)]) + QStringLiteral("，");
        t.chop(1);
        return t + QStringLiteral("。");
    }

    QJsonArray options(int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(QString::fromUtf8(kOptions[rng_() % std::size(kOptions)]));
        return list;
    }

    QString letters(int optionCount, bool several)
    {
        const QString all = QStringLiteral("ABCDEFGHIJKL").left(optionCount);
        if (!several)
            return all.mid(int(rng_() % optionCount), 1);
        QString picked;
        for (const QChar c : all)
            if (rng_() % 2)
                picked += c;
        return picked.size() >= 2 ? picked : all.left(2);
    }

    QJsonObject choice(bool several, int optionCount)
    {
        return {{"stem", text(60, 150)},
                {"options", options(optionCount)},
                {"answer", letters(optionCount, several)},
                {"explain", rng_() % 10 == 0 ? QStringLiteral("略") : text(40, 120)}};
    }

    QJsonObject question(int type, int left)
    {
        const int subs = std::min(left, 4);
        QJsonArray list;
        switch (type) {
        case 1:
        case 2: return choice(type == 2, 5);
        case 3:
        case 7:
            for (int i = 0; i < subs; ++i)
                list.append(choice(type == 7, type == 7 ? 8 : 5));
            return {{"type", type}, {"mode", type == 3 ? 0 : 1}, {"stem", text(150, 300)}, {"subs", list}};
        case 6:
            for (int i = 0; i < subs; ++i)
                list.append(QJsonObject{{"stem", text(30, 80)}, {"explain", text(100, 200)}});
            return {{"type", 6}, {"stem", text(150, 300)}, {"subs", list}};
        default:
            for (int i = 0; i < subs; ++i)
                list.append(
                    QJsonObject{{"stem", text(20, 50)}, {"answer", letters(5, false)}, {"explain", text(40, 80)}});
            return {{"type", 8}, {"stem", QStringLiteral("（共用备选答案）")}, {"options", options(5)}, {"subs", list}};
        }
    }

    Size size_;
    std::mt19937 rng_{20261212};
};

QJsonObject resourceConfig()
{
    QFile f(QStringLiteral(":/lcdb/config.json"));
    if (!f.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("内置的配置缺失"));
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

void write(const Size &size, const QString &outFile)
{
    const int chapters = size.chapters > 0 ? size.chapters : std::max(1, size.questions / 20);
    BankBuilder::buildFile(outFile, [&](BankBuilder &b) {
        Writer w(size);
        b.addConfig(resourceConfig(), QStringLiteral("config.json"));
        b.addOutline(w.outline(), QStringLiteral("synthetic outline"));
        const int perTop = kChaptersPerSet * kSetsPerTop;
        for (int first = 0, top = 1; first < chapters; first += perTop, ++top) {
            QJsonArray sets;
            for (int start = first; start < std::min(chapters, first + perTop); start += kChaptersPerSet) {
                QJsonArray list;
                for (int i = start; i < std::min(chapters, start + kChaptersPerSet); ++i)
                    list.append(w.chapter(i, w.questionsOf(i, chapters)));
                sets.append(QJsonObject{{"title", QStringLiteral("合成题集 %1").arg(start / kChaptersPerSet + 1)},
                                        {"chapters", list}});
            }
            b.addBank(QJsonObject{{"title", QStringLiteral("合成科目 %1").arg(top)}, {"subject", top}, {"sets", sets}},
                      QStringLiteral("synthetic bank %1").arg(top));
        }
    });
}

}  // namespace lcdb::SyntheticBank
