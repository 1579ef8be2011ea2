/*
 * Checks how the dialogue scripts and the hints are turned from XML into the texts the static
 * getters hand out. A test first places the resource or the server's answer on the bench, then
 * calls started(), which creates the component and lets it load, and finally reads the getters and
 * the collected log lines. Content placed later is not seen by a component already started.
 */
#include <gmock/gmock.h>

#include "flow/hint.h"
#include "flow/kyakuhon_manager.h"
#include "framework/crypt.h"
#include "tests/support/bench.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Texts : testing::Test {
  // Runs three frames so that loading is over when the caller reads. The engine owns the
  // component, so the reference lasts only as long as its object.
  template <class Store>
  Store& started() {
    Store& store = bench.engine().createObject("store").add<Store>();
    bench.step(3);
    return store;
  }
  support::Bench bench;
};

TEST_F(Texts, ScriptsAreReadUpToADuplicateKey) {
  // Rows count from 0 across both blocks. The stray row 0 belongs to no event, x1 covers rows 1 to
  // 3, and the empty y adds no line. y1 is row 4, and the second x1 stops the reading, so z1 is
  // unknown.
  bench.shelf.files["Xml/advdata"] =
      R"(<a><指示書><x テキスト="stray"/><x イベント名="1" テキスト="A"/><y/><y テキスト="B"/></指示書>
      <指示書><y イベント名="1"/><x イベント名="1"/><z イベント名="1" テキスト="lost"/></指示書></a>)";
  started<kyakuhonManager>();
  EXPECT_THAT(bench.errors, ElementsAre("同一のイベント名が存在しています イベント名=x1"));
  EXPECT_EQ(kyakuhonManager::get脚本情報("x1")->ToString(),
            "イベント名=x1\n開始番号=1\n終了番号=3\nセリフ場所=-1\nセリフ[0]A\nセリフ[1]B\n");
  EXPECT_EQ(kyakuhonManager::get脚本情報("y1")->脚本終了行, 4);
  EXPECT_THROW(kyakuhonManager::get脚本情報("z1"), platform::Fault);
}

TEST_F(Texts, ABrokenScriptResourceIsOneErrorLine) {
  // Started without any file, this gives the first of the three errors. The unclosed element gives
  // the same one, and the document without scripts the third.
  started<kyakuhonManager>();
  for (const char* text : {"<a>", "<a/>"}) {
    bench.shelf.files["Xml/advdata"] = text;
    started<kyakuhonManager>();
  }
  EXPECT_THAT(bench.errors, ElementsAre(StartsWith("指示書XMLの読み込みに失敗しました。"),
                                        StartsWith("指示書XMLの読み込みに失敗しました。"),
                                        "脚本データが読み込めていません。データを確認してください。xml=<a/>"));
}

TEST_F(Texts, HintsAreBrokenIntoLinesTrimmedAndReadUpToADuplicateName) {
  bench.server.answers["/tavirello/h.php"] =
      Crypt::Encrypt(R"(<a><b><ヒント 項目="1001" ヒント1="　一\n二\n " ヒント3="三"/></b>
      <ヒント 項目="1001" ヒント1="again"/><ヒント 項目="1002" ヒント1="lost"/></a>)");
  // Before the component has started there is no list at all, which is not the same as an empty
  // one.
  EXPECT_EQ(hint::getヒントリスト(), std::nullopt);
  EXPECT_EQ(started<hint>().ToString(), "1001\n[場所=/タイトル=1001/ヒント１=一\n二/ヒント２=/ヒント3=三]\n\n");
  EXPECT_THAT(*hint::getヒントリスト(), ElementsAre("1001", "1001"));
  EXPECT_THAT(bench.infos, Contains(HasSubstr("1001 twice")));
  EXPECT_EQ(hint::getヒント3("1001"), "三");
  // Reading ended at the second 1001, so 1002 was never stored and the fallback comes back.
  EXPECT_EQ(hint::getヒント1("1002"), "ヒントの取得で問題が発生しています。\n再起動をお願いします。");
}

TEST_F(Texts, AFailedHintDownloadLeavesTheFallback) {
  bench.server.answers["/tavirello/h.php"] = "<html>502</html>";
  started<hint>();
  EXPECT_THAT(bench.infos, Contains("ヒントの取得でエラーが発生しました"));
  EXPECT_EQ(hint::getヒント2("1001"), hint::kFallback);
}

}  // namespace
