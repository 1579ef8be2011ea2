#pragma once

#include "ads/configuration.h"
#include "ads/frames.h"

// Each factory puts the frame class of the drawn network `a` on the object `割当GO` and builds it. The result is null
// where the frame `w` is of another type, or the network offers no such advertisement.
namespace com::quorbel::ad {

class NendMovieAttach;

void setParameters(Frame& frame, const 広告ASP& a);

struct BannerAttach {
  static constexpr char ADTYPE_320x50[] = "banner320x50", ADTYPE_300x250[] = "banner300x250";
  static constexpr char TOP[] = "top", CENTER[] = "center", BOTTOM[] = "bottom";

  static IBannerAttach* バナー生成(platform::Object& 割当GO, const 枠情報& w, const 広告ASP& a);
};

struct InterstitialAttach {
  static constexpr char ADTYPE_INTERSTITIAL[] = "interstitial";

  static IInterstitialAttach* インターステシャル生成(platform::Object& 割当GO, const 枠情報& w, const 広告ASP& a);
};

struct MovieAttach {
  static constexpr char ADTYPE_MOVIE[] = "movie";

  // `sec_a` configures the second instance, which is always the second network's and so needs a "spotid".
  static IMovieAttach* 動画広告生成(platform::Object& 割当GO, const 枠情報& w, const 広告ASP& a, const 広告ASP& sec_a);
  static NendMovieAttach& nend動画広告生成(platform::Object& 割当GO, const 広告ASP& a);
};

}  // namespace com::quorbel::ad
