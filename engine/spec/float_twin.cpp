#include "spec/float_twin.h"

#include <memory>
#include <ostream>
#include <streambuf>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

// Takes every character and keeps none, without setting the stream's badbit
// the way a null buffer would.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class SilentNotifier : public DesignNotifier {
public:
    void Notify(const std::string&) override {}
};

template <class Designer>
std::vector<double> DesignUnquantized(Designer& designer, int filterLength) {
    if (!designer.Validate(false)) {
        return {};
    }
    DiscardingBuffer buffer;
    std::ostream discarded(&buffer);
    DesignLog log(discarded);
    const double* taps = designer.Design(log, 0);
    return std::vector<double>(taps, taps + filterLength + 1);
}

}  // namespace

std::vector<double> DesignFloatTwin(const RemezSpec& spec, bool alternate) {
    SilentNotifier notifier;
    std::unique_ptr<CFirDesigner> designer;
    if (alternate) {
        designer = std::make_unique<CRemezAltDesigner>(notifier);
    } else {
        designer = std::make_unique<CRemezDesigner>();
    }
    PassSpecToDesigner(spec, *designer);
    return DesignUnquantized(*designer, spec.filterLength);
}

std::vector<double> DesignFloatTwin(const WindowSpec& spec) {
    CWindowDesigner designer;
    PassSpecToDesigner(spec, designer);
    return DesignUnquantized(designer, spec.filterLength);
}
