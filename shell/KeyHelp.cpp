/*
 * Holds the program's keyboard help text and binds F1, as a shortcut of the whole window, to a
 * plain message box captioned 键盘操作 that shows either that text or a window's own list. The slot
 * runs under guarded, so an error while showing the box is reported instead of escaping it.
 */
#include "shell/KeyHelp.h"
#include "shell/Dialogs.h"
#include "shell/ErrorGuard.h"
#include <QShortcut>
#include <QWidget>

namespace lc {

namespace {

QString keyList()
{
    return QStringLiteral("Tab / Shift+Tab：按阅读顺序在按钮、目录树和章节列表之间移动\n"
                          "Enter / 空格：按下带蓝框的按钮\n"
                          "Enter：打开选中的目录或章节\n"
                          "↑ / ↓：在目录树和章节列表中上下移动\n"
                          "Esc：关闭练习窗口、学习统计窗口、试题搜索窗口；在对话框中为取消\n"
                          "Enter：在对话框中为确定\n"
                          "\n"
                          "练习、收藏页面中（不在文字输入框内时）：\n"
                          "A–E 或 1–5：选择当前题目的该选项（多选题再按一次取消）\n"
                          "J / ↓：下一题　K / ↑：上一题　Home / End：第一题 / 最后一题\n"
                          "Enter：多选题判题\n"
                          "S：显示答案　Shift+C：收藏本题 / 取消收藏\n"
                          "N：笔记　F：错题反馈\n"
                          "右侧题号：方向键移动，Enter 跳到该题\n"
                          "\n"
                          "Alt+F4：退出系统（先询问）\n"
                          "F1：显示本帮助");
}

}  // namespace

void showKeysOnF1(QWidget *window) { showKeysOnF1(window, keyList()); }

void showKeysOnF1(QWidget *window, const QString &keys)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    // `keys` is captured by value, so the text lives as long as the connection, past the caller's
    // string.
    QObject::connect(f1, &QShortcut::activated, window,
                     guarded([keys] { showPlainMessage(keys, QStringLiteral("键盘操作")); }));
}

}  // namespace lc
