/*
 * Checks how the registry reads settings, draws a network for a frame and creates the frame by
 * name. Broken settings and misuse must throw a Fault, whereas a frame that cannot be made leaves
 * its lookup empty, usually with one log line. The draw depends on machine.ticks, so tests step
 * through tick values to see different winners.
 */
#include <set>

#include "tests/ads/advertising.h"

namespace {

using namespace testing;
using namespace com::quorbel::ad;
using RegistryTest = support::Advertising;

TEST_F(RegistryTest, ReadsFramesAtAnyDepthAndDumpsThemWithoutKeys) {
  // Elements count by their ancestors, not their direct parent: the asp outside a waku is skipped
  // despite its unreadable rate, and so is the param outside an asp, while the key inside y is
  // found. Spaces around a number and a leading plus are accepted, and an empty margin reads as 0.
  configure(R"(<r><asp rate="x"/><deep><waku name="w" type="movie" anchor="top" margin=" -3 "><param name="stray"/>
      <x><asp name="iron" rate="+30"><y><param name="appKey" value="secret"/></y></asp></x>
      <asp name="nend" rate="70"><param name="apikey" value="secret"/><param name="spotid" value="7"/></asp>
    </waku></deep><waku name="bare" margin=""/></r>)");
  EXPECT_EQ(Ad::instance->ToString(),
            "w(movie/top/-3){\n  [iron](30%)  appKey=***/\n  [nend](70%)  apikey=***/spotid=7/\n}\nbare(//0){\n}\n");
}

TEST_F(RegistryTest, ABrokenConfigurationIsAFault) {
  // In turn: a missing rate, trailing text after a number, a rate above the 32-bit limit of
  // 2147483647, a fractional margin, and one name used twice at different depths.
  for (const char* xml : {"<waku name='w'><asp name='nend'/></waku>", "<waku name='w'><asp rate='5%'/></waku>",
                          "<waku name='w'><asp rate='3000000000'/></waku>", "<waku name='w' margin='1.5'/>",
                          "<r><waku name='w'/><x><waku name='w'/></x></r>"}) {
    EXPECT_THROW(configure(xml), platform::Fault) << xml;
  }
}

TEST_F(RegistryTest, TheLotteryLaysTheRatesEndToEnd) {
  // Each rate takes the stretch after the previous one, so 50 and 50 cover 0 to 49 and 50 to 99. A
  // negative rate wins nothing but moves the next stretch back: after -20, a rate of 50 ends at
  // 30, so 29 wins and 30 does not. In the last case a sum that wrapped at 32 bits would turn
  // positive at -1 and let index 1 win.
  const struct {
    std::vector<int> rates;
    int number, winner;
  } cases[] = {{{50, 50}, 49, 0},   {{50, 50}, 50, 1},   {{40, 40}, 80, -1},
               {{}, 0, -1},         {{0, 100}, 0, 1},    {{-20, 50}, 29, 1},
               {{-20, 50}, 30, -1}, {{100, 100}, 99, 0}, {{INT32_MIN, -1, INT32_MAX}, 0, -1}};
  for (const auto& [rates, number, winner] : cases) {
    枠情報 frame;
    for (const int rate : rates) frame.asp.push_back({rate});
    EXPECT_EQ(frame.winnerOf(number), winner < 0 ? nullptr : &frame.asp[winner]) << PrintToString(rates) << number;
  }

  const 枠情報 frame{.asp = {{30}, {70}}};
  int firstWins = 0;
  // Only the ticks change between draws. A rate of 30 should win about 300 of 1000, and 250 to 350
  // is accepted.
  for (machine.ticks = 0; machine.ticks < 1000; ++machine.ticks) firstWins += frame.ASP抽選() == &frame.asp[0];
  EXPECT_NEAR(firstWins, 300, 50);
}

TEST_F(RegistryTest, AFrameThatCannotBeMadeIsSimplyMissing) {
  const struct {
    const char *frame, *line;
  } cases[] = {{"<waku name='other'/>", "バナーの情報がありませんでした name=w"},
               {"<waku name='w'><asp rate='0'/></waku>", "広告抽選に失敗しました name=w"},
               {"<waku name='w' type='movie'><asp rate='100'/></waku>", "バナーの広告タイプが不正です name=[movie]"},
               {"<waku name='w' type='banner320x50'><asp name='imobile' rate='100'/></waku>", nullptr}};
  for (const auto& [frame, line] : cases) {
    // Each case needs a fresh start, because the name w is reused and the infos are compared as a
    // whole.
    restart();
    configure(frame);
    Ad::instance->バナー作成("w");
    EXPECT_FALSE(Ad::getバナー("w")) << frame;
    EXPECT_EQ(infos, line ? std::vector<std::string>{line} : std::vector<std::string>{});
  }

  configureFrame("movie", "unknown");
  EXPECT_FALSE(Ad::instance->動画広告作成("w"));
  // Unlike restart, this does not load the environment again, and the lookups must still answer
  // with nothing.
  relaunch();
  EXPECT_FALSE(Ad::get動画広告("w") || Ad::getインターステシャル("w") || Ad::getインセンティブ広告());
}

TEST_F(RegistryTest, MisuseAndBadSpotsAreFaults) {
  // No settings have been taken yet, which is a fault and not a missing frame.
  EXPECT_THROW(Ad::instance->バナー作成("w"), platform::Fault);
  configureFrame("banner320x50", "nend", "top", "seven");
  EXPECT_THROW(Ad::instance->バナー作成("w"), platform::Fault);
  // The second instance needs a spot whichever network is drawn.
  configureFrame("movie", "iron", "", "");
  EXPECT_THROW(Ad::instance->動画広告作成("w"), platform::Fault);
  configureFrame("interstitial", "nend");
  const auto first = Ad::instance->インターステシャル作成("w");
  EXPECT_THROW(Ad::instance->インターステシャル作成("w"), platform::Fault);
  // The refused duplicate must leave the first frame registered under its name.
  EXPECT_EQ(Ad::getインターステシャル("w"), first);
  step(3);
}

TEST_F(RegistryTest, TheTestSettingsFillEveryFrameAndNoKeyReachesTheLog) {
  std::set<std::string> built;
  // Eight tick values vary the draw enough for the interstitial and the movie to be built by both
  // networks, which the set below requires. The set gathers names over all rounds, since one round
  // builds one network per frame.
  for (machine.ticks = 0; machine.ticks < 8; ++machine.ticks) {
    restart();
    configure(support::fixture("../content/server/settings-ads.xml"));
    for (const char* name : {"フッター", "フッターアップ", "レクタングル"}) Ad::instance->バナー作成(name);
    Ad::instance->インターステシャル作成("起動後インターステシャル");
    Ad::instance->動画広告作成("ヒント動画");
    Ad::instance->インセンティブ広告作成();
    Ad::instance->dump();
    step(3);
    EXPECT_TRUE(engine().idle());
    // Spot ids stay readable while keys are masked, both in the lines of the build and in the
    // dump.
    EXPECT_THAT(infos, AllOf(Contains("nend param=apikey/***"), Contains("nend param=spotid/15"),
                             Contains(HasSubstr("apikey=*** spotid=11")), Each(Not(HasSubstr("secret")))));
    for (const auto& frame : Ad::instance->object().children()) built.insert(frame->name());
  }
  EXPECT_THAT(built,
              UnorderedElementsAre("nend[banner320x50](フッター)", "nend[banner320x50](フッターアップ)",
                                   "nend[banner300x250](レクタングル)", "nend[interstitial](起動後インターステシャル)",
                                   "iron[interstitial](起動後インターステシャル)", "nend[movie](ヒント動画)",
                                   "iron[movie](ヒント動画)", "AAA[成果報酬広告]"));
}

}  // namespace
