// Shared text routines.
#include "frame/Texto.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tulva::frame {

namespace {

bool ehBranco(QChar c) { return c.unicode() <= 0x20; }

QString formataMascara(const QString& texto, int digitos, const QString& mascara)
{
    QString numeros = SoNumeros(texto);
    if (numeros.isEmpty())
        throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(texto));
    while (numeros.size() > 1 && numeros.startsWith(u'0')) numeros.remove(0, 1);
    if (numeros.size() > digitos)
        throw platform::Error(QStringLiteral("\"%1\" tem mais de %2 dígitos").arg(texto).arg(digitos));
    numeros = numeros.rightJustified(digitos, u'0');
    QString saida;
    qsizetype d = 0;
    for (QChar m : mascara) saida.append(m == u'9' ? numeros[d++] : m);
    return saida;
}

} // namespace

QString SoNumeros(const QString& texto)
{
    QString saida;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') saida.append(c);
    return saida;
}

QString Espacos(int n) { return n > 0 ? QString(n, u' ') : QString(); }

QString RepeteTexto(const QString& texto, int n) { return n > 0 ? texto.repeated(n) : QString(); }

QString RepeteCaractere(QChar caractere, int n) { return n > 0 ? QString(n, caractere) : QString(); }

QString TiraBrancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehBranco(texto[inicio])) ++inicio;
    while (fim > inicio && ehBranco(texto[fim - 1])) --fim;
    return texto.mid(inicio, fim - inicio);
}

QString JuntaLinhas(const QString& texto)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(quebra);
    for (QString& linha : linhas) linha = TiraBrancos(linha);
    return TiraBrancos(linhas.join(u' '));
}

QString RemoveChar(const QString& texto)
{
    QString saida = texto;
    const qsizetype n = std::min(TiraBrancos(texto).size(), saida.size());
    for (qsizetype i = 0; i < n; ++i)
        if (saida[i] == u'\r' || saida[i] == u'\n') saida[i] = u' ';
    return saida;
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo)
{
    if (antigo.isEmpty()) return texto;
    QString saida;
    qsizetype de = 0;
    for (qsizetype achado = texto.indexOf(antigo); achado >= 0; achado = texto.indexOf(antigo, de)) {
        saida.append(QStringView(texto).mid(de, achado - de)).append(novo);
        de = achado + antigo.size();
    }
    saida.append(QStringView(texto).mid(de));
    return saida;
}

QString TrocaCaractere(const QString& texto, QChar de, QChar para)
{
    QString saida = texto;
    saida.replace(de, para);
    return saida;
}

QString AlinhaDireita(const QString& texto, int n) { return Espacos(n - int(texto.size())) + TiraBrancos(texto); }

QString AlinhaEsquerda(const QString& texto, int n) { return TiraBrancos(texto) + Espacos(n - int(texto.size())); }

QString RemoveAcentosOuEspaco(const QString& texto) { return texto.isEmpty() ? QStringLiteral(" ") : RemoveAcentos(texto); }

QString TrocaAcentos(const QString& texto)
{
    static const QHash<char16_t, char16_t> tabela = [] {
        QHash<char16_t, char16_t> t;
        auto por = [&t](char16_t plano, std::u16string_view letras) {
            for (char16_t c : letras) t.insert(c, plano);
        };
        por(u'A', u"ÀÁÂÃÄ"); por(u'a', u"àáâãä");
        por(u'C', u"Ç"); por(u'c', u"ç");
        por(u'E', u"ÈÉÊË"); por(u'e', u"èéêë");
        por(u'I', u"ÌÍÎÏ"); por(u'i', u"ìíîï");
        por(u'N', u"Ñ"); por(u'n', u"ñ");
        por(u'O', u"ÒÓÔÕÖ"); por(u'o', u"òóôõö");
        por(u'U', u"ÙÚÛÜ"); por(u'u', u"ùúûü");
        return t;
    }();
    QString saida = texto;
    for (QChar& c : saida) {
        auto it = tabela.constFind(c.unicode());
        if (it != tabela.constEnd()) c = QChar(*it);
    }
    return saida;
}

QString RemoveCaracteresEspeciais(const QString& texto)
{
    static const QString retirados = QStringLiteral("!:<>?Çç");
    QString saida;
    for (QChar c : texto)
        if (!retirados.contains(c)) saida.append(c);
    return saida;
}

QString FormataCNPJ(const QString& texto) { return formataMascara(texto, 14, QStringLiteral("99.999.999/9999-99")); }

QString FormataCPF(const QString& texto) { return formataMascara(texto, 11, QStringLiteral("999.999.999-99")); }

QString Formata15Digitos(const QString& texto)
{
    QString numeros = SoNumeros(texto);
    while (numeros.size() > 1 && numeros.startsWith(u'0')) numeros.remove(0, 1);
    return numeros.rightJustified(15, u'0');
}

QString NomeArquivoValido(const QString& texto)
{
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString saida = texto;
    for (QChar& c : saida)
        if (proibidos.contains(c)) c = u'-';
    return saida;
}

QStringList QuebraTexto(const QString& texto, const QString& delimitadores)
{
    QString junto = texto;
    junto.remove(u'\r').remove(u'\n');
    if (junto.isEmpty()) return {};
    QStringList partes;
    QString parte;
    for (QChar c : junto) {
        if (delimitadores.contains(c)) {
            partes.append(parte);
            parte.clear();
        } else {
            parte.append(c);
        }
    }
    partes.append(parte);
    return partes;
}

double TextoParaValor(const QString& texto, double padrao)
{
    QString semMilhar = texto;
    semMilhar.remove(u'.');
    return platform::parseDecimal(semMilhar).value_or(padrao);
}

double ArredondaDecimais(unsigned casas, double valor)
{
    const double escala = std::pow(10.0, double(casas));
    const double escalado = valor * escala;
    if (!std::isfinite(escalado)) return valor;
    // nearbyint follows the current rounding mode, which is to-nearest, ties to even.
    return std::nearbyint(escalado) / escala;
}

namespace {
// The units of valor rounded to a multiple of 10^(4 - casas); meioPar picks the even multiple
// on a tie, otherwise the one away from zero.
platform::Currency ArredondaUnidades(unsigned casas, platform::Currency valor, bool meioPar)
{
    if (casas >= 4) return valor;
    std::int64_t passo = 1;
    for (unsigned i = casas; i < 4; ++i) passo *= 10;
    const std::int64_t u = valor.units();
    const bool negativo = u < 0;
    const std::int64_t magnitude = negativo ? -u : u;
    std::int64_t q = magnitude / passo;
    const std::int64_t dobro = (magnitude % passo) * 2;
    if (dobro > passo || (dobro == passo && (!meioPar || q % 2 != 0))) ++q;
    return platform::Currency::fromUnits((negativo ? -q : q) * passo);
}
} // namespace

platform::Currency ArredondaDecimais(unsigned casas, platform::Currency valor)
{
    return ArredondaUnidades(casas, valor, true);
}

platform::Currency ArredondaMeioAfastado(unsigned casas, platform::Currency valor)
{
    return ArredondaUnidades(casas, valor, false);
}

double ArredondaInteiro(double valor) { return std::floor(valor + 0.5); }

QDate PrimeiroDiaMes(const QDate& data) { return data.isValid() ? QDate(data.year(), data.month(), 1) : QDate(); }

DataHoraDecodificada DecodificaDataHora(const QDateTime& dataHora)
{
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    return {quint16(d.year()), quint16(d.month()), quint16(d.day()), quint16(t.hour()), quint16(t.minute()),
            quint16(t.second()), quint16(t.msec())};
}

QString MesExtenso(int mes)
{
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                        "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(nomes[mes - 1]) : QString();
}

QString DataPorExtenso(const QDate& data, bool mesMaiusculo)
{
    if (!data.isValid()) return {};
    const QString mes = mesMaiusculo ? MesExtenso(data.month()).toUpper() : MesExtenso(data.month()).toLower();
    return data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + mes + QStringLiteral(" de ")
           + data.toString(QStringLiteral("yyyy"));
}

QString LocalDataPorExtenso(const QString& cidade, const QDate& data, bool mesMaiusculo)
{
    return cidade.toUpper() + QStringLiteral(", ") + DataPorExtenso(data, mesMaiusculo);
}

QString CodificaURL(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

QByteArray SHA1Texto(const QString& texto) { return QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1); }

QString DigestHex(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

QString Codifica64(const QByteArray& dados)
{
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString saida;
    quint32 acumulado = 0;
    int bits = 0;
    for (char byte : dados) {
        acumulado = (acumulado << 8) | quint8(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            saida.append(QLatin1Char(alfabeto[(acumulado >> bits) & 0x3F]));
        }
    }
    if (bits > 0) saida.append(QLatin1Char(alfabeto[(acumulado << (6 - bits)) & 0x3F]));
    return saida;
}

QString Criptografa(const QString& modo, const QString& texto, const QString& chaveExtra)
{
    if (modo != u"E" && modo != u"D") return {};
    const QString chave = platform::setting(QStringLiteral("cifra/chave"));
    if (chave.isEmpty())
        throw platform::Error(QStringLiteral("Chave da cifra não configurada em %1").arg(platform::settingsFile()));
    return CriptografaComChave(modo, texto, chaveExtra + chave);
}

QString CriptografaComChave(const QString& modo, const QString& texto, const QString& chave)
{
    // The start is drawn below 255: the cipher works modulo 255, and every start from 0 to 254 is
    // one of its values.
    return CriptografaComInicio(modo, texto, chave, int(QRandomGenerator::global()->bounded(255)));
}

QString CriptografaComInicio(const QString& modo, const QString& texto, const QString& chave, int inicio)
{
    if (chave.isEmpty() || (modo != u"E" && modo != u"D")) return {};
    qsizetype posicao = 0;
    auto proximaChave = [&]() {
        const int codigo = chave[posicao].unicode() & 0xFF;
        posicao = (posicao + 1) % chave.size();
        return codigo;
    };
    auto hex = [](int valor) { return QStringLiteral("%1").arg(valor, 2, 16, QLatin1Char('0')).toUpper(); };

    if (modo == u"E") {
        if (inicio < 0 || inicio > 255) throw platform::Error(QStringLiteral("Início da cifra inválido: %1").arg(inicio));
        int anterior = inicio;
        QString saida = hex(anterior);
        for (QChar c : texto) {
            anterior = ((anterior + c.unicode()) % 255) ^ proximaChave();
            saida.append(hex(anterior));
        }
        return saida;
    }

    // Deciphering: the first pair is the starting value; each later pair gives one character.
    if (texto.size() < 2 || texto.size() % 2 != 0)
        throw platform::Error(QStringLiteral("Texto cifrado inválido"));
    auto par = [&](qsizetype i) {
        bool ok = false;
        const int valor = texto.mid(i, 2).toInt(&ok, 16);
        if (!ok || texto[i] == u'+' || texto[i] == u'-' || texto[i].isSpace())
            throw platform::Error(QStringLiteral("Texto cifrado inválido"));
        return valor;
    };
    // The previous value is taken modulo 255, as enciphering added it: a previous value of 255
    // (a start of 255 that earlier runs drew, or a pair that came out as FF) is 0, and the
    // character 255 after it comes back as 255 instead of 0. Every other value deciphers as before.
    int anterior = par(0) % 255;
    QString saida;
    for (qsizetype i = 2; i < texto.size(); i += 2) {
        const int cifrado = par(i);
        const int d = cifrado ^ proximaChave();
        saida.append(QChar(char16_t(anterior < d ? d - anterior : d - anterior + 255)));
        anterior = cifrado % 255;
    }
    return saida;
}

} // namespace tulva::frame
