/*
 * Turns short texts into a declaration, runs the validator on it and gives the results back as
 * equally short texts. Words are parsed into declared values, which the constructor of Check
 * writes into the data object; all and only then start a run, and findings, of and tracedRules
 * read what the sink and the logger recorded. Nothing here clears these two between runs, so
 * results of several runs on one Check add up. Tracing and host conditions have to be set before
 * the run they are meant for.
 */
#pragma once

// Runs the validator on a declaration and keeps what came of it.
//
//     EXPECT_THAT(Check(values("6607014@2#3=1,00")).all().of("666500"), ElementsAre("6607011@2#3"));
//
// A field is written as its name, then "@participant" if it has one, then "#row" unless that is 1.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "rules/api/daten_impl.h"
#include "rules/api/validierungs_modus.h"
#include "talv_2015/validator.h"
#include "tests/support/complete_declaration.h"
#include "tests/support/recording_logger.h"
#include "tests/support/recording_sink.h"

namespace dorv_77_2015::test {

using namespace mirdakrules_25_0;
using mirdakrules_25_0::test::RecordingLogger;
using mirdakrules_25_0::test::RecordingSink;
using Texts = std::vector<std::string>;

// Inverse of parseValue for the place of a value: ("6607014", 2, 3) gives "6607014@2#3", and
// without participant in row 1 just "6607014".
inline std::string address(const std::string& field, int participant, int row) {
    return field + (participant == NO_PARTICIPANT ? "" : "@" + std::to_string(participant)) +
           (row == 1 ? "" : "#" + std::to_string(row));
}

inline std::string address(const DeclaredValue& value) {
    return address(value.field, value.participant, value.row);
}

/// Rules report a field under its path.
inline std::string address(const IIdentifier& id) {
    // A name without a slash is kept whole, since npos + 1 wraps to 0. The last index is taken as
    // the row, so the list must not be empty.
    return address(id.getName().substr(id.getName().rfind('/') + 1), id.getInstanznummer(), id.getIndizes().back());
}

// Splits at any white space, line breaks included, so the raw string lists of rules work too. A
// value can therefore not contain a blank.
inline Texts words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

/// Reads "field" or "field=value".
inline DeclaredValue parseValue(const std::string& word) {
    const std::string place = word.substr(0, word.find('='));
    // stoi stops at the first character that is no digit: for "6607014@2#3" the text after "@" is
    // "2#3" and gives 2. Searching only the place keeps marks inside the value out of it.
    const auto numberAfter = [&place](char mark, int otherwise) {
        return place.find(mark) == std::string::npos ? otherwise : std::stoi(place.substr(place.find(mark) + 1));
    };
    // Without "=" the place is the whole word; the minimum then keeps substr at the end of the
    // word, which gives an empty value instead of throwing.
    return {place.substr(0, place.find_first_of("@#")), word.substr(std::min(place.size() + 1, word.size())),
            numberAfter('@', NO_PARTICIPANT), numberAfter('#', 1)};
}

/// Each word of `changes` sets a value ("6000101=1,00") or removes one ("6000101=").
inline Declaration changed(Declaration declaration, const std::string& changes) {
    for (const std::string& word : words(changes)) {
        const DeclaredValue change = parseValue(word);
        // Removing first keeps one value per address. A replaced value moves to the end of the
        // declaration, and of two changes to one address the later wins.
        std::erase_if(declaration, [&change](const DeclaredValue& value) {
            return value.field == change.field && value.participant == change.participant && value.row == change.row;
        });
        if (!change.value.empty()) {
            declaration.push_back(change);
        }
    }
    return declaration;
}

inline Declaration values(const std::string& text) {
    return changed({}, text);
}

struct HostCondition : IApplikationsBed {
    bool evaluate(IDaten*, const IIdentifier& field, const IdentifierMenge&, const IdentifierMenge&,
                  ILogger*) override {
        // Records each question, so a test can tell what the validator asked about as well as
        // steer the answer.
        askedAbout.push_back(address(field));
        return holds;
    }

    bool holds = false;
    Texts askedAbout;
};

class Check {
public:
    explicit Check(const Declaration& declaration) {
        for (const DeclaredValue& value : declaration) {
            // The row comes before the participant here, the reverse of address().
            data.setWert(IdentifierImpl(value.field, 1, value.row, value.participant), value.value);
        }
    }

    Check& tracing() {
        // Replaces the enabled set, so "error" is switched off by this.
        logger.enabled = {"trace"};
        return *this;
    }

    Check& all() {
        validator.checkAll(&data, conditions, &sink, &mode, &logger);
        return *this;
    }

    Check& only(const std::vector<IdentifierImpl>& fields) {
        // Holds pointers into the caller's vector, which must stay alive and unchanged until check
        // returns.
        IdentifierMenge pointers;
        for (const IdentifierImpl& field : fields) {
            pointers.insert(&field);
        }
        validator.check(&data, pointers, conditions, &sink, &mode, &logger);
        return *this;
    }

    /// A participant or a row of 0 stands for any.
    Check& only(const char* fields) {
        std::vector<IdentifierImpl> identifiers;
        for (const std::string& word : words(fields)) {
            const DeclaredValue field = parseValue(word);
            identifiers.emplace_back(field.field, 1, field.row, field.participant);
        }
        return only(identifiers);
    }

    /// Each as "id field".
    Texts findings() const {
        Texts result;
        for (const auto& finding : sink.findings) {
            result.push_back(finding.id + " " + address(finding.field));
        }
        return result;
    }

    /// The fields reported under an id or a rule name.
    Texts of(const std::string& rule) const {
        Texts result;
        for (const auto& finding : sink.findings) {
            // The id must match whole, the rule name only at its end, so a short ending can
            // collect the fields of several rules.
            if (finding.id == rule || finding.rule.ends_with(rule)) {
                result.push_back(address(finding.field));
            }
        }
        return result;
    }

    /// The rules that ran, as the trace names them.
    Texts tracedRules() const {
        Texts result;
        for (const std::string& line : logger.lines) {
            // Takes the text between the first blank and the next colon: "x Talv_600044(0): 5
            // microsec" would give "Talv_600044(0)". Only timing lines whose name has an
            // underscore count as rules.
            const std::size_t begin = line.find(' ') + 1;
            const std::string name = line.substr(begin, line.find(':', begin) - begin);
            if (line.ends_with(" microsec") && name.find('_') != std::string::npos) {
                result.push_back(name);
            }
        }
        return result;
    }

    MRValidator_dorv_77_2015 validator;
    DatenImpl data;
    HostCondition newCase;
    HostCondition noticeWanted;
    // Points at the two members above, so a test sets their holds flag directly. An entry can also
    // be replaced before the run.
    ApplikationsBedingungen conditions{{"SteuerfallIstNeuaufnahme", &newCase}, {"Bescheid_gewuenscht", &noticeWanted}};
    // A fixed day keeps results independent of when the tests run.
    ValidierungsModus mode{.aktuellesDatum = {2016, 6, 30}};
    RecordingSink sink;
    RecordingLogger logger{"error"};
};

}  // namespace dorv_77_2015::test
