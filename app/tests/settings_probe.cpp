// A second process for the settings tests: what a fresh start of the program
// finds in the store. Prints one line to standard output.
//   settings_probe open SUBKEY   -> "1" if the key opens, else "0"
//   settings_probe log-path      -> the log file path start-up would use
#include "app/registry_key.h"
#include "app/settings_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "open") == 0) {
        CRegistryKey key;
        std::printf("%d\n", key.Open(RegistryRoot::CurrentUser, argv[2]));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "log-path") == 0) {
        std::printf("%s\n", ReadSetting(kLogFileNameSetting).toUtf8().constData());
        return 0;
    }
    std::fprintf(stderr, "usage: settings_probe open SUBKEY | log-path\n");
    return 2;
}
