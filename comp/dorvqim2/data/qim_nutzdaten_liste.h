#pragma once

// The payload blocks of one text, as the host keeps them between reading, processing and writing.

#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "comp/dorvqim2/data/qim_daten.h"
#include "host/plugin2/nutzdaten.h"

namespace dorv::qim2 {

class QIMNutzdatenListe final : public plugin2::iface::INutzdaten {
public:
    void add(boost::shared_ptr<QIMDaten> daten) { bloecke_.push_back(std::move(daten)); }
    unsigned size() const { return static_cast<unsigned>(bloecke_.size()); }
    /// Counted from 0; throws std::out_of_range behind the last.
    QIMDaten* get(unsigned i) const { return bloecke_.at(i).get(); }

    void log(plugin2::iface::IPluginLogger* logger) const override;

private:
    std::vector<boost::shared_ptr<QIMDaten>> bloecke_;
};

}  // namespace dorv::qim2
