#include "stages/st0/st0.h"

namespace stages {

// A hint always comes with the same number of levels.
void st0::advise(const Name& hintName) {
  static const std::map<Name, int> levels{{"1001", 3}, {"1002", 2}, {"1003", 2}, {"1004", 3}, {"1005", 1}, {"1006", 3},
                                          {"1007", 1}, {"1008", 2}, {"1009", 3}, {"1010", 2}, {"1011", 2}, {"1012", 3},
                                          {"1013", 2}, {"1014", 2}, {"1015", 3}, {"1016", 3}, {"1017", 3}, {"1018", 3},
                                          {"1019", 3}, {"1020", 2}, {"1021", 3}, {"1022", 1}, {"1023", 2}, {"1024", 1},
                                          {"1025", 2}, {"1026", 1}, {"1027", 2}, {"1028", 2}, {"1029", 2}, {"1030", 3}};
  hint(hintName, levels.at(hintName));
}

void st0::adviseAfterStokersCoin() { advise(done("proc_22_2入力成功") ? "1015" : "1014"); }

// The valve can be opened early, and then the hint goes back to the first thing left undone.
void st0::adviseAfterValve() {
  if (!done("proc_16入力成功")) return advise("1011");
  if (!done("itm_ono")) return advise("1012");
  advise(done("itm_coin2") ? "1015" : "1013");
}

void st0::adviseAfterMagnet() { advise(done("itm_scissors", "itm_himo") ? "1025" : "1023"); }

// So can the string be cut early.
void st0::adviseAfterString() {
  if (!done("itm_cheese")) return advise("1019");
  if (!done("itm_cap2")) return advise("1020");
  if (!done("itm_coin3")) return advise("1021");
  advise(done("proc_27入力成功") ? "1025" : "1022");
}

}  // namespace stages
