#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/core/object.h"

namespace com::quorbel::ad {

// What every kind of advertisement frame shares: it is given its parameters, built once, and then shown at will.
class Frame : public platform::Component {
 public:
  // A parameter that the frame's class does not take is ignored.
  void setparam(const std::string& k, const std::string& v) {
    if (plist.contains(k)) plist[k] = v;
  }
  virtual void build() = 0;
  virtual void show() = 0;

 protected:
  explicit Frame(std::initializer_list<const char*> parameterNames) {
    for (const char* name : parameterNames) plist[name] = "";
  }

  std::map<std::string, std::string> plist;
};

class IBannerAttach : public Frame {
 public:
  virtual void settype(const std::string& s) = 0;
  virtual void setposition(const std::string& a) = 0;
  virtual void hide() = 0;
  virtual int getheight() const = 0;

 protected:
  using Frame::Frame;
};

// `show` does nothing while the network has no interstitial ready, and the caller is not told.
class IInterstitialAttach : public Frame {
 protected:
  using Frame::Frame;
};

using Callback = std::function<void()>;
using FinishCallback = std::function<void(bool skiped)>;

// The callbacks belong to the frame's class and stay until they are replaced; an empty one replaces nothing. They can
// run more than once for one `show`, and long after it, so they must hold handles.
class IMovieAttach : public Frame {
 public:
  virtual void setOnStart(Callback a) = 0;
  // Runs when the reward is earned, always with false.
  virtual void setOnFinish(FinishCallback a) = 0;
  virtual void setOnError(Callback a) = 0;
  virtual void setSecondInstance(IMovieAttach& secondInstance) = 0;

 protected:
  using Frame::Frame;
};

}  // namespace com::quorbel::ad
