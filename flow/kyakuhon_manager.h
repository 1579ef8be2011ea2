#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

// The dialogue scripts of the resource "Xml/advdata", by key.
class kyakuhonManager : public platform::Component {
 public:
  // The cursor carries over from one showing of a script to the next.
  struct 脚本内容 {
    void setセリフ(const std::string& line);
    std::string getセリフ();
    std::string ToString() const;

    std::string イベント名;
    int 脚本開始行 = 0;
    int 脚本終了行 = 9999999;
    int セリフ件数 = 0;
    std::vector<std::string> セリフ;
    int セリフ場所 = -1;
  };

  static inline platform::Handle<kyakuhonManager> _instance;

  void onFirstFrame() override;

  // An unknown key is a Fault.
  static std::shared_ptr<脚本内容> get脚本情報(const std::string& key);
  void create脚本データ();
  void load脚本XML() {}
  std::string ToString() const;
  void dump() const { ToString(); }

 private:
  std::shared_ptr<脚本内容> lookUp(const std::string& key) const;

  std::vector<std::shared_ptr<脚本内容>> 脚本;
};
