#include "strategy/odds_tool.h"

#include "cards/hand_evaluation.h"
#include "strategy/fraction_text.h"
#include "strategy/hold_values.h"
#include "strategy/schedule_return.h"

#include <optional>

namespace quintaro {

namespace {

constexpr int UsageError = 2;

const char* const usage =
    "Usage: quintaro-odds hand \"KH QH JH TH 2C\" [--format text|tsv]\n"
    "       quintaro-odds return [--pays 1,2,3,4,6,9,25,50,800]\n"
    "\n"
    "hand    Lists the 32 ways to hold five dealt cards, best first, each with\n"
    "        its exact expected return per unit bet as a fraction in lowest\n"
    "        terms and as a decimal. Cards are a rank (A K Q J T 9 8 7 6 5 4 3 2)\n"
    "        and a suit (C D H S), either case, separated by blanks or commas.\n"
    "        --format tsv prints tab-separated fields: the held-card mask (five\n"
    "        0/1 digits in dealt order), the held cards, the fraction, the\n"
    "        decimal.\n"
    "return  The exact return of perfect play over all 2,598,960 deals, then how\n"
    "        often each hand ends the draw. --pays gives the schedule as nine\n"
    "        whole numbers from One Pair up to Royal Flush, each paid per unit\n"
    "        bet with the bet taken at the deal; without it the game's own\n"
    "        (1,2,3,5,8,11,50,200,1000).\n"
    "\n"
    "Exit status: 0 on success, 2 for arguments that cannot be used.\n";

int fail(QTextStream& err, const QString& why) {
    err << "quintaro-odds: " << why << "\n";
    err.flush();
    return UsageError;
}

// Takes "--name value" or "--name=value" out of arguments.
std::optional<QString> takeOption(QStringList& arguments, const QString& name, QString& error) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == name) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(name);
                return std::nullopt;
            }
            const QString value = arguments[i + 1];
            arguments.remove(i, 2);
            return value;
        }
        if (argument.startsWith(name + QLatin1Char('='))) {
            const QString value = argument.mid(name.size() + 1);
            arguments.remove(i);
            return value;
        }
    }
    return std::nullopt;
}

std::optional<PaySchedule> readSchedule(const QString& text, QString& error) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 9) {
        error = QStringLiteral("--pays needs nine multipliers, One Pair up to Royal Flush, "
                               "separated by commas; %1 given")
                    .arg(parts.size());
        return std::nullopt;
    }
    PaySchedule schedule{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        bool ok = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const qulonglong value = ok ? part.toULongLong(&ok) : 0;
        if (!ok || value > static_cast<qulonglong>(MaxMultiplier)) {
            error = QStringLiteral("the %1 multiplier \"%2\" is not a whole number from 0 to %3")
                        .arg(handName(static_cast<int>(i) + 1), parts[i])
                        .arg(MaxMultiplier);
            return std::nullopt;
        }
        schedule[static_cast<std::size_t>(i + 1)] = static_cast<std::int64_t>(value);
    }
    return schedule;
}

QString heldCards(const DealtCards& cards, unsigned mask) {
    QStringList held;
    for (int i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U) {
            held.append(cardText(cards[static_cast<std::size_t>(i)]));
        }
    }
    return held.join(QLatin1Char(' '));
}

int runHand(QStringList arguments, QTextStream& out, QTextStream& err) {
    QString error;
    const auto format = takeOption(arguments, QStringLiteral("--format"), error);
    if (!error.isEmpty()) {
        return fail(err, error);
    }
    const bool tsv = format && *format == QLatin1String("tsv");
    if (format && !tsv && *format != QLatin1String("text")) {
        return fail(err, QStringLiteral("unknown format \"%1\": use text or tsv").arg(*format));
    }
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--"))) {
            return fail(err, QStringLiteral("unknown option %1").arg(argument));
        }
    }
    if (arguments.isEmpty()) {
        return fail(err, QStringLiteral("hand needs five cards, as in \"KH QH JH TH 2C\""));
    }
    const auto cards = readHand(arguments.join(QLatin1Char(' ')), &error);
    if (!cards) {
        return fail(err, error);
    }
    for (const HoldValue& hold : analyzeHand(*cards)) {
        const QString fraction = fractionText(hold.numerator, hold.denominator);
        const QString decimal = decimalText(hold.numerator, hold.denominator, 8);
        if (tsv) {
            QString mask;
            for (int i = 0; i < 5; ++i) {
                mask += ((hold.mask >> i) & 1U) ? QLatin1Char('1') : QLatin1Char('0');
            }
            out << mask << '\t' << heldCards(*cards, hold.mask) << '\t' << fraction << '\t'
                << decimal << '\n';
        } else {
            const QString held =
                hold.mask == 0 ? QStringLiteral("(none)") : heldCards(*cards, hold.mask);
            out << held.leftJustified(16) << fraction.leftJustified(22) << decimal << '\n';
        }
    }
    return 0;
}

int runReturn(QStringList arguments, QTextStream& out, QTextStream& err) {
    QString error;
    const auto pays = takeOption(arguments, QStringLiteral("--pays"), error);
    if (!error.isEmpty()) {
        return fail(err, error);
    }
    if (!arguments.isEmpty()) {
        return fail(err, QStringLiteral("return takes no argument \"%1\"").arg(arguments.front()));
    }
    PaySchedule schedule = gamePaySchedule();
    if (pays) {
        const auto given = readSchedule(*pays, error);
        if (!given) {
            return fail(err, error);
        }
        schedule = *given;
    }
    const ScheduleReturn result = perfectPlayReturn(schedule);
    out << "Return of perfect play: " << fractionText(result.numerator, result.denominator) << " = "
        << decimalText(result.numerator, result.denominator, 8) << '\n';
    out << '\n'
        << QStringLiteral("Hand").leftJustified(18) << QStringLiteral("Pays").rightJustified(7)
        << QStringLiteral("Combinations").rightJustified(18)
        << QStringLiteral("Chance").rightJustified(13) << '\n';
    for (int category = 9; category >= 0; --category) {
        const auto i = static_cast<std::size_t>(category);
        out << handName(category).leftJustified(18)
            << QString::number(schedule[i]).rightJustified(7)
            << QString::number(result.counts[i]).rightJustified(18)
            << decimalText(result.counts[i], ScheduleReturn::TotalCombinations, 8)
                   .rightJustified(13)
            << '\n';
    }
    out << QStringLiteral("Total").leftJustified(25)
        << QString::number(ScheduleReturn::TotalCombinations).rightJustified(18)
        << QStringLiteral("1.00000000").rightJustified(13) << '\n';
    return 0;
}

} // namespace

int runOddsTool(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        out << usage;
        return 0;
    }
    if (arguments.isEmpty()) {
        err << usage;
        return UsageError;
    }
    const QString command = arguments.front();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("hand")) {
        return runHand(rest, out, err);
    }
    if (command == QLatin1String("return")) {
        return runReturn(rest, out, err);
    }
    return fail(
        err,
        QStringLiteral("unknown command \"%1\": use hand or return (see --help)").arg(command));
}

} // namespace quintaro
