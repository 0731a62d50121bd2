/*
 * Maps an escaping exception to a message and an exit status; std::bad_alloc has to be caught
 * first, since it derives from std::exception and that handler would take it.
 */
#include "exception_guard.h"

#include <exception>
#include <new>

#include "design_run.h"

int RunGuarded(const std::function<int()>& run, std::ostream& err) {
    try {
        return run();
    } catch (const std::bad_alloc&) {
        err << "tapforge-cli: out of memory\n";
    } catch (const std::exception& failure) {
        err << "tapforge-cli: internal error: " << failure.what() << '\n';
    } catch (...) {
        err << "tapforge-cli: internal error of an unknown kind\n";
    }
    return kExitUsageOrFile;
}
