/*
 * Builds the server's addresses by putting fixed paths behind the server address from the
 * settings; marks such as #OS# are left in for later replacement.
 */
#include "framework/constans.h"

#include "platform/core/engine.h"

namespace {

std::string onServer(const char* path) { return platform::engine().settings().serverAddress + path; }

}  // namespace

std::string Constans::ゲームURL() { return onServer("/tavirello/"); }

std::string Constans::自社広告共通処理URL() {
  return onServer("/webview/ourapp/ourapp.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#");
}

std::string Constans::自社広告リスト共通処理URL() {
  return onServer("/webview/ourapp/oneapp.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#");
}
