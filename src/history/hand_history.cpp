#include "history/hand_history.h"

#include "history/history_schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace quintaro {

namespace {

// SQLite's primary result codes that decide what a failure means.
enum : int { SqliteBusy = 5, SqliteLocked = 6, SqliteCorrupt = 11, SqliteNotADatabase = 26 };

int sqliteCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isDamage(const QSqlError& error) {
    const int code = sqliteCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

bool isContention(const QSqlError& error) {
    const int code = sqliteCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

// Qt SQL's connection names are shared by everything in the process, and
// this code is linked into the statistics module as well as the program: a
// counter of each copy's own would hand out the same names twice, and a
// second connection of a name silently replaces the first.
QString uniqueConnectionName() {
    QString name;
    do {
        name = QStringLiteral("quintaro-history-") + QUuid::createUuid().toString(QUuid::Id128);
    } while (QSqlDatabase::contains(name));
    return name;
}

QString totalsUpsert() {
    QString columns;
    QString values;
    QString updates;
    for (int c = 0; c < CategoryCount; ++c) {
        columns += QStringLiteral(", c%1").arg(c);
        values += QStringLiteral(", ?");
        updates += QStringLiteral(", c%1 = c%1 + excluded.c%1").arg(c);
    }
    return QStringLiteral(
               "INSERT INTO totals (player, last_seq, since_seq, hands, total_bet, total_paid, "
               "valued_bet, best_return, lost_bets, lost_money, best_category, biggest_win") +
           columns + QStringLiteral(") VALUES (?, 1, 0, 1, ?, ?, ?, ?, ?, ?, ?, ?") + values +
           QStringLiteral(
               ") ON CONFLICT (player) DO UPDATE SET last_seq = last_seq + 1, hands = hands + 1, "
               "total_bet = total_bet + excluded.total_bet, "
               "total_paid = total_paid + excluded.total_paid, "
               "valued_bet = valued_bet + excluded.valued_bet, "
               "best_return = best_return + excluded.best_return, "
               "lost_bets = lost_bets + excluded.lost_bets, "
               "lost_money = lost_money + excluded.lost_money, "
               "best_category = MAX(best_category, excluded.best_category), "
               "biggest_win = MAX(biggest_win, excluded.biggest_win)") +
           updates;
}

} // namespace

// Prepared once per connection: recording a hand then only binds values.
struct HandHistory::Statements {
    QSqlQuery begin;
    QSqlQuery commit;
    QSqlQuery rollback;
    QSqlQuery addTotals;
    QSqlQuery addHand;
    QSqlQuery dropHandInPlay;

    explicit Statements(const QSqlDatabase& db)
        : begin(db), commit(db), rollback(db), addTotals(db), addHand(db), dropHandInPlay(db) {}

    bool prepare() {
        return begin.prepare(QStringLiteral("BEGIN IMMEDIATE")) &&
               commit.prepare(QStringLiteral("COMMIT")) &&
               rollback.prepare(QStringLiteral("ROLLBACK")) && addTotals.prepare(totalsUpsert()) &&
               addHand.prepare(QStringLiteral(
                   "INSERT INTO hands (player, seq, played_at, dealt, final, held, category, "
                   "bet, payout, balance, best_value, held_value) VALUES "
                   "(?, (SELECT last_seq FROM totals WHERE player = ?), "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
               dropHandInPlay.prepare(QStringLiteral("DELETE FROM hand_in_play WHERE player = ?"));
    }
};

HandHistory::HandHistory(const QString& databasePath)
    : databasePath(databasePath), connectionName(uniqueConnectionName()) {}

HandHistory::~HandHistory() {
    closeConnection();
}

void HandHistory::closeConnection() {
    statements.reset();
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

bool HandHistory::fail(const QString& reason, bool broken) {
    if (problemText != reason) {
        problemText = reason;
        noticeGiven = false;
    }
    if (broken) {
        state = State::Broken;
        closeConnection();
    }
    return false;
}

bool HandHistory::fail(const QSqlError& error) {
    if (isContention(error)) {
        // Another window or copy of the game holds the file: this hand is
        // not kept, the next may be.
        return fail(QStringLiteral("The hand history is in use elsewhere: %1").arg(error.text()));
    }
    return fail(QStringLiteral("The hand history in %1 cannot be kept: %2")
                    .arg(QDir::toNativeSeparators(databasePath), error.text()),
                true);
}

QString HandHistory::takeNotice() {
    if (problemText.isEmpty() || noticeGiven) {
        return {};
    }
    noticeGiven = true;
    return problemText;
}

bool HandHistory::openOnce(QString& error, bool& damaged) {
    damaged = false;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    if (!db.isValid()) {
        error = QStringLiteral("Qt's SQLite driver is not installed.");
        return false;
    }
    db.setDatabaseName(databasePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (!db.open()) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // Writing the mode reads the file's header first, so a file that is no
    // database shows here. Every commit reaches the disk before it returns:
    // a hand in play must be there before its cards show.
    for (const QString& pragma : {QStringLiteral("PRAGMA journal_mode = WAL"),
                                  QStringLiteral("PRAGMA synchronous = FULL")}) {
        if (!query.exec(pragma)) {
            damaged = isDamage(query.lastError());
            error = query.lastError().text();
            return false;
        }
    }
    query.finish();
    if (QSqlError cause; !upgradeSchema(db, error, &cause)) {
        damaged = isDamage(cause);
        return false;
    }
    statements = std::make_unique<Statements>(db);
    if (!statements->prepare()) {
        error = statements->addTotals.lastError().text() + statements->addHand.lastError().text() +
                statements->dropHandInPlay.lastError().text();
        return false;
    }
    return true;
}

bool HandHistory::moveAside() {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    const QString target = databasePath + QStringLiteral(".damaged-") + stamp;
    if (!QFile::rename(databasePath, target)) {
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString side = databasePath + QLatin1String(suffix);
        if (QFile::exists(side)) {
            QFile::rename(side, target + QLatin1String(suffix));
        }
    }
    movedAside = target;
    return true;
}

bool HandHistory::ensureOpen() {
    if (state == State::Open) {
        return true;
    }
    if (state == State::Broken) {
        return false;
    }
    QString error;
    bool damaged = false;
    if (openOnce(error, damaged)) {
        state = State::Open;
        return true;
    }
    closeConnection();
    if (damaged && moveAside()) {
        if (openOnce(error, damaged)) {
            state = State::Open;
            // Worth telling once: the earlier hands are no longer counted.
            fail(QStringLiteral("The hand history in %1 was damaged. It was moved to %2 and a new "
                                "history was begun.")
                     .arg(QDir::toNativeSeparators(databasePath),
                          QDir::toNativeSeparators(movedAside)));
            return true;
        }
        closeConnection();
    }
    return fail(QStringLiteral("The hand history in %1 cannot be kept: %2")
                    .arg(QDir::toNativeSeparators(databasePath), error),
                true);
}

bool HandHistory::runWrite(const std::function<QSqlError()>& work) {
    if (!ensureOpen()) {
        return false;
    }
    Statements& s = *statements;
    if (!s.begin.exec()) {
        return fail(s.begin.lastError());
    }
    QSqlError error = work();
    if (!error.isValid()) {
        if (s.commit.exec()) {
            return true;
        }
        error = s.commit.lastError();
    }
    s.rollback.exec();
    return fail(error);
}

bool HandHistory::record(const HandRecord& hand) {
    return recordAll(std::span<const HandRecord>(&hand, 1));
}

bool HandHistory::recordAll(std::span<const HandRecord> hands) {
    return runWrite([&]() -> QSqlError {
        QSqlQuery& totals = statements->addTotals;
        QSqlQuery& add = statements->addHand;
        for (const HandRecord& h : hands) {
            const double lost = h.bestValue - h.heldValue;
            int i = 0;
            totals.bindValue(i++, h.player);
            totals.bindValue(i++, qint64(h.bet));
            totals.bindValue(i++, qint64(h.payout));
            totals.bindValue(i++, qint64(h.bet));
            totals.bindValue(i++, h.bestValue * double(h.bet));
            totals.bindValue(i++, lost);
            totals.bindValue(i++, lost * double(h.bet));
            totals.bindValue(i++, h.category);
            totals.bindValue(i++, qint64(h.payout));
            for (int c = 0; c < CategoryCount; ++c) {
                totals.bindValue(i++, h.category == c ? 1 : 0);
            }
            if (!totals.exec()) {
                return totals.lastError();
            }
            i = 0;
            add.bindValue(i++, h.player);
            add.bindValue(i++, h.player);
            add.bindValue(i++, playedAtText(h.playedAt));
            add.bindValue(i++, readableCards(h.dealtCards));
            add.bindValue(i++, readableCards(h.finalCards));
            add.bindValue(i++, heldDigits(h.held));
            add.bindValue(i++, h.category);
            add.bindValue(i++, qint64(h.bet));
            add.bindValue(i++, qint64(h.payout));
            add.bindValue(i++, qint64(h.balance));
            add.bindValue(i++, h.bestValue);
            add.bindValue(i++, h.heldValue);
            if (!add.exec()) {
                return add.lastError();
            }
            statements->dropHandInPlay.bindValue(0, h.player);
            if (!statements->dropHandInPlay.exec()) {
                return statements->dropHandInPlay.lastError();
            }
        }
        return {};
    });
}

} // namespace quintaro
