#pragma once

// Tells the host how far one phase of the work has come, if the host cares.
//
//     const ProgressReporter progress(IProgress::PHASE_BLOCKS, blocks.size());
//     progress.report(done);

#include <cstddef>
#include <memory>

#include "comp/dorvqim2/host_interfaces.h"

namespace dorv::qim2 {

class ProgressReporter {
public:
    ProgressReporter(int phase, std::size_t total) : phase_(phase), total_(total) {}

    void report(std::size_t done) const {
        if (progress_) {
            progress_->setProgress(phase_, static_cast<unsigned>(done), static_cast<unsigned>(total_));
        }
    }
    void reportEnd() const { report(total_); }

private:
    std::unique_ptr<IProgress> progress_ = createProgress();
    int phase_;
    std::size_t total_;
};

}  // namespace dorv::qim2
