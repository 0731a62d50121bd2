/*
 * Connects a design dialog to the application's log path, the settings store and the result
 * display. ShowResult fills a new display dialog through PrepareDisplay before running it, so
 * nothing carries over from an earlier result.
 */
#include "app/design_host.h"

#include "app/designer_app.h"
#include "display/lumen_dlg.h"

QString CAppDesignHost::LogFilePath() const {
    return CDesignerApp::Instance().LogFilePath();
}

QString CAppDesignHost::LoadDefaultFileName() const {
    return ReadSetting(filterFile_);
}

bool CAppDesignHost::StoreDefaultFileName(const QString& path) {
    const SettingWriteResult result = WriteSetting(filterFile_, path);
    // Just these two outcomes count as failure; any other write result is reported as stored.
    return result != SettingWriteResult::KeyNotCreated && result != SettingWriteResult::NotStored;
}

bool CAppDesignHost::LiveChosen() const {
    // Any stored text other than "1" means that Live is off.
    return ReadSetting(kLiveDesignSetting) == QLatin1String("1");
}

void CAppDesignHost::StoreLiveChosen(bool live) {
    WriteSetting(kLiveDesignSetting, live ? QStringLiteral("1") : QStringLiteral("0"));
}

void CAppDesignHost::PrepareDisplay(CLumenDlg& display, const DesignResult& result) const {
    display.SetData(result.re, result.im, result.count);
    display.SetLogFilePath(LogFilePath());
    display.SetDisplay1(result.display1, result.y1Log);
    display.SetDisplay2(result.display2, result.y2Log);
    display.SetGlobalMode(result.globalMode);
    // Coefficients, mask and float magnitude are optional: a null pointer skips the setter,
    // leaving the display as constructed.
    if (result.coefficients != nullptr) {
        display.SetCoefficientExport(*result.coefficients, result.zeros);
    }
    if (result.mask != nullptr) {
        display.SetMask(*result.mask);
    }
    if (result.floatMagnitude != nullptr) {
        display.SetFloatDesign(*result.floatMagnitude);
    }
}

void CAppDesignHost::ShowResult(CTemplateDlg& caller, const DesignResult& result) {
    CLumenDlg display;
    PrepareDisplay(display, result);
    caller.RunChildModal(display);
}
