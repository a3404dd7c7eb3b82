#include "host/plugin2/standin/messages.h"

#include <string_view>

#include "util/latin9.h"

namespace dorv::standin {
namespace {

struct Message {
    int id;
    std::string_view text;
};

// clang-format off
constexpr Message MESSAGES[] = {
    {6, "Im Vorsatz fehlt das Copyright."},
    {10010, "Der Empfänger stimmt nicht mit den ersten vier Stellen der Steuernummer überein."_l9},
    {10150, "Die Art der Rückübermittlung muss INTERNET sein, wenn ein Bescheid gewünscht ist, und sonst leer bleiben."_l9},
    {10151, "Es ist nicht angegeben, ob ein Bescheid gewünscht ist."_l9},
    {10152, "Das Attribut bescheid muss ja oder nein sein."},
    {10153, "Für die Rückübermittlung des Bescheids fehlt der Schlüssel."_l9},
    {10155, "Ein Schlüssel für die Rückübermittlung ist angegeben, obwohl kein Bescheid gewünscht ist."_l9},
    {10411, "Das Copyright ist länger als 50 Zeichen."_l9},
    {10412, "Die Art der Rückübermittlung ist länger als 10 Zeichen."_l9},
    {10413, "Der Schlüssel für die Rückübermittlung ist länger als 2997 Zeichen."_l9},
    {10414, "Die Adresse für die Rückübermittlung ist länger als 290 Zeichen."_l9},
    {10421, "Die Version des Datensatzes fehlt."},
    {10422, "Als Empfänger muss ein Finanzamt angegeben sein."_l9},
    {10432, "Die Version des Datensatzes muss 2 sein."},
    {10441, "Das Feld 6000021 darf nur bei authentifizierter Übermittlung angegeben werden."_l9},
    {10442, "Bei authentifizierter Übermittlung muss das Feld 6000021 angegeben werden."_l9},
};
// clang-format on

}  // namespace

void Messages::getMessage(std::string& out, int id) {
    for (const Message& message : MESSAGES) {
        if (message.id == id) {
            out = message.text;
            return;
        }
    }
    out = "Meldung " + std::to_string(id);
}

}  // namespace dorv::standin
