/*
 * Connects the design dialogs to the settings store and to the display dialog. Choices are read
 * from and written to the store on each call, with no copy held here, while a result is loaded
 * into a new display before that is shown.
 */
#include "app/design_host.h"

#include "display/lumen_dlg.h"

QString CAppDesignHost::LoadDefaultFileName() const {
    return ReadSetting(filterFile_);
}

bool CAppDesignHost::StoreDefaultFileName(const QString& path) {
    const SettingWriteResult result = WriteSetting(filterFile_, path);
    // Only these two outcomes count as failure; any other result is reported as stored.
    return result != SettingWriteResult::KeyNotCreated && result != SettingWriteResult::NotStored;
}

bool CAppDesignHost::LiveChosen() const {
    // Any text other than "1" reads as off.
    return ReadSetting(kLiveDesignSetting) == QLatin1String("1");
}

void CAppDesignHost::StoreLiveChosen(bool live) {
    WriteSetting(kLiveDesignSetting, live ? QStringLiteral("1") : QStringLiteral("0"));
}

void CAppDesignHost::PrepareDisplay(CLumenDlg& display, const DesignResult& result) {
    display.SetData(result.re, result.im, result.count);
    const DisplayLook& look = result.look;
    display.SetDisplay1(static_cast<int>(look.display1), static_cast<int>(look.y1Scale));
    display.SetDisplay2(static_cast<int>(look.display2), static_cast<int>(look.y2Scale));
    display.SetGlobalMode(static_cast<int>(look.globalMode));
    // The pointers are optional parts of a result: a null one leaves that feature of the display
    // unset.
    if (result.coefficients != nullptr) {
        display.SetCoefficientExport(*result.coefficients, result.zeros);
    }
    if (result.mask != nullptr) {
        display.SetMask(*result.mask);
    }
    if (result.floatMagnitude != nullptr) {
        display.SetFloatDesign(*result.floatMagnitude);
    }
    display.SetSampleRate(result.sampleRate);
}

void CAppDesignHost::ShowResult(CTemplateDlg& caller, const DesignResult& result) {
    CLumenDlg display(session_);
    PrepareDisplay(display, result);
    caller.RunChildModal(display);
}
