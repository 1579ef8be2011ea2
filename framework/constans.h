/*
 * Holds the app's fixed names and numbers as texts for use in requests, and declares the functions
 * that build the server's addresses.
 */
#pragma once

#include <string>

// The addresses are functions, because the server's address is a setting.
struct Constans {
  static constexpr char バンドル名[] = "com.quorbel.veltran";
  static constexpr char アプリ名[] = "ヴェルトラン";
  static constexpr char バンドルバージョン[] = "1.0.0";
  static constexpr char バージョン[] = "100";
  static constexpr char OS[] = "android";
  static constexpr char aid[] = "10047";
  // Relative, without the server's address; #ステージ# needs a value besides the usual marks.
  static constexpr char クリア調査PHP[] =
      "stage.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#&last_clear_stage=#ステージ#";

  static std::string ゲームURL();
  static std::string 自社広告共通処理URL();
  static std::string 自社広告リスト共通処理URL();
};
