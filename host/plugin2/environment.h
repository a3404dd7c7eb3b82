#pragma once

// The host's reference data: tax offices, tax-number layouts and numbered messages.

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dorv::plugin2::iface {

/// The layout of one federal state's tax numbers.
class ISteuernummerFormatierung {
public:
    virtual ~ISteuernummerFormatierung() = default;

    virtual int getStellenMittelteil() const = 0;
    virtual int getStellenFinanzamtsteil() const = 0;
    virtual int getDritteZahl() const = 0;
    virtual int getStellenEndteil() const = 0;
    // None of the texts holds a character that means something in a regular expression.
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

/// How the check digit of an office's tax numbers is computed.
class IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    virtual std::string getName() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

/// The record of one tax office, implemented by the plug-in and filled by the host: the texts 0 to 30 and the flags
/// 1 and 2. The plug-in gives a meaning only to the texts that have a name here.
class IFinanzamtsdaten {
public:
    static constexpr std::size_t TEXT_COUNT = 31;

    virtual ~IFinanzamtsdaten() = default;

    virtual const std::string& getText(std::size_t field) const = 0;
    virtual void setText(std::size_t field, const std::string& text) = 0;
    virtual bool getFlag1() const = 0;
    virtual void setFlag1(bool flag) = 0;
    virtual bool getFlag2() const = 0;
    virtual void setFlag2(bool flag) = 0;

    const std::string& getName() const { return getText(1); }
    void setName(const std::string& text) { setText(1, text); }
    const std::string& getNamenszusatz() const { return getText(2); }
    void setNamenszusatz(const std::string& text) { setText(2, text); }
    const std::string& getAdresszeile1() const { return getText(3); }
    void setAdresszeile1(const std::string& text) { setText(3, text); }
    const std::string& getAdresszeile2() const { return getText(4); }
    void setAdresszeile2(const std::string& text) { setText(4, text); }
    const std::string& getAdresszeile3() const { return getText(5); }
    void setAdresszeile3(const std::string& text) { setText(5, text); }
};

class IProcessingEnvironment {
public:
    virtual ~IProcessingEnvironment() = default;

    /// Writes the tax number as its state prints it and answers 0, or answers another code.
    virtual int getDrucksteuernummer(const std::string& steuernummer, std::string& out) = 0;
    /// Fills the record and answers 0 when the office is known. The last argument is always 0.
    virtual int getFinanzamtsdaten(const std::string& nummer, IFinanzamtsdaten* out, int reserved) = 0;
    virtual bool istBundesfinanzamtsnummerGueltig(int nummer) = 0;
    virtual std::string getLandesEmpfaenger(int bundesland) = 0;
    /// A new object, which the caller deletes.
    virtual ISteuernummerFormatierung* getSteuernummerFormatierung(int bundesland) = 0;
    /// A new object, which the caller deletes. `finanzamt` is -1 when the tax number names none.
    virtual IPruefziffernverfahren* getPruefziffernverfahren(int bundesland, int finanzamt, int mittelteil) = 0;
    /// The first text of each pair is a regular expression for tax numbers that are not given out.
    virtual std::vector<std::pair<std::string, std::string>> getAusschlussmuster(int bundesland) = 0;
    virtual bool istLaenderkuerzelGueltig(const std::string& kuerzel) = 0;
    /// The tele numbers that must not be drawn.
    virtual std::set<std::string> getTeleNummerAusschluesse() = 0;
};

class IMessageSource {
public:
    virtual ~IMessageSource() = default;

    virtual void getMessage(std::string& out, int id) = 0;
};

}  // namespace dorv::plugin2::iface
