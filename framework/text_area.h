#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/ui/controls.h"

// A label that the game finds by name and fills: the one on this object or below it.
class TextArea : public platform::Component {
 public:
  static platform::Handle<TextArea> Find(const std::string& objname);

  void onCreate() override;
  void settext(std::string str);

 private:
  platform::Handle<platform::Label> textbody;
};
