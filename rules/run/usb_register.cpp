/*
 * Translates between a declaration's sub-area numbers and running numbers that start at 1.
 * Accepted values are noted first, so that index values are known before a running number is asked
 * for; reports later go the opposite way. With index fields, two maps tie declared and running
 * numbers within one form instance, and both are written together. Without them, the list of
 * numbered values alone serves the way back.
 */
#include "rules/run/usb_register.h"

#include <algorithm>

#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

/// The sub-area under which a running number is reported that stands for none.
constexpr int ERSATZ_USB = 1;

// Such numbers pass through both translations unchanged.
bool istKeinBestimmter(int usb) {
    return usb == 0 || usb == OHNE_UNTERSACHBEREICH;
}

int getLfdNr(const IIdentifier& id) {
    return id.getIndizes().empty() ? 0 : id.getIndizes().front();
}

}  // namespace

UsbRegister::UsbRegister(const IMetaDataValidierung* meta)
    : meta_(meta), mitIndexFeldern_(!meta->getUsbIndexFelderNamen().empty()) {}

void UsbRegister::merkeUsbWert(const MetaFeld& feld, const IIdentifier& id, std::string_view konvertiert) {
    const int usb = id.getInstanznummer();
    if (!mitIndexFeldern_) {
        // Consecutive values of one sub-area skip the map lookup.
        if (std::exchange(zuletztGemerkt_, usb) != usb) {
            vergebeLaufendeNummer(usb);
        }
        return;
    }

    // Each index field position counts once: a repeated value there is ignored, so the first one
    // decides the number.
    if (!istUsbIndexFeld(feld) || !geleseneIndexFelder_.emplace(feld.getUniqueName(), id.getIndizes(), usb).second) {
        return;
    }
    const int laufende = vergebeLaufendeNummer(parseInt(konvertiert));
    // Say sub-areas 5 and 6 of one form instance both hold index value 7, which has running number
    // 1. Sub-area 5 is linked to 1; sub-area 6 finds 1 taken and stays unlinked, so it later gets
    // a number of its own.
    if (laufendeZuUsb_.contains({feld.getFormularIndex(), getLfdNr(id), laufende})) {
        ungueltig_ = true;
    } else {
        verknuepfe({feld.getFormularIndex(), getLfdNr(id), usb}, laufende);
    }
}

int UsbRegister::ermittleLaufendeUsb(const MetaFeld& feld, int usb, int lfdNr) {
    if (istKeinBestimmter(usb) || !feld.hatUSB()) {
        return usb;
    }
    if (!mitIndexFeldern_) {
        return vergebeLaufendeNummer(usb);
    }

    // An identifier without indices arrives with 0 and is looked up in form instance 1.
    const Untersachbereich bereich{feld.getFormularIndex(), lfdNr == 0 ? 1 : lfdNr, usb};
    if (const auto bekannt = usbZuLaufende_.find(bereich); bekannt != usbZuLaufende_.end()) {
        return bekannt->second;
    }
    ungueltig_ = true;
    // Bypasses wertZuLaufende_, or a declared number 3 would be taken for index value 3 and
    // counted as one.
    const int laufende = vergebeNaechsteNummer(usb);
    verknuepfe(bereich, laufende);
    return laufende;
}

int UsbRegister::ermittleLaufendeUsb(const IIdentifier& id) {
    const MetaFeld* feld = meta_->findeFeld(id.getName());
    return feld ? ermittleLaufendeUsb(*feld, id.getInstanznummer(), getLfdNr(id)) : id.getInstanznummer();
}

std::set<IdentifierImpl> UsbRegister::nummeriereUm(const std::set<IdentifierImpl>& identifier) {
    std::set<IdentifierImpl> umnummeriert;
    for (const IdentifierImpl& id : identifier) {
        // This may give out new numbers, in the order of the set.
        umnummeriert.emplace(id.getName(), id.getIndizes(), ermittleLaufendeUsb(id));
    }
    return umnummeriert;
}

IdentifierImpl UsbRegister::getBerichtsIdentifier(const IIdentifier& feld) const {
    const MetaFeld& metaFeld = meta_->getFeld(feld.getName());
    const int usb = ermittleUrsprungsUsb({metaFeld.getFormularIndex(), getLfdNr(feld), feld.getInstanznummer()});
    return {metaFeld.getPfadName(), feld.getIndizes(), usb};
}

bool UsbRegister::istUsbIndexFeld(const MetaFeld& feld) const {
    const std::vector<std::string>& namen = meta_->getUsbIndexFelderNamen();
    return std::ranges::find(namen, feld.getUniqueName()) != namen.end();
}

int UsbRegister::vergebeLaufendeNummer(int wert) {
    // The values 7, 3, 7 get the numbers 1, 2, 1.
    const auto [eintrag, neu] = wertZuLaufende_.try_emplace(wert);
    if (neu) {
        eintrag->second = vergebeNaechsteNummer(wert);
    }
    return eintrag->second;
}

int UsbRegister::vergebeNaechsteNummer(int wert) {
    laufendeZuWert_.push_back(wert);
    return static_cast<int>(laufendeZuWert_.size());
}

void UsbRegister::verknuepfe(const Untersachbereich& bereich, int laufende) {
    usbZuLaufende_[bereich] = laufende;
    laufendeZuUsb_[{bereich.formular, bereich.lfdNr, laufende}] = bereich.nummer;
}

int UsbRegister::ermittleUrsprungsUsb(const Untersachbereich& laufend) const {
    if (istKeinBestimmter(laufend.nummer)) {
        return laufend.nummer;
    }
    if (mitIndexFeldern_) {
        const auto usb = laufendeZuUsb_.find(laufend);
        return usb != laufendeZuUsb_.end() ? usb->second : ERSATZ_USB;
    }
    // The test for a positive number keeps the index below from going negative.
    const bool vergeben = laufend.nummer > 0 && std::cmp_less_equal(laufend.nummer, laufendeZuWert_.size());
    return vergeben ? laufendeZuWert_[laufend.nummer - 1] : ERSATZ_USB;
}

}  // namespace mirdakrules_25_0
