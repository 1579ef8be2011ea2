/*
 * Finds its label once, on creation, and later writes the given text into it.
 */
#include "framework/text_area.h"

#include "platform/core/engine.h"

using namespace platform;

Handle<TextArea> TextArea::Find(const std::string& objname) { return engine().findComponent<TextArea>(objname); }

void TextArea::onCreate() {
  const auto labels = object().below<Label>();
  if (labels.empty()) return log::info("エラー：テキストエリアの子にTextがありません");
  // This is only a note, as the first label is used all the same.
  if (labels.size() > 1) log::info("エラー：テキストエリアの子に複数のTextがあります");
  textbody = labels.front();
}

void TextArea::settext(std::string str) {
  // Also reached when the label was destroyed after onCreate.
  if (!textbody) return log::info("テキストエリアの子にTextがありません");
  textbody->setText(std::move(str));
}
