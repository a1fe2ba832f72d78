#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QWidget>

namespace quintaro {

// Raised 3-D panel with a centred, word-wrapped caption; clickable.
class SSPanel : public QWidget {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return text; }
    void setForeColor(const QColor& color);
    QColor foreColor() const { return fore; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return back; }
    // A frame in black and white, wide enough to see at a glance on any
    // back colour, in place of the style's thin focus line: for panels
    // whose inside is covered (a card over its frame).
    void setStrongFocusFrame(bool strong);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text;
    QColor fore{Qt::black};
    QColor back{0xC0, 0xC0, 0xC0};
    static constexpr int bevel = 2;
    bool pressed = false;
    bool strongFocus = false;
};

// 3-D command button: raised bevel, caption with an access key ("&1"),
// text and back colour. Takes focus like any button.
class SSCommand : public QAbstractButton {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    QColor foreColor() const { return fore; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return back; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor fore{Qt::black};
    QColor back{0xC0, 0xC0, 0xC0};
};

// Rounded rectangle that only paints; the mouse passes through it.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, const QColor& fill, const QColor& border = QColor());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
    QColor border;
};

// The designed font, made smaller only as far as needed for text to fit
// width pixels: amounts far beyond the usual stay whole where they show.
QFont fittedFont(const QFont& design, const QString& text, int width);

} // namespace quintaro
