#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adsdk/event.h"
#include "platform/core/object.h"

// The second advertising network, whose advertisements are booked by spot number.
namespace platform::adsdk {

struct Spot {
  std::string apiKey;
  int number = 0;
};

class SpotBanner : public Component {
 public:
  enum class BannerSize { SIZE_320x50, SIZE_320x100, SIZE_300x100, SIZE_300x250, SIZE_728x90 };
  enum Gravity { kTop = 2, kBottom = 8, kCentreVertical = 16, kCentreHorizontal = 32 };

  // Sizes and margins are in the units of a screen 320 wide.
  struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  struct Account {
    Spot android, iOS;
  };
  struct Events {
    Event<> loaded, received, clicked, backOnScreen, informationClicked;
    Event<std::string> failedToReceive;
  };

  void onCreate() override;
  void onFirstFrame() override;

  virtual void create();
  // A banner that is shown before its advertisement has arrived appears when it does.
  virtual void show() { setWanted(true); }
  virtual void hide() { setWanted(false); }
  // The stand-in's advertisement never rotates, so there is nothing to halt.
  virtual void resume() {}
  virtual void pause() {}
  virtual void destroy();
  virtual void layout(std::vector<Gravity> newGravity, Margin newMargin);

  Events events;

 protected:
  // The settings on one line, with `shownKey` where the API key belongs.
  std::string parameterText(std::string_view shownKey) const;

  Account account;
  bool automaticDisplay = true, adjustSize = false, outputLog = false;
  Color background;
  BannerSize size = BannerSize::SIZE_320x50;
  std::vector<Gravity> gravity;
  Margin margin;

 private:
  Routine loading();
  Routine followingClick();
  void setWanted(bool wanted);
  void redraw();
  Rect place() const;

  bool wanted_ = false, received_ = false;
  Handle<Object> card_;
};

// One serves every spot, and is kept across scene loads. It loads a spot again after showing it.
class SpotInterstitial : public Component {
 public:
  enum class LoadStatus { Success, NoFill };
  enum class ShowResult { Success, LoadIncomplete, AlreadyShown, Failed };
  enum class ClickType { Advertisement, Close };

  struct Events {
    Event<LoadStatus, int> loaded;
    Event<ShowResult, int> shown;
    Event<ClickType, int> clicked;
  };

  static inline Handle<SpotInterstitial> instance;

  void onCreate() override;

  void load(const std::string& apiKey, const std::string& spotId);
  void show(int spot) { start(showing(spot)); }

  Events events;

 private:
  Routine loading(int spot);
  Routine showing(int spot);
  ShowResult open(int spot);

  std::map<int, bool> loaded_;
  Handle<Object> card_;
};

class SpotVideo : public Component {
 public:
  struct Reward {
    std::string currencyName;
    int currencyAmount;
  };
  struct Events {
    Event<> loaded, failedToPlay, shown, started, stopped, completed, clicked, informationClicked, closed;
    Event<int> failedToLoad;
    Event<Reward> rewarded;
  };

  explicit SpotVideo(Spot spot) : spot_(std::move(spot)) {}

  void load() { start(loading()); }
  bool isLoaded() const { return loaded_; }
  void show() { start(showing()); }
  // Leaves the API key out, since it goes to the log.
  std::string text() const { return "SpotVideo(" + std::to_string(spot_.number) + ")"; }

  Events events;

 private:
  Routine loading();
  Routine showing();

  Spot spot_;
  bool loaded_ = false;
};

}  // namespace platform::adsdk
