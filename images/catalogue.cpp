/*
 * Builds the list of every picture to render: a file name, a pixel size and a Painter callable for
 * each. The helpers in the anonymous namespace turn their arguments into lambdas that capture
 * converted text and enum values by copy. Nothing is drawn here; drawing happens only when whoever
 * uses the list calls draw with a painter and a rectangle. catalogue() builds the fixed entries
 * from one braced list, then appends the generated tool-bar and title-bar sets, whose file names
 * end in the State's integer value.
 */
#include "catalogue.h"

#include "backgrounds.h"
#include "barbuttons.h"
#include "brand.h"
#include "examhall.h"
#include "faces.h"
#include "home.h"
#include "icons.h"
#include "kit.h"

#include <initializer_list>

namespace imagegen {

namespace {

// Captures only the band kind, so one painter fits whatever rectangle it is given; the title band
// is listed at widths 1033, 1050, 450 and 553.
Painter band(Band b)
{
    return [b](QPainter &p, const QRectF &r) { drawBand(p, r, b); };
}
// The caption is turned into a QString once, while the list is built, and stored in the lambda
// together with a copy of the Face. px is passed on to drawPushButton, and buttons with a caption
// only keep the default Glyph::None.
Painter pushButton(const Face &f, const char *caption, int px, Glyph g = Glyph::None)
{
    return [f, s = text(caption), px, g](QPainter &p, const QRectF &r) { drawPushButton(p, r, f, s, px, g); };
}
// Only the caption varies; the look of the call-to-action comes entirely from drawCallToAction.
Painter callToAction(const char *caption)
{
    return [s = text(caption)](QPainter &p, const QRectF &r) { drawCallToAction(p, r, s); };
}
// The same icon kind is listed at both 32 and 64 px, so drawKindIcon has to scale to the
// rectangle.
Painter kindIcon(Kind k)
{
    return [k](QPainter &p, const QRectF &r) { drawKindIcon(p, r, k); };
}
// Used for the tree entries and also for the folder shown on the browse button.
Painter treeIcon(TreeIcon t)
{
    return [t](QPainter &p, const QRectF &r) { drawTreeIcon(p, r, t); };
}
// Captures glyph and state, so each combination is its own picture.
Painter titleButton(WindowGlyph g, State s)
{
    return [g, s](QPainter &p, const QRectF &r) { drawTitleButton(p, r, g, s); };
}
// Each state gets its own captured copy of the caption.
Painter toolButton(const char *caption, Glyph g, State s)
{
    return [c = text(caption), g, s](QPainter &p, const QRectF &r) { drawToolButton(p, r, c, g, s); };
}
// The text colour is always grey; only the font size and the alignment vary.
Painter label(const char *s, int px, Qt::Alignment align)
{
    return
        [t = text(s), px, align](QPainter &p, const QRectF &r) { drawLabel(p, r, t, uiFont(px), colour::grey, align); };
}
// Each hint is converted before capture, and the order of the initializer list becomes the order
// of the drawn lines.
Painter dataFileBack(const char *pathLabel, std::initializer_list<const char *> hints)
{
    QStringList lines;
    for (const char *h : hints)
        lines << text(h);
    return [l = text(pathLabel), lines](QPainter &p, const QRectF &r) { drawDataFileBack(p, r, l, lines); };
}
// Label and value are both converted to QString at build time; drawInfoRow decides how they are
// laid out.
Painter infoRow(const char *l, const char *v)
{
    return [l = text(l), v = text(v)](QPainter &p, const QRectF &r) { drawInfoRow(p, r, l, v); };
}

// Tool-bar buttons, 110x113: NAME_1 normal, NAME_2 hover, NAME_3 pressed.
void addToolButtons(std::vector<Picture> &list)
{
    // One row per tool: a file-name prefix, a caption and a glyph.
    const struct {
        const char *name;
        const char *caption;
        Glyph glyph;
    } tools[] = {
        {"ToolHome", "首页", Glyph::Home},
        {"ToolQuestionBank", "考试题库", Glyph::Books},
        {"ToolOutline", "考试大纲", Glyph::Scroll},
        {"ToolCollections", "我的收藏", Glyph::Star},
        {"ToolMockExam", "模拟考试", Glyph::Monitor},
        {"ToolSearch", "试题搜索", Glyph::Magnifier},
        {"ToolWrongAnswers", "错题集", Glyph::WrongSheet},
        {"ToolUpdate", "软件升级", Glyph::Update},
    };
    // Eight tools times three states gives 24 entries, all JPEG. The name is prefix + "_" +
    // int(s), so the three files of a tool differ only in that digit.
    for (const auto &t : tools)
        for (State s : {State::Normal, State::Hover, State::Pressed})
            list.push_back({std::string(t.name) + "_" + std::to_string(int(s)) + ".jpg",
                            {110, 113},
                            toolButton(t.caption, t.glyph, s)});
}

// Title-bar buttons, 27x22: _1 normal (transparent png), _2 hover, _3 pressed.
void addTitleButtons(std::vector<Picture> &list)
{
    // Minimize, maximize and close only. The Restore glyph is used just for the separate max2.png.
    const struct {
        const char *name;
        WindowGlyph glyph;
    } titles[] = {
        {"imgMin", WindowGlyph::Minimize}, {"imgMax", WindowGlyph::Maximize}, {"imgClose", WindowGlyph::Close}};
    // Only the normal state is saved as PNG, which keeps transparency so the title bar can show
    // through. Hover and pressed are JPEG, which has no alpha.
    for (const auto &t : titles)
        for (State s : {State::Normal, State::Hover, State::Pressed})
            list.push_back({std::string(t.name) + "_" + std::to_string(int(s)) + (s == State::Normal ? ".png" : ".jpg"),
                            {27, 22},
                            titleButton(t.glyph, s)});
}

}  // namespace

std::vector<Picture> catalogue()
{
    // The shared alignment for labels that sit left-aligned and vertically centred.
    const auto leftMid = Qt::AlignLeft | Qt::AlignVCenter;
    // Functions that take only painter and rectangle are listed directly; the others go through
    // the helpers above. Sizes are exact pixel sizes, and for .ico files they are the largest
    // size. KnowledgeBadge draws into a 21x21 rectangle inside its 22x22 picture so the badge's
    // one-unit shadow fits in the last row.
    std::vector<Picture> list{
        {"Splash.jpg", {523, 285}, drawSplash},
        {"AppIcon.png", {256, 256}, drawAppIcon},

        // Message box
        {"MsgBand.png", {477, 33}, band(Band::Message)},
        {"MsgBody.png", {477, 161}, drawMessageBody},
        {"MsgYes.png", {120, 35}, pushButton(kBlueFace, "是", 15)},
        {"MsgNo.png", {120, 35}, pushButton(kBlueFace, "否", 15)},
        {"MsgCancel.png", {120, 35}, pushButton(kWhiteFace, "取消", 15)},
        {"MsgHandIn.png", {120, 35}, pushButton(kBlueFace, "确定交卷", 15)},
        {"MsgLeaveExam.png", {120, 35}, pushButton(kBlueFace, "退出考试", 15)},
        {"MsgKeepAnswering.png", {120, 35}, pushButton(kWhiteFace, "继续答题", 15)},
        {"MsgClose.png", {27, 22}, titleButton(WindowGlyph::Close, State::Hover)},
        {"MInfo.ico", {32, 32}, kindIcon(Kind::Info)},
        {"MInfo.png", {64, 64}, kindIcon(Kind::Info)},
        {"MWarning.ico", {32, 32}, kindIcon(Kind::Warning)},
        {"MWarning.png", {64, 64}, kindIcon(Kind::Warning)},
        {"MError.ico", {32, 32}, kindIcon(Kind::Error)},
        {"MError.png", {64, 64}, kindIcon(Kind::Error)},
        {"MQuestion.ico", {32, 32}, kindIcon(Kind::Question)},
        {"MQuestion.png", {64, 64}, kindIcon(Kind::Question)},

        // Main window frame
        {"MainTitle.jpg", {1033, 34}, band(Band::Title)},
        {"Logo.png", {183, 23}, drawLogo},
        {"MainTool.jpg", {1033, 113}, band(Band::Tool)},
        {"MainBottom.jpg", {1033, 33}, band(Band::Bottom)},
        {"max1.png", {27, 22}, titleButton(WindowGlyph::Maximize, State::Normal)},
        {"max2.png", {27, 22}, titleButton(WindowGlyph::Restore, State::Normal)},

        // Home panel
        {"HomeBack.jpg", {1033, 526}, drawHomeBack},
        {"HomeOnlineBank.png", {206, 35}, pushButton(kBlueFace, "在线题库", 15, Glyph::Books)},
        {"HomeWebsite.png", {206, 35}, pushButton(kBlueFace, "官方网站", 15, Glyph::Globe)},
        {"HomeNotes.png", {206, 35}, pushButton(kBlueFace, "学习笔记", 15, Glyph::Notebook)},
        {"HomeBackup.png", {206, 35}, pushButton(kBlueFace, "数据备份", 15, Glyph::Backup)},
        {"HomeRestore.png", {206, 35}, pushButton(kBlueFace, "数据恢复", 15, Glyph::Restore)},
        {"HomeStudyStats.png", {206, 35}, pushButton(kBlueFace, "学习统计", 15, Glyph::Chart)},
        {"HomeVisitSite.png", {82, 26}, pushButton(kOutlineFace, "访问官网", 12)},
        {"HomeSupportChat.png", {82, 26}, pushButton(kOutlineFace, "在线客服", 12)},
        {"HomePractise.png", {261, 68}, callToAction("进入题库练习")},
        {"HomeLine.png", {485, 1}, drawSeparator},
        {"HomeWords.png", {150, 30}, label("距离考试还有", 19, leftMid)},
        {"HomeDays.png", {30, 30}, label("天", 19, Qt::AlignCenter)},
        {"HomeDecoration.png", {180, 160}, drawDecoration},
        {"HomeSiteRow.png", {360, 30}, infoRow("官方网站：", "www.lanchuan.example")},
        {"HomeHotlineRow.png", {360, 30}, infoRow("客服热线：", "400-000-0000")},

        // Tree icons
        {"Tree0.png", {16, 16}, treeIcon(TreeIcon::Folder)},
        {"Tree1.png", {16, 16}, treeIcon(TreeIcon::Book)},
        {"Tree2.png", {16, 16}, treeIcon(TreeIcon::Document)},
        {"Tree3.png", {16, 16}, treeIcon(TreeIcon::SelectedDocument)},

        // Practice window
        {"ProblemTitle.jpg", {1050, 34}, band(Band::Title)},
        {"ProblemSide.jpg", {220, 678}, drawSideColumn},

        // Notes and error-feedback windows
        {"NotesBack.jpg", {997, 514}, drawNotesBack},
        {"FeedbackBack.jpg", {997, 514}, drawFeedbackBack},

        // Backup and restore windows
        {"DataBakBack.jpg",
         {400, 200},
         dataFileBack("备份路径：", {"备份保存您的收藏、笔记、错题、考试记录和考试日期。",
                                     "备份文件名以“岚川考典医药软件数据备份”开头，请妥善保存。"})},
        {"DataHuiFBack.jpg",
         {398, 199},
         dataFileBack("恢复路径：", {"请选择本软件备份的文件，恢复后收藏和笔记随之还原。",
                                     "恢复会替换当前数据，所选文件若不是备份则不做改动。"})},
        {"Browse.png", {16, 16}, treeIcon(TreeIcon::Folder)},

        // Search window
        {"SearchTitle.jpg", {450, 34}, band(Band::Title)},
        {"SearchBack.jpg", {450, 210}, drawSearchBack},

        // Mock exam: login and candidate screens
        {"ExamHallBack.jpg", {1280, 800}, drawExamHallBack},
        {"ExamLoginTop.png", {760, 270}, drawExamLoginTop},
        {"ExamNotice.png", {389, 230}, drawExamNotice},
        {"ExamSteps.png", {370, 230}, drawExamSteps},
        {"ExamLogin.png", {100, 34}, pushButton(kBlueFace, "登录考场", 15)},
        {"ExamLeave.png", {100, 34}, pushButton(kWhiteFace, "退出考场", 15)},
        {"ExamRibbon.png", {656, 40}, drawExamRibbon},
        {"ExamPhoto.png", {150, 190}, drawExamPhoto},
        {"ExamCard.png", {434, 330}, drawExamCard},
        {"ExamRelogin.png", {110, 40}, pushButton(kWhiteFace, "重新登录", 16)},
        {"ExamStart.png", {110, 40}, pushButton(kBlueFace, "开始考试", 16)},

        // Mock exam: the exam window
        {"ExamTitle.jpg", {1033, 34}, band(Band::Title)},
        {"ExamHeader.jpg", {1033, 66}, drawExamHeader},
        {"ExamPaper.jpg", {800, 600}, drawExamPaper},
        {"ExamSide.jpg", {250, 678}, drawSideColumn},
        {"ExamBottom.jpg", {1033, 56}, band(Band::Bottom)},
        {"ExamPrev.png", {86, 34}, pushButton(kWhiteFace, "上一题", 15, Glyph::Back)},
        {"ExamNext.png", {86, 34}, pushButton(kWhiteFace, "下一题", 15, Glyph::Arrow)},
        {"ExamCalc.png", {86, 34}, pushButton(kWhiteFace, "计算器", 15, Glyph::Calculator)},
        {"ExamHandIn.png", {86, 34}, pushButton(kHandInFace, "交卷", 15, Glyph::Pen)},

        // Mock exam: the score window
        {"KnowledgeTitle.jpg", {553, 34}, band(Band::Title)},
        {"KnowledgeBadge.png", {22, 22}, [](QPainter &p, const QRectF &r) { drawBadge(p, r.adjusted(0, 0, -1, -1)); }},
        {"KnowledgeReview.png", {150, 30}, pushButton(kBlueFace, "查看试卷答题情况", 13)},
    };

    // The generated button sets come after the fixed entries, adding 24 tool and 9 title pictures
    // at the end of the list.
    addToolButtons(list);
    addTitleButtons(list);
    return list;
}

}  // namespace imagegen
