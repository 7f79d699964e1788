/*
 * Turns rows of column values into the bytes of a dispatch file whose shape depends on a
 * one-letter kind. EscreveArquivoExpedicao is the way in: "J" is built as a JSON array, the other
 * kinds cell by cell through Escritor, joined by the kind's separator and converted to ANSI at the
 * end. TipoCampo decides from a column's flag and alias how its value is treated, and PassoData
 * and PassoMascara then reshape the text by the column's format. Numbers, hours and blank padding
 * are formatted by the database, so such a cell costs a query.
 */
#include "fiscal_docs/printing/ArquivoExpedicao.h"

#include "platform/Ansi.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

namespace tulva::fiscal_docs::printing {

namespace {

// Dates come out day first, the form PassoData can read back. A date-time at midnight is written
// as a date alone, and a null as an empty text.
QString TextoDaColuna(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    return v.toString();
}

// Keeps the time even at midnight, where TextoDaColuna would drop it.
QString TextoHora(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return TextoDaColuna(v);
}

bool ComecaComDigitoDeMascara(const QString& f)
{
    return f.startsWith(QLatin1Char('0')) || f.startsWith(QLatin1Char('9'));
}

// The date step, else the mask step (never for a fixed text).
QString DataOuMascara(const QString& texto, const CampoExpedicao& c, TipoCampoExpedicao tipo)
{
    // The date step goes first, so a text that reads as a date never reaches the mask, even if its
    // format holds a "9".
    if (auto d = PassoData(texto, c.formato)) return *d;
    if (tipo != TipoCampoExpedicao::TextoFixo && c.formato.contains(QLatin1Char('9'))) return PassoMascara(texto, c.formato);
    return texto;
}

// Works out one cell at a time and keeps nothing between cells. celula chooses the path by kind
// and column: regraF pads to a width, fonte gives the bare value, and the date and mask steps come
// after either where the kind has them.
class Escritor {
public:
    Escritor(FormatosExpedicao& f) : f_(f) {}

    // A number field: the mask; a null column with a mask beginning with "9" a single blank.
    QString numero(const CampoExpedicao& c, const QVariant& v, bool regraDoBranco = true)
    {
        // With the format "999" a null gives one blank, while with "000" it is formatted as 0.
        // Callers that pass false get the formatted 0 in both cases.
        if (regraDoBranco && v.isNull() && c.formato.startsWith(QLatin1Char('9'))) return QStringLiteral(" ");
        return f_.formatarNumero(c.formato, v.isNull() ? QVariant(0.0) : v);
    }

    // The rule of the fixed-position file, shared by the first column of several kinds.
    QString regraF(const CampoExpedicao& c, const QVariant& v)
    {
        // A text column depends on its format's first character: "0" or "9" makes it a number
        // mask, anything else only lends its length, so "AB" under "XXXXX" becomes "AB" and three
        // blanks. There is no branch for Zeros here; such a column goes the way of a text.
        const auto tipo = TipoCampo(c);
        if (tipo == TipoCampoExpedicao::Numero) return numero(c, v);
        QString s;
        if (tipo == TipoCampoExpedicao::TextoFixo) s = c.formato;
        else if (tipo == TipoCampoExpedicao::Data) s = TextoDaColuna(v);
        else if (tipo == TipoCampoExpedicao::Hora) s = f_.formatarHora(v, c.formato);
        else if (ComecaComDigitoDeMascara(c.formato)) s = f_.formatarNumero(c.formato, v.isNull() ? QVariant(0.0) : v);
        else s = f_.completarComBrancos(c.formato, TextoDaColuna(v));
        return DataOuMascara(s, c, tipo);
    }

    // The sources of the other columns of the separated kinds.
    QString fonte(const CampoExpedicao& c, const QVariant& v, QChar trocaNoFixo)
    {
        const auto tipo = TipoCampo(c);
        if (tipo == TipoCampoExpedicao::TextoFixo) {
            QString s = c.formato;
            // The separator inside a fixed text would split the cell in two, so it becomes a
            // blank. A null character means no replacement.
            if (!trocaNoFixo.isNull()) s.replace(trocaNoFixo, QLatin1Char(' '));
            return s;
        }
        // For these columns the format itself is the content and the value is not looked at.
        if (tipo == TipoCampoExpedicao::Zeros) return c.formato;
        if (tipo == TipoCampoExpedicao::Hora) return f_.formatarHora(v, c.formato);
        return TextoDaColuna(v).replace(QLatin1Char(','), QLatin1Char('.'));
    }

    QString celula(const QString& kind, int col, const CampoExpedicao& c, const QVariant& v)
    {
        const auto tipo = TipoCampo(c);
        const bool num = tipo == TipoCampoExpedicao::Numero;
        // The only kind that is not trimmed: its columns are found by position, so the blanks of
        // the padding have to stay.
        if (kind == QLatin1String("F")) return regraF(c, v);
        if (kind == QLatin1String("E")) return num ? numero(c, v) : regraF(c, v).trimmed();
        if (kind == QLatin1String("P") || kind == QLatin1String("I")) {
            if (num) return numero(c, v).trimmed();
            // The first column follows the fixed-position rule and loses its padding to the trim;
            // the later ones start from the bare value.
            if (col == 0) return regraF(c, v).trimmed();
            const QChar troca = kind == QLatin1String("P") ? QLatin1Char(';') : QLatin1Char('|');
            return DataOuMascara(fonte(c, v, troca), c, tipo).trimmed();
        }
        // "T": no mask step; the first column keeps its date as it stands.
        if (col == 0) return (num ? numero(c, v) : fonte(c, v, QChar())).trimmed();
        QString s;
        // False here turns off the single blank, so a null number is written as a formatted 0.
        if (num) s = numero(c, v, false);
        else {
            s = fonte(c, v, QChar());
            if (auto d = PassoData(s, c.formato)) s = *d;
        }
        // The comma is this kind's separator, so a decimal comma brought in by the mask or the
        // date format has to become a dot.
        return s.replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    }

private:
    FormatosExpedicao& f_;
};

} // namespace

// The order of the tests matters: the number flag beats the alias, and "Data Hora Saida" is a Data
// because that prefix is tested before HORA. The prefixes are case-sensitive, while HORA is found
// in any case and at any place, so "hora saida" is an Hora but "data saida" a Texto.
TipoCampoExpedicao TipoCampo(const CampoExpedicao& c)
{
    if (c.numero) return TipoCampoExpedicao::Numero;
    if (c.alias.left(10) == QLatin1String("Texto Fixo")) return TipoCampoExpedicao::TextoFixo;
    if (c.alias.left(4) == QLatin1String("Data")) return TipoCampoExpedicao::Data;
    if (c.alias.toUpper().contains(QLatin1String("HORA"))) return TipoCampoExpedicao::Hora;
    if (c.alias.left(5) == QLatin1String("Zeros")) return TipoCampoExpedicao::Zeros;
    return TipoCampoExpedicao::Texto;
}

// Doubles as the check of the kind: an empty extension means the kind is unknown, and
// EscreveArquivoExpedicao then writes nothing.
QString ExtensaoExpedicao(const QString& f)
{
    if (f == QLatin1String("T") || f == QLatin1String("P") || f == QLatin1String("F") || f == QLatin1String("I"))
        return QStringLiteral(".txt");
    if (f == QLatin1String("J")) return QStringLiteral(".json");
    if (f == QLatin1String("E")) return QStringLiteral(".csv");
    return {};
}

QString FormatosExpedicao::formatarNumero(const QString& formato, const QVariant& valor)
{
    // TO_CHAR reads a comma as a group separator, so the mask goes in with a dot and the comma is
    // put back in the result. The mask's own FM is taken out because the query adds one. With
    // "000,00" the value 12.5 is formatted as 012.50 and returned as "012,50".
    QString mascara = formato;
    mascara.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1String("FM"));
    QString s = banco_.scalar(QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(CAST(:valor AS numeric), 'FM' || CAST(:mascara AS text)), "
                                             "length(CAST(:mascara AS text))))"),
                              {{QStringLiteral("valor"), valor}, {QStringLiteral("mascara"), mascara}})
                    .toString();
    if (formato.contains(QLatin1Char(','))) s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString FormatosExpedicao::formatarHora(const QVariant& valor, const QString& formato)
{
    // This format is a TO_CHAR pattern, such as HH24:MI, and not the letters PassoData
    // understands. The value travels as text and is parsed by the query, so TextoHora and the
    // pattern in the SQL must agree.
    QString mascara = formato;
    mascara.replace(QLatin1Char(','), QLatin1Char('.'));
    return banco_.scalar(QStringLiteral("SELECT TO_CHAR(TO_TIMESTAMP(CAST(:valor AS text), 'DD/MM/YYYY HH24:MI:SS'), "
                                        "CAST(:mascara AS text))"),
                         {{QStringLiteral("valor"), TextoHora(valor)}, {QStringLiteral("mascara"), mascara}})
        .toString();
}

QString FormatosExpedicao::completarComBrancos(const QString& formato, const QString& valor)
{
    // RPAD also cuts: under a five-character format "ABCDEFG" becomes "ABCDE". An empty value goes
    // in as one blank and comes out as a field full of blanks.
    return banco_.scalar(QStringLiteral("SELECT RPAD(CAST(:valor AS text), CAST(:n AS integer))"),
                         {{QStringLiteral("valor"), valor.isEmpty() ? QStringLiteral(" ") : valor},
                          {QStringLiteral("n"), static_cast<int>(formato.size())}})
        .toString();
}

// None means the text is not a complete date and the caller keeps it as it was. A date without a
// time is taken as midnight.
std::optional<QString> PassoData(const QString& texto, const QString& formato)
{
    const QString t = texto.trimmed();
    QDateTime dt;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    else dt = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!dt.isValid() || t.size() < 10) return std::nullopt;
    // The pattern letters of the platform's date formatting, case-insensitive: "mm" after an
    // hour is the minutes, "nn" always is.
    QString saida;
    const QString f = formato;
    // Set by an hour and cleared by the minutes, which is how "mm" gets its two meanings. For
    // 05/03/2024 14:07:00 the format "ddmmyyyy hhmm" gives "05032024 1407": the first "mm" is the
    // month, the second the minutes.
    bool depoisDeHora = false;
    for (qsizetype i = 0; i < f.size();) {
        auto run = [&](QChar ch) {
            qsizetype j = i;
            while (j < f.size() && f.at(j).toLower() == ch) ++j;
            return j - i;
        };
        const QChar c = f.at(i).toLower();
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') || c == QLatin1Char('h')
            || c == QLatin1Char('n') || c == QLatin1Char('s')) {
            // A run of the same letter is one item. One letter gives no leading zero (5), two or
            // more give two digits (05); the year has four digits from three letters on and two
            // below that.
            const qsizetype n = run(c);
            if (c == QLatin1Char('d')) saida += n >= 2 ? dt.toString(QStringLiteral("dd")) : QString::number(dt.date().day());
            else if (c == QLatin1Char('y')) saida += n >= 3 ? dt.toString(QStringLiteral("yyyy")) : dt.toString(QStringLiteral("yy"));
            else if (c == QLatin1Char('h')) {
                saida += n >= 2 ? dt.toString(QStringLiteral("HH")) : QString::number(dt.time().hour());
                depoisDeHora = true;
            } else if (c == QLatin1Char('n') || (c == QLatin1Char('m') && depoisDeHora)) {
                saida += n >= 2 ? dt.toString(QStringLiteral("mm")) : QString::number(dt.time().minute());
                depoisDeHora = false;
            } else if (c == QLatin1Char('m')) saida += n >= 2 ? dt.toString(QStringLiteral("MM")) : QString::number(dt.date().month());
            else saida += n >= 2 ? dt.toString(QStringLiteral("ss")) : QString::number(dt.time().second());
            i += n;
        } else {
            // Any other character is copied as it stands, which is how slashes, colons and blanks
            // get into the result.
            saida += f.at(i);
            ++i;
        }
    }
    return saida;
}

// Each placeholder takes the next character of the text, other mask characters are written without
// using one up. "12345" under "99.999" gives "12.345"; a text too short is filled with blanks, and
// what is left of a longer one is dropped.
QString PassoMascara(const QString& texto, const QString& mascara)
{
    static const QString lugares = QStringLiteral("90#LlAaCc");
    QString saida;
    qsizetype k = 0;
    for (const QChar m : mascara) {
        if (lugares.contains(m)) saida += k < texto.size() ? texto.at(k++) : QLatin1Char(' ');
        else saida += m;
    }
    return saida;
}

QByteArray EscreveArquivoExpedicao(const QString& tipo, const QList<CampoExpedicao>& campos,
                                   const QList<QList<QVariant>>& linhas, FormatosExpedicao& formatos, int* coluna)
{
    int semColuna = 0;
    // Updated before each cell is worked out, so when a formatting query throws, the caller's
    // variable still holds the zero-based index of the column at fault.
    int& atual = coluna ? *coluna : semColuna;
    if (ExtensaoExpedicao(tipo).isEmpty()) return {};
    Escritor e(formatos);
    if (tipo == QLatin1String("J")) {
        nlohmann::ordered_json arr = nlohmann::ordered_json::array();
        for (const auto& linha : linhas) {
            nlohmann::ordered_json obj = nlohmann::ordered_json::object();
            for (qsizetype i = 0; i < campos.size(); ++i) {
                atual = int(i);
                const CampoExpedicao& c = campos.at(i);
                // A row shorter than the column list yields an invalid value here, which is
                // written like a null.
                const QVariant v = linha.value(i);
                const std::string chave = c.alias.toStdString();
                const auto t = TipoCampo(c);
                // Numbers stay JSON numbers and skip the mask, with null as 0. The alias is the
                // key, so of two columns with the same alias the later value replaces the earlier.
                if (t == TipoCampoExpedicao::Numero) obj[chave] = v.isNull() ? 0.0 : v.toDouble();
                else {
                    QString s = t == TipoCampoExpedicao::TextoFixo ? c.formato : TextoDaColuna(v);
                    if (t != TipoCampoExpedicao::TextoFixo)
                        if (auto d = PassoData(s, c.formato)) s = *d;
                    obj[chave] = s.toStdString();
                }
            }
            arr.push_back(std::move(obj));
        }
        // This kind returns here with the UTF-8 text of the dump and does not pass through the
        // ANSI conversion below.
        return QByteArray::fromStdString(arr.dump());
    }
    const QString separador = tipo == QLatin1String("T") ? QStringLiteral(",")
                            : tipo == QLatin1String("I") ? QStringLiteral("|")
                            : tipo == QLatin1String("F") ? QString() : QStringLiteral(";");
    QString texto;
    // The only kind with a heading line, so without rows it still returns the column names while
    // the others return no bytes.
    if (tipo == QLatin1String("E")) {
        QStringList nomes;
        for (const auto& c : campos) nomes << c.alias;
        texto += nomes.join(separador) + QStringLiteral("\r\n");
    }
    for (const auto& linha : linhas) {
        QStringList celulas;
        for (qsizetype i = 0; i < campos.size(); ++i) {
            atual = int(i);
            celulas << e.celula(tipo, int(i), campos.at(i), linha.value(i));
        }
        texto += celulas.join(separador) + QStringLiteral("\r\n");
    }
    return platform::toAnsi(texto);
}

} // namespace tulva::fiscal_docs::printing
