// Which rules run, and in which order. Hosts see it: it orders the result document and decides what the limit on the
// number of errors cuts off.

#include <gmock/gmock.h>

#include "tests/talv_2015/rules/check.h"

namespace dorv_77_2015::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A word that ends in "_" is the prefix of the names after it.
constexpr char GLOBAL_RULES[] = R"(
    Vorsatzdaten_ unterfallart_Pflichtfeld_dorv Erstelldatum_Pflichtfeld_dorv Erstellzeit_Pflichtfeld_dorv
    AbsName_Pflichtfeld_dorv AbsStr_Pflichtfeld_dorv AbsOrt_Pflichtfeld_dorv ordNrArt_Pflichtfeld
    vorgang_Pflichtfeld_dorv Zeitraum_Pflichtfeld Talv_ 600044 600003 600011 600035 600010 600050 600051 600065
    600066 600068 600077 600078 600079 600083 600084 600253 600597 600640 600641 600642 600576 600577 600657 606839
    606840 606846 607846 607847 607848 607849 607850 607851 600649 606473 606476 606600 606610 606405 606412 606413
    606462 SE_ 631010 631015 631020 631025 630253 630597 630640 630641 630642 636846 636839 636840 637846 637847
    637848 637849 637850 637851 AVSE_ 651010 651011 651015 651016 651017 651018 ER_ 661010 661011 661015 661016
    661017 661018)";

// The order of the words in this and the following lists is the expected order of the run, so they
// must not be sorted. Rules that run once as global rules stand in the list above and not here.
constexpr char VORSATZDAT_RULES[] = R"(
    Vorsatzdaten_ ID_nicht_erlaubt_dorv IDEhefrau_nicht_erlaubt_dorv Zeitraum_VZ ordNrArt_Steuernummer_dorv
    ordNrArt_NeuaufnahmeStNr_dorv)";

// Not numeric throughout: 600232 follows 600271, for instance.
constexpr char TALV_RULES[] = R"(
    Talv_ 600013 600014 600022 600023 600025 600026 600043 600052 600067 600069 600070 600071 600072 600073 600074
    600075 600076 600080 600081 600082 600210 600240 600250 600260 600271 600232 600546 600563 600573 600604 600614
    600644 600645 600646 600648 600650 600652 600653 600562 600654 600655 600656 600658 600564 600660 604010 604020
    604030 604040 604008 604009 604018 604019 604028 604038 604029 604039 600862 600872 600873 600874 600875 600859
    600889 600884 600891 600910 600911 600912 600990 600902 600903)";

// Serves two forms: participantsRegister derives the AVSE names from it, so a change here changes
// both expectations. Each word after the prefix has to be a number for that.
constexpr char AVTALV_RULES[] = R"(
    Talv_ 606500 606501 606502 606503 606504 606507 606508 606509 606510 606512 606513 606514 606515 607700 606700
    606707 606708 606709 606710 606717 606718 606719 606720 606727 606728 606729 606730 606737 606738 606739 606740
    606747 606748 606749 606750 606757 606758 606759 606760 606767 606768 607861 607863 607865 607867 607869 607871
    606871 606872 606873 606874 606875 606876 606877 606878 606879 606880 606881 606882 606883 606884 606885 606886
    606887 606888 606889 606890 606891 606901 606902 606903 606911 606912 606913 606914 606915 606931 606932 606933
    606934 606935 606941 606942 606943 606944 606951 606952 606955 606956 606957 606958 608071 606836 606959 606960
    607702 607703 607705 607706 607707 607712 607713 607715 607716 607717 607718 607722 607723 607725 607726 607727
    607728 607732 607733 607735 607736 607737 607742 607743 607745 607746 607747 607748 607772 607773 607774 607776
    607777 607778 607779 607782 607783 607784 607786 607787 607788 607789 607792 607793 607794 607796 607797 607798
    607799 607802 607803 607804 607805 607807 607808 607809 607810 607812 607813 607814 607815 607816 607822 607823
    607824 607825 607834 607837 607840 607862 607864 607866 607868 607870 607872 608006 608106 608010 608110 608015
    608115 608021 608121 608030 608130 608046 608146 608055 608155 608060 608160 608065 608165 608067 608167 608068
    608070 608170 608075 608175 608080 608180)";

// These rules carry the prefix Talv_ too, although they belong to a form of their own.
constexpr char SZE_RULES[] = R"(
    Talv_ 606475 607430 606431 606432 606433 606428 606429 606438 606439 606451 606452 606453 606458 606459 606468
    606469 606496 606411 606414 606415 606416 606499 606421 606422 606485 606486 607427 606437 606457)";

constexpr char SE_RULES[] = R"(
    SE_ 630260 630271 630546 630573 630563 630564 630604 630614 630648 630646 630644 630645 630650 630654 630655
    630656 630652 630653 630660 630872 630873 630874 630862 630875 630859 630889 630884 630990 630910 630911 630912
    634010 634020 634030 634040 634008 634009 634018 634019 634028 634038 634029 634039)";

// Each 6665xx label rule is followed by the 669xxx sum rules of its category, first for the
// increases, then from 666550 on for the decreases. The group after 666520 starts at 669083,
// because the numbers of its first column are unused.
constexpr char ER_RULES[] = R"(
    ER_ 666500 669001 669002 669003 669004 669005 669006 666501 669011 669012 669013 669014 669015 669016 666502
    669021 669022 669023 669024 669025 669026 666515 669031 669032 669033 669034 669035 669036 666507 669041 669042
    669043 669044 669045 669046 666508 669051 669052 669053 669054 669055 669056 666509 669061 669062 669063 669064
    669065 669066 666514 669071 669072 669073 669074 669075 669076 666520 669083 669084 669085 669086 669090 669091
    669092 669093 666510 669101 669102 669103 669104 669105 669106 666512 669111 669112 669113 669114 669115 669116
    666513 669121 669122 669123 669124 669125 669126 666521 669131 669132 669133 669134 669135 669136 666522 669141
    669142 669143 669144 669145 669146 669500 666550 669201 669202 669203 669204 669205 669206 666551 669211 669212
    669213 669214 669215 669216 666552 669221 669222 669223 669224 669225 669226 666565 669231 669232 669233 669234
    669235 669236 666557 669241 669242 669243 669244 669245 669246 666558 669251 669252 669253 669254 669255 669256
    666559 669261 669262 669263 669264 669265 669266 666564 669271 669272 669273 669274 669275 669276 666560 669301
    669302 669303 669304 669305 669306 666562 669311 669312 669313 669314 669315 669316 666563 669321 669322 669323
    669324 669325 669326 666571 669331 669332 669333 669334 669335 669336 666572 669341 669342 669343 669344 669345
    669346 669550 669555 669600 669605)";

Texts names(const std::string& list, const std::string& suffix = "") {
    Texts result;
    std::string prefix;
    for (const std::string& word : words(list)) {
        // Only an underscore at the end makes a prefix, so Zeitraum_VZ is a name and becomes
        // "Vorsatzdaten_Zeitraum_VZ". A prefix alone yields no entry, and an empty list yields no
        // names.
        if (word.ends_with('_')) {
            prefix = word;
        } else {
            result.push_back((prefix + word).append(suffix));
        }
    }
    return result;
}

Texts participantsRegister() {
    Texts result;
    for (const std::string& twin : names(AVTALV_RULES)) {
        // Shifts the number by 50000: "Talv_606500" becomes "AVSE_656500".
        result.push_back("AVSE_" + std::to_string(std::stoi(twin.substr(twin.find('_') + 1)) + 50000));
    }
    return result;
}

Texts globalRulesAnd(std::initializer_list<Texts> forms) {
    // In the trace of a full run the global rules end in "(0)" and the rules of the forms do not,
    // so the suffix is added to this list only. The forms follow in the order given.
    Texts result = names(GLOBAL_RULES, "(0)");
    for (const Texts& form : forms) {
        result.insert(result.end(), form.begin(), form.end());
    }
    return result;
}

TEST(RunOrder, GlobalRulesComeFirstThenFormByForm) {
    // The order is that in which the metadata lists the forms; ESt1A has no rules of its own in
    // this expectation.
    const Texts expected = globalRulesAnd({names(VORSATZDAT_RULES), names(TALV_RULES), names(AVTALV_RULES),
                                           names(SZE_RULES), names(SE_RULES), participantsRegister(), names(ER_RULES)});
    // Guards the lists against a lost or doubled word: 80 global rules, then 5, 72, 197, 29, 43,
    // 197 and 196 for the forms make 819. The assertion stops the test before a long comparison.
    ASSERT_EQ(expected.size(), 819);
    for (const int kind : {regelart::FEHLER, regelart::ALLE}) {
        // A new Check per kind, or the second trace would be appended to the first. Two
        // participants are declared, yet each rule is expected once in the trace.
        Check check(completeDeclaration(2, 1));
        check.mode.regelart = kind;
        EXPECT_EQ(check.tracing().all().tracedRules(), expected);
    }
}

TEST(RunOrder, TheRulesOfAnAbsentFormDoNotRun) {
    // An empty declaration still gets the global rules, among them those for mandatory fields.
    EXPECT_EQ(Check({}).tracing().all().tracedRules(), globalRulesAnd({}));
    // One value for participant 9 is enough to bring in the ER rules. The second value, which is
    // malformed, brings in no rules of any form.
    EXPECT_EQ(Check(values("6600001@9=Name 6012403=malformed")).tracing().all().tracedRules(),
              globalRulesAnd({names(ER_RULES)}));
}

/// Switches tracing on when it is asked whether the case is new, as a host may in any of its callbacks.
struct TracingFromNowOn : IApplikationsBed {
    explicit TracingFromNowOn(RecordingLogger& logger) : logger(logger) {}

    bool evaluate(IDaten*, const IIdentifier&, const IdentifierMenge&, const IdentifierMenge&, ILogger*) override {
        // Adds to the enabled set, so the levels chosen before stay on.
        logger.enabled.insert("trace");
        return false;
    }

    RecordingLogger& logger;
};

// The trace shows what runs, so it is switched on only during the run: a run that was not traced from the start runs
// the global rules of the participants' forms too, on a declaration without participants.
TEST(RunOrder, EveryGlobalRuleRunsAlsoWithoutParticipants) {
    Check check({});
    TracingFromNowOn tracing(check.logger);
    // Takes the place of the default condition and must be set before the run, because the switch
    // happens inside it.
    check.conditions["SteuerfallIstNeuaufnahme"] = &tracing;
    Texts afterTheQuestion = names(GLOBAL_RULES, "(0)");
    // Drops everything up to and including the rule during which the question is asked, so the
    // expected trace starts with Talv_600035(0). The name has to be in the list, as the + 1 steps
    // past the element found.
    afterTheQuestion.erase(afterTheQuestion.begin(), std::ranges::find(afterTheQuestion, "Talv_600011(0)") + 1);
    EXPECT_EQ(check.all().tracedRules(), afterTheQuestion);
}

TEST(RunOrder, ReportsGoByRuleThenParticipantThenRow) {
    // Participant 7 comes first because the first field of all is theirs.
    Check check(values("6300001@7=A 6607012@3#5=1,00 6607014@3#2=1,00 6607016@7#9=1,00 6607032@7=1,00"));
    Texts labelErrors = check.all().findings();
    // The incomplete declaration breaks many other rules; only ids starting with 6665, the label
    // rules, matter here.
    std::erase_if(labelErrors, [](const std::string& finding) { return !finding.starts_with("6665"); });
    // Participant 3 has row 2 before row 5 although row 5 was declared first. Participant 7 comes
    // up again at the end, because the next rule starts only when 666500 is done with all
    // participants.
    EXPECT_THAT(labelErrors,
                ElementsAre("666500 6607011@7#9", "666500 6607011@3#2", "666500 6607011@3#5", "666501 6607031@7"));
}

TEST(RunOrder, APartialCheckRunsTheRulesThatReportOnItsFields) {
    // Each case pairs the fields to check with the expected rules. A partial check traces global
    // rules without "(0)" and can mix them with the others: 600067 runs between 600066 and 600068,
    // while the full run puts it after the global ones. No rule reports on AbsPlz, so its list is
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"6000602", "Talv_ 600065 600066 600067 600068 600069 600070 600071 600072 600073 600074 600075 600076 600077"},
        {"6000603", "Talv_ 600078 600080 600081 600082 600084 600232"},
        {"6007421", "Talv_ 606914 607804 600649"},
        {"6013901", "Talv_ 606475 606468 606469 606473 606476"},
        {"6305301@1", "SE_ 630604 630614 630597 634040"},
        {"6007360", "Talv_ 600083"},
        {"6607635@1", "ER_ 669083 669084 669092 669093"},
        {"AbsPlz", ""},
        {"6000024 6000016", "Talv_ 600003 600035 600014"},
    };
    for (const auto& [fields, rules] : cases) {
        // The declaration is empty, so the rules are picked by the fields asked for and not by the
        // values present.
        EXPECT_EQ(Check({}).tracing().only(fields).tracedRules(), names(rules)) << fields;
    }
}

TEST(RunOrder, HintsOnlyRunsNoRule) {
    Check check({});
    check.mode.regelart = regelart::HINWEIS;
    // A full and a partial run in one chain, both recorded by the same Check. AbsName has a
    // mandatory rule that an empty declaration would break, so the empty findings show that it was
    // left out.
    EXPECT_THAT(check.tracing().all().only("AbsName").tracedRules(), IsEmpty());
    EXPECT_THAT(check.findings(), IsEmpty());
}

}  // namespace
}  // namespace dorv_77_2015::test
