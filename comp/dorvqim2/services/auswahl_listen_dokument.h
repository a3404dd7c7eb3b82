#pragma once

// The document "DorvGetAuswahlListen": the value lists of fields, in the order of their keys.

#include <map>
#include <string>
#include <vector>

namespace dorv::qim2 {

class AuswahlListenDokument {
public:
    /// The first list of a key stays.
    void addListe(const std::string& key, std::vector<std::string> werte);
    bool isEmpty() const { return listen_.empty(); }
    /// Without a list there is no document, and nothing is appended.
    void appendTo(std::string& xml) const;

private:
    std::map<std::string, std::vector<std::string>> listen_;
};

}  // namespace dorv::qim2
