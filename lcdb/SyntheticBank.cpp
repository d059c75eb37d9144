/*
 * Generates a synthetic question bank and writes it through BankBuilder::buildFile, so a failed
 * run leaves no output file. Writer produces the sources as JSON in memory: a fixed outline, then
 * chapters whose questions are stitched from sentence templates and word lists. It draws all of
 * this from a single generator with a fixed seed, so the same Size always yields the same text.
 * write() sizes the bank in chapters and hands it to the builder: the configuration first, then
 * the outline, then one bank per top subject. Each top subject holds up to five sets of up to 200
 * chapters.
 */
#include "lcdb/SyntheticBank.h"
#include "lcdb/BankBuilder.h"
#include <QFile>
#include <QJsonDocument>
#include <random>

namespace lcdb::SyntheticBank {

namespace {

// 200 chapters per set and 5 sets per top subject, so each top subject holds up to 1000 chapters.
constexpr int kChaptersPerSet = 200;
constexpr int kSetsPerTop = 5;
// Chapter kinds, cycled by chapter index; chapter 0 is always kind 1, whatever this table holds.
constexpr int kKinds[] = {1, 2, 3, 4, 6, 8};

// Made-up clinical wording: sentences whose {x} slots take a word of list x,
// combined at random into texts of realistic length. The word lists make a
// phrase as rare in the bank as in a real one: a disease or a finding stands
// in a few questions in a hundred, not in every third.
const char *const kSentences[] = {
    "患者{x}，{a}岁，{s}{n}天",
    "近{n}周{s}加重伴{s}",
    "查体{g}",
    "{e}示{f}",
    "{e}提示{f}，{f}",
    "既往有{d}病史{n}年",
    "长期服用{m}",
    "给予{t}后症状缓解",
    "入院后出现{s}",
    "需与{d}相鉴别",
    "关于{d}，下列说法正确的是",
    "{d}的典型表现是",
    "最可能的诊断是",
    "首选的治疗措施是",
    "下列哪项检查最有助于明确诊断",
    "该患者最需要警惕的并发症是",
};
const char *const kSymptoms[] = {
    "咳嗽咳痰",   "胸痛",       "心悸",
    "气促",       "呼吸困难",   "发热",
    "腹痛",       "腹泻",       "恶心呕吐",
    "黑便",       "呕血",       "头痛",
    "头晕",       "晕厥",       "乏力",
    "纳差",       "体重下降",   "关节肿痛",
    "皮疹",       "双下肢水肿", "少尿",
    "尿频尿急",   "肉眼血尿",   "咯血",
    "声音嘶哑",   "吞咽困难",   "皮肤黄染",
    "皮肤瘙痒",   "视物模糊",   "肢体麻木",
    "言语不清",   "意识障碍",   "四肢抽搐",
    "多饮多尿",   "怕热多汗",   "夜间盗汗",
    "腰痛",       "背痛",       "夜间阵发性呼吸困难",
    "活动后气短",
};
const char *const kSigns[] = {
    "口唇发绀",
    "双肺可闻及湿啰音",
    "双肺可闻及哮鸣音",
    "心率增快",
    "心界向左下扩大",
    "颈静脉怒张",
    "肝脾肿大",
    "右下腹压痛",
    "全腹反跳痛",
    "移动性浊音阳性",
    "双下肢凹陷性水肿",
    "甲状腺弥漫性肿大",
    "浅表淋巴结肿大",
    "杵状指",
    "巩膜黄染",
    "蜘蛛痣",
    "肝掌",
    "病理征阳性",
    "颈项强直",
    "心尖部舒张期杂音",
    "胸骨左缘收缩期杂音",
    "血压明显升高",
    "体温升高",
    "右肺呼吸音减弱",
    "叩诊呈浊音",
};
const char *const kExams[] = {
    "血常规",  "心电图",   "胸部CT",     "胸部X线片",    "腹部超声", "超声心动图", "动脉血气分析",
    "尿常规",  "肝功能",   "肾功能",     "血清肌钙蛋白", "骨髓穿刺", "胃镜检查",   "结肠镜检查",
    "头颅MRI", "腰椎穿刺", "甲状腺功能", "凝血功能",     "血培养",   "痰培养",
};
const char *const kFindings[] = {
    "白细胞计数明显升高", "血红蛋白降低",     "血小板减少",       "窦性心动过速", "ST段抬高",
    "心房颤动",           "双肺散在磨玻璃影", "右下肺大片实变影", "肝脏体积缩小", "胆囊多发结石",
    "左心室射血分数降低", "二氧化碳分压升高", "氧分压降低",       "尿蛋白阳性",   "转氨酶轻度升高",
    "血肌酐升高",         "肌钙蛋白动态升高", "原始细胞增多",     "胃窦部溃疡",   "结肠多发息肉",
    "多发腔隙性梗死灶",   "脑脊液蛋白升高",   "游离甲状腺素升高", "D-二聚体升高", "凝血酶原时间延长",
    "革兰阴性杆菌生长",   "血糖明显升高",     "血钾降低",         "血钠降低",     "血尿酸升高",
};
const char *const kDiseases[] = {
    "慢性阻塞性肺疾病",
    "急性左心衰竭",
    "肺血栓栓塞症",
    "社区获得性肺炎",
    "支气管哮喘",
    "急性心肌梗死",
    "消化性溃疡",
    "肝硬化",
    "急性胰腺炎",
    "2型糖尿病",
    "甲状腺功能亢进症",
    "系统性红斑狼疮",
    "类风湿关节炎",
    "缺铁性贫血",
    "急性髓系白血病",
    "慢性肾衰竭",
    "肾病综合征",
    "原发性高血压",
    "扩张型心肌病",
    "二尖瓣狭窄",
    "感染性心内膜炎",
    "肺结核",
    "支气管扩张症",
    "原发性支气管肺癌",
    "胃癌",
    "结直肠癌",
    "原发性肝癌",
    "溃疡性结肠炎",
    "克罗恩病",
    "脑梗死",
    "脑出血",
    "蛛网膜下腔出血",
    "癫痫",
    "帕金森病",
    "重症肌无力",
    "痛风",
    "骨质疏松症",
    "免疫性血小板减少症",
    "再生障碍性贫血",
    "库欣综合征",
};
const char *const kDrugs[] = {
    "非甾体抗炎药", "糖皮质激素",   "华法林",     "阿司匹林",   "氯吡格雷",   "胰岛素",      "二甲双胍",
    "甲巯咪唑",     "左甲状腺素钠", "呋塞米",     "螺内酯",     "地高辛",     "β受体阻滞剂", "血管紧张素转换酶抑制剂",
    "他汀类药物",   "质子泵抑制剂", "广谱抗生素", "抗结核药物", "免疫抑制剂", "甲氨蝶呤",
};
const char *const kTreatments[] = {
    "低流量吸氧",     "无创正压通气",     "静脉应用利尿剂", "经皮冠状动脉介入治疗",
    "静脉溶栓",       "抗凝治疗",         "内镜下止血",     "补液及纠正电解质紊乱",
    "胰岛素强化治疗", "放射性碘治疗",     "血液透析",       "手术切除",
    "联合化疗",       "抗生素经验性治疗", "肠内营养支持",   "机械通气",
    "输注红细胞",     "脱水降颅压",       "抗癫痫治疗",     "戒烟及肺康复训练",
};

// Keeps one random generator for every text, option and answer it makes, so the order of calls
// decides the content.
class Writer {
public:
    explicit Writer(const Size &s) : size_(s) {}

    // Three tops, each of four chapters of three leaves: 36 leaves in all, each with 200 to 400
    // characters of text in a paragraph.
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
        // With a first-chapter size, chapter 0 takes exactly that many and the rest is spread over
        // the others. For example, 100 questions, firstChapter 30 and 4 chapters leave 70 over 3
        // chapters: 70/3 is 23 remainder 1, so index 1 gets 24 and indexes 2 and 3 get 23. With a
        // single chapter only index 0 is asked for, so count - 1 is never a divisor.
        if (size_.firstChapter > 0) {
            if (index == 0)
                return size_.firstChapter;
            const int rest = std::max(0, size_.questions - size_.firstChapter);
            return rest / (count - 1) + (index - 1 < rest % (count - 1) ? 1 : 0);
        }
        // An even split, with the remainder going one each to the first chapters. For example, 45
        // questions over 2 chapters gives 23 and 22.
        return size_.questions / count + (index < size_.questions % count ? 1 : 0);
    }

    QJsonObject chapter(int index, int questions)
    {
        // Index 1 gives 2, 2 gives 3, 3 gives 4, 4 gives 6, 5 gives 8, and index 6 wraps back to
        // 1.
        const int kind = index == 0 ? 1 : kKinds[index % 6];
        QJsonArray list;
        // Counts questions, not list entries: a group adds all its sub-questions. question() caps
        // a group at the questions still left, so the total never exceeds `questions`.
        for (int made = 0; made < questions;) {
            const int left = questions - made;
            // Case chapters alternate groups of single-answer sub-questions
            // and cases with one or more answers: the mock exam draws both.
            const int type = kind == 4 ? exerciseType(made, left) : kind == 3 ? (list.size() % 2 ? 7 : 3) : kind;
            QJsonObject q = question(type, left);
            q.insert("type", type);
            // Only types 1 and 2 are single questions; every other type carries its count in
            // "subs".
            made += (type == 1 || type == 2) ? 1 : int(q.value("subs").toArray().size());
            list.append(q);
        }
        return QJsonObject{
            {"title", QStringLiteral("合成章节 %1").arg(index + 1)}, {"kind", kind}, {"questions", list}};
    }

private:
    // Exercise chapters cycle through six types by questions made so far. When fewer than 3
    // questions are left, they fall back to single choice.
    int exerciseType(int made, int left) const
    {
        static constexpr int types[] = {1, 2, 3, 7, 6, 8};
        return left < 3 ? 1 : types[made % 6];
    }

    QString text(int minLength, int maxLength)
    {
        // The text grows whole sentences until it reaches the drawn length, so it can run one
        // sentence past maxLength.
        const int want = std::uniform_int_distribution<int>(minLength, maxLength)(rng_);
        QString t;
        while (t.size() < want)
            t += sentence(kSentences[rng_() % std::size(kSentences)]) + QStringLiteral("，");
        // Drops the trailing comma and ends the text with a full stop.
        t.chop(1);
        return t + QStringLiteral("。");
    }

    template <size_t N>
    QString anyOf(const char *const (&words)[N])
    {
        return QString::fromUtf8(words[rng_() % N]);
    }

    // The sentence with each slot filled.
    QString sentence(const char *pattern)
    {
        QString s;
        // Copies each run of literal bytes up to the next '{' in one piece. No multi-byte UTF-8
        // sequence contains the byte '{', so a run never splits a character. Each slot is assumed
        // to be one letter between braces.
        for (const char *p = pattern; *p; ++p) {
            if (*p != '{') {
                const char *end = p;
                while (end[1] && end[1] != '{')
                    ++end;
                s += QString::fromUtf8(p, end - p + 1);
                p = end;
                continue;
            }
            s += slot(p[1]);
            p += 2;  // the slot's letter and its closing brace
        }
        return s;
    }

    QString slot(char letter)
    {
        switch (letter) {
        case 'x': return rng_() % 2 ? QStringLiteral("男性") : QStringLiteral("女性");
        // Ages fall in 18 to 85 and counts in 2 to 20. Any letter not listed, such as 't', takes a
        // treatment.
        case 'a': return QString::number(18 + rng_() % 68);
        case 'n': return QString::number(2 + rng_() % 19);
        case 's': return anyOf(kSymptoms);
        case 'g': return anyOf(kSigns);
        case 'e': return anyOf(kExams);
        case 'f': return anyOf(kFindings);
        case 'd': return anyOf(kDiseases);
        case 'm': return anyOf(kDrugs);
        default: return anyOf(kTreatments);
        }
    }

    QJsonArray options(int count)
    {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            switch (rng_() % 4) {
            case 0: list.append(anyOf(kDiseases)); break;
            case 1: list.append(anyOf(kTreatments)); break;
            case 2: list.append(anyOf(kDrugs)); break;
            default: list.append(anyOf(kExams));
            }
        return list;
    }

    QString letters(int optionCount, bool several)
    {
        // A single answer is one letter among the first optionCount. For several, each letter is
        // kept with even chance, and fewer than two kept falls back to the first two letters. For
        // example, with 8 options and only "C" kept, the answer is "AB".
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
        // About one explanation in ten is a short fixed text instead of generated wording.
        return {{"stem", text(60, 150)},
                {"options", options(optionCount)},
                {"answer", letters(optionCount, several)},
                {"explain", rng_() % 10 == 0 ? QStringLiteral("略") : text(40, 120)}};
    }

    QJsonObject question(int type, int left)
    {
        // A group takes at most 4 sub-questions and never more than the questions still left.
        const int subs = std::min(left, 4);
        QJsonArray list;
        switch (type) {
        case 1:
        case 2: return choice(type == 2, 5);
        case 3:
        case 7:
            for (int i = 0; i < subs; ++i)
                list.append(choice(type == 7, type == 7 ? 8 : 5));
            // Type 3 is a case with single-answer subs of 5 options (mode 0). Type 7 has
            // several-answer subs of 8 options (mode 1).
            return {{"type", type}, {"mode", type == 3 ? 0 : 1}, {"stem", text(150, 300)}, {"subs", list}};
        case 6:
            for (int i = 0; i < subs; ++i)
                list.append(QJsonObject{{"stem", text(30, 80)}, {"explain", text(100, 200)}});
            return {{"type", 6}, {"stem", text(150, 300)}, {"subs", list}};
        default:
            for (int i = 0; i < subs; ++i)
                list.append(
                    QJsonObject{{"stem", text(20, 50)}, {"answer", letters(5, false)}, {"explain", text(40, 80)}});
            // Any type other than 1, 2, 3, 6 and 7 becomes a type 8 group: five shared options,
            // with each sub answering with one of their letters.
            return {{"type", 8}, {"stem", QStringLiteral("（共用备选答案）")}, {"options", options(5)}, {"subs", list}};
        }
    }

    Size size_;
    // A fixed seed, so every run with the same Size writes the same bank.
    std::mt19937 rng_{20261212};
};

QJsonObject resourceConfig()
{
    QFile f(QStringLiteral(":/lcdb/config.json"));
    if (!f.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("内置的配置缺失"));
    // Text that is not a JSON object yields an empty object here rather than an error.
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

void write(const Size &size, const QString &outFile)
{
    // Without a chapter count there is one chapter per 20 questions, and never fewer than one. For
    // example, 1000 questions give 50 chapters and 10 give 1.
    const int chapters = size.chapters > 0 ? size.chapters : std::max(1, size.questions / 20);
    // The Writer lives inside `fill`, so the outline and all chapters come from one continuous
    // random stream.
    BankBuilder::buildFile(outFile, [&](BankBuilder &b) {
        Writer w(size);
        b.addConfig(resourceConfig(), QStringLiteral("config.json"));
        b.addOutline(w.outline(), QStringLiteral("synthetic outline"));
        // The chapters are cut into top subjects of 1000 and sets of 200. For example, 2500
        // chapters make tops 1 to 3, and top 3 holds sets starting at 2000, 2200 and 2400.
        const int perTop = kChaptersPerSet * kSetsPerTop;
        for (int first = 0, top = 1; first < chapters; first += perTop, ++top) {
            QJsonArray sets;
            for (int start = first; start < std::min(chapters, first + perTop); start += kChaptersPerSet) {
                QJsonArray list;
                for (int i = start; i < std::min(chapters, start + kChaptersPerSet); ++i)
                    list.append(w.chapter(i, w.questionsOf(i, chapters)));
                // Set numbers count across the whole bank, not within a top: the set starting at
                // chapter 2400 is numbered 13.
                sets.append(QJsonObject{{"title", QStringLiteral("合成题集 %1").arg(start / kChaptersPerSet + 1)},
                                        {"chapters", list}});
            }
            // The subject code is the running top number, starting at 1.
            b.addBank(QJsonObject{{"title", QStringLiteral("合成科目 %1").arg(top)}, {"subject", top}, {"sets", sets}},
                      QStringLiteral("synthetic bank %1").arg(top));
        }
    });
}

}  // namespace lcdb::SyntheticBank
