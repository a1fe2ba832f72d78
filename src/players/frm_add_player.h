#pragma once

#include <QDialog>
#include <QPixmap>

class QLineEdit;

namespace quintaro {

struct AppContext;
class SSCommand;

// Asks for a new player's name. The name comes back in ctx.CurrentPlayer:
// trimmed on OK, left empty on Cancel. Escape does nothing; Enter in the
// name box is OK.
class frmAddPlayer : public QDialog {
    Q_OBJECT
public:
    frmAddPlayer(AppContext& ctx, QWidget* parent);

    void btnOkCancel_Click(int index);
    bool isRolling() const { return rolling; }

    QLineEdit* txtPlayerName = nullptr;
    SSCommand* btnOkCancel[2] = {nullptr, nullptr};

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void unload();

    AppContext& ctx;
    QPixmap backdrop;
    bool rolling = false;
    bool unloading = false;
    int pendingClick = -1; // a button pressed while the dialog rolled open
};

} // namespace quintaro
