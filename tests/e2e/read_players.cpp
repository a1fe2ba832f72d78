// Prints the players file's records, one "name<TAB>balance" line each, so
// that the end-to-end check can see what the game saved.
#include "players/players_file.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: read_players <players.dat>\n";
        return 2;
    }
    const quintaro::ReadResult read = quintaro::readPlayersFile(QString::fromLocal8Bit(argv[1]));
    if (!read.ok || !read.exists) {
        QTextStream(stderr) << "cannot read " << argv[1] << ": " << read.error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    for (const quintaro::PlayerRecord& player : read.content.players) {
        out << player.name << '\t' << quintaro::fileAmountText(player.balance) << '\n';
    }
    return 0;
}
