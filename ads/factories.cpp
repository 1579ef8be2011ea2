/*
 * Turns a drawn network entry into a built frame component. Each factory checks the frame type
 * first, then adds the class for the network's name to the object, hands over the parameters and
 * calls build last, since build reads them. A null result means that nothing was added to the
 * object.
 */
#include "ads/factories.h"

#include "ads/banners.h"
#include "ads/interstitials.h"
#include "ads/movies.h"
#include "platform/log/log.h"

namespace com::quorbel::ad {

using namespace platform;

namespace {

// Returns nullptr_t because the factories have different pointer types.
std::nullptr_t refuseType(const 枠情報& w) {
  log::info("バナーの広告タイプが不正です name=[" + w.広告タイプ + "]");
  return nullptr;
}

// A nend banner in a frame called menu names its object nend[banner320x50](menu).
template <class Class>
Class* attach(Object& frameObject, const 枠情報& w, const 広告ASP& a) {
  frameObject.setName(a.ASP名 + "[" + w.広告タイプ + "](" + w.枠名 + ")");
  return &frameObject.add<Class>();
}

template <class Kind, class Nend, class Iron>
Kind* attachByNetwork(Object& frameObject, const 枠情報& w, const 広告ASP& a) {
  // Stays null for a network other than these two, and the object then keeps its name and gets no
  // component.
  Kind* frame = nullptr;
  if (a.ASP名 == "nend") frame = attach<Nend>(frameObject, w, a);
  if (a.ASP名 == "iron") frame = attach<Iron>(frameObject, w, a);
  if (frame) setParameters(*frame, a);
  return frame;
}

}  // namespace

void setParameters(Frame& frame, const 広告ASP& a) {
  for (const auto& param : a.パラメータリスト) frame.setparam(param.パラメーター名, param.値);
}

IBannerAttach* BannerAttach::バナー生成(Object& 割当GO, const 枠情報& w, const 広告ASP& a) {
  if (w.広告タイプ != ADTYPE_320x50 && w.広告タイプ != ADTYPE_300x250) return refuseType(w);
  // This network gets no banner, while other names except nend fall through to the web banner
  // below.
  if (a.ASP名 == "imobile") return nullptr;
  IBannerAttach* banner = nullptr;
  if (a.ASP名 == "nend") {
    banner = attach<NendBannerAttach>(割当GO, w, a);
  } else {
    banner = attach<WebBannerAttach>(割当GO, w, a);
  }
  banner->settype(w.広告タイプ);
  banner->setposition(w.アンカー);
  setParameters(*banner, a);
  banner->build();
  return banner;
}

IInterstitialAttach* InterstitialAttach::インターステシャル生成(Object& 割当GO, const 枠情報& w, const 広告ASP& a) {
  if (w.広告タイプ != ADTYPE_INTERSTITIAL) return refuseType(w);
  auto* frame = attachByNetwork<IInterstitialAttach, NendInterstatialAttach, IronInterstatialAttach>(割当GO, w, a);
  if (frame) frame->build();
  return frame;
}

IMovieAttach* MovieAttach::動画広告生成(Object& 割当GO, const 枠情報& w, const 広告ASP& a, const 広告ASP& sec_a) {
  if (w.広告タイプ != ADTYPE_MOVIE) return refuseType(w);
  auto* frame = attachByNetwork<IMovieAttach, NendMovieAttach, IronMovieAttach>(割当GO, w, a);
  if (!frame) return nullptr;
  // The second instance is already built when the frame receives it, and the frame's own build
  // runs after that.
  frame->setSecondInstance(nend動画広告生成(割当GO, sec_a));
  frame->build();
  return frame;
}

NendMovieAttach& MovieAttach::nend動画広告生成(Object& 割当GO, const 広告ASP& a) {
  auto& frame = 割当GO.add<NendMovieAttach>();
  for (const auto& param : a.パラメータリスト)
    log::info("nend param=" + param.パラメーター名 + "/" + param.shownValue());
  setParameters(frame, a);
  frame.build();
  return frame;
}

}  // namespace com::quorbel::ad
