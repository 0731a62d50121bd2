// A second process for the settings tests: what a fresh start of the program
// finds in the store. Prints one line to standard output.
//   settings_probe open SUBKEY   -> "1" if the key opens, else "0"
//   settings_probe log-path      -> the log file path start-up would use
//   settings_probe store-log-path PATH -> "written" when the Settings dialog's
//                                   write reached the store, else "not written"
#include "settings/registry_key.h"
#include "settings/settings_store.h"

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
    if (argc == 3 && std::strcmp(argv[1], "store-log-path") == 0) {
        const bool written = WriteSetting(kLogFileNameSetting, QString::fromLocal8Bit(argv[2])) ==
                             SettingWriteResult::Written;
        std::printf("%s\n", written ? "written" : "not written");
        return 0;
    }
    std::fprintf(stderr, "usage: settings_probe open SUBKEY | log-path | store-log-path PATH\n");
    return 2;
}
