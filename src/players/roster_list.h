#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>

namespace quintaro {

// The entries of one roster list and, for each, the player it stands for
// (an index into the roster as read). Filled in one go, so that a long
// roster costs one reset rather than one insertion per player.
class RosterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(QStringList texts, QList<qsizetype> players);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    QString entryText(int row) const { return texts.at(row); }
    qsizetype playerAt(int row) const { return players.at(row); }

private:
    QStringList texts;
    QList<qsizetype> players;
};

// Draws an entry with its tab expanded to a fixed column, so that every
// balance starts in the same place.
class RosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A roster list box: Enter and a double click ask for the current entry to
// be chosen; other keys keep the list's own handling (a letter moves to
// the next entry that begins with it).
class RosterList : public QListView {
    Q_OBJECT
public:
    explicit RosterList(QWidget* parent = nullptr);

    RosterListModel* entries() const { return model_; }
    // The entry the user is on: the current row, when it is also selected.
    // A row that only has the keyboard focus frame is not chosen yet.
    int currentEntry() const;
    QList<int> selectedRows() const;

signals:
    void chooseRequested();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    RosterListModel* model_;
};

// A transparent, word-wrapped label whose "&" underlines the next letter
// without being anyone's shortcut, blanks kept as typed.
class CaptionLabel : public QWidget {
    Q_OBJECT
public:
    CaptionLabel(const QString& caption, QWidget* parent);
    QString caption() const { return text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
};

// The small picture in the corner of the roster and the add dialog.
QPixmap playersEmblem(int size, qreal devicePixelRatio);

// Shows playersEmblem at the widget's size. The picture is drawn at the
// first paint, not when the window is built: drawing the cards loads a
// font of their own, which would otherwise hold up the window's opening.
class EmblemView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
};

} // namespace quintaro
