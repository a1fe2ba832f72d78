#include "shell/effects.h"

#include "shell/app_context.h"

#include <QWidget>

namespace quintaro {

// Placeholder motions: they keep the sounds and the closing steps.
void RollOpen(AppContext& ctx, QWidget*, const QString&) {
    PlayWaveFile(ctx, QStringLiteral("ClickBg.wav"));
}

void RollClose(AppContext& ctx, QWidget* window, const QString&) {
    if (window != nullptr) {
        window->hide();
    }
    PlayWaveFile(ctx, QStringLiteral("message2.wav"));
}

void SlideIn(AppContext& ctx, QWidget*, const QString&) {
    PlayWaveFile(ctx, QStringLiteral("ClickBg.wav"));
}

void SlideOut(AppContext& ctx, QWidget* window, const QString&) {
    PlayWaveFile(ctx, QStringLiteral("message2.wav"));
    if (window != nullptr) {
        window->hide();
    }
}

} // namespace quintaro
