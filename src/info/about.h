#pragma once

#include <QDialog>

class QLabel;

namespace quintaro {

struct AppContext;
class ChipIcon;
class SSCommand;
class SSPanel;
class Timeline;

// The about box: title, version, notices, and a panel for Stakewise that
// grows and blinks each time the box becomes active. OK and Escape slide it
// up and away.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(AppContext& ctx, QWidget* parent = nullptr);

    QLabel* Label3[2] = {};
    QLabel* lblTM = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    ChipIcon* Image3[5] = {};
    SSCommand* btnStakewise = nullptr;
    SSPanel* pnlStakewise = nullptr;
    SSCommand* OK = nullptr;

    void OK_Click();

    // Panel animations run to their end, for tests and the curious.
    int finishedAnimations() const { return animationsDone; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void setPanelHeight(int units);

    AppContext& ctx;
    bool closing = false;
    Timeline* panelSteps = nullptr; // the panel's growth and blink
    int animationsDone = 0;
};

// Shows the about box modally.
void ShowAboutBox(AppContext& ctx);

} // namespace quintaro
