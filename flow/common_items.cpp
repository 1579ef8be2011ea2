/*
 * Binds a tap on each listed scene object to pickUp, which stores, records and enlarges the item.
 */
#include "flow/common_items.h"

void commonItems::アイテム初期設定(gamebase& base) {
  基礎 = &base;
  for (const char* item :
       {"コイン", "見取り図", "トランプの模様", "文字の書かれた紙", "ドライバー", "数字の書かれたメモ", "缶切り",
        "電球", "ロッカールームの鍵", "カラーシート", "割引チケット", "DINERの鍵"}) {
    SceneObject::Get(item).onClick([self = platform::Handle(this), item](SceneObject&) { self->pickUp(item); });
  }
}

void commonItems::pickUp(const std::string& item) {
  GameEnv::se再生("get");
  基礎->itembox->setitem("アップ" + item, "Images/Stage/01_diner/itm_sponge");
  // One name yields both keys: "コイン" sets the state "コイン_取得" and shows the view "アップコイン".
  GameStat::set状態(item + "_取得", true);
  基礎->UpViews->showTop("アップ" + item);
}
