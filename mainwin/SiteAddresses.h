#pragma once
#include <QString>

namespace lc {

// The addresses the main window reaches out to. Each can be set in the lc.ini
// files (settingsFiles(), base/ProgramFolder.h), the last that sets it
// winning; a missing file or key keeps the built-in address.
//
//   [Update]
//   BaseUrl=https://update.lanchuan.example/
//   [Links]
//   HomePage=https://www.lanchuan.example/
//   OnlineQuestions=https://tiku.lanchuan.example/
//   SupportChat=xmpp:support@lanchuan.example?message
struct SiteAddresses {
    QString updateBase;       // the update server, where each subject has a folder
    QString homePage;         // 官方网站, 访问官网
    QString onlineQuestions;  // 在线题库
    QString supportChat;      // 在线客服: a chat with the support account
};

SiteAddresses readSiteAddresses();

}  // namespace lc
